// The main window's opening, joining, detaching, switching and closing of areas over generated
// neighbouring areas.
#include <gtest/gtest.h>

#include <QActionGroup>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "app/Unit1Seznamy.h"
#include "platform/Kodovani.h"
#include "platform/Radek.h"

#include "app/Aktualizace.h"
#include "app/Unit1Oblasti.h"
#include "platform/Registr.h"
#include "platform/Zip.h"
#include "tests/support/MalyServer.h"
#include "model/Stat.h"
#include "tests/app/Unit1Okno.h"
#include "tools/gen/PruchoziMista.h"
#include "tools/gen/Sousede.h"

namespace {

// Drives the main window through its area commands and checks the caption, menus, buttons and
// open-area list afterwards. SetUp writes areas 21, 22 and 23 into the scratch map folder and
// reads their headers into Stat->Hlavicky; otevri then moves the chosen headers into
// Stat->OtevreneOblasti, which has to be filled before OtevriOblasti runs. From there the tests
// call the window's own handlers for joining, detaching, switching and updating. Where a handler
// may ask something, a TUzivatel must already be alive, since it answers modal dialogs from a
// timer. Removing a header from a list is tested without a window.
struct Oblasti : ::testing::Test {
    okno::TOkno o;
    // Bound to the window that o owns, so o has to stay declared first: members are initialised in
    // declaration order.
    TForm1& w = *o.w;

    void SetUp() override {
        gen::NastaveniSousedu n;
        n.zaklad.mist = 60;
        n.zaklad.seed = 5;
        n.cisla = {21, 22, 23};
        // A fatal failure in SetUp keeps the test body from running, so the tests can count on all
        // three areas being on disk.
        ASSERT_TRUE(gen::generujSousedy(n, o.mapy.path()).Ok());
        w.pripojOblasti();
        w.Stat->NactiHlavickyOblasti(o.mapy.path());
        ASSERT_EQ(w.Stat->Hlavicky.VratPocet(), 3);
    }
    // Opens exactly the areas with these numbers. The ASSERT macros need a void function and
    // return from this helper only, not from the calling test.
    void otevri(std::vector<int> cisla) {
        // Emptied first, so that a second call in the same test does not add to the earlier
        // selection.
        w.Stat->OtevreneOblasti.Vyprazdni();
        for (int c : cisla) w.Stat->OtevreneOblasti.Pridej(NajdiHlavickuOblasti(w.Stat->Hlavicky, c));
        w.OtevriOblasti(true);
        ASSERT_NE(w.Oblast, nullptr);
        ASSERT_NE(w.Mapa, nullptr);
    }
    // The area numbers carried by the menu's actions, in menu order. An action without a number
    // would come out as 0, so a stray entry shows up in the comparison.
    std::vector<int> polozky(QMenu* m) {
        std::vector<int> v;
        for (QAction* a : m->actions()) v.push_back(a->data().toInt());
        return v;
    }
    std::string titulek() { return w.windowTitle().toStdString(); }
};

} // namespace

