// The country object: catalogue scan, world outline, area lists of route files, and the joining
// of opened areas into one working area along their seams.
#include "model/Stat.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "model/Data.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Kurzor.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Slozky.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"

namespace fs = std::filesystem;

namespace {

// The largest single-precision value, held as a double: the edges start at it and its negative.
constexpr double kNejvetsi = 3.4028234663852886e38;

std::string cz(std::string_view utf8) { return platform::utf8ToCp1250(utf8); }

bool jenCislice(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ---------------------------------------------------------------------------------------------
// Seams

// Coordinates along (u) and across (v) the seam towards a neighbour at `poloha`.
double podel(int poloha, double x, double y) { return poloha <= 1 ? x : y; }
double napric(int poloha, double x, double y) { return poloha <= 1 ? y : x; }

// Towards the neighbour: larger v for north and east, smaller for south and west.
bool zaSvem(int poloha, double v, double vuci)
{
    return (poloha == 0 || poloha == 3) ? v > vuci : v < vuci;
}

// The first seam of the place towards the area `oblast`, or null.
const TSev* sevK(const TUzel& uzel, int oblast)
{
    for (int i = 0; i < uzel.Svy->VratPocet(); ++i) {
        const TSev* s = uzel.Svy->VratPolozku(i);
        if (s && s->IDOblasti == oblast)
            return s;
    }
    return nullptr;
}

// The places of `a` on the seam towards area `cisloB`, sorted along the seam.
std::unique_ptr<TUkazateleNaUzly> svoveMistoA(TOblast& a, int cisloB, int poloha)
{
    auto seznam = std::make_unique<TUkazateleNaUzly>();
    const bool sirka = poloha >= 2;
    for (TUzel* u = a.Uzly->VratPrvni(); u; u = a.Uzly->VratDalsi())
        if (sevK(*u, cisloB))
            seznam->PridejPodleSouradnice(u, sirka);
    return seznam;
}

// The twins in `b` of the places of `pa` (which lie on the seam of area `cisloB`), sorted the same
// way; a twin named twice is taken once.
std::unique_ptr<TUkazateleNaUzly> dvojcataB(TUkazateleNaUzly& pa, TOblast& b, int poloha)
{
    auto seznam = std::make_unique<TUkazateleNaUzly>();
    if (pa.VratPocet() == 0)
        return seznam;
    const bool sirka = poloha >= 2;
    // The places of b with the IDs the seams name, the first in list order winning as a search
    // from the start finds it: one walk over b looking up a few IDs, no index of all its places.
    std::unordered_map<int32_t, TUzel*> podleID;
    for (TUzel* u = pa.VratPrvni(); u; u = pa.VratDalsi())
        if (const TSev* s = sevK(*u, b.ID))
            podleID.emplace(s->IDUzlu, nullptr);
    for (TUzel* u = b.Uzly->VratPrvni(); u; u = b.Uzly->VratDalsi())
        if (const auto it = podleID.find(u->ID); it != podleID.end() && !it->second)
            it->second = u;
    std::unordered_set<TUzel*> vzata;
    for (TUzel* u = pa.VratPrvni(); u; u = pa.VratDalsi()) {
        const TSev* s = sevK(*u, b.ID);
        const auto it = s ? podleID.find(s->IDUzlu) : podleID.end();
        TUzel* dvojce = it != podleID.end() ? it->second : nullptr; // null: b lacks the twin
        if (dvojce && vzata.insert(dvojce).second)
            seznam->PridejPodleSouradnice(dvojce, sirka);
    }
    return seznam;
}

int protejsi(int poloha)
{
    static constexpr int k[4] = {1, 0, 3, 2};
    return poloha >= 0 && poloha <= 3 ? k[poloha] : poloha;
}

// Start and end limit of the seam line of area x through the sorted seam places.
void mezeSvu(const TOblast& x, TUkazateleNaUzly& svy, int poloha, double& od, double& do_)
{
    const TUzel* f = svy.VratPrvni();
    const TUzel* l = svy.VratPosledni();
    if (poloha <= 1) {
        od = SpocitejVzdalenostKm(x.Zapad, f->ZemSirka, f->ZemDelka, f->ZemSirka) < TStat::kKonecSvuKm
                 ? x.Zapad
                 : f->ZemDelka;
        do_ = SpocitejVzdalenostKm(x.Vychod, l->ZemSirka, l->ZemDelka, l->ZemSirka) < TStat::kKonecSvuKm
                  ? x.Vychod
                  : l->ZemDelka;
    } else {
        od = SpocitejVzdalenostKm(f->ZemDelka, x.Jih, f->ZemDelka, f->ZemSirka) < TStat::kKonecSvuKm
                 ? x.Jih
                 : f->ZemSirka;
        do_ = SpocitejVzdalenostKm(l->ZemDelka, x.Sever, l->ZemDelka, l->ZemSirka) < TStat::kKonecSvuKm
                  ? x.Sever
                  : l->ZemSirka;
    }
}

// Removes the first neighbour entry naming `cislo`. The list has no removal of its own, so it is
// rebuilt from copies of the other entries; to be replaced by the list's own removal once it has
// one.
void odeberSouseda(TSpojOblasti& sousede, int cislo)
{
    std::vector<TSpojOblast> zbyle;
    bool odebrano = false;
    for (int i = 0; i < sousede.VratPocet(); ++i) {
        const TSpojOblast* s = sousede.VratPolozku(i);
        if (!odebrano && s->IDOblasti == cislo) {
            odebrano = true;
            continue;
        }
        zbyle.push_back(*s);
    }
    if (!odebrano)
        return;
    sousede.SmazVse();
    for (const auto& s : zbyle)
        sousede.Pridej(new TSpojOblast(s));
}

// Takes the entries for which pryc(entry) is true out of the list, in one pass keeping the order
// of the others, and destroys each such item once (an item may stand in the list twice). `pryc`
// is asked in list order up to the first null entry, which ends a walk of the list: that entry
// and all after it leave the list as well, as a list rebuilt from its walk would lose them.
template <class T, class Seznam, class Pred>
void odeberZeSeznamu(Seznam& seznam, Pred pryc)
{
    std::vector<T*> odebrane;
    bool zaKoncem = false;
    seznam.OdstranKdyz([&](T* x) {
        zaKoncem = zaKoncem || !x;
        if (zaKoncem)
            return true;
        if (!pryc(x))
            return false;
        odebrane.push_back(x);
        return true;
    });
    std::sort(odebrane.begin(), odebrane.end());
    odebrane.erase(std::unique(odebrane.begin(), odebrane.end()), odebrane.end());
    for (T* x : odebrane)
        delete x;
}

// A set of IDs: flags over the span from the lowest to the highest when that is not much longer
// than their count (the places of one area mostly are numbered so), else a hash set.
class TMnozinaID {
public:
    explicit TMnozinaID(const std::vector<int32_t>& id)
    {
        if (id.empty())
            return;
        const auto [min, max] = std::minmax_element(id.begin(), id.end());
        const long long rozpeti = static_cast<long long>(*max) - *min + 1;
        if (rozpeti <= 8 * static_cast<long long>(id.size()) + 4096) {
            od_ = *min;
            priznaky_.assign(static_cast<std::size_t>(rozpeti), 0);
            for (int32_t i : id)
                priznaky_[static_cast<std::size_t>(static_cast<long long>(i) - od_)] = 1;
        } else {
            mnozina_.insert(id.begin(), id.end());
        }
    }

    bool obsahuje(int32_t id) const
    {
        if (priznaky_.empty())
            return mnozina_.count(id) > 0;
        const long long i = static_cast<long long>(id) - od_;
        return i >= 0 && i < static_cast<long long>(priznaky_.size()) &&
               priznaky_[static_cast<std::size_t>(i)] != 0;
    }

private:
    long long od_ = 0;
    std::vector<char> priznaky_;
    std::unordered_set<int32_t> mnozina_;
};

// ---------------------------------------------------------------------------------------------
// Joining

// The number an area takes in a join: area 0 counts as 1.
int cisloVeSpojeni(int cislo) { return cislo == 0 ? 1 : cislo; }

// Largest area number whose global IDs still fit a 32-bit int.
constexpr int kNejvyssiCislo = (2147483647 - (TStat::kMeritkoID - 1)) / TStat::kMeritkoID;

bool mimoRozsahID(long long id) { return id < 0 || id >= TStat::kMeritkoID; }

// What in the loaded area would give a global ID that clashes with another area's; empty when
// nothing does.
std::string kolizeID(TOblast& a)
{
    for (TUzel* u = a.Uzly->VratPrvni(); u; u = a.Uzly->VratDalsi())
        if (mimoRozsahID(u->ID))
            return cz("místo s ID ") + platform::formatInt(u->ID);
    for (THrana* h = a.Hrany->VratPrvni(); h; h = a.Hrany->VratDalsi()) {
        if (mimoRozsahID(h->ID))
            return cz("cesta s ID ") + platform::formatInt(h->ID);
        if (mimoRozsahID(h->IDUzlu1) || mimoRozsahID(h->IDUzlu2))
            return cz("cesta ") + platform::formatInt(h->ID) + cz(" s koncovým místem ") +
                   platform::formatInt(mimoRozsahID(h->IDUzlu1) ? h->IDUzlu1 : h->IDUzlu2);
    }
    for (TEntita* e = a.Entity->VratPrvni(); e; e = a.Entity->VratDalsi())
        if (mimoRozsahID(e->ID))
            return cz("objekt s ID ") + platform::formatInt(e->ID);
    for (int i = 0; i < a.Media->VratPocet(); ++i)
        if (const TData* d = a.Media->VratPolozku(i); d && mimoRozsahID(d->ID))
            return cz("médium s ID ") + platform::formatInt(d->ID);
    return {};
}

std::string nazevMapy(const std::string& soubor) { return cz("mapa ") + soubor; }

// A media item whose offset, moved behind the media of the areas before it in the join, would
// pass the largest offset; empty when none would.
std::string preteceniPozic(const std::vector<std::unique_ptr<TOblast>>& nactene)
{
    std::int64_t zaklad = 0; // size of the joined media stream before the area
    for (const auto& a : nactene) {
        if (!a->Data)
            continue; // its items stay behind, as in the move below
        for (const TData* d : a->Media->Polozky())
            if (d && d->Pozice > std::numeric_limits<std::int64_t>::max() - zaklad)
                return nazevMapy(a->Soubor) + cz(": médium s ID ") + platform::formatInt(d->ID) +
                       cz(" má pozici, kterou nelze ve spojení map posunout za předchozí média");
        zaklad += static_cast<std::int64_t>(a->Data->size());
    }
    return {};
}

// Cuts each pair of loaded neighbours back at their seam, once, from the side of the area that
// comes first.
void odstranPresahy(std::vector<TOblast*>& oblasti)
{
    for (TOblast* a : oblasti) {
        for (int i = 0; i < a->Sousede->VratPocet(); ++i) {
            const TSpojOblast* s = a->Sousede->VratPolozku(i);
            for (TOblast* b : oblasti) {
                if (b == a || b->ID != s->IDOblasti)
                    continue;
                auto pa = svoveMistoA(*a, b->ID, s->Poloha);
                if (pa->VratPocet() > 0) {
                    double od = 0, do_ = 0;
                    mezeSvu(*a, *pa, s->Poloha, od, do_);
                    OdstranPresah(*a, *pa, s->Poloha, od, do_);
                    auto pb = dvojcataB(*pa, *b, s->Poloha);
                    if (pb->VratPocet() > 0) {
                        const int opacna = protejsi(s->Poloha);
                        mezeSvu(*b, *pb, opacna, od, do_);
                        OdstranPresah(*b, *pb, opacna, od, do_);
                    }
                }
                odeberSouseda(*b->Sousede, a->ID);
            }
        }
    }
}

// Keeps the first area's copy of every seam place and points the other area's paths at it by
// global ID; the other area's twins go.
void slucSvovaMista(std::vector<TOblast*>& oblasti)
{
    for (TOblast* a : oblasti) {
        for (int i = 0; i < a->Sousede->VratPocet(); ++i) {
            const TSpojOblast* s = a->Sousede->VratPolozku(i);
            for (TOblast* b : oblasti) {
                if (b == a || b->ID != s->IDOblasti)
                    continue;
                auto pa = svoveMistoA(*a, b->ID, s->Poloha);
                if (pa->VratPocet() == 0)
                    continue;
                auto pb = dvojcataB(*pa, *b, s->Poloha);
                // Twin ID -> global ID of the kept place; the first seam place naming a twin wins.
                std::unordered_map<int, int> nove;
                for (TUzel* u = pa->VratPrvni(); u; u = pa->VratDalsi())
                    nove.emplace(sevK(*u, b->ID)->IDUzlu, a->ID * TStat::kMeritkoID + u->ID);
                for (THrana* h = b->Hrany->VratPrvni(); h; h = b->Hrany->VratDalsi()) {
                    if (auto it = nove.find(h->IDUzlu1); it != nove.end())
                        h->IDUzlu1 = it->second;
                    if (auto it = nove.find(h->IDUzlu2); it != nove.end())
                        h->IDUzlu2 = it->second;
                }
                std::unordered_set<TUzel*> dvojcata;
                for (TUzel* u = pb->VratPrvni(); u; u = pb->VratDalsi())
                    dvojcata.insert(u);
                pa.reset();
                pb.reset();
                if (!dvojcata.empty())
                    odeberZeSeznamu<TUzel>(*b->Uzly, [&](TUzel* u) { return dvojcata.count(u) > 0; });
            }
        }
    }
}

// Moves the entries of the list `z` to the end of `w` in their order, `prevezmi` readying each
// item the first time the walk meets it. An item that stands in the list twice is readied once;
// its later entry becomes the copy `kopie` makes of it at that point of the walk, as copying each
// entry would have given. When the walk meets every entry once (no null entry ends it, nothing
// is there twice) the whole list moves in one go, else it is rebuilt from the walk.
template <class T, class Seznam, class Prevezmi, class Kopie>
void presunSeznam(Seznam& z, Seznam& w, Prevezmi prevezmi, Kopie kopie)
{
    TMnozinaUkazatelu videne(static_cast<std::size_t>(z.VratPocet()));
    std::vector<std::pair<std::size_t, T*>> kopieNaMiste; // (entry number, copy)
    std::size_t pocet = 0;
    for (T* x = z.VratPrvni(); x; x = z.VratDalsi(), ++pocet) {
        if (videne.Pridej(x))
            prevezmi(x);
        else
            kopieNaMiste.emplace_back(pocet, kopie(x));
    }
    if (kopieNaMiste.empty() && pocet == static_cast<std::size_t>(z.VratPocet())) {
        w.PrevezmiVse(z);
        return;
    }
    std::vector<T*> polozky;
    polozky.reserve(pocet);
    auto dalsiKopie = kopieNaMiste.begin();
    std::size_t i = 0;
    for (T* x = z.VratPrvni(); x && i < pocet; x = z.VratDalsi(), ++i) {
        if (dalsiKopie != kopieNaMiste.end() && dalsiKopie->first == i)
            polozky.push_back((dalsiKopie++)->second);
        else
            polozky.push_back(x);
    }
    while (z.VratPocet() > 0)
        z.OdstranPosledni();
    for (T* x : polozky)
        w.Pridej(x);
}

// Moves everything of `a` into `w` with global IDs. The items themselves move rather than
// copies of them, since `a` is destroyed right after: the result is what copies would give (an
// unlinked item keeps no pointers, and what a copy leaves out is cleared here), without twice the
// memory at the peak.
void presunDoSpojeni(TOblast& a, TOblast& w)
{
    const int zaklad = a.ID * TStat::kMeritkoID;
    presunSeznam<TUzel>(
        *a.Uzly, *w.Uzly,
        [zaklad](TUzel* p) {
            p->OdstranVsechnyHrany();
            p->Media->Vyprazdni();
            p->Navstiven = false;
            p->Vzdalenost = 0;
            p->PredchoziUzel = nullptr;
            p->PredchoziHrana = nullptr;
            p->ID = zaklad + p->ID;
            for (int& id : p->SeznamID)
                id = zaklad + id;
        },
        [](TUzel* p) {
            TUzel* c = p->VytvorKopii(-1);
            c->SeznamID = p->SeznamID;
            return c;
        });
    presunSeznam<THrana>(
        *a.Hrany, *w.Hrany,
        [zaklad](THrana* e) {
            e->Uzel1 = nullptr;
            e->Uzel2 = nullptr;
            e->ID = zaklad + e->ID;
            if (e->IDUzlu1 < TStat::kMeritkoID)
                e->IDUzlu1 = zaklad + e->IDUzlu1;
            if (e->IDUzlu2 < TStat::kMeritkoID)
                e->IDUzlu2 = zaklad + e->IDUzlu2;
        },
        [](THrana* e) { return e->VytvorKopii(); });
    presunSeznam<TEntita>(
        *a.Entity, *w.Entity, [zaklad](TEntita* o) { o->ID = zaklad + o->ID; },
        [](TEntita* o) { return o->VytvorKopii(); });
    // Media items only come along with a media stream.
    if (a.Data) {
        std::int64_t posun = 0;
        if (!w.Data) {
            w.Data = std::move(a.Data);
        } else {
            posun = static_cast<std::int64_t>(w.Data->size());
            w.Data->insert(w.Data->end(), a.Data->begin(), a.Data->end());
        }
        TMnozinaUkazatelu presunuta(static_cast<std::size_t>(a.Media->VratPocet()));
        for (TData* d : a.Media->Polozky()) {
            if (!d)
                continue;
            if (!presunuta.Pridej(d)) {
                w.Media->Pridej(d->VytvorKopii());
                continue;
            }
            d->ID = zaklad + d->ID;
            d->Pozice += posun;
            d->Cesta.clear();
            w.Media->Pridej(d);
        }
        a.Media->Vyprazdni();
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Header vector

THlavicky::~THlavicky() { SmazVse(); }

THlavickaOblasti* THlavicky::VratPolozku(int i) const
{
    return i >= 0 && i < VratPocet() ? hlavicky_[static_cast<std::size_t>(i)] : nullptr;
}

void THlavicky::Pridej(THlavickaOblasti* hlavicka)
{
    if (hlavicka)
        hlavicky_.push_back(hlavicka);
}

void THlavicky::SmazVse()
{
    if (vlastni_) {
        // A header appended twice is destroyed once.
        std::unordered_set<THlavickaOblasti*> smazane;
        for (THlavickaOblasti* h : hlavicky_)
            if (smazane.insert(h).second)
                delete h;
    }
    hlavicky_.clear();
}

THlavickaOblasti* NajdiHlavickuOblasti(const THlavicky& hlavicky, int cislo)
{
    for (THlavickaOblasti* h : hlavicky)
        if (h->ID == cislo)
            return h;
    return nullptr;
}

std::string ZjistiChybejiciOblast(const fs::path& slozka, const std::string& seznam)
{
    std::string_view s = seznam;
    while (!s.empty()) {
        const auto p = s.find(';');
        const std::string_view polozka = s.substr(0, p);
        if (!polozka.empty()) {
            std::error_code ec;
            if (!jenCislice(polozka) ||
                !fs::is_regular_file(slozka / (std::string(polozka) + ".obl"), ec))
                return std::string(polozka);
        }
        if (p == std::string_view::npos)
            break;
        s.remove_prefix(p + 1);
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Country object

TStat::TStat() = default;

TStat::~TStat()
{
    // The opened set only refers to the catalogue's headers.
    OtevreneOblasti.Vyprazdni();
}

TVysledekKatalogu TStat::NactiHlavickyOblasti(const fs::path& slozka)
{
    TVysledekKatalogu vysledek;
    std::vector<int> otevrena;
    for (const THlavickaOblasti* h : OtevreneOblasti)
        otevrena.push_back(h->ID);
    OtevreneOblasti.Vyprazdni();
    Hlavicky.SmazVse();

    std::vector<std::string> zaklady;
    std::error_code ec;
    for (fs::directory_iterator it(slozka, ec), konec; !ec && it != konec; it.increment(ec)) {
        const std::string jmeno = it->path().filename().string();
        if (jmeno.size() > 4 && jmeno.compare(jmeno.size() - 4, 4, ".obl") == 0)
            zaklady.push_back(jmeno.substr(0, jmeno.size() - 4));
    }
    if (ec)
        vysledek.Chyby.push_back(cz("Složku map nelze projít: ") + platform::utf8ToCp1250(ec.message()));
    std::sort(zaklady.begin(), zaklady.end());

    for (const std::string& zaklad : zaklady) {
        const std::string soubor = platform::utf8ToCp1250(zaklad) + ".obl";
        // The base name becomes part of file names and of the joined areas' list "12;7".
        if (!jenCislice(zaklad)) {
            vysledek.Chyby.push_back(soubor + cz(": název souboru není číslo mapy"));
            continue;
        }
        auto h = std::make_unique<THlavickaOblasti>();
        const TVysledekOblasti r = h->NactiHlavicku(slozka, zaklad);
        if (!r.Ok()) {
            vysledek.Chyby.push_back(soubor + ": " +
                                     (r.Chyba.empty() ? cz("soubor nelze otevřít") : r.Chyba));
            continue;
        }
        if (!h->Nazev.empty())
            Hlavicky.Pridej(h.release());
    }
    SpocitejOkraje();

    for (int cislo : otevrena)
        if (THlavickaOblasti* h = NajdiHlavickuOblasti(Hlavicky, cislo))
            OtevreneOblasti.Pridej(h);
    return vysledek;
}

void TStat::SpocitejOkraje()
{
    Zapad = kNejvetsi;
    Jih = kNejvetsi;
    // The maxima start at the lowest value, so areas west of Greenwich or south of the equator
    // give their own edges.
    Vychod = -kNejvetsi;
    Sever = -kNejvetsi;
    for (const THlavickaOblasti* h : Hlavicky) {
        if (h->Zapad < Zapad)
            Zapad = h->Zapad;
        if (h->Vychod > Vychod)
            Vychod = h->Vychod;
        if (h->Sever > Sever)
            Sever = h->Sever;
        if (h->Jih < Jih)
            Jih = h->Jih;
    }
}

TVysledekObrysu TStat::NactiObrysSveta() { return NactiObrysSveta(VratSlozkuProgramu() / "svet.map"); }

TVysledekObrysu TStat::NactiObrysSveta(const fs::path& soubor)
{
    TVysledekObrysu vysledek;
    const auto obsah = platform::readFile(soubor);
    if (!obsah) {
        vysledek.Otevreno = false;
        vysledek.Chyba = cz("Soubor obrysu nelze otevřít: ") + platform::utf8ToCp1250(soubor.string());
        return vysledek;
    }
    return NactiObrysSvetaZDat(*obsah);
}

TVysledekObrysu TStat::NactiObrysSvetaZDat(std::string_view data)
{
    TVysledekObrysu vysledek;
    std::string cislo;
    for (char c : data) {
        if (c == 0x00 || c == 0x01)
            continue;
        if (c != 0x03) {
            cislo += c;
            continue;
        }
        const auto hodnota = platform::parseDouble(NahradText(cislo, ",", "."));
        if (!hodnota) {
            vysledek.Chyba = cz("Číslo obrysu nelze převést: ") + cislo;
            return vysledek;
        }
        ObrysSveta.PridejHodnotu(*hodnota);
        cislo.clear();
    }
    return vysledek;
}

bool TStat::ZjistiRozsahIDOblasti() const
{
    for (const THlavickaOblasti* h : OtevreneOblasti)
        if (h->ID < 171 || h->ID >= 200)
            return false;
    return true;
}

TVysledekSpojeni TStat::NactiOblasti(const fs::path& slozka, std::unique_ptr<TOblast>& predchozi,
                                     TPrubeh* prubeh)
{
    TVysledekSpojeni vysledek;
    const int n = OtevreneOblasti.VratPocet();

    if (n == 1) {
        const THlavickaOblasti* h = OtevreneOblasti.VratPolozku(0);
        auto oblast = std::make_unique<TOblast>();
        oblast->NastavSoubor(h->Soubor);
        const TVysledekNacteni r = oblast->Nacti(slozka, false, true, {}, prubeh, 50);
        if (!r.Ok()) {
            vysledek.Chyba = nazevMapy(h->Soubor) + ": " +
                             (r.Chyba.empty() ? cz("soubor nelze otevřít") : r.Chyba);
            return vysledek;
        }
        oblast->Propoj(prubeh, 50);
        vysledek.Oblast = std::move(oblast);
        return vysledek;
    }

    // Area numbers are checked before anything is loaded or consumed.
    {
        std::map<int, std::string> cisla;
        for (const THlavickaOblasti* h : OtevreneOblasti) {
            const int c = cisloVeSpojeni(h->ID);
            if (c < 0 || c > kNejvyssiCislo) {
                vysledek.Chyba = nazevMapy(h->Soubor) + cz(": číslo mapy nelze ve spojení použít");
                return vysledek;
            }
            if (auto [it, nove] = cisla.emplace(c, h->Soubor); !nove) {
                vysledek.Chyba = cz("Mapy ") + it->second + cz(" a ") + h->Soubor +
                                 cz(" nelze spojit: jejich položky by dostaly stejná ID");
                return vysledek;
            }
        }
    }

    // Loading. The reused previous area is remembered so that a refusal can give it back.
    std::vector<std::unique_ptr<TOblast>> nactene;
    TOblast* znovu = nullptr;
    int puvodniID = 0;
    std::string chyba;
    for (const THlavickaOblasti* h : OtevreneOblasti) {
        std::unique_ptr<TOblast> a;
        if (predchozi && !znovu && predchozi->Soubor == h->Soubor) {
            znovu = predchozi.get();
            puvodniID = znovu->ID;
            znovu->OdstranPropojeni();
            a.reset(znovu);
        } else {
            a = std::make_unique<TOblast>();
            a->NastavSoubor(h->Soubor);
            const TVysledekNacteni r = a->Nacti(slozka, false, true, {}, prubeh, 50 / n);
            if (!r.Ok()) {
                chyba = nazevMapy(h->Soubor) + ": " +
                        (r.Chyba.empty() ? cz("soubor nelze otevřít") : r.Chyba);
                break;
            }
        }
        if (a->ID == 0)
            a->ID = 1;
        nactene.push_back(std::move(a));
        if (const std::string k = kolizeID(*nactene.back()); !k.empty()) {
            chyba = nazevMapy(h->Soubor) + ": " + k + cz(" nelze ve spojení map očíslovat");
            break;
        }
    }
    if (chyba.empty()) {
        std::map<int, std::string> cisla;
        for (const auto& a : nactene)
            if (auto [it, nove] = cisla.emplace(a->ID, a->Soubor); !nove) {
                chyba = cz("Mapy ") + it->second + cz(" a ") + a->Soubor +
                        cz(" nelze spojit: jejich položky by dostaly stejná ID");
                break;
            } else if (a->ID < 0 || a->ID > kNejvyssiCislo) {
                chyba = nazevMapy(a->Soubor) + cz(": číslo mapy nelze ve spojení použít");
                break;
            }
    }
    if (chyba.empty())
        chyba = preteceniPozic(nactene);
    if (!chyba.empty()) {
        for (auto& a : nactene)
            if (a.get() == znovu)
                a.release();
        if (znovu) {
            znovu->ID = puvodniID;
            znovu->Propoj();
        }
        vysledek.Chyba = chyba;
        return vysledek;
    }
    if (znovu) {
        predchozi.release(); // now held by the load list
    }
    predchozi.reset();

    std::vector<TOblast*> oblasti;
    for (const auto& a : nactene)
        oblasti.push_back(a.get());
    odstranPresahy(oblasti);
    slucSvovaMista(oblasti);

    auto w = std::make_unique<TOblast>();
    w->ID = -1;
    for (auto& a : nactene) {
        presunDoSpojeni(*a, *w);
        a.reset();
    }
    w->Propoj(prubeh, 50);

    std::string soubor;
    for (const THlavickaOblasti* h : OtevreneOblasti)
        soubor += (soubor.empty() ? "" : ";") + h->Soubor;
    w->NastavSoubor(soubor);

    for (const THlavickaOblasti* h : OtevreneOblasti) {
        if (!h->Sousede)
            continue;
        for (int i = 0; i < h->Sousede->VratPocet(); ++i) {
            const int id = h->Sousede->VratPolozku(i)->IDOblasti;
            bool uz = NajdiHlavickuOblasti(OtevreneOblasti, id) != nullptr;
            for (int j = 0; !uz && j < w->Sousede->VratPocet(); ++j)
                uz = w->Sousede->VratPolozku(j)->IDOblasti == id;
            if (!uz) {
                auto* s = new TSpojOblast;
                s->IDOblasti = id;
                w->Sousede->Pridej(s);
            }
        }
    }
    vysledek.Oblast = std::move(w);
    return vysledek;
}

TVysledekTrasyStatu TStat::NactiOblastiProTrasu(const fs::path& slozka, const fs::path& soubor,
                                                std::unique_ptr<TOblast>& oblast, TPrubeh* prubeh)
{
    TVysledekTrasyStatu vysledek;
    const TOblastiTrasy seznam = VratOblastiTrasy(soubor);
    if (seznam.chyba) {
        vysledek.Chyba = seznam.chyba->Zprava();
        return vysledek;
    }
    if (seznam.cisla.empty()) {
        vysledek.Chyba = cz("Soubor trasy neuvádí žádnou mapu.");
        return vysledek;
    }

    if (!oblast || seznam.seznam != oblast->Soubor) {
        if (const std::string chybi = ZjistiChybejiciOblast(slozka, seznam.seznam); !chybi.empty()) {
            vysledek.Chyba = cz("Mapa ") + chybi + cz(" není nainstalována.");
            return vysledek;
        }
        // Headers for every listed area; an area installed after the last scan needs a rescan.
        std::vector<THlavickaOblasti*> nove;
        for (int pokus = 0; pokus < 2 && nove.size() != seznam.cisla.size(); ++pokus) {
            if (pokus == 1)
                NactiHlavickyOblasti(slozka);
            nove.clear();
            for (const std::string& c : seznam.cisla) {
                const auto cislo = platform::parseInt(c);
                THlavickaOblasti* h = cislo ? NajdiHlavickuOblasti(Hlavicky, *cislo) : nullptr;
                if (!h)
                    break;
                nove.push_back(h);
            }
        }
        if (nove.size() != seznam.cisla.size()) {
            vysledek.Chyba = cz("Mapa ") + seznam.cisla[nove.size()] + cz(" chybí v seznamu map.");
            return vysledek;
        }
        std::vector<THlavickaOblasti*> stare(OtevreneOblasti.begin(), OtevreneOblasti.end());
        OtevreneOblasti.Vyprazdni();
        for (THlavickaOblasti* h : nove)
            OtevreneOblasti.Pridej(h);
        TVysledekSpojeni spojeni = NactiOblasti(slozka, oblast, prubeh);
        if (!spojeni.Ok()) {
            OtevreneOblasti.Vyprazdni();
            for (THlavickaOblasti* h : stare)
                OtevreneOblasti.Pridej(h);
            vysledek.Chyba = spojeni.Chyba;
            return vysledek;
        }
        oblast = std::move(spojeni.Oblast);
    }

    std::string pripona = soubor.extension().string();
    std::transform(pripona.begin(), pripona.end(), pripona.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (pripona == ".t") {
        // The route section follows the places and paths the route needs. The area reader finds
        // where it starts, run on an area of its own so that nothing in the file (objects, media,
        // or a missing route section, after which the reader would reload the media stream)
        // can touch the working area.
        const auto data = platform::readFile(soubor);
        if (!data) {
            vysledek.Chyba = cz("Soubor trasy nelze přečíst.");
            return vysledek;
        }
        TOblast pruzkum;
        const TVysledekNacteni r = pruzkum.NactiData(*data, slozka, false, false, false, prubeh, 1);
        if (r.UsekTras == TVysledekNacteni::kBezTras) {
            if (!r.Ok())
                vysledek.Chyba = r.Chyba;
            return vysledek;
        }
        TVysledekTrasy t = CtiUsekTras(*data, r.UsekTras, *oblast->Uzly, *oblast->Hrany);
        if (t.chyba)
            vysledek.Chyba = t.chyba->Zprava();
        vysledek.Trasa = std::move(t.trasa);
        return vysledek;
    }
    TVysledekTrasy t = NactiTrasu(soubor, *oblast->Uzly, *oblast->Hrany);
    if (t.chyba)
        vysledek.Chyba = t.chyba->Zprava();
    vysledek.Trasa = std::move(t.trasa);
    return vysledek;
}

// ---------------------------------------------------------------------------------------------
// Cutting back at a seam

int ZjistiPolohuVuciSvu(double x, double y, double x0, double y0, double x1, double y1, int poloha,
                        double uhel)
{
    if (poloha < 0 || poloha > 3)
        return 1;
    const double u = podel(poloha, x, y), v = napric(poloha, x, y);
    const double u0 = podel(poloha, x0, y0), v0 = napric(poloha, x0, y0);
    const double u1 = podel(poloha, x1, y1), v1 = napric(poloha, x1, y1);
    if (u < u0 || u > u1)
        return 2;
    const bool za0 = zaSvem(poloha, v, v0), za1 = zaSvem(poloha, v, v1);
    if (za0 && za1)
        return 0;
    if (!za0 && !za1)
        return 1;
    const double a = u == u0 ? 0.0 : std::atan(std::fabs(v - v0) / (u - u0));
    // Strictly on the area's side of v0: neither beyond it nor level with it.
    const bool naStraneOblasti = v != v0 && !za0;
    if ((a < uhel && naStraneOblasti) || (a > uhel && za0))
        return 0;
    return 1;
}

void OdstranPresah(TOblast& x, TUkazateleNaUzly& svy, int poloha, double od, double do_)
{
    if (svy.VratPocet() == 0 || poloha < 0 || poloha > 3)
        return;
    std::vector<TUzel*> q; // the seam places Q1 .. Qn
    for (TUzel* u = svy.VratPrvni(); u; u = svy.VratDalsi())
        q.push_back(u);
    const std::size_t n = q.size();

    // The seam line Q0, Q1 .. Qn, Qn+1 with its two ends on the area's edge.
    std::vector<std::pair<double, double>> car;
    const double zacatek = poloha <= 1 ? std::max(od, x.Zapad) : std::max(od, x.Jih);
    const double konec = poloha <= 1 ? std::min(do_, x.Vychod) : std::min(do_, x.Sever);
    auto kraj = [&](double podelne) -> std::pair<double, double> {
        switch (poloha) {
        case 0: return {podelne, x.Sever};
        case 1: return {podelne, x.Jih};
        case 2: return {x.Zapad, podelne};
        default: return {x.Vychod, podelne};
        }
    };
    car.push_back(kraj(zacatek));
    for (const TUzel* u : q)
        car.emplace_back(u->ZemDelka, u->ZemSirka);
    car.push_back(kraj(konec));

    // The places and objects are tested against every segment; an item once found beyond the
    // seam goes whatever the later segments say, so everything is taken out together at the end.
    struct Misto {
        TUzel* uzel;
        double x, y;
        bool pryc;
    };
    std::vector<Misto> mista;
    mista.reserve(static_cast<std::size_t>(x.Uzly->VratPocet()));
    for (TUzel* r = x.Uzly->VratPrvni(); r; r = x.Uzly->VratDalsi())
        mista.push_back({r, r->ZemDelka, r->ZemSirka, false});
    std::vector<std::pair<TEntita*, bool>> objekty;
    objekty.reserve(static_cast<std::size_t>(x.Entity->VratPocet()));
    for (TEntita* e = x.Entity->VratPrvni(); e; e = x.Entity->VratDalsi())
        objekty.emplace_back(e, false);

    // A segment only cuts places within its stretch along the seam (outside it the test gives
    // 2), so the places are ordered along the seam once and each segment tests its own stretch.
    // A place whose coordinate along the seam is no number lies within every stretch.
    std::vector<std::pair<double, std::size_t>> podelne; // (coordinate along, index in mista)
    std::vector<std::size_t> bezPoradi;
    podelne.reserve(mista.size());
    for (std::size_t i = 0; i < mista.size(); ++i) {
        const double u = podel(poloha, mista[i].x, mista[i].y);
        if (std::isnan(u))
            bezPoradi.push_back(i);
        else
            podelne.emplace_back(u, i);
    }
    std::sort(podelne.begin(), podelne.end());

    for (std::size_t k = 0; k <= n; ++k) {
        const double x0 = car[k].first, y0 = car[k].second;
        const double x1 = car[k + 1].first, y1 = car[k + 1].second;
        const double du = podel(poloha, x1, y1) - podel(poloha, x0, y0);
        const double uhel =
            du == 0 ? 0.0 : std::atan(std::fabs(napric(poloha, x1, y1) - napric(poloha, x0, y0)) / du);

        // Seam places left out of this segment's test: those among its two ends, and for the
        // last segment the last two seam places.
        const TUzel* vynechany1 = k < n ? q[k] : q[n - 1];
        const TUzel* vynechany2 = k < n ? (k >= 1 ? q[k - 1] : nullptr) : (n >= 2 ? q[n - 2] : nullptr);
        auto testuj = [&](Misto& m) {
            if (!m.pryc && m.uzel != vynechany1 && m.uzel != vynechany2 &&
                ZjistiPolohuVuciSvu(m.x, m.y, x0, y0, x1, y1, poloha, uhel) == 0)
                m.pryc = true;
        };
        const double u0 = podel(poloha, x0, y0), u1 = podel(poloha, x1, y1);
        if (std::isnan(u0) || std::isnan(u1)) {
            for (Misto& m : mista) // no stretch to order by
                testuj(m);
        } else {
            if (u0 <= u1) {
                auto od = std::lower_bound(podelne.begin(), podelne.end(), u0,
                                           [](const auto& a, double u) { return a.first < u; });
                for (; od != podelne.end() && od->first <= u1; ++od)
                    testuj(mista[od->second]);
            }
            for (std::size_t i : bezPoradi)
                testuj(mista[i]);
        }
        for (auto& [e, pryc] : objekty) {
            if (pryc)
                continue;
            bool zustava = false;
            for (const TBod* b : e->Body->Body())
                if (ZjistiPolohuVuciSvu(b->x, b->y, x0, y0, x1, y1, poloha, uhel) != 0) {
                    zustava = true;
                    break;
                }
            pryc = !zustava;
        }
    }

    std::unordered_set<TUzel*> pryc;
    std::vector<int32_t> idPryc;
    for (const Misto& m : mista)
        if (m.pryc) {
            pryc.insert(m.uzel);
            idPryc.push_back(m.uzel->ID);
        }
    if (!pryc.empty()) {
        // The paths at a place that goes, marked in list order.
        const TMnozinaID konce(idPryc);
        std::vector<char> cesty;
        cesty.reserve(static_cast<std::size_t>(x.Hrany->VratPocet()));
        bool nejaka = false;
        for (THrana* h = x.Hrany->VratPrvni(); h; h = x.Hrany->VratDalsi()) {
            cesty.push_back(konce.obsahuje(h->IDUzlu1) || konce.obsahuje(h->IDUzlu2));
            nejaka = nejaka || cesty.back();
        }
        if (nejaka) {
            std::size_t i = 0;
            odeberZeSeznamu<THrana>(*x.Hrany, [&](THrana*) { return cesty[i++] != 0; });
        }
        // A seam place cut by another segment leaves the caller's list too, so that the list
        // never holds a destroyed place.
        for (TUzel* r : q)
            if (pryc.count(r))
                svy.Odstran(r);
        odeberZeSeznamu<TUzel>(*x.Uzly, [&](TUzel* u) { return pryc.count(u) > 0; });
    }
    // The objects were taken in list order too.
    if (std::any_of(objekty.begin(), objekty.end(), [](const auto& o) { return o.second; })) {
        std::size_t i = 0;
        odeberZeSeznamu<TEntita>(*x.Entity, [&](TEntita*) { return objekty[i++].second; });
    }
}
