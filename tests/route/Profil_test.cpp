// Tests of the elevation profile: height range, margins and fixed limits, scales, pixel columns
// and places, the scale and height-label texts, and pixels of the drawn picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QPainter>
#include <cmath>
#include <tuple>

#include "GrafTras.h"
#include "app/Nastaveni.h"
#include "mapview/Piktogramy.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "platform/Kodovani.h"
#include "route/Profil.h"
#include "tools/TrasaPresOblast.h"
#include "tools/gen/Generator.h"

using graftras::Graf;
using graftras::Trasa;

namespace {

// A progress bar that records every position it is given.
struct Zaznamnik : TPrubeh {
    int pozice = 0;
    std::vector<int> historie;
    int Pozice() const override { return pozice; }
    void NastavPozici(int p) override
    {
        pozice = p;
        historie.push_back(p);
    }
};

// A route A - B - C over two paths with profile points inside them.
struct TriMista {
    Graf g;
    TUzel* a;
    TUzel* b;
    TUzel* c;
    THrana* p1;
    THrana* p2;
    std::unique_ptr<TTrasa> trasa;
    TriMista(double va, double vb, double vc, double d1 = 2.0, double d2 = 3.0,
             std::vector<std::pair<double, double>> profil1 = {},
             std::vector<std::pair<double, double>> profil2 = {})
    {
        a = g.Misto(1, "A", va);
        b = g.Misto(2, "B", vb);
        c = g.Misto(3, "C", vc);
        p1 = g.Cesta(10, a, b, d1, profil1);
        p2 = g.Cesta(11, b, c, d2, profil2);
        trasa = Trasa(a, {{p1, b}, {p2, c}});
    }
};

// A profile whose canvas is set after the scale is known.
struct Kresba {
    TProfil profil;
    QPainter painter;
    QImage obraz;
    std::string meritko;
    Zaznamnik prubeh;

    Kresba(bool autoX = false, bool autoY = false, bool pevneMin = false, bool pevneMax = false)
    {
        profil.NastavOsy(&painter, nullptr, autoX, autoY, pevneMin, pevneMax, false, false, &meritko, 1.0,
                         1.0, &prubeh);
    }
    void nakresli(int podil = 100)
    {
        obraz = QImage(profil.VratSirku() + 40, profil.VratVysku() + 40, QImage::Format_RGB32);
        obraz.fill(Qt::magenta);
        painter.begin(&obraz);
        profil.Vykresli(nullptr, obraz.width(), obraz.height(), 0, podil);
        painter.end();
    }
    TColor pixel(int x, int y) const { return BarvaZQt(obraz.pixelColor(x, y)); }
};

constexpr TColor Nebe = 0xC08040, Zeme = 0x208020, Podklad = 0x303030, Mrizka = 0x00FFFF,
                 Osy = 0xFFFFFF, Cerna = 0x000000;

void jednoducheBarvy(TProfil& p, TColor nebe2 = Nebe, TColor zeme2 = Zeme)
{
    p.NastavBarvy(true, Nebe, nebe2, true, Zeme, zeme2, Podklad, Mrizka, Osy, Cerna, 0xFFFFFF);
}

} // namespace

TEST(Profil, HeightRangeMarginsFixedLimitsAndTheFiftyMetreSpan)
{
    struct Pripad {
        const char* nazev;
        double min, max; // of the route
        bool pevneMin, pevneMax;
        double zadaneMin, zadaneMax;
        double ocekavaneMin, ocekavaneMax;
        bool zustavaMin, zustavaMax;
    };
    // 100..120 m: 98.6 and 121.498 after the margins, then 27.102 m spread on both sides.
    const std::vector<Pripad> pripady = {
        {"20 m span, both free", 100, 120, false, false, 0, 1000, 98.6 - 13.551, 121.498 + 13.551, false, false},
        {"fixed limits that cut the route", 300, 1200, true, true, 0, 1000, 0, 1284, true, false},
        {"fixed limits around the route", 300, 800, true, true, 0, 1000, 0, 1000, true, true},
        {"fixed minimum cut", 300, 800, true, false, 400, 1000, 300 - 35, 800 + 0.07 * 535, false, false},
        {"small span, minimum fixed", 100, 110, true, false, 90, 0, 90, 140, true, false},
        {"small span, maximum fixed", 100, 110, false, true, 0, 120, 70, 120, false, true},
        {"small span, both fixed", 100, 110, true, true, 95, 115, 80, 130, true, true},
    };
    for (const Pripad& p : pripady) {
        TriMista r(p.min, (p.min + p.max) / 2, p.max);
        Kresba k(false, false, p.pevneMin, p.pevneMax);
        k.profil.SpocitejMeritko(*r.trasa, 0.02, 2, p.zadaneMin, p.zadaneMax);
        EXPECT_NEAR(k.profil.VratNejnizsi(), p.ocekavaneMin, 1e-9) << p.nazev;
        EXPECT_NEAR(k.profil.VratNejvyssi(), p.ocekavaneMax, 1e-9) << p.nazev;
        EXPECT_EQ(k.profil.JePevneMin(), p.zustavaMin) << p.nazev;
        EXPECT_EQ(k.profil.JePevneMax(), p.zustavaMax) << p.nazev;
    }
    TriMista r(100, 110, 120);
    Kresba k;
    k.profil.SpocitejMeritko(*r.trasa, 0.02, 2, 0, 1000);
    EXPECT_NEAR(k.profil.VratNejvyssi() - k.profil.VratNejnizsi(), 50.0, 1e-12);
}

