// Tests of the route model: building legs, profile, totals, reversing, copying, title,
// difficulty and the route list.
#include <gtest/gtest.h>

#include <cfloat>

#include "tests/route/GrafTras.h"
#include "model/Slozky.h"
#include "platform/Kodovani.h"
#include "model/Trasa.h"

using graftras::Graf;
using graftras::Profil;
using Body = std::vector<std::pair<double, double>>;

TEST(Trasa, NewRouteIsEmptyAndComplete)
{
    TTrasa t;
    EXPECT_EQ(t.Delka, 0);
    EXPECT_TRUE(t.Kompletni);
    // With no profile point the extremes are returned as opposite ends of the float range, so the
    // maximum lies below the minimum. Code that scales a drawing by their difference has to deal
    // with an empty profile first.
    EXPECT_EQ(t.VratMaxVysku(), -static_cast<double>(FLT_MAX));
    EXPECT_EQ(t.VratMinVysku(), static_cast<double>(FLT_MAX));
    EXPECT_EQ(t.VratNazev(""), "");
    // -1 stands for a route without an ID.
    EXPECT_EQ(t.ID, -1);
}

TEST(Trasa, NullStartAndNullLegMakeTheRouteIncomplete)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 200);
    TUzel* b = g.Misto(2, "B", 260);

    TTrasa jenNull;
    // A null start still takes a slot in Uzly, so the positions of later places hold, but the
    // route counts as incomplete.
    jenNull.PridejStart(nullptr);
    EXPECT_EQ(jenNull.Uzly->VratPocet(), 1);
    EXPECT_EQ(jenNull.Delka, 0);
    EXPECT_FALSE(jenNull.Kompletni);

    TTrasa t;
    t.PridejStart(a);
    // A null path stands for a leg that was not found. It keeps a slot in the path list, so there
    // is still one path fewer than places, and it adds no length, which is why both heights in the
    // profile stand at distance 0.
    t.PridejCestu(nullptr, b);
    EXPECT_EQ(MistaTrasy(t), (std::vector<TUzel*>{a, b}));
    EXPECT_EQ(CestyTrasy(t), (std::vector<THrana*>{nullptr}));
    EXPECT_EQ(t.Delka, 0);
    EXPECT_EQ(Profil(t), (Body{{0, 200}, {0, 260}}));
    EXPECT_FALSE(t.Kompletni);
}

TEST(Trasa, ProfileFollowsTheDirectionOfTravel)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 100);
    TUzel* b = g.Misto(2, "B", 300);
    TUzel* c = g.Misto(3, "C", 200);
    // Path B-A stored from B: travelled from its second end when the route goes A -> B.
    THrana* ba = g.Cesta(10, b, a, 2.0, {{0.5, 250}, {1.5, 150}});
    THrana* bc = g.Cesta(11, b, c, 1.0, {{0.25, 350}});

    auto t = graftras::Trasa(a, {{ba, b}, {bc, c}});
    // Against the stored direction the distances are 2 - 1.5 and 2 - 0.5; the second leg starts
    // at the route length so far.
    EXPECT_EQ(Profil(*t), (Body{{0, 100}, {0.5, 150}, {1.5, 250}, {2, 300}, {2.25, 350}, {3, 200}}));
    std::vector<bool> uMista;
    // The flag is true at places and false at points inside a path: indexes 0, 3 and 5 are A, B
    // and C.
    for (int i = 0; i < t->Profil->VratPocet(); ++i)
        uMista.push_back(t->Profil->VratPriznak(static_cast<std::size_t>(i)));
    EXPECT_EQ(uMista, (std::vector<bool>{true, false, false, true, false, true}));
    EXPECT_DOUBLE_EQ(t->Delka, 3.0);
    // 100 -> 150 -> 250 -> 300 -> 350 -> 200
    EXPECT_DOUBLE_EQ(t->VratStoupani(), 250);
    // Just the last step, 350 to 200, goes down. The climb is 50 + 100 + 50 + 50.
    EXPECT_DOUBLE_EQ(t->VratKlesani(), 150);
    EXPECT_EQ(t->VratMaxVysku(), 350);
    EXPECT_EQ(t->VratMinVysku(), 100);
    EXPECT_TRUE(t->Kompletni);
}

