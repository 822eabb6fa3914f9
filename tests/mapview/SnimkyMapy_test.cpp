// Whole frames compared pixel for pixel with pictures kept in tests/data/snimky-mapy: the demo
// area and area 900 at several scales and details, with every layer the frame has (objects,
// labels, trail markings, area sheets, the route, a track, waypoints, editing markers). Making
// the frame faster must not move a pixel: each view is drawn with and without the copying of kept
// line pixels, and both pictures must match. SORDANA_NOVE_SNIMKY=DIR writes the pictures into DIR
// instead of comparing, for when the drawing itself is meant to change.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <QImage>
#include <QPainter>

#include "gps/Gps.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "mapview/Primitivy.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Trasa.h"
#include "model/Uzel.h"
#include "settings/Nastaveni.h"
#include "tests/support/Snimky.h"
#include "tests/support/TestSupport.h"
#include "tools/gen/Demo.h"
#include "tools/gen/Generator.h"
#include "tools/gen/Prochazka.h"

namespace {

namespace fs = std::filesystem;

constexpr int Sirka = 480, Vyska = 320;

// An area with a walk over it, a track beside the walk and a waypoint at every third place.
struct Scena {
    TStat stat;
    std::unique_ptr<TOblast> oblast;
    std::unique_ptr<TTrasa> trasa;

