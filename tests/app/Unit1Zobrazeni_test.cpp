// The main window's views as the window lays them out: the map view bound over the country
// object, the map's scroll bars by the setting, the place lists' column and the profile at the
// size of its panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>

#include "app/Unit1Seznamy.h"
#include "gps/Gps.h"
#include "mapview/Mapa.h"
#include "model/Stat.h"
#include "platform/Registr.h"
#include "route/Profil.h"
#include "tests/app/Unit1Okno.h"

namespace {

// Generates area 7 into the map folder and opens it as the user opens it: through the
// catalogue and the opening of areas.
void OtevriVygenerovanou(TForm1& w, const std::filesystem::path& mapy, int mist = 120)
{
    gen::Nastaveni n;
    n.mist = mist;
    n.cislo = 7;
    n.seed = 11;
    n.nazev = "Hřebeny";
    ASSERT_TRUE(gen::generuj(n, mapy).Ok());
    w.Stat->NactiHlavickyOblasti(mapy);
    THlavickaOblasti* h = NajdiHlavickuOblasti(w.Stat->Hlavicky, 7);
    ASSERT_NE(h, nullptr);
    w.Stat->OtevreneOblasti.Vyprazdni();
    w.Stat->OtevreneOblasti.Pridej(h);
    w.OtevriOblasti(true);
    ASSERT_NE(w.Mapa, nullptr);
    QApplication::processEvents();
}

struct TOknoSOblasti {
    okno::TOkno o;
    TForm1& w = *o.w;
    void otevri() { OtevriVygenerovanou(w, o.mapy.path()); }
};

using okno::MaBarvu;

} // namespace

// Waypoints and tracks are the country object's: the map of an open area draws them.
TEST(MainWindowViews, WaypointsAndTracksOfTheCountryObjectAreDrawnOverAnOpenArea)
{
    TOknoSOblasti t;
    TForm1& w = t.w;
    t.otevri();
    if (HasFatalFailure())
        return;

    // A waypoint in the middle of the area and a track across it, loaded after the area.
    const double x = (w.Oblast->Zapad + w.Oblast->Vychod) / 2, y = (w.Oblast->Jih + w.Oblast->Sever) / 2;
    auto* bod = new TWpt;
    bod->ZemDelka = x;
    bod->ZemSirka = y;
    w.Stat->Wpts.push_back(bod);
    auto* stopa = new TTrack;
    for (int i = 0; i <= 10; ++i) {
        auto* p = new TPlt;
        p->ZemDelka = w.Oblast->Zapad + (w.Oblast->Vychod - w.Oblast->Zapad) * i / 10;
        p->ZemSirka = w.Oblast->Jih + (w.Oblast->Sever - w.Oblast->Jih) * 0.25;
        stopa->push_back(p);
    }
    w.Stat->Tracks.push_back(stopa);
    w.KresliMapu();

    int px = 0, py = 0;
    w.Mapa->PrevedNaPixely(x, y, px, py);
    EXPECT_EQ(w.Mapa->WptsMapy.size(), 1u);
    EXPECT_TRUE(MaBarvu(w.IMapa->Bitmapa, px, py, 2, FNast->Mapa.BarvaBodu));
    EXPECT_FALSE(w.Mapa->TracksMapy.empty());
    w.Mapa->PrevedNaPixely(x, w.Oblast->Jih + (w.Oblast->Sever - w.Oblast->Jih) * 0.25, px, py);
    EXPECT_TRUE(MaBarvu(w.IMapa->Bitmapa, px, py, 3, FNast->Mapa.BarvaStopy));
}

// The view is bounded by the catalogue's box around its areas; a catalogue that holds no area
// has none, and the working area's own box bounds the view then. An area without places has no
// box at all, and its scroll bars are simply off.
TEST(MainWindowViews, WithoutACatalogueBoxTheAreaBoundsTheView)
{
    okno::TOkno t;
    TForm1& w = *t.w;
    ASSERT_EQ(w.Stat->Hlavicky.VratPocet(), 0);
    t.OtevriOblast();
    if (HasFatalFailure())
        return;
    w.BCelaMapaClick();
    int px = 0, py = 0;
    w.Mapa->PrevedNaPixely((w.Oblast->Zapad + w.Oblast->Vychod) / 2, (w.Oblast->Jih + w.Oblast->Sever) / 2, px, py);
    EXPECT_GT(px, 0);
    EXPECT_LT(px, w.Mapa->SirkaPlatna);
    EXPECT_GT(py, 0);
    EXPECT_LT(py, w.Mapa->VyskaPlatna);
    EXPECT_DOUBLE_EQ(w.Mapa->Zapad, w.Oblast->Zapad);
    EXPECT_DOUBLE_EQ(w.Mapa->Sever, w.Oblast->Sever);

    delete w.Mapa;
    w.Mapa = nullptr;
    delete w.Oblast;
    w.Oblast = new TOblast;
    w.Mapa = new TMapa;
    w.PrizpusobVelikost();
    w.BCelaMapaClick();
    EXPECT_FALSE(w.SBMapaHoriz->isEnabled());
    EXPECT_FALSE(w.SBMapaVert->isEnabled());
}

