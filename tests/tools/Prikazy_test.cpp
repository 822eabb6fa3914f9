// Tests of the maintainer commands gen, resave and install, run as the programs they are.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "platform/Zip.h"
#include "model/Uzel.h"
#include "model/TrasyOblasti.h"
#include "tests/model/OblastPriklad.h"
#include "tests/support/Nastroj.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::ScratchDir;
using testsupport::writeFile;

namespace {

// Runs the map tools as separate programs inside scratch folders and judges them by exit code, by
// the text they print and by the bytes of the files they leave. Each test first writes its input,
// then calls spust, which hands the tool's name and one argument string to the test support and
// gets back the code kod and the text vystup. The expected files come from the hand-made example
// area or from bytes read before the run. The install tests also compare the whole map folder
// before and after each refused package.
fs::path prikaz(const std::string& nazev) { return testsupport::CestaNastroje(nazev); }

using Beh = testsupport::TBehNastroje;

// The last argument true puts the tool's error messages into vystup as well; the refusal tests
// search them there for the reason.
Beh spust(const std::string& nazev, const std::string& argumenty)
{
    return testsupport::SpustNastroj(nazev, argumenty, true);
}

TEST(Prikazy, GenWritesAnAreaThatResaveGivesBackByteForByte)
{
    // Checked first, so that a tool that was not built shows up as its missing path and not as an
    // odd exit code further down.
    ASSERT_TRUE(fs::exists(prikaz("gen"))) << prikaz("gen");
    ScratchDir d;
    // The folder mapy does not exist yet, so gen has to make it. The number 321 becomes the stem
    // of both files, and the fixed seed keeps the input the same from run to run.
    const Beh g = spust("gen", "--places 300 --seed 7 --number 321 --out " + (d / "mapy").string());
    ASSERT_EQ(g.kod, 0) << g.vystup;
    ASSERT_TRUE(fs::exists(d / "mapy" / "321.obl"));
    ASSERT_TRUE(fs::exists(d / "mapy" / "321.dat"));

    // The arguments are the source folder, the area number and the target folder, which the tool
    // has to make as well.
    const Beh r = spust("resave", (d / "mapy").string() + " 321 " + (d / "znovu").string());
    ASSERT_EQ(r.kod, 0) << r.vystup;
    EXPECT_EQ(readFile(d / "znovu" / "321.obl"), readFile(d / "mapy" / "321.obl"));
    EXPECT_EQ(readFile(d / "znovu" / "321.dat"), readFile(d / "mapy" / "321.dat"));

    // The hand-made area too.
    fs::create_directories(d / "ruka");
    writeFile(d / "ruka" / "123.obl", priklad::soubor());
    writeFile(d / "ruka" / "123.dat", priklad::data());
    {
        // With two stored routes over its places and paths.
        TOblast o;
        // The area number is set before loading because Nacti is given only the folder and needs
        // it to find 123.obl and 123.dat there.
        o.NastavSoubor("123");
        ASSERT_TRUE(o.Nacti(d / "ruka", true, true));
        TUkazateleNaTrasy trasy;
        auto* t = new TTrasa;
        t->ID = 7;
        t->Nazev = "Okruh";
        // The route starts at place 7 and each further step names a path and the place it leads
        // to: path 1 to place 8, then path 2 to place 9.
        t->PridejStart(o.Uzly->NajdiPodleID(7));
        t->PridejCestu(o.Hrany->NajdiPodleID(1), o.Uzly->NajdiPodleID(8));
        t->PridejCestu(o.Hrany->NajdiPodleID(2), o.Uzly->NajdiPodleID(9));
        trasy.Pridej(t);
        // The smallest route: a start with no path and no name. It shows that empty parts come
        // back unchanged too.
        auto* u = new TTrasa;
        u->ID = 8;
        u->PridejStart(o.Uzly->NajdiPodleID(9));
        trasy.Pridej(u);
        ASSERT_TRUE(UlozTrasy(trasy, d / "ruka" / "123.trt", false));
        // The routes point at places and paths of o, so they are dropped while o still lives.
        trasy.SmazVse();
    }
    const Beh q = spust("resave", (d / "ruka").string() + " 123 " + (d / "ruka2").string());
    ASSERT_EQ(q.kod, 0) << q.vystup;
    EXPECT_EQ(readFile(d / "ruka2" / "123.obl"), priklad::soubor());
    EXPECT_EQ(readFile(d / "ruka2" / "123.dat"), priklad::data());
    // The routes have no ready-made bytes to compare with, so the file UlozTrasy wrote is the
    // measure.
    EXPECT_EQ(readFile(d / "ruka2" / "123.trt"), readFile(d / "ruka" / "123.trt"));
    EXPECT_FALSE(fs::exists(d / "znovu" / "321.trt")) << "no route file in, none out";

    // A route file that is not well-formed is refused too.
    std::string trt = readFile(d / "ruka" / "123.trt");
    // One extra byte after the first moves all that follows by one place. The file must not be
    // empty, since insert throws when the position lies past the end.
    trt.insert(1, "x");
    writeFile(d / "ruka" / "123.trt", trt);
    const Beh z = spust("resave", (d / "ruka").string() + " 123 " + (d / "ruka3").string());
    EXPECT_EQ(z.kod, 1) << z.vystup;
}

TEST(Prikazy, MalformedInputAndBadArgumentsAreRefused)
{
    ScratchDir d;
    std::string zly = priklad::soubor();
    // The new text is as long as the old, so no other byte of the file moves and the number is the
    // one thing wrong. If the example area lost its 512.5, find would give npos and replace would
    // throw.
    zly.replace(zly.find("512.5"), 5, "51x.5");
    fs::create_directories(d / "zly");
    writeFile(d / "zly" / "123.obl", zly);
    const Beh r = spust("resave", (d / "zly").string() + " 123 " + (d / "ven").string());
    EXPECT_EQ(r.kod, 1);
    // The message has to quote the bad value itself, so that a user can find it in the file.
    EXPECT_NE(r.vystup.find("51x.5"), std::string::npos) << r.vystup;
    EXPECT_FALSE(fs::exists(d / "ven" / "123.obl"));

    // Code 1 stands for input that cannot be read, code 2 for arguments that are wrong in
    // themselves. For example, area 5 in a missing folder gives 1, while ../123 gives 2 because a
    // number may not carry a path.
    const struct {
        const char* prikaz;
        std::string argumenty;
        int kod;
    } pripady[] = {
        {"resave", (d / "nic").string() + " 5 " + (d / "ven").string(), 1},
        {"resave", (d / "zly").string() + " ../123 " + (d / "ven").string(), 2},
        {"resave", "jen-jeden", 2},
        {"gen", "--places 10 --seed 1 --number 1", 2},
        {"gen", "--places deset --seed 1 --number 1 --out " + (d / "g").string(), 2},
        {"gen", "--places 10 --seed 1 --number ../1 --out " + (d / "g").string(), 2},
    };
    for (const auto& p : pripady) {
        const Beh b = spust(p.prikaz, p.argumenty);
        EXPECT_EQ(b.kod, p.kod) << p.prikaz << " " << p.argumenty << ": " << b.vystup;
        EXPECT_FALSE(b.vystup.empty());
    }
}

TEST(Prikazy, InstallPutsAGoodPackageInPlaceAndRefusesABadOneLeavingTheFolderAsItWas)
{
    ScratchDir d;
    fs::create_directories(d / "mapy");
    writeFile(d / "mapy" / "123.obl", priklad::soubor());
    writeFile(d / "mapy" / "123.dat", priklad::data());
    // Everything in the folder, names and bytes.
    auto obsah = [&] {
        std::string s;
        for (const auto& e : fs::directory_iterator(d / "mapy"))
            s += e.path().filename().string() + "=" + readFile(e.path()) + ";";
        return s;
    };
    // Writes the package under the given name and returns its path as text, ready to be put into
    // an argument string.
    auto balicek = [&](const std::string& jmeno, const std::vector<std::pair<std::string, std::string>>& cleny) {
        std::string chyba;
        EXPECT_TRUE(platform::zapisZip(d / jmeno, cleny, chyba)) << chyba;
        return (d / jmeno).string();
    };
    // Taken before any run. A lost file, a changed byte or a leftover temporary file would each
    // make a later obsah() differ from it.
    const std::string pred = obsah();
    std::string zly = priklad::soubor();
    zly.replace(zly.find("512.5"), 5, "51x.5");
    // The rows are filled in order and all before the first run, so the 123.zip written by the
    // first row is there for the last two. That package is bad, yet with a missing map folder the
    // answer is code 2 about the folder. The name 9.zip makes the tool look for 9.obl, which its
    // 123.obl does not satisfy.
    const struct {
        std::string argumenty;
        int kod;
        const char* veVystupu;
    } odmitnute[] = {
        {balicek("123.zip", {{"123.obl", zly}, {"123.dat", priklad::data()}}) + " " + (d / "mapy").string(), 1, "51x.5"},
        {balicek("9.zip", {{"123.obl", priklad::soubor()}}) + " " + (d / "mapy").string(), 1, "9.obl"},
        {(d / "chybi" / "123.zip").string() + " " + (d / "mapy").string(), 1, "cannot read"},
        {balicek("x.zip", {{"123.obl", priklad::soubor()}}) + " " + (d / "mapy").string(), 2, "N.zip"},
        {(d / "123.zip").string() + " " + (d / "zadne-mapy").string(), 2, "no map folder"},
        {(d / "123.zip").string(), 2, "usage"},
    };
    // The folder is not set up again between cases; each one relies on the refusals before it
    // having changed nothing.
    for (const auto& p : odmitnute) {
        const Beh b = spust("install", p.argumenty);
        EXPECT_EQ(b.kod, p.kod) << p.argumenty << ": " << b.vystup;
        EXPECT_NE(b.vystup.find(p.veVystupu), std::string::npos) << b.vystup;
        EXPECT_EQ(obsah(), pred);
    }

    std::string novy = priklad::soubor();
    // Still a valid number but a different one, so the comparison below can tell the installed
    // file from the one it replaces.
    novy.replace(novy.find("512.5"), 5, "612.5");
    // This writes over the bad 123.zip, which is no longer needed once the loop is done. The empty
    // route file is accepted, and since the folder had none before, its presence below shows that
    // it was installed.
    const Beh b = spust("install", balicek("123.zip", {{"123.obl", novy}, {"123.dat", priklad::data()}, {"123.trt", ""}}) +
                                       " " + (d / "mapy").string());
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_NE(b.vystup.find("123.obl, 123.dat, 123.trt"), std::string::npos) << b.vystup;
    EXPECT_EQ(readFile(d / "mapy" / "123.obl"), novy);
    EXPECT_EQ(readFile(d / "mapy" / "123.dat"), priklad::data());
    EXPECT_TRUE(fs::exists(d / "mapy" / "123.trt"));
}

// Packages that are not wholly the area's own: another area's file, records without their ID,
// places of one ID, a route file that does not read. The tool names the reason, exits 1 and
// leaves the folder as it was.
TEST(Prikazy, InstallRefusesPackagesNotWhollyTheAreasLeavingTheFolderAsItWas)
{
    ScratchDir d;
    fs::create_directories(d / "mapy");
    writeFile(d / "mapy" / "123.obl", priklad::soubor());
    writeFile(d / "mapy" / "123.dat", priklad::data());
    auto obsah = [&] {
        std::string s;
        for (const auto& e : fs::directory_iterator(d / "mapy"))
            s += e.path().filename().string() + "=" + readFile(e.path()) + ";";
        return s;
    };
    // Each package in a folder of its own, as the tool takes the area number from the name.
    int balicku = 0;
    // All six packages are built before the first run and five of them are called 123.zip. The
    // counter gives each a folder of its own, 1, 2 and so on; in one folder they would overwrite
    // each other and every such case would test the last one.
    auto balicek = [&](const std::string& jmeno, const std::vector<std::pair<std::string, std::string>>& cleny) {
        const fs::path kam = d / std::to_string(++balicku) / jmeno;
        fs::create_directories(kam.parent_path());
        std::string chyba;
        EXPECT_TRUE(platform::zapisZip(kam, cleny, chyba)) << chyba;
        return kam.string();
    };
    const std::string pred = obsah();
    // The leading zero byte is built by count, because a string made from the literal "\0" would
    // end at that byte and be empty.
    const std::string hl = std::string(1, '\0') + priklad::zaznam({{0, "123"}, {2, "Nová"}, {17, ""}}, '\0');
    const std::string dobre = priklad::soubor();
    // In the first row the package and its member agree on 41 and only the record inside says 123,
    // so the tool has to compare the content as well as the names. The long runs are 1 << 20 =
    // 1048576 bytes of \x01, which yield records without an ID.
    const struct {
        std::string balicek;
        const char* veVystupu;
    } odmitnute[] = {
        {balicek("41.zip", {{"41.obl", dobre}}), "41.obl of the package is the area file of area 123, not of area 41"},
        {balicek("123.zip", {{"123.obl", dobre}, {"124.obl", dobre}}), "124.obl"},
        {balicek("123.zip", {{"123.obl", hl + "\x01" + std::string(1 << 20, '\x01')}}), "Záznam bez ID"},
        {balicek("123.zip", {{"123.obl", dobre}, {"123.dat", priklad::data()}, {"123.trt", std::string(1 << 20, '\x01')}}),
         "nemá ID"},
        {balicek("123.zip", {{"123.obl", dobre}, {"123.dat", priklad::data()}, {"123.trt", "garbage"}}),
         "123.trt of the package is not a readable route file"},
        {balicek("123.zip", {{"123.obl", hl + priklad::skupina('\x01', {{{0, "5"}, {1, "A"}}, {{0, "5"}, {1, "B"}}})}}),
         "two places with ID 5"},
    };
    for (const auto& p : odmitnute) {
        SCOPED_TRACE(p.veVystupu);
        const Beh b = spust("install", p.balicek + " " + (d / "mapy").string());
        // The arguments are well formed in every row, so the code is 1 throughout and the message
        // alone tells the cases apart.
        EXPECT_EQ(b.kod, 1) << b.vystup;
        EXPECT_NE(b.vystup.find(p.veVystupu), std::string::npos) << b.vystup;
        EXPECT_EQ(obsah(), pred);
    }
}

} // namespace
