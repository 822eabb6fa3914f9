// Fuzz target: any edit file replays onto a small area, and every undo and redo after it, without
// a crash and without breaking the graph: each path keeps two end places of the area, and each
// place lists exactly the area's paths that end at it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "platform/Soubor.h"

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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fs::path slozka = [] {
        fs::path p = fs::temp_directory_path() / ("sordana-fuzz-upravy-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    TOblast o;
    o.NastavSoubor("5");
    TUzel* a = misto(o, 1, 16.0, 49.0);
    TUzel* b = misto(o, 2, 16.01, 49.0);
    TUzel* c = misto(o, 3, 16.02, 49.0);
    misto(o, 4, 16.03, 49.0);
    cesta(o, 10, a, b);
    cesta(o, 11, b, c);
    auto* e = new TEntita;
    e->ID = 1;
    e->Body->Pridej(16.0, 49.0);
    o.Entity->Pridej(e);

    if (!platform::writeFileAtomic(slozka / "5.txt", std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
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
