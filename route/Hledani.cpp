// The route search of one leg: a label-setting search from the target outwards with a binary
// heap keyed by (distance, position in the place list), which settles places in exactly the
// order a linear minimum scan over the list would, and stops once the start's route is final.
#include "route/Hledani.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "route/Trasa.h"

bool ZjistiPruchodnost(const THrana& hrana, const TUzel* vstup, std::span<const bool> typy,
                       std::span<const bool> znaceni, bool jenZnacene, bool zakaz)
{
    if (!hrana.ZjistiPruchodnost(vstup, typy, znaceni, jenZnacene))
        return false;
    if (zakaz) {
        if (hrana.SeznamCyklo.Obsahuje(DruhCykloZakazVjezdu))
            return false;
        if (vstup && vstup == hrana.Uzel2 && hrana.SeznamCyklo.Obsahuje(DruhCykloJednosmerka))
            return false;
    }
    return true;
}

double FaktorPreference(const THrana& hrana, const TUzel* cil, int preference, int sila)
{
    const double p = sila;
    switch (preference) {
    case 1:
        return p * hrana.SpocitejStoupani(cil) / 200.0 + 1.0;
    case 2:
        return 1.0 / (p * hrana.SpocitejStoupani(cil) / 10.0 + 1.0);
    case 3:
        return hrana.Typ >= 0 && hrana.Typ <= 3 ? (4 - hrana.Typ) * p / 10.0 + 1.0 : 1.0;
    case 4:
        return std::min(hrana.Typ, 5) * p / 10.0 + 1.0;
    case 5: {
        double f = p * p / 25.0 + 1.0;
        for (int druh : hrana.SeznamCyklo.Druhy()) {
            if (druh == DruhCykloStezka)
                return 1.0 - p / 10.0;
            if (druh != DruhCykloDoporucena && druh != DruhCykloZakazVjezdu && druh != DruhCykloJednosmerka)
                f = 1.0; // a later cycle path still wins
        }
        return f;
    }
    case 6:
        for (int druh : hrana.SeznamPesi.Druhy())
            if (druh != DruhPesiExponovany && druh != DruhPesiJednosmerka)
                return 1.0;
        return p * p / 25.0 + 1.0;
    default:
        return 1.0;
    }
}

double CenaCesty(const THrana& hrana, const TUzel* cil, int preference, int sila)
{
    const double cena = FaktorPreference(hrana, cil, preference, sila) * hrana.Delka;
    return cena < 0 ? 0.0 : cena;
}

TRozsahHledani SpocitejRozsah(const TUzel& od, const TUzel& k, int preference, int sila, bool uzkyRozsah)
{
    TRozsahHledani r;
    const double zaklad = uzkyRozsah ? 0.01 : 0.05;
    double mx = 1.5 * zaklad;
    double my = zaklad;
    if (preference != 0) {
        if (sila < 9) {
            mx *= 1.0 + sila / 5.0;
            my *= 1.0 + sila / 5.0;
        } else if (sila == 9) {
            r.bezRozsahu = true;
        }
    }
    r.omezDelku = od.ZemDelka != k.ZemDelka;
    r.omezSirku = od.ZemSirka != k.ZemSirka;
    r.zapad = std::min(od.ZemDelka, k.ZemDelka) - mx;
    r.vychod = std::max(od.ZemDelka, k.ZemDelka) + mx;
    r.jih = std::min(od.ZemSirka, k.ZemSirka) - my;
    r.sever = std::max(od.ZemSirka, k.ZemSirka) + my;
    return r;
}

