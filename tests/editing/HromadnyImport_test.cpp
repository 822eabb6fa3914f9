// Batch imports of paths, places and objects from GPS files: one journal step per import.
#include "editing/HromadnyImport.h"

#include <gtest/gtest.h>

#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "platform/Cisla.h"
#include "tests/model/MalaOblast.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Latitude degrees of 1 km along a meridian, by the program's own distance.
const double km = 1.0 / SpocitejVzdalenostKm(16, 49, 16, 50);

std::string bod(double x, double y)
{
    return "<trkpt lat=\"" + platform::formatGeneral(y) + "\" lon=\"" + platform::formatGeneral(x) + "\"/>";
}

// A GPX file with one track per point list.
std::string gpx(const std::vector<mala::Body>& stopy)
{
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><gpx>";
    for (const auto& stopa : stopy) {
        s += "<trk><trkseg>";
        for (const auto& [x, y] : stopa)
            s += bod(x, y);
        s += "</trkseg></trk>";
    }
    return s + "</gpx>";
}

struct Oblast {
    TOblast o;
    TUzel* a;
    TUzel* b;
    TUzel* c;
    Oblast()
    {
        o.Soubor = "5";
        a = mala::misto(o, 1, "A", 16.0, 49.0);
        b = mala::misto(o, 2, "B", 16.2, 49.0);
        c = mala::misto(o, 3, "C", 16.0, 49.2);
    }
};

TEST(HromadnyImport, TwoGpxFilesOfThreeTracksGiveSixPathsThatOneUndoRemoves)
{
    Oblast ob;
    mala::cesta(ob.o, 7, ob.a, ob.b, 3);
    testsupport::ScratchDir dir;
    // Ends far from any place still join the nearest one.
    testsupport::writeFile(dir / "1.gpx", gpx({{{16.01, 49.0}, {16.1, 49.0}, {16.19, 49.0}},
                                               {{16.0, 49.01}, {16.0, 49.1}, {16.0, 49.19}},
                                               {{16.19, 49.0}, {16.1, 49.1}, {15.0, 50.0}}}));
    testsupport::writeFile(dir / "2.GPX", gpx({{{16.21, 49.0}, {16.1, 49.1}, {16.01, 49.2}},
                                               {{16.0, 49.0}, {16.05, 49.05}, {16.2, 49.01}},
                                               {{16.0, 49.19}, {16.2, 49.0}}}));
    TVolbyHromadnychCest v;
    v.Typ = 3;
    v.Nazev = "Lesn\xed";
    v.ZnaceniLyze = {2, 5};
    v.ZnaceniPesi = {4};
    const TVysledekHromadnehoImportu r = ImportujCesty(ob.o, {dir / "1.gpx", dir / "2.GPX"}, v);
    ASSERT_TRUE(r.Vytvoreno);
    ASSERT_EQ(r.Cesty.size(), 6u);
    EXPECT_EQ(r.Cesty[0]->ID, 8);
    EXPECT_EQ(r.Cesty[5]->ID, 13);
    EXPECT_EQ(r.Cesty[0]->VratUzel(1), ob.a);
    EXPECT_EQ(r.Cesty[0]->VratUzel(2), ob.b);
    EXPECT_EQ(r.Cesty[2]->VratUzel(2), ob.c); // 15 E 50 N is nearest to C
    EXPECT_EQ(r.Cesty[0]->Tvar->VratPocet(), 1); // the end points became the end places
    EXPECT_EQ(r.Cesty[5]->Tvar->VratPocet(), 0);
    EXPECT_EQ(r.Cesty[0]->Typ, 3);
    EXPECT_EQ(r.Cesty[0]->SeznamLyze.PrevedNaText(), "2;5;");
    EXPECT_EQ(r.Cesty[0]->ZnaceniLyze, 2);
    EXPECT_EQ(r.Cesty[0]->ZnaceniPesi, 4);
    ASSERT_EQ(ob.o.Report.size(), 8u);
    EXPECT_EQ(ob.o.Report.front(), "ZACATEK");
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(ob.o.Report[i].starts_with("VYTVORENI HRANA|")) << i;
    EXPECT_EQ(ob.o.Report.back(), "KONEC");
    EXPECT_EQ(ob.a->VratPocetHran(), 4);

    int druh = 0;
    Zpet(ob.o, nullptr, druh);
    EXPECT_EQ(ob.o.Hrany->VratPocet(), 1);
    EXPECT_EQ(ob.a->VratPocetHran(), 1);
    EXPECT_EQ(ob.c->VratPocetHran(), 0);
}

