// The script commands of the editing mode's own commands, each as the map's pop-up menu and the
// editing menu run it:
//   split PATH_ID PLACE_ID [KM]            split at an existing place
//   split PATH_ID new NAME LAT LON [KM]    split at a new place (kind 21, the service's height)
//   delete place|path|object ID            the questions answered yes
//   copy place|path|object ID, then paste  the record text of the pop-up's copy
//   undo, redo                             one journal step each; nothing when there is none
// A distance not given is the split dialog's proposal; the times are always its proposal.
#pragma once
#include <span>
#include <string>

#include "editing/SkriptUprav.h"

TKonecPrikazu PrikazRozdel(TStavSkriptu& stav, std::span<const std::string> pole);
TKonecPrikazu PrikazSmaz(TStavSkriptu& stav, std::span<const std::string> pole);
TKonecPrikazu PrikazKopiruj(TStavSkriptu& stav, std::span<const std::string> pole);
TKonecPrikazu PrikazVloz(TStavSkriptu& stav, std::span<const std::string> pole);
TKonecPrikazu PrikazZpet(TStavSkriptu& stav, std::span<const std::string> pole);
TKonecPrikazu PrikazVpred(TStavSkriptu& stav, std::span<const std::string> pole);
