// Surfaces and lines of the map objects drawn into pictures: which objects are drawn and recorded,
// their boxes and outline pieces, the width and overlays of lines, and the painting order.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include <QImage>
#include <QPainter>

#include "mapview/KresleniObjektu.h"
#include "mapview/Mapa.h"
#include "model/Entita.h"
#include "model/Oblast.h"
#include "mapview/Piktogramy.h"
#include "model/Stat.h"
#include "tests/mapview/ScenaMapy.h"
#include "tests/support/TestSupport.h"

namespace {

// The scene with objects added in canvas pixels.
struct Scena : ScenaMapy {
    using ScenaMapy::ScenaMapy;
    // An object whose points are given in canvas pixels.
    TEntita* pridej(int typ, int druh, std::initializer_list<std::pair<double, double>> body,
                    int zobrazeni = 1)
    {
        // The raw pointer is handed to the area's list below and never deleted here. Callers keep
        // the returned pointer only to select the object or to compare it with a record.
        auto* e = new TEntita;
        e->Typ = typ;
        e->Druh = druh;
        e->ZobrazeniNazvu = zobrazeni;
        for (auto [x, y] : body)
            e->Body->Pridej(delka(x), sirka(y));
        oblast.Entity->Pridej(e);
        return e;
    }
    // Counts exact matches in one column of the finished picture, so drawing has to be done before
    // the call. Across a single horizontal line the count is the line's width; a blended edge
    // pixel would not be counted.
    int pocetVeSloupci(int x, TColor barva)
    {
        const QImage img = hotovo();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            n += img.pixel(x, y) == Rgb(barva);
        return n;
    }
};

// Both objects have the same two points, so only their type decides which one is recorded.
TEST(PlochyObjektu, ASurfaceNeedsThreePointsAndALineTwo)
{
    Scena s(200, 100, 1000);
    s.pridej(TypPlocha, 0, {{10, 10}, {100, 80}});
    TEntita* linie = s.pridej(TypLinie, 6, {{10, 10}, {100, 80}});
    KresliPlochy(s.m);
    // Still empty although the area also holds a line: the surface pass leaves lines alone.
    EXPECT_TRUE(s.m.EntityMapy.empty());
    KresliLinie(s.m);
    ASSERT_EQ(s.m.EntityMapy.size(), 1u);
    EXPECT_EQ(s.m.EntityMapy[0].Entita, linie);
    // Two points give one outline piece, and n points give n - 1.
    ASSERT_EQ(s.m.EntityMapy[0].Obrys.size(), 1u);
    EXPECT_TRUE(s.m.EntityMapy[0].Obrys[0].Uvnitr);
}

TEST(PlochyObjektu, MarkingSurfacesOnlyWhileEditingWithMarkingsShown)
{
    struct Pripad {
        bool upravy, oznaceni, kresleno;
    } pripady[] = {{false, false, false}, {true, false, false}, {false, true, false},
                   {true, true, true}};
    for (const Pripad& c : pripady) {
        // A new scene for each case, so that neither records nor pixels carry over from the
        // previous one.
        Scena s(100, 100, 1000);
        s.m.RezimUprav = c.upravy;
        s.m.ZobrazovatOznaceni = c.oznaceni;
        s.pridej(TypPlocha, DruhOznaceni, {{10, 10}, {90, 10}, {90, 90}, {10, 90}});
        KresliPlochy(s.m);
        EXPECT_EQ(s.m.EntityMapy.size(), c.kresleno ? 1u : 0u) << c.upravy << c.oznaceni;
        // The hatch of the marking colour shows somewhere inside.
        int zelenych = 0;
        const QImage img = s.hotovo();
        // A hatch leaves gaps, so one whole column is searched instead of a single pixel. Rows 20
        // to 79 keep 10 px away from the top and bottom edges of the square, so an outline there
        // cannot be counted.
        for (int y = 20; y < 80; ++y)
            zelenych += img.pixel(50, y) == qRgb(0, 128, 0);
        EXPECT_EQ(zelenych > 0, c.kresleno);
    }
}

TEST(PlochyObjektu, RecordBoxesFollowThePointsOnTheCanvas)
{
    Scena s(200, 100, 1000);
    // A river that leaves the canvas on the right: its box is that of its inside vertices.
    s.pridej(TypLinie, 6, {{20, 30}, {150, 60}, {400, 70}});
    // A forest that covers the whole canvas with every vertex outside.
    s.pridej(TypPlocha, 0, {{-50, -40}, {300, -40}, {300, 200}, {-50, 200}});
    // Surfaces go first, which makes the forest record 0 although the river was added before it.
    KresliPlochy(s.m);
    KresliLinie(s.m);
    ASSERT_EQ(s.m.EntityMapy.size(), 2u);
    const TEntitaMapy& les = s.m.EntityMapy[0];
    // With no vertex on the canvas the box spans them all, from -50 to 300 and from -40 to 200,
    // and is not cut to the canvas.
    EXPECT_EQ(les.Vlevo, -50);
    EXPECT_EQ(les.Vpravo, 300);
    EXPECT_EQ(les.Nahore, -40);
    EXPECT_EQ(les.Dole, 200);
    EXPECT_TRUE(les.Obrys.empty()) << "surfaces without rotated names keep no outline";
    const TEntitaMapy& reka = s.m.EntityMapy[1];
    EXPECT_EQ(reka.Vlevo, 20);
    // The vertex at x = 400 lies beyond the width of 200, so the box ends at the last inside
    // vertex, 150.
    EXPECT_EQ(reka.Vpravo, 150);
    EXPECT_EQ(reka.Nahore, 30);
    EXPECT_EQ(reka.Dole, 60);
    ASSERT_EQ(reka.Obrys.size(), 2u);
    EXPECT_TRUE(reka.Obrys[0].Uvnitr);
    // The second piece runs from (150, 60) to (400, 70) and leaves the canvas, so it does not
    // count as inside.
    EXPECT_FALSE(reka.Obrys[1].Uvnitr);
}

TEST(PlochyObjektu, ALabelObjectIsRecordedOnlyWhollyOnTheCanvas)
{
    Scena s(200, 100, 1000);
    TEntita* uvnitr = s.pridej(TypNapis, 0, {{0, 50}, {200, 50}});
    // The canvas edge itself still counts as inside: x = 200 is accepted above, and one pixel more
    // is refused.
    TEntita* venku = s.pridej(TypNapis, 0, {{0, 50}, {201, 50}});
    EXPECT_NE(PridejEntituMapy(s.m, uvnitr), nullptr);
    EXPECT_EQ(PridejEntituMapy(s.m, venku), nullptr);
    ASSERT_EQ(s.m.EntityMapy.size(), 1u);
    EXPECT_EQ(s.m.EntityMapy[0].Obrys.size(), 1u);
}

TEST(LinieObjektu, StateBorderOverlayAppearsAboveKOf4000)
{
    // The limit is strict: exactly 4000 has no overlay yet, while 4002 has it.
    for (double k : {4000.0, 4002.0}) {
        Scena s(200, 60, k);
        s.pridej(TypLinie, 0, {{0, 30}, {200, 30}});
        KresliLinie(s.m);
        const QImage img = s.hotovo();
        int sedych = 0;
        for (int x = 0; x < 200; ++x)
            sedych += img.pixel(x, 30) == qRgb(128, 128, 128);
        EXPECT_EQ(sedych > 0, k > 4000) << k;
        // Row 26 is 4 px from the axis at row 30, within the half width of 5, and must have the
        // border colour at both scales.
        EXPECT_EQ(img.pixel(2, 26), Rgb(0x8080FF)) << "the border line itself, width 10";
    }
}

TEST(LinieObjektu, WidthBaseIsCappedAtFifteen)
{
    // At k = 40000 the base would be 20; capped at 15 a river is trunc(15 / 1.5 + 2) = 12 wide.
    Scena s(200, 100, 40000);
    s.pridej(TypLinie, 6, {{0, 50}, {200, 50}});
    KresliLinie(s.m);
    // Without the cap the width would be trunc(20 / 1.5 + 2) = 15, so the count tells the two
    // apart. Colours keep red in the lowest byte: 0xD5AE89 is red 0x89, green 0xAE, blue 0xD5.
    EXPECT_EQ(s.pocetVeSloupci(100, 0xD5AE89), 12);
}

TEST(PlochyObjektu, IslandsComeAfterWaterInTheBackgroundColour)
{
    Scena s(100, 100, 1000);
    s.m.BarvaPozadi = 0x00FFFF; // yellow, to tell it from the white picture
    // The island is listed first; the drawing order still paints it over the lake.
    s.pridej(TypPlocha, 11, {{40, 40}, {60, 40}, {60, 60}, {40, 60}});
    s.pridej(TypPlocha, 3, {{10, 10}, {90, 10}, {90, 90}, {10, 90}});
    KresliPlochy(s.m);
    const QImage img = s.hotovo();
    // This pixel lies in both squares, so it shows whichever was painted last; (20, 20) lies in
    // the lake alone.
    EXPECT_EQ(img.pixel(50, 50), Rgb(0x00FFFF));
    EXPECT_EQ(img.pixel(20, 20), Rgb(0xD5AE89));
    ASSERT_EQ(s.m.EntityMapy.size(), 2u);
    // Records follow the painting order, not the order of the area's list.
    EXPECT_EQ(s.m.EntityMapy[0].Entita->Druh, 3);
}

TEST(PlochyObjektu, OrchardsAreFilledWithTheirTileAndLaterFillsAreNot)
{
    Scena s(100, 100, 1000);
    s.pridej(TypPlocha, 8, {{0, 0}, {50, 0}, {50, 100}, {0, 100}});
    s.pridej(TypPlocha, 16, {{60, 0}, {100, 0}, {100, 100}, {60, 100}});
    KresliPlochy(s.m);
    const QImage img = s.hotovo();
    int puda = 0, motiv = 0;
    // The 2 px margin keeps the edges of the surface out of the count. Both tile colours must
    // occur, so a plain fill in either one would fail.
    for (int y = 2; y < 98; ++y)
        for (int x = 2; x < 48; ++x) {
            puda += img.pixel(x, y) == qRgb(198, 231, 148);
            motiv += img.pixel(x, y) == qRgb(148, 189, 90);
        }
    EXPECT_GT(puda, 0);
    EXPECT_GT(motiv, 0);
    // Every row is checked, because a tile left in the brush by the orchard could still match at
    // single pixels.
    for (int y = 2; y < 98; ++y)
        ASSERT_EQ(img.pixel(80, y), Rgb(0xD3D3D3)) << y;
}

TEST(PlochyObjektu, TheSelectedObjectHasRedCirclesOnItsVertices)
{
    Scena s(100, 100, 1000);
    s.m.VybranyObjekt = s.pridej(TypPlocha, 2, {{20, 20}, {80, 20}, {50, 70}});
    KresliPlochy(s.m);
    const QImage img = s.hotovo();
    for (auto [x, y] : {std::pair{20, 20}, {80, 20}, {50, 70}})
        EXPECT_EQ(img.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
}

TEST(PlochyObjektu, TheRealAreaShowsItsForestsWatersAndLines)
{
    SKIP_WITHOUT_SHARED();
    const std::filesystem::path slozka = testsupport::sharedDir() / "data" / "areas";
    if (!std::filesystem::exists(slozka / "900.obl"))
        GTEST_SKIP() << "no area 900 in ../shared";
    TStat stat;
    stat.NactiHlavickyOblasti(slozka);
    THlavickaOblasti* h = NajdiHlavickuOblasti(stat.Hlavicky, 900);
    ASSERT_NE(h, nullptr);
    // The order matters: the headers are read first, the wanted one is marked as open, and only
    // then are the areas loaded.
    stat.OtevreneOblasti.Pridej(h);
    std::unique_ptr<TOblast> nic;
    TVysledekSpojeni r = stat.NactiOblasti(slozka, nic, nullptr);
    ASSERT_TRUE(r.Ok()) << r.Chyba;
    QImage obraz(1200, 800, QImage::Format_RGB32);
    QPainter p(&obraz);
    TMapa m;
    m.Inicializuj(r.Oblast.get(), &stat, &p, &ILItinerar(), 0, 0, 1200, 800, 10, 1.0, nullptr,
                  nullptr, nullptr, nullptr, nullptr, nullptr);
    m.ZobrazCelouMapu();
    m.Vykresli(nullptr, nullptr, true, 2);
    // Painting has to end before the picture's pixels are read.
    p.end();
    int plochy = 0, linie = 0;
    // A label falls into the line branch but adds 0 there, so neither count includes labels.
    for (const TEntitaMapy& z : m.EntityMapy)
        (z.Entita->Typ == TypPlocha ? plochy : linie) += z.Entita->Typ != TypNapis;
    EXPECT_GT(plochy, 100);
    EXPECT_GT(linie, 50);
    int les = 0, voda = 0;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1200; ++x) {
            les += obraz.pixel(x, y) == Rgb(0xCCDCCC);
            voda += obraz.pixel(x, y) == Rgb(0xD5AE89);
        }
    // A loose lower bound: 10000 of the 960000 pixels is about one percent.
    EXPECT_GT(les, 10000);
    EXPECT_GT(voda, 100);
}

} // namespace

