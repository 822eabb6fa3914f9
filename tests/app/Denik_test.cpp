// Tests of the diary window driven through its menus, buttons and keys: diary files, saving and
// closing, sorting, the CSV export with hidden columns, the trip detail with its profile, adding
// several trips, the summary, the main window's diary commands and the window settings.
#include <gtest/gtest.h>

#include <QFileDialog>

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QSplitter>
#include <QTabBar>
#include <QWheelEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "app/About.h"
#include "app/Denik.h"
#include "app/ExportHtml.h"
#include "app/Statistika.h"
#include "app/GpsZaznamy.h"
#include "app/ImportVyletuOkno.h"
#include "app/NastTras.h"
#include "app/Nastaveni.h"
#include "app/SouhrnDenikuOkno.h"
#include "app/Unit1Seznamy.h"
#include "app/Vylet.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "platform/Registr.h"
#include "platform/ZipUprava.h"
#include "settings/NastaveniOken.h"
#include "tests/app/DenikOkno.h"
#include "tests/app/Unit1Okno.h"

namespace fs = std::filesystem;
using denik::Cas;
using denik::Den;
using denik::TUzivatel;
using okno::Potom;

namespace {

// Tests set NazevDeniku to a prepared diary, then call Otevri with an action that works the window
// and closes it. Otevri returns after that close, so what stands behind it sees the final state:
// messages, saved files and the working archive. The window f is taken from FDenik after `o` has
// been constructed, and some tests open it several times, so name, contents and sorting carry over
// between their cases.
struct DenikOkno : ::testing::Test {
    denik::TSlozkaDeniku slozkaDeniku;
    okno::TOkno o;
    testsupport::ScratchDir dir;
    TFDenik* f = FDenik;

    // Opens the diary window from the main window's menu, runs `behem` in it and gives the result.
    bool Otevri(std::function<void()> behem)
    {
        // Queued before the menu command, which returns once the diary window has closed.
        Potom(f, std::move(behem));
        o.w->MDenik->trigger();
        // True when the window was left by the command that opens the trip's route, false after a
        // plain close.
        return f->OtevritTrasu;
    }
    // The list's texts of one column, in the list's order.
    std::vector<std::string> Sloupec(int c) const
    {
        std::vector<std::string> v;
        // Read from the model, so a column hidden by zero width is still returned.
        for (int i = 0; i < f->LVVylety->Model()->VratPocet(); ++i)
            v.push_back(f->LVVylety->Model()->Text(i, c).toStdString());
        return v;
    }
    // A zipped diary of the trips, each with the GPS file given (or none), made by the diary
    // classes themselves.
    fs::path Dnz(const std::string& nazev, const std::vector<std::pair<TVylet, std::string>>& vylety)
    {
        // The diary is put together in its own working archive and then saved under the name asked
        // for, so the two paths must differ.
        TDenik d(dir.path() / "sestaveni.dnz");
        for (const auto& [v, gpx] : vylety) {
            // A copy on the heap, handed to the diary by Pridej below and not deleted here.
            auto* n = new TVylet(v);
            if (!gpx.empty()) {
                // The member is named by the trip's ID, as the editor names it, so trip 1 gets
                // "1.gpx". IDs must therefore differ within one diary.
                n->UlozenySoubor = std::to_string(v.ID) + ".gpx";
                EXPECT_TRUE(d.PridejClen(n->UlozenySoubor, gpx));
            }
            d.Pridej(n);
        }
        EXPECT_TRUE(d.Uloz(dir.path() / nazev));
        return dir.path() / nazev;
    }
    void Zavri() { f->MZavrit->trigger(); }
    // The mouse moved over the widget.
    static void Pohyb(QWidget* nad)
    {
        // Sent straight to the widget, so the real pointer stays where it is and the event is
        // handled before the call returns.
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), nad->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(nad, &e);
    }
};

} // namespace

TEST_F(DenikOkno, TheDiaryNameSettingFallsBackOnTheDiaryFolderAndThenOnNothing)
{
    fs::create_directories(VratSlozkuDeniku());
    testsupport::writeFile(VratSlozkuDeniku() / "Vylety.dnz", "x");
    testsupport::writeFile(dir.path() / "Jinde.dnz", "x");
    // A bare name is looked up in the diary folder: "Vylety.dnz" is there and becomes a full path,
    // "Novy.dnz" is not and gives an empty name. A full path to an existing file is taken as it
    // is.
    struct {
        std::string nastaveni;
        fs::path nazev;
    } const pripady[] = {{"Novy.dnz", {}},
                         {"Vylety.dnz", VratSlozkuDeniku() / "Vylety.dnz"},
                         {(dir.path() / "Jinde.dnz").string(), dir.path() / "Jinde.dnz"}};
    for (const auto& p : pripady) {
        platform::TRegistr reg;
        reg.WriteString("FDenik", "NazevDeniku", p.nastaveni);
        NactiNastaveniOken(reg);
        EXPECT_EQ(f->NazevDeniku, p.nazev) << p.nastaveni;
    }
}

TEST_F(DenikOkno, AnUnnamedDiaryIsSavedUnderTheChosenNameWithItsExtension)
{
    // The extension is compared without regard to case, so "jaro.DNZ" stays. Another extension is
    // not replaced but followed by the right one: "jaro.txt" becomes "jaro.txt.dnz".
    struct {
        const char* zvoleno;
        const char* soubor;
    } const pripady[] = {{"jaro", "jaro.dnz"}, {"jaro.DNZ", "jaro.DNZ"}, {"jaro.txt", "jaro.txt.dnz"}};
    for (const auto& p : pripady) {
        // The window keeps its diary from the case before, so both the name and the contents have
        // to be emptied.
        f->NazevDeniku.clear();
        f->MNovyClick();
        const QString cesta = QString::fromStdString((dir.path() / p.zvoleno).string());
        // The first list holds answers to questions, the second the paths given to file dialogs.
        // Both are used up in order.
        TUzivatel u({}, {cesta});
        Otevri([&] {
            EXPECT_EQ(f->windowTitle().toStdString(), "Deník");
            // The editor opens inside the diary window's own action, so its action is queued
            // before BPridat is triggered.
            Potom(FVylet, [&] {
                FVylet->ENazev->setText("Okruh");
                FVylet->BOK->click();
            });
            f->BPridat->trigger();
            EXPECT_TRUE(f->BUlozit->isEnabled());
            // Without a name the menu's save is off and the button asks for one.
            EXPECT_FALSE(f->MUlozit->isEnabled());
            f->BUlozit->trigger();
            EXPECT_FALSE(f->BUlozit->isEnabled());
            EXPECT_EQ(f->windowTitle().toStdString(), std::string("Deník : ") + p.soubor);
            Zavri();
        });
        // Exactly one dialog: the save takes its name there, and closing a saved diary does not
        // ask for another.
        EXPECT_EQ(u.Dialogy, std::vector<std::string>{"Uložit deník jako"}) << p.zvoleno;
        EXPECT_EQ(f->NazevDeniku, dir.path() / p.soubor);
        // Read back by a separate diary with a working file of its own, so the check rests on what
        // was written to disk.
        TDenik zpet(dir.path() / "zpet.dnz");
        ASSERT_TRUE(zpet.OtevriDnz(dir.path() / p.soubor)) << p.soubor;
        ASSERT_EQ(zpet.VratPocet(), 1);
        EXPECT_EQ(zpet.VratPolozku(0)->Nazev, "Okruh");
    }
}

