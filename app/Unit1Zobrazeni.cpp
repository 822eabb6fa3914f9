// The main window's view refresh: the profile, itinerary and map rebuilt from the current route,
// the layout after a change of size, the map's zoom and scroll, the tabs and the column settings.
#include <QComboBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSplitter>
#include <QSplitterHandle>
#include <QTabBar>
#include <QGroupBox>
#include <QToolButton>
#include <QPushButton>
#include <QMenu>
#include <algorithm>
#include <cmath>
#include <optional>

#include "app/Denik.h"
#include "app/Nastaveni.h"
#include "app/Pravitko.h"
#include "app/Unit1.h"
#include "app/Unit1Udalosti.h"
#include "app/Unit1Seznamy.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Tridy.h"
#include "model/Uzel.h"
#include "route/HledaniTrasy.h"
#include "route/Profil.h"
#include "platform/Kodovani.h"
#include "model/Trasa.h"
#include "settings/NastaveniOken.h"

int TForm1::dpi() const
{
    const TMeritko m = MeritkoObrazovky(this);
    // Widget pixels are already scaled by the device-pixel ratio; sizes here follow the logical
    // pixels per inch.
    return std::max(1, int(m.q / (m.dpr > 0 ? m.dpr : 1.0) + 0.5));
}

double TForm1::faktorZarizeni() const
{
    return dpi() / 96.0;
}

void TForm1::UkonciMereni()
{
    if (!FPravitko || !FPravitko->Aktivni)
        return;
    FPravitko->Aktivni = false;
    FPravitko->Vzdalenost = 0;
    FPravitko->PosledniX = FPravitko->PosledniY = -1;
    FPravitko->LV->Model()->Vyprazdni();
    if (Mapa)
        Mapa->Mereni->SmazVse();
}

void TForm1::AktualizujPravitko()
{
    // The rubber line of the next move starts at the last measured point in the new view.
    if (!Mapa || Mapa->Mereni->VratPocet() == 0)
        return;
    TBod* b = Mapa->Mereni->VratPosledni();
    int x = 0, y = 0;
    Mapa->PrevedNaPixely(b->x, b->y, x, y);
    MysPosledniX = x;
    MysPosledniY = y;
    if (FPravitko) {
        FPravitko->PosledniX = x;
        FPravitko->PosledniY = y;
    }
    PBMapa->update();
}

void TForm1::KresliMapu(bool sTrasou)
{
    if (!Mapa)
        return;
    ++PocetKresleniMapy;
    kresliSnimek(sTrasou ? Trasa : nullptr);
    IMapa->update();
}

void TForm1::vazMapu()
{
    if (!Mapa)
        return;
    ++PocetVazaniMapy;
    vazMapuKOblasti();
}

void TForm1::ObnovZobrazeni(bool itinerar, bool mapa, bool prizpusobit, QProgressBar* progress, int podil)
{
    UkonciMereni();
    const int casti = 1 + (itinerar ? 1 : 0) + (mapa ? 1 : 0);
    KrokPrubehu = podil / casti;
    if (!progress)
        progress = Progress;

    if (PTrasa->isHidden()) {
        PTrasa->show();
        if (QSplitterHandle* h = SDolni->handle(1))
            h->show();
        const int celkem = SDolni->height();
        const int vyska = std::clamp(vyskaTrasy_, PTrasa->minimumHeight(), std::max(PTrasa->minimumHeight(), celkem - 100));
        SDolni->setSizes({std::max(0, celkem - vyska), vyska});
        PrizpusobVelikost();
    }
    if (!Trasa) {
        smazProfil();
        NastavPuntikProfilu();
        return;
    }

    if (itinerar) {
        vyplnSeznamyTrasy(KrokPrubehu);
        // Long place names and values would read cut: their columns grow to them.
        LVItinerar->RozsirSloupceNaObsah();
        LVStatistika->RozsirSloupceNaObsah();
    }

    obnovProfil(KrokPrubehu);

    if (mapa) {
        if (prizpusobit && Mapa)
            zobrazTrasuVMape();
        KresliMapu();
    }
    NastavPuntikProfilu();
}

void TForm1::PrizpusobVelikost()
{
    if (Mapa)
        vazMapu();
    // The place lists' column stretches to the list's width by itself (set at construction).
    GBTrasa->setFixedHeight(std::max(GBTrasa->minimumSizeHint().height(), PLevy->height() / 2));
}

void TForm1::FormResize()
{
    PrizpusobVelikost();
    if (!Mapa)
        return;
    KresliMapu();
    AktualizujPravitko();
    if (Trasa) {
        ObnovZobrazeni(false, false, false, Progress, 100);
        if (SBProfilHoriz->isVisible() && SBProfilHoriz->isEnabled())
            SBProfilHoriz->setValue(0);
    }
    Progress->setValue(0);
}

void TForm1::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (!PrvniZobrazeni || isVisible())
        Bezpecne([&] { FormResize(); });
}

