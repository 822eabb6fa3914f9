// Tests of the GPX reader: small files written here, one per case, read and listed as text; and
// the real files of ../shared against another program's counts.
#include "gps/GpxCteni.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <ctime>
#include <set>

#include "platform/Cisla.h"
#include "platform/DatumCas.h"
#include "tests/gps/Zona.h"
#include "tests/support/TestSupport.h"

namespace {

// Reads GPX files with NactiZGpx and checks the lists, the error and the points left out. For the
// tables of cases, ctiPripady writes each text to a.gpx and reads it into a new TGpx; vypis then
// turns the lists into lines, using bod for a point and cas for its time, which is left out when
// date and time are both 0. Other tests take real files from the shared folder and compare them
// with gpsbabel's counts, known coordinates or a shortened copy.
std::string cas(const TPlt& b)
{
    if (b.Datum == 0 && b.Cas == 0)
        return "";
    return " " + platform::formatDate(b.Datum, '.') + " " + platform::formatTime(b.Cas);
}

// Latitude comes before longitude. A point without a height is recognised by its address in bez,
// since a Vyska of 0 can also be a real height.
std::string bod(const TPlt& b, const std::set<const TPlt*>& bez)
{
    return platform::formatGeneral(b.ZemSirka) + " " + platform::formatGeneral(b.ZemDelka) + " " +
           (bez.count(&b) ? "-" : platform::formatGeneral(b.Vyska)) + " [" + b.Nazev + "|" + b.Komentar + "]" + cas(b);
}

// Everything read, one line per item, texts as windows-1250 bytes.
std::string vypis(const TGpx& g, const TVysledekGpx& r)
{
    // The result refers to the points by pointer, so the listing must be made while g still holds
    // them.
    const std::set<const TPlt*> bez(r.BezVysky.begin(), r.BezVysky.end());
    std::string s;
    auto tracky = [&](const char* druh, const TTracks& t) {
        for (const TTrack* tr : t) {
            s += std::string(druh) + " [" + tr->Nazev + "|" + tr->Komentar + "]\n";
            for (const TPlt* p : *tr)
                s += "  " + bod(*p, bez) + "\n";
        }
    };
    // The fixed order of tracks, routes and waypoints hides the order in the file, so expected
    // texts list a waypoint last even when it was read first.
    tracky("trk", g.Tracks);
    tracky("rte", g.Routes);
    // A waypoint's cmt ends up in Popis, shown in braces; a track point's goes to Komentar, shown
    // after the bar.
    for (const TWpt* w : g.Wpts)
        s += "wpt " + bod(*w, bez) + " {" + w->Popis + "}\n";
    return s;
}

// Wraps a body in a complete gpx element. Cases about a cut file or the declared encoding build
// their own text instead.
std::string gpx(const std::string& telo)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"test\" "
           "xmlns=\"http://www.topografix.com/GPX/1/1\">\n" + telo + "\n</gpx>\n";
}

// Cases fill the members by position. An empty chyba means the reading must succeed; vypis is
// compared either way, because what was read before an error is kept.
struct Pripad {
    const char* nazev;
    std::string obsah;
    std::string vypis;
    std::string chyba = {};
    int bezPolohy = 0;
    std::string id = {}; // the message's id, when the case checks it
};

// Each case written as a.gpx and read: what was read, the error and the points left out.
void ctiPripady(const std::vector<Pripad>& pripady)
{
    testsupport::ScratchDir d;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The name matters: the reader stores it as the track's comment, so a.gpx appears in the
        // expected lines.
        testsupport::writeFile(d / "a.gpx", p.obsah);
        TGpx g;
        const TVysledekGpx r = NactiZGpx(g, d / "a.gpx");
        EXPECT_TRUE(r.Otevreno);
        EXPECT_EQ(vypis(g, r), p.vypis);
        EXPECT_EQ(r.Chyba, p.chyba);
        EXPECT_EQ(r.BezPolohy, p.bezPolohy);
        if (!p.id.empty())
            EXPECT_EQ(r.Zprava.Id, p.id);
    }
}

} // namespace

