// The hover bubbles' choice of item, their distance texts along the route, their text lines, the
// word wrap of their notes and their placement at the screen edge.
#include <gtest/gtest.h>

#include <QLocale>

#include "gps/Gps.h"
#include "mapview/Bubliny.h"
#include "mapview/Mapa.h"
#include "model/NazvyKonstant.h"
#include "model/Pomocne.h"
#include "model/Trasa.h"
#include "route/Itinerar.h"
#include "tests/model/MalaOblast.h"

namespace {

// Numbers in the bubbles follow the user's locale; the expected texts use '.'.
struct TAnglickaLokalita {
    QLocale stara;
    TAnglickaLokalita() { QLocale::setDefault(QLocale(QLocale::English)); }
    ~TAnglickaLokalita() { QLocale::setDefault(stara); }
};

// A path of 1.26 km from Lhota (500 m) to an unnamed place 17 (464.8 m), rising to 500.4 m on
// the way, with the built-in names and English numbers.
struct TCestaBubliny {
    TAnglickaLokalita l;
    TNazvyKonstant nazvy;
    TOblast o;
    TUzel* a = mala::misto(o, 1, "Lhota", 16.0, 49, 500);
    TUzel* b = mala::misto(o, 17, "", 16.1, 49, 464.8);
    THrana* h = mala::cesta(o, 4, a, b, 1.26, {}, {{0.5, 500.4}});
    TCestaBubliny() { nazvy.NastavVestavene(); }
};

} // namespace

TEST(Bubliny, TheMapsHitTestsGiveAWaypointOverAPlaceAndAnObjectOverATrack)
{
    TOblast o;
    TUzel* u = mala::misto(o, 1, "Lhota", 16, 49);
    TUzel* v = mala::misto(o, 2, "Ves", 16.1, 49);
    THrana* h = mala::cesta(o, 3, u, v, 2.0);
    TEntita* e = mala::objekt(o, 4, "Potok");
    e->Typ = TypLinie;
    TWpt w;
    TTrack stopa;
    TMapa m;
    m.MaxDulezitost = 9;
    m.UzlyMapy.push_back({100, 100, u});
    m.HranyMapy.push_back({100, 100, 100, 300, h});
    m.WptsMapy.push_back({100, 102, &w});
    m.TracksMapy.push_back({200, 200, 150, 250, &stopa});
    TEntitaMapy em;
    em.Entita = e;
    em.Obrys.push_back({195, 205, 200, 200, true});
    m.EntityMapy.push_back(em);
    const struct {
        int x, y;
        TDruhBubliny druh;
    } pripady[] = {
        {102, 100, TDruhBubliny::Wpt},    // waypoint on a place on a path
        {200, 200, TDruhBubliny::Objekt}, // track crossing a line object
        {160, 200, TDruhBubliny::Stopa},  // track alone
        {250, 100, TDruhBubliny::Cesta},  // path alone
        {600, 600, TDruhBubliny::Zadna},
    };
    for (const auto& p : pripady) {
        const TNalezBubliny n = NajdiNaMape(m, p.x, p.y);
        EXPECT_EQ(VyberBublinu(n, false, true, m.MaxDulezitost), p.druh) << p.x << "," << p.y;
    }
    // Without the waypoint the place under it is described, not its path or the object beside it.
    m.WptsMapy.clear();
    m.EntityMapy.front().Obrys.front() = {95, 105, 100, 100, true};
    const TNalezBubliny n = NajdiNaMape(m, 102, 100);
    EXPECT_EQ(n.Misto, u);
    EXPECT_EQ(n.Objekt, e);
    EXPECT_EQ(VyberBublinu(n, false, true, m.MaxDulezitost), TDruhBubliny::Misto);
}

TEST(Bubliny, AHiddenPlaceKindSilencesTheBubbleOutsideEditingOnly)
{
    TOblast o;
    TUzel* u = mala::misto(o, 1, "Lom", 16, 49, 300, 25);
    ASSERT_TRUE(u->JeSkrytyDruh());
    TEntita e;
    TNalezBubliny n;
    n.Misto = u;
    n.Objekt = &e;
    EXPECT_EQ(VyberBublinu(n, false, true, 9), TDruhBubliny::Zadna) << "not even the object";
    EXPECT_EQ(VyberBublinu(n, true, true, 9), TDruhBubliny::Misto);
    u->Druh = 3;
    u->Dulezitost = 6;
    EXPECT_EQ(VyberBublinu(n, false, true, 5), TDruhBubliny::Zadna) << "above the drawn importance";
    EXPECT_EQ(VyberBublinu(n, false, false, 5), TDruhBubliny::Misto) << "the profile has no importance";
}

