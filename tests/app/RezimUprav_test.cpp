// Editing mode in the main window, driven through its menus, buttons, pop-up menu and mouse: the
// mode switch and its rules, save, undo and redo with their states, the pop-up edit commands with
// copy and paste, splitting a path, and drawing a path on the map.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/Pravitko.h"
#include "app/RozdeleniCesty.h"
#include "app/Unit1Oblasti.h"
#include "app/Unit1Seznamy.h"
#include "editing/Prikazy.h"
#include "mapview/Mapa.h"
#include "model/Entita.h"
#include "model/Stat.h"
#include "model/Zurnal.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "tests/app/Unit1Okno.h"
#include "tools/gen/Sousede.h"

namespace {

// Drives the main window's editing mode over generated map areas and checks the window, the model
// and the edit journal after each action. Set-up writes two neighbouring areas, 21 and 22, and
// loads their headers; a test then opens one or both and, for editing, switches the mode on with
// the dialogs for new items and the height lookup replaced by functions. Edits go through menus,
// buttons, keys and mouse clicks. The enabled states of undo, redo and save are read together as
// one value, so each step can be compared with the expected state.
struct RezimUprav : ::testing::Test {
    okno::TOkno o;
    // A reference into the object above, so it must be declared after it.
    TForm1& w = *o.w;

    void SetUp() override
    {
        gen::NastaveniSousedu n;
        n.zaklad.mist = 60;
        // A small area and a fixed seed keep each run quick and its data the same.
        n.zaklad.seed = 5;
        n.cisla = {21, 22};
        ASSERT_TRUE(gen::generujSousedy(n, o.mapy.path()).Ok());
        // Opening looks areas up among these headers by number, so they must be loaded first.
        w.Stat->NactiHlavickyOblasti(o.mapy.path());
    }
    void otevri(std::vector<int> cisla)
    {
        // Areas opened before are dropped from the list; otherwise opening 22 after 21 and 22
        // would join them again.
        w.Stat->OtevreneOblasti.Vyprazdni();
        for (int c : cisla)
            w.Stat->OtevreneOblasti.Pridej(NajdiHlavickuOblasti(w.Stat->Hlavicky, c));
        w.OtevriOblasti(true);
        ASSERT_NE(w.Mapa, nullptr);
        QApplication::processEvents();
    }
    // Editing mode on over area 22, whose new items are confirmed as their dialogs' OK does.
    void upravy()
    {
        otevri({22});
        // Set after the area is opened, because the functions are bound to the area that is open
        // at this moment.
        w.DialogyNovych = PotvrzeniBezDialogu(*w.Oblast);
        // Answers that no height is known, so nothing is asked of a service; tests that need
        // heights set their own function.
        w.VyskaBodu = [](double, double) { return std::optional<double>(); };
        w.VyskyBodu = {};
        w.MRezimUprav->trigger();
        // Holds with a single area open; with joined areas the menu stays disabled.
        ASSERT_TRUE(w.MUpravy->isEnabled());
    }
    QPoint pixel(const TUzel* u)
    {
        int x = 0, y = 0;
        // The result depends on the current centre and scale, so it must be worked out again after
        // either changes.
        w.Mapa->PrevedNaPixely(u->ZemDelka, u->ZemSirka, x, y);
        return {x, y};
    }
    // A place record of the area's first place under another name, pasted through the menu.
    TUzel* vlozMisto(const std::string& nazev)
    {
        TUzel* vzor = w.Oblast->Uzly->VratPrvni();
        const std::string jmeno = vzor->Nazev;
        // The new name is lent to the existing place just long enough to write the record, then
        // put back, so the model itself is unchanged before the paste.
        vzor->Nazev = nazev;
        const std::string zaznam = vzor->PrevedNaText();
        vzor->Nazev = jmeno;
        // Records are CP1250 text while the clipboard holds Unicode, hence the conversion.
        QApplication::clipboard()->setText(platform::cp1250ToQString(zaznam));
        const int pred = w.Oblast->Uzly->VratPocet();
        w.MVlozit->trigger();
        EXPECT_EQ(w.Oblast->Uzly->VratPocet(), pred + 1);
        // The list keeps the position of the walk itself, so a second walk over the same list must
        // not be started inside this one.
        for (TUzel* u = w.Oblast->Uzly->VratPrvni(); u; u = w.Oblast->Uzly->VratDalsi())
            if (u->Nazev == nazev)
                return u;
        return nullptr;
    }
    std::vector<std::string> radkyMist()
    {
        std::vector<std::string> v;
        for (const platform::TRadek& r : w.LVMista->Model()->Radky())
            v.push_back(r.Caption);
        return v;
    }
    // The flags stand for undo, redo and save, in that order. Each is true only when the menu item
    // and its button are both enabled.
    TStavUprav stav() const
    {
        return {w.MZpet->isEnabled() && w.BZpet->isEnabled(), w.MVpred->isEnabled() && w.BVpred->isEnabled(),
                w.MUlozitOblast->isEnabled() && w.BUlozitOblast->isEnabled()};
    }
    // The pop-up menu of a right click at p.
    void pravyKlik(const QPoint& p)
    {
        QTest::mouseClick(w.PBMapa, Qt::RightButton, {}, p);
        QApplication::processEvents();
        // The menu is closed so that it does not stay over the map; its items can still be read
        // and triggered afterwards.
        w.PopUpMapa->hide();
    }
};

} // namespace

