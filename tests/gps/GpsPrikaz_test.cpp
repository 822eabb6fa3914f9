// Tests of the maintainer command sordana-gps, run as the program it is.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

struct Beh {
    int kod = -1;
    std::string vystup; // stdout
    std::string chyby;  // stderr
};

Beh spust(const std::string& argumenty, const fs::path& slozka)
{
    const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "sordana-gps";
    Beh b;
    const std::string cmd = "TZ=Europe/Prague " + exe.string() + " " + argumenty + " 2>" + (slozka / "err").string();
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p)
        return b;
    char kus[512];
    std::size_t n;
    while ((n = std::fread(kus, 1, sizeof kus, p)) > 0)
        b.vystup.append(kus, n);
    const int stav = ::pclose(p);
    b.kod = WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
    b.chyby = testsupport::readFile(slozka / "err");
    return b;
}

} // namespace

TEST(GpsPrikaz, ReadListsTracksRoutesAndWaypointsWithTheirPoints)
{
    testsupport::ScratchDir d;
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
    EXPECT_EQ(body.vystup, "track 2 Day one\npt 50 14.25 201 2019-01-16T00:30:00\npt 50.1 14.3 - -\n"
                           "route 1 R\npt 1 2 3 -\nwpt 50.5 14 300 \xC5\xBD" "ab\nwpt 1 2 - \n");
}

TEST(GpsPrikaz, ReadRefusesWithTheReadersMessage)
{
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "t.plt", "OziExplorer Track Point File Version 2.1\n");
    testsupport::writeFile(d / "bad.gpx", "<gpx><wpt lat=\"1\" lon=\"2\"/><wpt lat=\"x\" lon=\"2\"/></gpx>");
    struct {
        std::string argumenty, vystup, chyba;
    } const pripady[] = {
        {(d / "t.plt").string(), "", "no reader for files of type \".plt\""},
        {(d / "none.gpx").string(), "", "the file cannot be opened"},
        {(d / "bad.gpx").string(), "wpt 1 2 - \n", "'x' is not a valid floating point value"},
        {"read-nothing", "", "usage"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.argumenty);
        const bool cteni = p.argumenty != "read-nothing";
        const Beh b = spust(cteni ? "read " + p.argumenty : p.argumenty, d.path());
        EXPECT_NE(b.kod, 0);
        EXPECT_EQ(b.vystup, p.vystup);
        EXPECT_NE(b.chyby.find(p.chyba), std::string::npos) << b.chyby;
    }
}
