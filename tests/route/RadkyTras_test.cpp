// Tests of what the route-list dialog shows of a route: the crossing-place filter, the length
// and climb texts and the next free route ID.
#include <gtest/gtest.h>

#include <cmath>

#include "GrafTras.h"
#include "model/Hrana.h"
#include "model/Pomocne.h"
#include "route/RadkyTras.h"
#include "model/Trasa.h"

namespace {

// The latitude north of (x, y) whose distance from it is the largest not above `km`.
double SeverNa(double x, double y, double km)
{
    double a = y, b = y + 1.0;
    for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2;
        (SpocitejVzdalenostKm(x, y, x, m) <= km ? a : b) = m;
    }
    return a;
}

} // namespace

TEST(RadkyTras, TheFilterMatchesByIdWithoutToleranceAndByDistanceWithIt)
{
    graftras::Graf g;
    TUzel* a = g.Misto(1, "A", 0);
    TUzel* b = g.Misto(2, "B", 0);
    THrana* ab = g.Cesta(10, a, b, 1.0);
    TTrasa t;
    t.PridejStart(a);
    t.PridejCestu(ab, b);

    // A place exactly 1 km north of a shape point of the path, and one just beyond.
    const double x = 18.2, y = 49.2;
    ab->Tvar->Pridej(x, y);
    TUzel* presne = g.Misto(3, "Presne", 0);
    presne->ZemDelka = x;
    presne->ZemSirka = SeverNa(x, y, 1.0);
    TUzel* dal = g.Misto(4, "Dal", 0);
    dal->ZemDelka = x;
    dal->ZemSirka = std::nextafter(presne->ZemSirka, 90.0);
    ASSERT_GT(SpocitejVzdalenostKm(x, y, x, dal->ZemSirka), 1.0);

    // A copy of B under another object: tolerance 0 compares IDs, not objects.
    TUzel stejneID;
    stejneID.ID = 2;
    stejneID.ZemDelka = 0;
    stejneID.ZemSirka = 0;

    struct Pripad {
        const TUzel* misto;
        int tolerance;
        bool protina;
    };
    const Pripad pripady[] = {
        {a, 0, true},       {&stejneID, 0, true}, {presne, 0, false}, // the shape point passes near, not through
        {presne, 1, true},  {dal, 1, false},      {dal, 2, true},
        {&stejneID, 1, false}, // far from every point, whatever its ID
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(TrasaProtinaMisto(t, *p.misto, p.tolerance), p.protina) << p.misto->ID << " within " << p.tolerance;

    // Null legs and places are skipped.
    TTrasa dira;
    dira.PridejStart(nullptr);
    dira.PridejCestu(nullptr, b);
    EXPECT_TRUE(TrasaProtinaMisto(dira, *b, 1));
    EXPECT_FALSE(TrasaProtinaMisto(dira, *a, 0));
}

TEST(RadkyTras, LengthAndClimbTextsAreRoundedToTenths)
{
    EXPECT_EQ(TextDelkyTrasy(12.34, '.'), "12.3 km");
    EXPECT_EQ(TextDelkyTrasy(12.35, ','), "12,4 km");
    EXPECT_EQ(TextDelkyTrasy(12.0, ','), "12 km");
    EXPECT_EQ(TextDelkyTrasy(0, '.'), "0 km");
    EXPECT_EQ(TextStoupaniTrasy(0, '.'), "");
    EXPECT_EQ(TextStoupaniTrasy(-3, '.'), "");
    EXPECT_EQ(TextStoupaniTrasy(456.78, ','), "456,8 m");
}

TEST(RadkyTras, TheNewIdFollowsTheLargestAndIsZeroForNoRoutes)
{
    TUkazateleNaTrasy trasy;
    EXPECT_EQ(VratNoveID(trasy), 0);
    for (int id : {4, 9, 2}) {
        auto* t = new TTrasa;
        t->ID = id;
        trasy.Pridej(t);
    }
    EXPECT_EQ(VratNoveID(trasy), 10);
    trasy.SmazVse();
}
