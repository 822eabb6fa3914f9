// The script command of media: `media add PLACE_ID FILE`, the file attached as the media window
// does and linked to the place as the place dialog's OK does.
#pragma once
#include <span>
#include <string>

#include "editing/SkriptUprav.h"

TKonecPrikazu PrikazMedia(TStavSkriptu& stav, std::span<const std::string> pole);
