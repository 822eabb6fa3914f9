// Coordinate notations and key rules of the point entry dialog.
#include "editing/ZadaniBodu.h"

#include <cmath>

#include "model/Pomocne.h"
#include "platform/Cisla.h"

namespace {

// Converts coordinates between decimal degrees and degrees with minutes or seconds, and filters
// the keys typed into the number fields. The sign travels apart from the numbers as the flag
// zaporne. Input passes through this helper, so text that is not a finite number counts as 0
// instead of failing.
double Cislo(std::string_view text)
{
    const auto v = platform::parseDouble(text);
    return v && std::isfinite(*v) ? *v : 0.0;
}

// The cast matters where char is signed: windows-1250 letters from 0x80 up would be negative there
// and pass as control characters.
bool JeRidici(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

} // namespace

TTextyVterin TextyVterin(std::string_view desetinne)
{
    int stupne = 0, minuty = 0;
    double vteriny = 0;
    bool zaporne = false;
    PrevedStupneNaVteriny(Cislo(desetinne), stupne, minuty, vteriny, zaporne);
    std::string s = platform::formatFixed(vteriny, 2);
    // Compared after rounding, since 59.996 seconds print as "60.00". The carry then turns 10
    // degrees 59 minutes 59.996 seconds into 11, 0 and "0.00".
    if (s == "60.00") {
        s = "0.00";
        if (++minuty == 60) {
            minuty = 0;
            ++stupne;
        }
    }
    return {platform::formatInt(stupne), platform::formatInt(minuty), s, zaporne};
}

TTextyMinut TextyMinut(std::string_view desetinne)
{
    int stupne = 0;
    double minuty = 0;
    bool zaporne = false;
    PrevedStupneNaMinuty(Cislo(desetinne), stupne, minuty, zaporne);
    std::string m = platform::formatFixed(minuty, 4);
    if (m == "60.0000") {
        m = "0.0000";
        ++stupne;
    }
    return {platform::formatInt(stupne), m, zaporne};
}

std::string DesetinneZVterin(std::string_view stupne, std::string_view minuty, std::string_view vteriny, bool zaporne)
{
    // A fraction in the degrees is dropped, while minutes and seconds keep theirs. 49, 30 and 36
    // give 49 + 0.5 + 0.01, printed as "49.510000".
    const double s = std::trunc(Cislo(stupne));
    const double v = PrevedVterinyNaStupne(0, Cislo(minuty), Cislo(vteriny), false) + s;
    // Zero is not negated, which would print a minus sign before it.
    return platform::formatFixed(zaporne && v != 0 ? -v : v, 6);
}

std::string DesetinneZMinut(std::string_view stupne, std::string_view minuty, bool zaporne)
{
    return DesetinneZVterin(stupne, minuty, {}, zaporne);
}

char ZnakDesetinnehoPole(std::string_view text, char znak)
{
    // Done before the checks, so a comma counts as the one separator the field may hold.
    if (znak == ',')
        znak = '.';
    if (JeRidici(znak) || (znak >= '0' && znak <= '9'))
        return znak;
    if (znak == '.' && text.find('.') == std::string_view::npos)
        return znak;
    return 0;
}

// Control characters pass so that keys such as backspace keep working; 0 stands for a refused key.
char ZnakCelehoPole(char znak) { return JeRidici(znak) || (znak >= '0' && znak <= '9') ? znak : 0; }
