// Speed of loading and linking generated areas (25 000, 50 000 and 100 000 places with one and a
// half paths per place, with shapes and profiles) against a plain read of the same bytes and
// against a floor pass that only splits the bytes into fields and converts the numbers; and the
// heap the loaded area holds, against its file bytes.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bench/Halda.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Zaznam.h"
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

// What a field holds, for the floor pass: an integer, a real, a ';'-ended list of integers (a
// seam list "area-place;" counts as one too), or a text that is left as it stands.
enum class Druh { Text, Cele, Realne, SeznamCelych };

Druh druhPole(int skupina, int kod)
{
    switch (skupina) {
    case 0:
        if (kod >= 10 && kod <= 13)
            return Druh::Realne;
        return kod == 0 || kod == 1 || (kod >= 6 && kod <= 9) || kod == 15 || kod == 16 ? Druh::Cele : Druh::Text;
    case 1:
        switch (kod) {
        case 0: case 3: case 7: case 8: return Druh::Cele;
        case 2: case 4: case 5: return Druh::Realne;
        case 12: return Druh::SeznamCelych;
        default: return Druh::Text;
        }
    case 2:
        switch (kod) {
        case 0: case 1: case 2: case 4: case 5: case 6: case 10: case 15: case 22: case 23: return Druh::Cele;
        case 3: case 8: case 9: return Druh::Realne;
        case 17: case 19: case 20: return Druh::SeznamCelych;
        default: return Druh::Text;
        }
    case 3: return kod <= 3 ? Druh::Cele : Druh::Text;
    case 4:
        if (kod == 4)
            return Druh::Realne;
        return kod == 0 || kod == 2 || kod == 3 || kod == 6 ? Druh::Cele : Druh::Text;
    default: return Druh::Text;
    }
}

// The floor of any loader: the bytes split into groups, records and fields, every number field
// converted with std::from_chars, nothing kept. Returns a sum so that nothing is left out.
double projdiSPrevodem(std::string_view data)
{
    TCteckaZaznamu c(data);
    auto typ = c.CtiBajt();
    int skupina = typ ? *typ : -1;
    double soucet = 0;
    TPole p;
    while (c.CtiPole(p)) {
        const char* z = p.hodnota.data();
        const char* k = z + p.hodnota.size();
        switch (druhPole(skupina, p.kod)) {
        case Druh::Cele: {
            int v = 0;
            std::from_chars(z, k, v);
            soucet += v;
            break;
        }
        case Druh::Realne: {
            double v = 0;
            std::from_chars(z, k, v);
            soucet += v;
            break;
        }
        case Druh::SeznamCelych:
            while (z < k) {
                int v = 0;
                z = std::from_chars(z, k, v).ptr;
                soucet += v;
                ++z; // the ';' or '-' after the number
            }
            break;
        case Druh::Text:
            soucet += static_cast<double>(p.hodnota.size());
            break;
        }
        if (p.konec == KonecSkupiny) {
            typ = c.CtiBajt();
            if (!typ)
                break;
            skupina = *typ;
        }
    }
    return soucet;
}

template <typename F> double nejlepsiZ(int kolik, F f)
{
    double best = 1e9;
    for (int i = 0; i < kolik; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

void BM_NactiOblast(benchmark::State& state)
{
    const int mist = static_cast<int>(state.range(0));
    const fs::path s = oblast(mist);
    const std::string zaklad = std::to_string(mist / 1000);
    const auto bajtu = static_cast<std::int64_t>(fs::file_size(s / (zaklad + ".obl")));
    double nacteni = 0;
    double nejlepsi = 1e9; // the fastest load, beside the mean: the machine is shared
    int hran = 0;
    long long halda = 0;
    // The floor pass also runs once after each load, so that the mean of both is taken over the
    // same stretch of a shared machine's load.
    const auto bajty = platform::readFile(s / (zaklad + ".obl"));
    if (!bajty) {
        state.SkipWithError("read failed");
        return;
    }
    double podlahySoucet = 0;
    double podlahaNejlepsi = 1e9;
    for (auto _ : state) {
        TOblast o;
        o.NastavSoubor(zaklad);
        const long long predtim = halda::vUzivani.load();
        const auto t0 = std::chrono::steady_clock::now();
        if (!o.Nacti(s, true, true))
            state.SkipWithError("load failed");
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(t); // the area's destruction afterwards is not loading
        halda = halda::vUzivani.load() - predtim;
        nacteni += t;
        nejlepsi = std::min(nejlepsi, t);
        hran = o.Hrany->VratPocet();
        const auto p0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(projdiSPrevodem(*bajty));
        const double tp = std::chrono::duration<double>(std::chrono::steady_clock::now() - p0).count();
        podlahySoucet += tp;
        podlahaNejlepsi = std::min(podlahaNejlepsi, tp);
    }
    // The floor pass over the same bytes, in memory, best of a few.
    const double podlaha = nejlepsiZ(5, [&] { benchmark::DoNotOptimize(projdiSPrevodem(*bajty)); });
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
    state.counters["floorMB/s"] = static_cast<double>(bajtu) / 1e6 / podlaha;
    state.counters["xFloor"] = zaJedno / podlaha;
    // Best against best, as the floor and the plain read are taken.
    state.counters["bestMB/s"] = static_cast<double>(bajtu) / 1e6 / nejlepsi;
    state.counters["xFloorBest"] = nejlepsi / podlaha;
    // Each load against the floor pass run right after it: mean against mean, best against best.
    const double podlahaPrumer = podlahySoucet / static_cast<double>(state.iterations());
    state.counters["floorMeanMB/s"] = static_cast<double>(bajtu) / 1e6 / podlahaPrumer;
    state.counters["xFloorMean"] = zaJedno / podlahaPrumer;
    state.counters["xFloorPairBest"] = nejlepsi / podlahaNejlepsi;
    state.counters["heapMB"] = static_cast<double>(halda) / 1e6;
    state.counters["xHeapFile"] = static_cast<double>(halda) / static_cast<double>(bajtu);
    state.counters["us/place"] = zaJedno * 1e6 / mist;
}
// At least a few loads of the largest area, so that its numbers are not those of one load alone.
BENCHMARK(BM_NactiOblast)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1.5);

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
