// The route's exports from "Uložit jako": a file for navigation devices in the format of the
// chosen filter, and the itinerary as a CSV table of the list's shown columns.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>

#include "app/ExportGpx.h"
#include "app/Unit1Seznamy.h"
#include "gps/ZapisTrasy.h"
#include "platform/Kodovani.h"
#include "publishing/ItinerarCsv.h"
#include "tests/app/Unit1Okno.h"

namespace fs = std::filesystem;

namespace {

// What the stand-in user saw: the dialogs by object name and caption, the messages by text.
std::vector<std::string> Videl(const okno::TUzivatel& u)
{
    std::vector<std::string> v;
    // A message becomes "zprava: " and its text. Other windows give their object name and, when
    // there is one, the caption: "SD: Export trasy do GPS" for the save dialog, plain "FExportGPX"
    // for a window without a caption.
    for (const okno::TDialog& d : u.Videl)
        v.push_back(d.zprava ? "zprava: " + d.text : d.text + (d.titulek.empty() ? "" : ": " + d.titulek));
    return v;
}

// Gives each test a main window with a displayed route and a scratch folder. The unnamed namespace
// keeps it apart from the struct of the same name in the XML export's tests.
struct TOknoSTrasou {
    okno::TOkno o;
    TForm1& w = *o.w;
    testsupport::ScratchDir ven;
    TOknoSTrasou()
    {
        o.OtevriOblast(120);
        w.Trasa = okno::ProjdiOblast(*w.Oblast, 5, 1, "Okruh").release();
        w.ZobrazOtevrenouTrasu();
        QApplication::processEvents();
    }
    QString Soubor(const char* jmeno) const { return QString::fromStdString((ven / jmeno).string()); }
};

const std::string Uspech = "zprava: Export trasy prob\xC4\x9Bhl \xC3\xBAsp\xC4\x9B\xC5\xA1n\xC4\x9B.";

} // namespace

TEST(ExportyTrasy, TheNavigationFileIsWrittenInTheFormatOfTheChosenFilter)
{
    TOknoSTrasou t;
    // Checked first because trigger() does nothing on a disabled action, and the later failures
    // would not tell why.
    ASSERT_TRUE(t.w.MUlozitTrasuJako->menuAction()->isEnabled());
    ASSERT_TRUE(t.w.MExportOzi->isEnabled());
    ASSERT_TRUE(t.w.MExportCSV->isEnabled());
    ASSERT_TRUE(t.w.MUlozitTrasuJako->actions().contains(t.w.MExportOzi));
    // The filter number picks the format and the ending is added to a bare name, so t with filter
    // 2 gives t.kml. A name that already has the ending keeps it, letter case included: t.PLT
    // stays t.PLT.
    const struct {
        int filtr;
        const char* jmeno;
        const char* zapsany;
    } pripady[] = {{2, "t", "t.kml"}, {3, "t", "t.kmz"}, {4, "t.PLT", "t.PLT"}, {5, "t", "t.wpt"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.zapsany);
        {
            okno::TUzivatel u(0, t.Soubor(p.jmeno), p.filtr);
            t.w.MExportOzi->trigger();
            QApplication::processEvents();
            EXPECT_EQ(Videl(u), (std::vector<std::string>{"SD: Export trasy do GPS", Uspech}));
            ASSERT_EQ(u.Videl.size(), 2u);
            EXPECT_EQ(u.Videl[1].ikona, TFZprava::IkonaInfo);
        }
        ASSERT_TRUE(fs::exists(t.ven / p.zapsany));
        // The expected bytes come from calling the writer directly with the same route and filter.
        // The menu command thus has to pass on the chosen filter and the window's names unchanged;
        // vzor.Soubor tells the name with the ending added.
        const TVysledekZapisuGpx vzor =
            UlozTrasuJako(*t.w.Trasa, t.ven / "vzor", p.filtr, TVolbyGpx{}, t.w.Nazvy, nullptr);
        ASSERT_TRUE(vzor.Ok);
        if (p.filtr != FormatKmz) // the archive holds the time it was made
            EXPECT_EQ(testsupport::readFile(t.ven / p.zapsany), testsupport::readFile(vzor.Soubor));
        else
            EXPECT_EQ(testsupport::readFile(t.ven / p.zapsany).substr(0, 2), "PK");
    }

    // GPX asks for its options; cancelled there, nothing is written and nothing is said.
    {
        okno::TUzivatel u(0, t.Soubor("g"), 1);
        t.w.MExportOzi->trigger();
        QApplication::processEvents();
        EXPECT_EQ(Videl(u), (std::vector<std::string>{"SD: Export trasy do GPS", "FExportGPX"}));
    }
    EXPECT_FALSE(fs::exists(t.ven / "g.gpx"));
}

TEST(ExportyTrasy, TheItineraryTableHasTheListsShownColumnsAndRows)
{
    TOknoSTrasou t;
    ASSERT_GT(t.w.LVItinerar->Model()->VratPocet(), 2);
    // Two ways to make a column disappear, hiding it and shrinking it to nothing; both have to
    // reach the export as Sirka 0.
    t.w.LVItinerar->header()->hideSection(4);
    t.w.LVItinerar->header()->resizeSection(5, 0);
    {
        okno::TUzivatel u(0, t.Soubor("itinerar"));
        t.w.MExportCSV->trigger();
        QApplication::processEvents();
        EXPECT_EQ(Videl(u), (std::vector<std::string>{"SD: Export trasy do CSV", Uspech}));
    }
    const std::string csv = testsupport::readFile(t.ven / "itinerar.csv");
    const std::string hlavicka = csv.substr(0, csv.find("\r\n"));
    // Seven bytes, as the accented letter takes one byte in windows-1250; in UTF-8 it would take
    // two.
    EXPECT_EQ(hlavicka.substr(0, 7), "N\xC1ZEV;V") << "windows-1250, upper case";
    EXPECT_EQ(hlavicka.find(platform::utf8ToCp1250("ZEMĚPISNÁ")), std::string::npos) << hlavicka;
    EXPECT_NE(hlavicka.find(platform::utf8ToCp1250("VÝŠKA;")), std::string::npos) << hlavicka;
    const std::vector<TSloupecItinerare> sloupce = t.w.SloupceItinerareProCsv();
    EXPECT_EQ(sloupce[4].Sirka, 0);
    EXPECT_EQ(sloupce[5].Sirka, 0);
    EXPECT_GT(sloupce[0].Sirka, 0);
    // The whole table is compared with the one built from the same columns and rows, which ties
    // the command to what the list shows.
    EXPECT_EQ(csv, CsvItinerare(sloupce, t.w.LVItinerar->Model()->Radky(), *t.w.Trasa, t.w.Nazvy));
    // One line for the headings and one for each row, the last one ended by a line break too.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), t.w.LVItinerar->Model()->VratPocet() + 1);
}
