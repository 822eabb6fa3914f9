// Writes the inputs of the web page pictures under docs/: a route of a few kilometres over an area
// saved as a route file, and a diary holding that route as a trip with a Czech name, weather, wind
// and description, plus a trip without a route. tools/snimek-web.sh turns them into pages with
// sordana-webpage and renders those in a headless browser.
// Usage: snimek-web MAP_FOLDER AREA OUT_DIR
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "diary/Denik.h"
#include "model/Oblast.h"
#include "model/TrasyOblasti.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"
#include "tools/TrasaPresOblast.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s MAP_FOLDER AREA OUT_DIR\n", argv[0]);
        return 2;
    }
    const fs::path mapy = argv[1], ven = argv[3];
    TOblast oblast;
    oblast.NastavSoubor(argv[2]);
    if (!oblast.Nacti(mapy, true, true)) {
        std::fprintf(stderr, "area %s could not be read from %s\n", argv[2], mapy.c_str());
        return 1;
    }
    const auto trasa = trasapresoblast::NajdiTrasu(oblast, 3.0, 5);
    if (trasa->Delka <= 0) {
        std::fprintf(stderr, "no route found over area %s\n", argv[2]);
        return 1;
    }
    fs::create_directories(ven);
    const fs::path soubor = ven / "Okruh přes hřebeny.t";
    if (!UlozTrasuDoSouboru(oblast, soubor, *trasa)) {
        std::fprintf(stderr, "%s could not be written\n", soubor.c_str());
        return 1;
    }

    TDenik denik(ven / "denik.dnz");
    auto* v = new TVylet;
    v->ID = 1;
    v->Nazev = platform::utf8ToCp1250("Okruh přes hřebeny");
    v->Text = platform::utf8ToCp1250("Ráno mlha, odpoledne slunce; zpět přes Žďár.");
    v->Datum = *platform::encodeDate(2026, 9, 12);
    v->Pocasi = 2;
    v->Vitr = 2;
    v->UlozenySoubor = "1.t";
    const std::optional<std::string> obsah = platform::readFile(soubor);
    if (!obsah)
        return 1;
    if (!denik.PridejClen("1.t", *obsah))
        return 1;
    denik.Pridej(v);
    auto* bez = new TVylet;
    bez->ID = 2;
    bez->Nazev = platform::utf8ToCp1250("Večerní projížďka");
    bez->Datum = *platform::encodeDate(2026, 8, 30);
    bez->Vzdalenost = 23.4;
    bez->Pocasi = 1;
    denik.Pridej(bez);
    if (!denik.Uloz(ven / "denik.dnz")) {
        std::fprintf(stderr, "the diary could not be written\n");
        return 1;
    }
    std::printf("%s\n%s\n", soubor.c_str(), (ven / "denik.dnz").c_str());
    return 0;
}
