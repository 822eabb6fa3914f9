// The service records, the service file and the totals.
#include "diary/Servis.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "diary/TextyDeniku.h"
#include "diary/Zaokrouhleni.h"
#include "diary/Zaznamy.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"

namespace {

// Rounded half away from zero to hundredths, in the shortest general form.
std::string NaSetiny(double v) { return platform::formatGeneral(ZaokrouhliNa(v, 100)); }

// Equal bytes are settled without conversion. Otherwise both texts become Unicode, so that
// accented letters are also matched regardless of case.
bool StejneBezVelikosti(const std::string& a, const std::string& b)
{
    // The sizes are compared first because std::equal walks the length of `a` and would run past
    // the end of a shorter `b`.
    if (a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin()))
        return true;
    return platform::cp1250ToQString(a).compare(platform::cp1250ToQString(b), Qt::CaseInsensitive) == 0;
}

} // namespace

TZaznam::TZaznam()
{
    // Today at midnight; a record read from a file without a date field keeps this value.
    Datum = std::floor(platform::now());
}

// Dates and prices are parsed into a local first and assigned only on success. CtiText stops
// reading at the first false.
bool TZaznam::NactiPole(int tag, std::string_view text)
{
    switch (tag) {
    case 0: {
        const auto d = platform::parseDate(text, '.');
        if (d)
            Datum = *d;
        return d.has_value();
    }
    case 1: Kolo = std::string(text); return true;
    case 2: Komponenta = std::string(text); return true;
    case 3: Popis = std::string(text); return true;
    case 4: {
        const auto v = platform::parseDouble(text);
        if (v)
            Cena = *v;
        return v.has_value();
    }
    case 5: Mena = std::string(text); return true;
    // True for an unknown tag lets CtiText read on past it.
    default: return true;
    }
}

// The order of the cells must agree with SloupceServisu: column 0 is the caption and column n is
// sub-item n - 1, which is how CsvServisu finds them.
void TZaznam::ZobrazVSeznamu(platform::TRadek& radek) const
{
    radek.Caption = platform::formatDate(Datum, '.');
    radek.ImageIndex = -1;
    radek.SmazSubItems();
    radek.PridejSubItem(Kolo);
    radek.PridejSubItem(Komponenta);
    radek.PridejSubItem(NaSetiny(Cena) + " " + Mena);
    radek.PridejSubItem(Popis);
    // Whole kilometres, so 1234.6 shows as 1235 km. The test is on the unrounded value: 0.3 shows
    // as 0 km, and only a distance not above 0 leaves the cell empty.
    radek.PridejSubItem(Vzdalenost > 0 ? platform::formatGeneral(ZaokrouhliNa(Vzdalenost, 1)) + " km"
                                       : std::string());
    // The row points back to its record without owning it, so it must not be followed once the
    // record has been removed from the book.
    radek.Data = const_cast<TZaznam*>(this);
}

bool TFiltrServisu::Projde(const TZaznam& z) const
{
    // With the time of day cut off, a record at 45000.8 still passes a filter that ends on day
    // 45000.
    const double den = std::floor(z.Datum);
    if (den < std::floor(Od) || den > std::floor(Do))
        return false;
    if (!Kolo.empty() && !StejneBezVelikosti(Kolo, z.Kolo))
        return false;
    if (!Komponenta.empty() && !StejneBezVelikosti(Komponenta, z.Komponenta))
        return false;
    return true;
}

void TServis::Smaz(const TZaznam* z)
{
    // Records are matched by address, not by content, so of two equal records only the given one
    // goes. The object is deleted and `z` must not be used afterwards.
    Zaznamy.remove_if([&](const auto& p) { return p.get() == z; });
}

// The tags written here must stay the ones NactiPole reads.
std::string TServis::Text() const
{
    std::string out;
    for (const auto& p : Zaznamy) {
        const TZaznam& z = *p;
        PridejPoleZaznamu(out, 0, platform::formatDate(z.Datum, '.'));
        PridejPoleZaznamu(out, 1, z.Kolo);
        PridejPoleZaznamu(out, 2, z.Komponenta);
        PridejPoleZaznamu(out, 3, z.Popis);
        // The price is written without the rounding to hundredths that the list shows.
        PridejPoleZaznamu(out, 4, platform::formatGeneral(z.Cena));
        PridejPoleZaznamu(out, 5, z.Mena, true);
    }
    return out;
}

