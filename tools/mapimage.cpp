// Maintainer command: renders a generated area offscreen into a PNG picture with a route, a GPS
// track and waypoints, `mapimage --out FILE [--scale N] [--detail D] [--places N] [--seed S]
// [--size WxH]`; scale 0 (the default) shows the whole area, otherwise 1:N about the middle of
// the route; detail is the map's detail setting 1..5 (3 by default).
#include <cstdio>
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
#include "route/Trasa.h"
#include "tools/gen/Generator.h"
#include "tools/gen/Prochazka.h"

namespace {

int pouziti()
{
    std::fprintf(stderr,
                 "usage: mapimage --out FILE.png [--scale N] [--detail 1..5] [--places N] [--seed S] "
                 "[--size WxH]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string out;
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
    if (out.empty())
        return pouziti();

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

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
    // Written next to the old picture and renamed over it only when complete.
    QSaveFile soubor(QString::fromStdString(out));
    if (!soubor.open(QIODevice::WriteOnly) || !obraz.save(&soubor, "PNG") || !soubor.commit()) {
        std::fprintf(stderr, "mapimage: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("%s: %lldx%lld, %s, level %d, %zu segments, %zu route legs\n", out.c_str(),
                sirka, vyska, m.TextMeritka().c_str(), m.Uroven, m.HranyMapy.size(),
                CestyTrasy(*trasa).size());
    return 0;
}
