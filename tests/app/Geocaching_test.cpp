// The geocache window as a user meets it: loading files and the changed mark with the question at
// the program's close, removing and the buttons, the web page of a cache, sorting, saving, and
// the start with a cache file on the command line.
#include "app/Geocaching.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

#include "app/About.h"
#include "app/GpsZaznamy.h"
#include "app/Unit1Seznamy.h"
#include "gps/Gps.h"
#include "mapview/Mapa.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "tests/app/Orezani.h"
#include "tests/app/Unit1Okno.h"

namespace {

namespace fs = std::filesystem;

const char* const Otazka = "Seznam keší byl změněn, přejete si jej uložit?";

std::string gpx(const std::string& waypointy) { return "<gpx version=\"1.1\">" + waypointy + "</gpx>"; }

std::string kes(const char* kod, const char* popis, const std::string& navic = "")
{
    return std::string("<wpt lat=\"49.5\" lon=\"16.25\"><name>") + kod + "</name><desc>" + popis +
           "</desc><sym>Geocache</sym>" + navic + "</wpt>";
}

// A shown main window with an area and its map, the geocache window shown over it, and three
// small cache files.
struct TKese : okno::TOkno {
    testsupport::ScratchDir d;
    fs::path a = d / "a.gpx", b = d / "b.gpx";
    std::vector<QUrl> otevrene;

    TKese()
    {
        OtevriOblast();
        testsupport::writeFile(a, gpx(kes("GC1A2B3", "Old mill") + kes("GC2", "Brook", "<url>file:///etc/passwd</url>") +
                                      kes("GC3", "Alder", "<url>http://x.test/c?id=3</url>")));
        testsupport::writeFile(b, gpx(kes("GC4", "Zeta")));
        testsupport::writeFile(d / "bez.loc", "<loc><waypoint><name id=\"L1\"><![CDATA[No link]]></name>"
                                              "<coord lat=\"50\" lon=\"15\"/></waypoint></loc>");
        FGeocaching->OtevriAdresu = [this](const QUrl& u) { otevrene.push_back(u); };
        okno::TUzivatel u(0); // cancels the open dialog that follows
        w->MGeocachingClick();
        QApplication::processEvents();
    }
    ~TKese() { FGeocaching->Zmeneno = false; }

    int Radku() const { return FGeocaching->LVKese->Model()->VratPocet(); }
    std::string Nazvy() const
    {
        std::string s;
        for (int i = 0; i < Radku(); ++i)
            s += FGeocaching->LVKese->Model()->Radek(i)->Caption + ";";
        return s;
    }
    // Closes the program as its close box does; the user answers each question with `odpoved`.
    std::vector<okno::TDialog> Zavri(int odpoved)
    {
        okno::TUzivatel u(odpoved);
        w->close();
        QApplication::processEvents();
        return u.Videl;
    }
};

bool Ptal(const std::vector<okno::TDialog>& videl)
{
    for (const auto& d : videl)
        if (d.zprava && d.text == Otazka)
            return true;
    return false;
}

} // namespace

TEST(GeocacheWindow, TheMenuShowsTheWindowAndOffersTheOpenDialog)
{
    okno::TOkno o;
    o.OtevriOblast();
    ASSERT_NE(FGeocaching, nullptr);
    // As the opening of areas leaves them.
    o.w->MGeocaching->setEnabled(true);
    o.w->BGeocaching->setEnabled(true);
    okno::TUzivatel u(0);
    o.w->MGeocaching->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(FGeocaching->isVisible());
    EXPECT_TRUE(o.w->MGeocaching->isChecked());
    EXPECT_FALSE(o.w->BGeocaching->isEnabled());
    ASSERT_EQ(u.Videl.size(), 1u);
    EXPECT_EQ(u.Videl[0].text, "OD");
    // The second choice closes it; the caches would stay.
    o.w->MGeocaching->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(FGeocaching->isVisible());
    EXPECT_FALSE(o.w->MGeocaching->isChecked());
    EXPECT_TRUE(o.w->BGeocaching->isEnabled());
}

