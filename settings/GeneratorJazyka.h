// Writing a language file from the texts the program shows: the file joined entry by entry, the
// name tables and the message texts. The pass over the windows' components is in Jazyk.h.
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Ini.h"

class TNazvyKonstant;
class TZpravyOken;

// An entry could not be written; the text is "Unable to write to " and the file's path.
class TChybaZapisuJazyka : public std::runtime_error {
public:
    explicit TChybaZapisuJazyka(const std::filesystem::path& soubor);
};

// A language file being written. An existing file is opened with its content and joined: an
// entry written replaces the one of the same section and key, or is added at the end of its
// section (a new section at the end of the file); every other entry stays as it was.
// Each time the writing moves on to another section, what was written so far is saved, so a
// failure leaves a file that holds the sections written before it. A failure to read the
// existing file or to save raises TChybaZapisuJazyka.
class TZapisJazyka {
public:
    explicit TZapisJazyka(std::filesystem::path soubor);
    ~TZapisJazyka() = default;
    TZapisJazyka(const TZapisJazyka&) = delete;
    TZapisJazyka& operator=(const TZapisJazyka&) = delete;

    // Writes the entry, replacing the file's value (windows-1250 texts). A value is one line:
    // a line break of the text is written as a space.
    void Zapis(std::string_view sekce, std::string_view klic, std::string_view hodnota);
    // Writes the entry only when the section does not hold the key yet; the file's value,
    // an empty one too, is kept otherwise.
    void ZapisNovy(std::string_view sekce, std::string_view klic, std::string_view hodnota);
    // Saves what is not saved yet. Nothing written, nothing saved: the file is left alone.
    void Dokonci();

    const std::filesystem::path& Soubor() const { return soubor_; }

private:
    void Uloz();

    std::filesystem::path soubor_;
    platform::TIniSoubor ini_;
    std::string sekce_;       // the section written last
    bool neulozeno_ = false;  // something written since the last save
};

// The name tables in the order of the language files, entry k under the key k; an entry the file
// holds already keeps its text.
void ZapisNazvyJazyka(TZapisJazyka& zapis, const TNazvyKonstant& nazvy);

// Every window's message texts in the catalogue's order, replacing the file's. The diary's and
// the service window's base titles share their keys with the windows' captions, which the
// windows' pass writes, so they are left out here.
void ZapisZpravyJazyka(TZapisJazyka& zapis, const TZpravyOken& zpravy);
