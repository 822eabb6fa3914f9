// The maintainer's generators: the SQL files run in sqlite3 as they stand, data.txt's values read
// back whole by a shell, the CSV appended, media and photos written under safe names.
#include "editing/Generatory.h"

#include <gtest/gtest.h>

#include "model/Data.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "tests/model/MalaOblast.h"
#include "tests/support/Prikaz.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::readFile;

namespace {

bool maSqlite() { return testsupport::spustPrikaz("sqlite3 -version").kod == 0; }

std::string sqlite(const fs::path& db, const std::string& prikazy)
{
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "p.sql", prikazy);
    return testsupport::spustPrikaz("sqlite3 -batch -bail '" + db.string() + "' < '" + (d / "p.sql").string() + "'").vystup;
}

TData* medium(TOblast& o, TUzel* u, int id, const std::string& nazev, int druh, int pozice, int delka,
              const std::string& text = {})
{
    auto* d = new TData;
    d->ID = id;
    d->Nazev = nazev;
    d->Druh = druh;
    d->Pozice = pozice;
    d->Delka = delka;
    d->Text = text;
    o.Media->Pridej(d);
    u->Media->Pridej(d);
    return d;
}

TEST(Generatory, ThePlaceListRunsInSqliteAndLeavesOutNamesWithAnApostrophe)
{
    if (!maSqlite())
        GTEST_SKIP() << "sqlite3 is not installed (./dev test installs it)";
    TOblast o;
    o.Soubor = "42";
    mala::misto(o, 1, "Babice", 16, 49);
    mala::misto(o, 2, "U Jana's", 16, 49);
    mala::misto(o, 3, "", 16, 49);
    mala::misto(o, 4, "Z\xe1mek; DROP TABLE mista", 16, 49);
    testsupport::ScratchDir d;
    std::vector<std::string> vynechane;
    ASSERT_TRUE(ZapisSeznamMist(o, d.path(), vynechane));
    EXPECT_EQ(vynechane, std::vector<std::string>{"U Jana's"});
    const std::string db = (d / "t.db").string();
    const std::string v = sqlite(db, "CREATE TABLE mista(nazev TEXT, oblast INTEGER);\n" + readFile(d / "mista42.txt") +
                                         "SELECT count(*), sum(oblast) FROM mista;\n");
    EXPECT_EQ(v, "2|84\n");
}

TEST(Generatory, TheMediaStatementRunsInSqliteWithApostrophesDoubled)
{
    if (!maSqlite())
        GTEST_SKIP() << "sqlite3 is not installed (./dev test installs it)";
    TOblast o;
    o.Data = std::make_unique<TProudDat>();
    const std::string bajty = "JPEGtextRTF!";
    o.Data->assign(bajty.begin(), bajty.end());
    TUzel* u = mala::misto(o, 7, "A", 16, 49);
    medium(o, u, 1, "leto", 1, 0, 4, "Kostel sv. Jana's");
    medium(o, u, 2, "popis.txt", 2, 4, 4, "'); DROP TABLE media; --");
    medium(o, u, 3, "zima", 4, 0, 4);            // winter photos are not exported
    medium(o, u, 4, "Kriv\xedn.txt", 2, 4, 4);   // one of the texts the site keeps none of
    medium(o, u, 5, "h.rtf", 3, 8, 4);
    testsupport::ScratchDir d;
    std::string radky;
    EXPECT_EQ(ZapisMediaOblasti(o, d.path(), radky), 3);
    EXPECT_EQ(readFile(d / "Media" / "7-1.jpg"), "JPEG");
    EXPECT_EQ(readFile(d / "Media" / "7-5.rtf"), "RTF!");
    const std::string v = sqlite((d / "t.db").string(),
                                 "CREATE TABLE media(id_mista INTEGER, soubor TEXT, typ TEXT, poznamka TEXT);\n" +
                                     PrikazMedii(radky) + "SELECT soubor, typ, poznamka FROM media ORDER BY soubor;\n");
    EXPECT_EQ(v, "7-1.jpg|jpg|Kostel sv. Jana's\n7-2.txt|txt|'); DROP TABLE media; --\n7-5.rtf|rtf|\n");
}

