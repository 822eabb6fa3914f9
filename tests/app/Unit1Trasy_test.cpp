// Routes in the main window: where the save prompt writes a route, a failed write, opening a
// stored route, the message for an incomplete route, the caption and closing the route.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QToolButton>
#include <filesystem>

#include "app/Unit1Seznamy.h"
#include "model/TrasyOblasti.h"
#include "tests/app/Unit1Okno.h"

namespace fs = std::filesystem;
using okno::TOkno;
using okno::TUzivatel;

namespace {

// Drives the main window through its own handlers and checks what the user would see and what ends
// up on disk. Tests set a route either directly on the window or through OtevriUlozenouTrasu, mark
// it changed by hand, then call NabidniUlozeniTrasy, ZavriTrasu or MNovaTrasaClick. A TUzivatel in
// scope answers the dialogs and records them in Videl, so it has to exist before the call that may
// ask. Its answers are 0 for yes, 1 for no and 2 for cancel. The window's TrasaMapy and
// SouborTrasy decide where a save goes: the area's route file, a separate file, or a file the user
// is asked for.
const char* const ChybaZapisu = "Chyba zápisu na disk, soubor se nepodařilo uložit.";

// The area's stored routes as the file holds them: ID and name, in order.
std::vector<std::pair<int, std::string>> UlozeneTrasy(TOblast& o, const fs::path& slozka)
{
    // Reading through a second TOblast makes the result come from disk, so a change that lives
    // only in the memory of o cannot pass for a saved one.
    TOblast cteni;
    cteni.NastavSoubor(o.Soubor);
    EXPECT_TRUE(cteni.Nacti(slozka, true, true));
    EXPECT_FALSE(NactiTrasy(cteni, slozka).has_value());
    std::vector<std::pair<int, std::string>> v;
    // The EXPECTs above do not stop the helper, so a list that was never created gives an empty
    // result here instead of a null dereference.
    if (cteni.Trasy)
        for (TTrasa* t = cteni.Trasy->VratPrvni(); t; t = cteni.Trasy->VratDalsi())
            v.emplace_back(t->ID, t->Nazev);
    return v;
}

// Stores two routes with the area, as an earlier run would have.
void UlozDveTrasy(TOkno& o)
{
    // Replaces whatever route list the area had. Later tests look these routes up by ID, 1 for
    // "Prvni" and 2 for "Druha". A failed ASSERT here returns only from this helper, not from the
    // calling test.
    TOblast& a = *o.w->Oblast;
    a.Trasy = std::make_unique<TUkazateleNaTrasy>();
    a.Trasy->Pridej(okno::ProjdiOblast(a, 3, 1, "Prvni").release());
    a.Trasy->Pridej(okno::ProjdiOblast(a, 5, 2, "Druha").release());
    ASSERT_TRUE(UlozTrasy(a, o.mapy.path()));
}

} // namespace

TEST(MainWindowRoutes, RouteFromAFileIsSavedToThatFileWithoutAsking)
{
    TOkno o;
    o.OtevriOblast();
    TForm1& w = *o.w;
    w.Trasa = okno::ProjdiOblast(*w.Oblast, 4, 1, "Vylet").release();
    const fs::path soubor = o.mapy / "vylet.t";
    w.SouborTrasy = soubor.string();
    w.TrasaZmenena = true;
    // Enabled by hand because the route was assigned directly; otherwise the check below that
    // saving disables it would prove nothing.
    w.MUlozitTrasu->setEnabled(true);
    {
        // The block ends this user before the next one is created, so each Videl holds only its
        // own dialogs.
        TUzivatel u(0);
        EXPECT_TRUE(w.NabidniUlozeniTrasy());
        ASSERT_EQ(u.Videl.size(), 1u); // the question only, no file dialog
        EXPECT_TRUE(u.Videl[0].zprava);
        EXPECT_EQ(u.Videl[0].text, "Přejete si uložit trasu?");
    }
    ASSERT_TRUE(fs::exists(soubor));
    const TOblastiTrasy oblasti = NactiOblastiZTrasy(soubor);
    EXPECT_FALSE(oblasti.chyba.has_value());
    EXPECT_EQ(oblasti.seznam, "7");
    EXPECT_FALSE(w.TrasaZmenena);
    EXPECT_FALSE(w.MUlozitTrasu->isEnabled());
    EXPECT_FALSE(w.BUlozitTrasu->isEnabled());
    // Saved, the route asks no more.
    TUzivatel u(2);
    // Answer 2 would make this return false if the question came up, so true together with an
    // empty Videl shows that nothing was asked.
    EXPECT_TRUE(w.NabidniUlozeniTrasy());
    EXPECT_TRUE(u.Videl.empty());
}

