// The main window's settings command and applying confirmed settings, and the colour motifs of
// the profile's pop-up menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <set>

#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "model/Stat.h"
#include "platform/Ini.h"
#include "platform/Registr.h"
#include "route/Profil.h"
#include "model/Trasa.h"
#include "settings/Jazyk.h"
#include "settings/Zpravy.h"
#include "tests/app/Unit1Okno.h"
#include "tools/gen/PruchoziMista.h"

namespace {

// A shown main window with the generated area open and a route found through three places.
struct TSTrasou {
    // Declared before w because members are initialised in this order and w refers to the window
    // that o owns.
    okno::TOkno o;
    TForm1& w = *o.w;
    testsupport::ScratchDir motivy;

    // The constructor gives up quietly when the area can't be found or opened, since a gtest
    // ASSERT can't be used in a constructor. Each test therefore first asserts that w.Trasa is not
    // null.
    TSTrasou()
    {
        FNast->SlozkaMotivu = motivy.path();
        // A fixed seed gives the same area on every run. The number 7 must match the one passed to
        // NajdiHlavickuOblasti below.
        gen::Nastaveni n;
        n.mist = 120;
        n.cislo = 7;
        n.seed = 11;
        n.nazev = "Hřebeny";
        EXPECT_TRUE(gen::generuj(n, o.mapy.path()).Ok());
        w.Stat->NactiHlavickyOblasti(o.mapy.path());
        THlavickaOblasti* h = NajdiHlavickuOblasti(w.Stat->Hlavicky, 7);
        if (!h)
            return;
        // The list is emptied first so that the generated area is the only one opened.
        w.Stat->OtevreneOblasti.Vyprazdni();
        w.Stat->OtevreneOblasti.Pridej(h);
        w.OtevriOblasti(true);
        if (!w.Oblast)
            return;
        // All path types are allowed and unmarked paths too, so these filters can't keep the
        // search from joining the three places.
        FNast->Trasa.Typ.fill(true);
        FNast->Trasa.PouzeZnaceneCesty = false;
        FNast->Trasa.Okamzite = false;
        // Each place is inserted at the index equal to the current count, so it goes to the end
        // and the places keep their order.
        for (TUzel* u : gen::triPruchoziMista(*w.Oblast, 12))
            w.PridejPruchoziMisto(w.LVPruchoziMista->Model()->VratPocet(), u);
        w.BNajdiTrasu->click();
        QApplication::processEvents();
    }

    // Collects the addresses of the cached legs, so two calls can be compared by identity.
    // VratDalsi takes no argument, which means the list itself holds the position; don't start
    // another walk of Mezivysledky inside this one.
    std::set<TTrasa*> Useky() const
    {
        std::set<TTrasa*> s;
        for (TTrasa* t = w.Oblast->Mezivysledky->VratPrvni(); t; t = w.Oblast->Mezivysledky->VratDalsi())
            s.insert(t);
        return s;
    }
};

// Runs the settings command from the main menu; `behem` works in the dialog, then OK.
void PotvrdNastaveni(TForm1& w, std::function<void()> behem, bool ok = true)
{
    // The timer has to be set before the command is triggered. The trigger returns only when the
    // dialog closes, so the queued lambda runs inside the dialog's own event loop. That is also
    // why `behem` may capture the caller's locals by reference.
    QTimer::singleShot(0, [=] {
        behem();
        (ok ? FNast->BOK : FNast->BStorno)->click();
    });
    w.MNastaveni->trigger();
    // Lets events still queued after the dialog closed run before the caller checks the results.
    QApplication::processEvents();
}

// Looks for an exact match and stops at the first one, so blended edge pixels don't count and at
// least one pixel must have the pure colour.
bool ObrazekMaBarvu(const QImage& obraz, TColor barva)
{
    const QColor c = BarvaQt(barva);
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (obraz.pixelColor(x, y) == c)
                return true;
    return false;
}

} // namespace

