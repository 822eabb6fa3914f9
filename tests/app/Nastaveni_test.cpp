// The settings store: defaults, encodings of the six sections, reset, moving the map folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/Nastaveni.h"
#include "app/Zprava.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"
#include "settings/Zpravy.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/TestSupport.h"

namespace {

// One expected entry of the store. The text is compared as stored, so switches, colours and speeds
// are written here in their encoded form, not as the field's value.
struct Ulozena {
    const char* sekce;
    const char* klic;
    std::string text;
};

// Colours are stored as decimal text: the hex 0x0080FF in the table becomes "33023".
std::string c(unsigned v) { return std::to_string(v); }

// What a store holding only defaults writes, key by key, in the stored encoding.
std::vector<Ulozena> VychoziUlozene(const std::string& slozkaMap)
{
    // Speeds appear here as hundredths (MinRychlost 2.0 is "200") and switch arrays as one
    // character per switch, 23 for Itinerar/Sloupec and 30 for Trasa/Typ and Znaceni. The literal
    // "\xC8" "esky" is split because 'e' is a hex digit and would otherwise be read as part of the
    // escape. The SirkaSloupce keys are left out on purpose, since UlozDoRegistru does not write
    // them. A key added to what UlozDoRegistru writes has to be added here too, or the count in
    // the first test fails.
    return {
        {"Profil", "AutoX", "0"}, {"Profil", "AutoY", "1"}, {"Profil", "MinY", "0"}, {"Profil", "MaxY", "0"},
        {"Profil", "HodnotaMinY", "0"}, {"Profil", "HodnotaMaxY", "1000"}, {"Profil", "PomerX", "0.02"},
        {"Profil", "PomerY", "2"}, {"Profil", "MrizkaX", "1"}, {"Profil", "MrizkaY", "1"},
        {"Profil", "PoznMist", "1"}, {"Profil", "PoznCest", "1"}, {"Profil", "PesiZnaceni", "1"},
        {"Profil", "CykloZnaceni", "1"}, {"Profil", "CyklisteVitani", "1"}, {"Profil", "TypCesty", "0"},
        {"Profil", "TypMista", "0"}, {"Profil", "Nazev", "1"}, {"Profil", "Bublina", "1"},
        {"Profil", "Media", "1"}, {"Profil", "Nebe", "1"}, {"Profil", "Zeme", "1"}, {"Profil", "Krivka", "0"},
        {"Profil", "PodkladNazvu", "0"}, {"Profil", "BarevnyPrechodNebe", "1"},
        {"Profil", "BarevnyPrechodZeme", "1"}, {"Profil", "BarvaZeme1", c(0x9F6B00)},
        {"Profil", "BarvaZeme2", c(0xFFFFFF)}, {"Profil", "BarvaNebe1", c(0x9F6B00)},
        {"Profil", "BarvaNebe2", c(0x9FE2FF)}, {"Profil", "BarvaPodkladu", c(0x9F6B00)},
        {"Profil", "BarvaMrizek", c(0x9F9E6E)}, {"Profil", "BarvaOs", c(0x9FE2FF)},
        {"Profil", "BarvaKrivky", "0"}, {"Profil", "BarvaPodkladuNazvu", c(0xFFFFFF)},
        {"Profil", "FontVelikost", "10"}, {"Profil", "FontNazev", "Calibri"}, {"Profil", "FontBarva", "0"},

        {"Mapa", "PesiZnaceni", "1"}, {"Mapa", "CykloZnaceni", "1"}, {"Mapa", "CyklisteVitani", "1"},
        {"Mapa", "TuristickeZnamky", "1"}, {"Mapa", "BarvaTrasy", c(0x0080FF)}, {"Mapa", "SirkaTrasy", "20"},
        {"Mapa", "BarvaStopy", c(0x719AF7)}, {"Mapa", "SirkaStopy", "15"}, {"Mapa", "BarvaBodu", c(0x00FFFF)},
        {"Mapa", "SirkaBodu", "15"}, {"Mapa", "BarvaMista", c(0xFF00FF)},
        {"Mapa", "BarvaPodkladuNazvu", c(0xFFFFFF)}, {"Mapa", "PodkladNazvu", "1"},
        {"Mapa", "OznacovatNazvy", "0"}, {"Mapa", "FontVelikost", "10"}, {"Mapa", "FontNazev", "Calibri"},
        {"Mapa", "FontBarva", "0"}, {"Mapa", "Bublina", "1"}, {"Mapa", "Meritko", "1"},
        {"Mapa", "CislaTras", "1"}, {"Mapa", "StartTrasy", "1"}, {"Mapa", "StartStopy", "1"},
        {"Mapa", "StoupaniCest", "15"}, {"Mapa", "Media", "1"}, {"Mapa", "PosuvneListy", "0"},
        {"Mapa", "Detail", "3"}, {"Mapa", "Antialiasing", "0"},

        {"Itinerar", "Sloupec", "11110011111111111000000"}, {"Itinerar", "Nepojmenovane", "1"},
        {"Itinerar", "AutoNazev", "1"},

        {"Trasa", "Typ", "111111100010000000000000000000"}, {"Trasa", "Znaceni", "111111111110000000000000000000"},
        {"Trasa", "Okamzite", "1"}, {"Trasa", "PouzeZnaceneCesty", "1"}, {"Trasa", "Preference", "0"},
        {"Trasa", "Zakaz", "1"}, {"Trasa", "SilaPreference", "5"},

        {"Rychlost", "PoRovine", "1000"}, {"Rychlost", "Zpomaleni", "50"}, {"Rychlost", "MinRychlost", "200"},
        {"Rychlost", "VlivUnavy", "0"}, {"Rychlost", "MaxRychlost", "2000"}, {"Rychlost", "Zrychleni", "50"},

        {"Prostredi", "Jazyk", "\xC8" "esky"}, {"Prostredi", "OtevreniOblasti", "1"},
        {"Prostredi", "OtevreniDeniku", "0"}, {"Prostredi", "ZalohovatOblast", "1"},
        {"Prostredi", "ZalohovatTrasy", "1"}, {"Prostredi", "UplneSeznamy", "1"},
        {"Prostredi", "UkladatReport", "1"}, {"Prostredi", "ZapisPolohy", "2"},
        {"Prostredi", "SlozkaMap", slozkaMap},
    };
}

// Each test gets a new fixture object and with it its own scratch settings. The tests share one
// pattern: put texts into the store through TRegistr, load them with NactiZRegistru, look at the
// fields, then save and read the raw texts back.
class Nastaveni : public ::testing::Test {
protected:
    // Only the names are built here; the move test creates the folders it needs. The names end in
    // a slash because SlozkaMap is compared with them as plain text.
    void SetUp() override
    {
        uzivatelska = (nast.Slozka() / "user" / "Mapy").string() + "/";
        spolecna = (nast.Slozka() / "all" / "Mapy").string() + "/";
        uProgramu = (nast.Slozka() / "prog" / "Oblasti").string() + "/";
    }
    // A store that reads from the scratch settings with scratch map folders.
    std::unique_ptr<TFNast> NovyStore()
    {
        // The folders are set before the caller loads, because NactiZRegistru picks SlozkaMap by
        // them: the first is the user's folder and the default, the other two are older places
        // whose files are brought over. Loading is left to the caller, so a test can change fields
        // first.
        auto n = std::make_unique<TFNast>();
        n->SlozkyMap = {uzivatelska, spolecna, uProgramu};
        return n;
    }
    testsupport::DocasneNastaveni nast;
    std::string uzivatelska, spolecna, uProgramu;
};

} // namespace

