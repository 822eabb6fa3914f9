// Tests of the generator's layout: network shape, path geometry, determinism.
#include "tools/gen/Krajina.h"
#include "model/Pomocne.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <queue>
#include <set>

namespace {

// Each parameter pairs a place count with a seed of its own. The suite below makes one case of
// each pair, and the test body copies both numbers into gen::Nastaveni, calls gen::rozvrhni and
// checks the returned layout as a graph, where paths name their ends by index and places list
// their paths by index.
struct Velikost {
    int mist;
    std::uint64_t seed;
};

class KrajinaSit : public ::testing::TestWithParam<Velikost> {};

TEST_P(KrajinaSit, EveryPlaceHasTwoToFivePathsAndTheNetworkIsConnected)
{
    gen::Nastaveni n;
    n.mist = GetParam().mist;
    n.seed = GetParam().seed;
    const gen::GenOblast o = gen::rozvrhni(n);
    ASSERT_EQ(o.mista.size(), static_cast<size_t>(n.mist));
    // Three places need three paths to give each two; from a handful of places on the count is
    // exactly the one asked for.
    if (n.mist >= 7) {
        EXPECT_EQ(o.cesty.size(), static_cast<size_t>(n.mist * 3 / 2));
    }
    // The degree is counted from the path ends alone, so it can be held against the place's own
    // list further down. A path adds one at both ends.
    std::vector<int> stupen(o.mista.size(), 0);
    for (const auto& c : o.cesty) {
        ASSERT_NE(c.a, c.b);
        ++stupen[static_cast<size_t>(c.a)];
        ++stupen[static_cast<size_t>(c.b)];
    }
    for (size_t i = 0; i < stupen.size(); ++i) {
        EXPECT_GE(stupen[i], 2) << "place " << i;
        EXPECT_LE(stupen[i], 5) << "place " << i;
        // Both directions of the links must agree, because the walk below goes from place to path
        // through this list and back through c.a and c.b.
        EXPECT_EQ(o.mista[i].cesty.size(), static_cast<size_t>(stupen[i]));
    }
    // Every place reachable from the first one.
    std::vector<bool> videno(o.mista.size(), false);
    // Breadth-first walk. A place is marked when it is queued, not when it is taken out, so a
    // place met by two paths is counted once. The start counts as reached, hence dosazeno begins
    // at 1.
    std::queue<int> fronta;
    fronta.push(0);
    videno[0] = true;
    size_t dosazeno = 1;
    while (!fronta.empty()) {
        const int m = fronta.front();
        fronta.pop();
        for (int k : o.mista[static_cast<size_t>(m)].cesty) {
            const auto& c = o.cesty[static_cast<size_t>(k)];
            const int jine = c.a == m ? c.b : c.a;
            if (!videno[static_cast<size_t>(jine)]) {
                videno[static_cast<size_t>(jine)] = true;
                ++dosazeno;
                fronta.push(jine);
            }
        }
    }
    EXPECT_EQ(dosazeno, o.mista.size());
}

INSTANTIATE_TEST_SUITE_P(Velikosti, KrajinaSit,
                         ::testing::Values(Velikost{3, 1}, Velikost{7, 2}, Velikost{50, 3}, Velikost{401, 4},
                                           Velikost{1000, 5}, Velikost{2501, 6}),
                         [](const ::testing::TestParamInfo<Velikost>& i) {
                             // The suffix must be unique within the suite, e.g. "50mist". It
                             // leaves out the seed, so two entries with the same count would
                             // clash.
                             return std::to_string(i.param.mist) + "mist";
                         });

TEST(Krajina, PathLengthsAndProfilesFollowTheShapesAndTheTerrain)
{
    gen::Nastaveni n;
    n.mist = 300;
    n.seed = 11;
    const gen::GenOblast o = gen::rozvrhni(n);
    // The terrain is built again from the same seed and origin, which lets the test work out each
    // height apart from the layout.
    const gen::Teren teren(n.seed, n.zapad, n.jih);
    double minV = 1e9, maxV = -1e9;
    for (const auto& m : o.mista) {
        EXPECT_EQ(m.vyska, std::round(teren.vyska(m.x, m.y)));
        minV = std::min(minV, m.vyska);
        maxV = std::max(maxV, m.vyska);
    }
    EXPECT_GT(maxV - minV, 150) << "the terrain should be hilly";
    for (const auto& c : o.cesty) {
        const auto& a = o.mista[static_cast<size_t>(c.a)];
        const auto& b = o.mista[static_cast<size_t>(c.b)];
        ASSERT_FALSE(c.tvar.empty());
        double km = 0;
        double px = a.x, py = a.y;
        for (const auto& [x, y] : c.tvar) {
            // The shape holds only the points between the two places. That is why the sum starts
            // at a and the last leg to b is added after the loop.
            EXPECT_FALSE(x == a.x && y == a.y);
            EXPECT_FALSE(x == b.x && y == b.y);
            km += SpocitejVzdalenostKm(px, py, x, y);
            px = x;
            py = y;
        }
        km += SpocitejVzdalenostKm(px, py, b.x, b.y);
        EXPECT_NEAR(c.delka, km, 0.0006);
        // A broken line cannot be shorter than the straight one. The tolerance is that of the
        // check above, 0.6 m.
        EXPECT_GE(c.delka + 0.0006, SpocitejVzdalenostKm(a.x, a.y, b.x, b.y));
        // One profile point for each shape point plus the two ends: 3 shape points give 5.
        ASSERT_EQ(c.profil.size(), c.tvar.size() + 2);
        EXPECT_EQ(c.profil.front(), std::make_pair(0.0, a.vyska));
        EXPECT_EQ(c.profil.back(), std::make_pair(c.delka, b.vyska));
        for (size_t i = 1; i < c.profil.size(); ++i)
            EXPECT_GE(c.profil[i].first, c.profil[i - 1].first);
        EXPECT_GT(c.minutTam, 0);
    }
}

TEST(Krajina, MarkingsKindsAndNamesAreVaried)
{
    gen::Nastaveni n;
    n.mist = 2000;
    n.seed = 5;
    const gen::GenOblast o = gen::rozvrhni(n);
    int pesich = 0, cyklo = 0, lyzi = 0, jmen = 0;
    std::set<int> druhy;
    for (const auto& c : o.cesty) {
        // Each test adds 0 or 1, so a path counts once per kind of marking however many marks it
        // carries.
        pesich += !c.pesi.empty();
        cyklo += !c.cyklo.empty();
        lyzi += !c.lyze.empty();
        for (int k : c.pesi)
            EXPECT_TRUE(k >= 1 && k <= 12);
        for (int k : c.cyklo)
            EXPECT_TRUE(k >= 1 && k <= 12);
        for (int k : c.lyze)
            EXPECT_TRUE(k >= 1 && k <= 10);
        EXPECT_TRUE(c.typ >= 0 && c.typ <= 11);
    }
    for (const auto& m : o.mista) {
        druhy.insert(m.druh);
        jmen += !m.nazev.empty();
        EXPECT_TRUE(m.druh >= 0 && m.druh <= 96);
    }
    EXPECT_GT(pesich, 100);
    EXPECT_GT(cyklo, 20);
    EXPECT_GT(lyzi, 5);
    EXPECT_GE(druhy.size(), 15u);
    EXPECT_GT(jmen, 1500);
    EXPECT_GE(o.objekty.size(), 4u);
    EXPECT_GE(o.data.size(), 3u);
    EXPECT_LE(o.data.size(), 6u);
}

TEST(Krajina, SameSeedSameLayoutOtherSeedOtherLayout)
{
    gen::Nastaveni n;
    n.mist = 200;
    n.seed = 42;
    // Both calls get the same n, and afterwards only the seed changes, so a difference in c can
    // come from nothing else.
    const auto a = gen::rozvrhni(n), b = gen::rozvrhni(n);
    n.seed = 43;
    const auto c = gen::rozvrhni(n);
    ASSERT_EQ(a.mista.size(), b.mista.size());
    bool jineMisto = false;
    for (size_t i = 0; i < a.mista.size(); ++i) {
        // Compared without tolerance: a repeated run must give the very same doubles.
        EXPECT_EQ(a.mista[i].x, b.mista[i].x);
        EXPECT_EQ(a.mista[i].nazev, b.mista[i].nazev);
        // One place that moved is enough; the others may keep their x.
        jineMisto |= a.mista[i].x != c.mista[i].x;
    }
    for (size_t i = 0; i < a.cesty.size(); ++i)
        EXPECT_EQ(a.cesty[i].tvar, b.cesty[i].tvar);
    EXPECT_TRUE(jineMisto);
}

} // namespace
