// The window settings store: 96-per-inch units, generic geometry, passes, the main window's keys.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScreen>
#include <QTreeWidget>
#include <cstdlib>
#include <functional>

#include "app/Nastaveni.h"
#include "platform/Registr.h"
#include "settings/NastaveniOken.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/Podproces.h"

using platform::TRegistr;

namespace {

// A window with generic geometry: a kept list of three columns and one with Tag -1.
struct Okno {
    // Owns both lists as child widgets, so the pointers are valid as long as the struct lives.
    QWidget w;
    QTreeWidget* LVTrasy;
    QTreeWidget* LVItinerar;
    // The given name becomes the section in the store, so two Okno objects with one name share
    // their stored geometry. The tests use this to save from one and load into the other.
    explicit Okno(const char* jmeno)
    {
        w.setObjectName(jmeno);
        w.resize(400, 300);
        LVTrasy = new QTreeWidget(&w);
        LVTrasy->setObjectName("LVTrasy");
        LVTrasy->setColumnCount(3);
        // With stretching on, the last column would be widened to fill the list, and its width
        // would no longer be the one a test set or loaded.
        LVTrasy->header()->setStretchLastSection(false);
        LVTrasy->header()->resizeSection(0, 120);
        LVItinerar = new QTreeWidget(&w);
        LVItinerar->setObjectName("LVItinerar");
        // Tag -1 keeps a list out of the geometry: its columns are neither saved nor loaded.
        LVItinerar->setProperty("Tag", -1);
        LVItinerar->setColumnCount(2);
    }
};

// The variable is set only for the child process that a scale test starts. It tells the test to do
// the real work and not start itself again.
bool VeZmenenemMeritku() { return std::getenv("SORDANA_MERITKO") != nullptr; }

} // namespace

TEST(NastaveniOken, SizesGoTo96PerInchUnitsAndBack)
{
    // The stored value is size * dpr * 96 / q with the fraction cut off. For 200 at 144 and factor
    // 1.5 that is 200 * 1.5 * 96 / 144 = 200, and 301 at 144 gives 200.67, stored as 200. With q
    // of 0 the size is kept.
    const struct {
        TMeritko m;
        int velikost, ulozeno;
    } pripady[] = {
        {{96, 1.0}, 300, 300}, {{144, 1.0}, 300, 200}, {{144, 1.5}, 200, 200}, {{120, 1.0}, 250, 200},
        {{144, 1.0}, 301, 200}, {{192, 2.0}, 150, 150}, {{0, 1.0}, 50, 50},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::to_string(p.m.q) + " " + std::to_string(p.m.dpr) + " " + std::to_string(p.velikost));
        EXPECT_EQ(NaJednotky96(p.velikost, p.m), p.ulozeno);
        // The way back is checked only where nothing was cut off. 301 became 200 and cannot be
        // recovered, and q is tested first so that the division never meets 0.
        if (p.m.q > 0 && p.velikost * p.m.dpr * 96 / p.m.q == p.ulozeno)
            EXPECT_EQ(ZJednotek96(p.ulozeno, p.m), p.velikost);
    }
}

