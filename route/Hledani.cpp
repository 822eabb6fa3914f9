// The route search of one leg: a label-setting search from the target outwards with a bucket
// queue keyed by (distance, position in the place list), which settles places in exactly the
// order a linear minimum scan over the list would, and stops once the start's route is final.
#include "route/Hledani.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <utility>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Trasa.h"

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
        for (int druh : hrana.SeznamCyklo) {
            if (druh == DruhCykloStezka)
                return 1.0 - p / 10.0;
            if (druh != DruhCykloDoporucena && druh != DruhCykloZakazVjezdu && druh != DruhCykloJednosmerka)
                f = 1.0; // a later cycle path still wins
        }
        return f;
    }
    case 6:
        for (int druh : hrana.SeznamPesi)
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

namespace {

// Costs of the climb modes read the heights of the path's profile points and end places; those
// change through the point lists without the path knowing, so such costs are never copied.
bool CenaZVysek(int preference)
{
    return preference == 1 || preference == 2;
}

// Position along a Hilbert curve over a 65536 x 65536 grid.
std::uint32_t PoziceNaKrivce(std::uint32_t x, std::uint32_t y)
{
    std::uint32_t d = 0;
    for (std::uint32_t s = 1u << 15; s > 0; s >>= 1) {
        const std::uint32_t rx = (x & s) ? 1 : 0;
        const std::uint32_t ry = (y & s) ? 1 : 0;
        d += s * s * ((3 * rx) ^ ry);
        if (ry == 0) {
            if (rx == 1) {
                x = s - 1 - x;
                y = s - 1 - y;
            }
            std::swap(x, y);
        }
    }
    return d;
}

// The cost of an arc the search never takes: the path is not passable that way.
constexpr double Neprujezdny = std::numeric_limits<double>::infinity();

bool stejneCislo(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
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
        if (!platny(uzly) && !(stejnaNastaveni() && s_.seznam_ == &uzly && aktualizuj(uzly))) {
            sestav(uzly, s_.graf_);
            s_.mista_.assign(s_.graf_.uzly.size(), TStavHledani::Misto{NekonecnaVzdalenost, 0, -1});
            s_.naSirku_ = naSirku(s_.graf_); // entries left from the old copy go at the next pass
            s_.cislaPodlePoradi_.clear();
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
            // A change to places or paths that did not move the change count, or one written
            // into the copy wrongly, would leave it stale; catch it wherever the tests search
            // again after an edit.
            TStavHledani::Graf znovu;
            sestav(uzly, znovu);
            const bool stejne = stejnyGraf(s_.graf_, znovu);
            for (std::size_t i = 0; i < s_.graf_.uzly.size(); ++i)
                s_.graf_.uzly[i]->PoradiHledani = static_cast<std::int32_t>(i);
            if (!stejne) {
                std::fputs("route search: places or paths changed without ZaznamenejZmenuGrafu()\n", stderr);
                std::abort();
            }
        }
#endif
    }

    // Writes the changes since the copy was made into it, when all of them are announced single
    // paths and places and the list holds the same places; false when it must be made again.
    bool aktualizuj(TUkazateleNaUzly& uzly)
    {
        const std::uint64_t nyni = VratZmenyGrafu();
        std::vector<TZmenaObjektu>& zmeny = s_.zmenyObjektu_;
        zmeny.clear();
        if (nyni != s_.zmenyGrafu_ && !VratZmenyObjektu(s_.zmenyGrafu_, nyni, zmeny))
            return false;
        if (uzly.VratZmeny() != s_.zmeny_ && !preradit(uzly))
            return false;
        for (const TZmenaObjektu& z : zmeny) {
            if (!z.cesta)
                posunMisto(static_cast<const TUzel*>(z.objekt));
            else if (!aktualizujCestu(static_cast<const THrana*>(z.objekt)))
                return false;
        }
        s_.zmeny_ = uzly.VratZmeny();
        s_.zmenyGrafu_ = nyni;
        return true;
    }

