// Reads and writes GPS files from the command line, for checking the readers and writers against
// other programs.
//
//   sordana-gps read FILE [--points]          (FILE: .gpx, .kml, .kmz, .plt, .wpt or .loc)
//   sordana-gps write gpx ROUTE_FILE OUT [--map MAP_FOLDER] [--speed KMH] [--start "YYYY-MM-DD HH:MM"]
//                         [--what track,route,waypoints] [--heights]
//   sordana-gps write kml|kmz|plt ROUTE_FILE OUT [--map MAP_FOLDER]
//
// `read` prints one line per track "track <points> <name>", per route "route <points> <name>"
// and per waypoint "wpt <lat> <lon> <ele or -> <name>"; with --points one line per point
// "pt <lat> <lon> <ele or -> <local time or ->" after its track or route. The caches of a LOC
// file are listed as waypoints without a height.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "gps/Geocaching.h"
#include "gps/GpxCteni.h"
#include "gps/GpxZapis.h"
#include "gps/Kml.h"
#include "gps/Ozi.h"
#include "gps/Vysky.h"
#include "gps/ZapisTrasy.h"
#include "platform/Cisla.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/TrasyOblasti.h"
#include "tools/OtevrenaTrasa.h"

// Turns the command line into one read or one write. main picks the branch: Cti chooses a reader
// by file extension and lists what it loaded, while ZapisGpx and ZapisCary parse their options,
// load the route through NactiTrasuKZapisu, pass it to a format writer and print the path of the
// written file. Listings go to standard output and messages to standard error, so the output can
// be compared by itself. Bad usage and failures both end with exit code 2. The two writers are
// declared here, outside the unnamed namespace, because main calls them before they are defined.
int ZapisGpx(int argc, char** argv);  // in the writers' part below
int ZapisCary(int argc, char** argv); // KML, KMZ and PLT

namespace {

// Returns the exit code, so a caller can report and leave in one statement.
int Chyba(const std::string& text)
{
    std::fprintf(stderr, "sordana-gps: %s\n", text.c_str());
    return 2;
}

int Pouziti()
{
    std::fputs("usage: sordana-gps read FILE [--points]\n"
               "       sordana-gps write gpx ROUTE_FILE OUT [--map MAP_FOLDER] [--speed KMH]\n"
               "                   [--start \"YYYY-MM-DD HH:MM\"] [--what track,route,waypoints] [--heights]\n"
               "       sordana-gps write kml|kmz|plt ROUTE_FILE OUT [--map MAP_FOLDER]\n",
               stderr);
    return 2;
}

// Gives the extension in lower case with its dot: "trip.GPX" yields ".gpx". A dot before the last
// slash belongs to a folder, so "a.b/trip" yields an empty string.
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

// `bez` holds the addresses of points read without a height, so `b` must be the very object the
// reader stored, not a copy. The set is needed because the height field alone is just a number.
std::string Vyska(const TPlt& b, const std::set<const TPlt*>& bez)
{
    return bez.count(&b) ? "-" : platform::formatGeneral(b.Vyska);
}

std::string Cas(const TPlt& b)
{
    // Date and time both zero stand for a point without a time; a zero in only one of them is
    // still printed.
    if (b.Datum == 0 && b.Cas == 0)
        return "-";
    const platform::TRozlozeni d = platform::decode(b.Datum);
    const platform::TRozlozeni c = platform::decode(b.Cas);
    char t[32];
    std::snprintf(t, sizeof t, "%04d-%02d-%02dT%02d:%02d:%02d", d.rok, d.mesic, d.den, c.hodina, c.minuta, c.sekunda);
    return t;
}

// `druh` is the word that opens each header line, which lets tracks and routes share this listing.
// Names are kept in code page 1250 and converted for output.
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
    // Cache files have a reader class of their own with a different interface, so they are handled
    // before the table of reader functions.
    if (pripona == ".loc") {
        TCteckaKesi kese(VychoziAdresaKesi, false);
        const bool ok = kese.Cti(soubor);
        // A failure without a message means the file could not be opened. With a message, the
        // caches read so far are listed first and the error follows, still with exit code 2.
        if (!ok && kese.Chyba.empty())
            return Chyba(soubor + ": the file cannot be opened");
        for (const auto& w : kese.Kese)
            std::printf("wpt %s %s - %s\n", platform::formatGeneral(w->ZemSirka).c_str(),
                        platform::formatGeneral(w->ZemDelka).c_str(), platform::cp1250ToUtf8(w->Nazev).c_str());
        if (!kese.Chyba.empty())
            return Chyba(soubor + ": " + kese.Chyba);
        return 0;
    }
    using TCtecka = TVysledekGpx (*)(TGpx&, const std::filesystem::path&, const TSluzbaVysek*);
    // The readers share one signature, so a single pointer serves for all formats; null marks an
    // unknown extension.
    const TCtecka ctecka = pripona == ".gpx" ? &NactiZGpx
                           : pripona == ".kml" ? &NactiZKml
                           : pripona == ".kmz" ? &NactiZKmz
                           : pripona == ".plt" ? &NactiZPlt
                           : pripona == ".wpt" ? &NactiZWpt
                                               : nullptr;
    if (!ctecka)
        return Chyba(soubor + ": no reader for files of type \"" + pripona + "\"");
    TGpx gpx;
    gpx.NazevSouboru = soubor;
    // No elevation service is passed, so the listing can show which heights the file lacks.
    const TVysledekGpx r = ctecka(gpx, soubor, nullptr);
    // Only an unopened file stops here. An error met later in the file is reported after the
    // listing, so what was read is still shown.
    if (!r.Otevreno)
        return Chyba(soubor + ": " + (r.Chyba.empty() ? std::string("the file cannot be opened") : r.Chyba));
    const std::set<const TPlt*> bez(r.BezVysky.begin(), r.BezVysky.end());
    VypisTracky("track", gpx.Tracks, body, bez);
    VypisTracky("route", gpx.Routes, body, bez);
    for (const TWpt* w : gpx.Wpts)
        std::printf("wpt %s %s %s %s\n", platform::formatGeneral(w->ZemSirka).c_str(),
                    platform::formatGeneral(w->ZemDelka).c_str(), Vyska(*w, bez).c_str(),
                    platform::cp1250ToUtf8(w->Nazev).c_str());
    // Left-out points are only a notice and do not change the exit code.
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
    // A format outside this list falls through to the usage text.
    if (prikaz == "write" && argc >= 3)
        for (const char* format : {"kml", "kmz", "plt"})
            if (std::string_view(argv[2]) == format)
                return ZapisCary(argc, argv);
    return Pouziti();
}

