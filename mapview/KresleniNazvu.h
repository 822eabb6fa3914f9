// Texts written over the map after its symbols: trail numbers in coloured boxes, names of map
// objects, text-label objects letter by letter along their lines, and path names along paths.
#pragma once
#include "model/Grafika.h"

class TMapa;
class THrana;

void KresliCislaTras(TMapa& mapa, int velikost);
void KresliNazvyObjektu(TMapa& mapa, int velikost);
// Registers the area's text-label objects first, then writes them.
void KresliNapisy(TMapa& mapa);
void KresliNazvyCest(TMapa& mapa, int velikost);

// Box colour of a path's trail numbers: by its ski-trail kind when it has exactly one, else yellow.
TColor BarvaCiselTras(const THrana& cesta);
// Base letter size of a text label of n letters along T pixels; below 8 it is not written.
int VelikostNapisu(double delka, int pismen);