TEST(Profil, WidthHeightAndScales)
{
    TriMista r(300, 400, 500, 5.0, 7.345);
    Kresba pevna;
    pevna.profil.SpocitejMeritko(*r.trasa, 0.02, 2, 0, 1000);
    EXPECT_EQ(pevna.profil.VratSirku(), 618); // 12.345 km / 0.02 = 617.25
    EXPECT_DOUBLE_EQ(pevna.profil.VratKmNaPixel(), 0.02);
    const double rozpeti = pevna.profil.VratNejvyssi() - pevna.profil.VratNejnizsi();
    EXPECT_EQ(pevna.profil.VratVysku(), static_cast<int>(std::ceil(rozpeti / 2)));
    EXPECT_GE(pevna.profil.Sloupce().size(), 618u);

    Kresba automaticka(true, true);
    automaticka.profil.SpocitejMeritko(*r.trasa, 800, 150, 0, 1000);
    EXPECT_EQ(automaticka.profil.VratSirku(), 800);
    EXPECT_EQ(automaticka.profil.VratVysku(), 150);
    EXPECT_DOUBLE_EQ(automaticka.profil.VratKmNaPixel(), r.trasa->Delka / 800);
    EXPECT_DOUBLE_EQ(automaticka.profil.VratMetruNaPixel(), rozpeti / 150);
}

TEST(Profil, ColumnsFollowTheHeightsAndFlatStretchesDoNotOvershoot)
{
    // Level at 500 m for 2 km, then a climb to 700 m and a fall to 600 m.
    TriMista r(500, 500, 600, 2.0, 2.0, {{1.0, 500}}, {{1.0, 700}});
    Kresba k;
    k.profil.SpocitejMeritko(*r.trasa, 0.01, 1, 0, 1000);
    const auto& s = k.profil.Sloupce();
    const int H = k.profil.VratVysku();
    auto vyskaSloupce = [&](int i) { return k.profil.VratNejnizsi() + ((H - 1) - s[size_t(i)].Radek) * 1.0; };
    // The first 200 columns lie on the level stretch: exactly 500 m, no overshoot.
    for (int i = 0; i <= 200; ++i)
        ASSERT_DOUBLE_EQ(vyskaSloupce(i), 500) << i;
    // The curve passes through every profile point.
    EXPECT_NEAR(vyskaSloupce(300), 700, 1e-9);
    EXPECT_NEAR(vyskaSloupce(399), 600, 2);
    // Catmull-Rom overshoots around the peak, never by much.
    for (int i = 200; i < 400; ++i)
        EXPECT_LT(vyskaSloupce(i), 720) << i;
}

TEST(Profil, PlacesSitInTheirColumns)
{
    TriMista r(500, 520, 540, 2.0, 3.0);
    Kresba k;
    k.profil.SpocitejMeritko(*r.trasa, 0.01, 1, 0, 1000);
    const auto& s = k.profil.Sloupce();
    const int W = k.profil.VratSirku();
    ASSERT_EQ(W, 500);
    EXPECT_EQ(s[0].Misto, r.a);
    EXPECT_EQ(s[0].Cesta, r.p1);
    EXPECT_EQ(s[200].Misto, r.b);
    EXPECT_EQ(s[200].Cesta, r.p2);
    EXPECT_EQ(s[size_t(W - 1)].Misto, r.c);
    int mist = 0;
    for (int i = 0; i < W; ++i)
        mist += s[size_t(i)].Misto != nullptr;
    EXPECT_EQ(mist, 3);

    // A leg that was not found adds no distance: the next place takes the column of the one
    // before it.
    Graf g;
    TUzel* a = g.Misto(1, "A", 500);
    TUzel* b = g.Misto(2, "B", 500);
    TUzel* c = g.Misto(3, "C", 600);
    THrana* h = g.Cesta(11, b, c, 1.0);
    auto t = Trasa(a, {{nullptr, b}, {h, c}});
    Kresba n;
    n.profil.SpocitejMeritko(*t, 0.01, 1, 0, 1000);
    EXPECT_EQ(n.profil.Sloupce()[0].Misto, b);
    EXPECT_EQ(n.profil.Sloupce()[0].Cesta, h);

    // A second computation on the same profile gives the same columns.
    std::vector<double> radky;
    for (const auto& x : s)
        radky.push_back(x.Radek);
    k.profil.SpocitejMeritko(*r.trasa, 0.01, 1, 0, 1000);
    ASSERT_EQ(k.profil.Sloupce().size(), radky.size());
    for (size_t i = 0; i < radky.size(); ++i)
        ASSERT_EQ(k.profil.Sloupce()[i].Radek, radky[i]);
}

TEST(Profil, UnsoundInputGivesNoColumns)
{
    TriMista r(500, 520, 540);
    for (double x : {0.0, -1.0, std::nan("")}) {
        Kresba k;
        k.profil.SpocitejMeritko(*r.trasa, x, 1, 0, 1000);
        EXPECT_EQ(k.profil.VratSirku(), 0) << x;
        EXPECT_TRUE(k.profil.Sloupce().empty()) << x;
    }
    // A path profile point far beyond the path's length adds no columns past the width.
    TriMista daleko(500, 520, 540, 2.0, 3.0, {{1e9, 510}});
    Kresba d;
    d.profil.SpocitejMeritko(*daleko.trasa, 0.01, 1, 0, 1000);
    EXPECT_LE(d.profil.Sloupce().size(), size_t(d.profil.VratSirku()) + 1);
    // Heights so large that a label step no longer changes them: the drawing still ends.
    TriMista vysoko(1e17, 1e17, 1e17 + 64);
    Kresba v(false, true);
    v.profil.SpocitejMeritko(*vysoko.trasa, 0.01, 200, 0, 1000);
    v.nakresli();
    EXPECT_EQ(v.profil.VratVysku(), 200);

    TTrasa prazdna;
    Kresba k;
    k.profil.SpocitejMeritko(prazdna, 0.01, 1, 0, 1000);
    EXPECT_TRUE(k.profil.Sloupce().empty());
    k.nakresli(); // draws the background only, and does not fail
    EXPECT_EQ(k.pixel(5, 5), TColor(0x9F6B00));
}

