// Maintainer command: renders a generated area offscreen into a PNG picture with a route, a GPS
// track and waypoints, `mapimage --out FILE [--scale N] [--detail D] [--places N] [--seed S]
// [--size WxH]`; scale 0 (the default) shows the whole area, otherwise 1:N about the middle of
// the route; detail is the map's detail setting 1..5 (3 by default). With `--map MAP_FOLDER
// --areas "N[;M]" [--route ROUTE_FILE] [--center LON,LAT]` it draws installed areas instead,
// joined as the program joins them, about the given centre (the middle of the map by default).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include "gps/Gps.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "settings/Nastaveni.h"
#include "tools/OtevrenaTrasa.h"
#include "tools/gen/Generator.h"
#include "tools/gen/Prochazka.h"

namespace {

int pouziti()
{
    std::fprintf(stderr,
                 "usage: mapimage --out FILE.png [--scale N] [--detail 1..5] [--places N] [--seed S] "
                 "[--size WxH]\n"
                 "       mapimage --out FILE.png --map MAP_FOLDER --areas \"N[;M]\" [--route ROUTE_FILE] "
                 "[--scale N] [--center LON,LAT] [--size WxH] [--detail 1..5]\n");
    return 2;
}

// Writes the picture next to the old one and renames it over it only when complete.
bool Uloz(const QImage& obraz, const std::string& out)
{
    QSaveFile soubor(QString::fromStdString(out));
    if (!soubor.open(QIODevice::WriteOnly) || !obraz.save(&soubor, "PNG") || !soubor.commit()) {
        std::fprintf(stderr, "mapimage: cannot write %s\n", out.c_str());
        return false;
    }
    return true;
}

struct TArgumentyMapy {
    std::filesystem::path slozka, trasa;
    std::vector<int> oblasti;
    bool stred = false;
    double delka = 0, sirka = 0;
};

// Installed areas of a map folder, with the overlays a user sees on screen.
int KresliMapu(const TArgumentyMapy& a, const std::string& out, long long meritko, int detail,
               int w, int h)
{
    TStat stat;
    // An unreadable area file is reported and passed over, as the program does.
    for (const std::string& chyba : stat.NactiHlavickyOblasti(a.slozka).Chyby)
        std::fprintf(stderr, "mapimage: %s\n", chyba.c_str());
    for (int cislo : a.oblasti) {
        THlavickaOblasti* hl = NajdiHlavickuOblasti(stat.Hlavicky, cislo);
        if (!hl) {
            std::fprintf(stderr, "mapimage: area %d is not in %s\n", cislo, a.slozka.c_str());
            return 1;
        }
        stat.OtevreneOblasti.Pridej(hl);
    }
    std::unique_ptr<TOblast> nic;
    TVysledekSpojeni spojeni = stat.NactiOblasti(a.slozka, nic, nullptr);
    if (!spojeni.Ok()) {
        std::fprintf(stderr, "mapimage: %s\n", spojeni.Chyba.c_str());
        return 1;
    }
    std::unique_ptr<TOblast> oblast = std::move(spojeni.Oblast);
    std::unique_ptr<TTrasa> trasa;
    if (!a.trasa.empty()) {
        TVysledekTrasy r = NactiSamostatnouTrasu(*oblast, a.slozka, a.trasa, false, false);
        if (!r.trasa) {
            std::fprintf(stderr, "mapimage: cannot read the route %s\n", a.trasa.c_str());
            return 1;
        }
        const std::string chyba = r.chyba ? platform::cp1250ToUtf8(r.chyba->Zprava()) : otevrenatrasa::ChybaTrasy(*r.trasa);
        if (!chyba.empty()) {
            std::fprintf(stderr, "mapimage: %s: %s\n", a.trasa.c_str(), chyba.c_str());
            return 1;
        }
        trasa = std::move(r.trasa);
    }

    QImage obraz(w, h, QImage::Format_RGB32);
    obraz.setDotsPerMeterX(3780);
    obraz.setDotsPerMeterY(3780);
    QPainter platno(&obraz);
    TMapa m;
    m.Inicializuj(oblast.get(), &stat, &platno, &ILItinerar(), 0, 0, w, h, 10, 1.0, nullptr,
                  nullptr, nullptr, nullptr, nullptr, nullptr);
    const TPismo pismo;
    m.Pismo = &pismo;
    m.Meritko = true;
    m.ListyOblasti = true;
    m.StartTrasy = true;
    m.Antialiasing = true;
    m.Detail = detail;
    m.ZobrazCelouMapu();
    if (meritko > 0)
        m.NastavMeritko(double(meritko));
    const double delka = a.stred ? a.delka : (oblast->Zapad + oblast->Vychod) / 2;
    const double sirka = a.stred ? a.sirka : (oblast->Sever + oblast->Jih) / 2;
    m.DelkaVlevo = delka - w / 2.0 / m.PixeluNaStupenX;
    m.SirkaNahore = sirka + h / 2.0 / m.PixeluNaStupenY;
    m.Vykresli(trasa.get(), nullptr, true, 2);
    platno.end();
    if (!Uloz(obraz, out))
        return 1;
    // The view's corner and zoom, so that a picture's pixel can be turned into a --center.
    std::printf("%s: %dx%d, %s, level %d, %zu objects, %zu segments, west %.6f north %.6f, "
                "%.1f px per degree\n",
                out.c_str(), w, h, m.TextMeritka().c_str(), m.Uroven, m.EntityMapy.size(),
                m.HranyMapy.size(), m.DelkaVlevo, m.SirkaNahore, m.PixeluNaStupenX);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string out;
    TArgumentyMapy mapa;
    long long meritko = 0, detail = 3, mist = 1500, seed = 2026, sirka = 1600, vyska = 1000;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc)
            return pouziti();
        const std::string h = argv[++i];
        if (a == "--out") {
            out = h;
            continue;
        }
        if (a == "--map") {
            mapa.slozka = h;
            continue;
        }
        if (a == "--route") {
            mapa.trasa = h;
            continue;
        }
        if (a == "--areas") {
            std::size_t od = 0;
            while (od <= h.size()) {
                const std::size_t konec = std::min(h.find(';', od), h.size());
                const std::string cislo = h.substr(od, konec - od);
                // Area numbers are digits only.
                if (cislo.empty() || cislo.find_first_not_of("0123456789") != std::string::npos)
                    return pouziti();
                const auto v = platform::parseInt64(cislo);
                if (!v || *v > 99999)
                    return pouziti();
                mapa.oblasti.push_back(int(*v));
                od = konec + 1;
            }
            continue;
        }
        if (a == "--center") {
            const auto c = h.find(',');
            const auto d = platform::parseDouble(h.substr(0, c));
            const auto s = c == std::string::npos ? std::nullopt : platform::parseDouble(h.substr(c + 1));
            if (!d || !s || std::fabs(*d) > 180 || std::fabs(*s) > 85)
                return pouziti();
            mapa.stred = true;
            mapa.delka = *d;
            mapa.sirka = *s;
            continue;
        }
        if (a == "--size") {
            const auto x = h.find('x');
            const auto w = platform::parseInt64(h.substr(0, x));
            const auto v = x == std::string::npos ? std::nullopt : platform::parseInt64(h.substr(x + 1));
            if (!w || !v || *w < 16 || *v < 16 || *w > 10000 || *v > 10000)
                return pouziti();
            sirka = *w;
            vyska = *v;
            continue;
        }
        const auto v = platform::parseInt64(h);
        if (!v || *v < 0)
            return pouziti();
        if (a == "--scale")
            meritko = *v;
        else if (a == "--detail" && *v >= 1 && *v <= 5)
            detail = *v;
        else if (a == "--places" && *v >= 3 && *v <= 1'000'000)
            mist = *v;
        else if (a == "--seed")
            seed = *v;
        else
            return pouziti();
    }
    if (out.empty() || mapa.slozka.empty() != mapa.oblasti.empty())
        return pouziti();

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!mapa.slozka.empty())
        return KresliMapu(mapa, out, meritko, int(detail), int(sirka), int(vyska));

    gen::Nastaveni n;
    n.mist = int(mist);
    n.seed = std::uint64_t(seed);
    std::unique_ptr<TOblast> oblast = gen::vytvorOblast(gen::rozvrhni(n));
    oblast->SpocitejOkraje();
    std::unique_ptr<TTrasa> trasa = gen::prochazka(*oblast, 14);

    // A track beside the route and a few waypoints on it, as a loaded GPS file would give.
    TStat stat;
    auto* stopa = new TTrack;
    for (const TUzel* u : MistaTrasy(*trasa)) {
        auto* b = new TPlt;
        b->ZemDelka = u->ZemDelka + 0.0015;
        b->ZemSirka = u->ZemSirka - 0.001;
        stopa->Pridej(b);
    }
    stat.Tracks.Pridej(stopa);
    int druh = 0;
    for (const TUzel* u : MistaTrasy(*trasa)) {
        if (druh > 4)
            break;
        auto* w = new TWpt;
        w->ZemDelka = u->ZemDelka - 0.002;
        w->ZemSirka = u->ZemSirka + 0.0012;
        w->Druh = druh++ * 2; // an ordinary waypoint, then geocaches
        stat.Wpts.Pridej(w);
    }

    QImage obraz(int(sirka), int(vyska), QImage::Format_RGB32);
    obraz.setDotsPerMeterX(3780); // 96 pixels per inch, as on the screen
    obraz.setDotsPerMeterY(3780);
    QPainter platno(&obraz);
    TMapa m;
    m.Inicializuj(oblast.get(), nullptr, &platno, &ILItinerar(), 0, 0, int(sirka), int(vyska), 10,
                  1.0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    m.Stat = &stat; // the GPS lists; the bounds stay the area's
    m.ListyOblasti = false;
    m.Antialiasing = true;
    m.Detail = int(detail);
    m.ZobrazCelouMapu();
    const auto mista = MistaTrasy(*trasa);
    if (meritko > 0 && !mista.empty()) {
        m.NastavMeritko(double(meritko));
        const TUzel* stred = mista[mista.size() / 2];
        m.DelkaVlevo = stred->ZemDelka - sirka / 2.0 / m.PixeluNaStupenX;
        m.SirkaNahore = stred->ZemSirka + vyska / 2.0 / m.PixeluNaStupenY;
    }
    m.Vykresli(trasa.get(), nullptr, true, 2);
    platno.end();
    if (!Uloz(obraz, out))
        return 1;
    std::printf("%s: %lldx%lld, %s, level %d, %zu segments, %zu route legs\n", out.c_str(),
                sirka, vyska, m.TextMeritka().c_str(), m.Uroven, m.HranyMapy.size(),
                CestyTrasy(*trasa).size());
    return 0;
}
