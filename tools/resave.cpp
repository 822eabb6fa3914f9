// Maintainer command: loads area K (its .obl, .dat and .trt) from one folder and writes it back
// into another, `resave IN_DIR K OUT_DIR`; a well-formed area comes out byte for byte as it went
// in, a malformed one is refused with what is wrong.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "model/Oblast.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "model/TrasyOblasti.h"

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
    // The stored routes, when the area has a route file.
    const auto trt = SouborTrasOblasti(vstup, cislo);
    std::error_code ec;
    const bool maTrasy = trt && std::filesystem::exists(*trt, ec);
    if (maTrasy) {
        o.Trasy = std::make_unique<TUkazateleNaTrasy>();
        if (const auto chyba = NactiTrasy(*o.Trasy, *trt, *o.Uzly, *o.Hrany)) {
            std::fprintf(stderr, "resave: %s: %s\n", trt->c_str(), platform::cp1250ToUtf8(chyba->Zprava()).c_str());
            return 1;
        }
    }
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
    if (maTrasy) {
        const auto z = UlozTrasy(*o.Trasy, vystup / (cislo + ".trt"), false);
        if (!z) {
            std::fprintf(stderr, "resave: %s\n", platform::cp1250ToUtf8(z.chyba).c_str());
            return 1;
        }
    }
    return 0;
}