// Defaults are checked twice, as fields after loading an empty store and as texts after saving.
// The second load and save at the end shows that decoding undoes the encoding for every key in the
// table.
TEST_F(Nastaveni, EmptyStoreGivesEveryDefaultAndWritesItInItsEncoding)
{
    auto n = NovyStore();
    n->NactiZRegistru();
    EXPECT_EQ(n->Prostredi.SlozkaMap, uzivatelska);
    // -1 stands for a column with no stored width.
    for (int i = 0; i < PocetSloupcuItinerare; ++i)
        EXPECT_EQ(n->Itinerar.SirkaSloupce[std::size_t(i)], -1) << i;
    EXPECT_EQ(n->Profil.Font.Nazev, "Calibri");
    EXPECT_EQ(n->Mapa.Font.Velikost, 10);
    EXPECT_DOUBLE_EQ(n->Profil.PomerX, 0.02);
    EXPECT_DOUBLE_EQ(n->Rychlost.MinRychlost, 2.0);

    ASSERT_TRUE(n->UlozDoRegistru());
    platform::TRegistr reg;
    const auto cekane = VychoziUlozene(uzivatelska);
    int pocet = 0;
    for (const Ulozena& u : cekane) {
        SCOPED_TRACE(std::string(u.sekce) + "/" + u.klic);
        EXPECT_EQ(reg.Hodnota(u.sekce, u.klic), std::optional<std::string>(u.text));
    }
    // The loop above looks only for expected keys and would not notice an extra one, so the keys
    // of the sections are counted as well. childKeys() lists just the group that is open, so every
    // beginGroup needs its endGroup before the next section.
    for (const char* s : SekceNastaveni) {
        reg.Nastaveni().beginGroup(s);
        pocet += static_cast<int>(reg.Nastaveni().childKeys().size());
        reg.Nastaveni().endGroup();
    }
    // Nothing else was written, and the column widths were not written at all.
    EXPECT_EQ(pocet, static_cast<int>(cekane.size()));

    // Read back, the stored defaults give the same fields again.
    auto znovu = NovyStore();
    znovu->NactiZRegistru();
    // Saving over the same keys would change a text if the load had misread it, so comparing texts
    // again covers every field without naming each one.
    ASSERT_TRUE(znovu->UlozDoRegistru());
    for (const Ulozena& u : cekane)
        EXPECT_EQ(reg.Hodnota(u.sekce, u.klic), std::optional<std::string>(u.text)) << u.sekce << "/" << u.klic;
}