bool TStavHledani::Graf::operator==(const Graf& g) const
{
    auto stejneCeny = [&] {
        for (std::size_t i = 0; i < oblouky.size(); ++i) {
            const double a = oblouky[i].cena, b = g.oblouky[i].cena;
            if (oblouky[i].cil != g.oblouky[i].cil || !(a == b || (std::isnan(a) && std::isnan(b))))
                return false;
        }
        return true;
    };
    auto stejneSouradnice = [&] {
        for (std::size_t i = 0; i < souradnice.size(); ++i)
            if (!(souradnice[i].x == g.souradnice[i].x && souradnice[i].y == g.souradnice[i].y))
                return false;
        return true;
    };
    return uzly == g.uzly && zacatky == g.zacatky && hrany == g.hrany && oblouky.size() == g.oblouky.size()
        && souradnice.size() == g.souradnice.size() && stejneCeny() && stejneSouradnice();
}

namespace {

// Costs of the climb modes read the heights of the path's profile points and end places; those
// change through the point lists without the path knowing, so such costs are never copied.
bool CenaZVysek(int preference)
{
    return preference == 1 || preference == 2;
}

} // namespace

// One search over the working arrays of a state.
class THledani {
public:
    THledani(TStavHledani& stav, const TNastaveniHledani& n) : s_(stav), n_(n) {}

    // Makes the compact graph of the place list unless the one at hand was made from the same
    // list, settings and state of places and paths.
    void priprav(TUkazateleNaUzly& uzly)
    {
        if (!platny(uzly)) {
            sestav(uzly, s_.graf_);
            s_.mista_.assign(s_.graf_.uzly.size(), TStavHledani::Misto{NekonecnaVzdalenost, 0, 0});
            s_.predci_.assign(s_.graf_.uzly.size(), TStavHledani::Predek{-1, -1, -1});
            s_.halda_.clear();
            s_.pruchod_ = 0;
            s_.seznam_ = &uzly;
            s_.zmeny_ = uzly.VratZmeny();
            s_.zmenyGrafu_ = VratZmenyGrafu();
            s_.typy_.assign(n_.typy.begin(), n_.typy.end());
            s_.znaceni_.assign(n_.znaceni.begin(), n_.znaceni.end());
            s_.jenZnacene_ = n_.jenZnacene;
            s_.zakaz_ = n_.zakaz;
            s_.preference_ = n_.preference;
            s_.sila_ = n_.sila;
            ++s_.sestaveni_;
        }
#ifndef NDEBUG
        else {
            // A change to places or paths that did not move the change count would leave the
            // copy stale; catch it wherever the tests search again after an edit.
            TStavHledani::Graf znovu;
            sestav(uzly, znovu);
            if (!(znovu == s_.graf_)) {
                std::fputs("route search: places or paths changed without ZaznamenejZmenuGrafu()\n", stderr);
                std::abort();
            }
        }
#endif
    }

    // Position of the place in the numbered list, -1 when it is not there.
    std::int32_t poradi(const TUzel* u) const { return poradiV(s_.graf_, u); }

    // No place lies outside the box: a pass within it need not test the places.
    bool obsahujeVse(const TRozsahHledani& r) const
    {
        const TStavHledani::Graf& g = s_.graf_;
        const bool delka = !r.omezDelku || g.zapad > g.vychod || (g.zapad >= r.zapad && g.vychod <= r.vychod);
        const bool sirka = !r.omezSirku || g.jih > g.sever || (g.jih >= r.jih && g.sever <= r.sever);
        return delka && sirka;
    }

