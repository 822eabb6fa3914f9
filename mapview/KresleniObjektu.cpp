// Map objects: style table, registration in the frame's drawn-object list, surface and line passes.
#include "mapview/KresleniObjektu.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <iterator>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>

#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "mapview/Predcteni.h"
#include "model/Entita.h"
#include "model/Oblast.h"

namespace {

// Draws the working area's surfaces and lines kind by kind, in a fixed order of kinds, so later
// kinds cover earlier ones. Each object is first projected and tested against the canvas; a
// visible one is entered in the frame's EntityMapy, from which names can later be written, and its
// pixels come back for drawing. Its style is then laid over the painter's current pen and brush,
// and some lines get a dashed or dotted overlay. Both passes end by marking the selected object's
// points, so the marks lie above what that pass drew.
constexpr int MaxBoduObjektu = 10000;

int Orez(double v) { return int(std::trunc(v)); }

TStylObjektu StylPlochy(int druh, TColor zaklad)
{
    // Fields that stay unset leave the painter's own setting in force, which is what an unknown
    // kind gets for its colours and brush.
    TStylObjektu s;
    s.SirkaPera = 1;
    s.PeroViditelne = true;
    // The pen colour is stored even when the pen is hidden, because the colour of the object's
    // name is derived from it.
    auto plocha = [&](TColor b, Qt::BrushStyle styl, bool pero) {
        s.BarvaStetce = b;
        s.StylStetce = styl;
        s.PeroViditelne = pero;
        s.BarvaPera = b;
    };
    switch (druh) {
    case 0: plocha(0xCCDCCC, Qt::SolidPattern, true); break;
    case 1:
    // These kinds are filled with the colour passed in, which the surface pass sets to the map's
    // background.
    case 11: plocha(zaklad, Qt::SolidPattern, true); break;
    case 2: plocha(0xA0C2D1, Qt::SolidPattern, true); break;
    case 3: plocha(0xD5AE89, Qt::SolidPattern, true); break;
    case 4: plocha(0x808080, Qt::BDiagPattern, false); break;
    case 5:
        // Tiled kinds carry a picture number instead of a brush; KresliPlochy installs the tile
        // after the rest of the style.
        s.Vzor = 164;
        s.PeroViditelne = false;
        s.BarvaPera = zaklad;
        break;
    case 6: plocha(0xFFB15D, Qt::HorPattern, false); break;
    case 7: plocha(0xFFB15D, Qt::CrossPattern, false); break;
    case 8:
    case 9:
    case 10:
        // Kinds 8, 9 and 10 use tiles 160, 161 and 162.
        s.Vzor = 160 + (druh - 8);
        s.BarvaPera = 0x94E7C6;
        break;
    case 12: plocha(0xFF0000, Qt::BDiagPattern, true); break;
    case 13: plocha(0x0000FF, Qt::BDiagPattern, true); break;
    case 14: plocha(0x000000, Qt::BDiagPattern, true); break;
    case 15:
        s.Vzor = 163;
        s.BarvaPera = 0xD6F5C3;
        break;
    case 16: plocha(0xD3D3D3, Qt::SolidPattern, true); break;
    case 17: plocha(0x6994CF, Qt::SolidPattern, true); break;
    case 18: plocha(0xFF7C3F, Qt::SolidPattern, true); break;
    case 19: plocha(0x008000, Qt::FDiagPattern, true); break;
    case 20: plocha(0xF4E5D6, Qt::SolidPattern, true); break;
    case 21: plocha(0x808080, Qt::DiagCrossPattern, false); break;
    default: break;
    }
    return s;
}

TStylObjektu StylLinie(int druh, double w, double f)
{
    TStylObjektu s;
    double sirka = 0;
    TColor barva = 0;
    switch (druh) {
    // Widths grow with the scale through w on top of a fixed minimum: w = 4 at factor 1 gives 1.5
    // * 4 + 7 = 13 pixels.
    case 0: sirka = 1.5 * w + 7; barva = 0x8080FF; break;
    case 1: sirka = 1.5 * w + 7; barva = 0x0A482D; break;
    case 2: sirka = 1.5 * w + 7; barva = 0x117D51; break;
    case 3: sirka = w + 5; barva = 0x19B16D; break;
    case 4: sirka = w / 3 + 4; barva = 0x808080; break;
    case 5:
    // Shares its base line with kind 5; the dotted overlay from PrekryvLinie tells them apart.
    case 11: sirka = w / 3 + 1; barva = 0xD5AE89; break;
    case 6: sirka = w / 1.5 + 2; barva = 0xD5AE89; break;
    case 7: sirka = w / 3 + 2; barva = 0x19B16D; break;
    case 8: sirka = w / 5 + 1; barva = 0x000000; break;
    case 9: sirka = w / 5 + 1; barva = 0x8080FF; break;
    case 10: sirka = w / 4 + 2; barva = 0x808080; break;
    case 12:
    case 13:
    case 14:
        // Only their overlay shows.
        s.SirkaPera = 0;
        s.PeroViditelne = false;
        s.StylStetce = Qt::NoBrush;
        // Kept although the pen is hidden, since the name's colour is taken from it.
        s.BarvaPera = druh == 14 ? 0x0000FF : 0xD5AE89;
        return s;
    // An unknown kind returns an empty style, which changes nothing on the painter.
    default: return s;
    }
    s.PeroViditelne = true;
    // A small factor can cut the width to 0, which Qt draws as a line one pixel wide.
    s.SirkaPera = Orez(sirka * f);
    s.BarvaPera = barva;
    return s;
}

} // namespace

