// The maintainer's picture generators: the overview of a country's areas with their boxes and
// names over the country picture, and the profiles and maps of a folder of route files drawn with
// the trails switched off for the run only.
#include "publishing/GeneratoryObrazku.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <set>

#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "platform/Jpeg.h"
#include "publishing/ExportObrazku.h"
#include "settings/Nastaveni.h"
#include "tests/publishing/TrasaObrazku.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::readFile;

namespace {

THlavickaOblasti* hlavicka(THlavicky& k, int stat, const std::string& soubor, double z, double v, double j, double s)
{
    auto* h = new THlavickaOblasti;
    h->Stat = stat;
    h->Soubor = soubor;
    h->Zapad = z;
    h->Vychod = v;
    h->Jih = j;
    h->Sever = s;
    k.Pridej(h);
    return h;
}

bool cerna(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; }

// Pixels of the writing strictly inside the rectangle, two pixels off its edges, on white.
int tmavychUvnitr(const QImage& i, const QRect& r)
{
    int n = 0;
    for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
        for (int x = r.left() + 2; x < r.right() - 1; ++x)
            n += qGray(i.pixel(x, y)) < 160;
    return n;
}

} // namespace

TEST(GeneratoryObrazku, TheOverviewDrawsEveryBoxOfTheCountryWithItsNameOverThePicture)
{
    THlavicky k;
    // Czechia's preset box is 12.2..18.8 E, 48.56..51.05 N; on 413 x 236 pixels 13..14 E and
    // 50..50.5 N fall at 50.06, 52.45, 62.58 and 47.36 pixels: truncated to whole pixels.
    THlavickaOblasti* a = hlavicka(k, 1, "101", 13.0, 14.0, 50.0, 50.5);
    THlavickaOblasti* b = hlavicka(k, 1, "7", 16.0, 17.5, 49.0, 50.0);
    hlavicka(k, 3, "300", 14.5, 15.5, 49.0, 50.0);  // another country: not on this overview
    THlavickaOblasti* sk = hlavicka(k, 2, "205", 18.0, 19.0, 48.5, 49.0);
    EXPECT_EQ(ObdelnikNaPrehledu(*a, 1, QSize(413, 236)), QRect(50, 52, 62, 47));

    QImage podklad(413, 236, QImage::Format_ARGB32);
    podklad.fill(Qt::transparent);
    {
        QPainter p(&podklad);
        p.fillRect(QRect(380, 200, 10, 10), QColor(0x20, 0xA0, 0x40));
    }
    const QImage cr = CelkovaMapa(podklad, 1, k);
    ASSERT_EQ(cr.size(), QSize(413, 236));
    EXPECT_EQ(cr.pixel(385, 205), QColor(0x20, 0xA0, 0x40).rgb()) << "the picture stays under the boxes";
    EXPECT_EQ(cr.pixel(5, 5), QColor(Qt::white).rgb()) << "a transparent picture lies on white";
    for (const THlavickaOblasti* h : {a, b}) {
        const QRect r = ObdelnikNaPrehledu(*h, 1, cr.size());
        EXPECT_TRUE(cerna(cr.pixel(r.left(), r.center().y()))) << h->Soubor;
        EXPECT_TRUE(cerna(cr.pixel(r.center().x(), r.top()))) << h->Soubor;
        EXPECT_GT(tmavychUvnitr(cr, r), 5) << "the base name inside box " << h->Soubor;
    }
    const QRect jinyStat = ObdelnikNaPrehledu(*k.VratPolozku(2), 1, cr.size());
    EXPECT_FALSE(cerna(cr.pixel(jinyStat.left(), jinyStat.center().y())));
    EXPECT_EQ(tmavychUvnitr(cr, jinyStat), 0);

    // Both overviews as BMP files into the output folder, each with its own country's boxes.
    testsupport::ScratchDir d;
    QImage podkladSR(413, 197, QImage::Format_ARGB32);
    podkladSR.fill(Qt::white);
    std::string chyba;
    ASSERT_TRUE(ZapisCelkoveMapy(k, podklad, podkladSR, d / "vystup", chyba)) << chyba;
    QImage mapacr, mapasr;
    ASSERT_TRUE(mapacr.load(QString::fromStdString((d / "vystup" / "mapacr.bmp").string()), "BMP"));
    ASSERT_TRUE(mapasr.load(QString::fromStdString((d / "vystup" / "mapasr.bmp").string()), "BMP"));
    EXPECT_EQ(mapacr.size(), QSize(413, 236));
    EXPECT_EQ(mapasr.size(), QSize(413, 197));
    const QRect r = ObdelnikNaPrehledu(*sk, 2, mapasr.size());
    EXPECT_TRUE(cerna(mapasr.pixel(r.left(), r.center().y())));
    EXPECT_GT(tmavychUvnitr(mapasr, r), 5);
}

