// The main window's side of the path dialog: opening it for a path that a click on the map or
// the profile names.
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
