// Runs a maintainer command built beside the tests (<build>/tools/sordana-<name>) through the
// shell and collects its exit code and output.
#pragma once
#include <filesystem>
#include <string>

#include "tests/support/Prikaz.h"

namespace testsupport {

inline std::filesystem::path CestaNastroje(const std::string& nazev)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" /
           ("sordana-" + nazev);
}

using TBehNastroje = BehPrikazu;

inline TBehNastroje SpustNastroj(const std::string& nazev, const std::string& argumenty, bool sChybami)
{
    return spustRadek(CestaNastroje(nazev).string() + " " + argumenty + (sChybami ? " 2>&1" : " 2>/dev/null"));
}

} // namespace testsupport
