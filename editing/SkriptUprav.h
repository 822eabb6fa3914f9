// Scripts of area edits for the maintainer's edit command: one command a line, fields separated by
// TAB, texts in UTF-8. Each command runs through the same code the editing dialogs' OK buttons and
// the editing commands run. Commands live in files of their own; each family is one entry of the
// command table in SkriptUprav.cpp.
#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TOblast;
class TNazvyKonstant;

// How a command ended.
enum class TKonecPrikazu {
    Hotovo,    // done
    Odmitnuto, // a dialog's check refused it: the message is the dialog's own
    Chybne,    // the line does not read as the command (unknown word, missing or bad field)
};

// What the commands of one script share: the area, the name tables, where relative file names
// start, the items created so far and why the script stopped.
class TStavSkriptu {
public:
    TStavSkriptu(TOblast& oblast, const TNazvyKonstant& nazvy, std::filesystem::path slozkaSkriptu = {});

    TOblast& Oblast;
    const TNazvyKonstant& Nazvy;
    // Folder that relative file names of the script are read from.
    std::filesystem::path SlozkaSkriptu;
    // The map folder the area came from: its stored routes are checked before a deletion.
    std::filesystem::path SlozkaMap;
    // The record `copy` took, which `paste` pastes (the clipboard of the pop-up commands).
    std::string Schranka;
    // One line per created item in creation order, such as "place 12".
    std::vector<std::string> Vytvorene;
    // Why the last command failed (UTF-8).
    std::string Zprava;

    void Vytvoreno(std::string_view druh, int id);
    // Refusal by a dialog with the message of a window's catalogue entry ("#" replaced by
    // `nahrada` when given).
    TKonecPrikazu Odmitni(std::string_view okno, std::string_view id, std::string_view nahrada = {});
    // Refusal with a text of its own (windows-1250), as a dialog shows it.
    TKonecPrikazu OdmitniTextem(const std::string& textCp1250);
    // A line that is no command: the reason in plain words (UTF-8).
    TKonecPrikazu Chyba(std::string duvod);
    // A file name of the script: absolute as it stands, else under SlozkaSkriptu.
    std::filesystem::path Soubor(const std::string& jmeno) const;
};

// A command family: gets the fields after its first word (texts still UTF-8).
using TPrikazSkriptu = TKonecPrikazu (*)(TStavSkriptu& stav, std::span<const std::string> pole);

struct TPolozkaPrikazu {
    std::string_view Slovo;
    TPrikazSkriptu Prikaz;
};

// Every command family the scripts know.
std::span<const TPolozkaPrikazu> PrikazySkriptu();

// The fields of a script line split at TABs (a CR before the line end is dropped).
std::vector<std::string> RozdelPoleSkriptu(std::string_view radek);

// A field "NAME=VALUE" split at its first '='; false when there is none.
bool RozdelNastaveni(const std::string& pole, std::string& nazev, std::string& hodnota);

struct TVysledekSkriptu {
    TKonecPrikazu Konec = TKonecPrikazu::Hotovo;
    int Radek = 0; // the line the script stopped at, from 1 (0 when it ran to its end)
    explicit operator bool() const { return Konec == TKonecPrikazu::Hotovo; }
};

// Runs the script's lines in order; empty lines are passed over. Stops
// at the first command that does not end Hotovo; the state says why.
TVysledekSkriptu SpustSkript(TStavSkriptu& stav, std::string_view skript);
