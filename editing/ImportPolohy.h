// Positions and outlines read from GPS files for the place dialog (the position and height of a
// file's first or last point) and the map-object dialog (an outline from a file's first path).
#pragma once
#include <filesystem>
#include <optional>

class TBody;

struct TPolohaZeSouboru {
    double Delka = 0;
    double Sirka = 0;
    std::optional<double> Vyska; // only when the file gives one
};

// By the lower-cased extension: ".gps" its points; ".gpx", ".txt", ".kml", ".kmz", ".plt" the
// first path of the file (its height from the first or last profile point when it has a
// profile); ".wpt" the first or last waypoint. Nothing for another extension, a file that cannot
// be read or one without a point.
std::optional<TPolohaZeSouboru> PolohaZeSouboru(const std::filesystem::path& soubor, bool prvni);

// Replaces the outline by the points of a ".gps" file or the shape of the first path of a ".plt",
// ".txt", ".gpx", ".kml" or ".kmz" file (heights not used). False, the outline unchanged, for
// another extension or a file that yields no point.
bool TvarZeSouboru(const std::filesystem::path& soubor, TBody& tvar);
