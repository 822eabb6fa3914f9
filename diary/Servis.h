// The bike-service record book: one record (TZaznam), the book (TServis), its file ".svs", the
// record list's rows, the filter and the price totals per currency.
#pragma once
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "diary/Denik.h"
#include "diary/ExportDeniku.h"
#include "platform/DatumCas.h"
#include "platform/Radek.h"

// One service intervention on a bike. Texts are windows-1250.
class TZaznam {
public:
    TZaznam();

    platform::TDatumCas Datum = 0; // only the calendar day counts
    std::string Kolo;
    std::string Komponenta;
    std::string Popis;
    double Cena = 0;
    double Vzdalenost = 0; // km ridden on the bike up to the date; computed, never stored
    std::string Mena;      // empty for none

    // Sets the field of a file tag: 0 date, 1 bike, 2 component, 3 description, 4 price,
    // 5 currency; any other tag sets nothing. False (the field unchanged) when a date or price
    // text is not of its form.
    bool NactiPole(int tag, std::string_view text);
    // The row of the record list: date, bike, component, price with currency, description,
    // distance.
    void ZobrazVSeznamu(platform::TRadek& radek) const;
};

// One line of the price totals.
struct TCena {
    double Suma = 0;
    std::string Mena;
};

// Which records the list and the totals take: dates from..to inclusive as calendar days, and a
// bike and a component matched ignoring case, each when not empty.
struct TFiltrServisu {
    platform::TDatumCas Od = 0;
    platform::TDatumCas Do = 0;
    std::string Kolo;
    std::string Komponenta;

    bool Projde(const TZaznam& z) const;
};

class TServis {
public:
    TServis() = default;
    TServis(const TServis&) = delete;
    TServis& operator=(const TServis&) = delete;

    // The list owns its records: removing one deletes it.
    std::list<std::unique_ptr<TZaznam>> Zaznamy;

    void Pridej(TZaznam* z) { Zaznamy.emplace_back(z); }
    void Smaz(const TZaznam* z);

    // The file's bytes: six fields per record in tag order. The bytes 0x01 and 0x02, which end
    // fields and records, are left out of the values; every other byte stays.
    std::string Text() const;
    // Appends the records of a service file's bytes. A date or price not of its form stops the
    // reading with the reason; the records read before it stay. A file that ends inside a field
    // keeps its last record with the fields set so far.
    TVysledekDeniku CtiText(std::string_view data);
    // The same from a file; an error when it cannot be read (the list is unchanged).
    TVysledekDeniku NactiZeSouboru(const std::filesystem::path& soubor);
    // Writes the whole list, replacing the file atomically; the old file stays on failure.
    TVysledekDeniku UlozDoSouboru(const std::filesystem::path& soubor) const;

    // One row per record that passes the filter, in list order.
    void ZobrazVSeznamu(const TFiltrServisu& filtr, std::vector<platform::TRadek>& seznam) const;
    // The totals text of the records that pass: the sum without a currency first, then up to
    // nine currencies in the order they first occur, joined by " + "; "0" when nothing sums.
    std::string SpoctiCeny(const TFiltrServisu& filtr) const;
};

// The record list's six columns (row index 0 date .. 5 distance) with their captions.
std::vector<TSloupecDeniku> SloupceServisu();

// The CSV table of the listed rows in the given (visible) columns: a header of the upper-cased
// captions, then one line per row, every cell followed by ';' and every line ended by CR LF.
std::string CsvServisu(const std::vector<platform::TRadek>& radky, const std::vector<TSloupecDeniku>& sloupce);
