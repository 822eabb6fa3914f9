// Overlays of the map frame in pictures: sheets and the world outline, slope marks, direction
// arrows, the scale bar and the measuring line that restores what it covered.
#include <gtest/gtest.h>

#include <memory>

#include <QImage>
#include <QPainter>

#include "gps/Gps.h"
#include "mapview/Mapa.h"
#include "mapview/Prekryvy.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "model/Trasa.h"
#include "tests/mapview/ScenaMapy.h"

namespace {

using Scena = ScenaMapy;

TEST(ListyOblasti, OnlySheetsOnTheCanvasAreRecordedWithTheirFullRectangle)
{
    Scena s(200, 100, 1000);
    // Corners come in canvas pixels and the scene turns them into degrees, left to Zapad and top
    // to Sever. The header is returned so that the test can later match it by address.
    auto list = [&](int id, double x1, double y1, double x2, double y2) {
        auto* h = new THlavickaOblasti;
        h->ID = id;
        h->Zapad = s.delka(x1);
        h->Vychod = s.delka(x2);
        h->Sever = s.sirka(y1);
        h->Jih = s.sirka(y2);
        s.stat.Hlavicky.Pridej(h);
        return h;
    };
    list(901, 300, 10, 400, 90);                   // wholly right of the canvas
    THlavickaOblasti* pres = list(902, 150, -20, 260, 80); // crosses the right edge
    // This one lies wholly on the canvas, so nothing but its number can keep it out of
    // OblastiMapy.
    list(0, 10, 10, 50, 50);                        // area number 0
    TOblast oblast;
    oblast.Zapad = s.delka(20);
    oblast.Vychod = s.delka(60);
    oblast.Sever = s.sirka(20);
    oblast.Jih = s.sirka(60);
    s.m.Oblast = &oblast;
    // TColor keeps red in the low byte, so this is yellow, and the sheet colour 0x008080 checked
    // below is olive.
    s.m.BarvaPozadi = 0x00FFFF;
    KresliOblasti(s.m);
    ASSERT_EQ(s.m.OblastiMapy.size(), 1u);
    const TOblastMapy& z = s.m.OblastiMapy[0];
    EXPECT_EQ(z.Hlavicka, pres);
    EXPECT_EQ(z.Vlevo, 150);
    // The recorded rectangle is not cut to the canvas: the right edge stays at 260 on a picture
    // 200 px wide, and the top stays at -20.
    EXPECT_EQ(z.Vpravo, 260);
    EXPECT_EQ(z.Nahore, -20);
    EXPECT_EQ(z.Dole, 80);
    const QImage img = s.hotovo();
    EXPECT_EQ(img.pixel(40, 40), Rgb(0x00FFFF)) << "the open area is a clear field";
    EXPECT_EQ(img.pixel(20, 40), Rgb(0x008080)) << "framed in the sheet colour";
    // Row 40 runs through sheet 902. Counting starts past its left edge at 150, so the upright
    // frame line cannot pass for the pattern inside the sheet.
    int srafy = 0;
    for (int x = 152; x < 199; ++x)
        srafy += img.pixel(x, 40) == Rgb(0x008080);
    EXPECT_GT(srafy, 2);
    // Column 100 lies between the open area, which ends at 60, and sheet 902, which starts at 150,
    // so bare paper must show.
    EXPECT_EQ(img.pixel(100, 95), qRgb(255, 255, 255));
}

TEST(ObrysSveta, GreyDashesAppearAboveKOf4000OnScreen)
{
    for (double k : {4000.0, 4002.0}) {
        Scena s(200, 60, k);
        s.stat.ObrysSveta.Pridej(s.delka(-10), s.sirka(30));
        s.stat.ObrysSveta.Pridej(s.delka(300), s.sirka(30));
        KresliObrysSveta(s.m);
        // The limit is strict: at exactly 4000 no grey pixel may appear and at 4002 some must,
        // while the light red line is there in both cases.
        EXPECT_EQ(s.pocet(qRgb(128, 128, 128)) > 0, k > 4000) << k;
        EXPECT_GT(s.pocet(Rgb(0x8080FF)), 0) << k;
    }
}

TEST(HranicniMista, BorderPlacesAreJoinedInListOrder)
{
    Scena s(200, 100, 1000);
    TUzel a, b, c;
    a.ZemDelka = s.delka(10);
    a.ZemSirka = s.sirka(20);
    b.ZemDelka = s.delka(190);
    b.ZemSirka = s.sirka(20);
    c.ZemDelka = s.delka(190);
    c.ZemSirka = s.sirka(400); // far below the canvas: the segment b-c still crosses it
    auto seznam = std::make_unique<TUkazateleNaUzly>();
    seznam->Pridej(&a);
    seznam->Pridej(&b);
    seznam->Pridej(&c);
    // The scene takes over the list, but the nodes stay locals of this test and must live until
    // the drawing is done.
    s.m.HranicniMista.push_back(std::move(seznam));
    KresliHranicniMista(s.m);
    const QImage img = s.hotovo();
    EXPECT_EQ(img.pixel(100, 20), Rgb(0xFF00FF));
    // Column 100 cuts the level leg a-b at a right angle, so the number of matching pixels is the
    // width of the line.
    int sirka = 0;
    for (int y = 10; y < 30; ++y)
        sirka += img.pixel(100, y) == Rgb(0xFF00FF);
    EXPECT_EQ(sirka, 3);
    EXPECT_EQ(img.pixel(190, 80), Rgb(0xFF00FF));
    EXPECT_EQ(img.pixel(100, 60), qRgb(255, 255, 255)) << "the list is not closed into a ring";
}

// A road running right along row 50 from x = 20, about 1.1 km long, with its profile.
struct Silnice {
    // The path points at these two nodes and the scene points at the path, so a Silnice must stay
    // at its address for as long as the scene is drawn from.
    TUzel a, b;
    THrana h;
    Silnice(Scena& s, int typ, std::initializer_list<std::pair<double, double>> profil)
    {
        a.ID = 1;
        b.ID = 2;
        a.ZemDelka = s.delka(20);
        b.ZemDelka = s.delka(220);
        a.ZemSirka = b.ZemSirka = s.sirka(50);
        a.Vyska = 100;
        b.Vyska = 100;
        h.Typ = typ;
        h.Uzel1 = &a;
        h.Uzel2 = &b;
        h.Delka = 1.0;
        h.Profil = std::make_unique<TBody>();
        for (auto [km, m] : profil)
            h.Profil->Pridej(km, m);
        // The bounds are in pixels, rows first: row 50 twice, then columns 20 and 220.
        s.m.HranyMapy.push_back({50, 50, 20, 220, &h});
    }
};

TEST(ZnackyStoupani, MarksFromTheThresholdOnRoadsOnly)
{
    // A rise of 15 m in 100 m is 15 %, just enough for a mark, and 14.9 % is not. Types 3 and 8
    // are marked; types 2 and 9 are not, even at 30 %.
    struct Pripad {
        int typ;
        double vyska; // at 0.1 km, from 100 m
        int znacek;
    } pripady[] = {{3, 115, 1}, {8, 115, 1}, {3, 114.9, 0}, {2, 130, 0}, {9, 130, 0}};
    for (const Pripad& c : pripady) {
        Scena s(300, 100, 20000);
        // After the climb the road is level and then falls by at most 30 m in 700 m, about 4 %, so
        // only the first interval can give a mark.
        Silnice cesta(s, c.typ, {{0.1, c.vyska}, {0.2, c.vyska}, {0.9, 100}});
        EXPECT_EQ(ZnackyStoupani(s.m).size(), std::size_t(c.znacek)) << c.typ << " " << c.vyska;
    }
}

TEST(ZnackyStoupani, CloseMarksKeepTheFirstAndTipsPointUphill)
{
    Scena s(300, 100, 20000);
    // Two steep intervals 50 m apart (about 9 px, under 2m = 12 px), then a descent far on.
    Silnice cesta(s, 4, {{0.05, 120}, {0.1, 140}, {0.5, 140}, {0.6, 100}});
    // The first two intervals each rise 20 m in 50 m, with middles at 25 m and 75 m, and the
    // second mark is dropped as too close. The fall of 40 m between 0.5 and 0.6 km gives the other
    // mark, at 550 m.
    const std::vector<TZnackaStoupani> z = ZnackyStoupani(s.m);
    ASSERT_EQ(z.size(), 2u);
    EXPECT_TRUE(z[0].Stoupa);
    // The shape is 0.01 degrees, about 1.112 km: the marks stand 25 m and 550 m along it.
    EXPECT_NEAR(z[0].X, 20 + 200 * 0.025 / 1.112, 1);
    EXPECT_FALSE(z[1].Stoupa);
    // This comes to about 118.9. Scaling by the stored Delka of 1.0 would give 130, so the
    // tolerance of 1 px shows that the length of the shape is what counts.
    EXPECT_NEAR(z[1].X, 20 + 200 * 0.55 / 1.112, 1);
    // The angle is that of the road, rightwards, on a descent too; the sign of the slope is
    // carried by Stoupa.
    EXPECT_NEAR(z[1].Uhel, 0, 1e-9);
    KresliStoupani(s.m);
    EXPECT_GT(s.pocet(Rgb(0x444444)), 4);
}

// Places on a line with paths between them, IDs 1..n and paths 10 + i.
struct Sit {
    // Each object has its own allocation, so the raw pointers handed out stay valid when the
    // vectors grow.
    std::vector<std::unique_ptr<TUzel>> mista;
    std::vector<std::unique_ptr<THrana>> cesty;
    TUzel* misto(Scena& s, double x, double y)
    {
        mista.push_back(std::make_unique<TUzel>());
        TUzel* u = mista.back().get();
        u->ID = int(mista.size());
        u->ZemDelka = s.delka(x);
        u->ZemSirka = s.sirka(y);
        return u;
    }
    THrana* cesta(TUzel* a, TUzel* b)
    {
        cesty.push_back(std::make_unique<THrana>());
        THrana* h = cesty.back().get();
        // The size is read after the push, so the first path gets 11 and the first place gets 1.
        h->ID = 10 + int(cesty.size());
        h->Uzel1 = a;
        h->Uzel2 = b;
        h->IDUzlu1 = a->ID;
        h->IDUzlu2 = b->ID;
        return h;
    }
};

TEST(SipkyTrasy, ArrowsAtTheStartAndWhereThreeRoutePathsMeet)
{
    Scena s(300, 200, 1000);
    Sit sit;
    TUzel* A = sit.misto(s, 20, 100);
    TUzel* B = sit.misto(s, 120, 100);
    TUzel* C = sit.misto(s, 120, 20);
    TUzel* D = sit.misto(s, 220, 100);
    THrana* AB = sit.cesta(A, B);
    THrana* BC = sit.cesta(B, C);
    THrana* BD = sit.cesta(B, D);
    {
        TTrasa jednou;
        jednou.PridejStart(A);
        jednou.PridejCestu(AB, B);
        jednou.PridejCestu(BD, D);
        // Only two paths meet at B here, so the start alone gets an arrow. Its X is the centre of
        // pixel 20, hence the added half.
        const std::vector<TSipka> sipky = SipkyTrasy(s.m, jednou);
        ASSERT_EQ(sipky.size(), 1u);
        EXPECT_NEAR(sipky[0].X, 20.5, 1e-6);
        EXPECT_NEAR(sipky[0].Uhel, 0, 1e-9);
    }
    // A -> B -> C -> B -> D passes B twice: AB, BC and BD end there.
    TTrasa tam;
    tam.PridejStart(A);
    tam.PridejCestu(AB, B);
    tam.PridejCestu(BC, C);
    tam.PridejCestu(BC, B);
    tam.PridejCestu(BD, D);
    const std::vector<TSipka> sipky = SipkyTrasy(s.m, tam);
    ASSERT_EQ(sipky.size(), 3u);
    // B occurs twice in the route, and both of these arrows stand at it. Screen y grows downwards,
    // so three quarters of a turn points up.
    for (int i : {1, 2}) {
        EXPECT_NEAR(sipky[i].X, 120.5, 1e-6);
        // On the second path found, BC, pointing up the screen towards C.
        EXPECT_NEAR(sipky[i].Uhel, 3 * 3.14159265358979 / 2, 1e-6);
    }
    // A route of one place, and no route: nothing.
    TTrasa jen;
    jen.PridejStart(A);
    EXPECT_TRUE(SipkyTrasy(s.m, jen).empty());
    // A null route must be accepted and leave the scene fit for the next call.
    KresliSmerTrasy(s.m, nullptr);
    KresliSmerTrasy(s.m, &tam);
    EXPECT_GT(s.pocet(Rgb(s.m.BarvaTrasy)), 20);
}

TEST(SipkyStop, WhichTracksGetArrowsByGpsMode)
{
    // Modes 0 to 2 draw arrows on a track that is not selected, mode 3 needs the track to be
    // VybranaStopa, and in mode 4 the unselected track gets none.
    struct Pripad {
        int rezim;
        bool vybrana, kresleno;
    } pripady[] = {{0, false, true}, {1, false, true}, {2, false, true}, {3, false, false},
                   {3, true, true}, {4, false, false}};
    for (const Pripad& c : pripady) {
        Scena s(300, 100, 1000);
        auto* t = new TTrack;
        for (double x : {50.0, 150.0}) {
            auto* b = new TPlt;
            b->ZemDelka = s.delka(x);
            b->ZemSirka = s.sirka(50);
            t->Pridej(b);
        }
        s.stat.Tracks.Pridej(t);
        auto* jeden = new TTrack; // a track of one point never gets an arrow
        jeden->Pridej(new TPlt);
        s.stat.Tracks.Pridej(jeden);
        if (c.vybrana)
            s.m.VybranaStopa = t;
        KresliSmerStop(s.m, c.rezim);
        EXPECT_EQ(s.pocet(Rgb(s.m.BarvaStopy)) > 0, c.kresleno) << c.rezim << c.vybrana;
    }
}

TEST(Meritko, BarLengthAndTextFollowTheOneTwoFiveSeries)
{
    // The length is the smallest step not below D: 1.3 goes up to 2, while 1 stays 1. Lengths
    // under 1 km are written in metres.
    struct Pripad {
        double D;
        double delka;
        const char* text;
    } pripady[] = {{1.3, 2, "2 km"}, {0.3, 0.5, "500 m"}, {1, 1, "1 km"},
                   {0.011, 0.02, "20 m"}, {60, 100, "100 km"}};
    for (const Pripad& c : pripady) {
        EXPECT_DOUBLE_EQ(DelkaMeritka(c.D), c.delka) << c.D;
        // The text is made from the expected length, so a wrong DelkaMeritka does not fail this
        // check as well.
        EXPECT_EQ(TextDelkyMeritka(c.delka), c.text) << c.D;
    }
}

TEST(Meritko, TheBarStandsBottomRightAndIsNoShorterThanItsLongestText)
{
    Scena s(400, 200, 5000);
    s.m.SirkaNahore = 50;
    KresliMeritko(s.m);
    const QImage img = s.hotovo();
    // The bar's line: the lowest row with a long black run, 15 px above the bottom.
    const int y0 = 200 - 10 - 5;
    int delka = 0;
    for (int x = 0; x < 400; ++x)
        delka += img.pixel(x, y0) == qRgb(0, 0, 0);
    QFont f(QStringLiteral("Calibri"));
    f.setPixelSize(13);
    // Qt substitutes another family if Calibri is missing, so this width depends on the machine
    // and is measured rather than fixed.
    const int w200 = QFontMetrics(f, &img).horizontalAdvance(QStringLiteral("200 km"));
    EXPECT_GE(delka, w200);
    EXPECT_EQ(img.pixel(400 - 10 - 5, y0), qRgb(0, 0, 0)) << "right end at W - b - a";
    EXPECT_EQ(img.pixel(400 - 5, y0), qRgb(255, 255, 255));
}

TEST(MericiCara, DrawnTwiceItRestoresEveryPixel)
{
    QImage puvodni(120, 80, QImage::Format_RGB32);
    // The colour changes with both coordinates and no channel overflows: x * 2 ends at 238 and y *
    // 3 at 237. A pixel restored wrongly therefore shows up in the comparison.
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x)
            puvodni.setPixel(x, y, qRgb(x * 2, y * 3, (x * y) % 256));
    QImage obraz = puvodni;
    const std::vector<QPoint> body = {{10, 10}, {100, 30}, {40, 70}, {110, 70}};
    {
        QPainter p(&obraz);
        KresliMericiCaru(p, body, false);
    }
    ASSERT_NE(obraz, puvodni);
    // Under the line each pixel is inverted once, even where the legs cross.
    const QRgb a = puvodni.pixel(55, 20), b = obraz.pixel(55, 20);
    EXPECT_EQ(b, qRgb(255 - qRed(a), 255 - qGreen(a), 255 - qBlue(a)));
    {
        QPainter p(&obraz);
        KresliMericiCaru(p, body, false);
    }
    EXPECT_EQ(obraz, puvodni);
    // On paper it is plainly black.
    QImage cerny(50, 50, QImage::Format_RGB32);
    // Inverting black would give white, so a pixel that stays black shows that the paper mode does
    // not invert.
    cerny.fill(Qt::black);
    {
        QPainter p(&cerny);
        KresliMericiCaru(p, {{5, 25}, {45, 25}}, true);
    }
    EXPECT_EQ(cerny.pixel(25, 25), qRgb(0, 0, 0));
}

} // namespace
