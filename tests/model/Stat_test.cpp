// Tests of the country object: catalogue scan, edges, world outline, installed-area checks, the
// area lists of route files, and the joining of neighbouring areas along their seams.
#include "model/Stat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <set>

#include "model/Data.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::ScratchDir;

namespace {

// The bytes of a literal, zero bytes included.
template <std::size_t N>
std::string bajty(const char (&s)[N])
{
    return std::string(s, N - 1);
}

// Builders of small areas held in memory and saved into a test folder.
TUzel* misto(TOblast& o, int id, double x, double y, const std::string& nazev = {})
{
    auto* u = new TUzel;
    u->ID = id;
    u->ZemDelka = x;
    u->ZemSirka = y;
    u->Nazev = nazev;
    o.Uzly->Pridej(u);
    return u;
}

void sev(TUzel* u, int oblast, int misto)
{
    auto* s = new TSev;
    s->IDOblasti = oblast;
    s->IDUzlu = misto;
    u->Svy->Pridej(s);
}

THrana* cesta(TOblast& o, int id, int a, int b)
{
    auto* h = new THrana;
    h->ID = id;
    h->IDUzlu1 = a;
    h->IDUzlu2 = b;
    o.Hrany->Pridej(h);
    return h;
}

TEntita* objekt(TOblast& o, int id, std::vector<std::pair<double, double>> body)
{
    auto* e = new TEntita;
    e->ID = id;
    for (auto [x, y] : body)
        e->Body->Pridej(x, y);
    o.Entity->Pridej(e);
    return e;
}

void soused(THlavickaOblasti& h, int poloha, int cislo)
{
    auto* s = new TSpojOblast;
    s->Poloha = poloha;
    s->IDOblasti = cislo;
    h.Sousede->Pridej(s);
}

void medium(TOblast& o, int id, std::int64_t pozice, std::int64_t delka)
{
    auto* d = new TData;
    d->ID = id;
    d->Pozice = pozice;
    d->Delka = delka;
    d->Druh = 2;
    d->Nazev = "text" + std::to_string(id);
    o.Media->Pridej(d);
}

void uloz(TOblast& o, const fs::path& slozka, const std::string& soubor)
{
    o.NastavSoubor(soubor);
    o.ZalohovatOblast = false;
    o.UkladatReport = false;
    o.Propoj(); // the place records carry their media through the linked items
    ASSERT_TRUE(o.Uloz(slozka).Ok()) << soubor;
}

void pojmenovana(const fs::path& slozka, const std::string& soubor, int cislo, const std::string& nazev,
                 double x = 14.0, double y = 49.0)
{
    TOblast o;
    o.ID = cislo;
    o.Nazev = nazev;
    misto(o, 1, x, y);
    misto(o, 2, x + 0.5, y + 0.25);
    uloz(o, slozka, soubor);
}

// Two neighbours: area 12 to the south, area 7 to the north, seam along latitude 49.10 with the
// three seam places 1, 2, 3 of area 12 and their twins 11, 12, 13 in area 7. Each area also holds
// a strip of the other's network beyond the seam. `odstupKm` is the distance of the westmost seam
// place from area 12's west edge (14.0).
struct Sousede {
    static constexpr double kSev = 49.10;
    double x1, x2 = 14.15, x3 = 14.25;
    double xBludny; // a place of area 12 just beyond the seam, west of the first seam place

    explicit Sousede(double odstupKm)
    {
        x1 = 14.0 + odstupKm / (SpocitejVzdalenostKm(14.0, kSev, 15.0, kSev));
        xBludny = 14.0 + (x1 - 14.0) / 2;
    }

    void uloz(const fs::path& slozka) const
    {
        TOblast a;
        a.ID = 12;
        a.Nazev = "Jih";
        soused(a, 0, 7);
        sev(misto(a, 1, x1, kSev, "S1"), 7, 11);
        sev(misto(a, 2, x2, kSev, "S2"), 7, 12);
        sev(misto(a, 3, x3, kSev, "S3"), 7, 13);
        misto(a, 4, 14.1, 49.05, "A4");
        misto(a, 5, 14.2, 49.05, "A5");
        misto(a, 6, 14.1, 49.11, "O6"); // 0.01 degree beyond the seam
        misto(a, 7, 14.2, 49.11, "O7");
        misto(a, 8, 14.0, 49.0);         // corners fixing the edges
        misto(a, 9, 14.3, 49.0);
        misto(a, 10, xBludny, 49.108, "W");
        cesta(a, 1, 1, 4);
        cesta(a, 2, 2, 4);
        cesta(a, 3, 3, 5);
        cesta(a, 4, 4, 5);
        cesta(a, 5, 2, 6); // into the strip: goes with place 6
        cesta(a, 6, 6, 7);
        cesta(a, 7, 1, 10);
        objekt(a, 1, {{14.1, 49.105}, {14.12, 49.109}}); // wholly beyond the seam
        objekt(a, 2, {{14.1, 49.05}, {14.12, 49.105}});  // partly on the area's side
        a.Data = std::make_unique<TProudDat>(10, 'a');
        medium(a, 1, 0, 10);
        a.Uzly->NajdiPodleID(4)->SeznamID = {1};
        ::uloz(a, slozka, "12");

        TOblast b;
        b.ID = 7;
        b.Nazev = "Sever";
        soused(b, 1, 12);
        soused(b, 0, 33); // not opened: stays a neighbour of the join
        sev(misto(b, 11, x1, kSev, "T1"), 12, 1);
        sev(misto(b, 12, x2, kSev, "T2"), 12, 2);
        sev(misto(b, 13, x3, kSev, "T3"), 12, 3);
        misto(b, 14, 14.1, 49.15, "B14")->SeznamID = {1};
        misto(b, 15, 14.2, 49.15, "B15");
        misto(b, 16, 14.1, 49.09, "P16"); // 0.01 degree beyond the seam, towards area 12
        misto(b, 17, 14.0, 49.2);
        misto(b, 18, 14.3, 49.2);
        cesta(b, 11, 11, 14);
        cesta(b, 12, 12, 14);
        cesta(b, 13, 13, 15);
        cesta(b, 14, 14, 15);
        cesta(b, 15, 12, 16);
        cesta(b, 16, 16, 11);
        b.Data = std::make_unique<TProudDat>(6, 'b');
        medium(b, 1, 2, 4);
        ::uloz(b, slozka, "7");
    }
};

std::set<int> idMist(TOblast& o)
{
    std::set<int> v;
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi())
        v.insert(u->ID);
    return v;
}

