// The script commands of map objects: `object new TYPE KIND NAME LAT,LON [LAT,LON...]` (TYPE the
// type list's caption, such as "Linie" or "Nápis") and `object set ID FIELD=VALUE...` (name,
// kind), each as the map-object dialog's OK does it.
#pragma once
#include <span>
#include <string>

#include "editing/SkriptUprav.h"

TKonecPrikazu PrikazObjekt(TStavSkriptu& stav, std::span<const std::string> pole);