    // Reads the list positions again (a renamed place moves within the list); false when the
    // list no longer holds exactly the numbered places.
    bool preradit(TUkazateleNaUzly& uzly)
    {
        TStavHledani::Graf& g = s_.graf_;
        const std::size_t n = g.uzly.size();
        constexpr std::uint32_t nic = ~0u;
        // The numbers in the order last read: a place mostly keeps its position, or moves by one
        // when a single renamed place moved past it, so the number is found there without
        // touching the place itself (which costs a cache miss per place); only the others are
        // looked up. A guess is always checked against the place, so a stale one costs nothing
        // but the lookup.
        std::vector<std::uint32_t>& cisla = s_.cislaPodlePoradi_;
        if (cisla.size() != n) {
            cisla.assign(n, 0);
            for (std::size_t i = 0; i < n; ++i)
                if (g.poradi[i] < n)
                    cisla[g.poradi[i]] = static_cast<std::uint32_t>(i);
        }
        std::vector<std::uint32_t>& nova = s_.novaPoradi_;
        std::vector<std::uint32_t>& novaCisla = s_.novaCislaPodlePoradi_;
        nova.assign(n, nic);
        novaCisla.resize(n);
        std::uint32_t k = 0;
        for (TUzel* u = uzly.VratPrvni(); u; u = uzly.VratDalsi()) {
            std::int32_t i = -1;
            for (const std::size_t j : {std::size_t(k), std::size_t(k) - 1, std::size_t(k) + 1})
                if (j < n && g.uzly[cisla[j]] == u) {
                    i = static_cast<std::int32_t>(cisla[j]);
                    break;
                }
            if (i < 0)
                i = cisloV(g, u);
            if (i < 0)
                return false;
            std::uint32_t& p = nova[static_cast<std::size_t>(i)];
            if (p == nic) { // a place listed twice keeps its first position
                novaCisla[k] = static_cast<std::uint32_t>(i);
                p = k++;
            }
        }
        if (k != n)
            return false;
        cisla.swap(novaCisla);
        if (nova == g.poradi)
            return true;
        g.poradi.swap(nova);
        for (TStavHledani::Oblouk& o : g.oblouky)
            o.poradiCile = (o.poradiCile & ~TStavHledani::kPoradi) | g.poradi[static_cast<std::size_t>(o.cil)];
        return true;
    }

    // A place with new coordinates keeps its number; the bounds widen to take it in.
    void posunMisto(const TUzel* u)
    {
        TStavHledani::Graf& g = s_.graf_;
        const std::int32_t i = cisloV(g, u);
        if (i < 0)
            return; // not a place of this list
        g.souradnice[static_cast<std::size_t>(i)] = {u->ZemDelka, u->ZemSirka};
        if (!std::isnan(u->ZemDelka)) {
            const bool prazdna = g.zapad > g.vychod;
            g.zapad = prazdna ? u->ZemDelka : std::min(g.zapad, u->ZemDelka);
            g.vychod = prazdna ? u->ZemDelka : std::max(g.vychod, u->ZemDelka);
        }
        if (!std::isnan(u->ZemSirka)) {
            const bool prazdna = g.jih > g.sever;
            g.jih = prazdna ? u->ZemSirka : std::min(g.jih, u->ZemSirka);
            g.sever = prazdna ? u->ZemSirka : std::max(g.sever, u->ZemSirka);
        }
    }

    // The costs of the path's arcs from both its ends, and the dead-end marks around them; a
    // path with no arcs is not part of the graph, and its values do not matter.
    bool aktualizujCestu(const THrana* h)
    {
        TStavHledani::Graf& g = s_.graf_;
        std::array<std::int32_t, 2> konce{-1, -1};
        std::size_t pocet = 0;
        for (const TUzel* U : {h->Uzel1, h->Uzel2}) {
            const std::int32_t u = cisloV(g, U);
            if (u < 0 || (pocet == 1 && konce[0] == u))
                continue;
            const std::int32_t konec = g.zacatky[static_cast<std::size_t>(u) + 1];
            for (std::int32_t a = g.zacatky[static_cast<std::size_t>(u)]; a < konec; ++a) {
                if (g.hrany[static_cast<std::size_t>(a)] != h)
                    continue;
                if (!g.soumerny)
                    return false;
                TStavHledani::Oblouk& o = g.oblouky[static_cast<std::size_t>(a)];
                o.cena = cenaOblouku(*h, U, g.uzly[static_cast<std::size_t>(o.cil)]);
            }
            konce[pocet++] = u;
        }
        for (std::size_t i = 0; i < pocet; ++i)
            oznacSlepe(g, konce[i]);
        return true;
    }

    // Number of the place in the compact graph, -1 when it is not in the list.
    std::int32_t cislo(const TUzel* u) const { return cisloV(s_.graf_, u); }

    // No place lies outside the box: a pass within it need not test the places.
    bool obsahujeVse(const TRozsahHledani& r) const
    {
        const TStavHledani::Graf& g = s_.graf_;
        const bool delka = !r.omezDelku || g.zapad > g.vychod || (g.zapad >= r.zapad && g.vychod <= r.vychod);
        const bool sirka = !r.omezSirku || g.jih > g.sever || (g.jih >= r.jih && g.sever <= r.sever);
        return delka && sirka;
    }