TEST_F(DenikOkno, ClosingAChangedDiaryAsksAndCancelKeepsTheWindow)
{
    // Answers are button positions: 2 is Cancel and keeps the window open, 1 is No and closes it
    // without saving.
    struct {
        int odpoved;
        bool zustane;
    } const pripady[] = {{2, true}, {1, false}};
    for (const auto& p : pripady) {
        {
            // The diary the case before left unsaved is dropped.
            TUzivatel ne({1});
            f->MNovyClick();
        }
        // The second answer serves the second close of the Cancel case. In the No case it stays
        // unused, because the window is gone after the first question.
        TUzivatel u({p.odpoved, 1});
        bool videt = false;
        Otevri([&] {
            Potom(FVylet, [&] {
                FVylet->ENazev->setText("A");
                FVylet->BOK->click();
            });
            f->MPridat->trigger();
            f->MZavrit->trigger();
            QTest::qWait(20);
            // Noted inside the action, since the window is closed in both cases by the time Otevri
            // returns.
            videt = f->isVisible();
            if (videt)
                f->MZavrit->trigger(); // the second question is answered No
        });
        EXPECT_EQ(videt, p.zustane) << p.odpoved;
        ASSERT_GE(u.Zpravy.size(), 1u);
        EXPECT_EQ(u.Zpravy[0], "Deník byl upraven, mají se změny uložit?");
        EXPECT_EQ(u.Zpravy.size(), p.zustane ? 2u : 1u);
    }
}

TEST_F(DenikOkno, TwoClicksOnTheDistanceHeaderSortUpThenDown)
{
    f->NazevDeniku = denik::DenikText(dir.path() / "tri.dnk", {denik::Vylet(1, "A", Den(2019, 5, 1), 42.5),
                                                              denik::Vylet(2, "B", Den(2019, 5, 2), 10),
                                                              denik::Vylet(3, "C", Den(2019, 5, 3), 30)});
    Otevri([&] {
        QHeaderView* h = f->LVVylety->header();
        // A point 5 pixels into the fourth section, in the viewport's coordinates, which is where
        // the clicks are sent.
        const QPoint bod(h->sectionViewportPosition(3) + 5, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, bod);
        EXPECT_EQ(Sloupec(3), (std::vector<std::string>{"10 km", "30 km", "42.5 km"}));
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, bod);
        EXPECT_EQ(Sloupec(3), (std::vector<std::string>{"42.5 km", "30 km", "10 km"}));
        // The column and the direction stay in these two fields, which are also what the window
        // settings store.
        EXPECT_EQ(f->RaditSloupec, 3);
        EXPECT_FALSE(f->RaditVzestupne);
        // The distance and the times stand right-aligned, the texts left.
        std::vector<bool> vpravo;
        for (int c = 0; c < 8; ++c) {
            // An invalid value means that the model gives no alignment of its own, which counts
            // here as left.
            const QVariant z = f->LVVylety->Model()->data(f->LVVylety->Model()->index(0, c), Qt::TextAlignmentRole);
            vpravo.push_back(z.isValid() && (z.value<Qt::Alignment>() & Qt::AlignRight));
        }
        EXPECT_EQ(vpravo, (std::vector<bool>{false, false, false, true, false, false, true, true}));
        Zavri();
    });
}

TEST_F(DenikOkno, ADiaryTextOpensConvertedWithoutANameAndItsFirstSaveAsksForOne)
{
    f->NazevDeniku = denik::DenikText(dir.path() / "stary.dnk", {denik::Vylet(4, "A", Den(2019, 5, 1), 5)});
    TUzivatel u({}, {QString::fromStdString((dir.path() / "novy").string())});
    Otevri([&] {
        EXPECT_EQ(f->windowTitle().toStdString(), "Deník");
        // The old text file's name is dropped on opening, so a save cannot overwrite it with the
        // zipped form.
        EXPECT_TRUE(f->NazevDeniku.empty());
        // Conversion alone does not count as a change, so the button is off although the diary has
        // no name yet.
        EXPECT_FALSE(f->BUlozit->isEnabled());
        EXPECT_FALSE(f->MUlozit->isEnabled());
        EXPECT_EQ(f->LVVylety->Model()->VratPocet(), 1);
        // The dialog returns "novy" and the save adds ".dnz". Zavri then closes without a
        // question.
        f->MUlozitJako->trigger();
        Zavri();
    });
    EXPECT_EQ(u.Dialogy, std::vector<std::string>{"Uložit deník jako"});
    EXPECT_TRUE(fs::exists(dir.path() / "novy.dnz"));
}

