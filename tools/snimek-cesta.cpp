// Takes pictures of the path dialog filled from the demo map: the demo map is written into a
// scratch folder, its area opened in the main window with editing on, and the dialog opened on
// the path with the most shape points; the "Tvar" tab goes into the first picture and the
// "Profil" tab into the second, when given.
//
//   sordana-snimek-cesta TVAR.png [PROFIL.png]
#include <QApplication>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <cstdio>

#include "app/Cesta.h"
#include "app/Unit1.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "tools/Snimek.h"

namespace {

bool Uloz(QWidget* okno, const QString& soubor)
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    if (!okno->grab().toImage().save(soubor)) {
        std::fprintf(stderr, "%s could not be written\n", soubor.toLocal8Bit().constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s TVAR.png [PROFIL.png]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    TForm1* okno = OknoSDememSnimku(tmp, 1000, 700);
    if (!okno || !FCesta)
        return 1;
    THrana* cesta = nullptr;
    for (THrana* h = okno->Oblast->Hrany->VratPrvni(); h; h = okno->Oblast->Hrany->VratDalsi())
        if (h->Uzel1 && h->Uzel2 && (!cesta || h->Tvar->VratPocet() + h->Profil->VratPocet() >
                                                   cesta->Tvar->VratPocet() + cesta->Profil->VratPocet()))
            cesta = h;
    if (!cesta) {
        std::fprintf(stderr, "the demo area has no path\n");
        return 1;
    }
    FCesta->resize(900, 600);
    FCesta->show();
    QApplication::processEvents();
    FCesta->Otevri(1, okno->Oblast, okno->Stat, cesta, &okno->Nazvy);
    FCesta->ObnovNahled();
    // One row selected: its point carries the map's marker.
    if (FCesta->LVTvar->topLevelItemCount() > 2)
        FCesta->LVTvar->setCurrentItem(FCesta->LVTvar->topLevelItem(2));
    if (!Uloz(FCesta, QString::fromLocal8Bit(argv[1])))
        return 1;
    if (argc >= 3) {
        FCesta->PCData->setCurrentIndex(1);
        FCesta->ObnovNahled();
        if (FCesta->LVProfil->topLevelItemCount() > 5)
            FCesta->LVProfil->setCurrentItem(FCesta->LVProfil->topLevelItem(5));
        if (!Uloz(FCesta, QString::fromLocal8Bit(argv[2])))
            return 1;
    }
    FCesta->BStornoClick();
    FCesta->Dokonci();
    std::printf("path %d: %d shape points, %d profile points\n", cesta->ID, cesta->Tvar->VratPocet(),
                cesta->Profil->VratPocet());
    return 0;
}
