// Renders the main window over a generated area with a route shown and the mouse resting on one
// of the route's places, and writes the window with the place's hover bubble laid over it.
#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/Bubliny.h"
#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "mapview/Mapa.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/Uzel.h"
#include "tools/Snimek.h"
#include "tools/TrasaPresOblast.h"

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
    Form1->Mapa = new TMapa;
    Form1->NastavZobrazeniMapy();
    Form1->PrizpusobVelikost();
    Form1->BCelaMapaClick();
    Form1->NastavTitulek();
    Form1->Trasa = trasapresoblast::NajdiTrasu(*o, 12).release();
    Form1->ZobrazOtevrenouTrasu();
    Form1->BZoomTrasaClick();
    QApplication::processEvents();

    // A named place of the route's middle, where the bubble lists its kilometre.
    const std::vector<TUzel*> mista = MistaTrasy(*Form1->Trasa);
    TUzel* misto = nullptr;
    // The place must be one the frame drew and found alone under the cursor.
    for (size_t i = 1; i < mista.size() && !misto; ++i) {
        if (!mista[i] || mista[i]->Nazev.empty() || mista[i]->JeSkrytyDruh())
            continue;
        int px = 0, py = 0;
        Form1->Mapa->PrevedNaPixely(mista[i]->ZemDelka, mista[i]->ZemSirka, px, py);
        if (Form1->Mapa->NajdiMisto(px, py, 10, true, true, false) == mista[i])
            misto = mista[i];
    }
    if (!misto) {
        std::fprintf(stderr, "the route has no named place (%zu places, %zu drawn)\n", mista.size(),
                     Form1->Mapa->UzlyMapy.size());
        return 1;
    }
    int x = 0, y = 0;
    Form1->Mapa->PrevedNaPixely(misto->ZemDelka, misto->ZemSirka, x, y);
    Form1->activateWindow();
    QApplication::setActiveWindow(Form1);
    QCursor::setPos(Form1->PBMapa->mapToGlobal(QPoint(x, y)));
    Form1->OblastKurzoru = 0;
    Form1->Image3MouseMove(x, y);
    Form1->TBublinaTimer();
    QApplication::processEvents();
    if (!FBublinaUzlu || !FBublinaUzlu->isVisible()) {
        std::fprintf(stderr, "no bubble opened over the place (active %d, over the map %d)\n",
                     QApplication::activeWindow() == Form1, Form1->JeKurzorNadMapou());
        return 1;
    }
    QImage obraz = Form1->grab().toImage();
    {
        QPainter p(&obraz);
        p.drawPixmap(Form1->mapFromGlobal(FBublinaUzlu->pos()), FBublinaUzlu->grab());
        // The cursor's tip, as the screen would show it.
        const QPoint k = Form1->mapFromGlobal(QCursor::pos());
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({k, k + QPoint(0, 16), k + QPoint(4, 12), k + QPoint(10, 12)}));
    }
    if (!obraz.save(argumenty->vystup)) {
        std::fprintf(stderr, "the picture could not be written\n");
        return 1;
    }
    Form1->TrasaZmenena = false;
    delete Form1;
    return 0;
}
