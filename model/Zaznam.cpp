// The tagged text record: the field writers and the reader every record file goes through.
#include "model/Zaznam.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "model/Tridy.h"
#include "platform/Cisla.h"

namespace {

// Appends the value without the bytes 0x00..0x03.
void pridejHodnotu(std::string_view hodnota, std::string& vystup)
{
    const auto* p = reinterpret_cast<const unsigned char*>(hodnota.data());
    const auto* konec = p + hodnota.size();
    while (p < konec) {
        const unsigned char* q = vnitrekCtecky::najdiOddelovac(p, konec);
        vystup.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(q - p));
        p = q + (q < konec ? 1 : 0);
    }
}

// Eight bytes as one little-endian word: the first byte is the lowest.
inline std::uint64_t slovo(const unsigned char* p)
{
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    if constexpr (std::endian::native == std::endian::big)
        w = __builtin_bswap64(w);
    return w;
}

// How many of the word's bytes, from the first, are the digits '0'..'9' (8 when all are). A byte
// is a digit when it differs from '0' by less than 10 in its low seven bits and not in the eighth;
// the low seven bits plus 0x76 reach the eighth bit from 10 on and never carry into the next byte.
inline unsigned pocetCislic(std::uint64_t w)
{
    constexpr std::uint64_t kNuly = 0x3030303030303030ULL;
    constexpr std::uint64_t kSedm = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t kPres = 0x7676767676767676ULL;
    constexpr std::uint64_t kHorni = 0x8080808080808080ULL;
    const std::uint64_t x = w ^ kNuly;
    const std::uint64_t necislice = (x | ((x & kSedm) + kPres)) & kHorni;
    return necislice ? static_cast<unsigned>(__builtin_ctzll(necislice)) >> 3 : 8;
}

// The number the first n (1..8) bytes of the word spell as digits. Moved up to the top of the
// word, they stand behind 8 - n zero digits; bytes after them may borrow from bytes above them
// when '0' is taken off, but those are shifted out. Pairs, then fours, then all eight are joined
// by multiplying within the word.
inline std::uint64_t hodnotaCislic(std::uint64_t w, unsigned n)
{
    std::uint64_t d = (w - 0x3030303030303030ULL) << (8 * (8 - n));
    d = d * 10 + (d >> 8);
    constexpr std::uint64_t kMaska = 0x000000FF000000FFULL;
    constexpr std::uint64_t kKrat1 = 100 + (1000000ULL << 32);
    constexpr std::uint64_t kKrat2 = 1 + (10000ULL << 32);
    return (((d & kMaska) * kKrat1) + (((d >> 16) & kMaska) * kKrat2)) >> 32;
}

constexpr std::uint64_t kMocninyCele[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

} // namespace

void UlozPole(std::uint8_t kod, std::string_view hodnota, std::uint8_t konec, std::string& vystup)
{
    if (hodnota.empty() && konec == KonecPole)
        return;
    vystup += static_cast<char>(kod);
    pridejHodnotu(hodnota, vystup);
    vystup += static_cast<char>(konec);
}

void UlozSeznam(std::uint8_t kod, const std::vector<std::string>& polozky, std::uint8_t konec,
                std::string& vystup)
{
    if (polozky.empty())
        return;
    vystup += static_cast<char>(kod);
    for (std::size_t i = 0; i < polozky.size(); ++i) {
        if (i > 0)
            vystup += static_cast<char>(KonecPolozky);
        pridejHodnotu(polozky[i], vystup);
    }
    vystup += static_cast<char>(konec);
}

void UlozBody(std::uint8_t kod, const TBody& body, std::uint8_t konec, std::string& vystup)
{
    if (body.VratPocet() == 0)
        return;
    vystup += static_cast<char>(kod);
    bool prvni = true;
    for (const TBod* b : body.Body()) {
        if (!prvni)
            vystup += static_cast<char>(KonecPolozky);
        prvni = false;
        platform::appendGeneral(vystup, b->x);
        vystup += static_cast<char>(KonecPolozky);
        platform::appendGeneral(vystup, b->y);
    }
    vystup += static_cast<char>(konec);
}

