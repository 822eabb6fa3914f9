// The language file generator over small windows of every kind of component: which components
// give entries and with what text, joining an existing file, the order of a new file, a second
// run, and what a failed write leaves.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <optional>
#include <string>
#include <vector>

#include "model/NazvyKonstant.h"
#include "platform/Ini.h"
#include "platform/Kodovani.h"
#include "settings/GeneratorJazyka.h"
#include "settings/Jazyk.h"
#include "settings/Zpravy.h"
#include "tests/support/Komponenty.h"
#include "tests/support/TestSupport.h"

namespace {

// Text for the widgets. The literals here are UTF-8, so the Czech letters have to be decoded on
// their way into a QString.
QString U(const char* utf8) { return QString::fromUtf8(utf8); }
// Text as the language file holds it. Entries are read back as Windows-1250 bytes, so an expected
// value with Czech letters must pass through here before it is compared; plain ASCII is the same
// in both encodings and needs no conversion.
std::string C(const char* utf8) { return platform::utf8ToCp1250(utf8); }

using testsupport::Pridej;

// A main window, a settings window and a diary window with every kind of component.
struct Okna {
    QMainWindow hlavni;
    // Neither dialog has the main window as its owner, so the constructor has to register each of
    // them by itself. A dialog owned by a registered window is found without that.
    QDialog nast;
    QDialog denik;
    // Plain pointers into the windows above: Qt's parent owns the widgets. They are kept because
    // tests change or read these widgets after the windows are built.
    QTreeWidget* LVItinerar;
    QTabBar* TSTrasa;
    QLineEdit* EMUkazkovyText;

