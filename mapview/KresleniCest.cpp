// The path layers of a frame: stripes, tunnels, paths and bridges over the visible segments.
#include "mapview/KresleniCest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <QPainter>

#include "mapview/Mapa.h"
#include "mapview/PeraCest.h"
#include "mapview/Primitivy.h"
#include "model/Hrana.h"
#include "model/Oblast.h"

namespace {

int Orez(double v) { return OrezCele(v); }

// 1 at 10000 pixels per degree of longitude, 2 at 20000; the pens are asked for with it.
double Zoom(const TMapa& m) { return m.PixeluNaStupenX / 10000; }

} // namespace

// Each stripe of a path has a slot of its own, which carries the dash phase and the last end from
// segment to segment. This counts on HranyMapy listing the segments of a path one after another,
// since a change of path clears the slots.
void KresliZnaceni(TMapa& m, int zaklad, bool pesi, bool sportovni)
{
    if (!m.Platno || !(pesi || sportovni))
        return;
    QPainter& p = *m.Platno;
    const double F = m.Faktor, K = Zoom(m);
    const int sw = Orez(zaklad * F);
    struct Slot {
        int faze = 0;
        int x = -1, y = -1;
    };
    std::array<Slot, MaxPruhuCesty + 1> sloty{}; // 1-based
    TRadaCar rada(p);
    const THrana* posledni = nullptr;
    // What a path's segments share is asked for at its first segment.
    bool znaceny = false;
    int w1 = 0;
    for (const THranaMapy& z : m.HranyMapy) {
        const THrana* h = z.Hrana;
        if (!h)
            continue;
        if (h != posledni) {
            sloty.fill(Slot{});
            posledni = h;
            znaceny = (sportovni && h->VratZnaceni(TypZnaceniLyze) != 0) ||
                      (pesi && h->VratZnaceni(TypZnaceniPesi) != 0);
            w1 = 0;
            int b = 0;
            TColor c = 0;
            if (znaceny)
                VratPero(*h, 1, F, K, w1, b, c);
        }
        if (!znaceny)
            continue;
        // Hiking and ski stripes share one count, so after two hiking stripes the first ski stripe
        // is number 3 and lies at the distance of the third.
        int i = 1;
        const auto pruh = [&](int typ, int druh) {
            if (i > MaxPruhuCesty)
                return;
            const TUsekPruhu u = PosunPruhu(i, VzdalenostPruhu(i, sw, w1), z.x1, z.y1, z.x2, z.y2);
            Slot& s = sloty[std::size_t(i)];
            // This kind leaves no end in its slot, so no joining piece is drawn for it, yet it
            // still takes up a stripe number.
            if (typ == TypZnaceniLyze && druh == DruhTycoveZnaceni) {
                VykresliZvyrazneni(rada, *h, u.x1, u.y1, u.x2, u.y2, sw, s.faze);
            } else {
                // Segments shifted sideways no longer meet where the path bends, so a piece from
                // the last end to the new start closes the gap in the stripe's own phase. At -1,
                // -1 there is no last end yet.
                if (s.x != -1 || s.y != -1)
                    VykresliDruhZnaceni(rada, typ, druh, s.x, s.y, u.x1, u.y1, sw, s.faze, true,
                                        m.Antialiasing);
                VykresliDruhZnaceni(rada, typ, druh, u.x1, u.y1, u.x2, u.y2, sw, s.faze, true,
                                    m.Antialiasing);
                s.x = u.x2;
                s.y = u.y2;
            }
            ++i;
        };
        if (pesi)
            for (int druh : h->SeznamPesi)
                pruh(TypZnaceniPesi, druh);
        if (sportovni)
            for (int druh : h->SeznamLyze)
                pruh(TypZnaceniLyze, druh);
    }
}

