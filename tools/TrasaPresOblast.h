// A long route over an area for the profile picture and the profile benchmark: legs found by the
// route search between places picked in a fixed pseudo-random order, joined until the route is
// long enough.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "route/Hledani.h"
#include "model/Trasa.h"

namespace trasapresoblast {

inline std::unique_ptr<TTrasa> NajdiTrasu(TOblast& oblast, double km, std::uint64_t seed = 1)
{
    auto trasa = std::make_unique<TTrasa>();
    std::vector<TUzel*> mista;
    for (TUzel* u = oblast.Uzly->VratPrvni(); u; u = oblast.Uzly->VratDalsi())
        mista.push_back(u);
    if (mista.size() < 2)
        return trasa;
    static const std::array<bool, 30> vse = [] {
        std::array<bool, 30> a{};
        a.fill(true);
        return a;
    }();
    TNastaveniHledani nastaveni;
    nastaveni.typy = vse;
    nastaveni.znaceni = vse;
    TUkazateleNaTrasy useky;
    TStavHledani stav;
    std::uint64_t los = seed * 0x9E3779B97F4A7C15ull + 1;
    auto dalsi = [&] {
        los = los * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<size_t>((los >> 33) % mista.size());
    };
    TUzel* tady = mista[dalsi()];
    trasa->PridejStart(tady);
    for (int pokusu = 0; trasa->Delka < km && pokusu < 1000; ++pokusu) {
        TUzel* cil = mista[dalsi()];
        if (cil == tady)
            continue;
        TUkazateleNaHrany kandidati;
        TTrasa* usek = VyhledejUsek(*oblast.Uzly, useky, stav, tady, cil, nullptr, nastaveni, &kandidati,
                                    nullptr, 0);
        if (!usek)
            continue;
        bool vCache = false;
        for (TTrasa* t = useky.VratPrvni(); t && !vCache; t = useky.VratDalsi())
            vCache = t == usek;
        trasa->PridejTrasu(*usek);
        if (!vCache)
            delete usek;
        tady = cil;
    }
    useky.SmazVse();
    return trasa;
}

} // namespace trasapresoblast
