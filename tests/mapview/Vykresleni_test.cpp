// Frames of the map view drawn offscreen: a generated area shown whole with its place symbols,
// the rules of the symbol layer, the visible segments and drawn places against a plain walk of
// the area, and the frame's marker, scale text, progress bar and passing-place marker.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Trasa.h"
#include "tools/gen/Generator.h"

namespace {

// QImage::pixel returns an opaque alpha of 0xFF for Format_RGB32, so white compares equal only
// with the top byte set as well.
constexpr QRgb Bila = 0xFFFFFFFF;

std::unique_ptr<TOblast> VygenerujOblast(int mist, std::uint64_t seed)
{
    gen::Nastaveni n;
    n.mist = mist;
    n.seed = seed;
    return gen::vytvorOblast(gen::rozvrhni(n));
}

// The area's places alone, nameless, without paths and map objects, so that a frame draws only
// their symbols over the background (no path lines, no surfaces, no labels).
void JenSymboly(TOblast& o)
{
    // The list itself holds the walk's position, as VratDalsi takes no argument, so the body must
    // not start another walk of the same list.
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi()) {
        // Paths are detached from the places before the path list is emptied below, so no place is
        // left referring to one. With no paths, a place of a hidden kind also drops out of the
        // frame's list of places.
        u->OdstranVsechnyHrany();
        u->Nazev.clear();
    }
    o.Hrany->SmazVse();
    o.Entity->SmazVse();
}

// A view bound to an offscreen picture of the given size.
struct Snimek {
    // The order of these members matters: the painter is built on the picture, and destruction in
    // reverse order ends the map and the painter while the picture still exists.
    QImage obraz;
    QPainter platno;
    TMapa mapa;
    Snimek(TOblast* oblast, int w, int h, double faktor = 1.0)
        : obraz(w, h, QImage::Format_RGB32), platno(&obraz)
    {
        // Black, not white, so that any part the frame fails to paint counts as foreign in
        // JinychPixelu instead of passing for empty background.
        obraz.fill(Qt::black);
        mapa.Inicializuj(oblast, nullptr, &platno, &ILItinerar(), 0, 0, w, h, 10, faktor,
                         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    }
    // Counts the pixels of a box that are not white. The box is clipped to the picture: x0 = -8
    // with a width of 16 counts columns 0 to 7, and a box wholly outside gives 0.
    int JinychPixelu(int x0, int y0, int sirka, int vyska) const
    {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(obraz.height(), y0 + vyska); ++y)
            for (int x = std::max(0, x0); x < std::min(obraz.width(), x0 + sirka); ++x)
                if (obraz.pixel(x, y) != Bila)
                    ++n;
        return n;
    }
};

// The symbol rule restated for the checks. A lower importance number ranks higher, so a place
// passes up to and including MaxDulezitost. The limit and the switches are read from the map, so
// call this after Vykresli has settled the limit for the current scale.
bool KresliSymbol(const TMapa& m, const TUzel& u)
{
    return u.Dulezitost <= m.MaxDulezitost && (u.Druh != 21 || m.RezimUprav) &&
           !u.JeSkrytyDruh() && (u.Druh != 81 || m.TuristickeZnamky);
}

std::vector<TUzel*> Mista(TOblast& o)
{
    std::vector<TUzel*> v;
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi())
        v.push_back(u);
    return v;
}

} // namespace

