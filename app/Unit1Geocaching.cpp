// The main window's commands of the geocache window: opening and closing it beside the map,
// importing cache files, a cache file named on the command line and a cache clicked on the map.
#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "app/Geocaching.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "app/Unit1Udalosti.h"

void TForm1::pripojGeocaching()
{
    connect(MGeocaching, &QAction::triggered, this, [this] { Bezpecne([&] { MGeocachingClick(); }); });
    connect(BGeocaching, &QAbstractButton::clicked, this, [this] { Bezpecne([&] { MGeocachingClick(); }); });
    connect(Geocache1, &QAction::triggered, this, [this] { Bezpecne([&] { Geocache1Click(); }); });
    FGeocaching->Prekresli = [this] {
        KresliMapu();
        AktualizujPravitko();
    };
}

namespace {

// Between the window and the main window's edges, pixels.
constexpr int Okraj = 8;

// At the lower right of the main window's client area, where it does not cover the GPS window
// placed at the upper left, then shown with its objects.
void UkazOkno(TForm1& f)
{
    const QPoint pravyDolni = f.mapToGlobal(QPoint(f.width(), f.height()));
    const QSize velikost = FGeocaching->frameGeometry().size();
    const QPoint levyHorni = f.mapToGlobal(QPoint(0, f.PHorni->height()));
    FGeocaching->move(std::max(levyHorni.x(), pravyDolni.x() - velikost.width() - Okraj),
                      std::max(levyHorni.y(), pravyDolni.y() - velikost.height() - Okraj));
    FGeocaching->Zobraz(f.Oblast, f.Mapa, f.Stat, f.Trasa, f.MGeocaching, f.BGeocaching, f.Progress);
}

} // namespace

void TForm1::MGeocachingClick()
{
    // The item ticks itself when triggered; the window's visibility tells what to do.
    if (FGeocaching->isVisible()) {
        FGeocaching->close();
        return;
    }
    UkazOkno(*this);
    if (FGeocaching->LVKese->Model()->VratPocet() == 0)
        FGeocaching->NactiKese(std::string());
}

void TForm1::Geocache1Click()
{
    const bool videt = FGeocaching->isVisible();
    if (!videt)
        UkazOkno(*this);
    if (!FGeocaching->NactiKese(std::string()) && !videt)
        FGeocaching->close();
}

void TForm1::OtevriKesePriStartu(const std::filesystem::path& soubor)
{
    UkazOkno(*this);
    if (!FGeocaching->NactiKese(soubor.string()))
        FGeocaching->close();
}

void TForm1::UkazKes(TWpt* kes)
{
    if (!FGeocaching->isVisible())
        UkazOkno(*this);
    FGeocaching->VyberKes(kes);
}
