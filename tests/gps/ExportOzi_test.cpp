// Tests of the OziExplorer exports of an area: paths, objects of a chosen kind and places, each
// file compared line by line.
#include "gps/ExportOzi.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <memory>
#include <vector>

#include "gps/Ozi.h"
#include "model/Entita.h"
#include "model/Oblast.h"
#include "platform/Kodovani.h"
#include "platform/Cisla.h"
#include "tests/route/GrafTras.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Five of the six header lines. The sixth is the number of points, which differs by case, so each
// expected text begins with it.
const std::string hlavicka = "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\n"
                             "Reserved 3\r\n0,2,255,Sordana www.sordana.cz ,0,0,2,8421376\r\n";

// Splits at CR LF without adding an empty line after the last line end. When no line end follows,
// j - i is far larger than the text and substr simply takes the rest.
std::vector<std::string> radky(const std::string& s)
{
    std::vector<std::string> v;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t j = s.find("\r\n", i);
        v.push_back(s.substr(i, j - i));
        i = j == std::string::npos ? s.size() : j + 2;
    }
    return v;
}

} // namespace

// The helper graph places a node by its ID, at 49 + ID/100 north and 18 + ID/100 east, so place 2
// appears as 49.02, 18.02.
TEST(ExportOzi, PathsAreSegmentsFromTheirFirstPlaceOverTheShapeToTheSecond)
{
    testsupport::ScratchDir d;
    graftras::Graf g;
    TUzel* a = g.Misto(1, "A", 0);
    TUzel* b = g.Misto(2, "B", 345);
    TUzel* c = g.Misto(3, "C", 100);
    THrana* ab = g.Cesta(11, a, b, 1);
    ab->Tvar->Pridej(18.1, 49.1);
    ab->Tvar->Pridej(18.2, 49.2);
    ab->Tvar->Pridej(-18.3, -49.3);
    // This path runs from place 3 to place 2, so its segment must begin with place 3 although B
    // has the lower ID.
    g.Cesta(12, c, b, 1);
    const TVysledekZapisuGpx r = UlozCestyDoPlt(g.Hrany, d / "paths");
    ASSERT_TRUE(r.Ok) << r.Chyba;
    EXPECT_EQ(r.Soubor, d / "paths.plt");
    // The third column is 1 on the first point of each segment and 0 on the others. Heights are
    // converted to feet: 345 m / 0.3048 = 1131.9 and 100 m gives 328.1. Shape points have no
    // height and get -777.0. The count, 7, is 5 points of the first path and 2 of the second.
    EXPECT_EQ(testsupport::readFile(d / "paths.plt"),
              hlavicka + "7\r\n"
                         "  49.010000,  18.010000,1,    0.0, 0.0000000,,\r\n"
                         "  49.100000,  18.100000,0, -777.0, 0.0000000,,\r\n"
                         "  49.200000,  18.200000,0, -777.0, 0.0000000,,\r\n"
                         " -49.300000, -18.300000,0, -777.0, 0.0000000,,\r\n"
                         "  49.020000,  18.020000,0, 1131.9, 0.0000000,,\r\n"
                         "  49.030000,  18.030000,1,  328.1, 0.0000000,,\r\n"
                         "  49.020000,  18.020000,0, 1131.9, 0.0000000,,\r\n");
}

TEST(ExportOzi, TheSelectorPicksLineSurfaceOrLabelObjects)
{
    testsupport::ScratchDir d;
    // Keeps the objects alive while objekty refers to them by plain pointer. Declared first, it is
    // destroyed last.
    std::vector<std::unique_ptr<TEntita>> drzene;
    TUkazateleNaEntity objekty;
    auto objekt = [&](int typ, int druh, int bodu) {
        auto e = std::make_unique<TEntita>();
        e->Typ = typ;
        e->Druh = druh;
        // The longitude encodes the object: 10 + type + kind/10 + index/100. A point at 11.31 is
        // therefore the second point of a line object of kind 3, and the expected texts show which
        // objects were picked.
        for (int i = 0; i < bodu; ++i)
            e->Body->Pridej(10 + typ + druh * 0.1 + i * 0.01, 50);
        // The plain pointer has to be taken before the move below; the object keeps its address
        // when its owner is moved.
        objekty.Pridej(e.get());
        drzene.push_back(std::move(e));
    };
    objekt(TypLinie, 3, 2);
    objekt(TypPlocha, 3, 3);
    objekt(TypLinie, 3, 1);
    objekt(TypNapis, 0, 1);
    objekt(TypNapis, 5, 1);
    objekt(TypPlocha, 2, 2);
    // Selector 3 takes both line objects of kind 3, with 2 + 1 points, and 18 the surface of the
    // same kind. 37 takes the labels whatever their kind, here 0 and 5. 14 matches nothing, which
    // still gives a valid file with the count 0.
    struct {
        int vyber;
        std::string body;
    } const pripady[] = {
        {3, "3\r\n  50.000000,  11.300000,1, -777.0, 0.0000000,,\r\n  50.000000,  11.310000,0, -777.0, 0.0000000,,\r\n"
            "  50.000000,  11.300000,1, -777.0, 0.0000000,,\r\n"},
        {18, "3\r\n  50.000000,  10.300000,1, -777.0, 0.0000000,,\r\n  50.000000,  10.310000,0, -777.0, 0.0000000,,\r\n"
             "  50.000000,  10.320000,0, -777.0, 0.0000000,,\r\n"},
        {37, "2\r\n  50.000000,  12.000000,1, -777.0, 0.0000000,,\r\n  50.000000,  12.500000,1, -777.0, 0.0000000,,\r\n"},
        {14, "0\r\n"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.vyber);
        // Each case writes to the same path, so the exact comparison also shows that an earlier
        // file is replaced and not appended to.
        ASSERT_TRUE(UlozObjektyDoPlt(objekty, d / "o.PLT", p.vyber).Ok);
        EXPECT_EQ(testsupport::readFile(d / "o.PLT"), hlavicka + p.body);
    }
}

