// Writes the pictures of the image export for the docs: each page of a route over the demo map
// (profile, map, map with the profile at the right, statistics) with the dialog's first-start
// options, and the speed profile of a real GPS track. Usage: snimek-export GPX_FILE OUT_DIR
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <string>

#include "gps/Gps.h"
#include "gps/GpxCteni.h"
#include "gps/StopaNaTrasu.h"
#include "mapview/Piktogramy.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/ZaznamyGps.h"
#include "platform/Kodovani.h"
#include "publishing/ExportObrazku.h"
#include "publishing/Tisk.h"
#include "settings/Nastaveni.h"
#include "tools/Snimek.h"
#include "tools/TrasaPresOblast.h"
#include "tools/gen/Demo.h"

namespace fs = std::filesystem;

// Builds two sets of drawing inputs and sends both through one local helper that renders a page,
// saves it as a PNG and records failures. The first set comes from a route found over a generated
// demo area, the second from the first track of the GPX file, converted to one route of heights
// and one of speeds. The input structs hold plain pointers to locals of this function, so those
// locals must live until the last page is drawn. Exit code 2 means wrong arguments, 1 any other
// failure.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GPX_FILE OUT_DIR\n", argv[0]);
        return 2;
    }
    const fs::path gpx = argv[1];
    const fs::path vystup = argv[2];
    // Has to come before QApplication is constructed, because Qt picks its platform plugin there.
    // A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    const fs::path demo = tmp.filePath(QStringLiteral("demo")).toStdString();
    // An empty string means the demo map was written; otherwise it holds the error text.
    if (const std::string chyba = gen::vytvorDemo(demo); !chyba.empty()) {
        std::fprintf(stderr, "the demo map could not be written: %s\n", chyba.c_str());
        return 1;
    }
    TOblast oblast;
    oblast.NastavSoubor(std::to_string(gen::kDemoCisla[1]));
    if (!oblast.Nacti(demo / "mapy", true, true)) {
        std::fprintf(stderr, "the demo area could not be read\n");
        return 1;
    }
    const std::unique_ptr<TTrasa> trasa = trasapresoblast::NajdiTrasu(oblast, 12, 3);
    TNastaveni nastaveni;
    TNazvyKonstant nazvy;
    nazvy.NastavVestavene();
    std::vector<platform::TRadek> itinerar, statistika;
    // Only statistika is used further on, for the statistics page.
    RadkyTisku(*trasa, nazvy, nastaveni, TVolbyItinerare(), itinerar, statistika);

    TPodkladyObrazku z;
    z.Trasa = trasa.get();
    z.Oblast = &oblast;
    z.Obrazky = &ILItinerar();
    z.Statistika = &statistika;
    z.ObrazkyStatistiky = &ILStatistika();
    z.Nastaveni = &nastaveni;
    TVolbyObrazku v;
    v.Poloha = PolohaVpravo;
    std::error_code ec;
    fs::create_directories(vystup, ec);
    bool ok = true;
    // A page that yields no picture clears ok and returns, so the pages after it are still tried.
    // v is captured by reference, so all pages share the same options.
    auto uloz = [&](int stranka, const TPodkladyObrazku& podklady, const char* nazev) {
        QImage o;
        const TDuvodObrazku d = VykresliStrankuObrazku(stranka, o, v, podklady);
        if (d != TDuvodObrazku::Nakresleno) {
            std::fprintf(stderr, "%s: nothing drawn (%s)\n", nazev, std::string(IdZpravyObrazku(d)).c_str());
            ok = false;
            return;
        }
        // The save stands left of && so that it runs even after an earlier failure, while ok, once
        // false, stays false.
        ok = o.save(QString::fromStdString((vystup / nazev).string())) && ok;
        std::printf("%s %dx%d\n", nazev, o.width(), o.height());
    };
    uloz(StrankaProfil, z, "export-profil.png");
    uloz(StrankaMapa, z, "export-mapa.png");
    uloz(StrankaMapaProfil, z, "export-mapa-profil.png");
    uloz(StrankaStatistika, z, "export-statistika.png");

    // The speed page of a real track: its route of speeds, the height axis fitted.
    TGpx g;
    NactiZGpx(g, gpx);
    // Taking the first track below needs a non-empty list. The demo pages have been handled by
    // now, so leaving here keeps those already saved.
    if (g.Tracks.VratPocet() == 0) {
        std::fprintf(stderr, "no track in %s\n", gpx.c_str());
        return 1;
    }
    TTrack* stopa = *g.Tracks.begin();
    double maxRychlost = 0;
    // The second argument selects the quantity: 0 gives the route of heights, 1 the route of
    // speeds.
    const auto vysky = PrevedStopuNaTrasu(*stopa, 0, maxRychlost);
    const auto rychlosti = PrevedStopuNaTrasu(*stopa, 1, maxRychlost);
    TPodkladyObrazku s;
    s.Trasa = vysky.get();
    s.TrasaRychlosti = rychlosti.get();
    s.Stopa = stopa;
    s.Obrazky = &ILItinerar();
    s.Nastaveni = &nastaveni;
    uloz(StrankaRychlost, s, "export-rychlost.png");
    if (!ok) {
        std::fprintf(stderr, "the pictures could not all be made\n");
        return 1;
    }
    return 0;
}
