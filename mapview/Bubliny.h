// What the hover bubbles say: which item under the mouse gets a bubble, the kilometres of the
// route at which a place or a path lies, the texts of the bubble lines, the word wrap of a note
// and the placement that keeps a bubble on the screen. No widget here; app/Bubliny.h shows them.
#pragma once
#include <QPoint>
#include <QSize>
#include <functional>
#include <string>
#include <vector>

class TEntita;
class THlavickaOblasti;
class THrana;
class TMapa;
class TNazvyKonstant;
class TTrack;
class TTrasa;
class TUzel;
class TWpt;

// Hit-test radius in pixels around the mouse.
inline constexpr int PolomerBubliny = 10;

// What the hit tests found under the mouse (any may be null).
struct TNalezBubliny {
    TWpt* Wpt = nullptr;
    TTrack* Stopa = nullptr;
    TUzel* Misto = nullptr;
    THrana* Cesta = nullptr;
    TEntita* Objekt = nullptr;
    THlavickaOblasti* Oblast = nullptr; // another area's sheet, only outside the working area
};

// The map's hit tests in the bubble's order: a waypoint, else a track, else a place (unnamed ones
// and ones without paths too), else a path; an object always; another area's sheet only outside
// the working area.
TNalezBubliny NajdiNaMape(const TMapa& mapa, int x, int y);

enum class TDruhBubliny { Zadna, Misto, Wpt, Cesta, Objekt, Stopa, Oblast };

// The bubble for what was found: a place (without a path) first, then a waypoint, a path, an
// object, a track and another area's sheet. A place of a hidden kind outside editing mode, or
// one on the map above the view's highest drawn importance, silences the bubble altogether.
TDruhBubliny VyberBublinu(const TNalezBubliny& n, bool rezimUprav, bool naMape, int maxDulezitost);

// Every later visit of the place in the route, as "12.35 km, 30.5 km" (the start is not listed).
std::string TextVyskytuMista(const TTrasa& trasa, const TUzel* misto);
// The end the path is read toward: the route place after it when the route uses the path, else
// the end away from the reference place (null when there is none), else null.
TUzel* CilCesty(const TTrasa* trasa, const THrana* cesta, const TUzel* reference);
// The kilometre of the route at the point (lon, lat) beside the path, for every leg over it.
std::string TextPoziceNaCeste(const TTrasa& trasa, const THrana& cesta, double delka, double sirka);
// Over the profile at d km: a path shows d, a place the nearest of its visits to d.
std::string TextProfiluCesty(double d);
std::string TextProfiluMista(const TTrasa& trasa, const TUzel* misto, double d);

// The messages of the bubbles, windows-1250, from the language file or built in.
std::string TextBubliny(const char* okno, const char* id);

// "1.3 km, nahoru 5 m, dolů 36 m" travelling toward cil; a rise that rounds to 0 is left out.
std::string RadekDelkyCesty(const THrana& cesta, const TUzel* cil);
// The path's name; an unnamed one as "Cesta z "A" do (17)" from its start to cil.
std::string NazevCestyBubliny(const THrana& cesta, const TUzel* cil);
// The path kind, and its structure in parentheses when it has one.
std::string TypCestyBubliny(const THrana& cesta, const TNazvyKonstant& nazvy);
// The note under a path: the distance text, the trail numbers and the path's note.
std::string PoznamkaCestyBubliny(const THrana& cesta, const std::string& vzdalenost);
// The note under a place: the distance text and the place's description.
std::string PoznamkaMistaBubliny(const TUzel& misto, const std::string& vzdalenost);
// "512 m n.m.", or "No. 123" for a place of the numbered kind.
std::string VyskaMistaBubliny(const TUzel& misto);
// "512m n.m." for a waypoint above 0 m, else empty.
std::string VyskaWptBubliny(const TWpt& wpt);

// Every text line of a place, waypoint or track bubble (windows-1250), asked for at once.
struct TRadkyBublinyUzlu {
    std::string Nazev, Typ, Vyska, Sirka, Delka, Poznamka;
    int Obrazek = -1;        // the pictogram before the kind; -1 for none
    bool RadekSirky = true;  // the latitude row is shown (for a track: its first point's date)
    bool RadekDelky = true;  // the longitude row is shown (for a track: its first point's time)
};
// Exactly one of the place, waypoint and track is given; `vzdalenost` is the route's kilometres
// at a place.
TRadkyBublinyUzlu RadkyBublinyUzlu(const TUzel* misto, const TWpt* wpt, const TTrack* stopa,
                                   const std::string& vzdalenost, const TNazvyKonstant& nazvy, int zapisPolohy);

// Every text line and pictogram of a path bubble, read toward `cil` (end 2 when null).
struct TRadkyBublinyHrany {
    std::string Nazev, Typ, Delka, Poznamka;
    int Obrazek = -1;            // the path kind's pictogram; -1 for none
    std::vector<int> Znaceni;    // one pictogram per hiking marking, then per ski marking
};
TRadkyBublinyHrany RadkyBublinyHrany(const THrana& cesta, const TUzel* cil, const std::string& vzdalenost,
                                     const TNazvyKonstant& nazvy);

// The two lines of a map object's bubble: its name (the generated one in editing mode) and kind.
struct TRadkyBublinyEntity {
    std::string Nazev, Typ;
};
TRadkyBublinyEntity RadkyBublinyEntity(const TEntita& objekt, bool rezimUprav, const TNazvyKonstant& nazvy);

// The note broken into lines no wider than `sirka` at blanks and line feeds; a word wider than
// the line stands alone. `sirkaTextu` measures a windows-1250 text.
std::vector<std::string> ZalomText(const std::string& text, int sirka,
                                   const std::function<int(const std::string&)>& sirkaTextu);

// The top-left corner that keeps a bubble of the size inside the screen (right and bottom edge).
QPoint UdrzNaObrazovce(QPoint levyHorni, QSize velikost, QSize obrazovka);
