// The route as a line for map viewers and navigation devices: KML 2.2, KMZ (that KML zipped as
// "doc.kml") and OziExplorer track files. Every place and every shape point is written, in
// travel order; the writers take no options.
#pragma once
#include <filesystem>

#include "gps/GpxZapis.h"

class TTrasa;

// The placemark is named after the route, or after the file when the route has no name.
TVysledekZapisuGpx UlozDoKml(const TTrasa& trasa, const std::filesystem::path& soubor);
// The KML document is built in memory and zipped as the archive's only member "doc.kml".
TVysledekZapisuGpx UlozDoKmz(const TTrasa& trasa, const std::filesystem::path& soubor);
// Altitudes in feet, " -777.0" for a shape point; the first point opens the track's one segment.
TVysledekZapisuGpx UlozDoPlt(const TTrasa& trasa, const std::filesystem::path& soubor);
