// Reading a GPX track of 100 000 points, made here, and the same file read by gpsbabel into
// unicsv for comparison: the ratio of the two times is printed (below 1: ours is faster).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "gps/GpxCteni.h"
#include "platform/Cisla.h"
#include "platform/Soubor.h"

namespace {

// Times the reading of one generated GPX track, first repeatedly under the benchmark library, then
// as the best of three runs against gpsbabel started through the shell. Soubor makes the track on
// its first call and gives the same path to both readers and to the final removal. This count sets
// the size of the file and is also what the benchmark expects to read back.
constexpr int PocetBodu = 100000;

const std::filesystem::path& Soubor()
{
    // The static initialiser writes the file once; the process number in the folder name keeps
    // runs at the same time apart.
    static const std::filesystem::path cesta = [] {
        const auto slozka = std::filesystem::temp_directory_path() / ("sordana-bench-gpx-" + std::to_string(::getpid()));
        std::filesystem::create_directories(slozka);
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"bench\" "
                        "xmlns=\"http://www.topografix.com/GPX/1/1\">\n <trk>\n  <name>Bench</name>\n  <trkseg>\n";
        for (int i = 0; i < PocetBodu; ++i) {
            // One point a second, with the day carried in the date: point 90061 gets
            // 2019-07-02T01:01:01Z.
            const int sek = i % 60, min = (i / 60) % 60, hod = (i / 3600) % 24;
            char cas[40];
            std::snprintf(cas, sizeof cas, "2019-07-%02dT%02d:%02d:%02dZ", 1 + i / 86400, hod, min, sek);
            s += "   <trkpt lat=\"";
            platform::appendGeneral(s, 49.1 + i * 1e-6);
            s += "\" lon=\"";
            platform::appendGeneral(s, 16.5 + i * 1.3e-6);
            s += "\">\n    <ele>";
            platform::appendGeneral(s, 300 + (i % 400) * 0.25);
            s += "</ele>\n    <time>";
            s += cas;
            s += "</time>\n   </trkpt>\n";
        }
        s += "  </trkseg>\n </trk>\n</gpx>\n";
        const auto soubor = slozka / "track.gpx";
        if (!platform::writeFileAtomic(soubor, s))
            std::fprintf(stderr, "bench_gpx: the file %s could not be written\n", soubor.c_str());
        return soubor;
    }();
    return cesta;
}

void CteniGpx(benchmark::State& stav)
{
    for (auto _ : stav) {
        TGpx g;
        const TVysledekGpx r = NactiZGpx(g, Soubor());
        // A reader that stopped early would look fast, so the track and point counts are checked
        // too.
        if (!r.Ok() || g.Tracks.VratPocet() != 1 || g.Tracks.front()->VratPocet() != PocetBodu)
            stav.SkipWithError("the file was not read whole");
        benchmark::DoNotOptimize(g.Tracks.front());
    }
    stav.SetItemsProcessed(stav.iterations() * PocetBodu);
}
BENCHMARK(CteniGpx)->Unit(benchmark::kMillisecond);

// The best of a few runs, in seconds.
template <class F>
double Nejlepsi(F f)
{
    // The shortest run counts, as other load on the machine can only lengthen one. A single failed
    // run makes the whole result -1.
    double nej = 1e300;
    for (int i = 0; i < 3; ++i) {
        const auto a = std::chrono::steady_clock::now();
        if (!f())
            return -1;
        nej = std::min(nej, std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count());
    }
    return nej;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double nase = Nejlepsi([] {
        TGpx g;
        return NactiZGpx(g, Soubor()).Ok();
    });
    const std::string prikaz = "gpsbabel -t -i gpx -f '" + Soubor().string() + "' -o unicsv -F /dev/null 2>/dev/null";
    // This time includes starting the shell and gpsbabel, while ours is measured inside the
    // process.
    const double babel = Nejlepsi([&] { return std::system(prikaz.c_str()) == 0; });
    // Nejlepsi gives -1 when the command fails, for instance when gpsbabel is not installed, and a
    // ratio would then mean nothing.
    if (babel <= 0)
        std::printf("gpx: gpsbabel is not available, no ratio\n");
    else
        std::printf("gpx: reading %d points: ours %.3f s, gpsbabel to unicsv %.3f s, ratio %.2f (goal: below 1)\n",
                    PocetBodu, nase, babel, nase / babel);
    std::error_code ec;
    // The parent is the folder made for this run; with the error code a failed removal does not
    // throw.
    std::filesystem::remove_all(Soubor().parent_path(), ec);
    return 0;
}