TEST_F(Oblasti, OneAreaThenAJoinThenADetach) {
    // Two commands whose windows are not built yet, taken out of the waiting group as their
    // windows will take them: the area code then enables them as for the whole program.
    w.CekajiciAkce->removeAction(w.MOtevritReg);
    w.CekajiciAkce->removeAction(w.MNacistUpravy);
    otevri({22});
    EXPECT_EQ(titulek(), "Sordana 2.52 : " + platform::cp1250ToUtf8(w.Oblast->Nazev));
    EXPECT_FALSE(w.SpojeneOblasti);
    EXPECT_TRUE(w.MOtevritReg->isEnabled());
    EXPECT_TRUE(w.MPripojitOblast->isVisible());
    EXPECT_EQ(polozky(w.MPripojitOblastMenu), (std::vector<int>{21, 23}));
    EXPECT_FALSE(w.MOdpojitOblast->isVisible());
    EXPECT_TRUE(w.BCelaMapa->isEnabled());
    EXPECT_TRUE(w.IMapa->isVisible());
    EXPECT_FALSE(w.MNacistUpravy->isEnabled()); // no edit file 22.txt
    // The file is empty: its presence is what changes between the two checks. The area is closed
    // and opened again before the command is looked at.
    testsupport::writeFile(o.mapy / "22.txt", "");
    w.ZavriOblast();
    otevri({22});
    EXPECT_TRUE(w.MNacistUpravy->isEnabled());

    // Joining 23 to the open 22 moves it from one menu to the other: the join menu shrinks from
    // 21, 23 to 21, and the detach menu lists 22, 23. With two areas open the caption names
    // neither.
    w.MPripojOblastClick(23);
    EXPECT_TRUE(w.SpojeneOblasti);
    EXPECT_EQ(titulek(), "Sordana 2.52");
    EXPECT_TRUE(w.MOdpojitOblast->isVisible());
    EXPECT_EQ(polozky(w.MOdpojitOblastMenu), (std::vector<int>{22, 23}));
    EXPECT_EQ(polozky(w.MPripojitOblastMenu), (std::vector<int>{21}));
    EXPECT_FALSE(w.MUpravy->isEnabled());
    EXPECT_FALSE(w.MOtevritReg->isEnabled());
    EXPECT_FALSE(w.TrasaMapy);

    // The argument is an area number, not a menu position. One area is left, so the window returns
    // to its single-area state, with the name back in the caption and nothing to detach.
    w.MOdpojOblastClick(22);
    EXPECT_FALSE(w.SpojeneOblasti);
    ASSERT_EQ(w.Stat->OtevreneOblasti.VratPocet(), 1);
    EXPECT_EQ(w.Stat->OtevreneOblasti.VratPolozku(0)->ID, 23);
    EXPECT_EQ(titulek(), "Sordana 2.52 : " + platform::cp1250ToUtf8(w.Oblast->Nazev));
    EXPECT_FALSE(w.MOdpojitOblast->isVisible());

    w.ZavriOblast();
    EXPECT_EQ(w.Mapa, nullptr);
    EXPECT_EQ(titulek(), "Sordana 2.52");
    EXPECT_FALSE(w.IMapa->isVisible());
    EXPECT_FALSE(w.MPripojitOblast->isVisible());
    EXPECT_FALSE(w.BCelaMapa->isEnabled());
}

TEST_F(Oblasti, DetachingEmptiesThePassingPlacesAndTheirButtonsFollow) {
    FNast->Trasa.PouzeZnaceneCesty = false;
    FNast->Trasa.Typ.fill(true);
    FNast->Trasa.Okamzite = false;
    otevri({22, 23});
    ASSERT_TRUE(w.SpojeneOblasti);
    // The insert position is the current row count, so each place goes to the end of the list.
    for (TUzel* u : gen::triPruchoziMista(*w.Oblast, 6))
        ASSERT_TRUE(w.PridejPruchoziMisto(w.LVPruchoziMista->Model()->VratPocet(), u));
    w.LVPruchoziMista->Vyber(1);
    // The buttons must be on at this point, or finding them off after the detach would prove
    // nothing.
    ASSERT_TRUE(w.BNajdiTrasu->isEnabled());
    ASSERT_TRUE(w.BPruchoziSmaz->isEnabled());

    // "Odpojit" from the real submenu, answering No to any save question.
    QAction* odpojit = nullptr;
    // Found by the area number in its data and then triggered, so the menu entry's own connection
    // is tested along with the handler.
    for (QAction* a : w.MOdpojitOblastMenu->actions())
        if (a->data().toInt() == 22)
            odpojit = a;
    ASSERT_NE(odpojit, nullptr);
    {
        // Must exist before the trigger: a modal dialog would hold up this thread, and only the
        // timer running inside the dialog's event loop can answer it.
        okno::TUzivatel ne(1);
        odpojit->trigger();
    }
    ASSERT_EQ(w.Stat->OtevreneOblasti.VratPocet(), 1);
    EXPECT_EQ(w.LVPruchoziMista->Model()->VratPocet(), 0);
    // An empty list offers nothing to search, move or delete.
    for (QWidget* b : std::initializer_list<QWidget*>{w.BNajdiTrasu, w.BPruchoziPred, w.BPruchoziZa, w.BPruchoziSmaz})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // Two places again, and the search is on offer once more.
    for (TUzel* u : gen::triPruchoziMista(*w.Oblast, 6))
        ASSERT_TRUE(w.PridejPruchoziMisto(w.LVPruchoziMista->Model()->VratPocet(), u));
    EXPECT_TRUE(w.BNajdiTrasu->isEnabled());
}