TEST_F(DenikOkno, TheCsvExportWritesTheShownColumnsAndHidingOneLeavesItOut)
{
    f->NazevDeniku = denik::DenikText(
        dir.path() / "jizdy.dnk", {denik::Vylet(1, "Okruh", Den(2019, 8, 5) + Cas(18, 0), 42.5, 1, 0, Cas(9, 15), Cas(11, 45))});
    const fs::path csv = dir.path() / "jizdy.csv";
    // Two exports, two paths: the first is written with all columns, the second after "Popis" is
    // hidden. Both names come without an extension and get ".csv".
    TUzivatel u({}, {QString::fromStdString((dir.path() / "jizdy").string()),
                     QString::fromStdString((dir.path() / "bez").string())});
    Otevri([&] {
        f->MExportCSV->trigger();
        // The column chooser: "Popis" unticked.
        Potom(FNastDeniku, [&] {
            // Items of the chooser stand in the order of the list's columns, so item 2 is the
            // description.
            FNastDeniku->CLBSloupce->item(2)->setCheckState(Qt::Unchecked);
            FNastDeniku->BOK->click();
        });
        f->BNastaveni->trigger();
        // A hidden column is one of zero width, and the export goes by the same width.
        EXPECT_EQ(f->SirkaSloupce(2), 0);
        f->MExportCSV->trigger();
        Zavri();
    });
    // The file is in code page 1250 with CRLF line ends and a semicolon after the last field as
    // well. The trip's 18:00 does not show in the date, and wind 0 gives an empty field.
    EXPECT_EQ(testsupport::readFile(csv),
              platform::utf8ToCp1250("DATUM;NÁZEV;POPIS;DÉLKA;POČASÍ;VÍTR;OD;DO;\r\n"
                                     "5.8.2019;Okruh;;42.5 km;Jasno;;9:15:00;11:45:00;\r\n"));
    EXPECT_EQ(testsupport::readFile(dir.path() / "bez.csv"),
              platform::utf8ToCp1250("DATUM;NÁZEV;DÉLKA;POČASÍ;VÍTR;OD;DO;\r\n"
                                     "5.8.2019;Okruh;42.5 km;Jasno;;9:15:00;11:45:00;\r\n"));
    EXPECT_EQ(u.Zpravy, (std::vector<std::string>{"Export deníku proběhl úspěšně.", "Export deníku proběhl úspěšně."}));
}

TEST_F(DenikOkno, TheDetailShowsDateTimesWeatherAndDescriptionOfTheSelectedTrip)
{
    // This trip has a description but neither times nor weather, the reverse of "Okruh", so
    // selecting it has to hide some labels and show others.
    TVylet popis = denik::Vylet(2, "Popsany", Den(2019, 8, 6), 3, 0, 0);
    popis.Text = "pres hory";
    f->NazevDeniku = denik::DenikText(dir.path() / "detail.dnk",
                                      {denik::Vylet(1, "Okruh", Den(2019, 8, 5), 42.5, 0, 2, Cas(9, 15), Cas(11, 45)),
                                       popis});
    Otevri([&] {
        // The first row is shown when the window opens.
        EXPECT_EQ(f->LNazev->text().toStdString(), "Okruh");
        EXPECT_EQ(f->LDatum->text().toStdString(), "5.8.2019, 9:15 - 11:45");
        // Weather 0 has no text, so the label shows just the wind, without a comma.
        EXPECT_EQ(f->LPocasi->text().toStdString(), "Vánek");
        EXPECT_TRUE(f->LPocasi->isVisible());
        EXPECT_FALSE(f->LPopis->isVisible());
        EXPECT_FALSE(f->LKolo->isVisible());
        // Without a stored route nothing is loaded and "Otevřít trasu" stays off.
        EXPECT_FALSE(f->BOtevritTrasu->isEnabled());
        // 10 x 10 is the size of the profile picture while no route is loaded.
        EXPECT_EQ(f->Profil.size(), QSize(10, 10));
        f->LVVylety->Vyber(1);
        EXPECT_EQ(f->LDatum->text().toStdString(), "6.8.2019");
        EXPECT_FALSE(f->LPocasi->isVisible());
        EXPECT_TRUE(f->LPopis->isVisible());
        EXPECT_EQ(f->LPopis->text().toStdString(), "pres hory");
        // With nothing selected the detail is hidden and editing is off, so no command can work on
        // a trip that is no longer chosen.
        f->LVVylety->clearSelection();
        EXPECT_FALSE(f->LNazev->isVisible());
        EXPECT_FALSE(f->MUpravit->isEnabled());
        Zavri();
    });
}

TEST(TextyDetailuVyletu, DateAndWeatherTexts)
{
    TNazvyKonstant n;
    n.NastavVestavene();
    // Times appear as soon as one of them is nonzero: with no start and an end of 11:05 the text
    // is "0:00 - 11:05". Weather and wind are joined by a comma when both have a name, and an
    // out-of-range number is left out without affecting the other.
    struct {
        TVylet v;
        const char* datum;
        const char* pocasi;
    } const pripady[] = {
        {denik::Vylet(1, "", Den(2019, 8, 5), 0), "5.8.2019", ""},
        {denik::Vylet(1, "", Den(2019, 8, 5), 0, 1, 2, Cas(9, 15), Cas(11, 45)), "5.8.2019, 9:15 - 11:45", "Jasno, Vánek"},
        {denik::Vylet(1, "", Den(2019, 8, 5), 0, 0, 2, 0, Cas(11, 5)), "5.8.2019, 0:00 - 11:05", "Vánek"},
        {denik::Vylet(1, "", Den(2019, 8, 5), 0, 3, 0), "5.8.2019", "Zataženo"},
        // Values a diary written elsewhere may hold: no name for them.
        {denik::Vylet(1, "", Den(2019, 8, 5), 0, 9, 8), "5.8.2019", ""},
        {denik::Vylet(1, "", Den(2019, 8, 5), 0, 9, 1), "5.8.2019", "Bezvětří"},
    };
    for (const auto& p : pripady) {
        // The text functions give code page 1250, while the literals here are UTF-8.
        EXPECT_EQ(platform::cp1250ToUtf8(TextDataVyletu(p.v)), p.datum);
        EXPECT_EQ(platform::cp1250ToUtf8(TextPocasiVyletu(p.v, n)), p.pocasi) << p.datum;
    }
}

TEST_F(DenikOkno, AGpsTrackFillsTheProfileAndStatisticsAndLeavesTheItineraryEmpty)
{
    f->NazevDeniku = Dnz("gps.dnz", {{denik::Vylet(1, "Okruh", Den(2019, 8, 5), 50.3), denik::GpxOkruh()}});
    Otevri([&] {
        ASSERT_TRUE(f->Trasa);
        // The stored member is unpacked under this name in the temporary folder, with its own
        // extension kept, and the route is read from there.
        EXPECT_EQ(f->SouborVyletu, VratDocasnouSlozku() / "temp_prohlizet.gpx");
        EXPECT_TRUE(f->BOtevritTrasu->isEnabled());
        EXPECT_GT(f->Profil.width(), 10);
        EXPECT_GT(f->LVStatistika->Model()->VratPocet(), 0);
        // The profile and the statistics come from the track's points. The itinerary stays empty
        // for a GPS file, unlike for a route of a map.
        EXPECT_EQ(f->LVItinerar->Model()->VratPocet(), 0);
        // The tabs show one page each.
        f->TSTrasa->setCurrentIndex(2);
        EXPECT_TRUE(f->LVStatistika->isVisible());
        EXPECT_FALSE(f->SBProfil->isVisible());
        f->TSTrasa->setCurrentIndex(0);
        EXPECT_TRUE(f->SBProfil->isVisible());
        Zavri();
    });
}

