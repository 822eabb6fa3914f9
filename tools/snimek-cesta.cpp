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
#include <filesystem>
#include <string>

#include "app/Cesta.h"
#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "app/Zprava.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "platform/Registr.h"
#include "tools/Snimek.h"
#include "tools/gen/Demo.h"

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
    const std::filesystem::path demo = tmp.filePath(QStringLiteral("demo")).toStdString();
    if (const std::string chyba = gen::vytvorDemo(demo); !chyba.empty()) {
        std::fprintf(stderr, "the demo map could not be written: %s\n", chyba.c_str());
        return 1;
    }
    {
        platform::TRegistr reg;
        reg.WriteCesta("Prostredi", "SlozkaMap", (demo / "mapy").string() + "/");
        reg.WriteString("Form1", "OtevrenaOblast", std::to_string(gen::kDemoCisla[0]));
        reg.WriteInteger("Mapa", "Detail", 5);
        reg.Sync();
    }
    FZprava = new TFZprava;
    FNast = new TFNast;
    auto* okno = new TForm1;
    Form1 = okno;
    okno->pripojOblasti();
    okno->resize(1000, 700);
    okno->show();
    QApplication::processEvents();
    if (!okno->Oblast)
        okno->OtevriOblastiZMinule(true);
    if (!okno->Oblast || !FCesta) {
        std::fprintf(stderr, "no demo area opened\n");
        return 1;
    }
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
    if (FCesta->LVTvar->topLevelItemCount() > 2)
        FCesta->LVTvar->setCurrentItem(FCesta->LVTvar->topLevelItem(2));
    FCesta->ObnovNahled();
    if (!Uloz(FCesta, QString::fromLocal8Bit(argv[1])))
        return 1;
    if (argc >= 3) {
        FCesta->PCData->setCurrentIndex(1);
        FCesta->ObnovNahled();
        if (!Uloz(FCesta, QString::fromLocal8Bit(argv[2])))
            return 1;
    }
    FCesta->BStornoClick();
    FCesta->Dokonci();
    std::printf("path %d: %d shape points, %d profile points\n", cesta->ID, cesta->Tvar->VratPocet(),
                cesta->Profil->VratPocet());
    return 0;
}
