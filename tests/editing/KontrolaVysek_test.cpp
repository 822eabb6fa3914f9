// The elevation reviews against the local HTTPS elevation service of the client's tests: which
// points are asked, the differences, lengths and profiles they give, and rows the service did not
// answer, which stay unknown instead of 0 m.
#include "editing/KontrolaVysek.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/Pomocne.h"
#include "platform/Cisla.h"
#include "tests/gps/VyskovyServer.h"
#include "tests/model/MalaOblast.h"

namespace {

TSluzbaVysek sluzba(const vyskovyserver::Server& s)
{
    TSluzbaVysek v;
    v.Adresa = s.Adresa();
    v.Klic = "AIzaTestKey0123456789abcdefghijklmnopqr";
    v.Limity.SouborCa = s.SouborCa();
    v.Limity.PripojeniMs = 5000;
    v.Limity.CelkemMs = 20000;
    v.PauzaMs = 0;
    return v;
}

// The program's rounding to a step: the value divided by the step, plus 0.5, truncated, times
// the step (positive values here).
double na3(double v) { return std::trunc(v / 0.001 + 0.5) * 0.001; }

} // namespace

TEST(KontrolaVysek, AnAreaOfTouristStampsOnlySendsNoRequest)
{
    vyskovyserver::Server s;
    SKIP_WITHOUT_SERVER(s);
    TOblast o;
    mala::misto(o, 1, "Z1", 16, 49, 12, 81);
    mala::misto(o, 2, "Z2", 16.1, 49, 13, 81);
    const TPorovnaniVysek p = PorovnejVyskyMist(o, sluzba(s));
    EXPECT_TRUE(p.Radky.empty());
    EXPECT_TRUE(p.Chyba.empty());
    EXPECT_TRUE(s.Pozadavky().empty());
}

TEST(KontrolaVysek, PlaceHeightsComeFromTheServiceAndStampsAreLeftOut)
{
    vyskovyserver::Server s;
    SKIP_WITHOUT_SERVER(s);
    TOblast o;
    // The service answers ten times the latitude.
    TUzel* a = mala::misto(o, 1, "A", 16, 51.5, 512.3, 2);
    mala::misto(o, 2, "Z", 16.1, 49, 7, 81);
    TUzel* c = mala::misto(o, 3, "C", 16.2, 49.96, 499.6, 21);
    std::vector<int> prubeh;
    const TPorovnaniVysek p = PorovnejVyskyMist(o, sluzba(s), [&](int x) { prubeh.push_back(x); });
    ASSERT_EQ(p.Radky.size(), 2u);
    EXPECT_EQ(p.Radky[0].Misto, a);
    EXPECT_EQ(p.Radky[1].Misto, c);
    EXPECT_TRUE(p.Radky[0].Zjisteno);
    EXPECT_EQ(p.Radky[0].NovaVyska, 515);
    EXPECT_NEAR(p.Radky[0].Rozdil(), 2.7, 1e-9);
    EXPECT_EQ(p.Radky[1].NovaVyska, 500); // 499.6 rounded to whole metres
    EXPECT_EQ(p.Nezjistenych, 0);
    EXPECT_EQ(prubeh, (std::vector<int>{100}));
    const auto pozadavky = s.Pozadavky();
    ASSERT_EQ(pozadavky.size(), 1u);
    EXPECT_EQ(std::count(pozadavky[0].begin(), pozadavky[0].end(), '|'), 1);
    // The stored heights are not touched by the review itself.
    EXPECT_EQ(a->Vyska, 512.3);
}

TEST(KontrolaVysek, PointsTheServiceDidNotAnswerStayUnknownNotZero)
{
    vyskovyserver::Server s;
    SKIP_WITHOUT_SERVER(s);
    TOblast o;
    for (int i = 0; i < 3; ++i)
        mala::misto(o, i + 1, "M" + std::to_string(i), 16 + i * 0.01, 49, 300, 2);
    // First run: the service fails. Second run: a reply with one height for three places.
    s.Odpoved(1, "error", 500);
    s.Odpoved(2, "<ElevationResponse><result><elevation>310.4</elevation></result></ElevationResponse>");
    const TPorovnaniVysek chyba = PorovnejVyskyMist(o, sluzba(s));
    ASSERT_EQ(chyba.Radky.size(), 3u);
    EXPECT_FALSE(chyba.Chyba.empty());
    EXPECT_EQ(chyba.Nezjistenych, 3);
    for (const auto& r : chyba.Radky) {
        EXPECT_FALSE(r.Zjisteno);
        EXPECT_NE(r.NovaVyska, 0);
    }
    const TPorovnaniVysek cast = PorovnejVyskyMist(o, sluzba(s));
    EXPECT_TRUE(cast.Radky[0].Zjisteno);
    EXPECT_EQ(cast.Radky[0].NovaVyska, 310);
    EXPECT_FALSE(cast.Radky[1].Zjisteno);
    EXPECT_FALSE(cast.Radky[2].Zjisteno);
    EXPECT_EQ(cast.Nezjistenych, 2);
    // Without a service nothing is asked and nothing is known.
    const TPorovnaniVysek bez = PorovnejVyskyMist(o, TSluzbaVysek{});
    EXPECT_EQ(bez.Nezjistenych, 3);
    EXPECT_FALSE(bez.Chyba.empty());
}

