// Neighbouring generated areas: one layout cut into areas side by side, west to east, whose
// files overlap by a strip and share seam places on the lines between them.
#pragma once
#include <filesystem>
#include <vector>

#include "Krajina.h"
#include "model/Oblast.h"

namespace gen {

struct NastaveniSousedu {
    Nastaveni zaklad;           // places per area in zaklad.mist; the seed, spacing and corner
    std::vector<int> cisla;     // area numbers from west to east, at least one
    double presahKm = 1.5;      // width of the neighbour's strip each area file also holds
};

// The layout of neighbouring areas: the whole layout with its paths split at the lines (what the
// joined areas must give back), each area's own layout, the seam places of each line (indexes
// into the whole layout) and, per area, the ID each place of the whole layout has there (0 when
// the area does not hold it).
struct RozvrhSousedu {
    GenOblast celek;
    std::vector<GenOblast> oblasti;
    std::vector<std::vector<int>> svy;
    std::vector<std::vector<int>> idVOblasti;
};

RozvrhSousedu rozvrhniSousedy(const NastaveniSousedu& n);

// Lays the areas out and saves each into the folder as <number>.obl and .dat. A path that
// crosses a line between two areas is split there by a new seam place that both areas hold,
// tied to its twin by a seam; each area lists its neighbours west (2) and east (3). The same
// settings give the same files.
TVysledekOblasti generujSousedy(const NastaveniSousedu& n, const std::filesystem::path& slozka);

} // namespace gen
