// Tests of the maintainer command replay, run as the program it is: its output, its exit codes and
// the area it saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/Oblast.h"
#include "model/Uzel.h"
#include "tests/model/OblastPriklad.h"
#include "tests/support/Nastroj.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::ScratchDir;
using testsupport::writeFile;

namespace {

// Runs replay on a map folder holding an area and its edit file, and checks the report, the exit
// code and the area saved elsewhere. The fixture writes the example area and prepares one valid
// rename line; each test then puts its own edit file beside the area before it calls spust. Tests
// that compare the whole output pass false to keep error messages out of it, while the refusal
// test keeps the default true and searches the text for the reason.
testsupport::TBehNastroje spust(const std::string& argumenty, bool sChybami = true)
{
    return testsupport::SpustNastroj("replay", argumenty, sChybami);
}

// Input lies in mapy() and output goes to ven(). SetUp never makes ven(), so its mere existence
// shows that the tool wrote something.
class Replay : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(d.path() / "mapy");
        writeFile(mapy() / "123.obl", priklad::soubor());
        writeFile(mapy() / "123.dat", priklad::data());
        TOblast o;
        o.NastavSoubor("123");
        ASSERT_TRUE(o.Nacti(mapy(), true, true));
        // Takes whichever place comes first and keeps its ID, so the tests need not know the
        // example's numbering.
        TUzel* u = o.Uzly->VratPrvni();
        ASSERT_NE(u, nullptr);
        id = u->ID;
        // The old text has to be taken before the name changes, since an edit line holds the item
        // before and after, parted by @@@. The changed area is dropped without saving, so 123.obl
        // on disk keeps the old name.
        const std::string stary = u->PrevedNaText();
        u->Nazev = "Prejmenovano";
        prejmenovani = "UPRAVA " + stary + "@@@" + u->PrevedNaText();
    }
    fs::path mapy() const { return d.path() / "mapy"; }
    fs::path ven() const { return d.path() / "ven"; }
    ScratchDir d;
    int id = -1;
    // Has no line end; the tests add \r\n themselves.
    std::string prejmenovani;
};

TEST_F(Replay, SavesTheReplayedAreaAndListsTheLinesLeftOut)
{
    // One good line, one change line lacking the @@@ part, and one that is no edit at all.
    const std::string upravy = prejmenovani + "\r\nUPRAVA UZEL|1|A|\r\nnonsense\r\n";
    writeFile(mapy() / "123.txt", upravy);
    const auto b = spust(mapy().string() + " 123 " + ven().string(), false);
    ASSERT_EQ(b.kod, 0) << b.vystup;
    // The first number counts the lines read, not those applied: three lines with two left out
    // give "replayed 3 skipped 2". Skipped lines are listed by their number from 1 and do not make
    // the run fail.
    EXPECT_EQ(b.vystup, "replayed 3 skipped 2\n"
                        "skipped 2: a change line without @@@\n"
                        "skipped 3: not an edit line\n");
    TOblast o;
    o.NastavSoubor("123");
    ASSERT_TRUE(o.Nacti(ven(), true, true));
    ASSERT_NE(o.Uzly->NajdiPodleID(id), nullptr);
    EXPECT_EQ(o.Uzly->NajdiPodleID(id)->Nazev, "Prejmenovano");
    EXPECT_EQ(readFile(ven() / "123.dat"), priklad::data());
    // No edit file and no back-up beside the saved area; the map folder is as it was.
    EXPECT_FALSE(fs::exists(ven() / "123.txt"));
    EXPECT_FALSE(fs::exists(ven() / "Zaloha"));
    EXPECT_EQ(readFile(mapy() / "123.obl"), priklad::soubor());
    EXPECT_EQ(readFile(mapy() / "123.txt"), upravy);

    // Every line read: nothing skipped.
    writeFile(mapy() / "123.txt", prejmenovani + "\r\n");
    // A fresh output folder, so nothing from the first run can be mistaken for this one's result.
    const auto c = spust(mapy().string() + " 123 " + (d.path() / "ven2").string(), false);
    EXPECT_EQ(c.kod, 0);
    EXPECT_EQ(c.vystup, "replayed 1 skipped 0\n");
}

TEST_F(Replay, RefusesWhatItCannotReadAndWrongArguments)
{
    // Areas 123 and 5 both get a good edit file, so area 5 can only fail over its broken number.
    // The folder bez has the area but no edit file, which counts as an error, not as zero edits.
    writeFile(mapy() / "123.txt", prejmenovani + "\r\n");
    std::string zly = priklad::soubor();
    zly.replace(zly.find("512.5"), 5, "51x.5");
    writeFile(mapy() / "5.obl", zly);
    writeFile(mapy() / "5.txt", prejmenovani + "\r\n");
    fs::create_directories(d.path() / "bez");
    writeFile(d.path() / "bez" / "123.obl", priklad::soubor());
    writeFile(d.path() / "bez" / "123.dat", priklad::data());
    const struct {
        std::string argumenty;
        int kod;
        const char* veVystupu;
    } pripady[] = {
        {mapy().string() + " 123", 2, "usage"},
        {mapy().string() + " 12x " + ven().string(), 2, "digits"},
        {mapy().string() + " 77 " + ven().string(), 1, "77.obl"},
        {mapy().string() + " 5 " + ven().string(), 1, "51x.5"},
        {(d.path() / "bez").string() + " 123 " + ven().string(), 1, "123.txt"},
    };
    for (const auto& p : pripady) {
        const auto b = spust(p.argumenty);
        EXPECT_EQ(b.kod, p.kod) << p.argumenty << ": " << b.vystup;
        EXPECT_NE(b.vystup.find(p.veVystupu), std::string::npos) << b.vystup;
        // All cases share this output folder, and it must still be missing after each of them,
        // even where the area itself was readable.
        EXPECT_FALSE(fs::exists(ven())) << p.argumenty;
    }
}

} // namespace
