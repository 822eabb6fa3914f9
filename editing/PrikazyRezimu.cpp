// Splitting, deleting, copying, pasting, undo and redo by script lines.
#include "editing/PrikazyRezimu.h"

#include <memory>

#include "editing/Prikazy.h"
#include "editing/Rozdeleni.h"
#include "editing/UpravaMista.h"
#include "editing/UpravaObjektu.h"
#include "gps/Vysky.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Upravy.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "settings/Zpravy.h"

namespace {

// The catalogue text of a window's message (windows-1250).
std::string text(std::string_view okno, std::string_view id)
{
    // There are three steps: a message missing from the index gives its id as the text, an empty
    // catalogue entry gives the built-in wording, and anything else gives the entry itself.
    const int i = IndexZpravy(okno, id);
    if (i < 0)
        return std::string(id);
    const std::string& t = ZpravyOken.Text(i);
    return t.empty() ? TZpravyOken::Vestaveny(i) : t;
}

std::optional<int> cislo(const std::string& t) { return platform::parseInt(t); }

// The confirmation of a new place as the place dialog's OK gives it in mode 0; a refusal leaves
// its message in `zprava`.
bool potvrdMisto(TOblast& o, TUzel* u, std::string& zprava)
{
    // The ID is given before the checks, so the place is checked and confirmed under the ID it
    // will keep. Both `rozdel` and paste come through here, each passing its own `zprava` to be
    // reported later.
    u->ID = NoveIDMista(o);
    const TPoleMista p = PoleMista(*u);
    if (const std::string_view chyba = ChybaMista(o, *u, p); !chyba.empty()) {
        zprava = text("FMisto", chyba);
        return false;
    }
    const TVysledekZurnalu z = PotvrdMisto(o, *u, RezimNovy, nullptr, p, nullptr);
    if (!z)
        zprava = z.chyba;
    return static_cast<bool>(z);
}

// Exactly one of `nove` and `misto` is set: `nove` carries a place still to be added, `misto` one
// already in the area. A null `km` means that the proposed distance is used.
TKonecPrikazu rozdel(TStavSkriptu& s, THrana* h, std::unique_ptr<TUzel> nove, TUzel* misto, const std::string* km)
{
    TOblast& o = s.Oblast;
    const TUzel* poloha = misto ? misto : nove.get();
    // The proposal is worked out from the position of the place. KM replaces only its distance;
    // the minutes there and back are those of the proposal either way.
    const TNavrhRozdeleni n = NavrhniRozdeleni(*h, poloha->ZemDelka, poloha->ZemSirka);
    std::string delka = platform::formatGeneral(n.Vzdalenost);
    if (km) {
        // The number is parsed just to refuse a bad one. The text itself goes on, because
        // PotvrdRozdeleni takes the distance as text, like the formatted proposal above.
        if (!platform::parseDouble(*km))
            return s.Chyba("KM must be a number: '" + *km + "'");
        delka = *km;
    }
    const TVysledekRozdeleni v = PotvrdRozdeleni(*h, delka, n.MinutyTam, n.MinutyZpet, false);
    if (!v.Ok())
        return s.Odmitni("FRozdeleni", KlicChybyRozdeleni(v.Chyba));
    // An existing place needs no confirmation of its own, so only the new path is reported.
    if (misto) {
        THrana* nova = RozdelUMista(o, h, misto, v);
        if (!nova)
            return s.Chyba("the path could not be split");
        s.Vytvoreno("path", nova->ID);
        return TKonecPrikazu::Hotovo;
    }
    std::string zprava;
    // The raw pointer is kept because the move below empties `nove`, and the ID is still needed
    // for the report.
    TUzel* u = nove.get();
    // The lambda confirms the new place during the split and fills `zprava` if that is refused.
    // The place gets its ID in there, so u->ID is worth reading only after the split has
    // succeeded.
    THrana* nova = RozdelNovymMistem(o, h, std::move(nove), v, [&](TUzel* m) { return potvrdMisto(o, m, zprava); });
    if (!nova)
        return s.OdmitniTextem(zprava);
    s.Vytvoreno("place", u->ID);
    s.Vytvoreno("path", nova->ID);
    return TKonecPrikazu::Hotovo;
}

} // namespace