TEST_F(DenikOkno, TheWheelOverTheProfileZoomsInStepsWithinItsLimits)
{
    f->NazevDeniku = Dnz("gps.dnz", {{denik::Vylet(1, "Okruh", Den(2019, 8, 5), 50.3), denik::GpxOkruh()}});
    // Automatic width is switched off, so PomerX is the scale in use and the one the wheel
    // changes.
    FNast->Profil.AutoX = false;
    // Each step divides or multiplies by 1.3, and a started step counts: a delta of 130 gives two.
    // A step that would pass a limit is skipped whole, not shortened: 0.9 * 1.3 = 1.17 leaves 0.9,
    // and of the three steps of 360 two are made, as the third would give about 0.0091.
    struct {
        double pomer;
        int delta;
        double potom;
    } const pripady[] = {{0.02, 360, 0.02 / 1.3 / 1.3}, {0.9, -120, 0.9}, {0.75, -120, 0.975}, {0.02, 130, 0.02 / 1.69}};
    Otevri([&] {
        for (const auto& p : pripady) {
            FNast->Profil.PomerX = p.pomer;
            QWidget* nad = f->SBProfil->viewport();
            // The move comes before the wheel event, so the window has already seen the mouse over
            // this widget.
            Pohyb(nad);
            QWheelEvent kolo(QPointF(5, 5), nad->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, p.delta), Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(nad, &kolo);
            EXPECT_NEAR(FNast->Profil.PomerX, p.potom, 1e-12) << p.pomer << " " << p.delta;
        }
        // Over the trip list the wheel does not zoom.
        FNast->Profil.PomerX = 0.5;
        // The mouse is moved to the list first, otherwise the last move would still be the one
        // over the profile.
        Pohyb(f->LVVylety->viewport());
        QWheelEvent kolo(QPointF(5, 5), f->LVVylety->viewport()->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f->LVVylety->viewport(), &kolo);
        EXPECT_DOUBLE_EQ(FNast->Profil.PomerX, 0.5);
        Zavri();
    });
}

TEST_F(DenikOkno, OpenRouteAsksToSaveAndTheMainWindowOpensTheGpsFile)
{
    f->NazevDeniku = Dnz("gps.dnz", {{denik::Vylet(1, "Okruh", Den(2019, 8, 5), 50.3), denik::GpxOkruh()}});
    // The one answer is No: the edit is given up, yet the route is still opened.
    TUzivatel u({1});
    const bool otevrit = Otevri([&] {
        // An edit that keeps the route keeps the route loaded; leaving then asks.
        const TTrasa* nactena = f->Trasa.get();
        ASSERT_TRUE(nactena);
        Potom(FVylet, [&] {
            FVylet->ENazev->setText("Okruh 2");
            FVylet->BOK->click();
        });
        f->BUpravit->trigger();
        // The same address proves that the route was not read again. Just the trip's texts in the
        // detail are refreshed.
        EXPECT_EQ(f->Trasa.get(), nactena);
        EXPECT_EQ(f->LNazev->text().toStdString(), "Okruh 2");
        EXPECT_TRUE(f->MOtevritTrasu->isEnabled());
        f->MOtevritTrasu->trigger();
    });
    EXPECT_TRUE(otevrit);
    EXPECT_EQ(u.Zpravy, std::vector<std::string>{"Deník byl upraven, mají se změny uložit?"});
    ASSERT_TRUE(FGps);
    EXPECT_TRUE(FGps->isVisible());
    // Loading is stopped before the window is closed, so it does not go on behind the test.
    FGps->ZastavNacitani();
    FGps->close();
}

TEST_F(DenikOkno, ARefusedCloseAfterOpenRouteOpensNothingLater)
{
    f->NazevDeniku = Dnz("gps.dnz", {{denik::Vylet(1, "Okruh", Den(2019, 8, 5), 50.3), denik::GpxOkruh()}});
    TUzivatel u({2, 1});
    const bool otevrit = Otevri([&] {
        // OK with nothing altered still marks the diary as changed, which is why both ways out
        // below ask about saving.
        Potom(FVylet, [&] { FVylet->BOK->click(); });
        f->BUpravit->trigger();
        f->BOtevritTrasu->trigger(); // Storno: the window stays
        QTest::qWait(20);
        EXPECT_TRUE(f->isVisible());
        f->MZavrit->trigger(); // No: closes without saving
    });
    // The request to open the route has to be withdrawn when its question is cancelled. Were it
    // kept, the later plain close would open the route after all.
    EXPECT_FALSE(otevrit);
    EXPECT_EQ(u.Zpravy.size(), 2u);
}

TEST_F(DenikOkno, KeysOfTheTripListAndADoubleClickOnItsEmptyPart)
{
    f->NazevDeniku = denik::DenikText(dir.path() / "klavesy.dnk", {denik::Vylet(1, "A", Den(2019, 5, 1), 5)});
    // The first answer, 0, confirms the deletion. The second, 1, declines to save when Esc closes
    // the window.
    TUzivatel u({0, 1});
    std::vector<std::string> videl;
    Otevri([&] {
        ASSERT_EQ(f->VybranyRadek(), 0);
        // Enter edits the selected trip.
        Potom(FVylet, [&] {
            videl.push_back("Enter " + std::to_string(FVylet->Rezim) + " " + FVylet->ENazev->text().toStdString());
            FVylet->BStorno->click();
        });
        QTest::keyClick(f->LVVylety, Qt::Key_Return);
        // Insert starts a new trip.
        Potom(FVylet, [&] {
            videl.push_back("Insert " + std::to_string(FVylet->Rezim) + " " + FVylet->ENazev->text().toStdString());
            FVylet->ENazev->setText("B");
            FVylet->BOK->click();
        });
        QTest::keyClick(f->LVVylety, Qt::Key_Insert);
        EXPECT_EQ(f->LVVylety->Model()->VratPocet(), 2);
        // Delete asks and removes the selected (new) trip.
        QTest::keyClick(f->LVVylety, Qt::Key_Delete);
        EXPECT_EQ(Sloupec(1), std::vector<std::string>{"A"});
        // No neighbouring row is selected after a deletion. The double click below depends on it,
        // as it starts a new trip when no row is selected.
        EXPECT_EQ(f->VybranyRadek(), -1);
        // A double click with no row selected, on the empty part, starts a new trip.
        Potom(FVylet, [&] {
            videl.push_back("dvojklik " + std::to_string(FVylet->Rezim));
            FVylet->BStorno->click();
        });
        // Five pixels above the bottom edge, well below the single row that is left.
        QWidget* v = f->LVVylety->viewport();
        QTest::mouseDClick(v, Qt::LeftButton, {}, QPoint(5, v->height() - 5));
        // Esc closes the window, asking first about the changes.
        QTest::keyClick(f->LVVylety, Qt::Key_Escape);
    });
    EXPECT_FALSE(f->isVisible());
    // The digit is the editor's mode: 1 edits an existing trip, 0 makes a new one. A new trip has
    // no name yet, hence the space at the end of "Insert 0 ".
    EXPECT_EQ(videl, (std::vector<std::string>{"Enter 1 A", "Insert 0 ", "dvojklik 0"}));
    EXPECT_EQ(u.Zpravy, (std::vector<std::string>{"Opravdu si přejete výlet z deníku odstranit?",
                                                  "Deník byl upraven, mají se změny uložit?"}));
}

