// Paths: marking lists, record and journal forms, climb and descent, passability, nearest shape
// segment, texts and copying; path lists: cursor, deleting, lookups.
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/Zaznam.h"
#include "platform/Kodovani.h"
#include "platform/Radek.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Checks paths, their marking lists and the lists of path pointers by putting values in and
// comparing what comes out in each of the forms a path can take. One fully filled path is turned
// into record bytes, a journal line, a list row and copies, and the first two are read back and
// written again, so that a field lost on the way shows up as a difference. Small helpers convert
// between a path and its record bytes, and a fixture with two attached places serves the tests
// that depend on the ends. Non-ASCII text is converted to CP1250 before it is stored or compared.
// The tests build their own objects and share only a fixture file that they read, so they can run
// in any order.
std::string cp(const char* utf8)
{
    return platform::utf8ToCp1250(utf8);
}

// The second coordinate of a point while its value has not been read yet. The minimum of float is
// its smallest positive normal number, not a large negative one, and it widens to double exactly,
// so the comparisons below can use plain equality.
constexpr double Zastupna = std::numeric_limits<float>::min();

// Passes each field on to NactiPole and reports success when ProjdiZaznamy returns no error. The
// end of a record is ignored, so the data should hold a single record: the fields of a second one
// would go into the same path.
bool nactiZaznam(THrana& hrana, std::string_view data)
{
    TObsluhaZaznamu obsluha;
    obsluha.pole = [&](std::uint8_t kod, std::string_view hodnota) { return hrana.NactiPole(kod, hodnota); };
    obsluha.konecZaznamu = [](bool) {};
    return !ProjdiZaznamy(data, obsluha).has_value();
}

std::string zaznam(const THrana& hrana)
{
    std::string vystup;
    hrana.UlozDoSouboru(vystup, KonecZaznamu);
    return vystup;
}

// One field as it stands in a record: a code byte, the value, then a terminator. For example
// pole(11, "1") gives the bytes 0B 31 02. The code goes in through the count constructor because
// code 0 would end a C string.
std::string pole(int kod, const std::string& hodnota, char konec = '\x02')
{
    return std::string(1, static_cast<char>(kod)) + hodnota + konec;
}

// Copies the coordinates out of the point objects, so that two lists compare by value and not by
// the addresses of their points.
std::vector<std::pair<double, double>> body(const TBody& seznam)
{
    std::vector<std::pair<double, double>> v;
    for (const TBod* b : seznam.Body())
        v.emplace_back(b->x, b->y);
    return v;
}

// The path of the fixture: a bridge with pole marking between places 7 and 8.
std::unique_ptr<THrana> plnaCesta()
{
    auto h = std::make_unique<THrana>();
    h->ID = 42;
    h->IDUzlu1 = 7;
    h->IDUzlu2 = 8;
    h->Delka = 2.5;
    h->ZnaceniCyklo = 2;
    h->ZnaceniPesi = 1;
    h->ZnaceniLyze = 10;
    h->Specialni = 1;
    h->KratkaPoznamka = "pozor, most";
    h->CisloZnaceni = "0001";
    h->CislaTras = "E3 101";
    h->Text16 = "a16";
    // The marking lists are filled separately from the single kinds set above, and the order of
    // adding is the order in which they are written: here "1;12;".
    h->SeznamPesi.Pridej(1);
    h->SeznamPesi.Pridej(12);
    h->Text18 = "b18";
    h->SeznamCyklo.Pridej(2);
    h->SeznamLyze.Pridej(10);
    h->Nazev = "Alpha";
    h->MinutyTam = 35;
    h->MinutyZpet = 40;
    h->Profil->Pridej(0, 420);
    h->Profil->Pridej(2.5, 380.5);
    h->Typ = 3;
    h->Tvar->Pridej(18.1, 49.2);
    h->Tvar->Pridej(18.15, 49.25);
    h->Text = cp("Lávka přes řeku");
    return h;
}

} // namespace

// Each kind must be closed by a semicolon. "5;7" therefore fails but keeps the 5 read before the
// fault, while "5" fails with an empty list. Of the large kinds 99 is kept and 100 is skipped
// without an error, and duplicates stay.
TEST(Znaceni, TextReadingSkipsZeroAndLargeKinds)
{
    struct Pripad {
        const char* text;
        bool ok;
        std::vector<int> druhy;
    };
    for (const Pripad& p : std::vector<Pripad>{
             {"5;0;120;7;", true, {5, 7}},
             {"", true, {}},
             {"3;7;", true, {3, 7}},
             {"99;100;", true, {99}},
             {"4;4;", true, {4, 4}},
             {"5", false, {}},
             {"5;7", false, {5}},
             {";", false, {}},
             {"x;", false, {}},
         }) {
        TZnaceni z;
        // A kind from before the reading. It must be gone in every case, the failing ones
        // included, because reading replaces the list.
        z.Pridej(1);
        EXPECT_EQ(z.NactiZTextu(p.text), p.ok) << p.text;
        EXPECT_EQ(z.Druhy(), p.druhy) << p.text;
    }
    TZnaceni z;
    ASSERT_TRUE(z.NactiZTextu("3;7;"));
    EXPECT_EQ(z.PrevedNaText(), "3;7;");
    EXPECT_TRUE(z.Obsahuje(7));
    EXPECT_FALSE(z.Obsahuje(5));
    EXPECT_EQ(z.VratPrvni(), 3);
    EXPECT_EQ(z.VratPolozku(1), 7);
    // Positions count from 0, and 0 is also the answer past the end, which cannot be mistaken for
    // a kind read from text because zeros are skipped there.
    EXPECT_EQ(z.VratPolozku(2), 0);
    std::unique_ptr<TZnaceni> kopie(z.VytvorKopii());
    EXPECT_EQ(*kopie, z);
    EXPECT_EQ(TZnaceni().PrevedNaText(), "");
    EXPECT_EQ(TZnaceni().VratPrvni(), 0);
}