TEST(Profil, ScaleTextsAndFirstHeightLabel)
{
    const std::vector<std::pair<double, std::string>> meritka = {
        {0.02, "1:71.000"}, {0.005, "1:18.000"}, {0.5, "1:1.786.000"}, {0.0028, "1:10.000"}};
    for (const auto& [km, text] : meritka)
        EXPECT_EQ(TProfil::TextMeritka(km), text) << km;

    const std::vector<std::tuple<double, double, double>> popisky = {
        {523, 100, 600}, {500, 100, 500}, {-30, 100, 0}, {0, 50, 0}, {30, 100, 100},
        {1234.5, 20, 1240}, {523, 0.5, 523},
        // Only the whole metres count: this first label lies below the lowest height.
        {523.7, 0.2, 523}};
    for (const auto& [nejnizsi, krok, prvni] : popisky)
        EXPECT_DOUBLE_EQ(TProfil::PrvniPopisVysky(nejnizsi, krok), prvni) << nejnizsi << " step " << krok;
}

TEST(Profil, DrawnCurveMatchesTheRouteHeights)
{
    // Points every 0.5 km; the curve passes through each of them.
    TriMista r(400, 600, 450, 2.0, 2.0, {{0.5, 450}, {1.0, 520}, {1.5, 560}}, {{0.5, 640}, {1.0, 560}, {1.5, 500}});
    Kresba k;
    jednoducheBarvy(k.profil);
    k.profil.NastavZobrazeni(false, false, false, false, false, false, true, false, nullptr, false, false, false,
                             false);
    k.profil.SpocitejMeritko(*r.trasa, 0.01, 1, 0, 1000);
    k.nakresli();
    ASSERT_EQ(k.meritko, "1:36.000");
    const int L = k.profil.LevyOkraj, T = k.profil.HorniOkraj, H = k.profil.VratVysku();
    EXPECT_EQ(L, 30);
    EXPECT_EQ(T, 10);
    const std::vector<std::pair<double, double>> body = {
        {0.5, 450}, {1.0, 520}, {2.0, 600}, {2.5, 640}, {3.0, 560}, {3.5, 500}};
    for (const auto& [km, vyska] : body) {
        const int x = L + static_cast<int>(std::lround(km / 0.01));
        const int y = T + static_cast<int>(std::lround((H - 1) - (vyska - k.profil.VratNejnizsi())));
        EXPECT_EQ(k.pixel(x, y), Cerna) << km << " km";
        EXPECT_EQ(k.pixel(x, y - 6), Nebe) << km << " km";
        EXPECT_EQ(k.pixel(x, y + 6), Zeme) << km << " km";
    }
}

TEST(Profil, PathStylesDrawTheCurveInThePathPens)
{
    // A road (kind 6: black edge, orange middle) then a footpath (kind 1: black dashes).
    TriMista r(500, 600, 500, 2.0, 2.0);
    r.p1->Typ = 6;
    r.p2->Typ = 1;
    Kresba k;
    jednoducheBarvy(k.profil);
    k.profil.NastavZobrazeni(false, false, false, false, false, true, false, false, nullptr, false, false, false,
                             false);
    k.profil.SpocitejMeritko(*r.trasa, 0.01, 1, 0, 1000);
    k.nakresli();
    const int L = k.profil.LevyOkraj, T = k.profil.HorniOkraj;
    const auto& s = k.profil.Sloupce();
    // On the road the curve's own pixel is the orange filling.
    for (int i : {50, 100, 150}) {
        const int y = T + static_cast<int>(std::trunc(s[size_t(i)].Radek));
        EXPECT_EQ(k.pixel(L + i, y), TColor(0x24BFF8)) << i;
    }
    // On the footpath the curve is dashed: black for 4 columns, then a 2-column gap.
    int cernych = 0, mezer = 0;
    for (int i = 260; i < 380; ++i) {
        const int y = T + static_cast<int>(std::trunc(s[size_t(i)].Radek));
        bool cerny = false;
        for (int dy = -1; dy <= 1; ++dy)
            cerny = cerny || k.pixel(L + i, y + dy) == Cerna;
        (cerny ? cernych : mezer)++;
    }
    EXPECT_GT(cernych, 60);
    EXPECT_GT(mezer, 20);
}

TEST(Profil, GridShowsOnlyInTheSkyAndGradientsRunTheRightWay)
{
    TriMista r(500, 700, 500, 2.0, 2.0);
    Kresba k;
    k.profil.NastavOsy(&k.painter, nullptr, false, false, false, false, true, true, &k.meritko, 1.0, 1.0,
                       &k.prubeh);
    const TColor nebe2 = 0xF0F0F0, zeme2 = 0x80FF80;
    jednoducheBarvy(k.profil, nebe2, zeme2);
    k.profil.NastavZobrazeni(false, false, false, false, false, false, true, false, nullptr, false, false, false,
                             false);
    k.profil.SpocitejMeritko(*r.trasa, 0.01, 1, 0, 1000);
    k.nakresli();
    const int L = k.profil.LevyOkraj, T = k.profil.HorniOkraj, H = k.profil.VratVysku();
    // The sky starts with its first colour at the top; the ground with its first at the bottom.
    EXPECT_EQ(k.pixel(L + 3, 0), Nebe);
    EXPECT_EQ(k.pixel(L + 3, T + H + 13), Zeme);
    EXPECT_NE(k.pixel(L + 3, T + H - 5), Zeme);
    // The 600 m grid line: in the sky at the ends of the route, hidden by the ground in the middle.
    const int y = T + H - static_cast<int>(std::lround(600 - k.profil.VratNejnizsi()));
    EXPECT_EQ(k.pixel(L + 5, y), Mrizka);
    EXPECT_NE(k.pixel(L + 200, y), Mrizka);
}

