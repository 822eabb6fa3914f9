// Items on the clipboard: the one-line record of a place, path or map object that copying puts
// there, and the new item that pasting makes of such a line. The text comes from outside the
// program, so it is read as untrusted: only a record of exactly its kind's fields, with kinds and
// coordinates in range, makes an item; anything else makes nothing and changes nothing.
#pragma once
#include <memory>
#include <string>

class TOblast;
class TUzel;
class THrana;
class TEntita;

enum class TDruhSchranky { Nic, Misto, Cesta, Objekt };

// The item a record made, not yet in the area; its ID is -1. A path is already attached to the
// places of the area nearest to its end coordinates (an end that found none stays unset).
struct TVlozeniSchranky {
    TDruhSchranky Druh = TDruhSchranky::Nic;
    std::unique_ptr<TUzel> Misto;
    std::unique_ptr<THrana> Cesta;
    std::unique_ptr<TEntita> Objekt;
    TVlozeniSchranky();
    ~TVlozeniSchranky();
    TVlozeniSchranky(TVlozeniSchranky&&) noexcept;
    TVlozeniSchranky& operator=(TVlozeniSchranky&&) noexcept;
};

// The record of the clipboard text: its first line only (windows-1250), without its line end.
std::string PrvniRadekSchranky(const std::string& text);

// Makes the item of a "UZEL|", "HRANA|" or "ENTITA|" record (the first line of `text`), with the
// area's media items and places. Nic for any other or damaged text.
TVlozeniSchranky PrectiSchranku(const std::string& text, TOblast& oblast);

// Takes a pasted path off the places it was attached to (a paste that is given up).
void OdpojCestu(THrana& cesta);
