// Tests of the itinerary and statistics walk: rows and cells, hidden junctions, slopes, the speed
// model with fatigue and its clamping, incomplete routes and display numbers.
#include <gtest/gtest.h>

#include <QLocale>

#include "GrafTras.h"
#include "app/Nastaveni.h"
#include "model/Data.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "route/Itinerar.h"
#include "tests/support/DocasneNastaveni.h"

using graftras::Graf;
using graftras::Trasa;
using platform::TRadek;

namespace {

// A progress bar that records every position it is given.
struct Zaznamnik : TPrubeh {
    // Can be preset by a test without entering the history, so the recorded positions start with
    // the first one the walk sets.
    int pozice = 0;
    std::vector<int> historie;
    int Pozice() const override { return pozice; }
    void NastavPozici(int p) override
    {
        pozice = p;
        historie.push_back(p);
    }
};

const TNazvyKonstant& nazvy() { return TNazvyKonstant::Vestavene(); }

// Cell c of a row by its column number (column 0 is the caption).
std::string bunka(const TRadek& r, int c)
{
    if (c == 0)
        return r.Caption;
    return size_t(c - 1) < r.SubItems.size() ? r.SubItems[size_t(c - 1)] : "<none>";
}

struct Vysledek {
    std::vector<TRadek> itinerar, statistika;
};

// Runs the walk without a progress bar and returns both lists by value. The defaults show unnamed
// junctions with automatic names.
Vysledek vypln(const TTrasa& t, const TModelRychlosti* model, bool nepojmenovane = true,
               bool autoNazev = true, bool sItinerarem = true)
{
    Vysledek v;
    // A null list asks for the statistics alone; v.itinerar then stays empty.
    VyplnItinerar(t, sItinerarem ? &v.itinerar : nullptr, nazvy(), model, v.statistika, nepojmenovane,
                  autoNazev, 0, nullptr, 100);
    return v;
}

// Finds a row by its whole caption, where kod is an index into NazevStatistiky. The rows per path
// kind carry the kind's name after the caption of index 1, so they are not found this way. The
// pointer leads into v.statistika and is valid only as long as v lives unchanged; null means there
// is no such row.
const TRadek* radekStatistiky(const Vysledek& v, int kod)
{
    for (const TRadek& r : v.statistika)
        if (r.Caption == nazvy().NazevStatistiky[kod])
            return &r;
    return nullptr;
}

// A missing row and a row without cells both give "<no row>", so a comparison fails with a
// readable text instead of following a null pointer.
std::string hodnota(const Vysledek& v, int kod)
{
    const TRadek* r = radekStatistiky(v, kod);
    return r && !r->SubItems.empty() ? r->SubItems[0] : "<no row>";
}

// Windows-1250 texts used below.
const std::string kmNm = " m n.m.";
// The byte FA is the Windows-1250 code of u with an acute accent. The escape ends at the s because
// that is not a hexadecimal digit; a letter from a to f there would be read as part of it.
const std::string vUseku = "v \xFAseku ";

} // namespace

