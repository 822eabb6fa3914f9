// The map checker's rules over small areas built here: a table of boundary cases, the progress
// shares, the row order, and the grid of the similar-position rule against the plain comparison.
#include "editing/Kontrolor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "model/Data.h"
#include "model/Pomocne.h"
#include "model/Trasa.h"
#include "platform/Kodovani.h"
#include "tests/model/MalaOblast.h"
#include "tests/support/TestSupport.h"

namespace {

using mala::cesta;
using mala::misto;

// Holds the three texts of a finding that the tests compare. The defaulted comparison lets
// EXPECT_EQ work on whole vectors, so the number and order of the rows are checked as well.
struct Radek {
    std::string id, chyba, detail;
    bool operator==(const Radek&) const = default;
};

// gtest uses this to print rows when two lists differ; without it a failure would show the raw
// bytes of the structure.
std::ostream& operator<<(std::ostream& o, const Radek& r) { return o << r.id << " | " << r.chyba << " | " << r.detail; }

// The findings hold their texts in Windows-1250, so they are converted to UTF-8 to match the
// literals in the tests. Object, image and name are not carried over;
// RowsCarryTheirObjectImageAndNames looks at those directly.
std::vector<Radek> radky(const std::vector<TNalez>& nalezy)
{
    std::vector<Radek> v;
    for (const TNalez& n : nalezy)
        v.push_back({platform::cp1250ToUtf8(n.IDText), platform::cp1250ToUtf8(n.Chyba), platform::cp1250ToUtf8(n.Detail)});
    return v;
}

// A place of a kind with no rule of its own (kind 2), at a height inside the limits.
TUzel* bod(TOblast& o, int id, double x, double y, double vyska = 300, int druh = 2)
{
    return misto(o, id, "M" + std::to_string(id), x, y, vyska, druh);
}

// Two places 10 km apart and a path of kind 1 between them with a flat profile: no finding.
struct Dvojice {
    TOblast o;
    TUzel* a;
    TUzel* b;
    THrana* h;
    // Both places and both profile points are at 300 m and the points lie inside the 5 km, so the
    // length, height and slope rules stay silent until a case changes one of these values.
    Dvojice()
    {
        a = bod(o, 1, 16.0, 49.0);
        b = bod(o, 2, 16.1, 49.0);
        h = cesta(o, 5, a, b, 5.0, {}, {{1.0, 300}, {2.0, 300}});
        // Kind 0 would be a finding of its own, as the case "kind 0" shows.
        h->Typ = 1;
    }
};

// Two latitudes on one meridian whose distance is exactly a whole number of metres (at least
// 30), as the distance function computes it: the second latitude is stepped one representable
// value at a time from the estimate until the product meets a whole number.
struct PresnaVzdalenost {
    // NaN marks a search that found nothing; BoundaryCasesOfTheRules asserts that the value is
    // finite before it relies on it.
    double sirka2 = std::numeric_limits<double>::quiet_NaN();
    int metru = 0;
};
// The first estimate turns metres into degrees of a meridian through the length of the full circle
// in km: for 30 m it is 0.03 * 360 / 40074.156, about 0.0002695 degrees.
PresnaVzdalenost presnaVzdalenost(double delka, double sirka)
{
    for (int m = 30; m < 400; ++m) {
        double s2 = sirka + m / 1000.0 * 360 / 40074.1558891914;
        // The computed distance can jump over the whole number from one representable latitude to
        // the next, so after 50 steps this length is given up and the next metre is tried.
        for (int i = 0; i < 50; ++i) {
            const double d = SpocitejVzdalenostKm(delka, sirka, delka, s2) * 1000;
            // The exact comparison is intended: the boundary case needs a distance equal to the
            // limit, and a tolerance would let through one slightly below it, which the rule
            // reports.
            if (d == m)
                return {s2, m};
            // Too short a distance moves the latitude north, too long a one moves it south. The
            // far target of nextafter gives the direction alone; the step is a single
            // representable value.
            s2 = std::nextafter(s2, d < m ? 1e9 : -1e9);
        }
    }
    return {};
}

} // namespace

