// The main window's start removes what a dead run left in the map folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/app/Unit1Okno.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

// Puts four files into the window's map folder, runs SpustUvod and checks which remain; the two
// .tmp names differ only in their process number.
TEST(UklidPriStartu, StartRemovesTheRouteTemporariesOfADeadRun)
{
    const long p = testsupport::ProcesKteryNebezi();
    okno::TOkno o;
    const std::string mrtvy = ".7.trt." + std::to_string(p) + ".0.tmp";
    // The test's own process is certainly running, so the temporary with its number must stay.
    const std::string zivy = ".7.trt." + std::to_string(::getpid()) + ".0.tmp";
    for (const std::string& jmeno : {mrtvy, zivy, std::string(".9.trt.novy"), std::string("7.trt")})
        testsupport::writeFile(o.mapy / jmeno, "x");
    o.w->SpustUvod();
    EXPECT_FALSE(fs::exists(o.mapy / mrtvy));
    // This name carries no process number, yet it must go too.
    EXPECT_FALSE(fs::exists(o.mapy / ".9.trt.novy"));
    EXPECT_TRUE(fs::exists(o.mapy / zivy));
    EXPECT_TRUE(fs::exists(o.mapy / "7.trt"));
}