TEST(Itinerar, TwoNamedPlacesGiveTwoRowsAndTheFullStatistics)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 500);
    TUzel* b = g.Misto(2, "B", 600);
    a->Druh = 5;
    a->KratkaPoznamka = "studna";
    THrana* p = g.Cesta(10, a, b, 2.0);
    p->Typ = 3;
    p->Nazev = "Lesni";
    p->ZnaceniPesi = 1;
    p->CislaTras = "0001";
    p->KratkaPoznamka = "kamenita";
    auto t = Trasa(a, {{p, b}});
    TModelRychlosti model;
    Zaznamnik prubeh;
    // The walk adds its share to the position it finds: with a share of 50 over two profile points
    // the bar goes from 7 to 7 + 25 = 32 and then to 57.
    prubeh.pozice = 7;
    Vysledek v;
    VyplnItinerar(*t, &v.itinerar, nazvy(), &model, v.statistika, true, true, 0, &prubeh, 50);
    EXPECT_EQ(prubeh.historie, (std::vector<int>{32, 57})); // once per profile point

    ASSERT_EQ(v.itinerar.size(), 2u);
    const TRadek& r0 = v.itinerar[0];
    // With the caption this makes columns 0 to 22. Columns from 9 on describe the way onward from
    // the place.
    EXPECT_EQ(r0.SubItems.size(), 22u);
    EXPECT_EQ(r0.Data, a);
    EXPECT_EQ(r0.ImageIndex, 5);
    // The climb of 100 m over 2 km gives the 5 % of column 17. Both short notes come out with a
    // capital first letter.
    const std::vector<std::pair<int, std::string>> ocekavane = {
        {0, "A"}, {1, "0 km"}, {2, "0:00"}, {3, "500" + kmNm}, {4, "49.010000N"}, {5, "18.010000E"},
        {6, ""}, {7, ""}, {8, "Studna"}, {9, "2 km"}, {10, "Lesni"}, {11, ""}, {12, ""}, {13, "0001"},
        {14, "Kamenita"}, {15, "100 m"}, {16, ""}, {17, "5 %"}, {18, ""}, {19, "100 m"}, {20, "0 m"},
        {21, "2 km"}, {22, "0 km"}};
    for (const auto& [c, text] : ocekavane)
        EXPECT_EQ(bunka(r0, c), text) << "column " << c;
    // SubItemImage counts from the first cell after the caption, so its index is one less than the
    // column number. The picture is a base number plus the path's own code: 133 + Typ and 110 +
    // ZnaceniPesi.
    EXPECT_EQ(r0.SubItemImage(9), 133 + 3);  // column 10: path kind
    EXPECT_EQ(r0.SubItemImage(10), 110 + 1); // column 11: hiking marking
    EXPECT_EQ(r0.SubItemImage(11), -1);      // column 12: no ski marking

    const TRadek& r1 = v.itinerar[1];
    // No path leaves the last place, so its row ends at column 8.
    EXPECT_EQ(r1.SubItems.size(), 8u);
    // 5 % uphill: 10 - 5 * 0.5 = 7.5 km/h, 2 km in 16 minutes.
    EXPECT_EQ(bunka(r1, 2), "0:16");
    EXPECT_EQ(bunka(r1, 3), "600" + kmNm);

    // The keys are indexes into NazevStatistiky, not positions in the list, and the lookup goes by
    // caption, so these checks say nothing of the order of the rows. Index 1 is left out because
    // its rows have a longer caption.
    const std::vector<std::pair<int, std::string>> radky = {
        {0, "2 km"},
        {11, "0:16"},
        {2, "2 km (100 %), 0:16"},
        {3, "0 km (0 %), 0:00"},
        {4, "600" + kmNm + " (\"B\")"},
        {5, "500" + kmNm + " (\"A\")"},
        {6, "100 m"},
        {7, "100 m (sklon 5 %)"},
        {8, "0 m"},
        {9, "5 % (" + vUseku + "2000 m, A -> B)"},
        {10, "0 %"},
    };
    for (const auto& [kod, text] : radky)
        EXPECT_EQ(hodnota(v, kod), text) << "row " << nazvy().NazevStatistiky[kod];
    // Order: length, time, one row per path kind, climbing, descending, ...
    ASSERT_EQ(v.statistika.size(), 12u);
    // Position 2 follows length and time. The caption joins the general text with the quoted name
    // of the kind, and the picture is the kind's number.
    EXPECT_EQ(v.statistika[2].Caption, nazvy().NazevStatistiky[1] + " \"" + nazvy().NazevTypuCesty[3] + "\"");
    EXPECT_EQ(v.statistika[2].SubItems[0], "2 km (100 %), 0:16");
    EXPECT_EQ(v.statistika[2].ImageIndex, 3);
    EXPECT_EQ(radekStatistiky(v, 4)->Data, b);
    EXPECT_EQ(radekStatistiky(v, 5)->Data, a);
    // For a slope, Data is the place where the stretch begins, which lets the row lead to a place
    // although it describes a leg.
    EXPECT_EQ(radekStatistiky(v, 9)->Data, a);
}

