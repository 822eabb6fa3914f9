// The script commands of places: `place new NAME KIND LAT LON HEIGHT` and
// `place set ID FIELD=VALUE...` (name, kind, lat, lon, height, note, importance), each as the
// place dialog's OK does it.
#pragma once
#include <span>
#include <string>

#include "editing/SkriptUprav.h"

TKonecPrikazu PrikazMisto(TStavSkriptu& stav, std::span<const std::string> pole);