TEST(GeocacheWindow, TheChangedMarkFollowsTheLoadRulesAndTheQuestionComesAtClose)
{
    {
        TKese k;
        ASSERT_TRUE(FGeocaching->NactiKese(k.a.string()));
        EXPECT_EQ(k.Radku(), 3);
        EXPECT_EQ(k.w->Stat->Wpts.VratPocet(), 3);
        EXPECT_FALSE(FGeocaching->Zmeneno);
        // The first row added is selected and shown on the map.
        EXPECT_EQ(FGeocaching->LVKese->Vybrane(), std::vector<int>{0});
        EXPECT_FALSE(Ptal(k.Zavri(2)));
        EXPECT_FALSE(k.w->isVisible());
    }
    {
        TKese k;
        ASSERT_TRUE(FGeocaching->NactiKese(k.a.string()));
        ASSERT_TRUE(FGeocaching->NactiKese(k.b.string()));
        EXPECT_TRUE(FGeocaching->Zmeneno);
        EXPECT_EQ(FGeocaching->LVKese->Vybrane(), std::vector<int>{3});
        // Cancel keeps the program open, No lets it close.
        EXPECT_TRUE(Ptal(k.Zavri(2)));
        EXPECT_TRUE(k.w->isVisible());
        EXPECT_TRUE(Ptal(k.Zavri(1)));
        EXPECT_FALSE(k.w->isVisible());
    }
    {
        TKese k;
        ASSERT_TRUE(FGeocaching->NactiKese(std::vector<fs::path>{k.a, k.b}));
        EXPECT_TRUE(FGeocaching->Zmeneno) << "two files in one call";
        EXPECT_FALSE(FGeocaching->NactiKese((k.d / "none.gpx").string()));
        EXPECT_EQ(k.Radku(), 4);
    }
}

TEST(GeocacheWindow, RemovingMarksTheListAndTheButtonsFollowTheRows)
{
    TKese k;
    ASSERT_TRUE(FGeocaching->NactiKese(k.a.string()));
    EXPECT_TRUE(FGeocaching->BNovy->isEnabled());
    EXPECT_TRUE(FGeocaching->BUlozit->isEnabled());
    EXPECT_TRUE(FGeocaching->BWeb->isEnabled());

    // Two rows: no web page, the map stays as it is.
    const int kresleni = k.w->PocetKresleniMapy;
    FGeocaching->LVKese->selectAll();
    FGeocaching->LVKese->selectionModel()->select(FGeocaching->LVKese->Model()->index(2, 0),
                                                  QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    QApplication::processEvents();
    EXPECT_FALSE(FGeocaching->BWeb->isEnabled());
    EXPECT_TRUE(FGeocaching->BOdstranit->isEnabled());
    EXPECT_EQ(k.w->PocetKresleniMapy, kresleni);

    FGeocaching->BOdstranit->click();
    EXPECT_EQ(k.Nazvy(), "GC3;");
    EXPECT_EQ(k.w->Stat->Wpts.VratPocet(), 1);
    EXPECT_EQ(FGeocaching->LVKese->Vybrane(), std::vector<int>{0});
    EXPECT_TRUE(FGeocaching->Zmeneno) << "the removals would be lost without the question";

    FGeocaching->BOdstranit->click();
    EXPECT_EQ(k.Radku(), 0);
    EXPECT_EQ(k.w->Stat->Wpts.VratPocet(), 0);
    for (QPushButton* b : {FGeocaching->BNovy, FGeocaching->BUlozit, FGeocaching->BOdstranit, FGeocaching->BWeb})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(Ptal(k.Zavri(1)));
}

TEST(GeocacheWindow, OnlyWebLinksOpenAndTheDefaultLinkCarriesTheCode)
{
    TKese k;
    ASSERT_TRUE(FGeocaching->NactiKese(k.a.string()));
    ASSERT_TRUE(FGeocaching->NactiKese((k.d / "bez.loc").string()));
    const struct {
        int radek;
        std::string odkaz; // "" for nothing opened
    } pripady[] = {
        {0, "/seek/cache_details.aspx?wp=GC1A2B3"},
        {1, ""}, // a file: link from the file
        {2, "http://x.test/c?id=3"},
        {3, ""}, // a LOC cache without a link
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.radek);
        k.otevrene.clear();
        FGeocaching->LVKese->Vyber(p.radek);
        FGeocaching->BWebClick();
        if (p.odkaz.empty()) {
            EXPECT_TRUE(k.otevrene.empty());
        } else {
            ASSERT_EQ(k.otevrene.size(), 1u);
            EXPECT_TRUE(k.otevrene[0].toString().toStdString().ends_with(p.odkaz)) << k.otevrene[0].toString().toStdString();
        }
    }
}