TEST(Trasa, ClimbOfALegIsThePathsClimbInTheDirectionOfTravel)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 200);
    TUzel* b = g.Misto(2, "B", 260);
    const Body body{{0.5, 300}, {1.0, 180}};
    THrana* ab = g.Cesta(10, a, b, 1.5, body);
    THrana* bezZacatku = g.Cesta(11, nullptr, b, 1.5, body);
    THrana* bezKonce = g.Cesta(12, a, nullptr, 1.5, body);
    // Both ends are A, so the target place cannot tell the direction. It makes no difference here:
    // 200 300 180 200 and 200 180 300 200 both give 120 up and 120 down.
    THrana* smycka = g.Cesta(13, a, a, 1.5, body);
    struct Pripad {
        THrana* cesta;
        TUzel* od;
        TUzel* cil;
        double stoupani, klesani;
    };
    const std::vector<Pripad> pripady = {
        {ab, a, b, 180, 120},         // 200 300 180 260
        {ab, b, a, 120, 180},         // 260 180 300 200
        {bezZacatku, a, b, 0, 0},     // the far end of the path is missing
        {bezKonce, b, a, 0, 0},
        {smycka, a, a, 120, 120},     // 200 300 180 200
    };
    for (const Pripad& p : pripady) {
        TTrasa t;
        t.PridejStart(p.od);
        t.PridejCestu(p.cesta, p.cil);
        double s = 0, k = 0;
        // The path computes the changes for arriving at p.cil and hands them back through s and k.
        // After a single leg the route must hold exactly these values, hence EXPECT_EQ; the
        // hand-computed numbers catch the case where both sides are wrong together. For A to B the
        // climb is 100 + 80 and the descent 120.
        p.cesta->SpocitejZmenyVysky(p.cil, s, k);
        EXPECT_EQ(t.Stoupani, s) << p.cesta->ID << " to " << p.cil->ID;
        EXPECT_EQ(t.Klesani, k) << p.cesta->ID << " to " << p.cil->ID;
        EXPECT_DOUBLE_EQ(t.Stoupani, p.stoupani) << p.cesta->ID << " to " << p.cil->ID;
        EXPECT_DOUBLE_EQ(t.Klesani, p.klesani) << p.cesta->ID << " to " << p.cil->ID;
    }
}

TEST(Trasa, DifficultyClassesHaveInclusiveBounds)
{
    struct Pripad {
        double delka, stoupani;
        int trida;
    };
    const Pripad pripady[] = {
        {15, 300, 1}, {0, 0, 1}, {15.1, 100, 2}, {10, 301, 2}, {25, 700, 2},
        {20, 701, 3}, {25.01, 0, 3},
    };
    for (const auto& p : pripady) {
        TTrasa t;
        // The fields are set by hand on a route without legs, so the class has to come from Delka
        // and Stoupani and not from the profile.
        t.Delka = p.delka;
        t.Stoupani = p.stoupani;
        // The limits are two lengths, then two climbs. The worse of the two measures decides: 10
        // km with 301 m is class 2 although its length fits class 1, and 25.01 km with no climb is
        // class 3.
        EXPECT_EQ(t.SpocitejNarocnost(15, 25, 300, 700), p.trida) << p.delka << " km, " << p.stoupani << " m";
    }
}

