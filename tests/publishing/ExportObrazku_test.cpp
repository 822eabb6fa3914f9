// The picture export's layouts drawn into pictures over a generated area: sizes, margins and
// fixed scales of the profile, the composite's strip in its place (turned and clipped), the
// statistics picture, the refusals of layouts that draw nothing, and the saving rule.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <filesystem>

#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/ZaznamyGps.h"
#include "model/Stat.h"
#include "model/Trasa.h"
#include "platform/Jpeg.h"
#include "platform/Kodovani.h"
#include "publishing/ExportObrazku.h"
#include "settings/Nastaveni.h"
#include "tests/publishing/TrasaObrazku.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class ExportObrazku : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(t.Vytvor(d / "mapy", 7));
        z.Trasa = t.trasa.get();
        z.Oblast = t.oblast.get();
        z.Obrazky = &ILItinerar();
        z.Nastaveni = &nastaveni;
    }
    testsupport::DocasneNastaveni registr;
    testsupport::ScratchDir d;
    trasaobrazku::TOblastSTrasou t;
    TNastaveni nastaveni;
    TPodkladyObrazku z;
    TVolbyObrazku v;
};

// Pixels that differ between two pictures of the same size inside a rectangle.
int Rozdilu(const QImage& a, const QImage& b, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST_F(ExportObrazku, AutomaticScalesGiveTheSizeAskedForAndFixedOnesTheScalesLength)
{
    // The margin grows with the device factor: 40 px at 100 %, halves rounded away from zero.
    const struct {
        int procent, okraj;
    } okraje[] = {{100, 40}, {150, 60}, {300, 120}, {110, 44}, {105, 42}};
    for (const auto& o : okraje)
        EXPECT_EQ(OkrajProfilu(o.procent), o.okraj) << o.procent;

    // Both axes automatic: the picture is exactly the size typed, whatever the device factor.
    for (int procent : {100, 150, 300}) {
        v.RozsireniProfilu = procent;
        QImage o;
        ASSERT_EQ(VykresliStrankuObrazku(StrankaProfil, o, v, z), TDuvodObrazku::Nakresleno);
        EXPECT_EQ(o.size(), QSize(600, 200)) << procent;
    }

    // A fixed distance scale: ceil(length / km per pixel) + margin, whatever width was typed.
    v.RozsireniProfilu = 100;
    v.SirkaProfilu = 333;
    for (int i : {1, 3, 6, 9}) {
        v.MeritkoProfiluX = i;
        QImage o;
        ASSERT_EQ(VykresliStrankuObrazku(StrankaProfil, o, v, z), TDuvodObrazku::Nakresleno);
        const double km = KmNaPixelX[std::size_t(i - 1)];
        EXPECT_EQ(o.width(), int(std::ceil(t.trasa->Delka / km)) + 40) << TextMeritkaObrazku(MeritkaProfiluX[i - 1]);
        EXPECT_EQ(o.height(), 200);
    }
    // A 7 km route at 1 : 50.000 is 500 columns and the margin.
    const double delka = t.trasa->Delka;
    t.trasa->Delka = 7.0;
    v.MeritkoProfiluX = IndexMeritkaObrazku(MeritkaProfiluX, 50000);
    QImage sedm;
    ASSERT_EQ(VykresliStrankuObrazku(StrankaProfil, sedm, v, z), TDuvodObrazku::Nakresleno);
    EXPECT_EQ(sedm.width(), 540);
    t.trasa->Delka = delka;

    // A fixed height scale sets the height by the route's height span instead.
    v.MeritkoProfiluX = 0;
    v.MeritkoProfiluY = IndexMeritkaObrazku(MeritkaProfiluY, 1000);
    QImage vysoky;
    ASSERT_EQ(VykresliStrankuObrazku(StrankaProfil, vysoky, v, z), TDuvodObrazku::Nakresleno);
    EXPECT_EQ(vysoky.width(), 333);
    EXPECT_NE(vysoky.height(), 200);
}

TEST_F(ExportObrazku, ScaleItemsReadAsTheCombosShowThem)
{
    EXPECT_EQ(TextMeritkaObrazku(0), "auto");
    EXPECT_EQ(TextMeritkaObrazku(1000), "1 : 1.000");
    EXPECT_EQ(TextMeritkaObrazku(50000), "1 : 50.000");
    EXPECT_EQ(TextMeritkaObrazku(1000000), "1 : 1.000.000");
    EXPECT_EQ(IndexMeritkaObrazku(MeritkaMapy, 1000), 1);
    EXPECT_EQ(IndexMeritkaObrazku(MeritkaMapy, 1000000), 12);
    EXPECT_EQ(IndexMeritkaObrazku(MeritkaMapy, 7500), -1);
    EXPECT_EQ(IndexMeritkaObrazku(MeritkaProfiluY, 7500), 4);
    EXPECT_EQ(IndexMeritkaObrazku(MeritkaProfiluX, 1000), -1);
}

TEST(VlozPasProfilu, TheStripIsTurnedIntoItsPlaceAndNeverBeyondIt)
{
    constexpr int W = 600, H = 600, P = 200;
    const QRgb mapa = qRgb(1, 2, 3);
    // Every strip pixel carries its own position, so each landing spot tells where it came from.
    auto pas = [](int w, int h) {
        QImage s(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                s.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 0x80 | (x >> 8) << 2 | (y >> 8)));
        return s;
    };
    auto puvod = [](QRgb c) { return QPoint(qRed(c) | (qBlue(c) >> 2 & 0x1F) << 8, qGreen(c) | (qBlue(c) & 3) << 8); };
    const struct {
        int poloha;
        QPoint z, na; // strip pixel and where it lands
    } rohy[] = {
        {PolohaVpravo, {0, 0}, {599, 0}},   {PolohaVpravo, {0, 199}, {400, 0}},
        {PolohaVpravo, {599, 0}, {599, 599}}, {PolohaVlevo, {0, 0}, {199, 0}},
        {PolohaVlevo, {0, 199}, {0, 0}},     {PolohaVlevo, {599, 199}, {0, 599}},
        {PolohaNahore, {0, 0}, {0, 0}},      {PolohaNahore, {599, 199}, {599, 199}},
        {PolohaDole, {0, 0}, {0, 400}},      {PolohaDole, {599, 199}, {599, 599}},
    };
    for (const auto& r : rohy) {
        QImage cil(W, H, QImage::Format_RGB32);
        cil.fill(mapa);
        const bool svisle = r.poloha == PolohaVlevo || r.poloha == PolohaVpravo;
        VlozPasProfilu(cil, pas(svisle ? H : W, P), r.poloha, W, H, P, nullptr);
        EXPECT_EQ(puvod(cil.pixel(r.na)), r.z) << r.poloha << " " << r.na.x() << "," << r.na.y();
    }

    // A strip that a fixed height scale made taller than P, or a fixed distance scale longer than
    // the picture, stays inside its own place: the map keeps every pixel.
    for (int poloha : {PolohaNahore, PolohaDole, PolohaVlevo, PolohaVpravo}) {
        SCOPED_TRACE(poloha);
        QImage cil(W, H, QImage::Format_RGB32);
        cil.fill(mapa);
        const bool svisle = poloha == PolohaVlevo || poloha == PolohaVpravo;
        VlozPasProfilu(cil, pas(svisle ? H + 150 : W + 150, P + 120), poloha, W, H, P, nullptr);
        const QRect misto = poloha == PolohaNahore ? QRect(0, 0, W, P)
                            : poloha == PolohaDole ? QRect(0, H - P, W, P)
                            : poloha == PolohaVlevo ? QRect(0, 0, P, H)
                                                    : QRect(W - P, 0, P, H);
        int mimo = 0, uvnitr = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool jeMapa = cil.pixel(x, y) == mapa;
                if (misto.contains(x, y))
                    uvnitr += !jeMapa;
                else
                    mimo += !jeMapa;
            }
        EXPECT_EQ(mimo, 0) << "strip pixels over the map";
        EXPECT_EQ(uvnitr, P * (svisle ? H : W)) << "the strip fills its place";
    }

    // A short strip (a fixed distance scale on a short route) ends before the edge.
    QImage cil(W, H, QImage::Format_RGB32);
    cil.fill(mapa);
    VlozPasProfilu(cil, pas(250, P), PolohaVpravo, W, H, P, nullptr);
    EXPECT_NE(cil.pixel(599, 249), mapa);
    EXPECT_EQ(cil.pixel(599, 250), mapa);
}

