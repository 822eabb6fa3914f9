// OziExplorer track files (".plt") and waypoint files (".wpt"): the readers.
#pragma once
#include <filesystem>

#include "gps/GpxCteni.h"

// Reads the track file into `gpx`, replacing its tracks, routes and waypoints: a segment flag
// "1" (and the first point) starts a new track; altitudes are feet, "-777" or below 0 meaning
// none; the day count of field 5 gives the date and time. Only tracks are filled. A point off
// the globe is left out and counted. A number that does not convert, or a file of more than
// MaxBoduSouboru points, stops the reading and keeps what came before.
TVysledekGpx NactiZPlt(TGpx& gpx, const std::filesystem::path& soubor, const TSluzbaVysek* sluzba = nullptr);

// Reads the waypoint file into `gpx`, replacing its tracks, routes and waypoints: after four
// header lines one waypoint a line, field 2 its name (byte 209 standing for a comma), 3 and 4
// latitude and longitude, 11 its description, 15 its altitude in feet ("-777" or 0 meaning none).
// A waypoint off the globe is left out and counted.
TVysledekGpx NactiZWpt(TGpx& gpx, const std::filesystem::path& soubor, const TSluzbaVysek* sluzba = nullptr);