TEST(GeneratoryObrazku, ProfilesAndMapsOfAFolderOfRouteFilesWithTheTrailsSwitchedOffForTheRunOnly)
{
    testsupport::DocasneNastaveni registr;
    testsupport::ScratchDir d;
    const fs::path mapy = d / "mapy";
    trasaobrazku::TOblastSTrasou a;
    ASSERT_TRUE(a.Vytvor(mapy, 7, 120));
    const fs::path trasy = d / "trasy";
    fs::create_directories(trasy);
    // The same route as "1" (a region: margin 250) and as "3" (margin 50); a route file whose
    // area is not installed; a file that is no route file.
    ASSERT_TRUE(a.Uloz(trasy / "1.t"));
    ASSERT_TRUE(a.Uloz(trasy / "3.t"));
    ASSERT_TRUE(UlozTrasuDoSouboru(trasy / "9.t", "9", *a.trasa));
    testsupport::writeFile(trasy / "pozn.txt", "x");

    TNastaveni nastaveni;
    const std::string ulozene = registr.Obsah();
    const TVysledekHromadnehoExportu r = ZapisMapyAProfily(trasy, mapy, nastaveni, &ILItinerar(), nullptr);
    EXPECT_EQ(r.Souboru, 2);
    EXPECT_EQ(r.Obrazku, 4);
    EXPECT_EQ(r.Preskoceno, 1) << "the route of an area that is not installed";
    EXPECT_FALSE(r.Zastaveno);
    std::set<std::string> soubory;
    for (const auto& e : fs::directory_iterator(trasy))
        soubory.insert(e.path().filename().string());
    EXPECT_EQ(soubory, (std::set<std::string>{"1.t", "3.t", "9.t", "pozn.txt", "1 - profil.jpg", "1 - mapa.jpg",
                                              "3 - profil.jpg", "3 - mapa.jpg"}));
    QImage i;
    ASSERT_TRUE(i.load(QString::fromStdString((trasy / "1 - profil.jpg").string()), "JPEG"));
    EXPECT_EQ(i.size(), QSize(1299, 352));
    ASSERT_TRUE(i.load(QString::fromStdString((trasy / "3 - mapa.jpg").string()), "JPEG"));
    EXPECT_EQ(i.size(), QSize(1382, 709));
    EXPECT_EQ(readFile(trasy / "1 - profil.jpg"), readFile(trasy / "3 - profil.jpg"));
    EXPECT_NE(readFile(trasy / "1 - mapa.jpg"), readFile(trasy / "3 - mapa.jpg")) << "the margin follows the name";

    // The pictures are drawn with the trails and the scale bar off, at quality 100: the same
    // bytes as drawing them so here; the program's settings keep their switches and nothing
    // was saved.
    const TNastaveni vypnute = NastaveniMapAProfilu(nastaveni);
    EXPECT_FALSE(vypnute.Profil.PesiZnaceni || vypnute.Profil.CykloZnaceni || vypnute.Mapa.PesiZnaceni ||
                 vypnute.Mapa.CykloZnaceni || vypnute.Mapa.Meritko);
    EXPECT_TRUE(nastaveni.Profil.PesiZnaceni && nastaveni.Profil.CykloZnaceni && nastaveni.Mapa.PesiZnaceni &&
                nastaveni.Mapa.CykloZnaceni && nastaveni.Mapa.Meritko);
    EXPECT_EQ(registr.Obsah(), ulozene);
    TStat stat;
    stat.NactiHlavickyOblasti(mapy);
    TPodkladyObrazku z;
    z.Trasa = a.trasa.get();
    z.Oblast = a.oblast.get();
    z.Stat = &stat;
    z.Obrazky = &ILItinerar();
    z.RezimGps = 0;
    TVolbyObrazku v;
    v.SirkaMapy = 1382;
    v.VyskaMapy = 709;
    v.OkrajMapy = 50;
    auto mapa = [&](const TNastaveni& n) {
        z.Nastaveni = &n;
        QImage o;
        std::string data;
        EXPECT_EQ(VykresliStrankuObrazku(StrankaMapa, o, v, z), TDuvodObrazku::Nakresleno);
        EXPECT_TRUE(jpeg::encode(o, 100, data));
        return data;
    };
    EXPECT_EQ(mapa(vypnute), readFile(trasy / "3 - mapa.jpg"));
    EXPECT_NE(mapa(nastaveni), readFile(trasy / "3 - mapa.jpg")) << "the trails would show";
}
