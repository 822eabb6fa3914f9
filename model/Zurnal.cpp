// The edit journal of an area: line checks, appending, writing the edit file, replaying an edit
// file with a three-way merge of each field, undo and redo.
#include "model/Zurnal.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <memory_resource>
#include <optional>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/Data.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "model/TabulkaKlicu.h"
#include "model/Zaznam.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"
#include "model/Trasa.h"

namespace fs = std::filesystem;

namespace {

std::string cz(std::string_view utf8) { return platform::utf8ToCp1250(utf8); }

fs::path souborUprav(const TOblast& oblast, const fs::path& slozka)
{
    return slozka / fs::path(platform::cp1250ToUtf8(oblast.Soubor) + ".txt");
}

// ---------------------------------------------------------------------------------------------
// Line kinds

enum class Druh { Neznamy, Zacatek, Konec, ZacatekNez, KonecNez, Vytvoreni, Odstraneni, Uprava, Spoj };
enum class Trida { Zadna, Uzel, Hrana, Entita, Data };

struct Rozbor {
    Druh druh = Druh::Neznamy;
    Trida trida = Trida::Zadna;
    std::string_view stary; // the object line of a creation or removal, the old one of a change
    std::string_view novy;
};

struct PopisTridy {
    Trida trida;
    std::string_view slovo;
    int poli; // fields after the class word, each closed by '|'
};
constexpr PopisTridy kTridy[] = {
    {Trida::Uzel, "UZEL", 16},
    {Trida::Hrana, "HRANA", 24},
    {Trida::Entita, "ENTITA", 7},
    {Trida::Data, "DATA", 7},
};

const PopisTridy* popisTridy(std::string_view objekt)
{
    for (const auto& p : kTridy)
        if (objekt.starts_with(p.slovo))
            return &p;
    return nullptr;
}

Rozbor rozeber(std::string_view r)
{
    Rozbor v;
    if (r == ZurnalZacatek)
        v.druh = Druh::Zacatek;
    else if (r == ZurnalKonec)
        v.druh = Druh::Konec;
    else if (r == ZurnalZacatekNezapisovat)
        v.druh = Druh::ZacatekNez;
    else if (r == ZurnalKonecNezapisovat)
        v.druh = Druh::KonecNez;
    else if (r.starts_with(ZurnalUpravaSpoj)) {
        const std::string_view zbytek = r.substr(ZurnalUpravaSpoj.size());
        const std::size_t i = zbytek.find(ZurnalOddelovac);
        if (i != std::string_view::npos) {
            v.druh = Druh::Spoj;
            v.stary = zbytek.substr(0, i);
            v.novy = zbytek.substr(i + ZurnalOddelovac.size());
        }
    } else {
        auto objekt = [&](std::string_view hlava, Druh druh) {
            if (!r.starts_with(hlava))
                return false;
            const std::string_view zbytek = r.substr(hlava.size());
            const PopisTridy* p = popisTridy(zbytek);
            if (!p)
                return false;
            if (druh == Druh::Uprava) {
                const std::size_t i = zbytek.find(ZurnalOddelovac);
                if (i == std::string_view::npos)
                    return false;
                v.stary = zbytek.substr(0, i);
                v.novy = zbytek.substr(i + ZurnalOddelovac.size());
            } else {
                v.stary = zbytek;
            }
            v.druh = druh;
            v.trida = p->trida;
            return true;
        };
        objekt(ZurnalVytvoreni, Druh::Vytvoreni) || objekt(ZurnalOdstraneni, Druh::Odstraneni)
            || objekt(ZurnalUprava, Druh::Uprava);
    }
    return v;
}

bool maRidiciZnak(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b <= 0x03 || c == '\r' || c == '\n';
    });
}

std::string chybaTextu()
{
    return cz("Text obsahuje znak, který nelze zapsat do záznamu úprav (|, @@@, konec řádku nebo "
              "řídicí znak 0x00 až 0x03).");
}

// The object line has its class word, then exactly the class's fields each closed by '|'.
bool jePlnyObjekt(std::string_view objekt, Trida trida)
{
    const PopisTridy* p = popisTridy(objekt);
    if (!p || p->trida != trida || objekt.size() <= p->slovo.size() || objekt[p->slovo.size()] != '|')
        return false;
    if (objekt.find(ZurnalOddelovac) != std::string_view::npos || objekt.back() != '|')
        return false;
    return std::count(objekt.begin(), objekt.end(), '|') == p->poli + 1;
}

// ---------------------------------------------------------------------------------------------
// Appending

void pridejBezKontroly(TOblast& o, std::string radek)
{
    auto& r = o.Report;
    const std::size_t ponechat = static_cast<std::size_t>(std::max(o.IndexReportu + 1, 0));
    if (r.size() > ponechat)
        r.resize(ponechat);
    r.push_back(std::move(radek));
    o.IndexReportu = static_cast<int>(r.size()) - 1;
}

// ---------------------------------------------------------------------------------------------
// Reading items from lines

// Field i (0-based, after the class word) of an object line.
std::string_view poleObjektu(std::string_view objekt, int i)
{
    std::size_t zacatek = objekt.find('|');
    for (int k = 0; k < i && zacatek != std::string_view::npos; ++k)
        zacatek = objekt.find('|', zacatek + 1);
    if (zacatek == std::string_view::npos)
        return {};
    const std::size_t konec = objekt.find('|', zacatek + 1);
    return objekt.substr(zacatek + 1, konec == std::string_view::npos ? std::string_view::npos : konec - zacatek - 1);
}

// An end field "x;y" of a path line; nothing when empty or not two numbers.
bool poloha(std::string_view pole, double& x, double& y)
{
    const std::size_t s = pole.find(';');
    if (pole.empty() || s == std::string_view::npos)
        return false;
    const auto dx = CtiDesetinne(pole.substr(0, s));
    const auto dy = CtiDesetinne(pole.substr(s + 1));
    if (!dx || !dy)
        return false;
    x = *dx;
    y = *dy;
    return true;
}

void odpoj(THrana* h)
{
    if (h->Uzel1)
        h->Uzel1->OdstranHranu(h);
    if (h->Uzel2)
        h->Uzel2->OdstranHranu(h);
}

// Reads a path line into h with its ends found by `najdi` (a place or null) and attached; an end
// that is not found stays null with ID -1. False when the line does not convert.
template <class Najdi>
bool ctiCestu(THrana& h, std::string_view objekt, Najdi&& najdi)
{
    h.Uzel1 = nullptr;
    h.Uzel2 = nullptr;
    if (!h.NactiZTextu(std::string(objekt), nullptr))
        return false;
    for (int i = 1; i <= 2; ++i) {
        double x = 0, y = 0;
        if (!poloha(poleObjektu(objekt, i), x, y))
            continue;
        if (TUzel* u = najdi(x, y)) {
            h.NastavUzel(i, u);
            (i == 1 ? h.IDUzlu1 : h.IDUzlu2) = u->ID;
            u->PridejHranu(&h);
        }
    }
    return true;
}

// Reads a path line of an edit file into h as the edit file's format has it: every '|' or '\'
// ends a piece (so a '\' in a name or note splits it, the last piece winning), a piece ended by
// '|' moves on to the next field. Each piece of an end field resolves through `najdi`; an end not
// found stays null with ID -1. False when a piece does not convert.
template <class Najdi>
bool ctiCaruCesty(THrana& h, std::string_view objekt, Najdi&& najdi)
{
    h.Uzel1 = nullptr;
    h.Uzel2 = nullptr;
    // An empty line clears the profile, the shape and the marking lists and reads nothing.
    if (!h.NactiZTextu("HRANA|", nullptr))
        return false;
    auto konec = [&](int i, std::string_view kus) {
        TUzel*& uzel = i == 1 ? h.Uzel1 : h.Uzel2;
        int32_t& id = i == 1 ? h.IDUzlu1 : h.IDUzlu2;
        if (uzel)
            uzel->OdstranHranu(&h);
        uzel = nullptr;
        id = -1;
        if (kus.empty())
            return true;
        double x = 0, y = 0;
        const std::size_t s = kus.find(';');
        const auto dx = CtiDesetinne(kus.substr(0, s));
        const auto dy = CtiDesetinne(s == std::string_view::npos ? std::string_view() : kus.substr(s + 1));
        if (!dx || !dy)
            return false;
        x = *dx;
        y = *dy;
        if (TUzel* u = najdi(x, y)) {
            uzel = u;
            id = u->ID;
            u->PridejHranu(&h);
        }
        return true;
    };
    constexpr std::size_t Zacatek = 6; // "HRANA|" is skipped unread
    int kod = 0;
    bool pokracovani = false; // the field's earlier pieces were ended by '\'
    std::size_t od = Zacatek;
    for (std::size_t i = Zacatek; i < objekt.size(); ++i) {
        const char znak = objekt[i];
        if (znak != '|' && znak != '\\')
            continue;
        const std::string_view kus = objekt.substr(od, i - od);
        od = i + 1;
        // An empty point list travels as a wholly empty field.
        const bool prazdneBody = (kod == 8 || kod == 9) && kus.empty() && !pokracovani && znak == '|';
        if (!prazdneBody && !(kod == 1 || kod == 2 ? konec(kod, kus) : h.NactiPole(kod, kus)))
            return false;
        pokracovani = znak == '\\';
        if (znak == '|')
            ++kod;
    }
    return true;
}