    // One pass; true when `od` was reached.
    bool pruchod(std::int32_t iOd, std::int32_t iK, TUkazateleNaUzly* zakazana, const TRozsahHledani* rozsah,
                 TPrubeh* prubeh, int start, int podil)
    {
        const std::uint32_t P = novyPruchod();
        if (zakazana)
            for (TUzel* z = zakazana->VratPrvni(); z; z = zakazana->VratDalsi())
                if (const std::int32_t i = poradi(z); i >= 0)
                    s_.mista_[static_cast<std::size_t>(i)].znacka = 2 * P;
        auto& mista = s_.mista_;
        auto& halda = s_.halda_;
        halda.clear();
        {
            TStavHledani::Misto& m = mista[static_cast<std::size_t>(iK)];
            m.vzdalenost = 0.0;
            m.platnost = P;
            s_.predci_[static_cast<std::size_t>(iK)] = {-1, -1, -1};
        }
        const long long pocet = static_cast<long long>(mista.size());
        long long kroky = 0;
        std::int32_t u = iK;
        for (;;) {
            TStavHledani::Misto& mu = mista[static_cast<std::size_t>(u)];
            mu.znacka = 2 * P + 1;
            rozvin(u, mu, P, rozsah);
            // The next place: the smallest (distance, position) not yet settled.
            if (halda.empty())
                break;
            const TStavHledani::Prvek p = vyjmi();
            const std::int32_t dalsi = poradiZ(p);
            const double dDalsi = vzdalenostZ(p);
            ++kroky;
            if (prubeh && kroky % 100 == 0)
                prubeh->NastavPozici(start + static_cast<int>(kroky * podil / pocet));
            // Every cost is at least 0, so nothing settled from here on can lower the start's
            // distance or change its chain of predecessors, which only runs over settled places.
            const TStavHledani::Misto& mOd = mista[static_cast<std::size_t>(iOd)];
            if (mOd.platnost == P && dDalsi >= mOd.vzdalenost)
                break;
            u = dalsi;
        }
        s_.usazeno_ = static_cast<int>(kroky + 1);
        return dosazeno(iOd, iK);
    }

    // Relaxes the arcs of settled place u.
    void rozvin(std::int32_t u, TStavHledani::Misto& mu, std::uint32_t P, const TRozsahHledani* rozsah)
    {
        auto& mista = s_.mista_;
        const TStavHledani::Graf& g = s_.graf_;
        const bool zVysek = CenaZVysek(n_.preference);
        const std::int32_t konec = g.zacatky[static_cast<std::size_t>(u) + 1];
        for (std::int32_t a = g.zacatky[static_cast<std::size_t>(u)]; a < konec; ++a) {
            const TStavHledani::Oblouk& o = g.oblouky[static_cast<std::size_t>(a)];
            TStavHledani::Misto& mv = mista[static_cast<std::size_t>(o.cil)];
            // A settled place already has its least distance: no cost is negative.
            if (mv.znacka == 2 * P + 1)
                continue;
            const double c = zVysek ? CenaCesty(*g.hrany[static_cast<std::size_t>(a)],
                                                g.uzly[static_cast<std::size_t>(u)], n_.preference, n_.sila)
                                    : o.cena;
            const double d = mu.vzdalenost + c;
            const double dosud = mv.platnost == P ? mv.vzdalenost : NekonecnaVzdalenost;
            if (!(d < dosud))
                continue;
            TStavHledani::Predek& pv = s_.predci_[static_cast<std::size_t>(o.cil)];
            const bool vHalde = mv.platnost == P && pv.vHalde >= 0;
            mv.platnost = P;
            mv.vzdalenost = d;
            pv.predchoziOblouk = a;
            pv.predchoziMisto = u;
            if (vHalde) {
                zmensi(pv.vHalde, d);
                continue;
            }
            // A forbidden place or one outside the box takes the distance but is never
            // expanded, so it never enters the heap.
            pv.vHalde = -1;
            if (mv.znacka != 2 * P) {
                if (rozsah) {
                    const TStavHledani::Souradnice& xy = g.souradnice[static_cast<std::size_t>(o.cil)];
                    if (rozsah->Venku(xy.x, xy.y))
                        continue;
                }
                vloz(prvek(d, o.cil));
            }
        }
    }

    double cena(const THrana& h, const TUzel* cil) const
    {
        if (n_.preference == 0)
            return h.Delka < 0 ? 0.0 : h.Delka; // as CenaCesty gives for mode 0
        return CenaCesty(h, cil, n_.preference, n_.sila);
    }