TEST(GeocacheWindow, AColumnClickSortsAndASecondReverses)
{
    TKese k;
    ASSERT_TRUE(FGeocaching->NactiKese(k.a.string()));
    ASSERT_TRUE(FGeocaching->NactiKese(k.b.string()));
    EXPECT_EQ(k.Nazvy(), "GC1A2B3;GC2;GC3;GC4;");
    FGeocaching->LVKeseColumnClick(0); // the stored sort column: the direction turns
    EXPECT_EQ(k.Nazvy(), "GC4;GC3;GC2;GC1A2B3;");
    FGeocaching->LVKeseColumnClick(1); // descriptions ascending
    EXPECT_EQ(k.Nazvy(), "GC3;GC2;GC1A2B3;GC4;");
    FGeocaching->LVKeseColumnClick(1);
    EXPECT_EQ(k.Nazvy(), "GC4;GC1A2B3;GC2;GC3;");
    EXPECT_EQ(FGeocaching->RaditSloupec, 1);
    EXPECT_FALSE(FGeocaching->RaditVzestupne);
}

TEST(GeocacheWindow, SavingWritesTheChosenFormatAndTheQuestionSaves)
{
    TKese k;
    ASSERT_TRUE(FGeocaching->NactiKese(std::vector<fs::path>{k.a, k.b}));
    ASSERT_TRUE(FGeocaching->Zmeneno);
    // The save button writes but leaves the mark.
    {
        okno::TUzivatel u(0, QString::fromStdString((k.d / "caches").string()));
        EXPECT_TRUE(FGeocaching->UlozKese());
    }
    EXPECT_NE(testsupport::readFile(k.d / "caches.loc").find("<name id=\"GC4\"><![CDATA[Zeta]]></name>"), std::string::npos);
    EXPECT_TRUE(FGeocaching->Zmeneno);
    EXPECT_TRUE(FGeocaching->UlozKeseJako(k.d / "caches.GPX", false));
    EXPECT_NE(testsupport::readFile(k.d / "caches.GPX").find("<name>GC4</name>"), std::string::npos);
    {
        // A file that cannot be written: the error, and the question keeps the program open.
        okno::TUzivatel u(0, QString::fromStdString((k.d / "none" / "x.loc").string()));
        EXPECT_FALSE(FGeocaching->UlozZmeny());
        EXPECT_TRUE(FGeocaching->Zmeneno);
    }
    // Yes with a file: saved, and the mark goes.
    okno::TUzivatel u(0, QString::fromStdString((k.d / "konec.loc").string()));
    EXPECT_TRUE(FGeocaching->UlozZmeny());
    EXPECT_FALSE(FGeocaching->Zmeneno);
    EXPECT_TRUE(fs::exists(k.d / "konec.loc"));
    // A new list empties the country object's waypoints as well.
    FGeocaching->BNovyClick();
    EXPECT_EQ(k.Radku(), 0);
    EXPECT_EQ(k.w->Stat->Wpts.VratPocet(), 0);
}

