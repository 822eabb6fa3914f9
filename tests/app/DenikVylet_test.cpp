// Tests of the trip editor: figures read from a GPS file, the checks of OK, number typing, the
// route choices and what they do to the diary's working archive.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include "app/Vylet.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "platform/Kodovani.h"
#include "tests/app/DenikOkno.h"
#include "tests/app/Unit1Okno.h"

namespace fs = std::filesystem;
using denik::TUzivatel;
using okno::Potom;

namespace {

// Each test prepares a trip and files in the scratch folder, then calls Zobraz with an action that
// fills the editor and ends by clicking OK or Storno. That click lets Zobraz return, and the test
// then checks the trip, the messages and the members of the working archive. SetUp runs before
// each test and gives it a new diary and the editor of that test's main window.
struct EditorVyletuOkno : ::testing::Test {
    denik::TSlozkaDeniku slozkaDeniku;
    okno::TOkno o;
    testsupport::ScratchDir dir;
    // Declared after `dir`, so the diary is destroyed before the scratch folder that holds its
    // working archive.
    std::unique_ptr<TDenik> d;
    TFVylet* f = nullptr;

    void SetUp() override
    {
        d = std::make_unique<TDenik>(dir.path() / "prace.dnz");
        f = &EditorVyletu(o.w.get());
    }
    // Opens the editor on the trip, runs `behem` in it and gives the result.
    bool Zobraz(TVylet& v, int rezim, const fs::path& soubor, std::function<void()> behem)
    {
        // The action has to be queued first, because the next call returns once the editor has
        // been closed.
        Potom(f, std::move(behem));
        return f->Zobraz(d.get(), rezim, o.w->Stat, &v, soubor, o.w->Nazvy);
    }
    static std::string T(const QLineEdit* e) { return e->text().toStdString(); }
};

} // namespace

TEST(DobaVyletu, TextsAndReadingOfTheTimeEdits)
{
    // Durations are fractions of a day. Hours do not wrap at midnight, so 26/24 gives "26:00:00",
    // and what does not fit two digits of hours stops at "99:59:59", as 200 hours do.
    struct {
        double dnu;
        const char* text;
    } const pripady[] = {{0, "00:00:00"}, {2.5 / 24, "02:30:00"}, {(9 * 3600 + 15 * 60 + 7) / 86400.0, "09:15:07"},
                         {26.0 / 24, "26:00:00"}, {200.0 / 24, "99:59:59"}};
    for (const auto& p : pripady)
        EXPECT_EQ(TextDobyVyletu(p.dnu), p.text) << p.dnu;
    // A leading space is accepted. 9:15:00 is 33300 s, and 33300 / 86400 is about 0.3854 of a day.
    EXPECT_NEAR(*CtiDobuVyletu(" 9:15:00"), (9 * 3600 + 15 * 60) / 86400.0, 1e-12);
    EXPECT_NEAR(*CtiDobuVyletu("26:00:00"), 26.0 / 24, 1e-12);
    // Refused are missing digits, minutes of 60, seconds of 61, a letter among the digits, and two
    // or four parts instead of three.
    for (const char* spatne : {"", "::", "12:60:00", "12:00:61", "1a:00:00", "12:00", "12:00:00:00"})
        EXPECT_FALSE(CtiDobuVyletu(spatne)) << spatne;
}

TEST_F(EditorVyletuOkno, AGpxFileFillsTimesDistanceAndTheMissingAverageSpeed)
{
    testsupport::writeFile(dir.path() / "okruh.gpx", denik::GpxOkruh());
    TVylet v;
    v.ID = 0;
    const bool ok = Zobraz(v, 0, dir.path() / "okruh.gpx", [&] {
        // The riding time is the span between the two times: 11:45 less 9:15 is 2:30.
        EXPECT_EQ(T(f->EOd), "09:15:00");
        EXPECT_EQ(T(f->EDo), "11:45:00");
        EXPECT_EQ(T(f->ECas), "02:30:00");
        EXPECT_EQ(T(f->EDelka), "50.3");
        // 50.3 km over 2.5 hours, since the field was 0.
        EXPECT_EQ(T(f->EAVS), "20.1");
        EXPECT_EQ(f->DTDatum->date(), QDate(2019, 8, 5));
        // The trip came without a name, so the file's name without its extension is offered.
        EXPECT_EQ(T(f->ENazev), "okruh");
        EXPECT_TRUE(f->RBTrasaSoubor->isChecked());
        f->BOK->click();
    });
    ASSERT_TRUE(ok);
    // Datum may carry a time of day in its fraction, so just the whole days are compared.
    EXPECT_EQ(std::floor(v.Datum), denik::Den(2019, 8, 5));
    EXPECT_NEAR(v.CasJizdy, 2.5 / 24, 1e-9);
    EXPECT_DOUBLE_EQ(v.Vzdalenost, 50.3);
    // OK stores what the field shows: 50.3 / 2.5 is 20.12, but the trip gets the rounded 20.1.
    EXPECT_DOUBLE_EQ(v.PrumernaRychlost, 20.1);
    // The file went into the archive under the trip's ID; the trip refers to nothing else.
    EXPECT_EQ(v.UlozenySoubor, "0.gpx");
    EXPECT_TRUE(v.SouborTrasy.empty());
    EXPECT_EQ(denik::Cleny(d->PracovniArchiv()), std::vector<std::string>{"0.gpx"});
    EXPECT_TRUE(f->ZmenaTrasy);
}