std::set<int> idCest(TOblast& o)
{
    std::set<int> v;
    for (THrana* h = o.Hrany->VratPrvni(); h; h = o.Hrany->VratDalsi())
        v.insert(h->ID);
    return v;
}

std::set<int> idObjektu(TOblast& o)
{
    std::set<int> v;
    for (TEntita* e = o.Entity->VratPrvni(); e; e = o.Entity->VratDalsi())
        v.insert(e->ID);
    return v;
}

void otevri(TStat& stat, std::initializer_list<int> cisla)
{
    stat.OtevreneOblasti.Vyprazdni();
    for (int c : cisla) {
        THlavickaOblasti* h = NajdiHlavickuOblasti(stat.Hlavicky, c);
        ASSERT_NE(h, nullptr) << c;
        stat.OtevreneOblasti.Pridej(h);
    }
}

// The country object over a folder holding the two neighbours.
struct Spojeni {
    ScratchDir dir;
    TStat stat;
    explicit Spojeni(double odstupKm = 3.0)
    {
        Sousede(odstupKm).uloz(dir.path());
        EXPECT_TRUE(stat.NactiHlavickyOblasti(dir.path()).Ok());
    }
    std::unique_ptr<TOblast> spoj(std::initializer_list<int> cisla, std::unique_ptr<TOblast>* predchozi = nullptr)
    {
        otevri(stat, cisla);
        std::unique_ptr<TOblast> zadna;
        TVysledekSpojeni v = stat.NactiOblasti(dir.path(), predchozi ? *predchozi : zadna, nullptr);
        EXPECT_TRUE(v.Ok()) << v.Chyba;
        return std::move(v.Oblast);
    }
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Header vector and catalogue

TEST(Hlavicky, OwningVectorDestroysAndReferringVectorDoesNot)
{
    auto* h = new THlavickaOblasti;
    h->ID = 5;
    {
        THlavicky odkazy(false);
        odkazy.Pridej(h);
        odkazy.Pridej(nullptr);
        EXPECT_EQ(odkazy.VratPocet(), 1);
        odkazy.SmazVse(); // must not destroy a header it does not own
        EXPECT_EQ(odkazy.VratPocet(), 0);
        odkazy.Pridej(h);
    }
    THlavicky vlastni;
    vlastni.Pridej(h);
    EXPECT_EQ(vlastni.VratPolozku(0), h);
    EXPECT_EQ(vlastni.VratPolozku(1), nullptr);
    EXPECT_EQ(vlastni.VratPolozku(-1), nullptr);
    EXPECT_EQ(NajdiHlavickuOblasti(vlastni, 5), h);
    EXPECT_EQ(NajdiHlavickuOblasti(vlastni, 6), nullptr);
    THlavicky prazdne;
    EXPECT_EQ(NajdiHlavickuOblasti(prazdne, 5), nullptr);
    // The leak checker of the test build sees a header that the owning vector forgets.
}

TEST(Stat, CatalogueKeepsNamedHeadersAndReportsUnreadableFiles)
{
    ScratchDir dir;
    pojmenovana(dir.path(), "12", 12, "Jih");
    pojmenovana(dir.path(), "7", 7, "Sever");
    pojmenovana(dir.path(), "9", 9, "");        // no name: left out
    pojmenovana(dir.path(), "abc", 4, "Jinde"); // not an area number
    fs::create_directory(dir / "6.obl");        // cannot be read
    testsupport::writeFile(dir / "readme.txt", "x");

    TStat stat;
    const TVysledekKatalogu v = stat.NactiHlavickyOblasti(dir.path());
    ASSERT_EQ(stat.Hlavicky.VratPocet(), 2) << (v.Chyby.empty() ? "" : v.Chyby[0]);
    EXPECT_EQ(stat.Hlavicky.VratPolozku(0)->Soubor, "12");
    EXPECT_EQ(stat.Hlavicky.VratPolozku(0)->ID, 12);
    EXPECT_EQ(stat.Hlavicky.VratPolozku(1)->Soubor, "7");
    EXPECT_EQ(stat.Hlavicky.VratPolozku(1)->Nazev, "Sever");
    ASSERT_EQ(v.Chyby.size(), 2u);
    EXPECT_NE(v.Chyby[0].find("6.obl"), std::string::npos);
    EXPECT_NE(v.Chyby[1].find("abc.obl"), std::string::npos);
    EXPECT_EQ(stat.Zapad, 14.0);
    EXPECT_EQ(stat.Vychod, 14.5);

    // A rescan of a folder without area files empties the catalogue and resets the edges.
    ScratchDir prazdna;
    EXPECT_TRUE(stat.NactiHlavickyOblasti(prazdna.path()).Ok());
    EXPECT_EQ(stat.Hlavicky.VratPocet(), 0);
    EXPECT_EQ(stat.Zapad, 3.4028234663852886e38);
    EXPECT_EQ(stat.Jih, 3.4028234663852886e38);
    EXPECT_EQ(stat.Vychod, -3.4028234663852886e38);
    EXPECT_EQ(stat.Sever, -3.4028234663852886e38);
}

TEST(Stat, RescanKeepsTheOpenedSetByAreaNumber)
{
    ScratchDir dir;
    pojmenovana(dir.path(), "12", 12, "Jih");
    pojmenovana(dir.path(), "7", 7, "Sever");
    TStat stat;
    stat.NactiHlavickyOblasti(dir.path());
    otevri(stat, {7, 12});

    stat.NactiHlavickyOblasti(dir.path());
    ASSERT_EQ(stat.OtevreneOblasti.VratPocet(), 2);
    // The opened set refers to the new headers (the old ones are gone), in the chosen order.
    EXPECT_EQ(stat.OtevreneOblasti.VratPolozku(0), NajdiHlavickuOblasti(stat.Hlavicky, 7));
    EXPECT_EQ(stat.OtevreneOblasti.VratPolozku(1), NajdiHlavickuOblasti(stat.Hlavicky, 12));
    EXPECT_EQ(stat.OtevreneOblasti.VratPolozku(0)->Nazev, "Sever");

    fs::remove(dir / "7.obl");
    stat.NactiHlavickyOblasti(dir.path());
    ASSERT_EQ(stat.OtevreneOblasti.VratPocet(), 1);
    EXPECT_EQ(stat.OtevreneOblasti.VratPolozku(0)->ID, 12);
}

TEST(Stat, EdgesSpanEveryHeader)
{
    struct Okraje {
        double z, v, s, j;
    };
    struct Pripad {
        const char* co;
        std::vector<Okraje> hlavicky;
        Okraje ocekavane;
    };
    const Pripad pripady[] = {
        {"Central Europe", {{14.0, 16.0, 50.1, 48.9}, {12.5, 18.2, 49.0, 47.8}}, {12.5, 18.2, 50.1, 47.8}},
        // West of Greenwich and south of the equator every edge is negative.
        {"west and south", {{-70.5, -68.0, -32.0, -34.5}, {-72.0, -69.5, -33.0, -36.0}},
         {-72.0, -68.0, -32.0, -36.0}},
        {"across both zero lines", {{-1.5, 0.5, 0.25, -0.75}}, {-1.5, 0.5, 0.25, -0.75}},
    };
    for (const Pripad& p : pripady) {
        TStat stat;
        for (const Okraje& o : p.hlavicky) {
            auto* h = new THlavickaOblasti;
            h->Zapad = o.z;
            h->Vychod = o.v;
            h->Sever = o.s;
            h->Jih = o.j;
            stat.Hlavicky.Pridej(h);
        }
        stat.SpocitejOkraje();
        EXPECT_EQ(stat.Zapad, p.ocekavane.z) << p.co;
        EXPECT_EQ(stat.Vychod, p.ocekavane.v) << p.co;
        EXPECT_EQ(stat.Sever, p.ocekavane.s) << p.co;
        EXPECT_EQ(stat.Jih, p.ocekavane.j) << p.co;
    }
}

TEST(Stat, WorldOutline)
{
    ScratchDir dir;
    TStat stat;
    testsupport::writeFile(dir / "svet.map", bajty("14,5\x03" "50.25\x03\x00\x01" "15\x03"));
    ASSERT_TRUE(stat.NactiObrysSveta(dir / "svet.map").Ok());
    const auto& body = stat.ObrysSveta.Body();
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0]->x, 14.5);
    EXPECT_EQ(body[0]->y, 50.25);
    EXPECT_EQ(body[1]->x, 15.0);
    EXPECT_EQ(body[1]->y, 1.1754943508222875e-38);

    // Appended to what the outline holds: the waiting latitude is completed first; a number that
    // does not convert ends the reading, and one without its 0x03 at the end is dropped.
    testsupport::writeFile(dir / "dalsi.map", bajty("49\x03" "16\x03" "48\x03" "x1\x03" "17\x03"));
    const TVysledekObrysu v = stat.NactiObrysSveta(dir / "dalsi.map");
    EXPECT_TRUE(v.Otevreno);
    EXPECT_FALSE(v.Chyba.empty());
    ASSERT_EQ(body.size(), 3u);
    EXPECT_EQ(body[1]->y, 49.0);
    EXPECT_EQ(body[2]->x, 16.0);
    EXPECT_EQ(body[2]->y, 48.0);

    testsupport::writeFile(dir / "konec.map", bajty("1\x03" "2"));
    EXPECT_TRUE(stat.NactiObrysSveta(dir / "konec.map").Ok());
    EXPECT_EQ(body.size(), 4u);
    EXPECT_EQ(body[3]->y, 1.1754943508222875e-38);

    const TVysledekObrysu chybi = stat.NactiObrysSveta(dir / "neni.map");
    EXPECT_FALSE(chybi.Otevreno);
    EXPECT_EQ(body.size(), 4u);
}