TEST(Bubliny, DistancesAlongTheRoute)
{
    TAnglickaLokalita l;
    TOblast o;
    TUzel* a = mala::misto(o, 1, "A", 16.0, 49);
    TUzel* b = mala::misto(o, 2, "B", 16.1, 49);
    TUzel* c = mala::misto(o, 3, "C", 16.2, 49);
    THrana* ab = mala::cesta(o, 4, a, b, 12.346);
    THrana* bc = mala::cesta(o, 5, b, c, 9.077);
    THrana* cb = mala::cesta(o, 6, c, b, 9.077);
    TTrasa t;
    t.PridejStart(b);
    t.PridejCestu(ab, a);
    t.PridejCestu(ab, b);
    t.PridejCestu(bc, c);
    t.PridejCestu(cb, b);
    // The start B is not listed; A once; B at 24.692 and 42.846 km.
    EXPECT_EQ(TextVyskytuMista(t, a), "12.35 km");
    EXPECT_EQ(TextVyskytuMista(t, b), "24.69 km, 42.85 km");
    EXPECT_EQ(TextVyskytuMista(t, c), "33.77 km");
    // Over the profile a place gives the visit nearest to the cursor's kilometre.
    EXPECT_EQ(TextProfiluMista(t, b, 40), "42.85 km");
    EXPECT_EQ(TextProfiluMista(t, b, 30), "24.69 km");
    TTrasa t2;
    t2.PridejStart(a);
    t2.PridejCestu(ab, b);
    t2.PridejCestu(bc, c);
    THrana* ca = mala::cesta(o, 7, c, a, 6.0);
    t2.PridejCestu(ca, a);
    // 12.346 and 30.5 km: two decimals, trailing zeros dropped.
    ab->Delka = 12.346;
    bc->Delka = 18.154;
    ca->Delka = 1;
    EXPECT_EQ(TextVyskytuMista(t2, a), "31.5 km");
    EXPECT_EQ(TextVyskytuMista(t2, c), "30.5 km");
    {
        QLocale::setDefault(QLocale(QLocale::Czech));
        EXPECT_EQ(TextVyskytuMista(t2, c), "30,5 km");
        QLocale::setDefault(QLocale(QLocale::English));
    }

    // A path used once, read from end 2 to end 1: the part already run is measured from end 2.
    TTrasa t3;
    t3.PridejStart(a);
    t3.PridejCestu(ab, b);
    t3.PridejCestu(cb, c); // cb runs from c (end 1) to b (end 2); the route goes b -> c
    cb->Delka = 10;
    // The cursor a quarter of the way from c: along = 1/4 of the straight distance c-b.
    const double x = 16.2 - 0.025;
    const double celkem = SpocitejVzdalenostKm(16.2, 49, 16.1, 49);
    const std::string ocekavano = CisloProZobrazeni(12.346 + 10 - celkem / 4, 1) + " km";
    EXPECT_EQ(TextPoziceNaCeste(t3, *cb, x, 49), ocekavano);
    EXPECT_EQ(TextPoziceNaCeste(t3, *bc, x, 49), "") << "a path off the route";
    // A shape point splits the path: the segments before the cursor's count whole.
    mala::naplnBody(*ab->Tvar, {{16.05, 49.05}});
    const double prvni = SpocitejVzdalenostKm(16.0, 49, 16.05, 49.05);
    const double druhy = SpocitejVzdalenostKm(16.05, 49.05, 16.08, 49.02);
    EXPECT_EQ(TextPoziceNaCeste(t3, *ab, 16.08, 49.02), CisloProZobrazeni(prvni + druhy, 1) + " km");

    // Over the profile a path gives the cursor's kilometre; the start is no visit.
    EXPECT_EQ(TextProfiluCesty(3.456), "3.46 km");
    EXPECT_EQ(TextProfiluCesty(0), "");
    EXPECT_EQ(TextProfiluMista(t2, a, 0), "31.5 km");
    EXPECT_EQ(TextProfiluMista(t3, a, 0), "") << "the start only";
}

