// Drawing of the pictograms: every symbol is painted on a 16-unit square, once at 16 x 16 and
// once at 32 x 32 pixels, so both sizes show the same design.
#include "mapview/Piktogramy.h"

#include "mapview/PeraCest.h"
#include "mapview/Primitivy.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Palette shared by the symbols, one colour per family of places.
const QColor Bila(255, 255, 255);
// Several of these names also exist in PeraCest.cpp as TColor values. Both sets sit in unnamed
// namespaces, so they do not clash, but they are separate: Cerna is (30, 30, 30) here and pure
// black there.
const QColor Cerna(30, 30, 30);
const QColor Seda(110, 110, 110);
const QColor SvetleSeda(175, 175, 175);
const QColor Priroda(46, 125, 50);
const QColor SvetlaPriroda(102, 170, 72);
const QColor Voda(30, 111, 217);
const QColor SvetlaVoda(120, 180, 240);
const QColor Hrad(160, 40, 30);
const QColor Cirkev(94, 58, 135);
const QColor Pamatka(122, 78, 45);
const QColor Skala(120, 96, 70);
const QColor Jidlo(224, 96, 15);
const QColor Ubytovani(31, 95, 191);
const QColor Doprava(55, 71, 79);
const QColor Sport(0, 131, 143);
const QColor Zdravi(214, 30, 40);
const QColor Zluta(248, 191, 36);
const QColor Oranzova(245, 130, 20);
const QColor Zlata(200, 150, 46);
const QColor Pena(240, 214, 150);

// Trail-marking colours, those of the stripes on the map.
const QColor ZnCervena(236, 40, 33);
const QColor ZnModra(40, 70, 225);
// The same green as 0x40A21C in the pen tables, read from the low byte up: 0x1C = 28, 0xA2 = 162,
// 0x40 = 64. A change to one needs the same change to the other.
const QColor ZnZelena(28, 162, 64);
const QColor ZnZluta(248, 191, 36);
const QColor ZnCerna(35, 35, 35);
const QColor ZnFialova(152, 48, 129);

// Painting helpers in the 16-unit space of a symbol.
class K {
public:
    // Keeps a reference to a painter it does not own, so the painter must outlive it. Each helper
    // sets the pen and brush it depends on, so calls can come in any order; the order decides just
    // what covers what.
    explicit K(QPainter& p) : p_(p) {}
    // For shapes the helpers cannot take, such as polygons built in a loop. Code that draws
    // through it has to set pen and brush itself, since the last helper leaves its own behind.
    QPainter& p() { return p_; }

    void obdelnik(double x, double y, double w, double h, const QColor& c)
    {
        // fillRect ignores the current pen and brush, so neither is set here.
        p_.fillRect(QRectF(x, y, w, h), c);
    }
    void zaoblenyObdelnik(double x, double y, double w, double h, double r, const QColor& c)
    {
        // Filled shapes are drawn without a pen; a pen would widen them by half its width on every
        // side.
        bezPera(c);
        p_.drawRoundedRect(QRectF(x, y, w, h), r, r);
    }
    void mnohouhelnik(std::initializer_list<QPointF> body, const QColor& c)
    {
        bezPera(c);
        p_.drawPolygon(QPolygonF(body));
    }
    void kruh(double cx, double cy, double r, const QColor& c)
    {
        bezPera(c);
        p_.drawEllipse(QPointF(cx, cy), r, r);
    }
    void elipsa(double cx, double cy, double rx, double ry, const QColor& c)
    {
        bezPera(c);
        p_.drawEllipse(QPointF(cx, cy), rx, ry);
    }
    void kruznice(double cx, double cy, double r, double w, const QColor& c)
    {
        // The stroke is centred on the radius: r = 2.6 with w = 1.2 covers 2.0 to 3.2 from the
        // centre.
        pero(w, c);
        p_.setBrush(Qt::NoBrush);
        p_.drawEllipse(QPointF(cx, cy), r, r);
    }
    void cara(double x1, double y1, double x2, double y2, double w, const QColor& c,
              Qt::PenCapStyle konec = Qt::RoundCap)
    {
        // The default round cap reaches w / 2 beyond each end. Callers pass Qt::FlatCap where a
        // line must stop exactly at its coordinates, as in crosses, dashes and lines that run to
        // the edge of the picture.
        pero(w, c, konec);
        p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    void lomena(std::initializer_list<QPointF> body, double w, const QColor& c,
                Qt::PenCapStyle konec = Qt::RoundCap)
    {
        pero(w, c, konec);
        p_.setBrush(Qt::NoBrush);
        p_.drawPolyline(QPolygonF(body));
    }
    void obrys(std::initializer_list<QPointF> body, double w, const QColor& c)
    {
        // drawPolygon joins the last point to the first, which is the difference from lomena,
        // whose line stays open.
        pero(w, c, Qt::RoundCap);
        p_.setBrush(Qt::NoBrush);
        p_.drawPolygon(QPolygonF(body));
    }
    void oblouk(double cx, double cy, double rx, double ry, double od, double rozsah, double w,
                const QColor& c, Qt::PenCapStyle konec = Qt::RoundCap)
    {
        // Angles are in degrees, counter-clockwise from three o'clock, although y grows downwards:
        // 90 is up and 270 is down. Qt takes sixteenths of a degree, so 90 is passed as 1440.
        pero(w, c, konec);
        p_.setBrush(Qt::NoBrush);
        p_.drawArc(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry), int(od * 16), int(rozsah * 16));
    }
    void vysec(double cx, double cy, double r, double od, double rozsah, const QColor& c)
    {
        // Uses the same angles as oblouk, but fills the sector right to its centre.
        bezPera(c);
        p_.drawPie(QRectF(cx - r, cy - r, 2 * r, 2 * r), int(od * 16), int(rozsah * 16));
    }
    void cesta(const QPainterPath& path, const QColor& c) { p_.fillPath(path, c); }
    void tahCesty(const QPainterPath& path, double w, const QColor& c)
    {
        pero(w, c);
        p_.setBrush(Qt::NoBrush);
        p_.drawPath(path);
    }
    void text(double x, double y, double w, double h, const QString& t, const QColor& c,
              double velikost, bool tucne = true)
    {
        // A point is 1/72 inch, so at 96 dpi a size of 10 becomes 7.5 points, which Qt turns back
        // into 10 units before the painter's scale applies. Qt substitutes another font where this
        // one is not installed, so letter shapes may vary slightly.
        QFont f(QStringLiteral("DejaVu Sans"));
        // Sized in the symbol's own units whatever the picture's resolution.
        f.setPointSizeF(velikost * 72.0 / p_.device()->logicalDpiY());
        f.setBold(tucne);
        f.setStyleStrategy(QFont::PreferAntialias);
        p_.setFont(f);
        p_.setPen(c);
        p_.drawText(QRectF(x, y, w, h), Qt::AlignCenter, t);
    }

private:
    void bezPera(const QColor& c)
    {
        p_.setPen(Qt::NoPen);
        p_.setBrush(c);
    }
    void pero(double w, const QColor& c, Qt::PenCapStyle konec = Qt::RoundCap)
    {
        // The width is in symbol units and grows with the painter's scale: 1.2 becomes 2.4 pixels
        // in the large picture. The brush is left as it was, so helpers drawing closed outlines
        // clear it themselves; otherwise an earlier fill colour would flood them.
        QPen pr(c, w, Qt::SolidLine, konec, Qt::RoundJoin);
        p_.setPen(pr);
    }
    QPainter& p_;
};

// ---- shared shapes ---------------------------------------------------------------------------

void Domek(K& k, double x, double y, double w, double h, const QColor& c, bool okno = true)
{
    // Body from (x, y + h * 0.45) down, gable roof above.
    const double strecha = y + h * 0.45;
    // The eaves overhang the walls by one unit on each side. For the village house (1.5, 3, 7, 12)
    // they lie at 3 + 5.4 = 8.4, and the walls run from there down to 15.
    k.mnohouhelnik({{x - 1, strecha}, {x + w / 2, y}, {x + w + 1, strecha}}, c);
    k.obdelnik(x, strecha, w, y + h - strecha, c);
    // The white opening is a fixed 2 x 3.5 and stands on the ground line whatever the size of the
    // house, so narrow houses are drawn without it.
    if (okno)
        k.obdelnik(x + w / 2 - 1, y + h - 3.5, 2, 3.5, Bila);
}

// s scales the geometry but not the stroke w, so a caller that shrinks the bicycle also passes a
// thinner line.
void Kolo(K& k, double x, double y, double s, const QColor& c, double w = 1.2)
{
    // A bicycle in a box of width 14 s and height 9 s from (x, y).
    const double r = 2.6 * s;
    const QPointF z(x + 3 * s, y + 6 * s), p(x + 11 * s, y + 6 * s);
    // The wheels reach from y + 3.4 s to y + 8.6 s; the stroke adds half of w beyond that.
    k.kruznice(z.x(), z.y(), r, w, c);
    k.kruznice(p.x(), p.y(), r, w, c);
    k.lomena({z, {x + 6 * s, y + 2.2 * s}, {x + 10.2 * s, y + 2.2 * s}, p}, w, c);
    k.lomena({z, {x + 7.2 * s, y + 6 * s}, {x + 10.2 * s, y + 2.2 * s}}, w, c);
    k.cara(x + 5.2 * s, y + 1 * s, x + 7.4 * s, y + 1 * s, w, c);
    k.cara(x + 6 * s, y + 2.2 * s, x + 6.2 * s, y + 1 * s, w, c);
    k.cara(x + 10.2 * s, y + 2.2 * s, x + 9.8 * s, y + 0.6 * s, w, c);
}

// Draws four full waves between x0 and x1, each a crest followed by a trough. A quadratic curve
// gets halfway to its control point, so the offset of 1.4 gives waves 0.7 high. Each wave starts
// where the one before it ended, which keeps the path in one piece.
void Vlny(K& k, double y, const QColor& c, double w = 1.4, double x0 = 1.5, double x1 = 14.5)
{
    QPainterPath cesta;
    cesta.moveTo(x0, y);
    const double krok = (x1 - x0) / 4;
    for (int i = 0; i < 4; ++i) {
        const double a = x0 + i * krok;
        cesta.quadTo(a + krok / 4, y - 1.4, a + krok / 2, y);
        cesta.quadTo(a + 3 * krok / 4, y + 1.4, a + krok, y);
    }
    k.tahCesty(cesta, w, c);
}

void Kapka(K& k, double cx, double cy, double r, const QColor& c)
{
    // A drop with its round part centred at (cx, cy) and its tip above.
    QPainterPath cesta;
    // The path runs from the tip down the right side, round the bottom and back up. With r = 4.2
    // and cy = 9.5 the tip lies at -0.16 and the bottom at 13.7, so that drop already fills the
    // height of the picture.
    cesta.moveTo(cx, cy - 2.3 * r);
    cesta.cubicTo(cx + 0.3 * r, cy - 1.5 * r, cx + r, cy - 0.9 * r, cx + r, cy);
    // Starting at 0 degrees, a sweep of -180 goes clockwise on screen: from the right, through the
    // bottom, to the left.
    cesta.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), 0, -180);
    cesta.cubicTo(cx - r, cy - 0.9 * r, cx - 0.3 * r, cy - 1.5 * r, cx, cy - 2.3 * r);
    k.cesta(cesta, c);
}