    // One pass; true when `od` was reached. Places are settled by (distance, list position), the
    // order in which a scan of the list for the smallest distance would meet them.
    bool pruchod(std::int32_t iOd, std::int32_t iK, TUkazateleNaUzly* zakazana, const TRozsahHledani* rozsah,
                 TPrubeh* prubeh, int start, int podil)
    {
        const std::uint32_t P = novyPruchod();
        if (zakazana)
            for (TUzel* z = zakazana->VratPrvni(); z; z = zakazana->VratDalsi())
                if (const std::int32_t i = cislo(z); i >= 0)
                    s_.mista_[static_cast<std::size_t>(i)] = {NekonecnaVzdalenost, P | Zakazano, -1};
        const TStavHledani::Graf& g = s_.graf_;
        // The arrays are read through local pointers and the queue is kept in locals: stores into
        // the places' states would otherwise make the compiler load them again per arc.
        Fronta fronta(s_, g.oblouky.size() + 1);
        TStavHledani::Misto* const mista = s_.mista_.data();
        const TStavHledani::Oblouk* const oblouky = g.oblouky.data();
        const std::int32_t* const zacatky = g.zacatky.data();
        const TStavHledani::Souradnice* const souradnice = g.souradnice.data();
        const std::int32_t* const koreny = g.koreny.data();
        const bool zVysek = CenaZVysek(n_.preference);
        const std::uint32_t usazeno = P | Dosazeno | Usazeno;
        // A copy, which the stores into the places' distances cannot alias (no box: none leaves).
        const TRozsahHledani box = rozsah ? *rozsah : TRozsahHledani{};
        // Roots of the branches of the leg's two ends: the only branches the pass expands.
        const std::int32_t korenOd = koreny[iOd], korenK = koreny[iK];
        mista[iK] = {0.0, P | Dosazeno, -1};
        const long long pocet = static_cast<long long>(s_.mista_.size());
        long long kroky = 0;
        std::int32_t u = iK;
        for (;;) {
            TStavHledani::Misto& mu = mista[u];
            mu.stav = usazeno;
            // The arcs of u are relaxed.
            const double du = mu.vzdalenost;
            const std::int32_t konec = zacatky[u + 1];
            for (std::int32_t a = zacatky[u]; a < konec; ++a) {
                const TStavHledani::Oblouk& o = oblouky[a];
                TStavHledani::Misto& mv = mista[o.cil];
                const std::uint32_t stav = mv.stav;
                // A settled place already has its least distance: no cost is negative.
                if (stav == usazeno)
                    continue;
                double c = o.cena;
                if (zVysek) [[unlikely]] {
                    if (c == Neprujezdny)
                        continue;
                    c = CenaCesty(*g.hrany[static_cast<std::size_t>(a)], g.uzly[static_cast<std::size_t>(u)],
                                  n_.preference, n_.sila);
                }
                const double d = du + c;
                const bool dosazen = (stav & (kPruchod | Dosazeno)) == (P | Dosazeno);
                const double dosud = dosazen ? mv.vzdalenost : NekonecnaVzdalenost;
                if (!(d < dosud))
                    continue;
                const bool zakazano = (stav & (kPruchod | Zakazano)) == (P | Zakazano);
                mv = {d, P | (zakazano ? Zakazano : 0) | Dosazeno, a};
                // A forbidden place or one outside the box takes the distance but is never
                // expanded, so it never enters the queue.
                if (zakazano)
                    continue;
                if (box.omezDelku || box.omezSirku) {
                    const TStavHledani::Souradnice& xy = souradnice[o.cil];
                    if (box.Venku(xy.x, xy.y))
                        continue;
                }
                if (o.poradiCile & (TStavHledani::kSlepe | TStavHledani::kVetev)) [[unlikely]] {
                    if (o.poradiCile & TStavHledani::kSlepe)
                        continue;
                    const std::int32_t koren = koreny[o.cil];
                    if (koren != korenOd && koren != korenK)
                        continue;
                }
                fronta.vloz(prvek(d, o.poradiCile & TStavHledani::kPoradi, o.cil), d);
            }
            // The next place: the smallest (distance, position) not yet settled. A place whose
            // distance fell has older, longer entries too; they come out after it is settled.
            std::int32_t dalsi = -1;
            TStavHledani::Prvek p = 0;
            while (!fronta.prazdna()) {
                p = fronta.vyjmi();
                dalsi = cisloZ(p);
                if (mista[dalsi].stav != usazeno)
                    break;
                dalsi = -1;
            }
            if (dalsi < 0)
                break;
            ++kroky;
            if (prubeh && kroky % 100 == 0)
                prubeh->NastavPozici(start + static_cast<int>(kroky * podil / pocet));
            // Every cost is at least 0, so nothing settled from here on can lower the start's
            // distance or change its chain of predecessors, which only runs over settled places.
            const TStavHledani::Misto& mOd = mista[iOd];
            if ((mOd.stav & (kPruchod | Dosazeno)) == (P | Dosazeno) && vzdalenostZ(p) >= mOd.vzdalenost)
                break;
            u = dalsi;
        }
        fronta.uloz(s_);
        s_.usazeno_ = static_cast<int>(kroky + 1);
        return dosazeno(iOd, iK);
    }

