// Tests of the routes along marked trails: the token scan of marking names, whole-word
// matching, and the trails of a small graph built here (junctions, a loop, both directions).
#include "route/ZnaceneTrasy.h"

#include <gtest/gtest.h>

#include "model/Hrana.h"
#include "model/Uzel.h"
#include "tests/route/GrafTras.h"

TEST(ZnaceneTrasy, TokensOfMarkingNames)
{
    struct Pripad {
        const char* text;
        std::vector<std::string> tokeny;
    };
    const Pripad pripady[] = {
        {"12 4014", {"12", "4014"}},
        {"12", {"12"}},
        {"Zelená cesta 12", {"Zelená cesta", "12"}},
        {"12 Zelená cesta", {"12", "Zelená cesta"}},
        {"A 7", {"A", "7"}},
        {"A B", {"A", "B"}},
        {"12  4014 ", {"12", "4014"}},
        {"Z12 3", {"Z12", "3"}},
        {"", {}},
        {" ", {}},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(TokenyZnaceni(p.text), p.tokeny) << "'" << p.text << "'";
}

TEST(ZnaceneTrasy, TokensMatchAsWholeWordsOnly)
{
    EXPECT_TRUE(MaZnaceni("12 4014", "12"));
    EXPECT_TRUE(MaZnaceni("12 4014", "4014"));
    EXPECT_TRUE(MaZnaceni("Zelená cesta 12", "Zelená cesta"));
    EXPECT_FALSE(MaZnaceni("12 4014", "1"));
    EXPECT_FALSE(MaZnaceni("12 4014", "401"));
    EXPECT_FALSE(MaZnaceni("112", "12"));
    EXPECT_FALSE(MaZnaceni("", "12"));
}

// A: 1 ... K: 11. Trail 12 runs A-B-C-D with a branch C-F; 4014 runs G-B-C; 1 runs D-E next to
// 12 and 13; 7 is the loop H-I-J-H; "Zelená cesta 3" is E-K. The first path of the list lies
// in the middle of trail 12, and one path of it is stored from its far end.
TEST(ZnaceneTrasy, EachTrailBecomesOneRouteFromEndToEnd)
{
    graftras::Graf g;
    std::vector<TUzel*> m(12, nullptr);
    for (int i = 1; i <= 11; ++i)
        m[static_cast<size_t>(i)] = g.Misto(i, std::string(1, static_cast<char>('A' + i - 1)), 300);
    auto cesta = [&](int id, int a, int b, const char* cisla) {
        g.Cesta(id, m[static_cast<size_t>(a)], m[static_cast<size_t>(b)], 1)->CislaTras = cisla;
    };
    cesta(13, 3, 4, "12");
    cesta(11, 1, 2, "12");
    cesta(12, 3, 2, "12 4014");
    cesta(15, 3, 6, "12");
    cesta(16, 2, 7, "4014");
    cesta(14, 4, 5, "1");
    cesta(17, 8, 9, "7");
    cesta(18, 9, 10, "7");
    cesta(19, 10, 8, "7");
    cesta(20, 5, 11, "Zelená cesta 3");
    cesta(21, 11, 1, "");
    // The path order at C: 13 to D, 12 to B, 15 to F.

    TUkazateleNaTrasy trasy;
    PridejZnaceneTrasy(g.Hrany, trasy);
    std::vector<std::string> vypis;
    for (TTrasa* t = trasy.VratPrvni(); t; t = trasy.VratDalsi()) {
        std::string s = t->Nazev + " [" + t->Text + "]";
        for (TUzel* u : MistaTrasy(*t))
            s += " " + u->Nazev;
        EXPECT_NEAR(t->Delka, t->Hrany->VratPocet(), 1e-9) << s;
        vypis.push_back(s);
    }
    trasy.SmazVse();
    const std::vector<std::string> ocekavane = {
        // From the middle: to D, then back over the whole trail.
        "12 [D -> A] D C B A",
        "4014 [G -> C] G B C",
        // The branch makes a route of its own, from its end; at C it takes the first path in
        // the place's order that carries 12, to D, and B is left out.
        "12 [F -> D] F C D",
        "1 [E -> D] E D",
        // The loop, listed once.
        "7 [H -> H] H J I H",
        "Zelená cesta [K -> E] K E",
        "3 [K -> E] K E",
    };
    EXPECT_EQ(vypis, ocekavane);
}
