// One loaded GPS file, and the coordinate texts of its points.
#include "gps/Gps.h"

#include "model/Pomocne.h"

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
