// Tests of the route search on small hand-made graphs: leg cache, direct paths, passability,
// the box and its two passes, ties, forbidden places, preference factors and the progress bar.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "GrafTras.h"
#include "HledaniReferencni.h"
#include "model/Oblast.h"
#include "route/Hledani.h"

namespace {

std::array<bool, 12> VsechnyTypy()
{
    std::array<bool, 12> t;
    t.fill(true);
    return t;
}

// A graph with its own leg cache and search state; routes it returns are checked and freed.
struct Sit {
    graftras::Graf g;
    TUkazateleNaTrasy useky;
    TStavHledani stav;
    std::array<bool, 12> typy = VsechnyTypy();
    std::array<bool, 12> znaceni{};
    TNastaveniHledani n;
    std::vector<TTrasa*> vlastni; // one-leg routes, owned by the caller

    Sit()
    {
        n.typy = typy;
        n.znaceni = znaceni;
    }
    ~Sit()
    {
        useky.SmazVse();
        for (TTrasa* t : vlastni)
            delete t;
    }

    // A place at the given longitude and latitude.
    TUzel* M(int id, double x, double y)
    {
        TUzel* u = g.Misto(id, "", 0);
        u->ZemDelka = x;
        u->ZemSirka = y;
        return u;
    }
    THrana* C(int id, TUzel* a, TUzel* b, double delka) { return g.Cesta(id, a, b, delka); }

    TTrasa* Hledej(TUzel* od, TUzel* k, TUkazateleNaUzly* zakazana = nullptr, TUkazateleNaHrany* kand = nullptr,
                   TPrubeh* prubeh = nullptr, int podil = 0)
    {
        TUkazateleNaHrany mistni;
        TTrasa* t = VyhledejUsek(g.Uzly, useky, stav, od, k, zakazana, n, kand ? kand : &mistni, prubeh, podil);
        bool vCache = false;
        for (TTrasa* x = useky.VratPrvni(); x; x = useky.VratDalsi())
            vCache |= x == t;
        if (t && !vCache)
            vlastni.push_back(t);
        return t;
    }
    // The IDs of the places of the found route, empty for none.
    std::vector<int> Cesta(TUzel* od, TUzel* k, TUkazateleNaUzly* zakazana = nullptr)
    {
        std::vector<int> ids;
        if (TTrasa* t = Hledej(od, k, zakazana))
            for (TUzel* u : MistaTrasy(*t))
                ids.push_back(u->ID);
        return ids;
    }
    bool VCache(const TTrasa* t)
    {
        for (TTrasa* x = useky.VratPrvni(); x; x = useky.VratDalsi())
            if (x == t)
                return true;
        return false;
    }
};

using Ids = std::vector<int>;

class Prubeh : public TPrubeh {
public:
    int pozice = 0;
    std::vector<int> nastavene;
    int Pozice() const override { return pozice; }
    void NastavPozici(int p) override
    {
        pozice = p;
        nastavene.push_back(p);
    }
};

} // namespace

TEST(Hledani, OneDirectPathWinsOverAShorterDetourAndIsNotCached)
{
    Sit s;
    TUzel* a = s.M(1, 15.0, 49.0);
    TUzel* b = s.M(2, 15.02, 49.0);
    TUzel* c = s.M(3, 15.01, 49.0);
    THrana* prima = s.C(10, a, b, 9.0);
    s.C(11, a, c, 1.0);
    s.C(12, c, b, 1.0);
    TUkazateleNaHrany kand;
    TTrasa* t = s.Hledej(a, b, nullptr, &kand);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(MistaTrasy(*t), (std::vector<TUzel*>{a, b}));
    EXPECT_EQ(CestyTrasy(*t), (std::vector<THrana*>{prima}));
    EXPECT_FALSE(s.VCache(t));
    EXPECT_EQ(s.useky.VratPocet(), 0);
    EXPECT_EQ(kand.VratPocet(), 1);
    // Disallowing the direct path's kind leaves the detour, which is searched and cached.
    prima->Typ = 4;
    s.typy[4] = false;
    EXPECT_EQ(s.Cesta(a, b), (Ids{1, 3, 2}));
    EXPECT_EQ(s.useky.VratPocet(), 1);
}

