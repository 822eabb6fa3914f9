// The pictogram lists: which positions hold a picture, sizes for both screen densities, the
// trail-marking colours, the surface fill tiles and drawing a picture where it belongs.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "mapview/Piktogramy.h"
#include "mapview/PeraCest.h"

namespace {

// The positions expected to hold a picture. The gaps are 97 to 110 and 123, which leaves 150
// pictures in a list of 165; anything below 0 or above 164 is false too. Adding a picture in a gap
// means changing this as well.
bool MaPozice(int i)
{
    return (i >= 0 && i <= 96) || (i >= 111 && i <= 122) || (i >= 124 && i <= 133) ||
           (i >= 134 && i <= 144) || i == 145 || i == 146 || (i >= 147 && i <= 159) ||
           (i >= 160 && i <= 164);
}

// The pixel just right of and below the exact centre, (8, 8) of 16 or (16, 16) of 32, since both
// sides are even.
QColor Stred(const QImage& img)
{
    return QColor::fromRgba(img.pixel(img.width() / 2, img.height() / 2));
}

} // namespace

TEST(Piktogramy, EveryIndexedPositionHasAPictureInBothSizes)
{
    const TSeznamObrazku& s = ILItinerar();
    ASSERT_EQ(s.Pocet(), 165);
    EXPECT_EQ(s.Sirka(), 16);
    EXPECT_EQ(s.Vyska(), 16);
    // Runs past both ends of the list, so indexes out of range must give the same empty answers as
    // the gaps.
    for (int i = -2; i < 168; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.MaObrazek(i), MaPozice(i));
        if (!MaPozice(i)) {
            EXPECT_TRUE(s.Obrazek(i).isNull());
            EXPECT_TRUE(s.Ikona(i).isNull());
            continue;
        }
        const QImage& maly = s.Obrazek(i, false);
        const QImage& velky = s.Obrazek(i, true);
        EXPECT_EQ(maly.size(), QSize(16, 16));
        EXPECT_EQ(maly.devicePixelRatio(), 1.0);
        EXPECT_EQ(velky.size(), QSize(32, 32));
        EXPECT_EQ(velky.devicePixelRatio(), 2.0);
        // Twice the pixels at twice the density: both pictures take up the same 16 x 16 units when
        // drawn.
        EXPECT_EQ(velky.deviceIndependentSize(), QSizeF(16, 16));
    }
}

