// Drawing a path click by click and the states of undo, redo and save after each step.
#include "editing/Kresleni.h"

#include <gtest/gtest.h>

#include "editing/Prikazy.h"
#include "model/Oblast.h"
#include "model/Zurnal.h"
#include "platform/Radek.h"
#include "tests/model/MalaOblast.h"

TEST(KresleniCesty, ThreeIntermediateClicksAndAPlaceGiveThreeShapePointsAndTheLastDistance)
{
    TOblast o;
    TUzel* a = mala::misto(o, 1, "A", 16.0, 49.0);
    TUzel* b = mala::misto(o, 2, "B", 16.1, 49.0);
    TKresleniCesty k;
    k.Zacni(a);
    ASSERT_TRUE(k.Kresli());
    // Running distances as the live row shows them, rounded at every point.
    double d = 0;
    // The total goes 1.234, 1.234, 3.734 and 6.834. Adding first and rounding once at the end
    // would give 6.8348, so 6.835.
    const double kroky[] = {1.2344, 0.0004, 2.5, 3.1};
    // The first point has more than six decimals in both coordinates; the stored shape must hold
    // 16.012346 and 49.0.
    const std::pair<double, double> body[] = {{16.01234567, 49.00000049}, {16.02, 49.001}, {16.05, 49.002}};
    for (int i = 0; i < 3; ++i) {
        d = DalsiVzdalenost(d, kroky[i]);
        k.PridejBod(body[i].first, body[i].second, d);
    }
    // 1.2344 and 0.0004 each round away: the total is rounded at every point.
    EXPECT_DOUBLE_EQ(d, 3.734);
    d = DalsiVzdalenost(d, kroky[3]);
    std::vector<std::pair<double, double>> dotazano;
    // Stands in for the height service: it records the points it was asked about and answers in
    // their order with a height, no answer and a zero.
    auto vysky = [&](const std::vector<std::pair<double, double>>& p) {
        dotazano = p;
        return std::vector<std::optional<double>>{500.0, std::nullopt, 0.0};
    };
    std::unique_ptr<THrana> h = k.Ukonci(b, d, vysky);
    ASSERT_NE(h, nullptr);
    EXPECT_FALSE(k.Kresli());
    EXPECT_DOUBLE_EQ(h->Delka, 6.834);
    EXPECT_EQ(mala::body(*h->Tvar),
              (mala::Body{{16.012346, 49.0}, {16.02, 49.001}, {16.05, 49.002}}));
    // All three intermediate points are asked about in one call, although two of them end up
    // without a profile point.
    EXPECT_EQ(dotazano.size(), 3u);
    // Only the point the service gave a height keeps its profile point.
    EXPECT_EQ(mala::body(*h->Profil), (mala::Body{{1.234, 500}}));
    // The finished path must carry both the pointers and the IDs of its ends, and both places must
    // list it, which the next lines check.
    EXPECT_EQ(h->Uzel1, a);
    EXPECT_EQ(h->Uzel2, b);
    EXPECT_EQ(h->IDUzlu1, 1);
    EXPECT_EQ(h->IDUzlu2, 2);
    EXPECT_EQ(a->VratPocetHran(), 1);
    EXPECT_EQ(b->VratPocetHran(), 1);
    // The path was never added to the area and h owns it. It is unlinked from both places first,
    // because h is destroyed before the area and they would be left with a dangling pointer.
    for (TUzel* u : {a, b})
        u->OdstranHranu(h.get());
}

TEST(KresleniCesty, WithoutTheServiceTheDrawnPathHasNoProfileAndAGivenUpPathLeavesNoTrace)
{
    TOblast o;
    TUzel* a = mala::misto(o, 1, "A", 16.0, 49.0);
    TUzel* b = mala::misto(o, 2, "B", 16.1, 49.0);
    TKresleniCesty k;
    k.Zacni(a);
    k.PridejBod(16.05, 49.0, 3.0);
    k.Zrus();
    EXPECT_FALSE(k.Kresli());
    EXPECT_EQ(a->VratPocetHran(), 0);
    // The same object starts again from the same place. One shape point at the end proves that the
    // point of the given-up path was dropped.
    k.Zacni(a);
    k.PridejBod(16.05, 49.0, 3.0);
    // An empty function stands for the missing service; the path must still be finished, with its
    // shape but without heights.
    std::unique_ptr<THrana> h = k.Ukonci(b, 7.0, {});
    EXPECT_EQ(h->Profil->VratPocet(), 0);
    EXPECT_EQ(h->Tvar->VratPocet(), 1);
    for (TUzel* u : {a, b})
        u->OdstranHranu(h.get());
}

TEST(StavUprav, UndoAndRedoSetSaveUndoAndRedoByTheJournal)
{
    TOblast o;
    mala::misto(o, 1, "A", 16.0, 49.0);
    TUzel* b = mala::misto(o, 2, "B", 16.1, 49.0);
    auto* novy = new TUzel;
    novy->Nazev = "C";
    o.Uzly->Pridej(novy);
    ASSERT_TRUE(ZapisNoveMisto(o, novy));
    // The text has to be taken before the name changes, since the journal line below joins the old
    // and the new form with "@@@".
    const std::string stary = b->PrevedNaText();
    b->Nazev = "Bb";
    PridejUpravu(o, "UPRAVA " + stary + "@@@" + b->PrevedNaText());

    // In stav the middle flag is redo. The outer two, undo and save, agree in all the steps here:
    // both go off once the last edit is undone and come back with the first redo.
    struct Krok {
        bool zpet;
        int druh;
        TStavUprav stav;
    } kroky[] = {
        {true, ZmenaMistoUpraveno, {true, true, true}},
        {true, ZmenaMistoOdstraneno, {false, true, false}},
        {true, ZmenaZadna, {false, true, false}}, // nothing left to undo
        {false, ZmenaMistoPridano, {true, true, true}},
        {false, ZmenaMistoUpraveno, {true, false, true}},
        {false, ZmenaZadna, {true, false, true}}, // nothing left to redo
    };
    // The steps share one area and build on each other, so their order matters. Two edits are
    // undone, a third undo finds nothing, and then the same happens with redo.
    for (const Krok& k : kroky) {
        const int druh = k.zpet ? UdelejZpet(o, nullptr) : UdelejVpred(o, nullptr);
        EXPECT_EQ(druh, k.druh);
        EXPECT_TRUE((k.zpet ? StavPoZpet(o) : StavPoVpred(o)) == k.stav) << (k.zpet ? "undo " : "redo ") << k.druh;
    }
    // After the last redo both edits are in force again: the new name and the third place.
    EXPECT_EQ(b->Nazev, "Bb");
    EXPECT_EQ(o.Uzly->VratPocet(), 3);
}

TEST(StavUprav, APlacesRowGoesBeforeTheFirstRowNotLessThanItsCaption)
{
    std::vector<platform::TRadek> radky(3);
    radky[0].Caption = "Adamov";
    radky[1].Caption = "Brno";
    radky[2].Caption = "Znojmo";
    EXPECT_EQ(PoziceRadkuMista(radky, "Brno"), 1);
    // "Blansko" falls between "Adamov" and "Brno", so it gets the place of the first row that is
    // not less. An equal caption gives the same position, before the existing row.
    EXPECT_EQ(PoziceRadkuMista(radky, "Blansko"), 1);
    // No row is greater or equal, so the result is the number of rows, which means appending at
    // the end.
    EXPECT_EQ(PoziceRadkuMista(radky, "Zzz"), 3);
    EXPECT_EQ(PoziceRadkuMista(radky, "(12)"), 0);
}
