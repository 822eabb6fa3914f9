// Tests of the main window's route files and route properties: the file a save proposes and
// writes, opening a route file with the areas it names, and the properties window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>

#include "app/DetailTrasy.h"
#include "app/Unit1Seznamy.h"
#include "model/NazvyKonstant.h"
#include "model/Stat.h"
#include "platform/Kodovani.h"
#include "route/Profil.h"
#include "model/TrasyOblasti.h"
#include "tests/app/Unit1Okno.h"
#include "tools/gen/Sousede.h"

namespace fs = std::filesystem;
using okno::TOkno;
using okno::TUzivatel;

namespace {

// Answers the file dialogs: notes the file proposed, then types `napsat` (a name in the dialog's
// folder, or a whole path) and confirms, or cancels when it is empty.
struct TSouborovyDialog {
    // Stays empty until a file dialog has been answered, so a test can use it to prove that a
    // command opened none.
    QString navrzeno;
    QString titulek;
    QString slozka;
    QString napsat;
    std::vector<std::string> zpravy; // the message boxes on the way, answered with their first button
    QTimer casovac;
    explicit TSouborovyDialog(QString n) : napsat(std::move(n))
    {
        // A modal dialog blocks the test inside its own event loop, so nothing after the command
        // could answer it. This timer keeps firing in that loop and must therefore be started
        // before the command is triggered.
        casovac.setInterval(5);
        QObject::connect(&casovac, &QTimer::timeout, [this] {
            // Only the modal window on top is answered at each tick, so a message box raised over
            // or after the file dialog gets its own turn. When neither is open the tick does
            // nothing.
            QWidget* m = QApplication::activeModalWidget();
            if (m && m == FZprava) {
                zpravy.push_back(FZprava->LText->text().toStdString());
                FZprava->B1Click();
                return;
            }
            auto* d = qobject_cast<QFileDialog*>(m);
            if (!d)
                return;
            titulek = d->windowTitle();
            slozka = d->directory().absolutePath();
            navrzeno = d->selectedFiles().isEmpty() ? QString() : QFileInfo(d->selectedFiles().front()).fileName();
            if (napsat.isEmpty()) {
                d->reject();
                return;
            }
            d->selectFile(napsat);
            // QFileDialog makes accept() protected, while QDialog has it public. Through the base
            // pointer the call compiles and, being virtual, still runs the file dialog's own
            // handling of the typed name.
            static_cast<QDialog*>(d)->accept();
        });
        casovac.start();
    }
};

// A route over the generated area, changed and without a file.
void NovaTrasa(TOkno& o, const std::string& nazev)
{
    // release() gives up ownership to the window's raw pointer. The changed flag is set last, so
    // that showing the route cannot leave it in another state.
    o.w->Trasa = okno::ProjdiOblast(*o.w->Oblast, 4, 1, nazev).release();
    o.w->ZobrazOtevrenouTrasu();
    o.w->TrasaZmenena = true;
}

// The IDs of the route's places in order. A missing place becomes -1 instead of being skipped, so
// that a gap shows up in a comparison. The result is plain numbers and stays usable after the
// route and its area are gone.
std::vector<int> Mista(const TTrasa& t)
{
    std::vector<int> v;
    for (TUzel* u : MistaTrasy(t))
        v.push_back(u ? u->ID : -1);
    return v;
}

// The IDs in the passing list, in row order, to compare with Mista. Each row must carry a place in
// Data, since it is not checked for null.
std::vector<int> Pruchozi(const TForm1& w)
{
    std::vector<int> v;
    for (const platform::TRadek& r : w.LVPruchoziMista->Model()->Radky())
        v.push_back(static_cast<TUzel*>(r.Data)->ID);
    return v;
}

} // namespace

