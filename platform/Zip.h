// ZIP archives over libzip: reading members by their exact names from bytes in memory, and writing
// a small archive.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// An archive opened read-only from bytes in memory.
class TZip {
public:
    TZip();
    ~TZip();
    TZip(const TZip&) = delete;
    TZip& operator=(const TZip&) = delete;

    // Opens the archive; false with the reason in chyba when the bytes are no ZIP archive.
    bool Otevri(std::string data, std::string& chyba);
    // The members' names as stored.
    std::vector<std::string> Nazvy() const;
    bool Obsahuje(const std::string& nazev) const;
    // The member of exactly this name (no pattern, no case folding), at most `max` bytes long;
    // nothing with the reason when it is missing, too long or does not decompress.
    std::optional<std::string> Precti(const std::string& nazev, std::string& chyba,
                                      std::size_t max = 512u * 1024u * 1024u) const;
    // The size the member's header declares; nothing when it is missing or gives none.
    std::optional<std::uint64_t> Velikost(const std::string& nazev) const;
    // Decompresses the member piece by piece into `kus` (64 KiB at most each), never more than
    // its declared size and never more than `max` bytes. False with the reason when it is
    // missing, too long, damaged or `kus` returned false (its own reason is kept then).
    bool Rozbal(const std::string& nazev, const std::function<bool(std::string_view)>& kus,
                std::uint64_t max, std::string& chyba) const;

private:
    struct TStav;
    std::unique_ptr<TStav> s_;
};

// True for a member name that names a file in the folder itself: not empty, no '/', no '\\',
// no "..", no drive colon.
bool jeBezpecneJmenoClenu(const std::string& nazev);

// Writes an archive of the given (name, bytes) members in order, deflated at `uroven` (1 fastest
// to 9 smallest, 0 libzip's default); false with the reason.
bool zapisZip(const std::filesystem::path& soubor,
              const std::vector<std::pair<std::string, std::string>>& cleny, std::string& chyba, int uroven = 0);

} // namespace platform
