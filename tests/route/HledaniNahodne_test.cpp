// The fast route search against the plain one on thousands of random trail graphs, and against
// the Boost Graph Library's Dijkstra for the shortest route.
#include <gtest/gtest.h>

#include <array>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "GrafTras.h"
#include "HledaniReferencni.h"
#include "route/Hledani.h"

namespace {

// Leg caches own their routes.
struct Useky {
    TUkazateleNaTrasy seznam;
    ~Useky() { seznam.SmazVse(); }
    int Index(const TTrasa* t)
    {
        int i = 0;
        for (TTrasa* x = seznam.VratPrvni(); x; x = seznam.VratDalsi(), ++i)
            if (x == t)
                return i;
        return -1;
    }
};

class Nahoda {
public:
    explicit Nahoda(std::uint64_t seed) : r_(seed) {}
    int Cislo(int od, int doVcetne) { return od + static_cast<int>(r_() % static_cast<std::uint64_t>(doVcetne - od + 1)); }
    bool Sance(int procent) { return Cislo(0, 99) < procent; }

private:
    std::mt19937_64 r_;
};

std::vector<THrana*> Cesty(TUkazateleNaHrany& h)
{
    std::vector<THrana*> v;
    for (THrana* x = h.VratPrvni(); x; x = h.VratDalsi())
        v.push_back(x);
    return v;
}

// A random graph: places on a coarse grid (so that equal coordinates and box edges occur),
// paths with every kind, random markings, one-way paths, zero and equal lengths, parallel paths
// and loops, and short profiles for the climb preferences.
struct NahodnyGraf {
    graftras::Graf g;
    std::vector<TUzel*> mista;

    explicit NahodnyGraf(Nahoda& r)
    {
        const int n = r.Cislo(2, 36);
        for (int i = 0; i < n; ++i) {
            TUzel* u = g.Misto(i + 1, "", r.Cislo(0, 6) * 25.0);
            u->ZemDelka = 15.0 + 0.01 * r.Cislo(0, 30);
            u->ZemSirka = 49.0 + 0.01 * r.Cislo(0, 20);
            mista.push_back(u);
        }
        const int m = r.Cislo(n - 1, 3 * n);
        for (int j = 0; j < m; ++j) {
            TUzel* a = mista[static_cast<std::size_t>(r.Cislo(0, n - 1))];
            TUzel* b = r.Sance(3) ? a : mista[static_cast<std::size_t>(r.Cislo(0, n - 1))];
            double delka;
            const int druhDelky = r.Cislo(0, 9);
            if (druhDelky < 2)
                delka = 0;
            else if (druhDelky < 6)
                delka = 0.5 * r.Cislo(1, 4);
            else
                delka = r.Cislo(1, 3000) / 1000.0;
            std::vector<std::pair<double, double>> profil;
            for (int p = r.Cislo(0, 2); p > 0; --p)
                profil.emplace_back(delka * r.Cislo(1, 9) / 10.0, r.Cislo(0, 8) * 20.0);
            THrana* h = g.Cesta(100 + j, a, b, delka, profil);
            h->Typ = r.Sance(3) ? r.Cislo(12, 14) : r.Cislo(0, 11);
            for (int p = r.Cislo(0, 2); p > 0; --p)
                h->SeznamPesi.Pridej(r.Sance(40) ? 12 : r.Sance(30) ? 11 : r.Cislo(1, 10));
            for (int p = r.Cislo(0, 2); p > 0; --p) {
                static constexpr std::array<int, 6> cyklo{5, 7, 8, 11, 1, 3};
                h->SeznamCyklo.Pridej(cyklo[static_cast<std::size_t>(r.Cislo(0, 5))]);
            }
            for (int p = r.Cislo(0, 1); p > 0; --p)
                h->SeznamLyze.Pridej(r.Cislo(1, 13));
        }
    }
};

struct Nastaveni {
    std::array<bool, 12> typy{};
    std::array<bool, 14> znaceni{};
    TNastaveniHledani n;

