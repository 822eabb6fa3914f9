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
