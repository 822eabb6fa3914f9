// INI files in windows-1250: lookups, the text of values, writing in place, saving.
#include <gtest/gtest.h>

#include "platform/Ini.h"
#include "tests/support/TestSupport.h"

using platform::TIniSoubor;

namespace {

// One lookup and its expected result. A nullopt in cekano means that there is no such entry, which
// differs from an empty string, the value of a key with nothing after its equals sign.
struct Dotaz {
    const char* popis;
    const char* soubor;
    const char* sekce;
    const char* klic;
    std::optional<std::string> cekano;
};

} // namespace

TEST(Ini, LooksUpEntriesByName)
{
    // Some literals are split, as in "\xC8" "esky", because a hex escape swallows all hex digits
    // that follow and would take the e as well. The bytes C8 and E8, and 8A and 9A, are upper and
    // lower case of the same windows-1250 letters.
    const Dotaz dotazy[] = {
        {"plain entry", "[FNast]\r\nBStorno=X\r\n", "FNast", "BStorno", "X"},
        {"section and key ignore letter case", "[FNast]\nBStorno=X\n", "fnast", "BSTORNO", "X"},
        {"case of windows-1250 letters too", "[\xC8" "esky]\n\x8Akoda=1\n", "\xE8" "ESKY", "\x9A" "KODA", "1"},
        {"key 01 is not index 1", "[NazevMesice]\n01=Leden\n", "NazevMesice", "1", std::nullopt},
        {"key 01 found as written", "[NazevMesice]\n01=Leden\n", "NazevMesice", "01", "Leden"},
        {"empty value is present", "[A]\nk=\n", "A", "k", ""},
        {"missing key", "[A]\nk=\n", "A", "j", std::nullopt},
        {"missing section", "[A]\nk=1\n", "B", "k", std::nullopt},
        {"value runs to the end of the line", "[A]\nk=a=b ; c \n", "A", "k", "a=b ; c "},
        {"line break CR LF is not part of the value", "[A]\r\nk=v\r\nj=w", "A", "k", "v"},
        {"last line without a break", "[A]\r\nk=v\r\nj=w", "A", "j", "w"},
        {"last line ending in a lone CR", "[A]\r\nj=w\r", "A", "j", "w"},
        {"blanks around the key are not part of it", "[A]\n  k \t=v\n", "A", "k", "v"},
        {"blanks around the section name", "[ A ]\nk=v\n", "A", "k", "v"},
        {"first of two equal keys", "[A]\nk=1\nK=2\n", "A", "k", "1"},
        {"first of two equal sections", "[A]\nk=1\n[a]\nk=2\n", "A", "k", "1"},
        {"comment line is no entry", "[A]\n;k=1\n", "A", ";k", std::nullopt},
        {"entries before any section belong to none", "k=1\n[A]\n", "A", "k", std::nullopt},
        {"the key of another section", "[A]\nk=1\n[B]\nj=2\n", "B", "k", std::nullopt},
    };
    for (const Dotaz& d : dotazy) {
        SCOPED_TRACE(d.popis);
        const TIniSoubor ini = TIniSoubor::ZBajtu(d.soubor);
        // The three readers have to agree on presence. ReadString falls back to its default only
        // for a missing entry, so "k=" yields an empty text and not "default".
        EXPECT_EQ(ini.Hodnota(d.sekce, d.klic), d.cekano);
        EXPECT_EQ(ini.ValueExists(d.sekce, d.klic), d.cekano.has_value());
        EXPECT_EQ(ini.ReadString(d.sekce, d.klic, "default"), d.cekano.value_or("default"));
    }
}

TEST(Ini, ValuesAreCutAfter2047Bytes)
{
    // The 953 bytes beyond the limit are dropped, not taken for a line of their own, and the entry
    // on the next line is still found.
    const std::string dlouha(3000, 'x');
    const TIniSoubor ini = TIniSoubor::ZBajtu("[A]\nk=" + dlouha + "\nj=1\n");
    EXPECT_EQ(ini.ReadString("A", "k", ""), std::string(2047, 'x'));
    EXPECT_EQ(ini.ReadString("A", "j", ""), "1");
}

TEST(Ini, UnchangedFileWritesBackByteForByte)
{
    // What lookups skip has to survive as well: comments, text before the first section, lines
    // without an equals sign, mixed line breaks and a missing last one.
    const std::string soubory[] = {
        "",
        "[A]\r\n; comment\r\nk=1\r\n\r\n[B]\r\nj=\xE8\r\n",
        "lead line\n[A]\nk=1\nno entry here\n",
        "[A]\nk=1",
        "[FNast]\r\nBStStor\n00=x\r\nk=\r\n",
        "[A]\rk=1\r\n\n\r\n",
    };
    for (const std::string& s : soubory)
        EXPECT_EQ(TIniSoubor::ZBajtu(s).DoBajtu(), s);
}