    // The route from od along the predecessors to k.
    TTrasa* sestavTrasu(std::int32_t iOd, std::int32_t iK) const
    {
        const TStavHledani::Graf& g = s_.graf_;
        auto* trasa = new TTrasa();
        std::size_t bodu = 1;
        for (std::int32_t i = iOd; i != iK;) {
            const std::int32_t a = s_.mista_[static_cast<std::size_t>(i)].predchozi;
            bodu += static_cast<std::size_t>(g.hrany[static_cast<std::size_t>(a)]->Profil->VratPocet()) + 1;
            i = zdroj(a);
        }
        trasa->Profil->Rezervuj(bodu);
        trasa->PridejStart(g.uzly[static_cast<std::size_t>(iOd)]);
        for (std::int32_t i = iOd; i != iK;) {
            const std::int32_t a = s_.mista_[static_cast<std::size_t>(i)].predchozi;
            i = zdroj(a);
            trasa->PridejCestu(g.hrany[static_cast<std::size_t>(a)], g.uzly[static_cast<std::size_t>(i)]);
        }
        return trasa;
    }

private:
    // The state of a place: the pass in the upper bits, and what holds in that pass below.
    static constexpr std::uint32_t Dosazeno = 1; // the distance and the arc belong to the pass
    static constexpr std::uint32_t Usazeno = 2;  // settled: the distance is final
    static constexpr std::uint32_t Zakazano = 4; // forbidden: takes a distance, never expanded
    static constexpr std::uint32_t kPruchod = ~7u;

    double cena(const THrana& h, const TUzel* cil) const
    {
        if (n_.preference == 0)
            return h.Delka < 0 ? 0.0 : h.Delka; // as CenaCesty gives for mode 0
        return CenaCesty(h, cil, n_.preference, n_.sila);
    }

    bool platny(const TUkazateleNaUzly& uzly) const
    {
        return s_.seznam_ == &uzly && s_.zmeny_ == uzly.VratZmeny() && s_.zmenyGrafu_ == VratZmenyGrafu()
            && stejnaNastaveni();
    }
    bool stejnaNastaveni() const
    {
        return std::equal(n_.typy.begin(), n_.typy.end(), s_.typy_.begin(), s_.typy_.end())
            && std::equal(n_.znaceni.begin(), n_.znaceni.end(), s_.znaceni_.begin(), s_.znaceni_.end())
            && s_.jenZnacene_ == n_.jenZnacene && s_.zakaz_ == n_.zakaz && s_.preference_ == n_.preference
            && s_.sila_ == n_.sila;
    }

    static std::int32_t cisloV(const TStavHledani::Graf& g, const TUzel* u)
    {
        if (!u)
            return -1;
        const std::int32_t i = u->PoradiHledani;
        if (i < 0 || static_cast<std::size_t>(i) >= g.uzly.size() || g.uzly[static_cast<std::size_t>(i)] != u)
            return -1;
        return i;
    }

    // Buckets per unit of distance: kKosuNaCestu per average path length, none (one bucket)
    // when no path has a length. Any width gives the same order; this one keeps the buckets at
    // one or two entries on trail graphs, so that taking out the smallest is cheap.
    static constexpr double kKosuNaCestu = 64.0;
    static double naSirku(const TStavHledani::Graf& g)
    {
        double soucet = 0;
        std::size_t pocet = 0;
        for (const THrana* h : g.hrany)
            if (h->Delka > 0 && std::isfinite(h->Delka)) {
                soucet += h->Delka;
                ++pocet;
            }
        const double prumer = pocet ? soucet / static_cast<double>(pocet) : 0.0;
        return prumer > 0 && std::isfinite(prumer) ? kKosuNaCestu / prumer : 0.0;
    }

    // The place an arc leaves from.
    std::int32_t zdroj(std::int32_t oblouk) const { return s_.graf_.zdroje[static_cast<std::size_t>(oblouk)]; }

