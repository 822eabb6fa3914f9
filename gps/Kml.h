// KML files and KMZ archives (a KML document "doc.kml" inside a ZIP archive): the readers.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "gps/GpxCteni.h"

// Reads the KML file into `gpx`, replacing its tracks, routes and waypoints: inside a Document,
// a Placemark's LineString becomes a route named after the placemark, its Point a waypoint.
// Coordinate tuples are "lon,lat" or "lon,lat,alt" with signed numbers; an altitude of 0 asks
// the elevation service. A recorded track of the KML extension (Track, also inside a
// MultiTrack) in a placemark becomes a track: its coord elements "lon lat [alt]" are its points,
// its when stamps their times in order (local time, see CtiCasXml). Names go from UTF-8 to
// windows-1250 (or from the encoding the file declares), entities decoded. A position off the
// globe is left out and counted. A tuple or a stamp that does not convert, or a file of more
// than MaxBoduSouboru points, stops the reading and keeps what came before.
TVysledekGpx NactiZKml(TGpx& gpx, const std::filesystem::path& soubor, const TSluzbaVysek* sluzba = nullptr);

// The same over the archive's member "doc.kml", unpacked piece by piece into the reader; it may
// unpack to MaxPomerKmz times the archive's size (MaxDocKml bytes at most). An archive that
// cannot be read, lacks the member or exceeds that counts as opened, with the reason in Chyba
// and the lists emptied.
TVysledekGpx NactiZKmz(TGpx& gpx, const std::filesystem::path& soubor, const TSluzbaVysek* sluzba = nullptr);

// The "doc.kml" member of a KMZ archive, read in memory (within the same limit as NactiZKmz's).
// Null with the reason (prefixed by the file's name) when the archive lacks it or it unpacks
// beyond the limit; otevreno tells whether the file itself could be read.
std::optional<std::string> PrectiDocKml(const std::filesystem::path& soubor, bool& otevreno, std::string& chyba);
