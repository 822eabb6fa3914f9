// The path, stripe, tunnel, route, track, waypoint and label layers drawn into pictures and onto
// a recording device: what each layer draws, where, in which pen, and what it records.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <QPaintEngine>
#include <QPainter>

#include "gps/Gps.h"
#include "mapview/KresleniCest.h"
#include "mapview/KresleniMist.h"
#include "mapview/KresleniTrasy.h"
#include "mapview/Mapa.h"
#include "mapview/PeraCest.h"
#include "mapview/Piktogramy.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Trasa.h"

namespace {

// A view over a white picture: longitude 0 at the left edge, latitude 1 at the top.
struct Obraz {
    QImage obraz;
    QPainter p;
    TMapa m;
    Obraz(int w, int h, double k) : obraz(w, h, QImage::Format_RGB32)
    {
        obraz.fill(Qt::white);
        p.begin(&obraz);
        m.Platno = &p;
        m.SirkaPlatna = w;
        m.VyskaPlatna = h;
        m.Faktor = 1;
        m.PixeluNaStupenX = k;
        m.PixeluNaStupenY = 1.5 * k;
        m.DelkaVlevo = 0;
        m.SirkaNahore = 1;
    }
    QRgb pixel(int x, int y)
    {
        if (p.isActive())
            p.end();
        return obraz.pixel(x, y);
    }
    // Longitude and latitude of a pixel.
    double delka(double x) const { return x / m.PixeluNaStupenX; }
    double sirka(double y) const { return 1 - y / m.PixeluNaStupenY; }
};

QRgb Rgb(TColor c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

bool RadekMaBarvu(const QImage& img, int y, QRgb barva, int x0, int x1)
{
    for (int x = x0; x < x1; ++x)
        if (img.pixel(x, y) == barva)
            return true;
    return false;
}

// A lone path with a horizontal segment from x1 to x2 at row y.
struct Cesta {
    THrana h;
    Cesta(int typ, int specialni = 0)
    {
        h.Typ = typ;
        h.Specialni = specialni;
    }
    THranaMapy usek(double x1, double x2, double y) { return {y, y, x1, x2, &h}; }
};

TEST(VrstvaCest, KindZeroShowsOnlyWhileEditing)
{
    for (bool upravy : {false, true}) {
        Obraz o(100, 40, 5000);
        Cesta c(0);
        o.m.HranyMapy.push_back(c.usek(10, 90, 20));
        o.m.RezimUprav = upravy;
        KresliCesty(o.m, 100);
        EXPECT_EQ(o.pixel(50, 20) == qRgb(0, 0, 0), upravy) << upravy;
    }
}

TEST(VrstvaCest, TunnelsAreOnlyTheirSideLines)
{
    // K 10: kind 4 is 15 px wide, side lines at 15 / 2 + 1 = 8, dashes of period 25.
    Obraz o(200, 60, 100000);
    Cesta c(4, StavbaTunel);
    o.m.HranyMapy.push_back(c.usek(10, 190, 30));
    KresliCesty(o.m, 100);
    KresliMosty(o.m, 0);
    KresliTunely(o.m);
    o.p.end();
    const QRgb cerna = qRgb(0, 0, 0);
    EXPECT_FALSE(RadekMaBarvu(o.obraz, 30, cerna, 0, 200)) << "the tunnel's own line";
    EXPECT_TRUE(RadekMaBarvu(o.obraz, 38, cerna, 10, 190));
    EXPECT_TRUE(RadekMaBarvu(o.obraz, 22, cerna, 10, 190));
    EXPECT_FALSE(RadekMaBarvu(o.obraz, 37, cerna, 0, 200));
    // Dashed: some pixels of the side line stay white.
    EXPECT_TRUE(RadekMaBarvu(o.obraz, 38, qRgb(255, 255, 255), 15, 185));
}

TEST(VrstvaCest, KindsDrawnInPassesWithInnerLines)
{
    Obraz o(200, 60, 30000); // K 3: kind 4 black 8 wide with a white line 6 wide inside
    Cesta c(5);
    o.m.HranyMapy.push_back(c.usek(10, 190, 30));
    KresliCesty(o.m, 100);
    EXPECT_EQ(o.pixel(100, 30), Rgb(0x00FFFF));
    EXPECT_EQ(o.pixel(100, 26), qRgb(0, 0, 0));
    EXPECT_EQ(o.pixel(100, 20), qRgb(255, 255, 255));
}

class Prubeh : public TPrubeh {
public:
    int Pozice() const override { return pozice; }
    void NastavPozici(int p) override { pozice = p, polohy.push_back(p); }
    int pozice = 0;
    std::vector<int> polohy;
};

TEST(VrstvaCest, ProgressBarFillsBeforeTheLastPassWhenSmoothing)
{
    Obraz o(100, 40, 5000);
    Cesta c(4);
    o.m.HranyMapy.push_back(c.usek(10, 90, 20));
    Prubeh prubeh;
    o.m.UkazatelPrubehu = &prubeh;
    KresliCesty(o.m, 100); // without smoothing the bar stays
    EXPECT_TRUE(prubeh.polohy.empty());
    o.m.Antialiasing = true;
    prubeh.pozice = 20;
    KresliCesty(o.m, 80);
    ASSERT_EQ(prubeh.polohy.size(), 36u);
    EXPECT_EQ(prubeh.polohy[0], 20);
    EXPECT_EQ(prubeh.polohy[23], 20 + 23 * 80 / 24);
    EXPECT_EQ(prubeh.polohy[24], 100) << "full when pass 3 begins";
    EXPECT_EQ(prubeh.polohy[35], 100) << "and kept within the range";
}

TEST(VrstvaCest, BridgesGetParapetsOnlyWhenLongEnough)
{
    // k 10000: E = 2 + 3 = 5, parapets need more than 15 px; kind 4 is 6 wide at K 1, so the
    // parapets (3 px wide) lie at (6 + 3) / 2 + 1 = 5 px from the line.
    const QRgb seda = qRgb(128, 128, 128);
    for (double delka : {15.0, 40.0}) {
        Obraz o(100, 40, 10000);
        o.p.fillRect(0, 0, 100, 40, QColor(0, 0, 255));
        Cesta c(4, StavbaMost);
        o.m.HranyMapy.push_back(c.usek(20, 20 + delka, 20));
        KresliMosty(o.m, 0);
        o.p.end();
        EXPECT_EQ(RadekMaBarvu(o.obraz, 25, seda, 0, 100), delka > 15) << delka;
        // The inner white line is drawn again either way, over the path layer's black one,
        // which this layer leaves alone.
        EXPECT_EQ(o.obraz.pixel(25, 20), qRgb(255, 255, 255)) << delka;
        EXPECT_EQ(o.obraz.pixel(25, 17), qRgb(0, 0, 255)) << delka;
    }
    // At a coarser level of detail no parapets either.
    Obraz o(100, 40, 10000);
    Cesta c(4, StavbaMost);
    o.m.HranyMapy.push_back(c.usek(20, 80, 20));
    KresliMosty(o.m, 2);
    o.p.end();
    EXPECT_FALSE(RadekMaBarvu(o.obraz, 25, seda, 0, 100));
}

TEST(VrstvaZnaceni, HikingOneAndFourWithSkiTwo)
{
    // Stripe width 5, path kind 3 at K 0.5 is 2 wide: d(1) = d(2) = (2 + 5 + 1) / 2 = 4 and
    // d(3) = (5 - 1) + 4 = 8.
    Obraz o(300, 80, 5000);
    Cesta c(3);
    c.h.SeznamPesi.Pridej(1);
    c.h.SeznamPesi.Pridej(4);
    c.h.SeznamLyze.Pridej(2);
    c.h.NastavZnaceni(TypZnaceniPesi, 1);
    c.h.NastavZnaceni(TypZnaceniLyze, 2);
    o.m.HranyMapy.push_back(c.usek(10, 290, 40));
    KresliZnaceni(o.m, 5, true, true);
    o.p.end();
    EXPECT_EQ(o.obraz.pixel(150, 44), Rgb(0x2128EC)) << "hiking red below";
    EXPECT_EQ(o.obraz.pixel(150, 36), Rgb(0x24BFF8)) << "hiking yellow above";
    EXPECT_TRUE(RadekMaBarvu(o.obraz, 48, Rgb(0xFF5D59), 20, 280)) << "ski blue below, further out";
    EXPECT_FALSE(RadekMaBarvu(o.obraz, 32, Rgb(0xFF5D59), 0, 300));
    EXPECT_EQ(o.obraz.pixel(150, 40), qRgb(255, 255, 255)) << "the path line itself is not drawn";

    // Without the sport switch the ski stripe goes.
    Obraz bez(300, 80, 5000);
    bez.m.HranyMapy.push_back(c.usek(10, 290, 40));
    KresliZnaceni(bez.m, 5, true, false);
    bez.p.end();
    EXPECT_FALSE(RadekMaBarvu(bez.obraz, 48, Rgb(0xFF5D59), 0, 300));
    EXPECT_EQ(bez.obraz.pixel(150, 44), Rgb(0x2128EC));
}

TEST(VrstvaZnaceni, StopsAtThirtyNineStripes)
{
    // Stripe width 3 beside a path 2 wide: stripe i at ((i - 1) / 2) * 2 + 3, odd ones below.
    Obraz o(120, 240, 5000);
    Cesta c(3);
    for (int i = 0; i < 45; ++i)
        c.h.SeznamPesi.Pridej(1);
    c.h.NastavZnaceni(TypZnaceniPesi, 1);
    o.m.HranyMapy.push_back(c.usek(10, 110, 100));
    o.m.HranyMapy.push_back(c.usek(110, 115, 100));
    KresliZnaceni(o.m, 3, true, true);
    o.p.end();
    const QRgb cervena = Rgb(0x2128EC);
    EXPECT_EQ(o.obraz.pixel(60, 100 + 41), cervena) << "stripe 39";
    EXPECT_EQ(o.obraz.pixel(60, 100 - 39), cervena) << "stripe 38";
    EXPECT_FALSE(RadekMaBarvu(o.obraz, 100 + 43, cervena, 0, 120)) << "no stripe 41";
    EXPECT_FALSE(RadekMaBarvu(o.obraz, 100 - 41, cervena, 0, 120)) << "no stripe 40";
}

TEST(UsekyCest, AtTheHighestLevelOnlyRoutePathsRemain)
{
    Obraz o(300, 100, 10000);
    TOblast oblast;
    std::vector<TUzel*> mista;
    for (int i = 0; i < 5; ++i) {
        auto* u = new TUzel;
        u->ID = i;
        u->ZemDelka = o.delka(20 + 60 * i);
        u->ZemSirka = o.sirka(50);
        oblast.Uzly->Pridej(u);
        mista.push_back(u);
    }
    std::vector<THrana*> cesty;
    for (int typ : {5, 8, 4, 9}) {
        auto* h = new THrana;
        h->ID = int(cesty.size());
        h->Typ = typ;
        h->NastavUzel(1, mista[cesty.size()]);
        h->NastavUzel(2, mista[cesty.size() + 1]);
        oblast.Hrany->Pridej(h);
        cesty.push_back(h);
    }
    TTrasa trasa;
    trasa.PridejStart(mista[2]);
    trasa.PridejCestu(cesty[2], mista[3]);
    trasa.PridejCestu(cesty[3], mista[4]);
    o.m.Oblast = &oblast;
    o.m.NaplnUsekyCest(12, &trasa);
    ASSERT_EQ(o.m.HranyMapy.size(), 1u) << "the route's kind 9 path goes too";
    EXPECT_EQ(o.m.HranyMapy[0].Hrana, cesty[2]);
    o.m.SmazHranyMapy();
    o.m.NaplnUsekyCest(0, nullptr);
    EXPECT_EQ(o.m.HranyMapy.size(), 4u);
}

TEST(VrstvaTrasy, WidthGrowsWithTheZoom)
{
    EXPECT_EQ(BonusPriblizeni(18000, false), 2);
    EXPECT_EQ(BonusPriblizeni(18000, true), 1);
    EXPECT_EQ(SirkaTrasyNaMape(1, 20, 18000, false), 24);
    EXPECT_EQ(SirkaTrasyNaMape(1, 20, 18000, true), 32);
    EXPECT_EQ(SirkaTrasyNaMape(1.5, 20, 8999, false), 30);
}

TEST(VrstvaTrasy, RouteBandFollowsThePathShape)
{
    Obraz o(200, 200, 10000);
    TUzel a, b;
    a.ZemDelka = o.delka(20);
    a.ZemSirka = o.sirka(20);
    b.ZemDelka = o.delka(180);
    b.ZemSirka = o.sirka(180);
    THrana h;
    h.NastavUzel(1, &a);
    h.NastavUzel(2, &b);
    h.Tvar->Pridej(o.delka(180), o.sirka(20)); // right along the top, then down
    TTrasa t;
    t.PridejStart(&b);
    t.PridejCestu(&h, &a);
    o.m.BarvaTrasy = 0x0080FF;
    KresliTrasu(o.m, &t);
    const QRgb barva = Rgb(0x0080FF);
    EXPECT_EQ(o.pixel(100, 20), barva);
    EXPECT_EQ(o.pixel(100, 28), barva) << "22 px wide at z = 1";
    EXPECT_EQ(o.pixel(180, 100), barva);
    EXPECT_EQ(o.pixel(100, 100), qRgb(255, 255, 255)) << "not the straight line between the ends";
    KresliTrasu(o.m, nullptr);
}

// Records each line drawn with its pen colour and width.
struct Cara {
    QLineF l;
    QColor barva;
    double sirka;
};
class PeraEngine : public QPaintEngine {
public:
    PeraEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& s) override
    {
        if (s.state() & QPaintEngine::DirtyPen)
            pero_ = s.pen();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawLines(const QLine* l, int n) override
    {
        for (int i = 0; i < n; ++i)
            cary.push_back({QLineF(l[i]), pero_.color(), pero_.widthF()});
    }
    void drawLines(const QLineF* l, int n) override
    {
        for (int i = 0; i < n; ++i)
            cary.push_back({l[i], pero_.color(), pero_.widthF()});
    }
    Type type() const override { return QPaintEngine::User; }
    std::vector<Cara> cary;

private:
    QPen pero_;
};
class PeraZarizeni : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable PeraEngine engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 400;
        case PdmHeight: return 300;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }
};

