// Line breaks in place texts survive the journal: the place line, undo, redo and the replay of an
// edit file keep them, and lines written without them read as before.
#include "model/Zurnal.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/Oblast.h"
#include "model/Uzel.h"
#include "tests/model/MalaOblast.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(ZurnalTexty, EscapesReadBackToTheSameTextAndOldLinesReadAsTheyWere)
{
    struct Pripad {
        const char* text;
        const char* zakodovany;
    } pripady[] = {
        {"Prodejní místo: chata\n", "Prodejní místo: chata~n"},
        {"a\r\nb", "a~r~nb"},
        {"~n je vlnovka a n", "~~n je vlnovka a n"},
        {"~", "~~"},
        {"bez zlomu", "bez zlomu"},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(KodujTextZurnalu(p.text), p.zakodovany) << p.text;
        EXPECT_EQ(DekodujTextZurnalu(p.zakodovany), p.text) << p.text;
    }
    // A '~' that starts no escape stays, so a line written before the escapes reads unchanged.
    EXPECT_EQ(DekodujTextZurnalu("a~b~"), "a~b~");
}

TEST(ZurnalTexty, APlaceLineWithLineBreaksIsJournalledAndReadBackWhole)
{
    TUzel u;
    u.ID = 7;
    u.Nazev = "Z\nA";
    u.Text = "U chaty\nPo-Ne\n";
    u.KratkaPoznamka = "a~b";
    const std::string radek = u.PrevedNaText();
    EXPECT_EQ(radek.find('\n'), std::string::npos);
    EXPECT_TRUE(OverRadekZurnalu("VYTVORENI " + radek));
    TUzel zpet;
    ASSERT_TRUE(zpet.NactiZTextu(radek, nullptr));
    EXPECT_EQ(std::string(zpet.Nazev), "Z\nA");
    EXPECT_EQ(std::string(zpet.Text), "U chaty\nPo-Ne\n");
    EXPECT_EQ(std::string(zpet.KratkaPoznamka), "a~b");
    EXPECT_EQ(zpet.PrevedNaText(), radek);
}

TEST(ZurnalTexty, UndoRedoAndTheReplayKeepTheLineBreaks)
{
    TOblast o;
    o.Soubor = "5";
    TUzel* a = mala::misto(o, 1, "Adamov", 16.6, 49.3, 300, 81);
    a->Text = "stary\n";
    const std::string stary = a->PrevedNaText();
    a->Text = "novy\nradek\n";
    const std::string novy = a->PrevedNaText();
    ASSERT_TRUE(PridejUpravu(o, std::string(ZurnalUprava) + stary + std::string(ZurnalOddelovac) + novy));
    int druh = 0;
    Zpet(o, nullptr, druh);
    EXPECT_EQ(std::string(a->Text), "stary\n");
    Vpred(o, nullptr, druh);
    EXPECT_EQ(std::string(a->Text), "novy\nradek\n");

    // The same change replayed from the edit file onto an area that still has the old text.
    testsupport::ScratchDir dir;
    std::string chyba;
    ASSERT_TRUE(ZapisZurnal(o, dir.path(), chyba)) << chyba;
    TOblast druha;
    druha.Soubor = "5";
    TUzel* b = mala::misto(druha, 1, "Adamov", 16.6, 49.3, 300, 81);
    b->Text = "stary\n";
    const TVysledekReplaye r = NactiUpravy(druha, dir.path(), nullptr);
    EXPECT_TRUE(r.Vynechane.empty());
    EXPECT_EQ(std::string(b->Text), "novy\nradek\n");
}

} // namespace
