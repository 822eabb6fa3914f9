// ZIP archives opened for update over libzip.
#include "platform/ZipUprava.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>

namespace platform {

// Edits a ZIP archive on disk through a single libzip handle, which is null whenever no archive is
// open. Otevri obtains the handle, Pridej and Smaz only record changes in it, and Zavri alone
// writes them to the file. Destroying the object or opening another archive goes through Zahod, so
// changes not yet closed with Zavri are lost. Zavri gives up the handle even when it fails, so
// another attempt has to start from Otevri.
TZipUprava::~TZipUprava() { Zahod(); }

void TZipUprava::Zahod()
{
    if (z_)
        zip_discard(z_);
    // Clearing the pointer makes a repeated call harmless, as when the destructor follows an
    // explicit Zahod.
    z_ = nullptr;
}

bool TZipUprava::Otevri(const std::filesystem::path& soubor, bool vytvorit, std::string& chyba)
{
    Zahod();
    std::error_code ec;
    const auto stav = std::filesystem::status(soubor, ec);
    // A missing path, or one whose status cannot be read, passes this test and is left to
    // zip_open, which supplies the reason.
    if (std::filesystem::exists(stav) && !std::filesystem::is_regular_file(stav)) {
        chyba = soubor.string() + ": not a regular file";
        return false;
    }
    int kod = 0;
    z_ = zip_open(soubor.c_str(), ZIP_CHECKCONS | (vytvorit ? ZIP_CREATE : 0), &kod);
    if (!z_) {
        zip_error_t e;
        zip_error_init_with_code(&e, kod);
        chyba = soubor.string() + ": " + zip_error_strerror(&e);
        zip_error_fini(&e);
        return false;
    }
    return true;
}

bool TZipUprava::Obsahuje(const std::string& nazev) const
{
    return z_ && zip_name_locate(z_, nazev.c_str(), ZIP_FL_ENC_RAW) >= 0;
}

std::vector<std::string> TZipUprava::Nazvy() const
{
    std::vector<std::string> v;
    if (!z_)
        return v;
    const zip_int64_t n = zip_get_num_entries(z_, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* jm = zip_get_name(z_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW))
            v.emplace_back(jm);
    return v;
}

std::optional<std::string> TZipUprava::Precti(const std::string& nazev, std::string& chyba,
                                              std::size_t max) const
{
    if (!z_) {
        chyba = "no archive is open";
        return std::nullopt;
    }
    const zip_int64_t i = zip_name_locate(z_, nazev.c_str(), ZIP_FL_ENC_RAW);
    if (i < 0) {
        chyba = "the archive has no member " + nazev;
        return std::nullopt;
    }
    zip_file_t* f = zip_fopen_index(z_, static_cast<zip_uint64_t>(i), 0);
    if (!f) {
        chyba = nazev + ": " + zip_strerror(z_);
        return std::nullopt;
    }
    std::string obsah;
    char kus[65536];
    for (;;) {
        const zip_int64_t n = zip_fread(f, kus, sizeof kus);
        if (n < 0) {
            chyba = nazev + ": " + zip_file_strerror(f);
            zip_fclose(f);
            return std::nullopt;
        }
        if (n == 0)
            break;
        // The limit is tested on the bytes that really arrive and before they are appended. With
        // `max` 100000, a first piece of 65536 fits and a second of the same size is refused;
        // exactly `max` bytes pass.
        if (obsah.size() + static_cast<std::size_t>(n) > max) {
            chyba = nazev + ": the member is larger than " + std::to_string(max) + " bytes";
            zip_fclose(f);
            return std::nullopt;
        }
        obsah.append(kus, static_cast<std::size_t>(n));
    }
    zip_fclose(f);
    return obsah;
}

bool TZipUprava::Pridej(const std::string& nazev, std::string_view obsah, std::string& chyba)
{
    if (!z_) {
        chyba = "no archive is open";
        return false;
    }
    // libzip reads the bytes when the archive is closed, so it gets a copy of its own to free
    // (an empty member needs none).
    void* kopie = nullptr;
    if (!obsah.empty()) {
        kopie = std::malloc(obsah.size());
        if (!kopie) {
            chyba = "out of memory";
            return false;
        }
        std::memcpy(kopie, obsah.data(), obsah.size());
    }
    // The last argument 1 makes libzip free the copy together with the source. If no source is
    // created, the copy is still ours and is freed below.
    zip_source_t* src = zip_source_buffer(z_, kopie, obsah.size(), kopie ? 1 : 0);
    if (!src) {
        std::free(kopie);
        chyba = nazev + ": " + zip_strerror(z_);
        return false;
    }
    const zip_int64_t i = zip_file_add(z_, nazev.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (i < 0) {
        // Freeing the source frees the copy too, so a separate std::free here would release it
        // twice.
        zip_source_free(src);
        chyba = nazev + ": " + zip_strerror(z_);
        return false;
    }
    zip_set_file_compression(z_, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 0);
    return true;
}

bool TZipUprava::Smaz(const std::string& nazev)
{
    if (!z_)
        return false;
    const zip_int64_t i = zip_name_locate(z_, nazev.c_str(), ZIP_FL_ENC_RAW);
    // A missing name gives a negative index, and zip_delete is then not called at all.
    return i >= 0 && zip_delete(z_, static_cast<zip_uint64_t>(i)) == 0;
}

bool TZipUprava::Zavri(std::string& chyba)
{
    if (!z_) {
        chyba = "no archive is open";
        return false;
    }
    // libzip writes a temporary file beside the archive and renames it over the archive; an
    // archive left without members is removed.
    if (zip_close(z_) != 0) {
        // After a failed close the handle is still open: its reason is read first, then it is
        // discarded.
        chyba = zip_strerror(z_);
        zip_discard(z_);
        z_ = nullptr;
        return false;
    }
    // A successful zip_close has already freed the handle, so it is only forgotten here.
    z_ = nullptr;
    return true;
}

} // namespace platform