TTrack* NovaStopa(TTracks& stopy, std::initializer_list<std::pair<double, double>> body)
{
    auto* t = new TTrack;
    for (auto [d, s] : body) {
        auto* b = new TPlt;
        b->ZemDelka = d;
        b->ZemSirka = s;
        t->Pridej(b);
    }
    stopy.Pridej(t);
    return t;
}

TEST(VrstvaStop, BlackSelectedTrackGetsAWhiteHaloTwoPixelsWider)
{
    PeraZarizeni z;
    QPainter p(&z);
    TMapa m;
    m.Platno = &p;
    m.SirkaPlatna = 400;
    m.VyskaPlatna = 300;
    m.Faktor = 1;
    m.PixeluNaStupenX = 18000; // z = 2
    m.PixeluNaStupenY = 27000;
    m.DelkaVlevo = 15;
    m.SirkaNahore = 50;
    m.BarvaStopy = 0x000000;
    TTracks stopy;
    TTrack* jina = NovaStopa(stopy, {{15.001, 49.999}, {15.01, 49.995}});
    TTrack* vybrana = NovaStopa(stopy, {{15.002, 49.998}, {15.012, 49.996}, {15.015, 49.994}});
    NovaStopa(stopy, {{15.002, 49.998}}); // one point: nothing
    m.VybranaStopa = vybrana;

    KresliStopy(m, stopy, 2);
    auto& c = z.engine.cary;
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0].sirka, 19); // every other track: 15 + 2 z
    EXPECT_EQ(c[0].barva, QColor(Qt::black));
    EXPECT_EQ(c[1].barva, QColor(Qt::white));
    EXPECT_EQ(c[1].sirka, 19);
    EXPECT_EQ(c[3].barva, QColor(Qt::black));
    EXPECT_EQ(c[3].sirka, 17);
    ASSERT_EQ(m.TracksMapy.size(), 5u);
    EXPECT_EQ(m.TracksMapy[0].Track, jina);
    EXPECT_EQ(m.TracksMapy[1].Track, vybrana);
    EXPECT_EQ(m.TracksMapy[4].Track, vybrana) << "drawn twice, recorded twice";

    // Modes 3 and 4: the selected track alone, without a halo; none when nothing is selected.
    c.clear();
    m.TracksMapy.clear();
    KresliStopy(m, stopy, 3);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].sirka, 17);
    m.VybranaStopa = nullptr;
    c.clear();
    KresliStopy(m, stopy, 4);
    EXPECT_TRUE(c.empty());
    p.end();
}

