// The place dialog's all-in-one position text and its reading.
#include "editing/PolohaMista.h"

#include <cmath>

#include "model/Pomocne.h"
#include "platform/Cisla.h"

namespace {

constexpr int ZapisStupnu = 0; // the degrees notation of PrevedSouradniciNaText

// One part of the text read as a coordinate: `kladne` and `zaporne` are its hemisphere letters.
std::optional<std::string> CtiCast(std::string cast, char kladne, char zaporne, std::string& chyba)
{
    std::erase_if(cast, [](char c) { return c == ' ' || c == '\t'; });
    if (cast.empty() || (cast.back() != kladne && cast.back() != zaporne))
        return std::nullopt;
    const bool jih = cast.back() == zaporne;
    std::string cislo = cast.substr(0, cast.size() - 1);
    if (jih)
        cislo = "-" + (cislo.starts_with('-') ? cislo.substr(1) : cislo);
    const auto v = platform::parseDouble(cislo);
    if (!v || !std::isfinite(*v)) {
        if (chyba.empty())
            chyba = cast;
        return std::nullopt;
    }
    return cislo;
}

} // namespace

std::string TextPolohy(double sirka, double delka)
{
    return PrevedSouradniciNaText(sirka, true, ZapisStupnu) + ", " + PrevedSouradniciNaText(delka, false, ZapisStupnu);
}

TRozborPolohy RozeberPolohu(std::string_view text)
{
    TRozborPolohy r;
    const std::size_t carka = text.find(',');
    if (carka == std::string_view::npos || text.size() - carka - 1 < 2)
        return r;
    r.Sirka = CtiCast(std::string(text.substr(0, carka)), 'N', 'S', r.Chyba);
    r.Delka = CtiCast(std::string(text.substr(carka + 1)), 'E', 'W', r.Chyba);
    return r;
}