    // Builds components that must give an entry next to ones that must not, each with a distinct
    // name, so that a failing row in the tests points at one rule. Changing a caption, name or Tag
    // here changes the rows expected below.
    Okna()
    {
        hlavni.setObjectName("Form1");
        hlavni.setWindowTitle("Sordana 2.52");
        nast.setObjectName("FNast");
        nast.setWindowTitle(U("Nastavení"));
        denik.setObjectName("FDenik");
        denik.setWindowTitle(U("Deník - výlety.dnk"));

        // The hint differs from the caption on purpose: an entry BStorno=&Storno shows that a push
        // button is written by its caption. For a tool button such as BNajdi it is the other way
        // round.
        Pridej<QPushButton>(&nast, "BStorno", "&Storno")->setToolTip("never the hint");
        Pridej<QPushButton>(&nast, "BX", "X");
        Pridej<QPushButton>(&nast, "BTag", "Tag")->setProperty("Tag", -1);
        auto* panel = new QWidget(&nast); // components deep inside other widgets count too
        Pridej<QLabel>(panel, "LPopis", "Popis");
        Pridej<QLabel>(panel, "LProcenta", "%");
        Pridej<QLabel>(panel, "LStupne", "°");
        Pridej<QLabel>(panel, "LPrazdny", "");
        Pridej<QLabel>(panel, "LTag", "Vyplněno za běhu")->setProperty("Tag", -1);
        Pridej<QLabel>(panel, "", "Bez jména");
        Pridej<QCheckBox>(panel, "CBMapa", "Mapa");
        Pridej<QRadioButton>(panel, "RBAuto", "Auto");
        Pridej<QGroupBox>(panel, "GBProfil")->setTitle("Profil");
        // Both sample fields hold the same text and neither gives an entry under its own name.
        // Together they stand behind the single entry UkazkovyText of the section FNast.
        Pridej<QLineEdit>(panel, "EPUkazkovyText")->setText(U("Ukázkový text"));
        EMUkazkovyText = Pridej<QLineEdit>(panel, "EMUkazkovyText");
        EMUkazkovyText->setText(U("Ukázkový text"));
        // The items of a combo box are not translated: neither CBJazyk nor CBJazyk0 may appear in
        // the file.
        Pridej<QComboBox>(panel, "CBJazyk")->addItems({U("Česky"), "English"});
        auto* pc = Pridej<QTabWidget>(&nast, "PCNastaveni");
        // The name sits on the page while its text sits on the tab, so the entry TSProfil=Výškový
        // profil has to join the two. The tab widget gives no entry under its own name.
        auto* stranka = new QWidget;
        stranka->setObjectName("TSProfil");
        pc->addTab(stranka, U("Výškový profil"));

        auto* najdi = Pridej<QToolButton>(&hlavni, "BNajdi", "Najdi");
        najdi->setToolTip("Najdi trasu");
        // It has a caption but no hint, and since a tool button is written by its hint, no entry
        // is expected for it.
        Pridej<QToolButton>(&hlavni, "BBezNapovedy", "Tlačítko");
        LVItinerar = Pridej<QTreeWidget>(&hlavni, "LVItinerar");
        // Column entries are the list's name followed by the column index: LVItinerar0,
        // LVItinerar1 and LVItinerar2. The empty and the one-character caption would be left out
        // for a label or a button, but a column keeps its place.
        LVItinerar->setHeaderLabels({U("Název"), "", "m"});
        // On a button, a label or a menu item this value suppresses the entry. Here it must not
        // suppress the columns.
        LVItinerar->setProperty("Tag", -1);
        auto* tab = Pridej<QTableWidget>(&hlavni, "SGTabulka");
        tab->setColumnCount(2);
        tab->setHorizontalHeaderLabels({U("Délka"), U("Čas")});
        TSTrasa = Pridej<QTabBar>(&hlavni, "TSTrasa");
        // The spaces around the tab captions belong to the text and have to survive both writing
        // and loading.
        TSTrasa->addTab(U(" Profil "));
        TSTrasa->addTab(U(" Itinerář "));
        QMenu* soubor = hlavni.menuBar()->addMenu(U("&Soubor"));
        soubor->setObjectName("MSoubor");
        soubor->addAction(U("&Konec"))->setObjectName("MKonec");
        // The separator is given a name so that it is its being a separator, not a missing name,
        // that keeps it out of the file.
        soubor->addSeparator()->setObjectName("N1");
        QAction* jazyk = soubor->addAction(U("Vygeneruj jazykový soubor"));
        jazyk->setObjectName("MJazyk");
        jazyk->setProperty("Tag", -1);
        soubor->addAction(U("Naposledy otevřená")); // made at run time, no name

        Pridej<QPushButton>(&denik, "BZavrit", "&Zavřít");

        // The order of registration is the order of the sections in a new file: Form1, FNast,
        // FDenik.
        RegistrujOknoJazyka(&hlavni);
        RegistrujOknoJazyka(&nast);
        RegistrujOknoJazyka(&denik);
    }
};

// Gives each test its own scratch folder, windows, tables and messages, so a test may rename
// captions or load another language without touching the next one.
class GeneratorJazyka : public ::testing::Test {
protected:
    // Starts from the built-in tables and messages, which are the texts the tests expect to find
    // in the generated file.
    GeneratorJazyka()
    {
        nazvy = TNazvyKonstant::Vestavene();
        zpravy.Nacti(nullptr);
    }
    // Can be called repeatedly in a test: the first call makes the file, and later ones join what
    // is already there. The main window is passed separately because its own caption must not be
    // written.
    void Generuj() { GenerujJazyk({soubor, &okna.hlavni, &nazvy, &zpravy}); }
    // Reads the file from disk anew, so the checks see what was really written. A failed read is
    // reported with EXPECT, because the ASSERT macros return without a value and cannot be used in
    // a function that returns one.
    platform::TIniSoubor Precti() const
    {
        platform::TIniSoubor ini;
        EXPECT_EQ(ini.Nacti(soubor).stav, platform::TIniSoubor::Stav::Nacteno);
        return ini;
    }

    // Must stay declared before the path below, which is built from it: members are initialized in
    // the order of declaration.
    testsupport::ScratchDir dir;
    std::filesystem::path soubor = dir / "Novy.ini";
    Okna okna;
    TNazvyKonstant nazvy;
    TZpravyOken zpravy;
};

} // namespace