TEST_F(RezimUprav, TheSwitchShowsTheEditingCommandsAndWithJoinedAreasLeavesThemDisabledWithoutRedrawing)
{
    otevri({21, 22});
    ASSERT_TRUE(w.SpojeneOblasti);
    EXPECT_FALSE(w.MUpravy->menuAction()->isVisible());
    EXPECT_TRUE(w.BZpet->isHidden());
    // The number of drawn frames is noted to show that switching the mode with joined areas draws
    // nothing.
    const int kresleni = w.PocetKresleniMapy;
    w.MRezimUprav->trigger();
    EXPECT_TRUE(w.MRezimUprav->isChecked());
    EXPECT_TRUE(w.MUpravy->menuAction()->isVisible());
    EXPECT_FALSE(w.MUpravy->isEnabled());
    // The switch brings the commands into view, but with two areas joined they cannot be used.
    EXPECT_FALSE(w.BAdministrace->isEnabled());
    EXPECT_FALSE(w.BZpet->isHidden());
    // Another area cannot be attached while editing mode is on, even though these joined areas
    // cannot be edited.
    EXPECT_FALSE(w.MPripojitOblast->isEnabled());
    EXPECT_EQ(w.PocetKresleniMapy, kresleni);
    EXPECT_FALSE(w.Mapa->RezimUprav);

    // One area: the menu works and the map draws the edit markers; off again hides it all, and
    // the routes of the map can still be saved among its routes.
    w.MRezimUprav->trigger();
    // Reopened with the mode off, so the next switch turns it on for a single area.
    otevri({22});
    w.MRezimUprav->trigger();
    EXPECT_TRUE(w.MUpravy->isEnabled());
    EXPECT_TRUE(w.Mapa->RezimUprav);
    EXPECT_GT(w.PocetKresleniMapy, kresleni);
    w.MRezimUprav->trigger();
    for (QAction* a : {w.MUpravy->menuAction(), w.MZpet, w.MVpred, w.MOdstranit, w.MUlozitOblast})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    // The casts give buttons of different classes one common type, which the list needs.
    for (QWidget* b : {static_cast<QWidget*>(w.BZpet), static_cast<QWidget*>(w.BVpred),
                       static_cast<QWidget*>(w.BAdministrace), static_cast<QWidget*>(w.BUlozitOblast)})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_TRUE(w.MUlozitReg->isVisible());
    EXPECT_TRUE(w.MPripojitOblast->isEnabled());
    EXPECT_FALSE(w.Mapa->RezimUprav);
}

