// Tests of the route-list window over the stored routes of a generated area: the rows, name
// completion, deleting, storing under a name, and opening from the main window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <algorithm>
#include <functional>

#include "app/DetailTrasy.h"
#include "app/NastTras.h"
#include "app/SeznamTras.h"
#include "app/Unit1Seznamy.h"
#include "mapview/Piktogramy.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "model/TrasyOblasti.h"
#include "settings/NastaveniOken.h"
#include "tests/app/Unit1Okno.h"

namespace fs = std::filesystem;

namespace {

using okno::Potom;

// Answers the message boxes in turn with the buttons given (0 yes, 1 no) and notes their texts.
struct TOdpovedi {
    // One answer per expected box, in order. The number of texts noted so far is also the index of
    // the next answer.
    std::vector<int> tlacitka;
    std::vector<std::string> texty;
    // As a member the timer dies with the object, so its callback, which holds this, cannot run
    // afterwards. The object has to outlive the click that brings up the box, since the answer is
    // given while that click is still waiting.
    QTimer t;
    explicit TOdpovedi(std::vector<int> b) : tlacitka(std::move(b))
    {
        t.setInterval(5);
        QObject::connect(&t, &QTimer::timeout, [this] {
            // Ticks pass without effect while another window is on top. Once the answers are used
            // up a further box is left alone, so it is neither noted nor clicked.
            if (QApplication::activeModalWidget() != FZprava || texty.size() >= tlacitka.size())
                return;
            // The text goes in first, so the answer belonging to it is at size minus one: for the
            // first box the size becomes 1 and tlacitka[0] is used.
            texty.push_back(FZprava->LText->text().toStdString());
            tlacitka[texty.size() - 1] == 0 ? FZprava->B1Click() : FZprava->B2Click();
        });
        t.start();
    }
};

// Sends both halves of a key stroke straight to the widget, whatever has the focus. The handlers
// have finished when it returns, so the result can be checked at once. An edit box inserts the
// text, not the key code.
void Napis(QWidget* kam, int klavesa, const QString& text = {})
{
    QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier, text);
    QApplication::sendEvent(kam, &stisk);
    QKeyEvent pusteni(QEvent::KeyRelease, klavesa, Qt::NoModifier, text);
    QApplication::sendEvent(kam, &pusteni);
}

// Gives the names in row order, turned from the CP1250 of the model into UTF-8, so that they
// compare equal to the literals of this source.
std::vector<std::string> Nazvy(const TFTrasa& f)
{
    std::vector<std::string> v;
    for (const platform::TRadek& r : f.Model->Radky())
        v.push_back(platform::cp1250ToUtf8(r.Caption));
    return v;
}

// The row number of the selection, or -1 when no row is selected. It reads the view, not
// VybranaTrasa, so tests can check the two separately.
int Vybrany(const TFTrasa& f)
{
    const QModelIndexList v = f.LVTrasy->selectionModel()->selectedRows();
    return v.isEmpty() ? -1 : v.front().row();
}

// The window over area 7 with three stored routes written to its route file.
struct SeznamTrasOkno : ::testing::Test {
    okno::TOkno o;
    // Bound to the window inside o, so o has to stay declared before it.
    TForm1& w = *o.w;
    TFTrasa* f = nullptr;
    void SetUp() override
    {
        o.OtevriOblast();
        // A fresh list drops whatever routes the area came with, so the counts below start from
        // zero.
        w.Oblast->Trasy = std::make_unique<TUkazateleNaTrasy>();
        int id = 0;
        for (const char* n : {"Ostrava", "Okruh", "Čertovka"}) {
            // The walks get the sizes 2, 3 and 4 and the IDs 1, 2 and 3. Later tests rely on both:
            // the lengths differ, "Čertovka" is the longest with ID 3, and the next free ID is 4.
            std::unique_ptr<TTrasa> t = okno::ProjdiOblast(*w.Oblast, 2 + id, id + 1, platform::utf8ToCp1250(n));
            t->Text = "Pozn " + std::to_string(id);
            // release() gives the pointer away, so from here the route belongs to the list.
            w.Oblast->Trasy->Pridej(t.release());
            ++id;
        }
        // The file has to exist before a test compares it with the list in memory. If writing
        // fails, the test body is not run.
        ASSERT_TRUE(UlozTrasy(*w.Oblast, o.mapy.path()));
        f = &SeznamTras(&w);
        // The folder the window writes to when it changes the stored routes. One test points it
        // elsewhere to make the write fail.
        f->SlozkaMap = o.mapy.path();
    }
    // Shows the window over the area's own routes and runs the given steps while it is open. The
    // steps are queued first because the call below returns when the window has closed, so they
    // must end by confirming or rejecting. The result is true when the choice was confirmed.
    bool Zobraz(std::function<void()> behem)
    {
        Potom(f, std::move(behem));
        return f->Zobraz(w.Oblast, w.Oblast->Trasy.get(), &ILItinerar(), w.Nazvy, false, 0);
    }
    // Counts the routes on disk by loading area 7 again into a separate object, so changes held
    // just in memory do not show. The area is loaded before its routes. A result of -1 means there
    // is no route list at all, as opposed to an empty one.
    int VeSouboru()
    {
        TOblast kopie;
        kopie.NastavSoubor("7");
        EXPECT_TRUE(kopie.Nacti(o.mapy.path(), true, true));
        // False is the expected answer here even though routes are loaded: the count below comes
        // from this same call.
        EXPECT_FALSE(NactiTrasy(kopie, o.mapy.path()));
        return kopie.Trasy ? kopie.Trasy->VratPocet() : -1;
    }
};

} // namespace