TEST(Kontrolor, BoundaryCasesOfTheRules)
{
    // One case changes the clean pair or the limits through priprav and names the complete list of
    // rows expected afterwards, so an extra finding fails it just as a missing one does.
    struct Pripad {
        const char* nazev;
        std::function<void(Dvojice&, TLimityKontroly&)> priprav;
        std::vector<Radek> ocekavane;
    };
    const std::vector<Pripad> pripady = {
        {"a clean path gives nothing", [](Dvojice&, TLimityKontroly&) {}, {}},
        {"length exactly the maximum gives no row",
         [](Dvojice& d, TLimityKontroly& l) {
             d.h->Delka = 10;
             l.MaxSklon = 100;
         },
         {}},
        {"length just over the maximum",
         [](Dvojice& d, TLimityKontroly& l) {
             d.h->Delka = 10.5;
             l.MaxSklon = 100;
         },
         {{"Cesta 5", "Příliš dlouhá", "Délka = 10.5"}}},
        {"length 0 with a profile beyond it",
         [](Dvojice& d, TLimityKontroly&) { d.h->Delka = 0; },
         {{"Cesta 5", "Nulová délka", "Délka = 0"},
          {"Cesta 5", "Příliš dlouhý profil", "Vzdálenost = 1, přitom délka cesty = 0"}}},
        {"a negative length", [](Dvojice& d, TLimityKontroly& l) {
             d.h->Delka = -1;
             // With the profile left in place its point at 1 km would lie beyond the length and
             // add a second row, as in the case above.
             d.h->Profil->SmazVse();
             l.MaxSklon = 100;
         },
         {{"Cesta 5", "Nulová délka", "Délka = -1"}}},
        {"kind 0", [](Dvojice& d, TLimityKontroly&) { d.h->Typ = 0; },
         {{"Cesta 5", "Není vybrán druh cesty", "Druh = (Neznámá)"}}},
        {"a profile point at exactly the length and heights exactly at the limits give nothing",
         [](Dvojice& d, TLimityKontroly& l) {
             // The heights 1 and 2500 and the distance 5.0 sit right on their limits, so the
             // comparisons must be strict. The climb between the first two points is 249.9 %,
             // hence the raised slope limit.
             mala::naplnBody(*d.h->Profil, {{1.0, 1}, {2.0, 2500}, {5.0, 300}});
             // The same lower limit is tried for a place: 1 m is still accepted by the check of
             // the places.
             d.a->Vyska = 1;
             l.MaxSklon = 100000; // the rules take any limit; only the range rows are asked here
         },
         {}},
        {"only the first of several profile points out of range gives a row",
         [](Dvojice& d, TLimityKontroly& l) {
             // Three points break three different rules: 0.5 m is too low, 3000 m too high and 6
             // km is past the end of the 5 km path. The row for the first one ends the range
             // check.
             mala::naplnBody(*d.h->Profil, {{1.0, 0.5}, {2.0, 3000}, {6.0, 300}});
             l.MaxSklon = 100000;
         },
         {{"Cesta 5", "Příliš nízký profil", "Výška = 0.5"}}},
        {"heights are truncated before the slope: 100.9 m to 101.2 m over 0.01 km is 10 %",
         [](Dvojice& d, TLimityKontroly& l) {
             // 100.9 becomes 100 and 101.2 becomes 101, so 1 m over 10 m gives 10 %. Without the
             // truncation the rise would be 0.3 m, or 3 %, and the limit of 9 % would not be
             // passed.
             d.a->Vyska = 100.9;
             // 101.7 is truncated to 101, the same as the profile point, so the closing segment is
             // level and adds no second row.
             d.b->Vyska = 101.7;
             d.h->Delka = 0.02;
             mala::naplnBody(*d.h->Profil, {{0.01, 101.2}});
             l.MaxSklon = 9;
         },
         {{"Cesta 5", "Příliš šikmý profil", "Sklon = 10%"}}},
        {"the same at a limit of 10 % is no finding",
         [](Dvojice& d, TLimityKontroly& l) {
             d.a->Vyska = 100.9;
             d.b->Vyska = 101.7;
             d.h->Delka = 0.02;
             mala::naplnBody(*d.h->Profil, {{0.01, 101.2}});
             // The slope equals the limit here, and a row needs a slope above it.
             l.MaxSklon = 10;
         },
         {}},
        {"a first profile point at 0 gives 999",
         [](Dvojice& d, TLimityKontroly&) { mala::naplnBody(*d.h->Profil, {{0.0, 300}, {2.0, 300}}); },
         {{"Cesta 5", "Příliš šikmý profil", "Sklon = 999%"}}},
        {"a steep inner segment and a steep closing one give two rows",
         [](Dvojice& d, TLimityKontroly&) {
             // From 1.0 to 1.1 km the profile rises 100 m over 100 m, which is 100 %. The walk
             // stops there and the point at 4.9 km is not reached; measured from it, the closing
             // slope would be 1500 % instead of 37.5 %.
             mala::naplnBody(*d.h->Profil, {{1.0, 300}, {1.1, 400}, {4.9, 300}});
             d.b->Vyska = 1800;
         },
         // From the last accepted point (1 km, 300 m) to end place 2 (5 km, 1800 m): 37.5 %.
         {{"Cesta 5", "Příliš šikmý profil", "Sklon = 100%"}, {"Cesta 5", "Příliš šikmý profil", "Sklon = 37.5%"}}},
        {"a slope rounds to one decimal with halves upward: 245 m over 2 km is 12.25 %",
         [](Dvojice& d, TLimityKontroly& l) {
             // 245 m over 2000 m is 12.25 %, which lies exactly between two one-decimal values.
             // Rounding halves to even would print 12.2, so the expected 12.3 pins the direction.
             mala::naplnBody(*d.h->Profil, {{2.0, 545}});
             // The limit has to be under 12.25 for the row to appear at all.
             l.MaxSklon = 12;
         },
         // The walk ends at the steep point; from end place 1 to end place 2 it is flat.
         {{"Cesta 5", "Příliš šikmý profil", "Sklon = 12.3%"}}},
        {"two paths of the same kind between the same places, one stored backwards: a row each",
         [](Dvojice& d, TLimityKontroly&) {
             // The ends are swapped and the profile is mirrored to match: 3 and 4 km from the
             // second place are 2 and 1 km from the first. The duplicate rule must therefore
             // ignore the direction in which a path is stored.
             THrana* druha = cesta(d.o, 6, d.b, d.a, 5.0, {}, {{3.0, 300}, {4.0, 300}});
             druha->Typ = 1;
         },
         {{"Cesta 5", "Duplicitní cesta", "Mezi místy A a B vedou dvě cesty stejného typu"},
          {"Cesta 6", "Duplicitní cesta", "Mezi místy A a B vedou dvě cesty stejného typu"}}},
        {"two paths of different kinds are no duplicate",
         [](Dvojice& d, TLimityKontroly&) {
             // Ends, direction, length and profile repeat those of path 5, so the kind is the one
             // thing that keeps the two from being duplicates.
             THrana* druha = cesta(d.o, 6, d.a, d.b, 5.0, {}, {{1.0, 300}, {2.0, 300}});
             druha->Typ = 2;
         },
         {}},
        {"a place of kind 81 at height 0 gives no height row; another kind does",
         [](Dvojice& d, TLimityKontroly&) {
             // The two places differ in kind and are 0.1 degree of longitude apart, which is
             // several kilometres, so the similar-position rule adds no rows to this case.
             bod(d.o, 7, 17, 49, 0, 81);
             bod(d.o, 8, 17.1, 49, 0, 2);
         },
         {{"Místo 8", "Místo příliš nízko", "Výška = 0"}}},
        {"a place above the maximum and one of kind 0",
         [](Dvojice& d, TLimityKontroly&) {
             // Half a metre over 2500 is enough for a row, while a profile height of exactly 2500
             // passed in the case above.
             bod(d.o, 7, 17, 49, 2500.5, 2);
             bod(d.o, 8, 17.1, 49, 300, 0);
         },
         {{"Místo 7", "Místo příliš vysoko", "Výška = 2500.5"}, {"Místo 8", "Nezadán druh místa", "Druh = (Neznámý)"}}},
        {"a signpost without paths; a junction with 2 paths but not one with 3",
         [](Dvojice& d, TLimityKontroly&) {
             bod(d.o, 7, 17, 49, 300, 1);
             TUzel* k2 = bod(d.o, 8, 17.1, 49, 300, 21);
             TUzel* k3 = bod(d.o, 9, 17.2, 49, 300, 21);
             // The far ends are ordinary places of kind 2, which has no rule about the number of
             // paths, so the junctions themselves are what this case tests.
             for (int i = 0; i < 2; ++i)
                 cesta(d.o, 20 + i, k2, bod(d.o, 30 + i, 17.1, 49.1 + i * 0.1), 5)->Typ = 1 + i;
             // The third path brings this junction up to the required number, so place 9 must be
             // missing from the expected rows.
             for (int i = 0; i < 3; ++i)
                 cesta(d.o, 40 + i, k3, bod(d.o, 50 + i, 17.2, 49.1 + i * 0.1), 5)->Typ = 1 + i;
         },
         {{"Místo 7", "Z místa nevedou cesty", "Počet cest = 0"},
          {"Místo 8", "Z křižovatky nevedou cesty", "Počet cest < 3"}}},
        {"two places at one spot with the minimum distance 0 are not reported",
         [](Dvojice& d, TLimityKontroly& l) {
             bod(d.o, 7, 17, 49);
             bod(d.o, 8, 17, 49);
             // A pair is reported when its distance is less than the limit. With 0 not even two
             // places on one spot qualify, so the rule is in effect switched off.
             l.MinVzdalenost = 0;
         },
         {}},
        {"places exactly the minimum distance apart are not reported",
         [](Dvojice& d, TLimityKontroly& l) {
             // The limit is a whole number of metres, so a pair lying exactly on it has to be
             // searched for. Any rounding in the distance function is already included in the
             // result.
             const PresnaVzdalenost p = presnaVzdalenost(17, 0);
             bod(d.o, 7, 17, 0);
             bod(d.o, 8, 17, p.sirka2);
             l.MinVzdalenost = p.metru;
         },
         {}},
        {"closer places give a row for each",
         [](Dvojice& d, TLimityKontroly& l) {
             const PresnaVzdalenost p = presnaVzdalenost(17, 0);
             bod(d.o, 7, 17, 0);
             // The first latitude is 0, so scaling the second one scales the whole distance: 30 m
             // would become 29.97 m, just under the limit.
             bod(d.o, 8, 17, p.sirka2 * 0.999);
             l.MinVzdalenost = p.metru;
         },
         {{"Místo 7", "Podobná poloha druhého místa", "ID druhého místa = 8"},
          {"Místo 8", "Podobná poloha druhého místa", "ID druhého místa = 7"}}},
    };
    // If the search failed, the two cases that place points by its result would get a NaN latitude
    // and would no longer test the boundary.
    ASSERT_TRUE(std::isfinite(presnaVzdalenost(17, 0).sirka2));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each case gets a fresh area and fresh limits, so what one of them changes cannot reach
        // the next.
        Dvojice d;
        TLimityKontroly l;
        p.priprav(d, l);
        std::vector<TNalez> n;
        // Both checks append to the same list. The expected rows therefore have those of the paths
        // before those of the places.
        KontrolaCest(d.o, l, n);
        KontrolaMist(d.o, l, n);
        EXPECT_EQ(radky(n), p.ocekavane);
    }
}