TEST_F(DenikOkno, AddingSeveralTripsFromTheDialogListsThemUnselected)
{
    testsupport::writeFile(dir.path() / "okruh.gpx", denik::GpxOkruh());
    testsupport::writeFile(dir.path() / "prazdny.gpx", denik::Gpx({}));
    f->NazevDeniku = denik::DenikText(dir.path() / "vice.dnk", {denik::Vylet(9, "A", Den(2019, 5, 1), 5)});
    TUzivatel u({1});
    Otevri([&] {
        Potom(FImportVyletu, [&] {
            EXPECT_FALSE(FImportVyletu->BOK->isEnabled());
            EXPECT_TRUE(FImportVyletu->PKolo->isHidden());
            // The same file may be listed twice, and each entry later gives a trip of its own.
            FImportVyletu->PridejSoubory({dir.path() / "okruh.gpx", dir.path() / "prazdny.gpx", dir.path() / "okruh.gpx"});
            // Removing rows until one remains keeps Start; none disables it.
            FImportVyletu->LVSoubory->Vyber(1);
            FImportVyletu->BOdstranit->click();
            EXPECT_TRUE(FImportVyletu->BOK->isEnabled());
            // The empty file goes back in at the end, so the order worked through is okruh, okruh,
            // prazdny.
            FImportVyletu->PridejSoubory({dir.path() / "prazdny.gpx"});
            FImportVyletu->MPoznamka->setPlainText("spolu");
            FImportVyletu->CPocasi->setCurrentIndex(2);
            FImportVyletu->BOK->click();
        });
        f->MPridatVice->trigger();
        EXPECT_EQ(Sloupec(1), (std::vector<std::string>{"A", "okruh", "okruh"}));
        // The note and the weather set in the dialog go to each new trip. The trip already in the
        // diary keeps its own.
        EXPECT_EQ(Sloupec(2), (std::vector<std::string>{"", "spolu", "spolu"}));
        EXPECT_EQ(f->VybranyRadek(), 0); // the new rows are not selected
        EXPECT_TRUE(f->BUlozit->isEnabled());
        std::vector<int> id;
        for (int i = 0; i < 3; ++i)
            id.push_back(f->VyletRadku(i)->ID);
        // The third file yielded no trip but used up ID 12.
        EXPECT_EQ(id, (std::vector<int>{9, 10, 11}));
        EXPECT_EQ(f->VyletRadku(1)->Pocasi, 2);
        Zavri();
    });
    // Members are listed in the archive's order, not by name. The text comes first because the old
    // diary was converted on opening, and the two files followed. Trip 9 never had a file and
    // nothing is stored for ID 12.
    EXPECT_EQ(denik::Cleny(VratDocasnouSlozku() / "temp.dnz"),
              (std::vector<std::string>{"denik.dnk", "10.gpx", "11.gpx"}));
}

TEST_F(DenikOkno, TheSummaryCountsAllTripsOrThoseOfTheRange)
{
    TVylet a = denik::Vylet(1, "A", Den(2019, 5, 1), 10);
    // Riding times are set because they weight the cadence: (80 * 1 + 90 * 3) / 4 = 87.5, where a
    // plain mean would be 85.
    a.CasJizdy = 1.0 / 24;
    a.Kadence = 80;
    TVylet b = denik::Vylet(2, "B", Den(2019, 6, 1), 20.25);
    b.CasJizdy = 3.0 / 24;
    b.Kadence = 90;
    b.Stoupani = 1250;
    f->NazevDeniku = denik::DenikText(dir.path() / "souhrn.dnk", {a, b});
    Otevri([&] {
        Potom(FSouhrnDeniku, [&] {
            EXPECT_TRUE(FSouhrnDeniku->GBTachometr->isHidden());
            EXPECT_EQ(FSouhrnDeniku->LPocet->text().toStdString(), "2");
            // 10 + 20.25 = 30.25 is rounded up to 30.3. The climb of 1250 is in metres and is
            // shown as 1.3 km in the same way.
            EXPECT_EQ(FSouhrnDeniku->LVzdalenost->text().toStdString(), "30.3 km");
            EXPECT_EQ(FSouhrnDeniku->LKadence->text().toStdString(), "87.5 šlápnutí/min");
            EXPECT_EQ(FSouhrnDeniku->LNastoupano->text().toStdString(), "1.3 km");
            EXPECT_EQ(FSouhrnDeniku->LCas->text().toStdString(), "4 hodiny");
            FSouhrnDeniku->DTPOd->setDate(QDate(2019, 5, 15));
            FSouhrnDeniku->DTPDo->setDate(QDate(2019, 6, 30));
            // Both dates are set before the range is switched on. From 15 May to 30 June just trip
            // B of 1 June remains.
            FSouhrnDeniku->RBOdDo->click();
            EXPECT_EQ(FSouhrnDeniku->LPocet->text().toStdString(), "1");
            EXPECT_EQ(FSouhrnDeniku->LVzdalenost->text().toStdString(), "20.3 km");
            FSouhrnDeniku->BZavrit->click();
        });
        f->MSouhrn->trigger();
        Zavri();
    });
}

