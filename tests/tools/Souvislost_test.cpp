// How a map holds together from afar: roads of one class and up, and trails of one marking, run
// as long chains, and no place name repeats more often than on a real map. The same measures are
// taken on the real area 900, on the demo areas and on a generated area.
#include "tools/gen/Souvislost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "platform/Kodovani.h"
#include "tests/support/TestSupport.h"
#include "tools/gen/Generator.h"
#include "tools/gen/Demo.h"

namespace {

// A chain counts as long from this part of the area's extent on.
constexpr double kDlouhy = 0.3;

// What area 900 shows, with some room: all its roads of class III and up, and of class II and
// up, lie in chains reaching 0.84 of the area; 83 % of its marked trail lies in long chains; no
// name is on more than two places. A generator that gives each path a kind of its own scores 0.
void OverMapu(TOblast& o)
{
    for (int typ : {4, 5}) {
        const auto s = gen::Retezy(o, [typ](const THrana& h) { return h.Typ >= typ && h.Typ <= 8; }, kDlouhy);
        SCOPED_TRACE(testing::Message() << "roads of kind " << typ << " and up");
        ASSERT_GT(s.delkaKm, 0);
        EXPECT_GE(s.vDlouhych, 0.85);
        EXPECT_GE(s.nejdelsi, 0.6);
    }
    int znaceni = 0;
    for (int druh = 1; druh <= 12; ++druh) {
        const auto s = gen::Retezy(o, [druh](const THrana& h) { return h.SeznamPesi.Obsahuje(druh); }, kDlouhy);
        if (s.delkaKm < 10)
            continue;
        ++znaceni;
        EXPECT_GE(s.vDlouhych, 0.5) << "marking " << druh;
    }
    EXPECT_GT(znaceni, 0);
    const auto n = gen::NejcastejsiNazev(o);
    EXPECT_LE(n.krat, 2) << platform::cp1250ToUtf8(n.nazev);
}

TEST(Souvislost, TheRealAreaHasLongRoadsAndTrailsAndFewRepeatedNames)
{
    SKIP_WITHOUT_SHARED();
    TOblast o;
    o.NastavSoubor("900");
    ASSERT_TRUE(o.Nacti(testsupport::sharedDir() / "data" / "areas", true, true).Ok());
    OverMapu(o);
}

TEST(Souvislost, EveryDemoAreaAndAGeneratedAreaHoldTogetherLikeTheRealOne)
{
    const auto sousede = gen::rozvrhniSousedy(gen::nastaveniDema());
    for (const auto& g : sousede.oblasti) {
        SCOPED_TRACE(testing::Message() << "demo area " << g.cislo);
        OverMapu(*gen::vytvorOblast(g));
    }
    for (std::uint64_t seed : {2026u, 7u}) {
        SCOPED_TRACE(testing::Message() << "generated area, seed " << seed);
        gen::Nastaveni n;
        n.mist = 1500;
        n.seed = seed;
        OverMapu(*gen::vytvorOblast(gen::rozvrhni(n)));
    }
}

TEST(Souvislost, KindsGivenPathByPathBreakTheRoadsIntoFragments)
{
    // The measure itself: the same network with each path's kind drawn on its own, as a
    // generator that forgets chains would give, has no long roads.
    gen::Nastaveni n;
    n.mist = 1500;
    n.seed = 2026;
    auto o = gen::vytvorOblast(gen::rozvrhni(n));
    gen::Nahoda r(3);
    for (THrana* h = o->Hrany->VratPrvni(); h; h = o->Hrany->VratDalsi())
        h->Typ = r.vazene({0, 4, 5, 2, 1.2, 0.4, 0.2});
    const auto s = gen::Retezy(*o, [](const THrana& h) { return h.Typ >= 4 && h.Typ <= 8; }, kDlouhy);
    EXPECT_GT(s.retezu, 50);
    EXPECT_LT(s.vDlouhych, 0.3);
}

} // namespace