TStylObjektu StylObjektu(int typ, int druh, TColor zaklad, double w, double f)
{
    if (typ == TypPlocha)
        return StylPlochy(druh, zaklad);
    if (typ == TypLinie)
        return StylLinie(druh, w, f);
    // Other types, text labels among them, have no style of their own.
    return {};
}

void NastavKresleni(QPainter& platno, const TStylObjektu& s)
{
    // Works on copies of the current pen and brush and changes only the fields the style sets.
    // What is left unset carries over from the previous object, so a caller that changes the brush
    // by other means has to put it back.
    QPen pero = platno.pen();
    if (s.SirkaPera)
        pero.setWidth(*s.SirkaPera);
    if (s.PeroViditelne)
        pero.setStyle(*s.PeroViditelne ? Qt::SolidLine : Qt::NoPen);
    if (s.BarvaPera)
        pero.setColor(BarvaQt(*s.BarvaPera));
    platno.setPen(pero);
    if (s.BarvaStetce || s.StylStetce) {
        QBrush stetec = platno.brush();
        if (s.BarvaStetce)
            stetec.setColor(BarvaQt(*s.BarvaStetce));
        if (s.StylStetce)
            stetec.setStyle(*s.StylStetce);
        platno.setBrush(stetec);
    }
}

void NastavKresleni(QPainter& platno, const TEntita& objekt, TColor zaklad, double w, double f)
{
    NastavKresleni(platno, StylObjektu(objekt.Typ, objekt.Druh, zaklad, w, f));
}

// A scale of 20000 pixels per degree gives 10 on screen and 2 on paper.
double ZakladSirkyObjektu(double k, bool tiskarna) { return tiskarna ? k / 10000 : k / 2000; }

namespace {

// Whether an object whose points span the pixel box shows on a W x H canvas: a label only whole.
bool Viditelny(int typ, int minX, int minY, int maxX, int maxY, int W, int H)
{
    return typ == TypNapis ? (minX >= 0 && minY >= 0 && maxX <= W && maxY <= H)
                           : TMapa::UsekVObdelniku(minX, minY, maxX, maxY, 0, 0, W, H);
}

} // namespace

