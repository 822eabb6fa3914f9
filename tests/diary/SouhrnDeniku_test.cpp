// The diary summary: its duration, height and energy texts, and the totals and weighted averages.
#include "diary/SouhrnDeniku.h"

#include <gtest/gtest.h>

#include "diary/Denik.h"
#include "model/Slozky.h"
#include "platform/DatumCas.h"

namespace {

// Takes the riding time in hours and stores it as a fraction of a day. The diary receives the
// record, and the pointer is returned only so that a test can set further fields on it.
TVylet* Vylet(TDenik& d, double hodin, double kadence = 0, double tep = 0)
{
    auto* v = new TVylet;
    v->Datum = *platform::encodeDate(2021, 6, 10);
    v->CasJizdy = hodin / 24;
    v->Kadence = kadence;
    v->PrumernyTep = tep;
    d.Pridej(v);
    return v;
}

} // namespace

TEST(SouhrnDeniku, TextsOfDurationsHeightsAndEnergy)
{
    const struct {
        double hodin;
        const char* text;
    } doby[] = {
        {0, "0 minut"},
        {1, "1 hodina"},
        {1.5, "1 hodina, 30 minut"},
        {26.25, "1 den, 2 hodiny, 15 minut"},
        {120, "5 dn\xED"},
        {48 + 3 + 5.0 / 60, "2 dny, 3 hodiny, 5 minut"},
        {5 + 1.0 / 60, "5 hodin, 1 minuta"},
        {2.0 / 60, "2 minuty"},
        {23.999, "1 den"},
        {0.4 / 60, ""},
    };
    // Parts that are zero are left out, so 120 hours are just "5 dní". Rounding to whole minutes
    // comes before the split: 23.999 hours are 1439.94 minutes, which become 1440 and so one day.
    // A duration of 0.4 minutes rounds to nothing and gives an empty text, while an exact zero
    // gives "0 minut".
    for (const auto& p : doby)
        EXPECT_EQ(VratTextDoby(p.hodin), p.text) << p.hodin;

    const struct {
        double x;
        const char* vyska;
        const char* energie;
    } hodnoty[] = {
        {0, "0 m", "0 kJ"},
        {950, "950 m", "950 kJ"},
        {1000, "1000 m", "1000 kJ"},
        {1250, "1.3 km", "1.3 MJ"},
        {2500, "2.5 km", "2.5 MJ"},
        {1500000, "1500 km", "1.5 GJ"},
        {12.25, "12.3 m", "12.3 kJ"},
    };
    // The larger unit starts above 1000, not at it. Energy has a third step, so 1500000 becomes
    // 1.5 GJ, while the same height stays in kilometres as 1500 km.
    for (const auto& p : hodnoty) {
        EXPECT_EQ(VratTextVysky(p.x), p.vyska) << p.x;
        EXPECT_EQ(VratTextEnergie(p.x), p.energie) << p.x;
    }
}

TEST(SouhrnDeniku, AveragesAreWeightedByRidingTimeAndSkipTripsWithout)
{
    TDenik prazdny(VratDocasnouSlozku() / "temp.dnz");
    // With no trips there is no riding time to divide by, and the averages must still come out as
    // 0.
    const TSouhrnDeniku nic = SpocitejSouhrnDeniku(prazdny);
    EXPECT_EQ(nic.Pocet, 0);
    EXPECT_EQ(nic.Vzdalenost, "0 km");
    EXPECT_EQ(nic.Rychlost, "0 km/h");
    EXPECT_EQ(nic.Cas, "0 minut");
    EXPECT_EQ(nic.NizkyTep, "0 minut");
    EXPECT_EQ(nic.Nastoupano, "0 m");
    EXPECT_EQ(nic.Energie, "0 kJ");
    EXPECT_EQ(nic.Kadence, "0 \x9Al\xE1pnut\xED/min");
    EXPECT_EQ(nic.Tep, "0 tep\xF9/min");

    TDenik d(VratDocasnouSlozku() / "temp.dnz");
    Vylet(d, 1, 80, 0)->Vzdalenost = 20;
    Vylet(d, 1, 0, 120)->Vzdalenost = 25;
    // Were the second trip's zero cadence averaged in, the result would be 40; the pulse would
    // likewise drop to 60.
    EXPECT_EQ(SpocitejSouhrnDeniku(d).Kadence, "80 \x9Al\xE1pnut\xED/min") << "a trip without cadence is left out";
    EXPECT_EQ(SpocitejSouhrnDeniku(d).Tep, "120 tep\xF9/min");

    TDenik vazeny(VratDocasnouSlozku() / "temp.dnz");
    TVylet* a = Vylet(vazeny, 1, 80);
    TVylet* b = Vylet(vazeny, 3, 90);
    a->Vzdalenost = 30;
    b->Vzdalenost = 60.04;
    a->Stoupani = 700;
    b->Stoupani = 550;
    a->Energie = 1200;
    b->Energie = 1300;
    a->CasVysokyTep = 0.75 / 24;
    b->CasVysokyTep = 1.5 / 24;
    // Distance without riding time counts in the total but not in the speed.
    Vylet(vazeny, 0)->Vzdalenost = 10;
    const TSouhrnDeniku s = SpocitejSouhrnDeniku(vazeny);
    EXPECT_EQ(s.Pocet, 3);
    // Weighted by hours this is (80 * 1 + 90 * 3) / 4 = 87.5, where a plain mean would give 85.
    EXPECT_EQ(s.Kadence, "87.5 \x9Al\xE1pnut\xED/min");
    EXPECT_EQ(s.Vzdalenost, "100 km");
    EXPECT_EQ(s.Rychlost, "25 km/h") << "100.04 km over 4 hours";
    EXPECT_EQ(s.Cas, "4 hodiny");
    // The sums are formed before the unit is chosen: 700 + 550 = 1250 m gives 1.3 km, and the
    // energies add up to 2500 kJ, or 2.5 MJ.
    EXPECT_EQ(s.Nastoupano, "1.3 km");
    EXPECT_EQ(s.Energie, "2.5 MJ");
    EXPECT_EQ(s.VysokyTep, "2 hodiny, 15 minut");
    EXPECT_EQ(s.StredniTep, "0 minut");
}

TEST(SouhrnDeniku, ARangeCountsStoredDateValuesFromMidnightToMidnight)
{
    TDenik d(VratDocasnouSlozku() / "temp.dnz");
    const double den = *platform::encodeDate(2021, 6, 10);
    const double hodnoty[] = {den - 1, den, den + 3, den + 3.5, den + 4};
    for (double datum : hodnoty) {
        auto* v = new TVylet;
        v->Datum = datum;
        v->Vzdalenost = 1;
        d.Pridej(v);
    }
    // Both bounds are included but compared with the stored value as it is: den and den + 3 pass,
    // while den + 3.5 already lies past the end. Without a range, all five trips count.
    const TSouhrnDeniku s = SpocitejSouhrnDeniku(d, TRozsahDat{den, den + 3});
    EXPECT_EQ(s.Pocet, 2) << "the trip stored with a time of day on the last day is left out";
    EXPECT_EQ(s.Vzdalenost, "2 km");
    EXPECT_EQ(SpocitejSouhrnDeniku(d).Pocet, 5);
}
