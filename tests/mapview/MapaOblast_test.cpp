// The map view bound to an area: bounds and density class from the area, the border-place
// index, fitting the view to a place, a path, a route, an object or a track, and centring on a
// place or a path that the last frame did not draw.
#include <gtest/gtest.h>

#include "gps/Gps.h"
#include "mapview/Mapa.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "model/Trasa.h"

namespace {

TUzel* PridejMisto(TOblast& o, int id, double delka, double sirka, int dulezitost = 3)
{
    auto* u = new TUzel;
    u->ID = id;
    u->ZemDelka = delka;
    u->ZemSirka = sirka;
    u->Dulezitost = dulezitost;
    o.Uzly->Pridej(u);
    return u;
}

THrana* PridejCestu(TOblast& o, int id, TUzel* a, TUzel* b)
{
    auto* h = new THrana;
    h->ID = id;
    h->Uzel1 = a;
    h->Uzel2 = b;
    a->PridejHranu(h);
    b->PridejHranu(h);
    o.Hrany->Pridej(h);
    return h;
}

void Navaz(TMapa& m, TOblast& o, int w = 800, int h = 600)
{
    m.Inicializuj(&o, nullptr, nullptr, nullptr, 0, 0, w, h, 10, 1.0, nullptr, nullptr, nullptr,
                  nullptr, nullptr, nullptr);
}

// True when the point is drawn on the canvas, its edges included.
bool NaPlatne(const TMapa& m, double delka, double sirka)
{
    int x, y;
    m.PrevedNaPixely(delka, sirka, x, y);
    return x >= 0 && x <= m.SirkaPlatna && y >= 0 && y <= m.VyskaPlatna;
}

} // namespace

TEST(MapaOblast, BindingTakesBoundsAndDensityClassFromTheArea)
{
    struct Pripad {
        int prvnich;
        int trida;
    };
    for (const Pripad p : {Pripad{0, 2}, Pripad{40, 2}, Pripad{41, 1}, Pripad{200, 1},
                           Pripad{201, 0}}) {
        TOblast o;
        PridejMisto(o, 999, 15.0, 49.0, 2);
        for (int i = 0; i < p.prvnich; ++i)
            PridejMisto(o, i, 15 + 0.001 * i, 49, 1);
        for (int i = 0; i < 30; ++i)
            PridejMisto(o, 1000 + i, 15.5, 49.2 + 0.001 * i, 2);
        TMapa m;
        m.BarvaPozadi = 0x123456;
        Navaz(m, o);
        EXPECT_EQ(m.TridaHustoty, p.trida) << p.prvnich;
        EXPECT_EQ(m.BarvaPozadi, 0xFFFFFFu);
        EXPECT_DOUBLE_EQ(m.Vychod, 15.5);
        EXPECT_NEAR(m.Sever, 49.229, 1e-12);
        EXPECT_DOUBLE_EQ(m.Zapad, 15.0);
        EXPECT_DOUBLE_EQ(m.Jih, 49.0);
    }
}

TEST(MapaOblast, BorderPlaceIndexPerNeighbourSortedAlongTheBorder)
{
    TOblast o;
    o.Sousede = std::make_unique<TSpojOblasti>();
    // West neighbour 5, north neighbour 7, east neighbour 9 with no seamed place.
    for (auto [strana, id] : {std::pair{2, 5}, std::pair{0, 7}, std::pair{3, 9}}) {
        auto* s = new TSpojOblast;
        s->Poloha = strana;
        s->IDOblasti = id;
        o.Sousede->Pridej(s);
    }
    auto sev = [](TUzel* u, int oblast) {
        auto* s = new TSev;
        s->IDOblasti = oblast;
        s->IDUzlu = u->ID + 100;
        u->Svy->Pridej(s);
    };
    TUzel* z3 = PridejMisto(o, 1, 15.0, 49.3);
    TUzel* z1 = PridejMisto(o, 2, 15.1, 49.1);
    TUzel* z2 = PridejMisto(o, 3, 15.0, 49.2);
    TUzel* s2 = PridejMisto(o, 4, 15.6, 49.9);
    TUzel* s1 = PridejMisto(o, 5, 15.2, 49.8);
    PridejMisto(o, 6, 15.3, 49.5); // no seam
    sev(z3, 5);
    sev(z1, 5);
    sev(z1, 5); // a second seam to the same neighbour lists the place once
    sev(z2, 5);
    sev(s2, 7);
    sev(s1, 12);
    sev(s1, 7);

    TMapa m;
    Navaz(m, o);
    ASSERT_EQ(m.HranicniMista.size(), 2u) << "the list of neighbour 9 stays empty and is dropped";
    auto poradi = [](TUkazateleNaUzly& l) {
        std::vector<int> v;
        for (TUzel* u = l.VratPrvni(); u; u = l.VratDalsi())
            v.push_back(u->ID);
        return v;
    };
    EXPECT_EQ(poradi(*m.HranicniMista[0]), (std::vector<int>{2, 3, 1})) << "by latitude";
    EXPECT_EQ(poradi(*m.HranicniMista[1]), (std::vector<int>{5, 4})) << "by longitude";
    // Binding again rebuilds the index instead of adding to it.
    Navaz(m, o);
    EXPECT_EQ(m.HranicniMista.size(), 2u);
}