// The callbacks share `z`: the first creates a record and the second fills it, so a record has to
// be started before its fields arrive. It joins the list at once, so the one whose field fails
// also stays, with the fields set before it.
TVysledekDeniku TServis::CtiText(std::string_view data)
{
    TZaznam* z = nullptr;
    TVysledekDeniku vysledek;
    CtiZaznamy(
        data,
        [&] {
            z = new TZaznam;
            Pridej(z);
        },
        [&](int tag, std::string_view hodnota, std::size_t pozice) {
            if (z->NactiPole(tag, hodnota))
                return true;
            vysledek = {false, TextOkna("FServis", "ChybnaHodnota", platform::formatInt(static_cast<long long>(pozice)),
                                        hodnota)};
            return false;
        },
        [] {});
    return vysledek;
}

TVysledekDeniku TServis::NactiZeSouboru(const std::filesystem::path& soubor)
{
    const auto data = platform::readFile(soubor);
    if (!data)
        return {false, TextOkna("FServis", "ServisNelzeOtevrit", platform::utf8ToCp1250(soubor.string()))};
    // Records are appended, so loading the same file twice doubles them.
    return CtiText(*data);
}

TVysledekDeniku TServis::UlozDoSouboru(const std::filesystem::path& soubor) const
{
    std::string chyba;
    if (!platform::writeFileAtomic(soubor, Text(), &chyba))
        return {false, TextOkna("FServis", "ServisNeulozen", platform::utf8ToCp1250(chyba))};
    return {};
}

void TServis::ZobrazVSeznamu(const TFiltrServisu& filtr, std::vector<platform::TRadek>& seznam) const
{
    // The old rows go even when nothing passes. Since rows point to records, the list has to be
    // filled again after a removal.
    seznam.clear();
    for (const auto& p : Zaznamy)
        if (filtr.Projde(*p)) {
            seznam.emplace_back();
            p->ZobrazVSeznamu(seznam.back());
        }
}

// Prices of 100 EUR, 40.5 CZK and 20 EUR give "120 EUR + 40.5 CZK". Currencies are compared
// exactly, so a different case makes a separate sum.
std::string TServis::SpoctiCeny(const TFiltrServisu& filtr) const
{
    // Slot 0 sums the records without a currency, slots 1..9 the currencies as they come.
    std::array<TCena, 10> ceny{};
    for (const auto& p : Zaznamy) {
        const TZaznam& z = *p;
        if (!filtr.Projde(z))
            continue;
        // An empty currency marks a free slot in the search below, so records without one have to
        // be taken out first.
        if (z.Mena.empty()) {
            ceny[0].Suma += z.Cena;
            continue;
        }
        for (std::size_t i = 1; i < ceny.size(); ++i) {
            if (ceny[i].Mena == z.Mena) {
                ceny[i].Suma += z.Cena;
                break;
            }
            if (ceny[i].Mena.empty()) {
                ceny[i] = {z.Cena, z.Mena};
                break;
            }
        }
    }
    std::string text;
    for (const TCena& c : ceny) {
        // This skips the unused slots and also a currency whose prices cancel out, such as 50 and
        // -50.
        if (c.Suma == 0)
            continue;
        if (!text.empty())
            text += " + ";
        text += NaSetiny(c.Suma) + " " + c.Mena;
    }
    return text.empty() ? "0" : text;
}

std::vector<TSloupecDeniku> SloupceServisu()
{
    // The escape \xE1 ends at the "l" because that is no hexadecimal digit; a letter from a to f
    // there would be taken into it.
    return {{0, "Datum"}, {1, "Kolo"}, {2, "Komponenta"}, {3, "Cena"}, {4, "Popis"}, {5, "Vzd\xE1lenost"}};
}

std::string CsvServisu(const std::vector<platform::TRadek>& radky, const std::vector<TSloupecDeniku>& sloupce)
{
    std::string out;
    for (const TSloupecDeniku& s : sloupce)
        PridejBunkuCsv(out, platform::qStringToCp1250(platform::cp1250ToQString(s.Nadpis).toUpper()));
    out += "\r\n";
    for (const platform::TRadek& r : radky) {
        for (const TSloupecDeniku& s : sloupce) {
            // Index 3 reads sub-item 2, the price. A row with too few cells gets an empty one,
            // which keeps the later columns in line.
            if (s.Index == 0)
                PridejBunkuCsv(out, r.Caption);
            else if (static_cast<std::size_t>(s.Index) <= r.SubItems.size())
                PridejBunkuCsv(out, r.SubItems[static_cast<std::size_t>(s.Index - 1)]);
            else
                PridejBunkuCsv(out, {});
        }
        out += "\r\n";
    }
    return out;
}
