// Tests of what every GPS reader shares: only regular files are read, a file may give so many
// points and no more, positions off the globe are left out, messages quote a short excerpt and
// every message has its text in the catalogue.
#include "gps/CteniSouboru.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "fuzz/CteniGps.h"
#include "gps/Geocaching.h"
#include "gps/GpxCteni.h"
#include "gps/Kml.h"
#include "gps/Ozi.h"
#include "platform/Kodovani.h"
#include "platform/Zip.h"
#include "settings/Zpravy.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using TCteni = std::function<TVysledekGpx(TGpx&, const fs::path&)>;

// Pairs an extension with its reader; the lambdas below bring all the readers to one signature, so
// that a test can run the same check over each format.
struct Ctecka {
    const char* pripona;
    TCteni cteni;
};

// The table is a local static, built on the first call, so the returned reference stays valid for
// the rest of the run.
const std::vector<Ctecka>& ctecky()
{
    static const std::vector<Ctecka> c = {
        {".gpx", [](TGpx& g, const fs::path& f) { return NactiZGpx(g, f); }},
        {".kml", [](TGpx& g, const fs::path& f) { return NactiZKml(g, f); }},
        {".kmz", [](TGpx& g, const fs::path& f) { return NactiZKmz(g, f); }},
        {".plt", [](TGpx& g, const fs::path& f) { return NactiZPlt(g, f); }},
        {".wpt", [](TGpx& g, const fs::path& f) { return NactiZWpt(g, f); }},
    };
    return c;
}

// The bytes written as "a" with the extension in the folder and read by the extension's reader.
TVysledekGpx cti(const fs::path& slozka, const std::string& pripona, const std::string& obsah, TGpx& g)
{
    // The name is "a" for each case, so a later case of the same extension overwrites the earlier
    // file, and a test can open the file again after this returns, as the globe test does with
    // a.kml.
    const fs::path cesta = slozka / ("a" + pripona);
    testsupport::writeFile(cesta, obsah);
    for (const Ctecka& c : ctecky())
        if (c.pripona == pripona)
            return c.cteni(g, cesta);
    ADD_FAILURE() << "no reader for " << pripona;
    return {};
}

// Adds the waypoints to the points inside tracks and routes, so a test can state one number
// wherever a format stores its points.
int bodu(const TGpx& g)
{
    int n = g.Wpts.VratPocet();
    for (const TTracks* s : {&g.Tracks, &g.Routes})
        for (const TTrack* t : *s)
            n += t->VratPocet();
    return n;
}

// Six header lines come before the points. The count in the sixth is fixed at 2 and does not
// follow the rows: the globe test passes four rows and expects all four to be read, two kept and
// two left out.
std::string pltRadky(const std::string& radky)
{
    return "OziExplorer Track Point File Version 2.1\nWGS 84\nAltitude is in Feet\nReserved 3\n0,2,255,x,0,0,2,8421376\n"
           "2\n" + radky;
}

std::string wptRadky(const std::string& radky)
{
    return "OziExplorer Waypoint File Version 1.1\nWGS 84\nReserved 2\nmagellan\n" + radky;
}

} // namespace

