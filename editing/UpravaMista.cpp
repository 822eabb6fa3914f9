// The place dialog's rules apart from its widgets.
#include "editing/UpravaMista.h"

#include <vector>

#include "editing/TextyUprav.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"

// Carries a place through its dialog: free IDs are proposed, PoleMista turns the place into edit
// texts, ChybaMista checks the texts and PotvrdMisto completes the place and journals it.
// PotvrdMisto does not repeat the checks, so ChybaMista has to pass first. It takes only the ID,
// the note and the seams from its arguments; name, height and coordinates must already be set in
// the place, because the journal line is built from it.
int NoveIDMista(const TOblast& oblast)
{
    if (!oblast.Uzly || oblast.Uzly->VratPocet() == 0)
        return 0;
    return oblast.Uzly->ZjistiNejvyssiID() + 1;
}

// Marks the used IDs in one pass and returns the first gap. IDs 0, 1 and 3 give 2; with 0, 1 and 2
// there is no gap below the count, so the result is 3.
int NejmensiVolneIDMista(const TOblast& oblast)
{
    const int pocet = oblast.Uzly ? oblast.Uzly->VratPocet() : 0;
    std::vector<bool> obsazeno(static_cast<std::size_t>(pocet), false);
    for (int i = 0; i < pocet; ++i) {
        const TUzel* u = oblast.Uzly->Polozky()[static_cast<std::size_t>(i)];
        // IDs outside 0 to pocet - 1 would index past the flags and cannot be the answer to the
        // search; duplicates just set the same flag again.
        if (u && u->ID >= 0 && u->ID < pocet)
            obsazeno[static_cast<std::size_t>(u->ID)] = true;
    }
    for (int i = 0; i < pocet; ++i)
        if (!obsazeno[static_cast<std::size_t>(i)])
            return i;
    return pocet;
}

bool ZobrazujeVyskuDruhu(int druh) { return druh == 2 || druh == 30 || druh == 39 || druh == 43; }

int LimitDulezitosti(int druh) { return druh == DruhZnamky ? 6 : 5; }

void ZvolDruhMista(TUzel& misto, int druh)
{
    misto.ZobrazovatVysku = ZobrazujeVyskuDruhu(druh);
    // Importance 6 belongs to the stamp kind alone: it is first lowered to 5 and then given back
    // if the new kind is a stamp. Other importances survive a change to a kind other than the
    // stamp.
    if (misto.Dulezitost == 6)
        misto.Dulezitost = 5;
    if (druh == DruhZnamky)
        misto.Dulezitost = 6;
    misto.Druh = druh;
    ZaznamenejZmenuGrafu();
}

TPoleMista PoleMista(const TUzel& misto)
{
    TPoleMista p;
    p.ID = std::to_string(misto.ID);
    p.Nazev = misto.Nazev;
    p.Vyska = platform::formatGeneral(misto.Vyska);
    p.Sirka = platform::formatGeneral(misto.ZemSirka);
    p.Delka = platform::formatGeneral(misto.ZemDelka);
    p.Poznamka = misto.VratPopis();
    return p;
}

// The order of the checks decides which message the user sees when several fields are wrong.
// Nothing is modified here.
std::string_view ChybaMista(const TOblast& oblast, const TUzel& misto, const TPoleMista& pole)
{
    if (pole.ID.empty())
        return "IDNevyplneno";
    const auto id = platform::parseInt(pole.ID);
    if (!id)
        return "IDNevyplneno";
    bool obsazeno = false;
    if (oblast.Uzly)
        for (const TUzel* u : oblast.Uzly->Polozky())
            obsazeno = obsazeno || (u && u != &misto && u->ID == *id);
    if (obsazeno)
        return "IDExistuje";
    if (!pole.Nazev.empty() && (pole.Nazev.front() == ' ' || pole.Nazev.back() == ' '))
        return "ChybnyNazev";
    if (!JeTextUpravy(pole.Nazev) || !JeTextUpravy(pole.Poznamka))
        return ZpravaZakazaneZnaky;
    // The height may be left empty, unlike the coordinates; the limits -1000 and 10000 themselves
    // pass.
    if (!pole.Vyska.empty()) {
        const auto v = platform::parseDouble(pole.Vyska);
        if (!v || *v > 10000 || *v < -1000)
            return "ChybnaVyska";
    }
    const auto sirka = platform::parseDouble(pole.Sirka);
    // Exactly 0 is refused just like text that is not a number, while 90 and -90 are accepted.
    if (pole.Sirka.empty() || !sirka || *sirka > 90 || *sirka < -90 || *sirka == 0)
        return "ChybnaSirka";
    if (misto.Druh == DruhZnamky || misto.Druh == DruhCache)
        return "ChybnyDruh";
    const auto delka = platform::parseDouble(pole.Delka);
    if (pole.Delka.empty() || !delka || *delka > 180 || *delka < -180 || *delka == 0)
        return "ChybnaDelka";
    return {};
}

TVysledekZurnalu PotvrdMisto(TOblast& oblast, TUzel& misto, int rezim, const TUzel* kopie,
                             const TPoleMista& pole, const TSvy* svy)
{
    if (rezim == RezimProhlizeni)
        return {};
    // Text that is not a number leaves the ID as it was.
    if (const auto id = platform::parseInt(pole.ID))
        misto.ID = *id;
    // The memo shows the text with its first letter upper-cased when there is no note: that too
    // is the text, and is not made a note of its own.
    const std::string text = misto.Text;
    // With the text "hrad", the notes "hrad" and "Hrad" are both stored as empty, while "Hrad u
    // lesa" is kept as a note.
    const bool jeText = pole.Poznamka == text || (!text.empty() && pole.Poznamka == VelkePrvniPismeno(text));
    misto.KratkaPoznamka = jeText ? std::string() : pole.Poznamka;
    // The place gets its own copy, so the dialog's working list stays separate; a null list leaves
    // the present seams alone.
    if (svy)
        misto.Svy.reset(svy->VytvorKopii(oblast.ID));
    ZaznamenejZmenuGrafu();
    // Built only after the fields above are set, so that it holds the new state. A change without
    // kopie has no old text and is journalled as a new place.
    std::string radek = rezim == RezimZmena && kopie
                            ? std::string(ZurnalUprava) + kopie->PrevedNaText() + std::string(ZurnalOddelovac) +
                                  misto.PrevedNaText()
                            : std::string(ZurnalVytvoreni) + misto.PrevedNaText();
    return PridejUpravu(oblast, std::move(radek));
}
