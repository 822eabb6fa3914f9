// The plain route search, written step by step the slow way (a linear minimum scan over every
// place, the working fields on the places themselves), against which the tests and the
// benchmark hold the fast search.
#pragma once

#include <span>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "route/Hledani.h"
#include "model/Trasa.h"

namespace referencni {

inline bool Obsahuje(const TZnaceni& z, int druh)
{
    for (int d : z.Druhy())
        if (d == druh)
            return true;
    return false;
}

// Passability as three steps and the no-entry rule, written without the model's own test.
inline bool Pruchodna(const THrana& h, const TUzel* vstup, const TNastaveniHledani& n)
{
    bool ok = false;
    // A kind outside the table is never let in by its kind. With jenZnacene set, kind 10 alone
    // still passes here and all others depend on the second step.
    if (h.Typ >= 0 && h.Typ < static_cast<int>(n.typy.size()) && n.typy[static_cast<std::size_t>(h.Typ)]
        && (!n.jenZnacene || h.Typ == 10))
        ok = true;
    // A path refused by its kind gets in if one SeznamLyze entry from 0 to 11 has its switch on in
    // n.znaceni.
    if (!ok)
        for (int d : h.SeznamLyze.Druhy())
            if (d >= 0 && d <= 11 && d < static_cast<int>(n.znaceni.size()) && n.znaceni[static_cast<std::size_t>(d)])
                ok = true;
    // The bans come last so that they override both steps above. Direction is judged by the place
    // of entry: a 12 closes the path from end 2 and leaves it open from end 1.
    if (Obsahuje(h.SeznamPesi, 12) && vstup == h.VratUzel(2))
        ok = false;
    if (n.zakaz && (Obsahuje(h.SeznamCyklo, 8) || (Obsahuje(h.SeznamCyklo, 11) && vstup == h.VratUzel(2))))
        ok = false;
    return ok;
}

// The factor of the preference table, for a path travelled towards `cil`.
inline double Faktor(const THrana& h, const TUzel* cil, int pref, int sila)
{
    const double p = sila;
    const int k = h.Typ;
    // Strength 5 and a climb of 40 give 5 * 40 / 200 + 1 = 2, so the path counts double; the next
    // preference turns the same climb into 1 / 21.
    if (pref == 1)
        return p * h.SpocitejStoupani(cil) / 200 + 1;
    if (pref == 2)
        return 1 / (p * h.SpocitejStoupani(cil) / 10 + 1);
    // The lower the kind, the dearer: at strength 9 kind 1 costs 3.7 times its length, kind 2
    // costs 2.8 times, and kinds from 4 up keep their length.
    if (pref == 3)
        return (k >= 0 && k <= 3) ? (4 - k) * p / 10 + 1 : 1;
    if (pref == 4)
        return (k < 5 ? k : 5) * p / 10 + 1;
    if (pref == 5) {
        double f = p * p / 25 + 1;
        // A 7 settles the factor wherever it stands in the list, so another marking sets 1 without
        // leaving the loop. Entries 5, 8 and 11 count as no marking: with nothing else the path
        // keeps the penalty, 2 at strength 5.
        for (int d : h.SeznamCyklo.Druhy()) {
            if (d == 7) {
                f = 1 - p / 10;
                break;
            }
            if (d == 5 || d == 8 || d == 11)
                continue;
            f = 1;
        }
        return f;
    }
    if (pref == 6) {
        double f = p * p / 25 + 1;
        for (int d : h.SeznamPesi.Druhy())
            if (d != 11 && d != 12) {
                f = 1;
                break;
            }
        return f;
    }
    return 1;
}

// One leg, as the plain algorithm finds it. Ownership of the result as for VyhledejUsek.
inline TTrasa* Vyhledej(TUkazateleNaUzly& uzly, TUkazateleNaTrasy& useky, TUzel* od, TUzel* k,
                        TUkazateleNaUzly* zakazana, const TNastaveniHledani& n,
                        TUkazateleNaHrany* kandidati, TPrubeh* prubeh = nullptr, int podil = 0)
{
    const double init = 3.4028234663852886e38;
    const int start = prubeh ? prubeh->Pozice() : 0;
    // A cached leg matches by its two ends in travel order. Settings and forbidden places are not
    // compared, so a leg found under other settings is returned as it is.
    for (TTrasa* t = useky.VratPrvni(); t; t = useky.VratDalsi())
        if (t->Uzly->VratPrvni() == od && t->Uzly->VratPosledni() == k) {
            if (prubeh)
                prubeh->NastavPozici(start + podil);
            return t;
        }

    int primych = 0;
    THrana* prima = nullptr;
    for (int i = 1; i <= od->VratPocetHran(); ++i) {
        THrana* h = od->VratHranu(i);
        TUzel* jiny = h->VratUzel(1) == od ? h->VratUzel(2) : h->VratUzel(1);
        if (jiny == k && Pruchodna(*h, od, n)) {
            kandidati->Pridej(h);
            prima = h;
            ++primych;
        }
    }
    // A single passable direct path is taken even when a way round is shorter. It is not put into
    // useky, so it belongs to the caller.
    if (primych == 1) {
        auto* t = new TTrasa;
        t->PridejStart(od);
        t->PridejCestu(prima, k);
        if (prubeh)
            prubeh->NastavPozici(start + podil);
        return t;
    }
    // Null also means that no route exists; the caller tells the two apart by the number of paths
    // in kandidati.
    if (primych >= 2) {
        if (prubeh)
            prubeh->NastavPozici(start + podil);
        return nullptr;
    }

    // The usual margins are 0.075 in ZemDelka and 0.05 in ZemSirka. A preference of strength 5
    // doubles them, and one of strength 9 skips the pass with the box.
    const double zaklad = n.uzkyRozsah ? 0.01 : 0.05;
    double mx = 1.5 * zaklad, my = zaklad;
    int prvni = 1;
    if (n.preference != 0) {
        if (n.sila < 9) {
            mx *= (1 + n.sila / 5.0);
            my *= (1 + n.sila / 5.0);
        } else if (n.sila == 9) {
            prvni = 2;
        }
    }
    const int pocet = uzly.VratPocet();
    // A route found inside the box in pass 1 stands even if pass 2, which has no box, would find a
    // shorter one.
    for (int pruchod = prvni; pruchod <= 2; ++pruchod) {
        for (TUzel* u = uzly.VratPrvni(); u; u = uzly.VratDalsi()) {
            u->Vzdalenost = init;
            u->PredchoziUzel = nullptr;
            u->PredchoziHrana = nullptr;
            u->Navstiven = false;
            // Navstiven set beforehand keeps a place out of the minimum scan, so no way leads
            // through it. An axis on which both ends agree sets no limit.
            if (pruchod == 1) {
                if (od->ZemDelka != k->ZemDelka) {
                    const double lo = od->ZemDelka < k->ZemDelka ? od->ZemDelka : k->ZemDelka;
                    const double hi = od->ZemDelka < k->ZemDelka ? k->ZemDelka : od->ZemDelka;
                    if (u->ZemDelka < lo - mx || u->ZemDelka > hi + mx)
                        u->Navstiven = true;
                }
                if (od->ZemSirka != k->ZemSirka) {
                    const double lo = od->ZemSirka < k->ZemSirka ? od->ZemSirka : k->ZemSirka;
                    const double hi = od->ZemSirka < k->ZemSirka ? k->ZemSirka : od->ZemSirka;
                    if (u->ZemSirka < lo - my || u->ZemSirka > hi + my)
                        u->Navstiven = true;
                }
            }
        }
        // This must follow the reset, which clears Navstiven. A forbidden od or k still works: k
        // is expanded first regardless, and od needs only to receive a distance.
        if (zakazana)
            for (TUzel* z = zakazana->VratPrvni(); z; z = zakazana->VratDalsi())
                z->Navstiven = true;
        k->Vzdalenost = 0;

        // The search runs from k back to od, so the PredchoziUzel links lead forwards along the
        // route. Passability is therefore tested on entry from v, and the factor is taken towards
        // u.
        TUzel* u = k;
        int krok = 0;
        for (;;) {
            u->Navstiven = true;
            for (int i = 1; i <= u->VratPocetHran(); ++i) {
                THrana* h = u->VratHranu(i);
                TUzel* v = h->VratUzel(1) == u ? h->VratUzel(2) : h->VratUzel(1);
                if (!Pruchodna(*h, v, n))
                    continue;
                const double d = u->Vzdalenost + Faktor(*h, u, n.preference, n.sila) * h->Delka;
                // At equal distance the path found first stays. The fast search has to settle ties
                // alike, because the tests compare whole sequences of places and paths.
                if (d < v->Vzdalenost) {
                    v->Vzdalenost = d;
                    v->PredchoziUzel = u;
                    v->PredchoziHrana = h;
                }
            }
            // Of equally distant places the first in the list wins, so the order of uzly can
            // decide between routes of equal cost.
            TUzel* nejblizsi = nullptr;
            double nejmene = init;
            for (TUzel* w = uzly.VratPrvni(); w; w = uzly.VratDalsi())
                if (!w->Navstiven && w->Vzdalenost < nejmene) {
                    nejmene = w->Vzdalenost;
                    nejblizsi = w;
                }
            ++krok;
            if (prubeh && krok % 100 == 0)
                prubeh->NastavPozici(start + krok * podil / pocet);
            if (!nejblizsi)
                break;
            u = nejblizsi;
        }

        bool dosazeno = false;
        for (TUzel* w = od; w; w = w->PredchoziUzel)
            if (w == k) {
                dosazeno = true;
                break;
            }
        if (!dosazeno)
            continue;
        auto* t = new TTrasa;
        t->PridejStart(od);
        for (TUzel* w = od; w != k; w = w->PredchoziUzel)
            t->PridejCestu(w->PredchoziHrana, w->PredchoziUzel);
        // From here the cache owns the leg, unlike the single direct path above.
        useky.Pridej(t);
        return t;
    }
    return nullptr;
}

} // namespace referencni
