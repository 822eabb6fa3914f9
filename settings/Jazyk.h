// Language files and their loader: the texts of every registered window, the message texts and
// the name tables, replaced by those of the chosen language's file.
#pragma once
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class TIniSoubor;
}
class TNazvyKonstant;
class TZpravyOken;

// The built-in language, windows-1250 "Česky".
inline constexpr const char* VestavenyJazyk = "\xC8" "esky";

// Registers a window whose texts language files replace; windows are visited in the order they
// were registered (the order of their creation), each followed by the windows made over it (its
// children that are named windows, at any depth, in the order of their creation), so the main
// window brings every dialog it owns. A destroyed window drops out by itself.
void RegistrujOknoJazyka(QWidget* okno);

// A window's part of a load that the loader cannot do for it (lists rebuilt from the new names,
// texts outside its components). Runs after the texts, messages and tables of every load; the
// file is empty when the language has none. Dropped when the owner is destroyed.
void PoNacteniJazyka(QObject* vlastnik, std::function<void(const platform::TIniSoubor&)> akce);

// The file of a language (name in windows-1250): the folder, the name and ".ini".
std::filesystem::path SouborJazyka(const std::filesystem::path& slozka, const std::string& jazyk);

// Languages offered: every "*.ini" file of the folder, its name without the last four characters
// (windows-1250), sorted.
std::vector<std::string> VratJazyky(const std::filesystem::path& slozka);

struct TNacteniJazyka {
    std::string jazyk;                 // windows-1250
    std::filesystem::path slozka;      // the language-files folder
    bool spousteni = false;            // the main window is still in its start-up state
    QWidget* hlavniOkno = nullptr;     // its caption never comes from the file
    TNazvyKonstant* nazvy = nullptr;   // the tables the windows show names from
    TZpravyOken* zpravy = nullptr;     // the windows' message texts
};

// Loads the language. A missing file is no error: every read then gives its default. At start-up
// the Czech language leaves the windows' own texts alone; every other call replaces each text the
// file has (a key that is absent or empty keeps the text already there), and sets every message
// and table entry from the file or from its built-in Czech text. The settings window's font
// sample (FNast/UkazkovyText) and the main window's route tabs (Form1/TSTrasa0, ...) are read in
// every call, an empty value included. Qt's own texts follow the
// language too (JazykPrekladuQt), before the windows' follow-up work runs.
void NactiJazyk(const TNacteniJazyka& n);

// A window's message text as the program's catalogue (ZpravyOken) holds it now, read when the
// message is shown so that a change of language reaches it; the built-in Czech text while no
// language has been loaded into the catalogue yet. Windows-1250.
std::string TextZpravy(std::string_view okno, std::string_view id);

// The locale whose Qt translations (the standard dialogs' own texts) go with an interface
// language: "cs" for Czech, "sk" for Slovak, empty for any other language.
std::string JazykPrekladuQt(const std::string& jazyk);

// The program's load: the language of the settings (NastaveniProgramu), the program's language
// folder, the program's message texts (ZpravyOken) and the main window's name tables.
void NactiJazykProgramu(QWidget* hlavniOkno, TNazvyKonstant* nazvy, bool spousteni);

// The windows language files are about: every registered window that still exists and the
// windows made over it, in the order above.
std::vector<QWidget*> OknaJazyka();

struct TGenerovaniJazyka {
    std::filesystem::path soubor;            // the language file, used as given
    QWidget* hlavniOkno = nullptr;           // its caption is not written
    const TNazvyKonstant* nazvy = nullptr;   // the names the windows show
    const TZpravyOken* zpravy = nullptr;     // the windows' message texts now
};

// Writes a language file from what the program shows now: every registered window's caption
// (not the main window's) and component texts, the settings window's font sample, the name
// tables and the message texts. An existing file is joined: its component texts, sample text and
// table names stay, while captions, list columns, tabs and messages are replaced. Texts of
// fewer than two characters and components whose Tag is -1 give no entry; a list's columns and
// a tab bar's tabs are written whatever their Tag. Raises TChybaZapisuJazyka ("Unable to write
// to" the path) when an entry cannot be written, the sections written before staying in the file.
void GenerujJazyk(const TGenerovaniJazyka& g);
