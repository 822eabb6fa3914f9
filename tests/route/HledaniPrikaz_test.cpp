// Tests of the route command, run as the program it is over a small area written here.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "tests/support/Nastroj.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

fs::path prikaz() { return testsupport::CestaNastroje("route"); }

using Beh = testsupport::TBehNastroje; // stdout only

Beh spust(const std::string& argumenty)
{
    return testsupport::SpustNastroj("route", argumenty, false);
}

// Area `cislo`: places 1 "Horní" (west), 2 "Dolní" (east) and a crossing 3 between them, a
// nameless place 4 to the north and a place 5 far to the west. Paths:
//   10: 1-3, 1 km, a forest track (kind 2)       11: 3-2, 1 km, a footpath (kind 1)
//   12: 1-4, 2 km, a road (kind 4)                13: 4-2, 2 km, a road (kind 4)
//   14, 15: 2-5, 7 and 8 km, roads: two direct paths
void zapisOblast(const fs::path& slozka, int cislo)
{
    TOblast o;
    o.ID = cislo;
    o.Nazev = "Zkou\x9a" "ka";
    o.NastavSoubor(std::to_string(cislo));
    struct M {
        int id;
        const char* nazev;
        double x, y;
    };
    const M mista[] = {{1, "Horn\xed", 15.0, 49.0}, {2, "Doln\xed", 15.02, 49.0}, {3, "", 15.01, 49.0},
                       {4, "", 15.01, 49.01}, {5, "Z\xe1pad", 14.5, 49.0}};
    for (const M& m : mista) {
        auto* u = new TUzel;
        u->ID = m.id;
        u->Nazev = m.nazev;
        u->ZemDelka = m.x;
        u->ZemSirka = m.y;
        o.Uzly->Pridej(u);
    }
    struct C {
        int id, a, b;
        double delka;
        int typ;
    };
    const C cesty[] = {{10, 1, 3, 1, 2}, {11, 3, 2, 1, 1}, {12, 1, 4, 2, 4}, {13, 4, 2, 2, 4},
                       {14, 2, 5, 7, 4}, {15, 2, 5, 8, 4}};
    for (const C& c : cesty) {
        auto* h = new THrana;
        h->ID = c.id;
        h->IDUzlu1 = c.a;
        h->IDUzlu2 = c.b;
        h->Delka = c.delka;
        h->Typ = c.typ;
        o.Hrany->Pridej(h);
    }
    ASSERT_TRUE(o.Uloz(slozka).Ok());
}

} // namespace

TEST(HledaniPrikaz, PrintsTheLegOrTheCandidates)
{
    ASSERT_TRUE(fs::exists(prikaz())) << prikaz();
    testsupport::ScratchDir d;
    zapisOblast(d.path(), 180);
    const std::string s = d.path().string() + " 180 ";
    struct Pripad {
        const char* argumenty;
        const char* vystup;
    };
    // With the defaults only marked paths count: none here, so --only-marked 0 is given.
    const Pripad pripady[] = {
        {"1 2 --only-marked 0", "P 1 Horn\xc3\xad\nE 10 1\nP 3 (3)\nE 11 1\nP 2 Doln\xc3\xad\n"},
        {"2 1 --only-marked 0 --forbid 3", "P 2 Doln\xc3\xad\nE 13 2\nP 4 (4)\nE 12 2\nP 1 Horn\xc3\xad\n"},
        // Footpaths and forest tracks left out.
        {"1 2 --only-marked 0 --kinds 100011111111", "P 1 Horn\xc3\xad\nE 12 2\nP 4 (4)\nE 13 2\nP 2 Doln\xc3\xad\n"},
        {"1 2", "none\n"},
        {"2 5 --only-marked 0", "none\nE 14 7\nE 15 8\n"},
        // Roads preferred: the tracks over place 3 cost 2.8 and 3.7 times their length.
        {"1 5 --only-marked 0 --pref 3 --strength 9",
         "P 1 Horn\xc3\xad\nE 12 2\nP 4 (4)\nE 13 2\nP 2 Doln\xc3\xad\nE 14 7\nP 5 Z\xc3\xa1pad\n"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.argumenty);
        const Beh b = spust(s + p.argumenty);
        EXPECT_EQ(b.kod, 0);
        EXPECT_EQ(b.vystup, p.vystup);
    }
}

TEST(HledaniPrikaz, RefusesBadArgumentsAndMissingFiles)
{
    testsupport::ScratchDir d;
    zapisOblast(d.path(), 180);
    const std::string s = d.path().string();
    const char* spatne[] = {
        "180 1",                          // too few
        "180 x 2",                        // not a number
        "180 1 99",                       // no such place
        "181 1 2",                        // no such area
        "18a 1 2",                        // not an area number
        "180;181;182;183 1 2",            // more than three
        "180 1 2 --pref 7",               // out of range
        "180 1 2 --strength 0",
        "180 1 2 --kinds 1111",           // too short
        "180 1 2 --markings 11111111111x",
        "180 1 2 --narrow 2",
        "180 1 2 --forbid 3,x",
        "180 1 2 --forbid 77",
        "180 1 2 --colour 1",             // unknown option
        "180 1 2 --pref",                 // value missing
    };
    for (const char* a : spatne) {
        SCOPED_TRACE(a);
        EXPECT_NE(spust(s + " " + a).kod, 0);
    }
    EXPECT_NE(spust((d.path() / "nic").string() + " 180 1 2").kod, 0);
}
