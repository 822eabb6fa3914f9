// Benchmark of the route search: one leg between places at opposite corners of generated trail
// graphs (10 000, 100 000 and 1 000 000 places) and of the real area 900, timed against the
// Boost Graph Library's one-to-all Dijkstra over the same passable paths (on its graph made
// beforehand, and with making that graph from the area counted in, the counterpart of a search
// right after a change of the graph's shape, which makes the search's compact graph again); the
// search right after an edit of one path or place, against one without (also on a grid of a
// million places made here); the plain search with a linear minimum scan is timed on the
// smallest graph to show the difference. The search against Dijkstra is also timed side by side,
// in alternating batches, which a loaded machine sways far less than two separate runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "route/Hledani.h"
#include "model/Trasa.h"
#include "tests/route/HledaniReferencni.h"
#include "tools/gen/Generator.h"

namespace {

using GrafBgl = boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property,
                                      boost::property<boost::edge_weight_t, double>>;

// Every path kind and marking allowed, the shortest route: the search and Dijkstra then weigh
// the same arcs the same way.
struct Nastaveni {
    std::array<bool, 12> typy;
    std::array<bool, 12> znaceni;
    TNastaveniHledani n;
    Nastaveni()
    {
        typy.fill(true);
        znaceni.fill(true);
        n.typy = typy;
        n.znaceni = znaceni;
        n.jenZnacene = false;
        n.preference = 0;
        n.zakaz = false;
    }
};

struct Graf {
    std::unique_ptr<TOblast> oblast;
    std::vector<TUzel*> mista; // in list order
    TUzel* od = nullptr;
    TUzel* k = nullptr;
    GrafBgl bgl;
    std::size_t iOd = 0;
    TStavHledani stav;
};

// The places of the largest part of the graph, and in it the two at opposite corners (smallest
// and largest longitude + latitude).
void Pripravit(Graf& g, const Nastaveni& s)
{
    for (TUzel* u = g.oblast->Uzly->VratPrvni(); u; u = g.oblast->Uzly->VratDalsi())
        g.mista.push_back(u);
    std::map<const TUzel*, std::size_t> index;
    for (std::size_t i = 0; i < g.mista.size(); ++i)
        index.emplace(g.mista[i], i);
    g.bgl = GrafBgl(g.mista.size());
    for (std::size_t i = 0; i < g.mista.size(); ++i) {
        TUzel* a = g.mista[i];
        for (THrana* h : a->Hrany()) {
            TUzel* b = h->Uzel1 == a ? h->Uzel2 : h->Uzel1;
            if (b && b != a && ZjistiPruchodnost(*h, a, s.typy, s.znaceni, false, false))
                boost::add_edge(i, index.at(b), h->Delka, g.bgl);
        }
    }
    // Parts by a walk over the paths in both directions.
    std::vector<int> dil(g.mista.size(), -1);
    std::vector<int> velikost;
    for (std::size_t i = 0; i < g.mista.size(); ++i) {
        if (dil[i] >= 0)
            continue;
        const int d = static_cast<int>(velikost.size());
        velikost.push_back(0);
        std::vector<std::size_t> zasobnik{i};
        dil[i] = d;
        while (!zasobnik.empty()) {
            const std::size_t u = zasobnik.back();
            zasobnik.pop_back();
            ++velikost.back();
            for (THrana* h : g.mista[u]->Hrany()) {
                const std::size_t v = index.at(h->Uzel1 == g.mista[u] ? h->Uzel2 : h->Uzel1);
                if (dil[v] < 0) {
                    dil[v] = d;
                    zasobnik.push_back(v);
                }
            }
        }
    }
    const int nejvetsi = static_cast<int>(std::max_element(velikost.begin(), velikost.end()) - velikost.begin());
    std::size_t iMin = 0, iMax = 0;
    bool prvni = true;
    for (std::size_t i = 0; i < g.mista.size(); ++i) {
        if (dil[i] != nejvetsi)
            continue;
        const double s1 = g.mista[i]->ZemDelka + g.mista[i]->ZemSirka;
        if (prvni || s1 < g.mista[iMin]->ZemDelka + g.mista[iMin]->ZemSirka)
            iMin = i;
        if (prvni || s1 > g.mista[iMax]->ZemDelka + g.mista[iMax]->ZemSirka)
            iMax = i;
        prvni = false;
    }
    g.od = g.mista[iMin];
    g.k = g.mista[iMax];
    g.iOd = iMin;
}

const Nastaveni& Volby()
{
    static const Nastaveni s;
    return s;
}

Graf& Generovany(int mist)
{
    static std::map<int, std::unique_ptr<Graf>> grafy;
    auto& g = grafy[mist];
    if (!g) {
        g = std::make_unique<Graf>();
        gen::Nastaveni n;
        n.mist = mist;
        n.seed = 7;
        n.objektu = 4;
        n.dat = 0;
        g->oblast = gen::vytvorOblast(gen::rozvrhni(n));
        Pripravit(*g, Volby());
    }
    return *g;
}

// A square grid of places with paths to the right and upward neighbours, made directly: the
// generator's areas of a million places take too long to make for a quick run. Named like the
// generator's places, in name order.
Graf& Mrizka(int strana)
{
    static std::map<int, std::unique_ptr<Graf>> grafy;
    auto& g = grafy[strana];
    if (!g) {
        g = std::make_unique<Graf>();
        g->oblast = std::make_unique<TOblast>();
        std::vector<TUzel*> mista;
        std::uint32_t x = 7;
        auto nahoda = [&x] { return (x = x * 1664525u + 1013904223u) >> 8; };
        for (int i = 0; i < strana * strana; ++i) {
            auto* u = new TUzel;
            u->ID = i + 1;
            char nazev[16];
            std::snprintf(nazev, sizeof nazev, "M%08d", i);
            u->Nazev = nazev;
            u->ZemDelka = 15.0 + 0.001 * (i % strana) + 0.0002 * static_cast<double>(nahoda() % 100) / 100.0;
            u->ZemSirka = 49.0 + 0.001 * (i / strana) + 0.0002 * static_cast<double>(nahoda() % 100) / 100.0;
            g->oblast->Uzly->Pridej(u);
            mista.push_back(u);
        }
        int id = 1;
        auto cesta = [&](TUzel* a, TUzel* b) {
            auto* h = new THrana;
            h->ID = id++;
            h->Uzel1 = a;
            h->Uzel2 = b;
            h->Delka = 0.07 + 0.03 * static_cast<double>(nahoda() % 1000) / 1000.0;
            a->PridejHranu(h);
            b->PridejHranu(h);
            g->oblast->Hrany->Pridej(h);
        };
        for (int i = 0; i < strana * strana; ++i) {
            if (i % strana + 1 < strana)
                cesta(mista[static_cast<std::size_t>(i)], mista[static_cast<std::size_t>(i + 1)]);
            if (i + strana < strana * strana)
                cesta(mista[static_cast<std::size_t>(i)], mista[static_cast<std::size_t>(i + strana)]);
        }
        Pripravit(*g, Volby());
    }
    return *g;
}

Graf* Skutecny()
{
    static std::unique_ptr<Graf> g;
    static bool zkouseno = false;
    if (!zkouseno) {
        zkouseno = true;
        const std::filesystem::path slozka = std::filesystem::path(SORDANA_SHARED_DIR) / "data" / "areas";
        if (!std::filesystem::exists(slozka / "900.obl"))
            return nullptr;
        auto o = std::make_unique<TOblast>();
        o->NastavSoubor("900");
        if (!o->Nacti(slozka, true, true).Ok())
            return nullptr;
        g = std::make_unique<Graf>();
        g->oblast = std::move(o);
        Pripravit(*g, Volby());
    }
    return g.get();
}

// Seconds per iteration of each timed run, for the ratios printed at the end.
std::map<std::string, double>& Casy()
{
    static std::map<std::string, double> c;
    return c;
}

// Ratios of the side-by-side runs, for the lines printed at the end.
std::map<std::string, double>& PomeryVedleSebe()
{
    static std::map<std::string, double> p;
    return p;
}

// The processor time of this thread: the machine may be shared, and waiting for a processor
// would otherwise count against whichever run happened to wait.
double CasVlakna()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <class F>
void Zmer(benchmark::State& state, const std::string& klic, F&& f)
{
    const double t0 = CasVlakna();
    for (auto _ : state)
        f();
    const double s = CasVlakna() - t0;
    if (state.iterations() > 0)
        Casy()[klic] = s / static_cast<double>(state.iterations());
}

void Hledani(benchmark::State& state, Graf* g, const std::string& nazev)
{
    if (!g) {
        state.SkipWithError("../shared is missing: the real area is not available");
        return;
    }
    TUkazateleNaTrasy useky;
    double delka = 0;
    int usazeno = 0;
    // The search keeps a compact copy of the graph, as Dijkstra below gets its graph made
    // beforehand: one search first, so that both are timed on a graph at hand.
    VyhledejUsek(*g->oblast->Uzly, useky, g->stav, g->od, g->k, nullptr, Volby().n, nullptr, nullptr, 0);
    useky.SmazVse();
    const int sestaveni = g->stav.PocetSestaveni();
    Zmer(state, "ours " + nazev, [&] {
        TUkazateleNaHrany kandidati;
        TTrasa* t = VyhledejUsek(*g->oblast->Uzly, useky, g->stav, g->od, g->k, nullptr, Volby().n, &kandidati,
                                 nullptr, 0);
        delka = t ? t->Delka : -1;
        usazeno = g->stav.PosledniUsazeno();
        useky.SmazVse();
    });
    state.counters["rebuilt"] = g->stav.PocetSestaveni() - sestaveni;
    state.counters["places"] = static_cast<double>(g->mista.size());
    state.counters["arcs"] = static_cast<double>(boost::num_edges(g->bgl));
    state.counters["settled"] = usazeno;
    state.counters["km"] = delka;
}

// A search right after a change that may alter the graph's shape (a path or place added or
// removed): the compact graph is made again first. Its counterpart is Dijkstra that makes its
// graph from the area.
void HledaniPoZmeneTvaru(benchmark::State& state, Graf* g, const std::string& nazev)
{
    if (!g) {
        state.SkipWithError("../shared is missing: the real area is not available");
        return;
    }
    TUkazateleNaTrasy useky;
    Zmer(state, "ours after a change of shape " + nazev, [&] {
        ZaznamenejZmenuGrafu();
        TTrasa* t = VyhledejUsek(*g->oblast->Uzly, useky, g->stav, g->od, g->k, nullptr, Volby().n, nullptr,
                                 nullptr, 0);
        benchmark::DoNotOptimize(t);
        useky.SmazVse();
    });
}

// The edits of one path or place an editor makes, each undone by the next call (`zpet`). They
// touch the path and place in the middle of the route searched, so that the search meets them.
struct Uprava {
    const char* nazev;
    void (*proved)(Graf& g, THrana* cesta, TUzel* misto, bool zpet);
};
const std::array<Uprava, 5> kUpravy = {{
    {"path length",
     [](Graf&, THrana* h, TUzel*, bool zpet) {
         h->Delka = zpet ? h->Delka / 1.5 : h->Delka * 1.5;
         ZaznamenejZmenuCesty(*h);
     }},
    {"path kind",
     [](Graf&, THrana* h, TUzel*, bool) {
         h->Typ = h->Typ == 3 ? 4 : 3;
         ZaznamenejZmenuCesty(*h);
     }},
    {"path marking",
     [](Graf&, THrana* h, TUzel*, bool zpet) {
         h->SeznamCyklo.NactiZTextu(zpet ? "" : "5;");
         ZaznamenejZmenuCesty(*h);
     }},
    {"place moved",
     [](Graf&, THrana*, TUzel* u, bool zpet) {
         u->ZemDelka += zpet ? -0.001 : 0.001;
         u->ZemSirka += zpet ? -0.001 : 0.001;
         ZaznamenejZmenuMista(*u);
     }},
    {"place renamed",
     [](Graf& g, THrana*, TUzel* u, bool zpet) {
         u->Nazev = zpet ? u->Nazev.substr(2) : "A " + u->Nazev;
         g.oblast->Uzly->Odstran(u);
         g.oblast->Uzly->PridejPodleNazvu(u);
         ZaznamenejZmenuMista(*u);
     }},
}};

// The route of the benchmark's leg, searched once: its places and paths; false (with the
// benchmark skipped) without the real area or without a route.
bool NajdiTrasu(benchmark::State& state, Graf* g, std::vector<TUzel*>& mista, std::vector<THrana*>& cesty)
{
    if (!g) {
        state.SkipWithError("../shared is missing: the real area is not available");
        return false;
    }
    TUkazateleNaTrasy useky;
    TTrasa* nalezena = VyhledejUsek(*g->oblast->Uzly, useky, g->stav, g->od, g->k, nullptr, Volby().n, nullptr,
                                    nullptr, 0);
    if (!nalezena) {
        state.SkipWithError("no route");
        return false;
    }
    mista = MistaTrasy(*nalezena);
    cesty = CestyTrasy(*nalezena);
    useky.SmazVse();
    return true;
}

// A search right after one edit of a path or place; only the search is timed, the edit is not.
void HledaniPoUprave(benchmark::State& state, Graf* g, const std::string& nazev, const Uprava& uprava)
{
    std::vector<TUzel*> mista;
    std::vector<THrana*> cesty;
    if (!NajdiTrasu(state, g, mista, cesty))
        return;
    THrana* cesta = cesty[cesty.size() / 2];
    TUzel* misto = mista[mista.size() / 2];
    TUkazateleNaTrasy useky;
    const int sestaveni = g->stav.PocetSestaveni();
    double cas = 0;
    bool zpet = false;
    auto hledej = [&] {
        const double t0 = CasVlakna();
        TTrasa* t = VyhledejUsek(*g->oblast->Uzly, useky, g->stav, g->od, g->k, nullptr, Volby().n, nullptr,
                                 nullptr, 0);
        benchmark::DoNotOptimize(t);
        useky.SmazVse();
        return CasVlakna() - t0;
    };
    // Each search after an edit is followed by one without (nothing changed since), untimed by the
    // benchmark: their ratio, taken within moments of each other, is what a loaded machine sways
    // least.
    std::vector<double> pomery;
    for (auto _ : state) {
        state.PauseTiming();
        uprava.proved(*g, cesta, misto, zpet);
        zpet = !zpet;
        state.ResumeTiming();
        const double poUprave = hledej();
        cas += poUprave;
        state.PauseTiming();
        const double bez = hledej();
        if (bez > 0)
            pomery.push_back(poUprave / bez);
        state.ResumeTiming();
    }
    if (zpet) // leave the area as it was for the benchmarks after this one
        uprava.proved(*g, cesta, misto, true);
    if (state.iterations() > 0)
        Casy()["ours after an edit (" + std::string(uprava.nazev) + ") " + nazev] =
            cas / static_cast<double>(state.iterations());
    if (!pomery.empty()) {
        std::sort(pomery.begin(), pomery.end());
        PomeryVedleSebe()["after an edit (" + std::string(uprava.nazev) + ") " + nazev] = pomery[pomery.size() / 2];
    }
    state.counters["rebuilt"] = g->stav.PocetSestaveni() - sestaveni;
}

// Making the route object alone (places, paths, profile, climb), for the same route as the
// search finds: the part of a search's time that Dijkstra, which returns only distances, has no
// counterpart for.
void Trasa(benchmark::State& state, Graf* g, const std::string& nazev)
{
    std::vector<TUzel*> mista;
    std::vector<THrana*> cesty;
    if (!NajdiTrasu(state, g, mista, cesty))
        return;
    int bodu = 0;
    Zmer(state, "route " + nazev, [&] {
        auto* t = new TTrasa();
        t->PridejStart(mista.front());
        for (std::size_t i = 0; i < cesty.size(); ++i)
            t->PridejCestu(cesty[i], mista[i + 1]);
        benchmark::DoNotOptimize(t->Delka);
        bodu = t->Profil->VratPocet();
        delete t;
    });
    state.counters["paths"] = static_cast<double>(cesty.size());
    state.counters["profile points"] = bodu;
}

void Dijkstra(benchmark::State& state, Graf* g, const std::string& nazev)
{
    if (!g) {
        state.SkipWithError("../shared is missing: the real area is not available");
        return;
    }
    std::vector<double> d(g->mista.size());
    std::vector<std::size_t> p(g->mista.size());
    Zmer(state, "bgl " + nazev, [&] {
        boost::dijkstra_shortest_paths(g->bgl, g->iOd, boost::distance_map(d.data()).predecessor_map(p.data()));
        benchmark::DoNotOptimize(d.data());
    });
    const auto iK = static_cast<std::size_t>(std::find(g->mista.begin(), g->mista.end(), g->k) - g->mista.begin());
    state.counters["km"] = d[iK];
    state.counters["reached"] = static_cast<double>(
        std::count_if(d.begin(), d.end(), [](double x) { return x < std::numeric_limits<double>::max(); }));
}

// The search and Dijkstra in turns, a batch of each per iteration, on the same graph between the
// same places and by the same clock: run one after the other, as above, each meets whatever load
// the shared machine has during its own seconds, and their ratio swings with it. Here both meet
// the same load; the median of the batch ratios is printed.
void VedleSebe(benchmark::State& state, Graf* g, const std::string& nazev)
{
    if (!g) {
        state.SkipWithError("../shared is missing: the real area is not available");
        return;
    }
    TUkazateleNaTrasy useky;
    VyhledejUsek(*g->oblast->Uzly, useky, g->stav, g->od, g->k, nullptr, Volby().n, nullptr, nullptr, 0);
    useky.SmazVse();
    std::vector<double> d(g->mista.size());
    std::vector<std::size_t> p(g->mista.size());
    double delka = 0;
    auto nase = [&] {
        TUkazateleNaHrany kandidati;
        TTrasa* t = VyhledejUsek(*g->oblast->Uzly, useky, g->stav, g->od, g->k, nullptr, Volby().n, &kandidati,
                                 nullptr, 0);
        delka = t ? t->Delka : -1;
        useky.SmazVse();
    };
    auto bgl = [&] {
        boost::dijkstra_shortest_paths(g->bgl, g->iOd, boost::distance_map(d.data()).predecessor_map(p.data()));
        benchmark::DoNotOptimize(d.data());
    };
    // A batch of about a millisecond of the search, so that reading the clock costs nothing.
    double t0 = CasVlakna();
    nase();
    const double jedno = CasVlakna() - t0;
    const int davka = static_cast<int>(std::clamp(1e-3 / std::max(jedno, 1e-9), 1.0, 1000.0));
    std::vector<double> pomery;
    double nasCelkem = 0, bglCelkem = 0;
    for (auto _ : state) {
        t0 = CasVlakna();
        for (int i = 0; i < davka; ++i)
            nase();
        const double t1 = CasVlakna();
        for (int i = 0; i < davka; ++i)
            bgl();
        const double t2 = CasVlakna();
        nasCelkem += t1 - t0;
        bglCelkem += t2 - t1;
        if (t2 > t1)
            pomery.push_back((t1 - t0) / (t2 - t1));
    }
    if (pomery.empty())
        return;
    std::sort(pomery.begin(), pomery.end());
    PomeryVedleSebe()[nazev] = pomery[pomery.size() / 2];
    const auto iK = static_cast<std::size_t>(std::find(g->mista.begin(), g->mista.end(), g->k) - g->mista.begin());
    state.counters["km"] = delka;
    state.counters["bgl km"] = d[iK];
    state.counters["batch"] = davka;
    state.counters["pairs"] = static_cast<double>(pomery.size());
    state.counters["ratio of sums"] = bglCelkem > 0 ? nasCelkem / bglCelkem : 0;
}

// Dijkstra as a program over this model would have to run it: the graph made from the area's
// places and paths first (they may have changed since the last search), then the search.
void DijkstraZOblasti(benchmark::State& state, Graf* g, const std::string& nazev)
{
    if (!g) {
        state.SkipWithError("../shared is missing: the real area is not available");
        return;
    }
    double km = 0;
    Zmer(state, "bgl+graph " + nazev, [&] {
        std::unordered_map<const TUzel*, std::size_t> index;
        std::vector<TUzel*> mista;
        for (TUzel* u = g->oblast->Uzly->VratPrvni(); u; u = g->oblast->Uzly->VratDalsi())
            if (index.emplace(u, mista.size()).second)
                mista.push_back(u);
        GrafBgl bgl(mista.size());
        for (std::size_t i = 0; i < mista.size(); ++i)
            for (THrana* h : mista[i]->Hrany()) {
                TUzel* b = h->Uzel1 == mista[i] ? h->Uzel2 : h->Uzel1;
                if (b && b != mista[i] && ZjistiPruchodnost(*h, mista[i], Volby().typy, Volby().znaceni, false, false))
                    boost::add_edge(i, index.at(b), h->Delka, bgl);
            }
        std::vector<double> d(mista.size());
        std::vector<std::size_t> p(mista.size());
        boost::dijkstra_shortest_paths(bgl, index.at(g->od), boost::distance_map(d.data()).predecessor_map(p.data()));
        km = d[index.at(g->k)];
    });
    state.counters["km"] = km;
}

void Plne(benchmark::State& state, Graf* g)
{
    TUkazateleNaTrasy useky;
    Zmer(state, "plain", [&] {
        TUkazateleNaHrany kandidati;
        TTrasa* t = referencni::Vyhledej(*g->oblast->Uzly, useky, g->od, g->k, nullptr, Volby().n, &kandidati);
        benchmark::DoNotOptimize(t);
        useky.SmazVse();
    });
}

const std::vector<std::pair<std::string, int>> kVelikosti = {{"10000", 10000}, {"100000", 100000}, {"1000000", 1000000}};

} // namespace

