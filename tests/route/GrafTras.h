// A small trail graph for the route tests: places and paths built by hand, owned by the graph.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/Trasa.h"

namespace graftras {

class Graf {
public:
    ~Graf()
    {
        // The lists only refer to the places and paths; the graph owns them.
        for (auto* h : hrany) delete h;
        for (auto* u : uzly) delete u;
    }

    TUzel* Misto(int id, const std::string& nazev, double vyska)
    {
        auto* u = new TUzel;
        u->ID = id;
        u->Nazev = nazev;
        u->Vyska = vyska;
        u->ZemDelka = 18.0 + id * 0.01;
        u->ZemSirka = 49.0 + id * 0.01;
        uzly.push_back(u);
        Uzly.Pridej(u);
        return u;
    }

    // A path from a to b of the given length with profile points (distance from a, height).
    THrana* Cesta(int id, TUzel* a, TUzel* b, double delka,
                  const std::vector<std::pair<double, double>>& profil = {})
    {
        auto* h = new THrana;
        h->ID = id;
        h->NastavUzel(1, a);
        h->NastavUzel(2, b);
        h->IDUzlu1 = a ? a->ID : -1;
        h->IDUzlu2 = b ? b->ID : -1;
        h->Delka = delka;
        for (const auto& [d, v] : profil) {
            auto* bod = new TBod;
            bod->x = d;
            bod->y = v;
            h->Profil->Pridej(bod);
        }
        if (a) a->PridejHranu(h);
        if (b) b->PridejHranu(h);
        hrany.push_back(h);
        Hrany.Pridej(h);
        return h;
    }

    // Takes a path out of the area's list, as deleting it from the map would.
    void OdeberCestu(THrana* h)
    {
        TUkazateleNaHrany nove;
        const int n = Hrany.VratPocet();
        for (int i = 0; i < n; ++i) {
            THrana* x = i == 0 ? Hrany.VratPrvni() : Hrany.VratDalsi();
            if (x != h) nove.Pridej(x);
        }
        while (Hrany.VratPocet() > 0) Hrany.OdstranPosledni();
        const int m = nove.VratPocet();
        for (int i = 0; i < m; ++i) Hrany.Pridej(i == 0 ? nove.VratPrvni() : nove.VratDalsi());
    }

    TUkazateleNaUzly Uzly;
    TUkazateleNaHrany Hrany;

private:
    std::vector<TUzel*> uzly;
    std::vector<THrana*> hrany;
};

// A route through the given places and paths, built the way the route finder builds it.
inline std::unique_ptr<TTrasa> Trasa(TUzel* start, const std::vector<std::pair<THrana*, TUzel*>>& useky)
{
    auto t = std::make_unique<TTrasa>();
    t->PridejStart(start);
    for (const auto& [h, u] : useky)
        t->PridejCestu(h, u);
    return t;
}

inline std::vector<std::pair<double, double>> Profil(const TTrasa& t)
{
    std::vector<std::pair<double, double>> v;
    for (TBod* b = t.Profil->VratPrvni(); b; b = t.Profil->VratDalsi())
        v.emplace_back(b->x, b->y);
    return v;
}

} // namespace graftras
