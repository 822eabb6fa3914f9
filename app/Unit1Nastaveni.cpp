// The main window's settings command and the one routine that brings the menus, the map view,
// the working area and the current route into line with the confirmed settings.
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

#include "app/ExportHtml.h"
#include "app/Nastaveni.h"
#include "app/Tisk.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"
#include "model/Oblast.h"
#include "platform/Kodovani.h"
#include "model/Trasa.h"
#include "settings/Jazyk.h"
#include "settings/NastaveniOken.h"

void TForm1::pripojNastaveni()
{
    MNastaveni->setEnabled(true);
    BNastaveni2->setEnabled(true);
    connect(MNastaveni, &QAction::triggered, this, [this] { Bezpecne([&] { MNastaveniClick(0); }); });
    connect(BNastaveni2, &QPushButton::clicked, this, [this] { Bezpecne([&] { MNastaveniClick(0); }); });
    if (PopUpItinerar) {
        PopUpItinerar->addSeparator();
        MNastaveniItinerare = PopUpItinerar->addAction(QString::fromUtf8("Nastavení..."));
        MNastaveniItinerare->setObjectName(QStringLiteral("MNastaveniItinerare"));
        connect(MNastaveniItinerare, &QAction::triggered, this, [this] { Bezpecne([&] { MNastaveniClick(3); }); });
    }
    // "&Vzhled stránky..." of the print dialog opens the settings on the page of what is printed.
    if (FTisk)
        FTisk->OtevriNastaveni = [this](const std::string& stranka, TStat*, const TNazvyKonstant*) {
            return MNastaveniClick(stranka == platform::utf8ToCp1250("Výškový profil") ? 1 : 2);
        };
    // After every language load the dialog's lists take the new names of the tables and of the
    // itinerary's columns; the web export's column chooser takes the same captions and keeps its ticks.
    PoNacteniJazyka(this, [this](const platform::TIniSoubor&) {
        QStringList sloupce;
        for (int i = 0; i < LVItinerar->model()->columnCount(); ++i)
            sloupce << LVItinerar->model()->headerData(i, Qt::Horizontal).toString();
        if (FNast)
            FNast->NaplnSeznamy(Nazvy, sloupce);
        if (FExportHtml)
            FExportHtml->NastavSloupce(sloupce);
    });
}

bool TForm1::MNastaveniClick(int tag)
{
    // A column narrowed to nothing is offered as hidden.
    const TMeritko m = MeritkoObrazovky(this);
    QHeaderView* h = LVItinerar->header();
    for (int i = 0; i < PocetSloupcuItinerare && i < h->count(); ++i) {
        const int sirka = h->sectionSize(i);
        FNast->Itinerar.Sloupec[size_t(i)] = sirka > 0;
        if (sirka > 0)
            FNast->Itinerar.SirkaSloupce[size_t(i)] = NaJednotky96(sirka, m);
    }
    QWidget* stranka = FNast->TSTrasa;
    if (tag == 1)
        stranka = FNast->TSProfil;
    else if (tag == 2)
        stranka = FNast->TSMapa;
    else if (tag == 3)
        stranka = FNast->TSItinerar;
    if (!FNast->Zobraz(stranka, Stat, &Nazvy))
        return false;
    PouzijNastaveni();
    return true;
}

void TForm1::PouzijNastaveni()
{
    UkonciMereni();
    NastavSirkySloupcu();
    ZobrazPosuvnikyMapy();
    const int detail = FNast->Mapa.Detail;
    const int polozka = (detail == 1 || detail == 2 || detail == 4 || detail == 5) ? detail - 1 : 2;
    MDetail[size_t(polozka)]->setChecked(true);
    MNepojmenovane->setChecked(FNast->Itinerar.Nepojmenovane);
    MAutoNazev->setChecked(FNast->Itinerar.AutoNazev);
    if (FNast->ZmenaJazyka)
        NactiJazykProgramu(this, &Nazvy, false);

    if (Oblast) {
        if (Mapa)
            NastavZobrazeniMapy();
        Oblast->ZalohovatOblast = FNast->Prostredi.ZalohovatOblast;
        Oblast->UkladatReport = FNast->Prostredi.UkladatReport;
        Oblast->ZalohovatTrasy = FNast->Prostredi.ZalohovatTrasy;
        if (Trasa && FNast->ZmenaVyhledavani) {
            // The cached legs were found under the old search settings.
            Oblast->Mezivysledky->SmazVse();
            NajdiTrasu(true, true);
        } else if (Trasa) {
            ObnovZobrazeni(true, true, false, Progress, 100);
            if (SBProfilHoriz->isVisible() && SBProfilHoriz->isEnabled())
                SBProfilHoriz->setValue(SBProfilHoriz->maximum());
        } else
            KresliMapu(false);
    }
    Progress->setValue(0);
}

// The two itinerary switches of the view menu: the setting, then the current route's itinerary
// and statistics listed again under it.
void TForm1::MNepojmenovaneClick()
{
    FNast->Itinerar.Nepojmenovane = MNepojmenovane->isChecked();
    vyplnItinerarPodleSpinacu();
}

void TForm1::MAutoNazevClick()
{
    FNast->Itinerar.AutoNazev = MAutoNazev->isChecked();
    vyplnItinerarPodleSpinacu();
}

void TForm1::vyplnItinerarPodleSpinacu()
{
    if (!Trasa)
        return;
    vyplnSeznamyTrasy(100);
    Progress->setValue(0);
}