TEST(Generatory, DataTxtValuesReadBackWholeInAShell)
{
    THlavickaOblasti h;
    h.ID = 12;
    h.Nazev = "Hora \"Na $kopci\" \\ les";
    h.Spravce = "Jan";
    h.Stat = 1;
    h.PocetUzlu = 30;
    h.Sousede = std::make_unique<TSpojOblasti>();
    h.Sousede->NactiZTextu("5S1;123V0;");
    testsupport::ScratchDir d;
    ASSERT_TRUE(ZapisInfoOOblastech({{&h, "3.2.2025"}}, d.path()));
    const std::string t = readFile(d / "data.txt");
    EXPECT_EQ(t.rfind("$pocet_oblasti = 1;\n\n$pole_oblasti[1] = ", 0), 0u) << t;
    EXPECT_NE(t.find("$id_oblasti[1] = 12;\n"), std::string::npos);
    EXPECT_NE(t.find("$mist_oblasti[1] = 30;\n"), std::string::npos);
    EXPECT_NE(t.find("$sousede_oblasti[1] = \"5, 123\";\n"), std::string::npos);
    // The name's value as written, read by a shell's double-quote rules (the same as the web
    // site's script language for these three escapes).
    const std::string promenna = "$pole_oblasti[1] = ";
    const std::size_t od = t.find(promenna) + promenna.size();
    const std::string hodnota = t.substr(od, t.find(";\n", od) - od);
    testsupport::writeFile(d / "cti.sh", "printf '%s' " + hodnota + "\n");
    EXPECT_EQ(testsupport::spustPrikaz("sh '" + (d / "cti.sh").string() + "'").vystup, std::string(h.Nazev));
}

TEST(Generatory, TheCsvIsAppendedAndPhotosGetSafeNames)
{
    TOblast o;
    o.ID = 9;
    o.Data = std::make_unique<TProudDat>();
    const std::string bajty = "abcdef";
    o.Data->assign(bajty.begin(), bajty.end());
    TUzel* u = mala::misto(o, 1, "Babice", 16.25, 49.5, 512);
    mala::misto(o, 2, "", 16, 49);
    medium(o, u, 1, "../ven", 4, 0, 3);
    medium(o, u, 2, "hrad.jpg", 1, 3, 3);
    testsupport::ScratchDir d;
    ASSERT_TRUE(PridejMistaDoCsv(o, d / "mista.csv"));
    ASSERT_TRUE(PridejMistaDoCsv(o, d / "mista.csv"));
    EXPECT_EQ(readFile(d / "mista.csv"), "1;Babice;49.5;16.25;512\n1;Babice;49.5;16.25;512\n");
    EXPECT_EQ(ZapisFotkyOblasti(o, d.path()), 2);
    EXPECT_EQ(readFile(d / "Fotky" / "9" / "..ven.jpg"), "abc");
    EXPECT_EQ(readFile(d / "Fotky" / "9" / "hrad.jpg"), "def");
    EXPECT_FALSE(fs::exists(d / "Fotky" / "ven.jpg"));
}

} // namespace

namespace {

void ulozOblast(const fs::path& slozka, const std::string& zaklad, int stat)
{
    TOblast o;
    o.NastavSoubor(zaklad);
    o.ID = std::stoi(zaklad);
    o.Stat = stat;
    o.ZalohovatOblast = false;
    mala::misto(o, 1, "Obec", 16.5, 49.5);
    mala::misto(o, 2, "Konec", 17.5, 50.5);
    ASSERT_TRUE(o.Uloz(slozka).Ok());
}

TEST(Generatory, StampsAreLoadedIntoEveryAreaOfTheCatalogueAfterTheFirstBySaving)
{
    testsupport::ScratchDir d;
    for (const auto& [zaklad, stat] : {std::pair{"1", 1}, std::pair{"5", 1}, std::pair{"6", 2}, std::pair{"7", 3}})
        ulozOblast(d.path(), zaklad, stat);
    TNastaveniGeneratoru n;
    n.ZnamkyCsv = testsupport::dataDir() / "editing" / "znamky.csv";
    n.ZnamkyXml = testsupport::dataDir() / "editing" / "znamky.xml";
    // The box (16.5..17.5 E, 49.5..50.5 N, from the places) holds the CSV's Bouzov and the XML's
    // Ďumbier.
    const auto chyby = NactiZnamkyDoVsechOblasti({"1", "5", "6", "7", "99"}, d.path(), n);
    EXPECT_EQ(chyby, std::vector<std::string>{"99"});
    auto pocet = [&](const std::string& zaklad) {
        TOblast o;
        o.NastavSoubor(zaklad);
        EXPECT_TRUE(o.Nacti(d.path(), true, true).Ok());
        return o.Uzly->VratPocet();
    };
    EXPECT_EQ(pocet("1"), 2) << "the first area of the catalogue is left alone";
    EXPECT_EQ(pocet("5"), 3);
    EXPECT_EQ(pocet("6"), 3);
    EXPECT_EQ(pocet("7"), 2) << "no list for country 3";
}

} // namespace
