// The three batch imports over the GPS readers of gps/ImportCest.h and gps/ImportMist.h.
#include "editing/HromadnyImport.h"

#include <memory>

#include "diary/Denik.h"
#include "editing/TextyZeSouboru.h"
#include "gps/ImportCest.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"

namespace fs = std::filesystem;

namespace {

// Tracks and waypoints from GPS files become an area's paths, places or objects, each with its own
// journal line. Every import first refuses option texts that a journal line cannot hold, before it
// touches the area, then takes the files in turn; a file that fails is named in Chyby and the
// others go on. Paths and objects come through a temporary path list filled by nactiCesty, or from
// the bare points of a .gps file, and TSkupina brackets their journal lines. Places are read
// straight into the area and journalled only after all files are done.
bool textyPlatne(std::initializer_list<const std::string*> texty)
{
    for (const std::string* t : texty)
        if (!JeTextZurnalu(*t))
            return false;
    return true;
}

// "ZACATEK" now; at the end "KONEC" when something was made, else the "ZACATEK" withdrawn.
class TSkupina {
public:
    // The start line is written at once, and no destructor ends the group, so Uzavri must be
    // called once on every way out. With false it removes the journal's last entry, which is the
    // start line only if nothing was journalled in between.
    explicit TSkupina(TOblast& o) : o_(o) { PridejUpravu(o_, std::string(ZurnalZacatek)); }
    void Uzavri(bool vytvoreno)
    {
        if (vytvoreno)
            PridejUpravu(o_, std::string(ZurnalKonec));
        else
            OdstranPosledniUpravu(o_);
    }

private:
    TOblast& o_;
};

TVysledekImportu nactiCesty(TUkazateleNaHrany& hrany, const fs::path& soubor, const std::string& pripona,
                            const TVolbyImportuCest& v, const TSluzbaVysek* sluzba, bool& cteno)
{
    // The flag tells an extension without a reader apart from a reader that failed. Extensions are
    // compared exactly, so `pripona` must be lower case and include the dot.
    cteno = true;
    if (pripona == ".txt")
        return NactiCestyZTxt(hrany, soubor, v);
    if (pripona == ".plt")
        return NactiCestyZPlt(hrany, soubor, v);
    if (pripona == ".gpx")
        return NactiCestyZGpx(hrany, soubor, v, sluzba);
    if (pripona == ".kml")
        return NactiCestyZKml(hrany, soubor, v);
    if (pripona == ".kmz")
        return NactiCestyZKmz(hrany, soubor, v);
    cteno = false;
    return {};
}

// The length of a point list in km along its points.
double delkaBodu(const TBody& body)
{
    double d = 0;
    const TBod* pred = nullptr;
    for (const TBod* b : body.Body()) {
        // The first point has no predecessor to measure from, so three points add two legs, and a
        // list of one or none gives 0.
        if (pred)
            d += SpocitejVzdalenostKm(pred->x, pred->y, b->x, b->y);
        pred = b;
    }
    return d;
}

// Moves the first (konec 1) or last (konec 2) shape point into an end place: the nearest place of
// the area. False when the shape has no point left or the area no place.
bool pripojKonec(TOblast& o, THrana& h, int konec)
{
    TBody& tvar = *h.Tvar;
    TBod* bod = konec == 1 ? tvar.VratPrvni() : tvar.VratPosledni();
    if (!bod)
        return false;
    TUzel* misto = o.Uzly->NajdiNejblizsi(bod->x, bod->y);
    if (!misto)
        return false;
    // SmazAktualni relies on VratPrvni above having made the first point current, so nothing may
    // move the shape's cursor in between. `bod` must not be used after the removal.
    if (konec == 1)
        tvar.SmazAktualni();
    else
        tvar.SmazPosledni();
    // A path already tied to a place at this end is taken off that place's list first, or the old
    // place would go on listing it.
    if (TUzel* stary = h.VratUzel(konec))
        stary->OdstranHranu(&h);
    // The path's pointer, its stored ID and the place's own list of paths describe the same link
    // and have to change together.
    h.NastavUzel(konec, misto);
    (konec == 1 ? h.IDUzlu1 : h.IDUzlu2) = misto->ID;
    misto->PridejHranu(&h);
    return true;
}

void pridejZnaceni(THrana& h, int typ, const std::vector<int>& druhy)
{
    for (const int druh : druhy) {
        TZnaceni& seznam = typ == TypZnaceniLyze ? h.SeznamLyze : h.SeznamPesi;
        seznam.Pridej(druh);
        // The list gets every mark, while the single mark is set only while it is still 0, so it
        // ends up as the first one given: marks 3 and 5 leave 3 there.
        if (h.VratZnaceni(typ) == 0)
            h.NastavZnaceni(typ, druh);
    }
}

} // namespace