TEST(Trasa, RemovingTheLastLegUndoesIt)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 100);
    TUzel* b = g.Misto(2, "B", 300);
    TUzel* c = g.Misto(3, "C", 200);
    THrana* ab = g.Cesta(10, a, b, 2.0, {{1, 180}});
    THrana* bc = g.Cesta(11, b, c, 1.0, {{0.2, 320}, {0.6, 260}});

    auto jeden = graftras::Trasa(a, {{ab, b}});
    auto dva = graftras::Trasa(a, {{ab, b}, {bc, c}});
    // The second leg brought two inner points and the place C, so three profile points have to go.
    // The totals fall by the leg's own share: 1 km, 20 m of climb and 120 m of descent, leaving 2
    // km, 200 m and 0 m.
    dva->OdeberPosledniUsek();
    EXPECT_EQ(MistaTrasy(*dva), MistaTrasy(*jeden));
    EXPECT_EQ(CestyTrasy(*dva), CestyTrasy(*jeden));
    EXPECT_EQ(Profil(*dva), Profil(*jeden));
    EXPECT_DOUBLE_EQ(dva->Delka, jeden->Delka);
    EXPECT_DOUBLE_EQ(dva->Stoupani, jeden->Stoupani);
    EXPECT_DOUBLE_EQ(dva->Klesani, jeden->Klesani);

    // A leg that was not found comes off as well, and a route without legs stays as it is.
    auto sMezerou = graftras::Trasa(a, {{ab, b}, {nullptr, c}});
    sMezerou->OdeberPosledniUsek();
    EXPECT_EQ(Profil(*sMezerou), Profil(*jeden));
    // This call takes off the leg A to B, and the next one finds no leg left. The start must
    // survive it, together with its profile point.
    sMezerou->OdeberPosledniUsek();
    sMezerou->OdeberPosledniUsek();
    EXPECT_EQ(MistaTrasy(*sMezerou), (std::vector<TUzel*>{a}));
    EXPECT_EQ(Profil(*sMezerou), (Body{{0, 100}}));
}

TEST(Trasa, AppendingALegOnlyWhereTheRouteEnds)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 100);
    TUzel* b = g.Misto(2, "B", 300);
    TUzel* c = g.Misto(3, "C", 200);
    THrana* ab = g.Cesta(10, a, b, 2.0);
    THrana* bc = g.Cesta(11, b, c, 1.0);

    auto usekBC = graftras::Trasa(b, {{bc, c}});
    auto t = graftras::Trasa(a, {{ab, b}});
    // The appended route is only read, so usekBC can be used again below. The shared place B
    // appears once in the result.
    t->PridejTrasu(*usekBC);
    EXPECT_EQ(MistaTrasy(*t), (std::vector<TUzel*>{a, b, c}));
    EXPECT_DOUBLE_EQ(t->Delka, 3.0);

    auto jinde = graftras::Trasa(a, {{ab, b}});
    auto usekCB = graftras::Trasa(c, {{bc, b}});
    // The added route starts at C while this one ends at B, so nothing is appended and the route
    // stays as it was.
    jinde->PridejTrasu(*usekCB);
    EXPECT_EQ(MistaTrasy(*jinde), (std::vector<TUzel*>{a, b}));

    TTrasa prazdna;
    // An empty route has no end to match, so it takes over the start as well.
    prazdna.PridejTrasu(*usekBC);
    EXPECT_EQ(MistaTrasy(prazdna), (std::vector<TUzel*>{b, c}));

    // A leg with a gap keeps the gap in its slot.
    auto sMezerou = graftras::Trasa(b, {{nullptr, c}, {bc, b}});
    auto t2 = graftras::Trasa(a, {{ab, b}});
    t2->PridejTrasu(*sMezerou);
    EXPECT_EQ(CestyTrasy(*t2), (std::vector<THrana*>{ab, nullptr, bc}));
    EXPECT_FALSE(t2->Kompletni);
}

TEST(Trasa, ReversedRouteSwapsClimbAndDescentAndRefusesOneWayPaths)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 100);
    TUzel* b = g.Misto(2, "B", 300);
    TUzel* c = g.Misto(3, "C", 200);
    THrana* ab = g.Cesta(10, a, b, 2.0, {{1, 180}});
    THrana* bc = g.Cesta(11, b, c, 1.0, {{0.5, 350}});

    auto t = graftras::Trasa(a, {{ab, b}, {bc, c}});
    t->Nazev = "Tam";
    t->ID = 4;
    // VratOtocenou returns a new route that the caller owns, or null when the reversal is refused;
    // the ASSERT below stops the test before a null result is dereferenced.
    std::unique_ptr<TTrasa> zpet(t->VratOtocenou());
    ASSERT_TRUE(zpet);
    EXPECT_EQ(MistaTrasy(*zpet), (std::vector<TUzel*>{c, b, a}));
    EXPECT_EQ(CestyTrasy(*zpet), (std::vector<THrana*>{bc, ab}));
    EXPECT_DOUBLE_EQ(zpet->Delka, t->Delka);
    // The route climbs 80 + 120 + 50 = 250 and descends 150, so the reversed one must climb 150
    // and descend 250.
    EXPECT_DOUBLE_EQ(zpet->Stoupani, t->Klesani);
    EXPECT_DOUBLE_EQ(zpet->Klesani, t->Stoupani);
    EXPECT_EQ(zpet->Nazev, "Tam");
    EXPECT_EQ(zpet->ID, 4);

    // One-way from its first end to its second: the route uses it that way, so reversing it
    // would go against it.
    bc->SeznamPesi.Pridej(DruhPesiJednosmerka);
    // The path was changed after the route was built, so the direction must be checked against the
    // path's present state at the time of the call.
    EXPECT_EQ(std::unique_ptr<TTrasa>(t->VratOtocenou()), nullptr);
    // A route that already travels it from the second end reverses into the permitted way.
    auto proti = graftras::Trasa(c, {{bc, b}});
    EXPECT_NE(std::unique_ptr<TTrasa>(proti->VratOtocenou()), nullptr);
}

