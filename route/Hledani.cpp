// The route search of one leg: a label-setting search from the target outwards with a binary
// heap keyed by (distance, position in the place list), which settles places in exactly the
// order a linear minimum scan over the list would, and stops once the start's route is final.
#include "route/Hledani.h"

#include <algorithm>
#include <cmath>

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

// One search over the working arrays of a state.
class THledani {
public:
    THledani(TStavHledani& stav, const TNastaveniHledani& n) : s_(stav), n_(n) {}

    // Numbers the place list into the state unless it is numbered as it stands. A place listed
    // twice keeps its first position, where a scan of the list would meet it first.
    void ocisluj(TUkazateleNaUzly& uzly)
    {
        if (s_.seznam_ == &uzly && s_.zmeny_ == uzly.VratZmeny())
            return;
        s_.mista_.clear();
        s_.mista_.reserve(static_cast<std::size_t>(uzly.VratPocet()));
        for (TUzel* u = uzly.VratPrvni(); u; u = uzly.VratDalsi()) {
            if (poradi(u) >= 0)
                continue;
            u->PoradiHledani = static_cast<std::int32_t>(s_.mista_.size());
            s_.mista_.push_back({u, NekonecnaVzdalenost, nullptr, -1, 0, 0, 0});
        }
        s_.halda_.clear();
        s_.pruchod_ = 0;
        s_.seznam_ = &uzly;
        s_.zmeny_ = uzly.VratZmeny();
    }

    // Position of the place in the numbered list, -1 when it is not there.
    std::int32_t poradi(const TUzel* u) const
    {
        if (!u)
            return -1;
        const std::int32_t i = u->PoradiHledani;
        if (i < 0 || static_cast<std::size_t>(i) >= s_.mista_.size() || s_.mista_[static_cast<std::size_t>(i)].uzel != u)
            return -1;
        return i;
    }

