// The route, track and waypoint layers of a frame.
#include "mapview/KresleniTrasy.h"

#include <cmath>

#include <QPainter>

#include "gps/Gps.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "mapview/Primitivy.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/Trasa.h"

namespace {

int Orez(double v) { return OrezCele(v); }

// Round caps and joins matter because KresliStopu draws a track as separate lines: with flat caps
// a wide pen would leave notches at the bends. The floor of 1 keeps a truncated width of 0 from
// becoming Qt's cosmetic pen.
void NastavPero(QPainter& p, TColor barva, int sirka)
{
    QPen pero(BarvaQt(barva));
    pero.setWidth(std::max(1, sirka));
    pero.setStyle(Qt::SolidLine);
    pero.setCapStyle(Qt::RoundCap);
    pero.setJoinStyle(Qt::RoundJoin);
    p.setPen(pero);
}

} // namespace

// At k = 20000 this gives 2 on the screen (2.22 truncated) and 1 on a printer (1.11 truncated).
int BonusPriblizeni(double k, bool tiskarna) { return Orez(k / (tiskarna ? 18000 : 9000)); }

// The bonus counts twice here. Width 4 at factor 1 and k = 20000 gives 4 + 2 * 2 = 8 on the screen
// and 1.5 * 4 + 2 * 1 = 8 on a printer.
int SirkaTrasyNaMape(double F, int sirka, double k, bool tiskarna)
{
    const int z = BonusPriblizeni(k, tiskarna);
    return Orez((tiskarna ? 1.5 : 1.0) * F * sirka + 2 * z);
}

void KresliTrasu(TMapa& m, const TTrasa* trasa)
{
    if (!m.Platno || !trasa || !trasa->Hrany)
        return;
    QPainter& p = *m.Platno;
    const int sirka = SirkaTrasyNaMape(m.Faktor, m.SirkaTrasy, m.PixeluNaStupenX, m.JeTiskarna());
    // The same projection as PrevedNaPixely but left in doubles, so the band's segments are not
    // rounded to whole pixels before they are drawn.
    const auto x = [&](double d) { return m.PocatekX + (d - m.DelkaVlevo) * m.PixeluNaStupenX; };
    const auto y = [&](double s) { return m.PocatekY + (m.SirkaNahore - s) * m.PixeluNaStupenY; };
    TRadaCar rada(p);
    for (const THrana* h : CestyTrasy(*trasa)) {
        if (!h)
            continue;
        // Reset for each path, so no line is drawn from the end of one path to the start of the
        // next.
        bool prvni = true;
        double px = 0, py = 0;
        const auto bod = [&](double d, double s) {
            const double bx = x(d), by = y(s);
            if (!prvni)
                VykresliSirokouCaru(rada, px, py, bx, by, m.BarvaTrasy, sirka, m.Antialiasing);
            prvni = false;
            px = bx;
            py = by;
        };
        if (h->Uzel1)
            bod(h->Uzel1->ZemDelka, h->Uzel1->ZemSirka);
        if (h->Tvar)
            for (const TBod* t : h->Tvar->Body())
                bod(t->x, t->y);
        if (h->Uzel2)
            bod(h->Uzel2->ZemDelka, h->Uzel2->ZemSirka);
    }
}

void KresliStopu(TMapa& m, TTrack& stopa)
{
    if (!m.Platno || stopa.size() < 2)
        return;
    QPainter& p = *m.Platno;
    const TObdelnikMapy b = m.ViditelnyObdelnik();
    const TPlt* predchozi = nullptr;
    for (const TPlt* bod : stopa) {
        // The test in degrees drops a piece when both its ends lie beyond the same side of the
        // view, before anything is projected.
        if (predchozi && bod &&
            TMapa::UsekVObdelnikuD(predchozi->ZemDelka, predchozi->ZemSirka, bod->ZemDelka,
                                   bod->ZemSirka, b.W, b.S, b.E, b.N)) {
            int x1, y1, x2, y2;
            m.PrevedNaPixely(predchozi->ZemDelka, predchozi->ZemSirka, x1, y1);
            m.PrevedNaPixely(bod->ZemDelka, bod->ZemSirka, x2, y2);
            p.drawLine(x1, y1, x2, y2);
            // The record keeps the address of the track, so the track must outlive the entries in
            // TracksMapy.
            m.TracksMapy.push_back({y1, y2, x1, x2, &stopa});
        }
        // A null point is passed over and the line runs on from the last real point to the next
        // one.
        if (bod)
            predchozi = bod;
    }
}

