// Benchmarks of a long route's itinerary and statistics, and of its elevation profile with one
// pixel column per 10 m: 300 km over a generated area, 30 000 columns.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "mapview/Piktogramy.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "platform/Radek.h"
#include "route/Itinerar.h"
#include "route/Profil.h"
#include "tools/TrasaPresOblast.h"
#include "tools/gen/Generator.h"

namespace {

// Members are destroyed in reverse order, so the route goes while the area it was found in still
// exists. Keep the area declared first.
struct Data {
    std::unique_ptr<TOblast> oblast;
    std::unique_ptr<TTrasa> trasa;
    Data()
    {
        // The fixed seed gives the same area in each run, so that times can be compared.
        gen::Nastaveni n;
        n.mist = 4000;
        n.seed = 11;
        n.cislo = 77;
        oblast = gen::vytvorOblast(gen::rozvrhni(n));
        trasa = trasapresoblast::NajdiTrasu(*oblast, 300.0, 5);
    }
};

// Both benchmarks call this before their loops, so generating the area and finding the route are
// not timed, and both measure the same route.
const Data& data()
{
    static const Data d;
    return d;
}

void BM_VyplnItinerar(benchmark::State& state)
{
    const Data& d = data();
    const TModelRychlosti model;
    std::vector<platform::TRadek> itinerar, statistika;
    for (auto _ : state) {
        VyplnItinerar(*d.trasa, &itinerar, TNazvyKonstant::Vestavene(), &model, statistika, true, true, 2,
                      nullptr, 100);
        benchmark::DoNotOptimize(itinerar.data());
    }
    // The length of the route that was found, to be read beside the 300 km asked of NajdiTrasu.
    state.counters["km"] = d.trasa->Delka;
    state.counters["rows"] = static_cast<double>(itinerar.size());
    state.counters["points"] = d.trasa->Profil->VratPocet();
}
BENCHMARK(BM_VyplnItinerar)->Unit(benchmark::kMillisecond);

// Scale, columns and the drawing with every layer on, as the main window draws at each refresh.
void BM_VykresliProfil(benchmark::State& state)
{
    const Data& d = data();
    const TPismoProfilu pismo{QFont(QStringLiteral("Calibri"), 10), 0x000000};
    // 40 pixels more each way than the 30000 x 300 given to SpocitejMeritko. 300 km over 30000
    // columns make 10 m a column.
    QImage obraz(30000 + 40, 300 + 40, QImage::Format_RGB32);
    int sloupcu = 0;
    for (auto _ : state) {
        // A new profile in each iteration, so that no scale or columns are left from the one
        // before and the settings are timed too.
        TProfil profil;
        profil.NastavZobrazeni(true, true, true, true, true, true, true, true, &pismo, false, true, false, true);
        profil.NastavBarvy(true, 0x9F6B00, 0x9FE2FF, true, 0x9F6B00, 0xFFFFFF, 0x9F6B00, 0x9F9E6E, 0x9FE2FF,
                           0x000000, 0xFFFFFF);
        // Vykresli is passed no painter, so the one handed to NastavOsy has to stay open until the
        // drawing is done.
        QPainter painter(&obraz);
        std::string meritko;
        profil.NastavOsy(&painter, nullptr, true, true, false, false, true, true, &meritko, 1.0, 1.0, nullptr);
        profil.SpocitejMeritko(*d.trasa, 30000, 300, 0, 1000);
        profil.Vykresli(&ILItinerar(), obraz.width(), obraz.height(), 0, 100);
        sloupcu = profil.VratSirku();
    }
    state.counters["columns"] = sloupcu;
}
BENCHMARK(BM_VykresliProfil)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // A platform chosen in the environment is kept; otherwise offscreen lets the run do without a
    // display. The application object reads the variable, so it is set before.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