TEST(Piktogramy, NoTwoPicturesAreTheSame)
{
    // A symbol drawn for the wrong position, or twice, shows up as two equal pictures.
    for (const TSeznamObrazku* s : {&ILItinerar(), &ILPocasiVetry()})
        for (bool velky : {false, true})
            for (int i = 0; i < s->Pocet(); ++i)
                for (int j = i + 1; j < s->Pocet(); ++j)
                    if (s->MaObrazek(i) && s->MaObrazek(j)) {
                        // Images are compared by content, and only within one size. Gaps are
                        // skipped because their null images would be equal to each other. For the
                        // 150 itinerary pictures this makes 150 * 149 / 2 = 11175 pairs per size.
                        EXPECT_NE(s->Obrazek(i, velky), s->Obrazek(j, velky)) << i << " " << j;
                    }
    // The loop above passes over missing pictures silently, so the count and the presence of all
    // twelve are checked on their own.
    EXPECT_EQ(ILPocasiVetry().Pocet(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_TRUE(ILPocasiVetry().MaObrazek(i)) << i;
}

TEST(Piktogramy, HikingMarkingsShowTheirColourInTheMiddleStripe)
{
    struct {
        int index;
        bool (*barva)(const QColor&);
    } const pripady[] = {
        {111, [](const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }},
        {112, [](const QColor& c) { return c.blue() > 200 && c.red() < 80; }},
        {113, [](const QColor& c) { return c.green() > 140 && c.red() < 60 && c.blue() < 90; }},
        {114, [](const QColor& c) { return c.red() > 200 && c.green() > 160 && c.blue() < 80; }},
        {120, [](const QColor& c) { return c.lightness() < 60; }},
    };
    for (const auto& c : pripady)
        for (bool velky : {false, true}) {
            const QImage& img = ILItinerar().Obrazek(c.index, velky);
            EXPECT_TRUE(c.barva(Stred(img))) << c.index << " " << Stred(img).name().toStdString();
            // White stripes above and below the colour.
            const QColor nad = QColor::fromRgba(img.pixel(img.width() / 2, img.height() * 5 / 16));
            EXPECT_GT(nad.lightness(), 240) << c.index;
        }
}

TEST(Piktogramy, SurfaceTilesAreTwoColourStaggeredPatterns)
{
    const QRgb zelena = qRgb(198, 231, 148), motivZ = qRgb(148, 189, 90);
    struct {
        int index;
        QRgb podklad, motiv;
        bool vsudeMotiv; // spread over the whole tile rather than two quarters
    } const pripady[] = {
        {160, zelena, motivZ, false},
        {161, zelena, motivZ, false},
        {162, zelena, motivZ, false},
        {163, zelena, motivZ, false},
        {164, qRgb(239, 239, 222), qRgb(132, 181, 74), true},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.index);
        const QImage t = VzorPlochy(c.index);
        ASSERT_EQ(t.size(), QSize(16, 16));
        // Motif pixels per quarter, indexed (y / 8) * 2 + x / 8: 0 is top left, 1 top right, 2
        // bottom left and 3 bottom right. The pixel x = 10, y = 3 counts in quarter 1.
        int ctvrt[4] = {0, 0, 0, 0};
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb p = t.pixel(x, y) | 0xFF000000u;
                ASSERT_TRUE(p == c.podklad || p == c.motiv) << x << "," << y;
                if (p == c.motiv)
                    ++ctvrt[(y / 8) * 2 + x / 8];
            }
        EXPECT_GT(ctvrt[0], 3); // top left
        EXPECT_GT(ctvrt[3], 3); // bottom right
        if (c.vsudeMotiv) {
            EXPECT_GT(ctvrt[1], 3);
            EXPECT_GT(ctvrt[2], 3);
        } else {
            EXPECT_EQ(ctvrt[1], 0);
            EXPECT_EQ(ctvrt[2], 0);
        }
        // The list holds the same tile.
        EXPECT_EQ(ILItinerar().Obrazek(c.index).convertToFormat(QImage::Format_RGB32), t);
    }
    // The neighbours on both sides of the tile range. Position 159 does hold a picture in the
    // list, but it is not a tile.
    EXPECT_TRUE(VzorPlochy(159).isNull());
    EXPECT_TRUE(VzorPlochy(165).isNull());
}

TEST(Piktogramy, PlaceSymbolsHaveAWhiteRimAndAClearCorner)
{
    // The castle tower starts at x = 3: the pixel beside it is the rim, the edge is clear.
    const QImage hrad = ILItinerar().Obrazek(12).convertToFormat(QImage::Format_ARGB32);
    const QColor lem = QColor::fromRgba(hrad.pixel(2, 10));
    EXPECT_GT(lem.alpha(), 150);
    EXPECT_GT(lem.lightness(), 230);
    EXPECT_EQ(qAlpha(hrad.pixel(0, 10)), 0);
    const QColor telo = QColor::fromRgba(hrad.pixel(4, 12));
    EXPECT_GT(telo.red(), 120);
    EXPECT_LT(telo.green(), 80);
}

TEST(Piktogramy, DrawsAtItsPlaceAndUsesTheLargePictureOnDenseDevices)
{
    const TSeznamObrazku& s = ILItinerar();
    QImage obr(40, 40, QImage::Format_RGB32);
    obr.fill(Qt::white);
    {
        QPainter p(&obr);
        s.Nakresli(p, 10, 10, 112);
        // Drawn at the corner on purpose: anything painted would cover the pixel (5, 5) checked
        // below, which the picture at (10, 10) does not reach.
        s.Nakresli(p, 0, 0, 300); // no picture: nothing
        s.Nakresli(p, 0, 0, -1);
    }
    EXPECT_GT(QColor(obr.pixel(18, 18)).blue(), 200);
    EXPECT_LT(QColor(obr.pixel(18, 18)).red(), 80);
    EXPECT_EQ(obr.pixel(5, 5), qRgb(255, 255, 255));

    QImage husty(80, 80, QImage::Format_RGB32);
    husty.setDevicePixelRatio(2);
    husty.fill(Qt::white);
    QImage ocekavany(80, 80, QImage::Format_RGB32);
    ocekavany.fill(Qt::white);
    {
        QPainter p(&husty);
        // At density 2 the place (10, 10) is device pixel (20, 20), where the expected image puts
        // the large picture.
        s.Nakresli(p, 10, 10, 39);
        QPainter q(&ocekavany);
        QImage velky = s.Obrazek(39, true);
        // Changes a copy, not the list's picture. With density 1 the 32 pixels are drawn one to
        // one; with 2 they would shrink to 16 on this plain image.
        velky.setDevicePixelRatio(1);
        q.drawImage(QPoint(20, 20), velky);
    }
    husty.setDevicePixelRatio(1);
    EXPECT_EQ(husty, ocekavany);

    const QIcon ikona = s.Ikona(39);
    const QPixmap ostry = ikona.pixmap(QSize(16, 16), 2.0);
    EXPECT_EQ(ostry.size(), QSize(32, 32));
    EXPECT_EQ(ikona.pixmap(QSize(16, 16), 1.0).size(), QSize(16, 16));
}