TEST_F(EditorVyletuOkno, AnAverageSpeedAlreadyGivenIsKept)
{
    testsupport::writeFile(dir.path() / "okruh.gpx", denik::GpxOkruh());
    TVylet v;
    // The file's times and distance would give 20.1, so an 18 in the field shows that a nonzero
    // value is not recalculated.
    v.PrumernaRychlost = 18;
    Zobraz(v, 0, dir.path() / "okruh.gpx", [&] {
        EXPECT_EQ(T(f->EAVS), "18");
        f->BStorno->click();
    });
}

TEST_F(EditorVyletuOkno, OkChecksTheRouteChoiceAndTheNameInTheInterfaceLanguage)
{
    testsupport::writeFile(dir.path() / "okruh.gpx", denik::GpxOkruh());
    // Each action spoils one thing in a form that starts with the name "A", so the message
    // expected belongs to that one check.
    struct {
        const char* nazev;
        std::function<void()> nastav;
        const char* zprava;
    } const pripady[] = {
        {"no name", [&] { f->ENazev->clear(); }, "Vyplňte, prosím, název výletu."},
        {"no map", [&] { f->RBTrasaReg->click(); }, "Zvolte prosím mapu, do které váš výlet spadá."},
        {"no file", [&] { f->RBTrasaSoubor->click(); f->ESoubor->setText("/nikde/neni.gpx"); },
         "Zvolte prosím soubor trasy, který se vášeho výletu týká."},
    };
    for (const auto& p : pripady) {
        TVylet v;
        v.Nazev = "A";
        // Made anew for each case, so that the count of messages below starts from zero.
        TUzivatel u;
        const bool ok = Zobraz(v, 0, {}, [&] {
            p.nastav();
            f->BOK->click();
            // Events are processed for a moment, so a dialog that was closing would be gone before
            // its visibility is checked.
            QTest::qWait(30);
            // The dialog stays open after the message.
            EXPECT_TRUE(f->isVisible()) << p.nazev;
            f->BStorno->click();
        });
        EXPECT_FALSE(ok) << p.nazev;
        ASSERT_EQ(u.Zpravy.size(), 1u) << p.nazev;
        EXPECT_EQ(u.Zpravy[0], p.zprava) << p.nazev;
    }
}

TEST_F(EditorVyletuOkno, NumberFieldsTakeACommaAsPointAndOnlyOnePoint)
{
    // The first comma or point becomes the decimal point and later ones are dropped, so "7,,1"
    // gives "7.1". Letters are dropped too, and a point typed first gets a zero before it.
    struct {
        const char* klavesy;
        const char* text;
    } const pripady[] = {{"12,5", "12.5"}, {"1.2.3", "1.23"}, {"4a5", "45"}, {".", "0."}, {"7,,1", "7.1"}};
    for (const auto& p : pripady) {
        TVylet v;
        Zobraz(v, 0, {}, [&] {
            f->EDelka->clear();
            f->EDelka->setFocus();
            // Typed as key events, since text put in by setText does not go through the filter.
            QTest::keyClicks(f->EDelka, QString::fromLatin1(p.klavesy));
            EXPECT_EQ(T(f->EDelka), p.text) << p.klavesy;
            f->BStorno->click();
        });
    }
}

TEST_F(EditorVyletuOkno, AFieldThatDoesNotReadLeavesTheTripAndTheArchiveAsTheyWere)
{
    testsupport::writeFile(dir.path() / "okruh.gpx", denik::GpxOkruh());
    ASSERT_TRUE(d->PridejClen("3.gpx", denik::GpxOkruh()));
    TVylet v;
    v.ID = 3;
    v.Nazev = "A";
    v.UlozenySoubor = "3.gpx";
    v.Vzdalenost = 12;
    TUzivatel u;
    // Three edits are pending when OK is clicked: no route, a new name and an unreadable distance.
    // The fields have to be read before the first of them is applied, or the bad distance would
    // leave a renamed trip without its stored file.
    const bool ok = Zobraz(v, 1, {}, [&] {
        // Pasted text passes the typing filter.
        f->RBTrasaNe->click();
        f->ENazev->setText("B");
        f->EDelka->setText("1..2");
        f->BOK->click();
        QTest::qWait(30);
        EXPECT_TRUE(f->isVisible());
        f->BStorno->click();
    });
    EXPECT_FALSE(ok);
    ASSERT_EQ(u.Zpravy.size(), 1u);
    EXPECT_EQ(u.Zpravy[0], "Pole „Vzdálenost [km]“ nemá správný tvar.");
    EXPECT_EQ(v.Nazev, "A");
    EXPECT_EQ(v.UlozenySoubor, "3.gpx");
    EXPECT_EQ(denik::Cleny(d->PracovniArchiv()), std::vector<std::string>{"3.gpx"});
}

