// Tests of turning a track into a route: speeds, filled-in heights, IDs and links of the new
// places and paths, and a track recorded along a stored route of the demo map.
#include "gps/StopaNaTrasu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gps/Gps.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/TrasyOblasti.h"
#include "tests/support/TestSupport.h"
#include "tools/gen/Demo.h"

namespace {

constexpr double Minuta = 1.0 / 1440;

// A point on the equator `km` east of 0 E, where a degree of longitude is a whole number of km.
TPlt* Bod(double km, double vyska, double minut, const std::string& nazev = {})
{
    auto* b = new TPlt;
    b->ZemDelka = PrevedKmNaStupne(km, 0);
    b->Vyska = vyska;
    b->Datum = 45000 + std::floor(minut * Minuta);
    b->Cas = minut * Minuta - std::floor(minut * Minuta);
    b->Nazev = nazev;
    b->Komentar = nazev.empty() ? "" : "o " + nazev;
    return b;
}

// The height of a path's profile at `km` from end 1, linear between its points.
double VyskaProfilu(const THrana& h, double km)
{
    double x0 = 0, y0 = h.Uzel1->Vyska;
    for (const TBod* b : h.Profil->Body()) {
        if (b->x >= km)
            return b->x > x0 ? y0 + (b->y - y0) * (km - x0) / (b->x - x0) : b->y;
        x0 = b->x;
        y0 = b->y;
    }
    const double x1 = std::max(h.Delka, x0);
    return x1 > x0 ? y0 + (h.Uzel2->Vyska - y0) * std::min(1.0, (km - x0) / (x1 - x0)) : y0;
}

std::vector<double> Vysky(TTrasa& t)
{
    std::vector<double> v;
    for (TUzel* u : MistaTrasy(t))
        v.push_back(u->Vyska);
    return v;
}

} // namespace

TEST(StopaNaTrasu, SpeedsComeFromFlatStepsOverPositiveTimesAndLagOnePlaceInSpeedMode)
{
    // 1 km in 6 min, 0.5 km in 6 min, then a stamp earlier than the one before, then no time.
    TTrack s;
    s.Nazev = "Ranni";
    s.Pridej(Bod(0, 300, 0));
    s.Pridej(Bod(1, 300, 6));
    s.Pridej(Bod(1.5, 300, 12));
    s.Pridej(Bod(3, 300, 10));
    s.Pridej(Bod(4, 300, 10));
    struct Pripad {
        int rezim;
        std::vector<double> vysky;
    };
    for (const Pripad& p : {Pripad{0, {300, 300, 300, 300, 300}}, Pripad{1, {0, 0, 10, 5, 5}}}) {
        SCOPED_TRACE(p.rezim);
        double max = -1;
        auto t = PrevedStopuNaTrasu(s, p.rezim, max);
        EXPECT_NEAR(max, 10, 1e-6);
        EXPECT_EQ(t->Nazev, "Ranni");
        const std::vector<double> v = Vysky(*t);
        ASSERT_EQ(v.size(), p.vysky.size());
        for (size_t i = 0; i < v.size(); ++i)
            EXPECT_NEAR(v[i], p.vysky[i], 1e-6) << "place " << i + 1;
        EXPECT_NEAR(t->Delka, 4, 1e-6);
    }
}

TEST(StopaNaTrasu, TracksWithoutStepsOrStampsGiveNoSpeed)
{
    struct Pripad {
        const char* nazev;
        std::vector<std::pair<double, double>> body; // km, height; no time stamps
        int mist;
    };
    for (const Pripad& p : {Pripad{"one point", {{0, 250}}, 1}, Pripad{"no stamps", {{0, 250}, {1, 260}, {2, 0}}, 3}}) {
        SCOPED_TRACE(p.nazev);
        TTrack s;
        for (auto [km, v] : p.body) {
            TPlt* b = Bod(km, v, 0);
            b->Datum = b->Cas = 0;
            s.Pridej(b);
        }
        double max = -1;
        auto t = PrevedStopuNaTrasu(s, 1, max);
        EXPECT_EQ(max, 0);
        EXPECT_EQ(t->Uzly->VratPocet(), p.mist);
        EXPECT_EQ(t->Hrany->VratPocet(), p.mist - 1);
        for (double v : Vysky(*t))
            EXPECT_EQ(v, 0);
        if (p.mist == 1) {
            EXPECT_EQ(t->Delka, 0);
        }
    }
}