TEST(Profil, ProgressMovesOncePerLayer)
{
    TriMista r(500, 700, 500);
    Kresba k;
    k.profil.NastavZobrazeni(false, false, false, false, false, false, false, false, nullptr, false, false, false,
                             false);
    k.profil.NastavBarvy(false, Nebe, Nebe, false, Zeme, Zeme, Podklad, Mrizka, Osy, Cerna, 0xFFFFFF);
    k.profil.SpocitejMeritko(*r.trasa, 0.01, 1, 0, 1000);
    k.prubeh.pozice = 10;
    k.nakresli(90);
    EXPECT_EQ(k.prubeh.historie, (std::vector<int>{40, 70, 100}));

    // With every switch on there are eleven phases, ending at the start plus the share.
    Kresba v;
    v.profil.NastavZobrazeni(true, true, true, true, true, true, true, true, nullptr, false, true, false, true);
    v.profil.SpocitejMeritko(*r.trasa, 0.01, 1, 0, 1000);
    v.nakresli(110);
    EXPECT_EQ(v.prubeh.historie.size(), 11u);
    EXPECT_EQ(v.prubeh.pozice, 110);
}

TEST(Profil, JunctionPictogramOnlyInEditingMode)
{
    TriMista r(500, 700, 500);
    r.b->Druh = 21;
    auto obraz = [&](bool upravy) {
        Kresba k;
        jednoducheBarvy(k.profil);
        k.profil.NastavZobrazeni(false, false, false, false, true, false, false, false, nullptr, upravy, false,
                                 false, false);
        k.profil.SpocitejMeritko(*r.trasa, 0.01, 1, 0, 1000);
        k.obraz = QImage(k.profil.VratSirku() + 40, k.profil.VratVysku() + 40, QImage::Format_RGB32);
        k.painter.begin(&k.obraz);
        k.profil.Vykresli(&ILItinerar(), k.obraz.width(), k.obraz.height(), 0, 100);
        k.painter.end();
        // Above the distance axis, whose labels are anti-aliased.
        return k.obraz.copy(k.profil.LevyOkraj + 200 - 8, 0, 16, k.profil.HorniOkraj + k.profil.VratVysku());
    };
    EXPECT_NE(obraz(true), obraz(false));
    // Outside editing mode nothing but sky and ground stands around the junction.
    const QImage bez = obraz(false);
    for (int y = 0; y < bez.height(); ++y)
        for (int x = 0; x < bez.width(); ++x) {
            const TColor p = BarvaZQt(bez.pixelColor(x, y));
            ASSERT_TRUE(p == Nebe || p == Zeme || p == Osy || p == Podklad) << x << "," << y;
        }
}

TEST(Profil, PlaceNamesAreDrawnAndTheLastIsNeverDropped)
{
    // C stands two columns after B, so its label overlaps B's.
    TriMista r(500, 600, 600, 4.0, 0.02);
    r.b->Nazev = "Bystrice nad Pernstejnem";
    r.c->Nazev = "Cil";
    const TPismoProfilu pismo{QFont("Carlito"), 0x0000FF};
    Kresba k;
    jednoducheBarvy(k.profil);
    k.profil.NastavZobrazeni(false, false, true, false, false, false, false, false, &pismo, false, false, false,
                             false);
    k.profil.SpocitejMeritko(*r.trasa, 0.01, 1, 0, 1000);
    k.nakresli();
    const int L = k.profil.LevyOkraj, W = k.profil.VratSirku();
    auto cervenych = [&](int x1, int x2) {
        int n = 0;
        for (int x = std::max(0, x1); x < std::min(x2, k.obraz.width()); ++x)
            for (int y = 0; y < k.obraz.height(); ++y)
                n += BarvaZQt(k.obraz.pixelColor(x, y)) == 0x0000FF;
        return n;
    };
    EXPECT_GT(cervenych(L - 2, L + 16), 0);          // A at column 0
    EXPECT_GT(cervenych(L + W - 20, L + W + 2), 0);  // C in the last column
    EXPECT_EQ(cervenych(L + 30, L + W - 40), 0);     // nothing between them
}

TEST(Profil, CurveOverAGeneratedAreaPassesThroughThePlaceHeights)
{
    gen::Nastaveni n;
    n.mist = 300;
    n.seed = 5;
    const std::unique_ptr<TOblast> oblast = gen::vytvorOblast(gen::rozvrhni(n));
    const std::unique_ptr<TTrasa> trasa = trasapresoblast::NajdiTrasu(*oblast, 15.0, 2);
    ASSERT_GE(trasa->Delka, 15.0);
    Kresba k(true, true);
    jednoducheBarvy(k.profil);
    k.profil.NastavZobrazeni(false, false, false, false, false, false, true, false, nullptr, false, false, false,
                             false);
    k.profil.SpocitejMeritko(*trasa, 1000, 250, 0, 1000);
    k.nakresli();
    const int L = k.profil.LevyOkraj, T = k.profil.HorniOkraj, H = k.profil.VratVysku();
    const double mpp = k.profil.VratMetruNaPixel();
    // Each place's column: the curve pixel lies at the place's height, give or take the rise of
    // the curve within the part of a column between the place and the column's start.
    int overeno = 0;
    const auto& s = k.profil.Sloupce();
    for (int i = 0; i + 1 < k.profil.VratSirku(); ++i) {
        if (!s[size_t(i)].Misto)
            continue;
        const double r = s[size_t(i)].Radek;
        const double vyska = k.profil.VratNejnizsi() + ((H - 1) - r) * mpp;
        const double sklon = std::fabs(s[size_t(i + 1)].Radek - r) + 1;
        EXPECT_NEAR(vyska, s[size_t(i)].Misto->Vyska, sklon * mpp) << "column " << i;
        EXPECT_EQ(k.pixel(L + i, T + static_cast<int>(std::lround(r))), Cerna) << "column " << i;
        ++overeno;
    }
    EXPECT_GE(overeno, 5);
}

