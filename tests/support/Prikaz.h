// Runs a command line through the shell for the tests of the maintainer commands: its exit code
// and what it wrote to standard output and standard error together.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testsupport {

struct BehPrikazu {
    int kod = -1;
    std::string vystup;
};

inline BehPrikazu spustPrikaz(const std::string& radek)
{
    BehPrikazu b;
    FILE* p = ::popen((radek + " 2>&1").c_str(), "r");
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
