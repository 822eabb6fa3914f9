// Benchmarks of the map checker over areas of 25 000 and 100 000 places made here: the whole run
// of its four rule groups, and the similar-position rule alone, so that a cost growing with the
// square of the places shows.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <cmath>
#include <vector>

#include "editing/Kontrolor.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Trasa.h"
#include "model/Uzel.h"

namespace {

// An area of `mist` places on a jittered grid 0.8 km apart (one place in fifty beside another,
// closer than the checker's 30 m), joined to their east and north neighbours by paths with a
// profile point every 200 m, one in seven of them steep.
std::unique_ptr<TOblast> vytvor(int mist)
{
    auto o = std::make_unique<TOblast>();
    o->Trasy = std::make_unique<TUkazateleNaTrasy>();
    std::mt19937 nahoda(46);
    std::uniform_real_distribution<double> posun(-0.002, 0.002);
    const int sloupcu = static_cast<int>(std::sqrt(static_cast<double>(mist)));
    const double dx = 0.011, dy = 0.0072;
    std::vector<TUzel*> mista;
    mista.reserve(static_cast<std::size_t>(mist));
    for (int i = 0; i < mist; ++i) {
        auto* u = new TUzel;
        u->ID = i + 1;
        u->Nazev = "Misto " + std::to_string(i + 1);
        u->Druh = i % 5 == 0 ? 21 : 2;
        u->Dulezitost = i % 1000 == 0 ? 1 : 5;
        u->Vyska = 300 + (i % 97);
        if (i % 50 == 49) {
            u->ZemDelka = mista.back()->ZemDelka + 0.0001;
            u->ZemSirka = mista.back()->ZemSirka;
        } else {
            u->ZemDelka = 15.2 + (i % sloupcu) * dx + posun(nahoda);
            u->ZemSirka = 49.3 + (i / sloupcu) * dy + posun(nahoda);
        }
        o->Uzly->Pridej(u);
        mista.push_back(u);
    }
    int id = 1;
    auto spoj = [&](TUzel* a, TUzel* b) {
        auto* h = new THrana;
        h->ID = id++;
        h->Typ = 1 + id % 11;
        h->NastavUzel(1, a);
        h->NastavUzel(2, b);
        h->IDUzlu1 = a->ID;
        h->IDUzlu2 = b->ID;
        h->Delka = SpocitejVzdalenostKm(a->ZemDelka, a->ZemSirka, b->ZemDelka, b->ZemSirka);
        for (double d = 0.2; d < h->Delka; d += 0.2)
            h->Profil->Pridej(d, a->Vyska + (id % 7 == 0 ? 100 * d : 10 * d));
        a->PridejHranu(h);
        b->PridejHranu(h);
        o->Hrany->Pridej(h);
    };
    for (int i = 0; i < mist; ++i) {
        if ((i + 1) % sloupcu != 0 && i + 1 < mist)
            spoj(mista[static_cast<std::size_t>(i)], mista[static_cast<std::size_t>(i + 1)]);
        if (i + sloupcu < mist)
            spoj(mista[static_cast<std::size_t>(i)], mista[static_cast<std::size_t>(i + sloupcu)]);
    }
    return o;
}

TOblast& oblast(int mist)
{
    static std::map<int, std::unique_ptr<TOblast>> hotove;
    auto& o = hotove[mist];
    if (!o)
        o = vytvor(mist);
    return *o;
}

void BM_Kontrola(benchmark::State& state)
{
    TOblast& o = oblast(static_cast<int>(state.range(0)));
    std::size_t radku = 0;
    for (auto _ : state) {
        const auto nalezy = ZkontrolujOblast(o, TLimityKontroly{}, std::filesystem::temp_directory_path());
        radku = nalezy.size();
        benchmark::DoNotOptimize(radku);
    }
    state.counters["mist"] = o.Uzly->VratPocet();
    state.counters["cest"] = o.Hrany->VratPocet();
    state.counters["radku"] = static_cast<double>(radku);
}
BENCHMARK(BM_Kontrola)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PodobnePolohy(benchmark::State& state)
{
    TOblast& o = oblast(static_cast<int>(state.range(0)));
    std::vector<const TUzel*> mista;
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi())
        mista.push_back(u);
    std::size_t paru = 0;
    for (auto _ : state) {
        paru = PodobnePolohy(mista, 30).size();
        benchmark::DoNotOptimize(paru);
    }
    state.counters["paru"] = static_cast<double>(paru);
}
BENCHMARK(BM_PodobnePolohy)->Arg(10000)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The plain comparison of every place with every other one, for the ratio at 10 000 places.
void BM_PodobnePolohyPrimo(benchmark::State& state)
{
    TOblast& o = oblast(static_cast<int>(state.range(0)));
    std::vector<const TUzel*> mista;
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi())
        mista.push_back(u);
    std::size_t paru = 0;
    for (auto _ : state) {
        paru = PodobnePolohyPrimo(mista, 30).size();
        benchmark::DoNotOptimize(paru);
    }
    state.counters["paru"] = static_cast<double>(paru);
}
BENCHMARK(BM_PodobnePolohyPrimo)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