// A path read only to find or merge: detached from its ends when it goes.
struct DocasnaCesta {
    std::unique_ptr<THrana> h = std::make_unique<THrana>();
    ~DocasnaCesta()
    {
        if (h)
            odpoj(h.get());
    }
    THrana* uvolni()
    {
        return h.release();
    }
};

template <class T>
bool sloucit(T& aktualni, const T& stary, const T& novy)
{
    if (stary == novy || !(aktualni == stary))
        return false;
    aktualni = novy;
    return true;
}

// Whether two lists have the same text form, the form the merge compares. Lists holding the same
// values always do, so only lists that differ are written out (the number format may round).
bool stejnyText(TBody& a, TBody& b)
{
    const auto& va = a.Body();
    const auto& vb = b.Body();
    const auto stejneBity = [](const TBod* p, const TBod* q) {
        return std::memcmp(&p->x, &q->x, sizeof p->x) == 0 && std::memcmp(&p->y, &q->y, sizeof p->y) == 0;
    };
    if (std::equal(va.begin(), va.end(), vb.begin(), vb.end(), stejneBity))
        return true;
    return a.PrevedNaText() == b.PrevedNaText();
}

// Whole numbers have one text each, so these lists compare by value.
bool stejnyText(const TZnaceni& a, const TZnaceni& b) { return a == b; }
bool stejnyText(const TSvy& a, const TSvy& b)
{
    if (a.VratPocet() != b.VratPocet())
        return false;
    for (int i = 0; i < a.VratPocet(); ++i) {
        const TSev* p = a.VratPolozku(i);
        const TSev* q = b.VratPolozku(i);
        if (!p || !q)
            return a.PrevedNaText() == b.PrevedNaText();
        if (p->IDOblasti != q->IDOblasti || p->IDUzlu != q->IDUzlu)
            return false;
    }
    return true;
}

// The three-way merge of a list field by its text: the current list takes the new one's text
// when the line changed it and the current list still has the old text.
template <class Seznam>
bool sloucitText(Seznam& aktualni, Seznam& stary, Seznam& novy)
{
    if (stejnyText(stary, novy) || !stejnyText(aktualni, stary))
        return false;
    aktualni.NactiZTextu(novy.PrevedNaText());
    return true;
}

bool drziMisto(const TTrasa* trasa, int id)
{
    return trasa && trasa->Uzly && trasa->Uzly->NajdiPodleID(id);
}

bool drziCestu(const TTrasa* trasa, int id)
{
    return trasa && trasa->Hrany && trasa->Hrany->NajdiPodleID(id);
}

// After the graph changed: cached legs of the route search may use what is gone, and stored
// routes that pass a removed place or path are dropped from memory, to be read again.
void poZmeneGrafu(TOblast& o, int idMista, int idCesty)
{
    if (o.Mezivysledky)
        o.Mezivysledky->SmazVse();
    if (!o.Trasy || (idMista < 0 && idCesty < 0))
        return;
    for (TTrasa* t = o.Trasy->VratPrvni(); t; t = o.Trasy->VratDalsi())
        if ((idMista >= 0 && drziMisto(t, idMista)) || (idCesty >= 0 && drziCestu(t, idCesty))) {
            o.Trasy->SmazVse();
            o.Trasy.reset();
            return;
        }
}

// The path that a line path names: among the paths of its first end place whose other end is its
// second end place, the one with its ID, else the first.
THrana* najdiCestu(const THrana& cara)
{
    TUzel* u1 = cara.Uzel1;
    TUzel* u2 = cara.Uzel2;
    if (!u1 || !u2)
        return nullptr;
    THrana* nalezena = nullptr;
    for (THrana* f : u1->Hrany()) {
        if (!f || f == &cara)
            continue;
        const TUzel* jiny = f->Uzel1 == u1 ? f->Uzel2 : f->Uzel1;
        if (jiny != u2)
            continue;
        if (f->ID == cara.ID)
            return f;
        if (!nalezena)
            nalezena = f;
    }
    return nalezena;
}

// ---------------------------------------------------------------------------------------------
// Index of the replay: finds places by position, items by ID and keeps the place list's name
// order, so that a replay costs the same per line however large the area is. Removals from the
// lists are collected and carried out in one pass at the end.

// How many items hold each ID, and the highest ID held. IDs from 0 up to a few times the item
// count, as an area numbers its items, are counted in a plain array, which is filled far faster
// than a hash map; the rest (negative, far out or added later) go to a hash map. The highest ID is
// looked for again only after the item holding it went.
class PoctyID {
public:
    explicit PoctyID(std::pmr::memory_resource* pamet) : husty_(pamet), ridke_(pamet) {}
    // Before the first pridej: the item count and the highest ID they hold (-1 for none).
    void rezervuj(std::size_t n, int nejvyssi)
    {
        if (nejvyssi >= 0)
            husty_.assign(std::min(static_cast<std::size_t>(nejvyssi) + 1, 4 * n + 4096), 0);
    }
    bool obsahuje(int id) const
    {
        return vHustem(id) ? husty_[static_cast<std::size_t>(id)] > 0 : ridke_.contains(id);
    }
    void pridej(int id)
    {
        if (vHustem(id))
            ++husty_[static_cast<std::size_t>(id)];
        else
            ++ridke_[id];
        if (nejvyssiPlati_ && (!nejvyssi_ || id > *nejvyssi_))
            nejvyssi_ = id;
    }
    void uber(int id)
    {
        if (vHustem(id)) {
            auto& pocet = husty_[static_cast<std::size_t>(id)];
            if (pocet == 0 || --pocet > 0)
                return;
        } else {
            const auto it = ridke_.find(id);
            if (it == ridke_.end() || --it->second > 0)
                return;
            ridke_.erase(it);
        }
        if (nejvyssi_ == id)
            nejvyssiPlati_ = false;
    }
    // -1 when no item holds an ID.
    int nejvyssi()
    {
        if (!nejvyssiPlati_) {
            nejvyssi_.reset();
            for (const auto& [id, pocet] : ridke_)
                if (!nejvyssi_ || id > *nejvyssi_)
                    nejvyssi_ = id;
            for (std::size_t i = husty_.size(); i > 0; --i)
                if (husty_[i - 1] > 0) {
                    const int id = static_cast<int>(i - 1);
                    if (!nejvyssi_ || id > *nejvyssi_)
                        nejvyssi_ = id;
                    break;
                }
            nejvyssiPlati_ = true;
        }
        return nejvyssi_.value_or(-1);
    }

private:
    bool vHustem(int id) const { return id >= 0 && static_cast<std::size_t>(id) < husty_.size(); }
    std::pmr::vector<std::uint32_t> husty_;
    std::pmr::unordered_map<int, int> ridke_;
    std::optional<int> nejvyssi_;
    bool nejvyssiPlati_ = true;
};

// Places by grid cell: each cell of the table heads a chain of entries in one array, so filling
// it allocates a few times for the whole area instead of once per cell.
class MrizkaMist {
public:
    void rezervuj(std::size_t n)
    {
        polozky_.reserve(n + n / 8 + 16);
        bunky_.rezervuj(n);
    }
    void vloz(long long klic, TUzel* u, long long poradi)
    {
        std::int32_t& hlava = bunky_.vloz(klic, Konec);
        polozky_.push_back({u, poradi, hlava});
        hlava = static_cast<std::int32_t>(polozky_.size() - 1);
    }
    void vyjmi(long long klic, const TUzel* u)
    {
        std::int32_t* odkaz = bunky_.najdi(klic);
        while (odkaz && *odkaz >= 0) {
            Polozka& p = polozky_[static_cast<std::size_t>(*odkaz)];
            if (p.u == u) {
                *odkaz = p.dalsi;
                return;
            }
            odkaz = &p.dalsi;
        }
    }
    // Calls f(place, list position at the start) for each place of the cell.
    template <class F>
    void projdi(long long klic, F&& f) const
    {
        const std::int32_t* hlava = bunky_.najdi(klic);
        for (std::int32_t i = hlava ? *hlava : Konec; i >= 0; i = polozky_[static_cast<std::size_t>(i)].dalsi)
            f(polozky_[static_cast<std::size_t>(i)].u, polozky_[static_cast<std::size_t>(i)].poradi);
    }

private:
    static constexpr std::int32_t Konec = -1; // the end of a chain
    struct Polozka {
        TUzel* u;
        long long poradi;
        std::int32_t dalsi;
    };
    std::vector<Polozka> polozky_;
    TTabulkaKlicu<long long, std::int32_t> bunky_;
};

// The list position of each place when the replay began; a place taken out keeps its entry,
// marked as having none.
class PoradiMist {
public:
    void rezervuj(std::size_t n) { tabulka_.rezervuj(n); }
    void nastav(const TUzel* u, long long poradi) { tabulka_.vloz(u, poradi) = poradi; }
    // Null when the place has none.
    const long long* poradi(const TUzel* u) const
    {
        const long long* p = tabulka_.najdi(u);
        return p && *p != Zadne ? p : nullptr;
    }
    bool obsahuje(const TUzel* u) const { return poradi(u) != nullptr; }
    void odeber(const TUzel* u)
    {
        if (long long* p = tabulka_.najdi(u))
            *p = Zadne;
    }
    template <class F>
    void projdi(F&& f) const
    {
        tabulka_.projdi([&](const TUzel* u, long long p) {
            if (p != Zadne)
                f(u, p);
        });
    }

private:
    static constexpr long long Zadne = -1;
    TTabulkaKlicu<const TUzel*, long long> tabulka_;
};

