// Neighbour list changes and the seams import.
#include "editing/SpojeneOblasti.h"

#include <algorithm>

#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "platform/Cisla.h"

// The old text must come first, since the two halves are told apart only by their place around the
// separator.
std::string RadekZmenySpoju(const std::string& stary, const std::string& novy)
{
    return std::string(ZurnalUpravaSpoj) + stary + std::string(ZurnalOddelovac) + novy;
}

namespace {

// Creates the list on first use, so the callers can dereference it freely and an area without
// neighbours yields the text of an empty list as its old state.
TSpojOblasti& sousede(TOblast& o)
{
    if (!o.Sousede)
        o.Sousede = std::make_unique<TSpojOblasti>();
    return *o.Sousede;
}

} // namespace

void PridejSpoj(TOblast& oblast, TSpojOblast* spoj)
{
    // The old text has to be taken before the entry is added; ZapisZmenuSpoju reads the new one
    // itself.
    const std::string stary = sousede(oblast).PrevedNaText();
    sousede(oblast).Pridej(spoj);
    ZapisZmenuSpoju(oblast, stary);
}

// No comparison is made here, so a line is written even when the list reads the same as `stary`.
void ZapisZmenuSpoju(TOblast& oblast, const std::string& stary)
{
    PridejUpravu(oblast, RadekZmenySpoju(stary, sousede(oblast).PrevedNaText()));
}

void OdstranSpoje(TOblast& oblast, const std::vector<const TSpojOblast*>& spoje)
{
    TSpojOblasti& seznam = sousede(oblast);
    const std::string stary = seznam.PrevedNaText();
    for (const TSpojOblast* s : spoje)
        seznam.Odstran(s);
    // Comparing the texts shows whether anything was really removed, so pointers that are not in
    // the list cause no journal line.
    if (seznam.PrevedNaText() != stary)
        ZapisZmenuSpoju(oblast, stary);
}

// Success does not mean that `id` was written, so the caller must pass in the current ID
// beforehand.
bool NactiIDSpoje(const std::string& text, int& id)
{
    if (text.empty())
        return true;
    const auto v = platform::parseInt(text);
    if (!v)
        return false;
    id = *v;
    return true;
}

TVysledekSvu ImportujSvy(TOblast& oblast, const TOblast& zvolena)
{
    TVysledekSvu v;
    // The chosen area's places with a seam to this area, in its list's (name) order.
    std::vector<const TUzel*> zpet;
    for (const TUzel* p : zvolena.Uzly->Polozky())
        for (int i = 0; i < p->Svy->VratPocet(); ++i)
            if (p->Svy->VratPolozku(i)->IDOblasti == oblast.ID) {
                zpet.push_back(p);
                // One matching seam is enough; going on would list the place twice and give its
                // counterpart a duplicate seam.
                break;
            }
    PridejUpravu(oblast, std::string(ZurnalZacatek));
    // Taken after the opening line, so that any growth from here on means a real change line.
    const std::size_t radku = oblast.Report.size();
    auto zapis = [&](TUzel* q, const std::string& stary) {
        PridejUpravu(oblast, std::string(ZurnalUprava) + stary + std::string(ZurnalOddelovac) + q->PrevedNaText());
    };
    for (TUzel* q : oblast.Uzly->Polozky()) {
        TSev* f = nullptr;
        for (int i = 0; i < q->Svy->VratPocet() && !f; ++i)
            if (q->Svy->VratPolozku(i)->IDOblasti == zvolena.ID)
                f = q->Svy->VratPolozku(i);
        for (const TUzel* p : zpet) {
            bool ukazuje = false;
            for (int i = 0; i < p->Svy->VratPocet(); ++i) {
                const TSev* s = p->Svy->VratPolozku(i);
                ukazuje = ukazuje || (s->IDOblasti == oblast.ID && s->IDUzlu == q->ID);
            }
            if (!ukazuje)
                continue;
            // Read before the old seam goes, so the first line covers both its removal and the new
            // seam. With one old seam and two places pointing back, the first pass replaces the
            // seam and the second only adds: two lines, Pocet 2.
            const std::string stary = q->PrevedNaText();
            if (f) {
                q->Svy->Odstran(f);
                // Cleared so that the next place pointing back does not remove the seam again and
                // the check after the loop does not take it as left over.
                f = nullptr;
            }
            auto* novy = new TSev;
            novy->IDOblasti = zvolena.ID;
            novy->IDUzlu = p->ID;
            q->Svy->Pridej(novy);
            zapis(q, stary);
            ++v.Pocet;
        }
        if (f) {
            // No place of the chosen area points back: the old seam goes.
            const std::string stary = q->PrevedNaText();
            q->Svy->Odstran(f);
            zapis(q, stary);
        }
    }
    // Pocet cannot decide this, because dropping an old seam writes a line without counting. When
    // nothing changed, the opening line is taken back, so no empty step stays in the journal.
    v.Zmeneno = oblast.Report.size() > radku;
    if (v.Zmeneno)
        PridejUpravu(oblast, std::string(ZurnalKonec));
    else
        OdstranPosledniUpravu(oblast);
    return v;
}