TEST(MapaOblast, FittingToItems)
{
    TOblast o;
    TUzel* a = PridejMisto(o, 1, 15.0, 49.0);
    TUzel* b = PridejMisto(o, 2, 15.2, 49.05);
    TUzel* c = PridejMisto(o, 3, 16.0, 50.0);
    TUzel* d = PridejMisto(o, 4, 15.1, 49.3);
    THrana* ab = PridejCestu(o, 10, a, b);
    THrana* ad = PridejCestu(o, 11, a, d);
    PridejCestu(o, 12, c, d);
    TMapa m;
    Navaz(m, o);

    // A path without shape points fits the box of its ends, by its width here.
    m.ZobrazCestu(ab);
    EXPECT_NEAR(m.PixeluNaStupenX, 780 / 0.2, 1e-6);
    EXPECT_TRUE(NaPlatne(m, 15.0, 49.0) && NaPlatne(m, 15.2, 49.05));
    EXPECT_FALSE(NaPlatne(m, 15.1, 49.3));
    // Its shape points count too.
    ab->Tvar->Pridej(15.1, 49.4);
    m.ZobrazCestu(ab);
    EXPECT_NEAR(m.PixeluNaStupenY, 580 / 0.4, 1e-6);
    EXPECT_TRUE(NaPlatne(m, 15.1, 49.4));

    // A place with the far ends of its paths.
    m.ZobrazMisto(a);
    EXPECT_TRUE(NaPlatne(m, 15.2, 49.05) && NaPlatne(m, 15.1, 49.3));
    EXPECT_NEAR(m.PixeluNaStupenY, 580 / 0.3, 1e-6);
    const double k = m.PixeluNaStupenX;
    m.ZobrazMisto(nullptr);
    EXPECT_EQ(m.PixeluNaStupenX, k) << "a null place leaves the view";

    // Null items and objects or tracks of fewer than two points show the whole area.
    m.ZobrazCelouMapu();
    const double celek = m.PixeluNaStupenX, vlevo = m.DelkaVlevo, nahore = m.SirkaNahore;
    TEntita objekt;
    objekt.Body->Pridej(15.1, 49.1);
    TTrack stopa;
    stopa.Pridej(new TPlt);
    for (int i = 0; i < 5; ++i) {
        m.ZobrazBod(nullptr);
        m.PixeluNaStupenX = 1;
        switch (i) {
        case 0: m.ZobrazCestu(nullptr); break;
        case 1: m.ZobrazObjekt(nullptr); break;
        case 2: m.ZobrazObjekt(&objekt); break;
        case 3: m.ZobrazStopu(nullptr); break;
        case 4: m.ZobrazStopu(&stopa); break;
        }
        EXPECT_EQ(m.PixeluNaStupenX, celek) << i;
        EXPECT_EQ(m.DelkaVlevo, vlevo) << i;
        EXPECT_EQ(m.SirkaNahore, nahore) << i;
    }
    objekt.Body->Pridej(15.3, 49.2);
    m.ZobrazObjekt(&objekt);
    EXPECT_NEAR(m.PixeluNaStupenY, 580 / 0.1, 1e-6);

    // A route: a start alone changes nothing; with a leg, its places and shape points.
    TTrasa trasa;
    trasa.PridejStart(a);
    m.PixeluNaStupenX = 1;
    m.ZobrazTrasu(&trasa);
    EXPECT_EQ(m.PixeluNaStupenX, 1);
    m.ZobrazTrasu(nullptr);
    EXPECT_EQ(m.PixeluNaStupenX, 1);
    trasa.PridejCestu(ad, d);
    ad->Tvar->Pridej(15.15, 49.35);
    m.ZobrazTrasu(&trasa);
    EXPECT_NEAR(m.PixeluNaStupenY, 580 / 0.35, 1e-6);
    EXPECT_TRUE(NaPlatne(m, 15.15, 49.35) && NaPlatne(m, 15.0, 49.0));
}

TEST(MapaOblast, RouteWestAndSouthOfZeroIsFittedToItsOwnBox)
{
    // All coordinates negative: the box's maxima must come from the points themselves.
    TOblast o;
    TUzel* a = PridejMisto(o, 1, -5.0, -30.0);
    TUzel* b = PridejMisto(o, 2, -4.8, -29.9);
    THrana* ab = PridejCestu(o, 10, a, b);
    PridejMisto(o, 3, -3.0, -28.0);
    TMapa m;
    Navaz(m, o);
    TTrasa trasa;
    trasa.PridejStart(a);
    trasa.PridejCestu(ab, b);
    m.ZobrazTrasu(&trasa);
    EXPECT_NEAR(m.PixeluNaStupenY, 580 / 0.1, 1e-6);
    EXPECT_TRUE(NaPlatne(m, -5.0, -30.0));
    EXPECT_TRUE(NaPlatne(m, -4.8, -29.9));
}

