// Date-time values: day numbers, their parts and text forms.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/DatumCas.h"

using namespace platform;

TEST(DatumCas, DayNumbersOfKnownDates)
{
    const struct {
        int r, m, d;
        double den;
    } kDny[] = {
        {1899, 12, 30, 0}, {1899, 12, 31, 1}, {1900, 1, 1, 2},  {1900, 3, 1, 61},
        {2000, 1, 1, 36526}, {2019, 8, 5, 43682}, {2024, 2, 29, 45351}, {1899, 12, 29, -1},
        {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
    };
    for (const auto& k : kDny) {
        auto v = encodeDate(k.r, k.m, k.d);
        ASSERT_TRUE(v) << k.r << "-" << k.m << "-" << k.d;
        EXPECT_EQ(*v, k.den) << k.r << "-" << k.m << "-" << k.d;
        TRozlozeni z = decode(k.den);
        EXPECT_EQ(z.rok, k.r);
        EXPECT_EQ(z.mesic, k.m);
        EXPECT_EQ(z.den, k.d);
    }
    EXPECT_FALSE(encodeDate(2023, 2, 29));
    EXPECT_FALSE(encodeDate(1900, 2, 29));
    EXPECT_TRUE(encodeDate(2000, 2, 29));
    EXPECT_FALSE(encodeDate(2020, 13, 1));
    EXPECT_FALSE(encodeDate(2020, 4, 31));
    EXPECT_FALSE(encodeDate(0, 1, 1));
}

TEST(DatumCas, TextForms)
{
    double t = *encodeDate(2019, 8, 5) + *encodeTime(7, 5, 9);
    EXPECT_EQ(formatDate(t), "5.8.2019");
    EXPECT_EQ(formatDate(t, '/'), "5/8/2019");
    EXPECT_EQ(formatTime(t), "07:05:09");
    EXPECT_EQ(formatTime(t, false), "7:05:09");
    EXPECT_EQ(parseDate("5.8.2019"), *encodeDate(2019, 8, 5));
    EXPECT_EQ(parseDate("05.08.2019"), *encodeDate(2019, 8, 5));
    EXPECT_FALSE(parseDate("31.4.2019"));
    EXPECT_FALSE(parseDate("5.8"));
    EXPECT_FALSE(parseDate("5.8.2019.1"));
    EXPECT_FALSE(parseDate("5..2019"));
    EXPECT_FALSE(parseDate("a.8.2019"));
    EXPECT_NEAR(*parseTime("07:05:09"), *encodeTime(7, 5, 9), 1e-12);
    EXPECT_NEAR(*parseTime("7:05"), *encodeTime(7, 5, 0), 1e-12);
    EXPECT_FALSE(parseTime("24:00:00"));
    EXPECT_FALSE(parseTime("7"));
    EXPECT_FALSE(parseTime("7:60"));

    // A time a hair below a whole second is rounded, not cut to the second before.
    EXPECT_EQ(formatTime(*encodeTime(12, 0, 0) - 1e-12), "12:00:00");
    // Before the day numbers' origin the time of day still counts forwards.
    EXPECT_EQ(formatTime(-1.25), "06:00:00");
    EXPECT_EQ(formatDate(-1.25), "29.12.1899");
    EXPECT_EQ(formatTime(0.999999999999), "00:00:00");
    EXPECT_EQ(formatDate(0.999999999999), "31.12.1899");
    // Values no date can have decode to the origin instead of looping or overflowing.
    EXPECT_EQ(formatDate(1e300), "30.12.1899");
    EXPECT_EQ(formatDate(NAN), "30.12.1899");
}

TEST(DatumCas, NowIsToday)
{
    double t = now();
    EXPECT_GT(t, *encodeDate(2020, 1, 1));
    EXPECT_LT(t, *encodeDate(2200, 1, 1));
}
