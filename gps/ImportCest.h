// Path shapes for the map editor from recorded GPS files: OziExplorer tracks, tab-separated track
// texts, KML and KMZ line strings and GPX tracks and routes become new paths with shape points, profile points and a
// length; a GPS utility text becomes a list of points.
#pragma once
#include <filesystem>
#include <string>

class TBody;
class TUkazateleNaHrany;
struct TSluzbaVysek;

struct TVysledekImportu {
    bool Otevreno = false; // false: the file could not be opened and nothing was added
    // The conversion error that ended the reading ("'x' is not a valid floating point value");
    // what was added before it stays.
    std::string Chyba;
    bool Ok() const { return Otevreno && Chyba.empty(); }
};

// What shapes the new paths: every step's length is multiplied by `koeficient`; the first path
// gets the ID `prvniID` and each further one the next; with `orezat` a path's profile holds only
// its inner points (its end places carry the end heights).
struct TVolbyImportuCest {
    double Koeficient = 1.0;
    int PrvniID = 1;
    bool Orezat = true;
};

// Each reader appends the paths it read to `hrany`, which takes them over without end places.
TVysledekImportu NactiCestyZPlt(TUkazateleNaHrany& hrany, const std::filesystem::path& soubor, const TVolbyImportuCest& v);
TVysledekImportu NactiCestyZTxt(TUkazateleNaHrany& hrany, const std::filesystem::path& soubor, const TVolbyImportuCest& v);
// Each "coordinates" of a LineString of a Placemark of the Document is one path; a tuple takes
// digits and '.' only, and its third number completes it (an altitude of 0 makes no profile point).
TVysledekImportu NactiCestyZKml(TUkazateleNaHrany& hrany, const std::filesystem::path& soubor, const TVolbyImportuCest& v);
// The same over the member "doc.kml" of a KMZ archive.
TVysledekImportu NactiCestyZKmz(TUkazateleNaHrany& hrany, const std::filesystem::path& soubor, const TVolbyImportuCest& v);
// Profile heights the file does not give are asked of `sluzba` when it is given; profile points
// of the last path that keep 0 are dropped.
TVysledekImportu NactiCestyZGpx(TUkazateleNaHrany& hrany, const std::filesystem::path& soubor, const TVolbyImportuCest& v,
                                const TSluzbaVysek* sluzba = nullptr);

// Point pairs found anywhere in a GPS utility text ("N50,123456 E014,654321 ": a hemisphere
// letter or a digit, 1 to 4 characters of integer part, ',' and exactly 6 decimals, then a
// space), appended as (longitude, latitude); without `sKonci` the first and last pair are left out.
TVysledekImportu NactiBodyZGps(TBody& body, const std::filesystem::path& soubor, bool sKonci);
