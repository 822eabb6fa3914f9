// Number texts: the general format, fixed decimals and the parsers, under any locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <limits>
#include <string>

#include "platform/Cisla.h"

using namespace platform;

namespace {

struct Obecny {
    double v;
    const char* text;
};

const Obecny kObecne[] = {
    {12.5, "12.5"},
    {1, "1"},
    {0, "0"},
    {-0.0, "0"},
    {-3, "-3"},
    {0.000001, "1E-6"},
    {2.5e20, "2.5E20"},
    {-1.5e-10, "-1.5E-10"},
    {0.1, "0.1"},
    {0.0001, "0.0001"},    // last power of ten written plainly
    {0.00001, "1E-5"},     // first one with an exponent
    {0.000123, "0.000123"},
    {0.0000123, "1.23E-5"},
    {100, "100"},
    {123456789012345.0, "123456789012345"},
    {999999999999999.0, "999999999999999"},
    {1e15, "1E15"},
    {1234567890123456.0, "1.23456789012346E15"},
    {999999999999999.9, "1E15"}, // rounds to 16 digits' worth, so the exponent form
    {1.0 / 3, "0.333333333333333"},
    {2.0 / 3, "0.666666666666667"},
    {49.123456789012345, "49.1234567890123"},
    {18.75, "18.75"},
    {1e100, "1E100"},
    // The largest doubles would round up beyond the range, to a text nothing reads: cut instead.
    {std::numeric_limits<double>::max(), "1.79769313486231E308"},
    {-std::numeric_limits<double>::max(), "-1.79769313486231E308"},
    {1.7976931348623155e308, "1.79769313486231E308"}, // the double below the largest
    {1.79769313486231e308, "1.79769313486231E308"},
    {1.79769313486230e308, "1.7976931348623E308"},
    {0.1 + 0.2, "0.3"},
};

struct Zpet {
    const char* text;
    bool platne;
    double v;
};

const Zpet kDesetinne[] = {
    {"12.5", true, 12.5},
    {"-12.5", true, -12.5},
    {"+3", true, 3},
    {" 7.25 ", true, 7.25},
    {"1E-6", true, 1e-6},
    {"2.5e20", true, 2.5e20},
    {"1E+3", true, 1000},
    {".5", true, 0.5},
    {"5.", true, 5},
    {"0", true, 0},
    {"", false, 0},
    {" ", false, 0},
    {"-", false, 0},
    {".", false, 0},
    {"49,5", false, 0},
    {",5", false, 0},
    {"1.2.3", false, 0},
    {"1e", false, 0},
    {"1e+", false, 0},
    {"e5", false, 0},
    {"inf", false, 0},
    {"nan", false, 0},
    {"0x10", false, 0},
    {"1e400", false, 0},
    {"--1", false, 0},
    {"+-1", false, 0},
    {"12a", false, 0},
};

struct Cele {
    const char* text;
    bool platne;
    long long v;
};

const Cele kCela[] = {
    {"0", true, 0},
    {"42", true, 42},
    {"-17", true, -17},
    {"+5", true, 5},
    {"  8", true, 8},
    {"2147483647", true, 2147483647},
    {"-2147483648", true, -2147483648LL},
    {"2147483648", false, 0},
    {"", false, 0},
    {"-", false, 0},
    {"1.0", false, 0},
    {"1 ", false, 0},
    {"0x1F", false, 0},
    {"$1F", false, 0},
    {"1e3", false, 0},
};

void overVse()
{
    for (const auto& c : kObecne) {
        EXPECT_EQ(formatGeneral(c.v), c.text) << c.text;
        // Whatever the general format writes, reading it gives the value to 15 digits.
        auto zpet = parseDouble(formatGeneral(c.v));
        ASSERT_TRUE(zpet) << c.text;
        if (c.v != 0)
            EXPECT_NEAR(*zpet / c.v, 1.0, 1e-14) << c.text;
    }
    for (const auto& c : kDesetinne) {
        auto v = parseDouble(c.text);
        EXPECT_EQ(v.has_value(), c.platne) << '"' << c.text << '"';
        if (v && c.platne)
            EXPECT_DOUBLE_EQ(*v, c.v) << c.text;
    }
    for (const auto& c : kCela) {
        auto v = parseInt(c.text);
        EXPECT_EQ(v.has_value(), c.platne) << '"' << c.text << '"';
        if (v && c.platne)
            EXPECT_EQ(*v, c.v) << c.text;
    }
}

} // namespace

TEST(Cisla, GeneralFormatAndParsing) { overVse(); }

TEST(Cisla, IgnoreTheCzechLocale)
{
    // The Czech locale writes decimal commas; the conversions must not follow it.
    std::string puvodni = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "cs_CZ.UTF-8"))
        GTEST_SKIP() << "locale cs_CZ.UTF-8 is not installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    overVse();
    EXPECT_EQ(formatFixed(2.5, 3), "2.500");
    std::setlocale(LC_ALL, puvodni.c_str());
}

TEST(Cisla, Int64AndSpecialValues)
{
    EXPECT_EQ(parseInt64("9223372036854775807"), 9223372036854775807LL);
    EXPECT_FALSE(parseInt64("9223372036854775808"));
    EXPECT_EQ(formatInt(-9223372036854775807LL - 1), "-9223372036854775808");
    EXPECT_EQ(formatGeneral(std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(formatGeneral(-std::numeric_limits<double>::infinity()), "-INF");
}

TEST(Cisla, FixedDecimals)
{
    const struct {
        double v;
        int d;
        const char* text;
    } kPripady[] = {
        {49.5, 6, "49.500000"}, {-18.25, 6, "-18.250000"}, {0, 1, "0.0"},
        {-0.00001, 2, "0.00"},  {1640.42, 1, "1640.4"},    {3, 0, "3"},
    };
    for (const auto& p : kPripady)
        EXPECT_EQ(formatFixed(p.v, p.d), p.text) << p.text;
}

TEST(Cisla, GeneralFormatMatchesTheCLibraryOverRandomValues)
{
    // printf's %.15G chooses the exponent form by the same rule; only its exponent is written
    // differently ("E-06", "E+20"). The C locale is in force here.
    std::uint64_t stav = 88172645463325252ULL;
    auto dalsi = [&] {
        stav ^= stav << 13;
        stav ^= stav >> 7;
        stav ^= stav << 17;
        return stav;
    };
    for (int i = 0; i < 200000; ++i) {
        std::uint64_t bity = dalsi();
        double v;
        if (i % 2) {
            std::memcpy(&v, &bity, sizeof v);
        } else {
            // Short decimals around the switch points, where rounding decides the form.
            v = static_cast<double>(bity % 2000000) * std::pow(10.0, static_cast<int>(bity >> 40) % 44 - 24);
        }
        if (!std::isfinite(v) || v == 0)
            continue;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15G", v);
        std::string c = buf;
        std::size_t e = c.find('E');
        if (e != std::string::npos) {
            std::string exp = c.substr(e + 1);
            bool minus = exp[0] == '-';
            exp.erase(0, 1);
            exp.erase(0, std::min(exp.find_first_not_of('0'), exp.size() - 1));
            c = c.substr(0, e) + "E" + (minus ? "-" : "") + exp;
        }
        ASSERT_EQ(formatGeneral(v), c) << "bits " << bity;
    }
}