// The expected bytes come from a file on disk, so a change to the values in plnaCesta or to the
// order of writing needs a matching change of that file.
TEST(Hrana, RecordByteOrderMatchesTheFixture)
{
    const auto h = plnaCesta();
    EXPECT_EQ(zaznam(*h), testsupport::readFile(testsupport::dataDir() / "model/hrana_plna.bin"));
}

TEST(Hrana, FixtureReadsBackToTheSameBytesAndKeepsTheBridge)
{
    const std::string data = testsupport::readFile(testsupport::dataDir() / "model/hrana_plna.bin");
    THrana h;
    ASSERT_TRUE(nactiZaznam(h, data));
    EXPECT_EQ(h.ID, 42);
    EXPECT_EQ(h.IDUzlu1, 7);
    EXPECT_EQ(h.IDUzlu2, 8);
    EXPECT_EQ(h.Specialni, 1);
    EXPECT_EQ(h.SeznamLyze.Druhy(), std::vector<int>{10});
    EXPECT_EQ(h.SeznamPesi.Druhy(), (std::vector<int>{1, 12}));
    EXPECT_EQ(h.SeznamCyklo.Druhy(), std::vector<int>{2});
    EXPECT_EQ(body(*h.Profil), (std::vector<std::pair<double, double>>{{0, 420}, {2.5, 380.5}}));
    EXPECT_EQ(body(*h.Tvar), (std::vector<std::pair<double, double>>{{18.1, 49.2}, {18.15, 49.25}}));
    // Writing the path again covers the fields not checked one by one above.
    EXPECT_EQ(zaznam(h), data);
}

// Empty texts and lists are left out, but the numbers are written even at their defaults: -1 for
// the three IDs, 1 for the length and 0 for the rest. Field 7 is written even when empty and comes
// last, out of numeric order, because its terminator also closes the record.
TEST(Hrana, NewPathWritesOnlyItsNumbersAndTheClosingText)
{
    THrana h;
    const std::string ocekavane = pole(0, "-1") + pole(1, "-1") + pole(2, "-1") + pole(3, "1") + pole(5, "0")
        + pole(6, "0") + pole(10, "0") + pole(11, "0") + pole(15, "0") + pole(22, "0") + pole(23, "0")
        + pole(4, "0") + std::string("\x07\x01", 2);
    EXPECT_EQ(zaznam(h), ocekavane);
    std::string skupina;
    h.UlozDoSouboru(skupina, KonecSkupiny);
    // The argument chooses the closing byte: a zero here in place of the 01 that ends the record
    // above.
    EXPECT_EQ(skupina.back(), '\0');
}

TEST(Hrana, PoleMarkingOfAnOlderFileStaysAsTheFileSays)
{
    // The older form: special kind 3 with code 11 "1" and a ski list without the poles.
    const std::string stary = pole(0, "5") + pole(11, "1") + pole(15, "3") + pole(20, "2;") + std::string("\x07\x01", 2);
    THrana h;
    ASSERT_TRUE(nactiZaznam(h, stary));
    EXPECT_EQ(h.Specialni, 3);
    // Kind 10 is added behind the kinds from field 20, so the ski kind stays 2, the first one of
    // the list.
    EXPECT_EQ(h.SeznamLyze.Druhy(), (std::vector<int>{2, 10}));
    EXPECT_EQ(h.ZnaceniLyze, 2);
    const std::string zapsany = zaznam(h);
    EXPECT_NE(zapsany.find(pole(11, "1")), std::string::npos);
    EXPECT_NE(zapsany.find(pole(15, "3")), std::string::npos);
    // A second round must give the same bytes, which fails if kind 10 or the special kind is added
    // or dropped on each load.
    THrana znovu;
    ASSERT_TRUE(nactiZaznam(znovu, zapsany));
    EXPECT_EQ(zaznam(znovu), zapsany);

    // A tunnel with poles keeps its special kind through a save and a load.
    THrana tunel;
    // The special kind is already taken by the tunnel, so the poles are carried by the ski list
    // and must not turn it into 3.
    tunel.Specialni = 2;
    tunel.SeznamLyze.Pridej(10);
    tunel.ZnaceniLyze = 10;
    THrana nacteny;
    ASSERT_TRUE(nactiZaznam(nacteny, zaznam(tunel)));
    EXPECT_EQ(nacteny.Specialni, 2);
    EXPECT_TRUE(nacteny.SeznamLyze.Obsahuje(10));
}

