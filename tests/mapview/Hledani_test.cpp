// Hit tests of the map view over the lists of the last frame: radii, filters, tie-breaks, the
// limits of the neighbourhood searches and the segment index for inserting shape points.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gps/Gps.h"
#include "mapview/Mapa.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"

namespace {

// Places and paths owned by the test, linked as a frame's lists refer to them.
struct Model {
    std::vector<std::unique_ptr<TUzel>> mista;
    std::vector<std::unique_ptr<THrana>> cesty;
    std::vector<std::unique_ptr<TEntita>> objekty;

    TUzel* Misto(const char* nazev, int dulezitost = 1, bool sCestou = true)
    {
        mista.push_back(std::make_unique<TUzel>());
        TUzel* u = mista.back().get();
        u->Nazev = nazev;
        u->Dulezitost = dulezitost;
        if (sCestou) {
            cesty.push_back(std::make_unique<THrana>());
            u->PridejHranu(cesty.back().get());
        }
        return u;
    }
    THrana* Cesta()
    {
        cesty.push_back(std::make_unique<THrana>());
        return cesty.back().get();
    }
    TEntita* Objekt(int typ)
    {
        objekty.push_back(std::make_unique<TEntita>());
        objekty.back()->Typ = typ;
        return objekty.back().get();
    }
};

} // namespace

TEST(MapaHledani, PlaceRadiusIsStrictAndTheFirstOfEqualDistancesWins)
{
    struct Pripad {
        int dx, dy, R;
        bool nalezeno;
    };
    const Pripad pripady[] = {
        {10, 0, 10, false}, {9, 0, 10, true}, {0, -10, 10, false}, {0, 9, 10, true},
        {-9, -9, 10, true}, // inside the square although farther than R
        {20, 0, 20, false}, {19, 0, 20, true},
    };
    for (const Pripad& p : pripady) {
        Model md;
        TMapa m;
        m.MaxDulezitost = 6;
        m.UzlyMapy.push_back({100 + p.dy, 100 + p.dx, md.Misto("A")});
        EXPECT_EQ(m.NajdiMisto(100, 100, p.R, true, true, false) != nullptr, p.nalezeno)
            << p.dx << "," << p.dy << " R " << p.R;
    }

    Model md;
    TMapa m;
    m.MaxDulezitost = 6;
    TUzel* prvni = md.Misto("prvni");
    TUzel* druhy = md.Misto("druhy");
    TUzel* blizsi = md.Misto("blizsi");
    m.UzlyMapy.push_back({100, 104, prvni});
    m.UzlyMapy.push_back({104, 100, druhy});
    EXPECT_EQ(m.NajdiMisto(100, 100, 10, true, true, false), prvni);
    m.UzlyMapy.push_back({102, 102, blizsi});
    EXPECT_EQ(m.NajdiMisto(100, 100, 10, true, true, false), blizsi);
}

TEST(MapaHledani, PlaceFiltersOfNameImportanceAndPaths)
{
    Model md;
    TMapa m;
    m.MaxDulezitost = 3;
    TUzel* bezNazvu = md.Misto("", 1);
    TUzel* malo = md.Misto("Malo", 4);
    TUzel* bezCest = md.Misto("Samota", 1, false);
    TUzel* obycejne = md.Misto("Obec", 3);
    // Each filtered place stands nearer the mouse than the ordinary one.
    m.UzlyMapy.push_back({100, 101, bezNazvu});
    m.UzlyMapy.push_back({101, 100, malo});
    m.UzlyMapy.push_back({99, 100, bezCest});
    m.UzlyMapy.push_back({100, 106, obycejne});

    EXPECT_EQ(m.NajdiMisto(100, 100, 10, false, false, false), obycejne);
    EXPECT_EQ(m.NajdiMisto(100, 100, 10, true, false, false), bezNazvu);
    EXPECT_EQ(m.NajdiMisto(100, 100, 10, false, true, false), bezCest);
    EXPECT_EQ(m.NajdiMisto(100, 100, 10, false, false, true), malo);

    // The neighbourhood keeps list order and the importance filter, and stops at the count.
    std::unique_ptr<TVektorUzlu> v(m.NajdiMistaVOkoli(100, 100, 10, 5, false));
    ASSERT_EQ(v->VratPocet(), 3);
    EXPECT_EQ(v->VratPolozku(0), bezNazvu);
    EXPECT_EQ(v->VratPolozku(1), bezCest);
    EXPECT_EQ(v->VratPolozku(2), obycejne);
    EXPECT_EQ(v->VratPolozku(3), nullptr);
    v.reset(m.NajdiMistaVOkoli(100, 100, 10, 2, true));
    ASSERT_EQ(v->VratPocet(), 2);
    EXPECT_EQ(v->VratPolozku(1), malo);

    EXPECT_TRUE(m.JeMistoZobrazeno(malo));
    Model jiny;
    EXPECT_FALSE(m.JeMistoZobrazeno(jiny.Misto("X")));
    EXPECT_FALSE(m.JeMistoZobrazeno(nullptr));
}

