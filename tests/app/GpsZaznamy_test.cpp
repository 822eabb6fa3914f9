// The GPS records window as the user meets it: files loaded off the main thread into three lists,
// the tab captions with their counts, removal and sorting, and a load that the window (and the
// main window) must wait for.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>
#include <atomic>
#include <stdexcept>

#include "app/About.h"
#include "app/GpsZaznamy.h"
#include "app/Unit1Seznamy.h"
#include "gps/GpxCteni.h"
#include "model/Stat.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "tests/app/Orezani.h"
#include "tests/app/Unit1Okno.h"
#include "tests/gps/VyskovyServer.h"

namespace {

namespace fs = std::filesystem;

std::string Gpx(const std::string& telo)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"test\" "
           "xmlns=\"http://www.topografix.com/GPX/1/1\">\n" + telo + "\n</gpx>\n";
}

// A track of three points near the generated area's south-west corner.
std::string Stopa(const std::string& nazev, const std::string& cas = "")
{
    std::string s = "<trk>" + (nazev.empty() ? std::string() : "<name>" + nazev + "</name>") + "<trkseg>";
    for (int i = 0; i < 3; ++i)
        s += "<trkpt lat=\"50.0" + std::to_string(i) + "\" lon=\"14.0" + std::to_string(i) + "\"><ele>" +
             std::to_string(300 + i) + "</ele>" + (cas.empty() ? "" : "<time>" + cas + "</time>") + "</trkpt>";
    return s + "</trkseg></trk>";
}

QString Text(const TSeznamRadku* lv, int radek, int sloupec) { return lv->Model()->Text(radek, sloupec); }

// Runs the event loop until the window's load has been handed over and shown.
void PockejNaNacteni(TFGps& g)
{
    for (int i = 0; g.Nacitani() && i < 20000; ++i) {
        QApplication::processEvents();
        QThread::msleep(1);
    }
    QApplication::processEvents();
    ASSERT_FALSE(g.Nacitani()) << "the load did not end";
}

// A shown main window with an area and its GPS window, over scratch settings.
struct TGpsOkno {
    okno::TOkno o;
    testsupport::ScratchDir d;
    TFGps& g;

    TGpsOkno() : g(*FGps)
    {
        o.OtevriOblast();
        // The first opening asks for files; this one is cancelled.
        okno::TUzivatel zrusi(0);
        g.Zobraz(o.w->ProstrediGps(), fs::path());
    }
    ~TGpsOkno()
    {
        g.ZastavNacitani();
        g.close();
    }
    fs::path Soubor(const std::string& jmeno, const std::string& obsah)
    {
        testsupport::writeFile(d / jmeno, obsah);
        return d / jmeno;
    }
    void Nacti(std::vector<fs::path> soubory)
    {
        ASSERT_TRUE(g.SpustNacteni(std::move(soubory)));
        PockejNaNacteni(g);
    }
};

// A reader that holds the worker until it is let go or asked to stop.
struct TDrzenaCtecka {
    std::atomic<bool> pustit{false};
    std::atomic<bool> cte{false};
    std::atomic<bool> naHlavnim{false};
    TCteckaGps operator()()
    {
        return [this](TGpx& gpx, const fs::path& s, const TSluzbaVysek*) {
            naHlavnim = QThread::currentThread() == QApplication::instance()->thread();
            cte = true;
            while (!pustit && !QThread::currentThread()->isInterruptionRequested())
                QThread::msleep(1);
            return NactiZGpx(gpx, s);
        };
    }
};

} // namespace