// One generated file is checked against a table of rows, each naming a section, a key and the
// value or absence expected there. A new rule is best covered by a component in Okna and a row
// here.
TEST_F(GeneratorJazyka, WhichComponentsGiveEntriesAndWithWhatText)
{
    Generuj();
    const platform::TIniSoubor ini = Precti();
    const struct {
        const char* sekce;
        const char* klic;
        // An empty string and no value are different expectations: LVItinerar1 must exist with an
        // empty text, while LPrazdny must not exist at all.
        std::optional<const char*> hodnota; // UTF-8; none: no entry
    } pripady[] = {
        {"FNast", "FNast", "Nastavení"},
        {"FNast", "BStorno", "&Storno"},          // a button's caption, not its hint
        {"FNast", "BX", std::nullopt},            // one character
        {"FNast", "BTag", std::nullopt},          // Tag -1
        {"FNast", "LPopis", "Popis"},
        {"FNast", "LProcenta", std::nullopt},
        {"FNast", "LStupne", std::nullopt},
        {"FNast", "LPrazdny", std::nullopt},
        {"FNast", "LTag", std::nullopt},
        {"FNast", "CBMapa", "Mapa"},
        {"FNast", "RBAuto", "Auto"},
        {"FNast", "GBProfil", "Profil"},
        {"FNast", "TSProfil", "Výškový profil"},  // a tab page's caption
        {"FNast", "PCNastaveni", std::nullopt},
        {"FNast", "EPUkazkovyText", std::nullopt},
        {"FNast", "EMUkazkovyText", std::nullopt},
        {"FNast", "UkazkovyText", "Ukázkový text"},
        {"FNast", "CBJazyk", std::nullopt},
        {"FNast", "CBJazyk0", std::nullopt},
        {"Form1", "Form1", std::nullopt},         // never the main window's caption
        {"Form1", "BNajdi", "Najdi trasu"},       // a tool button's hint, not its caption
        {"Form1", "BBezNapovedy", std::nullopt},
        {"Form1", "LVItinerar0", "Název"},        // columns whatever the list's Tag,
        {"Form1", "LVItinerar1", ""},             // an empty caption too,
        {"Form1", "LVItinerar2", "m"},            // and one of one character
        {"Form1", "LVItinerar3", std::nullopt},
        {"Form1", "LVItinerar", std::nullopt},
        {"Form1", "SGTabulka0", "Délka"},
        {"Form1", "SGTabulka1", "Čas"},
        {"Form1", "TSTrasa0", " Profil "},
        {"Form1", "TSTrasa1", " Itinerář "},
        {"Form1", "TSTrasa2", std::nullopt},
        {"Form1", "MSoubor", "&Soubor"},
        {"Form1", "MKonec", "&Konec"},
        {"Form1", "N1", std::nullopt},            // a separator
        {"Form1", "MJazyk", std::nullopt},
        {"FDenik", "FDenik", "Deník - výlety.dnk"}, // the caption shown now, not the message
        {"FDenik", "BZavrit", "&Zavřít"},
        {"FDenik", "OdstranitVylet", "Opravdu si přejete výlet z deníku odstranit?"},
        {"FServis", "FServis", std::nullopt},
        {"FServis", "OdstranitZaznam", "Opravdu si přejete záznam ze servisu odstranit?"},
        {"Form1", "UlozitTrasu", "Přejete si uložit trasu?"},
        {"NazevMesice", "0", "Leden"},
        {"NazevMesice", "11", "Prosinec"},
        {"NazevMesice", "12", std::nullopt},
        {"NazevTypuProfilu", "1", "Rychlostní"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.sekce) + "/" + p.klic);
        // Returns an optional, which keeps a missing key apart from an empty value. ReadString
        // with an empty default would give the same result for both.
        const auto h = ini.Hodnota(p.sekce, p.klic);
        // The streamed *h in the else branch is evaluated only when the check fails, that is when
        // h holds a value, so an empty optional is not dereferenced.
        if (p.hodnota)
            EXPECT_EQ(h, std::optional<std::string>(C(*p.hodnota)));
        else
            EXPECT_FALSE(h.has_value()) << *h;
    }
    // The nameless label gives no entry under any key.
    for (const std::string& k : ini.Klice("FNast"))
        EXPECT_NE(ini.ReadString("FNast", k, ""), C("Bez jména")) << k;
}