// The rows cover more than unreadable text. A text that is no number, or "7.5" for a whole number,
// gives the default; a number out of range goes to the nearest limit, so Detail 9 becomes 5 and
// ZapisPolohy -4 becomes 0; readable values are taken over, and an empty language name stays
// empty.
TEST_F(Nastaveni, UnreadableValuesGiveTheirDefaults)
{
    struct Pripad {
        const char* sekce;
        const char* klic;
        const char* ulozeno;
        // The fields differ in type, so each row brings its own check of the loaded store.
        std::function<bool(const TFNast&)> plati;
    };
    // Some rows are less plain: any non-zero number such as "7" switches AutoX on, while "1" for
    // TypCesty loads as false. BarvaNebe1 is checked through BarvaPodkladu, which has no stored
    // value of its own here and takes the sky colour 255.
    const Pripad pripady[] = {
        {"Mapa", "SirkaTrasy", "abc", [](const TFNast& n) { return n.Mapa.SirkaTrasy == 20; }},
        {"Mapa", "SirkaStopy", "", [](const TFNast& n) { return n.Mapa.SirkaStopy == 15; }},
        {"Mapa", "SirkaBodu", "7.5", [](const TFNast& n) { return n.Mapa.SirkaBodu == 15; }},
        {"Mapa", "Detail", "9", [](const TFNast& n) { return n.Mapa.Detail == 5; }},
        {"Prostredi", "ZapisPolohy", "-4", [](const TFNast& n) { return n.Prostredi.ZapisPolohy == 0; }},
        {"Profil", "PomerX", "x", [](const TFNast& n) { return n.Profil.PomerX == 0.02; }},
        {"Profil", "PomerY", "0.5", [](const TFNast& n) { return n.Profil.PomerY == 0.5; }},
        {"Profil", "AutoY", "0", [](const TFNast& n) { return !n.Profil.AutoY; }},
        {"Profil", "AutoX", "7", [](const TFNast& n) { return n.Profil.AutoX; }},
        {"Profil", "TypCesty", "1", [](const TFNast& n) { return !n.Profil.TypCesty; }},
        {"Profil", "BarvaNebe1", "255", [](const TFNast& n) { return n.Profil.BarvaPodkladu == 255; }},
        {"Profil", "HodnotaMaxY", "1500", [](const TFNast& n) { return n.Profil.HodnotaMaxY == 1500.0; }},
        {"Rychlost", "PoRovine", "1234", [](const TFNast& n) { return n.Rychlost.PoRovine == 12.34; }},
        {"Rychlost", "Zrychleni", "pomalu", [](const TFNast& n) { return n.Rychlost.Zrychleni == 0.5; }},
        {"Prostredi", "Jazyk", "", [](const TFNast& n) { return n.Prostredi.Jazyk.empty(); }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.sekce) + "/" + p.klic + "=" + p.ulozeno);
        {
            platform::TRegistr reg;
            // Clearing leaves just this row's value in the store, so no earlier row can affect the
            // result.
            reg.Nastaveni().clear();
            reg.WriteString(p.sekce, p.klic, p.ulozeno);
        }
        auto n = NovyStore();
        n->NactiZRegistru();
        EXPECT_TRUE(p.plati(*n));
    }
}

