// The program's start as the user sees it: the splash fading, the file named on the command line,
// the first-run guidance, the administrator's items, and the close with its clean-up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "app/About.h"
#include "app/GpsZaznamy.h"
#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "app/Zprava.h"
#include "model/Oblast.h"
#include "model/Slozky.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "tests/app/Unit1Okno.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/MalyServer.h"
#include "tools/gen/Sousede.h"

namespace {

namespace fs = std::filesystem;

// Settings of a start: the map folder, a closed update server, the areas of the last close.
void Nastav(const fs::path& mapy, const std::string& otevrena = "", bool otevirat = false)
{
    platform::TRegistr reg;
    reg.WriteCesta("Prostredi", "SlozkaMap", mapy.string() + "/");
    reg.WriteString("Sluzby", "AdresaAktualizaci",
                    "http://127.0.0.1:" + std::to_string(testsupport::MalyServer::ZavrenyPort()));
    reg.WriteString("Form1", "OtevrenaOblast", otevrena);
    reg.WriteBool("Prostredi", "OtevreniOblasti", otevirat);
    ASSERT_TRUE(reg.Sync());
}

// What one start showed after the splash faded.
struct TPrubehStartu {
    int tiku = 0;                       // timer ticks until the splash was gone
    std::vector<okno::TDialog> videl;   // messages and dialogs, in order
    int trasy = 0;                      // route files opened
    std::string oblast;                 // the working area's base name after the first show
    int interval = 0;                   // the start-up timer's first interval
    bool gps = false;                   // the GPS records window is shown at the end
};

// Starts the program's window with a parameter and ticks the start-up timer until it is done.
TPrubehStartu Spust(const std::string& parametr)
{
    TPrubehStartu r;
    auto w = std::make_unique<TForm1>();
    w->ParametrPrikazoveRadky = parametr;
    w->OtevriTrasuPriStartu = [&](const fs::path& p) {
        EXPECT_EQ(p.string(), parametr);
        ++r.trasy;
    };
    w->SpustUvod();
    w->show();
    QApplication::processEvents();
    r.interval = w->TUvod->interval();
    r.oblast = w->Oblast ? w->Oblast->Soubor : "";
    EXPECT_TRUE(w->TUvod->isActive());
    EXPECT_NE(FAbout, nullptr);
    if (FAbout) {
        EXPECT_TRUE(FAbout->isVisible());
        EXPECT_FALSE(FAbout->BZavrit->isVisibleTo(FAbout)) << "the splash has no close button";
        EXPECT_EQ(FAbout->Pruhlednost(), 255);
    }
    w->TUvod->stop();
    okno::TUzivatel uzivatel(0);
    while (FAbout && r.tiku < 100) {
        w->TUvodTimer();
        ++r.tiku;
        if (FAbout)
            EXPECT_EQ(w->TUvod->interval(), 50);
    }
    QApplication::processEvents();
    r.videl = uzivatel.Videl;
    r.gps = FGps && FGps->isVisible();
    EXPECT_FALSE(w->TUvod->isActive());
    w->TrasaZmenena = false;
    return r;
}

std::vector<std::string> Dialogy(const TPrubehStartu& r)
{
    std::vector<std::string> v;
    for (const okno::TDialog& d : r.videl)
        if (!d.zprava)
            v.push_back(d.text);
    return v;
}

int Zpravy(const TPrubehStartu& r, const char* obsahuje)
{
    int n = 0;
    for (const okno::TDialog& d : r.videl)
        if (d.zprava && d.text.find(obsahuje) != std::string::npos)
            ++n;
    return n;
}

} // namespace