TEST_F(GeneratorJazyka, NewFileHoldsWindowsInOrderThenTablesThenWindowsWithMessagesOnly)
{
    Generuj();
    const platform::TIniSoubor ini = Precti();
    std::vector<std::string> sekce = ini.Sekce();
    ASSERT_GE(sekce.size(), 24u);
    // The windows in their order, the 21 tables in theirs, then windows that own messages only.
    EXPECT_EQ(std::vector<std::string>(sekce.begin(), sekce.begin() + 3), (std::vector<std::string>{"Form1", "FNast", "FDenik"}));
    const auto tabulky = nazvy.Tabulky();
    // The tables follow the three windows, so table 0 is at index 3 and table 20 at index 23.
    for (std::size_t t = 0; t < tabulky.size(); ++t)
        EXPECT_EQ(sekce[3 + t], tabulky[t].Sekce);
    EXPECT_EQ(sekce[24], "FMisto");

    // Within a window: caption, components, the sample text, then the messages.
    const std::vector<std::string> nast = ini.Klice("FNast");
    // The expected end of the section: the sample text and then this window's messages in
    // catalogue order. Taking them from the catalogue keeps the test valid when a message is
    // added.
    std::vector<std::string> konec{"UkazkovyText"};
    for (const TZpravaKatalogu& z : KatalogZprav())
        if (z.Okno == "FNast")
            konec.emplace_back(z.Id);
    // Guards the accesses below. With more than two keys besides the tail, nast[1] exists, the
    // tail can be cut from the end, and the two ranges do not overlap.
    ASSERT_GT(nast.size(), konec.size() + 2);
    EXPECT_EQ(nast.front(), "FNast");
    EXPECT_EQ(nast[1], "BStorno");
    EXPECT_EQ(std::vector<std::string>(nast.end() - std::ptrdiff_t(konec.size()), nast.end()), konec);

    // Windows-1250 bytes with CR LF line ends.
    const std::string bajty = testsupport::readFile(soubor);
    // E1 and F8 are á and ř in Windows-1250. The space before the line end is the tab caption's
    // own and must not be trimmed.
    EXPECT_NE(bajty.find("TSTrasa1= Itiner\xE1\xF8 \r\n"), std::string::npos);
    EXPECT_NE(bajty.find("LPopis=Popis\r\n"), std::string::npos);
    EXPECT_EQ(bajty.find("\xC3"), std::string::npos); // no UTF-8 lead byte of a Czech letter
}

