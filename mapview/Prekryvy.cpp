// Overlays of a map frame: sheets, world outline, border lines, slope marks, arrows, scale bar
// and the measuring line.
#include "mapview/Prekryvy.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include "gps/Gps.h"
#include "mapview/KresleniObjektu.h"
#include "mapview/Mapa.h"
#include "mapview/Primitivy.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "model/Trasa.h"
#include "settings/Nastaveni.h"

namespace {

// The public drawing functions each paint one layer through the map's current painter and return
// at once when there is none. Positions arrive as longitude and latitude and pass through one of
// two projections: PromitniCele gives whole pixels for lines and sheets, Promitni keeps fractions
// for marks and arrows, whose angles depend on them. Slope marks and route arrows are first
// computed from a read-only map and drawn in a second step. Pens, brushes and modes mostly stay
// set on the painter afterwards, so a layer sets what it needs before drawing.
constexpr double Pi = 3.14159265358979323846;
// The low byte of a TColor is red, so this is red 128, green 128, blue 0: olive.
constexpr TColor BarvaListu = 0x008080;

// Cuts toward zero: 2.9 gives 2 and -2.9 gives -2. The value must fit an int.
int Orez(double v) { return int(std::trunc(v)); }

// Unrounded projection, for marks and arrows.
QPointF Promitni(const TMapa& m, double delka, double sirka)
{
    // Canvas y grows downwards while latitude grows northwards, hence the reversed subtraction in
    // the second coordinate.
    return {m.PocatekX + (delka - m.DelkaVlevo) * m.PixeluNaStupenX,
            m.PocatekY + (m.SirkaNahore - sirka) * m.PixeluNaStupenY};
}

QPoint PromitniCele(const TMapa& m, double delka, double sirka)
{
    int x, y;
    m.PrevedNaPixely(delka, sirka, x, y);
    return {x, y};
}

// A rectangle from corner to corner as the map draws it (right and bottom edge excluded), kept
// near the canvas so that far-off corners do not reach the painter.
void Obdelnik(QPainter& p, const TMapa& m, int x1, int y1, int x2, int y2)
{
    const int okraj = 16;
    auto omez = [](int v, int lo, int hi) { return std::clamp(v, lo, hi); };
    // Only edges more than 16 pixels outside are moved: on a canvas 800 wide, x1 = -5000 becomes
    // -16, still out of sight, so no false edge shows up.
    const int l = omez(x1, -okraj, m.SirkaPlatna + okraj), r = omez(x2, -okraj, m.SirkaPlatna + okraj);
    const int t = omez(y1, -okraj, m.VyskaPlatna + okraj), b = omez(y2, -okraj, m.VyskaPlatna + okraj);
    // Also rejects corners given in reverse order; the first must be the top left one.
    if (r - l < 1 || b - t < 1)
        return;
    // A one-pixel outline reaches one pixel past the width of its QRect: for l = 10, r = 20 the
    // width 9 covers pixels 10 to 19.
    p.drawRect(QRect(l, t, r - l - 1, b - t - 1));
}

} // namespace

