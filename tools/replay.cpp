// Maintainer command: opens area K of a map folder and replays its edit file K.txt as the update
// install does after installing a package (loaded in full, linked, no current route), then saves
// area K into another folder (no back-up, no edit file written), `replay MAP_FOLDER K OUT_FOLDER`.
// Prints "replayed <lines read> skipped <n>" and one "skipped <line>: <reason>" per line left out.
// Exit 0 when the area opened (skipped lines too), 1 when the area or its edit file cannot be read
// or the area cannot be saved, 2 for wrong arguments.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "model/Data.h"
#include "model/Oblast.h"
#include "model/Zurnal.h"
#include "platform/Kodovani.h"

namespace {

const char* duvod(TDuvodVynechani d)
{
    switch (d) {
    case TDuvodVynechani::NeniUprava: return "not an edit line";
    case TDuvodVynechani::BezOddelovace: return "a change line without @@@";
    case TDuvodVynechani::ChybnePole: return "a field does not read (not a number, or a | inside a text)";
    case TDuvodVynechani::Smycka: return "a new path whose two ends are one place";
    }
    return "left out";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: replay MAP_FOLDER K OUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path vstup = argv[1];
    const std::string cislo = argv[2];
    const std::filesystem::path vystup = argv[3];
    // The area number becomes a file name: digits only.
    if (cislo.empty() || cislo.size() > 9 || cislo.find_first_not_of("0123456789") != std::string::npos) {
        std::fprintf(stderr, "replay: the area number must be digits only: '%s'\n", cislo.c_str());
        return 2;
    }
    TOblast o;
    o.NastavSoubor(cislo);
    o.ZalohovatOblast = false;
    o.UkladatReport = false;
    const auto n = o.Nacti(vstup, true, true);
    if (!n) {
        std::fprintf(stderr, "replay: %s\n", platform::cp1250ToUtf8(n.Chyba).c_str());
        return 1;
    }
    const TVysledekReplaye r = NactiUpravy(o, vstup, nullptr);
    if (!r.Chyba.empty()) {
        std::fprintf(stderr, "replay: %s\n", platform::cp1250ToUtf8(r.Chyba).c_str());
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(vystup, ec);
    if (ec) {
        std::fprintf(stderr, "replay: cannot create %s: %s\n", vystup.c_str(), ec.message().c_str());
        return 1;
    }
    if (!o.Data)
        o.Data = std::make_unique<TProudDat>();
    const auto u = o.Uloz(vystup);
    if (!u) {
        std::fprintf(stderr, "replay: %s\n", platform::cp1250ToUtf8(u.Chyba).c_str());
        return 1;
    }
    std::printf("replayed %d skipped %zu\n", r.Precteno, r.Vynechane.size());
    for (const TVynechanyRadek& v : r.Vynechane)
        std::printf("skipped %d: %s\n", v.Radek, duvod(v.Duvod));
    return 0;
}
