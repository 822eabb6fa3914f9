// What the place dialog does beyond its controls: free IDs, the rules of a chosen kind, the checks
// of OK and the completion of a confirmed place with its journal line.
#pragma once
#include <string>
#include <string_view>

#include "model/Zurnal.h"

class TOblast;
class TUzel;
class TSvy;

inline constexpr int DruhZnamky = 81; // tourist stamp: importance 6, its number in the height field
inline constexpr int DruhCache = 83;
inline constexpr int NejdelsiPoznamkaMista = 256;

// Dialog modes of the item dialogs.
enum TRezimDialogu { RezimNovy = 0, RezimZmena = 1, RezimProhlizeni = 2 };

// The highest place ID of the area + 1, 0 when it has no place.
int NoveIDMista(const TOblast& oblast);
// The smallest i from 0 up to the number of places - 1 that no place has as its ID, else the
// number of places.
int NejmensiVolneIDMista(const TOblast& oblast);

// Kinds whose height the map shows by default.
bool ZobrazujeVyskuDruhu(int druh);
// The highest importance a place of the kind may have.
int LimitDulezitosti(int druh);
// The effects of choosing a kind in the dialog: show-height by the kind, importance 6 becoming 5
// and a tourist stamp taking 6, the kind itself.
void ZvolDruhMista(TUzel& misto, int druh);

// The texts of the dialog's edits as OK reads them (windows-1250).
struct TPoleMista {
    std::string ID;
    std::string Nazev;
    std::string Vyska;
    std::string Sirka;
    std::string Delka;
    std::string Poznamka;
};

// The edits' texts of a place as the dialog shows them on opening.
TPoleMista PoleMista(const TUzel& misto);

// The catalogue id (section "FMisto") of the first check of OK that fails, empty when all pass.
// The place is the dialog's own (the ID check passes over it); its kind is the chosen one.
std::string_view ChybaMista(const TOblast& oblast, const TUzel& misto, const TPoleMista& pole);

// Completes a confirmed place of mode 0 or 1: the ID and the note from the edits (a note equal to
// the text, or to the text with its first letter upper-cased as the memo shows it, is stored
// empty), the seams from the working list when given, then the journal line, "VYTVORENI " for a
// new place and "UPRAVA " old "@@@" new for a change (`kopie` is the place as
// it was at opening). Nothing in view mode.
TVysledekZurnalu PotvrdMisto(TOblast& oblast, TUzel& misto, int rezim, const TUzel* kopie,
                             const TPoleMista& pole, const TSvy* svy);