// Fields 5, 6 and 10 carry one kind each and give a list of that kind, or an empty list for 0.
// Fields 19, 17 and 20 carry whole lists, which replace it and make their first kind the single
// one: "3" followed by "9;" leaves {9} and 9. An empty list text changes nothing.
TEST(Hrana, MarkingCodesFillTheLists)
{
    struct Pripad {
        std::vector<std::pair<int, const char*>> pole;
        std::vector<int> cyklo, pesi, lyze;
        int druhCyklo, druhPesi, druhLyze;
    };
    // The last five rows concern the poles. Field 11 "1" or field 15 "3" adds kind 10 to the ski
    // list once, even if both are present or the list already holds it, and leaves the single kind
    // alone. "03" does not count as 3.
    for (const Pripad& p : std::vector<Pripad>{
             {{{5, "3"}, {6, "4"}, {10, "5"}}, {3}, {4}, {5}, 3, 4, 5},
             {{{5, "0"}, {6, "0"}, {10, "0"}}, {}, {}, {}, 0, 0, 0},
             {{{5, "3"}, {6, "4"}, {10, "5"}, {17, "7;8;"}, {19, "9;"}, {20, "1;2;"}}, {9}, {7, 8}, {1, 2}, 9, 7, 1},
             {{{6, "4"}, {17, ""}}, {}, {4}, {}, 0, 4, 0},
             {{{10, "5"}, {20, ""}}, {}, {}, {5}, 0, 0, 5},
             {{{11, "1"}, {20, "2;3;"}}, {}, {}, {2, 3, 10}, 0, 0, 2},
             {{{15, "3"}, {20, "10;2;"}}, {}, {}, {10, 2}, 0, 0, 10},
             {{{11, "1"}, {15, "3"}}, {}, {}, {10}, 0, 0, 0},
             {{{11, "0"}, {15, "03"}}, {}, {}, {}, 0, 0, 0},
             {{{11, ""}, {15, "1"}}, {}, {}, {}, 0, 0, 0},
         }) {
        THrana h;
        // The fields go in as listed, since the result builds up from one call to the next.
        for (const auto& [kod, hodnota] : p.pole)
            ASSERT_TRUE(h.NactiPole(kod, hodnota)) << kod;
        EXPECT_EQ(h.SeznamCyklo.Druhy(), p.cyklo);
        EXPECT_EQ(h.SeznamPesi.Druhy(), p.pesi);
        EXPECT_EQ(h.SeznamLyze.Druhy(), p.lyze);
        EXPECT_EQ(h.VratZnaceni(1), p.druhCyklo);
        EXPECT_EQ(h.VratZnaceni(2), p.druhPesi);
        EXPECT_EQ(h.VratZnaceni(3), p.druhLyze);
    }
}

// Whole numbers take no fraction, decimals need a digit before the separator and take only one
// separator, and lists must end in a semicolon. A decimal comma is accepted like a point.
TEST(Hrana, FieldParserRefusesBadNumbers)
{
    THrana h;
    for (const auto& [kod, hodnota] : std::vector<std::pair<int, const char*>>{
             {0, ""}, {1, "x"}, {3, ",5"}, {4, "1.5"}, {5, "a"}, {8, "nic"}, {9, "1,2,3"}, {15, ""},
             {17, "5"}, {19, "x;"}, {20, "1;2"}, {22, "1:30"}, {23, " "}})
        EXPECT_FALSE(h.NactiPole(kod, hodnota)) << kod << " " << hodnota;
    EXPECT_TRUE(h.NactiPole(3, "2,25"));
    EXPECT_DOUBLE_EQ(h.Delka, 2.25);
    // Codes 24 and -1 are accepted although the value is no number, so an unexpected code does not
    // stop the reading of a record.
    EXPECT_TRUE(h.NactiPole(24, "x"));
    EXPECT_TRUE(h.NactiPole(-1, "x"));
}

// Coordinates arrive as separate fields, so the path has to remember a half-read point between
// calls. "0", "420", "1.5" make (0, 420) and an open point at 1.5, which the next value completes.
// Field 8 feeds the profile and field 9 the shape, each with its own pairing.
TEST(Hrana, PointValuesPairUpOneAtATime)
{
    THrana h;
    for (const char* v : {"0", "420", "1.5"})
        ASSERT_TRUE(h.NactiPole(8, v));
    ASSERT_EQ(h.Profil->VratPocet(), 2);
    EXPECT_EQ(body(*h.Profil)[0], std::make_pair(0.0, 420.0));
    EXPECT_EQ(body(*h.Profil)[1], std::make_pair(1.5, Zastupna));
    ASSERT_TRUE(h.NactiPole(8, "380"));
    EXPECT_EQ(body(*h.Profil)[1], std::make_pair(1.5, 380.0));
    ASSERT_TRUE(h.NactiPole(9, "18,5"));
    EXPECT_EQ(body(*h.Tvar), (std::vector<std::pair<double, double>>{{18.5, Zastupna}}));
}

