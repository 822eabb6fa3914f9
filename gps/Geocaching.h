// Geocache files: the byte scanner that takes the caches out of GPX and LOC files, and the
// writers of a cache list as LOC or GPX 1.1.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gps/Gps.h"
#include "gps/GpxZapis.h"

// The kind of a cache by its type text, compared without regard to case: 2 to 14 for the known
// types, 1 for any other text.
int DruhKese(std::string_view typ);

// Section "Sluzby", key "AdresaKesi": scheme and host of the cache-details pages.
inline constexpr const char* KlicAdresyKesi = "AdresaKesi";
inline constexpr const char* VychoziAdresaKesi = "https://www.geocaching.com";
std::string NactiAdresuKesi();

// The details page of a cache code: the address, "/seek/cache_details.aspx?wp=" and the code
// percent-encoded (every byte but letters, digits and "-._~"), so a code cannot add to the query.
std::string OdkazKese(std::string_view adresa, std::string_view kod);
// Appends the text percent-encoded: every byte but letters, digits and "-._~".
void PridejZakodovane(std::string& cil, std::string_view text);

// Whether a link read from a file may be handed to the desktop: an http or https address with a
// host, no blank and no control character.
bool JeWebovyOdkaz(std::string_view odkaz);

// One reading call over one or more files. The latitude and longitude last read carry over from
// one file to the next, as the changed mark does.
class TCteckaKesi {
public:
    // `seznamMaKese`: the list being read into already holds caches.
    TCteckaKesi(std::string adresaKesi, bool seznamMaKese);

    // Reads one file, a LOC file when its lower-cased name ends with ".loc"; false when it cannot
    // be opened (nothing read) or when a coordinate is no number (Chyba says which; the caches
    // before it are kept and no further file should be read).
    bool Cti(const std::filesystem::path& soubor);

    // The caches taken in this call, in file order. Names, descriptions and comments are
    // windows-1250; the type text and the link (UTF-8) are as read.
    std::vector<std::unique_ptr<TWpt>> Kese;
    // The list is to be marked changed: caches were added to a list that held some, or they come
    // from more than one file.
    bool Zmeneno = false;
    std::string Chyba;

private:
    std::string adresa_;
    bool seznamMaKese_;
    std::string prvniSoubor_;
    double sirka_ = 0, delka_ = 0;
    friend class TSkenerKesi;
};

// The list written as LOC (no comment) or GPX 1.1 (no link, no kind): ".loc" or ".gpx" appended
// unless the name ends with it in any case; the file is replaced atomically.
TVysledekZapisuGpx UlozKeseDoLoc(const std::vector<const TWpt*>& kese, const std::filesystem::path& soubor);
TVysledekZapisuGpx UlozKeseDoGpx(const std::vector<const TWpt*>& kese, const std::filesystem::path& soubor);