    // Numbers the places and lists the arcs each search would take from the objects. A place
    // listed twice keeps its first position, where a scan of the list would meet it first. An
    // arc is left out for a null path, a loop, a far end not in the list and a path not passable
    // from its far end (the search runs from the target, so travel starts at the far end).
    void sestav(TUkazateleNaUzly& uzly, TStavHledani::Graf& g) const
    {
        // The places in list order first.
        g.uzly.clear();
        g.uzly.reserve(static_cast<std::size_t>(uzly.VratPocet()));
        for (TUzel* u = uzly.VratPrvni(); u; u = uzly.VratDalsi()) {
            if (cisloV(g, u) >= 0)
                continue;
            u->PoradiHledani = static_cast<std::int32_t>(g.uzly.size());
            g.uzly.push_back(u);
        }
        std::vector<TUzel*> seznam;
        seznam.swap(g.uzly);
        g.zapad = g.jih = 0;
        g.vychod = g.sever = -1;
        bool x = false, y = false;
        for (const TUzel* u : seznam) {
            if (!std::isnan(u->ZemDelka)) {
                g.zapad = x ? std::min(g.zapad, u->ZemDelka) : u->ZemDelka;
                g.vychod = x ? std::max(g.vychod, u->ZemDelka) : u->ZemDelka;
                x = true;
            }
            if (!std::isnan(u->ZemSirka)) {
                g.jih = y ? std::min(g.jih, u->ZemSirka) : u->ZemSirka;
                g.sever = y ? std::max(g.sever, u->ZemSirka) : u->ZemSirka;
                y = true;
            }
        }
        // Then numbered along the curve; places without coordinates go last, ties keep list order.
        auto mrizka = [](double v, double min, double max) -> std::uint32_t {
            if (!(max > min) || !(v >= min))
                return 0;
            return static_cast<std::uint32_t>(std::min((v - min) / (max - min) * 65535.0, 65535.0));
        };
        std::vector<std::uint64_t> klice(seznam.size());
        for (std::size_t i = 0; i < seznam.size(); ++i) {
            const TUzel* u = seznam[i];
            const bool bez = std::isnan(u->ZemDelka) || std::isnan(u->ZemSirka);
            const std::uint64_t krivka = bez ? 1ull << 32
                                             : PoziceNaKrivce(mrizka(u->ZemDelka, g.zapad, g.vychod),
                                                              mrizka(u->ZemSirka, g.jih, g.sever));
            klice[i] = krivka << 31 | i;
        }
        std::sort(klice.begin(), klice.end());
        std::vector<std::uint32_t> poradi(seznam.size()); // list position of each number
        g.uzly.resize(seznam.size());
        g.souradnice.resize(seznam.size());
        for (std::size_t c = 0; c < klice.size(); ++c) {
            const std::size_t i = klice[c] & 0x7fffffffu;
            TUzel* u = seznam[i];
            poradi[c] = static_cast<std::uint32_t>(i);
            u->PoradiHledani = static_cast<std::int32_t>(c);
            g.uzly[c] = u;
            g.souradnice[c] = {u->ZemDelka, u->ZemSirka};
        }
        g.zacatky.clear();
        g.oblouky.clear();
        g.hrany.clear();
        g.zdroje.clear();
        g.zacatky.reserve(g.uzly.size() + 1);
        for (TUzel* U : g.uzly) {
            g.zacatky.push_back(static_cast<std::int32_t>(g.oblouky.size()));
            for (THrana* h : U->Hrany()) {
                if (!h)
                    continue;
                TUzel* V = h->Uzel1 == U ? h->Uzel2 : h->Uzel1;
                if (V == U)
                    continue; // a loop never shortens anything
                const std::int32_t v = cisloV(g, V);
                if (v < 0)
                    continue;
                g.oblouky.push_back({cenaOblouku(*h, U, V), v, poradi[static_cast<std::size_t>(v)]});
                g.hrany.push_back(h);
                g.zdroje.push_back(static_cast<std::int32_t>(g.zacatky.size() - 1));
            }
        }
        g.zacatky.push_back(static_cast<std::int32_t>(g.oblouky.size()));
        g.poradi = std::move(poradi);
        g.soumerny = true;
        for (std::size_t a = 0; a < g.oblouky.size() && g.soumerny; ++a)
            g.soumerny = zpetny(g, g.oblouky[a].cil, g.zdroje[a], g.hrany[a]);
        oznacVetve(g);
        oznacSlepe(g);
    }

    // Finds the branches by taking away, again and again, every place with at most one
    // neighbour; what stays is the rest of the graph. A branch is entered and left only through
    // its root, and a pass from a place off the branch settles the root before it reaches any
    // place of the branch; so when neither end of the leg lies on the branch, its places change
    // no distance or predecessor off it, and the order of everything else is the same without
    // them. Arcs of any cost count, so an edit of a path's values never changes the branches.
    static void oznacVetve(TStavHledani::Graf& g)
    {
        const std::size_t n = g.uzly.size();
        g.koreny.resize(n);
        for (std::size_t v = 0; v < n; ++v)
            g.koreny[v] = static_cast<std::int32_t>(v);
        if (n >= TStavHledani::kVetev) {
            for (TStavHledani::Oblouk& o : g.oblouky)
                o.poradiCile &= ~TStavHledani::kVetev;
            return; // positions need every bit: no branches then
        }
        // The distinct neighbours of each place over the arcs in both directions.
        std::vector<std::int32_t> zacatky(n + 1, 0);
        for (std::size_t a = 0; a < g.oblouky.size(); ++a) {
            ++zacatky[static_cast<std::size_t>(g.zdroje[a]) + 1];
            ++zacatky[static_cast<std::size_t>(g.oblouky[a].cil) + 1];
        }
        for (std::size_t v = 0; v < n; ++v)
            zacatky[v + 1] += zacatky[v];
        std::vector<std::int32_t> sousede(static_cast<std::size_t>(zacatky[n]));
        std::vector<std::int32_t> konce(zacatky.begin(), zacatky.end() - 1);
        for (std::size_t a = 0; a < g.oblouky.size(); ++a) {
            const std::int32_t u = g.zdroje[a], v = g.oblouky[a].cil;
            sousede[static_cast<std::size_t>(konce[static_cast<std::size_t>(u)]++)] = v;
            sousede[static_cast<std::size_t>(konce[static_cast<std::size_t>(v)]++)] = u;
        }
        std::vector<std::int32_t> stupen(n);
        for (std::size_t v = 0; v < n; ++v) {
            const auto b = sousede.begin() + zacatky[v], e = sousede.begin() + konce[v];
            std::sort(b, e);
            konce[v] = static_cast<std::int32_t>(std::unique(b, e) - sousede.begin());
            stupen[v] = konce[v] - zacatky[v];
        }
        // Taken away in this order; each place's parent is its last neighbour left then.
        std::vector<std::int32_t> fronta, rodic(n, -1);
        std::vector<char> odebrano(n, 0);
        for (std::size_t v = 0; v < n; ++v)
            if (stupen[v] <= 1)
                fronta.push_back(static_cast<std::int32_t>(v));
        for (std::size_t q = 0; q < fronta.size(); ++q) {
            const auto v = static_cast<std::size_t>(fronta[q]);
            odebrano[v] = 1;
            for (std::int32_t i = zacatky[v]; i < konce[v]; ++i) {
                const auto w = static_cast<std::size_t>(sousede[static_cast<std::size_t>(i)]);
                if (odebrano[w])
                    continue;
                rodic[v] = static_cast<std::int32_t>(w);
                if (--stupen[w] == 1)
                    fronta.push_back(static_cast<std::int32_t>(w));
            }
        }
        // A parent goes after its children, so backwards every parent has its root already; a
        // tree with no place left over is its own branch, rooted at the place taken last.
        for (std::size_t q = fronta.size(); q-- > 0;) {
            const auto v = static_cast<std::size_t>(fronta[q]);
            const std::int32_t r = rodic[v];
            g.koreny[v] = r < 0 ? static_cast<std::int32_t>(v) : g.koreny[static_cast<std::size_t>(r)];
        }
        for (TStavHledani::Oblouk& o : g.oblouky) {
            if (odebrano[static_cast<std::size_t>(o.cil)])
                o.poradiCile |= TStavHledani::kVetev;
            else
                o.poradiCile &= ~TStavHledani::kVetev;
        }
    }

