// Tests of removing what dead runs left: private temporary folders with an unpacked package, and
// the temporary files of a route file being written, never a live run's or a name of another kind.
#include "model/Uklid.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "model/Oblast.h"
#include "tests/model/OblastPriklad.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::ScratchDir;
using testsupport::writeFile;

namespace {

long mrtvyProces() { return testsupport::ProcesKteryNebezi(); }

std::set<std::string> obsah(const fs::path& slozka)
{
    std::set<std::string> v;
    for (const auto& e : fs::recursive_directory_iterator(slozka))
        v.insert(fs::relative(e.path(), slozka).string());
    return v;
}

const std::string zivy = std::to_string(::getpid());

TEST(Uklid, DeadRunsPrivateFoldersGoAndNothingElse)
{
    const std::string mrtvy = std::to_string(mrtvyProces());
    ASSERT_FALSE(BeziProces(std::stol(mrtvy)));
    ASSERT_TRUE(BeziProces(::getpid()));
    ScratchDir tmp;
    const fs::path t = tmp.path();
    struct Pripad {
        std::string jmeno;
        bool slozka;
        bool zustane;
    };
    const Pripad pripady[] = {
        {"sordana-" + mrtvy + "-AbC123", true, false},  // a killed run's folder
        {"sordana-" + zivy + "-XyZ789", true, true},    // this live run's
        {"sordana-" + mrtvy + "-AbC12", true, true},    // not the pattern: five letters
        {"sordana-" + mrtvy + "-AbC1234", true, true},  // seven
        {"sordana-test-AbCdEf", true, true},            // no run ID
        {"sordana-" + mrtvy + "-AbC12!", true, true},   // not a letter or digit
        {"sordana-" + mrtvy + "-QwErTy", false, true},  // a file, not a folder
        {"jiny-" + mrtvy + "-AbC123", true, true},
    };
    for (const auto& p : pripady) {
        if (p.slozka) {
            fs::create_directories(t / p.jmeno / ("instalace-5-0"));
            writeFile(t / p.jmeno / "instalace-5-0" / "5.obl", "x");
        } else {
            writeFile(t / p.jmeno, "x");
        }
    }
    EXPECT_EQ(UklidDocasneSlozky(t), 1);
    for (const auto& p : pripady)
        EXPECT_EQ(fs::exists(t / p.jmeno), p.zustane) << p.jmeno;
}

TEST(Uklid, RouteFileTemporariesOfDeadRunsGo)
{
    const std::string mrtvy = std::to_string(mrtvyProces());
    struct Pripad {
        std::string jmeno;
        bool zustane;       // cleaning area 5
        bool zustaneVse;    // cleaning every area
    };
    const Pripad pripady[] = {
        {"." "5.trt." + mrtvy + ".0.tmp", false, false},
        {"Zaloha/.5.trt." + mrtvy + ".1.tmp", false, false},
        {".5.trt." + zivy + ".3.tmp", true, true}, // this live run may be writing it
        {".5.trt.novy", false, false},            // no live run installs area 5
        {".6.trt." + mrtvy + ".0.tmp", true, false},
        {".6.trt.novy", true, false},
        {"5.trt", true, true},
        {".5.obl.novy", true, true},
        {".5.trt.x.0.tmp", true, true},
        {".5.trt." + mrtvy + ".0.tmp.old", true, true},
        {".5x.trt.novy", true, true},
    };
    for (const bool vse : {false, true}) {
        SCOPED_TRACE(vse ? "every area" : "area 5");
        ScratchDir mapy, tmp;
        fs::create_directories(mapy.path() / "Zaloha");
        for (const auto& p : pripady)
            writeFile(mapy.path() / p.jmeno, "x");
        UklidSouboryTras(mapy.path(), vse ? "" : "5", tmp.path());
        for (const auto& p : pripady)
            EXPECT_EQ(fs::exists(mapy.path() / p.jmeno), vse ? p.zustaneVse : p.zustane) << p.jmeno;
    }
}

TEST(Uklid, StagingNameOfALiveInstallStays)
{
    ScratchDir mapy, tmp;
    writeFile(mapy.path() / ".5.trt.novy", "x");
    writeFile(mapy.path() / ".7.trt.novy", "x");
    // A live run installs area 5; a dead run's install of area 7 no longer counts.
    fs::create_directories(tmp.path() / ("sordana-" + zivy + "-AAAAAA") / "instalace-5-2");
    fs::create_directories(tmp.path() / ("sordana-" + std::to_string(mrtvyProces()) + "-BBBBBB") / "instalace-7-0");
    EXPECT_EQ(UklidSouboryTras(mapy.path(), "", tmp.path()), 1);
    EXPECT_TRUE(fs::exists(mapy.path() / ".5.trt.novy"));
    EXPECT_FALSE(fs::exists(mapy.path() / ".7.trt.novy"));
}

// Opening an area, alone or joined to another, removes what a dead run left of its route file.
TEST(Uklid, OpeningAnAreaRemovesItsRouteTemporaries)
{
    const std::string mrtvy = std::to_string(mrtvyProces());
    ScratchDir mapy;
    writeFile(mapy.path() / "123.obl", priklad::soubor());
    writeFile(mapy.path() / "123.dat", priklad::data());
    writeFile(mapy.path() / ("." "123.trt." + mrtvy + ".0.tmp"), "x");
    writeFile(mapy.path() / ".123.trt.novy", "x");
    writeFile(mapy.path() / (".124.trt." + mrtvy + ".0.tmp"), "x");
    TOblast o;
    o.NastavSoubor("123");
    ASSERT_TRUE(o.Nacti(mapy.path(), true, true));
    EXPECT_EQ(obsah(mapy.path()), (std::set<std::string>{"123.obl", "123.dat", ".124.trt." + mrtvy + ".0.tmp"}));

    writeFile(mapy.path() / ("." "123.trt." + mrtvy + ".5.tmp"), "x");
    TOblast spojena;
    spojena.NastavSoubor("124");
    ASSERT_TRUE(spojena.PripojOblast(nullptr, 0, mapy.path(), "123"));
    EXPECT_FALSE(fs::exists(mapy.path() / ("." "123.trt." + mrtvy + ".5.tmp")));
}

} // namespace
