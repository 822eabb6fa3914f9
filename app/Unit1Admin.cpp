// The main window's side of the map-editing panel: making it, handing it the working state and
// the item dialogs, and the refresh after it reports a change.
#include "app/Unit1.h"

#include <QAction>
#include <QProgressBar>
#include <QSpinBox>
#include <QToolButton>

#include "app/Admin.h"
#include "app/Cesta.h"
#include "app/ImportOkna.h"
#include "app/KontrolaVysek.h"
#include "app/Kontrolor.h"
#include "app/Nastaveni.h"
#include "app/Otevrioblast.h"
#include "app/Prubeh.h"
#include "app/RozdeleniCesty.h"
#include "editing/Rozdeleni.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Stat.h"
#include "editing/Prikazy.h"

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
}

void TForm1::MPanelUpravClick()
{
    if (!Oblast || !FAdmin)
        return;
    TFAdmin& p = *FAdmin;
    p.Oblast = Oblast;
    p.Stat = Stat;
    p.Trasa = Trasa;
    p.Nazvy = &Nazvy;
    p.SlozkaMap = FNast ? FNast->Prostredi.SlozkaMap : std::string();
    p.DialogCesty = FCesta ? std::function<bool(THrana*, int)>([this](THrana* h, int rezim) {
        return FCesta->Zobraz(rezim, Oblast, Stat, h, &Nazvy);
    })
                           : nullptr;
    // New items through the main window's confirmations, existing ones through their dialogs.
    p.DialogMista = [this](TUzel* u, int rezim) {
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
        const int koeficient = FCesta ? FCesta->SEKoeficientDelky->value() : 0;
        return FSrtmHran && FSrtmHran->Porovnej(Oblast, Stat, &Nazvy, koeficient, &prubeh);
    };
    p.RozdelCestu = DialogyNovych.Misto ? std::function<THrana*(THrana*)>([this](THrana* h) -> THrana* {
        if (!FRozdeleni)
            FRozdeleni = new TFRozdeleni(this);
        auto misto = std::make_unique<TUzel>();
        if (!FRozdeleni->Zobraz(h, misto.get()))
            return nullptr;
        return RozdelNovymMistem(*Oblast, h, std::move(misto), FRozdeleni->Rozdeleni, DialogyNovych.Misto);
    })
                                        : nullptr;
    p.VyberOblast = [this]() -> std::string {
        if (!FOblast || !Stat || !FOblast->Zobraz(false, &Stat->Hlavicky))
            return {};
        return FOblast->VybranySoubor;
    };
    Progress->setValue(0);
    p.NaplnSeznamy(30, 50, 20);
    Progress->setValue(0);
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