TEST(Itinerar, UnnamedJunctionRowsFollowTheSwitch)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 500);
    TUzel* j = g.Misto(3, "", 550);
    j->Druh = 21;
    TUzel* b = g.Misto(2, "B", 500);
    THrana* p1 = g.Cesta(10, a, j, 1.0);
    p1->Typ = 1;
    THrana* p2 = g.Cesta(11, j, b, 1.0);
    p2->Typ = 4;
    auto t = Trasa(a, {{p1, j}, {p2, b}});
    TModelRychlosti model;

    // With the junction hidden, one row covers both legs: 50 m up at 5 %, then 50 m down at 5 %.
    Vysledek skryte = vypln(*t, &model, false);
    ASSERT_EQ(skryte.itinerar.size(), 2u);
    const TRadek& r = skryte.itinerar[0];
    // These columns describe a single path, and the stretch has two of different kinds, so they
    // stay empty.
    for (int c = 9; c <= 14; ++c)
        EXPECT_EQ(bunka(r, c), "") << "column " << c;
    // The stretch runs over both paths to the next shown place.
    EXPECT_EQ(bunka(r, 15), "50 m");
    EXPECT_EQ(bunka(r, 16), "50 m");
    EXPECT_EQ(bunka(r, 17), "5 %");
    EXPECT_EQ(bunka(r, 18), "5 %");
    // The distance counts the hidden junction's legs too: 1 km + 1 km.
    EXPECT_EQ(bunka(skryte.itinerar[1], 1), "2 km");

    Vysledek zobrazene = vypln(*t, &model, true);
    ASSERT_EQ(zobrazene.itinerar.size(), 3u);
    EXPECT_EQ(bunka(zobrazene.itinerar[0], 9), "1 km");
    EXPECT_EQ(zobrazene.itinerar[0].SubItemImage(9), 133 + 1);
    // With the junction shown, the climb belongs to the first row and the descent to the second,
    // so the opposite cell of each is empty.
    EXPECT_EQ(bunka(zobrazene.itinerar[0], 15), "50 m");
    EXPECT_EQ(bunka(zobrazene.itinerar[0], 16), "");
    EXPECT_EQ(zobrazene.itinerar[1].Data, j);
    EXPECT_EQ(zobrazene.itinerar[1].SubItemImage(9), 133 + 4);
    EXPECT_EQ(bunka(zobrazene.itinerar[1], 15), "");
    EXPECT_EQ(bunka(zobrazene.itinerar[1], 16), "50 m");
    // Unlike columns 15 and 16, these two hold both legs in the junction's row: the 50 m climbed
    // before it and the 50 m descended after it.
    EXPECT_EQ(bunka(zobrazene.itinerar[1], 19), "50 m");
    EXPECT_EQ(bunka(zobrazene.itinerar[1], 20), "50 m");
    // The junction is described by the change of path kind; without automatic names by its ID.
    EXPECT_EQ(zobrazene.itinerar[1].Caption,
              "(z \"" + nazvy().NazevTypuCesty[1] + "\" na \"" + nazvy().NazevTypuCesty[4] + "\")");
    EXPECT_EQ(vypln(*t, &model, true, false).itinerar[1].Caption, "(3)");

    // The first and the last place get a row even without a name.
    a->Nazev.clear();
    b->Nazev.clear();
    EXPECT_EQ(vypln(*t, &model, false).itinerar.size(), 2u);
}