namespace {

// Two places and a path between them, attached to both.
struct Usek {
    // The three members hold pointers to each other once constructed, so a Usek must stay where it
    // was built and not be copied or moved.
    TUzel a, b;
    THrana h;
    Usek()
    {
        a.ID = 7;
        a.Nazev = "Alfa";
        a.ZemDelka = 18.0;
        a.ZemSirka = 49.0;
        a.Vyska = 100;
        // This place has no name on purpose: texts that mention it fall back to its ID in
        // brackets, "(8)".
        b.ID = 8;
        b.ZemDelka = 18.1;
        b.ZemSirka = 49.1;
        b.Vyska = 150;
        h.Uzel1 = &a;
        h.Uzel2 = &b;
        h.IDUzlu1 = 7;
        h.IDUzlu2 = 8;
        a.PridejHranu(&h);
        b.PridejHranu(&h);
    }
};

} // namespace

TEST(Hrana, JournalLineRoundTripResolvesTheEndsToTheNearestPlaces)
{
    Usek u;
    const auto vzor = plnaCesta();
    // With false the copy goes from vzor into the argument. It overwrites the end pointers too,
    // with the null ones of vzor, which is why they are set again before the line is written.
    vzor->Kopiruj(&u.h, false);
    u.h.Uzel1 = &u.a;
    u.h.Uzel2 = &u.b;
    const std::string radek = u.h.PrevedNaText();
    // The ends are written as longitude;latitude and not as IDs, so reading the line has to search
    // for the places. Numbers use a decimal point whatever was read.
    EXPECT_EQ(radek, "HRANA|42|18;49|18.1;49.1|2.5|3|2|1|" + cp("Lávka přes řeku")
                  + "|0\\420\\2.5\\380.5|18.1\\49.2\\18.15\\49.25|10||pozor, most|0001|E3 101|1|a16|1;12;|b18|2;|10;|Alpha|35|40|");

    // Places that lie anywhere: the nearest one is taken however far it is.
    TUzel p1, p2;
    // The first end, 18;49, lies 10 degrees from p1 and about 10.1 from p2. The second, 18.1;49.1,
    // lies 10 from p2 and about 10.1 from p1. Each end so gets a different place, though neither
    // is close.
    p1.ID = 70;
    p1.ZemDelka = 8;
    p1.ZemSirka = 49;
    p2.ID = 80;
    p2.ZemDelka = 28.1;
    p2.ZemSirka = 49.1;
    TUkazateleNaUzly mista;
    mista.Pridej(&p1);
    mista.Pridej(&p2);
    THrana zpet;
    zpet.Profil->Pridej(9, 9);
    ASSERT_TRUE(zpet.NactiZTextu(radek, &mista));
    EXPECT_EQ(zpet.Uzel1, &p1);
    EXPECT_EQ(zpet.Uzel2, &p2);
    EXPECT_EQ(zpet.IDUzlu1, 70);
    EXPECT_EQ(zpet.IDUzlu2, 80);
    // Reading also enters the path in the lists of both places, where positions count from 1.
    EXPECT_EQ(p1.VratHranu(1), &zpet);
    EXPECT_EQ(p2.VratHranu(1), &zpet);
    EXPECT_EQ(body(*zpet.Profil), body(*vzor->Profil)) << "the line replaces the profile";
    EXPECT_EQ(zpet.SeznamLyze.Druhy(), std::vector<int>{10});
    EXPECT_EQ(zpet.Specialni, 1);
    // The line is written from the coordinates of the end places, so the original ones are needed
    // to get the same text back.
    zpet.Uzel1 = &u.a;
    zpet.Uzel2 = &u.b;
    EXPECT_EQ(zpet.PrevedNaText(), radek);
}

// Names and notes are not escaped in the line; a backslash in them stays text and does not move
// the fields after it (only the point lists are split at backslashes).
TEST(Hrana, JournalLineKeepsABackslashInNameAndNote)
{
    Usek u;
    u.h.Nazev = "Cesta A\\B";
    u.h.Text = "pozn\\x";
    u.h.Delka = 2.5;
    u.h.Tvar->Pridej(18.05, 49.05);
    const std::string radek = u.h.PrevedNaText();
    TUkazateleNaUzly mista;
    mista.Pridej(&u.a);
    mista.Pridej(&u.b);
    THrana zpet;
    ASSERT_TRUE(zpet.NactiZTextu(radek, &mista));
    EXPECT_EQ(zpet.Nazev, "Cesta A\\B");
    EXPECT_EQ(zpet.Text, "pozn\\x");
    EXPECT_DOUBLE_EQ(zpet.Delka, 2.5);
    // The shape stands behind the note in the line, so it would be misread if the backslash in the
    // note had split a field.
    ASSERT_EQ(zpet.Tvar->VratPocet(), 1);
    EXPECT_EQ(zpet.PrevedNaText(), radek);
}

