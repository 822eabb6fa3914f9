// Tests of the KML and KMZ readers: small documents written here, read and listed as text; and
// the real KML files of ../shared against another program's counts.
#include "gps/Kml.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <set>

#include "platform/Cisla.h"
#include "platform/DatumCas.h"
#include "platform/Zip.h"
#include "tests/gps/Zona.h"
#include "tests/support/TestSupport.h"

namespace {

// Lists routes, then waypoints, then tracks, whatever their order in the file, and closes with the
// track count so that an empty result still has a text. Points are written longitude first, as in
// KML. A time appears only where the date or the time is set.
std::string vypis(const TGpx& g, const TVysledekGpx& r)
{
    // BezVysky holds pointers to the points left without a height, so a point is looked up by its
    // address. Such a point prints "-" in place of the number, which keeps a missing height apart
    // from a real one.
    const std::set<const TPlt*> bez(r.BezVysky.begin(), r.BezVysky.end());
    // The point must come in by reference: a copy would have another address and would never be
    // found in the set. Waypoints go through here too, as they convert to TPlt.
    auto bod = [&](const TPlt& b) {
        return platform::formatGeneral(b.ZemDelka) + "," + platform::formatGeneral(b.ZemSirka) + "," +
               (bez.count(&b) ? "-" : platform::formatGeneral(b.Vyska));
    };
    std::string s;
    for (const TTrack* t : g.Routes) {
        s += "rte [" + t->Nazev + "|" + t->Komentar + "]";
        for (const TPlt* b : *t)
            s += " " + bod(*b);
        s += "\n";
    }
    for (const TWpt* w : g.Wpts)
        s += "wpt [" + w->Nazev + "|" + w->Popis + "] " + bod(*w) + "\n";
    for (const TTrack* t : g.Tracks) {
        s += "trk [" + t->Nazev + "|" + t->Komentar + "]";
        for (const TPlt* b : *t)
            s += " " + bod(*b) + (b->Datum + b->Cas == 0 ? std::string()
                                                          : "@" + platform::formatDate(b->Datum) + " " +
                                                                platform::formatTime(b->Cas));
        s += "\n";
    }
    return s + std::to_string(g.Tracks.VratPocet()) + " trk\n";
}

// The document gets a name of its own, Doc, ahead of the given body. That name is what a placemark
// without one ends up with in the table, so changing it changes the expected texts.
std::string kml(const std::string& telo)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n"
           "<Document><name>Doc</name>\n" + telo + "\n</Document></kml>\n";
}

struct Pripad {
    const char* nazev;
    // An empty chyba, the default, means the reading must end without an error; the rows that
    // expect one give the whole message.
    std::string obsah, vypis, chyba = {};
};

