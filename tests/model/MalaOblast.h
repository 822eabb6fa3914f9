// Small areas built item by item in memory for the tests of the journal, the area edits and the
// queries, and a progress bar that remembers its positions.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"

namespace mala {

using Body = std::vector<std::pair<double, double>>;

// A place appended at the end of the list (the lists' order is the test's to choose).
inline TUzel* misto(TOblast& o, int id, const std::string& nazev, double x, double y, double vyska = 300,
                    int druh = 0)
{
    auto* u = new TUzel;
    u->ID = id;
    u->Nazev = nazev;
    u->ZemDelka = x;
    u->ZemSirka = y;
    u->Vyska = vyska;
    u->Druh = druh;
    o.Uzly->Pridej(u);
    return u;
}

inline void naplnBody(TBody& seznam, const Body& body)
{
    seznam.SmazVse();
    for (const auto& [x, y] : body)
        seznam.Pridej(x, y);
}

// A path from a to b, attached to both places.
inline THrana* cesta(TOblast& o, int id, TUzel* a, TUzel* b, double delka, const Body& tvar = {},
                     const Body& profil = {}, const std::string& nazev = {})
{
    auto* h = new THrana;
    h->ID = id;
    h->Nazev = nazev;
    h->Delka = delka;
    h->NastavUzel(1, a);
    h->NastavUzel(2, b);
    h->IDUzlu1 = a->ID;
    h->IDUzlu2 = b->ID;
    naplnBody(*h->Tvar, tvar);
    naplnBody(*h->Profil, profil);
    a->PridejHranu(h);
    b->PridejHranu(h);
    o.Hrany->Pridej(h);
    return h;
}

inline TEntita* objekt(TOblast& o, int id, const std::string& nazev, const Body& body = {{16.0, 49.0}})
{
    auto* e = new TEntita;
    e->ID = id;
    e->Nazev = nazev;
    naplnBody(*e->Body, body);
    o.Entity->Pridej(e);
    return e;
}

inline Body body(const TBody& seznam)
{
    Body v;
    for (const TBod* b : seznam.Body())
        v.emplace_back(b->x, b->y);
    return v;
}

inline std::vector<TUzel*> mista(TOblast& o)
{
    std::vector<TUzel*> v;
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi())
        v.push_back(u);
    return v;
}

inline std::vector<THrana*> cesty(TOblast& o)
{
    std::vector<THrana*> v;
    for (THrana* h = o.Hrany->VratPrvni(); h; h = o.Hrany->VratDalsi())
        v.push_back(h);
    return v;
}

inline std::vector<TEntita*> objekty(TOblast& o)
{
    std::vector<TEntita*> v;
    for (TEntita* e = o.Entity->VratPrvni(); e; e = o.Entity->VratDalsi())
        v.push_back(e);
    return v;
}

class Prubeh : public TPrubeh {
public:
    int Pozice() const override { return pozice; }
    void NastavPozici(int p) override
    {
        pozice = p;
        historie.push_back(p);
    }
    int pozice = 0;
    std::vector<int> historie;
};

} // namespace mala