    // The route from od along the predecessors to k.
    TTrasa* sestavTrasu(std::int32_t iOd, std::int32_t iK) const
    {
        const TStavHledani::Graf& g = s_.graf_;
        auto* trasa = new TTrasa();
        trasa->PridejStart(g.uzly[static_cast<std::size_t>(iOd)]);
        for (std::int32_t i = iOd; i != iK;) {
            const TStavHledani::Predek& m = s_.predci_[static_cast<std::size_t>(i)];
            trasa->PridejCestu(g.hrany[static_cast<std::size_t>(m.predchoziOblouk)],
                               g.uzly[static_cast<std::size_t>(m.predchoziMisto)]);
            i = m.predchoziMisto;
        }
        return trasa;
    }

private:
    bool platny(const TUkazateleNaUzly& uzly) const
    {
        return s_.seznam_ == &uzly && s_.zmeny_ == uzly.VratZmeny() && s_.zmenyGrafu_ == VratZmenyGrafu()
            && std::equal(n_.typy.begin(), n_.typy.end(), s_.typy_.begin(), s_.typy_.end())
            && std::equal(n_.znaceni.begin(), n_.znaceni.end(), s_.znaceni_.begin(), s_.znaceni_.end())
            && s_.jenZnacene_ == n_.jenZnacene && s_.zakaz_ == n_.zakaz && s_.preference_ == n_.preference
            && s_.sila_ == n_.sila;
    }

    static std::int32_t poradiV(const TStavHledani::Graf& g, const TUzel* u)
    {
        if (!u)
            return -1;
        const std::int32_t i = u->PoradiHledani;
        if (i < 0 || static_cast<std::size_t>(i) >= g.uzly.size() || g.uzly[static_cast<std::size_t>(i)] != u)
            return -1;
        return i;
    }

    // Numbers the places and lists the arcs each search would take from the objects. A place
    // listed twice keeps its first position, where a scan of the list would meet it first. An
    // arc is left out for a null path, a loop, a far end not in the list and a path not passable
    // from its far end (the search runs from the target, so travel starts at the far end).
    void sestav(TUkazateleNaUzly& uzly, TStavHledani::Graf& g) const
    {
        g.uzly.clear();
        g.souradnice.clear();
        g.zacatky.clear();
        g.oblouky.clear();
        g.hrany.clear();
        g.uzly.reserve(static_cast<std::size_t>(uzly.VratPocet()));
        for (TUzel* u = uzly.VratPrvni(); u; u = uzly.VratDalsi()) {
            if (poradiV(g, u) >= 0)
                continue;
            u->PoradiHledani = static_cast<std::int32_t>(g.uzly.size());
            g.uzly.push_back(u);
            g.souradnice.push_back({u->ZemDelka, u->ZemSirka});
        }
        g.zapad = g.jih = 0;
        g.vychod = g.sever = -1;
        bool x = false, y = false;
        for (const TStavHledani::Souradnice& c : g.souradnice) {
            if (!std::isnan(c.x)) {
                g.zapad = x ? std::min(g.zapad, c.x) : c.x;
                g.vychod = x ? std::max(g.vychod, c.x) : c.x;
                x = true;
            }
            if (!std::isnan(c.y)) {
                g.jih = y ? std::min(g.jih, c.y) : c.y;
                g.sever = y ? std::max(g.sever, c.y) : c.y;
                y = true;
            }
        }
        g.zacatky.reserve(g.uzly.size() + 1);
        const bool zVysek = CenaZVysek(n_.preference);
        for (TUzel* U : g.uzly) {
            g.zacatky.push_back(static_cast<std::int32_t>(g.oblouky.size()));
            for (THrana* h : U->Hrany()) {
                if (!h)
                    continue;
                TUzel* V = h->Uzel1 == U ? h->Uzel2 : h->Uzel1;
                if (V == U)
                    continue; // a loop never shortens anything
                const std::int32_t v = poradiV(g, V);
                if (v < 0 || !ZjistiPruchodnost(*h, V, n_.typy, n_.znaceni, n_.jenZnacene, n_.zakaz))
                    continue;
                g.oblouky.push_back({zVysek ? 0.0 : cena(*h, U), v});
                g.hrany.push_back(h);
            }
        }
        g.zacatky.push_back(static_cast<std::int32_t>(g.oblouky.size()));
    }

