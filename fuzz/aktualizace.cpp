// Fuzz target for the update service's replies: the update list and an area package, both from
// any bytes, never crash, and only area numbers and the package's exact member names come out.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/Aktualizace.h"
#include "platform/Kodovani.h"
#include "platform/Zip.h"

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
    return 0;
}