TEST(Piktogramy, GeocacheKindsMapToTheirPictures)
{
    EXPECT_EQ(PiktogramKeseDruhu(1), 83);
    // The kinds checked from 2 up fit 145 + kind, as in 145 + 14 = 159; kind 1 stands apart.
    EXPECT_EQ(PiktogramKeseDruhu(2), 147);
    EXPECT_EQ(PiktogramKeseDruhu(3), 148);
    EXPECT_EQ(PiktogramKeseDruhu(14), 159);
    // Unknown kinds give -1, an index for which the lists draw nothing.
    for (int druh : {0, -1, 15, 1000})
        EXPECT_EQ(PiktogramKeseDruhu(druh), -1) << druh;
}

TEST(Piktogramy, StatisticsRowsHaveTwentyTwoPicturesAllDifferent)
{
    const TSeznamObrazku& s = ILStatistika();
    ASSERT_EQ(s.Pocet(), 22);
    for (bool velky : {false, true})
        for (int i = 0; i < s.Pocet(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(s.MaObrazek(i));
            EXPECT_EQ(s.Obrazek(i, velky).size(), velky ? QSize(32, 32) : QSize(16, 16));
            for (int j = i + 1; j < s.Pocet(); ++j)
                EXPECT_NE(s.Obrazek(i, velky), s.Obrazek(j, velky)) << j;
            // Not a place symbol of the itinerary list at the same position.
            EXPECT_NE(s.Obrazek(i, velky), ILItinerar().Obrazek(i, velky));
        }
    EXPECT_FALSE(s.MaObrazek(22));
    EXPECT_FALSE(s.MaObrazek(-1));
}

TEST(Piktogramy, PathKindsOfTheStatisticsArePiecesOfTheirMapLines)
{
    // Every pass of the kind's map pen leaves its colour, and the piece is as thick as the widest
    // pen, at the device factor of each size.
    for (int typ = 1; typ <= 11; ++typ)
        for (bool velky : {false, true}) {
            SCOPED_TRACE(testing::Message() << "kind " << typ << (velky ? " large" : " small"));
            const QImage img = ILStatistika().Obrazek(typ, velky).convertToFormat(QImage::Format_ARGB32);
            std::vector<QRgb> barvy;
            // The widest pen is not always the first pass: kind 10 has a wider second one.
            int nejsirsi = 0;
            for (int pruchod = 1; pruchod <= 3; ++pruchod) {
                int w = 0, b = 0;
                TColor c = 0;
                // Passes that the kind lacks return false and add nothing. Kind 3 at factor 1 and
                // K = 2 gives black 4 wide and white 2 wide, so both colours must appear and the
                // widest is 4.
                if (VratPeroTypu(typ, pruchod, velky ? 2 : 1, 2.0, w, b, c)) {
                    barvy.push_back(BarvaQt(c).rgb());
                    nejsirsi = std::max(nejsirsi, w);
                }
            }
            ASSERT_FALSE(barvy.empty());
            for (QRgb barva : barvy) {
                // Only a fully opaque pixel of the exact colour counts, so a blended edge cannot
                // pass for the pen.
                bool nalezena = false;
                for (int y = 0; y < img.height() && !nalezena; ++y)
                    for (int x = 0; x < img.width() && !nalezena; ++x)
                        nalezena = qAlpha(img.pixel(x, y)) == 255 && (img.pixel(x, y) | 0xFF000000u) == barva;
                EXPECT_TRUE(nalezena) << std::hex << barva;
            }
            int radku = 0;
            for (int y = 0; y < img.height(); ++y) {
                bool plny = false;
                for (int x = 0; x < img.width() && !plny; ++x)
                    plny = qAlpha(img.pixel(x, y)) > 0;
                radku += plny;
            }
            // Rows with even a faint pixel were counted, so a soft edge spilling into one more row
            // would fail: kind 3 must fill exactly 4 rows in the small picture.
            EXPECT_EQ(radku, nejsirsi);
        }
}