    explicit Nastaveni(Nahoda& r)
    {
        for (auto& t : typy)
            t = r.Sance(80);
        for (auto& z : znaceni)
            z = r.Sance(50);
        n.typy = typy;
        n.znaceni = znaceni;
        n.jenZnacene = r.Sance(25);
        n.preference = r.Cislo(0, 6);
        static constexpr std::array<int, 3> sily{1, 5, 9};
        n.sila = sily[static_cast<std::size_t>(r.Cislo(0, 2))];
        n.zakaz = r.Sance(30);
        n.uzkyRozsah = r.Sance(30);
    }
};

// Shortest length from `od` to `k` over the paths the search may use: arcs in the passable
// direction, none into a forbidden place other than k, and with `rozsah` none into a place
// outside it. Infinity when k cannot be reached.
double DelkaBgl(NahodnyGraf& ng, TUzel* od, TUzel* k, const TNastaveniHledani& n, const std::vector<TUzel*>& zakazana,
                const TRozsahHledani* rozsah)
{
    using Graf = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                       boost::property<boost::edge_weight_t, double>>;
    const auto index = [&](const TUzel* u) {
        return static_cast<std::size_t>(std::find(ng.mista.begin(), ng.mista.end(), u) - ng.mista.begin());
    };
    const auto uzavreno = [&](const TUzel* u) {
        if (u == k)
            return false;
        if (std::find(zakazana.begin(), zakazana.end(), u) != zakazana.end())
            return true;
        return rozsah && rozsah->Venku(u->ZemDelka, u->ZemSirka);
    };
    Graf g(ng.mista.size());
    for (TUzel* a : ng.mista)
        for (THrana* h : a->Hrany()) {
            TUzel* b = h->Uzel1 == a ? h->Uzel2 : h->Uzel1;
            if (b == a || uzavreno(b) || !referencni::Pruchodna(*h, a, n))
                continue;
            boost::add_edge(index(a), index(b), h->Delka, g);
        }
    std::vector<double> d(ng.mista.size());
    boost::dijkstra_shortest_paths(g, index(od), boost::distance_map(d.data()));
    return d[index(k)];
}

} // namespace