TEST(GeocacheWindow, ACacheFileOnTheCommandLineStartsWithTheWindow)
{
    testsupport::DocasneNastaveni nastaveni;
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "kese.LOC", "<loc><waypoint><name id=\"L1\"><![CDATA[One]]></name>"
                                           "<coord lat=\"50\" lon=\"15\"/></waypoint></loc>");
    for (const fs::path& soubor : {d / "kese.LOC", d / "none.loc"}) {
        SCOPED_TRACE(soubor.string());
        auto w = std::make_unique<TForm1>();
        w->ParametrPrikazoveRadky = soubor.string();
        w->SpustUvod();
        w->show();
        QApplication::processEvents();
        w->TUvod->stop();
        okno::TUzivatel u(0);
        for (int i = 0; FAbout && i < 100; ++i)
            w->TUvodTimer();
        QApplication::processEvents();
        const bool je = fs::exists(soubor);
        EXPECT_EQ(FGeocaching->isVisible(), je);
        EXPECT_EQ(FGeocaching->LVKese->Model()->VratPocet(), je ? 1 : 0);
        EXPECT_EQ(w->MGeocaching->isChecked(), je);
        EXPECT_TRUE(u.Videl.empty());
    }
}

TEST(GeocacheWindow, TheSortAndFoldersAreKeptInTheWindowSettings)
{
    testsupport::DocasneNastaveni nastaveni;
    {
        platform::TRegistr reg;
        reg.WriteInteger("FGeocaching", "KeseRaditSloupec", 1);
        reg.WriteBool("FGeocaching", "KeseRaditVzestupne", false);
        reg.WriteString("FGeocaching", "AdresarOtevreni", "/data/kese");
        ASSERT_TRUE(reg.Sync());
    }
    auto w = std::make_unique<TForm1>();
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(FGeocaching->RaditSloupec, 1);
    EXPECT_FALSE(FGeocaching->RaditVzestupne);
    EXPECT_EQ(FGeocaching->AdresarOtevreni, "/data/kese");
    EXPECT_EQ(FGeocaching->AdresarUlozeni, "");
    FGeocaching->LVKeseColumnClick(0);
    FGeocaching->AdresarUlozeni = "/data/ulozene";
    w->close();
    QApplication::processEvents();
    platform::TRegistr reg;
    EXPECT_EQ(reg.ReadInteger("FGeocaching", "KeseRaditSloupec", -1), 0);
    EXPECT_TRUE(reg.ReadBool("FGeocaching", "KeseRaditVzestupne", false));
    EXPECT_EQ(reg.ReadString("FGeocaching", "AdresarUlozeni", ""), "/data/ulozene");
    EXPECT_TRUE(reg.ValueExists("FGeocaching", "LVKese1"));
}

TEST(GeocacheWindow, ACacheClickedOnTheMapOpensTheWindowWithItsRowSelected)
{
    TKese k;
    TForm1& w = *k.w;
    ASSERT_TRUE(FGeocaching->NactiKese(k.a.string()));
    FGeocaching->close();
    ASSERT_FALSE(FGeocaching->isVisible());
    // The third cache moves to a pixel of the view where no place can be hit, and is drawn there.
    w.BCelaMapaClick();
    int x = -1, y = -1;
    for (int py = 40; py < w.IMapa->height() - 40 && x < 0; py += 15)
        for (int px = 40; px < w.IMapa->width() - 40 && x < 0; px += 15)
            if (!w.Mapa->NajdiMisto(px, py, 12, true, true, false)) {
                x = px;
                y = py;
            }
    ASSERT_GE(x, 0);
    TWpt* c = FGeocaching->Kes(2);
    w.Mapa->PrevedNaSouradnice(x, y, c->ZemDelka, c->ZemSirka);
    w.KresliMapu();
    w.MysDoleX = w.MysPosledniX = x;
    w.MysDoleY = w.MysPosledniY = y;
    w.TMapaClickTimer();
    EXPECT_TRUE(FGeocaching->isVisible());
    EXPECT_TRUE(w.MGeocaching->isChecked());
    EXPECT_EQ(FGeocaching->LVKese->Vybrane(), std::vector<int>{2});
}