TEST(Ini, WritingKeepsOrderAndAddsAtTheEnd)
{
    TIniSoubor ini = TIniSoubor::ZBajtu("[A]\r\nk=1\r\nJ=2\r\n\r\n[B]\r\nm=3\r\n");
    ini.WriteString("a", "k", "9");      // in place, the key's spelling kept
    ini.WriteString("A", "n", "4");      // end of its section, above the blank line
    ini.WriteString("C", "p", "5");      // new section at the end of the file
    ini.WriteString("B", "j", "two\r\nlines"); // line breaks cannot be stored
    // New lines take the CR LF of the loaded text. "two\r\nlines" loses both break characters;
    // stored with them, its second half would be read back as a separate line.
    EXPECT_EQ(ini.DoBajtu(), "[A]\r\nk=9\r\nJ=2\r\nn=4\r\n\r\n[B]\r\nm=3\r\nj=twolines\r\n[C]\r\np=5\r\n");
    // Names come back in file order and in the file's spelling, so J stays upper case and added
    // names follow the old ones.
    EXPECT_EQ(ini.Klice("A"), (std::vector<std::string>{"k", "J", "n"}));
    EXPECT_EQ(ini.Sekce(), (std::vector<std::string>{"A", "B", "C"}));

    // Lines added after a last line without a full break start on a line of their own, and the
    // last line keeps its text, also one that ends in a CR of its own.
    for (const char* konec : {"[A]\r\nk=1", "[A]\r\nk=1\r", "\n[A]\nk=1\r\r", "\n[B\r\r"}) {
        TIniSoubor t = TIniSoubor::ZBajtu(konec);
        t.WriteString("B", "j", "2");
        const TIniSoubor zpet = TIniSoubor::ZBajtu(t.DoBajtu());
        // The expected value is read from the untouched bytes, so the check holds however a
        // trailing CR is understood. If the added text had run into the last line, k, j or the
        // list of sections would differ.
        EXPECT_EQ(zpet.ReadString("A", "k", ""), TIniSoubor::ZBajtu(konec).ReadString("A", "k", "")) << konec;
        EXPECT_EQ(zpet.ReadString("B", "j", ""), "2") << konec;
        EXPECT_EQ(zpet.Sekce(), t.Sekce()) << konec;
    }

    // A text that breaks its lines with LF alone also gets LF for what is added, including the
    // break its last line lacked.
    TIniSoubor lf = TIniSoubor::ZBajtu("[A]\nk=1");
    lf.WriteString("A", "j", "");
    EXPECT_EQ(lf.DoBajtu(), "[A]\nk=1\nj=\n");
    EXPECT_EQ(TIniSoubor::ZBajtu(lf.DoBajtu()).Hodnota("A", "j"), std::optional<std::string>(""));
}

TEST(Ini, ReadsAndSavesFiles)
{
    testsupport::ScratchDir dir;
    TIniSoubor ini;
    // A missing file has a state of its own, apart from Chyba for something that is there but
    // cannot be read. The object stays usable: lookups find nothing, and the writes further down
    // build a new text from it.
    EXPECT_EQ(ini.Nacti(dir / "none.ini").stav, TIniSoubor::Stav::Chybi);
    EXPECT_FALSE(ini.ValueExists("A", "k"));
    // A folder with a file's name is reported, not thrown out of the read.
    std::filesystem::create_directory(dir / "Slozka.ini");
    EXPECT_EQ(ini.Nacti(dir / "Slozka.ini").stav, TIniSoubor::Stav::Chyba);
    // The folder has to go again, or it would be counted among the entries at the end of the test.
    std::filesystem::remove(dir / "Slozka.ini");

    ini.WriteString("FNast", "BStorno", "Zru\x9A" "it");
    std::string chyba;
    ASSERT_TRUE(ini.Uloz(dir / "Jazyk.ini", &chyba)) << chyba;
    // With no loaded text to take a line break from, CR LF is used. The byte 9A reaches the disk
    // as it is, without conversion to UTF-8.
    EXPECT_EQ(testsupport::readFile(dir / "Jazyk.ini"), "[FNast]\r\nBStorno=Zru\x9A" "it\r\n");

    TIniSoubor znovu;
    EXPECT_EQ(znovu.Nacti(dir / "Jazyk.ini").stav, TIniSoubor::Stav::Nacteno);
    EXPECT_EQ(znovu.ReadString("fnast", "bstorno", ""), "Zru\x9A" "it");

    // Saving does not create missing folders; it returns false and gives the reason.
    EXPECT_FALSE(ini.Uloz(dir / "no-such-folder" / "x.ini", &chyba));
    EXPECT_FALSE(chyba.empty());
    // The failed save left nothing behind in the folder that exists.
    int soubory = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++soubory;
    // The one entry is Jazyk.ini, so the successful save may not leave a helper file beside it
    // either.
    EXPECT_EQ(soubory, 1);
}