// A new colour must reach the map picture while the route object and its cached legs stay the same
// ones.
TEST(MainWindowSettings, AColourChangeRedrawsWithoutANewSearch)
{
    TSTrasou s;
    ASSERT_NE(s.w.Trasa, nullptr);
    const std::set<TTrasa*> useky = s.Useky();
    ASSERT_FALSE(useky.empty());
    const TTrasa* trasa = s.w.Trasa;
    const int snimku = s.w.PocetKresleniMapy;
    const TColor nova = 0x7F00FF;
    // The colour must be absent beforehand, otherwise finding it after the dialog would prove
    // nothing.
    ASSERT_FALSE(ObrazekMaBarvu(s.w.IMapa->Bitmapa, nova));

    PotvrdNastaveni(s.w, [&] { FNast->PMBarvaTrasy->NastavBarvu(nova); });
    EXPECT_EQ(FNast->Mapa.BarvaTrasy, nova);
    // The same route pointer together with the same set of leg pointers shows that the search did
    // not run again.
    EXPECT_EQ(s.w.Trasa, trasa);
    EXPECT_EQ(s.Useky(), useky);
    EXPECT_GT(s.w.PocetKresleniMapy, snimku);
    EXPECT_TRUE(ObrazekMaBarvu(s.w.IMapa->Bitmapa, nova));
    EXPECT_EQ(s.w.Progress->value(), 0);

    // A cancelled dialog changes nothing.
    const int poPotvrzeni = s.w.PocetKresleniMapy;
    // The control gets a new colour and the dialog is then cancelled, so neither the setting nor
    // the drawing count may move.
    PotvrdNastaveni(s.w, [&] { FNast->PMBarvaTrasy->NastavBarvu(0x00FF00); }, false);
    EXPECT_EQ(FNast->Mapa.BarvaTrasy, nova);
    EXPECT_EQ(s.w.PocetKresleniMapy, poPotvrzeni);
}

TEST(MainWindowSettings, TouchingARoutePageControlSearchesAgain)
{
    TSTrasou s;
    ASSERT_NE(s.w.Trasa, nullptr);
    const std::set<TTrasa*> useky = s.Useky();
    ASSERT_FALSE(useky.empty());
    // Set back to what it was: touched all the same.
    PotvrdNastaveni(s.w, [&] {
        // Item 0 goes from checked to unchecked and back, so the values end up equal to the old
        // ones. Comparing values would see no change; the search must start because the control
        // was touched.
        FNast->CLBTrasaTyp->item(0)->setCheckState(Qt::Unchecked);
        FNast->CLBTrasaTyp->item(0)->setCheckState(Qt::Checked);
    });
    ASSERT_NE(s.w.Trasa, nullptr);
    const std::set<TTrasa*> po = s.Useky();
    EXPECT_FALSE(po.empty());
    for (TTrasa* t : po)
        EXPECT_EQ(useky.count(t), 0u) << "a leg of the old cache survived";
}

TEST(MainWindowSettings, PathAmountMenuFollowsTheSetting)
{
    okno::TOkno o;
    // Details 1 to 5 each have their own menu item. Values outside that range, here 0, 9 and -2,
    // fall back to the middle one, MStredneCest.
    const struct {
        int detail;
        const char* polozka;
    } pripady[] = {{1, "MMaloCest"}, {2, "MMeneCest"}, {3, "MStredneCest"}, {4, "MViceCest"},
                   {5, "MHodneCest"}, {0, "MStredneCest"}, {9, "MStredneCest"}, {-2, "MStredneCest"}};
    for (const auto& p : pripady) {
        // Other items are checked by hand before each case. Without this the last three cases,
        // which expect the same item, could pass on the state left by the case before.
        o.w->MDetail[0]->setChecked(true);
        o.w->MDetail[4]->setChecked(true);
        FNast->Mapa.Detail = p.detail;
        // The switch follows the parity of the detail, so it flips with every case: 1 off, 2 on,
        // and so on to 9 off and -2 on.
        FNast->Itinerar.Nepojmenovane = p.detail % 2 == 0;
        o.w->PouzijNastaveni();
        // Each item is compared by its object name, so the test also fails when a second item
        // stays checked.
        for (QAction* a : o.w->MDetail)
            EXPECT_EQ(a->isChecked(), a->objectName() == QString::fromLatin1(p.polozka)) << p.detail;
        EXPECT_EQ(o.w->MNepojmenovane->isChecked(), p.detail % 2 == 0) << p.detail;
    }
}

// The captions of the itinerary's rows, as the list shows them.
std::vector<std::string> PopiskyItinerare(const TForm1& w)
{
    // A vector keeps the order and repeated captions, so comparing two results compares the whole
    // list row by row.
    std::vector<std::string> v;
    for (const platform::TRadek& r : w.LVItinerar->Model()->Radky())
        v.push_back(r.Caption);
    return v;
}

