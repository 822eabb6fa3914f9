// A ZIP archive on disk opened for update over libzip: members are added, replaced, read and
// deleted by their exact names, and closing writes only what changed (the other members' data is
// copied as it stands, never decompressed and compressed again).
#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace platform {

class TZipUprava {
public:
    TZipUprava() = default;
    ~TZipUprava();
    TZipUprava(const TZipUprava&) = delete;
    TZipUprava& operator=(const TZipUprava&) = delete;

    // Opens the archive at the path; with `vytvorit` a missing file becomes a new empty archive
    // (written at Zavri). False with the reason (UTF-8) when it is no archive, cannot be read or
    // is missing without `vytvorit`.
    bool Otevri(const std::filesystem::path& soubor, bool vytvorit, std::string& chyba);
    bool Otevreno() const { return z_ != nullptr; }

    bool Obsahuje(const std::string& nazev) const;
    std::vector<std::string> Nazvy() const;
    // The member of exactly this name, at most `max` bytes; nothing with the reason otherwise.
    std::optional<std::string> Precti(const std::string& nazev, std::string& chyba,
                                      std::size_t max = 512u * 1024u * 1024u) const;
    // Adds the bytes as a deflated member, replacing a member of the same name.
    bool Pridej(const std::string& nazev, std::string_view obsah, std::string& chyba);
    // Deletes the member; false (nothing changed) when the archive has none of that name.
    bool Smaz(const std::string& nazev);

    // Writes the changes and closes the archive; false with the reason when they could not be
    // written (the file on disk is then as it was before Otevri).
    bool Zavri(std::string& chyba);
    // Closes without writing anything.
    void Zahod();

private:
    ::zip* z_ = nullptr;
};

} // namespace platform
