// Tests of the path-shape readers over small files written here: the paths they make (IDs, shape
// points, profile points, length) from OziExplorer tracks, track texts and GPX files, and the
// point pairs of GPS utility texts.
#include "gps/ImportCest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gps/Vysky.h"
#include "model/Hrana.h"
#include "model/Pomocne.h"
#include "model/Tridy.h"
#include "platform/Cisla.h"
#include "platform/Zip.h"
#include "tests/gps/VyskovyServer.h"
#include "tests/support/TestSupport.h"

namespace {

std::string body(const TBody& b)
{
    std::string s;
    for (const TBod* p : b.Body())
        s += (s.empty() ? "" : " ") + platform::formatGeneral(p->x) + "/" + platform::formatGeneral(p->y);
    return s;
}

// Each path as "ID: length | shape | profile", one a line.
std::string vypis(TUkazateleNaHrany& hrany)
{
    std::string s;
    for (THrana* h = hrany.VratPrvni(); h; h = hrany.VratDalsi())
        s += std::to_string(h->ID) + ": " + platform::formatGeneral(h->Delka) + " | " + body(*h->Tvar) + " | " +
             body(*h->Profil) + "\n";
    return s;
}

const std::string pltHlava = "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\n"
                             "Reserved 3\r\n0,2,255,Track,0,0,2,8421376\r\n3\r\n";

// Latitude degrees of 1 km along a meridian, by the program's own distance.
const double km = 1.0 / SpocitejVzdalenostKm(14, 50, 14, 51);

// The elevation service of a test server, without pauses.
TSluzbaVysek sluzbaNa(const vyskovyserver::Server& server)
{
    TSluzbaVysek sluzba;
    sluzba.Adresa = server.Adresa();
    sluzba.Klic = "AIzaTestKey0123456789abcdefghijklmnopqr";
    sluzba.Limity.SouborCa = server.SouborCa();
    sluzba.Limity.PripojeniMs = 5000;
    sluzba.Limity.CelkemMs = 20000;
    sluzba.PauzaMs = 0;
    return sluzba;
}

} // namespace

TEST(ImportCest, ReadersMakeThePathsOfTheTable)
{
    const std::string d1 = platform::formatGeneral(50 + 1 * km), d2 = platform::formatGeneral(50 + 2 * km);
    using TCtecka = TVysledekImportu (*)(TUkazateleNaHrany&, const std::filesystem::path&, const TVolbyImportuCest&);
    auto gpx = [](TUkazateleNaHrany& h, const std::filesystem::path& s, const TVolbyImportuCest& v) {
        return NactiCestyZGpx(h, s, v);
    };
    struct {
        const char* nazev;
        TCtecka ctecka;
        const char* pripona;
        std::string obsah;
        TVolbyImportuCest volby;
        std::string vypis;
    } const pripady[] = {
        {"PLT, altitudes 0, 1000 and 1100 ft with trimming: one profile point, the middle one at 305 m", &NactiCestyZPlt,
         ".plt",
         pltHlava + "50,14,1,0,0,,\r\n" + d1 + ",14,0,1000,0,,\r\n" + d2 + ",14,0,1100,0,,\r\n",
         {1, 5, true},
         "5: 2.046 | 14/50 14/" + platform::formatGeneral(std::round((50 + km) * 1e6) / 1e6) + " 14/" +
             platform::formatGeneral(std::round((50 + 2 * km) * 1e6) / 1e6) + " | 1.045/305\n"},
        {"PLT flags 1,0,1,0 give two paths with consecutive IDs; -777 is no altitude; no trimming", &NactiCestyZPlt,
         ".plt", pltHlava + "50,14,1,-777.0,0,,\r\n50,14.5,0,-777,0,,\r\n51 , 15,1,328.084,0,,\r\n51,15\t0\t0\t0\r\n",
         {1, 7, false},
         "7: " + platform::formatGeneral(std::round(SpocitejVzdalenostKm(14, 50, 14.5, 50) * 1000) / 1000) +
             " | 14/50 14.5/50 | \n8: 0.1 | 15/51 15/51 | 0/100\n"},
        {"GPX: coefficient 1.05 on 2 km without heights gives 2.1; heights nobody gives are dropped", gpx, ".gpx",
         "<gpx><trk><name>x</name><trkseg><trkpt lat=\"50\" lon=\"14\"></trkpt><trkpt lat=\"" + d2 +
             "\" lon=\"14\"><name>a\"b</name></trkpt></trkseg></trk></gpx>",
         {1.05, 1, false},
         "1: 2.1 | 14/50 14/" + platform::formatGeneral(std::round((50 + 2 * km) * 1e6) / 1e6) + " | \n"},
        {"GPX: rte points with heights, trimmed at both ends; an unclosed last track adds nothing", gpx, ".gpx",
         "<gpx><rte><rtept lat=\"50\" lon=\"14\"><ele>300</ele></rtept><rtept lat=\"" + d1 +
             "\" lon=\"14\"><ele>400.4</ele></rtept><rtept lat=\"" + d2 + "\" lon=\"14\"/></rte>"
             "<trk><trkseg><trkpt lat=\"1\" lon=\"2\"/></trkseg></gpx>",
         {1, 3, true},
         "3: 2.082 | 14/50 14/" + platform::formatGeneral(std::round((50 + km) * 1e6) / 1e6) + " 14/" +
             platform::formatGeneral(std::round((50 + 2 * km) * 1e6) / 1e6) + " | 1.005/400\n"},
        {"KML: each line string of a placemark is a path; an altitude of 0 makes no profile point", &NactiCestyZKml,
         ".kml",
         "<kml><Document><Placemark><LineString><coordinates>14,50,0 14," + d1 + ",250.4\n14," + d2 +
             ",300 </coordinates></LineString></Placemark><Placemark><LineString><coordinates>15,51,0 15.1,51,0"
             "</coordinates></LineString></Placemark><LineString><coordinates>1,2,3</coordinates></LineString>"
             "</Document></kml>",
         {1, 4, true},
         "4: 2.032 | 14/50 14/" + platform::formatGeneral(std::round((50 + km) * 1e6) / 1e6) + " 14/" +
             platform::formatGeneral(std::round((50 + 2 * km) * 1e6) / 1e6) + " | 1.031/250\n5: " +
             platform::formatGeneral(std::round(SpocitejVzdalenostKm(15, 51, 15.1, 51) * 1000) / 1000) +
             " | 15/51 15.1/51 | \n"},
        {"TXT: notation D, flag 1, altitude 300 and a leg of 250 m; DMX moves the fields", &NactiCestyZTxt, ".txt",
         "header\n1\tD\t50.1\t14.2\t0\t0\t1\t300\t0\t250\tx\n"
         "2\tDMX\t50\t30\t14\t15\t0\t0\t0\t-9999\t0\t1000\tx\n3\t?\t50\t0\t14\t0\t0\t0\t1\t200\t0\t0\tx\nno line feed",
         {1.2, 1, false}, "1: 1.5 | 14.2/50.1 14.25/50.5 | 0/300\n2: 0 | 14/50 | 0/200\n"},
    };
    testsupport::ScratchDir d;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const auto soubor = d / (std::string("f") + p.pripona);
        testsupport::writeFile(soubor, p.obsah);
        TUkazateleNaHrany hrany;
        const TVysledekImportu r = p.ctecka(hrany, soubor, p.volby);
        EXPECT_TRUE(r.Ok()) << r.Chyba;
        EXPECT_EQ(vypis(hrany), p.vypis);
        hrany.SmazVse();
    }
}

