// Locale-free conversion between numbers and their texts ('.' always, whatever the locale).
#include "platform/Cisla.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace platform {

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

    // The shortest text that reads back as v. When it has at most 15 significant digits it is
    // also v rounded to 15 digits (a double lies far closer to it than half a step of the
    // 15-digit grid); otherwise, and for subnormal values, whose spacing is coarser, round to
    // 15 digits explicitly.
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::size_t e = static_cast<std::size_t>(std::find(buf, r.ptr, 'e') - buf);
    if (e > 16 || v < std::numeric_limits<double>::min()) {
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
        e = static_cast<std::size_t>(std::find(buf, r.ptr, 'e') - buf);
    }
    // Digits without the point, trailing zeros dropped.
    char cislice[17];
    std::size_t n = 0;
    for (std::size_t i = 0; i < e; ++i)
        if (buf[i] != '.')
            cislice[n++] = buf[i];
    while (n > 1 && cislice[n - 1] == '0')
        --n;
    int exponent = 0;
    const char* ez = buf + e + 1;
    if (*ez == '+')
        ++ez;
    std::from_chars(ez, r.ptr, exponent);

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
