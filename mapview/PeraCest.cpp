// Pens of paths and trail markings, the stripe layout and the one-way path name.
#include "mapview/PeraCest.h"

#include <algorithm>
#include <cmath>

#include "mapview/Primitivy.h"
#include "model/Hrana.h"

namespace {

// Colours are laid out as 0xBBGGRR, with red in the lowest byte, so 0x0000FF is red and 0x00FFFF
// is yellow.
constexpr TColor Cerna = 0x000000;
constexpr TColor Bila = 0xFFFFFF;
constexpr TColor Zluta = 0x00FFFF;
constexpr TColor Oranzova = 0x24BFF8;
constexpr TColor Cervena = 0x0000FF;
constexpr TColor Namornicka = 0x800000;
constexpr TColor Seda = 0x808080;
constexpr TColor Stribrna = 0xC0C0C0;

// Marking colours: the plain one and, where it differs, the lighter one of the map palette.
struct TBarvaZnaceni {
    TColor zakladni, mapa;
};
constexpr TBarvaZnaceni ZnCervena{0x2128EC, 0x2128EC};
constexpr TBarvaZnaceni ZnModra{0xFF0000, 0xFF5D59};
constexpr TBarvaZnaceni ZnZelena{0x00C60E, 0x40A21C};
constexpr TBarvaZnaceni ZnZluta{0x24BFF8, 0x24BFF8};
constexpr TBarvaZnaceni ZnCerna{0x000000, 0x727272};
constexpr TBarvaZnaceni ZnFialova{0x800080, 0x983081};
constexpr TBarvaZnaceni ZnPurpurova{0x8207D2, 0x8207D2};
constexpr TBarvaZnaceni ZnKrizky{0x0000FF, 0x0000FF};
constexpr TBarvaZnaceni ZnRuzova{0xFF00FF, 0xFF00FF};

// A styl of 0 means that the kind has no stripe; barva is then not read.
struct TPeroZnaceni {
    int styl;
    TBarvaZnaceni barva;
};
constexpr TPeroZnaceni Zadne{0, {0, 0}};

// Kinds 0..12 of each marking type.
constexpr TPeroZnaceni PeraCyklo[13] = {
    Zadne,           {3, ZnCervena}, {3, ZnModra},     {3, ZnZelena},   {3, ZnZluta},
    {2, ZnFialova},  {1, ZnFialova}, {1, ZnPurpurova}, {5, ZnKrizky},   {3, ZnCerna},
    {4, ZnModra},    Zadne,          {3, ZnPurpurova},
};
constexpr TPeroZnaceni PeraPesi[13] = {
    Zadne,          {1, ZnCervena}, {1, ZnModra}, {1, ZnZelena}, {1, ZnZluta},
    {2, ZnCervena}, {2, ZnModra},   {2, ZnZelena}, {2, ZnZluta}, {4, ZnZelena},
    {1, ZnCerna},   {4, ZnCerna},   Zadne,
};
constexpr TPeroZnaceni PeraLyze[13] = {
    Zadne,          {3, ZnCervena}, {3, ZnModra},   {3, ZnZelena}, {3, ZnZluta},
    {1, ZnFialova}, {2, ZnFialova}, {3, ZnFialova}, {3, ZnCerna},  {3, ZnRuzova},
    Zadne,          Zadne,          Zadne,
};

// Truncation towards zero, saturated like the rounding of the primitives.
int Orez(double v) { return OrezCele(v); }

} // namespace

