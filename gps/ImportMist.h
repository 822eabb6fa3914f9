// Places for the map editor from waypoint files: OziExplorer waypoints, KML and KMZ placemarks
// with a point and GPX waypoints become new places of an area's place list.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "gps/ImportCest.h"
#include "platform/Radek.h"

class TNazvyKonstant;
class TUkazateleNaUzly;

// What the batch dialog gives the new places; texts in windows-1250. A kind below 0 is none;
// an empty height is none, any other text is a number in metres.
struct TVychoziMisto {
    int Druh = -1;
    std::string Nazev;
    std::string Poznamka;
    std::string Vyska;
};

// Where each new place is also reported: a "VYTVORENI " journal line and a list row. Either may
// be null (the WPT reader then skips it).
struct TVystupImportuMist {
    std::vector<std::string>* Zurnal = nullptr;
    std::vector<platform::TRadek>* Radky = nullptr;
};

// Each reader numbers its places from one above the highest ID in `mista` at the call and
// appends them. The WPT reader lets the file's heights win over the default; the KML and GPX
// readers the default over the file's.
TVysledekImportu NactiMistaZWpt(TUkazateleNaUzly& mista, const std::filesystem::path& soubor, const TVychoziMisto& vychozi,
                                const TVystupImportuMist& vystup, const TNazvyKonstant& nazvy);
TVysledekImportu NactiMistaZGpx(TUkazateleNaUzly& mista, const std::filesystem::path& soubor, const TVychoziMisto& vychozi,
                                const TVystupImportuMist& vystup, const TNazvyKonstant& nazvy);
TVysledekImportu NactiMistaZKml(TUkazateleNaUzly& mista, const std::filesystem::path& soubor, const TVychoziMisto& vychozi,
                                const TVystupImportuMist& vystup, const TNazvyKonstant& nazvy);
// The same over the member "doc.kml" of a KMZ archive.
TVysledekImportu NactiMistaZKmz(TUkazateleNaUzly& mista, const std::filesystem::path& soubor, const TVychoziMisto& vychozi,
                                const TVystupImportuMist& vystup, const TNazvyKonstant& nazvy);