TEST(Stat, MissingAreas)
{
    ScratchDir dir;
    testsupport::writeFile(dir / "12.obl", "");
    testsupport::writeFile(dir / "7.obl", "");
    fs::create_directory(dir / "8.obl");
    struct Pripad {
        const char* seznam;
        const char* chybi;
    };
    const Pripad pripady[] = {
        {"12;7", ""},   {"12;5", "5"},       {"5;12", "5"},   {"12;;7", ""},    {"", ""},
        {";12", ""},    {"12;7;", ""},       {"8", "8"},      {"../12", "../12"}, {"1a;12", "1a"},
        {"12;7;99", "99"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(ZjistiChybejiciOblast(dir.path(), p.seznam), p.chybi) << p.seznam;
    fs::remove(dir / "7.obl");
    EXPECT_EQ(ZjistiChybejiciOblast(dir.path(), "12;7"), "7");
}

TEST(Stat, SmallAreaRange)
{
    struct Pripad {
        std::vector<int> cisla;
        bool malé;
    };
    const Pripad pripady[] = {
        {{171, 199}, true}, {{170, 171}, false}, {{200}, false}, {{199}, true},
        {{}, true},         {{171, 200}, false}, {{-1}, false},
    };
    for (const auto& p : pripady) {
        TStat stat;
        for (int c : p.cisla) {
            auto* h = new THlavickaOblasti;
            h->ID = c;
            stat.Hlavicky.Pridej(h);
            stat.OtevreneOblasti.Pridej(h);
        }
        EXPECT_EQ(stat.ZjistiRozsahIDOblasti(), p.malé) << p.cisla.size();
    }
}

// ---------------------------------------------------------------------------------------------
// Cutting back at a seam

TEST(Stat, SideOfASeamSegment)
{
    struct Pripad {
        double x, y;
        int poloha;
        int vysledek;
    };
    // Segment from (0, 0) to (2, 1) for north and south; for west and east the same numbers with
    // the roles of the coordinates swapped.
    const double s = std::atan(1.0 / 2.0);
    const Pripad pripady[] = {
        {1, 2, 0, 0},     {1, -1, 0, 1},  {3, 5, 0, 2},   {-0.1, 5, 0, 2}, {1, 0.8, 0, 0},
        {1, 0.2, 0, 1},   {1, 0.5, 0, 1}, {1, 2, 1, 1},   {1, -1, 1, 0},   {1, 0.2, 1, 0},
        {1, 0.8, 1, 1},   {2, 1, 0, 1},   {1, 2, 7, 1},   {0, 0, 0, 1},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(ZjistiPolohuVuciSvu(p.x, p.y, 0, 0, 2, 1, p.poloha, s), p.vysledek)
            << p.x << "," << p.y << " poloha " << p.poloha;
        if (p.poloha <= 1) {
            EXPECT_EQ(ZjistiPolohuVuciSvu(p.y, p.x, 0, 0, 1, 2, p.poloha == 0 ? 3 : 2, s),
                      p.vysledek)
                << "swapped " << p.x << "," << p.y;
        }
    }
}

TEST(Stat, CutRemovesPlacesBeyondTheSeamWithTheirPathsAndObjects)
{
    // Area with its north edge at 49.2 and a straight seam at 49.1 between seam places at
    // 14.2 and 14.4 (6+ km from both edges, so the seam line ends at them).
    TOblast o;
    o.Zapad = 14.0;
    o.Vychod = 14.6;
    o.Jih = 49.0;
    o.Sever = 49.2;
    TUzel* s1 = misto(o, 1, 14.2, 49.1);
    TUzel* s2 = misto(o, 2, 14.4, 49.1);
    misto(o, 3, 14.3, 49.11); // 0.01 degree beyond: goes
    misto(o, 4, 14.3, 49.09); // on the area's side: stays
    misto(o, 5, 14.1, 49.15); // beyond, but outside the seam's longitude range: stays
    misto(o, 6, 14.5, 49.15);
    cesta(o, 1, 1, 3);
    cesta(o, 2, 3, 4);
    cesta(o, 3, 1, 4);
    cesta(o, 4, 5, 1);
    objekt(o, 1, {{14.3, 49.15}, {14.35, 49.12}}); // wholly beyond
    objekt(o, 2, {{14.3, 49.15}, {14.3, 49.05}});  // crosses the seam
    objekt(o, 3, {});                               // no points
    TUkazateleNaUzly svy;
    svy.PridejPodleSouradnice(s2, false);
    svy.PridejPodleSouradnice(s1, false);
    OdstranPresah(o, svy, 0, 14.2, 14.4);
    EXPECT_EQ(idMist(o), (std::set<int>{1, 2, 4, 5, 6}));
    EXPECT_EQ(idCest(o), (std::set<int>{3, 4}));
    EXPECT_EQ(idObjektu(o), (std::set<int>{2}));
    EXPECT_EQ(svy.VratPocet(), 2);
}

// The cut as a plain walk: segment by segment, each place beyond it removed at once with its
// paths, each object wholly beyond it removed at once.
void odstranPresahPostupne(TOblast& x, const std::vector<TUzel*>& q, int poloha, double od, double do_)
{
    const std::size_t n = q.size();
    const bool sj = poloha <= 1;
    auto bod = [&](double podel) -> std::pair<double, double> {
        const double napric = poloha == 0 ? x.Sever : poloha == 1 ? x.Jih : poloha == 2 ? x.Zapad : x.Vychod;
        return sj ? std::pair{podel, napric} : std::pair{napric, podel};
    };
    std::vector<std::pair<double, double>> car{bod(std::max(od, sj ? x.Zapad : x.Jih))};
    for (TUzel* u : q)
        car.emplace_back(u->ZemDelka, u->ZemSirka);
    car.push_back(bod(std::min(do_, sj ? x.Vychod : x.Sever)));
    auto u = [&](std::pair<double, double> b) { return sj ? b.first : b.second; };
    auto v = [&](std::pair<double, double> b) { return sj ? b.second : b.first; };
    for (std::size_t k = 0; k <= n; ++k) {
        const auto a = car[k], b = car[k + 1];
        const double s = u(b) == u(a) ? 0 : std::atan(std::fabs(v(b) - v(a)) / (u(b) - u(a)));
        std::vector<TUzel*> vynechane;
        if (k < n) {
            vynechane.push_back(q[k]);
            if (k >= 1)
                vynechane.push_back(q[k - 1]);
        } else {
            vynechane.push_back(q[n - 1]);
            if (n >= 2)
                vynechane.push_back(q[n - 2]);
        }
        for (TUzel* r = x.Uzly->VratPrvni(); r;) {
            TUzel* dalsi = x.Uzly->VratDalsi();
            if (std::find(vynechane.begin(), vynechane.end(), r) == vynechane.end() &&
                ZjistiPolohuVuciSvu(r->ZemDelka, r->ZemSirka, a.first, a.second, b.first, b.second, poloha, s) == 0) {
                std::vector<THrana*> cesty;
                for (THrana* h = x.Hrany->VratPrvni(); h; h = x.Hrany->VratDalsi())
                    if (h->IDUzlu1 == r->ID || h->IDUzlu2 == r->ID)
                        cesty.push_back(h);
                for (THrana* h : cesty)
                    x.Hrany->Smaz(h);
                // The list's cursor already stands on the next place, which the removal keeps.
                x.Uzly->Smaz(r);
            }
            r = dalsi;
        }
        std::vector<TEntita*> pryc;
        for (TEntita* e = x.Entity->VratPrvni(); e; e = x.Entity->VratDalsi()) {
            bool zustava = false;
            for (const TBod* p : e->Body->Body())
                if (ZjistiPolohuVuciSvu(p->x, p->y, a.first, a.second, b.first, b.second, poloha, s) != 0) {
                    zustava = true;
                    break;
                }
            if (!zustava)
                pryc.push_back(e);
        }
        for (TEntita* e : pryc)
            x.Entity->Smaz(e);
    }
}

// A random area over [14.0, 14.5] x [49.0, 49.2] with a wavy seam of eight places across it.
std::unique_ptr<TOblast> nahodnaOblast(unsigned seed, int poloha, std::vector<TUzel*>& q)
{
    std::mt19937 r(seed);
    std::uniform_real_distribution<double> dx(14.0, 14.5), dy(49.0, 49.2), sum(-0.01, 0.01);
    auto o = std::make_unique<TOblast>();
    o->Zapad = 14.0;
    o->Vychod = 14.5;
    o->Jih = 49.0;
    o->Sever = 49.2;
    for (int i = 1; i <= 1500; ++i)
        misto(*o, i, dx(r), dy(r));
    std::uniform_int_distribution<int> dm(1, 1500);
    for (int i = 1; i <= 2500; ++i)
        cesta(*o, i, dm(r), dm(r));
    for (int i = 1; i <= 300; ++i) {
        std::vector<std::pair<double, double>> body;
        const int pocet = i % 4;
        const double x0 = dx(r), y0 = dy(r);
        for (int k = 0; k < pocet; ++k)
            body.emplace_back(x0 + sum(r), y0 + sum(r));
        objekt(*o, i, body);
    }
    TUkazateleNaUzly svy;
    const bool sj = poloha <= 1;
    for (int i = 0; i < 8; ++i) {
        TUzel* u = o->Uzly->NajdiPodleID(100 + i * 150);
        const double podel = sj ? 14.03 + i * 0.06 + sum(r) : 49.02 + i * 0.022 + sum(r) / 2;
        const double napric = (sj ? 49.1 : 14.25) + sum(r) * 2;
        u->ZemDelka = sj ? podel : napric;
        u->ZemSirka = sj ? napric : podel;
        svy.PridejPodleSouradnice(u, !sj);
    }
    q.clear();
    for (TUzel* u = svy.VratPrvni(); u; u = svy.VratDalsi())
        q.push_back(u);
    return o;
}

TEST(Stat, CutGivesWhatThePlainSegmentWalkGives)
{
    for (unsigned seed = 1; seed <= 8; ++seed) {
        const int poloha = static_cast<int>(seed % 4);
        std::vector<TUzel*> qa, qb;
        auto a = nahodnaOblast(seed, poloha, qa);
        auto b = nahodnaOblast(seed, poloha, qb);
        const bool sj = poloha <= 1;
        // Places standing exactly level with the seam places along the seam (at the ends of
        // segments), and one whose coordinate along the seam is no number.
        for (TOblast* o : {a.get(), b.get()}) {
            const std::vector<TUzel*>& q = o == a.get() ? qa : qb;
            for (int i = 0; i < 8; ++i) {
                TUzel* u = o->Uzly->NajdiPodleID(200 + i * 13 + static_cast<int>(seed));
                (sj ? u->ZemDelka : u->ZemSirka) = sj ? q[static_cast<std::size_t>(i)]->ZemDelka : q[static_cast<std::size_t>(i)]->ZemSirka;
            }
            TUzel* u = o->Uzly->NajdiPodleID(5);
            (sj ? u->ZemDelka : u->ZemSirka) = std::numeric_limits<double>::quiet_NaN();
        }
        // Limits either at the edges or at the end seam places.
        const double od = seed % 3 == 0 ? (sj ? qa.front()->ZemDelka : qa.front()->ZemSirka) : (sj ? 14.0 : 49.0);
        const double po = seed % 3 == 1 ? (sj ? qa.back()->ZemDelka : qa.back()->ZemSirka) : (sj ? 14.5 : 49.2);
        odstranPresahPostupne(*a, qa, poloha, od, po);
        TUkazateleNaUzly svy;
        for (TUzel* u : qb)
            svy.Pridej(u);
        OdstranPresah(*b, svy, poloha, od, po);
        EXPECT_EQ(idMist(*a), idMist(*b)) << "seed " << seed;
        EXPECT_EQ(idCest(*a), idCest(*b)) << "seed " << seed;
        EXPECT_EQ(idObjektu(*a), idObjektu(*b)) << "seed " << seed;
        EXPECT_LT(idMist(*b).size(), 1500u) << "seed " << seed; // the cut did cut
        // The caller's seam list holds no destroyed place.
        const auto zbyla = idMist(*b);
        for (TUzel* u = svy.VratPrvni(); u; u = svy.VratDalsi())
            EXPECT_TRUE(zbyla.count(u->ID));
    }
}

// The paths that go with a cut place are found by its ID however the IDs are spread: close
// together from 1, negative, far apart, or both close and far.
TEST(Stat, CutTakesThePathsOfCutPlacesWhateverTheirIDs)
{
    using Cisla = int (*)(int);
    const std::pair<const char*, Cisla> cislovani[] = {
        {"from 1", [](int i) { return i; }},
        {"negative", [](int i) { return -7 * i; }},
        {"far apart", [](int i) { return i * 1000003; }},
        {"close and far", [](int i) { return i % 2 ? i : 2000000000 - i; }},
    };
    for (const auto& [nazev, cislo] : cislovani) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            const int poloha = static_cast<int>(seed % 4);
            std::vector<TUzel*> qa, qb;
            auto a = nahodnaOblast(seed, poloha, qa);
            auto b = nahodnaOblast(seed, poloha, qb);
            for (TOblast* o : {a.get(), b.get()}) {
                for (TUzel* u = o->Uzly->VratPrvni(); u; u = o->Uzly->VratDalsi())
                    u->ID = cislo(u->ID);
                for (THrana* h = o->Hrany->VratPrvni(); h; h = o->Hrany->VratDalsi()) {
                    h->IDUzlu1 = cislo(h->IDUzlu1);
                    h->IDUzlu2 = cislo(h->IDUzlu2);
                }
            }
            const bool sj = poloha <= 1;
            odstranPresahPostupne(*a, qa, poloha, sj ? 14.0 : 49.0, sj ? 14.5 : 49.2);
            TUkazateleNaUzly svy;
            for (TUzel* u : qb)
                svy.Pridej(u);
            OdstranPresah(*b, svy, poloha, sj ? 14.0 : 49.0, sj ? 14.5 : 49.2);
            EXPECT_EQ(idMist(*a), idMist(*b)) << nazev << " seed " << seed;
            EXPECT_EQ(idCest(*a), idCest(*b)) << nazev << " seed " << seed;
            EXPECT_LT(idCest(*b).size(), 2500u) << nazev << " seed " << seed;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Joining

TEST(Stat, JoiningTwoNeighboursAtTheirSeam)
{
    Spojeni s;
    auto w = s.spoj({12, 7});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Soubor, "12;7");
    EXPECT_EQ(w->ID, -1);
    // Area 12 keeps its seam places; area 7's twins are gone; places of both strips beyond the
    // seam went with their paths, and so did the stray place beyond the seam line near the corner.
    EXPECT_EQ(idMist(*w), (std::set<int>{1200001, 1200002, 1200003, 1200004, 1200005, 1200008,
                                        1200009, 700014, 700015, 700017, 700018}));
    EXPECT_EQ(idCest(*w), (std::set<int>{1200001, 1200002, 1200003, 1200004, 700011, 700012,
                                        700013, 700014}));
    EXPECT_EQ(idObjektu(*w), (std::set<int>{1200002}));

    // Area 7's paths now end at area 12's seam places, linked.
    THrana* h = w->Hrany->NajdiPodleID(700012);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->IDUzlu1, 1200002);
    EXPECT_EQ(h->IDUzlu2, 700014);
    ASSERT_NE(h->Uzel1, nullptr);
    EXPECT_EQ(h->Uzel1->Nazev, "S2");
    for (THrana* c = w->Hrany->VratPrvni(); c; c = w->Hrany->VratDalsi())
        EXPECT_TRUE(c->Uzel1 && c->Uzel2) << c->ID;

    // One media stream: area 7's items moved by the size of area 12's stream.
    ASSERT_TRUE(w->Data);
    EXPECT_EQ(w->Data->size(), 16u);
    EXPECT_EQ((*w->Data)[10], 'b');
    ASSERT_EQ(w->Media->VratPocet(), 2);
    EXPECT_EQ(w->Media->VratPolozku(0)->ID, 1200001);
    EXPECT_EQ(w->Media->VratPolozku(0)->Pozice, 0);
    EXPECT_EQ(w->Media->VratPolozku(1)->ID, 700001);
    EXPECT_EQ(w->Media->VratPolozku(1)->Pozice, 12);
    TUzel* b14 = w->Uzly->NajdiPodleID(700014);
    ASSERT_NE(b14, nullptr);
    EXPECT_EQ(b14->SeznamID, std::vector<int>{700001});
    ASSERT_EQ(b14->Media->VratPocet(), 1);
    EXPECT_EQ(b14->Media->VratPolozku(0)->ID, 700001);

    // Neighbours of the join: area 33 only (12 and 7 are opened).
    ASSERT_EQ(w->Sousede->VratPocet(), 1);
    EXPECT_EQ(w->Sousede->VratPolozku(0)->IDOblasti, 33);
}

TEST(Stat, OrderOfTheOpenedSetDecidesWhichTwinStays)
{
    Spojeni s;
    auto w = s.spoj({7, 12});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Soubor, "7;12");
    const auto mista = idMist(*w);
    EXPECT_TRUE(mista.count(700011) && mista.count(700012) && mista.count(700013));
    EXPECT_FALSE(mista.count(1200001) || mista.count(1200002) || mista.count(1200003));
    THrana* h = w->Hrany->NajdiPodleID(1200002);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->IDUzlu1, 700012);
}