// Starts from a partly translated file. Texts of components, the sample text and the tables are
// written only where the key is missing, even if its value is empty; captions, columns, tabs and
// messages are overwritten.
TEST_F(GeneratorJazyka, ExistingFileKeepsComponentTextsAndReplacesCaptionsColumnsAndMessages)
{
    // The file mixes a comment, empty values, an outdated key and a section the program does not
    // know, so that anything lost or reordered in joining shows up.
    testsupport::writeFile(soubor, C("; translation in progress\r\n"
                                     "[FNast]\r\n"
                                     "FNast=Settings\r\n"
                                     "BStorno=&Cancel\r\n"
                                     "LPopis=\r\n"
                                     "UkazkovyText=Sample text\r\n"
                                     "Prednastavene=Reset?\r\n"
                                     "Zastarale=an entry the program no longer has\r\n"
                                     "[Form1]\r\n"
                                     "LVItinerar0=Name\r\n"
                                     "TSTrasa0=Profile\r\n"
                                     "UlozitTrasu=Save?\r\n"
                                     "[NazevMesice]\r\n"
                                     "0=January\r\n"
                                     "1=\r\n"
                                     "[Cizi]\r\n"
                                     "x=y\r\n"));
    Generuj();
    const platform::TIniSoubor ini = Precti();
    const struct {
        const char* sekce;
        const char* klic;
        const char* hodnota; // UTF-8
    } pripady[] = {
        {"FNast", "BStorno", "&Cancel"},          // component texts stay,
        {"FNast", "LPopis", ""},                  // an empty one too;
        {"FNast", "UkazkovyText", "Sample text"}, // the sample text stays;
        {"NazevMesice", "0", "January"},          // table entries stay,
        {"NazevMesice", "1", ""},                 // an empty one too;
        {"NazevMesice", "2", "Březen"},           // missing ones are added;
        {"FNast", "FNast", "Nastavení"},          // captions,
        {"Form1", "LVItinerar0", "Název"},        // columns,
        {"Form1", "TSTrasa0", " Profil "},        // tabs
        {"Form1", "UlozitTrasu", "Přejete si uložit trasu?"}, // and messages are replaced;
        {"FNast", "Zastarale", "an entry the program no longer has"}, // other entries stay
        {"Cizi", "x", "y"},
        {"FNast", "CBMapa", "Mapa"},              // new components join the section
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.sekce) + "/" + p.klic);
        EXPECT_EQ(ini.Hodnota(p.sekce, p.klic), std::optional<std::string>(C(p.hodnota)));
    }
    // Compared with the catalogue's built-in text instead of a copy of it, so rewording the
    // message does not break the test; what matters is that "Reset?" is gone.
    EXPECT_EQ(ini.ReadString("FNast", "Prednastavene", ""), TZpravyOken::Vestaveny(IndexZpravy("FNast", "Prednastavene")));
    const std::string bajty = testsupport::readFile(soubor);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix. It shows that the leading comment stays and that the caption is replaced in place,
    // before BStorno, not moved to the end.
    EXPECT_EQ(bajty.rfind("; translation in progress\r\n[FNast]\r\nFNast=Nastaven\xED\r\nBStorno=&Cancel\r\n", 0), 0u);
}

// Repeating the run with nothing changed must neither reorder nor duplicate anything. The third
// run then changes a caption, a tab and the sample text, and only the first two may reach the
// file.
TEST_F(GeneratorJazyka, SecondRunLeavesTheFileByteForByte)
{
    Generuj();
    const std::string prvni = testsupport::readFile(soubor);
    Generuj();
    EXPECT_EQ(testsupport::readFile(soubor), prvni);
    // What changed since is replaced or kept as the first run would have it.
    okna.nast.setWindowTitle("Options");
    okna.TSTrasa->setTabText(0, "Profile");
    // The file already has UkazkovyText, which is kept like a component's text, so this change
    // must not be written.
    okna.EMUkazkovyText->setText("Sample");
    Generuj();
    const platform::TIniSoubor ini = Precti();
    EXPECT_EQ(ini.ReadString("FNast", "FNast", ""), "Options");
    EXPECT_EQ(ini.ReadString("Form1", "TSTrasa0", ""), "Profile");
    EXPECT_EQ(ini.ReadString("FNast", "UkazkovyText", ""), C("Ukázkový text"));
}

