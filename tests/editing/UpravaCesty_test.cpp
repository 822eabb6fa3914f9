// The path dialog's work on the path and its area: checks, proposed IDs, OK and Cancel with the
// journal and the end places' path lists, the stored routes a changed end affects, and the point
// operations of the shape and profile lists.
#include <gtest/gtest.h>

#include <cmath>

#include "editing/UpravaCesty.h"
#include "gps/Vysky.h"
#include "model/Trasa.h"
#include "model/Zurnal.h"
#include "tests/gps/VyskovyServer.h"
#include "tests/model/MalaOblast.h"

namespace {

struct Oblast3 {
    TOblast o;
    TUzel* a = mala::misto(o, 10, "Adamov", 16.60, 49.30, 300);
    TUzel* b = mala::misto(o, 11, "Bílovice", 16.70, 49.25, 280);
    TUzel* c = mala::misto(o, 12, "Cikháj", 16.65, 49.35, 600);
};

TEST(UpravaCesty, EachCheckOfOkGivesTheMessageOfItsCase)
{
    struct Pripad {
        const char* jmeno;
        bool idVyplneno;
        int id;
        int konec1, konec2; // index into the places, -1 none
        double delka;
        mala::Body profil;
        std::string_view zprava;
    };
    const Pripad pripady[] = {
        {"id empty", false, 5, 0, 1, 3, {}, "IDNevyplneno"},
        {"id of another path", true, 0, 0, 1, 3, {}, "IDExistuje"},
        {"end unset", true, 5, 0, -1, 3, {}, "NezvolenaMista"},
        {"same ends", true, 5, 1, 1, 3, {}, "StejnaMista"},
        {"length 0", true, 5, 0, 1, 0, {}, "ChybnaDelka"},
        {"profile 0.5 then 0.3", true, 5, 0, 1, 3, {{0.5, 300}, {0.3, 310}}, "ChybnyProfil"},
        {"profile negative first", true, 5, 0, 1, 3, {{-0.1, 300}}, "ChybnyProfil"},
        {"profile past the length", true, 5, 0, 1, 3, {{1, 300}, {3.001, 310}}, "ChybnyProfil"},
        {"profile 0.5 then 0.5", true, 5, 0, 1, 3, {{0.5, 300}, {0.5, 310}}, ""},
        {"profile ends at the length", true, 5, 0, 1, 3, {{0, 300}, {3, 310}}, ""},
    };
    for (const auto& p : pripady) {
        Oblast3 s;
        mala::cesta(s.o, 0, s.a, s.c, 1.0);
        TUzel* mista[] = {s.a, s.b, s.c};
        auto* h = new THrana;
        s.o.Hrany->Pridej(h);
        TUpravaCesty u(s.o, *h, 0);
        h->ID = p.id;
        NastavKonecCesty(*h, 1, p.konec1 < 0 ? nullptr : mista[p.konec1]);
        NastavKonecCesty(*h, 2, p.konec2 < 0 ? nullptr : mista[p.konec2]);
        h->Delka = p.delka;
        mala::naplnBody(*h->Profil, p.profil);
        EXPECT_EQ(KontrolujCestu(s.o, *h, p.idVyplneno), p.zprava) << p.jmeno;
        u.Dokonci(TKonecDialoguCesty::Storno);
    }
}

TEST(UpravaCesty, ProposedIdsFillTheLowestGapOrFollowTheHighest)
{
    struct Pripad {
        std::vector<int> ostatni;
        int min, max;
    };
    const Pripad pripady[] = {
        {{0, 1, 3}, 2, 4},
        {{0, 1, 2}, 3, 3},
        {{}, 0, 0},
        {{5}, 0, 6},
    };
    for (const auto& p : pripady) {
        Oblast3 s;
        for (int id : p.ostatni)
            mala::cesta(s.o, id, s.a, s.b, 1.0);
        auto* h = new THrana;
        s.o.Hrany->Pridej(h);
        TUpravaCesty u(s.o, *h, 0);
        EXPECT_EQ(h->ID, p.max) << "a new path gets the highest other ID + 1";
        EXPECT_EQ(NejvyssiIDCesty(s.o, h), p.max);
        EXPECT_EQ(NejnizsiVolneIDCesty(s.o), p.min) << ::testing::PrintToString(p.ostatni);
    }
}

TEST(UpravaCesty, CancelAfterChangingEverythingRestoresTheLineAndBothPlacesListsExactly)
{
    Oblast3 s;
    THrana* predA = mala::cesta(s.o, 0, s.a, s.c, 2.0);
    THrana* h = mala::cesta(s.o, 1, s.a, s.b, 4.0, {{16.62, 49.28}, {16.66, 49.27}}, {{1.0, 320}, {3.0, 290}}, "Lesní");
    THrana* zaA = mala::cesta(s.o, 2, s.a, s.c, 2.5);
    THrana* zaB = mala::cesta(s.o, 3, s.b, s.c, 1.5);
    h->SeznamPesi.Pridej(1);
    h->ZnaceniPesi = 1;
    const std::string radek = h->PrevedNaText();
    const std::vector<THrana*> hranyA = s.a->Hrany(), hranyB = s.b->Hrany(), hranyC = s.c->Hrany();
    ASSERT_EQ(hranyA, (std::vector<THrana*>{predA, h, zaA}));

    TUpravaCesty u(s.o, *h, 1);
    NastavKonecCesty(*h, 1, s.c);
    NastavKonecCesty(*h, 2, s.a);
    h->SeznamPesi = TZnaceni();
    h->SeznamPesi.Pridej(3);
    h->ZnaceniPesi = 3;
    mala::naplnBody(*h->Tvar, {{16.64, 49.3}});
    mala::naplnBody(*h->Profil, {{0.5, 500}});
    ASSERT_NE(h->PrevedNaText(), radek);
    ASSERT_TRUE(u.ZmenenaMista());
    const std::size_t radku = s.o.Report.size();

    EXPECT_TRUE(u.Dokonci(TKonecDialoguCesty::Storno));
    EXPECT_EQ(h->PrevedNaText(), radek);
    EXPECT_EQ(h->Uzel1, s.a);
    EXPECT_EQ(h->Uzel2, s.b);
    EXPECT_EQ(s.a->Hrany(), hranyA) << "the path keeps its place in the list";
    EXPECT_EQ(s.b->Hrany(), hranyB);
    EXPECT_EQ(s.c->Hrany(), hranyC);
    EXPECT_EQ(s.o.Report.size(), radku) << "Cancel writes nothing";
    (void)zaB;
}

TEST(UpravaCesty, OkWritesOneLineByModeAndCancelOfANewPathUnlinksIt)
{
    {
        Oblast3 s;
        THrana* h = mala::cesta(s.o, 4, s.a, s.b, 1.0, {}, {}, "Stará");
        const std::string radek = h->PrevedNaText();
        TUpravaCesty u(s.o, *h, 1);
        ASSERT_TRUE(u.Dokonci(TKonecDialoguCesty::Ok));
        ASSERT_EQ(s.o.Report.size(), 1u) << "written also when nothing changed";
        EXPECT_EQ(s.o.Report[0], std::string(ZurnalUprava) + radek + std::string(ZurnalOddelovac) + radek);
    }
    {
        Oblast3 s;
        mala::cesta(s.o, 7, s.a, s.b, 1.0);
        auto* h = new THrana;
        s.o.Hrany->Pridej(h);
        TUpravaCesty u(s.o, *h, 0);
        NastavKonecCesty(*h, 1, s.b);
        NastavKonecCesty(*h, 2, s.c);
        h->Delka = 2;
        ASSERT_TRUE(u.Dokonci(TKonecDialoguCesty::Ok));
        ASSERT_EQ(s.o.Report.size(), 1u);
        EXPECT_EQ(s.o.Report[0], std::string(ZurnalVytvoreni) + h->PrevedNaText());
        EXPECT_EQ(h->ID, 8);
        EXPECT_EQ(h->IDUzlu1, 11);
        EXPECT_EQ(h->IDUzlu2, 12);
    }
    {
        Oblast3 s;
        auto* h = new THrana;
        s.o.Hrany->Pridej(h);
        TUpravaCesty u(s.o, *h, 0);
        NastavKonecCesty(*h, 1, s.b);
        NastavKonecCesty(*h, 2, s.c);
        u.Dokonci(TKonecDialoguCesty::Storno);
        EXPECT_TRUE(s.b->Hrany().empty());
        EXPECT_TRUE(s.c->Hrany().empty());
        EXPECT_TRUE(s.o.Report.empty());
    }
    {
        Oblast3 s;
        THrana* h = mala::cesta(s.o, 4, s.a, s.b, 1.0);
        TUpravaCesty u(s.o, *h, 2);
        ASSERT_TRUE(u.Dokonci(TKonecDialoguCesty::Ok));
        EXPECT_TRUE(s.o.Report.empty()) << "view mode writes nothing";
        EXPECT_EQ(s.a->Hrany().size(), 1u);
    }
}

TEST(UpravaCesty, AChangedEndListsEveryStoredRouteThatUsesThePath)
{
    Oblast3 s;
    THrana* h = mala::cesta(s.o, 4, s.a, s.b, 1.0);
    THrana* jina = mala::cesta(s.o, 5, s.b, s.c, 1.0);
    s.o.Trasy = std::make_unique<TUkazateleNaTrasy>();
    auto trasa = [&](const std::string& nazev, std::vector<THrana*> cesty) {
        auto* t = new TTrasa;
        t->Nazev = nazev;
        t->PridejStart(s.a);
        for (THrana* c : cesty)
            t->PridejCestu(c, c->Uzel2);
        s.o.Trasy->Pridej(t);
    };
    trasa("Okruh", {h, jina});
    trasa("Jinudy", {jina});
    trasa("Rychlá", {h});
    const auto nazvy = TrasySCestou(s.o, h->ID);
    ASSERT_EQ(nazvy, (std::vector<std::string>{"Okruh", "Rychlá"}));
    EXPECT_EQ(VarovaniOTrasach("v trase #", nazvy), "v trase \n \x95 Okruh\n \x95 Rychlá");
}

TEST(UpravaCesty, PointListOperations)
{
    TBody profil;
    mala::naplnBody(profil, {{2, 300}, {7, 350}});
    ZrcadliProfil(profil, 10);
    EXPECT_EQ(mala::body(profil), (mala::Body{{3, 350}, {8, 300}}));
    mala::naplnBody(profil, {{0.1234, 1}});
    ZrcadliProfil(profil, 1);
    EXPECT_EQ(mala::body(profil), (mala::Body{{0.877, 1}})) << "rounded to 3 decimals";

    TBody tvar;
    mala::naplnBody(tvar, {{1, 2}, {3, 4}, {5, 6}});
    OtocBody(tvar);
    EXPECT_EQ(mala::body(tvar), (mala::Body{{5, 6}, {3, 4}, {1, 2}}));

    struct Pripad {
        std::vector<double> rady;
        double d;
        int pozice;
    };
    const Pripad pripady[] = {
        {{1.0, 2.0}, 1.5, 1}, {{1.0, 2.0}, 2.0, 1}, {{1.0, 2.0}, 2.5, 2}, {{1.0, 2.0}, 0.0, 0}, {{}, 1.0, 0},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(PoziceBoduProfilu(p.rady, p.d), p.pozice) << p.d;
}

TEST(UpravaCesty, AnImportedShapeTakesItsEndsFromTheNearestPlacesWithoutStamps)
{
    Oblast3 s;
    TUzel* znamka = mala::misto(s.o, 20, "Známka", 16.6001, 49.3001, 300, 81);
    auto* h = new THrana;
    s.o.Hrany->Pridej(h);
    mala::naplnBody(*h->Tvar, {{16.6001, 49.3001}, {16.62, 49.29}, {16.68, 49.26}, {16.699, 49.251}});
    KoncePodleTvaru(s.o, *h);
    EXPECT_EQ(h->Uzel1, s.a) << "the tourist stamp on the first point is passed over";
    EXPECT_EQ(h->Uzel2, s.b);
    EXPECT_EQ(h->IDUzlu1, 10);
    EXPECT_EQ(h->IDUzlu2, 11);
    EXPECT_EQ(mala::body(*h->Tvar), (mala::Body{{16.62, 49.29}, {16.68, 49.26}}));
    EXPECT_EQ(s.a->Hrany(), std::vector<THrana*>{h});
    EXPECT_TRUE(znamka->Hrany().empty());
}

TEST(UpravaCesty, HeightsFromTheServiceStayWithTheirOwnPointsAndMissingOnesAreCounted)
{
    vyskovyserver::Server server;
    if (!server.Chyba().empty())
        GTEST_SKIP() << server.Chyba();
    TSluzbaVysek sluzba;
    sluzba.Adresa = server.Adresa();
    sluzba.Klic = "AIzaTestKey0123456789abcdefghijklmnopqr";
    sluzba.Limity.SouborCa = server.SouborCa();
    sluzba.Limity.PripojeniMs = 5000;
    sluzba.Limity.CelkemMs = 20000;
    sluzba.PauzaMs = 0;
    auto odpoved = [](std::vector<std::string> v) {
        std::string s = "<?xml version=\"1.0\"?>\n<ElevationResponse><status>OK</status>";
        for (const auto& h : v)
            s += "<result><elevation>" + h + "</elevation></result>";
        return s + "</ElevationResponse>";
    };
    // Three shape points: the service answers 0, 420, 0; then a reply that lacks the last one.
    server.Odpoved(1, odpoved({"0", "420", "0"}));
    server.Odpoved(2, odpoved({"510", "520"}));
    server.Odpoved(3, odpoved({}), 500);

    Oblast3 s;
    THrana* h = mala::cesta(s.o, 1, s.a, s.b, 9, {{16.62, 49.29}, {16.64, 49.28}, {16.66, 49.27}}, {{1, 1}});
    TVysledekVyskyProfilu r = VyskyProfiluZeSluzby(*h, 1.0, sluzba);
    ASSERT_TRUE(r.Ok) << r.Chyba;
    ASSERT_EQ(h->Profil->VratPocet(), 1);
    EXPECT_EQ(h->Profil->Body()[0]->y, 420) << "a point never takes another point's answer";
    EXPECT_EQ(r.Bodu, 1);
    EXPECT_EQ(r.BezVysky, 2);
    double l = SpocitejVzdalenostKm(16.60, 49.30, 16.62, 49.29);
    EXPECT_DOUBLE_EQ(h->Profil->Body()[0]->x,
                     std::round((l + SpocitejVzdalenostKm(16.62, 49.29, 16.64, 49.28)) * 1000) / 1000);
    l += SpocitejVzdalenostKm(16.62, 49.29, 16.64, 49.28) + SpocitejVzdalenostKm(16.64, 49.28, 16.66, 49.27) +
         SpocitejVzdalenostKm(16.66, 49.27, 16.70, 49.25);
    EXPECT_DOUBLE_EQ(h->Delka, std::round(l * 1000) / 1000);

    r = VyskyProfiluZeSluzby(*h, 1.03, sluzba);
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(mala::body(*h->Profil).size(), 2u);
    EXPECT_EQ(h->Profil->Body()[1]->y, 520);
    EXPECT_EQ(r.BezVysky, 1) << "the point the reply left out is counted, not given 0 m";
    EXPECT_DOUBLE_EQ(h->Delka, std::round(l * 1.03 * 1000) / 1000);

    const auto pred = mala::body(*h->Profil);
    const double delka = h->Delka;
    r = VyskyProfiluZeSluzby(*h, 1.0, sluzba);
    EXPECT_FALSE(r.Ok) << "a failed request is reported";
    EXPECT_EQ(mala::body(*h->Profil), pred);
    EXPECT_EQ(h->Delka, delka);
}

} // namespace