void Hvezda(K& k, double cx, double cy, double r, const QColor& c, int cipu = 5,
            double vnitrni = 0.45)
{
    // Outer and inner corners alternate, 2 * cipu in all, starting at the top because -Pi / 2
    // points up when y grows downwards. Five points give a corner every 36 degrees. Six points
    // with a small inner radius serve as a snowflake.
    QPolygonF pg;
    for (int i = 0; i < 2 * cipu; ++i) {
        const double a = -Pi / 2 + i * Pi / cipu;
        const double rr = i % 2 ? r * vnitrni : r;
        pg << QPointF(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    // mnohouhelnik takes a fixed list of points, while here their number depends on cipu, so the
    // polygon goes straight to the painter.
    k.p().setPen(Qt::NoPen);
    k.p().setBrush(c);
    k.p().drawPolygon(pg);
}

// Castle tower with three merlons and a gate.
void Hradni(K& k, const QColor& c, bool brana = true)
{
    k.obdelnik(3, 6, 10, 9, c);
    // The merlons end at 6.2 and the wall begins at 6; the overlap keeps smoothing from leaving a
    // pale seam between them.
    k.obdelnik(3, 3, 2.4, 3.2, c);
    k.obdelnik(6.8, 3, 2.4, 3.2, c);
    k.obdelnik(10.6, 3, 2.4, 3.2, c);
    if (brana) {
        QPainterPath b;
        b.moveTo(6.5, 15);
        b.lineTo(6.5, 11.5);
        // From 180 degrees a sweep of -180 passes over the top, joining the left side of the gate
        // to the right one. The gate is painted white over the wall, not cut out, so it stays
        // white on any background.
        b.arcTo(QRectF(6.5, 10, 3, 3), 180, -180);
        b.lineTo(9.5, 15);
        b.closeSubpath();
        k.cesta(b, Bila);
    }
}

// The colour is a parameter so that the kind without entry can reuse the shape in grey. Windows
// and gate come last, since the walls would cover them.
void Zamecky(K& k, const QColor& c)
{
    k.obdelnik(1.5, 8, 13, 7, c);
    k.obdelnik(6, 4.5, 4, 4, c);
    k.mnohouhelnik({{5.5, 4.8}, {8, 0.8}, {10.5, 4.8}}, c);
    k.mnohouhelnik({{0.8, 8.4}, {3.5, 5.5}, {6, 8.4}}, c);
    k.mnohouhelnik({{10, 8.4}, {12.5, 5.5}, {15.2, 8.4}}, c);
    for (double x : {3.0, 6.0, 9.0, 12.0})
        k.obdelnik(x, 10, 1.2, 2, Bila);
    k.obdelnik(7.4, 12.5, 1.2, 2.5, Bila);
}

void Zricenina(K& k, const QColor& c)
{
    // The broken wall is a single polygon, so its ragged top has no inner seams. Kind 72 draws a
    // similar outline from its own points and does not follow changes made here.
    k.mnohouhelnik({{2.5, 15}, {2.5, 4}, {4.7, 4}, {4.7, 2.5}, {6.8, 2.5}, {6.8, 6}, {8.6, 8.6},
                    {10.2, 6.6}, {11.4, 9}, {13.5, 7.5}, {13.5, 15}},
                   c);
    QPainterPath b;
    b.moveTo(6.3, 15);
    b.lineTo(6.3, 12.4);
    b.arcTo(QRectF(6.3, 11, 3, 3), 180, -180);
    b.lineTo(9.3, 15);
    b.closeSubpath();
    k.cesta(b, Bila);
}

void Kostelik(K& k, const QColor& c, bool vez)
{
    if (vez) {
        // Nave with a west tower and its cross.
        k.mnohouhelnik({{6.2, 9}, {10.6, 5.8}, {15, 9}}, c);
        k.obdelnik(7, 9, 7.5, 6, c);
        k.obdelnik(2, 6, 4.2, 9, c);
        k.mnohouhelnik({{1.6, 6.2}, {4.1, 2.6}, {6.6, 6.2}}, c);
        // The shaft runs down to 3.2, past the spire's tip at 2.6, so the cross joins the roof.
        // Flat caps keep its short arms from growing by half the stroke at each end.
        k.cara(4.1, 0.5, 4.1, 3.2, 1.1, c, Qt::FlatCap);
        k.cara(3.1, 1.4, 5.1, 1.4, 1.1, c, Qt::FlatCap);
        k.obdelnik(3.4, 11.5, 1.4, 3.5, Bila);
    } else {
        k.mnohouhelnik({{3, 8}, {8, 4}, {13, 8}}, c);
        k.obdelnik(4, 8, 8, 7, c);
        k.cara(8, 0.5, 8, 4.5, 1.3, c, Qt::FlatCap);
        k.cara(6.6, 1.8, 9.4, 1.8, 1.3, c, Qt::FlatCap);
        QPainterPath d;
        d.moveTo(6.8, 15);
        d.lineTo(6.8, 11.2);
        d.arcTo(QRectF(6.8, 10, 2.4, 2.4), 180, -180);
        d.lineTo(9.2, 15);
        d.closeSubpath();
        k.cesta(d, Bila);
    }
}

void Chram(K& k, const QColor& c)
{
    k.mnohouhelnik({{1, 5.6}, {8, 1.5}, {15, 5.6}}, c);
    k.obdelnik(1.5, 6.4, 13, 1.4, c);
    // Four columns 1.8 wide stand 3.1 apart, which leaves gaps of 1.3 and ends the last one at
    // 13.6, inside the base.
    for (double x : {2.5, 5.6, 8.7, 11.8})
        k.obdelnik(x, 8.4, 1.8, 4.6, c);
    k.obdelnik(1, 13.4, 14, 1.8, c);
}

// Guidepost: a post with two arrow plates.
void Rozcestnik(K& k, const QColor& deska, const QColor& spicka)
{
    k.obdelnik(7, 2, 2, 13.5, Seda);
    // Each plate is a dark shape with a smaller coloured one on top, so the rim between them forms
    // the outline. The post comes first and passes behind both plates.
    k.mnohouhelnik({{2, 2.5}, {12.5, 2.5}, {15, 4.5}, {12.5, 6.5}, {2, 6.5}}, Cerna);
    k.mnohouhelnik({{2.8, 3.3}, {12.2, 3.3}, {13.9, 4.5}, {12.2, 5.7}, {2.8, 5.7}}, deska);
    k.mnohouhelnik({{14, 7.5}, {3.5, 7.5}, {1, 9.5}, {3.5, 11.5}, {14, 11.5}}, Cerna);
    k.mnohouhelnik({{13.2, 8.3}, {3.8, 8.3}, {2.1, 9.5}, {3.8, 10.7}, {13.2, 10.7}}, deska);
    // An invalid colour, as made by QColor(), asks for plates without coloured tips.
    if (spicka.isValid()) {
        k.mnohouhelnik({{10.6, 3.3}, {12.2, 3.3}, {13.9, 4.5}, {12.2, 5.7}, {10.6, 5.7}}, spicka);
        k.mnohouhelnik({{5.4, 8.3}, {3.8, 8.3}, {2.1, 9.5}, {3.8, 10.7}, {5.4, 10.7}}, spicka);
    }
}

// Viewpoint: a fan of rays from a point, opening towards `smer` degrees (90 = up).
void Vyhled(K& k, double cx, double cy, double r, double smer, double rozsah, const QColor& c)
{
    // The fan is centred on smer: 90 with a range of 130 starts at 25 degrees and ends at 155.
    k.vysec(cx, cy, r, smer - rozsah / 2, rozsah, c);
    const int paprsku = 3;
    for (int i = 1; i < paprsku; ++i) {
        // Three sectors need two dividing rays, here at about 68 and 112 degrees for a fan from 25
        // to 155. The sine is subtracted below because angles count counter-clockwise while y
        // grows downwards. The extra 0.5 of length lets each ray cut right through the rim.
        const double a = (smer - rozsah / 2 + i * rozsah / paprsku) * Pi / 180;
        k.cara(cx, cy, cx + (r + 0.5) * std::cos(a), cy - (r + 0.5) * std::sin(a), 0.9, Bila,
               Qt::FlatCap);
    }
    // Drawn last to cover the point where the white rays meet.
    k.kruh(cx, cy, 1.6, c);
}

void Strom(K& k, double cx, double cy, double r, const QColor& koruna, const QColor& kmen)
{
    // The trunk runs from the crown's centre down to the ground at 15, so cy must be less than 15.
    // It is drawn first and the crown hides its top.
    k.obdelnik(cx - 0.9, cy, 1.8, 15 - cy, kmen);
    k.kruh(cx, cy - r * 0.3, r, koruna);
    k.kruh(cx - r * 0.55, cy + r * 0.1, r * 0.6, koruna);
    k.kruh(cx + r * 0.55, cy + r * 0.1, r * 0.6, koruna);
}

// Red no-entry disc in the lower right corner, for places that cannot be visited.
void Nepristupne(K& k)
{
    // The white disc leaves a ring of 0.7 around the red one, which separates the sign from the
    // building. It has to be drawn after the building for that reason.
    k.kruh(12.2, 12.2, 3.6, Bila);
    k.kruh(12.2, 12.2, 2.9, Zdravi);
    k.obdelnik(10.4, 11.6, 3.6, 1.2, Bila);
}

// The two skis mirror each other about x = 8: 3 answers to 13, 12.3 to 3.7 and 13.6 to 2.4. A
// change to one needs the mirrored change to the other.
void Lyze(K& k, const QColor& c, double w = 1.3)
{
    // Two crossed skis with turned-up tips.
    k.lomena({{3, 13.5}, {12.3, 3.2}, {13.6, 3.2}}, w, c);
    k.lomena({{13, 13.5}, {3.7, 3.2}, {2.4, 3.2}}, w, c);
}

void Odznak(K& k, const QColor& c)
{
    // The plate fills 1 to 15 in both directions and must be drawn before the sign it carries.
    k.zaoblenyObdelnik(1, 1, 14, 14, 3, c);
}

void Krabice(K& k, double x, double y, double w, double h, const QColor& c, const QColor& pozadi)
{
    // For the box (1.5, 3, 13, 11) the lid covers 3 to 5.75 and the body 6.3 to 14, so a gap of
    // 0.55 shows the ground between them. The clasp is painted in pozadi to look like a hole, so
    // callers pass the colour that lies beneath.
    k.obdelnik(x, y + h * 0.3, w, h * 0.7, c);
    k.mnohouhelnik({{x + w * 0.1, y}, {x + w * 0.9, y}, {x + w, y + h * 0.25}, {x, y + h * 0.25}},
                   c);
    k.obdelnik(x + w * 0.4, y + h * 0.38, w * 0.2, h * 0.22, pozadi);
}

// ---- place kinds -----------------------------------------------------------------------------

void KresliMisto(K& k, int druh)
{
    // The kind is also the picture's index in the ILItinerar list, so case numbers cannot be moved
    // without moving the pictures. Within a case the calls go from back to front. A number without
    // a case paints nothing, which Vykresli turns into a null image.
    switch (druh) {
    case 0: // unknown
        k.kruh(8, 8, 6, SvetleSeda);
        k.text(1, 1, 14, 14, QStringLiteral("?"), Bila, 10);
        break;
    case 1: // guidepost
        Rozcestnik(k, Bila, ZnCervena);
        break;
    case 2: // viewpoint
        Vyhled(k, 8, 13, 8, 90, 130, Priroda);
        break;
    case 3: { // village
        Domek(k, 1.5, 3, 7, 12, Doprava);
        Domek(k, 9.5, 7, 5, 8, Doprava, false);
        break;
    }
    case 4: // restaurant: fork and knife
        k.cara(4.5, 2, 4.5, 14.5, 1.6, Jidlo);
        k.lomena({{2.6, 2}, {2.6, 5.2}, {4.5, 7}, {6.4, 5.2}, {6.4, 2}}, 1.2, Jidlo);
        k.mnohouhelnik({{10.2, 14.5}, {10.2, 1.5}, {12.8, 4}, {12.8, 9}, {11.8, 9.4}, {11.8, 14.5}},
                       Jidlo);
        break;
    case 5: // pub: beer mug
        // The handle is a full ring; the mug drawn after it hides the left part.
        k.kruznice(12, 9.5, 2.4, 1.5, Jidlo);
        k.zaoblenyObdelnik(3, 5, 8.5, 10, 1.2, Jidlo);
        k.kruh(4.2, 4.5, 2, Pena);
        k.kruh(7.2, 3.8, 2.4, Pena);
        k.kruh(10, 4.6, 1.9, Pena);
        k.obdelnik(5.2, 7.5, 1.1, 5.5, Bila);
        k.obdelnik(8.2, 7.5, 1.1, 5.5, Bila);
        break;
    case 6: // snack bar: cup with steam
        k.kruznice(12.2, 9.2, 1.8, 1.4, Jidlo);
        k.mnohouhelnik({{2.5, 6.5}, {12.5, 6.5}, {11.5, 12}, {3.5, 12}}, Jidlo);
        k.obdelnik(1.5, 13, 13, 1.6, Jidlo);
        k.lomena({{5.5, 5}, {6.3, 3.6}, {5.5, 2.2}, {6.3, 0.8}}, 1, Jidlo);
        k.lomena({{8.8, 5}, {9.6, 3.6}, {8.8, 2.2}, {9.6, 0.8}}, 1, Jidlo);
        break;
    case 7: // hotel
        Odznak(k, Ubytovani);
        k.text(1, 1, 14, 14, QStringLiteral("H"), Bila, 10.5);
        break;
    case 8: // guest house or cottage
        Domek(k, 3, 1.5, 10, 13.5, Ubytovani);
        // Covers the opening that Domek has already made from 11.5 down and makes it half a unit
        // taller.
        k.obdelnik(7, 11, 2, 4, Bila);
        break;
    case 9: // other accommodation: bed
        k.obdelnik(1.5, 4, 1.8, 11, Ubytovani);
        k.obdelnik(1.5, 10, 13, 2.4, Ubytovani);
        k.obdelnik(12.7, 10, 1.8, 5, Ubytovani);
        k.zaoblenyObdelnik(4, 7.4, 3.6, 2.2, 1, Ubytovani);
        k.zaoblenyObdelnik(8.2, 7.8, 6.3, 2.2, 0.8, Ubytovani);
        break;
    case 10: // camp site: tent
        k.mnohouhelnik({{1, 14.5}, {8, 2.5}, {15, 14.5}}, Ubytovani);
        k.mnohouhelnik({{8, 7.5}, {5.5, 14.5}, {10.5, 14.5}}, Bila);
        k.cara(8, 2.5, 8, 1, 1.2, Ubytovani);
        break;
    case 11: // car camp: caravan
        k.zaoblenyObdelnik(1.5, 4, 11, 8, 2, Ubytovani);
        k.obdelnik(3.5, 6, 3, 2.5, Bila);
        k.obdelnik(8, 6, 2.5, 5, Bila);
        k.cara(12.5, 11, 15, 11, 1.2, Ubytovani);
        // The wheel follows the body so that it overlaps the lower edge; the white hub goes on
        // top.
        k.kruh(5.5, 12.5, 2.2, Cerna);
        k.kruh(5.5, 12.5, 0.8, Bila);
        break;
    case 12: // castle
        Hradni(k, Hrad);
        break;
    case 13: // chateau
        Zamecky(k, Hrad);
        break;
    case 14: // ruin
        Zricenina(k, Hrad);
        break;
    case 15: // body of water
        k.kruh(8, 8, 7, SvetlaVoda);
        Vlny(k, 6, Voda, 1.4, 3, 13);
        Vlny(k, 10, Voda, 1.4, 3, 13);
        break;
    case 16: // parking
        Odznak(k, Ubytovani);
        k.text(1, 1, 14, 14, QStringLiteral("P"), Bila, 11);
        break;
    case 17: // railway stop: train front
        k.zaoblenyObdelnik(3, 1, 10, 11.5, 3, Doprava);
        k.obdelnik(4.6, 3.5, 6.8, 3.4, Bila);
        k.kruh(5.4, 9.4, 1, Bila);
        k.kruh(10.6, 9.4, 1, Bila);
        k.cara(5, 12.5, 3, 15, 1.3, Doprava);
        k.cara(11, 12.5, 13, 15, 1.3, Doprava);
        break;
    case 18: // bus stop: bus front
        k.zaoblenyObdelnik(2.5, 1.5, 11, 11.5, 1.5, Doprava);
        k.obdelnik(3.8, 3.2, 8.4, 4.6, Bila);
        k.obdelnik(3.8, 9.3, 2, 1.5, Bila);
        k.obdelnik(10.2, 9.3, 2, 1.5, Bila);
        k.obdelnik(3.5, 13, 2.5, 2, Doprava);
        k.obdelnik(10, 13, 2.5, 2, Doprava);
        k.cara(1, 3.5, 1, 6, 1, Doprava);
        k.cara(15, 3.5, 15, 6, 1, Doprava);
        break;
    case 19: // bridge: deck, arch and piers over water
        k.obdelnik(0, 4, 16, 2.5, Doprava);
        // The top of the arch lies at 15 - 8.2 = 6.8 and half of the stroke adds 0.9, so it runs
        // into the deck, whose lower edge is at 6.5.
        k.oblouk(8, 15, 5.6, 8.2, 0, 180, 1.8, Doprava, Qt::FlatCap);
        k.obdelnik(0.5, 6.5, 2, 8.5, Doprava);
        k.obdelnik(13.5, 6.5, 2, 8.5, Doprava);
        Vlny(k, 13.6, Voda, 1.1, 4.6, 11.4);
        break;
    case 20: // border crossing: barrier
        k.obdelnik(2, 4, 2.4, 11, Cerna);
        k.obdelnik(4.4, 5.2, 11, 3.2, Zdravi);
        // Two white fields of 2.2 on the red bar give red and white stretches of equal width, from
        // 4.4 to 15.4.
        for (double x : {6.6, 11.0})
            k.obdelnik(x, 5.2, 2.2, 3.2, Bila);
        // The white fields reach the edges of the bar, so a thin red outline is laid over them to
        // keep its shape readable on a pale ground.
        k.obrys({{4.4, 5.2}, {15.4, 5.2}, {15.4, 8.4}, {4.4, 8.4}}, 0.6, Zdravi);
        k.obdelnik(0.5, 14, 5.5, 1.5, Cerna);
        break;
    case 21: // crossing
        k.cara(1.5, 8, 14.5, 8, 2.4, SvetleSeda, Qt::FlatCap);
        k.cara(8, 1.5, 8, 14.5, 2.4, SvetleSeda, Qt::FlatCap);
        k.kruh(8, 8, 2.6, Seda);
        break;
    case 22: { // cultural monument: the blue-and-white shield
        QPainterPath stit;
        stit.moveTo(1.5, 1.5);
        stit.lineTo(14.5, 1.5);
        stit.lineTo(14.5, 7);
        stit.quadTo(14.5, 12.5, 8, 15.2);
        stit.quadTo(1.5, 12.5, 1.5, 7);
        stit.closeSubpath();
        k.cesta(stit, QColor(20, 60, 150));
        QPainterPath bila;
        // One path holds both white triangles; they touch at (8, 6.6) without overlapping.
        bila.moveTo(2.6, 2.6);
        bila.lineTo(8, 6.6);
        bila.lineTo(2.6, 10.4);
        bila.closeSubpath();
        bila.moveTo(13.4, 2.6);
        bila.lineTo(8, 6.6);
        bila.lineTo(13.4, 10.4);
        bila.closeSubpath();
        k.cesta(bila, Bila);
        break;
    }
    case 23: { // natural feature: leaf
        QPainterPath list;
        list.moveTo(2, 14);
        list.cubicTo(1, 6, 6, 1.5, 14.5, 1.5);
        list.cubicTo(14.5, 10, 9, 14.5, 2, 14);
        k.cesta(list, Priroda);
        k.lomena({{2.5, 13.5}, {7, 9}, {11.5, 4.5}}, 1, Bila);
        k.cara(7, 9, 7, 5.2, 0.8, Bila);
        k.cara(7, 9, 10.6, 9, 0.8, Bila);
        break;
    }
    case 24: // spring
        Kapka(k, 8, 9.5, 4.2, Voda);
        // The short arc from 200 to 270 degrees is a highlight on the lower left of the drop.
        k.oblouk(8, 9.5, 2.3, 2.3, 200, 70, 1, Bila);
        break;
    case 25: // bathing: swimmer in waves
        k.kruh(11.5, 4, 2, Voda);
        k.lomena({{2, 9}, {6, 5.5}, {9.5, 7.5}}, 1.8, Voda);
        Vlny(k, 11.2, Voda, 1.4);
        Vlny(k, 14.4, Voda, 1.4);
        break;
    case 26: { // landing stage or ferry: anchor
        k.kruznice(8, 3, 1.6, 1.3, Doprava);
        k.cara(8, 4.6, 8, 14, 1.6, Doprava);
        k.cara(5, 6.5, 11, 6.5, 1.4, Doprava);
        // The arc from 200 to 340 degrees passes through the bottom at 8.5 + 5.5 = 14, exactly
        // where the shank ends.
        k.oblouk(8, 8.5, 6, 5.5, 200, 140, 1.6, Doprava);
        k.mnohouhelnik({{0.8, 9.4}, {3.6, 9.2}, {1.6, 11.8}}, Doprava);
        k.mnohouhelnik({{15.2, 9.4}, {12.4, 9.2}, {14.4, 11.8}}, Doprava);
        break;
    }
    case 27: // information centre
        Odznak(k, Ubytovani);
        k.kruh(8, 4.3, 1.5, Bila);
        k.obdelnik(6.8, 6.8, 2.4, 6, Bila);
        k.obdelnik(5.8, 6.8, 1.4, 1.2, Bila);
        k.obdelnik(5.8, 11.8, 4.4, 1.2, Bila);
        break;
    case 28: // filling station
        k.zaoblenyObdelnik(2.5, 2, 7.5, 13, 1, Doprava);
        k.obdelnik(4, 3.5, 4.5, 3.5, Bila);
        k.obdelnik(1.5, 14, 9.5, 1.5, Doprava);
        k.lomena({{10, 5}, {12.5, 7}, {12.5, 12}, {14, 12}, {14, 4.5}, {12.5, 3}}, 1.2, Doprava);
        break;
    case 29: { // cave
        QPainterPath hora;
        hora.moveTo(0.5, 15);
        hora.quadTo(2, 3, 8, 2.5);
        hora.quadTo(14, 3, 15.5, 15);
        hora.closeSubpath();
        k.cesta(hora, Skala);
        QPainterPath vstup;
        vstup.moveTo(4, 15);
        vstup.quadTo(4, 7, 8, 7);
        vstup.quadTo(12, 7, 12, 15);
        vstup.closeSubpath();
        k.cesta(vstup, Cerna);
        break;
    }
    case 30: // lookout tower: lattice with a roofed platform
        k.lomena({{3.5, 15}, {6, 5.5}}, 1.4, Pamatka);
        k.lomena({{12.5, 15}, {10, 5.5}}, 1.4, Pamatka);
        k.lomena({{5.6, 7}, {11.1, 10.8}, {4.5, 12.5}, {12, 14.8}}, 0.9, Pamatka);
        k.lomena({{10.4, 7}, {4.9, 10.8}, {11.5, 12.5}, {4, 14.8}}, 0.9, Pamatka);
        k.obdelnik(4, 4.2, 8, 1.6, Pamatka);
        k.mnohouhelnik({{4, 3.2}, {8, 0.5}, {12, 3.2}}, Pamatka);
        k.cara(5, 3, 5, 4.5, 0.9, Pamatka);
        k.cara(11, 3, 11, 4.5, 0.9, Pamatka);
        break;
    case 31: // gamekeeper's lodge: house under a tree
        // The tree comes first, so the house stands in front of it.
        Strom(k, 12, 6, 3.4, Priroda, Pamatka);
        Domek(k, 1.5, 5, 8, 10, Priroda);
        break;
    case 32: { // mill: water wheel
        k.kruznice(8, 8, 6, 1.5, Pamatka);
        k.kruznice(8, 8, 2, 1.3, Pamatka);
        // Eight paddles, 45 degrees apart, run from the hub ring at radius 2 to 7.3, past the rim
        // at 6, so their ends stick out of the wheel.
        for (int i = 0; i < 8; ++i) {
            const double a = i * Pi / 4;
            k.cara(8 + 2 * std::cos(a), 8 + 2 * std::sin(a), 8 + 7.3 * std::cos(a),
                   8 + 7.3 * std::sin(a), 1.3, Pamatka, Qt::FlatCap);
        }
        break;
    }
    case 33: // farmstead: barn with a large roof
        k.mnohouhelnik({{0.5, 8}, {4.5, 3}, {11.5, 3}, {15.5, 8}}, Pamatka);
        k.obdelnik(1.5, 8, 13, 7, Pamatka);
        k.obdelnik(6, 9.5, 4, 5.5, Bila);
        k.cara(6, 9.5, 10, 15, 0.8, Pamatka, Qt::FlatCap);
        k.cara(10, 9.5, 6, 15, 0.8, Pamatka, Qt::FlatCap);
        break;
    case 34: // memorial: obelisk
        k.mnohouhelnik({{6, 12.5}, {6.8, 3}, {8, 1}, {9.2, 3}, {10, 12.5}}, Pamatka);
        k.obdelnik(3.5, 12.5, 9, 2.6, Pamatka);
        break;
    case 35: // cross
        k.obdelnik(7, 1, 2.2, 12.5, Pamatka);
        k.obdelnik(3.8, 4, 8.6, 2.2, Pamatka);
        k.mnohouhelnik({{4.5, 15.2}, {5.6, 13}, {10.6, 13}, {11.7, 15.2}}, Pamatka);
        break;
    case 36: // chapel
        Kostelik(k, Cirkev, false);
        break;
    case 37: // church
        Kostelik(k, Cirkev, true);
        break;
    case 38: // notable place
        Hvezda(k, 8, 8.6, 7.5, Oranzova);
        break;
    case 39: // summit
        k.mnohouhelnik({{1, 14.5}, {8, 2}, {15, 14.5}}, Skala);
        k.mnohouhelnik({{5.2, 7}, {8, 2}, {10.8, 7}, {9.2, 6.2}, {8, 7.4}, {6.6, 6.2}}, Bila);
        break;
    case 40: // abyss: a funnel into the ground
        k.mnohouhelnik({{1, 3}, {15, 3}, {8, 14.5}}, Skala);
        k.mnohouhelnik({{4.4, 5}, {11.6, 5}, {8, 11}}, Cerna);
        break;
    case 41: // rocks
        k.mnohouhelnik({{0.5, 15}, {3, 8}, {5, 9.5}, {7.5, 2.5}, {10.5, 8}, {12, 6}, {15.5, 15}},
                       Skala);
        k.lomena({{7.5, 2.5}, {7, 8}, {8.5, 11}}, 0.9, Bila);
        break;
    case 42: // memorial tree
        Strom(k, 8, 9, 5, Priroda, Pamatka);
        Hvezda(k, 8, 6.4, 2.6, Zluta);
        break;
    case 43: // tower
        k.mnohouhelnik({{5, 5}, {8, 0.5}, {11, 5}}, Pamatka);
        k.mnohouhelnik({{5.5, 5}, {10.5, 5}, {11.2, 15}, {4.8, 15}}, Pamatka);
        k.obdelnik(7.3, 7, 1.4, 2.4, Bila);
        k.obdelnik(7.3, 11.5, 1.4, 2.4, Bila);
        break;
    case 44: { // wind turbine
        k.mnohouhelnik({{7.3, 15}, {7.7, 6}, {8.3, 6}, {8.7, 15}}, Doprava);
        // The three blades are 120 degrees apart and the first points up. Each is a triangle from
        // the hub to its tip, with the third corner turned by 0.35 radians, about 20 degrees,
        // which makes all blades lean the same way.
        for (int i = 0; i < 3; ++i) {
            const double a = -Pi / 2 + i * 2 * Pi / 3;
            const double b = a + 0.35;
            k.mnohouhelnik({{8, 5.5},
                            {8 + 6.3 * std::cos(a), 5.5 + 6.3 * std::sin(a)},
                            {8 + 2.2 * std::cos(b), 5.5 + 2.2 * std::sin(b)}},
                           Doprava);
        }
        k.kruh(8, 5.5, 1.2, Doprava);
        break;
    }
    case 45: // heritage reserve: monument in a ring
        k.kruznice(8, 8, 6.6, 1.3, Pamatka);
        k.mnohouhelnik({{3.6, 7}, {8, 3.6}, {12.4, 7}}, Pamatka);
        for (double x : {4.4, 7.2, 10.0})
            k.obdelnik(x, 7.6, 1.5, 3.6, Pamatka);
        k.obdelnik(3.6, 11.2, 8.8, 1.3, Pamatka);
        break;
    case 46: // monastery: two towers and a nave
        k.obdelnik(1.5, 5, 3.5, 10, Cirkev);
        k.obdelnik(11, 5, 3.5, 10, Cirkev);
        k.mnohouhelnik({{1, 5.2}, {3.25, 1.8}, {5.5, 5.2}}, Cirkev);
        k.mnohouhelnik({{10.5, 5.2}, {12.75, 1.8}, {15, 5.2}}, Cirkev);
        k.mnohouhelnik({{5, 9}, {8, 6}, {11, 9}}, Cirkev);
        k.obdelnik(5, 9, 6, 6, Cirkev);
        k.cara(8, 2, 8, 6.2, 1.1, Cirkev, Qt::FlatCap);
        k.cara(6.8, 3.4, 9.2, 3.4, 1.1, Cirkev, Qt::FlatCap);
        k.obdelnik(7.2, 11.5, 1.6, 3.5, Bila);
        break;
    case 47: { // technical monument: cog wheel
        QPolygonF kolo;
        const int zubu = 8;
        // Each tooth takes four of the 32 points: two at radius 7.2, then two at 5.2. One step is
        // 2 * Pi / 32 = Pi / 16, so the added Pi / 16 turns the wheel by one point.
        for (int i = 0; i < zubu * 4; ++i) {
            const double a = i * 2 * Pi / (zubu * 4);
            const double r = (i % 4 < 2) ? 7.2 : 5.2;
            kolo << QPointF(8 + r * std::cos(a + Pi / 16), 8 + r * std::sin(a + Pi / 16));
        }
        k.p().setPen(Qt::NoPen);
        k.p().setBrush(Pamatka);
        k.p().drawPolygon(kolo);
        k.kruh(8, 8, 2.3, Bila);
        break;
    }
    case 48: // museum
        Chram(k, Pamatka);
        break;
    case 49: // folk architecture: timbered cottage
        k.mnohouhelnik({{0.8, 8.2}, {8, 1.2}, {15.2, 8.2}}, Pamatka);
        k.obdelnik(2, 8.2, 12, 6.8, Pamatka);
        k.mnohouhelnik({{4.5, 7.4}, {8, 4}, {11.5, 7.4}}, Bila);
        k.cara(8, 4.2, 8, 7.4, 0.8, Pamatka, Qt::FlatCap);
        k.obdelnik(3.6, 9.8, 2.6, 2.6, Bila);
        k.obdelnik(9.8, 9.8, 2.6, 2.6, Bila);
        break;
    case 50: // health care
        k.kruh(8, 8, 7.2, Zdravi);
        k.obdelnik(6.5, 3, 3, 10, Bila);
        k.obdelnik(3, 6.5, 10, 3, Bila);
        break;
    case 51: // mountain rescue: cross over a peak
        k.mnohouhelnik({{0.5, 15}, {5.5, 8}, {8, 10.5}, {11, 6.5}, {15.5, 15}}, Ubytovani);
        k.obdelnik(6.7, 0.8, 2.6, 8, Zdravi);
        k.obdelnik(4, 3.5, 8, 2.6, Zdravi);
        break;
    case 52: { // Jewish monument: star of David
        const QColor c(25, 60, 140);
        // The second triangle is the first mirrored about y = 8: 1.2 becomes 14.8 and 11.5 becomes
        // 4.5.
        k.obrys({{8, 1.2}, {14, 11.5}, {2, 11.5}}, 1.4, c);
        k.obrys({{8, 14.8}, {2, 4.5}, {14, 4.5}}, 1.4, c);
        break;
    }
    case 53: // hill fort: ring rampart
        k.elipsa(8, 8.5, 7, 5.5, Skala);
        k.elipsa(8, 8.5, 4.2, 3, SvetlaPriroda);
        // Ten white ticks, 36 degrees apart, lie between the inner ellipse of 4.2 x 3 and the
        // outer one of 7 x 5.5. Their ends use different radii in x and y to follow the flattened
        // ring.
        for (int i = 0; i < 10; ++i) {
            const double a = i * 2 * Pi / 10;
            k.cara(8 + 4.6 * std::cos(a), 8.5 + 3.4 * std::sin(a), 8 + 6.4 * std::cos(a),
                   8.5 + 4.9 * std::sin(a), 0.8, Bila, Qt::FlatCap);
        }
        break;
    case 54: { // archaeological site: amphora
        QPainterPath v;
        v.moveTo(6.3, 1.5);
        v.lineTo(9.7, 1.5);
        v.lineTo(9.4, 4);
        v.cubicTo(14, 5.5, 13, 11.5, 8, 14.8);
        v.cubicTo(3, 11.5, 2, 5.5, 6.6, 4);
        v.closeSubpath();
        k.cesta(v, Pamatka);
        // The left handle spans 90 to 270 degrees and the right one 270 to 450, so each arc bulges
        // away from the body.
        k.oblouk(4.8, 4.6, 1.8, 2, 90, 180, 1.1, Pamatka);
        k.oblouk(11.2, 4.6, 1.8, 2, 270, 180, 1.1, Pamatka);
        k.cara(4.4, 8.5, 11.6, 8.5, 0.9, Bila, Qt::FlatCap);
        break;
    }
    case 55: // shelter: roof on posts with a bench
        k.mnohouhelnik({{0.5, 7}, {8, 1.5}, {15.5, 7}, {13.5, 7}, {8, 3.8}, {2.5, 7}}, Pamatka);
        k.mnohouhelnik({{1, 7.5}, {8, 2.2}, {15, 7.5}}, Pamatka);
        k.obdelnik(2.6, 7, 1.6, 8, Pamatka);
        k.obdelnik(11.8, 7, 1.6, 8, Pamatka);
        k.obdelnik(4.2, 11, 7.6, 1.4, Pamatka);
        break;
    case 56: // swimming pool: ladder over water
        k.lomena({{4, 11}, {4, 3}, {5.5, 1.5}}, 1.4, Voda);
        k.lomena({{9, 11}, {9, 3}, {10.5, 1.5}}, 1.4, Voda);
        k.cara(4, 5.5, 9, 5.5, 1.1, Voda);
        k.cara(4, 8.5, 9, 8.5, 1.1, Voda);
        Vlny(k, 11.4, Voda, 1.4);
        Vlny(k, 14.4, Voda, 1.4);
        break;
    case 57: // indoor pool: water under a roof
        k.mnohouhelnik({{0.5, 6.5}, {8, 1}, {15.5, 6.5}, {13.5, 6.5}, {8, 3}, {2.5, 6.5}}, Voda);
        k.obdelnik(1.5, 6.5, 1.5, 8.5, Voda);
        k.obdelnik(13, 6.5, 1.5, 8.5, Voda);
        Vlny(k, 9.5, Voda, 1.3, 3.6, 12.4);
        Vlny(k, 13, Voda, 1.3, 3.6, 12.4);
        break;
    case 58: // airport: aeroplane from above
        k.mnohouhelnik({{7.2, 2}, {8, 0.5}, {8.8, 2}, {8.8, 6}, {15, 9.5}, {15, 10.8}, {8.8, 8.8},
                        {8.6, 12.6}, {11, 14.4}, {11, 15.4}, {8, 14.6}, {5, 15.4}, {5, 14.4},
                        {7.4, 12.6}, {7.2, 8.8}, {1, 10.8}, {1, 9.5}, {7.2, 6}},
                       Doprava);
        break;
    case 59: // cycling guidepost
        Rozcestnik(k, Zluta, QColor());
        break;
    case 60: { // bike service: spanner
        QPainterPath klic;
        klic.addEllipse(QPointF(4.5, 4.5), 3.8, 3.8);
        QPainterPath rukojet;
        rukojet.moveTo(5.5, 7.4);
        rukojet.lineTo(13.2, 15);
        rukojet.lineTo(15, 13.2);
        rukojet.lineTo(7.4, 5.5);
        rukojet.closeSubpath();
        // Head and handle are merged before the jaw is cut out. The jaw is therefore a real gap
        // that shows the ground, unlike the openings in other symbols, which are painted white.
        klic = klic.united(rukojet);
        QPainterPath zub;
        zub.moveTo(0.4, 3.2);
        zub.lineTo(3.2, 0.4);
        zub.lineTo(5.8, 3);
        zub.lineTo(3, 5.8);
        zub.closeSubpath();
        k.cesta(klic.subtracted(zub), Sport);
        break;
    }
    case 61: // bike hire
        Kolo(k, 1, 3.5, 1.0, Sport, 1.4);
        break;
    case 62: // no bicycles
        k.kruh(8, 8, 7.4, Zdravi);
        k.kruh(8, 8, 5.6, Bila);
        // At this scale the bicycle's box is about 9.5 wide, from 3.3 to 12.8, and fits into the
        // white disc that spans 2.4 to 13.6.
        Kolo(k, 3.3, 5, 0.68, Cerna, 1.0);
        break;
    case 63: // metro station
        Odznak(k, Zdravi);
        k.text(1, 1, 14, 14, QStringLiteral("M"), Bila, 10);
        break;
    case 64: // fortress or bunker: a fort with a bastion at each corner
        // One bastion is drawn four times: bit 0 of roh mirrors it left to right and bit 1 top to
        // bottom. Moving the centre (8, 8) to the origin first makes x become 16 - x, so the
        // corner (0.5, 0.5) lands on (15.5, 0.5) for roh = 1. Save and restore keep the mirroring
        // away from the square drawn afterwards.
        for (int roh = 0; roh < 4; ++roh) {
            k.p().save();
            k.p().translate(8, 8);
            k.p().scale(roh & 1 ? -1 : 1, roh & 2 ? -1 : 1);
            k.p().translate(-8, -8);
            k.mnohouhelnik({{0.5, 0.5}, {5.7, 2.3}, {4.7, 4.7}, {2.3, 5.7}}, Seda);
            k.p().restore();
        }
        k.obdelnik(3, 3, 10, 10, Seda);
        k.obdelnik(5.5, 5.5, 5, 5, Bila);
        break;
    case 65: // mine shaft: headframe with its wheel
        k.lomena({{2.5, 15}, {7, 4}, {11.5, 15}}, 1.4, Cerna);
        k.cara(4.4, 10.5, 9.6, 10.5, 1.1, Cerna);
        k.kruznice(7, 4, 2.6, 1.2, Cerna);
        k.cara(9.6, 4.6, 14.5, 15, 1, Cerna);
        break;
    case 66: // adit: crossed hammers
        k.cara(3, 14, 12.2, 4.8, 1.6, Cerna);
        k.cara(13, 14, 3.8, 4.8, 1.6, Cerna);
        k.mnohouhelnik({{9.8, 2.2}, {12.6, 1.2}, {15, 5}, {13.6, 6.4}}, Cerna);
        k.mnohouhelnik({{6.2, 2.2}, {3.4, 1.2}, {1, 5}, {2.4, 6.4}}, Cerna);
        break;
    case 67: // zoo: paw print
        k.elipsa(8, 11, 4, 3.4, Pamatka);
        k.elipsa(3, 6.8, 1.6, 2, Pamatka);
        k.elipsa(6.2, 3.8, 1.6, 2.1, Pamatka);
        k.elipsa(9.8, 3.8, 1.6, 2.1, Pamatka);
        k.elipsa(13, 6.8, 1.6, 2, Pamatka);
        break;
    case 68: // spa: steaming basin
        k.oblouk(8, 9, 6.5, 5, 190, 160, 1.6, Voda, Qt::FlatCap);
        for (double x : {5.0, 8.0, 11.0})
            k.lomena({{x, 11}, {x + 1, 9}, {x, 7}, {x + 1, 5}, {x, 3}}, 1.2, Zdravi);
        break;
    case 69: // dangerous place: warning sign
        // The smaller yellow triangle on top of the red one leaves a red border.
        k.mnohouhelnik({{8, 0.8}, {15.6, 14.6}, {0.4, 14.6}}, Zdravi);
        k.mnohouhelnik({{8, 3.6}, {13.2, 13}, {2.8, 13}}, Zluta);
        k.obdelnik(7.1, 6, 1.8, 4.2, Cerna);
        k.obdelnik(7.1, 11, 1.8, 1.6, Cerna);
        break;
    case 70: // castle without entry
        Hradni(k, Seda);
        Nepristupne(k);
        break;
    case 71: // chateau without entry
        Zamecky(k, Seda);
        Nepristupne(k);
        break;
    case 72: // ruin without a guide: the ruin in outline
        k.obrys({{2.8, 15}, {2.8, 4.3}, {4.7, 4.3}, {4.7, 2.8}, {6.5, 2.8}, {6.5, 6}, {8.6, 8.9},
                 {10.2, 6.9}, {11.4, 9.3}, {13.2, 7.8}, {13.2, 15}},
                1.4, Hrad);
        k.obdelnik(6.6, 11.5, 2.8, 3.5, Hrad);
        break;
    case 73: // monastery without entry
        // Repeats the towers and nave of kind 46 in grey, without the cross and door. Changes to
        // that outline have to be made in both places.
        k.obdelnik(1.5, 5, 3.5, 10, Seda);
        k.obdelnik(11, 5, 3.5, 10, Seda);
        k.mnohouhelnik({{1, 5.2}, {3.25, 1.8}, {5.5, 5.2}}, Seda);
        k.mnohouhelnik({{10.5, 5.2}, {12.75, 1.8}, {15, 5.2}}, Seda);
        k.mnohouhelnik({{5, 9}, {8, 6}, {11, 9}}, Seda);
        k.obdelnik(5, 9, 6, 6, Seda);
        Nepristupne(k);
        break;
    case 74: { // Jewish monument without entry
        k.obrys({{8, 1.2}, {14, 11.5}, {2, 11.5}}, 1.4, Seda);
        k.obrys({{8, 14.8}, {2, 4.5}, {14, 4.5}}, 1.4, Seda);
        Nepristupne(k);
        break;
    }
    case 75: // transformer: box with a lightning bolt
        k.zaoblenyObdelnik(2, 1.5, 12, 13.5, 1.2, Seda);
        k.mnohouhelnik({{9.5, 2.5}, {4.5, 9}, {7.6, 9}, {6.2, 14}, {11.5, 6.8}, {8.4, 6.8}}, Zluta);
        break;
    case 76: // saddle
        // The ellipses are centred near the left and right edges and only their facing sides are
        // drawn. They come closest at x = 5.5 and x = 10.5, which leaves the pass between them.
        k.oblouk(0.5, 8, 5, 6.5, -70, 140, 2, Skala, Qt::FlatCap);
        k.oblouk(15.5, 8, 5, 6.5, 110, 140, 2, Skala, Qt::FlatCap);
        break;
    case 77: // viewpoint to the north
        // The four directed viewpoints set the fan's point on the side opposite the view, so that
        // a radius of 9 still fits: the northern one starts at y = 12.5 and reaches up to 3.5.
        // North is up, so south is 270, west 180 and east 0 degrees.
        Vyhled(k, 8, 12.5, 9, 90, 80, Priroda);
        break;
    case 78: // viewpoint to the south
        Vyhled(k, 8, 3.5, 9, 270, 80, Priroda);
        break;
    case 79: // viewpoint to the west
        Vyhled(k, 12.5, 8, 9, 180, 80, Priroda);
        break;
    case 80: // viewpoint to the east
        Vyhled(k, 3.5, 8, 9, 0, 80, Priroda);
        break;
    case 81: // tourist stamp: a wooden token
        k.kruh(8, 8, 7.4, Zlata);
        k.kruznice(8, 8, 5.6, 0.9, Bila);
        k.mnohouhelnik({{4.4, 10.8}, {7, 5.4}, {8.6, 8}, {9.6, 6.6}, {11.6, 10.8}}, Bila);
        break;
    case 82: // ski-trail guidepost
        Rozcestnik(k, Oranzova, QColor());
        break;
    case 83: // geocache
        Krabice(k, 1.5, 3, 13, 11, QColor(80, 110, 40), Bila);
        break;
    case 84: // water sports: kayak and paddle
        k.cara(3, 2, 13, 12, 1.3, Voda);
        k.elipsa(3.2, 2.2, 1.4, 0.8, Voda);
        k.elipsa(12.8, 11.8, 1.4, 0.8, Voda);
        k.mnohouhelnik({{1, 9.5}, {15, 9.5}, {12, 11.5}, {4, 11.5}}, Voda);
        k.kruh(8, 7, 1.6, Voda);
        Vlny(k, 14, Voda, 1.3);
        break;
    case 85: // paragliding: canopy and pilot
        k.oblouk(8, 7, 7, 5.5, 20, 140, 2.2, Sport, Qt::FlatCap);
        k.cara(1.6, 5.2, 7.4, 13, 0.7, Sport);
        k.cara(14.4, 5.2, 8.6, 13, 0.7, Sport);
        k.cara(5.5, 2.2, 7.6, 13, 0.7, Sport);
        k.cara(10.5, 2.2, 8.4, 13, 0.7, Sport);
        k.kruh(8, 13.6, 1.6, Sport);
        break;
    case 86: // golf: flag on the green
        k.elipsa(8, 13.5, 6.5, 2, SvetlaPriroda);
        k.cara(7, 13.2, 7, 1, 1.2, Cerna, Qt::FlatCap);
        k.mnohouhelnik({{7.4, 1}, {14, 3.5}, {7.4, 6}}, Zdravi);
        k.elipsa(7, 13.4, 1.6, 0.7, Cerna);
        break;
    case 87: { // riding: horseshoe
        QPainterPath pod;
        pod.addEllipse(QPointF(8, 7.5), 6.5, 6.5);
        QPainterPath vnitrek;
        vnitrek.addEllipse(QPointF(8, 7.5), 3.6, 3.6);
        QPainterPath otvor;
        otvor.addRect(QRectF(4.4, 11, 7.2, 5));
        // Subtracting the inner circle and the rectangle below leaves an open shoe whose middle is
        // transparent.
        k.cesta(pod.subtracted(vnitrek).subtracted(otvor), Pamatka);
        // The nail holes lie at radius 5, near the middle of the band between 3.6 and 6.5, and are
        // placed evenly on both sides of the top.
        for (double a : {150.0, 110.0, 70.0, 30.0}) {
            const double r = a * Pi / 180;
            k.kruh(8 + 5 * std::cos(r), 7.5 - 5 * std::sin(r), 0.6, Bila);
        }
        for (double x : {2.3, 11.6})
            k.obdelnik(x, 12.6, 2.1, 1.6, Pamatka);
        break;
    }
    case 88: { // horse breeding: horse head
        QPainterPath h;
        h.moveTo(5, 15);
        h.lineTo(4.6, 9.5);
        h.cubicTo(4.6, 5, 6, 3, 8, 2.4);
        h.lineTo(8.4, 0.6);
        h.lineTo(9.6, 2.4);
        h.cubicTo(12, 3.5, 14.2, 7, 15, 10.5);
        h.cubicTo(15.2, 12, 13.8, 12.8, 12.6, 12);
        h.lineTo(10.4, 9.6);
        h.cubicTo(9.6, 11, 10.4, 13, 11, 15);
        h.closeSubpath();
        k.cesta(h, Pamatka);
        k.kruh(10.2, 5.8, 0.8, Bila);
        k.lomena({{7.4, 3}, {5.6, 5}, {4.4, 8}, {3.6, 11}}, 1.2, Cerna);
        break;
    }
    case 89: // weir
        k.obdelnik(0.5, 5, 15, 2.4, Doprava);
        for (double x : {3.0, 6.3, 9.6, 12.9})
            k.lomena({{x, 8}, {x + 0.6, 10.5}, {x, 13}}, 1.1, Voda);
        Vlny(k, 14.5, Voda, 1.2);
        Vlny(k, 2.6, Voda, 1.2);
        break;
    case 90: // mineral spring: drop with bubbles
        Kapka(k, 8, 9.5, 4.2, Sport);
        k.kruznice(6.6, 9.6, 1.1, 0.8, Bila);
        k.kruznice(9.4, 11.2, 0.8, 0.8, Bila);
        k.kruznice(9.2, 7.6, 0.6, 0.7, Bila);
        break;
    case 91: // ski resort: crossed skis
        Lyze(k, Ubytovani, 1.6);
        // Six points and an inner radius of 0.35 turn the star into a snowflake below the skis.
        Hvezda(k, 8, 13.2, 2.3, Ubytovani, 6, 0.35);
        break;
    case 92: // chimney with smoke
        k.mnohouhelnik({{6.5, 15}, {7.4, 5}, {9.6, 5}, {10.5, 15}}, Seda);
        k.kruh(10.8, 2.6, 1.5, Seda);
        k.kruh(13.8, 1.6, 1.3, Seda);
        break;
    case 93: // transmitter: mast with waves
        k.lomena({{4.5, 15}, {8, 4}, {11.5, 15}}, 1.3, Doprava);
        k.cara(6, 10.5, 10, 10.5, 1, Doprava);
        k.kruh(8, 4, 1.5, Doprava);
        // Angles are centred on 180 for the left waves and on 0 for the right ones. The outer pair
        // spans 90 degrees against 120 for the inner, which keeps its ends from spreading too far.
        k.oblouk(8, 4, 3.5, 3.5, 120, 120, 1.1, Doprava, Qt::FlatCap);
        k.oblouk(8, 4, 3.5, 3.5, -60, 120, 1.1, Doprava, Qt::FlatCap);
        k.oblouk(8, 4, 6.2, 6.2, 135, 90, 1.1, Doprava, Qt::FlatCap);
        k.oblouk(8, 4, 6.2, 6.2, -45, 90, 1.1, Doprava, Qt::FlatCap);
        break;
    case 94: { // quarry: cliff with hachures
        k.oblouk(8, 4, 6.5, 8.5, 180, 180, 1.8, Skala, Qt::FlatCap);
        // The loop skips both ends of the arc, where i would be 0 and 8. The sine is negative over
        // this half, so subtracting it goes downwards: i = 4 draws from (8, 12.5) to (8, 9), from
        // the rim inwards.
        for (int i = 1; i < 8; ++i) {
            const double a = Pi + i * Pi / 8;
            const double x = 8 + 6.5 * std::cos(a), y = 4 - 8.5 * std::sin(a);
            k.cara(x, y, 8 + 3.8 * std::cos(a), 4 - 5 * std::sin(a), 1, Skala, Qt::FlatCap);
        }
        break;
    }
    case 95: { // ski jump
        QPainterPath m;
        m.moveTo(1, 1.5);
        m.cubicTo(2.5, 6.5, 4, 8.5, 7, 8.2);
        m.lineTo(7.2, 9.4);
        m.cubicTo(10, 10, 12, 13, 15.5, 14.2);
        k.tahCesty(m, 1.8, Ubytovani);
        k.obdelnik(2.2, 4.8, 1.3, 10.2, Ubytovani);
        k.obdelnik(5.6, 8.6, 1.3, 6.4, Ubytovani);
        break;
    }
    case 96: { // roundabout
        // Three arcs of 75 degrees leave gaps of 45, and each gap takes the arrowhead that belongs
        // to the arc ending there: 30 + 75 = 105, then 225 and 345.
        for (double a : {30.0, 150.0, 270.0})
            k.oblouk(8, 8, 5, 5, a, 75, 2, Doprava, Qt::FlatCap);
        for (double a : {105.0, 225.0, 345.0}) {
            const double r = a * Pi / 180;
            const QPointF s(8 + 5 * std::cos(r), 8 - 5 * std::sin(r));
            const QPointF t(-std::sin(r), -std::cos(r)); // counter-clockwise tangent
            const QPointF n(std::cos(r), -std::sin(r));
            // The tip lies 3.4 along the tangent from the arc's end and the base 0.4 behind it,
            // 2.8 to either side. A gap of 45 degrees at radius 5 is about 3.9 long, so the tip
            // stops short of the next arc.
            k.mnohouhelnik({s + t * 3.4, s + n * 2.8 - t * 0.4, s - n * 2.8 - t * 0.4}, Doprava);
        }
        break;
    }
    default:
        break;
    }
}

// ---- trail markings --------------------------------------------------------------------------

// The three-stripe hiking sign: white, colour, white, on a thin grey frame.
void Pruhy(K& k, const QColor& c, bool sipka = false)
{
    // The arrow form returns early because it shares no shape with the rectangular sign. In both,
    // the white field sits inside a grey one so that the sign has an edge on a white ground.
    if (sipka) {
        k.mnohouhelnik({{0.5, 2.5}, {11, 2.5}, {15.5, 8}, {11, 13.5}, {0.5, 13.5}}, Seda);
        k.mnohouhelnik({{1.5, 3.5}, {10.5, 3.5}, {14.2, 8}, {10.5, 12.5}, {1.5, 12.5}}, Bila);
        k.mnohouhelnik({{1.5, 6.3}, {12.8, 6.3}, {14.2, 8}, {12.8, 9.7}, {1.5, 9.7}}, c);
        return;
    }
    k.obdelnik(0.5, 2.5, 15, 11, Seda);
    k.obdelnik(1.5, 3.5, 13, 9, Bila);
    k.obdelnik(1.5, 6.3, 13, 3.4, c);
}

void KresliZnaceniPesi(K& k, int druh)
{
    // The order matches kinds 1 to 4 and again 5 to 8, hence the index druh - 1 for striped signs
    // and druh - 5 for local trails.
    const QColor barvy[] = {ZnCervena, ZnModra, ZnZelena, ZnZluta};
    switch (druh) {
    case 1: case 2: case 3: case 4:
        Pruhy(k, barvy[druh - 1]);
        break;
    case 5: case 6: case 7: case 8: // local trail: a white square with a coloured corner
        k.obdelnik(1.5, 1.5, 13, 13, Seda);
        k.obdelnik(2.5, 2.5, 11, 11, Bila);
        k.mnohouhelnik({{2.5, 2.5}, {13.5, 13.5}, {2.5, 13.5}}, barvy[druh - 5]);
        break;
    case 9: // educational trail: a white square with a green diagonal
        k.obdelnik(1.5, 1.5, 13, 13, Seda);
        k.obdelnik(2.5, 2.5, 11, 11, Bila);
        // A band from the lower left to the upper right corner; its cut ends keep it within the
        // white square.
        k.mnohouhelnik({{2.5, 13.5}, {2.5, 10.5}, {10.5, 2.5}, {13.5, 2.5}, {13.5, 5.5}, {5.5, 13.5}},
                       ZnZelena);
        break;
    case 10:
        Pruhy(k, ZnCerna);
        break;
    case 11: // exposed section: the stripe sign with a warning mark
        Pruhy(k, ZnCervena);
        // The warning triangle is drawn over the finished sign and hides its lower right part.
        k.mnohouhelnik({{11.5, 6.5}, {15.8, 14.8}, {7.2, 14.8}}, Cerna);
        k.mnohouhelnik({{11.5, 8.3}, {14.3, 13.9}, {8.7, 13.9}}, Zluta);
        k.obdelnik(11, 9.8, 1, 2.2, Cerna);
        k.obdelnik(11, 12.5, 1, 0.9, Cerna);
        break;
    case 12: // one-way trail: the sign as an arrow
        Pruhy(k, ZnCervena, true);
        break;
    default:
        break;
    }
}

void KresliZnaceniLyze(K& k, int druh)
{
    // A coloured plate with a pair of skis, or a special sign.
    const auto deska = [&](const QColor& c, const QColor& lyze) {
        // The grey plate shows as a rim of 0.8 around the coloured one. The colour of the skis is
        // given separately because the white plate of kind 4 needs dark ones.
        k.zaoblenyObdelnik(0.5, 0.5, 15, 15, 2.5, Seda);
        k.zaoblenyObdelnik(1.3, 1.3, 13.4, 13.4, 2, c);
        k.lomena({{3.2, 11.8}, {11.8, 3.2}, {13, 3.2}}, 1.3, lyze);
        k.lomena({{5.6, 13.2}, {13.2, 5.6}, {14, 4.8}}, 1.3, lyze);
    };
    switch (druh) {
    case 1: deska(ZnCervena, Bila); break;
    case 2: deska(ZnModra, Bila); break;
    case 3: deska(ZnZelena, Bila); break;
    case 4: deska(Bila, Cerna); break;
    case 5: // race trail: chequered plate
        k.zaoblenyObdelnik(0.5, 0.5, 15, 15, 2.5, Seda);
        k.obdelnik(1.5, 1.5, 13, 13, Bila);
        // Sixteen fields of 3.25 fill the 13 units of the white plate; those with an even sum of
        // row and column are painted dark, starting at the upper left.
        for (int r = 0; r < 4; ++r)
            for (int s = 0; s < 4; ++s)
                if ((r + s) % 2 == 0)
                    k.obdelnik(1.5 + s * 3.25, 1.5 + r * 3.25, 3.25, 3.25, Cerna);
        break;
    case 6: // groomed trail, in the purple of its stripe
        deska(ZnFialova, Bila);
        break;
    case 7: deska(Oranzova, Bila); break;
    case 8: deska(ZnCerna, Bila); break;
    case 9: // recommended ski touring: skis on a peak
        k.zaoblenyObdelnik(0.5, 0.5, 15, 15, 2.5, Seda);
        k.zaoblenyObdelnik(1.3, 1.3, 13.4, 13.4, 2, QColor(220, 0, 200));
        k.mnohouhelnik({{1.3, 13}, {8, 3.5}, {14.7, 13}}, Bila);
        k.lomena({{4, 14}, {11.5, 6.5}, {12.5, 6.5}}, 1.1, Cerna);
        break;
    case 10: // pole marking: striped poles
        // Each pole is painted dark over its full height and then gets three orange bands 2 high,
        // one every 4 units.
        for (double x : {2.5, 7.0, 11.5}) {
            k.obdelnik(x, 1, 2.2, 14, Cerna);
            for (double y : {1.0, 5.0, 9.0})
                k.obdelnik(x, y, 2.2, 2, Oranzova);
        }
        break;
    default:
        break;
    }
}

// ---- path kinds ------------------------------------------------------------------------------

void KresliTypCesty(K& k, int druh)
{
    // Lines lie on whole pixels: even widths centred on a pixel edge, odd ones on a pixel centre.
    const auto carkovana = [&](double w, const QColor& c, double carka, double mezera) {
        // The last dash is cut off at the edge: dashes of 3 with gaps of 2 start at 0, 5, 10 and
        // 15, and the last keeps a length of 1.
        for (double x = 0; x < 16; x += carka + mezera)
            k.cara(x, 8, std::min(x + carka, 16.0), 8, w, c, Qt::FlatCap);
    };
    const auto silnice = [&](double vnejsi, const QColor& vypln, double vnitrni, bool stred) {
        // A width of 9 around 8.5 covers 4 to 13 and a width of 6 around 8 covers 5 to 11, so the
        // edges fall on whole pixels. The inner width is 2 less and leaves a dark edge of 1 on
        // each side; its parity has to match the outer one.
        const double y = int(vnejsi) % 2 ? 8.5 : 8;
        k.cara(0, y, 16, y, vnejsi, Cerna, Qt::FlatCap);
        k.cara(0, y, 16, y, vnitrni, vypln, Qt::FlatCap);
        if (stred)
            k.cara(0, y, 16, y, 1, Cerna, Qt::FlatCap);
    };
    switch (druh) {
    case 1: carkovana(2, Cerna, 2, 2); break;            // footpath
    case 2: carkovana(2, Pamatka, 4, 2); break;          // forest or field track
    case 3: k.cara(0, 8, 16, 8, 2, Cerna, Qt::FlatCap); break; // cart track or pavement
    case 4: silnice(6, Bila, 4, false); break;
    case 5: silnice(6, QColor(255, 255, 0), 4, false); break;
    case 6: silnice(6, Zluta, 4, false); break;
    case 7: silnice(9, Zluta, 7, true); break;
    case 8: silnice(9, QColor(255, 0, 0), 7, true); break;
    case 9: // shipping: a dashed navy line over water
        k.obdelnik(0, 4, 16, 8, SvetlaVoda);
        carkovana(2, QColor(0, 0, 128), 3, 2);
        break;
    case 10: // cable car: the cable with a cabin
        k.cara(0.5, 4, 15.5, 2, 1, Cerna);
        k.cara(8, 3, 8, 6, 1, Cerna);
        k.zaoblenyObdelnik(4.5, 6, 7, 7, 1.2, Cerna);
        k.obdelnik(5.7, 7.4, 4.6, 2.6, Bila);
        break;
    case 11: // steps
        // The outline comes first, so the fill drawn from the same points hides its inner half and
        // about 0.6 of the stroke stays visible. The open line leaves the bottom edge without an
        // outline.
        k.lomena({{0.5, 14.5}, {0.5, 12}, {4, 12}, {4, 9}, {7.5, 9}, {7.5, 6}, {11, 6}, {11, 3},
                  {15, 3}, {15, 14.5}},
                 1.2, Seda);
        k.mnohouhelnik({{0.5, 14.5}, {0.5, 12}, {4, 12}, {4, 9}, {7.5, 9}, {7.5, 6}, {11, 6},
                        {11, 3}, {15, 3}, {15, 14.5}},
                       QColor(192, 192, 192));
        break;
    default:
        break;
    }
}

// ---- media and geocaches ---------------------------------------------------------------------

void KresliFoto(K& k)
{
    k.zaoblenyObdelnik(0.5, 4, 15, 10.5, 1.8, Doprava);
    k.obdelnik(5, 2.2, 6, 2.5, Doprava);
    k.kruh(8, 9, 3.8, Bila);
    k.kruh(8, 9, 2.6, Doprava);
    k.kruh(12.8, 6.2, 0.8, Bila);
}

void KresliText(K& k)
{
    k.mnohouhelnik({{2.5, 0.5}, {10, 0.5}, {13.5, 4}, {13.5, 15.5}, {2.5, 15.5}}, Seda);
    k.mnohouhelnik({{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}}, Bila);
    // The folded corner repeats the page's slanted edge from (9.5, 1.5) to (12.5, 4.5); both have
    // to move together.
    k.mnohouhelnik({{9.5, 1.5}, {12.5, 4.5}, {9.5, 4.5}}, SvetleSeda);
    for (double y : {6.5, 8.8, 11.1})
        k.cara(5, y, 11, y, 1.1, Seda, Qt::FlatCap);
    k.cara(5, 13.2, 8.5, 13.2, 1.1, Seda, Qt::FlatCap);
}

void KresliKes(K& k, int druh)
{
    // Expects the cache kind itself, 2 to 14, with the list offset already taken off by
    // KresliItinerar. Kind 1 has no case because PiktogramKeseDruhu sends it to a separate
    // picture.
    switch (druh) {
    case 2: // traditional
        Odznak(k, QColor(2, 135, 77));
        Krabice(k, 3.5, 4, 9, 8, Bila, QColor(2, 135, 77));
        break;
    case 3: // multi-cache: two boxes
        Odznak(k, QColor(230, 140, 0));
        Krabice(k, 2.2, 2.5, 6.5, 5.5, Bila, QColor(230, 140, 0));
        // The second box is drawn over the lower right of the first, and both get the plate's
        // colour for their clasps.
        Krabice(k, 7.3, 7.8, 6.5, 5.5, Bila, QColor(230, 140, 0));
        break;
    case 4: // unknown (mystery)
        Odznak(k, QColor(28, 79, 161));
        k.text(1, 1, 14, 14, QStringLiteral("?"), Bila, 11);
        break;
    case 5: // letterbox hybrid: envelope
        Odznak(k, QColor(0, 89, 156));
        k.obdelnik(3, 4.5, 10, 7, Bila);
        k.lomena({{3.2, 4.8}, {8, 8.6}, {12.8, 4.8}}, 1, QColor(0, 89, 156));
        break;
    case 6: // Wherigo
        Odznak(k, QColor(46, 127, 184));
        k.text(1, 1, 14, 14, QStringLiteral("W"), Bila, 9.5);
        break;
    case 7: // event: calendar
        Odznak(k, QColor(208, 38, 42));
        k.obdelnik(3.5, 4, 9, 8.5, Bila);
        k.obdelnik(3.5, 4, 9, 2.2, QColor(120, 20, 20));
        k.obdelnik(5, 2.5, 1.2, 2.6, Bila);
        k.obdelnik(9.8, 2.5, 1.2, 2.6, Bila);
        break;
    case 8: // mega-event: a star
        Odznak(k, QColor(180, 0, 90));
        Hvezda(k, 8, 8.6, 5.8, Bila);
        break;
    case 9: { // cache in, trash out: a bin
        Odznak(k, QColor(61, 122, 46));
        k.obdelnik(3.5, 4, 9, 1.6, Bila);
        k.obdelnik(6.5, 2.6, 3, 1.6, Bila);
        k.mnohouhelnik({{4.3, 6.2}, {11.7, 6.2}, {11, 13}, {5, 13}}, Bila);
        for (double x : {6.6, 8.0, 9.4})
            k.cara(x, 7.5, x, 11.8, 0.6, QColor(61, 122, 46), Qt::FlatCap);
        break;
    }
    case 10: // earthcache: globe
        Odznak(k, QColor(122, 90, 42));
        k.kruznice(8, 8, 4.8, 1.2, Bila);
        // The ellipse in the plate's colour clears the middle and touches the ring at its poles,
        // so the white meridian has to be drawn after it.
        k.elipsa(8, 8, 2, 4.8, QColor(122, 90, 42));
        k.oblouk(8, 8, 2, 4.8, 0, 360, 1, Bila);
        k.cara(3.2, 8, 12.8, 8, 1, Bila, Qt::FlatCap);
        break;
    case 11: // GPS adventures exhibit: compass needle
        Odznak(k, QColor(0, 131, 143));
        k.mnohouhelnik({{8, 2.5}, {10, 8}, {6, 8}}, Bila);
        k.mnohouhelnik({{8, 13.5}, {10, 8}, {6, 8}}, QColor(150, 220, 225));
        break;
    case 12: // virtual: a box in dashed outline
        Odznak(k, QColor(150, 150, 150));
        // Three dashes of 2 with gaps of 1.5 run from 3.5 to 12.5, the same x at which the
        // vertical dashes stand.
        for (double x : {3.5, 7.0, 10.5}) {
            k.cara(x, 4.5, x + 2, 4.5, 1.1, Bila, Qt::FlatCap);
            k.cara(x, 12, x + 2, 12, 1.1, Bila, Qt::FlatCap);
        }
        for (double y : {5.5, 9.0}) {
            k.cara(3.5, y, 3.5, y + 2, 1.1, Bila, Qt::FlatCap);
            k.cara(12.5, y, 12.5, y + 2, 1.1, Bila, Qt::FlatCap);
        }
        break;
    case 13: // webcam
        Odznak(k, QColor(84, 110, 122));
        k.zaoblenyObdelnik(2.5, 5, 8.5, 6.5, 1, Bila);
        k.mnohouhelnik({{11, 8.2}, {14, 5.5}, {14, 11}}, Bila);
        break;
    case 14: // locationless (reverse): a circular arrow
        Odznak(k, QColor(160, 82, 45));
        // The arc leaves out the 80 degrees between 340 and 60 at the upper right, and the
        // arrowhead sits on its end at 60.
        k.oblouk(8, 8, 4.4, 4.4, 60, 280, 1.6, Bila, Qt::FlatCap);
        k.mnohouhelnik({{9.2, 1.6}, {13.4, 4.4}, {8.6, 6.4}}, Bila);
        break;
    default:
        break;
    }
}

// ---- surface fill tiles ----------------------------------------------------------------------

// Motifs as pixel art: '#' is the motif colour, anything else the ground.
const char* const TileSad[16] = {
    "................", "...###..........", "..#####.........", "..#####.........",
    "...###..........", "....#...........", "....#...........", "................",
    "................", "...........###..", "..........#####.", "..........#####.",
    "...........###..", "............#...", "............#...", "................",
};
// Each motif needs 16 rows of at least 16 characters, because VyrobVzor reads them without a
// check. The second plant is the first moved by 8 columns and 8 rows, so repeated tiles give
// staggered rows.
const char* const TileVinice[16] = {
    "................", "..#####.........", "....#...........", "..#.#.#.........",
    "...##.#.........", "....#...........", "....#...........", "....#...........",
    "................", "..........#####.", "............#...", "..........#.#.#.",
    "...........##.#.", "............#...", "............#...", "............#...",
};
const char* const TileChmelnice[16] = {
    "................", "...###..........", "...#..#.........", "......#.........",
    "......#.........", "......#.........", "......#.........", "......#.........",
    "................", "...........###..", "...........#..#.", "..............#.",
    "..............#.", "..............#.", "..............#.", "..............#.",
};
const char* const TilePark[16] = {
    "..##............", ".####.#.........", "#######.........", ".######.........",
    "#######.........", ".#.##.#.........", "...##...........", "...##...........",
    "..........##....", ".........####.#.", "........#######.", ".........######.",
    "........#######.", ".........#.##.#.", "...........##...", "...........##...",
};
const char* const TileKlec[16] = {
    "................", ".##.......##....", ".###......#.....", "..........##....",
    ".....##.........", "....###.......##", ".....#........#.", "................",
    "..#.........##..", ".###.......###..", "..#.............", "........##......",
    ".......###......", "........#.....#.", ".............###", "..............#.",
};

// radky points to one of the constant motifs above and owns nothing.
struct Vzor {
    const char* const* radky;
    QRgb podklad, motiv;
};

const Vzor* NajdiVzor(int index)
{
    // The order has to follow the five consecutive picture indexes that start at
    // PiktogramVzoruPlochy. The table is static, so the returned pointer stays valid.
    static const Vzor vzory[5] = {
        {TileSad, qRgb(198, 231, 148), qRgb(148, 189, 90)},
        {TileVinice, qRgb(198, 231, 148), qRgb(148, 189, 90)},
        {TileChmelnice, qRgb(198, 231, 148), qRgb(148, 189, 90)},
        {TilePark, qRgb(198, 231, 148), qRgb(148, 189, 90)},
        {TileKlec, qRgb(239, 239, 222), qRgb(132, 181, 74)},
    };
    // An index outside the five tiles gives null, which KresliItinerar uses as the test for
    // whether a picture is a tile at all.
    if (index < PiktogramVzoruPlochy || index > PiktogramVzoruPlochy + 4)
        return nullptr;
    return &vzory[index - PiktogramVzoruPlochy];
}

// Scales by repeating pixels, so edges stay sharp: at meritko 2 each character becomes a 2 x 2
// block, and pixel row 31 reads motif row 15. meritko must be at least 1.
QImage VyrobVzor(const Vzor& v, int meritko)
{
    QImage img(16 * meritko, 16 * meritko, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        // Format_RGB32 keeps one QRgb per pixel, which allows writing rows directly; the tile is
        // opaque.
        auto* radek = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            radek[x] = v.radky[y / meritko][x / meritko] == '#' ? v.motiv : v.podklad;
    }
    return img;
}

// ---- weather and wind ------------------------------------------------------------------------

const QColor Slunce(250, 180, 20);
const QColor Mrak(140, 150, 165);
const QColor SvetlyMrak(200, 206, 215);

void Slunicko(K& k, double cx, double cy, double r)
{
    // Eight rays begin 1.2 outside the disc and end 3 outside it. With r = 3.6 and half of the
    // stroke added they reach 7.25 from the centre, just inside the picture.
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4;
        k.cara(cx + (r + 1.2) * std::cos(a), cy + (r + 1.2) * std::sin(a),
               cx + (r + 3) * std::cos(a), cy + (r + 3) * std::sin(a), 1.3, Slunce);
    }
    k.kruh(cx, cy, r, Slunce);
}

void Mracek(K& k, double x, double y, double s, const QColor& c)
{
    // A cloud in a box of 14 s x 8 s from (x, y).
    k.kruh(x + 4 * s, y + 5 * s, 3 * s, c);
    // The overlapping parts share one colour, so no seams show provided that colour is opaque. The
    // outer circles and the rectangle all end at y + 8 s, which gives the cloud a flat base.
    k.kruh(x + 8 * s, y + 3.6 * s, 3.6 * s, c);
    k.kruh(x + 11.2 * s, y + 5.4 * s, 2.6 * s, c);
    k.zaoblenyObdelnik(x + 1 * s, y + 5 * s, 12.8 * s, 3 * s, 1.5 * s, c);
}

void KresliPocasi(K& k, int index)
{
    switch (index) {
    case 0: // clear
        Slunicko(k, 8, 8, 3.6);
        break;
    case 1: // partly cloudy
        // The sun is drawn first so that the cloud covers part of it.
        Slunicko(k, 6, 6, 2.8);
        Mracek(k, 2.5, 6.5, 0.9, Mrak);
        break;
    case 2: // overcast
        // The lighter cloud lies behind and the darker one is drawn over it.
        Mracek(k, 1.5, 1.5, 0.95, SvetlyMrak);
        Mracek(k, 0.5, 6, 1.05, Mrak);
        break;
    case 3: // rain
        Mracek(k, 0.5, 0.5, 1.05, Mrak);
        for (double x : {4.0, 8.0, 12.0})
            k.cara(x, 11, x - 1.4, 15, 1.3, Voda);
        break;
    case 4: // thunderstorm
        Mracek(k, 0.5, 0.5, 1.05, QColor(100, 105, 120));
        k.mnohouhelnik({{8.5, 8}, {5, 12.4}, {7.6, 12.4}, {6.2, 15.8}, {11, 10.6}, {8.4, 10.6},
                        {10, 8}},
                       Slunce);
        break;
    case 5: // snow
        Mracek(k, 0.5, 0.5, 1.05, Mrak);
        for (double x : {4.0, 8.0, 12.0})
            Hvezda(k, x, 13, 2.2, Voda, 6, 0.35);
        break;
    case 6: // showers: sun, cloud and rain
        Slunicko(k, 5.5, 4.5, 2.3);
        Mracek(k, 2.5, 3.5, 0.9, Mrak);
        for (double x : {6.0, 10.0})
            k.cara(x, 12, x - 1.2, 15.2, 1.3, Voda);
        break;
    case 7: // calm: a windsock hanging down
        k.cara(4, 1, 4, 15, 1.3, Seda);
        k.mnohouhelnik({{4.6, 2}, {7.6, 2}, {6.8, 10}, {5.4, 10}}, Oranzova);
        k.obdelnik(4.6, 4.4, 3, 1.6, Bila);
        break;
    case 8: case 9: case 10: case 11: { // wind: one to three gusts, the strongest in red
        // Indexes 8, 9 and 10 give one, two and three lines. Index 11 would give four and is held
        // at three; its red colour and thicker stroke tell it from 10.
        const int carek = std::min(index - 7, 3);
        const QColor c = index == 11 ? Zdravi : Voda;
        // Row n - 1 holds the heights for n lines; the zeros are fillers that the loop does not
        // reach.
        static const double radky[3][3] = {{8, 0, 0}, {5.5, 11, 0}, {3.5, 8.2, 12.9}};
        for (int i = 0; i < carek; ++i) {
            const double y = radky[carek - 1][i];
            const double delka = i % 2 ? 9.5 : 11;
            QPainterPath v;
            v.moveTo(1, y);
            v.lineTo(delka, y);
            // The end of the gust curls up and back: the curve swings out to the right and
            // finishes above the line.
            v.cubicTo(delka + 3, y, delka + 3, y - 2.6, delka + 0.8, y - 2.4);
            k.tahCesty(v, index == 11 ? 1.7 : 1.4, c);
        }
        break;
    }
    default:
        break;
    }
}

// ---- route statistics ------------------------------------------------------------------------

// A path kind as a short piece of the map's own line: every drawing pass of the kind's pen, at the
// zoom where the wide kinds gain their inner lines, on the picture's own pixels.
void KresliVzorekCesty(QPainter& p, int typ, bool velky)
{
    // The pens of the map count in pixels, so the symbol scale is removed and the size handled
    // through f instead; the line then runs over 16 or 32 real pixels.
    p.resetTransform();
    const int f = velky ? 2 : 1;
    const double y = 8 * f;
    for (int pruchod = 1; pruchod <= 3; ++pruchod) {
        int sirka = 0, b = 0;
        TColor barva = 0;
        // K = 2 is the smallest zoom at which kinds 3 and 11 get their second pass. Kind 7 in the
        // small picture gives widths 11, 9 and 1, one over the other; kinds without a given pass
        // skip it.
        if (!VratPeroTypu(typ, pruchod, f, 2.0, sirka, b, barva))
            continue;
        // Each pass starts its pattern at phase 0, on the left edge.
        int faze = 0;
        VykresliCaru(p, 0, y, 16 * f, y, StylCesty(b), sirka, PeriodaCesty(b), faze, barva, false);
    }
}

void Sipka(K& k, double x1, double y1, double x2, double y2, const QColor& c, double w = 1.3)
{
    k.cara(x1, y1, x2, y2, w, c);
    // The head follows the direction of the line. Its tip lies 0.8 past the end and its barbs 3.2
    // back, 0.5 radians to either side: an arrow ending at (13.3, 9) has its tip at x = 14.1 and
    // barbs near (10.5, 7.5) and (10.5, 10.5).
    const double a = std::atan2(y2 - y1, x2 - x1);
    const double d = 3.2, r = 0.5;
    k.mnohouhelnik({{x2 + std::cos(a) * 0.8, y2 + std::sin(a) * 0.8},
                    {x2 - d * std::cos(a - r), y2 - d * std::sin(a - r)},
                    {x2 - d * std::cos(a + r), y2 - d * std::sin(a + r)}},
                   c);
}

// Rows of the statistics: route length 0, path kinds 1..11, then climbing and descending
// stretches, highest and lowest point, height difference, total climb and descent, the steepest
// climb and descent, and the time at 21.
void KresliStatistiku(QPainter& p, int index, bool velky)
{
    K k(p);
    switch (index) {
    case 0: // route length: a measured distance
        k.cara(1.5, 5, 1.5, 13, 1.2, Cerna);
        k.cara(14.5, 5, 14.5, 13, 1.2, Cerna);
        // Two arrows from the middle outwards make one line with a head at each end.
        Sipka(k, 8, 9, 13.3, 9, Cerna);
        Sipka(k, 8, 9, 2.7, 9, Cerna);
        break;
    case 12: // climbing stretches
        k.mnohouhelnik({{1, 15}, {15, 15}, {15, 5}}, SvetlaPriroda);
        Sipka(k, 2.5, 11, 12, 3.5, Cerna);
        break;
    case 13: // descending stretches
        k.mnohouhelnik({{1, 15}, {15, 15}, {1, 5}}, SvetlaVoda);
        Sipka(k, 4, 3.5, 13.5, 11, Cerna);
        break;
    case 14: // highest point: a summit with a flag
        k.mnohouhelnik({{0.5, 15}, {8, 5}, {15.5, 15}}, Skala);
        k.cara(8, 5.5, 8, 0.8, 1, Cerna);
        k.mnohouhelnik({{8.4, 0.8}, {13, 2.1}, {8.4, 3.4}}, Zdravi);
        break;
    case 15: // lowest point: the bottom of a valley
        k.mnohouhelnik({{0.5, 2}, {8, 11}, {15.5, 2}, {15.5, 15.5}, {0.5, 15.5}}, Skala);
        k.kruh(8, 8.2, 2, Voda);
        break;
    case 16: // height difference between two levels
        k.cara(2, 1.5, 14, 1.5, 1.2, Cerna);
        k.cara(2, 14.5, 14, 14.5, 1.2, Cerna);
        Sipka(k, 8, 8, 8, 3.3, Zdravi);
        Sipka(k, 8, 8, 8, 12.7, Zdravi);
        break;
    case 17: // total climb: a profile going up
    case 18: { // total descent: a profile going down
        const bool nahoru = index == 17;
        // One set of points serves both pictures: for the descent x becomes 16 - x, so the climb
        // from (1, 14) to (15, 2.5) turns into a fall from (1, 2.5) to (15, 14).
        auto x = [&](double v) { return nahoru ? v : 16 - v; };
        QPainterPath obrys;
        obrys.moveTo(x(1), 14);
        for (const QPointF& b : {QPointF(4, 10), QPointF(6, 11.5), QPointF(9.5, 6.5), QPointF(11.5, 8),
                                 QPointF(15, 2.5)})
            obrys.lineTo(x(b.x()), b.y());
        // The area is a copy that is then closed along the bottom. The original path stays open,
        // so the strong line follows just the profile and not the sides or base.
        QPainterPath plocha = obrys;
        plocha.lineTo(x(15), 15.5);
        plocha.lineTo(x(1), 15.5);
        plocha.closeSubpath();
        k.cesta(plocha, nahoru ? QColor(250, 205, 195) : QColor(200, 222, 248));
        k.tahCesty(obrys, 1.5, nahoru ? Zdravi : Voda);
        break;
    }
    case 19: // steepest climb
        k.mnohouhelnik({{4, 15.5}, {15, 15.5}, {15, 0.5}}, Oranzova);
        Sipka(k, 2.5, 14, 2.5, 2.5, Cerna);
        break;
    case 20: // steepest descent
        k.mnohouhelnik({{1, 0.5}, {1, 15.5}, {12, 15.5}}, Oranzova);
        Sipka(k, 13.5, 2, 13.5, 13.5, Cerna);
        break;
    case 21: // time: a clock
        k.kruh(8, 8, 7, Bila);
        k.kruznice(8, 8, 6.6, 1.4, Cerna);
        // Steps of 3 give four ticks, at the quarters of the dial.
        for (int i = 0; i < 12; i += 3)
            k.cara(8 + 4.6 * std::cos(i * Pi / 6), 8 + 4.6 * std::sin(i * Pi / 6),
                   8 + 5.6 * std::cos(i * Pi / 6), 8 + 5.6 * std::sin(i * Pi / 6), 1, Cerna);
        k.cara(8, 8, 8, 3.6, 1.4, Cerna);
        k.cara(8, 8, 11.2, 9.8, 1.4, Zdravi);
        break;
    default:
        // Path kinds have no case of their own. The call resets the painter's transform, so
        // nothing in symbol units may be drawn after it.
        if (index >= 1 && index <= 11)
            KresliVzorekCesty(p, index, velky);
        break;
    }
}

// ---- the list --------------------------------------------------------------------------------

// A white rim around the opaque parts, so a symbol stays readable over paths and fills.
void PridejLem(QImage& img, int polomer)
{
    const int w = img.width(), h = img.height();
    // The alpha values are copied out first, which saves repeated pixel reads during the search
    // around each pixel.
    std::vector<int> alfa(size_t(w) * h), lem(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            alfa[size_t(y) * w + x] = qAlpha(img.pixel(x, y));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // m becomes the strongest alpha within reach, so the shape spreads by polomer pixels
            // in all directions.
            int m = 0;
            for (int dy = -polomer; dy <= polomer; ++dy)
                for (int dx = -polomer; dx <= polomer; ++dx) {
                    // The added polomer rounds the disc outwards. Radius 1 allows a squared
                    // distance of 2 and so takes the full 3 x 3 block; radius 2 allows 6, which
                    // takes (2, 1) but not the corner (2, 2).
                    if (dx * dx + dy * dy > polomer * polomer + polomer)
                        continue;
                    const int xx = x + dx, yy = y + dy;
                    // Neighbours beyond the picture count as transparent. A symbol that touches
                    // the edge therefore gets no rim on that side.
                    if (xx < 0 || yy < 0 || xx >= w || yy >= h)
                        continue;
                    m = std::max(m, alfa[size_t(yy) * w + xx]);
                }
            // The rim is slightly see-through: a full alpha of 255 gives 229.
            lem[size_t(y) * w + x] = m * 9 / 10;
        }
    QImage podklad(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int a = lem[size_t(y) * w + x];
            // The format stores premultiplied colours, so white with alpha a has to be written as
            // (a, a, a, a).
            podklad.setPixel(x, y, qPremultiply(qRgba(255, 255, 255, a)));
        }
    // The symbol goes over its rim, which also lies beneath it, so its smoothed edge pixels blend
    // with white instead of with the map.
    QPainter p(&podklad);
    p.drawImage(0, 0, img);
    // Painting must be finished before the image is handed over to img.
    p.end();
    img = podklad;
}

QImage Vykresli(TSeznamObrazku::Kreslic kresli, int index, int meritko, bool lem)
{
    // A new QImage has undefined contents, so it has to be cleared before drawing; the search for
    // visible pixels below depends on it too.
    QImage img(16 * meritko, 16 * meritko, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read and the image is replaced.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Symbols are drawn in 16 units whatever the pixel size. The drawing function is told
        // whether this is the large picture because some drawings work in pixels and reset this
        // scale.
        p.scale(meritko, meritko);
        kresli(p, index, meritko > 1);
    }
    // A drawing function leaves the picture empty for an index it does not know. Such a picture
    // becomes a null image, which MaObrazek reports as missing.
    bool prazdny = true;
    for (int y = 0; y < img.height() && prazdny; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) {
                prazdny = false;
                break;
            }
    if (prazdny)
        return QImage();
    if (lem)
        PridejLem(img, meritko);
    // Set at the very end, for two reasons: a painter on an image with a ratio of 2 would scale by
    // it once more, and PridejLem puts a new image without the ratio in place. The 32-pixel
    // picture then counts as 16 units wide.
    img.setDevicePixelRatio(meritko);
    return img;
}

void KresliItinerar(QPainter& p, int index, bool velky)
{
    K k(p);
    // Maps the list index to a group and its own numbering. Signs and path kinds start at 1, so
    // the group's offset itself is excluded by the strict comparison, while cache pictures start
    // at offset + 2. An index that fits no group draws nothing.
    if (index >= 0 && index <= 96)
        KresliMisto(k, index);
    else if (index > PiktogramZnaceniPesi && index <= PiktogramZnaceniPesi + 12)
        KresliZnaceniPesi(k, index - PiktogramZnaceniPesi);
    else if (index > PiktogramZnaceniLyze && index <= PiktogramZnaceniLyze + 10)
        KresliZnaceniLyze(k, index - PiktogramZnaceniLyze);
    else if (index > PiktogramTypuCesty && index <= PiktogramTypuCesty + 11)
        KresliTypCesty(k, index - PiktogramTypuCesty);
    else if (index == PiktogramFoto)
        KresliFoto(k);
    else if (index == PiktogramText)
        KresliText(k);
    else if (index >= PiktogramKese + 2 && index <= PiktogramKese + 14)
        KresliKes(k, index - PiktogramKese);
    else if (const Vzor* v = NajdiVzor(index)) {
        // The tile is already built at its final size in pixels, so the symbol scale would enlarge
        // it a second time.
        p.resetTransform();
        p.drawImage(0, 0, VyrobVzor(*v, velky ? 2 : 1));
    }
}

// The size flag is not needed, as these symbols are drawn purely in symbol units; the parameter is
// there to match the Kreslic signature.
void KresliPocasiVetry(QPainter& p, int index, bool)
{
    K k(p);
    KresliPocasi(k, index);
}

} // namespace

