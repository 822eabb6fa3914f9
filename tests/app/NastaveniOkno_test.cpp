// The settings window's pages: what they show of the settings, the rules among their controls,
// the speed examples, and what OK, Cancel and the reset leave in the settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/NastTras.h"
#include "app/Nastaveni.h"
#include "app/Zprava.h"
#include "model/NazvyKonstant.h"
#include "platform/Ini.h"
#include "platform/Registr.h"
#include "settings/NastaveniOken.h"
#include "tests/app/Unit1Okno.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/TestSupport.h"

namespace {

// Each test gets a fresh settings window over scratch folders, then follows values from the
// setting fields into the controls, back into the fields and on to the store. Some tests run the
// window modally through Spust. Others call NastavOvladace and PrevezmiOvladace directly, which
// fill the controls and read them back without opening anything. The store is checked through a
// new TRegistr or as the whole text from nast.Obsah(). The route list and diary dialogs are driven
// the same way, by a timer queued before the modal call.
class NastaveniOkno : public ::testing::Test {
protected:
    // Language and motif folders are redirected before a test opens the window, so the lists and
    // file dialogs see what the test put there. The "Motivy" subfolder is only named here, not
    // created.
    void SetUp() override
    {
        n = std::make_unique<TFNast>();
        n->SlozkaJazyku = jazyky.path();
        n->SlozkaMotivu = motivy.path() / "Motivy";
    }
    // Runs the dialog on a page; `behem` works in it, then OK (or Cancel) closes it.
    bool Spust(std::function<void()> behem, bool ok = true, QWidget* stranka = nullptr)
    {
        // Zobraz blocks until the window closes, so the work has to be queued first; the zero
        // timer fires inside the dialog's own event loop. Capturing by reference holds because
        // Spust does not return before Zobraz does.
        QTimer::singleShot(0, [&] {
            behem();
            (ok ? n->BOK : n->BStorno)->click();
        });
        // The result is true after OK and false after Cancel, which the tests use as proof of how
        // the window closed. Without a page given, the route page is opened.
        return n->Zobraz(stranka ? stranka : n->TSTrasa, nullptr, &TNazvyKonstant::Vestavene());
    }
    // Members are destroyed in reverse order, so the window goes first, then the folders and last
    // the settings store it works with. Keep n at the end.
    testsupport::DocasneNastaveni nast;
    testsupport::ScratchDir jazyky;
    testsupport::ScratchDir motivy;
    std::unique_ptr<TFNast> n;
};

} // namespace

TEST_F(NastaveniOkno, ScaleListsShowTheSettingAndTakeOnlyAChosenItem)
{
    // The ratio 0.28 reads as 1:1.000.000 on the X axis, so 0.02 gives 0.02 / 0.28 * 1,000,000,
    // about 71,428, shown rounded as 1:71.000. That text is no list item, hence index -1, and OK
    // must keep 0.02 instead of storing the rounded figure.
    QString x, y;
    int ix = 0, iy = 0;
    ASSERT_TRUE(Spust([&] {
        x = n->CPPomerX->currentText();
        y = n->CPPomerY->currentText();
        ix = n->CPPomerX->currentIndex();
        iy = n->CPPomerY->currentIndex();
    }));
    EXPECT_EQ(x, QStringLiteral("1:71.000"));
    EXPECT_EQ(y, QStringLiteral("1:7.100"));
    EXPECT_EQ(ix, -1);
    EXPECT_EQ(iy, -1);
    EXPECT_DOUBLE_EQ(n->Profil.PomerX, 0.02);
    EXPECT_DOUBLE_EQ(n->Profil.PomerY, 2);

    // Choosing an item checks the preset button; OK stores 28 times the item's ratio.
    n->Profil.AutoX = true;
    n->Profil.AutoY = true;
    bool preset = false;
    ASSERT_TRUE(Spust([&] {
        n->CPPomerX->setCurrentIndex(6);
        // Qt sends activated only for a user's pick, not for setCurrentIndex, so the test emits it
        // to run what a real choice would run.
        emit n->CPPomerX->activated(6);
        n->CPPomerY->setCurrentIndex(0);
        emit n->CPPomerY->activated(0);
        preset = n->RBPNeAutoX->isChecked() && n->RBPNeAutoY->isChecked();
    }));
    EXPECT_TRUE(preset);
    EXPECT_EQ(n->CPPomerX->itemText(6), QStringLiteral("1:1.000.000"));
    EXPECT_DOUBLE_EQ(n->Profil.PomerX, 0.28);
    EXPECT_DOUBLE_EQ(n->Profil.PomerY, 0.28);
    EXPECT_FALSE(n->Profil.AutoX);
    EXPECT_FALSE(n->Profil.AutoY);
    // A new TRegistr is asked, not the window, so this shows that OK reached the store and in
    // which text form the number is kept.
    EXPECT_EQ(platform::TRegistr().Hodnota("Profil", "PomerX"), std::optional<std::string>("0.28"));
    // Shown again, the stored ratio reads as the item it came from.
    ASSERT_TRUE(Spust([&] { x = n->CPPomerX->currentText(); }));
    EXPECT_EQ(x, QStringLiteral("1:1.000.000"));
}

