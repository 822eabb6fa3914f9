// The line primitives: rounding, angles, the 1-2-5 step, styled segments and their phase, wide
// and anti-aliased lines and pixel blending.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "mapview/Primitivy.h"
#include "tests/mapview/ZaznamKresleni.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr TColor Cerna = 0x000000;

QImage BilyObraz(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

int Seda(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)); }

// The strokes one call of VykresliCaru records, as (x1, y1, x2, y2) of rounded pen lines.
struct Usek {
    double x1, y1, x2, y2;
};

std::vector<Tah> Nakresli(double x1, double y1, double x2, double y2, int styl, int sirka,
                          int perioda, int& faze, bool vyhlazeni = false)
{
    ZaznamZarizeni z;
    {
        QPainter p(&z);
        VykresliCaru(p, x1, y1, x2, y2, styl, sirka, perioda, faze, Cerna, vyhlazeni);
    }
    return z.tahy();
}

void OcekavejTahy(const std::vector<Tah>& tahy, const std::vector<Usek>& ocekavane)
{
    ASSERT_EQ(tahy.size(), ocekavane.size());
    for (size_t i = 0; i < tahy.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(tahy[i].a.x(), ocekavane[i].x1);
        EXPECT_DOUBLE_EQ(tahy[i].a.y(), ocekavane[i].y1);
        EXPECT_DOUBLE_EQ(tahy[i].b.x(), ocekavane[i].x2);
        EXPECT_DOUBLE_EQ(tahy[i].b.y(), ocekavane[i].y2);
    }
}

} // namespace

