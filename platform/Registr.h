// The program's settings store over QSettings: one group per section, registry-string values.
#pragma once
#include <QSettings>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Organisation and application under which the settings live.
inline constexpr const char* OrganizaceRegistru = "Ostriva Software";
inline constexpr const char* AplikaceRegistru = "Sordana";

// The settings key of the program. Every value is a text, as in a registry of strings: integers
// in decimal, switches "1"/"0", reals with '.'. A section is a group; the empty section is the
// top level (where "Administrator" lives). Texts go in and out as windows-1250 bytes.
class TRegistr {
public:
    TRegistr();

    std::optional<std::string> Hodnota(std::string_view sekce, std::string_view klic) const;
    bool ValueExists(std::string_view sekce, std::string_view klic) const;

    // A missing value gives the default; an existing empty one gives the empty text.
    std::string ReadString(std::string_view sekce, std::string_view klic, std::string_view vychozi) const;
    // A missing or empty value, or one that is not a whole decimal number, gives the default.
    int ReadInteger(std::string_view sekce, std::string_view klic, int vychozi) const;
    // Read as an integer with the default 1 or 0; any non-zero number is true.
    bool ReadBool(std::string_view sekce, std::string_view klic, bool vychozi) const;
    // A text with '.' as the decimal separator; anything else gives the default.
    double ReadFloat(std::string_view sekce, std::string_view klic, double vychozi) const;

    void WriteString(std::string_view sekce, std::string_view klic, std::string_view hodnota);
    // Folder and file paths are UTF-8, not windows-1250, so they keep every character.
    std::string ReadCesta(std::string_view sekce, std::string_view klic, std::string_view vychozi) const;
    void WriteCesta(std::string_view sekce, std::string_view klic, std::string_view utf8);
    void WriteInteger(std::string_view sekce, std::string_view klic, int hodnota);
    void WriteBool(std::string_view sekce, std::string_view klic, bool hodnota);
    // At most 15 significant digits, '.' always.
    void WriteFloat(std::string_view sekce, std::string_view klic, double hodnota);

    void DeleteKey(std::string_view sekce, std::string_view klic);
    // Removes the section with all its values.
    void EraseSection(std::string_view sekce);
    bool SectionExists(std::string_view sekce) const;

    // Writes what is pending to the file; false with the reason when that failed.
    bool Sync(std::string* chyba = nullptr);

    QSettings& Nastaveni() { return s_; }

private:
    static QString Klic(std::string_view sekce, std::string_view klic);
    mutable QSettings s_;
};

} // namespace platform