// Every graph gets a few searches that share one leg cache per implementation, so cached legs,
// direct paths, both passes and unreachable places all come up; the fast search must return the
// same kind of result, the same place and path sequences and the same candidates.
TEST(HledaniNahodne, FastSearchEqualsThePlainOne)
{
    Nahoda r(20261221);
    int grafu = 0, nalezenych = 0, zCache = 0, kandidatu = 0, prazdnych = 0, srovnaniBgl = 0, zaRozsahem = 0;
    for (; grafu < 4000; ++grafu) {
        NahodnyGraf ng(r);
        Useky rychle, plne;
        TStavHledani stav;
        const int n = static_cast<int>(ng.mista.size());
        TUzel* od = nullptr;
        TUzel* k = nullptr;
        for (int hledani = 0; hledani < 4; ++hledani) {
            Nastaveni s(r);
            // Now and then the same leg again, which the cache may answer.
            if (hledani == 0 || !r.Sance(30)) {
                od = ng.mista[static_cast<std::size_t>(r.Cislo(0, n - 1))];
                k = ng.mista[static_cast<std::size_t>(r.Cislo(0, n - 1))];
                if (od == k && !r.Sance(5))
                    k = ng.mista[static_cast<std::size_t>((r.Cislo(0, n - 1) + 1) % n)];
            }
            TUkazateleNaUzly zakazana;
            std::vector<TUzel*> zakazanaV;
            for (TUzel* u : ng.mista)
                if (r.Sance(u == od || u == k ? 20 : 10)) {
                    zakazana.Pridej(u);
                    zakazanaV.push_back(u);
                }
            TUkazateleNaHrany kandR, kandP;
            const int predtim = rychle.seznam.VratPocet();
            TTrasa* tr = VyhledejUsek(ng.g.Uzly, rychle.seznam, stav, od, k, &zakazana, s.n, &kandR, nullptr, 0);
            TTrasa* tp = referencni::Vyhledej(ng.g.Uzly, plne.seznam, od, k, &zakazana, s.n, &kandP);
            SCOPED_TRACE(::testing::Message() << "graph " << grafu << " search " << hledani);
            ASSERT_EQ(Cesty(kandR), Cesty(kandP));
            ASSERT_EQ(tr == nullptr, tp == nullptr);
            ASSERT_EQ(rychle.seznam.VratPocet(), plne.seznam.VratPocet());
            if (!tr) {
                ++(kandP.VratPocet() >= 2 ? kandidatu : prazdnych);
                continue;
            }
            ++nalezenych;
            const int iR = rychle.Index(tr), iP = plne.Index(tp);
            ASSERT_EQ(iR, iP);
            ASSERT_EQ(MistaTrasy(*tr), MistaTrasy(*tp));
            ASSERT_EQ(CestyTrasy(*tr), CestyTrasy(*tp));
            const bool novy = iR >= 0 && rychle.seznam.VratPocet() == predtim + 1;
            if (iR >= 0 && !novy)
                ++zCache;

            // The shortest route of a leg searched now.
            if (s.n.preference == 0 && novy) {
                const TRozsahHledani rozsah = SpocitejRozsah(*od, *k, 0, s.n.sila, s.n.uzkyRozsah);
                const double vBoxu = DelkaBgl(ng, od, k, s.n, zakazanaV, &rozsah);
                const double bez = DelkaBgl(ng, od, k, s.n, zakazanaV, nullptr);
                const double ocekavano = vBoxu < std::numeric_limits<double>::max() ? vBoxu : bez;
                EXPECT_NEAR(tr->Delka, ocekavano, 1e-9 * (1 + ocekavano));
                ++srovnaniBgl;
                zaRozsahem += vBoxu != bez; // the box cut the shortest way off

            }
            if (iR < 0) {
                delete tr;
                delete tp;
            }
        }
    }
    // The mix must really exercise every outcome.
    std::printf("%d graphs: %d routes (%d from the cache), %d direct choices, %d without route, %d against Dijkstra"
                " (%d where the box cut the shortest way off)\n",
                grafu, nalezenych, zCache, kandidatu, prazdnych, srovnaniBgl, zaRozsahem);
    EXPECT_GT(nalezenych, 4000);
    EXPECT_GT(zCache, 100);
    EXPECT_GT(kandidatu, 100);
    EXPECT_GT(prazdnych, 500);
    EXPECT_GT(srovnaniBgl, 300);
    EXPECT_GT(zaRozsahem, 20);
}

// The leg is unreachable under the settings exactly when Dijkstra over the passable arcs finds
// no way, and then neither pass returns anything (preference 0, no forbidden places).
TEST(HledaniNahodne, NoRouteExactlyWhenDijkstraFindsNone)
{
    Nahoda r(77);
    int bezCesty = 0;
    for (int grafu = 0; grafu < 1500; ++grafu) {
        NahodnyGraf ng(r);
        Nastaveni s(r);
        s.n.preference = 0;
        const int n = static_cast<int>(ng.mista.size());
        const int i = r.Cislo(0, n - 1);
        TUzel* od = ng.mista[static_cast<std::size_t>(i)];
        TUzel* k = ng.mista[static_cast<std::size_t>((i + r.Cislo(1, n - 1)) % n)];
        Useky useky;
        TStavHledani stav;
        TUkazateleNaHrany kand;
        TTrasa* t = VyhledejUsek(ng.g.Uzly, useky.seznam, stav, od, k, nullptr, s.n, &kand, nullptr, 0);
        if (kand.VratPocet() > 0) {
            if (useky.Index(t) < 0)
                delete t;
            continue;
        }
        const double d = DelkaBgl(ng, od, k, s.n, {}, nullptr);
        SCOPED_TRACE(::testing::Message() << "graph " << grafu);
        ASSERT_EQ(t == nullptr, d == std::numeric_limits<double>::max());
        bezCesty += t == nullptr;
    }
    EXPECT_GT(bezCesty, 100);
}

