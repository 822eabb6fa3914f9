// The map view's state: projection, fitting, zoom steps and limits, scroll bars, the level of
// detail, the scale text and the segment sampling of hit tests.
#include <gtest/gtest.h>

#include <array>

#include "gps/Gps.h"
#include "mapview/Mapa.h"

namespace {

class Posuvnik : public TPosuvnikMapy {
public:
    int Min() const override { return min_; }
    int Max() const override { return max_; }
    int Pozice() const override { return pozice_; }
    bool Povoleny() const override { return povoleny_; }
    void NastavMin(int v) override
    {
        EXPECT_LE(v, max_) << "minimum set above the maximum";
        min_ = v;
    }
    void NastavMax(int v) override
    {
        EXPECT_GE(v, min_) << "maximum set below the minimum";
        max_ = v;
    }
    void NastavPozici(int v) override { pozice_ = v; }
    void Povol(bool ano) override { povoleny_ = ano; }

private:
    int min_ = 0, max_ = 100, pozice_ = 0;
    bool povoleny_ = true;
};

// An 800 x 600 view over bounds of 12..19 E, 48..51.5 N, showing 1000 pixels per degree.
struct Pohled {
    TMapa m;
    Posuvnik x, y;
    Pohled()
    {
        m.SirkaPlatna = 800;
        m.VyskaPlatna = 600;
        m.Okraj = 10;
        m.Zapad = 12;
        m.Vychod = 19;
        m.Jih = 48;
        m.Sever = 51.5;
        m.PixeluNaStupenX = 1000;
        m.PixeluNaStupenY = 1500;
        m.DelkaVlevo = 14;
        m.SirkaNahore = 50;
        m.PosuvnikX = &x;
        m.PosuvnikY = &y;
    }
};

} // namespace

TEST(MapaMeritko, Scale50000AtA50DegreeTopEdge)
{
    Pohled p;
    const double stred = p.m.DelkaVlevo + 400 / p.m.PixeluNaStupenX;
    p.m.NastavMeritko(50000);
    EXPECT_NEAR(p.m.PixeluNaStupenX, 5408.75, 0.01);
    EXPECT_NEAR(p.m.PixeluNaStupenY, 8113.12, 0.01);
    EXPECT_NEAR(p.m.DelkaVlevo + 400 / p.m.PixeluNaStupenX, stred, 1e-9);

    // The scale text measured along the same top edge reads the scale back.
    for (double n : {25000.0, 50000.0, 1250000.0}) {
        Pohled q;
        q.m.NastavMeritko(n);
        q.m.SirkaNahore = 50;
        EXPECT_EQ(q.m.SpocitejMeritkoTisicu(), int(n / 1000)) << n;
    }
}

TEST(MapaMeritko, ScaleWithoutFiniteZoomKeepsTheView)
{
    for (double n : {0.0, -100.0}) {
        Pohled p;
        p.m.NastavMeritko(n);
        EXPECT_DOUBLE_EQ(p.m.PixeluNaStupenX, 1000);
    }
    Pohled p;
    p.m.SirkaNahore = 90;
    p.m.NastavMeritko(50000);
    EXPECT_GT(p.m.PixeluNaStupenX, 0.0);
    EXPECT_TRUE(std::isfinite(p.m.PixeluNaStupenX));
}

