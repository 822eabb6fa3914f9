// The ready-made routes of the main window: the routes along the marked trails of the demo map
// in the route list, the routes of the on-line diary service (a server of the test's own), and
// the one picked there becoming the current route.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <set>

#include "app/SeznamTras.h"
#include "model/Stat.h"
#include "model/TrasyOblasti.h"
#include "platform/Registr.h"
#include "tests/support/MalyServer.h"
#include "model/Hrana.h"
#include "platform/Kodovani.h"
#include "route/ZnaceneTrasy.h"
#include "tests/app/Unit1Okno.h"
#include "tools/gen/Demo.h"

namespace {

using okno::Potom;

// The main window over the demo map, its middle area open.
struct TOknoDema : okno::TOkno {
    testsupport::ScratchDir demo;
    TOknoDema()
    {
        if (!gen::vytvorDemo(demo.path()).empty())
            return;
        const std::filesystem::path mapy = demo.path() / "mapy";
        FNast->Prostredi.SlozkaMap = mapy.string() + "/";
        auto o = std::make_unique<TOblast>();
        o->NastavSoubor(std::to_string(gen::kDemoCisla[1]));
        if (!o->Nacti(mapy, true, true))
            return;
        w->Oblast = o.release();
        w->Mapa = new TMapa;
        w->PrizpusobVelikost();
        QApplication::processEvents();
    }
};

} // namespace