TEST(Stat, SeamPlaceFarFromTheEdgeEndsTheSeamLineAtItself)
{
    Spojeni s(6.0);
    auto w = s.spoj({12, 7});
    ASSERT_TRUE(w);
    // 6 km from the west edge: nothing west of the first seam place is cut, while the strip
    // beyond the seam still goes.
    EXPECT_TRUE(idMist(*w).count(1200010));
    EXPECT_TRUE(idCest(*w).count(1200007));
    EXPECT_FALSE(idMist(*w).count(1200006));
}

TEST(Stat, OneAreaKeepsTheIDsOfItsFile)
{
    Spojeni s;
    auto puvodni = s.spoj({12});
    ASSERT_TRUE(puvodni);
    EXPECT_EQ(puvodni->Soubor, "12");
    EXPECT_TRUE(idMist(*puvodni).count(6)); // no cut, no renumbering
    EXPECT_EQ(puvodni->Hrany->NajdiPodleID(5)->Uzel2->Nazev, "O6");

    // The same area again while it is the working area: a fresh copy; the previous one stays.
    TOblast* stary = puvodni.get();
    auto znovu = s.spoj({12}, &puvodni);
    ASSERT_TRUE(znovu);
    EXPECT_NE(znovu.get(), stary);
    EXPECT_EQ(puvodni.get(), stary);
}

