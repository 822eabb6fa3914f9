// The main window's side of the web page dialogs: made with the other windows, so their settings
// are loaded with everyone's, and the route's web page from "Uložit jako".
#include <QAction>

#include "app/Email.h"
#include "app/ExportHtml.h"
#include "app/Html.h"
#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "app/Unit1Udalosti.h"
#include "mapview/Piktogramy.h"
#include "model/Trasa.h"
#include "settings/Nastaveni.h"

void TForm1::pripojWeb()
{
    if (!FHtml)
        FHtml = new TFHtml(this);
    if (!FExportHtml)
        FExportHtml = new TFExportHtml(this);
    if (!FEmail)
        FEmail = new TFEmail(this);
    if (!FLogin)
        FLogin = new TFLogin(this);
    FExportHtml->Nepojmenovane = [] { return FNast && FNast->Itinerar.Nepojmenovane; };
    connect(MExportHtml, &QAction::triggered, this, [this] { Bezpecne([&] { MExportHtmlClick(); }); });
    connect(MOdeslatTrasu, &QAction::triggered, this, [this] { Bezpecne([&] { MOdeslatTrasuClick(); }); });
}

TParametryExportuHtml TForm1::ParametryWebu() const
{
    TParametryExportuHtml p;
    p.Titulek = Trasa->VratNazev(SouborTrasy);
    p.Trasa = Trasa;
    p.Oblast = Oblast;
    p.Stat = Stat;
    p.Itinerar = LVItinerar;
    p.ObrazkyItinerare = &ILItinerar();
    p.Statistika = LVStatistika;
    p.ObrazkyStatistiky = &ILStatistika();
    p.Nazvy = &Nazvy;
    return p;
}

void TForm1::MExportHtmlClick()
{
    if (Trasa && FExportHtml)
        FExportHtml->Zobraz(ParametryWebu());
}

void TForm1::MOdeslatTrasuClick()
{
    if (Trasa && FEmail)
        FEmail->Zobraz(ParametryWebu());
}
