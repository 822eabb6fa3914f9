// Maintainer command: `edit MAP_FOLDER K SCRIPT OUT_FOLDER` opens area K of a map folder, replays
// its edit file K.txt when there is one (as loading the user's edits does, without its question),
// runs the script's commands in order with editing mode on, each through the code the editing
// dialogs and commands run, and saves area K into OUT_FOLDER with the keep-edits flag set: the
// folder then holds K.obl, K.dat, K.trt and K.txt (the map folder's edit file followed by the
// change lines of the script). Prints one line per created item ("place <ID>", "path <ID>",
// "object <ID>", "media <ID>") in creation order.
// Exit 0; 1 when a command is refused (the dialog's message on stderr, nothing saved) or the area
// cannot be read or saved; 2 on bad usage (wrong arguments, a script line that is no command, an
// OUT_FOLDER that already holds area K's files).
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "editing/SkriptUprav.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Zurnal.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"

namespace fs = std::filesystem;

namespace {

const char* const Pripony[] = {".obl", ".dat", ".trt", ".txt"};

int pouziti(const std::string& duvod)
{
    if (!duvod.empty())
        std::fprintf(stderr, "edit: %s\n", duvod.c_str());
    std::fprintf(stderr, "usage: edit MAP_FOLDER K SCRIPT OUT_FOLDER\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5)
        return pouziti({});
    const fs::path mapy = argv[1];
    const std::string cislo = argv[2];
    const fs::path skript = argv[3];
    const fs::path vystup = argv[4];
    // The area number becomes a file name: digits only.
    if (cislo.empty() || cislo.size() > 9 || cislo.find_first_not_of("0123456789") != std::string::npos)
        return pouziti("the area number must be digits only: '" + cislo + "'");
    std::error_code ec;
    for (const char* p : Pripony)
        if (fs::exists(vystup / (cislo + p), ec))
            return pouziti(vystup.string() + " already holds " + cislo + p);
    const auto text = platform::readFile(skript);
    if (!text)
        return pouziti("cannot read the script " + skript.string());

    TOblast o;
    o.NastavSoubor(cislo);
    const auto n = o.Nacti(mapy, true, true);
    if (!n) {
        std::fprintf(stderr, "edit: %s\n", platform::cp1250ToUtf8(n.Chyba).c_str());
        return 1;
    }
    if (fs::exists(mapy / (cislo + ".txt"), ec)) {
        const TVysledekReplaye r = NactiUpravy(o, mapy, nullptr);
        if (!r.Chyba.empty()) {
            std::fprintf(stderr, "edit: %s\n", platform::cp1250ToUtf8(r.Chyba).c_str());
            return 1;
        }
    }

    // Media keep the file they were read from: relative names start at the script, made absolute.
    TStavSkriptu stav(o, TNazvyKonstant::Vestavene(), fs::absolute(skript, ec).parent_path());
    stav.SlozkaMap = mapy;
    const TVysledekSkriptu v = SpustSkript(stav, *text);
    if (v.Konec == TKonecPrikazu::Odmitnuto) {
        std::fprintf(stderr, "%s\n", stav.Zprava.c_str());
        return 1;
    }
    if (v.Konec == TKonecPrikazu::Chybne)
        return pouziti(skript.string() + ":" + std::to_string(v.Radek) + ": " + stav.Zprava);

    fs::create_directories(vystup, ec);
    if (ec) {
        std::fprintf(stderr, "edit: cannot create %s: %s\n", vystup.c_str(), ec.message().c_str());
        return 1;
    }
    for (const char* p : {".trt", ".txt"}) {
        const fs::path zdroj = mapy / (cislo + p);
        if (!fs::exists(zdroj, ec))
            continue;
        fs::copy_file(zdroj, vystup / (cislo + p), ec);
        if (ec) {
            std::fprintf(stderr, "edit: cannot copy %s: %s\n", zdroj.c_str(), ec.message().c_str());
            return 1;
        }
    }
    // Saved as in editing mode with the user's edits kept, without back-ups beside the result.
    o.UkladatReport = true;
    o.ZalohovatOblast = false;
    o.ZalohovatTrasy = false;
    const auto u = o.Uloz(vystup);
    if (!u) {
        std::fprintf(stderr, "edit: %s\n", platform::cp1250ToUtf8(u.Chyba).c_str());
        return 1;
    }
    for (const std::string& radek : stav.Vytvorene)
        std::printf("%s\n", radek.c_str());
    return 0;
}
