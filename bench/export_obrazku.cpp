// Benchmarks of the picture export: the map with the profile strip below it, rendered and saved as
// JPEG, at 600 x 600, 750 x 500 and 10000 x 2000 over a generated area with a long route. Each
// run prints its time and the peak memory it took above what was resident before it, also as a
// multiple of one full-size picture (4 bytes a pixel): the large export must stay within two.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "publishing/ExportObrazku.h"
#include "settings/Nastaveni.h"
#include "tools/TrasaPresOblast.h"
#include "tools/gen/Generator.h"

namespace {

struct Data {
    std::unique_ptr<TOblast> oblast;
    std::unique_ptr<TTrasa> trasa;
    TNastaveni nastaveni;
    Data()
    {
        gen::Nastaveni n;
        n.mist = 3000;
        n.seed = 11;
        n.cislo = 77;
        oblast = gen::vytvorOblast(gen::rozvrhni(n));
        trasa = trasapresoblast::NajdiTrasu(*oblast, 40.0, 5);
    }
};

Data& data()
{
    static Data d;
    return d;
}

// A value of /proc/self/status in kB.
long long Status(const char* klic)
{
    std::ifstream f("/proc/self/status");
    for (std::string r; std::getline(f, r);)
        if (r.rfind(klic, 0) == 0)
            return std::stoll(r.substr(std::string(klic).size()));
    return 0;
}

// Resets the peak resident size to what is resident now (Linux 4.0 and later).
void VynulujSpicku()
{
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}

void BM_ExportMapyAProfilu(benchmark::State& state)
{
    Data& d = data();
    const int W = int(state.range(0)), H = int(state.range(1));
    TVolbyObrazku v;
    v.SirkaMapyProfilu = W;
    v.VyskaMapyProfilu = H;
    v.TloustkaMapyProfilu = std::max(100, H / 3);
    v.Poloha = PolohaDole;
    TPodkladyObrazku z;
    z.Trasa = d.trasa.get();
    z.Oblast = d.oblast.get();
    z.Obrazky = &ILItinerar();
    z.Nastaveni = &d.nastaveni;
    QTemporaryDir tmp;
    const std::filesystem::path soubor = tmp.filePath(QStringLiteral("export.jpg")).toStdString();
    double spicka = 0, kresleni = 0;
    for (auto _ : state) {
        const long long pred = Status("VmRSS:");
        VynulujSpicku();
        {
            QImage o;
            if (VykresliStrankuObrazku(StrankaMapaProfil, o, v, z) != TDuvodObrazku::Nakresleno) {
                state.SkipWithError("nothing drawn");
                return;
            }
            kresleni = std::max(kresleni, double(Status("VmHWM:") - pred) * 1024.0);
            const TUlozeniObrazku u = UlozObrazek(std::move(o), soubor, 80);
            if (!u.Ok) {
                state.SkipWithError(u.Chyba.c_str());
                return;
            }
        }
        spicka = std::max(spicka, double(Status("VmHWM:") - pred) * 1024.0);
    }
    const double obrazek = 4.0 * W * H;
    state.counters["peakMB"] = spicka / 1e6;
    state.counters["xPicture"] = spicka / obrazek;
    state.counters["xDrawing"] = kresleni / obrazek;
    state.counters["routeKm"] = d.trasa->Delka;
}
BENCHMARK(BM_ExportMapyAProfilu)->Args({600, 600})->Args({750, 500})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportMapyAProfilu)->Args({10000, 2000})->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
