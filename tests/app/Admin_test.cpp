// The map-editing panel driven through its controls: opened from editing mode's menu item, the
// filters typed into its edits, the header clicks, the enabling by selection, deleting objects
// with their journal lines, the maintainer tools' refusal and confirmation, the stamp import, the
// connectable maps with their dialog, and a batch import through its dialog.
#include "app/Admin.h"
#include "app/KontrolaVysek.h"
#include "app/Kontrolor.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QSpinBox>
#include <QToolButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/ImportOkna.h"
#include "app/RozdeleniCesty.h"
#include "app/SpojenaOblast.h"
#include "editing/Prikazy.h"
#include "model/Dotazy.h"
#include "model/Entita.h"
#include "model/Stat.h"
#include "model/Zurnal.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/NastaveniOken.h"
#include "tests/app/Unit1Okno.h"
#include "tests/model/MalaOblast.h"
#include "tools/gen/Sousede.h"

namespace {

// Rows come back in the order the model shows them, so one comparison checks the filter and the
// sort together. Column 0 is the caption and column n is SubItems[n - 1]; at() throws when a row
// has fewer columns. The texts turn from CP1250 into UTF-8 to match the literals here.
std::vector<std::string> nazvy(const TModelSeznamu& m, int sloupec = 0)
{
    std::vector<std::string> v;
    for (int i = 0; i < m.Pocet(); ++i) {
        const platform::TRadek r = m.Radek(i);
        v.push_back(platform::cp1250ToUtf8(sloupec == 0 ? r.Caption : r.SubItems.at(std::size_t(sloupec - 1))));
    }
    return v;
}

// The click goes to the header's viewport, the widget that receives its mouse events, 5 pixels
// inside the left edge of the section. sectionViewportPosition already counts in any horizontal
// scrolling.
void klikniZahlavi(QTableView* v, int sloupec)
{
    QHeaderView* h = v->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(sloupec) + 5, 5));
}