// Draws a whole area stripped to its symbols, then checks it from both sides: a picture at each
// place the rule admits, and plain white everywhere else.
TEST(MapaSnimek, GeneratedAreaShownWholeWithPlaceSymbols)
{
    auto oblast = VygenerujOblast(600, 7);
    JenSymboly(*oblast);
    Snimek s(oblast.get(), 1200, 800);
    s.mapa.ZobrazCelouMapu();
    s.mapa.Vykresli(nullptr, nullptr, true, 2);
    const TMapa& m = s.mapa;
    // Read only after the frame, which derives the limit from the scale. A limit of 0 would leave
    // too little to draw for the checks below to mean anything.
    ASSERT_GT(m.MaxDulezitost, 0) << "the whole area at level " << m.Uroven;

    // The whole area lies on the canvas: every place that can be hit is in the drawn list.
    const std::vector<TUzel*> mista = Mista(*oblast);
    int moznych = 0;
    for (const TUzel* u : mista)
        if (u->VratPocetHran() > 0 || !u->JeSkrytyDruh())
            ++moznych;
    EXPECT_EQ(int(m.UzlyMapy.size()), moznych);

    std::vector<std::pair<int, int>> symboly;
    for (const TUzelMapy& r : m.UzlyMapy)
        if (KresliSymbol(m, *r.Uzel))
            symboly.push_back({r.x, r.y});
    // Guards the loops below, which would pass without checking anything if the list of symbols
    // were empty.
    ASSERT_GT(symboly.size(), 20u);
    // Every drawn symbol shows, each an isolated one exactly as its picture over white.
    int presnych = 0;
    for (const TUzelMapy& r : m.UzlyMapy) {
        if (!KresliSymbol(m, *r.Uzel))
            continue;
        // A symbol is centred on its place, covering r.x - 8 to r.x + 7 and the same in y.
        // Overlapping neighbours may hide part of it, so here just some foreign pixel is asked
        // for.
        EXPECT_GT(s.JinychPixelu(r.x - 8, r.y - 8, 16, 16), 0) << r.Uzel->VratNazev();
        bool osamely = true;
        // Boxes 16 pixels apart touch without overlapping: x = 100 covers 92 to 107, x = 116
        // covers 108 to 123. The limit of 17 rejects that pair too, so an isolated symbol has at
        // least one free pixel between it and the next.
        for (const auto& [x, y] : symboly)
            if ((x != r.x || y != r.y) && std::abs(x - r.x) < 17 && std::abs(y - r.y) < 17)
                osamely = false;
        // Five exact comparisons are enough; the remaining places still get the looser check
        // above.
        if (!osamely || presnych >= 5)
            continue;
        QImage ocekavany(16, 16, QImage::Format_RGB32);
        ocekavany.fill(Qt::white);
        {
            // Painting the symbol over white blends its transparent pixels as the frame's
            // background does. The inner scope ends the painter before the picture is compared.
            QPainter p(&ocekavany);
            p.drawImage(0, 0, ILItinerar().Obrazek(r.Uzel->Druh));
        }
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(s.obraz.pixel(r.x - 8 + x, r.y - 8 + y), ocekavany.pixel(x, y))
                    << r.Uzel->VratNazev() << " at " << x << "," << y;
        ++presnych;
    }
    EXPECT_GT(presnych, 0);

    // Nothing outside the symbols' boxes: not at the places above the drawn importance, not
    // between places, not beyond the area's box.
    std::vector<char> maska(std::size_t(1200 * 800), 0);
    // Marks each symbol's box in a mask stored row by row, index y * 1200 + x, clipped at the
    // picture's edges. A place at (10, 5) marks columns 2 to 17 and rows 0 to 12.
    for (const auto& [x, y] : symboly)
        for (int yy = std::max(0, y - 8); yy < std::min(800, y + 8); ++yy)
            for (int xx = std::max(0, x - 8); xx < std::min(1200, x + 8); ++xx)
                maska[std::size_t(yy * 1200 + xx)] = 1;
    int mimo = 0, bezSymbolu = 0;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1200; ++x)
            if (!maska[std::size_t(y * 1200 + x)] && s.obraz.pixel(x, y) != Bila)
                ++mimo;
    EXPECT_EQ(mimo, 0);
    // Counts listed places that have no symbol and lie outside the boxes. Without a good number of
    // them, the zero above would not show that the importance limit leaves places out.
    for (const TUzelMapy& r : m.UzlyMapy)
        if (!KresliSymbol(m, *r.Uzel) && !maska[std::size_t(r.y * 1200 + r.x)])
            ++bezSymbolu;
    EXPECT_GT(bezSymbolu, 20) << "places without a symbol, away from the drawn ones";

    // The hit test finds a drawn place at its own pixel.
    const TUzelMapy& r = m.UzlyMapy[m.UzlyMapy.size() / 2];
    // Several places can fall on one pixel, so the hit may be a different place than r; the pixels
    // are compared, not the pointers.
    const TUzel* nalezeny = m.NajdiMisto(r.x, r.y, 1, true, true, true);
    ASSERT_NE(nalezeny, nullptr);
    int x, y;
    m.PrevedNaPixely(nalezeny->ZemDelka, nalezeny->ZemSirka, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(r.x, r.y));
}

