// The legend's pictures: their size on a dense screen, the names they show, the empty row of the
// marking surfaces, and swatches drawn with the map's styles.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "mapview/KresleniObjektu.h"
#include "mapview/Piktogramy.h"
#include "mapview/Vysvetlivky.h"
#include "model/NazvyKonstant.h"

namespace {

const QColor Okno(200, 210, 220);

TNazvyKonstant Vestavene()
{
    TNazvyKonstant n;
    n.NastavVestavene();
    return n;
}

// Pixels of a band of rows, between two columns, that differ from the window colour.
int Kresleno(const QImage& img, int x0, int x1, int y0, int y1)
{
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(img.width(), x1); ++x)
            n += img.pixel(x, y) != Okno.rgb();
    return n;
}

TEST(Vysvetlivky, PicturesScaleWithTheScreenWhileSymbolsStaySixteenPixels)
{
    const TNazvyKonstant n = Vestavene();
    for (auto list : {TListVysvetlivek::Mista, TListVysvetlivek::Cesty, TListVysvetlivek::Objekty}) {
        const QImage img = ObrazekVysvetlivek(list, ILItinerar(), n, 144, Okno);
        EXPECT_EQ(img.size(), QSize(907, 682));
        const QImage img96 = ObrazekVysvetlivek(list, ILItinerar(), n, 96, Okno);
        EXPECT_EQ(img96.size(), QSize(605, 455));
    }
    // The places start at x = 5 * 144 / 96 = 7; the first symbol is 16 px tall about row 30.
    const QImage mista = ObrazekVysvetlivek(TListVysvetlivek::Mista, ILItinerar(), n, 144, Okno);
    EXPECT_EQ(Kresleno(mista, 0, 7, 0, 682), 0);
    EXPECT_GT(Kresleno(mista, 7, 23, 22, 38), 0);
    EXPECT_EQ(Kresleno(mista, 7, 23, 0, 22), 0);
}

TEST(Vysvetlivky, KindNamesComeFromTheGivenTables)
{
    TNazvyKonstant n = Vestavene();
    const QImage pred = ObrazekVysvetlivek(TListVysvetlivek::Objekty, ILItinerar(), n, 96, Okno);
    // Forest is the first surface row (y = 20); its name starts at 20 + 61 + 10.
    n.NazevPlosneEntity.Nastav(0, "Wald und Wiesen und Weiden");
    const QImage po = ObrazekVysvetlivek(TListVysvetlivek::Objekty, ILItinerar(), n, 96, Okno);
    EXPECT_EQ(Kresleno(pred, 180, 280, 12, 28), 0) << "the short name ends before x = 180";
    EXPECT_GT(Kresleno(po, 180, 280, 12, 28), 0);
    n.NazevTypuMista.Nastav(1, "");
    const QImage mista = ObrazekVysvetlivek(TListVysvetlivek::Mista, ILItinerar(), n, 96, Okno);
    EXPECT_EQ(Kresleno(mista, 25, 150, 12, 28), 0) << "a place kind without a name shows none";
}

TEST(Vysvetlivky, SurfaceRowsFollowTheDrawingOrderWithTheMarkingRowEmpty)
{
    const QImage img = ObrazekVysvetlivek(TListVysvetlivek::Objekty, ILItinerar(), Vestavene(), 96, Okno);
    const int h = 21, y = 20;
    // The picture ends within the last row; on a taller one the marking row shows empty.
    QImage vysoky(605, 520, QImage::Format_RGB32);
    vysoky.fill(Okno);
    {
        QPainter p(&vysoky);
        QFont f(QStringLiteral("Calibri"));
        f.setPixelSize(13);
        p.setFont(f);
        KresliVysvetlivkyObjektu(p, Vestavene(), 20, y, 61, h, 96, Okno);
    }
    for (int r = 0; r < 22; ++r) {
        const int radek = y + r * h;
        const int n = Kresleno(vysoky, 20, 270, radek - 8, radek + 8);
        if (PoradiPloch[r] == DruhOznaceni)
            EXPECT_EQ(n, 0) << "row " << r;
        else
            EXPECT_GT(n, 0) << "row " << r;
    }
    EXPECT_EQ(PoradiPloch[21], DruhOznaceni);
    // Fields and islands take the white base colour, drawn on the window colour.
    for (int druh : {1, 11}) {
        const int r = int(std::find(std::begin(PoradiPloch), std::end(PoradiPloch), druh) - PoradiPloch);
        EXPECT_EQ(img.pixel(50, y + r * h), qRgb(255, 255, 255)) << druh;
    }
    // Water is its map colour; a river line in the second column too.
    const int voda = int(std::find(std::begin(PoradiPloch), std::end(PoradiPloch), 3) - PoradiPloch);
    EXPECT_EQ(img.pixel(50, y + voda * h), qRgb(137, 174, 213));
    const int reka = int(std::find(std::begin(PoradiLinii), std::end(PoradiLinii), 6) - PoradiLinii);
    EXPECT_EQ(img.pixel(20 + 275 + 30, y + reka * h), qRgb(137, 174, 213));
}

TEST(Vysvetlivky, EveryPathKindAndMarkingHasARow)
{
    const QImage img = ObrazekVysvetlivek(TListVysvetlivek::Cesty, ILItinerar(), Vestavene(), 96, Okno);
    // Markings: 22 rows from y = 20, each with its symbol, and with a stripe from x = 46 to 107
    // except the one-way marking (hiking kind 12), which is no stripe on the map either.
    for (int r = 0; r < 22; ++r) {
        EXPECT_GT(Kresleno(img, 20, 36, 20 + r * 18 - 8, 20 + r * 18 + 8), 0) << "marking row " << r;
        EXPECT_EQ(Kresleno(img, 46, 107, 20 + r * 18 - 4, 20 + r * 18 + 4) > 0, r != 11)
            << "marking row " << r;
    }
    EXPECT_EQ(Kresleno(img, 0, 290, 20 + 22 * 18 - 4, 455), 0);
    // Path kinds 1..11 from x = 300, the line from 326 to 386.
    for (int r = 0; r < 11; ++r)
        EXPECT_GT(Kresleno(img, 326, 386, 20 + r * 18 - 4, 20 + r * 18 + 4), 0) << "path row " << r;
}

} // namespace
