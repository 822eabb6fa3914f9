// Paths created and changed by script lines through the path dialog's rules.
#include "editing/PrikazyCest.h"

#include <cmath>

#include "editing/TextyUprav.h"
#include "editing/UpravaCesty.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"

namespace {

// The note's memo holds at most this many characters.
constexpr std::size_t NejdelsiPoznamkaCesty = 256;

// The dialog's checks of OK, then the texts; the message id, empty when the path passes.
std::string_view Kontrola(TOblast& o, const THrana& h)
{
    // The order settles which message is reported. A path that fails here is refused with this id
    // even when one of its texts is bad as well; the texts are looked at only once this check has
    // come back empty.
    const std::string_view id = KontrolujCestu(o, h, true);
    if (!id.empty())
        return id;
    if (!JeTextUpravy(h.Nazev) || !JeTextUpravy(h.KratkaPoznamka) || !JeTextUpravy(h.CislaTras))
        return ZpravaZakazaneZnaky;
    return {};
}

// Applies one FIELD=VALUE as the dialog's control for it does. Empty when it reads, else why not.
std::string nastav(THrana& h, const std::string& nazev, const std::string& hodnota)
{
    if (nazev == "length") {
        // Infinity and NaN are refused after parsing, so neither can reach Delka. The sign is not
        // looked at here: the field only has to read as a finite number.
        const auto v = platform::parseDouble(hodnota);
        if (!v || !std::isfinite(*v))
            return "length must be a number";
        h.Delka = *v;
    } else if (nazev == "kind") {
        const auto v = platform::parseInt(hodnota);
        if (!v || *v < 0 || *v >= PocetTypuCesty)
            return "kind must be a path kind 0 to " + std::to_string(PocetTypuCesty - 1);
        h.Typ = *v;
    } else if (nazev == "name") {
        h.Nazev = platform::utf8ToCp1250(hodnota);
    } else if (nazev == "note") {
        // The limit is measured after the conversion. Windows-1250 takes one byte per character,
        // so size() counts characters here: 200 letters "č" are 400 bytes in UTF-8 but 200 after
        // it, and pass the limit of 256.
        const std::string p = platform::utf8ToCp1250(hodnota);
        if (p.size() > NejdelsiPoznamkaCesty)
            return "note is longer than " + std::to_string(NejdelsiPoznamkaCesty) + " characters";
        h.KratkaPoznamka = p;
    } else if (nazev == "there" || nazev == "back") {
        const auto v = platform::parseInt(hodnota);
        // Zero minutes pass, negative ones do not. One branch serves both directions, and the
        // conditional below picks the member that is assigned.
        if (!v || *v < 0)
            return nazev + " must be whole minutes";
        (nazev == "there" ? h.MinutyTam : h.MinutyZpet) = *v;
    } else {
        return "unknown path field '" + nazev + "'";
    }
    return {};
}

// An end as the place chooser offers it; null with the reason when there is none.
TUzel* Konec(TStavSkriptu& s, const std::string& text, std::string& chyba)
{
    // `chyba` must be empty on entry, because the return tests it as well as `u`. A reason left
    // over from the first end would turn a good second end into null.
    const auto id = platform::parseInt(text);
    TUzel* u = id ? s.Oblast.Uzly->NajdiPodleID(*id) : nullptr;
    if (!u)
        chyba = "no place with ID '" + text + "'";
    else if (!LzeVolitKoncemCesty(*u))
        chyba = "place " + text + " cannot end a path (a tourist stamp or a cache)";
    return u && chyba.empty() ? u : nullptr;
}

// The path is built inside the area, as a real entry, and then either confirmed or taken out
// again. Three results are kept apart: `chyba` for a line that does not read, `zprava` for a
// message id from the checks, and `chybaZurnalu` for a failure while confirming.
TKonecPrikazu novy(TStavSkriptu& s, std::span<const std::string> pole)
{
    if (pole.size() != 4)
        return s.Chyba("path new takes FROM_ID TO_ID KIND LENGTH_KM");
    TOblast& o = s.Oblast;
    std::string chyba;
    TUzel* od = Konec(s, pole[0], chyba);
    TUzel* k = chyba.empty() ? Konec(s, pole[1], chyba) : nullptr;
    if (!chyba.empty())
        return s.Chyba(chyba);
    // Both ends are known to be valid by now. From here on the path belongs to the area's list, so
    // a refusal has to run through the cancelling steps at the end and must not return early.
    auto* h = new THrana;
    h->Delka = 0;
    o.Hrany->Pridej(h);
    // Opened before the ends are set, so that Storno can take them off again.
    TUpravaCesty uprava(o, *h, 0);
    NastavKonecCesty(*h, 1, od);
    NastavKonecCesty(*h, 2, k);
    chyba = nastav(*h, "kind", pole[2]);
    if (chyba.empty())
        chyba = nastav(*h, "length", pole[3]);
    // Kontrola sees the path only when kind and length have both been read. Dokonci with Ok is
    // reached in turn only when both strings are empty, and the ID is reported after it succeeds.
    const std::string_view zprava = chyba.empty() ? Kontrola(o, *h) : std::string_view();
    std::string chybaZurnalu;
    if (chyba.empty() && zprava.empty() && uprava.Dokonci(TKonecDialoguCesty::Ok, &chybaZurnalu)) {
        s.Vytvoreno("path", h->ID);
        return TKonecPrikazu::Hotovo;
    }
    // Cancelled: the new path leaves its ends and the area.
    uprava.Dokonci(TKonecDialoguCesty::Storno);
    // This has to follow Storno, which still works on *h. The last entry is the path appended
    // above, and taking it off the list does not free it, hence the separate delete.
    o.Hrany->OdstranPosledni();
    delete h;
    if (!chyba.empty())
        return s.Chyba(chyba);
    // With `chyba` and `zprava` both empty, only the Ok step can have failed, so its journal text
    // is the reason.
    return zprava.empty() ? s.OdmitniTextem(chybaZurnalu) : s.Odmitni(OknoCesty, zprava);
}

TKonecPrikazu zmena(TStavSkriptu& s, std::span<const std::string> pole)
{
    if (pole.empty())
        return s.Chyba("path set takes ID FIELD=VALUE...");
    TOblast& o = s.Oblast;
    const auto id = platform::parseInt(pole[0]);
    THrana* h = id ? o.Hrany->NajdiPodleID(*id) : nullptr;
    if (!h)
        return s.Chyba("no path with ID '" + pole[0] + "'");
    // Opened before the first field is written, because nastav changes the path itself. In
    // `length=5 foo=1` the length is already stored when foo is refused, and Storno has to put the
    // old one back.
    TUpravaCesty uprava(o, *h, 1);
    std::string chyba;
    // Fields are applied from left to right up to the first one that fails. With an ID alone the
    // loop does nothing, and the path is still checked and confirmed.
    for (std::size_t i = 1; i < pole.size() && chyba.empty(); ++i) {
        std::string nazev, hodnota;
        chyba = RozdelNastaveni(pole[i], nazev, hodnota) ? nastav(*h, nazev, hodnota)
                                                         : "path set fields read FIELD=VALUE: '" + pole[i] + "'";
    }
    const std::string_view zprava = chyba.empty() ? Kontrola(o, *h) : std::string_view();
    std::string chybaZurnalu;
    if (chyba.empty() && zprava.empty() && uprava.Dokonci(TKonecDialoguCesty::Ok, &chybaZurnalu))
        return TKonecPrikazu::Hotovo;
    // Cancelled: the path as it was at opening.
    uprava.Dokonci(TKonecDialoguCesty::Storno);
    if (!chyba.empty())
        return s.Chyba(chyba);
    return zprava.empty() ? s.OdmitniTextem(chybaZurnalu) : s.Odmitni(OknoCesty, zprava);
}

} // namespace

// subspan(1) drops the keyword, so novy finds FROM_ID and zmena finds the path's ID at pole[0].
TKonecPrikazu PrikazCesta(TStavSkriptu& stav, std::span<const std::string> pole)
{
    if (!pole.empty() && pole[0] == "new")
        return novy(stav, pole.subspan(1));
    if (!pole.empty() && pole[0] == "set")
        return zmena(stav, pole.subspan(1));
    return stav.Chyba("path takes new or set");
}