TEST_F(Nastaveni, ColumnWidthsAreCappedAndWrittenOnlyWithTheWidths)
{
    {
        platform::TRegistr reg;
        reg.WriteString("Itinerar", "SirkaSloupce5", "350");
        reg.WriteString("Itinerar", "SirkaSloupce6", "0");
        reg.WriteString("Itinerar", "SirkaSloupce7", "120");
    }
    auto n = NovyStore();
    n->NactiZRegistru();
    // 350 is cut to the upper limit of 200, while 0 is a valid width and is kept apart from the -1
    // of a column without a key.
    EXPECT_EQ(n->Itinerar.SirkaSloupce[5], 200);
    EXPECT_EQ(n->Itinerar.SirkaSloupce[6], 0);
    EXPECT_EQ(n->Itinerar.SirkaSloupce[7], 120);
    EXPECT_EQ(n->Itinerar.SirkaSloupce[8], -1);

    // The two saves are separate: UlozDoRegistru leaves the stored 120 alone, and only
    // UlozSirkySloupcu replaces it with 90.
    n->Itinerar.SirkaSloupce[7] = 90;
    ASSERT_TRUE(n->UlozDoRegistru());
    platform::TRegistr reg;
    EXPECT_EQ(reg.ReadString("Itinerar", "SirkaSloupce7", ""), "120");
    ASSERT_TRUE(n->UlozSirkySloupcu());
    EXPECT_EQ(reg.ReadString("Itinerar", "SirkaSloupce7", ""), "90");
    EXPECT_EQ(reg.ReadString("Itinerar", "SirkaSloupce6", ""), "0");
    // Column 22 is the last one. Saving the widths writes all columns, the unset ones as "-1".
    EXPECT_EQ(reg.ReadString("Itinerar", "SirkaSloupce22", ""), "-1");
}

TEST_F(Nastaveni, ShortSwitchTextsSetOnlyTheirOwnSwitches)
{
    {
        platform::TRegistr reg;
        reg.WriteString("Itinerar", "Sloupec", "0");
        reg.WriteString("Trasa", "Typ", "000000000001");
    }
    auto n = NovyStore();
    // Everything is switched on before the load, so a switch that the text does not reach can be
    // told from one that it turned off.
    n->Itinerar.Sloupec.fill(true);
    n->Trasa.Typ.fill(true);
    n->NactiZRegistru();
    EXPECT_FALSE(n->Itinerar.Sloupec[0]);
    for (int i = 1; i < PocetSloupcuItinerare; ++i)
        EXPECT_TRUE(n->Itinerar.Sloupec[std::size_t(i)]) << i;
    // The text has 12 characters: the eleven zeros turn off 0 to 10, the final 1 sets 11, and 12
    // to 29 keep the true from the fill.
    for (int i = 0; i < 11; ++i)
        EXPECT_FALSE(n->Trasa.Typ[std::size_t(i)]) << i;
    EXPECT_TRUE(n->Trasa.Typ[11]);
    EXPECT_TRUE(n->Trasa.Typ[29]);

    // A first read of a 12-character text leaves the other switches off; writing gives 30.
    auto prvni = NovyStore();
    prvni->NactiZRegistru();
    EXPECT_TRUE(prvni->Trasa.Typ[11]);
    EXPECT_FALSE(prvni->Trasa.Typ[12]);
    ASSERT_TRUE(prvni->UlozDoRegistru());
    EXPECT_EQ(platform::TRegistr().ReadString("Trasa", "Typ", ""), "000000000001000000000000000000");
}

TEST_F(Nastaveni, SpeedsRoundTripThroughWholeHundredths)
{
    // Values such as 0.29, 0.57 and 4.35 have no exact binary form: 0.29 * 100 comes out just
    // under 29, so cutting off the fraction would store "28". The save has to round. The negative
    // row shows that the sign is kept too.
    const struct {
        double hodnota;
        const char* ulozeno;
    } pripady[] = {{2.3, "230"}, {0.29, "29"}, {10.0, "1000"}, {0.57, "57"}, {4.35, "435"}, {0.0, "0"}, {-0.5, "-50"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.hodnota);
        auto n = NovyStore();
        n->NactiZRegistru();
        n->Rychlost.MinRychlost = p.hodnota;
        ASSERT_TRUE(n->UlozDoRegistru());
        EXPECT_EQ(platform::TRegistr().ReadString("Rychlost", "MinRychlost", ""), p.ulozeno);
        auto znovu = NovyStore();
        znovu->NactiZRegistru();
        // Rounding to hundredths moves a value by at most 0.005; the rest is slack for floating
        // point.
        EXPECT_NEAR(znovu->Rychlost.MinRychlost, p.hodnota, 0.0051);
    }
    auto n = NovyStore();
    n->NactiZRegistru();
    n->Rychlost.MinRychlost = 2.3;
    ASSERT_TRUE(n->UlozDoRegistru());
    auto znovu = NovyStore();
    znovu->NactiZRegistru();
    EXPECT_DOUBLE_EQ(znovu->Rychlost.MinRychlost, 2.3);
}

