// The batch image export dialog driven through the main window's menu: its buttons, Insert and
// Delete, the Start rule, a run with its message, a run that wrote nothing, a picture that cannot
// be written, and its keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "app/ExportObr.h"
#include "app/HromadnyExport.h"
#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "app/Zprava.h"
#include "platform/Registr.h"
#include "tests/app/Unit1Okno.h"
#include "tests/publishing/TrasaObrazku.h"

namespace fs = std::filesystem;

namespace {

// Answers the open dialog with the files given (one after another) and the message box with OK,
// recording the messages and their icons.
class TOdpovedi {
public:
    // The dialogs here are modal, so the call that opens one does not return until it closes. The
    // answers therefore come from a timer, which keeps firing inside the dialog's own event loop.
    // Create the object before the dialog opens and keep it alive until the dialog has closed.
    explicit TOdpovedi(std::vector<QString> soubory = {}) : soubory_(std::move(soubory))
    {
        casovac_.setInterval(5);
        QObject::connect(&casovac_, &QTimer::timeout, [this] { odpovez(); });
        casovac_.start();
    }
    std::vector<std::pair<std::string, int>> Zpravy; // UTF-8 text, icon
    std::vector<std::string> Dialogy;

private:
    void odpovez()
    {
        // This is null while nothing modal is open; both branches then fall through and the next
        // tick tries again.
        QWidget* m = QApplication::activeModalWidget();
        if (m && m == FZprava) {
            // Text and icon are copied before the click, since the click dismisses the box.
            Zpravy.emplace_back(FZprava->LText->text().toStdString(), FZprava->Ikona);
            FZprava->B1Click();
        } else if (auto* d = qobject_cast<QFileDialog*>(m)) {
            Dialogy.push_back(d->objectName().toStdString());
            // With no file left the dialog is cancelled, so an unexpected one cannot hang the test
            // but still shows up in Dialogy.
            if (soubory_.empty())
                d->reject();
            else {
                d->selectFile(soubory_.front());
                soubory_.erase(soubory_.begin());
                // QFileDialog makes accept() protected, while in QDialog it is public. The cast
                // only gets past the access check: the call is virtual and still runs
                // QFileDialog's version.
                static_cast<QDialog*>(d)->accept();
            }
        }
    }
    std::vector<QString> soubory_;
    // Declared last so that it is destroyed first: the slot uses the members above and must not
    // fire once they are gone.
    QTimer casovac_;
};

// The order of members matters: h dereferences the global FHromadnyExport as it is initialised, so
// the window o has to come before it.
struct TDavka {
    okno::TOkno o;
    TForm1& w = *o.w;
    TFHromadnyExport& h = *FHromadnyExport;
    testsupport::ScratchDir d;
    trasaobrazku::TOblastSTrasou t;

    TDavka()
    {
        // One track is saved under two names, which gives the tests two distinct valid input
        // files.
        EXPECT_TRUE(t.Vytvor(o.mapy.path(), 7, 120));
        EXPECT_TRUE(t.Uloz(d / "Beskydy.t"));
        EXPECT_TRUE(t.Uloz(d / "Jeseniky.t"));
        // Small pictures keep the runs short.
        FExportObr->SESirkaMapyProfilu->setValue(300);
        FExportObr->SEVyskaMapyProfilu->setValue(300);
        FExportObr->SETloustkaMapyProfilu->setValue(100);
    }
    // Opens the dialog through the menu and runs `f` inside it; closes it unless `f` did.
    void VDialogu(const std::function<void()>& f)
    {
        // Guards against the callback never running, in which case the checks inside `f` would be
        // passed over in silence. A failed ASSERT inside `f` leaves only `f`, so the closing step
        // below still runs.
        bool bezel = false;
        okno::Potom(&h, [&] {
            bezel = true;
            f();
            if (h.isVisible())
                h.BStorno->click();
        });
        // Blocks until the dialog is closed, so the callback has to be queued before this line.
        w.MHromadnyExport->trigger();
        EXPECT_TRUE(bezel);
    }
    std::string Radek(int i) const { return h.LVSoubory->topLevelItem(i)->text(0).toStdString(); }
    void Vyber(int i)
    {
        // Drops any earlier selection, so that exactly one row is selected and the delete tests
        // know which one goes.
        h.LVSoubory->clearSelection();
        h.LVSoubory->topLevelItem(i)->setSelected(true);
    }
};

} // namespace