TEST_F(RezimUprav, SaveAsksEachTimeAFailedSaveKeepsTheAreaChangedAndASavedOneCannotBeUndone)
{
    upravy();
    EXPECT_EQ(stav(), (TStavUprav{false, false, false}));
    ASSERT_NE(vlozMisto("Mezi"), nullptr);
    EXPECT_EQ(stav(), StavPoUprave);

    // The map folder is gone: the message, and save and undo stay as they were.
    const std::string slozka = FNast->Prostredi.SlozkaMap;
    // The empty last part leaves a separator at the end of the path. The folder does not exist, so
    // writing into it fails.
    FNast->Prostredi.SlozkaMap = (o.mapy / "chybi" / "").string();
    {
        // The helper answers with the button of the given index: 0 is Yes and 1 is No.
        okno::TUzivatel ano(0);
        w.BUlozitOblast->click();
        // The question comes first and the error follows, both within the one click.
        ASSERT_EQ(ano.Videl.size(), 2u);
        EXPECT_EQ(ano.Videl[0].text, "Opravdu chcete přepsat stávající mapu?");
        EXPECT_EQ(ano.Videl[1].text, "Chyba zápisu na disk, soubor se nepodařilo uložit.");
        EXPECT_EQ(ano.Videl[1].ikona, TFZprava::IkonaChyba);
    }
    EXPECT_EQ(stav(), StavPoUprave);
    // The real folder is put back before the saves that follow, or the last one would fail too.
    FNast->Prostredi.SlozkaMap = slozka;
    {
        okno::TUzivatel ne(1);
        w.MUlozitOblast->trigger();
        // Answering No ends the command after its question, with nothing written and the state
        // unchanged.
        EXPECT_EQ(ne.Videl.size(), 1u);
    }
    EXPECT_EQ(stav(), StavPoUprave);
    {
        okno::TUzivatel ano(0);
        w.MUlozitOblast->trigger();
        // A successful save shows nothing beyond the question.
        EXPECT_EQ(ano.Videl.size(), 1u);
    }
    // Saving disables undo as well as save, so the pasted place can no longer be taken back.
    EXPECT_EQ(stav(), (TStavUprav{false, false, false}));
    // Read back from disk into a separate object, so the count compared is that of the file and
    // not of the open area.
    TOblast ulozena;
    ulozena.NastavSoubor("22");
    ASSERT_TRUE(ulozena.Nacti(o.mapy.path(), true, true));
    EXPECT_EQ(ulozena.Uzly->VratPocet(), w.Oblast->Uzly->VratPocet());
}

TEST_F(RezimUprav, UndoAndRedoStepThroughTheEditsAndKeepThePlacesListInOrder)
{
    upravy();
    TUzel* prvni = w.Oblast->Uzly->VratPrvni();
    // Two rows in the places list; the pasted place's row goes between them.
    std::vector<platform::TRadek> radky(2);
    // The captions lie at the two ends of the alphabet, so a pasted name has one right place,
    // between them.
    radky[0].Caption = "Aaaa";
    radky[1].Caption = "Zzzz";
    radky[0].Data = prvni;
    radky[1].Data = prvni;
    w.LVMista->Model()->NastavRadky(radky);
    ASSERT_NE(vlozMisto("Mmmm"), nullptr);
    EXPECT_EQ(radkyMist(), (std::vector<std::string>{"Aaaa", "Mmmm", "Zzzz"}));
    ASSERT_NE(vlozMisto("Nnnn"), nullptr);

    w.MZpet->trigger();
    EXPECT_EQ(radkyMist(), (std::vector<std::string>{"Aaaa", "Mmmm", "Zzzz"}));
    // One of two edits is undone: there is still one to undo, one to redo and one to save.
    EXPECT_EQ(stav(), (TStavUprav{true, true, true}));
    w.BZpet->click();
    EXPECT_EQ(radkyMist(), (std::vector<std::string>{"Aaaa", "Zzzz"}));
    // Everything undone: nothing to save until a redo.
    EXPECT_EQ(stav(), (TStavUprav{false, true, false}));
    w.MZpet->trigger(); // nothing left: as the disabled item
    // -1 is the position before the first journal line, and a further undo does not move past it.
    EXPECT_EQ(w.Oblast->IndexReportu, -1);
    w.MVpred->trigger();
    EXPECT_EQ(stav(), (TStavUprav{true, true, true}));
    EXPECT_EQ(radkyMist(), (std::vector<std::string>{"Aaaa", "Mmmm", "Zzzz"}));
    w.BVpred->click();
    EXPECT_EQ(stav(), (TStavUprav{true, false, true}));
    // After both redos the rows stand in order again, and the last pasted place sits after the
    // first.
    EXPECT_EQ(radkyMist(), (std::vector<std::string>{"Aaaa", "Mmmm", "Nnnn", "Zzzz"}));
}

