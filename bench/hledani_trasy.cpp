// Benchmark of finding a route through ten passing places spread over a generated area of 20 000
// places: the first search of every leg, and the search again after an edit of the lists, which
// the leg cache serves.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "route/HledaniTrasy.h"
#include "model/Trasa.h"
#include "tools/gen/Generator.h"
#include "model/Uzel.h"

namespace {

class Okno : public TRozhraniHledaniTrasy {
public:
    THrana* VyberCestu(TUkazateleNaHrany& kandidati) override { return kandidati.VratPrvni(); }
    void Zprava(const char*, const std::string&, int, int) override {}
};

struct Uloha {
    std::unique_ptr<TOblast> oblast;
    std::vector<TPruchoziMisto> pruchozi;
    std::array<bool, 12> typy{};
    std::array<bool, 12> znaceni{};
    TNastaveniHledani n;
    Okno okno;

    Uloha()
    {
        gen::Nastaveni g;
        g.mist = 20000;
        g.seed = 3;
        g.objektu = 0;
        g.dat = 0;
        oblast = gen::vytvorOblast(gen::rozvrhni(g));
        oblast->SpocitejOkraje();
        typy.fill(true);
        n.typy = typy;
        n.znaceni = znaceni;
        n.jenZnacene = false;
        n.zakaz = false;
        // Ten places spread over the place list (in name order, so over the whole area): long
        // legs, most of them beyond the first pass's box.
        std::vector<TUzel*> mista;
        for (TUzel* u = oblast->Uzly->VratPrvni(); u; u = oblast->Uzly->VratDalsi())
            if (u->VratPocetHran() > 0)
                mista.push_back(u);
        for (size_t i = 0; i < 10; ++i)
            pruchozi.push_back({mista[i * mista.size() / 10], ""});
    }
};

Uloha& Data()
{
    static Uloha u;
    return u;
}

void BM_NajdiTrasuPoprve(benchmark::State& state)
{
    Uloha& u = Data();
    for (auto _ : state) {
        u.oblast->Mezivysledky->SmazVse();
        TTrasa* trasa = nullptr;
        NajdiTrasu(*u.oblast, u.pruchozi, {}, u.n, false, u.okno, nullptr, trasa);
        benchmark::DoNotOptimize(trasa);
        delete trasa;
    }
    state.counters["legs"] = double(u.pruchozi.size() - 1);
}
BENCHMARK(BM_NajdiTrasuPoprve)->Unit(benchmark::kMillisecond);

void BM_NajdiTrasuZnovu(benchmark::State& state)
{
    Uloha& u = Data();
    u.oblast->Mezivysledky->SmazVse();
    TTrasa* trasa = nullptr;
    NajdiTrasu(*u.oblast, u.pruchozi, {}, u.n, false, u.okno, nullptr, trasa);
    for (auto _ : state) {
        NajdiTrasu(*u.oblast, u.pruchozi, {}, u.n, false, u.okno, nullptr, trasa);
        benchmark::DoNotOptimize(trasa);
    }
    delete trasa;
}
BENCHMARK(BM_NajdiTrasuZnovu)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