TEST(MainWindowSettings, TheJunctionSwitchesOfTheViewMenuListTheItineraryAgain)
{
    TSTrasou s;
    ASSERT_NE(s.w.Trasa, nullptr);
    // Both switches through the view menu, from off.
    if (s.w.MNepojmenovane->isChecked())
        s.w.MNepojmenovane->trigger();
    // Switched off by triggering the action rather than by writing the setting, so the menu and
    // FNast agree from the start.
    if (s.w.MAutoNazev->isChecked())
        s.w.MAutoNazev->trigger();
    ASSERT_FALSE(FNast->Itinerar.Nepojmenovane);
    ASSERT_FALSE(FNast->Itinerar.AutoNazev);
    const std::vector<std::string> pojmenovane = PopiskyItinerare(s.w);
    // The statistics serve as a control: the junction switches must change the itinerary and leave
    // this list at the same length.
    const int statistika = s.w.LVStatistika->Model()->VratPocet();
    ASSERT_GT(statistika, 0);

    s.w.MNepojmenovane->trigger();
    EXPECT_TRUE(FNast->Itinerar.Nepojmenovane);
    const std::vector<std::string> vsechny = PopiskyItinerare(s.w);
    // The route passes unnamed junctions, which the itinerary lists only now.
    EXPECT_GT(vsechny.size(), pojmenovane.size());
    EXPECT_EQ(s.w.LVStatistika->Model()->VratPocet(), statistika);

    s.w.MAutoNazev->trigger();
    EXPECT_TRUE(FNast->Itinerar.AutoNazev);
    const std::vector<std::string> nazvane = PopiskyItinerare(s.w);
    // Automatic names change captions only. The number of rows stays the same while at least one
    // caption differs.
    EXPECT_EQ(nazvane.size(), vsechny.size());
    EXPECT_NE(nazvane, vsechny) << "the junctions got no names of their own";

    // With both switches off again the list must equal the first one exactly, rows and captions
    // alike.
    s.w.MNepojmenovane->trigger();
    s.w.MAutoNazev->trigger();
    EXPECT_EQ(PopiskyItinerare(s.w), pojmenovane);
    EXPECT_EQ(s.w.Progress->value(), 0);

    // Without a route only the setting changes.
    s.w.ZavriTrasu(true);
    // The switch was left off above, so this turns it on. The list must stay empty, as there is no
    // route to fill it from.
    s.w.MNepojmenovane->trigger();
    EXPECT_TRUE(FNast->Itinerar.Nepojmenovane);
    EXPECT_EQ(s.w.LVItinerar->Model()->VratPocet(), 0);
}

TEST(MainWindowSettings, ThePageFollowsTheSendersTag)
{
    okno::TOkno o;
    // Tags 0 to 3 each choose a page; a tag without a page, here 7, opens the route page.
    const struct {
        int tag;
        QWidget* stranka;
    } pripady[] = {{0, FNast->TSTrasa}, {1, FNast->TSProfil}, {2, FNast->TSMapa}, {3, FNast->TSItinerar}, {7, FNast->TSTrasa}};
    for (const auto& p : pripady) {
        // Starts as null, so the comparison fails if the dialog never opened. The page is read
        // while the dialog is open, and cancelling keeps one case from affecting the next.
        QWidget* ukazana = nullptr;
        QTimer::singleShot(0, [&] {
            ukazana = FNast->PCNastaveni->currentWidget();
            FNast->BStorno->click();
        });
        o.w->MNastaveniClick(p.tag);
        EXPECT_EQ(ukazana, p.stranka) << p.tag;
    }
    // The itinerary's pop-up item opens the itinerary page; a column narrowed to nothing is
    // offered unchecked.
    FNast->Itinerar.Sloupec.fill(true);
    // The stored flags were all set to true just before, so an unchecked column 2 in the dialog
    // can only come from its zero width.
    o.w->LVItinerar->header()->resizeSection(2, 0);
    QWidget* ukazana = nullptr;
    // The starting values are the opposite of the expected ones, so the checks fail if the lambda
    // never ran.
    Qt::CheckState sloupec2 = Qt::Checked, sloupec1 = Qt::Unchecked;
    QTimer::singleShot(0, [&] {
        ukazana = FNast->PCNastaveni->currentWidget();
        sloupec2 = FNast->CLBItinerar->item(2)->checkState();
        sloupec1 = FNast->CLBItinerar->item(1)->checkState();
        FNast->BStorno->click();
    });
    ASSERT_NE(o.w->MNastaveniItinerare, nullptr);
    o.w->MNastaveniItinerare->trigger();
    EXPECT_EQ(ukazana, FNast->TSItinerar);
    EXPECT_EQ(sloupec2, Qt::Unchecked);
    EXPECT_EQ(sloupec1, Qt::Checked);
}

