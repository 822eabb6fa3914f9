// The main window's exports without the window: the whole working area's places, paths or map
// objects as GPS files, and a route file's itinerary as a CSV table or its XML description.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "gps/ExportOzi.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Trasa.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"
#include "mapview/Piktogramy.h"
#include "publishing/ExportObrazku.h"
#include "publishing/ExportXml.h"
#include "publishing/ItinerarCsv.h"
#include "route/Itinerar.h"
#include "settings/Nastaveni.h"
#include "tools/OtevrenaTrasa.h"

namespace {

int Pouziti()
{
    std::fprintf(stderr, "usage: sordana-export wpt|gpx|plt MAP_FOLDER AREAS OUT [--kind TAG]\n"
                         "       sordana-export itinerary ROUTE_FILE OUT.csv [--map MAP_FOLDER]\n"
                         "       sordana-export xml ROUTE_FILE OUT.xml [--map MAP_FOLDER]\n");
    return 2;
}

int Chyba(const std::string& text)
{
    std::fprintf(stderr, "sordana-export: %s\n", text.c_str());
    return 1;
}

int Vysledek(const TVysledekZapisuGpx& r)
{
    if (!r.Ok)
        return Chyba(r.Chyba);
    std::printf("%s\n", r.Soubor.string().c_str());
    return 0;
}

// The areas "N[;M...]" of the folder joined into one working area.
int ExportOblasti(const std::string& druh, int argc, char** argv)
{
    if (argc < 5)
        return Pouziti();
    const std::filesystem::path slozka = argv[2];
    const std::string oblasti = argv[3];
    const std::filesystem::path vystup = argv[4];
    int vyber = -1;
    for (int i = 5; i < argc; ++i) {
        if (std::strcmp(argv[i], "--kind") == 0 && i + 1 < argc && druh == "plt") {
            const auto k = platform::parseInt(argv[++i]);
            if (!k || *k < 0 || *k > 37)
                return Pouziti();
            vyber = static_cast<int>(*k);
        } else {
            return Pouziti();
        }
    }
    TStat stat;
    for (const std::string& chyba : stat.NactiHlavickyOblasti(slozka).Chyby)
        std::fprintf(stderr, "sordana-export: %s\n", platform::cp1250ToUtf8(chyba).c_str());
    if (const std::string chybi = ZjistiChybejiciOblast(slozka, oblasti); !chybi.empty())
        return Chyba("area " + chybi + " is not in " + slozka.string());
    std::size_t od = 0;
    while (od <= oblasti.size()) {
        std::size_t konec = oblasti.find(';', od);
        if (konec == std::string::npos)
            konec = oblasti.size();
        if (konec > od)
            stat.OtevreneOblasti.Pridej(
                NajdiHlavickuOblasti(stat.Hlavicky, *platform::parseInt(oblasti.substr(od, konec - od))));
        od = konec + 1;
    }
    if (stat.OtevreneOblasti.VratPocet() == 0)
        return Pouziti();
    std::unique_ptr<TOblast> nic;
    TVysledekSpojeni spojeni = stat.NactiOblasti(slozka, nic, nullptr);
    if (!spojeni.Ok())
        return Chyba(platform::cp1250ToUtf8(spojeni.Chyba));
    TOblast& oblast = *spojeni.Oblast;
    if (druh == "wpt")
        return Vysledek(UlozMistaDoWpt(*oblast.Uzly, vystup));
    if (druh == "gpx")
        return Vysledek(UlozCestyDoGpx(*oblast.Hrany, vystup));
    if (vyber >= 0)
        return Vysledek(UlozObjektyDoPlt(*oblast.Entity, vystup, vyber));
    return Vysledek(UlozCestyDoPlt(*oblast.Hrany, vystup));
}

// The XML description with its two pictures, through the XML export dialog's own code path with
// its first sizes and quality.
int ExportXml(const otevrenatrasa::TTrasaSOblastmi& t, const std::filesystem::path& vystup,
              const std::vector<platform::TRadek>& statistika, const TNazvyKonstant& nazvy, const TNastaveni& nastaveni)
{
    const TSouboryXml soubory = SouboryXml(vystup);
    TPodkladyObrazku z;
    z.Trasa = t.trasa.get();
    z.Oblast = t.oblast.get();
    z.Stat = const_cast<TStat*>(&t.stat);
    z.Obrazky = &ILItinerar();
    z.Nastaveni = &nastaveni;
    z.RezimGps = 0;
    TVolbyXml volby;
    volby.AutoNazev = nastaveni.Itinerar.AutoNazev;
    volby.ZapisPolohy = nastaveni.Prostredi.ZapisPolohy;
    const TVysledekExportuXml r = ExportujXml(soubory, z, TObrazkyXml{}, statistika, nazvy, volby);
    if (r.Duvod != TDuvodObrazku::Nakresleno)
        return Chyba("the route's pictures cannot be drawn");
    if (!r.Ok)
        return Chyba("cannot write " + r.Soubor.string() + ": " + r.Chyba);
    std::printf("%s\n", soubory.Xml.string().c_str());
    return 0;
}

int ExportTrasy(int argc, char** argv)
{
    if (argc < 4)
        return Pouziti();
    const std::filesystem::path soubor = argv[2];
    const std::filesystem::path vystup = argv[3];
    std::string mapy;
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--map") == 0 && i + 1 < argc)
            mapy = argv[++i];
        else
            return Pouziti();
    }
    TNastaveni nastaveni;
    TNazvyKonstant nazvy;
    otevrenatrasa::NactiNastaveni(nastaveni, nazvy, mapy);
    otevrenatrasa::TTrasaSOblastmi otevrena;
    if (const std::string chyba = otevrenatrasa::OtevriTrasu(otevrena, mapy, soubor); !chyba.empty())
        return Chyba(chyba);
    const TTrasa& trasa = *otevrena.trasa;
    std::vector<platform::TRadek> itinerar, statistika;
    VyplnItinerar(trasa, &itinerar, nazvy, nastaveni, false, statistika, nullptr, 0);
    if (std::strcmp(argv[1], "xml") == 0)
        return ExportXml(otevrena, vystup, statistika, nazvy, nastaveni);
    std::vector<TSloupecItinerare> sloupce;
    for (int c = 0; c < PocetSloupcuItinerare; ++c)
        sloupce.push_back({platform::utf8ToCp1250(SloupceItinerare[c]), VychoziSirkySloupcuItinerare[c]});
    return Vysledek(UlozItinerarDoCsv(vystup, sloupce, itinerar, trasa, nazvy));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Pouziti();
    const std::string druh = argv[1];
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ostriva Software"));
    QApplication::setApplicationName(QStringLiteral("Sordana"));
    if (druh == "wpt" || druh == "gpx" || druh == "plt")
        return ExportOblasti(druh, argc, argv);
    if (druh == "itinerary" || druh == "xml")
        return ExportTrasy(argc, argv);
    return Pouziti();
}
