// The map-editing windows of the checks made once at start: the map checker, the elevation
// reviews and the route paths' properties with its command.
#include <QAction>
#include <QProgressBar>
#include <QToolButton>

#include "app/Cesta.h"
#include "app/KontrolaVysek.h"
#include "app/Kontrolor.h"
#include "app/Media.h"
#include "app/Misto.h"
#include "app/Unit1.h"
#include "app/Unit1Udalosti.h"
#include "app/VlastnostiCest.h"
#include "editing/UpravaMista.h"
#include "editing/VlastnostiCest.h"
#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Trasa.h"

void TForm1::pripojKontroly()
{
    if (!FKontrolor)
        FKontrolor = new TFKontrolor(this, &ILItinerar());
    if (!FCesty)
        FCesty = new TFCesty(this, &ILItinerar());
    if (!FSrtm)
        FSrtm = new TFSrtm(this);
    if (!FSrtmHran)
        FSrtmHran = new TFSrtmHran(this);
    // The dialogs that a row of the checker or of a review opens: the place and the path dialog
    // for an existing item, the area's media on the photos page without the choosing button.
    auto misto = [this](TOblast* o, TUzel* u, TStat* s, TNazvyKonstant* n) {
        if (!FMisto)
            FMisto = new TFMisto(this);
        return FMisto->Zobraz(RezimZmena, o, u, s, n, &ILItinerar());
    };
    auto cesta = [this](TOblast* o, THrana* h, TStat* s, TNazvyKonstant* n) {
        if (!FCesta)
            FCesta = new TFCesta(this);
        return FCesta->Zobraz(RezimZmena, o, s, h, n);
    };
    FKontrolor->OtevriMisto = [misto](TOblast* o, TUzel* u, TStat* s, TNazvyKonstant* n) { misto(o, u, s, n); };
    FKontrolor->OtevriCestu = [cesta](TOblast* o, THrana* h, TStat* s, TNazvyKonstant* n) { cesta(o, h, s, n); };
    FKontrolor->OtevriMedia = [this](TOblast* o) {
        if (!FMedia)
            FMedia = new TFMedia(this);
        FMedia->Zobraz(o, true, false);
    };
    FSrtm->OtevriMisto = misto;
    FSrtmHran->OtevriCestu = cesta;
    MVlastnostiCest->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // Enabled while a route is shown (the route state switches it).
    MVlastnostiCest->setEnabled(Trasa != nullptr);
    connect(MVlastnostiCest, &QAction::triggered, this, [this] { Bezpecne([&] { MVlastnostiCestClick(); }); });
}

void TForm1::MVlastnostiCestClick()
{
    if (!Oblast || !Trasa || !FCesty)
        return;
    // Nothing goes into the journal before the dialog is confirmed: a cancel leaves the redo lines.
    if (!FCesty->Zobraz(Nazvy))
        return;
    if (!ZmenVlastnostiCest(*Oblast, *Trasa, FCesty->Zmena()))
        return;
    for (const char* jmeno : {"MUlozitOblast", "MZpet"})
        if (QAction* a = findChild<QAction*>(QString::fromLatin1(jmeno)))
            a->setEnabled(true);
    if (QAction* a = findChild<QAction*>(QStringLiteral("MVpred")))
        a->setEnabled(false);
    BUlozitOblast->setEnabled(true);
    BZpet->setEnabled(true);
    BVpred->setEnabled(false);
    NajdiTrasu(false, false);
    Progress->setValue(0);
}
