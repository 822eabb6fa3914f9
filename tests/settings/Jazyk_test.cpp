// The language loader: component texts of registered windows, messages, name tables, switching.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <fstream>
#include <map>
#include <sstream>

#include "app/Nastaveni.h"
#include "app/Zprava.h"
#include "model/NazvyKonstant.h"
#include "platform/Ini.h"
#include "platform/Kodovani.h"
#include "settings/Jazyk.h"
#include "settings/Zpravy.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/Komponenty.h"
#include "tests/support/TestSupport.h"

namespace {

// Widget texts are compared as QString made from UTF-8, while messages and name tables are
// compared as windows-1250 bytes through utf8ToCp1250, so a non-ASCII literal must go through the
// helper that fits its target.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }

using testsupport::Pridej;

// A main window and a settings window with one component of every kind the loader knows.
struct Okna {
    // The two windows are held by value and own the widgets behind the raw pointers below, so
    // nothing here is deleted by hand. The child dialog goes with the main window.
    QMainWindow hlavni;
    QDialog nast;
    QPushButton* BStorno;
    QPushButton* BOk;
    QPushButton* BTagMinus;
    QLabel* LPopis;
    QLabel* LTag;
    QCheckBox* CBMapa;
    QRadioButton* RBAuto;
    QGroupBox* GBProfil;
    QToolButton* BNajdi;
    QTreeWidget* LVTrasy;
    QTabBar* TSTrasa;
    QTabWidget* PC;
    QWidget* TSProfil;
    QMenu* MSoubor;
    QAction* MKonec;
    QDialog* podrizeny; // a dialog parented to the main window keeps its own section

    // Builds both windows with Czech texts, names each object after the key a language file uses
    // for it, and registers the windows last. Every test starts from these texts, so an unchanged
    // text shows that an entry was not applied.
    Okna()
    {
        hlavni.setObjectName("Form1");
        hlavni.setWindowTitle("Sordana 2.52");
        nast.setObjectName("FNast");
        nast.setWindowTitle(U("Nastavení"));
        BStorno = Pridej<QPushButton>(&nast, "BStorno", "Storno");
        BOk = Pridej<QPushButton>(&nast, "BOk", "OK");
        BTagMinus = Pridej<QPushButton>(&nast, "BTagMinus", "Tag");
        // Tag -1 is set on a button here and on a label below, because the tests expect different
        // results: the button still takes its text from the file, the label keeps its own.
        BTagMinus->setProperty("Tag", -1);
        auto* panel = new QWidget(&nast); // components deep inside other widgets count too
        LPopis = Pridej<QLabel>(panel, "LPopis", "Popis");
        LTag = Pridej<QLabel>(panel, "LTag", "Pevný");
        LTag->setProperty("Tag", -1);
        CBMapa = Pridej<QCheckBox>(panel, "CBMapa", "Mapa");
        RBAuto = Pridej<QRadioButton>(panel, "RBAuto", "Auto");
        GBProfil = Pridej<QGroupBox>(panel, "GBProfil");
        GBProfil->setTitle("Profil");
        PC = Pridej<QTabWidget>(&nast, "PC");
        // Created without a parent because addTab takes it over. A page has no visible caption of
        // its own, so its entry shows up as the tab text of PC.
        TSProfil = new QWidget;
        TSProfil->setObjectName("TSProfil");
        PC->addTab(TSProfil, "Profil");

        BNajdi = Pridej<QToolButton>(&hlavni, "BNajdi", "Najdi");
        BNajdi->setToolTip("Najdi trasu");
        LVTrasy = Pridej<QTreeWidget>(&hlavni, "LVTrasy");
        LVTrasy->setHeaderLabels({U("Název"), U("Délka"), U("Čas")});
        TSTrasa = Pridej<QTabBar>(&hlavni, "TSTrasa");
        TSTrasa->addTab(U("Itinerář"));
        TSTrasa->addTab(U("Statistika"));
        MSoubor = hlavni.menuBar()->addMenu(U("Soubor"));
        MSoubor->setObjectName("MSoubor");
        MKonec = MSoubor->addAction(U("Konec"));
        MKonec->setObjectName("MKonec");
        // Its button is also called BStorno, like the one in the settings window. That makes it
        // possible to see that an entry works only in the section of its own window, even for a
        // dialog nested in another registered one.
        podrizeny = new QDialog(&hlavni);
        podrizeny->setObjectName("FPodrizeny");
        Pridej<QPushButton>(podrizeny, "BStorno", "Storno");

        RegistrujOknoJazyka(&hlavni);
        RegistrujOknoJazyka(&nast);
        RegistrujOknoJazyka(podrizeny);
    }
};

class Jazyk : public ::testing::Test {
protected:
    // Writes a language file; the text is UTF-8 here and windows-1250 on disk.
    void Soubor(const char* jazykUtf8, const std::string& obsahUtf8)
    {
        // Only the contents are converted; the file name keeps the UTF-8 bytes it was given. Nacti
        // passes the language name in windows-1250, so the loader has to map the name back to find
        // a file such as Česky.ini.
        testsupport::writeFile(dir / (std::string(jazykUtf8) + ".ini"), platform::utf8ToCp1250(obsahUtf8));
    }
    void Nacti(const char* jazykUtf8, bool spousteni)
    {
        // Only the main window is handed over. The other windows are reached through their
        // registration in Okna, so a window that skips it would not be translated.
        NactiJazyk({platform::utf8ToCp1250(jazykUtf8), dir.path(), spousteni, &okna.hlavni, &nazvy, &zpravy});
    }
    // Declared first, so the temporary settings exist before the windows are built and outlast
    // them on teardown. The settings dialog is a different object, okna.nast.
    testsupport::DocasneNastaveni nast;
    testsupport::ScratchDir dir;
    Okna okna;
    TNazvyKonstant nazvy;
    TZpravyOken zpravy;
};

} // namespace