int UrovenNovehoObjektu(int typ, int druh)
{
    // A label gets 0 without asking for a default; ImportujObjekty passes -1 as its `druh`.
    return typ == TypNapis ? 0 : TEntita::VratVychoziZobrazeniNazvu(typ, druh);
}

TVysledekHromadnehoImportu ImportujCesty(TOblast& oblast, const std::vector<fs::path>& soubory,
                                        const TVolbyHromadnychCest& volby)
{
    TVysledekHromadnehoImportu vysledek;
    if (!textyPlatne({&volby.Poznamka, &volby.CislaTras, &volby.Nazev})) {
        vysledek.NeplatnyText = true;
        return vysledek;
    }
    // A surcharge of 10 percent gives the factor 1.1.
    const double koeficient = 1.0 + volby.KoeficientProcent / 100.0;
    // The group opens after the text check, so a refused import leaves no start line behind.
    TSkupina skupina(oblast);
    for (const fs::path& soubor : soubory) {
        TUkazateleNaHrany docasne;
        TVolbyImportuCest v;
        v.Koeficient = koeficient;
        // Asked anew for each file, because the paths added from the previous file have already
        // taken numbers.
        v.PrvniID = oblast.Hrany->ZjistiNejvyssiID(nullptr) + 1;
        v.Orezat = true;
        const std::string pripona = MalaPripona(soubor);
        if (pripona == ".gps") {
            auto h = std::make_unique<THrana>();
            const TVysledekImportu r = NactiBodyZGps(*h->Tvar, soubor, true);
            if (!r.Otevreno) {
                vysledek.Chyby.push_back(soubor.filename().string());
                continue;
            }
            h->ID = v.PrvniID;
            // The file gives no length: the points' own, lengthened like every imported path.
            h->Delka = delkaBodu(*h->Tvar) * koeficient;
            // The list takes over the path, so both branches leave their results in `docasne` and
            // share the steps below.
            docasne.Pridej(h.release());
        } else {
            bool cteno = false;
            const TVysledekImportu r = nactiCesty(docasne, soubor, pripona, v, volby.Sluzba, cteno);
            // An error does not end the work on the file: paths read before it are still imported,
            // so a file can be in Chyby and give paths too.
            if (!cteno || !r.Otevreno || !r.Chyba.empty())
                vysledek.Chyby.push_back(soubor.filename().string() + (r.Chyba.empty() ? "" : ": " + r.Chyba));
        }
        std::vector<THrana*> cesty;
        for (THrana* h = docasne.VratPrvni(); h; h = docasne.VratDalsi())
            cesty.push_back(h);
        // This takes the paths out of the temporary list without deleting them. From then on the
        // pointers in `cesty` own them, and each is wrapped in a unique_ptr below.
        docasne.OdstranKdyz([](THrana*) { return true; });
        for (THrana* h : cesty) {
            std::unique_ptr<THrana> cesta(h);
            if (!volby.ImportProfilu)
                cesta->Profil->SmazVse();
            // Each end uses up one shape point, so a shape with a single point fails at its second
            // end. If the first end fails, the second is not tried.
            const bool konce = pripojKonec(oblast, *cesta, 1) && pripojKonec(oblast, *cesta, 2);
            if (!konce) {
                // The first end may already be attached when the second fails. The place must drop
                // its pointer before `cesta` deletes the path on `continue`.
                for (int i = 1; i <= 2; ++i)
                    if (TUzel* u = cesta->VratUzel(i))
                        u->OdstranHranu(cesta.get());
                continue;
            }
            cesta->Typ = volby.Typ;
            cesta->Nazev = volby.Nazev;
            cesta->Specialni = volby.Specialni;
            cesta->KratkaPoznamka = volby.Poznamka;
            cesta->CislaTras = volby.CislaTras;
            pridejZnaceni(*cesta, TypZnaceniLyze, volby.ZnaceniLyze);
            pridejZnaceni(*cesta, TypZnaceniPesi, volby.ZnaceniPesi);
            ZaznamenejZmenuGrafu();
            // Ownership passes to the area here. The journal line is made last, when the ends,
            // texts and marks it may describe are all set.
            THrana* pridana = cesta.release();
            oblast.Hrany->Pridej(pridana);
            PridejUpravu(oblast, std::string(ZurnalVytvoreni) + pridana->PrevedNaText());
            vysledek.Cesty.push_back(pridana);
        }
    }
    vysledek.Vytvoreno = !vysledek.Cesty.empty();
    skupina.Uzavri(vysledek.Vytvoreno);
    return vysledek;
}