TEST(KontrolaVysek, PathLengthsAndProfilesFollowTheShapePointsAndTheCoefficient)
{
    vyskovyserver::Server s;
    SKIP_WITHOUT_SERVER(s);
    TOblast o;
    TUzel* a = mala::misto(o, 1, "A", 16.00, 49.00);
    TUzel* b = mala::misto(o, 2, "B", 16.02, 49.01);
    THrana* rovna = mala::cesta(o, 5, a, b, 3.0, {}, {{1.0, 300}});
    THrana* tvar = mala::cesta(o, 6, a, b, 3.0, {{16.01, 49.02}, {16.015, 49.03}}, {{0.5, 300}});
    for (int koeficient : {0, 10}) {
        SCOPED_TRACE(koeficient);
        const double c = 1 + koeficient / 100.0;
        const TPorovnaniCest p = PorovnejCesty(o, koeficient, sluzba(s));
        ASSERT_EQ(p.Radky.size(), 2u);
        // No shape points: the straight distance times the coefficient and an empty profile.
        EXPECT_EQ(p.Radky[0].Cesta, rovna);
        EXPECT_DOUBLE_EQ(p.Radky[0].NovaDelka, na3(SpocitejVzdalenostKm(16, 49, 16.02, 49.01) * c));
        EXPECT_EQ(p.Radky[0].NovyProfil.VratPocet(), 0);
        EXPECT_TRUE(p.Radky[0].Zjisteno);
        // One profile point per shape point, at the running distance, with the service's height.
        const double d1 = SpocitejVzdalenostKm(16, 49, 16.01, 49.02) * c;
        const double d2 = d1 + SpocitejVzdalenostKm(16.01, 49.02, 16.015, 49.03) * c;
        const double d3 = d2 + SpocitejVzdalenostKm(16.015, 49.03, 16.02, 49.01) * c;
        EXPECT_EQ(p.Radky[1].Cesta, tvar);
        EXPECT_EQ(mala::body(p.Radky[1].NovyProfil), (mala::Body{{na3(d1), 490}, {na3(d2), 490}}));
        EXPECT_DOUBLE_EQ(p.Radky[1].NovaDelka, na3(d3));
        EXPECT_EQ(p.Radky[1].NovyProfilText(), platform::formatGeneral(na3(d1)) + "\\490\\" +
                                                   platform::formatGeneral(na3(d2)) + "\\490");
    }
    // Only the paths with shape points were asked for: one request per run.
    EXPECT_EQ(s.Pozadavky().size(), 2u);
}

TEST(KontrolaVysek, ReplacingAPathTakesTheNewValuesAndARowWithoutHeightsIsLeftAlone)
{
    vyskovyserver::Server s;
    SKIP_WITHOUT_SERVER(s);
    TOblast o;
    TUzel* a = mala::misto(o, 1, "A", 16.00, 49.00);
    TUzel* b = mala::misto(o, 2, "B", 16.02, 49.01);
    THrana* h = mala::cesta(o, 6, a, b, 3.0, {{16.01, 49.02}}, {{0.5, 300}, {0.7, 310}});
    s.Odpoved(1, "error", 503);
    TPorovnaniCest chyba = PorovnejCesty(o, 0, sluzba(s));
    ASSERT_EQ(chyba.Radky.size(), 1u);
    EXPECT_FALSE(chyba.Radky[0].Zjisteno);
    EXPECT_EQ(chyba.Nezjistenych, 1);
    EXPECT_EQ(chyba.Radky[0].NovyProfilText(), "");
    EXPECT_FALSE(NahradCestu(chyba.Radky[0]));
    EXPECT_EQ(h->Delka, 3.0);
    EXPECT_EQ(mala::body(*h->Profil), (mala::Body{{0.5, 300}, {0.7, 310}}));

    TPorovnaniCest p = PorovnejCesty(o, 0, sluzba(s));
    ASSERT_TRUE(p.Radky[0].Zjisteno);
    EXPECT_TRUE(NahradCestu(p.Radky[0]));
    EXPECT_EQ(h->Delka, p.Radky[0].NovaDelka);
    EXPECT_EQ(mala::body(*h->Profil), mala::body(p.Radky[0].NovyProfil));
    EXPECT_EQ(h->Profil->VratPocet(), h->Tvar->VratPocet());
    EXPECT_TRUE(o.Report.empty());
}