namespace {

// "YYYY-MM-DD HH:MM" as a local date-time.
std::optional<platform::TDatumCas> Start(std::string_view t)
{
    // The length is tested first, because the fixed positions read here and below rely on all 16
    // characters being there.
    if (t.size() != 16 || t[4] != '-' || t[7] != '-' || t[10] != ' ' || t[13] != ':')
        return std::nullopt;
    const auto r = platform::parseInt(t.substr(0, 4)), m = platform::parseInt(t.substr(5, 2)),
               d = platform::parseInt(t.substr(8, 2)), h = platform::parseInt(t.substr(11, 2)),
               n = platform::parseInt(t.substr(14, 2));
    if (!r || !m || !d || !h || !n)
        return std::nullopt;
    // The encoders have the last word: numbers that form no date or time give an empty result as
    // well.
    const auto den = platform::encodeDate(*r, *m, *d);
    const auto cas = platform::encodeTime(*h, *n, 0);
    if (!den || !cas)
        return std::nullopt;
    return *den + *cas;
}

// Reads the route file; an older one names its area, which comes from the map. Empty when the
// route is in `v`, else the reason.
std::string NactiTrasuKZapisu(const std::filesystem::path& trasaSoubor, const std::filesystem::path& mapa,
                              TOblast& oblast, TVysledekTrasy& v)
{
    // The extension is compared exactly, so ".T" takes the other branch. Without a map folder, the
    // folder of the route file stands in for it.
    if (trasaSoubor.extension() == ".t") {
        // A separate route file carries its own places and paths.
        v = NactiSamostatnouTrasu(oblast, mapa.empty() ? trasaSoubor.parent_path() : mapa, trasaSoubor, true, true);
    } else {
        // The order matters: the file first tells its area numbers, the first of them is loaded
        // from the map, and only then can the route be read against that area.
        const TOblastiTrasy o = VratOblastiTrasy(trasaSoubor);
        if (o.chyba)
            return trasaSoubor.string() + ": " + platform::cp1250ToUtf8(o.chyba->Zprava());
        if (mapa.empty() || o.cisla.empty())
            return trasaSoubor.string() + ": an older route file needs its area: give --map MAP_FOLDER";
        oblast.NastavSoubor(o.cisla.front());
        const auto n = oblast.Nacti(mapa, true, true);
        if (!n)
            return platform::cp1250ToUtf8(n.Chyba);
        v = NactiTrasu(oblast, trasaSoubor);
    }
    // Both branches meet here. The null test has to come before the last check, which dereferences
    // the route.
    if (v.chyba)
        return trasaSoubor.string() + ": " + platform::cp1250ToUtf8(v.chyba->Zprava());
    if (!v.trasa)
        return trasaSoubor.string() + ": the file holds no route";
    if (const std::string chyba = otevrenatrasa::ChybaTrasy(*v.trasa); !chyba.empty())
        return trasaSoubor.string() + ": " + chyba;
    return {};
}

} // namespace