TEST_F(RezimUprav, EditingModeAloneOffersDeleteCopyAndSplitAndSixNearPlacesGiveFiveItems)
{
    otevri({22});
    TUzel* vzor = w.Oblast->Uzly->VratPrvni();
    w.Mapa->VystredMisto(vzor);
    w.KresliMapu();
    // Five more places within a few metres of the first, each of importance 1 so all are drawn.
    for (int i = 1; i <= 5; ++i) {
        auto* u = new TUzel;
        u->ID = 9000 + i;
        u->Nazev = "Blizko " + std::to_string(i);
        // Steps of a millionth of a degree keep the places so close together that a click on one
        // finds them all.
        u->ZemDelka = vzor->ZemDelka + i * 1e-6;
        u->ZemSirka = vzor->ZemSirka;
        u->Dulezitost = 1;
        w.Oblast->Uzly->Pridej(u);
    }
    vzor->Dulezitost = 1;
    w.ObnovPoZmeneObjektu(); // binds the map view to the places added
    w.KresliMapu();
    pravyKlik(pixel(vzor));
    // Six places lie under the click, yet the submenu lists five.
    EXPECT_EQ(w.MZakazatUzel->actions().size(), 5);
    for (QMenu* m : {w.MLocalOdstranit, w.MLocalKopirovat, w.MRozdelitCestuMistem})
        EXPECT_FALSE(m->menuAction()->isVisible()) << m->objectName().toStdString();
    EXPECT_EQ(w.MLocalNastaveni->data().toInt(), 2);

    // The mode is switched on here without the editing helper, as the added places must stay in
    // the open area.
    w.DialogyNovych = PotvrzeniBezDialogu(*w.Oblast);
    w.MRezimUprav->trigger();
    pravyKlik(pixel(vzor));
    EXPECT_TRUE(w.MLocalOdstranit->menuAction()->isVisible());
    EXPECT_TRUE(w.MLocalKopirovat->menuAction()->isVisible());
    int mist = 0;
    // The delete submenu lists paths too, marked "[Cesta]"; leaving them out counts the places
    // alone, which keep to the same five.
    for (QAction* a : w.MLocalOdstranit->actions())
        mist += a->text().contains(QStringLiteral("[Cesta]")) ? 0 : 1;
    EXPECT_EQ(mist, 5);
}

