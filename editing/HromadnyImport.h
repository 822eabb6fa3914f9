// Batch imports of the editing panel: paths from the tracks and routes of GPS files joined to the
// nearest places, places from waypoints, and map objects from tracks. Each import is one step of
// the edit journal, so one undo takes all it made.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "gps/ImportMist.h"

class TOblast;
class TUzel;
class THrana;
class TEntita;
class TNazvyKonstant;
struct TSluzbaVysek;

// The path dialog's values: the coefficient in percent (0 to 10) lengthens every path.
struct TVolbyHromadnychCest {
    int Typ = 0;
    int KoeficientProcent = 0;
    bool ImportProfilu = true;
    std::vector<int> ZnaceniPesi; // hiking marking kinds 1..12, in the list's order
    std::vector<int> ZnaceniLyze; // ski marking kinds 1..10
    std::string Poznamka;
    std::string CislaTras;
    std::string Nazev;
    int Specialni = 0;
    const TSluzbaVysek* Sluzba = nullptr; // heights a GPX track lacks; may be null
};

// The object dialog's values; a label's kind is -1.
struct TVolbyHromadnychObjektu {
    int Typ = 0;
    int Druh = 0;
    std::string Nazev;
    std::string Poznamka;
    bool NazevZeSouboru = false;
    bool PoznamkaZeSouboru = false;
};

struct TVysledekHromadnehoImportu {
    bool Vytvoreno = false; // something was added (the panel then re-sorts and marks the change)
    // The made items, in the order they were added.
    std::vector<THrana*> Cesty;
    std::vector<TUzel*> Mista;
    std::vector<TEntita*> Objekty;
    // Files that added nothing with the reason, one per line (windows-1250); the import goes on.
    std::vector<std::string> Chyby;
    // A text of the form that cannot stand in a journal line: nothing was imported.
    bool NeplatnyText = false;
};

// The files are read by their lower-cased extension; another extension adds nothing.
TVysledekHromadnehoImportu ImportujCesty(TOblast& oblast, const std::vector<std::filesystem::path>& soubory,
                                        const TVolbyHromadnychCest& volby);
TVysledekHromadnehoImportu ImportujMista(TOblast& oblast, const std::vector<std::filesystem::path>& soubory,
                                        const TVychoziMisto& vychozi, const TNazvyKonstant& nazvy);
TVysledekHromadnehoImportu ImportujObjekty(TOblast& oblast, const std::vector<std::filesystem::path>& soubory,
                                          const TVolbyHromadnychObjektu& volby);

// The display level of a new object of the type and kind (0 for a label).
int UrovenNovehoObjektu(int typ, int druh);
