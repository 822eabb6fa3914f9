// Deleting places, paths and map objects of an area with their route checks and journal lines,
// joining the two paths of a deleted place, and splitting a path at a place.
#include "model/Upravy.h"

#include <cmath>
#include <memory>
#include <vector>

#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"

namespace fs = std::filesystem;

namespace {

// Icon kinds and button sets of the message box.
constexpr int kIkonaDotaz = 0;
constexpr int kIkonaChyba = 2;
constexpr int kSadaOk = 0;
constexpr int kSadaAnoNe = 2;
constexpr int kAno = 0;

void zprava(const TDotaz& dotaz, const std::string& text)
{
    if (dotaz)
        dotaz(text, kIkonaChyba, kSadaOk);
}

// The line can be journalled; otherwise the user is told why.
bool lzeZapsat(const std::string& radek, const TDotaz& dotaz)
{
    const TVysledekZurnalu v = OverRadekZurnalu(radek);
    if (!v)
        zprava(dotaz, v.chyba);
    return v.ok;
}

std::string odstraneni(const std::string& objekt) { return std::string(ZurnalOdstraneni) + objekt; }

void zapis(TOblast& o, std::string radek) { PridejUpravu(o, std::move(radek)); }

// The route checks of a deletion. `drzi` tells whether a route holds the item. False when the
// deletion must not go on.
template <class Drzi>
bool povolenoTrasami(TOblast& o, const TTrasa* trasa, const fs::path& slozka, TPrubeh* prubeh,
                     const std::string& odmitnuti, const std::string& potvrzeni, const TDotaz& dotaz, Drzi drzi)
{
    if (trasa && drzi(*trasa)) {
        zprava(dotaz, odmitnuti);
        return false;
    }
    if (!o.Trasy) {
        auto seznam = std::make_unique<TUkazateleNaTrasy>();
        if (const auto soubor = SouborTrasOblasti(slozka, o.Soubor)) {
            const int start = prubeh ? prubeh->Pozice() : 0;
            TPostup postup;
            if (prubeh)
                postup = [prubeh, start](double podil) { prubeh->NastavPozici(start + static_cast<int>(podil * 100)); };
            if (const auto chyba = NactiTrasy(*seznam, *soubor, *o.Uzly, *o.Hrany, postup)) {
                // Routes that could not be read cannot be checked, so nothing is deleted.
                if (prubeh)
                    prubeh->NastavPozici(0);
                zprava(dotaz, chyba->Zprava());
                return false;
            }
        }
        o.Trasy = std::move(seznam);
        if (prubeh)
            prubeh->NastavPozici(0);
    }
    std::vector<std::string> nazvy;
    for (TTrasa* t = o.Trasy->VratPrvni(); t; t = o.Trasy->VratDalsi())
        if (drzi(*t))
            nazvy.push_back(t->Nazev);
    if (nazvy.empty())
        return true;
    if (!dotaz || dotaz(TextPotvrzeni(potvrzeni, nazvy), kIkonaDotaz, kSadaAnoNe) != kAno)
        return false;
    // Dropped from memory; the next use reads the route file again.
    o.Trasy->SmazVse();
    o.Trasy.reset();
    return true;
}

void odpoj(THrana* h)
{
    if (h->Uzel1)
        h->Uzel1->OdstranHranu(h);
    if (h->Uzel2)
        h->Uzel2->OdstranHranu(h);
}

// A point with the flag its list keeps beside it.
struct TBodSPriznakem {
    double x = 0;
    double y = 0;
    bool Priznak = false;
};

// Points of a list in order or from the last to the first.
std::vector<TBodSPriznakem> body(const TBody& seznam, bool pozpatku)
{
    std::vector<TBodSPriznakem> v;
    const auto b = seznam.Body();
    for (std::size_t i = 0; i < b.size(); ++i)
        v.push_back({b[i]->x, b[i]->y, seznam.VratPriznak(i)});
    if (pozpatku)
        std::reverse(v.begin(), v.end());
    return v;
}

// Joins the two paths of the place into the first one and journals it.
void spojCesty(TOblast& o, TUzel* u, THrana* e1, THrana* e2)
{
    const std::string stary1 = e1->PrevedNaText();
    const std::string stary2 = e2->PrevedNaText();
    const int k1 = e1->Uzel1 == u ? 1 : 2;
    const int k2 = e2->Uzel1 == u ? 1 : 2;
    TUzel* dalsi = k2 == 1 ? e2->Uzel2 : e2->Uzel1;
    (k1 == 1 ? e1->IDUzlu1 : e1->IDUzlu2) = dalsi ? dalsi->ID : -1;

    const double l1 = e1->Delka;
    const double l2 = e2->Delka;
    const TBod misto{u->ZemDelka, u->ZemSirka};
    const TBod vyska{0, u->Vyska};
    auto tvar = std::make_unique<TBody>();
    auto profil = std::make_unique<TBody>();
    auto pridej = [](TBody& cil, const std::vector<TBodSPriznakem>& zdroj, auto posun) {
        for (const TBodSPriznakem& b : zdroj)
            cil.Pridej(posun(b.x), b.y, b.Priznak);
    };
    auto stejne = [](double d) { return d; };
    if (k1 == 2) {
        // The joined path runs along the first path, then on along the second.
        pridej(*tvar, body(*e1->Tvar, false), stejne);
        tvar->Pridej(misto.x, misto.y);
        pridej(*tvar, body(*e2->Tvar, k2 == 2), stejne);
        pridej(*profil, body(*e1->Profil, false), stejne);
        profil->Pridej(l1, vyska.y);
        if (k2 == 1)
            pridej(*profil, body(*e2->Profil, false), [l1](double d) { return l1 + d; });
        else
            pridej(*profil, body(*e2->Profil, true), [l1, l2](double d) { return l2 - d + l1; });
    } else {
        // It starts at the second path's far end and reaches the place at the second's length.
        pridej(*tvar, body(*e2->Tvar, k2 == 1), stejne);
        tvar->Pridej(misto.x, misto.y);
        pridej(*tvar, body(*e1->Tvar, false), stejne);
        if (k2 == 1)
            pridej(*profil, body(*e2->Profil, true), [l2](double d) { return l2 - d; });
        else
            pridej(*profil, body(*e2->Profil, false), stejne);
        profil->Pridej(l2, vyska.y);
        pridej(*profil, body(*e1->Profil, false), [l2](double d) { return l2 + d; });
    }
    e1->Tvar = std::move(tvar);
    e1->Profil = std::move(profil);
    e1->Delka = l1 + l2;
    if (dalsi) {
        dalsi->OdstranHranu(e2);
        dalsi->PridejHranu(e1);
    }
    e1->NastavUzel(k1, dalsi);
    o.Hrany->Smaz(e2);
    zapis(o, std::string(ZurnalUprava) + stary1 + std::string(ZurnalOddelovac) + e1->PrevedNaText());
    zapis(o, odstraneni(stary2));
}

double zaokrouhli3(double v) { return std::round(v * 1000) / 1000; }

} // namespace