// Kind 5 gives PiktogramKese + 5, which KresliItinerar turns back into 5 for KresliKes. Kinds
// outside 1 to 14 give -1, an index that the list's methods treat as having no picture.
int PiktogramKeseDruhu(int druh)
{
    if (druh == 1)
        return PiktogramKeseDruhu1;
    if (druh >= 2 && druh <= 14)
        return PiktogramKese + druh;
    return -1;
}

TSeznamObrazku::TSeznamObrazku(int pocet, Kreslic kresli, bool lem)
{
    // Every picture is drawn here, in both sizes, so later calls just look it up. Null images are
    // stored as well, which keeps a picture's position in both vectors equal to its index.
    obrazky1_.reserve(size_t(pocet));
    obrazky2_.reserve(size_t(pocet));
    for (int i = 0; i < pocet; ++i) {
        // Place symbols get the white rim; signs, lines and tiles carry their own ground.
        const bool sLemem = lem && (i <= 96 || (i >= PiktogramKese + 2 && i <= PiktogramKese + 14) ||
                                    i == PiktogramFoto || i == PiktogramText);
        obrazky1_.push_back(Vykresli(kresli, i, 1, sLemem));
        obrazky2_.push_back(Vykresli(kresli, i, 2, sLemem));
    }
}

bool TSeznamObrazku::MaObrazek(int index) const
{
    // The range test has to come first. Testing the small picture is enough for drawing functions
    // that paint the same index in both sizes.
    return index >= 0 && index < Pocet() && !obrazky1_[size_t(index)].isNull();
}

