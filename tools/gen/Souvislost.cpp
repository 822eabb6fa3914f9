// Chains of one road kind or trail marking and repeated place names, measured on a loaded area.
#include "tools/gen/Souvislost.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <unordered_map>
#include <vector>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"

namespace gen {

namespace {

// Groups accepted paths into connected chains with a union-find over place numbers, then compares
// each chain's box with the box of all places; a separate tally finds the commonest name. koren
// climbs to the entry that is its own parent and hooks the entries it passes to their
// grandparents, which keeps later climbs short. Retezy joins all paths before it sums up any
// chain, because a root may still change while joining goes on.
int koren(std::vector<int>& rodic, int i)
{
    while (rodic[size_t(i)] != i) {
        rodic[size_t(i)] = rodic[size_t(rodic[size_t(i)])];
        i = rodic[size_t(i)];
    }
    return i;
}

} // namespace

TRetezy Retezy(TOblast& o, const std::function<bool(const THrana&)>& patri, double prah)
{
    TRetezy v;
    std::unordered_map<const TUzel*, int> cislo;
    double zapad = 1e9, vychod = -1e9, jih = 1e9, sever = -1e9;
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi()) {
        cislo.emplace(u, int(cislo.size()));
        zapad = std::min(zapad, u->ZemDelka);
        vychod = std::max(vychod, u->ZemDelka);
        jih = std::min(jih, u->ZemSirka);
        sever = std::max(sever, u->ZemSirka);
    }
    // Reach is divided by the area's width and height, so without places or with a flat box the
    // result stays all zeros.
    if (cislo.empty() || vychod <= zapad || sever <= jih)
        return v;
    std::vector<int> rodic(cislo.size());
    std::iota(rodic.begin(), rodic.end(), 0);
    std::vector<const THrana*> cesty;
    for (THrana* h = o.Hrany->VratPrvni(); h; h = o.Hrany->VratDalsi()) {
        if (!h->Uzel1 || !h->Uzel2 || !patri(*h))
            continue;
        const auto a = cislo.find(h->Uzel1), b = cislo.find(h->Uzel2);
        if (a == cislo.end() || b == cislo.end())
            continue;
        cesty.push_back(h);
        rodic[size_t(koren(rodic, a->second))] = koren(rodic, b->second);
    }
    struct Rozsah {
        double zapad = 1e9, vychod = -1e9, jih = 1e9, sever = -1e9, km = 0;
        void zahrn(const TUzel* u)
        {
            zapad = std::min(zapad, u->ZemDelka);
            vychod = std::max(vychod, u->ZemDelka);
            jih = std::min(jih, u->ZemSirka);
            sever = std::max(sever, u->ZemSirka);
        }
    };
    std::map<int, Rozsah> retezy;
    for (const THrana* h : cesty) {
        // All joins are done, so paths of one chain now share one root and one entry.
        Rozsah& r = retezy[koren(rodic, cislo[h->Uzel1])];
        r.zahrn(h->Uzel1);
        r.zahrn(h->Uzel2);
        r.km += h->Delka;
        v.delkaKm += h->Delka;
    }
    v.retezu = int(retezy.size());
    double dlouhych = 0;
    for (const auto& [k, r] : retezy) {
        // A chain spanning 0.2 of 0.4 degrees in longitude and 0.1 of 0.4 in latitude reaches
        // max(0.5, 0.25) = 0.5.
        const double dosah = std::max((r.vychod - r.zapad) / (vychod - zapad), (r.sever - r.jih) / (sever - jih));
        v.nejdelsi = std::max(v.nejdelsi, dosah);
        if (dosah >= prah)
            dlouhych += r.km;
    }
    v.vDlouhych = v.delkaKm > 0 ? dlouhych / v.delkaKm : 0;
    return v;
}

TOpakovaniNazvu NejcastejsiNazev(TOblast& o)
{
    std::map<std::string, int> pocty;
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi())
        if (!u->Nazev.empty())
            ++pocty[u->Nazev];
    TOpakovaniNazvu v;
    // The map is sorted and the comparison strict, so among equally frequent names the first in
    // byte order wins.
    for (const auto& [nazev, krat] : pocty)
        if (krat > v.krat)
            v = {nazev, krat};
    return v;
}

} // namespace gen
