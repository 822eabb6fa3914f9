// Benchmarks of the diary files: reading and writing a diary text of 10 000 trips, and adding one
// member to a working archive that already holds 500 GPX files (the other members' data is only
// copied, so the time follows the archive's size, not the work of compressing it again).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <unistd.h>
#include <string>

#include "diary/Denik.h"
#include "platform/DatumCas.h"
#include "platform/Soubor.h"
#include "platform/ZipUprava.h"

namespace fs = std::filesystem;

namespace {

// A folder of the run's own, removed when the benchmarks end.
struct TSlozka {
    fs::path cesta = fs::temp_directory_path() / ("sordana-bench-denik-" + std::to_string(::getpid()));
    TSlozka() { fs::create_directories(cesta); }
    ~TSlozka()
    {
        std::error_code ec;
        fs::remove_all(cesta, ec);
    }
} slozka;

const fs::path& Slozka() { return slozka.cesta; }

std::string TextDesetiTisic()
{
    TDenik d({});
    std::mt19937 g(7);
    for (int i = 0; i < 10000; ++i) {
        auto* v = new TVylet;
        v->ID = i;
        v->Datum = *platform::encodeDate(2000 + i % 25, 1 + i % 12, 1 + i % 28);
        v->Nazev = "V\xFDlet na Sn\xEF\x9Eku " + std::to_string(i);
        v->Text = "Popis v\xFDletu\r\ndruh\xFD \xF8\xE1\x64\x65k " + std::to_string(g());
        v->Vzdalenost = (g() % 20000) / 100.0;
        v->PrumernaRychlost = 10 + (g() % 2000) / 100.0;
        v->Dopocitej();
        v->Pocasi = int(g() % 8);
        v->Vitr = int(g() % 6);
        v->Kolo = "Horsk\xE9";
        v->UlozenySoubor = i % 3 ? std::to_string(i) + ".gpx" : std::string();
        d.Pridej(v);
    }
    return d.Text();
}

void CteniDeniku(benchmark::State& state)
{
    const std::string text = TextDesetiTisic();
    const fs::path soubor = Slozka() / "velky.dnk";
    platform::writeFileAtomic(soubor, text);
    for (auto _ : state) {
        TDenik d({});
        if (!d.NactiZeSouboru(soubor) || d.VratPocet() != 10000)
            state.SkipWithError("the diary did not read back");
        benchmark::DoNotOptimize(d.VratPocet());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(CteniDeniku)->Unit(benchmark::kMillisecond);

void ZapisDeniku(benchmark::State& state)
{
    TDenik d({});
    d.CtiText(TextDesetiTisic());
    const fs::path soubor = Slozka() / "zapis.dnk";
    for (auto _ : state)
        if (!d.UlozDoSouboru(soubor))
            state.SkipWithError("the diary could not be written");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(soubor)));
}
BENCHMARK(ZapisDeniku)->Unit(benchmark::kMillisecond);

// A GPX file of about 60 KB, different for each member.
std::string Gpx(int n)
{
    std::string s = "<?xml version=\"1.0\"?><gpx version=\"1.1\"><trk><trkseg>\n";
    for (int i = 0; i < 1000; ++i)
        s += "<trkpt lat=\"" + std::to_string(49 + (n * 1000 + i) * 1e-6) + "\" lon=\"15." + std::to_string(i) +
             "\"><ele>" + std::to_string(300 + i % 50) + "</ele></trkpt>\n";
    return s + "</trkseg></trk></gpx>\n";
}

void PridaniClenu(benchmark::State& state)
{
    const fs::path archiv = Slozka() / "temp.dnz";
    TDenik d(archiv); // a new diary starts without a working archive
    {
        platform::TZipUprava z;
        std::string chyba;
        z.Otevri(archiv, true, chyba);
        for (int i = 0; i < 500; ++i)
            z.Pridej(std::to_string(i) + ".gpx", Gpx(i), chyba);
        z.Pridej("denik.dnk", "x", chyba);
        if (!z.Zavri(chyba))
            state.SkipWithError(chyba.c_str());
    }
    const std::string novy = Gpx(9999);
    int i = 0;
    for (auto _ : state) {
        if (!d.PridejClen(std::to_string(1000 + i++ % 4) + ".gpx", novy))
            state.SkipWithError("the member could not be added");
    }
    state.counters["archiv_MB"] = double(fs::file_size(archiv)) / 1e6;
}
BENCHMARK(PridaniClenu)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