TEST(RouteFiles, SavingProposesTheRoutesTitleAndEndsTheNameWithT)
{
    struct Pripad {
        const char* nazev;  // the route's name (UTF-8)
        const char* navrh;  // the proposed file name
        const char* napsano;
        const char* soubor; // the file written
    };
    // The ending is compared without regard to case: "Okruh.T" stays as typed, while "a.b" ends in
    // something else and becomes "a.b.t". In the proposal the slash, the colon and the quotes are
    // dropped and the space stays, which turns Tam/zpět: "A" into Tamzpět A.
    const Pripad pripady[] = {
        {"Okruh", "Okruh", "Okruh", "Okruh.t"},
        {"Okruh", "Okruh", "Okruh.T", "Okruh.T"},
        {"Okruh", "Okruh", "a.b", "a.b.t"},
        {"Tam/zpět: \"A\"", "Tamzpět A", "tam", "tam.t"},
    };
    for (const Pripad& p : pripady) {
        // Each case gets a new window, because the file name remembered from the previous save
        // would otherwise decide the next proposal.
        TOkno o;
        o.OtevriOblast();
        NovaTrasa(o, platform::utf8ToCp1250(p.nazev));
        const fs::path slozka = o.mapy / "trasy";
        fs::create_directories(slozka);
        {
            // The block ends this answerer before the next one starts. If both timers ran, this
            // one could type its name into the second dialog and save again.
            TSouborovyDialog d((slozka / p.napsano).string().c_str());
            o.w->MUlozitSoub->trigger();
            EXPECT_EQ(d.titulek.toStdString(), "Uložit trasu do souboru");
            EXPECT_EQ(d.navrzeno.toStdString(), p.navrh) << p.nazev;
        }
        EXPECT_TRUE(fs::exists(slozka / p.soubor)) << p.napsano;
        EXPECT_EQ(o.w->SouborTrasy, (slozka / p.soubor).string());
        EXPECT_FALSE(o.w->TrasaZmenena);
        EXPECT_NE(o.w->windowTitle().toStdString().find(" : " + std::string(p.soubor)), std::string::npos);
        // The next dialog starts in the file's folder and proposes the file's own name.
        TSouborovyDialog dalsi("");
        // The empty answer cancels, so this call only reads the proposal. For "a.b.t" the stem is
        // "a.b": just the last ending is taken off.
        o.w->UlozTrasuDoSouboru();
        EXPECT_EQ(dalsi.slozka.toStdString(), slozka.string());
        EXPECT_EQ(dalsi.navrzeno.toStdString(), fs::path(p.soubor).stem().string());
    }
}

TEST(RouteFiles, AFailedWriteShowsTheMessageAndKeepsTheRouteChanged)
{
    TOkno o;
    o.OtevriOblast();
    NovaTrasa(o, "Okruh");
    o.w->SouborTrasy.clear();
    // The folder "chybi" is not created, so the file cannot be opened for writing. The same
    // answerer first confirms the file dialog and then closes the error message.
    TSouborovyDialog d((o.mapy / "chybi" / "Okruh").string().c_str());
    o.w->MUlozitSoub->trigger();
    EXPECT_EQ(d.zpravy, std::vector<std::string>{"Chyba zápisu na disk, soubor se nepodařilo uložit."});
    EXPECT_EQ(FZprava->Ikona, TFZprava::IkonaChyba);
    EXPECT_TRUE(o.w->TrasaZmenena);
    EXPECT_TRUE(o.w->SouborTrasy.empty());
}

TEST(RouteFiles, SaveWritesAChangedRouteToItsFileAndAsksForAFileOtherwise)
{
    TOkno o;
    o.OtevriOblast();
    NovaTrasa(o, "Okruh");
    const fs::path soubor = o.mapy / "Okruh.t";
    o.w->SouborTrasy = soubor.string();
    {
        // If a dialog did open, the empty answer would cancel it, so a failure ends in the checks
        // below and not in a test that hangs.
        TSouborovyDialog d("");
        o.w->MUlozitTrasuClick();
        EXPECT_TRUE(d.navrzeno.isEmpty()); // no dialog
        EXPECT_TRUE(fs::exists(soubor));
        EXPECT_FALSE(o.w->TrasaZmenena);
    }
    {
        // Saved and unchanged: the command asks where to.
        TSouborovyDialog d("");
        // The save above cleared the changed flag, and that alone sends the same command to the
        // dialog this time.
        o.w->MUlozitTrasuClick();
        EXPECT_EQ(d.navrzeno.toStdString(), "Okruh");
    }
}

