// Tests of the area header, the neighbour list, the bounding box and the area file's load, link,
// merge and save.
#include "model/Oblast.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>
#include <filesystem>
#include <limits>
#include <algorithm>
#include <map>
#include <tuple>

#include "model/Data.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "platform/Radek.h"
#include "tools/gen/Generator.h"
#include "tests/model/OblastPriklad.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::ScratchDir;
using testsupport::writeFile;

namespace {

// Writes the hand-made area 123 into the folder.
void pripravPriklad(const fs::path& slozka)
{
    // The same two functions later give the expected bytes, so the files are written exactly as
    // they return them, with nothing added or converted.
    writeFile(slozka / "123.obl", priklad::soubor());
    writeFile(slozka / "123.dat", priklad::data());
}

// Loads the area named by zaklad and hands it to the caller. The check is EXPECT, not ASSERT, so a
// failed load is reported but the area is still returned and the calling test goes on with
// whatever was read. By default the paths are linked and the place and path groups are read.
std::unique_ptr<TOblast> nacti(const fs::path& slozka, const std::string& zaklad, bool propojit = true,
                               bool uplne = true)
{
    // The base name has to be set before Nacti, because the call gets just the folder and finds
    // the .obl and .dat files through that name.
    auto o = std::make_unique<TOblast>();
    o->NastavSoubor(zaklad);
    const auto v = o->Nacti(slozka, propojit, uplne);
    EXPECT_TRUE(v.Ok()) << v.Chyba;
    return o;
}

// Collects the places in list order. VratPrvni and VratDalsi move a position kept inside the list,
// so the walk is finished here and callers can loop over the copy while calling other list
// methods. The pointers are borrowed from the area and dangle once it, or the place, is deleted.
std::vector<TUzel*> mistaOblasti(TOblast& o)
{
    std::vector<TUzel*> v;
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi())
        v.push_back(u);
    return v;
}

// The same walk for paths. Propoj removes paths that lack an end, so a test has to call this again
// after linking instead of keeping an earlier result.
std::vector<THrana*> cestyOblasti(TOblast& o)
{
    std::vector<THrana*> v;
    for (THrana* h = o.Hrany->VratPrvni(); h; h = o.Hrany->VratDalsi())
        v.push_back(h);
    return v;
}

// Adds a place at longitude x and latitude y. An empty name is replaced by "M" and the ID, so ID 7
// becomes "M7"; a nameless place cannot be made through this helper. The test does not delete the
// place after Pridej, the list takes it over.
TUzel* pridejMisto(TOblast& o, int id, double x, double y, const std::string& nazev = {})
{
    auto* u = new TUzel;
    u->ID = id;
    u->ZemDelka = x;
    u->ZemSirka = y;
    u->Nazev = nazev.empty() ? "M" + std::to_string(id) : nazev;
    o.Uzly->Pridej(u);
    return u;
}

// Adds a path that knows its ends by ID alone. Uzel1 and Uzel2 stay unset until Propoj looks the
// IDs up, and a path whose ends cannot be found is dropped there.
THrana* pridejCestu(TOblast& o, int id, int od, int do_)
{
    auto* h = new THrana;
    h->ID = id;
    h->IDUzlu1 = od;
    h->IDUzlu2 = do_;
    o.Hrany->Pridej(h);
    return h;
}

// ---------------------------------------------------------------------------------------------

TEST(SpojOblasti, TextFormRoundTripsAndKeepsThreeDigits)
{
    // One neighbour is written as its ID, a letter for the side, the flag as 1 or 0, and a
    // semicolon. ID 5 with side 0 and the flag set gives "5S1;", ID 123 with side 3 gives
    // "123V0;".
    TSpojOblasti s;
    auto* a = new TSpojOblast;
    a->IDOblasti = 5;
    a->Poloha = 0;
    a->Priznak = true;
    // Priznak is left alone here, so the "0" in "123V0;" also checks that a new item starts
    // without the flag.
    auto* b = new TSpojOblast;
    b->IDOblasti = 123;
    b->Poloha = 3;
    s.Pridej(a);
    s.Pridej(b);
    EXPECT_EQ(s.PrevedNaText(), "5S1;123V0;");

    TSpojOblasti r;
    ASSERT_TRUE(r.NactiZTextu("5S1;123V0;"));
    ASSERT_EQ(r.VratPocet(), 2);
    EXPECT_EQ(r.VratPolozku(0)->IDOblasti, 5);
    EXPECT_EQ(r.VratPolozku(0)->Poloha, 0);
    EXPECT_TRUE(r.VratPolozku(0)->Priznak);
    EXPECT_EQ(r.VratPolozku(1)->IDOblasti, 123);
    EXPECT_EQ(r.VratPolozku(1)->Poloha, 3);
    EXPECT_FALSE(r.VratPolozku(1)->Priznak);
    // Asking one past the last item gives null, so callers can test the pointer instead of
    // comparing the index first.
    EXPECT_EQ(r.VratPolozku(2), nullptr);

    struct Pripad {
        std::string text;
        std::vector<std::tuple<int, int, bool>> spoje;
        bool ok;
    };
    // In each row ok tells whether the whole text was understood, and spoje what the list holds
    // afterwards. The two are separate: "5S1;abV0;" fails, yet the neighbour read before the bad
    // item stays in the list.
    const std::vector<Pripad> pripady = {
        {"000J1;", {{0, 1, true}}, true},
        {"7Z0;42J1", {{7, 2, false}, {42, 1, true}}, true}, // the last item needs no ';'
        {"1234V0;", {{123, 0, true}}, true},                // a fourth digit does not survive
        {"9X0;", {{9, 0, false}}, true},                     // an unknown side reads as north
        {"", {}, true},
        {"5S1;abV0;", {{5, 0, true}}, false},
        {";", {}, false},
    };
    for (const auto& p : pripady) {
        TSpojOblasti t;
        EXPECT_EQ(t.NactiZTextu(p.text), p.ok) << p.text;
        // The count is asserted before the loop, since the loop runs to the list's own count and
        // uses it to index the expected items.
        ASSERT_EQ(t.VratPocet(), static_cast<int>(p.spoje.size())) << p.text;
        for (int i = 0; i < t.VratPocet(); ++i) {
            EXPECT_EQ(t.VratPolozku(i)->IDOblasti, std::get<0>(p.spoje[static_cast<size_t>(i)])) << p.text;
            EXPECT_EQ(t.VratPolozku(i)->Poloha, std::get<1>(p.spoje[static_cast<size_t>(i)])) << p.text;
            EXPECT_EQ(t.VratPolozku(i)->Priznak, std::get<2>(p.spoje[static_cast<size_t>(i)])) << p.text;
        }
    }
}

// A neighbour knows its area by ID, so the row's caption has to be looked up among the given
// headers, while the side's name comes from the table of constants.
TEST(SpojOblasti, ListRowNamesTheNeighbourAndItsSide)
{
    TNazvyKonstant nazvy;
    nazvy.NastavVestavene();
    THlavickaOblasti a, b;
    a.ID = 5;
    a.Nazev = "Jeseníky";
    b.ID = 6;
    b.Nazev = "Beskydy";
    std::vector<THlavickaOblasti*> hlavicky{&a, &b};
    TSpojOblast s;
    s.IDOblasti = 6;
    s.Poloha = 3;
    platform::TRadek r;
    // The leftover text makes the row look used. The size of 1 checked below then proves that the
    // old sub-item was replaced and not joined by a second one.
    r.PridejSubItem("stary");
    s.ZobrazVSeznamu(r, nazvy, hlavicky);
    EXPECT_EQ(r.Caption, "Beskydy");
    ASSERT_EQ(r.SubItems.size(), 1u);
    EXPECT_EQ(r.SubItems[0], nazvy.NazevPolohySvu[3]);
    EXPECT_FALSE(r.SubItems[0].empty());
    EXPECT_EQ(r.Data, &s);
    // No header has ID 404, so the caption falls back to the number itself. The second call on the
    // same row also shows that an earlier name does not linger.
    s.IDOblasti = 404;
    s.ZobrazVSeznamu(r, nazvy, hlavicky);
    EXPECT_EQ(r.Caption, "404");
}

// Covers two lookups by number: the country name for a country code, and the header member that a
// field code of the file fills.
TEST(HlavickaOblasti, CountryNamesAndFieldParser)
{
    THlavickaOblasti h;
    EXPECT_EQ(h.ID, -1);
    EXPECT_EQ(h.Sousede->VratPocet(), 0);
    // The names are cp1250 bytes. The letters e and c after the first byte are written as escapes
    // too, because a hex escape takes in every hex digit that follows: "\xc8" directly before
    // "esko" would swallow the e. Codes 12 and -1 lie outside the named countries and give an
    // empty name, as 0 does.
    const std::map<int, std::string> staty = {
        {0, ""}, {1, "\xc8\x65sko"}, {2, "Slovensko"}, {7, "\xd8\x65\x63ko"}, {11, "Ukrajina"}, {12, ""}, {-1, ""}};
    for (const auto& [kod, nazev] : staty) {
        h.Stat = kod;
        EXPECT_EQ(h.VratNazevStatu(), nazev) << kod;
    }
    // A decimal comma is accepted, but a text that starts with the comma or has a letter after the
    // digits is refused. An unknown field code such as 99 counts as success, so a header with
    // extra fields still loads.
    EXPECT_TRUE(h.NactiPole(10, "49,5"));
    EXPECT_DOUBLE_EQ(h.Zapad, 49.5);
    EXPECT_FALSE(h.NactiPole(11, ",5"));
    EXPECT_FALSE(h.NactiPole(6, "12a"));
    EXPECT_TRUE(h.NactiPole(16, "4"));
    EXPECT_EQ(h.VratPocetFotek(), 4);
    EXPECT_TRUE(h.NactiPole(99, "cokoli"));
}

