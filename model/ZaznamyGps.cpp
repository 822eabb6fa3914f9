// Copying of GPS points, waypoints and tracks.
#include "model/ZaznamyGps.h"

void TPlt::Kopiruj(TPlt* cil) const
{
    if (!cil || cil == this)
        return;
    cil->ZemDelka = ZemDelka;
    cil->ZemSirka = ZemSirka;
    cil->Vyska = Vyska;
    cil->Nazev = Nazev;
    cil->Komentar = Komentar;
    cil->Cas = Cas;
    cil->Datum = Datum;
}

void TWpt::Kopiruj(TWpt* cil) const
{
    if (!cil || cil == this)
        return;
    TPlt::Kopiruj(cil);
    cil->Popis = Popis;
    cil->Odkaz = Odkaz;
    cil->Druh = Druh;
    cil->Typ = Typ;
}

void TTrack::Kopiruj(TTrack* cil) const
{
    if (!cil)
        return;
    // Counted first, so that copying a track into itself ends after its own points.
    std::size_t n = size();
    auto it = begin();
    for (std::size_t i = 0; i < n; ++i, ++it) {
        auto* bod = new TPlt;
        (*it)->Kopiruj(bod);
        cil->push_back(bod);
    }
    cil->Nazev = Nazev;
    cil->Komentar = Komentar;
}
