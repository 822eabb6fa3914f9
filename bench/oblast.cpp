// Speed of loading and linking generated areas (25 000, 50 000 and 100 000 places with one and a
// half paths per place, with shapes and profiles) against a plain read of the same bytes.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Soubor.h"
#include "tools/gen/Generator.h"

namespace fs = std::filesystem;

namespace {

QTemporaryDir& slozka()
{
    static QTemporaryDir d;
    return d;
}

// Area K of n places, generated once per size.
fs::path oblast(int mist)
{
    static std::map<int, fs::path> hotove;
    auto it = hotove.find(mist);
    if (it != hotove.end())
        return it->second;
    gen::Nastaveni n;
    n.mist = mist;
    n.seed = 2026;
    n.cislo = mist / 1000;
    const fs::path s = fs::path(slozka().path().toStdString()) / std::to_string(mist);
    fs::create_directories(s);
    if (!gen::generuj(n, s))
        std::abort();
    return hotove[mist] = s;
}

double sekundCteni(const fs::path& p)
{
    const auto t0 = std::chrono::steady_clock::now();
    auto b = platform::readFile(p);
    benchmark::DoNotOptimize(b);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_NactiOblast(benchmark::State& state)
{
    const int mist = static_cast<int>(state.range(0));
    const fs::path s = oblast(mist);
    const std::string zaklad = std::to_string(mist / 1000);
    const auto bajtu = static_cast<std::int64_t>(fs::file_size(s / (zaklad + ".obl")));
    double nacteni = 0;
    int hran = 0;
    for (auto _ : state) {
        TOblast o;
        o.NastavSoubor(zaklad);
        const auto t0 = std::chrono::steady_clock::now();
        if (!o.Nacti(s, true, true))
            state.SkipWithError("load failed");
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(t); // the area's destruction afterwards is not loading
        nacteni += t;
        hran = o.Hrany->VratPocet();
    }
    // The plain read of the same bytes, best of a few (the file is in the page cache).
    double cteni = 1e9;
    for (int i = 0; i < 5; ++i)
        cteni = std::min(cteni, sekundCteni(s / (zaklad + ".obl")));
    const double zaJedno = nacteni / static_cast<double>(state.iterations());
    state.SetBytesProcessed(bajtu * state.iterations());
    state.counters["MB"] = static_cast<double>(bajtu) / 1e6;
    state.counters["paths"] = hran;
    state.counters["plainMB/s"] = static_cast<double>(bajtu) / 1e6 / cteni;
    state.counters["xPlainRead"] = zaJedno / cteni;
    state.counters["us/place"] = zaJedno * 1e6 / mist;
}
BENCHMARK(BM_NactiOblast)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_CtiSoubor(benchmark::State& state)
{
    const int mist = static_cast<int>(state.range(0));
    const fs::path p = oblast(mist) / (std::to_string(mist / 1000) + ".obl");
    for (auto _ : state) {
        auto b = platform::readFile(p);
        benchmark::DoNotOptimize(b);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(fs::file_size(p)) * state.iterations());
}
BENCHMARK(BM_CtiSoubor)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
