// The maintainer tools of the editing panel that change the area outside the edit journal: the
// header's maintainer, cropping at a longitude, deleting all objects and media, moving trail
// numbers out of path notes, the affine shift, slope distances of profiles, and writing the
// places' media into files. Tools that write no journal lines are refused while the journal
// holds unsaved edits, and empty the undo history after them: undoing an older line over a
// cropped or renumbered area would change the wrong items.
#pragma once
#include <filesystem>
#include <string>

class TOblast;
class TPrubeh;

// Longitude east of which "Ořízni" keeps the area.
inline constexpr double DelkaOrezu = 21.711325;
// IDs above this are renumbered by "Ořízni".
inline constexpr int NejvyssiPonechaneID = 99999;

// Whether the journal holds edits that the next save appends to the edit file.
bool MaNeulozeneUpravy(const TOblast& oblast);
// Empties the journal and its index (after a tool that bypassed it).
void ZapomenUpravy(TOblast& oblast);

// "Nastav": the header's maintainer name and e-mail. False (nothing changed) with unsaved edits.
bool NastavSpravce(TOblast& oblast, const std::string& jmeno, const std::string& email);

struct TVysledekOrezu {
    int Objektu = 0; // removed
    int Cest = 0;
    int Mist = 0;
    int Medii = 0;
};
// "Ořízni": removes the objects with no point east of `delka`, then the paths with an end place
// west of it, then those places with their media (cut out of the media stream); kept items with
// an ID above NejvyssiPonechaneID get the lowest IDs their kind does not use, paths following
// their places' new IDs; the area is linked again. The caller checks MaNeulozeneUpravy first.
TVysledekOrezu OrizniOblast(TOblast& oblast, double delka = DelkaOrezu, TPrubeh* prubeh = nullptr);

// "Odstraň vše": deletes every map object and every media item, taking each item out of the
// places that list it first; the media stream stays as it is.
void OdstranObjektyAMedia(TOblast& oblast);

// "Nastav už": the header of the user's own map.
void NastavUzivatelskouMapu(TOblast& oblast);

// "Pozn -> Číslo": the prefix is the mask without its first '#'; the trail numbers that follow the
// prefix in a path's text move into its number field. How many paths changed.
int PrevedPoznamkyNaCisla(TOblast& oblast, const std::string& maska);

// "Posuň": the fixed affine correction of every place, shape point and outline point.
void PosunSouradnice(TOblast& oblast);

// "Rozšiř": profile distances of the paths with an ID below 401 become slope distances.
void RozsirProfily(TOblast& oblast);

// A media item's name as a file name in the output folder: separators, reserved characters and
// control bytes dropped, "." and ".." and an empty name replaced by "_" (UTF-8).
std::string BezpecnyNazevSouboru(const std::string& nazev);

// "Media gen": every media item of the places written into `slozka` under its safe name. How
// many files were written; `chyba` names the first file that could not be.
int UlozMediaMist(TOblast& oblast, const std::filesystem::path& slozka, std::string& chyba);