TEST(GpxCteni, ReadsTheCasesOfTheTable)
{
    // Track times are converted with the zone set here, using the offset of the point's own date:
    // 10:00 UTC in July becomes 12:00, 23:30 UTC in January becomes 00:30 of the next day.
    // Waypoint times keep the file's hours.
    const testsupport::Zona zona("Europe/Prague");
    // A track without points is dropped, and a point with an error in it is not added. So a bad
    // height or time in the first point leaves an empty listing, while after 5x the earlier point
    // and the name Part remain. Nothing behind the error is read: the waypoint 3 4 is missing. An
    // empty ele means no height and is no error. A missing coordinate is counted instead: the
    // trkpt with just lon 5 and the wpt with just lat 3 give 2.
    const std::vector<Pripad> pripady = {
        {"self-closing track point, height asked of nobody",
         gpx("<trk><name>T</name><trkseg><trkpt lat=\"50.1\" lon=\"14.2\"/></trkseg></trk>"),
         "trk [T|a.gpx]\n  50.1 14.2 - [|]\n"},
        {"waypoint coordinates rounded to 6 decimals, the track point's not",
         gpx("<wpt lat=\"50.0869437\" lon=\"14.4205461\"/>\n"
             "<trk><trkseg><trkpt lat=\"50.0869437\" lon=\"-14.4205465\"><ele>1</ele></trkpt></trkseg></trk>"),
         "trk [|a.gpx]\n  50.0869437 -14.4205465 1 [|]\nwpt 50.086944 14.420546 - [|] {}\n"},
        {"two segments make one track in file order; the name after the points still names it",
         gpx("<trk><trkseg>\n<trkpt lat=\"1\" lon=\"2\"><ele>5</ele><name>p1</name></trkpt>\n</trkseg>\n"
             "<trkseg><trkpt lat=\"3\" lon=\"4\"><ele>6</ele></trkpt></trkseg><name>Late</name></trk>"),
         "trk [Late|a.gpx]\n  1 2 5 [p1|]\n  3 4 6 [|]\n"},
        {"entities: decoded in every name and comment, waypoints' too; an unknown one stays",
         gpx("<trk><name>A &gt; B &LT; C &amp; D &#x17d;&#269; &bad; &#0;</name><trkseg><trkpt lat=\"1\" lon=\"2\">"
             "<ele>0</ele><name>x&gt;y</name><cmt>c&lt;d &quot;q&quot;</cmt></trkpt></trkseg></trk>\n"
             "<wpt lat=\"1\" lon=\"2\"><ele>0</ele><name>A &gt; B &apos;a&apos;</name><cmt>k &lt; l</cmt></wpt>"),
         "trk [A > B < C & D \x8E\xE8 &bad; &#0;|a.gpx]\n  1 2 0 [x>y|c<d \"q\"]\nwpt 1 2 0 [A > B 'a'|] {k < l}\n"},
        {"heights rounded half away from zero; an upper-case tag and an empty height",
         gpx("<TRK><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>312.5</ele></trkpt><trkpt lat=\"1\" lon=\"2\">"
             "<ele>-0.5</ele></trkpt><TRKPT LAT=\"1\" LON=\"2\"><ELE> 7.49 </ELE></TRKPT>"
             "<trkpt lat=\"1\" lon=\"2\"><ele></ele></trkpt></trkseg></TRK>"),
         "trk [|a.gpx]\n  1 2 313 [|]\n  1 2 -1 [|]\n  1 2 7 [|]\n  1 2 - [|]\n"},
        {"track times go from UTC to the zone's time at that instant; a waypoint's stay as written",
         gpx("<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>0</ele><time>2019-07-01T10:00:00Z</time></trkpt>"
             "<trkpt lat=\"1\" lon=\"2\"><ele>0</ele><time>2019-01-15T23:30:00.250Z</time></trkpt></trkseg></trk>\n"
             "<wpt lat=\"1\" lon=\"2\"><ele>0</ele><time>2019-07-01T10:00:00Z</time></wpt>"
             "<wpt lat=\"1\" lon=\"2\"><ele>0</ele><time>2019-01-15T23:30:00Z</time></wpt>"),
         "trk [|a.gpx]\n  1 2 0 [|] 1.7.2019 12:00:00\n  1 2 0 [|] 16.1.2019 00:30:00\n"
         "wpt 1 2 0 [|] 1.7.2019 10:00:00 {}\nwpt 1 2 0 [|] 15.1.2019 23:30:00 {}\n"},
        {"a route goes to the routes; names from UTF-8 to the model's code page",
         gpx("<rte><name>\xC5\xBD\xC4\x8F\xC3\xA1r</name><rtept lat=\"49\" lon=\"16\"><ele>3</ele></rtept></rte>"),
         "rte [\x8E\xEF\xE1r|a.gpx]\n  49 16 3 [|]\n"},
        {"a track without points, one never closed, and elements outside gpx are dropped",
         "<wpt lat=\"1\" lon=\"2\"/>" + gpx("<trk><name>empty</name></trk><trk><trkseg><trkpt lat=\"1\" lon=\"2\"/>"),
         ""},
        {"points missing a coordinate are left out and counted; single quotes and blanks at '=' count",
         gpx("<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>0</ele></trkpt><trkpt lon=\"5\"><ele>0</ele></trkpt>"
             "<trkpt lat='7' lon=\"8\"><ele>0</ele></trkpt><trkpt lat = \"50.6\"\n lon\t=\t'14' /></trkseg></trk>"
             "<wpt lat=\"3\"/>"),
         "trk [|a.gpx]\n  1 2 0 [|]\n  7 8 0 [|]\n  50.6 14 - [|]\n", "", 2},
        {"a bad number stops the reading and keeps what came before, the open track included",
         gpx("<wpt lat=\"1\" lon=\"2\"/><trk><name>Part</name><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>4</ele></trkpt>"
             "<trkpt lat=\"5x\" lon=\"2\"/><trkpt lat=\"9\" lon=\"9\"/></trkseg></trk><wpt lat=\"3\" lon=\"4\"/>"),
         "trk [Part|a.gpx]\n  1 2 4 [|]\nwpt 1 2 - [|] {}\n", "'5x' is not a valid floating point value"},
        {"a bad height stops the reading",
         gpx("<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>high</ele></trkpt></trkseg></trk>"), "",
         "'high' is not a valid floating point value"},
        {"a bad date stops the reading",
         gpx("<wpt lat=\"1\" lon=\"2\"><ele>0</ele></wpt><wpt lat=\"1\" lon=\"2\"><ele>0</ele>"
             "<time>2019-02-30T10:00:00Z</time></wpt>"),
         "wpt 1 2 0 [|] {}\n", "'2019-02-30' is not a valid date"},
        {"a bad time stops the reading",
         gpx("<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>0</ele><time>2019-02-03T25:00:00Z</time></trkpt>"
             "</trkseg></trk>"),
         "", "'25:00:00' is not a valid time"},
        {"a file that is not GPX is refused", "track: some other text\n", "",
         "the file is not a GPX file (it has no gpx element)"},
    };
    // Expected names are windows-1250 bytes: the character references 17d (hexadecimal) and 269
    // become 8E and E8. An unknown entity and the reference to character 0 stay as written.
    ctiPripady(pripady);
}