TEST_F(DenikOkno, TheMainWindowHandsItsRouteOverAsTheFileOfANewTrip)
{
    o.OtevriOblast();
    // The main window's Trasa is a plain pointer, so release() hands the route over without a
    // second owner.
    o.w->Trasa = okno::ProjdiOblast(*o.w->Oblast, 3, 1, "Okruh").release();
    o.w->ZobrazOtevrenouTrasu();
    ASSERT_TRUE(o.w->MTrasaDoDeniku->isEnabled());
    // The main window writes its route here and passes the path to the editor, which treats it
    // like any file chosen by the user.
    const fs::path trasa = VratDocasnouSlozku() / "trasa.t";
    // A cancelled editor shows no diary window.
    bool editor = false;
    Potom(FVylet, [&] {
        editor = true;
        EXPECT_EQ(FVylet->ESoubor->text().toStdString(), trasa.string());
        EXPECT_TRUE(FVylet->RBTrasaSoubor->isChecked());
        FVylet->BStorno->click();
    });
    o.w->MTrasaDoDeniku->trigger();
    EXPECT_TRUE(editor);
    EXPECT_TRUE(fs::exists(trasa));
    EXPECT_FALSE(f->isVisible());
    // A cancelled editor adds no trip, although the temporary file has already been written.
    EXPECT_EQ(f->LVVylety->Model()->VratPocet(), 0);
    // Confirmed, the trip is stored with the route as its ".t" member and the window opens.
    TUzivatel u({1});
    // Both actions are queued before the command, because the editor and then the diary window
    // open within that one call.
    Potom(FVylet, [&] { FVylet->BOK->click(); });
    Potom(f, [&] {
        EXPECT_EQ(f->LVVylety->Model()->VratPocet(), 1);
        // The first trip of an empty diary gets ID 0, and its member is named after it.
        EXPECT_EQ(f->VyletRadku(0)->UlozenySoubor, "0.t");
        EXPECT_TRUE(f->Trasa);
        Zavri();
    });
    o.w->MTrasaDoDeniku->trigger();
    // The route is marked as unchanged before the fixture takes the main window down.
    o.w->TrasaZmenena = false;
}

TEST_F(DenikOkno, AStoredRouteOfATripOpensAsTheMainWindowsRoute)
{
    o.OtevriOblast();
    std::unique_ptr<TTrasa> t = okno::ProjdiOblast(*o.w->Oblast, 3, 1, "Okruh");
    // The opened route will be another object read from the archive, so it is recognised by its
    // number of points.
    const size_t mist = t->Uzly->VratPocet();
    ASSERT_TRUE(::UlozTrasuDoSouboru(*o.w->Oblast, dir.path() / "okruh.t", *t));
    TDenik d(dir.path() / "sestaveni.dnz");
    auto* v = new TVylet(denik::Vylet(1, "Okruh", Den(2019, 8, 5), 5));
    // The reference in the trip and the name of the member have to agree, otherwise the window
    // finds no route to load.
    v->UlozenySoubor = "1.t";
    ASSERT_TRUE(d.PridejClen("1.t", testsupport::readFile(dir.path() / "okruh.t")));
    d.Pridej(v);
    ASSERT_TRUE(d.Uloz(dir.path() / "trasa.dnz"));
    f->NazevDeniku = dir.path() / "trasa.dnz";
    const bool otevrit = Otevri([&] {
        ASSERT_TRUE(f->Trasa);
        EXPECT_GT(f->LVItinerar->Model()->VratPocet(), 0);
        // Nothing was edited, so the window closes without a question and the main window takes
        // the route.
        f->MOtevritTrasu->trigger();
    });
    EXPECT_TRUE(otevrit);
    ASSERT_TRUE(o.w->Trasa);
    EXPECT_EQ(size_t(o.w->Trasa->Uzly->VratPocet()), mist);
    o.w->TrasaZmenena = false;
}

TEST_F(DenikOkno, TheDiaryKeysAreWrittenBackAndTheDialogsFoldersRead)
{
    platform::TRegistr reg;
    reg.WriteString("FVylet", "AdresarOtevreni", "/vylety");
    reg.WriteString("FImportVyletu", "AdresarOtevreni", "/import");
    // Numbers and switches are given as texts here and have to be read as 3 and false.
    reg.WriteString("FDenik", "VyletyRaditSloupec", "3");
    reg.WriteString("FDenik", "VyletyRaditVzestupne", "0");
    reg.WriteString("FDenik", "AdresarUlozeni", "/ulozeni");
    NactiNastaveniOken(reg);
    EXPECT_EQ(FVylet->AdresarOtevreni, "/vylety");
    EXPECT_EQ(FImportVyletu->AdresarOtevreni, "/import");
    EXPECT_EQ(f->RaditSloupec, 3);
    EXPECT_FALSE(f->RaditVzestupne);
    // Changed after reading, so the values found below must come from the window and not from the
    // settings read above.
    f->NazevDeniku = dir.path() / "jaro.dnz";
    f->RaditSloupec = 1;
    f->RaditVzestupne = true;
    f->AdresarOtevreni = "/otevreni";
    f->VyskaProfilu = 150;
    platform::TRegistr zapis;
    // Put in beforehand as a mark: the save must leave it alone even though the editor's folder is
    // changed on the next line.
    zapis.WriteString("FVylet", "AdresarOtevreni", "/nezmeneno");
    FVylet->AdresarOtevreni = "/jine";
    UlozNastaveniOken(zapis);
    EXPECT_EQ(zapis.ReadString("FDenik", "NazevDeniku", ""), (dir.path() / "jaro.dnz").string());
    EXPECT_EQ(zapis.ReadInteger("FDenik", "VyletyRaditSloupec", -1), 1);
    EXPECT_TRUE(zapis.ReadBool("FDenik", "VyletyRaditVzestupne", false));
    EXPECT_EQ(zapis.ReadString("FDenik", "AdresarOtevreni", ""), "/otevreni");
    // Not touched since it was read, so it shows that a value survives reading and writing.
    EXPECT_EQ(zapis.ReadString("FDenik", "AdresarUlozeni", ""), "/ulozeni");
    EXPECT_EQ(zapis.ReadInteger("FDenik", "VyskaProfilu", -1), 150);
    // Column widths of the trip list are stored one key per column. The diary's itinerary stores
    // none, since it follows the main itinerary's settings.
    EXPECT_TRUE(zapis.Hodnota("FDenik", "LVVylety0").has_value());
    EXPECT_FALSE(zapis.Hodnota("FDenik", "LVItinerar0").has_value());
    // The trip editor's folder is read, never written.
    EXPECT_EQ(zapis.ReadString("FVylet", "AdresarOtevreni", ""), "/nezmeneno");
}