TEST(Hledani, TwoDirectPathsGiveNullAndBothCandidatesInThePlacesOrder)
{
    Sit s;
    TUzel* a = s.M(1, 15.0, 49.0);
    TUzel* b = s.M(2, 15.02, 49.0);
    TUzel* c = s.M(3, 15.01, 49.0);
    s.C(9, a, c, 1.0);
    THrana* prvni = s.C(10, b, a, 3.0); // stored from b: still a direct path of a
    THrana* zakazana = s.C(11, a, b, 1.0);
    zakazana->Typ = 5;
    s.typy[5] = false;
    THrana* druha = s.C(12, a, b, 2.0);
    s.C(13, c, b, 0.5);
    TUkazateleNaHrany kand;
    Prubeh p;
    p.pozice = 40;
    EXPECT_EQ(s.Hledej(a, b, nullptr, &kand, &p, 20), nullptr);
    std::vector<THrana*> v;
    for (THrana* h = kand.VratPrvni(); h; h = kand.VratDalsi())
        v.push_back(h);
    EXPECT_EQ(v, (std::vector<THrana*>{prvni, druha}));
    EXPECT_EQ(p.pozice, 60);
    EXPECT_EQ(s.useky.VratPocet(), 0);
}

TEST(Hledani, CachedLegIsReturnedAsItIsEvenAfterTheForbiddenPlacesChanged)
{
    Sit s;
    TUzel* a = s.M(1, 15.0, 49.0);
    TUzel* m = s.M(2, 15.01, 49.0);
    TUzel* b = s.M(3, 15.02, 49.0);
    TUzel* d = s.M(4, 15.01, 49.01);
    s.C(10, a, m, 1.0);
    s.C(11, m, b, 1.0);
    s.C(12, a, d, 2.0);
    s.C(13, d, b, 2.0);
    TTrasa* prvni = s.Hledej(a, b);
    ASSERT_NE(prvni, nullptr);
    EXPECT_EQ(MistaTrasy(*prvni), (std::vector<TUzel*>{a, m, b}));
    TUkazateleNaUzly zakazana;
    zakazana.Pridej(m);
    Prubeh p;
    p.pozice = 5;
    TUkazateleNaHrany kand;
    EXPECT_EQ(s.Hledej(a, b, &zakazana, &kand, &p, 10), prvni);
    EXPECT_EQ(p.nastavene, (std::vector<int>{15}));
    EXPECT_EQ(kand.VratPocet(), 0);
    EXPECT_EQ(s.useky.VratPocet(), 1);
    // The other direction is another leg; once the entry is gone the forbidden place counts.
    EXPECT_EQ(s.Cesta(b, a, &zakazana), (Ids{3, 4, 1}));
    s.useky.SmazPrvni();
    EXPECT_EQ(s.Cesta(a, b, &zakazana), (Ids{1, 4, 3}));
}

TEST(Hledani, OneWayPathIsTravelledOnlyFromItsFirstEnd)
{
    Sit s;
    TUzel* a = s.M(1, 15.0, 49.0);
    TUzel* m = s.M(2, 15.01, 49.0);
    TUzel* b = s.M(3, 15.02, 49.0);
    TUzel* x = s.M(4, 15.03, 49.0);
    s.C(10, a, m, 1.0)->SeznamPesi.Pridej(12);
    s.C(11, m, b, 1.0);
    s.C(12, b, x, 1.0)->SeznamPesi.Pridej(12);
    EXPECT_EQ(s.Cesta(a, b), (Ids{1, 2, 3}));
    EXPECT_EQ(s.Cesta(b, a), Ids{});
    // The same as a direct path.
    EXPECT_EQ(s.Cesta(b, x), (Ids{3, 4}));
    EXPECT_EQ(s.Cesta(x, b), Ids{});
}

