// Line primitives shared by the map, the elevation profile and the legend: styled segments whose
// pattern runs on along a polyline, wide and anti-aliased lines, pixel blending, angles, rounding
// and the 1-2-5 step of scale bars and chart axes.
#pragma once
#include <cmath>
#include <cstddef>

#include "model/Grafika.h"

class QImage;
class QPainter;
class QPointF;

// Line styles of VykresliCaru.
enum TStylCary : int {
    StylPlna = 1,
    StylCarkovana = 2,
    StylTeckovana = 3,
    StylCerchovana = 4,
    StylKrizky = 5,
};

// Rounds half away from zero; saturates at the int range, NaN gives 0. Inline: a frame calls it
// for every end of every segment drawn.
inline int Zaokrouhli(double x)
{
    // x + 0.5 (or x - 0.5) is rounded as a double first; converting it then cuts towards zero,
    // which for a sum above 0 is the floor and below 0 the ceiling of that sum.
    const double s = x > 0 ? x + 0.5 : x - 0.5;
    if (!(s > -2147483648.0)) // also NaN
        return s != s ? 0 : int(-2147483647 - 1);
    if (!(s < 2147483648.0))
        return 2147483647;
    return int(s);
}

// Truncates towards zero, saturating as Zaokrouhli does (NaN gives 0). Inline and without a
// library call in the int range: pens, periods and stripes of every segment are cut this way.
inline int OrezCele(double x)
{
    if (x > -2147483648.0 && x < 2147483648.0)
        return int(x);
    return Zaokrouhli(std::trunc(x));
}

// The plain RGB picture (no alpha) under a painter that draws on it opaquely (source over, full
// opacity), unclipped and at most moved by whole pixels, where writing pixels straight into it
// gives what the painter would draw; the whole pixel `bod` falls on goes to x, y. Null otherwise.
QImage* PrimyObraz(QPainter& p, QPointF bod, int& x, int& y);

// Angle of the vector (dx, dy) in [0, 2*pi), y pointing down the screen; (0, 0) gives 0.
double VratUhel(double dx, double dy);
double VratUhelBodu(int dx, int dy);

// Smallest member of the 1-2-5 series 0.01 .. 20000 not below v (20000 above 10000).
double VratKrokStupnice(double v);

// Lines drawn one after another on one painter whose device, transform, clipping, opacity and
// composition stay as they are meanwhile (pens, brushes and render hints may change). Where
// kept line pixels may be copied to is worked out once for the run instead of for every line,
// and a copied line only notes its pen: the painter is given the pen of the last line when the
// run ends or before the painter draws a line itself, so that it holds what drawing each line
// would have left.
class TRadaCar {
public:
    explicit TRadaCar(QPainter& platno) : platno_(platno) {}
    ~TRadaCar() { VyrovnejPero(); }
    TRadaCar(const TRadaCar&) = delete;
    TRadaCar& operator=(const TRadaCar&) = delete;

    QPainter& Platno() const { return platno_; }

    // The copy target: pixels of an RGB picture drawn on opaquely and unclipped under at most a
    // whole-pixel move; data stays null where lines must be stroked by the painter.
    struct Cil {
        unsigned char* data = nullptr;
        std::ptrdiff_t radek = 0;
        int W = 0, H = 0, posunX = 0, posunY = 0;
        bool platny() const { return data != nullptr; }
    };
    const Cil& CilKopie() { return zjisten_ ? cil_ : Zjisti(); }

    // A line whose pixels were written here leaves this pen owed to the painter.
    void DluzPero(TColor barva, int sirka)
    {
        dluh_ = true;
        barvaDluhu_ = barva;
        sirkaDluhu_ = sirka;
    }
    // The painter is about to set a pen of its own and draw: nothing is owed any more.
    void ZrusDluh() { dluh_ = false; }
    void VyrovnejPero();

private:
    const Cil& Zjisti();

    QPainter& platno_;
    Cil cil_;
    bool zjisten_ = false;
    bool dluh_ = false;
    TColor barvaDluhu_ = 0;
    int sirkaDluhu_ = 0;
};

// One segment in a line style (1 solid, 2 dashed, 3 dotted, 4 dash-dot, 5 crosses; others draw
// nothing and reset the phase). `faze` is the position in the pattern at the segment's start and
// is updated for the next segment of the polyline; the caller zeroes it at a polyline's start.
// Width and period below 1 are treated as 1.
void VykresliCaru(QPainter& platno, double x1, double y1, double x2, double y2, int styl,
                  int sirka, int perioda, int& faze, TColor barva, bool vyhlazeni);
void VykresliCaru(TRadaCar& rada, double x1, double y1, double x2, double y2, int styl,
                  int sirka, int perioda, int& faze, TColor barva, bool vyhlazeni);

// A plain line of the given width, with anti-aliased edges when `vyhlazeni` is on. Without
// anti-aliasing its ends are rounded to whole pixels and it is stroked from its start, so that its
// pixels depend on the offset between the ends and the width only; on an RGB picture a line seen
// before is then copied from the pixel runs kept for that offset and width.
void VykresliSirokouCaru(QPainter& platno, double x1, double y1, double x2, double y2,
                         TColor barva, int sirka, bool vyhlazeni);
void VykresliSirokouCaru(TRadaCar& rada, double x1, double y1, double x2, double y2,
                         TColor barva, int sirka, bool vyhlazeni);

// The same as VykresliSirokouCaru without anti-aliasing for ends in whole pixels.
void VykresliPlnouCaru(TRadaCar& rada, int x1, int y1, int x2, int y2, TColor barva, int sirka);

// Asks the memory for what drawing this wide line without anti-aliasing will read, some lines
// before it is drawn: first its slot among the kept lines, then (`behy`) its kept runs. Draws
// nothing and changes nothing.
void PripravCaru(double x1, double y1, double x2, double y2, int sirka, bool behy);

// Turns the copying of kept line pixels on or off for this thread (on by default), so that the
// pictures of both ways can be compared; off also forgets the kept runs.
void KopirovatCary(bool ano);

// A one-pixel anti-aliased line. On a picture the pixels are blended directly; on a device
// without pixel access (a printer, a widget) the painter's own anti-aliasing draws it.
void VykresliVyhlazenouCaru(QPainter& platno, double x1, double y1, double x2, double y2,
                            TColor barva);

// Blends `barva` into one pixel with the given coverage (clamped to 0..1); for a steep line x and
// y are swapped. Does nothing on a device without pixel access or outside the picture.
void SmichejPixel(QPainter& platno, double x, double y, double pokryti, bool strmy,
                  TColor barva);
