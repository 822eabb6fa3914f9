// The area generator: lays out an area (Krajina.h) and builds it into the program's own area
// model, so that it is written by the program's own writer. Used by the maintainer command, the
// tests and the benchmarks.
#pragma once
#include <filesystem>
#include <memory>

#include "Krajina.h"
#include "model/Oblast.h"

namespace gen {

// The area of a layout in memory, linked, places in name order; text media bytes in
// windows-1250 and photos as small JPEG pictures in its media stream.
std::unique_ptr<TOblast> vytvorOblast(const GenOblast& g);

// Lays out area n.cislo and saves it into the folder as <cislo>.obl and <cislo>.dat (no backup
// copies). The same settings give the same bytes.
TVysledekOblasti generuj(const Nastaveni& n, const std::filesystem::path& slozka);

} // namespace gen