TEST(Trasa, CopyWithListsSharesPlacesButNotProfile)
{
    Graf g;
    TUzel* a = g.Misto(1, "A", 100);
    TUzel* b = g.Misto(2, "B", 300);
    THrana* ab = g.Cesta(10, a, b, 2.0, {{1, 180}});
    auto t = graftras::Trasa(a, {{nullptr, b}, {ab, a}});
    t->ID = 9;
    t->Nazev = "N";
    t->Text = "P";
    t->Narocnost = 3;
    t->TypKola = 2;
    t->SeznamID = {5, 6};
    t->AdresaZdroje = "http://example.invalid/";
    t->LokalniKopie = "kopie.t";

    std::unique_ptr<TTrasa> k(t->Kopiruj(true));
    EXPECT_EQ(MistaTrasy(*k), MistaTrasy(*t));
    EXPECT_EQ(CestyTrasy(*k), CestyTrasy(*t));
    EXPECT_EQ(Profil(*k), Profil(*t));
    // The points are equal in value, as checked above, but must be separate objects; otherwise
    // changing or deleting one route would reach into the other.
    EXPECT_NE(k->Profil->VratPrvni(), t->Profil->VratPrvni());
    EXPECT_EQ(k->ID, 9);
    EXPECT_EQ(k->Nazev, "N");
    EXPECT_EQ(k->Text, "P");
    EXPECT_EQ(k->Narocnost, 3);
    EXPECT_EQ(k->TypKola, 2);
    EXPECT_EQ(k->SeznamID, (std::vector<int>{5, 6}));
    EXPECT_FALSE(k->Kompletni);
    EXPECT_DOUBLE_EQ(k->Delka, t->Delka);
    // The source address and the local copy are not carried over, although both are set in the
    // original.
    EXPECT_EQ(k->AdresaZdroje, "");
    EXPECT_EQ(k->LokalniKopie, "");

    // Without lists the copy still carries the totals. They are stored fields, so Delka must not
    // be recomputed from the empty lists.
    std::unique_ptr<TTrasa> hlavicka(t->Kopiruj(false));
    EXPECT_EQ(hlavicka->Uzly->VratPocet(), 0);
    EXPECT_EQ(hlavicka->Profil->VratPocet(), 0);
    EXPECT_DOUBLE_EQ(hlavicka->Delka, t->Delka);
}