class IndexReplaye {
public:
    explicit IndexReplaye(TOblast& o) : o_(o)
    {
        poradi_.rezervuj(static_cast<std::size_t>(o.Uzly->VratPocet()));
        mrizka_.rezervuj(static_cast<std::size_t>(o.Uzly->VratPocet()));
        znamky_.rezervuj(0);
        entity_.reserve(static_cast<std::size_t>(o.Entity->VratPocet()));
        // Each item is read once (the reads of scattered items are what this costs); their IDs
        // are counted from a copy once the highest is known.
        std::vector<int> id;
        id.reserve(static_cast<std::size_t>(std::max(o.Uzly->VratPocet(), o.Hrany->VratPocet())));
        start_.reserve(static_cast<std::size_t>(o.Uzly->VratPocet()));
        for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi())
            start_.push_back(u);
        for (std::size_t i = 0; i < start_.size(); ++i) {
            // The places lie scattered on the heap; asking for them ahead lets the reads overlap.
            if (i + kNapred < start_.size()) {
                __builtin_prefetch(start_[i + kNapred]);
                __builtin_prefetch(&start_[i + kNapred]->ZemDelka);
            }
            TUzel* u = start_[i];
            poradi_.nastav(u, dalsiPoradi_);
            vlozDoMrizky(u, dalsiPoradi_++);
            id.push_back(u->ID);
        }
        spocitej(idMist_, id);
        for (THrana* h = o.Hrany->VratPrvni(); h; h = o.Hrany->VratDalsi())
            id.push_back(h->ID);
        spocitej(idCest_, id);
        for (TEntita* e = o.Entity->VratPrvni(); e; e = o.Entity->VratDalsi()) {
            id.push_back(e->ID);
            entity_[e->ID].push_back(e);
        }
        spocitej(idEntit_, id);
    }

    static void spocitej(PoctyID& pocty, std::vector<int>& id)
    {
        pocty.rezervuj(id.size(), id.empty() ? -1 : *std::max_element(id.begin(), id.end()));
        for (const int i : id)
            pocty.pridej(i);
        id.clear();
    }

    // Places

    // The nearest place to (x, y) as the list's lookup finds it, among the tourist stamps when
    // `znamky` is set and among every other place otherwise; ties go to the place that stands
    // first in the list as it is now. With `vDosahu` null when it lies farther than DosahMistaKm;
    // without it the nearest however far, null only when there is no place of that sort.
    TUzel* najdiMisto(double x, double y, bool vDosahu, bool znamky = false) const
    {
        if (!std::isfinite(x) || !std::isfinite(y))
            return nullptr;
        TUzel* nejblizsi = nullptr;
        double nejmensi = 0;
        auto zvaz = [&](TUzel* u) {
            const double d = VzdalenostMista(*u, x, y);
            if (!nejblizsi || d < nejmensi || (d == nejmensi && u != nejblizsi && drive(u, nejblizsi))) {
                nejmensi = d;
                nejblizsi = u;
            }
        };
        // Every place of the sort, as the list's own walk sees them.
        auto vsechna = [&] {
            poradi_.projdi([&](const TUzel* u, long long) {
                if ((u->Druh == DruhZnamky) == znamky && VzdalenostMista(*u, x, y) < 3.4028234663852886e38)
                    zvaz(const_cast<TUzel*>(u));
            });
        };
        const MrizkaMist& mrizka = znamky ? znamky_ : mrizka_;
        if (std::fabs(y) > 85 || std::fabs(x) > 1e5) {
            vsechna();
        } else {
            // Every point within reach lies within `dosah` by the weighted distance of the lookup,
            // so the nearest place overall is in these cells whenever it is within reach.
            const double dy = DosahMistaKm * 360 / (2 * 3.14159265358979 * 6378) * 1.01;
            const double dx = dy / std::cos((std::fabs(y) + dy) * 3.14159265358979 / 180);
            const double dosah = std::sqrt(dx * dx + 2.25 * dy * dy);
            for (long long ix = bunka(x - dosah); ix <= bunka(x + dosah); ++ix)
                for (long long iy = bunka(y - dosah / 1.5); iy <= bunka(y + dosah / 1.5); ++iy) {
                    mrizka.projdi(klic(ix, iy), [&](TUzel* u, long long) {
                        if (VzdalenostMista(*u, x, y) <= dosah)
                            zvaz(u);
                    });
                }
            if (!nejblizsi && !vDosahu) {
                // Rings of cells around the point's cell: a place beyond ring r lies farther
                // than r cells (latitude counting 1.5 times), so the search ends once the best
                // found is nearer than that, one cell spared for rounding; far from every place
                // the whole list is walked.
                const long long cx = bunka(x), cy = bunka(y);
                auto bunkaKruhu = [&](long long ix, long long iy) { mrizka.projdi(klic(ix, iy), [&](TUzel* u, long long) { zvaz(u); }); };
                bool hotovo = false;
                for (long long r = 0; r <= kNejviceKruhu && !hotovo; ++r) {
                    if (r == 0) {
                        bunkaKruhu(cx, cy);
                    } else {
                        for (long long ix = cx - r; ix <= cx + r; ++ix) {
                            bunkaKruhu(ix, cy - r);
                            bunkaKruhu(ix, cy + r);
                        }
                        for (long long iy = cy - r + 1; iy <= cy + r - 1; ++iy) {
                            bunkaKruhu(cx - r, iy);
                            bunkaKruhu(cx + r, iy);
                        }
                    }
                    hotovo = nejblizsi && nejmensi <= static_cast<double>(r - 1) * kBunka;
                }
                if (!hotovo)
                    vsechna();
            }
        }
        if (vDosahu && nejblizsi
            && SpocitejVzdalenostKm(x, y, nejblizsi->ZemDelka, nejblizsi->ZemSirka) > DosahMistaKm)
            return nullptr;
        return nejblizsi;
    }

    // Whether place a stands before place b in the place list as it is now (both in it).
    bool drive(const TUzel* a, const TUzel* b) const
    {
        if (nerazeno_) {
            // The list holds the order itself; equal distances are rare enough to walk it.
            for (TUzel* u = o_.Uzly->VratPrvni(); u; u = o_.Uzly->VratDalsi())
                if (u == a || u == b)
                    return u == a;
            return false;
        }
        if (!razeno_)
            return *poradi_.poradi(a) < *poradi_.poradi(b);
        return mistoVRazeni(a) < mistoVRazeni(b);
    }

    bool maMistoID(int id) const { return idMist_.obsahuje(id); }
    int nejvyssiIDMista() { return idMist_.nejvyssi(); }

    // Inserts the place into the list by name, as TUkazateleNaUzly::PridejPodleNazvu would.
    void pridejMisto(TUzel* u)
    {
        poradi_.nastav(u, dalsiPoradi_);
        vlozDoMrizky(u, dalsiPoradi_++);
        idMist_.pridej(u->ID);
        zaradPodleNazvu(u, false);
    }

    // Takes the place out of the list; it is deleted at the end.
    void odstranMisto(TUzel* u)
    {
        odebiralo_ = true;
        vyjmiZMrizky(u);
        idMist_.uber(u->ID);
        if (nerazeno_) {
            poradi_.odeber(u);
            o_.Uzly->Smaz(u);
            return;
        }
        vyjmiZRazeni(u);
        poradi_.odeber(u);
        smazanaMista_.push_back(u);
        smazana_.insert(u);
    }

    // Whether a place or a path was removed.
    bool odebiralo() const { return odebiralo_; }

    // Before and after a change of position, kind (tourist stamps are not looked up) or name.
    void predZmenouMista(TUzel* u)
    {
        vyjmiZMrizky(u);
        zapamatujNazev(u);
    }
    void poZmeneMista(TUzel* u, bool jinyNazev)
    {
        vlozDoMrizky(u, *poradi_.poradi(u));
        if (!jinyNazev)
            return;
        vyjmiZRazeni(u);
        zaradPodleNazvu(u, true);
    }

    // Paths

    bool maCestuID(int id) const { return idCest_.obsahuje(id); }
    int nejvyssiIDCesty() { return idCest_.nejvyssi(); }
    void pridejCestu(THrana* h)
    {
        o_.Hrany->Pridej(h);
        idCest_.pridej(h->ID);
    }
    void odstranCestu(THrana* h)
    {
        odebiralo_ = true;
        odpoj(h);
        idCest_.uber(h->ID);
        smazaneCesty_.insert(h);
    }

    // Map objects

    TEntita* entita(int id) const
    {
        const auto it = entity_.find(id);
        return it == entity_.end() || it->second.empty() ? nullptr : it->second.front();
    }
    bool maEntituID(int id) const { return idEntit_.obsahuje(id); }
    int nejvyssiIDEntity() { return idEntit_.nejvyssi(); }
    void pridejEntitu(TEntita* e)
    {
        o_.Entity->Pridej(e);
        idEntit_.pridej(e->ID);
        entity_[e->ID].push_back(e);
    }
    void odstranEntitu(TEntita* e)
    {
        idEntit_.uber(e->ID);
        auto& v = entity_[e->ID];
        v.erase(std::find(v.begin(), v.end(), e));
        smazaneEntity_.insert(e);
    }

    // Places that may list a media item (a superset; built on first use). Every place of the
    // area counts, also those this replay created, which wait for the name order outside the
    // list until the end.
    std::vector<TUzel*> mistaSDaty(const TData* d)
    {
        if (!mistaDat_) {
            mistaDat_.emplace();
            poradi_.projdi([&](const TUzel* u, long long) { zapisData(const_cast<TUzel*>(u)); });
        }
        std::vector<TUzel*> v;
        std::unordered_set<TUzel*> videno;
        for (TUzel* u : (*mistaDat_)[d])
            if (poradi_.obsahuje(u) && videno.insert(u).second)
                v.push_back(u);
        return v;
    }
    void zapisData(TUzel* u)
    {
        if (!mistaDat_)
            return;
        for (const TData* d : u->Media->Polozky())
            (*mistaDat_)[d].push_back(u);
    }

    // Carries out the collected removals and the name order; deletes the removed items.
    void dokonci()
    {
        if (razeno_ || !smazanaMista_.empty()) {
            std::vector<TUzel*> mista;
            if (razeno_) {
                mista = poradiPodleNazvu();
            } else {
                for (TUzel* u = o_.Uzly->VratPrvni(); u; u = o_.Uzly->VratDalsi())
                    if (!smazana_.contains(u))
                        mista.push_back(u);
            }
            while (o_.Uzly->VratPocet() > 0)
                o_.Uzly->OdstranPosledni();
            for (TUzel* u : mista)
                o_.Uzly->Pridej(u);
            for (TUzel* u : smazanaMista_)
                delete u;
        }
        if (!smazaneCesty_.empty()) {
            // A sorted copy is searched faster than the hash set, once per path of the area.
            std::vector<THrana*> smazane(smazaneCesty_.begin(), smazaneCesty_.end());
            std::sort(smazane.begin(), smazane.end());
            std::vector<THrana*> zbyle;
            zbyle.reserve(static_cast<std::size_t>(o_.Hrany->VratPocet()));
            for (THrana* h = o_.Hrany->VratPrvni(); h; h = o_.Hrany->VratDalsi())
                if (!std::binary_search(smazane.begin(), smazane.end(), h))
                    zbyle.push_back(h);
            while (o_.Hrany->VratPocet() > 0)
                o_.Hrany->OdstranPosledni();
            for (THrana* h : zbyle)
                o_.Hrany->Pridej(h);
            for (THrana* h : smazaneCesty_)
                delete h;
        }
        if (!smazaneEntity_.empty()) {
            std::vector<TEntita*> zbyle;
            for (TEntita* e = o_.Entity->VratPrvni(); e; e = o_.Entity->VratDalsi())
                if (!smazaneEntity_.contains(e))
                    zbyle.push_back(e);
            while (o_.Entity->VratPocet() > 0)
                o_.Entity->OdstranPosledni();
            for (TEntita* e : zbyle)
                o_.Entity->Pridej(e);
            for (TEntita* e : smazaneEntity_)
                delete e;
        }
        razeno_ = false;
        std::vector<TUzel*>().swap(start_);
        zaklad_.clear();
        stareNazvy_.clear();
        vZakladu_.clear();
        mrtvy_.clear();
        mezery_.clear();
        vMezere_.clear();
        smazanaMista_.clear();
        smazana_.clear();
        smazaneCesty_.clear();
        smazaneEntity_.clear();
    }

