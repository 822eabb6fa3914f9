// Properties of the route's paths changed at once: kinds and markings, words of the texts,
// turning the paths, and the journal group that one undo takes back.
#include "editing/VlastnostiCest.h"

#include <gtest/gtest.h>

#include "model/Trasa.h"
#include "model/Zurnal.h"
#include "tests/model/MalaOblast.h"

namespace {

using mala::cesta;
using mala::misto;

std::vector<int> druhy(const TZnaceni& z) { return z.Druhy(); }

void nastavSeznam(TZnaceni& z, std::vector<int> d)
{
    z.Vyprazdni();
    for (int k : d)
        z.Pridej(k);
}

// Places A, B, C, D on a line and the route A -> B -> C -> D over paths 1, 2 and 3; path 2 is
// stored from C to B, against the route.
struct Trojice {
    TOblast o;
    TUzel *a, *b, *c, *d;
    THrana *h1, *h2, *h3;
    TTrasa t;
    Trojice()
    {
        a = misto(o, 1, "A", 16.00, 49, 300, 2);
        b = misto(o, 2, "B", 16.01, 49, 310, 2);
        c = misto(o, 3, "C", 16.02, 49, 330, 2);
        d = misto(o, 4, "D", 16.03, 49, 320, 2);
        h1 = cesta(o, 11, a, b, 1.0, {}, {{0.5, 305}});
        h2 = cesta(o, 12, c, b, 1.0, {{16.015, 49.001}, {16.012, 49.002}}, {{0.2, 325}, {0.75, 315}});
        h3 = cesta(o, 13, c, d, 1.0);
        h2->MinutyTam = 5;
        h2->MinutyZpet = 9;
        t.PridejStart(a);
        t.PridejCestu(h1, b);
        t.PridejCestu(h2, c);
        t.PridejCestu(h3, d);
    }
};

} // namespace

TEST(VlastnostiCest, AddingAndRemovingMarkingKindsKeepsTheListAscendingAndTheFieldFirst)
{
    struct Pripad {
        int polozka;
        bool pridat;
        std::vector<int> pred, po;
        int pole;
    };
    const std::vector<Pripad> pripady = {
        // "Modrá pěší" (hiking kind 2, position 13).
        {13, true, {1, 3}, {1, 2, 3}, 1},
        {13, true, {2}, {2}, 2},
        {13, true, {}, {2}, 2},
        {13, true, {3, 4}, {2, 3, 4}, 2},
        {13, false, {2}, {}, 0},
        {13, false, {1, 2, 3}, {1, 3}, 1},
        {13, false, {1, 3}, {1, 3}, 1},
        // "Pěší jednosměrka", hiking kind 12 at position 23.
        {23, true, {1}, {1, 12}, 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.polozka << (p.pridat ? " +" : " -") << " on " << p.pred.size());
        THrana h;
        nastavSeznam(h.SeznamPesi, p.pred);
        h.ZnaceniCyklo = 4;
        ZmenDruhCesty(h, p.polozka, p.pridat);
        EXPECT_EQ(druhy(h.SeznamPesi), p.po);
        EXPECT_EQ(h.ZnaceniPesi, p.pole);
        EXPECT_EQ(h.ZnaceniCyklo, 4); // cycling is never touched
        EXPECT_TRUE(h.SeznamLyze.Druhy().empty());
    }
}

TEST(VlastnostiCest, PathKindsAndSkiMarkingsByPosition)
{
    THrana h;
    h.Typ = 5;
    EXPECT_FALSE(ZmenDruhCesty(h, 4, false)); // removing kind 4 leaves kind 5
    EXPECT_EQ(h.Typ, 5);
    EXPECT_TRUE(ZmenDruhCesty(h, 5, false));
    EXPECT_EQ(h.Typ, 0);
    EXPECT_TRUE(ZmenDruhCesty(h, 11, true));
    EXPECT_EQ(h.Typ, 11);
    // Ski-trail kind 1 is position 25, kind 10 position 34; position 24 names no kind.
    EXPECT_TRUE(ZmenDruhCesty(h, 34, true));
    EXPECT_TRUE(ZmenDruhCesty(h, 25, true));
    EXPECT_EQ(druhy(h.SeznamLyze), (std::vector<int>{1, 10}));
    EXPECT_EQ(h.ZnaceniLyze, 1);
    EXPECT_FALSE(ZmenDruhCesty(h, 24, true));
    EXPECT_FALSE(ZmenDruhCesty(h, 24, false));
    EXPECT_EQ(druhy(h.SeznamLyze), (std::vector<int>{1, 10}));
    EXPECT_TRUE(h.SeznamPesi.Druhy().empty());
}