// Two neighbouring areas 21 and 22 in the window's map folder; the catalogue read.
struct TDveOblasti : ::testing::Test {
    // Must stay above w, which is bound to this object's window: members are initialised in the
    // order of their declaration.
    TOkno o;
    TForm1& w = *o.w;
    void SetUp() override
    {
        gen::NastaveniSousedu n;
        n.zaklad.mist = 60;
        n.zaklad.seed = 5;
        n.cisla = {21, 22};
        ASSERT_TRUE(gen::generujSousedy(n, o.mapy.path()).Ok());
        w.pripojOblasti();
        // The catalogue is read from the files in the folder, so this has to come after they are
        // generated.
        w.Stat->NactiHlavickyOblasti(o.mapy.path());
    }
    void Otevri(std::vector<int> cisla)
    {
        // Replaces the set of open areas: one number opens a single area, two open them joined.
        // The numbers must be in the catalogue, as the header found is added without a check. A
        // failed assertion here leaves only this helper, and the calling test goes on.
        w.Stat->OtevreneOblasti.Vyprazdni();
        for (int c : cisla)
            w.Stat->OtevreneOblasti.Pridej(NajdiHlavickuOblasti(w.Stat->Hlavicky, c));
        w.OtevriOblasti(true);
        ASSERT_NE(w.Mapa, nullptr);
    }
    // Opens the file through the menu, answering the file dialog.
    std::vector<std::string> OtevriZMenu(const fs::path& soubor)
    {
        TSouborovyDialog d(soubor.string().c_str());
        w.MOtevritSoub->trigger();
        QApplication::processEvents();
        EXPECT_EQ(d.titulek.toStdString(), "Otevřít trasu ze souboru");
        return d.zpravy;
    }
};

