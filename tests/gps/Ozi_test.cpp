// Tests of the OziExplorer track reader: small files written here, read and listed as text; and
// the real track of ../shared against another program's point count.
#include "gps/Ozi.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <set>

#include "platform/Cisla.h"
#include "platform/DatumCas.h"
#include "tests/support/TestSupport.h"

namespace {

// Points are written latitude first, the order of the PLT fields. The closing line counts routes
// and waypoints, which a track file must leave at 0.
std::string vypis(const TGpx& g, const TVysledekGpx& r)
{
    // The reader reports points without a usable height by pointer, so the set is searched by
    // address and such a point prints "-".
    const std::set<const TPlt*> bez(r.BezVysky.begin(), r.BezVysky.end());
    std::string s;
    for (const TTrack* t : g.Tracks) {
        s += "trk [" + t->Nazev + "|" + t->Komentar + "]\n";
        for (const TPlt* b : *t) {
            s += "  " + platform::formatGeneral(b->ZemSirka) + " " + platform::formatGeneral(b->ZemDelka) + " " +
                 (bez.count(b) ? "-" : platform::formatGeneral(b->Vyska));
            // Either part is enough to print both, so a point at exactly midnight still shows its
            // time as 00:00:00.
            if (b->Datum != 0 || b->Cas != 0)
                s += " " + platform::formatDate(b->Datum, '.') + " " + platform::formatTime(b->Cas);
            s += "\n";
        }
    }
    s += std::to_string(g.Routes.VratPocet()) + " rte " + std::to_string(g.Wpts.VratPocet()) + " wpt\n";
    return s;
}

// Six lines come before the first point. They are passed over by count and not by content: the row
// with three lines that look like points yields no track at all.
const std::string hlavicka = "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\n"
                             "Reserved 3\r\n0,2,255,Test track,0,0,2,8421376\r\n5\r\n";

} // namespace

TEST(OziCteni, ReadsTheCasesOfTheTable)
{
    struct {
        const char* nazev;
        // Feet become metres: 1000 ft is 304.8, so 305, and 1.64042 ft is just over 0.5, so 1. The
        // day count 43646.5 gives 30.6.2019, and its half day gives 12:00:00.
        std::string obsah, vypis, chyba = {};
    } const pripady[] = {
        {"segment flags 1,0,0,1,0 give tracks of three and two points",
         hlavicka + "50.1,14.1,1,-777.0,0,,\r\n50.2,14.2,0,-777.0,0,,\r\n50.3,14.3,0,-777.0,0,,\r\n"
                    "50.4,14.4,1,-777.0,0,,\r\n50.5,14.5,0,-777.0,0,,\r\n",
         "trk [|]\n  50.1 14.1 -\n  50.2 14.2 -\n  50.3 14.3 -\ntrk [|]\n  50.4 14.4 -\n  50.5 14.5 -\n0 rte 0 wpt\n"},
        {"the first point starts a track without a flag; feet become whole metres, halves away from zero",
         hlavicka + "  50.123456,  -3.747318,0, 1000.0,0,,\r\n-33.5,151.25,0,1.64042,0,,\r\n",
         "trk [|]\n  50.123456 -3.747318 305\n  -33.5 151.25 1\n0 rte 0 wpt\n"},
        {"the day count gives date and time; a tab separates; coordinates rounded to 6 decimals",
         hlavicka + "49.12345649\t16.0000004\t1\t-777.0\t43646.5\t30-Jun-19\t12:00:00\n",
         "trk [|]\n  49.123456 16 - 30.6.2019 12:00:00\n0 rte 0 wpt\n"},
        {"a height of 0 or below asks the service; a line of five fields makes no point",
         hlavicka + "1,2,0,0,0,,\r\n3,4,0,-10,0,,\r\n5,6,0,100,0\r\n",
         "trk [|]\n  1 2 -\n  3 4 -\n0 rte 0 wpt\n"},
        {"the header lines are not read, however they look", "1,2,1,3,4,,\n1,2,1,3,4,,\n1,2,1,3,4,,\n", "0 rte 0 wpt\n"},
        {"a bad number stops the reading and keeps what came before",
         hlavicka + "1,2,0,-777.0,0,,\n1,x2,0,-777.0,0,,\n3,4,0,-777.0,0,,\n", "trk [|]\n  1 2 -\n0 rte 0 wpt\n",
         "'x2' is not a valid floating point value"},
    };
    testsupport::ScratchDir d;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        testsupport::writeFile(d / "a.plt", p.obsah);
        TGpx g;
        // A waypoint left from before. Every row expects "0 wpt", so the reader must empty the
        // container after opening the file.
        g.Wpts.Pridej(new TWpt);
        const TVysledekGpx r = NactiZPlt(g, d / "a.plt");
        EXPECT_TRUE(r.Otevreno);
        EXPECT_EQ(vypis(g, r), p.vypis);
        EXPECT_EQ(r.Chyba, p.chyba);
    }
    TGpx g;
    g.Wpts.Pridej(new TWpt);
    // With no file to open, the container has to keep its waypoint, unlike in the rows above.
    EXPECT_FALSE(NactiZPlt(g, d / "missing.plt").Otevreno);
    EXPECT_EQ(g.Wpts.VratPocet(), 1);
}