// Loads a file with a single entry and then checks a sample of everything else: another button, a
// label, a caption, a column, a tab, a message and all the tables.
TEST_F(Jazyk, OneEntryChangesOnlyItsComponent)
{
    Soubor("English", "[FNast]\r\nBStorno=X\r\n");
    Nacti("English", true);
    EXPECT_EQ(okna.BStorno->text(), "X");
    EXPECT_EQ(okna.BOk->text(), "OK");
    EXPECT_EQ(okna.LPopis->text(), "Popis");
    EXPECT_EQ(okna.nast.windowTitle(), U("Nastavení"));
    EXPECT_EQ(okna.LVTrasy->headerItem()->text(1), U("Délka"));
    EXPECT_EQ(okna.TSTrasa->tabText(0), U("Itinerář"));
    // The child dialog has a button of the same name but no [FPodrizeny] section in the file, so
    // it must keep its text.
    EXPECT_EQ(okna.podrizeny->findChild<QPushButton*>("BStorno")->text(), "Storno");
    EXPECT_EQ(zpravy.Text("Form1", "UlozitTrasu"), platform::utf8ToCp1250("Přejete si uložit trasu?"));
    EXPECT_EQ(nazvy, TNazvyKonstant::Vestavene());
}

TEST_F(Jazyk, EveryKindOfComponentTakesItsText)
{
    // Ordinary entries are mixed with ones that must do nothing: an empty value, an unknown name,
    // an entry for the tab widget itself and a column past the end. BOk=- checks that a lone dash
    // is taken as a text.
    Soubor("English",
           "[FNast]\n"
           "FNast=Settings\n"
           "BOk=-\n"
           "BTagMinus=Tagged button\n"
           "LPopis=Description\n"
           "LTag=Fixed label\n"
           "CBMapa=Map\n"
           "RBAuto=Automatic\n"
           "GBProfil=Profile\n"
           "TSProfil=Profile page\n"
           "PC=nothing to set\n"
           "BStorno=\n"
           "Neexistuje=ignored\n"
           "[Form1]\n"
           "Form1=Never the main caption\n"
           "BNajdi=Find the route\n"
           "LVTrasy0=Name\n"
           "LVTrasy2=\n"
           "LVTrasy3=beyond the last column\n"
           "TSTrasa1=Statistics\n"
           "MSoubor=&File\n"
           "MKonec=E&xit\n"
           "[FPodrizeny]\n"
           "BStorno=Cancel\n");
    Nacti("English", true);
    EXPECT_EQ(okna.nast.windowTitle(), "Settings");
    // The main window is the exception among the captions: an entry under its own name is passed
    // over, whereas FNast=Settings does change the settings window.
    EXPECT_EQ(okna.hlavni.windowTitle(), "Sordana 2.52");
    EXPECT_EQ(okna.BOk->text(), "-");
    EXPECT_EQ(okna.BTagMinus->text(), "Tagged button");
    EXPECT_EQ(okna.LPopis->text(), "Description");
    // The label carries Tag -1, so its entry is skipped although the file has one.
    EXPECT_EQ(okna.LTag->text(), U("Pevný"));
    EXPECT_EQ(okna.CBMapa->text(), "Map");
    EXPECT_EQ(okna.RBAuto->text(), "Automatic");
    EXPECT_EQ(okna.GBProfil->title(), "Profile");
    EXPECT_EQ(okna.PC->tabText(0), "Profile page");
    EXPECT_EQ(okna.BStorno->text(), "Storno");
    // For a tool button the entry goes to the tooltip, and the text on the button stays as it was.
    EXPECT_EQ(okna.BNajdi->toolTip(), "Find the route");
    EXPECT_EQ(okna.BNajdi->text(), "Najdi");
    // Column keys are the list's name plus a zero-based index. LVTrasy0 renames the first of the
    // three columns, the empty LVTrasy2 leaves the third alone, and LVTrasy3 has no column to go
    // to.
    EXPECT_EQ(okna.LVTrasy->headerItem()->text(0), "Name");
    EXPECT_EQ(okna.LVTrasy->headerItem()->text(1), U("Délka"));
    EXPECT_EQ(okna.LVTrasy->headerItem()->text(2), U("Čas"));
    EXPECT_EQ(okna.TSTrasa->tabText(0), U("Itinerář"));
    EXPECT_EQ(okna.TSTrasa->tabText(1), "Statistics");
    EXPECT_EQ(okna.MSoubor->title(), "&File");
    EXPECT_EQ(okna.MKonec->text(), "E&xit");
    EXPECT_EQ(okna.podrizeny->findChild<QPushButton*>("BStorno")->text(), "Cancel");
}

