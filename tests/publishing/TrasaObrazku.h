// A generated area in a scratch map folder with a route over it, stored as a separate route file:
// the subject of the picture export's tests.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "tests/support/TestSupport.h"
#include "tools/TrasaPresOblast.h"
#include "tools/gen/Generator.h"

namespace trasaobrazku {

// Area `cislo` of `mist` places generated into `mapy`, loaded, with a route of about `km`.
struct TOblastSTrasou {
    std::unique_ptr<TOblast> oblast;
    std::unique_ptr<TTrasa> trasa;

    bool Vytvor(const std::filesystem::path& mapy, int cislo, int mist = 150, double km = 8.0, int seed = 11)
    {
        std::filesystem::create_directories(mapy);
        gen::Nastaveni n;
        n.mist = mist;
        n.cislo = cislo;
        n.seed = std::uint64_t(seed);
        if (!gen::generuj(n, mapy).Ok())
            return false;
        oblast = std::make_unique<TOblast>();
        oblast->NastavSoubor(std::to_string(cislo));
        if (!oblast->Nacti(mapy, true, true))
            return false;
        trasa = trasapresoblast::NajdiTrasu(*oblast, km, 3);
        return trasa && trasa->Delka > 0;
    }
    // The route as a separate route file.
    bool Uloz(const std::filesystem::path& soubor) { return bool(UlozTrasuDoSouboru(*oblast, soubor, *trasa)); }
};

} // namespace trasaobrazku