    // The cost of the arc of path h from U, travelled from its far end V towards U: infinite
    // when the path cannot be entered at V, and unused (0) when it depends on heights.
    double cenaOblouku(const THrana& h, const TUzel* U, const TUzel* V) const
    {
        if (!ZjistiPruchodnost(h, V, n_.typy, n_.znaceni, n_.jenZnacene, n_.zakaz))
            return Neprujezdny;
        return CenaZVysek(n_.preference) ? 0.0 : cena(h, U);
    }

    // Place `odkud` has an arc over path h to place `kam`.
    static bool zpetny(const TStavHledani::Graf& g, std::int32_t odkud, std::int32_t kam, const THrana* h)
    {
        const std::int32_t konec = g.zacatky[static_cast<std::size_t>(odkud) + 1];
        for (std::int32_t b = g.zacatky[static_cast<std::size_t>(odkud)]; b < konec; ++b)
            if (g.oblouky[static_cast<std::size_t>(b)].cil == kam && g.hrany[static_cast<std::size_t>(b)] == h)
                return true;
        return false;
    }

    // The copy at hand describes the graph a fresh one does: the same places with the same
    // coordinates and list positions, per place the same arcs in the same order, and bounds that
    // take in the fresh ones. The numbering may differ (a place that moved keeps its number).
    // `f` is the fresh copy, made last, so the places carry its numbers.
    static bool stejnyGraf(const TStavHledani::Graf& g, const TStavHledani::Graf& f)
    {
        if (g.uzly.size() != f.uzly.size() || g.oblouky.size() != f.oblouky.size() || g.poradi.size() != g.uzly.size())
            return false;
        for (std::size_t j = 0; j < g.uzly.size(); ++j) {
            const std::int32_t i = cisloV(f, g.uzly[j]);
            if (i < 0)
                return false;
            const auto fi = static_cast<std::size_t>(i);
            if (!stejneCislo(g.souradnice[j].x, f.souradnice[fi].x) || !stejneCislo(g.souradnice[j].y, f.souradnice[fi].y)
                || g.poradi[j] != f.poradi[fi])
                return false;
            const std::int32_t ga = g.zacatky[j], fa = f.zacatky[fi];
            const std::int32_t pocet = g.zacatky[j + 1] - ga;
            if (pocet != f.zacatky[fi + 1] - fa)
                return false;
            for (std::int32_t k = 0; k < pocet; ++k) {
                const auto a = static_cast<std::size_t>(ga + k), b = static_cast<std::size_t>(fa + k);
                const TStavHledani::Oblouk &og = g.oblouky[a], &of = f.oblouky[b];
                if (g.hrany[a] != f.hrany[b] || g.zdroje[a] != static_cast<std::int32_t>(j)
                    || g.uzly[static_cast<std::size_t>(og.cil)] != f.uzly[static_cast<std::size_t>(of.cil)]
                    || og.poradiCile != of.poradiCile || !stejneCislo(og.cena, of.cena))
                    return false;
            }
        }
        const bool delka = f.zapad > f.vychod || (g.zapad <= f.zapad && g.vychod >= f.vychod);
        const bool sirka = f.jih > f.sever || (g.jih <= f.jih && g.sever >= f.sever);
        return delka && sirka;
    }