TEST(ExportOzi, PlacesBecomeNumberedWaypointsWithPlainFixedWidthTexts)
{
    testsupport::ScratchDir d;
    graftras::Graf g;
    // The literal is split after \xED because the "c" that follows is a hexadecimal digit and
    // would be read as part of the escape. The comma in the name would add a field to the line, so
    // the export must drop it.
    TUzel* hrad = g.Misto(1, "Hrad, z\xF8\xED" "cenina", 0);
    hrad->ZemSirka = 49.5;
    hrad->ZemDelka = -16.25;
    g.Misto(123, "", 345);
    // Adds 9998 places to the two above, which brings the total to 10000, the first number too
    // wide for its column.
    for (int i = 3; i <= 10000; ++i)
        g.Misto(1000 + i, "M", 100);
    const TVysledekZapisuGpx r = UlozMistaDoWpt(g.Uzly, d / "places");
    ASSERT_TRUE(r.Ok) << r.Chyba;
    const std::vector<std::string> v = radky(testsupport::readFile(d / "places.wpt"));
    ASSERT_EQ(v.size(), 4u + 10000u);
    EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 4),
              (std::vector<std::string>{"OziExplorer Waypoint File Version 1.1", "WGS 84", "Reserved 2", "Reserved 3"}));
    // The short name fills 14 columns and loses the last letter here, while the description is
    // padded to 40 and keeps it. Accented letters become plain ones.
    EXPECT_EQ(v[4], "   1,Hrad zricenin ,  49.500000, -16.250000,,0,1,3,0,65535,Hrad zricenina" + std::string(26, ' ') +
                        ",0,0,0,    0.0,6,0,17");
    // A place without a name is known by its ID, written "(123)" in the short column and "ID123"
    // in the description.
    EXPECT_EQ(v[5], "   2,(123)         ,  50.230000,  19.230000,,0,1,3,0,65535,ID123" + std::string(35, ' ') +
                        ",0,0,0, 1131.9,6,0,17");
    // The number column is four characters wide. Waypoint 9999 still fits, and 10000 is cut to its
    // first four digits so that the columns behind it do not shift.
    EXPECT_EQ(v[4 + 9998].substr(0, 5), "9999,");
    EXPECT_EQ(v[4 + 9999].substr(0, 5), "1000,");
}