TEST(Zaokrouhli, HalvesGoAwayFromZeroAndOutOfRangeSaturates)
{
    struct {
        double x;
        int ocekavano;
    } const pripady[] = {
        {2.5, 3},  {-2.5, -3}, {0.49, 0},  {-0.5, -1},        {0.5, 1},          {0.0, 0},
        {-0.49, 0}, {1.4999, 1}, {-7.5, -8}, {1e300, INT_MAX}, {-1e300, INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        // The sum with the half is rounded as a double before it is cut.
        {0.49999999999999994, 1}, {-0.49999999999999994, -1},
        {2147483646.5, INT_MAX}, {2147483647.4, INT_MAX}, {-2147483647.5, INT_MIN},
        {-2147483648.4, INT_MIN}, {-2147483646.6, -2147483647},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(Zaokrouhli(c.x), c.ocekavano) << c.x;
}

TEST(OrezCele, CutsTowardsZeroAsTruncatingAndRoundingWould)
{
    // The inline cut must give what rounding the truncated value gives, at the ends of the int
    // range and beyond them too.
    const double pripady[] = {0.0, -0.0, 0.999, -0.999, 1.0, -1.0, 7.9, -7.9, 1e-300,
                              2147483646.99, 2147483647.0, 2147483647.5, 2147483648.0,
                              2147483648.5, -2147483647.5, -2147483648.0, -2147483648.5,
                              -2147483649.0, 1e300, -1e300,
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    for (const double x : pripady)
        EXPECT_EQ(OrezCele(x), Zaokrouhli(std::trunc(x))) << x;
    EXPECT_EQ(OrezCele(-2147483647.5), -2147483647);
    EXPECT_EQ(OrezCele(2147483648.0), INT_MAX);
    EXPECT_EQ(OrezCele(-2147483649.0), INT_MIN);
}

TEST(VratUhel, QuadrantsAxesAndZeroVector)
{
    struct {
        double dx, dy, uhel;
    } const pripady[] = {
        {0, 0, 0},           {1, 0, 0},          {-1, 0, Pi},          {0, 1, Pi / 2},
        {0, -1, 3 * Pi / 2}, {1, 1, Pi / 4},     {-1, 1, 3 * Pi / 4},  {-1, -1, 5 * Pi / 4},
        {1, -1, 7 * Pi / 4},
    };
    for (const auto& c : pripady)
        EXPECT_NEAR(VratUhel(c.dx, c.dy), c.uhel, 1e-12) << c.dx << "," << c.dy;
    EXPECT_NEAR(VratUhelBodu(1, -1), 7 * Pi / 4, 1e-12);

    // Everywhere it is atan2 brought into [0, 2*pi).
    for (int dx = -3; dx <= 3; ++dx)
        for (int dy = -3; dy <= 3; ++dy) {
            if (dx == 0 && dy == 0)
                continue;
            double e = std::atan2(double(dy), double(dx));
            if (e < 0)
                e += 2 * Pi;
            const double u = VratUhelBodu(dx, dy);
            EXPECT_NEAR(u, e, 1e-12);
            EXPECT_GE(u, 0.0);
            EXPECT_LT(u, 2 * Pi);
        }
}

TEST(VratKrokStupnice, SmallestStepOfTheSeriesNotBelowTheValue)
{
    struct {
        double v, krok;
    } const pripady[] = {
        {5000, 5000},   {5000.5, 10000}, {0.005, 0.01},  {30000, 20000}, {10000, 10000},
        {10000.01, 20000}, {0, 0.01},    {-3, 0.01},     {0.01, 0.01},   {0.0101, 0.02},
        {0.3, 0.5},     {1, 1},          {1.01, 2},      {3, 5},         {7, 10},
        {150, 200},     {2000, 2000},    {2001, 5000},
    };
    for (const auto& c : pripady)
        EXPECT_DOUBLE_EQ(VratKrokStupnice(c.v), c.krok) << c.v;
}

TEST(VykresliCaru, DashedPeriod15Width2RunsItsPhaseOnToTheNextSegment)
{
    int faze = 0;
    // Dash length 15 / 1.2 - 1 = 11.5: dashes 0-11.5, 15-26.5, 30-40 with rounded pen ends.
    const auto prvni = Nakresli(0, 5, 40, 5, StylCarkovana, 2, 15, faze);
    OcekavejTahy(prvni, {{0, 5, 12, 5}, {15, 5, 27, 5}, {30, 5, 40, 5}});
    EXPECT_EQ(faze, 10);
    for (const Tah& t : prvni)
        EXPECT_DOUBLE_EQ(t.sirka, 2.0);

    // The open dash is completed first (0 to 1.5), then dashes every 15 from 5.
    const auto druhy = Nakresli(40, 5, 80, 5, StylCarkovana, 2, 15, faze);
    OcekavejTahy(druhy, {{40, 5, 42, 5}, {45, 5, 57, 5}, {60, 5, 72, 5}, {75, 5, 80, 5}});
    EXPECT_EQ(faze, 5);
}

TEST(VykresliCaru, DashedWithSmoothingUsesTheLongerDash)
{
    // With smoothing D = 15 / 1.1 - 1 = 12.636..; the strokes are anti-aliased lines on a device
    // without pixel access.
    int faze = 0;
    const auto tahy = Nakresli(0, 5, 20, 5, StylCarkovana, 2, 15, faze, true);
    ASSERT_EQ(tahy.size(), 2u);
    EXPECT_NEAR(tahy[0].b.x(), 15 / 1.1 - 1, 1e-9);
    EXPECT_NEAR(tahy[1].a.x(), 15, 1e-9);
    EXPECT_TRUE(tahy[0].vyhlazeny);
}

TEST(VykresliCaru, ZeroLengthSegmentStrokesOnePixelToTheRight)
{
    int faze = 0;
    OcekavejTahy(Nakresli(7, 9, 7, 9, StylCarkovana, 1, 15, faze), {{7, 9, 8, 9}});
}

TEST(VykresliCaru, DashDotStartsWithADotWhenThePhaseIsPastTheDash)
{
    // 13 * 20 div 20 = 13 < 14: a dot at t = 0, then 7 on the dash of 20 div 3 - 0 = 6.
    int faze = 14;
    auto tahy = Nakresli(0, 0, 30, 0, StylCerchovana, 1, 20, faze);
    ASSERT_GE(tahy.size(), 2u);
    EXPECT_TRUE(tahy[0].bod);
    EXPECT_DOUBLE_EQ(tahy[0].a.x(), 0);
    EXPECT_FALSE(tahy[1].bod);
    EXPECT_DOUBLE_EQ(tahy[1].a.x(), 7);
    EXPECT_DOUBLE_EQ(tahy[1].b.x(), 13);
    EXPECT_EQ(faze, (30 + 14) % 20);

    faze = 13;
    tahy = Nakresli(0, 0, 30, 0, StylCerchovana, 1, 20, faze);
    ASSERT_GE(tahy.size(), 2u);
    EXPECT_FALSE(tahy[0].bod);
    EXPECT_DOUBLE_EQ(tahy[0].b.x(), 6);
    EXPECT_TRUE(tahy[1].bod);
    EXPECT_DOUBLE_EQ(tahy[1].a.x(), 13);
}

TEST(VykresliCaru, DottedDrawsPenDotsEveryPeriod)
{
    int faze = 4;
    const auto tahy = Nakresli(0, 3, 25, 3, StylTeckovana, 3, 10, faze);
    // Round dots of the 3-pixel pen centred on the pixels (6, 3) and (16, 3).
    OcekavejTahy(tahy, {{6.5, 3.5, 6.5, 3.5}, {16.5, 3.5, 16.5, 3.5}});
    for (const Tah& t : tahy) {
        EXPECT_TRUE(t.bod);
        EXPECT_DOUBLE_EQ(t.sirka, 3.0);
    }
    EXPECT_EQ(faze, (25 + 4) % 10);
}

TEST(VykresliCaru, CrossesKeepThePhaseAndOtherStylesResetIt)
{
    int faze = 3;
    const auto krizky = Nakresli(10, 10, 30, 10, StylKrizky, 4, 10, faze);
    EXPECT_EQ(faze, 3);
    // Crosses at t = 7 and 17, each two thin arms over cx - 2 .. cx + 2.
    OcekavejTahy(krizky, {{15, 8, 19, 12}, {15, 12, 19, 8}, {25, 8, 29, 12}, {25, 12, 29, 8}});
    for (const Tah& t : krizky)
        EXPECT_DOUBLE_EQ(t.sirka, 1.0);

    for (int styl : {0, 6, -1}) {
        faze = 7;
        EXPECT_TRUE(Nakresli(0, 0, 50, 0, styl, 2, 10, faze).empty());
        EXPECT_EQ(faze, 0);
    }
    faze = 7;
    OcekavejTahy(Nakresli(0, 0, 50, 0, StylPlna, 2, 10, faze), {{0, 0, 50, 0}});
    EXPECT_EQ(faze, 0);
}

TEST(VykresliCaru, LeftwardsAndDownwardsSegmentKeepsItsDirection)
{
    int faze = 0;
    const auto tahy = Nakresli(50, 0, 20, 30, StylCarkovana, 1, 15, faze);
    ASSERT_FALSE(tahy.empty());
    EXPECT_DOUBLE_EQ(tahy[0].a.x(), 50);
    EXPECT_DOUBLE_EQ(tahy[0].a.y(), 0);
    for (const Tah& t : tahy) {
        EXPECT_LE(t.b.x(), t.a.x());
        EXPECT_GE(t.b.y(), t.a.y());
        // Every stroke stays on the segment x + y = 50.
        EXPECT_NEAR(t.a.x() + t.a.y(), 50, 1.01);
        EXPECT_NEAR(t.b.x() + t.b.y(), 50, 1.01);
    }
}

TEST(VykresliCaru, ZeroWidthAndPeriodAreTreatedAsOne)
{
    // Factors truncated to 0 must neither divide by zero nor loop for ever.
    for (int styl = StylCarkovana; styl <= StylKrizky; ++styl)
        for (int perioda : {0, 1, 2, -5})
            for (bool vyhlazeni : {false, true}) {
                SCOPED_TRACE(testing::Message() << styl << " " << perioda << " " << vyhlazeni);
                int faze = 0;
                const auto tahy = Nakresli(0, 0, 30, 0, styl, 0, perioda, faze, vyhlazeni);
                EXPECT_FALSE(tahy.empty());
                EXPECT_LT(tahy.size(), 200u);
                for (const Tah& t : tahy)
                    EXPECT_GE(t.sirka, 1.0);
                if (styl != StylKrizky) {
                    EXPECT_EQ(faze, 0);
                }
            }
}

TEST(VykresliCaru, PhaseOutsideThePeriodIsBroughtIntoIt)
{
    int a = 25, b = 5;
    EXPECT_EQ(Nakresli(0, 0, 40, 0, StylCarkovana, 1, 10, a).size(),
              Nakresli(0, 0, 40, 0, StylCarkovana, 1, 10, b).size());
    EXPECT_EQ(a, b);
    int c = -5;
    const auto tahy = Nakresli(0, 0, 40, 0, StylCarkovana, 1, 10, c);
    for (const Tah& t : tahy)
        EXPECT_GE(t.a.x(), 0.0);
}

TEST(VykresliCaru, HugeSegmentDrawsOnlyItsVisiblePartWithTheSamePattern)
{
    // A segment far longer than the picture: dashes stay on the 15-pixel grid of its start.
    QImage img = BilyObraz(100, 20);
    {
        QPainter p(&img);
        int faze = 0;
        VykresliCaru(p, -1500000, 10, 1500000, 10, StylCarkovana, 1, 15, faze, Cerna, false);
        EXPECT_EQ(faze, 3000000 % 15);
    }
    // -1500000 is a multiple of 15, so dashes start at x = 0, 15, 30 ... and are 12.5 long.
    for (int x0 : {0, 15, 30, 45, 75}) {
        EXPECT_LT(Seda(img, x0 + 5, 10), 64) << x0;
        EXPECT_GT(Seda(img, x0 + 14, 10), 200) << x0;
    }
    EXPECT_GT(Seda(img, 50, 5), 200);

    ZaznamZarizeni z(100, 20);
    {
        QPainter p(&z);
        int faze = 0;
        VykresliCaru(p, -1500000, 10, 1500000, 10, StylCarkovana, 1, 15, faze, Cerna, false);
    }
    EXPECT_LT(z.tahy().size(), 20u);
}

TEST(VykresliCaru, DashedOnAPictureLeavesGaps)
{
    QImage img = BilyObraz(60, 10);
    {
        QPainter p(&img);
        int faze = 0;
        VykresliCaru(p, 0, 5, 60, 5, StylCarkovana, 1, 15, faze, Cerna, false);
    }
    for (int x : {2, 10, 17, 25, 32, 40})
        EXPECT_LT(Seda(img, x, 5), 64) << x;
    for (int x : {14, 29, 44})
        EXPECT_GT(Seda(img, x, 5), 200) << x;
    EXPECT_GT(Seda(img, 10, 2), 200);

    // Dots of a 3-pixel pen are visible round blots.
    QImage tecky = BilyObraz(60, 10);
    {
        QPainter p(&tecky);
        int faze = 0;
        VykresliCaru(p, 0, 5, 60, 5, StylTeckovana, 3, 10, faze, Cerna, false);
    }
    for (int x : {0, 10, 20, 50}) {
        EXPECT_LT(Seda(tecky, x, 5), 64) << x;
        EXPECT_LT(Seda(tecky, x + 1, 5), 64) << x;
        EXPECT_GT(Seda(tecky, x + 5, 5), 200) << x;
    }
}

TEST(VykresliVyhlazenouCaru, SplitsCoverageBetweenNeighbouringRowsAndColumns)
{
    QImage img = BilyObraz(40, 40);
    {
        QPainter p(&img);
        VykresliVyhlazenouCaru(p, 2, 10, 30, 10, Cerna);    // on a row: full coverage
        VykresliVyhlazenouCaru(p, 2, 20.5, 30, 20.5, Cerna); // between rows: half and half
        VykresliVyhlazenouCaru(p, 35.25, 2, 35.25, 30, Cerna); // steep, a quarter to the right
    }
    EXPECT_LT(Seda(img, 15, 10), 5);
    EXPECT_GT(Seda(img, 15, 11), 250);
    EXPECT_GT(Seda(img, 15, 9), 250);
    EXPECT_NEAR(Seda(img, 15, 20), 128, 3);
    EXPECT_NEAR(Seda(img, 15, 21), 128, 3);
    EXPECT_NEAR(Seda(img, 35, 15), 64, 3);
    EXPECT_NEAR(Seda(img, 36, 15), 191, 3);
    EXPECT_GT(Seda(img, 34, 15), 250);
}

TEST(VykresliVyhlazenouCaru, LineAboveThePictureDoesNotCorruptTheTopRow)
{
    // Just above row 0 the top row gets a small coverage, never a wrapped-around colour.
    QImage img = BilyObraz(20, 5);
    {
        QPainter p(&img);
        VykresliVyhlazenouCaru(p, 0, -0.75, 19, -0.75, Cerna);
    }
    EXPECT_NEAR(Seda(img, 10, 0), 191, 3);
    EXPECT_GT(Seda(img, 10, 1), 250);
}

TEST(VykresliVyhlazenouCaru, HugeLineFinishesAndHitsThePicture)
{
    QImage img = BilyObraz(50, 50);
    {
        QPainter p(&img);
        VykresliVyhlazenouCaru(p, -2e9, 25, 2e9, 25, Cerna);
        VykresliVyhlazenouCaru(p, 10, -1e12, 10, 1e12, Cerna);
    }
    EXPECT_LT(Seda(img, 40, 25), 5);
    EXPECT_LT(Seda(img, 10, 40), 5);
}

TEST(VykresliVyhlazenouCaru, DeviceWithoutPixelAccessUsesThePaintersAntialiasing)
{
    ZaznamZarizeni z;
    {
        QPainter p(&z);
        VykresliVyhlazenouCaru(p, 1, 2, 30, 12, Cerna);
        VykresliSirokouCaru(p, 1, 2, 30, 12, Cerna, 4, true);
        // The caller's hint is left as it was.
        EXPECT_FALSE(p.testRenderHint(QPainter::Antialiasing));
    }
    ASSERT_EQ(z.tahy().size(), 2u);
    EXPECT_TRUE(z.tahy()[0].vyhlazeny);
    EXPECT_DOUBLE_EQ(z.tahy()[0].a.x(), 1);
    EXPECT_DOUBLE_EQ(z.tahy()[0].b.y(), 12);
    EXPECT_TRUE(z.tahy()[1].vyhlazeny);
    EXPECT_DOUBLE_EQ(z.tahy()[1].sirka, 4);

    QPixmap pm(40, 20);
    pm.fill(Qt::white);
    {
        QPainter p(&pm);
        VykresliVyhlazenouCaru(p, 2, 10, 38, 10, Cerna);
    }
    EXPECT_LT(Seda(pm.toImage(), 20, 10), 128);
}

TEST(VykresliSirokouCaru, SmoothedWideLineHasASolidCoreAndSoftEdges)
{
    QImage img = BilyObraz(40, 30);
    {
        QPainter p(&img);
        VykresliSirokouCaru(p, 5, 15, 35, 15, Cerna, 5, true);
    }
    EXPECT_LT(Seda(img, 20, 15), 5);
    EXPECT_LT(Seda(img, 20, 13), 5);   // edges at 15 -+ 2
    EXPECT_LT(Seda(img, 20, 17), 5);
    EXPECT_GT(Seda(img, 20, 19), 250);
    EXPECT_GT(Seda(img, 20, 11), 250);

    QImage tenka = BilyObraz(40, 30);
    {
        QPainter p(&tenka);
        VykresliSirokouCaru(p, 5, 15.5, 35, 15.5, Cerna, 1, true);
    }
    EXPECT_NEAR(Seda(tenka, 20, 15), 128, 3);
}

TEST(SmichejPixel, BlendsByCoverageHonoursTranslationAndIgnoresOutside)
{
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 255));
    {
        QPainter p(&img);
        SmichejPixel(p, 1, 1, 0.5, false, 0x0000FF); // red at half coverage over blue
        SmichejPixel(p, 2, 7, 2.0, true, 0x00FF00);  // steep: pixel (7, 2); coverage capped at 1
        SmichejPixel(p, -1, 3, 1.0, false, 0x0000FF);
        SmichejPixel(p, 30, 3, 1.0, false, 0x0000FF);
        p.translate(4, 5);
        SmichejPixel(p, 0, 0, 1.0, false, 0xFFFFFF);
    }
    EXPECT_EQ(img.pixel(1, 1), qRgb(128, 0, 128));
    EXPECT_EQ(img.pixel(7, 2), qRgb(0, 255, 0));
    EXPECT_EQ(img.pixel(2, 7), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(4, 5), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 255));
}