TEST(BatchExportDialog, TheListsButtonsInsertDeleteAndTheStartRule)
{
    TDavka t;
    TFHromadnyExport& h = t.h;
    TOdpovedi u({QString::fromStdString((t.d / "Beskydy.t").string())});
    t.VDialogu([&] {
        EXPECT_FALSE(h.BOK->isEnabled());
        EXPECT_FALSE(h.BOdstranit->isEnabled());
        EXPECT_FALSE(h.BOdstranitVse->isEnabled());
        EXPECT_TRUE(h.CBMapaAProfil->isChecked());
        // Insert in the list opens the file dialog.
        h.LVSoubory->setFocus();
        QTest::keyClick(h.LVSoubory, Qt::Key_Insert);
        ASSERT_EQ(h.LVSoubory->topLevelItemCount(), 1);
        EXPECT_EQ(t.Radek(0), (t.d / "Beskydy.t").string());
        EXPECT_TRUE(h.BOdstranitVse->isEnabled());
        EXPECT_FALSE(h.BOK->isEnabled()) << "no folder yet";
        // A folder typed in does not apply the rule; the next output click does.
        QTest::keyClicks(h.EVystup, QString::fromStdString((t.d / "Obr").string()));
        EXPECT_FALSE(h.BOK->isEnabled());
        // Now there is a row, a folder and two checked outputs, and the click makes the dialog
        // look at them again.
        h.CBMapa->click();
        EXPECT_TRUE(h.BOK->isEnabled());
        h.CBMapa->click();
        EXPECT_TRUE(h.BOK->isEnabled()) << "one output is enough";
        h.CBMapaAProfil->click();
        EXPECT_FALSE(h.BOK->isEnabled()) << "no output";
        // Checks the output again, because the later expectations on BOK need one.
        h.CBMapaAProfil->click();

        // The same file twice; Delete removes the selected row.
        h.PridejSoubor(t.d / "Beskydy.t");
        h.PridejSoubor(t.d / "Jeseniky.t");
        ASSERT_EQ(h.LVSoubory->topLevelItemCount(), 3);
        // Row 1 is the second Beskydy.t. After Delete the rows are Beskydy.t and Jeseniky.t; had
        // both duplicates gone, the count would be 1.
        t.Vyber(1);
        EXPECT_TRUE(h.BOdstranit->isEnabled());
        QTest::keyClick(h.LVSoubory, Qt::Key_Delete);
        ASSERT_EQ(h.LVSoubory->topLevelItemCount(), 2);
        EXPECT_EQ(t.Radek(1), (t.d / "Jeseniky.t").string());
        EXPECT_FALSE(h.BOdstranit->isEnabled());
        EXPECT_TRUE(h.BOdstranitVse->isEnabled());
        // Delete does nothing while no row is selected.
        h.LVSoubory->clearSelection();
        QTest::keyClick(h.LVSoubory, Qt::Key_Delete);
        EXPECT_EQ(h.LVSoubory->topLevelItemCount(), 2);
        // Down to one row "Odstranit vše" goes off, the last row still goes with "Odstranit".
        t.Vyber(0);
        h.BOdstranit->click();
        EXPECT_FALSE(h.BOdstranitVse->isEnabled());
        EXPECT_TRUE(h.BOK->isEnabled());
        t.Vyber(0);
        h.BOdstranit->click();
        EXPECT_EQ(h.LVSoubory->topLevelItemCount(), 0);
        EXPECT_FALSE(h.BOK->isEnabled());
        h.PridejSoubor(t.d / "Beskydy.t");
        h.PridejSoubor(t.d / "Jeseniky.t");
        h.BOdstranitVse->click();
        EXPECT_EQ(h.LVSoubory->topLevelItemCount(), 0);
        EXPECT_FALSE(h.BOdstranit->isEnabled());
        EXPECT_FALSE(h.BOdstranitVse->isEnabled());
        EXPECT_FALSE(h.BOK->isEnabled());
    });
    // One entry means that only Insert opened a file dialog.
    EXPECT_EQ(u.Dialogy, std::vector<std::string>{"OD"});
    EXPECT_EQ(h.AdresarOtevreni, t.d.path().string()) << "the open dialog starts next in the file's folder";
    EXPECT_TRUE(u.Zpravy.empty()) << "closing says nothing";
}

TEST(BatchExportDialog, ARunWritesThePicturesAndTheMainWindowReportsTheCounts)
{
    TDavka t;
    TFHromadnyExport& h = t.h;
    fs::create_directories(t.d / "Obr");
    TOdpovedi u;
    t.VDialogu([&] {
        // The folder is set before the files are added, because a change of the text alone does
        // not update BOK, whereas PridejSoubor does.
        h.EVystup->setText(QString::fromStdString((t.d / "Obr").string() + "/"));
        h.CPripona->setCurrentIndex(0);
        h.PridejSoubor(t.d / "Beskydy.t");
        // This file was never created; the run has to skip it and still finish.
        h.PridejSoubor(t.d / "neni.t");
        ASSERT_TRUE(h.BOK->isEnabled());
        h.BOK->click();
    });
    EXPECT_TRUE(h.Hotovo);
    // A JPEG file starts with the bytes FF D8, so this checks the content as well as the name.
    EXPECT_EQ(testsupport::readFile(t.d / "Obr" / "Beskydy - mapa a profil.jpg").substr(0, 2), "\xFF\xD8");
    // Exactly one entry: nothing was written for the skipped file and nothing was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(t.d / "Obr"), fs::directory_iterator()), 1);
    ASSERT_EQ(u.Zpravy.size(), 1u);
    EXPECT_EQ(u.Zpravy[0].second, TFZprava::IkonaInfo);
    // rfind with position 0 can match only at the start, so this is a "starts with" test.
    EXPECT_EQ(u.Zpravy[0].first.rfind("Export do obrázku proběhl úpěšně.", 0), 0u) << u.Zpravy[0].first;
    EXPECT_NE(u.Zpravy[0].first.find("Převedeno souborů: 1, uloženo obrázků: 1, přeskočeno souborů: 1."),
              std::string::npos)
        << u.Zpravy[0].first;
    EXPECT_NE(u.Zpravy[0].first.find("neni.t"), std::string::npos);
}

