// Exports of the main window outside the web-page dialogs: the route to a file for navigation
// devices, its itinerary as a CSV table, its picture and the batch of pictures, and the
// administrator's exports of the working area (all places, all paths, the map objects of one kind).
#include <QAction>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <filesystem>
#include <optional>

#include "app/ExportGpx.h"
#include "app/ExportObr.h"
#include "app/HromadnyExport.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "app/Zprava.h"
#include "gps/ExportOzi.h"
#include "gps/Vysky.h"
#include "gps/ZapisTrasy.h"
#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Slozky.h"
#include "model/Trasa.h"
#include "platform/Kodovani.h"
#include "publishing/ItinerarCsv.h"

namespace {

// The main window's save dialog with the title, the filters and the proposed name of one export;
// the chosen name, or nothing when cancelled. The dialog starts in the folder chosen last, and
// `filtr` (1 for the first) tells which filter was chosen and is proposed again.
std::optional<std::filesystem::path> ZeptejSeNaSoubor(QWidget* okno, std::filesystem::path& slozka,
                                                      const char* titulek, const QStringList& filtry,
                                                      const std::string& navrh = {}, int* filtr = nullptr)
{
    // The dialog object lives for this one call, so everything kept between two exports, the
    // folder and the filter number, goes back through the caller's references.
    QFileDialog d(okno, QString::fromUtf8(titulek));
    d.setObjectName(QStringLiteral("SD"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilters(filtry);
    // Filters are counted from 1 here and from 0 in the list: a stored 3 selects filtry[2]. A
    // number outside the list leaves the dialog on its own first filter.
    if (filtr && *filtr >= 1 && *filtr <= filtry.size())
        d.selectNameFilter(filtry[*filtr - 1]);
    if (!slozka.empty())
        d.setDirectory(QString::fromStdString(slozka.string()));
    // The proposed name comes in cp1250, like the program's other texts, and must be converted
    // before Qt takes it.
    if (!navrh.empty())
        d.selectFile(platform::cp1250ToQString(navrh));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return std::nullopt;
    // Written back only after the dialog was confirmed, so a cancel keeps the caller's last
    // choice. A filter missing from the list gives -1 + 1 = 0, which the range test above ignores
    // next time.
    if (filtr)
        *filtr = static_cast<int>(filtry.indexOf(d.selectedNameFilter())) + 1;
    const std::filesystem::path soubor = d.selectedFiles().front().toStdString();
    slozka = soubor.parent_path();
    return soubor;
}

// The short form for an export with a single file type: no name is proposed and no filter number
// is kept. The explicit QStringList picks the longer overload.
std::optional<std::filesystem::path> ZeptejSeNaSoubor(QWidget* okno, std::filesystem::path& slozka,
                                                      const char* titulek, const char* filtr)
{
    return ZeptejSeNaSoubor(okno, slozka, titulek, QStringList{QString::fromUtf8(filtr)});
}

// A file that could not be written is reported; a written one shows nothing, as the exports
// of the area are quiet on success.
void OhlasVysledek(const TVysledekZapisuGpx& r)
{
    // Without the message window a failure stays silent. The error text is UTF-8 while the
    // window's messages are cp1250, so it is converted before the two are joined.
    if (!r.Ok && FZprava)
        FZprava->Zobraz(TForm1::Zpravy("SouborNeulozen") + "\n" + platform::utf8ToCp1250(r.Chyba),
                        TFZprava::IkonaChyba, TFZprava::SadaOk);
}

} // namespace

// Enables the three exports of the area for good; each of their handlers checks Oblast itself. The
// route's two items are only connected. To be called once, as a second call would make every click
// run its handler twice.
void TForm1::pripojExporty()
{
    MExportMistDoWPT->setEnabled(true);
    MExportCestDoPLT->setEnabled(true);
    MExportCestDoGPX->setEnabled(true);
    connect(MExportMistDoWPT, &QAction::triggered, this, [this] { Bezpecne([&] { MExportMistDoWPTClick(); }); });
    connect(MExportCestDoPLT, &QAction::triggered, this, [this] { Bezpecne([&] { MExportCestDoPLTClick(); }); });
    connect(MExportCestDoGPX, &QAction::triggered, this, [this] { Bezpecne([&] { MExportCestDoGPXClick(); }); });
    connect(MExportOzi, &QAction::triggered, this, [this] { Bezpecne([&] { MExportOziClick(); }); });
    connect(MExportCSV, &QAction::triggered, this, [this] { Bezpecne([&] { MExportCSVClick(); }); });
}

void TForm1::MExportOziClick()
{
    if (!Trasa)
        return;
    // Static, so the format chosen last is proposed again until the program ends. The filter's
    // place in the list is also the format number given to UlozTrasuJako, so the order of the list
    // must not change on its own.
    static int filtr = FormatGpx;
    const QStringList filtry{QString::fromUtf8("GPS eXchange (*.gpx)"), QString::fromUtf8("GoogleEarth (*.kml)"),
                             QString::fromUtf8("GoogleEarth komprimovaný (*.kmz)"),
                             QString::fromUtf8("Trasa OziExploreru (*.plt)"),
                             QString::fromUtf8("Body OziExploreru (*.wpt)")};
    const auto soubor = ZeptejSeNaSoubor(this, SlozkaTras, "Export trasy do GPS", filtry,
                                         OdstranZakazaneZnaky(Trasa->VratNazev(SouborTrasy)), &filtr);
    if (!soubor)
        return;
    // Only GPX has options to ask for, and they are asked after the file name. Cancelling them, or
    // having no options window, ends the export before anything is written.
    if (filtr == FormatGpx && (!FExportGPX || !FExportGPX->Zobraz()))
        return;
    // The other formats get the options as they stand in the window without showing it, or the
    // defaults when there is no window. The cast copies just the options part of the window
    // object.
    const TVolbyGpx volby = FExportGPX ? static_cast<const TVolbyGpx&>(*FExportGPX) : TVolbyGpx{};
    // The elevation service is read for GPX alone. For another format, or when it is not set up,
    // the writer gets a null pointer.
    const TSluzbaVysek sluzba = filtr == FormatGpx ? NactiSluzbuVysek() : TSluzbaVysek{};
    const TVysledekZapisuGpx r =
        UlozTrasuJako(*Trasa, *soubor, filtr, volby, Nazvy, sluzba.Nastavena() ? &sluzba : nullptr);
    if (!r.Ok) {
        OhlasVysledek(r);
        return;
    }
    if (FZprava)
        FZprava->Zobraz(Zpravy("ExportTrasyUspesny"), TFZprava::IkonaInfo, TFZprava::SadaOk);
}

// Describes the columns in the model's order, so that an index here is the same column in the
// rows. A hidden column is kept with width 0 instead of being left out, which would shift the ones
// after it.
std::vector<TSloupecItinerare> TForm1::SloupceItinerareProCsv() const
{
    std::vector<TSloupecItinerare> sloupce;
    for (int c = 0; c < LVItinerar->Model()->columnCount(); ++c)
        sloupce.push_back(
            {platform::qStringToCp1250(LVItinerar->Model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()),
             LVItinerar->header()->isSectionHidden(c) ? 0 : LVItinerar->header()->sectionSize(c)});
    return sloupce;
}

void TForm1::MExportCSVClick()
{
    if (!Trasa)
        return;
    const auto soubor = ZeptejSeNaSoubor(this, SlozkaTras, "Export trasy do CSV", "CSV soubor (*.csv)");
    if (!soubor)
        return;
    // The rows are those the itinerary list holds now; nothing is computed again for the export.
    const TVysledekZapisuGpx r =
        UlozItinerarDoCsv(*soubor, SloupceItinerareProCsv(), LVItinerar->Model()->Radky(), *Trasa, Nazvy);
    if (!r.Ok) {
        OhlasVysledek(r);
        return;
    }
    if (FZprava)
        FZprava->Zobraz(Zpravy("ExportTrasyUspesny"), TFZprava::IkonaInfo, TFZprava::SadaOk);
}

void TForm1::MExportCestDoGPXClick()
{
    if (!Oblast)
        return;
    // A cancelled dialog gives an empty optional, which skips both the writing and the report. The
    // other exports of the area work the same way.
    if (auto soubor = ZeptejSeNaSoubor(this, SlozkaTras, "Export všech cest do GPX", "GPS eXchange (*.gpx)"))
        OhlasVysledek(UlozCestyDoGpx(*Oblast->Hrany, *soubor));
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
    // The export window works on the main window's own objects, not on copies, so they must stay
    // alive until it returns.
    FExportObr->Zobraz(Trasa->VratNazev(SouborTrasy), Trasa, Oblast, Stat, &ILItinerar(), nullptr, LVStatistika,
                       &Nazvy);
    // Settings changed in the export window are applied after it closes, whether or not a picture
    // was written.
    if (FExportObr->ZmenaNastaveni)
        PouzijNastaveni();
}

void TForm1::MHromadnyExportClick()
{
    // The order of the tests matters: the batch runs inside Zobraz, before FZprava is tested, so
    // without the message window the work is still done and just the report is left out.
    if (!FHromadnyExport || !FHromadnyExport->Zobraz(&ILItinerar()) || !FZprava)
        return;
    // The counts say what was done; a run that wrote nothing is no success.
    bool uspech = false;
    const std::string zprava = FHromadnyExport->ZpravaPoBehu(uspech);
    FZprava->Zobraz(zprava, uspech ? TFZprava::IkonaInfo : TFZprava::IkonaVarovani, TFZprava::SadaOk);
}
