// The itinerary of a route as a CSV table: the main window's list with its shown columns, the
// place names as stored and the path cells by their kind and marking names.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "gps/GpxZapis.h"
#include "platform/Radek.h"

class TTrasa;
class TNazvyKonstant;

// One column of the itinerary list: its caption (windows-1250) and its width; a width of 0 hides it.
struct TSloupecItinerare {
    std::string Titulek;
    int Sirka = 0;
};

// The table in windows-1250: the upper-cased captions of the shown columns except "Foto" and
// "Text", then one line per row, every cell followed by ';' and every line by CR LF. The row's
// place and the path that leads on to the next row's place give the name, "Cesta", "Z1" and "Z2";
// a row whose place the route does not hold is an empty line.
std::string CsvItinerare(const std::vector<TSloupecItinerare>& sloupce, const std::vector<platform::TRadek>& radky,
                         const TTrasa& trasa, const TNazvyKonstant& nazvy);

// Writes the table under the chosen name, ".csv" appended as NazevCsvSouboru says.
TVysledekZapisuGpx UlozItinerarDoCsv(const std::filesystem::path& soubor, const std::vector<TSloupecItinerare>& sloupce,
                                     const std::vector<platform::TRadek>& radky, const TTrasa& trasa,
                                     const TNazvyKonstant& nazvy);
