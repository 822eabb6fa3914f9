// Numbers as lists, bubbles and printouts show them to the user: rounded half away from zero, in
// the shortest general form, with the decimal separator of the user's locale.
#pragma once
#include <string>

namespace platform {

// The value rounded half away from zero to `desetin` decimals; never "-0".
double ZaokrouhliNaDesetiny(double hodnota, int desetin);

// The user's decimal separator when it is one printable ASCII character, else '.'.
char OddelovacDesetinUzivatele();

// The number rounded to `desetin` decimals in the general format, with `oddelovac` for the '.'.
std::string CisloProZobrazeni(double hodnota, int desetin, char oddelovac);
// The same with the user's separator.
std::string CisloProZobrazeni(double hodnota, int desetin);

} // namespace platform
