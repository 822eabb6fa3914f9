// Mouse, wheel and keys over the main window's map and profile: zoom about the cursor with one
// deferred frame, keyboard zoom and scroll, clicks and double clicks, dragging, the scale boxes
// and the profile's zoom steps, clicks and pop-up menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QScrollBar>
#include <QTest>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

#include "app/GpsZaznamy.h"
#include "model/ZaznamyGps.h"
#include "app/Misto.h"
#include "app/Nastaveni.h"
#include "app/Objekt.h"
#include "editing/UpravaMista.h"
#include "model/Entita.h"
#include "app/Pravitko.h"
#include "app/Unit1Seznamy.h"
#include "mapview/Mapa.h"
#include "platform/Kodovani.h"
#include "route/Itinerar.h"
#include "route/Profil.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "platform/Kodovani.h"
#include "tests/app/Unit1Okno.h"
#include "tools/gen/Sousede.h"

namespace {

// A wheel turn over a widget at its pixel p.
void Kolecko(QWidget* w, QPoint p, int delta)
{
    const QPointF g = w->mapToGlobal(QPointF(p));
    QWheelEvent e(QPointF(p), g, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e);
}

// Waits for the events of the window's timers to have run (the deferred frame, the click).
template <class F>
bool Dockej(F&& podminka)
{
    return QTest::qWaitFor(podminka, 5000);
}

struct TOknoMapy {
    okno::TOkno o;
    TForm1& w = *o.w;
    TOknoMapy()
    {
        o.OtevriOblast();
        w.CMeritkoMapy->setEnabled(true);
        w.BCelaMapaClick();
        QApplication::processEvents();
    }
    QPoint stred() const { return QPoint(w.PBMapa->width() / 2, w.PBMapa->height() / 2); }
    // The position under a pixel of the map.
    std::pair<double, double> souradnice(QPoint p) const
    {
        double x = 0, y = 0;
        w.Mapa->PrevedNaSouradnice(p.x(), p.y(), x, y);
        return {x, y};
    }
    // Shows a route of the area with its start and end as the passing places.
    void zobrazTrasu(int useku)
    {
        w.Trasa = okno::ProjdiOblast(*w.Oblast, useku, 1, "").release();
        w.ZobrazOtevrenouTrasu();
        TModelRadku* m = w.LVPruchoziMista->Model();
        std::vector<platform::TRadek> krajni{*m->Radek(0), *m->Radek(m->VratPocet() - 1)};
        m->NastavRadky(std::move(krajni));
        QApplication::processEvents();
    }
};

// The middle of a window's map.
QPoint t_stred(const TForm1& w) { return QPoint(w.PBMapa->width() / 2, w.PBMapa->height() / 2); }

} // namespace

TEST(MapaMys, TheWheelZoomsAboutTheCursorAndDrawsOneFrameAfterTheLastStep)
{
    TOknoMapy t;
    TForm1& w = t.w;
    const QPoint p(t.stred().x() / 2, t.stred().y() / 2);
    // Far enough in that zooming out again does not meet the area's edges.
    for (int i = 0; i < 4; ++i)
        w.Mapa->Pribliz(-1, -1);
    w.KresliMapu();
    struct Pripad {
        int delta;
        double pomer; // of the pixels per degree
    };
    // The zoom-out cases follow zoom-ins, so the whole area is no longer in view.
    const std::vector<Pripad> pripady = {{240, 1.44}, {60, 1.2}, {120, 1.2}, {-121, 1 / 1.44}, {-1, 1 / 1.2}};
    for (const Pripad& c : pripady) {
        const double k = w.Mapa->PixeluNaStupenX;
        const auto pred = t.souradnice(p);
        const int snimky = w.PocetKresleniMapy;
        Kolecko(w.PBMapa, p, c.delta);
        EXPECT_NEAR(w.Mapa->PixeluNaStupenX / k, c.pomer, 1e-9) << c.delta;
        const auto po = t.souradnice(p);
        // The place under the cursor stays under it (to a pixel).
        EXPECT_NEAR(po.first, pred.first, 1.5 / w.Mapa->PixeluNaStupenX) << c.delta;
        EXPECT_NEAR(po.second, pred.second, 1.5 / w.Mapa->PixeluNaStupenY) << c.delta;
        // Nothing is drawn until the deferred frame, and then one frame.
        EXPECT_EQ(w.PocetKresleniMapy, snimky) << c.delta;
        EXPECT_TRUE(w.TZoomMapa->isActive());
        EXPECT_EQ(w.TZoomMapa->interval(), 200);
        ASSERT_TRUE(Dockej([&] { return w.PocetKresleniMapy > snimky; })) << c.delta;
        QApplication::processEvents();
        EXPECT_EQ(w.PocetKresleniMapy, snimky + 1) << c.delta;
    }
    // A quick turn of several notches is one frame.
    const int snimky = w.PocetKresleniMapy;
    for (int i = 0; i < 3; ++i)
        Kolecko(w.PBMapa, p, 120);
    ASSERT_TRUE(Dockej([&] { return w.PocetKresleniMapy > snimky; }));
    QApplication::processEvents();
    EXPECT_EQ(w.PocetKresleniMapy, snimky + 1);
}

