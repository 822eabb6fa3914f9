// Ready-made routes offered in the route list: the routes along the working area's marked
// trails, and the routes users stored at the on-line diary service.
#include <QApplication>

#include "app/SeznamTras.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "route/ZnaceneTrasy.h"

void TForm1::MOtevritZnaceneClick()
{
    if (!Oblast || !NabidniUlozeniTrasy())
        return;
    TUkazateleNaTrasy trasy;
    PridejZnaceneTrasy(*Oblast->Hrany, trasy);
    TFTrasa& f = SeznamTras(this);
    f.SlozkaMap = slozkaMap();
    if (f.Zobraz(Oblast, &trasy, &ILItinerar(), Nazvy, false, 2) && f.VybranaTrasa) {
        LVPruchoziMista->Model()->Vyprazdni();
        delete Trasa;
        Trasa = f.VybranaTrasa->Kopiruj(true);
        SouborTrasy.clear();
        ZobrazOtevrenouTrasu();
        TrasaMapy = false;
    }
    f.VybranaTrasa = nullptr;
    trasy.SmazVse();
}
