// The main window: its size limits, its lists, the view refresh with the route panel and the
// map view's binding, the profile's scroll bars, the map's scrolling and the tabs.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QProgressBar>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QToolButton>
#include <QGroupBox>
#include <chrono>
#include <thread>

#include "app/Unit1Seznamy.h"
#include "platform/Registr.h"
#include "route/Profil.h"
#include "tests/app/Unit1Okno.h"

using okno::TOkno;

TEST(MainWindow, StartsAsTheProgramsWindowWithItsLimits)
{
    TOkno o;
    TForm1& w = *o.w;
    EXPECT_EQ(w.objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sordana 2.52"));
    EXPECT_EQ(w.minimumSize(), QSize(400, 450));
    w.resize(100, 100);
    EXPECT_GE(w.width(), 400);
    EXPECT_GE(w.height(), 450);
    // Nothing of a route is shown before the first refresh.
    EXPECT_FALSE(w.PTrasa->isVisible());
    EXPECT_FALSE(w.PZakazanaMista->isVisible());
    EXPECT_FALSE(w.SBMapaHoriz->isVisible());
    EXPECT_FALSE(w.BPriblizitMapu->isEnabled());
    EXPECT_NE(w.Stat, nullptr);
    EXPECT_EQ(w.Oblast, nullptr);
    EXPECT_EQ(w.Trasa, nullptr);
    EXPECT_FALSE(w.PrvniZobrazeni);
}

TEST(MainWindow, ItineraryHasItsTwentyThreeColumnsInOrder)
{
    TOkno o;
    const char* const ocekavane[] = {
        "Název", "Vzdálenost", "Čas", "Výška", "Zeměpisná šířka", "Zeměpisná délka", "Foto", "Text",
        "Poznámka k místu", "Délka úseku", "Cesta", "Z1", "Z2", "Číslo", "Poznámka k cestě", "Nastoupáno",
        "Sjeto", "Sklon nahoru", "Sklon dolů", "Nastoupáno celkem", "Sjeto celkem", "Úseky nahoru",
        "Úseky dolů"};
    QAbstractItemModel* m = o.w->LVItinerar->model();
    ASSERT_EQ(m->columnCount(), 23);
    for (int i = 0; i < 23; ++i)
        EXPECT_EQ(m->headerData(i, Qt::Horizontal).toString(), QString::fromUtf8(ocekavane[i])) << i;
    QAbstractItemModel* s = o.w->LVStatistika->model();
    ASSERT_EQ(s->columnCount(), 2);
    EXPECT_EQ(s->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Název"));
    EXPECT_EQ(s->headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Hodnota"));
    const QStringList zalozky = {QString::fromUtf8(" Profil "), QString::fromUtf8(" Itinerář "),
                                 QString::fromUtf8(" Statistika ")};
    ASSERT_EQ(o.w->TSTrasa->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(o.w->TSTrasa->tabText(i), zalozky[i]);
}

TEST(MainWindow, ColumnSettingsHideColumnsAndRecordMissingWidths)
{
    TOkno o;
    TForm1& w = *o.w;
    FNast->Itinerar.Sloupec.fill(true);
    FNast->Itinerar.Sloupec[2] = false;
    FNast->Itinerar.SirkaSloupce.fill(-1);
    FNast->Itinerar.SirkaSloupce[3] = 77;
    const int puvodni = w.LVItinerar->header()->sectionSize(5);
    w.NastavSirkySloupcu();
    EXPECT_EQ(w.LVItinerar->header()->sectionSize(2), 0);
    EXPECT_EQ(w.LVItinerar->header()->sectionSize(3), 77); // 96 pixels per inch offscreen
    // A visible column without a stored width keeps its width and records it.
    EXPECT_EQ(w.LVItinerar->header()->sectionSize(5), puvodni);
    EXPECT_EQ(FNast->Itinerar.SirkaSloupce[5], puvodni);
    EXPECT_EQ(FNast->Itinerar.SirkaSloupce[2], -1);
}

TEST(MainWindow, FirstRefreshShowsTheRoutePanelAndBindsTheMapToTheSmallerPicture)
{
    TOkno o;
    o.OtevriOblast();
    TForm1& w = *o.w;
    const int vyskaPred = w.IMapa->height();
    const int vazaniPred = w.PocetVazaniMapy;
    ASSERT_EQ(w.Mapa->VyskaPlatna, vyskaPred);
    w.Trasa = okno::ProjdiOblast(*w.Oblast, 6, 1, "Okruh").release();

    w.ObnovZobrazeni(false, true, false, w.Progress, 100);
    EXPECT_TRUE(w.PTrasa->isVisible());
    EXPECT_LT(w.IMapa->height(), vyskaPred);
    EXPECT_GT(w.PocetVazaniMapy, vazaniPred);
    EXPECT_EQ(w.Mapa->VyskaPlatna, w.IMapa->height());
    EXPECT_EQ(w.Mapa->SirkaPlatna, w.IMapa->width());
    EXPECT_EQ(w.IMapa->Bitmapa.height(), int(w.IMapa->height() * w.IMapa->devicePixelRatioF()));

    // A later refresh leaves the panel and the binding as they are.
    const int vazani = w.PocetVazaniMapy;
    w.ObnovZobrazeni(false, true, false, w.Progress, 100);
    EXPECT_EQ(w.PocetVazaniMapy, vazani);
}

TEST(MainWindow, RefreshSharesTheProgressBetweenItsParts)
{
    TOkno o;
    TForm1& w = *o.w;
    w.Oblast = okno::NactiOblast(o.mapy.path(), 7, 80).release();
    ASSERT_NE(w.Oblast, nullptr);
    w.Trasa = okno::ProjdiOblast(*w.Oblast, 4, 1, "").release();
    struct Pripad {
        bool itinerar, mapa;
        int podil, krok;
    };
    for (const Pripad& p : {Pripad{false, false, 100, 100}, Pripad{true, true, 100, 33}, Pripad{true, false, 100, 50},
                            Pripad{false, true, 30, 15}, Pripad{true, true, 30, 10}}) {
        w.Progress->setValue(0);
        w.ObnovZobrazeni(p.itinerar, p.mapa, false, w.Progress, p.podil);
        EXPECT_EQ(w.KrokPrubehu, p.krok) << p.itinerar << p.mapa << p.podil;
        // The itinerary and the profile move the bar by their steps only; the map's frame takes
        // what is left of the bar.
        if (!p.mapa) {
            EXPECT_LE(w.Progress->value(), p.podil);
        }
    }
}

TEST(MainWindow, ProfileScrollRangesAddThirtyOnlyAcross)
{
    TOkno o;
    TForm1& w = *o.w;
    w.Oblast = okno::NactiOblast(o.mapy.path(), 7, 80).release();
    ASSERT_NE(w.Oblast, nullptr);
    w.Trasa = okno::ProjdiOblast(*w.Oblast, 4, 1, "").release();
    w.ObnovZobrazeni(false, false, false, w.Progress, 100);
    w.TSTrasaChange(0);
    QApplication::processEvents();

    const int sv = w.SBProfilVert->sizeHint().width();
    const int sh = w.SBProfilHoriz->sizeHint().height();
    struct Pripad {
        bool autoX, autoY;
    };
    for (const Pripad& p : {Pripad{false, true}, Pripad{true, false}, Pripad{false, false}, Pripad{true, true}}) {
        FNast->Profil.AutoX = p.autoX;
        FNast->Profil.AutoY = p.autoY;
        w.IProfil->resize(w.PProfil->width() + 500, w.PProfil->height() + 300);
        w.NastavPosuvnikyProfilu();
        EXPECT_EQ(w.SBProfilHoriz->isVisible(), !p.autoX);
        EXPECT_EQ(w.SBProfilVert->isVisible(), !p.autoY);
        if (!p.autoX) {
            EXPECT_EQ(w.SBProfilHoriz->maximum(), 500 + (p.autoY ? 0 : sv) + 30) << p.autoY;
            EXPECT_TRUE(w.SBProfilHoriz->isEnabled());
        }
        if (!p.autoY) {
            EXPECT_EQ(w.SBProfilVert->maximum(), 300 + (p.autoX ? 0 : sh)) << p.autoX;
            EXPECT_TRUE(w.SBProfilVert->isEnabled());
        }
        EXPECT_EQ(w.IProfil->x(), w.IMeritkoY->width());
    }
    // A picture that fits leaves the bars disabled: the horizontal one only once even its 30
    // extra pixels fit.
    FNast->Profil.AutoX = false;
    FNast->Profil.AutoY = false;
    w.IProfil->resize(w.PProfil->width() - sv - 31, w.PProfil->height() - sh - 1);
    w.NastavPosuvnikyProfilu();
    EXPECT_FALSE(w.SBProfilHoriz->isEnabled());
    EXPECT_FALSE(w.SBProfilVert->isEnabled());
    w.IProfil->resize(w.PProfil->width() - sv - 29, w.PProfil->height() - sh - 1);
    w.NastavPosuvnikyProfilu();
    EXPECT_TRUE(w.SBProfilHoriz->isEnabled());
    EXPECT_EQ(w.SBProfilHoriz->maximum(), 1);
}

TEST(MainWindow, OnlyTheEndOfAScrollRedrawsTheMap)
{
    TOkno o;
    o.OtevriOblast();
    TForm1& w = *o.w;
    int kresleni = w.PocetKresleniMapy;
    for (int kod = PosunRadekNahoru; kod < KonecPosuvu; ++kod) {
        w.SBMapaVertScroll(kod);
        EXPECT_EQ(w.PocetKresleniMapy, kresleni) << kod;
    }
    w.SBMapaVertScroll(KonecPosuvu);
    EXPECT_EQ(w.PocetKresleniMapy, ++kresleni);

    // The bars themselves: a step is a whole scroll; dragging draws once, at the release.
    for (QScrollBar* s : {w.SBMapaHoriz, w.SBMapaVert}) {
        s->setRange(0, 1000);
        s->setEnabled(true);
        s->setValue(500);
        QApplication::processEvents();
        kresleni = w.PocetKresleniMapy;
        s->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QApplication::processEvents();
        EXPECT_EQ(w.PocetKresleniMapy, ++kresleni);
        s->setSliderDown(true);
        for (int v = 520; v < 700; v += 30) {
            s->setSliderPosition(v);
            s->triggerAction(QAbstractSlider::SliderMove);
            QApplication::processEvents();
        }
        EXPECT_EQ(w.PocetKresleniMapy, kresleni);
        s->setSliderDown(false);
        QApplication::processEvents();
        EXPECT_EQ(w.PocetKresleniMapy, ++kresleni);
    }
}

TEST(MainWindow, ZoomButtonsDrawOnceAfterTheTimer)
{
    TOkno o;
    o.OtevriOblast();
    TForm1& w = *o.w;
    const int kresleni = w.PocetKresleniMapy;
    w.BPriblizitMapuClick();
    w.BPriblizitMapuClick();
    w.BOddalitMapuClick();
    EXPECT_EQ(w.PocetKresleniMapy, kresleni);
    EXPECT_TRUE(w.TZoomMapa->isActive());
    for (int i = 0; i < 100 && w.TZoomMapa->isActive(); ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    QApplication::processEvents();
    EXPECT_EQ(w.PocetKresleniMapy, kresleni + 1);
}

TEST(MainWindow, TabsShowOneViewOfTheRoute)
{
    TOkno o;
    TForm1& w = *o.w;
    w.Oblast = okno::NactiOblast(o.mapy.path(), 7, 80).release();
    ASSERT_NE(w.Oblast, nullptr);
    w.Trasa = okno::ProjdiOblast(*w.Oblast, 4, 1, "").release();
    w.ObnovZobrazeni(true, false, false, w.Progress, 100);
    for (int z : {1, 2, 0}) {
        w.TSTrasa->setCurrentIndex(z);
        EXPECT_EQ(w.PProfil->isVisible(), z == 0);
        EXPECT_EQ(w.LVItinerar->isVisible(), z == 1);
        EXPECT_EQ(w.LVStatistika->isVisible(), z == 2);
    }
}

TEST(MainWindow, ResizeWithoutAMapViewSetsOnlyTheListsAndTheRouteGroup)
{
    TOkno o;
    TForm1& w = *o.w;
    w.resize(900, 700);
    QApplication::processEvents();
    EXPECT_EQ(w.GBTrasa->maximumHeight(), w.PLevy->height() / 2);
    // The places list's column fills the list, to the width of its viewport.
    EXPECT_EQ(w.LVMista->header()->sectionSize(0), w.LVMista->viewport()->width());
    EXPECT_EQ(w.PocetKresleniMapy, 0);
    EXPECT_EQ(w.PocetVazaniMapy, 0);
}

TEST(MainWindow, FirstShowAppliesTheStoredWindowAndMenuSettings)
{
    testsupport::DocasneNastaveni nastaveni;
    {
        platform::TRegistr reg;
        reg.WriteInteger("Form1", "Sirka", 900);
        reg.WriteInteger("Form1", "Vyska", 640);
        reg.WriteInteger("Mapa", "Detail", 4);
        reg.WriteBool("Itinerar", "Nepojmenovane", false);
        ASSERT_TRUE(reg.Sync());
    }
    TForm1 w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.size(), QSize(900, 640));
    EXPECT_TRUE(w.MDetail[3]->isChecked());
    EXPECT_FALSE(w.MNepojmenovane->isChecked());
    EXPECT_TRUE(w.MAutoNazev->isChecked());
    // The detail item sets the store's field only.
    w.MDetail[0]->trigger();
    EXPECT_EQ(FNast->Mapa.Detail, 1);
    EXPECT_EQ(platform::TRegistr().ReadInteger("Mapa", "Detail", 0), 4);
}

TEST(MainWindow, CloseAsksForTheRouteAndStoresTheSettingsOnlyWhenItCloses)
{
    TOkno o;
    TForm1& w = *o.w;
    w.Oblast = okno::NactiOblast(o.mapy.path(), 7, 80).release();
    ASSERT_NE(w.Oblast, nullptr);
    auto t = okno::ProjdiOblast(*w.Oblast, 3, 1, "Okruh");
    w.OtevriUlozenouTrasu(*t);
    w.TrasaZmenena = true;
    w.resize(850, 620);
    QApplication::processEvents();
    {
        okno::TUzivatel u(2);
        EXPECT_FALSE(w.close());
        ASSERT_EQ(u.Videl.size(), 1u);
    }
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(platform::TRegistr().ValueExists("Form1", "Sirka"));
    {
        okno::TUzivatel u(1);
        EXPECT_TRUE(w.close());
    }
    platform::TRegistr reg;
    EXPECT_EQ(reg.ReadInteger("Form1", "Sirka", 0), 850);
    EXPECT_EQ(reg.ReadString("Form1", "OtevrenaOblast", ""), "7");
    EXPECT_EQ(reg.ReadInteger("Itinerar", "SirkaSloupce0", -5), w.LVItinerar->header()->sectionSize(0));
    EXPECT_EQ(w.Oblast, nullptr);
    EXPECT_EQ(w.Mapa, nullptr);
}

TEST(MainWindow, ProfileZoomFixesTheScaleAndAutomaticBringsItBack)
{
    TOkno o;
    TForm1& w = *o.w;
    w.Oblast = okno::NactiOblast(o.mapy.path(), 7, 80).release();
    ASSERT_NE(w.Oblast, nullptr);
    w.Trasa = okno::ProjdiOblast(*w.Oblast, 6, 1, "").release();
    FNast->Profil.AutoX = true;
    FNast->Profil.AutoY = true;
    w.ObnovZobrazeni(false, false, false, w.Progress, 100);
    QApplication::processEvents();
    ASSERT_NE(w.Profil, nullptr);
    const double automaticky = w.Profil->VratKmNaPixel();
    const int sirka = w.IProfil->width();
    ASSERT_GT(automaticky, 0);
    EXPECT_FALSE(w.SBProfilHoriz->isVisible());
    // Inside the panel less 40 pixels for the axes, plus the picture's own 10.
    EXPECT_LE(sirka, w.PProfil->width() - 40 + 10);

    w.BPriblizitProfilClick();
    EXPECT_FALSE(FNast->Profil.AutoX);
    EXPECT_NEAR(FNast->Profil.PomerX, automaticky / 1.3, 1e-12);
    EXPECT_GT(w.IProfil->width(), sirka);
    EXPECT_TRUE(w.SBProfilHoriz->isVisible());
    w.BOddalitProfilClick();
    EXPECT_NEAR(FNast->Profil.PomerX, automaticky, 1e-12);
    w.BZoomProfiluClick();
    EXPECT_TRUE(FNast->Profil.AutoX);
    EXPECT_TRUE(FNast->Profil.AutoY);
    EXPECT_EQ(w.IProfil->width(), sirka);
}