TEST(MainWindowSettings, WithoutAnAreaConfirmingDrawsNothing)
{
    okno::TOkno o;
    const int snimku = o.w->PocetKresleniMapy;
    PotvrdNastaveni(*o.w, [] { FNast->CBMPosuvneListy->setChecked(true); });
    EXPECT_TRUE(FNast->Mapa.PosuvneListy);
    // isVisibleTo asks whether the scroll bar would show if its window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_TRUE(o.w->SBMapaHoriz->isVisibleTo(o.w.get()));
    EXPECT_EQ(o.w->PocetKresleniMapy, snimku);
}

// ---------------------------------------------------------------------------------------------

TEST(ColourMotifs, SavedWithoutAnExtensionGetsIniAndOneKeyGivesTheDefaults)
{
    testsupport::DocasneNastaveni nast;
    testsupport::ScratchDir slozka;
    TFNast n;
    // The test does not create the Motivy subfolder itself, so saving must work without the folder
    // being prepared here.
    n.SlozkaMotivu = slozka.path() / "Motivy";
    n.NastavOvladace();
    // Only the controls are changed, not n.Profil, so the saved file must take its values from the
    // controls.
    n.PPBarvaNebe1->NastavBarvu(0x0000FF);
    n.CBPKrivka->setChecked(true);
    struct Pripad {
        const char* zadano;
        const char* soubor;
    } pripady[] = {{"Vecer", "Vecer.ini"}, {"Rano.INI", "Rano.INI"}, {"Noc.txt", "Noc.txt.ini"}};
    // The extension is matched without regard to case, so "Rano.INI" stays as it is. Another
    // extension is kept and .ini added after it: "Noc.txt" becomes "Noc.txt.ini".
    for (const Pripad& p : pripady) {
        {
            // The chosen path has to be in place before PBUlozitClick runs. The inner block ends u
            // before the next case sets up its own.
            okno::TUzivatel u(0, QString::fromStdString((n.SlozkaMotivu / p.zadano).string()));
            n.PBUlozitClick();
        }
        EXPECT_TRUE(std::filesystem::exists(n.SlozkaMotivu / p.soubor)) << p.zadano;
    }
    platform::TIniSoubor ini;
    ini.Nacti(n.SlozkaMotivu / "Vecer.ini");
    // The vector comparison fixes the order of the keys as well as their names.
    EXPECT_EQ(ini.Klice("Profil"),
              (std::vector<std::string>{"Nebe", "Zeme", "Krivka", "PodkladNazvu", "BarevnyPrechodNebe",
                                        "BarevnyPrechodZeme", "BarvaZeme1", "BarvaZeme2", "BarvaNebe1", "BarvaNebe2",
                                        "BarvaPodkladu", "BarvaMrizek", "BarvaOs", "BarvaKrivky", "BarvaPodkladuNazvu",
                                        "FontVelikost", "FontNazev", "FontBarva"}));
    // Colours are written as decimal numbers, so 0x0000FF becomes 255, and a checked box is
    // written as 1.
    EXPECT_EQ(ini.ReadString("Profil", "BarvaNebe1", ""), "255");
    EXPECT_EQ(ini.ReadString("Profil", "Krivka", ""), "1");

    // A file with the curve alone: everything else at its default.
    testsupport::writeFile(slozka / "jen.ini", "[Profil]\nKrivka=1\nZeme=ano\n");
    // Zeme holds a word instead of a number, and its box must still end up checked.
    n.NactiMotiv(slozka / "jen.ini");
    EXPECT_TRUE(n.CBPKrivka->isChecked());
    EXPECT_TRUE(n.CBPNebe->isChecked());
    EXPECT_TRUE(n.CBPZeme->isChecked());
    EXPECT_TRUE(n.RBPBarevnyPrechodNebe->isChecked());
    EXPECT_TRUE(n.RBPBarevnyPrechodZeme->isChecked());
    // This control still held 0x0000FF from the saving part, so a missing key must put the default
    // in and not keep the old value.
    EXPECT_EQ(n.PPBarvaNebe1->Barva(), 0x9F6B00u);
    EXPECT_EQ(n.PPBarvaNebe2->Barva(), 0x9FE2FFu);
    EXPECT_EQ(n.PPBarvaMrizek->Barva(), 0x9F9E6Eu);
    EXPECT_EQ(n.PPBarvaPodkladu->Barva(), n.Profil.BarvaNebe1);
    EXPECT_EQ(n.EPUkazkovyText->font().family(), QStringLiteral("Calibri"));
    EXPECT_EQ(n.EPUkazkovyText->font().pointSize(), 10);
    // A motif with the curve off while it is on turns the path kinds on.
    testsupport::writeFile(slozka / "bez.ini", "[Profil]\nKrivka=0\n");
    // This relies on the previous load having left the curve on; the path kinds are checked
    // because the curve goes from on to off.
    n.NactiMotiv(slozka / "bez.ini");
    EXPECT_FALSE(n.CBPKrivka->isChecked());
    EXPECT_TRUE(n.CBPTypCesty->isChecked());
}

