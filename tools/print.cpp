// Prints a route file's map, profile, itinerary or statistics into a PDF file without the
// window, with the stored settings of the program and of its print dialogs.
#include <cstdio>
#include <cstring>
#include <string>

#include <QApplication>
#include <QPrinter>

#include "mapview/Piktogramy.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "platform/Kodovani.h"
#include "publishing/Tisk.h"
#include "model/Trasa.h"
#include "settings/Nastaveni.h"
#include "tools/OtevrenaTrasa.h"

namespace {

// Prints one chosen view of a route to PDF. main checks the arguments, loads the settings, opens
// the route with its areas, sets up the printer, and then Tiskni runs a callback that picks the
// drawing function by the kind given. Wrong arguments exit with 2, a failed opening or printing
// with 1.
int Pouziti()
{
    std::fprintf(stderr, "usage: sordana-print map|profile|itinerary|statistics ROUTE_FILE OUT.pdf "
                         "[--map MAP_FOLDER] [--landscape]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return Pouziti();
    const std::string druh = argv[1];
    if (druh != "map" && druh != "profile" && druh != "itinerary" && druh != "statistics")
        return Pouziti();
    const std::filesystem::path soubor = argv[2];
    const std::string vystup = argv[3];
    std::string mapy;
    bool naSirku = false;
    for (int i = 4; i < argc; ++i) {
        // A trailing --map without a folder fails this test and ends in the usage text. If options
        // repeat, the last --map wins.
        if (std::strcmp(argv[i], "--map") == 0 && i + 1 < argc)
            mapy = argv[++i];
        else if (std::strcmp(argv[i], "--landscape") == 0)
            naSirku = true;
        else
            return Pouziti();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set before the settings are loaded, because a default QSettings finds its store by these two
    // names.
    QApplication::setOrganizationName(QStringLiteral("Ostriva Software"));
    QApplication::setApplicationName(QStringLiteral("Sordana"));

    TNastaveni nastaveni;
    nastaveni.NactiZRegistru();
    // A folder given on the command line takes precedence over the stored one.
    if (mapy.empty())
        mapy = nastaveni.Prostredi.SlozkaMap;
    TNazvyKonstant nazvy;
    nazvy.NastavVestavene();

    // Must outlive the printing: the references and the plain pointer taken from it below are used
    // inside the callback.
    otevrenatrasa::TTrasaSOblastmi otevrena;
    // An empty string means success; any other text is the reason for stopping.
    if (const std::string chyba = otevrenatrasa::OtevriTrasu(otevrena, mapy, soubor); !chyba.empty()) {
        std::fprintf(stderr, "sordana-print: %s\n", chyba.c_str());
        return 1;
    }
    TStat& stat = otevrena.stat;
    TOblast* oblast = otevrena.oblast.get();
    TTrasa& trasa = *otevrena.trasa;
    const std::string titulek = trasa.VratNazev(soubor);

    QPrinter tiskarna(QPrinter::HighResolution);
    // Set explicitly so that the output is PDF even when the file name lacks that suffix.
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(QString::fromStdString(vystup));
    tiskarna.setPageOrientation(naSirku ? QPageLayout::Landscape : QPageLayout::Portrait);

    TVolbyItinerare volby = NactiVolbyItinerare();
    std::vector<platform::TRadek> itinerar, statistika;
    RadkyTisku(trasa, nazvy, nastaveni, volby, itinerar, statistika);
    std::string chyba;
    // The itinerary's job is titled with the route's own Nazev, the other kinds with titulek,
    // which still goes onto the itinerary's pages. The callback captures by reference, and the
    // itinerary gets a nested one to start further pages on the same printer.
    const bool ok = Tiskni(
        tiskarna, druh == "itinerary" ? trasa.Nazev : titulek,
        [&](QPainter& p, int W, int H, bool sirka) {
            if (druh == "map")
                KresliStranuMapy(p, W, H, titulek, *oblast, &stat, &trasa, nastaveni, &ILItinerar(), nullptr);
            else if (druh == "profile")
                KresliStranuProfilu(p, W, H, sirka, titulek, trasa, nastaveni, &ILItinerar(), 1.0, nullptr);
            else if (druh == "itinerary")
                KresliItinerar(p, W, H, sirka, titulek, trasa, &ILItinerar(), nazvy, volby.Nepojmenovane,
                               volby.AutoNazev, nastaveni.Prostredi.ZapisPolohy, volby.Sloupce,
                               [&] { tiskarna.newPage(); });
            else
                KresliStatistiku(p, W, H, sirka, titulek, statistika);
        },
        &chyba);
    if (!ok) {
        // The error text is in code page 1250 and is converted for the terminal; the output path
        // is printed as it was given.
        std::fprintf(stderr, "sordana-print: cannot write %s: %s\n", vystup.c_str(),
                     platform::cp1250ToUtf8(chyba).c_str());
        return 1;
    }
    std::printf("%s of \"%s\" printed to %s\n", druh.c_str(), platform::cp1250ToUtf8(titulek).c_str(), vystup.c_str());
    return 0;
}