TEST_F(Nastaveni, ResetRemovesTheSixSectionsAndKeepsTheWindows)
{
    {
        platform::TRegistr reg;
        // A window's section and a key without any section stand for what the reset must not
        // touch.
        reg.WriteString("FAktualizace", "NacistUpravy", "0");
        reg.WriteString("", "Administrator", "1");
    }
    auto n = NovyStore();
    n->NactiZRegistru();
    // Each change differs from the default, so the checks after the reset cannot pass by chance.
    n->Mapa.Detail = 5;
    n->Prostredi.Jazyk = "English";
    n->Trasa.Typ[20] = true;
    n->Itinerar.SirkaSloupce[3] = 150;
    ASSERT_TRUE(n->UlozDoRegistru());
    ASSERT_TRUE(n->UlozSirkySloupcu());

    // Prednastav asks nothing. It deletes the sections and sets the fields in memory to their
    // defaults without saving them, which is why the sections are still absent afterwards.
    n->Prednastav();
    platform::TRegistr reg;
    for (const char* s : SekceNastaveni)
        EXPECT_FALSE(reg.SectionExists(s)) << s;
    EXPECT_EQ(reg.ReadString("FAktualizace", "NacistUpravy", ""), "0");
    EXPECT_EQ(reg.ReadString("", "Administrator", ""), "1");
    EXPECT_EQ(n->Mapa.Detail, 3);
    EXPECT_EQ(n->Prostredi.Jazyk, "\xC8" "esky");
    EXPECT_FALSE(n->Trasa.Typ[20]);
    EXPECT_EQ(n->Itinerar.SirkaSloupce[3], -1);
}

TEST_F(Nastaveni, ResetAsksFirst)
{
    TFZprava zprava;
    // BitBtn1Click asks through this global pointer, so it has to point to a live box before the
    // call.
    FZprava = &zprava;
    auto n = NovyStore();
    n->Prednastavene = "Reset?";
    n->NactiZRegistru();
    n->Mapa.Detail = 1;
    ASSERT_TRUE(n->UlozDoRegistru());

    // The refusal comes first because the confirmed reset deletes the Mapa section that the
    // refusal must leave in place.
    const struct {
        QPushButton* tlacitko;
        bool resetovano;
    } odpovedi[] = {{zprava.B2, false}, {zprava.B1, true}};
    for (const auto& o : odpovedi) {
        // BitBtn1Click does not return until the box is answered, so the click is queued
        // beforehand and runs in the box's own event loop. The captured references stay valid
        // because the call ends within this pass of the loop.
        QTimer::singleShot(0, o.tlacitko, [&] {
            EXPECT_EQ(zprava.LText->text(), QStringLiteral("Reset?"));
            o.tlacitko->click();
        });
        EXPECT_EQ(n->BitBtn1Click(), o.resetovano);
        EXPECT_EQ(n->Mapa.Detail, o.resetovano ? 3 : 1);
        EXPECT_EQ(platform::TRegistr().SectionExists("Mapa"), !o.resetovano);
    }
    // The box is a local of this test, so the global must not keep its address after the end.
    FZprava = nullptr;
}