TEST_F(TDveOblasti, ARouteFileOpensTheTwoAreasItNamesWithItsRoute)
{
    Otevri({21, 22});
    ASSERT_TRUE(w.SpojeneOblasti);
    std::unique_ptr<TTrasa> t = okno::ProjdiOblast(*w.Oblast, 6, 3, "Pres");
    ASSERT_GE(t->Uzly->VratPocet(), 3);
    const fs::path soubor = o.mapy / "pres.t";
    ASSERT_TRUE(UlozTrasuDoSouboru(soubor, "21;22", *t));
    // The IDs and the length are copied out before the route is dropped and the area closed,
    // because the route refers to places of that area.
    const std::vector<int> mista = Mista(*t);
    const double delka = t->Delka;
    t.reset();
    w.ZavriOblast();
    ASSERT_EQ(w.Mapa, nullptr);

    EXPECT_EQ(OtevriZMenu(soubor), std::vector<std::string>{});
    ASSERT_NE(w.Mapa, nullptr);
    EXPECT_TRUE(w.SpojeneOblasti);
    EXPECT_EQ(w.Oblast->Soubor, "21;22");
    ASSERT_NE(w.Trasa, nullptr);
    EXPECT_EQ(Mista(*w.Trasa), mista);
    EXPECT_EQ(Pruchozi(w), mista);
    EXPECT_EQ(w.windowTitle().toStdString(), "Sordana 2.52 : pres.t");
    EXPECT_EQ(w.SouborTrasy, soubor.string());
    EXPECT_FALSE(w.TrasaZmenena);
    EXPECT_FALSE(w.TrasaMapy);
    EXPECT_TRUE(w.BOtocitTrasu->isEnabled());
    EXPECT_TRUE(w.MVlastnostiTrasy->isEnabled());
    ASSERT_NE(w.Profil, nullptr);
    EXPECT_NEAR(w.Profil->VratDelkuTrasy(), delka, 1e-9);

    // Opened again with its areas open, only the route is read.
    TOblast* oblast = w.Oblast;
    w.OtevriTrasuZeSouboru(soubor, true);
    // The same pointer as before shows that the area was kept and not loaded anew.
    EXPECT_EQ(w.Oblast, oblast);
    ASSERT_NE(w.Trasa, nullptr);
    EXPECT_EQ(Mista(*w.Trasa), mista);
    EXPECT_TRUE(w.SouborTrasy.empty()); // a temporary copy keeps no file name

    // A file of one of them closes the join.
    {
        // This separate copy of area 22 lives only in the block. The route is declared after it
        // and so is destroyed before it.
        TOblast samotna;
        samotna.NastavSoubor("22");
        ASSERT_TRUE(samotna.Nacti(o.mapy.path(), true, true));
        std::unique_ptr<TTrasa> jedna = okno::ProjdiOblast(samotna, 1, 4, "Jedna");
        ASSERT_TRUE(UlozTrasuDoSouboru(samotna, o.mapy / "jedna.t", *jedna));
    }
    TSouborovyDialog odpovedi("");
    w.OtevriTrasuZeSouboru(o.mapy / "jedna.t", false);
    // front() is evaluated only when the check fails, and then the list is not empty.
    EXPECT_TRUE(odpovedi.zpravy.empty()) << odpovedi.zpravy.front();
    EXPECT_FALSE(w.SpojeneOblasti);
    EXPECT_EQ(w.Oblast->Soubor, "22");
}

TEST_F(TDveOblasti, AnAreaThatIsNotInstalledIsNamedAndNothingChanges)
{
    Otevri({21});
    NovaTrasa(o, "Okruh");
    const std::vector<int> pred = Mista(*w.Trasa);
    std::unique_ptr<TTrasa> t = okno::ProjdiOblast(*w.Oblast, 2, 3, "Cizi");
    ASSERT_TRUE(UlozTrasuDoSouboru(o.mapy / "cizi.t", "21;55", *t));
    t.reset();
    // NovaTrasa left the route marked as changed. Clearing that keeps any question about saving
    // out of the list of messages, which is compared as a whole.
    w.TrasaZmenena = false;
    EXPECT_EQ(OtevriZMenu(o.mapy / "cizi.t"),
              std::vector<std::string>{"55: Mapu, ve které se nachází otevíraná trasa, nemáte nainstalovánu. "
                                       "Získat ji můžete z webových stránek programu."});
    EXPECT_EQ(w.Oblast->Soubor, "21");
    ASSERT_NE(w.Trasa, nullptr);
    EXPECT_EQ(Mista(*w.Trasa), pred);
}

TEST_F(TDveOblasti, AnOlderRouteFileOpensTheAreaOfItsExtensionAndReadsItsRecord)
{
    // Area 22 under the name 022, which the extension .t022 names.
    for (const char* p : {".obl", ".dat"})
        fs::rename(o.mapy / ("22" + std::string(p)), o.mapy / ("022" + std::string(p)));
    // The catalogue from SetUp still knows the area under its old file name.
    w.Stat->NactiHlavickyOblasti(o.mapy.path());
    auto oblast = std::make_unique<TOblast>();
    oblast->NastavSoubor("022");
    ASSERT_TRUE(oblast->Nacti(o.mapy.path(), true, true));
    std::unique_ptr<TTrasa> t = okno::ProjdiOblast(*oblast, 3, 9, "Okruh");
    std::string zaznam;
    t->Uloz(zaznam);
    // The file holds the bare route record without the names of its areas, so only the extension
    // can lead to area 022.
    testsupport::writeFile(o.mapy / "Okruh.t022", zaznam);
    const std::vector<int> mista = Mista(*t);
    t.reset();

    w.OtevriTrasuZeSouboru(o.mapy / "Okruh.t022", false);
    ASSERT_NE(w.Mapa, nullptr);
    EXPECT_EQ(w.Oblast->Soubor, "022");
    ASSERT_EQ(w.Stat->OtevreneOblasti.VratPocet(), 1);
    EXPECT_EQ(w.Stat->OtevreneOblasti.VratPolozku(0)->ID, 22);
    ASSERT_NE(w.Trasa, nullptr);
    EXPECT_EQ(w.Trasa->Nazev, "Okruh");
    EXPECT_EQ(Mista(*w.Trasa), mista);
    EXPECT_TRUE(w.SouborTrasy.empty());
}

