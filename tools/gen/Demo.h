// The demo map: neighbouring generated areas with names, maintainers and stored routes, and an
// update service folder with their packages and list.
#pragma once
#include <filesystem>
#include <string>

#include "tools/gen/Sousede.h"

namespace gen {

// Areas of the demo from west to east; the last one is offered by the update service only.
inline constexpr int kDemoCisla[4] = {11, 12, 13, 14};

// The layout of the demo's neighbouring areas.
NastaveniSousedu nastaveniDema();

// Writes OUT/mapy (the three installed areas) and OUT/sluzba (aktualizace.php, misto_v_mapach.php
// and aktualizace/N.zip for all four). The empty text on success, else what went wrong.
std::string vytvorDemo(const std::filesystem::path& out);

} // namespace gen