// Each case draws a single nameless place without paths, so a foreign pixel around it can come
// only from its symbol.
TEST(MapaSnimek, SymbolLayerRules)
{
    // One place per case; the view's top-left corner is at 15.0 E, 49.52 N.
    struct Pripad {
        const char* co;
        int druh, dulezitost;
        double delka, sirka;
        double k; // 10000 gives level 0 (M = 6) on an area without paths, 3000 level 3 (M = 3)
        bool rezimUprav, znamky;
        bool kresleno;
    };
    const Pripad pripady[] = {
        {"village", 2, 1, 15.01, 49.5, 10000, false, true, true},
        {"left edge exactly", 2, 1, 15.0, 49.5, 10000, false, true, false},
        {"top edge exactly", 2, 1, 15.01, 49.52, 10000, false, true, false},
        {"importance at M", 2, 3, 15.02, 49.5, 3000, false, true, true},
        {"importance above M", 2, 4, 15.02, 49.5, 3000, false, true, false},
        {"crossing outside editing", 21, 1, 15.03, 49.5, 10000, false, true, false},
        {"crossing while editing", 21, 1, 15.03, 49.5, 10000, true, true, true},
        {"hidden kind", 25, 1, 15.04, 49.5, 10000, false, true, false},
        {"stamp", 81, 1, 15.05, 49.5, 10000, false, true, true},
        {"stamp switched off", 81, 1, 15.05, 49.5, 10000, false, false, false},
    };
    for (const Pripad& p : pripady) {
        // A new area for each case keeps the box, the switches and the places of one case from
        // reaching the next.
        TOblast oblast;
        auto* u = new TUzel;
        u->Druh = p.druh;
        u->Dulezitost = p.dulezitost;
        u->ZemDelka = p.delka;
        u->ZemSirka = p.sirka;
        oblast.Uzly->Pridej(u);
        // A second place far off widens the box so the view may sit anywhere.
        auto* v = new TUzel;
        v->Druh = 2;
        v->Dulezitost = 5;
        v->ZemDelka = 14.0;
        v->ZemSirka = 49.0;
        oblast.Uzly->Pridej(v);
        Snimek s(&oblast, 1200, 800);
        s.mapa.RezimUprav = p.rezimUprav;
        s.mapa.TuristickeZnamky = p.znamky;
        // The scale is set directly. At k = 10000, 15.01 E lies 0.01 * 10000 = 100 pixels from the
        // left and 49.5 N lies 0.02 * 15000 = 300 pixels from the top, well inside the canvas.
        s.mapa.PixeluNaStupenX = p.k;
        s.mapa.PixeluNaStupenY = 1.5 * p.k;
        s.mapa.DelkaVlevo = 15.0;
        s.mapa.SirkaNahore = 49.52;
        s.mapa.Vykresli(nullptr, nullptr, true, 0);
        // Confirms that the scale gave the limit the case was written for; otherwise the two
        // importance cases would test something else.
        ASSERT_EQ(s.mapa.MaxDulezitost, p.k == 10000 ? 6 : 3) << p.co;
        int x, y;
        s.mapa.PrevedNaPixely(u->ZemDelka, u->ZemSirka, x, y);
        // For the two edge cases the box is clipped to the half inside the picture. That half must
        // stay white as well: a place at pixel 0 gets no symbol at all, not a cut one.
        EXPECT_EQ(s.JinychPixelu(x - 8, y - 8, 16, 16) > 0, p.kresleno) << p.co;
    }
}