TEST_F(RezimUprav, ACopiedPathPastedGivesASecondPathBetweenTheSamePlaces)
{
    upravy();
    THrana* h = w.Oblast->Hrany->VratPrvni();
    // Centring on one end of the path brings its pixel into the window, where it can be clicked.
    w.Mapa->VystredMisto(h->Uzel1);
    w.KresliMapu();
    pravyKlik(pixel(h->Uzel1));
    QAction* kopie = nullptr;
    // Several items may share the name's beginning, so the mark for a path is required as well.
    for (QAction* a : w.MLocalKopirovat->actions())
        if (a->text().startsWith(platform::cp1250ToQString(h->VratNazev())) && a->text().contains(QStringLiteral("[Cesta]")))
            kopie = a;
    ASSERT_NE(kopie, nullptr);
    kopie->trigger();
    QApplication::processEvents();
    // The record is on the clipboard, as one line.
    const QString schranka = QApplication::clipboard()->text();
    EXPECT_TRUE(schranka.startsWith(QStringLiteral("HRANA|")));
    // The record has to stay on one line.
    EXPECT_FALSE(schranka.contains('\n'));
    const int cest = w.Oblast->Hrany->VratPocet();
    w.MVlozit->trigger();
    ASSERT_EQ(w.Oblast->Hrany->VratPocet(), cest + 1);
    THrana* nova = nullptr;
    // A pasted path is added at the end of the list, so the last one met in the walk is the new
    // one.
    for (THrana* c = w.Oblast->Hrany->VratPrvni(); c; c = w.Oblast->Hrany->VratDalsi())
        nova = c;
    EXPECT_NE(nova, h);
    EXPECT_EQ(nova->Uzel1, h->Uzel1);
    EXPECT_EQ(nova->Uzel2, h->Uzel2);
    EXPECT_EQ(nova->Delka, h->Delka);
    EXPECT_EQ(stav(), StavPoUprave);
    // Text that is no record pastes nothing.
    QApplication::clipboard()->setText(QStringLiteral("HRANA|1|2|"));
    // The record breaks off after its first fields; it is refused whole and adds nothing.
    w.MVlozit->trigger();
    EXPECT_EQ(w.Oblast->Hrany->VratPocet(), cest + 1);
}

TEST_F(RezimUprav, ThePopUpSplitsATenKmPathAtAPlaceAndRefusesTheWholeLength)
{
    upravy();
    THrana* h = w.Oblast->Hrany->VratPrvni();
    // With the shape points and the profile gone, the path is a straight line between its ends, so
    // a place a quarter of the way along divides its length at a quarter.
    h->Tvar->SmazVse();
    h->Profil->SmazVse();
    h->Delka = 10;
    h->MinutyTam = 60;
    h->MinutyZpet = 40;
    auto* c = new TUzel;
    c->ID = 9500;
    c->Nazev = "Ctvrt";
    c->Dulezitost = 1;
    // A quarter of the way from the first end to the second: 2.5 of the 10 km.
    c->ZemDelka = h->Uzel1->ZemDelka + (h->Uzel2->ZemDelka - h->Uzel1->ZemDelka) / 4;
    c->ZemSirka = h->Uzel1->ZemSirka + (h->Uzel2->ZemSirka - h->Uzel1->ZemSirka) / 4;
    w.Oblast->Uzly->Pridej(c);
    w.ObnovPoZmeneObjektu(); // binds the map view to the places added
    w.Mapa->VystredMisto(c);
    // At this scale no other place is near enough to be found by the click, which is checked
    // below.
    w.Mapa->NastavMeritko(5000);
    w.KresliMapu();
    pravyKlik(pixel(c));
    ASSERT_EQ(w.MistaVOkoli->VratPocet(), 1);
    QAction* rozdel = nullptr;
    for (QAction* a : w.MRozdelitCestuMistem->actions())
        if (a->text() == platform::cp1250ToQString(h->VratNazev()))
            rozdel = a;
    ASSERT_NE(rozdel, nullptr);

    // Created before the command is triggered, so that the steps below can be attached to this
    // very dialog.
    w.FRozdeleni = new TFRozdeleni(&w);
    std::string zprava;
    // These steps are prepared in advance, because triggering the command does not return until
    // the dialog is closed.
    okno::Potom(w.FRozdeleni, [&] {
        EXPECT_EQ(w.FRozdeleni->EDelka->text(), QStringLiteral("2.5"));
        w.FRozdeleni->EDelka->setText(QStringLiteral("10"));
        // The steps for the message come before the click on OK for the same reason: the click
        // waits for the message to be closed.
        okno::Potom(FZprava, [&] {
            zprava = FZprava->LText->text().toStdString();
            FZprava->B1Click();
        });
        w.FRozdeleni->BOK->click();
        // A refused length leaves the dialog open, so it can be corrected on the spot.
        EXPECT_TRUE(w.FRozdeleni->isVisible());
        // The decimal comma is read just like the point the field was filled with.
        w.FRozdeleni->EDelka->setText(QStringLiteral("2,5"));
        w.FRozdeleni->BOK->click();
    });
    rozdel->trigger();
    EXPECT_EQ(zprava, "Překročena délka cesty");
    // The new part gets the highest ID, so it can be found without knowing the number.
    THrana* nova = w.Oblast->Hrany->NajdiPodleID(w.Oblast->Hrany->ZjistiNejvyssiID(nullptr));
    ASSERT_NE(nova, h);
    // The share is 2.5 / 10 = 0.25, so 60 and 40 minutes become 15 and 10 here, leaving 7.5 km, 45
    // and 30 minutes for the new path.
    EXPECT_DOUBLE_EQ(h->Delka, 2.5);
    EXPECT_EQ(h->MinutyTam, 15);
    EXPECT_EQ(h->MinutyZpet, 10);
    EXPECT_DOUBLE_EQ(nova->Delka, 7.5);
    EXPECT_EQ(nova->MinutyTam, 45);
    EXPECT_EQ(nova->MinutyZpet, 30);
    // The original path keeps its start and now ends at the dividing place.
    EXPECT_EQ(h->Uzel2, c);
    EXPECT_EQ(stav(), StavPoUprave);
    // Two lone lines: two undo steps.
    w.MZpet->trigger();
    w.MZpet->trigger();
    EXPECT_DOUBLE_EQ(h->Delka, 10);
    EXPECT_EQ(w.Oblast->IndexReportu, -1);
}