// A monitor of 144 pixels per inch, once as Qt's scale factor 1.5 and once as a screen that
// reports 144 dots per inch itself; in both a column 300 pixels wide on the screen is stored as 200.
TEST(NastaveniOken, ColumnAt144PerInchIsStoredAs200AndComesBackAt300)
{
    if (!VeZmenenemMeritku()) {
        // Qt reads these variables when the application starts, so the running process cannot
        // switch scale, and each setting gets a process of its own.
        const std::vector<std::pair<QString, QString>> prostredi[] = {
            {{"QT_SCALE_FACTOR", "1.5"}, {"SORDANA_MERITKO", "1"}},
            {{"QT_ENABLE_HIGHDPI_SCALING", "0"}, {"QT_FONT_DPI", "144"}, {"SORDANA_MERITKO", "1"}},
        };
        for (const auto& p : prostredi) {
            std::string vystup;
            const int rc = testsupport::SpustTest("NastaveniOken.ColumnAt144PerInchIsStoredAs200AndComesBackAt300", p, &vystup);
            EXPECT_EQ(rc, 0) << vystup;
            // The exit code is not enough, because a filter that matches no test also ends with 0.
            // The output must say that one test ran and passed.
            EXPECT_NE(vystup.find("[  PASSED  ] 1 test"), std::string::npos) << vystup;
        }
        return;
    }
    testsupport::DocasneNastaveni nast;
    Okno o("FTrasa");
    RegistrujOknoSGeometrii(&o.w);
    const TMeritko m = MeritkoObrazovky(&o.w);
    // Both set-ups must report 144 here; they differ in dpr, which the sizes below are divided by.
    ASSERT_EQ(m.q, 144);
    const int naObrazovce = 300;
    // Qt takes sizes in its own units. With factor 1.5 the 300 screen pixels are 200 units,
    // without scaling they are 300; both must be stored as 200.
    o.LVTrasy->header()->resizeSection(1, qRound(naObrazovce / m.dpr));
    o.w.resize(qRound(900 / m.dpr), qRound(600 / m.dpr));
    TRegistr reg;
    UlozOkno(reg, &o.w);
    EXPECT_EQ(reg.ReadString("FTrasa", "LVTrasy1", ""), "200");
    // 900 pixels on the screen are 900 * 96 / 144 = 600 stored units.
    EXPECT_EQ(reg.ReadString("FTrasa", "Sirka", ""), "600");

    // A fresh window of the same name starts at its default sizes, so the values checked below can
    // only come from the store.
    Okno znovu("FTrasa");
    NactiOkno(reg, &znovu.w);
    EXPECT_EQ(qRound(znovu.LVTrasy->header()->sectionSize(1) * m.dpr), naObrazovce);
    EXPECT_EQ(qRound(znovu.w.width() * m.dpr), 900);
}

TEST(NastaveniOken, GenericGeometryOfOneWindow)
{
    testsupport::DocasneNastaveni nast;
    TRegistr reg;
    Okno o("FGps");
    o.LVTrasy->header()->resizeSection(1, 90);
    o.LVTrasy->header()->resizeSection(2, 70);
    // The scale is given by hand, so the result does not depend on the screen: 400 * 96 / 144 is
    // 266.67, stored as 266, and columns of 120 and 90 become 80 and 60.
    UlozOkno(reg, &o.w, {144, 1.0});
    EXPECT_EQ(reg.ReadString("FGps", "Sirka", ""), "266");
    EXPECT_EQ(reg.ReadString("FGps", "Vyska", ""), "200");
    EXPECT_EQ(reg.ReadString("FGps", "Maximalizovano", ""), "0");
    EXPECT_EQ(reg.ReadString("FGps", "LVTrasy0", ""), "80");
    EXPECT_EQ(reg.ReadString("FGps", "LVTrasy1", ""), "60");
    EXPECT_FALSE(reg.ValueExists("FGps", "LVItinerar0"));

    // A stored width of 0 or less, or none, leaves the column as it is.
    reg.WriteString("FGps", "LVTrasy0", "0");
    reg.WriteString("FGps", "LVTrasy1", "-5");
    reg.WriteString("FGps", "LVTrasy2", "40");
    // Written by hand to show that a list with Tag -1 ignores a stored width on loading too; its
    // column stays at 33.
    reg.WriteString("FGps", "LVItinerar0", "300");
    // Not a number, so the height keeps the 300 of a new window while the width is still loaded.
    reg.WriteString("FGps", "Vyska", "nic");
    Okno n("FGps");
    n.LVItinerar->header()->resizeSection(0, 33);
    // No scale is passed, so the one of the window applies. The expected 266 and 40 equal the
    // stored units, so this test needs a screen where a unit is one pixel.
    NactiOkno(reg, &n.w);
    EXPECT_EQ(n.LVTrasy->header()->sectionSize(0), 120);
    EXPECT_EQ(n.LVTrasy->header()->sectionSize(2), 40);
    EXPECT_EQ(n.LVItinerar->header()->sectionSize(0), 33);
    EXPECT_EQ(n.w.size(), QSize(266, 300));
}

