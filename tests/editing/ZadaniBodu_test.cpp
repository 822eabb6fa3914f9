// Coordinate notations and key rules of the point entry dialog.
#include <gtest/gtest.h>

#include "editing/ZadaniBodu.h"

namespace {

// The sign comes back as a flag of its own, so the degree text stays unsigned: -15.5 gives 15, 30
// and true.
TEST(ZadaniBodu, ADecimalCoordinateInBothNotations)
{
    struct Pripad {
        const char* desetinne;
        TTextyVterin vteriny;
        TTextyMinut minuty;
    };
    // 16.123456 leaves 0.123456 * 60 = 7.40736 minutes, shown as 7.4074, or as 7 minutes and
    // 0.40736 * 60 = 24.44 seconds. 49.9999999 rounds up to 60.00 seconds, which must carry into
    // whole degrees. An empty text counts as zero.
    const Pripad pripady[] = {
        {"49.5", {"49", "30", "0.00", false}, {"49", "30.0000", false}},
        {"0.0", {"0", "0", "0.00", false}, {"0", "0.0000", false}},
        {"", {"0", "0", "0.00", false}, {"0", "0.0000", false}},
        {"-15.5", {"15", "30", "0.00", true}, {"15", "30.0000", true}},
        {"16.123456", {"16", "7", "24.44", false}, {"16", "7.4074", false}},
        {"49.9999999", {"50", "0", "0.00", false}, {"50", "0.0000", false}},
    };
    for (const auto& p : pripady) {
        const TTextyVterin v = TextyVterin(p.desetinne);
        EXPECT_EQ(v.Stupne, p.vteriny.Stupne) << p.desetinne;
        EXPECT_EQ(v.Minuty, p.vteriny.Minuty) << p.desetinne;
        EXPECT_EQ(v.Vteriny, p.vteriny.Vteriny) << p.desetinne;
        EXPECT_EQ(v.Zaporne, p.vteriny.Zaporne) << p.desetinne;
        const TTextyMinut m = TextyMinut(p.desetinne);
        EXPECT_EQ(m.Stupne, p.minuty.Stupne) << p.desetinne;
        EXPECT_EQ(m.Minuty, p.minuty.Minuty) << p.desetinne;
        EXPECT_EQ(m.Zaporne, p.minuty.Zaporne) << p.desetinne;
    }
}

TEST(ZadaniBodu, NotationFieldsGiveTheDecimalText)
{
    EXPECT_EQ(DesetinneZVterin("15", "30", "0", true), "-15.500000");
    EXPECT_EQ(DesetinneZVterin("49", "75", "", false), "50.250000") << "75 minutes add 1° 15'";
    // Empty fields count as 0, and the negative flag must not produce "-0.000000".
    EXPECT_EQ(DesetinneZVterin("", "", "", true), "0.000000");
    EXPECT_EQ(DesetinneZVterin("16", "7", "24.44", false), "16.123456");
    EXPECT_EQ(DesetinneZMinut("49", "7.5", true), "-49.125000");
    EXPECT_EQ(DesetinneZMinut("18", "12", false), "18.200000");
}

TEST(ZadaniBodu, KeyRulesOfTheNumberFields)
{
    struct Pripad {
        const char* text;
        char znak;
        char desetinne;
        char cele;
    };
    // A result of 0 refuses the key. The decimal field turns a comma into a point, but only while
    // the text holds no point yet; backspace has to pass in both fields.
    const Pripad pripady[] = {
        {"1", ',', '.', 0}, {"1.5", '.', 0, 0}, {"1.5", ',', 0, 0}, {"", '7', '7', '7'},
        {"", '-', 0, 0},    {"", 'a', 0, 0},    {"", '\b', '\b', '\b'},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(ZnakDesetinnehoPole(p.text, p.znak), p.desetinne) << p.text << " + " << p.znak;
        EXPECT_EQ(ZnakCelehoPole(p.znak), p.cele) << p.znak;
    }
}

} // namespace