TEST(VlastnostiCest, WordsAreAddedAfterABlankAndRemovedAsWholeWords)
{
    struct Pripad {
        std::string text, slovo;
        bool pridat;
        std::string vysledek;
    };
    const std::vector<Pripad> pripady = {
        {"", "lesem", true, "lesem"},
        {"pod", "lesem", true, "pod lesem"},
        {"a b c", "b", false, "a c"},
        {"a b c", "a", false, "b c"},
        {"a b c", "c", false, "a b"},
        {"b", "b", false, ""},
        // "1" is no word of "11 2": only a whole word goes.
        {"11 2", "1", false, "11 2"},
        {"11 1 2", "1", false, "11 2"},
        {"ab", "a", false, "ab"},
        // The first whole occurrence only, and several words at once.
        {"x y x", "x", false, "y x"},
        {"modra trasa vede", "modra trasa", false, "vede"},
        {"a b", "", false, "a b"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE("'" + p.text + "' " + (p.pridat ? "+ " : "- ") + p.slovo);
        EXPECT_EQ(p.pridat ? PridejSlovo(p.text, p.slovo) : OdeberSlovo(p.text, p.slovo), p.vysledek);
    }
}

TEST(VlastnostiCest, TurningAPathReversesItsProfileAndShapeAndOneUndoTakesTheWholeChangeBack)
{
    Trojice p;
    const std::string pred1 = p.h1->PrevedNaText();
    const std::string pred2 = p.h2->PrevedNaText();
    const std::string pred3 = p.h3->PrevedNaText();
    TZmenaCest z;
    z.Smer = true;
    z.Polozka = 13;
    z.Poznamka = "pozor";
    ASSERT_TRUE(ZmenVlastnostiCest(p.o, p.t, z));

    EXPECT_EQ(p.h2->VratUzel(1), p.b);
    EXPECT_EQ(p.h2->VratUzel(2), p.c);
    EXPECT_EQ(p.h2->IDUzlu1, 2);
    EXPECT_EQ(p.h2->IDUzlu2, 3);
    EXPECT_EQ(mala::body(*p.h2->Profil), (mala::Body{{0.25, 315}, {0.8, 325}}));
    EXPECT_EQ(mala::body(*p.h2->Tvar), (mala::Body{{16.012, 49.002}, {16.015, 49.001}}));
    EXPECT_EQ(p.h2->MinutyTam, 9);
    EXPECT_EQ(p.h2->MinutyZpet, 5);
    // The paths already in the route's direction are not turned.
    EXPECT_EQ(p.h1->VratUzel(1), p.a);
    EXPECT_EQ(p.h3->VratUzel(1), p.c);
    for (THrana* h : {p.h1, p.h2, p.h3}) {
        EXPECT_EQ(h->ZnaceniPesi, 2);
        EXPECT_EQ(std::string(h->KratkaPoznamka.view()), "pozor");
    }
    // One group: the turn and the new properties of path 2, and one line for each other path.
    ASSERT_EQ(p.o.Report.size(), 6u);
    EXPECT_EQ(p.o.Report.front(), ZurnalZacatek);
    EXPECT_EQ(p.o.Report.back(), ZurnalKonec);
    // The route was rebuilt over the turned path: its profile climbs from B to C.
    EXPECT_EQ(MistaTrasy(p.t), (std::vector<TUzel*>{p.a, p.b, p.c, p.d}));

    int druh = 0;
    Zpet(p.o, &p.t, druh);
    EXPECT_EQ(p.o.IndexReportu, -1);
    auto cesta = [&](int id) { return p.o.Hrany->NajdiPodleID(id); };
    EXPECT_EQ(cesta(11)->PrevedNaText(), pred1);
    EXPECT_EQ(cesta(12)->PrevedNaText(), pred2);
    EXPECT_EQ(cesta(13)->PrevedNaText(), pred3);
}

TEST(VlastnostiCest, APathPassedBothWaysEndsInTheDirectionOfItsLastPassage)
{
    TOblast o;
    TUzel* a = misto(o, 1, "A", 16.00, 49);
    TUzel* b = misto(o, 2, "B", 16.01, 49);
    THrana* h = cesta(o, 11, a, b, 1.0, {}, {{0.2, 300}});
    TTrasa t;
    t.PridejStart(a);
    t.PridejCestu(h, b);
    t.PridejCestu(h, a);
    TZmenaCest z;
    z.Smer = true;
    ASSERT_TRUE(ZmenVlastnostiCest(o, t, z));
    EXPECT_EQ(h->VratUzel(1), b);
    EXPECT_EQ(mala::body(*h->Profil), (mala::Body{{0.8, 300}}));
}

TEST(VlastnostiCest, NoChangeWritesNothingAndKeepsTheRedoLines)
{
    Trojice p;
    // A journal with a line that was undone: redo can bring it back.
    const std::string stary = p.h3->PrevedNaText();
    p.h3->Nazev = "Nova";
    PridejUpravu(p.o, std::string(ZurnalUprava) + stary + std::string(ZurnalOddelovac) + p.h3->PrevedNaText());
    int druh = 0;
    Zpet(p.o, &p.t, druh);
    ASSERT_EQ(p.o.IndexReportu, -1);
    const auto report = p.o.Report;

    struct Pripad {
        const char* nazev;
        TZmenaCest z;
    };
    std::vector<Pripad> pripady(5);
    pripady[0] = {"nothing chosen", {}};
    pripady[1] = {"removing a kind no path has", {}};
    pripady[1].z.Polozka = 7;
    pripady[1].z.Pridat = false;
    pripady[2] = {"removing a word no path has", {}};
    pripady[2].z.Poznamka = "nic";
    pripady[2].z.Pridat = false;
    pripady[3] = {"the ski table's entry without a kind", {}};
    pripady[3].z.Polozka = 24;
    pripady[4] = {"a word a journal line cannot hold", {}};
    pripady[4].z.Nazev = "a|b";
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        EXPECT_FALSE(ZmenVlastnostiCest(p.o, p.t, c.z));
        EXPECT_EQ(p.o.Report, report);
        EXPECT_EQ(p.o.IndexReportu, -1);
        EXPECT_EQ(std::string(p.h1->Nazev.view()), "");
    }
    Vpred(p.o, &p.t, druh);
    EXPECT_EQ(std::string(p.o.Hrany->NajdiPodleID(13)->Nazev.view()), "Nova");
}

