// Tests of the compact graph the route search keeps between searches: it is reused while nothing
// changed, and every kind of edit between two searches gives exactly the route a fresh search
// over the edited places and paths gives.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "GrafTras.h"
#include "route/Hledani.h"

namespace {

// a to b either through m (1 + 1 km) or through n (1.5 + 1.5 km), all within the narrow box
// around a and b (whose latitude is not bounded, since a and b share theirs).
struct Ctverec {
    graftras::Graf g;
    TUzel* a = M(1, 15.00, 49.00);
    TUzel* m = M(2, 15.05, 48.99);
    TUzel* n = M(3, 15.05, 49.00);
    TUzel* b = M(4, 15.10, 49.00);
    THrana* am = g.Cesta(10, a, m, 1.0);
    THrana* mb = g.Cesta(11, m, b, 1.0);
    THrana* an = g.Cesta(12, a, n, 1.5);
    THrana* nb = g.Cesta(13, n, b, 1.5);
    std::array<bool, 12> typy{};
    std::array<bool, 12> znaceni{};
    TNastaveniHledani nastaveni;
    TStavHledani stav; // kept across searches, as the area's search does

    Ctverec()
    {
        typy.fill(true);
        typy[7] = false;
        nastaveni.typy = typy;
        nastaveni.zakaz = true;
        nastaveni.znaceni = znaceni;
    }
    TUzel* M(int id, double x, double y)
    {
        TUzel* u = g.Misto(id, "", 0);
        u->ZemDelka = x;
        u->ZemSirka = y;
        return u;
    }
    // The IDs of the route's places and paths from a to b, interleaved, searched with an empty
    // leg cache; empty for none.
    std::vector<int> Cesta(TStavHledani& s)
    {
        TUkazateleNaTrasy useky;
        std::vector<int> ids;
        TTrasa* t = VyhledejUsek(g.Uzly, useky, s, a, b, nullptr, nastaveni, nullptr, nullptr, 0);
        if (t) {
            const std::vector<TUzel*> mista = MistaTrasy(*t);
            const std::vector<THrana*> cesty = CestyTrasy(*t);
            for (std::size_t i = 0; i < mista.size(); ++i) {
                if (i > 0)
                    ids.push_back(cesty[i - 1]->ID);
                ids.push_back(mista[i]->ID);
            }
        }
        if (t && useky.VratPocet() == 0)
            delete t; // a one-path leg belongs to the caller
        useky.SmazVse();
        return ids;
    }
    std::vector<int> Cesta() { return Cesta(stav); }
    // The same search on a state that never saw this graph.
    std::vector<int> Znovu()
    {
        TStavHledani cerstvy;
        return Cesta(cerstvy);
    }
};

using Ids = std::vector<int>;

// A search, the edit, and a search again: the route after the edit is a fresh search's and not
// the one before, and the copy was made `sestaveni` times over both searches.
void OverUpravu(Ctverec& c, const std::function<void(Ctverec&)>& proved, int sestaveni)
{
    const Ids pred = c.Cesta();
    ASSERT_FALSE(pred.empty());
    ASSERT_EQ(pred, c.Znovu());
    proved(c);
    const Ids po = c.Cesta();
    EXPECT_EQ(po, c.Znovu());
    EXPECT_NE(po, pred); // every edit tried changes the route
    EXPECT_EQ(c.stav.PocetSestaveni(), sestaveni);
}

} // namespace

TEST(HledaniGraf, IsReusedWhileNothingChangesAndMadeAgainForNewSettings)
{
    Ctverec c;
    EXPECT_EQ(c.Cesta(), (Ids{1, 10, 2, 11, 4}));
    EXPECT_EQ(c.Cesta(), (Ids{1, 10, 2, 11, 4}));
    EXPECT_EQ(c.stav.PocetSestaveni(), 1);
    // Disallowing the kind of a-m (0) takes the other way at once.
    c.am->Typ = 5;
    ZaznamenejZmenuGrafu();
    EXPECT_EQ(c.Cesta(), (Ids{1, 10, 2, 11, 4}));
    EXPECT_EQ(c.stav.PocetSestaveni(), 2);
    c.typy[5] = false;
    EXPECT_EQ(c.Cesta(), (Ids{1, 12, 3, 13, 4}));
    EXPECT_EQ(c.stav.PocetSestaveni(), 3);
    c.typy[5] = true;
    c.nastaveni.preference = 4; // kind 5 weighs 1.25 per km, kind 0 nothing
    c.nastaveni.sila = 9;
    EXPECT_EQ(c.Cesta(), c.Znovu());
    EXPECT_EQ(c.stav.PocetSestaveni(), 4);
}