// The KMZ test packs the first row as its doc.kml and expects a clean reading, so a row that ends
// in an error must not be put in front.
const std::vector<Pripad>& pripady()
{
    // Heights are rounded to whole metres, 251.6 to 252, and 0 counts as no height. Stamps and
    // points of a track are paired by order, not by nearness: in Walk, 10:00Z becomes 12:00 in
    // summer time, 10:00:05.5+01:00 is 09:00:05.5Z and so 11:00:05, and 23:30Z on 31 December
    // becomes 00:30 on 1 January. A route or track exists from its opening on, so a bad first
    // tuple still leaves it empty, while a bad point leaves no waypoint.
    static const std::vector<Pripad> p = {
        {"a line string gives a route named after its placemark; the last tuple counts without a blank",
         kml("<Placemark><name>Ridge</name><LineString><coordinates>\n 18.1234564,49.5,251.6\n"
             "18.2,49.6,0</coordinates></LineString></Placemark>"),
         "rte [Ridge|] 18.123456,49.5,252 18.2,49.6,-\n0 trk\n"},
        {"signed numbers west and south, tuples of two numbers mixed with three",
         kml("<Placemark><name>S</name><LineString><coordinates>-70.5,-33.25 -70.6,-33.3,12 +1.5e1,2"
             "</coordinates></LineString></Placemark>"),
         "rte [S|] -70.5,-33.25,- -70.6,-33.3,12 15,2,-\n0 trk\n"},
        {"a point gives a waypoint with the placemark's name and no description; names from UTF-8",
         kml("<Placemark><name>\xC5\xBD" "ab</name><description>d</description><Point><coordinates>14,50,300"
             "</coordinates></Point></Placemark>"),
         "wpt [\x8E" "ab|] 14,50,300\n0 trk\n"},
        {"two line strings give two routes in file order; a placemark with an id and a prefix still count",
         kml("<Placemark id=\"a\"><name>One</name><LineString><coordinates>1,2,3</coordinates></LineString>"
             "</Placemark><kml:Placemark><name>Two</name><kml:LineString><coordinates>4,5,6 </coordinates>"
             "</kml:LineString></kml:Placemark>"),
         "rte [One|] 1,2,3\nrte [Two|] 4,5,6\n0 trk\n"},
        {"a placemark without a name takes the name read last; an empty line is still a route",
         kml("<Placemark><LineString><coordinates></coordinates></LineString></Placemark>"
             "<Placemark><name/><Point><coordinates>1,2,3</coordinates></Point></Placemark>"),
         "rte [Doc|]\nwpt [Doc|] 1,2,3\n0 trk\n"},
        {"coordinates outside a document or a placemark are not read",
         "<kml><Placemark><name>X</name><Point><coordinates>1,2,3</coordinates></Point></Placemark></kml>"
         "<Document><Point><coordinates>1,2,3</coordinates></Point></Document>",
         "0 trk\n"},
        {"a bad number stops the reading and keeps what came before",
         kml("<Placemark><name>A</name><Point><coordinates>1,2,3</coordinates></Point></Placemark>"
             "<Placemark><name>B</name><LineString><coordinates>1,2,3 1,x,3 5,6,7</coordinates></LineString>"
             "</Placemark>"),
         "rte [B|] 1,2,3\nwpt [A|] 1,2,3\n0 trk\n", "'x' is not a valid floating point value"},
        {"a tuple of four numbers stops the reading",
         kml("<Placemark><name>A</name><LineString><coordinates>1,2,3,4</coordinates></LineString></Placemark>"),
         "rte [A|]\n0 trk\n", "'1,2,3,4' is not a valid floating point value"},
        {"a recorded track: points from coord, times from when in order, turned from UTC or an offset "
         "into local time; a stamp outside the track is not a time of it",
         kml("<Placemark><name>Start</name><TimeStamp><when>2019-06-30T08:00:00Z</when></TimeStamp>"
             "</Placemark><Folder><Placemark><name>Walk</name><gx:Track><altitudeMode>absolute</altitudeMode>"
             "<when>2019-06-30T10:00:00Z</when><when> 2019-06-30T10:00:05.5+01:00 </when>"
             "<when>2019-12-31T23:30:00Z</when><gx:coord>-97.8586 30.244696 274.2</gx:coord>"
             "<gx:coord>\n-97.85 -30.2\n</gx:coord><gx:coord>18.1234564 49.5 0</gx:coord></gx:Track>"
             "</Placemark></Folder>"),
         "trk [Walk|] -97.8586,30.244696,274@30.6.2019 12:00:00 -97.85,-30.2,-@30.6.2019 11:00:05 "
         "18.123456,49.5,-@1.1.2020 00:30:00\n1 trk\n"},
        {"each track of a multi-track is a track; a point beyond the stamps keeps no time; a stamp "
         "without a zone is local, a date alone has no time of day",
         kml("<Placemark><name>Two days</name><gx:MultiTrack><gx:Track><when>2020-01-02T03:04:05</when>"
             "<gx:coord>1 2 3</gx:coord><gx:coord>4 5 6</gx:coord></gx:Track><gx:Track><when>2020-01-03</when>"
             "<gx:coord>7 8 9</gx:coord></gx:Track></gx:MultiTrack></Placemark>"),
         "trk [Two days|] 1,2,3@2.1.2020 03:04:05 4,5,6\ntrk [Two days|] 7,8,9@3.1.2020 00:00:00\n2 trk\n"},
        {"a stamp that does not convert stops the reading and keeps the points before it",
         kml("<Placemark><name>T</name><gx:Track><gx:coord>1 2 3</gx:coord><when>2020-01-02T03:04</when>"
             "<gx:coord>4 5 6</gx:coord></gx:Track></Placemark>"),
         "trk [T|] 1,2,3\n1 trk\n", "'2020-01-02T03:04' is not a valid time"},
        {"a coord of one number or of four stops the reading",
         kml("<Placemark><name>T</name><gx:Track><gx:coord>1 2 3 4</gx:coord></gx:Track></Placemark>"),
         "trk [T|]\n1 trk\n", "'1 2 3 4' is not a valid floating point value"},
        {"a tuple of one number stops the reading",
         kml("<Placemark><name>A</name><Point><coordinates>7</coordinates></Point></Placemark>"), "0 trk\n",
         "'7' is not a valid coordinate tuple"},
        {"names decode the five entities and character references; an unknown entity stays",
         kml("<Placemark><name>A &amp; B &lt;x&gt; &quot;q&quot; &apos;a&apos; &#x17D;&#269; &nbsp;</name><Point>"
             "<coordinates>1,2,3</coordinates></Point></Placemark>"),
         "wpt [A & B <x> \"q\" 'a' \x8E\xE8 &nbsp;|] 1,2,3\n0 trk\n"},
        {"a declared windows-1250 is the names' encoding",
         "<?xml version=\"1.0\" encoding=\"windows-1250\"?><kml><Document><Placemark><name>\x8E\xEF\xE1r</name>"
         "<LineString><coordinates>1,2,3</coordinates></LineString></Placemark></Document></kml>",
         "rte [\x8E\xEF\xE1r|] 1,2,3\n0 trk\n"},
    };
    return p;
}

} // namespace

