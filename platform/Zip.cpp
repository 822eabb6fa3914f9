// ZIP archives over libzip.
#include "platform/Zip.h"

#include <zip.h>

#include <algorithm>

namespace platform {

// Reads members out of a ZIP archive held in memory and writes small archives to disk, both
// through libzip. Otevri moves the bytes into this state and opens a handle over them without
// copying, so `data` must not change while `z` is set. The lookups and Rozbal work on that handle
// and refuse when it is null. Precti only collects what Rozbal delivers, and Rozbal asks Velikost
// for the declared size before it decompresses anything.
struct TZip::TStav {
    std::string data; // the source reads from it for as long as the archive is open
    zip_t* z = nullptr;
};

TZip::TZip() : s_(std::make_unique<TStav>()) {}

TZip::~TZip() {
    // The destructor body runs before s_ is destroyed, so libzip lets go of the buffer while the
    // buffer still exists.
    if (s_->z) zip_discard(s_->z);
}

bool TZip::Otevri(std::string data, std::string& chyba) {
    // The old handle must go first, because its source points into the bytes that are replaced
    // below. A failed call therefore leaves no archive open, not the previous one.
    if (s_->z) {
        zip_discard(s_->z);
        s_->z = nullptr;
    }
    if (data.empty()) {
        chyba = "not a valid ZIP archive: the file is empty"; // libzip would take it as an empty archive
        return false;
    }
    s_->data = std::move(data);
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* src = zip_source_buffer_create(s_->data.data(), s_->data.size(), 0, &e);
    if (!src) {
        chyba = zip_error_strerror(&e);
        zip_error_fini(&e);
        return false;
    }
    s_->z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &e);
    if (!s_->z) {
        chyba = std::string("not a valid ZIP archive: ") + zip_error_strerror(&e);
        // A successful open hands src over to the archive, so it is freed here only because the
        // open failed.
        zip_source_free(src);
        zip_error_fini(&e);
        return false;
    }
    zip_error_fini(&e);
    return true;
}

std::vector<std::string> TZip::Nazvy() const {
    std::vector<std::string> v;
    if (!s_->z) return v;
    const zip_int64_t n = zip_get_num_entries(s_->z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* jm = zip_get_name(s_->z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        // A name libzip cannot give becomes an empty string, which keeps positions in the vector
        // equal to the archive's indexes.
        v.emplace_back(jm ? jm : "");
    }
    return v;
}

bool TZip::Obsahuje(const std::string& nazev) const {
    return s_->z && zip_name_locate(s_->z, nazev.c_str(), ZIP_FL_ENC_RAW) >= 0;
}

std::optional<std::uint64_t> TZip::Velikost(const std::string& nazev) const {
    if (!s_->z) return std::nullopt;
    const zip_int64_t i = zip_name_locate(s_->z, nazev.c_str(), ZIP_FL_ENC_RAW);
    if (i < 0) return std::nullopt;
    zip_stat_t st;
    zip_stat_init(&st);
    // libzip flags the fields it could fill in; without ZIP_STAT_SIZE the size field means
    // nothing.
    if (zip_stat_index(s_->z, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return std::nullopt;
    return st.size;
}

// Pieces reach `kus` before the whole member has been verified, so on false the caller must throw
// away what it already received. Each view points into a reused buffer and holds only during the
// call.
bool TZip::Rozbal(const std::string& nazev, const std::function<bool(std::string_view)>& kus, std::uint64_t max,
                  std::string& chyba) const {
    if (!s_->z) {
        chyba = "no archive is open";
        return false;
    }
    const zip_int64_t i = zip_name_locate(s_->z, nazev.c_str(), ZIP_FL_ENC_RAW);
    if (i < 0) {
        chyba = "the archive holds no " + nazev;
        return false;
    }
    const auto velikost = Velikost(nazev);
    if (!velikost) {
        chyba = "the size of " + nazev + " cannot be read";
        return false;
    }
    if (*velikost > max) {
        chyba = nazev + " is too large";
        return false;
    }
    zip_file_t* f = zip_fopen_index(s_->z, static_cast<zip_uint64_t>(i), 0);
    if (!f) {
        chyba = nazev + " cannot be opened: " + zip_strerror(s_->z);
        return false;
    }
    // The declared size is only a claim: memory follows the bytes that really arrive, and one byte
    // more than declared marks the member as damaged.
    std::string buf(64 * 1024, '\0');
    std::uint64_t precteno = 0;
    bool ok = true;
    for (;;) {
        const std::uint64_t zbyva = *velikost - precteno;
        // Asking for one byte beyond the rest exposes a member longer than declared and also makes
        // libzip reach the end, where it checks the CRC. With 100000 bytes declared the requests
        // are 65536, then 34465 (34464 arrive), then 1, which returns 0.
        const std::size_t chci = static_cast<std::size_t>(std::min<std::uint64_t>(buf.size(), zbyva + 1));
        const zip_int64_t r = zip_fread(f, buf.data(), chci);
        if (r < 0) {
            ok = false;
            break;
        }
        if (r == 0) break;
        precteno += static_cast<std::uint64_t>(r);
        if (precteno > *velikost) {
            ok = false;
            break;
        }
        if (!kus(std::string_view(buf.data(), static_cast<std::size_t>(r)))) {
            zip_fclose(f);
            return false;
        }
    }
    if (zip_file_get_error(f)->zip_err != ZIP_ER_OK) ok = false;
    zip_fclose(f);
    // This also catches a member that ended before its declared size.
    if (!ok || precteno != *velikost) {
        chyba = nazev + " is damaged";
        return false;
    }
    return true;
}

std::optional<std::string> TZip::Precti(const std::string& nazev, std::string& chyba, std::size_t max) const {
    std::string v;
    // An empty member yields an empty string; a failure part-way drops the bytes gathered so far.
    if (!Rozbal(nazev, [&v](std::string_view k) { v.append(k); return true; }, max, chyba)) return std::nullopt;
    return v;
}

bool jeBezpecneJmenoClenu(const std::string& nazev) {
    if (nazev.empty() || nazev == "." ) return false;
    if (nazev.find('/') != std::string::npos || nazev.find('\\') != std::string::npos) return false;
    // The two dots are refused anywhere, so "a..jpg" fails as well as "..".
    if (nazev.find("..") != std::string::npos || nazev.find(':') != std::string::npos) return false;
    return true;
}

bool zapisZip(const std::filesystem::path& soubor,
              const std::vector<std::pair<std::string, std::string>>& cleny, std::string& chyba, int uroven) {
    int e = 0;
    zip_t* z = zip_open(soubor.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &e);
    if (!z) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, e);
        chyba = zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return false;
    }
    for (const auto& [nazev, data] : cleny) {
        // The buffer is not copied, and libzip reads it only in zip_close, so the caller's members
        // must stay unchanged until then.
        zip_source_t* src = zip_source_buffer(z, data.data(), data.size(), 0);
        const zip_int64_t i = src ? zip_file_add(z, nazev.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (i < 0 || zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, zip_uint32_t(uroven)) < 0) {
            // Once added, the source belongs to the archive and zip_discard releases it; only a
            // source that was never added is freed here.
            if (src && i < 0) zip_source_free(src);
            chyba = zip_strerror(z);
            zip_discard(z);
            return false;
        }
    }
    if (zip_close(z) != 0) {
        // A failed zip_close leaves the handle open, so its reason can be read before it is
        // discarded.
        chyba = zip_strerror(z);
        zip_discard(z);
        return false;
    }
    return true;
}

} // namespace platform
