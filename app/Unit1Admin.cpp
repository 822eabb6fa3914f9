// The main window's side of the map-editing panel: making it, handing it the working state and
// the item dialogs, and the refresh after it reports a change; and the maintainer's generators
// that run through the windows.
#include "app/Unit1.h"

#include <QAction>
#include <QImage>
#include <QProgressBar>
#include <QSpinBox>
#include <QToolButton>

#include "app/Admin.h"
#include "app/Cesta.h"
#include "app/Export.h"
#include "app/ExportHtml.h"
#include "app/ImportOkna.h"
#include "app/KontrolaVysek.h"
#include "app/Kontrolor.h"
#include "app/Nastaveni.h"
#include "app/Otevrioblast.h"
#include "app/Prubeh.h"
#include "app/RozdeleniCesty.h"
#include "app/Unit1Seznamy.h"
#include "app/Zprava.h"
#include "editing/Generatory.h"
#include "publishing/GeneratoryObrazku.h"
#include "editing/Rozdeleni.h"
#include "mapview/Piktogramy.h"
#include "model/TrasyOblasti.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Stat.h"
#include "editing/Prikazy.h"

// Must run once. The null tests keep windows that already exist, but the connections and the four
// actions have no such guard, so a second call would make one click open the panel twice. FAdmin
// comes first because the three import windows take it as their parent and are destroyed with it.
void TForm1::pripojPanelUprav()
{
    // Made at start with the other windows, so the first settings load reaches their keys.
    if (!FAdmin)
        FAdmin = new TFAdmin(this);
    if (!FImportCest)
        FImportCest = new TFImportCest(FAdmin);
    if (!FImportMist)
        FImportMist = new TFImportMist(FAdmin);
    if (!FImportObj)
        FImportObj = new TFImportObj(FAdmin);
    connect(MPanelUprav, &QAction::triggered, this, &TForm1::MPanelUpravClick);
    connect(BAdministrace, &QToolButton::clicked, this, &TForm1::MPanelUpravClick);

    // The XML export has no menu item in this version; the generator below opens it.
    if (!FExport)
        FExport = new TFExport(this);
    // Each row holds the address of the member pointer, not its value, so the loop can store the
    // new action in the member. The handler is a member function pointer that connect takes
    // directly.
    const struct {
        QAction** akce;
        const char* jmeno;
        const char* text;
        void (TForm1::*obsluha)();
    } generatory[] = {
        {&Vygenerujcelkovoumapu1, "Vygenerujcelkovoumapu1", "Vygeneruj celkovou mapu", &TForm1::Vygenerujcelkovoumapu1Click},
        {&Vygenerujmapyaprofily1, "Vygenerujmapyaprofily1", "Vygeneruj mapy a profily", &TForm1::Vygenerujmapyaprofily1Click},
        {&Vygenerujvechnytrasy1, "Vygenerujvechnytrasy1", "Vygeneruj všechny trasy", &TForm1::Vygenerujvechnytrasy1Click},
        {&VygenerujvechnaXML1, "VygenerujvechnaXML1", "Vygeneruj všechna XML", &TForm1::VygenerujvechnaXML1Click},
    };
    for (const auto& g : generatory) {
        auto* a = new QAction(QString::fromUtf8(g.text), this);
        a->setObjectName(QString::fromLatin1(g.jmeno));
        // Hidden from any menu it is added to; the object name set above still lets it be found
        // among the window's children.
        a->setVisible(false);
        connect(a, &QAction::triggered, this, g.obsluha);
        *g.akce = a;
    }
}

