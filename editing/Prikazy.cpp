// The editing commands shared by the main window and the edit tool.
#include "editing/Prikazy.h"

#include <QString>

#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "platform/Kodovani.h"
#include "platform/Radek.h"

namespace {

// Runs the editing commands on an area and its journal. The ZapisNove... functions number an item
// before its line is made and restore the old ID if the line is refused. VlozZeSchranky puts a
// pasted item into the area first and then asks a confirmation, which PotvrzeniBezDialogu fills
// with those functions. UdelejZpet and UdelejVpred return the kind of change for ObnovaPoZmene to
// map to a refresh.
bool zapis(TOblast& oblast, const std::string& zaznam)
{
    return static_cast<bool>(PridejUpravu(oblast, std::string(ZurnalVytvoreni) + zaznam));
}

} // namespace

bool ZapisNoveMisto(TOblast& oblast, TUzel* misto)
{
    if (!misto)
        return false;
    const int stare = misto->ID;
    // A pasted place is already in the list, so its own ID is set to -1 to keep it from raising
    // the maximum. If the highest other ID is 41, it gets 42.
    misto->ID = -1;
    misto->ID = oblast.Uzly->ZjistiNejvyssiID() + 1;
    if (!OverRadekZurnalu(std::string(ZurnalVytvoreni) + misto->PrevedNaText()) || !zapis(oblast, misto->PrevedNaText())) {
        misto->ID = stare;
        return false;
    }
    return true;
}

bool ZapisNovouCestu(TOblast& oblast, THrana* cesta)
{
    // Tested before the ID is touched, so a path refused here is left unchanged.
    if (!cesta || !cesta->Uzel1 || !cesta->Uzel2 || cesta->Uzel1 == cesta->Uzel2)
        return false;
    const int stare = cesta->ID;
    cesta->ID = oblast.Hrany->ZjistiNejvyssiID(cesta) + 1;
    if (!OverRadekZurnalu(std::string(ZurnalVytvoreni) + cesta->PrevedNaText()) || !zapis(oblast, cesta->PrevedNaText())) {
        cesta->ID = stare;
        return false;
    }
    return true;
}

bool ZapisNovyObjekt(TOblast& oblast, TEntita* objekt)
{
    if (!objekt)
        return false;
    const int stare = objekt->ID;
    objekt->ID = -1;
    objekt->ID = oblast.Entity->ZjistiNejvyssiID() + 1;
    if (!OverRadekZurnalu(std::string(ZurnalVytvoreni) + objekt->PrevedNaText()) || !zapis(oblast, objekt->PrevedNaText())) {
        objekt->ID = stare;
        return false;
    }
    return true;
}

TPotvrzeniPolozek PotvrzeniBezDialogu(TOblast& oblast)
{
    // The functions keep this pointer, so the area must outlive them.
    TOblast* o = &oblast;
    return {[o](TUzel* u) { return ZapisNoveMisto(*o, u); }, [o](THrana* h) { return ZapisNovouCestu(*o, h); },
            [o](TEntita* e) { return ZapisNovyObjekt(*o, e); }};
}

TVysledekVlozeni VlozZeSchranky(TOblast& oblast, const std::string& text, const TPotvrzeniPolozek& potvrzeni)
{
    TVysledekVlozeni v;
    TVlozeniSchranky z = PrectiSchranku(text, oblast);
    switch (z.Druh) {
    case TDruhSchranky::Misto: {
        // The area's list takes ownership here, so from now on a refusal must delete the item
        // through the list.
        TUzel* u = z.Misto.release();
        oblast.Uzly->Pridej(u);
        // A confirmation that is not set counts as a refusal.
        if (!potvrzeni.Misto || !potvrzeni.Misto(u)) {
            oblast.Uzly->Smaz(u);
            oblast.SpocitejOkraje();
            return v;
        }
        // Odstran takes the place out without deleting it. Sorting waits for the confirmation,
        // which may still change the name.
        oblast.Uzly->Odstran(u);
        oblast.Uzly->PridejPodleNazvu(u);
        v.Polozka = u;
        break;
    }
    case TDruhSchranky::Cesta: {
        THrana* h = z.Cesta.release();
        oblast.Hrany->Pridej(h);
        if (!potvrzeni.Cesta || !potvrzeni.Cesta(h)) {
            // The path leaves its places before it is deleted, or they would keep a dead pointer.
            OdpojCestu(*h);
            oblast.Hrany->Smaz(h);
            return v;
        }
        v.Polozka = h;
        break;
    }
    case TDruhSchranky::Objekt: {
        TEntita* e = z.Objekt.release();
        oblast.Entity->Pridej(e);
        if (!potvrzeni.Objekt || !potvrzeni.Objekt(e)) {
            oblast.Entity->Smaz(e);
            return v;
        }
        v.Polozka = e;
        break;
    }
    case TDruhSchranky::Nic: return v;
    }
    // Set only after a confirmation, so a refused paste returns Nic.
    v.Druh = z.Druh;
    return v;
}

TObnova ObnovaPoZmene(int druh)
{
    switch (druh) {
    case ZmenaMistoOdstraneno: return TObnova::PoOdstraneniMista;
    case ZmenaMistoUpraveno: return TObnova::PoZmeneMista;
    case ZmenaMistoPridano: return TObnova::PoPridaniMista;
    case ZmenaCestaOdstranena:
    case ZmenaCestaUpravena:
    case ZmenaCestaPridana: return TObnova::PoZmeneCesty;
    case ZmenaObjektOdstranen:
    case ZmenaObjektUpraven:
    case ZmenaObjektPridan: return TObnova::PoZmeneObjektu;
    case ZmenaSousedu: return TObnova::Sousede;
    case ZmenaMediumOdstraneno: return TObnova::Vse;
    default: return TObnova::Nic;
    }
}

TStavUprav StavPoZpet(const TOblast& oblast)
{
    // After an undo there is a line to redo; undo and save remain while the index is 0 or more.
    const bool zbyva = oblast.IndexReportu >= 0;
    return {zbyva, true, zbyva};
}

TStavUprav StavPoVpred(const TOblast& oblast)
{
    // The size is cast before the subtraction, so an empty journal gives -1 instead of wrapping
    // around. With 3 lines, redo ends at index 2.
    const int posledni = static_cast<int>(oblast.Report.size()) - 1;
    return {true, oblast.IndexReportu < posledni, oblast.IndexReportu >= 0};
}

int UdelejZpet(TOblast& oblast, const TTrasa* trasa)
{
    // Stays ZmenaZadna when there is nothing to undo, which ObnovaPoZmene maps to no refresh.
    int druh = ZmenaZadna;
    if (oblast.IndexReportu >= 0)
        Zpet(oblast, trasa, druh);
    return druh;
}

int UdelejVpred(TOblast& oblast, const TTrasa* trasa)
{
    int druh = ZmenaZadna;
    if (!oblast.Report.empty())
        Vpred(oblast, trasa, druh);
    return druh;
}

int PoziceRadkuMista(const std::vector<platform::TRadek>& radky, const std::string& text)
{
    const QString t = platform::cp1250ToQString(text);
    // Relies on the rows being sorted already; a new name equal to an existing one goes before it.
    for (std::size_t i = 0; i < radky.size(); ++i)
        if (QString::localeAwareCompare(platform::cp1250ToQString(radky[i].Caption), t) >= 0)
            return static_cast<int>(i);
    return static_cast<int>(radky.size());
}