TEST(VrstvaStop, PiecesCrossingTheCanvasAreKeptAndFarOnesClipped)
{
    Obraz o(100, 100, 10000);
    TTracks stopy;
    // Both ends outside, left and right of the canvas, at mid height: drawn and recorded.
    NovaStopa(stopy, {{o.delka(-50), o.sirka(50)}, {o.delka(150), o.sirka(50)}});
    // Wholly to the right: rejected.
    NovaStopa(stopy, {{o.delka(120), o.sirka(10)}, {o.delka(150), o.sirka(90)}});
    KresliStopy(o.m, stopy, 2);
    ASSERT_EQ(o.m.TracksMapy.size(), 1u);
    EXPECT_EQ(o.m.TracksMapy[0].x1, -50);
    EXPECT_EQ(o.pixel(50, 50), Rgb(0x719AF7));
}

// Picture i filled with the colour (i, 0, 0), so a pixel tells which image was drawn.
void KresliCislo(QPainter& p, int index, bool)
{
    p.fillRect(QRect(0, 0, 16, 16), QColor(index, 0, 0));
}

TEST(VrstvaBodu, EdgesImagesAndRecords)
{
    static const TSeznamObrazku obrazky(165, KresliCislo, false);
    Obraz o(200, 100, 10000);
    o.m.ObrazkyMist = &obrazky;
    TWpts body;
    const auto novy = [&](double x, double y, int druh) {
        auto* w = new TWpt;
        w->ZemDelka = o.delka(x);
        w->ZemSirka = o.sirka(y);
        w->Druh = druh;
        body.Pridej(w);
        return w;
    };
    novy(0, 50, 0);     // on the left edge
    novy(200, 50, 0);   // on the right edge
    novy(50, 0, 0);     // on the top edge
    TWpt* bod = novy(30.5, 50.5, 0);
    TWpt* kes3 = novy(80.5, 50.5, 3);
    TWpt* kes1 = novy(130.5, 50.5, 1);
    novy(170.5, 50.5, 40); // a kind without a picture is still recorded
    KresliBody(o.m, body);
    ASSERT_EQ(o.m.WptsMapy.size(), 4u);
    EXPECT_EQ(o.m.WptsMapy[0].Wpt, bod);
    EXPECT_EQ(o.m.WptsMapy[0].x, 30);
    EXPECT_EQ(o.m.WptsMapy[1].Wpt, kes3);
    EXPECT_EQ(o.m.WptsMapy[2].Wpt, kes1);
    EXPECT_EQ(o.pixel(30, 50), Rgb(0x00FFFF));
    EXPECT_EQ(o.pixel(80, 50), qRgb(148, 0, 0));
    EXPECT_EQ(o.pixel(130, 50), qRgb(83, 0, 0));
    EXPECT_EQ(o.pixel(0, 50), qRgb(255, 255, 255));
}