TEST(OziCteni, TheRealTrackGivesThePointsAnotherProgramReads)
{
    SKIP_WITHOUT_SHARED();
    const QString babel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
    if (babel.isEmpty())
        GTEST_SKIP() << "gpsbabel is not installed";
    const auto soubor = testsupport::sharedDir() / "data" / "gps" / "20070813_short.plt";
    if (!std::filesystem::exists(soubor))
        GTEST_SKIP() << soubor << " is missing";
    QProcess p;
    p.start(babel, {"-i", "ozi", "-f", QString::fromStdString(soubor.string()), "-o", "gpx", "-F", "-"});
    // Allows the converter a minute; the output is read only after it has ended, so it is
    // complete.
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
    const QString ven = QString::fromUtf8(p.readAllStandardOutput());

    TGpx g;
    const TVysledekGpx r = NactiZPlt(g, soubor);
    ASSERT_TRUE(r.Ok()) << r.Chyba;
    // The track points are summed over all tracks, because the two programs need not split the
    // line into the same segments.
    int body = 0;
    for (const TTrack* t : g.Tracks)
        body += t->VratPocet();
    EXPECT_EQ(body, ven.count(QStringLiteral("<trkpt ")));
    // The first point as the other program reads it.
    const qsizetype i = ven.indexOf(QStringLiteral("<trkpt lat=\""));
    // Without a track point in the output the index would be -1 and the cutting below would start
    // from the wrong place.
    ASSERT_GE(i, 0);
    // Keeps the opening tag up to its ">" and splits it at the quotes, so the odd pieces are the
    // attribute values: piece 1 is the latitude and piece 3 the longitude.
    const QStringList prvni = ven.mid(i).section('>', 0, 0).split('"');
    ASSERT_GE(prvni.size(), 4);
    // The reader rounds track coordinates to six decimals, so the two values may differ slightly
    // in the last place and are not compared for equality.
    EXPECT_NEAR(g.Tracks.front()->front()->ZemSirka, prvni[1].toDouble(), 1e-6);
    EXPECT_NEAR(g.Tracks.front()->front()->ZemDelka, prvni[3].toDouble(), 1e-6);
}