TEST(Kontrolor, FortyPlacesOfImportanceOneAreAllowedFortyOneAreNot)
{
    for (int pocet : {40, 41}) {
        SCOPED_TRACE(pocet);
        TOblast o;
        for (int i = 0; i < pocet; ++i)
            bod(o, i, 16 + i * 0.01, 49)->Dulezitost = 1;
        // This place must stay out of the count: the message below speaks of 41 places although
        // the area holds 42.
        bod(o, 100, 18, 49)->Dulezitost = 2;
        std::vector<TNalez> n;
        KontrolaMist(o, TLimityKontroly{}, n);
        if (pocet == 40) {
            EXPECT_TRUE(n.empty());
        } else {
            ASSERT_EQ(n.size(), 1u);
            EXPECT_EQ(radky(n)[0], (Radek{"Místa", "Příliš mnoho důležitosti 1", "Důležitost=1 u 41 míst"}));
            // The finding concerns the area as a whole, so it has no object to go to, no image and
            // no name.
            EXPECT_EQ(n[0].Objekt, nullptr);
            EXPECT_EQ(n[0].Obrazek, -1);
            EXPECT_TRUE(n[0].Nazev.empty());
        }
    }
}

TEST(Kontrolor, RowsCarryTheirObjectImageAndNames)
{
    Dvojice d;
    d.h->Typ = 4;
    d.h->Delka = 11;
    // A place without a name is shown by its ID in brackets, which gives "(1)" in the name of the
    // path below.
    d.a->Nazev = "";
    TUzel* z = bod(d.o, 9, 17, 49, 300, 0);
    std::vector<TNalez> n;
    TLimityKontroly l;
    l.MaxSklon = 100;
    KontrolaCest(d.o, l, n);
    KontrolaMist(d.o, l, n);
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0].Druh, TDruhNalezu::Cesta);
    EXPECT_EQ(n[0].Objekt, d.h);
    EXPECT_EQ(n[0].Obrazek, 137);
    EXPECT_EQ(n[0].Nazev, "(1) | M2");
    EXPECT_EQ(n[1].Druh, TDruhNalezu::Misto);
    EXPECT_EQ(n[1].Objekt, z);
    EXPECT_EQ(n[1].Obrazek, 0);
    EXPECT_EQ(n[1].Nazev, "M9");
}

