// The edit command's batch imports: `import paths|places|objects FILE...` run as the program it
// is, each import saved with its journal lines, and the edit file replayed on the original area
// giving the saved one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "tests/model/OblastPriklad.h"
#include "tests/support/Nastroj.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Runs edit with a script of import lines on a copy of the example area and checks the result in
// two ways. First the saved area is loaded and its new items are looked at; then the edit file
// left beside it is replayed on a fresh copy of the original, which must give the same area.
// polozky makes two areas comparable by turning each place, path and object into its journal text
// under a key of kind and ID, so the order in the lists does not matter.
std::map<std::string, std::string> polozky(TOblast& o)
{
    std::map<std::string, std::string> v;
    // VratDalsi is given no element, so the list itself keeps the position of the walk. Do not
    // start another walk of the same list inside the loop.
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi())
        v["place " + std::to_string(u->ID)] = u->PrevedNaText();
    for (THrana* h = o.Hrany->VratPrvni(); h; h = o.Hrany->VratDalsi())
        v["path " + std::to_string(h->ID)] = h->PrevedNaText();
    for (TEntita* e = o.Entity->VratPrvni(); e; e = o.Entity->VratDalsi())
        v["object " + std::to_string(e->ID)] = e->PrevedNaText();
    return v;
}

// Leaves out 123.txt, so the area has no earlier edits and the edit file saved later holds the
// import's lines alone.
void pripravOblast(const fs::path& slozka)
{
    fs::create_directories(slozka);
    writeFile(slozka / "123.obl", priklad::soubor());
    writeFile(slozka / "123.dat", priklad::data());
}

TEST(UpravaImport, ImportsPathsPlacesAndObjectsAndTheEditFileGivesTheSavedArea)
{
    testsupport::ScratchDir d;
    pripravOblast(d / "mapy");
    // Babice 16.25/49.25, Horní Lhota 16.75/49.5, Kamenný vrch 16.5/49.125.
    writeFile(d / "stopy.gpx", "<gpx><trk><trkseg><trkpt lat=\"49.26\" lon=\"16.26\"/><trkpt lat=\"49.4\" lon=\"16.5\"/>"
                               "<trkpt lat=\"49.49\" lon=\"16.74\"/></trkseg></trk>"
                               "<trk><trkseg><trkpt lat=\"49.5\" lon=\"16.75\"/><trkpt lat=\"49.3\" lon=\"16.6\"/>"
                               "<trkpt lat=\"49.13\" lon=\"16.5\"/></trkseg></trk></gpx>");
    writeFile(d / "body.gpx", "<gpx><wpt lat=\"49.2\" lon=\"16.3\"><name>Studánka</name></wpt>"
                              "<wpt lat=\"49.21\" lon=\"16.31\"><name>Kaple</name></wpt></gpx>");
    // One track of three points; the object made from it must keep all three.
    writeFile(d / "les.gpx", "<gpx><trk><trkseg><trkpt lat=\"49.2\" lon=\"16.3\"/><trkpt lat=\"49.2\" lon=\"16.4\"/>"
                             "<trkpt lat=\"49.3\" lon=\"16.4\"/></trkseg></trk></gpx>");
    // Fields are parted by tabs, and the GPX files are named without a folder although they lie
    // beside the script, so names are taken relative to the script. The file chybi.gpx does not
    // exist.
    writeFile(d / "skript.txt", "import\tpaths\tstopy.gpx\n"
                                "import\tplaces\tbody.gpx\n"
                                "import\tobjects\tles.gpx\tchybi.gpx\n");
    const auto b = testsupport::SpustNastroj("edit", (d / "mapy").string() + " 123 " + (d / "skript.txt").string() + " " +
                                                       (d / "ven").string(), true);
    ASSERT_EQ(b.kod, 0) << b.vystup;
    // New items get the highest ID in use plus one: places end at 9, so the two waypoints become
    // 10 and 11. The missing file neither fails the run nor adds a line here, and les.gpx before
    // it still gives object 4.
    EXPECT_EQ(b.vystup, "path 4\npath 5\nplace 10\nplace 11\nobject 4\n");

    TOblast o;
    o.NastavSoubor("123");
    ASSERT_TRUE(o.Nacti(d / "ven", true, true));
    const THrana* h = o.Hrany->NajdiPodleID(4);
    ASSERT_NE(h, nullptr);
    // Track ends are tied to nearby places. The first track starts at 49.26/16.26, a hundredth of
    // a degree from Babice, which is place 7, and ends just as close to Horní Lhota, place 8.
    EXPECT_EQ(h->IDUzlu1, 7);
    EXPECT_EQ(h->IDUzlu2, 8);
    EXPECT_EQ(o.Hrany->NajdiPodleID(5)->IDUzlu2, 9);
    ASSERT_NE(o.Entity->NajdiPodleID(4), nullptr);
    EXPECT_EQ(o.Entity->NajdiPodleID(4)->Body->VratPocet(), 3);

    // Five creation lines, without the brackets of the three journal steps.
    const std::string txt = readFile(d / "ven" / "123.txt");
    // Two paths, two places and one object make five lines.
    EXPECT_EQ(std::count(txt.begin(), txt.end(), '\n'), 5) << txt;
    EXPECT_EQ(txt.find("ZACATEK"), std::string::npos);

    pripravOblast(d / "znovu");
    fs::copy_file(d / "ven" / "123.txt", d / "znovu" / "123.txt");
    TOblast r;
    r.NastavSoubor("123");
    ASSERT_TRUE(r.Nacti(d / "znovu", true, true));
    // The edits are applied to the area already loaded, so Nacti has to come first.
    const TVysledekReplaye vr = NactiUpravy(r, d / "znovu", nullptr);
    // A line left out would mean that the journal does not fit the original area.
    EXPECT_TRUE(vr.Vynechane.empty());
    EXPECT_EQ(polozky(r), polozky(o));
}

TEST(UpravaImport, AnImportLineWithoutKindOrFilesIsBadUsage)
{
    testsupport::ScratchDir d;
    pripravOblast(d / "mapy");
    for (const char* radek : {"import\tpaths\n", "import\troads\tx.gpx\n"}) {
        writeFile(d / "skript.txt", radek);
        const auto b = testsupport::SpustNastroj("edit", (d / "mapy").string() + " 123 " + (d / "skript.txt").string() +
                                                           " " + (d / "ven").string(), true);
        // Any code but 0 will do here; the test does not fix which one.
        EXPECT_NE(b.kod, 0) << radek;
        // Both lines use the same output folder, so the first must leave no area there for the
        // second check to hold.
        EXPECT_FALSE(fs::exists(d / "ven" / "123.obl")) << radek;
    }
}

} // namespace