// The switch key is pruchod * 100 + typ, so 203 is kind 3 in pass 2. For roads, pass 1 lays the
// dark edge, pass 2 a fill two units narrower and pass 3 a thin centre line, so the passes must be
// drawn in that order. Results are gathered in locals, which keeps the out values untouched when a
// pass is refused.
bool VratPeroTypu(int typ, int pruchod, double F, double K, int& sirka, int& b, TColor& barva)
{
    int w = 0, d = 0;
    TColor c = Cerna;
    const bool siroka = K >= 2;
    switch (pruchod * 100 + typ) {
    case 100: w = 1; break;
    case 101: w = 2; d = Orez(4 * F); break;
    case 102: w = 2; d = Orez(10 * F); break;
    case 103:
    case 111:
        // With F = 1 the width is 3 at K = 1 and 4 at K = 2; pass 2 then fills 2 of those 4,
        // leaving an edge of 1 on each side.
        w = siroka ? Orez(2 * F + 2 + K / 3) : Orez(2 * F + K);
        c = (typ == 11 && !siroka) ? Seda : Cerna;
        break;
    case 203:
    case 211:
        // Below K = 2 these kinds have no inner line; kind 11 is told from kind 3 by its grey pass
        // 1 instead.
        if (!siroka)
            return false;
        w = Orez(2 * F + 2 + K / 3 - 2);
        c = typ == 3 ? Bila : Stribrna;
        break;
    case 104: case 105: case 106: w = Orez(5 * F + K); break;
    case 204: w = Orez(5 * F + K - 2); c = Bila; break;
    case 205: w = Orez(5 * F + K - 2); c = Zluta; break;
    case 206: w = Orez(5 * F + K - 2); c = Oranzova; break;
    case 107: case 108: w = Orez(7 * F + 2 * K); break;
    case 207: w = Orez(7 * F + 2 * K - 2); c = Oranzova; break;
    case 208: w = Orez(7 * F + 2 * K - 2); c = Cervena; break;
    case 307: case 308: w = 1; break;
    case 109: w = 2; d = Orez(4 * F); c = Namornicka; break;
    case 110: w = 1; break;
    case 210: {
        // The zoom's share stops growing at K = 2. With F = 1 and K = 1 this gives width 4 and
        // dash parameter 12, laid over the thin solid line of pass 1.
        const double m = std::min(K, 2.0);
        w = Orez(5 * F + m - 2);
        d = Orez((0.2 * m + 1) * 10 * F);
        break;
    }
    default:
        return false;
    }
    sirka = w;
    b = d;
    barva = c;
    return true;
}

bool VratPero(const THrana& cesta, int pruchod, double F, double K, int& sirka, int& b,
              TColor& barva)
{
    return VratPeroTypu(cesta.Typ, pruchod, F, K, sirka, b, barva);
}

// b = 4 gives 6 and b = 10 gives 15; b = 0 gives 0, which goes with the solid style from
// StylCesty.
int PeriodaCesty(int b) { return Orez(1.5 * b); }

int StylZnaceni(int typ, int druh, bool mapa, TColor& barva)
{
    // The tables hold 13 entries, so this check must come before the lookup below.
    if (druh < 0 || druh > 12)
        return 0;
    const TPeroZnaceni* tabulka = typ == 1 ? PeraCyklo : typ == 2 ? PeraPesi : typ == 3 ? PeraLyze : nullptr;
    if (!tabulka)
        return 0;
    const TPeroZnaceni& p = tabulka[druh];
    if (p.styl != 0)
        barva = mapa ? p.barva.mapa : p.barva.zakladni;
    return p.styl;
}

// The period grows with the stripe and is truncated: for w = 3, styles 2 to 5 give 7, 4, 11 and 8.
// Other styles have no period.
int PeriodaZnaceni(int styl, int w)
{
    switch (styl) {
    case 2: return Orez(2.4 * w);
    case 3: return Orez(1.4 * w);
    case 4: return Orez(3.8 * w);
    case 5: return Orez(2.8 * w);
    default: return 0;
    }
}

void VykresliDruhZnaceni(QPainter& platno, int typ, int druh, int x1, int y1, int x2, int y2,
                         int sirka, int& faze, bool mapa, bool vyhlazeni)
{
    TRadaCar rada(platno);
    VykresliDruhZnaceni(rada, typ, druh, x1, y1, x2, y2, sirka, faze, mapa, vyhlazeni);
}

