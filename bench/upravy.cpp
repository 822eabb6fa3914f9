// Benchmarks of the edit journal and the list queries on large areas: replaying an edit file of
// mixed changes (one line per ten places) and filling the place list for a one-letter prefix.
// Both run over areas of two sizes, so that a cost growing faster than the area shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/Dotazy.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Upravy.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "platform/Soubor.h"
#include "tools/gen/Generator.h"

#include <QLocale>

namespace fs = std::filesystem;

namespace {

// The seed and area number are fixed, so a given size yields the same settings in every run and
// only the place count varies. The number 77 also names the edit file that priprava writes,
// 77.txt, so the two must change together.
gen::Nastaveni nastaveni(int mist)
{
    gen::Nastaveni n;
    n.mist = mist;
    n.seed = 5;
    n.cislo = 77;
    return n;
}

// Copies the list's pointers into a vector, so that steps can pick places by index. The vector
// does not own them: a slot must be cleared once its place is deleted.
std::vector<TUzel*> mista(TOblast& o)
{
    std::vector<TUzel*> v;
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi())
        v.push_back(u);
    return v;
}

std::vector<THrana*> cesty(TOblast& o)
{
    std::vector<THrana*> v;
    for (THrana* h = o.Hrany->VratPrvni(); h; h = o.Hrany->VratDalsi())
        v.push_back(h);
    return v;
}

// Counts change lines only. The start and end markers in the report are skipped, so the result can
// be compared with the number of lines asked for.
std::size_t pocetZmen(const TOblast& o)
{
    std::size_t n = 0;
    for (const auto& r : o.Report)
        n += r != ZurnalZacatek && r != ZurnalKonec;
    return n;
}

// An edit file of `radku` change lines made by editing one copy of the area: renamed and moved
// places, changed paths and objects, new places joined by new paths, deleted paths and places.
std::string souborUprav(const gen::GenOblast& g, std::size_t radku)
{
    // The edits go into a copy built from g. The benchmark later builds its own from the same g,
    // so the old texts in the file match the area being replayed.
    auto o = gen::vytvorOblast(g);
    std::vector<TUzel*> m = mista(*o);
    std::vector<THrana*> c = cesty(*o);
    // One change line is the prefix, the old text, the separator and the new text. The caller has
    // to take the old text before touching the object, or both halves would be equal.
    auto uprava = [&](const std::string& stary, const std::string& novy) {
        PridejUpravu(*o, std::string(ZurnalUprava) + stary + std::string(ZurnalOddelovac) + novy);
    };
    // New IDs start one above the highest in use, so created places and paths cannot collide with
    // those of the area.
    int noveID = o->Uzly->ZjistiNejvyssiID() + 1;
    int noveIDCesty = o->Hrany->ZjistiNejvyssiID(nullptr) + 1;
    std::size_t krok = 0;
    // Lines are counted rather than steps, because a step on a deleted place logs nothing while a
    // creation logs two lines. The total can therefore pass the target: at 1249 of 1250, a
    // creation ends the loop at 1251.
    while (pocetZmen(*o) < radku) {
        // A stride of 7919, a prime, scatters the edits. With 12 500 places, steps 0, 1 and 2 pick
        // 0, 7919 and 3338, and no index repeats before all have been used.
        const std::size_t i = (krok * 7919) % m.size();
        TUzel* u = m[i];
        // The step is raised as the case is chosen, so the bodies see the next number: step 2
        // selects case 2 but computes with 3.
        switch (krok++ % 8) {
        case 0:
        case 1: {
            if (!u)
                break;
            const std::string stary = u->PrevedNaText();
            u->Nazev += " nov\xe9";
            u->ZemSirka += 0.00005;
            uprava(stary, u->PrevedNaText());
            break;
        }
        case 2:
        case 3: {
            // The path list is rebuilt after deletions, so this index works on live pointers.
            // Paths made in case 4 can be picked only after the next rebuild.
            THrana* h = c[(krok * 104729) % c.size()];
            if (!h)
                break;
            const std::string stary = h->PrevedNaText();
            h->KratkaPoznamka = "upraveno " + std::to_string(krok);
            h->MinutyTam += 1;
            uprava(stary, h->PrevedNaText());
            break;
        }
        case 4: {
            if (!u)
                break;
            auto* n = new TUzel;
            n->ID = noveID++;
            n->Nazev = "Nov\xe9 m\xedsto " + std::to_string(krok);
            n->ZemDelka = u->ZemDelka + 0.002;
            n->ZemSirka = u->ZemSirka + 0.001;
            o->Uzly->Pridej(n);
            // The place is logged before the path that ends in it, so a replay already has the
            // place when it reads the path line.
            PridejUpravu(*o, std::string(ZurnalVytvoreni) + n->PrevedNaText());
            auto* h = new THrana;
            h->ID = noveIDCesty++;
            // The ends are kept as pointers and as IDs, and both places list the path as well. All
            // three have to agree, since later steps may write out or delete this path.
            h->NastavUzel(1, u);
            h->NastavUzel(2, n);
            h->IDUzlu1 = u->ID;
            h->IDUzlu2 = n->ID;
            h->Delka = 0.2;
            u->PridejHranu(h);
            n->PridejHranu(h);
            o->Hrany->Pridej(h);
            PridejUpravu(*o, std::string(ZurnalVytvoreni) + h->PrevedNaText());
            break;
        }
        case 5: {
            if (!u)
                break;
            SmazMisto(*o, u, nullptr, fs::path("/nonexistent"), nullptr, "", "", {});
            // The slot is emptied, not removed, which keeps the size and thus the stride
            // unchanged. Later steps that land here log nothing. The paths are collected anew
            // because some may have gone with the place.
            m[i] = nullptr;
            c = cesty(*o);
            break;
        }
        case 6: {
            // The object is looked up by an ID below the object count. The lower bound of 1 avoids
            // a division by zero in an area without objects, and an ID that is not found just
            // skips the step.
            TEntita* e = o->Entity->NajdiPodleID(static_cast<int>(krok % std::max(1, o->Entity->VratPocet())));
            if (!e)
                break;
            const std::string stary = e->PrevedNaText();
            e->Nazev += " upraveno";
            uprava(stary, e->PrevedNaText());
            break;
        }
        case 7: {
            THrana* h = c[(krok * 15485863) % c.size()];
            if (!h)
                break;
            SmazCestu(*o, h, nullptr, fs::path("/nonexistent"), nullptr, "", "", {});
            c = cesty(*o);
            break;
        }
        }
    }
    std::string text;
    for (const auto& r : o->Report)
        if (r != ZurnalZacatek && r != ZurnalKonec)
            text += r + "\r\n";
    return text;
}

