// Whole profile pictures compared pixel for pixel with pictures kept in tests/data/snimky-profilu:
// a long route over a generated area drawn with several sets of switches (names, markings, gradients,
// media, editing mode pictograms, a separate axis canvas, a denser device, the printed page).
// Making the drawing faster must not move a pixel (SORDANA_NOVE_SNIMKY: tests/support/Snimky.h).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QImage>
#include <QPainter>

#include "mapview/Piktogramy.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/Uzel.h"
#include "route/Profil.h"
#include "settings/Nastaveni.h"
#include "tests/support/Snimky.h"
#include "tools/TrasaPresOblast.h"
#include "tools/gen/Generator.h"

namespace {

// The route, with some places given a note (drawn with the media halo), a certificate or the
// junction kind that only editing mode shows.
struct Scena {
    std::unique_ptr<TOblast> oblast;
    std::unique_ptr<TTrasa> trasa;

    Scena()
    {
        gen::Nastaveni n;
        n.mist = 400;
        n.seed = 7;
        oblast = gen::vytvorOblast(gen::rozvrhni(n));
        trasa = trasapresoblast::NajdiTrasu(*oblast, 40.0, 3);
        int i = 0;
        for (TUzel* u : MistaTrasy(*trasa)) {
            if (i % 4 == 1)
                u->KratkaPoznamka = "pramen";
            if (i % 7 == 3)
                u->IDCertifikace = "C1";
            if (i % 9 == 5)
                u->Druh = 21;
            if (u->Nazev.empty() && i % 3 == 0)
                u->Nazev = "Misto " + std::to_string(i);
            ++i;
        }
    }
};

struct Pohled {
    const char* nazev;
    bool sport, pesi, nazvy, typyMist, styly, krivka, podklad, media, rezimUprav, vyhlazeni, web;
    bool prechody; // sky and ground as gradients, else flat
    bool mrizky;
    bool osyZvlast; // the height labels on their own canvas
    double faktor;
    double x, y;    // width and height in pixels (automatic scales)
    bool znacka;    // the marked point and an edited path's dots
};

const Pohled Pohledy[] = {
    {"vychozi", true, true, true, false, false, false, false, true, false, true, false, true, true, false, 1.0,
     560, 140, false},
    {"vse", true, true, true, true, true, true, true, true, false, true, true, true, true, true, 1.0, 600, 160,
     false},
    {"upravy", false, true, true, true, false, true, false, false, true, false, false, true, false, true, 1.0, 520,
     150, true},
    {"bez-nazvu", true, false, false, true, true, false, false, false, false, true, false, false, true, false,
     1.0, 480, 120, false},
    {"husty", true, true, true, true, false, true, true, true, false, true, true, true, true, false, 1.5, 640,
     180, true},
};

struct Obrazy {
    QImage profil, osy;
};

Obrazy Vykresli(const Scena& s, const Pohled& v)
{
    TProfil p;
    const TPismoProfilu pismo = PismoProfilu(TPismo{});
    const TColor nebe2 = v.prechody ? 0x9FE2FF : 0x9F6B00, zeme2 = v.prechody ? 0xFFFFFF : 0x3C8C50;
    p.NastavZobrazeni(v.sport, v.pesi, v.nazvy, true, v.typyMist, v.styly, v.krivka, v.podklad, &pismo,
                      v.rezimUprav, v.media, v.web, v.vyhlazeni);
    p.NastavBarvy(true, 0x9F6B00, nebe2, true, 0x3C8C50, zeme2, 0x9F6B00, 0x9F9E6E, 0x9FE2FF, 0x000000, 0xFFFFFF);
    std::string meritko;
    p.NastavOsy(nullptr, nullptr, true, true, false, false, v.mrizky, v.mrizky, &meritko, v.faktor, v.faktor,
                nullptr);
    p.SpocitejMeritko(*s.trasa, v.x, v.y, 0, 1000);
    const int w = int(p.VratSirku() + 10 * v.faktor), h = int(p.VratVysku() + 40 * v.faktor);
    Obrazy o;
    o.profil = QImage(w, h, QImage::Format_RGB32);
    o.profil.fill(Qt::magenta);
    o.osy = QImage(50, h, QImage::Format_RGB32);
    o.osy.fill(Qt::magenta);
    if (v.znacka) {
        p.LevyOkraj = v.osyZvlast ? 5 : int(30 * v.faktor);
        p.HorniOkraj = int(10 * v.faktor);
        p.NastavBodZPixelu(p.LevyOkraj + p.VratSirku() / 3, p.HorniOkraj + p.VratVysku() / 2);
        p.ZobrazitZnacku = true;
        p.UpravovanaCesta = CestyTrasy(*s.trasa)[2];
    }
    {
        QPainter c(&o.profil);
        QPainter a(&o.osy);
        p.NastavOsy(&c, v.osyZvlast ? &a : nullptr, true, true, false, false, v.mrizky, v.mrizky, &meritko,
                    v.faktor, v.faktor, nullptr);
        p.Vykresli(&ILItinerar(), w, h, o.osy.width(), 100);
    }
    if (!v.osyZvlast)
        o.osy = QImage();
    return o;
}

// The printed page at 300 dots per inch, with the place and path labels below the axis.
QImage VykresliTisk(const Scena& s)
{
    TProfil p;
    const TPismoProfilu pismo = PismoProfilu(TPismo{});
    p.NastavZobrazeni(true, true, true, true, true, true, true, false, &pismo, false, false, false, true);
    p.NastavBarvy(true, 0x9F6B00, 0x9FE2FF, true, 0x3C8C50, 0xFFFFFF, 0xFFFFFF, 0x9F9E6E, 0x000000, 0x000000,
                  0xFFFFFF);
    const int w = 900, h = 600;
    QImage obraz(w, h, QImage::Format_RGB32);
    obraz.setDotsPerMeterX(11811);
    obraz.setDotsPerMeterY(11811);
    obraz.fill(Qt::white);
    p.NastavOsy(nullptr, nullptr, true, true, false, false, true, true, nullptr, 1.0, 1.0, nullptr);
    p.SpocitejMeritko(*s.trasa, w - w / 15 - 20, h / 3, 0, 1000);
    QPainter c(&obraz);
    p.NastavOsy(&c, nullptr, true, true, false, false, true, true, nullptr, 1.0, 1.0, nullptr);
    p.VykresliProTisk(&ILItinerar(), w, h, true, true, 100);
    c.end();
    return obraz;
}

void Porovnej(const std::string& jmeno, const QImage& obraz)
{
    testsupport::PorovnejSeSnimkem(obraz, "snimky-profilu", jmeno);
}

TEST(SnimkyProfilu, TheRouteIsDrawnAsInThePictures)
{
    const Scena s;
    ASSERT_GE(MistaTrasy(*s.trasa).size(), 20u);
    for (const Pohled& v : Pohledy) {
        const Obrazy o = Vykresli(s, v);
        // A second drawing by the same program (kept texts, kept strips) gives the same picture.
        const Obrazy znovu = Vykresli(s, v);
        EXPECT_TRUE(znovu.profil == o.profil) << v.nazev << ": drawn again it differs";
        EXPECT_TRUE(znovu.osy == o.osy) << v.nazev << ": its axis drawn again differs";
        Porovnej(std::string(v.nazev) + ".png", o.profil);
        if (!o.osy.isNull())
            Porovnej(std::string(v.nazev) + "-osy.png", o.osy);
    }
    Porovnej("tisk.png", VykresliTisk(s));
}

} // namespace
