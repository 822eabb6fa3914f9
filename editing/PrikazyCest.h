// The script commands of paths: `path new FROM_ID TO_ID KIND LENGTH_KM` (a straight path with the
// dialog's times and profile) and `path set ID FIELD=VALUE...` (length, kind, name, note, there,
// back in minutes), each as the path dialog's OK does it.
#pragma once
#include <span>
#include <string>

#include "editing/SkriptUprav.h"

TKonecPrikazu PrikazCesta(TStavSkriptu& stav, std::span<const std::string> pole);