struct Priprava {
    gen::GenOblast g;
    fs::path slozka;
    std::size_t radku = 0;
};

// Builds the layout and the edit file once per size and keeps them until the program ends. The map
// holds pointers, so a returned reference stays valid when another size is added.
const Priprava& priprava(int mist)
{
    static std::map<int, std::unique_ptr<Priprava>> hotove;
    auto& p = hotove[mist];
    if (!p) {
        p = std::make_unique<Priprava>();
        p->g = gen::rozvrhni(nastaveni(mist));
        p->slozka = fs::temp_directory_path() / ("sordana-bench-upravy-" + std::to_string(mist));
        fs::create_directories(p->slozka);
        const std::string text = souborUprav(p->g, static_cast<std::size_t>(mist / 10));
        // The lines are counted from the finished text because souborUprav may write slightly more
        // than the 1250 or 5000 asked for.
        p->radku = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
        platform::writeFileAtomic(p->slozka / "77.txt", text);
    }
    return *p;
}

void BM_NactiUpravy(benchmark::State& state)
{
    const Priprava& p = priprava(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        // A replay changes the area, so every round needs an unedited one. Building and freeing it
        // stay outside the timing.
        auto o = gen::vytvorOblast(p.g);
        state.ResumeTiming();
        const auto v = NactiUpravy(*o, p.slozka, nullptr);
        benchmark::DoNotOptimize(v.Zmeneno);
        state.PauseTiming();
        o.reset();
        state.ResumeTiming();
    }
    state.counters["radku"] = static_cast<double>(p.radku);
    // Items are journal lines, so the reported rate compares directly with the target below: 1250
    // lines should take about 25 ms and 5000 about 100 ms.
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(p.radku));
    // A replay should manage 50 000 lines a second at either size, whatever the user's locale
    // (run it with LC_ALL set to C, en_US.UTF-8 and cs_CZ.UTF-8).
    state.counters["cil_radku_za_s"] = 50000;
    const char* lc = std::getenv("LC_ALL");
    state.SetLabel(std::string("LC_ALL=") + (lc ? lc : "") + " QLocale=" + QLocale().name().toStdString());
}
// Three fixed rounds. Left to itself, the library repeats until the timed part is long enough, and
// each repeat would build a whole area untimed.
BENCHMARK(BM_NactiUpravy)->Arg(12500)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ZobrazMistaVSeznamu(benchmark::State& state)
{
    auto o = gen::vytvorOblast(gen::rozvrhni(nastaveni(static_cast<int>(state.range(0)))));
    TNazvyKonstant nazvy;
    TRadkySeznamu radky;
    for (auto _ : state) {
        ZobrazMistaVSeznamu(*o, radky, "k", nazvy, false, nullptr, 0);
        benchmark::DoNotOptimize(radky.data());
    }
    state.counters["radku"] = static_cast<double>(radky.size());
    // Items are the places of the area, not the rows found. If the cost grows in line with the
    // area, both sizes show about the same rate.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ZobrazMistaVSeznamu)->Arg(12500)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_NajdiMistaPodleNazvu(benchmark::State& state)
{
    // The area is built once before the loop, and the same row list is passed to every search, so
    // the loop times the searches alone.
    auto o = gen::vytvorOblast(gen::rozvrhni(nastaveni(static_cast<int>(state.range(0)))));
    TNazvyKonstant nazvy;
    TRadkySeznamu radky;
    for (auto _ : state) {
        NajdiMistaPodleNazvu(*o, radky, "hor", false, nazvy);
        benchmark::DoNotOptimize(radky.data());
    }
    state.counters["radku"] = static_cast<double>(radky.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_NajdiMistaPodleNazvu)->Arg(12500)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