std::string TextPotvrzeni(const std::string& potvrzeni, const std::vector<std::string>& trasy)
{
    std::string seznam;
    for (const auto& nazev : trasy)
        seznam += "\n \x95 " + nazev;
    return NahradText(potvrzeni, "#", seznam);
}

bool SmazMisto(TOblast& oblast, TUzel* misto, const TTrasa* trasa, const fs::path& slozka, TPrubeh* prubeh,
               const std::string& odmitnuti, const std::string& potvrzeni, const TDotaz& dotaz)
{
    if (!misto)
        return false;
    // Every line is checked before anything changes, so a refusal leaves the area whole.
    if (!lzeZapsat(odstraneni(misto->PrevedNaText()), dotaz))
        return false;
    for (const THrana* h : misto->Hrany())
        if (h && !lzeZapsat(odstraneni(h->PrevedNaText()), dotaz))
            return false;
    const int id = misto->ID;
    if (!povolenoTrasami(oblast, trasa, slozka, prubeh, odmitnuti, potvrzeni, dotaz,
                         [id](const TTrasa& t) { return t.Uzly && t.Uzly->NajdiPodleID(id); }))
        return false;
    // Cached legs of the route search may run through the place.
    oblast.Mezivysledky->SmazVse();

    const int n = misto->VratPocetHran();
    THrana* e1 = misto->VratHranu(1);
    THrana* e2 = misto->VratHranu(2);
    const bool spojit = n == 2 && e1 && e2 && e1 != e2 && e1->Uzel1 != e1->Uzel2 && e2->Uzel1 != e2->Uzel2;
    // More than one line is one step of undo, so a join is never undone by halves.
    if (n > 0)
        zapis(oblast, std::string(ZurnalZacatek));
    if (spojit) {
        spojCesty(oblast, misto, e1, e2);
    } else {
        while (THrana* h = misto->VratHranu(1)) {
            odpoj(h);
            zapis(oblast, odstraneni(h->PrevedNaText()));
            oblast.Hrany->Smaz(h);
        }
    }
    zapis(oblast, odstraneni(misto->PrevedNaText()));
    if (n > 0)
        zapis(oblast, std::string(ZurnalKonec));
    misto->OdstranVsechnyHrany();
    oblast.Uzly->Smaz(misto);
    return true;
}