TEST(Profil, LabelsInTheUpperHalfGoBelowTheCurveAndAnOverlappingOneMovesAboveOrIsDropped)
{
    const TPismoProfilu pismo{QFont("Carlito"), 0x0000FF};
    // Red label pixels near the start: above and below the curve, and left of column 0, where
    // only the label of B (two columns on, centred on its column) can reach.
    struct Pocty {
        int nad = 0, pod = 0, vlevo = 0;
    };
    auto vykresli = [&](const std::string& nazevB) {
        TriMista r(1000, 1000, 500, 0.02, 5.0);
        r.a->Nazev = "Rozcesti pod Vysokym vrchem";
        r.b->Nazev = nazevB;
        Kresba k;
        jednoducheBarvy(k.profil);
        k.profil.NastavZobrazeni(false, false, true, false, false, false, false, false, &pismo, false, false,
                                 false, false);
        k.profil.SpocitejMeritko(*r.trasa, 0.01, 1, 0, 1000);
        k.nakresli();
        const int L = k.profil.LevyOkraj, T = k.profil.HorniOkraj;
        const int krivka = T + static_cast<int>(k.profil.Sloupce()[0].Radek);
        EXPECT_LT(krivka - T, k.profil.VratVysku() / 2); // the start lies in the upper half
        Pocty p;
        for (int x = L - 12; x < L + 20; ++x)
            for (int y = 0; y < k.obraz.height(); ++y)
                if (k.pixel(x, y) == 0x0000FF) {
                    (y < krivka ? p.nad : p.pod)++;
                    p.vlevo += x < L;
                }
        return p;
    };
    const Pocty kratky = vykresli("B");
    EXPECT_GT(kratky.pod, 0); // the start's long name runs down from below the curve
    EXPECT_GT(kratky.nad, 0); // B's short name overlapped it and moved above the curve
    EXPECT_GT(kratky.vlevo, 0);
    const Pocty dlouhy = vykresli("Bystrice nad Pernstejnem");
    EXPECT_GT(dlouhy.pod, 0);
    EXPECT_EQ(dlouhy.nad, 0);   // too long to fit above the curve: dropped
    EXPECT_EQ(dlouhy.vlevo, 0); // and not drawn below either
}

TEST(Profil, SettingsGiveFlatOrGradientFills)
{
    TriMista r(500, 700, 500);
    for (bool prechod : {false, true}) {
        TNastaveniProfilu n;
        n.BarevnyPrechodNebe = prechod;
        n.BarevnyPrechodZeme = prechod;
        n.BarvaNebe1 = 0x800000;
        n.BarvaNebe2 = 0xFFFF80;
        n.BarvaZeme1 = 0x008000;
        n.BarvaZeme2 = 0x80FF80;
        Kresba k;
        NastavZNastaveni(k.profil, n, false);
        NastavOsyZNastaveni(k.profil, n, &k.painter, nullptr, &k.meritko, 1.0, &k.prubeh);
        k.profil.SpocitejMeritko(*r.trasa, n.PomerX, n.PomerY, n.HodnotaMinY, n.HodnotaMaxY);
        k.nakresli();
        const int L = k.profil.LevyOkraj, T = k.profil.HorniOkraj, H = k.profil.VratVysku();
        EXPECT_EQ(k.pixel(L + 2, 0), n.BarvaNebe1) << prechod;
        EXPECT_EQ(k.pixel(L + 2, T + H + 14) == n.BarvaZeme1, true) << prechod;
        // Near the curve at the start the fills have moved towards their second colours, or not.
        const int y = T + static_cast<int>(k.profil.Sloupce()[2].Radek);
        EXPECT_EQ(k.pixel(L + 2, y - 8) == n.BarvaNebe1, !prechod);
        EXPECT_EQ(k.pixel(L + 2, y + 8) == n.BarvaZeme1, !prechod);
        EXPECT_EQ(k.meritko, "1:71.000");
    }
}

TEST(Profil, AxisCanvasMarkedPointAndEditedPath)
{
    TriMista r(500, 700, 500, 2.0, 2.0, {}, {{1.0, 650}});
    Kresba k;
    QPainter osy;
    k.profil.NastavOsy(&k.painter, &osy, false, false, false, false, false, false, nullptr, 1.0, 1.0, nullptr);
    jednoducheBarvy(k.profil);
    k.profil.NastavZobrazeni(false, false, false, false, false, false, false, false, nullptr, false, false, false,
                             false);
    k.profil.SpocitejMeritko(*r.trasa, 0.01, 1, 0, 1000);
    k.profil.ZobrazitZnacku = true;
    k.profil.AktualniBod = TBod{1.0, 600};
    k.profil.UpravovanaCesta = r.p2;
    QImage obrazOs(40, k.profil.VratVysku() + 40, QImage::Format_RGB32);
    k.obraz = QImage(k.profil.VratSirku() + 10, k.profil.VratVysku() + 40, QImage::Format_RGB32);
    k.painter.begin(&k.obraz);
    osy.begin(&obrazOs);
    k.profil.Vykresli(nullptr, k.obraz.width(), k.obraz.height(), obrazOs.width(), 100);
    osy.end();
    k.painter.end();

    const int L = k.profil.LevyOkraj, T = k.profil.HorniOkraj;
    EXPECT_EQ(L, 5);
    // The height axis line stands at the axis picture's right edge; the profile has none.
    EXPECT_EQ(BarvaZQt(obrazOs.pixelColor(obrazOs.width() - 1, T + 20)), Osy);
    EXPECT_EQ(k.pixel(L - 1, T + 20), Podklad);
    // The marked point: 1 km, 600 m.
    EXPECT_EQ(k.profil.ZnackaX, L + 100);
    EXPECT_EQ(k.profil.ZnackaY, static_cast<int>(T + (k.profil.VratNejvyssi() - 600)));
    EXPECT_EQ(k.pixel(k.profil.ZnackaX, k.profil.ZnackaY), TColor(0x0000FF));
    // The edited path's own point (1 km from its first end, 650 m) is a red dot at its own
    // distance, counted from the profile's start, as the path dialog draws it.
    const int x = L + 100, y = static_cast<int>(T + (k.profil.VratNejvyssi() - 650));
    EXPECT_EQ(k.pixel(x, y), TColor(0x0000FF));
}