TEST(GpsWindow, TwoFilesFillTheListsAndTheCaptionsAndTheFirstNewTrackIsShownOnTheMap)
{
    TGpsOkno t;
    okno::TUzivatel uzivatel(0);
    const fs::path a = t.Soubor("a.gpx", Gpx(Stopa("Hřebenovka", "2019-06-30T10:05:09Z")));
    const fs::path b =
        t.Soubor("b.GPX", Gpx(Stopa("") + "<wpt lat=\"50.01\" lon=\"14.02\"><ele>0</ele><name>Chata</name></wpt>"));
    const int kresleni = t.o.w->PocetKresleniMapy;
    t.Nacti({a, b});

    EXPECT_EQ(t.g.PCGpx->tabText(0), QStringLiteral("Stopy (2)"));
    EXPECT_EQ(t.g.PCGpx->tabText(1), QStringLiteral("Trasy"));
    EXPECT_EQ(t.g.PCGpx->tabText(2), QStringLiteral("Body (1)"));
    EXPECT_EQ(t.g.PCGpx->currentIndex(), 0);
    ASSERT_EQ(t.g.LVTracks->Model()->VratPocet(), 2);
    EXPECT_EQ(Text(t.g.LVTracks, 0, 0), QString::fromUtf8("Hřebenovka"));
    EXPECT_EQ(Text(t.g.LVTracks, 0, 1), QStringLiteral("3"));
    EXPECT_FALSE(Text(t.g.LVTracks, 0, 2).isEmpty());
    EXPECT_EQ(Text(t.g.LVTracks, 0, 4), QStringLiteral("a.gpx"));
    // No name and no time: the stand-in caption and empty date and time.
    EXPECT_EQ(Text(t.g.LVTracks, 1, 0), QStringLiteral("(stopa)"));
    EXPECT_EQ(Text(t.g.LVTracks, 1, 2), QString());
    EXPECT_EQ(Text(t.g.LVTracks, 1, 3), QString());
    EXPECT_EQ(Text(t.g.LVTracks, 1, 4), QStringLiteral("b.GPX"));
    ASSERT_EQ(t.g.LVWpts->Model()->VratPocet(), 1);
    EXPECT_EQ(Text(t.g.LVWpts, 0, 1), QString()) << "a height of 0 is left empty";

    // The copies are the country object's, which the map draws.
    ASSERT_EQ(t.o.w->Stat->Tracks.VratPocet(), 2);
    EXPECT_EQ(t.o.w->Stat->Wpts.VratPocet(), 1);
    EXPECT_EQ(t.g.LVTracks->Model()->Radek(0)->Data, t.o.w->Stat->Tracks.front());
    EXPECT_EQ(t.g.LVTracks->Vybrane(), std::vector<int>{0});
    EXPECT_GT(t.o.w->PocetKresleniMapy, kresleni) << "the selected track is drawn";
    EXPECT_EQ(t.o.w->Mapa->VybranaStopa, nullptr) << "the highlight is for one frame only";
    EXPECT_TRUE(t.g.BOdstranit->isEnabled());
    EXPECT_TRUE(t.g.BNovy->isEnabled());
    EXPECT_EQ(t.o.w->Progress->value(), 0);
    EXPECT_TRUE(uzivatel.Videl.empty());

    // Loading again appends and selects the first new row.
    t.Nacti({a});
    EXPECT_EQ(t.g.PCGpx->tabText(0), QStringLiteral("Stopy (3)"));
    EXPECT_EQ(t.g.LVTracks->Vybrane(), std::vector<int>{2});
}

