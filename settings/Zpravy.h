// The message catalogue: texts that windows compose or show at run time, with their Czech
// built-in texts, which a language file replaces window by window.
#pragma once
#include <array>
#include <string>
#include <string_view>

namespace platform {
class TIniSoubor;
}

// One message: the section of its window in a language file, its id there, and its built-in
// Czech text (UTF-8; "#" marks where the window puts the item's name).
struct TZpravaKatalogu {
    std::string_view Okno;
    std::string_view Id;
    std::string_view CeskyUtf8;
};

inline constexpr int PocetZprav = 249;

// Every message in the order of the language files.
const std::array<TZpravaKatalogu, PocetZprav>& KatalogZprav();
// Index of a window's message id, or -1 when the catalogue has none (names compared exactly).
int IndexZpravy(std::string_view okno, std::string_view id);

// The message texts of all windows, windows-1250. They are empty until the language loader's
// first run sets them.
class TZpravyOken {
public:
    // The text of a window's message; empty for an id the catalogue does not list.
    const std::string& Text(std::string_view okno, std::string_view id) const;
    const std::string& Text(int index) const;

    // Every text from the file (key = id in the window's section) or, where the file has no
    // entry, the built-in Czech text. A null file gives every built-in text.
    void Nacti(const platform::TIniSoubor* soubor);

    // The built-in Czech text in windows-1250.
    static const std::string& Vestaveny(int index);

private:
    std::array<std::string, PocetZprav> texty_{};
};

// The program's one set of message texts.
extern TZpravyOken ZpravyOken;

// The message box's window titles per icon kind (windows-1250); empty until the language loader
// fills them.
struct TTitulyZprav {
    std::string Dotaz;
    std::string Varovani;
    std::string Chyba;
    std::string Info;
};

// The titles the loader fills: the message box points it at itself while it exists.
extern TTitulyZprav* TitulyZprav;