TEST(MapaHledani, PathSegmentsAreFoundBySamplesEveryFivePixels)
{
    Model md;
    TMapa m;
    THrana* a = md.Cesta();
    THrana* b = md.Cesta();
    // A 12-pixel horizontal segment is sampled at 0, 5 and 10.
    m.HranyMapy.push_back({50, 50, 100, 112, a});
    EXPECT_EQ(m.NajdiCestu(112, 50, 10), a) << "2 px beyond the last sample";
    EXPECT_EQ(m.NajdiCestu(120, 50, 10), nullptr) << "10 px beyond the last sample";
    EXPECT_EQ(m.NajdiCestu(106, 59, 10), a);
    EXPECT_EQ(m.NajdiCestu(106, 60, 10), nullptr);
    EXPECT_EQ(m.NajdiCestu(94, 50, 5), nullptr);

    // A second path nearer the mouse wins over the first.
    m.HranyMapy.push_back({54, 54, 100, 112, b});
    EXPECT_EQ(m.NajdiCestu(105, 53, 10), b);
    EXPECT_EQ(m.NajdiCestu(105, 51, 10), a);
    // An upward segment is sampled upwards from its start.
    m.HranyMapy.clear();
    m.HranyMapy.push_back({200, 170, 300, 300, a});
    EXPECT_EQ(m.NajdiCestu(300, 176, 3), a);
    EXPECT_EQ(m.NajdiCestu(300, 224, 10), nullptr);
}