TEST(Itinerar, ARouteThatOnlyDescendsShowsNoClimb)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 800);
    TUzel* b = g.Misto(2, "B", 600);
    // The inner point splits the leg into 1 km falling 100 m, a slope of 10 %, and 3 km falling
    // another 100 m, about 3.3 %.
    THrana* p = g.Cesta(10, a, b, 4.0, {{1.0, 700}});
    auto t = Trasa(a, {{p, b}});
    TModelRychlosti model;
    Vysledek v = vypln(*t, &model);
    EXPECT_EQ(hodnota(v, 7), "0 m");
    EXPECT_EQ(hodnota(v, 9), "0 %");
    EXPECT_EQ(hodnota(v, 2), "0 km (0 %), 0:00");
    // The steepest fall is the first 1 km at 10 %; the descent's text uses plain names.
    EXPECT_EQ(hodnota(v, 10), "10 % (" + vUseku + "1000 m, A -> B)");
    // The slope in brackets is the mean over the whole descent, 200 m over 4 km, not the steepest
    // part.
    EXPECT_EQ(hodnota(v, 8), "200 m (sklon 5 %)");
    // The first kilometre at 10 + 10 * 0.5 = 15 km/h takes 4 minutes. The other 3 km at about 11.7
    // km/h take 15.4, and the sum of 19.4 is cut to 19.
    EXPECT_EQ(hodnota(v, 3), "4 km (100 %), 0:19");
}

TEST(Itinerar, AnEqualSlopeDoesNotReplaceTheSteepest)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 100);
    TUzel* b = g.Misto(2, "B", 200);
    TUzel* c = g.Misto(3, "C", 300);
    THrana* p1 = g.Cesta(10, a, b, 1.0);
    // Travelled from its second end: the text names the end the route leaves from first.
    THrana* p2 = g.Cesta(11, c, b, 1.0);
    auto t = Trasa(a, {{p1, b}, {p2, c}});
    TModelRychlosti model;
    Vysledek v = vypln(*t, &model);
    // Both legs climb 100 m over 1 km. A later slope has to be strictly greater to take over, so
    // the first leg stays.
    EXPECT_EQ(hodnota(v, 9), "10 % (" + vUseku + "1000 m, A -> B)");
    EXPECT_EQ(radekStatistiky(v, 9)->Data, a);

    // The legs now climb 50 m and 150 m over 1 km each, that is 5 % and 15 %.
    b->Vyska = 150; // now the second leg is steeper
    auto t2 = Trasa(a, {{p1, b}, {p2, c}});
    Vysledek v2 = vypln(*t2, &model);
    EXPECT_EQ(hodnota(v2, 9), "15 % (" + vUseku + "1000 m, B -> C)");
    EXPECT_EQ(radekStatistiky(v2, 9)->Data, b);
}

TEST(Itinerar, TheLaterOfTwoEqualHighestPointsIsNamed)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 700);
    TUzel* b = g.Misto(2, "B", 500);
    TUzel* c = g.Misto(3, "C", 700);
    THrana* p1 = g.Cesta(10, a, b, 1.0);
    THrana* p2 = g.Cesta(11, b, c, 1.0, {{0.5, 600}});
    auto t = Trasa(a, {{p1, b}, {p2, c}});
    // Heights do not depend on speed, so no model is needed here.
    Vysledek v = vypln(*t, nullptr);
    // Ties go the other way than for slopes: an equal height replaces the one found before.
    EXPECT_EQ(hodnota(v, 4), "700" + kmNm + " (\"C\")");
    EXPECT_EQ(radekStatistiky(v, 4)->Data, c);

    // A highest point inside a leg names the leg by its own end order.
    p2->Profil->VratPrvni()->y = 900;
    auto t2 = Trasa(a, {{p1, b}, {p2, c}});
    Vysledek v2 = vypln(*t2, nullptr);
    EXPECT_EQ(hodnota(v2, 4), "900" + kmNm + " (\"" + vUseku + "B -> C\")");
    // The point itself is no place, so Data falls back to the place where its leg starts.
    EXPECT_EQ(radekStatistiky(v2, 4)->Data, b);
}

