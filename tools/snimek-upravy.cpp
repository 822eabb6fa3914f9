// Renders the main window in editing mode over a generated area twice: while a new path is being
// drawn (two shape points fixed, the rubber line to the mouse, the picking window listing the
// points), and with the map's pop-up menu open on a place, its delete submenu shown.
#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "app/Nastaveni.h"
#include "app/Pravitko.h"
#include "app/Unit1.h"
#include "mapview/Mapa.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "tools/Snimek.h"

namespace {

void Pockej(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

QPoint Pixel(const TUzel* u)
{
    int x = 0, y = 0;
    Form1->Mapa->PrevedNaPixely(u->ZemDelka, u->ZemSirka, x, y);
    return {x, y};
}

// The place with the most paths in the middle of the view.
TUzel* Rozcesti()
{
    TUzel* nej = nullptr;
    for (TUzel* u = Form1->Oblast->Uzly->VratPrvni(); u; u = Form1->Oblast->Uzly->VratDalsi()) {
        const QPoint p = Pixel(u);
        if (p.x() < 150 || p.y() < 120 || p.x() > Form1->PBMapa->width() - 250 || p.y() > Form1->PBMapa->height() - 150)
            continue;
        if (!nej || u->VratPocetHran() > nej->VratPocetHran())
            nej = u;
    }
    return nej;
}

// The window with the given windows laid over it where they stand on the screen.
QImage Snimek(std::initializer_list<QWidget*> navrch)
{
    QImage obraz = Form1->grab().toImage();
    QPainter p(&obraz);
    for (QWidget* w : navrch)
        if (w && w->isVisible())
            p.drawPixmap(Form1->mapFromGlobal(w->mapToGlobal(QPoint(0, 0))), w->grab());
    return obraz;
}

bool Uloz(const QImage& obraz, const char* soubor)
{
    if (obraz.save(QString::fromLocal8Bit(soubor)))
        return true;
    std::fprintf(stderr, "the picture %s could not be written\n", soubor);
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DRAWING.png POPUP.png\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    TOblast* docasna = OknoSOblastiSnimku(tmp, 250);
    if (!docasna)
        return 1;
    // The area opened as the user opens one, so that editing mode can be switched on.
    Form1->Oblast = nullptr;
    delete docasna;
    Form1->Stat->NactiHlavickyOblasti(FNast->Prostredi.SlozkaMap);
    Form1->Stat->OtevreneOblasti.Pridej(NajdiHlavickuOblasti(Form1->Stat->Hlavicky, 12));
    Form1->OtevriOblasti(true);
    if (!Form1->Mapa) {
        std::fprintf(stderr, "the area could not be opened\n");
        return 1;
    }
    Form1->resize(1000, 700);
    Pockej(200);
    Form1->MRezimUprav->trigger();
    Form1->VyskyBodu = {};
    Pockej(200);
    TUzel* misto = Rozcesti();
    if (!misto) {
        std::fprintf(stderr, "no place in the view\n");
        return 1;
    }

    // A path from the place: two shape points, the mouse on its way to a third.
    Form1->activateWindow();
    Form1->MVytvoritCestu->trigger();
    Pockej(100);
    const QPoint a = Pixel(misto);
    const QPoint body[] = {a + QPoint(70, 30), a + QPoint(140, 10), a + QPoint(190, 60)};
    Form1->Image3MouseMove(a.x(), a.y());
    Form1->Image3MouseDown(Qt::LeftButton, a.x(), a.y());
    Form1->Image3MouseUp(Qt::LeftButton, a.x(), a.y());
    for (int i = 0; i < 2; ++i) {
        Form1->Image3MouseMove(body[i].x(), body[i].y());
        Form1->Image3MouseDown(Qt::LeftButton, body[i].x(), body[i].y());
        Form1->Image3MouseUp(Qt::LeftButton, body[i].x(), body[i].y());
    }
    Form1->Image3MouseMove(body[2].x(), body[2].y());
    Pockej(200);
    if (!FPravitko || !FPravitko->Aktivni) {
        std::fprintf(stderr, "the path was not started at the place\n");
        return 1;
    }
    if (!Uloz(Snimek({FPravitko}), argv[1]))
        return 1;
    Form1->UkonciMereni();
    FPravitko->close();
    Form1->KresleniCesty.Zrus();
    Pockej(100);

    // The pop-up menu on the place, its delete submenu open.
    QCursor::setPos(Form1->PBMapa->mapToGlobal(a));
    Form1->Image3MouseDown(Qt::RightButton, a.x(), a.y());
    Pockej(200);
    if (!Form1->PopUpMapa->isVisible() || !Form1->MLocalOdstranit->menuAction()->isVisible()) {
        std::fprintf(stderr, "the pop-up menu did not open with its edit items\n");
        return 1;
    }
    Form1->PopUpMapa->setActiveAction(Form1->MLocalOdstranit->menuAction());
    Pockej(300);
    if (!Form1->MLocalOdstranit->actions().isEmpty())
        Form1->MLocalOdstranit->setActiveAction(Form1->MLocalOdstranit->actions().front());
    Pockej(100);
    const QImage nabidka = Snimek({Form1->PopUpMapa, Form1->MLocalOdstranit});
    Form1->PopUpMapa->hide();
    if (!Uloz(nabidka, argv[2]))
        return 1;
    Form1->TrasaZmenena = false;
    delete Form1;
    return 0;
}