std::string TChybaCteni::Zprava() const
{
    std::string z = popis;
    if (kod >= 0)
        z += " (pole " + platform::formatInt(kod) + ", hodnota \"" + hodnota + "\")";
    if (sPozici)
        z += " na pozici " + platform::formatInt(static_cast<long long>(pozice));
    return z;
}

std::size_t TCteckaZaznamu::PocetDalsichPolozek() const
{
    if (!polozka_)
        return 0;
    const auto* zac = reinterpret_cast<const unsigned char*>(data_.data());
    const unsigned char* konec = zac + data_.size();
    std::size_t n = 0;
    for (const unsigned char* p = vnitrekCtecky::najdiOddelovac(zac + pozice_, konec); p < konec; p = vnitrekCtecky::najdiOddelovac(p + 1, konec)) {
        ++n;
        if (*p != KonecPolozky)
            break;
    }
    return n;
}

TCteckaZaznamu::TKonecCisel TCteckaZaznamu::CtiDesetinnaCisla(TPole& pole, std::vector<double>& hodnoty)
{
    if (!polozka_)
        return TKonecCisel::KonecPole;
    static constexpr double kMocniny[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                          1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};
    const auto* zac = reinterpret_cast<const unsigned char*>(data_.data());
    const unsigned char* konec = zac + data_.size();
    const unsigned char* p = zac + pozice_;
    // The values are kept as their digits (with the sign) and divided by their power of ten in
    // blocks, away from the branches of the digit reading; one rounding as before. The block is
    // local, so that its stores leave the list's own pointers in registers.
    constexpr int kBlok = 64;
    double cisla[kBlok];
    double delitele[kBlok];
    int vBloku = 0;
    auto vydel = [&] {
        for (int i = 0; i < vBloku; ++i)
            cisla[i] /= delitele[i];
        hodnoty.insert(hodnoty.end(), cisla, cisla + vBloku);
        vBloku = 0;
    };
    auto pridej = [&](double v, std::size_t zlomku) {
        cisla[vBloku] = v;
        delitele[vBloku] = kMocniny[zlomku];
        if (++vBloku == kBlok)
            vydel();
    };
    // The last item read, from `polozka` up to its terminator at `oddelovac`.
    const unsigned char* polozka = nullptr;
    const unsigned char* oddelovac = nullptr;
    auto nastavPole = [&] {
        pole.kod = kod_;
        pole.pozice = static_cast<std::size_t>(polozka - zac);
        pole.hodnota = data_.substr(pole.pozice, static_cast<std::size_t>(oddelovac - polozka));
        pole.konec = *oddelovac;
        polozka_ = *oddelovac == KonecPolozky;
        pozice_ = static_cast<std::size_t>(oddelovac - zac) + 1;
    };
    for (;;) {
        // Enough bytes behind for every word read below: a sign, eight digits, a point and
        // sixteen digits.
        if (konec - p >= 32) {
            const unsigned char* q = p + (*p == '-');
            const unsigned celych = pocetCislic(slovo(q));
            if (celych > 0 && celych < 8) {
                std::uint64_t m = hodnotaCislic(slovo(q), celych);
                q += celych;
                unsigned zlomku = 0;
                bool cislo = true;
                if (*q == '.') {
                    ++q;
                    const std::uint64_t w = slovo(q);
                    zlomku = pocetCislic(w);
                    if (zlomku > 0 && zlomku < 8) {
                        m = m * kMocninyCele[zlomku] + hodnotaCislic(w, zlomku);
                    } else if (zlomku == 8) {
                        const std::uint64_t w2 = slovo(q + 8);
                        const unsigned dalsich = pocetCislic(w2);
                        if (celych + 8 + dalsich <= 15) {
                            m = m * kMocninyCele[8] + hodnotaCislic(w, 8);
                            if (dalsich > 0)
                                m = m * kMocninyCele[dalsich] + hodnotaCislic(w2, dalsich);
                            zlomku += dalsich;
                        } else {
                            cislo = false;
                        }
                    } else {
                        cislo = false;
                    }
                    q += zlomku;
                }
                if (cislo && *q <= KonecPolozky) {
                    const double v = static_cast<double>(m);
                    pridej(*p == '-' ? -v : v, zlomku);
                    polozka = p;
                    oddelovac = q;
                    if (*q != KonecPolozky)
                        break;
                    p = q + 1;
                    continue;
                }
            }
        }
        // Any other value, and those near the end of the data, the usual way.
        const unsigned char* k = vnitrekCtecky::najdiOddelovac(p, konec);
        if (k == konec) {
            vydel();
            if (oddelovac)
                nastavPole(); // `pole` is left at the last item read, as CtiPole leaves it
            nedokonceno_ = true;
            pozice_ = data_.size();
            polozka_ = false;
            return TKonecCisel::KonecDat;
        }
        polozka = p;
        oddelovac = k;
        double v = 0;
        if (!CtiProsteDesetinne(std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(k - p)), v)) {
            vydel();
            nastavPole();
            return TKonecCisel::JineCislo;
        }
        pridej(v, 0);
        if (*oddelovac != KonecPolozky)
            break;
        p = oddelovac + 1;
    }
    vydel();
    nastavPole();
    return TKonecCisel::KonecPole;
}