    void PridejGps()
    {
        trasa = gen::prochazka(*oblast, 25);
        auto* stopa = new TTrack;
        int i = 0;
        for (const TUzel* u : MistaTrasy(*trasa)) {
            auto* b = new TPlt;
            b->ZemDelka = u->ZemDelka + 0.0008;
            b->ZemSirka = u->ZemSirka - 0.0005;
            stopa->Pridej(b);
            if (i++ % 3 == 0) {
                auto* w = new TWpt;
                w->ZemDelka = u->ZemDelka - 0.001;
                w->ZemSirka = u->ZemSirka;
                w->Druh = i % 15;
                stat.Wpts.Pridej(w);
            }
        }
        stat.Tracks.Pridej(stopa);
    }
};

std::unique_ptr<Scena> DemoScena()
{
    auto s = std::make_unique<Scena>();
    const auto sousede = gen::rozvrhniSousedy(gen::nastaveniDema());
    s->oblast = gen::vytvorOblast(sousede.oblasti.front());
    s->oblast->SpocitejOkraje();
    s->PridejGps();
    return s;
}

std::unique_ptr<Scena> Scena900()
{
    const fs::path slozka = testsupport::sharedDir() / "data" / "areas";
    if (testsupport::sharedDir().empty() || !fs::exists(slozka / "900.obl"))
        return nullptr;
    auto s = std::make_unique<Scena>();
    s->stat.NactiHlavickyOblasti(slozka);
    THlavickaOblasti* h = NajdiHlavickuOblasti(s->stat.Hlavicky, 900);
    if (!h)
        return nullptr;
    s->stat.OtevreneOblasti.Pridej(h);
    std::unique_ptr<TOblast> nic;
    TVysledekSpojeni r = s->stat.NactiOblasti(slozka, nic, nullptr);
    if (!r.Ok())
        return nullptr;
    s->oblast = std::move(r.Oblast);
    s->oblast->SpocitejOkraje();
    s->PridejGps();
    return s;
}

struct Pohled {
    const char* nazev;
    double meritko;      // 0: the whole area
    int detail;
    bool rezimUprav;
    bool antialiasing;
    double posunX, posunY; // the view's centre off the route's middle place, in canvas widths
};

const Pohled Pohledy[] = {
    {"cela", 0, 3, false, false, 0, 0},
    {"cela-detail5", 0, 5, false, true, 0, 0},
    {"100k", 100000, 3, false, false, 0, 0},
    {"25k", 25000, 5, false, false, 0.3, -0.2},
    {"25k-upravy", 25000, 3, true, false, -0.4, 0.1},
    {"10k-aa", 10000, 4, false, true, 0, 0},
    {"5k", 5000, 3, true, true, 0.1, 0.3},
};

QImage Vykresli(Scena& s, const Pohled& v)
{
    QImage obraz(Sirka, Vyska, QImage::Format_RGB32);
    obraz.setDotsPerMeterX(3780);
    obraz.setDotsPerMeterY(3780);
    QPainter p(&obraz);
    static const TPismo pismo;
    TMapa m;
    m.Inicializuj(s.oblast.get(), &s.stat, &p, &ILItinerar(), 0, 0, Sirka, Vyska, 10, 1.0,
                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    m.NastavZobrazeni(true, true, true, true, true, true, &pismo, true, true, 0xFFFFFF, 0xFF00FF,
                      0x0080FF, 20, 0x719AF7, 15, 0x00FFFF, 15, v.rezimUprav, v.rezimUprav, true,
                      true, 15, true, true, v.detail, v.antialiasing);
    m.ZobrazCelouMapu();
    if (v.meritko > 0) {
        m.NastavMeritko(v.meritko);
        const auto mista = MistaTrasy(*s.trasa);
        const TUzel* stred = mista[mista.size() / 2];
        m.DelkaVlevo = stred->ZemDelka - Sirka * (0.5 + v.posunX) / m.PixeluNaStupenX;
        m.SirkaNahore = stred->ZemSirka + Vyska * (0.5 + v.posunY) / m.PixeluNaStupenY;
    }
    m.Vykresli(s.trasa.get(), nullptr, true, 4);
    // A second frame over the same view, as a repaint draws it, must give the same picture.
    QImage prvni = obraz.copy();
    m.Vykresli(s.trasa.get(), nullptr, false, 4);
    p.end();
    EXPECT_EQ(prvni, obraz) << v.nazev << ": a repaint differs from the first frame";
    return obraz;
}

void Porovnej(const std::string& oblast, Scena& s)
{
    for (const Pohled& v : Pohledy) {
        const std::string jmeno = oblast + "-" + v.nazev + ".png";
        SCOPED_TRACE(jmeno);
        KopirovatCary(false);
        const QImage obraz = Vykresli(s, v);
        KopirovatCary(true);
        EXPECT_TRUE(Vykresli(s, v) == obraz) << "copied line pixels differ from drawn ones";
        testsupport::PorovnejSeSnimkem(obraz, "snimky-mapy", jmeno);
    }
}

TEST(SnimkyMapy, TheDemoAreaIsDrawnAsInThePictures)
{
    auto s = DemoScena();
    Porovnej("demo", *s);
}

TEST(SnimkyMapy, Area900IsDrawnAsInThePictures)
{
    SKIP_WITHOUT_SHARED();
    auto s = Scena900();
    if (!s)
        GTEST_SKIP() << "no area 900 in ../shared";
    Porovnej("900", *s);
}

TEST(SnimkyMapy, AMainVillageKeepsItsNameWhereAPathsNameWouldCrossIt)
{
    SKIP_WITHOUT_SHARED();
    auto s = Scena900();
    if (!s)
        GTEST_SKIP() << "no area 900 in ../shared";
    const TUzel* ordino = nullptr;
    for (TUzel* u = s->oblast->Uzly->VratPrvni(); u; u = s->oblast->Uzly->VratDalsi())
        if (u->Nazev == "Ordino")
            ordino = u;
    ASSERT_NE(ordino, nullptr);
    ASSERT_GE(ordino->Dulezitost, 1);
    ASSERT_LE(ordino->Dulezitost, 3);
    for (double meritko : {100000.0, 75000.0, 50000.0, 25000.0, 10000.0}) {
        SCOPED_TRACE(meritko);
        QImage obraz(Sirka, Vyska, QImage::Format_RGB32);
        QPainter p(&obraz);
        static const TPismo pismo;
        TMapa m;
        m.Inicializuj(s->oblast.get(), &s->stat, &p, &ILItinerar(), 0, 0, Sirka, Vyska, 10, 1.0, nullptr,
                      nullptr, nullptr, nullptr, nullptr, nullptr);
        m.NastavZobrazeni(true, true, true, true, true, true, &pismo, true, true, 0xFFFFFF, 0xFF00FF, 0x0080FF,
                          20, 0x719AF7, 15, 0x00FFFF, 15, false, false, true, true, 15, true, true, 5, false);
        m.ZobrazCelouMapu();
        m.NastavMeritko(meritko);
        m.DelkaVlevo = ordino->ZemDelka - Sirka * 0.5 / m.PixeluNaStupenX;
        m.SirkaNahore = ordino->ZemSirka + Vyska * 0.5 / m.PixeluNaStupenY;
        m.Vykresli(nullptr, nullptr, true, 0);
        p.end();
        int x = 0, y = 0;
        m.PrevedNaPixely(ordino->ZemDelka, ordino->ZemSirka, x, y);
        // Its label's box: centred on the place, just under or over its symbol.
        const int mezera = ILItinerar().Vyska() / 2;
        bool popisek = false;
        for (const TObdelnikPopisku& b : m.PopiskyMapy.Boxy())
            popisek = popisek || (std::abs((b.Vlevo + b.Vpravo) / 2 - x) <= 1 &&
                                  (b.Nahore == y + mezera || b.Dole == y - mezera));
        EXPECT_TRUE(popisek) << "Ordino at " << x << ", " << y;
    }
}

} // namespace