namespace {

// S -1.25 km- N -0.5 km- U (unnamed) -1.25 km- E at 0.125 km per pixel: S in column 0, N in 10,
// U in 14, E in the last column 23.
struct CtyriMista {
    Graf g;
    TUzel *s, *n, *u, *e;
    THrana *p1, *p2, *p3;
    std::unique_ptr<TTrasa> trasa;
    Kresba k;
    CtyriMista()
    {
        s = g.Misto(1, "S", 500);
        n = g.Misto(2, "N", 520);
        u = g.Misto(3, "", 540);
        e = g.Misto(4, "E", 510);
        p1 = g.Cesta(10, s, n, 1.25);
        p2 = g.Cesta(11, n, u, 0.5);
        p3 = g.Cesta(12, u, e, 1.25);
        trasa = Trasa(s, {{p1, n}, {p2, u}, {p3, e}});
        k.profil.SpocitejMeritko(*trasa, 0.125, 2, 0, 1000);
    }
};

std::vector<TUzel*> polozky(const TVektorUzlu& v)
{
    std::vector<TUzel*> r;
    for (int i = 0; i < v.VratPocet(); ++i)
        r.push_back(v.VratPolozku(i));
    return r;
}

std::vector<THrana*> polozky(const TVektorHran& v)
{
    std::vector<THrana*> r;
    for (int i = 0; i < v.VratPocet(); ++i)
        r.push_back(v.VratPolozku(i));
    return r;
}

} // namespace

TEST(ProfilHledani, PlaceNearestTheColumnElseThePathUnderIt)
{
    CtyriMista m;
    ASSERT_EQ(m.k.profil.VratSirku(), 24);
    ASSERT_EQ(m.k.profil.Sloupce()[14].Misto, m.u);
    struct Pripad {
        int x, r;
        bool libovolne;
        TUzel* misto;
        THrana* cesta;
    };
    const std::vector<Pripad> pripady = {
        {14, 10, false, m.u, nullptr},  // on an unnamed place's own column
        {12, 10, false, m.n, nullptr},  // unnamed right, named left at the same distance
        {12, 10, true, m.u, nullptr},   // both accepted: the right one wins the tie
        {5, 5, false, m.n, nullptr},    // two named places five columns away
        {5, 2, false, m.n, m.p1},       // no place near: the leg under it and where it leads
        {18, 2, true, m.e, m.p3},
        {-1, 1, true, m.s, nullptr},    // left of the picture, a place within reach
        {-3, 2, true, nullptr, nullptr},
        {30, 2, true, nullptr, nullptr},
    };
    for (const Pripad& p : pripady) {
        TUzel* misto = reinterpret_cast<TUzel*>(1);
        THrana* cesta = reinterpret_cast<THrana*>(1);
        m.k.profil.NajdiMistoNeboCestu(p.x, p.r, p.libovolne, misto, cesta);
        EXPECT_EQ(misto, p.misto) << p.x << " r " << p.r << " any " << p.libovolne;
        EXPECT_EQ(cesta, p.cesta) << p.x << " r " << p.r << " any " << p.libovolne;
    }
}

TEST(ProfilHledani, PlacesAndPathsAroundAColumnForTheMenu)
{
    CtyriMista m;
    const TProfil& p = m.k.profil;
    using M = std::vector<TUzel*>;
    EXPECT_EQ(polozky(*p.NajdiMista(12, 10, 5)), (M{m.n, m.u}));
    EXPECT_EQ(polozky(*p.NajdiMista(12, 11, 5)), (M{m.n, m.u, m.e}));
    EXPECT_EQ(polozky(*p.NajdiMista(12, 12, 2)), (M{m.s, m.n}));
    EXPECT_EQ(polozky(*p.NajdiMista(-5, 5, 5)), (M{m.s}));
    EXPECT_EQ(polozky(*p.NajdiMista(40, 5, 5)), M{});

    using C = std::vector<THrana*>;
    EXPECT_EQ(polozky(*p.NajdiCesty(5, 2, 5)), C{m.p1}); // a window inside one leg
    EXPECT_EQ(polozky(*p.NajdiCesty(12, 3, 5)), (C{m.p3, m.p2, m.p1}));
    EXPECT_EQ(polozky(*p.NajdiCesty(12, 3, 2)), (C{m.p3, m.p2}));
    EXPECT_EQ(polozky(*p.NajdiCesty(20, 2, 5)), C{m.p3});
    EXPECT_EQ(polozky(*p.NajdiCesty(-5, 2, 5)), C{});
}

