// The main window's side of the path dialog: opening it for a path that a click on the map or
// the profile, or an "Informace" item, names, and the refresh after a confirmed change.
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>

#include "app/Cesta.h"
#include "app/Unit1.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "mapview/Mapa.h"

bool TForm1::ZobrazCestu(THrana* cesta)
{
    if (!cesta || !Oblast)
        return false;
    if (!FCesta)
        FCesta = new TFCesta(this);
    const bool upravy = MUpravy->isEnabled();
    const bool ok = FCesta->Zobraz(upravy ? 1 : 2, Oblast, Stat, cesta, &Nazvy);
    if (!ok || !upravy)
        return false;
    ObnovPoZmeneCesty();
    return true;
}

void TForm1::ObnovPoZmeneCesty()
{
    MUlozitOblast->setEnabled(true);
    BUlozitOblast->setEnabled(true);
    if (BZpet)
        BZpet->setEnabled(true);
    if (BVpred)
        BVpred->setEnabled(false);
    // A stored leg may run over the changed path with its old length or ends.
    if (Oblast && Oblast->Mezivysledky)
        Oblast->Mezivysledky->SmazVse();
    if (Trasa) {
        NajdiTrasu(false, false);
    } else {
        Progress->setValue(0);
        KresliMapu();
    }
    Progress->setValue(0);
}

void TForm1::PopUpMapaInfoHranaClick(int k)
{
    THrana* cesta = CestyVOkoli ? CestyVOkoli->VratPolozku(k) : nullptr;
    MenuZobrazeno = false;
    ZobrazCestu(cesta);
}
