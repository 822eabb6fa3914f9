// Tests of replaying an edit file onto an area: lines that are left out and reported, tourist
// stamps, media removed after the replay created places, and how lines name places and paths.
#include "model/Zurnal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/Data.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/Uzel.h"
#include "tests/model/MalaOblast.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::ScratchDir;
using testsupport::writeFile;

namespace {

std::string uprava(const std::string& stary, const std::string& novy) { return "UPRAVA " + stary + "@@@" + novy; }

// The line of a place that exists only in the line.
std::string radekMista(int id, const std::string& nazev, double x, double y, int druh = 0, bool priznak = false)
{
    TUzel u;
    u.ID = id;
    u.Nazev = nazev;
    u.ZemDelka = x;
    u.ZemSirka = y;
    u.Vyska = 300;
    u.Druh = druh;
    u.Priznak10 = priznak;
    return u.PrevedNaText();
}

// The line of field `i` (after the class word) replaced by `hodnota`.
std::string sPolem(std::string radek, int i, const std::string& hodnota)
{
    std::size_t z = radek.find('|');
    for (int k = 0; k < i; ++k)
        z = radek.find('|', z + 1);
    const std::size_t k = radek.find('|', z + 1);
    return radek.replace(z + 1, k - z - 1, hodnota);
}

class Prehrani : public ::testing::Test {
protected:
    void SetUp() override
    {
        o.NastavSoubor("7");
        o.ZalohovatOblast = false;
        o.UkladatReport = false;
    }
    TVysledekReplaye prehraj(const std::vector<std::string>& radky, const TTrasa* trasa = nullptr)
    {
        std::string s;
        for (const auto& r : radky)
            s += r + "\r\n";
        writeFile(slozka.path() / "7.txt", s);
        return NactiUpravy(o, slozka.path(), trasa);
    }
    // A path line between two places of a scratch area at the given positions.
    std::string radekCesty(int id, std::pair<double, double> z, std::pair<double, double> k,
                           const std::function<void(THrana&)>& nastav = {})
    {
        TUzel* a = mala::misto(jina, 1000 + id, "z", z.first, z.second);
        TUzel* b = mala::misto(jina, 2000 + id, "k", k.first, k.second);
        THrana* h = mala::cesta(jina, id, a, b, 1.0);
        if (nastav)
            nastav(*h);
        return h->PrevedNaText();
    }
    ScratchDir slozka;
    TOblast o;
    TOblast jina; // holds the places that lines of paths are written from
};

bool mediaVOblasti(TOblast& o, const TUzel* u)
{
    for (const TData* d : u->Media->Polozky()) {
        bool je = false;
        for (const TData* m : o.Media->Polozky())
            je = je || m == d;
        if (!je)
            return false;
    }
    return true;
}

// A media item removed by the replay leaves every place that lists it, also the places the same
// replay created (which wait outside the list for their place in the name order), whether or not
// the list was in name order.
TEST_F(Prehrani, RemovedMediaItemLeavesThePlacesTheReplayCreated)
{
    for (const bool vPoradi : {true, false}) {
        SCOPED_TRACE(vPoradi ? "list in name order" : "list out of name order");
        TOblast& a = o;
        a.Uzly->SmazVse();
        a.Media->SmazVse();
        a.Data = std::make_unique<TProudDat>(std::vector<unsigned char>{'a', 'b', 'b'});
        auto* m1 = new TData;
        m1->ID = 1;
        m1->Nazev = "m1.jpg";
        m1->Pozice = 0;
        m1->Delka = 1;
        auto* m2 = new TData;
        m2->ID = 2;
        m2->Nazev = "m2.jpg";
        m2->Pozice = 1;
        m2->Delka = 2;
        a.Media->Pridej(m1);
        a.Media->Pridej(m2);
        mala::misto(a, 1, vPoradi ? "Adamov" : "Zlin", 16, 49);
        mala::misto(a, 2, vPoradi ? "Zlin" : "Adamov", 16.1, 49);
        TUzel novy;
        novy.ID = 3;
        novy.Nazev = "Hora";
        novy.ZemDelka = 16.2;
        novy.ZemSirka = 49;
        novy.Media->Pridej(m1);
        novy.Media->Pridej(m2);
        novy.Media->Pridej(m2); // a line may list one item twice: both go with it
        const std::string vytvoreni = "VYTVORENI " + novy.PrevedNaText();
        novy.Media->Vyprazdni();
        TData stary;
        stary.ID = 2;
        stary.Nazev = "m2.jpg";
        stary.Pozice = 1;
        stary.Delka = 2;
        ASSERT_TRUE(prehraj({vytvoreni, "ODSTRANENI " + stary.PrevedNaText()}).Zmeneno);
        ASSERT_EQ(a.Media->VratPocet(), 1);
        TUzel* hora = nullptr;
        for (TUzel* u : mala::mista(a)) {
            EXPECT_TRUE(mediaVOblasti(a, u)) << u->Nazev;
            if (u->Nazev == "Hora")
                hora = u;
        }
        ASSERT_NE(hora, nullptr);
        ASSERT_EQ(hora->Media->VratPocet(), 1);
        EXPECT_EQ(hora->Media->VratPolozku(0), m1);
        // The saved area lists for the new place only what it still has.
        ASSERT_TRUE(a.Uloz(slozka.path()));
        TOblast znovu;
        znovu.NastavSoubor("7");
        ASSERT_TRUE(znovu.Nacti(slozka.path(), true, true));
        for (TUzel* u : mala::mista(znovu))
            if (u->Nazev == "Hora") {
                ASSERT_EQ(u->Media->VratPocet(), 1);
                EXPECT_EQ(u->Media->VratPolozku(0)->ID, 1);
            }
        a.Report.clear();
        a.IndexReportu = -1;
    }
}

// Lines of a tourist stamp name a stamp, never the place beside it; lines of other places never
// name a stamp. The stamp lies 7 m east of Adamov.
TEST_F(Prehrani, StampLinesNameStampsAndOtherLinesOtherPlaces)
{
    const double xZnamky = 16.0001;
    struct Pripad {
        const char* popis;
        std::string radek;
        bool adamov, znamka;              // which are left
        bool priznakAdamova, priznakZnamky; // flag 10 afterwards
    };
    const Pripad pripady[] = {
        {"removing the stamp", "ODSTRANENI " + radekMista(2, "Razitko", xZnamky, 49, 81), true, false, false, false},
        {"flag of the stamp",
         uprava(radekMista(2, "Razitko", xZnamky, 49, 81), radekMista(2, "Razitko", xZnamky, 49, 81, true)), true, true,
         false, true},
        {"flag of Adamov", uprava(radekMista(1, "Adamov", 16, 49), radekMista(1, "Adamov", 16, 49, 0, true)), true,
         true, true, false},
        // A line of a place that is not a stamp at the stamp's own position still names Adamov.
        {"flag of a place at the stamp",
         uprava(radekMista(1, "Adamov", xZnamky, 49), radekMista(1, "Adamov", xZnamky, 49, 0, true)), true, true, true,
         false},
        // A stamp's line with no stamp within reach names nothing.
        {"removing a stamp far away", "ODSTRANENI " + radekMista(2, "Razitko", 16.01, 49, 81), true, true, false,
         false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        o.Uzly->SmazVse();
        TUzel* adamov = mala::misto(o, 1, "Adamov", 16, 49);
        TUzel* znamka = mala::misto(o, 2, "Razitko", xZnamky, 49, 300, 81);
        prehraj({p.radek});
        bool jeAdamov = false, jeZnamka = false;
        for (TUzel* u : mala::mista(o)) {
            if (u == adamov) {
                jeAdamov = true;
                EXPECT_EQ(u->Priznak10, p.priznakAdamova);
            }
            if (u == znamka) {
                jeZnamka = true;
                EXPECT_EQ(u->Priznak10, p.priznakZnamky);
            }
        }
        EXPECT_EQ(jeAdamov, p.adamov);
        EXPECT_EQ(jeZnamka, p.znamka);
        o.Report.clear();
        o.IndexReportu = -1;
    }
}

// A line that cannot be read is left out with its number and reason; the lines after it are
// replayed all the same.
TEST_F(Prehrani, LinesThatCannotBeReadAreReportedAndTheRestReplayed)
{
    mala::misto(o, 1, "A", 16, 49);
    const std::string dobra = uprava(radekMista(1, "A", 16, 49), radekMista(1, "B", 16, 49));
    const std::string cesta = radekCesty(5, {16, 49}, {16.01, 49});
    const std::vector<std::string> radky = {
        "VYTVORENI " + radekMista(2, "Lhota|Horni", 16.2, 49),           // 1: a bar inside a name
        "VYTVORENI " + sPolem(radekMista(3, "C", 16.3, 49), 2, "vysoko"), // 2: a height that is no number
        "UPRAVA " + radekMista(1, "A", 16, 49),                           // 3: a change without @@@
        "",                                                               // 4: empty, not counted
        "nonsense",                                                       // 5: no edit line at all
        "ZACATEK",                                                        // 6: a bracket changes nothing
        "VYTVORENI " + sPolem(cesta, 3, "dlouha"),                        // 7: a length that is no number
        "UPRAVA SPOJ|5S1;",                                               // 8: a neighbour change without @@@
        dobra,                                                            // 9
    };
    const auto v = prehraj(radky);
    EXPECT_TRUE(v.Zmeneno);
    EXPECT_EQ(v.Precteno, 9);
    const std::vector<std::pair<int, TDuvodVynechani>> ocekavane = {
        {1, TDuvodVynechani::ChybnePole},    {2, TDuvodVynechani::ChybnePole}, {3, TDuvodVynechani::BezOddelovace},
        {5, TDuvodVynechani::NeniUprava},    {7, TDuvodVynechani::ChybnePole}, {8, TDuvodVynechani::BezOddelovace},
    };
    std::vector<std::pair<int, TDuvodVynechani>> vynechane;
    for (const auto& r : v.Vynechane)
        vynechane.emplace_back(r.Radek, r.Duvod);
    EXPECT_EQ(vynechane, ocekavane);
    ASSERT_EQ(o.Uzly->VratPocet(), 1);
    EXPECT_EQ(o.Uzly->VratPrvni()->Nazev, "B");
    EXPECT_EQ(o.Hrany->VratPocet(), 0);

    // A file that reads whole reports nothing.
    mala::misto(o, 9, "Z", 17, 49);
    const auto w = prehraj({uprava(radekMista(9, "Z", 17, 49), radekMista(9, "Y", 17, 49))});
    EXPECT_EQ(w.Precteno, 1);
    EXPECT_TRUE(w.Vynechane.empty());
}

// A new path whose two ends name one place would be a loop that the next load drops: it is left
// out and reported.
TEST_F(Prehrani, NewPathWithBothEndsAtOnePlaceIsLeftOut)
{
    TUzel* a = mala::misto(o, 1, "A", 16, 49);
    mala::misto(o, 2, "B", 16.1, 49);
    const auto v = prehraj({"VYTVORENI " + radekCesty(5, {16, 49}, {16.0002, 49.0001}),
                            "VYTVORENI " + radekCesty(6, {16, 49}, {16.1, 49})});
    ASSERT_EQ(v.Vynechane.size(), 1u);
    EXPECT_EQ(v.Vynechane[0].Radek, 1);
    EXPECT_EQ(v.Vynechane[0].Duvod, TDuvodVynechani::Smycka);
    ASSERT_EQ(o.Hrany->VratPocet(), 1);
    EXPECT_EQ(o.Hrany->VratPrvni()->ID, 6);
    EXPECT_EQ(a->VratPocetHran(), 1);
}

// A change of a path merges its end places, its minutes and its special kind three-way like its
// other fields, so a replayed join or split ends where the user's edit made it end.
TEST_F(Prehrani, PathChangeMergesEndsMinutesAndSpecialKind)
{
    struct Pripad {
        const char* popis;
        std::function<void(THrana&)> zmena;    // the user's edit, from the old to the new line
        std::function<void(THrana&)> aktualizace; // what the update did to the area's path first
        std::function<bool(const THrana&)> ocekavano;
    };
    const std::pair<double, double> a{16, 49}, b{16.01, 49}, c{16.02, 49};
    const Pripad pripady[] = {
        {"minutes there", [](THrana& h) { h.MinutyTam = 25; }, {}, [](const THrana& h) { return h.MinutyTam == 25; }},
        {"minutes back", [](THrana& h) { h.MinutyZpet = 30; }, {}, [](const THrana& h) { return h.MinutyZpet == 30; }},
        {"special kind", [](THrana& h) { h.Specialni = 1; }, {}, [](const THrana& h) { return h.Specialni == 1; }},
        {"minutes the update changed", [](THrana& h) { h.MinutyTam = 25; }, [](THrana& h) { h.MinutyTam = 40; },
         [](const THrana& h) { return h.MinutyTam == 40; }},
        {"special kind the update changed", [](THrana& h) { h.Specialni = 1; }, [](THrana& h) { h.Specialni = 2; },
         [](const THrana& h) { return h.Specialni == 2; }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        TOblast oblast;
        oblast.NastavSoubor("7");
        TUzel* ua = mala::misto(oblast, 1, "A", a.first, a.second);
        TUzel* ub = mala::misto(oblast, 2, "B", b.first, b.second);
        THrana* h = mala::cesta(oblast, 5, ua, ub, 1.0);
        if (p.aktualizace)
            p.aktualizace(*h);
        const std::string stary = radekCesty(5, a, b);
        const std::string novy = radekCesty(5, a, b, p.zmena);
        writeFile(slozka.path() / "7.txt", uprava(stary, novy) + "\r\n");
        NactiUpravy(oblast, slozka.path(), nullptr);
        EXPECT_TRUE(p.ocekavano(*h));
    }
    // The end moves to the place the new line names, when the path still runs as the old line.
    TOblast oblast;
    oblast.NastavSoubor("7");
    TUzel* ua = mala::misto(oblast, 1, "A", a.first, a.second);
    TUzel* ub = mala::misto(oblast, 2, "B", b.first, b.second);
    TUzel* uc = mala::misto(oblast, 3, "C", c.first, c.second);
    THrana* h = mala::cesta(oblast, 5, ua, ub, 1.0);
    writeFile(slozka.path() / "7.txt", uprava(radekCesty(5, a, b), radekCesty(5, a, c)) + "\r\n");
    ASSERT_TRUE(NactiUpravy(oblast, slozka.path(), nullptr).Zmeneno);
    EXPECT_EQ(h->Uzel2, uc);
    EXPECT_EQ(h->IDUzlu2, 3);
    EXPECT_EQ(ub->VratPocetHran(), 0);
    EXPECT_EQ(uc->VratPocetHran(), 1);
}

// A place is removed only when no path meets there and the current route does not pass it.
TEST_F(Prehrani, PlaceRemovalLeavesPlacesWithPathsAndOfTheRoute)
{
    struct Pripad {
        const char* popis;
        int cest;
        bool vTrase;
        bool odstraneno;
    };
    for (const auto& p : {Pripad{"no path", 0, false, true}, Pripad{"one path", 1, false, false},
                          Pripad{"two paths", 2, false, false}, Pripad{"in the route", 0, true, false}}) {
        SCOPED_TRACE(p.popis);
        TOblast oblast;
        oblast.NastavSoubor("7");
        TUzel* m = mala::misto(oblast, 1, "M", 16, 49);
        for (int i = 0; i < p.cest; ++i)
            mala::cesta(oblast, 10 + i, m, mala::misto(oblast, 2 + i, "K", 16.1 + i, 49), 1.0);
        TTrasa trasa;
        if (p.vTrase)
            trasa.Uzly->Pridej(m);
        writeFile(slozka.path() / "7.txt", "ODSTRANENI " + radekMista(1, "M", 16, 49) + "\r\n");
        NactiUpravy(oblast, slozka.path(), &trasa);
        EXPECT_EQ(oblast.Uzly->NajdiPodleID(1) == nullptr, p.odstraneno);
    }
}

// The ends of a path line name the nearest place however far the update moved it; a place line
// still names a place only within reach.
TEST_F(Prehrani, PathEndsNameTheNearestPlaceHoweverFar)
{
    struct Pripad {
        double posun; // degrees of longitude the update moved place B by
        bool misto;   // whether a place line at B's old position still names it
    };
    for (const auto& p : {Pripad{0.0001, true}, Pripad{0.001, false}, Pripad{0.05, false}}) {
        SCOPED_TRACE(p.posun);
        TOblast oblast;
        oblast.NastavSoubor("7");
        TUzel* ua = mala::misto(oblast, 1, "A", 16, 49);
        TUzel* ub = mala::misto(oblast, 2, "B", 16.1 + p.posun, 49);
        THrana* h = mala::cesta(oblast, 5, ua, ub, 1.0);
        const std::string stary = radekCesty(5, {16, 49}, {16.1, 49});
        const std::string novy = radekCesty(5, {16, 49}, {16.1, 49}, [](THrana& c) { c.Nazev = "Nova"; });
        writeFile(slozka.path() / "7.txt",
                  uprava(stary, novy) + "\r\n"
                      + uprava(radekMista(2, "B", 16.1, 49), radekMista(2, "Bory", 16.1, 49)) + "\r\n");
        NactiUpravy(oblast, slozka.path(), nullptr);
        EXPECT_EQ(h->Nazev, "Nova");
        EXPECT_EQ(ub->Nazev, p.misto ? "Bory" : "B");
    }
}

// Between places at one distance the one that stands first in the place list now wins, also when
// the replay put a place before the others by its name. Borek and Cheb lie the same distance west
// and east of the point the lines name (a binary fraction of a degree, so the distances are equal
// to the bit); a new place goes where Borek is.
TEST_F(Prehrani, EqualDistancesGoToThePlaceFirstInTheList)
{
    const double e = 1.0 / 4096; // about 18 m
    struct Pripad {
        const char* popis;
        std::vector<std::string> pred; // lines before the two that name a place at (16, 49)
        const char* vybrany;           // the name of the place they name
    };
    const Pripad pripady[] = {
        {"the list as loaded", {}, "Borek"},
        {"a new place sorting first", {"VYTVORENI " + radekMista(9, "Adamov", 16 - e, 49)}, "Adamov"},
        {"a new place sorting last", {"VYTVORENI " + radekMista(9, "Zlin", 16 - e, 49)}, "Borek"},
        {"a place renamed to sort first", {uprava(radekMista(2, "Cheb", 16 + e, 49), radekMista(2, "Albrechtice", 16 + e, 49))},
         "Albrechtice"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        TOblast oblast;
        oblast.NastavSoubor("7");
        mala::misto(oblast, 1, "Borek", 16 - e, 49);
        mala::misto(oblast, 2, "Cheb", 16 + e, 49);
        mala::misto(oblast, 3, "Dub", 16.2, 49);
        std::vector<std::string> radky = p.pred;
        // The place line carries no name, so it merges into whatever it names: its text marks it.
        TUzel s;
        s.ZemDelka = 16;
        s.ZemSirka = 49;
        TUzel n;
        n.ZemDelka = 16;
        n.ZemSirka = 49;
        n.Text15 = "vybrany";
        radky.push_back(uprava(s.PrevedNaText(), n.PrevedNaText()));
        // A path from the point to Dub ends at the same place.
        radky.push_back("VYTVORENI " + radekCesty(7, {16, 49}, {16.2, 49}));
        std::string obsah;
        for (const auto& r : radky)
            obsah += r + "\r\n";
        writeFile(slozka.path() / "7.txt", obsah);
        NactiUpravy(oblast, slozka.path(), nullptr);
        std::vector<std::string> oznacene;
        for (TUzel* u : mala::mista(oblast))
            if (u->Text15 == "vybrany")
                oznacene.push_back(u->Nazev);
        EXPECT_EQ(oznacene, std::vector<std::string>{p.vybrany});
        const THrana* h = oblast.Hrany->NajdiPodleID(7);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->Uzel1->Nazev, p.vybrany);
    }
}

// In a path line a '\' ends a piece of any field, as a '|' does without moving on: of a name or
// note split so the last piece wins, of a number the last number.
TEST_F(Prehrani, BackslashEndsAPieceOfAnyPathField)
{
    struct Pripad {
        const char* popis;
        int pole;
        std::string hodnota;
        std::function<bool(const THrana&)> ocekavano;
    };
    const Pripad pripady[] = {
        {"name", 21, "Cesta\\Nova", [](const THrana& h) { return h.Nazev == "Nova"; }},
        {"short note", 12, "prvni\\druha", [](const THrana& h) { return h.KratkaPoznamka == "druha"; }},
        {"length", 3, "2\\3.5", [](const THrana& h) { return h.Delka == 3.5; }},
        {"minutes", 22, "10\\20", [](const THrana& h) { return h.MinutyTam == 20; }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        TOblast oblast;
        oblast.NastavSoubor("7");
        TUzel* ua = mala::misto(oblast, 1, "A", 16, 49);
        TUzel* ub = mala::misto(oblast, 2, "B", 16.1, 49);
        THrana* h = mala::cesta(oblast, 5, ua, ub, 1.0);
        const std::string stary = radekCesty(5, {16, 49}, {16.1, 49});
        writeFile(slozka.path() / "7.txt", uprava(stary, sPolem(stary, p.pole, p.hodnota)) + "\r\n");
        const auto v = NactiUpravy(oblast, slozka.path(), nullptr);
        EXPECT_TRUE(v.Vynechane.empty());
        EXPECT_TRUE(p.ocekavano(*h));
    }
}

} // namespace
