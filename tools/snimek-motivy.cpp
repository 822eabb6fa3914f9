// Renders the main window over a generated area with a route shown and the profile's pop-up menu
// opened by a right click, its colour-motif submenu open over three motif files, and writes the
// window with both menus laid over it.
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "mapview/Mapa.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "route/Profil.h"
#include "tools/Snimek.h"
#include "tools/TrasaPresOblast.h"

namespace {

// Events for a while, so that a menu opened by code is laid out and shown.
void Pockej(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

int main(int argc, char** argv)
{
    const auto argumenty = CtiArgumentySnimku(argc, argv);
    if (!argumenty)
        return 2;
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    TOblast* o = OknoSOblastiSnimku(tmp, 900);
    if (!o)
        return 1;
    // Three motifs in the motif folder, and a note that is no motif.
    const std::filesystem::path motivy = tmp.filePath(QStringLiteral("Motivy")).toStdString();
    std::filesystem::create_directories(motivy);
    const std::pair<const char*, const char*> soubory[] = {
        {"Podzim.ini", "[Profil]\nBarvaZeme1=1399149\nBarvaZeme2=10079487\n"},
        {"Noc.ini", "[Profil]\nBarvaNebe1=3342336\nBarvaNebe2=6697728\nBarvaPodkladu=3342336\n"},
        {"Zima.ini", "[Profil]\nBarvaZeme1=14737632\nBarvaZeme2=16777215\n"},
        {"poznamka.txt", ""}};
    for (const auto& [jmeno, obsah] : soubory)
        std::ofstream(motivy / jmeno) << obsah;
    FNast->SlozkaMotivu = motivy;

    Form1->Mapa = new TMapa;
    Form1->NastavZobrazeniMapy();
    Form1->PrizpusobVelikost();
    Form1->BCelaMapaClick();
    Form1->NastavTitulek();
    Form1->Trasa = trasapresoblast::NajdiTrasu(*o, 12).release();
    Form1->ZobrazOtevrenouTrasu();
    Form1->BZoomTrasaClick();
    QApplication::processEvents();
    if (!Form1->Profil) {
        std::fprintf(stderr, "the route has no profile\n");
        return 1;
    }

    // A right click a little into the profile, then the motif submenu as the mouse opens it.
    const QPoint klik(Form1->Profil->LevyOkraj + 60, Form1->IProfil->height() / 2);
    Form1->activateWindow();
    QApplication::setActiveWindow(Form1);
    QCursor::setPos(Form1->IProfil->mapToGlobal(klik));
    Form1->IProfilMouseDown(Qt::RightButton, {}, klik.x(), klik.y());
    Pockej(200);
    if (!Form1->PopUpMapa->isVisible() || !Form1->MMotivProfilu->menuAction()->isVisible()) {
        std::fprintf(stderr, "the profile's menu did not open with its motifs\n");
        return 1;
    }
    Form1->PopUpMapa->setActiveAction(Form1->MMotivProfilu->menuAction());
    Pockej(300);
    if (!Form1->MMotivProfilu->isVisible()) {
        std::fprintf(stderr, "the motif submenu did not open\n");
        return 1;
    }
    if (!Form1->MMotivProfilu->actions().isEmpty())
        Form1->MMotivProfilu->setActiveAction(Form1->MMotivProfilu->actions().front());
    Pockej(100);

    QImage obraz = Form1->grab().toImage();
    {
        QPainter p(&obraz);
        for (QMenu* m : {Form1->PopUpMapa, Form1->MMotivProfilu})
            p.drawPixmap(Form1->mapFromGlobal(m->pos()), m->grab());
        // The cursor's tip on the chosen motif, as the screen would show it.
        const QRect r = Form1->MMotivProfilu->actionGeometry(Form1->MMotivProfilu->actions().front());
        const QPoint k = Form1->mapFromGlobal(Form1->MMotivProfilu->mapToGlobal(r.center()));
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({k, k + QPoint(0, 16), k + QPoint(4, 12), k + QPoint(10, 12)}));
    }
    Form1->PopUpMapa->hide();
    if (!obraz.save(argumenty->vystup)) {
        std::fprintf(stderr, "the picture could not be written\n");
        return 1;
    }
    Form1->TrasaZmenena = false;
    delete Form1;
    return 0;
}
