// One loaded GPS file, and the coordinate texts of its points.
#pragma once
#include <string>

#include "model/ZaznamyGps.h"

// One loaded GPS file. The file name is set by whoever loads the file, not by the readers.
class TGpx {
public:
    TGpx() = default;
    ~TGpx();
    TGpx(const TGpx&) = delete;
    TGpx& operator=(const TGpx&) = delete;

    TTracks Tracks;
    TTracks Routes;
    TWpts Wpts;
    std::string NazevSouboru; // UTF-8 path
};

// The text of one coordinate of a point: its latitude when `ktera` is not 0, else its longitude,
// in notation 0 (degrees), 1 (degrees and minutes) or 2 (degrees, minutes and seconds), with the
// hemisphere letter and none for exactly 0. Empty for a null point.
std::string VratTextSouradnice(const TPlt* bod, int ktera, int zapis);