TEST(ColourMotifs, AppliedFromThePopUpMenuLastsOnlyThisRun)
{
    TSTrasou s;
    ASSERT_NE(s.w.Trasa, nullptr);
    testsupport::writeFile(s.motivy / "Modry.ini", "[Profil]\nBarvaNebe1=16711680\nKrivka=1\n");
    testsupport::writeFile(s.motivy / "Zeleny & svetly.ini", "[Profil]\nBarvaNebe1=65280\n");
    // A file with another extension must not show up in the menu.
    testsupport::writeFile(s.motivy / "poznamka.txt", "");
    QMenu menu;
    s.w.NaplnMenuMotivu(&menu);
    std::set<QString> nazvy;
    // A menu text uses & to mark a shortcut letter, so a real ampersand is stored doubled. It is
    // undone here to compare with the file name.
    for (QAction* a : menu.actions())
        nazvy.insert(a->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
    EXPECT_EQ(nazvy, (std::set<QString>{QStringLiteral("Modry"), QStringLiteral("Zeleny & svetly")}));

    const std::string pred = s.o.nastaveni.Obsah();
    // The item is found by its data, which holds the plain name without the doubled ampersand.
    for (QAction* a : menu.actions())
        if (a->data().toString() == QStringLiteral("Modry"))
            a->trigger();
    // 16711680 in the file is 0xFF0000.
    EXPECT_EQ(FNast->Profil.BarvaNebe1, 0xFF0000u);
    EXPECT_TRUE(FNast->Profil.Krivka);
    EXPECT_EQ(s.w.Progress->value(), 0);
    EXPECT_EQ(s.o.nastaveni.Obsah(), pred);
    // The next run reads the previous colours.
    TFNast dalsi;
    // A second settings object reads the store afresh. It gets the default colour, which shows
    // that the motif changed FNast in memory only.
    EXPECT_EQ(dalsi.Profil.BarvaNebe1, 0x9F6B00u);
    EXPECT_FALSE(dalsi.Profil.Krivka);
    // NastaveniProgramu must point to FNast for the rest of the run, because dalsi is a local that
    // ends with this test.
    NastaveniProgramu = FNast;

    // A motif deleted after the menu was built applies nothing.
    std::filesystem::remove(s.motivy / "Zeleny & svetly.ini");
    for (QAction* a : menu.actions())
        if (a->data().toString() != QStringLiteral("Modry"))
            a->trigger();
    // Still the colour from Modry; the deleted motif would have given 65280, which is 0x00FF00.
    EXPECT_EQ(FNast->Profil.BarvaNebe1, 0xFF0000u);

    // An empty folder gives an empty menu.
    std::filesystem::remove(s.motivy / "Modry.ini");
    // The same menu is filled again, so the two old items must be removed first for it to come out
    // empty.
    s.w.NaplnMenuMotivu(&menu);
    EXPECT_TRUE(menu.actions().empty());
}

TEST(ColourMotifs, TheProfilesPopUpMenuListsTheMotifFilesAndAppliesTheOneClicked)
{
    TSTrasou s;
    ASSERT_NE(s.w.Trasa, nullptr);
    ASSERT_NE(s.w.Profil, nullptr);
    testsupport::writeFile(s.motivy / "Modry.ini", "[Profil]\nBarvaNebe1=16711680\nKrivka=1\n");
    testsupport::writeFile(s.motivy / "Zeleny.ini", "[Profil]\nBarvaNebe1=65280\n");
    testsupport::writeFile(s.motivy / "poznamka.txt", "");
    // A snapshot of the store, compared again after the motif has been applied.
    const std::string pred = s.o.nastaveni.Obsah();

    // A right click on the profile opens its pop-up menu with one item per motif file.
    const QPoint bod(s.w.Profil->LevyOkraj + 5, s.w.IProfil->height() / 2);
    QTest::mousePress(s.w.IProfil, Qt::RightButton, {}, bod);
    // The menu opens through the event loop, so the test waits up to three seconds instead of
    // checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.w.PopUpMapa->isVisible(); }, 3000));
    ASSERT_TRUE(s.w.MMotivProfilu->menuAction()->isVisible());
    std::set<QString> nazvy;
    for (QAction* a : s.w.MMotivProfilu->actions())
        nazvy.insert(a->text());
    EXPECT_EQ(nazvy, (std::set<QString>{QStringLiteral("Modry"), QStringLiteral("Zeleny")}));

    // The submenu opens under the mouse and a click on "Modry" applies it.
    QTest::mouseClick(s.w.PopUpMapa, Qt::LeftButton, {},
                      s.w.PopUpMapa->actionGeometry(s.w.MMotivProfilu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.w.MMotivProfilu->isVisible(); }, 3000));
    QAction* modry = nullptr;
    for (QAction* a : s.w.MMotivProfilu->actions())
        if (a->text() == QStringLiteral("Modry"))
            modry = a;
    ASSERT_NE(modry, nullptr);
    QTest::mouseClick(s.w.MMotivProfilu, Qt::LeftButton, {}, s.w.MMotivProfilu->actionGeometry(modry).center());
    // Waits for the setting itself, as the click may take effect only after further events have
    // run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FNast->Profil.BarvaNebe1 == 0xFF0000u; }, 3000));
    EXPECT_TRUE(FNast->Profil.Krivka);
    EXPECT_FALSE(s.w.PopUpMapa->isVisible());
    EXPECT_FALSE(s.w.PopUpZobrazeno);
    // For this run only: the store is not written.
    EXPECT_EQ(s.o.nastaveni.Obsah(), pred);

    // The path amounts stay in the main menu after the profile's menu hid its own copy.
    const QList<QAction*> zobrazeni = s.w.MZobrazeni->actions();
    ASSERT_TRUE(zobrazeni.contains(s.w.MMnozstviCest->menuAction()));
    EXPECT_TRUE(s.w.MMnozstviCest->menuAction()->isVisible());
    EXPECT_FALSE(s.w.MMnozstviCestMapy->menuAction()->isVisible());
    // Both menus share the same QAction objects. Hiding the copy must therefore go through its
    // menuAction; hiding the shared items would empty the main menu too.
    EXPECT_EQ(s.w.MMnozstviCestMapy->actions(), s.w.MMnozstviCest->actions());
}