TEST(Hledani, PassabilityTable)
{
    graftras::Graf g;
    TUzel* a = g.Misto(1, "", 0);
    TUzel* b = g.Misto(2, "", 0);
    struct Pripad {
        const char* popis;
        int typ;
        std::vector<int> lyze, pesi, cyklo;
        bool jenZnacene, zakaz;
        bool zA, zB; // passes when entered at end 1 / end 2
    };
    // Kinds 0..11 allowed except 4; ski markings 2 and 11 allowed, 12 is out of the flags' range.
    const std::vector<Pripad> pripady = {
        {"allowed kind", 3, {}, {}, {}, false, false, true, true},
        {"disallowed kind", 4, {}, {}, {}, false, false, false, false},
        {"disallowed kind with allowed ski marking", 4, {5, 2}, {}, {}, false, false, true, true},
        {"disallowed kind with disallowed ski marking", 4, {5}, {}, {}, false, false, false, false},
        {"ski marking above 11", 4, {12}, {}, {}, false, false, false, false},
        {"kind outside the table", 40, {}, {}, {}, false, false, false, false},
        {"only marked: cable car passes unmarked", 10, {}, {}, {}, true, false, true, true},
        {"only marked: other kind needs a ski marking", 3, {}, {}, {}, true, false, false, false},
        {"only marked: other kind with ski marking", 3, {11}, {}, {}, true, false, true, true},
        {"hiking one-way", 3, {}, {12}, {}, false, false, true, false},
        {"hiking one-way beats a ski marking", 4, {2}, {3, 12}, {}, false, false, true, false},
        {"no entry for bicycles, flag off", 3, {}, {}, {8}, false, false, true, true},
        {"no entry for bicycles, flag on", 3, {}, {}, {5, 8}, false, true, false, false},
        {"cycle one-way, flag off", 3, {}, {}, {11}, false, false, true, true},
        {"cycle one-way, flag on", 3, {}, {}, {11}, false, true, true, false},
        {"other cycle markings, flag on", 3, {}, {}, {5, 7}, false, true, true, true},
    };
    std::array<bool, 12> typy = VsechnyTypy();
    typy[4] = false;
    std::array<bool, 12> znaceni{};
    znaceni[2] = znaceni[11] = true;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        THrana* h = g.Cesta(10, a, b, 1.0);
        h->Typ = p.typ;
        for (int d : p.lyze)
            h->SeznamLyze.Pridej(d);
        for (int d : p.pesi)
            h->SeznamPesi.Pridej(d);
        for (int d : p.cyklo)
            h->SeznamCyklo.Pridej(d);
        EXPECT_EQ(ZjistiPruchodnost(*h, a, typy, znaceni, p.jenZnacene, p.zakaz), p.zA);
        EXPECT_EQ(ZjistiPruchodnost(*h, b, typy, znaceni, p.jenZnacene, p.zakaz), p.zB);
        // With no entry place, only the rules that do not depend on the direction apply.
        EXPECT_EQ(ZjistiPruchodnost(*h, nullptr, typy, znaceni, p.jenZnacene, p.zakaz), p.zA);
    }
}

TEST(Hledani, NoEntryFlagReroutesTheSearch)
{
    Sit s;
    TUzel* a = s.M(1, 15.0, 49.0);
    TUzel* m = s.M(2, 15.01, 49.0);
    TUzel* b = s.M(3, 15.02, 49.0);
    TUzel* d = s.M(4, 15.01, 49.01);
    s.C(10, a, m, 1.0)->SeznamCyklo.Pridej(11); // cycle one-way from a to m
    s.C(11, m, b, 1.0);
    s.C(12, a, d, 2.0);
    s.C(13, d, b, 2.0);
    s.n.zakaz = true;
    EXPECT_EQ(s.Cesta(a, b), (Ids{1, 2, 3}));
    EXPECT_EQ(s.Cesta(b, a), (Ids{3, 4, 1}));
    s.useky.SmazVse();
    s.n.zakaz = false;
    EXPECT_EQ(s.Cesta(b, a), (Ids{3, 2, 1}));
}

