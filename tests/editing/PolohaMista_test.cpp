// The place dialog's all-in-one position text and its reading.
#include <gtest/gtest.h>

#include "editing/PolohaMista.h"

namespace {

TEST(PolohaMista, TheAllInOneTextShowsBothCoordinatesInDegrees)
{
    EXPECT_EQ(TextPolohy(49.5, 18.25), "49.500000N, 18.250000E");
    EXPECT_EQ(TextPolohy(-33.4, -70.6), "-33.400000S, -70.600000W");
    EXPECT_EQ(TextPolohy(49.1234565, 16.0000004), "49.123457N, 16.000000E");
}

TEST(PolohaMista, AnAllInOneTextGivesTheDecimalEdits)
{
    struct Pripad {
        const char* text;
        std::optional<std::string> sirka, delka;
        const char* chyba;
    };
    const Pripad pripady[] = {
        {"49.1N, 18.2W", "49.1", "-18.2", ""},
        {"49.1S,18.2E", "-49.1", "18.2", ""},
        {" 4 9 . 1 N ,  1 8 . 2 E ", "49.1", "18.2", ""},
        // The dialog's own text of a southern and western place reads back as it is shown.
        {"-33.400000S, -70.600000W", "-33.400000", "-70.600000", ""},
        // Nothing is read unless two characters follow the comma.
        {"49.1N,", std::nullopt, std::nullopt, ""},
        {"49.1N,E", std::nullopt, std::nullopt, ""},
        // Two characters do: the latitude is read, the bare letter is no number.
        {"49.1N, E", "49.1", std::nullopt, "E"},
        {"49.1N 18.2E", std::nullopt, std::nullopt, ""},
        // Only the first comma splits: the longitude part "18,2E" is no number.
        {"49.1N, 18,2E", "49.1", std::nullopt, "18,2E"},
        // A part without its hemisphere letter leaves its edit alone.
        {"49.1, 18.2E", std::nullopt, "18.2", ""},
        {"49.1N, 18.2", "49.1", std::nullopt, ""},
        {"49.1E, 18.2N", std::nullopt, std::nullopt, ""},
        {"49.1n, 18.2w", std::nullopt, std::nullopt, ""},
        // A letter with no number, or text that is no number, is reported and changes nothing.
        {"N, 18.2E", std::nullopt, "18.2", "N"},
        {"4x9N, 18.2E", std::nullopt, "18.2", "4x9N"},
        {"--49S, 18.2E", std::nullopt, "18.2", "--49S"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        const TRozborPolohy r = RozeberPolohu(p.text);
        EXPECT_EQ(r.Sirka, p.sirka);
        EXPECT_EQ(r.Delka, p.delka);
        EXPECT_EQ(r.Chyba, p.chyba);
    }
}

} // namespace
