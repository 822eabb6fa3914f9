// Locale-free conversion between numbers and their texts ('.' always, whatever the locale).
#include "platform/Cisla.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

namespace platform {

std::string formatGeneral(double v)
{
    if (std::isnan(v))
        return "NAN";
    if (std::isinf(v))
        return v < 0 ? "-INF" : "INF";
    if (v == 0)
        return "0";

    // 15 significant digits, correctly rounded: d.dddddddddddddde[+-]x
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 14);
    std::string_view t(buf, static_cast<std::size_t>(r.ptr - buf));
    bool zaporne = t.front() == '-';
    if (zaporne)
        t.remove_prefix(1);
    std::size_t e = t.find('e');
    std::string cislice;
    cislice.reserve(15);
    for (char c : t.substr(0, e))
        if (c != '.')
            cislice += c;
    int exponent = 0;
    std::string_view et = t.substr(e + 1);
    if (!et.empty() && et.front() == '+')
        et.remove_prefix(1);
    std::from_chars(et.data(), et.data() + et.size(), exponent);
    while (cislice.size() > 1 && cislice.back() == '0')
        cislice.pop_back();

    std::string out;
    if (zaporne)
        out += '-';
    if (exponent < -4 || exponent >= 15) {
        out += cislice[0];
        if (cislice.size() > 1) {
            out += '.';
            out.append(cislice, 1);
        }
        out += 'E';
        out += std::to_string(exponent);
    } else if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += cislice;
    } else {
        const auto cele = static_cast<std::size_t>(exponent) + 1;
        if (cislice.size() <= cele) {
            out += cislice;
            out.append(cele - cislice.size(), '0');
        } else {
            out.append(cislice, 0, cele);
            out += '.';
            out.append(cislice, cele);
        }
    }
    return out;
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
    // Only digits, one '.', and an exponent; this keeps out "inf", "nan" and hexadecimal forms
    // that from_chars would take.
    std::size_t i = 0, cislic = 0;
    bool tecka = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9')
            ++cislic;
        else if (c == '.' && !tecka)
            tecka = true;
        else
            break;
    }
    if (cislic == 0)
        return std::nullopt;
    if (i < s.size()) {
        if (s[i] != 'e' && s[i] != 'E')
            return std::nullopt;
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j == s.size())
            return std::nullopt;
        for (; j < s.size(); ++j)
            if (s[j] < '0' || s[j] > '9')
                return std::nullopt;
    }
    double v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    if (std::isinf(v))
        return std::nullopt;
    return zaporne ? -v : v;
}

} // namespace platform