    std::uint32_t novyPruchod()
    {
        if (s_.pruchod_ >= 0x7fffffffu) {
            // Twice the pass has to fit a stamp; before it no longer does, the stamps start
            // over, cleared so that none is mistaken for a new pass.
            for (auto& m : s_.mista_)
                m.platnost = m.znacka = 0;
            s_.pruchod_ = 0;
        }
        return ++s_.pruchod_;
    }

    // The chain of predecessors from od arrives at k. Predecessors form a tree rooted at k, since
    // no cost is negative; the bound on the steps only guards the walk.
    bool dosazeno(std::int32_t iOd, std::int32_t iK) const
    {
        const std::uint32_t P = s_.pruchod_;
        std::int32_t i = iOd;
        for (std::size_t krok = 0; krok <= s_.mista_.size(); ++krok) {
            if (i == iK)
                return true;
            const TStavHledani::Predek& m = s_.predci_[static_cast<std::size_t>(i)];
            if (s_.mista_[static_cast<std::size_t>(i)].platnost != P || m.predchoziMisto < 0)
                return false;
            i = m.predchoziMisto;
        }
        return false;
    }

    // A four-way heap with one entry per waiting place and its index kept on the place, so a
    // shorter distance moves the entry up. The order is the smallest distance first and the
    // earlier place among equal distances; every key is distinct, so the order is total.
    static bool pred(const TStavHledani::Prvek& a, const TStavHledani::Prvek& b) { return a.klic < b.klic; }
    static TStavHledani::Prvek prvek(double d, std::int32_t poradi)
    {
        using K = decltype(TStavHledani::Prvek::klic);
        return {static_cast<K>(std::bit_cast<std::uint64_t>(d)) << 64 | static_cast<std::uint32_t>(poradi)};
    }
    static double vzdalenostZ(const TStavHledani::Prvek& p)
    {
        return std::bit_cast<double>(static_cast<std::uint64_t>(p.klic >> 64));
    }
    static std::int32_t poradiZ(const TStavHledani::Prvek& p)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(p.klic));
    }
    void polozNa(std::size_t i, const TStavHledani::Prvek& p)
    {
        s_.halda_[i] = p;
        s_.predci_[static_cast<std::size_t>(poradiZ(p))].vHalde = static_cast<std::int32_t>(i);
    }
    void nahoru(std::size_t i, const TStavHledani::Prvek p)
    {
        auto& h = s_.halda_;
        while (i > 0) {
            const std::size_t rodic = (i - 1) / 4;
            if (!pred(p, h[rodic]))
                break;
            polozNa(i, h[rodic]);
            i = rodic;
        }
        polozNa(i, p);
    }
    void vloz(TStavHledani::Prvek p)
    {
        s_.halda_.push_back(p);
        nahoru(s_.halda_.size() - 1, p);
    }
    void zmensi(std::int32_t i, double d)
    {
        nahoru(static_cast<std::size_t>(i), prvek(d, poradiZ(s_.halda_[static_cast<std::size_t>(i)])));
    }
    TStavHledani::Prvek vyjmi()
    {
        auto& h = s_.halda_;
        const TStavHledani::Prvek vrchol = h.front();
        const TStavHledani::Prvek posledni = h.back();
        h.pop_back();
        const std::size_t n = h.size();
        if (n == 0)
            return vrchol;
        std::size_t i = 0;
        for (;;) {
            const std::size_t prvni = 4 * i + 1;
            if (prvni >= n)
                break;
            std::size_t nejmensi = prvni;
            const std::size_t konec = std::min(prvni + 4, n);
            for (std::size_t j = prvni + 1; j < konec; ++j)
                nejmensi = pred(h[j], h[nejmensi]) ? j : nejmensi;
            if (!pred(h[nejmensi], posledni))
                break;
            polozNa(i, h[nejmensi]);
            i = nejmensi;
        }
        polozNa(i, posledni);
        return vrchol;
    }

    TStavHledani& s_;
    const TNastaveniHledani& n_;
};