// Returns null, adding nothing, for an object without points or out of view; `pixely` may then
// still hold the previous object's points, so it is to be read only after success. On success it
// holds every projected point, on or off the canvas. The returned pointer goes into EntityMapy and
// is good only until the next entry is added.
TEntitaMapy* PridejEntituMapy(TMapa& mapa, TEntita* objekt, std::vector<QPoint>* pixely)
{
    if (!objekt || !objekt->Body)
        return nullptr;
    const int W = mapa.SirkaPlatna, H = mapa.VyskaPlatna;
    const auto body = objekt->Body->Body();
    if (body.empty())
        return nullptr;
    // Most of an area's objects lie off a close view. The projection keeps the order of
    // coordinates (x grows with longitude, y falls with latitude), so the extreme points' pixels
    // are the screen box's edges, and an object off the canvas is known without projecting each
    // point. Anything not finite takes the full walk below.
    const double k = mapa.PixeluNaStupenX, k2 = mapa.PixeluNaStupenY;
    // A non-finite or non-positive scale, or a non-finite origin, would break the ordering this
    // shortcut relies on.
    if (std::isfinite(k) && std::isfinite(k2) && k > 0 && k2 > 0 && std::isfinite(mapa.PocatekX) &&
        std::isfinite(mapa.PocatekY) && std::isfinite(mapa.DelkaVlevo) &&
        std::isfinite(mapa.SirkaNahore)) {
        double dMin = body.front()->x, dMax = dMin, sMin = body.front()->y, sMax = sMin;
        bool konecne = true;
#if defined(__SSE2__)
        // A point is its two values side by side: both extremes move in one step, in the order
        // of std::min and std::max. v - v is 0 for finite values and NaN otherwise.
        {
            const TBod* b = body.data();
            const TBod* const konec = b + body.size();
            // Loads x and y in one go, so y must directly follow x in TBod and the points must be
            // contiguous.
            __m128d mn = _mm_loadu_pd(&b->x), mx = mn, nic = _mm_setzero_pd();
            for (; b != konec; ++b) {
                const __m128d v = _mm_loadu_pd(&b->x);
                // The operand order matters: with NaN in either operand the instruction returns
                // the second, so the extreme found so far is kept, as std::min would do.
                mn = _mm_min_pd(v, mn);
                mx = _mm_max_pd(v, mx);
                // Infinity minus itself is NaN too, and NaN survives every later addition, so one
                // bad coordinate anywhere shows at the end.
                nic = _mm_add_pd(nic, _mm_sub_pd(v, v));
            }
            double m[2], n[2], z[2];
            _mm_storeu_pd(m, mn);
            _mm_storeu_pd(n, mx);
            _mm_storeu_pd(z, nic);
            dMin = m[0], sMin = m[1], dMax = n[0], sMax = n[1];
            // NaN compares unequal to 0, so the shortcut is dropped if either sum was spoiled.
            konecne = z[0] == 0 && z[1] == 0;
        }
#else
        for (const TBod* b : body) {
            konecne &= std::isfinite(b->x) && std::isfinite(b->y);
            dMin = std::min(dMin, b->x);
            dMax = std::max(dMax, b->x);
            sMin = std::min(sMin, b->y);
            sMax = std::max(sMax, b->y);
        }
#endif
        if (konecne) {
            int minX, minY, maxX, maxY;
            // The greatest latitude goes with the least longitude because y falls as latitude
            // grows: this gives the top-left corner, the next call the bottom-right.
            mapa.PrevedNaPixely(dMin, sMax, minX, minY);
            mapa.PrevedNaPixely(dMax, sMin, maxX, maxY);
            if (!Viditelny(objekt->Typ, minX, minY, maxX, maxY, W, H))
                return nullptr;
        }
    }
    std::vector<QPoint> vlastni;
    // A caller's vector is reused from object to object and keeps its room; the local one serves
    // callers that do not want the pixels.
    std::vector<QPoint>& px = pixely ? *pixely : vlastni;
    px.clear();
    px.reserve(body.size());
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    // A second box covers only the points strictly inside the canvas; points on its edge do not
    // count.
    int iminX = INT_MAX, iminY = INT_MAX, imaxX = INT_MIN, imaxY = INT_MIN;
    for (const TBod* b : body) {
        int x, y;
        mapa.PrevedNaPixely(b->x, b->y, x, y);
        px.emplace_back(x, y);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        if (0 < x && x < W && 0 < y && y < H) {
            iminX = std::min(iminX, x);
            imaxX = std::max(imaxX, x);
            iminY = std::min(iminY, y);
            imaxY = std::max(imaxY, y);
        }
    }
    if (px.empty())
        return nullptr;
    // Repeated for objects that skipped the shortcut; for the others it gives the same answer.
    if (!Viditelny(objekt->Typ, minX, minY, maxX, maxY, W, H))
        return nullptr;
    TEntitaMapy z;
    // The inner box is used when at least one point lies inside, otherwise the full one. On an
    // 800-pixel-wide canvas, points at x = -50, 100, 300 and 900, the middle two inside, give 100
    // to 300, which keeps names near the visible part. All four sides switch together.
    z.Nahore = iminY != INT_MAX ? iminY : minY;
    z.Dole = imaxY != INT_MIN ? imaxY : maxY;
    z.Vlevo = iminX != INT_MAX ? iminX : minX;
    z.Vpravo = imaxX != INT_MIN ? imaxX : maxX;
    z.Entita = objekt;
    // Surfaces need their outline only for a name along an edge, so the others save the work and
    // memory.
    if (objekt->Typ != TypPlocha || objekt->ZobrazeniNazvu == 3) {
        auto uvnitr = [&](const QPoint& p) {
            return 0 < p.x() && p.x() < W && 0 < p.y() && p.y() < H;
        };
        // Joins consecutive points only; the closing edge of a surface, from last point to first,
        // is not stored.
        for (std::size_t i = 1; i < px.size(); ++i) {
            const QPoint &a = px[i - 1], &b = px[i];
            // Segments that miss the canvas are dropped, so neighbours in Obrys need not join up.
            // The values are given by position, both y before both x.
            if (TMapa::UsekVObdelniku(a.x(), a.y(), b.x(), b.y(), 0, 0, W, H))
                z.Obrys.push_back({a.y(), b.y(), a.x(), b.x(), uvnitr(a) && uvnitr(b)});
        }
    }
    mapa.EntityMapy.push_back(std::move(z));
    return &mapa.EntityMapy.back();
}

