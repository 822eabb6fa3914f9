// The label overlap test on 10 000 candidate labels of a full-screen map: the grid of the label
// layer against the plain test of every earlier box.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

#include "mapview/Popisky.h"

namespace {

constexpr int PocetKandidatu = 10000;

// Name-sized boxes over a 1920 x 1080 canvas, with a few two-line ones, in a fixed order.
const std::vector<TObdelnikPopisku>& Kandidati()
{
    static const std::vector<TObdelnikPopisku> k = [] {
        std::vector<TObdelnikPopisku> v;
        std::mt19937 n(7);
        std::uniform_int_distribution<int> x(0, 1920), y(0, 1080), w(24, 140), r(0, 9);
        for (int i = 0; i < PocetKandidatu; ++i) {
            const int l = x(n), t = y(n), h = r(n) == 0 ? 30 : 16;
            v.push_back({l, t, l + w(n), t + h});
        }
        return v;
    }();
    return k;
}

void Mrizka(benchmark::State& stav)
{
    std::size_t prijato = 0;
    for (auto _ : stav) {
        TPopiskyMapy p;
        for (const auto& b : Kandidati())
            p.RezervujPopisek(b.Vlevo, b.Nahore, b.Vpravo, b.Dole);
        prijato = p.Boxy().size();
        benchmark::DoNotOptimize(prijato);
    }
    stav.counters["accepted"] = double(prijato);
}
BENCHMARK(Mrizka)->Unit(benchmark::kMillisecond);

void KazdySKazdym(benchmark::State& stav)
{
    std::size_t prijato = 0;
    for (auto _ : stav) {
        std::vector<TObdelnikPopisku> boxy;
        for (const auto& b : Kandidati())
            RezervujPopisekPrimo(boxy, b.Vlevo, b.Nahore, b.Vpravo, b.Dole);
        prijato = boxy.size();
        benchmark::DoNotOptimize(prijato);
    }
    stav.counters["accepted"] = double(prijato);
}
BENCHMARK(KazdySKazdym)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