int main(int argc, char** argv)
{
    for (const auto& [nazev, mist] : kVelikosti) {
        const int m = mist;
        benchmark::RegisterBenchmark(("Hledani/generated/" + nazev).c_str(),
                                     [m, nazev](benchmark::State& s) { Hledani(s, &Generovany(m), nazev); })
            ->Unit(benchmark::kMillisecond);
        for (const Uprava& u : kUpravy)
            benchmark::RegisterBenchmark(("HledaniAfterEdit/" + std::string(u.nazev) + "/generated/" + nazev).c_str(),
                                         [m, nazev, &u](benchmark::State& s) { HledaniPoUprave(s, &Generovany(m), nazev, u); })
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("HledaniAfterShapeChange/generated/" + nazev).c_str(),
                                     [m, nazev](benchmark::State& s) { HledaniPoZmeneTvaru(s, &Generovany(m), nazev); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("RouteObject/generated/" + nazev).c_str(),
                                     [m, nazev](benchmark::State& s) { Trasa(s, &Generovany(m), nazev); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("DijkstraBgl/generated/" + nazev).c_str(),
                                     [m, nazev](benchmark::State& s) { Dijkstra(s, &Generovany(m), nazev); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("DijkstraBglWithGraph/generated/" + nazev).c_str(),
                                     [m, nazev](benchmark::State& s) { DijkstraZOblasti(s, &Generovany(m), nazev); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SideBySide/generated/" + nazev).c_str(),
                                     [m, nazev](benchmark::State& s) { VedleSebe(s, &Generovany(m), nazev); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
    }
    {
        const std::string nazev = "grid1000000";
        benchmark::RegisterBenchmark(("Hledani/" + nazev).c_str(),
                                     [nazev](benchmark::State& s) { Hledani(s, &Mrizka(1000), nazev); })
            ->Unit(benchmark::kMillisecond);
        for (const Uprava& u : kUpravy)
            benchmark::RegisterBenchmark(("HledaniAfterEdit/" + std::string(u.nazev) + "/" + nazev).c_str(),
                                         [nazev, &u](benchmark::State& s) { HledaniPoUprave(s, &Mrizka(1000), nazev, u); })
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("DijkstraBgl/" + nazev).c_str(),
                                     [nazev](benchmark::State& s) { Dijkstra(s, &Mrizka(1000), nazev); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("SideBySide/" + nazev).c_str(),
                                     [nazev](benchmark::State& s) { VedleSebe(s, &Mrizka(1000), nazev); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(2.0);
    }
    benchmark::RegisterBenchmark("Hledani/area900", [](benchmark::State& s) { Hledani(s, Skutecny(), "area900"); })
        ->Unit(benchmark::kMillisecond);
    for (const Uprava& u : kUpravy)
        benchmark::RegisterBenchmark(("HledaniAfterEdit/" + std::string(u.nazev) + "/area900").c_str(),
                                     [&u](benchmark::State& s) { HledaniPoUprave(s, Skutecny(), "area900", u); })
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("HledaniAfterShapeChange/area900",
                                 [](benchmark::State& s) { HledaniPoZmeneTvaru(s, Skutecny(), "area900"); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("RouteObject/area900", [](benchmark::State& s) { Trasa(s, Skutecny(), "area900"); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DijkstraBgl/area900", [](benchmark::State& s) { Dijkstra(s, Skutecny(), "area900"); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DijkstraBglWithGraph/area900",
                                 [](benchmark::State& s) { DijkstraZOblasti(s, Skutecny(), "area900"); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SideBySide/area900", [](benchmark::State& s) { VedleSebe(s, Skutecny(), "area900"); })
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    benchmark::RegisterBenchmark("PlainScan/generated/10000", [](benchmark::State& s) { Plne(s, &Generovany(10000)); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const auto& c = Casy();
    std::vector<std::string> nazvy;
    for (const auto& [nazev, mist] : kVelikosti)
        nazvy.push_back(nazev);
    nazvy.push_back("grid1000000");
    nazvy.push_back("area900");
    for (const std::string& n : nazvy) {
        const auto a = c.find("ours " + n), b = c.find("bgl " + n), bg = c.find("bgl+graph " + n);
        if (const auto v = PomeryVedleSebe().find(n); v != PomeryVedleSebe().end())
            std::printf("ratio ours/BGL Dijkstra side by side (median of batch pairs) %-8s %.3f %s\n", n.c_str(),
                        v->second, v->second <= 1.0 ? "(at most 1.0)" : "(ABOVE 1.0)");
        if (a == c.end())
            continue;
        if (b != c.end()) {
            const double r = a->second / b->second;
            std::printf("ratio ours/BGL Dijkstra on its prebuilt graph   %-8s %.3f %s\n", n.c_str(), r,
                        r <= 1.0 ? "(at most 1.0)" : "(ABOVE 1.0)");
        }
        const auto t = c.find("route " + n);
        if (b != c.end() && t != c.end()) {
            const double r = (a->second - t->second) / b->second;
            std::printf("ratio ours without making the route object/BGL   %-8s %.3f %s\n", n.c_str(), r,
                        r <= 1.0 ? "(at most 1.0)" : "(ABOVE 1.0)");
        }
        if (bg != c.end()) {
            const double r = a->second / bg->second;
            std::printf("ratio ours/BGL Dijkstra with its graph from the area %-8s %.3f %s\n", n.c_str(), r,
                        r <= 1.0 ? "(at most 1.0)" : "(ABOVE 1.0)");
            if (const auto e = c.find("ours after a change of shape " + n); e != c.end()) {
                const double re = e->second / bg->second;
                std::printf("ratio ours after a change of shape/BGL with its graph from the area %-8s %.3f\n", n.c_str(),
                            re);
            }
        }
        for (const Uprava& u : kUpravy)
            if (const auto e = c.find("ours after an edit (" + std::string(u.nazev) + ") " + n); e != c.end()) {
                const double r = e->second / a->second;
                std::printf("ratio ours after an edit (%s)/without an edit %-8s %.3f %s\n", u.nazev, n.c_str(), r,
                            r <= 2.0 ? "(at most 2.0)" : "(ABOVE 2.0)");
            }
        for (const Uprava& u : kUpravy)
            if (const auto v = PomeryVedleSebe().find("after an edit (" + std::string(u.nazev) + ") " + n);
                v != PomeryVedleSebe().end())
                std::printf("ratio ours after an edit (%s)/without, side by side (median) %-8s %.3f %s\n", u.nazev,
                            n.c_str(), v->second, v->second <= 2.0 ? "(at most 2.0)" : "(ABOVE 2.0)");
    }
    const auto pl = c.find("plain"), o = c.find("ours 10000");
    if (pl != c.end() && o != c.end())
        std::printf("plain scan / ours on 10000 places: %.0f times slower\n", pl->second / o->second);
    return 0;
}
