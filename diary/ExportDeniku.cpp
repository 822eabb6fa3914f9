// The diary's CSV table.
#include "diary/ExportDeniku.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "diary/Denik.h"
#include "model/NazvyKonstant.h"
#include "platform/Kodovani.h"
#include "platform/Radek.h"

std::vector<TSloupecDeniku> VychoziSloupceDeniku()
{
    // The "a" is written as \x61 because a plain letter a is a hexadecimal digit and would be read
    // as part of the escape \xE8 before it.
    return {{0, "Datum"}, {1, "N\xE1zev"},  {2, "Popis"}, {3, "D\xE9lka"},
            {4, "Po\xE8\x61s\xED"}, {5, "V\xEDtr"}, {6, "Od"},    {7, "Do"}};
}

std::vector<const TVylet*> VyletyPodleData(const TDenik& denik)
{
    // The pointers are borrowed from the diary and become invalid once their trip is deleted.
    std::vector<const TVylet*> v;
    v.reserve(denik.Vylety.size());
    for (const auto& p : denik.Vylety)
        v.push_back(p.get());
    std::stable_sort(v.begin(), v.end(), [](const TVylet* a, const TVylet* b) {
        // The whole part is the day, so 45000.9 with ID 3 comes before 45000.3 with ID 8. Trips
        // equal in both keep the diary's order.
        const double da = std::floor(a->Datum), db = std::floor(b->Datum);
        return da != db ? da < db : a->ID < b->ID;
    });
    return v;
}

std::string CsvDeniku(const std::vector<const TVylet*>& vylety, const std::vector<TSloupecDeniku>& sloupce,
                      const TNazvyKonstant& nazvy)
{
    std::string out;
    for (const TSloupecDeniku& s : sloupce)
        PridejBunkuCsv(out, NadpisCsv(s.Nadpis));
    out += "\r\n";
    platform::TRadek radek;
    for (const TVylet* v : vylety) {
        v->ZobrazVSeznamu(radek);
        for (const TSloupecDeniku& s : sloupce) {
            std::string bunka;
            // Index 0 is the caption, so column i is SubItems[i - 1]. Unknown weather or wind (0)
            // falls through to the row's own text, and an index outside the row gives an empty
            // cell, keeping later cells in their columns.
            if (s.Index == 0)
                bunka = radek.Caption;
            else if (s.Index == 4 && v->Pocasi > 0)
                bunka = nazvy.NazevPocasi[v->Pocasi];
            else if (s.Index == 5 && v->Vitr > 0)
                bunka = nazvy.NazevVetru[v->Vitr];
            else if (s.Index > 0 && static_cast<std::size_t>(s.Index) <= radek.SubItems.size())
                bunka = radek.SubItems[static_cast<std::size_t>(s.Index - 1)];
            PridejBunkuCsv(out, bunka);
        }
        out += "\r\n";
    }
    return out;
}