TEST_F(RezimUprav, APathDrawnFromAPlaceThroughThreeClicksToAPlaceGoesToItsDialog)
{
    upravy();
    THrana* vzor = w.Oblast->Hrany->VratPrvni();
    TUzel* a = vzor->Uzel1;
    TUzel* b = vzor->Uzel2;
    w.Mapa->VystredMisto(a);
    w.KresliMapu();
    // What the dialog was given (the path itself goes when it is cancelled).
    struct Videno {
        int tvar, profil;
        double delka;
        TUzel *od, *k;
    };
    std::vector<Videno> dialog;
    bool potvrdit = false;
    // Records what it was given and then either cancels or writes the path. The write is not
    // reached while the flag is false.
    w.DialogyNovych.Cesta = [&](THrana* h) {
        dialog.push_back({h->Tvar->VratPocet(), h->Profil->VratPocet(), h->Delka, h->Uzel1, h->Uzel2});
        return potvrdit && ZapisNovouCestu(*w.Oblast, h);
    };
    // Gives a height for the first point asked about and leaves the others without one.
    w.VyskyBodu = [](const std::vector<std::pair<double, double>>& p) {
        std::vector<std::optional<double>> v(p.size());
        v[0] = 500;
        return v;
    };
    // The view is not moved after this, so these pixels hold for both rounds.
    const QPoint pa = pixel(a), pb = pixel(b);
    const int hranA = a->VratPocetHran();
    // Three intermediate points away from every place.
    std::vector<QPoint> body;
    for (int i = 1; i <= 3; ++i) {
        // The points stand at one, two and three quarters of the line and 40 pixels below it. With
        // ends at (0,0) and (400,0), the first would be (100,40).
        QPoint p = pa + (pb - pa) * i / 4 + QPoint(0, 40);
        // Away from every place: moved on until none is within reach.
        while (w.Mapa->NajdiMisto(p.x(), p.y(), 8, true, true, true))
            p += QPoint(9, 0);
        body.push_back(p);
    }
    // Goes round twice: the first round is cancelled and continues with the flag set, the second
    // confirms and leaves the loop.
    for (potvrdit = false;; potvrdit = true) {
        const int cest = w.Oblast->Hrany->VratPocet();
        const std::size_t radku = w.Oblast->Report.size();
        w.MVytvoritCestu->trigger();
        ASSERT_TRUE(FPravitko && FPravitko->isVisible());
        EXPECT_EQ(FPravitko->windowTitle(), QStringLiteral("Zvolte tvar cesty (esc = přeskočit)"));
        // A first click away from every place is ignored.
        QTest::mouseClick(w.PBMapa, Qt::LeftButton, {}, body[0]);
        // Drawing begins only with a click that lands on a place.
        EXPECT_FALSE(FPravitko->Aktivni);
        QTest::mouseClick(w.PBMapa, Qt::LeftButton, {}, pa);
        ASSERT_TRUE(FPravitko->Aktivni);
        double d = 0;
        QPoint pred = pixel(a);
        for (const QPoint& p : body) {
            QTest::mouseMove(w.PBMapa, p);
            // The 400 ms before the click keeps it apart from the previous one, so that the two
            // are not taken for a double click.
            QTest::mouseClick(w.PBMapa, Qt::LeftButton, {}, p, 400);
            // The total is built step by step with the function the expected length depends on, as
            // summing the raw distances could end in a different value.
            d = DalsiVzdalenost(d, w.Mapa->SpocitejVzdalenost(pred.x(), pred.y(), p.x(), p.y()));
            pred = p;
        }
        d = DalsiVzdalenost(d, w.Mapa->SpocitejVzdalenost(pred.x(), pred.y(), pb.x(), pb.y()));
        QTest::mouseClick(w.PBMapa, Qt::LeftButton, {}, pb, 400);
        ASSERT_EQ(dialog.size(), potvrdit ? 2u : 1u);
        const Videno& h = dialog.back();
        // The three clicks in between form the shape; the two end places are not part of it.
        EXPECT_EQ(h.tvar, 3);
        EXPECT_DOUBLE_EQ(h.delka, d);
        EXPECT_EQ(h.od, a);
        EXPECT_EQ(h.k, b);
        // Only the point the service gave a height keeps its profile point.
        EXPECT_EQ(h.profil, 1);
        EXPECT_FALSE(FPravitko->isVisible());
        if (!potvrdit) {
            // Cancel leaves no path and no journal line, and the places as they were.
            EXPECT_EQ(w.Oblast->Hrany->VratPocet(), cest);
            EXPECT_EQ(w.Oblast->Report.size(), radku);
            // The path was attached to its end places while the dialog looked at it, so cancelling
            // has to detach it again.
            EXPECT_EQ(a->VratPocetHran(), hranA);
            continue;
        }
        EXPECT_EQ(w.Oblast->Hrany->VratPocet(), cest + 1);
        // A confirmed path is one journal line, however many points were clicked.
        EXPECT_EQ(w.Oblast->Report.size(), radku + 1);
        break;
    }
}