private:
    static constexpr double kBunka = 0.002; // degrees

    static long long bunka(double v) { return static_cast<long long>(std::floor(v / kBunka)); }
    static long long klic(long long ix, long long iy) { return ix * 4'000'000 + iy; }
    static constexpr long long kNejviceKruhu = 64; // rings of cells searched before the whole list
    static constexpr int DruhZnamky = 81;           // tourist stamps, looked up apart
    static bool lzeHledat(const TUzel* u)
    {
        return std::isfinite(u->ZemDelka) && std::isfinite(u->ZemSirka) && std::fabs(u->ZemDelka) < 1e6
            && std::fabs(u->ZemSirka) < 1e6;
    }
    MrizkaMist& mrizkaMista(const TUzel* u) { return u->Druh == DruhZnamky ? znamky_ : mrizka_; }
    void vlozDoMrizky(TUzel* u, long long poradi)
    {
        if (lzeHledat(u))
            mrizkaMista(u).vloz(klic(bunka(u->ZemDelka), bunka(u->ZemSirka)), u, poradi);
    }
    void vyjmiZMrizky(TUzel* u)
    {
        if (!lzeHledat(u))
            return;
        mrizkaMista(u).vyjmi(klic(bunka(u->ZemDelka), bunka(u->ZemSirka)), u);
    }

    // The name the list sorts by, without copying a place's own name first.
    // Written into a buffer of the caller's, so that a name costs no allocation once the buffer
    // has grown.
    static QStringView nazevProRazeni(const TUzel* u, std::u16string& cil)
    {
        const std::string_view nazev = u->Nazev;
        if (nazev.empty()) {
            const std::string nahradni = u->VratNazev();
            return naUtf16(nahradni, cil);
        }
        return naUtf16(nazev, cil);
    }
    static QStringView naUtf16(std::string_view cp1250, std::u16string& cil)
    {
        // Every windows-1250 letter is one UTF-16 unit; the table saves a call per byte.
        static const auto tabulka = [] {
            std::array<char16_t, 256> t{};
            for (std::size_t b = 0; b < t.size(); ++b)
                t[b] = static_cast<char16_t>(platform::cp1250ToUnicode(static_cast<unsigned char>(b)));
            return t;
        }();
        cil.resize(cp1250.size());
        for (std::size_t i = 0; i < cp1250.size(); ++i)
            cil[i] = tabulka[static_cast<unsigned char>(cp1250[i])];
        return QStringView(cil.data(), static_cast<qsizetype>(cil.size()));
    }
    // The name base place i had when the base was made: a renamed one's was kept before the
    // rename, the others still have it.
    QStringView nazevZakladu(std::size_t i, std::u16string& cil) const
    {
        if (mrtvy_[i])
            if (const auto it = stareNazvy_.find(i); it != stareNazvy_.end())
                return QStringView(it->second.data(), static_cast<qsizetype>(it->second.size()));
        return nazevProRazeni(zaklad_[i], cil);
    }
    // Before a change that may rename the place: a base place keeps its name for the halving.
    void zapamatujNazev(const TUzel* u)
    {
        if (!razeno_)
            return;
        const long long* p = poradi_.poradi(u);
        if (!p)
            return;
        const auto i = static_cast<std::size_t>(*p);
        if (i >= vZakladu_.size() || vZakladu_[i] == NeniVZakladu || stareNazvy_.contains(vZakladu_[i]))
            return;
        std::u16string nazev;
        nazevProRazeni(u, nazev);
        stareNazvy_.emplace(vZakladu_[i], std::move(nazev));
    }

    // The name order is kept without touching the list: the places that stood in it when the
    // order was first needed (`zaklad_`, with their names then) keep their positions, a removed
    // one is only marked, and each inserted place waits in the gap before base place g
    // (`mezery_[g]`, in list order). Every gap lies between its two base names, so a place is
    // found by halving the base and then its gap.

    // Builds the base on first use; false when the list is not in name order, and then the list's
    // own operations are used instead.
    bool pripravRazeni(const TUzel* u)
    {
        if (razeno_ || nerazeno_)
            return razeno_;
        // The collation of the place list itself, so an insertion here lands where the list's
        // own insertion by name would put it, whatever the user's locale.
        // Made once per thread: opening a collation costs more than a small replay.
        static thread_local const QCollator kolator(LokalitaNazvuMist());
        kolator_ = &kolator;
        zaklad_.reserve(static_cast<std::size_t>(o_.Uzly->VratPocet()));
        std::u16string nazvy[2];
        QStringView predchozi;
        // Until now the list is as it was when the replay began, so its places are start_ and
        // count as poradi_ does.
        vZakladu_.assign(static_cast<std::size_t>(o_.Uzly->VratPocet()), NeniVZakladu);
        for (std::size_t poradi = 0; poradi < start_.size(); ++poradi) {
            // The place far ahead, then the name of the one whose place has come by now.
            if (poradi + 2 * kNapred < start_.size())
                __builtin_prefetch(start_[poradi + 2 * kNapred]);
            if (poradi + kNapred < start_.size())
                __builtin_prefetch(start_[poradi + kNapred]->Nazev.data());
            TUzel* m = start_[poradi];
            if (m == u || (!smazana_.empty() && smazana_.contains(m)))
                continue;
            assert(poradi_.poradi(m) && *poradi_.poradi(m) == static_cast<long long>(poradi));
            vZakladu_[poradi] = zaklad_.size();
            const QStringView nazev = nazevProRazeni(m, nazvy[zaklad_.size() % 2]);
            // Equal names are in order under any collation, and need not be collated.
            if (!zaklad_.empty() && nazev != predchozi && kolator_->compare(nazev, predchozi) < 0) {
                zaklad_.clear();
                vZakladu_.clear();
                nerazeno_ = true;
                // Names may have changed while the list held the places; its insertion by name
                // must not rely on an order it found before.
                o_.Uzly->ZapomenRazeniPodleNazvu();
                // The list's own operations need it without the removed places.
                for (TUzel* s : smazanaMista_)
                    o_.Uzly->Smaz(s);
                smazanaMista_.clear();
                smazana_.clear();
                return false;
            }
            zaklad_.push_back(m);
            predchozi = nazev;
        }
        mrtvy_.assign(zaklad_.size(), 0);
        razeno_ = true;
        return true;
    }

    // Takes a place that is about to be removed or renamed out of the name order.
    void vyjmiZRazeni(const TUzel* u)
    {
        if (!razeno_)
            return;
        if (const auto it = vMezere_.find(u); it != vMezere_.end()) {
            auto& mezera = mezery_[it->second];
            mezera.erase(std::find(mezera.begin(), mezera.end(), u));
            vMezere_.erase(it);
        } else if (const long long* p = poradi_.poradi(u)) {
            const auto i = static_cast<std::size_t>(*p);
            if (i < vZakladu_.size() && vZakladu_[i] != NeniVZakladu)
                mrtvy_[vZakladu_[i]] = 1;
        }
    }

    // Puts the place where the list's insertion by name would: walking from the end, after the
    // last place whose name sorts before or equal, except that an equal name goes before that
    // place. `vSeznamu`: the place already stands in the list (a renamed one) and moves.
    void zaradPodleNazvu(TUzel* u, bool vSeznamu)
    {
        if (!pripravRazeni(u)) {
            if (vSeznamu)
                o_.Uzly->Odstran(u);
            o_.Uzly->PridejPodleNazvu(u);
            return;
        }
        const QCollator& kolator = *kolator_;
        std::u16string bufKlice, buf;
        const QStringView klic = nazevProRazeni(u, bufKlice);
        // The base names up to j sort before or equal; those from j after.
        std::size_t od = 0, po = zaklad_.size();
        while (od < po) {
            const std::size_t stred = od + (po - od) / 2;
            if (kolator.compare(klic, nazevZakladu(stred, buf)) < 0)
                po = stred;
            else
                od = stred + 1;
        }
        const std::size_t j = od;
        std::vector<TUzel*>* mezera = nullptr;
        std::size_t k = 0;
        if (const auto it = mezery_.find(j); it != mezery_.end()) {
            mezera = &it->second;
            k = mezera->size();
            while (k > 0 && kolator.compare(klic, nazevProRazeni((*mezera)[k - 1], buf)) < 0)
                --k;
        }
        auto vloz = [&](std::size_t g, std::size_t i) {
            auto& v = mezery_[g];
            v.insert(v.begin() + static_cast<std::ptrdiff_t>(i), u);
            vMezere_[u] = g;
        };
        if (k > 0) {
            const bool stejny = kolator.compare(klic, nazevProRazeni((*mezera)[k - 1], buf)) == 0;
            vloz(j, stejny ? k - 1 : k);
            return;
        }
        // The place before the gap's start: the nearest living base place or waiting place.
        for (std::size_t i = j; i > 0; --i) {
            if (!mrtvy_[i - 1]) {
                if (kolator.compare(klic, nazevZakladu(i - 1, buf)) == 0)
                    vloz(i - 1, mezery_.contains(i - 1) ? mezery_[i - 1].size() : 0);
                else
                    vloz(j, 0);
                return;
            }
            if (const auto it = mezery_.find(i - 1); it != mezery_.end() && !it->second.empty()) {
                if (kolator.compare(klic, nazevProRazeni(it->second.back(), buf)) == 0)
                    vloz(i - 1, it->second.size() - 1);
                else
                    vloz(j, 0);
                return;
            }
        }
        vloz(j, 0);
    }

    // Where a place stands in the name order: the gap before base place g, and its index there,
    // or base place g itself after its gap.
    std::tuple<std::size_t, int, std::size_t> mistoVRazeni(const TUzel* u) const
    {
        if (const auto it = vMezere_.find(u); it != vMezere_.end()) {
            const auto& mezera = mezery_.at(it->second);
            const auto k = static_cast<std::size_t>(std::find(mezera.begin(), mezera.end(), u) - mezera.begin());
            return {it->second, 0, k};
        }
        const auto i = static_cast<std::size_t>(*poradi_.poradi(u));
        return {vZakladu_[i], 1, 0};
    }

    // The places in name order: each gap, then its living base place.
    std::vector<TUzel*> poradiPodleNazvu() const
    {
        std::vector<std::size_t> kde;
        kde.reserve(mezery_.size());
        for (const auto& [g, v] : mezery_)
            if (!v.empty())
                kde.push_back(g);
        std::sort(kde.begin(), kde.end());
        std::vector<TUzel*> mista;
        mista.reserve(zaklad_.size() + vMezere_.size());
        std::size_t dalsi = 0;
        for (std::size_t i = 0; i <= zaklad_.size(); ++i) {
            if (dalsi < kde.size() && kde[dalsi] == i) {
                const auto& v = mezery_.at(i);
                mista.insert(mista.end(), v.begin(), v.end());
                ++dalsi;
            }
            if (i < zaklad_.size() && !mrtvy_[i])
                mista.push_back(zaklad_[i]);
        }
        return mista;
    }

    static constexpr std::size_t kNapred = 8; // places asked for ahead of the one read

    TOblast& o_;
    std::vector<TUzel*> start_; // the place list when the replay began
    // The index lives for one replay: its many small nodes come from one arena, freed at once.
    std::pmr::monotonic_buffer_resource pamet_;
    MrizkaMist mrizka_;  // places other than tourist stamps
    MrizkaMist znamky_;  // tourist stamps
    PoradiMist poradi_; // list position at the start, for ties
    long long dalsiPoradi_ = 0;
    PoctyID idMist_{&pamet_}, idCest_{&pamet_}, idEntit_{&pamet_};
    std::pmr::unordered_map<int, std::pmr::vector<TEntita*>> entity_{&pamet_};
    const QCollator* kolator_ = nullptr;
    bool razeno_ = false;
    std::vector<TUzel*> zaklad_;
    std::unordered_map<std::size_t, std::u16string> stareNazvy_; // by base index
    std::vector<char> mrtvy_;
    static constexpr std::size_t NeniVZakladu = static_cast<std::size_t>(-1);
    std::vector<std::size_t> vZakladu_; // by poradi_: the place's index in zaklad_
    std::unordered_map<std::size_t, std::vector<TUzel*>> mezery_;
    std::unordered_map<const TUzel*, std::size_t> vMezere_;
    bool nerazeno_ = false;
    bool odebiralo_ = false;
    std::vector<TUzel*> smazanaMista_;
    std::unordered_set<const TUzel*> smazana_;
    std::unordered_set<THrana*> smazaneCesty_;
    std::unordered_set<TEntita*> smazaneEntity_;
    std::optional<std::unordered_map<const TData*, std::vector<TUzel*>>> mistaDat_;
};