TEST(Itinerar, SpeedModelWithFatigueAndClamping)
{
    struct Pripad {
        const char* nazev;
        TModelRychlosti model;
        double delka, stoupani; // one leg
        std::string cas;
    };
    // Sets the level speed, the lowest speed, the fatigue in percent per 100 m climbed and the
    // highest speed. The effect of slope keeps the model's default, 0.5 km/h per percent in the
    // sums below.
    auto m = [](double rovina, double minimum, double unava, double maximum = 20) {
        TModelRychlosti r;
        r.PoRovine = rovina;
        r.MinRychlost = minimum;
        r.VlivUnavy = unava;
        r.MaxRychlost = maximum;
        return r;
    };
    // The lowest speed is applied last and wins over the other limits. With fatigue, 5 km/h halved
    // is 2.5, raised to 3, so 5 km take 1:40. A fatigue of 50 with 500 m climbed would take away
    // 250 %, so the speed becomes the lowest, 2 km/h, and 5 km take 2:30. With the lowest speed
    // also 0, 1 km takes 10 hours, which means 0.1 km/h is used. A leg's own climb already counts
    // towards its fatigue, as these routes have a single leg.
    const std::vector<Pripad> pripady = {
        // 10 % uphill: 10 - 10 * 0.5 = 5 km/h; 500 m climbed at 10 % per 100 m halves it.
        {"fatigue halves the uphill speed", m(10, 2, 10), 5, 500, "2:00"},
        {"no fatigue", m(10, 2, 0), 5, 500, "1:00"},
        {"fatigue floored at the lowest speed", m(10, 3, 10), 5, 500, "1:40"},
        // 10 % downhill: 10 + 10 * 0.5 = 15, capped at 12 km/h.
        {"downhill capped", m(10, 2, 10, 12), 6, -600, "0:30"},
        {"level ground", m(10, 2, 10), 5, 0, "0:30"},
        // A level speed of 0 or below is clamped to the lowest speed instead of dividing by 0.
        {"level speed 0", m(0, 2, 0), 10, 0, "5:00"},
        {"level speed negative", m(-5, 2, 0), 10, 0, "5:00"},
        {"downhill cap at 0", m(10, 2, 0, 0), 10, -100, "5:00"},
        {"lowest speed 0 too", m(0, 0, 0), 1, 0, "10:00"},
        {"fatigue past 100 %", m(10, 2, 50), 5, 500, "2:30"},
    };
    for (const Pripad& p : pripady) {
        Graf g;
        TUzel* a = g.Misto(1, "A", 1000);
        TUzel* b = g.Misto(2, "B", 1000 + p.stoupani);
        THrana* h = g.Cesta(10, a, b, p.delka);
        auto t = Trasa(a, {{h, b}});
        Vysledek v = vypln(*t, &p.model);
        EXPECT_EQ(hodnota(v, 11), p.cas) << p.nazev;
        // The time in the last row and the total in the statistics have to agree.
        EXPECT_EQ(bunka(v.itinerar.back(), 2), p.cas) << p.nazev;
    }
}

TEST(Itinerar, TimesAreTruncatedToWholeMinutes)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 300);
    TUzel* b = g.Misto(2, "B", 300);
    // 20.95 km at 10 km/h is 125.7 minutes.
    THrana* h = g.Cesta(10, a, b, 20.95);
    auto t = Trasa(a, {{h, b}});
    TModelRychlosti model;
    Vysledek v = vypln(*t, &model);
    // Rounding to the nearest minute would give 2:06.
    EXPECT_EQ(hodnota(v, 11), "2:05");
    EXPECT_EQ(bunka(v.itinerar[1], 2), "2:05");
}

