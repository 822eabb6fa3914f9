// Tests of the maintainer command sordana-gps, run as the program it is.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Zip.h"
#include "model/TrasyOblasti.h"
#include "tests/route/GrafTras.h"
#include "tests/support/Prikaz.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Runs the sordana-gps program as a child process and checks its exit code, stdout and stderr, so
// argument parsing and printing are tested along with the readers and writers. A test puts its
// input into a scratch folder, passes one argument string to spust and compares the Beh it
// returns. The write tests build a road graph in memory and save it as a route file first, because
// the program takes its route from disk.
struct Beh {
    int kod = -1;
    std::string vystup; // stdout
    std::string chyby;  // stderr
};

// The arguments go into a shell command line unquoted, so a value with a blank needs its own
// quotes, as --start has. The folder must exist, since stderr is redirected to the file err in it;
// the next run overwrites that file, so its text is copied into the result.
Beh spust(const std::string& argumenty, const fs::path& slozka)
{
    // The program is found relative to the running test: from build/tests/x the two parent steps
    // give build, then build/tools/sordana-gps.
    const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "sordana-gps";
    Beh b;
    // The zone is fixed because the program prints and accepts local times; the expected texts
    // would otherwise depend on the machine.
    const testsupport::BehPrikazu r = testsupport::spustRadek("TZ=Europe/Prague " + exe.string() + " " + argumenty +
                                                              " 2>" + (slozka / "err").string());
    b.kod = r.kod;
    b.vystup = r.vystup;
    b.chyby = testsupport::readFile(slozka / "err");
    return b;
}

} // namespace

TEST(GpsPrikaz, ReadListsTracksRoutesAndWaypointsWithTheirPoints)
{
    testsupport::ScratchDir d;
    // The name's literal is cut after \xBD because a and b are hex digits and would be read as
    // part of the escape.
    testsupport::writeFile(d / "t.GPX",
                           "<gpx><wpt lat=\"50.5\" lon=\"14\"><ele>300</ele><name>\xC5\xBD"
                           "ab</name></wpt><wpt lat=\"1\" lon=\"2\"/>"
                           "<trk><name>Day one</name><trkseg><trkpt lat=\"50\" lon=\"14.25\"><ele>201.4</ele>"
                           "<time>2019-01-15T23:30:00Z</time></trkpt><trkpt lat=\"50.1\" lon=\"14.3\"/></trkseg></trk>"
                           "<rte><name>R</name><rtept lat=\"1\" lon=\"2\"><ele>3</ele></rtept></rte></gpx>");
    const Beh kratce = spust("read " + (d / "t.GPX").string(), d.path());
    EXPECT_EQ(kratce.kod, 0) << kratce.chyby;
    EXPECT_EQ(kratce.vystup, "track 2 Day one\nroute 1 R\nwpt 50.5 14 300 \xC5\xBD" "ab\nwpt 1 2 - \n");

    const Beh body = spust("read " + (d / "t.GPX").string() + " --points", d.path());
    EXPECT_EQ(body.kod, 0);
    // Tracks come first, then routes, then waypoints, although the file starts with waypoints.
    // Height 201.4 prints as 201, 23:30 UTC in January becomes 00:30 of the next day in Prague,
    // and a missing height or time prints as a dash.
    EXPECT_EQ(body.vystup, "track 2 Day one\npt 50 14.25 201 2019-01-16T00:30:00\npt 50.1 14.3 - -\n"
                           "route 1 R\npt 1 2 3 -\nwpt 50.5 14 300 \xC5\xBD" "ab\nwpt 1 2 - \n");
}

