// Locale-free conversion between numbers and their texts ('.' always, whatever the locale).
#include "platform/Cisla.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace platform {

namespace {

// The decimal digits and exponent of a positive finite value: d1.d2d3... x 10^exponent.
struct Rozklad {
    char c[18];
    std::size_t n = 0;
    int exponent = 0;
};

// With presnost < 0 the shortest digits that read back as v, otherwise presnost + 1 digits
// correctly rounded.
Rozklad vedecky(double v, int presnost)
{
    char buf[40];
    auto r = presnost < 0 ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific)
                          : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, presnost);
    Rozklad d;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.' && d.n < sizeof d.c)
            d.c[d.n++] = *p;
    if (p < r.ptr)
        ++p;
    if (p < r.ptr && *p == '+')
        ++p;
    std::from_chars(p, r.ptr, d.exponent);
    return d;
}

} // namespace

std::size_t formatGeneral(double v, char* out)
{
    char* o = out;
    if (std::isnan(v)) {
        std::memcpy(o, "NAN", 3);
        return 3;
    }
    if (std::isinf(v)) {
        const char* t = v < 0 ? "-INF" : "INF";
        std::size_t n = std::strlen(t);
        std::memcpy(o, t, n);
        return n;
    }
    if (v == 0) {
        *o = '0';
        return 1;
    }
    if (v < 0) {
        *o++ = '-';
        v = -v;
    }

    // Start from the shortest text that reads back as v (up to 17 digits).
    Rozklad d = vedecky(v, -1);
    bool presne = v < std::numeric_limits<double>::min();
    if (!presne && d.n > 15) {
        // Rounding the shortest text to 15 digits is rounding v itself unless the two lie on
        // opposite sides of a midpoint of the 15-digit grid. They are at most half a unit in
        // the last place apart, below 12 units of the 17th digit, so only a tail (digits 16
        // and 17) within 12 of 50 needs the exact rounding.
        int zbytek = (d.c[15] - '0') * 10 + (d.n > 16 ? d.c[16] - '0' : 0);
        presne = zbytek > 37 && zbytek < 63;
        if (!presne) {
            d.n = 15;
            if (zbytek >= 50) {
                std::size_t i = 15;
                while (i > 0 && d.c[i - 1] == '9')
                    d.c[--i] = '0';
                if (i == 0) {
                    // 9.99...9 rounds up to the next power of ten.
                    d.c[0] = '1';
                    ++d.exponent;
                } else {
                    ++d.c[i - 1];
                }
            }
        }
    }
    // Subnormal values are spaced more coarsely than 15 digits: their shortest text may have
    // fewer digits than the rounding, so they always take the exact one.
    if (presne)
        d = vedecky(v, 14);
    // Near the largest double the 15 digits may round up past it, to a text that no reader
    // takes: the digits are cut instead, which stays within the 15 digits' precision.
    static constexpr char kNejvetsi[] = "179769313486231";
    if (d.exponent == 308 && d.n >= 15 && std::memcmp(d.c, kNejvetsi, 15) > 0) {
        std::memcpy(d.c, kNejvetsi, 15);
        d.n = 15;
    }
    char* cislice = d.c;
    std::size_t n = d.n;
    int exponent = d.exponent;
    // Trailing zeros dropped.
    while (n > 1 && cislice[n - 1] == '0')
        --n;

    if (exponent < -4 || exponent >= 15) {
        *o++ = cislice[0];
        if (n > 1) {
            *o++ = '.';
            std::memcpy(o, cislice + 1, n - 1);
            o += n - 1;
        }
        *o++ = 'E';
        o = std::to_chars(o, o + 8, exponent).ptr;
    } else if (exponent < 0) {
        *o++ = '0';
        *o++ = '.';
        for (int i = -exponent - 1; i > 0; --i)
            *o++ = '0';
        std::memcpy(o, cislice, n);
        o += n;
    } else {
        const auto cele = static_cast<std::size_t>(exponent) + 1;
        if (n <= cele) {
            std::memcpy(o, cislice, n);
            o += n;
            for (std::size_t i = n; i < cele; ++i)
                *o++ = '0';
        } else {
            std::memcpy(o, cislice, cele);
            o += cele;
            *o++ = '.';
            std::memcpy(o, cislice + cele, n - cele);
            o += n - cele;
        }
    }
    return static_cast<std::size_t>(o - out);
}

std::string formatGeneral(double v)
{
    char buf[kGeneralMax];
    return std::string(buf, formatGeneral(v, buf));
}

void appendGeneral(std::string& out, double v)
{
    char buf[kGeneralMax];
    out.append(buf, formatGeneral(v, buf));
}

void appendInt(std::string& out, long long v)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

std::string formatFixed(double v, int decimals)
{
    if (std::isnan(v))
        return "NAN";
    if (std::isinf(v))
        return v < 0 ? "-INF" : "INF";
    if (decimals < 0)
        decimals = 0;
    if (decimals > 17)
        decimals = 17;
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    std::string out(buf, r.ptr);
    if (!out.empty() && out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos)
        out.erase(0, 1);
    return out;
}

std::string formatInt(long long v)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

namespace {

template <typename T> std::optional<T> celeCislo(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    bool plus = !s.empty() && s.front() == '+';
    if (plus)
        s.remove_prefix(1);
    if (s.empty() || (s.front() == '-' && plus))
        return std::nullopt;
    T v{};
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

} // namespace

std::optional<int> parseInt(std::string_view s) { return celeCislo<int>(s); }
std::optional<std::int64_t> parseInt64(std::string_view s) { return celeCislo<std::int64_t>(s); }

std::optional<double> parseDouble(std::string_view s)
{
    auto mezera = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && mezera(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && mezera(s.back()))
        s.remove_suffix(1);
    bool zaporne = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        zaporne = s.front() == '-';
        s.remove_prefix(1);
    }
    // from_chars takes "inf" and "nan" too; a number starts with a digit or the point.
    if (s.empty() || !((s.front() >= '0' && s.front() <= '9') || s.front() == '.'))
        return std::nullopt;
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    if (std::isinf(v))
        return std::nullopt;
    return zaporne ? -v : v;
}

} // namespace platform