TEST(Hledani, EqualLatitudesLeaveLatitudeUnboundedInTheFirstPass)
{
    // A short way over a place far to the north, a long way inside the box. A first pass that
    // bounds latitude would settle for the long way.
    for (const double yK : {49.0, 49.001}) {
        SCOPED_TRACE(yK);
        Sit s;
        TUzel* a = s.M(1, 15.0, 49.0);
        TUzel* b = s.M(2, 15.1, yK);
        TUzel* sever = s.M(3, 15.05, 50.0);
        TUzel* m = s.M(4, 15.05, 49.0);
        s.C(10, a, sever, 1.0);
        s.C(11, sever, b, 1.0);
        s.C(12, a, m, 5.0);
        s.C(13, m, b, 5.0);
        EXPECT_EQ(s.Cesta(a, b), yK == 49.0 ? (Ids{1, 3, 2}) : (Ids{1, 4, 2}));
    }
}

TEST(Hledani, EqualDistancesSettleTheEarlierPlaceFirst)
{
    // A diamond: both ways cost the same, the route goes over the middle place settled first.
    for (const bool pFirst : {true, false}) {
        SCOPED_TRACE(pFirst);
        Sit s;
        TUzel* a = s.M(1, 15.0, 49.0);
        TUzel* b = s.M(2, 15.02, 49.0);
        TUzel* p = nullptr;
        TUzel* q = nullptr;
        if (pFirst) {
            p = s.M(3, 15.01, 49.0);
            q = s.M(4, 15.01, 49.01);
        } else {
            q = s.M(4, 15.01, 49.01);
            p = s.M(3, 15.01, 49.0);
        }
        // Paths linked to b in the other order than the places stand in the list.
        s.C(10, a, q, 0.5);
        s.C(11, a, p, 0.5);
        s.C(12, q, b, 0.5);
        s.C(13, p, b, 0.5);
        EXPECT_EQ(s.Cesta(a, b), pFirst ? (Ids{1, 3, 2}) : (Ids{1, 4, 2}));
    }
}