TEST(ProfilHledani, ConversionsRoundTripAndTheMarkedPoint)
{
    TriMista r(500, 620, 540);
    Kresba k;
    // Scales that are not whole binary fractions, so a plain round trip may fall a pixel short.
    k.profil.SpocitejMeritko(*r.trasa, 0.02, 1.7, 0, 1000);
    TProfil& p = k.profil;
    p.LevyOkraj = 30;
    p.HorniOkraj = 10;
    double d = 0, v = 0;
    p.PrevedPixelNaBod(30 + 50, 10 + 20, d, v);
    EXPECT_NEAR(d, 1.0, 1e-12);
    EXPECT_NEAR(v, p.VratNejvyssi() - 34, 1e-9);
    for (int x = 30; x < 30 + p.VratSirku(); ++x)
        for (int y = 10; y < 10 + p.VratVysku(); y += 7) {
            p.PrevedPixelNaBod(x, y, d, v);
            int px = 0, py = 0;
            p.PrevedBodNaPixel(d, v, px, py);
            ASSERT_EQ(px, x) << y;
            ASSERT_EQ(py, y) << x;
        }

    const TBod b = p.NastavBodZPixelu(100, 40);
    EXPECT_EQ(b.x, p.AktualniBod.x);
    EXPECT_NEAR(b.x, 70 * 0.02, 1e-12);
    EXPECT_EQ(p.ZnackaX, 100);
    EXPECT_EQ(p.ZnackaY, 40);
    const std::vector<std::tuple<int, int, bool>> znacka = {
        {100, 40, true}, {104, 36, true}, {96, 44, true}, {105, 40, false},
        {95, 40, false}, {100, 45, false}, {100, 35, false}, {104, 45, false}};
    for (const auto& [x, y, ano] : znacka)
        EXPECT_EQ(p.JeUZnacky(x, y), ano) << x << "," << y;

    // The nearest point within the square; at equal distance the first of the list.
    auto pixelNaBod = [&](TBody& body, int x, int y) {
        p.PrevedPixelNaBod(x, y, d, v);
        body.Pridej(d, v);
    };
    TBody body;
    EXPECT_EQ(p.NajdiBodProfilu(100, 40, body, 5), nullptr);
    pixelNaBod(body, 110, 40); // outside the square of half side 5
    pixelNaBod(body, 103, 40);
    pixelNaBod(body, 97, 40);
    pixelNaBod(body, 101, 38);
    TBod* prvni = body.VratPrvni();
    TBod* druhy = body.VratDalsi();
    TBod* treti = body.VratDalsi();
    TBod* ctvrty = body.VratDalsi();
    EXPECT_EQ(p.NajdiBodProfilu(100, 40, body, 5), ctvrty);
    EXPECT_EQ(p.NajdiBodProfilu(100, 43, body, 5), druhy) << "103,40 and 97,40 are as near";
    EXPECT_EQ(p.NajdiBodProfilu(96, 40, body, 5), treti);
    EXPECT_EQ(p.NajdiBodProfilu(114, 40, body, 5), prvni);
    EXPECT_EQ(p.NajdiBodProfilu(100, 45, body, 5), nullptr);
}

TEST(ProfilTisk, PathLabelsJoinTheNoteAndTheTrailNumbers)
{
    const std::vector<std::tuple<std::string, std::string, std::string>> pripady = {
        {"", "1 2", "Trasa 1 2"},
        {"lesní cesta", "1 2", "Lesní cesta, trasa 1 2"},
        {"lesní cesta", "", "Lesní cesta"},
        {"", "", ""},
    };
    for (const auto& [poznamka, cisla, text] : pripady) {
        THrana h;
        h.KratkaPoznamka = platform::utf8ToCp1250(poznamka);
        h.CislaTras = cisla;
        EXPECT_EQ(TProfil::PopisCestyTisku(h), platform::utf8ToCp1250(text)) << poznamka << "|" << cisla;
    }
}

namespace {

// A route whose places and paths have printed labels, on a profile without fills.
struct TiskovaTrasa {
    TriMista r{500, 620, 540, 2.0, 3.0};
    TiskovaTrasa()
    {
        r.a->KratkaPoznamka = platform::utf8ToCp1250("start u nádraží");
        r.b->KratkaPoznamka = "vrchol";
        r.c->KratkaPoznamka = platform::utf8ToCp1250("cíl");
        r.p1->CislaTras = "1 2";
        r.p2->KratkaPoznamka = platform::utf8ToCp1250("lesní cesta");
    }
    void nastav(TProfil& p, QPainter* platno, Zaznamnik* prubeh, int w, int h, bool krivka)
    {
        p.NastavZobrazeni(false, false, true, false, false, false, krivka, false, nullptr, false, false, false,
                          false);
        p.NastavBarvy(false, Nebe, Nebe, false, Zeme, Zeme, 0xFFFFFF, Mrizka, 0xFF0000, 0x000000, 0xFFFFFF);
        p.NastavOsy(platno, nullptr, true, true, false, false, false, false, nullptr, 1.0, 1.0, prubeh);
        p.SpocitejMeritko(*r.trasa, 0.9 * w, 0.4 * h, 0, 1000);
    }
};

} // namespace