TEST(Kontrolor, MediaListedByNoPlaceAreReportedByIdentity)
{
    TOblast o;
    TUzel* a = bod(o, 1, 16, 49);
    TUzel* b = bod(o, 2, 16.1, 49);
    // Adds an item to the area's list without assigning it to a place. The pointer is returned
    // because two items here share the ID 3 and can be told apart by address alone.
    auto medium = [&](int id) {
        auto* m = new TData;
        m->ID = id;
        m->Nazev = "foto" + std::to_string(id);
        o.Media->Pridej(m);
        return m;
    };
    TData* dvakrat = medium(1);
    medium(2);
    TData* stejneID = medium(3);
    medium(3); // the same ID as a listed item, but another item
    // The item is listed by two places, which must not count as a finding either.
    a->Media->Pridej(dvakrat);
    b->Media->Pridej(dvakrat);
    b->Media->Pridej(stejneID);
    std::vector<TNalez> n;
    KontrolaMedii(o, n);
    EXPECT_EQ(radky(n), (std::vector<Radek>{{"Médium 2", "Médium není přiřazeno", ""},
                                            {"Médium 3", "Médium není přiřazeno", ""}}));
    ASSERT_EQ(n.size(), 2u);
    // Both items print as "Médium 3", so the text cannot show which was reported. The pointer
    // proves that it is the unlisted one.
    EXPECT_NE(n[1].Objekt, stejneID);
    EXPECT_EQ(n[0].Nazev, "foto2");
}

