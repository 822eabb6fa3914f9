// Printed pages of a route: the map, the elevation profile, the itinerary and the statistics,
// drawn onto any open painter of a page W x H device pixels, and a print job on a QPrinter.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Radek.h"

class QPainter;
class QPrinter;
class TNazvyKonstant;
class TOblast;
class TPrubeh;
class TSeznamObrazku;
class TStat;
class TTrack;
class TTrasa;
class TNastaveni;

// The document name in the print queue: "Sordana 2.52", then " : " and the title when it has one.
std::string NazevDokumentuTisku(const std::string& titulek);
// The map view's device factor for a page W pixels wide: one per 2000 pixels, at least 1 (a page
// narrower than that would otherwise get 0, which the view divides by).
int FaktorStranky(int sirka);

// The map fitted to the route (detail 3, smoothing, editing marks and sheets off), white bands of
// 5 % above and below and 2.5 % at the sides, the title at 50 % of the width and 2 % of the height.
void KresliStranuMapy(QPainter& p, int W, int H, const std::string& titulek, TOblast& oblast, TStat* stat,
                      TTrasa* trasa, const TNastaveni& nastaveni, const TSeznamObrazku* obrazky, TPrubeh* prubeh);

// The same page fitted to a GPS track, which is drawn highlighted, without a route.
void KresliStranuMapyStopy(QPainter& p, int W, int H, const std::string& titulek, TOblast& oblast, TStat* stat,
                           TTrack* stopa, const TNastaveni& nastaveni, const TSeznamObrazku* obrazky, TPrubeh* prubeh);

// The profile for paper (no sky or ground fill, automatic axes) across 90 % of the width and 40 %
// of the height in landscape or 20 % in portrait; the title at 4 % or 2 % of the height.
void KresliStranuProfilu(QPainter& p, int W, int H, bool naSirku, const std::string& titulek, const TTrasa& trasa,
                         const TNastaveni& nastaveni, const TSeznamObrazku* obrazky, double faktorObrazovky,
                         TPrubeh* prubeh);

// The itinerary's printed columns: name, height, latitude, longitude, place note, section length,
// path kind, hiking marking, sport marking, path note.
using TSloupceTisku = std::array<bool, 10>;

// The itinerary print dialog's choices, kept between runs (section FTiskItinerare): every column
// and both switches on when nothing is stored.
struct TVolbyItinerare {
    TSloupceTisku Sloupce{true, true, true, true, true, true, true, true, true, true};
    bool Nepojmenovane = true;
    bool AutoNazev = true;
};
TVolbyItinerare NactiVolbyItinerare();
void UlozVolbyItinerare(const TVolbyItinerare& volby);
// The same over a settings file already open. A column is printed when its character of
// "Sloupce" is '1'; columns past a shorter text keep what `volby` holds, and characters past the
// tenth are ignored. Ten characters are always written.
namespace platform {
class TRegistr;
}
void NactiVolbyItinerare(const platform::TRegistr& reg, TVolbyItinerare& volby);
void UlozVolbyItinerare(platform::TRegistr& reg, const TVolbyItinerare& volby);

// The rows to print: the screen itinerary of the route with the dialog's two switches, and the
// statistics rows beside it.
void RadkyTisku(const TTrasa& trasa, const TNazvyKonstant& nazvy, const TNastaveni& nastaveni,
                const TVolbyItinerare& volby, std::vector<platform::TRadek>& itinerar,
                std::vector<platform::TRadek>& statistika);

// The itinerary of the route: two lines per listed place (the place, then its leaving path in
// italics), a heading and column headers on every page, rows shaded alternately from the first
// of each page, a new page (through `novaStrana`) when a page is full. Without unnamed junctions
// only named places, the first and the last are listed, and no path lines. In portrait the two
// note columns are not printed and are switched off in `sloupce`.
void KresliItinerar(QPainter& p, int W, int H, bool naSirku, const std::string& titulek, const TTrasa& trasa,
                    const TSeznamObrazku* obrazky, const TNazvyKonstant& nazvy, bool nepojmenovane, bool autoNazev,
                    int zapisPolohy, TSloupceTisku& sloupce, const std::function<void()>& novaStrana);

// The statistics rows (caption and first value) under a heading.
void KresliStatistiku(QPainter& p, int W, int H, bool naSirku, const std::string& titulek,
                      const std::vector<platform::TRadek>& radky);

// Runs one print job: the document name from the title, a painter on the printer, the page
// drawn by `kresli` with the page size and orientation. A PDF file is written beside its target
// under a temporary name, checked to be whole, and then renamed over the target; a failed job
// removes it and leaves an older target as it was. False when the printer or the file could not
// be opened or written, with the message saying why (windows-1250, the interface language).
bool Tiskni(QPrinter& tiskarna, const std::string& titulek,
            const std::function<void(QPainter&, int W, int H, bool naSirku)>& kresli, std::string* chyba = nullptr);