TEST(KmlCteni, ReadsTheCasesOfTheTable)
{
    // The expected times in the table are local times of this zone, so it has to be in force
    // before the first reading and stay so through the loop.
    const testsupport::Zona zona("Europe/Prague");
    testsupport::ScratchDir d;
    for (const Pripad& p : pripady()) {
        SCOPED_TRACE(p.nazev);
        testsupport::writeFile(d / "a.kml", p.obsah);
        TGpx g;
        // A leftover track put in before the reading. The expected counts, such as 0 trk, hold
        // only if the reader empties the container once the file is open.
        g.Tracks.Pridej(new TTrack);
        const TVysledekGpx r = NactiZKml(g, d / "a.kml");
        EXPECT_TRUE(r.Otevreno);
        // Compared for the failing rows as well, since what was read before the bad value has to
        // stay in place.
        EXPECT_EQ(vypis(g, r), p.vypis);
        EXPECT_EQ(r.Chyba, p.chyba);
    }
    TGpx g;
    // The counterpart of the leftover track above: when the file cannot be opened, the old content
    // must survive.
    g.Wpts.Pridej(new TWpt);
    EXPECT_FALSE(NactiZKml(g, d / "missing.kml").Otevreno);
    EXPECT_EQ(g.Wpts.VratPocet(), 1);
}

