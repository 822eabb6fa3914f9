// Edits of the area show in the next frame of a view that has drawn it before: a place moved
// from far away into the view, and a new path, are drawn where they now are.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <QImage>
#include <QPainter>

#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/Uzel.h"
#include "settings/Nastaveni.h"
#include "tools/gen/Generator.h"

namespace {

constexpr int W = 600, H = 400;

std::unique_ptr<TOblast> Oblast()
{
    gen::Nastaveni n;
    n.mist = 1500;
    n.seed = 11;
    auto o = gen::vytvorOblast(gen::rozvrhni(n));
    o->SpocitejOkraje();
    return o;
}

// A view in editing mode at 1:25 000 with its west and north edge given.
struct Pohled {
    QImage obraz{W, H, QImage::Format_RGB32};
    QPainter p{&obraz};
    TPismo pismo;
    TMapa m;
    Pohled(TOblast& o, double zapad, double sever)
    {
        m.Inicializuj(&o, nullptr, &p, &ILItinerar(), 0, 0, W, H, 10, 1.0, nullptr, nullptr,
                      nullptr, nullptr, nullptr, nullptr);
        m.NastavZobrazeni(true, true, false, false, true, true, &pismo, true, true, 0xFFFFFF,
                          0xFF00FF, 0x0080FF, 20, 0x719AF7, 15, 0x00FFFF, 15, true, false, false,
                          false, 15, false, false, 3, false);
        m.ZobrazCelouMapu();
        m.NastavMeritko(25000);
        m.DelkaVlevo = zapad;
        m.SirkaNahore = sever;
    }
    QImage Snimek(TTrasa* trasa = nullptr)
    {
        m.Vykresli(trasa, nullptr, true, 0);
        return obraz.copy();
    }
};

// The view of the whole area: a coarse level where the minor paths are left out.
struct CelaOblast : Pohled {
    explicit CelaOblast(TOblast& o) : Pohled(o, o.Zapad, o.Sever) { m.ZobrazCelouMapu(); }
};

TEST(UpravyVeSnimku, AMovedPlaceAndANewPathAreDrawnInTheNextFrame)
{
    auto o = Oblast();
    // The view over the area's south-west corner; the place comes from the north-east one.
    const double zapad = o->Zapad + 0.2 * (o->Vychod - o->Zapad);
    const double sever = o->Jih + 0.3 * (o->Sever - o->Jih);
    Pohled v(*o, zapad, sever);
    const QImage pred = v.Snimek();
    const double delka = zapad + W / 2.0 / v.m.PixeluNaStupenX;
    const double sirka = sever - H / 2.0 / v.m.PixeluNaStupenY;

    TUzel* daleke = nullptr;
    for (TUzel* u = o->Uzly->VratPrvni(); u; u = o->Uzly->VratDalsi())
        if (u->VratPocetHran() > 0 && !u->Nazev.empty() && u->Dulezitost <= 3 &&
            u->ZemDelka > o->Zapad + 0.8 * (o->Vychod - o->Zapad) &&
            u->ZemSirka > o->Jih + 0.8 * (o->Sever - o->Jih))
            daleke = u;
    ASSERT_NE(daleke, nullptr);
    ASSERT_FALSE(v.m.JeMistoZobrazeno(daleke));

    // As the place dialog writes back an edited copy.
    std::unique_ptr<TUzel> kopie(daleke->VytvorKopii(0));
    kopie->ZemDelka = delka;
    kopie->ZemSirka = sirka;
    daleke->Kopiruj(kopie.get(), true, 0);
    const QImage po = v.Snimek();

    int x, y;
    v.m.PrevedNaPixely(delka, sirka, x, y);
    EXPECT_EQ(v.m.NajdiMisto(x, y, 3, true, true, true), daleke);
    EXPECT_NE(po, pred);
    {
        // A view made after the edit, with nothing kept from earlier frames, draws the same.
        Pohled cerstvy(*o, zapad, sever);
        EXPECT_EQ(cerstvy.Snimek(), po);
    }

    // A new path from the moved place to a place in the view, added to the area's list.
    TUzel* blizke = v.m.UzlyMapy.front().Uzel == daleke ? v.m.UzlyMapy.back().Uzel
                                                         : v.m.UzlyMapy.front().Uzel;
    auto* h = new THrana;
    h->ID = 999999;
    h->Typ = 8;
    h->Uzel1 = daleke;
    h->Uzel2 = blizke;
    daleke->PridejHranu(h);
    blizke->PridejHranu(h);
    o->Hrany->Pridej(h);
    const QImage sCestou = v.Snimek();
    int x2, y2;
    v.m.PrevedNaPixely(blizke->ZemDelka, blizke->ZemSirka, x2, y2);
    EXPECT_EQ(v.m.NajdiCestu((x + x2) / 2, (y + y2) / 2, 3), h);
    EXPECT_NE(sCestou, po);
    Pohled cerstvy(*o, zapad, sever);
    EXPECT_EQ(cerstvy.Snimek(), sCestou);
}

// Whether the segments of the path are among the frame's visible segments.
bool MaUseky(const TMapa& m, const THrana* h)
{
    for (const THranaMapy& u : m.HranyMapy)
        if (u.Hrana == h)
            return true;
    return false;
}

TEST(UpravyVeSnimku, APathWhoseKindChangesIsShownOrLeftOutByTheNextFrame)
{
    auto o = Oblast();
    CelaOblast v(*o);
    v.Snimek();
    const int uroven = v.m.Uroven;
    ASSERT_GE(uroven, 1);
    ASSERT_LT(uroven, 9);
    THrana* mala = nullptr;
    THrana* velka = nullptr;
    for (THrana* h = o->Hrany->VratPrvni(); h; h = o->Hrany->VratDalsi()) {
        if (h->Typ >= 0 && h->Typ < uroven && MaUseky(v.m, h) == false && !mala)
            mala = h;
        if (h->Typ >= uroven && MaUseky(v.m, h) && !velka)
            velka = h;
    }
    ASSERT_NE(mala, nullptr);
    ASSERT_NE(velka, nullptr);

    struct Pripad {
        THrana* cesta;
        int typ;
        bool videt;
    };
    const Pripad pripady[] = {
        {mala, uroven, true},   // raised to the level: drawn
        {velka, uroven - 1, false}, // lowered below it: left out
        {mala, 0, false},       // back below: left out again
        {velka, 8, true},       // up again: drawn
    };
    for (const Pripad& c : pripady) {
        // As the path dialog writes back an edited copy.
        std::unique_ptr<THrana> kopie(c.cesta->VytvorKopii());
        kopie->Typ = c.typ;
        c.cesta->Kopiruj(kopie.get(), true);
        const QImage po = v.Snimek();
        EXPECT_EQ(MaUseky(v.m, c.cesta), c.videt) << "kind " << c.typ;
        CelaOblast cerstvy(*o);
        EXPECT_EQ(cerstvy.Snimek(), po) << "kind " << c.typ;
    }
}

// A path below the level is drawn while a path of the shown route has its ID; an ID written back
// onto a path shows in the next frame whichever way it goes.
TEST(UpravyVeSnimku, APathTakingOrLeavingTheIDOfARoutePathIsShownOrLeftOutByTheNextFrame)
{
    auto o = Oblast();
    CelaOblast v(*o);
    v.Snimek();
    const int uroven = v.m.Uroven;
    ASSERT_GE(uroven, 1);
    std::vector<THrana*> male;
    for (THrana* h = o->Hrany->VratPrvni(); h; h = o->Hrany->VratDalsi())
        if (h->Typ >= 0 && h->Typ < uroven && h->Uzel1 && h->Uzel2 && !MaUseky(v.m, h))
            male.push_back(h);
    ASSERT_GE(male.size(), 3u);
    THrana* naTrase = male[0];
    THrana* jina = male[1];
    THrana* treti = male[2];
    TTrasa trasa;
    trasa.PridejStart(naTrase->Uzel1);
    trasa.PridejCestu(naTrase, naTrase->Uzel2);
    v.Snimek(&trasa);
    ASSERT_TRUE(MaUseky(v.m, naTrase));
    ASSERT_FALSE(MaUseky(v.m, jina));

    const int idTrasy = naTrase->ID, idJine = jina->ID;
    struct Pripad {
        THrana* cesta;
        int id;
        bool videt;
    };
    const Pripad pripady[] = {
        {jina, idTrasy, true},   // takes the route path's ID: drawn beside it
        {treti, idTrasy, true},  // a third one as well
        {jina, idJine, false},   // its own ID back: left out
        {treti, -5, false},      // an ID no route path has
    };
    for (const Pripad& c : pripady) {
        // As the path dialog writes back an edited copy.
        std::unique_ptr<THrana> kopie(c.cesta->VytvorKopii());
        kopie->ID = c.id;
        c.cesta->Kopiruj(kopie.get(), true);
        const QImage po = v.Snimek(&trasa);
        EXPECT_EQ(MaUseky(v.m, c.cesta), c.videt) << "ID " << c.id;
        EXPECT_TRUE(MaUseky(v.m, naTrase));
        CelaOblast cerstvy(*o);
        EXPECT_EQ(cerstvy.Snimek(&trasa), po) << "ID " << c.id;
    }
}

// A place's importance, kind and ID written back show in the next frame of a wide view, which
// settles most places without reading them: each frame is the one a fresh view draws.
TEST(UpravyVeSnimku, APlacesImportanceKindAndIDWrittenBackShowInTheNextFrame)
{
    auto o = Oblast();
    CelaOblast v(*o);
    TUzel* start = nullptr;
    TUzel* misto = nullptr;
    for (TUzel* u = o->Uzly->VratPrvni(); u; u = o->Uzly->VratDalsi()) {
        if (!start && u->VratPocetHran() > 0)
            start = u;
        else if (!misto && u->Dulezitost == 5 && u->Nazev.size() > 3 && !u->JeSkrytyDruh() &&
                 u->Druh != 21 && u->Druh != 81 && u->VratPocetHran() > 0)
            misto = u;
    }
    ASSERT_NE(start, nullptr);
    ASSERT_NE(misto, nullptr);
    TTrasa trasa;
    trasa.PridejStart(start);
    QImage predtim = v.Snimek(&trasa);

    const int dulezitost = misto->Dulezitost, druh = misto->Druh, id = misto->ID;
    struct Pripad {
        const char* co;
        int dulezitost, druh, id;
        bool jine; // the frame differs from the one before
    };
    const Pripad pripady[] = {
        {"important: its name shows", 1, druh, id, true},
        {"a hidden kind: its name goes", 1, 25, id, true},
        {"its kind back", 1, druh, id, true},
        {"its importance back", dulezitost, druh, id, true},
        {"the route's start ID: named as a route place", dulezitost, druh, start->ID, true},
        {"its own ID back", dulezitost, druh, id, true},
    };
    for (const Pripad& c : pripady) {
        // As the place dialog writes back an edited copy.
        std::unique_ptr<TUzel> kopie(misto->VytvorKopii(0));
        kopie->Dulezitost = c.dulezitost;
        kopie->Druh = c.druh;
        kopie->ID = c.id;
        misto->Kopiruj(kopie.get(), true, 0);
        const QImage po = v.Snimek(&trasa);
        EXPECT_EQ(po != predtim, c.jine) << c.co;
        CelaOblast cerstvy(*o);
        EXPECT_EQ(cerstvy.Snimek(&trasa), po) << c.co;
        predtim = po;
    }
}

} // namespace