const QImage& TSeznamObrazku::Obrazek(int index, bool velky) const
{
    // An index out of range gives a reference to an empty member image; an index in range may
    // still give a null image. References stay good as long as the list itself.
    if (index < 0 || index >= Pocet())
        return prazdny_;
    return velky ? obrazky2_[size_t(index)] : obrazky1_[size_t(index)];
}

QIcon TSeznamObrazku::Ikona(int index) const
{
    QIcon ikona;
    if (!MaObrazek(index))
        return ikona;
    // Both sizes go into the icon, and Qt picks the one that suits the requested size and screen.
    // An index without a picture gives a null icon.
    ikona.addPixmap(QPixmap::fromImage(obrazky1_[size_t(index)]));
    ikona.addPixmap(QPixmap::fromImage(obrazky2_[size_t(index)]));
    return ikona;
}

void TSeznamObrazku::Nakresli(QPainter& platno, int x, int y, int index) const
{
    if (!MaObrazek(index))
        return;
    const QPaintDevice* d = platno.device();
    // From a device ratio of 1.5 the large picture is used: a ratio of 1.25 enlarges the small
    // one, while 1.5 reduces the large one.
    const bool velky = d && d->devicePixelRatioF() >= 1.5;
    const QImage& img = velky ? obrazky2_[size_t(index)] : obrazky1_[size_t(index)];
    // The target is 16 x 16 in the painter's units, so the symbol keeps its size whichever picture
    // is chosen.
    platno.drawImage(QRectF(x, y, 16, 16), img);
}

