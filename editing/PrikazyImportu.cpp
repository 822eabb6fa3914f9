// Batch imports run from a script line.
#include "editing/PrikazyImportu.h"

#include <vector>

#include "editing/HromadnyImport.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"

TKonecPrikazu PrikazImport(TStavSkriptu& stav, std::span<const std::string> pole)
{
    if (pole.size() < 2)
        return stav.Chyba("import needs paths, places or objects and at least one file");
    const std::string& druh = pole[0];
    // Checked before a file name is resolved or anything is imported. It also lets the last branch
    // below stand for objects without a test of its own.
    if (druh != "paths" && druh != "places" && druh != "objects")
        return stav.Chyba("import takes paths, places or objects, not '" + druh + "'");
    std::vector<std::filesystem::path> soubory;
    for (std::size_t i = 1; i < pole.size(); ++i)
        soubory.push_back(stav.Soubor(pole[i]));
    // One call takes the whole list of files, and what it created is reported afterwards, item by
    // item in the order of the result. An import that creates nothing reports no item and still
    // ends as Hotovo.
    TVysledekHromadnehoImportu v;
    if (druh == "paths") {
        v = ImportujCesty(stav.Oblast, soubory, TVolbyHromadnychCest{});
        for (const THrana* h : v.Cesty)
            stav.Vytvoreno("path", h->ID);
    } else if (druh == "places") {
        // The dialog opens with the first place kind chosen and its texts empty.
        TVychoziMisto vychozi;
        // Set explicitly so that the kind matches the dialog's first choice; the other members
        // keep their defaults.
        vychozi.Druh = 0;
        v = ImportujMista(stav.Oblast, soubory, vychozi, stav.Nazvy);
        for (const TUzel* u : v.Mista)
            stav.Vytvoreno("place", u->ID);
    } else {
        v = ImportujObjekty(stav.Oblast, soubory, TVolbyHromadnychObjektu{});
        for (const TEntita* e : v.Objekty)
            stav.Vytvoreno("object", e->ID);
    }
    return TKonecPrikazu::Hotovo;
}