TEST(Hrana, JournalLineWithoutPlacesLeavesTheEndsUnresolved)
{
    Usek u;
    const std::string radek = u.h.PrevedNaText();
    // Even without any texts the bars stay, because a field is recognised by its position.
    EXPECT_EQ(radek, "HRANA|-1|18;49|18.1;49.1|1|0|0|0||||0|||||0|||||||0|0|");

    TUzel staryKonec;
    THrana h;
    // An end left from earlier use. When no place is found the ID becomes -1 while the pointer
    // keeps its old value, so the ID is what tells whether the end was resolved.
    h.Uzel1 = &staryKonec;
    h.IDUzlu1 = 3;
    TUkazateleNaUzly prazdny;
    ASSERT_TRUE(h.NactiZTextu(radek, &prazdny));
    EXPECT_EQ(h.IDUzlu1, -1);
    EXPECT_EQ(h.IDUzlu2, -1);
    EXPECT_EQ(h.Uzel1, &staryKonec);
    EXPECT_EQ(staryKonec.VratPocetHran(), 0);

    // Only tourist stamps: the lookup skips them.
    TUzel znamka;
    znamka.Druh = 81;
    TUkazateleNaUzly znamky;
    znamky.Pridej(&znamka);
    ASSERT_TRUE(h.NactiZTextu(radek, &znamky));
    EXPECT_EQ(h.IDUzlu2, -1);
    EXPECT_EQ(znamka.VratPocetHran(), 0);
}

TEST(Hrana, JournalLineFaults)
{
    TUzel a;
    TUkazateleNaUzly mista;
    mista.Pridej(&a);
    // In order: a decimal comma in a coordinate, a missing latitude, a missing semicolon, an ID
    // that is no number, an empty value between two backslashes and a list ending in a backslash.
    // Journal lines are stricter than records, which accept the comma.
    for (const char* chybny : {"HRANA|1|18,5;49|", "HRANA|1|18;|", "HRANA|1|18|", "HRANA|x|", "HRANA|1|0;0|0;0|1|0|0|0||1\\\\2|", "HRANA|1|0;0|0;0|1|0|0|0||1\\|"}) {
        THrana h;
        EXPECT_FALSE(h.NactiZTextu(chybny, &mista)) << chybny;
        // A line can fail after its ends were found and the path entered at the place. The path
        // dies with this round of the loop, so the place must forget it first.
        a.OdstranVsechnyHrany();
    }
    THrana h;
    h.Delka = 9;
    EXPECT_TRUE(h.NactiZTextu("HRANA|3|0;0|0;0|5", &mista)) << "a piece after the last bar is dropped";
    EXPECT_DOUBLE_EQ(h.Delka, 9);
    EXPECT_EQ(h.ID, 3);
    // A text that ends before the first bar holds no fields and is accepted, here without a list
    // of places.
    EXPECT_TRUE(h.NactiZTextu("HRA", nullptr));
}

// The argument is the place travelled to. Without a profile the heights of the ends decide: 100 to
// 150 is a climb of 50 towards b and a descent of 50 towards a.
TEST(Hrana, ClimbAndDescentFollowTheDirectionOfTravel)
{
    Usek u;
    EXPECT_DOUBLE_EQ(u.h.SpocitejStoupani(&u.b), 50);
    EXPECT_DOUBLE_EQ(u.h.SpocitejKlesani(&u.b), 0);
    EXPECT_DOUBLE_EQ(u.h.SpocitejStoupani(&u.a), 0);
    EXPECT_DOUBLE_EQ(u.h.SpocitejKlesani(&u.a), 50);

    for (auto [d, v] : std::vector<std::pair<double, double>>{{0, 100}, {1, 300}, {2, 200}, {3, 150}})
        u.h.Profil->Pridej(d, v);
    // Towards b the heights run 100, 300, 200, 150: up 200, then down 100 and 50. Towards a the
    // same steps are walked backwards, so climb and descent change places.
    EXPECT_DOUBLE_EQ(u.h.SpocitejStoupani(&u.b), 200);
    EXPECT_DOUBLE_EQ(u.h.SpocitejKlesani(&u.b), 150);
    EXPECT_DOUBLE_EQ(u.h.SpocitejStoupani(&u.a), 150);
    EXPECT_DOUBLE_EQ(u.h.SpocitejKlesani(&u.a), 200);

    // Positions count from 1 in the direction of travel, so the first point towards a is the last
    // one stored. With four points, 0 and 5 are outside and give null.
    EXPECT_EQ(u.h.VratBodVeSmeru(1, *u.h.Profil, &u.b)->y, 100);
    EXPECT_EQ(u.h.VratBodVeSmeru(1, *u.h.Profil, &u.a)->y, 150);
    EXPECT_EQ(u.h.VratBodVeSmeru(0, *u.h.Profil, &u.a), nullptr);
    EXPECT_EQ(u.h.VratBodVeSmeru(5, *u.h.Profil, &u.a), nullptr);

    THrana bezKoncu;
    EXPECT_DOUBLE_EQ(bezKoncu.SpocitejStoupani(nullptr), 0);
}