namespace {

// The drawn points of a visible object: its projected outline, at most MaxBoduObjektu long.
void Omez(std::vector<QPoint>& px)
{
    // Only the drawing is shortened: 12000 points draw as the first 10000, while the entry in
    // EntityMapy was made from all of them.
    if (px.size() > MaxBoduObjektu)
        px.resize(MaxBoduObjektu);
}

// The kinds the passes draw are below this.
constexpr int Druhu = 32;
// The kinds in both orders index the per-kind array without a check, so a kind outside 0 to 31 has
// to stop the build.
static_assert(*std::max_element(std::begin(PoradiPloch), std::end(PoradiPloch)) < Druhu &&
              *std::min_element(std::begin(PoradiPloch), std::end(PoradiPloch)) >= 0 &&
              *std::max_element(std::begin(PoradiLinii), std::end(PoradiLinii)) < Druhu &&
              *std::min_element(std::begin(PoradiLinii), std::end(PoradiLinii)) >= 0);

// Calls f with the objects of the type and each kind in turn, in the given order of kinds and
// in list order within a kind; the list is walked once, not once per kind.
template <std::size_t N, class F>
void ProObjekty(TMapa& mapa, int typ, const int (&poradi)[N], F&& f)
{
    // Without a working area or object list there is nothing to walk and f is not called.
    if (!mapa.Oblast || !mapa.Oblast->Entity)
        return;
    TUkazateleNaEntity& seznam = *mapa.Oblast->Entity;
    // The list's pointers first, so that each object's type can be asked for some ahead. The
    // lists keep their room from frame to frame (f does not draw another frame).
    thread_local std::vector<TEntita*> vse;
    vse.clear();
    vse.reserve(std::size_t(seznam.VratPocet()));
    for (TEntita* e = seznam.VratPrvni(); e; e = seznam.VratDalsi())
        vse.push_back(e);
    // The kinds drawn are small numbers; objects of any other kind are not drawn.
    thread_local std::array<std::vector<TEntita*>, Druhu> podleDruhu;
    // Clearing keeps the capacity but must be done for every kind, or objects from the previous
    // pass would be drawn again.
    for (std::vector<TEntita*>& d : podleDruhu)
        d.clear();
    for (std::size_t j = 0; j < vse.size(); ++j) {
        // The prefetch is only a hint, but the pointer it uses is read from the vector, hence the
        // bound.
        if (j + 16 < vse.size())
            __builtin_prefetch(&vse[j + 16]->Typ);
        // The range test guards the array index; a kind in range but absent from the order is
        // gathered and then not drawn.
        if (TEntita* e = vse[j]; e->Typ == typ && e->Druh >= 0 && e->Druh < Druhu)
            podleDruhu[std::size_t(e->Druh)].push_back(e);
    }
    // This order decides what covers what; within a kind, objects later in the list are drawn on
    // top.
    for (int druh : poradi)
        if (!podleDruhu[std::size_t(druh)].empty())
            f(druh, podleDruhu[std::size_t(druh)]);
}

} // namespace