// The order matters: hatched sheets first, the world outline over them, and the open area last,
// since its solid fill has to cover both.
void KresliOblasti(TMapa& m)
{
    if (!m.Platno)
        return;
    QPainter& p = *m.Platno;
    p.setPen(QPen(BarvaQt(BarvaListu), 1, Qt::SolidLine));
    p.setBrush(QBrush(BarvaQt(BarvaListu), Qt::DiagCrossPattern));
    if (m.Stat) {
        const THlavicky& hlavicky = m.Stat->Hlavicky;
        for (int i = 0; i < hlavicky.VratPocet(); ++i) {
            THlavickaOblasti* h = hlavicky.VratPolozku(i);
            if (!h || h->ID == 0)
                continue;
            const QPoint a = PromitniCele(m, h->Zapad, h->Sever);
            const QPoint b = PromitniCele(m, h->Vychod, h->Jih);
            // A sheet that fails this test is neither drawn nor recorded in OblastiMapy.
            if (!TMapa::UsekVObdelniku(a.x(), a.y(), b.x(), b.y(), 0, 0, m.SirkaPlatna,
                                       m.VyskaPlatna))
                continue;
            // Records top, bottom, left and right as projected, not the clamped edges that
            // Obdelnik draws. Entries are only appended here; the list is not emptied.
            m.OblastiMapy.push_back({a.y(), b.y(), a.x(), b.x(), h});
            Obdelnik(p, m, a.x(), a.y(), b.x(), b.y());
        }
    }
    KresliObrysSveta(m);
    if (m.Oblast) {
        // KresliObrysSveta may have left its own pen and brush on the painter, so both are set
        // again.
        p.setPen(QPen(BarvaQt(BarvaListu), 1, Qt::SolidLine));
        p.setBrush(QBrush(BarvaQt(m.BarvaPozadi), Qt::SolidPattern));
        const QPoint a = PromitniCele(m, m.Oblast->Zapad, m.Oblast->Sever);
        const QPoint b = PromitniCele(m, m.Oblast->Vychod, m.Oblast->Jih);
        Obdelnik(p, m, a.x(), a.y(), b.x(), b.y());
    }
}

void KresliObrysSveta(TMapa& m)
{
    if (!m.Platno || !m.Stat || m.Stat->ObrysSveta.VratPocet() < 2)
        return;
    QPainter& p = *m.Platno;
    const double w = ZakladSirkyObjektu(m.PixeluNaStupenX, m.JeTiskarna());
    const TStylObjektu styl = StylObjektu(TypLinie, 0, m.BarvaPozadi, w, m.Faktor);
    // At factor 1 the width is 3 and the period 20: without anti-aliasing a dash covers 0 to 5, a
    // dot stands at 13 and the next dash starts at 20. Small factors may truncate to 0, which
    // VykresliCaru raises to 1.
    const TPrekryvLinie prekryv{StylCerchovana, Orez(3 * m.Faktor), Orez(20 * m.Faktor), 0x808080};
    // Carried from segment to segment so that the pattern runs on around bends: after a 50-pixel
    // segment with period 20 it is 10. Skipped segments do not advance it.
    int faze = 0;
    const auto body = m.Stat->ObrysSveta.Body();
    for (std::size_t i = 1; i < body.size(); ++i) {
        const QPoint a = PromitniCele(m, body[i - 1]->x, body[i - 1]->y);
        const QPoint b = PromitniCele(m, body[i]->x, body[i]->y);
        if (!TMapa::UsekVObdelniku(a.x(), a.y(), b.x(), b.y(), 0, 0, m.SirkaPlatna, m.VyskaPlatna))
            continue;
        // Set again for each segment, because the overlay stroke below leaves its grey pen on the
        // painter.
        NastavKresleni(p, styl);
        p.drawLine(a, b);
        if (w > 2)
            VykresliCaru(p, a.x(), a.y(), b.x(), b.y(), prekryv.Styl, prekryv.Sirka,
                         prekryv.Perioda, faze, prekryv.Barva, m.Antialiasing);
    }
}

void KresliHranicniMista(TMapa& m)
{
    if (!m.Platno)
        return;
    QPainter& p = *m.Platno;
    p.setPen(QPen(BarvaQt(m.BarvaMista), 3, Qt::SolidLine));
    for (const auto& seznam : m.HranicniMista) {
        if (!seznam)
            continue;
        // Starts afresh for each list, so the end of one border is not joined to the start of the
        // next.
        const TUzel* predchozi = nullptr;
        for (TUzel* u = seznam->VratPrvni(); u; u = seznam->VratDalsi()) {
            if (predchozi) {
                const QPoint a = PromitniCele(m, predchozi->ZemDelka, predchozi->ZemSirka);
                const QPoint b = PromitniCele(m, u->ZemDelka, u->ZemSirka);
                if (TMapa::UsekVObdelniku(a.x(), a.y(), b.x(), b.y(), 0, 0, m.SirkaPlatna,
                                          m.VyskaPlatna))
                    p.drawLine(a, b);
            }
            // Moves on even when the segment was not drawn; otherwise the next visible one would
            // start from the wrong place.
            predchozi = u;
        }
    }
}