TEST(RouteProperties, EditingCopiesTheValuesBackOnlyWithOk)
{
    TOkno o;
    o.OtevriOblast();
    NovaTrasa(o, "Okruh");
    o.w->TrasaZmenena = false;
    o.w->MUlozitTrasu->setEnabled(false);
    TTrasa& t = *o.w->Trasa;
    t.Narocnost = 1;
    t.TypKola = 3;
    t.Text = "Pozn";

    struct Krok {
        bool ok;
        bool zmeneno;
    };
    int kolikrat = 0;
    // Schedules the answer before the window is opened, since the command returns only after it
    // closes. The flag is captured by value because the parameter is gone by the time the timer
    // fires.
    auto odpovez = [&](bool ok) {
        QTimer::singleShot(20, [&, ok] {
            ++kolikrat;
            TFDetailTrasy* f = FDetailTrasy;
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->windowTitle().toStdString(), "Detail trasy");
            // These checks run in both rounds. In the second they also prove that cancelling threw
            // away the name, the difficulty and the note typed in the first.
            EXPECT_EQ(f->ENazev->text().toStdString(), "Okruh");
            EXPECT_EQ(f->CNarocnost->currentIndex(), 1);
            EXPECT_EQ(f->CTyp->currentIndex(), 3);
            EXPECT_FALSE(f->CTyp->isVisible());
            EXPECT_EQ(f->CNarocnost->itemText(2).toStdString(), "Střední");
            EXPECT_EQ(f->MPoznamka->toPlainText().toStdString(), "Pozn");
            f->ENazev->setText(QString::fromUtf8("Nový"));
            // s picks "Střední"; an upper-case S picks nothing.
            QKeyEvent s(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
            QApplication::sendEvent(f->CNarocnost, &s);
            EXPECT_EQ(f->CNarocnost->currentIndex(), 2);
            QKeyEvent S(QEvent::KeyPress, Qt::Key_S, Qt::ShiftModifier, QStringLiteral("S"));
            QApplication::sendEvent(f->CNarocnost, &S);
            EXPECT_EQ(f->CNarocnost->currentIndex(), 2);
            f->MPoznamka->setPlainText(QStringLiteral("Jinak"));
            (ok ? f->BOK : f->BStorno)->click();
        });
    };
    odpovez(false);
    o.w->MVlastnostiTrasy->trigger();
    EXPECT_EQ(t.Nazev, "Okruh");
    EXPECT_EQ(t.Narocnost, 1);
    EXPECT_FALSE(o.w->TrasaZmenena);
    EXPECT_FALSE(o.w->MUlozitTrasu->isEnabled());

    odpovez(true);
    o.w->MVlastnostiTrasy->trigger();
    // Proves that both answers ran; without it, checks inside a callback that was not called would
    // pass unnoticed.
    EXPECT_EQ(kolikrat, 2);
    EXPECT_EQ(platform::cp1250ToUtf8(t.Nazev), "Nový");
    EXPECT_EQ(t.Narocnost, 2);
    EXPECT_EQ(t.TypKola, 3); // hidden, kept
    EXPECT_EQ(t.Text, "Jinak");
    EXPECT_TRUE(o.w->TrasaZmenena);
    EXPECT_TRUE(o.w->MUlozitTrasu->isEnabled());
    EXPECT_TRUE(o.w->BUlozitTrasu->isEnabled());
}

