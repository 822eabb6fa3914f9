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

#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "app/Zprava.h"
#include "mapview/Mapa.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "route/Trasa.h"
#include "route/TrasyOblasti.h"

void TForm1::NastavTitulek()
{
    std::string t = TitulekProgramu;
    if (Oblast && !SpojeneOblasti)
        t += " : " + platform::cp1250ToUtf8(Oblast->Nazev);
    if (!SouborTrasy.empty())
        t += " : " + std::filesystem::path(SouborTrasy).filename().string();
    else if (Trasa && !Trasa->Nazev.empty())
        t += " : " + platform::cp1250ToUtf8(Trasa->Nazev);
    setWindowTitle(QString::fromStdString(t));
}

void TForm1::nastavStavTrasy(bool zobrazena)
{
    // Of the commands that follow the route, these work here; the others (e-mail, the diary,
    // printing, the image export) come with their own windows and stay disabled until then.
    MUlozitTrasuJako->menuAction()->setEnabled(zobrazena);
    MUlozitSoub->setEnabled(zobrazena);
    for (QAction* a : {MOtocitTrasu, MUzavritTrasu, MStejnouCestouZpet, MStartOkruhu})
        if (a)
            a->setEnabled(zobrazena);
    for (QToolButton* b : {BOtocitTrasu, BUzavritTrasu, BStejnouCestouZpet})
        b->setEnabled(zobrazena);
    BZoomTrasa->setEnabled(zobrazena && Mapa);
    for (QWidget* w : {static_cast<QWidget*>(BZoomProfilu), static_cast<QWidget*>(BPriblizitProfil),
                       static_cast<QWidget*>(BOddalitProfil), static_cast<QWidget*>(CMeritkoProfilu)})
        w->setEnabled(zobrazena);
    MUlozitTrasu->setEnabled(false);
    BUlozitTrasu->setEnabled(false);
    if (!zobrazena)
        CMeritkoProfilu->setEditText(QString());
}

bool TForm1::NabidniUlozeniTrasy()
{
    if (!Trasa || !TrasaZmenena)
        return true;
    const int r = FZprava->Zobraz(Zpravy("UlozitTrasu"), TFZprava::IkonaDotaz, TFZprava::SadaAnoNeStorno);
    if (r == 1)
        return true;
    if (r != 0)
        return false;
    if (!SouborTrasy.empty()) {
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
    // Storing under a name picked among the area's routes runs through the route-list dialog,
    // which comes with its own window; its menu item stays disabled until then.
    return false;
}

bool TForm1::UlozTrasuDoSouboru()
{
    if (!Trasa || !Oblast)
        return false;
    QFileDialog d(this, QString::fromUtf8("Uložit trasu"));
    d.setObjectName(QStringLiteral("DUlozitTrasu"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(QString::fromUtf8("Trasa (*.t)"));
    d.setDefaultSuffix(QStringLiteral("t"));
    const std::string titul = Trasa->VratNazev(SouborTrasy);
    d.selectFile(platform::cp1250ToQString(titul));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return false;
    const std::string soubor = d.selectedFiles().front().toStdString();
    if (!::UlozTrasuDoSouboru(*Oblast, soubor, *Trasa)) {
        FZprava->Zobraz(Zpravy("SouborNeulozen"), TFZprava::IkonaChyba, TFZprava::SadaOk);
        return false;
    }
    SouborTrasy = soubor;
    TrasaZmenena = false;
    MUlozitTrasu->setEnabled(false);
    BUlozitTrasu->setEnabled(false);
    NastavTitulek();
    return true;
}

void TForm1::MUlozitTrasuClick()
{
    // The same order of targets as the save prompt, without the question.
    if (!Trasa)
        return;
    if (!SouborTrasy.empty()) {
        if (!Oblast || !::UlozTrasuDoSouboru(*Oblast, SouborTrasy, *Trasa)) {
            FZprava->Zobraz(Zpravy("SouborNeulozen"), TFZprava::IkonaChyba, TFZprava::SadaOk);
            return;
        }
        TrasaZmenena = false;
        MUlozitTrasu->setEnabled(false);
        BUlozitTrasu->setEnabled(false);
    } else if (TrasaMapy) {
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
    // The choice among the stored routes is the route-list dialog's, which comes with its own
    // window; the command stays disabled until then. OtevriUlozenouTrasu opens the chosen one.
}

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
        r.Data = u;
        radky.push_back(std::move(r));
    }
    LVPruchoziMista->Model()->NastavRadky(std::move(radky));
    Progress->setValue(0);
    if (!Trasa->Kompletni)
        FZprava->Zobraz(Zpravy("ChybaTrasy"), TFZprava::IkonaInfo, TFZprava::SadaOk);
}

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
    MVlastnostiTrasy->setEnabled(false);
    if (!Trasa)
        return;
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
        GBTrasa->setFixedHeight(PLevy->height() * 2 / 5);
    } else {
        PrizpusobVelikost();
    }
    LVItinerar->Model()->Vyprazdni();
    nastavStavTrasy(false);
    TrasaZmenena = false;
    TrasaMapy = false;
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