TEST_F(RezimUprav, AZoomRectangleOfNoWidthDoesNotZoom)
{
    otevri({22});
    const double meritko = w.Mapa->MeritkoSnimku();
    const QPoint p(100, 100);
    QTest::mousePress(w.PBMapa, Qt::MiddleButton, {}, p);
    // The pointer moves straight down from (100,100), so the rectangle is 60 high and 0 wide,
    // which gives no usable scale.
    QTest::mouseMove(w.PBMapa, QPoint(100, 160));
    QTest::mouseRelease(w.PBMapa, Qt::MiddleButton, {}, QPoint(100, 160));
    EXPECT_DOUBLE_EQ(w.Mapa->MeritkoSnimku(), meritko);
    QTest::mousePress(w.PBMapa, Qt::MiddleButton, {}, p);
    // A rectangle 60 wide and 50 high is smaller than the view, so this time the map is zoomed in.
    QTest::mouseMove(w.PBMapa, QPoint(160, 150));
    QTest::mouseRelease(w.PBMapa, Qt::MiddleButton, {}, QPoint(160, 150));
    EXPECT_GT(w.Mapa->MeritkoSnimku(), meritko);
}

TEST_F(RezimUprav, TextFieldsKeepTheirOwnPasteKey)
{
    upravy();
    TUzel* vzor = w.Oblast->Uzly->VratPrvni();
    QApplication::clipboard()->setText(platform::cp1250ToQString(vzor->PrevedNaText()));
    const int mist = w.Oblast->Uzly->VratPocet();
    // Keys and focus go to the active window, so it is activated before a field is given focus.
    w.activateWindow();
    w.EMisto->setFocus();
    // The field has the focus and takes the key as its own: the record appears as text and no
    // place is added.
    QTest::keyClick(w.EMisto, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.Oblast->Uzly->VratPocet(), mist);
    EXPECT_TRUE(w.EMisto->text().startsWith(QStringLiteral("UZEL|")));
    w.PBMapa->setFocus();
    // The same key with the map in focus reaches the window's paste command.
    QTest::keyClick(w.PBMapa, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.Oblast->Uzly->VratPocet(), mist + 1);
}