TEST(MapaOblast, CentringOnAPlaceOrPathNotDrawnLastFrame)
{
    TOblast o;
    TUzel* a = PridejMisto(o, 1, 15.0, 49.0);
    TUzel* b = PridejMisto(o, 2, 17.0, 49.8);
    TUzel* c = PridejMisto(o, 3, 16.0, 49.5);
    TUzel* e = PridejMisto(o, 4, 16.5, 50.0);
    THrana* bc = PridejCestu(o, 10, b, c);
    TMapa m;
    Navaz(m, o);
    m.PixeluNaStupenX = 2000;
    m.PixeluNaStupenY = 3000;
    m.DelkaVlevo = 15.5;
    m.SirkaNahore = 49.3;

    // Drawn in the last frame: the view stays.
    m.UzlyMapy.push_back({1, 1, c});
    m.VystredMisto(c);
    EXPECT_EQ(m.DelkaVlevo, 15.5);
    m.VystredMisto(nullptr);
    EXPECT_EQ(m.DelkaVlevo, 15.5);
    m.UzlyMapy.clear();
    m.VystredMisto(c);
    int x, y;
    m.PrevedNaPixely(16.0, 49.5, x, y);
    EXPECT_NEAR(x, 400, 1);
    EXPECT_NEAR(y, 300, 1);
    // At the west and north bounds the view stops at the margin.
    m.VystredMisto(a);
    EXPECT_DOUBLE_EQ(m.DelkaVlevo, 15.0 - 10 / 2000.0);
    m.VystredMisto(e);
    EXPECT_DOUBLE_EQ(m.SirkaNahore, 50.0 + 10 / 3000.0);

    // A path: halfway along its polyline, unless one of its segments was drawn.
    bc->Tvar->Pridej(16.0, 49.8); // b - (16, 49.8) - c: 1 + 0.45 on the map, halfway at 16.275
    m.DelkaVlevo = 15.2;
    m.SirkaNahore = 49.3;
    m.HranyMapy.push_back({0, 1, 0, 1, bc});
    m.VystredCestu(bc);
    EXPECT_EQ(m.DelkaVlevo, 15.2);
    m.HranyMapy.clear();
    m.VystredCestu(bc);
    m.PrevedNaPixely(16.275, 49.8, x, y);
    EXPECT_NEAR(x, 400, 1);
    EXPECT_NEAR(y, 300, 1);
}

TEST(MapaOblast, OverviewOfAllAreasTakesTheCountryBoxAndListsSheetsUnderAPoint)
{
    TOblast o;
    PridejMisto(o, 1, 15.0, 49.0);
    PridejMisto(o, 2, 15.5, 49.5);
    TStat stat;
    stat.Zapad = 12.0;
    stat.Vychod = 19.0;
    stat.Jih = 48.5;
    stat.Sever = 51.1;
    TMapa m;
    m.Inicializuj(&o, &stat, nullptr, nullptr, 0, 0, 800, 600, 10, 1.0, nullptr, nullptr,
                  nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(m.Zapad, 12.0);
    EXPECT_EQ(m.Vychod, 19.0);
    EXPECT_EQ(m.Jih, 48.5);
    EXPECT_EQ(m.Sever, 51.1);
    // The whole map is still the working area, and the zoom out stops at the country.
    m.ZobrazCelouMapu();
    EXPECT_NEAR(m.PixeluNaStupenY, 580 / 0.5, 1e-6);
    for (int i = 0; i < 40; ++i)
        m.Oddal(-1, -1);
    EXPECT_LE(m.PixeluNaStupenX * 7.0, 800);
    EXPECT_GT(m.PixeluNaStupenX * 1.2 * 7.0, 800);

    // Sheets under a point, in drawing order, the edges outside; the list owns no header.
    THlavickaOblasti a, b;
    m.OblastiMapy.push_back({0, 100, 0, 100, &a});
    m.OblastiMapy.push_back({50, 150, 50, 150, &b});
    for (auto [x, y, pocet] : {std::tuple{60, 60, 2}, std::tuple{20, 20, 1},
                               std::tuple{100, 60, 1}, std::tuple{150, 60, 0}}) {
        std::unique_ptr<THlavicky> v(m.NajdiOblastiVBode(x, y));
        ASSERT_EQ(v->VratPocet(), pocet) << x << "," << y;
        EXPECT_FALSE(v->Vlastni());
        if (pocet == 2) {
            EXPECT_EQ(v->VratPolozku(0), &a);
            EXPECT_EQ(v->VratPolozku(1), &b);
        }
    }
}
