// Benchmarks of whole map frames on a generated 100 000-place area (SORDANA_BENCH_MIST sets
// another size) at 1920 x 1080, with a route, a GPS track and waypoints: the whole area and a
// 1:25 000 view, each against a bare painter pass drawing the frame's visible segments as plain
// one-pixel lines, on a picture of its own and again on the frame's.
// Generating the area takes minutes; with SORDANA_BENCH_SLOZKA set it is written into that folder
// once and loaded from there by later runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "gps/Gps.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "model/Trasa.h"
#include "tools/gen/Generator.h"
#include "tools/gen/Prochazka.h"

namespace {

constexpr int Sirka = 1920, Vyska = 1080;

TOblast& Oblast()
{
    static std::unique_ptr<TOblast> o = [] {
        gen::Nastaveni n;
        n.mist = 100000;
        // A smaller area for profiling runs: generating the full one takes minutes.
        if (const int m = qEnvironmentVariableIntValue("SORDANA_BENCH_MIST"); m > 0)
            n.mist = m;
        n.seed = 2026;
        std::unique_ptr<TOblast> a;
        if (const char* kde = std::getenv("SORDANA_BENCH_SLOZKA"); kde && *kde) {
            namespace fs = std::filesystem;
            const fs::path s = fs::path(kde) / ("mapa-" + std::to_string(n.mist));
            const fs::path znacka = s / "hotovo"; // written after the area: it is complete
            if (!fs::exists(znacka)) {
                fs::create_directories(s);
                if (!gen::generuj(n, s).Ok())
                    std::abort();
                std::ofstream(znacka) << "ok\n";
            }
            a = std::make_unique<TOblast>();
            a->NastavSoubor(std::to_string(n.cislo));
            if (!a->Nacti(s, true, true).Ok())
                std::abort();
        } else {
            a = gen::vytvorOblast(gen::rozvrhni(n));
        }
        a->SpocitejOkraje();
        return a;
    }();
    return *o;
}

// A walk of 40 legs from the area's centre, with a track beside it and a waypoint or geocache
// at every fourth of its places.
struct GpsATrasa {
    std::unique_ptr<TTrasa> trasa;
    TStat stat;
    explicit GpsATrasa(TOblast& o) : trasa(gen::prochazka(o, 40))
    {
        auto* stopa = new TTrack;
        int i = 0;
        for (const TUzel* u : MistaTrasy(*trasa)) {
            auto* b = new TPlt;
            b->ZemDelka = u->ZemDelka + 0.0015;
            b->ZemSirka = u->ZemSirka - 0.001;
            stopa->Pridej(b);
            if (i++ % 4 == 0) {
                auto* w = new TWpt;
                w->ZemDelka = u->ZemDelka - 0.002;
                w->ZemSirka = u->ZemSirka;
                w->Druh = i % 15;
                stat.Wpts.Pridej(w);
            }
        }
        stat.Tracks.Pridej(stopa);
    }
};

// The bare pass: background, then every visible segment as a plain line.
void HolyPruchod(QPainter& p, const THranyMapy& useky)
{
    p.fillRect(0, 0, Sirka, Vyska, Qt::white);
    p.setPen(QPen(Qt::black, 1));
    for (const THranaMapy& u : useky)
        p.drawLine(QLineF(u.x1, u.y1, u.x2, u.y2));
}

// Argument 0: the whole area; otherwise the scale 1:N about the centre of the area (1:100 000
// shows many paths at a coarse level, 1:25 000 a few at full detail).
void BM_Snimek(benchmark::State& state)
{
    TOblast& oblast = Oblast();
    QImage obraz(Sirka, Vyska, QImage::Format_RGB32);
    QImage holy(Sirka, Vyska, QImage::Format_RGB32);
    QPainter platno(&obraz);
    QPainter holyPlatno(&holy);
    TMapa m;
    m.Inicializuj(&oblast, nullptr, &platno, &ILItinerar(), 0, 0, Sirka, Vyska, 10, 1.0,
                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    static GpsATrasa gps(oblast);
    m.Stat = &gps.stat; // the GPS lists; the bounds stay the area's
    m.ZobrazCelouMapu();
    if (state.range(0) > 0)
        m.NastavMeritko(double(state.range(0)));

    using Hodiny = std::chrono::steady_clock;
    double snimek = 0, bare = 0, bareTamZe = 0;
    for (auto _ : state) {
        const auto t0 = Hodiny::now();
        m.Vykresli(gps.trasa.get(), nullptr, true, 2);
        const auto t1 = Hodiny::now();
        state.PauseTiming();
        HolyPruchod(holyPlatno, m.HranyMapy);
        const auto t2 = Hodiny::now();
        // The same pass on the frame's own picture and painter (its state kept for the next
        // frame, which paints every pixel again): two pictures of one process can lie in memory
        // that costs differently, and this ratio does not depend on it.
        platno.save();
        HolyPruchod(platno, m.HranyMapy);
        platno.restore();
        const auto t3 = Hodiny::now();
        state.ResumeTiming();
        snimek += std::chrono::duration<double, std::milli>(t1 - t0).count();
        bare += std::chrono::duration<double, std::milli>(t2 - t1).count();
        bareTamZe += std::chrono::duration<double, std::milli>(t3 - t2).count();
    }
    const double n = double(state.iterations());
    state.counters["ms_snimek"] = snimek / n;
    state.counters["ms_holy"] = bare / n;
    state.counters["pomer"] = bare > 0 ? snimek / bare : 0;
    state.counters["ms_holy_tamtez"] = bareTamZe / n;
    state.counters["pomer_tamtez"] = bareTamZe > 0 ? snimek / bareTamZe : 0;
    state.counters["useku"] = double(m.HranyMapy.size());
    state.counters["mist"] = double(m.UzlyMapy.size());
    state.counters["uroven"] = m.Uroven;
}
BENCHMARK(BM_Snimek)->Arg(0)->Arg(100000)->Arg(25000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