TEST_F(Oblasti, JoiningKeepsThePassingPlacesAndSearchesTheRouteAgain) {
    // Every path may be used, so the walked route is found again.
    FNast->Trasa.PouzeZnaceneCesty = false;
    FNast->Trasa.Typ.fill(true);
    otevri({22});
    auto t = okno::ProjdiOblast(*w.Oblast, 9, 3, "Moje");
    // Nine legs would give ten places, but the walk may end sooner. Index 4 is used below, so five
    // places are the minimum.
    ASSERT_GE(t->Uzly->VratPocet(), 5);
    std::vector<platform::TRadek> radky;
    std::vector<std::pair<double, double>> polohy;
    std::vector<TUzel*> mista;
    for (TUzel* u = t->Uzly->VratPrvni(); u; u = t->Uzly->VratDalsi()) mista.push_back(u);
    // Index 2 is left out, so the walked route passes through a place that the list does not name.
    for (int i : {0, 1, 3, 4}) {
        TUzel* u = mista[size_t(i)];
        platform::TRadek r;
        r.Caption = u->VratNazev();
        r.Data = u;
        radky.push_back(r);
        // IDs change with the join, so the positions are kept to recognise the places afterwards.
        polohy.emplace_back(u->ZemDelka, u->ZemSirka);
    }
    w.LVPruchoziMista->Model()->NastavRadky(radky);
    // The unique_ptr gives the route up to the window; t is empty from here on.
    w.Trasa = t.release();
    // The test writes no such file; the name is there for the caption and to show that the join
    // keeps it.
    w.SouborTrasy = (o.mapy / "moje.t").string();

    w.MPripojOblastClick(21);
    ASSERT_EQ(w.LVPruchoziMista->Model()->VratPocet(), 4);
    for (int i = 0; i < 4; ++i) {
        const auto* u = static_cast<const TUzel*>(w.LVPruchoziMista->Model()->Radek(i)->Data);
        ASSERT_NE(u, nullptr);
        // The nearest place of the joined area: here the same place, now with its joined ID.
        EXPECT_EQ(w.Oblast->Uzly->NajdiNejblizsi(polohy[size_t(i)].first, polohy[size_t(i)].second), u);
        // A nearest place is found however far away it lies, so the coordinates must agree as well
        // to show that it is the same one.
        EXPECT_NEAR(u->ZemDelka, polohy[size_t(i)].first, 1e-9);
        EXPECT_GE(u->ID, TStat::kMeritkoID); // joined IDs
    }
    ASSERT_NE(w.Trasa, nullptr);
    EXPECT_EQ(w.Trasa->Nazev, "Moje");
    EXPECT_EQ(w.SouborTrasy, (o.mapy / "moje.t").string());
    // Searched again over the joined area, the route is not the saved one: the caption marks it.
    EXPECT_EQ(titulek(), "Sordana 2.52 : moje.t *");
    EXPECT_GT(w.Trasa->Delka, 0);
    EXPECT_TRUE(w.MUlozitTrasu->isEnabled());
}

TEST_F(Oblasti, NeighboursNotInstalledAreNotOfferedAndCancelChangesNothing) {
    std::filesystem::remove(o.mapy / "23.obl");
    // SetUp read the headers while 23 was still there, so they are read again before 22 is opened.
    w.Stat->NactiHlavickyOblasti(o.mapy.path());
    otevri({22});
    EXPECT_EQ(polozky(w.MPripojitOblastMenu), (std::vector<int>{21}));

    // Unsaved edits and Cancel at the save prompt: switching from the map's pop-up keeps all.
    w.NastavStavUprav(StavPoUprave);
    TOblast* pred = w.Oblast;
    // Set by hand as if the pop-up were showing; the handler has to clear it even when the switch
    // is cancelled.
    w.PopUpZobrazeno = true;
    {
        okno::TUzivatel storno(2);
        w.PopUpMapaOblastClick(21);
        // Exactly one question is expected, and the check also guards the indexing of Videl below.
        ASSERT_EQ(storno.Videl.size(), 1u);
        EXPECT_NE(storno.Videl[0].text.find(platform::cp1250ToUtf8(w.Oblast->Nazev)), std::string::npos);
    }
    EXPECT_FALSE(w.PopUpZobrazeno);
    EXPECT_EQ(w.Oblast, pred);
    EXPECT_EQ(w.Stat->OtevreneOblasti.VratPolozku(0)->ID, 22);
    EXPECT_NE(w.Mapa, nullptr);
    {
        okno::TUzivatel storno(2);
        w.MPripojOblastClick(21);
        w.MOdpojOblastClick(22);
    }
    EXPECT_EQ(w.Stat->OtevreneOblasti.VratPocet(), 1);
    // No: the switch goes on without saving.
    {
        okno::TUzivatel ne(1);
        w.PopUpMapaOblastClick(21);
    }
    EXPECT_EQ(w.Stat->OtevreneOblasti.VratPolozku(0)->ID, 21);
    EXPECT_EQ(w.OtevreneOblastiText(), "21");
}

