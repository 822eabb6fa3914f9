// Turning a GPS track into places and paths through the journalled creation commands.
#include "editing/StopaNaMista.h"

#include <cmath>

#include "editing/Prikazy.h"
#include "editing/TextyZeSouboru.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"

namespace {

// A point that stands for a place: an area place, or the new place with that index.
struct TMistoBodu {
    TUzel* Stare = nullptr;
    int Nove = -1;
    bool operator==(const TMistoBodu&) const = default;
};

double delka3d(const TBodPrevodu& a, const TBodPrevodu& b)
{
    const double d = SpocitejVzdalenostKm(a.Delka, a.Sirka, b.Delka, b.Sirka);
    const double dh = (a.Vyska - b.Vyska) / 1000;
    return std::sqrt(dh * dh + d * d);
}

} // namespace

TVysledekPrevodu PrevedStopuNaMistaACesty(TOblast& oblast, const std::vector<TBodPrevodu>& body)
{
    TVysledekPrevodu v;
    const int n = int(body.size());
    if (n == 0 || !oblast.Uzly || !oblast.Hrany)
        return v;

    // First which place each place point stands for, so that a path from a place to itself is
    // refused before anything changes. A point within 50 m of a place made for an earlier point
    // takes that place, as it would once that place stands in the area.
    std::vector<TMistoBodu> plan(static_cast<std::size_t>(n));
    std::vector<int> noveBody; // the point of each new place
    const TMistoBodu zadne;
    TMistoBodu predchozi;
    for (int i = 0; i < n; ++i) {
        const TBodPrevodu& b = body[std::size_t(i)];
        if (!(i == 0 || i == n - 1 || b.Misto))
            continue;
        TMistoBodu m;
        double nejblizsi = DosahMistaKm;
        if (TUzel* u = oblast.Uzly->NajdiNejblizsi(b.Delka, b.Sirka)) {
            const double d = SpocitejVzdalenostKm(u->ZemDelka, u->ZemSirka, b.Delka, b.Sirka);
            if (d <= nejblizsi) {
                m.Stare = u;
                nejblizsi = d;
            }
        }
        for (int k = 0; k < int(noveBody.size()); ++k) {
            const TBodPrevodu& z = body[std::size_t(noveBody[std::size_t(k)])];
            const double d = SpocitejVzdalenostKm(z.Delka, z.Sirka, b.Delka, b.Sirka);
            if (d < nejblizsi) {
                m = {nullptr, k};
                nejblizsi = d;
            }
        }
        if (m == zadne) {
            m.Nove = int(noveBody.size());
            noveBody.push_back(i);
        }
        if (i > 0 && m == predchozi) {
            v.Stav = TVysledekPrevodu::StejnaMista;
            v.Bod = i;
            return v;
        }
        plan[std::size_t(i)] = m;
        predchozi = m;
    }

    std::vector<TUzel*> nova(noveBody.size(), nullptr);
    double L = 0;
    THrana* cesta = nullptr;
    for (int i = 0; i < n; ++i) {
        const TBodPrevodu& b = body[std::size_t(i)];
        if (i > 0)
            L += delka3d(body[std::size_t(i - 1)], b);
        const bool prvni = i == 0, posledni = i == n - 1;
        if (!prvni && !posledni && !b.Misto) {
            cesta->Tvar->Pridej(b.Delka, b.Sirka);
            if (b.Vyska != 0)
                cesta->Profil->Pridej(L, b.Vyska);
            continue;
        }
        const TMistoBodu& m = plan[std::size_t(i)];
        TUzel* misto = m.Stare;
        if (!misto && nova[std::size_t(m.Nove)]) {
            misto = nova[std::size_t(m.Nove)];
        } else if (!misto) {
            misto = new TUzel;
            misto->ZemDelka = b.Delka;
            misto->ZemSirka = b.Sirka;
            misto->Vyska = b.Vyska;
            misto->Nazev = TextZeSouboru(b.Nazev);
            oblast.Uzly->PridejPodleNazvu(misto);
            // The next place ID: the highest in the area + 1.
            ZapisNoveMisto(oblast, misto);
            nova[std::size_t(m.Nove)] = misto;
            v.NovaMista.push_back(misto);
        }
        if (!prvni) {
            cesta->Delka = std::round(L * 1000) / 1000;
            cesta->IDUzlu2 = misto->ID;
            cesta->Uzel2 = misto;
            misto->PridejHranu(cesta);
            ZapisNovouCestu(oblast, cesta);
        }
        if (!posledni) {
            cesta = new THrana;
            cesta->ID = oblast.Hrany->ZjistiNejvyssiID(nullptr) + 1;
            cesta->Uzel1 = misto;
            cesta->IDUzlu1 = misto->ID;
            misto->PridejHranu(cesta);
            oblast.Hrany->Pridej(cesta);
            v.NoveCesty.push_back(cesta);
            L = 0;
        }
    }
    v.Stav = TVysledekPrevodu::Prevedeno;
    return v;
}
