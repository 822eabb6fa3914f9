// Takes a picture of the image export dialog opened from the main window's menu for a route over
// a generated area, on its "Mapa a profil" page with the profile below the map.
// Usage: snimek-export-dialog OUT.png [--cekat SECONDS]
#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "app/ExportObr.h"
#include "mapview/Mapa.h"
#include "model/Trasa.h"
#include "tools/Snimek.h"
#include "tools/TrasaPresOblast.h"

int main(int argc, char** argv)
{
    const auto a = CtiArgumentySnimku(argc, argv);
    if (!a)
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    TOblast* o = OknoSOblastiSnimku(tmp, 300);
    if (!o)
        return 1;
    Form1->resize(1000, 720);
    Form1->Mapa = new TMapa;
    Form1->NastavZobrazeniMapy();
    Form1->PrizpusobVelikost();
    Form1->Trasa = trasapresoblast::NajdiTrasu(*o, 10, 3).release();
    Form1->Trasa->Nazev = "Okruh po hřebenech";
    Form1->ZobrazOtevrenouTrasu();
    QApplication::processEvents();

    bool ok = false;
    QTimer::singleShot(0, [&] {
        TFExportObr& e = *FExportObr;
        e.resize(760, 760);
        e.SESirkaMapyProfilu->setValue(600);
        e.SEVyskaMapyProfilu->setValue(500);
        e.SETloustkaMapyProfilu->setValue(150);
        e.RBDole->setChecked(true);
        e.PC->setCurrentWidget(e.TSMapaProfil);
        for (int i = 0; i < 10; ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        ok = e.grab().save(a->vystup);
        QTimer::singleShot(a->cekat * 1000, &e, [&e] { e.BStorno->click(); });
    });
    Form1->MExportObrazku->trigger();
    Form1->TrasaZmenena = false;
    if (!ok) {
        std::fprintf(stderr, "the picture could not be written\n");
        return 1;
    }
    delete Form1;
    return 0;
}
