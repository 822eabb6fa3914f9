// The GPX route writer: a route as a GPX 1.1 file of waypoints, a route through the places and a
// timed track over every shape point.
#pragma once
#include <array>
#include <filesystem>
#include <string>

#include "platform/DatumCas.h"

class TTrasa;
class TNazvyKonstant;
struct TSluzbaVysek;

// The choices of a GPX export. A mode stays negated while its kind is switched off, so the point
// choice survives; only a positive value writes the kind.
struct TVolbyGpx {
    // waypoints (1 every place, 2 named places), track (1 on), route (1 every shape point,
    // 2 every place, 3 first, last and named places)
    std::array<int, 3> CoExportovat{-2, 1, -1};
    bool ExportNazvu = false; // false: points are named "WP 1", "WP 2", ...
    bool Diakritika = true;
    bool AutoNazev = true;        // itinerary texts instead of the places' names
    platform::TDatumCas Start = 0; // local date and time of the start
    double Rychlost = 10;          // km/h, for the track's time stamps
};

// The program's web host, in the creator attribute and the route's and track's comments.
inline constexpr const char* WebProgramu = "www.sordana.cz";

struct TVysledekZapisuGpx {
    bool Ok = false;
    std::string Chyba;                  // why nothing was written (UTF-8)
    std::filesystem::path Soubor;       // the file written, its extension added where missing
    int BezVysky = 0;                   // track shape points written without a height
    std::string ChybaVysek;             // why the service gave no heights, when it was asked
};

// The first line of every GPX file the program writes: the XML declaration and the opening
// gpx element with its namespaces, creator and schema location (no line end).
std::string HlavickaGpx();

// The name the file is written under: ".gpx" appended unless the name ends with it in any case.
std::filesystem::path JmenoSouboruGpx(const std::filesystem::path& soubor);
// The same for any extension, given with its dot in lower case.
std::filesystem::path JmenoSPriponou(const std::filesystem::path& soubor, const std::string& pripona);

// The local date-time as UTC, by the zone's rules at that instant (not today's offset).
platform::TDatumCas MistniNaUtc(platform::TDatumCas mistni);

// Writes the route. Shape-point heights of the track are asked of `sluzba` in one batch when it
// is given; those it does not answer are written without a height. A track at a speed that is
// not above 0 is refused before anything is written. The file is replaced atomically.
TVysledekZapisuGpx UlozDoGpx(const TTrasa& trasa, const std::filesystem::path& soubor, const TVolbyGpx& volby,
                             const TNazvyKonstant& nazvy, const TSluzbaVysek* sluzba = nullptr);

// Text for an XML element or attribute: & < > " ' escaped; any other text comes out unchanged.
std::string EscapujXml(const std::string& text);

// A number as GPX's decimal type takes it: the digits of the general format (15 significant at
// most), always in plain decimal form, never with an exponent (4E-7 is "0.0000004"). A value
// that is not finite is written in the general format.
void PridejDesetinne(std::string& s, double v);