TEST(ImportCest, AMissingFileAddsNothingAndABadNumberKeepsThePathsBeforeIt)
{
    testsupport::ScratchDir d;
    TUkazateleNaHrany hrany;
    EXPECT_FALSE(NactiCestyZPlt(hrany, d / "none.plt", {}).Otevreno);
    EXPECT_FALSE(NactiCestyZGpx(hrany, d / "none.gpx", {}).Otevreno);
    EXPECT_EQ(hrany.VratPocet(), 0);
    testsupport::writeFile(d / "f.plt", pltHlava + "50,14,1,0,0\r\n51,15,1,0,0\r\n5x,15,0,0,0\r\n");
    const TVysledekImportu r = NactiCestyZPlt(hrany, d / "f.plt", {});
    EXPECT_EQ(r.Chyba, "'5x' is not a valid floating point value");
    EXPECT_EQ(vypis(hrany), "1: 0 | 14/50 | \n2: 0 | 15/51 | \n");
    hrany.SmazVse();
}

TEST(ImportCest, GpsUtilityTextsGivePointPairsOfTheExactPattern)
{
    struct {
        const char* nazev;
        std::string obsah;
        bool sKonci;
        std::string body;
    } const pripady[] = {
        {"a pair of hemisphere letters", "Waypoint N50,123456 E014,654321 x\n", true, "14.654321/50.123456"},
        {"five decimals in the latitude give none", "N50,12345 E014,654321 \n", true, ""},
        {"seven decimals give none; south and west are negative; digits start too",
         "N50,1234567 E014,654321 \nS33,500000   W070,250000 \n49,000000 16,500000 \n", true,
         "-70.25/-33.5 16.5/49"},
        {"a longitude without its ending space, and an integer part of five characters, give none",
         "N50,123456 E014,654321\nN50,123456 E0140,654321 \n", true, ""},
        {"without ends two points give nothing", "N1,000000 E2,000000 N3,000000 E4,000000 ", false, ""},
        {"without ends the inner ones stay", "N1,000000 E2,000000 N3,000000 E4,000000 N5,000000 E6,000000 ", false,
         "4/3"},
    };
    testsupport::ScratchDir d;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        testsupport::writeFile(d / "f.gps", p.obsah);
        TBody b;
        EXPECT_TRUE(NactiBodyZGps(b, d / "f.gps", p.sKonci).Ok());
        EXPECT_EQ(body(b), p.body);
    }
    TBody b;
    EXPECT_FALSE(NactiBodyZGps(b, d / "none.gps", true).Otevreno);
}

