// The map maintainer's exports of a whole area: to OziExplorer files its paths or the objects of
// one kind as track segments and its places as waypoints (texts windows-1250), and every path
// as a route of one GPX file.
#pragma once
#include <filesystem>

#include "gps/GpxZapis.h"

class TUkazateleNaHrany;
class TUkazateleNaEntity;
class TUkazateleNaUzly;

// Every path as a segment: its first end place, its shape points in stored order, its second
// end place. The lists' cursors move.
TVysledekZapisuGpx UlozCestyDoPlt(TUkazateleNaHrany& cesty, const std::filesystem::path& soubor);

// The objects the selector picks, each a segment of its points: 0 to 14 the line objects of that
// kind, 15 to 36 the surface objects of kind k - 15, 37 every label.
TVysledekZapisuGpx UlozObjektyDoPlt(TUkazateleNaEntity& objekty, const std::filesystem::path& soubor, int vyber);

// Every place as a waypoint numbered from 1 (the number keeps its first four digits), named
// without accents and commas in 14 characters.
TVysledekZapisuGpx UlozMistaDoWpt(TUkazateleNaUzly& mista, const std::filesystem::path& soubor);

// Every path as one GPX route named "ID: first place -> second place": its first end place (with
// height and name), its shape points, its second end place. Names in UTF-8, escaped; unnamed
// places as "(ID)". The lists' cursors move.
TVysledekZapisuGpx UlozCestyDoGpx(TUkazateleNaHrany& cesty, const std::filesystem::path& soubor);