TEST(Kontrolor, IncompleteStoredRoutesAreReportedAndAMissingRouteFileGivesNone)
{
    testsupport::ScratchDir slozka;
    {
        // The folder is empty, so there is no route file to read. The check must still leave the
        // area with a route list, not a null pointer, and add no row.
        TOblast o;
        o.Soubor = "12";
        std::vector<TNalez> n;
        KontrolaTras(o, slozka.path(), n);
        EXPECT_TRUE(n.empty());
        EXPECT_NE(o.Trasy, nullptr);
    }
    TOblast o;
    o.Soubor = "12";
    // The list is filled in memory beforehand and the folder is still empty, so the reported row
    // can come from this list alone.
    o.Trasy = std::make_unique<TUkazateleNaTrasy>();
    for (int i = 0; i < 3; ++i) {
        auto* t = new TTrasa;
        t->ID = 7 + i;
        t->Nazev = "Okruh " + std::to_string(i);
        // Just the middle route, with ID 7 + 1 = 8, is incomplete.
        t->Kompletni = i != 1;
        o.Trasy->Pridej(t);
    }
    std::vector<TNalez> n;
    KontrolaTras(o, slozka.path(), n);
    EXPECT_EQ(radky(n), (std::vector<Radek>{{"Trasa 8", "Odkaz na neexistující místo/cestu",
                                             "Trasu otevřete, zvolte Hledat a uložte"}}));
    EXPECT_EQ(n[0].Nazev, "Okruh 1");
}

