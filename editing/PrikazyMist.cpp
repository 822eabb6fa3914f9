// Places created and changed by script lines through the place dialog's rules.
#include "editing/PrikazyMist.h"

#include <memory>

#include "editing/UpravaMista.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"

namespace {

constexpr std::string_view OknoMista = "FMisto";

// A decimal edit of the dialog: empty, or a number that goes into the field.
bool nactiCislo(const std::string& text, double& pole)
{
    // An empty text is accepted and leaves the number as it was, so true does not mean that `pole`
    // was written.
    if (text.empty())
        return true;
    const auto v = platform::parseDouble(text);
    if (!v)
        return false;
    pole = *v;
    return true;
}

// Applies one FIELD=VALUE as the dialog's control for it does. Empty when it reads, else why not.
std::string nastav(TUzel& u, TPoleMista& p, const std::string& nazev, const std::string& hodnota)
{
    // A place is edited in two forms at once: `p` holds the texts of the dialog's edits and `u`
    // the values of the place. A field that has both must be set in both, because ChybaMista and
    // PotvrdMisto are given the two together.
    if (nazev == "name") {
        p.Nazev = platform::utf8ToCp1250(hodnota);
        u.Nazev = p.Nazev;
    } else if (nazev == "kind") {
        const auto druh = platform::parseInt(hodnota);
        if (!druh || *druh < 0 || *druh >= PocetTypuMista)
            return "kind must be a place kind 0 to " + std::to_string(PocetTypuMista - 1);
        ZvolDruhMista(u, *druh);
    } else if (nazev == "lat" || nazev == "lon" || nazev == "height") {
        // The two selections must stay in step: "lon" picks the text p.Delka and the number
        // u.ZemDelka. The text is stored only after the number has been read. An empty value
        // empties the text and keeps the old number.
        std::string& text = nazev == "lat" ? p.Sirka : nazev == "lon" ? p.Delka : p.Vyska;
        double& cislo = nazev == "lat" ? u.ZemSirka : nazev == "lon" ? u.ZemDelka : u.Vyska;
        if (!nactiCislo(hodnota, cislo))
            return nazev + " must be a number";
        text = hodnota;
        ZaznamenejZmenuGrafu();
    } else if (nazev == "note") {
        // The note goes into `p` alone. It is stored before its length is tested, which does no
        // harm, because on an error the callers drop `p` without confirming it.
        p.Poznamka = platform::utf8ToCp1250(hodnota);
        if (p.Poznamka.size() > static_cast<std::size_t>(NejdelsiPoznamkaMista))
            return "note is longer than " + std::to_string(NejdelsiPoznamkaMista) + " characters";
    } else if (nazev == "importance") {
        const auto d = platform::parseInt(hodnota);
        // The upper limit depends on the kind the place has at this moment. In `kind=3
        // importance=5` the limit is that of kind 3; in the opposite order it is that of the old
        // kind.
        if (!d || *d < 1 || *d > LimitDulezitosti(u.Druh))
            return "importance must be 1 to " + std::to_string(LimitDulezitosti(u.Druh));
        u.Dulezitost = *d;
    } else {
        return "unknown place field '" + nazev + "'";
    }
    return {};
}

TKonecPrikazu novy(TStavSkriptu& s, std::span<const std::string> pole)
{
    if (pole.size() != 5)
        return s.Chyba("place new takes NAME KIND LAT LON HEIGHT");
    TOblast& o = s.Oblast;
    // The new place enters the area before its fields are read, since the checks and the
    // confirmation work on the area. Until the end it stays the last entry, which is what both
    // OdstranPosledni calls rely on.
    auto* u = new TUzel;
    u->ID = NoveIDMista(o);
    o.Uzly->Pridej(u);
    TPoleMista p = PoleMista(*u);
    // The texts made from a fresh place's default numbers are cleared, so an empty argument stays
    // an empty text for ChybaMista and does not pass as a default value.
    p.Sirka.clear();
    p.Delka.clear();
    p.Vyska.clear();
    // The names stand in the order of the arguments, so pole[3] is read as "lon". This way a new
    // place goes through the same rules as `place set`.
    const char* nazvy[] = {"name", "kind", "lat", "lon", "height"};
    std::string chyba;
    for (std::size_t i = 0; i < 5 && chyba.empty(); ++i)
        chyba = nastav(*u, p, nazvy[i], pole[i]);
    const std::string_view zprava = chyba.empty() ? ChybaMista(o, *u, p) : std::string_view();
    TVysledekZurnalu z;
    if (chyba.empty() && zprava.empty())
        z = PotvrdMisto(o, *u, RezimNovy, nullptr, p, nullptr);
    // `z` is tested last on purpose: it holds a real result only when both strings are empty, and
    // otherwise one of the earlier tests has already decided.
    if (!chyba.empty() || !zprava.empty() || !z) {
        // Cancelled: the new place leaves the area again.
        o.Uzly->OdstranPosledni();
        delete u;
        o.SpocitejOkraje();
        if (!chyba.empty())
            return s.Chyba(chyba);
        return zprava.empty() ? s.OdmitniTextem(z.chyba) : s.Odmitni(OknoMista, zprava);
    }
    // Once confirmed, the place moves from the end of the list to its position by name.
    // OdstranPosledni does not free it, so the same pointer can be added again.
    o.Uzly->OdstranPosledni();
    o.Uzly->PridejPodleNazvu(u);
    o.SpocitejOkraje();
    s.Vytvoreno("place", u->ID);
    return TKonecPrikazu::Hotovo;
}

TKonecPrikazu zmena(TStavSkriptu& s, std::span<const std::string> pole)
{
    if (pole.empty())
        return s.Chyba("place set takes ID FIELD=VALUE...");
    const auto id = platform::parseInt(pole[0]);
    TOblast& o = s.Oblast;
    TUzel* u = id ? o.Uzly->NajdiPodleID(*id) : nullptr;
    if (!u)
        return s.Chyba("no place with ID '" + pole[0] + "'");
    // Made before any field is applied. It serves twice: as the former state for PotvrdMisto and
    // as the source for restoring the place after a refusal.
    const std::unique_ptr<TUzel> kopie(u->VytvorKopii(o.ID));
    TPoleMista p = PoleMista(*u);
    std::string chyba;
    for (std::size_t i = 1; i < pole.size() && chyba.empty(); ++i) {
        std::string nazev, hodnota;
        chyba = RozdelNastaveni(pole[i], nazev, hodnota) ? nastav(*u, p, nazev, hodnota)
                                                         : "place set fields read FIELD=VALUE: '" + pole[i] + "'";
    }
    const std::string_view zprava = chyba.empty() ? ChybaMista(o, *u, p) : std::string_view();
    TVysledekZurnalu z;
    if (chyba.empty() && zprava.empty())
        z = PotvrdMisto(o, *u, RezimZmena, kopie.get(), p, nullptr);
    if (!chyba.empty() || !zprava.empty() || !z) {
        // Cancelled: the place as it was at opening.
        u->Kopiruj(kopie.get(), true, o.ID);
        if (!chyba.empty())
            return s.Chyba(chyba);
        return zprava.empty() ? s.OdmitniTextem(z.chyba) : s.Odmitni(OknoMista, zprava);
    }
    // Only a new name can upset an order by name, so the remembered order is dropped just for
    // that. After a refusal this is not reached, as the old name is back.
    if (u->Nazev != kopie->Nazev)
        o.Uzly->ZapomenRazeniPodleNazvu();
    o.SpocitejOkraje();
    return TKonecPrikazu::Hotovo;
}

} // namespace

// An empty line and an unknown keyword both fall through to the usage text.
TKonecPrikazu PrikazMisto(TStavSkriptu& stav, std::span<const std::string> pole)
{
    if (!pole.empty() && pole[0] == "new")
        return novy(stav, pole.subspan(1));
    if (!pole.empty() && pole[0] == "set")
        return zmena(stav, pole.subspan(1));
    return stav.Chyba("place takes new or set");
}