// Every character 7 pixels wide, every line 12 high.
class PevnePismo : public TMetrikyPisma {
public:
    int Sirka(const std::string& t) const override { return 7 * int(t.size()); }
    int Vyska(const std::string&) const override { return 12; }
};

// An area (which owns its places) of places given by pixel position on the view of `o`.
struct Mista {
    TOblast oblast;
    TUzel* pridej(const Obraz& o, double x, double y, const char* nazev, int dulezitost,
                  int druh = 1)
    {
        auto* u = new TUzel;
        u->ID = oblast.Uzly->VratPocet() + 1;
        u->ZemDelka = o.delka(x);
        u->ZemSirka = o.sirka(y);
        u->Nazev = nazev;
        u->Dulezitost = dulezitost;
        u->Druh = druh;
        oblast.Uzly->Pridej(u);
        return u;
    }
};

TEST(VrstvaPopisku, CommaCutSummitGapAndRoutePlaces)
{
    const PevnePismo pismo;
    Obraz o(400, 300, 10000);
    Mista mista;
    o.m.Oblast = &mista.oblast;
    mista.pridej(o, 100.5, 100.5, "Praha, hlavn\xED n\xE1" "dra\x9E\xED", 1);
    mista.pridej(o, 300.5, 100.5, "Sn\xEC\x9Enik", 2, 39);
    TUzel* naTrase = mista.pridej(o, 100.5, 200.5, "Bouda", 4);
    mista.pridej(o, 300.5, 200.5, "Lhota", 4);
    TTrasa trasa;
    trasa.PridejStart(naTrase);

    TPopiskyMapy boxy;
    const TRadekPopisku radek{8, 12, 10, 0, 0, 0, 0};
    KresliMista(o.m, nullptr, &trasa, boxy, &pismo, &radek);
    ASSERT_EQ(boxy.Boxy().size(), 3u);
    const auto& praha = boxy.Boxy()[0];
    EXPECT_EQ(praha.Vpravo - praha.Vlevo, 35) << "cut before the comma while e3 = 0";
    EXPECT_EQ(praha.Nahore, 100 + 8) << "under the symbol, half its height away";
    const auto& vrchol = boxy.Boxy()[1];
    EXPECT_EQ(vrchol.Nahore, 100 + 4) << "a summit's label is a quarter of the symbol away";
    EXPECT_EQ(boxy.Boxy()[2].Nahore, 200 + 8) << "the route place of importance 4 with e0";

    // With e3 > 0 the full name is written; without a route "Bouda" gets no size.
    const TRadekPopisku plny{8, 12, 10, 9, 0, 0, 0};
    KresliMista(o.m, nullptr, nullptr, boxy, &pismo, &plny);
    ASSERT_EQ(boxy.Boxy().size(), 2u);
    // Split into "Praha, hlavní" over "nádraží".
    EXPECT_EQ(boxy.Boxy()[0].Vpravo - boxy.Boxy()[0].Vlevo, 7 * 13);
    EXPECT_EQ(boxy.Boxy()[0].Dole - boxy.Boxy()[0].Nahore, 10 + 12);
}