TEST(HromadnyImport, TheCoefficientLengthensAndTracksThatGiveNoPathAddNothing)
{
    testsupport::ScratchDir dir;
    testsupport::writeFile(dir / "deset.gpx", gpx({{{16.0, 49.0}, {16.0, 49.0 + 5 * km}, {16.0, 49.0 + 10 * km}}}));
    testsupport::writeFile(dir / "jeden.gpx", gpx({{{16.2, 49.0}}}));
    testsupport::writeFile(dir / "x.doc", "nothing");
    {
        Oblast ob;
        TVolbyHromadnychCest v;
        v.KoeficientProcent = 5;
        const auto r = ImportujCesty(ob.o, {dir / "deset.gpx"}, v);
        ASSERT_EQ(r.Cesty.size(), 1u);
        EXPECT_DOUBLE_EQ(r.Cesty[0]->Delka, 10.5);
    }
    {
        // A one-point track finds a first end and no last one: its place keeps no path of it,
        // and an import that made nothing withdraws its "ZACATEK".
        Oblast ob;
        const auto r = ImportujCesty(ob.o, {dir / "jeden.gpx", dir / "x.doc"}, {});
        EXPECT_FALSE(r.Vytvoreno);
        EXPECT_EQ(ob.b->VratPocetHran(), 0);
        EXPECT_EQ(ob.o.Hrany->VratPocet(), 0);
        EXPECT_TRUE(ob.o.Report.empty());
    }
    {
        // A text of the form with a '|' would break the journal: nothing is imported.
        Oblast ob;
        TVolbyHromadnychCest v;
        v.Nazev = "a|b";
        const auto r = ImportujCesty(ob.o, {dir / "deset.gpx"}, v);
        EXPECT_TRUE(r.NeplatnyText);
        EXPECT_EQ(ob.o.Hrany->VratPocet(), 0);
    }
}

TEST(HromadnyImport, ObjectsTakeIdsAboveTheHighestAndLabelsTheFileName)
{
    Oblast ob;
    mala::objekt(ob.o, 3, "a");
    mala::objekt(ob.o, 9, "b");
    mala::objekt(ob.o, 4, "c");
    testsupport::ScratchDir dir;
    testsupport::writeFile(dir / "Hora.gpx", gpx({{{16.0, 49.0}, {16.1, 49.0}, {16.1, 49.1}},
                                                 {{16.0, 49.0}, {16.1, 49.0}},
                                                 {{16.0, 49.0}}}));
    struct Pripad {
        const char* popis;
        TVolbyHromadnychObjektu volby;
        std::vector<int> id;
        int druh;
        int uroven;
        const char* nazev;
    } pripady[] = {
        {"surfaces need three points", {TypPlocha, 3, "Les", "p", false, false}, {10}, 3, 2, "Les"},
        {"lines two", {TypLinie, 1, "Potok", "", false, false}, {11, 12}, 1, 3, "Potok"},
        {"labels any, named after the file", {TypNapis, 5, "x", "", true, false}, {13, 14, 15}, -1, 0, "Hora"},
    };
    for (const auto& p : pripady) {
        const std::size_t pred = ob.o.Report.size();
        const auto r = ImportujObjekty(ob.o, {dir / "Hora.gpx"}, p.volby);
        ASSERT_EQ(r.Objekty.size(), p.id.size()) << p.popis;
        for (std::size_t i = 0; i < p.id.size(); ++i) {
            EXPECT_EQ(r.Objekty[i]->ID, p.id[i]) << p.popis;
            EXPECT_EQ(r.Objekty[i]->Druh, p.druh) << p.popis;
            EXPECT_EQ(r.Objekty[i]->ZobrazeniNazvu, p.uroven) << p.popis;
            EXPECT_EQ(std::string(r.Objekty[i]->Nazev), p.nazev) << p.popis;
        }
        EXPECT_EQ(ob.o.Report.size(), pred + p.id.size() + 2) << p.popis;
    }
    int druh = 0;
    Zpet(ob.o, nullptr, druh);
    EXPECT_EQ(ob.o.Entity->VratPocet(), 3 + 1 + 2);

    // A file name with what a journal line cannot hold names its objects made fit; they are
    // journalled like the others, so an undo takes them back.
    testsupport::writeFile(dir / "Hora|Les;1.gpx", testsupport::readFile(dir / "Hora.gpx"));
    const std::size_t pocet = ob.o.Entity->VratPocet();
    const auto r = ImportujObjekty(ob.o, {dir / "Hora|Les;1.gpx"}, {TypLinie, 1, "", "", true, true});
    ASSERT_EQ(r.Objekty.size(), 2u);
    EXPECT_EQ(std::string(r.Objekty[0]->Nazev), "Hora/Les,1");
    EXPECT_EQ(std::string(r.Objekty[0]->Text), "Hora/Les,1");
    Zpet(ob.o, nullptr, druh);
    EXPECT_EQ(ob.o.Entity->VratPocet(), pocet);
}

