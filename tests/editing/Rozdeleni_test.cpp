// Splitting a path at a place: the dialog's proposal, its checks, which places may split a path,
// and the journal of a split at an existing place (two steps) and at a new place (one group).
#include "editing/Rozdeleni.h"

#include <gtest/gtest.h>

#include "editing/Prikazy.h"
#include "model/Oblast.h"
#include "model/Zurnal.h"
#include "tests/model/MalaOblast.h"

namespace {

// A 10 km path of 60 minutes there and 40 back from A (16.0, 49.0) to B (16.1, 49.0), straight,
// and a place C on it a quarter of the way.
struct DesetKm : ::testing::Test {
    TOblast o;
    TUzel* a = mala::misto(o, 1, "A", 16.0, 49.0);
    TUzel* b = mala::misto(o, 2, "B", 16.1, 49.0);
    TUzel* c = mala::misto(o, 3, "C", 16.025, 49.0);
    THrana* h = mala::cesta(o, 10, a, b, 10.0);
    void SetUp() override
    {
        h->MinutyTam = 60;
        h->MinutyZpet = 40;
    }
};

struct Pripad {
    const char* delka;
    int tam, zpet;
    bool odB;
    TChybaRozdeleni chyba;
    double vzdalenost;
    int prvniTam, prvniZpet;
};

} // namespace

TEST_F(DesetKm, TheProposalIsThePlacesShareOfTheLengthAndTimes)
{
    const TNavrhRozdeleni n = NavrhniRozdeleni(*h, c->ZemDelka, c->ZemSirka);
    EXPECT_DOUBLE_EQ(n.Vzdalenost, 2.5);
    EXPECT_EQ(n.MinutyTam, 15);
    EXPECT_EQ(n.MinutyZpet, 10);
    // A place off the far end is never proposed beyond the path's length.
    EXPECT_DOUBLE_EQ(NavrhniRozdeleni(*h, 16.3, 49.0).Vzdalenost, 10.0);
}

TEST_F(DesetKm, TheProposalFollowsTheShapeToTheNearestSegment)
{
    // The same ends through a detour: two segments of which the place lies on the second.
    mala::naplnBody(*h->Tvar, {{16.05, 49.05}});
    const TNavrhRozdeleni n = NavrhniRozdeleni(*h, 16.075, 49.025);
    EXPECT_NEAR(n.Vzdalenost, 7.5, 0.01);
    EXPECT_EQ(n.MinutyTam, 45);
}

TEST_F(DesetKm, TheChecksRefuseInOrderAndTurnAMeasureFromEndTwoRound)
{
    const Pripad pripady[] = {
        {"", 15, 10, false, TChybaRozdeleni::NezadanaDelka, 0, 0, 0},
        {".", 15, 10, false, TChybaRozdeleni::NezadanaDelka, 0, 0, 0},
        {"10", 15, 10, false, TChybaRozdeleni::DelkaCesty, 0, 0, 0},
        {"12,5", 99, 99, false, TChybaRozdeleni::DelkaCesty, 0, 0, 0},
        {"2.5", 61, 10, false, TChybaRozdeleni::CasTam, 0, 0, 0},
        {"2.5", 60, 41, false, TChybaRozdeleni::CasZpet, 0, 0, 0},
        {"2.5", 15, 10, false, TChybaRozdeleni::Zadna, 2.5, 15, 10},
        {"0", 0, 0, false, TChybaRozdeleni::Zadna, 0, 0, 0},
        {"2,25", 15, 10, false, TChybaRozdeleni::Zadna, 2.25, 15, 10},
        // 3 km from B is 7 km from A; the first part takes what the proposal leaves.
        {"3", 15, 10, true, TChybaRozdeleni::Zadna, 7, 45, 30},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.delka) + (p.odB ? " from B" : " from A"));
        const TVysledekRozdeleni v = PotvrdRozdeleni(*h, p.delka, p.tam, p.zpet, p.odB);
        EXPECT_EQ(v.Chyba, p.chyba);
        if (p.chyba != TChybaRozdeleni::Zadna)
            continue;
        EXPECT_DOUBLE_EQ(v.Vzdalenost, p.vzdalenost);
        EXPECT_EQ(v.MinutyTam, p.prvniTam);
        EXPECT_EQ(v.MinutyZpet, p.prvniZpet);
    }
    EXPECT_STREQ(KlicChybyRozdeleni(TChybaRozdeleni::DelkaCesty), "DelkaCesty");
}