void KresliTunely(TMapa& m)
{
    if (!m.Platno)
        return;
    QPainter& p = *m.Platno;
    p.setBrush(Qt::NoBrush);
    const double F = m.Faktor, K = Zoom(m);
    const int sirka = Orez(F);
    const int perioda = Orez(m.PixeluNaStupenX / 5000 * F + 5);
    TRadaCar rada(p);
    const THrana* posledni = nullptr;
    int faze = 0;
    for (const THranaMapy& z : m.HranyMapy) {
        const THrana* h = z.Hrana;
        if (!h || h->Specialni != StavbaTunel)
            continue;
        int w1 = 0, b = 0;
        TColor c = 0;
        // Only the width is used, to put the side lines beyond the path's own line; without a
        // first-pass pen the tunnel is skipped.
        if (!VratPero(*h, 1, F, K, w1, b, c))
            continue;
        if (h != posledni) {
            faze = 0;
            posledni = h;
        }
        const double a = VratUhel(z.x2 - z.x1, z.y2 - z.y1);
        // The half is a whole number: a width of 5 gives 2 + 1 = 3 pixels from the axis. At angle
        // 0 that makes ox = 0 and oy = 3, one line below the axis and one above.
        const double o = w1 / 2 + 1;
        const double ox = o * std::sin(a), oy = o * std::cos(a);
        VykresliCaru(rada, z.x1 - ox, z.y1 + oy, z.x2 - ox, z.y2 + oy, StylCarkovana, sirka,
                     perioda, faze, 0x000000, m.Antialiasing);
        VykresliCaru(rada, z.x1 + ox, z.y1 - oy, z.x2 + ox, z.y2 - oy, StylCarkovana, sirka,
                     perioda, faze, 0x000000, m.Antialiasing);
    }
}

void KresliCesty(TMapa& m, int rozsahPrubehu)
{
    if (!m.Platno)
        return;
    QPainter& p = *m.Platno;
    p.setBrush(Qt::NoBrush);
    const double F = m.Faktor, K = Zoom(m);

    // The segments by kind, each list in the frame's order; tunnels are left to their layer. The
    // lists are taken from the last frame for their memory (a frame drawn meanwhile finds none).
    thread_local std::array<std::vector<const THranaMapy*>, 12> volne;
    std::array<std::vector<const THranaMapy*>, 12> podleTypu = std::move(volne);
    for (auto& seznam : podleTypu)
        seznam.clear();
    // The range test guards the index into the twelve lists. They hold pointers into HranyMapy, so
    // that list must not change until they are cleared below.
    for (const THranaMapy& z : m.HranyMapy)
        if (z.Hrana && z.Hrana->Typ >= 0 && z.Hrana->Typ < 12 && z.Hrana->Specialni != StavbaTunel)
            podleTypu[std::size_t(z.Hrana->Typ)].push_back(&z);

    TPrubeh* prubeh = m.Antialiasing ? m.UkazatelPrubehu : nullptr;
    const int start = prubeh ? prubeh->Pozice() : 0;
    TRadaCar rada(p);
    // Passes outside, kinds inside: the first pass of every kind is laid before the second of any,
    // so where paths cross, the later lines lie over the first-pass lines of both.
    for (int pruchod = 1; pruchod <= 3; ++pruchod) {
        for (int j = 0; j < 12; ++j) {
            const int typ = PoradiTypuCest[j];
            int w = 0, b = 0;
            TColor c = 0;
            if ((typ > 0 || m.RezimUprav) && VratPeroTypu(typ, pruchod, F, K, w, b, c)) {
                const THrana* posledni = nullptr;
                int faze = 0;
                const int styl = StylCesty(b), perioda = PeriodaCesty(b);
                const std::vector<const THranaMapy*>& useky = podleTypu[std::size_t(typ)];
                // A solid wide line reads its kept runs, scattered in memory: each is asked for
                // some segments ahead, its slot first, then its runs.
                const bool pripravit = b == 0 && w > 1 && !m.Antialiasing;
                for (std::size_t u = 0; u < useky.size(); ++u) {
                    if (pripravit) {
                        if (u + 8 < useky.size()) {
                            const THranaMapy* d = useky[u + 8];
                            PripravCaru(d->x1, d->y1, d->x2, d->y2, w, false);
                        }
                        if (u + 3 < useky.size()) {
                            const THranaMapy* d = useky[u + 3];
                            PripravCaru(d->x1, d->y1, d->x2, d->y2, w, true);
                        }
                    }
                    const THranaMapy* z = useky[u];
                    if (z->Hrana != posledni) {
                        faze = 0;
                        posledni = z->Hrana;
                    }
                    VykresliCaru(rada, z->x1, z->y1, z->x2, z->y2, styl, w, perioda, faze, c,
                                 m.Antialiasing);
                }
            }
            if (prubeh) {
                // Dividing by 24 fills the range after two of the three passes: with 240 the
                // second pass begins at 120, and the third is held at 240 by the cap. The product
                // is taken in long long so that a large range does not overflow.
                const long long krok = (static_cast<long long>(pruchod - 1) * 12 + j) * rozsahPrubehu / 24;
                prubeh->NastavPozici(start + int(std::min<long long>(krok, rozsahPrubehu)));
            }
        }
    }
    rada.VyrovnejPero();
    for (auto& seznam : podleTypu)
        seznam.clear();
    volne = std::move(podleTypu);

    if (const THrana* h = m.VybranaCesta; h && h->Tvar) {
        // Saved and restored so that the red brush and the black pen do not reach later drawing.
        p.save();
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(255, 0, 0));
        for (const TBod* t : h->Tvar->Body()) {
            const int x = Orez(m.PocatekX + (t->x - m.DelkaVlevo) * m.PixeluNaStupenX);
            const int y = Orez(m.PocatekY + (m.SirkaNahore - t->y) * m.PixeluNaStupenY);
            p.drawEllipse(QRect(x - 3, y - 3, 6, 6));
        }
        p.restore();
    }
}

