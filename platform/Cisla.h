// Locale-free conversion between numbers and their texts ('.' always, whatever the locale).
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// General number format: at most 15 significant digits, trailing zeros dropped, a '.' only when
// there are decimals. The exponent form (mantissa, 'E', exponent without '+' or leading zeros:
// 1E-6, 2.5E20, -1.5E-10) is used when the decimal exponent of the value rounded to 15 digits is
// below -4 or at least 15, so 0.0001 stays "0.0001" while 0.00001 is "1E-5", and
// 999999999999999 stays fixed while 1E15 does not. NaN and infinities read "NAN", "INF", "-INF".
std::string formatGeneral(double v);
// The same into a buffer of at least kGeneralMax bytes; returns the length (no terminating 0).
inline constexpr std::size_t kGeneralMax = 32;
std::size_t formatGeneral(double v, char* out);
// The same appended to `out`, without a temporary string.
void appendGeneral(std::string& out, double v);
void appendInt(std::string& out, long long v);

// Fixed notation with exactly `decimals` decimals (0..17); a result of all zeros has no minus.
std::string formatFixed(double v, int decimals);

std::string formatInt(long long v);

// Decimal integer: optional blanks before it, an optional sign, then digits only. Nothing when
// the text is not such an integer or the value does not fit.
std::optional<int> parseInt(std::string_view s);
std::optional<std::int64_t> parseInt64(std::string_view s);

// Decimal number with '.' as separator and an optional exponent (E or e): optional blanks
// around it, an optional sign, digits with at most one '.', at least one digit. Infinity, NaN,
// hexadecimal forms and magnitudes beyond the range of a double (either way) give nothing.
std::optional<double> parseDouble(std::string_view s);

} // namespace platform