bool SmazCestu(TOblast& oblast, THrana* cesta, const TTrasa* trasa, const fs::path& slozka, TPrubeh* prubeh,
               const std::string& odmitnuti, const std::string& potvrzeni, const TDotaz& dotaz)
{
    if (!cesta)
        return false;
    const std::string radek = odstraneni(cesta->PrevedNaText());
    if (!lzeZapsat(radek, dotaz))
        return false;
    const int id = cesta->ID;
    if (!povolenoTrasami(oblast, trasa, slozka, prubeh, odmitnuti, potvrzeni, dotaz,
                         [id](const TTrasa& t) { return t.Hrany && t.Hrany->NajdiPodleID(id); }))
        return false;
    oblast.Mezivysledky->SmazVse();
    zapis(oblast, radek);
    odpoj(cesta);
    oblast.Hrany->Smaz(cesta);
    if (prubeh)
        prubeh->NastavPozici(0);
    return true;
}

bool SmazObjekt(TOblast& oblast, TEntita* objekt)
{
    if (!objekt)
        return false;
    const std::string radek = odstraneni(objekt->PrevedNaText());
    if (!OverRadekZurnalu(radek))
        return false;
    zapis(oblast, radek);
    oblast.Entity->Smaz(objekt);
    return true;
}

THrana* RozdelCestu(TOblast& oblast, THrana* cesta, TUzel* misto, double vzdalenost, int minutyTam,
                    int minutyZpet)
{
    if (!cesta || !misto)
        return nullptr;
    const int pocetBodu = cesta->Tvar->VratPocet();
    const int usek = std::clamp(cesta->NajdiNejblizsiUsek(misto->ZemDelka, misto->ZemSirka), 1, pocetBodu + 1);

    THrana* nova = cesta->VytvorKopii();
    nova->ID = oblast.Hrany->ZjistiNejvyssiID(nova) + 1;
    oblast.Hrany->Pridej(nova);

    nova->Delka = zaokrouhli3(cesta->Delka - vzdalenost);
    nova->MinutyTam = cesta->MinutyTam - minutyTam;
    nova->MinutyZpet = cesta->MinutyZpet - minutyZpet;
    cesta->Delka = zaokrouhli3(vzdalenost);
    cesta->MinutyTam = minutyTam;
    cesta->MinutyZpet = minutyZpet;

    nova->NastavUzel(1, misto);
    nova->IDUzlu1 = misto->ID;
    if (TUzel* konec = cesta->Uzel2) {
        konec->PridejHranu(nova);
        konec->OdstranHranu(cesta);
    }
    cesta->NastavUzel(2, misto);
    cesta->IDUzlu2 = misto->ID;
    misto->PridejHranu(cesta);
    misto->PridejHranu(nova);

    while (cesta->Profil->VratPocet() > 0 && cesta->Profil->VratPosledni()->x > cesta->Delka)
        cesta->Profil->SmazPosledni();
    // Each point of the rest moves by the kept length once; points at or before the place go.
    auto zbytek = std::make_unique<TBody>();
    const auto zbyle = nova->Profil->Body();
    for (std::size_t i = 0; i < zbyle.size(); ++i) {
        const double d = zaokrouhli3(zbyle[i]->x - cesta->Delka);
        if (d > 0)
            zbytek->Pridej(d, zbyle[i]->y, nova->Profil->VratPriznak(i));
    }
    nova->Profil = std::move(zbytek);

    if (pocetBodu > 0) {
        while (cesta->Tvar->VratPocet() > usek - 1)
            cesta->Tvar->SmazPosledni();
        auto tvar = std::make_unique<TBody>();
        const auto& v = nova->Tvar->Body();
        for (std::size_t i = static_cast<std::size_t>(usek - 1); i < v.size(); ++i)
            tvar->Pridej(v[i]->x, v[i]->y, nova->Tvar->VratPriznak(i));
        nova->Tvar = std::move(tvar);
    }
    // Legs cached by the route search may run along the old path.
    oblast.Mezivysledky->SmazVse();
    return nova;
}
