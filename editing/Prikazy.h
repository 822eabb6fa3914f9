// The editing commands as the main window and the edit tool run them: what a new item's dialog
// does on OK, pasting a record, undo and redo with the commands' states after them and the refresh
// each kind of change needs, and the sorted place of a row in the places list.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "editing/Schranka.h"

class TOblast;
class TTrasa;
class TUzel;
class THrana;
class TEntita;
class TZakladniInfo;
namespace platform {
class TRadek;
}

// A new item's confirmation as its dialog's OK gives it in mode 0: the item gets the highest ID of
// its kind in the area + 1 and its "VYTVORENI " line is journalled. False (nothing journalled)
// when the line cannot be journalled, or for a path without both ends or with one place at both.
bool ZapisNoveMisto(TOblast& oblast, TUzel* misto);
bool ZapisNovouCestu(TOblast& oblast, THrana* cesta);
bool ZapisNovyObjekt(TOblast& oblast, TEntita* objekt);

// How each kind of item is confirmed; the window opens its dialogs, the tool confirms at once.
struct TPotvrzeniPolozek {
    std::function<bool(TUzel*)> Misto;
    std::function<bool(THrana*)> Cesta;
    std::function<bool(TEntita*)> Objekt;
};
// The confirmations that write the item at once (ZapisNove...).
TPotvrzeniPolozek PotvrzeniBezDialogu(TOblast& oblast);

struct TVysledekVlozeni {
    TDruhSchranky Druh = TDruhSchranky::Nic; // Nic: nothing was pasted
    TZakladniInfo* Polozka = nullptr;        // the new item in the area
};

// Pastes a record: the item joins the area's list, its confirmation is asked, and a refused one is
// taken out and deleted (a path off its places too). A confirmed place moves to its name-sorted
// position. Text that is no record of the three kinds, or a damaged one, does nothing.
TVysledekVlozeni VlozZeSchranky(TOblast& oblast, const std::string& text, const TPotvrzeniPolozek& potvrzeni);

// What the window refreshes after a change of a kind (TDruhZmeny).
enum class TObnova {
    Nic,
    PoOdstraneniMista,
    PoZmeneMista,
    PoPridaniMista,
    PoZmeneCesty,
    PoZmeneObjektu,
    Sousede, // the neighbour list: the map bound again and the join menu
    Vse,     // a whole group: the lists, the map and the join menu
};
TObnova ObnovaPoZmene(int druh);

// The enabled states of undo, redo and save.
struct TStavUprav {
    bool Zpet = false;
    bool Vpred = false;
    bool Ulozit = false;
    friend bool operator==(const TStavUprav&, const TStavUprav&) = default;
};
// After an edit: save and undo, no redo.
inline constexpr TStavUprav StavPoUprave{true, false, true};
// After undo and after redo, by the journal's index and length.
TStavUprav StavPoZpet(const TOblast& oblast);
TStavUprav StavPoVpred(const TOblast& oblast);

// Undo and redo of one step when there is one; the kind of change (TDruhZmeny) is returned.
int UdelejZpet(TOblast& oblast, const TTrasa* trasa);
int UdelejVpred(TOblast& oblast, const TTrasa* trasa);

// The index of the first row whose caption is not less than `text` by the user's locale
// (case-sensitive); the row count when there is none.
int PoziceRadkuMista(const std::vector<platform::TRadek>& radky, const std::string& text);