TEST(GpsCteni, AFifoALinkToADeviceAndAFolderAreRefusedAtOnce)
{
    testsupport::ScratchDir d;
    // Opening a pipe that has no writer blocks, and /dev/zero never ends, so a reader that opened
    // or read either before checking its kind would hang here instead of failing.
    ASSERT_EQ(::mkfifo((d / "roura").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", d / "nuly");
    fs::create_directory(d / "slozka");
    for (const Ctecka& c : ctecky())
        for (const char* jmeno : {"roura", "nuly", "slozka"}) {
            SCOPED_TRACE(std::string(jmeno) + c.pripona);
            const fs::path cesta = d / (std::string(jmeno) + c.pripona);
            // The entry itself is renamed to carry the reader's extension and gets its plain name
            // back at the end of the round, because the next reader looks for it there. The checks
            // in between are EXPECTs: an ASSERT would leave the test at once.
            fs::rename(d / jmeno, cesta);
            TGpx g;
            // A waypoint present beforehand shows that a refused file neither clears the data nor
            // adds to it.
            g.Wpts.Pridej(new TWpt);
            const TVysledekGpx r = c.cteni(g, cesta);
            EXPECT_FALSE(r.Otevreno);
            EXPECT_EQ(r.Zprava.Id, zpravy_gps::NeniBezny);
            EXPECT_EQ(r.Chyba, "the file is not a regular file (a folder, a device or a pipe)");
            EXPECT_EQ(g.Wpts.VratPocet(), 1);
            fs::rename(cesta, d / jmeno);
        }
    for (const char* jmeno : {"roura.loc", "nuly.loc"}) {
        SCOPED_TRACE(jmeno);
        // Cutting the four characters of ".loc" gives the entry's plain name: "roura.loc" comes
        // from "roura". Nothing uses the plain names afterwards, so they are not restored.
        fs::rename(d / (std::string(jmeno).substr(0, std::string(jmeno).size() - 4)), d / jmeno);
        TCteckaKesi kese(VychoziAdresaKesi, false);
        EXPECT_FALSE(kese.Cti(d / jmeno));
    }
    // A missing file has its own message, distinct from the one for an entry that exists but is
    // not a regular file.
    TGpx g;
    EXPECT_EQ(NactiZGpx(g, d / "chybi.gpx").Zprava.Id, zpravy_gps::NelzeOtevrit);
}

TEST(GpsCteni, PositionsOffTheGlobeAreLeftOutAndCounted)
{
    // The limits themselves, 90 and 180 of either sign, still count as on the globe. In the GPX
    // case one waypoint and one track point lie exactly on them and stay, while 90.5, -180.1,
    // 1e300 and 361 go, which gives 2 kept and 4 left out. KML writes the longitude first, so
    // "180,90" is a valid corner and "0,-91" is not.
    const struct {
        const char* pripona;
        std::string obsah;
        int bodu, bezPolohy;
    } pripady[] = {
        {".gpx",
         "<gpx><wpt lat=\"90\" lon=\"-180\"/><wpt lat=\"90.5\" lon=\"0\"/><wpt lat=\"0\" lon=\"-180.1\"/><trk><trkseg>"
         "<trkpt lat=\"-90\" lon=\"180\"/><trkpt lat=\"1e300\" lon=\"0\"/><trkpt lat=\"0\" lon=\"361\"/></trkseg></trk></gpx>",
         2, 4},
        {".kml",
         "<kml><Document><Placemark><Point><coordinates>180,90</coordinates></Point></Placemark>"
         "<Placemark><Point><coordinates>181,0</coordinates></Point></Placemark><Placemark><LineString><coordinates>"
         "0,0 0,-91 -180,-90</coordinates></LineString></Placemark><Placemark><gx:Track><when>2019-01-01</when>"
         "<when>2019-01-02</when><gx:coord>0 95 0</gx:coord><gx:coord>1 2 0</gx:coord></gx:Track></Placemark>"
         "</Document></kml>",
         4, 3},
        {".plt",
         pltRadky("50,14,0,100,43000,d,t\n1e300,14,0,100,43000,d,t\n50,-200,0,100,43000,d,t\n-90,180,0,100,43000,d,t\n"),
         2, 2},
        {".wpt", wptRadky("1,A,50,14,43000,0\n2,B,91,14,43000,0\n3,C,50,1e300,43000,0\n"), 1, 2},
    };
    testsupport::ScratchDir d;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripona);
        TGpx g;
        const TVysledekGpx r = cti(d.path(), p.pripona, p.obsah, g);
        // Leaving points out is no error: the reading still succeeds and only the count tells of
        // it.
        EXPECT_TRUE(r.Ok()) << r.Chyba;
        EXPECT_EQ(bodu(g), p.bodu);
        EXPECT_EQ(r.BezPolohy, p.bezPolohy);
    }
    // The stamps of a recorded track still go to their own points when one is left out.
    TGpx g;
    ASSERT_TRUE(NactiZKml(g, d / "a.kml").Ok());
    ASSERT_EQ(g.Tracks.VratPocet(), 1);
    ASSERT_EQ(g.Tracks.front()->VratPocet(), 1);
    // The first position, at latitude 95, is dropped together with its stamp. If only the position
    // went, the remaining point would carry 1 January.
    EXPECT_EQ(g.Tracks.front()->front()->Datum, *platform::encodeDate(2019, 1, 2));
}