TEST(ImportCest, AKmzArchiveIsReadThroughItsDocKml)
{
    testsupport::ScratchDir d;
    std::string chyba;
    ASSERT_TRUE(platform::zapisZip(d / "a.kmz",
                                   {{"doc.kml", "<kml><Document><Placemark><LineString><coordinates>14,50,0 15,50,0"
                                                "</coordinates></LineString></Placemark></Document></kml>"}},
                                   chyba));
    ASSERT_TRUE(platform::zapisZip(d / "jiny.kmz", {{"other.kml", "<kml/>"}}, chyba));
    TUkazateleNaHrany hrany;
    EXPECT_TRUE(NactiCestyZKmz(hrany, d / "a.kmz", {}).Ok());
    EXPECT_EQ(vypis(hrany), "1: " + platform::formatGeneral(std::round(SpocitejVzdalenostKm(14, 50, 15, 50) * 1000) / 1000) +
                                " | 14/50 15/50 | \n");
    const TVysledekImportu r = NactiCestyZKmz(hrany, d / "jiny.kmz", {});
    EXPECT_TRUE(r.Otevreno);
    EXPECT_FALSE(r.Chyba.empty());
    EXPECT_FALSE(NactiCestyZKmz(hrany, d / "none.kmz", {}).Otevreno);
    EXPECT_EQ(hrany.VratPocet(), 1);
    hrany.SmazVse();
}

TEST(ImportCest, GpxHeightsTheFileLacksComeFromTheServiceAndZerosAreDropped)
{
    vyskovyserver::Server server;
    if (!server.Chyba().empty())
        GTEST_SKIP() << server.Chyba();
    server.Odpoved(1, "<?xml version=\"1.0\"?>\n<ElevationResponse><status>OK</status><result><elevation>0</elevation>"
                      "</result><result><elevation>412.4</elevation></result><result><elevation>300</elevation></result>"
                      "</ElevationResponse>\n");
    const TSluzbaVysek sluzba = sluzbaNa(server);
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "f.gpx", "<gpx><trk><trkseg><trkpt lat=\"50\" lon=\"14\"/><trkpt lat=\"" +
                                            platform::formatGeneral(50 + km) + "\" lon=\"14\"/><trkpt lat=\"" +
                                            platform::formatGeneral(50 + 2 * km) + "\" lon=\"14\"/></trkseg></trk></gpx>");
    TUkazateleNaHrany hrany;
    EXPECT_TRUE(NactiCestyZGpx(hrany, d / "f.gpx", {1, 1, false}, &sluzba).Ok());
    ASSERT_EQ(hrany.VratPocet(), 1);
    EXPECT_EQ(body(*hrany.VratPrvni()->Profil), "1/412 2/300");
    EXPECT_EQ(server.Pozadavky().size(), 1u);
    hrany.SmazVse();
}

TEST(ImportCest, GpxHeightsGoToTheRightPointsOfTracksThatGrowOrAreLeftOpen)
{
    // The first track never closes: the next one drops it, and only the points of the second,
    // whose lists grow well past their first room while it is read, are asked for.
    vyskovyserver::Server server;
    if (!server.Chyba().empty())
        GTEST_SKIP() << server.Chyba();
    std::string odpoved = "<?xml version=\"1.0\"?>\n<ElevationResponse><status>OK</status>";
    for (int i = 0; i < 9; ++i)
        odpoved += "<result><elevation>" + std::to_string(400 + i) + "</elevation></result>";
    server.Odpoved(1, odpoved + "</ElevationResponse>\n");
    const TSluzbaVysek sluzba = sluzbaNa(server);
    testsupport::ScratchDir d;
    const std::string sem = "<trkpt lat=\"49\" lon=\"15\"/>";
    const std::string tam = "<trkpt lat=\"" + platform::formatGeneral(49 + km) + "\" lon=\"15\"/>";
    std::string druha;
    for (int i = 0; i < 9; ++i)
        druha += i % 2 ? tam : sem;
    testsupport::writeFile(d / "f.gpx", "<gpx><trk><trkseg>" + sem + tam + sem + "<trk><trkseg>" + druha +
                                            "</trkseg></trk></gpx>");
    TUkazateleNaHrany hrany;
    EXPECT_TRUE(NactiCestyZGpx(hrany, d / "f.gpx", {1, 1, false}, &sluzba).Ok());
    ASSERT_EQ(hrany.VratPocet(), 1);
    EXPECT_EQ(body(*hrany.VratPrvni()->Profil), "0/400 1/401 2/402 3/403 4/404 5/405 6/406 7/407 8/408");
    ASSERT_EQ(server.Pozadavky().size(), 1u);
    const std::string cil = server.Pozadavky()[0];
    EXPECT_EQ(std::count(cil.begin(), cil.end(), '|'), 8) << cil; // nine locations
    hrany.SmazVse();
}
