// Fuzz target for the update service's replies: the update list and an area package, both from
// any bytes, never crash, and only area numbers and the package's exact member names come out.
// The package also goes through the installer into a map folder holding an older area: either
// the area it leaves opens in full, or the folder is exactly as it was.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "model/SeznamAktualizaci.h"
#include "model/Instalace.h"
#include "model/Oblast.h"
#include "model/TrasyOblasti.h"
#include "platform/Kodovani.h"
#include "platform/Zip.h"

namespace fs = std::filesystem;

namespace {

const char kStaraObl[] = "OLD AREA";
const char kStaraDat[] = "OLD MEDIA";

// One map folder for the whole run, in a fresh folder of its own, removed at exit.
char gSlozka[4096];

void smazSlozku()
{
    std::error_code ec;
    fs::remove_all(gSlozka, ec);
}

fs::path slozkaMap()
{
    if (!gSlozka[0]) {
        const std::string vzor = (fs::temp_directory_path() / "sordana-fuzz-XXXXXX").string();
        if (vzor.size() >= sizeof gSlozka)
            std::abort();
        vzor.copy(gSlozka, vzor.size());
        if (!::mkdtemp(gSlozka))
            std::abort();
        std::atexit(smazSlozku);
    }
    return gSlozka;
}

void zapis(const fs::path& p, const char* obsah)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << obsah;
    if (!f)
        std::abort();
}

std::string precti(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::set<std::string> jmena(const fs::path& slozka)
{
    std::set<std::string> s;
    for (const auto& e : fs::directory_iterator(slozka))
        s.insert(e.path().filename().string());
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bajty(reinterpret_cast<const char*>(data), size);
    for (const TZaznamAktualizace& z : RozeberSeznamAktualizaci(platform::iso88592ToCp1250(bajty))) {
        if (!JeCisloOblasti(z.Cislo) || z.Nazev.empty())
            std::abort();
        (void)JeNovejsi(z.Datum, 0);
    }
    platform::TZip zip;
    std::string chyba;
    if (zip.Otevri(bajty, chyba)) {
        for (const std::string& jm : zip.Nazvy()) {
            (void)platform::jeBezpecneJmenoClenu(jm);
            (void)zip.Precti(jm, chyba, 1u << 20);
        }
    }

    const fs::path slozka = slozkaMap();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(slozka))
        fs::remove_all(e.path(), ec);
    zapis(slozka / "12.obl", kStaraObl);
    zapis(slozka / "12.dat", kStaraDat);
    // A small cap keeps every run short; the cap itself is part of what is fuzzed.
    const TVysledekInstalace v = InstalujBalicek(bajty, "12", slozka, true, 4u << 20);
    if (v.Ok) {
        TOblast o;
        o.NastavSoubor("12");
        if (!o.Nacti(slozka, true, true).Ok() || o.ID != 12)
            std::abort();
        // The routes installed with the area are the area's own: each reads and is complete.
        if (fs::exists(slozka / "12.trt")) {
            std::vector<std::unique_ptr<TTrasa>> trasy;
            if (CtiZaznamyTras(precti(slozka / "12.trt"), *o.Uzly, *o.Hrany, trasy))
                std::abort();
            for (const auto& t : trasy)
                if (!t->Kompletni)
                    std::abort();
        }
        const auto j = jmena(slozka);
        if (j != std::set<std::string>{"12.obl", "12.dat"} && j != std::set<std::string>{"12.obl", "12.dat", "12.trt"})
            std::abort();
    } else {
        if (v.Chyba.empty() || precti(slozka / "12.obl") != kStaraObl || precti(slozka / "12.dat") != kStaraDat
            || jmena(slozka) != std::set<std::string>{"12.obl", "12.dat"})
            std::abort();
    }
    return 0;
}
