// Benchmarks of the place and path work an area load and an edit replay repeat: sorted inserts
// by name, nearest-place searches, path records and "HRANA|" journal lines.
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/Zaznam.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Places with distinct names and positions spread over one area.
std::vector<std::unique_ptr<TUzel>> mista(int pocet)
{
    // A fixed seed gives the same positions in every run, so results can be compared between runs.
    std::mt19937 nahoda(7);
    std::uniform_real_distribution<double> x(17.0, 18.5), y(49.0, 50.0);
    std::vector<std::unique_ptr<TUzel>> v;
    for (int i = 0; i < pocet; ++i) {
        auto u = std::make_unique<TUzel>();
        u->ID = i;
        char nazev[32];
        // The number is padded to six digits so that text order equals number order: 000002 sorts
        // before 000010, where plain 2 would follow 10. The vector is thus already sorted by name.
        std::snprintf(nazev, sizeof nazev, "Rozcesti %06d", i);
        u->Nazev = nazev;
        u->ZemDelka = x(nahoda);
        u->ZemSirka = y(nahoda);
        v.push_back(std::move(u));
    }
    return v;
}

// Loading inserts places in the order the file stores them: one comparison each.
void BM_PridejPodleNazvuVPoradiSouboru(benchmark::State& state)
{
    const auto v = mista(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new list is filled each round with borrowed pointers. The vector goes on owning the
        // places.
        TUkazateleNaUzly seznam;
        for (const auto& u : v)
            seznam.PridejPodleNazvu(u.get());
        benchmark::DoNotOptimize(seznam.VratPocet());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PridejPodleNazvuVPoradiSouboru)->Arg(20000);

void BM_PridejPodleNazvuNahodne(benchmark::State& state)
{
    auto v = mista(static_cast<int>(state.range(0)));
    // Shuffled once, before timing and with a fixed seed, so all rounds insert in the same
    // unsorted order.
    std::shuffle(v.begin(), v.end(), std::mt19937(3));
    for (auto _ : state) {
        TUkazateleNaUzly seznam;
        for (const auto& u : v)
            seznam.PridejPodleNazvu(u.get());
        benchmark::DoNotOptimize(seznam.VratPocet());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// A tenth of the places of the ordered run, so compare the item rates of the two and not their
// times.
BENCHMARK(BM_PridejPodleNazvuNahodne)->Arg(2000);

void BM_NajdiNejblizsi(benchmark::State& state)
{
    const auto v = mista(static_cast<int>(state.range(0)));
    TUkazateleNaUzly seznam;
    for (const auto& u : v)
        seznam.Pridej(u.get());
    double x = 17.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(seznam.NajdiNejblizsi(x, 49.5));
        // The search point moves east by 0.001 a round and returns to 17.0 once past 18.5, after
        // some 1500 rounds, so successive searches differ.
        x = x > 18.5 ? 17.0 : x + 0.001;
    }
}
BENCHMARK(BM_NajdiNejblizsi)->Arg(20000);

// One path line written and read back against an area's places, as undo and replay do.
void BM_HranaRadekTamAZpet(benchmark::State& state)
{
    const auto v = mista(static_cast<int>(state.range(0)));
    TUkazateleNaUzly seznam;
    for (const auto& u : v)
        seznam.Pridej(u.get());
    THrana h;
    // The ends are set directly, without listing the path at the places. Indexes 10 and 20 mean
    // the argument must be at least 21.
    h.Uzel1 = v[10].get();
    h.Uzel2 = v[20].get();
    for (int i = 0; i < 40; ++i) {
        h.Profil->Pridej(i * 0.1, 400 + i);
        h.Tvar->Pridej(17.5 + i * 0.001, 49.5 + i * 0.001);
    }
    const std::string radek = h.PrevedNaText();
    for (auto _ : state) {
        THrana zpet;
        benchmark::DoNotOptimize(zpet.NactiZTextu(radek, &seznam));
        benchmark::DoNotOptimize(zpet.PrevedNaText());
        // The places outlive this round's path. Without unlinking it, they would be left with
        // pointers to a destroyed object. Both ends are used unchecked, so the line has to resolve
        // to two known places.
        zpet.Uzel1->OdstranHranu(&zpet);
        zpet.Uzel2->OdstranHranu(&zpet);
    }
}
BENCHMARK(BM_HranaRadekTamAZpet)->Arg(20000);

void BM_ZaznamHranyTamAZpet(benchmark::State& state)
{
    THrana h;
    for (int i = 0; i < 200; ++i) {
        h.Profil->Pridej(i * 0.1, 400 + i);
        h.Tvar->Pridej(17.5 + i * 0.001, 49.5 + i * 0.001);
    }
    h.SeznamPesi.Pridej(1);
    h.Nazev = "Hrebenovka";
    std::string data;
    h.UlozDoSouboru(data, KonecZaznamu);
    for (auto _ : state) {
        THrana zpet;
        TObsluhaZaznamu obsluha;
        // The handler refers to this round's path, so both are made anew together. The result of
        // NactiPole is handed back to the record walker.
        obsluha.pole = [&](std::uint8_t kod, std::string_view hodnota) { return zpet.NactiPole(kod, hodnota); };
        obsluha.konecZaznamu = [](bool) {};
        benchmark::DoNotOptimize(ProjdiZaznamy(data, obsluha));
        std::string znovu;
        zpet.UlozDoSouboru(znovu, KonecZaznamu);
        benchmark::DoNotOptimize(znovu);
    }
    // The bytes are counted once although each round reads and writes them, so the rate covers
    // both directions together.
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(data.size()));
}
BENCHMARK(BM_ZaznamHranyTamAZpet);

} // namespace

BENCHMARK_MAIN();
