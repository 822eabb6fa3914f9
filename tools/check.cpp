// Maintainer command: runs the map checker over area K of a map folder (its stored routes read from
// that folder), `check MAP_FOLDER K [--max-slope N] [--min-height N] [--max-height N]
// [--max-length N] [--min-distance N]`, with the checker window's defaults (30, 1, 2500, 10, 30)
// for the limits not given. Prints the rows in the list's order, one a line: the ID as the list
// shows it, the name, the finding and the detail, separated by a TAB (a TAB inside a text becomes
// a blank), in UTF-8. Exit 0 whatever it found, 1 when the area cannot be read, 2 for wrong
// arguments (a limit outside the window's range among them).
#include <cstdio>
#include <filesystem>
#include <string>

#include "editing/Kontrolor.h"
#include "model/Oblast.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"

namespace {

int pouziti()
{
    std::fprintf(stderr, "usage: check MAP_FOLDER K [--max-slope N] [--min-height N] [--max-height N] "
                         "[--max-length N] [--min-distance N]\n");
    return 2;
}

std::string sloupec(const std::string& cp1250)
{
    std::string s = platform::cp1250ToUtf8(cp1250);
    for (char& c : s)
        if (c == '\t')
            c = ' ';
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return pouziti();
    const std::filesystem::path slozka = argv[1];
    const std::string cislo = argv[2];
    // The area number becomes a file name: digits only.
    if (cislo.empty() || cislo.size() > 9 || cislo.find_first_not_of("0123456789") != std::string::npos) {
        std::fprintf(stderr, "check: the area number must be digits only: '%s'\n", cislo.c_str());
        return 2;
    }
    TLimityKontroly limity;
    for (int i = 3; i < argc; i += 2) {
        const std::string volba = argv[i];
        const TRozsahLimitu* rozsah = nullptr;
        for (const TRozsahLimitu& r : RozsahyLimitu)
            if (volba == std::string("--") + r.Volba)
                rozsah = &r;
        if (!rozsah) {
            std::fprintf(stderr, "check: unknown option '%s'\n", volba.c_str());
            return pouziti();
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "check: %s needs a value\n", volba.c_str());
            return 2;
        }
        const auto n = platform::parseInt(argv[i + 1]);
        if (!n || *n < rozsah->Nejmene || *n > rozsah->Nejvice) {
            std::fprintf(stderr, "check: %s must be a whole number from %d to %d: '%s'\n", volba.c_str(),
                         rozsah->Nejmene, rozsah->Nejvice, argv[i + 1]);
            return 2;
        }
        limity.*(rozsah->Pole) = *n;
    }

    TOblast oblast;
    oblast.NastavSoubor(cislo);
    const auto v = oblast.Nacti(slozka, true, true);
    if (!v) {
        std::fprintf(stderr, "check: %s\n", platform::cp1250ToUtf8(v.Chyba.empty() ? "cannot open the area" : v.Chyba).c_str());
        return 1;
    }
    for (const TNalez& n : ZkontrolujOblast(oblast, limity, slozka))
        std::printf("%s\t%s\t%s\t%s\n", sloupec(n.IDText).c_str(), sloupec(n.Nazev).c_str(), sloupec(n.Chyba).c_str(),
                    sloupec(n.Detail).c_str());
    return 0;
}