TEST(Stat, UnsavedChangesOfTheWorkingAreaAppearInTheJoin)
{
    Spojeni s;
    auto predchozi = s.spoj({12});
    ASSERT_TRUE(predchozi);
    predchozi->Uzly->NajdiPodleID(4)->Nazev = "Zmeneno";
    misto(*predchozi, 50, 14.15, 49.02, "Nove");
    auto w = s.spoj({12, 7}, &predchozi);
    ASSERT_TRUE(w);
    EXPECT_EQ(predchozi, nullptr);
    EXPECT_EQ(w->Uzly->NajdiPodleID(1200004)->Nazev, "Zmeneno");
    EXPECT_EQ(w->Uzly->NajdiPodleID(1200050)->Nazev, "Nove");

    // A previous area that is not among the joined ones is destroyed (the leak checker sees it).
    auto jina = s.spoj({7});
    auto w2 = s.spoj({12, 7}, &jina);
    EXPECT_EQ(jina, nullptr);
    ASSERT_TRUE(w2);
    EXPECT_EQ(w2->Uzly->NajdiPodleID(1200004)->Nazev, "A4");
}

// An item that the working area's list holds twice joins once as itself and once as a copy
// standing where its second entry stood, as copying each entry would have given.
TEST(Stat, AnItemListedTwiceInTheWorkingAreaJoinsAsItselfAndACopy)
{
    Spojeni s;
    auto predchozi = s.spoj({12});
    ASSERT_TRUE(predchozi);
    TUzel* misto4 = predchozi->Uzly->NajdiPodleID(4);
    THrana* cesta1 = predchozi->Hrany->NajdiPodleID(1);
    TEntita* objekt2 = predchozi->Entity->NajdiPodleID(2);
    ASSERT_TRUE(misto4 && cesta1 && objekt2);
    predchozi->Uzly->Pridej(misto4);
    predchozi->Hrany->Pridej(cesta1);
    predchozi->Entity->Pridej(objekt2);
    auto w = s.spoj({12, 7}, &predchozi);
    ASSERT_TRUE(w);

    // Among the entries of area 12, in order, the item stands once and its copy, with the item's
    // ID, last.
    auto kopieNaKonci = [](auto& seznam, auto* polozka, int id) {
        std::vector<decltype(polozka)> v;
        for (auto* x = seznam.VratPrvni(); x; x = seznam.VratDalsi())
            if (x->ID / TStat::kMeritkoID == 12)
                v.push_back(x);
        EXPECT_EQ(std::count(v.begin(), v.end(), polozka), 1) << id;
        EXPECT_EQ(polozka->ID, id);
        decltype(polozka) kopie = v.empty() || v.back() == polozka ? nullptr : v.back();
        EXPECT_NE(kopie, nullptr) << id;
        if (kopie) {
            EXPECT_EQ(kopie->ID, id);
        }
        return kopie;
    };
    const TUzel* kopieMista = kopieNaKonci(*w->Uzly, misto4, 1200004);
    ASSERT_NE(kopieMista, nullptr);
    EXPECT_EQ(kopieMista->Nazev, misto4->Nazev);
    const THrana* kopieCesty = kopieNaKonci(*w->Hrany, cesta1, 1200001);
    ASSERT_NE(kopieCesty, nullptr);
    EXPECT_EQ(kopieCesty->IDUzlu1, cesta1->IDUzlu1);
    EXPECT_EQ(kopieCesty->IDUzlu2, cesta1->IDUzlu2);
    kopieNaKonci(*w->Entity, objekt2, 1200002);
}