TEST(VlastnostiCest, TurningWithEveryPathInTheRoutesDirectionStillRebuildsTheRoute)
{
    Trojice p;
    OtocCestu(*p.h2); // now stored from B to C, as the route runs
    p.t.Profil->SmazVse();
    TZmenaCest z;
    z.Smer = true;
    EXPECT_FALSE(ZmenVlastnostiCest(p.o, p.t, z));
    EXPECT_TRUE(p.o.Report.empty());
    EXPECT_GT(p.t.Profil->VratPocet(), 0);
    EXPECT_DOUBLE_EQ(p.t.Delka, 3.0);
}

TEST(VlastnostiCest, ARouteWithAMissingLegIsTurnedWhereItCanBeAndNotRebuilt)
{
    Trojice p;
    TTrasa t;
    t.PridejStart(p.a);
    t.PridejCestu(p.h1, p.b);
    t.PridejCestu(nullptr, p.c);
    t.PridejCestu(p.h2, p.b); // C -> B, the direction path 2 is stored in
    TTrasa prazdna;
    TZmenaCest z;
    z.Smer = true;
    z.Nazev = "x";
    EXPECT_TRUE(ZmenVlastnostiCest(p.o, t, z));
    EXPECT_EQ(p.h2->VratUzel(1), p.c);
    EXPECT_EQ(std::string(p.h2->Nazev.view()), "x");
    EXPECT_FALSE(t.Kompletni);
    EXPECT_FALSE(ZmenVlastnostiCest(p.o, prazdna, z));
}
