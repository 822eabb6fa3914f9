// The main window's side of the GPS records window: opening and closing it from the GPS command,
// with a file of the command line, and stopping its load when the main window goes.
#include <QAction>
#include <QProgressBar>
#include <QToolBar>
#include <QToolButton>

#include "app/ExportGpx.h"
#include "app/GpsZaznamy.h"
#include "app/Stopa.h"
#include "app/Unit1.h"
#include "app/Unit1Udalosti.h"
#include "editing/Prikazy.h"
#include "mapview/Mapa.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Trasa.h"

void TForm1::pripojGps()
{
    if (!FGps)
        FGps = new TFGps(this);
    if (!FStopa)
        FStopa = new TFStopa(this);
    // Made with the other windows, so that its options are loaded with their settings.
    if (!FExportGPX)
        FExportGPX = new TFExportGPX(this);
    FGps->OtevriDetail = [this](TTrack* stopa, bool& stopaZmenena, bool& oblastZmenena) {
        if (!FStopa)
            return;
        const TVysledekStopy r = FStopa->Zobraz(stopa, Oblast, Stat, &Nazvy, Mapa && Mapa->RezimUprav);
        stopaZmenena = r.StopaZmenena;
        oblastZmenena = r.OblastZmenena;
        if (r.NastaveniZmenena)
            PoZmeneVzhledu();
        // Places and paths made from the track: they are journalled, so undo is offered at once;
        // the new places get their rows and stored legs are searched again over the new paths.
        if (r.OblastZmenena && Oblast) {
            UkonciMereni();
            Oblast->SpocitejOkraje();
            for (TUzel* u : r.NovaMista)
                vlozRadekMista(u);
            if (Oblast->Mezivysledky)
                Oblast->Mezivysledky->SmazVse();
            NastavStavUprav(StavPoUprave);
        }
    };
    connect(MGps, &QAction::triggered, this, [this] { Bezpecne([&] { MGpsClick(); }); });
    connect(BGps, &QAbstractButton::clicked, this, [this] { Bezpecne([&] { MGpsClick(); }); });
    for (QAction* a : {GPSsouboru1, GPSsoubory1})
        connect(a, &QAction::triggered, this, [this] { Bezpecne([&] { GPSsouboru1Click(); }); });
}

TProstrediGps TForm1::ProstrediGps()
{
    TProstrediGps p;
    p.Oblast = [this] { return Oblast; };
    p.Mapa = [this] { return Mapa; };
    p.Stat = Stat;
    p.MGps = MGps;
    p.BGps = BGps;
    p.MUlozitOblast = MUlozitOblast;
    p.BUlozitOblast = BUlozitOblast;
    p.Progress = Progress;
    p.Nazvy = &Nazvy;
    p.KresliMapu = [this] { KresliMapu(); };
    p.ObnovHraniceMapy = [this] {
        if (Mapa) {
            Mapa->NastavHranice();
            Mapa->NastavPosuvniky();
        }
    };
    p.RezimUprav = [this] { return Mapa && Mapa->RezimUprav; };
    return p;
}

void TForm1::MGpsClick()
{
    if (!FGps)
        return;
    if (FGps->isVisible()) {
        FGps->close();
        // A refused close (a load runs) leaves the command ticked.
        MGps->setChecked(FGps->isVisible());
        return;
    }
    FGps->move(PoziceVedleMapy(frameGeometry(), size(), PHorni->height()));
    FGps->Zobraz(ProstrediGps());
}

bool TForm1::OtevriGpsSoubor(const std::filesystem::path& soubor)
{
    if (!FGps)
        return false;
    if (!FGps->isVisible())
        FGps->move(PoziceVedleMapy(frameGeometry(), size(), PHorni->height()));
    if (FGps->Zobraz(ProstrediGps(), soubor))
        return true;
    // A file that is not there leaves no window open for it.
    FGps->close();
    return false;
}

void TForm1::GPSsouboru1Click()
{
    if (!FGps)
        return;
    const bool videt = FGps->isVisible();
    bool vybrano;
    if (videt) {
        vybrano = FGps->NactiSoubory();
    } else {
        // Showing an empty window already asks for files; a filled one is asked here.
        const bool ptalSe = FGps->Prazdny();
        FGps->move(PoziceVedleMapy(frameGeometry(), size(), PHorni->height()));
        FGps->Zobraz(ProstrediGps());
        vybrano = ptalSe ? FGps->Nacitani() || !FGps->Prazdny() : FGps->NactiSoubory();
    }
    // A cancelled dialog closes the window this import opened; one already open stays.
    if (!vybrano && !videt)
        FGps->close();
}
