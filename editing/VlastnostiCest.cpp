// Properties of the route's paths changed at once.
#include "editing/VlastnostiCest.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"

std::string PridejSlovo(const std::string& text, const std::string& slovo)
{
    return text.empty() ? slovo : text + " " + slovo;
}

std::string OdeberSlovo(const std::string& text, const std::string& slovo)
{
    if (slovo.empty())
        return text;
    for (std::size_t i = text.find(slovo); i != std::string::npos; i = text.find(slovo, i + 1)) {
        const std::size_t konec = i + slovo.size();
        const bool zacatek = i == 0 || text[i - 1] == ' ';
        const bool za = konec == text.size() || text[konec] == ' ';
        if (!zacatek || !za)
            continue;
        // With the blank after it, or for a last word the blank before it.
        if (konec < text.size())
            return text.substr(0, i) + text.substr(konec + 1);
        if (i > 0)
            return text.substr(0, i - 1);
        return std::string();
    }
    return text;
}

namespace {

// Adds a kind in ascending order without repeats, or takes it out; true when the list changed.
bool ZmenSeznam(TZnaceni& seznam, int druh, bool pridat)
{
    std::vector<int> druhy = seznam.Druhy();
    const bool je = std::find(druhy.begin(), druhy.end(), druh) != druhy.end();
    if (pridat == je)
        return false;
    if (pridat) {
        // The list is kept ascending; a kind goes before the first one that is greater.
        const auto pred = std::find_if(druhy.begin(), druhy.end(), [druh](int d) { return d > druh; });
        druhy.insert(pred, druh);
    } else {
        druhy.erase(std::find(druhy.begin(), druhy.end(), druh));
    }
    seznam.Vyprazdni();
    for (int d : druhy)
        seznam.Pridej(d);
    return true;
}

void OtocBody(TBody& body, bool profil, double delka)
{
    std::vector<TBod> kopie;
    std::vector<bool> priznaky;
    kopie.reserve(static_cast<std::size_t>(body.VratPocet()));
    std::size_t i = 0;
    for (const TBod* b : body.Body()) {
        kopie.push_back(*b);
        priznaky.push_back(body.VratPriznak(i++));
    }
    body.SmazVse();
    for (std::size_t j = kopie.size(); j-- > 0;)
        body.Pridej(profil ? delka - kopie[j].x : kopie[j].x, kopie[j].y, priznaky[j]);
}

std::string Radek(const THrana& h) { return h.PrevedNaText(); }

} // namespace

bool ZmenDruhCesty(THrana& cesta, int p, bool pridat)
{
    if (p >= 0 && p < PrvniPesiZnaceni) {
        if (pridat) {
            if (cesta.Typ == p)
                return false;
            cesta.Typ = p;
            return true;
        }
        if (cesta.Typ != p || p == 0)
            return false;
        cesta.Typ = 0;
        return true;
    }
    int typ = 0;
    int druh = 0;
    if (p >= PrvniPesiZnaceni && p < PolozkaBezLyzarskehoZnaceni) {
        typ = TypZnaceniPesi;
        druh = p - (PrvniPesiZnaceni - 1);
    } else if (p > PolozkaBezLyzarskehoZnaceni && p <= PosledniPolozka) {
        typ = TypZnaceniLyze;
        druh = p - PolozkaBezLyzarskehoZnaceni;
    } else {
        // The ski table's entry 0 and positions outside the list name no marking kind.
        return false;
    }
    TZnaceni& seznam = typ == TypZnaceniPesi ? cesta.SeznamPesi : cesta.SeznamLyze;
    const bool zmena = ZmenSeznam(seznam, druh, pridat);
    cesta.NastavZnaceni(typ, seznam.VratPrvni());
    return zmena;
}

void OtocCestu(THrana& h)
{
    TUzel* u1 = h.VratUzel(1);
    TUzel* u2 = h.VratUzel(2);
    h.NastavUzel(1, u2);
    h.NastavUzel(2, u1);
    std::swap(h.IDUzlu1, h.IDUzlu2);
    OtocBody(*h.Profil, true, h.Delka);
    OtocBody(*h.Tvar, false, 0);
    std::swap(h.MinutyTam, h.MinutyZpet);
}

bool ZmenVlastnostiCest(TOblast& oblast, TTrasa& trasa, const TZmenaCest& z)
{
    // Words that a journal line cannot hold would leave a change that undo cannot reach.
    if (!JeTextZurnalu(z.CislaTras) || !JeTextZurnalu(z.Poznamka) || !JeTextZurnalu(z.Nazev))
        return false;
    // The change lines are collected first: a change that touches no path journals nothing.
    std::vector<std::string> radky;
    auto zapis = [&](const std::string& stary, const THrana& h) {
        std::string novy = Radek(h);
        if (novy != stary)
            radky.push_back(std::string(ZurnalUprava) + stary + std::string(ZurnalOddelovac) + novy);
    };

    if (z.Smer) {
        const std::vector<THrana*> cesty = CestyTrasy(trasa);
        const std::vector<TUzel*> mista = MistaTrasy(trasa);
        for (std::size_t i = 0; i < cesty.size(); ++i) {
            THrana* h = cesty[i];
            TUzel* vstup = i < mista.size() ? mista[i] : nullptr;
            if (!h || !vstup || h->VratUzel(2) != vstup)
                continue;
            const std::string stary = Radek(*h);
            OtocCestu(*h);
            zapis(stary, *h);
        }
        // The route follows its turned paths; a route with a missing leg has no end place to
        // rebuild from and stays as it was.
        const bool uplna = !cesty.empty() && std::none_of(cesty.begin(), cesty.end(), [](THrana* h) { return !h; });
        if (uplna) {
            trasa.Vyprazdni();
            trasa.PridejStart(cesty.front()->VratUzel(1));
            for (THrana* h : cesty)
                trasa.PridejCestu(h, h->VratUzel(2));
        }
    }

    for (THrana* h : CestyTrasy(trasa)) {
        if (!h)
            continue;
        const std::string stary = Radek(*h);
        if (z.Polozka >= 0)
            ZmenDruhCesty(*h, z.Polozka, z.Pridat);
        auto text = [&](TRetezec& pole, const std::string& slovo) {
            if (slovo.empty())
                return;
            const std::string f(pole.view());
            pole = z.Pridat ? PridejSlovo(f, slovo) : OdeberSlovo(f, slovo);
        };
        text(h->KratkaPoznamka, z.Poznamka);
        text(h->CislaTras, z.CislaTras);
        text(h->Nazev, z.Nazev);
        zapis(stary, *h);
    }

    if (radky.empty())
        return false;
    PridejUpravu(oblast, std::string(ZurnalZacatek));
    for (std::string& r : radky)
        PridejUpravu(oblast, std::move(r));
    PridejUpravu(oblast, std::string(ZurnalKonec));
    return true;
}
