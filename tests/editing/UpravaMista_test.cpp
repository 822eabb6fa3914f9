// The place dialog's rules apart from its widgets: free IDs, kinds, the checks of OK and the
// completed place with its journal line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editing/TextyUprav.h"
#include "editing/UpravaMista.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "tests/model/MalaOblast.h"

namespace {

// NoveIDMista goes one past the highest ID, while NejmensiVolneIDMista fills the first gap. With
// 0, 1, 2 and 5 taken they give 6 and 3.
TEST(UpravaMista, FreeIDsOfANewPlace)
{
    TOblast o;
    EXPECT_EQ(NoveIDMista(o), 0);
    EXPECT_EQ(NejmensiVolneIDMista(o), 0);
    for (int id : {0, 1, 2, 5})
        mala::misto(o, id, "M" + std::to_string(id), 16.0 + id * 0.01, 49.0);
    EXPECT_EQ(NoveIDMista(o), 6);
    EXPECT_EQ(NejmensiVolneIDMista(o), 3);
    // All of 0 .. count - 1 taken: the count.
    TOblast plna;
    // The IDs are added out of order, so the search for a gap cannot lean on the order of
    // insertion.
    for (int id : {2, 0, 1})
        mala::misto(plna, id, "P", 16.0, 49.0 + id * 0.01);
    EXPECT_EQ(NejmensiVolneIDMista(plna), 3);
    EXPECT_EQ(NoveIDMista(plna), 3);
}

TEST(UpravaMista, ChoosingAKindSetsShowHeightAndImportance)
{
    struct Pripad {
        int druhPred;
        int dulezitostPred;
        int druh;
        bool vyska;
        int dulezitost;
    };
    const Pripad pripady[] = {
        {0, 3, 39, true, 3},  // "Vrchol" ticks show-height
        {0, 3, 2, true, 3},   {0, 3, 30, true, 3}, {0, 3, 43, true, 3},
        {39, 3, 1, false, 3}, // other kinds untick it
        {0, 3, 81, false, 6}, // a tourist stamp takes importance 6
        {81, 6, 5, false, 5}, // and leaving it goes back to 5
        {0, 5, 83, false, 5},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.druh);
        TUzel u;
        u.Druh = p.druhPred;
        // Starts from the opposite of the expected value, so a call that leaves the flag alone
        // fails in every case.
        u.ZobrazovatVysku = !p.vyska;
        u.Dulezitost = p.dulezitostPred;
        ZvolDruhMista(u, p.druh);
        EXPECT_EQ(u.Druh, p.druh);
        EXPECT_EQ(u.ZobrazovatVysku, p.vyska);
        EXPECT_EQ(u.Dulezitost, p.dulezitost);
    }
    // The limit explains the rows above: kind 81 allows 6, and a place leaving it is brought down
    // to 5, the limit of an ordinary kind.
    EXPECT_EQ(LimitDulezitosti(81), 6);
    EXPECT_EQ(LimitDulezitosti(39), 5);
}

TEST(UpravaMista, OkChecksInTheDialogsOrder)
{
    TOblast o;
    // Holds ID 4 for the case of a taken ID.
    TUzel* jine = mala::misto(o, 4, "Jine", 16.1, 49.1);
    TUzel* u = mala::misto(o, 5, "Vrch", 16.2, 49.2);
    const TPoleMista dobre = PoleMista(*u);
    // The lambdas below capture nothing, so they convert to this plain function pointer. They get
    // the place as well as the fields because the kind is read from the place itself.
    struct Pripad {
        const char* popis;
        void (*zmen)(TPoleMista&, TUzel&);
        const char* zprava;
    };
    // Rows with two faults fix the order of the checks: a taken ID is reported before a bad name,
    // and a bad kind before a bad longitude. The others mark the bounds: heights from -1000 to
    // 10000 inclusive or none at all, a latitude that may be neither 0 nor empty, and a longitude
    // of 180 still allowed.
    const Pripad pripady[] = {
        {"ok", [](TPoleMista&, TUzel&) {}, ""},
        {"no ID", [](TPoleMista& p, TUzel&) { p.ID.clear(); }, "IDNevyplneno"},
        {"taken ID before a bad name", [](TPoleMista& p, TUzel&) { p.ID = "4"; p.Nazev = " X"; }, "IDExistuje"},
        {"leading blank", [](TPoleMista& p, TUzel&) { p.Nazev = " Vrch"; }, "ChybnyNazev"},
        {"trailing blank", [](TPoleMista& p, TUzel&) { p.Nazev = "Vrch "; }, "ChybnyNazev"},
        {"empty name", [](TPoleMista& p, TUzel&) { p.Nazev.clear(); }, ""},
        {"bar in the name", [](TPoleMista& p, TUzel&) { p.Nazev = "A|B"; }, "ZakazaneZnaky"},
        {"line break in the note", [](TPoleMista& p, TUzel&) { p.Poznamka = "a\r\nb"; }, "ZakazaneZnaky"},
        {"height 10000", [](TPoleMista& p, TUzel&) { p.Vyska = "10000"; }, ""},
        {"height -1000", [](TPoleMista& p, TUzel&) { p.Vyska = "-1000"; }, ""},
        {"height 10000.5", [](TPoleMista& p, TUzel&) { p.Vyska = "10000.5"; }, "ChybnaVyska"},
        {"no height", [](TPoleMista& p, TUzel&) { p.Vyska.clear(); }, ""},
        {"latitude 0", [](TPoleMista& p, TUzel&) { p.Sirka = "0"; }, "ChybnaSirka"},
        {"latitude 90.1", [](TPoleMista& p, TUzel&) { p.Sirka = "90.1"; }, "ChybnaSirka"},
        {"no latitude", [](TPoleMista& p, TUzel&) { p.Sirka.clear(); }, "ChybnaSirka"},
        {"stamp, bad longitude", [](TPoleMista& p, TUzel& m) { m.Druh = 81; p.Delka = "0"; }, "ChybnyDruh"},
        {"cache", [](TPoleMista&, TUzel& m) { m.Druh = 83; }, "ChybnyDruh"},
        {"longitude -180.5", [](TPoleMista& p, TUzel&) { p.Delka = "-180.5"; }, "ChybnaDelka"},
        {"longitude 180", [](TPoleMista& p, TUzel&) { p.Delka = "180"; }, ""},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        TPoleMista p = dobre;
        // The fields are copied afresh for each case, but the place is shared. Without this reset
        // the kind 81 or 83 set by one case would make the next one fail with "ChybnyDruh".
        u->Druh = 0;
        c.zmen(p, *u);
        // The place is already in the area under ID 5, and the "ok" case passes, so its own ID
        // does not count as taken.
        EXPECT_EQ(ChybaMista(o, *u, p), c.zprava);
    }
    (void)jine;
}

