// The image export dialog driven through the main window's menu and the track window: its pages,
// the preview timer, the key filter of the size fields, saving with its proposed name and folder,
// the refusal of a layout that drew nothing, the settings-only mode with "Vzhled...", and its keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QElapsedTimer>
#include <QTimer>

#include "app/ExportObr.h"
#include "app/HromadnyExport.h"
#include "app/Nastaveni.h"
#include "app/Stopa.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "app/Zprava.h"
#include "model/ZaznamyGps.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"
#include "tests/app/Unit1Okno.h"

namespace fs = std::filesystem;

namespace {

// Answers the save dialogs with a file (or reads the proposed name and cancels when none is
// given) and the message box with OK, recording what it showed; other dialogs are left alone.
class TOdpovedi {
public:
    // With no file given, a save dialog is cancelled after its proposal is read. An instance has
    // to exist before the click that opens a dialog, since that click blocks until the dialog is
    // answered.
    explicit TOdpovedi(QString soubor = {}) : soubor_(std::move(soubor))
    {
        // The timer keeps firing inside the nested event loops of modal dialogs, and it stops when
        // this object goes out of scope.
        casovac_.setInterval(5);
        QObject::connect(&casovac_, &QTimer::timeout, [this] { odpovez(); });
        casovac_.start();
    }
    std::vector<std::string> Zpravy; // UTF-8
    std::vector<std::string> Dialogy;
    // The text of the file name field as the dialog proposed it, read before a file is selected.
    QString Navrzeno;

private:
    void odpovez()
    {
        QWidget* m = QApplication::activeModalWidget();
        // The null test matters when no dialog is modal: a null FZprava would otherwise match a
        // null m.
        if (m && m == FZprava) {
            Zpravy.push_back(FZprava->LText->text().toStdString());
            // The click must close the box within the same tick, or the next one would record the
            // message again.
            FZprava->B1Click();
        } else if (auto* d = qobject_cast<QFileDialog*>(m)) {
            Dialogy.push_back(d->objectName().toStdString());
            // This is the object name inside Qt's own file dialog. A native dialog has no such
            // child, and Navrzeno would then stay as it was.
            if (auto* e = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                Navrzeno = e->text();
            if (soubor_.isEmpty())
                d->reject();
            else {
                d->selectFile(soubor_);
                // QFileDialog protects accept(), so it is called through QDialog; the virtual call
                // still runs the file dialog's own checks.
                static_cast<QDialog*>(d)->accept();
            }
        }
    }
    QString soubor_;
    QTimer casovac_;
};

// Opens a main window with an area and a route named Okruh, which enables the image export. The
// window is declared before the reference bound to it, and this order has to stay.
struct TExport {
    okno::TOkno o;
    TForm1& w = *o.w;
    testsupport::ScratchDir vystup;