// A round trip: the windows are first switched to a marked language and then back by the generated
// file. An entry missing from the file would leave its "~" behind in the window.
TEST_F(GeneratorJazyka, GeneratedFileLoadedAsAnotherLanguageGivesTheSameTexts)
{
    Generuj();
    // Every value marked, loaded as one language, then the generated file as another. An empty
    // value stays empty: it leaves a caption as it is.
    platform::TIniSoubor cizi = Precti();
    for (const std::string& s : cizi.Sekce())
        for (const std::string& k : cizi.Klice(s))
            if (const std::string h = cizi.ReadString(s, k, ""); !h.empty())
                cizi.WriteString(s, k, "~" + h);
    // The marked copy gets a name of its own, so the generated file stays as it was and can be
    // loaded second.
    ASSERT_TRUE(cizi.Uloz(dir / "Cizi.ini"));
    // The loader is given a language name and a folder, so the file is copied to the name under
    // which it will be loaded as "Zpet".
    std::filesystem::copy_file(soubor, dir / "Zpet.ini");
    auto* storno = okna.nast.findChild<QPushButton*>("BStorno");
    NactiJazyk({"Cizi", dir.path(), true, &okna.hlavni, &nazvy, &zpravy});
    // These two checks prove that the marked texts really reached the windows. Without them a
    // loader that did nothing would pass the rest, as the windows began with the expected texts.
    ASSERT_EQ(storno->text(), "~&Storno");
    ASSERT_EQ(okna.LVItinerar->headerItem()->text(2), "~m");
    NactiJazyk({"Zpet", dir.path(), true, &okna.hlavni, &nazvy, &zpravy});
    EXPECT_EQ(storno->text(), "&Storno");
    EXPECT_EQ(okna.nast.windowTitle(), U("Nastavení"));
    EXPECT_EQ(okna.denik.windowTitle(), U("Deník - výlety.dnk"));
    EXPECT_EQ(okna.LVItinerar->headerItem()->text(0), U("Název"));
    // This column had an empty value in both files, so it was never marked and must still be
    // empty.
    EXPECT_EQ(okna.LVItinerar->headerItem()->text(1), "");
    EXPECT_EQ(okna.LVItinerar->headerItem()->text(2), "m");
    EXPECT_EQ(okna.TSTrasa->tabText(1), U(" Itinerář "));
    EXPECT_EQ(okna.hlavni.findChild<QToolButton*>("BNajdi")->toolTip(), "Najdi trasu");
    EXPECT_EQ(okna.nast.findChild<QTabWidget*>("PCNastaveni")->tabText(0), U("Výškový profil"));
    // The tables were passed to both loads, so comparing the whole set covers their entries
    // without listing them.
    EXPECT_EQ(nazvy, TNazvyKonstant::Vestavene());
}

TEST_F(GeneratorJazyka, WindowsMadeOverARegisteredWindowAreWrittenAfterIt)
{
    // Dialogs owned by the main window need no registration of their own.
    auto* dialog = new QDialog(&okna.hlavni);
    // This dialog has a parent, a name and a caption, but is not registered. It must be found
    // through its owner and get a section of its own.
    dialog->setObjectName("FGps");
    dialog->setWindowTitle(U("GPS záznamy"));
    Pridej<QPushButton>(dialog, "BOtevrit", "&Otevřít");
    // A dialog within a dialog, which shows that owned windows are searched for at more than one
    // level. It has no caption on purpose.
    auto* vnoreny = new QDialog(dialog);
    vnoreny->setObjectName("FStopa");
    // Without a name there is no section to write to, so the dialog is left out. Its button must
    // not end up in the owner's section either.
    auto* bezJmena = new QDialog(&okna.hlavni);
    Pridej<QPushButton>(bezJmena, "BNic", "Nic");
    const std::vector<QWidget*> poradi = OknaJazyka();
    // Position in the list, or the size of the list for a window that is not in it, since the
    // search then ends at end(). The check of the nameless dialog relies on this.
    const auto kde = [&](QWidget* w) { return std::find(poradi.begin(), poradi.end(), w) - poradi.begin(); };
    // The expected order is Form1, FGps, FStopa and only then FNast: an owned window comes
    // directly after its owner, ahead of the next registered one.
    EXPECT_EQ(kde(&okna.hlavni) + 1, kde(dialog));
    EXPECT_EQ(kde(dialog) + 1, kde(vnoreny));
    EXPECT_LT(kde(vnoreny), kde(&okna.nast));
    EXPECT_EQ(kde(bezJmena), static_cast<long>(poradi.size()));

    Generuj();
    const platform::TIniSoubor ini = Precti();
    EXPECT_EQ(ini.ReadString("FGps", "FGps", ""), C("GPS záznamy"));
    EXPECT_EQ(ini.ReadString("FGps", "BOtevrit", ""), C("&Otevřít"));
    // Asks for existence, as reading with an empty default could not tell this empty entry from a
    // missing one.
    EXPECT_TRUE(ini.ValueExists("FStopa", "FStopa")); // an empty caption is an entry too
    // The dialog is a descendant of the main window, so a plain search through all children would
    // list its button here as well. Components belong to the nearest window, not to its owner.
    EXPECT_FALSE(ini.ValueExists("Form1", "BOtevrit"));
    EXPECT_FALSE(ini.ValueExists("Form1", "BNic"));

    // The loader reaches them as well.
    testsupport::writeFile(dir / "English.ini", "[FGps]\r\nFGps=GPS records\r\nBOtevrit=&Open\r\n");
    NactiJazyk({"English", dir.path(), true, &okna.hlavni, &nazvy, &zpravy});
    EXPECT_EQ(dialog->windowTitle(), "GPS records");
    EXPECT_EQ(dialog->findChild<QPushButton*>("BOtevrit")->text(), "&Open");
}

