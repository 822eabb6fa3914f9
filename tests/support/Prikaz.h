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

// Runs a shell line and collects its standard output (a line ending in " 2>&1" gets standard
// error too) and its exit code; -1 when it did not start or did not exit.
inline BehPrikazu spustRadek(const std::string& radek)
{
    BehPrikazu b;
    FILE* p = ::popen(radek.c_str(), "r");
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

inline BehPrikazu spustPrikaz(const std::string& radek) { return spustRadek(radek + " 2>&1"); }

} // namespace testsupport
