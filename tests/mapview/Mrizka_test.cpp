// The grid index a frame culls with: what a box asks for comes back in list order, once each,
// with everything inside the box, whether the box is small, a good part of the grid or all of it.
#include <gtest/gtest.h>

#include <vector>

#include "mapview/Mrizka.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"

namespace {

// 60 x 40 places a hundredth of a degree apart, each joined to its east neighbour by a path;
// every path of the last row bends north through a shape point.
struct MrizkovaOblast {
    TOblast oblast;
    std::vector<TUzel*> mista;
    std::vector<THrana*> cesty;
    MrizkovaOblast()
    {
        constexpr int Sloupcu = 60, Radku = 40;
        for (int r = 0; r < Radku; ++r)
            for (int s = 0; s < Sloupcu; ++s) {
                auto* u = new TUzel;
                u->ID = int(mista.size());
                u->ZemDelka = 15.0 + 0.01 * s;
                u->ZemSirka = 49.0 + 0.01 * r;
                oblast.Uzly->Pridej(u);
                mista.push_back(u);
            }
        for (int r = 0; r < Radku; ++r)
            for (int s = 0; s + 1 < Sloupcu; ++s) {
                auto* h = new THrana;
                h->ID = int(cesty.size());
                h->Uzel1 = mista[std::size_t(r * Sloupcu + s)];
                h->Uzel2 = mista[std::size_t(r * Sloupcu + s + 1)];
                if (r == Radku - 1) {
                    h->Tvar = std::make_unique<TBody>();
                    auto* b = new TBod;
                    b->x = h->Uzel1->ZemDelka + 0.005;
                    b->y = 49.0 + 0.01 * r + 0.05;
                    h->Tvar->Pridej(b);
                }
                h->Uzel1->PridejHranu(h);
                h->Uzel2->PridejHranu(h);
                oblast.Hrany->Pridej(h);
                cesty.push_back(h);
            }
    }
};

bool Uvnitr(double x, double y, double w, double e, double s, double n)
{
    return w <= x && x <= e && s <= y && y <= n;
}

// Checks that the indexes ascend and lie below pocet; gives which of 0 .. pocet - 1 came back.
std::vector<bool> Vracene(const std::vector<int>& v, int pocet, const char* co)
{
    std::vector<bool> vracene(static_cast<std::size_t>(pocet));
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_GE(v[i], 0) << co;
        EXPECT_LT(v[i], pocet) << co;
        if (i > 0) {
            EXPECT_LT(v[i - 1], v[i]) << co << " at " << i;
        }
        if (v[i] >= 0 && v[i] < pocet)
            vracene[std::size_t(v[i])] = true;
    }
    return vracene;
}

} // namespace

TEST(MrizkaMapy, BoxesGiveEveryItemInsideInListOrderOnce)
{
    MrizkovaOblast o;
    TMrizkaMapy m;
    m.Postav(o.oblast);
    ASSERT_TRUE(m.PlatnaPro(&o.oblast));
    ASSERT_EQ(m.PocetMist(), int(o.mista.size()));
    ASSERT_EQ(m.PocetCest(), int(o.cesty.size()));
    struct {
        const char* nazev;
        double w, e, s, n;
    } const pripady[] = {
        {"a few cells", 15.101, 15.129, 49.101, 49.119},
        {"a tenth of the grid", 15.1, 15.3, 49.1, 49.2},
        {"a fifth, at the north edge with the bent paths", 15.2, 15.5, 49.25, 49.5},
        {"the west edge, partly outside", 14.0, 15.1, 48.0, 49.39},
        {"more than a quarter", 15.0, 15.4, 49.0, 49.3},
        {"all and beyond", 10.0, 20.0, 40.0, 60.0},
        {"nothing", 16.0, 16.5, 49.1, 49.2},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        const std::vector<bool> vracene =
            Vracene(m.MistaVObdelniku(c.w, c.e, c.s, c.n), m.PocetMist(), "places");
        for (std::size_t i = 0; i < o.mista.size(); ++i) {
            ASSERT_EQ(m.Misto(int(i)), o.mista[i]);
            if (Uvnitr(o.mista[i]->ZemDelka, o.mista[i]->ZemSirka, c.w, c.e, c.s, c.n)) {
                EXPECT_TRUE(vracene[i]) << "place " << i;
            }
        }

        const std::vector<bool> vraceneCesty =
            Vracene(m.CestyVObdelniku(c.w, c.e, c.s, c.n), m.PocetCest(), "paths");
        for (std::size_t i = 0; i < o.cesty.size(); ++i) {
            const THrana* h = o.cesty[i];
            bool uvnitr = Uvnitr(h->Uzel1->ZemDelka, h->Uzel1->ZemSirka, c.w, c.e, c.s, c.n) ||
                          Uvnitr(h->Uzel2->ZemDelka, h->Uzel2->ZemSirka, c.w, c.e, c.s, c.n);
            if (h->Tvar)
                for (const TBod* b : h->Tvar->Body())
                    uvnitr = uvnitr || Uvnitr(b->x, b->y, c.w, c.e, c.s, c.n);
            if (uvnitr) {
                EXPECT_TRUE(vraceneCesty[i]) << "path " << i;
            }
        }
    }
}