TEST(MapaMys, KeysZoomAndScrollOnlyWithCtrlAndTheKeypad)
{
    okno::TOkno prazdne;
    // No area open: nothing happens and nothing breaks.
    for (Qt::Key k : {Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Asterisk, Qt::Key_Slash})
        QTest::keyClick(prazdne.w.get(), k, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(prazdne.w->PocetKresleniMapy, 0);
    EXPECT_FALSE(prazdne.w->TZoomMapa->isActive());

    TOknoMapy t;
    TForm1& w = t.w;
    const double k = w.Mapa->PixeluNaStupenX;
    int snimky = w.PocetKresleniMapy;
    // Without Ctrl the keys do not zoom, nor do * and / off the keypad.
    QTest::keyClick(&w, Qt::Key_Plus, Qt::KeypadModifier);
    QTest::keyClick(&w, Qt::Key_Plus);
    QTest::keyClick(&w, Qt::Key_Asterisk, Qt::ControlModifier);
    EXPECT_EQ(w.Mapa->PixeluNaStupenX, k);
    EXPECT_EQ(w.PocetKresleniMapy, snimky);
    QTest::keyClick(&w, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_NEAR(w.Mapa->PixeluNaStupenX / k, 1.2, 1e-9);
    EXPECT_TRUE(w.TZoomMapa->isActive());
    EXPECT_EQ(w.PocetKresleniMapy, snimky);
    // No route: the route key does nothing; the whole map is drawn at once.
    QTest::keyClick(&w, Qt::Key_Slash, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(w.PocetKresleniMapy, snimky);
    QTest::keyClick(&w, Qt::Key_Asterisk, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(w.PocetKresleniMapy, snimky + 1);
    EXPECT_NEAR(w.Mapa->PixeluNaStupenX, k, 1e-9 * k);

    // Ctrl + arrows move the view by a page of the bar and redraw; at the edge only the redraw.
    for (int i = 0; i < 4; ++i)
        w.Mapa->Pribliz(-1, -1);
    w.KresliMapu();
    ASSERT_TRUE(w.SBMapaHoriz->isEnabled());
    w.SBMapaHoriz->setValue(w.SBMapaHoriz->minimum());
    w.Mapa->NactiPosuvniky();
    const double vlevo = w.Mapa->DelkaVlevo;
    snimky = w.PocetKresleniMapy;
    QTest::keyClick(w.LVMista, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(w.Mapa->DelkaVlevo, vlevo);
    EXPECT_EQ(w.PocetKresleniMapy, snimky + 1);
    QTest::keyClick(w.LVMista, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_NEAR((w.Mapa->DelkaVlevo - vlevo) * w.Mapa->PixeluNaStupenX, 100, 1.0);
    const double nahore = w.Mapa->SirkaNahore;
    QTest::keyClick(&w, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_LT(w.Mapa->SirkaNahore, nahore);
    EXPECT_EQ(w.PocetKresleniMapy, snimky + 3);
}

TEST(MapaMys, CtrlPlusAndMinusZoomFromBothKeyboards)
{
    TOknoMapy t;
    TForm1& w = t.w;
    struct Pripad {
        Qt::Key klavesa;
        Qt::KeyboardModifiers pridane; // besides Ctrl
        double pomer;                  // of the pixels per degree
    };
    // The main keyboard's + may need Shift on the user's layout.
    const Pripad pripady[] = {
        {Qt::Key_Plus, Qt::NoModifier, 1.2},         {Qt::Key_Plus, Qt::ShiftModifier, 1.2},
        {Qt::Key_Plus, Qt::KeypadModifier, 1.2},     {Qt::Key_Minus, Qt::NoModifier, 1 / 1.2},
        {Qt::Key_Minus, Qt::KeypadModifier, 1 / 1.2},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(testing::Message() << c.klavesa << " " << c.pridane);
        // Zoomed in far enough that zooming out is not stopped by the area's edges.
        w.BCelaMapaClick();
        for (int i = 0; i < 3; ++i)
            w.Mapa->Pribliz(-1, -1);
        const double k = w.Mapa->PixeluNaStupenX;
        const int snimky = w.PocetKresleniMapy;
        QTest::keyClick(w.LVMista, c.klavesa, Qt::ControlModifier | c.pridane);
        EXPECT_NEAR(w.Mapa->PixeluNaStupenX / k, c.pomer, 1e-9);
        // One deferred frame, as from the wheel.
        EXPECT_TRUE(w.TZoomMapa->isActive());
        EXPECT_EQ(w.PocetKresleniMapy, snimky);
        w.TZoomMapa->stop();
    }
}

TEST(MapaMys, TheScaleBoxSetsTheScaleAndTakesNoTyping)
{
    TOknoMapy t;
    TForm1& w = t.w;
    ASSERT_EQ(w.CMeritkoMapy->count(), 14);
    EXPECT_EQ(w.CMeritkoMapy->itemText(5), QStringLiteral("1:50.000"));
    for (const auto& [polozka, tisice] : std::vector<std::pair<int, int>>{{5, 50}, {9, 500}, {0, 1}}) {
        const int snimky = w.PocetKresleniMapy;
        w.CMeritkoMapy->activated(polozka);
        EXPECT_NEAR(w.Mapa->SpocitejMeritkoTisicu(), tisice, tisice * 0.02 + 0.5) << polozka;
        EXPECT_EQ(w.PocetKresleniMapy, snimky + 1);
    }
    const QString pred = w.CMeritkoMapy->currentText();
    QTest::keyClicks(w.CMeritkoMapy, QStringLiteral("12"));
    EXPECT_EQ(w.CMeritkoMapy->currentText(), pred);
}

TEST(MapaMys, DraggingPansWithOneFrameAndIsNoClick)
{
    TOknoMapy t;
    TForm1& w = t.w;
    for (int i = 0; i < 4; ++i)
        w.Mapa->Pribliz(-1, -1);
    w.KresliMapu();
    ASSERT_TRUE(w.SBMapaHoriz->isEnabled());
    const QPoint a = t.stred(), b = a + QPoint(40, 25);
    const auto pred = t.souradnice(a);
    const int snimky = w.PocetKresleniMapy;
    QTest::mousePress(w.PBMapa, Qt::LeftButton, {}, a);
    for (int i = 1; i <= 5; ++i)
        QTest::mouseMove(w.PBMapa, a + (b - a) * i / 5);
    EXPECT_EQ(w.PBMapa->cursor().shape(), Qt::ClosedHandCursor);
    EXPECT_EQ(w.IMapa->Posun, b - a);
    EXPECT_EQ(w.PocetKresleniMapy, snimky) << "no frame while dragging";
    QTest::mouseRelease(w.PBMapa, Qt::LeftButton, {}, b);
    EXPECT_EQ(w.PocetKresleniMapy, snimky + 1);
    EXPECT_EQ(w.IMapa->Posun, QPoint());
    EXPECT_FALSE(w.TMapaClick->isActive());
    // What lay under the press now lies under the release.
    const auto po = t.souradnice(b);
    EXPECT_NEAR(po.first, pred.first, 1.5 / w.Mapa->PixeluNaStupenX);
    EXPECT_NEAR(po.second, pred.second, 1.5 / w.Mapa->PixeluNaStupenY);
}

TEST(MapaMys, AClickOnARoutePlaceMakesItAPassingPlaceInRouteOrder)
{
    TOknoMapy t;
    TForm1& w = t.w;
    okno::TUzivatel uzivatel;
    t.zobrazTrasu(4);
    ASSERT_EQ(w.LVPruchoziMista->Model()->VratPocet(), 2);
    w.BZoomTrasaClick();
    const std::vector<TUzel*> mista = MistaTrasy(*w.Trasa);
    ASSERT_GE(mista.size(), 4u);
    TUzel* treti = mista[2];
    auto pixel = [&](const TUzel* u) {
        int x = 0, y = 0;
        w.Mapa->PrevedNaPixely(u->ZemDelka, u->ZemSirka, x, y);
        return QPoint(x, y);
    };
    auto radky = [&] {
        std::vector<TUzel*> r;
        for (const platform::TRadek& x : w.LVPruchoziMista->Model()->Radky())
            r.push_back(static_cast<TUzel*>(x.Data));
        return r;
    };
    // Over a place the pointer tells that a click opens something.
    QTest::mouseMove(w.PBMapa, pixel(treti));
    EXPECT_EQ(w.PBMapa->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(w.PBMapa, Qt::LeftButton, {}, pixel(treti));
    EXPECT_TRUE(w.TMapaClick->isActive());
    EXPECT_EQ(w.TMapaClick->interval(), 300);
    ASSERT_TRUE(Dockej([&] { return w.LVPruchoziMista->Model()->VratPocet() == 3; }));
    EXPECT_EQ(radky(), (std::vector<TUzel*>{mista.front(), treti, mista.back()}));
    EXPECT_EQ(w.LVPruchoziMista->Vybrane(), std::vector<int>{1});

    // A click on a passing place that is not selected only selects it.
    QTest::mouseClick(w.PBMapa, Qt::LeftButton, {}, pixel(mista.back()));
    ASSERT_TRUE(Dockej([&] { return w.LVPruchoziMista->Vybrane() == std::vector<int>{2}; }));
    EXPECT_EQ(w.LVPruchoziMista->Model()->VratPocet(), 3);

    // A double click drops the click of its first release and adds the place after the selected
    // row: row 2 selected, the place goes to index 3.
    TUzel* druhe = mista[1];
    QTest::mouseClick(w.PBMapa, Qt::LeftButton, {}, pixel(druhe));
    QTest::mouseDClick(w.PBMapa, Qt::LeftButton, {}, pixel(druhe));
    EXPECT_FALSE(w.TMapaClick->isActive());
    const std::vector<TUzel*> po = radky();
    ASSERT_EQ(po.size(), 4u);
    EXPECT_EQ(std::vector<TUzel*>(po.begin(), po.begin() + 3), (std::vector<TUzel*>{mista.front(), treti, mista.back()}));
    EXPECT_EQ(w.LVPruchoziMista->Vybrane(), std::vector<int>{3});
}

TEST(ProfilMys, ZoomStepsKeepTheirLimitsAndTheScaleBoxSetsAFixedScale)
{
    // The scroll position that keeps the kilometre under the cursor.
    EXPECT_EQ(PoziceProfiluPoZoomu(100, 50, 0.02, 0.02 / 1.3), 145);
    EXPECT_EQ(PoziceProfiluPoZoomu(100, 50, 0.02, 0.02 * 1.3), 65);
    EXPECT_EQ(PoziceProfiluPoZoomu(0, 0, 0.02, 0.02 / 1.3), 0);

    TOknoMapy t;
    TForm1& w = t.w;
    t.zobrazTrasu(6);
    TNastaveniProfilu& p = FNast->Profil;
    struct Pripad {
        bool autoX;
        double pomerX;
        bool priblizit;
        bool prijato;
    };
    const std::vector<Pripad> pripady = {
        {true, 0.012, true, false},  // the stored scale decides, even under an automatic width
        {false, 0.014, true, true}, {false, 0.8, false, false}, {false, 0.7, false, true}};
    for (const Pripad& c : pripady) {
        p.AutoX = c.autoX;
        p.PomerX = c.pomerX;
        const bool prijato = c.priblizit ? w.PriblizProfil() : w.OddalProfil();
        EXPECT_EQ(prijato, c.prijato) << c.pomerX;
        if (!c.prijato) {
            EXPECT_EQ(p.AutoX, c.autoX);
            EXPECT_EQ(p.PomerX, c.pomerX);
        } else {
            EXPECT_FALSE(p.AutoX);
            EXPECT_NEAR(p.PomerX, c.priblizit ? c.pomerX / 1.3 : c.pomerX * 1.3, 1e-12);
            EXPECT_NEAR(w.Profil->VratKmNaPixel(), p.PomerX, 1e-12);
        }
    }
    // From an automatic width the step starts at the scale shown.
    p.AutoX = true;
    p.PomerX = 0.5;
    w.BZoomProfiluClick();
    const double zobrazene = w.Profil->VratKmNaPixel();
    ASSERT_TRUE(w.OddalProfil());
    EXPECT_NEAR(p.PomerX, zobrazene * 1.3, 1e-12);

    ASSERT_EQ(w.CMeritkoProfilu->count(), 8);
    w.CMeritkoProfilu->activated(0);
    EXPECT_FALSE(p.AutoX);
    EXPECT_NEAR(p.PomerX, 0.014, 1e-15);
    EXPECT_NEAR(w.Profil->VratKmNaPixel(), 0.014, 1e-15);
    w.CMeritkoProfilu->activated(7);
    EXPECT_NEAR(p.PomerX, 0.56, 1e-15);

    // The wheel over the profile: 240 units are two zoom-in steps.
    p.PomerX = 0.05;
    w.ObnovZobrazeni(false, false, false, w.Progress, 100);
    QApplication::processEvents();
    Kolecko(w.IProfil, QPoint(40, 20), 240);
    EXPECT_NEAR(p.PomerX, 0.05 / 1.69, 1e-12);
    Kolecko(w.IProfil, QPoint(40, 20), -100);
    EXPECT_NEAR(p.PomerX, 0.05 / 1.3, 1e-12);
}

TEST(ProfilMys, ClicksDragsDoubleClicksAndThePopUpMenu)
{
    TOknoMapy t;
    TForm1& w = t.w;
    t.zobrazTrasu(6);
    FNast->Profil.AutoX = false;
    FNast->Profil.PomerX = 0.013;
    w.ObnovZobrazeni(false, false, false, w.Progress, 100);
    QApplication::processEvents();
    ASSERT_TRUE(w.Profil && w.Profil->VratSirku() > 0);
    const int L = w.Profil->LevyOkraj, T = w.Profil->HorniOkraj;

    // Press and release on different pixels: no click.
    QTest::mousePress(w.IProfil, Qt::LeftButton, {}, QPoint(L + 20, T + 5));
    QTest::mouseMove(w.IProfil, QPoint(L + 10, T + 5));
    QTest::mouseRelease(w.IProfil, Qt::LeftButton, {}, QPoint(L + 10, T + 5));
    EXPECT_FALSE(w.TProfilClick->isActive());
    if (w.SBProfilHoriz->isVisible() && w.SBProfilHoriz->isEnabled()) {
        EXPECT_EQ(w.SBProfilHoriz->value(), 10) << "dragged 10 px to the left";
    }
    w.SBProfilHoriz->setValue(0);

    // A click on the start place centres the map on it.
    TUzel* start = MistaTrasy(*w.Trasa).front();
    w.BCelaMapaClick();
    for (int i = 0; i < 6; ++i)
        w.Mapa->Pribliz(w.Mapa->SirkaPlatna, w.Mapa->VyskaPlatna);
    w.KresliMapu();
    const double vlevo0 = w.Mapa->DelkaVlevo, nahore0 = w.Mapa->SirkaNahore;
    const int snimky = w.PocetKresleniMapy;
    QTest::mouseClick(w.IProfil, Qt::LeftButton, {}, QPoint(L + 2, T + 5));
    EXPECT_TRUE(w.TProfilClick->isActive());
    ASSERT_TRUE(Dockej([&] { return w.PocetKresleniMapy > snimky; }));
    const double vlevo = w.Mapa->DelkaVlevo, nahore = w.Mapa->SirkaNahore;
    ASSERT_TRUE(vlevo != vlevo0 || nahore != nahore0);
    w.Mapa->DelkaVlevo = vlevo0;
    w.Mapa->SirkaNahore = nahore0;
    w.KresliMapu();
    w.Mapa->VystredMisto(start);
    EXPECT_DOUBLE_EQ(w.Mapa->DelkaVlevo, vlevo);
    EXPECT_DOUBLE_EQ(w.Mapa->SirkaNahore, nahore);

    // A double click returns to automatic scales.
    QTest::mouseClick(w.IProfil, Qt::LeftButton, {}, QPoint(L + 30, T + 5));
    QTest::mouseDClick(w.IProfil, Qt::LeftButton, {}, QPoint(L + 30, T + 5));
    QTest::mouseRelease(w.IProfil, Qt::LeftButton, {}, QPoint(L + 30, T + 5));
    ASSERT_TRUE(Dockej([&] { return FNast->Profil.AutoX; }));
    EXPECT_TRUE(FNast->Profil.AutoY);
    EXPECT_FALSE(w.DvojKlikProfilu);

    // The pop-up menu at the start: the start place and the first leg.
    w.NaplnMenuProfilu(0);
    EXPECT_TRUE(w.MenuZobrazeno);
    const QList<QAction*> info = w.MLocalInformace->actions();
    ASSERT_GE(info.size(), 2);
    EXPECT_TRUE(info.front()->text().endsWith(QStringLiteral(" [Cesta]"))) << info.front()->text().toStdString();
    EXPECT_FALSE(info.back()->text().endsWith(QStringLiteral("]")));
    EXPECT_TRUE(w.MZakazatUzel->menuAction()->isVisible());
    EXPECT_FALSE(w.MMotivProfilu->menuAction()->isVisible()) << "no motif items";
    EXPECT_FALSE(w.MMnozstviCestMapy->menuAction()->isVisible());
    EXPECT_TRUE(w.MMnozstviCest->menuAction()->isVisible()) << "the main menu keeps its path amounts";
    // Forbidding the start through the menu puts it into the forbidden list.
    okno::TUzivatel uzivatel;
    w.MZakazatUzel->actions().front()->trigger();
    ASSERT_EQ(w.LVZakazanaMista->Model()->VratPocet(), 1);
    EXPECT_EQ(w.LVZakazanaMista->Model()->Radek(0)->Data, w.MistaVOkoli->VratPolozku(0));

    // A motif file in the motif folder gives the motif submenu its item.
    testsupport::ScratchDir motivy;
    FNast->SlozkaMotivu = motivy.path();
    testsupport::writeFile(motivy / "Zima.ini", "[Profil]\n");
    w.NaplnMenuProfilu(0);
    EXPECT_TRUE(w.MMotivProfilu->menuAction()->isVisible());
    ASSERT_EQ(w.MMotivProfilu->actions().size(), 1);
    EXPECT_EQ(w.MMotivProfilu->actions().front()->text(), QStringLiteral("Zima"));

    // "Nastavení..." of the profile's menu opens the settings on the profile's page.
    w.NaplnMenuProfilu(0);
    ASSERT_NE(w.MLocalNastaveni, nullptr);
    EXPECT_EQ(w.PopUpMapa->actions().back(), w.MLocalNastaveni);
    QWidget* stranka = nullptr;
    QTimer::singleShot(0, [&] {
        stranka = FNast->PCNastaveni->currentWidget();
        FNast->BStorno->click();
    });
    w.MLocalNastaveni->trigger();
    EXPECT_EQ(stranka, FNast->TSProfil);
}

TEST(Pravitko, TheRulerMeasuresClickedPointsCopiesThemAndClosesWithEsc)
{
    TOknoMapy t;
    TForm1& w = t.w;
    w.MPravitko->setEnabled(true);
    w.BPravitko->setEnabled(true);
    w.MPravitko->trigger();
    ASSERT_NE(FPravitko, nullptr);
    EXPECT_TRUE(FPravitko->isVisible());
    EXPECT_TRUE(w.MPravitko->isChecked());
    EXPECT_FALSE(w.BPravitko->isEnabled());
    EXPECT_FALSE(FPravitko->BKopirovat->isEnabled());

    const QPoint c = t.stred();
    const std::vector<QPoint> body = {c - QPoint(100, 50), c, c + QPoint(60, 80)};
    double soucet = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        QTest::mouseMove(w.PBMapa, body[i]);
        QTest::mouseClick(w.PBMapa, Qt::LeftButton, {}, body[i]);
        EXPECT_FALSE(w.TMapaClick->isActive()) << "a click of the ruler opens nothing";
        if (i > 0)
            soucet = std::round((soucet + w.Mapa->SpocitejVzdalenost(body[i - 1].x(), body[i - 1].y(), body[i].x(),
                                                                     body[i].y())) * 1000) / 1000;
    }
    ASSERT_GT(soucet, 0);
    QTest::mouseMove(w.PBMapa, c + QPoint(-30, 90));
    // Three fixed rows and the live one; the live row is not copied.
    TModelRadku* lv = FPravitko->LV->Model();
    ASSERT_EQ(lv->VratPocet(), 4);
    EXPECT_EQ(w.Mapa->Mereni->VratPocet(), 3);
    EXPECT_TRUE(FPravitko->BKopirovat->isEnabled());
    const QStringList radky = FPravitko->TextSchranky().split('\n');
    ASSERT_EQ(radky.size(), 3);
    EXPECT_TRUE(radky[0].startsWith('\t'));
    EXPECT_FALSE(radky[1].startsWith('\t'));
    EXPECT_EQ(lv->Text(2, 0), platform::cp1250ToQString(CisloProZobrazeni(soucet, 3)));
    EXPECT_GT(lv->Text(3, 0).toDouble(), soucet - 1e-9);

    // After a zoom the rubber line starts at the last point in the new view.
    w.Mapa->Pribliz(c.x(), c.y());
    w.AktualizujPravitko();
    int x = 0, y = 0;
    TBod* posledni = w.Mapa->Mereni->VratPosledni();
    w.Mapa->PrevedNaPixely(posledni->x, posledni->y, x, y);
    EXPECT_EQ(QPoint(FPravitko->PosledniX, FPravitko->PosledniY), QPoint(x, y));

    // A command that changes the map ends the measurement; the window stays.
    w.UkonciMereni();
    EXPECT_EQ(lv->VratPocet(), 0);
    EXPECT_EQ(w.Mapa->Mereni->VratPocet(), 0);
    EXPECT_TRUE(FPravitko->isVisible());

    QTest::keyClick(FPravitko, Qt::Key_Escape);
    EXPECT_FALSE(FPravitko->isVisible());
    EXPECT_FALSE(w.MPravitko->isChecked());
    EXPECT_TRUE(w.BPravitko->isEnabled());
}

// The sheets come from the catalogue layer of the frame; here one is laid by hand outside the
// working area's box.
TEST(MapaMys, ADoubleClickOnANeighboursSheetSwitchesToItAfterTheQuestions)
{
    okno::TOkno o;
    TForm1& w = *o.w;
    gen::NastaveniSousedu n;
    n.zaklad.mist = 60;
    n.zaklad.seed = 5;
    n.cisla = {21, 22};
    ASSERT_TRUE(gen::generujSousedy(n, o.mapy.path()).Ok());
    w.Stat->NactiHlavickyOblasti(o.mapy.path());
    w.Stat->OtevreneOblasti.Vyprazdni();
    w.Stat->OtevreneOblasti.Pridej(NajdiHlavickuOblasti(w.Stat->Hlavicky, 22));
    w.OtevriOblasti(true);
    ASSERT_NE(w.Mapa, nullptr);
    w.BCelaMapaClick();
    QApplication::processEvents();
    const QPoint venku(2, 2);
    ASSERT_FALSE(w.Mapa->JeVOblasti(venku.x(), venku.y()));
    THlavickaOblasti* soused = NajdiHlavickuOblasti(w.Stat->Hlavicky, 21);
    auto polozList = [&] { w.Mapa->OblastiMapy.push_back({0, 20, 0, 20, soused}); };

    // Inside the box nothing happens; Cancel at the save question keeps the area.
    polozList();
    TOblast* pred = w.Oblast;
    QTest::mouseDClick(w.PBMapa, Qt::LeftButton, {}, t_stred(w));
    EXPECT_EQ(w.Oblast, pred);
    w.LVPruchoziMista->Model()->Vyprazdni();
    w.NastavStavUprav(StavPoUprave);
    {
        okno::TUzivatel storno(2);
        QTest::mouseDClick(w.PBMapa, Qt::LeftButton, {}, venku);
        EXPECT_EQ(storno.Videl.size(), 1u);
    }
    EXPECT_EQ(w.Oblast, pred);
    {
        okno::TUzivatel ne(1);
        polozList();
        QTest::mouseDClick(w.PBMapa, Qt::LeftButton, {}, venku);
    }
    ASSERT_NE(w.Oblast, nullptr);
    EXPECT_EQ(w.Stat->OtevreneOblasti.VratPolozku(0)->ID, 21);
    EXPECT_TRUE(w.windowTitle().endsWith(platform::cp1250ToQString(w.Oblast->Nazev)));
}

TEST(MapaMys, TheMarkingObjectsItemTogglesTheViewAndEndsAMeasurement)
{
    TOknoMapy t;
    TForm1& w = t.w;
    w.MZobrazovatOznaceni->setEnabled(true);
    w.MPravitko->setEnabled(true);
    w.MPravitko->trigger();
    QTest::mouseClick(w.PBMapa, Qt::LeftButton, {}, t.stred());
    ASSERT_EQ(w.Mapa->Mereni->VratPocet(), 1);
    for (bool ano : {true, false}) {
        const int snimky = w.PocetKresleniMapy;
        w.MZobrazovatOznaceni->trigger();
        EXPECT_EQ(w.Mapa->ZobrazovatOznaceni, ano);
        EXPECT_EQ(w.PocetKresleniMapy, snimky + 1);
        EXPECT_EQ(w.Mapa->Mereni->VratPocet(), 0);
    }
    FPravitko->close();
}

TEST(MapaMys, ThePositionDotsOfOneSelectedPassingPlaceAppearThreeTenthsOfASecondLater)
{
    TOknoMapy t;
    TForm1& w = t.w;
    t.zobrazTrasu(4);
    ASSERT_EQ(w.LVPruchoziMista->Model()->VratPocet(), 2);
    ASSERT_NE(w.Profil, nullptr);
    EXPECT_EQ(w.TPuntik->interval(), 300);
    EXPECT_TRUE(w.TPuntik->isSingleShot());

    w.LVPruchoziMista->Vyber(1);
    EXPECT_TRUE(w.TPuntik->isActive());
    EXPECT_TRUE(w.PuntikMapa->isHidden());
    EXPECT_TRUE(w.PuntikProfil->isHidden());
    // A frame drawn meanwhile places the map's dot but leaves it hidden.
    w.KresliMapu();
    EXPECT_TRUE(w.PuntikMapa->isHidden());
    ASSERT_TRUE(Dockej([&] { return !w.PuntikMapa->isHidden(); }));
    EXPECT_FALSE(w.PuntikProfil->isHidden());
    EXPECT_FALSE(w.TPuntik->isActive());
    const TUzel* konec = static_cast<TUzel*>(w.LVPruchoziMista->Model()->Radek(1)->Data);
    int x = 0, y = 0;
    w.Mapa->PrevedNaPixely(konec->ZemDelka, konec->ZemSirka, x, y);
    EXPECT_EQ(w.PuntikMapa->x(), x - w.PuntikMapa->width() / 2);
    EXPECT_EQ(w.PuntikMapa->y(), y - w.PuntikMapa->height() / 2);
    // Once shown, later frames keep the dot.
    w.KresliMapu();
    EXPECT_FALSE(w.PuntikMapa->isHidden());

    // Two rows: no dots and no timer.
    w.LVPruchoziMista->selectAll();
    EXPECT_FALSE(w.TPuntik->isActive());
    EXPECT_TRUE(w.PuntikMapa->isHidden());
    EXPECT_TRUE(w.PuntikProfil->isHidden());

    // Closing the area before the timer fires leaves the dots hidden.
    w.LVPruchoziMista->Vyber(0);
    ASSERT_TRUE(w.TPuntik->isActive());
    w.ZavriOblast();
    EXPECT_FALSE(w.TPuntik->isActive());
    QTest::qWait(400);
    EXPECT_TRUE(w.PuntikMapa->isHidden());
    EXPECT_TRUE(w.PuntikProfil->isHidden());
}

namespace {

// Which item window a click opened and in which mode; the window is closed with Storno.
struct TOtevreneOkno {
    std::string okno;
    int rezim = -1;
};

TOtevreneOkno CoSeOtevre(const std::function<void()>& klik)
{
    TOtevreneOkno v;
    QTimer hlidac;
    hlidac.setInterval(5);
    QObject::connect(&hlidac, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (m && m == FMisto) {
            v = {"FMisto", FMisto->Rezim()};
            FMisto->reject();
        } else if (m && m == FObjekt) {
            v = {"FObjekt", -2};
            FObjekt->reject();
        } else if (auto* d = qobject_cast<QDialog*>(m)) {
            v = {d->objectName().toStdString(), -1};
            d->reject();
        }
    });
    hlidac.start();
    klik();
    QTest::qWait(400);
    QApplication::processEvents();
    return v;
}

} // namespace

TEST(MapaMys, ClicksOnTheMapAndTheProfileOpenTheItemsWindowAsViewerOrForEditing)
{
    TOknoMapy t;
    TForm1& w = t.w;
    t.zobrazTrasu(4);
    w.BZoomTrasaClick();
    QApplication::processEvents();
    const std::vector<TUzel*> trasa = MistaTrasy(*w.Trasa);
    ASSERT_GE(trasa.size(), 3u);
    auto pixel = [&](const TUzel* u) {
        int x = 0, y = 0;
        w.Mapa->PrevedNaPixely(u->ZemDelka, u->ZemSirka, x, y);
        return QPoint(x, y);
    };
    // A place on the canvas that the route does not pass.
    TUzel* mimo = nullptr;
    for (TUzel* u : w.Oblast->Uzly->Polozky()) {
        const QPoint p = pixel(u);
        if (std::find(trasa.begin(), trasa.end(), u) == trasa.end() && w.PBMapa->rect().adjusted(20, 20, -20, -20).contains(p) &&
            w.Mapa->NajdiMisto(p.x(), p.y(), 10, true, true, false) == u) {
            mimo = u;
            break;
        }
    }
    ASSERT_NE(mimo, nullptr);
    // A line object across an empty spot of the canvas.
    QPoint prazdne(-1, -1);
    for (int y = 30; y < w.PBMapa->height() - 30 && prazdne.x() < 0; y += 7)
        for (int x = 30; x < w.PBMapa->width() - 30; x += 7)
            if (!w.Mapa->NajdiMisto(x, y, 25, true, true, false) && !w.Mapa->NajdiWpt(x, y, 25)) {
                prazdne = QPoint(x, y);
                break;
            }
    ASSERT_GE(prazdne.x(), 0);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    w.Mapa->PrevedNaSouradnice(prazdne.x() - 15, prazdne.y(), x1, y1);
    w.Mapa->PrevedNaSouradnice(prazdne.x() + 15, prazdne.y(), x2, y2);
    auto* linie = new TEntita;
    linie->ID = 900;
    linie->Typ = TypLinie;
    linie->Nazev = "Potok";
    linie->Body->Pridej(x1, y1);
    linie->Body->Pridej(x2, y2);
    w.Oblast->Entity->Pridej(linie);
    w.KresliMapu();
    QApplication::processEvents();

    const int L = w.Profil->LevyOkraj, T = w.Profil->HorniOkraj;
    struct Pripad {
        const char* popis;
        bool upravy;
        std::function<void()> klik;
        TOtevreneOkno cekane;
    };
    const auto mapou = [&](QPoint p) { return [&w, p] { QTest::mouseClick(w.PBMapa, Qt::LeftButton, {}, p); }; };
    const auto profilem = [&](Qt::MouseButton b, Qt::KeyboardModifiers m) {
        return [&w, b, m, L, T] { QTest::mousePress(w.IProfil, b, m, QPoint(L + 1, T + 5)); };
    };
    const Pripad pripady[] = {
        {"place off the route", false, mapou(pixel(mimo)), {"FMisto", RezimProhlizeni}},
        {"place off the route, editing", true, mapou(pixel(mimo)), {"FMisto", RezimZmena}},
        {"the only selected passing place", false, mapou(pixel(trasa.front())), {"FMisto", RezimProhlizeni}},
        {"route place, editing", true, mapou(pixel(trasa[1])), {"FMisto", RezimZmena}},
        {"line object", false, mapou(prazdne), {"FObjekt", -2}},
        {"profile, Ctrl and left button", false, profilem(Qt::LeftButton, Qt::ControlModifier),
         {"FMisto", RezimProhlizeni}},
        {"profile, middle button, editing", true, profilem(Qt::MiddleButton, {}), {"FMisto", RezimZmena}},
        {"profile, left button alone", false, profilem(Qt::LeftButton, {}), {}},
        {"profile's Informace item", false, [&w] {
             w.NaplnMenuProfilu(0);
             QAction* posledni = w.MLocalInformace->actions().back();
             ASSERT_TRUE(posledni->isEnabled());
             posledni->trigger();
         }, {"FMisto", RezimProhlizeni}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        w.MUpravy->setEnabled(p.upravy);
        // The first passing place alone is selected.
        w.LVPruchoziMista->clearSelection();
        w.LVPruchoziMista->Vyber(0);
        const TOtevreneOkno o = CoSeOtevre(p.klik);
        EXPECT_EQ(o.okno, p.cekane.okno);
        EXPECT_EQ(o.rezim, p.cekane.rezim);
    }
    w.MUpravy->setEnabled(false);
    // Nothing was confirmed: no journal line.
    EXPECT_TRUE(w.Oblast->Report.empty());
}

namespace {

// Runs the event loop until the GPS records window has shown what it loaded.
void PockejNaGps()
{
    for (int i = 0; FGps->Nacitani() && i < 20000; ++i) {
        QApplication::processEvents();
        QThread::msleep(1);
    }
    QApplication::processEvents();
}

// The data of the selected rows of a GPS list.
std::vector<void*> VybranaData(const TSeznamRadku* lv)
{
    std::vector<void*> v;
    for (int i : lv->Vybrane())
        v.push_back(lv->Model()->Radek(i)->Data);
    return v;
}

} // namespace

TEST(MapaMys, AClickOnAWaypointOrATrackShowsItsRowAloneInTheGpsWindow)
{
    TOknoMapy t;
    TForm1& w = t.w;
    // Two waypoints, a track and a route, loaded by the GPS records window.
    testsupport::ScratchDir d;
    const std::string bod = "<ele>300</ele>";
    const auto dva = [&](const char* z) {
        return std::string("<") + z + " lat=\"0\" lon=\"0\">" + bod + "</" + z + "><" + z + " lat=\"0\" lon=\"0\">" +
               bod + "</" + z + ">";
    };
    testsupport::writeFile(d / "z.gpx", "<?xml version=\"1.0\"?><gpx version=\"1.1\">" + dva("wpt") + "<rte>" +
                                            dva("rtept") + "</rte><trk><trkseg>" + dva("trkpt") + "</trkseg></trk></gpx>");
    ASSERT_TRUE(FGps->Zobraz(w.ProstrediGps(), d / "z.gpx"));
    PockejNaGps();
    ASSERT_EQ(FGps->LVWpts->Model()->VratPocet(), 2);
    ASSERT_EQ(FGps->LVTracks->Model()->VratPocet(), 1);
    ASSERT_EQ(FGps->LVRoutes->Model()->VratPocet(), 1);
    auto* prvniBod = static_cast<TWpt*>(FGps->LVWpts->Model()->Radek(0)->Data);
    auto* druhyBod = static_cast<TWpt*>(FGps->LVWpts->Model()->Radek(1)->Data);
    auto* stopa = static_cast<TTrack*>(FGps->LVTracks->Model()->Radek(0)->Data);
    auto* trasa = static_cast<TTrack*>(FGps->LVRoutes->Model()->Radek(0)->Data);
    w.BCelaMapaClick();
    QApplication::processEvents();

    // Spots of the canvas far from every place, path and object, and from each other; the
    // items are moved onto them.
    std::vector<QPoint> mista;
    for (int y = 40; y < w.PBMapa->height() - 40 && mista.size() < 4; y += 9)
        for (int x = 40; x < w.PBMapa->width() - 40 && mista.size() < 4; x += 9) {
            const bool volne = !w.Mapa->NajdiMisto(x, y, 30, true, true, true) && !w.Mapa->NajdiCestu(x, y, 30) &&
                               !w.Mapa->NajdiObjekt(x, y, 30) &&
                               std::all_of(mista.begin(), mista.end(), [&](QPoint p) {
                                   return (p - QPoint(x, y)).manhattanLength() > 120;
                               });
            if (volne)
                mista.emplace_back(x, y);
        }
    ASSERT_EQ(mista.size(), 4u);
    const auto posun = [&](TPlt* b, QPoint p) { w.Mapa->PrevedNaSouradnice(p.x(), p.y(), b->ZemDelka, b->ZemSirka); };
    posun(prvniBod, mista[0]);
    posun(druhyBod, mista[1]);
    for (auto [s, p] : {std::pair{stopa, mista[2]}, std::pair{trasa, mista[3]}}) {
        ASSERT_EQ(s->VratPocet(), 2);
        posun(s->front(), p - QPoint(20, 0));
        posun(s->back(), p + QPoint(20, 0));
    }
    w.KresliMapu();
    QApplication::processEvents();
    ASSERT_EQ(w.Mapa->NajdiWpt(mista[1].x(), mista[1].y(), 5), druhyBod);
    ASSERT_EQ(w.Mapa->NajdiStopu(mista[2].x(), mista[2].y(), 5), stopa);

    // A waypoint's click selects in the waypoints' list; a track's in the tracks' and the
    // routes' lists.
    struct Pripad {
        const char* popis;
        bool otevrene; // the GPS window is open before the click
        QPoint kde;
        QWidget* zalozka;
        std::vector<void*> body, stopy, trasy;
    };
    const Pripad pripady[] = {
        {"waypoint, window closed", false, mista[1], FGps->TSWpts, {druhyBod}, {}, {}},
        {"waypoint, window open", true, mista[1], FGps->TSWpts, {druhyBod}, {}, {}},
        {"track", true, mista[2], FGps->TSTracks, {}, {stopa}, {}},
        {"route, window closed", false, mista[3], FGps->TSRoutes, {}, {}, {trasa}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // Another row of each list selected, on the tracks' tab, and the view of the spots.
        FGps->PCGpx->setCurrentWidget(FGps->TSTracks);
        for (TSeznamRadku* lv : {FGps->LVWpts, FGps->LVTracks, FGps->LVRoutes})
            lv->Vyber(0);
        if (!p.otevrene)
            FGps->close();
        ASSERT_EQ(w.MGps->isChecked(), p.otevrene);
        w.BCelaMapaClick();
        QApplication::processEvents();
        QTest::mouseClick(w.PBMapa, Qt::LeftButton, {}, p.kde);
        EXPECT_TRUE(Dockej([&] { return !w.TMapaClick->isActive(); }));
        QApplication::processEvents();
        EXPECT_TRUE(FGps->isVisible());
        EXPECT_TRUE(w.MGps->isChecked());
        EXPECT_EQ(FGps->PCGpx->currentWidget(), p.zalozka);
        if (p.zalozka == FGps->TSWpts) {
            EXPECT_EQ(VybranaData(FGps->LVWpts), p.body);
        } else {
            EXPECT_EQ(VybranaData(FGps->LVTracks), p.stopy);
            EXPECT_EQ(VybranaData(FGps->LVRoutes), p.trasy);
        }
    }
    FGps->close();
    EXPECT_TRUE(w.Oblast->Report.empty());
}