TEST(Itinerar, KindZeroCountsButHasNoRowAndZeroLengthTakesNoTime)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 300);
    TUzel* b = g.Misto(2, "B", 300);
    TUzel* c = g.Misto(3, "C", 400);
    THrana* p1 = g.Cesta(10, a, b, 1.0); // kind 0
    // From B at 300 m the height jumps to 350 m at distance 0, and then rises to 400 m over the
    // full kilometre.
    THrana* p2 = g.Cesta(11, b, c, 1.0, {{0.0, 350}}); // a step at its start: zero length
    p2->Typ = 2;
    auto t = Trasa(a, {{p1, b}, {p2, c}});
    TModelRychlosti model;
    Vysledek v = vypln(*t, &model);
    EXPECT_EQ(hodnota(v, 0), "2 km");
    // 1 km level (6 min) + a vertical step of 50 m (no time, slope 0) + 1 km at 5 % (8 min).
    EXPECT_EQ(hodnota(v, 11), "0:14");
    int radkuTypu = 0;
    // rfind with position 0 can match only at the start of the caption, so this counts the rows
    // per path kind whatever kind name follows.
    for (const TRadek& r : v.statistika)
        if (r.Caption.rfind(nazvy().NazevStatistiky[1], 0) == 0)
            ++radkuTypu;
    // The one row belongs to kind 2. The first path has kind 0 and no row, yet its kilometre is in
    // the total above.
    EXPECT_EQ(radkuTypu, 1);
    // The vertical step does not become the steepest climb, since its slope is taken as 0 and not
    // as 50 m divided by nothing.
    EXPECT_EQ(hodnota(v, 9), "5 % (" + vUseku + "1000 m, B -> C)");
}

TEST(Itinerar, WithoutSpeedModelOrItineraryList)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 300);
    TUzel* b = g.Misto(2, "B", 350);
    THrana* h = g.Cesta(10, a, b, 1.0);
    h->Typ = 1;
    auto t = Trasa(a, {{h, b}});

    Vysledek bezModelu = vypln(*t, nullptr);
    // No time cell: the height moves to column 2 and the row has one cell less.
    EXPECT_EQ(bunka(bezModelu.itinerar[0], 2), "300" + kmNm);
    EXPECT_EQ(bezModelu.itinerar[0].SubItems.size(), 21u);
    EXPECT_EQ(radekStatistiky(bezModelu, 11), nullptr);
    // The time is left out of the text as well, together with its comma.
    EXPECT_EQ(hodnota(bezModelu, 2), "1 km (100 %)");

    TModelRychlosti model;
    Vysledek bezItinerare = vypln(*t, &model, true, true, false);
    // Without an itinerary list the statistics end here; the rows of the steepest climb and fall
    // do not follow.
    EXPECT_EQ(bezItinerare.statistika.back().Caption, nazvy().NazevStatistiky[8]);
}

TEST(Itinerar, IncompleteRouteKeepsItsItineraryButOneStatisticsRow)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 300);
    TUzel* b = g.Misto(2, "B", 350);
    TUzel* c = g.Misto(3, "C", 400);
    THrana* h = g.Cesta(10, b, c, 1.0);
    // Two different gaps: no path between A and B, and no place at the end of the path from B.
    auto t = Trasa(a, {{nullptr, b}, {h, nullptr}});
    TModelRychlosti model;
    Vysledek v = vypln(*t, &model);
    // Totals over a route with gaps would mislead, so a single row with a message stands for the
    // whole statistics.
    ASSERT_EQ(v.statistika.size(), 1u);
    EXPECT_EQ(v.statistika[0].Caption, TextBezStatistiky);
    EXPECT_EQ(v.statistika[0].ImageIndex, -1);

    ASSERT_EQ(v.itinerar.size(), 3u);
    for (int c = 9; c <= 13; ++c)
        EXPECT_EQ(bunka(v.itinerar[0], c), "") << c;
    // The message takes the column of the path's note, while the other columns of the path stay
    // empty.
    EXPECT_EQ(bunka(v.itinerar[0], 14), TextChybaCesty);
    // The missing leg takes no time.
    EXPECT_EQ(bunka(v.itinerar[1], 2), "0:00");
    const TRadek& chybi = v.itinerar[2];
    EXPECT_EQ(chybi.Caption, TextChybaMista);
    // There is no place to point to, so code that uses Data of a row has to expect null.
    EXPECT_EQ(chybi.Data, nullptr);
    EXPECT_EQ(chybi.ImageIndex, -1);
    ASSERT_EQ(chybi.SubItems.size(), 8u);
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(bunka(chybi, c), "") << c;
    EXPECT_EQ(bunka(chybi, 8), TextChybaMista);
}

