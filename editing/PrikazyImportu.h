// The script command of the batch imports: `import paths|places|objects FILE...`, each as the
// import dialog's Start does it with the dialog's values as it opens (not the stored ones): one
// journal step for the whole import.
#pragma once
#include <span>
#include <string>

#include "editing/SkriptUprav.h"

TKonecPrikazu PrikazImport(TStavSkriptu& stav, std::span<const std::string> pole);