namespace {

// Half the height of a slope mark, which also sets the spacing between marks. On screen, 30000
// pixels per degree at factor 1 give 2 + 5 = 7.
int VelikostZnacky(const TMapa& m)
{
    const double k = m.PixeluNaStupenX;
    return Orez(Orez(m.JeTiskarna() ? k / 30000 : k / 15000) + 5 * m.Faktor);
}

// The mark at dm metres along the path's shape, when the shape reaches that far.
bool BodNaTvaru(const TMapa& m, const THrana& h, double dm, TZnackaStoupani& z)
{
    // The full line of the path: first node, shape points if there are any, second node. Both
    // nodes must exist.
    std::vector<std::pair<double, double>> tvar;
    tvar.emplace_back(h.Uzel1->ZemDelka, h.Uzel1->ZemSirka);
    if (h.Tvar)
        for (const TBod* b : h.Tvar->Body())
            tvar.emplace_back(b->x, b->y);
    tvar.emplace_back(h.Uzel2->ZemDelka, h.Uzel2->ZemSirka);
    double soucet = 0;
    for (std::size_t i = 1; i < tvar.size(); ++i) {
        const auto [x1, y1] = tvar[i - 1];
        const auto [x2, y2] = tvar[i];
        const double d = SpocitejVzdalenostKm(x1, y1, x2, y2) * 1000;
        // Repeated points have d = 0 and are passed over, which also keeps the division below
        // valid.
        if (d > 0 && soucet + d >= dm) {
            // With segments of 300 and 500 m and dm = 400, the second one is hit at t = (400 -
            // 300) / 500 = 0.2.
            const double t = (dm - soucet) / d;
            const QPointF p = Promitni(m, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
            const QPointF a = Promitni(m, x1, y1), b = Promitni(m, x2, y2);
            z.X = p.x();
            z.Y = p.y();
            z.Uhel = VratUhel(b.x() - a.x(), b.y() - a.y());
            return true;
        }
        soucet += d;
    }
    // The distances come from the profile and the stored length, which can exceed the length
    // summed along the shape; such a mark is left out.
    return false;
}

} // namespace

std::vector<TZnackaStoupani> ZnackyStoupani(const TMapa& m)
{
    std::vector<TZnackaStoupani> znacky;
    const int velikost = VelikostZnacky(m);
    const THranyMapy& hm = m.HranyMapy;
    for (std::size_t i = 0; i < hm.size(); ++i) {
        // Skips repeats only when they stand next to each other in the list.
        if (i > 0 && hm[i].Hrana == hm[i - 1].Hrana)
            continue;
        const THrana* h = hm[i].Hrana;
        if (!h || h->Typ < 3 || h->Typ > 8 || !h->Uzel1 || !h->Uzel2)
            continue;
        // The last mark accepted on this road. It is reset per road, so marks of different roads
        // are not spaced against each other.
        double lx = 0, ly = 0;
        double d0 = 0, h0 = h->Uzel1->Vyska;
        auto interval = [&](double d1, double h1) {
            // Slope in percent: rising from 300 to 316 m over 200 m gives 8. An interval without
            // forward length counts as flat instead of dividing by zero.
            const double sklon = d1 > d0 ? std::fabs(h1 - h0) / (d1 - d0) * 100 : 0;
            if (sklon >= m.StoupaniCest) {
                TZnackaStoupani z;
                // The mark sits at the middle of the interval and must be 2 * velikost from the
                // previous one in x or in y. At size 7, a mark at (110, 112) after one at (100,
                // 100) is dropped, as 10 and 12 are both below 14.
                if (BodNaTvaru(m, *h, d0 + (d1 - d0) / 2, z) &&
                    (std::fabs(lx - z.X) >= 2 * velikost || std::fabs(ly - z.Y) >= 2 * velikost)) {
                    lx = z.X;
                    ly = z.Y;
                    z.Stoupa = h1 > h0;
                    znacky.push_back(z);
                }
            }
            // The interval's end becomes the next start whether or not a mark was made, so each
            // stretch is judged on its own slope.
            d0 = d1;
            h0 = h1;
        };
        // Profile points hold kilometres from Uzel1 in x and height in y, and are expected in
        // order of distance.
        if (h->Profil)
            for (const TBod* b : h->Profil->Body())
                interval(b->x * 1000, b->y);
        // Closes the last stretch at Uzel2. Without a profile this is the only interval, judged by
        // the average slope of the whole road.
        interval(h->Delka * 1000, h->Uzel2->Vyska);
    }
    return znacky;
}

void KresliStoupani(TMapa& m)
{
    if (!m.Platno)
        return;
    const int v = VelikostZnacky(m);
    for (const TZnackaStoupani& z : ZnackyStoupani(m)) {
        // An open chevron with its tip at b[1], pointing along the path. For v = 7 the integer
        // halves are -3 and 3, so it stays centred.
        QPointF b[3] = {{double(-v / 2), double(v)}, {double(v / 2), 0}, {double(-v / 2), double(-v)}};
        const double c = std::cos(z.Uhel), s = std::sin(z.Uhel);
        for (QPointF& q : b) {
            // On a descent the tip is mirrored before the rotation, so it points back uphill.
            if (!z.Stoupa)
                q.setX(-q.x());
            q = QPointF(z.X + q.x() * c - q.y() * s, z.Y + q.x() * s + q.y() * c);
        }
        VykresliSirokouCaru(*m.Platno, b[1].x(), b[1].y(), b[0].x(), b[0].y(), 0x444444, 2,
                            m.Antialiasing);
        VykresliSirokouCaru(*m.Platno, b[2].x(), b[2].y(), b[1].x(), b[1].y(), 0x444444, 2,
                            m.Antialiasing);
    }
}

namespace {

void KresliSipku(TMapa& m, const TSipka& s, TColor barva, int sirkaCary)
{
    QPainter& p = *m.Platno;
    const bool tiskarna = m.JeTiskarna();
    const double k = m.PixeluNaStupenX, f = m.Faktor;
    const int zaklad = Orez(tiskarna ? k / 18000 : k / 9000);
    const double q = tiskarna ? 1.5 * f : f;
    // The arrow grows with the line and the zoom: on screen at 18000 pixels per degree, factor 1
    // and line width 5, S = 2 + 2 = 4.
    const int S = Orez(q * (sirkaCary / 2) + zaklad);
    // Seven corners of an arrow pointing right, tip at (S, 0), with the first repeated so that the
    // outline loop below closes the shape.
    const int tvar[8][2] = {{-S, -S / 2}, {0, -S / 2}, {0, -S},    {S, 0},
                            {0, S},       {0, S / 2},  {-S, S / 2}, {-S, -S / 2}};
    const double c = std::cos(s.Uhel), si = std::sin(s.Uhel);
    QPolygon body;
    for (const auto& b : tvar)
        body << QPoint(Orez(s.X + Orez(b[0] * c - b[1] * si)), Orez(s.Y + Orez(b[0] * si + b[1] * c)));
    p.setPen(Qt::NoPen);
    // Drawn over what is there, whatever mode an earlier layer left.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setBrush(QBrush(BarvaQt(barva), Qt::SolidPattern));
    p.drawPolygon(body);
    for (int i = 1; i < body.size(); ++i)
        VykresliSirokouCaru(p, body[i - 1].x(), body[i - 1].y(), body[i].x(), body[i].y(),
                            0x000000, Orez(2 * f), m.Antialiasing);
}

// The screen direction from a place along a path to its next point away from the place.
bool SmerOdMista(const TMapa& m, const TUzel& u, const THrana& h, double& uhel)
{
    const auto tvar = h.Tvar ? h.Tvar->Body() : TPohledBodu();
    double x, y;
    // A path that does not start at the place is taken to end there, so its shape is read from the
    // back. A path without shape points leads straight to its other node.
    if (h.IDUzlu1 == u.ID) {
        if (!tvar.empty()) {
            x = tvar.front()->x;
            y = tvar.front()->y;
        } else if (h.Uzel2) {
            x = h.Uzel2->ZemDelka;
            y = h.Uzel2->ZemSirka;
        } else {
            return false;
        }
    } else if (!tvar.empty()) {
        x = tvar.back()->x;
        y = tvar.back()->y;
    } else if (h.Uzel1) {
        x = h.Uzel1->ZemDelka;
        y = h.Uzel1->ZemSirka;
    } else {
        return false;
    }
    const QPointF a = Promitni(m, u.ZemDelka, u.ZemSirka), b = Promitni(m, x, y);
    // If both points project to the same spot, VratUhel returns 0 and the arrow points right.
    uhel = VratUhel(b.x() - a.x(), b.y() - a.y());
    return true;
}

} // namespace

std::vector<TSipka> SipkyTrasy(const TMapa& m, const TTrasa& trasa)
{
    std::vector<TSipka> sipky;
    const std::vector<TUzel*> mista = MistaTrasy(trasa);
    const std::vector<THrana*> cesty = CestyTrasy(trasa);
    if (mista.size() < 2)
        return sipky;
    // The last place gets no arrow, as the route does not leave it.
    for (std::size_t i = 0; i + 1 < mista.size(); ++i) {
        const TUzel* u = mista[i];
        if (!u)
            continue;
        const THrana* vybrana = nullptr;
        if (i == 0) {
            vybrana = cesty.empty() ? nullptr : cesty.front();
        } else {
            // Where the route comes back to a place, three or more of its paths end there.
            const THrana* nalezene[3] = {};
            int pocet = 0;
            for (const THrana* h : cesty) {
                if (!h || (h->IDUzlu1 != u->ID && h->IDUzlu2 != u->ID))
                    continue;
                // A path travelled twice counts once, so going back over the same road does not
                // look like a crossing.
                if (std::find_if(nalezene, nalezene + pocet,
                                 [&](const THrana* j) { return j->ID == h->ID; }) != nalezene + pocet)
                    continue;
                nalezene[pocet++] = h;
                // Stopping at three also keeps the writes within the array.
                if (pocet == 3)
                    break;
            }
            if (pocet < 3)
                continue;
            // With paths in travel order, a start that is revisited is left by the first path
            // found. Elsewhere the first one arrives and the second departs: on A-B-C-D-B-E, place
            // B meets AB, BC, DB and takes BC.
            vybrana = u == mista.front() ? nalezene[0] : nalezene[1];
        }
        double uhel;
        if (!vybrana || !SmerOdMista(m, *u, *vybrana, uhel))
            continue;
        const QPointF p = Promitni(m, u->ZemDelka, u->ZemSirka);
        sipky.push_back({p.x(), p.y(), uhel});
    }
    return sipky;
}

void KresliSmerTrasy(TMapa& m, const TTrasa* trasa)
{
    if (!m.Platno || !trasa)
        return;
    for (const TSipka& s : SipkyTrasy(m, *trasa))
        KresliSipku(m, s, m.BarvaTrasy, m.SirkaTrasy);
}

void KresliSmerStop(TMapa& m, int rezimGps)
{
    if (!m.Platno || !m.Stat)
        return;
    for (TTrack* t : m.Stat->Tracks) {
        // Two points are needed for a direction, and the step to the second point below relies on
        // this.
        if (!t || t->size() < 2)
            continue;
        // In modes 3 and 4 only the selected track gets an arrow; in other modes all tracks do.
        if ((rezimGps == 3 || rezimGps == 4) && t != m.VybranaStopa)
            continue;
        const TPlt* a = t->front();
        const TPlt* b = *std::next(t->begin());
        if (!a || !b)
            continue;
        const QPointF pa = Promitni(m, a->ZemDelka, a->ZemSirka);
        const QPointF pb = Promitni(m, b->ZemDelka, b->ZemSirka);
        KresliSipku(m, {pa.x(), pa.y(), VratUhel(pb.x() - pa.x(), pb.y() - pa.y())}, m.BarvaStopy,
                    m.SirkaStopy);
    }
}

// Rounds up to the next step of a 1-2-5 series: 3.2 gives 5. Anything over 10000 gives 20000.
double DelkaMeritka(double D) { return VratKrokStupnice(D); }

std::string TextDelkyMeritka(double km)
{
    if (km >= 1)
        return QString::number(km, 'g', 15).toStdString() + " km";
    // Steps below a kilometre are whole metres; the rounding drops the binary noise of km * 1000.
    return QString::number(std::round(km * 1000 * 1e6) / 1e6, 'g', 15).toStdString() + " m";
}

void KresliMeritko(TMapa& m)
{
    // Written as a negated comparison so that NaN is refused as well; the scale is a divisor
    // below.
    if (!m.Platno || !(m.PixeluNaStupenX > 0))
        return;
    QPainter& p = *m.Platno;
    const double f = m.Faktor, k = m.PixeluNaStupenX;
    const bool tiskarna = m.JeTiskarna();
    p.setPen(QPen(Qt::black, std::max(1, Orez(f)), Qt::SolidLine));
    p.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    QFont pismo(m.Pismo ? platform::cp1250ToQString(m.Pismo->Nazev) : QStringLiteral("Calibri"));
    const int body = m.Pismo ? m.Pismo->Velikost : 10;
    // A printer takes the size in points. On screen it is converted at 96 dots per inch: 10 points
    // at factor 1 become 13 pixels.
    if (tiskarna)
        pismo.setPointSize(std::max(1, body));
    else
        pismo.setPixelSize(std::max(1, Zaokrouhli(std::max(1, Orez(body * f)) * 96.0 / 72.0)));
    p.setFont(pismo);
    // Measured for the painter's device, so that the widths match its resolution.
    const QFontMetrics fm(pismo, p.device());
    // A degree of longitude shortens with latitude; the bar is exact for the top edge of the map.
    const double cosN = std::cos(m.SirkaNahore * 2 * Pi / 360);
    const int W = fm.horizontalAdvance(QStringLiteral("200 km"));
    // The distance the sample text spans, on a sphere of radius 6378 km. At 50 degrees north, W =
    // 45 and k = 1000 give about 3.22 km, so the bar stands for 5 km and L below comes to 69
    // pixels.
    const double D = W / k * 2 * Pi / 360 * 6378 * cosN;
    const double delka = DelkaMeritka(D);
    const int L = Orez(delka / (6378 * cosN) * k * 360 / (2 * Pi));
    const QString text = QString::fromStdString(TextDelkyMeritka(delka));
    const int a = Orez(5 * f), b = Orez(10 * f), c = Orez(5 * f), h = fm.height();
    // Placed from the bottom right corner: b is the margin outside the white box and a the padding
    // inside it.
    const int x0 = m.SirkaPlatna - b - L - a, y0 = m.VyskaPlatna - b - a;
    p.drawRect(QRect(QPoint(x0 - a, y0 - h), QPoint(x0 + L + a - 1, y0 + a - 1)));
    p.drawLine(x0, y0, x0 + L, y0);
    p.drawLine(x0, y0, x0, y0 - c);
    p.drawLine(x0 + L, y0, x0 + L, y0 - c);
    p.setBrush(Qt::NoBrush);
    // drawText takes the baseline, so the ascent is added to the top of the text row.
    p.drawText(x0 + L / 2 - fm.horizontalAdvance(text) / 2, y0 - h + fm.ascent(), text);
}

void KresliMericiCaru(QPainter& p, const std::vector<QPoint>& body, bool tiskarna)
{
    if (body.size() < 2)
        return;
    // Restored at the end, so that the inverting mode does not leak into later layers.
    p.save();
    // Partly covered edge pixels would not come back exactly after a second inversion.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Inverting twice gives back every pixel; paper cannot be inverted.
    if (!tiskarna)
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
    // Drawn in one call: separate segments would invert the shared pixels at the joints twice and
    // leave gaps there.
    p.drawPolyline(body.data(), int(body.size()));
    p.restore();
}

void KresliMereni(TMapa& m)
{
    if (!m.Platno || !m.Mereni)
        return;
    std::vector<QPoint> body;
    // Projected anew from map coordinates for each drawing, so the line follows a move or zoom.
    for (const TBod* b : m.Mereni->Body())
        body.push_back(PromitniCele(m, b->x, b->y));
    KresliMericiCaru(*m.Platno, body, m.JeTiskarna());
}