TEST_F(ExportObrazku, TheCompositeIsTheMapAndTheStripWithoutTheWebCaption)
{
    v.SirkaMapyProfilu = 600;
    v.VyskaMapyProfilu = 500;
    v.TloustkaMapyProfilu = 200;
    // The strip leaves out the web caption that a profile picture of its own carries.
    QImage sTitulkem, bezTitulku;
    ASSERT_EQ(VykresliProfilObrazku(sTitulkem, 600, 200, false, true, v, z, 100), TDuvodObrazku::Nakresleno);
    ASSERT_EQ(VykresliProfilObrazku(bezTitulku, 600, 200, false, false, v, z, 100), TDuvodObrazku::Nakresleno);
    EXPECT_GT(Rozdilu(sTitulkem, bezTitulku, QRect(0, 0, 600, 200)), 0);

    QImage mapa;
    ASSERT_EQ(VykresliMapuObrazku(mapa, 600, 300, v, z), TDuvodObrazku::Nakresleno);
    for (int poloha : {PolohaDole, PolohaNahore}) {
        SCOPED_TRACE(poloha);
        v.Poloha = poloha;
        QImage o;
        ASSERT_EQ(VykresliStrankuObrazku(StrankaMapaProfil, o, v, z), TDuvodObrazku::Nakresleno);
        ASSERT_EQ(o.size(), QSize(600, 500));
        const int yProfilu = poloha == PolohaDole ? 300 : 0, yMapy = poloha == PolohaDole ? 0 : 200;
        EXPECT_EQ(Rozdilu(o.copy(0, yProfilu, 600, 200), bezTitulku, QRect(0, 0, 600, 200)), 0);
        EXPECT_EQ(Rozdilu(o.copy(0, yMapy, 600, 300), mapa, QRect(0, 0, 600, 300)), 0)
            << "the map part is the map drawn on its own";
    }
    v.Poloha = PolohaVpravo;
    QImage o;
    ASSERT_EQ(VykresliStrankuObrazku(StrankaMapaProfil, o, v, z), TDuvodObrazku::Nakresleno);
    QImage svisly;
    ASSERT_EQ(VykresliProfilObrazku(svisly, 500, 200, false, false, v, z, 20), TDuvodObrazku::Nakresleno);
    EXPECT_EQ(o.pixel(599, 0), svisly.pixel(0, 0));
    EXPECT_EQ(o.pixel(400, 499), svisly.pixel(499, 199));
}