void KresliStopy(TMapa& m, const TTracks& stopy, int rezimGps)
{
    if (!m.Platno)
        return;
    QPainter& p = *m.Platno;
    p.save();
    const bool tiskarna = m.JeTiskarna();
    const double F = m.Faktor;
    const int z = BonusPriblizeni(m.PixeluNaStupenX, tiskarna);
    if (rezimGps == 2) {
        NastavPero(p, m.BarvaStopy, Orez((tiskarna ? 1.5 : 1.0) * F * m.SirkaStopy + 2 * z));
        for (TTrack* t : stopy)
            if (t && t != m.VybranaStopa)
                KresliStopu(m, *t);
    }
    // Drawn after the other tracks, which skipped it above, so none of them covers it.
    if (TTrack* vybrana = m.VybranaStopa) {
        if (rezimGps == 2) {
            // Black around a coloured track and white around a black one. The halo pen is 2 pixels
            // wider than the track drawn over it: width 3, factor 1 and bonus 1 give 6 under 4,
            // one pixel showing on each side.
            const TColor halo = (m.BarvaStopy & 0xFFFFFF) == 0 ? 0xFFFFFF : 0x000000;
            NastavPero(p, halo, Orez(m.SirkaStopy * F + z + 2));
            KresliStopu(m, *vybrana);
        }
        NastavPero(p, m.BarvaStopy, Orez(m.SirkaStopy * F + z));
        KresliStopu(m, *vybrana);
    }
    p.restore();
}

void KresliBody(TMapa& m, const TWpts& body)
{
    if (!m.Platno)
        return;
    QPainter& p = *m.Platno;
    p.save();
    const int z = BonusPriblizeni(m.PixeluNaStupenX, m.JeTiskarna());
    const int d = Orez(m.SirkaBodu * m.Faktor + z);
    // Half the symbol's size, used to centre it on the point.
    const int hw = m.ObrazkyMist ? m.ObrazkyMist->Sirka() / 2 : 8;
    const int hh = m.ObrazkyMist ? m.ObrazkyMist->Vyska() / 2 : 8;
    p.setBrush(BarvaQt(m.BarvaBodu));
    const TColor zvyrazneni = (m.BarvaBodu & 0xFFFFFF) == 0 ? 0xFFFFFF : 0x000000;
    const auto tecka = [&](int x, int y, TColor pero) {
        p.setPen(QPen(BarvaQt(pero), 1));
        // Halving first and doubling after makes the size even and the dot symmetric about the
        // point: d = 7 gives a 6 pixel dot starting 3 pixels left of x.
        p.drawEllipse(QRect(x - d / 2, y - d / 2, d / 2 * 2, d / 2 * 2));
    };
    for (TWpt* w : body) {
        if (!w)
            continue;
        int x, y;
        m.PrevedNaPixely(w->ZemDelka, w->ZemSirka, x, y);
        if (!(0 < x && x < m.SirkaPlatna && 0 < y && y < m.VyskaPlatna))
            continue;
        const bool vybrany = w == m.VybranyBod;
        if (w->Druh == 0) {
            tecka(x, y, vybrany ? zvyrazneni : m.BarvaBodu);
        } else {
            // The dot goes down before the symbol, so it shows as a backing around a selected
            // geocache.
            if (vybrany)
                tecka(x, y, m.BarvaBodu);
            const int obrazek = PiktogramKeseDruhu(w->Druh);
            if (m.ObrazkyMist && obrazek >= 0)
                m.ObrazkyMist->Nakresli(p, x - hw, y - hh, obrazek);
        }
        m.WptsMapy.push_back({y, x, w});
    }
    p.restore();
}