TEST(GpsCteni, AFileOfMorePointsThanTheLimitIsRefusedNamingTheLimit)
{
    testsupport::ScratchDir d;
    std::string tuples;
    // Each tuple "0,0 " is four bytes long, so the text is built without being moved in memory.
    tuples.reserve(std::size_t(MaxBoduSouboru + 1) * 4);
    // The loop runs up to and including the limit, which makes exactly one point too many.
    for (int i = 0; i <= MaxBoduSouboru; ++i)
        tuples += "0,0 ";
    auto dokument = [](const std::string& t) {
        return "<kml><Document><Placemark><LineString><coordinates>" + t + "</coordinates></LineString></Placemark>"
               "</Document></kml>";
    };
    testsupport::writeFile(d / "a.kml", dokument(tuples));
    // In the archive, tuples of varied digits, which deflate no better than real coordinates.
    std::string ruzne;
    // A fixed start value gives the same digits on each run, and unsigned arithmetic wraps around
    // by definition. The remainders stay below 180 and 90, so no point falls off the globe and the
    // count really passes the limit.
    unsigned x = 12345;
    for (int i = 0; i <= MaxBoduSouboru; ++i) {
        x = x * 1103515245u + 12345u;
        ruzne += std::to_string(x % 180) + "." + std::to_string((x >> 8) % 1000) + "," +
                 std::to_string((x >> 16) % 90) + " ";
    }
    std::string chyba;
    ASSERT_TRUE(platform::zapisZip(d / "a.kmz", {{"doc.kml", dokument(ruzne)}}, chyba)) << chyba;
    // The document must stay within the unpacking ratio; otherwise the archive would be refused
    // for its size and the point limit would not be reached.
    ASSERT_GT(fs::file_size(d / "a.kmz") * MaxPomerKmz, dokument(ruzne).size());
    const std::string cekana = "the file holds more than " + std::to_string(MaxBoduSouboru) + " points, the most one file may hold";
    for (const char* jmeno : {"a.kml", "a.kmz"}) {
        SCOPED_TRACE(jmeno);
        TGpx g;
        const TVysledekGpx r = std::string(jmeno) == "a.kml" ? NactiZKml(g, d / jmeno) : NactiZKmz(g, d / jmeno);
        // The file counts as opened because the limit is only met while reading, unlike a device
        // or a folder, which is refused with Otevreno false.
        EXPECT_TRUE(r.Otevreno);
        EXPECT_EQ(r.Chyba, cekana);
        EXPECT_EQ(r.Zprava.Id, zpravy_gps::PrilisBodu);
        EXPECT_EQ(r.Zprava.Argument, std::to_string(MaxBoduSouboru));
        EXPECT_LE(bodu(g), MaxBoduSouboru);
    }
}

TEST(GpsCteni, AKmzWhoseDocKmlUnpacksFarBeyondTheArchiveIsRefused)
{
    testsupport::ScratchDir d;
    // Blanks deflate about a thousand to one: more than the archive may unpack to.
    const std::string kml = "<kml><Document>" + std::string(20u << 20, ' ') + "</Document></kml>";
    std::string chyba;
    ASSERT_TRUE(platform::zapisZip(d / "a.kmz", {{"doc.kml", kml}}, chyba)) << chyba;
    // The bound grows with the archive: its size in bytes times MaxPomerKmz. The message has to
    // name this very number.
    const std::size_t max = fs::file_size(d / "a.kmz") * MaxPomerKmz;
    ASSERT_LT(max, kml.size());
    TGpx g;
    const TVysledekGpx r = NactiZKmz(g, d / "a.kmz");
    EXPECT_EQ(r.Zprava.Id, zpravy_gps::VelkyDocKml);
    EXPECT_EQ(r.Chyba, "the archive's doc.kml unpacks to more than " + std::to_string(max) +
                           " bytes, the most this archive may hold");
}