TEST(Kontrolor, EachGroupMovesTheBarByItsShareAndTheRunEndsAtZero)
{
    TOblast o;
    o.Soubor = "12";
    // The route list exists but is empty, so no step appears between the 90 of the media and the
    // final 0.
    o.Trasy = std::make_unique<TUkazateleNaTrasy>();
    TUzel* a = bod(o, 1, 16, 49);
    TUzel* b = bod(o, 2, 16.1, 49);
    bod(o, 3, 16.2, 49);
    for (int i = 0; i < 4; ++i)
        cesta(o, 10 + i, a, b, 1, {}, {})->Typ = 1 + i;
    auto* m = new TData;
    o.Media->Pridej(m);
    mala::Prubeh p;
    p.pozice = 55; // a run starts from 0 whatever the bar showed
    testsupport::ScratchDir slozka;
    ZkontrolujOblast(o, TLimityKontroly{}, slozka.path(), &p);
    // Paths 30 * k / 4, places 30 + 20 * k / 3, the medium 50 + 40, then back to 0.
    EXPECT_EQ(p.historie, (std::vector<int>{0, 7, 15, 22, 30, 36, 43, 50, 90, 0}));
}

TEST(Kontrolor, SortingComparesTheColumnsAsText)
{
    // As text "Cesta 10" comes before "Cesta 9" because 1 sorts before 9, and "Cesta 10" comes
    // before "Cesta 100" because it is its beginning.
    std::vector<TNalez> n(3);
    n[0].IDText = "Cesta 9";
    n[1].IDText = "Cesta 10";
    n[2].IDText = "Cesta 100";
    n[0].Detail = "b";
    n[1].Detail = "a";
    n[2].Detail = "a";
    SeradNalezy(n, 0, true);
    EXPECT_EQ(n[0].IDText, "Cesta 10");
    EXPECT_EQ(n[1].IDText, "Cesta 100");
    EXPECT_EQ(n[2].IDText, "Cesta 9");
    SeradNalezy(n, 0, false);
    EXPECT_EQ(n[0].IDText, "Cesta 9");
    // Equal texts keep their order in either direction.
    SeradNalezy(n, 3, false);
    EXPECT_EQ(n[0].Detail, "b");
    // The sort before this one left 9, 100, 10. The last two share the detail "a", so a stable
    // sort keeps 100 ahead of 10; sorting upward and then reversing the list would swap them.
    EXPECT_EQ(n[1].IDText, "Cesta 100");
    EXPECT_EQ(n[2].IDText, "Cesta 10");
    EXPECT_EQ(PorovnejNalezy(n[1], n[2], 3), 0);
    EXPECT_EQ(PorovnejNalezy(n[0], n[1], 3), 1);
}