std::optional<std::uint8_t> TCteckaZaznamu::CtiBajt()
{
    if (pozice_ >= data_.size())
        return std::nullopt;
    polozka_ = false;
    return static_cast<std::uint8_t>(data_[pozice_++]);
}

std::optional<TChybaCteni> ProjdiZaznamy(std::string_view data, const TObsluhaZaznamu& obsluha,
                                         bool sSkupinami)
{
    TCteckaZaznamu ctecka(data);
    if (sSkupinami) {
        auto typ = ctecka.CtiBajt();
        if (!typ || (obsluha.typSkupiny && !obsluha.typSkupiny(*typ)))
            return std::nullopt;
    }
    TPole pole;
    while (ctecka.CtiPole(pole)) {
        if (obsluha.pole && !obsluha.pole(pole.kod, pole.hodnota)) {
            TChybaCteni ch;
            ch.pozice = pole.pozice;
            ch.kod = pole.kod;
            ch.hodnota = std::string(pole.hodnota);
            ch.popis = "Chybn\xe1 hodnota";
            return ch;
        }
        if (pole.konec == KonecZaznamu || pole.konec == KonecSkupiny) {
            if (obsluha.konecZaznamu)
                obsluha.konecZaznamu(pole.konec == KonecSkupiny);
            if (pole.konec == KonecSkupiny && sSkupinami) {
                auto typ = ctecka.CtiBajt();
                if (!typ || (obsluha.typSkupiny && !obsluha.typSkupiny(*typ)))
                    return std::nullopt;
            }
        }
    }
    return std::nullopt;
}

std::optional<int> CtiCele(std::string_view hodnota) { return platform::parseInt(hodnota); }
std::optional<std::int64_t> CtiCele64(std::string_view hodnota) { return platform::parseInt64(hodnota); }
std::optional<double> CtiDesetinne(std::string_view hodnota) { return platform::parseDouble(hodnota); }

std::optional<double> CtiDesetinneOblasti(std::string_view hodnota)
{
    // Nearly every value is a plain number: one that starts with a digit (or '-' and a digit) and
    // converts to its last byte has no comma, no blank and no sign to handle, so it reads as is.
    if (double v = 0; CtiProsteDesetinne(hodnota, v))
        return v;
    std::size_t carka = hodnota.find(',');
    if (carka == std::string_view::npos || carka == 0)
        return platform::parseDouble(hodnota);
    std::string s(hodnota);
    s[carka] = '.';
    return platform::parseDouble(s);
}