// With the start-up flag set, Czech skips the component pass, so BStorno=Zrušit has no effect at
// first. Messages and tables from the same file are still applied.
TEST_F(Jazyk, CzechAtStartUpLeavesComponentsButReadsMessagesAndTables)
{
    Soubor("Česky", "[FNast]\nBStorno=Zrušit\n[Form1]\nUlozitTrasu=Uložit?\n[NazevMesice]\n0=Led\n");
    Nacti("Česky", true);
    EXPECT_EQ(okna.BStorno->text(), "Storno");
    EXPECT_EQ(zpravy.Text("Form1", "UlozitTrasu"), platform::utf8ToCp1250("Uložit?"));
    EXPECT_EQ(nazvy.NazevMesice[0], "Led");
    // Later calls in Czech do run the component pass.
    Nacti("Česky", false);
    EXPECT_EQ(okna.BStorno->text(), U("Zrušit"));
}

TEST_F(Jazyk, AFolderInPlaceOfTheFileLoadsLikeAMissingFile)
{
    // The path exists but cannot be read as a file, so a mere existence check in the loader would
    // not be enough to pass this test.
    std::filesystem::create_directory(dir / "English.ini");
    Nacti("English", false);
    EXPECT_EQ(okna.BStorno->text(), "Storno");
    // Vestaveny gives the built-in Czech text by index, and IndexZpravy turns the window and
    // message name into that index. Comparing with it avoids repeating the wording here.
    EXPECT_EQ(zpravy.Text("Form1", "UlozitTrasu"), TZpravyOken::Vestaveny(IndexZpravy("Form1", "UlozitTrasu")));
    EXPECT_EQ(nazvy, TNazvyKonstant::Vestavene());
}

TEST_F(Jazyk, SampleTextAndRouteTabsAreReadInEveryLoad)
{
    // Added after Okna has registered the settings window, and still expected to be found by the
    // load. The object name has the prefix EM, but the key in the file does not.
    auto* ukazka = Pridej<QLineEdit>(&okna.nast, "EMUkazkovyText");
    ukazka->setText(U("Ukázkový text"));
    // The spaces around Profil! are deliberate: the value must arrive untrimmed. TSTrasa1 is empty
    // to show that these tabs accept an empty text.
    Soubor("Česky", "[FNast]\nUkazkovyText=Vzorek\nBStorno=Zrušit\n[Form1]\nTSTrasa0= Profil! \nTSTrasa1=\n");
    Nacti("Česky", true);
    EXPECT_EQ(ukazka->text(), "Vzorek");
    EXPECT_EQ(okna.TSTrasa->tabText(0), " Profil! ");
    EXPECT_EQ(okna.TSTrasa->tabText(1), ""); // an empty value too, unlike the component pass
    // This is a Czech load at start-up, so the ordinary component pass did not run, although the
    // sample text and the tabs above were read from the same file.
    EXPECT_EQ(okna.BStorno->text(), "Storno");
    // A file without them keeps the texts.
    Soubor("English", "[FNast]\nBStorno=Cancel\n");
    Nacti("English", false);
    EXPECT_EQ(ukazka->text(), "Vzorek");
    EXPECT_EQ(okna.TSTrasa->tabText(0), " Profil! ");
    EXPECT_EQ(okna.BStorno->text(), "Cancel");
}