TEST(MainWindowRoutes, NoAndCancelWriteNothing)
{
    TOkno o;
    o.OtevriOblast();
    TForm1& w = *o.w;
    w.Trasa = okno::ProjdiOblast(*w.Oblast, 4, 1, "Vylet").release();
    w.SouborTrasy = (o.mapy / "vylet.t").string();
    struct Pripad {
        int odpoved;
        bool smi;
    };
    // "No" lets the caller go on and "cancel" stops it, yet both leave the route marked as
    // changed. The mark is set again for each case so that neither depends on the other.
    for (const Pripad& p : {Pripad{1, true}, Pripad{2, false}}) {
        w.TrasaZmenena = true;
        TUzivatel u(p.odpoved);
        EXPECT_EQ(w.NabidniUlozeniTrasy(), p.smi) << p.odpoved;
        EXPECT_TRUE(w.TrasaZmenena);
        EXPECT_FALSE(fs::exists(o.mapy / "vylet.t"));
    }
}

TEST(MainWindowRoutes, StoredRouteReplacesTheOneWithItsIdAndOpensAsACopy)
{
    TOkno o;
    o.OtevriOblast();
    TForm1& w = *o.w;
    UlozDveTrasy(o);
    // An earlier separate route file must not become the target of this route's save.
    w.SouborTrasy = (o.mapy / "jina.t").string();

    TTrasa* ulozena = w.Oblast->Trasy->NajdiPodleID(2);
    ASSERT_NE(ulozena, nullptr);
    w.OtevriUlozenouTrasu(*ulozena);
    ASSERT_NE(w.Trasa, nullptr);
    EXPECT_NE(w.Trasa, ulozena);
    // This flag sends the save below into the area's own route file, where the stored route with
    // the same ID is replaced.
    EXPECT_TRUE(w.TrasaMapy);
    EXPECT_TRUE(w.SouborTrasy.empty());
    EXPECT_FALSE(w.TrasaZmenena);
    EXPECT_EQ(w.LVPruchoziMista->Model()->VratPocet(), int(MistaTrasy(*ulozena).size()));
    EXPECT_TRUE(w.PTrasa->isVisible());
    EXPECT_TRUE(w.MNovaTrasa->isVisible());

    // A change to the open copy leaves the stored route alone until it is saved.
    w.Trasa->Nazev = "Zmenena";
    w.TrasaZmenena = true;
    EXPECT_EQ(ulozena->Nazev, "Druha");
    {
        TUzivatel u(0);
        EXPECT_TRUE(w.NabidniUlozeniTrasy());
        ASSERT_EQ(u.Videl.size(), 1u);
    }
    EXPECT_FALSE(fs::exists(o.mapy / "jina.t"));
    const auto v = UlozeneTrasy(*w.Oblast, o.mapy.path());
    // Still two routes in their old order: the save replaced number 2 in place rather than
    // appending a third.
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0], std::make_pair(1, std::string("Prvni")));
    EXPECT_EQ(v[1], std::make_pair(2, std::string("Zmenena")));
    EXPECT_FALSE(w.TrasaZmenena);
    // With no separate file set, the caption ends with the route's name, already the changed one.
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Sordana 2.52 : Hřebeny : Zmenena"));
}

TEST(MainWindowRoutes, AnyOtherRouteAsksForAFile)
{
    TOkno o;
    o.OtevriOblast();
    TForm1& w = *o.w;
    w.Trasa = okno::ProjdiOblast(*w.Oblast, 4, 1, "Vylet").release();
    w.TrasaZmenena = true;
    {
        // Cancelling the file dialog stops the caller with nothing saved.
        TUzivatel u(0);
        EXPECT_FALSE(w.NabidniUlozeniTrasy());
        // First the question, answered yes, then the file dialog, which this user leaves without a
        // file.
        ASSERT_EQ(u.Videl.size(), 2u);
        EXPECT_FALSE(u.Videl[1].zprava);
        EXPECT_TRUE(w.TrasaZmenena);
    }
    const fs::path soubor = o.mapy / "nova.t";
    {
        // The second argument is the path the file dialog returns.
        TUzivatel u(0, QString::fromStdString(soubor.string()));
        EXPECT_TRUE(w.NabidniUlozeniTrasy());
    }
    EXPECT_TRUE(fs::exists(soubor));
    // The chosen path is remembered, so the next save of this route goes there without a dialog.
    EXPECT_EQ(w.SouborTrasy, soubor.string());
    EXPECT_FALSE(w.TrasaZmenena);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Sordana 2.52 : Hřebeny : nova.t"));
}