// A path can be used if the switch of its type is on or if the switch of one of its ski kinds is
// on. Asking for marked paths rules out the first way, except for type 10. The one-way check comes
// on top of both and refuses entry at the second end; an unknown entry is not refused.
TEST(Hrana, Passability)
{
    Usek u;
    std::array<bool, 30> typy{};
    std::array<bool, 30> znaceni{};
    typy[3] = true;
    typy[10] = true;
    znaceni[4] = true;
    znaceni[11] = true;
    struct Pripad {
        int typ;
        std::vector<int> lyze;
        bool jednosmerka;
        const TUzel* vstup;
        bool jenZnacene;
        bool ocekavano;
    };
    for (const Pripad& p : std::vector<Pripad>{
             {3, {}, false, &u.a, false, true},
             {3, {}, false, &u.a, true, false},
             {10, {}, false, &u.a, true, true}, // a cable car needs no markings
             {5, {}, false, &u.a, false, false},
             {5, {2, 4}, false, &u.a, true, true},
             {5, {11}, false, &u.a, false, true},
             {5, {12}, false, &u.a, false, false}, // kinds above 11 never count
             {5, {-3}, false, &u.a, false, false},
             {3, {}, true, &u.b, false, false}, // one-way, entered at its second end
             {3, {}, true, &u.a, false, true},
             {5, {4}, true, &u.b, false, false},
             {3, {}, true, nullptr, false, true},
             {-1, {}, false, &u.a, false, false},
             {31, {}, false, &u.a, false, false},
         }) {
        // One path serves all rows, so both lists are emptied before the row's own kinds are
        // added.
        u.h.Typ = p.typ;
        u.h.SeznamLyze.Vyprazdni();
        for (int k : p.lyze)
            u.h.SeznamLyze.Pridej(k);
        u.h.SeznamPesi.Vyprazdni();
        // One-way is not a field of its own but a kind in the walking list.
        if (p.jednosmerka)
            u.h.SeznamPesi.Pridej(DruhPesiJednosmerka);
        EXPECT_EQ(u.h.ZjistiPruchodnost(p.vstup, typy, znaceni, p.jenZnacene), p.ocekavano)
            << "typ " << p.typ << " vstup " << (p.vstup == &u.b ? 2 : p.vstup ? 1 : 0);
    }
    // Short switch arrays are read only as far as they go.
    u.h.Typ = 3;
    u.h.SeznamLyze.Vyprazdni();
    u.h.SeznamLyze.Pridej(4);
    u.h.SeznamPesi.Vyprazdni();
    std::array<bool, 2> kratke{true, true};
    // Type 3 and kind 4 both lie beyond the two switches and count as off.
    EXPECT_FALSE(u.h.ZjistiPruchodnost(&u.a, kratke, kratke, false));
}

TEST(Hrana, NearestShapeSegment)
{
    Usek u;
    u.a.ZemDelka = 0;
    u.a.ZemSirka = 0;
    u.b.ZemDelka = 3;
    u.b.ZemSirka = 0;
    // Without shape points the path is one straight segment, so the answer is 1 wherever the point
    // lies.
    for (auto [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {5, 5}, {-9, 1e6}})
        EXPECT_EQ(u.h.NajdiNejblizsiUsek(x, y), 1);
    // The shape points lie between the ends, so the path now has three segments, 0 to 1, 1 to 2
    // and 2 to 3, numbered from 1.
    u.h.Tvar->Pridej(1, 0);
    u.h.Tvar->Pridej(2, 0);
    EXPECT_EQ(u.h.NajdiNejblizsiUsek(0.5, 0.1), 1);
    EXPECT_EQ(u.h.NajdiNejblizsiUsek(1.5, -0.1), 2);
    EXPECT_EQ(u.h.NajdiNejblizsiUsek(2.5, 0.1), 3);
    // All segments lie on one line, so the distance to the endless line would be 0 for each and
    // give 1. The answer 3 needs the distance to the segment itself.
    EXPECT_EQ(u.h.NajdiNejblizsiUsek(9, 0), 3);
    EXPECT_EQ(u.h.NajdiNejblizsiUsek(1, 0.5), 1) << "a tie goes to the earlier segment";
}

TEST(Hrana, NotesNamesAndAccessors)
{
    Usek u;
    EXPECT_EQ(u.h.VratPoznamku(), "");
    u.h.KratkaPoznamka = cp("úzká lávka");
    // The first letter is raised in the returned text, also for accented CP1250 letters, while the
    // stored note keeps its small letter.
    EXPECT_EQ(u.h.VratPoznamku(), cp("Úzká lávka"));
    u.h.KratkaPoznamka = cp("čistá voda");
    EXPECT_EQ(u.h.VratPoznamku(), cp("Čistá voda"));
    EXPECT_EQ(u.h.KratkaPoznamka, cp("čistá voda"));

    // A path without a name is called after its two ends.
    EXPECT_EQ(u.h.VratNazev(), "Alfa -> (8)");
    u.h.Nazev = "Hrebenovka";
    EXPECT_EQ(u.h.VratNazev(), "Hrebenovka");

    EXPECT_EQ(u.h.VratUzel(1), &u.a);
    EXPECT_EQ(u.h.VratUzel(2), &u.b);
    EXPECT_EQ(u.h.VratUzel(0), nullptr);
    EXPECT_EQ(u.h.VratUzel(3), nullptr);
    // A position other than 1 or 2 is ignored and must not disturb the existing ends; the same
    // holds for marking group 7 below.
    u.h.NastavUzel(3, nullptr);
    EXPECT_EQ(u.h.VratUzel(2), &u.b);
    u.h.NastavZnaceni(2, 4);
    u.h.NastavZnaceni(7, 9);
    EXPECT_EQ(u.h.VratZnaceni(2), 4);
    EXPECT_EQ(u.h.VratZnaceni(0), 0);
    EXPECT_EQ(u.h.VratZnaceni(4), 0);
    EXPECT_EQ(u.h.SeznamPesi.VratPocet(), 0) << "setting a kind leaves the list";
    EXPECT_EQ(u.h.VratSeznamZnaceni(3), &u.h.SeznamLyze);
    EXPECT_EQ(u.h.VratSeznamZnaceni(4), nullptr);
}