TEST(ZnaceneTrasyOkno, TheDemoMapsMarkedTrailsAreListedAndThePickedOneBecomesTheRoute)
{
    TOknoDema t;
    ASSERT_NE(t.w->Oblast, nullptr);
    // Every trail token of the area's paths.
    std::set<std::string> tokeny;
    for (THrana* h = t.w->Oblast->Hrany->VratPrvni(); h; h = t.w->Oblast->Hrany->VratDalsi())
        for (const std::string& s : TokenyZnaceni(h->VratCislaTras()))
            tokeny.insert(s);
    ASSERT_GE(tokeny.size(), 2u) << "the demo map has numbered trails";

    TTrasa* puvodni = t.w->Trasa;
    TFTrasa& f = SeznamTras(t.w.get());
    std::set<std::string> radky;
    std::string vybrany, poznamka;
    Potom(&f, [&] {
        for (const platform::TRadek& r : f.Model->Radky())
            radky.insert(platform::cp1250ToUtf8(r.Caption));
        if (f.Model->VratPocet() == 0) {
            f.reject();
            return;
        }
        vybrany = platform::cp1250ToUtf8(f.Model->Radek(0)->Caption);
        f.LVTrasy->selectionModel()->select(f.Model->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (f.VybranaTrasa)
            poznamka = f.VybranaTrasa->Text;
        f.Potvrd();
    });
    t.w->MOtevritZnaceneClick();
    QApplication::processEvents();

    std::set<std::string> ocekavane;
    for (const std::string& s : tokeny)
        ocekavane.insert(platform::cp1250ToUtf8(s));
    EXPECT_EQ(radky, ocekavane) << "one row name per trail token at least";
    ASSERT_NE(t.w->Trasa, nullptr);
    EXPECT_NE(t.w->Trasa, puvodni);
    EXPECT_EQ(platform::cp1250ToUtf8(t.w->Trasa->Nazev), vybrany);
    EXPECT_EQ(t.w->Trasa->Text, poznamka);
    EXPECT_GE(t.w->Trasa->Hrany->VratPocet(), 1);
    EXPECT_TRUE(t.w->Trasa->Kompletni);
    EXPECT_FALSE(t.w->TrasaMapy);
    // Every path of the route carries its trail token, and the legs join end to end.
    const std::string token = platform::utf8ToCp1250(vybrany);
    const std::vector<TUzel*> mista = MistaTrasy(*t.w->Trasa);
    const std::vector<THrana*> cesty = CestyTrasy(*t.w->Trasa);
    for (size_t i = 0; i < cesty.size(); ++i) {
        EXPECT_TRUE(MaZnaceni(cesty[i]->VratCislaTras(), token)) << i;
        EXPECT_TRUE((cesty[i]->Uzel1 == mista[i] && cesty[i]->Uzel2 == mista[i + 1]) ||
                    (cesty[i]->Uzel2 == mista[i] && cesty[i]->Uzel1 == mista[i + 1]))
            << i;
    }
}

TEST(ZnaceneTrasyOkno, CancellingTheListKeepsTheCurrentRoute)
{
    TOknoDema t;
    ASSERT_NE(t.w->Oblast, nullptr);
    t.w->Trasa = okno::ProjdiOblast(*t.w->Oblast, 3, 1, "Okruh").release();
    TTrasa* puvodni = t.w->Trasa;
    TFTrasa& f = SeznamTras(t.w.get());
    Potom(&f, [&] { f.reject(); });
    t.w->MOtevritZnaceneClick();
    QApplication::processEvents();
    EXPECT_EQ(t.w->Trasa, puvodni);
}

namespace {

// The main window with its generated area and a route walked through it, and the diary
// service's address pointing at a server of the test.
struct TOknoOnLine : okno::TOkno {
    testsupport::MalyServer server;
    std::string souborTrasy; // bytes of a separate route file over the open area
    int mistTrasy = 0;
    TOknoOnLine()
    {
        OtevriOblast(80);
        if (!w->Oblast)
            return;
        Nastav(server.Adresa());
        auto t = okno::ProjdiOblast(*w->Oblast, 4, 1, platform::utf8ToCp1250("Hřeben"));
        mistTrasy = t->Uzly->VratPocet();
        const std::filesystem::path f = mapy / "okruh.t";
        if (UlozTrasuDoSouboru(*w->Oblast, f, *t))
            souborTrasy = testsupport::readFile(f);
        w->Trasa = okno::ProjdiOblast(*w->Oblast, 2, 2, "Puvodni").release();
    }
    static void Nastav(const std::string& adresa)
    {
        platform::TRegistr reg;
        reg.WriteString("Sluzby", "AdresaDeniku", adresa);
        reg.Sync();
    }
    std::string Seznam(const std::string& url, const char* vzdalenost = "12.5")
    {
        return "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<trasy>\n<trasa><nazev>Okruh</nazev>"
               "<poznamka>pres hreben</poznamka><vzdalenost>" + std::string(vzdalenost) +
               "</vzdalenost><nahoru>340</nahoru><dolu>335</dolu><url>" + url + "</url></trasa>\n"
               "<trasa><nazev>Druha</nazev><vzdalenost>3</vzdalenost><nahoru>1</nahoru><dolu>2</dolu></trasa>\n</trasy>\n";
    }
};

// Picks the row of the route named "Okruh" and confirms it.
void VyberOkruh(TFTrasa& f)
{
    for (int i = 0; i < f.Model->VratPocet(); ++i)
        if (f.Model->Radek(i)->Caption == "Okruh")
            f.LVTrasy->selectionModel()->select(f.Model->index(i, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    f.Potvrd();
}

// Runs the command; `vSeznamu` sees the list dialog when it opens, then the route with the file
// is picked. The messages shown on the way are returned.
std::vector<okno::TDialog> OtevriOnLine(TOknoOnLine& t, const std::function<void(TFTrasa&)>& vSeznamu)
{
    TFTrasa& f = SeznamTras(t.w.get());
    const QPointer<QTimer> cekani = Potom(&f, [&] {
        vSeznamu(f);
        VyberOkruh(f);
        if (f.isVisible())
            f.reject();
    });
    okno::TUzivatel uzivatel;
    t.w->BOtevritOnLineClick();
    QApplication::processEvents();
    // No waiting for a dialog that never came: a later one would run this one's code.
    if (cekani && cekani->isActive())
        delete cekani.data();
    return uzivatel.Videl;
}

} // namespace

TEST(OnLineTrasyOkno, TheListOfTheOpenAreasIsAskedForAndThePickedRouteIsFetchedAndOpened)
{
    TOknoOnLine t;
    ASSERT_NE(t.w->Oblast, nullptr);
    ASSERT_FALSE(t.souborTrasy.empty());
    t.server.Nastav("/robot/export.php", {200, t.Seznam(t.server.Adresa() + "/trasy/1.t")});
    t.server.Nastav("/trasy/1.t", {200, t.souborTrasy});
    // Two open areas are asked for together.
    THlavickaOblasti a, b;
    a.ID = 12;
    b.ID = 15;
    t.w->Stat->OtevreneOblasti.Pridej(&a);
    t.w->Stat->OtevreneOblasti.Pridej(&b);

    std::vector<std::string> radky;
    bool mistoSkryte = false;
    const std::vector<okno::TDialog> zpravy = OtevriOnLine(t, [&](TFTrasa& f) {
        for (const platform::TRadek& r : f.Model->Radky())
            radky.push_back(platform::cp1250ToUtf8(r.Caption));
        mistoSkryte = !f.CUzel->isVisible();
    });
    t.w->Stat->OtevreneOblasti.Vyprazdni();
    for (const okno::TDialog& d : zpravy)
        ADD_FAILURE() << "no message is shown: " << d.text;

    const std::vector<std::string> pozadavky = t.server.Pozadavky();
    ASSERT_EQ(pozadavky.size(), 2u);
    EXPECT_EQ(pozadavky[0], "/robot/export.php?mapa=12;15");
    EXPECT_EQ(pozadavky[1], "/trasy/1.t");
    EXPECT_EQ(radky.size(), 2u);
    EXPECT_TRUE(mistoSkryte);
    ASSERT_NE(t.w->Trasa, nullptr);
    EXPECT_EQ(platform::cp1250ToUtf8(t.w->Trasa->Nazev), "Hřeben");
    EXPECT_EQ(t.w->Trasa->Uzly->VratPocet(), t.mistTrasy);
    EXPECT_FALSE(t.w->TrasaMapy);
    EXPECT_TRUE(t.w->SouborTrasy.empty()) << "the downloaded copy is no file of the user's";
}

TEST(OnLineTrasyOkno, FailuresAreReportedAndKeepTheCurrentRoute)
{
    struct Pripad {
        const char* nazev;
        std::function<void(TOknoOnLine&)> priprav;
        bool seznam;       // the list dialog opens (the route with the file is picked)
        std::string zprava; // a part of the message shown
    };
    const Pripad pripady[] = {
        {"no server", [](TOknoOnLine&) { TOknoOnLine::Nastav("http://127.0.0.1:" + std::to_string(testsupport::MalyServer::ZavrenyPort())); },
         false, "Litujeme"},
        {"an error status", [](TOknoOnLine& t) { t.server.Nastav("/robot/export.php", {500, "chyba"}); }, false,
         "Litujeme"},
        {"a number that does not convert",
         [](TOknoOnLine& t) { t.server.Nastav("/robot/export.php", {200, t.Seznam("http://x/1.t", "12,5")}); }, false,
         "'12,5' is not a valid floating point value"},
        {"a reply too long", [](TOknoOnLine& t) {
             t.server.Nastav("/robot/export.php", {200, t.Seznam("http://x/1.t") + std::string(9u << 20, ' ')});
         }, false, "Litujeme"},
        {"a route whose file is no web address",
         [](TOknoOnLine& t) { t.server.Nastav("/robot/export.php", {200, t.Seznam("file:///etc/passwd")}); }, true,
         ""},
        {"a route file that cannot be fetched",
         [](TOknoOnLine& t) { t.server.Nastav("/robot/export.php", {200, t.Seznam(t.server.Adresa() + "/chybi.t")}); },
         true, "Litujeme"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TOknoOnLine t;
        ASSERT_NE(t.w->Oblast, nullptr);
        p.priprav(t);
        TTrasa* puvodni = t.w->Trasa;
        bool seznam = false;
        const std::vector<okno::TDialog> zpravy = OtevriOnLine(t, [&](TFTrasa&) { seznam = true; });
        EXPECT_EQ(seznam, p.seznam);
        ASSERT_EQ(zpravy.size(), 1u);
        EXPECT_TRUE(zpravy[0].zprava);
        EXPECT_NE(zpravy[0].text.find(p.zprava), std::string::npos) << zpravy[0].text;
        EXPECT_EQ(t.w->Trasa, puvodni);
    }
}