TEST_F(ExportObrazku, LayoutsThatWouldDrawNothingSayWhy)
{
    std::vector<platform::TRadek> radky(3);
    z.Statistika = &radky;
    const struct {
        int stranka;
        void (*nastav)(TVolbyObrazku&);
        TDuvodObrazku duvod;
    } pripady[] = {
        {StrankaProfil, [](TVolbyObrazku& v) { v.SirkaProfilu = 0; }, TDuvodObrazku::PrazdnyRozmer},
        {StrankaProfil, [](TVolbyObrazku& v) { v.VyskaProfilu = 99; }, TDuvodObrazku::MalyRozmer},
        {StrankaMapa, [](TVolbyObrazku& v) { v.VyskaMapy = 0; }, TDuvodObrazku::PrazdnyRozmer},
        {StrankaMapa, [](TVolbyObrazku& v) { v.SirkaMapy = 50; }, TDuvodObrazku::MalyRozmer},
        {StrankaMapaProfil, [](TVolbyObrazku& v) { v.SirkaMapyProfilu = 199; }, TDuvodObrazku::MalyRozmer},
        {StrankaMapaProfil, [](TVolbyObrazku& v) { v.TloustkaMapyProfilu = 0; }, TDuvodObrazku::PrazdnyRozmer},
        {StrankaMapaProfil, [](TVolbyObrazku& v) { v.Poloha = PolohaZadna; }, TDuvodObrazku::BezPolohy},
        {StrankaStatistika, [](TVolbyObrazku& v) { v.VyskaRadkuStatistiky = 9; }, TDuvodObrazku::MalyRozmer},
        {StrankaStatistika, [](TVolbyObrazku& v) { v.SirkaStatistiky = 0; }, TDuvodObrazku::PrazdnyRozmer},
        {StrankaRychlost, [](TVolbyObrazku&) {}, TDuvodObrazku::BezTrasy}, // a route has no speed route
    };
    for (const auto& p : pripady) {
        TVolbyObrazku volby;
        p.nastav(volby);
        QImage o(7, 7, QImage::Format_RGB32);
        EXPECT_EQ(VykresliStrankuObrazku(p.stranka, o, volby, z), p.duvod) << p.stranka;
        EXPECT_EQ(o.size(), QSize(7, 7)) << "the picture is left as it was";
        EXPECT_FALSE(IdZpravyObrazku(p.duvod).empty());
    }
    // No rows: a picture 0 pixels high is refused rather than saved.
    radky.clear();
    QImage o;
    EXPECT_EQ(VykresliStrankuObrazku(StrankaStatistika, o, v, z), TDuvodObrazku::BezRadku);
    EXPECT_TRUE(o.isNull());
}

