// Joining neighbouring areas made by the generator: the join gives back the whole layout, once.
#include "model/Stat.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <unordered_set>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Trasa.h"
#include "tests/support/TestSupport.h"
#include "tools/gen/Sousede.h"

namespace {

gen::NastaveniSousedu nastaveni(std::vector<int> cisla, int mist)
{
    gen::NastaveniSousedu n;
    n.zaklad.mist = mist;
    n.zaklad.seed = 11;
    n.cisla = std::move(cisla);
    return n;
}

// Places reachable from `start` over linked paths.
std::unordered_set<const TUzel*> dosazitelna(const TUzel* start)
{
    std::unordered_set<const TUzel*> videna{start};
    std::deque<const TUzel*> fronta{start};
    while (!fronta.empty()) {
        const TUzel* u = fronta.front();
        fronta.pop_front();
        for (const THrana* h : u->Hrany()) {
            const TUzel* v = h->Uzel1 == u ? h->Uzel2 : h->Uzel1;
            if (v && videna.insert(v).second)
                fronta.push_back(v);
        }
    }
    return videna;
}

void overSpojeni(std::vector<int> cisla, int mist)
{
    const gen::NastaveniSousedu n = nastaveni(cisla, mist);
    const gen::RozvrhSousedu rozvrh = gen::rozvrhniSousedy(n);
    testsupport::ScratchDir dir;
    ASSERT_TRUE(gen::generujSousedy(n, dir.path()).Ok());

    TStat stat;
    ASSERT_TRUE(stat.NactiHlavickyOblasti(dir.path()).Ok());
    ASSERT_EQ(stat.Hlavicky.VratPocet(), static_cast<int>(cisla.size()));
    for (int c : cisla)
        stat.OtevreneOblasti.Pridej(NajdiHlavickuOblasti(stat.Hlavicky, c));
    std::unique_ptr<TOblast> nic;
    TVysledekSpojeni v = stat.NactiOblasti(dir.path(), nic, nullptr);
    ASSERT_TRUE(v.Ok()) << v.Chyba;
    TOblast& w = *v.Oblast;

    // Every place and path of the whole layout once: the strips beyond the seams are cut away
    // and each seam place is kept once, so nothing is duplicated and no path lost an end.
    EXPECT_EQ(w.Uzly->VratPocet(), static_cast<int>(rozvrh.celek.mista.size()));
    EXPECT_EQ(w.Hrany->VratPocet(), static_cast<int>(rozvrh.celek.cesty.size()));
    std::set<std::pair<double, double>> polohy;
    for (TUzel* u = w.Uzly->VratPrvni(); u; u = w.Uzly->VratDalsi())
        EXPECT_TRUE(polohy.emplace(u->ZemDelka, u->ZemSirka).second)
            << "duplicate place at " << u->ZemDelka << " " << u->ZemSirka;
    for (THrana* h = w.Hrany->VratPrvni(); h; h = w.Hrany->VratDalsi())
        ASSERT_TRUE(h->Uzel1 && h->Uzel2) << h->ID;

    // Seam places keep the first area's ID; the paths of the next area reach them.
    for (std::size_t j = 0; j < rozvrh.svy.size(); ++j) {
        int spojenych = 0;
        for (int i : rozvrh.svy[j]) {
            const int id = cisla[j] * TStat::kMeritkoID + rozvrh.idVOblasti[j][static_cast<std::size_t>(i)];
            const TUzel* u = w.Uzly->NajdiPodleID(id);
            ASSERT_NE(u, nullptr) << id;
            EXPECT_EQ(w.Uzly->NajdiPodleID(cisla[j + 1] * TStat::kMeritkoID +
                                           rozvrh.idVOblasti[j + 1][static_cast<std::size_t>(i)]),
                      nullptr);
            for (const THrana* h : u->Hrany())
                if (h->ID / TStat::kMeritkoID == cisla[j + 1])
                    ++spojenych;
        }
        EXPECT_GT(spojenych, 0) << "line " << j;
    }

    // A route crosses every seam: from the westmost place the eastmost one is reachable, as it
    // is in the whole layout.
    const TUzel* zapad = nullptr;
    const TUzel* vychod = nullptr;
    for (TUzel* u = w.Uzly->VratPrvni(); u; u = w.Uzly->VratDalsi()) {
        if (u->VratPocetHran() == 0)
            continue;
        if (!zapad || u->ZemDelka < zapad->ZemDelka)
            zapad = u;
        if (!vychod || u->ZemDelka > vychod->ZemDelka)
            vychod = u;
    }
    ASSERT_TRUE(zapad && vychod);
    EXPECT_EQ(zapad->ID / TStat::kMeritkoID, cisla.front());
    EXPECT_EQ(vychod->ID / TStat::kMeritkoID, cisla.back());
    EXPECT_TRUE(dosazitelna(zapad).count(vychod));

    // The route search finds that way too, over the seams: its places come from every area.
    const bool typy[12] = {true, true, true, true, true, true, true, true, true, true, true, true};
    TUkazateleNaUzly zakazana;
    TUkazateleNaHrany kandidati;
    TTrasa* trasa = w.VyhledejTrasu(const_cast<TUzel*>(zapad), const_cast<TUzel*>(vychod), &zakazana,
                                    typy, typy, false, 0, 5, false, &kandidati, false);
    ASSERT_NE(trasa, nullptr);
    std::set<int> oblastiTrasy;
    for (const TUzel* u : MistaTrasy(*trasa)) {
        ASSERT_NE(u, nullptr);
        oblastiTrasy.insert(u->ID / TStat::kMeritkoID);
    }
    EXPECT_EQ(oblastiTrasy, std::set<int>(cisla.begin(), cisla.end()));
    EXPECT_EQ(MistaTrasy(*trasa).front(), zapad);
    EXPECT_EQ(MistaTrasy(*trasa).back(), vychod);
    bool vCache = false;
    for (TTrasa* t = w.Mezivysledky->VratPrvni(); t; t = w.Mezivysledky->VratDalsi())
        vCache |= t == trasa;
    if (!vCache)
        delete trasa;
}

} // namespace

TEST(StatSousede, TwoGeneratedNeighboursJoinIntoTheWholeLayout) { overSpojeni({21, 22}, 400); }

TEST(StatSousede, ThreeGeneratedNeighboursInARow) { overSpojeni({31, 32, 33}, 300); }

TEST(StatSousede, GeneratedAreasHoldTheirNeighboursStripAndSeams)
{
    const gen::RozvrhSousedu r = gen::rozvrhniSousedy(nastaveni({21, 22}, 400));
    ASSERT_EQ(r.oblasti.size(), 2u);
    ASSERT_EQ(r.svy.size(), 1u);
    // Each file holds more than its own share: the strip beyond the seam.
    EXPECT_GT(r.oblasti[0].mista.size() + r.oblasti[1].mista.size(),
              r.celek.mista.size() + r.svy[0].size());
    // Seam places stand in both areas.
    for (int i : r.svy[0]) {
        EXPECT_GT(r.idVOblasti[0][static_cast<std::size_t>(i)], 0);
        EXPECT_GT(r.idVOblasti[1][static_cast<std::size_t>(i)], 0);
    }
    EXPECT_GT(r.svy[0].size(), 4u);
}