// The box comes from three sources in turn: a single place, the country when there are no places,
// and the extremes of places and path shapes together.
TEST(Oblast, BoundingBox)
{
    {
        TOblast o;
        // One place alone would give a box of no size, so it is widened by 0.03 degrees to each
        // side in longitude and 0.02 in latitude: 18.5 becomes 18.47 to 18.53 and 49.25 becomes
        // 49.23 to 49.27.
        pridejMisto(o, 1, 18.5, 49.25);
        o.SpocitejOkraje();
        EXPECT_DOUBLE_EQ(o.Zapad, 18.47);
        EXPECT_DOUBLE_EQ(o.Vychod, 18.53);
        EXPECT_DOUBLE_EQ(o.Jih, 49.23);
        EXPECT_DOUBLE_EQ(o.Sever, 49.27);
    }
    {
        TOblast o;
        // Without places, country 1 supplies a fixed box. These values are assigned, not computed,
        // so they are compared exactly.
        o.Stat = 1;
        o.SpocitejOkraje();
        EXPECT_EQ(o.Zapad, 12.2);
        EXPECT_EQ(o.Vychod, 18.8);
        EXPECT_EQ(o.Sever, 51.053763442);
        EXPECT_EQ(o.Jih, 48.56223118);
        o.Stat = 3;
        // For country 3 an area without places keeps the box it has. Setting Zapad to 1 first
        // makes that visible: it stays 1, and Vychod still holds 18.8 from the call before.
        o.Zapad = 1;
        o.SpocitejOkraje();
        EXPECT_EQ(o.Zapad, 1);
        EXPECT_EQ(o.Vychod, 18.8);
    }
    {
        // West of Greenwich and south of the equator the maxima are the real edges.
        TOblast o;
        pridejMisto(o, 1, -5.5, -10.25);
        pridejMisto(o, 2, -3.25, -12.5);
        THrana* h = pridejCestu(o, 1, 1, 2);
        // This shape point lies east of both places, so the east edge must come from the path: the
        // largest of -5.5, -3.25 and -2.75. A search that started its maximum at 0 would return 0
        // here.
        h->Tvar->Pridej(-2.75, -11);
        o.SpocitejOkraje();
        EXPECT_EQ(o.Zapad, -5.5);
        EXPECT_EQ(o.Vychod, -2.75);
        EXPECT_EQ(o.Sever, -10.25);
        EXPECT_EQ(o.Jih, -12.5);
    }
}

// The highest ID is counted from 0 upwards, so an empty list and a list holding just -4 both give
// 1, and IDs 3 and 7 give 8. A new ID is thus positive even beside negative ones.
TEST(Oblast, NewMediaIdIsOneAboveTheHighest)
{
    TOblast o;
    EXPECT_EQ(o.ZjistiNoveIDDat(), 1);
    auto* a = new TData;
    a->ID = -4;
    o.Media->Pridej(a);
    EXPECT_EQ(o.ZjistiNoveIDDat(), 1);
    for (int id : {3, 7}) {
        auto* d = new TData;
        d->ID = id;
        o.Media->Pridej(d);
    }
    EXPECT_EQ(o.ZjistiNoveIDDat(), 8);
}

// ---------------------------------------------------------------------------------------------

TEST(OblastSoubor, HandMadeAreaLoadsAndSavesBackByteForByte)
{
    ScratchDir d;
    pripravPriklad(d.path());
    auto o = nacti(d.path(), "123");

    EXPECT_EQ(o->ID, 123);
    // Texts stay in cp1250 in memory, which is why the expected strings hold raw bytes instead of
    // UTF-8 letters.
    EXPECT_EQ(o->Spravce, "Jan Nov\xe1k");
    EXPECT_EQ(o->DalsiText, "dal\x9a\xed text");
    ASSERT_EQ(o->Sousede->VratPocet(), 3);
    // An ID of 0 is a neighbour like the others and is neither skipped nor taken for the end of
    // the list.
    EXPECT_EQ(o->Sousede->VratPolozku(2)->IDOblasti, 0);
    EXPECT_EQ(o->Uzly->VratPocet(), 3);
    EXPECT_EQ(o->Hrany->VratPocet(), 3);
    ASSERT_EQ(o->Media->VratPocet(), 3);
    EXPECT_EQ(o->Media->VratPolozku(0)->Pozice, 0) << "the item at offset 0 is kept";
    EXPECT_EQ(o->Entity->VratPocet(), 3);
    // Data is tested before use because an area whose media file is missing has no stream at all,
    // which differs from a stream of zero bytes.
    ASSERT_TRUE(o->Data);
    EXPECT_EQ(std::string(o->Data->begin(), o->Data->end()), priklad::data());

    TUzel* babice = o->Uzly->NajdiPodleID(7);
    ASSERT_NE(babice, nullptr);
    EXPECT_EQ(babice->Svy->PrevedNaText(), "12-345;17-8;");
    EXPECT_EQ(babice->Media->VratPocet(), 2);
    EXPECT_EQ(babice->VratPocetHran(), 2);
    THrana* h = o->Hrany->NajdiPodleID(1);
    ASSERT_NE(h, nullptr);
    // These pointers exist because nacti links by default; the file itself stores nothing but the
    // IDs of the ends.
    EXPECT_EQ(h->Uzel1, babice);
    EXPECT_EQ(h->Uzel2, o->Uzly->NajdiPodleID(8));
    EXPECT_EQ(h->Tvar->VratPocet(), 2);
    EXPECT_EQ(h->Profil->VratPocet(), 3);

    // Saved in place and into another folder: the same bytes as the hand-made file.
    ScratchDir jinam;
    ASSERT_TRUE(o->Uloz(jinam.path())) ;
    EXPECT_EQ(readFile(jinam / "123.obl"), priklad::soubor());
    EXPECT_EQ(readFile(jinam / "123.dat"), priklad::data());
    // VytvorSoubor builds in memory the same bytes that Uloz puts on disk, so later tests can
    // compare saves without a folder.
    EXPECT_EQ(o->VytvorSoubor(), priklad::soubor());

    // The layout: 00 header 00, 01 places, 02 paths, 03 media, 04 objects, nothing after.
    const std::string s = readFile(jinam / "123.obl");
    // A record ends with a byte that tells what follows: 0x01 for another record of the group,
    // 0x00 for the end of the group. The header is a group of one record, so it is closed by 0x00
    // at once.
    const std::string hl = std::string(1, '\0') + priklad::zaznam(priklad::hlavicka(), '\0');
    ASSERT_GE(s.size(), hl.size());
    EXPECT_EQ(s.substr(0, hl.size()), hl);
    EXPECT_EQ(s[hl.size()], '\x01');
    const std::string mista = priklad::skupina('\x01', priklad::mista());
    // A group's length includes its closing byte, so the byte straight after the places has to be
    // the type byte of the next group.
    EXPECT_EQ(s[hl.size() + mista.size()], '\x02');
    EXPECT_EQ(s.back(), '\0');
}

// Builds an area in code instead of loading it, then checks the saved file against bytes put
// together by hand. Groups without items must leave no type byte behind.
TEST(OblastSoubor, PlacesAndPathsOnlyGiveExactlyHeaderPlacesPaths)
{
    TOblast o;
    o.ID = 5;
    o.NastavSoubor("5");
    TUzel* a = pridejMisto(o, 1, 15.5, 49.5, "A");
    TUzel* b = pridejMisto(o, 2, 15.75, 49.25, "B");
    THrana* h = pridejCestu(o, 1, 1, 2);
    h->Delka = 2.5;
    o.Propoj();
    ASSERT_EQ(h->Uzel1, a);
    ASSERT_EQ(h->Uzel2, b);
    ScratchDir d;
    // With backups off the folder Zaloha must not be created, which is checked after the save.
    o.ZalohovatOblast = false;
    ASSERT_TRUE(o.Uloz(d.path()));
    // No media stream: an empty media file, so that a media file of another version of the area
    // cannot stay beside the new area file.
    EXPECT_EQ(readFile(d / "5.dat"), "");
    EXPECT_FALSE(fs::exists(d / "Zaloha"));

    // The fields stand in the order in which they are saved, which is not numeric: 16 comes before
    // 9, and 15 before 10. Fields 6 and 7 count two places and one path. Fields 10 to 13 are the
    // west, north, east and south edges, filled although the test does not call SpocitejOkraje.
    std::string cekam(1, '\0');
    cekam += priklad::zaznam({{0, "5"}, {1, "0"}, {6, "2"}, {7, "1"}, {8, "0"}, {16, "0"}, {9, "0"},
                              {15, "0"}, {10, "15.5"}, {11, "49.5"}, {12, "15.75"}, {13, "49.25"}, {17, ""}},
                             '\0');
    std::string mista;
    // The second argument is the record's end byte: 0x01 after A because B follows, 0x00 after B
    // because it closes the group.
    a->UlozDoSouboru(mista, 0x01);
    b->UlozDoSouboru(mista, 0x00);
    std::string cesty;
    h->UlozDoSouboru(cesty, 0x00);
    cekam += '\x01' + mista + '\x02' + cesty;
    EXPECT_EQ(readFile(d / "5.obl"), cekam);
}