// Loads English, German and Czech in turn to show two kinds of fallback. A component without an
// entry keeps the text of the previous language, while a message or table name without one returns
// to Czech.
TEST_F(Jazyk, SwitchingKeepsComponentTextsButMessagesFallBackToCzech)
{
    Soubor("English", "[FNast]\nBStorno=Cancel\nLPopis=Description\n[Form1]\nUlozitTrasu=Save the route?\n"
                      "[NazevMesice]\n0=January\n1=February\n");
    Soubor("Deutsch", "[FNast]\nBStorno=Abbrechen\n[NazevMesice]\n1=Februar\n");
    Nacti("English", true);
    EXPECT_EQ(zpravy.Text("Form1", "UlozitTrasu"), "Save the route?");
    EXPECT_EQ(nazvy.NazevMesice[0], "January");
    Nacti("Deutsch", false);
    EXPECT_EQ(okna.BStorno->text(), "Abbrechen");
    // The German file has no LPopis, so the English text stays on the label.
    EXPECT_EQ(okna.LPopis->text(), "Description");
    EXPECT_EQ(zpravy.Text("Form1", "UlozitTrasu"), platform::utf8ToCp1250("Přejete si uložit trasu?"));
    // The German file names only month 1. Month 0 must go back to Leden and not stay January, so
    // each load has to reset the tables before it applies the file.
    EXPECT_EQ(nazvy.NazevMesice[0], platform::utf8ToCp1250("Leden"));
    EXPECT_EQ(nazvy.NazevMesice[1], "Februar");

    // Back to Czech without a file of that language: messages and tables Czech, components kept.
    Nacti("Česky", false);
    EXPECT_EQ(okna.BStorno->text(), "Abbrechen");
    EXPECT_EQ(nazvy.NazevMesice[1], platform::utf8ToCp1250("Únor"));
}

TEST_F(Jazyk, MessageEntries)
{
    EXPECT_EQ(zpravy.Text("Form1", "UlozitTrasu"), ""); // before the first run
    // The three entries in [Form1] test different cases: an empty value replaces the built-in
    // text, an unknown name adds nothing, and a name that belongs to FAktualizace does not reach
    // that window's message.
    Soubor("English", "[Form1]\nUlozitOblast=\nNeznama=x\nMapyAktualni=wrong window\n"
                      "[FZprava]\nDotaz=Question\n[FNast]\nPrednastavene=Reset everything?\n");
    TFZprava zprava;
    TFNast nastaveni;
    // The load fills the dialogs through these global pointers. They point at local objects here,
    // so they are set back to null straight after the load, before the objects go out of scope.
    FZprava = &zprava;
    FNast = &nastaveni;
    // Set beforehand so that the check at the end can see the load clear it.
    nastaveni.Trasa.Znaceni[0] = true;
    Nacti("English", false);
    FZprava = nullptr;
    FNast = nullptr;
    EXPECT_EQ(zpravy.Text("Form1", "UlozitOblast"), "");
    EXPECT_EQ(zpravy.Text("Form1", "Neznama"), "");
    EXPECT_EQ(zpravy.Text("FAktualizace", "MapyAktualni"), platform::utf8ToCp1250("Všechny mapy jsou aktuální."));
    EXPECT_EQ(zpravy.Text("Form1", "SouborNeulozen"), TZpravyOken::Vestaveny(IndexZpravy("Form1", "SouborNeulozen")));
    EXPECT_EQ(zprava.Dotaz, "Question");
    // The file gives only Dotaz in [FZprava]; the other two captions must be filled with their
    // Czech defaults and not left empty.
    EXPECT_EQ(zprava.Varovani, platform::utf8ToCp1250("Varování"));
    EXPECT_EQ(zprava.Info, "Informace");
    EXPECT_EQ(nastaveni.Prednastavene, "Reset everything?");
    EXPECT_FALSE(nastaveni.Trasa.Znaceni[0]);
}