TEST(ExportOzi, ExportedWaypointsReadBackWithTheirPositionsAndNames)
{
    testsupport::ScratchDir d;
    graftras::Graf g;
    TUzel* a = g.Misto(1, "Vrch", 1000);
    a->ZemSirka = -33.5;
    a->ZemDelka = -70.25;
    g.Misto(2, "", 0);
    ASSERT_TRUE(UlozMistaDoWpt(g.Uzly, d / "p.wpt").Ok);
    TGpx gpx;
    const TVysledekGpx r = NactiZWpt(gpx, d / "p.wpt");
    ASSERT_TRUE(r.Ok()) << r.Chyba;
    std::string s;
    for (const TWpt* w : gpx.Wpts)
        s += w->Nazev + " " + platform::formatGeneral(w->ZemSirka) + " " + platform::formatGeneral(w->ZemDelka) + " " +
             platform::formatGeneral(w->Vyska) + "\n";
    // The height passes through feet with one decimal: 1000 m becomes 3280.8, which is 999.988 m,
    // and rounding brings back 1000.
    EXPECT_EQ(s, "Vrch -33.5 -70.25 1000\n(2) 49.02 18.02 0\n");

    // The comparison with another program comes last, so the checks above have already run when it
    // is skipped.
    const QString babel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
    if (babel.isEmpty())
        GTEST_SKIP() << "gpsbabel is not installed";
    QProcess p;
    p.start(babel, {"-i", "ozi", "-f", QString::fromStdString((d / "p.wpt").string()), "-o", "unicsv", "-F", "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
    const QStringList radky = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // A header line and the two waypoints; index 1 below is thus the first waypoint.
    ASSERT_EQ(radky.size(), 3) << radky.join('|').toStdString();
    EXPECT_TRUE(radky[1].startsWith(QStringLiteral("1,-33.500000,-70.250000,\"Vrch\""))) << radky[1].toStdString();
}

TEST(ExportOzi, AllPathsAsGpxRoutesFromTheFirstPlaceOverTheShapeToTheSecond)
{
    testsupport::ScratchDir d;
    graftras::Graf g;
    TUzel* a = g.Misto(1, "A", 0);
    // The model holds its texts in code page 1250, so the test converts the literal first and
    // expects UTF-8 again in the file.
    TUzel* b = g.Misto(2, platform::utf8ToCp1250("Žďár & <Dolní>"), 345.5);
    TUzel* c = g.Misto(3, "", 100);
    // A value this small would come out with an exponent in a general number format; the file must
    // hold 0.0000001.
    c->ZemSirka = 0.0000001;
    THrana* ab = g.Cesta(11, a, b, 1);
    ab->Tvar->Pridej(18.1, 49.1);
    ab->Tvar->Pridej(-18.25, -49.125);
    g.Cesta(12, c, a, 1);
    const TVysledekZapisuGpx r = UlozCestyDoGpx(g.Hrany, d / "cesty.GPX");
    ASSERT_TRUE(r.Ok) << r.Chyba;
    EXPECT_EQ(r.Soubor, d / "cesty.GPX") << "a name ending in .gpx in any case is kept";
    // Each path becomes a route named by its ID and both end places. End places carry a height in
    // metres and a name, shape points neither. Markup characters in place names are escaped, and
    // the unnamed place 3 appears as "(3)".
    EXPECT_EQ(testsupport::readFile(d / "cesty.GPX"),
              HlavickaGpx() + "\r\n"
              "<rte>\r\n"
              "  <name>11: A -> \xC5\xBD\xC4\x8F\xC3\xA1r &amp; &lt;Doln\xC3\xAD&gt;</name>\r\n"
              "  <rtept lat=\"49.01\" lon=\"18.01\"><ele>0</ele><name>A</name></rtept>\r\n"
              "  <rtept lat=\"49.1\" lon=\"18.1\"></rtept>\r\n"
              "  <rtept lat=\"-49.125\" lon=\"-18.25\"></rtept>\r\n"
              "  <rtept lat=\"49.02\" lon=\"18.02\"><ele>345.5</ele><name>\xC5\xBD\xC4\x8F\xC3\xA1r &amp; "
              "&lt;Doln\xC3\xAD&gt;</name></rtept>\r\n"
              "</rte>\r\n"
              "<rte>\r\n"
              "  <name>12: (3) -> A</name>\r\n"
              "  <rtept lat=\"0.0000001\" lon=\"18.03\"><ele>100</ele><name>(3)</name></rtept>\r\n"
              "  <rtept lat=\"49.01\" lon=\"18.01\"><ele>0</ele><name>A</name></rtept>\r\n"
              "</rte>\r\n"
              "</gpx>\r\n");
    EXPECT_EQ(UlozCestyDoGpx(g.Hrany, d / "cesty").Soubor, d / "cesty.gpx");
    // A folder that does not exist is not created; the writer reports the failure.
    EXPECT_FALSE(UlozCestyDoGpx(g.Hrany, d / "no folder" / "x").Ok);
}

TEST(ExportOzi, AllPathsOfTheRealAreaPassTheGpxSchemaAndReadBackPathByPath)
{
    SKIP_WITHOUT_SHARED();
    const auto schema = testsupport::sharedDir() / "schemas" / "gpx" / "topografix" / "gpx11.xsd";
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    const QString babel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
    if (xmllint.isEmpty() || babel.isEmpty())
        GTEST_SKIP() << "xmllint or gpsbabel is not installed";
    testsupport::ScratchDir d;
    TOblast oblast;
    oblast.NastavSoubor("900");
    const auto nacteni = oblast.Nacti(testsupport::sharedDir() / "data" / "areas", true, true);
    ASSERT_TRUE(nacteni.Ok()) << nacteni.Chyba;
    // Makes sure the area really holds enough paths for the comparisons below to mean something.
    ASSERT_GT(oblast.Hrany->VratPocet(), 100);
    const fs::path soubor = d / "vse.gpx";
    ASSERT_TRUE(UlozCestyDoGpx(*oblast.Hrany, soubor).Ok);
    QProcess p;
    // With --noout the program only validates, and its exit code is 0 only if the file fits the
    // schema.
    p.start(xmllint, {"--noout", "--schema", QString::fromStdString(schema.string()), QString::fromStdString(soubor.string())});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

    // gpsbabel sees one route per path, each with its shape points and both end places.
    p.start(babel, {"-r", "-i", "gpx", "-f", QString::fromStdString(soubor.string()), "-o", "unicsv,grouping=1", "-F", "-"});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QStringList radky = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    std::size_t bodu = 0;
    // Each path counts its two end places and its shape points, if it has a shape at all: three
    // shape points make 5 lines in the other program's list.
    for (THrana* h = oblast.Hrany->VratPrvni(); h; h = oblast.Hrany->VratDalsi())
        bodu += 2 + (h->Tvar ? std::size_t(h->Tvar->VratPocet()) : 0);
    EXPECT_EQ(std::size_t(radky.size()), bodu + 1) << "a header line and one line per point";
}