TEST(NastaveniOken, MaximisedWindowKeepsItsLastNormalSize)
{
    testsupport::DocasneNastaveni nast;
    TRegistr reg;
    Okno o("FDenik");
    o.w.resize(500, 350);
    UlozOkno(reg, &o.w, {96, 1.0});
    o.w.showMaximized();
    // The rest would prove nothing if the platform did not maximise the window, so the test stops
    // here in that case.
    ASSERT_TRUE(o.w.isMaximized());
    // The second save may change only the maximised flag. Writing the current size would lose the
    // 500 by 350 the user returns to.
    UlozOkno(reg, &o.w, {96, 1.0});
    EXPECT_EQ(reg.ReadString("FDenik", "Maximalizovano", ""), "1");
    EXPECT_EQ(reg.ReadString("FDenik", "Sirka", ""), "500");
    EXPECT_EQ(reg.ReadString("FDenik", "Vyska", ""), "350");

    Okno dalsi("FDenik");
    NactiOkno(reg, &dalsi.w);
    EXPECT_TRUE(dalsi.w.windowState() & Qt::WindowMaximized);
    // Leaving the maximised state reveals the normal size, which the load must have set as well as
    // the flag.
    dalsi.w.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(dalsi.w.size(), QSize(500, 350));
}

TEST(NastaveniOken, AWindowThatRecordedNoScaleUsesItsScreen)
{
    testsupport::DocasneNastaveni nast;
    QWidget w;
    const TMeritko m = MeritkoOkna(&w);
    EXPECT_EQ(m.q, MeritkoObrazovky(&w).q);
    EXPECT_GT(m.q, 0);
    // A recorded 0 counts as no record, so the scale must again come from the screen.
    w.setProperty("PPI", 0);
    EXPECT_GT(MeritkoOkna(&w).q, 0);
    ZaznamenavejDpi(&w);
    EXPECT_EQ(w.property("PPI").toInt(), MeritkoObrazovky(&w).q);
}

// The panel, the diary and the statistics window may still hold no recorded pixels per inch when
// the program closes: their sizes and columns are stored at the screen's, never divided by 0.
TEST(NastaveniOken, AWindowWithoutRecordedPixelsPerInchIsStoredAtItsScreens)
{
    // Run on a screen of 144 pixels per inch, where 96 in place of the screen's value shows.
    if (!VeZmenenemMeritku()) {
        std::string vystup;
        const int rc = testsupport::SpustTest(
            "NastaveniOken.AWindowWithoutRecordedPixelsPerInchIsStoredAtItsScreens",
            {{"QT_ENABLE_HIGHDPI_SCALING", "0"}, {"QT_FONT_DPI", "144"}, {"SORDANA_MERITKO", "1"}}, &vystup);
        EXPECT_EQ(rc, 0) << vystup;
        EXPECT_NE(vystup.find("[  PASSED  ] 1 test"), std::string::npos) << vystup;
        return;
    }
    testsupport::DocasneNastaveni nast;
    Okno o("FStatistika");
    o.w.resize(480, 330);
    ASSERT_EQ(MeritkoObrazovky(&o.w).q, 144);
    // The 0 reaches the save in two ways, from the window's property and as an argument. Both must
    // use the screen's 144: 480 * 96 / 144 = 320, 330 becomes 220 and 120 becomes 80. With 96 the
    // width would be stored as 480.
    const struct {
        const char* jak;
        std::function<void(TRegistr&)> uloz;
    } pripady[] = {
        {"recorded 0", [&](TRegistr& reg) { o.w.setProperty("PPI", 0); UlozOkno(reg, &o.w); }},
        {"handed 0", [&](TRegistr& reg) { UlozOkno(reg, &o.w, TMeritko{0, 1.0}); }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jak);
        TRegistr reg;
        // Clears what the previous case stored, so that a case which writes nothing reads back -1
        // and fails.
        reg.EraseSection("FStatistika");
        p.uloz(reg);
        EXPECT_EQ(reg.ReadInteger("FStatistika", "Sirka", -1), 320);
        EXPECT_EQ(reg.ReadInteger("FStatistika", "Vyska", -1), 220);
        EXPECT_EQ(reg.ReadInteger("FStatistika", "LVTrasy0", -1), 80);
    }
}