TEST(Trasa, TitleFromFileNameNameOrPlaces)
{
    Graf g;
    TUzel* a = g.Misto(1, "Alpha", 100);
    TUzel* b = g.Misto(2, "Beta", 300);
    TUzel* c = g.Misto(3, "Gama", 200);
    TUzel* x = g.Misto(4, "", 200); // two paths only: no automatic name
    THrana* ab = g.Cesta(10, a, b, 1.0);
    THrana* bc = g.Cesta(11, b, c, 4.0);
    THrana* ca = g.Cesta(12, c, a, 1.0);
    THrana* ax = g.Cesta(13, a, x, 1.0);
    THrana* xb = g.Cesta(14, x, b, 1.0);

    // Loop of 6 km: Beta at 1 km and Gama at 5 km are both 2 km from half way; the earlier wins.
    auto kruh = graftras::Trasa(a, {{ab, b}, {bc, c}, {ca, a}});
    EXPECT_EQ(kruh->VratNazev(""), "Alpha -> Beta");
    // Made longer on the way back, Gama becomes the place nearest to half way.
    ca->Delka = 3.5;
    // The route is built anew so that its total takes in the changed path: 8.5 km, half way at
    // 4.25. Beta at 1 km is 3.25 away, Gama at 5 km only 0.75.
    auto kruh2 = graftras::Trasa(a, {{ab, b}, {bc, c}, {ca, a}});
    EXPECT_EQ(kruh2->VratNazev(""), "Alpha -> Gama");

    // An open route is named by its two ends; the search for a place near half way is for routes
    // that return to their start.
    auto tam = graftras::Trasa(a, {{ab, b}, {bc, c}});
    EXPECT_EQ(tam->VratNazev(""), "Alpha -> Gama");

    // An end without a name, or a missing one as in sMezerou below, is left out together with the
    // arrow.
    auto jedenNazev = graftras::Trasa(a, {{ax, x}});
    EXPECT_EQ(jedenNazev->VratNazev(""), "Alpha");
    auto beze = graftras::Trasa(x, {});
    EXPECT_EQ(beze->VratNazev(""), "");
    auto sMezerou = graftras::Trasa(nullptr, {{xb, b}});
    EXPECT_EQ(sMezerou->VratNazev(""), "Beta");

    tam->Nazev = "Okruh";
    EXPECT_EQ(tam->VratNazev(""), "Okruh");
    // A file name goes before the stored name, which in turn goes before the places. The title is
    // in code page 1250, so the expected text is converted from UTF-8.
    EXPECT_EQ(tam->VratNazev("/data/trasy/Výlet.t"), platform::utf8ToCp1250("Výlet"));
    // A file in the temporary folder gives no title, and the stored name is used again.
    EXPECT_EQ(tam->VratNazev(VratDocasnouSlozku() / "trasa.t"), "Okruh");
}

TEST(UkazateleNaTrasy, CursorDeletionAndLookup)
{
    TUkazateleNaTrasy s;
    EXPECT_EQ(s.VratPrvni(), nullptr);
    EXPECT_EQ(s.VratDalsi(), nullptr);
    for (int id : {1, 2, 3, 2}) {
        auto* t = new TTrasa;
        t->ID = id;
        // The list takes ownership of the routes; its deleting methods free them.
        s.Pridej(t);
    }
    std::vector<int> ids;
    for (TTrasa* t = s.VratPrvni(); t; t = s.VratDalsi())
        ids.push_back(t->ID);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 2}));
    // Once past the end, the cursor stays there and does not wrap round to the first route.
    EXPECT_EQ(s.VratDalsi(), nullptr);
    EXPECT_EQ(s.VratDalsi(), nullptr);

    // The route given is only a key: the stored one with its ID goes (the first one).
    TTrasa klic;
    klic.ID = 2;
    TTrasa* druha = s.NajdiPodleID(2);
    ASSERT_NE(druha, nullptr);
    // klic lives on the stack, so deleting the argument instead of the stored route would be an
    // error. The IDs left are 1, 3, 2.
    s.SmazPodleID(&klic);
    EXPECT_EQ(s.VratPocet(), 3);
    // druha has been deleted by now; its address is compared but must not be dereferenced.
    EXPECT_NE(s.NajdiPodleID(2), druha);
    EXPECT_EQ(s.NajdiPodleID(2)->ID, 2);
    EXPECT_EQ(s.NajdiPodleID(7), nullptr);

    s.SmazTrasu(s.NajdiPodleID(3));
    EXPECT_EQ(s.NajdiPodleID(3), nullptr);
    TTrasa cizi;
    // SmazTrasu goes by the pointer, unlike SmazPodleID, which goes by the ID.
    s.SmazTrasu(&cizi); // not in the list: neither removed nor deleted
    EXPECT_EQ(s.VratPocet(), 2);

    s.SmazPrvni();
    EXPECT_EQ(s.VratPrvni()->ID, 2);
    s.SmazVse();
    EXPECT_EQ(s.VratPocet(), 0);
    EXPECT_EQ(s.VratPrvni(), nullptr);
}
