// Trail numbers, object names, text labels and path names written into pictures: which are
// written, where, and in which box colour.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "mapview/KresleniNazvu.h"
#include "mapview/KresleniObjektu.h"
#include "mapview/Mapa.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "tests/mapview/ScenaMapy.h"

namespace {

// The scene without label halos, so that every written pixel is the text's own.
struct Scena : ScenaMapy {
    Scena(int w, int h, double k = 20000) : ScenaMapy(w, h, k) { m.PodkladNazvu = false; }
    // Dark pixels in a band of rows.
    int tmavych(int y0, int y1)
    {
        const QImage img = hotovo();
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += qGray(img.pixel(x, y)) < 100;
        return n;
    }
};

TEST(NapisyObjektu, LetterSizeFollowsTheLineLength)
{
    EXPECT_EQ(VelikostNapisu(20, 2), 9);
    EXPECT_EQ(VelikostNapisu(14, 2), 7);
    EXPECT_EQ(VelikostNapisu(100, 1), 0);
    for (int delka : {20, 14}) {
        Scena s(100, 60);
        auto* e = new TEntita;
        e->Typ = TypNapis;
        e->Nazev = "AB";
        e->Body->Pridej(30.5 / s.m.PixeluNaStupenX, 1 - 30.5 / s.m.PixeluNaStupenY);
        e->Body->Pridej((30.5 + delka) / s.m.PixeluNaStupenX, 1 - 30.5 / s.m.PixeluNaStupenY);
        s.oblast.Entity->Pridej(e);
        KresliNapisy(s.m);
        ASSERT_EQ(s.m.EntityMapy.size(), 1u) << "registered either way";
        EXPECT_EQ(s.tmavych(0, 60) > 0, delka == 20) << delka;
    }
}

TEST(NapisyObjektu, ALabelOffTheCanvasByOnePixelIsNotWritten)
{
    Scena s(100, 60);
    auto* e = new TEntita;
    e->Typ = TypNapis;
    e->Nazev = "Vrch";
    e->Body->Pridej(10.5 / s.m.PixeluNaStupenX, 1 - 30.5 / s.m.PixeluNaStupenY);
    e->Body->Pridej(101.5 / s.m.PixeluNaStupenX, 1 - 30.5 / s.m.PixeluNaStupenY);
    s.oblast.Entity->Pridej(e);
    KresliNapisy(s.m);
    EXPECT_TRUE(s.m.EntityMapy.empty());
    EXPECT_EQ(s.tmavych(0, 60), 0);
}

// A path of one or more horizontal visible segments at row y.
struct Cesta {
    THrana h;
    Cesta(const char* cisla, const char* nazev = "")
    {
        h.Typ = 3;
        h.ZnaceniPesi = 1;
        h.CislaTras = cisla;
        h.Nazev = nazev;
        h.Delka = 5;
    }
    void usek(TMapa& m, double x1, double x2, double y) { m.HranyMapy.push_back({y, y, x1, x2, &h}); }
};

TEST(CislaTras, BoxColourByTheSingleSkiTrailKind)
{
    struct Pripad {
        std::vector<int> druhy;
        TColor barva;
    } pripady[] = {{{}, 0x00FFFF}, {{1}, 0x4844FE}, {{2}, 0xFF8883}, {{3}, 0x00C60E},
                   {{4}, 0x24BFF8}, {{7}, 0x00FFFF}, {{1, 2}, 0x00FFFF}};
    for (const Pripad& c : pripady) {
        Scena s(200, 60);
        Cesta cesta("1234");
        for (int d : c.druhy)
            cesta.h.SeznamLyze.Pridej(d);
        EXPECT_EQ(BarvaCiselTras(cesta.h), c.barva);
        cesta.usek(s.m, 10, 190, 30);
        KresliCislaTras(s.m, 10);
        EXPECT_GT(s.pocet(Rgb(c.barva)), 50) << c.druhy.size();
    }
}

TEST(CislaTras, ANamedPathTakesItsSecondLongestSegment)
{
    // Two numbers give a box of two lines; named, it stands on the shorter segment (row 80).
    {
        Scena s(200, 120);
        Cesta cesta("12 345", "Lesni cesta");
        cesta.usek(s.m, 10, 190, 30);
        cesta.usek(s.m, 40, 140, 80);
        KresliCislaTras(s.m, 10);
        const QImage img = s.hotovo();
        EXPECT_EQ(img.pixel(90, 80), Rgb(0x00FFFF));
        EXPECT_NE(img.pixel(100, 30), Rgb(0x00FFFF));
        // Two lines: the box is taller than one line of text and centred on row 80.
        int vyska = 0;
        for (int y = 0; y < 120; ++y)
            vyska += img.pixel(90, y) != qRgb(255, 255, 255);
        EXPECT_GT(vyska, 24);
    }
    // With one visible segment a named path gets no numbers; unnamed it does.
    for (const char* nazev : {"Lesni cesta", ""}) {
        Scena s(200, 60);
        Cesta cesta("12", nazev);
        cesta.usek(s.m, 10, 190, 30);
        KresliCislaTras(s.m, 10);
        EXPECT_EQ(s.pocet(Rgb(0x00FFFF)) > 0, *nazev == 0) << nazev;
    }
}

TEST(CislaTras, UnmarkedPathsOfUnknownKindOnlyWhileEditing)
{
    struct Pripad {
        int typ, pesi, cyklo;
        bool upravy, kresleno;
    } pripady[] = {{0, 0, 0, false, false}, {0, 0, 0, true, true}, {0, 0, 1, false, true},
                   {3, 0, 0, false, true}};
    for (const Pripad& c : pripady) {
        Scena s(200, 60);
        Cesta cesta("12");
        cesta.h.Typ = c.typ;
        cesta.h.ZnaceniPesi = c.pesi;
        cesta.h.ZnaceniCyklo = c.cyklo;
        s.m.RezimUprav = c.upravy;
        cesta.usek(s.m, 10, 190, 30);
        KresliCislaTras(s.m, 10);
        EXPECT_EQ(s.pocet(Rgb(0x00FFFF)) > 0, c.kresleno) << c.typ << c.cyklo << c.upravy;
    }
}

TEST(NazvyCest, ShortPathsLoseTheirNameByTheZoom)
{
    // 0.12 km: the limit is 5000 / k km.
    for (double k : {50000.0, 40000.0}) {
        Scena s(300, 60, k);
        Cesta cesta("", "Na Vyhlidku");
        cesta.h.Delka = 0.12;
        cesta.usek(s.m, 10, 290, 40);
        KresliNazvyCest(s.m, 10);
        EXPECT_EQ(s.tmavych(0, 60) > 0, k == 50000.0) << k;
    }
}

TEST(NazvyCest, TheNameStandsAboveTheSegmentInEitherDirection)
{
    // Left to right or right to left, the text runs above the line and reads left to right.
    for (bool doleva : {false, true}) {
        Scena s(300, 100);
        Cesta cesta("", "Na Vyhlidku");
        if (doleva)
            cesta.usek(s.m, 290, 10, 60);
        else
            cesta.usek(s.m, 10, 290, 60);
        KresliNazvyCest(s.m, 10);
        EXPECT_GT(s.tmavych(30, 60), 20) << doleva;
        EXPECT_EQ(s.tmavych(62, 100), 0) << doleva;
    }
    // Too long for 0.8 of the visible length: not written.
    Scena s(300, 100);
    Cesta cesta("", "Velmi dlouhy nazev cesty pres celou mapu");
    cesta.usek(s.m, 100, 200, 60);
    KresliNazvyCest(s.m, 10);
    EXPECT_EQ(s.tmavych(0, 100), 0);
}

TEST(NazvyObjektu, RotatedNamesNeedAPieceInsideTheCanvas)
{
    for (bool uvnitr : {true, false}) {
        Scena s(300, 100);
        auto* e = new TEntita;
        e->Typ = TypLinie;
        e->Druh = 6;
        e->ZobrazeniNazvu = 3;
        e->Nazev = "Vltava";
        const double x1 = uvnitr ? 20.5 : 0.5;
        e->Body->Pridej(x1 / s.m.PixeluNaStupenX, 1 - 50.5 / s.m.PixeluNaStupenY);
        e->Body->Pridej(280.5 / s.m.PixeluNaStupenX, 1 - 50.5 / s.m.PixeluNaStupenY);
        ASSERT_NE(PridejEntituMapy(s.m, e), nullptr);
        KresliNazvyObjektu(s.m, 10);
        EXPECT_EQ(s.pocet(qRgb(255, 255, 255)) < 300 * 100, uvnitr) << uvnitr;
        delete e;
    }
}

TEST(NazvyObjektu, SurfaceNamesSitInTheMiddleOfTheirVisibleBox)
{
    Scena s(300, 100);
    TEntita e;
    e.Typ = TypPlocha;
    e.Druh = 3;
    e.ZobrazeniNazvu = 2;
    e.Nazev = "Rybnik";
    s.m.EntityMapy.push_back({-100, 60, 200, 500, {}, &e});
    KresliNazvyObjektu(s.m, 10);
    const QImage img = s.hotovo();
    // Clipped to the canvas the box is x 200..300, y 0..60: the name centres on (250, 30).
    int minX = 999, maxX = -1, minY = 999, maxY = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0);
    EXPECT_NEAR((minX + maxX) / 2.0, 250, 4);
    EXPECT_NEAR((minY + maxY) / 2.0, 30, 5);
}

} // namespace