    TExport()
    {
        o.OtevriOblast(120);
        // release() passes the route to the window's raw pointer.
        w.Trasa = okno::ProjdiOblast(*w.Oblast, 6, 1, "Okruh").release();
        w.ZobrazOtevrenouTrasu();
        QApplication::processEvents();
    }
    // Opens the dialog through the menu and runs `f` inside it; the dialog is closed afterwards
    // unless `f` closed it.
    void VDialogu(const std::function<void(TFExportObr&)>& f)
    {
        bool bezel = false;
        // Queued before the trigger, because the trigger returns only once the dialog has closed.
        // That is also why the lambda may capture locals by reference.
        okno::Potom(FExportObr, [&] {
            bezel = true;
            f(*FExportObr);
            if (FExportObr->isVisible())
                FExportObr->BStorno->click();
        });
        // A failed ASSERT leaves only this function, not the calling test, whose later checks
        // still run. They use starting values that would fail, such as a flag set to the opposite
        // of what is expected.
        ASSERT_TRUE(w.MExportObrazku->isEnabled());
        w.MExportObrazku->trigger();
        EXPECT_TRUE(bezel);
    }
};

// Qt asks for tab visibility by index, so the speed page's index is looked up from its widget and
// does not depend on the order of the pages.
int IndexRychlosti(const TFExportObr& e) { return e.PC->indexOf(e.TSRychlost); }

} // namespace

TEST(ImageExportDialog, TheMenuOpensItForTheRouteAndASavedPictureIsReported)
{
    TExport t;
    // The extension is in capitals to show that the format is recognised regardless of case.
    const fs::path soubor = t.vystup / "Trasa.JPG";
    TOdpovedi u(QString::fromStdString(soubor.string()));
    bool rychlost = true;
    QSize profil, statistika;
    int radku = 0;
    t.VDialogu([&](TFExportObr& e) {
        rychlost = e.PC->isTabVisible(IndexRychlosti(e));
        // Obrazek is drawn anew when the page changes, so its size is copied before moving on to
        // the statistics.
        profil = e.Obrazek.size();
        radku = e.Statistika ? e.Statistika->Model()->VratPocet() : -1;
        e.PC->setCurrentWidget(e.TSStatistika);
        statistika = e.Obrazek.size();
        // The export saves the picture of the page in view, so the profile is brought back first.
        e.PC->setCurrentWidget(e.TSProfil);
        e.BExport->click();
    });
    EXPECT_FALSE(rychlost) << "a route has no speed page";
    EXPECT_EQ(profil, QSize(600, 200));
    ASSERT_GT(radku, 0);
    // The statistics picture grows with its table, at 20 pixels for each row.
    EXPECT_EQ(statistika, QSize(600, 20 * radku));
    EXPECT_EQ(u.Dialogy, std::vector<std::string>{"SPD"});
    ASSERT_TRUE(fs::exists(soubor));
    // FF D8 are the two bytes that open a JPEG file, so the content is checked and not just the
    // name.
    EXPECT_EQ(testsupport::readFile(soubor).substr(0, 2), "\xFF\xD8");
    ASSERT_EQ(u.Zpravy.size(), 1u);
    EXPECT_EQ(u.Zpravy[0], "Export do obrázku proběhl úpěšně.");
    EXPECT_EQ(FExportObr->FormatIndex, 1);
    // The stored value is the folder alone, without the file name.
    EXPECT_EQ(platform::TRegistr().ReadCesta("FExportObr", "AdresarUlozeni", ""), t.vystup.path().string());
}

TEST(ImageExportDialog, TheSaveProposesTheRouteNameWithoutForbiddenCharactersAndKeepsTheFolderFirst)
{
    TExport t;
    // The route keeps its name in code page 1250. The colon and the slash may not stand in a file
    // name and are dropped, which gives Okruh PrahaBrno.
    t.w.Trasa->Nazev = platform::utf8ToCp1250("Okruh: Praha/Brno");
    t.w.SouborTrasy.clear();
    {
        // The inner scope ends this helper's timer before the second one starts; two running at
        // once would compete for the same dialogs.
        TOdpovedi u;
        t.VDialogu([&](TFExportObr& e) { e.BExport->click(); });
        EXPECT_EQ(u.Navrzeno.toStdString(), "Okruh PrahaBrno");
        EXPECT_TRUE(u.Zpravy.empty()) << "a cancelled save says nothing";
    }

    // A file that cannot be written: the folder is stored already, the failure is told, nothing is
    // saved and the dialog stays open.
    const fs::path slozka = t.vystup / "jinde";
    fs::create_directories(slozka);
    TOdpovedi zapis(QString::fromStdString((slozka / "velky.bmp").string()));
    // Both flags start at the value that would fail, so they prove something only if the dialog's
    // code ran.
    bool otevreno = false, ulozeno = true;
    t.VDialogu([&](TFExportObr& e) {
        e.PC->setCurrentWidget(e.TSMapa);
        // The limit holds until the lambda ends. The uncompressed map is larger than 20000 bytes,
        // so writing begins and then fails, and the partial file must be gone afterwards.
        testsupport::FileSizeLimit limit(20000);
        e.BExport->click();
        otevreno = e.isVisible();
        ulozeno = e.Ulozeno;
    });
    EXPECT_TRUE(otevreno);
    EXPECT_FALSE(ulozeno);
    EXPECT_EQ(platform::TRegistr().ReadCesta("FExportObr", "AdresarUlozeni", ""), slozka.string());
    ASSERT_EQ(zapis.Zpravy.size(), 1u);
    EXPECT_NE(zapis.Zpravy[0].find("se nepodařilo uložit"), std::string::npos) << zapis.Zpravy[0];
    EXPECT_FALSE(fs::exists(slozka / "velky.bmp"));
    EXPECT_EQ(FExportObr->FormatIndex, 1);
}

TEST(ImageExportDialog, SizeFieldsTakeDigitsOnlyAndRedrawOnceASecondAfterTheLastChange)
{
    TExport t;
    TOdpovedi u;
    bool pismeno = false, hned = true, poPulSekunde = true, poSekunde = false, jednou = false;
    std::string kdy;
    t.VDialogu([&](TFExportObr& e) {
        QSpinBox* s = e.SESirkaProfilu;
        s->setFocus();
        QTest::keyClick(s, Qt::Key_A);
        pismeno = s->cleanText() == QStringLiteral("600");
        s->selectAll();
        // Started before the first digit: every digit restarts the timer, so it fires a second
        // after the last one at the earliest.
        QElapsedTimer od;
        od.start();
        QTest::keyClicks(s, QStringLiteral("450"));
        // The text has changed but the picture keeps its old width while the timer runs.
        hned = e.Obrazek.width() == 600 && e.Timer->isActive();
        QTest::qWait(500);
        poPulSekunde = e.Obrazek.width() == 600;
        // A loaded machine may fire the timer late, never early.
        while (e.Obrazek.width() != 450 && od.elapsed() < 10000)
            QTest::qWait(20);
        // The clock started before the first digit, so a correct redraw cannot be measured at
        // under 1000 ms.
        poSekunde = e.Obrazek.width() == 450 && od.elapsed() >= 1000;
        kdy = std::to_string(e.Obrazek.width()) + " px after " + std::to_string(od.elapsed()) + " ms";
        // The cache key changes when the image is replaced or altered, so a second redraw shows
        // even if the size stays the same.
        const qint64 klic = e.Obrazek.cacheKey();
        // The wait is longer than the one second interval, so a timer that repeated would be
        // caught.
        QTest::qWait(1200);
        jednou = e.Obrazek.cacheKey() == klic && !e.Timer->isActive();
    });
    EXPECT_TRUE(pismeno) << "a letter is dropped";
    EXPECT_TRUE(hned) << "no redraw while typing";
    EXPECT_TRUE(poPulSekunde);
    EXPECT_TRUE(poSekunde) << "the redraw a second after the last digit: " << kdy;
    EXPECT_TRUE(jednou) << "and only once";
}

TEST(ImageExportDialog, ALayoutThatDrewNothingIsNotSavedUnderTheNewName)
{
    TExport t;
    TOdpovedi u(QString::fromStdString((t.vystup / "x.jpg").string()));
    t.VDialogu([&](TFExportObr& e) {
        e.PC->setCurrentWidget(e.TSMapaProfil);
        for (QRadioButton* r : {e.RBNahore, e.RBDole, e.RBVlevo, e.RBVpravo}) {
            // Qt refuses to uncheck the selected button of an exclusive group, so exclusivity is
            // lifted first to reach the state with no position chosen.
            r->setAutoExclusive(false);
            r->setChecked(false);
        }
        // setChecked emits no clicked signal, so the handler is called directly to draw the layout
        // again.
        e.RBProfilClick();
        e.BExport->click();
        // An emptied width leaves the profile page without a size. The export there gives the
        // second message, after the one about the missing position.
        e.SESirkaProfilu->clear();
        e.PC->setCurrentWidget(e.TSProfil);
        e.BExport->click();
        for (QRadioButton* r : {e.RBNahore, e.RBDole, e.RBVlevo, e.RBVpravo})
            r->setAutoExclusive(true);
        // The dialog is a shared global, so the width and the exclusive buttons are put back for
        // later use.
        e.SESirkaProfilu->setValue(600);
    });
    EXPECT_TRUE(u.Dialogy.empty()) << "no save dialog for a picture that is not there";
    ASSERT_EQ(u.Zpravy.size(), 2u);
    EXPECT_NE(u.Zpravy[0].find("není zvolena poloha profilu"), std::string::npos) << u.Zpravy[0];
    EXPECT_NE(u.Zpravy[1].find("rozměr obrázku není vyplněn"), std::string::npos) << u.Zpravy[1];
    EXPECT_FALSE(fs::exists(t.vystup / "x.jpg"));
}

TEST(ImageExportDialog, TheAppearanceButtonOpensTheSettingsWithTheirScalesHiddenAndTheMainWindowAppliesThem)
{
    TExport t;
    // If this detail level were already checked, the last expectation would prove nothing.
    ASSERT_FALSE(t.w.MDetail[4]->isChecked());
    TOdpovedi u;
    bool skryto = false, profil = false;
    t.VDialogu([&](TFExportObr& e) {
        // The settings dialog opens inside the export dialog, so its steps are queued from within
        // the outer callback, before the button is clicked.
        okno::Potom(FNast, [&] {
            // isHidden reports a widget that was hidden itself. isVisible would also be false for
            // one that merely lies on a page not in view.
            skryto = FNast->GBPMeritkoX->isHidden() && FNast->RBPAutoY->isHidden() && FNast->RBPNeAutoY->isHidden() &&
                     FNast->CPPomerY->isHidden();
            profil = FNast->PCNastaveni->currentWidget() == FNast->TSProfil;
            // The slider counts from 1 and MDetail from 0, so 5 selects MDetail[4].
            FNast->TBMDetail->setValue(5);
            FNast->BOKClick();
        });
        e.BNastProfil->click();
        EXPECT_TRUE(e.ZmenaNastaveni);
    });
    EXPECT_TRUE(skryto);
    EXPECT_TRUE(profil);
    EXPECT_FALSE(FNast->GBPMeritkoX->isHidden()) << "shown again afterwards";
    EXPECT_FALSE(FNast->CPPomerY->isHidden());
    EXPECT_TRUE(t.w.MDetail[4]->isChecked()) << "the main window applied the changed settings";
}

TEST(ImageExportDialog, TheSettingsOnlyModeDrawsNothingAndHasNoExportButton)
{
    TExport t;
    TOdpovedi u;
    ASSERT_NE(FHromadnyExport, nullptr);
    bool bezExportu = false, bezNahledu = false, nic = false;
    // Three dialogs are nested: the batch window opens the image dialog in its settings-only mode.
    // The inner steps are queued first because the click on BNastaveni blocks until that dialog is
    // closed.
    okno::Potom(FHromadnyExport, [&] {
        okno::Potom(FExportObr, [&] {
            TFExportObr& e = *FExportObr;
            bezExportu = e.BExport->isHidden();
            bezNahledu = e.SB->isHidden();
            const qint64 klic = e.Obrazek.cacheKey();
            e.SESirkaProfilu->setValue(321);
            e.RBProfilClick();
            // Long enough for a redraw that the changed width might have scheduled for a second
            // later.
            QTest::qWait(1200);
            nic = e.Obrazek.cacheKey() == klic;
            e.BStorno->click();
        });
        FHromadnyExport->BNastaveni->click();
        FHromadnyExport->BStorno->click();
    });
    t.w.MHromadnyExport->trigger();
    EXPECT_TRUE(bezExportu);
    EXPECT_TRUE(bezNahledu);
    EXPECT_TRUE(nic) << "option changes draw nothing there";
    EXPECT_FALSE(FExportObr->BExport->isHidden()) << "the export button comes back";
    // The dialog was left through BStorno, and the width still holds.
    EXPECT_EQ(FExportObr->SESirkaProfilu->value(), 321) << "the option is kept for the batch";
    EXPECT_TRUE(u.Zpravy.empty()) << "closing the batch says nothing";
}

TEST(ImageExportDialog, ItsKeysComeBackAndOnlyTheFirstThreePagesAreKept)
{
    TExport t;
    TFExportObr& e = *FExportObr;
    {
        platform::TRegistr reg;
        // Nothing stored: the first start's values, the profile above the map.
        e.NactiZRegistru(reg);
        EXPECT_TRUE(e.RBNahore->isChecked());
        EXPECT_EQ(e.PC->currentWidget(), e.TSProfil);
        // The statistics page lies beyond the three that are kept, so saving stores page 1 in its
        // place.
        e.PC->setCurrentWidget(e.TSStatistika);
        e.RBVpravo->setChecked(true);
        e.CBMeritkoMapy->setCurrentIndex(6);
        e.SEKomprese->setValue(35);
        e.SERozsireniProfilu->setValue(150);
        e.FormatIndex = 2;
        e.UlozDoRegistru(reg);
        EXPECT_EQ(reg.ReadInteger("FExportObr", "Stranka", 0), 1) << "a page after the third is kept as the first";
        EXPECT_EQ(reg.ReadInteger("FExportObr", "Poloha", 0), 4);
        EXPECT_EQ(reg.ReadInteger("FExportObr", "FormatIndex", 0), 2);
        // Pages are stored counting from 1, and 3 is the map with the profile.
        reg.WriteInteger("FExportObr", "Stranka", 3);
        reg.WriteInteger("FExportObr", "SirkaMapy", 50); // below the range: kept within it
    }
    // The controls are moved away from the saved values first, so the checks below can pass only
    // if loading sets them again.
    e.RBNahore->setChecked(true);
    e.CBMeritkoMapy->setCurrentIndex(0);
    e.SEKomprese->setValue(80);
    e.FormatIndex = 1;
    e.NactiZRegistru(platform::TRegistr());
    EXPECT_EQ(e.PC->currentWidget(), e.TSMapaProfil);
    EXPECT_TRUE(e.RBVpravo->isChecked());
    EXPECT_EQ(e.CBMeritkoMapy->currentIndex(), 6);
    EXPECT_EQ(e.SEKomprese->value(), 35);
    EXPECT_EQ(e.SERozsireniProfilu->value(), 150);
    // The stored width of 50 is raised to 100, the lower end of the field's range.
    EXPECT_EQ(e.SESirkaMapy->value(), 100);
    EXPECT_EQ(e.FormatIndex, 2);
    {
        platform::TRegistr reg;
        reg.WriteInteger("FExportObr", "Stranka", 7);
        // The stored position 9 matches no button; the fourth, RBVpravo, stays checked from the
        // load before.
        reg.WriteInteger("FExportObr", "Poloha", 9);
    }
    e.NactiZRegistru(platform::TRegistr());
    EXPECT_EQ(e.PC->currentWidget(), e.TSMapaProfil) << "an unknown page leaves it as it is";
    EXPECT_TRUE(e.RBVpravo->isChecked());
}

TEST(ImageExportDialog, TheTrackWindowsExportShowsTheSpeedPageWithAnAutomaticHeightAxis)
{
    TExport t;
    // A track along the route's places, a minute apart.
    TTrack stopa;
    // The whole part counts days and the rest is the time, so .4 is 9:36. The loop splits the
    // number into Datum and Cas, and adding 1/1440 of a day moves the next point on by a minute.
    double cas = 43646.4;
    for (TUzel* m : MistaTrasy(*t.w.Trasa)) {
        auto* b = new TPlt;
        b->ZemDelka = m->ZemDelka;
        b->ZemSirka = m->ZemSirka;
        b->Vyska = m->Vyska;
        b->Datum = std::floor(cas);
        b->Cas = cas - std::floor(cas);
        cas += 1.0 / 1440;
        stopa.Pridej(b);
    }
    stopa.Nazev = "Okruh";
    FStopa->Otevri(&stopa, t.w.Oblast, t.w.Stat, &t.w.Nazvy, false);
    FStopa->show();
    QApplication::processEvents();
    TOdpovedi u;
    bool rychlost = false;
    QSize vyskovy, rychlostni;
    okno::Potom(FExportObr, [&] {
        TFExportObr& e = *FExportObr;
        rychlost = e.PC->isTabVisible(IndexRychlosti(e));
        // A fixed height scale sets the elevation profile's height, never the speed profile's.
        e.CBMeritkoProfiluY->setCurrentIndex(1);
        e.RBProfilClick();
        vyskovy = e.Obrazek.size();
        e.PC->setCurrentWidget(e.TSRychlost);
        // The height scale is still 1 at this point, so a size of 600 by 200 shows that the speed
        // profile ignores it.
        rychlostni = e.Obrazek.size();
        // Set back to the automatic scale before leaving, as later tests use the same global
        // dialog.
        e.CBMeritkoProfiluY->setCurrentIndex(0);
        e.PC->setCurrentWidget(e.TSProfil);
        e.BStorno->click();
    });
    ASSERT_TRUE(FStopa->MExportObr->isEnabled());
    FStopa->MExportObr->trigger();
    FStopa->hide();
    EXPECT_TRUE(rychlost);
    EXPECT_EQ(rychlostni, QSize(600, 200));
    EXPECT_EQ(vyskovy.width(), 600);
    EXPECT_NE(vyskovy.height(), 200);
    EXPECT_EQ(FExportObr->TrasaRychlosti, nullptr) << "the speed route goes when the dialog closes";
}

TEST(ImageExportDialog, ALanguageFileGivesBothDialogsTheirTextsAndMessages)
{
    TExport t;
    testsupport::ScratchDir jazyky;
    // A section is named after its dialog and a key after the control. The key that repeats the
    // section name gives the window title, while BezPolohy and Souhrn are message texts.
    testsupport::writeFile(jazyky / "English.ini",
                           "[FExportObr]\nFExportObr=Export to a picture\nBExport=&Export...\nTSMapa=Map\n"
                           "LKomprese=Quality (JPEG)\nLSirkaProfilu=Width\nGBPoloha=Profile position\n"
                           "BezPolohy=No profile position is chosen.\n"
                           "[FHromadnyExport]\nFHromadnyExport=Routes to pictures\nBOK=&Go\nLVystup=Output folder\n"
                           "Souhrn=Files: #, pictures: #, skipped: #.\n");
    NactiJazyk({"English", jazyky.path(), false, &t.w, &t.w.Nazvy, &ZpravyOken});
    TFExportObr& e = *FExportObr;
    EXPECT_EQ(e.windowTitle().toStdString(), "Export to a picture");
    EXPECT_EQ(e.PC->tabText(e.PC->indexOf(e.TSMapa)).toStdString(), "Map");
    EXPECT_EQ(e.findChild<QLabel*>(QStringLiteral("LKomprese"))->text().toStdString(), "Quality (JPEG)");
    EXPECT_EQ(e.findChild<QLabel*>(QStringLiteral("LSirkaProfilu"))->text().toStdString(), "Width");
    EXPECT_EQ(e.findChild<QGroupBox*>(QStringLiteral("GBPoloha"))->title().toStdString(), "Profile position");
    EXPECT_EQ(FHromadnyExport->windowTitle().toStdString(), "Routes to pictures");
    EXPECT_EQ(FHromadnyExport->BOK->text().toStdString(), "&Go");
    EXPECT_EQ(FHromadnyExport->findChild<QLabel*>(QStringLiteral("LVystup"))->text().toStdString(), "Output folder");
    EXPECT_EQ(ZpravaExportuObrazku("BezPolohy"), "No profile position is chosen.");
    TVysledekHromadnehoExportu r;
    r.Souboru = 2;
    r.Obrazku = 4;
    r.Preskoceno = 1;
    // The # signs are filled from left to right with files, pictures and skipped: 2, 4 and 1.
    EXPECT_EQ(THromadnyExport::Souhrn(r), "Files: 2, pictures: 4, skipped: 1.");
    // Texts and messages are shared by the whole program, so the built-in language is loaded again
    // before the test ends.
    NactiJazyk({VestavenyJazyk, jazyky.path(), false, &t.w, &t.w.Nazvy, &ZpravyOken});
    // Messages are held in code page 1250, so the expected UTF-8 text is converted before
    // comparing.
    EXPECT_EQ(ZpravaExportuObrazku("BezPolohy"), platform::utf8ToCp1250("Obrázek nebyl vytvořen: není zvolena poloha profilu vůči mapě."));
}