TTrasa* VyhledejUsek(TUkazateleNaUzly& uzly, TUkazateleNaTrasy& useky, TStavHledani& stav, TUzel* od,
                     TUzel* k, TUkazateleNaUzly* zakazana, const TNastaveniHledani& nastaveni,
                     TUkazateleNaHrany* kandidati, TPrubeh* prubeh, int podil)
{
    if (!od || !k)
        return nullptr;
    const int start = prubeh ? prubeh->Pozice() : 0;
    auto naKonec = [&] {
        if (prubeh)
            prubeh->NastavPozici(start + podil);
    };

    for (TTrasa* t = useky.VratPrvni(); t; t = useky.VratDalsi())
        if (t->Uzly->VratPrvni() == od && t->Uzly->VratPosledni() == k) {
            naKonec();
            return t;
        }

    // Direct paths. Only the ones found now count, whatever the list held before.
    THrana* prima = nullptr;
    int primych = 0;
    for (THrana* h : od->Hrany()) {
        if (!h)
            continue;
        const TUzel* druhy = h->Uzel1 == od ? h->Uzel2 : h->Uzel1;
        if (druhy != k
            || !ZjistiPruchodnost(*h, od, nastaveni.typy, nastaveni.znaceni, nastaveni.jenZnacene, nastaveni.zakaz))
            continue;
        if (kandidati)
            kandidati->Pridej(h);
        prima = h;
        ++primych;
    }
    if (primych == 1) {
        auto* trasa = new TTrasa();
        trasa->PridejStart(od);
        trasa->PridejCestu(prima, k);
        naKonec();
        return trasa;
    }
    if (primych >= 2) {
        naKonec();
        return nullptr;
    }

    THledani hledani(stav, nastaveni);
    hledani.priprav(uzly);
    const std::int32_t iOd = hledani.poradi(od);
    const std::int32_t iK = hledani.poradi(k);
    if (iOd < 0 || iK < 0)
        return nullptr; // a place of another area
    const TRozsahHledani rozsah = SpocitejRozsah(*od, *k, nastaveni.preference, nastaveni.sila, nastaveni.uzkyRozsah);
    bool nalezeno = false;
    if (!rozsah.bezRozsahu)
        nalezeno = hledani.pruchod(iOd, iK, zakazana, hledani.obsahujeVse(rozsah) ? nullptr : &rozsah, prubeh,
                                   start, podil);
    if (!nalezeno)
        nalezeno = hledani.pruchod(iOd, iK, zakazana, nullptr, prubeh, start, podil);
    if (!nalezeno)
        return nullptr;
    TTrasa* trasa = hledani.sestavTrasu(iOd, iK);
    useky.Pridej(trasa);
    return trasa;
}

TTrasa* TOblast::VyhledejTrasu(TUzel* od, TUzel* k, TUkazateleNaUzly* zakazana, std::span<const bool> typy,
                               std::span<const bool> znaceni, bool jenZnacene, int preference, int sila,
                               bool zakaz, TUkazateleNaHrany* kandidati, bool uzkyRozsah, TPrubeh* prubeh,
                               int podil)
{
    // Searches run one at a time on the main thread, nearly always over one working area; the
    // arrays follow whichever place list was searched last and renumber when it changes.
    static TStavHledani stav;
    TNastaveniHledani n;
    n.typy = typy;
    n.znaceni = znaceni;
    n.jenZnacene = jenZnacene;
    n.preference = preference;
    n.sila = sila;
    n.zakaz = zakaz;
    n.uzkyRozsah = uzkyRozsah;
    return VyhledejUsek(*Uzly, *Mezivysledky, stav, od, k, zakazana, n, kandidati, prubeh, podil);
}
