// The tagged text record: fields of a code byte, a text value and a terminator byte, the writer
// of single fields and lists, and the reader every record file goes through.
#pragma once
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TBody;

namespace vnitrekCtecky {
// The hot loop of every record reader: the first byte 0x00..0x03, eight bytes at a time. A byte
// below 4 is one whose value minus 4 borrows into its top bit while its own top bit is clear.
inline const unsigned char* najdiOddelovac(const unsigned char* p, const unsigned char* konec)
{
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kCtyri = 0x0404040404040404ULL;
        constexpr std::uint64_t kHorni = 0x8080808080808080ULL;
        while (konec - p >= 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            std::uint64_t z = (w - kCtyri) & ~w & kHorni;
            if (z) {
                // The lowest flagged byte is exact; borrows only run towards higher bytes.
                return p + (__builtin_ctzll(z) >> 3);
            }
            p += 8;
        }
    }
    while (p < konec && *p > 0x03)
        ++p;
    return p;
}
} // namespace vnitrekCtecky

// Terminator bytes. A value never holds one of them.
inline constexpr std::uint8_t KonecPole = 0x02;    // field done, a code follows
inline constexpr std::uint8_t KonecPolozky = 0x03; // list item done, the next item follows
inline constexpr std::uint8_t KonecZaznamu = 0x01; // record done, another record follows
inline constexpr std::uint8_t KonecSkupiny = 0x00; // record done, a group type byte follows

// Writes code, value and terminator onto the end of `vystup`; nothing at all for an empty value
// ended by 0x02. Bytes 0x00..0x03 are left out of the value, since they would split it when read.
void UlozPole(std::uint8_t kod, std::string_view hodnota, std::uint8_t konec, std::string& vystup);

// A list field: the code, the items joined by 0x03 and the terminator; nothing for no items.
void UlozSeznam(std::uint8_t kod, const std::vector<std::string>& polozky, std::uint8_t konec,
                std::string& vystup);
// A point list as a list field of 2n items x1, y1, x2, y2 ... in the general number format.
void UlozBody(std::uint8_t kod, const TBody& body, std::uint8_t konec, std::string& vystup);

// What went wrong while reading records, and where.
struct TChybaCteni {
    std::size_t pozice = 0; // offset of the field's first value byte in the data
    int kod = -1;           // the field code, -1 when not a field
    std::string hodnota;    // the value that was refused
    std::string popis;      // what was wrong, windows-1250
    bool sPozici = true;    // false when `popis` names the offset itself
    // A one-line message for the user, windows-1250.
    std::string Zprava() const;
};

// One field or list item as the reader hands it out. The value points into the reader's data.
struct TPole {
    std::uint8_t kod = 0;
    std::string_view hodnota;
    std::uint8_t konec = KonecPole;
    std::size_t pozice = 0; // offset of the value's first byte
};

// Walks a byte buffer field by field. The caller keeps the buffer alive and decides what a byte
// after 0x00 means (a group type byte in area files: read it with CtiBajt).
class TCteckaZaznamu {
public:
    explicit TCteckaZaznamu(std::string_view data) : data_(data) {}

    // Next field or list item. False at the end of the data; a field cut off there is dropped
    // (Nedokonceno tells whether one was).
    bool CtiPole(TPole& pole);
    // How many more items CtiPole hands out for the list field of the item read last (0 when
    // that item ended its field), counted without reading them.
    std::size_t PocetDalsichPolozek() const;
    // One raw byte at the current position (a group type byte).
    std::optional<std::uint8_t> CtiBajt();

    // Where CtiDesetinnaCisla stopped.
    enum class TKonecCisel : std::uint8_t {
        KonecPole, // the field's last item was read and converted; `pole` holds it
        JineCislo, // `pole` holds the next item, unconverted: it is no plain decimal
        KonecDat,  // the data ends inside the field, as when CtiPole returns false
    };
    // The items after the one read last in a list field, converted while each is a plain decimal
    // (what CtiProsteDesetinne reads, giving the same value) and appended to `hodnoty`. Does
    // nothing but return KonecPole when the item read last ended its field. One call reads a
    // long list of coordinates at the cost of one pass over its bytes.
    TKonecCisel CtiDesetinnaCisla(TPole& pole, std::vector<double>& hodnoty);

    std::size_t Pozice() const { return pozice_; }
    std::size_t Velikost() const { return data_.size(); }
    bool Konec() const { return pozice_ >= data_.size(); }
    bool Nedokonceno() const { return nedokonceno_; }
    std::string_view Data() const { return data_; }
    // Moves to an offset (for a caller that reads a trailing section its own way).
    void NastavPozici(std::size_t p) { pozice_ = p < data_.size() ? p : data_.size(); polozka_ = false; }

private:
    std::string_view data_;
    std::size_t pozice_ = 0;
    bool polozka_ = false; // the last field ended with 0x03: the next bytes continue it
    std::uint8_t kod_ = 0;
    bool nedokonceno_ = false;
};