TData* najdiData(TOblast& o, int id)
{
    for (TData* d : o.Media->Polozky())
        if (d && d->ID == id)
            return d;
    return nullptr;
}

fs::path cestaZdroje(const TData& d) { return fs::path(platform::cp1250ToUtf8(d.Cesta)); }

// Imports the item's source file anew into the area's media stream with the next free ID.
TData* importujData(TOblast& o, std::string_view objekt)
{
    auto d = std::make_unique<TData>();
    if (!d->NactiZTextu(objekt) || d->Cesta.empty())
        return nullptr;
    std::error_code ec;
    if (!fs::is_regular_file(cestaZdroje(*d), ec))
        return nullptr;
    if (!o.Data)
        o.Data = std::make_unique<TProudDat>();
    if (!d->NactiZeSouboru(*o.Data, cestaZdroje(*d), o.ZjistiNoveIDDat()))
        return nullptr;
    o.Media->Pridej(d.get());
    return d.release();
}

// Cuts the item out of the media stream and every place, and deletes it.
void vyjmiData(TOblast& o, TData* d, const std::vector<TUzel*>* mista)
{
    if (o.Data)
        o.Data = d->OdstranZDat(std::move(o.Data));
    PosunPoziceDat(o, *d);
    if (mista) {
        for (TUzel* u : *mista)
            u->Media->OdstranVsechny(d);
    } else {
        OdstranDataZMist(o, d, false);
    }
    o.Media->Odstran(d);
    delete d;
}

std::vector<std::string> ctiRadky(const std::string& obsah)
{
    std::vector<std::string> radky;
    RozdelNaRadky(obsah, radky);
    for (auto& r : radky)
        if (!r.empty() && r.back() == '\r')
            r.pop_back();
    return radky;
}

// Why a line of no kind the replay knows is left out; nothing for an empty line.
std::optional<TDuvodVynechani> duvodNeznameho(std::string_view radek)
{
    if (radek.empty())
        return std::nullopt;
    if (radek.starts_with(ZurnalUprava) && radek.find(ZurnalOddelovac) == std::string_view::npos)
        return TDuvodVynechani::BezOddelovace;
    return TDuvodVynechani::NeniUprava;
}

