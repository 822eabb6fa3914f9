// The frame's layers that are drawn by code of their own, each called from TMapa::Vykresli in
// its place.
#include "mapview/Mapa.h"

#include "mapview/KresleniCest.h"
#include "mapview/KresleniMist.h"
#include "mapview/KresleniNazvu.h"
#include "mapview/KresleniObjektu.h"
#include "mapview/KresleniTrasy.h"
#include "mapview/Prekryvy.h"
#include "model/Stat.h"

// Area sheets of the catalogue and the world outline; fills OblastiMapy.
void TMapa::VykresliOblasti() { KresliOblasti(*this); }

// Surface objects; fills EntityMapy.
void TMapa::VykresliPlochy() { KresliPlochy(*this); }

// Line objects; appends to EntityMapy.
void TMapa::VykresliLinie() { KresliLinie(*this); }

// Markers of the editing mode: the lines along the border places.
void TMapa::VykresliUpravy() { KresliHranicniMista(*this); }

// GPS tracks by GPS mode, the selected one on top; fills TracksMapy.
void TMapa::VykresliStopy(int rezimGps)
{
    if (Stat)
        KresliStopy(*this, Stat->Tracks, rezimGps);
}

// The route line.
void TMapa::VykresliTrasu(const TTrasa* trasa) { KresliTrasu(*this, trasa); }

// Trail-marking stripes beside the paths of HranyMapy.
void TMapa::VykresliZnaceni(int zaklad, const TTrasa* /*trasa*/, bool pesi, bool sportovni)
{
    KresliZnaceni(*this, zaklad, pesi, sportovni);
}

// Tunnels of HranyMapy as two dashed side lines.
void TMapa::VykresliTunely(int /*uroven*/, const TTrasa* /*trasa*/) { KresliTunely(*this); }

// The paths of HranyMapy in three passes; moves UkazatelPrubehu within the given range.
void TMapa::VykresliCesty(int /*uroven*/, const TTrasa* /*trasa*/, int rozsahPrubehu)
{
    KresliCesty(*this, rozsahPrubehu);
}

// Bridges of HranyMapy with their parapets.
void TMapa::VykresliMosty(int uroven, const TTrasa* /*trasa*/) { KresliMosty(*this, uroven); }

// Waypoints and geocaches by GPS mode; fills WptsMapy.
void TMapa::VykresliBody(int /*rezimGps*/)
{
    if (Stat)
        KresliBody(*this, Stat->Wpts);
}

// Marks on steep paths.
void TMapa::VykresliStoupani() { KresliStoupani(*this); }

// Trail numbers along the paths, in the given font size.
void TMapa::VykresliCislaTras(int velikost) { KresliCislaTras(*this, velikost); }

// Names of map objects, in the given font size.
void TMapa::VykresliNazvyObjektu(int velikost) { KresliNazvyObjektu(*this, velikost); }

// Text-label objects.
void TMapa::VykresliNapisy() { KresliNapisy(*this); }

// Path names, in the given font size.
void TMapa::VykresliNazvyCest(int velikost) { KresliNazvyCest(*this, velikost); }

// Start arrows of the tracks.
void TMapa::VykresliStartyStop(int rezimGps) { KresliSmerStop(*this, rezimGps); }

// Direction arrows along the route.
void TMapa::VykresliSmeryTrasy(const TTrasa* trasa) { KresliSmerTrasy(*this, trasa); }

// Place labels (and the highlighted item's label first), kept clear of the texts written before
// them in this frame.
void TMapa::VykresliMista(TZakladniInfo* zvyrazneny, const TTrasa* trasa)
{
    KresliMista(*this, zvyrazneny, trasa, PopiskyMapy, nullptr, nullptr, false);
}

// The scale bar.
void TMapa::VykresliMeritko() { KresliMeritko(*this); }

// The measuring (ruler) line through Mereni.
void TMapa::VykresliMereni() { KresliMereni(*this); }