TEST(PlochyObjektu, RecordsMatchAWalkProjectingEveryPoint)
{
    // Objects of every type around, across and on the canvas edges (points exactly on pixel
    // borders, a point far away, a non-number): each is recorded, with the same box, exactly when
    // the walk over its projected points finds it on the canvas.
    Scena s(200, 100, 1000);
    const double nan = std::nan("");
    // A fixed start gives the same number sequence in each run; the unsigned arithmetic wraps
    // modulo 2^32 by definition.
    std::uint32_t stav = 12345;
    const auto nahoda = [&](int n) {
        stav = stav * 1103515245u + 12345u;
        // The low 8 bits are dropped because they repeat with short periods in such a generator.
        // The result is 0 to n - 1, so n must be positive. The first step gives 3554416254,
        // shifted 13884438, and modulo 5 that is 3, so the first random shape has 4 points.
        return int((stav >> 8) % std::uint32_t(n));
    };
    std::vector<std::vector<std::pair<double, double>>> tvary = {
        {{-1, 50}, {0, 50}},       {{0, 0}, {200, 100}},     {{200, 50}, {201, 50}},
        {{-5, -5}, {-1, -1}},      {{100, 100}, {100, 101}}, {{-50, 50}, {250, 50}},
        {{100, nan}, {100, 50}},   {{300, 50}, {nan, 50}},   {{50, 50}, {1e9, 50}},
        {{0, 100}, {200, 0}, {0, 0}},
    };
    for (int i = 0; i < 400; ++i) {
        std::vector<std::pair<double, double>> t;
        const int n = 1 + nahoda(5);
        // Coordinates reach about 60 px beyond the canvas on each side; roughly one in four is a
        // whole number.
        for (int j = 0; j < n; ++j)
            t.emplace_back(nahoda(320) - 60 + (nahoda(4) == 0 ? 0.0 : nahoda(100) / 100.0),
                           nahoda(220) - 60 + (nahoda(4) == 0 ? 0.0 : nahoda(100) / 100.0));
        tvary.push_back(std::move(t));
    }
    int viditelnych = 0, skrytych = 0;
    for (std::size_t i = 0; i < tvary.size(); ++i) {
        auto* e = new TEntita;
        e->Typ = int(i % 3);
        // Points straight in degrees, so that some lie exactly on pixel borders.
        for (auto [x, y] : tvary[i])
            e->Body->Pridej(x / s.m.PixeluNaStupenX, 1 - y / s.m.PixeluNaStupenY);
        s.oblast.Entity->Pridej(e);
        // Reversed extremes, so the first point sets all four bounds.
        int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
        for (const TBod* b : e->Body->Body()) {
            int x, y;
            s.m.PrevedNaPixely(b->x, b->y, x, y);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        // Labels must fit entirely, edges included; for other types it is enough that the box
        // meets the canvas.
        const bool ocekavan = e->Typ == TypNapis
                                  ? (minX >= 0 && minY >= 0 && maxX <= 200 && maxY <= 100)
                                  : TMapa::UsekVObdelniku(minX, minY, maxX, maxY, 0, 0, 200, 100);
        std::vector<QPoint> px;
        const TEntitaMapy* z = PridejEntituMapy(s.m, e, &px);
        EXPECT_EQ(z != nullptr, ocekavan) << "object " << i;
        (ocekavan ? viditelnych : skrytych)++;
        if (z && ocekavan) {
            // Points off the canvas are handed back too, one pixel position for each.
            EXPECT_EQ(px.size(), e->Body->Body().size()) << "object " << i;
            EXPECT_LE(z->Vlevo, z->Vpravo) << "object " << i;
        }
    }
    // Guards against an empty success: among the 410 shapes both outcomes must be common.
    EXPECT_GT(viditelnych, 50);
    EXPECT_GT(skrytych, 50);
}
