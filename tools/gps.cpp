// Reads and writes GPS files from the command line, for checking the readers and writers against
// other programs.
//
//   sordana-gps read FILE [--points]
//   sordana-gps write gpx ROUTE_FILE OUT [--map MAP_FOLDER] [--speed KMH] [--start "YYYY-MM-DD HH:MM"]
//                         [--what track,route,waypoints] [--heights]
//
// `read` prints one line per track "track <points> <name>", per route "route <points> <name>"
// and per waypoint "wpt <lat> <lon> <ele or -> <name>"; with --points one line per point
// "pt <lat> <lon> <ele or -> <local time or ->" after its track or route.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "gps/GpxCteni.h"
#include "gps/Vysky.h"
#include "platform/Cisla.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"

int ZapisGpx(int argc, char** argv); // in the writer's part below

namespace {

int Chyba(const std::string& text)
{
    std::fprintf(stderr, "sordana-gps: %s\n", text.c_str());
    return 2;
}

int Pouziti()
{
    std::fputs("usage: sordana-gps read FILE [--points]\n"
               "       sordana-gps write gpx ROUTE_FILE OUT [--map MAP_FOLDER] [--speed KMH]\n"
               "                   [--start \"YYYY-MM-DD HH:MM\"] [--what track,route,waypoints] [--heights]\n",
               stderr);
    return 2;
}

std::string Pripona(const std::string& soubor)
{
    const std::size_t tecka = soubor.rfind('.');
    const std::size_t lomitko = soubor.rfind('/');
    if (tecka == std::string::npos || (lomitko != std::string::npos && tecka < lomitko))
        return {};
    std::string p = soubor.substr(tecka);
    std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return p;
}

std::string Vyska(const TPlt& b, const std::set<const TPlt*>& bez)
{
    return bez.count(&b) ? "-" : platform::formatGeneral(b.Vyska);
}

std::string Cas(const TPlt& b)
{
    if (b.Datum == 0 && b.Cas == 0)
        return "-";
    const platform::TRozlozeni d = platform::decode(b.Datum);
    const platform::TRozlozeni c = platform::decode(b.Cas);
    char t[32];
    std::snprintf(t, sizeof t, "%04d-%02d-%02dT%02d:%02d:%02d", d.rok, d.mesic, d.den, c.hodina, c.minuta, c.sekunda);
    return t;
}

void VypisTracky(const char* druh, const TTracks& tracky, bool body, const std::set<const TPlt*>& bez)
{
    for (const TTrack* t : tracky) {
        std::printf("%s %d %s\n", druh, t->VratPocet(), platform::cp1250ToUtf8(t->Nazev).c_str());
        if (!body)
            continue;
        for (const TPlt* b : *t)
            std::printf("pt %s %s %s %s\n", platform::formatGeneral(b->ZemSirka).c_str(),
                        platform::formatGeneral(b->ZemDelka).c_str(), Vyska(*b, bez).c_str(), Cas(*b).c_str());
    }
}

int Cti(int argc, char** argv)
{
    if (argc < 3)
        return Pouziti();
    const std::string soubor = argv[2];
    bool body = false;
    for (int i = 3; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--points")
            body = true;
        else
            return Pouziti();
    }
    const std::string pripona = Pripona(soubor);
    if (pripona != ".gpx")
        return Chyba(soubor + ": no reader for files of type \"" + pripona + "\"");
    TGpx gpx;
    gpx.NazevSouboru = soubor;
    const TVysledekGpx r = NactiZGpx(gpx, soubor);
    if (!r.Otevreno)
        return Chyba(soubor + ": the file cannot be opened");
    const std::set<const TPlt*> bez(r.BezVysky.begin(), r.BezVysky.end());
    VypisTracky("track", gpx.Tracks, body, bez);
    VypisTracky("route", gpx.Routes, body, bez);
    for (const TWpt* w : gpx.Wpts)
        std::printf("wpt %s %s %s %s\n", platform::formatGeneral(w->ZemSirka).c_str(),
                    platform::formatGeneral(w->ZemDelka).c_str(), Vyska(*w, bez).c_str(),
                    platform::cp1250ToUtf8(w->Nazev).c_str());
    if (r.BezPolohy > 0)
        std::fprintf(stderr, "sordana-gps: %s: %d points without a latitude or a longitude were left out\n",
                     soubor.c_str(), r.BezPolohy);
    if (!r.Chyba.empty())
        return Chyba(soubor + ": " + r.Chyba);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Pouziti();
    const std::string_view prikaz = argv[1];
    if (prikaz == "read")
        return Cti(argc, argv);
    if (prikaz == "write" && argc >= 3 && std::string_view(argv[2]) == "gpx")
        return ZapisGpx(argc, argv);
    return Pouziti();
}

int ZapisGpx(int, char**)
{
    return Chyba("writing GPX is not built yet");
}
