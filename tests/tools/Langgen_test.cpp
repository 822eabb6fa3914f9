// The language file command run as the program it is: the interface language of the settings
// loaded as at start-up, an existing file joined, and what a failed write leaves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/Ini.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/Nastroj.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The command installed in a scratch folder (bin/ beside share/sordana/Jazyky/), so its
// language files are the test's own; its settings are those of the scratch settings store.
class LanggenNastroj : public ::testing::Test {
protected:
    testsupport::ScratchDir d;
    testsupport::DocasneNastaveni nastaveni;
    fs::path program = d / "bin" / "sordana-langgen";
    fs::path jazyky = d / "share" / "sordana" / "Jazyky";

    void SetUp() override
    {
        fs::create_directories(program.parent_path());
        fs::create_directories(jazyky);
        fs::copy_file(testsupport::CestaNastroje("langgen"), program);
    }
    // The shell line before the command: what the command's environment needs.
    testsupport::TBehNastroje Spust(const std::string& argumenty, const std::string& predtim = "")
    {
        return testsupport::spustPrikaz(predtim + "HOME='" + d.path().string() + "' XDG_CONFIG_HOME='" +
                                        (nastaveni.Slozka() / "config").string() + "' XDG_DATA_HOME='" +
                                        (d / "data").string() + "' exec '" + program.string() + "' " + argumenty);
    }
    static platform::TIniSoubor Precti(const fs::path& p)
    {
        platform::TIniSoubor ini;
        EXPECT_EQ(ini.Nacti(p).stav, platform::TIniSoubor::Stav::Nacteno) << p;
        return ini;
    }
};

} // namespace

TEST_F(LanggenNastroj, WritesTheTextsOfTheLanguageOfTheSettingsAsAStartShowsThem)
{
    const struct {
        const char* jazyk;  // UTF-8
        const char* soubor; // UTF-8
        const char* storno; // what the settings window's cancel button shows
        const char* dotaz;
        const char* leden;
    } pripady[] = {
        {"English", "[FNast]\nBStorno=&Cancel\n[FZprava]\nDotaz=Question\n[NazevMesice]\n0=January\n", "&Cancel",
         "Question", "January"},
        // A start in Czech leaves the windows' own texts but reads the messages and the names.
        {"Česky", "[FNast]\nBStorno=&Zrušit\n[FZprava]\nDotaz=Otázka?\n[NazevMesice]\n0=Leden!\n", "&Storno",
         "Otázka?", "Leden!"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jazyk);
        testsupport::writeFile(jazyky / (std::string(p.jazyk) + ".ini"), platform::utf8ToCp1250(p.soubor));
        {
            platform::TRegistr reg;
            reg.WriteString("Prostredi", "Jazyk", platform::utf8ToCp1250(p.jazyk));
        }
        nastaveni.Obsah(); // on disk for the command
        const fs::path vystup = d / (std::string(p.jazyk) == "English" ? "en.ini" : "cs.ini");
        const auto b = Spust("'" + vystup.string() + "'");
        ASSERT_EQ(b.kod, 0) << b.vystup;
        const platform::TIniSoubor ini = Precti(vystup);
        EXPECT_EQ(ini.ReadString("FNast", "BStorno", "?"), platform::utf8ToCp1250(p.storno));
        EXPECT_EQ(ini.ReadString("FZprava", "Dotaz", "?"), platform::utf8ToCp1250(p.dotaz));
        EXPECT_EQ(ini.ReadString("NazevMesice", "0", "?"), platform::utf8ToCp1250(p.leden));
        EXPECT_EQ(ini.ReadString("NazevMesice", "1", "?"), platform::utf8ToCp1250("Únor"));
        EXPECT_EQ(ini.ReadString("FNast", "FNast", "?"), platform::utf8ToCp1250("Nastavení"));
        EXPECT_EQ(ini.Sekce().front(), "Form1");
    }
}

TEST_F(LanggenNastroj, JoinsAnExistingFileAndLeavesASecondRunUnchanged)
{
    const fs::path vystup = d / "Preklad";
    testsupport::writeFile(vystup, "[FNast]\r\nBStorno=&Cancel\r\nFNast=Options\r\n[Poznamky]\r\nkdo=translator\r\n");
    auto b = Spust("'" + vystup.string() + "'");
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_FALSE(fs::exists(d / "Preklad.ini")); // the name is used as given
    const std::string prvni = testsupport::readFile(vystup);
    const platform::TIniSoubor ini = platform::TIniSoubor::ZBajtu(prvni);
    EXPECT_EQ(ini.ReadString("FNast", "BStorno", "?"), "&Cancel");
    EXPECT_EQ(ini.ReadString("FNast", "FNast", "?"), platform::utf8ToCp1250("Nastavení"));
    EXPECT_EQ(ini.ReadString("Poznamky", "kdo", "?"), "translator");
    EXPECT_EQ(ini.Sekce().front(), "FNast");

    b = Spust("'" + vystup.string() + "'");
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_EQ(testsupport::readFile(vystup), prvni);
}

TEST_F(LanggenNastroj, AFailedWriteIsReportedAndKeepsTheSectionsWrittenBeforeIt)
{
    // Files of at most 20 kB: the main window's section fits, the whole file does not.
    const fs::path vystup = d / "Castecny.ini";
    auto b = Spust("'" + vystup.string() + "'", "trap '' XFSZ; ulimit -f 40; ");
    EXPECT_EQ(b.kod, 1) << b.vystup;
    EXPECT_NE(b.vystup.find("Unable to write to " + vystup.string()), std::string::npos) << b.vystup;
    const platform::TIniSoubor ini = Precti(vystup);
    ASSERT_FALSE(ini.Sekce().empty());
    EXPECT_EQ(ini.Sekce().front(), "Form1");
    EXPECT_TRUE(ini.ValueExists("Form1", "TSTrasa2")); // a whole section
    EXPECT_FALSE(ini.SectionExists("NazevTypuProfilu"));
    EXPECT_LE(fs::file_size(vystup), 20480u);
    // No temporary file is left beside it.
    int souboru = 0;
    for (const auto& e : fs::directory_iterator(d.path()))
        souboru += e.is_regular_file();
    EXPECT_EQ(souboru, 1);

    // A folder that does not exist: nothing is written.
    const fs::path chybi = d / "chybi" / "Novy.ini";
    b = Spust("'" + chybi.string() + "'");
    EXPECT_EQ(b.kod, 1) << b.vystup;
    EXPECT_NE(b.vystup.find("sordana-langgen: Unable to write to " + chybi.string()), std::string::npos) << b.vystup;
    EXPECT_FALSE(fs::exists(chybi.parent_path()));

    b = Spust("");
    EXPECT_EQ(b.kod, 2);
    EXPECT_NE(b.vystup.find("usage: sordana-langgen OUT.ini"), std::string::npos) << b.vystup;
}
