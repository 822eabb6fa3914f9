// A route of a given length walked over an area's trail graph, for the profile picture and the
// profile benchmark: from the first place, each step takes the path of the current place used
// least so far (never straight back unless it is a dead end).
// TODO(replace): build these routes with the route search once it is available here.
#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "route/Trasa.h"

namespace prochazka {

inline std::unique_ptr<TTrasa> ProjdiOblast(TOblast& oblast, double km, std::uint64_t seed = 1)
{
    auto trasa = std::make_unique<TTrasa>();
    TUzel* misto = oblast.Uzly->VratPrvni();
    // A place in the middle of the list is more likely to lie inside the area.
    for (int i = 0, n = oblast.Uzly->VratPocet() / 2; i < n && misto; ++i)
        misto = oblast.Uzly->VratDalsi();
    if (!misto)
        return trasa;
    trasa->PridejStart(misto);
    std::map<const THrana*, int> pouziti;
    const THrana* posledni = nullptr;
    std::uint64_t stav = seed * 0x9E3779B97F4A7C15ull + 1;
    while (trasa->Delka < km) {
        THrana* volba = nullptr;
        int nejmene = 1 << 30;
        std::uint64_t nejlepsiLos = 0;
        for (THrana* h : misto->Hrany()) {
            if (!h || !h->VratUzel(1) || !h->VratUzel(2))
                continue;
            // One-way paths only from their first end.
            if (h->SeznamPesi.Obsahuje(DruhPesiJednosmerka) && h->VratUzel(2) == misto)
                continue;
            const int n = pouziti[h] + (h == posledni ? 1000 : 0);
            stav = stav * 6364136223846793005ull + 1442695040888963407ull;
            const std::uint64_t los = stav >> 33;
            if (n < nejmene || (n == nejmene && los > nejlepsiLos)) {
                volba = h;
                nejmene = n;
                nejlepsiLos = los;
            }
        }
        if (!volba)
            break;
        TUzel* cil = volba->VratUzel(1) == misto ? volba->VratUzel(2) : volba->VratUzel(1);
        trasa->PridejCestu(volba, cil);
        ++pouziti[volba];
        posledni = volba;
        misto = cil;
    }
    return trasa;
}

} // namespace prochazka