TEST_F(Nastaveni, MapFolderOfAnOlderInstallationMovesOnceWithoutOverwriting)
{
    namespace fs = std::filesystem;
    for (const std::string& stara : {spolecna, uProgramu}) {
        SCOPED_TRACE(stara);
        // The second pass must not find the files that the first one left in the user's folder.
        fs::remove_all(uzivatelska);
        fs::create_directories(stara);
        fs::create_directories(fs::path(uzivatelska).parent_path());
        testsupport::writeFile(fs::path(stara) / "001.obl", "old 1");
        testsupport::writeFile(fs::path(stara) / "002.obl", "old 2");
        fs::create_directories(fs::path(stara) / "Zaloha");
        {
            platform::TRegistr reg;
            // An old folder stored as SlozkaMap is what starts the move at the next load.
            reg.WriteCesta("Prostredi", "SlozkaMap", stara);
        }
        // The user's folder exists with a newer download of area 2.
        fs::create_directories(uzivatelska);
        testsupport::writeFile(fs::path(uzivatelska) / "002.obl", "new 2");

        auto n = NovyStore();
        n->NactiZRegistru();
        EXPECT_EQ(n->Prostredi.SlozkaMap, uzivatelska);
        EXPECT_EQ(testsupport::readFile(fs::path(uzivatelska) / "001.obl"), "old 1");
        EXPECT_EQ(testsupport::readFile(fs::path(uzivatelska) / "002.obl"), "new 2");
        EXPECT_FALSE(fs::exists(fs::path(uzivatelska) / "Zaloha"));
        // Stored at once: the next start copies nothing.
        EXPECT_EQ(platform::TRegistr().ReadCesta("Prostredi", "SlozkaMap", ""), uzivatelska);
        // The copied file is deleted while the old folder still holds its own; if the next load
        // copied again, 001.obl would come back.
        fs::remove(fs::path(uzivatelska) / "001.obl");
        auto dalsi = NovyStore();
        dalsi->NactiZRegistru();
        EXPECT_FALSE(fs::exists(fs::path(uzivatelska) / "001.obl"));
    }

    // Any other folder is the user's choice and stays.
    const std::string jina = (nast.Slozka() / "elsewhere").string() + "/";
    // This folder is not among SlozkyMap, so the load neither replaces it nor moves anything, even
    // though the test never creates it.
    platform::TRegistr().WriteCesta("Prostredi", "SlozkaMap", jina);
    auto n = NovyStore();
    n->NactiZRegistru();
    EXPECT_EQ(n->Prostredi.SlozkaMap, jina);
}

// The language loader reaches the settings and the message box through pointers the windows
// keep: the latest one while it lives, nothing once it is gone, whatever the order of the ends.
TEST_F(Nastaveni, LanguageLoaderReachesOnlyLiveWindows)
{
    // The folder holds no English.ini, so the loader falls back on the built-in texts, which are
    // the expected values below.
    testsupport::ScratchDir jazyky;
    TZpravyOken katalog;
    // No main window or caption list is passed, so the settings and the box can be reached only
    // through the global pointers.
    const auto nacti = [&] { NactiJazyk({"English", jazyky.path(), false, nullptr, nullptr, &katalog}); };
    const std::string reset = TZpravyOken::Vestaveny(IndexZpravy("FNast", "Prednastavene"));
    const std::string dotaz = TZpravyOken::Vestaveny(IndexZpravy("FZprava", "Dotaz"));

    auto prvni = NovyStore();
    auto prvniZprava = std::make_unique<TFZprava>();
    auto druhy = NovyStore();
    auto druhaZprava = std::make_unique<TFZprava>();
    // The earlier ones end first: the later ones stay reached.
    prvni.reset();
    prvniZprava.reset();
    nacti();
    EXPECT_EQ(druhy->Prednastavene, reset);
    EXPECT_EQ(druhaZprava->Dotaz, dotaz);

    // Creating a newer pair takes the pointers over. The older texts are emptied first, so that
    // any write to them by the loader would show.
    auto treti = NovyStore();
    auto tretiZprava = std::make_unique<TFZprava>();
    druhy->Prednastavene.clear();
    druhaZprava->Dotaz.clear();
    nacti();
    EXPECT_EQ(treti->Prednastavene, reset);
    EXPECT_EQ(tretiZprava->Dotaz, dotaz);
    EXPECT_EQ(druhy->Prednastavene, "");
    EXPECT_EQ(druhaZprava->Dotaz, "");

    // With the latest gone nothing is reached (a freed one written to would stop the sanitizer).
    treti.reset();
    tretiZprava.reset();
    // The pointer becomes null rather than going back to the older store, although druhy is still
    // alive.
    EXPECT_EQ(NastaveniProgramu, nullptr);
    EXPECT_EQ(TitulyZprav, nullptr);
    nacti();
    EXPECT_EQ(druhy->Prednastavene, "");
    EXPECT_EQ(druhaZprava->Dotaz, "");
}