// Follows a leftover media file through a save and a new load, for an area that has no media
// stream of its own.
TEST(OblastUlozeni, AnAreaWithoutMediaReplacesAForeignMediaFileByAnEmptyOne)
{
    ScratchDir d;
    testsupport::writeFile(d / "5.dat", "media of another version");
    TOblast o;
    o.NastavSoubor("5");
    o.UkladatReport = false;
    pridejMisto(o, 1, 15.5, 49.5, "A");
    ASSERT_FALSE(o.Data);
    ASSERT_TRUE(o.Uloz(d.path()));
    EXPECT_EQ(readFile(d / "5.dat"), "");
    // The backup holds the empty file just written, not the foreign text that lay there before:
    // copies in Zaloha mirror the new save.
    EXPECT_EQ(readFile(d / "Zaloha" / "5.dat"), "");
    TOblast znovu;
    znovu.NastavSoubor("5");
    ASSERT_TRUE(znovu.Nacti(d.path(), true, true));
    // A media file of zero bytes loads as an existing stream of size 0, unlike a missing file,
    // which leaves Data unset.
    ASSERT_TRUE(znovu.Data);
    EXPECT_EQ(znovu.Data->size(), 0u);
}

// Goes through the switches of Nacti and the ways a load can be refused, from a partial load to
// names and files that cannot be opened.
TEST(OblastSoubor, OptionsOfLoading)
{
    ScratchDir d;
    pripravPriklad(d.path());

    // Without the place and path groups the lists keep what they had; media and objects load.
    TOblast o;
    o.NastavSoubor("123");
    // This place is not in the file. If the place group were read or the list cleared, the count
    // below would not stay at 1.
    pridejMisto(o, 555, 1, 1);
    ASSERT_TRUE(o.Nacti(d.path(), false, false));
    EXPECT_EQ(o.Uzly->VratPocet(), 1);
    EXPECT_EQ(o.Hrany->VratPocet(), 0);
    EXPECT_EQ(o.Media->VratPocet(), 3);
    EXPECT_EQ(o.Entity->VratPocet(), 3);
    EXPECT_EQ(o.ID, 123);

    // Loading a named file skips its header.
    TOblast p;
    p.NastavSoubor("123");
    // The ID and name are set beforehand, so the checks can tell a skipped header from one that
    // was read: the file would bring ID 123.
    p.ID = 77;
    p.Nazev = "moje";
    ASSERT_TRUE(p.Nacti(d.path(), true, true, d / "123.obl"));
    EXPECT_EQ(p.ID, 77);
    EXPECT_EQ(p.Nazev, "moje");
    EXPECT_EQ(p.Uzly->VratPocet(), 3);

    // A media file that is missing leaves the area without a stream; the records stay.
    fs::remove(d / "123.dat");
    // nacti expects the load to succeed, so this also proves that a missing media file is no
    // error.
    auto q = nacti(d.path(), "123");
    EXPECT_FALSE(q->Data);
    EXPECT_EQ(q->Media->VratPocet(), 3);

    // A base name that could name files elsewhere is refused.
    for (const std::string zaklad : {"", "../123", "..", "1/2", "..\\1"}) {
        TOblast z;
        // NastavSoubor takes the name without complaint; the refusal comes from each call that
        // would build a path from it. Loading, saving, merging and reading a header are therefore
        // all tried.
        z.NastavSoubor(zaklad);
        EXPECT_FALSE(z.Nacti(d.path(), true, true).Otevreno) << zaklad;
        EXPECT_FALSE(z.Uloz(d.path()).Ok()) << zaklad;
        EXPECT_FALSE(z.PripojOblast(nullptr, 10, d.path(), zaklad).Otevreno) << zaklad;
        THlavickaOblasti h;
        EXPECT_FALSE(h.NactiHlavicku(d.path(), zaklad).Otevreno) << zaklad;
    }
    // The save under "../123" would have landed here, beside the scratch folder.
    EXPECT_FALSE(fs::exists(d.path().parent_path() / "123.obl"));

    // A file that cannot be opened says so and changes nothing.
    TOblast r;
    r.NastavSoubor("999");
    const auto v = r.Nacti(d.path(), true, true);
    EXPECT_FALSE(v.Otevreno);
    EXPECT_FALSE(v.Chyba.empty());
}