namespace {

// The stored routes as they stand, so opening one cannot disturb the walk over them.
std::vector<TTrasa*> UlozeneTrasy(TOblast& oblast)
{
    // Only the pointers are copied, so the routes themselves must stay alive while the caller
    // walks the vector. An area whose routes were not loaded gives an empty vector, and the
    // caller's loop does nothing.
    std::vector<TTrasa*> v;
    if (oblast.Trasy)
        for (TTrasa* t = oblast.Trasy->VratPrvni(); t; t = oblast.Trasy->VratDalsi())
            v.push_back(t);
    return v;
}

// A picture of an overview as the area-choice dialog shows it.
QImage Podklad(QWidget* prehled)
{
    QImage obraz(prehled->size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels. The render flags leave out the widget's own background,
    // so this white is what shows wherever the children paint nothing.
    obraz.fill(Qt::white);
    prehled->render(&obraz, QPoint(), QRegion(), QWidget::DrawChildren);
    return obraz;
}

} // namespace

// Gathers the window's current state for the XML export. The pointers are borrowed and show the
// state at the moment of the call, so it has to be built again after another route or area is
// opened. With no route open the title is empty and the route is null.
TParametryExportu TForm1::ParametryXml() const
{
    TParametryExportu p;
    p.Titulek = Trasa ? Trasa->VratNazev(SouborTrasy) : std::string();
    p.Trasa = Trasa;
    p.Oblast = Oblast;
    p.Stat = Stat;
    p.ObrazkyItinerare = &ILItinerar();
    p.Statistika = LVStatistika;
    p.Nazvy = &Nazvy;
    p.OnLine = false;
    return p;
}

void TForm1::Vygenerujcelkovoumapu1Click()
{
    if (!Stat)
        return;
    // The two overview pictures are widgets of the area-choice dialog, so the dialog must exist
    // even if the user has never opened it.
    if (!FOblast)
        FOblast = new TFOblast(this);
    // Read from the registry at each click, so a changed folder applies without a restart.
    const TNastaveniGeneratoru n = NactiNastaveniGeneratoru(platform::TRegistr());
    std::string chyba;
    // The error text comes back in UTF-8 and is converted to the code page the message window is
    // given. Success shows nothing.
    if (!ZapisCelkoveMapy(Stat->Hlavicky, Podklad(FOblast->IMapaCR), Podklad(FOblast->IMapaSR), n.Slozka, chyba))
        FZprava->Zobraz(platform::utf8ToCp1250(chyba), TFZprava::IkonaChyba, TFZprava::SadaOk);
}

void TForm1::Vygenerujmapyaprofily1Click()
{
    if (!FNast)
        return;
    const TNastaveniGeneratoru n = NactiNastaveniGeneratoru(platform::TRegistr());
    const TVysledekHromadnehoExportu r = ZapisMapyAProfily(n.SlozkaTras, slozkaMap(), *FNast, &ILItinerar(), PrubehOkna());
    Progress->setValue(0);
    // Only what went wrong is told.
    if (r.Preskoceno || r.Nenakresleno || r.Zastaveno)
        FZprava->Zobraz(THromadnyExport::Souhrn(r), TFZprava::IkonaVarovani, TFZprava::SadaOk);
}

void TForm1::Vygenerujvechnytrasy1Click()
{
    // The offer to save stands last, so the user is asked only when the generator can really run,
    // and a refusal ends it before any route is replaced.
    if (!Oblast || !FExportHtml || !NabidniUlozeniTrasy())
        return;
    // Routes already loaded are reused; only a missing list is read from the map folder.
    if (!Oblast->Trasy) {
        NactiTrasy(*Oblast, slozkaMap(), PrubehOkna(), 100);
        Progress->setValue(0);
    }
    for (TTrasa* t : UlozeneTrasy(*Oblast)) {
        // Opening makes the stored route the working one, and ParametryWebu is called after it to
        // describe that route. The last route of the list stays open when the loop ends.
        OtevriUlozenouTrasu(*t);
        FExportHtml->Zobraz(ParametryWebu());
    }
}

void TForm1::VygenerujvechnaXML1Click()
{
    // Both offers to save come before the walk, because it closes the working area and replaces
    // the working route. Refusing either one leaves everything as it was.
    if (!Stat || !FExport || !NabidniUlozeniOblasti() || !NabidniUlozeniTrasy())
        return;
    // A copy of the header pointers keeps the size and order of the walk fixed while areas are
    // closed and opened.
    const std::vector<THlavickaOblasti*> katalog(Stat->Hlavicky.begin(), Stat->Hlavicky.end());
    // The entry at index 0 is skipped: a catalogue of three headers opens those at 1 and 2, and
    // one with a single header or none opens nothing.
    for (std::size_t i = 1; i < katalog.size(); ++i) {
        THlavickaOblasti* h = katalog[i];
        if (Oblast)
            ZavriOblast();
        // The selection is cut down to this one header before opening, otherwise areas chosen
        // earlier would be opened along with it.
        Stat->OtevreneOblasti.Vyprazdni();
        Stat->OtevreneOblasti.Pridej(h);
        OtevriOblasti(true);
        // An area that did not open has told why; the old working area is not walked again.
        if (!Oblast || Oblast->Soubor != h->Soubor)
            continue;
        NactiTrasy(*Oblast, slozkaMap(), PrubehOkna(), 100);
        Progress->setValue(0);
        for (TTrasa* t : UlozeneTrasy(*Oblast)) {
            // Incomplete routes and those without a positive length are left out before they are
            // opened.
            if (!t->Kompletni || !(t->Delka > 0))
                continue;
            OtevriUlozenouTrasu(*t);
            // The parameters are gathered inside the loop, after the opening, so they carry this
            // route and not the previous one.
            FExport->Zobraz(ParametryXml());
        }
    }
}

void TForm1::MPanelUpravClick()
{
    // The state is handed over at every click, since the area, route and settings may have changed
    // since the last one. The callbacks capture the window and read its members only when they are
    // called.
    if (!Oblast || !FAdmin)
        return;
    TFAdmin& p = *FAdmin;
    p.Oblast = Oblast;
    p.Stat = Stat;
    p.Trasa = Trasa;
    p.Nazvy = &Nazvy;
    p.SlozkaMap = FNast ? FNast->Prostredi.SlozkaMap : std::string();
    // Without the path dialog the callback stays empty. The std::function type is spelled out
    // because a lambda and nullptr share no common type for the conditional operator.
    p.DialogCesty = FCesta ? std::function<bool(THrana*, int)>([this](THrana* h, int rezim) {
        return FCesta->Zobraz(rezim, Oblast, Stat, h, &Nazvy);
    })
                           : nullptr;
    // New items through the main window's confirmations, existing ones through their dialogs.
    p.DialogMista = [this](TUzel* u, int rezim) {
        // Mode 0 means a new item. When no confirmation is installed the answer is false, the same
        // as a refusal; any other mode opens the existing item's dialog.
        return rezim == 0 ? DialogyNovych.Misto && DialogyNovych.Misto(u) : ZobrazMisto(u);
    };
    p.DialogObjektu = [this](TEntita* e, int rezim) {
        return rezim == 0 ? DialogyNovych.Objekt && DialogyNovych.Objekt(e) : ZobrazObjekt(e);
    };
    p.Kontrolor = [this] { return FKontrolor && FKontrolor->Zobraz(Oblast, Stat, &Nazvy); };
    p.RevizeVysek = [this] {
        TPrubehOkna prubeh(Progress);
        return FSrtm && FSrtm->Porovnej(Oblast, Stat, &Nazvy, &prubeh);
    };
    p.RevizeCest = [this] {
        TPrubehOkna prubeh(Progress);
        // Without the path dialog the length coefficient passed on is 0.
        const int koeficient = FCesta ? FCesta->SEKoeficientDelky->value() : 0;
        return FSrtmHran && FSrtmHran->Porovnej(Oblast, Stat, &Nazvy, koeficient, &prubeh);
    };
    p.RozdelCestu = DialogyNovych.Misto ? std::function<THrana*(THrana*)>([this](THrana* h) -> THrana* {
        if (!FRozdeleni)
            FRozdeleni = new TFRozdeleni(this);
        // The new place belongs to this callback until the dialog is confirmed. On cancel it is
        // destroyed with the unique_ptr and null is returned; on confirmation its ownership moves
        // into the split, and the path given back is the split's result.
        auto misto = std::make_unique<TUzel>();
        if (!FRozdeleni->Zobraz(h, misto.get()))
            return nullptr;
        return RozdelNovymMistem(*Oblast, h, std::move(misto), FRozdeleni->Rozdeleni, DialogyNovych.Misto);
    })
                                        : nullptr;
    p.VyberOblast = [this]() -> std::string {
        // An empty string tells the panel that nothing was chosen, whether the dialog was
        // cancelled or could not be shown.
        if (!FOblast || !Stat || !FOblast->Zobraz(false, &Stat->Hlavicky))
            return {};
        return FOblast->VybranySoubor;
    };
    Progress->setValue(0);
    p.NaplnSeznamy(30, 50, 20);
    Progress->setValue(0);
    // False means there is nothing to refresh, so the steps below are skipped and the route and
    // its lists stay untouched.
    if (!p.Zobraz())
        return;
    UkonciMereni();
    NastavStavUprav(StavPoUprave);
    ObnovPolozkyMist(LVPruchoziMista);
    ObnovPolozkyMist(LVZakazanaMista);
    krokR();
    krokD();
    smazRadekMista(nullptr);
    NaplnMenuPripojit();
    Progress->setValue(0);
}