TEST(UpravaMista, ConfirmingWritesOneLineAndKeepsANoteEqualToTheTextEmpty)
{
    TOblast o;
    TUzel* u = mala::misto(o, 3, "Obec", 16.2, 49.2);
    u->Text = "obec s kapl\xed";
    // The memo shows the text, upper-cased first: OK leaves the note empty.
    const std::unique_ptr<TUzel> kopie(u->VytvorKopii(o.ID));
    TPoleMista p = PoleMista(*u);
    EXPECT_EQ(p.Poznamka, "Obec s kapl\xed");
    ASSERT_TRUE(PotvrdMisto(o, *u, RezimZmena, kopie.get(), p, nullptr));
    EXPECT_EQ(u->KratkaPoznamka, "");
    ASSERT_EQ(o.Report.size(), 1u);
    // Unchanged: one "UPRAVA" line whose halves are equal.
    EXPECT_EQ(o.Report[0], "UPRAVA " + kopie->PrevedNaText() + "@@@" + kopie->PrevedNaText());

    // The text exactly as stored, with its small first letter, also counts as equal to the text
    // and leaves the note empty.
    p.Poznamka = u->Text;
    ASSERT_TRUE(PotvrdMisto(o, *u, RezimZmena, kopie.get(), p, nullptr));
    EXPECT_EQ(u->KratkaPoznamka, "");
    p.Poznamka = "jin\xe1 pozn\xe1mka";
    ASSERT_TRUE(PotvrdMisto(o, *u, RezimZmena, kopie.get(), p, nullptr));
    EXPECT_EQ(u->KratkaPoznamka, "jin\xe1 pozn\xe1mka");
    // The same copy served all three confirmations, so this line leads from the original state to
    // the new note.
    EXPECT_EQ(o.Report.back(), "UPRAVA " + kopie->PrevedNaText() + "@@@" + u->PrevedNaText());

    // A new place takes the ID from its edit and writes its creation; view mode writes nothing.
    TUzel novy;
    TPoleMista n = PoleMista(novy);
    n.ID = "12";
    // A new place has no earlier state, so no copy is passed.
    ASSERT_TRUE(PotvrdMisto(o, novy, RezimNovy, nullptr, n, nullptr));
    EXPECT_EQ(novy.ID, 12);
    EXPECT_EQ(o.Report.back(), "VYTVORENI " + novy.PrevedNaText());
    // Counted after the creation line, so that view mode can be shown to add nothing.
    const std::size_t pocet = o.Report.size();
    ASSERT_TRUE(PotvrdMisto(o, novy, RezimProhlizeni, nullptr, n, nullptr));
    EXPECT_EQ(o.Report.size(), pocet);
}

// The journal parts the old and new halves with "@@@", so two at signs pass and three do not.
// Bars, semicolons, backslashes, line breaks, the zero byte and the control bytes 1 to 3 are
// refused too, while byte 4 and the tab pass.
TEST(TextyUprav, RefusesWhatWouldCutAFieldOrALine)
{
    struct Pripad {
        std::string text;
        bool ok;
    };
    // The zero-byte case gives its length explicitly; built from the bare literal, the string
    // would end at "a" and be accepted.
    const Pripad pripady[] = {
        {"", true},          {"Kříž u cesty", true}, {"a@@b", true},     {"a@@@b", false}, {"a|b", false},
        {"a;b", false},      {"a\\b", false},        {"a\nb", false},    {"a\rb", false},  {std::string("a\0b", 3), false},
        {"a\x01", false},    {"a\x02", false},       {"a\x03", false},   {"a\x04", true},  {"a\tb", true},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(JeTextUpravy(p.text), p.ok) << p.text;
}

} // namespace
