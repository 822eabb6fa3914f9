// The track window: its point rows, removing points, the wheel zoom of its profile, the waypoint
// search, the conversion into places and paths (also from the GPS records window in editing mode,
// with the main window's undo), the saves, the web page and the map print; and how the GPS
// records window opens it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QIcon>
#include <QTabBar>
#include <QMenu>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QThread>
#include <QToolButton>
#include <QWheelEvent>
#include <cmath>

#include "app/ExportGpx.h"
#include "app/ExportHtml.h"
#include "app/GpsZaznamy.h"
#include "app/Nastaveni.h"
#include "app/Stopa.h"
#include "app/Tisk.h"
#include "app/Unit1Seznamy.h"
#include "gps/GpxCteni.h"
#include "gps/GpxZapis.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/DatumCas.h"
#include "platform/Registr.h"
#include "publishing/StrankaTrasy.h"
#include "route/Profil.h"
#include "settings/NastaveniOken.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "tests/app/Orezani.h"
#include "tests/app/Unit1Okno.h"
#include "tests/support/StrankaHtml.h"

namespace {

namespace fs = std::filesystem;

// Makes one track point on the heap. cas counts days, with the time of day as its fraction: the
// whole part goes to Datum and the rest to Cas, so a fraction of 0.25 is 6:00. The default 0
// leaves both fields at 0, which the time search test below treats as a point without a time
// stamp.
TPlt* Bod(double delka, double sirka, double vyska, const std::string& nazev = "", double cas = 0)
{
    auto* b = new TPlt;
    b->ZemDelka = delka;
    b->ZemSirka = sirka;
    b->Vyska = vyska;
    b->Nazev = nazev;
    b->Datum = std::floor(cas);
    b->Cas = cas - std::floor(cas);
    return b;
}

// A track of n points going east about 150 m apart, a minute apart from 30.6.2019 10:00.
void Naplnit(TTrack& t, int n)
{
    // One day has 1440 minutes, so adding i / 1440.0 puts point i exactly i minutes after 10:00.
    // Point i also has the height 300 + 10 * i and the name "b" + i; the tests below count on
    // these values.
    const double start = *platform::encodeDate(2019, 6, 30) + *platform::encodeTime(10, 0, 0);
    for (int i = 0; i < n; ++i)
        t.Pridej(Bod(14.0 + 0.002 * i, 50.0, 300 + 10 * i, "b" + std::to_string(i), start + i / 1440.0));
    // Both are set because the window's default title comes from the name, and from the file name
    // in Komentar once the name is empty.
    t.Nazev = "Okruh";
    t.Komentar = "okruh.gpx";
}

// Reads the cell from the list's model, so the row need not be scrolled into view or painted.
QString Text(const TSeznamRadku* lv, int r, int c) { return lv->Model()->Text(r, c); }

// Shows the main window's GPS window loading the file and waits for the load; its notices are
// answered.
void NactiDoGps(okno::TOkno& o, const fs::path& soubor)
{
    // Has to exist before Zobraz, so that a notice raised during the load finds an answer instead
    // of blocking the test.
    okno::TUzivatel zrusi(0);
    FGps->Zobraz(o.w->ProstrediGps(), soubor);
    // The load finishes only while events are processed. The limit of 20000 rounds with 1 ms of
    // sleep gives up after some 20 seconds; nothing is reported here, so the callers check the
    // number of listed tracks themselves.
    for (int i = 0; FGps->Nacitani() && i < 20000; ++i) {
        QApplication::processEvents();
        QThread::msleep(1);
    }
    // One more round handles what the end of the load has left in the event queue.
    QApplication::processEvents();
}

// Makes exactly the given rows the selection, going through the selection model so that the window
// reacts as it does to a user's choice. An empty list leaves nothing selected.
void Vyber(TSeznamRadku* lv, std::initializer_list<int> radky)
{
    // Needed because the Select flag below adds to the selection and would keep rows chosen
    // earlier.
    lv->clearSelection();
    for (int r : radky)
        lv->selectionModel()->select(lv->Model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The track window over a scratch settings store, shown without its modal run.
struct TStopaOkno {
    // Must stay the first member: members are initialised in the order of declaration, and s is
    // bound to *FStopa only after the main window has been built.
    okno::TOkno o;
    TFStopa& s;
    TTrack stopa;
    TOblast oblast;

    // Fills the track before Otevri, which receives the addresses of stopa and oblast. A test that
    // changes the points directly calls Otevri again to have the rows made anew.
    explicit TStopaOkno(int bodu = 5, bool rezimUprav = false) : s(*FStopa)
    {
        Naplnit(stopa, bodu);
        s.Otevri(&stopa, &oblast, o.w->Stat, &o.w->Nazvy, rezimUprav);
        s.show();
        QApplication::processEvents();
    }
    // Runs before the members are destroyed, so the window is already hidden when the track and
    // the area it was given go away.
    ~TStopaOkno() { s.hide(); }
};

} // namespace

TEST(TrackWindow, EveryPointIsARowAndTheProfileAndStatisticsAreDrawn)
{
    TStopaOkno t(3);
    auto it = t.stopa.begin();
    (*it)->Nazev.clear();
    (*it)->Vyska = 0;
    (*std::next(it))->Vyska = 310.5;
    (*std::next(it))->Komentar = "pozn";
    // The points were changed behind the window's back, so it is opened again to read them.
    t.s.Otevri(&t.stopa, &t.oblast, t.o.w->Stat, &t.o.w->Nazvy, false);
    ASSERT_EQ(t.s.LVTrack->Model()->VratPocet(), 3);
    EXPECT_EQ(Text(t.s.LVTrack, 0, 0), QStringLiteral("(bod)"));
    EXPECT_EQ(Text(t.s.LVTrack, 0, 1), QString()) << "a height of exactly 0 is left empty";
    // 310.5 tells the roundings apart: half to even would give 310.
    EXPECT_EQ(Text(t.s.LVTrack, 1, 1), QStringLiteral("311")) << "rounded half away from zero";
    // Row 1 is the second point, one minute after the start at 10:00.
    EXPECT_EQ(Text(t.s.LVTrack, 1, 4), QStringLiteral("30.6.2019"));
    EXPECT_EQ(Text(t.s.LVTrack, 1, 5), QStringLiteral("10:01:00"));
    EXPECT_EQ(Text(t.s.LVTrack, 1, 6), QStringLiteral("pozn"));
    EXPECT_FALSE(Text(t.s.LVTrack, 2, 2).isEmpty());
    ASSERT_NE(t.s.TrasaVysky(), nullptr);
    EXPECT_EQ(t.s.TrasaVysky()->Uzly->VratPocet(), 3);
    EXPECT_NE(t.s.Profil(), nullptr);
    EXPECT_TRUE(t.s.IProfil->isVisibleTo(&t.s));
    EXPECT_GT(t.s.LVStatistika->Model()->VratPocet(), 0);
    EXPECT_EQ(t.s.VychoziTitulek(), "Okruh");
    t.stopa.Nazev.clear();
    // With the name gone the title is the comment "okruh.gpx" without its extension, hence the
    // small first letter.
    EXPECT_EQ(t.s.VychoziTitulek(), "okruh");
    EXPECT_FALSE(t.s.MAdministrace->menuAction()->isVisible()) << "outside editing mode";
    // The heights are now 0, 310.5 and 320, so the highest is above 300. The limit of 50 used for
    // the second chart lies between those heights and the speeds, and so shows which of the two is
    // drawn.
    EXPECT_GT(t.s.Profil()->VratNejvyssi(), 300);
    // The second chart shows the speeds (about 8.6 km/h here) in place of the heights.
    t.s.CTypProfilu->setCurrentIndex(1);
    ASSERT_NE(t.s.Profil(), nullptr);
    EXPECT_LT(t.s.Profil()->VratNejvyssi(), 50);

    // One point is no profile.
    TTrack jeden;
    // A profile needs a stretch between two points. The same opening also turns editing mode on,
    // which brings the administration menu back.
    jeden.Pridej(Bod(14, 50, 300));
    t.s.Otevri(&jeden, &t.oblast, t.o.w->Stat, &t.o.w->Nazvy, true);
    EXPECT_EQ(t.s.Profil(), nullptr);
    EXPECT_FALSE(t.s.IProfil->isVisibleTo(&t.s));
    EXPECT_TRUE(t.s.MAdministrace->menuAction()->isVisible());
}

TEST(TrackWindow, RemovingPointsReselectsAndRemakesTheRoutes)
{
    // The row expected to be selected is the first removed index, but at most the last row left.
    // Removing rows 1 and 2 of five selects 1; removing rows 3 and 4 leaves rows 0 to 2, so 3
    // becomes 2. With no row left nothing is selected, written as -1.
    struct Pripad {
        const char* nazev;
        std::initializer_list<int> vybrane;
        int zbyva;
        int vybrany; // -1 for none
        const char* prvniZbyly;
    } const pripady[] = {
        {"two in the middle: the row after them", {1, 2}, 3, 1, "b0"},
        {"the last rows: the new last row", {3, 4}, 3, 2, "b0"},
        {"the first row", {0}, 4, 0, "b1"},
        {"every row: nothing left and no profile", {0, 1, 2, 3, 4}, 0, -1, ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TStopaOkno t(5);
        Vyber(t.s.LVTrack, p.vybrane);
        EXPECT_TRUE(t.s.MOdstranitBod->isEnabled());
        t.s.MOdstranitBod->trigger();
        EXPECT_EQ(t.stopa.VratPocet(), p.zbyva);
        EXPECT_EQ(t.s.LVTrack->Model()->VratPocet(), p.zbyva);
        EXPECT_EQ(t.s.LVTrack->Vybrane(), p.vybrany < 0 ? std::vector<int>{} : std::vector<int>{p.vybrany});
        EXPECT_TRUE(t.s.Vysledek().StopaZmenena);
        // Even with all points removed the two routes exist and are merely empty; only the profile
        // disappears, as soon as fewer than two points remain.
        ASSERT_NE(t.s.TrasaVysky(), nullptr);
        EXPECT_EQ(t.s.TrasaVysky()->Uzly->VratPocet(), p.zbyva);
        EXPECT_EQ(t.s.TrasaRychlosti()->Uzly->VratPocet(), p.zbyva);
        if (p.zbyva > 0)
            EXPECT_EQ(Text(t.s.LVTrack, 0, 0), QString::fromLatin1(p.prvniZbyly));
        EXPECT_EQ(t.s.Profil() != nullptr, p.zbyva >= 2);
        // The command follows the selection: a row is selected again whenever any is left, so it
        // is disabled only for the empty track.
        EXPECT_EQ(t.s.MOdstranitBod->isEnabled(), p.zbyva > 0);
    }
}

TEST(TrackWindow, OnePointSelectedPutsTheBlinkingDotOnTheProfile)
{
    TStopaOkno t(5);
    Vyber(t.s.LVTrack, {2});
    EXPECT_TRUE(t.s.PuntikProfil->isVisibleTo(&t.s));
    EXPECT_TRUE(t.s.TPuntik->isActive());
    int x = 0, y = 0;
    double d = 0;
    // The place of point 2 on the profile is its distance along the route, the sum of the first
    // two path lengths. Its height is 300 + 10 * 2 = 320, which is passed to PrevedBodNaPixel
    // below.
    for (int k = 0; k < 2; ++k)
        d += t.s.TrasaVysky()->VlastniHrany[size_t(k)]->Delka;
    t.s.Profil()->PrevedBodNaPixel(d, 320, x, y);
    // The dot is centred on the computed pixel, so half its size is taken off; vertically it also
    // sits one pixel higher.
    EXPECT_EQ(t.s.PuntikProfil->x(), x - t.s.PuntikProfil->width() / 2);
    EXPECT_EQ(t.s.PuntikProfil->y(), y - 1 - t.s.PuntikProfil->height() / 2);
    // The timer's method is called directly, so the test does not wait for the interval. The dot
    // was visible, so one call hides it.
    t.s.TPuntikTimer();
    EXPECT_FALSE(t.s.PuntikProfil->isVisibleTo(&t.s)) << "the timer blinks it";
    // With two rows selected there is no single point to mark: the timer stops and the dot goes
    // away.
    Vyber(t.s.LVTrack, {1, 2});
    EXPECT_FALSE(t.s.TPuntik->isActive());
    EXPECT_FALSE(t.s.PuntikProfil->isVisibleTo(&t.s));
}

TEST(TrackWindow, TheWheelZoomsTheProfileOnlyWithAutomaticWidthOff)
{
    TStopaOkno t(5);
    // Sends an Enter event before the wheel event, because the window zooms only when the pointer
    // last entered the profile. A delta of 120 is one notch of a usual wheel.
    auto kolecko = [&](int delta) {
        QEvent vstup(QEvent::Enter);
        QApplication::sendEvent(t.s.IProfil, &vstup);
        QWheelEvent w(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(t.s.IProfil, &w);
    };
    // One notch changes the ratio by the factor 1.3: 0.026 / 1.3 = 0.02, and two notches divide by
    // 1.69. A result outside 0.01 to 1.0 is dropped and the old value kept, not moved to the
    // limit: 0.012 / 1.3 is about 0.0092, and 0.9 * 1.3 = 1.17.
    struct Pripad {
        bool autoX;
        double pred;
        int delta;
        double po;
    } const pripady[] = {
        {true, 0.02, 120, 0.02},          // automatic width: nothing
        {false, 0.026, 120, 0.02},        // one step in
        {false, 0.02, 240, 0.02 / 1.69},  // two steps in
        {false, 0.012, 120, 0.012},       // would go below 0.01
        {false, 0.5, -120, 0.65},         // one step out
        {false, 0.9, -120, 0.9},          // would go above 1.0
    };
    for (const Pripad& p : pripady) {
        FNast->Profil.AutoX = p.autoX;
        FNast->Profil.PomerX = p.pred;
        kolecko(p.delta);
        EXPECT_NEAR(FNast->Profil.PomerX, p.po, 1e-12) << p.autoX << " " << p.pred << " " << p.delta;
    }
    // Over the point list the wheel is the list's.
    FNast->Profil.PomerX = 0.5;
    // Automatic width is still off from the last row and 0.5 has room both ways, so only the
    // pointer's place can explain that nothing changes.
    QEvent vstup(QEvent::Enter);
    QApplication::sendEvent(t.s.LVTrack, &vstup);
    EXPECT_FALSE(t.s.KoleckoNadProfilem(120));
    EXPECT_EQ(FNast->Profil.PomerX, 0.5);
}

TEST(TrackWindow, WaypointsMarkTheNearestPointWithin100MetresOrOneMinute)
{
    TStopaOkno t(5);
    const double start = *platform::encodeDate(2019, 6, 30) + *platform::encodeTime(10, 0, 0);
    TWpts& w = t.o.w->Stat->Wpts;
    // By position: near point 1, farther than 100 m from every point, two near point 3.
    auto wpt = [&](double delka, double sirka, double cas) {
        auto* b = new TWpt;
        b->ZemDelka = delka;
        b->ZemSirka = sirka;
        b->Datum = std::floor(cas);
        b->Cas = cas - std::floor(cas);
        w.Pridej(b);
    };
    // The points lie at 14.000, 14.002 and so on, all at latitude 50. This waypoint is about 7 m
    // east and 33 m north of point 1, well within 100 m.
    wpt(14.0021, 50.0003, 0);
    wpt(14.004, 50.002, 0); // about 220 m north of point 2
    wpt(14.006, 50.0005, 0);
    wpt(14.0062, 49.9996, 0);
    t.s.MWptsPodlePolohyClick();
    // Row 3 appears once although two waypoints mark it, and the waypoint beyond 100 m marks
    // nothing.
    EXPECT_EQ(t.s.LVTrack->Vybrane(), (std::vector<int>{1, 3}));

    // By time: 30 s after point 2, 2 min after the last point, a waypoint without a time.
    w.SmazVse();
    // 2.4 minutes is 24 s after point 2 and 36 s before point 3, so point 2 is the nearest. The
    // position 0, 0 plays no part in the search by time.
    wpt(0, 0, start + 2.4 / 1440);
    // The last point is at minute 4, so this waypoint is two minutes away from it and over the
    // limit.
    wpt(0, 0, start + 6.0 / 1440);
    wpt(0, 0, 0);
    t.s.MWptsPodleCasuClick();
    EXPECT_EQ(t.s.LVTrack->Vybrane(), (std::vector<int>{2}));
    // Point 3 would be the nearest to minute 3.1. Without its time, point 4 is 0.9 minutes away
    // and point 2 is 1.1, so only point 4 is within the minute.
    auto* b3 = *std::next(t.stopa.begin(), 3);
    b3->Datum = 0;
    b3->Cas = 0;
    // The earlier waypoint at 2.4 minutes would otherwise mark row 2 again.
    w.SmazVse();
    wpt(0, 0, start + 3.1 / 1440);
    t.s.MWptsPodleCasuClick();
    EXPECT_EQ(t.s.LVTrack->Vybrane(), (std::vector<int>{4})) << "point 3 has no time stamp: the nearest timed one";
}

TEST(TrackWindow, ATrackBecomesPlacesAndPathsReusingAPlaceWithin50Metres)
{
    // Each new place and each new path adds one line to the area's journal, so radkuZurnalu is the
    // sum of the other two counts: 2 + 1, 1 + 1 and 3 + 2.
    struct Pripad {
        const char* nazev;
        bool blizkeMisto;  // a place 30 m from the first point exists
        std::initializer_list<int> vybrane;
        int novychMist, cest, radkuZurnalu;
    } const pripady[] = {
        {"three points, none selected", false, {}, 2, 1, 3},
        {"the first point reuses a near place", true, {}, 1, 1, 2},
        {"a selected middle point splits the path", false, {1}, 3, 2, 5},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TStopaOkno t(3, true);
        TUzel* stary = nullptr;
        if (p.blizkeMisto) {
            stary = new TUzel;
            stary->ID = 40;
            stary->Nazev = "Stará";
            stary->ZemDelka = 14.0;
            // 0.00027 degrees of latitude is about 30 m, inside the 50 m within which an existing
            // place is used instead of a new one.
            stary->ZemSirka = 50.00027;
            t.oblast.Uzly->Pridej(stary);
        }
        // Gives the area a highest path ID of 70, so the first new path must get 71 and can be
        // found by it below.
        auto* h = new THrana;
        h->ID = 70;
        t.oblast.Hrany->Pridej(h);
        const int mistPred = t.oblast.Uzly->VratPocet();
        // A selected point becomes a place between the two ends: with row 1 marked, the three
        // points give the paths b0 to b1 and b1 to b2.
        Vyber(t.s.LVTrack, p.vybrane);
        t.s.Pevenamstaacesty1->trigger();
        EXPECT_TRUE(t.s.Vysledek().OblastZmenena);
        EXPECT_EQ(t.oblast.Uzly->VratPocet() - mistPred, p.novychMist);
        ASSERT_EQ(t.oblast.Hrany->VratPocet(), 1 + p.cest);
        EXPECT_EQ(int(t.oblast.Report.size()), p.radkuZurnalu);
        for (const std::string& r : t.oblast.Report)
            EXPECT_EQ(r.rfind("VYTVORENI ", 0), 0u) << r;
        // The new path of the first point: next ID, the first point as its start.
        THrana* prvni = t.oblast.Hrany->NajdiPodleID(71);
        ASSERT_NE(prvni, nullptr);
        ASSERT_NE(prvni->Uzel1, nullptr);
        ASSERT_NE(prvni->Uzel2, nullptr);
        // The old place must be the path's very start, the same object and not a copy at the same
        // position.
        EXPECT_EQ(prvni->Uzel1 == stary, p.blizkeMisto);
        if (!p.blizkeMisto)
            EXPECT_EQ(prvni->Uzel1->ID, 0) << "the highest ID of no places is -1";
        const TPlt* b0 = *t.stopa.begin();
        const TPlt* b1 = *std::next(t.stopa.begin());
        const TPlt* b2 = *std::next(t.stopa.begin(), 2);
        // Length along the slope in kilometres. The heights are in metres, hence the division by
        // 1000 before the two squares are added.
        auto delka3d = [](const TPlt* a, const TPlt* b) {
            const double d = SpocitejVzdalenostKm(a->ZemDelka, a->ZemSirka, b->ZemDelka, b->ZemSirka);
            return std::sqrt(d * d + std::pow((a->Vyska - b->Vyska) / 1000, 2));
        };
        if (p.vybrane.size() == 0) {
            EXPECT_EQ(prvni->Uzel2->ZemDelka, b2->ZemDelka);
            ASSERT_EQ(prvni->Tvar->VratPocet(), 1) << "the middle point is the shape";
            EXPECT_EQ(prvni->Tvar->VratPrvni()->x, b1->ZemDelka);
            // The passed point also goes into the path's height profile, at its distance from the
            // start of the path.
            ASSERT_EQ(prvni->Profil->VratPocet(), 1);
            EXPECT_NEAR(prvni->Profil->VratPrvni()->x, delka3d(b0, b1), 1e-12);
            // The length is rounded to whole metres once, after the sum. Two stretches of about
            // 0.1433 km give 0.287; rounding each of them first would give 0.286.
            EXPECT_NEAR(prvni->Delka, std::round((delka3d(b0, b1) + delka3d(b1, b2)) * 1000) / 1000, 1e-12);
        } else {
            EXPECT_EQ(prvni->Tvar->VratPocet(), 0);
            EXPECT_EQ(prvni->Uzel2->Nazev, "b1");
        }
        EXPECT_FALSE(t.s.isVisible()) << "the window closes";
    }
}

// The main window in editing mode over a generated area, with the GPS window loading a file of two
// tracks: a closed one ("Okruh") and an open one ("Cesta") of four points about 300 m apart.
struct TUpravyZGps {
    okno::TOkno o;
    TForm1& w = *o.w;
    testsupport::ScratchDir d;
    std::vector<std::pair<double, double>> cesta;

    TUpravyZGps()
    {
        o.OtevriVRezimuUprav({21, 22}, 22);
        // Points far from every place of the area, so that each makes a new one.
        const double x0 = (w.Oblast->Zapad + w.Oblast->Vychod) / 2, y0 = (w.Oblast->Jih + w.Oblast->Sever) / 2;
        // Dividing 0.3 km by the length of one degree of latitude gives the step in degrees for
        // 300 m, roughly 0.0027.
        const double krok = 0.3 / SpocitejVzdalenostKm(x0, y0, x0, y0 + 1);
        // Moves a north-south column of four points eastwards by 0.001 degrees until each point is
        // more than 200 m from its nearest place. That is well over the 50 m for reusing a place,
        // so the counts in the test do not depend on the generated area.
        for (double dx = 0; cesta.empty() && dx < 0.2; dx += 0.001) {
            std::vector<std::pair<double, double>> v;
            for (int i = 0; i < 4; ++i)
                v.push_back({x0 + dx, y0 + i * krok});
            bool daleko = true;
            for (const auto& [x, y] : v) {
                // An area without places gives no nearest one; the point then counts as far
                // enough.
                const TUzel* u = w.Oblast->Uzly->NajdiNejblizsi(x, y);
                daleko = daleko && (!u || SpocitejVzdalenostKm(u->ZemDelka, u->ZemSirka, x, y) > 0.2);
            }
            if (daleko)
                cesta = v;
        }
        EXPECT_FALSE(cesta.empty());
        auto stopa = [](const char* nazev, const std::vector<std::pair<double, double>>& body) {
            std::string s = std::string("<trk><name>") + nazev + "</name><trkseg>";
            for (const auto& [x, y] : body)
                s += "<trkpt lat=\"" + platform::formatGeneral(y) + "\" lon=\"" + platform::formatGeneral(x) +
                     "\"><ele>500</ele></trkpt>";
            return s + "</trkseg></trk>";
        };
        // The last point is put krok / 20, so 15 m, from the first. That is within the 50 m for
        // reuse, so the track's end would fall on the place made for its start.
        std::vector<std::pair<double, double>> okruh = cesta;
        okruh.back() = {cesta.front().first, cesta.front().second + krok / 20}; // 15 m from the start
        testsupport::writeFile(d / "stopy.gpx", "<?xml version=\"1.0\"?><gpx version=\"1.1\">" + stopa("Okruh", okruh) +
                                                    stopa("Cesta", cesta) + "</gpx>");
    }
    // Finds the track by its name in the first column, so the tests do not rely on the order in
    // which the GPS window lists the two tracks.
    void vyberStopu(const char* nazev)
    {
        for (int r = 0; r < FGps->LVTracks->Model()->VratPocet(); ++r)
            if (Text(FGps->LVTracks, r, 0) == QString::fromLatin1(nazev)) {
                FGps->LVTracks->clearSelection();
                FGps->LVTracks->Vyber(r);
            }
    }
    int radkuMist() const { return w.LVMista->Model()->VratPocet(); }
};

TEST(TrackWindow, InEditingModeTheGpsWindowsTrackBecomesPlacesAndPathsThatTheMainWindowUndoes)
{
    TUpravyZGps t;
    ASSERT_TRUE(t.w.Mapa && t.w.Mapa->RezimUprav);
    ASSERT_FALSE(t.cesta.empty());
    NactiDoGps(t.o, t.d / "stopy.gpx");
    ASSERT_EQ(FGps->LVTracks->Model()->VratPocet(), 2);
    TOblast& oblast = *t.w.Oblast;
    // The counts are taken after the load and before any conversion; later checks compare with
    // them because the generated area already has places and paths of its own.
    const int mist = oblast.Uzly->VratPocet(), cest = oblast.Hrany->VratPocet(), radek = t.radkuMist();
    ASSERT_TRUE(oblast.Report.empty());
    ASSERT_FALSE(t.w.MZpet->isEnabled());

    // The closed track would give a path from its first place back to it: refused, nothing made,
    // the window stays open.
    t.vyberStopu("Okruh");
    std::vector<okno::TDialog> videl;
    bool administrace = false, otevreno = false;
    // Has to be set up before the click on BDetail, which returns only once the modal window has
    // closed. The steps therefore run inside, note what they see in the outer variables, and close
    // the window at the end.
    okno::Potom(FStopa, [&] {
        administrace = FStopa->MAdministrace->menuAction()->isVisible();
        {
            // Lives only for the conversion, so its list holds just the refusal; the list is
            // copied out before the object ends.
            okno::TUzivatel uzivatel;
            FStopa->Pevenamstaacesty1->trigger();
            videl = uzivatel.Videl;
        }
        otevreno = FStopa->isVisible();
        FStopa->MZavrit->trigger();
    });
    FGps->BDetail->click();
    EXPECT_TRUE(administrace) << "the command is there in editing mode";
    EXPECT_TRUE(otevreno);
    ASSERT_EQ(videl.size(), 1u);
    // The message counts points from 1, so point 4 is the last one, the one lying 15 m from the
    // start.
    EXPECT_NE(videl[0].text.find("Bod 4 by ukon\xC4\x8Dil cestu"), std::string::npos) << videl[0].text;
    EXPECT_EQ(oblast.Uzly->VratPocet(), mist);
    EXPECT_EQ(oblast.Hrany->VratPocet(), cest);
    EXPECT_TRUE(oblast.Report.empty());
    EXPECT_FALSE(t.w.MZpet->isEnabled());

    // The open track with its third point marked: three places, two paths, one line each; the main
    // window lists the places and offers undo and save.
    t.vyberStopu("Cesta");
    // Taken before the conversion, so that a later increase proves the map was drawn again.
    const int kresleni = t.w.PocetKresleniMapy;
    okno::Potom(FStopa, [] {
        // Nothing closes the window here, because a successful conversion does it itself. Places
        // arise at points 0, 2 and 3 and paths from 0 to 2 and from 2 to 3, which makes five
        // journal lines; point 1 only shapes the first path.
        Vyber(FStopa->LVTrack, {2});
        FStopa->Pevenamstaacesty1->trigger();
    });
    FGps->BDetail->click();
    EXPECT_FALSE(FStopa->isVisible());
    EXPECT_EQ(oblast.Uzly->VratPocet(), mist + 3);
    EXPECT_EQ(oblast.Hrany->VratPocet(), cest + 2);
    EXPECT_EQ(oblast.Report.size(), 5u);
    EXPECT_EQ(t.radkuMist(), radek + 3);
    EXPECT_TRUE(t.w.MZpet->isEnabled() && t.w.BZpet->isEnabled());
    EXPECT_TRUE(t.w.MUlozitOblast->isEnabled() && t.w.BUlozitOblast->isEnabled());
    EXPECT_FALSE(t.w.MVpred->isEnabled());
    EXPECT_GT(t.w.PocetKresleniMapy, kresleni) << "the map is drawn with the new paths";
    TUzel* u = oblast.Uzly->NajdiNejblizsi(t.cesta[2].first, t.cesta[2].second);
    ASSERT_NE(u, nullptr);
    // The limit of 1e-6 km is one millimetre: the place must lie on the track point itself, not
    // just near it.
    EXPECT_LT(SpocitejVzdalenostKm(u->ZemDelka, u->ZemSirka, t.cesta[2].first, t.cesta[2].second), 1e-6);
    EXPECT_EQ(u->VratPocetHran(), 2) << "the marked point ends one path and starts the other";

    // The main window's undo takes the five lines back one by one, places' rows with them.
    for (int i = 0; i < 5; ++i)
        t.w.MZpet->trigger();
    EXPECT_EQ(oblast.Uzly->VratPocet(), mist);
    EXPECT_EQ(oblast.Hrany->VratPocet(), cest);
    EXPECT_EQ(t.radkuMist(), radek);
    // Undo is used up after exactly five steps, one for each journal line, and redo has become
    // possible.
    EXPECT_FALSE(t.w.MZpet->isEnabled());
    EXPECT_TRUE(t.w.MVpred->isEnabled());
    FGps->close();
}

TEST(TrackWindow, SavesInEveryFormatOfTheSaveDialog)
{
    TStopaOkno t(4);
    testsupport::ScratchDir d;
    TVolbyGpx volby;
    struct Pripad {
        int filtr;
        const char* soubor;
        const char* zacatek;
    } const pripady[] = {
        {1, "a", "<?xml"}, {2, "a", "<?xml"}, {3, "a", "PK"}, {4, "a", "OziExplorer Track"},
        {5, "a", "OziExplorer Waypoint"},
    };
    // Indexed by the filter's number, which starts at 1, so the first entry is only a filler.
    const char* pripony[] = {"", ".gpx", ".kml", ".kmz", ".plt", ".wpt"};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.filtr);
        // The name "a" has no extension, so the chosen filter has to add it. Only the GPX filter,
        // number 1, is given options.
        ASSERT_TRUE(t.s.UlozJako(d / p.soubor, p.filtr, p.filtr == 1 ? &volby : nullptr));
        const fs::path f = d / (std::string(p.soubor) + pripony[p.filtr]);
        ASSERT_TRUE(fs::exists(f)) << f;
        EXPECT_EQ(testsupport::readFile(f).rfind(p.zacatek, 0), 0u) << testsupport::readFile(f).substr(0, 40);
    }
    // The GPX file reads back with the track's four points.
    TGpx g;
    ASSERT_TRUE(NactiZGpx(g, d / "a.gpx").Ok());
    // Track points are summed, while a route only raises the count to its own size. The four
    // points are thus found whether the options wrote them as a track or as a route.
    int bodu = 0;
    for (const TTrack* s : g.Tracks)
        bodu += s->VratPocet();
    for (const TTrack* s : g.Routes)
        bodu = std::max(bodu, s->VratPocet());
    EXPECT_GE(bodu, 4);
    // A folder that cannot be written is reported, not thrown.
    okno::TUzivatel uzivatel(0);
    // The folder "chybi" was never created. The save must return false and show exactly one
    // message.
    EXPECT_FALSE(t.s.UlozJako(d / "chybi" / "b", 2, nullptr));
    ASSERT_EQ(uzivatel.Videl.size(), 1u);
}

TEST(TrackWindow, ItsWebPageIsATrackPageWithTheSpeedProfileAndNoItinerary)
{
    TStopaOkno t(6);
    // Characters with a meaning in HTML, to show that the page writes them as entities while the
    // dialog's title box keeps them as they are.
    t.stopa.Nazev = "<b>&\"x\"</b>";
    testsupport::ScratchDir ven;
    // Both boxes are ticked beforehand, so the check after the export can tell that the track mode
    // only hid them and gave their state back.
    FExportHtml->CBTrasa->setChecked(true);
    FExportHtml->CBItinerar->setChecked(true);
    bool stopovyRezim = false;
    okno::Potom(FExportHtml, [&] {
        stopovyRezim = !FExportHtml->CBTrasa->isVisible() && !FExportHtml->CBItinerar->isVisible() &&
                       FExportHtml->CBRychlostniProfil->isVisible() && FExportHtml->CBMapa->isEnabled() &&
                       FExportHtml->ETitulek->text() == QStringLiteral("<b>&\"x\"</b>");
        FExportHtml->CBRychlostniProfil->setChecked(true);
        // Answers the file dialog with a name without an extension; the page is then expected as
        // stopa.htm. It ends with this block, so the result message is left to the handler set up
        // below.
        okno::TUzivatel uzivatel(0, QString::fromStdString((ven / "stopa").string()));
        FExportHtml->BExport->click();
    });
    // The result message comes once the dialog has closed.
    std::vector<std::string> zpravy;
    // Set up before the trigger, because the menu command returns only after both the dialog and
    // the message have been closed.
    okno::Potom(FZprava, [&] {
        zpravy.push_back(FZprava->LText->text().toStdString());
        FZprava->B1Click();
    });
    ASSERT_TRUE(t.s.MExportHtml->isEnabled());
    t.s.MExportHtml->trigger();
    EXPECT_TRUE(stopovyRezim) << "no place line or itinerary, a speed profile and a map";
    EXPECT_TRUE(FExportHtml->CBTrasa->isChecked() && FExportHtml->CBItinerar->isChecked()) << "given back";
    EXPECT_EQ(zpravy, (std::vector<std::string>{"Export do HTML prob\xC4\x9Bhl \xC3\xBAp\xC4\x9B\xC5\xA1n\xC4\x9B."}));
    ASSERT_TRUE(fs::exists(ven / "stopa.htm"));
    const std::string s = testsupport::readFile(ven / "stopa.htm");

    // The name shows as text; both profiles and the map; the statistics table; no itinerary.
    const TTextyStranky texty;
    EXPECT_NE(s.find("<title>&lt;b&gt;&amp;&quot;x&quot;&lt;/b&gt;</title>"), std::string::npos);
    EXPECT_EQ(s.find("<b>&"), std::string::npos);
    EXPECT_NE(s.find("src='Obrazky/stopa-profil.jpg'"), std::string::npos);
    EXPECT_NE(s.find("src='Obrazky/stopa-profil-rychlosti.jpg'"), std::string::npos);
    EXPECT_NE(s.find("src='Obrazky/stopa-mapa.jpg'"), std::string::npos);
    EXPECT_NE(s.find("<h2>" + texty.Statistika + "</h2>"), std::string::npos);
    EXPECT_NE(s.find("<h2>" + texty.RychlostniProfil + "</h2>"), std::string::npos);
    EXPECT_EQ(s.find("<h2>" + texty.Itinerar + "</h2>"), std::string::npos);
    EXPECT_NE(s.find("href='Obrazky/stopa.gpx'"), std::string::npos);

    // CR LF, every relative href and src beside the page, windows-1250 as declared, and HTML
    // that the tools read.
    const testsupport::TKontrolaStranky k = testsupport::KontrolujStranku(ven / "stopa.htm");
    EXPECT_GE(k.Odkazu, 6);
    // The checks above need no outside tool and have already run; skipping here leaves out only
    // what follows.
    if (k.BezNastroju)
        GTEST_SKIP() << "iconv or xmllint is not installed";
    EXPECT_TRUE(k.Utf8.contains(QString::fromUtf8("Rychlostní profil")));
}

TEST(TrackWindow, TheMapPrintGoesToAPdfFile)
{
    TStopaOkno t(4);
    t.o.OtevriOblast();
    // Opened again with the main window's area in place of the empty one of TStopaOkno, so that
    // there is a map to print.
    t.s.Otevri(&t.stopa, t.o.w->Oblast, t.o.w->Stat, &t.o.w->Nazvy, false);
    testsupport::ScratchDir d;
    // TiskniMapu takes no printer: it uses this shared one, so the output set here decides where
    // the print goes.
    QPrinter& tiskarna = TiskarnaProgramu();
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(QString::fromStdString((d / "mapa.pdf").string()));
    t.s.TiskniMapu("Okruh");
    ASSERT_TRUE(fs::exists(d / "mapa.pdf"));
    const std::string pdf = testsupport::readFile(d / "mapa.pdf");
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_GT(pdf.size(), 1000u);
    EXPECT_EQ(t.s.Progress->value(), 0);
}

TEST(TrackWindow, TheGpsWindowsDetailOpensItAndShowsWhatChanged)
{
    okno::TOkno o;
    o.OtevriOblast();
    testsupport::ScratchDir d;
    std::string s = "<trk><name>Okruh</name><trkseg>";
    for (int i = 0; i < 4; ++i)
        s += "<trkpt lat=\"50\" lon=\"14.00" + std::to_string(i) + "\"/>";
    s += "</trkseg></trk>";
    testsupport::writeFile(d / "o.gpx", "<?xml version=\"1.0\"?><gpx version=\"1.1\">" + s + "</gpx>");
    NactiDoGps(o, d / "o.gpx");
    ASSERT_EQ(FGps->LVTracks->Model()->VratPocet(), 1);
    ASSERT_TRUE(FGps->BDetail->isEnabled());
    // The real window opens modally (the stand-in user closes it at once).
    {
        // Closes the window as soon as it opens; without it the click would wait for a user.
        okno::TUzivatel uzivatel(0);
        FGps->BDetail->click();
        ASSERT_FALSE(uzivatel.Videl.empty());
        EXPECT_EQ(uzivatel.Videl[0].text, "FStopa");
    }
    EXPECT_EQ(FStopa->TrasaVysky(), nullptr) << "its routes go when it closes";
    // A track changed there gets its row refreshed.
    auto detail = FGps->OtevriDetail;
    // Stands in for the window: it removes the first point and reports a changed track and an
    // unchanged area. The list holds plain pointers, so the point is deleted before it is taken
    // out.
    FGps->OtevriDetail = [](TTrack* t, bool& stopa, bool& oblast) {
        delete t->front();
        t->pop_front();
        stopa = true;
        oblast = false;
    };
    FGps->BDetail->click();
    // The second column shows the number of points, 4 - 1 = 3, and the changed row stays selected.
    EXPECT_EQ(FGps->LVTracks->Model()->Text(0, 1), QStringLiteral("3"));
    EXPECT_EQ(FGps->LVTracks->Vybrane(), std::vector<int>{0});
    FGps->OtevriDetail = detail;
    FGps->close();
}

TEST(TrackWindow, TheFirstOpeningDrawsTheProfileAtThePanelsSizeWithNothingCut)
{
    // The window of a new main window has never been shown: it is filled before its first layout.
    okno::TOkno o;
    FNast->Profil.AutoX = true;
    FNast->Profil.AutoY = true;
    TTrack stopa;
    Naplnit(stopa, 6);
    // Coordinates with every digit of the notation in use.
    for (TPlt* b : stopa) {
        // Seven decimals in both coordinates give the longest texts the cells should have to hold,
        // so a column that is too narrow shows up below.
        b->ZemSirka = 49.6203456;
        b->ZemDelka += 1.7951234;
    }
    TOblast oblast;
    TFStopa& s = *FStopa;
    ASSERT_FALSE(s.isVisible());
    s.Otevri(&stopa, &oblast, o.w->Stat, &o.w->Nazvy, false);
    s.show();
    // Layout and resizing post further events, so one round may not reach the final size.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QSize panel = s.SBProfil->viewport()->size();
    // Guards the next two checks, which a tiny panel would pass just as easily.
    ASSERT_GT(panel.width(), 300);
    // With automatic axes the picture fills the panel.
    EXPECT_GE(s.IProfil->width(), panel.width() - 2) << s.IProfil->width() << " in " << panel.width();
    EXPECT_GE(s.IProfil->height(), panel.height() - 2) << s.IProfil->height() << " in " << panel.height();

    // At the default size no caption, heading or value is cut: the points, then the statistics.
    EXPECT_EQ(orezani::Vypis(orezani::OrezaneTexty(&s)), "");
    // The statistics are on the second page, whose texts are looked at once that page is shown.
    s.TSTrasa->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_GT(s.LVStatistika->Model()->VratPocet(), 3);
    EXPECT_EQ(orezani::Vypis(orezani::OrezaneTexty(&s)), "");

    // The statistics rows carry the statistics pictograms, as in the main window.
    const TModelRadku* m = s.LVStatistika->Model();
    // Counts the rows with a pictogram; without the final check the loop would also pass if no row
    // had one.
    int sObrazkem = 0;
    for (int i = 0; i < m->VratPocet(); ++i) {
        const int obr = m->Radek(i)->ImageIndex;
        if (obr < 0 || !ILStatistika().MaObrazek(obr))
            continue;
        ++sObrazkem;
        // Both pictures are brought to one format, because images in different formats do not
        // compare as equal even with the same pixels.
        const QImage ukazany = qvariant_cast<QIcon>(m->data(m->index(i, 0), Qt::DecorationRole))
                                   .pixmap(16, 16)
                                   .toImage()
                                   .convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(ukazany, ILStatistika().Obrazek(obr).convertToFormat(QImage::Format_ARGB32)) << "row " << i;
    }
    EXPECT_GT(sObrazkem, 0);
    s.hide();
}

TEST(TrackWindow, TheFirstGpxSaveWithTheRememberedOptionsWritesTheTrackAndTheOptionsAreKept)
{
    TStopaOkno t(4);
    // The main window's start loaded the dialog's options: nothing remembered gives 10 km/h.
    ASSERT_NE(FExportGPX, nullptr);
    EXPECT_EQ(FExportGPX->Rychlost, 10);
    testsupport::ScratchDir d;
    const QString soubor = QString::fromStdString((d / "okruh.gpx").string());
    std::vector<std::string> videl;
    // The menu command blocks in one modal dialog after another, so a timer looks every 5 ms at
    // which one is active and answers it.
    QTimer odpovidac;
    odpovidac.setInterval(5);
    QObject::connect(&odpovidac, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (auto* f = qobject_cast<QFileDialog*>(m)) {
            f->selectFile(soubor);
            // QFileDialog makes accept protected, so it is called through the QDialog base; being
            // virtual, it still runs the file dialog's own version.
            static_cast<QDialog*>(f)->accept();
        } else if (m == FExportGPX) {
            videl.push_back("FExportGPX");
            FExportGPX->BOK->click();
        } else if (m == FZprava) {
            videl.push_back(FZprava->LText->text().toStdString());
            FZprava->B1Click();
        }
    });
    odpovidac.start();
    // Through the window's own menu item, as the user saves.
    t.s.MUlozitJako->trigger();
    odpovidac.stop();
    // The options were asked for once and no message appeared, so the save went through without an
    // error.
    ASSERT_EQ(videl, std::vector<std::string>{"FExportGPX"});
    const std::string gpx = testsupport::readFile(d / "okruh.gpx");
    EXPECT_NE(gpx.find("<trkpt"), std::string::npos) << gpx.substr(0, 300);
    EXPECT_NE(gpx.find("<time>"), std::string::npos);

    // A speed of 0 is refused in the interface language, and nothing is written.
    FExportGPX->Rychlost = 0;
    okno::TUzivatel uzivatel(0);
    // The speed was set past the dialog, so its own check on OK never ran; the save has to refuse
    // it by itself.
    EXPECT_FALSE(t.s.UlozJako(d / "nula.gpx", 1, FExportGPX));
    ASSERT_EQ(uzivatel.Videl.size(), 1u);
    EXPECT_EQ(uzivatel.Videl[0].text, "Pro časové údaje stopy musí být průměrná rychlost větší než 0 km/h.");
    EXPECT_FALSE(fs::exists(d / "nula.gpx"));

    // The close of the program saves the options with every window's settings.
    FExportGPX->Rychlost = 12.5;
    // Three different places in the settings hold these values, numbered from 0, so the third one,
    // -3, is read back from "CoExportovat2".
    FExportGPX->CoExportovat = {1, 1, -3};
    {
        platform::TRegistr reg;
        UlozNastaveniOken(reg);
    }
    const platform::TRegistr reg;
    EXPECT_EQ(platform::parseDouble(reg.ReadString("FExportGPX", "Rychlost", "")), 12.5);
    EXPECT_EQ(reg.ReadInteger("FExportGPX", "CoExportovat2", 0), -3);
}

TEST(TrackWindow, OpenedFromTheGpsWindowItStaysAboveIt)
{
    okno::TOkno o;
    o.OtevriOblast();
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "o.gpx", "<?xml version=\"1.0\"?><gpx version=\"1.1\"><trk><trkseg>"
                                        "<trkpt lat=\"50\" lon=\"14\"><ele>1</ele></trkpt>"
                                        "<trkpt lat=\"50\" lon=\"14.01\"><ele>2</ele></trkpt></trkseg></trk></gpx>");
    NactiDoGps(o, d / "o.gpx");
    // Without this flag on the GPS window the later check would say nothing about their order.
    ASSERT_TRUE(FGps->windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_TRUE(FGps->BDetail->isEnabled());
    bool nahore = false;
    okno::Potom(FStopa, [&] {
        nahore = FStopa->windowFlags() & Qt::WindowStaysOnTopHint;
        // Ends the modal run, so that the click on BDetail can return.
        FStopa->reject();
    });
    FGps->BDetail->click();
    EXPECT_TRUE(nahore) << "the modal window would open underneath the GPS window";
    FGps->close();
}

TEST(TrackWindow, TheGpxOptionsRefuseASpeedThatGivesNoTimeStampsInTheInterfaceLanguage)
{
    okno::TOkno o;
    ASSERT_NE(FExportGPX, nullptr);
    FExportGPX->Priprav();
    // The click further down must turn the box off, so it has to start out ticked.
    ASSERT_TRUE(FExportGPX->CBStopa->isChecked());
    // The first two texts are not numbers and the message quotes them as typed. "0" is a number,
    // but no time can be worked out from it, so it gets the other message.
    struct Pripad {
        const char* text;
        const char* zprava;
    } const pripady[] = {
        {"", "'' není platné číslo. Zadejte průměrnou rychlost v km/h."},
        {"1x", "'1x' není platné číslo. Zadejte průměrnou rychlost v km/h."},
        {"0", "Pro časové údaje stopy musí být průměrná rychlost větší než 0 km/h."},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        okno::TUzivatel uzivatel(0);
        FExportGPX->ERychlost->setText(QString::fromUtf8(p.text));
        FExportGPX->BOKClick();
        EXPECT_FALSE(FExportGPX->OK);
        ASSERT_EQ(uzivatel.Videl.size(), 1u);
        EXPECT_EQ(uzivatel.Videl[0].text, p.zprava);
    }
    // Without a track no time stamp needs the speed.
    FExportGPX->CBStopa->click();
    // The same 0 that was refused above is now accepted, which shows that the check depends on the
    // track box.
    FExportGPX->ERychlost->setText("0");
    FExportGPX->BOKClick();
    EXPECT_TRUE(FExportGPX->OK);
}