TEST_F(Jazyk, TableKeysAreIndexesAsText)
{
    // A key counts only if it is the exact decimal text of a valid index. 01 does not stand for 1,
    // and 12 is past the last month, 11. An empty value does replace the name, and the lower-case
    // section name must still find its table.
    Soubor("English", "[NazevMesice]\n01=wrong\n12=beyond\n-1=negative\nx=no number\n2=\n3=April\n"
                      "[nazevtypuprofilu]\n1=Speed\n");
    Nacti("English", false);
    EXPECT_EQ(nazvy.NazevMesice[0], platform::utf8ToCp1250("Leden"));
    EXPECT_EQ(nazvy.NazevMesice[1], platform::utf8ToCp1250("Únor"));
    EXPECT_EQ(nazvy.NazevMesice[2], "");
    EXPECT_EQ(nazvy.NazevMesice[3], "April");
    EXPECT_EQ(nazvy.NazevMesice[11], "Prosinec");
    // The entry with key 12 must not make the table grow.
    EXPECT_EQ(nazvy.NazevMesice.VratPocet(), 12);
    EXPECT_EQ(nazvy.NazevTypuProfilu[1], "Speed");
}

// Compares each table name with a fixture of tab-separated lines holding section, index and UTF-8
// text. Counting the lines per section then shows that no table has more names than the fixture
// lists.
TEST_F(Jazyk, WithoutAFileTheTablesHoldTheirCzechNames)
{
    Nacti("English", true);
    // The expected names, written out from the list of names the program ships.
    std::ifstream in(testsupport::dataDir() / "settings" / "nazvy_konstant.tsv");
    ASSERT_TRUE(in) << "fixture missing";
    std::map<std::string, int> pocty;
    std::string radek;
    int polozek = 0;
    while (std::getline(in, radek)) {
        std::istringstream r(radek);
        std::string sekce, index, text;
        std::getline(r, sekce, '\t');
        std::getline(r, index, '\t');
        // Without a delimiter this takes the rest of the line, so a tab inside a name would be
        // kept.
        std::getline(r, text);
        const TTabulkaNazvu* t = nazvy.NajdiTabulku(sekce);
        // Must stop the test, because the pointer is dereferenced in the next check.
        ASSERT_NE(t, nullptr) << sekce;
        EXPECT_EQ((*t)[std::stoi(index)], platform::utf8ToCp1250(text)) << sekce << " " << index;
        ++pocty[sekce];
        ++polozek;
    }
    // Guards against a shortened fixture, which would otherwise pass with fewer comparisons.
    EXPECT_EQ(polozek, 270);
    const char* poradi[] = {"NazevStatistiky", "NazevTistenehoSloupce", "NazevTypuMista", "NazevPolohySvu",
                            "NazevTypuCesty", "NazevZnaceniPesi", "NazevZnaceniCyklo", "NazevZnaceniLyze",
                            "NazevSpecialniCesty", "NazevTypuEntity", "NazevPlosneEntity", "NazevLinioveEntity",
                            "NazevNarocnostiTrasy", "NazevTypuTrasy", "NazevPocasi", "NazevVetru",
                            "NazevOddiluHtml", "NazevMesice", "NazevGrafuStatistiky", "NazevZapisuPolohy",
                            "NazevTypuProfilu"};
    const auto tabulky = nazvy.Tabulky();
    // An assertion and not a mere expectation, because the loop below indexes poradi with
    // positions taken from tabulky.
    ASSERT_EQ(tabulky.size(), std::size(poradi));
    for (std::size_t i = 0; i < tabulky.size(); ++i) {
        EXPECT_EQ(tabulky[i].Sekce, poradi[i]);
        EXPECT_EQ(tabulky[i].Tabulka->VratPocet(), pocty[poradi[i]]) << poradi[i];
    }
}

