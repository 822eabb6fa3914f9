// Routes in the main window: showing a newly opened route, the save prompt and where a route is
// saved, storing among the area's routes, opening a stored route, and closing the route.
#include <QFileDialog>
#include <QHeaderView>
#include <QProgressBar>
#include <QScrollBar>
#include <QSplitter>
#include <QSplitterHandle>
#include <QComboBox>
#include <QMenu>
#include <QGroupBox>
#include <QToolButton>
#include <cctype>
#include <optional>

#include "app/DetailTrasy.h"
#include "app/Nastaveni.h"
#include "app/SeznamTras.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "app/Zprava.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Slozky.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"

// Keeps the window's route state in step: Trasa is the route on view and belongs to the window,
// SouborTrasy or TrasaMapy tells where it came from, and TrasaZmenena whether it has unsaved
// changes. Opening runs from reading or copying a route into Trasa to one shared method that shows
// it. Saving goes back to the file, into the area's stored routes, or through a file dialog.
// Commands that replace or close the route first ask NabidniUlozeniTrasy and stop when it returns
// false. The title is built from the same fields, so they must be set before it is refreshed.
void TForm1::NastavTitulek()
{
    std::string t = TitulekProgramu;
    if (Oblast && !SpojeneOblasti)
        t += " : " + platform::cp1250ToUtf8(Oblast->Nazev);
    // A file name wins over the route's own name. It is not converted like the names, which are
    // held in windows-1250.
    if (!SouborTrasy.empty())
        t += " : " + std::filesystem::path(SouborTrasy).filename().string();
    else if (Trasa && !Trasa->Nazev.empty())
        t += " : " + platform::cp1250ToUtf8(Trasa->Nazev);
    setWindowTitle(QString::fromStdString(t));
}

void TForm1::nastavStavTrasy(bool zobrazena)
{
    // The commands that follow the route.
    MUlozitTrasuJako->menuAction()->setEnabled(zobrazena);
    MTrasaDoDeniku->setEnabled(zobrazena);
    MUlozitSoub->setEnabled(zobrazena);
    MExportOzi->setEnabled(zobrazena);
    MExportCSV->setEnabled(zobrazena);
    MExportHtml->setEnabled(zobrazena);
    MOdeslatTrasu->setEnabled(zobrazena);
    MExportObrazku->setEnabled(zobrazena);
    MTisk->menuAction()->setEnabled(zobrazena);
    // Storing among an area's routes needs one single area, so joined areas keep this command off
    // even with a route shown.
    MUlozitReg->setEnabled(zobrazena && !SpojeneOblasti);
    for (QAction* a : {MOtocitTrasu, MUzavritTrasu, MStejnouCestouZpet, MStartOkruhu, MVlastnostiTrasy, MVlastnostiCest})
        if (a)
            a->setEnabled(zobrazena);
    for (QToolButton* b : {BOtocitTrasu, BUzavritTrasu, BStejnouCestouZpet})
        b->setEnabled(zobrazena);
    BZoomTrasa->setEnabled(zobrazena && Mapa);
    for (QWidget* w : {static_cast<QWidget*>(BZoomProfilu), static_cast<QWidget*>(BPriblizitProfil),
                       static_cast<QWidget*>(BOddalitProfil), static_cast<QWidget*>(CMeritkoProfilu)})
        w->setEnabled(zobrazena);
    // Saving starts disabled in both states, because a route just opened or closed has nothing to
    // save. An edit enables it again, so a call made after an edit would hide the pending save.
    MUlozitTrasu->setEnabled(false);
    BUlozitTrasu->setEnabled(false);
    if (!zobrazena)
        CMeritkoProfilu->setEditText(QString());
}