// The same stripped area at two factors: 1.0 proves there is something to draw, and at 1.5 the
// whole canvas must stay white.
TEST(MapaSnimek, NoSymbolsAtAnotherDeviceFactor)
{
    auto oblast = VygenerujOblast(150, 3);
    JenSymboly(*oblast);
    for (double f : {1.0, 1.5}) {
        Snimek s(oblast.get(), 600, 400, f);
        s.mapa.ZobrazCelouMapu();
        s.mapa.Vykresli(nullptr, nullptr, true, 2);
        ASSERT_GT(s.mapa.MaxDulezitost, 0);
        EXPECT_EQ(s.JinychPixelu(0, 0, 600, 400) > 0, f == 1.0) << f;
    }
}

namespace {

// The visible segments and the drawn places by a plain walk over the whole area.
THranyMapy OcekavaneUseky(const TMapa& m, TOblast& o, int L)
{
    THranyMapy v;
    const TObdelnikMapy b = m.ViditelnyObdelnik();
    for (THrana* h = o.Hrany->VratPrvni(); h; h = o.Hrany->VratDalsi()) {
        // Kinds below the level are left out, and kinds from 9 up are left out too once the level
        // exceeds 3. At level 5 a path of kind 6 stays while kinds 2 and 10 go; at level 2 all
        // three stay.
        if (h->Typ < L || (h->Typ >= 9 && L > 3))
            continue;
        // The drawn line runs from the first place through the shape points to the second place,
        // so n shape points give n + 1 segments.
        std::vector<TBod> body{{h->Uzel1->ZemDelka, h->Uzel1->ZemSirka}};
        for (const TBod* t : h->Tvar->Body())
            body.push_back(*t);
        body.push_back({h->Uzel2->ZemDelka, h->Uzel2->ZemSirka});
        for (std::size_t i = 1; i < body.size(); ++i) {
            const TBod &p = body[i - 1], &q = body[i];
            if (TMapa::UsekVObdelnikuD(p.x, p.y, q.x, q.y, b.W, b.S, b.E, b.N))
                v.push_back({m.PocatekY + (b.N - p.y) * m.PixeluNaStupenY,
                             m.PocatekY + (b.N - q.y) * m.PixeluNaStupenY,
                             m.PocatekX + (p.x - b.W) * m.PixeluNaStupenX,
                             m.PocatekX + (q.x - b.W) * m.PixeluNaStupenX, h});
        }
    }
    return v;
}

TUzlyMapy OcekavanaMista(const TMapa& m, TOblast& o)
{
    TUzlyMapy v;
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi()) {
        // A hidden kind stays in the list while a path leads to it; only one without paths is
        // skipped.
        if (u->VratPocetHran() == 0 && u->JeSkrytyDruh())
            continue;
        int x, y;
        m.PrevedNaPixely(u->ZemDelka, u->ZemSirka, x, y);
        // Pixel 0 does not count as visible, so on a canvas 800 wide x runs from 1 to 799.
        if (1 <= x && x < m.SirkaPlatna && 1 <= y && y < m.VyskaPlatna)
            v.push_back({y, x, u});
    }
    return v;
}

} // namespace