TEST(Hrana, ListRowShowsPicturesOnlyForKnownKinds)
{
    Usek u;
    const auto vzor = plnaCesta();
    vzor->Kopiruj(&u.h, false);
    u.h.Uzel1 = &u.a;
    u.h.Uzel2 = &u.b;
    platform::TRadek radek;
    // A leftover cell that must disappear when the row is filled.
    radek.PridejSubItem("stare", 5);
    u.h.ZobrazVSeznamu(radek);
    EXPECT_EQ(radek.Caption, "42");
    EXPECT_EQ(radek.Data, &u.h);
    EXPECT_EQ(radek.SubItems, (std::vector<std::string>{"Alfa", "(8)", "2.5", "", "", "", "E3 101", "Alpha", "Pozor, most", "2", "2"}));
    // -1 means no picture. The type picture is 133 plus the type in both rows that show one (3
    // gives 136, 11 gives 144), and the walking picture is 110 plus the kind (1 gives 111, 12
    // gives 122).
    EXPECT_EQ(radek.SubItemImages, (std::vector<int>{-1, -1, -1, 136, 111, 133, -1, -1, -1, -1, -1}));

    struct Pripad {
        int typ, pesi, lyze;
        std::array<int, 3> obrazky;
    };
    // Types 0 and 12, walking kinds 0 and 13 and ski kinds 0 and 11 lie just outside the known
    // ranges. The row is reused, so pictures from the case before must be reset to -1.
    for (const Pripad& p : std::vector<Pripad>{
             {0, 0, 0, {-1, -1, -1}},
             {11, 12, 10, {144, 122, 133}},
             {12, 13, 11, {-1, -1, -1}},
             {-4, -1, 400, {-1, -1, -1}},
         }) {
        u.h.Typ = p.typ;
        u.h.ZnaceniPesi = p.pesi;
        u.h.ZnaceniLyze = p.lyze;
        u.h.ZobrazVSeznamu(radek);
        EXPECT_EQ(radek.SubItemImage(3), p.obrazky[0]) << p.typ;
        EXPECT_EQ(radek.SubItemImage(4), p.obrazky[1]) << p.pesi;
        EXPECT_EQ(radek.SubItemImage(5), p.obrazky[2]) << p.lyze;
    }
}

TEST(Hrana, CopyInBothDirectionsGivesOwnPointLists)
{
    Usek u;
    const auto vzor = plnaCesta();
    vzor->Uzel1 = &u.a;
    vzor->Uzel2 = &u.b;
    std::unique_ptr<THrana> kopie(vzor->VytvorKopii());
    EXPECT_EQ(kopie->PrevedNaText(), vzor->PrevedNaText());
    EXPECT_EQ(zaznam(*kopie), zaznam(*vzor));
    EXPECT_NE(kopie->Profil.get(), vzor->Profil.get());
    EXPECT_NE(kopie->Tvar->Body()[0], vzor->Tvar->Body()[0]);
    // The one path counted is that of the fixture: the copy points to the same places but is not
    // entered in them.
    EXPECT_EQ(u.a.VratPocetHran(), 1) << "copying leaves the places' path lists";

    THrana cil;
    cil.Profil->Pridej(1, 1);
    // With true the path takes over the argument; with false, as below, it overwrites the
    // argument. Either way the old points of the target are replaced and not added to.
    cil.Kopiruj(kopie.get(), true);
    EXPECT_EQ(zaznam(cil), zaznam(*vzor));
    THrana prazdna;
    prazdna.Kopiruj(&cil, false);
    EXPECT_EQ(zaznam(cil), zaznam(THrana()));
    EXPECT_EQ(cil.Uzel1, nullptr);
    // Destroying the copy must leave the points of the original alive, which a shared list would
    // not.
    kopie.reset();
    EXPECT_EQ(vzor->Profil->VratPocet(), 2);
}

// ---------------------------------------------------------------------------------------------

namespace {

// Walks with the list's own cursor, so it moves the cursor and stops at the first null entry, even
// if paths follow.
std::vector<THrana*> poradi(TUkazateleNaHrany& seznam)
{
    std::vector<THrana*> v;
    for (THrana* h = seznam.VratPrvni(); h; h = seznam.VratDalsi())
        v.push_back(h);
    return v;
}

} // namespace

