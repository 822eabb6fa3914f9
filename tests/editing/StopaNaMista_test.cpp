// Turning a track into places and paths: which points make or reuse places, the refusal of a path
// from a place to itself, names fit for the journal, and undo and redo of every line it wrote.
#include "editing/StopaNaMista.h"

#include <gtest/gtest.h>

#include "editing/TextyUprav.h"
#include "editing/TextyZeSouboru.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "tests/model/MalaOblast.h"

namespace {

// Latitude degrees of 1 km along a meridian, by the program's own distance.
const double km = 1.0 / SpocitejVzdalenostKm(16.5, 49, 16.5, 50);

// A point `sever` km north of 16.5 E, 49 N.
TBodPrevodu bod(double sever, double vyska = 400, const std::string& nazev = "", bool misto = false)
{
    return {16.5, 49 + sever * km, vyska, nazev, misto};
}

struct Oblast {
    TOblast o;
    TUzel* stare;
    Oblast()
    {
        o.Soubor = "5";
        // 40 m south of the first point of every track below, and one far away.
        stare = mala::misto(o, 7, "Stará", 16.5, 49 - 0.04 * km);
        mala::misto(o, 9, "Daleko", 17.5, 50);
    }
};

} // namespace

TEST(StopaNaMista, PlacesArePointsEndsAndMarkedOnesAndAPathFromAPlaceToItselfIsRefused)
{
    struct Pripad {
        const char* nazev;
        std::vector<TBodPrevodu> body;
        bool stareMisto; // the area has the place 40 m from the first point
        TVysledekPrevodu::TStav stav;
        int bod;         // the refused point
        int novychMist, cest;
    };
    const Pripad pripady[] = {
        {"three points, none marked", {bod(0), bod(0.3), bod(0.6)}, false, TVysledekPrevodu::Prevedeno, -1, 2, 1},
        {"the first point reuses the place 40 m away", {bod(0), bod(0.3), bod(0.6)}, true, TVysledekPrevodu::Prevedeno,
         -1, 1, 1},
        {"a closed track ends where it starts", {bod(0), bod(0.3), bod(0.6), bod(0.02)}, false,
         TVysledekPrevodu::StejnaMista, 3, 0, 0},
        {"closed, but a marked middle point splits it", {bod(0), bod(0.3), bod(0.6, 400, "", true), bod(0.02)}, false,
         TVysledekPrevodu::Prevedeno, -1, 2, 2},
        {"two marked points 30 m apart", {bod(0), bod(0.3, 400, "", true), bod(0.33, 400, "", true), bod(0.9)}, false,
         TVysledekPrevodu::StejnaMista, 2, 0, 0},
        {"a marked point at the place made for an earlier one",
         {bod(0), bod(0.3, 400, "", true), bod(0.03, 400, "", true), bod(0.9)}, false, TVysledekPrevodu::Prevedeno, -1,
         3, 3},
        {"one point is one place", {bod(0)}, false, TVysledekPrevodu::Prevedeno, -1, 1, 0},
        {"no point", {}, false, TVysledekPrevodu::Prazdna, -1, 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Oblast ob;
        if (!p.stareMisto)
            ob.o.Uzly->Smaz(ob.stare);
        const int mist = ob.o.Uzly->VratPocet();
        const TVysledekPrevodu r = PrevedStopuNaMistaACesty(ob.o, p.body);
        EXPECT_EQ(r.Stav, p.stav);
        EXPECT_EQ(r.Bod, p.bod);
        EXPECT_EQ(ob.o.Uzly->VratPocet() - mist, p.novychMist);
        EXPECT_EQ(int(r.NovaMista.size()), p.novychMist);
        EXPECT_EQ(ob.o.Hrany->VratPocet(), p.cest);
        ASSERT_EQ(int(ob.o.Report.size()), p.novychMist + p.cest) << "one lone line for each new item";
        for (const std::string& radek : ob.o.Report)
            EXPECT_EQ(radek.rfind("VYTVORENI ", 0), 0u) << radek;
        // Every path joins two different places and is listed at both.
        for (THrana* h = ob.o.Hrany->VratPrvni(); h; h = ob.o.Hrany->VratDalsi()) {
            ASSERT_NE(h->Uzel1, nullptr);
            ASSERT_NE(h->Uzel2, nullptr);
            EXPECT_NE(h->Uzel1, h->Uzel2);
            EXPECT_EQ(h->IDUzlu1, h->Uzel1->ID);
            EXPECT_EQ(h->IDUzlu2, h->Uzel2->ID);
        }
        if (p.stareMisto) {
            ASSERT_EQ(r.NoveCesty.size(), 1u);
            EXPECT_EQ(r.NoveCesty[0]->Uzel1, ob.stare);
        }
    }
}

TEST(StopaNaMista, ThePathsShapeProfileAndLengthAndTheClosedTrackBackAtItsFirstPlace)
{
    Oblast ob;
    ob.o.Uzly->Smaz(ob.stare);
    const std::vector<TBodPrevodu> body = {bod(0, 400, "Start"), bod(0.3, 0), bod(0.6, 430), bod(0.9, 460, "Vrch", true),
                                           bod(0.02, 380)};
    const TVysledekPrevodu r = PrevedStopuNaMistaACesty(ob.o, body);
    ASSERT_EQ(r.Stav, TVysledekPrevodu::Prevedeno);
    ASSERT_EQ(r.NoveCesty.size(), 2u);
    ASSERT_EQ(r.NovaMista.size(), 2u);
    const THrana* prvni = r.NoveCesty[0];
    const THrana* druha = r.NoveCesty[1];
    EXPECT_EQ(prvni->Uzel1->Nazev, "Start");
    EXPECT_EQ(prvni->Uzel2->Nazev, "Vrch");
    EXPECT_EQ(druha->Uzel1, prvni->Uzel2);
    EXPECT_EQ(druha->Uzel2, prvni->Uzel1) << "the end 20 m from the start takes the start's place";
    EXPECT_EQ(prvni->ID + 1, druha->ID);
    EXPECT_EQ(r.NovaMista[0]->ID + 1, r.NovaMista[1]->ID);
    // Two shape points; a profile point only where the height is not 0, at the 3-D distance.
    ASSERT_EQ(prvni->Tvar->VratPocet(), 2);
    ASSERT_EQ(prvni->Profil->VratPocet(), 1);
    const double d1 = std::hypot(SpocitejVzdalenostKm(16.5, 49, 16.5, 49 + 0.3 * km), 0.4);
    const double d2 = std::hypot(SpocitejVzdalenostKm(16.5, 49 + 0.3 * km, 16.5, 49 + 0.6 * km), 0.43);
    EXPECT_NEAR(prvni->Profil->VratPrvni()->x, d1 + d2, 1e-12);
    EXPECT_EQ(prvni->Profil->VratPrvni()->y, 430);
    EXPECT_EQ(druha->Tvar->VratPocet(), 0);
    const double d3 = std::hypot(SpocitejVzdalenostKm(16.5, 49 + 0.6 * km, 16.5, 49 + 0.9 * km), 0.03);
    EXPECT_EQ(prvni->Delka, std::round((d1 + d2 + d3) * 1000) / 1000) << "rounded to whole metres";
}

TEST(StopaNaMista, TextsFromAFileAreMadeFitForTheJournal)
{
    const struct {
        const char* nazev;
        bool radky;
        const char* ocekavany;
    } pripady[] = {
        {"Chata|U lesa", false, "Chata/U lesa"},
        {"Hrad; zricenina", false, "Hrad, zricenina"},
        {"a\\b", false, "a/b"},
        {"r\r\nadek", false, "r  adek"},
        {"r\r\nadek", true, "r\r\nadek"},
        {"x@@@@y", false, "x@@y"},
        {"\x01\x02\x03", true, "   "},
        {"\x8a" "umava", false, "\x8a" "umava"},
    };
    for (const auto& p : pripady) {
        const std::string s = TextZeSouboru(p.nazev, p.radky);
        EXPECT_EQ(s, p.ocekavany) << p.nazev;
        if (!p.radky) {
            EXPECT_TRUE(JeTextUpravy(s)) << p.nazev;
        }
    }
    // A point named so in its file still gives its place and its journal line.
    Oblast ob;
    const TVysledekPrevodu r = PrevedStopuNaMistaACesty(ob.o, {bod(0.5, 400, "Chata|U lesa; 2@@@"), bod(1.0)});
    ASSERT_EQ(r.Stav, TVysledekPrevodu::Prevedeno);
    EXPECT_EQ(r.NovaMista.front()->Nazev, "Chata/U lesa, 2@@");
    EXPECT_EQ(ob.o.Report.size(), 3u);
}

TEST(StopaNaMista, UndoTakesEveryNewItemBackAndRedoBringsThemAgain)
{
    Oblast ob;
    const int mist = ob.o.Uzly->VratPocet();
    const std::vector<TBodPrevodu> body = {bod(0), bod(0.3), bod(0.6, 400, "Sedlo", true), bod(0.9), bod(1.2)};
    const TVysledekPrevodu r = PrevedStopuNaMistaACesty(ob.o, body);
    ASSERT_EQ(r.Stav, TVysledekPrevodu::Prevedeno);
    const int radku = int(ob.o.Report.size());
    const int idCesty = r.NoveCesty.back()->ID;
    ASSERT_EQ(radku, 2 + 2) << "two new places (the first point reuses the old one), two paths";
    int druh = 0;
    for (int i = 0; i < radku; ++i)
        Zpet(ob.o, nullptr, druh);
    EXPECT_EQ(ob.o.Uzly->VratPocet(), mist);
    EXPECT_EQ(ob.o.Hrany->VratPocet(), 0);
    EXPECT_EQ(ob.stare->VratPocetHran(), 0) << "the reused place lost the new path";
    for (int i = 0; i < radku; ++i)
        Vpred(ob.o, nullptr, druh);
    EXPECT_EQ(ob.o.Uzly->VratPocet(), mist + 2);
    ASSERT_EQ(ob.o.Hrany->VratPocet(), 2);
    EXPECT_EQ(ob.stare->VratPocetHran(), 1);
    const THrana* h = ob.o.Hrany->NajdiPodleID(idCesty);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(h->Uzel1, nullptr);
    EXPECT_EQ(h->Uzel1->Nazev, "Sedlo");
}