// Replays one line; true when the area changed. A line that cannot be read sets `vynechano`.
bool prehrajRadek(TOblast& o, IndexReplaye& ix, const TTrasa* trasa, std::string_view radek,
                  std::unordered_map<int, int>& mapaCest, std::unordered_map<int, int>& mapaEntit,
                  std::optional<TDuvodVynechani>& vynechano)
{
    const Rozbor r = rozeber(radek);
    auto mapuj = [](const std::unordered_map<int, int>& mapa, int id) {
        const auto it = mapa.find(id);
        return it == mapa.end() ? id : it->second;
    };
    // Path ends: the nearest place however far, stamps left out.
    auto najdi = [&](double x, double y) { return ix.najdiMisto(x, y, false); };
    // A place line: within reach, among places of its own sort.
    auto najdiMisto = [&](const TUzel& p) { return ix.najdiMisto(p.ZemDelka, p.ZemSirka, true, p.Druh == 81); };
    auto chybne = [&] {
        vynechano = TDuvodVynechani::ChybnePole;
        return false;
    };
    if (r.druh == Druh::Neznamy) {
        vynechano = duvodNeznameho(radek);
        return false;
    }

    switch (r.trida) {
    case Trida::Entita: {
        if (r.druh == Druh::Odstraneni) {
            TEntita e;
            if (!e.NactiZTextu(r.stary))
                return chybne();
            TEntita* a = ix.entita(mapuj(mapaEntit, e.ID));
            if (!a)
                return false;
            ix.odstranEntitu(a);
            return true;
        }
        if (r.druh == Druh::Vytvoreni) {
            auto e = std::make_unique<TEntita>();
            if (!e->NactiZTextu(r.stary))
                return chybne();
            if (ix.maEntituID(e->ID)) {
                const int nove = ix.nejvyssiIDEntity() + 1;
                mapaEntit.emplace(e->ID, nove);
                e->ID = nove;
            }
            ix.pridejEntitu(e.release());
            return true;
        }
        if (r.druh == Druh::Uprava) {
            TEntita s, n;
            if (!s.NactiZTextu(r.stary) || !n.NactiZTextu(r.novy))
                return chybne();
            s.ID = mapuj(mapaEntit, s.ID);
            n.ID = mapuj(mapaEntit, n.ID);
            TEntita* a = ix.entita(s.ID);
            if (!a)
                return false;
            bool zmena = false;
            zmena |= sloucit(a->Nazev, s.Nazev, n.Nazev);
            zmena |= sloucit(a->Text, s.Text, n.Text);
            zmena |= sloucit(a->Typ, s.Typ, n.Typ);
            zmena |= sloucit(a->Druh, s.Druh, n.Druh);
            zmena |= sloucit(a->ZobrazeniNazvu, s.ZobrazeniNazvu, n.ZobrazeniNazvu);
            zmena |= sloucitText(*a->Body, *s.Body, *n.Body);
            return zmena;
        }
        return false;
    }
    case Trida::Hrana: {
        if (r.druh == Druh::Odstraneni) {
            DocasnaCesta c;
            if (!ctiCaruCesty(*c.h, r.stary, najdi))
                return chybne();
            c.h->ID = mapuj(mapaCest, c.h->ID);
            THrana* f = najdiCestu(*c.h);
            if (!f || drziCestu(trasa, f->ID))
                return false;
            ix.odstranCestu(f);
            return true;
        }
        if (r.druh == Druh::Vytvoreni) {
            DocasnaCesta c;
            if (!ctiCaruCesty(*c.h, r.stary, najdi))
                return chybne();
            if (!c.h->Uzel1 || !c.h->Uzel2)
                return false;
            // A loop would be saved and then dropped by the next load.
            if (c.h->Uzel1 == c.h->Uzel2) {
                vynechano = TDuvodVynechani::Smycka;
                return false;
            }
            if (ix.maCestuID(c.h->ID)) {
                const int nove = ix.nejvyssiIDCesty() + 1;
                mapaCest.emplace(c.h->ID, nove);
                c.h->ID = nove;
            }
            ix.pridejCestu(c.uvolni());
            return true;
        }
        if (r.druh == Druh::Uprava) {
            DocasnaCesta s, n;
            if (!ctiCaruCesty(*s.h, r.stary, najdi) || !ctiCaruCesty(*n.h, r.novy, najdi))
                return chybne();
            s.h->ID = mapuj(mapaCest, s.h->ID);
            n.h->ID = mapuj(mapaCest, n.h->ID);
            THrana* f = najdiCestu(*s.h);
            if (!f)
                return false;
            const THrana& S = *s.h;
            const THrana& N = *n.h;
            bool zmena = false;
            zmena |= sloucit(f->Nazev, S.Nazev, N.Nazev);
            zmena |= sloucit(f->Delka, S.Delka, N.Delka);
            zmena |= sloucit(f->Text, S.Text, N.Text);
            zmena |= sloucit(f->KratkaPoznamka, S.KratkaPoznamka, N.KratkaPoznamka);
            zmena |= sloucit(f->Text16, S.Text16, N.Text16);
            zmena |= sloucit(f->CislaTras, S.CislaTras, N.CislaTras);
            zmena |= sloucit(f->Text18, S.Text18, N.Text18);
            zmena |= sloucit(f->CisloZnaceni, S.CisloZnaceni, N.CisloZnaceni);
            zmena |= sloucit(f->Typ, S.Typ, N.Typ);
            zmena |= sloucit(f->ZnaceniCyklo, S.ZnaceniCyklo, N.ZnaceniCyklo);
            zmena |= sloucit(f->ZnaceniPesi, S.ZnaceniPesi, N.ZnaceniPesi);
            zmena |= sloucit(f->ZnaceniLyze, S.ZnaceniLyze, N.ZnaceniLyze);
            zmena |= sloucitText(f->SeznamPesi, s.h->SeznamPesi, n.h->SeznamPesi);
            zmena |= sloucitText(f->SeznamCyklo, s.h->SeznamCyklo, n.h->SeznamCyklo);
            zmena |= sloucitText(f->SeznamLyze, s.h->SeznamLyze, n.h->SeznamLyze);
            zmena |= sloucitText(*f->Tvar, *s.h->Tvar, *n.h->Tvar);
            zmena |= sloucitText(*f->Profil, *s.h->Profil, *n.h->Profil);
            // Times, the bridge/tunnel kind and the ends follow the same rule, so that a split or
            // a join replays into the same graph; an end moves only when the path runs the same
            // way as in the line and the new end place exists.
            zmena |= sloucit(f->MinutyTam, S.MinutyTam, N.MinutyTam);
            zmena |= sloucit(f->MinutyZpet, S.MinutyZpet, N.MinutyZpet);
            zmena |= sloucit(f->Specialni, S.Specialni, N.Specialni);
            if (f->Uzel1 == S.Uzel1 && f->Uzel2 == S.Uzel2) {
                for (int i = 1; i <= 2; ++i) {
                    TUzel* stary = S.VratUzel(i);
                    TUzel* novy = N.VratUzel(i);
                    if (!novy || novy == stary)
                        continue;
                    stary->OdstranHranu(f);
                    novy->PridejHranu(f);
                    f->NastavUzel(i, novy);
                    (i == 1 ? f->IDUzlu1 : f->IDUzlu2) = novy->ID;
                    zmena = true;
                }
            }
            return zmena;
        }
        return false;
    }
    case Trida::Uzel: {
        if (r.druh == Druh::Odstraneni) {
            TUzel p;
            if (!p.NactiZTextu(std::string(r.stary), nullptr))
                return chybne();
            TUzel* q = najdiMisto(p);
            // A place that still has paths stays: removing it would leave them without an end.
            if (!q || q->VratPocetHran() > 0 || drziMisto(trasa, q->ID))
                return false;
            ix.odstranMisto(q);
            return true;
        }
        if (r.druh == Druh::Vytvoreni) {
            auto p = std::make_unique<TUzel>();
            if (!p->NactiZTextu(std::string(r.stary), o.Media.get()))
                return chybne();
            if (ix.maMistoID(p->ID))
                p->ID = ix.nejvyssiIDMista() + 1;
            TUzel* u = p.release();
            ix.pridejMisto(u);
            ix.zapisData(u);
            return true;
        }
        if (r.druh == Druh::Uprava) {
            TUzel s, n;
            if (!s.NactiZTextu(std::string(r.stary), nullptr) || !n.NactiZTextu(std::string(r.novy), nullptr))
                return chybne();
            TUzel* q = najdiMisto(s);
            if (!q)
                return false;
            ix.predZmenouMista(q);
            bool zmena = false;
            const bool jinyNazev = sloucit(q->Nazev, s.Nazev, n.Nazev);
            zmena |= jinyNazev;
            zmena |= sloucit(q->Vyska, s.Vyska, n.Vyska);
            zmena |= sloucit(q->ZemDelka, s.ZemDelka, n.ZemDelka);
            zmena |= sloucit(q->ZemSirka, s.ZemSirka, n.ZemSirka);
            zmena |= sloucit(q->Druh, s.Druh, n.Druh);
            zmena |= sloucit(q->Dulezitost, s.Dulezitost, n.Dulezitost);
            zmena |= sloucit(q->IDCertifikace, s.IDCertifikace, n.IDCertifikace);
            zmena |= sloucit(q->Text15, s.Text15, n.Text15);
            // Media are compared by the names the lines carry, which this area may not know.
            std::string media = q->Media->PrevedNaText();
            if (sloucit(media, std::string(poleObjektu(r.stary, 8)), std::string(poleObjektu(r.novy, 8)))) {
                q->Media->NactiZTextu(media, *o.Media);
                ix.zapisData(q);
                zmena = true;
            }
            zmena |= sloucit(q->Text, s.Text, n.Text);
            zmena |= sloucit(q->KratkaPoznamka, s.KratkaPoznamka, n.KratkaPoznamka);
            zmena |= sloucit(q->Text13, s.Text13, n.Text13);
            zmena |= sloucit(q->ZobrazovatVysku, s.ZobrazovatVysku, n.ZobrazovatVysku);
            zmena |= sloucit(q->Priznak10, s.Priznak10, n.Priznak10);
            zmena |= sloucitText(*q->Svy, *s.Svy, *n.Svy);
            ix.poZmeneMista(q, jinyNazev);
            return zmena;
        }
        return false;
    }
    case Trida::Data: {
        if (r.druh == Druh::Vytvoreni) {
            TData d;
            if (!d.NactiZTextu(r.stary))
                return chybne();
            return importujData(o, r.stary) != nullptr;
        }
        TData s;
        if (!s.NactiZTextu(r.stary))
            return chybne();
        TData* a = najdiData(o, s.ID);
        if (!a)
            return false;
        if (r.druh == Druh::Uprava) {
            TData n;
            if (!n.NactiZTextu(r.novy))
                return chybne();
            bool zmena = false;
            zmena |= sloucit(a->Nazev, s.Nazev, n.Nazev);
            zmena |= sloucit(a->Text, s.Text, n.Text);
            zmena |= sloucit(a->Druh, s.Druh, n.Druh);
            return zmena;
        }
        if (r.druh == Druh::Odstraneni) {
            const std::vector<TUzel*> mista = ix.mistaSDaty(a);
            vyjmiData(o, a, &mista);
            return true;
        }
        return false;
    }
    case Trida::Zadna:
        if (r.druh == Druh::Spoj) {
            std::string text = o.Sousede->PrevedNaText();
            if (sloucit(text, std::string(r.stary), std::string(r.novy))) {
                o.Sousede->NactiZTextu(text);
                return true;
            }
        }
        return false;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Undo and redo of one line

void odstranMisto(TOblast& o, const TTrasa* trasa, int id, int& druh)
{
    TUzel* u = o.Uzly->NajdiPodleID(id);
    // A place with paths stays, or the paths would keep a deleted end.
    if (!u || u->VratPocetHran() > 0 || drziMisto(trasa, id))
        return;
    poZmeneGrafu(o, id, -1);
    o.Uzly->Smaz(u);
    druh = ZmenaMistoOdstraneno;
}

void pridejMisto(TOblast& o, std::string_view objekt, int& druh)
{
    auto u = std::make_unique<TUzel>();
    if (!u->NactiZTextu(std::string(objekt), o.Media.get()) || o.Uzly->NajdiPodleID(u->ID))
        return;
    o.Uzly->Pridej(u.release());
    druh = ZmenaMistoPridano;
}

void odstranCestu(TOblast& o, const TTrasa* trasa, int id, int& druh)
{
    THrana* h = o.Hrany->NajdiPodleID(id);
    if (!h || drziCestu(trasa, id))
        return;
    poZmeneGrafu(o, -1, id);
    odpoj(h);
    o.Hrany->Smaz(h);
    druh = ZmenaCestaOdstranena;
}

void pridejCestu(TOblast& o, std::string_view objekt, int& druh)
{
    DocasnaCesta c;
    if (!ctiCestu(*c.h, objekt, [&](double x, double y) { return NajdiMistoVDosahu(*o.Uzly, x, y); }))
        return;
    if (!c.h->Uzel1 || !c.h->Uzel2 || o.Hrany->NajdiPodleID(c.h->ID))
        return;
    o.Hrany->Pridej(c.uvolni());
    druh = ZmenaCestaPridana;
}

// Reads a path line into the path with the ID; an end that is not found keeps the old place.
void prectiCestu(TOblast& o, int id, std::string_view objekt)
{
    THrana* h = o.Hrany->NajdiPodleID(id);
    if (!h)
        return;
    poZmeneGrafu(o, -1, -1);
    TUzel* stare[2] = {h->Uzel1, h->Uzel2};
    odpoj(h);
    if (!ctiCestu(*h, objekt, [&](double x, double y) { return NajdiMistoVDosahu(*o.Uzly, x, y); })) {
        // Whatever was read, the path stays attached where it was.
        odpoj(h);
        h->Uzel1 = nullptr;
        h->Uzel2 = nullptr;
    }
    for (int i = 1; i <= 2; ++i) {
        if (h->VratUzel(i) || !stare[i - 1])
            continue;
        h->NastavUzel(i, stare[i - 1]);
        (i == 1 ? h->IDUzlu1 : h->IDUzlu2) = stare[i - 1]->ID;
        stare[i - 1]->PridejHranu(h);
    }
}

int idObjektu(std::string_view objekt)
{
    const auto v = CtiCele(poleObjektu(objekt, 0));
    return v ? *v : -1;
}

void odstranDataPodleID(TOblast& o, int id, int& druh)
{
    TData* d = najdiData(o, id);
    if (!d)
        return;
    vyjmiData(o, d, nullptr);
    druh = ZmenaMediumOdstraneno;
}

// Undoes (zpet) or redoes one change line.
void provedRadek(TOblast& o, const TTrasa* trasa, std::string_view radek, bool zpet, int& druh)
{
    const Rozbor r = rozeber(radek);
    // For a creation undo removes and redo adds; for a removal the other way round.
    const bool pridat = (r.druh == Druh::Vytvoreni) != zpet;
    // A change puts back the old line into the item named by the new one, or the new by the old.
    const std::string_view cil = zpet ? r.novy : r.stary;
    const std::string_view zdroj = zpet ? r.stary : r.novy;
    const bool zmena = r.druh == Druh::Uprava;
    if (r.druh == Druh::Spoj) {
        o.Sousede->NactiZTextu(zpet ? r.stary : r.novy);
        druh = ZmenaSousedu;
        return;
    }
    if (r.druh != Druh::Vytvoreni && r.druh != Druh::Odstraneni && !zmena)
        return;
    const int id = idObjektu(zmena ? cil : r.stary);
    switch (r.trida) {
    case Trida::Uzel:
        if (zmena) {
            if (TUzel* u = o.Uzly->NajdiPodleID(id))
                u->NactiZTextu(std::string(zdroj), o.Media.get());
            druh = ZmenaMistoUpraveno;
        } else if (pridat) {
            pridejMisto(o, r.stary, druh);
        } else {
            odstranMisto(o, trasa, id, druh);
        }
        return;
    case Trida::Hrana:
        if (zmena) {
            prectiCestu(o, id, zdroj);
            druh = ZmenaCestaUpravena;
        } else if (pridat) {
            pridejCestu(o, r.stary, druh);
        } else {
            odstranCestu(o, trasa, id, druh);
        }
        return;
    case Trida::Entita:
        if (zmena) {
            if (TEntita* e = o.Entity->NajdiPodleID(id))
                e->NactiZTextu(zdroj);
            druh = ZmenaObjektUpraven;
        } else if (pridat) {
            auto e = std::make_unique<TEntita>();
            if (e->NactiZTextu(r.stary) && !o.Entity->NajdiPodleID(e->ID)) {
                o.Entity->Pridej(e.release());
                druh = ZmenaObjektPridan;
            }
        } else if (TEntita* e = o.Entity->NajdiPodleID(id)) {
            o.Entity->Smaz(e);
            druh = ZmenaObjektOdstranen;
        }
        return;
    case Trida::Data:
        if (zmena) {
            if (TData* d = najdiData(o, id))
                d->NactiZTextu(zdroj);
            druh = ZmenaMediumUpraveno;
        } else if (pridat) {
            if (importujData(o, r.stary))
                druh = ZmenaMediumPridano;
        } else {
            odstranDataPodleID(o, id, druh);
        }
        return;
    case Trida::Zadna:
        return;
    }
}

bool jeZacatek(const std::string& r) { return r == ZurnalZacatek || r == ZurnalZacatekNezapisovat; }
bool jeKonec(const std::string& r) { return r == ZurnalKonec || r == ZurnalKonecNezapisovat; }

} // namespace

// -------------------------------------------------------------------------------------------------

std::string KodujTextZurnalu(std::string_view text)
{
    std::string v;
    v.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '~': v += "~~"; break;
        case '\n': v += "~n"; break;
        case '\r': v += "~r"; break;
        default: v += c;
        }
    }
    return v;
}

