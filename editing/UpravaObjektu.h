// What the map-object dialog does beyond its controls: free IDs, the kinds and name display of a
// chosen type, the checks of OK and the journal line of a confirmed object.
#pragma once
#include <string>
#include <string_view>

#include "model/Zurnal.h"

class TOblast;
class TEntita;

inline constexpr int NejdelsiTextObjektu = 256;

// The highest ID among the area's objects other than the last one in the list (the new object)
// + 1, or 0 when there is no other object.
int NoveIDObjektu(const TOblast& oblast);
// The smallest i from 0 up to the number of objects - 2 that no object has as its ID (the new
// object, last in the list, counts with its ID), else the number of objects - 1.
int NejmensiVolneIDObjektu(const TOblast& oblast);

// How many kinds a type offers: surfaces 22, lines 15, labels none.
int PocetDruhuObjektu(int typ);
// The name display a type and kind get when chosen: 0 for a label.
int VychoziZobrazeniObjektu(int typ, int druh);
// Choosing a type: its first kind (-1 for a label) and the default name display.
void ZvolTypObjektu(TEntita& objekt, int typ);
// Choosing a kind of the object's type and the default name display with it.
void ZvolDruhObjektu(TEntita& objekt, int druh);
// The show handler reads the name display back from its radio buttons, which show any level other
// than 2 or 3 as "not shown" (1).
void ZobrazeniPodleVoleb(TEntita& objekt);

// The catalogue id (section "FObjekt") of the first check of OK that fails, empty when all pass.
// `id` is the text of the ID edit (windows-1250, as are the object's texts).
std::string_view ChybaObjektu(const TOblast& oblast, const TEntita& objekt, const std::string& id);

// The journal line of a confirmed object of mode 0 ("VYTVORENI ") or 1 ("UPRAVA " old "@@@" new,
// `kopie` the object at opening). Nothing in view mode.
TVysledekZurnalu PotvrdObjekt(TOblast& oblast, const TEntita& objekt, int rezim, const TEntita* kopie);
