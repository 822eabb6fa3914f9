// Maintainer command: writes the demo map and its update service, `demo OUT`, or points the
// settings at them, `demo --settings MAP_FOLDER SERVICE_URL`.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "platform/Soubor.h"
#include "platform/Zip.h"
#include "tools/gen/Demo.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--settings") {
        std::string mapy = fs::absolute(argv[2]).string();
        if (mapy.empty() || mapy.back() != '/')
            mapy += '/';
        platform::TRegistr reg;
        reg.WriteCesta("Prostredi", "SlozkaMap", mapy);
        reg.WriteString("Sluzby", "AdresaAktualizaci", argv[3]);
        reg.WriteString("Sluzby", "AdresaWebu", argv[3]);
        // The first run opens the first demo area; later runs reopen what was open at close.
        if (!reg.ValueExists("Form1", "OtevrenaOblast"))
            reg.WriteString("Form1", "OtevrenaOblast", std::to_string(gen::kDemoCisla[0]));
        if (!reg.ValueExists("Prostredi", "OtevreniOblasti"))
            reg.WriteBool("Prostredi", "OtevreniOblasti", true);
        std::string chyba;
        if (!reg.Sync(&chyba)) {
            std::fprintf(stderr, "demo: the settings could not be written: %s\n", chyba.c_str());
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: demo OUT | demo --settings MAP_FOLDER SERVICE_URL\n");
        return 2;
    }
    const std::string chyba = gen::vytvorDemo(argv[1]);
    if (!chyba.empty()) {
        std::fprintf(stderr, "demo: %s\n", chyba.c_str());
        return 1;
    }
    return 0;
}