TEST_F(RezimUprav, EscWhilePickingAPlaceAndCtrlOneOpenThePlaceDialogWithoutPosition)
{
    upravy();
    std::vector<std::pair<double, double>> polohy;
    w.DialogyNovych.Misto = [&](TUzel* u) {
        polohy.emplace_back(u->ZemDelka, u->ZemSirka);
        // Returning false stands for Cancel, so neither of the two dialogs leaves a place behind.
        return false;
    };
    const int mist = w.Oblast->Uzly->VratPocet();
    w.MVytvoritMisto->trigger();
    ASSERT_TRUE(FPravitko->isVisible());
    // Esc skips the picking but not the command: the dialog still opens, without a position.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(FPravitko->isVisible());
    // This shortcut reaches the dialog at once, with no picking first.
    QTest::keyClick(&w, Qt::Key_1, Qt::ControlModifier);
    ASSERT_EQ(polohy.size(), 2u);
    // A place with no picked position has both coordinates at zero.
    EXPECT_EQ(polohy[0], std::make_pair(0.0, 0.0));
    EXPECT_EQ(w.Oblast->Uzly->VratPocet(), mist);
    // A pick on the map: kind 21 and the service's height at the rounded position.
    w.DialogyNovych.Misto = [&](TUzel* u) {
        EXPECT_EQ(u->Druh, 21);
        EXPECT_EQ(u->Vyska, 432);
        // Rounding the value again leaves it as it is, so it was already rounded when the dialog
        // received it.
        EXPECT_EQ(u->ZemDelka, ZaokrouhliSouradnici(u->ZemDelka));
        return ZapisNoveMisto(*w.Oblast, u);
    };
    w.VyskaBodu = [](double, double) { return std::optional<double>(432); };
    w.MVytvoritMisto->trigger();
    QTest::mouseClick(w.PBMapa, Qt::LeftButton, {}, QPoint(120, 130));
    EXPECT_EQ(w.Oblast->Uzly->VratPocet(), mist + 1);
}

TEST(RezimUpravStart, TheModeOfTheLastCloseShowsTheEditingCommandsAtStart)
{
    for (bool rezim : {true, false}) {
        // New settings for each round, so the mode saved by the first cannot reach the second.
        testsupport::DocasneNastaveni nastaveni;
        {
            platform::TRegistr reg;
            reg.WriteBool("Form1", "RezimAdmin", rezim);
            // The value is written out before the window is built, because the window takes its
            // mode from the settings at start.
            ASSERT_TRUE(reg.Sync());
        }
        {
            TForm1 w;
            w.show();
            QApplication::processEvents();
            EXPECT_EQ(w.MRezimUprav->isChecked(), rezim);
            EXPECT_EQ(w.MUpravy->menuAction()->isVisible(), rezim);
            EXPECT_EQ(!w.BZpet->isHidden(), rezim);
            EXPECT_EQ(w.MUlozitOblast->isVisible(), rezim);
            // Switched to the opposite mode and then closed, so the value stored on closing must
            // differ from the one set above.
            w.MRezimUprav->trigger();
            w.close();
        }
        platform::TRegistr reg;
        // The default passed is the old mode, so a value that had not been stored would come back
        // unchanged and fail here.
        EXPECT_EQ(reg.ReadBool("Form1", "RezimAdmin", rezim), !rezim);
    }
}
