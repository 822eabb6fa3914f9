// What the map view reads of the country object: its box around all areas, and the area
// sheets under a pixel as a list of catalogue headers.
#include "mapview/Mapa.h"

#include "model/Stat.h"

TObdelnikMapy OkrajeStatu(const TStat& stat)
{
    return {stat.Vychod, stat.Sever, stat.Zapad, stat.Jih};
}

THlavicky* TMapa::NajdiOblastiVBode(int x, int y) const
{
    // The list refers to the catalogue's headers; its owner frees only the list.
    auto* v = new THlavicky(false);
    for (const TOblastMapy& r : OblastiMapy)
        if (r.Hlavicka && ListObsahuje(r, x, y))
            v->Pridej(r.Hlavicka);
    return v;
}
