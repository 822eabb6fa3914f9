// Draws the elevation profile of a route over a generated area into a PNG file, the way the main
// window shows it with path styles, pictograms, names and marking strips switched on.
#include <cstdio>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "route/Profil.h"
#include "tools/TrasaPresOblast.h"
#include "tools/gen/Generator.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: sordana-profile OUTPUT.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    gen::Nastaveni n;
    n.mist = 600;
    n.seed = 7;
    n.cislo = 42;
    const std::unique_ptr<TOblast> oblast = gen::vytvorOblast(gen::rozvrhni(n));
    const std::unique_ptr<TTrasa> trasa = trasapresoblast::NajdiTrasu(*oblast, 24.0, 3);
    if (trasa->Delka <= 0) {
        std::fprintf(stderr, "sordana-profile: no route in the generated area\n");
        return 1;
    }

    // The colours and switches of the settings' defaults, with the curve in path styles.
    const TPismoProfilu pismo{QFont(QStringLiteral("Calibri"), 10), 0x000000};
    TProfil profil;
    profil.NastavZobrazeni(true, true, true, true, true, true, false, true, &pismo, false, true, false, true);
    profil.NastavBarvy(true, 0x9F6B00, 0x9FE2FF, true, 0x9F6B00, 0xFFFFFF, 0x9F6B00, 0x9F9E6E, 0x9FE2FF,
                       0x000000, 0xFFFFFF);
    QPainter painter;
    std::string meritko;
    profil.NastavOsy(&painter, nullptr, true, true, false, false, true, true, &meritko, 1.0, 1.0, nullptr);
    profil.SpocitejMeritko(*trasa, 1200, 300, 0, 1000);

    QImage obraz(profil.VratSirku() + 40, profil.VratVysku() + 40, QImage::Format_RGB32);
    painter.begin(&obraz);
    profil.Vykresli(&ILItinerar(), obraz.width(), obraz.height(), 0, 100);
    painter.end();

    QSaveFile soubor(QString::fromLocal8Bit(argv[1]));
    if (!soubor.open(QIODevice::WriteOnly) || !obraz.save(&soubor, "PNG") || !soubor.commit()) {
        std::fprintf(stderr, "sordana-profile: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("route %.2f km over %d legs, scale %s, picture %d x %d\n", trasa->Delka,
                trasa->Hrany->VratPocet(), meritko.c_str(), obraz.width(), obraz.height());
    return 0;
}
