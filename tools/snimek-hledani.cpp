// Renders the main window after a route was found on the demo map: three passing places added,
// "Hledat" pressed; writes the picture, and with --cekat stays on screen for that many seconds,
// so the screen itself can be captured.
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Nastaveni.h"
#include "tools/Snimek.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Trasa.h"
#include "tools/gen/Demo.h"
#include "tools/gen/PruchoziMista.h"

int main(int argc, char** argv)
{
    const auto argumenty = CtiArgumentySnimku(argc, argv);
    if (!argumenty)
        return 2;
    const QString vystup = argumenty->vystup;
    const int cekat = argumenty->cekat;

    QApplication app(argc, argv);
    // Settings and maps in a scratch folder: the user's own are never read or touched.
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    const std::filesystem::path demo = tmp.filePath(QStringLiteral("demo")).toStdString();
    const std::string chyba = gen::vytvorDemo(demo);
    if (!chyba.empty()) {
        std::fprintf(stderr, "the demo map could not be written: %s\n", chyba.c_str());
        return 1;
    }

    Form1 = new TForm1;
    FNast->Prostredi.SlozkaMap = (demo / "mapy").string() + "/";
    // Every path kind, marked or not, as a user who allows them in the settings.
    FNast->Trasa.Typ.fill(true);
    FNast->Trasa.PouzeZnaceneCesty = false;
    FNast->Trasa.Okamzite = false;
    FNast->Profil.AutoX = true;
    Form1->resize(1100, 760);
    Form1->show();
    QApplication::processEvents();

    // The first demo area, opened as the area commands open it.
    Form1->pripojOblasti();
    Form1->Stat->NactiHlavickyOblasti(demo / "mapy");
    THlavickaOblasti* h = NajdiHlavickuOblasti(Form1->Stat->Hlavicky, gen::kDemoCisla[0]);
    if (!h) {
        std::fprintf(stderr, "the demo area is not in the catalogue\n");
        return 1;
    }
    Form1->Stat->OtevreneOblasti.Pridej(h);
    Form1->OtevriOblasti(true);
    QApplication::processEvents();
    if (!Form1->Oblast) {
        std::fprintf(stderr, "the demo area could not be opened\n");
        return 1;
    }

    for (TUzel* u : gen::triPruchoziMista(*Form1->Oblast, 14))
        Form1->PridejPruchoziMisto(Form1->LVPruchoziMista->Model()->VratPocet(), u);
    Form1->BNajdiTrasu->click();
    QApplication::processEvents();
    if (!Form1->Trasa) {
        std::fprintf(stderr, "no route was found\n");
        return 1;
    }
    Form1->LVPruchoziMista->Vyber(1);
    QApplication::processEvents();

    if (!Form1->grab().save(vystup)) {
        std::fprintf(stderr, "the picture could not be written\n");
        return 1;
    }
    if (cekat > 0) {
        QTimer::singleShot(cekat * 1000, &app, &QApplication::quit);
        app.exec();
    }
    Form1->TrasaZmenena = false;
    delete Form1;
    return 0;
}