TEST(UkazateleNaHrany, CursorWalksForwardsAndBackwards)
{
    THrana a, b;
    TUkazateleNaHrany seznam;
    EXPECT_EQ(seznam.VratDalsi(), nullptr);
    EXPECT_EQ(seznam.VratPosledni(), nullptr);
    seznam.Pridej(&a);
    EXPECT_EQ(seznam.VratPrvni(), &a);
    // Stepping off either end unsets the cursor. From there VratDalsi keeps giving null and does
    // not start again at the first path.
    EXPECT_EQ(seznam.VratPredchozi(), nullptr);
    EXPECT_EQ(seznam.VratAktualni(), nullptr);
    EXPECT_EQ(seznam.VratDalsi(), nullptr);
    seznam.Pridej(&b);
    EXPECT_EQ(seznam.VratPosledni(), &b);
    EXPECT_EQ(seznam.VratPredchozi(), &a);
    EXPECT_EQ(seznam.VratAktualni(), &a);
    EXPECT_EQ(seznam.VratDalsi(), &b);
    EXPECT_EQ(seznam.VratDalsi(), nullptr);
    EXPECT_EQ(seznam.VratDalsi(), nullptr);
    EXPECT_EQ(seznam.VratPocet(), 2);
}

TEST(UkazateleNaHrany, LookupsSkipNullEntries)
{
    THrana a, b, c;
    a.ID = 3;
    b.ID = 11;
    c.ID = 3;
    TUkazateleNaHrany seznam;
    // The argument is a path to leave out of the search. -1 is the answer when no other path
    // remains.
    EXPECT_EQ(seznam.ZjistiNejvyssiID(nullptr), -1);
    seznam.Pridej(&a);
    EXPECT_EQ(seznam.ZjistiNejvyssiID(&a), -1);
    seznam.Pridej(nullptr);
    seznam.Pridej(&b);
    seznam.Pridej(&c);
    EXPECT_EQ(seznam.VratPocet(), 4);
    // Two paths have ID 3, and the earlier one is returned.
    EXPECT_EQ(seznam.NajdiPodleID(3), &a);
    EXPECT_EQ(seznam.NajdiPodleID(4), nullptr);
    EXPECT_EQ(seznam.ZjistiNejvyssiID(nullptr), 11);
    EXPECT_EQ(seznam.ZjistiNejvyssiID(&b), 3);
    EXPECT_EQ(seznam.VratAktualni(), nullptr);
    // A null entry ends a cursor loop early.
    EXPECT_EQ(poradi(seznam), std::vector<THrana*>{&a});

    seznam.VratPrvni();
    std::unique_ptr<TUkazateleNaHrany> kopie(seznam.VytvorKopii());
    // Copying leaves the source without a current path, although one was set just before. The copy
    // holds the same path pointers, nulls included.
    EXPECT_EQ(seznam.VratAktualni(), nullptr);
    EXPECT_EQ(kopie->VratPocet(), 4);
    EXPECT_EQ(kopie->VratPosledni(), &c);

    seznam.VratPosledni();
    // Takes the entry out without freeing the path, which here lives on the stack. The cursor
    // stood on it and is unset.
    seznam.OdstranPosledni();
    EXPECT_EQ(seznam.VratAktualni(), nullptr);
    EXPECT_EQ(seznam.VratPosledni(), &b);
}

TEST(UkazateleNaHrany, DeletingFreesEachPathOnce)
{
    // The ASan build proves that no path is freed twice and none is leaked.
    TUkazateleNaHrany seznam;
    auto a = new THrana;
    auto b = new THrana;
    for (THrana* h : {a, b, a, static_cast<THrana*>(nullptr), b})
        seznam.Pridej(h);
    seznam.VratPrvni();
    seznam.Smaz(a);
    // Both entries of a are gone and b, null, b remain, so no pointer to the freed path stays in
    // the list.
    EXPECT_EQ(seznam.VratPocet(), 3);
    EXPECT_EQ(seznam.VratAktualni(), nullptr);
    seznam.SmazVse();
    EXPECT_EQ(seznam.VratPocet(), 0);
    EXPECT_EQ(seznam.VratPrvni(), nullptr);
    // A path that was never in the list is freed as well, and null is accepted.
    seznam.Smaz(new THrana);
    seznam.Smaz(nullptr);

    // Deleting the path under the cursor unsets it; others leave it.
    THrana x;
    auto y = new THrana;
    seznam.Pridej(&x);
    seznam.Pridej(y);
    seznam.VratPrvni();
    seznam.Smaz(y);
    EXPECT_EQ(seznam.VratAktualni(), &x);
    // x is a local object, so it has to leave the list by removal; Smaz or SmazVse would free it.
    seznam.OdstranPosledni();
}

// Positions count from 0 here, unlike the path lists of the places, which count from 1.
TEST(VektorHran, IndexOutOfRangeGivesNull)
{
    THrana a;
    TVektorHran v;
    v.Pridej(&a);
    EXPECT_EQ(v.VratPocet(), 1);
    EXPECT_EQ(v.VratPolozku(0), &a);
    EXPECT_EQ(v.VratPolozku(1), nullptr);
    EXPECT_EQ(v.VratPolozku(-1), nullptr);
    EXPECT_TRUE(v.Obsahuje(&a));
    EXPECT_FALSE(v.Obsahuje(nullptr));
}