    // Marks the arcs into dead ends. The start of a leg may be one: its distance is then final
    // as soon as it is reached, and the search stops at the next place taken out.
    // Arcs never taken (infinite cost) do not count.
    static constexpr std::int32_t nikdo = -1, vice = -2;
    static void pridejSouseda(std::int32_t& soused, std::int32_t kdo)
    {
        soused = soused == nikdo || soused == kdo ? kdo : vice;
    }
    static bool slepe(std::int32_t dovnitr, std::int32_t ven) { return dovnitr >= 0 && (ven == nikdo || ven == dovnitr); }
    static void oznacSlepe(TStavHledani::Graf& g)
    {
        std::vector<std::int32_t> dovnitr(g.uzly.size(), nikdo), ven(g.uzly.size(), nikdo);
        for (std::size_t a = 0; a < g.oblouky.size(); ++a) {
            if (g.oblouky[a].cena == Neprujezdny)
                continue;
            pridejSouseda(dovnitr[static_cast<std::size_t>(g.oblouky[a].cil)], g.zdroje[a]);
            pridejSouseda(ven[static_cast<std::size_t>(g.zdroje[a])], g.oblouky[a].cil);
        }
        for (TStavHledani::Oblouk& o : g.oblouky) {
            const std::size_t v = static_cast<std::size_t>(o.cil);
            o.poradiCile &= ~TStavHledani::kSlepe;
            if (slepe(dovnitr[v], ven[v]))
                o.poradiCile |= TStavHledani::kSlepe;
        }
    }
    // The same for the arcs into place v alone, in a graph whose arcs all have their way back:
    // the arcs into v are the ways back of its own.
    static void oznacSlepe(TStavHledani::Graf& g, std::int32_t v)
    {
        std::int32_t dovnitr = nikdo, ven = nikdo;
        auto dovnitrPres = [&](auto&& f) {
            const std::int32_t konec = g.zacatky[static_cast<std::size_t>(v) + 1];
            for (std::int32_t a = g.zacatky[static_cast<std::size_t>(v)]; a < konec; ++a) {
                const std::int32_t w = g.oblouky[static_cast<std::size_t>(a)].cil;
                const std::int32_t konecW = g.zacatky[static_cast<std::size_t>(w) + 1];
                for (std::int32_t b = g.zacatky[static_cast<std::size_t>(w)]; b < konecW; ++b)
                    if (g.oblouky[static_cast<std::size_t>(b)].cil == v
                        && g.hrany[static_cast<std::size_t>(b)] == g.hrany[static_cast<std::size_t>(a)])
                        f(g.oblouky[static_cast<std::size_t>(b)], w);
            }
        };
        const std::int32_t konec = g.zacatky[static_cast<std::size_t>(v) + 1];
        for (std::int32_t a = g.zacatky[static_cast<std::size_t>(v)]; a < konec; ++a)
            if (g.oblouky[static_cast<std::size_t>(a)].cena != Neprujezdny)
                pridejSouseda(ven, g.oblouky[static_cast<std::size_t>(a)].cil);
        dovnitrPres([&](const TStavHledani::Oblouk& o, std::int32_t w) {
            if (o.cena != Neprujezdny)
                pridejSouseda(dovnitr, w);
        });
        const bool jeSlepe = slepe(dovnitr, ven);
        dovnitrPres([&](TStavHledani::Oblouk& o, std::int32_t) {
            o.poradiCile = jeSlepe ? o.poradiCile | TStavHledani::kSlepe : o.poradiCile & ~TStavHledani::kSlepe;
        });
    }