// The map's scroll bars stand beside the map exactly when the setting asks for them, whether or
// not the view can scroll; the map picture takes the room they leave.
TEST(MainWindowViews, TheMapScrollBarsAreShownExactlyWhenTheSettingIsOn)
{
    for (const bool zapnuto : {false, true}) {
        SCOPED_TRACE(zapnuto ? "scroll bars on" : "scroll bars off");
        testsupport::DocasneNastaveni nastaveni;
        {
            platform::TRegistr reg;
            reg.WriteBool("Mapa", "PosuvneListy", zapnuto);
            ASSERT_TRUE(reg.Sync());
        }
        testsupport::ScratchDir mapy;
        TForm1 w;
        FNast->Prostredi.SlozkaMap = mapy.path().string() + "/";
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.SBMapaHoriz->isVisible(), zapnuto);
        OtevriVygenerovanou(w, mapy.path());
        if (HasFatalFailure())
            return;
        const auto over = [&](const char* kdy, bool ukazat) {
            SCOPED_TRACE(kdy);
            EXPECT_EQ(w.SBMapaHoriz->isVisible(), ukazat);
            EXPECT_EQ(w.SBMapaVert->isVisible(), ukazat);
            EXPECT_EQ(w.IMapa->width() < w.PMapa->width(), ukazat);
            EXPECT_EQ(w.Mapa->SirkaPlatna, w.IMapa->width());
            EXPECT_EQ(w.Mapa->VyskaPlatna, w.IMapa->height());
        };
        over("whole area", zapnuto);
        for (int i = 0; i < 4; ++i)
            w.BPriblizitMapuClick();
        w.TZoomMapaTimer();
        QApplication::processEvents();
        over("zoomed in", zapnuto);
        EXPECT_TRUE(w.SBMapaHoriz->isEnabled());
        // The setting changed while the map is open: the view is bound to the picture's new size.
        FNast->Mapa.PosuvneListy = !zapnuto;
        w.ZobrazPosuvnikyMapy();
        over("setting changed", !zapnuto);
    }
}

// The place lists give their one column the whole width of the list however the side panel
// changes: a wider panel set by the stored layout, a vertical scroll bar when the list fills.
TEST(MainWindowViews, ThePlaceListsColumnFillsTheListAsThePanelChanges)
{
    okno::TOkno t;
    TForm1& w = *t.w;
    const auto radky = [](int pocet) {
        std::vector<platform::TRadek> v(static_cast<size_t>(pocet));
        for (platform::TRadek& r : v)
            r.Caption = "Horn\xED Lhota u Nov\xE9ho M\xECsta nad Metuj\xED"; // windows-1250
        return v;
    };
    for (TSeznamRadku* s : {w.LVMista, w.LVPruchoziMista, w.LVZakazanaMista})
        s->Model()->NastavRadky(radky(2));
    QApplication::processEvents();
    const auto over = [&](const char* kdy) {
        SCOPED_TRACE(kdy);
        for (TSeznamRadku* s : {w.LVMista, w.LVPruchoziMista, w.LVZakazanaMista}) {
            SCOPED_TRACE(s->objectName().toStdString());
            EXPECT_EQ(s->header()->sectionSize(0), s->viewport()->width());
        }
    };
    over("at the first show");
    // The stored panel width is applied without a move of the splitter by the user.
    const int celkem = w.SPravy->width();
    w.SPravy->setSizes({celkem - 380, 380});
    QApplication::processEvents();
    ASSERT_GE(w.PLevy->width(), 370);
    over("in a wider panel");
    w.LVMista->Model()->NastavRadky(radky(200));
    // The list lays its rows out and then its scroll bars, each in a deferred step.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    ASSERT_TRUE(w.LVMista->verticalScrollBar()->isVisible());
    over("with a vertical scroll bar");
}