TEST(Hledani, BoxMarginsByPreferenceAndStrength)
{
    graftras::Graf g;
    TUzel* a = g.Misto(1, "", 0);
    TUzel* b = g.Misto(2, "", 0);
    a->ZemDelka = 15.0;
    a->ZemSirka = 49.0;
    b->ZemDelka = 15.2;
    b->ZemSirka = 49.1;
    struct Pripad {
        int pref, sila;
        bool uzky;
        bool bezRozsahu;
        double mx, my;
    };
    const std::vector<Pripad> pripady = {
        {0, 1, false, false, 0.075, 0.05}, {0, 9, false, false, 0.075, 0.05}, {0, 9, true, false, 0.015, 0.01},
        {3, 5, false, false, 0.15, 0.1},   {1, 1, true, false, 0.018, 0.012}, {6, 8, false, false, 0.195, 0.13},
        {3, 9, false, true, 0, 0},         {5, 9, true, true, 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(::testing::Message() << p.pref << " " << p.sila << " " << p.uzky);
        const TRozsahHledani r = SpocitejRozsah(*a, *b, p.pref, p.sila, p.uzky);
        EXPECT_EQ(r.bezRozsahu, p.bezRozsahu);
        if (p.bezRozsahu)
            continue;
        EXPECT_NEAR(r.zapad, 15.0 - p.mx, 1e-12);
        EXPECT_NEAR(r.vychod, 15.2 + p.mx, 1e-12);
        EXPECT_NEAR(r.jih, 49.0 - p.my, 1e-12);
        EXPECT_NEAR(r.sever, 49.1 + p.my, 1e-12);
        // Strictly outside only: the widened edge itself is inside.
        EXPECT_FALSE(r.Venku(r.zapad, r.jih));
        EXPECT_FALSE(r.Venku(r.vychod, r.sever));
        EXPECT_TRUE(r.Venku(r.zapad - 1e-9, 49.05));
        EXPECT_TRUE(r.Venku(15.1, r.sever + 1e-9));
    }
}

TEST(Hledani, PlaceOutsideTheFirstBoxIsUsedOnlyWhenNeeded)
{
    // From a to b the short way leaves the box to the west (0.1 degree out, the margin is
    // 0.075); a long way stays inside.
    struct Pripad {
        int pref, sila;
        bool dlouha; // the long way exists
        Ids cesta;
    };
    const std::vector<Pripad> pripady = {
        {0, 5, true, {1, 4, 2}},  // pass 1 finds the long way
        {0, 9, true, {1, 4, 2}},  // preference 0 never widens nor drops the box
        {0, 5, false, {1, 3, 2}}, // only the way outside: found in pass 2
        {3, 9, true, {1, 3, 2}},  // one pass without a box
        {3, 1, true, {1, 4, 2}},  // the margin widened to 0.09 still leaves the west out
        {3, 5, true, {1, 3, 2}},  // doubled to 0.15 it takes the west in
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(::testing::Message() << p.pref << " " << p.sila << " " << p.dlouha);
        Sit s;
        s.n.preference = p.pref;
        s.n.sila = p.sila;
        TUzel* a = s.M(1, 15.0, 49.0);
        TUzel* b = s.M(2, 15.01, 49.0);
        TUzel* zapad = s.M(3, 14.9, 49.0);
        s.C(10, a, zapad, 0.5)->Typ = 4;
        s.C(11, zapad, b, 0.5)->Typ = 4;
        if (p.dlouha) {
            TUzel* m = s.M(4, 15.005, 49.0);
            s.C(12, a, m, 5.0)->Typ = 4;
            s.C(13, m, b, 5.0)->Typ = 4;
        }
        EXPECT_EQ(s.Cesta(a, b), p.cesta);
    }
}

TEST(Hledani, ForbiddenPlacesAreNeverPassedThroughButMayEndTheLeg)
{
    Sit s;
    TUzel* a = s.M(1, 15.0, 49.0);
    TUzel* m = s.M(2, 15.01, 49.0);
    TUzel* b = s.M(3, 15.02, 49.0);
    TUzel* x = s.M(4, 15.03, 49.0);
    s.C(10, a, m, 1.0);
    s.C(11, m, b, 1.0);
    s.C(12, b, x, 1.0);
    TUkazateleNaUzly zakazana;
    zakazana.Pridej(m);
    EXPECT_EQ(s.Cesta(a, b, &zakazana), Ids{});
    TUkazateleNaUzly zakazanyStart;
    zakazanyStart.Pridej(a);
    zakazanyStart.Pridej(x);
    EXPECT_EQ(s.Cesta(a, b, &zakazanyStart), (Ids{1, 2, 3}));
    // A forbidden target is still where the search starts from.
    EXPECT_EQ(s.Cesta(m, x, &zakazanyStart), (Ids{2, 3, 4}));
}

TEST(Hledani, DeadEndsAreReachedByTheirShortestPathAndMayStartOrEndTheLeg)
{
    // Dead end d1 hangs on h by two paths, the longer one listed first; dead end d2 hangs on m;
    // d3 can only be entered (one-way path), so from it nothing leads anywhere.
    Sit s;
    TUzel* d1 = s.M(1, 15.00, 49.00);
    TUzel* h = s.M(2, 15.01, 49.00);
    TUzel* m = s.M(3, 15.02, 49.00);
    TUzel* k = s.M(4, 15.03, 49.00);
    TUzel* d2 = s.M(5, 15.02, 49.01);
    TUzel* d3 = s.M(6, 15.03, 49.01);
    s.C(10, d1, h, 3.0);
    s.C(11, d1, h, 1.0);
    s.C(12, h, m, 1.0);
    s.C(13, m, k, 1.0);
    s.C(14, m, d2, 0.5);
    s.C(15, k, d3, 0.5)->SeznamPesi.Pridej(DruhPesiJednosmerka);
    auto cesty = [&](TUzel* od, TUzel* cil, TUkazateleNaUzly* zakazana = nullptr) {
        std::vector<int> ids;
        if (TTrasa* t = s.Hledej(od, cil, zakazana))
            for (THrana* c : CestyTrasy(*t))
                ids.push_back(c->ID);
        return ids;
    };
    EXPECT_EQ(cesty(d1, k), (Ids{11, 12, 13}));
    EXPECT_EQ(cesty(k, d1), (Ids{13, 12, 11}));
    EXPECT_EQ(cesty(d1, d2), (Ids{11, 12, 14}));
    EXPECT_EQ(cesty(d2, d3), (Ids{14, 13, 15}));
    EXPECT_EQ(cesty(d3, d2), Ids{});
    TUkazateleNaUzly zakazana;
    zakazana.Pridej(d2);
    EXPECT_EQ(cesty(d2, d1, &zakazana), (Ids{14, 12, 11})) << "a forbidden dead end may still start the leg";
    EXPECT_EQ(cesty(d1, d2, &zakazana), (Ids{11, 12, 14})) << "and end it";
}

TEST(Hledani, BranchesAreSearchedOnlyWhenAnEndOfTheLegLiesOnThem)
{
    // Ring a b c d; a tree of short paths hangs on b (t1 .. t5), and x y z form a tree of their
    // own. A leg between ring places never settles the branch, however near it lies.
    Sit s;
    TUzel* a = s.M(1, 15.00, 49.00);
    TUzel* b = s.M(2, 15.01, 49.00);
    TUzel* c = s.M(3, 15.01, 49.01);
    TUzel* d = s.M(4, 15.00, 49.01);
    TUzel* t1 = s.M(5, 15.02, 49.00);
    TUzel* t2 = s.M(6, 15.03, 49.00);
    TUzel* t3 = s.M(7, 15.04, 49.00);
    TUzel* t4 = s.M(8, 15.05, 49.00);
    TUzel* t5 = s.M(9, 15.03, 48.99);
    TUzel* x = s.M(10, 15.10, 49.10);
    TUzel* y = s.M(11, 15.11, 49.10);
    TUzel* z = s.M(12, 15.12, 49.10);
    s.C(20, a, b, 1.0);
    s.C(21, b, c, 1.0);
    s.C(22, c, d, 1.0);
    s.C(23, d, a, 1.2);
    s.C(24, b, t1, 0.1);
    s.C(25, t1, t2, 0.1);
    s.C(26, t2, t3, 0.1);
    s.C(27, t3, t4, 0.1);
    s.C(28, t2, t5, 0.1);
    s.C(29, x, y, 1.0);
    s.C(30, y, z, 1.0);
    struct Pripad {
        TUzel* od;
        TUzel* k;
        Ids mista;
    };
    const std::vector<Pripad> pripady = {
        {a, c, {1, 2, 3}},
        {t4, d, {8, 7, 6, 5, 2, 3, 4}},   // the start on the branch
        {d, t5, {4, 3, 2, 5, 6, 9}},      // the end on it
        {t4, t5, {8, 7, 6, 9}},           // both
        {x, z, {10, 11, 12}},             // a tree with no ring
        {a, z, {}},
    };
    for (const Pripad& p : pripady) {
        s.useky.SmazVse();
        EXPECT_EQ(s.Cesta(p.od, p.k), p.mista) << p.od->ID << " -> " << p.k->ID;
    }
    s.useky.SmazVse();
    ASSERT_EQ(s.Cesta(a, c), (Ids{1, 2, 3}));
    EXPECT_EQ(s.stav.PosledniUsazeno(), 4) << "c, b, d and a, where the search stops; the branch on b lies nearer";
}

TEST(Hledani, PreferenceFactors)
{
    graftras::Graf g;
    TUzel* a = g.Misto(1, "", 100);
    TUzel* b = g.Misto(2, "", 300);
    struct Pripad {
        int pref, sila, typ;
        std::vector<int> cyklo, pesi;
        bool kB; // travelled towards b (climb 200 m), else towards a (climb 0)
        double f;
    };
    const std::vector<Pripad> pripady = {
        {0, 5, 4, {}, {}, true, 1},
        {1, 5, 4, {}, {}, true, 6},       // 5 * 200 / 200 + 1
        {1, 5, 4, {}, {}, false, 1},      // downhill
        {2, 5, 4, {}, {}, true, 1.0 / 101},
        {2, 1, 4, {}, {}, false, 1},
        {3, 5, 0, {}, {}, true, 3},       // (4 - 0) * 5 / 10 + 1
        {3, 5, 3, {}, {}, true, 1.5},
        {3, 5, 4, {}, {}, true, 1},
        {4, 5, 2, {}, {}, true, 2},
        {4, 5, 8, {}, {}, true, 3.5},     // kind capped at 5
        {5, 5, 4, {}, {}, true, 2},       // 25 / 25 + 1
        {5, 9, 4, {7}, {}, true, 0.1},
        {5, 5, 4, {5, 8, 11}, {}, true, 2},
        {5, 5, 4, {1, 5}, {}, true, 1},
        {5, 5, 4, {1, 7}, {}, true, 0.5}, // a later cycle path still wins
        {5, 5, 4, {7, 1}, {}, true, 0.5}, // ... and ends the scan
        {6, 5, 4, {}, {}, true, 2},
        {6, 5, 4, {}, {11, 12}, true, 2},
        {6, 1, 4, {}, {12, 3}, true, 1},
        {6, 9, 4, {}, {11}, true, 81.0 / 25 + 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(::testing::Message() << "pref " << p.pref << " strength " << p.sila << " kind " << p.typ);
        THrana* h = g.Cesta(10, a, b, 2.0);
        h->Typ = p.typ;
        for (int d : p.cyklo)
            h->SeznamCyklo.Pridej(d);
        for (int d : p.pesi)
            h->SeznamPesi.Pridej(d);
        TUzel* cil = p.kB ? b : a;
        EXPECT_NEAR(FaktorPreference(*h, cil, p.pref, p.sila), p.f, 1e-12);
        EXPECT_NEAR(CenaCesty(*h, cil, p.pref, p.sila), 2.0 * p.f, 1e-12);
        EXPECT_NEAR(referencni::Faktor(*h, cil, p.pref, p.sila), p.f, 1e-12);
    }
}

TEST(Hledani, ClimbPreferenceTakesTheDirectionOfTravel)
{
    // a (0 m) to b (0 m) over a hill h (400 m) or round it over a longer flat way.
    Sit s;
    s.n.preference = 1;
    s.n.sila = 5;
    TUzel* a = s.M(1, 15.0, 49.0);
    TUzel* b = s.M(2, 15.02, 49.0);
    TUzel* kopec = s.M(3, 15.01, 49.0);
    TUzel* rovina = s.M(4, 15.01, 49.01);
    kopec->Vyska = 400;
    s.C(10, a, kopec, 1.0);
    s.C(11, kopec, b, 1.0);
    s.C(12, a, rovina, 3.0);
    s.C(13, rovina, b, 3.0);
    EXPECT_EQ(s.Cesta(a, b), (Ids{1, 4, 2}));
    s.n.preference = 2;
    EXPECT_EQ(s.Cesta(b, a), (Ids{2, 3, 1}));
}

TEST(Hledani, NegativeLengthCountsAsZeroAndTheSearchEnds)
{
    Sit s;
    TUzel* a = s.M(1, 15.0, 49.0);
    TUzel* m = s.M(2, 15.01, 49.0);
    TUzel* b = s.M(3, 15.02, 49.0);
    TUzel* c = s.M(4, 15.01, 49.01);
    s.C(10, a, m, -5.0);
    s.C(11, m, b, 1.0);
    s.C(12, m, c, -1.0);
    s.C(13, c, b, 0.5);
    EXPECT_EQ(s.Cesta(a, b), (Ids{1, 2, 4, 3}));
    EXPECT_DOUBLE_EQ(CenaCesty(*a->VratHranu(1), m, 0, 5), 0.0);
}

TEST(Hledani, ProgressBarMovesEveryHundredSettledPlaces)
{
    // A chain of 450 places searched end to end: 449 places settled before the start.
    Sit s;
    std::vector<TUzel*> m;
    for (int i = 0; i < 450; ++i)
        m.push_back(s.M(i + 1, 15.0 + i * 0.0001, 49.0));
    for (int i = 0; i + 1 < 450; ++i)
        s.C(1000 + i, m[static_cast<std::size_t>(i)], m[static_cast<std::size_t>(i + 1)], 0.1);
    Prubeh p;
    p.pozice = 10;
    TUkazateleNaHrany kand;
    ASSERT_NE(s.Hledej(m.front(), m.back(), nullptr, &kand, &p, 45), nullptr);
    EXPECT_EQ(p.nastavene, (std::vector<int>{20, 30, 40, 50}));
}

TEST(Hledani, StateFollowsChangesOfThePlaceList)
{
    Sit s;
    TUzel* a = s.M(1, 15.0, 49.0);
    TUzel* b = s.M(2, 15.02, 49.0);
    TUzel* m = s.M(3, 15.01, 49.0);
    s.C(10, a, m, 1.0);
    s.C(11, m, b, 1.0);
    EXPECT_EQ(s.Cesta(a, b), (Ids{1, 3, 2}));
    // A new place and a shorter way over it; the first leg is cached, the other direction not.
    TUzel* n = s.M(4, 15.01, 49.001);
    s.C(12, a, n, 0.2);
    s.C(13, n, b, 0.2);
    EXPECT_EQ(s.Cesta(b, a), (Ids{2, 4, 1}));
    // The same state over another graph.
    graftras::Graf jiny;
    TUzel* x = jiny.Misto(7, "", 0);
    TUzel* y = jiny.Misto(8, "", 0);
    TUzel* z = jiny.Misto(9, "", 0);
    jiny.Cesta(20, x, z, 1);
    jiny.Cesta(21, z, y, 1);
    TUkazateleNaTrasy useky;
    TUkazateleNaHrany kand;
    TTrasa* t = VyhledejUsek(jiny.Uzly, useky, s.stav, x, y, nullptr, s.n, &kand, nullptr, 0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(MistaTrasy(*t), (std::vector<TUzel*>{x, z, y}));
    useky.SmazVse();
    EXPECT_EQ(s.Cesta(b, a), (Ids{2, 4, 1}));
}

TEST(Hledani, AreaSearchKeepsItsLegsInTheAreasCache)
{
    TOblast o;
    auto misto = [&](int id, double x) {
        auto* u = new TUzel;
        u->ID = id;
        u->ZemDelka = x;
        u->ZemSirka = 49.0;
        o.Uzly->Pridej(u);
        return u;
    };
    auto cesta = [&](int id, TUzel* a, TUzel* b) {
        auto* h = new THrana;
        h->ID = id;
        h->NastavUzel(1, a);
        h->NastavUzel(2, b);
        a->PridejHranu(h);
        b->PridejHranu(h);
        o.Hrany->Pridej(h);
        return h;
    };
    TUzel* a = misto(1, 15.0);
    TUzel* m = misto(2, 15.01);
    TUzel* b = misto(3, 15.02);
    cesta(10, a, m);
    cesta(11, m, b);
    const std::array<bool, 12> typy = VsechnyTypy();
    const std::array<bool, 12> znaceni{};
    TUkazateleNaHrany kand;
    Prubeh p;
    TTrasa* t = o.VyhledejTrasu(a, b, nullptr, typy, znaceni, false, 0, 5, false, &kand, false, &p, 30);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(MistaTrasy(*t), (std::vector<TUzel*>{a, m, b}));
    EXPECT_EQ(o.Mezivysledky->VratPocet(), 1);
    EXPECT_EQ(o.VyhledejTrasu(a, b, nullptr, typy, znaceni, false, 0, 5, false, &kand, false, &p, 30), t);
    EXPECT_EQ(p.pozice, 30);
    // A one-path leg is the caller's.
    TTrasa* jedna = o.VyhledejTrasu(a, m, nullptr, typy, znaceni, false, 0, 5, false, &kand, false);
    ASSERT_NE(jedna, nullptr);
    EXPECT_EQ(o.Mezivysledky->VratPocet(), 1);
    delete jedna;
}
