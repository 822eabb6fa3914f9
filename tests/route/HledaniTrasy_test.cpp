// Tests of finding the route through the passing places and of attaching a path to the route,
// over small areas built here, without a window.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <QLocale>

#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "route/HledaniTrasy.h"
#include "model/Trasa.h"

namespace {

// The bar as a test sees it: every position set, in order.
class Prubeh : public TPrubeh {
public:
    int Pozice() const override { return pozice; }
    void NastavPozici(int p) override
    {
        pozice = p;
        historie.push_back(p);
    }
    // Tests write this field directly to give the bar a starting value; that leaves no entry in
    // historie.
    int pozice = 0;
    std::vector<int> historie;
};

// The window as the finder sees it: choices are answered by index, messages recorded.
class Okno : public TRozhraniHledaniTrasy {
public:
    // Walks volba steps from the first candidate, so 0 takes the first and 1 the second. A volba
    // past the end runs the list out and returns null.
    THrana* VyberCestu(TUkazateleNaHrany& kandidati) override
    {
        ++dotazu;
        pocetKandidatu = kandidati.VratPocet();
        THrana* h = kandidati.VratPrvni();
        for (int i = 0; i < volba && h; ++i)
            h = kandidati.VratDalsi();
        return h;
    }
    void Zprava(const char* klic, const std::string& nahrada, int ikona, int sada) override
    {
        // All four arguments go into one string, so a single comparison checks them together, as
        // in "MistaVTrase|B|2|0".
        zpravy.push_back(std::string(klic) + "|" + nahrada + "|" + std::to_string(ikona) + "|" +
                         std::to_string(sada));
    }
    int volba = 0;
    int dotazu = 0;
    int pocetKandidatu = 0;
    std::vector<std::string> zpravy;
};

// An area built here, with every path kind allowed and no marking needed.
struct Sit {
    TOblast oblast;
    // The settings in n look at this array and do not copy it, so a test can switch a kind off
    // here after construction and the next search sees it.
    std::array<bool, 12> typy{};
    std::array<bool, 12> znaceni{};
    TNastaveniHledani n;
    Okno okno;
    Prubeh prubeh;
    TTrasa* trasa = nullptr;