TEST_F(NastaveniOkno, ProfileLineSwitchesKeepOneOn)
{
    // The rows pin two rules: at least one of the three lines stays on, and the curve and the path
    // kinds exclude each other. In the first row only the ground is on; clicking it off would
    // leave nothing, so the curve comes on.
    struct Pripad {
        const char* popis;
        bool zeme, krivka, typ; // before the click
        int klik;               // 0 ground, 1 curve, 2 path kinds: the box clicked (toggled)
        bool zemePo, krivkaPo, typPo;
    };
    const Pripad pripady[] = {
        {"ground off with the others off turns the curve on", true, false, false, 0, false, true, false},
        {"curve off with the others off turns the ground on", false, true, false, 1, true, false, false},
        {"curve on drops the path kinds", true, false, true, 1, true, true, false},
        {"path kinds on drop the curve", true, true, false, 2, true, false, true},
        {"path kinds off with the others off turn the curve on", false, false, true, 2, false, true, false},
        {"ground off with the curve on changes nothing else", true, true, false, 0, false, true, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // setChecked raises no clicked signal, so the three boxes can be put into a starting state
        // without counting as a user's click.
        n->CBPZeme->setChecked(p.zeme);
        n->CBPKrivka->setChecked(p.krivka);
        n->CBPTypCesty->setChecked(p.typ);
        // The path-kind box is hidden in this build; its handler is what a click would run.
        if (p.klik == 0)
            n->CBPZeme->click();
        else if (p.klik == 1)
            n->CBPKrivka->click();
        else {
            // A real click flips the box before its handler runs, so the flip is done by hand
            // first; called earlier, the handler would judge the old state.
            n->CBPTypCesty->setChecked(!p.typ);
            n->CBPTypCestyClick();
        }
        EXPECT_EQ(n->CBPZeme->isChecked(), p.zemePo);
        EXPECT_EQ(n->CBPKrivka->isChecked(), p.krivkaPo);
        EXPECT_EQ(n->CBPTypCesty->isChecked(), p.typPo);
    }
}

TEST_F(NastaveniOkno, UnnamedJunctionsOffDisableTheLegColumns)
{
    // All columns start ticked, so each tick missing after the click was removed by the switch and
    // not by a default.
    n->Itinerar.Sloupec.fill(true);
    n->NastavOvladace();
    n->CBINepojmenovane->click();
    ASSERT_FALSE(n->CBINepojmenovane->isChecked());
    for (int i = 0; i < PocetSloupcuItinerare; ++i) {
        const QListWidgetItem* p = n->CLBItinerar->item(i);
        // Columns 9 to 14 describe the legs; 8 and 15 are the nearest that must stay untouched if
        // the table has them.
        const bool usek = i >= 9 && i <= 14;
        EXPECT_EQ(p->checkState() == Qt::Checked, !usek) << i;
        EXPECT_EQ(p->flags().testFlag(Qt::ItemIsEnabled), !usek) << i;
    }
    // Switching back on only makes the leg columns available again. Their ticks are not
    // remembered, so the user has to set them anew.
    n->CBINepojmenovane->click();
    for (int i = 9; i <= 14; ++i) {
        EXPECT_TRUE(n->CLBItinerar->item(i)->flags().testFlag(Qt::ItemIsEnabled)) << i;
        EXPECT_EQ(n->CLBItinerar->item(i)->checkState(), Qt::Unchecked) << i;
    }
    // Stored off, the dialog opens with them off and disabled.
    n->Itinerar.Nepojmenovane = false;
    // The stored state is contradictory on purpose: the switch is off while the leg columns are
    // on. Filling the controls resolves it, and reading them back clears column 12 but keeps
    // column 8.
    n->Itinerar.Sloupec.fill(true);
    n->NastavOvladace();
    EXPECT_FALSE(n->CLBItinerar->item(12)->flags().testFlag(Qt::ItemIsEnabled));
    n->PrevezmiOvladace();
    EXPECT_FALSE(n->Itinerar.Sloupec[12]);
    EXPECT_TRUE(n->Itinerar.Sloupec[8]);
}

TEST_F(NastaveniOkno, SpeedExamplesFollowTheTrackBars)
{
    n->NastavOvladace();
    EXPECT_EQ(n->ERPoRovine->text(), QStringLiteral("10"));
    EXPECT_EQ(n->ERZpomaleni->text(), QStringLiteral("0.5"));
    EXPECT_EQ(n->ERMinRychlost->text(), QStringLiteral("2"));
    EXPECT_EQ(n->ERVlivUnavy->text(), QStringLiteral("0"));
    // The times fit a leg of 5 km: 5 / 10 h is 0:30, 5 / 7.5 h is 0:40 and 5 / 5 h is 1:00. A
    // change to the example's length would move all the times and leave the speeds alone.
    EXPECT_EQ(n->LR[1]->text(), QStringLiteral("7.5"));
    EXPECT_EQ(n->LC[1]->text(), QStringLiteral("0:40"));
    EXPECT_EQ(n->LR[2]->text(), QStringLiteral("5"));
    EXPECT_EQ(n->LC[2]->text(), QStringLiteral("1:00"));
    EXPECT_EQ(n->LR[0]->text(), QStringLiteral("10"));
    EXPECT_EQ(n->LC[0]->text(), QStringLiteral("0:30"));
    EXPECT_EQ(n->LR[4]->text(), QStringLiteral("15"));

    // Fatigue 30 % per 100 m: both climbs fall to the minimum speed.
    n->TBRVlivUnavy->setValue(10);
    // A bar's position is not the value itself: position 10 stands for 30 here. At the minimum
    // speed of 2, the 5 km take 2.5 h, shown as 2:30.
    EXPECT_EQ(n->ERVlivUnavy->text(), QStringLiteral("30"));
    for (int i : {1, 2}) {
        EXPECT_EQ(n->LR[size_t(i)]->text(), QStringLiteral("2")) << i;
        EXPECT_EQ(n->LC[size_t(i)]->text(), QStringLiteral("2:30")) << i;
    }
    // Downhill is capped by the maximum.
    n->TBRZrychleni->setValue(10);
    // The maximum bar starts at 10, not at zero, so position 0 is a valid limit. Downhill stood at
    // 15 before and must now stop at 10, even with the acceleration raised.
    n->TBRMaxRychlost->setValue(0);
    EXPECT_EQ(n->ERMaxRychlost->text(), QStringLiteral("10"));
    EXPECT_EQ(n->LR[4]->text(), QStringLiteral("10"));
    n->PrevezmiOvladace();
    EXPECT_DOUBLE_EQ(n->Rychlost.VlivUnavy, 30);
    EXPECT_DOUBLE_EQ(n->Rychlost.Zrychleni, 1.0);
    EXPECT_DOUBLE_EQ(n->Rychlost.MaxRychlost, 10);
}

// Every setting the dialog shows comes back unchanged when nothing is touched: a control wired
// to the wrong field, or a conversion that loses something, changes the written store.
TEST_F(NastaveniOkno, SettingsSurviveTheControlsUnchanged)
{
    // Neighbouring fields get different values where their type allows it, such as 0x123456 for
    // the ground and 0x654321 for the sky. Two crossed controls would then change the stored text;
    // equal values would hide the mix-up.
    TNastaveniProfilu& p = n->Profil;
    p.AutoX = true;
    p.AutoY = false;
    p.MinY = true;
    p.HodnotaMinY = 250;
    p.HodnotaMaxY = 1800;
    p.TypMista = true;
    p.PoznCest = false;
    p.Nebe = false;
    p.Krivka = true;
    p.BarevnyPrechodZeme = false;
    p.BarvaZeme1 = 0x123456;
    p.BarvaNebe2 = 0x654321;
    p.BarvaPodkladu = 0x0000FF;
    p.BarvaKrivky = 0x00FF00;
    p.Font = {"DejaVu Sans", 12, 0x804020, 1};
    TNastaveniMapy& m = n->Mapa;
    m.CykloZnaceni = false;
    m.TuristickeZnamky = false;
    m.BarvaTrasy = 0x112233;
    m.SirkaTrasy = 7;
    m.SirkaStopy = 3;
    m.SirkaBodu = 29;
    m.BarvaMista = 0x445566;
    m.StoupaniCest = 0;
    m.PosuvneListy = true;
    m.Detail = 5;
    m.Antialiasing = true;
    m.OznacovatNazvy = true;
    m.Font = {"Liberation Serif", 9, 0xFFFFFF, 2};
    n->Itinerar.Sloupec[4] = true;
    n->Itinerar.AutoNazev = false;
    n->Trasa.Typ[8] = true;
    n->Trasa.Znaceni[3] = false;
    n->Trasa.PouzeZnaceneCesty = false;
    n->Trasa.Preference = 2;
    n->Trasa.SilaPreference = 8;
    n->Trasa.Okamzite = false;
    // These values have to be ones the track bars can stand on. A value between two positions
    // would come back rounded and fail the comparison without any wiring being wrong.
    n->Rychlost = {12.0, 0.7, 2.9, 9.0, 26.0, 0.2};
    n->Prostredi.OtevreniDeniku = true;
    n->Prostredi.UplneSeznamy = false;
    n->Prostredi.ZapisPolohy = 1;
    n->Prostredi.SlozkaMap = "/data/mapy/";
    // Saving once before taking the snapshot puts both texts through the same writer, so only the
    // trip through the controls can make them differ.
    ASSERT_TRUE(n->UlozDoRegistru());
    const std::string pred = nast.Obsah();

    n->NastavOvladace();
    n->PrevezmiOvladace();
    ASSERT_TRUE(n->UlozDoRegistru());
    EXPECT_EQ(nast.Obsah(), pred);
    EXPECT_TRUE(n->EPUkazkovyText->font().bold());
    // A light font colour is shown on black.
    EXPECT_EQ(n->EMUkazkovyText->palette().color(QPalette::Base), QColor(Qt::black));
    // The profile font's 0x804020 is dark enough to read on white, so the background changes for
    // the map sample only.
    EXPECT_EQ(n->EPUkazkovyText->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(NastaveniOkno, MarkingZeroIsOffAfterOk)
{
    n->Trasa.Znaceni[0] = true;
    // Nothing is touched in the window; pressing OK is enough to clear the marking that was set in
    // the fields.
    ASSERT_TRUE(Spust([] {}));
    EXPECT_FALSE(n->Trasa.Znaceni[0]);
    // The first character of the stored text belongs to marking 0, so the check covers the written
    // form as well as the field.
    EXPECT_EQ(platform::TRegistr().Hodnota("Trasa", "Znaceni").value_or("").substr(0, 1), "0");
}

TEST_F(NastaveniOkno, LanguageWithoutAFileStaysAndAnotherChosenOneIsAChange)
{
    // The files are written in reverse alphabetical order, yet English is expected at index 1, so
    // the list is sorted. The text file must not be offered, which leaves two entries.
    testsupport::writeFile(jazyky / "English.ini", "[FNast]\n");
    testsupport::writeFile(jazyky / "Deutsch.ini", "[FNast]\n");
    testsupport::writeFile(jazyky / "readme.txt", "");
    struct Pripad {
        const char* nastaveny;
        const char* vybrat; // null: nothing chosen in the dialog
        int zobrazeny;      // index shown at opening, -1 none
        const char* po;
        bool zmena;
    } pripady[] = {
        {"Slovensky", nullptr, -1, "Slovensky", false},
        {"English", nullptr, 1, "English", false},
        {"English", "Deutsch", 1, "Deutsch", true},
        {"English", "English", 1, "English", false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.nastaveny) + " -> " + (p.vybrat ? p.vybrat : "nothing"));
        n->Prostredi.Jazyk = p.nastaveny;
        // The flag starts at the opposite of the expected result, so a run that never writes it
        // fails in both directions.
        n->ZmenaJazyka = !p.zmena;
        // The value -2 cannot be confused with -1, which is a real answer here: the set language
        // has no file and nothing is shown as chosen.
        int zobrazeny = -2;
        int polozek = 0;
        ASSERT_TRUE(Spust([&] {
            zobrazeny = n->CCJazyk->currentIndex();
            polozek = n->CCJazyk->count();
            if (p.vybrat)
                n->CCJazyk->setCurrentIndex(n->CCJazyk->findText(QString::fromLatin1(p.vybrat)));
        }, true, n->TSProstredi));
        EXPECT_EQ(polozek, 2);
        EXPECT_EQ(zobrazeny, p.zobrazeny);
        EXPECT_EQ(n->Prostredi.Jazyk, p.po);
        EXPECT_EQ(n->ZmenaJazyka, p.zmena);
    }
}

TEST_F(NastaveniOkno, RouteSearchControlsMarkTheSearchAsTouched)
{
    struct Pripad {
        const char* popis;
        std::function<void(TFNast&)> udelej;
        bool zmena;
    };
    const Pripad pripady[] = {
        {"a path kind ticked", [](TFNast& d) { d.CLBTrasaTyp->item(8)->setCheckState(Qt::Checked); }, true},
        {"a path kind ticked and back",
         [](TFNast& d) {
             // The mark ends as it began, yet the search still counts as touched. The flag records
             // that a control was used; it does not compare old and new settings.
             d.CLBTrasaTyp->item(0)->setCheckState(Qt::Unchecked);
             d.CLBTrasaTyp->item(0)->setCheckState(Qt::Checked);
         },
         true},
        {"a marking unticked", [](TFNast& d) { d.CLBTrasaZnaceniSport->item(2)->setCheckState(Qt::Unchecked); }, true},
        {"tick all path kinds", [](TFNast& d) { d.BVybratVsechnyPovrchy->click(); }, true},
        {"untick all markings", [](TFNast& d) { d.BZrusitVsechnaZnaceni->click(); }, true},
        {"marked paths only", [](TFNast& d) { d.CBTZimniZnaceniCest->click(); }, true},
        {"a preference", [](TFNast& d) { d.RBTMinNastoupani->click(); }, true},
        {"the strength", [](TFNast& d) { d.TBTSilaPreference->setValue(7); }, true},
        {"a profile switch", [](TFNast& d) { d.CBPMrizkaX->click(); }, false},
        {"a map colour", [](TFNast& d) { d.PMBarvaTrasy->NastavBarvu(0x00FF00); }, false},
        {"nothing", [](TFNast&) {}, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // The window is cancelled so that one case does not change the settings for the next. The
        // flag is still read afterwards, so it outlives Cancel.
        ASSERT_FALSE(Spust([&] { p.udelej(*n); }, false));
        EXPECT_EQ(n->ZmenaVyhledavani, p.zmena);
    }
    // Reopened, the flag starts cleared.
    n->ZmenaVyhledavani = true;
    // Starting from true means that the check also fails if the window never ran the code that
    // reads the flag.
    bool behem = true;
    Spust([&] { behem = n->ZmenaVyhledavani; }, false);
    EXPECT_FALSE(behem);
    // The marking list follows its switch; the strength panel hides for the shortest route.
    n->NastavOvladace();
    n->CBTZimniZnaceniCest->click();
    EXPECT_EQ(n->CLBTrasaZnaceniSport->isEnabled(), n->CBTZimniZnaceniCest->isChecked());
    n->RBTMaxNastoupani->click();
    // isHidden tells whether the panel itself was hidden. isVisible would be false in any case,
    // because the window is not open at this point.
    EXPECT_FALSE(n->PTSilaPreference->isHidden());
    n->RBTVzdalenost->click();
    EXPECT_TRUE(n->PTSilaPreference->isHidden());
}

TEST_F(NastaveniOkno, CancelKeepsEverySettingAndOkWritesThem)
{
    // The whole store is compared after Cancel, so a write to a setting the test does not name
    // would be noticed too.
    const std::string pred = nast.Obsah();
    EXPECT_FALSE(Spust([&] {
        n->CBMMeritko->click();
        n->TBMDetail->setValue(1);
        n->ECSlozkaMap->setText(QStringLiteral("/jinde"));
    }, false));
    EXPECT_TRUE(n->Mapa.Meritko);
    EXPECT_EQ(n->Mapa.Detail, 3);
    EXPECT_EQ(nast.Obsah(), pred);

    // A typed map folder gets its separator, so area files land inside it.
    EXPECT_TRUE(Spust([&] {
        n->TBMDetail->setValue(1);
        n->ECSlozkaMap->setText(QStringLiteral("/data/Mapy"));
    }));
    EXPECT_EQ(n->Mapa.Detail, 1);
    EXPECT_EQ(n->Prostredi.SlozkaMap, "/data/Mapy/");
    EXPECT_EQ(platform::TRegistr().ReadCesta("Prostredi", "SlozkaMap", ""), "/data/Mapy/");
    EXPECT_EQ(platform::TRegistr().Hodnota("Mapa", "Detail"), std::optional<std::string>("1"));
}

TEST_F(NastaveniOkno, ResetShowsTheDefaultsAndLeavesOnlyOk)
{
    TFZprava zprava;
    // The reset asks its question through this global message window. The object lives on the
    // test's stack, so the pointer is cleared again after the run.
    FZprava = &zprava;
    n->Mapa.SirkaTrasy = 3;
    n->Profil.Krivka = true;
    ASSERT_TRUE(n->UlozDoRegistru());
    // These start at values the reset must not give, so a result left over from the initialisation
    // cannot pass.
    bool storno = true;
    int sirka = 0;
    bool krivka = true;
    bool zeptano = false;
    ASSERT_TRUE(Spust([&] {
        // The click on the reset button blocks while the question is open, so the answer has to be
        // queued before it. The inner timer fires in the question's loop, notes that it is visible
        // and presses its first button.
        QTimer::singleShot(0, [&] {
            zeptano = zprava.isVisible();
            zprava.B1->click();
        });
        n->BitBtn1->click();
        storno = n->BStorno->isEnabled();
        sirka = n->SEMSirkaTrasy->value();
        krivka = n->CBPKrivka->isChecked();
    }));
    FZprava = nullptr;
    EXPECT_TRUE(zeptano);
    EXPECT_FALSE(storno);
    EXPECT_EQ(sirka, 20);
    EXPECT_FALSE(krivka);
    // The reset first shows in the controls; OK then carries it into the fields, replacing the 3
    // that was saved above with the default 20.
    EXPECT_EQ(n->Mapa.SirkaTrasy, 20);
    // The next opening offers Cancel again.
    Spust([&] { storno = n->BStorno->isEnabled(); }, false);
    EXPECT_TRUE(storno);
}

TEST_F(NastaveniOkno, TheKeyboardAloneConfirmsAndCancels)
{
    const struct {
        int klavesa;
        bool potvrzeno;
    } pripady[] = {{Qt::Key_Escape, false}, {Qt::Key_Return, true}};
    for (const auto& p : pripady) {
        QTimer::singleShot(0, [&] {
            n->TBMDetail->setValue(2);
            QKeyEvent k(QEvent::KeyPress, p.klavesa, Qt::NoModifier);
            // Keys go to the focused widget as they would from a keyboard, so the test covers how
            // they travel up to the dialog. If nothing has the focus, the dialog gets the key
            // directly.
            QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : n.get(), &k);
        });
        // Setting the field after queuing the timer is fine, since the timer waits for the event
        // loop in Zobraz. The window opens with 3, the timer moves the bar to 2, and only Return
        // keeps it.
        n->Mapa.Detail = 3;
        EXPECT_EQ(n->Zobraz(n->TSTrasa, nullptr, nullptr), p.potvrzeno) << p.klavesa;
        EXPECT_EQ(n->Mapa.Detail, p.potvrzeno ? 2 : 3) << p.klavesa;
    }
}

TEST_F(NastaveniOkno, NumberFieldsTakeDigitsAndBackspaceOnly)
{
    for (QChar c : {QChar('0'), QChar('9'), QChar(8)})
        EXPECT_TRUE(PropustCislici(c)) << int(c.unicode());
    for (QChar c : {QChar('a'), QChar('-'), QChar('.'), QChar(','), QChar(' '), QChar('+')})
        EXPECT_FALSE(PropustCislici(c)) << int(c.unicode());

    TFNastTras tras;
    for (QSpinBox* s : {n->SEMSirkaTrasy, n->CSPHodnotaMaxY, tras.SELehkaVzdalenost, tras.SEStredniStoupani}) {
        SCOPED_TRACE(s->objectName().toStdString());
        // A spin box takes typed text in an inner line edit, so the keys are sent there, where the
        // digit filter has to catch them.
        QLineEdit* e = s->findChild<QLineEdit*>();
        e->setText(QStringLiteral("1"));
        e->end(false);
        for (const char* t : {"x", "-", ".", "2"}) {
            // Key code 0 with a text shows that the filter goes by the character. Starting from
            // "1" with the cursor at the end, "x", "-" and "." are dropped and "2" is added,
            // giving "12".
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(t));
            QApplication::sendEvent(e, &k);
        }
        EXPECT_EQ(e->text(), QStringLiteral("12"));
        // Backspace needs both parts: character 8 to get through the filter and the key code for
        // the line edit to delete something.
        QKeyEvent zpet(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
        QApplication::sendEvent(e, &zpet);
        EXPECT_EQ(e->text(), QStringLiteral("1"));
    }
}

// ---------------------------------------------------------------------------------------------

TEST_F(NastaveniOkno, RouteListThresholdsAndCancel)
{
    TFNastTras d;
    struct Pripad {
        double km, m;
        // Both limits are inclusive and the worse of distance and climb decides. 15 km with 300 m
        // is still 1, one more metre makes it 2, and 26 km on the flat is 3 because it passes the
        // 25 km limit.
        int narocnost;
    } pripady[] = {{15, 300, 1}, {15, 301, 2}, {26, 0, 3}, {25, 700, 2}, {25, 701, 3}, {0, 0, 1}, {16, 100, 2}};
    for (const Pripad& p : pripady)
        EXPECT_EQ(d.Narocnost(p.km, p.m), p.narocnost) << p.km << " km " << p.m << " m";

    QTimer::singleShot(0, [&] {
        d.SELehkaVzdalenost->setValue(40);
        d.CBDetaily->setChecked(false);
        // This button cancels: the moved controls must not reach the fields, which keep 15 and
        // true.
        d.Button1->click();
    });
    EXPECT_FALSE(d.Zobraz());
    EXPECT_EQ(d.LehkaVzdalenost, 15);
    EXPECT_TRUE(d.Detaily);
    QTimer::singleShot(0, [&] {
        d.SELehkaVzdalenost->setValue(40);
        d.CBDetaily->setChecked(false);
        d.reject(); // Escape or the close box
    });
    EXPECT_FALSE(d.Zobraz());
    EXPECT_EQ(d.LehkaVzdalenost, 15);

    QTimer::singleShot(0, [&] {
        d.SELehkaVzdalenost->setValue(40);
        d.SEStredniStoupani->setValue(900);
        d.CBAutoNarocnost->setChecked(false);
        d.BOk->click();
    });
    EXPECT_TRUE(d.Zobraz());
    EXPECT_EQ(d.LehkaVzdalenost, 40);
    EXPECT_EQ(d.StredniStoupani, 900);
    EXPECT_FALSE(d.AutoNarocnost);
    // With the easy limit raised to 40 km, 30 km and 300 m count as 1; under the former limits the
    // same route was beyond 25 km and gave 3. The rating works even with the automatic choice off.
    EXPECT_EQ(d.Narocnost(30, 300), 1);
}

TEST_F(NastaveniOkno, DiaryColumnsHideAtZeroAndComeBackAtFifty)
{
    TFNastDeniku d;
    const std::vector<QString> nazvy = {QStringLiteral("Datum"), QStringLiteral("Název"), QStringLiteral("Km"),
                                        QStringLiteral("Čas")};
    // Widths run parallel to the names and also carry the visibility: 0 means hidden. VyberSloupce
    // changes this vector in place.
    std::vector<int> sirky = {80, 0, 120, 0};
    std::vector<Qt::CheckState> nabidnuto;
    QTimer::singleShot(0, [&] {
        // The offered ticks are copied before any is changed, so they show what the dialog made of
        // the widths.
        for (int i = 0; i < d.CLBSloupce->count(); ++i)
            nabidnuto.push_back(d.CLBSloupce->item(i)->checkState());
        d.CLBSloupce->item(0)->setCheckState(Qt::Unchecked); // a shown column hidden
        d.CLBSloupce->item(1)->setCheckState(Qt::Checked);   // a hidden one shown
        d.BOK->click();
    });
    ASSERT_TRUE(d.VyberSloupce(nazvy, sirky));
    EXPECT_EQ(nabidnuto, (std::vector<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked}));
    // Hiding sets 80 to 0 and the old width is lost, the newly shown column gets 50, and the
    // untouched 120 and 0 stay as they were.
    EXPECT_EQ(sirky, (std::vector<int>{0, 50, 120, 0}));

    QTimer::singleShot(0, [&] {
        d.CLBSloupce->item(2)->setCheckState(Qt::Unchecked);
        d.BStorno->click();
    });
    EXPECT_FALSE(d.VyberSloupce(nazvy, sirky));
    EXPECT_EQ(sirky, (std::vector<int>{0, 50, 120, 0}));
}

TEST_F(NastaveniOkno, RouteListSettingsAreKeptInTheirSection)
{
    TFNastTras d;
    d.LehkaVzdalenost = 11;
    d.StredniStoupani = 650;
    d.Detaily = false;
    platform::TRegistr reg;
    UlozNastaveniOken(reg);
    // The values are synced before another TRegistr is created to load them, so the reading side
    // finds them in the store.
    ASSERT_TRUE(reg.Sync());
    EXPECT_EQ(reg.Hodnota("FNastTras", "LehkaVzdalenost"), std::optional<std::string>("11"));
    EXPECT_EQ(reg.Hodnota("FNastTras", "Detaily"), std::optional<std::string>("0"));
    // The second dialog starts from defaults, so 11, 650 and false can only come from the store.
    // The two fields not changed above must still read 25 and true.
    TFNastTras znovu;
    NactiNastaveniOken(platform::TRegistr());
    EXPECT_EQ(znovu.LehkaVzdalenost, 11);
    EXPECT_EQ(znovu.StredniStoupani, 650);
    EXPECT_EQ(znovu.StredniVzdalenost, 25);
    EXPECT_FALSE(znovu.Detaily);
    EXPECT_TRUE(znovu.AutoNarocnost);
}

TEST_F(NastaveniOkno, TheFontButtonsChooseTheColourToo)
{
    struct Pripad {
        const char* tlacitko;
        bool barvaOk; // the colour dialog confirmed, or cancelled
    } pripady[] = {{"BMFont", true}, {"BPFont", true}, {"BMFont", false}, {"BPFont", false}};
    for (const Pripad& p : pripady) {
        // All cases share one window, so both fonts are reset each time; otherwise a colour
        // confirmed earlier would show up in a cancelled case.
        n->Mapa.Font = {"DejaVu Sans", 10, 0x000000, 0};
        n->Profil.Font = {"DejaVu Sans", 10, 0x000000, 0};
        std::vector<std::string> videno;
        // Two dialogs come one after the other within a single click, so a repeating timer answers
        // whichever is on top. When the settings window itself is the active one, neither cast
        // matches and the tick does nothing.
        QTimer odpovidac;
        odpovidac.setInterval(5);
        QObject::connect(&odpovidac, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<QFontDialog*>(m)) {
                videno.push_back("font");
                d->setCurrentFont(QFont(QStringLiteral("DejaVu Serif"), 14));
                d->accept();
            } else if (auto* d = qobject_cast<QColorDialog*>(m)) {
                videno.push_back(d->windowTitle().toStdString());
                d->setCurrentColor(QColor(0x20, 0x40, 0x80));
                p.barvaOk ? d->accept() : d->reject();
            }
        });
        odpovidac.start();
        ASSERT_TRUE(Spust([&] { n->findChild<QPushButton*>(QString::fromLatin1(p.tlacitko))->click(); }, true,
                          n->TSMapa));
        // The colour is asked for right after the font, in this order, and cancelling it does not
        // undo the font. The name changes in all four cases, the colour only in the confirmed
        // ones.
        EXPECT_EQ(videno, (std::vector<std::string>{"font", "Barva písma"})) << p.tlacitko;
        const TPismo& pismo = std::string(p.tlacitko) == "BMFont" ? n->Mapa.Font : n->Profil.Font;
        EXPECT_EQ(pismo.Nazev, "DejaVu Serif") << p.tlacitko;
        // Windows colour value: blue in the high byte.
        EXPECT_EQ(pismo.Barva, p.barvaOk ? 0x804020u : 0x000000u) << p.tlacitko << " " << p.barvaOk;
    }
}

TEST_F(NastaveniOkno, BothMotifDialogsStartInTheMotifFolderMadeWithItsParents)
{
    // The program's data folder itself is missing.
    n->SlozkaMotivu = motivy.path() / "data" / "Sordana" / "Motivy";
    for (QPushButton* b : {n->PBUlozit, n->PBOtevrit}) {
        QString slozka;
        QTimer odpovidac;
        odpovidac.setInterval(5);
        QObject::connect(&odpovidac, &QTimer::timeout, [&] {
            // The folder is read while the file dialog is open, then the dialog is rejected so
            // that no motif is saved or loaded.
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                slozka = d->directory().absolutePath();
                d->reject();
            }
        });
        odpovidac.start();
        Spust([&] { b->click(); }, false, n->TSProfil);
        EXPECT_TRUE(std::filesystem::is_directory(n->SlozkaMotivu)) << b->objectName().toStdString();
        EXPECT_EQ(slozka.toStdString(), n->SlozkaMotivu.string()) << b->objectName().toStdString();
        // Removing the whole branch makes the second button start from a missing folder as well;
        // otherwise it would merely find what the first one had created.
        std::filesystem::remove_all(motivy.path() / "data");
    }
}
