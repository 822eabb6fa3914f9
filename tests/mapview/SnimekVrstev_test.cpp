// Whole frames of a generated area with every layer: the route's colour along the route and the
// place labels' boxes kept apart.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <QImage>
#include <QPainter>

#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "mapview/Popisky.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Trasa.h"
#include "tools/gen/Generator.h"
#include "tools/gen/Prochazka.h"

namespace {

// Both tests draw this one configuration. Each call builds a new area owned by the caller, so no
// frame shares objects with another.
std::unique_ptr<TOblast> Oblast()
{
    gen::Nastaveni n;
    n.mist = 700;
    n.seed = 41;
    auto o = gen::vytvorOblast(gen::rozvrhni(n));
    o->SpocitejOkraje();
    return o;
}

// The order of the fields matters: the walk is built from *oblast and trasa refers to *cesta, so
// oblast must be initialised first and cesta before trasa. Destruction runs the other way, so the
// walk goes before its area.
struct Snimek {
    std::unique_ptr<TOblast> oblast;
    std::unique_ptr<TTrasa> cesta;
    TTrasa& trasa;
    QImage obraz{900, 700, QImage::Format_RGB32};
    TMapa m;

    // The whole frame is drawn here. A meritko of 0 keeps the view of the whole map; a positive
    // one sets that scale and centres the view on the route's middle place.
    explicit Snimek(double meritko)
        : oblast(Oblast()), cesta(gen::prochazka(*oblast, 10)), trasa(*cesta)
    {
        // 3780 dots per metre is about 96 dpi (3780 * 0.0254 = 96.01), set explicitly so that the
        // picture does not take the machine's default resolution.
        obraz.setDotsPerMeterX(3780);
        obraz.setDotsPerMeterY(3780);
        QPainter p(&obraz);
        m.Inicializuj(oblast.get(), nullptr, &p, &ILItinerar(), 0, 0, obraz.width(),
                      obraz.height(), 10, 1.0, nullptr, nullptr, nullptr, nullptr, nullptr,
                      nullptr);
        m.ZobrazCelouMapu();
        if (meritko > 0) {
            m.NastavMeritko(meritko);
            const auto mista = MistaTrasy(trasa);
            const TUzel* stred = mista[mista.size() / 2];
            // Read the pixels per degree only after the scale is set. The left edge lies 450
            // pixels' worth of degrees west of the place, and the top edge 350 pixels' worth
            // north, as latitude falls down the picture.
            m.DelkaVlevo = stred->ZemDelka - obraz.width() / 2.0 / m.PixeluNaStupenX;
            m.SirkaNahore = stred->ZemSirka + obraz.height() / 2.0 / m.PixeluNaStupenY;
        }
        m.Vykresli(&trasa, nullptr, true, 2);
        p.end();
    }
};

TEST(SnimekSVrstvami, RouteColourAlongTheRoute)
{
    for (double meritko : {25000.0, 10000.0}) {
        Snimek s(meritko);
        ASSERT_GE(CestyTrasy(s.trasa).size(), 3u);
        // BarvaTrasy keeps red in its lowest byte while QRgb keeps it above green and blue:
        // 0x0080FF becomes red 255, green 128, blue 0.
        const QRgb barva = qRgb(s.m.BarvaTrasy & 0xFF, (s.m.BarvaTrasy >> 8) & 0xFF,
                                (s.m.BarvaTrasy >> 16) & 0xFF);
        const int pul = 6; // well inside the band, which is over 20 pixels wide
        int vzorku = 0, zasahu = 0;
        for (const THrana* h : CestyTrasy(s.trasa)) {
            std::vector<QPointF> body;
            const auto pridej = [&](double d, double sir) {
                int x, y;
                s.m.PrevedNaPixely(d, sir, x, y);
                body.emplace_back(x, y);
            };
            pridej(h->Uzel1->ZemDelka, h->Uzel1->ZemSirka);
            for (const TBod* b : h->Tvar->Body())
                pridej(b->x, b->y);
            pridej(h->Uzel2->ZemDelka, h->Uzel2->ZemSirka);
            for (std::size_t i = 1; i < body.size(); ++i) {
                const QPointF a = body[i - 1], b = body[i];
                const double delka = std::hypot(b.x() - a.x(), b.y() - a.y());
                // The points are whole pixels, so a length under 1 means both ends coincide; the
                // normal below would divide by zero.
                if (delka < 1)
                    continue;
                // Unit vector across the segment: from (0,0) to (30,40) the length is 50 and n is
                // (-0.8, 0.6).
                const QPointF n(-(b.y() - a.y()) / delka, (b.x() - a.x()) / delka);
                for (double t = 0; t < delka; t += 4) {
                    const QPointF c = a + (b - a) * (t / delka);
                    // The 20-pixel margin exceeds the 6-pixel reach across the band, so every
                    // pixel read below lies inside the picture.
                    if (c.x() < 20 || c.y() < 20 || c.x() > s.obraz.width() - 20 ||
                        c.y() > s.obraz.height() - 20)
                        continue;
                    ++vzorku;
                    bool nalezeno = false;
                    for (int o = -pul; o <= pul && !nalezeno; ++o) {
                        const QPointF q = c + n * o;
                        nalezeno = s.obraz.pixel(int(q.x()), int(q.y())) == barva;
                    }
                    zasahu += nalezeno;
                }
            }
        }
        // Path lines, stripes and labels lie over parts of the band, but its sides stay visible.
        ASSERT_GE(vzorku, 60) << meritko;
        // Integer arithmetic rounds the limit down: 65 samples need 58 hits.
        EXPECT_GE(zasahu, vzorku * 9 / 10) << meritko;

        // Away from the route the colour does not occur: the top-left corner of the frame.
        int cizich = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                cizich += s.obraz.pixel(x, y) == barva;
        EXPECT_EQ(cizich, 0) << meritko;
    }
}

TEST(SnimekSVrstvami, LabelBoxesOfTheFrameDoNotOverlap)
{
    for (double meritko : {0.0, 50000.0, 10000.0}) {
        Snimek s(meritko);
        const auto& boxy = s.m.PopiskyMapy.Boxy();
        // Without enough boxes the pairwise check would pass with nothing compared.
        ASSERT_GE(boxy.size(), 5u) << meritko;
        for (std::size_t i = 0; i < boxy.size(); ++i) {
            EXPECT_GE(boxy[i].Vpravo, boxy[i].Vlevo);
            // Each pair is checked once. The bounds are inclusive: a box ending at 50 collides
            // with one starting at 50, but not at 51.
            for (std::size_t j = 0; j < i; ++j)
                // A turned text has a box per piece; only different texts must keep apart.
                if (boxy[i].Text != boxy[j].Text)
                    ASSERT_FALSE(boxy[i].Vlevo <= boxy[j].Vpravo &&
                                 boxy[j].Vlevo <= boxy[i].Vpravo &&
                                 boxy[i].Nahore <= boxy[j].Dole && boxy[j].Nahore <= boxy[i].Dole)
                        << "boxes " << j << " and " << i << " at scale " << meritko;
        }
    }
}

} // namespace