TEST(Stat, EmptyOpenedSetGivesAnEmptyWorkingArea)
{
    Spojeni s;
    auto predchozi = s.spoj({12});
    auto w = s.spoj({}, &predchozi);
    ASSERT_TRUE(w);
    EXPECT_EQ(predchozi, nullptr);
    EXPECT_EQ(w->Soubor, "");
    EXPECT_EQ(w->Uzly->VratPocet(), 0);
}

TEST(Stat, JoiningRefusesClashingIDsAndKeepsThePreviousArea)
{
    Spojeni s;
    auto predchozi = s.spoj({12});
    ASSERT_TRUE(predchozi);
    TOblast* stary = predchozi.get();
    // An unsaved place whose ID would reach into the next area's range.
    misto(*predchozi, 100000, 14.1, 49.02, "Velke");

    otevri(s.stat, {12, 7});
    TVysledekSpojeni v = s.stat.NactiOblasti(s.dir.path(), predchozi, nullptr);
    EXPECT_FALSE(v.Ok());
    EXPECT_NE(v.Chyba.find("12"), std::string::npos);
    EXPECT_NE(v.Chyba.find("100000"), std::string::npos);
    // Nothing consumed: the previous area is the caller's again, linked as before.
    ASSERT_EQ(predchozi.get(), stary);
    EXPECT_EQ(predchozi->ID, 12);
    EXPECT_NE(predchozi->Hrany->NajdiPodleID(1)->Uzel1, nullptr);

    // Areas 0 and 1 would give the same IDs.
    ScratchDir dir;
    pojmenovana(dir.path(), "0", 0, "Nula");
    pojmenovana(dir.path(), "1", 1, "Jedna");
    TStat stat;
    stat.NactiHlavickyOblasti(dir.path());
    otevri(stat, {0, 1});
    std::unique_ptr<TOblast> nic;
    v = stat.NactiOblasti(dir.path(), nic, nullptr);
    EXPECT_FALSE(v.Ok());
    EXPECT_NE(v.Chyba.find("0"), std::string::npos);
    EXPECT_NE(v.Chyba.find("1"), std::string::npos);

    // Area 0 alone in a join counts as area 1.
    pojmenovana(dir.path(), "5", 5, "Pet", 15.0);
    stat.NactiHlavickyOblasti(dir.path());
    otevri(stat, {0, 5});
    v = stat.NactiOblasti(dir.path(), nic, nullptr);
    ASSERT_TRUE(v.Ok()) << v.Chyba;
    EXPECT_EQ(idMist(*v.Oblast), (std::set<int>{100001, 100002, 500001, 500002}));
}