TEST(GpsPrikaz, ReadPicksTheReaderByTheExtension)
{
    testsupport::ScratchDir d;
    // KML gives longitude before latitude, so -1,2,3 must print as 2 -1 3.
    testsupport::writeFile(d / "t.KML", "<kml><Document><Placemark><name>L</name><LineString><coordinates>"
                                        "-1,2,3 4,5,6</coordinates></LineString></Placemark></Document></kml>");
    // Six header lines come before the point. Its height is in feet, so 1000 becomes 304.8 m and
    // prints as 305; day 43646.5 is noon on 30 June 2019, printed without a zone shift.
    testsupport::writeFile(d / "t.plt", "a\nb\nc\nd\ne\n1\n50.5,14,1,1000,43646.5,,\n");
    testsupport::writeFile(d / "t.LOC", "<loc><waypoint><name id=\"GC1\"><![CDATA[Mill]]></name>"
                                        "<coord lat=\"49.1234567\" lon=\"16\"/></waypoint></loc>");
    std::string chyba;
    // The archive holds the bytes of t.KML, so that file must be written first.
    ASSERT_TRUE(platform::zapisZip(d / "t.kmz", {{"doc.kml", testsupport::readFile(d / "t.KML")}}, chyba));
    struct {
        const char* soubor;
        std::string vystup;
    } const pripady[] = {
        {"t.KML", "route 2 L\npt 2 -1 3 -\npt 5 4 6 -\n"},
        {"t.kmz", "route 2 L\npt 2 -1 3 -\npt 5 4 6 -\n"},
        {"t.plt", "track 1 \npt 50.5 14 305 2019-06-30T12:00:00\n"},
        {"t.LOC", "wpt 49.123457 16 - GC1\n"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.soubor);
        const Beh b = spust("read " + (d / p.soubor).string() + " --points", d.path());
        EXPECT_EQ(b.kod, 0) << b.chyby;
        EXPECT_EQ(b.vystup, p.vystup);
    }
}

TEST(GpsPrikaz, ReadRefusesWithTheReadersMessage)
{
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "t.csv", "<loc></loc>\n");
    testsupport::writeFile(d / "bad.loc", "<loc><waypoint><name id=\"A\"/><coord lat=\"1\" lon=\"2\"/></waypoint>"
                                          "<waypoint><coord lat=\"1,5\" lon=\"2\"/></waypoint></loc>");
    testsupport::writeFile(d / "bad.gpx", "<gpx><wpt lat=\"1\" lon=\"2\"/><wpt lat=\"x\" lon=\"2\"/></gpx>");
    testsupport::writeFile(d / "cut.gpx", "<gpx><trk><trkseg><trkpt lat=\"1\" lon=\"2\"/><trkpt lat=\"3\" lo");
    // Opening a pipe for reading blocks while it has no writer, so the program has to check the
    // file's type first or this test would hang.
    ASSERT_EQ(::mkfifo((d / "fifo.gpx").c_str(), 0600), 0);
    std::string chyba;
    // 20 MiB of blanks pack into a small archive, so it is the unpacked size that must be limited.
    // The expected message stops before the number, which leaves the exact limit open.
    ASSERT_TRUE(platform::zapisZip(d / "big.kmz", {{"doc.kml", "<kml>" + std::string(20u << 20, ' ') + "</kml>"}}, chyba));
    struct {
        std::string argumenty, vystup, chyba;
    } const pripady[] = {
        {(d / "t.csv").string(), "", "no reader for files of type \".csv\""},
        {(d / "none.loc").string(), "", "the file cannot be opened"},
        {(d / "bad.loc").string(), "wpt 1 2 - A\n", "'1,5' is not a valid floating point value"},
        {(d / "none.gpx").string(), "", "the file cannot be opened"},
        {(d / "bad.gpx").string(), "wpt 1 2 - \n", "'x' is not a valid floating point value"},
        {(d / "cut.gpx").string(), "track 1 \n", "cut.gpx: the file ends inside a track"},
        {(d / "fifo.gpx").string(), "", "fifo.gpx: the file is not a regular file (a folder, a device or a pipe)"},
        {(d / "big.kmz").string(), "", "big.kmz: the archive's doc.kml unpacks to more than "},
        {"read-nothing", "", "usage"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.argumenty);
        // The last row is an unknown command, not a file, so it must not get the read prefix.
        const bool cteni = p.argumenty != "read-nothing";
        const Beh b = spust(cteni ? "read " + p.argumenty : p.argumenty, d.path());
        EXPECT_NE(b.kod, 0);
        // Items read before the error are still printed: bad.loc gives waypoint A, and cut.gpx
        // gives a track with its one complete point.
        EXPECT_EQ(b.vystup, p.vystup);
        EXPECT_NE(b.chyby.find(p.chyba), std::string::npos) << b.chyby;
    }
}