TEST(GpsWindow, TheTabSwitchesToTheFirstListThatGotRows)
{
    struct Pripad {
        const char* nazev;
        std::string obsah;
        int zalozka;
    } const pripady[] = {
        {"waypoints only", "<wpt lat=\"50\" lon=\"14\"><name>A</name></wpt>", 2},
        {"a route and waypoints", "<rte><rtept lat=\"50\" lon=\"14\"/></rte><wpt lat=\"50\" lon=\"14\"/>", 1},
        {"a track stays", Stopa("x") + "<wpt lat=\"50\" lon=\"14\"/>", 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TGpsOkno t;
        // Answers the notice of the heights the file lacks.
        okno::TUzivatel uzivatel(0);
        t.Nacti({t.Soubor("w.gpx", Gpx(p.obsah))});
        EXPECT_EQ(t.g.PCGpx->currentIndex(), p.zalozka);
        EXPECT_EQ(t.g.BDetail->isEnabled(), p.zalozka != 2) << "a track or route opens in the track window";
        TSeznamRadku* lv = p.zalozka == 0 ? t.g.LVTracks : p.zalozka == 1 ? t.g.LVRoutes : t.g.LVWpts;
        EXPECT_EQ(lv->Vybrane(), std::vector<int>{0});
    }
}

TEST(GpsWindow, AReaderErrorIsReportedWithItsFileAndTheOtherFilesLoad)
{
    TGpsOkno t;
    okno::TUzivatel uzivatel(0);
    t.g.Ctecky = [](const std::string& pripona) -> TCteckaGps {
        if (pripona == ".kml")
            return [](TGpx&, const fs::path&, const TSluzbaVysek*) -> TVysledekGpx {
                throw std::runtime_error("rozbitý soubor");
            };
        return CteckaProPriponu(pripona);
    };
    const fs::path dobry = t.Soubor("dobry.gpx", Gpx(Stopa("Dobrá")));
    const fs::path vadny = t.Soubor("vadny.kml", "<kml/>");
    const fs::path cislo = t.Soubor("cislo.gpx", Gpx(Stopa("Prvni") + "<wpt lat=\"5x\" lon=\"1\"/>"));
    const fs::path jiny = t.Soubor("poznamky.txt", "nic");
    t.Nacti({vadny, dobry, jiny, cislo, t.d / "chybi.gpx"});

    // What came before the bad number is kept; the other files are all there.
    ASSERT_EQ(t.g.LVTracks->Model()->VratPocet(), 2);
    EXPECT_EQ(Text(t.g.LVTracks, 0, 4), QStringLiteral("dobry.gpx"));
    EXPECT_EQ(Text(t.g.LVTracks, 1, 4), QStringLiteral("cislo.gpx"));
    ASSERT_EQ(uzivatel.Videl.size(), 1u);
    const std::string& zprava = uzivatel.Videl[0].text;
    EXPECT_NE(zprava.find("vadny.kml: rozbitý soubor"), std::string::npos) << zprava;
    EXPECT_NE(zprava.find("cislo.gpx: '5x'"), std::string::npos) << zprava;
    EXPECT_NE(zprava.find("chybi.gpx"), std::string::npos) << zprava;
    // Other extensions are skipped, and the window says why.
    EXPECT_NE(zprava.find("poznamky.txt: soubor byl přeskočen"), std::string::npos) << zprava;
}

TEST(GpsWindow, TheReadersMessagesAreShownInTheInterfaceLanguage)
{
    TGpsOkno t;
    okno::TUzivatel uzivatel(0);
    const fs::path jiny = t.Soubor("jiny.gpx", "track: some other text\n");
    const std::string cely = Gpx(Stopa("Prvni"));
    const fs::path useknuty = t.Soubor("useknuty.gpx", cely.substr(0, cely.find("</trkseg>")));
    const fs::path cislo = t.Soubor("cislo.gpx", Gpx("<wpt lat=\"" + std::string(300, '9') + "x\" lon=\"1\"/>"));
    ASSERT_EQ(::mkfifo((t.d / "roura.gpx").c_str(), 0600), 0);
    t.Nacti({jiny, useknuty, cislo, t.d / "roura.gpx"});

    ASSERT_EQ(uzivatel.Videl.size(), 1u);
    const std::string& zprava = uzivatel.Videl[0].text;
    for (const std::string& cekana :
         {std::string("jiny.gpx: soubor není ve formátu GPX (chybí v něm prvek gpx)"),
          std::string("useknuty.gpx: soubor končí uprostřed stopy"),
          "cislo.gpx: '" + std::string(40, '9') + "...' není platné číslo",
          std::string("roura.gpx: nejde o běžný soubor (je to složka, zařízení nebo roura)")})
        EXPECT_NE(zprava.find(cekana), std::string::npos) << zprava;
    EXPECT_EQ(zprava.find("is not"), std::string::npos) << zprava;
}

TEST(GpsWindow, WhileALoadRunsTheWindowStaysOpenAndAnotherLoadDoesNothing)
{
    TGpsOkno t;
    TDrzenaCtecka ctecka;
    t.g.Ctecky = [&](const std::string&) { return ctecka(); };
    const fs::path a = t.Soubor("a.gpx", Gpx(Stopa("A")));
    ASSERT_TRUE(t.g.SpustNacteni({a}));
    while (!ctecka.cte)
        QThread::msleep(1);
    EXPECT_TRUE(t.g.Nacitani());
    EXPECT_FALSE(ctecka.naHlavnim) << "files are read off the main thread";
    {
        okno::TUzivatel uzivatel(0);
        EXPECT_TRUE(t.g.NactiSoubory()) << "a running load answers true";
        QApplication::processEvents();
        EXPECT_TRUE(uzivatel.Videl.empty()) << "and opens no dialog";
    }
    t.g.close();
    EXPECT_TRUE(t.g.isVisible()) << "closing during a load is refused";
    EXPECT_TRUE(t.o.w->MGps->isChecked());
    ctecka.pustit = true;
    PockejNaNacteni(t.g);
    EXPECT_EQ(t.g.LVTracks->Model()->VratPocet(), 1) << "one load, not two";
    t.g.close();
    EXPECT_FALSE(t.g.isVisible());
    EXPECT_FALSE(t.o.w->MGps->isChecked());
    EXPECT_TRUE(t.o.w->BGps->isEnabled());
}

TEST(GpsWindow, TheMainWindowsCloseStopsARunningLoad)
{
    TDrzenaCtecka ctecka;
    {
        okno::TOkno o;
        o.OtevriOblast();
        testsupport::ScratchDir d;
        testsupport::writeFile(d / "a.gpx", Gpx(Stopa("A")));
        FGps->Ctecky = [&](const std::string&) { return ctecka(); };
        FGps->Zobraz(o.w->ProstrediGps(), d / "a.gpx");
        while (!ctecka.cte)
            QThread::msleep(1);
        ASSERT_TRUE(FGps->Nacitani());
        okno::TUzivatel uzivatel(1); // the route and area questions are answered No
        o.w->close();
        EXPECT_FALSE(o.w->isVisible());
        EXPECT_FALSE(FGps->Nacitani()) << "the close waited for the worker";
        // The window, its worker and the copies all go with the main window (ASan checks).
    }
    EXPECT_EQ(FGps, nullptr);
}

TEST(GpsWindow, RemovingRowsReselectsAndTheLastRemovalClearsTheMap)
{
    TGpsOkno t;
    std::string stopy;
    for (const char* n : {"A", "B", "C", "D"})
        stopy += Stopa(n);
    t.Nacti({t.Soubor("s.gpx", Gpx(stopy))});
    TSeznamRadku* lv = t.g.LVTracks;
    ASSERT_EQ(lv->Model()->VratPocet(), 4);
    // B and C go: the row after them (D) takes their place and is selected.
    lv->clearSelection();
    lv->selectionModel()->select(lv->Model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    lv->selectionModel()->select(lv->Model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_FALSE(t.g.BDetail->isEnabled()) << "two rows selected";
    t.g.BOdstranit->click();
    ASSERT_EQ(lv->Model()->VratPocet(), 2);
    EXPECT_EQ(Text(lv, 1, 0), QStringLiteral("D"));
    EXPECT_EQ(lv->Vybrane(), std::vector<int>{1});
    EXPECT_EQ(t.o.w->Stat->Tracks.VratPocet(), 2);
    EXPECT_EQ(t.g.PCGpx->tabText(0), QStringLiteral("Stopy (2)"));
    // The last row: the one before it is selected.
    t.g.BOdstranit->click();
    EXPECT_EQ(lv->Vybrane(), std::vector<int>{0});
    EXPECT_EQ(Text(lv, 0, 0), QStringLiteral("A"));
    const int kresleni = t.o.w->PocetKresleniMapy;
    t.g.BOdstranit->click();
    EXPECT_EQ(lv->Model()->VratPocet(), 0);
    EXPECT_EQ(t.o.w->Stat->Tracks.VratPocet(), 0);
    EXPECT_GT(t.o.w->PocetKresleniMapy, kresleni) << "the map is drawn without it";
    EXPECT_FALSE(t.g.BOdstranit->isEnabled());
    EXPECT_FALSE(t.g.BDetail->isEnabled());
    EXPECT_FALSE(t.g.BNovy->isEnabled());
    EXPECT_EQ(t.g.PCGpx->tabText(0), QStringLiteral("Stopy"));
}

TEST(GpsWindow, NewEmptiesEveryListAndTheCountryObject)
{
    TGpsOkno t;
    okno::TUzivatel uzivatel(0);
    t.Nacti({t.Soubor("s.gpx", Gpx(Stopa("A") + "<rte><rtept lat=\"50\" lon=\"14\"/></rte><wpt lat=\"50\" lon=\"14\"/>"))});
    // A waypoint that another window put on the map stays.
    auto* cizi = new TWpt;
    t.o.w->Stat->Wpts.Pridej(cizi);
    t.g.BNovy->click();
    EXPECT_EQ(t.o.w->Stat->Tracks.VratPocet(), 0);
    ASSERT_EQ(t.o.w->Stat->Wpts.VratPocet(), 1);
    EXPECT_EQ(t.o.w->Stat->Wpts.front(), cizi);
    for (TSeznamRadku* lv : {t.g.LVTracks, t.g.LVRoutes, t.g.LVWpts})
        EXPECT_EQ(lv->Model()->VratPocet(), 0);
    EXPECT_FALSE(t.g.BNovy->isEnabled());
    EXPECT_EQ(t.g.PCGpx->tabText(2), QStringLiteral("Body"));
}

TEST(GpsWindow, AHeaderClickSortsAscendingAndASecondClickDescending)
{
    TGpsOkno t;
    okno::TUzivatel uzivatel(0);
    std::string s;
    // Point counts 1, 3, 2; the waypoints by height 5, -3, 12.
    s += "<trk><name>b</name><trkseg><trkpt lat=\"50\" lon=\"14\"/></trkseg></trk>";
    s += Stopa("c");
    s += "<trk><name>a</name><trkseg><trkpt lat=\"50\" lon=\"14\"/><trkpt lat=\"50\" lon=\"14\"/></trkseg></trk>";
    for (const char* v : {"5", "-3", "12"})
        s += std::string("<wpt lat=\"50\" lon=\"14\"><ele>") + v + "</ele><name>h" + v + "</name></wpt>";
    t.Nacti({t.Soubor("s.gpx", Gpx(s))});
    auto sloupec = [](TSeznamRadku* lv) {
        QStringList l;
        for (int i = 0; i < lv->Model()->VratPocet(); ++i)
            l << Text(lv, i, 0);
        return l.join(',');
    };
    struct Pripad {
        TSeznamRadku* lv;
        int sloupec;
        const char* poradi;
    } const pripady[] = {
        {t.g.LVTracks, 1, "b,a,c"}, {t.g.LVTracks, 1, "c,a,b"}, {t.g.LVTracks, 0, "a,b,c"},
        {t.g.LVTracks, 0, "c,b,a"}, {t.g.LVWpts, 1, "h-3,h5,h12"}, {t.g.LVWpts, 1, "h12,h5,h-3"},
    };
    for (const Pripad& p : pripady) {
        p.lv->header()->sectionClicked(p.sloupec);
        EXPECT_EQ(sloupec(p.lv), QString::fromLatin1(p.poradi)) << p.sloupec;
    }
    EXPECT_EQ(t.g.RazeniWpts.Sloupec, 1);
    EXPECT_FALSE(t.g.RazeniWpts.Vzestupne);
}

TEST(GpsWindow, TheGpsCommandOpensTheDialogAndClosesTheWindow)
{
    okno::TOkno o;
    o.OtevriOblast();
    // As the opening of an area does; the command is no longer held back.
    o.w->MGps->setEnabled(true);
    ASSERT_TRUE(o.w->MGps->isEnabled());
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "a.gpx", Gpx(Stopa("Z dialogu")));
    {
        okno::TUzivatel uzivatel(0, QString::fromStdString((d / "a.gpx").string()));
        o.w->MGps->trigger();
        PockejNaNacteni(*FGps);
        ASSERT_EQ(uzivatel.Videl.size(), 1u);
        EXPECT_EQ(uzivatel.Videl[0].text, "OD");
    }
    EXPECT_TRUE(FGps->isVisible());
    EXPECT_TRUE(o.w->MGps->isChecked());
    EXPECT_FALSE(o.w->BGps->isEnabled());
    EXPECT_EQ(Text(FGps->LVTracks, 0, 0), QStringLiteral("Z dialogu"));
    EXPECT_EQ(FGps->AdresarOtevreni, d.path().string());
    o.w->MGps->trigger();
    EXPECT_FALSE(FGps->isVisible());
    EXPECT_FALSE(o.w->MGps->isChecked());
    EXPECT_TRUE(o.w->BGps->isEnabled());
    // Opening again with rows listed asks for nothing.
    {
        okno::TUzivatel uzivatel(0);
        o.w->MGps->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(uzivatel.Videl.empty());
    }
    EXPECT_TRUE(FGps->isVisible());
    FGps->close();
}

TEST(GpsWindow, EveryRealFileLoadsTogetherWithTheProgressBarMoving)
{
    SKIP_WITHOUT_SHARED();
    TGpsOkno t;
    okno::TUzivatel uzivatel(0);
    std::vector<fs::path> soubory;
    int stop = 0, tras = 0, bodu = 0;
    for (const auto& e : fs::directory_iterator(testsupport::sharedDir() / "data" / "gps")) {
        const TCteckaGps c = CteckaProPriponu(e.path().extension().string());
        if (!c)
            continue;
        soubory.push_back(e.path());
        TGpx g;
        c(g, e.path(), nullptr);
        stop += g.Tracks.VratPocet();
        tras += g.Routes.VratPocet();
        bodu += g.Wpts.VratPocet();
    }
    ASSERT_GE(soubory.size(), 5u);
    std::vector<int> hodnoty;
    QObject::connect(t.o.w->Progress, &QProgressBar::valueChanged, [&](int v) { hodnoty.push_back(v); });
    t.Nacti(soubory);
    EXPECT_EQ(t.g.LVTracks->Model()->VratPocet(), stop);
    EXPECT_EQ(t.g.LVRoutes->Model()->VratPocet(), tras);
    EXPECT_EQ(t.g.LVWpts->Model()->VratPocet(), bodu);
    EXPECT_GT(stop, 0);
    EXPECT_EQ(t.o.w->Stat->Tracks.VratPocet(), stop + tras);
    ASSERT_FALSE(hodnoty.empty());
    EXPECT_EQ(*std::max_element(hodnoty.begin(), hodnoty.end()), t.o.w->Progress->maximum());
    EXPECT_GT(std::count_if(hodnoty.begin(), hodnoty.end(), [&](int v) { return v > 0; }), 1);
    EXPECT_EQ(t.o.w->Progress->value(), 0);
}

TEST(GpsWindow, AGpsFileOnTheCommandLineStartsWithTheWindowShowingItsTracks)
{
    testsupport::DocasneNastaveni nastaveni;
    testsupport::ScratchDir d;
    for (const char* jmeno : {"start.gpx", "START.PLT"}) {
        SCOPED_TRACE(jmeno);
        const std::string plt = "OziExplorer Track Point File Version 2.1\nWGS 84\nAltitude is in Feet\n"
                                "Reserved 3\n0,2,255,Vylet,0,0,2,8421376\n2\n50.1,14.2,1,1000,0,,\n"
                                "50.2,14.3,0,1000,0,,\n";
        testsupport::writeFile(d / jmeno, std::string(jmeno) == "start.gpx" ? Gpx(Stopa("Vylet")) : plt);
        auto w = std::make_unique<TForm1>();
        w->ParametrPrikazoveRadky = (d / jmeno).string();
        w->SpustUvod();
        w->show();
        QApplication::processEvents();
        w->TUvod->stop();
        {
            okno::TUzivatel uzivatel(0);
            for (int i = 0; FAbout && i < 100; ++i)
                w->TUvodTimer();
            ASSERT_NE(FGps, nullptr);
            PockejNaNacteni(*FGps);
            for (const okno::TDialog& v : uzivatel.Videl)
                EXPECT_EQ(v.text.find("nelze"), std::string::npos) << v.text;
        }
        EXPECT_TRUE(FGps->isVisible());
        ASSERT_EQ(FGps->LVTracks->Model()->VratPocet(), 1);
        EXPECT_EQ(Text(FGps->LVTracks, 0, 4), QString::fromLatin1(jmeno));
        EXPECT_EQ(w->Stat->Tracks.VratPocet(), 1);
        FGps->close();
        w->TrasaZmenena = false;
    }
}

TEST(GpsWindow, SortStateAndTheOpenFolderAreKeptInItsSection)
{
    testsupport::DocasneNastaveni nastaveni;
    {
        platform::TRegistr reg;
        reg.WriteInteger("FGps", "TracksRaditSloupec", 2);
        reg.WriteBool("FGps", "TracksRaditVzestupne", false);
        reg.WriteInteger("FGps", "WptsRaditSloupec", 3);
        reg.WriteString("FGps", "AdresarOtevreni", "/data/gps");
        ASSERT_TRUE(reg.Sync());
    }
    {
        TForm1 w;
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(FGps->RazeniTracks.Sloupec, 2);
        EXPECT_FALSE(FGps->RazeniTracks.Vzestupne);
        EXPECT_EQ(FGps->RazeniWpts.Sloupec, 3);
        EXPECT_TRUE(FGps->RazeniWpts.Vzestupne);
        EXPECT_EQ(FGps->RazeniRoutes.Sloupec, 0);
        EXPECT_EQ(FGps->AdresarOtevreni, "/data/gps");
        FGps->RazeniRoutes = {4, false};
        FGps->AdresarOtevreni = "/jinde";
        okno::TUzivatel uzivatel(1);
        w.close();
    }
    platform::TRegistr reg;
    EXPECT_EQ(reg.ReadInteger("FGps", "RoutesRaditSloupec", 0), 4);
    EXPECT_FALSE(reg.ReadBool("FGps", "RoutesRaditVzestupne", true));
    EXPECT_EQ(reg.ReadInteger("FGps", "TracksRaditSloupec", 0), 2);
    EXPECT_EQ(reg.ReadString("FGps", "AdresarOtevreni", ""), "/jinde");
}

// "Soubory navigace..." of both menus asks for files into the window: a cancelled dialog closes
// the window that the import opened, and leaves one that was open before.
TEST(GpsWindow, TheImportItemsAskForFilesAndACancelClosesOnlyTheWindowTheyOpened)
{
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "a.gpx", Gpx(Stopa("Importovana")));
    for (const char* jmeno : {"GPSsouboru1", "GPSsoubory1"}) {
        SCOPED_TRACE(jmeno);
        okno::TOkno o;
        o.OtevriOblast();
        QAction* a = o.w->findChild<QAction*>(QString::fromLatin1(jmeno));
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        {
            okno::TUzivatel zrusi(0);
            a->trigger();
            QApplication::processEvents();
            ASSERT_EQ(zrusi.Videl.size(), 1u);
            EXPECT_EQ(zrusi.Videl[0].text, "OD");
        }
        EXPECT_FALSE(FGps->isVisible());
        {
            okno::TUzivatel vybere(0, QString::fromStdString((d / "a.gpx").string()));
            a->trigger();
            PockejNaNacteni(*FGps);
            EXPECT_EQ(vybere.Videl.size(), 1u);
        }
        EXPECT_TRUE(FGps->isVisible());
        EXPECT_EQ(Text(FGps->LVTracks, 0, 0), QStringLiteral("Importovana"));
        // Open and filled: asked once more, and a cancel keeps it.
        {
            okno::TUzivatel zrusi(0);
            a->trigger();
            QApplication::processEvents();
            EXPECT_EQ(zrusi.Videl.size(), 1u);
        }
        EXPECT_TRUE(FGps->isVisible());
        // Hidden but filled: the window is shown and asks; a cancel hides it again.
        FGps->close();
        {
            okno::TUzivatel zrusi(0);
            a->trigger();
            QApplication::processEvents();
            EXPECT_EQ(zrusi.Videl.size(), 1u);
        }
        EXPECT_FALSE(FGps->isVisible());
    }
}

namespace {

// A track whose points lack what the test asks for: `bezVysky` points without a height and
// `bezPolohy` without a latitude.
std::string NeuplnaStopa(int bezVysky, int bezPolohy)
{
    std::string s = "<trk><name>N</name><trkseg><trkpt lat=\"50\" lon=\"14\"><ele>300</ele></trkpt>";
    for (int i = 0; i < bezVysky; ++i)
        s += "<trkpt lat=\"5" + std::to_string(i) + ".5\" lon=\"14.1\"/>";
    for (int i = 0; i < bezPolohy; ++i)
        s += "<trkpt lon=\"14.2\"><ele>310</ele></trkpt>";
    return s + "</trkseg></trk>";
}

std::size_t Vyskytu(const std::string& text, const std::string& co)
{
    std::size_t n = 0;
    for (std::size_t i = text.find(co); i != std::string::npos; i = text.find(co, i + 1))
        ++n;
    return n;
}

} // namespace

TEST(GpsWindow, WhatAFileLacksIsToldOnceForItAndASkippedFileSaysWhy)
{
    TGpsOkno t;
    t.g.SluzbaVysek = [] { return TSluzbaVysek{}; };
    okno::TUzivatel uzivatel(0);
    t.Nacti({t.Soubor("a.gpx", Gpx(NeuplnaStopa(2, 1))), t.Soubor("b.gpx", Gpx(NeuplnaStopa(1, 0))),
             t.Soubor("c.gpx", Gpx(NeuplnaStopa(0, 0))), t.Soubor("body.wpt", "OziExplorer Waypoint File\n")});

    EXPECT_EQ(t.g.LVTracks->Model()->VratPocet(), 3);
    ASSERT_EQ(uzivatel.Videl.size(), 1u) << "one notice for the whole load";
    const std::string& z = uzivatel.Videl[0].text;
    EXPECT_EQ(uzivatel.Videl[0].ikona, TFZprava::IkonaVarovani) << z;
    EXPECT_NE(z.find("a.gpx: vynecháno bodů bez zeměpisné polohy: 1; bodů bez nadmořské výšky (mají 0 m): 2"),
              std::string::npos) << z;
    EXPECT_NE(z.find("b.gpx: bodů bez nadmořské výšky (mají 0 m): 1"), std::string::npos) << z;
    EXPECT_EQ(Vyskytu(z, "a.gpx"), 1u) << z;
    EXPECT_EQ(z.find("c.gpx"), std::string::npos) << "a complete file is not mentioned: " << z;
    EXPECT_NE(z.find("body.wpt: soubor byl přeskočen, okno GPS záznamů načítá jen soubory GPX, KML, KMZ a PLT"),
              std::string::npos) << z;
    EXPECT_EQ(Vyskytu(z, "není nastavena adresa a klíč výškové služby"), 1u) << "said once, not per file: " << z;

    // A load that lacks nothing says nothing.
    okno::TUzivatel dalsi(0);
    t.Nacti({t.Soubor("d.gpx", Gpx(NeuplnaStopa(0, 0)))});
    EXPECT_TRUE(dalsi.Videl.empty());
}

TEST(GpsWindow, MissingHeightsAreAskedOfTheElevationServiceWhenItIsSetUp)
{
    vyskovyserver::Server server;
    if (!server.Chyba().empty())
        GTEST_SKIP() << server.Chyba();
    TGpsOkno t;
    t.g.SluzbaVysek = [&] {
        TSluzbaVysek v;
        v.Adresa = server.Adresa();
        v.Klic = "AIzaTestKeyTestKeyTestKeyTestKeyTestKey";
        v.Limity.SouborCa = server.SouborCa();
        v.Limity.PripojeniMs = 5000;
        v.Limity.CelkemMs = 20000;
        v.PauzaMs = 0;
        return v;
    };
    okno::TUzivatel uzivatel(0);
    // The server answers ten times the latitude: 50.5 -> 505, 51.5 -> 515.
    t.Nacti({t.Soubor("a.gpx", Gpx(NeuplnaStopa(2, 0)))});
    EXPECT_TRUE(uzivatel.Videl.empty()) << uzivatel.Videl[0].text;
    ASSERT_EQ(server.Pozadavky().size(), 1u);
    ASSERT_EQ(t.o.w->Stat->Tracks.VratPocet(), 1);
    std::vector<double> vysky;
    for (const TPlt* b : *t.o.w->Stat->Tracks.front())
        vysky.push_back(b->Vyska);
    EXPECT_EQ(vysky, (std::vector<double>{300, 505, 515}));

    // A service that fails leaves the heights at 0 and says so for the file.
    server.Odpoved(2, "chyba", 500);
    t.Nacti({t.Soubor("b.gpx", Gpx(NeuplnaStopa(1, 0)))});
    ASSERT_EQ(uzivatel.Videl.size(), 1u);
    const std::string& z = uzivatel.Videl[0].text;
    EXPECT_NE(z.find("b.gpx: bodů bez nadmořské výšky (mají 0 m): 1; výšky se nepodařilo doplnit z výškové služby"),
              std::string::npos) << z;
    EXPECT_EQ(z.find("není nastavena"), std::string::npos) << z;
}

TEST(GpsWindow, ATrackOrWaypointFarFromTheMapsIsShownWhenChosen)
{
    TGpsOkno t;
    okno::TUzivatel uzivatel(0);
    // Two degrees north-east of the area, far outside the box of the installed maps.
    std::string s = "<trk><name>Daleko</name><trkseg>";
    for (int i = 0; i < 3; ++i)
        s += "<trkpt lat=\"52.0" + std::to_string(i) + "\" lon=\"16.0" + std::to_string(i) + "\"><ele>200</ele></trkpt>";
    s += "</trkseg></trk><wpt lat=\"48.5\" lon=\"12.5\"><ele>400</ele><name>Jinde</name></wpt>";
    t.Nacti({t.Soubor("daleko.gpx", Gpx(s))});
    TMapa* m = t.o.w->Mapa;
    ASSERT_NE(m, nullptr);
    auto naMape = [&](double delka, double sirka) {
        int x = 0, y = 0;
        m->PrevedNaPixely(delka, sirka, x, y);
        return x >= 0 && y >= 0 && x < m->SirkaPlatna && y < m->VyskaPlatna;
    };
    ASSERT_EQ(t.g.LVTracks->Vybrane(), std::vector<int>{0});
    EXPECT_TRUE(naMape(16.01, 52.01)) << "the chosen track is in the view";
    t.g.PCGpx->setCurrentIndex(2);
    t.g.LVWpts->Vyber(0);
    EXPECT_TRUE(naMape(12.5, 48.5)) << "the chosen waypoint is in the view";
}

TEST(GpsWindow, AtItsDefaultSizeNoCaptionOrColumnIsCut)
{
    TGpsOkno t;
    okno::TUzivatel uzivatel(0);
    t.Nacti({t.Soubor("hrebenovka-2019.gpx",
                      Gpx(Stopa("Hřebenovka", "2019-06-30T10:05:09Z") +
                          "<wpt lat=\"49.6203456\" lon=\"15.7951234\"><ele>1234</ele><name>Chata</name>"
                          "<time>2019-06-30T10:05:09Z</time></wpt>"))});
    for (int zalozka : {0, 2}) {
        SCOPED_TRACE(zalozka);
        t.g.PCGpx->setCurrentIndex(zalozka);
        QApplication::processEvents();
        EXPECT_EQ(orezani::Vypis(orezani::OrezaneTexty(&t.g)), "");
    }
}
