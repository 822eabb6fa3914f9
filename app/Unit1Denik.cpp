// The main window's way into the trip diary: the diary command, the route handed over as a new
// trip, and the trip file the diary window hands back.
#include <QToolButton>

#include "app/Denik.h"
#include "app/ImportVyletuOkno.h"
#include "app/SouhrnDenikuOkno.h"
#include "app/Statistika.h"
#include "app/Unit1.h"
#include "app/Unit1Udalosti.h"
#include "app/Vylet.h"
#include "app/Zprava.h"
#include "diary/Denik.h"
#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Slozky.h"
#include "model/TrasyOblasti.h"
#include "settings/Jazyk.h"

void TForm1::pripojDenik()
{
    // The diary's windows exist from the start, so that the language and the window settings
    // reach them.
    if (!FDenik)
        FDenik = new TFDenik(this);
    if (!FVylet)
        FVylet = new TFVylet(FDenik);
    if (!FImportVyletu)
        FImportVyletu = new TFImportVyletu(FDenik);
    if (!FSouhrnDeniku)
        FSouhrnDeniku = new TFSouhrnDeniku(FDenik);
    if (!FStatistika)
        FStatistika = new TFStatistika(FDenik);
    MDenik->setEnabled(true);
    BDenik->setEnabled(true);
    connect(MDenik, &QAction::triggered, this, [this] { Bezpecne([&] { MDenikClick(); }); });
    connect(BDenik, &QAbstractButton::clicked, this, [this] { Bezpecne([&] { MDenikClick(); }); });
    connect(MTrasaDoDeniku, &QAction::triggered, this, [this] { Bezpecne([&] { MTrasaDoDenikuClick(); }); });
}

void TForm1::MDenikClick() { OtevriDenik({}); }

void TForm1::OtevriDenik(const std::filesystem::path& soubor)
{
    if (!FDenik)
        return;
    if (!FDenik->Zobraz(Stat, &ILItinerar(), Nazvy, soubor))
        return;
    const std::filesystem::path vylet = FDenik->SouborVyletu;
    const std::string pripona = MalaPripona(vylet);
    if (pripona == ".t") {
        if (NabidniUlozeniTrasy())
            OtevriTrasuZeSouboru(vylet, true);
    } else if (pripona == ".gpx" || pripona == ".plt" || pripona == ".kml" || pripona == ".kmz") {
        OtevriGpsSoubor(vylet);
    }
}

void TForm1::MTrasaDoDenikuClick()
{
    if (!Trasa || !Oblast)
        return;
    const std::filesystem::path tmp = VratDocasnouSlozku();
    const std::filesystem::path soubor = tmp / "trasa.t";
    if (tmp.empty() || !::UlozTrasuDoSouboru(*Oblast, soubor, *Trasa)) {
        FZprava->Zobraz(TextZpravy("Form1", "SouborNeulozen"), TFZprava::IkonaChyba, TFZprava::SadaOk);
        return;
    }
    OtevriDenik(soubor);
}