TEST_F(EditorVyletuOkno, NoRouteDeletesTheStoredMemberAndTheLoadedRouteKeepsIt)
{
    struct {
        bool zadna;
        std::vector<std::string> cleny;
        std::string soubor;
        bool zmena;
    } const pripady[] = {{true, {}, "", true}, {false, {"7.gpx"}, "7.gpx", false}};
    for (const auto& p : pripady) {
        // The new diary is constructed before the old one is destroyed, and 7.gpx is added after
        // both, so the second case starts with the member the first one deleted.
        d = std::make_unique<TDenik>(dir.path() / "prace.dnz");
        ASSERT_TRUE(d->PridejClen("7.gpx", denik::GpxOkruh()));
        TVylet v;
        v.ID = 7;
        v.Nazev = "A";
        v.UlozenySoubor = "7.gpx";
        const bool ok = Zobraz(v, 1, {}, [&] {
            EXPECT_TRUE(f->RBTrasaZip->isVisible());
            EXPECT_TRUE(f->RBTrasaZip->isChecked());
            if (p.zadna)
                f->RBTrasaNe->click();
            f->BOK->click();
        });
        ASSERT_TRUE(ok);
        EXPECT_EQ(denik::Cleny(d->PracovniArchiv()), p.cleny) << p.zadna;
        EXPECT_EQ(v.UlozenySoubor, p.soubor);
        // The same editor serves both cases. The first leaves ZmenaTrasy true, so the false
        // expected of the second needs the flag to be reset on each showing.
        EXPECT_EQ(f->ZmenaTrasy, p.zmena);
    }
}

TEST_F(EditorVyletuOkno, ANewTripWithoutRouteLeavesNoArchive)
{
    TVylet v;
    v.ID = 0;
    v.Nazev = "A";
    ASSERT_TRUE(Zobraz(v, 0, {}, [&] { f->BOK->click(); }));
    EXPECT_FALSE(f->ZmenaTrasy);
    // The working archive comes into being with its first member, so a trip without a route leaves
    // no file at all.
    EXPECT_FALSE(fs::exists(d->PracovniArchiv()));
}

TEST_F(EditorVyletuOkno, ARouteOfAMapIsStoredAsTheTripsIdWithExtensionT)
{
    std::unique_ptr<TOblast> oblast = okno::NactiOblast(o.mapy.path(), 7, 150);
    ASSERT_TRUE(oblast);
    oblast->Trasy = std::make_unique<TUkazateleNaTrasy>();
    std::unique_ptr<TTrasa> t = okno::ProjdiOblast(*oblast, 4, 5, platform::utf8ToCp1250("Hřebenovka"));
    // Read here because release() on the next line leaves `t` empty.
    const double delka = t->Delka;
    oblast->Trasy->Pridej(t.release());
    ASSERT_TRUE(UlozTrasy(*oblast, o.mapy.path()));
    // The main window has to read the map headers again after the route is saved, since the editor
    // takes its maps from this Stat.
    o.w->Stat->NactiHlavickyOblasti(o.mapy.path());
    TVylet v;
    v.ID = 7;
    TUzivatel u;
    const bool ok = Zobraz(v, 0, {}, [&] {
        f->RBTrasaReg->click();
        ASSERT_GT(f->COblast->count(), 0);
        f->COblast->setCurrentIndex(0);
        // A map without a chosen route is refused first.
        f->BOK->click();
        QTest::qWait(30);
        ASSERT_EQ(f->CTrasa->count(), 1);
        f->CTrasa->setCurrentIndex(0);
        // Called directly because setCurrentIndex emits no change signal when the index is already
        // the current one. The handler fills the name and the distance.
        f->CTrasaChange();
        EXPECT_EQ(f->ENazev->text(), f->COblast->currentText() + ": " + QString::fromUtf8("Hřebenovka"));
        f->BOK->click();
    });
    ASSERT_TRUE(ok);
    ASSERT_EQ(u.Zpravy.size(), 1u);
    EXPECT_EQ(u.Zpravy[0], "Zvolte prosím trasu, které se váš výlet týká.");
    EXPECT_EQ(v.UlozenySoubor, "7.t");
    // The route was copied into the archive, so the trip keeps no reference to the map or its
    // route.
    EXPECT_EQ(v.IDOblasti, -1);
    EXPECT_EQ(v.IDTrasy, -1);
    // Rounded to one decimal with halves up: 12.36 becomes 123.6 + 0.5 = 124.1, cut to 124, thus
    // 12.4.
    EXPECT_NEAR(v.Vzdalenost, std::trunc(delka * 10 + 0.5) / 10, 1e-9);
    EXPECT_EQ(denik::Cleny(d->PracovniArchiv()), std::vector<std::string>{"7.t"});
}