TVysledekHromadnehoImportu ImportujMista(TOblast& oblast, const std::vector<fs::path>& soubory,
                                        const TVychoziMisto& vychozi, const TNazvyKonstant& nazvy)
{
    TVysledekHromadnehoImportu vysledek;
    if (!textyPlatne({&vychozi.Nazev, &vychozi.Poznamka})) {
        vysledek.NeplatnyText = true;
        return vysledek;
    }
    std::vector<std::string> radky; // the readers want it; the lines are made again below
    TVystupImportuMist vystup;
    vystup.Zurnal = &radky;
    for (const fs::path& soubor : soubory) {
        // The readers add to the area's own list, so the count before reading marks where this
        // file's places begin.
        const int pred = oblast.Uzly->VratPocet();
        const std::string pripona = MalaPripona(soubor);
        TVysledekImportu r;
        if (pripona == ".gpx")
            r = NactiMistaZGpx(*oblast.Uzly, soubor, vychozi, vystup, nazvy);
        else if (pripona == ".kml")
            r = NactiMistaZKml(*oblast.Uzly, soubor, vychozi, vystup, nazvy);
        else if (pripona == ".kmz")
            r = NactiMistaZKmz(*oblast.Uzly, soubor, vychozi, vystup, nazvy);
        else if (pripona == ".wpt")
            r = NactiMistaZWpt(*oblast.Uzly, soubor, vychozi, vystup, nazvy);
        if (!r.Otevreno || !r.Chyba.empty())
            vysledek.Chyby.push_back(soubor.filename().string() + (r.Chyba.empty() ? "" : ": " + r.Chyba));
        int i = 0;
        // Counting on from `pred` relies on new places being appended at the end: with 5 before
        // and 7 after, the places at positions 5 and 6 are the new ones.
        for (TUzel* u = oblast.Uzly->VratPrvni(); u; u = oblast.Uzly->VratDalsi())
            if (i++ >= pred)
                vysledek.Mista.push_back(u);
    }
    // A waypoint's own name or note may hold what a journal line cannot: those texts are made
    // fit, and a place whose line still cannot be journalled is taken out again, so that every
    // place the import leaves in the area has its line.
    std::vector<std::string> platne;
    std::vector<TUzel*> zurnalovana;
    for (TUzel* u : vysledek.Mista) {
        std::string radek = std::string(ZurnalVytvoreni) + u->PrevedNaText();
        // The texts are changed only when the line fails, so a name that already fits stays
        // exactly as it was read.
        if (!OverRadekZurnalu(radek)) {
            u->Nazev = TextZeSouboru(u->Nazev);
            u->Text = TextZeSouboru(u->Text, true);
            radek = std::string(ZurnalVytvoreni) + u->PrevedNaText();
        }
        if (OverRadekZurnalu(radek)) {
            platne.push_back(std::move(radek));
            zurnalovana.push_back(u);
        } else {
            // The place is gone after this, but `vysledek.Mista` still holds its pointer until the
            // list is replaced after the loop.
            oblast.Uzly->Smaz(u);
        }
    }
    vysledek.Mista = std::move(zurnalovana);
    // The number of valid lines is known by now, so a single place gets a plain line without
    // brackets and no start line ever has to be withdrawn.
    if (platne.size() >= 2)
        PridejUpravu(oblast, std::string(ZurnalZacatek));
    for (std::string& r : platne)
        PridejUpravu(oblast, std::move(r));
    if (platne.size() >= 2)
        PridejUpravu(oblast, std::string(ZurnalKonec));
    vysledek.Vytvoreno = !platne.empty();
    return vysledek;
}