void KresliPlochy(TMapa& mapa)
{
    if (!mapa.Platno)
        return;
    QPainter& p = *mapa.Platno;
    const bool tiskarna = mapa.JeTiskarna();
    const double w = ZakladSirkyObjektu(mapa.PixeluNaStupenX, tiskarna);
    const bool oznaceni = mapa.RezimUprav && mapa.ZobrazovatOznaceni;
    std::vector<QPoint> px;
    ProObjekty(mapa, TypPlocha, PoradiPloch, [&](int druh, const std::vector<TEntita*>& objekty) {
        // Surfaces of this kind show only in editing mode with the option on. Being skipped before
        // registration, they get no entry in EntityMapy either.
        if (druh == DruhOznaceni && !oznaceni)
            return;
        for (std::size_t j = 0; j < objekty.size(); ++j) {
            PripravObjekty(objekty, j);
            TEntita* e = objekty[j];
            // Fewer than three points enclose no area; such an object is not registered.
            if (!e->Body || e->Body->VratPocet() < 3)
                continue;
            if (!PridejEntituMapy(mapa, e, &px))
                continue;
            Omez(px);
            const TStylObjektu styl = StylObjektu(TypPlocha, druh, mapa.BarvaPozadi, w,
                                                  mapa.Faktor);
            NastavKresleni(p, styl);
            // Must follow NastavKresleni, since the tile replaces the whole brush.
            if (styl.Vzor >= 0)
                p.setBrush(QBrush(VzorPlochy(styl.Vzor)));
            // Qt closes the polygon from the last point to the first by itself.
            p.drawPolygon(px.data(), int(px.size()));
            if (styl.Vzor >= 0) {
                // Later solid fills must not inherit the tile.
                QBrush b = p.brush();
                b.setTextureImage(QImage());
                b.setStyle(Qt::SolidPattern);
                p.setBrush(b);
            }
        }
    });
    KresliVybranyObjekt(mapa);
}