TEST(VykresliSirokouCaru, FarOffEndsStillDrawTheVisiblePart)
{
    // Segments reaching far beyond the picture, as at the highest zoom.
    for (int sirka : {1, 3, 8})
        for (bool vyhlazeni : {false, true}) {
            SCOPED_TRACE(testing::Message() << sirka << " " << vyhlazeni);
            QImage img = BilyObraz(60, 60);
            {
                QPainter p(&img);
                VykresliSirokouCaru(p, -3e9, 30, 3e9, 30, Cerna, sirka, vyhlazeni);
                VykresliSirokouCaru(p, 20, -1e12, 20, 1e12, Cerna, sirka, vyhlazeni);
                VykresliSirokouCaru(p, -1e9, -1e9, 1e9, 1e9, Cerna, sirka, vyhlazeni);
            }
            EXPECT_LT(Seda(img, 50, 30), 100);
            EXPECT_LT(Seda(img, 20, 50), 100);
            EXPECT_LT(Seda(img, 45, 45), 100);
            EXPECT_GT(Seda(img, 50, 10), 200);
        }
}

TEST(VykresliSirokouCaru, EndsBeyondTheIntegerRangeKeepTheDirection)
{
    // y = 30 + x / 1000 from x = -1e12 to 1e12: a nearly level line through row 30.
    for (bool vyhlazeni : {false, true}) {
        QImage img = BilyObraz(60, 60);
        {
            QPainter p(&img);
            VykresliSirokouCaru(p, -1e12, 30 - 1e9, 1e12, 30 + 1e9, Cerna, 1, vyhlazeni);
        }
        EXPECT_LT(Seda(img, 50, 30), 100) << vyhlazeni;
        EXPECT_GT(Seda(img, 50, 53), 200) << vyhlazeni;
    }
}