TEST(VrstvaPopisku, CollisionsMoveTheLabelAndDropTheHeight)
{
    const PevnePismo pismo;
    Obraz o(400, 300, 10000);
    Mista mista;
    o.m.Oblast = &mista.oblast;
    // "Horni" first (importance 1), under its point at y 100: box 108..120.
    mista.pridej(o, 200.5, 100.5, "Horni", 1);
    // "Dolni" 30 px lower wants its height shown, so its name goes above: 130 - 8 - 12 = 110,
    // which collides; it moves below and loses the height text.
    TUzel* dolni = mista.pridej(o, 200.5, 130.5, "Dolni", 2);
    dolni->ZobrazovatVysku = true;
    dolni->Vyska = 612;
    // Far away, the same with room: name above, height below.
    TUzel* volna = mista.pridej(o, 50.5, 250.5, "Volna", 2);
    volna->ZobrazovatVysku = true;
    volna->Vyska = 1603.5;
    const TRadekPopisku radek{8, 12, 10, 9, 8, 8, 0};
    TPopiskyMapy boxy;
    KresliMista(o.m, nullptr, nullptr, boxy, &pismo, &radek);
    ASSERT_EQ(boxy.Boxy().size(), 4u);
    EXPECT_EQ(boxy.Boxy()[1].Nahore, 130 + 8) << "moved below";
    EXPECT_EQ(boxy.Boxy()[2].Nahore, 250 - 8 - 12) << "above its point";
    EXPECT_EQ(boxy.Boxy()[3].Nahore, 250 + 8) << "its height under the point";
    EXPECT_EQ(boxy.Boxy()[3].Vpravo - boxy.Boxy()[3].Vlevo, 7 * 6) << "1603.5";

    // A label at the right edge is pushed back onto the canvas.
    Mista kraj;
    o.m.Oblast = &kraj.oblast;
    kraj.pridej(o, 398.5, 50.5, "Kraj", 1);
    KresliMista(o.m, nullptr, nullptr, boxy, &pismo, &radek);
    ASSERT_EQ(boxy.Boxy().size(), 1u);
    EXPECT_EQ(boxy.Boxy()[0].Vpravo, 400);
}

