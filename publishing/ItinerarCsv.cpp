// The itinerary CSV table.
#include "publishing/ItinerarCsv.h"

#include "gps/ZapisTrasy.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Trasa.h"
#include "model/Uzel.h"
#include "platform/Csv.h"

namespace {

constexpr std::size_t SloupecFoto = 6, SloupecText = 7, SloupecCesta = 10, SloupecZ1 = 11, SloupecZ2 = 12;

bool zapisuje(const std::vector<TSloupecItinerare>& sloupce, std::size_t c)
{
    return c < sloupce.size() && sloupce[c].Sirka > 0 && c != SloupecFoto && c != SloupecText;
}

// Index of the row's place in the route, searching from `od` on (a loop lists a place twice);
// the next place when the row shows none (an error row), -1 when the route has no more places.
long misto(const platform::TRadek& r, const std::vector<TUzel*>& mista, std::size_t od)
{
    if (r.Data)
        for (std::size_t k = od; k < mista.size(); ++k)
            if (mista[k] == r.Data)
                return static_cast<long>(k);
    return od < mista.size() ? static_cast<long>(od) : -1;
}

} // namespace

std::string CsvItinerare(const std::vector<TSloupecItinerare>& sloupce, const std::vector<platform::TRadek>& radky,
                         const TTrasa& trasa, const TNazvyKonstant& nazvy)
{
    std::string out;
    for (std::size_t c = 0; c < sloupce.size(); ++c)
        if (zapisuje(sloupce, c))
            PridejBunkuCsv(out, NadpisCsv(sloupce[c].Titulek));
    out += "\r\n";

    const std::vector<TUzel*> mista = MistaTrasy(trasa);
    const std::vector<THrana*> cesty = CestyTrasy(trasa);
    std::vector<long> poradi(radky.size(), -1);
    std::size_t od = 0;
    for (std::size_t r = 0; r < radky.size(); ++r) {
        poradi[r] = misto(radky[r], mista, od);
        if (poradi[r] >= 0)
            od = static_cast<std::size_t>(poradi[r]) + 1;
    }

    for (std::size_t r = 0; r < radky.size(); ++r) {
        const platform::TRadek& radek = radky[r];
        if (poradi[r] < 0) {
            out += "\r\n";
            continue;
        }
        const std::size_t k = static_cast<std::size_t>(poradi[r]);
        const TUzel* u = mista[k];
        // The row's path leads straight on to the next row's place; with unnamed places left out
        // of the list a row stands for several paths and none of them is its own.
        const THrana* h = k < cesty.size() && r + 1 < radky.size() && poradi[r + 1] == poradi[r] + 1 ? cesty[k] : nullptr;
        for (std::size_t c = 0; c <= radek.SubItems.size(); ++c) {
            if (!zapisuje(sloupce, c))
                continue;
            std::string bunka = c > 0 ? radek.SubItems[c - 1] : std::string();
            if (c == 0)
                bunka = u ? std::string(u->Nazev) : std::string();
            else if (c == SloupecCesta && h && h->Typ > 0)
                bunka = nazvy.NazevTypuCesty[h->Typ];
            else if (c == SloupecZ1 && h && h->VratZnaceni(TypZnaceniPesi) > 0)
                bunka = nazvy.NazevZnaceniPesi[h->VratZnaceni(TypZnaceniPesi)];
            else if (c == SloupecZ2 && h && h->VratZnaceni(TypZnaceniLyze) > 0)
                bunka = nazvy.NazevZnaceniLyze[h->VratZnaceni(TypZnaceniLyze)];
            PridejBunkuCsv(out, bunka);
        }
        out += "\r\n";
    }
    return out;
}

TVysledekZapisuGpx UlozItinerarDoCsv(const std::filesystem::path& soubor, const std::vector<TSloupecItinerare>& sloupce,
                                     const std::vector<platform::TRadek>& radky, const TTrasa& trasa,
                                     const TNazvyKonstant& nazvy)
{
    return UlozSoubor(NazevCsvSouboru(soubor.string()), CsvItinerare(sloupce, radky, trasa, nazvy));
}