TEST(Bubliny, ThePathIsReadTowardTheRoutesNextPlaceElseAwayFromTheListsPlace)
{
    TOblast o;
    TUzel* a = mala::misto(o, 1, "A", 16.0, 49);
    TUzel* b = mala::misto(o, 2, "B", 16.1, 49);
    TUzel* c = mala::misto(o, 3, "C", 16.5, 49);
    THrana* ab = mala::cesta(o, 4, a, b, 1);
    TTrasa t;
    t.PridejStart(b);
    t.PridejCestu(ab, a);
    EXPECT_EQ(CilCesty(&t, ab, b), a);
    EXPECT_EQ(CilCesty(nullptr, ab, a), b);
    EXPECT_EQ(CilCesty(nullptr, ab, b), a);
    EXPECT_EQ(CilCesty(nullptr, ab, c), a) << "the end farther from the reference";
    TUzel* stred = mala::misto(o, 5, "M", 16.05, 49);
    EXPECT_EQ(CilCesty(nullptr, ab, stred), a) << "end 1 on a tie";
    EXPECT_EQ(CilCesty(nullptr, ab, nullptr), nullptr);
}

TEST(Bubliny, TheLinesOfThePathAndPlaceBubbles)
{
    TCestaBubliny t;
    TNazvyKonstant& nazvy = t.nazvy;
    TUzel *a = t.a, *b = t.b;
    THrana* h = t.h;
    EXPECT_EQ(RadekDelkyCesty(*h, b), "1.3 km, dol\xF9 36 m") << "0.4 m of climb is left out";
    EXPECT_EQ(RadekDelkyCesty(*h, a), "1.3 km, nahoru 36 m");
    EXPECT_EQ(NazevCestyBubliny(*h, b), "Cesta z \"Lhota\" do (17)");
    EXPECT_EQ(NazevCestyBubliny(*h, a), "Cesta z (17) do \"Lhota\"");
    EXPECT_EQ(NazevCestyBubliny(*h, nullptr), "Cesta z \"Lhota\" do (17)");
    h->Nazev = "Stezka";
    EXPECT_EQ(NazevCestyBubliny(*h, b), "Stezka");
    h->Typ = 2;
    EXPECT_EQ(TypCestyBubliny(*h, nazvy), nazvy.NazevTypuCesty[2]);
    h->Specialni = 1;
    EXPECT_EQ(TypCestyBubliny(*h, nazvy), nazvy.NazevTypuCesty[2] + " (" + nazvy.NazevSpecialniCesty[1] + ")");

    EXPECT_EQ(PoznamkaCestyBubliny(*h, ""), "");
    h->CislaTras = "0401 T2";
    EXPECT_EQ(PoznamkaCestyBubliny(*h, "3.1 km"), "Vzd\xE1lenost 3.1 km\nZna\xE8" "en\xED 0401 T2");
    EXPECT_EQ(PoznamkaMistaBubliny(*a, "12.35 km, 30.5 km"), "Vzd\xE1lenost 12.35 km, 30.5 km");
    a->KratkaPoznamka = "kaple";
    EXPECT_EQ(PoznamkaMistaBubliny(*a, ""), a->VratPopis());
    EXPECT_EQ(PoznamkaMistaBubliny(*a, "1 km"), "Vzd\xE1lenost 1 km\n" + a->VratPopis());

    EXPECT_EQ(VyskaMistaBubliny(*b), "464 m n.m.");
    b->Druh = 81;
    b->Vyska = 123;
    EXPECT_EQ(VyskaMistaBubliny(*b), "No. 123");
    TWpt w;
    w.Vyska = 512.8;
    EXPECT_EQ(VyskaWptBubliny(w), "512m n.m.");
    w.Vyska = 0;
    EXPECT_EQ(VyskaWptBubliny(w), "");
}