TEST(StopaNaTrasu, PlacesAndPathsAreNumberedLinkedAndMeasuredByThePointsOwnHeights)
{
    TTrack s;
    s.Pridej(Bod(0, 300, 0, "Dolni"));
    s.Pridej(Bod(1, 0, 10));
    s.Pridej(Bod(2, 320, 20, "Horni"));
    double max = 0;
    auto t = PrevedStopuNaTrasu(s, 0, max);
    const std::vector<TUzel*> mista = MistaTrasy(*t);
    const std::vector<THrana*> cesty = CestyTrasy(*t);
    ASSERT_EQ(mista.size(), 3u);
    ASSERT_EQ(cesty.size(), 2u);
    EXPECT_EQ(mista[0]->Nazev, "Dolni");
    EXPECT_EQ(mista[0]->Text, "o Dolni");
    EXPECT_EQ(mista[2]->ZemDelka, s.back()->ZemDelka);
    // The missing height is the previous place's, so the route climbs only the last 20 m ...
    EXPECT_EQ(mista[1]->Vyska, 300);
    EXPECT_NEAR(t->Stoupani, 20, 1e-6);
    EXPECT_NEAR(t->Klesani, 0, 1e-6);
    // ... while the paths are measured by the points' heights, 0 in the middle.
    EXPECT_NEAR(cesty[0]->Delka, std::sqrt(1 + 0.3 * 0.3), 1e-6);
    EXPECT_NEAR(cesty[1]->Delka, std::sqrt(1 + 0.32 * 0.32), 1e-6);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        TUzel* u = mista[static_cast<size_t>(k - 1)];
        EXPECT_EQ(u->ID, k);
        EXPECT_EQ(u->VratPocetHran(), k == 2 ? 2 : 1);
        if (k == 1)
            continue;
        THrana* h = cesty[static_cast<size_t>(k - 2)];
        EXPECT_EQ(h->ID, k);
        EXPECT_EQ(h->IDUzlu1, k - 1);
        EXPECT_EQ(h->IDUzlu2, k);
        EXPECT_EQ(h->Uzel1, mista[static_cast<size_t>(k - 2)]);
        EXPECT_EQ(h->Uzel2, u);
        EXPECT_EQ(u->VratHranu(1), h);
        EXPECT_EQ(mista[static_cast<size_t>(k - 2)]->VratHranu(k == 2 ? 1 : 2), h);
    }
    EXPECT_TRUE(t->Kompletni);
    EXPECT_NEAR(max, 6, 1e-6);
}