TEST(VrstvaPopisku, HighlightedPlacesComeFirstAndHiddenKindsStayHidden)
{
    const PevnePismo pismo;
    Obraz o(400, 300, 10000);
    Mista mista;
    o.m.Oblast = &mista.oblast;
    mista.pridej(o, 200.5, 100.5, "Prvni", 1);
    TUzel* b = mista.pridej(o, 202.5, 101.5, "Druhe", 5);
    mista.pridej(o, 100.5, 200.5, "Koupaliste", 1, 56);
    const TRadekPopisku radek{8, 12, 10, 9, 8, 8, 0};
    TPopiskyMapy boxy;
    KresliMista(o.m, b, nullptr, boxy, &pismo, &radek);
    // "Druhe" wins its spot below; "Prvni" moves above.
    ASSERT_EQ(boxy.Boxy().size(), 2u);
    EXPECT_EQ(boxy.Boxy()[0].Nahore, 101 + 8);
    EXPECT_EQ(boxy.Boxy()[1].Nahore, 100 - 8 - 12);
    o.m.RezimUprav = true;
    KresliMista(o.m, nullptr, nullptr, boxy, &pismo, &radek);
    // While editing the bathing place shows, and "Druhe" (importance 5, last) has to go above.
    ASSERT_EQ(boxy.Boxy().size(), 3u);
    EXPECT_EQ(boxy.Boxy()[1].Vpravo - boxy.Boxy()[1].Vlevo, 7 * 10);
    EXPECT_EQ(boxy.Boxy()[2].Nahore, 101 - 8 - 12);
}

