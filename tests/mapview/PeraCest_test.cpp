// Pens of paths by kind, pass and zoom, marking pens and palettes, the stripe layout and the
// one-way path names.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <QImage>
#include <QPainter>

#include "mapview/PeraCest.h"
#include "model/Hrana.h"

namespace {

// One expected answer of VratPeroTypu: the first four fields are its arguments, kresli is the
// returned bool, and the last three are its out values. Where kresli is false those three are
// placeholders and are not compared.
struct RadekPera {
    int typ, pruchod;
    double F, K;
    bool kresli;
    int sirka, b;
    // Written as 0xBBGGRR with red in the low byte, so 0x00FFFF is yellow and 0x0000FF is red.
    TColor barva;
};

TEST(PeroCesty, TableByKindPassAndZoom)
{
    // For kinds 3, 4, 7 and 11 a drawn second pass is two pixels narrower than the first at the
    // same K, which leaves an edge of one pixel on each side: kind 7 at K 1.5 gives 10, then 8.
    // Kind 10 goes the other way, 1 and then 3 at K 0.5, so widths need not fall from pass to
    // pass.
    const RadekPera radky[] = {
        {0, 1, 1, 1, true, 1, 0, 0x000000},
        {0, 2, 1, 1, false, 0, 0, 0},
        {1, 1, 1.5, 1, true, 2, 6, 0x000000},
        {2, 1, 1, 1, true, 2, 10, 0x000000},
        // Kind 3 is one thin line below K = 2 and gains a white inner line from K = 2 on.
        {3, 1, 1, 1.9, true, 3, 0, 0x000000},
        {3, 2, 1, 1.9, false, 0, 0, 0},
        {3, 1, 1, 2, true, 4, 0, 0x000000},
        {3, 2, 1, 2, true, 2, 0, 0xFFFFFF},
        {3, 1, 1, 9, true, 7, 0, 0x000000},
        {3, 2, 1, 9, true, 5, 0, 0xFFFFFF},
        {4, 1, 1, 1.5, true, 6, 0, 0x000000},
        {4, 2, 1, 1.5, true, 4, 0, 0xFFFFFF},
        {5, 2, 1, 3, true, 6, 0, 0x00FFFF},
        {6, 2, 2, 0.5, true, 8, 0, 0x24BFF8},
        {6, 3, 1, 1, false, 0, 0, 0},
        {7, 1, 1, 1.5, true, 10, 0, 0x000000},
        {7, 2, 1, 1.5, true, 8, 0, 0x24BFF8},
        {7, 3, 1, 1.5, true, 1, 0, 0x000000},
        {8, 2, 1, 0.2, true, 5, 0, 0x0000FF},
        {8, 3, 1, 0.2, true, 1, 0, 0x000000},
        {9, 1, 1, 5, true, 2, 4, 0x800000},
        {9, 2, 1, 5, false, 0, 0, 0},
        // Cable car: the dash parameter grows with the zoom up to K = 2.
        {10, 1, 1, 0.5, true, 1, 0, 0x000000},
        {10, 2, 1, 0.5, true, 3, 11, 0x000000},
        {10, 2, 1, 7, true, 5, 14, 0x000000},
        // Steps: grey while thin, black with a silver inner line from K = 2 on.
        {11, 1, 1, 1, true, 3, 0, 0x808080},
        {11, 2, 1, 1, false, 0, 0, 0},
        {11, 1, 1, 3, true, 5, 0, 0x000000},
        {11, 2, 1, 3, true, 3, 0, 0xC0C0C0},
        {12, 1, 1, 1, false, 0, 0, 0},
        {-1, 1, 1, 1, false, 0, 0, 0},
        {4, 0, 1, 1, false, 0, 0, 0},
        {4, 4, 1, 1, false, 0, 0, 0},
    };
    for (const auto& r : radky) {
        // Start values that no row expects, so an out value left alone can be told from one set to
        // 0.
        int w = -7, b = -7;
        TColor c = 0xABCDEF;
        const bool ano = VratPeroTypu(r.typ, r.pruchod, r.F, r.K, w, b, c);
        SCOPED_TRACE(testing::Message() << "kind " << r.typ << " pass " << r.pruchod << " F "
                                        << r.F << " K " << r.K);
        ASSERT_EQ(ano, r.kresli);
        if (ano) {
            EXPECT_EQ(w, r.sirka);
            EXPECT_EQ(b, r.b);
            EXPECT_EQ(c, r.barva);
        } else {
            // Out values stay as they were.
            EXPECT_EQ(w, -7);
            EXPECT_EQ(b, -7);
            EXPECT_EQ(c, 0xABCDEFu);
        }
    }
}

TEST(PeroCesty, DashPeriodAndStyle)
{
    EXPECT_EQ(StylCesty(0), 1);
    EXPECT_EQ(StylCesty(4), 2);
    // Both periods fit the dash parameter plus half of it in whole numbers: 4 + 2 = 6 and 11 + 5 =
    // 16, where the odd 11 shows the half rounded down.
    EXPECT_EQ(PeriodaCesty(4), 6);
    EXPECT_EQ(PeriodaCesty(11), 16);
}

// Expected result of StylZnaceni for a type, a kind and a palette. Style 0 means there is nothing
// to draw, and the colour is then not compared.
struct RadekZnaceni {
    int typ, druh;
    // Chooses between two palettes: kind 2 of type 1 is 0xFF5D59 with it and 0xFF0000 without.
    bool mapa;
    int styl;
    TColor barva;
};

TEST(PeroZnaceni, StyleAndPaletteByTypeAndKind)
{
    const RadekZnaceni radky[] = {
        {1, 1, true, 3, 0x2128EC},  {1, 2, false, 3, 0xFF0000}, {1, 2, true, 3, 0xFF5D59},
        {1, 5, true, 2, 0x983081},  {1, 6, false, 1, 0x800080}, {1, 7, true, 1, 0x8207D2},
        {1, 8, true, 5, 0x0000FF},  {1, 9, true, 3, 0x727272},  {1, 10, false, 4, 0xFF0000},
        {1, 11, true, 0, 0},        {1, 12, true, 3, 0x8207D2}, {1, 0, true, 0, 0},
        {2, 1, true, 1, 0x2128EC},  {2, 3, true, 1, 0x40A21C},  {2, 3, false, 1, 0x00C60E},
        {2, 4, true, 1, 0x24BFF8},  {2, 6, true, 2, 0xFF5D59},  {2, 8, true, 2, 0x24BFF8},
        {2, 9, true, 4, 0x40A21C},  {2, 10, false, 1, 0x000000}, {2, 11, true, 4, 0x727272},
        {2, 12, true, 0, 0},        {3, 2, true, 3, 0xFF5D59},  {3, 5, true, 1, 0x983081},
        {3, 6, false, 2, 0x800080}, {3, 7, true, 3, 0x983081},  {3, 9, true, 3, 0xFF00FF},
        {3, 10, true, 0, 0},        {3, 13, true, 0, 0},        {4, 1, true, 0, 0},
        {2, -3, true, 0, 0},        {3, 1000, true, 0, 0},
    };
    for (const auto& r : radky) {
        TColor c = 0x123456;
        const int styl = StylZnaceni(r.typ, r.druh, r.mapa, c);
        SCOPED_TRACE(testing::Message() << "type " << r.typ << " kind " << r.druh);
        EXPECT_EQ(styl, r.styl);
        if (styl) {
            EXPECT_EQ(c, r.barva);
        }
    }
    EXPECT_EQ(PeriodaZnaceni(1, 5), 0);
    EXPECT_EQ(PeriodaZnaceni(2, 5), 12);
    EXPECT_EQ(PeriodaZnaceni(3, 5), 7);
    EXPECT_EQ(PeriodaZnaceni(4, 5), 19);
    EXPECT_EQ(PeriodaZnaceni(5, 5), 14);
}

TEST(PeroZnaceni, NoStyleZeroesThePhaseAndDrawsNothing)
{
    QImage obraz(40, 20, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    THrana h;
    // Kind 12 is what makes a path one-way in the OneWayArrows test; as a marking to draw it has
    // no style, which is the case needed here.
    h.SeznamPesi.Pridej(12);
    h.NastavZnaceni(TypZnaceniPesi, 12);
    // The phase starts above zero so that the reset can be seen.
    int faze = 5;
    VykresliZnaceni(p, h, TypZnaceniPesi, 2, 10, 38, 10, 4, faze, true, false);
    EXPECT_EQ(faze, 0);
    // Without pole marking the pole stripe is empty too.
    faze = 3;
    VykresliZvyrazneni(p, h, 2, 10, 38, 10, 4, faze);
    EXPECT_EQ(faze, 0);
    p.end();
    for (int x = 0; x < 40; ++x)
        ASSERT_EQ(obraz.pixel(x, 10), qRgb(255, 255, 255)) << x;
}

TEST(PeroZnaceni, StripeInTheMarkingColour)
{
    QImage obraz(40, 20, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    THrana h;
    h.SeznamPesi.Pridej(3);
    h.NastavZnaceni(TypZnaceniPesi, 3);
    int faze = 0;
    VykresliZnaceni(p, h, TypZnaceniPesi, 2, 10, 38, 10, 4, faze, true, false);
    p.end();
    // Kind 3 has the map colour 0x40A21C, which read from the low byte up is red 0x1C = 28, green
    // 0xA2 = 162 and blue 0x40 = 64. The pixel lies on the axis of the stripe, away from its ends.
    EXPECT_EQ(obraz.pixel(20, 10), qRgb(28, 162, 64));
}

TEST(PruhyZnaceni, DistancesAlternateSidesAndMoveOutInPairs)
{
    // Stripe width 5 beside a path 4 wide: the first pair at 5, the second at 9, the third at 13.
    EXPECT_EQ(VzdalenostPruhu(1, 5, 4), 5);
    EXPECT_EQ(VzdalenostPruhu(2, 5, 4), 5);
    // The distances fit the second argument plus (n - 1) / 2 times the third, in whole numbers:
    // stripe 3 gives 5 + 1 * 4 = 9 and stripe 5 gives 5 + 2 * 4 = 13.
    EXPECT_EQ(VzdalenostPruhu(3, 5, 4), 9);
    EXPECT_EQ(VzdalenostPruhu(4, 5, 4), 9);
    EXPECT_EQ(VzdalenostPruhu(5, 5, 4), 13);
    EXPECT_EQ(VzdalenostPruhu(3, 3, 2), 2 + 3);

    // Along a level segment to the right the odd stripes lie below, the even ones above.
    const TUsekPruhu l = PosunPruhu(1, 5, 10, 50, 90, 50);
    EXPECT_EQ(l.x1, 10);
    EXPECT_EQ(l.y1, 55);
    EXPECT_EQ(l.x2, 90);
    EXPECT_EQ(l.y2, 55);
    const TUsekPruhu s = PosunPruhu(2, 5, 10, 50, 90, 50);
    EXPECT_EQ(s.y1, 45);
    EXPECT_EQ(s.y2, 45);
    // Down the screen, the odd side is to the left (x decreases).
    const TUsekPruhu d = PosunPruhu(1, 4, 30, 10, 30, 70);
    EXPECT_EQ(d.x1, 26);
    EXPECT_EQ(d.x2, 26);
    EXPECT_EQ(d.y1, 10);
}

TEST(NazevCesty, OneWayArrows)
{
    struct R {
        const char* nazev;
        bool jednosmerna;
        bool otoceny;
        const char* vysledek;
    };
    // The arrows are single bytes, \xBB pointing right after the name and \xAB pointing left
    // before it. An empty name gets the arrow without a space. A hex escape swallows any hex
    // digits that follow it, so the space after \xAB also keeps the A out of it.
    const R radky[] = {
        {"A", true, false, "A \xBB"},   {"A", true, true, "\xAB A"},
        {"", true, false, "\xBB"},      {"", true, true, "\xAB"},
        {"A", false, false, "A"},       {"A", false, true, "A"},
        {"", false, true, ""},
    };
    for (const auto& r : radky) {
        THrana h;
        h.Nazev = r.nazev;
        // An ordinary kind comes first, so the one-way kind 12 has to be found behind another
        // entry.
        h.SeznamPesi.Pridej(1);
        if (r.jednosmerna)
            h.SeznamPesi.Pridej(12);
        EXPECT_EQ(VratNazevSeSmerem(h, r.otoceny), r.vysledek)
            << r.nazev << " " << r.jednosmerna << r.otoceny;
    }
}

} // namespace