// With both axes automatic the profile spans its panel less the room of its axes: at the first
// show, after the panel is resized by the layout, and when it comes back on its tab.
TEST(MainWindowViews, TheProfileIsDrawnAtTheSizeOfItsPanel)
{
    testsupport::DocasneNastaveni nastaveni;
    testsupport::ScratchDir mapy;
    TForm1 w;
    FNast->Prostredi.SlozkaMap = mapy.path().string() + "/";
    FNast->Profil.AutoX = true;
    FNast->Profil.AutoY = true;
    w.Oblast = okno::NactiOblast(mapy.path(), 7, 80).release();
    ASSERT_NE(w.Oblast, nullptr);
    // The route is shown before the window is: its panels have not been laid out yet.
    const auto trasa = okno::ProjdiOblast(*w.Oblast, 6, 1, "Okruh");
    w.OtevriUlozenouTrasu(*trasa);
    w.show();
    QApplication::processEvents();

    const auto over = [&](const char* kdy) {
        SCOPED_TRACE(kdy);
        ASSERT_NE(w.Profil, nullptr);
        // The picture is the profile's columns plus 10 pixels; the columns fill the panel less
        // 40 pixels for the axes (at 96 pixels per inch, as the offscreen screen has).
        EXPECT_NEAR(w.IProfil->width(), w.PProfil->width() - 40 + 10, 2);
        EXPECT_NEAR(w.IProfil->height(), w.PProfil->height() - 40 + 40, 2);
    };
    over("first show");
    w.SDolni->setSizes({w.SDolni->height() - 300, 300});
    w.SPravy->setSizes({w.SPravy->width() - 260, 260});
    QApplication::processEvents();
    over("panel resized");
    w.TSTrasa->setCurrentIndex(1);
    w.resize(w.width() + 150, w.height() + 60);
    QApplication::processEvents();
    w.TSTrasa->setCurrentIndex(0);
    QApplication::processEvents();
    over("back on its tab");
    w.TrasaZmenena = false;
}

// The first view of an opened area is the whole area in the whole map, also when the window only
// gets its final size after the area opened (maximised at start); once the user has changed the
// view, a new size keeps the zoom.
TEST(MainWindowViews, TheFirstViewFitsTheAreaIntoTheRoomTheWindowEndsUpWith)
{
    TOknoSOblasti t;
    TForm1& w = t.w;
    t.otevri();
    if (HasFatalFailure())
        return;
    // The area's box in map pixels fills the map to its margins along one side and lies inside
    // it along the other.
    const auto celaOblast = [&](const char* kdy) {
        SCOPED_TRACE(kdy);
        const TMapa& m = *w.Mapa;
        ASSERT_EQ(m.SirkaPlatna, w.IMapa->width());
        ASSERT_EQ(m.VyskaPlatna, w.IMapa->height());
        int l = 0, h = 0, p = 0, d = 0;
        ASSERT_TRUE(m.MaOkrajeOblasti);
        m.PrevedNaPixely(m.OkrajeOblasti.W, m.OkrajeOblasti.N, l, h);
        m.PrevedNaPixely(m.OkrajeOblasti.E, m.OkrajeOblasti.S, p, d);
        EXPECT_GE(l, m.Okraj - 1);
        EXPECT_GE(h, m.Okraj - 1);
        EXPECT_LE(p, m.SirkaPlatna - m.Okraj + 1);
        EXPECT_LE(d, m.VyskaPlatna - m.Okraj + 1);
        EXPECT_TRUE(p - l >= m.SirkaPlatna - 2 * m.Okraj - 2 || d - h >= m.VyskaPlatna - 2 * m.Okraj - 2)
            << l << " " << h << " " << p << " " << d << " in " << m.SirkaPlatna << " x " << m.VyskaPlatna;
    };
    celaOblast("opened");
    const QSize mapa = w.IMapa->size();
    w.resize(w.width() + 700, w.height() + 400);
    QApplication::processEvents();
    ASSERT_GT(w.IMapa->width(), mapa.width() + 500);
    celaOblast("the window grown");
    const int snimky = w.PocetKresleniMapy;
    w.resize(w.width() - 300, w.height() - 300);
    QApplication::processEvents();
    celaOblast("the window shrunk");
    EXPECT_GT(w.PocetKresleniMapy, snimky);

    // A step in: the view is the user's now and keeps its zoom at the next size.
    w.Mapa->Pribliz(-1, -1);
    const double k = w.Mapa->PixeluNaStupenX;
    w.resize(w.width() + 200, w.height() + 100);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(w.Mapa->PixeluNaStupenX, k);
    // So does the whole map chosen by the user.
    w.BCelaMapaClick();
    const double cela = w.Mapa->PixeluNaStupenX;
    w.resize(w.width() + 200, w.height() + 100);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(w.Mapa->PixeluNaStupenX, cela);
}