TEST(Start, TheSplashFadesThenAnEmptyMapFolderGetsTheDownloadAndAFolderWithAreasTheChoice)
{
    struct Pripad {
        std::vector<const char*> soubory;
        const char* dialog;
    };
    const Pripad pripady[] = {
        {{}, "FAktualizace"},
        {{"000.obl"}, "FAktualizace"},
        {{"000.OBL"}, "FOblast"}, // the overview's name is compared exactly
        {{"000.obl", "5.obl"}, "FOblast"},
        {{"5.obl.txt", "000.obl"}, "FAktualizace"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.soubory.empty() ? "empty" : p.soubory.back());
        testsupport::DocasneNastaveni nastaveni;
        testsupport::ScratchDir mapy;
        for (const char* s : p.soubory)
            testsupport::writeFile(mapy / s, "");
        EXPECT_EQ(TForm1::JsouNainstalovaneOblasti(mapy.path()), std::string(p.dialog) == "FOblast");
        Nastav(mapy.path());
        const TPrubehStartu r = Spust("");
        // 255 down to 5 in steps of 10, then the tick that ends the splash.
        EXPECT_EQ(r.tiku, 26);
        EXPECT_EQ(r.interval, 1000);
        const std::vector<std::string> d = Dialogy(r);
        ASSERT_FALSE(d.empty());
        EXPECT_EQ(d.front(), p.dialog);
        EXPECT_EQ(std::count(d.begin(), d.end(), std::string("FOblast")), std::string(p.dialog) == "FOblast");
    }
}

TEST(Start, TheCommandLineFileIsOpenedByItsExtension)
{
    struct Pripad {
        const char* parametr;
        const char* zprava;       // part of the message shown, "" for none
        bool dalsiDialog;         // the area choice follows
        int trasy;                // route files opened
        const char* oblast;       // working area after the first show
    };
    const Pripad pripady[] = {
        // A GPS or geocache file that is not there closes the window opened for it, without a message.
        {"/data/vylet.GPX", "", true, 0, ""},
        {"/data/vylet.kmz", "", true, 0, ""},
        {"/data/kese.loc", "", false, 0, ""},
        {"/data/denik.Dnz", "den", false, 0, ""},
        {"/data/trasa.t", "", false, 1, ""}, // the areas of the last close are not reopened
        {"/data/poznamky.txt", "", true, 0, "21"},
        {"", "", true, 0, "21"},
    };
    testsupport::ScratchDir mapy;
    gen::NastaveniSousedu n;
    n.zaklad.mist = 40;
    n.zaklad.seed = 5;
    n.cisla = {21};
    ASSERT_TRUE(gen::generujSousedy(n, mapy.path()).Ok());
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.parametr);
        testsupport::DocasneNastaveni nastaveni;
        // Reopening is on for the rows that expect the area; the others would choose areas.
        Nastav(mapy.path(), "21", *p.oblast != 0 || std::string(p.parametr).ends_with(".t"));
        const TPrubehStartu r = Spust(p.parametr);
        EXPECT_EQ(r.trasy, p.trasy);
        EXPECT_FALSE(r.gps);
        EXPECT_EQ(r.oblast, p.oblast);
        EXPECT_EQ(r.interval, *p.oblast ? 100 : 1000);
        if (*p.zprava)
            EXPECT_EQ(Zpravy(r, p.zprava), 1);
        else
            EXPECT_EQ(r.videl.size() - Dialogy(r).size(), 0u) << "no message";
        const std::vector<std::string> d = Dialogy(r);
        // With an area open after the first show, nothing is left to choose.
        EXPECT_EQ(std::count(d.begin(), d.end(), std::string("FOblast")), p.dalsiDialog && !*p.oblast ? 1 : 0);
        EXPECT_EQ(std::count(d.begin(), d.end(), std::string("FAktualizace")), 0);
    }
}

// A route file on the command line is opened for real: its area and route come up, the areas of
// the last close do not.
TEST(Start, ARouteFileOnTheCommandLineOpensWithItsAreaInsteadOfTheLastOnes)
{
    testsupport::ScratchDir mapy;
    gen::NastaveniSousedu n;
    n.zaklad.mist = 60;
    n.zaklad.seed = 5;
    n.cisla = {21, 22};
    ASSERT_TRUE(gen::generujSousedy(n, mapy.path()).Ok());
    const fs::path soubor = mapy / "Hrebeny.t";
    {
        TOblast o;
        o.NastavSoubor("22");
        ASSERT_TRUE(o.Nacti(mapy.path(), true, true).Ok());
        const std::unique_ptr<TTrasa> t = okno::ProjdiOblast(o, 4, 1, "Hrebeny");
        ASSERT_TRUE(t && t->Uzly->VratPocet() >= 3);
        ASSERT_TRUE(UlozTrasuDoSouboru(soubor, "22", *t));
    }
    testsupport::DocasneNastaveni nastaveni;
    Nastav(mapy.path(), "21", true);
    auto w = std::make_unique<TForm1>();
    w->ParametrPrikazoveRadky = soubor.string();
    w->SpustUvod();
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->Oblast, nullptr) << "the areas of the last close are not reopened first";
    w->TUvod->stop();
    okno::TUzivatel uzivatel(0);
    for (int i = 0; FAbout && i < 100; ++i)
        w->TUvodTimer();
    QApplication::processEvents();
    ASSERT_NE(w->Oblast, nullptr);
    EXPECT_EQ(w->Oblast->Soubor, "22");
    ASSERT_NE(w->Trasa, nullptr);
    EXPECT_GE(w->Trasa->Uzly->VratPocet(), 3);
    EXPECT_EQ(w->SouborTrasy, soubor.string());
    w->TrasaZmenena = false;
}