TEST(Stat, JoiningReportsAnAreaFileThatCannotBeRead)
{
    Spojeni s;
    fs::remove(s.dir / "7.obl");
    otevri(s.stat, {12, 7});
    std::unique_ptr<TOblast> nic;
    TVysledekSpojeni v = s.stat.NactiOblasti(s.dir.path(), nic, nullptr);
    EXPECT_FALSE(v.Ok());
    EXPECT_NE(v.Chyba.find("7"), std::string::npos);
    otevri(s.stat, {7});
    EXPECT_FALSE(s.stat.NactiOblasti(s.dir.path(), nic, nullptr).Ok());
}

TEST(Stat, JoiningRefusesMediaOffsetsThatWouldOverflow)
{
    Spojeni s;
    // Area 7's media item claims an offset that, moved behind area 12's 10 bytes, passes the
    // largest 64-bit offset.
    {
        auto b = s.spoj({7});
        ASSERT_TRUE(b);
        ASSERT_EQ(b->Media->VratPocet(), 1);
        b->Media->VratPolozku(0)->Pozice = std::numeric_limits<std::int64_t>::max() - 5;
        uloz(*b, s.dir.path(), "7");
    }
    otevri(s.stat, {12, 7});
    std::unique_ptr<TOblast> nic;
    TVysledekSpojeni v = s.stat.NactiOblasti(s.dir.path(), nic, nullptr);
    EXPECT_FALSE(v.Ok());
    EXPECT_NE(v.Chyba.find("7"), std::string::npos) << v.Chyba;
    EXPECT_NE(v.Chyba.find(platform::utf8ToCp1250("médium")), std::string::npos) << v.Chyba;

    // First in the join it moves by nothing and is taken as it is.
    otevri(s.stat, {7, 12});
    v = s.stat.NactiOblasti(s.dir.path(), nic, nullptr);
    ASSERT_TRUE(v.Ok()) << v.Chyba;
    EXPECT_EQ(v.Oblast->Media->VratPolozku(0)->Pozice, std::numeric_limits<std::int64_t>::max() - 5);
}

// ---------------------------------------------------------------------------------------------
// Areas of route files

