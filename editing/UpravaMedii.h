// What the media window and the media detail dialog do to an area beyond their controls:
// attaching files (with the replacement of an item of the same name), removing an item and
// renaming one, each with its journal lines.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/Zurnal.h"

class TOblast;
class TData;

// Answers to the replacement question, by button.
enum TOdpovedNahrazeni { NahraditAno = 0, NahraditNe = 1, NahraditVse = 2 };
// Asks whether the item of that name (windows-1250) is to be replaced.
using TDotazNahrazeni = std::function<int(const std::string& nazev)>;

struct TVysledekPripojeni {
    std::vector<TData*> Nove;      // items made for files of new names, in file order
    std::vector<TData*> Nahrazene; // items whose bytes were replaced
    std::string Chyba;             // windows-1250: why a file or a journal line failed; the files
                                   // before it are attached
    bool ZakazanyNazev = false;    // the file stopped at has a name no record can keep
                                   // (Chyba then holds ZpravaZakazaneZnaky)
};

// Attaches the files in order as one journal group ("ZACATEK" ... "KONEC", withdrawn when nothing
// was written): a file whose name (without folder) an item has, or a photo's name + ".jpg", asks
// `dotaz` (null answers "Ne") unless "Vše" was answered before; "Ano" and "Vše" put the file's
// bytes into that item at the end of the stream ("ODSTRANENI " then "VYTVORENI " of its line),
// "Ne" leaves it. A file of a new name becomes an item with the next free media ID ("VYTVORENI ").
// A file whose name no record can keep stops the command. The area needs a media stream; one is
// made when it has none.
TVysledekPripojeni PripojSouboryMedii(TOblast& oblast, const std::vector<std::filesystem::path>& soubory,
                                      const TDotazNahrazeni& dotaz);

// Removes the item as one journal group: its bytes cut out of the stream with the offsets behind
// them moved back, it is taken out of every place ("UPRAVA " per changed place), out of the area
// ("ODSTRANENI ") and deleted.
TVysledekZurnalu OdstranMedium(TOblast& oblast, TData* data);

// The detail dialog's OK: name and note (windows-1250) set, one lone "UPRAVA " line. Names and
// notes that would cut the record are refused (nothing changed; `ZpravaZakazaneZnaky`).
TVysledekZurnalu UpravMedium(TOblast& oblast, TData& data, const std::string& nazev, const std::string& poznamka);