TEST(Itinerar, DisplayNumbersUseTheUsersDecimalSeparator)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 300.4);
    TUzel* b = g.Misto(2, "B", 301);
    THrana* h = g.Cesta(10, a, b, 12.345);
    auto t = Trasa(a, {{h, b}});
    // A default-constructed QLocale is a copy of the current default, kept to be put back below.
    const QLocale puvodni;
    // Has to come before the walk, because the numbers become text while the rows are filled.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    Vysledek v = vypln(*t, nullptr);
    // A value that rounds to zero loses its minus sign, so "-0" is not shown.
    EXPECT_EQ(CisloProZobrazeni(-0.004, 2), "0");
    // Only an EXPECT stands between the switch and this line, so a failed check does not leave the
    // Czech locale set for later tests.
    QLocale::setDefault(puvodni);
    // These texts were made under the Czech locale and keep its comma although the default has
    // been put back.
    EXPECT_EQ(hodnota(v, 0), "12,35 km");
    EXPECT_EQ(bunka(v.itinerar[0], 8), "12,35 km"); // the path length, one column left without times
    EXPECT_EQ(bunka(v.itinerar[0], 2), "300" + kmNm);
    // From here the machine's own locale applies, so the expected decimal mark is asked of it.
    EXPECT_EQ(CisloProZobrazeni(12.345, 2), QLocale().decimalPoint() == "," ? "12,35" : "12.35");
    // Halves round away from zero.
    EXPECT_EQ(CisloProZobrazeni(-2.5, 0), "-3");
    EXPECT_EQ(CisloProZobrazeni(0.05, 1), QLocale().decimalPoint() == "," ? "0,1" : "0.1");
}

TEST(Itinerar, TheMainWindowsCallTakesTheSettings)
{
    testsupport::DocasneNastaveni docasne;
    TFNast nastaveni;
    // At 5 km/h the two level legs of 2.5 km take exactly one hour, the 1:00 checked below.
    nastaveni.Rychlost.PoRovine = 5;
    // With 0 the position is written as decimal degrees, as in column 4 below.
    nastaveni.Prostredi.ZapisPolohy = 0;
    Graf g;
    TUzel* a = g.Misto(1, "A", 500);
    TUzel* j = g.Misto(3, "", 500);
    TUzel* b = g.Misto(2, "B", 500);
    THrana* p1 = g.Cesta(10, a, j, 2.5);
    p1->Typ = 1;
    THrana* p2 = g.Cesta(11, j, b, 2.5);
    p2->Typ = 4;
    auto t = Trasa(a, {{p1, j}, {p2, b}});
    for (bool rezimUprav : {false, true}) {
        Vysledek v;
        VyplnItinerar(*t, &v.itinerar, nazvy(), nastaveni, rezimUprav, v.statistika, nullptr, 100);
        ASSERT_EQ(v.itinerar.size(), 3u) << rezimUprav;
        EXPECT_EQ(bunka(v.itinerar[2], 2), "1:00");
        EXPECT_EQ(bunka(v.itinerar[0], 4), "49.010000N");
        // Automatic names are off in the editing mode: the junction shows its ID.
        EXPECT_EQ(v.itinerar[1].Caption == "(3)", rezimUprav);
    }
    // Checked against the settings and not against fixed numbers, so new defaults do not break it.
    // One pair has different names: ZpomaleMoveni is filled from Zpomaleni.
    const TModelRychlosti m = ModelRychlosti(nastaveni.Rychlost);
    EXPECT_EQ(m.PoRovine, 5);
    EXPECT_EQ(m.ZpomaleMoveni, nastaveni.Rychlost.Zpomaleni);
    EXPECT_EQ(m.Zrychleni, nastaveni.Rychlost.Zrychleni);
    EXPECT_EQ(m.MinRychlost, nastaveni.Rychlost.MinRychlost);
    EXPECT_EQ(m.MaxRychlost, nastaveni.Rychlost.MaxRychlost);
    EXPECT_EQ(m.VlivUnavy, nastaveni.Rychlost.VlivUnavy);
}