void TSeznamObrazku::Nakresli(QPainter& platno, const QRect& obdelnik, int index) const
{
    if (!MaObrazek(index))
        return;
    // At the list's own size the other overload takes over, which picks the picture by the
    // device's ratio and leaves the smoothing hint unchanged.
    if (obdelnik.width() == Sirka() && obdelnik.height() == Vyska()) {
        Nakresli(platno, obdelnik.x(), obdelnik.y(), index);
        return;
    }
    // One side larger than the list's size is enough to choose the large picture, so enlarging
    // starts from the finer drawing.
    const bool velky = obdelnik.width() > Sirka() || obdelnik.height() > Vyska();
    // The smoothing hint applies to this one drawing; restore gives the caller's painter its
    // settings back.
    platno.save();
    platno.setRenderHint(QPainter::SmoothPixmapTransform);
    platno.drawImage(obdelnik, velky ? obrazky2_[size_t(index)] : obrazky1_[size_t(index)]);
    platno.restore();
}

const TSeznamObrazku& ILItinerar()
{
    // The list is built at the first call, which therefore takes much longer than later ones, and
    // lives until the program ends. Some symbols contain text, and Qt needs its application object
    // before it can use fonts, so the first call must come after that object exists.
    static const TSeznamObrazku seznam(PocetPiktogramu, KresliItinerar, true);
    return seznam;
}

const TSeznamObrazku& ILStatistika()
{
    // Built at the first call like the itinerary list, but without white rims.
    static const TSeznamObrazku seznam(PocetPiktogramuStatistiky, KresliStatistiku, false);
    return seznam;
}

const TSeznamObrazku& ILPocasiVetry()
{
    static const TSeznamObrazku seznam(PocetPiktogramuPocasi, KresliPocasiVetry, false);
    return seznam;
}

QImage VzorPlochy(int index)
{
    // Builds a new 16 x 16 opaque image on each call, so a caller that fills many areas does well
    // to keep it. An index that is not one of the five tiles gives a null image.
    const Vzor* v = NajdiVzor(index);
    return v ? VyrobVzor(*v, 1) : QImage();
}