int ZapisCary(int argc, char** argv)
{
    if (argc < 5)
        return Pouziti();
    std::filesystem::path mapa;
    for (int i = 5; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--map" && i + 1 < argc)
            mapa = argv[++i];
        else
            return Pouziti();
    }
    // Declared before `v`, so the area is destroyed after the route that was read with it.
    TOblast oblast;
    TVysledekTrasy v;
    if (const std::string chyba = NactiTrasuKZapisu(argv[3], mapa, oblast, v); !chyba.empty())
        return Chyba(chyba);
    const std::string_view format = argv[2];
    // main lets only three formats through, so the last choice can only be "plt".
    const TVysledekZapisuGpx z = format == "kml"   ? UlozDoKml(*v.trasa, argv[4])
                                 : format == "kmz" ? UlozDoKmz(*v.trasa, argv[4])
                                                   : UlozDoPlt(*v.trasa, argv[4]);
    if (!z.Ok)
        return Chyba(z.Chyba);
    std::printf("%s\n", z.Soubor.string().c_str());
    return 0;
}

int ZapisGpx(int argc, char** argv)
{
    if (argc < 5)
        return Pouziti();
    const std::filesystem::path trasaSoubor = argv[3];
    const std::filesystem::path vystup = argv[4];
    std::filesystem::path mapa;
    TVolbyGpx volby;
    // Without --start the track begins at the current time.
    volby.Start = platform::now();
    bool vysky = false;
    for (int i = 5; i < argc; ++i) {
        const std::string_view a = argv[i];
        // An option that needs a value but stands last matches no branch and ends in the usage
        // text.
        const bool maHodnotu = i + 1 < argc;
        if (a == "--heights") {
            vysky = true;
        } else if (a == "--map" && maHodnotu) {
            mapa = argv[++i];
        } else if (a == "--speed" && maHodnotu) {
            const std::optional<double> v = platform::parseDouble(argv[++i]);
            if (!v)
                return Chyba(std::string("the speed is not a number: ") + argv[i]);
            volby.Rychlost = *v;
        } else if (a == "--start" && maHodnotu) {
            const auto s = Start(argv[++i]);
            if (!s)
                return Chyba(std::string("the start is not \"YYYY-MM-DD HH:MM\": ") + argv[i]);
            volby.Start = *s;
        } else if (a == "--what" && maHodnotu) {
            // The listed kinds are switched on with the options' point choices, the rest off.
            for (int& c : volby.CoExportovat)
                c = -std::abs(c == 0 ? 1 : c);
            // By now every choice is negative, which means off, while its size keeps the chosen
            // variant; a 0 has become -1 so that there is something to switch on. From 2, 0, -1
            // the loop makes -2, -1, -1, and "track" then turns the middle one to 1.
            std::string_view co = argv[++i];
            // Takes one name per comma. A trailing comma is ignored, an empty name between commas
            // is an error, and an empty list leaves everything off.
            while (!co.empty()) {
                const std::size_t carka = co.find(',');
                const std::string_view druh = co.substr(0, carka);
                const int k = druh == "waypoints" ? 0 : druh == "track" ? 1 : druh == "route" ? 2 : -1;
                if (k < 0)
                    return Chyba("unknown kind in --what: " + std::string(druh));
                volby.CoExportovat[static_cast<std::size_t>(k)] = std::abs(volby.CoExportovat[static_cast<std::size_t>(k)]);
                co = carka == std::string_view::npos ? std::string_view{} : co.substr(carka + 1);
            }
            // For the track, off is written as 0 and not as a negative number.
            if (volby.CoExportovat[1] < 0)
                volby.CoExportovat[1] = 0;
        } else {
            return Pouziti();
        }
    }

    TOblast oblast;
    TVysledekTrasy v;
    if (const std::string chyba = NactiTrasuKZapisu(trasaSoubor, mapa, oblast, v); !chyba.empty())
        return Chyba(chyba);

    const TSluzbaVysek sluzba = NactiSluzbuVysek();
    // The service is handed over only with --heights; a null pointer means that none is used.
    const TVysledekZapisuGpx z = UlozDoGpx(*v.trasa, vystup, volby, TNazvyKonstant::Vestavene(), vysky ? &sluzba : nullptr);
    if (!z.Ok)
        return Chyba(z.Chyba);
    // Missing heights do not fail the run: the file has been written, so a notice is printed and
    // the exit code stays 0.
    if (!z.ChybaVysek.empty())
        std::fprintf(stderr, "sordana-gps: no heights from the elevation service: %s\n", z.ChybaVysek.c_str());
    std::printf("%s\n", z.Soubor.string().c_str());
    return 0;
}