TEST_F(ExportObrazku, StatisticsRowsAreDrawnRowByRow)
{
    std::vector<platform::TRadek> radky(12);
    for (std::size_t i = 0; i < radky.size(); ++i) {
        radky[i].Caption = "Radek " + std::to_string(i);
        radky[i].ImageIndex = 0;
        if (i % 2 == 0)
            radky[i].PridejSubItem("12,5 km");
    }
    z.Statistika = &radky;
    z.ObrazkyStatistiky = &ILStatistika();
    v.BarvaStatistiky = 0xFFFFFF;
    v.BarvaPismaStatistiky = 0x000000;
    QImage o;
    ASSERT_EQ(VykresliStrankuObrazku(StrankaStatistika, o, v, z), TDuvodObrazku::Nakresleno);
    ASSERT_EQ(o.size(), QSize(600, 240));
    // Ink per row in the image column, the caption column and the value half.
    auto inkoust = [&](int x0, int x1, int radek) {
        int n = 0;
        for (int y = radek * 20; y < radek * 20 + 20; ++y)
            for (int x = x0; x < x1; ++x)
                n += o.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    };
    for (int r = 0; r < 12; ++r) {
        SCOPED_TRACE(r);
        EXPECT_GT(inkoust(5, 21, r), 0) << "the row's image at x 5";
        EXPECT_EQ(inkoust(0, 5, r), 0);
        EXPECT_GT(inkoust(26, 300, r), 0) << "the caption after the image list";
        if (r % 2 == 0)
            EXPECT_GT(inkoust(300, 600, r), 0) << "the value from the middle on";
        else
            EXPECT_EQ(inkoust(300, 600, r), 0);
    }
}

