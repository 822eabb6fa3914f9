// Speed of writing and reading 50 MB of tagged records against a plain pass over the same bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "model/Tridy.h"
#include "model/Zaznam.h"
#include "platform/Cisla.h"

namespace {

// 50 × 1 048 576, which is 52 428 800 bytes.
constexpr std::size_t kVelikost = 50u << 20;

// Records shaped like an area's places and paths: ID, name, reals, a text, a point list.
void zapisZaznamy(std::string& out, std::size_t velikost)
{
    TBody tvar;
    for (int i = 0; i < 12; ++i)
        tvar.Pridej(14.0 + i * 0.00137, 49.0 + i * 0.00091);
    int id = 0;
    // The size is tested only between records, so the output ends with a whole record and may run
    // a little past the target. The callers reserve 4096 bytes more for that.
    while (out.size() < velikost) {
        UlozPole(0, platform::formatInt(id), KonecPole, out);
        UlozPole(1, "Rozcest\xED pod Kl\xEDnovcem", KonecPole, out);
        // The ID shifts the coordinates so that the digits differ between records: ID 1000 gives
        // 14.124456 and 49.653321.
        UlozPole(2, platform::formatGeneral(14.123456 + id * 1e-6), KonecPole, out);
        UlozPole(3, platform::formatGeneral(49.654321 - id * 1e-6), KonecPole, out);
        // Runs through 300 to 999, so this field always has three digits.
        UlozPole(4, platform::formatInt(id % 700 + 300), KonecPole, out);
        UlozBody(5, tvar, KonecPole, out);
        // The last field carries the record terminator in place of the field one. This is what
        // separates one record from the next.
        UlozPole(6, "Turistick\xE1 zna\xE8ka, studánka", KonecZaznamu, out);
        ++id;
    }
}

const std::string& data()
{
    // Built on the first call and then shared by the benchmarks and main, so all reading is
    // measured on the same bytes.
    static const std::string d = [] {
        std::string s;
        s.reserve(kVelikost + 4096);
        zapisZaznamy(s, kVelikost);
        return s;
    }();
    return d;
}

// What a record parser does with its fields: numbers parsed, texts copied.
struct Soucet {
    double realy = 0;
    long long cela = 0;
    std::size_t texty = 0;
    long long zaznamy = 0;
};

// The codes must match those in zapisZaznamy: 0 and 4 are integers, 2, 3 and 5 go through the
// real-number parser, and the rest are copied as text. A value that does not parse returns false.
bool cti(Soucet& s, std::uint8_t kod, std::string_view h)
{
    switch (kod) {
    case 0:
    case 4:
        if (auto v = CtiCele(h)) {
            s.cela += *v;
            return true;
        }
        return false;
    case 2:
    case 3:
    case 5:
        if (auto v = CtiDesetinneOblasti(h)) {
            s.realy += *v;
            return true;
        }
        return false;
    default:
        // The temporary string is deliberate: its copy is the cost that a parser pays to keep a
        // text.
        s.texty += std::string(h).size();
        return true;
    }
}

Soucet ctiVse(const std::string& d)
{
    Soucet s;
    TObsluhaZaznamu o;
    o.pole = [&](std::uint8_t kod, std::string_view h) { return cti(s, kod, h); };
    o.konecZaznamu = [&](bool) { ++s.zaznamy; };
    ProjdiZaznamy(d, o);
    return s;
}

// The floor: one pass over the bytes in memory.
unsigned long long prostePrecteni(const std::string& d)
{
    // The sum needs more than 32 bits: 52 428 800 bytes of up to 255 can reach about 13.4 thousand
    // million.
    unsigned long long v = 0;
    for (unsigned char c : d)
        v += c;
    return v;
}

// Splits the data into fields without parsing or copying values, so the gap between this and
// ctiVse is the cost of handling the values.
std::size_t jenPole(const std::string& d)
{
    TCteckaZaznamu c(d);
    TPole p;
    std::size_t n = 0;
    while (c.CtiPole(p))
        n += p.hodnota.size();
    return n;
}

void BM_PlainRead(benchmark::State& st)
{
    // Fetched before the loop, so that building the data on first use is not timed.
    const auto& d = data();
    for (auto _ : st)
        benchmark::DoNotOptimize(prostePrecteni(d));
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * d.size()));
}

void BM_WalkFields(benchmark::State& st)
{
    const auto& d = data();
    for (auto _ : st)
        benchmark::DoNotOptimize(jenPole(d));
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * d.size()));
}

void BM_ReadRecords(benchmark::State& st)
{
    const auto& d = data();
    for (auto _ : st) {
        Soucet s = ctiVse(d);
        benchmark::DoNotOptimize(s);
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * d.size()));
}

void BM_WriteRecords(benchmark::State& st)
{
    std::size_t n = 0;
    for (auto _ : st) {
        // Allocating the output is part of the measured time. Reserving it up front keeps repeated
        // regrowth out.
        std::string out;
        out.reserve(kVelikost + 4096);
        zapisZaznamy(out, kVelikost);
        n = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * n));
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WalkFields)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMillisecond);

// Best of a few runs, in seconds.
template <typename F> double nejlepsi(F f)
{
    // The shortest of five runs is taken because interference from other work only adds time.
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

} // namespace

// Written out instead of using the library's macro because a summary follows the benchmarks. That
// summary runs even when a filter selects only some of them.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const auto& d = data();
    double prosty = nejlepsi([&] { benchmark::DoNotOptimize(prostePrecteni(d)); });
    double pole = nejlepsi([&] { benchmark::DoNotOptimize(jenPole(d)); });
    double cteni = nejlepsi([&] {
        Soucet s = ctiVse(d);
        benchmark::DoNotOptimize(s);
    });
    double zapis = nejlepsi([&] {
        std::string out;
        out.reserve(kVelikost + 4096);
        zapisZaznamy(out, kVelikost);
        benchmark::DoNotOptimize(out.data());
    });
    // The ratios divide by the plain pass: 12 ms plain and 60 ms of reading would print 5.00x.
    std::printf("%.1f MB of tagged records; time relative to a plain read of the same bytes "
                "(%.1f ms):\n  walk fields %.2fx, read records with numbers %.2fx, write records %.2fx\n",
                d.size() / 1048576.0, prosty * 1e3, pole / prosty, cteni / prosty, zapis / prosty);
    return 0;
}
