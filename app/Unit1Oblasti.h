// The opened set's helper that the main window's area commands share.
#pragma once

class THlavicky;

// Removes the first area of that number from the set, moving the later ones forward; a number
// not in the set leaves it unchanged.
void OdstranHlavickuOblasti(THlavicky& otevrene, int cislo);