TEST(MapaSnimek, CulledListsMatchAPlainWalkOfTheArea)
{
    auto oblast = VygenerujOblast(3000, 11);
    Snimek s(oblast.get(), 800, 600);
    TMapa& m = s.mapa;
    m.ZobrazCelouMapu();
    const double celek = m.PixeluNaStupenX;
    struct Pohled {
        const char* co;
        double k;      // pixels per degree of longitude
        double dx, dy; // top-left corner as a share of the area's width and height
    };
    // A dx of -1 means "keep the view as it is", which the loop tells from a real offset such as
    // -0.01 by the -0.5 limit. The whole-area row must therefore come first, before another row
    // changes scale and corner.
    const Pohled pohledy[] = {
        {"whole area", celek, -1, -1},
        {"zoomed into the middle", 12000, 0.5, 0.5},
        {"zoomed at the north-west corner, half off the area", 12000, -0.01, -0.01},
        {"zoomed at the south-east corner", 9000, 0.97, 0.97},
        {"wholly beside the area", 12000, 1.5, 0.2},
        {"medium zoom", 3 * celek, 0.3, 0.1},
    };
    for (const Pohled& p : pohledy) {
        if (p.dx >= -0.5) {
            m.PixeluNaStupenX = p.k;
            m.PixeluNaStupenY = 1.5 * p.k;
            m.DelkaVlevo = oblast->Zapad + p.dx * (oblast->Vychod - oblast->Zapad);
            m.SirkaNahore = oblast->Sever - p.dy * (oblast->Sever - oblast->Jih);
        }
        m.Vykresli(nullptr, nullptr, true, 2);
        // The level comes from the frame just drawn, so the expected list has to be built after
        // Vykresli.
        const THranyMapy useky = OcekavaneUseky(m, *oblast, m.Uroven);
        ASSERT_EQ(m.HranyMapy.size(), useky.size()) << p.co;
        for (std::size_t i = 0; i < useky.size(); ++i) {
            // Compared index by index: the frame must keep the area's order, not merely find the
            // same set of segments.
            ASSERT_EQ(m.HranyMapy[i].Hrana, useky[i].Hrana) << p.co << " segment " << i;
            ASSERT_EQ(m.HranyMapy[i].x1, useky[i].x1) << p.co << " segment " << i;
            ASSERT_EQ(m.HranyMapy[i].y2, useky[i].y2) << p.co << " segment " << i;
        }
        const TUzlyMapy mista = OcekavanaMista(m, *oblast);
        ASSERT_EQ(m.UzlyMapy.size(), mista.size()) << p.co;
        for (std::size_t i = 0; i < mista.size(); ++i)
            ASSERT_EQ(m.UzlyMapy[i].Uzel, mista[i].Uzel) << p.co << " place " << i;
        if (std::string(p.co) == "wholly beside the area")
            EXPECT_TRUE(m.HranyMapy.empty() && m.UzlyMapy.empty());
        else
            EXPECT_FALSE(m.HranyMapy.empty()) << p.co;
    }

    // A frame without rebuild keeps both lists; after an edit the next rebuild sees it.
    const std::size_t useku = m.HranyMapy.size();
    // Moves the view while asking for no rebuild, so the segment list stays as the last view of
    // the table left it.
    m.DelkaVlevo += 0.01;
    m.Vykresli(nullptr, nullptr, false, 2);
    EXPECT_EQ(m.HranyMapy.size(), useku);
    TUzel* novy = new TUzel;
    novy->Nazev = "Nove";
    // Placed 100 pixels right of and below the view's corner, converted back to degrees, so it
    // surely lies on the canvas.
    novy->ZemDelka = m.DelkaVlevo + 100 / m.PixeluNaStupenX;
    novy->ZemSirka = m.SirkaNahore - 100 / m.PixeluNaStupenY;
    oblast->Uzly->Pridej(novy);
    m.Vykresli(nullptr, nullptr, true, 2);
    EXPECT_TRUE(m.JeMistoZobrazeno(novy));
}