TEST(MainWindowRoutes, FailedWritesAreReportedAndKeepTheRouteUnsaved)
{
    TOkno o;
    o.OtevriOblast();
    TForm1& w = *o.w;
    UlozDveTrasy(o);
    w.OtevriUlozenouTrasu(*w.Oblast->Trasy->NajdiPodleID(1));
    w.Trasa->Nazev = "Zmenena";
    w.TrasaZmenena = true;
    w.Oblast->ZalohovatTrasy = false;
    // A folder where the route file should be: no file can replace it.
    fs::remove(o.mapy / "7.trt");
    // A directory cannot be created under a name a file still holds, so the file written by
    // UlozDveTrasy is removed first.
    fs::create_directory(o.mapy / "7.trt");
    {
        TUzivatel u(0);
        EXPECT_FALSE(w.NabidniUlozeniTrasy());
        // The question comes first, so the error message is the second entry.
        ASSERT_EQ(u.Videl.size(), 2u);
        EXPECT_EQ(u.Videl[1].text, ChybaZapisu);
        EXPECT_EQ(u.Videl[1].ikona, TFZprava::IkonaChyba);
    }
    EXPECT_TRUE(w.TrasaZmenena);
    EXPECT_TRUE(fs::is_directory(o.mapy / "7.trt"));
    // The separate route file fails the same way.
    w.TrasaMapy = false;
    w.SouborTrasy = (o.mapy / "slozka.t").string();
    fs::create_directory(o.mapy / "slozka.t");
    {
        TUzivatel u(0);
        EXPECT_FALSE(w.NabidniUlozeniTrasy());
        ASSERT_EQ(u.Videl.size(), 2u);
        EXPECT_EQ(u.Videl[1].text, ChybaZapisu);
    }
    EXPECT_TRUE(w.TrasaZmenena);
    EXPECT_TRUE(fs::is_directory(o.mapy / "slozka.t"));
}

TEST(MainWindowRoutes, AnIncompleteRouteIsShownWithItsMessage)
{
    TOkno o;
    o.OtevriOblast();
    TForm1& w = *o.w;
    auto t = okno::ProjdiOblast(*w.Oblast, 3, 4, "Stara");
    // The null leg clears Kompletni but adds no row to the place list: the three real legs still
    // give 3 + 1 = 4 places.
    t->PridejCestu(nullptr, nullptr); // a leg the area no longer has
    ASSERT_FALSE(t->Kompletni);
    TUzivatel u(0);
    w.OtevriUlozenouTrasu(*t);
    ASSERT_EQ(u.Videl.size(), 1u);
    EXPECT_EQ(u.Videl[0].ikona, TFZprava::IkonaInfo);
    EXPECT_EQ(u.Videl[0].text,
              "Otevřená trasa ukazuje na neexistující místa nebo cesty.\nOpravíte ji jednoduše tak, že "
              "stisknete tlačítko 'Hledat', prohlédnete si, zda jste s vyhledanou trasou spokojeni a poté "
              "trasu znovu uložíte.");
    // Shown as far as it goes.
    EXPECT_EQ(w.LVPruchoziMista->Model()->VratPocet(), 4);
    EXPECT_TRUE(w.PTrasa->isVisible());
}

TEST(MainWindowRoutes, CaptionNamesTheAreaAndTheFileOrTheRoute)
{
    TOkno o;
    o.OtevriOblast();
    TForm1& w = *o.w;
    struct Pripad {
        const char* soubor;
        const char* nazev;
        const char* titulek;
    };
    for (const Pripad& p : {Pripad{"", "", "Sordana 2.52 : Hřebeny"},
                            Pripad{"", "Okruh", "Sordana 2.52 : Hřebeny : Okruh"},
                            Pripad{"/tmp/x/vylet.t", "Okruh", "Sordana 2.52 : Hřebeny : vylet.t"}}) {
        auto t = okno::ProjdiOblast(*w.Oblast, 2, 1, p.nazev);
        w.OtevriUlozenouTrasu(*t);
        // Has to follow OtevriUlozenouTrasu, which empties SouborTrasy. Nothing is read from this
        // path; only its last part reaches the caption, and it wins over the route's name.
        w.SouborTrasy = p.soubor;
        w.NastavTitulek();
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(p.titulek));
    }
}

