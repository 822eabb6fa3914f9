// The settings store over QSettings: value forms, the top level, sections, paths.
#include <gtest/gtest.h>

#include "platform/Registr.h"
#include "tests/support/DocasneNastaveni.h"

using platform::TRegistr;

TEST(Registr, ReadsTextsAsTheirKindsWithDefaults)
{
    testsupport::DocasneNastaveni nast;
    TRegistr reg;
    // A text counts only as a whole: "1x" is not 1, and a decimal comma makes no number.
    // 99999999999 does not fit an int, so the default -7 comes back, yet it is fine as a double.
    // The switch defaults to true, so only the row "0" tells a parsed switch from the default.
    const struct {
        const char* ulozeno; // null: no value
        int cele;
        bool prepinac;
        double realne;
    } pripady[] = {
        {nullptr, -7, true, 1.5}, {"", -7, true, 1.5},     {"42", 42, true, 42},    {"-3", -3, true, -3},
        {"0", 0, false, 0},       {"1x", -7, true, 1.5},   {"0.25", -7, true, 0.25}, {"0,25", -7, true, 1.5},
        {"abc", -7, true, 1.5},   {"99999999999", -7, true, 99999999999.0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.ulozeno ? p.ulozeno : "(none)");
        // All rows share one key, so a row without a value must delete what another row may have
        // left.
        if (p.ulozeno)
            reg.WriteString("Sekce", "K", p.ulozeno);
        else
            reg.DeleteKey("Sekce", "K");
        EXPECT_EQ(reg.ReadInteger("Sekce", "K", -7), p.cele);
        EXPECT_EQ(reg.ReadBool("Sekce", "K", true), p.prepinac);
        EXPECT_DOUBLE_EQ(reg.ReadFloat("Sekce", "K", 1.5), p.realne);
        // An empty text is returned as stored, although the number readers treat it like a missing
        // value.
        EXPECT_EQ(reg.ReadString("Sekce", "K", "def"), p.ulozeno ? p.ulozeno : "def");
    }
}

TEST(Registr, WritesNumbersLocaleFreeAndKeepsTextsAndPaths)
{
    testsupport::DocasneNastaveni nast;
    {
        TRegistr reg;
        reg.WriteFloat("Profil", "PomerX", 0.02);
        reg.WriteFloat("Profil", "PomerY", 1e-6);
        reg.WriteBool("Profil", "AutoX", true);
        reg.WriteInteger("Mapa", "Detail", -12);
        // The signs = ; and " have a meaning in INI syntax and must come back unchanged.
        reg.WriteString("Prostredi", "Jazyk", "\xC8" "esky, \x9A" "e\xF8" "=;\"");
        reg.WriteCesta("Prostredi", "SlozkaMap", "/home/u/\xE6\x97\xA5\xE6\x9C\xAC/Mapy/");
        reg.WriteString("", "Administrator", "1");
        // Nothing below makes sense if the values were not written, so a failure ends the test
        // here.
        ASSERT_TRUE(reg.Sync());
    }
    TRegistr reg;
    EXPECT_EQ(reg.ReadString("Profil", "PomerX", ""), "0.02");
    // The expected text has a capital E and an exponent without padding.
    EXPECT_EQ(reg.ReadString("Profil", "PomerY", ""), "1E-6");
    EXPECT_EQ(reg.ReadString("Profil", "AutoX", ""), "1");
    EXPECT_EQ(reg.ReadString("Mapa", "Detail", ""), "-12");
    EXPECT_EQ(reg.ReadString("Prostredi", "Jazyk", ""), "\xC8" "esky, \x9A" "e\xF8" "=;\"");
    // A path keeps characters that windows-1250 lacks.
    EXPECT_EQ(reg.ReadCesta("Prostredi", "SlozkaMap", ""), "/home/u/\xE6\x97\xA5\xE6\x9C\xAC/Mapy/");
    // An empty section name means the top level, so QSettings sees the bare key without a group,
    // and the key does not count as a section.
    EXPECT_EQ(reg.Nastaveni().value("Administrator").toString(), "1");
    EXPECT_FALSE(reg.SectionExists("Administrator"));

    // Erasing a section leaves the others and the top level; the empty name erases nothing.
    reg.EraseSection("Profil");
    reg.EraseSection("");
    EXPECT_FALSE(reg.SectionExists("Profil"));
    EXPECT_TRUE(reg.SectionExists("Mapa"));
    EXPECT_EQ(reg.ReadString("", "Administrator", ""), "1");
}
