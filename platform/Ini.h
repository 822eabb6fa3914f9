// Initialisation files (language files, colour motifs) read and written as raw windows-1250 bytes.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An INI file held in memory. Sections start with a line "[name]", entries are "key=value" lines;
// section names and keys are compared without regard to letter case (ASCII and the windows-1250
// letters), a value runs from the '=' to the end of its line. Lines that are neither (comments,
// blank lines) are kept, so a file read and written unchanged comes out byte for byte the same.
// Entries keep their order; a new section goes to the end of the file, a new entry to the end of
// its section.
class TIniSoubor {
public:
    // Longest value a read returns, in bytes; the rest of a longer line is dropped.
    static constexpr std::size_t MaxDelkaHodnoty = 2047;

    enum class Stav { Nacteno, Chybi, Chyba };
    struct Vysledek {
        Stav stav = Stav::Nacteno;
        std::string chyba; // what went wrong, for Stav::Chyba
    };

    TIniSoubor() = default;
    // Parses the bytes of a file; every byte sequence is accepted.
    static TIniSoubor ZBajtu(std::string_view bajty);
    // Reads a file. A missing file leaves an empty object and says so (Stav::Chybi); it is no
    // error for a language file. An unreadable one gives Stav::Chyba with the reason.
    Vysledek Nacti(const std::filesystem::path& soubor);

    // The value of an entry, or nothing when the section has no such key. An entry that holds
    // nothing after the '=' gives an empty text, which is not the same as a missing one.
    std::optional<std::string> Hodnota(std::string_view sekce, std::string_view klic) const;
    std::string ReadString(std::string_view sekce, std::string_view klic, std::string_view vychozi) const;
    bool ValueExists(std::string_view sekce, std::string_view klic) const;
    bool SectionExists(std::string_view sekce) const;
    // Keys of a section in file order (empty when the section is missing).
    std::vector<std::string> Klice(std::string_view sekce) const;
    std::vector<std::string> Sekce() const;

    // Replaces the value of an existing entry in place, or adds the entry at the end of its
    // section (the section at the end of the file). Line breaks in the value would split the
    // entry when read back, so they are dropped.
    void WriteString(std::string_view sekce, std::string_view klic, std::string_view hodnota);

    std::string DoBajtu() const;
    // Writes the file atomically (temporary file in the same folder, then rename); false with
    // the reason in chyba when anything failed, the old file then being left as it was.
    bool Uloz(const std::filesystem::path& soubor, std::string* chyba = nullptr) const;

    // Compares names the way the file's readers do.
    static bool StejnyNazev(std::string_view a, std::string_view b);

private:
    struct Radek {
        std::string text;       // the line as it stands, without its line break
        std::string konec;      // its own line break ("" for a last line without one)
        bool jeZaznam = false;  // "key=value"
        std::string klic;       // trimmed key of an entry
        std::size_t zacatekHodnoty = 0;
    };
    struct Oddil {
        std::string nazev;     // empty for the lines before the first section
        bool maHlavicku = false;
        std::vector<Radek> radky;
    };

    const Oddil* NajdiOddil(std::string_view sekce) const;
    const Radek* NajdiZaznam(std::string_view sekce, std::string_view klic) const;
    Oddil* NajdiOddil(std::string_view sekce)
    {
        return const_cast<Oddil*>(static_cast<const TIniSoubor*>(this)->NajdiOddil(sekce));
    }
    Radek* NajdiZaznam(std::string_view sekce, std::string_view klic)
    {
        return const_cast<Radek*>(static_cast<const TIniSoubor*>(this)->NajdiZaznam(sekce, klic));
    }

    std::vector<Oddil> oddily_;
    std::string konecRadku_ = "\r\n"; // the break of the file's first line, for new lines
};

} // namespace platform