TKonecPrikazu PrikazRozdel(TStavSkriptu& s, std::span<const std::string> pole)
{
    if (pole.size() < 2)
        return s.Chyba("split takes PATH_ID PLACE_ID [KM] or PATH_ID new NAME LAT LON [KM]");
    const auto idCesty = cislo(pole[0]);
    THrana* h = idCesty ? s.Oblast.Hrany->NajdiPodleID(*idCesty) : nullptr;
    if (!h)
        return s.Chyba("no path " + pole[0]);
    if (pole[1] == "new") {
        // Counted with PATH_ID and the word new: 5 fields without KM, 6 with it, in which case KM
        // is pole[5].
        if (pole.size() != 5 && pole.size() != 6)
            return s.Chyba("split PATH_ID new takes NAME LAT LON [KM]");
        const auto sirka = platform::parseDouble(pole[3]);
        const auto delka = platform::parseDouble(pole[4]);
        if (!sirka || !delka)
            return s.Chyba("LAT and LON must be numbers");
        auto u = std::make_unique<TUzel>();
        u->Nazev = platform::utf8ToCp1250(pole[2]);
        u->ZemSirka = *sirka;
        u->ZemDelka = *delka;
        u->Druh = 21;
        const TSluzbaVysek sluzba = NactiSluzbuVysek();
        // The height is looked up only when a service is set up. With none, or when the lookup
        // yields no value, the place gets height 0 and the split goes on.
        u->Vyska = sluzba.Nastavena() ? NactiVyskuSrtm(u->ZemDelka, u->ZemSirka, sluzba).value_or(0) : 0;
        return rozdel(s, h, std::move(u), nullptr, pole.size() == 6 ? &pole[5] : nullptr);
    }
    // At least two fields are certain here, so the size is 2 or 3, and KM can only be pole[2].
    if (pole.size() > 3)
        return s.Chyba("split PATH_ID PLACE_ID takes at most KM after them");
    const auto idMista = cislo(pole[1]);
    TUzel* misto = idMista ? s.Oblast.Uzly->NajdiPodleID(*idMista) : nullptr;
    if (!misto)
        return s.Chyba("no place " + pole[1]);
    // Tested before `rozdel`, so a place that does not suit is refused with the reason in words
    // and the path stays as it was.
    if (!LzeRozdelitMistem(*h, *misto))
        return s.OdmitniTextem("the path " + pole[0] + " cannot be split at place " + pole[1] +
                               ": it is an end of the path or joined to one of its ends by a path");
    return rozdel(s, h, nullptr, misto, pole.size() == 3 ? &pole[2] : nullptr);
}

TKonecPrikazu PrikazSmaz(TStavSkriptu& s, std::span<const std::string> pole)
{
    if (pole.size() != 2)
        return s.Chyba("delete takes place|path|object ID");
    const auto id = cislo(pole[1]);
    if (!id)
        return s.Chyba("ID must be a number: '" + pole[1] + "'");
    TOblast& o = s.Oblast;
    // Questions are answered yes; a refusal (error icon) is what the command reports.
    std::string zprava;
    // Returning 0 is the yes that lets a deletion go on. Only texts shown with icon 2 are kept,
    // the last one winning, so a warning that was merely confirmed is not reported as the reason
    // for a failure.
    const TDotaz dotaz = [&](const std::string& t, int ikona, int) {
        if (ikona == 2)
            zprava = t;
        return 0;
    };
    bool smazano = false;
    if (pole[0] == "place") {
        TUzel* u = o.Uzly->NajdiPodleID(*id);
        if (!u)
            return s.Chyba("no place " + pole[1]);
        smazano = SmazMisto(o, u, nullptr, s.SlozkaMap, nullptr, text("FAdmin", "OdstranMistoVNoveTrase"),
                            text("FAdmin", "OdstranMistoVarovani"), dotaz);
    } else if (pole[0] == "path") {
        THrana* h = o.Hrany->NajdiPodleID(*id);
        if (!h)
            return s.Chyba("no path " + pole[1]);
        smazano = SmazCestu(o, h, nullptr, s.SlozkaMap, nullptr, text("FAdmin", "OdstranCestuVNoveTrase"),
                            text("FAdmin", "OdstranCestuVarovani"), dotaz);
    } else if (pole[0] == "object") {
        TEntita* e = o.Entity->NajdiPodleID(*id);
        if (!e)
            return s.Chyba("no object " + pole[1]);
        smazano = SmazObjekt(o, e);
    } else {
        return s.Chyba("delete takes place, path or object, not '" + pole[0] + "'");
    }
    // A deletion can fail without having shown an error text, as with objects, which are given no
    // `dotaz`. The command then builds its own sentence, such as "the object 12 cannot be
    // deleted".
    if (!smazano)
        return s.OdmitniTextem(zprava.empty() ? "the " + pole[0] + " " + pole[1] + " cannot be deleted" : zprava);
    return TKonecPrikazu::Hotovo;
}