// Pixels of a colour inside a label box.
int PixeluVBoxu(const QImage& img, const TObdelnikPopisku& b, QRgb barva)
{
    int n = 0;
    for (int y = std::max(0, b.Nahore - 1); y <= std::min(img.height() - 1, b.Dole + 1); ++y)
        for (int x = std::max(0, b.Vlevo - 3); x <= std::min(img.width() - 1, b.Vpravo + 3); ++x)
            n += img.pixel(x, y) == barva;
    return n;
}

TEST(VrstvaPopisku, HaloAndBackgroundColours)
{
    const QRgb zluta = qRgb(255, 255, 64), fialova = qRgb(255, 0, 255);
    struct R {
        const char* co;
        bool popis, media, zvyrazneny, upravy, sev;
        QRgb barva;
        bool ocekavano;
    };
    const R radky[] = {
        {"a place with a description, media switch on", true, true, false, false, false, zluta, true},
        {"the same with the switch off", true, false, false, false, false, zluta, false},
        {"a plain place", false, true, false, false, false, zluta, false},
        {"highlighted", false, false, true, false, false, fialova, true},
        {"editing, a seamed place gets the marker-coloured box", false, false, false, true, true,
         fialova, true},
        {"editing, no seams", false, false, false, true, false, fialova, false},
    };
    const TRadekPopisku radek{12, 12, 10, 9, 8, 8, 0};
    for (const auto& r : radky) {
        Obraz o(300, 200, 10000);
        o.p.fillRect(0, 0, 300, 200, QColor(0, 0, 255));
        Mista mista;
        o.m.Oblast = &mista.oblast;
        TUzel* u = mista.pridej(o, 150.5, 80.5, "Hrad Lhota", 1);
        if (r.popis)
            u->KratkaPoznamka = "hrad";
        if (r.sev)
            u->Svy->Pridej(new TSev{5, 7});
        o.m.Media = r.media;
        o.m.RezimUprav = r.upravy;
        TPopiskyMapy boxy;
        KresliMista(o.m, r.zvyrazneny ? u : nullptr, nullptr, boxy, nullptr, &radek);
        o.p.end();
        ASSERT_EQ(boxy.Boxy().size(), 1u) << r.co;
        EXPECT_EQ(PixeluVBoxu(o.obraz, boxy.Boxy()[0], r.barva) > 0, r.ocekavano) << r.co;
    }
}

TEST(VrstvaPopisku, OnThePrinterCollidingLabelsAreDroppedAndNothingIsClamped)
{
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    QPrinter tiskarna(QPrinter::ScreenResolution);
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(slozka.filePath("mapa.pdf"));
    QPainter p(&tiskarna);
    ASSERT_TRUE(p.isActive());
    Obraz o(400, 300, 10000);
    o.m.Platno = &p;
    ASSERT_TRUE(o.m.JeTiskarna());
    Mista mista;
    o.m.Oblast = &mista.oblast;
    mista.pridej(o, 200.5, 100.5, "Horni", 1);
    mista.pridej(o, 200.5, 104.5, "Dolni", 2); // collides below, would fit above
    mista.pridej(o, 398.5, 200.5, "Kraj", 1);  // reaches past the right edge
    const PevnePismo pismo;
    const TRadekPopisku radek{8, 12, 10, 9, 8, 8, 0};
    TPopiskyMapy boxy;
    KresliMista(o.m, nullptr, nullptr, boxy, &pismo, &radek);
    p.end();
    ASSERT_EQ(boxy.Boxy().size(), 2u);
    EXPECT_EQ(boxy.Boxy()[1].Vlevo, 398 - 14);
    EXPECT_EQ(boxy.Boxy()[1].Vpravo, 398 + 14);
}

} // namespace
