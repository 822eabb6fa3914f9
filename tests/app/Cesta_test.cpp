// The path dialog and its point entry driven through their own controls: the messages of OK,
// Cancel and OK in change mode, the place choosers, refused characters, the stored routes a
// changed end affects, the rows and their commands, the imports and the previews.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <cmath>
#include <set>

#include "app/Cesta.h"
#include "app/ProfilTvar.h"
#include "app/Zprava.h"
#include "app/Ovladace.h"
#include "editing/UpravaCesty.h"
#include "gps/Vysky.h"
#include "model/Pomocne.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "model/Zurnal.h"
#include "platform/Cisla.h"
#include "platform/CislaZobrazeni.h"
#include "platform/Kodovani.h"
#include "mapview/Mapa.h"
#include "route/Profil.h"
#include "tests/app/Unit1Okno.h"
#include "tests/gps/VyskovyServer.h"

namespace {

std::string U8(const std::string& cp1250) { return platform::cp1250ToUtf8(cp1250); }

// The main window over the generated area, with the path dialog opened on a path.
struct TCesta {
    okno::TOkno o;
    TOblast* oblast = nullptr;
    std::vector<TUzel*> mista;

    TCesta()
    {
        o.OtevriOblast();
        oblast = o.w->Oblast;
        for (TUzel* u = oblast->Uzly->VratPrvni(); u; u = oblast->Uzly->VratDalsi())
            mista.push_back(u);
    }
    ~TCesta()
    {
        if (FCesta->isVisible())
            FCesta->hide();
    }
    // A new path appended to the area, the dialog opened on it in mode 0.
    THrana* Nova()
    {
        auto* h = new THrana;
        h->Delka = 0;
        oblast->Hrany->Pridej(h);
        Otevri(0, h);
        return h;
    }
    void Otevri(int rezim, THrana* h)
    {
        FCesta->Otevri(rezim, oblast, o.w->Stat, h, &o.w->Nazvy);
        FCesta->show();
        QApplication::processEvents();
    }
    // Chooses the place of the area in a chooser as the user does, by a click on its item.
    void Zvol(QComboBox* c, TUzel* u)
    {
        const int i = c->findData(QVariant::fromValue<void*>(u));
        ASSERT_GE(i, 0);
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    void Ok() { QTest::mouseClick(FCesta->BOK, Qt::LeftButton); }
};

TEST(CestaOkno, EachFailedCheckShowsItsMessageAndTheDialogStaysOpen)
{
    TCesta s;
    THrana* h = s.Nova();
    okno::TUzivatel uzivatel;
    struct Krok {
        std::function<void()> zmena;
        const char* zprava;
    };
    const std::vector<Krok> kroky = {
        {[] {}, "Cesta nemá zvolena krajní místa."},
        {[&] { s.Zvol(FCesta->CUzel1, s.mista[0]); s.Zvol(FCesta->CUzel2, s.mista[0]); }, "Cesta nemá správě zvolena krajní místa."},
        {[&] { s.Zvol(FCesta->CUzel2, s.mista[1]); }, "Cesta má nepřípustnou délku."},
        {[&] { QTest::keyClicks(FCesta->EDelka, "2,5"); }, "Cesta má chybně zadaný výškový profil."},
        {[&] { FCesta->EID->clear(); }, "Je nutno vyplnit kolonku ID."},
    };
    // The profile 0.5 then 0.3, typed into rows as the point list's up command leaves them.
    auto* r1 = new QTreeWidgetItem(FCesta->LVProfil);
    r1->setText(1, "0.5");
    r1->setText(2, "300");
    auto* r2 = new QTreeWidgetItem(FCesta->LVProfil);
    r2->setText(1, "0.3");
    r2->setText(2, "310");
    FCesta->NactiProfil();
    for (const auto& k : kroky) {
        k.zmena();
        uzivatel.Videl.clear();
        s.Ok();
        QTest::qWait(30);
        ASSERT_EQ(uzivatel.Videl.size(), 1u) << k.zprava;
        EXPECT_EQ(uzivatel.Videl[0].text.rfind(k.zprava, 0), 0u) << uzivatel.Videl[0].text;
        EXPECT_EQ(uzivatel.Videl[0].ikona, TFZprava::IkonaChyba);
        EXPECT_TRUE(FCesta->isVisible());
    }
    EXPECT_EQ(h->Delka, 2.5) << "',' typed as '.'";
    QTest::keyClicks(FCesta->EID, "x99977");
    EXPECT_EQ(FCesta->EID->text(), "99977");
    FCesta->LVProfil->clear();
    FCesta->NactiProfil();
    uzivatel.Videl.clear();
    s.Ok();
    EXPECT_TRUE(uzivatel.Videl.empty()) << uzivatel.Videl[0].text;
    EXPECT_TRUE(FCesta->Dokonci());
    ASSERT_EQ(s.oblast->Report.size(), 1u);
    EXPECT_EQ(s.oblast->Report[0], std::string(ZurnalVytvoreni) + h->PrevedNaText());
    EXPECT_EQ(h->ID, 99977);
}

TEST(CestaOkno, MinAndMaxProposeTheLowestGapAndTheHighestPlusOne)
{
    TCesta s;
    std::vector<THrana*> cesty;
    for (THrana* h = s.oblast->Hrany->VratPrvni(); h; h = s.oblast->Hrany->VratDalsi())
        cesty.push_back(h);
    ASSERT_GE(cesty.size(), 3u);
    // Other paths carry 0, 1, 3 and from 10 upwards.
    const int ids[] = {0, 1, 3};
    for (std::size_t i = 0; i < cesty.size(); ++i)
        cesty[i]->ID = i < 3 ? ids[i] : int(10 + i);
    s.Nova();
    QTest::mouseClick(FCesta->BMinID, Qt::LeftButton);
    EXPECT_EQ(FCesta->EID->text(), "2");
    QTest::mouseClick(FCesta->BMaxID, Qt::LeftButton);
    EXPECT_EQ(FCesta->EID->text().toInt(), int(10 + cesty.size() - 1) + 1);
    FCesta->BStornoClick();
    FCesta->Dokonci();
}

TEST(CestaOkno, CancelAfterEveryKindOfChangeRestoresTheLineAndBothPlacesLists)
{
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    TUzel* a = h->Uzel1;
    TUzel* b = h->Uzel2;
    const std::string radek = h->PrevedNaText();
    const auto hranyA = a->Hrany(), hranyB = b->Hrany();
    TUzel* jine = nullptr;
    for (TUzel* u : s.mista)
        if (u != a && u != b && LzeVolitKoncemCesty(*u)) {
            jine = u;
            break;
        }
    ASSERT_NE(jine, nullptr);
    const auto hranyJine = jine->Hrany();
    s.Otevri(1, h);
    s.Zvol(FCesta->CUzel1, jine);
    QTest::mouseClick(FCesta->BOtocMista, Qt::LeftButton);
    FCesta->LVZnaceniPesi->item(2)->setCheckState(Qt::Checked);
    FCesta->LVZnaceniSport->setFocus();
    QTest::keyClick(FCesta->LVZnaceniSport, 'b');
    auto* r = new QTreeWidgetItem(FCesta->LVTvar);
    r->setText(1, "49.1");
    r->setText(2, "16.1");
    FCesta->NactiTvar(true);
    FCesta->LVProfil->clear();
    FCesta->NactiProfil();
    QTest::keyClicks(FCesta->ENazev, "Nova");
    ASSERT_NE(h->PrevedNaText(), radek);
    ASSERT_TRUE(h->SeznamLyze.Obsahuje(4)) << "the key b ticks \"Bílá běžecká\"";
    QTest::mouseClick(FCesta->BStorno, Qt::LeftButton);
    EXPECT_FALSE(FCesta->Dokonci());
    EXPECT_EQ(h->PrevedNaText(), radek);
    EXPECT_EQ(a->Hrany(), hranyA);
    EXPECT_EQ(b->Hrany(), hranyB);
    EXPECT_EQ(jine->Hrany(), hranyJine);
    EXPECT_TRUE(s.oblast->Report.empty());
}

TEST(CestaOkno, OkInChangeModeWritesOneLineEvenWhenNothingChanged)
{
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    const std::string radek = h->PrevedNaText();
    s.Otevri(1, h);
    s.Ok();
    EXPECT_TRUE(FCesta->Dokonci());
    ASSERT_EQ(s.oblast->Report.size(), 1u);
    EXPECT_EQ(s.oblast->Report[0], std::string(ZurnalUprava) + radek + "@@@" + radek);

    s.Otevri(2, h);
    EXPECT_FALSE(FCesta->BStorno->isVisible());
    QTest::keyClick(FCesta, Qt::Key_Escape);
    EXPECT_FALSE(FCesta->isVisible()) << "Esc closes a view as OK does";
    EXPECT_TRUE(FCesta->Vysledek);
    EXPECT_TRUE(FCesta->Dokonci());
    s.Otevri(2, h);
    EXPECT_FALSE(FCesta->CUzel1->isEnabled());
    EXPECT_EQ(FCesta->CUzel1->currentData().value<void*>(), static_cast<void*>(h->Uzel1));
    s.Ok();
    EXPECT_TRUE(FCesta->Dokonci());
    EXPECT_EQ(s.oblast->Report.size(), 1u) << "view mode writes nothing";
}

TEST(CestaOkno, StampsAndCachesAreNeverOfferedAsEnds)
{
    TCesta s;
    auto pridej = [&](int id, int druh, const char* nazev) {
        auto* u = new TUzel;
        u->ID = id;
        u->Druh = druh;
        u->Nazev = nazev;
        s.oblast->Uzly->Pridej(u);
        return u;
    };
    TUzel* znamka = pridej(90001, 81, "Znamka");
    TUzel* kes = pridej(90002, 83, "Kes");
    TUzel* obec = pridej(90003, 3, "Obec");
    s.Nova();
    for (QComboBox* c : {FCesta->CUzel1, FCesta->CUzel2}) {
        EXPECT_LT(c->findData(QVariant::fromValue<void*>(znamka)), 0);
        EXPECT_LT(c->findData(QVariant::fromValue<void*>(kes)), 0);
        EXPECT_GE(c->findData(QVariant::fromValue<void*>(obec)), 0);
    }
    // Type-ahead picks the first place whose name begins with the letters typed.
    FCesta->CUzel2->setFocus();
    QTest::keyClicks(FCesta->CUzel2, "OB");
    EXPECT_EQ(FCesta->Hrana->Uzel2, obec);
    FCesta->BStornoClick();
    FCesta->Dokonci();
    EXPECT_TRUE(obec->Hrany().empty()) << "a cancelled new path leaves its ends";
}

TEST(CestaOkno, TextsThatWouldCutTheRecordAreRefusedTypedOrPasted)
{
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    s.Otevri(1, h);
    FCesta->ENazev->clear();
    QTest::keyClicks(FCesta->ENazev, "Na|hore;\\");
    EXPECT_EQ(FCesta->ENazev->text(), "Nahore");
    FCesta->ENazev->insert("@@@x\n");
    EXPECT_EQ(U8(h->Nazev), "Nahore@@x");
    FCesta->MPoznamka->setFocus();
    QTest::keyClicks(FCesta->MPoznamka, "a|b");
    QTest::keyClick(FCesta->MPoznamka, Qt::Key_Return);
    FCesta->MPoznamka->insertPlainText("c\nd;e");
    EXPECT_EQ(U8(h->KratkaPoznamka), "abcde");
    s.Ok();
    ASSERT_TRUE(FCesta->Dokonci());
    ASSERT_EQ(s.oblast->Report.size(), 1u);
    EXPECT_TRUE(OverRadekZurnalu(s.oblast->Report[0]));
}

TEST(CestaOkno, AChangedEndOfAPathInTwoStoredRoutesAsksWithBothNames)
{
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    s.oblast->Trasy = std::make_unique<TUkazateleNaTrasy>();
    for (const char* nazev : {"Hřebenovka", "Jiná", "Podél potoka"}) {
        auto* t = new TTrasa;
        t->Nazev = platform::utf8ToCp1250(nazev);
        t->PridejStart(h->Uzel1);
        if (std::string(nazev) != "Jiná")
            t->PridejCestu(h, h->Uzel2);
        s.oblast->Trasy->Pridej(t);
    }
    s.Otevri(1, h);
    TUzel* jine = nullptr;
    for (TUzel* u : s.mista)
        if (u != h->Uzel1 && u != h->Uzel2 && LzeVolitKoncemCesty(*u)) {
            jine = u;
            break;
        }
    s.Zvol(FCesta->CUzel2, jine);
    {
        okno::TUzivatel ne(1);
        s.Ok();
        QTest::qWait(30);
        ASSERT_EQ(ne.Videl.size(), 1u);
        EXPECT_NE(ne.Videl[0].text.find("v trase \n • Hřebenovka\n • Podél potoka"), std::string::npos) << ne.Videl[0].text;
        EXPECT_EQ(ne.Videl[0].sada, TFZprava::SadaAnoNe);
        EXPECT_TRUE(FCesta->isVisible()) << "no keeps the dialog open";
        EXPECT_EQ(h->Uzel2, jine);
    }
    okno::TUzivatel ano(0);
    s.Ok();
    QTest::qWait(30);
    EXPECT_TRUE(FCesta->Dokonci());
    EXPECT_EQ(s.oblast->Trasy, nullptr) << "the stored routes are read again at their next use";
}

TEST(CestaOkno, StoredRoutesNotInMemoryAreReadFromTheRouteFileForTheQuestion)
{
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    {
        TUkazateleNaTrasy trasy;
        auto* t = new TTrasa;
        t->ID = 1;
        t->Nazev = platform::utf8ToCp1250("Ze souboru");
        t->PridejStart(h->Uzel1);
        t->PridejCestu(h, h->Uzel2);
        trasy.Pridej(t);
        ASSERT_TRUE(UlozTrasy(trasy, s.o.mapy.path() / (s.oblast->Soubor + ".trt"), false));
        trasy.SmazVse();
    }
    ASSERT_EQ(s.oblast->Trasy, nullptr);
    s.Otevri(1, h);
    for (TUzel* u : s.mista)
        if (u != h->Uzel1 && u != h->Uzel2 && LzeVolitKoncemCesty(*u)) {
            s.Zvol(FCesta->CUzel1, u);
            break;
        }
    okno::TUzivatel ne(1);
    s.Ok();
    QTest::qWait(30);
    ASSERT_EQ(ne.Videl.size(), 1u);
    EXPECT_NE(ne.Videl[0].text.find("\n • Ze souboru"), std::string::npos) << ne.Videl[0].text;
    EXPECT_NE(s.oblast->Trasy, nullptr) << "read into memory";
    FCesta->BStornoClick();
    EXPECT_FALSE(FCesta->Dokonci());
}

TEST(CestaOkno, ProfileRowsFromThePointDialogGoInOrderAndMirrorWithTheEnds)
{
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    h->Delka = 10;
    h->Profil->SmazVse();
    h->Profil->Pridej(1.0, 300);
    h->Profil->Pridej(2.0, 350);
    s.Otevri(1, h);
    FCesta->PCData->setCurrentIndex(1);
    auto zadej = [&](const char* d, const char* v) {
        okno::Potom(FProfilTvar, [d, v] {
            FProfilTvar->E1->setText(d);
            FProfilTvar->E2->setText(v);
            QTest::mouseClick(FProfilTvar->BOK, Qt::LeftButton);
        });
        QTest::mouseClick(FCesta->BProfilPridej, Qt::LeftButton);
    };
    zadej("1.5", "320");
    zadej("2.0", "340");
    std::vector<std::pair<double, double>> body;
    for (const TBod* b : h->Profil->Body())
        body.emplace_back(b->x, b->y);
    EXPECT_EQ(body, (std::vector<std::pair<double, double>>{{1, 300}, {1.5, 320}, {2, 340}, {2, 350}}));
    // The last row down and the first row up change nothing.
    FCesta->LVProfil->setCurrentItem(FCesta->LVProfil->topLevelItem(3));
    QTest::mouseClick(FCesta->BProfilZa, Qt::LeftButton);
    FCesta->LVProfil->setCurrentItem(FCesta->LVProfil->topLevelItem(0));
    QTest::mouseClick(FCesta->BProfilPred, Qt::LeftButton);
    EXPECT_EQ(h->Profil->Body()[0]->x, 1);
    EXPECT_EQ(h->Profil->Body()[3]->y, 350);
    // Swapping the ends mirrors the profile over the length.
    TUzel* a = h->Uzel1;
    QTest::mouseClick(FCesta->BOtocMista, Qt::LeftButton);
    EXPECT_EQ(h->Uzel2, a);
    EXPECT_EQ(h->Profil->Body()[0]->x, 8);
    EXPECT_EQ(h->Profil->Body()[0]->y, 350);
    EXPECT_EQ(h->Profil->Body()[3]->x, 9);
    // Removing asks once for two selected rows; no keeps them.
    FCesta->LVProfil->clearSelection();
    FCesta->LVProfil->topLevelItem(0)->setSelected(true);
    FCesta->LVProfil->topLevelItem(1)->setSelected(true);
    {
        okno::TUzivatel ne(1);
        QTest::mouseClick(FCesta->BProfilOdstran, Qt::LeftButton);
        EXPECT_EQ(ne.Videl.size(), 1u);
        EXPECT_EQ(h->Profil->VratPocet(), 4);
    }
    okno::TUzivatel ano(0);
    QTest::mouseClick(FCesta->BProfilOdstran, Qt::LeftButton);
    EXPECT_EQ(h->Profil->VratPocet(), 2);
    FCesta->BStornoClick();
    FCesta->Dokonci();
}

TEST(CestaOkno, TheWheelZoomsTheMapPreviewAndADragPansItByItsScrollBars)
{
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    s.Otevri(2, h);
    TMapa* m = FCesta->Mapa();
    ASSERT_NE(m, nullptr);
    const double pred = m->PixeluNaStupenX;
    const QPoint stred(FCesta->IMapa->width() / 2, FCesta->IMapa->height() / 2);
    double delka = 0, sirka = 0;
    m->PrevedNaSouradnice(stred.x(), stred.y(), delka, sirka);
    QWheelEvent kolecko(QPointF(stred), FCesta->IMapa->mapToGlobal(QPointF(stred)), QPoint(), QPoint(0, 240),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(FCesta->IMapa, &kolecko);
    EXPECT_GT(m->PixeluNaStupenX, 1.3 * pred) << "two steps of 120 zoom in";
    int x = 0, y = 0;
    m->PrevedNaPixely(delka, sirka, x, y);
    // About the pointer, as far as the area's edge lets the view go.
    EXPECT_TRUE(FCesta->IMapa->rect().contains(QPoint(x, y))) << x << ", " << y;
    ASSERT_TRUE(FCesta->SBHoriz->isEnabled());
    const double vlevo = m->DelkaVlevo;
    // Dragged towards the side with room left on the scroll bar, the view moves by the drag.
    const int krok = FCesta->SBHoriz->value() - FCesta->SBHoriz->minimum() >= 30 ? 30 : -30;
    ASSERT_GE(std::abs(krok == 30 ? FCesta->SBHoriz->value() - FCesta->SBHoriz->minimum()
                                  : FCesta->SBHoriz->maximum() - FCesta->SBHoriz->value()), 30);
    const QPoint roh(FCesta->IMapa->width() / 2, 3);
    QTest::mousePress(FCesta->IMapa, Qt::LeftButton, {}, roh);
    const QPoint cil = roh + QPoint(krok, 0);
    QMouseEvent tah(QEvent::MouseMove, QPointF(cil), FCesta->IMapa->mapToGlobal(QPointF(cil)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FCesta->IMapa, &tah);
    QTest::mouseRelease(FCesta->IMapa, Qt::LeftButton, {}, cil);
    EXPECT_NEAR(m->DelkaVlevo, vlevo - krok / m->PixeluNaStupenX, 1.5 / m->PixeluNaStupenX)
        << "the map follows the drag, also in view mode";
    // At the area's edge the scroll bar stops the view.
    FCesta->SBHoriz->setValue(FCesta->SBHoriz->minimum());
    const double okraj = m->DelkaVlevo;
    QTest::mousePress(FCesta->IMapa, Qt::LeftButton, {}, roh);
    QMouseEvent dal(QEvent::MouseMove, QPointF(roh + QPoint(40, 0)), FCesta->IMapa->mapToGlobal(QPointF(roh + QPoint(40, 0))),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FCesta->IMapa, &dal);
    QTest::mouseRelease(FCesta->IMapa, Qt::LeftButton, {}, roh + QPoint(40, 0));
    EXPECT_DOUBLE_EQ(m->DelkaVlevo, okraj);
    s.Ok();
    FCesta->Dokonci();
}

TEST(CestaOkno, ARowDroppedOnAnotherRowMovesThereAndTheShapeFollows)
{
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    h->Tvar->SmazVse();
    for (int i = 1; i <= 4; ++i)
        h->Tvar->Pridej(16 + i / 100.0, 49 + i / 100.0);
    s.Otevri(1, h);
    auto sirky = [&] {
        std::vector<double> v;
        for (const TBod* b : h->Tvar->Body())
            v.push_back(std::round((b->y - 49) * 100));
        return v;
    };
    FCesta->LVTvar->setCurrentItem(FCesta->LVTvar->topLevelItem(0));
    FCesta->PresunRadek(FCesta->LVTvar, 2);
    EXPECT_EQ(sirky(), (std::vector<double>{2, 3, 1, 4})) << "a row moved down lands after the target";
    EXPECT_TRUE(FCesta->LVTvar->topLevelItem(2)->isSelected());
    FCesta->PresunRadek(FCesta->LVTvar, 0);
    EXPECT_EQ(sirky(), (std::vector<double>{1, 2, 3, 4})) << "moved up it lands before the target";
    FCesta->BStornoClick();
    FCesta->Dokonci();
}

TEST(CestaOkno, PreviewsAreDrawnAndTheirMouseEditsKeepTheirBounds)
{
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    h->Delka = 4;
    h->Profil->SmazVse();
    h->Profil->Pridej(1.0, 300);
    h->Profil->Pridej(2.0, 500);
    s.Otevri(1, h);
    ASSERT_NE(FCesta->Mapa(), nullptr);
    ASSERT_NE(FCesta->Profil(), nullptr);
    const QImage mapa = FCesta->IMapa->Bitmapa;
    std::set<QRgb> barvy;
    for (int y = 0; y < mapa.height(); y += 4)
        for (int x = 0; x < mapa.width(); x += 4)
            barvy.insert(mapa.pixel(x, y));
    EXPECT_GT(barvy.size(), 3u) << "the map preview shows the area";

    // A larger dialog draws both pictures at their new sizes, the map at the same view.
    const double vlevo = FCesta->Mapa()->DelkaVlevo;
    FCesta->resize(FCesta->width() + 120, FCesta->height() + 80);
    QApplication::processEvents();
    EXPECT_EQ(FCesta->IMapa->Bitmapa.size(), FCesta->IMapa->size() * FCesta->IMapa->devicePixelRatioF());
    EXPECT_DOUBLE_EQ(FCesta->Mapa()->DelkaVlevo, vlevo);

    FCesta->PCData->setCurrentIndex(1);
    TProfil* p = FCesta->Profil();
    int x = 0, y = 0;
    // A drag of the second point's marker to 0.5 km lies below the first point: refused.
    FCesta->LVProfil->setCurrentItem(FCesta->LVProfil->topLevelItem(1));
    p->PrevedBodNaPixel(0.5, 400, x, y);
    FCesta->PresunBodProfilu(x, y);
    EXPECT_EQ(h->Profil->Body()[1]->x, 2.0);
    p->PrevedBodNaPixel(3.0, 400, x, y);
    FCesta->PresunBodProfilu(x, y);
    EXPECT_NEAR(h->Profil->Body()[1]->x, 3.0, 0.1);
    EXPECT_EQ(h->Profil->Body()[1]->x, std::round(h->Profil->Body()[1]->x * 1000) / 1000);
    // A double click beyond the length inserts nothing; one inside inserts by distance.
    p = FCesta->Profil();
    p->PrevedBodNaPixel(5.0, 400, x, y);
    FCesta->VlozBodProfilu(x, y);
    EXPECT_EQ(h->Profil->VratPocet(), 2);
    p->PrevedBodNaPixel(0.5, 400, x, y);
    FCesta->VlozBodProfilu(x, y);
    ASSERT_EQ(h->Profil->VratPocet(), 3);
    EXPECT_LT(h->Profil->Body()[0]->x, 1.0);
    FCesta->BStornoClick();
    FCesta->Dokonci();
}

TEST(CestaOkno, TheMapMarkerFollowsTheRowAndItsDragOrADoubleClickEditsTheShape)
{
    TCesta s;
    THrana* h = nullptr;
    for (THrana* c = s.oblast->Hrany->VratPrvni(); c && !h; c = s.oblast->Hrany->VratDalsi())
        if (c->Tvar->VratPocet() >= 4)
            h = c;
    ASSERT_NE(h, nullptr);
    s.Otevri(1, h);
    TMapa* m = FCesta->Mapa();
    ASSERT_NE(m, nullptr);
    FCesta->LVTvar->setCurrentItem(FCesta->LVTvar->topLevelItem(1));
    ASSERT_TRUE(m->ZobrazitKliknutyBod);
    int x = 0, y = 0;
    m->PrevedNaPixely(h->Tvar->Body()[1]->x, h->Tvar->Body()[1]->y, x, y);
    EXPECT_TRUE(m->JeNaZnacce(x, y));
    QTest::mousePress(FCesta->IMapa, Qt::LeftButton, {}, QPoint(x, y));
    QTest::mouseRelease(FCesta->IMapa, Qt::LeftButton, {}, QPoint(x + 17, y + 9));
    double delka = 0, sirka = 0;
    FCesta->Mapa()->PrevedNaSouradnice(x + 17, y + 9, delka, sirka);
    const QTreeWidgetItem* r = FCesta->LVTvar->topLevelItem(1);
    EXPECT_EQ(r->text(1).toStdString(), platform::formatGeneral(platform::ZaokrouhliNaDesetiny(sirka, 6)));
    EXPECT_EQ(r->text(2).toStdString(), platform::formatGeneral(platform::ZaokrouhliNaDesetiny(delka, 6)));
    EXPECT_LE(r->text(1).size() - r->text(1).indexOf('.') - 1, 6);
    EXPECT_DOUBLE_EQ(h->Tvar->Body()[1]->y, r->text(1).toDouble());

    // Two selected rows take the marker away.
    FCesta->LVTvar->topLevelItem(2)->setSelected(true);
    EXPECT_FALSE(FCesta->Mapa()->ZobrazitKliknutyBod);

    // A double click near the line between the second and the third shape point inserts row 2.
    const int pred = h->Tvar->VratPocet();
    int x1, y1, x2, y2;
    m = FCesta->Mapa();
    m->PrevedNaPixely(h->Tvar->Body()[1]->x, h->Tvar->Body()[1]->y, x1, y1);
    m->PrevedNaPixely(h->Tvar->Body()[2]->x, h->Tvar->Body()[2]->y, x2, y2);
    const QPoint mezi((x1 + x2) / 2, (y1 + y2) / 2);
    QTest::mousePress(FCesta->IMapa, Qt::LeftButton, {}, mezi);
    QTest::mouseRelease(FCesta->IMapa, Qt::LeftButton, {}, mezi);
    QMouseEvent dvojklik(QEvent::MouseButtonDblClick, QPointF(mezi), FCesta->IMapa->mapToGlobal(QPointF(mezi)),
                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(FCesta->IMapa, &dvojklik);
    QTest::mouseRelease(FCesta->IMapa, Qt::LeftButton, {}, mezi);
    ASSERT_EQ(h->Tvar->VratPocet(), pred + 1);
    EXPECT_TRUE(FCesta->LVTvar->topLevelItem(2)->isSelected());
    EXPECT_EQ(FCesta->LVTvar->currentItem(), FCesta->LVTvar->topLevelItem(2));
    FCesta->BStornoClick();
    FCesta->Dokonci();
}

TEST(CestaOkno, AShapeImportSnapsItsEndsToTheNearestPlaces)
{
    TCesta s;
    testsupport::ScratchDir d;
    THrana* h = s.oblast->Hrany->VratPrvni();
    TUzel* a = s.mista[3];
    TUzel* b = s.mista[7];
    const auto bod = [](double x, double y) {
        return "<trkpt lat=\"" + std::to_string(y) + "\" lon=\"" + std::to_string(x) + "\"><ele>400</ele></trkpt>";
    };
    testsupport::writeFile(d / "t.gpx",
                           "<?xml version=\"1.0\"?><gpx version=\"1.1\"><trk><trkseg>" +
                               bod(a->ZemDelka + 0.0001, a->ZemSirka) + bod((a->ZemDelka + b->ZemDelka) / 2, a->ZemSirka) +
                               bod(b->ZemDelka, b->ZemSirka - 0.0001) + "</trkseg></trk></gpx>");
    s.Otevri(1, h);
    const double delka = h->Delka;
    FCesta->VyberSouboru = [&](const QString&) { return QString::fromStdString((d / "t.gpx").string()); };
    QTest::mouseClick(FCesta->BTvarImport, Qt::LeftButton);
    EXPECT_EQ(h->Uzel1, a);
    EXPECT_EQ(h->Uzel2, b);
    ASSERT_EQ(h->Tvar->VratPocet(), 1);
    EXPECT_EQ(FCesta->LVTvar->topLevelItemCount(), 1);
    EXPECT_EQ(h->Delka, delka) << "the shape import leaves the length";
    EXPECT_EQ(FCesta->CUzel1->currentData().value<void*>(), static_cast<void*>(a));
    FCesta->BStornoClick();
    FCesta->Dokonci();
}

TEST(CestaOkno, AShapeAndProfileImportTakesTheLengthTimesTheCoefficient)
{
    TCesta s;
    testsupport::ScratchDir d;
    THrana* h = s.oblast->Hrany->VratPrvni();
    TUzel* a = s.mista[2];
    TUzel* b = s.mista[5];
    const auto bod = [](double x, double y, int ele) {
        return "<trkpt lat=\"" + std::to_string(y) + "\" lon=\"" + std::to_string(x) + "\"><ele>" +
               std::to_string(ele) + "</ele></trkpt>";
    };
    testsupport::writeFile(d / "t.gpx", "<?xml version=\"1.0\"?><gpx version=\"1.1\"><trk><trkseg>" +
                                            bod(a->ZemDelka, a->ZemSirka, 500) +
                                            bod((a->ZemDelka + b->ZemDelka) / 2, (a->ZemSirka + b->ZemSirka) / 2, 650) +
                                            bod(b->ZemDelka, b->ZemSirka, 540) + "</trkseg></trk></gpx>");
    s.Otevri(1, h);
    FCesta->VyberSouboru = [&](const QString&) { return QString::fromStdString((d / "t.gpx").string()); };
    FCesta->SEKoeficientDelky->setValue(0);
    QTest::mouseClick(FCesta->BImportVseho, Qt::LeftButton);
    const double bez = h->Delka;
    ASSERT_GT(bez, 0);
    EXPECT_EQ(h->Uzel1, a);
    EXPECT_EQ(h->Uzel2, b);
    ASSERT_EQ(FCesta->LVProfil->topLevelItemCount(), 1) << "the first and the last point leave the profile";
    EXPECT_EQ(FCesta->LVProfil->topLevelItem(0)->text(2), "650");
    EXPECT_EQ(FCesta->EDelka->text().toDouble(), bez);
    FCesta->SEKoeficientDelky->setValue(3);
    QTest::mouseClick(FCesta->BImportVseho, Qt::LeftButton);
    EXPECT_NEAR(h->Delka, bez * 1.03, 0.0011);
    EXPECT_NE(h->Delka, bez);
    FCesta->BStornoClick();
    FCesta->Dokonci();
}

TEST(CestaOkno, ImportSrtmKeepsEachPointsOwnHeightAndReportsTheMissingOnes)
{
    vyskovyserver::Server server;
    if (!server.Chyba().empty())
        GTEST_SKIP() << server.Chyba();
    TCesta s;
    THrana* h = s.oblast->Hrany->VratPrvni();
    h->Tvar->SmazVse();
    for (int i = 1; i <= 3; ++i)
        h->Tvar->Pridej(h->Uzel1->ZemDelka + i * (h->Uzel2->ZemDelka - h->Uzel1->ZemDelka) / 4,
                        h->Uzel1->ZemSirka + i * (h->Uzel2->ZemSirka - h->Uzel1->ZemSirka) / 4);
    server.Odpoved(1, "<?xml version=\"1.0\"?><ElevationResponse><status>OK</status><result><elevation>0</elevation>"
                      "</result><result><elevation>420</elevation></result><result><elevation>0</elevation></result>"
                      "</ElevationResponse>");
    s.Otevri(1, h);
    FCesta->SluzbaVysek = [&] {
        TSluzbaVysek v;
        v.Adresa = server.Adresa();
        v.Klic = "AIzaTestKey0123456789abcdefghijklmnopqr";
        v.Limity.SouborCa = server.SouborCa();
        v.PauzaMs = 0;
        return v;
    };
    FCesta->PCData->setCurrentIndex(1);
    okno::TUzivatel uzivatel;
    QTest::mouseClick(FCesta->BImportSrtm, Qt::LeftButton);
    QTest::qWait(30);
    ASSERT_EQ(FCesta->LVProfil->topLevelItemCount(), 1);
    EXPECT_EQ(FCesta->LVProfil->topLevelItem(0)->text(2), "420");
    ASSERT_EQ(uzivatel.Videl.size(), 1u);
    EXPECT_EQ(uzivatel.Videl[0].text.find("Server výšek nevrátil výšku pro 2 bodů"), 0u) << uzivatel.Videl[0].text;
    FCesta->BStornoClick();
    FCesta->Dokonci();
}

// Every way the main window opens the path dialog: a click on a path of the map, Ctrl with the
// left button and the middle button on the profile, and the profile's "Informace" item; in
// view mode outside editing and in change mode while editing.
TEST(CestaOkno, TheMainWindowsClicksOnAPathOpenTheDialog)
{
    okno::TOkno o;
    TForm1& w = *o.w;
    o.OtevriOblast();
    auto t = okno::ProjdiOblast(*w.Oblast, 5, 1, "Okruh");
    w.OtevriUlozenouTrasu(*t);
    QApplication::processEvents();
    ASSERT_NE(w.Profil, nullptr);
    // A pixel of the map on a path and on no place, and a profile column on a path and no place.
    int mx = -1, my = -1;
    for (int py = 20; py < w.IMapa->height() - 20 && mx < 0; py += 3)
        for (int px = 20; px < w.IMapa->width() - 20 && mx < 0; px += 3)
            if (!w.Mapa->NajdiMisto(px, py, 12, true, true, false) && w.Mapa->NajdiCestu(px, py, 2) &&
                !w.Mapa->NajdiWpt(px, py, 20)) {
                mx = px;
                my = py;
            }
    ASSERT_GE(mx, 0);
    THrana* naMape = w.Mapa->NajdiCestu(mx, my, 10);
    // A profile column on a path, looked up at each click: a confirmed change searches the route
    // again and draws a new profile.
    int sloupec = -1;
    auto naProfilu = [&]() -> THrana* {
        sloupec = -1;
        for (int x = 5; x < int(w.Profil->Sloupce().size()); ++x) {
            TUzel* m = nullptr;
            THrana* c = nullptr;
            w.Profil->NajdiMistoNeboCestu(x, 10, true, m, c);
            if (c) {
                sloupec = x;
                return c;
            }
        }
        return nullptr;
    };
    auto bod = [&] { return QPoint(sloupec + w.Profil->LevyOkraj, w.IProfil->height() / 2); };
    auto mapa = [&] {
        w.MysDoleX = w.MysPosledniX = mx;
        w.MysDoleY = w.MysPosledniY = my;
        w.TMapaClickTimer();
        return naMape;
    };

    struct Pripad {
        const char* jak;
        bool upravy;
        std::function<THrana*()> klik; // clicks and gives the path clicked on
    };
    const std::vector<Pripad> pripady = {
        {"map click", false, mapa},
        {"map click while editing", true, mapa},
        {"profile Ctrl+left", false, [&] {
             THrana* c = naProfilu();
             QTest::mousePress(w.IProfil, Qt::LeftButton, Qt::ControlModifier, bod());
             return c;
         }},
        {"profile middle while editing", true, [&] {
             THrana* c = naProfilu();
             QTest::mousePress(w.IProfil, Qt::MiddleButton, {}, bod());
             return c;
         }},
        {"profile Informace", true, [&] {
             THrana* c = naProfilu();
             w.NaplnMenuProfilu(sloupec);
             for (QAction* a : w.MLocalInformace->actions())
                 if (a->text().endsWith(U("[Cesta]")) && a->isEnabled()) {
                     a->trigger();
                     break;
                 }
             return c;
         }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jak);
        // Editing mode as its switch leaves the main window (the switch itself comes with the
        // editing commands).
        w.MUpravy->setEnabled(p.upravy);
        int rezim = -1;
        THrana* otevrena = nullptr;
        okno::Potom(FCesta, [&] {
            rezim = FCesta->Rezim;
            otevrena = FCesta->Hrana;
            QTest::mouseClick(FCesta->BOK, Qt::LeftButton);
        });
        const std::size_t radku = w.Oblast->Report.size();
        THrana* cesta = p.klik();
        QTest::qWait(20);
        ASSERT_NE(cesta, nullptr);
        EXPECT_EQ(rezim, p.upravy ? 1 : 2);
        EXPECT_EQ(otevrena, cesta);
        EXPECT_EQ(w.Oblast->Report.size(), radku + (p.upravy ? 1 : 0)) << "OK while editing writes its line";
        // The save button (its menu item hides, and so reads disabled, outside the mode).
        if (p.upravy)
            EXPECT_TRUE(w.BUlozitOblast->isEnabled());
    }
}

TEST(ProfilTvarOkno, NotationsShowAndWriteTheDecimalValues)
{
    okno::TOkno o;
    TFProfilTvar& d = *FProfilTvar;
    d.E1->setText("49.5");
    d.E2->setText("16.25");
    d.CZapis->setCurrentIndex(0);
    d.Priprav(TFProfilTvar::DruhTvar, true);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Úprava bodu tvaru cesty");
    EXPECT_EQ(d.L1->text(), "Zeměpisná šířka (Y)");
    d.CZapis->setCurrentIndex(2);
    EXPECT_TRUE(d.PVteriny->isVisible());
    EXPECT_FALSE(d.PDesetiny->isVisible());
    EXPECT_EQ(d.ESirka1->text() + "° " + d.ESirka2->text() + "' " + d.ESirka3->text() + "''", "49° 30' 0.00''");
    d.CZapis->setCurrentIndex(1);
    EXPECT_EQ(d.ESirka5->text() + "° " + d.ESirka6->text() + "'", "49° 30.0000'");
    d.CZapis->setCurrentIndex(2);
    d.EDelka1->clear();
    QTest::keyClicks(d.EDelka1, "15x");
    d.EDelka2->clear();
    QTest::keyClicks(d.EDelka2, "30");
    d.EDelka3->clear();
    QTest::keyClicks(d.EDelka3, "0,0.");
    EXPECT_EQ(d.EDelka3->text(), "0.0");
    d.CDelka4->setCurrentIndex(1);
    EXPECT_EQ(d.E2->text(), "-15.500000");
    d.CZapis->setCurrentIndex(0);
    EXPECT_EQ(d.E2->text(), "-15.500000") << "switching back keeps what the seconds wrote";
    d.E1->clear();
    EXPECT_EQ(d.E1->text(), "0.0");
    EXPECT_EQ(d.E1->selectedText(), "0.0");
    QTest::mouseClick(d.BOK, Qt::LeftButton);
    EXPECT_TRUE(d.Vysledek);

    d.Priprav(TFProfilTvar::DruhProfil, false);
    d.show();
    EXPECT_EQ(d.E1->text(), "0.0");
    EXPECT_FALSE(d.CZapis->isVisible()) << "a profile point has no notation";
    EXPECT_TRUE(d.PDesetiny->isVisible());
    EXPECT_EQ(d.L2->text(), "Nadmořská výška (Y)");
    QTest::mouseClick(d.BStorno, Qt::LeftButton);
    EXPECT_FALSE(d.Vysledek);
}

} // namespace
