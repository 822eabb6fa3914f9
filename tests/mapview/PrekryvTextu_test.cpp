// Texts of every kind written into one frame keep apart: a trail-number box, an object name, a text
// label or a path name that would cover an earlier text is left out, a place label moves to the
// other side of its point or drops, a place standing on an object of its own name is not named
// twice, and the frame starts with no texts of the frame before.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QImage>
#include <QPainter>

#include "mapview/KresleniMist.h"
#include "mapview/KresleniNazvu.h"
#include "mapview/KresleniObjektu.h"
#include "mapview/Mapa.h"
#include "mapview/Popisky.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "tests/mapview/ScenaMapy.h"

namespace {

struct Scena : ScenaMapy {
    explicit Scena(int w = 300, int h = 200, double k = 20000) : ScenaMapy(w, h, k)
    {
        m.PodkladNazvu = false;
    }
    // Pixels written over the white picture.
    int tmavych()
    {
        const QImage img = hotovo();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    }
    TUzel* misto(double x, double y, const char* nazev, int dulezitost)
    {
        auto* u = new TUzel;
        u->ID = oblast.Uzly->VratPocet() + 1;
        u->ZemDelka = delka(x);
        u->ZemSirka = sirka(y);
        u->Nazev = nazev;
        u->Dulezitost = dulezitost;
        u->Druh = 1;
        oblast.Uzly->Pridej(u);
        return u;
    }
};

// A marked path with horizontal visible segments.
struct Cesta {
    THrana h;
    explicit Cesta(const char* nazev, const char* cisla = "")
    {
        h.Typ = 3;
        h.ZnaceniPesi = 1;
        h.Nazev = nazev;
        h.CislaTras = cisla;
        h.Delka = 5;
    }
    void usek(TMapa& m, double x1, double x2, double y)
    {
        m.HranyMapy.push_back({y, y, x1, x2, &h});
    }
};

// Every character 7 pixels wide, every line 12 high.
class PevnePismo : public TMetrikyPisma {
public:
    int Sirka(const std::string& t) const override { return 7 * int(t.size()); }
    int Vyska(const std::string&) const override { return 12; }
};

TEST(TextySnimku, ATextOverAnEarlierOneIsLeftOutAndOneThatFitsIsWritten)
{
    // The second path's name lies 4 pixels below the first (over it) or 80 below (clear).
    const auto nazvy = [](double druhyY) {
        Scena s;
        Cesta a("Na Vyhlidku"), b("Na Vyhlidku");
        a.usek(s.m, 10, 290, 50);
        if (druhyY > 0)
            b.usek(s.m, 20, 280, druhyY);
        KresliNazvyCest(s.m, 10);
        return s.tmavych();
    };
    const int jeden = nazvy(0);
    ASSERT_GT(jeden, 20);
    EXPECT_EQ(nazvy(54), jeden) << "the second name would cover the first";
    EXPECT_GT(nazvy(130), jeden * 3 / 2) << "clear of the first, both are written";

    // Across kinds: what is written first keeps its place, in the frame's order.
    struct Pripad {
        const char* popis;
        std::function<void(Scena&)> prvni;
        bool pres; // the first text lies where the path name goes
    };
    // A text label along the row y from x 60 to 240, owned by the area.
    const auto napis = [](Scena& s, double y) {
        auto* e = new TEntita;
        e->Typ = TypNapis;
        e->Nazev = "SKALY";
        e->Body->Pridej(s.delka(60), s.sirka(y));
        e->Body->Pridej(s.delka(240), s.sirka(y));
        s.oblast.Entity->Pridej(e);
        KresliNapisy(s.m);
    };
    TEntita plocha;
    plocha.Typ = TypPlocha;
    plocha.Druh = 3;
    plocha.ZobrazeniNazvu = 2;
    plocha.Nazev = "Rybnik";
    Cesta cislovana("", "123");
    const Pripad pripady[] = {
        {"trail numbers on the segment",
         [&](Scena& s) {
             cislovana.usek(s.m, 100, 200, 40);
             KresliCislaTras(s.m, 10);
         },
         true},
        {"trail numbers far below",
         [&](Scena& s) {
             cislovana.usek(s.m, 100, 200, 150);
             KresliCislaTras(s.m, 10);
         },
         false},
        {"a surface name over the segment",
         [&](Scena& s) {
             s.m.EntityMapy.push_back({30, 50, 100, 200, {}, &plocha});
             KresliNazvyObjektu(s.m, 10);
         },
         true},
        {"a text label along the segment", [&](Scena& s) { napis(s, 42); }, true},
        {"a text label far below", [&](Scena& s) { napis(s, 170); }, false},
    };
    for (const Pripad& c : pripady) {
        Scena sam;
        c.prvni(sam);
        const int prvniSam = sam.tmavych();
        ASSERT_GT(prvniSam, 0) << c.popis;
        Scena s;
        c.prvni(s);
        s.m.HranyMapy.clear();
        Cesta cesta("Na Vyhlidku");
        cesta.usek(s.m, 10, 290, 50);
        KresliNazvyCest(s.m, 10);
        const int obe = s.tmavych();
        if (c.pres)
            EXPECT_EQ(obe, prvniSam) << c.popis;
        else
            EXPECT_GT(obe, prvniSam + jeden / 2) << c.popis;
    }
}

TEST(TextySnimku, APlaceLabelMovesAboveItsPointOrDropsBeforeEarlierTexts)
{
    // "Horni" at (150, 100) goes under its point: box 133..168 x 108..120.
    const PevnePismo pismo;
    const TRadekPopisku radek{8, 12, 10, 9, 8, 8, 0};
    struct Pripad {
        const char* popis;
        double y;   // row of the segment whose text is written first; 0 for none
        bool cisla; // trail numbers rather than a path name
        int nahore; // the place label's top, or -1 when dropped
    } pripady[] = {
        {"nothing before it", 0, false, 108},
        {"trail numbers under the point", 114, true, 80},
        {"a path name under the point", 126, false, 80},
        {"trail numbers far away", 180, true, 108},
    };
    for (const Pripad& c : pripady) {
        Scena s;
        s.misto(150.5, 100.5, "Horni", 1);
        Cesta cesta(c.cisla ? "" : "Dlouha cesta", c.cisla ? "12" : "");
        if (c.y > 0)
            cesta.usek(s.m, 90, 210, c.y);
        if (c.cisla)
            KresliCislaTras(s.m, 10);
        else
            KresliNazvyCest(s.m, 10);
        const std::size_t pred = s.m.PopiskyMapy.Boxy().size();
        EXPECT_EQ(pred > 0, c.y > 0) << c.popis;
        KresliMista(s.m, nullptr, nullptr, s.m.PopiskyMapy, &pismo, &radek, false);
        const auto& boxy = s.m.PopiskyMapy.Boxy();
        if (c.nahore < 0) {
            EXPECT_EQ(boxy.size(), pred) << c.popis;
            continue;
        }
        ASSERT_EQ(boxy.size(), pred + 1) << c.popis;
        EXPECT_EQ(boxy.back().Nahore, c.nahore) << c.popis;
    }

    // Covered on both sides of its point, the label drops.
    Scena s;
    s.misto(150.5, 100.5, "Horni", 1);
    Cesta nad("Dlouha cesta"), pod("Jina dlouha cesta");
    nad.usek(s.m, 90, 210, 98);
    pod.usek(s.m, 60, 240, 126);
    KresliNazvyCest(s.m, 10);
    const std::size_t pred = s.m.PopiskyMapy.Boxy().size();
    KresliMista(s.m, nullptr, nullptr, s.m.PopiskyMapy, &pismo, &radek, false);
    EXPECT_EQ(s.m.PopiskyMapy.Boxy().size(), pred);
}

TEST(TextySnimku, APlaceOnAnObjectOfItsOwnNameIsNamedOnce)
{
    const PevnePismo pismo;
    const TRadekPopisku radek{8, 12, 10, 9, 8, 8, 0};
    struct Pripad {
        const char* misto;
        double x;
        bool popsano;
    } pripady[] = {
        {"Coll d'Ordino", 120.5, false}, // on the surface that carries the name
        {"Coll d'Ordino", 280.5, true},  // the same name elsewhere is another thing
        {"Ordino", 120.5, true},         // another name on the surface
    };
    for (const Pripad& c : pripady) {
        Scena s;
        TEntita plocha;
        plocha.Typ = TypPlocha;
        plocha.Druh = 3;
        plocha.ZobrazeniNazvu = 2;
        plocha.Nazev = "Coll d'Ordino";
        // Surface box x 20..200, y 20..180; its name in the middle, the place at its left.
        s.m.EntityMapy.push_back({20, 180, 20, 200, {}, &plocha});
        KresliNazvyObjektu(s.m, 10);
        const std::size_t pred = s.m.PopiskyMapy.Boxy().size();
        ASSERT_EQ(pred, 1u);
        s.misto(c.x, 150.5, c.misto, 1);
        KresliMista(s.m, nullptr, nullptr, s.m.PopiskyMapy, &pismo, &radek, false);
        EXPECT_EQ(s.m.PopiskyMapy.Boxy().size(), pred + (c.popsano ? 1 : 0)) << c.misto << c.x;
    }
}

TEST(TextySnimku, AFrameStartsWithoutTheTextsOfTheFrameBefore)
{
    // Frame 1 names "Prvni"; frame 2 looks 100 pixels further east, where "Prvni" is out of view
    // and "Druhe" stands where the first label was.
    Scena s(200, 200, 10000);
    s.misto(60.5, 100.5, "Prvni", 1);
    s.misto(160.5, 100.5, "Druhe", 2);
    s.m.DelkaVlevo = 0;
    s.m.Vykresli(nullptr, nullptr, true, 0);
    ASSERT_EQ(s.m.PopiskyMapy.Boxy().size(), 2u);
    s.m.DelkaVlevo = 100.0 / s.m.PixeluNaStupenX;
    s.m.Vykresli(nullptr, nullptr, true, 0);
    const auto& boxy = s.m.PopiskyMapy.Boxy();
    ASSERT_EQ(boxy.size(), 1u) << "only this frame's label";
    EXPECT_LT(boxy[0].Vlevo, 60) << "Druhe, now at x 60";
    EXPECT_GT(boxy[0].Vpravo, 60);
}

} // namespace