TEST_F(GeneratorJazyka, FailedWriteReportsThePathAndWritesNothing)
{
    // The folder "chybi" does not exist, so the file cannot be created in it.
    const std::filesystem::path chybi = dir / "chybi" / "Novy.ini";
    try {
        GenerujJazyk({chybi, &okna.hlavni, &nazvy, &zpravy});
        // Reached only when no exception came; otherwise control is already in the handler.
        FAIL() << "no error";
    } catch (const TChybaZapisuJazyka& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + chybi.string());
    }
    // The missing folder must not be created as a side effect of the attempt.
    EXPECT_FALSE(std::filesystem::exists(dir / "chybi"));

    // A path that is a folder is not taken for a file to replace.
    std::filesystem::create_directory(dir / "Slozka.ini");
    EXPECT_THROW(GenerujJazyk({dir / "Slozka.ini", &okna.hlavni, &nazvy, &zpravy}), TChybaZapisuJazyka);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Slozka.ini"));
}

// Drives the writer alone, without windows, and reads the file between calls to see when it is
// saved. Zapis replaces an existing value, while ZapisNovy adds one only where the key is missing.
TEST(ZapisJazyka, SavesEachSectionWhenTheNextBegins)
{
    testsupport::ScratchDir dir;
    const std::filesystem::path soubor = dir / "Jazyk.ini";
    TZapisJazyka zapis(soubor);
    zapis.Zapis("Form1", "MMapa", "&Mapa");
    zapis.Zapis("Form1", "MKonec", "&Konec");
    // Both entries so far belong to one section, so they are still only in memory.
    EXPECT_FALSE(std::filesystem::exists(soubor));
    // The change of section saves what came before it, and only then is this entry taken in. That
    // is why the next check finds Form1 but not yet FNast.
    zapis.Zapis("FNast", "FNast", C("Nastavení"));
    EXPECT_EQ(testsupport::readFile(soubor), "[Form1]\r\nMMapa=&Mapa\r\nMKonec=&Konec\r\n");
    // A section written again (case aside) is no change of section.
    zapis.ZapisNovy("fnast", "BOK", "OK");
    // Keys are compared without regard to case, so "bok" finds the BOK just added and its value
    // stays OK.
    zapis.ZapisNovy("FNast", "bok", "ignored");
    // Going back to Form1 saves the FNast entries. The new text &Map is recorded after that save,
    // so the file still shows &Mapa.
    zapis.Zapis("Form1", "MMapa", "&Map");
    EXPECT_EQ(testsupport::readFile(soubor), C("[Form1]\r\nMMapa=&Mapa\r\nMKonec=&Konec\r\n[FNast]\r\nFNast=Nastavení\r\nBOK=OK\r\n"));
    // Line breaks of a text become spaces: a value is one line.
    zapis.Zapis("FNast", "LKoeficient", "Koef.\nd\xE9lky");
    // CR LF together becomes one space, but two CRs become two, hence the double space before
    // "Konec" in the expected text.
    zapis.Zapis("FNast", "ChybaTrasy", "Chyba.\r\nOpravte ji.\r\rKonec");
    // The last section has no following one to trigger its saving, so without this call its latest
    // entries would stay in memory.
    zapis.Dokonci();
    EXPECT_EQ(testsupport::readFile(soubor), C("[Form1]\r\nMMapa=&Map\r\nMKonec=&Konec\r\n[FNast]\r\nFNast=Nastavení\r\nBOK=OK\r\n"
                                               "LKoeficient=Koef. délky\r\nChybaTrasy=Chyba. Opravte ji.  Konec\r\n"));
}
