// The diary statistics' periods: the modes and their keys, the "up to" day, the bike filter and
// every second quantity with its condition.
#include <gtest/gtest.h>

#include "diary/Denik.h"
#include "diary/Statistika.h"
#include "platform/DatumCas.h"

namespace {

TVylet* Vylet(TDenik& d, int den, int mesic, int rok, double km, double kmh, std::string kolo = {})
{
    auto* v = new TVylet;
    v->Datum = *platform::encodeDate(rok, mesic, den) + 0.75;
    v->Vzdalenost = km;
    v->PrumernaRychlost = kmh;
    v->Kolo = std::move(kolo);
    d.Pridej(v);
    return v;
}

using TObdobi = std::map<int, std::pair<float, float>>; // key -> distance, red value

TObdobi Cervene(const TDenik& d, const TNastaveniStatistiky& n)
{
    TObdobi o;
    for (const auto& [k, h] : SpoctiStatistiku(d, n))
        o[k] = {h[0], n.Prumer() ? h[3] : h[2]};
    return o;
}

} // namespace

TEST(Statistika, ModesFiltersAndUpToDay)
{
    TDenik d({});
    Vylet(d, 3, 5, 2020, 30, 10, "Horsk\xE9");
    Vylet(d, 20, 5, 2020, 30, 30, "HORSK\xC9");
    Vylet(d, 15, 6, 2020, 10, 20, "Silni\xE8n\xED");
    Vylet(d, 16, 6, 2020, 5, 0, "Horsk\xE9");    // no speed: its distance counts, the mean does not take it
    Vylet(d, 20, 5, 2021, 40, 20, "Horsk\xE9");
    Vylet(d, 1, 1, 2022, 12.5, 25, "Horsk\xE9");
    Vylet(d, 20, 5, 1850, 7, 14, "Horsk\xE9");   // outside the drawn years, still summed

    auto n = [](TRezimStatistiky r, int rok = 0, int mesic = 1) {
        TNastaveniStatistiky s;
        s.Rezim = r;
        s.Rok = rok;
        s.Mesic = mesic;
        return s;
    };
    TNastaveniStatistiky kDatu = n(TRezimStatistiky::Celkova);
    kDatu.KDatu = true;
    kDatu.Den0 = 15;
    kDatu.Mesic0 = 6;
    TNastaveniStatistiky horske = n(TRezimStatistiky::Rocni, 2020);
    horske.Kolo = "horsk\xE9";
    TNastaveniStatistiky nic = n(TRezimStatistiky::Mesicni, 2020, 7);

    const struct {
        const char* nazev;
        TNastaveniStatistiky nastaveni;
        TObdobi cekane;
    } pripady[] = {
        {"overall", n(TRezimStatistiky::Celkova),
         {{1850, {7, 14}}, {2020, {75, 70.f / 4.5f}}, {2021, {40, 20}}, {2022, {12.5f, 25}}}},
        {"up to 15.6.", kDatu, {{1850, {7, 14}}, {2020, {70, 70.f / 4.5f}}, {2021, {40, 20}}, {2022, {12.5f, 25}}}},
        {"year 2020", n(TRezimStatistiky::Rocni, 2020), {{5, {60, 15}}, {6, {15, 20}}}},
        {"May 2020", n(TRezimStatistiky::Mesicni, 2020, 5), {{3, {30, 10}}, {20, {30, 30}}}},
        {"bike ignoring case", horske, {{5, {60, 15}}, {6, {5, 0}}}},
        {"nothing", nic, {}},
    };
    for (const auto& p : pripady) {
        const TObdobi o = Cervene(d, p.nastaveni);
        ASSERT_EQ(o.size(), p.cekane.size()) << p.nazev;
        for (const auto& [k, h] : p.cekane) {
            ASSERT_TRUE(o.count(k)) << p.nazev << " " << k;
            EXPECT_FLOAT_EQ(o.at(k).first, h.first) << p.nazev << " " << k;
            EXPECT_FLOAT_EQ(o.at(k).second, h.second) << p.nazev << " " << k;
        }
    }
}

TEST(Statistika, EverySecondQuantityWithItsCondition)
{
    TDenik d({});
    TVylet* a = Vylet(d, 1, 5, 2020, 20, 20); // one hour
    a->CasJizdy = 1.0 / 24;
    a->Stoupani = 300;
    a->Klesani = 250;
    a->Energie = 900;
    a->Kadence = 80;
    a->PrumernyTep = 120;
    a->CasNizkyTep = 0.25 / 24;
    a->CasStredniTep = 0.5 / 24;
    a->CasVysokyTep = 0.25 / 24;
    TVylet* b = Vylet(d, 2, 5, 2020, 30, 15); // two hours
    b->CasJizdy = 2.0 / 24;
    b->Stoupani = -5; // below 0: not counted
    b->Kadence = 95;
    b->PrumernyTep = 0;
    b->CasVysokyTep = 1.0 / 24;
    TVylet* c = Vylet(d, 3, 5, 2020, 10, 10); // a cadence without a riding time is no weight
    c->Kadence = 200;

    const struct {
        int graf;
        float vaha, soucet, cervena;
    } pripady[] = {
        {0, 0, 0, 0},
        {1, 1 + 2 + 1, 60, 15},
        {2, 0, 3, 3},
        {3, 0, 300, 300},
        {4, 0, 250, 250},
        {5, 0, 900, 900},
        {6, 180, 60 * 80 + 120 * 95, (60.f * 80 + 120 * 95) / 180},
        {7, 60, 60 * 120, 120},
        {8, 0, 0.25f, 0.25f},
        {9, 0, 0.5f, 0.5f},
        {10, 0, 1.25f, 1.25f},
    };
    for (const auto& p : pripady) {
        TNastaveniStatistiky n;
        n.Graf = p.graf;
        const auto o = SpoctiStatistiku(d, n);
        ASSERT_EQ(o.size(), 1u) << p.graf;
        const THodnotyObdobi& h = o.at(2020);
        EXPECT_FLOAT_EQ(h[0], 60) << p.graf;
        EXPECT_NEAR(h[1], p.vaha, 1e-3) << p.graf;
        EXPECT_NEAR(h[2], p.soucet, 1e-2) << p.graf;
        EXPECT_NEAR(n.Prumer() ? h[3] : h[2], p.cervena, 1e-3) << p.graf;
    }
}
