// Time and peak memory of joining three generated neighbouring areas (10 000, 25 000 and 50 000
// places each) into one working area, with the growth over the sizes; the peak is also given
// against the bytes of the three area files. A second pass loads the same three areas without
// joining them, the share of the join's time and peak that is the loader's.
// Generating the areas takes minutes at the largest size; with SORDANA_BENCH_SLOZKA set they are
// kept in that folder and reused by later runs.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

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

constexpr int kCisla[] = {101, 102, 103};

// Three areas in a row of `mist` places each, generated once per size (once at all with a kept
// folder: a marker file written after the areas says they are complete).
fs::path sousede(int mist)
{
    static std::map<int, fs::path> hotove;
    if (auto it = hotove.find(mist); it != hotove.end())
        return it->second;
    gen::NastaveniSousedu n;
    n.zaklad.mist = mist;
    n.zaklad.seed = 2026;
    n.cisla.assign(std::begin(kCisla), std::end(kCisla));
    const char* kde = std::getenv("SORDANA_BENCH_SLOZKA");
    const fs::path s = (kde && *kde ? fs::path(kde) : fs::path(slozka().path().toStdString())) /
                       ("spojeni-" + std::to_string(mist));
    const fs::path znacka = s / "hotovo";
    if (!fs::exists(znacka)) {
        fs::create_directories(s);
        if (!gen::generujSousedy(n, s).Ok())
            std::abort();
        std::ofstream(znacka) << "ok\n";
    }
    return hotove[mist] = s;
}

long long bajtuSouboru(const fs::path& s)
{
    long long bajtu = 0;
    for (int c : kCisla)
        bajtu += static_cast<long long>(fs::file_size(s / (std::to_string(c) + ".obl")));
    return bajtu;
}

void pocitadla(benchmark::State& state, long long spicka, long long bajtu, int mist)
{
    state.counters["peak_MB"] = static_cast<double>(spicka) / (1024.0 * 1024.0);
    state.counters["places"] = mist;
    state.counters["filesMB"] = static_cast<double>(bajtu) / (1024.0 * 1024.0);
    state.counters["xPeakFiles"] = static_cast<double>(spicka) / static_cast<double>(bajtu);
}

// Places per area, timed as they pass, with the growth over the sizes.
void velikosti(benchmark::internal::Benchmark* b)
{
    b->Arg(10000)->Arg(25000)->Arg(50000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();
}

void BM_SpojTriOblasti(benchmark::State& state)
{
    const int mist = static_cast<int>(state.range(0));
    const fs::path s = sousede(mist);
    TStat stat;
    if (!stat.NactiHlavickyOblasti(s).Ok())
        std::abort();
    for (int c : kCisla)
        stat.OtevreneOblasti.Pridej(NajdiHlavickuOblasti(stat.Hlavicky, c));

    const long long bajtu = bajtuSouboru(s);
    long long spicka = 0;
    long long vysledek = 0; // the working area the join leaves, linked
    int mistVeSpojeni = 0;
    for (auto _ : state) {
        std::unique_ptr<TOblast> nic;
        const long long zaklad = halda::vUzivani.load();
        halda::spicka = zaklad;
        TVysledekSpojeni v = stat.NactiOblasti(s, nic, nullptr);
        if (!v.Ok())
            state.SkipWithError(v.Chyba.c_str());
        spicka = std::max(spicka, halda::spicka.load() - zaklad);
        vysledek = halda::vUzivani.load() - zaklad;
        mistVeSpojeni = v.Oblast ? v.Oblast->Uzly->VratPocet() : 0;
        state.PauseTiming();
        v.Oblast.reset();
        state.ResumeTiming();
    }
    pocitadla(state, spicka, bajtu, mistVeSpojeni);
    // What the peak holds beyond the result: the join's own working memory.
    state.counters["result_MB"] = static_cast<double>(vysledek) / (1024.0 * 1024.0);
    state.SetComplexityN(mist);
}
BENCHMARK(BM_SpojTriOblasti)->Apply(velikosti);

// The three areas loaded unlinked, as the join loads them, and held together.
void BM_NactiTriOblasti(benchmark::State& state)
{
    const int mist = static_cast<int>(state.range(0));
    const fs::path s = sousede(mist);
    const long long bajtu = bajtuSouboru(s);
    long long spicka = 0;
    long long drzeno = 0; // the three loaded areas
    int mistCelkem = 0;
    for (auto _ : state) {
        const long long zaklad = halda::vUzivani.load();
        halda::spicka = zaklad;
        std::vector<std::unique_ptr<TOblast>> oblasti;
        mistCelkem = 0;
        for (int c : kCisla) {
            auto a = std::make_unique<TOblast>();
            a->NastavSoubor(std::to_string(c));
            const TVysledekNacteni r = a->Nacti(s, false, true, {}, nullptr, 0);
            if (!r.Ok())
                state.SkipWithError(r.Chyba.c_str());
            mistCelkem += a->Uzly->VratPocet();
            oblasti.push_back(std::move(a));
        }
        spicka = std::max(spicka, halda::spicka.load() - zaklad);
        drzeno = halda::vUzivani.load() - zaklad;
        state.PauseTiming();
        oblasti.clear();
        state.ResumeTiming();
    }
    pocitadla(state, spicka, bajtu, mistCelkem);
    state.counters["held_MB"] = static_cast<double>(drzeno) / (1024.0 * 1024.0);
    state.SetComplexityN(mist);
}
BENCHMARK(BM_NactiTriOblasti)->Apply(velikosti);

} // namespace

BENCHMARK_MAIN();