TEST(MapaSnimek, PathLevelsAndTheRoute)
{
    // Three short paths side by side: kinds 2, 6 and 10; the view at level 5.
    TOblast oblast;
    std::vector<THrana*> cesty;
    for (int i = 0; i < 3; ++i) {
        auto* a = new TUzel;
        auto* b = new TUzel;
        a->ID = 2 * i;
        b->ID = 2 * i + 1;
        // The paths stand at 15.00, 15.05 and 15.10 E, with place IDs 0 to 5 and path IDs 10 to
        // 12.
        a->ZemDelka = b->ZemDelka = 15.0 + 0.05 * i;
        a->ZemSirka = 49.0;
        b->ZemSirka = 49.1;
        auto* h = new THrana;
        h->ID = 10 + i;
        h->Typ = std::vector<int>{2, 6, 10}[std::size_t(i)];
        h->Uzel1 = a;
        h->Uzel2 = b;
        a->PridejHranu(h);
        b->PridejHranu(h);
        oblast.Uzly->Pridej(a);
        oblast.Uzly->Pridej(b);
        oblast.Hrany->Pridej(h);
        cesty.push_back(h);
    }
    Snimek s(&oblast, 400, 300);
    s.mapa.ZobrazCelouMapu();
    // The canvas now spans 0.4 by 0.2 degrees. The paths fall at x = 50, 100 and 150, from y = 75
    // to 225, so only their kind can keep one out of the list.
    s.mapa.PixeluNaStupenX = 1000;
    s.mapa.PixeluNaStupenY = 1500;
    s.mapa.DelkaVlevo = 14.95;
    s.mapa.SirkaNahore = 49.15;
    // Draws a frame and returns the kinds of its visible segments. These paths have no shape
    // points, so each gives one entry at most.
    auto kreslene = [&](TTrasa* trasa) {
        s.mapa.Vykresli(trasa, nullptr, true, 0);
        std::vector<int> typy;
        for (const THranaMapy& r : s.mapa.HranyMapy)
            typy.push_back(r.Hrana->Typ);
        return typy;
    };
    ASSERT_EQ(kreslene(nullptr), (std::vector<int>{6}));
    EXPECT_EQ(s.mapa.Uroven, 5);
    // A route brings its low paths back, but not paths of kind 9 and above at this level.
    TTrasa trasa;
    trasa.PridejStart(cesty[0]->Uzel1);
    trasa.PridejCestu(cesty[0], cesty[0]->Uzel2);
    trasa.PridejCestu(cesty[2], cesty[2]->Uzel2);
    EXPECT_EQ(kreslene(&trasa), (std::vector<int>{2, 6}));
    // Closer in, at level 2, everything shows.
    s.mapa.PixeluNaStupenX = 3500;
    s.mapa.PixeluNaStupenY = 5250;
    // At 3500 pixels per degree the last path still fits, at x = 385 of 400. The paths run out
    // through the bottom edge, yet a segment partly in view is listed.
    s.mapa.DelkaVlevo = 14.99;
    s.mapa.SirkaNahore = 49.11;
    EXPECT_EQ(kreslene(nullptr), (std::vector<int>{2, 6, 10}));
    EXPECT_EQ(s.mapa.Uroven, 2);
}

namespace {

struct Popis : TPopisMapy {
    std::string text;
    void NastavText(const std::string& t) override { text = t; }
};
struct Prubeh : TPrubeh {
    // Starts away from 0 so that the reset at the end of the frame can be seen.
    int pozice = 40;
    int Pozice() const override { return pozice; }
    void NastavPozici(int p) override { pozice = p; }
};
struct Seznam : TSeznamMistMapy {
    int vybranych = 1;
    TUzel* misto = nullptr;
    int PocetVybranych() const override { return vybranych; }
    TUzel* VybraneMisto() const override { return misto; }
};
struct Znacka : TZnackaMapy {
    int x = -1, y = -1;
    bool videt = true;
    // The rim starts at 1 because the expected colour is 0; a marker that was not coloured would
    // fail the check.
    TColor vypln = 0, obrys = 1;
    int Sirka() const override { return 11; }
    int Vyska() const override { return 7; }
    void Presun(int l, int t) override { x = l, y = t; }
    void NastavBarvy(TColor v, TColor o) override { vypln = v, obrys = o; }
    void Zobraz(bool ano) override { videt = ano; }
};

} // namespace