TEST(VykresliSirokouCaru, CopiedLinesHaveTheStrokedPixels)
{
    // Wide lines seen twice are copied from kept pixel runs. Each case is drawn stroked (copying
    // off) and then, after two drawings elsewhere that make it kept, copied onto a fresh picture
    // twice (from the table, then from the recent lookups); all three must be the same pixels:
    // inside the picture, a pixel at a time across each edge, under a translation and in dashed
    // and dotted styles.
    struct Pripad {
        std::string nazev;
        double x1, y1, x2, y2;
        int sirka, styl, perioda;
        int posunX, posunY;
    };
    std::vector<Pripad> pripady = {
        {"inside, shallow", 20, 30, 70, 41, 5, StylPlna, 0, 0, 0},
        {"inside, steep up-left", 60, 70, 51, 12, 4, StylPlna, 0, 0, 0},
        {"a dot", 40, 40, 40, 40, 7, StylPlna, 0, 0, 0},
        {"widest kept offset", -100, 20, 400, 25, 3, StylPlna, 0, 0, 0},
        {"wholly outside", -30, -30, -12, -20, 4, StylPlna, 0, 0, 0},
        {"translated onto the picture", -50, -40, -20, -10, 5, StylPlna, 0, 60, 50},
        {"dashed", 5, 10, 75, 60, 3, StylCarkovana, 9, 0, 0},
        {"dotted across an edge", -10, 78, 70, 74, 4, StylTeckovana, 6, 0, 0},
    };
    struct Tvar {
        int dx, dy, sirka;
    };
    for (const Tvar t : {Tvar{30, 4, 5}, Tvar{-3, 25, 4}, Tvar{0, 0, 7}})
        for (int o = -9; o <= 9; ++o) {
            const auto pridej = [&](const char* kraj, double x, double y) {
                pripady.push_back({std::string(kraj) + " " + std::to_string(t.dx) + "," +
                                       std::to_string(t.dy) + " at " + std::to_string(o),
                                   x, y, x + t.dx, y + t.dy, t.sirka, StylPlna, 0, 0, 0});
            };
            pridej("left", o - std::max(0, t.dx), 40);
            pridej("right", 80 + o - std::min(0, t.dx), 40);
            pridej("top", 40, o - std::max(0, t.dy));
            pridej("bottom", 40, 80 + o - std::min(0, t.dy));
        }
    // Short lines of the copied widths have runs of every length from one pixel up.
    for (int sirka = 2; sirka <= 9; ++sirka)
        for (int dx = 0; dx <= 9; ++dx)
            pripady.push_back({"runs, width " + std::to_string(sirka) + " length " +
                                   std::to_string(dx),
                               30, 30, 30.0 + dx, 30.0 + dx / 3, sirka, StylPlna, 0, 0, 0});
    const auto kresli = [](QImage& img, const Pripad& c) {
        QPainter p(&img);
        p.translate(c.posunX, c.posunY);
        int faze = 0;
        VykresliCaru(p, c.x1, c.y1, c.x2, c.y2, c.styl, c.sirka, c.perioda, faze, 0x2040C0,
                     false);
    };
    // The picture stroked, and the picture drawn onto white with copying on.
    const auto tazena = [&](const Pripad& c) {
        KopirovatCary(false);
        QImage img = BilyObraz(80, 80);
        kresli(img, c);
        KopirovatCary(true);
        return img;
    };
    const auto nakreslena = [&](const Pripad& c) {
        QImage img = BilyObraz(80, 80);
        kresli(img, c);
        return img;
    };
    // Seen twice elsewhere: the line's runs are kept from then on.
    const auto udrz = [&](const Pripad& c) {
        nakreslena(c);
        nakreslena(c);
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        const QImage t = tazena(c);
        udrz(c);
        EXPECT_TRUE(nakreslena(c) == t) << "from the table";
        EXPECT_TRUE(nakreslena(c) == t) << "from the recent lookups";
    }

    // A line kept and looked up lately, then a long one kept after it (its runs move the kept
    // ones): the first must still copy its own pixels.
    const Pripad kratka{"short", 30, 30, 36, 33, 5, StylPlna, 0, 0, 0};
    const Pripad dlouha{"long", 10, -200, 14, 280, 6, StylPlna, 0, 0, 0};
    const QImage t = tazena(kratka);
    udrz(kratka);
    udrz(dlouha);
    EXPECT_TRUE(nakreslena(kratka) == t);
}

