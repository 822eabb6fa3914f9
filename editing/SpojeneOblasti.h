// The connectable maps of an area (its neighbour list) as the editing panel changes them, each
// change one lone journal line, and the seams import that takes over another area's seams to this
// area's places.
#pragma once
#include <string>
#include <vector>

class TOblast;
struct TSpojOblast;

// The journal line of a change of the neighbour list: its text before "@@@" its text now.
std::string RadekZmenySpoju(const std::string& stary, const std::string& novy);

// Appends the entry (taking it over) and journals the change.
void PridejSpoj(TOblast& oblast, TSpojOblast* spoj);
// After the entry was changed in place: journals the change from the list's text `stary`.
void ZapisZmenuSpoju(TOblast& oblast, const std::string& stary);
// Removes and deletes the entries as one journal line; nothing when none of them is listed.
void OdstranSpoje(TOblast& oblast, const std::vector<const TSpojOblast*>& spoje);

// Reads the dialog's ID box: empty keeps the entry's ID; otherwise the whole text must be an
// integer. False (the entry unchanged) when it is not.
bool NactiIDSpoje(const std::string& text, int& id);

struct TVysledekSvu {
    int Pocet = 0;       // seams taken over
    bool Zmeneno = false; // a journal line was written
};

// Takes over the seams of `zvolena` (another area, loaded with its places) pointing at places of
// `oblast`: each such place of `oblast` loses its first seam to `zvolena` and gains one seam per
// place of `zvolena` pointing back at it, each change a journal line; the lines form one step.
TVysledekSvu ImportujSvy(TOblast& oblast, const TOblast& zvolena);