TEST_F(DenikOkno, ADiaryFileOnTheCommandLineOpensInTheWindow)
{
    const fs::path dnz = Dnz("prikaz.dnz", {{denik::Vylet(1, "Okruh", Den(2019, 8, 5), 5), ""}});
    o.w->ParametrPrikazoveRadky = dnz.string();
    bool videl = false;
    // Queued before the timer step, which returns after the diary window has closed.
    Potom(f, [&] {
        videl = true;
        EXPECT_EQ(f->windowTitle().toStdString(), "Deník : prikaz.dnz");
        EXPECT_EQ(Sloupec(1), std::vector<std::string>{"Okruh"});
        Zavri();
    });
    // The splash has faded: the timer's last step opens what the command line names.
    FAbout = new TFAbout(o.w.get());
    FAbout->NastavPruhlednost(5);
    o.w->TUvodTimer();
    // The checks stand inside the action, so without this flag a window that never opened would
    // pass unnoticed.
    EXPECT_TRUE(videl);
}

TEST_F(DenikOkno, TheOpenCommandTakesDiaryFilesAndADamagedOneIsNeverSavedOver)
{
    const fs::path dobry = Dnz("dobry.dnz", {{denik::Vylet(1, "Okruh", Den(2019, 8, 5), 5), ""}});
    // The diary text of two trips, cut inside the second one's date.
    const std::string text = [&] {
        TDenik d(dir.path() / "x.dnz");
        d.Pridej(new TVylet(denik::Vylet(1, "A", Den(2019, 5, 1), 5)));
        d.Pridej(new TVylet(denik::Vylet(2, "B", Den(2019, 5, 2), 6)));
        std::string t = d.Text();
        const auto i = t.find("2.5.2019");
        // The eight characters of the date are replaced by eight others, so the rest of the text
        // keeps its place and the month is the one unreadable part.
        return t.substr(0, i) + "2.x.2019" + t.substr(i + 8);
    }();
    {
        // The archive is built by hand, because the diary classes would write a readable text. The
        // chain stops at the first step that fails, and `chyba` then tells why.
        platform::TZipUprava z;
        std::string chyba;
        ASSERT_TRUE(z.Otevri(dir.path() / "poskozeny.dnz", true, chyba) && z.Pridej("denik.dnk", text, chyba) &&
                    z.Zavri(chyba))
            << chyba;
    }
    testsupport::writeFile(dir.path() / "jiny.txt", "x");
    // The cases build on each other: the text file is refused without a message and leaves
    // dobry.dnz open, so the second case expects the first one's title. Of the damaged diary both
    // trips are listed, with one message and no name.
    struct {
        fs::path soubor;
        std::string titulek;
        int radku;
        size_t zprav;
    } const pripady[] = {{dobry, "Deník : dobry.dnz", 1, 0},
                         {dir.path() / "jiny.txt", "Deník : dobry.dnz", 1, 0},
                         // The trips read before the damage are shown; saving asks for a name.
                         {dir.path() / "poskozeny.dnz", "Deník", 2, 1}};
    f->NazevDeniku.clear();
    for (const auto& p : pripady) {
        TUzivatel u({}, {QString::fromStdString(p.soubor.string())});
        Otevri([&] {
            f->Otevt1->trigger();
            EXPECT_EQ(f->windowTitle().toStdString(), p.titulek) << p.soubor;
            EXPECT_EQ(f->LVVylety->Model()->VratPocet(), p.radku) << p.soubor;
            Zavri();
        });
        EXPECT_EQ(u.Dialogy, std::vector<std::string>{"Otevřít deník"});
        EXPECT_EQ(u.Zpravy.size(), p.zprav) << p.soubor;
    }
    // The damaged diary was opened last. An empty name means that a save has to ask, so the file
    // on disk is not overwritten with what could be read.
    EXPECT_TRUE(f->NazevDeniku.empty());
}

TEST_F(DenikOkno, RemovingTheShownTripTakesItsFileOutOfTheArchiveAndForgetsItsRoute)
{
    f->NazevDeniku = Dnz("dva.dnz", {{denik::Vylet(1, "Okruh", Den(2019, 8, 5), 50.3), denik::GpxOkruh()},
                                     {denik::Vylet(2, "Druhy", Den(2019, 8, 6), 50.3), denik::GpxOkruh()}});
    // Yes to the deletion, then No to saving on close.
    TUzivatel u({0, 1});
    Otevri([&] {
        ASSERT_EQ(f->VyletRadku(0)->ID, 1);
        ASSERT_TRUE(f->Trasa);
        // Right-clicked, the pop-up menu removes the selected trip.
        f->MSmazat2->trigger();
        // The removed trip was the one shown, so its route, the pointer to it and the unpacked
        // file's name have to go at once. A pointer left behind would refer to a trip no longer in
        // the diary.
        EXPECT_FALSE(f->Trasa);
        EXPECT_EQ(f->Vylet, nullptr);
        EXPECT_TRUE(f->SouborVyletu.empty());
        EXPECT_FALSE(f->BOtevritTrasu->isEnabled());
        EXPECT_EQ(Sloupec(1), std::vector<std::string>{"Druhy"});
        EXPECT_TRUE(f->BUlozit->isEnabled());
        // The member leaves the working archive with the deletion, before any save. The text comes
        // last here, as this diary was saved after its files had been added.
        EXPECT_EQ(denik::Cleny(VratDocasnouSlozku() / "temp.dnz"), (std::vector<std::string>{"2.gpx", "denik.dnk"}));
        Zavri();
    });
}

TEST_F(DenikOkno, MovingTheSplitterRedrawsTheProfileEveryOtherTime)
{
    f->NazevDeniku = Dnz("gps.dnz", {{denik::Vylet(1, "Okruh", Den(2019, 8, 5), 50.3), denik::GpxOkruh()}});
    std::vector<bool> prekresleno;
    Otevri([&] {
        for (int i = 0; i < 4; ++i) {
            // The picture's cache key changes when the picture is replaced or drawn on, so
            // comparing it tells whether the signal led to a redraw.
            const qint64 pred = f->Profil.cacheKey();
            // The signal is emitted by hand, so exactly four moves arrive, however a real drag
            // would be divided.
            emit f->SOddelovac->splitterMoved(200 + i, 1);
            prekresleno.push_back(f->Profil.cacheKey() != pred);
        }
        Zavri();
    });
    EXPECT_EQ(prekresleno, (std::vector<bool>{true, false, true, false}));
}