TVysledekHromadnehoImportu ImportujObjekty(TOblast& oblast, const std::vector<fs::path>& soubory,
                                          const TVolbyHromadnychObjektu& volby)
{
    TVysledekHromadnehoImportu vysledek;
    if (!textyPlatne({&volby.Nazev, &volby.Poznamka})) {
        vysledek.NeplatnyText = true;
        return vysledek;
    }
    // A label has no kind, so the one in the options is ignored.
    const int druh = volby.Typ == TypNapis ? -1 : volby.Druh;
    // An area needs at least 3 points and a line at least 2; other types pass with any number.
    auto dostBodu = [&](int pocet) {
        return volby.Typ == TypPlocha ? pocet > 2 : volby.Typ == TypLinie ? pocet > 1 : true;
    };
    TSkupina skupina(oblast);
    for (const fs::path& soubor : soubory) {
        // A file name may hold what an object's record and journal line cannot ('|', ';', '\'):
        // it names the object made fit, as texts from inside GPS files do.
        const std::string zaklad = TextZeSouboru(soubor.stem().string());
        const std::string nazev = volby.NazevZeSouboru ? zaklad : volby.Nazev;
        const std::string text = volby.PoznamkaZeSouboru ? zaklad : volby.Poznamka;
        // The lambda owns the object it is given, so an early return deletes it.
        auto dokonci = [&](std::unique_ptr<TEntita> e) {
            // The number is asked for at each call, because one file can give several objects:
            // with 41 as the highest they get 42, 43 and so on. A refused object uses up no
            // number.
            e->ID = oblast.Entity->ZjistiNejvyssiID() + 1;
            e->Typ = volby.Typ;
            e->Druh = druh;
            e->ZobrazeniNazvu = UrovenNovehoObjektu(volby.Typ, druh);
            e->Nazev = nazev;
            e->Text = text;
            const std::string radek = std::string(ZurnalVytvoreni) + e->PrevedNaText();
            // Whatever still cannot stand in a journal line keeps the object out.
            if (!OverRadekZurnalu(radek))
                return;
            TEntita* pridany = e.release();
            oblast.Entity->Pridej(pridany);
            PridejUpravu(oblast, radek);
            vysledek.Objekty.push_back(pridany);
        };
        const std::string pripona = MalaPripona(soubor);
        if (pripona == ".gps") {
            auto e = std::make_unique<TEntita>();
            const TVysledekImportu r = NactiBodyZGps(*e->Body, soubor, true);
            if (!r.Otevreno)
                vysledek.Chyby.push_back(soubor.filename().string());
            else if (volby.Typ != TypNapis && dostBodu(e->Body->VratPocet()))
                dokonci(std::move(e));
            continue;
        }
        TUkazateleNaHrany docasne;
        TVolbyImportuCest v;
        // The temporary paths only carry points here and are deleted below, so their length and ID
        // do not matter, and their shapes are left uncut.
        v.Koeficient = 0;
        v.PrvniID = 0;
        v.Orezat = false;
        bool cteno = false;
        // No elevation service is passed, since only x and y are copied into the object.
        const TVysledekImportu r = nactiCesty(docasne, soubor, pripona, v, nullptr, cteno);
        if (!cteno || !r.Otevreno || !r.Chyba.empty())
            vysledek.Chyby.push_back(soubor.filename().string() + (r.Chyba.empty() ? "" : ": " + r.Chyba));
        for (THrana* h = docasne.VratPrvni(); h; h = docasne.VratDalsi()) {
            if (!dostBodu(h->Tvar->VratPocet()))
                continue;
            auto e = std::make_unique<TEntita>();
            // The points are copied because the shape belongs to a path that SmazVse deletes.
            for (const TBod* b : h->Tvar->Body())
                e->Body->Pridej(b->x, b->y);
            dokonci(std::move(e));
        }
        // Unlike in ImportujCesty, no path is handed to the area, so the temporary list deletes
        // them all.
        docasne.SmazVse();
    }
    vysledek.Vytvoreno = !vysledek.Objekty.empty();
    // When every file failed or every object was refused, this withdraws the start line, so the
    // import leaves no trace in the journal.
    skupina.Uzavri(vysledek.Vytvoreno);
    return vysledek;
}