TEST(KmzCteni, ReadsTheMemberDocKmlAndReportsAnArchiveWithoutIt)
{
    testsupport::ScratchDir d;
    const Pripad& p = pripady().front();
    std::string chyba;
    // The picture comes first, so the reader has to find doc.kml by its name and cannot just take
    // the first member.
    ASSERT_TRUE(platform::zapisZip(d / "a.kmz", {{"files/x.png", "png"}, {"doc.kml", p.obsah}}, chyba)) << chyba;
    // Differs from the good archive in the capital D, so the member name is matched with regard to
    // case.
    ASSERT_TRUE(platform::zapisZip(d / "b.kmz", {{"Doc.kml", p.obsah}}, chyba)) << chyba;
    // Plain KML text under a .kmz name: the file opens but is no archive.
    testsupport::writeFile(d / "c.kmz", p.obsah);

    TGpx g;
    TVysledekGpx r = NactiZKmz(g, d / "a.kmz");
    ASSERT_TRUE(r.Ok()) << r.Chyba;
    EXPECT_EQ(vypis(g, r), p.vypis);

    for (const char* spatny : {"b.kmz", "c.kmz"}) {
        SCOPED_TRACE(spatny);
        // The container still holds the route from a.kmz. The expected "0 trk" therefore also
        // shows that a failed archive clears the earlier content and does not leave it to pass for
        // the new file's.
        r = NactiZKmz(g, d / spatny);
        EXPECT_TRUE(r.Otevreno);
        EXPECT_FALSE(r.Chyba.empty());
        EXPECT_EQ(vypis(g, r), "0 trk\n");
    }
    EXPECT_FALSE(NactiZKmz(g, d / "missing.kmz").Otevreno);
}

TEST(KmlCteni, RealFilesGiveTheLinePointsAnotherProgramReads)
{
    SKIP_WITHOUT_SHARED();
    const QString babel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
    // The comparison needs the outside converter, so a machine without it skips the test and does
    // not fail it.
    if (babel.isEmpty())
        GTEST_SKIP() << "gpsbabel is not installed";
    // One file of line strings and points, one of a recorded track with its stamps.
    for (const char* nazev : {"segmented_tracks.kml", "google_ext.kml"}) {
        SCOPED_TRACE(nazev);
        const auto soubor = testsupport::sharedDir() / "data" / "gps" / nazev;
        // With the shared directory present, a missing file counts as a failure, but the loop goes
        // on so the other file is still compared.
        if (!std::filesystem::exists(soubor)) {
            ADD_FAILURE() << soubor << " is missing";
            continue;
        }
        QProcess p;
        // The converter turns the same file into GPX, and "-F -" sends the result to standard
        // output, where it is read without a temporary file.
        p.start(babel, {"-i", "kml", "-f", QString::fromStdString(soubor.string()), "-o", "gpx", "-F", "-"});
        ASSERT_TRUE(p.waitForFinished(60000));
        // A failed conversion could leave the output empty or cut short, and the counts taken from
        // it would mean nothing.
        ASSERT_EQ(p.exitCode(), 0);
        const std::string ven = p.readAllStandardOutput().toStdString();
        // Counts openings of an element in the GPX text. The blank at the end of the searched text
        // makes it match the tag with its attributes and not a longer tag name.
        auto pocet = [&](const std::string& co) {
            int n = 0;
            for (std::size_t i = ven.find(co); i != std::string::npos; i = ven.find(co, i + 1))
                ++n;
            return n;
        };

        TGpx g;
        const TVysledekGpx r = NactiZKml(g, soubor);
        ASSERT_TRUE(r.Ok()) << r.Chyba;
        int body = 0, casu = 0;
        // Routes and tracks are summed together because GPX output has both as track points;
        // waypoints are compared on their own below.
        for (const TTracks* seznam : {&g.Routes, &g.Tracks})
            for (const TTrack* t : *seznam)
                for (const TPlt* b : *t) {
                    ++body;
                    // Adds 1 for a point with a date. The date alone decides, since a time of day
                    // of zero is a valid midnight.
                    casu += b->Datum != 0;
                }
        // The other program reads the lines and the recorded tracks as track points, and the
        // points as waypoints.
        EXPECT_EQ(body, pocet("<trkpt "));
        int stampu = 0;
        // Looks for a time only between a point's opening and closing tags, so a time elsewhere in
        // the output, such as in its header, is not counted.
        for (std::size_t i = ven.find("<trkpt "); i != std::string::npos; i = ven.find("<trkpt ", i + 1))
            stampu += ven.substr(i, ven.find("</trkpt>", i) - i).find("<time>") != std::string::npos;
        EXPECT_EQ(casu, stampu);
        EXPECT_EQ(g.Wpts.VratPocet(), pocet("<wpt "));
    }
}