TEST(MainWindowRoutes, ClosingTheRouteResetsTheWindow)
{
    TOkno o;
    TForm1& w = *o.w;
    w.resize(900, 700);
    // Sets the area directly instead of opening it, so the window has no map view; the height
    // check at the end depends on that.
    w.Oblast = okno::NactiOblast(o.mapy.path(), 7, 80).release();
    ASSERT_NE(w.Oblast, nullptr);
    auto t = okno::ProjdiOblast(*w.Oblast, 3, 1, "Okruh");
    w.OtevriUlozenouTrasu(*t);
    // One row is enough to make the panel of this list visible, so that its hiding can be checked
    // after the close.
    w.LVZakazanaMista->Model()->Pridej(platform::TRadek{});
    ASSERT_TRUE(w.PTrasa->isVisible());
    ASSERT_TRUE(w.PZakazanaMista->isVisible());
    w.SouborTrasy = "/tmp/x.t";
    w.Oblast->Mezivysledky->Pridej(new TTrasa);

    w.ZavriTrasu(true);
    // The new panel sizes take effect only once the pending layout events have run.
    QApplication::processEvents();
    EXPECT_EQ(w.Trasa, nullptr);
    EXPECT_FALSE(w.PTrasa->isVisible());
    EXPECT_FALSE(w.PZakazanaMista->isVisible());
    EXPECT_EQ(w.LVPruchoziMista->Model()->VratPocet(), 0);
    EXPECT_EQ(w.LVItinerar->Model()->VratPocet(), 0);
    EXPECT_EQ(w.Oblast->Mezivysledky->VratPocet(), 0);
    EXPECT_FALSE(w.TrasaMapy);
    EXPECT_TRUE(w.SouborTrasy.empty());
    EXPECT_FALSE(w.MNovaTrasa->isVisible());
    EXPECT_FALSE(w.BZoomProfilu->isEnabled());
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Sordana 2.52 : Hřebeny"));
    // Without a map view the route group takes two fifths of the side panel.
    EXPECT_EQ(w.GBTrasa->height(), w.PLevy->height() * 2 / 5);
}

TEST(MainWindowRoutes, NewRouteAsksFirstAndKeepsTheRouteOnCancel)
{
    TOkno o;
    o.OtevriOblast();
    TForm1& w = *o.w;
    auto t = okno::ProjdiOblast(*w.Oblast, 3, 1, "Okruh");
    w.OtevriUlozenouTrasu(*t);
    // Without this mark no question would come up, and the route would be closed despite the
    // cancelling user.
    w.TrasaZmenena = true;
    {
        TUzivatel u(2);
        w.MNovaTrasaClick();
    }
    EXPECT_NE(w.Trasa, nullptr);
    {
        TUzivatel u(1);
        w.MNovaTrasaClick();
    }
    EXPECT_EQ(w.Trasa, nullptr);
    EXPECT_EQ(w.LVPruchoziMista->Model()->VratPocet(), 0);
}

TEST(MainWindowRoutes, ClosingWithAMapViewBindsItToTheWholePictureAndKeepsTheView)
{
    TOkno o;
    o.OtevriOblast();
    TForm1& w = *o.w;
    auto t = okno::ProjdiOblast(*w.Oblast, 3, 1, "Okruh");
    w.OtevriUlozenouTrasu(*t);
    const int sTrasou = w.IMapa->height();
    // A view the user has not touched is fitted again at each new size. One zoom step makes it the
    // user's own, so its scale must survive the close.
    w.Mapa->Pribliz(-1, -1);
    const double meritko = w.Mapa->PixeluNaStupenX;
    const int kresleni = w.PocetKresleniMapy;
    w.ZavriTrasu(false);
    QApplication::processEvents();
    EXPECT_GT(w.IMapa->height(), sTrasou);
    EXPECT_EQ(w.Mapa->VyskaPlatna, w.IMapa->height());
    // Half of the side panel with a map view, against two fifths without one.
    EXPECT_EQ(w.GBTrasa->height(), w.PLevy->height() / 2);
    // Without clearing the lists the view stays where it was, and the map is drawn again.
    EXPECT_EQ(w.Mapa->PixeluNaStupenX, meritko);
    EXPECT_EQ(w.PocetKresleniMapy, kresleni + 1);
    // Passing false keeps the list rows, here the four places of a three-leg route; true empties
    // them.
    EXPECT_EQ(w.LVPruchoziMista->Model()->VratPocet(), 4);
}