// The import item asks for a cache file: a cancel closes the window it opened and leaves one that
// was open before; a chosen file is read into the window.
TEST(GeocacheWindow, TheImportItemAsksForAFileAndACancelClosesOnlyTheWindowItOpened)
{
    okno::TOkno o;
    o.OtevriOblast();
    ASSERT_TRUE(o.w->Geocache1->isEnabled());
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "kese.loc", "<loc><waypoint><name id=\"L1\"><![CDATA[One]]></name>"
                                           "<coord lat=\"50\" lon=\"15\"/></waypoint></loc>");
    {
        okno::TUzivatel zrusi(0);
        o.w->Geocache1->trigger();
        QApplication::processEvents();
        ASSERT_EQ(zrusi.Videl.size(), 1u);
        EXPECT_EQ(zrusi.Videl[0].text, "OD");
    }
    EXPECT_FALSE(FGeocaching->isVisible());
    {
        okno::TUzivatel vybere(0, QString::fromStdString((d / "kese.loc").string()));
        o.w->Geocache1->trigger();
        QApplication::processEvents();
    }
    EXPECT_TRUE(FGeocaching->isVisible());
    EXPECT_EQ(FGeocaching->LVKese->Model()->VratPocet(), 1);
    {
        okno::TUzivatel zrusi(0);
        o.w->Geocache1->trigger();
        QApplication::processEvents();
        EXPECT_EQ(zrusi.Videl.size(), 1u);
    }
    EXPECT_TRUE(FGeocaching->isVisible());
}

TEST(GeocacheWindow, AtItsDefaultSizeNothingIsCutAndItLeavesTheGpsWindowFree)
{
    TKese t;
    ASSERT_TRUE(FGeocaching->NactiKese(t.a.string()));
    QApplication::processEvents();
    EXPECT_EQ(orezani::Vypis(orezani::OrezaneTexty(FGeocaching)), "");

    // Both tool windows at their first placing: neither covers the other.
    {
        okno::TUzivatel zrusi(0);
        t.w->MGpsClick();
        QApplication::processEvents();
    }
    ASSERT_TRUE(FGps->isVisible());
    EXPECT_FALSE(FGps->frameGeometry().intersects(FGeocaching->frameGeometry()))
        << "GPS " << FGps->frameGeometry().x() << "," << FGps->frameGeometry().y() << " geocaching "
        << FGeocaching->frameGeometry().x() << "," << FGeocaching->frameGeometry().y();
    EXPECT_TRUE(t.w->frameGeometry().contains(FGeocaching->frameGeometry().center()));

    // A message opened while they are shown stays on top, like them.
    bool nahore = false;
    okno::Potom(FZprava, [&] {
        nahore = FZprava->windowFlags() & Qt::WindowStaysOnTopHint;
        FZprava->B1Click();
    });
    FZprava->Zobraz("x", TFZprava::IkonaInfo, TFZprava::SadaOk);
    EXPECT_TRUE(nahore);
    FGps->close();
}

TEST(GeocacheWindow, ACacheFarFromTheMapsIsShownWhenChosen)
{
    TKese t;
    // Three degrees west of the area, outside the box of the installed maps.
    testsupport::writeFile(t.d / "daleko.gpx", gpx("<wpt lat=\"46.25\" lon=\"11.5\"><name>GC9</name><desc>Far</desc>"
                                                   "<sym>Geocache</sym></wpt>"));
    ASSERT_TRUE(FGeocaching->NactiKese((t.d / "daleko.gpx").string()));
    QApplication::processEvents();
    ASSERT_EQ(FGeocaching->LVKese->Vybrane(), std::vector<int>{0});
    int x = 0, y = 0;
    t.w->Mapa->PrevedNaPixely(11.5, 46.25, x, y);
    EXPECT_TRUE(x >= 0 && y >= 0 && x < t.w->Mapa->SirkaPlatna && y < t.w->Mapa->VyskaPlatna)
        << x << "," << y << " in " << t.w->Mapa->SirkaPlatna << "x" << t.w->Mapa->VyskaPlatna;
}
