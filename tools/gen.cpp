// Maintainer command: writes a generated area, `gen --places N --seed S --number K --out DIR`.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "tools/gen/Generator.h"

namespace {

int pouziti()
{
    std::fprintf(stderr, "usage: gen --places N --seed S --number K --out DIR\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    gen::Nastaveni n;
    std::filesystem::path out;
    bool maMista = false, maSeed = false, maCislo = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc)
            return pouziti();
        const std::string h = argv[++i];
        if (a == "--out") {
            out = h;
            continue;
        }
        const auto v = platform::parseInt64(h);
        // Area numbers name files: digits only.
        const bool cifry = !h.empty() && h.find_first_not_of("0123456789") == std::string::npos;
        if (!v || !cifry) {
            std::fprintf(stderr, "gen: %s needs a number, not '%s'\n", a.c_str(), h.c_str());
            return 2;
        }
        if (a == "--places" && *v >= 3 && *v <= 5'000'000) {
            n.mist = static_cast<int>(*v);
            maMista = true;
        } else if (a == "--seed") {
            n.seed = static_cast<std::uint64_t>(*v);
            maSeed = true;
        } else if (a == "--number" && *v <= 99999) {
            n.cislo = static_cast<int>(*v);
            maCislo = true;
        } else {
            std::fprintf(stderr, "gen: bad option or value: %s %s\n", a.c_str(), h.c_str());
            return 2;
        }
    }
    if (!maMista || !maSeed || !maCislo || out.empty())
        return pouziti();
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "gen: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    const auto v = gen::generuj(n, out);
    if (!v) {
        std::fprintf(stderr, "gen: %s\n", platform::cp1250ToUtf8(v.Chyba).c_str());
        return 1;
    }
    std::printf("%s\n", (out / (std::to_string(n.cislo) + ".obl")).c_str());
    return 0;
}