TEST(BatchExportDialog, ARunThatWroteNothingIsNoSuccessAndAFailedPictureKeepsTheDialogOpen)
{
    TDavka t;
    TFHromadnyExport& h = t.h;
    {
        // The block ends this responder before the next one is made, so two timers never compete
        // for the same message.
        TOdpovedi u;
        t.VDialogu([&] {
            h.EVystup->setText(QString::fromStdString(t.d.path().string()));
            h.PridejSoubor(t.d / "neni.t");
            h.BOK->click();
        });
        ASSERT_EQ(u.Zpravy.size(), 1u);
        EXPECT_EQ(u.Zpravy[0].second, TFZprava::IkonaVarovani);
        EXPECT_EQ(u.Zpravy[0].first.find("úpěšně"), std::string::npos) << u.Zpravy[0].first;
        EXPECT_NE(u.Zpravy[0].first.find("přeskočeno souborů: 1."), std::string::npos) << u.Zpravy[0].first;
    }

    // The output folder is missing: the first picture fails, the run stops and the dialog stays.
    TOdpovedi chyba;
    bool otevreno = false;
    t.VDialogu([&] {
        // The same dialog object serves both runs; clearing makes Beskydy.t the first row whatever
        // the earlier run left.
        h.LVSoubory->clear();
        h.EVystup->setText(QString::fromStdString((t.d / "neni").string()));
        h.PridejSoubor(t.d / "Beskydy.t");
        h.PridejSoubor(t.d / "Jeseniky.t");
        h.BOK->click();
        // Read inside the callback, because VDialogu closes the dialog as soon as it returns.
        otevreno = h.isVisible();
    });
    EXPECT_TRUE(otevreno);
    EXPECT_FALSE(h.Hotovo);
    // Both files would fail for the same missing folder, so a single message also shows that the
    // run stopped at the first.
    ASSERT_EQ(chyba.Zpravy.size(), 1u) << "the error in the dialog, nothing after it closes";
    EXPECT_EQ(chyba.Zpravy[0].second, TFZprava::IkonaChyba);
    EXPECT_NE(chyba.Zpravy[0].first.find("Beskydy - mapa a profil.jpg"), std::string::npos) << chyba.Zpravy[0].first;
    EXPECT_EQ(h.Vysledek.Souboru, 0);
}

TEST(BatchExportDialog, ItsKeysComeBackAndALoadedCheckAppliesTheStartRule)
{
    TDavka t;
    TFHromadnyExport& h = t.h;
    {
        platform::TRegistr reg;
        h.UlozDoRegistru(reg);
        // The defaults passed here are the opposite of what is expected (true for false, -1 for
        // 0), so a key that was not written fails the check.
        EXPECT_FALSE(reg.ReadBool("FHromadnyExport", "Profil", true));
        EXPECT_TRUE(reg.ReadBool("FHromadnyExport", "MapaAProfil", false));
        EXPECT_EQ(reg.ReadInteger("FHromadnyExport", "Pripona", -1), 0);
        reg.WriteCesta("FHromadnyExport", "Vystup", "/tmp/Obr/");
        reg.WriteBool("FHromadnyExport", "Profil", true);
        reg.WriteBool("FHromadnyExport", "Mapa", true);
        reg.WriteBool("FHromadnyExport", "MapaAProfil", false);
        // Differs from the 0 just saved, so the index checked below can only come from loading.
        reg.WriteInteger("FHromadnyExport", "Pripona", 1);
        reg.WriteCesta("FHromadnyExport", "AdresarOtevreni", "/tmp/Trasy");
    }
    h.NactiZRegistru(platform::TRegistr());
    EXPECT_EQ(h.EVystup->text().toStdString(), "/tmp/Obr/");
    EXPECT_TRUE(h.CBProfil->isChecked());
    EXPECT_TRUE(h.CBMapa->isChecked());
    EXPECT_FALSE(h.CBMapaAProfil->isChecked());
    EXPECT_EQ(h.CPripona->currentIndex(), 1);
    EXPECT_EQ(h.AdresarOtevreni, "/tmp/Trasy");

    h.PridejSoubor(t.d / "Beskydy.t");
    EXPECT_TRUE(h.BOK->isEnabled());
    {
        platform::TRegistr reg;
        // MapaAProfil is already false in the registry, so these two leave no output checked. The
        // row and the folder remain, which makes the missing output the only reason for BOK to go
        // off.
        reg.WriteBool("FHromadnyExport", "Profil", false);
        reg.WriteBool("FHromadnyExport", "Mapa", false);
    }
    h.NactiZRegistru(platform::TRegistr());
    EXPECT_FALSE(h.BOK->isEnabled()) << "the loaded checks run the rule as clicks do";
}