TEST(OziCteni, WaypointLinesGiveNamedWaypoints)
{
    // A waypoint file has four header lines where a track file has six.
    const std::string zahlavi = "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\nReserved 3\r\n";
    struct {
        const char* nazev;
        // Only the name loses its trailing blanks; the description keeps its 35. Altitudes are
        // rounded after conversion, 10 ft or 3.048 m giving 3, and coordinates stay as written, so
        // 1.1234567 is not cut to six decimals as in a track.
        std::string obsah, vypis, chyba = {};
    } const pripady[] = {
        {"fields 2, 3, 4, 11 and 15; trailing blanks of the name go, a comma byte comes back",
         zahlavi + "   1,Hrad\xD1 z\xF8" "cenin ,  49.500000, -16.250000,,0,1,3,0,65535,Ruins" + std::string(35, ' ') +
             ",0,0,0, 1000.0,6,0,17\r\n",
         "[Hrad, z\xF8" "cenin] 49.5 -16.25 305 {Ruins" + std::string(35, ' ') + "}\n"},
        {"-777 and 0 feet ask the service; a last line without a line feed counts; coordinates not rounded",
         zahlavi + "1,A,1.1234567,2,,0,1,3,0,65535,,0,0,0,-777,6,0,17\n2,B,3,4,,0,1,3,0,65535,,0,0,0,0,6,0,17",
         "[A] 1.1234567 2 - {}\n[B] 3 4 - {}\n"},
        {"a line that ends before its longitude makes no waypoint", zahlavi + "1,A,1\n", ""},
        {"a bad number stops the reading and keeps what came before",
         zahlavi + "1,A,1,2,,0,1,3,0,65535,,0,0,0,10,6,0,17\n2,B,north,4,\n", "[A] 1 2 3 {}\n",
         "'north' is not a valid floating point value"},
    };
    testsupport::ScratchDir d;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        testsupport::writeFile(d / "a.wpt", p.obsah);
        TGpx g;
        const TVysledekGpx r = NactiZWpt(g, d / "a.wpt");
        EXPECT_TRUE(r.Otevreno);
        // Built anew for each row, as the pointers belong to the waypoints of this reading.
        const std::set<const TPlt*> bez(r.BezVysky.begin(), r.BezVysky.end());
        std::string s;
        for (const TWpt* w : g.Wpts)
            s += "[" + w->Nazev + "] " + platform::formatGeneral(w->ZemSirka) + " " +
                 platform::formatGeneral(w->ZemDelka) + " " + (bez.count(w) ? "-" : platform::formatGeneral(w->Vyska)) +
                 " {" + w->Popis + "}\n";
        EXPECT_EQ(s, p.vypis);
        EXPECT_EQ(r.Chyba, p.chyba);
        // The sum is 0 only when both counts are, so a waypoint file makes neither tracks nor
        // routes.
        EXPECT_EQ(g.Tracks.VratPocet() + g.Routes.VratPocet(), 0);
    }
}

TEST(OziCteni, TheRealWaypointFileGivesTheWaypointsAnotherProgramReads)
{
    SKIP_WITHOUT_SHARED();
    const QString babel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
    if (babel.isEmpty())
        GTEST_SKIP() << "gpsbabel is not installed";
    const auto soubor = testsupport::sharedDir() / "data" / "gps" / "ozi.wpt";
    if (!std::filesystem::exists(soubor))
        GTEST_SKIP() << soubor << " is missing";
    QProcess p;
    // The output here is a table with a line of column names, which gives each waypoint its own
    // line to compare with.
    p.start(babel, {"-i", "ozi", "-f", QString::fromStdString(soubor.string()), "-o", "unicsv", "-F", "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
    // Empty parts are dropped, because the line feed at the end would otherwise add a line and
    // spoil the count below.
    const QStringList radky = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    TGpx g;
    const TVysledekGpx r = NactiZWpt(g, soubor);
    ASSERT_TRUE(r.Ok()) << r.Chyba;
    ASSERT_EQ(g.Wpts.VratPocet(), radky.size() - 1); // the first line names the columns
    // Starts past the line of column names. The waypoints are compared in file order, and the
    // asserted count keeps the index within the lines.
    int i = 1;
    for (const TWpt* w : g.Wpts) {
        SCOPED_TRACE(i);
        const QStringList pole = radky[i++].split(','); // No,Latitude,Longitude,Name,...
        ASSERT_GE(pole.size(), 4);
        EXPECT_NEAR(w->ZemSirka, pole[1].toDouble(), 1e-6);
        EXPECT_NEAR(w->ZemDelka, pole[2].toDouble(), 1e-6);
        // The table has its names in quotes, so they are put around the reader's name and not
        // stripped from the other.
        EXPECT_EQ("\"" + w->Nazev + "\"", pole[3].toStdString());
    }
}