void TForm1::SplitterMoved()
{
    if (PTrasa->isVisible())
        vyskaTrasy_ = PTrasa->height();
    FormResize();
}

// The profile's zoom buttons: one step of the fixed scale (Unit1Mapa.cpp), or both axes
// automatic again. Only the settings change; the refresh redraws the profile alone.
void TForm1::BPriblizitProfilClick()
{
    PriblizProfil();
}

void TForm1::BOddalitProfilClick()
{
    OddalProfil();
}

void TForm1::BZoomProfiluClick()
{
    FNast->Profil.AutoX = true;
    FNast->Profil.AutoY = true;
    ObnovZobrazeni(false, false, false, Progress, 100);
    Progress->setValue(0);
}

bool TForm1::eventFilter(QObject* o, QEvent* e)
{
    if (o == PProfil && e->type() == QEvent::Resize) {
        rozmistiProfil();
        // The layout gives the panel its size after the refresh that shows it, and again on
        // every change of the window, the splitters or the tab: the profile follows, once per
        // size. A panel's pending resize arrives just before it is shown, hence isVisibleTo.
        if (Trasa && Profil && PProfil->isVisibleTo(this) && PProfil->size() != velikostProfilu_)
            Bezpecne([&] {
                ObnovZobrazeni(false, false, false, Progress, 100);
                if (SBProfilHoriz->isVisible() && SBProfilHoriz->isEnabled())
                    SBProfilHoriz->setValue(0);
                Progress->setValue(0);
            });
    }
    return QMainWindow::eventFilter(o, e);
}

void TForm1::rozmistiProfil()
{
    const int w = PProfil->width(), h = PProfil->height();
    const int sv = SBProfilVert->isVisibleTo(PProfil) ? SBProfilVert->sizeHint().width() : 0;
    const int sh = SBProfilHoriz->isVisibleTo(PProfil) ? SBProfilHoriz->sizeHint().height() : 0;
    SBProfilVert->setGeometry(w - SBProfilVert->sizeHint().width(), 0, SBProfilVert->sizeHint().width(), h - sh);
    SBProfilHoriz->setGeometry(0, h - SBProfilHoriz->sizeHint().height(), w - sv, SBProfilHoriz->sizeHint().height());
    const int vpravo = SBProfilHoriz->isVisibleTo(PProfil) ? SBProfilHoriz->value() : 0;
    const int dolu = SBProfilVert->isVisibleTo(PProfil) ? SBProfilVert->value() : 0;
    Panel3->setGeometry(0, 0, 30, std::max(h - sh, 0));
    IMeritkoY->move(0, -dolu);
    IProfil->move(IMeritkoY->width() - vpravo, -dolu);
    Panel3->raise();
    SBProfilHoriz->raise();
    SBProfilVert->raise();
}

void TForm1::SBProfilScroll()
{
    rozmistiProfil();
}

void TForm1::NastavPosuvnikyProfilu()
{
    const bool autoX = FNast->Profil.AutoX, autoY = FNast->Profil.AutoY;
    IMeritkoY->move(0, 0);
    IProfil->move(IMeritkoY->width(), 0);
    SBProfilHoriz->setVisible(!autoX);
    SBProfilVert->setVisible(!autoY);
    // The bars' own sizes as they stand when shown, so the ranges do not depend on the order of
    // layout.
    const int sirkaSvisleho = SBProfilVert->sizeHint().width();
    const int vyskaVodorovneho = SBProfilHoriz->sizeHint().height();
    if (!autoX) {
        const int rozsah = IProfil->width() - PProfil->width() + (!autoY ? sirkaSvisleho : 0) + 30;
        SBProfilHoriz->setMaximum(std::max(0, rozsah));
        SBProfilHoriz->setEnabled(rozsah > 0);
    }
    if (!autoY) {
        const int rozsah = IProfil->height() - PProfil->height() + (!autoX ? vyskaVodorovneho : 0);
        SBProfilVert->setMaximum(std::max(0, rozsah));
        SBProfilVert->setEnabled(rozsah > 0);
    }
    rozmistiProfil();
}

