// Shared helpers: coordinates, distances, fixed-width fields, diacritics, times and texts.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "model/Tridy.h"

using namespace std::string_literals;

// Pins down the exact results of free conversion functions for numbers, coordinates, distances,
// fixed-width fields, accents, times, lines and switches. Tables of inputs and expected values
// drive the repetitive cases, and the streamed message names the input of a failing row. The tests
// share no variables, but within one test a variable is often reused, so a later check can depend
// on what an earlier call left in it. Texts are compared byte by byte, padding included.
TEST(Pomocne, NumberWithFixedDecimals)
{
    const struct {
        double v;
        // A negative d asks for that many decimals, so -2 turns 5 into 5.00. A positive d rounds
        // to a power of ten instead: 1250 with 2 becomes 1300.
        int d;
        const char* text;
    } kPripady[] = {
        {5, -2, "5.00"},         {2.5, -4, "2.5000"},   {1.23456789, -6, "1.234568"},
        {0, -6, "0.000000"},     {-1.23456789, -6, "-1.234568"},
        {0.125, -2, "0.13"},     {-0.125, -2, "-0.13"}, // half away from zero
        {49.9999999, -6, "50.000000"}, {1234.5, 0, "1235"}, {1250, 2, "1300"},
        {7, -2, "7.00"},         {0.1, -1, "0.1"},
    };
    for (const auto& p : kPripady)
        EXPECT_EQ(PrevedCisloNaText(p.v, p.d), p.text) << p.v << " " << p.d;
}

TEST(Pomocne, CoordinateNotations)
{
    const struct {
        double v;
        // True treats the value as a latitude (N or S), false as a longitude (E or W).
        bool sirka;
        // Notation 0 is decimal degrees, 1 is degrees and decimal minutes, 2 is degrees, minutes
        // and seconds. For 49.12345679 the fraction times 60 gives 7.4074 minutes, and .4074 times
        // 60 gives 24.44 seconds.
        int zapis;
        std::string text;
    } kPripady[] = {
        {0, true, 0, "0.000000"},
        {49.123456, true, 0, "49.123456N"},
        {-49.123456, true, 0, "-49.123456S"},
        {18.25, false, 0, "18.250000E"},
        {-0.5, false, 0, "-0.500000W"},
        {49.5, true, 2, "49\xb0" "30'0.00''N"},
        {18.25, false, 1, "E 18\xb0" "15.0000' "},
        {49.12345679, true, 1, "N 49\xb0" "7.4074' "},
        {49.12345679, true, 2, "49\xb0" "7'24.44''N"},
        {-18.25, false, 2, "-18\xb0" "15'0.00''W"},
        {0, false, 1, " 0\xb0" "0.0000' "},
    };
    for (const auto& p : kPripady)
        EXPECT_EQ(PrevedSouradniciNaText(p.v, p.sirka, p.zapis), p.text) << p.v << " " << p.zapis;
}

TEST(Pomocne, DegreesMinutesSeconds)
{
    int d, m;
    double s, mm;
    bool z;
    // The sign travels apart from the numbers: .5125 * 60 = 30.75 and .75 * 60 = 45, with z set.
    // Without z, a value between -1 and 0 would lose its sign, as its whole degrees are 0.
    PrevedStupneNaVteriny(-49.5125, d, m, s, z);
    EXPECT_EQ(d, 49);
    EXPECT_EQ(m, 30);
    EXPECT_NEAR(s, 45, 1e-9);
    EXPECT_TRUE(z);
    EXPECT_NEAR(PrevedVterinyNaStupne(d, m, s, z), -49.5125, 1e-12);
    PrevedStupneNaMinuty(18.75, d, mm, z);
    EXPECT_EQ(d, 18);
    EXPECT_NEAR(mm, 45, 1e-9);
    EXPECT_FALSE(z);
    // Garbage coordinates from a file must not overflow the integer parts.
    PrevedStupneNaVteriny(1e300, d, m, s, z);
    // Converting an out-of-range double to int is undefined in C++, so the degrees have to stop at
    // the largest int.
    EXPECT_EQ(d, 2147483647);
    EXPECT_FALSE(PrevedSouradniciNaText(NAN, true, 2).empty());
}