TEST(UlozObrazek, TheNameDecidesTheFormatAndOnlyAnEndingCounts)
{
    testsupport::ScratchDir d;
    QImage o(101, 37, QImage::Format_RGB32);
    for (int y = 0; y < o.height(); ++y)
        for (int x = 0; x < o.width(); ++x)
            o.setPixel(x, y, qRgb(x * 2, y * 6, (x + y) & 0xFF));
    const struct {
        const char* nazev;
        const char* zapsano;
        bool jpeg;
    } pripady[] = {
        {"Trasa.JPG", "Trasa.JPG", true},
        {"x.jpg", "x.jpg", true},
        {"x.png", "x.png.bmp", false},
        {"x.bmp", "x.bmp", false},
        {"x.BMP", "x.BMP", false},
        {"a.jpg.b.jpg", "a.jpg.b.jpg.bmp", false},
        {"a.bmp.b.bmp", "a.bmp.b.bmp.bmp", false},
        {"bez", "bez.bmp", false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const TUlozeniObrazku u = UlozObrazek(o, d / p.nazev, 80);
        ASSERT_TRUE(u.Ok) << u.Chyba;
        EXPECT_EQ(u.Jpeg, p.jpeg);
        EXPECT_EQ(u.Soubor, d / p.zapsano);
        const std::string bajty = testsupport::readFile(d / p.zapsano);
        ASSERT_GE(bajty.size(), 2u);
        if (p.jpeg)
            EXPECT_EQ(bajty.substr(0, 2), "\xFF\xD8");
        else {
            EXPECT_EQ(bajty.substr(0, 2), "BM");
            // Read back pixel for pixel: the rows are padded and stored bottom-up.
            QImage zpet;
            ASSERT_TRUE(zpet.loadFromData(reinterpret_cast<const uchar*>(bajty.data()), int(bajty.size()), "BMP"));
            ASSERT_EQ(zpet.size(), o.size());
            int jine = 0;
            for (int y = 0; y < o.height(); ++y)
                for (int x = 0; x < o.width(); ++x)
                    jine += zpet.pixel(x, y) != o.pixel(x, y);
            EXPECT_EQ(jine, 0);
        }
    }
    // The lowest and the highest quality both give a picture that reads back.
    for (int kvalita : {1, 100}) {
        const TUlozeniObrazku u = UlozObrazek(o, d / ("q" + std::to_string(kvalita) + ".jpg"), kvalita);
        ASSERT_TRUE(u.Ok) << u.Chyba;
        const std::string b = testsupport::readFile(u.Soubor);
        const jpeg::Decoded j = jpeg::decode(reinterpret_cast<const unsigned char*>(b.data()), b.size());
        EXPECT_TRUE(j.ok()) << kvalita << " " << j.error;
        EXPECT_EQ(j.width, 101);
        EXPECT_EQ(j.height, 37);
    }
    // A folder that does not exist: no success, and nothing written.
    const TUlozeniObrazku u = UlozObrazek(o, d / "neni" / "x.jpg", 80);
    EXPECT_FALSE(u.Ok);
    EXPECT_FALSE(u.Chyba.empty());
    // An older file stays when the new one cannot be encoded.
    testsupport::writeFile(d / "stary.bmp", "older");
    EXPECT_FALSE(UlozObrazek(QImage(), d / "stary.bmp", 80).Ok);
    EXPECT_EQ(testsupport::readFile(d / "stary.bmp"), "older");
}

TEST_F(ExportObrazku, ThePictureLeavesOutWhatOnlyTheScreenShowsAndFollowsTheRest)
{
    // Each switch is turned over in the program's settings; the export draws the same picture
    // where it fixes the switch, and another where it takes it from the settings.
    const struct {
        const char* co;
        int stranka;
        void (*prepni)(TNastaveni&);
        bool stejne;
    } pripady[] = {
        {"map media markers", StrankaMapa, [](TNastaveni& n) { n.Mapa.Media = !n.Mapa.Media; }, true},
        {"map smoothing", StrankaMapa, [](TNastaveni& n) { n.Mapa.Antialiasing = !n.Mapa.Antialiasing; }, true},
        {"profile media markers", StrankaProfil, [](TNastaveni& n) { n.Profil.Media = !n.Profil.Media; }, true},
        {"map scale bar", StrankaMapa, [](TNastaveni& n) { n.Mapa.Meritko = !n.Mapa.Meritko; }, false},
        {"route colour", StrankaMapa, [](TNastaveni& n) { n.Mapa.BarvaTrasy ^= 0x00FF00; }, false},
        {"profile sky", StrankaProfil, [](TNastaveni& n) { n.Profil.Nebe = !n.Profil.Nebe; }, false},
        {"profile curve", StrankaProfil, [](TNastaveni& n) { n.Profil.Krivka = !n.Profil.Krivka; }, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        TNastaveni n = nastaveni;
        z.Nastaveni = &n;
        QImage a, b;
        ASSERT_EQ(VykresliStrankuObrazku(p.stranka, a, v, z), TDuvodObrazku::Nakresleno);
        p.prepni(n);
        ASSERT_EQ(VykresliStrankuObrazku(p.stranka, b, v, z), TDuvodObrazku::Nakresleno);
        ASSERT_EQ(a.size(), b.size());
        EXPECT_EQ(Rozdilu(a, b, a.rect()) == 0, p.stejne);
    }
}

TEST_F(ExportObrazku, ATracksMapShowsTheTrackAndNotTheRoute)
{
    // A track along the route's places.
    TTrack stopa;
    for (TUzel* m : MistaTrasy(*t.trasa)) {
        auto* b = new TPlt;
        b->ZemDelka = m->ZemDelka;
        b->ZemSirka = m->ZemSirka;
        b->Vyska = m->Vyska;
        stopa.Pridej(b);
    }
    auto pocet = [](const QImage& o, TColor barva) {
        const QRgb c = BarvaQt(barva).rgb();
        int n = 0;
        for (int y = 0; y < o.height(); ++y)
            for (int x = 0; x < o.width(); ++x)
                n += o.pixel(x, y) == c;
        return n;
    };
    // The view draws tracks of a country object only.
    TStat stat;
    stat.NactiHlavickyOblasti(d / "mapy");
    z.Stat = &stat;
    const TNastaveniMapy& m = nastaveni.Mapa;
    QImage trasa, sestopou;
    ASSERT_EQ(VykresliStrankuObrazku(StrankaMapa, trasa, v, z), TDuvodObrazku::Nakresleno);
    z.Stopa = &stopa;
    ASSERT_EQ(VykresliStrankuObrazku(StrankaMapa, sestopou, v, z), TDuvodObrazku::Nakresleno);
    EXPECT_GT(pocet(trasa, m.BarvaTrasy), 100);
    EXPECT_EQ(pocet(sestopou, m.BarvaTrasy), 0) << "no route on a track's map";
    EXPECT_GT(pocet(sestopou, m.BarvaStopy), 100) << "the track is drawn";
}

TEST_F(ExportObrazku, AShortStripLeavesItsPlaceWhiteBeyondItsEnd)
{
    // At 1 : 1.000.000 the route's profile is far shorter than the picture is wide.
    v.MeritkoProfiluX = IndexMeritkaObrazku(MeritkaProfiluX, 1000000);
    v.Poloha = PolohaDole;
    QImage o;
    ASSERT_EQ(VykresliStrankuObrazku(StrankaMapaProfil, o, v, z), TDuvodObrazku::Nakresleno);
    const int delka = int(std::ceil(t.trasa->Delka / 0.28)) + 40;
    ASSERT_LT(delka, 560);
    int jine = 0;
    for (int y = 400; y < 600; ++y)
        for (int x = delka + 2; x < 600; ++x)
            jine += o.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(jine, 0) << "nothing of the map reaches into the strip's place";
    EXPECT_NE(o.pixel(delka / 2, 500), qRgb(255, 255, 255));
}