TEST(HromadnyImport, OneWaypointIsALoneLineAndSeveralAGroup)
{
    testsupport::ScratchDir dir;
    testsupport::writeFile(dir / "1.gpx", "<gpx><wpt lat=\"49.1\" lon=\"16.1\"><name>Studna</name></wpt></gpx>");
    testsupport::writeFile(dir / "2.gpx", "<gpx><wpt lat=\"49.1\" lon=\"16.1\"><name>X</name></wpt>"
                                          "<wpt lat=\"49.15\" lon=\"16.1\"><name>Y</name></wpt></gpx>");
    TNazvyKonstant nazvy;
    TVychoziMisto vychozi;
    vychozi.Druh = 4;
    {
        Oblast ob;
        const auto r = ImportujMista(ob.o, {dir / "1.gpx"}, vychozi, nazvy);
        ASSERT_EQ(r.Mista.size(), 1u);
        EXPECT_EQ(r.Mista[0]->ID, 4);
        ASSERT_EQ(ob.o.Report.size(), 1u);
        EXPECT_TRUE(ob.o.Report[0].starts_with("VYTVORENI UZEL|4|Studna|"));
    }
    {
        Oblast ob;
        const auto r = ImportujMista(ob.o, {dir / "1.gpx", dir / "2.gpx"}, vychozi, nazvy);
        ASSERT_EQ(r.Mista.size(), 3u);
        ASSERT_EQ(ob.o.Report.size(), 5u);
        EXPECT_EQ(ob.o.Report.front(), "ZACATEK");
        EXPECT_EQ(ob.o.Report.back(), "KONEC");
        int druh = 0;
        Zpet(ob.o, nullptr, druh);
        EXPECT_EQ(ob.o.Uzly->VratPocet(), 3);
    }
}

TEST(HromadnyImport, WaypointTextsThatNoJournalLineHoldsAreMadeFitSoEveryPlaceIsJournalledAndUndone)
{
    testsupport::ScratchDir dir;
    testsupport::writeFile(dir / "1.gpx", "<gpx><wpt lat=\"49.1\" lon=\"16.1\"><name>Chata|Pod lesem</name></wpt>"
                                          "<wpt lat=\"49.15\" lon=\"16.1\"><name>Studna</name><cmt>a|b@@@c</cmt></wpt>"
                                          "<wpt lat=\"49.2\" lon=\"16.1\"><name>Vrch</name></wpt></gpx>");
    TNazvyKonstant nazvy;
    Oblast ob;
    const auto r = ImportujMista(ob.o, {dir / "1.gpx"}, TVychoziMisto{}, nazvy);
    ASSERT_EQ(r.Mista.size(), 3u);
    EXPECT_TRUE(r.Vytvoreno);
    EXPECT_EQ(r.Mista[0]->Nazev, "Chata/Pod lesem");
    EXPECT_EQ(r.Mista[1]->Text, "a/b@@c");
    ASSERT_EQ(ob.o.Report.size(), 5u) << "a group of three lines";
    EXPECT_TRUE(ob.o.Report[1].starts_with("VYTVORENI UZEL|4|Chata/Pod lesem|")) << ob.o.Report[1];
    int druh = 0;
    Zpet(ob.o, nullptr, druh);
    EXPECT_EQ(ob.o.Uzly->VratPocet(), 3) << "one undo takes every place the import made";
}

} // namespace