// The list starts as 5, 7, 5, 9. Removing 5 leaves 7, 5, 9, so the second 5 stays; removing 9
// takes the last entry; 4 matches nothing and the list is unchanged.
TEST(OdstranHlavicku, RemovesTheFirstOfThatNumberOnly) {
    THlavicky katalog;
    for (int id : {5, 7, 5, 9}) {
        auto* h = new THlavickaOblasti;
        h->ID = id;
        katalog.Pridej(h);
    }
    const struct {
        int cislo;
        std::vector<int> zbyva;
    } pripady[] = {{5, {7, 5, 9}}, {9, {5, 7, 5}}, {4, {5, 7, 5, 9}}};
    for (const auto& p : pripady) {
        // The same header objects serve every case, so neither the removal nor the end of this
        // list may delete them.
        THlavicky otevrene(false);
        for (auto* h : katalog) otevrene.Pridej(h);
        OdstranHlavickuOblasti(otevrene, p.cislo);
        std::vector<int> v;
        for (auto* h : otevrene) v.push_back(h->ID);
        EXPECT_EQ(v, p.zbyva) << p.cislo;
    }
}

TEST_F(Oblasti, AnUpdateOfAnOpenAreaReopensItKeepingThePassingPlaces) {
    testsupport::MalyServer server;
    platform::TRegistr().WriteString("Sluzby", "AdresaAktualizaci", server.Adresa());
    otevri({22});
    // A newer version of area 22: the same area under another name.
    testsupport::ScratchDir nova;
    // Worked on as copies, so the installed files stay old until the update and the later byte
    // comparison means something.
    for (const char* p : {"22.obl", "22.dat"})
        std::filesystem::copy_file(o.mapy / p, nova / p);
    {
        TOblast a;
        a.NastavSoubor("22");
        ASSERT_TRUE(a.Nacti(nova.path(), false, true).Ok());
        a.Nazev = "Nova verze";
        a.ZalohovatOblast = false;
        a.UkladatReport = false;
        ASSERT_TRUE(a.Uloz(nova.path()).Ok());
    }
    std::string chyba;
    ASSERT_TRUE(platform::zapisZip(nova / "22.zip", {{"22.obl", testsupport::readFile(nova / "22.obl")},
                                                     {"22.dat", testsupport::readFile(nova / "22.dat")}}, chyba));
    server.Nastav("/aktualizace.php", {200, "22;Nova verze;1.1.2100;1|", 0});
    server.Nastav("/aktualizace/22.zip", {200, testsupport::readFile(nova / "22.zip"), 0});

    TUzel* misto = w.Oblast->Uzly->VratPrvni();
    platform::TRadek r;
    r.Caption = misto->VratNazev();
    r.Data = misto;
    w.LVPruchoziMista->Model()->NastavRadky({r});
    // Copied out now because the update replaces the open area, after which misto must not be
    // used.
    const double x = misto->ZemDelka, y = misto->ZemSirka;

    if (!FAktualizace) FAktualizace = new TFAktualizace(&w);
    TFAktualizace& d = *FAktualizace;
    // Answers 0 at once in place of a message box, so no question can hold up the update.
    d.Zprava = [](const std::string&, int, int) { return 0; };
    // The user installs what is offered once the list is there and closes the dialog when the
    // worker has ended.
    QObject::connect(
        &d, &TFAktualizace::SeznamNacten, &d,
        [&d] {
            d.BOKClick();
            QObject::connect(&d, &TFAktualizace::InstalaceSkoncila, &d, [&d] { d.close(); });
        },
        Qt::SingleShotConnection);
    // The checks below rely on this returning only after the dialog has closed, so the connections
    // that install and close must be made beforehand.
    w.MAktualizaceClick();
    EXPECT_EQ(testsupport::readFile(o.mapy / "22.obl"), testsupport::readFile(nova / "22.obl"));
    ASSERT_NE(w.Oblast, nullptr);
    EXPECT_EQ(w.Oblast->Nazev, "Nova verze");
    EXPECT_EQ(titulek(), "Sordana 2.52 : Nova verze");
    ASSERT_EQ(w.LVPruchoziMista->Model()->VratPocet(), 1);
    const auto* u = static_cast<const TUzel*>(w.LVPruchoziMista->Model()->Radek(0)->Data);
    EXPECT_EQ(u, w.Oblast->Uzly->NajdiNejblizsi(x, y));
    // The dialog was made for this test's window. Clearing the global as well lets a later null
    // check create a new one instead of using a dead pointer.
    delete FAktualizace;
    FAktualizace = nullptr;
}