void VykresliDruhZnaceni(TRadaCar& rada, int typ, int druh, int x1, int y1, int x2, int y2,
                         int sirka, int& faze, bool mapa, bool vyhlazeni)
{
    TColor barva = 0;
    const int styl = StylZnaceni(typ, druh, mapa, barva);
    if (styl == 0) {
        faze = 0;
        return;
    }
    // A plain unsmoothed line has no pattern to carry on, so the phase is reset and a later
    // patterned segment starts afresh.
    if (styl == StylPlna && !vyhlazeni) {
        VykresliPlnouCaru(rada, x1, y1, x2, y2, barva, sirka);
        faze = 0;
        return;
    }
    VykresliCaru(rada, x1, y1, x2, y2, styl, sirka, PeriodaZnaceni(styl, sirka), faze, barva,
                 vyhlazeni);
}

void VykresliZnaceni(QPainter& platno, const THrana& cesta, int typ, int x1, int y1, int x2,
                     int y2, int sirka, int& faze, bool mapa, bool vyhlazeni)
{
    VykresliDruhZnaceni(platno, typ, cesta.VratZnaceni(typ), x1, y1, x2, y2, sirka, faze, mapa,
                        vyhlazeni);
}

void VykresliZvyrazneni(QPainter& platno, const THrana& cesta, int x1, int y1, int x2, int y2,
                        int sirka, int& faze)
{
    TRadaCar rada(platno);
    VykresliZvyrazneni(rada, cesta, x1, y1, x2, y2, sirka, faze);
}

void VykresliZvyrazneni(TRadaCar& rada, const THrana& cesta, int x1, int y1, int x2, int y2,
                        int sirka, int& faze)
{
    if (!cesta.SeznamLyze.Obsahuje(DruhTycoveZnaceni)) {
        faze = 0;
        return;
    }
    VykresliCaru(rada, x1, y1, x2, y2, StylKrizky, sirka, Orez(1.4 * sirka), faze, 0x000000,
                 false);
}

// The integer division pairs the stripes: 1 and 2 give 0, 3 and 4 give 1. With sw = 4 and w1 = 3
// the pairs lie at 4, 7, 10; the step of sw - 1 makes neighbours overlap by one unit.
int VzdalenostPruhu(int i, int sw, int w1) { return ((i - 1) / 2) * (sw - 1) + (w1 + sw + 1) / 2; }

TUsekPruhu PosunPruhu(int i, int d, double x1, double y1, double x2, double y2)
{
    // Every stripe of a segment asks for the same direction: its sine and cosine are kept for
    // the last direction asked for.
    struct Smer {
        double dx = 0, dy = 0, sin = 0, cos = 1;
    };
    thread_local Smer smer;
    const double dx = x2 - x1, dy = y2 - y1;
    // Zero and minus zero compare equal although the angle may depend on the sign, hence the
    // signbit tests. The negated equality also recomputes for NaN.
    if (!(dx == smer.dx && dy == smer.dy) || std::signbit(dx) != std::signbit(smer.dx) ||
        std::signbit(dy) != std::signbit(smer.dy)) {
        const double a = VratUhel(dx, dy);
        smer = {dx, dy, std::sin(a), std::cos(a)};
    }
    double ox = d * smer.sin, oy = d * smer.cos;
    // With sine 0, cosine 1 and d = 4, stripe 1 moves to y + 4 and stripe 2 to y - 4. Both ends
    // get the same offset, so the stripe stays parallel to its segment.
    if (i % 2 == 0) {
        ox = -ox;
        oy = -oy;
    }
    return {Orez(x1 - ox), Orez(y1 + oy), Orez(x2 - ox), Orez(y2 + oy)};
}

std::string VratNazevSeSmerem(const THrana& cesta, bool otoceny)
{
    // The one-way mark is an entry in the hiking list. The arrows are the single bytes 0xAB and
    // 0xBB, so the result is text in a one-byte code page, not UTF-8.
    if (!cesta.SeznamPesi.Obsahuje(DruhPesiJednosmerka))
        return cesta.Nazev;
    // An unnamed path gets the bare arrow, without a stray space.
    if (otoceny)
        return cesta.Nazev.empty() ? std::string("\xAB") : "\xAB " + cesta.Nazev;
    return cesta.Nazev.empty() ? std::string("\xBB") : cesta.Nazev + " \xBB";
}