// The excerpt is measured in bytes. With 39 letters before a two-byte character, the cut at 40
// would fall inside that character, so the excerpt stops at 39.
TEST(GpsCteni, MessagesQuoteOnlyTheStartOfTheOffendingText)
{
    testsupport::ScratchDir d;
    // The digits alone would read as a number; the "x" added in each case makes the text invalid
    // at its very end, so the whole of it is the offending text.
    const std::string dlouhe(5'000'000, '7');
    const struct {
        const char* pripona;
        std::string obsah;
    } pripady[] = {
        {".gpx", "<gpx><wpt lat=\"" + dlouhe + "x\" lon=\"1\"/></gpx>"},
        {".kml", "<kml><Document><Placemark><Point><coordinates>" + dlouhe + "x,1</coordinates></Point></Placemark></Document></kml>"},
        {".plt", pltRadky(dlouhe + "x,14,0,100,43000,d,t\n")},
        {".wpt", wptRadky("1,A," + dlouhe + "x,14,43000,0\n")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripona);
        TGpx g;
        const TVysledekGpx r = cti(d.path(), p.pripona, p.obsah, g);
        EXPECT_EQ(r.Zprava.Id, zpravy_gps::NeniCislo);
        // The argument stored for translation and the finished English text must hold the same
        // excerpt, 40 characters and three dots.
        EXPECT_EQ(r.Zprava.Argument, std::string(40, '7') + "...");
        EXPECT_EQ(r.Chyba, "'" + std::string(40, '7') + "...' is not a valid floating point value");
    }
    // The cache reader and the import readers quote as briefly.
    testsupport::writeFile(d / "a.loc", "<loc><waypoint><coord lat=\"" + dlouhe + "x\" lon=\"1\"/></waypoint></loc>");
    TCteckaKesi kese(VychoziAdresaKesi, false);
    EXPECT_FALSE(kese.Cti(d / "a.loc"));
    EXPECT_EQ(kese.Chyba, "'" + std::string(40, '7') + "...' is not a valid floating point value");

    // An excerpt never ends in half a UTF-8 sequence.
    EXPECT_EQ(Vynatek(std::string(39, 'a') + "\xC5\xBD" + "b"), std::string(39, 'a') + "...");
    // A text within the limit comes back whole and without dots.
    EXPECT_EQ(Vynatek("short"), "short");
}

TEST(GpsCteni, EveryReaderMessageHasACatalogueTextWithTheSamePlaceholder)
{
    std::size_t pocet = 0;
    const TTextChybyGps* texty = ChybyCteniGps(pocet);
    // Guards the loop below, which would pass without checking anything if the table were empty.
    ASSERT_GT(pocet, 10u);
    auto mist = [](std::string_view s) { return std::count(s.begin(), s.end(), '#'); };
    for (std::size_t i = 0; i < pocet; ++i) {
        SCOPED_TRACE(std::string(texty[i].Id));
        const int k = IndexZpravy("FGps", texty[i].Id);
        // A message absent from the catalogue gives a negative index, so this has to stop the test
        // before the index is used.
        ASSERT_GE(k, 0);
        const std::string_view cesky = KatalogZprav()[std::size_t(k)].CeskyUtf8;
        EXPECT_EQ(mist(cesky), mist(texty[i].Anglicky));
        EXPECT_LE(mist(cesky), 1);
        // With an argument given, no "#" may be left over in the finished English text.
        EXPECT_EQ(AnglickyTextChyby({std::string(texty[i].Id), "X"}).find('#'), std::string::npos);
    }
}

TEST(GpsCteni, TheFuzzCheckLeavesNoFileBehind)
{
    const std::string gpx = "<gpx><wpt lat=\"1\" lon=\"2\"/></gpx>";
    ZkusCteniGps(reinterpret_cast<const std::uint8_t*>(gpx.data()), gpx.size(), ".gpx",
                 [](TGpx& g, const fs::path& f) { return NactiZGpx(g, f); });
    // The process ID in the prefix keeps the files of another run on the same machine from failing
    // this test.
    const std::string vzor = "sordana-fuzz-" + std::to_string(::getpid());
    // The search starts at position 0 and cannot go further back, so a result of 0 means that the
    // name begins with the prefix.
    for (const fs::directory_entry& e : fs::directory_iterator(fs::temp_directory_path()))
        EXPECT_NE(e.path().filename().string().rfind(vzor, 0), 0u) << e.path();
}
