// The itinerary and the statistics of a route: one walk over its profile points fills both lists
// and times the route by the speed model.
#pragma once
#include <string>
#include <vector>

#include "platform/CislaZobrazeni.h"
#include "platform/Radek.h"

class TTrasa;
class TNazvyKonstant;
class TPrubeh;
class TNastaveni;
struct TNastaveniRychlosti;

// The speed model of the settings section "Rychlost" (km/h, and percent per 100 m climbed).
struct TModelRychlosti {
    double PoRovine = 10.0;      // on level ground
    double ZpomaleMoveni = 0.5;  // lost per percent of uphill slope
    double MinRychlost = 2.0;    // lowest speed
    double Zrychleni = 0.5;      // gained per percent of downhill slope
    double MaxRychlost = 20.0;   // highest speed downhill
    double VlivUnavy = 0.0;      // percent of speed lost per 100 m climbed since the start
};

// The speed model of the settings section "Rychlost".
TModelRychlosti ModelRychlosti(const TNastaveniRychlosti& nastaveni);

// Lowest speed the model ever uses when MinRychlost is 0 or less, so no time divides by zero.
inline constexpr double NejnizsiRychlost = 0.1;

// Image indexes of the statistics rows.
inline constexpr int ObrazekDelkyTrasy = 0;
inline constexpr int ObrazekCelkovehoCasu = 21;
inline constexpr int ObrazekStoupani = 12;
inline constexpr int ObrazekKlesani = 13;
inline constexpr int ObrazekMaxVysky = 14;
inline constexpr int ObrazekMinVysky = 15;
inline constexpr int ObrazekPrevyseni = 16;
inline constexpr int ObrazekNastoupano = 17;
inline constexpr int ObrazekSjeto = 18;
inline constexpr int ObrazekSklonuNahoru = 19;
inline constexpr int ObrazekSklonuDolu = 20;

// Texts of the lists (windows-1250).
inline constexpr const char* TextChybaMista = "#Chyba: m\xEDsto neexistuje";
inline constexpr const char* TextChybaCesty = "#Chyba: cesta neexistuje";
inline constexpr const char* TextBezStatistiky = "Statistiku nen\xED mo\x9Eno zobrazit";

// A number as the lists show it (platform/CislaZobrazeni.h).
using platform::CisloProZobrazeni;

// Fills the itinerary (one row per shown place; may be null) and the statistics of the route.
// Without a speed model (null) no time is computed: the place rows have no time cell, so the
// later cells sit one column further left, and the statistics show no time. The progress bar
// (may be null) moves from its position at the call by `podil`.
void VyplnItinerar(const TTrasa& trasa, std::vector<platform::TRadek>* itinerar,
                   const TNazvyKonstant& nazvy, const TModelRychlosti* rychlost,
                   std::vector<platform::TRadek>& statistika, bool nepojmenovane, bool autoNazev,
                   int zapisPolohy, TPrubeh* prubeh, int podil);

// The main window's call: the speed model, the two itinerary switches and the coordinate
// notation of the settings; automatic place names are off while the editing mode is on.
void VyplnItinerar(const TTrasa& trasa, std::vector<platform::TRadek>* itinerar,
                   const TNazvyKonstant& nazvy, const TNastaveni& nastaveni, bool rezimUprav,
                   std::vector<platform::TRadek>& statistika, TPrubeh* prubeh, int podil);