TEST(Start, TheAdministratorGetsTheObjectExportItemsOnePerKind)
{
    for (const bool admin : {true, false}) {
        testsupport::DocasneNastaveni nastaveni;
        testsupport::ScratchDir mapy;
        Nastav(mapy.path());
        {
            platform::TRegistr reg;
            reg.WriteBool("", "Administrator", admin);
            ASSERT_TRUE(reg.Sync());
        }
        TForm1 w;
        w.show();
        QApplication::processEvents();
        const QList<QAction*> polozky = w.MExportObjektuDoPLT->actions();
        EXPECT_EQ(w.MExportObjektuDoPLT->menuAction()->isVisible(), admin);
        ASSERT_EQ(polozky.size(), admin ? 38 : 0);
        if (!admin)
            continue;
        for (int i = 0; i < 38; ++i)
            EXPECT_EQ(polozky[i]->data().toInt(), i);
        EXPECT_EQ(polozky[0]->text(), platform::cp1250ToQString(w.Nazvy.NazevLinioveEntity[0]));
        EXPECT_EQ(polozky[15]->text(), platform::cp1250ToQString(w.Nazvy.NazevPlosneEntity[0]));
        EXPECT_EQ(polozky[37]->text(), QString::fromUtf8("Nápis"));
    }
}

TEST(Start, CancelAtCloseKeepsTheWindowAndTheSettingsFile)
{
    okno::TOkno o;
    o.OtevriOblast(60);
    o.w->Trasa = okno::ProjdiOblast(*o.w->Oblast, 3, 1, "Okruh").release();
    o.w->TrasaZmenena = true;
    const std::string pred = o.nastaveni.Obsah();
    {
        okno::TUzivatel storno(2);
        o.w->close();
        QApplication::processEvents();
        ASSERT_EQ(storno.Videl.size(), 1u) << "the route save prompt";
    }
    EXPECT_TRUE(o.w->isVisible());
    EXPECT_NE(o.w->Oblast, nullptr);
    EXPECT_EQ(o.nastaveni.Obsah(), pred);
}

TEST(Start, CloseRemovesTheRunsTemporaryFilesAndOnlyThose)
{
    const fs::path tmp = VratDocasnouSlozku();
    ASSERT_FALSE(tmp.empty());
    fs::create_directories(tmp / "trasa" / "obrazky");
    const char* nase[] = {"trasa/trasa-mapa.jpg", "trasa/obrazky/1.jpg", "trasa.html", "temp_prohlizet.t",
                          "temp_prohlizet.gpx", "temp_prohlizet.kmz", "temp_prohlizet.kml", "temp_prohlizet.plt"};
    for (const char* s : nase)
        testsupport::writeFile(tmp / s, "x");
    testsupport::writeFile(tmp / "jiny.txt", "zůstane");
    {
        okno::TOkno o;
        o.w->close();
        QApplication::processEvents();
        EXPECT_FALSE(o.w->isVisible());
        EXPECT_FALSE(fs::exists(tmp / "trasa"));
        EXPECT_FALSE(fs::exists(tmp / "trasa.html"));
        EXPECT_TRUE(fs::exists(tmp / "temp_prohlizet.t")) << "the viewer's copies go when the window is destroyed";
    }
    for (const char* s : nase)
        EXPECT_FALSE(fs::exists(tmp / s)) << s;
    EXPECT_TRUE(fs::exists(tmp / "jiny.txt"));
    fs::remove(tmp / "jiny.txt");
}
