// GPS data in memory: copying of points, waypoints and tracks, and coordinate texts.
#include "gps/Gps.h"

#include "model/Pomocne.h"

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

TGpx::~TGpx()
{
    // Routes, then tracks, then waypoints, as the lists were documented to go.
    Routes.SmazVse();
    Tracks.SmazVse();
    Wpts.SmazVse();
}

std::string VratTextSouradnice(const TPlt* bod, int ktera, int zapis)
{
    if (!bod)
        return {};
    return ktera != 0 ? PrevedSouradniciNaText(bod->ZemSirka, true, zapis)
                      : PrevedSouradniciNaText(bod->ZemDelka, false, zapis);
}