TEST(MainWindowSettings, ALanguageLoadRenamesTheDialogsLists)
{
    okno::TOkno o;
    testsupport::ScratchDir jazyky;
    // The number after LVItinerar is the column's index counted from zero, so LVItinerar22 names
    // item 22. Only a few keys are given, to see what happens to the others.
    testsupport::writeFile(jazyky / "English.ini",
                           "[Form1]\nLVItinerar0=Name\nLVItinerar22=Legs down\n"
                           "[NazevTypuCesty]\n1=Footpath\n[NazevZnaceniLyze]\n1=Red ski trail\n");
    TZpravyOken katalog;
    NactiJazyk({"English", jazyky.path(), false, o.w.get(), &o.w->Nazvy, &katalog});
    EXPECT_EQ(FNast->CLBItinerar->count(), PocetSloupcuItinerare);
    EXPECT_EQ(FNast->CLBItinerar->item(0)->text(), QStringLiteral("Name"));
    EXPECT_EQ(FNast->CLBItinerar->item(22)->text(), QStringLiteral("Legs down"));
    // Column 1 has no key in the language file, so it keeps its Czech caption.
    EXPECT_EQ(FNast->CLBItinerar->item(1)->text(), QString::fromUtf8("Vzdálenost"));
    ASSERT_EQ(FNast->CLBTrasaTyp->count(), 12);
    // Path types use the key number as the index: key 1 renames item 1.
    EXPECT_EQ(FNast->CLBTrasaTyp->item(1)->text(), QStringLiteral("Footpath"));
    ASSERT_EQ(FNast->CLBTrasaZnaceniSport->count(), 10);
    // Ski markings are shifted by one: key 1 renames item 0.
    EXPECT_EQ(FNast->CLBTrasaZnaceniSport->item(0)->text(), QStringLiteral("Red ski trail"));
}