TEST(RouteProperties, TheNoteKeepsItsLineEnds)
{
    TOkno o;
    o.OtevriOblast();
    NovaTrasa(o, "Okruh");
    TTrasa& t = *o.w->Trasa;
    struct Pripad {
        std::string poznamka;  // as the route file holds it (windows-1250)
        int radku;             // lines the memo shows
        const char* napsano;   // the memo's new text (UTF-8); null leaves it as shown
        std::string ulozeno;
    };
    // The second note has four lines: "jedna", an empty one, "dva" and the empty one after the
    // last line end. A note without any line end, such as "jedna", gets CR LF when a line is
    // added.
    const Pripad pripady[] = {
        {"jedna\r\ndva", 2, nullptr, "jedna\r\ndva"},
        {"jedna\r\n\r\ndva\r\n", 4, nullptr, "jedna\r\n\r\ndva\r\n"},
        {"jedna\r\ndva", 2, "jedna\ndva\ntři", "jedna\r\ndva\r\nt\xF8" "i"},
        {"jedna", 1, "jedna\ndva", "jedna\r\ndva"},
        // A note that had bare LF keeps them.
        {"jedna\ndva", 2, "jedna\ndva\ntri", "jedna\ndva\ntri"},
        {"jedna\ndva", 2, nullptr, "jedna\ndva"},
    };
    for (const Pripad& p : pripady) {
        t.Text = p.poznamka;
        // Stays -1, and fails the comparison, if the callback does not get as far as the count.
        int radku = -1;
        QTimer::singleShot(20, [&] {
            TFDetailTrasy* f = FDetailTrasy;
            ASSERT_NE(f, nullptr);
            radku = f->MPoznamka->document()->blockCount();
            if (p.napsano)
                f->MPoznamka->setPlainText(QString::fromUtf8(p.napsano));
            f->BOK->click();
        });
        o.w->MVlastnostiTrasy->trigger();
        EXPECT_EQ(radku, p.radku) << p.poznamka;
        EXPECT_EQ(t.Text, p.ulozeno) << p.poznamka;
    }
}

TEST(RouteProperties, ViewOnlyChangesNothingAndOkOnlySaysHowItWasClosed)
{
    QWidget rodic;
    TFDetailTrasy f(&rodic);
    TTrasa t;
    t.Nazev = "Okruh";
    t.Narocnost = 3;
    TNazvyKonstant nazvy;
    nazvy.NastavVestavene();
    for (bool ok : {true, false}) {
        QTimer::singleShot(20, [&] {
            EXPECT_TRUE(f.ENazev->isReadOnly());
            EXPECT_FALSE(f.CNarocnost->isEnabled());
            EXPECT_FALSE(f.BStorno->isVisible());
            // Read-only stops the user's typing but not setText, so the box really differs from
            // the route when the window closes.
            f.ENazev->setText(QStringLiteral("Jiny"));
            if (ok)
                f.BOK->click();
            else
                f.reject();
        });
        // With the mode 2 the result is true for OK and false for reject, while the route keeps
        // its values either way.
        EXPECT_EQ(f.Zobraz(t, 2, nazvy), ok);
        EXPECT_EQ(t.Nazev, "Okruh");
        EXPECT_EQ(t.Narocnost, 3);
    }
    // Editing again shows every control but the bike type.
    QTimer::singleShot(20, [&] {
        EXPECT_FALSE(f.ENazev->isReadOnly());
        EXPECT_TRUE(f.BStorno->isVisible());
        f.BStorno->click();
    });
    // The same window object was just used for viewing, so the mode 1 has to undo the read-only
    // state.
    EXPECT_FALSE(f.Zobraz(t, 1, nazvy));
}
