// Label sizes by density class and scale, the two-line split of long names, and the overlap test
// of label boxes: its border and plus-sign cases and the grid against the plain test.
#include <gtest/gtest.h>

#include <random>

#include "mapview/Popisky.h"

namespace {

// Every character 7 pixels wide (a few wider ones on request), every line 12 pixels high:
// the layout then does not depend on the fonts installed.
class PevnePismo : public TMetrikyPisma {
public:
    int Sirka(const std::string& text) const override
    {
        int w = 0;
        for (char c : text)
            w += c == 'M' ? siroke : 7;
        return w;
    }
    int Vyska(const std::string&) const override { return 12; }
    int siroke = 7;
};

TEST(VelikostiPopisku, RowsByClassAndScale)
{
    struct R {
        int trida;
        double s, s2;
        TRadekPopisku e;
    };
    const R radky[] = {
        // Class 2 at exactly 12000 already takes the next row.
        {2, 12000, 12000, {10, 19, 17, 15, 13, 10, 0}},
        {2, 12000.5, 12000.5, {12, 20, 18, 16, 14, 12, 0}},
        {2, 200000, 200000, {12, 20, 18, 16, 14, 12, 10}},
        {2, 250, 250, {8, 0, 0, 0, 0, 0, 0}},
        {2, 251, 251, {8, 8, 0, 0, 0, 0, 0}},
        // Class 1 on the printer: s 9000 fails the first condition (on s), s' 11700 takes the
        // row of s' > 8000.
        {1, 9000, 11700, {9, 13, 12, 11, 10, 9, 7}},
        // The first condition looks at s even when s' is larger.
        {1, 10001, 13001.3, {10, 14, 13, 12, 11, 10, 8}},
        {1, 500, 500, {8, 0, 0, 0, 0, 0, 0}},
        {0, 5000.1, 5000.1, {8, 12, 11, 10, 9, 8, 6}},
        {0, 3000, 3000, {8, 8, 7, 6, 0, 0, 0}},
        {0, 10, 10, {8, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& r : radky)
        EXPECT_EQ(RadekVelikostiPopisku(r.trida, r.s, r.s2), r.e)
            << "class " << r.trida << " s " << r.s << " s' " << r.s2;
}

TEST(RozlozeniPopisku, LongNamesSplitAtTheBalancedSpace)
{
    const PevnePismo pismo;
    struct R {
        const char* text;
        bool dva;
        const char* r1;
        const char* r2;
    };
    const R radky[] = {
        // 19 characters: "Kostel" | "svatého Jana" balances better than the later space.
        {"Kostel svat\xE9ho Jana", true, "Kostel", "svat\xE9ho Jana"},
        {"Nov\xE9 M\xEC" "sto", false, "Nov\xE9 M\xEC" "sto", ""},
        // 12 characters, first space at position 6: split; at position 9: one line.
        {"Horni Dolany", true, "Horni", "Dolany"},
        {"Dolnikov Abc", false, "Dolnikov Abc", ""},
        // First space at position 4 is too early.
        {"Dum u Zlateho lva", false, "Dum u Zlateho lva", ""},
        // Spaces further on are tried until the balance gets worse.
        {"Aaaaa Bbbbbbb Cc Ddddddddd", true, "Aaaaa Bbbbbbb", "Cc Ddddddddd"},
        // Of two equally balanced spaces the first wins; line 2 is trimmed.
        {"Horni  Dolany", true, "Horni", "Dolany"},
    };
    for (const auto& r : radky) {
        const TRozlozeniPopisku l = RozlozPopisek(r.text, pismo);
        SCOPED_TRACE(r.text);
        EXPECT_EQ(l.DvaRadky, r.dva);
        EXPECT_EQ(l.Radek1, r.r1);
        EXPECT_EQ(l.Radek2, r.r2);
    }

    const TRozlozeniPopisku k = RozlozPopisek("Kostel svat\xE9ho Jana", pismo);
    EXPECT_EQ(k.Sirka, 84);
    EXPECT_EQ(k.Mezera2, 10); // trunc(0.9 * 12)
    EXPECT_EQ(k.Vyska, 22);
    EXPECT_EQ(k.Odsazeni1, 21);
    EXPECT_EQ(k.Odsazeni2, 0);
    const TRozlozeniPopisku n = RozlozPopisek("Nov\xE9 M\xEC" "sto", pismo);
    EXPECT_EQ(n.Sirka, 70);
    EXPECT_EQ(n.Vyska, 12);
}

TEST(RozlozeniPopisku, WidthsComeFromTheFont)
{
    PevnePismo pismo;
    pismo.siroke = 50;
    // With a wide first word the split moves to balance the measured widths.
    const TRozlozeniPopisku l = RozlozPopisek("MMMMM Bb Cccccc Dd", pismo);
    EXPECT_EQ(l.Radek1, "MMMMM");
    EXPECT_EQ(l.Odsazeni1, 0);
    EXPECT_EQ(l.Odsazeni2, (250 - 84) / 2);
}

TEST(RozlozeniPopisku, CommaCut)
{
    EXPECT_EQ(PredCarkou("Praha, hlavn\xED n\xE1" "dra\x9E\xED"), "Praha");
    EXPECT_EQ(PredCarkou("Praha"), "Praha");
    EXPECT_EQ(PredCarkou(",x"), "");
}

TEST(PrekryvPopisku, BordersAndCrossingsCount)
{
    struct R {
        TObdelnikPopisku stary, novy;
        bool koliduje;
    };
    const R radky[] = {
        {{0, 0, 10, 10}, {10, 0, 20, 10}, true},  // sharing the border column
        {{0, 0, 10, 10}, {11, 0, 20, 10}, false}, // one pixel apart
        {{0, 0, 10, 10}, {10, 10, 20, 20}, true}, // touching at one corner pixel
        {{0, 0, 10, 10}, {0, 11, 10, 20}, false},
        // A plus sign: a wide one-line name across a narrow two-line one covers its middle.
        {{0, 10, 30, 20}, {10, 0, 20, 30}, true},
        {{10, 0, 20, 30}, {0, 10, 30, 20}, true},
        {{0, 10, 30, 20}, {31, 0, 40, 30}, false}, // beside the bar of the plus
        {{20, 20, 10, 10}, {15, 0, 16, 9}, false}, // edges given swapped, just above
        {{20, 20, 10, 10}, {15, 0, 16, 10}, true},
        {{0, 0, 30, 30}, {10, 10, 20, 20}, true}, // inside
        {{10, 10, 20, 20}, {0, 0, 30, 30}, true}, // around
        {{0, 0, 10, 10}, {5, 5, 15, 15}, true},
    };
    for (const auto& r : radky) {
        EXPECT_EQ(PopiskyKoliduji(r.novy, r.stary), r.koliduje)
            << r.novy.Vlevo << "," << r.novy.Nahore << " against " << r.stary.Vlevo << ","
            << r.stary.Nahore;
        TPopiskyMapy p;
        ASSERT_TRUE(p.RezervujPopisek(r.stary.Vlevo, r.stary.Nahore, r.stary.Vpravo, r.stary.Dole));
        EXPECT_EQ(p.RezervujPopisek(r.novy.Vlevo, r.novy.Nahore, r.novy.Vpravo, r.novy.Dole),
                  !r.koliduje);
        EXPECT_EQ(p.Boxy().size(), r.koliduje ? 1u : 2u);
    }
}

// A turned text claims the pixels along it and not the rest of the square around it.
TEST(PrekryvPopisku, TurnedTextsClaimTheirOwnStrip)
{
    constexpr double Pi = 3.14159265358979323846;
    struct R {
        double a;
        int x, y;   // a pixel to test
        bool kryje; // covered by the text's boxes
    };
    // A text 100 x 10 with its top-left corner at (50, 50), no halo margin. Turned clockwise by
    // a right angle it runs down and lies left of its corner.
    const R radky[] = {
        {0, 55, 55, true},         {0, 149, 59, true},        {0, 151, 55, false},
        {0, 55, 61, false},        {0, 55, 45, false},        {Pi / 2, 45, 100, true},
        {Pi / 2, 55, 100, false},  {Pi / 4, 120, 120, true},  {Pi / 4, 120, 60, false},
        {Pi / 4, 60, 120, false},  {-Pi / 4, 120, -20, true}, {-Pi / 4, 120, 120, false},
    };
    for (const R& r : radky) {
        TPopiskyMapy p;
        ASSERT_TRUE(p.RezervujVse(BoxyOtocenehoTextu(50, 50, r.a, 100, 10, 0)));
        EXPECT_EQ(!p.Volny({r.x, r.y, r.x, r.y}), r.kryje) << r.a << " at " << r.x << "," << r.y;
    }
    // The boxes of one text go in together or not at all.
    TPopiskyMapy p;
    ASSERT_TRUE(p.RezervujPopisek(140, 40, 160, 60));
    EXPECT_FALSE(p.RezervujVse(BoxyOtocenehoTextu(50, 50, 0, 100, 10)));
    EXPECT_EQ(p.Boxy().size(), 1u);
}

// The grid accepts exactly the boxes the plain test does, in the same order, on random sets
// that mix small labels, boxes over many cells, negative and far-off pixels and boxes given
// with their edges swapped.
TEST(PrekryvPopisku, GridAgreesWithThePlainTest)
{
    std::mt19937 nahoda(20261221);
    // One grid emptied before each set, as a frame empties the last frame's boxes.
    TPopiskyMapy znovu;
    for (int sada = 0; sada < 120; ++sada) {
        TPopiskyMapy mrizka;
        znovu.Vyprazdni();
        std::vector<TObdelnikPopisku> primo;
        const int rozsah = sada % 3 == 0 ? 300 : sada % 3 == 1 ? 2000 : 100000;
        std::uniform_int_distribution<int> poloha(-rozsah / 4, rozsah);
        std::uniform_int_distribution<int> rozmer(0, 120);
        std::uniform_int_distribution<int> druh(0, 99);
        const int pocet = 50 + sada * 3;
        int prijato = 0;
        for (int i = 0; i < pocet; ++i) {
            int l = poloha(nahoda), t = poloha(nahoda);
            int w = rozmer(nahoda), h = rozmer(nahoda) / 4;
            const int d = druh(nahoda);
            if (d < 2) { // huge
                w = rozsah * 2;
                h = rozsah / 3;
            } else if (d < 4) { // edges swapped
                w = -w;
            } else if (d < 6) { // a single pixel
                w = h = 0;
            } else if (d == 6) {
                l = 2'000'000'000;
                t = -2'000'000'000;
            }
            const bool a = mrizka.RezervujPopisek(l, t, l + w, t + h);
            const bool b = RezervujPopisekPrimo(primo, l, t, l + w, t + h);
            ASSERT_EQ(a, b) << "set " << sada << " box " << i;
            ASSERT_EQ(znovu.RezervujPopisek(l, t, l + w, t + h), b)
                << "set " << sada << " box " << i << " in the emptied grid";
            prijato += a;
        }
        ASSERT_EQ(mrizka.Boxy().size(), primo.size());
        for (std::size_t i = 0; i < primo.size(); ++i) {
            ASSERT_EQ(mrizka.Boxy()[i].Vlevo, primo[i].Vlevo);
            ASSERT_EQ(mrizka.Boxy()[i].Nahore, primo[i].Nahore);
        }
        // Some sets must exercise both answers for the comparison to mean anything.
        if (sada == 0) {
            EXPECT_LT(prijato, pocet);
        }
    }
}

} // namespace