// The three places share one name and their IDs come as 2, 1, 3, so sorting by ID or putting equal
// names in reverse would show. The header's counts and box have to agree with the places, because
// the save works them out anew and the whole file is compared.
TEST(OblastSoubor, PlacesOfTheSameNameKeepTheirOrderThroughLoadAndSave)
{
    std::string s = std::string(1, '\0') + priklad::zaznam({{0, "1"}, {1, "0"}, {6, "3"}, {7, "0"}, {8, "0"},
                                                            {16, "0"}, {9, "0"}, {15, "0"}, {10, "15.1"},
                                                            {11, "49.3"}, {12, "15.3"}, {13, "49.1"}, {17, ""}},
                                                           '\0');
    s += priklad::skupina('\x01', {{{0, "2"}, {1, "Lhota"}, {2, "0"}, {3, "0"}, {4, "15.1"}, {5, "49.1"}, {7, "5"}},
                                   {{0, "1"}, {1, "Lhota"}, {2, "0"}, {3, "0"}, {4, "15.2"}, {5, "49.2"}, {7, "5"}},
                                   {{0, "3"}, {1, "Lhota"}, {2, "0"}, {3, "0"}, {4, "15.3"}, {5, "49.3"}, {7, "5"}}});
    ScratchDir d;
    writeFile(d / "1.obl", s);
    auto o = nacti(d.path(), "1");
    std::vector<int> id;
    for (TUzel* u : mistaOblasti(*o))
        id.push_back(u->ID);
    EXPECT_EQ(id, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(o->VytvorSoubor(), s);
}

// A nameless place is called "(ID)" when names are compared: the same name as a place named so
// and as another nameless place of its ID, so all keep the file's order.
TEST(OblastSoubor, NamelessPlacesCompareByTheirIdTextWhileLoading)
{
    // Names (null: none) and IDs of places in file order, at 15.1 / 49.1, 15.2 / 49.2 ...
    const std::vector<std::vector<std::pair<const char*, const char*>>> pripady = {
        {{nullptr, "5"}, {"(5)", "8"}, {nullptr, "5"}, {nullptr, "6"}},
        {{"(7)", "2"}, {nullptr, "7"}, {"(7)", "3"}},
    };
    // In the first case the names compare as "(5)", "(5)", "(5)", "(6)", which is already in
    // order. If a missing name counted as empty, the nameless places would move ahead of the one
    // called "(5)" and the saved bytes would differ.
    for (const auto& pripad : pripady) {
        std::vector<priklad::Zaznam> mista;
        std::vector<double> ocekavane;
        for (const auto& [nazev, id] : pripad) {
            // Place number n gets longitude 15.n and latitude 49.n; substr(3) takes the digit
            // after "15." for the latitude. This works for up to nine places, after which the text
            // order and the number order part.
            const std::string x = "15." + std::to_string(mista.size() + 1);
            priklad::Zaznam z = {{0, id}, {2, "0"}, {3, "0"}, {4, x}, {5, "49." + x.substr(3)}, {7, "5"}};
            if (nazev)
                z.insert(z.begin() + 1, {1, nazev});
            mista.push_back(z);
            ocekavane.push_back(std::stod(x));
        }
        // Coordinates grow with the position, so the last place gives the east and north edges of
        // the header's box and the first place the west and south ones.
        const std::string posledni = "15." + std::to_string(mista.size());
        const std::string s = std::string(1, '\0')
                            + priklad::zaznam({{0, "1"}, {1, "0"}, {6, std::to_string(mista.size())}, {7, "0"},
                                               {8, "0"}, {16, "0"}, {9, "0"}, {15, "0"}, {10, "15.1"}, {11, "49." + posledni.substr(3)},
                                               {12, posledni}, {13, "49.1"}, {17, ""}},
                                              '\0')
                            + priklad::skupina('\x01', mista);
        ScratchDir d;
        writeFile(d / "1.obl", s);
        const auto o = nacti(d.path(), "1");
        EXPECT_EQ(o->VytvorSoubor(), s);
        const auto nactena = mistaOblasti(*o);
        ASSERT_EQ(nactena.size(), ocekavane.size());
        // IDs and names repeat within a case, so the longitude is what identifies a place.
        for (std::size_t i = 0; i < nactena.size(); ++i)
            EXPECT_EQ(nactena[i]->ZemDelka, ocekavane[i]) << "place " << i;
    }
}

// An item with a negative offset cannot point into the media stream and is skipped without failing
// the load. Offset 0 is valid, so item 1 has to stay.
TEST(OblastSoubor, MediaItemsWithNegativeOffsetsAreDroppedOthersKept)
{
    // A header may be this short: the ID and an empty neighbour text are enough for the area to
    // load.
    std::string s = std::string(1, '\0') + priklad::zaznam({{0, "1"}, {17, ""}}, '\0');
    s += priklad::skupina('\x03', {{{0, "1"}, {1, "0"}, {2, "3"}, {3, "2"}, {4, "a"}},
                                   {{0, "2"}, {1, "-1"}, {2, "3"}, {3, "2"}, {4, "b"}},
                                   {{0, "3"}, {1, "3"}, {2, "3"}, {3, "2"}, {4, "c"}}});
    ScratchDir d;
    writeFile(d / "1.obl", s);
    auto o = nacti(d.path(), "1");
    ASSERT_EQ(o->Media->VratPocet(), 2);
    EXPECT_EQ(o->Media->VratPolozku(0)->ID, 1);
    EXPECT_EQ(o->Media->VratPolozku(1)->ID, 3);
}

TEST(OblastSoubor, ObjectWithoutNameDisplayGetsTheDefaultOfItsKind)
{
    std::string s = std::string(1, '\0') + priklad::zaznam({{0, "1"}, {17, ""}}, '\0');
    // Without field 6 the display is chosen from the kind: fields 2 and 3 of 0 and 3 give 2, 0 and
    // 0 give 1, 1 and 9 give 3. The fourth object has the kind of the second but states 3 itself,
    // and that value wins over the default of 1.
    s += priklad::skupina('\x04', {{{0, "1"}, {2, "0"}, {3, "3"}, {5, ""}},
                                   {{0, "2"}, {2, "0"}, {3, "0"}, {5, ""}},
                                   {{0, "3"}, {2, "1"}, {3, "9"}, {5, ""}},
                                   {{0, "4"}, {2, "0"}, {3, "0"}, {6, "3"}, {5, ""}}});
    ScratchDir d;
    writeFile(d / "1.obl", s);
    auto o = nacti(d.path(), "1");
    std::vector<int> zobrazeni;
    for (TEntita* e = o->Entity->VratPrvni(); e; e = o->Entity->VratDalsi())
        zobrazeni.push_back(e->ZobrazeniNazvu);
    EXPECT_EQ(zobrazeni, (std::vector<int>{2, 1, 3, 3}));
}

// A type byte 0x05 starts a route section. The loader does not parse it but returns the offset
// where it begins, so the caller can go on from there.
TEST(OblastSoubor, RouteSectionStopsLoadingAndLinksOnlyWhenAskedFully)
{
    std::string s = priklad::soubor();
    s += '\x05';
    // Taken after the type byte is added, so the expected offset is that of the first byte behind
    // 0x05.
    const std::size_t usek = s.size();
    // The length is given because the text contains a zero byte. The literal is split because
    // "\x007" would be read as a single character.
    s += std::string("\x00" "7\x01", 3);
    struct Pripad {
        bool propojit, uplne, propojeno;
    };
    // Linking needs both switches. With linking off the paths load but have no end pointers; with
    // the place and path groups left out there is nothing to link.
    for (const Pripad p : {Pripad{true, true, true}, Pripad{true, false, false}, Pripad{false, true, false}}) {
        ScratchDir d;
        writeFile(d / "123.dat", priklad::data());
        TOblast o;
        o.NastavSoubor("123");
        const auto v = o.NactiData(s, d.path(), p.propojit, p.uplne, true);
        ASSERT_TRUE(v.Ok()) << v.Chyba;
        EXPECT_EQ(v.UsekTras, usek);
        EXPECT_FALSE(o.Data) << "the media file is not read with a route section";
        THrana* h = o.Hrany->NajdiPodleID(1);
        // Without the full load the path group is skipped, h is null and there is nothing to look
        // at.
        if (p.uplne) {
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(h->Uzel1 != nullptr, p.propojeno);
        }
    }
    // Without a route section the offset says so.
    TOblast o;
    o.NastavSoubor("123");
    // The folder does not exist, which is harmless here because a media file that is absent does
    // not fail the load.
    EXPECT_EQ(o.NactiData(priklad::soubor(), "/nonexistent", false, true, true).UsekTras, TVysledekNacteni::kBezTras);
}

TEST(OblastSoubor, OldValueMarkerReadsAsThirty)
{
    // The marker turns into 30, whatever stands before it is dropped, and digits after it are
    // appended. So "18.$928225" gives 30 followed by 5, which is 305, and "1218.$92822" gives 30
    // and not 1230. The plain "12" shows that other values are left alone.
    const std::vector<std::pair<std::string, double>> pripady = {
        {"18.$92822", 30}, {"18.$928225", 305}, {"1218.$92822", 30}, {"12", 12}};
    for (const auto& [hodnota, vyska] : pripady) {
        std::string s = std::string(1, '\0') + priklad::zaznam({{0, "1"}, {17, ""}}, '\0');
        s += priklad::skupina('\x01', {{{0, "1"}, {2, hodnota}, {7, "5"}}});
        TOblast o;
        o.NastavSoubor("1");
        ASSERT_TRUE(o.NactiData(s, "/nonexistent", false, true, true)) << hodnota;
        ASSERT_EQ(o.Uzly->VratPocet(), 1);
        EXPECT_EQ(o.Uzly->VratPrvni()->Vyska, vyska) << hodnota;
    }
}

// Point lists of paths are read value by value: each value converts like any real of the file
// (a decimal comma, the old marker), an odd count leaves the placeholder in the last point, a
// second list field of the same code goes on from the first, and a value that does not convert
// stops loading with the field and the value's own byte offset.
TEST(OblastSoubor, PathPointListsReadEveryValueInOrder)
{
    using Body = std::vector<std::pair<double, double>>;
    constexpr double Z = ZastupnaHodnota;
    struct Pripad {
        const char* co;
        std::vector<priklad::Pole> pole; // fields after the path's ID and ends
        Body tvar, profil;
        const char* spatne = nullptr; // bytes at the refused value, when loading fails
        std::size_t posun = 0;        // from those bytes to the value's first byte
    };
    std::string dlouhy;
    Body dlouhe;
    // Gives 600 points, or 1200 values, in one field. Quarters and halves have exact binary forms,
    // so the results can be compared with ==. Point 2, for example, is 2.25 and -2.5.
    for (int i = 0; i < 600; ++i) {
        dlouhy += (i ? "|" : "") + std::to_string(i) + ".25|-" + std::to_string(i) + ".5";
        dlouhe.push_back({i + 0.25, -i - 0.5});
    }
    // Values written here with '|' are parted by the byte 0x03 in the file. In "second field goes
    // on", 1|2|3 leaves the point (3, Z) open, the 4 of the next field completes it and 5 opens a
    // third point. In "placeholder value", the second number puts Z back into y, so 5 overwrites
    // it and 6 starts the next point.
    const std::vector<Pripad> pripady = {
        {"pairs", {{9, "16.5|49.25|16.75|49.5", true}}, {{16.5, 49.25}, {16.75, 49.5}}, {}},
        {"odd count", {{9, "1|2|3", true}}, {{1, 2}, {3, Z}}, {}},
        {"one value", {{9, "7"}}, {{7, Z}}, {}},
        {"decimal comma and old marker", {{9, "16,5|18.$92822|-0,25|1e2", true}}, {{16.5, 30}, {-0.25, 100}}, {}},
        {"blanks and a plus sign", {{9, " 5|+6|.5|7 ", true}}, {{5, 6}, {0.5, 7}}, {}},
        {"second field goes on", {{9, "1|2|3", true}, {9, "4|5", true}}, {{1, 2}, {3, 4}, {5, Z}}, {}},
        {"shape and profile", {{8, "0|300|1.5|320", true}, {9, "16|49", true}}, {{16, 49}}, {{0, 300}, {1.5, 320}}},
        {"long list", {{9, dlouhy, true}}, dlouhe, {}},
        // A value equal to the placeholder leaves its point open for the value after it.
        {"placeholder value", {{9, "1|1.1754943508222875E-38|5|6|7", true}}, {{1, 5}, {6, 7}}, {}},
        {"placeholder value late", {{9, "1|2|3|1.1754943508222875E-38|4|5|6", true}}, {{1, 2}, {3, 4}, {5, 6}}, {}},
        {"bad value inside", {{9, "1|2|x3|4", true}}, {}, {}, "x3"},
        {"empty value inside", {{9, "1|2||4", true}}, {}, {}, "\x03\x03", 1},
        {"infinite value", {{8, "0|1e999", true}}, {}, {}, "1e999"},
    };
    const std::string hl = std::string(1, '\0') + priklad::zaznam({{0, "1"}, {17, ""}}, '\0');
    for (const auto& p : pripady) {
        priklad::Zaznam z = {{0, "5"}, {1, "1"}, {2, "2"}};
        z.insert(z.end(), p.pole.begin(), p.pole.end());
        // A name placed after the lists proves that reading a list stops exactly at its end: one
        // byte too many or too few would spoil this field.
        z.push_back({21, "N"});
        const std::string data = hl + priklad::skupina('\x02', {z});
        TOblast o;
        o.NastavSoubor("1");
        const auto v = o.NactiData(data, "/nonexistent", false, true, true);
        if (p.spatne) {
            EXPECT_FALSE(v.Ok()) << p.co;
            EXPECT_NE(v.Chyba.find(std::string(p.pole.back().kod == 8 ? "pole 8" : "pole 9")), std::string::npos)
                << p.co << ": " << v.Chyba;
            // The offset counts from the start of the file, not of the field or record. The
            // closing bracket is part of the searched text so that offset 12 cannot match a
            // message that says 123.
            const std::string kde = "bajt " + std::to_string(data.find(p.spatne) + p.posun) + ")";
            EXPECT_NE(v.Chyba.find(kde), std::string::npos) << p.co << ": " << v.Chyba;
            // A path whose record fails partway is not added, so no half-read path remains in the
            // list.
            EXPECT_EQ(o.Hrany->VratPocet(), 0) << p.co;
            continue;
        }
        ASSERT_TRUE(v.Ok()) << p.co << ": " << v.Chyba;
        ASSERT_EQ(o.Hrany->VratPocet(), 1) << p.co;
        THrana* h = o.Hrany->VratPrvni();
        EXPECT_EQ(h->Nazev, "N") << p.co << ": the fields after the list are read";
        for (const auto& [seznam, ocekavane] : {std::pair{h->Tvar.get(), p.tvar}, std::pair{h->Profil.get(), p.profil}}) {
            ASSERT_EQ(seznam->VratPocet(), static_cast<int>(ocekavane.size())) << p.co;
            for (std::size_t i = 0; i < ocekavane.size(); ++i) {
                EXPECT_EQ(seznam->Body()[i]->x, ocekavane[i].first) << p.co << " " << i;
                EXPECT_EQ(seznam->Body()[i]->y, ocekavane[i].second) << p.co << " " << i;
            }
        }
    }
    // A list that ends the file loads; cut inside it, the file says where it ends.
    const std::string cela = hl + priklad::skupina('\x02', {{{0, "5"}, {1, "1"}, {2, "2"}, {9, "1|2|3|4", true}}});
    {
        TOblast o;
        o.NastavSoubor("1");
        const auto v = o.NactiData(cela, "/nonexistent", false, true, true);
        EXPECT_TRUE(v.Ok()) << v.Chyba;
        ASSERT_EQ(o.Hrany->VratPocet(), 1);
        EXPECT_EQ(o.Hrany->VratPrvni()->Tvar->VratPocet(), 2);
    }
    // Cuts from the first separator to one byte short of the whole. A cut to n bytes leaves
    // offsets 0 to n - 1, so the message has to name n as the place where data ran out.
    for (std::size_t n = cela.find('\x03'); n < cela.size(); ++n) {
        TOblast o;
        o.NastavSoubor("1");
        const auto v = o.NactiData(std::string_view(cela).substr(0, n), "/nonexistent", false, true, true);
        EXPECT_NE(v.Chyba.find("bajt " + std::to_string(n) + ")"), std::string::npos) << n << ": " << v.Chyba;
    }
}

// A media file that is no regular file (a link to a device without end, a FIFO without writer)
// is refused at once with a message, not read until memory runs out or a writer comes.
TEST(OblastSoubor, MediaFileThatIsNoRegularFileIsRefused)
{
    for (const char* druh : {"link to /dev/zero", "fifo"}) {
        ScratchDir d;
        // The area file is complete and regular, so any failure below is due to the media file.
        writeFile(d / "123.obl", priklad::soubor());
        if (std::string(druh) == "fifo")
            ASSERT_EQ(::mkfifo((d / "123.dat").c_str(), 0600), 0);
        else
            fs::create_symlink("/dev/zero", d / "123.dat");
        TOblast o;
        o.NastavSoubor("123");
        const auto v = o.Nacti(d.path(), true, true);
        EXPECT_FALSE(v.Ok()) << druh;
        // The message has to name the .dat file, since the .obl file beside it is readable.
        EXPECT_NE(v.Chyba.find("123.dat"), std::string::npos) << druh << ": " << v.Chyba;
        EXPECT_FALSE(o.Data) << druh;
    }
}

TEST(OblastSoubor, MalformedFilesGiveAnErrorSayingWhat)
{
    const std::string dobry = priklad::soubor();
    const std::string hl = std::string(1, '\0') + priklad::zaznam({{0, "1"}, {17, ""}}, '\0');
    struct Pripad {
        const char* co;
        std::string data;
        const char* vChybe;
    };
    // Each row breaks one thing, and vChybe is a piece the message must contain: the field code,
    // the group type or the word for a byte offset. For the empty file the piece is an empty
    // string, which is found in any message, so there the failed result alone is checked.
    const std::vector<Pripad> pripady = {
        {"not a number in a place", hl + priklad::skupina('\x01', {{{0, "x1"}, {7, "5"}}}), "pole 0"},
        {"not a number in a path length", hl + priklad::skupina('\x02', {{{0, "1"}, {3, "1.2.3"}, {7, ""}}}), "pole 3"},
        {"not a number in the header", std::string(1, '\0') + priklad::zaznam({{0, "12x"}, {17, ""}}, '\0'), "pole 0"},
        {"bad neighbour text", std::string(1, '\0') + priklad::zaznam({{0, "1"}, {17, "xyS1;"}}, '\0'), "pole 17"},
        {"not a number in a media offset", hl + priklad::skupina('\x03', {{{0, "1"}, {1, "abc"}, {4, "a"}}}), "pole 1"},
        {"unknown group type", hl + std::string("\x07\x00" "1\x00", 4), "7"},
        {"truncated in a value", dobry.substr(0, dobry.size() - 3), "bajt"},
        {"truncated after a record end", hl + "\x01" + priklad::zaznam({{0, "1"}, {7, "5"}}, '\x01'), "bajt"},
        {"type byte without records", hl + "\x02", "bajt"},
        {"empty file", "", ""},
    };
    for (const auto& p : pripady) {
        TOblast o;
        o.NastavSoubor("1");
        const auto v = o.NactiData(p.data, "/nonexistent", true, true, true);
        EXPECT_FALSE(v.Ok()) << p.co;
        // Otevreno is true because the bytes were there to read. It separates a file with bad
        // content from one that could not be opened.
        EXPECT_TRUE(v.Otevreno) << p.co;
        EXPECT_NE(v.Chyba.find(p.vChybe), std::string::npos) << p.co << ": " << v.Chyba;
    }
    // Every cut of a good file either says what is wrong or, cut right after a group, loads.
    for (std::size_t n = 0; n < dobry.size(); ++n) {
        // Just one direction can be asserted: a successful load means the cut fell after a 0x00,
        // but a 0x00 is also the code of field 0, so not each such cut loads. With n at 0 the load
        // fails, as the empty file above does, and dobry[n - 1] is not evaluated.
        TOblast o;
        o.NastavSoubor("1");
        const auto v = o.NactiData(std::string_view(dobry).substr(0, n), "/nonexistent", true, true, true);
        if (v.Ok())
            EXPECT_EQ(dobry[n - 1], '\0') << n;
        else
            EXPECT_FALSE(v.Chyba.empty()) << n;
    }
}

// A record that becomes an object must carry its ID, and a file must start with its header:
// otherwise a byte or two per record (or a file of one byte) would load as objects, or as an
// area of ID -1, many times the file's size. The refusal names the record and its first byte.
TEST(OblastSoubor, RecordsWithoutTheirIdAndFilesWithoutTheHeaderAreRefused)
{
    const std::string hl = std::string(1, '\0') + priklad::zaznam({{0, "1"}, {17, ""}}, '\0');
    const std::string misto = priklad::zaznam({{0, "1"}, {1, "A"}}, '\x01');
    struct Pripad {
        const char* co;
        std::string data;
        const char* vChybe;
    };
    // The short header takes bytes 0 to 5 and the group's type byte is at 6, so a first record
    // starts at 7. misto is 6 bytes long: code, "1", separator, code, "A", end byte. The second
    // place therefore starts at 13.
    const std::vector<Pripad> pripady = {
        {"a place without its ID", hl + priklad::skupina('\x01', {{{1, "A"}, {7, "5"}}}),
         "(místo, bajt 7)"},
        {"the second place without its ID", hl + "\x01" + misto + priklad::zaznam({{1, "B"}}, '\0'),
         "(místo, bajt 13)"},
        {"a path without its ID", hl + priklad::skupina('\x02', {{{1, "1"}, {2, "2"}}}), "(cesta, bajt 7)"},
        {"a media item without its ID", hl + priklad::skupina('\x03', {{{1, "0"}, {2, "0"}}}),
         "(médium, bajt 7)"},
        {"an object without its ID", hl + priklad::skupina('\x04', {{{1, "Les"}}}), "(objekt, bajt 7)"},
        {"a run of record ends", hl + "\x01" + std::string(100000, '\x01'), "(místo, bajt 7)"},
        {"one byte 0x05", std::string(1, '\x05'), "nezačíná hlavičkou"},
        {"places first", std::string(1, '\x01') + misto, "nezačíná hlavičkou"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        TOblast o;
        o.NastavSoubor("1");
        const auto v = o.NactiData(p.data, "/nonexistent", true, true, true);
        EXPECT_FALSE(v.Ok());
        // A file that consists of 0x05 alone must not be reported as having a route section,
        // although that byte opens one after a proper header.
        EXPECT_EQ(v.UsekTras, TVysledekNacteni::kBezTras);
        // Messages are in cp1250 while the expected pieces are UTF-8 literals of this source, so
        // the message is converted before the search.
        EXPECT_NE(platform::cp1250ToUtf8(v.Chyba).find(p.vChybe), std::string::npos) << platform::cp1250ToUtf8(v.Chyba);
        // One place can remain, the good one read before the faulty second record. The run of
        // 100000 record ends must not leave a place for each byte.
        EXPECT_LE(o.Uzly->VratPocet(), 1);
    }
}

// Every number the loader accepts is saved as a text it reads again, up to the largest double:
// an area that opened and was saved must open again.
TEST(OblastSoubor, EveryValueThatLoadsSavesAsTextThatLoadsAgain)
{
    const std::string hl = std::string(1, '\0') + priklad::zaznam({{0, "1"}, {2, "Okraj"}, {17, ""}}, '\0');
    // The danger lies in rounding at the top of the range. The largest double cut to 15 digits
    // reads 1.79769313486232E308, which is beyond what a double can hold, and a value that becomes
    // infinite is refused on loading.
    const std::vector<std::pair<std::string, double>> pripady = {
        {"1.7976931348623157E308", std::numeric_limits<double>::max()},
        {"-1.7976931348623157e308", -std::numeric_limits<double>::max()},
        {"1.7976931348623155E308", 1.7976931348623155e308},
        {"1.79769313486231E308", 1.79769313486231e308},
        {"4.9E-324", 4.9e-324},
        {"2.2250738585072014E-308", 2.2250738585072014e-308},
        {"49,5", 49.5},
    };
    for (const auto& [text, cislo] : pripady) {
        SCOPED_TRACE(text);
        TOblast o;
        o.NastavSoubor("1");
        ASSERT_TRUE(o.NactiData(hl + priklad::skupina('\x01', {{{0, "1"}, {4, text}, {5, text}}}), "/nonexistent", true,
                                true, true));
        const std::string ulozeno = o.VytvorSoubor();
        TOblast znovu;
        znovu.NastavSoubor("1");
        const auto v = znovu.NactiData(ulozeno, "/nonexistent", true, true, true);
        ASSERT_TRUE(v.Ok()) << platform::cp1250ToUtf8(v.Chyba);
        ASSERT_EQ(znovu.Uzly->VratPocet(), 1);
        // The ratio is compared because the values span the whole range of a double, where one
        // absolute tolerance would be useless. It leaves room for rounding in the last digits and
        // requires that no value in the table is 0.
        EXPECT_NEAR(znovu.Uzly->VratPrvni()->ZemDelka / cislo, 1.0, 1e-14);
        // The header's box, widened around the place, reads back too, and saves the same.
        EXPECT_EQ(znovu.VytvorSoubor(), ulozeno);
    }
}

// ---------------------------------------------------------------------------------------------

// The plain linking: for each path a scan of the places from the first.
struct Odkazy {
    std::vector<std::pair<TUzel*, TUzel*>> konce; // of the surviving paths, in list order
    std::vector<int> zbyle;                        // IDs of the surviving paths
};
// Works out the expected links the slow way, from the path tuples and the places in list order,
// without calling the area's own linking. The index used by Propoj has to agree with it in each
// detail, including duplicates and dropped paths.
Odkazy propojSkenem(const std::vector<std::tuple<int, double>>& mista, const std::vector<std::tuple<int, int, int>>& cesty,
                    std::vector<TUzel*>& uzly)
{
    Odkazy o;
    for (const auto& [id, od, do_] : cesty) {
        TUzel *u1 = nullptr, *u2 = nullptr;
        for (TUzel* u : uzly) {
            // The start ID is tested first and the end ID only in the else branch. With both IDs
            // equal the second end is therefore not found and the path is dropped. When several
            // places share an ID, the first one is kept.
            if (u->ID == od) {
                if (!u1)
                    u1 = u;
            } else if (u->ID == do_) {
                if (!u2)
                    u2 = u;
            }
            if (u1 && u2)
                break;
        }
        // A path survives only with both ends found; one found end is not enough.
        if (u1 && u2) {
            o.konce.push_back({u1, u2});
            o.zbyle.push_back(id);
        }
    }
    (void)mista;
    return o;
}

// Holds no state of its own. The parameter multiplies the IDs, so the same tests run over
// differently spread numbers.
class OblastPropojeni : public ::testing::TestWithParam<int> {};

// IDs times the parameter: dense IDs and IDs spread far apart take different indexes.
TEST_P(OblastPropojeni, IndexLinksLikeAScanAndDropsPathsWithAMissingEnd)
{
    const int k = GetParam();
    // Duplicate place IDs, a path with equal end IDs and paths to places that are not there.
    const std::vector<std::tuple<int, double>> mista = {{1 * k, 0}, {2 * k, 1}, {3 * k, 2}, {2 * k, 3}, {4 * k, 4}, {1 * k, 5}};
    // Paths 12 and 15 name places that do not exist and 13 starts and ends at the same ID, so
    // these three are dropped. Paths 10, 11, 14 and 16 remain, which is the count of 4 at the end.
    const std::vector<std::tuple<int, int, int>> cesty = {{10, 1 * k, 2 * k}, {11, 2 * k, 3 * k}, {12, 3 * k, 99 * k},
                                                          {13, 4 * k, 4 * k}, {14, 2 * k, 1 * k}, {15, 98 * k, 4 * k},
                                                          {16, 4 * k, 1 * k}};
    TOblast o;
    std::vector<TUzel*> uzly;
    for (const auto& [id, x] : mista)
        uzly.push_back(pridejMisto(o, id, x, 0));
    for (const auto& [id, od, do_] : cesty)
        pridejCestu(o, id, od, do_);
    const Odkazy cekam = propojSkenem(mista, cesty, uzly);

    // Dropped paths are removed from the area here, so the results are read from the path list
    // afterwards and not from pointers kept since the paths were added.
    o.Propoj();
    std::vector<int> zbyle;
    std::vector<std::pair<TUzel*, TUzel*>> konce;
    for (THrana* h : cestyOblasti(o)) {
        zbyle.push_back(h->ID);
        konce.push_back({h->Uzel1, h->Uzel2});
    }
    EXPECT_EQ(zbyle, cekam.zbyle);
    EXPECT_EQ(konce, cekam.konce);
    // Every place lists exactly the surviving paths that end at it.
    for (TUzel* u : uzly)
        for (THrana* h : u->Hrany())
            EXPECT_TRUE(h->Uzel1 == u || h->Uzel2 == u);
    EXPECT_EQ(uzly[0]->VratPocetHran(), 3); // 10, 14, 16
    EXPECT_EQ(uzly[2]->VratPocetHran(), 1); // 11 only: 12 lost its other end
    EXPECT_EQ(uzly[3]->VratPocetHran(), 0); // the second place with ID 2 gets nothing

    // Linking again changes nothing.
    o.Propoj();
    EXPECT_EQ(uzly[0]->VratPocetHran(), 3);
    EXPECT_EQ(static_cast<int>(cestyOblasti(o).size()), 4);
}

// Each place lists the paths that end at it in the order of the path list; linking again keeps
// a place's paths where they stand and adds the new ones after them.
TEST_P(OblastPropojeni, PlacesListTheirPathsInListOrderAndKeepThatOrderWhenLinkedAgain)
{
    const int k = GetParam();
    TOblast o;
    std::vector<TUzel*> uzly;
    // The places are added out of ID order, so indexes and IDs differ: uzly[0] has ID 3, uzly[1]
    // ID 1, uzly[2] ID 4, uzly[3] ID 2 and uzly[4] ID 5, each times k.
    for (int id : {3, 1, 4, 2, 5})
        uzly.push_back(pridejMisto(o, id * k, id, 0));
    const std::vector<std::tuple<int, int, int>> cesty = {{10, 2 * k, 1 * k}, {11, 1 * k, 3 * k}, {12, 4 * k, 2 * k},
                                                          {13, 3 * k, 2 * k}, {14, 1 * k, 4 * k}, {15, 5 * k, 1 * k},
                                                          {16, 2 * k, 5 * k}, {17, 4 * k, 3 * k}};
    std::map<int, THrana*> podleID;
    for (const auto& [id, od, do_] : cesty)
        podleID[id] = pridejCestu(o, id, od, do_);
    auto idCest = [](const TUzel* u) {
        std::vector<int> v;
        for (const THrana* h : u->Hrany())
            v.push_back(h->ID);
        return v;
    };
    // The expected order for a place: the path list is walked from the start and the paths ending
    // at the place are picked out.
    auto podlePoradi = [&](const TUzel* u) {
        std::vector<int> v;
        for (THrana* h : cestyOblasti(o))
            if (h->Uzel1 == u || h->Uzel2 == u)
                v.push_back(h->ID);
        return v;
    };
    o.Propoj();
    EXPECT_EQ(idCest(uzly[1]), (std::vector<int>{10, 11, 14, 15}));
    for (TUzel* u : uzly)
        EXPECT_EQ(idCest(u), podlePoradi(u)) << u->ID;

    // Place 1 has its path 11 moved to the end of its list, place 4 is deleted, path 18 is new.
    uzly[1]->OdstranHranu(podleID[11]);
    uzly[1]->PridejHranu(podleID[11]);
    // uzly[2] dangles from here on, so the checks below leave it out.
    o.Uzly->Smaz(uzly[2]);
    pridejCestu(o, 18, 5 * k, 1 * k);
    o.Propoj();
    EXPECT_EQ(idCest(uzly[1]), (std::vector<int>{10, 15, 11, 18})) << "14 went with place 4";
    EXPECT_EQ(idCest(uzly[3]), (std::vector<int>{10, 13, 16}));
    EXPECT_EQ(idCest(uzly[0]), (std::vector<int>{11, 13}));
    EXPECT_EQ(idCest(uzly[4]), (std::vector<int>{15, 16, 18}));
    std::vector<int> zbyle;
    for (THrana* h : cestyOblasti(o))
        zbyle.push_back(h->ID);
    // Moving a path within a place's list does not touch the area's path list: 12, 14 and 17 ended
    // at place 4 and are gone, the others stand as before.
    EXPECT_EQ(zbyle, (std::vector<int>{10, 11, 13, 15, 16, 18}));
}

// A factor of 1 keeps the IDs close together, 1000003 spreads them up to about 99 million, which
// still fits an int, and -7 makes them negative.
INSTANTIATE_TEST_SUITE_P(Id, OblastPropojeni, ::testing::Values(1, 1000003, -7));

// A progress bar that records every position it is given.
struct Zaznamnik : TPrubeh {
    int pozice = 0;
    std::vector<int> historie;
    int Pozice() const override { return pozice; }
    // The new position is stored as well as recorded, so that Pozice returns the latest one to
    // code that continues from where the bar stands.
    void NastavPozici(int p) override
    {
        pozice = p;
        historie.push_back(p);
    }
};

// The share is an amount added to the bar's starting position, not a target position. Positions
// may not go backwards, and reading and linking divide the share between them.
TEST(OblastPrubeh, LoadingAndMergingMoveTheBarWithinTheirShare)
{
    ScratchDir d;
    gen::Nastaveni n;
    n.mist = 400;
    n.cislo = 9;
    ASSERT_TRUE(gen::generuj(n, d.path()));
    // The progress checks need a file large enough to be reported in several steps.
    ASSERT_GT(fs::file_size(d / "9.obl"), 100000u);
    {
        Zaznamnik z;
        // Starting at 10 with a share of 60 allows positions from 10 to 70. The last one may fall
        // a little short through rounding, but reading alone must not be all that moves the bar.
        z.pozice = 10;
        TOblast o;
        o.NastavSoubor("9");
        ASSERT_TRUE(o.Nacti(d.path(), true, true, {}, &z, 60));
        ASSERT_GT(z.historie.size(), 5u);
        EXPECT_TRUE(std::is_sorted(z.historie.begin(), z.historie.end()));
        EXPECT_GE(z.historie.front(), 10);
        EXPECT_LE(z.historie.back(), 70);
        EXPECT_GE(z.historie.back(), 60) << "reading and linking together use the whole share";
    }
    {
        Zaznamnik z;
        TOblast o;
        // The receiving area is empty and has no base name set; the file to merge is named in the
        // call. The bar starts at 0, so its range is 0 to 60.
        ASSERT_TRUE(o.PripojOblast(&z, 60, d.path(), "9"));
        ASSERT_GT(z.historie.size(), 5u);
        EXPECT_TRUE(std::is_sorted(z.historie.begin(), z.historie.end()));
        EXPECT_LE(z.historie.back(), 60);
        EXPECT_GE(z.historie.back(), 55);
    }
}

// Unlinking clears pointers in both directions, from paths to places and from places to paths and
// media, but leaves the lists and the stored IDs, from which Propoj can rebuild the links.
TEST(OblastOdpojeni, UnlinkingKeepsTheItems)
{
    ScratchDir d;
    pripravPriklad(d.path());
    auto o = nacti(d.path(), "123");
    o->OdstranPropojeni();
    for (THrana* h : cestyOblasti(*o)) {
        EXPECT_EQ(h->Uzel1, nullptr);
        EXPECT_EQ(h->Uzel2, nullptr);
    }
    for (TUzel* u : mistaOblasti(*o)) {
        EXPECT_EQ(u->VratPocetHran(), 0);
        EXPECT_EQ(u->Media->VratPocet(), 0);
    }
    EXPECT_EQ(o->Media->VratPocet(), 3);
    o->Propoj();
    EXPECT_EQ(o->Uzly->NajdiPodleID(7)->Media->VratPocet(), 2);
    // Byte equality shows that nothing the save depends on was lost by unlinking and linking
    // again.
    EXPECT_EQ(o->VytvorSoubor(), priklad::soubor());
}

// Merges area 123 into itself, so each ID would clash if it were not raised. References have to be
// raised along with the IDs they point to, or the merged paths would attach to the places of the
// open area.
TEST(OblastSlouceni, IdsAreRaisedBy3000AndTheMergedAreaIsLinked)
{
    ScratchDir d;
    pripravPriklad(d.path());
    auto o = nacti(d.path(), "123");
    // Noted before the merge, because the merged media bytes are appended to this same stream.
    const std::size_t bajtu = o->Data->size();
    const auto v = o->PripojOblast(nullptr, 60, d.path(), "123");
    ASSERT_TRUE(v.Ok()) << v.Chyba;
    EXPECT_EQ(o->ID, 123) << "the merged header is skipped";
    EXPECT_EQ(o->Uzly->VratPocet(), 6);
    EXPECT_EQ(o->Hrany->VratPocet(), 6);
    EXPECT_EQ(o->Media->VratPocet(), 6);
    EXPECT_EQ(o->Entity->VratPocet(), 6);

    TUzel* m7 = o->Uzly->NajdiPodleID(3007);
    TUzel* m8 = o->Uzly->NajdiPodleID(3008);
    ASSERT_NE(m7, nullptr);
    ASSERT_NE(m8, nullptr);
    THrana* h = o->Hrany->NajdiPodleID(3001);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->IDUzlu1, 3007);
    EXPECT_EQ(h->IDUzlu2, 3008);
    EXPECT_EQ(h->Uzel1, m7);
    EXPECT_EQ(h->Uzel2, m8);
    ASSERT_NE(o->Entity->NajdiPodleID(3002), nullptr);

    // Merged media come with their bytes and the merged places find them.
    TData* foto = nullptr;
    for (TData* x : o->Media->Polozky())
        if (x->ID == 3012)
            foto = x;
    ASSERT_NE(foto, nullptr);
    EXPECT_EQ(o->Data->size(), 2 * bajtu);
    // The photo starts at offset 5 in its own file. Its bytes now follow the bajtu bytes of the
    // open area, so the offset becomes bajtu + 5.
    EXPECT_EQ(foto->Pozice, static_cast<std::int64_t>(bajtu) + 5);
    ASSERT_EQ(m7->Media->VratPocet(), 2);
    EXPECT_EQ(m7->Media->VratPolozku(1), foto);

    // The places of the open area keep their paths once each.
    EXPECT_EQ(o->Uzly->NajdiPodleID(7)->VratPocetHran(), 2);
    EXPECT_EQ(m7->VratPocetHran(), 2);

    TOblast prazdna;
    EXPECT_FALSE(prazdna.PripojOblast(nullptr, 60, d.path(), "404").Otevreno);
}

// Moving an item behind the existing stream adds that stream's size to its offset, and the sum has
// to be checked before it passes the 64-bit limit.
TEST(OblastSlouceni, MediaOffsetThatWouldOverflowIsRefusedWithAMessage)
{
    ScratchDir d;
    pripravPriklad(d.path());
    {
        // Area 456: area 123 whose photo claims an offset close to the largest 64-bit one.
        auto b = nacti(d.path(), "123");
        for (TData* x : b->Media->Polozky())
            if (x->ID == 12)
                x->Pozice = std::numeric_limits<std::int64_t>::max() - 2;
        b->NastavSoubor("456");
        b->ZalohovatOblast = false;
        b->UkladatReport = false;
        ASSERT_TRUE(b->Uloz(d.path()));
    }
    auto o = nacti(d.path(), "123");
    const auto v = o->PripojOblast(nullptr, 60, d.path(), "456");
    // Both hold at once: the file was opened and merged as far as possible, and the message
    // reports the item left out. A caller must not take the message to mean that nothing changed.
    EXPECT_TRUE(v.Otevreno);
    EXPECT_FALSE(v.Chyba.empty());
    // The message uses the raised ID, 12 + 3000, not the one written in file 456.
    EXPECT_NE(v.Chyba.find("3012"), std::string::npos) << v.Chyba;
    // The item is not merged; the other merged items are, and the places no longer list it.
    EXPECT_EQ(o->Media->VratPocet(), 5);
    for (TData* x : o->Media->Polozky()) {
        EXPECT_NE(x->ID, 3012);
        EXPECT_TRUE(x->MaPlatnyUsek(o->Data->size())) << x->ID;
    }
    ASSERT_NE(o->Uzly->NajdiPodleID(3007), nullptr);
    EXPECT_EQ(o->Uzly->NajdiPodleID(3007)->Media->VratPocet(), 1);
    EXPECT_EQ(o->Uzly->VratPocet(), 6);
}

// ---------------------------------------------------------------------------------------------

TEST(OblastUlozeni, BackupsGoToZalohaAndReplaceEarlierCopies)
{
    ScratchDir d;
    pripravPriklad(d.path());
    auto o = nacti(d.path(), "123");
    fs::create_directories(d / "Zaloha");
    writeFile(d / "Zaloha" / "123.obl", "stara kopie");
    ASSERT_TRUE(o->Uloz(d.path()));
    EXPECT_EQ(readFile(d / "Zaloha" / "123.obl"), priklad::soubor());
    EXPECT_EQ(readFile(d / "Zaloha" / "123.dat"), priklad::data());

    ScratchDir e;
    ASSERT_TRUE(o->Uloz(e.path())) << "the backup folder is created when missing";
    EXPECT_EQ(readFile(e / "Zaloha" / "123.obl"), priklad::soubor());
    // No temporary file is left behind.
    int souboru = 0;
    for (const auto& x : fs::directory_iterator(e.path()))
        souboru += x.is_regular_file();
    EXPECT_EQ(souboru, 2);
}

// Each of the three parts makes a different step fail: the backup, the writing of any file, and
// the writing of the media file. What may have changed on disk differs accordingly.
TEST(OblastUlozeni, FailuresAreReportedAndLeaveTheOldFiles)
{
    ScratchDir d;
    pripravPriklad(d.path());
    auto o = nacti(d.path(), "123");
    // The changed name makes new file contents differ from the old ones, so a comparison can tell
    // whether the area file was replaced.
    o->Nazev = "zmeneno";

    // A backup that cannot be made is a failure, though the area itself is saved.
    writeFile(d / "Zaloha", "soubor místo složky");
    const auto v = o->Uloz(d.path());
    EXPECT_FALSE(v.Ok());
    EXPECT_NE(v.Chyba.find("Zaloha"), std::string::npos) << v.Chyba;
    EXPECT_NE(readFile(d / "123.obl"), priklad::soubor());

    // A folder that cannot be written to: nothing is replaced.
    ScratchDir f;
    pripravPriklad(f.path());
    fs::permissions(f.path(), fs::perms::owner_read | fs::perms::owner_exec);
    // Backups are off from here, so the failures below come from saving the area itself.
    o->ZalohovatOblast = false;
    const auto w = o->Uloz(f.path());
    // Write access is restored right after the save, before any check, so that the scratch folder
    // can be removed even when a check fails.
    fs::permissions(f.path(), fs::perms::owner_all);
    // The root user is not bound by folder permissions and the save would succeed, so the result
    // is checked for other users only.
    if (::geteuid() != 0) {
        EXPECT_FALSE(w.Ok());
        EXPECT_EQ(readFile(f / "123.obl"), priklad::soubor());
    }

    // A media file that cannot be written leaves the old area file too.
    ScratchDir g;
    pripravPriklad(g.path());
    // The stream of 1 MiB is far over the 64 KiB limit set below, while the small area file stays
    // under it. The media file is thus the one that fails.
    o->Data->assign(1 << 20, 'x');
    struct rlimit stary;
    ::getrlimit(RLIMIT_FSIZE, &stary);
    // Just the soft limit is lowered. The hard limit stays, which lets the process raise the soft
    // one again.
    struct rlimit maly = stary;
    maly.rlim_cur = 64 * 1024;
    // Writing past the limit raises SIGXFSZ, which by default ends the process. When it is
    // ignored, the write returns an error that Uloz can report.
    auto* predtim = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &maly);
    // The result is kept and checked after the limit and the signal handler are restored, so the
    // test's own output is not subject to them.
    const auto x = o->Uloz(g.path());
    ::setrlimit(RLIMIT_FSIZE, &stary);
    std::signal(SIGXFSZ, predtim);
    EXPECT_FALSE(x.Ok());
    EXPECT_EQ(readFile(g / "123.obl"), priklad::soubor());
    EXPECT_EQ(readFile(g / "123.dat"), priklad::data());
    int souboru = 0;
    for (const auto& y : fs::directory_iterator(g.path()))
        souboru += y.is_regular_file();
    EXPECT_EQ(souboru, 2) << "temporary files are removed";
}

