// Maintainer command: loads area K from one folder and writes it back into another,
// `resave IN_DIR K OUT_DIR`; a well-formed area comes out byte for byte as it went in.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "model/Oblast.h"
#include "platform/Kodovani.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: resave IN_DIR K OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path vstup = argv[1];
    const std::string cislo = argv[2];
    const std::filesystem::path vystup = argv[3];
    // The area number becomes a file name: digits only.
    if (cislo.empty() || cislo.size() > 9 || cislo.find_first_not_of("0123456789") != std::string::npos) {
        std::fprintf(stderr, "resave: the area number must be digits only: '%s'\n", cislo.c_str());
        return 2;
    }
    TOblast o;
    o.NastavSoubor(cislo);
    const auto v = o.Nacti(vstup, true, true);
    if (!v) {
        std::fprintf(stderr, "resave: %s\n", platform::cp1250ToUtf8(v.Chyba).c_str());
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(vystup, ec);
    if (ec) {
        std::fprintf(stderr, "resave: cannot create %s: %s\n", vystup.c_str(), ec.message().c_str());
        return 1;
    }
    o.ZalohovatOblast = false;
    const auto u = o.Uloz(vystup);
    if (!u) {
        std::fprintf(stderr, "resave: %s\n", platform::cp1250ToUtf8(u.Chyba).c_str());
        return 1;
    }
    return 0;
}
