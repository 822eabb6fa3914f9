// Map objects created and changed by script lines through the map-object dialog's rules.
#include "editing/PrikazyObjektu.h"

#include <memory>

#include "editing/UpravaMista.h"
#include "editing/UpravaObjektu.h"
#include "model/Entita.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"

namespace {

constexpr std::string_view OknoObjektu = "FObjekt";

// A kind of the object's type; empty when it reads, else why not.
std::string druh(TEntita& e, const std::string& text)
{
    // The range follows from e.Typ, so the type has to be chosen before this is called. A type
    // with 0 kinds accepts "-1" or an empty text and leaves the object untouched.
    const int pocet = PocetDruhuObjektu(e.Typ);
    const auto d = platform::parseInt(text);
    if (pocet == 0)
        return text.empty() || text == "-1" ? std::string() : "a label has no kind (give -1)";
    if (!d || *d < 0 || *d >= pocet)
        return "kind must be 0 to " + std::to_string(pocet - 1) + " for this type";
    ZvolDruhObjektu(e, *d);
    return {};
}

// A "LAT,LON" point of the outline (stored longitude first).
bool bod(const std::string& text, double& x, double& y)
{
    // "49.5,17.25" is cut at the first comma into latitude 49.5 and longitude 17.25, giving x =
    // 17.25 and y = 49.5. The outputs are written only when both halves read.
    const std::size_t carka = text.find(',');
    if (carka == std::string::npos)
        return false;
    const auto sirka = platform::parseDouble(text.substr(0, carka));
    const auto delka = platform::parseDouble(text.substr(carka + 1));
    if (!sirka || !delka)
        return false;
    x = *delka;
    y = *sirka;
    return true;
}

// OK of the dialog: checks, then the journal line; on a refusal the caller cancels.
TKonecPrikazu potvrd(TStavSkriptu& s, TEntita& e, int rezim, const TEntita* kopie, bool& ok)
{
    // The flag is needed beside the result: the result is passed on to the script, while `ok`
    // tells the caller whether the object must be taken back. It turns true only after the journal
    // has accepted the object.
    ok = false;
    if (const std::string_view zprava = ChybaObjektu(s.Oblast, e, std::to_string(e.ID)); !zprava.empty())
        return s.Odmitni(OknoObjektu, zprava);
    if (const TVysledekZurnalu z = PotvrdObjekt(s.Oblast, e, rezim, kopie); !z)
        return s.OdmitniTextem(z.chyba);
    ok = true;
    return TKonecPrikazu::Hotovo;
}

TKonecPrikazu novy(TStavSkriptu& s, std::span<const std::string> pole)
{
    if (pole.size() < 4)
        return s.Chyba("object new takes TYPE KIND NAME LAT,LON [LAT,LON...]");
    // -1 stands for not found. The caption is converted first because the list is compared byte by
    // byte: "Nápis" has 6 bytes in UTF-8 and 5 in windows-1250. Should two captions be equal, the
    // later one wins.
    int typ = -1;
    const std::string nazevTypu = platform::utf8ToCp1250(pole[0]);
    for (int i = 0; i < PocetTypuEntity; ++i)
        if (s.Nazvy.NazevTypuEntity[i] == nazevTypu)
            typ = i;
    if (typ < 0)
        return s.Chyba("unknown object type '" + pole[0] + "'");
    TOblast& o = s.Oblast;
    // While the points are being read the object is not in the area and the unique_ptr owns it, so
    // a bad point can simply return.
    auto e = std::make_unique<TEntita>();
    // The shape drawn on the map.
    for (std::size_t i = 3; i < pole.size(); ++i) {
        double x = 0, y = 0;
        if (!bod(pole[i], x, y))
            return s.Chyba("a point reads LAT,LON: '" + pole[i] + "'");
        e->Body->Pridej(x, y);
    }
    // Ownership passes to the area's list here. After release() nothing frees the object by
    // itself, so the branch for a refusal must both remove and delete it.
    o.Entity->Pridej(e.get());
    TEntita* objekt = e.release();
    objekt->ID = NoveIDObjektu(o);
    ZobrazeniPodleVoleb(*objekt);
    // The type comes before the kind, because druh takes its range from it.
    ZvolTypObjektu(*objekt, typ);
    std::string chyba = druh(*objekt, pole[1]);
    if (chyba.empty())
        objekt->Nazev = platform::utf8ToCp1250(pole[2]);
    bool ok = false;
    // A kind that does not read skips the checks and the journal. `ok` then keeps its initial
    // false, which leads into the cancelling branch as a refusal would.
    const TKonecPrikazu k = chyba.empty() ? potvrd(s, *objekt, RezimNovy, nullptr, ok) : s.Chyba(chyba);
    if (!ok) {
        // Cancelled: the new object leaves the area again.
        o.Entity->OdstranPosledni();
        delete objekt;
        return k;
    }
    s.Vytvoreno("object", objekt->ID);
    return TKonecPrikazu::Hotovo;
}

TKonecPrikazu zmena(TStavSkriptu& s, std::span<const std::string> pole)
{
    if (pole.empty())
        return s.Chyba("object set takes ID FIELD=VALUE...");
    const auto id = platform::parseInt(pole[0]);
    TOblast& o = s.Oblast;
    TEntita* e = id ? o.Entity->NajdiPodleID(*id) : nullptr;
    if (!e)
        return s.Chyba("no object with ID '" + pole[0] + "'");
    // The copy precedes ZobrazeniPodleVoleb as well as the fields, because that call also works on
    // the object and a refusal has to bring back the state before it.
    const std::unique_ptr<TEntita> kopie(e->VytvorKopii());
    ZobrazeniPodleVoleb(*e);
    std::string chyba;
    for (std::size_t i = 1; i < pole.size() && chyba.empty(); ++i) {
        std::string nazev, hodnota;
        // Name and kind are the only fields taken here; type and outline cannot be changed by
        // `object set`. The chain leaves `chyba` empty when a field was applied, and that keeps
        // the loop going.
        if (!RozdelNastaveni(pole[i], nazev, hodnota))
            chyba = "object set fields read FIELD=VALUE: '" + pole[i] + "'";
        else if (nazev == "name")
            e->Nazev = platform::utf8ToCp1250(hodnota);
        else if (nazev == "kind")
            chyba = druh(*e, hodnota);
        else
            chyba = "unknown object field '" + nazev + "'";
    }
    bool ok = false;
    const TKonecPrikazu k = chyba.empty() ? potvrd(s, *e, RezimZmena, kopie.get(), ok) : s.Chyba(chyba);
    // The result `k` is already settled, so restoring the object does not change what is reported.
    // An unreadable field and a refused confirmation both end here.
    if (!ok)
        e->Kopiruj(kopie.get(), true);
    return k;
}

} // namespace

// Both commands get the fields after the keyword, so pole[0] is TYPE for novy and the object's ID
// for zmena.
TKonecPrikazu PrikazObjekt(TStavSkriptu& stav, std::span<const std::string> pole)
{
    if (!pole.empty() && pole[0] == "new")
        return novy(stav, pole.subspan(1));
    if (!pole.empty() && pole[0] == "set")
        return zmena(stav, pole.subspan(1));
    return stav.Chyba("object takes new or set");
}
