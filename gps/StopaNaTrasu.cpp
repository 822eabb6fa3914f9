// Turning a GPS track into a route: a place per point, a path per step, and the top speed.
#include "gps/StopaNaTrasu.h"

#include <cmath>

#include "gps/Gps.h"
#include "model/Pomocne.h"

TTrasaStopy::~TTrasaStopy() = default;

std::unique_ptr<TTrasaStopy> PrevedStopuNaTrasu(const TTrack& stopa, int rezim, double& maxRychlost)
{
    maxRychlost = 0;
    double rychlost = 0;
    auto trasa = std::make_unique<TTrasaStopy>();
    trasa->Nazev = stopa.Nazev;
    trasa->VlastniUzly.reserve(stopa.size());
    if (!stopa.empty())
        trasa->VlastniHrany.reserve(stopa.size() - 1);

    const TPlt* predchoziBod = nullptr;
    TUzel* predchozi = nullptr;
    int k = 0;
    for (const TPlt* bod : stopa) {
        ++k;
        auto misto = std::make_unique<TUzel>();
        misto->Nazev = bod->Nazev;
        misto->Text = bod->Komentar;
        misto->ZemDelka = bod->ZemDelka;
        misto->ZemSirka = bod->ZemSirka;
        misto->ID = k;
        // The speed place k shows is the one known before its own step is worked out.
        if (rezim == 1)
            misto->Vyska = rychlost;
        else if (bod->Vyska != 0)
            misto->Vyska = bod->Vyska;
        else if (predchozi)
            misto->Vyska = predchozi->Vyska;
        TUzel* tady = misto.get();
        trasa->VlastniUzly.push_back(std::move(misto));

        if (!predchozi) {
            trasa->PridejStart(tady);
        } else {
            const double d = SpocitejVzdalenostKm(predchozi->ZemDelka, predchozi->ZemSirka, tady->ZemDelka,
                                                  tady->ZemSirka);
            const double hodin = ((bod->Datum + bod->Cas) - (predchoziBod->Datum + predchoziBod->Cas)) * 24;
            if (hodin > 0) {
                rychlost = d / hodin;
                if (rychlost >= maxRychlost)
                    maxRychlost = rychlost;
            }
            auto cesta = std::make_unique<THrana>();
            cesta->ID = k;
            cesta->NastavUzel(1, predchozi);
            cesta->NastavUzel(2, tady);
            cesta->IDUzlu1 = k - 1;
            cesta->IDUzlu2 = k;
            // The points' own heights: a filled-in height is not a measured climb.
            const double dh = (predchoziBod->Vyska - bod->Vyska) / 1000;
            cesta->Delka = std::sqrt(d * d + dh * dh);
            predchozi->PridejHranu(cesta.get());
            tady->PridejHranu(cesta.get());
            trasa->PridejCestu(cesta.get(), tady);
            trasa->VlastniHrany.push_back(std::move(cesta));
        }
        predchozi = tady;
        predchoziBod = bod;
    }
    return trasa;
}