TEST(HledaniGraf, EveryEditBetweenTwoSearchesGivesTheFreshRoute)
{
    struct Uprava {
        const char* nazev;
        std::function<void(Ctverec&)> proved;
        bool uzky = false;
    };
    const std::vector<Uprava> upravy = {
        {"length read from a record field", [](Ctverec& c) { ASSERT_TRUE(c.am->NactiPole(3, "5")); }},
        {"kind read from a record field", [](Ctverec& c) { ASSERT_TRUE(c.mb->NactiPole(4, "7")); }},
        {"no-entry cycle marking read", [](Ctverec& c) { ASSERT_TRUE(c.mb->NactiPole(19, "8;")); }},
        {"path copied over another",
         [](Ctverec& c) {
             THrana dlouha;
             dlouha.Kopiruj(c.am, true);
             dlouha.Delka = 9.0;
             c.am->Kopiruj(&dlouha, true);
         }},
        {"path taken off its ends",
         [](Ctverec& c) {
             c.a->OdstranHranu(c.am);
             c.m->OdstranHranu(c.am);
         }},
        {"all paths of a place removed", [](Ctverec& c) { c.m->OdstranVsechnyHrany(); }},
        {"end moved to another place",
         [](Ctverec& c) {
             c.m->OdstranHranu(c.mb);
             c.mb->NastavUzel(1, c.n);
             c.n->PridejHranu(c.mb);
         }},
        {"shorter path added",
         [](Ctverec& c) {
             c.g.Cesta(14, c.a, c.n, 0.2);
         }},
        {"place taken out of the list", [](Ctverec& c) { c.g.Uzly.Odstran(c.m); }},
        {"place copied over another", [](Ctverec& c) {
             TUzel kopie;
             c.n->Kopiruj(&kopie, false, -1);
             c.m->Kopiruj(&kopie, true, -1); // m takes n's paths and position
         }},
        {"place moved out of the narrow box", [](Ctverec& c) { ASSERT_TRUE(c.m->NactiPole(4, "14.9")); }, true},
        {"direct write announced", [](Ctverec& c) {
             c.mb->Delka = 4.0;
             ZaznamenejZmenuGrafu();
         }},
    };
    for (const Uprava& u : upravy) {
        SCOPED_TRACE(u.nazev);
        Ctverec c;
        c.nastaveni.uzkyRozsah = u.uzky;
        const Ids pred = c.Cesta();
        ASSERT_EQ(pred, (Ids{1, 10, 2, 11, 4}));
        u.proved(c);
        const Ids po = c.Cesta();
        EXPECT_EQ(po, c.Znovu());
        EXPECT_NE(po, pred); // every edit above changes the route
        EXPECT_EQ(c.stav.PocetSestaveni(), 2);
    }
}

TEST(HledaniGraf, AnnouncedEditsOfOnePathOrPlaceAreWrittenIntoTheCopy)
{
    struct Uprava {
        const char* nazev;
        std::function<void(Ctverec&)> priprav; // before the first search
        std::function<void(Ctverec&)> proved;
        bool uzky = false;
    };
    const auto nic = [](Ctverec&) {};
    const std::vector<Uprava> upravy = {
        {"path made longer", nic,
         [](Ctverec& c) {
             c.am->Delka = 5.0;
             ZaznamenejZmenuCesty(*c.am);
         }},
        {"path given a kind not allowed", nic,
         [](Ctverec& c) {
             c.mb->Typ = 7;
             ZaznamenejZmenuCesty(*c.mb);
         }},
        {"path allowed again", [](Ctverec& c) { c.am->Typ = 7; },
         [](Ctverec& c) {
             c.am->Typ = 0;
             ZaznamenejZmenuCesty(*c.am);
         }},
        {"no-entry cycle marking added", nic,
         [](Ctverec& c) {
             c.mb->SeznamCyklo.Pridej(DruhCykloZakazVjezdu);
             ZaznamenejZmenuCesty(*c.mb);
         }},
        {"one-way marking against the way taken",
         [](Ctverec& c) {
             c.mb->NastavUzel(1, c.b); // m-b now runs from b to m
             c.mb->NastavUzel(2, c.m);
         },
         [](Ctverec& c) {
             c.mb->SeznamPesi.Pridej(DruhPesiJednosmerka); // shut from m to b, open from b to m
             ZaznamenejZmenuCesty(*c.mb);
         }},
        {"kind weighed by the preference",
         [](Ctverec& c) {
             c.nastaveni.preference = 4;
             c.nastaveni.sila = 9;
         },
         [](Ctverec& c) {
             c.mb->Typ = 5;
             ZaznamenejZmenuCesty(*c.mb);
         }},
        {"place moved out of the narrow box", nic,
         [](Ctverec& c) {
             c.m->ZemDelka = 14.9;
             ZaznamenejZmenuMista(*c.m);
         },
         true},
        {"place renamed, so later in the list",
         [](Ctverec& c) { c.an->Delka = c.nb->Delka = 1.0; }, // a tie that the list order breaks
         [](Ctverec& c) {
             c.m->Nazev = "z";
             c.g.Uzly.Odstran(c.m);
             c.g.Uzly.Pridej(c.m);
             ZaznamenejZmenuMista(*c.m);
         }},
    };
    for (const Uprava& u : upravy) {
        SCOPED_TRACE(u.nazev);
        Ctverec c;
        c.nastaveni.uzkyRozsah = u.uzky;
        u.priprav(c);
        OverUpravu(c, u.proved, 1);
    }
}

