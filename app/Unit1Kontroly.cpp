// The map-editing windows of the checks made once at start: the map checker, the elevation
// reviews and the route paths' properties with its command.
#include <QAction>
#include <QProgressBar>
#include <QToolButton>

#include "app/KontrolaVysek.h"
#include "app/Kontrolor.h"
#include "app/Unit1.h"
#include "app/Unit1Udalosti.h"
#include "app/VlastnostiCest.h"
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