TEST(GpsPrikaz, WriteGpxExportsARouteFileWithTheGivenOptions)
{
    testsupport::ScratchDir d;
    graftras::Graf g;
    TUzel* a = g.Misto(1, "A", 300);
    TUzel* b = g.Misto(2, "", 350);
    TUzel* c = g.Misto(3, "C", 400);
    THrana* ab = g.Cesta(11, a, b, 12);
    THrana* bc = g.Cesta(12, b, c, 6);
    // The shape point makes four points of three places: A, this one, the unnamed place and C.
    ab->Tvar->Pridej(18.015, 49.015);
    const auto t = graftras::Trasa(a, {{ab, b}, {bc, c}});
    ASSERT_TRUE(UlozTrasuDoSouboru(d / "walk.t", "123", *t));

    // The target has no extension, so the program adds .gpx and prints the resulting path. 8:30 on
    // 1 May is summer time in Prague, two hours ahead of UTC.
    const Beh vse = spust("write gpx " + (d / "walk.t").string() + " " + (d / "out").string() +
                              " --speed 24 --start \"2019-05-01 08:30\" --what track,route,waypoints",
                          d.path());
    ASSERT_EQ(vse.kod, 0) << vse.chyby;
    EXPECT_EQ(vse.vystup, (d / "out.gpx").string() + "\n");
    const std::string gpx = testsupport::readFile(d / "out.gpx");
    auto pocet = [&](const std::string& co) {
        int n = 0;
        for (std::size_t i = gpx.find(co); i != std::string::npos; i = gpx.find(co, i + 1))
            ++n;
        return n;
    };
    // Named places only as waypoints, every shape point in the route, the track from 6:30 UTC.
    EXPECT_EQ(pocet("<wpt "), 2);
    EXPECT_EQ(pocet("<rtept "), 4);
    EXPECT_EQ(pocet("<trkpt "), 4);
    EXPECT_NE(gpx.find("<time>2019-05-01T06:30:00</time>"), std::string::npos);

    // The options' defaults: only the track.
    const Beh vychozi = spust("write gpx " + (d / "walk.t").string() + " " + (d / "t.GPX").string(), d.path());
    ASSERT_EQ(vychozi.kod, 0) << vychozi.chyby;
    // A target that already ends in .GPX keeps its name; no second extension is added.
    const std::string jen = testsupport::readFile(d / "t.GPX");
    EXPECT_EQ(jen.find("<wpt "), std::string::npos);
    EXPECT_EQ(jen.find("<rte>"), std::string::npos);
    EXPECT_NE(jen.find("<trk>"), std::string::npos);

    // A zero speed, a word for a number, a date without a time and an unknown item: each must be
    // refused without leaving a file behind.
    for (const std::string& spatne : {std::string(" --speed 0"), std::string(" --speed fast"),
                                      std::string(" --start 2019-05-01"), std::string(" --what tracks")}) {
        SCOPED_TRACE(spatne);
        const Beh b = spust("write gpx " + (d / "walk.t").string() + " " + (d / "bad").string() + spatne, d.path());
        EXPECT_NE(b.kod, 0);
        EXPECT_FALSE(std::filesystem::exists(d / "bad.gpx"));
    }
}

TEST(GpsPrikaz, WriteKmlKmzAndPltExportTheRouteFileAndReportAFailure)
{
    testsupport::ScratchDir d;
    graftras::Graf g;
    TUzel* a = g.Misto(1, "A", 345);
    TUzel* b = g.Misto(2, "B", 350);
    THrana* ab = g.Cesta(11, a, b, 12);
    ab->Tvar->Pridej(18.015, 49.015);
    const auto t = graftras::Trasa(a, {{ab, b}});
    ASSERT_TRUE(UlozTrasuDoSouboru(d / "walk.t", "123", *t));

    struct {
        const char* format;
        const char* soubor;
    } const pripady[] = {{"kml", "out.kml"}, {"kmz", "out.kmz"}, {"plt", "out.plt"}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.format);
        const Beh z = spust(std::string("write ") + p.format + " " + (d / "walk.t").string() + " " +
                                (d / "out").string(),
                            d.path());
        ASSERT_EQ(z.kod, 0) << z.chyby;
        EXPECT_EQ(z.vystup, (d / p.soubor).string() + "\n");
        // What was written reads back as three points.
        const Beh c = spust("read " + (d / p.soubor).string(), d.path());
        EXPECT_EQ(c.kod, 0) << c.chyby;
        // The points are A, the shape point and B. PLT comes back as an unnamed track, KML and KMZ
        // as a route called out, like the target file.
        EXPECT_EQ(c.vystup, std::string(p.format) == "plt" ? "track 3 \n" : "route 3 out\n");

        // The folder none does not exist, so the target cannot be created although the route file
        // is good.
        const Beh spatne = spust(std::string("write ") + p.format + " " + (d / "walk.t").string() + " " +
                                     (d / "none" / "out").string(),
                                 d.path());
        EXPECT_NE(spatne.kod, 0);
        EXPECT_NE(spatne.chyby.find("could not be written"), std::string::npos) << spatne.chyby;
    }
}
