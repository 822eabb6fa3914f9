// The route as a line for map viewers and navigation devices: KML 2.2, KMZ (that KML zipped as
// "doc.kml") and OziExplorer track files. Every place and every shape point is written, in
// travel order; the writers take no options.
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "gps/GpxZapis.h"

class TTrasa;
class TNazvyKonstant;
struct TVolbyGpx;

// The placemark is named after the route, or after the file when the route has no name.
TVysledekZapisuGpx UlozDoKml(const TTrasa& trasa, const std::filesystem::path& soubor);
// The KML document is built in memory and zipped as the archive's only member "doc.kml".
TVysledekZapisuGpx UlozDoKmz(const TTrasa& trasa, const std::filesystem::path& soubor);
// Altitudes in feet, " -777.0" for a shape point; the first point opens the track's one segment.
TVysledekZapisuGpx UlozDoPlt(const TTrasa& trasa, const std::filesystem::path& soubor);

// The six header lines of an OziExplorer track file announcing `pocet` point lines.
std::string HlavickaPlt(std::size_t pocet);
// One point line: segment code 1 when `zacatek`, the height in feet or " -777.0" for none.
void PridejBodPlt(std::string& s, double sirka, double delka, bool zacatek, std::optional<double> vyska);
// Replaces the file atomically with the bytes; the reason, with the file's name, when it fails.
TVysledekZapisuGpx UlozSoubor(const std::filesystem::path& soubor, const std::string& obsah);

// Formats of the route save dialogs, by their filter's position.
enum TFormatTrasy { FormatGpx = 1, FormatKml, FormatKmz, FormatPlt, FormatWpt };

// The route in one of those formats: GPX with the options, the names and the heights of
// `sluzba` (may be null), the line formats, or its places as waypoints. Any other format is
// refused.
TVysledekZapisuGpx UlozTrasuJako(const TTrasa& trasa, const std::filesystem::path& soubor, int format,
                                 const TVolbyGpx& volby, const TNazvyKonstant& nazvy, const TSluzbaVysek* sluzba);
