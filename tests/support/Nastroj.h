// Runs a maintainer command built beside the tests (<build>/tools/sordana-<name>) through the
// shell and collects its exit code and output.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace testsupport {

inline std::filesystem::path CestaNastroje(const std::string& nazev)
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" /
           ("sordana-" + nazev);
}

struct TBehNastroje {
    int kod = -1;        // the exit code; -1 when it did not start or did not exit
    std::string vystup;  // stdout, and stderr too when asked for
};

inline TBehNastroje SpustNastroj(const std::string& nazev, const std::string& argumenty, bool sChybami)
{
    TBehNastroje b;
    const std::string cmd =
        CestaNastroje(nazev).string() + " " + argumenty + (sChybami ? " 2>&1" : " 2>/dev/null");
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p)
        return b;
    char kus[512];
    std::size_t n;
    while ((n = std::fread(kus, 1, sizeof kus, p)) > 0)
        b.vystup.append(kus, n);
    const int stav = ::pclose(p);
    b.kod = WIFEXITED(stav) ? WEXITSTATUS(stav) : -1;
    return b;
}

} // namespace testsupport