TEST_F(EditorVyletuOkno, AFileThatGivesNoRouteSaysSoAndKeepsTheFigures)
{
    testsupport::writeFile(dir.path() / "rozbita.t", "neni to trasa");
    testsupport::writeFile(dir.path() / "jiny.txt", "x");
    // One file has a route's extension but unreadable content, the other an extension that is no
    // route kind. Both end in the same message.
    for (const char* soubor : {"rozbita.t", "jiny.txt"}) {
        TVylet v;
        v.Vzdalenost = 12;
        TUzivatel u;
        Zobraz(v, 0, dir.path() / soubor, [&] {
            EXPECT_EQ(T(f->EDelka), "12") << soubor;
            f->BStorno->click();
        });
        ASSERT_EQ(u.Zpravy.size(), 1u) << soubor;
        EXPECT_EQ(u.Zpravy[0], std::string("Ze souboru ") + soubor + " se nepodařilo načíst trasu.");
    }
}

TEST_F(EditorVyletuOkno, TheBikeListIsSavedAsTheUsersListFile)
{
    fs::create_directories(VratSlozkuDeniku());
    testsupport::writeFile(VratSlozkuDeniku() / "kola.txt", platform::utf8ToCp1250("Horské\r\n"));
    TVylet v;
    Zobraz(v, 0, {}, [&] {
        // The match ignores case: "horské" counts as the listed "Horské", so it can be removed but
        // not added again.
        f->CKolo->setEditText(QString::fromUtf8("horské"));
        EXPECT_TRUE(f->BOdstranit->isEnabled());
        EXPECT_FALSE(f->BPridat->isEnabled());
        f->CKolo->setEditText(QString::fromUtf8("Silniční"));
        EXPECT_TRUE(f->BPridat->isEnabled());
        f->BPridat->click();
        // The list is written although the trip itself is cancelled.
        f->BStorno->click();
    });
    EXPECT_EQ(testsupport::readFile(VratSlozkuDeniku() / "kola.txt"), platform::utf8ToCp1250("Horské\r\nSilniční\r\n"));
}

TEST_F(EditorVyletuOkno, AWeatherOrWindOutsideTheTablesShowsAsUnknown)
{
    TVylet v;
    v.Nazev = "A";
    // The lists have 8 and 6 entries, so 9 and 8 lie past their ends. Entry 0 is shown instead,
    // and OK then writes that 0 into the trip.
    v.Pocasi = 9;
    v.Vitr = 8;
    ASSERT_TRUE(Zobraz(v, 1, {}, [&] {
        EXPECT_EQ(f->CPocasi->currentIndex(), 0);
        EXPECT_EQ(f->CVitr->currentIndex(), 0);
        EXPECT_EQ(f->CPocasi->count(), 8);
        EXPECT_EQ(f->CVitr->count(), 6);
        f->BOK->click();
    }));
    EXPECT_EQ(v.Pocasi, 0);
    EXPECT_EQ(v.Vitr, 0);
}

TEST_F(EditorVyletuOkno, TheFileDialogOffersEveryRouteAndGpsKindIncludingKmz)
{
    testsupport::writeFile(dir.path() / "mapa.kmz", "x");
    QStringList filtry;
    QTimer t;
    t.setInterval(5);
    // The click on BProchazet blocks until the file dialog closes, so a timer started beforehand
    // finds the dialog, notes its filters and rejects it. While the editor is the active window
    // the cast gives null and nothing happens.
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            filtry = d->nameFilters();
            d->reject();
        }
    });
    t.start();
    TVylet v;
    Zobraz(v, 0, {}, [&] {
        f->RBTrasaSoubor->click();
        f->BProchazet->click();
        f->BStorno->click();
    });
    ASSERT_EQ(filtry.size(), 5);
    EXPECT_EQ(filtry[3].toStdString(), "GoogleEarth (*.kml *.kmz)");
    // The patterns are cut out of the filter's text: what follows the first bracket, less the
    // closing one, split at the spaces. One matching pattern is enough.
    EXPECT_TRUE(QDir::match(filtry[0].section('(', 1).chopped(1).split(' '), "mapa.kmz")) << filtry[0].toStdString();
}