TEST(HledaniGraf, ChangesNotAllAnnouncedOneByOneMakeTheCopyAgain)
{
    struct Uprava {
        const char* nazev;
        std::function<void(Ctverec&)> proved;
        int sestaveni; // times the copy is made over both searches
    };
    const std::vector<Uprava> upravy = {
        {"a change of shape among announced ones",
         [](Ctverec& c) {
             c.am->Delka = 5.0;
             ZaznamenejZmenuCesty(*c.am);
             c.mb->Delka = 0.5;
             ZaznamenejZmenuGrafu();
             c.an->Delka = 1.0;
             ZaznamenejZmenuCesty(*c.an);
         },
         2},
        {"more announced changes than are remembered",
         [](Ctverec& c) {
             c.am->Delka = 5.0;
             ZaznamenejZmenuCesty(*c.am);
             for (int i = 0; i < 1100; ++i)
                 ZaznamenejZmenuCesty(*c.nb);
         },
         2},
        {"a place added to the list",
         [](Ctverec& c) {
             c.M(5, 15.05, 49.01);
             c.am->Delka = 5.0;
             ZaznamenejZmenuCesty(*c.am);
         },
         2},
        {"a path and a place outside the list announced",
         [](Ctverec& c) {
             // Kept for the whole test: destroying them would count as a change of shape.
             static THrana h;
             static TUzel u;
             h.Uzel1 = c.a; // not in a's path list, so not part of the graph
             h.Uzel2 = c.b;
             c.am->Delka = 5.0;
             ZaznamenejZmenuCesty(*c.am);
             ZaznamenejZmenuCesty(h);
             ZaznamenejZmenuMista(u);
         },
         1},
    };
    for (const Uprava& u : upravy) {
        SCOPED_TRACE(u.nazev);
        Ctverec c;
        OverUpravu(c, u.proved, u.sestaveni);
    }
}

TEST(HledaniGraf, ClimbCostsFollowProfileHeightsWithoutAnnouncement)
{
    // The climb modes read heights, which change through the point lists without the path
    // knowing; the search reads them from the path every time.
    Ctverec c;
    c.am->Profil->Pridej(0.5, 0.0);
    c.nastaveni.preference = 1;
    c.nastaveni.sila = 9;
    EXPECT_EQ(c.Cesta(), (Ids{1, 10, 2, 11, 4}));
    c.am->Profil->VratPrvni()->y = 400.0; // a steep hill on a-m, travelled from m to a
    c.mb->Profil->Pridej(0.5, 400.0);
    EXPECT_EQ(c.Cesta(), c.Znovu());
    EXPECT_EQ(c.Cesta(), (Ids{1, 12, 3, 13, 4}));
    EXPECT_EQ(c.stav.PocetSestaveni(), 1);
}

#ifndef NDEBUG
TEST(HledaniGrafDeathTest, AnUnannouncedDirectWriteStopsAnAssertionBuild)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Ctverec c;
            c.Cesta();
            c.am->Delka = 5.0; // no ZaznamenejZmenuGrafu()
            c.Cesta();
        },
        "ZaznamenejZmenuGrafu");
}
#endif