inline bool TCteckaZaznamu::CtiPole(TPole& pole)
{
    const std::size_t n = data_.size();
    std::size_t i = pozice_;
    if (i >= n)
        return false;
    if (!polozka_)
        kod_ = static_cast<std::uint8_t>(data_[i++]);
    const auto* zac = reinterpret_cast<const unsigned char*>(data_.data());
    const unsigned char* p = zac + i;
    const unsigned char* konec = zac + n;
    p = vnitrekCtecky::najdiOddelovac(p, konec);
    if (p == konec) {
        nedokonceno_ = true;
        pozice_ = n;
        polozka_ = false;
        return false;
    }
    pole.kod = kod_;
    pole.pozice = i;
    pole.hodnota = data_.substr(i, static_cast<std::size_t>(p - (zac + i)));
    pole.konec = *p;
    polozka_ = *p == KonecPolozky;
    pozice_ = static_cast<std::size_t>(p - zac) + 1;
    return true;
}

// Callbacks of ProjdiZaznamy. `pole` gets each field, once per list item, and returns false when
// the value is not valid for the field (a number that is not one): reading stops with an error.
// `konecZaznamu` is told whether the record also ended its group (0x00). `typSkupiny` gets each
// group type byte when groups are on, and returns false to stop reading there.
struct TObsluhaZaznamu {
    std::function<bool(std::uint8_t kod, std::string_view hodnota)> pole;
    std::function<void(bool konecSkupiny)> konecZaznamu;
    std::function<bool(std::uint8_t typ)> typSkupiny;
};

// Reads every record of the data. With `sSkupinami` the data starts with a group type byte and
// one follows each 0x00; without, 0x00 ends a record like 0x01. A record left unfinished at the
// end of the data gets no konecZaznamu: its owner discards it. Never throws.
std::optional<TChybaCteni> ProjdiZaznamy(std::string_view data, const TObsluhaZaznamu& obsluha,
                                         bool sSkupinami = false);

// Number readers for field parsers; nothing when the value is not a number.
std::optional<int> CtiCele(std::string_view hodnota);
std::optional<std::int64_t> CtiCele64(std::string_view hodnota);
std::optional<double> CtiDesetinne(std::string_view hodnota);
// A real of an area-file record: a ',' standing after the first character is read as '.', so
// "49,5" is 49.5 while ",5" is refused.
std::optional<double> CtiDesetinneOblasti(std::string_view hodnota);
// The common case of that reader, for loops over many values: a value that starts with a digit
// (or '-' and a digit) and converts to its last byte into a finite number. False for any other
// value, which may still be one that CtiDesetinneOblasti reads.
inline bool CtiProsteDesetinne(std::string_view hodnota, double& cislo)
{
    const char* z = hodnota.data();
    const char* k = z + hodnota.size();
    const char* cislice = z != k && *z == '-' ? z + 1 : z;
    if (cislice == k || *cislice < '0' || *cislice > '9')
        return false;
    // Most values are short decimals such as 49.1234567. With at most 15 digits and no exponent
    // the value is m / 10^d of two doubles that hold m and 10^d exactly, and one division rounds
    // that exactly as from_chars rounds the text.
    if (k - cislice <= 16) {
        static constexpr double kMocniny[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                              1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
        std::uint64_t m = 0;
        const char* p = cislice;
        while (p != k && *p >= '0' && *p <= '9')
            m = m * 10 + static_cast<unsigned>(*p++ - '0');
        const char* tecka = p;
        if (p != k && *p == '.') {
            ++p;
            while (p != k && *p >= '0' && *p <= '9')
                m = m * 10 + static_cast<unsigned>(*p++ - '0');
        }
        const auto desetinnych = p == tecka ? 0 : p - tecka - 1;
        const auto cifer = (tecka - cislice) + desetinnych;
        if (p == k && cifer <= 15 && (p == tecka || desetinnych > 0)) {
            const double v = static_cast<double>(m) / kMocniny[desetinnych];
            cislo = z == cislice ? v : -v;
            return true;
        }
    }
    double v = 0;
    const auto r = std::from_chars(z, k, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != k || std::isinf(v))
        return false;
    cislo = v;
    return true;
}

// The same readers for field parsers that keep a field unchanged when its value is refused.
inline bool CtiCeleDo(std::string_view hodnota, int& cislo)
{
    // Nearly every integer of a file is a few digits, perhaps after '-': read here at once.
    const char* z = hodnota.data();
    const char* k = z + hodnota.size();
    const char* p = z != k && *z == '-' ? z + 1 : z;
    if (p != k && k - p <= 9) {
        int n = 0;
        while (p != k && *p >= '0' && *p <= '9')
            n = n * 10 + (*p++ - '0');
        if (p == k) {
            cislo = *z == '-' ? -n : n;
            return true;
        }
    }
    const auto v = CtiCele(hodnota);
    if (v)
        cislo = *v;
    return v.has_value();
}
inline bool CtiDesetinneOblastiDo(std::string_view hodnota, double& cislo)
{
    if (CtiProsteDesetinne(hodnota, cislo))
        return true;
    const auto v = CtiDesetinneOblasti(hodnota);
    if (v)
        cislo = *v;
    return v.has_value();
}