TEST(MapaHledani, PathNeighbourhoodGivesTheFirstPathsOnceEach)
{
    Model md;
    TMapa m;
    std::vector<THrana*> cesty;
    for (int i = 0; i < 8; ++i) {
        cesty.push_back(md.Cesta());
        // Two segments per path under the mouse, and one far away in between.
        m.HranyMapy.push_back({100.0 + i, 100.0 + i, 90, 110, cesty.back()});
        m.HranyMapy.push_back({500, 500, 500, 520, cesty.back()});
        m.HranyMapy.push_back({101.0 + i, 101.0 + i, 90, 110, cesty.back()});
    }
    std::unique_ptr<TVektorHran> v(m.NajdiCestyVOkoli(100, 100, 10, 5));
    ASSERT_EQ(v->VratPocet(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(v->VratPolozku(i), cesty[std::size_t(i)]) << i;
    v.reset(m.NajdiCestyVOkoli(100, 300, 10, 5));
    EXPECT_EQ(v->VratPocet(), 0);
}

TEST(MapaHledani, ObjectsByTypeLinesSampledSurfacesByTheirBox)
{
    Model md;
    TMapa m;
    TEntita* plocha = md.Objekt(TypPlocha);
    TEntita* napis = md.Objekt(TypNapis);
    TEntita* linie = md.Objekt(TypLinie);
    // The surface and the label lie right under the mouse, the line 6 pixels off.
    m.EntityMapy.push_back({90, 110, 90, 110, {{100, 100, 90, 110, true}}, plocha});
    m.EntityMapy.push_back({99, 101, 95, 105, {{100, 100, 95, 105, true}}, napis});
    m.EntityMapy.push_back({106, 106, 80, 120, {{106, 106, 80, 120, true}}, linie});
    EXPECT_EQ(m.NajdiObjekt(100, 100, 10), linie);
    EXPECT_EQ(m.NajdiObjekt(100, 100, 5), nullptr);

    std::unique_ptr<TVektorEntit> v(m.NajdiObjektyVOkoli(100, 100, 10, 5));
    ASSERT_EQ(v->VratPocet(), 3);
    EXPECT_EQ(v->VratPolozku(0), plocha);
    EXPECT_EQ(v->VratPolozku(1), napis);
    EXPECT_EQ(v->VratPolozku(2), linie);
    v.reset(m.NajdiObjektyVOkoli(100, 100, 10, 2));
    EXPECT_EQ(v->VratPocet(), 2);

    // A surface whose box only touches the square is taken; one a pixel beyond is not.
    struct Pripad {
        int vlevo;
        bool nalezeno;
    };
    for (const Pripad p : {Pripad{110, true}, Pripad{111, false}}) {
        TMapa n;
        n.EntityMapy.push_back({0, 200, p.vlevo, p.vlevo + 50, {}, plocha});
        std::unique_ptr<TVektorEntit> w(n.NajdiObjektyVOkoli(100, 100, 10, 5));
        EXPECT_EQ(w->VratPocet() == 1, p.nalezeno) << p.vlevo;
    }
}

TEST(MapaHledani, WaypointsTracksAndSheets)
{
    TMapa m;
    TWpt w1, w2;
    m.WptsMapy.push_back({100, 115, &w1});
    m.WptsMapy.push_back({100, 108, &w2});
    EXPECT_EQ(m.NajdiWpt(100, 100, 20), &w2);
    EXPECT_EQ(m.NajdiWpt(100, 100, 8), nullptr);

    TTrack t1, t2;
    m.TracksMapy.push_back({100, 100, 0, 50, &t1});
    m.TracksMapy.push_back({130, 130, 0, 50, &t2});
    EXPECT_EQ(m.NajdiStopu(20, 112, 20), &t1);
    EXPECT_EQ(m.NajdiStopu(20, 118, 20), &t2);

    // Two overlapping sheets: the one whose centre is nearer; an edge is outside.
    THlavickaOblasti ha, hb;
    THlavickaOblasti* a = &ha;
    THlavickaOblasti* b = &hb;
    m.OblastiMapy.push_back({0, 100, 0, 100, a});
    m.OblastiMapy.push_back({50, 151, 50, 151, b});
    EXPECT_EQ(m.NajdiOblast(60, 60), a);
    EXPECT_EQ(m.NajdiOblast(80, 80), b);
    EXPECT_EQ(m.NajdiOblast(20, 20), a);
    EXPECT_EQ(m.NajdiOblast(100, 20), nullptr) << "right edge";
    EXPECT_EQ(m.NajdiOblast(50, 120), nullptr) << "left edge";
    EXPECT_EQ(m.NajdiOblast(120, 120), b);
}

TEST(MapaHledani, ShapePointsAndInsertionSegments)
{
    // One degree is 100 pixels across and 150 down from (10 E, 50 N).
    TMapa m;
    m.PixeluNaStupenX = 100;
    m.PixeluNaStupenY = 150;
    m.DelkaVlevo = 10;
    m.SirkaNahore = 50;

    THrana cesta;
    TUzel u1, u2;
    u1.ZemDelka = 10;
    u1.ZemSirka = 50;
    u2.ZemDelka = 13;
    u2.ZemSirka = 50;
    cesta.Uzel1 = &u1;
    cesta.Uzel2 = &u2;
    // Without shape points the one segment between the ends is segment 0.
    EXPECT_EQ(cesta.Tvar->VratPocet(), 0);
    EXPECT_EQ(m.NajdiUsekCesty(150, 10, &cesta), 0);
    // Polyline (0,0) - (100,0) - (200,0) - (300,0).
    cesta.Tvar->Pridej(11, 50);
    cesta.Tvar->Pridej(12, 50);
    struct Pripad {
        int x, y, usek;
    };
    for (const Pripad p : {Pripad{20, 5, 0}, Pripad{-30, 0, 0}, Pripad{150, -8, 1},
                           Pripad{250, 3, 2}, Pripad{400, 0, 2}}) {
        EXPECT_EQ(m.NajdiUsekCesty(p.x, p.y, &cesta), p.usek) << p.x << "," << p.y;
    }
    EXPECT_EQ(m.NajdiUsekCesty(0, 0, nullptr), 0);

    // The ring of a surface closes back to its first point; a line's does not.
    TEntita plocha;
    plocha.Typ = TypPlocha;
    plocha.Body->Pridej(10, 50);
    plocha.Body->Pridej(12, 50);
    plocha.Body->Pridej(12, 48);
    EXPECT_EQ(m.NajdiUsekObjektu(100, 5, &plocha), 1);
    EXPECT_EQ(m.NajdiUsekObjektu(195, 150, &plocha), 2);
    EXPECT_EQ(m.NajdiUsekObjektu(90, 160, &plocha), 3);
    TEntita linie;
    linie.Typ = TypLinie;
    linie.Body->Pridej(10, 50);
    linie.Body->Pridej(12, 50);
    linie.Body->Pridej(12, 48);
    EXPECT_EQ(m.NajdiUsekObjektu(90, 160, &linie), 2);
    EXPECT_EQ(m.NajdiUsekObjektu(0, 0, nullptr), 1);

    // Shape points by their projected pixel, box then distance.
    TBod* b11 = cesta.Tvar->Body()[0];
    EXPECT_EQ(m.NajdiBod(104, 0, cesta.Tvar.get(), 5), b11);
    EXPECT_EQ(m.NajdiBod(105, 0, cesta.Tvar.get(), 5), nullptr);
    EXPECT_EQ(m.NajdiBod(160, 0, cesta.Tvar.get(), 5), nullptr);
    EXPECT_EQ(m.NajdiBod(0, 0, nullptr, 5), nullptr);
}