TEST(Pomocne, Distances)
{
    // Kilometres per degree of a great circle. The distance function takes longitude before
    // latitude, so the first two calls below go one degree north and back.
    const double stupen = 40074.1558891914 / 360;
    EXPECT_NEAR(stupen, 111.317, 0.0005);
    EXPECT_DOUBLE_EQ(SpocitejVzdalenostKm(15, 49, 15, 50), stupen);
    EXPECT_DOUBLE_EQ(SpocitejVzdalenostKm(15, 50, 15, 49), stupen);
    EXPECT_EQ(SpocitejVzdalenostKm(15.5, 49.5, 15.5, 49.5), 0);
    // Along the equator a degree of longitude is as long as one of latitude.
    EXPECT_NEAR(SpocitejVzdalenostKm(0, 0, 1, 0), stupen, 1e-9);
    // At 60 degrees it is half as long, and the inverse gives the degree back.
    EXPECT_NEAR(SpocitejVzdalenostKm(0, 60, 1, 60), stupen / 2, 1e-9);
    // A degree of longitude shrinks with the cosine of the latitude, which is 0.5 at 60 degrees.
    EXPECT_NEAR(PrevedKmNaStupne(stupen / 2, 60), 1, 1e-12);
    EXPECT_NEAR(PrevedKmNaStupne(SpocitejVzdalenostKm(14, 49.7, 14.3, 49.7), 49.7), 0.3, 1e-12);
    // The middle latitude is used: mixing both ways gives the same.
    EXPECT_DOUBLE_EQ(SpocitejVzdalenostKm(14, 49, 15, 50), SpocitejVzdalenostKm(15, 50, 14, 49));
}

TEST(Pomocne, OziExplorerFields)
{
    // Coordinates are padded on the left to 11 characters. A longer one is not cut: -1234.5 takes
    // 12.
    EXPECT_EQ(PrevedSouradniciProOzi(49.5), "  49.500000");
    EXPECT_EQ(PrevedSouradniciProOzi(-118.123456789), "-118.123457");
    EXPECT_EQ(PrevedSouradniciProOzi(-1234.5), "-1234.500000");
    // Metres become feet, right-aligned in 7 characters: 500 * 3.2808 = 1640.4.
    EXPECT_EQ(PrevedVyskuProOzi(500), " 1640.4");
    EXPECT_EQ(PrevedVyskuProOzi(0), "    0.0");
    EXPECT_EQ(PrevedVyskuProOzi(10000), "32808.0");
    // The cut to 8 characters comes before the comma is dropped, and a blank then fills the freed
    // place. Cutting last would give "Zdar nad".
    EXPECT_EQ(PrevedTextProOzi("\x8E\xEF\xE1r, nad", 8, false), "Zdar na ");
    // With true the blanks go in front, yet a text that is too long still loses its end.
    EXPECT_EQ(PrevedTextProOzi("ab", 5, true), "   ab");
    EXPECT_EQ(PrevedTextProOzi("abcdefgh", 3, true), "abc");
    EXPECT_EQ(PrevedTextProOzi("abc", 0, false), "");
    // Here the comma goes before the cut: 49 letters remain, enough to fill 40. Cutting first
    // would leave 39 letters and a blank.
    std::string padesat(50, 'x');
    padesat[3] = ',';
    std::string p = PrevedPopisProOzi(padesat);
    EXPECT_EQ(p, std::string(40, 'x'));
    EXPECT_EQ(PrevedPopisProOzi(std::string(50, 'q')), std::string(40, 'q'));
    EXPECT_EQ(PrevedPopisProOzi("\xC8" "esk\xFD, Krumlov"), "Cesky Krumlov" + std::string(27, ' '));
}

TEST(Pomocne, DiacriticsOverAllBytes)
{
    const std::map<int, char> kTabulka = {
        {0xC1, 'A'}, {0xC4, 'A'}, {0xC6, 'C'}, {0xC8, 'C'}, {0xCF, 'D'}, {0xC9, 'E'}, {0xCB, 'E'},
        {0xCC, 'E'}, {0xCD, 'I'}, {0xBC, 'L'}, {0xC5, 'L'}, {0xD1, 'N'}, {0xD2, 'N'}, {0xD3, 'O'},
        {0xD6, 'O'}, {0xC0, 'R'}, {0xD8, 'R'}, {0x8A, 'S'}, {0x8C, 'S'}, {0x8D, 'T'}, {0xD9, 'U'},
        {0xDA, 'U'}, {0xDC, 'U'}, {0xDD, 'Y'}, {0x8E, 'Z'}, {0x8F, 'Z'}, {0xE1, 'a'}, {0xE4, 'a'},
        {0xE6, 'c'}, {0xE8, 'c'}, {0xEF, 'd'}, {0xE9, 'e'}, {0xEB, 'e'}, {0xEC, 'e'}, {0xED, 'i'},
        {0xBE, 'l'}, {0xE5, 'l'}, {0xF1, 'n'}, {0xF2, 'n'}, {0xF3, 'o'}, {0xF6, 'o'}, {0xE0, 'r'},
        {0xF8, 'r'}, {0x9A, 's'}, {0x9C, 's'}, {0x9D, 't'}, {0xF9, 'u'}, {0xFA, 'u'}, {0xFC, 'u'},
        {0xFD, 'y'}, {0x9E, 'z'}, {0x9F, 'z'},
    };
    // A map silently drops a repeated key, so the count catches a byte entered twice in the table.
    ASSERT_EQ(kTabulka.size(), 52u);
    std::string vse;
    // Byte 0 is included, so the conversion must go by the length and not stop at a NUL.
    for (int b = 0; b < 256; ++b)
        vse += static_cast<char>(b);
    const std::string bez = OdstranDiakritiku(vse);
    ASSERT_EQ(bez.size(), 256u);
    for (int b = 0; b < 256; ++b) {
        auto it = kTabulka.find(b);
        char ocekavano = it == kTabulka.end() ? static_cast<char>(b) : it->second;
        EXPECT_EQ(bez[b], ocekavano) << "byte " << b;
    }
}