    Sit()
    {
        typy.fill(true);
        n.typy = typy;
        n.znaceni = znaceni;
        n.jenZnacene = false;
        n.zakaz = false;
    }
    ~Sit()
    {
        // The route is deleted here, before the members go, so the area with its places and paths
        // still exists at that moment.
        delete trasa;
    }
    // Coordinates do not affect path lengths, which C takes as given. Tests that leave them out
    // put all their places at one point.
    TUzel* M(int id, const std::string& nazev, double x = 16.0, double y = 49.0)
    {
        auto* u = new TUzel;
        u->ID = id;
        u->Nazev = nazev;
        u->ZemDelka = x;
        u->ZemSirka = y;
        oblast.Uzly->Pridej(u);
        return u;
    }
    // The path has to be entered in the lists of both its ends as well as in the area, because a
    // search reaches paths through the places.
    THrana* C(int id, TUzel* a, TUzel* b, double delka, int typ = 1)
    {
        auto* h = new THrana;
        h->ID = id;
        h->NastavUzel(1, a);
        h->NastavUzel(2, b);
        h->IDUzlu1 = a->ID;
        h->IDUzlu2 = b->ID;
        h->Delka = delka;
        h->Typ = typ;
        a->PridejHranu(h);
        b->PridejHranu(h);
        oblast.Hrany->Pridej(h);
        return h;
    }
    // The current route is handed over and may be created or changed by the call, so a second
    // Najdi in one test starts from the result of the first.
    TVysledekHledaniTrasy Najdi(const std::vector<TUzel*>& mista, const std::vector<TUzel*>& zakazana = {},
                                bool zpravy = true)
    {
        std::vector<TPruchoziMisto> p;
        for (TUzel* u : mista)
            p.push_back({u, u->VratAutoNazev(true)});
        return NajdiTrasu(oblast, p, zakazana, n, zpravy, okno, &prubeh, trasa);
    }
    std::vector<int> MistaTrasy() const
    {
        std::vector<int> ids;
        // The leading colons pick the free function, which the member of the same name would
        // otherwise hide. A null place is shown as -1.
        for (TUzel* u : ::MistaTrasy(*trasa))
            ids.push_back(u ? u->ID : -1);
        return ids;
    }
    std::vector<int> CestyTrasy() const
    {
        std::vector<int> ids;
        // A leg that was not found has a null path in the route and appears as -1, which keeps
        // paths and places aligned.
        for (THrana* h : ::CestyTrasy(*trasa))
            ids.push_back(h ? h->ID : -1);
        return ids;
    }
    int Usek() const { return oblast.Mezivysledky->VratPocet(); }
    // The cached legs as "from-to" place IDs.
    std::vector<std::string> Useky()
    {
        // The strings keep the order of the cache and the direction of travel, so "1-2" and "2-1"
        // are different legs. Each cached leg must hold at least one place, since its front and
        // back are read.
        std::vector<std::string> v;
        for (TTrasa* t = oblast.Mezivysledky->VratPrvni(); t; t = oblast.Mezivysledky->VratDalsi()) {
            const std::vector<TUzel*> m = ::MistaTrasy(*t);
            v.push_back(std::to_string(m.front()->ID) + "-" + std::to_string(m.back()->ID));
        }
        return v;
    }
};

TEST(NajdiTrasu, TwoEqualNeighboursAreReportedByTheFirstsCaptionAndNothingIsSearched)
{
    Sit s;
    TUzel* a = s.M(1, "A");
    TUzel* b = s.M(2, "B");
    TUzel* c = s.M(3, "C");
    s.C(10, a, b, 1);
    s.C(11, b, c, 1);
    // The starting value is not recorded, so the empty historie below proves that the refusal
    // comes before the bar is touched.
    s.prubeh.pozice = 40;

    EXPECT_EQ(s.Najdi({a, b, b, c}), TVysledekHledaniTrasy::StejnaMista);
    EXPECT_EQ(s.okno.zpravy, std::vector<std::string>{"MistaVTrase|B|2|0"});
    EXPECT_EQ(s.trasa, nullptr);
    EXPECT_EQ(s.Usek(), 0);
    EXPECT_TRUE(s.prubeh.historie.empty());

    // Without messages the search still refuses.
    s.okno.zpravy.clear();
    EXPECT_EQ(s.Najdi({a, b, b, c}, {}, false), TVysledekHledaniTrasy::StejnaMista);
    EXPECT_TRUE(s.okno.zpravy.empty());
}

TEST(NajdiTrasu, AnUnreachableLegLeavesAMissingPathAndTheFoundPartBecomesCurrent)
{
    Sit s;
    TUzel* a = s.M(1, "A");
    TUzel* b = s.M(2, "B");
    TUzel* c = s.M(3, "C");
    TUzel* d = s.M(4, "D");
    s.C(10, a, b, 2.5);
    s.C(11, c, d, 1.0); // C is reachable only from D

    ASSERT_EQ(s.Najdi({a, b, c}), TVysledekHledaniTrasy::Nalezeno);
    ASSERT_NE(s.trasa, nullptr);
    EXPECT_EQ(s.MistaTrasy(), (std::vector<int>{1, 2, 3}));
    // A-B is found as path 10 and B-C is missing, so the route still names all three places while
    // its length counts just the 2.5 of the first leg.
    EXPECT_EQ(s.CestyTrasy(), (std::vector<int>{10, -1}));
    EXPECT_FALSE(s.trasa->Kompletni);
    EXPECT_DOUBLE_EQ(s.trasa->Delka, 2.5);
    EXPECT_EQ(s.okno.zpravy, std::vector<std::string>{"SpojeniNenalezeno||3|0"});

    // A missing first leg: the route starts at its first place all the same.
    delete s.trasa;
    // Without this the next search would be given a deleted route, and the destructor of Sit would
    // delete it again.
    s.trasa = nullptr;
    s.okno.zpravy.clear();
    ASSERT_EQ(s.Najdi({a, c, d}, {}, false), TVysledekHledaniTrasy::Nalezeno);
    EXPECT_EQ(s.MistaTrasy(), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(s.CestyTrasy(), (std::vector<int>{-1, 11}));
    EXPECT_DOUBLE_EQ(s.trasa->Delka, 1.0);
    EXPECT_TRUE(s.okno.zpravy.empty());
}

TEST(NajdiTrasu, NothingFoundLeavesTheCurrentRouteAndResetsTheBar)
{
    Sit s;
    TUzel* a = s.M(1, "A");
    TUzel* b = s.M(2, "B");
    TUzel* c = s.M(3, "C");
    s.C(10, a, b, 1);
    ASSERT_EQ(s.Najdi({a, b}), TVysledekHledaniTrasy::Nalezeno);
    // Kept to show that a failed search neither replaces nor deletes the route it was given.
    TTrasa* puvodni = s.trasa;

    EXPECT_EQ(s.Najdi({a, c}), TVysledekHledaniTrasy::NicNenalezeno);
    EXPECT_EQ(s.trasa, puvodni);
    EXPECT_EQ(s.MistaTrasy(), (std::vector<int>{1, 2}));
    EXPECT_EQ(s.prubeh.pozice, 0);
    // One message stands here, since the successful search before sent none.
    EXPECT_EQ(s.okno.zpravy, std::vector<std::string>{"SpojeniNenalezeno||3|0"});

    // One place, or none, gives no leg and nothing to divide the bar by.
    for (const std::vector<TUzel*>& mista : {std::vector<TUzel*>{a}, std::vector<TUzel*>{}}) {
        // A value other than 0, so that the reset can be seen. The list with one place has no leg,
        // and the empty one would count to minus one.
        s.prubeh.pozice = 55;
        EXPECT_EQ(s.Najdi(mista), TVysledekHledaniTrasy::NicNenalezeno);
        EXPECT_EQ(s.trasa, puvodni);
        EXPECT_EQ(s.prubeh.pozice, 0);
    }
}

TEST(NajdiTrasu, ParallelDirectPathsAreAskedOnceAndTheChoiceIsCached)
{
    Sit s;
    TUzel* a = s.M(1, "A");
    TUzel* b = s.M(2, "B");
    TUzel* c = s.M(3, "C");
    s.C(10, a, b, 2.5);
    THrana* druha = s.C(11, a, b, 3.04, 4);
    s.C(12, b, c, 1.0);
    // The second candidate is the longer one, 3.04 against 2.5, so the result shows that the
    // answer decides and not the length.
    s.okno.volba = 1;

    ASSERT_EQ(s.Najdi({a, b, c}), TVysledekHledaniTrasy::Nalezeno);
    EXPECT_EQ(s.okno.dotazu, 1);
    EXPECT_EQ(s.okno.pocetKandidatu, 2);
    EXPECT_EQ(s.CestyTrasy(), (std::vector<int>{11, 12}));
    EXPECT_DOUBLE_EQ(s.trasa->Delka, 4.04);
    EXPECT_TRUE(s.trasa->Kompletni);
    // The chosen leg is cached; the single direct path B-C is not.
    EXPECT_EQ(s.Useky(), std::vector<std::string>{"1-2"});

    // If the window were asked again it would now give path 10. Path 11 and an unchanged count of
    // questions show that the leg came from the cache.
    s.okno.volba = 0;
    ASSERT_EQ(s.Najdi({a, b, c}), TVysledekHledaniTrasy::Nalezeno);
    EXPECT_EQ(s.okno.dotazu, 1);
    EXPECT_EQ(s.CestyTrasy(), (std::vector<int>{11, 12}));

    // 3.04 rounds to 3.0, and a whole number is written without its decimal.
    EXPECT_EQ(PopisKandidata(2, *druha), "2. cesta (3km)");
    EXPECT_EQ(ObrazekKandidata(*druha), 137);
}

TEST(NajdiTrasu, CandidateCaptionsRoundToATenthOfAKilometre)
{
    struct Pripad {
        int poradi;
        double delka;
        const char* popis;
    };
    // 2.25 goes up to 2.3, while 2.449 is rounded once, to 2.4, and not by way of 2.45. The double
    // nearest to 0.95 lies slightly below it and must still give 1.
    const Pripad pripady[] = {
        {1, 2.5, "1. cesta (2.5km)"},  {2, 2.25, "2. cesta (2.3km)"}, {3, 2.449, "3. cesta (2.4km)"},
        {4, 0.04, "4. cesta (0km)"},   {5, 10.0, "5. cesta (10km)"},  {12, 0.95, "12. cesta (1km)"},
    };
    for (const Pripad& p : pripady) {
        THrana h;
        h.Delka = p.delka;
        EXPECT_EQ(PopisKandidata(p.poradi, h), p.popis) << p.delka;
    }
    THrana h;
    // The values lie on both sides of the kinds 0 to 11; 12 is the first one past the end.
    for (int typ : {-1, 12, 1000}) {
        h.Typ = typ;
        EXPECT_EQ(ObrazekKandidata(h), -1) << typ;
    }
}

TEST(NajdiTrasu, EachLegMovesTheBarByItsShare)
{
    struct Pripad {
        int mist;
        int podil;
    };
    // The legs divide 70 in whole numbers: 70 / 1, 70 / 2 = 35 and 70 / 7 = 10. With 71 legs the
    // share falls to 0, yet the bar is still set once for each leg.
    for (const Pripad p : {Pripad{2, 70}, Pripad{3, 35}, Pripad{8, 10}, Pripad{72, 0}}) {
        Sit s;
        // Every leg goes over a place between two passing places, so each one is searched.
        std::vector<TUzel*> mista;
        TUzel* predchozi = nullptr;
        // Three passing places give the row M1 to M5, of which M1, M3 and M5 are passed to the
        // search. Each leg then has two paths of length 1, which makes 2 * (3 - 1) = 4 in all.
        for (int i = 0; i < 2 * p.mist - 1; ++i) {
            TUzel* u = s.M(i + 1, "M" + std::to_string(i + 1), 16.0 + 0.01 * i);
            if (predchozi)
                s.C(1000 + i, predchozi, u, 1.0);
            if (i % 2 == 0)
                mista.push_back(u);
            predchozi = u;
        }
        s.prubeh.pozice = 90;
        ASSERT_EQ(s.Najdi(mista), TVysledekHledaniTrasy::Nalezeno);
        // The leading 0 is the reset from 90; the following entries are the running sums of the
        // shares, for three places 0, 35, 70.
        std::vector<int> ocekavane{0};
        for (int i = 1; i < p.mist; ++i)
            ocekavane.push_back(i * p.podil);
        EXPECT_EQ(s.prubeh.historie, ocekavane) << p.mist;
        EXPECT_DOUBLE_EQ(s.trasa->Delka, 2.0 * (p.mist - 1));
    }
}

TEST(NajdiTrasu, ASearchAgainKeepsTheRoutesIdentity)
{
    Sit s;
    TUzel* a = s.M(1, "A");
    TUzel* b = s.M(2, "B");
    TUzel* c = s.M(3, "C");
    s.C(10, a, b, 1);
    s.C(11, b, c, 2);
    ASSERT_EQ(s.Najdi({a, b}), TVysledekHledaniTrasy::Nalezeno);
    TTrasa* puvodni = s.trasa;
    // These fields do not come from the search. They are set by hand to show that a new search
    // fills the same object and leaves them alone.
    puvodni->Nazev = "Okruh";
    puvodni->ID = 7;
    puvodni->Text = "Pozn\xE1mka";
    puvodni->Narocnost = 2;

    ASSERT_EQ(s.Najdi({a, b, c}), TVysledekHledaniTrasy::Nalezeno);
    EXPECT_EQ(s.trasa, puvodni);
    EXPECT_EQ(s.trasa->Nazev, "Okruh");
    EXPECT_EQ(s.trasa->ID, 7);
    EXPECT_EQ(s.trasa->Text, "Pozn\xE1mka");
    EXPECT_EQ(s.trasa->Narocnost, 2);
    EXPECT_EQ(s.MistaTrasy(), (std::vector<int>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(s.trasa->Delka, 3.0);
    // The profile was rebuilt, not appended to: start, one point per leg end.
    EXPECT_EQ(s.trasa->Profil->VratPocet(), 3);
}

TEST(NajdiTrasu, ForbiddenPlacesAreNotPassedThrough)
{
    Sit s;
    TUzel* a = s.M(1, "A", 16.00);
    TUzel* b = s.M(2, "B", 16.01);
    TUzel* c = s.M(3, "C", 16.02);
    TUzel* d = s.M(4, "D", 16.01, 49.01);
    s.C(10, a, b, 1);
    s.C(11, b, c, 1);
    s.C(12, a, d, 2);
    s.C(13, d, c, 2);

    // The way over B has length 2 and the one over D has 4, so the longer result can come only
    // from the ban on B.
    ASSERT_EQ(s.Najdi({a, c}, {b}), TVysledekHledaniTrasy::Nalezeno);
    EXPECT_EQ(s.MistaTrasy(), (std::vector<int>{1, 4, 3}));
    EXPECT_DOUBLE_EQ(s.trasa->Delka, 4.0);
}

// The graph of the attaching tests: a path H from X (first end) to Y (second end), the attach
// place P joined to X and to Y by paths of the given lengths.
struct Pripojeni : Sit {
    // The members are built in this order after the base Sit, so M and C can be used here, and x
    // and y exist before h joins them. Their IDs 1, 2 and 3 are what the tests compare.
    TUzel* x = M(1, "X", 16.00);
    TUzel* y = M(2, "Y", 16.02);
    TUzel* p = M(3, "P", 16.01, 49.01);
    THrana* h = C(10, x, y, 1.5);
    THrana* px = nullptr;
    THrana* py = nullptr;
    // Until this is called P has no path at all, which suits the tests that attach at an end of H.
    void Pristupy(double kX, double kY)
    {
        px = C(11, p, x, kX);
        py = C(12, p, y, kY);
    }
    std::vector<int> Vlozit(const TPridaniCesty& v) const
    {
        std::vector<int> ids;
        for (TUzel* u : v.Mista)
            ids.push_back(u->ID);
        return ids;
    }
};

TEST(PripojCestu, AtAnEndOfThePathOnlyTheOtherEndIsInserted)
{
    for (bool odPrvniho : {true, false}) {
        Pripojeni s;
        // The approach paths are not made here: when the attach place is an end of H, nothing has
        // to be measured. The one leg cached is H itself in the direction of travel.
        TPridaniCesty v = PripojCestu(s.oblast, s.h, odPrvniho ? s.x : s.y, {}, s.n, &s.prubeh);
        EXPECT_TRUE(v.Povolena);
        EXPECT_EQ(s.Vlozit(v), std::vector<int>{odPrvniho ? 2 : 1});
        EXPECT_EQ(s.Useky(), std::vector<std::string>{odPrvniho ? "1-2" : "2-1"});
    }
}

TEST(PripojCestu, TheShorterApproachDecidesTheDirection)
{
    struct Pripad {
        double kX, kY;
        std::vector<int> vlozit;
        const char* usek; // the approach leg kept in the cache
    };
    // With 1.0 to X and 3.0 to Y, the route enters H at X and leaves it at Y, hence 1, 2. The
    // approach is cached from the end of H towards P, as "1-3".
    const Pripad pripady[] = {
        {1.0, 3.0, {1, 2}, "1-3"},
        {3.0, 1.0, {2, 1}, "2-3"},
        {2.0, 2.0, {2, 1}, "2-3"}, // equal: through the second end
    };
    for (const Pripad& c : pripady) {
        Pripojeni s;
        s.Pristupy(c.kX, c.kY);
        TPridaniCesty v = PripojCestu(s.oblast, s.h, s.p, {}, s.n, &s.prubeh);
        EXPECT_TRUE(v.Povolena);
        EXPECT_EQ(s.Vlozit(v), c.vlozit) << c.kX << " " << c.kY;
        const std::string prima = c.vlozit[0] == 1 ? "1-2" : "2-1";
        // Both approaches are measured but just the chosen one stays, followed by the leg over H.
        // The approach is kept although NajdiTrasu does not cache a single direct path.
        EXPECT_EQ(s.Useky(), (std::vector<std::string>{c.usek, prima})) << c.kX << " " << c.kY;
    }
}

TEST(PripojCestu, CachedLegsOverThePathGoAndTheMeasuringLeavesTheRestOfTheCache)
{
    Pripojeni s;
    s.Pristupy(1.0, 3.0);
    TUzel* z = s.M(4, "Z", 16.05);
    // Z hangs on Y alone, so the leg from X to Z has to run over H and must leave the cache when H
    // is attached.
    s.C(13, s.y, z, 1.0);
    // A cached leg over the path, and one that the first approach search will be served.
    ASSERT_EQ(s.Najdi({s.x, z}), TVysledekHledaniTrasy::Nalezeno);
    ASSERT_EQ(s.Useky(), std::vector<std::string>{"1-4"});
    // Built by hand because a search from X to P would take the direct path without caching it.
    // Pridej hands it to the cache, so the test does not delete it.
    TTrasa* pristup = new TTrasa;
    pristup->PridejStart(s.x);
    pristup->PridejCestu(s.px, s.p);
    s.oblast.Mezivysledky->Pridej(pristup);

    TPridaniCesty v = PripojCestu(s.oblast, s.h, s.p, {}, s.n, &s.prubeh);
    EXPECT_TRUE(v.Povolena);
    EXPECT_EQ(s.Vlozit(v), (std::vector<int>{1, 2}));
    // 1-4 went with the path; the cached approach stays once, the path's leg is added.
    EXPECT_EQ(s.Useky(), (std::vector<std::string>{"1-3", "1-2"}));
}

TEST(PripojCestu, AOneWayPathIsApproachedFromTheEndItMayBeLeftBy)
{
    Pripojeni s;
    // H can now be entered from X but not from Y. Z gives a way from Y round to X; without it X
    // could not be reached.
    s.h->SeznamPesi.Pridej(DruhPesiJednosmerka);
    TUzel* z = s.M(4, "Z", 16.01, 48.99);
    s.C(13, s.y, z, 1.0);
    s.C(14, z, s.x, 1.0);

    // Attached at Y, where the path may only be entered against its direction.
    TPridaniCesty v = PripojCestu(s.oblast, s.h, s.y, {}, s.n, &s.prubeh);
    EXPECT_TRUE(v.Povolena);
    // At Y, inserting X alone would mean travelling H against its direction. The route is sent to
    // X first and comes back to Y over H.
    EXPECT_EQ(s.Vlozit(v), (std::vector<int>{1, 2}));

    // The route Y, X, Y then goes round to X and over the path back.
    ASSERT_EQ(s.Najdi({s.y, s.x, s.y}), TVysledekHledaniTrasy::Nalezeno);
    EXPECT_EQ(s.CestyTrasy(), (std::vector<int>{13, 14, 10}));
}

TEST(PripojCestu, APathThatMayNotBeTravelledChangesNothing)
{
    Pripojeni s;
    s.Pristupy(1.0, 3.0);
    s.h->Typ = 8; // motorway
    // This takes effect without touching s.n, whose typy looks at this array.
    s.typy[8] = false;
    s.prubeh.pozice = 33;

    TPridaniCesty v = PripojCestu(s.oblast, s.h, s.p, {}, s.n, &s.prubeh);
    EXPECT_FALSE(v.Povolena);
    EXPECT_TRUE(v.Mista.empty());
    EXPECT_TRUE(s.Useky().empty());
    EXPECT_EQ(s.prubeh.pozice, 0);

    // Nor at one of its ends.
    v = PripojCestu(s.oblast, s.h, s.x, {}, s.n, &s.prubeh);
    // Starting at an end needs no approach, but the test of whether H may be travelled still
    // applies.
    EXPECT_FALSE(v.Povolena);
    EXPECT_TRUE(s.Useky().empty());
}

TEST(TrasaVedePres, StartLegEndsAndEnd)
{
    Sit s;
    TUzel* a = s.M(1, "A");
    TUzel* b = s.M(2, "B");
    TUzel* c = s.M(3, "C");
    TUzel* d = s.M(4, "D");
    s.C(10, a, b, 1);
    s.C(11, b, c, 1);
    // B is not a passing place, just a stop inside the leg from A to C, so finding it below shows
    // that the legs are searched as well as their ends.
    ASSERT_EQ(s.Najdi({a, c}), TVysledekHledaniTrasy::Nalezeno);
    EXPECT_TRUE(TrasaVedePres(*s.trasa, a));
    EXPECT_TRUE(TrasaVedePres(*s.trasa, b));
    EXPECT_TRUE(TrasaVedePres(*s.trasa, c));
    EXPECT_FALSE(TrasaVedePres(*s.trasa, d));
}

TEST(HledejMista, BeginningAlwaysInsideFromThreeLettersWithoutDiacriticsOrCase)
{
    Sit s;
    s.M(1, "Brno");
    s.M(2, "\x8Atramberk"); // Štramberk
    s.M(3, "Star\xE9 Brno"); // Staré Brno
    s.M(4, "");
    s.M(5, "Koupali\x9At\xEC Brno")->Druh = 56; // a hidden kind
    s.M(6, "BRNI\x8A\xDF\xCC");                  // BRNIŠßĚ
    const TNazvyKonstant nazvy;
    struct Pripad {
        const char* text;
        std::vector<int> ids;
    };
    // "br" is too short to look inside names and misses Star\xE9 Brno, which "brn" finds. "(4"
    // reaches the nameless place by its caption. Place 5 contains Brno but never appears, because
    // its kind is hidden.
    const Pripad pripady[] = {
        {"b", {1, 6}},          {"br", {1, 6}},   {"brn", {1, 3, 6}}, {"BRNO", {1, 3}},
        {"\x9At", {2, 3}},      {"st", {2, 3}},   {"ram", {2}},       {"ra", {}},
        {"(4", {4}},            {"", {}},         {"brni", {6}},      {"brnis", {6}},
    };
    for (const Pripad& p : pripady) {
        TRadkySeznamu radky;
        HledejMista(s.oblast, p.text, false, nazvy, radky);
        std::vector<int> ids;
        // Each row carries its place as an untyped pointer in Data, so the cast must name the type
        // that was stored.
        for (const platform::TRadek& r : radky)
            ids.push_back(static_cast<TUzel*>(r.Data)->ID);
        EXPECT_EQ(ids, p.ids) << p.text;
    }
}

TEST(HledejMista, KindNamesAndNamedPathsFindPlacesAndTheBoxCompletesToTheFirstThatBegins)
{
    Sit s;
    TNazvyKonstant nazvy;
    // Needed for the kind names: Lipa does not contain the text and is found through the name of
    // kind 12.
    nazvy.NastavVestavene();
    TUzel* a = s.M(1, "Dolni Hradek");  // contains "hrad"
    s.M(2, "Hradec");                    // begins with it
    TUzel* c = s.M(3, "Lipa");
    c->Druh = 12;                        // "Hrad"
    TUzel* d = s.M(4, "");
    s.C(10, a, d, 1.0)->Nazev = "Hradn\xED stezka"; // Hradní stezka
    s.C(11, d, c, 1.0)->Nazev = "Lesn\xED";
    struct Pripad {
        const char* text;
        bool upravy;
        std::vector<std::string> popisy;
        // Index of the first row whose caption begins with the text, or -1 if none does. For
        // "hrad" row 0 merely contains it and row 1, Hradec, begins with it.
        int zacina;
    };
    // The caption of the nameless place is joined from its named paths with the matching one
    // first, so "lesn" turns the two names round. The second text is split in two literals because
    // the hex escape would otherwise swallow the D.
    const Pripad pripady[] = {
        {"hrad", false, {"Dolni Hradek", "Hradec", "Lipa", "Hradn\xED stezka x Lesn\xED"}, 1},
        {"HR\xC1" "D", false, {"Dolni Hradek", "Hradec", "Lipa", "Hradn\xED stezka x Lesn\xED"}, 1}, // HRÁD
        {"hradn", false, {"Hradn\xED stezka x Lesn\xED"}, 0},
        {"lesn", false, {"Lesn\xED x Hradn\xED stezka"}, 0}, // the crossing at the nameless place
        {"stezka", false, {"Hradn\xED stezka x Lesn\xED"}, -1},
        {"(", false, {"(4)"}, 0},
        {"(", true, {}, -1},
        {"", false, {}, -1},
    };
    for (const Pripad& p : pripady) {
        // The list starts with a leftover row, so each case also checks that old rows are cleared,
        // even when nothing is found.
        TRadkySeznamu radky{platform::TRadek{}};
        const int zacina = HledejMista(s.oblast, p.text, p.upravy, nazvy, radky);
        std::vector<std::string> popisy;
        for (const platform::TRadek& r : radky)
            popisy.push_back(r.Caption);
        EXPECT_EQ(popisy, p.popisy) << p.text;
        EXPECT_EQ(zacina, p.zacina) << p.text;
    }
}

TEST(NajdiPruchoziMisto, EachItemFindsItsOwnOccurrenceOfAPlace)
{
    Sit s;
    TUzel* a = s.M(1, "A");
    TUzel* b = s.M(2, "B");
    TUzel* c = s.M(3, "C");
    THrana* ab = s.C(10, a, b, 2.0);
    THrana* bc = s.C(11, b, c, 0.5);
    // A, B, A, C, A: a loop that passes A three times; the second visit of B is no passing place.
    TTrasa t;
    t.PridejStart(a);
    t.PridejCestu(ab, b);
    t.PridejCestu(ab, a);
    t.PridejCestu(ab, b);
    t.PridejCestu(bc, c);
    t.PridejCestu(nullptr, a); // a missing leg adds no length
    const std::vector<TUzel*> pruchozi{a, b, a, c, a};
    struct Pripad {
        int k;
        TUzel* misto;
        double vzdalenost;
    };
    // The stops lie at A 0, B 2, A 4, B 6, C 6.5 and A 6.5. Item 2 has to give the A at 4: a plain
    // search for the place would stop at 0.
    const Pripad pripady[] = {{0, a, 0}, {1, b, 2}, {2, a, 4}, {3, c, 6.5}, {4, a, 6.5}};
    for (const Pripad& p : pripady) {
        const auto m = NajdiPruchoziMisto(t, pruchozi, p.k);
        ASSERT_TRUE(m) << p.k;
        EXPECT_EQ(m->Misto, p.misto) << p.k;
        EXPECT_DOUBLE_EQ(m->Vzdalenost, p.vzdalenost) << p.k;
    }
    EXPECT_FALSE(NajdiPruchoziMisto(t, pruchozi, 5));
    EXPECT_FALSE(NajdiPruchoziMisto(t, pruchozi, -1));
    // Passing places the route does not follow in their order.
    EXPECT_FALSE(NajdiPruchoziMisto(t, {c, b}, 1));
}

TEST(NajdiTrasu, CandidateCaptionsUseAPointWhateverTheLocale)
{
    // A default-constructed QLocale takes the current default, which is put back below. The
    // setting holds for the whole program and would otherwise reach later tests.
    const QLocale predtim;
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    THrana h;
    h.Delka = 2.45;
    const std::string popis = PopisKandidata(1, h);
    // A number above a thousand also shows that no group separator is put in.
    h.Delka = 1234.56;
    const std::string dlouha = PopisKandidata(2, h);
    QLocale::setDefault(predtim);
    EXPECT_EQ(popis, "1. cesta (2.5km)");
    EXPECT_EQ(dlouha, "2. cesta (1234.6km)");
}

} // namespace