TEST_F(Jazyk, LanguageListAndFileNames)
{
    Soubor("English", "");
    Soubor("Česky", "");
    testsupport::writeFile(dir / "readme.txt", "");
    testsupport::writeFile(dir / "Polski.INI", "");
    // The names come back in windows-1250, where \xC8 is Č; readme.txt is left out and the
    // upper-case extension is accepted. The literal is split because the e of esky is a hex digit
    // and would be read as part of the escape.
    EXPECT_EQ(VratJazyky(dir.path()), (std::vector<std::string>{"English", "Polski", "\xC8" "esky"}));
    EXPECT_EQ(SouborJazyka(dir.path(), "\xC8" "esky"), dir / "Česky.ini");
    EXPECT_TRUE(SouborJazyka(dir.path(), "../English").empty());
    // A name that leads out of the folder loads nothing and changes no component.
    testsupport::writeFile(dir.path().parent_path() / "Escape.ini", "[FNast]\nBStorno=Out\n");
    // Escape.ini really exists next to the folder at this point, so an unchanged button means the
    // name was refused and not that a file was missing.
    NactiJazyk({"../Escape", dir / "", false, &okna.hlavni, &nazvy, &zpravy});
    // The file lies outside dir, so the test deletes it itself.
    std::filesystem::remove(dir.path().parent_path() / "Escape.ini");
    EXPECT_EQ(okna.BStorno->text(), "Storno");
}

TEST_F(Jazyk, WindowsRunTheirOwnPartAfterTheTexts)
{
    Soubor("English", "[FNast]\nUkazkovyText=Sample\n[NazevTypuCesty]\n1=Footpath\n");
    std::string vzorek, cesta;
    {
        QObject vlastnik;
        // The action gets the open language file and runs after the tables are filled, which is
        // why it can already read Footpath. It writes to strings declared outside the block, so
        // they outlive the owner.
        PoNacteniJazyka(&vlastnik, [&](const platform::TIniSoubor& ini) {
            vzorek = ini.ReadString("FNast", "UkazkovyText", "old");
            cesta = nazvy.NazevTypuCesty[1];
        });
        Nacti("English", false);
        EXPECT_EQ(vzorek, "Sample");
        EXPECT_EQ(cesta, "Footpath");
    }
    vzorek.clear();
    // If the action still ran, vzorek would be filled with Sample again.
    Nacti("English", false); // the owner is gone, so is its action
    EXPECT_EQ(vzorek, "");
}

TEST_F(Jazyk, ProgramLoadTakesTheLanguageOfTheSettings)
{
    TFNast n;
    // No file has this name, so the load must fall back to the built-in Czech texts.
    n.Prostredi.Jazyk = "Nonexistent language";
    FNast = &n;
    NactiJazykProgramu(&okna.hlavni, &nazvy, false);
    FNast = nullptr;
    // This load has no message store among its arguments. It fills the global ZpravyOken, so the
    // fixture's zpravy is not checked here.
    EXPECT_EQ(ZpravyOken.Text("Form1", "UlozitTrasu"), TZpravyOken::Vestaveny(IndexZpravy("Form1", "UlozitTrasu")));
    EXPECT_EQ(nazvy, TNazvyKonstant::Vestavene());
    EXPECT_EQ(okna.BStorno->text(), "Storno");
}

TEST_F(Jazyk, QtsOwnTextsFollowTheCzechAndSlovakInterface)
{
    const QString slozka = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(slozka + "/qtbase_cs.qm") || !QFile::exists(slozka + "/qtbase_sk.qm"))
        GTEST_SKIP() << "Qt's Czech and Slovak translations (qt6-translations-l10n) are missing in "
                     << slozka.toStdString();
    // The folder label of Qt's own file dialog, made after each load.
    auto hledatV = [] {
        // A new dialog each time, so that its labels are made under the translation in force at
        // that moment. The native dialog is turned off because its labels would not come from Qt's
        // translations.
        QFileDialog d;
        d.setOption(QFileDialog::DontUseNativeDialog);
        return d.labelText(QFileDialog::LookIn);
    };
    // The steps depend on their order: English after Czech shows that the earlier translation is
    // removed, and Czech after Slovak that it is replaced. No language file is written, so the
    // language name alone decides.
    const struct {
        const char* jazyk;
        bool spousteni;
        const char* text;
    } kroky[] = {
        {"Česky", true, "Hledat v:"}, // the start with the built-in language, its texts left alone
        {"English", false, "Look in:"},
        {"Slovensky", false, "Hľadať v:"},
        {"Česky", false, "Hledat v:"},
        {"Deutsch", false, "Look in:"},
    };
    for (const auto& k : kroky) {
        SCOPED_TRACE(k.jazyk);
        Nacti(k.jazyk, k.spousteni);
        EXPECT_EQ(hledatV(), U(k.text));
    }
}
