// Time and peak memory of joining three generated neighbouring areas (10 000, 25 000 and 50 000
// places each) into one working area, with the growth over the sizes; the peak is also given
// against the bytes of the three area files.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bench/Halda.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "tools/gen/Sousede.h"

namespace fs = std::filesystem;

namespace {

QTemporaryDir& slozka()
{
    static QTemporaryDir d;
    return d;
}

// Three areas in a row of `mist` places each, generated once per size.
fs::path sousede(int mist)
{
    static std::map<int, fs::path> hotove;
    if (auto it = hotove.find(mist); it != hotove.end())
        return it->second;
    gen::NastaveniSousedu n;
    n.zaklad.mist = mist;
    n.zaklad.seed = 2026;
    n.cisla = {101, 102, 103};
    const fs::path s = fs::path(slozka().path().toStdString()) / std::to_string(mist);
    fs::create_directories(s);
    if (!gen::generujSousedy(n, s).Ok())
        std::abort();
    return hotove[mist] = s;
}

void BM_SpojTriOblasti(benchmark::State& state)
{
    const int mist = static_cast<int>(state.range(0));
    const fs::path s = sousede(mist);
    TStat stat;
    if (!stat.NactiHlavickyOblasti(s).Ok())
        std::abort();
    for (int c : {101, 102, 103})
        stat.OtevreneOblasti.Pridej(NajdiHlavickuOblasti(stat.Hlavicky, c));

    long long bajtu = 0;
    for (int c : {101, 102, 103})
        bajtu += static_cast<long long>(fs::file_size(s / (std::to_string(c) + ".obl")));
    long long spicka = 0;
    int mistVeSpojeni = 0;
    for (auto _ : state) {
        std::unique_ptr<TOblast> nic;
        const long long zaklad = halda::vUzivani.load();
        halda::spicka = zaklad;
        TVysledekSpojeni v = stat.NactiOblasti(s, nic, nullptr);
        if (!v.Ok())
            state.SkipWithError(v.Chyba.c_str());
        spicka = std::max(spicka, halda::spicka.load() - zaklad);
        mistVeSpojeni = v.Oblast ? v.Oblast->Uzly->VratPocet() : 0;
        state.PauseTiming();
        v.Oblast.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = static_cast<double>(spicka) / (1024.0 * 1024.0);
    state.counters["places"] = mistVeSpojeni;
    state.counters["filesMB"] = static_cast<double>(bajtu) / (1024.0 * 1024.0);
    state.counters["xPeakFiles"] = static_cast<double>(spicka) / static_cast<double>(bajtu);
    state.SetComplexityN(mist);
}
BENCHMARK(BM_SpojTriOblasti)
    ->Arg(10000)
    ->Arg(25000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