    // One pass; true when `od` was reached.
    bool pruchod(std::int32_t iOd, std::int32_t iK, TUkazateleNaUzly* zakazana, const TRozsahHledani* rozsah,
                 TPrubeh* prubeh, int start, int podil)
    {
        const std::uint32_t P = novyPruchod();
        if (zakazana)
            for (TUzel* z = zakazana->VratPrvni(); z; z = zakazana->VratDalsi())
                if (const std::int32_t i = poradi(z); i >= 0)
                    s_.mista_[static_cast<std::size_t>(i)].zakazano = P;
        auto& mista = s_.mista_;
        auto& halda = s_.halda_;
        halda.clear();
        {
            TStavHledani::Misto& m = mista[static_cast<std::size_t>(iK)];
            m.vzdalenost = 0.0;
            m.predchoziHrana = nullptr;
            m.predchoziMisto = -1;
            m.platnost = P;
        }
        const long long pocet = static_cast<long long>(mista.size());
        long long kroky = 0;
        std::int32_t u = iK;
        for (;;) {
            TStavHledani::Misto& mu = mista[static_cast<std::size_t>(u)];
            mu.usazeno = P;
            rozvin(u, mu, P, rozsah);
            // The next place: the smallest (distance, position) not yet settled.
            std::int32_t dalsi = -1;
            double dDalsi = 0;
            while (!halda.empty()) {
                const TStavHledani::Prvek p = vyjmi();
                const TStavHledani::Misto& mp = mista[static_cast<std::size_t>(p.poradi)];
                if (mp.usazeno == P || p.vzdalenost > mp.vzdalenost)
                    continue; // settled already, or an entry superseded by a shorter distance
                dalsi = p.poradi;
                dDalsi = p.vzdalenost;
                break;
            }
            if (dalsi < 0)
                break;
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

    // Relaxes the paths of settled place u, reading them from the model.
    void rozvin(std::int32_t u, TStavHledani::Misto& mu, std::uint32_t P, const TRozsahHledani* rozsah)
    {
        auto& mista = s_.mista_;
        TUzel* U = mu.uzel;
        const std::vector<THrana*>& hrany = U->Hrany();
        // The paths and their far ends are scattered in memory: ask for all of them before the
        // first is needed, so that the loads overlap.
        for (const THrana* h : hrany)
            if (h) {
                __builtin_prefetch(&h->Uzel1);
                __builtin_prefetch(&h->Delka);
                __builtin_prefetch(&h->SeznamCyklo);
            }
        for (const THrana* h : hrany)
            if (h)
                if (const TUzel* V = h->Uzel1 == U ? h->Uzel2 : h->Uzel1) {
                    __builtin_prefetch(&V->PoradiHledani);
                    __builtin_prefetch(&V->ZemDelka);
                }
        for (THrana* h : hrany) {
            if (!h)
                continue;
            TUzel* V = h->Uzel1 == U ? h->Uzel2 : h->Uzel1;
            if (V == U)
                continue; // a loop never shortens anything
            const std::int32_t v = poradi(V);
            if (v < 0)
                continue;
            TStavHledani::Misto& mv = mista[static_cast<std::size_t>(v)];
            // A settled place already has its least distance: no cost is negative.
            if (mv.usazeno == P)
                continue;
            if (!ZjistiPruchodnost(*h, V, n_.typy, n_.znaceni, n_.jenZnacene, n_.zakaz))
                continue;
            const double d = mu.vzdalenost + cena(*h, U);
            const double dosud = mv.platnost == P ? mv.vzdalenost : NekonecnaVzdalenost;
            if (!(d < dosud))
                continue;
            mv.platnost = P;
            mv.vzdalenost = d;
            mv.predchoziHrana = h;
            mv.predchoziMisto = u;
            // A forbidden place or one outside the box takes the distance but is never
            // expanded, so it never enters the heap.
            if (mv.zakazano != P && !(rozsah && rozsah->Venku(V->ZemDelka, V->ZemSirka)))
                vloz({d, v});
        }
    }

    double cena(const THrana& h, const TUzel* cil) const
    {
        if (n_.preference == 0)
            return h.Delka < 0 ? 0.0 : h.Delka; // as CenaCesty gives for mode 0
        return CenaCesty(h, cil, n_.preference, n_.sila);
    }

    // The route from od along the predecessors to k.
    TTrasa* sestav(std::int32_t iOd, std::int32_t iK) const
    {
        auto* trasa = new TTrasa();
        trasa->PridejStart(s_.mista_[static_cast<std::size_t>(iOd)].uzel);
        for (std::int32_t i = iOd; i != iK;) {
            const TStavHledani::Misto& m = s_.mista_[static_cast<std::size_t>(i)];
            trasa->PridejCestu(m.predchoziHrana, s_.mista_[static_cast<std::size_t>(m.predchoziMisto)].uzel);
            i = m.predchoziMisto;
        }
        return trasa;
    }

private:
    std::uint32_t novyPruchod()
    {
        if (++s_.pruchod_ == 0) {
            // After 2^32 passes the stamps start over; clear them so that none is mistaken
            // for the new pass.
            for (auto& m : s_.mista_)
                m.platnost = m.usazeno = m.zakazano = 0;
            s_.pruchod_ = 1;
        }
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
            if (m.platnost != P || m.predchoziMisto < 0)
                return false;
            i = m.predchoziMisto;
        }
        return false;
    }

    // Heap order: the smallest distance on top, the earlier place among equal distances.
    struct Vetsi {
        bool operator()(const TStavHledani::Prvek& a, const TStavHledani::Prvek& b) const
        {
            return a.vzdalenost > b.vzdalenost || (a.vzdalenost == b.vzdalenost && a.poradi > b.poradi);
        }
    };
    void vloz(TStavHledani::Prvek p)
    {
        s_.halda_.push_back(p);
        std::push_heap(s_.halda_.begin(), s_.halda_.end(), Vetsi{});
    }
    TStavHledani::Prvek vyjmi()
    {
        std::pop_heap(s_.halda_.begin(), s_.halda_.end(), Vetsi{});
        const TStavHledani::Prvek p = s_.halda_.back();
        s_.halda_.pop_back();
        return p;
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
    hledani.ocisluj(uzly);
    const std::int32_t iOd = hledani.poradi(od);
    const std::int32_t iK = hledani.poradi(k);
    if (iOd < 0 || iK < 0)
        return nullptr; // a place of another area
    const TRozsahHledani rozsah = SpocitejRozsah(*od, *k, nastaveni.preference, nastaveni.sila, nastaveni.uzkyRozsah);
    bool nalezeno = false;
    if (!rozsah.bezRozsahu)
        nalezeno = hledani.pruchod(iOd, iK, zakazana, &rozsah, prubeh, start, podil);
    if (!nalezeno)
        nalezeno = hledani.pruchod(iOd, iK, zakazana, nullptr, prubeh, start, podil);
    if (!nalezeno)
        return nullptr;
    TTrasa* trasa = hledani.sestav(iOd, iK);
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
