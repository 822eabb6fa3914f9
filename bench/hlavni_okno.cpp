// The main window's view refresh over a long route: the profile alone (a resize or a profile
// zoom), with the itinerary, and with the map frame; and one map frame at the end of a scroll.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>

#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "mapview/Mapa.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "tools/TrasaPresOblast.h"
#include "tools/gen/Generator.h"

namespace {

// One window with a generated area, its map view and a route of about 60 km, made once.
struct TProstredi {
    // Holds the settings and the generated map files, and deletes them when the static object goes
    // at program exit.
    QTemporaryDir tmp;
    // Stays null when the area could not be generated or loaded; the benchmarks then report an
    // error instead of running.
    TForm1* w = nullptr;
    int mist = 0;

    TProstredi()
    {
        // Comes before the window is made, so that user settings opened from here on in the native
        // format live in the temporary folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp.filePath(QStringLiteral("config")));
        const std::string mapy = tmp.filePath(QStringLiteral("Mapy")).toStdString() + "/";
        QDir().mkpath(QString::fromStdString(mapy));
        gen::Nastaveni n;
        n.mist = 3000;
        n.cislo = 5;
        if (!gen::generuj(n, mapy))
            return;
        auto* o = new TOblast;
        o->NastavSoubor("5");
        if (!o->Nacti(mapy, true, true))
            return;
        w = new TForm1;
        FNast->Prostredi.SlozkaMap = mapy;
        w->resize(1200, 800);
        w->show();
        // Lets the pending show and resize events run before the map is fitted to the window.
        QApplication::processEvents();
        w->Oblast = o;
        w->Mapa = new TMapa;
        w->NastavZobrazeniMapy();
        w->PrizpusobVelikost();
        w->BCelaMapaClick();
        // The window's field is a plain pointer, so the route is released from its smart pointer
        // to outlive this statement.
        w->Trasa = trasapresoblast::NajdiTrasu(*o, 60.0).release();
        w->ObnovZobrazeni(true, true, true, w->Progress, 100);
        mist = int(MistaTrasy(*w->Trasa).size());
    }
};

TProstredi& Prostredi()
{
    // Made at the first call, then shared by all the benchmarks and by the clean-up in main.
    static TProstredi p;
    return p;
}

void Obnova(benchmark::State& state, bool itinerar, bool mapa)
{
    // Fetched before the loop, so making the window and the route is not timed.
    TProstredi& p = Prostredi();
    if (!p.w) {
        state.SkipWithError("no window");
        return;
    }
    for (auto _ : state) {
        // Each refresh starts from the same progress value, whatever the one before left.
        p.w->Progress->setValue(0);
        p.w->ObnovZobrazeni(itinerar, mapa, false, p.w->Progress, 100);
    }
    state.counters["route places"] = p.mist;
}

// The two flags add the itinerary and the map frame to the profile, so the differences between the
// three times show what each part costs.
void BM_ObnovaProfilu(benchmark::State& state) { Obnova(state, false, false); }
void BM_ObnovaSItinerarem(benchmark::State& state) { Obnova(state, true, false); }
void BM_ObnovaSMapou(benchmark::State& state) { Obnova(state, true, true); }
BENCHMARK(BM_ObnovaProfilu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObnovaSItinerarem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObnovaSMapou)->Unit(benchmark::kMillisecond);

void BM_KonecPosuvu(benchmark::State& state)
{
    TProstredi& p = Prostredi();
    if (!p.w) {
        state.SkipWithError("no window");
        return;
    }
    // Sends only the event that ends a scroll; the benchmark itself does not move the scroll bar.
    for (auto _ : state)
        p.w->SBMapaVertScroll(KonecPosuvu);
}
BENCHMARK(BM_KonecPosuvu)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is made, which reads it; a platform chosen by the user is
    // kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (Prostredi().w) {
        Prostredi().w->TrasaZmenena = false;
        // The static environment outlives main, but widgets must be destroyed while QApplication
        // still exists, so the window is deleted here.
        delete Prostredi().w;
    }
    benchmark::Shutdown();
    return 0;
}
