// Base classes and the point list with its cursor and text form.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "model/Tridy.h"

namespace {

std::vector<std::pair<double, double>> obsah(const TBody& b)
{
    std::vector<std::pair<double, double>> v;
    for (const TBod* p : b.Body())
        v.emplace_back(p->x, p->y);
    return v;
}

using Body = std::vector<std::pair<double, double>>;

} // namespace

TEST(Tridy, BaseClassesStartEmpty)
{
    TRozsireneInfo r;
    EXPECT_EQ(r.ID, -1);
    EXPECT_TRUE(r.Nazev.empty());
    EXPECT_TRUE(r.Text.empty());
    EXPECT_TRUE(r.SeznamID.empty());
    // Deleting through the base reaches the derived destructor (run under the sanitizers).
    std::unique_ptr<TZakladniInfo> z = std::make_unique<TRozsireneInfo>();
    static_cast<TRozsireneInfo&>(*z).SeznamID.assign(100, 7);
}

TEST(Tridy, CursorWalksBothWaysAndStopsAtTheEnds)
{
    TBody b;
    EXPECT_EQ(b.VratPrvni(), nullptr);
    EXPECT_EQ(b.VratPosledni(), nullptr);
    EXPECT_EQ(b.VratDalsi(), nullptr);
    EXPECT_EQ(b.VratPredchozi(), nullptr);
    EXPECT_EQ(b.VratAktualni(), nullptr);
    b.SmazPosledni();
    b.SmazAktualni();

    for (int i = 1; i <= 3; ++i)
        b.Pridej(i, 10 * i);
    ASSERT_EQ(b.VratPocet(), 3);
    std::vector<double> dopredu, dozadu;
    for (TBod* p = b.VratPrvni(); p; p = b.VratDalsi())
        dopredu.push_back(p->x);
    EXPECT_EQ(dopredu, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(b.VratDalsi(), nullptr);
    EXPECT_EQ(b.VratAktualni(), nullptr);
    for (TBod* p = b.VratPosledni(); p; p = b.VratPredchozi())
        dozadu.push_back(p->x);
    EXPECT_EQ(dozadu, (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(b.VratAktualni(), nullptr);

    b.VratPrvni();
    EXPECT_EQ(b.VratPredchozi(), nullptr);
    EXPECT_EQ(b.VratAktualni(), nullptr);
    EXPECT_EQ(b.VratDalsi(), nullptr) << "an unset cursor does not restart";

    // The cursor on the last point, which is then deleted: the cursor is unset, not dangling.
    b.VratPosledni();
    b.SmazPosledni();
    EXPECT_EQ(b.VratAktualni(), nullptr);
    EXPECT_EQ(b.VratPocet(), 2);
}

TEST(Tridy, RemovingTheCurrentPointShiftsTheLaterOnes)
{
    TBody b;
    b.Pridej(1, 1);
    b.Pridej(2, 2, true);
    b.Pridej(3, 3, true);
    TBod* prvni = b.VratPrvni();
    b.VratDalsi();
    b.SmazAktualni();
    EXPECT_EQ(obsah(b), (Body{{1, 1}, {3, 3}}));
    EXPECT_TRUE(b.VratPriznak(1));
    EXPECT_EQ(b.VratAktualni(), nullptr);
    EXPECT_EQ(b.VratPrvni(), prvni);

    b.VratPosledni();
    b.SmazAktualni();
    EXPECT_EQ(obsah(b), (Body{{1, 1}}));
    b.VratPrvni();
    b.SmazAktualni();
    EXPECT_EQ(b.VratPocet(), 0);
}

TEST(Tridy, AReservedListKeepsItsPointsInOneBlockAndPutUpToItsReserve)
{
    // Reserved counts below, at and above the count appended, then growth past the reserve,
    // removals back (and to nothing) and growth again: the values stay in order, the points in
    // one block, and within the reserve no point moves.
    const struct {
        std::size_t rezerva, bodu, odebrat;
    } kPripady[] = {{0, 9, 9}, {3, 10, 7}, {5, 5, 1}, {5, 16, 11}, {12, 12, 12}, {13, 60, 47}, {13, 60, 34}, {64, 200, 190}};
    for (const auto& p : kPripady) {
        TBody b;
        b.Rezervuj(p.rezerva);
        std::vector<TBod*> adresy;
        for (std::size_t i = 0; i < p.bodu; ++i) {
            b.Pridej(static_cast<double>(i), 0);
            adresy.push_back(b.Body().back());
        }
        for (std::size_t i = 0; i < std::min(p.rezerva, p.bodu); ++i)
            EXPECT_EQ(adresy[i], adresy[0] + i) << p.rezerva << " " << i;
        if (p.bodu <= p.rezerva) {
            EXPECT_EQ(b.Body()[0], adresy[0]) << p.rezerva;
        }
        for (std::size_t i = 0; i < p.odebrat; ++i)
            b.SmazPosledni();
        for (std::size_t i = p.bodu - p.odebrat; i < p.bodu + 5; ++i)
            b.Pridej(1000.0 + static_cast<double>(i), 0);
        ASSERT_EQ(b.VratPocet(), static_cast<int>(p.bodu + 5));
        for (std::size_t i = 0; i < p.bodu + 5; ++i) {
            EXPECT_EQ(b.Body()[i], b.Body()[0] + i) << p.rezerva << " " << i;
            EXPECT_EQ(b.Body()[i]->x, i < p.bodu - p.odebrat ? static_cast<double>(i) : 1000.0 + static_cast<double>(i));
        }
        // A copy, moved, and a list emptied and reserved again behave the same.
        std::unique_ptr<TBody> k(b.VytvorKopii());
        TBody m(std::move(*k));
        EXPECT_EQ(obsah(m), obsah(b));
        b.SmazVse();
        b.Rezervuj(3);
        for (int i = 0; i < 9; ++i)
            b.Pridej(i, i);
        EXPECT_EQ(b.Body()[3], b.Body()[0] + 3);
        EXPECT_EQ(b.Body()[8]->y, 8);
    }
}

TEST(Tridy, PointsKeepTheirValuesWhileTheListGrowsShrinksAndMoves)
{
    // Appends past several doublings of the room, removals back and appends again: every point
    // keeps its value and flag, and a handed-in point's values are kept.
    TBody b;
    for (int i = 0; i < 70; ++i) {
        if (i == 33)
            b.Pridej(i, -i, true);
        else if (i == 34)
            b.Pridej(new TBod{static_cast<double>(i), -static_cast<double>(i)});
        else
            b.Pridej(i, -i);
    }
    for (int i = 0; i < 70; ++i) {
        EXPECT_EQ(b.Body()[static_cast<std::size_t>(i)]->x, i);
        EXPECT_EQ(b.Body()[static_cast<std::size_t>(i)]->y, -i);
        EXPECT_EQ(b.VratPriznak(static_cast<std::size_t>(i)), i == 33);
    }
    for (int i = 0; i < 55; ++i)
        b.SmazPosledni();
    for (int i = 15; i < 40; ++i)
        b.Pridej(100 + i, 0);
    ASSERT_EQ(b.VratPocet(), 40);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(b.Body()[static_cast<std::size_t>(i)]->x, i < 15 ? i : 100 + i) << i;
    // Removing from the middle keeps the order, and an append afterwards lands at the end.
    b.VratPrvni();
    b.VratDalsi();
    b.SmazAktualni();
    b.Pridej(-5, -5);
    ASSERT_EQ(b.VratPocet(), 40);
    EXPECT_EQ(b.Body()[1]->x, 2);
    EXPECT_EQ(b.Body()[39]->x, -5);

    const TBod* prvni = b.Body()[0];
    TBody presunuta(std::move(b));
    EXPECT_EQ(b.VratPocet(), 0);
    EXPECT_EQ(presunuta.Body()[0], prvni) << "a move keeps the points where they are";
    b.Pridej(7, 7); // the emptied list works on its own storage
    TBody jina;
    jina.Pridej(1, 1);
    jina = std::move(presunuta);
    EXPECT_EQ(jina.VratPocet(), 40);
    EXPECT_EQ(jina.Body()[0], prvni);
    EXPECT_EQ(jina.Body()[39]->x, -5);
    EXPECT_EQ(obsah(b), (Body{{7, 7}}));
    jina.SmazVse();
    jina.Pridej(3, 3);
    EXPECT_EQ(obsah(jina), (Body{{3, 3}}));
}

// A point is its two values; the flags lie beside the points in the list, so every change of the
// list must move them with their points. Random changes are checked against a plain vector.
TEST(Tridy, FlagsFollowTheirPointsThroughEveryChange)
{
    EXPECT_EQ(sizeof(TBod), 2 * sizeof(double));
    using Bod = std::tuple<double, double, bool>;
    auto stejne = [](const TBody& b, const std::vector<Bod>& v) {
        if (b.VratPocet() != static_cast<int>(v.size()))
            return false;
        for (std::size_t i = 0; i < v.size(); ++i)
            if (Bod{b.Body()[i]->x, b.Body()[i]->y, b.VratPriznak(i)} != v[i])
                return false;
        return !b.VratPriznak(v.size()); // past the end: no flag
    };
    std::mt19937 nahoda(19);
    for (int kolo = 0; kolo < 40; ++kolo) {
        TBody b;
        std::vector<Bod> v;
        for (int krok = 0; krok < 120; ++krok) {
            const auto i = v.empty() ? 0 : nahoda() % v.size();
            const double x = krok, y = -kolo;
            switch (nahoda() % 9) {
            case 0:
            case 1:
            case 2: {
                // Flags are rare in some rounds, so lists without any and lists gaining one meet.
                const bool f = nahoda() % (kolo % 4 == 0 ? 40 : 3) == 0;
                b.Pridej(x, y, f);
                v.emplace_back(x, y, f);
                break;
            }
            case 3:
                b.PridejHodnotu(x);
                if (!v.empty() && std::get<1>(v.back()) == ZastupnaHodnota)
                    std::get<1>(v.back()) = x;
                else
                    v.emplace_back(x, ZastupnaHodnota, false);
                break;
            case 4: {
                const bool f = nahoda() % 2 == 0;
                b.NastavPriznak(i, f);
                if (i < v.size())
                    std::get<2>(v[i]) = f;
                break;
            }
            case 5:
                if (!v.empty()) {
                    b.VratPrvni();
                    for (std::size_t k = 0; k < i; ++k)
                        b.VratDalsi();
                    b.SmazAktualni();
                    v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                }
                break;
            case 6:
                b.SmazPosledni();
                if (!v.empty())
                    v.pop_back();
                break;
            case 7:
                b.Rezervuj(v.size() + nahoda() % 20);
                break;
            case 8: {
                std::unique_ptr<TBody> k(b.VytvorKopii());
                ASSERT_TRUE(stejne(*k, v)) << kolo << " " << krok;
                b = std::move(*k);
                break;
            }
            }
            ASSERT_TRUE(stejne(b, v)) << kolo << " " << krok;
        }
        b.SmazVse();
        EXPECT_FALSE(b.VratPriznak(0));
        b.Pridej(1, 1);
        EXPECT_FALSE(b.VratPriznak(0)) << "a list emptied forgets its flags";
    }
}

TEST(Tridy, TheViewWalksThePointsInBothDirections)
{
    // What the list's users do with Body(): index, iterate, walk backwards, compare two lists.
    TBody b;
    EXPECT_TRUE(b.Body().empty());
    EXPECT_EQ(b.Body().begin(), b.Body().end());
    for (int i = 1; i <= 4; ++i)
        b.Pridej(i, -i);
    const TBody& k = b;
    const auto v = k.Body();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v.front()->x, 1);
    EXPECT_EQ(v.back()->x, 4);
    std::vector<double> zpet;
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        zpet.push_back((*it)->y);
    EXPECT_EQ(zpet, (std::vector<double>{-4, -3, -2, -1}));
    EXPECT_EQ(v.end() - v.begin(), 4);
    EXPECT_EQ(*(v.begin() + 2), v[2]);
    TBody jina;
    for (int i = 1; i <= 4; ++i)
        jina.Pridej(i, -i);
    const auto stejne = [](const TBod* p, const TBod* q) { return p->x == q->x && p->y == q->y; };
    EXPECT_TRUE(std::equal(v.begin(), v.end(), jina.Body().begin(), jina.Body().end(), stejne));
    jina.SmazPosledni();
    EXPECT_FALSE(std::equal(v.begin(), v.end(), jina.Body().begin(), jina.Body().end(), stejne));
    EXPECT_EQ(b.VratAktualni(), nullptr) << "the view leaves the cursor alone";
}

TEST(Tridy, AListKeptInItsOwnerStandsInForAnOwningPointer)
{
    // What a path does with its two lists: use them, replace them by owned lists, drop them.
    TVlastneneBody v;
    ASSERT_TRUE(v);
    EXPECT_EQ(v->VratPocet(), 0);
    v->Pridej(1, 2);
    EXPECT_EQ(&*v, v.get());
    TBody* misto = v.get();

    auto nova = std::make_unique<TBody>();
    nova->Pridej(5, 6, true);
    nova->Pridej(7, 8);
    const TBod* prvni = nova->Body()[0];
    v = std::move(nova);
    ASSERT_TRUE(v);
    EXPECT_EQ(v.get(), misto) << "the list stays in its owner";
    EXPECT_EQ(obsah(*v), (Body{{5, 6}, {7, 8}}));
    EXPECT_EQ(v->Body()[0], prvni) << "the points are taken over, not copied";
    EXPECT_TRUE(v->VratPriznak(0));

    v.reset();
    EXPECT_FALSE(v);
    EXPECT_EQ(v.get(), nullptr);
    v.reset(new TBody);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->VratPocet(), 0);
    v->Pridej(3, 3);
    v = nullptr;
    EXPECT_FALSE(v);
    v = std::make_unique<TBody>();
    EXPECT_TRUE(v);
    EXPECT_EQ(v->VratPocet(), 0) << "a dropped list leaves no points behind";

    // A const owner hands out a list that can change, as the pointer did.
    const TVlastneneBody& k = v;
    k->Pridej(9, 9);
    EXPECT_EQ(obsah(*v), (Body{{9, 9}}));
}

TEST(Tridy, CopyKeepsFlagsAndUnsetsTheCursor)
{
    TBody b;
    std::unique_ptr<TBody> prazdna(b.VytvorKopii());
    EXPECT_EQ(prazdna->VratPocet(), 0);
    b.Pridej(1.5, 2.5, true);
    b.Pridej(-1, 0);
    b.VratPrvni();
    std::unique_ptr<TBody> k(b.VytvorKopii());
    EXPECT_EQ(obsah(*k), obsah(b));
    EXPECT_TRUE(k->VratPriznak(0));
    EXPECT_FALSE(k->VratPriznak(1));
    EXPECT_NE(k->Body()[0], b.Body()[0]);
    EXPECT_EQ(k->VratAktualni(), nullptr);
    EXPECT_EQ(b.VratAktualni(), nullptr);
}

TEST(Tridy, TextForm)
{
    const struct {
        const char* text;
        bool platne;
        Body body;
    } kCteni[] = {
        {"", true, {}},
        {"1\\2\\", true, {{1, 2}}},
        {"1\\2\\3", true, {{1, 2}}},
        {"18.5\\49.25\\18.75\\49", true, {{18.5, 49.25}, {18.75, 49}}},
        {"1E-6\\-2.5E20", true, {{1e-6, -2.5e20}}},
        {"1\\\\2\\3", false, {}},          // empty y
        {"1\\2\\\\3\\4\\5", false, {{1, 2}}}, // the points before the error stay
        {"1\\x", false, {}},
        {"1,5\\2", false, {}},            // no decimal comma in journal texts
    };
    for (const auto& c : kCteni) {
        TBody b;
        b.Pridej(99, 99);
        EXPECT_EQ(b.NactiZTextu(c.text), c.platne) << c.text;
        EXPECT_EQ(obsah(b), c.body) << c.text;
    }

    TBody b;
    EXPECT_EQ(b.PrevedNaText(), "");
    b.Pridej(18.5, 49.25, true);
    b.Pridej(18.75, 49);
    b.VratPrvni();
    EXPECT_EQ(b.PrevedNaText(), "18.5\\49.25\\18.75\\49");
    EXPECT_EQ(b.VratAktualni(), nullptr);

    // Text form and back keeps the values to the general format's 15 digits.
    b.Pridej(1.0 / 3, -0.000001);
    TBody zpet;
    ASSERT_TRUE(zpet.NactiZTextu(b.PrevedNaText()));
    EXPECT_EQ(zpet.PrevedNaText(), b.PrevedNaText());
    EXPECT_FALSE(zpet.VratPriznak(0));
}

TEST(Tridy, FlatValuesPairUpIntoPoints)
{
    const struct {
        std::vector<double> hodnoty;
        Body body;
    } kPripady[] = {
        {{}, {}},
        {{0, 420, 1.5}, {{0, 420}, {1.5, ZastupnaHodnota}}},
        {{14.5, 50.25, 15, 50}, {{14.5, 50.25}, {15, 50}}},
        // A real y equal to the placeholder counts as missing: the next value replaces it.
        {{1, ZastupnaHodnota, 7, 8}, {{1, 7}, {8, ZastupnaHodnota}}},
        {{1, ZastupnaHodnota, ZastupnaHodnota, 2, 3}, {{1, 2}, {3, ZastupnaHodnota}}},
    };
    for (const auto& p : kPripady) {
        TBody b;
        for (double v : p.hodnoty)
            b.PridejHodnotu(v);
        EXPECT_EQ(obsah(b), p.body);
        // Handed over at once after any first part given value by value, so that the rest may
        // start on an open point or a complete one.
        for (std::size_t k = 0; k <= p.hodnoty.size(); ++k) {
            TBody c;
            for (std::size_t i = 0; i < k; ++i)
                c.PridejHodnotu(p.hodnoty[i]);
            c.PridejHodnoty(p.hodnoty.data() + k, p.hodnoty.size() - k);
            EXPECT_EQ(obsah(c), p.body) << "the first " << k << " values one by one";
        }
    }
}

TEST(Tridy, MovedListKeepsItsPoints)
{
    TBody a;
    a.Pridej(1, 2);
    TBody b(std::move(a));
    EXPECT_EQ(a.VratPocet(), 0);
    EXPECT_EQ(obsah(b), (Body{{1, 2}}));
    TBody c;
    c.Pridej(5, 5);
    c = std::move(b);
    EXPECT_EQ(obsah(c), (Body{{1, 2}}));
}