TEST(RozdeleniCesty, TheDistanceFieldTakesDigitsAndOnePoint)
{
    struct {
        const char* text;
        char znak;
        bool projde;
        char jako;
    } pripady[] = {{"", '5', true, '5'}, {"1", ',', true, '.'}, {"1.", '.', false, '.'},
                   {"1.5", ',', false, '.'}, {"", 'a', false, 'a'}, {"12", '\b', true, '\b'}};
    for (const auto& p : pripady) {
        char z = p.znak;
        EXPECT_EQ(PropustZnakDelky(p.text, z), p.projde) << p.text << " + " << p.znak;
        EXPECT_EQ(z, p.jako);
    }
}

TEST_F(DesetKm, APlaceAtAnEndOrJoinedToAnEndDoesNotSplit)
{
    TUzel* d = mala::misto(o, 4, "D", 16.05, 49.01);
    mala::cesta(o, 11, d, b, 1.0); // D is joined to end B
    EXPECT_FALSE(LzeRozdelitMistem(*h, *a));
    EXPECT_FALSE(LzeRozdelitMistem(*h, *b));
    EXPECT_FALSE(LzeRozdelitMistem(*h, *d));
    EXPECT_TRUE(LzeRozdelitMistem(*h, *c));
}

TEST_F(DesetKm, ASplitAtAPlaceGivesBothPartsAndUndoesInTwoSteps)
{
    const std::string puvodni = h->PrevedNaText();
    const TVysledekRozdeleni v = PotvrdRozdeleni(*h, "2.5", 15, 10, false);
    THrana* nova = RozdelUMista(o, h, c, v);
    ASSERT_NE(nova, nullptr);
    EXPECT_DOUBLE_EQ(h->Delka, 2.5);
    EXPECT_EQ(h->MinutyTam, 15);
    EXPECT_EQ(h->MinutyZpet, 10);
    EXPECT_DOUBLE_EQ(nova->Delka, 7.5);
    EXPECT_EQ(nova->MinutyTam, 45);
    EXPECT_EQ(nova->MinutyZpet, 30);
    EXPECT_EQ(nova->ID, 11);
    EXPECT_EQ(h->Uzel2, c);
    EXPECT_EQ(nova->Uzel1, c);
    EXPECT_EQ(nova->Uzel2, b);
    ASSERT_EQ(o.Report.size(), 2u);
    EXPECT_EQ(o.Report[0].rfind("UPRAVA HRANA|", 0), 0u);
    EXPECT_EQ(o.Report[1].rfind("VYTVORENI HRANA|", 0), 0u);

    UdelejZpet(o, nullptr);
    EXPECT_EQ(o.Hrany->VratPocet(), 1);
    EXPECT_DOUBLE_EQ(h->Delka, 2.5); // one step: only the new path went
    UdelejZpet(o, nullptr);
    EXPECT_EQ(h->PrevedNaText(), puvodni);
    EXPECT_EQ(o.IndexReportu, -1);
}

TEST_F(DesetKm, ASplitAtANewPlaceIsOneGroupAndItsCancelLeavesNothing)
{
    const TVysledekRozdeleni v = PotvrdRozdeleni(*h, "2.5", 15, 10, false);
    auto nove = [] {
        auto u = std::make_unique<TUzel>();
        u->ZemDelka = 16.025;
        u->ZemSirka = 49.0;
        u->Druh = 21;
        u->Nazev = "Nove";
        return u;
    };
    EXPECT_EQ(RozdelNovymMistem(o, h, nove(), v, [](TUzel*) { return false; }), nullptr);
    EXPECT_TRUE(o.Report.empty());
    EXPECT_EQ(o.Uzly->VratPocet(), 3);
    EXPECT_DOUBLE_EQ(h->Delka, 10.0);

    THrana* nova = RozdelNovymMistem(o, h, nove(), v, [&](TUzel* u) { return ZapisNoveMisto(o, u); });
    ASSERT_NE(nova, nullptr);
    ASSERT_EQ(o.Report.size(), 5u);
    EXPECT_EQ(o.Report[0], "ZACATEK");
    EXPECT_EQ(o.Report[1].rfind("VYTVORENI UZEL|4|", 0), 0u);
    EXPECT_EQ(o.Report[2].rfind("UPRAVA HRANA|", 0), 0u);
    EXPECT_EQ(o.Report[3].rfind("VYTVORENI HRANA|", 0), 0u);
    EXPECT_EQ(o.Report[4], "KONEC");
    // The new place stands in name order: A, B, C, Nove.
    EXPECT_EQ(mala::mista(o).back()->Nazev, "Nove");
    EXPECT_EQ(h->Uzel2->Nazev, "Nove");

    UdelejZpet(o, nullptr);
    EXPECT_EQ(o.IndexReportu, -1);
    EXPECT_EQ(o.Uzly->VratPocet(), 3);
    EXPECT_EQ(o.Hrany->VratPocet(), 1);
    EXPECT_DOUBLE_EQ(h->Delka, 10.0);
    EXPECT_EQ(h->Uzel2, b);
}