TEST(NastaveniOken, PassesVisitSectionsInTheirFixedOrder)
{
    testsupport::DocasneNastaveni nast;
    std::vector<std::string> deje;
    QObject vlastnik;
    // Registers a section whose actions only log their calls; a null action means that the section
    // takes no part in that pass. The name is captured by value because the parameter is gone when
    // the passes run, while deje is shared by reference.
    auto zaznam = [&](std::string sekce, bool cte, bool pise) {
        RegistrujSekciOkna(
            &vlastnik, sekce, cte ? std::function<void(const TRegistr&)>([&, sekce](const TRegistr&) { deje.push_back("r " + sekce); }) : nullptr,
            pise ? std::function<void(TRegistr&)>([&, sekce](TRegistr&) { deje.push_back("w " + sekce); }) : nullptr);
    };
    // Registered out of order on purpose, so the expected lists cannot come from the order of
    // registration.
    zaznam("FStatistika", true, true);
    zaznam("FNeznamy", true, true);
    zaznam("FHtml", true, true);
    zaznam("FExportHtml", true, true);
    zaznam("FVylet", true, false);
    zaznam("FDenik", true, true);
    {
        // Destroyed before any pass, so its action must not run and "gone" must not appear in the
        // log.
        QObject kratky;
        RegistrujSekciOkna(&kratky, "FGps", [&](const TRegistr&) { deje.push_back("gone"); }, nullptr);
    }
    Okno stopa("FStopa"), admin("FAdmin");
    RegistrujOknoSGeometrii(&stopa.w);
    RegistrujOknoSGeometrii(&admin.w);

    TRegistr reg;
    NactiNastaveniOken(reg);
    // A section outside the fixed order, FNeznamy, comes last.
    EXPECT_EQ(deje, (std::vector<std::string>{"r FDenik", "r FVylet", "r FHtml", "r FExportHtml", "r FStatistika", "r FNeznamy"}));
    deje.clear();
    UlozNastaveniOken(reg);
    // The save has its own order: FExportHtml goes before FHtml, the reverse of loading. FVylet is
    // absent because it has no save action.
    EXPECT_EQ(deje, (std::vector<std::string>{"w FDenik", "w FExportHtml", "w FHtml", "w FStatistika", "w FNeznamy"}));
    EXPECT_TRUE(reg.ValueExists("FStopa", "Sirka"));
    EXPECT_TRUE(reg.ValueExists("FAdmin", "LVTrasy0"));
}

TEST(NastaveniOken, SortKeys)
{
    testsupport::DocasneNastaveni nast;
    TRegistr reg;
    // The store is empty, so this gives the defaults: column 0, ascending.
    const TRazeni r = NactiRazeni(reg, "FTrasa", "Trasy");
    EXPECT_EQ(r.Sloupec, 0);
    EXPECT_TRUE(r.Vzestupne);
    UlozRazeni(reg, "FTrasa", "Trasy", {3, false});
    // The key is the list's name followed by a fixed ending, so several lists can share one
    // section. Flags are stored as 1 or 0.
    EXPECT_EQ(reg.ReadString("FTrasa", "TrasyRaditSloupec", ""), "3");
    EXPECT_EQ(reg.ReadString("FTrasa", "TrasyRaditVzestupne", ""), "0");
    EXPECT_EQ(NactiRazeni(reg, "FTrasa", "Trasy").Sloupec, 3);
    EXPECT_FALSE(NactiRazeni(reg, "FTrasa", "Trasy").Vzestupne);
}

