// The trip diary as a small web site: an index of the years, a page per year listing its trips
// newest first, and a route web page for every trip that has a route.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "publishing/StrankaTrasy.h"

class TDenik;
class TVylet;

// A trip's route as the diary window loads it, with the lists its page shows.
struct TTrasaVyletu {
    const TTrasa* Trasa = nullptr;
    TOblast* Oblast = nullptr;
    std::filesystem::path Soubor; // the route file it came from
    TTabulkaStranky Itinerar, Statistika;
};

struct TObsahDeniku {
    const TDenik* Denik = nullptr;
    std::string Titulek;           // the index's title; empty: "Deník výletů"
    bool RocniVzdalenost = true, RocniNahoru = true, RocniDolu = true;
    // Loads the trip's route (with the map when `sMapou`); false when the trip has none.
    std::function<bool(const TVylet& vylet, bool sMapou, TTrasaVyletu& trasa)> NactiTrasu;
    std::function<void(int vylet, int vyletu)> Pocitadlo; // "Výlet i/n"; may be empty
    TObsahStranky Stranka;         // renderers, names and GPX options of the route pages
};

// Page names and visible dates, independent of the locale: "2019-05-01" and "1.5.2019".
std::string DatumStranky(platform::TDatumCas datum);
std::string DatumVylet(platform::TDatumCas datum);

struct TVysledekWebuDeniku {
    bool Ok = false;                // false: a year page or the index could not be created
    std::filesystem::path Index;
    std::vector<std::string> Chyby; // what else could not be written (UTF-8)
};

// Writes the site for the chosen index page (".htm" appended unless it ends in ".htm" or ".html").
TVysledekWebuDeniku UlozWebDeniku(const std::filesystem::path& zvolena, const TObsahDeniku& obsah, const TVolbyStranky& volby,
                          const TVzhledStranky& vzhled, const TTextyStranky& texty);
