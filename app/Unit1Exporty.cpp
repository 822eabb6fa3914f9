// The administrator's exports of the working area to OziExplorer files: all places, all paths,
// and the map objects of one kind; the picture of the current route and the batch of pictures.
#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <filesystem>
#include <optional>

#include "app/ExportObr.h"
#include "app/HromadnyExport.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "mapview/Piktogramy.h"
#include "model/Trasa.h"
#include "app/Unit1Udalosti.h"
#include "gps/ExportOzi.h"
#include "model/Oblast.h"
#include "platform/Kodovani.h"

namespace {

// The main window's save dialog with the title and the filter of one export; the chosen name,
// or nothing when cancelled. The dialog starts in the folder chosen last.
std::optional<std::filesystem::path> ZeptejSeNaSoubor(QWidget* okno, std::filesystem::path& slozka,
                                                      const char* titulek, const char* filtr)
{
    QFileDialog d(okno, QString::fromUtf8(titulek));
    d.setObjectName(QStringLiteral("SD"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(QString::fromUtf8(filtr));
    if (!slozka.empty())
        d.setDirectory(QString::fromStdString(slozka.string()));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    const std::filesystem::path soubor = d.selectedFiles().front().toStdString();
    slozka = soubor.parent_path();
    return soubor;
}

// A file that could not be written is reported; a written one shows nothing, as the exports
// of the area are quiet on success.
void OhlasVysledek(const TVysledekZapisuGpx& r)
{
    if (!r.Ok && FZprava)
        FZprava->Zobraz(TForm1::Zpravy("SouborNeulozen") + "\n" + platform::utf8ToCp1250(r.Chyba),
                        TFZprava::IkonaChyba, TFZprava::SadaOk);
}

} // namespace

void TForm1::pripojExporty()
{
    MExportMistDoWPT->setEnabled(true);
    MExportCestDoPLT->setEnabled(true);
    connect(MExportMistDoWPT, &QAction::triggered, this, [this] { Bezpecne([&] { MExportMistDoWPTClick(); }); });
    connect(MExportCestDoPLT, &QAction::triggered, this, [this] { Bezpecne([&] { MExportCestDoPLTClick(); }); });
}

void TForm1::MExportMistDoWPTClick()
{
    if (!Oblast)
        return;
    if (auto soubor = ZeptejSeNaSoubor(this, SlozkaTras, "Export všech míst do WPT", "Body OziExploreru (*.wpt)"))
        OhlasVysledek(UlozMistaDoWpt(*Oblast->Uzly, *soubor));
}

void TForm1::MExportCestDoPLTClick()
{
    if (!Oblast)
        return;
    if (auto soubor = ZeptejSeNaSoubor(this, SlozkaTras, "Export všech cest do PLT", "Trasa OziExploreru (*.plt)"))
        OhlasVysledek(UlozCestyDoPlt(*Oblast->Hrany, *soubor));
}

void TForm1::MExportObjektuDoPLTClick(int vyber)
{
    if (!Oblast)
        return;
    if (auto soubor = ZeptejSeNaSoubor(this, SlozkaTras, "Export všech objektů do PLT", "Trasa OziExploreru (*.plt)"))
        OhlasVysledek(UlozObjektyDoPlt(*Oblast->Entity, *soubor, vyber));
}

void TForm1::MExportObrazkuClick()
{
    if (!Trasa || !FExportObr)
        return;
    FExportObr->Zobraz(Trasa->VratNazev(SouborTrasy), Trasa, Oblast, Stat, &ILItinerar(), nullptr, LVStatistika,
                       &Nazvy);
    if (FExportObr->ZmenaNastaveni)
        PouzijNastaveni();
}

void TForm1::MHromadnyExportClick()
{
    if (!FHromadnyExport || !FHromadnyExport->Zobraz(&ILItinerar()) || !FZprava)
        return;
    // The counts say what was done; a run that wrote nothing is no success.
    bool uspech = false;
    const std::string zprava = FHromadnyExport->ZpravaPoBehu(uspech);
    FZprava->Zobraz(zprava, uspech ? TFZprava::IkonaInfo : TFZprava::IkonaVarovani, TFZprava::SadaOk);
}