// Announced edits of single paths and places between searches are written into the kept copy
// of the graph, which is never made again, and every route equals the plain search's over the
// edited graph (builds with assertions also compare the copy with a fresh one at each search).
TEST(HledaniNahodne, AnnouncedEditsKeepTheCopyAndGiveThePlainRoutes)
{
    Nahoda r(5151);
    int nalezenych = 0, uprav = 0;
    for (int grafu = 0; grafu < 1500; ++grafu) {
        NahodnyGraf ng(r);
        Nastaveni s(r);
        TStavHledani stav;
        const int n = static_cast<int>(ng.mista.size());
        const std::vector<THrana*> cesty = Cesty(ng.g.Hrany);
        auto misto = [&] { return ng.mista[static_cast<std::size_t>(r.Cislo(0, n - 1))]; };
        for (int kolo = 0; kolo < 5; ++kolo) {
            for (int u = kolo == 0 ? 0 : r.Cislo(1, 3); u > 0; --u, ++uprav) {
                THrana* h = cesty[static_cast<std::size_t>(r.Cislo(0, static_cast<int>(cesty.size()) - 1))];
                switch (r.Cislo(0, 5)) {
                case 0:
                    h->Delka = r.Sance(20) ? 0.0 : r.Cislo(1, 3000) / 1000.0;
                    ZaznamenejZmenuCesty(*h);
                    break;
                case 1:
                    h->Typ = r.Cislo(0, 14);
                    ZaznamenejZmenuCesty(*h);
                    break;
                case 2: {
                    static constexpr std::array<const char*, 6> pesi{"", "12;", "11;", "11;12;", "3;", "12;4;"};
                    static constexpr std::array<const char*, 6> cyklo{"", "8;", "11;", "7;", "5;8;", "1;"};
                    static constexpr std::array<const char*, 4> lyze{"", "2;", "9;", "13;"};
                    h->SeznamPesi.NactiZTextu(pesi[static_cast<std::size_t>(r.Cislo(0, 5))]);
                    h->SeznamCyklo.NactiZTextu(cyklo[static_cast<std::size_t>(r.Cislo(0, 5))]);
                    h->SeznamLyze.NactiZTextu(lyze[static_cast<std::size_t>(r.Cislo(0, 3))]);
                    ZaznamenejZmenuCesty(*h);
                    break;
                }
                case 3: {
                    TUzel* m = misto();
                    m->ZemDelka = 15.0 + 0.01 * r.Cislo(-5, 35);
                    m->ZemSirka = 49.0 + 0.01 * r.Cislo(-5, 25);
                    ZaznamenejZmenuMista(*m);
                    break;
                }
                case 4: {
                    // A rename moves the place to another position in the list.
                    TUzel* m = misto();
                    m->Nazev = "x" + std::to_string(uprav);
                    ng.g.Uzly.Odstran(m);
                    ng.g.Uzly.Pridej(m);
                    ZaznamenejZmenuMista(*m);
                    break;
                }
                default:
                    if (TBod* b = h->Profil->VratPrvni())
                        b->y = r.Cislo(0, 8) * 20.0; // heights are read from the path each time
                    break;
                }
            }
            TUzel* od = misto();
            TUzel* k = misto();
            Useky rychle, plne;
            TUkazateleNaHrany kandR, kandP;
            TTrasa* tr = VyhledejUsek(ng.g.Uzly, rychle.seznam, stav, od, k, nullptr, s.n, &kandR, nullptr, 0);
            TTrasa* tp = referencni::Vyhledej(ng.g.Uzly, plne.seznam, od, k, nullptr, s.n, &kandP);
            SCOPED_TRACE(::testing::Message() << "graph " << grafu << " round " << kolo);
            ASSERT_EQ(Cesty(kandR), Cesty(kandP));
            ASSERT_EQ(tr == nullptr, tp == nullptr);
            if (tr) {
                ASSERT_EQ(MistaTrasy(*tr), MistaTrasy(*tp));
                ASSERT_EQ(CestyTrasy(*tr), CestyTrasy(*tp));
                nalezenych += rychle.Index(tr) >= 0;
                if (rychle.Index(tr) < 0) {
                    delete tr;
                    delete tp;
                }
            }
        }
        ASSERT_LE(stav.PocetSestaveni(), 1);
    }
    EXPECT_GT(nalezenych, 2000);
}
