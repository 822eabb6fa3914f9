// Test helpers for area packages: a generated area written into a folder, and a ZIP package of
// given members. Shared by the installer tests and the update dialog's tests.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/Zip.h"
#include "tests/support/TestSupport.h"
#include "tools/gen/Generator.h"

namespace balicky {

// Writes a generated area N (a few places) into the folder.
inline void vytvorOblast(const std::filesystem::path& slozka, int cislo, const char* nazev) {
    gen::Nastaveni n;
    n.mist = 12;
    n.cislo = cislo;
    n.seed = static_cast<std::uint64_t>(cislo);
    n.nazev = nazev;
    ASSERT_TRUE(gen::generuj(n, slozka).Ok());
}

// Writes the members as a ZIP archive to `kam` and gives its bytes.
inline std::string zip(const std::filesystem::path& kam, const std::vector<std::pair<std::string, std::string>>& cleny) {
    std::string chyba;
    EXPECT_TRUE(platform::zapisZip(kam, cleny, chyba)) << chyba;
    return testsupport::readFile(kam);
}

} // namespace balicky