TEST(ProfilTisk, TheCurveIsPrintedAtThePagePlacesWhateverItsSwitch)
{
    TiskovaTrasa t;
    const int w = 1600, h = 1100;
    QImage obraz(w, h, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter painter(&obraz);
    TProfil p;
    Zaznamnik prubeh;
    prubeh.pozice = 10;
    t.nastav(p, &painter, &prubeh, w, h, false);
    p.VykresliProTisk(nullptr, w, h, true, true, 60);
    painter.end();
    EXPECT_EQ(p.LevyOkraj, w / 15);
    EXPECT_EQ(p.HorniOkraj, h / 5);
    EXPECT_EQ(prubeh.pozice, 70);
    // Black on the curve in a few columns, the curve switch off notwithstanding.
    for (int i : {5, p.VratSirku() / 2, p.VratSirku() - 5}) {
        const int y = p.HorniOkraj + static_cast<int>(p.Sloupce()[size_t(i)].Radek);
        bool cerna = false;
        for (int dy = -3; dy <= 3; ++dy)
            cerna = cerna || BarvaZQt(obraz.pixelColor(p.LevyOkraj + i, y + dy)) == 0x000000;
        EXPECT_TRUE(cerna) << i;
    }
    // The distance axis line lies at h / 5 + h / 30 + H, in the axis colour.
    const int osa = h / 5 + h / 30 + p.VratVysku();
    EXPECT_EQ(BarvaZQt(obraz.pixelColor(p.LevyOkraj + 10, osa)), 0xFF0000u);
    // Nothing is drawn above the plot: no background fill, no caption.
    for (int y = 0; y < p.HorniOkraj - 20; y += 7)
        for (int x = 0; x < w; x += 7)
            ASSERT_EQ(obraz.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

// The printed page rasterised by pdftoppm: the curve and the labels below the axis lie on it.
TEST(ProfilTisk, APrintedPdfPageHoldsTheCurveAndTheLabels)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("profil.pdf"));
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(pdf);
    tiskarna.setResolution(150);
    tiskarna.setPageOrientation(QPageLayout::Landscape);
    const QRect stranka = tiskarna.pageLayout().paintRectPixels(tiskarna.resolution());
    const int w = stranka.width(), h = stranka.height();
    TiskovaTrasa t;
    TProfil p;
    QPainter painter;
    ASSERT_TRUE(painter.begin(&tiskarna));
    Zaznamnik prubeh;
    t.nastav(p, &painter, &prubeh, w, h, true);
    p.VykresliProTisk(nullptr, w, h, true, true, 100);
    painter.end();

    QProcess proc;
    proc.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                          QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("strana"))});
    ASSERT_TRUE(proc.waitForFinished(60000));
    ASSERT_EQ(proc.exitCode(), 0) << proc.readAllStandardError().toStdString();
    const QImage obraz(dir.filePath(QStringLiteral("strana.png")));
    ASSERT_FALSE(obraz.isNull());
    // Page pixels at 50 dpi of printer pixels at 150 dpi, the paint area moved by its margins.
    const double m = 50.0 / 150.0;
    const QRect plna = tiskarna.pageLayout().fullRectPixels(tiskarna.resolution());
    const int ox = stranka.x() - plna.x(), oy = stranka.y() - plna.y();
    auto tmava = [&](int x, int y) { return qGray(obraz.pixel(x, y)) < 100; };
    auto inkoust = [&](int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = std::max(0, y1); y < std::min(obraz.height(), y2); ++y)
            for (int x = std::max(0, x1); x < std::min(obraz.width(), x2); ++x)
                n += tmava(x, y);
        return n;
    };
    const int L = int((ox + p.LevyOkraj) * m), R = int((ox + p.LevyOkraj + p.VratSirku()) * m);
    const int T = int((oy + p.HorniOkraj) * m), B = int((oy + p.HorniOkraj + p.VratVysku()) * m);
    EXPECT_GT(inkoust(L, T, R, B + 1), p.VratSirku() * m / 2) << "the curve";
    // Below the distance axis and its numbers: the place and path labels, inside the page.
    const int popisy = int((oy + p.HorniOkraj + h / 10 + p.VratVysku()) * m);
    EXPECT_GT(inkoust(L - 20, popisy, R + 20, obraz.height()), 20) << "the labels";
    EXPECT_LT(popisy + 40, obraz.height());
    EXPECT_EQ(inkoust(0, obraz.height() - 3, obraz.width(), obraz.height()), 0) << "nothing at the page's edge";
}

// A place description longer than the room below the plot is shortened to end above the page's
// bottom edge, not cut off by it.
TEST(ProfilTisk, ALongPlaceLabelEndsAboveThePagesBottom)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("profil.pdf"));
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(pdf);
    tiskarna.setResolution(150);
    tiskarna.setFullPage(true);
    tiskarna.setPageOrientation(QPageLayout::Landscape);
    const int w = tiskarna.width(), h = tiskarna.height();
    TiskovaTrasa t;
    std::string popis;
    while (popis.size() < 250)
        popis += "hospoda s vyhledem do udoli ";
    t.r.b->KratkaPoznamka = popis;
    TProfil p;
    QPainter painter;
    ASSERT_TRUE(painter.begin(&tiskarna));
    Zaznamnik prubeh;
    t.nastav(p, &painter, &prubeh, w, h, true);
    p.VykresliProTisk(nullptr, w, h, true, false, 100);
    painter.end();

    QProcess proc;
    proc.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                          QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("strana"))});
    ASSERT_TRUE(proc.waitForFinished(60000));
    const QImage obraz(dir.filePath(QStringLiteral("strana.png")));
    ASSERT_FALSE(obraz.isNull());
    auto radekSInkoustem = [&](int y) {
        for (int x = 0; x < obraz.width(); ++x)
            if (qGray(obraz.pixel(x, y)) < 100)
                return true;
        return false;
    };
    int posledni = -1;
    for (int y = 0; y < obraz.height(); ++y)
        if (radekSInkoustem(y))
            posledni = y;
    // The label runs down most of the room below the plot and stops a hundredth of the page short.
    const double m = 50.0 / 150.0;
    const int popisy = int((p.HorniOkraj + h / 10 + p.VratVysku()) * m);
    EXPECT_GT(posledni, popisy + (obraz.height() - popisy) * 3 / 4) << "the label is shortened, not dropped";
    EXPECT_LT(posledni, obraz.height() - obraz.height() / 100);
}
