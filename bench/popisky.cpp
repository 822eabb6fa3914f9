// The label overlap test on 10 000 candidate labels of a full-screen map: the grid of the label
// layer against the plain test of every earlier box, and the whole label layer writing the
// names of 10 000 places in view.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "mapview/KresleniMist.h"
#include "mapview/Mapa.h"
#include "mapview/Popisky.h"
#include "model/Oblast.h"
#include "model/Uzel.h"

namespace {

constexpr int PocetKandidatu = 10000;

// Name-sized boxes over a 1920 x 1080 canvas, with a few two-line ones, in a fixed order.
const std::vector<TObdelnikPopisku>& Kandidati()
{
    static const std::vector<TObdelnikPopisku> k = [] {
        std::vector<TObdelnikPopisku> v;
        std::mt19937 n(7);
        std::uniform_int_distribution<int> x(0, 1920), y(0, 1080), w(24, 140), r(0, 9);
        for (int i = 0; i < PocetKandidatu; ++i) {
            // The initialisers run left to right, which fixes the order of the random draws. One
            // box in ten is 30 pixels high, the others 16. Boxes may reach past the canvas: a left
            // edge of 1920 with a width of 140 ends at 2060.
            const int l = x(n), t = y(n), h = r(n) == 0 ? 30 : 16;
            v.push_back({l, t, l + w(n), t + h});
        }
        return v;
    }();
    return k;
}

// Each iteration starts with an empty layer; one carried over would test the candidates against
// their own boxes from the pass before. The counter can be compared with that of KazdySKazdym,
// which gets the same candidates in the same order.
void Mrizka(benchmark::State& stav)
{
    std::size_t prijato = 0;
    for (auto _ : stav) {
        TPopiskyMapy p;
        for (const auto& b : Kandidati())
            p.RezervujPopisek(b.Vlevo, b.Nahore, b.Vpravo, b.Dole);
        prijato = p.Boxy().size();
        benchmark::DoNotOptimize(prijato);
    }
    stav.counters["accepted"] = double(prijato);
}
BENCHMARK(Mrizka)->Unit(benchmark::kMillisecond);

// The work for one candidate grows with the boxes accepted before it, so the vector has to start
// empty in each iteration here too.
void KazdySKazdym(benchmark::State& stav)
{
    std::size_t prijato = 0;
    for (auto _ : stav) {
        std::vector<TObdelnikPopisku> boxy;
        for (const auto& b : Kandidati())
            RezervujPopisekPrimo(boxy, b.Vlevo, b.Nahore, b.Vpravo, b.Dole);
        prijato = boxy.size();
        benchmark::DoNotOptimize(prijato);
    }
    stav.counters["accepted"] = double(prijato);
}
BENCHMARK(KazdySKazdym)->Unit(benchmark::kMillisecond);

// 10 000 places of importance 1 to 3 spread over a 1920 x 1080 view, names of 5 to 24 letters.
TOblast& Mista()
{
    static const std::unique_ptr<TOblast> o = [] {
        auto a = std::make_unique<TOblast>();
        std::mt19937 n(11);
        std::uniform_real_distribution<double> x(0.001, 0.999), y(0.001, 0.999);
        std::uniform_int_distribution<int> d(5, 24), dul(1, 3);
        for (int i = 0; i < PocetKandidatu; ++i) {
            auto* u = new TUzel;
            u->ID = i;
            // The ranges fit the view set in VrstvaPopisku: 0.192 degrees at 10000 pixels per
            // degree give 1920 pixels, 0.072 at 15000 give 1080. Latitude is subtracted because it
            // falls from the top edge at 50 downwards. The 0.001 margins keep places a pixel or
            // two inside the view.
            u->ZemDelka = 15 + 0.192 * x(n);
            u->ZemSirka = 50 - 0.072 * y(n);
            u->Dulezitost = dul(n);
            u->Druh = 1;
            std::string jmeno(std::size_t(d(n)), 'a');
            // A capital, then letters running on from it, with a space at every seventh position:
            // i = 0 and a length of 9 give "Abcdef hi".
            for (std::size_t j = 0; j < jmeno.size(); ++j)
                jmeno[j] = j == 0 ? char('A' + i % 26) : (j % 7 == 6 ? ' ' : char('a' + (i + j) % 26));
            u->Nazev = jmeno;
            a->Uzly->Pridej(u);
        }
        return a;
    }();
    return *o;
}

void VrstvaPopisku(benchmark::State& stav)
{
    QImage obraz(1920, 1080, QImage::Format_RGB32);
    QPainter p(&obraz);
    // Set up field by field instead of through Inicializuj. The corner and the scale have to match
    // the ranges in Mista, or places fall outside the view and fewer labels are tried.
    TMapa m;
    m.Oblast = &Mista();
    m.Platno = &p;
    m.SirkaPlatna = 1920;
    m.VyskaPlatna = 1080;
    m.Faktor = 1;
    m.PixeluNaStupenX = 10000;
    m.PixeluNaStupenY = 15000;
    m.DelkaVlevo = 15;
    m.SirkaNahore = 50;
    const TRadekPopisku radek{8, 12, 10, 9, 0, 0, 0};
    // Lives outside the loop so that the counter can read the boxes after the last pass.
    TPopiskyMapy boxy;
    for (auto _ : stav) {
        KresliMista(m, nullptr, nullptr, boxy, nullptr, &radek);
        benchmark::DoNotOptimize(boxy.Boxy().size());
    }
    stav.counters["accepted"] = double(boxy.Boxy().size());
}
BENCHMARK(VrstvaPopisku)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Has to precede the application object, which loads the platform plugin; offscreen needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
