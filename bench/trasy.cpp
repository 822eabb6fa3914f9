// Reading an area's stored routes: route records resolved against areas of growing size, so the
// time per route shows whether the ID lookups stay constant.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/TrasyOblasti.h"

namespace {

// A chain of n places joined by n - 1 paths, each with two profile points.
struct Retez {
    TUkazateleNaUzly uzly;
    TUkazateleNaHrany hrany;
    std::vector<TUzel*> mista;
    std::vector<THrana*> cesty;
    explicit Retez(int n)
    {
        for (int i = 0; i < n; ++i) {
            auto* u = new TUzel;
            u->ID = i;
            u->Vyska = 200 + (i % 50) * 3;
            uzly.Pridej(u);
            mista.push_back(u);
        }
        for (int i = 0; i + 1 < n; ++i) {
            auto* h = new THrana;
            h->ID = i;
            h->NastavUzel(1, mista[i]);
            h->NastavUzel(2, mista[i + 1]);
            h->Delka = 0.8;
            h->Profil->Pridej(0.3, 210);
            h->Profil->Pridej(0.6, 190);
            hrany.Pridej(h);
            cesty.push_back(h);
        }
    }
    ~Retez()
    {
        hrany.SmazVse();
        uzly.SmazVse();
    }
};

// 200 routes of 100 legs each, spread over the whole chain.
std::string zaznamy(Retez& r)
{
    TUkazateleNaTrasy trasy;
    const int n = static_cast<int>(r.mista.size());
    for (int k = 0; k < 200; ++k) {
        auto* t = new TTrasa;
        t->ID = k;
        const int start = static_cast<int>((static_cast<long long>(k) * 7919) % (n - 101));
        t->PridejStart(r.mista[start]);
        for (int i = 0; i < 100; ++i)
            t->PridejCestu(r.cesty[start + i], r.mista[start + i + 1]);
        trasy.Pridej(t);
    }
    std::string s = ZaznamyTras(trasy);
    trasy.SmazVse();
    return s;
}

void BM_NactiTrasy(benchmark::State& state)
{
    Retez r(static_cast<int>(state.range(0)));
    const std::string data = zaznamy(r);
    for (auto _ : state) {
        std::vector<std::unique_ptr<TTrasa>> trasy;
        auto c = CtiZaznamyTras(data, r.uzly, r.hrany, trasy);
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(trasy.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
    state.counters["routes/s"] = benchmark::Counter(200.0 * static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NactiTrasy)->Arg(25000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
