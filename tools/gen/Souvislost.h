// Measures of how a map holds together as a reader sees it from afar: how far the connected
// chains of one road kind or one trail marking reach across the area, and how often one place
// name repeats. Used to compare generated areas with real ones.
#pragma once
#include <functional>
#include <string>

class TOblast;
class THrana;

namespace gen {

struct TRetezy {
    double delkaKm = 0;     // km of all paths that belong to the chains
    double nejdelsi = 0;    // reach of the farthest-reaching chain, 0..1 of the area's extent
    double vDlouhych = 0;   // share of the km in chains that reach at least the given part
    int retezu = 0;         // connected chains
};

// The chains of the paths `patri` accepts: connected groups of such paths that share places.
// A chain's reach is the larger of its extent in longitude and in latitude, each as a part of
// the area's own extent; `prah` is the reach from which a chain counts as long.
TRetezy Retezy(TOblast& o, const std::function<bool(const THrana&)>& patri, double prah);

// The place name used most often (names compared byte for byte, unnamed places left out) and
// how many places carry it.
struct TOpakovaniNazvu {
    std::string nazev;
    int krat = 0;
};
TOpakovaniNazvu NejcastejsiNazev(TOblast& o);

} // namespace gen