// All the lines of a bubble come in one answer: for a track by what it has, for a geocache its
// type list and picture, for a path its markings' pictures.
TEST(Bubliny, OneAnswerHoldsAllTheLinesOfABubble)
{
    TCestaBubliny t;
    TNazvyKonstant& nazvy = t.nazvy;
    TUzel *a = t.a, *b = t.b;
    THrana* h = t.h;

    const TRadkyBublinyUzlu m = RadkyBublinyUzlu(a, nullptr, nullptr, "1 km", nazvy, 0);
    EXPECT_EQ(m.Nazev, a->VratAutoNazev(true));
    EXPECT_EQ(m.Typ, a->VratNazevDruhu(nazvy));
    EXPECT_EQ(m.Vyska, VyskaMistaBubliny(*a));
    EXPECT_EQ(m.Sirka, a->VratSouradniciText(true, 0));
    EXPECT_EQ(m.Poznamka, PoznamkaMistaBubliny(*a, "1 km"));
    EXPECT_TRUE(m.RadekSirky && m.RadekDelky);

    TWpt kes;
    kes.Nazev = "GC1";
    kes.Druh = 2;
    kes.Typ = "Traditional|Small";
    const TRadkyBublinyUzlu k = RadkyBublinyUzlu(nullptr, &kes, nullptr, "", nazvy, 0);
    EXPECT_EQ(k.Typ, "Traditional, Small");
    EXPECT_EQ(k.Obrazek, 2 + 145);
    kes.Druh = 0;
    EXPECT_EQ(RadkyBublinyUzlu(nullptr, &kes, nullptr, "", nazvy, 0).Typ, "Waypoint");
    EXPECT_EQ(RadkyBublinyUzlu(nullptr, &kes, nullptr, "", nazvy, 0).Obrazek, -1);

    struct Pripad {
        const char* nazev;
        double datum, cas;
        const char *radek1, *radek2;
        bool sirka, delka;
    };
    const Pripad stopy[] = {{"", 0, 0, "Track / route", "", false, false},
                            {"Okruh", 43646, 0.5, "Okruh", "Track / route", true, true},
                            {"Okruh", 43646, 0, "Okruh", "Track / route", true, false}};
    for (const Pripad& p : stopy) {
        TTrack t;
        t.Nazev = p.nazev;
        auto* bod = new TPlt;
        bod->Datum = p.datum;
        bod->Cas = p.cas;
        t.Pridej(bod);
        const TRadkyBublinyUzlu r = RadkyBublinyUzlu(nullptr, nullptr, &t, "", nazvy, 0);
        EXPECT_EQ(r.Nazev, p.radek1) << p.nazev;
        EXPECT_EQ(r.Typ, p.radek2) << p.nazev;
        EXPECT_EQ(r.RadekSirky, p.sirka) << p.nazev;
        EXPECT_EQ(r.RadekDelky, p.delka) << p.nazev;
        EXPECT_EQ(r.Sirka.empty(), !p.sirka) << p.nazev;
    }

    h->Typ = 2;
    h->SeznamPesi.Pridej(3);
    const TRadkyBublinyHrany c = RadkyBublinyHrany(*h, a, "2 km", nazvy);
    EXPECT_EQ(c.Nazev, NazevCestyBubliny(*h, a));
    EXPECT_EQ(c.Typ, TypCestyBubliny(*h, nazvy));
    EXPECT_EQ(c.Delka, RadekDelkyCesty(*h, a));
    EXPECT_EQ(c.Poznamka, PoznamkaCestyBubliny(*h, "2 km"));
    EXPECT_EQ(c.Obrazek, 2 + 133);
    EXPECT_EQ(c.Znaceni, std::vector<int>{3 + 110});
    // Without an end to read toward, the path is read toward its end 2.
    EXPECT_EQ(RadkyBublinyHrany(*h, nullptr, "", nazvy).Delka, RadekDelkyCesty(*h, b));
}

TEST(Bubliny, TheNoteWrapsAtBlanksAndLineFeeds)
{
    // One pixel per letter makes the widths plain.
    auto sirka = [](const std::string& s) { return int(s.size()); };
    using V = std::vector<std::string>;
    const struct {
        const char* text;
        int w;
        V radky;
    } pripady[] = {
        {"abc def", 20, {"abc def"}},
        {"abc def ghi", 9, {"abc def", "ghi"}},
        {"abc\ndef", 20, {"abc", "def"}},
        {"abc\n", 20, {"abc"}},                          // a trailing line feed adds no line
        {"abcdefghij kl", 5, {"", "abcdefghij", "kl"}},  // a long first word after an empty line
        {"ab abcdefghij", 5, {"ab", "abcdefghij"}},      // a long word stands alone
        {"a\r\nb", 20, {"a", "b"}},
        {"", 20, {}},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(ZalomText(p.text, p.w, sirka), p.radky) << p.text;
}

TEST(Bubliny, ABubbleIsKeptOnTheScreen)
{
    const QSize obrazovka(1000, 800);
    EXPECT_EQ(UdrzNaObrazovce({960, 100}, {200, 50}, obrazovka), QPoint(800, 100));
    EXPECT_EQ(UdrzNaObrazovce({100, 780}, {200, 50}, obrazovka), QPoint(100, 750));
    EXPECT_EQ(UdrzNaObrazovce({960, 780}, {200, 50}, obrazovka), QPoint(800, 750));
    EXPECT_EQ(UdrzNaObrazovce({10, 10}, {200, 50}, obrazovka), QPoint(10, 10));
}