TEST_F(SeznamTrasOkno, RowsAreSortedByNameAndTheFirstIsChosenWithItsPreview)
{
    bool potvrzeno = Zobraz([&] {
        EXPECT_EQ(f->windowTitle().toStdString(), "Otevřít trasu mapy " + platform::cp1250ToUtf8(w.Oblast->Nazev));
        EXPECT_EQ(f->Model->VratPocet(), 3);
        const std::vector<std::string> n = Nazvy(*f);
        // The names are compared as UTF-8 bytes, where "Č" comes after the plain letters. The
        // comparison begins with the second row.
        EXPECT_TRUE(std::is_sorted(n.begin() + 1, n.end())) << n[0] << n[1] << n[2];
        EXPECT_EQ(Vybrany(*f), 0);
        EXPECT_TRUE(f->BOK->isEnabled());
        EXPECT_EQ(f->CUzel->itemText(0).toStdString(), "(filtr tras není aktivní)");
        // The preview shows something besides white.
        bool kresba = false;
        // Every second pixel in both directions is enough, and both loops stop at the first one
        // that is not white.
        for (int y = 0; y < f->Nahled.height() && !kresba; y += 2)
            for (int x = 0; x < f->Nahled.width() && !kresba; x += 2)
                kresba = f->Nahled.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_TRUE(kresba);
        // A click on the name column sorts the other way.
        f->LVTrasyColumnClick(0);
        const std::vector<std::string> opacne = Nazvy(*f);
        // An exact mirror can be expected because the three names differ; equal names could keep
        // their order.
        EXPECT_EQ(opacne, std::vector<std::string>(n.rbegin(), n.rend()));
        f->LVTrasy->selectionModel()->select(f->Model->index(1, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        f->BOK->click();
    });
    EXPECT_TRUE(potvrzeno);
    ASSERT_NE(f->VybranaTrasa, nullptr);
    // The window is closed, but its model still holds the reversed rows, so row 1 is the row
    // selected above.
    EXPECT_EQ(platform::cp1250ToUtf8(f->VybranaTrasa->Nazev), Nazvy(*f)[1]);
    f->LVTrasyColumnClick(0); // back to ascending for the next test's window
}

TEST_F(SeznamTrasOkno, TypingCompletesToTheFirstMatchingRowAndBackspaceTakesTheTail)
{
    Zobraz([&] {
        struct Krok {
            int klavesa;
            const char* text;
            const char* vPoli;  // the edit text after the key
            const char* vybrano; // its selected tail
        };
        // The steps build on each other. "o" completes to "Okruh" with "kruh" selected; "s"
        // replaces that tail, giving "Os" and then "Ostrava". Backspace removes the selected
        // "trava" and the "s" too, so "O" completes to "Okruh" again. The next one leaves the box
        // empty, and an empty box is not completed.
        const Krok kroky[] = {
            {Qt::Key_O, "o", "Okruh", "kruh"},
            {Qt::Key_S, "s", "Ostrava", "trava"},
            {Qt::Key_Backspace, "", "Okruh", "kruh"},
            {Qt::Key_Backspace, "", "", ""},
            {Qt::Key_C, "c", "Čertovka", "ertovka"}, // accents do not count
        };
        // The box starts with the first row's name; the user clears it first.
        EXPECT_EQ(f->ENazev->text().toStdString(), "Okruh");
        f->ENazev->setFocus();
        f->ENazev->clear();
        // Emptying the name box also takes the selection off the list.
        EXPECT_EQ(Vybrany(*f), -1);
        for (const Krok& k : kroky) {
            Napis(f->ENazev, k.klavesa, QString::fromUtf8(k.text));
            EXPECT_EQ(f->ENazev->text().toStdString(), k.vPoli) << k.text;
            EXPECT_EQ(f->ENazev->selectedText().toStdString(), k.vybrano) << k.text;
        }
        // Guards the row lookup below, which needs a real row number and not -1.
        ASSERT_GE(Vybrany(*f), 0);
        EXPECT_EQ(platform::cp1250ToUtf8(f->Model->Radek(Vybrany(*f))->Caption), "Čertovka");
        // Nothing matches: no row and no choice.
        Napis(f->ENazev, Qt::Key_X, QStringLiteral("x"));
        // The "x" has replaced the selected "ertovka", so the box holds two letters that begin no
        // stored name.
        EXPECT_EQ(Vybrany(*f), -1);
        EXPECT_EQ(f->VybranaTrasa, nullptr);
        EXPECT_FALSE(f->BOK->isEnabled());
        f->reject();
    });
}

TEST_F(SeznamTrasOkno, DeletingWritesTheFileAndLeavesNoWayToTheDeletedRoute)
{
    Zobraz([&] {
        ASSERT_NE(f->VybranaTrasa, nullptr);
        // Set up before the click, because the question is asked and answered inside it.
        TOdpovedi ano({0});
        f->BOdstranit->click();
        EXPECT_EQ(ano.texty, std::vector<std::string>{"Přejete si skutečně trasu odstranit?"});
        EXPECT_EQ(f->Model->VratPocet(), 2);
        // No neighbouring row takes over the choice, so no pointer to the deleted route remains
        // and the buttons that need a route are off.
        EXPECT_EQ(f->VybranaTrasa, nullptr);
        EXPECT_FALSE(f->BDetaily->isEnabled());
        EXPECT_FALSE(f->BOK->isEnabled());
        // Details have nothing to show: no window opens.
        f->BProhlizetClick();
        // The handler was called directly, since a disabled button ignores click(). The list
        // window still being the active modal one shows that nothing opened above it.
        EXPECT_EQ(QApplication::activeModalWidget(), f);
        f->reject();
    });
    // The window was left by reject(), yet the deletion stands both in memory and in the file: it
    // is carried out at once and does not wait for a confirmation.
    EXPECT_EQ(w.Oblast->Trasy->VratPocet(), 2);
    EXPECT_EQ(VeSouboru(), 2);

    // Answering no keeps the route; a file that cannot be written is reported, with the list
    // changed all the same.
    f->SlozkaMap = o.mapy / "chybi";
    // Declared outside because the noted texts vanish with the answering object inside the steps.
    std::string zprava;
    Zobraz([&] {
        {
            // The inner block ends this object before the next one starts, so two timers never
            // compete for the same box.
            TOdpovedi ne({1});
            f->BOdstranit->click();
            EXPECT_EQ(f->Model->VratPocet(), 2);
        }
        // The first answer agrees to the deletion, the second closes the report of the failed
        // write.
        TOdpovedi ano({0, 0});
        Napis(f->LVTrasy, Qt::Key_Delete);
        EXPECT_EQ(f->Model->VratPocet(), 1);
        ASSERT_EQ(ano.texty.size(), 2u);
        zprava = ano.texty[1];
        f->reject();
    });
    // rfind() with position 0 tests just the beginning, so the message may go on with more text.
    EXPECT_EQ(zprava.rfind("Chyba zápisu na disk, soubor se nepodařilo uložit.", 0), 0u) << zprava;
    EXPECT_NE(zprava.find("změněn jen v programu"), std::string::npos);
    EXPECT_EQ(w.Oblast->Trasy->VratPocet(), 1);
    // The failed write was aimed at the other folder, so the file here still has the two routes of
    // the first deletion while the list in memory is down to one.
    EXPECT_EQ(VeSouboru(), 2);
}

TEST_F(SeznamTrasOkno, StoringAsksBeforeReplacingAndTakesTheTypedNameEvenOnCancel)
{
    // Lives on the stack, so it must not end up in the area's list. The test cancels the storing,
    // which leaves it with the test.
    TTrasa nova;
    nova.Nazev = "Nova";
    Potom(f, [&] {
        EXPECT_EQ(f->ENazev->text().toStdString(), "Nova");
        // The offered name is not among the stored ones, so no row is selected at the start.
        EXPECT_EQ(Vybrany(*f), -1);
        EXPECT_FALSE(f->CUzel->isEnabled());
        f->LVTrasy->selectionModel()->select(f->Model->index(0, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Selecting a row copies its name into the box, which makes the next confirmation a
        // replacement and brings up the question.
        EXPECT_EQ(f->ENazev->text().toStdString(), platform::cp1250ToUtf8(f->Model->Radek(0)->Caption));
        TOdpovedi ne({1});
        f->BOK->click();
        EXPECT_EQ(ne.texty, std::vector<std::string>{"Přejete si skutečně přepsat tuto trasu?"});
        // Answering no leads back to the open list, where another name can be given.
        EXPECT_TRUE(f->isVisible());
        f->ENazev->setText(QStringLiteral("Jina"));
        f->reject();
    });
    // False because nothing was stored. The route has still taken the last name in the box and a
    // free ID, as the next two checks show.
    EXPECT_FALSE(f->UlozMeziTrasyMapy(nova.Nazev, w.Oblast, w.Oblast->Trasy.get(), &nova, &ILItinerar(), w.Nazvy));
    EXPECT_EQ(nova.Nazev, "Jina");
    EXPECT_EQ(nova.ID, 4); // after 1, 2 and 3
}

TEST_F(SeznamTrasOkno, TheMainWindowOpensAStoredRouteAndStoresOneUnderANewName)
{
    Potom(f, [&] {
        f->LVTrasy->selectionModel()->select(f->Model->index(2, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        f->BOK->click();
    });
    // Returns after the steps queued above have closed the list window.
    w.MOtevritTrasuClick();
    ASSERT_NE(w.Trasa, nullptr);
    const std::string nazev = platform::cp1250ToUtf8(w.Trasa->Nazev);
    EXPECT_EQ(nazev, Nazvy(*f)[2]);
    EXPECT_TRUE(w.TrasaMapy);
    EXPECT_FALSE(w.TrasaZmenena);
    EXPECT_TRUE(w.MUlozitReg->isEnabled());
    EXPECT_TRUE(w.BOtocitTrasu->isEnabled());

    // The name is new to the list, so no question about replacing comes up and no answers are
    // prepared.
    Potom(f, [&] {
        f->ENazev->setText(QStringLiteral("Nová"));
        f->BOK->click();
    });
    EXPECT_TRUE(w.UlozJakoTrasuMapy());
    EXPECT_EQ(w.Oblast->Trasy->VratPocet(), 4);
    EXPECT_EQ(platform::cp1250ToUtf8(w.Trasa->Nazev), "Nová");
    // The highest stored ID was 3, so the new route gets 4.
    EXPECT_EQ(w.Trasa->ID, 4);
    EXPECT_EQ(VeSouboru(), 4);
}

TEST_F(SeznamTrasOkno, SaveAsAmongTheMapsRoutesOffersTheRoutesTitle)
{
    struct Pripad {
        const char* nazev;  // the route's own name (UTF-8)
        std::string soubor; // the file it came from
        std::string titulek; // what the name box offers; empty: the places' names
    };
    // Without a name or a file, the title is put together from the places. With a file, its name
    // without the extension wins over the route's own name: "Výlet" is offered, not "Okruh".
    const Pripad pripady[] = {
        {"", "", ""},
        {"Okruh", (o.mapy / "Výlet.t").string(), "Výlet"},
    };
    // Starts well above the stored IDs 1 to 3, so the walks made here do not share an ID with
    // them.
    int id = 10;
    for (const Pripad& p : pripady) {
        // The main window holds its route by a plain pointer, so the old one is freed before it is
        // replaced.
        delete w.Trasa;
        w.Trasa = okno::ProjdiOblast(*w.Oblast, 3, id++, platform::utf8ToCp1250(p.nazev)).release();
        // Cleared so that the file name of the previous case does not carry over; the name for
        // this case is set after the route is shown.
        w.SouborTrasy.clear();
        w.ZobrazOtevrenouTrasu();
        w.SouborTrasy = p.soubor;
        // Worked out before the command runs, because storing gives the route the name from the
        // box.
        const std::string titulek =
            p.titulek.empty() ? platform::cp1250ToUtf8(w.Trasa->VratNazev({})) : p.titulek;
        ASSERT_FALSE(titulek.empty());
        // The list keeps growing over the cases, from 3 to 4 and then to 5, so each one is
        // measured against its own start.
        const int pred = w.Oblast->Trasy->VratPocet();
        std::string nabidnuto;
        bool lzePotvrdit = false;
        Potom(f, [&] {
            nabidnuto = f->ENazev->text().toStdString();
            lzePotvrdit = f->BOK->isEnabled();
            // Either branch closes the window, so a button wrongly disabled shows up as a failed
            // check below instead of a window left open.
            if (lzePotvrdit)
                f->BOK->click();
            else
                f->reject();
        });
        ASSERT_TRUE(w.MUlozitReg->isEnabled());
        w.MUlozitReg->trigger();
        EXPECT_EQ(nabidnuto, titulek) << p.nazev;
        EXPECT_TRUE(lzePotvrdit) << p.nazev;
        EXPECT_EQ(w.Oblast->Trasy->VratPocet(), pred + 1) << p.nazev;
        ASSERT_NE(w.Trasa, nullptr);
        EXPECT_EQ(platform::cp1250ToUtf8(w.Trasa->Nazev), titulek);
    }
}

TEST_F(SeznamTrasOkno, AnEmptyListHasNoRowsAndNothingToConfirm)
{
    TUkazateleNaTrasy prazdne;
    Potom(f, [&] {
        EXPECT_EQ(f->Model->VratPocet(), 0);
        EXPECT_FALSE(f->BOK->isEnabled());
        EXPECT_FALSE(f->BOdstranit->isVisible()); // not the area's own list
        // Called past the disabled button: with nothing chosen, confirming must not close the
        // window.
        f->Potvrd();
        EXPECT_TRUE(f->isVisible());
        f->reject();
    });
    EXPECT_FALSE(f->Zobraz(w.Oblast, &prazdne, &ILItinerar(), w.Nazvy, false, 0));
    EXPECT_EQ(f->VybranaTrasa, nullptr);
}

TEST_F(SeznamTrasOkno, ACrossingPlaceKeepsTheRoutesThroughItOrNearIt)
{
    TTrasa* certovka = nullptr;
    // The list itself keeps the position between VratPrvni and VratDalsi, so a second walk over
    // the same list must not be started inside this loop.
    for (TTrasa* t = w.Oblast->Trasy->VratPrvni(); t; t = w.Oblast->Trasy->VratDalsi())
        if (t->ID == 3)
            certovka = t;
    ASSERT_NE(certovka, nullptr);
    // The walks share their start, so the end of the longest is on no other route.
    TUzel* konec = MistaTrasy(*certovka).back();
    Potom(f, [&] {
        // The entries carry their place as an untyped pointer, so the search must use the same
        // type. Entry 0 is the inactive filter and -1 means not found, hence the check for more
        // than 0.
        const int i = f->CUzel->findData(QVariant::fromValue(static_cast<void*>(konec)));
        ASSERT_GT(i, 0);
        f->CUzel->setCurrentIndex(i);
        // Setting the index from code does not send the activated signal of a user's choice, so
        // the handler is called by hand.
        f->CUzelSelect();
        EXPECT_EQ(Nazvy(*f), std::vector<std::string>{"Čertovka"});
        EXPECT_EQ(Vybrany(*f), 0);
        // With 0 just the route through the place itself stays; 9 is wide enough to let in the
        // other two. Changing the value refills the list without a further call.
        f->SETolerance->setValue(9);
        EXPECT_EQ(f->Model->VratPocet(), 3);
        f->SETolerance->setValue(0);

        // A typed letter picks the first place whose name begins with it; the pause refills.
        const QString prvni = f->CUzel->itemText(1).left(1).toLower();
        int cekany = -1;
        for (int k = 0; k < f->CUzel->count() && cekany < 0; ++k)
            if (f->CUzel->itemText(k).toLower().startsWith(prvni))
                cekany = k;
        f->CUzel->setFocus();
        // The letter depends on the generated area, so there is no fixed key code for it; the text
        // alone carries it.
        Napis(f->CUzel, Qt::Key_unknown, prvni);
        EXPECT_EQ(f->CUzel->currentIndex(), cekany);
        EXPECT_TRUE(f->THledani->isActive());
        // Runs the handler of the pause directly, so the test need not wait for the timer. After
        // this refill no row is chosen, whereas choosing a place above selected row 0.
        f->THledaniTimer();
        EXPECT_EQ(Vybrany(*f), -1);
        f->reject();
    });
    // This call opens the window in which the steps queued above run.
    f->Zobraz(w.Oblast, w.Oblast->Trasy.get(), &ILItinerar(), w.Nazvy, true, 0);
}

TEST_F(SeznamTrasOkno, TheSettingsButtonSetsThePlainListAndTheAutomaticDifficulty)
{
    ASSERT_NE(FNastTras, nullptr);
    // The second route states its difficulty; the others leave it to the list.
    for (TTrasa* t = w.Oblast->Trasy->VratPrvni(); t; t = w.Oblast->Trasy->VratDalsi())
        t->Narocnost = t->ID == 2 ? 2 : 0;
    // A route gets image 1 when it is within the easy limits, 2 within the medium ones and 3
    // beyond those. Limits of 0 are exceeded by any real walk and the huge ones by none, so the
    // results do not depend on exact lengths: easy 0 with medium 10000 km and 100000 m gives 2.
    struct Pripad {
        bool detaily, auto_;
        int lehkaKm, stredniKm, lehkeM, stredniM;
        int obrazek; // of the routes without a difficulty
    } pripady[] = {
        {true, false, 15, 25, 300, 700, -1},          // off: no image
        {false, true, 10000, 20000, 100000, 200000, 1}, // within the easy limits
        {true, true, 0, 10000, 0, 100000, 2},          // beyond easy, within medium
        {false, true, 0, 0, 0, 0, 3},                  // beyond both
    };
    for (const Pripad& p : pripady) {
        Zobraz([&] {
            // Queued inside the steps of the list window, because the settings open above it and
            // the click on BNastaveni waits until they are closed.
            Potom(FNastTras, [&] {
                FNastTras->CBDetaily->setChecked(p.detaily);
                FNastTras->CBAutoNarocnost->setChecked(p.auto_);
                FNastTras->SELehkaVzdalenost->setValue(p.lehkaKm);
                FNastTras->SEStredniVzdalenost->setValue(p.stredniKm);
                FNastTras->SELehkeStoupani->setValue(p.lehkeM);
                FNastTras->SEStredniStoupani->setValue(p.stredniM);
                FNastTras->BOk->click();
            });
            f->BNastaveni->click();
            ASSERT_EQ(f->Model->VratPocet(), 3);
            for (const platform::TRadek& r : f->Model->Radky()) {
                const TTrasa* t = static_cast<const TTrasa*>(r.Data);
                // The route with ID 2 shows its own difficulty in all four cases, even with the
                // automatic one switched off.
                EXPECT_EQ(r.SubItemImages[2], t->ID == 2 ? 2 : p.obrazek) << platform::cp1250ToUtf8(t->Nazev);
                EXPECT_EQ(t->Narocnost, t->ID == 2 ? 2 : 0) << "a computed difficulty is not stored";
            }
            // Without details the rows are a list of names.
            EXPECT_EQ(f->LVTrasy->isHeaderHidden(), !p.detaily);
            // Column 0 holds the name and stays visible in both modes.
            for (int sloupec = 1; sloupec < 5; ++sloupec)
                EXPECT_EQ(f->LVTrasy->isColumnHidden(sloupec), !p.detaily) << sloupec;
            f->reject();
        });
    }
    // Cancelling the settings leaves the list as it was.
    Zobraz([&] {
        // The last case left the details off. The box is ticked here and then dropped by Button1,
        // so both the list and the stored flag must keep the old state.
        Potom(FNastTras, [&] {
            FNastTras->CBDetaily->setChecked(true);
            FNastTras->Button1->click();
        });
        f->BNastaveni->click();
        EXPECT_TRUE(f->LVTrasy->isHeaderHidden());
        EXPECT_FALSE(FNastTras->Detaily);
        f->reject();
    });
}

TEST_F(SeznamTrasOkno, TheFirstShowingDrawsThePreviewAtThePanelsSize)
{
    Zobraz([&] {
        ASSERT_NE(f->VybranaTrasa, nullptr);
        // Lets the pending layout and resize events through, so the panel has its final size
        // before it is measured.
        QApplication::processEvents();
        // Rules out a match between two small sizes from before the layout.
        EXPECT_GT(f->IProfil->width(), 400);
        EXPECT_EQ(f->Nahled.size(), f->IProfil->size());
        // And again when the window grows.
        f->resize(f->width() + 120, f->height() + 80);
        QApplication::processEvents();
        EXPECT_EQ(f->Nahled.size(), f->IProfil->size());
        f->reject();
    });
}

TEST_F(SeznamTrasOkno, EnterThatEndsARenameOnlyEndsTheRename)
{
    bool potvrzeno = Zobraz([&] {
        ASSERT_EQ(Vybrany(*f), 0);
        // Kept to show that the rename changes this very route and does not put another in its
        // place.
        const TTrasa* prvni = f->VybranaTrasa;
        f->LVTrasy->setFocus();
        QTest::keyClick(f->LVTrasy, Qt::Key_F2);
        QApplication::processEvents();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        // The name box is a QLineEdit too, so the cast alone does not prove that the focus is in
        // the row's editor.
        ASSERT_NE(editor, f->ENazev);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("Zkratka"));
        // The press goes to the editor; the release to whatever has the focus once it closed.
        QTest::keyPress(editor, Qt::Key_Return);
        QApplication::processEvents();
        // Sent apart from the press, as a real key would be: by now the editor has closed and the
        // release reaches another widget, which must not take it for a confirmation.
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(f->isVisible()) << "the window stays open";
        EXPECT_EQ(platform::cp1250ToUtf8(prvni->Nazev), "Zkratka");
        EXPECT_EQ(f->ENazev->text().toStdString(), "Zkratka");
        // The next Enter in the list confirms as before.
        f->LVTrasy->setFocus();
        QTest::keyClick(f->LVTrasy, Qt::Key_Return);
        QApplication::processEvents();
        // If Enter did not confirm, this closes the window and the check for potvrzeno reports it.
        if (f->isVisible())
            f->reject();
    });
    EXPECT_TRUE(potvrzeno);
    // The rename changes a name and not the number of routes on disk.
    EXPECT_EQ(VeSouboru(), 3);
}

// The start-up load gives the window its stored tolerance and sort order; the close writes them.
TEST_F(SeznamTrasOkno, TheStoredToleranceAndSortOrderComeWithTheStartUpLoadAndGoBackAtClose)
{
    {
        platform::TRegistr reg;
        reg.WriteInteger("FTrasa", "Tolerance", 5);
        // Column 1 is the length, so with the ascending flag off the longest route is expected
        // first.
        reg.WriteInteger("FTrasa", "TrasyRaditSloupec", 1);
        reg.WriteBool("FTrasa", "TrasyRaditVzestupne", false);
        NactiNastaveniOken(reg);
    }
    // The value is in place before the list has been shown.
    EXPECT_EQ(f->SETolerance->value(), 5);
    std::vector<std::pair<double, std::string>> delky;
    for (TTrasa* t = w.Oblast->Trasy->VratPrvni(); t; t = w.Oblast->Trasy->VratDalsi())
        delky.emplace_back(t->Delka, platform::cp1250ToUtf8(t->Nazev));
    // The same order worked out apart from the window. A stable sort leaves routes of equal length
    // in list order.
    std::stable_sort(delky.begin(), delky.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // If the lengths were equal, the order of the rows would say nothing about the direction of
    // the sort.
    ASSERT_GT(delky.front().first, delky.back().first) << "the routes differ in length";
    std::vector<std::string> cekam;
    for (const auto& d : delky)
        cekam.push_back(d.second);
    std::vector<std::string> videl;
    Zobraz([&] {
        videl = Nazvy(*f);
        f->reject();
    });
    EXPECT_EQ(videl, cekam);
    f->SETolerance->setValue(7);
    platform::TRegistr ven;
    UlozNastaveniOken(ven);
    // The fallback values of these reads differ from the expected ones, so a value that was never
    // written fails the check.
    EXPECT_EQ(ven.ReadInteger("FTrasa", "Tolerance", -1), 7);
    EXPECT_EQ(ven.ReadInteger("FTrasa", "TrasyRaditSloupec", -1), 1);
    EXPECT_FALSE(ven.ReadBool("FTrasa", "TrasyRaditVzestupne", true));
}