void KresliMosty(TMapa& m, int uroven)
{
    if (!m.Platno)
        return;
    QPainter& p = *m.Platno;
    p.setBrush(Qt::NoBrush);
    const double F = m.Faktor, K = Zoom(m), k = m.PixeluNaStupenX;
    // The length of the parapet's end pieces before the device factor: 5 at k = 10000, and at most
    // 10, reached at k = 35000.
    const double E = std::min(k / 5000, 7.0) + 3;
    const int bw = Orez(3 * F);
    const double e = E * F;
    TRadaCar rada(p);
    const THrana* posledni = nullptr;
    int faze = 0;
    for (const THranaMapy& z : m.HranyMapy) {
        const THrana* h = z.Hrana;
        if (!h || h->Specialni != StavbaMost)
            continue;
        if (h != posledni) {
            faze = 0;
            posledni = h;
        }
        int w1 = 0;
        // The first pass draws no path line: it takes the width and adds the parapets. Passes 2
        // and 3 then lay the inner lines over them, also on segments too short for parapets.
        for (int pruchod = 1; pruchod <= 3; ++pruchod) {
            int w = 0, b = 0;
            TColor c = 0;
            if (!VratPero(*h, pruchod, F, K, w, b, c))
                continue;
            if (pruchod > 1) {
                VykresliCaru(rada, z.x1, z.y1, z.x2, z.y2, StylCesty(b), w, PeriodaCesty(b), faze,
                             c, m.Antialiasing);
                continue;
            }
            w1 = w;
            const double dx = z.x2 - z.x1, dy = z.y2 - z.y1;
            // With F = 1 and k = 10000 a segment must be longer than 15 pixels: 5 are cut from
            // each end, so more than a third is left for the straight part.
            if (!(Orez(std::sqrt(dx * dx + dy * dy)) > 3 * E * F && uroven <= 1 && k > 2000))
                continue;
            const double a = VratUhel(dx, dy);
            const double ux = std::cos(a), uy = std::sin(a);
            const double nx = -std::sin(a), ny = std::cos(a);
            // Markings shown beside the path push the parapets outward. With w1 = 5, bw = 3 and F
            // = 1 the offset o is 8 / 2 + 1 = 5 without them and 15 / 2 + 1 = 8 with them.
            int hw = w1 + bw;
            if ((m.CykloZnaceni && h->VratZnaceni(TypZnaceniLyze) != 0) ||
                (m.PesiZnaceni && h->VratZnaceni(TypZnaceniPesi) != 0))
                hw = Orez(hw + 7 * F);
            const double o = hw / 2 + 1;
            const auto cara = [&](double x1, double y1, double x2, double y2) {
                VykresliSirokouCaru(rada, x1, y1, x2, y2, 0x808080, bw, m.Antialiasing);
            };
            for (int strana : {1, -1}) {
                const double sx = z.x1 + strana * o * nx, sy = z.y1 + strana * o * ny;
                const double tx = z.x2 + strana * o * nx, ty = z.y2 + strana * o * ny;
                // The straight part, then a slanted wing outward at each end. For a level segment
                // from (0, 0) to (100, 0) with o = 5 and e = 5, side 1 is the line (5, 5) to (95,
                // 5) with wings to (0, 10) and (100, 10).
                cara(sx + e * ux, sy + e * uy, tx - e * ux, ty - e * uy);
                cara(sx + e * ux, sy + e * uy, sx + strana * e * nx, sy + strana * e * ny);
                cara(tx - e * ux, ty - e * uy, tx + strana * e * nx, ty + strana * e * ny);
            }
        }
    }
}