TEST_F(DenikOkno, TheItineraryColumnSettingsReachTheDiarysItineraryLessTheTimeColumn)
{
    // The stored widths are in units of 96 per inch, so the expected value is converted with this
    // window's own scale.
    const TMeritko m = MeritkoOkna(f);
    QHeaderView* h = f->LVItinerar->header();
    ASSERT_EQ(h->count(), 22);
    // Taken before the settings are applied, as these two columns have to come out unchanged.
    const int vzdalenost = h->sectionSize(1);
    const int delka = h->sectionSize(4);
    // All columns shown and -1 for no stored width: a neutral start from which the lines below
    // depart one by one.
    FNast->Itinerar.Sloupec.fill(true);
    FNast->Itinerar.SirkaSloupce.fill(-1);
    // "Čas" hidden: the diary has no such column and its "Vzdálenost" stays as it was.
    FNast->Itinerar.Sloupec[2] = false;
    // Past the time column the settings run one ahead of the diary: 3 goes to 2, 4 to 3 and 5 to
    // 4, while column 1 stays 1.
    FNast->Itinerar.Sloupec[4] = false;  // "Zeměpisná šířka", the diary's column 3
    FNast->Itinerar.SirkaSloupce[3] = 96; // "Výška", the diary's column 2
    o.w->NastavSirkySloupcu();
    EXPECT_EQ(h->sectionSize(1), vzdalenost);
    EXPECT_EQ(h->sectionSize(2), ZJednotek96(96, m));
    EXPECT_EQ(h->sectionSize(3), 0);
    // A shown column without a stored width keeps its width.
    EXPECT_EQ(h->sectionSize(4), delka);
}

TEST_F(DenikOkno, AGpsFileWithoutPointsIsShownAsAnEmptyRoute)
{
    f->NazevDeniku = Dnz("prazdny.dnz", {{denik::Vylet(1, "Nic", Den(2019, 8, 5), 0), denik::Gpx({})}});
    Otevri([&] {
        // A file that could be read gives a route even without points, so the pointer is set and
        // the route can be opened. Null is left for trips with no route at all.
        ASSERT_TRUE(f->Trasa);
        EXPECT_TRUE(f->BOtevritTrasu->isEnabled());
        EXPECT_EQ(f->LVItinerar->Model()->VratPocet(), 0);
        Zavri();
    });
}

TEST_F(DenikOkno, TheStatisticsAndTheWebSiteOpenFromTheDiaryWindow)
{
    o.OtevriOblast();
    std::unique_ptr<TTrasa> t = okno::ProjdiOblast(*o.w->Oblast, 3, 1, "Okruh");
    ASSERT_TRUE(::UlozTrasuDoSouboru(*o.w->Oblast, dir.path() / "okruh.t", *t));
    TDenik d(dir.path() / "sestaveni.dnz");
    auto* v = new TVylet(denik::Vylet(1, "Okruh", Den(2019, 8, 5), 5));
    v->UlozenySoubor = "1.t";
    ASSERT_TRUE(d.PridejClen("1.t", testsupport::readFile(dir.path() / "okruh.t")));
    d.Pridej(v);
    // A trip of another year and without a route: its year gets a page, which shows that year
    // pages do not depend on stored routes.
    d.Pridej(new TVylet(denik::Vylet(2, "Pěšky", Den(2018, 5, 1), 12)));
    ASSERT_TRUE(d.Uloz(dir.path() / "web.dnz"));
    f->NazevDeniku = dir.path() / "web.dnz";
    // Given without an extension, the path serves twice: "Denik.htm" is the entry page and the
    // folder "Denik" holds the rest.
    const fs::path web = dir.path() / "site" / "Denik";
    fs::create_directories(web.parent_path());
    bool statistika = false, export_ = false;
    Otevri([&] {
        ASSERT_TRUE(f->MStatistika->isEnabled());
        ASSERT_TRUE(f->MExportHtml->isEnabled());
        // The statistics window is made at its first opening: waited for by its name.
        QTimer cekani;
        cekani.setInterval(5);
        // The active modal window is checked every 5 ms, since the command blocks until the
        // statistics window is closed.
        QObject::connect(&cekani, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (m && m->objectName() == QStringLiteral("FStatistika")) {
                statistika = true;
                m->close();
            }
        });
        cekani.start();
        f->MStatistika->trigger();
        // Stopped before the export starts, so the two timers do not act on each other's windows.
        cekani.stop();
        // The export dialog in diary mode: its diary group shows; the site is written at once.
        Potom(FExportHtml, [&] {
            export_ = FExportHtml->GBDenik->isVisible();
            FExportHtml->BExport->click();
        });
        QTimer odpovedi;
        odpovedi.setInterval(5);
        // The export opens a file dialog and then a message, both within one blocking call, so one
        // timer answers whichever is active.
        QObject::connect(&odpovedi, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<QFileDialog*>(m)) {
                d->selectFile(QString::fromStdString(web.string()));
                // QFileDialog declares accept() as protected, while QDialog has it public. The
                // call is virtual, so the file dialog's own handling still runs.
                static_cast<QDialog*>(d)->accept();
            } else if (m == FZprava) {
                FZprava->B1Click();
            }
        });
        odpovedi.start();
        f->MExportHtml->trigger();
        odpovedi.stop();
        Zavri();
    });
    EXPECT_TRUE(statistika);
    EXPECT_TRUE(export_);
    ASSERT_TRUE(fs::exists(web.string() + ".htm"));
    EXPECT_TRUE(fs::exists(web / "2019.htm"));
    EXPECT_TRUE(fs::exists(web / "2018.htm"));
    EXPECT_TRUE(fs::exists(web / "2019" / "2019-08-05.htm")) << "the trip with a route has its page";
    EXPECT_TRUE(fs::exists(web / "2019" / "2019-08-05-profil.jpg"));
    // The link is relative to the year page and leads to the day's page in the year's folder, so
    // the site can be moved as a whole.
    EXPECT_NE(testsupport::readFile(web / "2019.htm").find("<a href='./2019/2019-08-05.htm'>5.8.2019</a> Okruh"),
              std::string::npos);
}
