// The map-object dialog's rules apart from its widgets.
#include "editing/UpravaObjektu.h"

#include <algorithm>
#include <vector>

#include "editing/TextyUprav.h"
#include "editing/UpravaMista.h"
#include "model/Entita.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "platform/Cisla.h"

// Proposes IDs for a map object, applies the defaults of a chosen type or kind, checks the object
// and journals it. Both ID searches rely on the new object already being the last in the area's
// list. ChybaObjektu only parses the ID text, and PotvrdObjekt takes the object as const and only
// writes its line, so the caller must have stored the ID and the texts in the object before
// confirming.
int NoveIDObjektu(const TOblast& oblast)
{
    if (!oblast.Entity)
        return 0;
    const auto vse = oblast.Entity->Polozky();
    int nejvyssi = -1;
    // Written as i + 1 < size because size() - 1 would wrap around on an empty list. IDs 4, 7 and
    // a last object with any ID give 8.
    for (std::size_t i = 0; i + 1 < vse.size(); ++i)
        if (vse[i])
            nejvyssi = std::max(nejvyssi, static_cast<int>(vse[i]->ID));
    return nejvyssi + 1;
}

int NejmensiVolneIDObjektu(const TOblast& oblast)
{
    const int pocet = oblast.Entity ? oblast.Entity->VratPocet() : 0;
    // The bound leaves out the new object and is clamped, since -1 would become a huge vector
    // size. IDs 0, 2 and a new 5 give a bound of 2 and the result 1; IDs 0, 1 and a new 2 leave no
    // gap and give 2.
    const int mez = std::max(pocet - 1, 0);
    std::vector<bool> obsazeno(static_cast<std::size_t>(mez), false);
    if (oblast.Entity)
        for (const TEntita* e : oblast.Entity->Polozky())
            if (e && e->ID >= 0 && e->ID < mez)
                obsazeno[static_cast<std::size_t>(e->ID)] = true;
    for (int i = 0; i < mez; ++i)
        if (!obsazeno[static_cast<std::size_t>(i)])
            return i;
    return mez;
}

int PocetDruhuObjektu(int typ)
{
    return typ == TypPlocha ? PocetPlosneEntity : typ == TypLinie ? PocetLinioveEntity : 0;
}

int VychoziZobrazeniObjektu(int typ, int druh)
{
    // Labels are answered here and never reach the lookup, as they have no kind to look up.
    return typ == TypNapis ? 0 : TEntita::VratVychoziZobrazeniNazvu(typ, druh);
}

void ZvolTypObjektu(TEntita& objekt, int typ)
{
    objekt.Typ = typ;
    // Set before the name display, which is derived from both type and kind; a kind left from the
    // previous type must not reach that lookup.
    objekt.Druh = PocetDruhuObjektu(typ) > 0 ? 0 : -1;
    objekt.ZobrazeniNazvu = VychoziZobrazeniObjektu(objekt.Typ, objekt.Druh);
}

void ZvolDruhObjektu(TEntita& objekt, int druh)
{
    objekt.Druh = druh;
    objekt.ZobrazeniNazvu = VychoziZobrazeniObjektu(objekt.Typ, objekt.Druh);
}

void ZobrazeniPodleVoleb(TEntita& objekt)
{
    // Level 0 becomes 1 as well, so a label's default display does not survive this call.
    if (objekt.ZobrazeniNazvu != 2 && objekt.ZobrazeniNazvu != 3)
        objekt.ZobrazeniNazvu = 1;
}

std::string_view ChybaObjektu(const TOblast& oblast, const TEntita& objekt, const std::string& id)
{
    const auto cislo = platform::parseInt(id);
    if (id.empty() || !cislo)
        return "IDNevyplneno";
    if (oblast.Entity)
        for (const TEntita* e : oblast.Entity->Polozky())
            if (e && e != &objekt && e->ID == *cislo)
                return "IDExistuje";
    if (!JeTextUpravy(objekt.Nazev) || !JeTextUpravy(objekt.Text))
        return ZpravaZakazaneZnaky;
    return {};
}

TVysledekZurnalu PotvrdObjekt(TOblast& oblast, const TEntita& objekt, int rezim, const TEntita* kopie)
{
    if (rezim == RezimProhlizeni)
        return {};
    // The old state comes from kopie, so a change without it falls back to a creation line.
    std::string radek = rezim == RezimZmena && kopie
                            ? std::string(ZurnalUprava) + kopie->PrevedNaText() + std::string(ZurnalOddelovac) +
                                  objekt.PrevedNaText()
                            : std::string(ZurnalVytvoreni) + objekt.PrevedNaText();
    return PridejUpravu(oblast, std::move(radek));
}