TPrekryvLinie PrekryvLinie(int druh, double k, double w, double f)
{
    switch (druh) {
    case 0:
        // The overlay appears only above 4000 pixels per degree; below that the empty result,
        // style 0, tells the caller to draw the base line alone.
        if (k / 2000 > 2)
            return {StylCerchovana, Orez(3 * f), Orez(20 * f), 0x808080};
        return {};
    case 4: return {StylCarkovana, Orez((w / 4 + 2) * f), Orez((w / 1.3 + 5) * f), 0xFFFFFF};
    case 8: return {StylTeckovana, Orez((w / 1.7 + 2) * f), Orez((w / 1.3 + 5) * f), 0x000000};
    case 10:
        // Needs more than 10000 pixels per degree. With w = 12 at factor 1 the dashes are 3 wide
        // with a period of 9.
        if (k / 1000 > 10)
            return {StylCarkovana, Orez((w / 6 + 1) * f), Orez((w / 2 + 3) * f), 0xE0E0E0};
        return {};
    case 11: return {StylTeckovana, Orez((w / 1.7 + 2) * f), Orez((w / 1.3 + 5) * f), 0xD5AE89};
    case 12: return {StylCarkovana, Orez((w / 3 + 1) * f), Orez((w / 1.5 + 5) * f), 0xD5AE89};
    case 13: return {StylTeckovana, Orez((w / 3 + 1) * f), Orez((w / 2.5 + 3) * f), 0xD5AE89};
    case 14: return {StylTeckovana, Orez((w / 1.7 + 2) * f), Orez((w / 1.3 + 5) * f), 0x0000FF};
    default: return {};
    }
}

void KresliLinie(TMapa& mapa)
{
    if (!mapa.Platno)
        return;
    QPainter& p = *mapa.Platno;
    const double k = mapa.PixeluNaStupenX;
    // Lines stop widening at 15, reached on screen at 30000 pixels per degree; the widest kinds
    // then measure 29 pixels at factor 1 (1.5 * 15 + 7, cut).
    const double w = std::min(15.0, ZakladSirkyObjektu(k, mapa.JeTiskarna()));
    std::vector<QPoint> px;
    ProObjekty(mapa, TypLinie, PoradiLinii, [&](int druh, const std::vector<TEntita*>& objekty) {
        for (std::size_t j = 0; j < objekty.size(); ++j) {
            PripravObjekty(objekty, j);
            TEntita* e = objekty[j];
            // A line needs two points to have a segment.
            if (!e->Body || e->Body->VratPocet() <= 1)
                continue;
            if (!PridejEntituMapy(mapa, e, &px))
                continue;
            Omez(px);
            NastavKresleni(p, StylObjektu(TypLinie, druh, mapa.BarvaPozadi, w, mapa.Faktor));
            // The base line goes down whole before the overlay, which would otherwise be covered
            // by it.
            p.drawPolyline(px.data(), int(px.size()));
            const TPrekryvLinie pr = PrekryvLinie(druh, k, w, mapa.Faktor);
            if (pr.Styl == 0)
                continue;
            // One phase serves all segments of a line, so the pattern can run on through its
            // bends; it starts again at 0 for the next object.
            int faze = 0;
            for (std::size_t i = 1; i < px.size(); ++i)
                VykresliCaru(p, px[i - 1].x(), px[i - 1].y(), px[i].x(), px[i].y(), pr.Styl,
                             pr.Sirka, pr.Perioda, faze, pr.Barva, mapa.Antialiasing);
        }
    });
    KresliVybranyObjekt(mapa);
}

// Runs at the end of both passes, so when lines follow surfaces the marks are drawn again above
// the lines. It projects the points itself and so does not depend on the object having been
// registered.
void KresliVybranyObjekt(TMapa& mapa)
{
    if (!mapa.Platno || !mapa.VybranyObjekt || !mapa.VybranyObjekt->Body)
        return;
    QPainter& p = *mapa.Platno;
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    p.setBrush(QBrush(QColor(255, 0, 0), Qt::SolidPattern));
    for (const TBod* b : mapa.VybranyObjekt->Body->Body()) {
        int x, y;
        mapa.PrevedNaPixely(b->x, b->y, x, y);
        // Both corners belong to the rectangle, so the mark spans 7 pixels around the point; the
        // size does not follow the device factor.
        p.drawEllipse(QRect(QPoint(x - 3, y - 3), QPoint(x + 3, y + 3)));
    }
}