    // The pass number, already shifted over the state flags.
    std::uint32_t novyPruchod()
    {
        if (s_.pruchod_ >= kPruchod - 8) {
            // Before the pass no longer fits a state, the states start over, cleared so that
            // none is mistaken for a new pass.
            for (auto& m : s_.mista_)
                m.stav = 0;
            s_.pruchod_ = 0;
        }
        s_.pruchod_ += 8;
        return s_.pruchod_;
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
            const TStavHledani::Misto& m = s_.mista_[static_cast<std::size_t>(i)];
            if ((m.stav & (kPruchod | Dosazeno)) != (P | Dosazeno) || m.predchozi < 0)
                return false;
            i = zdroj(m.predchozi);
        }
        return false;
    }

    static TStavHledani::Prvek prvek(double d, std::uint32_t poradi, std::int32_t cislo)
    {
        using K = TStavHledani::Prvek;
        return static_cast<K>(std::bit_cast<std::uint64_t>(d)) << 64 | static_cast<K>(poradi) << 32
            | static_cast<std::uint32_t>(cislo);
    }
    static double vzdalenostZ(TStavHledani::Prvek p) { return std::bit_cast<double>(static_cast<std::uint64_t>(p >> 64)); }
    static std::int32_t cisloZ(TStavHledani::Prvek p) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(p)); }

    // The bucket queue of one pass over the state's arrays, kept in locals while the pass runs.
    // Every key is distinct (the number is in it), so the order is total; a place whose distance
    // falls gets a new entry rather than moving its old one. A pass puts in at most one entry
    // per arc, so the entry arrays are made that long once and filled without checks.
    class Fronta {
    public:
        Fronta(TStavHledani& s, std::size_t nejvic) : s_(s)
        {
            // Buckets before the current one are empty; of the others only those marked hold entries.
            for (std::size_t w = s.aktualni_ / 64; w < s.obsazene_.size(); ++w) {
                for (std::uint64_t m = s.obsazene_[w]; m; m &= m - 1)
                    s.hlavy_[w * 64 + static_cast<std::size_t>(std::countr_zero(m))] = kKonec;
                s.obsazene_[w] = 0;
            }
            s.aktualni_ = 0;
            if (s.cekajiciPrvky_.size() < nejvic) {
                s.cekajiciPrvky_.resize(nejvic);
                s.cekajiciDalsi_.resize(nejvic);
                s.halda_.resize(nejvic);
            }
            obnov();
            naSirku_ = s.naSirku_;
        }
        void uloz(TStavHledani& s) const { s.aktualni_ = aktualni_; }
        bool prazdna() const { return cekajicich_ == 0; }
        void vloz(TStavHledani::Prvek p, double d)
        {
            const double x = d * naSirku_;
            const std::size_t i =
                x < static_cast<double>(kNejvicKosu - 1) ? static_cast<std::size_t>(x) : kNejvicKosu - 1;
            ++cekajicich_;
            if (i == aktualni_) [[unlikely]] {
                halda_[vHalde_++] = p;
                if (haldou_)
                    std::push_heap(halda_, halda_ + vHalde_, std::greater<>());
                else if (vHalde_ > kMalyKos)
                    udelejHaldu();
                return;
            }
            if (i >= pocetKosu_) [[unlikely]]
                pridejKose(i);
            std::int32_t& hlava = hlavy_[i];
            prvky_[vlozeno_] = p;
            dalsi_[vlozeno_] = hlava;
            hlava = vlozeno_++;
            obsazene_[i / 64] |= 1ull << (i % 64);
        }
        // The smallest entry; the queue is not empty.
        TStavHledani::Prvek vyjmi()
        {
            --cekajicich_;
            if (vHalde_ == 0) {
                // The next bucket that holds entries becomes the current one; one entry (as
                // most buckets hold) is taken out at once, the others become the current entries.
                const std::size_t od = aktualni_ + 1;
                std::size_t w = od / 64;
                std::uint64_t m = obsazene_[w] & (~0ull << (od % 64));
                while (m == 0)
                    m = obsazene_[++w];
                obsazene_[w] &= m - 1;
                aktualni_ = w * 64 + static_cast<std::size_t>(std::countr_zero(m));
                std::int32_t e = std::exchange(hlavy_[aktualni_], kKonec);
                if (dalsi_[e] == kKonec)
                    return prvky_[e];
                for (; e != kKonec; e = dalsi_[e])
                    halda_[vHalde_++] = prvky_[e];
                haldou_ = false;
                if (vHalde_ > kMalyKos)
                    udelejHaldu();
            }
            if (haldou_) {
                std::pop_heap(halda_, halda_ + vHalde_, std::greater<>());
                return halda_[--vHalde_];
            }
            // A few entries: the least is found by a scan, and the last takes its place.
            std::size_t nej = 0;
            for (std::size_t j = 1; j < vHalde_; ++j)
                if (halda_[j] < halda_[nej])
                    nej = j;
            const TStavHledani::Prvek p = halda_[nej];
            halda_[nej] = halda_[--vHalde_];
            return p;
        }

    private:
        static constexpr std::size_t kNejvicKosu = std::size_t{1} << 18;
        static constexpr std::int32_t kKonec = -1;
        // The current entries stay unordered up to this many, scanned for the least; beyond, a
        // binary heap, so that many entries of one distance (paths of no length) stay cheap.
        static constexpr std::size_t kMalyKos = 8;
        void udelejHaldu()
        {
            std::make_heap(halda_, halda_ + vHalde_, std::greater<>());
            haldou_ = true;
        }
        void obnov()
        {
            hlavy_ = s_.hlavy_.data();
            pocetKosu_ = s_.hlavy_.size();
            obsazene_ = s_.obsazene_.data();
            prvky_ = s_.cekajiciPrvky_.data();
            dalsi_ = s_.cekajiciDalsi_.data();
            halda_ = s_.halda_.data();
        }
        void pridejKose(std::size_t i)
        {
            s_.hlavy_.resize(std::min(kNejvicKosu, std::max(i + 1, 2 * s_.hlavy_.size())), kKonec);
            s_.obsazene_.resize((s_.hlavy_.size() + 63) / 64);
            obnov();
        }
        TStavHledani& s_;
        std::int32_t* hlavy_ = nullptr;
        std::size_t pocetKosu_ = 0;
        std::uint64_t* obsazene_ = nullptr;
        TStavHledani::Prvek* prvky_ = nullptr;
        std::int32_t* dalsi_ = nullptr;
        TStavHledani::Prvek* halda_ = nullptr;
        std::int32_t vlozeno_ = 0;
        std::size_t vHalde_ = 0;
        bool haldou_ = false; // the current entries are a heap
        std::size_t aktualni_ = 0;
        std::size_t cekajicich_ = 0;
        double naSirku_ = 0;
    };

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
    const std::int32_t iOd = hledani.cislo(od);
    const std::int32_t iK = hledani.cislo(k);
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
