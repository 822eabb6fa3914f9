// Fuzz target: any edit file replays onto a small area, and every undo and redo after it, without
// a crash and without breaking the graph: each path keeps two end places of the area, and each
// place lists exactly the area's paths that end at it, and no place lists a media item the area
// no longer has. The edit file's folder is removed when the run ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <system_error>
#include <vector>
#include <set>
#include <string>
#include <unistd.h>

#include "model/Data.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"

namespace fs = std::filesystem;

namespace {

void kontrola(bool podminka)
{
    if (!podminka)
        std::abort();
}

TUzel* misto(TOblast& o, int id, double x, double y)
{
    auto* u = new TUzel;
    u->ID = id;
    u->Nazev = "M" + std::to_string(id);
    u->ZemDelka = x;
    u->ZemSirka = y;
    o.Uzly->Pridej(u);
    return u;
}

void cesta(TOblast& o, int id, TUzel* a, TUzel* b)
{
    auto* h = new THrana;
    h->ID = id;
    h->NastavUzel(1, a);
    h->NastavUzel(2, b);
    h->IDUzlu1 = a->ID;
    h->IDUzlu2 = b->ID;
    h->Tvar->Pridej((a->ZemDelka + b->ZemDelka) / 2, a->ZemSirka);
    h->Profil->Pridej(0.5, 300);
    a->PridejHranu(h);
    b->PridejHranu(h);
    o.Hrany->Pridej(h);
}

void zkontrolujGraf(TOblast& o)
{
    std::set<const TUzel*> mista;
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi())
        mista.insert(u);
    std::map<const THrana*, int> konce;
    for (THrana* h = o.Hrany->VratPrvni(); h; h = o.Hrany->VratDalsi()) {
        kontrola(h->Uzel1 && h->Uzel2 && mista.contains(h->Uzel1) && mista.contains(h->Uzel2));
        konce[h] = 0;
    }
    for (const TUzel* u : mista)
        for (const THrana* h : u->Hrany()) {
            const auto it = konce.find(h);
            kontrola(it != konce.end() && (h->Uzel1 == u || h->Uzel2 == u));
            ++it->second;
        }
    for (const auto& [h, n] : konce)
        kontrola(n == 2);
    // Every media item a place lists is one of the area's.
    std::set<const TData*> media(o.Media->Polozky().begin(), o.Media->Polozky().end());
    for (const TUzel* u : mista)
        for (const TData* d : u->Media->Polozky())
            kontrola(media.contains(d));
}

// The folder the edit file is written to, made at the first input and removed with what is in it
// when the run ends (libFuzzer ends a run through exit()). The path is never freed, so that it
// still stands when the exit handler runs.
const fs::path& docasnaSlozka()
{
    static const fs::path* p = [] {
        auto* q = new fs::path(fs::temp_directory_path() / ("sordana-fuzz-upravy-" + std::to_string(::getpid())));
        fs::create_directories(*q);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(docasnaSlozka(), ec);
        });
        return q;
    }();
    return *p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path& slozka = docasnaSlozka();
    TOblast o;
    o.NastavSoubor("5");
    // Two media items in a stream of their own, listed by a place: lines may remove them.
    o.Data = std::make_unique<TProudDat>(std::vector<unsigned char>{'a', 'b', 'b'});
    for (int i = 1; i <= 2; ++i) {
        auto* d = new TData;
        d->ID = i;
        d->Nazev = "m" + std::to_string(i) + ".jpg";
        d->Pozice = i - 1;
        d->Delka = i;
        o.Media->Pridej(d);
    }
    TUzel* a = misto(o, 1, 16.0, 49.0);
    TUzel* b = misto(o, 2, 16.01, 49.0);
    TUzel* c = misto(o, 3, 16.02, 49.0);
    misto(o, 4, 16.03, 49.0)->Druh = 81;
    a->Media->Pridej(o.Media->VratPolozku(0));
    a->Media->Pridej(o.Media->VratPolozku(1));
    cesta(o, 10, a, b);
    cesta(o, 11, b, c);
    auto* e = new TEntita;
    e->ID = 1;
    e->Body->Pridej(16.0, 49.0);
    o.Entity->Pridej(e);

    {
        // A plain write: the file is read back at once, and a flush to the disk per input would
        // cost more than the replay.
        std::ofstream f(slozka / "5.txt", std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!f)
            return 0;
    }
    NactiUpravy(o, slozka, nullptr);
    zkontrolujGraf(o);
    for (int krok = 0; o.IndexReportu >= 0 && krok < 1000; ++krok) {
        int druh = 0;
        Zpet(o, nullptr, druh);
        zkontrolujGraf(o);
    }
    for (int krok = 0; o.IndexReportu + 1 < static_cast<int>(o.Report.size()) && krok < 1000; ++krok) {
        int druh = 0;
        Vpred(o, nullptr, druh);
        zkontrolujGraf(o);
    }
    return 0;
}
