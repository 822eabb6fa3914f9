// The GPX reader: a byte scanner (not an XML parser) that fills a TGpx with the file's tracks,
// routes and waypoints.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "gps/Gps.h"

struct TSluzbaVysek;
struct TChybaCtecky;

// A reader's message for a window: its id in the GPS window's section of the message catalogue
// and the text (UTF-8, a short excerpt) that goes where the catalogue's text has '#'. An empty
// id: no message.
struct TZpravaCteni {
    std::string Id;
    std::string Argument;
};

struct TVysledekGpx {
    // false: the file could not be opened (Chyba says why: it is missing or no regular file) and
    // the TGpx is unchanged
    bool Otevreno = false;
    // Why reading stopped early (a number, date or time that does not convert, a file cut short,
    // too many points), in English; what was read before it stays in the TGpx. Empty when the
    // whole file was read. Zprava is the same for the message catalogue.
    std::string Chyba;
    TZpravaCteni Zprava;
    // Points and waypoints left out because their tag lacked a latitude or a longitude, or gave
    // one off the globe (a latitude beyond 90 degrees either way, a longitude beyond 180).
    int BezPolohy = 0;
    // Points whose height the file does not give and the service did not answer (they keep 0),
    // valid while the TGpx keeps them; with the reason when the service was asked and failed.
    std::vector<const TPlt*> BezVysky;
    std::string ChybaVysek;

    bool Ok() const { return Otevreno && Chyba.empty(); }
};

// An XML date-time stamp (a KML "when"): "yyyy-mm-ddThh:mm:ss", optional fractions of a second
// (dropped), then "Z" or "+hh:mm"/"-hh:mm" for an instant turned into local time by the zone
// rules, or nothing for a local time; a date alone sets the date and no time. False with the
// reason in `chyba` for anything else.
bool CtiCasXml(std::string_view text, TPlt& bod, TChybaCtecky& chyba);

// Reads the GPX file into `gpx`, replacing its tracks, routes and waypoints. Names and comments
// become windows-1250; track times are turned from UTC into local time by the rules in force at
// each instant. Missing heights are asked of `sluzba` in one batch when it is given and set up.
// The caller sets the file name of the TGpx. Only a regular file is read. A point's position is
// the lat and lon of its own tag (quoted either way, blanks allowed around '='); one off the globe
// is left out and counted. Texts follow the declared encoding (UTF-8, windows-1250, ISO-8859-2)
// and have their entities decoded. A file that ends inside a track, a route, a waypoint or the
// gpx element, or gives more than MaxBoduSouboru points, is reported, what was read kept.
TVysledekGpx NactiZGpx(TGpx& gpx, const std::filesystem::path& soubor, const TSluzbaVysek* sluzba = nullptr);
