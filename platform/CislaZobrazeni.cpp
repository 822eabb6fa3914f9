// Numbers for the user's eyes: rounding and the locale's decimal separator.
#include "platform/CislaZobrazeni.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <cmath>

#include "platform/Cisla.h"

namespace platform {

// Turns a number into text for the user: the value is first rounded to the wanted decimals, then
// written in the general format, and only then is the '.' replaced by the separator.
double ZaokrouhliNaDesetiny(double hodnota, int desetin)
{
    const double k = std::pow(10.0, desetin);
    // Negative values are mirrored before the floor, so halves go away from zero: -2.5 with 0
    // decimals gives -floor(3.0) = -3.
    const double r = hodnota >= 0 ? std::floor(hodnota * k + 0.5) / k : -std::floor(-hodnota * k + 0.5) / k;
    return r == 0 ? 0.0 : r; // no "-0"
}

char OddelovacDesetinUzivatele()
{
    const QString tecka = QLocale().decimalPoint();
    if (tecka.size() == 1 && tecka[0].unicode() > 32 && tecka[0].unicode() < 128)
        return static_cast<char>(tecka[0].unicode());
    return '.';
}

std::string CisloProZobrazeni(double hodnota, int desetin, char oddelovac)
{
    std::string s = formatGeneral(ZaokrouhliNaDesetiny(hodnota, desetin));
    if (oddelovac != '.')
        std::replace(s.begin(), s.end(), '.', oddelovac);
    return s;
}

std::string CisloProZobrazeni(double hodnota, int desetin)
{
    return CisloProZobrazeni(hodnota, desetin, OddelovacDesetinUzivatele());
}

} // namespace platform