TEST(Stat, OlderRouteFileOpensItsArea)
{
    ScratchDir dir;
    TOblast o;
    o.ID = 12;
    o.Nazev = "Jih";
    misto(o, 1, 14.0, 49.0, "Start");
    misto(o, 2, 14.1, 49.0, "Cil");
    cesta(o, 1, 1, 2);
    uloz(o, dir.path(), "012");
    o.Propoj();

    TTrasa t;
    t.ID = 1;
    t.Nazev = "Okruh";
    t.PridejStart(o.Uzly->NajdiPodleID(1));
    t.PridejCestu(o.Hrany->NajdiPodleID(1), o.Uzly->NajdiPodleID(2));
    std::string zaznam;
    t.Uloz(zaznam);
    testsupport::writeFile(dir / "vylet.t012", zaznam);

    TStat stat;
    stat.NactiHlavickyOblasti(dir.path());
    std::unique_ptr<TOblast> w;
    TVysledekTrasyStatu v = stat.NactiOblastiProTrasu(dir.path(), dir / "vylet.t012", w, nullptr);
    ASSERT_TRUE(v.Trasa) << v.Chyba;
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Soubor, "012");
    ASSERT_EQ(stat.OtevreneOblasti.VratPocet(), 1);
    EXPECT_EQ(stat.OtevreneOblasti.VratPolozku(0)->ID, 12);
    EXPECT_EQ(v.Trasa->Nazev, "Okruh");
    EXPECT_EQ(v.Trasa->Uzly->VratPosledni()->Nazev, "Cil");
}

TEST(Stat, SeparateRouteFileOfAJoinReadsOnlyTheRouteWhenTheAreasAreOpen)
{
    Spojeni s;
    std::unique_ptr<TOblast> w = s.spoj({12, 7});
    ASSERT_TRUE(w);
    TTrasa t;
    t.Nazev = "Pres sev";
    t.PridejStart(w->Uzly->NajdiPodleID(1200004));
    t.PridejCestu(w->Hrany->NajdiPodleID(1200002), w->Uzly->NajdiPodleID(1200002));
    t.PridejCestu(w->Hrany->NajdiPodleID(700012), w->Uzly->NajdiPodleID(700014));
    ASSERT_TRUE(UlozTrasuDoSouboru(s.dir / "pres.t", "12;7", t));

    TOblast* stejna = w.get();
    const int mist = w->Uzly->VratPocet(), cest = w->Hrany->VratPocet();
    TVysledekTrasyStatu v = s.stat.NactiOblastiProTrasu(s.dir.path(), s.dir / "pres.t", w, nullptr);
    ASSERT_TRUE(v.Trasa) << v.Chyba;
    EXPECT_EQ(w.get(), stejna);
    // Only the route was read: the working area keeps its items and its media stream.
    EXPECT_EQ(w->Uzly->VratPocet(), mist);
    EXPECT_EQ(w->Hrany->VratPocet(), cest);
    ASSERT_TRUE(w->Data);
    EXPECT_EQ(w->Data->size(), 16u);

    // A route file without its route section gives no route and leaves the media stream alone.
    {
        std::string bez = testsupport::readFile(s.dir / "pres.t");
        TOblast pruzkum;
        const std::size_t usek = pruzkum.NactiData(bez, s.dir.path(), false, false, false).UsekTras;
        ASSERT_NE(usek, TVysledekNacteni::kBezTras);
        bez.resize(usek - 1); // up to the route section's type byte
        testsupport::writeFile(s.dir / "bez.t", bez);
        TVysledekTrasyStatu b = s.stat.NactiOblastiProTrasu(s.dir.path(), s.dir / "bez.t", w, nullptr);
        EXPECT_FALSE(b.Trasa);
        ASSERT_TRUE(w->Data);
        EXPECT_EQ(w->Data->size(), 16u);
    }
    EXPECT_EQ(v.Trasa->Uzly->VratPosledni()->ID, 700014);
    EXPECT_TRUE(v.Trasa->Kompletni);

    // From nothing open, the route file opens both areas in its order.
    std::unique_ptr<TOblast> zadna;
    otevri(s.stat, {});
    v = s.stat.NactiOblastiProTrasu(s.dir.path(), s.dir / "pres.t", zadna, nullptr);
    ASSERT_TRUE(v.Trasa) << v.Chyba;
    ASSERT_TRUE(zadna);
    EXPECT_EQ(zadna->Soubor, "12;7");
    EXPECT_EQ(s.stat.OtevreneOblasti.VratPocet(), 2);
    EXPECT_EQ(v.Trasa->Uzly->VratPosledni()->Nazev, "B14");
}

TEST(Stat, RouteFilesWithBadAreaListsAreRefused)
{
    Spojeni s;
    auto soubor = [&](const std::string& jmeno, const std::string& seznam) {
        testsupport::writeFile(s.dir / jmeno, std::string("\x00\x00", 2) + seznam + std::string("\x00", 1));
        return s.dir / jmeno;
    };
    struct Pripad {
        fs::path soubor;
        const char* cast; // a part of the message
    };
    const Pripad pripady[] = {
        {s.dir / "neni.t", ""},
        {soubor("a.t", "12;../7"), ""},
        {soubor("b.t", ""), ""},
        {soubor("c.t", "12;99"), "99"},
        {s.dir / "x.tabc", ""},
    };
    otevri(s.stat, {12});
    auto puvodni = s.spoj({12});
    TOblast* stejna = puvodni.get();
    for (const auto& p : pripady) {
        TVysledekTrasyStatu v = s.stat.NactiOblastiProTrasu(s.dir.path(), p.soubor, puvodni, nullptr);
        EXPECT_FALSE(v.Trasa) << p.soubor;
        EXPECT_FALSE(v.Chyba.empty()) << p.soubor;
        EXPECT_NE(v.Chyba.find(p.cast), std::string::npos) << v.Chyba;
        // The working area and the opened set stay as they were.
        EXPECT_EQ(puvodni.get(), stejna);
        ASSERT_EQ(s.stat.OtevreneOblasti.VratPocet(), 1);
        EXPECT_EQ(s.stat.OtevreneOblasti.VratPolozku(0)->ID, 12);
    }
}