TEST(MapaSnimek, FrameEndsWithMarkerScaleTextProgressAndPlaceMarker)
{
    auto oblast = VygenerujOblast(120, 5);
    QImage obraz(500, 400, QImage::Format_RGB32);
    QPainter platno(&obraz);
    Popis popis;
    Prubeh prubeh;
    Seznam seznam;
    Znacka znacka;
    seznam.misto = oblast->Uzly->VratPrvni();
    // Declared after the helpers it is given pointers to, so it is destroyed before them.
    TMapa m;
    m.Inicializuj(oblast.get(), nullptr, &platno, &ILItinerar(), 0, 0, 500, 400, 10, 1.0,
                  nullptr, nullptr, &popis, &seznam, &znacka, &prubeh);
    m.ZobrazCelouMapu();
    m.NastavMeritko(25000);
    m.ZobrazitKliknutyBod = true;
    // Set after the scale, since the pixels refer to the view as it stands. The pixel read back
    // may differ by one, so the colour checks start from KliknutyX and KliknutyY.
    m.NastavKliknutyBod(250, 200);
    m.Vykresli(nullptr, nullptr, true, 2);

    EXPECT_EQ(popis.text, "1:25.000");
    EXPECT_EQ(prubeh.pozice, 0);
    // The clicked point: a red disc with a black rim around its pixel, white beyond.
    const int kx = m.KliknutyX, ky = m.KliknutyY;
    EXPECT_NEAR(kx, 250, 1);
    EXPECT_NEAR(ky, 200, 1);
    EXPECT_EQ(obraz.pixel(kx, ky), qRgb(255, 0, 0));
    EXPECT_EQ(obraz.pixel(kx + 2, ky - 2), qRgb(255, 0, 0));
    // The rim's exact row depends on rounding, so one black pixel 4 to 6 rows above the centre is
    // enough.
    bool okraj = false;
    for (int y = ky - 6; y <= ky - 4; ++y)
        okraj = okraj || obraz.pixel(kx, y) == qRgb(0, 0, 0);
    EXPECT_TRUE(okraj);
    // These two pixels are white only if the generated area draws nothing there; another seed or
    // number of places can change that.
    EXPECT_EQ(obraz.pixel(kx, ky - 8), qRgb(255, 255, 255));
    EXPECT_EQ(obraz.pixel(kx + 8, ky), qRgb(255, 255, 255));

    int x, y;
    m.PrevedNaPixely(seznam.misto->ZemDelka, seznam.misto->ZemSirka, x, y);
    EXPECT_TRUE(znacka.videt);
    // The marker is centred with whole-number halves of its size: 11 / 2 = 5 and 7 / 2 = 3.
    EXPECT_EQ(znacka.x, x - 5);
    EXPECT_EQ(znacka.y, y - 3);
    EXPECT_EQ(znacka.vypln, m.BarvaMista);
    EXPECT_EQ(znacka.obrys, 0x000000u);
    // Two selected rows, or none, hide the marker.
    for (int n : {2, 0}) {
        // The chosen place stays set, so the number of selected rows alone decides. The frame is
        // drawn without a rebuild, which shows that the marker is updated then too.
        seznam.vybranych = n;
        m.Vykresli(nullptr, nullptr, false, 2);
        EXPECT_FALSE(znacka.videt) << n;
    }
}

TEST(MapaSnimek, WebCaptionInTheTopRightCornerOnlyWhenAsked)
{
    // With an empty area the caption is the only thing that can leave a foreign pixel.
    TOblast oblast;
    Snimek s(&oblast, 400, 300);
    s.mapa.ZobrazCelouMapu();
    for (bool zapnuto : {false, true}) {
        s.mapa.AdresaWebu = zapnuto;
        s.mapa.Vykresli(nullptr, nullptr, true, 0);
        EXPECT_EQ(s.JinychPixelu(250, 0, 150, 30) > 0, zapnuto);
        EXPECT_EQ(s.JinychPixelu(0, 0, 200, 300), 0) << "left half";
        EXPECT_EQ(s.JinychPixelu(396, 0, 4, 300), 0) << "5 pixels kept free at the right";
    }
}
