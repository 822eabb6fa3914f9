// The web page of a route: title, the line of its named places and up to six sections in the
// chosen order (elevation profile, itinerary, route files, map, statistics, speed profile), the
// pictures and route files in a folder beside it.
#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "gps/GpxZapis.h"
#include "publishing/Html.h"
#include "settings/Nastaveni.h"

class QImage;
class TTrasa;
class TOblast;
class TNazvyKonstant;

// The export dialog's choices, with their defaults.
struct TVolbyStranky {
    bool Trasa = true, Itinerar = true, Gpx = true, Kml = true, T = true, Plt = true, Statistika = true;
    bool Profil = true, Mapa = true, RychlostniProfil = false;
    int SirkaProfilu = 750, VyskaProfilu = 250, SirkaMapy = 750, VyskaMapy = 500, OkrajMapy = 15;
    std::string Poradi = "051234"; // section codes in page order
    // The itinerary columns the table shows ("11010000011111", the rest off).
    std::array<bool, PocetSloupcuItinerare> SloupceItinerare{true, true, false, true, false, false, false, false,
                                                             false, true, true, true, true, true};
};

// The page's own texts (windows-1250): the section headings and the texts before the file links.
struct TTextyStranky {
    TTextyStranky(); // the catalogue's built-in texts
    std::string VyskovyProfil, Itinerar, Soubory, Mapa, Statistika, RychlostniProfil;
    std::string SouborGpx, SouborT, SouborKml, SouborPlt;
};

// What the page is made of besides the choices and the look.
struct TObsahStranky {
    const TTrasa* Trasa = nullptr;
    const TTrasa* RychlostniTrasa = nullptr; // the speed profile's route (tracks only)
    TOblast* Oblast = nullptr;               // none: no place line, itinerary, map or route file from it
    TTabulkaStranky Itinerar;                // the itinerary list (Sloupce[i].Zapsat from the choices)
    TTabulkaStranky Statistika;
    const TNazvyKonstant* Nazvy = nullptr;
    TVolbyGpx Gpx;                           // the GPX options
    bool Email = false;                      // references "cid:" + file name, no closing link
    bool Denik = false;                      // a trip's page of the diary site
    std::string AdresaPiktogramu;            // e-mail mode: where the tables' GIF pictograms are
    // The renderers: the profile of a route and the map of the area fitted to the route, at a size.
    std::function<QImage(const TTrasa& trasa, int sirka, int vyska)> KresliProfil;
    std::function<QImage(const TTrasa& trasa, TOblast& oblast, int sirka, int vyska, int okraj)> KresliMapu;
    std::function<void(int podil)> Prubeh; // moves the progress bar on; may be empty
};

// The page's file, its base name and its picture folder (on disk, and as the page names it).
struct TSouboryStranky {
    std::filesystem::path Stranka;
    std::string Zaklad;
    std::filesystem::path Slozka;       // the writer's pictures and route files
    std::string JmenoSlozky;            // its name in the page ("" in diary mode: beside the page)
    std::filesystem::path SlozkaTabulek; // the tables' pictograms
};
TSouboryStranky SouboryStranky(const std::filesystem::path& zvolena, const TVzhledStranky& vzhled, bool denik);

struct TVysledekWebu {
    bool Ok = false;                  // the page was written
    std::vector<std::string> Chyby;   // what else could not be written (UTF-8)
};

// Writes the page. `zpet` is the back link's address (empty: back in the browser's history),
// `zdroj` the route file the route came from (a file of the same kind is copied), `start` and
// `rychlost` (km/h; not above 0: the GPX options' speed) go to the GPX file.
TVysledekWebu UlozStranku(const std::filesystem::path& stranka, const std::string& titulek, const std::string& zpet,
                             const std::filesystem::path& zdroj, platform::TDatumCas start, double rychlost,
                             const TObsahStranky& obsah, const TVolbyStranky& volby, const TVzhledStranky& vzhled,
                             const TTextyStranky& texty);