TEST(GpxCteni, AFileThatCannotBeOpenedLeavesTheListsAlone)
{
    TGpx g;
    // This item must survive: a failed open may not clear the lists.
    g.Wpts.Pridej(new TWpt);
    testsupport::ScratchDir d;
    const TVysledekGpx r = NactiZGpx(g, d / "missing.gpx");
    EXPECT_FALSE(r.Otevreno);
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(g.Wpts.VratPocet(), 1);
}

TEST(GpxCteni, ARereadReplacesWhatTheFileHeld)
{
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "b.gpx", gpx("<wpt lat=\"1\" lon=\"2\"/>"));
    TGpx g;
    ASSERT_TRUE(NactiZGpx(g, d / "b.gpx").Ok());
    // The second reading replaces the first result; appending would give 2 waypoints.
    ASSERT_TRUE(NactiZGpx(g, d / "b.gpx").Ok());
    EXPECT_EQ(g.Wpts.VratPocet(), 1);
}

namespace {

// Keeps one program's counts together, so that a single comparison covers all five and a mismatch
// prints them side by side.
struct Pocty {
    int trk = 0, rte = 0, wpt = 0, trkpt = 0, rtept = 0;
    bool operator==(const Pocty&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Pocty& p)
{
    return o << p.trk << " trk, " << p.rte << " rte, " << p.wpt << " wpt, " << p.trkpt << " trkpt, " << p.rtept
             << " rtept";
}

// This is a plain text search, so the pattern must include what follows the tag's name: trk with
// its closing bracket does not match trkseg, and points are searched with the blank before their
// attributes.
int vyskyty(const std::string& s, const std::string& co)
{
    int n = 0;
    for (std::size_t i = s.find(co); i != std::string::npos; i = s.find(co, i + 1))
        ++n;
    return n;
}

} // namespace

TEST(GpxCteni, RealFilesGiveTheCountsAnotherProgramReads)
{
    SKIP_WITHOUT_SHARED();
    const QString babel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
    if (babel.isEmpty())
        GTEST_SKIP() << "gpsbabel is not installed";
    const auto slozka = testsupport::sharedDir() / "data" / "gps";
    // Counts the files really compared. Absent and refused files are passed over, so without the
    // check at the end the test could pass on nothing.
    int precteno = 0;
    for (const char* jmeno : {"garmin-edge-800-output.gpx", "garmin-oregon-700-output.gpx", "GC7FA4.gpx",
                              "GCGCA8.gpx", "ozi_gpx.gpx", "trackfilter_discard_err.gpx"}) {
        SCOPED_TRACE(jmeno);
        const auto soubor = slozka / jmeno;
        if (!std::filesystem::exists(soubor))
            continue;
        QProcess p;
        // gpsbabel writes the file out again as GPX on its stdout; counting tags there, not in the
        // source, gives what it understood.
        p.start(babel, {"-i", "gpx", "-f", QString::fromStdString(soubor.string()), "-o", "gpx", "-F", "-"});
        ASSERT_TRUE(p.waitForFinished(60000));
        const bool babelCte = p.exitCode() == 0;
        const std::string ven = p.readAllStandardOutput().toStdString();
        const Pocty ocekavane{vyskyty(ven, "<trk>"), vyskyty(ven, "<rte>"), vyskyty(ven, "<wpt "),
                              vyskyty(ven, "<trkpt "), vyskyty(ven, "<rtept ")};

        TGpx g;
        const TVysledekGpx r = NactiZGpx(g, soubor);
        ASSERT_TRUE(r.Otevreno);
        // Both programs must agree on whether the file is readable. One that gpsbabel refuses must
        // also give an error text here, and its counts are not compared.
        EXPECT_EQ(r.Ok(), babelCte) << r.Chyba;
        if (!babelCte) {
            EXPECT_FALSE(r.Chyba.empty());
            continue;
        }
        ++precteno;
        Pocty nase{g.Tracks.VratPocet(), g.Routes.VratPocet(), g.Wpts.VratPocet(), 0, 0};
        for (const TTrack* t : g.Tracks)
            nase.trkpt += t->VratPocet();
        for (const TTrack* t : g.Routes)
            nase.rtept += t->VratPocet();
        EXPECT_EQ(nase, ocekavane);
    }
    EXPECT_GT(precteno, 0) << "none of the GPX files was found in " << slozka;
}

TEST(GpxCteni, APointsPositionComesFromItsOwnTagOnly)
{
    // The lat and lon of elements inside a point (a finder's log entry, a route extension's
    // shape point) are not the point's position, however late they come.
    const std::vector<Pripad> pripady = {
        {"a cache's log entry with the finder's position",
         gpx("<wpt lat=\"46.133333\" lon=\"-73\"><name>GC7FA4</name><extensions><groundspeak:cache><groundspeak:logs>"
             "<groundspeak:log><groundspeak:log_wpt lat=\"45.540817\" lon=\"-73.51245\" /></groundspeak:log>"
             "</groundspeak:logs></groundspeak:cache></extensions></wpt>"),
         "wpt 46.133333 -73 - [GC7FA4|] {}\n"},
        {"a route point with the shape points of an extension",
         gpx("<rte><rtept lat=\"50\" lon=\"14\"><ele>1</ele><extensions><gpxx:RoutePointExtension>"
             "<gpxx:rpt lat=\"50.01\" lon=\"14.01\"/><gpxx:rpt lat=\"50.02\" lon=\"14.02\"/>"
             "</gpxx:RoutePointExtension></extensions></rtept></rte>"),
         "rte [|a.gpx]\n  50 14 1 [|]\n"},
        {"a point without its own position is left out, whatever its inner elements give",
         gpx("<trk><trkseg><trkpt><ext lat=\"1\" lon=\"2\"/><ele>0</ele></trkpt></trkseg></trk>"), "", "", 1},
        {"a bad number in an inner element's attribute is not the point's",
         gpx("<wpt lat=\"1\" lon=\"2\"><ele>0</ele><ext lat=\"n/a\"/></wpt>"), "wpt 1 2 0 [|] {}\n"},
        {"a '>' inside an attribute value does not end the tag",
         gpx("<wpt note=\"a > b\" lat=\"1\" lon=\"2\"><ele>0</ele></wpt>"), "wpt 1 2 0 [|] {}\n"},
    };
    // The log entry's 45.540817 must not replace 46.133333. In the third case the inner element's
    // 1 and 2 do not help the trkpt, so it is counted as left out and its empty track disappears.
    // The text n/a is not taken for a coordinate, so it does not stop the reading.
    ctiPripady(pripady);
}

TEST(GpxCteni, TheRealCacheFileGivesTheCachesOwnPosition)
{
    SKIP_WITHOUT_SHARED();
    const auto soubor = testsupport::sharedDir() / "data" / "gps" / "GC7FA4.gpx";
    if (!std::filesystem::exists(soubor))
        GTEST_SKIP() << soubor << " is missing";
    TGpx g;
    const TVysledekGpx r = NactiZGpx(g, soubor);
    ASSERT_TRUE(r.Ok()) << r.Chyba;
    ASSERT_EQ(g.Wpts.VratPocet(), 1);
    EXPECT_DOUBLE_EQ(g.Wpts.front()->ZemSirka, 46.133333);
    EXPECT_DOUBLE_EQ(g.Wpts.front()->ZemDelka, -73);
}

TEST(GpxCteni, AFileCutShortSaysWhichElementItEndsInAndKeepsWhatWasRead)
{
    // The gpx element is left open on purpose, and its finished waypoint 1 2 3 has to survive in
    // every case.
    const std::string zacatek = "<?xml version=\"1.0\"?><gpx version=\"1.1\"><wpt lat=\"1\" lon=\"2\"><ele>3</ele></wpt>";
    const std::vector<Pripad> pripady = {
        {"inside a track's point tag", zacatek + "<trk><name>T</name><trkseg><trkpt lat=\"5\" lon=\"6\"/><trkpt lat=\"7\" lo",
         "trk [T|a.gpx]\n  5 6 - [|]\nwpt 1 2 3 [|] {}\n", "the file ends inside a track", 0, "KonecVTracku"},
        {"inside a route", zacatek + "<rte><rtept lat=\"5\" lon=\"6\"/>\n", "rte [|a.gpx]\n  5 6 - [|]\nwpt 1 2 3 [|] {}\n",
         "the file ends inside a route", 0, "KonecVTrase"},
        {"inside a waypoint", zacatek + "<wpt lat=\"8\" lon=\"9\"><name>W", "wpt 1 2 3 [|] {}\n",
         "the file ends inside a waypoint", 0, "KonecVeWaypointu"},
        {"before the gpx element's end", zacatek + "\n", "wpt 1 2 3 [|] {}\n", "the file ends inside the gpx element", 0,
         "KonecVGpx"},
    };
    // The message names the track, route or waypoint still open, or gpx when none of them is. A
    // half-read item is lost but not counted as lacking a position: the trkpt with lat 7 and
    // waypoint W are missing, yet BezPolohy stays 0.
    ctiPripady(pripady);
}

TEST(GpxCteni, ARealTrackCutShortIsReportedWithItsPointsKept)
{
    SKIP_WITHOUT_SHARED();
    const auto soubor = testsupport::sharedDir() / "data" / "gps" / "garmin-edge-800-output.gpx";
    if (!std::filesystem::exists(soubor))
        GTEST_SKIP() << soubor << " is missing";
    testsupport::ScratchDir d;
    // The source has to be longer than 100000 bytes, with its track still open at that place.
    testsupport::writeFile(d / "cut.gpx", testsupport::readFile(soubor).substr(0, 100000));
    TGpx cely, cast;
    ASSERT_TRUE(NactiZGpx(cely, soubor).Ok());
    const TVysledekGpx r = NactiZGpx(cast, d / "cut.gpx");
    EXPECT_EQ(r.Chyba, "the file ends inside a track");
    ASSERT_EQ(cast.Tracks.VratPocet(), 1);
    EXPECT_GT(cast.Tracks.front()->VratPocet(), 100);
    // Both bounds are needed: more than 100 points shows that those read were kept, fewer than in
    // the whole file shows that the cut took effect.
    EXPECT_LT(cast.Tracks.front()->VratPocet(), cely.Tracks.front()->VratPocet());
}

TEST(GpxCteni, TheDeclaredEncodingDecodesTheTexts)
{
    // "Žďár" in each encoding, as windows-1250 once read.
    const std::string cp1250 = "\x8E\xEF\xE1r", iso = "\xAE\xEF\xE1r", utf8 = "\xC5\xBD\xC4\x8F\xC3\xA1r";
    // Just the first letter tells the two single-byte encodings apart: 8E in windows-1250, AE in
    // ISO-8859-2, while EF and E1 are the same in both. The declaration may use single quotes,
    // capitals and blanks around the equals sign; without one the text is read as UTF-8.
    const struct {
        const char* deklarace;
        std::string nazev;
    } pripady[] = {
        {"<?xml version=\"1.0\" encoding=\"windows-1250\"?>", cp1250},
        {"<?xml version='1.0' encoding = 'WINDOWS-1250' ?>", cp1250},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>", iso},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", utf8},
        {"", utf8},
    };
    testsupport::ScratchDir d;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.deklarace);
        // The numeric reference is a character code, not a byte of the file, so it gives 9E
        // whatever encoding is declared.
        testsupport::writeFile(d / "a.gpx", std::string(p.deklarace) + "<gpx><wpt lat=\"1\" lon=\"2\"><name>" + p.nazev +
                                                "</name></wpt><trk><name>" + p.nazev + " &#x17E;</name><trkseg>"
                                                "<trkpt lat=\"1\" lon=\"2\"/></trkseg></trk></gpx>");
        TGpx g;
        ASSERT_TRUE(NactiZGpx(g, d / "a.gpx").Ok());
        ASSERT_EQ(g.Wpts.VratPocet(), 1);
        EXPECT_EQ(g.Wpts.front()->Nazev, cp1250);
        ASSERT_EQ(g.Tracks.VratPocet(), 1);
        EXPECT_EQ(g.Tracks.front()->Nazev, cp1250 + " \x9E");
    }
}