// The copy is the item's text form, kept in s.Schranka, where paste reads it. When a line is
// refused, what was copied earlier stays there.
TKonecPrikazu PrikazKopiruj(TStavSkriptu& s, std::span<const std::string> pole)
{
    if (pole.size() != 2)
        return s.Chyba("copy takes place|path|object ID");
    const auto id = cislo(pole[1]);
    TOblast& o = s.Oblast;
    if (pole[0] == "place") {
        // A field that is not a number and an ID that is not found both give null here and share
        // one message.
        if (TUzel* u = id ? o.Uzly->NajdiPodleID(*id) : nullptr)
            s.Schranka = u->PrevedNaText();
        else
            return s.Chyba("no place " + pole[1]);
    } else if (pole[0] == "path") {
        if (THrana* h = id ? o.Hrany->NajdiPodleID(*id) : nullptr)
            s.Schranka = h->PrevedNaText();
        else
            return s.Chyba("no path " + pole[1]);
    } else if (pole[0] == "object") {
        if (TEntita* e = id ? o.Entity->NajdiPodleID(*id) : nullptr)
            s.Schranka = e->PrevedNaText();
        else
            return s.Chyba("no object " + pole[1]);
    } else {
        return s.Chyba("copy takes place, path or object, not '" + pole[0] + "'");
    }
    return TKonecPrikazu::Hotovo;
}

TKonecPrikazu PrikazVloz(TStavSkriptu& s, std::span<const std::string> pole)
{
    if (!pole.empty())
        return s.Chyba("paste takes nothing");
    TOblast& o = s.Oblast;
    std::string zprava;
    // Paste does not know beforehand what the clipboard holds, so it supplies one confirmation for
    // each kind of item. They share `zprava`, which carries the reason of a refusal out to the end
    // of the command.
    TPotvrzeniPolozek potvrzeni;
    potvrzeni.Misto = [&](TUzel* u) { return potvrdMisto(o, u, zprava); };
    potvrzeni.Cesta = [&](THrana* h) {
        // ZapisNovouCestu only says yes or no, so the message is worked out from the path: a
        // missing end gives NezvolenaMista, and with both ends present the refusal is put down to
        // StejnaMista.
        if (!ZapisNovouCestu(o, h)) {
            zprava = text("FCesta", !h->Uzel1 || !h->Uzel2 ? "NezvolenaMista" : "StejnaMista");
            return false;
        }
        return true;
    };
    potvrzeni.Objekt = [&](TEntita* e) {
        // One above the highest ID in the area: with 41 as the highest, the pasted object becomes
        // 42. It is set first because ChybaObjektu is given the ID as text.
        e->ID = o.Entity->ZjistiNejvyssiID() + 1;
        if (const std::string_view chyba = ChybaObjektu(o, *e, std::to_string(e->ID)); !chyba.empty()) {
            zprava = text("FObjekt", chyba);
            return false;
        }
        const TVysledekZurnalu z = PotvrdObjekt(o, *e, RezimNovy, nullptr);
        if (!z)
            zprava = z.chyba;
        return static_cast<bool>(z);
    };
    const TVysledekVlozeni v = VlozZeSchranky(o, s.Schranka, potvrzeni);
    // Nic covers two cases. With a message, a confirmation refused the item; without one there was
    // nothing to paste, and the command still counts as done.
    if (v.Druh == TDruhSchranky::Nic)
        return zprava.empty() ? TKonecPrikazu::Hotovo : s.OdmitniTextem(zprava);
    // Nic has been dealt with above, so whatever is neither a place nor a path is reported as an
    // object.
    const char* druh = v.Druh == TDruhSchranky::Misto ? "place" : v.Druh == TDruhSchranky::Cesta ? "path" : "object";
    s.Vytvoreno(druh, v.Polozka->ID);
    return TKonecPrikazu::Hotovo;
}

TKonecPrikazu PrikazZpet(TStavSkriptu& s, std::span<const std::string> pole)
{
    if (!pole.empty())
        return s.Chyba("undo takes nothing");
    // The command ends as Hotovo without asking whether there was a step to take back, so a script
    // may call undo at any point.
    UdelejZpet(s.Oblast, nullptr);
    return TKonecPrikazu::Hotovo;
}

TKonecPrikazu PrikazVpred(TStavSkriptu& s, std::span<const std::string> pole)
{
    if (!pole.empty())
        return s.Chyba("redo takes nothing");
    // The counterpart of undo, with the same rule: Hotovo is returned whether or not a step was
    // waiting.
    UdelejVpred(s.Oblast, nullptr);
    return TKonecPrikazu::Hotovo;
}
