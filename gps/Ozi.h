// OziExplorer track files (".plt"): the reader.
#pragma once
#include <filesystem>

#include "gps/GpxCteni.h"

// Reads the track file into `gpx`, replacing its tracks, routes and waypoints: a segment flag
// "1" (and the first point) starts a new track; altitudes are feet, "-777" or below 0 meaning
// none; the day count of field 5 gives the date and time. Only tracks are filled. A number that
// does not convert stops the reading and keeps what came before.
TVysledekGpx NactiZPlt(TGpx& gpx, const std::filesystem::path& soubor, const TSluzbaVysek* sluzba = nullptr);
