// Benchmarks of the map-editing panel's lists on a 50 000-place area: filling the three lists
// through their table models as the panel opens (goal under 200 ms), and one filter keystroke
// in the places list (goal under 50 ms). The times are printed as counters.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <memory>

#include "editing/SeznamyPanelu.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "tools/gen/Generator.h"

namespace {

std::unique_ptr<TOblast> oblast(int mist)
{
    gen::Nastaveni n;
    n.mist = mist;
    n.seed = 11;
    n.cislo = 46;
    return gen::vytvorOblast(gen::rozvrhni(n));
}

struct Seznamy {
    TModelSeznamu mista{TDruhSeznamu::Mista, {}};
    TModelSeznamu cesty{TDruhSeznamu::Cesty, {}};
    TModelSeznamu objekty{TDruhSeznamu::Objekty, {}};
};

void BM_NaplnSeznamyPanelu(benchmark::State& state)
{
    auto o = oblast(static_cast<int>(state.range(0)));
    TNazvyKonstant nazvy;
    Seznamy s;
    double nejdele = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        NaplnMista(s.mista, *o, "", nazvy, true, nullptr, 30);
        NaplnCesty(s.cesty, *o, "", "", true, nullptr, 50);
        NaplnObjekty(s.objekty, *o, "", nazvy, true, nullptr, 20);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        nejdele = std::max(nejdele, ms);
        benchmark::DoNotOptimize(s.mista.rowCount());
    }
    state.counters["radku_mist"] = s.mista.rowCount();
    state.counters["radku_cest"] = s.cesty.rowCount();
    state.counters["nejdele_ms"] = nejdele;
    state.counters["cil_ms"] = 200;
    std::printf("panel: filling the lists of %d places took at most %.1f ms (goal 200 ms)\n",
                static_cast<int>(state.range(0)), nejdele);
}
BENCHMARK(BM_NaplnSeznamyPanelu)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(5);

// One keystroke: the places list refilled for the typed prefix and sorted.
void BM_FiltrMistPanelu(benchmark::State& state)
{
    auto o = oblast(static_cast<int>(state.range(0)));
    TNazvyKonstant nazvy;
    Seznamy s;
    NaplnMista(s.mista, *o, "", nazvy, true, nullptr, 30);
    double nejdele = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        NaplnMista(s.mista, *o, "h", nazvy, true, nullptr, 100);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        nejdele = std::max(nejdele, ms);
        benchmark::DoNotOptimize(s.mista.rowCount());
    }
    state.counters["radku"] = s.mista.rowCount();
    state.counters["nejdele_ms"] = nejdele;
    state.counters["cil_ms"] = 50;
    std::printf("panel: one filter keystroke over %d places took at most %.1f ms (goal 50 ms)\n",
                static_cast<int>(state.range(0)), nejdele);
}
BENCHMARK(BM_FiltrMistPanelu)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    // QCollator needs no application object, but the text conversions of the rows are Qt's.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