TEST(MapaMeritko, ScaleTexts)
{
    struct {
        long long q;
        const char* text;
    } const pripady[] = {
        {25, "1:25.000"},   {1250, "1:1.250.000"}, {999, "1:999.000"},
        {1000, "1:1.000.000"}, {0, "1:0.000"},     {12345, "1:12.345.000"},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(TMapa::TextMeritka(c.q), c.text) << c.q;
}

TEST(MapaZoom, ZoomInJustBelowTheLimitWorksOnceThenIsRefused)
{
    Pohled p;
    p.m.PixeluNaStupenX = 199999;
    p.m.PixeluNaStupenY = 1.5 * 199999;
    p.m.Pribliz(400, 300);
    EXPECT_NEAR(p.m.PixeluNaStupenX, 1.2 * 199999, 1e-6);
    const double delka = p.m.DelkaVlevo, sirka = p.m.SirkaNahore;
    p.m.Pribliz(400, 300);
    EXPECT_NEAR(p.m.PixeluNaStupenX, 1.2 * 199999, 1e-6);
    EXPECT_EQ(p.m.DelkaVlevo, delka);
    EXPECT_EQ(p.m.SirkaNahore, sirka);
}

TEST(MapaZoom, ZoomAboutAPointKeepsItsPositionOutsideZoomsAboutTheCentre)
{
    struct {
        int x, y;
        bool uvnitr;
    } const body[] = {
        {300, 200, true}, {0, 0, true}, {800, 600, true}, {800, 10, true},
        {-1, 200, false}, {801, 200, false}, {300, 601, false},
    };
    for (bool priblizit : {true, false})
        for (const auto& b : body) {
            SCOPED_TRACE(testing::Message() << priblizit << " " << b.x << "," << b.y);
            Pohled p;
            p.m.Zapad = 0; // bounds far larger than the view: nothing clamps
            p.m.Vychod = 40;
            p.m.Jih = 30;
            p.m.Sever = 70;
            double d0, s0;
            const int x = b.uvnitr ? b.x : 400, y = b.uvnitr ? b.y : 300;
            p.m.PrevedNaSouradnice(x, y, d0, s0);
            const double k0 = p.m.PixeluNaStupenX;
            if (priblizit)
                p.m.Pribliz(b.x, b.y);
            else
                p.m.Oddal(b.x, b.y);
            EXPECT_NEAR(p.m.PixeluNaStupenX, priblizit ? k0 * 1.2 : k0 / 1.2, 1e-9);
            double d1, s1;
            p.m.PrevedNaSouradnice(x, y, d1, s1);
            EXPECT_NEAR(d1, d0, 1e-9);
            EXPECT_NEAR(s1, s0, 1e-9);
        }
}

TEST(MapaZoom, ZoomOutWhenEverythingFitsDoesNothing)
{
    Pohled p;
    p.m.PixeluNaStupenX = 100; // 8 degrees across, 4 down: the bounds fit both ways
    p.m.PixeluNaStupenY = 150;
    p.m.Oddal(400, 300);
    p.m.Oddal(-5, -5);
    EXPECT_DOUBLE_EQ(p.m.PixeluNaStupenX, 100);
    EXPECT_DOUBLE_EQ(p.m.DelkaVlevo, 14);
}

TEST(MapaZoom, ZoomOutIsClampedToTheBounds)
{
    Pohled p;
    p.m.DelkaVlevo = 18.5; // the right edge beyond the east bound
    p.m.Oddal(0, 0);
    EXPECT_LE(p.m.DelkaVlevo + 800 / p.m.PixeluNaStupenX, 19 + 10 / p.m.PixeluNaStupenX + 1e-9);
}

TEST(MapaPrizpusobeni, FitsByWidthOrHeightAndStopsAtTheLimit)
{
    struct {
        double E, N, W, S, faktor, k;
    } const pripady[] = {
        {15, 50, 15, 50, 1, 200000},            // a point: the zoom limit
        {15, 50, 15, 50, 2, 400000},            // times the device factor
        {15.001, 50.001, 15, 50, 1, 200000},    // tiny box: limited
        {16, 50, 14, 50, 1, 390},               // no height: (800 - 20) / 2 by the width
        {15, 51, 15, 49, 1, 580 / 2.0 / 1.5},   // no width: by the height
        {17, 51, 14, 50, 1, 260},               // wide box: the width decides
        {15, 52, 14, 48, 1, 580 / 4.0 / 1.5},   // tall box: the height decides
    };
    for (const auto& c : pripady) {
        Pohled p;
        p.m.Faktor = c.faktor;
        p.m.PrizpusobMeritko(c.E, c.N, c.W, c.S, true);
        EXPECT_NEAR(p.m.PixeluNaStupenX, c.k, 1e-6) << c.E << " " << c.N;
        EXPECT_NEAR(p.m.PixeluNaStupenY, 1.5 * c.k, 1e-6);
    }

    Pohled p;
    p.m.VyskaPlatna = 0; // nothing left of the canvas: still a positive, finite scale
    p.m.PrizpusobMeritko(15, 52, 14, 48, true);
    EXPECT_GT(p.m.PixeluNaStupenX, 0);
    EXPECT_TRUE(std::isfinite(p.m.PixeluNaStupenX));
}

TEST(MapaPrizpusobeni, TheFirstViewFitsEveryNewCanvasUntilTheViewIsChanged)
{
    Pohled p;
    const auto vaz = [&](int sirka, int vyska) {
        p.m.Inicializuj(nullptr, nullptr, nullptr, nullptr, 0, 0, sirka, vyska, 10, 1.0, &p.x, &p.y, nullptr,
                        nullptr, nullptr, nullptr);
    };
    // The whole bounds fitted into a canvas of that size from scratch.
    const auto cela = [](int sirka, int vyska) {
        Pohled q;
        q.m.SirkaPlatna = sirka;
        q.m.VyskaPlatna = vyska;
        q.m.ZobrazCelouMapu();
        return std::array<double, 3>{q.m.PixeluNaStupenX, q.m.DelkaVlevo, q.m.SirkaNahore};
    };
    const auto pohled = [&] { return std::array<double, 3>{p.m.PixeluNaStupenX, p.m.DelkaVlevo, p.m.SirkaNahore}; };
    vaz(400, 300);
    p.m.ZobrazPrvniPohled();
    EXPECT_EQ(pohled(), cela(400, 300));
    // Wider, narrower, the same size again: fitted anew each time.
    for (const auto& [sirka, vyska] : {std::pair{1600, 900}, std::pair{300, 900}, std::pair{300, 900}}) {
        vaz(sirka, vyska);
        EXPECT_EQ(pohled(), cela(sirka, vyska)) << sirka << " x " << vyska;
    }
    // A zoom step makes the view the user's: a new canvas keeps it.
    p.m.Pribliz(-1, -1);
    const auto priblizeny = pohled();
    vaz(1000, 700);
    EXPECT_EQ(pohled(), priblizeny);
    // The whole map chosen later is no first view either.
    p.m.ZobrazCelouMapu();
    const auto zvolena = pohled();
    vaz(500, 400);
    EXPECT_EQ(pohled(), zvolena);
}

TEST(MapaPosuvniky, CanvasLargerThanTheBoundsCentresThemAndDisablesTheBars)
{
    Pohled p;
    p.m.PixeluNaStupenX = 100; // the bounds take 700 x 525 pixels of 800 x 600
    p.m.PixeluNaStupenY = 150;
    p.m.VystredObdelnik(15, 50, 14, 49);
    p.m.NastavPosuvniky();
    EXPECT_FALSE(p.x.Povoleny());
    EXPECT_FALSE(p.y.Povoleny());
    EXPECT_NEAR(p.m.DelkaVlevo + 400 / p.m.PixeluNaStupenX, 15.5, 1e-9);
    EXPECT_NEAR(p.m.SirkaNahore - 300 / p.m.PixeluNaStupenY, 49.75, 1e-9);
}

TEST(MapaPosuvniky, ReadingTheBarsBackGivesTheViewToAPixel)
{
    Pohled p;
    p.m.DelkaVlevo = 14.1234;
    p.m.SirkaNahore = 50.4321;
    p.m.NastavPosuvniky();
    EXPECT_TRUE(p.x.Povoleny());
    EXPECT_TRUE(p.y.Povoleny());
    EXPECT_EQ(p.x.Max(), 19000 + 10 - 800);
    EXPECT_EQ(p.x.Min(), 12000 - 10);
    p.m.NactiPosuvniky();
    EXPECT_NEAR(p.m.DelkaVlevo, 14.1234, 1 / 1000.0);
    EXPECT_NEAR(p.m.SirkaNahore, 50.4321, 1 / 1500.0);

    // Far right: the bar's maximum shows the east bound plus the margin at the right edge.
    p.x.NastavPozici(p.x.Max());
    p.m.NactiPosuvniky();
    EXPECT_NEAR(p.m.DelkaVlevo + 800 / p.m.PixeluNaStupenX, 19 + 10 / 1000.0, 1e-9);
}

TEST(MapaProjekce, RoundTripMarkerAndTrivialReject)
{
    Pohled p;
    int x, y;
    p.m.PrevedNaPixely(14.5, 49.8, x, y);
    EXPECT_EQ(x, 500);
    EXPECT_EQ(y, 300);
    double d, s;
    p.m.PrevedNaSouradnice(x, y, d, s);
    EXPECT_NEAR(d, 14.5, 1e-12);
    EXPECT_NEAR(s, 49.8, 1e-12);

    p.m.KliknutyX = 100;
    p.m.KliknutyY = 100;
    EXPECT_TRUE(p.m.JeNaZnacce(104, 96));
    EXPECT_FALSE(p.m.JeNaZnacce(105, 100));
    EXPECT_FALSE(p.m.JeNaZnacce(100, 95));

    struct {
        int x1, y1, x2, y2;
        bool muze;
    } const useky[] = {
        {-5, 5, -1, 8, false}, // both left
        {5, -9, 8, -1, false}, // both above
        {-5, 5, 15, 5, true},  // across
        {-5, -5, 15, 15, true},
        {-5, 20, 5, 5, true},  // one end inside
        {-5, -5, 5, -5, false},
        {0, 0, 10, 10, true},  // on the edges
    };
    for (const auto& u : useky)
        EXPECT_EQ(TMapa::UsekVObdelniku(u.x1, u.y1, u.x2, u.y2, 0, 0, 10, 10), u.muze)
            << u.x1 << "," << u.y1 << " " << u.x2 << "," << u.y2;
}

TEST(MapaUroven, LevelOfDetailTable)
{
    struct {
        double k;
        int detail;
        double faktor, hustota;
        int L, M;
    } const pripady[] = {
        {1000, 3, 1, 0, 5, 1},  {3000, 3, 1, 0, 3, 3},  {4000, 3, 1, 0, 2, 4},
        {5000, 3, 1, 0, 0, 6},  {5000, 3, 1, 2, 3, 3},  {6000, 3, 1, 2, 2, 4},
        {2000, 1, 1, 0, 5, 1},  {2000, 3, 2, 0, 5, 1},  {400, 4, 1, 0, 6, 0},
        {1, 3, 1, 0, 7, 0},     {-2000, 3, 1, 0, 11, 0}, {1000, 3, 0, 0, 5, 1},
        {1e9, 3, 1, 0, 0, 6},   {1000, 3, 1, 1e6, 10, 0},
    };
    for (const auto& c : pripady) {
        const int L = SpocitejUrovenDetailu(c.k, c.detail, c.faktor, c.hustota);
        EXPECT_EQ(L, c.L) << c.k << " " << c.detail << " " << c.faktor << " " << c.hustota;
        EXPECT_EQ(MaxDulezitostUrovne(L), c.M);
    }
    EXPECT_DOUBLE_EQ(HustotaCest(400, 15, 14, 50, 49), 0.02);
    EXPECT_DOUBLE_EQ(HustotaCest(400, 15, 15, 50, 49), 0.0);
}

TEST(MapaUroven, DensityClassesByPlacesOfImportanceOne)
{
    EXPECT_EQ(TridaHustotyMist(0), 2);
    EXPECT_EQ(TridaHustotyMist(40), 2);
    EXPECT_EQ(TridaHustotyMist(41), 1);
    EXPECT_EQ(TridaHustotyMist(200), 1);
    EXPECT_EQ(TridaHustotyMist(201), 0);
}

TEST(MapaUroven, LayerThresholds)
{
    struct {
        double s;
        int cisla, objekty, cesty;
    } const pripady[] = {
        {4000, 0, 0, 0},      {4000.5, 7, 8, 8},    {7000, 7, 8, 8},   {7000.5, 8, 9, 9},
        {10000, 8, 9, 9},     {10000.5, 9, 10, 10}, {13000.5, 9, 12, 10}, {15000.5, 10, 12, 10},
        {20000, 10, 12, 10},  {20000.5, 12, 12, 10}, {100000, 12, 12, 10}, {100000.5, 12, 12, 12},
    };
    for (const auto& c : pripady) {
        EXPECT_EQ(VelikostCiselTras(c.s), c.cisla) << c.s;
        EXPECT_EQ(VelikostNazvuObjektu(c.s), c.objekty) << c.s;
        EXPECT_EQ(VelikostNazvuCest(c.s), c.cesty) << c.s;
    }
    EXPECT_EQ(ZakladPruhuZnaceni(12000), 4);
    EXPECT_EQ(ZakladPruhuZnaceni(12000.5), 5);
    EXPECT_EQ(ZakladPruhuZnaceni(6000), 3);
    EXPECT_EQ(ZakladPruhuZnaceni(6000.5), 4);
    EXPECT_FALSE(KresliLinie(800));
    EXPECT_TRUE(KresliLinie(800.0001));

    TMapa m;
    m.PixeluNaStupenX = 3000;
    m.Faktor = 2;
    EXPECT_DOUBLE_EQ(m.MeritkoSnimku(), 1500);
    EXPECT_DOUBLE_EQ(m.MeritkoSnimkuTisk(true), 1950);
}

TEST(MapaZasah, SegmentSamplesAndNearestCandidate)
{
    std::vector<std::pair<double, double>> vzorky;
    const auto sber = [&](double x, double y) { vzorky.emplace_back(x, y); };

    VzorkujUsek(100, 50, 112, 50, 5, true, sber);
    EXPECT_EQ(vzorky, (std::vector<std::pair<double, double>>{{100, 50}, {105, 50}, {110, 50}}));
    // The mouse 2 pixels beyond the last sample, at the segment's end, is within R = 10.
    double nejlepsi = ZadnaVzdalenost;
    bool nalezeno = false;
    for (auto [x, y] : vzorky)
        nalezeno |= ZkusKandidata(112, 50, 10, x, y, nejlepsi);
    EXPECT_TRUE(nalezeno);
    EXPECT_DOUBLE_EQ(nejlepsi, 2);

    vzorky.clear();
    VzorkujUsek(20, 20, 20, 20, 5, true, sber);
    EXPECT_EQ(vzorky, (std::vector<std::pair<double, double>>{{20, 20}}));

    // Upwards and to the left: the offsets follow the segment's direction.
    vzorky.clear();
    VzorkujUsek(50, 50, 43, 26, 5, true, sber);
    EXPECT_EQ(vzorky, (std::vector<std::pair<double, double>>{
                          {50, 50}, {49, 46}, {48, 41}, {46, 36}, {45, 31}}));

    // A candidate exactly R away is outside the strict box; R - 1 is inside; a tie keeps the first.
    nejlepsi = ZadnaVzdalenost;
    EXPECT_FALSE(ZkusKandidata(0, 0, 10, 10, 0, nejlepsi));
    EXPECT_TRUE(ZkusKandidata(0, 0, 10, 9, 0, nejlepsi));
    EXPECT_FALSE(ZkusKandidata(0, 0, 10, 0, 9, nejlepsi));
    EXPECT_TRUE(ZkusKandidata(0, 0, 10, 0, -8, nejlepsi));
    EXPECT_DOUBLE_EQ(nejlepsi, 8);
}

TEST(MapaProjekce, ClickedPointAreaTestAndPointView)
{
    Pohled p; // scales that are powers of two keep the pixels exact
    p.m.PixeluNaStupenX = 1024;
    p.m.PixeluNaStupenY = 1536;
    const TBod b = p.m.NastavKliknutyBod(256, 384);
    EXPECT_DOUBLE_EQ(b.x, 14.25);
    EXPECT_DOUBLE_EQ(b.y, 49.75);
    p.m.PixeluNaStupenX = 2048; // the marker follows the point when the view changes
    p.m.PixeluNaStupenY = 3072;
    p.m.PrepocitejKliknutyBod();
    EXPECT_EQ(p.m.KliknutyX, 512);
    EXPECT_EQ(p.m.KliknutyY, 768);

    // Strictly inside the screen box of the working area only.
    EXPECT_FALSE(p.m.JeVOblasti(500, 500)); // no area bound yet
    p.m.MaOkrajeOblasti = true;
    p.m.OkrajeOblasti = {14.75, 49.875, 14.125, 49.5}; // pixels 256..1536, 384..1536
    EXPECT_TRUE(p.m.JeVOblasti(257, 385));
    EXPECT_TRUE(p.m.JeVOblasti(1535, 1535));
    EXPECT_FALSE(p.m.JeVOblasti(256, 500));
    EXPECT_FALSE(p.m.JeVOblasti(500, 1536));

    // A waypoint's view: 0.01 degrees each way, at most the zoom limit times the device factor.
    TWpt w;
    w.ZemDelka = 15.3;
    w.ZemSirka = 50.1;
    Pohled q;
    q.m.ZobrazBod(&w);
    EXPECT_NEAR(q.m.PixeluNaStupenY, 580 / 0.02, 1e-6);
    double d, s;
    q.m.PrevedNaSouradnice(400, 300, d, s);
    EXPECT_NEAR(d, 15.3, 1e-9);
    EXPECT_NEAR(s, 50.1, 1e-9);
    Pohled r;
    r.m.SirkaPlatna = 20000;
    r.m.VyskaPlatna = 20000;
    r.m.ZobrazBod(&w);
    EXPECT_DOUBLE_EQ(r.m.PixeluNaStupenX, 200000);
    const double k = r.m.PixeluNaStupenX;
    r.m.ZobrazBod(nullptr);
    EXPECT_DOUBLE_EQ(r.m.PixeluNaStupenX, k);
}
