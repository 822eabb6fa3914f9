// Maintainer command: installs one area package into a map folder exactly as the update worker
// does (checks, staging, replacement of the pair; the user's edit file is not replayed),
// `install PACKAGE.zip MAP_FOLDER`. The area number is the package's file name, N.zip. Exit 0 with
// what was installed, 1 with why the package was refused (the map folder is then as it was), 2
// for wrong arguments.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "model/Instalace.h"
#include "platform/Soubor.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: install PACKAGE.zip MAP_FOLDER\n");
        return 2;
    }
    const std::filesystem::path balicek = argv[1];
    const std::filesystem::path slozka = argv[2];
    const std::string cislo = balicek.stem().string();
    if (balicek.extension() != ".zip" || !JeCisloOblasti(cislo)) {
        std::fprintf(stderr, "install: the package must be named N.zip, N the area number (1 to 3 digits): %s\n",
                     balicek.c_str());
        return 2;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(slozka, ec)) {
        std::fprintf(stderr, "install: no map folder %s\n", slozka.c_str());
        return 2;
    }
    auto zip = platform::readFile(balicek);
    if (!zip) {
        std::fprintf(stderr, "install: cannot read %s\n", balicek.c_str());
        return 1;
    }
    const TVysledekInstalace v = InstalujBalicek(std::move(*zip), cislo, slozka, false);
    if (!v.Ok) {
        std::fprintf(stderr, "install: refused %s: %s\n", balicek.c_str(), v.Chyba.c_str());
        return 1;
    }
    std::printf("installed area %s into %s: %s\n", cislo.c_str(), slozka.c_str(), v.Popis.c_str());
    return 0;
}