void TForm1::NastavPuntikProfilu()
{
    PuntikProfil->hide();
    PuntikProfiluUmisten = false;
    const std::vector<int> vybrane = LVPruchoziMista->Vybrane();
    if (vybrane.size() != 1 || !Trasa || !Profil || Profil->VratSirku() <= 0 || !(Profil->VratKmNaPixel() > 0) ||
        !(Profil->VratMetruNaPixel() > 0))
        return;
    std::vector<TUzel*> pruchozi;
    for (const platform::TRadek& r : LVPruchoziMista->Model()->Radky())
        pruchozi.push_back(static_cast<TUzel*>(r.Data));
    // The selected item's own occurrence: a place the route passes twice has two dots.
    const std::optional<TMistoNaTrase> m = NajdiPruchoziMisto(*Trasa, pruchozi, vybrane.front());
    if (!m)
        return;
    // The columns and rows of the profile's own places; the end stands in the last column.
    const double sloupec =
        std::clamp(std::trunc(m->Vzdalenost / Profil->VratKmNaPixel()), 0.0, double(Profil->VratSirku() - 1));
    const double radek =
        (Profil->VratVysku() - 1) - (m->Misto->Vyska - Profil->VratNejnizsi()) / Profil->VratMetruNaPixel();
    if (!std::isfinite(radek) || std::fabs(radek) > 1e7)
        return;
    // The dot lies on the profile's picture, so the picture's scrolling moves it along.
    PuntikProfil->move(Profil->LevyOkraj + int(sloupec) - PuntikProfil->width() / 2,
                       Profil->HorniOkraj + int(radek) - PuntikProfil->height() / 2);
    PuntikProfiluUmisten = true;
    if (CekaPuntik)
        return;
    PuntikProfil->show();
    PuntikProfil->raise();
}

void TForm1::ZobrazPosuvnikyMapy()
{
    const bool ano = FNast->Mapa.PosuvneListy;
    if (SBMapaHoriz->isVisibleTo(PMapa) == ano && SBMapaVert->isVisibleTo(PMapa) == ano)
        return;
    SBMapaHoriz->setVisible(ano);
    SBMapaVert->setVisible(ano);
    // The picture takes or gives up the bars' room: the view is bound to its new size.
    if (Mapa) {
        PMapa->layout()->activate();
        PrizpusobVelikost();
        KresliMapu();
    }
}

void TForm1::SBMapaVertScroll(int kod)
{
    if (kod != KonecPosuvu || !Mapa)
        return;
    nactiPosuvnikyMapy();
    Progress->setValue(0);
    KresliMapu();
    Progress->setValue(0);
    AktualizujPravitko();
}

void TForm1::BPriblizitMapuClick()
{
    if (!Mapa)
        return;
    TZoomMapa->stop();
    Mapa->Pribliz(-1, -1);
    TZoomMapa->start();
}

void TForm1::BOddalitMapuClick()
{
    if (!Mapa)
        return;
    TZoomMapa->stop();
    Mapa->Oddal(-1, -1);
    TZoomMapa->start();
}

void TForm1::TZoomMapaTimer()
{
    if (!Mapa)
        return;
    Mapa->NastavPosuvniky();
    Progress->setValue(0);
    KresliMapu();
    Progress->setValue(0);
    AktualizujPravitko();
}

void TForm1::BCelaMapaClick()
{
    if (!Mapa)
        return;
    zobrazCelouMapu();
    Progress->setValue(0);
    KresliMapu();
    Progress->setValue(0);
    AktualizujPravitko();
}

void TForm1::BZoomTrasaClick()
{
    if (!Mapa || !Trasa)
        return;
    zobrazTrasuVMape();
    Progress->setValue(0);
    KresliMapu();
    Progress->setValue(0);
    AktualizujPravitko();
}

void TForm1::TSTrasaChange(int zalozka)
{
    PProfil->hide();
    LVItinerar->hide();
    LVStatistika->hide();
    switch (zalozka) {
    case 0:
        PProfil->show();
        break;
    case 1:
        LVItinerar->show();
        break;
    case 2:
        LVStatistika->show();
        break;
    default:
        break;
    }
}

void TForm1::NastavSirkySloupcu()
{
    const TMeritko m = MeritkoObrazovky(this);
    QHeaderView* h = LVItinerar->header();
    // The diary's itinerary has the same columns less "Čas" (column 2).
    QHeaderView* hd = FDenik ? FDenik->LVItinerar->header() : nullptr;
    const TMeritko md = FDenik ? MeritkoOkna(FDenik) : m;
    for (int i = 0; i < PocetSloupcuItinerare; ++i) {
        const size_t s = size_t(i);
        const int d = i < 2 ? i : i == 2 ? -1 : i - 1;
        if (!FNast->Itinerar.Sloupec[s]) {
            h->resizeSection(i, 0);
            if (hd && d >= 0)
                hd->resizeSection(d, 0);
            continue;
        }
        const int w = FNast->Itinerar.SirkaSloupce[s];
        if (w >= 1) {
            h->resizeSection(i, ZJednotek96(w, m));
            if (hd && d >= 0)
                hd->resizeSection(d, ZJednotek96(w, md));
        } else {
            FNast->Itinerar.SirkaSloupce[s] = NaJednotky96(h->sectionSize(i), m);
        }
    }
}

void TForm1::MHodneCestClick(int detail)
{
    FNast->Mapa.Detail = std::clamp(detail, 1, 5);
    MDetail[size_t(FNast->Mapa.Detail - 1)]->setChecked(true);
    if (Mapa) {
        NastavZobrazeniMapy();
        KresliMapu();
        Progress->setValue(0);
    }
}
