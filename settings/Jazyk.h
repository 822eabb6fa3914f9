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
// were registered (the order of their creation). A destroyed window drops out by itself.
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
// and table entry from the file or from its built-in Czech text. Qt's own texts follow the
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