TEST(Pomocne, HoursAndMinutes)
{
    const struct {
        // Minutes are cut, not rounded, and limited to the largest int: 2147483647 = 35791394 * 60
        // + 7.
        double min;
        const char* text;
    } kNaCas[] = {{0, "0:00"}, {75, "1:15"}, {600, "10:00"}, {59.9, "0:59"}, {61, "1:01"}, {1e30, "35791394:07"}};
    for (const auto& k : kNaCas)
        EXPECT_EQ(PrevedMinutyNaCas(k.min), k.text) << k.min;
    const struct {
        const char* text;
        // The first colon ends the hours, and later characters that are not digits are skipped:
        // 1:2:3 is 1 hour 23 minutes, so 83. Without a colon the number is hours.
        int min;
    } kNaMinuty[] = {{"1:30", 90}, {"12", 720}, {"1:x5", 65}, {"", 0}, {"0:07", 7},
                     {"1:2:3", 83}, {"::5", 5}, {"99999999999999", 2147483647}};
    for (const auto& k : kNaMinuty)
        EXPECT_EQ(PrevedCasNaMinuty(k.text), k.min) << k.text;
}

TEST(Pomocne, LinesReplacementComparisonsAndSwitches)
{
    // The old entry must vanish: the output vector is replaced, not appended to.
    std::vector<std::string> r{"stale"};
    RozdelNaRadky("a\n\nb", r);
    EXPECT_EQ(r, (std::vector<std::string>{"a", "", "b"}));
    // A newline ends a line, so a final one adds no empty line after it.
    RozdelNaRadky("a\r\nb\n", r);
    EXPECT_EQ(r, (std::vector<std::string>{"a\r", "b"}));
    RozdelNaRadky("", r);
    EXPECT_TRUE(r.empty());
    RozdelNaRadky("\n", r);
    EXPECT_EQ(r, (std::vector<std::string>{""}));

    EXPECT_EQ(NahradText("49,5", ",", "."), "49.5");
    EXPECT_EQ(NahradText(",5", ",", "."), ",5");
    EXPECT_EQ(NahradText("1,2,3", ",", "."), "1.2,3");
    EXPECT_EQ(NahradText(",1,2", ",", "."), ",1,2"); // the first occurrence decides
    EXPECT_EQ(NahradText("abc", "", "x"), "abc");
    EXPECT_EQ(NahradText("aXXb", "XX", "-"), "a-b");

    EXPECT_EQ(PorovnejCisla(1.5, 1), 1);
    EXPECT_EQ(PorovnejCisla(1, 1.5), -1);
    EXPECT_EQ(PorovnejCisla(2, 2), 0);
    // Subtracting these two would overflow an int, so the order cannot be taken from the sign of a
    // difference.
    EXPECT_EQ(PorovnejCelaCisla(-2147483647 - 1, 2147483647), -1);
    EXPECT_EQ(PorovnejCelaCisla(3, 3), 0);

    bool pole[4] = {true, false, true, true};
    EXPECT_EQ(PrevedPoleNaText(pole, 4), "1011");
    PrevedTextNaPole("01", pole, 4);
    EXPECT_EQ(PrevedPoleNaText(pole, 4), "0111"); // entries beyond the text keep their values
    PrevedTextNaPole("x11100", pole, 3);
    EXPECT_EQ(PrevedPoleNaText(pole, 4), "0111");
}

TEST(Pomocne, ProgramDate)
{
    // Only the shape of the date is fixed: two dots and no leading zero.
    std::string d = VratDatumProgramu();
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(std::count(d.begin(), d.end(), '.'), 2) << d;
    EXPECT_NE(d.front(), '0');
}
