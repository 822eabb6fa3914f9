// Prints the map page of a route over area 900 into a PDF file, through the program's own print
// job and page, with the settings' defaults: the picture of a printed map page for the docs.
//
//   sordana-snimek-tisk AREA_FOLDER OUT.pdf
//
// AREA_FOLDER holds 900.obl; the route is about 12 km through the area's places.
#include <QApplication>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "platform/Kodovani.h"
#include "publishing/Tisk.h"
#include "settings/Nastaveni.h"
#include "tools/TrasaPresOblast.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s AREA_FOLDER OUT.pdf\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The settings' defaults, never the user's own.
    QTemporaryDir tmp;
    QApplication::setOrganizationName(QStringLiteral("Ostriva Software"));
    QApplication::setApplicationName(QStringLiteral("Sordana"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp.filePath(QStringLiteral("config")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp.filePath(QStringLiteral("config")));

    TOblast oblast;
    oblast.NastavSoubor("900");
    if (!oblast.Nacti(argv[1], true, true)) {
        std::fprintf(stderr, "area 900 could not be read from %s\n", argv[1]);
        return 1;
    }
    const std::unique_ptr<TTrasa> trasa = trasapresoblast::NajdiTrasu(oblast, 12, 3);
    TNastaveni nastaveni;
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(QString::fromLocal8Bit(argv[2]));
    tiskarna.setPageOrientation(QPageLayout::Landscape);
    const std::string titulek = platform::utf8ToCp1250("Okruh nad údolím");
    std::string chyba;
    if (!Tiskni(
            tiskarna, titulek,
            [&](QPainter& p, int W, int H, bool) {
                KresliStranuMapy(p, W, H, titulek, oblast, nullptr, trasa.get(), nastaveni, &ILItinerar(), nullptr);
            },
            &chyba)) {
        std::fprintf(stderr, "%s\n", platform::cp1250ToUtf8(chyba).c_str());
        return 1;
    }
    std::printf("route of %.1f km printed to %s\n", trasa->Delka, argv[2]);
    return 0;
}