std::string DekodujTextZurnalu(std::string_view text)
{
    if (text.find('~') == std::string_view::npos)
        return std::string(text);
    std::string v;
    v.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char dalsi = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '~' && (dalsi == '~' || dalsi == 'n' || dalsi == 'r')) {
            v += dalsi == '~' ? '~' : dalsi == 'n' ? '\n' : '\r';
            ++i;
        } else {
            v += c;
        }
    }
    return v;
}

bool JeTextZurnalu(std::string_view text)
{
    return text.find('|') == std::string_view::npos && text.find(ZurnalOddelovac) == std::string_view::npos
        && !maRidiciZnak(text);
}

TVysledekZurnalu OverRadekZurnalu(std::string_view radek)
{
    TVysledekZurnalu v;
    auto chyba = [&] {
        v.ok = false;
        v.chyba = chybaTextu();
        return v;
    };
    if (maRidiciZnak(radek))
        return chyba();
    const Rozbor r = rozeber(radek);
    switch (r.druh) {
    case Druh::Zacatek:
    case Druh::Konec:
    case Druh::ZacatekNez:
    case Druh::KonecNez:
        return v;
    case Druh::Vytvoreni:
    case Druh::Odstraneni:
        return jePlnyObjekt(r.stary, r.trida) ? v : chyba();
    case Druh::Uprava:
        return jePlnyObjekt(r.stary, r.trida) && jePlnyObjekt(r.novy, r.trida) ? v : chyba();
    case Druh::Spoj:
        return r.stary.find('|') == std::string_view::npos && JeTextZurnalu(r.novy) ? v : chyba();
    case Druh::Neznamy:
        // A line that starts like a change line must be one.
        if (radek.starts_with(ZurnalVytvoreni) || radek.starts_with(ZurnalOdstraneni)
            || radek.starts_with(ZurnalUprava))
            return chyba();
        return v;
    }
    return v;
}