// ---------------------------------------------------------------------------------------------

TEST(HlavickaOblasti, HeaderOnlyReadStopsAfterTheHeaderGroup)
{
    ScratchDir d;
    // The place group after the header holds values that the header parser would refuse.
    std::string s = std::string(1, '\0') + priklad::zaznam(priklad::hlavicka(), '\0');
    s += priklad::skupina('\x01', {{{0, "x"}, {10, "neni cislo"}, {7, "5"}}});
    writeFile(d / "42.obl", s);
    THlavickaOblasti h;
    const auto v = h.NactiHlavicku(d.path(), "42");
    EXPECT_TRUE(v.Ok()) << v.Chyba;
    // Soubor comes from the file's name and ID from its contents. They need not agree, as 42 and
    // 123 show here.
    EXPECT_EQ(h.Soubor, "42");
    EXPECT_EQ(h.ID, 123);
    EXPECT_EQ(h.Zapad, 16.25);
    EXPECT_EQ(h.PocetUzlu, 3);
    EXPECT_EQ(h.PocetTextu, 2);
    EXPECT_EQ(h.Sousede->VratPocet(), 3);

    THlavickaOblasti nic;
    nic.Nazev = "beze zmeny";
    // When the file cannot be opened the object is left as it was: the name stays and Soubor is
    // not set.
    EXPECT_FALSE(nic.NactiHlavicku(d.path(), "43").Otevreno);
    EXPECT_EQ(nic.Nazev, "beze zmeny");
    EXPECT_EQ(nic.Soubor, "");

    // Not a header group first, a header cut off, a header ID that is no number.
    for (const std::string& zly : {std::string("\x01\x00" "1\x00", 4), std::string("\x00\x00" "12", 4),
                                   std::string("\x00\x00" "1a\x00", 5)}) {
        // In bytes, the first text starts with 0x01, a place group; the second ends after "12"
        // without an end byte; the third has "1a" as its ID. Lengths are given explicitly because
        // the texts contain zero bytes.
        writeFile(d / "44.obl", zly);
        THlavickaOblasti z;
        EXPECT_FALSE(z.NactiHlavicku(d.path(), "44").Ok());
    }
}

