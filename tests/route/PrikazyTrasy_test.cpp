// Tests of the new passing-place orders of the route commands: starting a loop elsewhere,
// closing it and going back the same way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrafTras.h"
#include "route/PrikazyTrasy.h"
#include "model/Trasa.h"

namespace {

// Places named by one letter each, and lists of them written as strings ("ABCA").
struct Mista {
    graftras::Graf g;
    std::vector<TUzel*> u;
    Mista()
    {
        for (int i = 0; i < 5; ++i)
            u.push_back(g.Misto(i + 1, std::string(1, char('A' + i)).c_str(), 100));
    }
    std::vector<TUzel*> Seznam(const std::string& s) const
    {
        std::vector<TUzel*> v;
        for (char c : s)
            v.push_back(u[size_t(c - 'A')]);
        return v;
    }
    // The list in the order given as indexes into `puvodni`.
    static std::string Text(const std::string& puvodni, const std::vector<int>& poradi)
    {
        std::string s;
        for (int i : poradi)
            s += puvodni.at(size_t(i));
        return s;
    }
    // A route through the places of `s`, one path between each pair.
    std::unique_ptr<TTrasa> Trasa(const std::string& s)
    {
        auto t = std::make_unique<TTrasa>();
        t->PridejStart(u[size_t(s[0] - 'A')]);
        for (size_t i = 1; i < s.size(); ++i) {
            TUzel* a = u[size_t(s[i - 1] - 'A')];
            TUzel* b = u[size_t(s[i] - 'A')];
            t->PridejCestu(g.Cesta(int(100 + i), a, b, 1.0, {}), b);
        }
        return t;
    }
};

} // namespace

TEST(PrikazyTrasy, StartingALoopAtAnItemClosesAndRotatesIt)
{
    struct Pripad {
        const char* pruchozi;
        int vybrany;
        const char* vysledek;
    };
    const Pripad pripady[] = {
        {"ABCDA", 2, "CDABC"}, // the closed loop started at C
        {"ABC", 1, "BCAB"},    // closed first, then rotated
        {"ABC", 0, "ABCA"},    // the first item: only closed
        {"ABC", -1, "ABCA"},   // nothing selected: only closed
        {"ABCA", 3, "ABCA"},   // the closing item is the start already
        {"ABCA", 2, "CABC"},
        {"A", -1, "A"},        // one place is a loop already
        {"", -1, ""},
    };
    Mista m;
    for (const Pripad& p : pripady)
        EXPECT_EQ(Mista::Text(p.pruchozi, PoradiOkruhu(m.Seznam(p.pruchozi), p.vybrany)), p.vysledek)
            << p.pruchozi << " at " << p.vybrany;
}

TEST(PrikazyTrasy, ClosingAppendsTheFirstPlaceOnlyWhenTheLastDiffers)
{
    Mista m;
    for (const auto& [pruchozi, vysledek] : std::vector<std::pair<std::string, std::string>>{
             {"AB", "ABA"}, {"ABA", "ABA"}, {"ABCD", "ABCDA"}, {"", ""}})
        EXPECT_EQ(Mista::Text(pruchozi, PoradiUzavreni(m.Seznam(pruchozi))), vysledek) << pruchozi;
}

TEST(PrikazyTrasy, TheWayBackRepeatsThePlacesTheRouteMetBeforeItsEnd)
{
    struct Pripad {
        const char* pruchozi;
        const char* trasa;
        const char* vysledek;
    };
    const Pripad pripady[] = {
        {"ABCD", "ABCD", "ABCDCBA"},
        {"AB", "AB", "ABA"},
        {"ACD", "ABCD", "ACDCA"},  // a route place between passing places is not counted
        {"ABCD", "ABC", "ABCDBA"}, // the route ends at C: the way back starts before it
        {"BC", "ABC", "BCB"},
        {"DA", "ABCD", ""},        // A is met before D only out of list order
    };
    Mista m;
    for (const Pripad& p : pripady) {
        auto t = m.Trasa(p.trasa);
        EXPECT_EQ(Mista::Text(p.pruchozi, PoradiZpet(*t, m.Seznam(p.pruchozi))), p.vysledek)
            << p.pruchozi << " over " << p.trasa;
    }
}