TVysledekZurnalu PridejUpravu(TOblast& oblast, std::string radek)
{
    TVysledekZurnalu v = OverRadekZurnalu(radek);
    assert(v.ok && "a journal line holds a text that cannot be journalled");
    if (v)
        pridejBezKontroly(oblast, std::move(radek));
    return v;
}

void OdstranPosledniUpravu(TOblast& oblast)
{
    auto& r = oblast.Report;
    const std::size_t ponechat = static_cast<std::size_t>(std::max(oblast.IndexReportu + 1, 0));
    if (r.size() > ponechat)
        r.resize(ponechat);
    if (!r.empty())
        r.pop_back();
    oblast.IndexReportu = static_cast<int>(r.size()) - 1;
}

bool ZapisZurnal(TOblast& oblast, const fs::path& slozka, std::string& chyba)
{
    if (!oblast.UkladatReport)
        return true;
    std::string obsah;
    bool preskakovat = false;
    const int posledni = std::min(oblast.IndexReportu, static_cast<int>(oblast.Report.size()) - 1);
    for (int i = 0; i <= posledni; ++i) {
        const std::string& r = oblast.Report[static_cast<std::size_t>(i)];
        if (r == ZurnalZacatekNezapisovat)
            preskakovat = true;
        else if (r == ZurnalKonecNezapisovat)
            preskakovat = false;
        else if (!preskakovat && r != ZurnalZacatek && r != ZurnalKonec)
            obsah += r + "\r\n";
    }
    if (obsah.empty()) {
        // Nothing to keep: no empty edit file appears beside every saved area.
        oblast.Report.clear();
        oblast.IndexReportu = -1;
        return true;
    }
    const fs::path soubor = souborUprav(oblast, slozka);
    std::string duvod;
    if (!platform::appendToFile(soubor, obsah, &duvod)) {
        chyba = cz("Úpravy oblasti nelze zapsat do souboru ") + platform::utf8ToCp1250(soubor.string())
              + ": " + platform::utf8ToCp1250(duvod);
        return false;
    }
    oblast.Report.clear();
    oblast.IndexReportu = -1;
    if (oblast.ZalohovatOblast) {
        const fs::path zaloha = slozka / "Zaloha";
        std::error_code ec;
        fs::create_directories(zaloha, ec);
        const auto data = platform::readFile(soubor);
        if (!data || !platform::writeFileAtomic(zaloha / soubor.filename(), *data, &duvod)) {
            chyba = cz("Záložní kopii souboru úprav nelze zapsat do ")
                  + platform::utf8ToCp1250((zaloha / soubor.filename()).string());
            return false;
        }
    }
    return true;
}

TVysledekReplaye NactiUpravy(TOblast& oblast, const fs::path& slozka, const TTrasa* trasa, TPrubeh* prubeh,
                             int rozsah)
{
    TVysledekReplaye v;
    const fs::path soubor = souborUprav(oblast, slozka);
    const auto obsah = platform::readFile(soubor);
    if (!obsah) {
        v.Chyba = cz("Soubor úprav nelze přečíst: ") + platform::utf8ToCp1250(soubor.string());
        return v;
    }
    const int zacatek = prubeh ? prubeh->Pozice() : 0;
    std::vector<std::string> radky = ctiRadky(*obsah);
    v.Precteno = static_cast<int>(radky.size());
    std::unordered_map<int, int> mapaCest, mapaEntit;
    {
        IndexReplaye ix(oblast);
        for (std::size_t i = 0; i < radky.size(); ++i) {
            std::optional<TDuvodVynechani> vynechano;
            if (prehrajRadek(oblast, ix, trasa, radky[i], mapaCest, mapaEntit, vynechano))
                v.Zmeneno = true;
            if (vynechano)
                v.Vynechane.push_back({static_cast<int>(i + 1), *vynechano});
            if (prubeh)
                prubeh->NastavPozici(zacatek
                                     + static_cast<int>(static_cast<long long>(i + 1) * rozsah
                                                        / static_cast<long long>(radky.size())));
        }
        ix.dokonci();
        if (v.Zmeneno)
            poZmeneGrafu(oblast, -1, -1);
        // Stored routes may have passed what is gone; they are read again when next needed.
        if (ix.odebiralo() && oblast.Trasy) {
            oblast.Trasy->SmazVse();
            oblast.Trasy.reset();
        }
    }
    if (v.Zmeneno) {
        // Lines undone before would otherwise stand between the journal's steps and the replay,
        // and a later undo past the replay would take them back a second time.
        pridejBezKontroly(oblast, std::string(ZurnalZacatekNezapisovat));
        oblast.Report.reserve(oblast.Report.size() + radky.size() + 1);
        for (auto& r : radky)
            oblast.Report.push_back(std::move(r));
        oblast.Report.emplace_back(ZurnalKonecNezapisovat);
        oblast.IndexReportu = static_cast<int>(oblast.Report.size()) - 1;
    }
    return v;
}

void Zpet(TOblast& oblast, const TTrasa* trasa, int& druh)
{
    druh = ZmenaZadna;
    auto& r = oblast.Report;
    int& i = oblast.IndexReportu;
    if (i < 0 || i >= static_cast<int>(r.size()))
        return;
    std::string radek = r[static_cast<std::size_t>(i--)];
    const bool skupina = jeKonec(radek);
    if (skupina) {
        if (i < 0)
            return;
        radek = r[static_cast<std::size_t>(i--)];
    }
    for (;;) {
        if (jeZacatek(radek)) {
            if (skupina)
                druh = ZmenaMediumOdstraneno;
            return;
        }
        provedRadek(oblast, trasa, radek, true, druh);
        if (!skupina || i < 0)
            return;
        radek = r[static_cast<std::size_t>(i--)];
    }
}

void Vpred(TOblast& oblast, const TTrasa* trasa, int& druh)
{
    druh = ZmenaZadna;
    auto& r = oblast.Report;
    int& i = oblast.IndexReportu;
    const int posledni = static_cast<int>(r.size()) - 1;
    if (i >= posledni)
        return;
    std::string radek = r[static_cast<std::size_t>(++i)];
    const bool skupina = jeZacatek(radek);
    if (skupina) {
        if (i >= posledni)
            return;
        radek = r[static_cast<std::size_t>(++i)];
    }
    for (;;) {
        if (jeKonec(radek)) {
            if (skupina)
                druh = ZmenaMediumOdstraneno;
            return;
        }
        provedRadek(oblast, trasa, radek, false, druh);
        if (!skupina || i >= posledni)
            return;
        radek = r[static_cast<std::size_t>(++i)];
    }
}

void PosunPoziceDat(TOblast& oblast, const TData& data)
{
    const std::int64_t pozice = data.Pozice;
    const std::int64_t delka = data.Delka;
    // A negative offset or length (a damaged file) cuts nothing out of the stream, so nothing
    // moves; otherwise a positive offset less a non-negative length cannot overflow.
    if (pozice < 0 || delka < 0)
        return;
    for (TData* d : oblast.Media->Polozky())
        if (d && d->Pozice > pozice)
            d->Pozice -= delka;
}

TVysledekZurnalu OdstranDataZMist(TOblast& oblast, const TData* data, bool zurnal)
{
    TVysledekZurnalu v;
    for (TUzel* u = oblast.Uzly->VratPrvni(); u; u = oblast.Uzly->VratDalsi()) {
        const auto& polozky = u->Media->Polozky();
        if (std::find(polozky.begin(), polozky.end(), data) == polozky.end())
            continue;
        const std::string stary = zurnal ? u->PrevedNaText() : std::string();
        u->Media->OdstranVsechny(data);
        if (!zurnal)
            continue;
        std::string radek = std::string(ZurnalUprava) + stary + std::string(ZurnalOddelovac) + u->PrevedNaText();
        TVysledekZurnalu r = OverRadekZurnalu(radek);
        if (r)
            pridejBezKontroly(oblast, std::move(radek));
        else
            v = r;
    }
    return v;
}

TUzel* NajdiMistoVDosahu(TUkazateleNaUzly& uzly, double x, double y)
{
    TUzel* u = uzly.NajdiNejblizsi(x, y);
    if (u && SpocitejVzdalenostKm(x, y, u->ZemDelka, u->ZemSirka) > DosahMistaKm)
        return nullptr;
    return u;
}