// Rows are positions in the list as now sorted and filtered, not IDs. Select adds to the
// selection, so the earlier one is cleared first; going through the selection model avoids
// simulating Ctrl clicks.
void vyber(QTableView* v, std::initializer_list<int> radky)
{
    v->clearSelection();
    for (int r : radky)
        v->selectionModel()->select(v->model()->index(r, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// A panel over a small area of country 1 in 16..17 E, 49..50 N.
struct Panel : ::testing::Test {
    // Declared first, so it is destroyed last: the main window outlives the area and the names
    // that the panel points to.
    okno::TOkno o;
    TOblast oblast;
    TNazvyKonstant jmena;
    // Borrowed from the global FAdmin in SetUp; the fixture never deletes it.
    TFAdmin* p = nullptr;

    void SetUp() override
    {
        jmena.NastavVestavene();
        // The number 5 is given both as the file name and as the ID. The seams import relies on
        // it: the other area's seams name area 5.
        oblast.NastavSoubor("5");
        oblast.ID = 5;
        oblast.Stat = 1;
        oblast.Zapad = 16;
        oblast.Vychod = 17;
        oblast.Jih = 49;
        oblast.Sever = 50;
        oblast.Sousede = std::make_unique<TSpojOblasti>();
        // The IDs run against the names on purpose: Sokolov is 10 and Šumperk 9, so sorting by
        // name and by ID gives different orders. The lower-case "sad" shows whether sorting and
        // filtering ignore case.
        TUzel* a = mala::misto(oblast, 10, "Sokolov", 16.1, 49.1);
        TUzel* b = mala::misto(oblast, 9, "\x8aumperk", 16.2, 49.2); // Šumperk
        TUzel* c = mala::misto(oblast, 11, "sad", 16.3, 49.3);
        mala::misto(oblast, 30, "", 16.4, 49.4);
        // Paths 1 and 2 join the same two places in opposite directions, and path 3 leads from
        // Sokolov to sad. A filter on both ends therefore has to find 1 and 2 and drop 3.
        mala::cesta(oblast, 1, a, b, 1);
        mala::cesta(oblast, 2, b, a, 2);
        mala::cesta(oblast, 3, a, c, 3);
        mala::objekt(oblast, 1, "Les");
        mala::objekt(oblast, 2, "Louka");
        mala::objekt(oblast, 3, "Rybnik");
        p = FAdmin;
        ASSERT_NE(p, nullptr);
        // The panel only keeps addresses of the fixture's objects, so all of them are set before
        // the first fill of the lists.
        p->Oblast = &oblast;
        p->Stat = o.w->Stat;
        p->Trasa = nullptr;
        p->Nazvy = &jmena;
        p->SlozkaMap = o.mapy.path();
        // Tests read Zmena to learn whether the panel reports a change, so it has to start false.
        p->Zmena = false;
        for (QLineEdit* e : {p->EUzel, p->EUzel1, p->EUzel2, p->EObjekt}) {
            // While the blocker lives the edit sends no textChanged, so no filter handler runs
            // between the four clears; the lists are filled once, by NaplnSeznamy below.
            const QSignalBlocker b(e);
            e->clear();
        }
        p->NaplnSeznamy();
        p->show();
    }
    void TearDown() override
    {
        // The area dies with the fixture, before the window does, so the panel is hidden and its
        // pointer dropped while the area still exists.
        p->hide();
        p->Oblast = nullptr;
    }
};

TEST_F(Panel, TypedFiltersMatchPrefixesInAnyCaseKeepingDiacriticsAndPathsInBothDirections)
{
    // Unnamed places show "(ID)"; the list opens sorted by name.
    EXPECT_EQ(nazvy(*p->MUzly), (std::vector<std::string>{"(30)", "sad", "Sokolov", "Šumperk"}));
    // Of the four places "s" keeps two: case is ignored, so Sokolov stays, but Š is a letter of
    // its own and Šumperk goes.
    QTest::keyClicks(p->EUzel, "s");
    EXPECT_EQ(nazvy(*p->MUzly), (std::vector<std::string>{"sad", "Sokolov"}));
    // Without the clear the insert would make the filter "sŠ", which matches nothing.
    p->EUzel->clear();
    p->EUzel->insert(QString::fromUtf8("Š")); // typed: the key helper takes ASCII only
    EXPECT_EQ(nazvy(*p->MUzly), (std::vector<std::string>{"Šumperk"}));

    // Path 1 runs from Sokolov to Šumperk and path 2 back, yet both fit "so" and "šu". Path 3 has
    // Sokolov at one end, but its other end, sad, does not begin with "šu".
    QTest::keyClicks(p->EUzel1, "so");
    p->EUzel2->insert(QString::fromUtf8("šu"));
    EXPECT_EQ(nazvy(*p->MHrany), (std::vector<std::string>{"1", "2"}));

    // With complete lists off the lists stay empty until something is typed, and again once the
    // text is deleted.
    FNast->Prostredi.UplneSeznamy = false;
    p->EUzel->clear();
    p->EUzel1->clear();
    p->EUzel2->clear();
    // Changing the setting touches no edit, so the lists are refilled by hand to follow it.
    p->NaplnSeznamy();
    EXPECT_EQ(p->MUzly->Pocet(), 0);
    EXPECT_EQ(p->MHrany->Pocet(), 0);
    EXPECT_EQ(p->MEntity->Pocet(), 0);
    // One letter is enough to bring rows back: "l" finds Les and Louka and leaves out Rybnik.
    QTest::keyClicks(p->EObjekt, "l");
    EXPECT_EQ(nazvy(*p->MEntity), (std::vector<std::string>{"Les", "Louka"}));
    QTest::keyClick(p->EObjekt, Qt::Key_Backspace);
    EXPECT_EQ(p->MEntity->Pocet(), 0);
    // FNast is global and not part of the panel, so the switch is put back after use.
    FNast->Prostredi.UplneSeznamy = true;
}

TEST_F(Panel, HeaderClicksSortByTheColumnAndTheSortColumnAgainReverses)
{
    // Column 1 holds the ID, compared as a number: 9, 10, 11, 30. As text, "9" would come last.
    klikniZahlavi(p->LVUzly, 1);
    EXPECT_EQ(nazvy(*p->MUzly, 1), (std::vector<std::string>{"9", "10", "11", "30"}));
    klikniZahlavi(p->LVUzly, 1);
    EXPECT_EQ(nazvy(*p->MUzly, 1), (std::vector<std::string>{"30", "11", "10", "9"}));
    // Going to another column starts ascending again, although the last order on column 1 was
    // descending.
    klikniZahlavi(p->LVUzly, 0);
    EXPECT_EQ(nazvy(*p->MUzly), (std::vector<std::string>{"(30)", "sad", "Sokolov", "Šumperk"}));
}

TEST_F(Panel, TwoSelectedObjectsLeaveOnlyDeleteWhichAsksOnceAndJournalsBothAsOneStep)
{
    // The page with the objects is brought to the front so that the button clicked below is
    // visible.
    p->PC->setCurrentWidget(p->TabSheet1);
    EXPECT_FALSE(p->BSmazEntitu->isEnabled());
    vyber(p->LVEntity, {0});
    EXPECT_TRUE(p->BSmazEntitu->isEnabled());
    EXPECT_TRUE(p->BKopirujEntitu->isEnabled());
    // The list is sorted by name, so rows 0, 1 and 2 are Les, Louka and Rybnik. Selecting 0 and 2
    // leaves Louka as the one that must survive.
    vyber(p->LVEntity, {0, 2});
    EXPECT_TRUE(p->BSmazEntitu->isEnabled());
    EXPECT_FALSE(p->BUpravEntitu->isEnabled());
    EXPECT_FALSE(p->BKopirujEntitu->isEnabled());
    // Answers each message with 0, here the confirming choice, and records in Videl what was
    // shown, so that both the number of questions and their wording can be checked.
    okno::TUzivatel u(0);
    QTest::mouseClick(p->BSmazEntitu, Qt::LeftButton);
    ASSERT_EQ(u.Videl.size(), 1u);
    EXPECT_EQ(u.Videl[0].text, "Přejete si skutečně odstranit objekt(y)?");
    EXPECT_EQ(nazvy(*p->MEntity), (std::vector<std::string>{"Louka"}));
    // Two deletions make four lines: ZACATEK, one line for each object and KONEC. The marks are
    // what lets a single undo take both back.
    ASSERT_EQ(oblast.Report.size(), 4u);
    EXPECT_EQ(oblast.Report[0], "ZACATEK");
    EXPECT_TRUE(oblast.Report[1].starts_with("ODSTRANENI ENTITA|1|Les|"));
    EXPECT_EQ(oblast.Report[3], "KONEC");
    EXPECT_TRUE(p->Zmena);
    int druh = 0;
    // Called on the area directly, past the panel: one call restores both objects, from 1 back to
    // 3. The panel's list does not know of it until it is refilled.
    Zpet(oblast, nullptr, druh);
    EXPECT_EQ(oblast.Entity->VratPocet(), 3);

    // One object alone: a lone line.
    p->NaplnSeznamy();
    // With all three objects back in the list, row 1 is Louka again.
    vyber(p->LVEntity, {1});
    QTest::mouseClick(p->BSmazEntitu, Qt::LeftButton);
    // (The undone group is dropped by the new edit, as after any undo.)
    ASSERT_EQ(oblast.Report.size(), 1u);
    EXPECT_TRUE(oblast.Report.back().starts_with("ODSTRANENI ENTITA|2|Louka|"));
}

TEST_F(Panel, CroppingAndTheMaintainerAreRefusedWhileEditsArePendingAndConfirmedOtherwise)
{
    // Only a journal line is added and the map stays as it is: a line in Report is enough to count
    // as a pending edit.
    PridejUpravu(oblast, "VYTVORENI " + oblast.Uzly->VratPrvni()->PrevedNaText());
    {
        // The answer 0 would confirm a question, so an unchanged Zmena shows that this message is
        // a refusal and not a question.
        okno::TUzivatel u(0);
        QTest::mouseClick(p->Button4, Qt::LeftButton);
        ASSERT_EQ(u.Videl.size(), 1u);
        EXPECT_NE(u.Videl[0].text.find("neuložené úpravy"), std::string::npos) << u.Videl[0].text;
        EXPECT_FALSE(p->Zmena);
        QTest::mouseClick(p->Button3, Qt::LeftButton);
        EXPECT_EQ(u.Videl.size(), 2u);
        EXPECT_FALSE(p->Zmena);
    }
    // The journal and its index are reset together; an index left from the removed line would
    // point past the end of the empty Report.
    oblast.Report.clear();
    oblast.IndexReportu = -1;
    // Declined: nothing changes.
    {
        // 1 is the second button of the SadaAnoNe pair, so here the user says no.
        okno::TUzivatel u(1);
        QTest::mouseClick(p->Button4, Qt::LeftButton);
        ASSERT_EQ(u.Videl.size(), 1u);
        EXPECT_EQ(u.Videl[0].sada, TFZprava::SadaAnoNe);
        EXPECT_EQ(oblast.Uzly->VratPocet(), 4);
        EXPECT_FALSE(p->Zmena);
    }
    // Confirmed: everything west of the line goes and the panel reports the change.
    {
        okno::TUzivatel u(0);
        QTest::mouseClick(p->Button4, Qt::LeftButton);
        // All four places are gone, and the list is empty without a call to NaplnSeznamy from
        // here: the panel refilled it itself.
        EXPECT_EQ(oblast.Uzly->VratPocet(), 0);
        EXPECT_EQ(p->MUzly->Pocet(), 0);
        EXPECT_TRUE(p->Zmena);
    }
}

TEST_F(Panel, TheStampImportReportsItsCountsAndRefillsThePlaces)
{
    // The hook takes the place of the file dialog and returns the path of a sample file, so the
    // import runs without anyone choosing.
    p->VyberSoubor = [](const QString&) {
        return QString::fromStdString((testsupport::dataDir() / "editing" / "znamky.csv").string());
    };
    okno::TUzivatel u(0);
    QTest::mouseClick(p->BCVTZ, Qt::LeftButton);
    ASSERT_EQ(u.Videl.size(), 1u);
    EXPECT_EQ(u.Videl[0].text, "Přidaných turistických známek: 2, upravených turistických známek: 0");
    EXPECT_EQ(u.Videl[0].ikona, TFZprava::IkonaInfo);
    // The fixture's four places and the two added ones make six.
    EXPECT_EQ(p->MUzly->Pocet(), 6);
    EXPECT_TRUE(p->Zmena);
    p->VyberSoubor = nullptr;
}

TEST_F(Panel, ConnectableMapsAreAddedEditedAndDeletedThroughTheDialogWithOneLineEach)
{
    p->PC->setCurrentWidget(p->TabSheet2);
    // Prepares what will be done in the dialog and must be called before the click that opens it,
    // because that click returns only after the dialog has closed. The captures are copies, as the
    // inner function runs after this one has returned.
    auto dialog = [](const char* id, int poloha) {
        okno::Potom(FSpojenaOblast, [=] {
            FSpojenaOblast->EIDOblasti->setText(QString::fromLatin1(id));
            FSpojenaOblast->CPoloha->setCurrentIndex(poloha);
            QTest::mouseClick(FSpojenaOblast->BOK, Qt::LeftButton);
        });
    };
    // Position 3 is written as V and position 0 as S. The ID 0 is padded to "000", while an empty
    // ID is accepted and stored as -1, which gives "000V0;-1S0;" for the two maps.
    dialog("0", 3);
    QTest::mouseClick(p->BNovaOblast, Qt::LeftButton);
    dialog("", 0);
    QTest::mouseClick(p->BNovaOblast, Qt::LeftButton);
    EXPECT_EQ(oblast.Sousede->PrevedNaText(), "000V0;-1S0;");
    ASSERT_EQ(oblast.Report.size(), 2u);
    // The line carries the whole list before and after the edit, split by "@@@". Before the first
    // map there was nothing, so the left side is empty.
    EXPECT_EQ(oblast.Report[0], "UPRAVA SPOJ|@@@000V0;");
    EXPECT_EQ(p->MOblasti->Pocet(), 2);

    // A text that is no integer: the system's conversion message, nothing changed.
    dialog("12a", 1);
    {
        okno::TUzivatel u(0);
        QTest::mouseClick(p->BNovaOblast, Qt::LeftButton);
        ASSERT_EQ(u.Videl.size(), 1u);
        EXPECT_EQ(u.Videl[0].text, "'12a' není platná celočíselná hodnota.");
    }
    EXPECT_EQ(oblast.Report.size(), 2u);

    // With two maps selected editing is off, but deleting takes both and writes one line, with the
    // right side empty.
    vyber(p->LVOblasti, {0, 1});
    EXPECT_FALSE(p->BUpravOblast->isEnabled());
    okno::TUzivatel u(0);
    QTest::mouseClick(p->BSmazOblast, Qt::LeftButton);
    EXPECT_EQ(oblast.Report.back(), "UPRAVA SPOJ|000V0;-1S0;@@@");
    EXPECT_EQ(p->MOblasti->Pocet(), 0);
}

TEST_F(Panel, ABatchImportThroughItsDialogAddsRowsAndIsOneUndoStep)
{
    testsupport::ScratchDir d;
    // The first track runs from Sokolov at 49.1, 16.1 to sad at 49.3, 16.3, the second from
    // Šumperk at 49.2, 16.2 to sad. Both ends of each track lie exactly on places of the area.
    testsupport::writeFile(d / "a.gpx", "<gpx><trk><trkseg><trkpt lat=\"49.1\" lon=\"16.1\"/><trkpt lat=\"49.15\" lon=\"16.15\"/>"
                                        "<trkpt lat=\"49.3\" lon=\"16.3\"/></trkseg></trk>"
                                        "<trk><trkseg><trkpt lat=\"49.2\" lon=\"16.2\"/><trkpt lat=\"49.3\" lon=\"16.3\"/>"
                                        "</trkseg></trk></gpx>");
    p->PC->setCurrentWidget(p->TSCesty);
    // The dialog is made only when there is none yet; the panel becomes its Qt parent and so
    // deletes it.
    if (!FImportCest)
        FImportCest = new TFImportCest(p);
    // The hook holds the scratch folder by reference, so it has to be cleared before the folder
    // goes out of scope at the end of the test.
    FImportCest->VyberSoubory = [&](const QString&) { return QStringList{QString::fromStdString((d / "a.gpx").string())}; };
    okno::Potom(FImportCest, [] {
        EXPECT_FALSE(FImportCest->BOK->isEnabled());
        QTest::mouseClick(FImportCest->BProchazet, Qt::LeftButton);
        EXPECT_TRUE(FImportCest->BOK->isEnabled());
        FImportCest->SEKoeficientDelky->setValue(5);
        QTest::mouseClick(FImportCest->BOK, Qt::LeftButton);
    });
    // Cleared right before the click, so that a true value afterwards can only come from the
    // import.
    p->Zmena = false;
    QTest::mouseClick(p->BImportHran, Qt::LeftButton);
    EXPECT_TRUE(p->Zmena);
    // Three paths of the fixture and one for each of the two tracks. The journal gets four lines
    // for them, and one undo brings the count back to 3.
    EXPECT_EQ(p->MHrany->Pocet(), 5);
    EXPECT_EQ(oblast.Report.size(), 4u);
    int druh = 0;
    Zpet(oblast, nullptr, druh);
    EXPECT_EQ(oblast.Hrany->VratPocet(), 3);
    FImportCest->VyberSoubory = nullptr;
}

TEST_F(Panel, TheSeamsImportTakesOverTheChosenAreasSeamsAndSaysHowMany)
{
    {
        // A second area exists only in this block, long enough to be saved. The import later reads
        // it from the disk.
        TOblast z;
        z.NastavSoubor("9");
        z.ID = 9;
        z.ZalohovatOblast = false;
        // Places 100 and 101 of area 9 both have a seam to place 10 of area 5. The import turns
        // the direction round, so place 10 receives "9-100;9-101;".
        for (int id : {100, 101}) {
            TUzel* u = mala::misto(z, id, "Hranice " + std::to_string(id), 16.1, 49.1);
            auto* s = new TSev;
            s->IDOblasti = 5;
            s->IDUzlu = 10;
            u->Svy->Pridej(s);
        }
        // Saved into the folder the panel has as SlozkaMap, which is where area 9 will be looked
        // for.
        ASSERT_TRUE(z.Uloz(o.mapy.path()).Ok());
    }
    p->VyberOblast = [] { return std::string("9"); };
    p->NastavTlacitka();
    ASSERT_TRUE(p->BImportSvu->isEnabled());
    okno::TUzivatel u(0);
    QTest::mouseClick(p->BImportSvu, Qt::LeftButton);
    ASSERT_EQ(u.Videl.size(), 1u);
    EXPECT_EQ(u.Videl[0].text, "Z oblasti 9 zkopírováno do oblasti 5 celkem 2 švů.");
    EXPECT_EQ(oblast.Uzly->NajdiPodleID(10)->Svy->PrevedNaText(), "9-100;9-101;");
    EXPECT_TRUE(p->Zmena);
    // An area that cannot be read changes nothing and counts 0.
    p->VyberOblast = [] { return std::string("77"); };
    QTest::mouseClick(p->BImportSvu, Qt::LeftButton);
    ASSERT_EQ(u.Videl.size(), 2u);
    EXPECT_EQ(u.Videl[1].text, "Z oblasti 77 zkopírováno do oblasti 5 celkem 0 švů.");
    p->VyberOblast = nullptr;
}

TEST_F(Panel, TheSortStateAndTheImportOptionsAreKeptInTheirSections)
{
    // The first click sorts by column 3 ascending and the second reverses it, so the stored state
    // must be 3 and false.
    klikniZahlavi(p->LVHrany, 3);
    klikniZahlavi(p->LVHrany, 3);
    ASSERT_NE(FImportCest, nullptr);
    FImportCest->SEKoeficientDelky->setValue(7);
    FImportCest->CBImportProfilu->setChecked(false);
    platform::TRegistr reg;
    UlozNastaveniOken(reg);
    // Each default passed here differs from the expected value, so a key that was never written
    // fails the check.
    EXPECT_EQ(reg.ReadInteger("FAdmin", "CestyRaditSloupec", -1), 3);
    EXPECT_FALSE(reg.ReadBool("FAdmin", "CestyRaditVzestupne", true));
    EXPECT_EQ(reg.ReadInteger("FAdmin", "MistaRaditSloupec", -1), 0);
    EXPECT_EQ(reg.ReadInteger("FImportCest", "KoeficientDelky", -1), 7);
    EXPECT_FALSE(reg.ReadBool("FImportCest", "ImportProfilu", true));

    reg.WriteInteger("FAdmin", "ObjektyRaditSloupec", 4);
    reg.WriteBool("FAdmin", "ObjektyRaditVzestupne", false);
    reg.WriteInteger("FImportCest", "KoeficientDelky", 40); // outside the form's range
    NactiNastaveniOken(reg);
    EXPECT_EQ(p->MEntity->Razeni.Sloupec, 4);
    EXPECT_FALSE(p->MEntity->Razeni.Vzestupne);
    EXPECT_EQ(p->MHrany->Razeni.Sloupec, 3);
    // A spin box cuts a value to its range, so the stored 40 becomes the maximum, 10.
    EXPECT_EQ(FImportCest->SEKoeficientDelky->value(), 10);
}

TEST_F(Panel, ThePlaceKindListSelectsByTheTypedPrefixUntilTwoSecondsPass)
{
    ASSERT_NE(FImportMist, nullptr);
    int zvoleno = -1;
    // Zobraz does not return before the dialog is closed, so the typing is arranged first and the
    // chosen row is kept in a variable outside.
    okno::Potom(FImportMist, [&] {
        QTest::keyClicks(FImportMist->CTyp, "ro");
        zvoleno = FImportMist->CTyp->currentIndex();
        EXPECT_TRUE(FImportMist->THledani->isActive());
        EXPECT_EQ(FImportMist->THledani->interval(), 2000);
        // Rather than wait two seconds, the test stops the timer and sends its timeout by hand.
        // The next key then starts a new prefix: Hledani is "k" and not "rok".
        FImportMist->THledani->stop();
        emit FImportMist->THledani->timeout({});
        QTest::keyClicks(FImportMist->CTyp, "k");
        EXPECT_EQ(FImportMist->Hledani, "k");
        FImportMist->reject();
    });
    FImportMist->Zobraz(&oblast, p->MUzly, &jmena);
    int prvni = -1;
    for (int i = 0; i < jmena.NazevTypuMista.VratPocet() && prvni < 0; ++i)
        if (MalaPismena(jmena.NazevTypuMista[i]).starts_with("ro"))
            prvni = i;
    // Both indexes start at -1, so without this check a list with no name in "ro" would pass as
    // equal.
    ASSERT_GE(prvni, 0);
    EXPECT_EQ(zvoleno, prvni);
}

TEST(PanelOkna, EditingModesMenuItemOpensThePanelOverTheOpenAreaAndItsButtonToo)
{
    okno::TOkno o;
    TForm1& w = *o.w;
    // The size and the seed are fixed, so each run works on the same generated area 21.
    gen::NastaveniSousedu n;
    n.zaklad.mist = 60;
    n.zaklad.seed = 5;
    n.cisla = {21};
    ASSERT_TRUE(gen::generujSousedy(n, o.mapy.path()).Ok());
    // The headers come first, since the header of area 21 is looked up in that catalogue before it
    // can be put among the opened areas.
    w.Stat->NactiHlavickyOblasti(o.mapy.path());
    w.Stat->OtevreneOblasti.Vyprazdni();
    w.Stat->OtevreneOblasti.Pridej(NajdiHlavickuOblasti(w.Stat->Hlavicky, 21));
    w.OtevriOblasti(true);
    ASSERT_NE(w.Oblast, nullptr);
    w.MRezimUprav->trigger();
    ASSERT_TRUE(w.MPanelUprav->isEnabled());
    int radku = -1;
    QString titulek;
    // The menu item returns only after the panel has closed, so the row count and the title are
    // taken while it is open and compared afterwards.
    okno::Potom(FAdmin, [&] {
        radku = FAdmin->MUzly->Pocet();
        titulek = FAdmin->windowTitle();
        QTest::mouseClick(FAdmin->BZavrit, Qt::LeftButton);
    });
    w.MPanelUprav->trigger();
    EXPECT_EQ(radku, w.Oblast->Uzly->VratPocet());
    EXPECT_TRUE(titulek.startsWith(QString::fromUtf8("Úpravy mapy : "))) << titulek.toStdString();
    EXPECT_EQ(FAdmin->windowTitle(), QString::fromUtf8("Úpravy mapy"));

    bool otevreno = false;
    okno::Potom(FAdmin, [&] {
        otevreno = true;
        FAdmin->reject();
    });
    QTest::mouseClick(w.BAdministrace, Qt::LeftButton);
    EXPECT_TRUE(otevreno);

    // The checker opens from the panel's button; both reviews' buttons are on.
    bool kontrolor = false;
    okno::Potom(FAdmin, [&] {
        EXPECT_TRUE(FAdmin->Button11->isEnabled());
        EXPECT_TRUE(FAdmin->Button12->isEnabled());
        // The inner step is arranged before the button is clicked, because the click opens the
        // checker on top of the panel; the panel is closed only after that.
        okno::Potom(FKontrolor, [&] {
            kontrolor = true;
            FKontrolor->close();
        });
        QTest::mouseClick(FAdmin->BitBtn2, Qt::LeftButton);
        FAdmin->reject();
    });
    w.MPanelUprav->trigger();
    EXPECT_TRUE(kontrolor);
}

TEST(PanelOkna, SplittingAPathByANewPlaceIsOneStepAndCancellingItLeavesNoLine)
{
    okno::TOkno o;
    TForm1& w = *o.w;
    gen::NastaveniSousedu n;
    n.zaklad.mist = 60;
    n.zaklad.seed = 5;
    n.cisla = {21};
    ASSERT_TRUE(gen::generujSousedy(n, o.mapy.path()).Ok());
    w.Stat->NactiHlavickyOblasti(o.mapy.path());
    w.Stat->OtevreneOblasti.Vyprazdni();
    w.Stat->OtevreneOblasti.Pridej(NajdiHlavickuOblasti(w.Stat->Hlavicky, 21));
    w.OtevriOblasti(true);
    ASSERT_NE(w.Oblast, nullptr);
    // Needs the opened area, so it follows the check that there is one.
    w.DialogyNovych = PotvrzeniBezDialogu(*w.Oblast);
    w.MRezimUprav->trigger();
    const int cest = w.Oblast->Hrany->VratPocet();
    const int mist = w.Oblast->Uzly->VratPocet();
    w.FRozdeleni = new TFRozdeleni(&w);
    // Cancelling goes first: it must leave the map as it was, because the second pass compares
    // with the same starting counts.
    for (const bool potvrdit : {false, true}) {
        int radkuCest = -1;
        okno::Potom(FAdmin, [&] {
            FAdmin->PC->setCurrentWidget(FAdmin->TSCesty);
            FAdmin->LVHrany->selectRow(0);
            ASSERT_TRUE(FAdmin->BRozdelit->isEnabled());
            okno::Potom(w.FRozdeleni, [&] {
                // No place position yet: the user types the distance and the times.
                w.FRozdeleni->EDelka->setText(QStringLiteral("0.1"));
                // The times are copied from the labels showing the current ones, so the form gets
                // values it accepts for whichever path is in row 0.
                w.FRozdeleni->ECasTam->setText(w.FRozdeleni->LAktCasTam->text());
                w.FRozdeleni->ECasZpet->setText(w.FRozdeleni->LAktCasZpet->text());
                if (potvrdit)
                    w.FRozdeleni->BOK->click();
                else
                    w.FRozdeleni->reject();
            });
            QTest::mouseClick(FAdmin->BRozdelit, Qt::LeftButton);
            radkuCest = FAdmin->MHrany->Pocet();
            FAdmin->reject();
        });
        w.MPanelUprav->trigger();
        if (!potvrdit) {
            EXPECT_TRUE(w.Oblast->Report.empty());
            EXPECT_EQ(radkuCest, cest);
            continue;
        }
        // One path becomes two and one place is new, so both counts grow by one.
        EXPECT_EQ(w.Oblast->Hrany->VratPocet(), cest + 1);
        EXPECT_EQ(w.Oblast->Uzly->VratPocet(), mist + 1);
        EXPECT_EQ(radkuCest, cest + 1);
        ASSERT_GE(w.Oblast->Report.size(), 4u);
        EXPECT_EQ(w.Oblast->Report.front(), "ZACATEK");
        EXPECT_EQ(w.Oblast->Report.back(), "KONEC");
        // The main window took the change: undo takes the whole split back in one step.
        w.MZpet->trigger();
        EXPECT_EQ(w.Oblast->Hrany->VratPocet(), cest);
        EXPECT_EQ(w.Oblast->Uzly->VratPocet(), mist);
    }
}

} // namespace