TEST(Kontrolor, TheGridFindsThePairsOfThePlainRuleInTheSameOrder)
{
    // The fixed seed makes a failure repeatable.
    std::mt19937 nahoda(46);
    struct Pripad {
        int mist;
        double rozsah; // degrees of the square the places fall in
        double sirka;  // its southern edge
        int limit;
    };
    // The cases vary the density, the hemisphere and the limit, with 0 and 1 m among the limits.
    // Two lie close to the pole, where a degree of longitude shrinks towards nothing and cells
    // measured in degrees are hardest to get right.
    const std::vector<Pripad> pripady = {
        {10, 0.001, 49, 30},   {100, 0.01, 49, 30},    {300, 0.01, 49, 500}, {300, 0.01, 49, 0},
        {300, 0.01, 49, 1},    {500, 2, -33, 300},     {200, 0.01, 88.99, 30}, {200, 0.5, 89.5, 500},
        {1000, 0.05, 49, 30},  {10000, 0.3, 48.5, 30},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.mist << " places, " << p.limit << " m at " << p.sirka);
        TOblast o;
        std::uniform_real_distribution<double> x(16, 16 + p.rozsah), y(p.sirka, p.sirka + p.rozsah);
        for (int i = 0; i < p.mist; ++i) {
            TUzel* u = bod(o, i, x(nahoda), y(nahoda));
            // Some places share a spot, some lie right at a cell's edge.
            if (i % 17 == 3) {
                // Places 3, 20, 37 and so on take the position of the first one, so pairs at
                // distance 0 occur in all the cases, even the sparse ones.
                u->ZemDelka = o.Uzly->VratPrvni()->ZemDelka;
                u->ZemSirka = o.Uzly->VratPrvni()->ZemSirka;
            }
        }
        std::vector<const TUzel*> mista;
        for (TUzel* u : mala::mista(o))
            mista.push_back(u);
        const auto mrizka = PodobnePolohy(mista, p.limit);
        const auto primo = PodobnePolohyPrimo(mista, p.limit);
        // The comparison covers the order of the pairs too, so the grid may not return them cell
        // by cell.
        EXPECT_EQ(mrizka, primo);
        // Two empty results would agree as well. In the dense cases the plain rule must find
        // something, or the comparison above would prove nothing.
        if (p.limit >= 30 && p.mist >= 100 && p.rozsah <= 0.05)
            EXPECT_GT(primo.size(), 0u);
    }
}

TEST(Kontrolor, TheGridKeepsPlacesOfUnusualCoordinates)
{
    TOblast o;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Latitudes 49, 49.0001 and 49.0002 are about 11 m apart, so the limits split them
    // differently. The rest are values that are hard to turn into a cell number: NaN, infinity,
    // 1e300, latitudes past the pole, both sides of the 180th meridian, and 0 beside -0.0.
    const std::vector<std::pair<double, double>> polohy = {
        {16, 49},   {16, 49.0001}, {nan, 49}, {16, nan}, {inf, 49}, {16, 1e300}, {1e300, 49},
        {-180, 95}, {-180, 95.0001}, {179.9999, -90}, {-179.9999, -90}, {16, 49.0002}, {0, 0}, {0, -0.0},
    };
    int id = 0;
    for (const auto& [x, y] : polohy)
        bod(o, id++, x, y);
    std::vector<const TUzel*> mista;
    for (TUzel* u : mala::mista(o))
        mista.push_back(u);
    for (int limit : {1, 30, 500}) {
        SCOPED_TRACE(limit);
        // No fixed list of pairs is expected here; whatever the plain comparison makes of such
        // coordinates, the grid has to repeat it.
        EXPECT_EQ(PodobnePolohy(mista, limit), PodobnePolohyPrimo(mista, limit));
    }
}