TEST(NastaveniOken, MainWindowSection)
{
    testsupport::DocasneNastaveni nast;
    TRegistr reg;
    TNastaveniForm1 f;
    f.Sirka = 792;
    f.Vyska = 584;
    // With nothing stored, the window keeps the size it came with and is centred on the given
    // screen: X is (1920 - 792) / 2 = 564 and Y is (1080 - 584) / 2 = 248.
    NactiForm1(reg, f, {96, 1.0}, QSize(1920, 1080));
    EXPECT_EQ(f.X, (1920 - 792) / 2);
    EXPECT_EQ(f.Y, (1080 - 584) / 2);
    EXPECT_EQ(f.Sirka, 792);
    EXPECT_EQ(f.StatistikaSirkaNazvu, 220);
    EXPECT_EQ(f.NazevProgramu, "Sordana");
    EXPECT_EQ(f.OtevrenaOblast, "");

    f.X = 100;
    f.Y = 50;
    f.OtevrenaOblast = "12;7";
    UlozForm1(reg, f, {144, 1.0}, true);
    // The position is stored unscaled, but sizes are converted: 792 * 96 / 144 = 528, and 220
    // gives 146.67, stored as 146.
    EXPECT_EQ(reg.ReadString("Form1", "X", ""), "100");
    EXPECT_EQ(reg.ReadString("Form1", "Sirka", ""), "528");
    EXPECT_EQ(reg.ReadString("Form1", "StatistikaSirkaNazvu", ""), "146");
    EXPECT_EQ(reg.ReadString("Form1", "OtevrenaOblast", ""), "12;7");
    EXPECT_FALSE(reg.ValueExists("Form1", "NazevProgramu"));
    EXPECT_FALSE(reg.ValueExists("Form1", "ZobrazovatOznaceni"));

    // Closed maximised with no area open: the normal geometry and the areas of the last close stay.
    TNastaveniForm1 g = f;
    g.Maximalizovano = true;
    // These values differ from the stored ones, so any that were wrongly written would show in the
    // checks below.
    g.X = 0;
    g.Sirka = 2000;
    g.OtevrenaOblast = "99";
    g.OznaceniViditelne = true;
    g.ZobrazovatOznaceni = true;
    UlozForm1(reg, g, {96, 1.0}, false);
    EXPECT_EQ(reg.ReadString("Form1", "X", ""), "100");
    EXPECT_EQ(reg.ReadString("Form1", "Sirka", ""), "528");
    EXPECT_EQ(reg.ReadString("Form1", "Maximalizovano", ""), "1");
    EXPECT_EQ(reg.ReadString("Form1", "OtevrenaOblast", ""), "12;7");
    EXPECT_EQ(reg.ReadString("Form1", "ZobrazovatOznaceni", ""), "1");

    // The marking item hidden: stays unchecked whatever is stored; a title put in by hand is used.
    reg.WriteString("Form1", "NazevProgramu", "");
    TNastaveniForm1 h;
    // The stored width of 528 becomes 528 * 144 / 96 = 792 again, while X is read back as it
    // stands.
    NactiForm1(reg, h, {144, 1.0}, QSize(1920, 1080));
    EXPECT_FALSE(h.ZobrazovatOznaceni);
    // An empty title in the store is used as it is; the default Sordana applies only when the key
    // is absent.
    EXPECT_EQ(h.NazevProgramu, "");
    EXPECT_EQ(h.X, 100);
    EXPECT_EQ(h.Sirka, 792);
    EXPECT_TRUE(h.Maximalizovano);
}

TEST(NastaveniOken, SettingsChangedOutsideTheDialog)
{
    testsupport::DocasneNastaveni nast;
    TFNast n;
    // The paired flags get opposite values so that a mix-up between two keys would be noticed.
    n.Mapa.Detail = 5;
    n.Profil.PomerX = 0.035;
    n.Profil.AutoX = true;
    n.Profil.AutoY = false;
    n.Itinerar.Nepojmenovane = false;
    n.Itinerar.AutoNazev = true;
    TRegistr reg;
    UlozZmenyMimoDialog(reg, n);
    EXPECT_EQ(reg.ReadString("Mapa", "Detail", ""), "5");
    EXPECT_EQ(reg.ReadString("Profil", "PomerX", ""), "0.035");
    EXPECT_EQ(reg.ReadString("Profil", "AutoX", ""), "1");
    EXPECT_EQ(reg.ReadString("Profil", "AutoY", ""), "0");
    EXPECT_EQ(reg.ReadString("Itinerar", "Nepojmenovane", ""), "0");
    EXPECT_EQ(reg.ReadString("Itinerar", "AutoNazev", ""), "1");
    // Only the settings that change outside the dialog may be written. Another key of the same
    // section must not appear.
    EXPECT_FALSE(reg.ValueExists("Mapa", "SirkaTrasy"));
}

TEST(NastaveniOken, OpenedAreasAndRouteArgument)
{
    // A part that is not a whole number is dropped: 3.5 is not cut to 3, and empty parts between
    // or after semicolons add nothing. Negative numbers are kept.
    const struct {
        const char* text;
        std::vector<int> cisla;
    } oblasti[] = {{"12;x;7", {12, 7}}, {"", {}}, {"12;;7;", {12, 7}}, {"5", {5}}, {"3.5;4", {4}}, {"-2", {-2}}};
    for (const auto& o : oblasti)
        EXPECT_EQ(RozdelOtevreneOblasti(o.text), o.cisla) << o.text;
    // Only a name ending in .t counts, in either case. A dot in a folder name, a longer extension
    // or a bare t without a dot does not.
    const struct {
        const char* arg;
        bool trasa;
    } argumenty[] = {{"/home/a/Trasa.T", true}, {"x.t", true}, {"x.gpx", false}, {"x.tt", false},
                     {"/a.t/b", false}, {"t", false}, {"", false}};
    for (const auto& a : argumenty)
        EXPECT_EQ(JeSouborTrasy(a.arg), a.trasa) << a.arg;
}