// Runs the round trip on a large area. It is skipped when the shared data is not there, so a pass
// without it says nothing about this case.
TEST(OblastSoubor, RealAreaLoadsAndResavesUnchanged)
{
    SKIP_WITHOUT_SHARED();
    const fs::path slozka = testsupport::sharedDir() / "data" / "areas";
    if (!fs::exists(slozka / "900.obl"))
        GTEST_SKIP() << "no area 900 in ../shared";
    auto o = nacti(slozka, "900");
    EXPECT_EQ(o->ID, 900);
    EXPECT_EQ(o->Uzly->VratPocet(), 2612);
    EXPECT_EQ(o->Hrany->VratPocet(), 3032);
    EXPECT_EQ(o->Entity->VratPocet(), 414);
    ASSERT_TRUE(o->Data);
    // The stream exists but has no bytes, so this area comes with an empty media file.
    EXPECT_TRUE(o->Data->empty());
    for (THrana* h : cestyOblasti(*o)) {
        ASSERT_NE(h->Uzel1, nullptr);
        ASSERT_NE(h->Uzel2, nullptr);
    }
    // The converter that made this file ordered places by other rules than the Czech ones the
    // place list keeps, so the first save may reorder place records; nothing else changes, and the
    // saved file then loads and saves back unchanged.
    const std::string puvodni = readFile(slozka / "900.obl");
    const std::string ulozeny = o->VytvorSoubor();
    ASSERT_EQ(ulozeny.size(), puvodni.size());
    // Sorting the bytes compares the files without regard to order. Moved records keep the counts
    // equal, since the group still has one closing 0x00 and 0x01 after the other records, while a
    // changed, lost or added byte shows up.
    std::string a = puvodni, b = ulozeny;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
    testsupport::ScratchDir kopie;
    writeFile(kopie / "900.obl", ulozeny);
    // An empty media file is written too, so that the copy loads with an empty stream like the
    // original.
    writeFile(kopie / "900.dat", "");
    auto znovu = nacti(kopie.path(), "900");
    EXPECT_EQ(znovu->VytvorSoubor(), ulozeny);
}

} // namespace
