// Date-time values as days since 30.12.1899 in a double (the whole part the date, the fraction
// the time of day), with their text forms.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using TDatumCas = double;

// Nothing when the date does not exist (month 13, 30 February, year outside 1..9999).
std::optional<TDatumCas> encodeDate(int rok, int mesic, int den);
// Nothing outside 0:00:00.000 .. 23:59:59.999.
std::optional<TDatumCas> encodeTime(int hodina, int minuta, int sekunda, int milisekunda = 0);

struct TRozlozeni {
    int rok = 1899, mesic = 12, den = 30;
    int hodina = 0, minuta = 0, sekunda = 0, milisekunda = 0;
};
// The time part is rounded to whole milliseconds. A value before 30.12.1899 has its time of day
// in the absolute fraction, as the day count goes backwards but the time does not.
TRozlozeni decode(TDatumCas t);

// "d/m/yyyy" with the separator given for '/': 5.8.2019 with '.'.
std::string formatDate(TDatumCas t, char oddelovac = '.');
// "hh:nn:ss", or "h:nn:ss" when the hours take no leading zero.
std::string formatTime(TDatumCas t, bool dvemiHodinami = true);

// Reads day, month and year separated by the separator; a two-digit year is not expanded.
std::optional<TDatumCas> parseDate(std::string_view s, char oddelovac = '.');
// Reads h:nn or h:nn:ss (hours, minutes and seconds of one or two digits).
std::optional<TDatumCas> parseTime(std::string_view s);

// The local date and time now.
TDatumCas now();

} // namespace platform