// Returns true when the caller may drop the current route: nothing to save, saving declined, or
// saved. False means cancelled or failed, and the caller must leave the route alone.
bool TForm1::NabidniUlozeniTrasy()
{
    if (!Trasa || !TrasaZmenena)
        return true;
    const int r = FZprava->Zobraz(Zpravy("UlozitTrasu"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNeStorno);
    // Answer 1 goes on without saving and leaves TrasaZmenena set; 0 saves; any other answer stops
    // the caller.
    if (r == 1)
        return true;
    if (r != 0)
        return false;
    if (!SouborTrasy.empty()) {
        // The leading :: picks the free function that writes the file. Without it the name would
        // find the member of the same name, which takes no arguments and opens a dialog.
        const TVysledekZapisu z = Oblast ? ::UlozTrasuDoSouboru(*Oblast, SouborTrasy, *Trasa)
                                         : TVysledekZapisu{false, "no area"};
        if (!z) {
            FZprava->Zobraz(Zpravy("SouborNeulozen"), TFZprava::IkonaChyba, TFZprava::SadaOk);
            return false;
        }
        TrasaZmenena = false;
        MUlozitTrasu->setEnabled(false);
        BUlozitTrasu->setEnabled(false);
        return true;
    }
    if (TrasaMapy)
        // The route's own ID picks the stored route it replaces; a failed write keeps the route
        // marked changed and stops the caller.
        return UlozTrasuMapy(Trasa, Trasa->Kopiruj(true));
    return UlozTrasuDoSouboru();
}

// Takes over nova on every path: the early exits delete it, otherwise it goes to the area's list.
// A null nahradit only adds; otherwise the stored route with the same ID is removed first.
bool TForm1::UlozTrasuMapy(TTrasa* nahradit, TTrasa* nova)
{
    Progress->setValue(0);
    if (!Oblast) {
        delete nova;
        FZprava->Zobraz(Zpravy("SouborNeulozen"), TFZprava::IkonaChyba, TFZprava::SadaOk);
        return false;
    }
    // The stored routes are read before the first store, so the write cannot drop any of them.
    if (!Oblast->Trasy) {
        // A true result here means failure, while the result of UlozTrasy below is true on
        // success.
        if (NactiTrasy(*Oblast, slozkaMap(), PrubehOkna(), 100)) {
            delete nova;
            Progress->setValue(0);
            FZprava->Zobraz(Zpravy("SouborNeulozen"), TFZprava::IkonaChyba, TFZprava::SadaOk);
            return false;
        }
        Progress->setValue(0);
    }
    if (nahradit)
        Oblast->Trasy->SmazPodleID(nahradit);
    Oblast->Trasy->Pridej(nova);
    const TVysledekZapisu z = UlozTrasy(*Oblast, slozkaMap(), PrubehOkna(), 100);
    bool ok = bool(z);
    if (ok) {
        std::string t = TitulekProgramu;
        // The title is put together here from the stored copy, because NastavTitulek would show
        // the file name while SouborTrasy is set.
        t += " : " + platform::cp1250ToUtf8(Oblast->Nazev) + " : " + platform::cp1250ToUtf8(nova->Nazev);
        setWindowTitle(QString::fromStdString(t));
        MUlozitTrasu->setEnabled(false);
        BUlozitTrasu->setEnabled(false);
        TrasaZmenena = false;
        TrasaMapy = true;
    } else {
        FZprava->Zobraz(Zpravy("SouborNeulozen"), TFZprava::IkonaChyba, TFZprava::SadaOk);
    }
    Progress->setValue(0);
    return ok;
}

bool TForm1::UlozJakoTrasuMapy()
{
    if (!Trasa || !Oblast)
        return false;
    // The dialog below is handed the list of stored routes, so the list has to be read before it
    // opens.
    if (!Oblast->Trasy) {
        const bool chyba = bool(NactiTrasy(*Oblast, slozkaMap(), PrubehOkna(), 100));
        Progress->setValue(0);
        if (chyba) {
            FZprava->Zobraz(Zpravy("SouborNeulozen"), TFZprava::IkonaChyba, TFZprava::SadaOk);
            return false;
        }
    }
    TFTrasa& f = SeznamTras(this);
    f.SlozkaMap = slozkaMap();
    if (!f.UlozMeziTrasyMapy(Trasa->VratNazev(SouborTrasy), Oblast, Oblast->Trasy.get(), Trasa, &ILItinerar(), Nazvy))
        return false;
    // VybranaTrasa is the stored route to replace, or null to add a new one. A copy goes into the
    // list, so Trasa stays the window's own object.
    return UlozTrasuMapy(f.VybranaTrasa, Trasa->Kopiruj(true));
}

bool TForm1::UlozTrasuDoSouboru()
{
    if (!Trasa || !Oblast)
        return false;
    std::error_code ec;
    // The dialog starts in the current file's folder if that still exists, otherwise in the last
    // folder used. The error code keeps is_directory from throwing on an unreadable path.
    const std::filesystem::path slozkaSouboru = std::filesystem::path(SouborTrasy).parent_path();
    if (!SouborTrasy.empty() && std::filesystem::is_directory(slozkaSouboru, ec))
        SlozkaTras = slozkaSouboru;
    QFileDialog d(this, QString::fromUtf8("Uložit trasu do souboru"));
    d.setObjectName(QStringLiteral("SD"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(QString::fromUtf8("Samostatné trasy (*.t)"));
    if (!SlozkaTras.empty())
        d.setDirectory(QString::fromStdString(SlozkaTras.string()));
    d.selectFile(platform::cp1250ToQString(OdstranZakazaneZnaky(Trasa->VratNazev(SouborTrasy))));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return false;
    const std::filesystem::path soubor = SPriponouTrasy(d.selectedFiles().front().toStdString());
    SlozkaTras = soubor.parent_path();
    if (!::UlozTrasuDoSouboru(*Oblast, soubor, *Trasa)) {
        FZprava->Zobraz(Zpravy("SouborNeulozen"), TFZprava::IkonaChyba, TFZprava::SadaOk);
        return false;
    }
    // Only a successful write changes the route's file and clears the changed mark. The name is
    // set before the title, which shows it.
    SouborTrasy = soubor.string();
    TrasaZmenena = false;
    MUlozitTrasu->setEnabled(false);
    BUlozitTrasu->setEnabled(false);
    NastavTitulek();
    return true;
}

void TForm1::MImportTrasyClick()
{
    if (!NabidniUlozeniTrasy())
        return;
    QFileDialog d(this, QString::fromUtf8("Otevřít trasu ze souboru"));
    d.setObjectName(QStringLiteral("OD"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    // The pattern takes .t followed by three characters, such as .t001, as well as plain .t.
    // OtevriTrasuZeSouboru tells the two kinds apart.
    d.setNameFilter(QString::fromUtf8("Samostatné trasy (*.t??? *.t)"));
    const std::filesystem::path& start = SlozkaOtevreni.empty() ? SlozkaTras : SlozkaOtevreni;
    if (!start.empty())
        d.setDirectory(QString::fromStdString(start.string()));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    const std::filesystem::path soubor = d.selectedFiles().front().toStdString();
    SlozkaTras = soubor.parent_path();
    SlozkaOtevreni = SlozkaTras;
    OtevriTrasuZeSouboru(soubor, false);
}

// Opens the areas the file needs, then replaces the route. The old route is dropped without a
// question, so a caller must have offered to save it, as MImportTrasyClick does. With docasna true
// the file is not remembered, and a later save asks for a name.
void TForm1::OtevriTrasuZeSouboru(const std::filesystem::path& soubor, bool docasna)
{
    const TOblastiTrasy seznam = VratOblastiTrasy(soubor);
    if (seznam.chyba || seznam.cisla.empty()) {
        // Without a list of area numbers nothing can be opened, and no number names a file.
        FZprava->Zobraz(Zpravy("ChybaTrasy"), TFZprava::IkonaInfo, TFZprava::SadaOk);
        return;
    }
    const std::string chybi = ZjistiChybejiciOblast(slozkaMap(), seznam.seznam);
    if (!chybi.empty()) {
        FZprava->Zobraz(chybi + ": " + Zpravy("OblastNenainstalovana"), TFZprava::IkonaInfo, TFZprava::SadaOk);
        return;
    }
    // If the open area is already the one the route needs, it stays open and only the route is
    // loaded.
    if (Mapa && Oblast && Oblast->Soubor != seznam.seznam) {
        if (!NabidniUlozeniOblasti())
            return;
        ZavriOblast();
    }
    if (!Mapa) {
        // The catalogue may not know an area installed since it was read.
        std::vector<THlavickaOblasti*> hlavicky;
        // At most two passes: the second first rereads the catalogue. Each pass stops at the first
        // number not found. With two numbers and the second unknown, one header is collected, 1
        // differs from 2, and the list is rebuilt after the reread.
        for (int pokus = 0; pokus < 2 && hlavicky.size() != seznam.cisla.size(); ++pokus) {
            if (pokus == 1)
                Stat->NactiHlavickyOblasti(slozkaMap());
            hlavicky.clear();
            for (const std::string& c : seznam.cisla) {
                const std::optional<int> cislo = platform::parseInt(c);
                THlavickaOblasti* h = cislo ? NajdiHlavickuOblasti(Stat->Hlavicky, *cislo) : nullptr;
                if (!h)
                    break;
                hlavicky.push_back(h);
            }
        }
        // The count of headers found is also the index of the first number that was not found:
        // with one header found, cisla[1] is named.
        if (hlavicky.size() != seznam.cisla.size()) {
            FZprava->Zobraz(seznam.cisla[hlavicky.size()] + ": " + Zpravy("OblastNenainstalovana"),
                            TFZprava::IkonaInfo, TFZprava::SadaOk);
            return;
        }
        Stat->OtevreneOblasti.Vyprazdni();
        for (THlavickaOblasti* h : hlavicky)
            Stat->OtevreneOblasti.Pridej(h);
        OtevriOblasti(true);
        // OtevriOblasti gives no result here; Mapa and Oblast show whether the areas were opened.
        if (!Mapa || !Oblast)
            return;
    }
    // The old route goes first, so a file without a route leaves no view of it behind.
    LVPruchoziMista->Model()->Vyprazdni();
    ZavriTrasu(false);
    std::string pripona = soubor.extension().string();
    // The cast matters because tolower is undefined for negative char values. Lowering the case
    // makes .T load like .t.
    for (char& c : pripona)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    const bool samostatna = pripona == ".t";
    TVysledekTrasy r = samostatna
                           ? NactiSamostatnouTrasu(*Oblast, slozkaMap(), soubor, false, false, PrubehOkna(), 100)
                           : NactiTrasu(*Oblast, soubor, PrubehOkna(), 100);
    Progress->setValue(0);
    if (!r.trasa) {
        FZprava->Zobraz(Zpravy("ChybaTrasy"), TFZprava::IkonaInfo, TFZprava::SadaOk);
        return;
    }
    // A route read only in part is still shown. The mark makes ZobrazOtevrenouTrasu report it once
    // the view is ready.
    if (r.chyba)
        r.trasa->Kompletni = false;
    // Trasa is already null after ZavriTrasu, so taking the pointer over loses nothing.
    // SouborTrasy must follow before the route is shown, since the title uses it.
    Trasa = r.trasa.release();
    SouborTrasy = samostatna && !docasna ? soubor.string() : std::string();
    ZobrazOtevrenouTrasu();
    TrasaMapy = false;
}

void TForm1::MVlastnostiTrasyClick()
{
    if (!Trasa)
        return;
    if (DetailTrasy(this).Zobraz(*Trasa, 1, Nazvy)) {
        MUlozitTrasu->setEnabled(true);
        BUlozitTrasu->setEnabled(true);
        TrasaZmenena = true;
        NastavTitulek();
    }
}

void TForm1::MUlozitTrasuClick()
{
    // A changed route goes back where it came from; anything else asks for a file.
    if (!Trasa)
        return;
    if (TrasaZmenena && !SouborTrasy.empty()) {
        if (!Oblast || !::UlozTrasuDoSouboru(*Oblast, SouborTrasy, *Trasa)) {
            FZprava->Zobraz(Zpravy("SouborNeulozen"), TFZprava::IkonaChyba, TFZprava::SadaOk);
            return;
        }
        TrasaZmenena = false;
        MUlozitTrasu->setEnabled(false);
        BUlozitTrasu->setEnabled(false);
    } else if (TrasaZmenena && TrasaMapy) {
        // The result can be ignored, as UlozTrasuMapy reports a failure itself and leaves the
        // route marked changed.
        UlozTrasuMapy(Trasa, Trasa->Kopiruj(true));
    } else {
        UlozTrasuDoSouboru();
    }
}

void TForm1::MUlozitSoubClick()
{
    UlozTrasuDoSouboru();
}

void TForm1::MUlozitTrasuJakoClick()
{
    UlozJakoTrasuMapy();
}

void TForm1::MOtevritTrasuClick()
{
    if (!Oblast || !NabidniUlozeniTrasy())
        return;
    if (!Oblast->Trasy) {
        NactiTrasy(*Oblast, slozkaMap(), PrubehOkna(), 100);
        Progress->setValue(0);
    }
    TFTrasa& f = SeznamTras(this);
    f.SlozkaMap = slozkaMap();
    // VybranaTrasa is a route in the area's list, so it is passed on to be copied, not taken.
    if (f.Zobraz(Oblast, Oblast->Trasy.get(), &ILItinerar(), Nazvy, MUpravy->isEnabled(), 0) && f.VybranaTrasa)
        OtevriUlozenouTrasu(*f.VybranaTrasa);
}

// The window deletes its route on closing, so it needs its own copy of the listed one. vybrana
// must not be Trasa itself, which is deleted before the copy is made.
void TForm1::OtevriUlozenouTrasu(const TTrasa& vybrana)
{
    LVPruchoziMista->Model()->Vyprazdni();
    delete Trasa;
    Trasa = vybrana.Kopiruj(true);
    // A file name from an earlier separate route would make a later save overwrite that file.
    SouborTrasy.clear();
    ZobrazOtevrenouTrasu();
    TrasaMapy = true;
}

void TForm1::ZobrazOtevrenouTrasu()
{
    if (!Trasa)
        return;
    const bool admin = platform::TRegistr().ReadBool("", "Administrator", false);
    Progress->setValue(0);
    ObnovZobrazeni(true, true, !admin, Progress, 100);
    if (SBProfilHoriz->isVisible() && SBProfilHoriz->isEnabled())
        SBProfilHoriz->setValue(0);
    nastavStavTrasy(true);
    // Cleared together with the save commands that nastavStavTrasy disables, so a route just
    // opened raises no save prompt.
    TrasaZmenena = false;
    MNovaTrasa->setVisible(true);
    BNovaTrasa->setVisible(true);
    NastavTitulek();

    std::vector<platform::TRadek> radky;
    for (TUzel* u : MistaTrasy(*Trasa)) {
        if (!u)
            continue;
        platform::TRadek r;
        r.Caption = u->VratNazev();
        r.ImageIndex = u->Druh;
        // The row keeps a plain pointer to the place, so the rows must be cleared before the
        // places are freed.
        r.Data = u;
        radky.push_back(std::move(r));
    }
    LVPruchoziMista->Model()->NastavRadky(std::move(radky));
    Progress->setValue(0);
    if (!Trasa->Kompletni)
        FZprava->Zobraz(Zpravy("ChybaTrasy"), TFZprava::IkonaInfo, TFZprava::SadaOk);
}

// With smazatSeznamy true the window is reset for a new route, with the place lists emptied and
// the whole map shown; with false the lists and the current view stay. Unsaved changes are not
// asked about.
void TForm1::ZavriTrasu(bool smazatSeznamy)
{
    UkonciMereni();
    if (smazatSeznamy) {
        LVPruchoziMista->Model()->Vyprazdni();
        LVZakazanaMista->Model()->Vyprazdni();
        PZakazanaMista->hide();
        MNovaTrasa->setVisible(false);
        BNovaTrasa->setVisible(false);
    }
    if (!Trasa) {
        MVlastnostiTrasy->setEnabled(false);
        return;
    }
    if (Oblast && Oblast->Mezivysledky)
        Oblast->Mezivysledky->SmazVse();
    delete Trasa;
    Trasa = nullptr;
    PTrasa->hide();
    if (QSplitterHandle* h = SDolni->handle(1))
        h->hide();
    // The map takes the room at once, so the view below is bound to the picture's new size.
    SDolni->refresh();
    if (!Mapa) {
        novaBitmapaMapy();
        // Without a map the route box gets two fifths of the left panel, for example 200 of 500
        // pixels.
        GBTrasa->setFixedHeight(PLevy->height() * 2 / 5);
    } else {
        PrizpusobVelikost();
    }
    LVItinerar->Model()->Vyprazdni();
    nastavStavTrasy(false);
    TrasaZmenena = false;
    TrasaMapy = false;
    // The origin is forgotten before the title is rebuilt, otherwise the closed route's file name
    // would stay in it.
    SouborTrasy.clear();
    NastavTitulek();
    if (Mapa) {
        if (smazatSeznamy)
            zobrazCelouMapu();
        KresliMapu(false);
        Progress->setValue(0);
    }
}

void TForm1::MNovaTrasaClick()
{
    if (NabidniUlozeniTrasy())
        ZavriTrasu(true);
}