TEST(TRadaCar, ARunDrawsAndLeavesThePenAsLineByLineDrawing)
{
    // Later layers take their colour and caps from the pen the last line left. Each sequence is
    // drawn line by line through the painter and again as one run, twice over so that the wide
    // lines are copied the second time; pictures and the pen left must be the same.
    struct Cara {
        double x1, y1, x2, y2;
        int styl, sirka, perioda;
        TColor barva;
        bool vyhlazeni;
    };
    const Cara siroka{5, 5, 60, 20, StylPlna, 4, 0, 0x2040C0, false};
    const Cara jina{10, 50, 70, 30, StylPlna, 3, 0, 0x00A000, false};
    const Cara carkovana{5, 70, 75, 60, StylCarkovana, 3, 9, 0x800080, false};
    const Cara tenka{70, 5, 5, 75, StylPlna, 1, 0, 0x0000FF, false};
    const Cara krizky{5, 40, 75, 40, StylKrizky, 4, 6, 0x000000, false};
    const Cara mimo{-60, -60, -20, -30, StylPlna, 5, 0, 0x00FFFF, false};
    const Cara vyhlazena{8, 12, 66, 71, StylPlna, 3, 0, 0xC08000, true};
    const struct {
        const char* nazev;
        std::vector<Cara> cary;
    } pripady[] = {
        {"wide lines of two pens", {siroka, jina, siroka}},
        {"copied, then stroked one pixel wide", {siroka, tenka}},
        {"stroked, then copied", {tenka, jina}},
        {"copied after crosses", {krizky, carkovana}},
        {"crosses after copied lines", {siroka, carkovana, krizky}},
        {"last line off the picture", {jina, mimo}},
        {"anti-aliased among copied", {siroka, vyhlazena, jina}},
        {"anti-aliased last", {jina, vyhlazena}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        for (int kolo = 0; kolo < 2; ++kolo) {
            SCOPED_TRACE(kolo);
            QImage postupne = BilyObraz(80, 80), rada = BilyObraz(80, 80);
            QPen peroPostupne, peroRady;
            {
                QPainter p(&postupne);
                int faze = 0;
                for (const Cara& l : c.cary)
                    VykresliCaru(p, l.x1, l.y1, l.x2, l.y2, l.styl, l.sirka, l.perioda, faze,
                                 l.barva, l.vyhlazeni);
                peroPostupne = p.pen();
            }
            {
                QPainter p(&rada);
                {
                    TRadaCar r(p);
                    int faze = 0;
                    for (const Cara& l : c.cary)
                        VykresliCaru(r, l.x1, l.y1, l.x2, l.y2, l.styl, l.sirka, l.perioda, faze,
                                     l.barva, l.vyhlazeni);
                }
                peroRady = p.pen();
            }
            EXPECT_TRUE(rada == postupne);
            EXPECT_EQ(peroRady.color(), peroPostupne.color());
            EXPECT_EQ(peroRady.width(), peroPostupne.width());
            EXPECT_EQ(peroRady.capStyle(), peroPostupne.capStyle());
            EXPECT_EQ(peroRady.joinStyle(), peroPostupne.joinStyle());
            EXPECT_EQ(peroRady.style(), peroPostupne.style());
        }
    }
}

TEST(VykresliPlnouCaru, DrawsTheWideLineOfTheSameEnds)
{
    // Whole-pixel ends take a shorter way: the pixels must be those of the general wide line,
    // for lines kept or not, off the picture, with ends far away or at the ends of the int range.
    struct Pripad {
        int x1, y1, x2, y2, sirka;
    };
    const Pripad pripady[] = {
        {10, 10, 60, 30, 4},          {70, 5, 12, 66, 3},           {40, 40, 40, 40, 5},
        {20, 20, 50, 50, 1},          {5, 70, 75, 70, 0},           {-40, -40, -10, -20, 5},
        {-999999, 40, 70, 41, 3},     {-1000000, 40, 70, 41, 3},    {40, 10, 41, 1000000, 4},
        {INT_MIN, 20, 60, 30, 4},     {30, INT_MAX, 35, 10, 2},     {INT_MIN, INT_MIN, 5, 5, 6},
    };
    for (int kolo = 0; kolo < 3; ++kolo)
        for (const Pripad& c : pripady) {
            SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << ","
                                              << c.y2 << " width " << c.sirka << " round "
                                              << kolo);
            QImage obecna = BilyObraz(80, 80), plna = BilyObraz(80, 80);
            {
                QPainter p(&obecna);
                VykresliSirokouCaru(p, c.x1, c.y1, c.x2, c.y2, 0x3060A0, c.sirka, false);
            }
            {
                QPainter p(&plna);
                TRadaCar r(p);
                VykresliPlnouCaru(r, c.x1, c.y1, c.x2, c.y2, 0x3060A0, c.sirka);
            }
            EXPECT_TRUE(plna == obecna);
        }
}