// A track logged at every place and shape point of a stored route of the demo map, with the
// heights of the paths' profiles, walked at 4 km/h.
TEST(StopaNaTrasu, ATrackRecordedAlongADemoRouteBecomesThatRoute)
{
    testsupport::ScratchDir demo;
    ASSERT_EQ(gen::vytvorDemo(demo.path()), "");
    const std::filesystem::path mapy = demo.path() / "mapy";
    TOblast oblast;
    oblast.NastavSoubor(std::to_string(gen::kDemoCisla[1]));
    ASSERT_TRUE(oblast.Nacti(mapy, true, true).Ok());
    ASSERT_FALSE(NactiTrasy(oblast, mapy).has_value());
    ASSERT_GT(oblast.Trasy->VratPocet(), 0);
    for (TTrasa* puvodni = oblast.Trasy->VratPrvni(); puvodni; puvodni = oblast.Trasy->VratDalsi()) {
        SCOPED_TRACE(puvodni->Nazev);
        const std::vector<TUzel*> mista = MistaTrasy(*puvodni);
        const std::vector<THrana*> cesty = CestyTrasy(*puvodni);
        ASSERT_GE(cesty.size(), 2u);
        TTrack s;
        double minut = 0;
        auto zaznamenej = [&](double x, double y, double vyska, const std::string& nazev) {
            if (!s.empty())
                minut += SpocitejVzdalenostKm(s.back()->ZemDelka, s.back()->ZemSirka, x, y) * 15;
            auto* b = new TPlt;
            b->ZemDelka = x;
            b->ZemSirka = y;
            b->Vyska = vyska;
            b->Nazev = nazev;
            b->Datum = 46000;
            b->Cas = minut * Minuta;
            s.Pridej(b);
        };
        zaznamenej(mista[0]->ZemDelka, mista[0]->ZemSirka, mista[0]->Vyska, mista[0]->Nazev);
        std::vector<size_t> poradiMist{0};
        std::vector<double> profilKm;
        for (size_t i = 0; i < cesty.size(); ++i) {
            const THrana* h = cesty[i];
            const bool popredu = h->Uzel2 == mista[i + 1];
            // The shape from end 1, each point with the profile's height at its distance.
            std::vector<TBod> tvar;
            double km = 0;
            TBod predchozi{h->Uzel1->ZemDelka, h->Uzel1->ZemSirka};
            for (const TBod* b : h->Tvar->Body()) {
                km += SpocitejVzdalenostKm(predchozi.x, predchozi.y, b->x, b->y);
                tvar.push_back({b->x, b->y});
                profilKm.push_back(km);
                predchozi = *b;
            }
            std::vector<double> vysky;
            for (double d : profilKm)
                vysky.push_back(VyskaProfilu(*h, d));
            profilKm.clear();
            if (!popredu) {
                std::reverse(tvar.begin(), tvar.end());
                std::reverse(vysky.begin(), vysky.end());
            }
            for (size_t j = 0; j < tvar.size(); ++j)
                zaznamenej(tvar[j].x, tvar[j].y, vysky[j], "");
            const TUzel* u = mista[i + 1];
            zaznamenej(u->ZemDelka, u->ZemSirka, u->Vyska, u->Nazev);
            poradiMist.push_back(s.size() - 1);
        }

        double max = 0;
        auto t = PrevedStopuNaTrasu(s, 0, max);
        const std::vector<TUzel*> nove = MistaTrasy(*t);
        ASSERT_EQ(nove.size(), s.size());
        for (size_t i = 0; i < mista.size(); ++i) {
            const TUzel* u = nove[poradiMist[i]];
            EXPECT_EQ(u->Nazev, mista[i]->Nazev) << "place " << i;
            EXPECT_EQ(u->ZemDelka, mista[i]->ZemDelka);
            EXPECT_EQ(u->ZemSirka, mista[i]->ZemSirka);
            EXPECT_EQ(u->Vyska, mista[i]->Vyska);
        }
        // Climb and descent follow the same heights (sampling a profile between its points can
        // only miss some); the length adds only the height changes to the flat shapes.
        EXPECT_LE(t->Stoupani, puvodni->Stoupani + 1e-6);
        EXPECT_GE(t->Stoupani, puvodni->Stoupani * 0.9);
        EXPECT_LE(t->Klesani, puvodni->Klesani + 1e-6);
        EXPECT_GE(t->Klesani, puvodni->Klesani * 0.9);
        EXPECT_GE(t->Delka, puvodni->Delka - 0.0005 * static_cast<double>(cesty.size()));
        EXPECT_LE(t->Delka, puvodni->Delka * 1.01);
        EXPECT_NEAR(max, 4, 1e-6);
    }
}
