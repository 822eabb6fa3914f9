// Tests of the area queries that fill list views: the place search by name, kind and crossing,
// the prefix lists of places, map objects and paths, and the media lists.
#include "model/Dotazy.h"

#include <gtest/gtest.h>

#include "model/Data.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "tests/model/MalaOblast.h"

namespace {

constexpr int kHrad = 7;
constexpr int kSkryty = 25; // a hidden place kind

// Keeps the row order, so comparing the result with a list checks the order of the rows as well as
// their captions.
std::vector<std::string> titulky(const TRadkySeznamu& radky)
{
    std::vector<std::string> v;
    for (const auto& r : radky)
        v.push_back(r.Caption);
    return v;
}

// GoogleTest builds a new fixture for each test, so visited marks and extra places made by one
// test don't reach the next.
class Hledani : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Place 6 doesn't have "hrad" in its own name, so this kind name is what lets a search for
        // "hrad" find it.
        nazvy.NazevTypuMista.Nastav(kHrad, "Hrad");
        double x = 16.0;
        // Names are windows-1250 bytes. "Hr\xe1" "dek" is split because a hex escape takes every
        // hex digit after it, so "d" and "e" would become part of the escape.
        for (auto [id, nazev, druh] : std::initializer_list<std::tuple<int, const char*, int>>{
                 {1, "H\xe1jek", 0},
                 {2, "Habrov\xe1", 0},
                 {3, "Lhota", 0},
                 {4, "Hr\xe1" "dek", 0},
                 {5, "Doln\xed hrad", 0},
                 {6, "Veve\xf8\xed", kHrad},
                 {7, "Hamry", kSkryty},
                 {8, "", 0}})
            mala::misto(o, id, nazev, x += 0.01, 49.0, 300, druh);
    }
    std::vector<std::string> hledej(const std::string& text, bool upravy = false)
    {
        TRadkySeznamu radky{platform::TRadek{}}; // the list is emptied first
        NajdiMistaPodleNazvu(o, radky, text, upravy, nazvy);
        return titulky(radky);
    }
    TOblast o;
    TNazvyKonstant nazvy;
};

// The expected rows follow ascending place IDs: "hrad" gives 4, 5 and 6, although they match in
// different ways (start of name, inside the name, kind name).
TEST_F(Hledani, NamesKindsAndCaseWithoutDiacritics)
{
    struct Pripad {
        const char* text;
        bool upravy;
        std::vector<std::string> cekane;
    };
    const Pripad pripady[] = {
        {"ha", false, {"H\xe1jek", "Habrov\xe1"}},                 // prefix only below three letters
        {"HA", false, {"H\xe1jek", "Habrov\xe1"}},
        {"hrad", false, {"Hr\xe1" "dek", "Doln\xed hrad", "Veve\xf8\xed"}}, // anywhere, and by kind name
        {"ota", false, {"Lhota"}},
        {"ot", false, {}},
        {"(", false, {"(8)"}}, // an unnamed place shows as "(ID)"
        {"(", true, {}},
        {"", false, {}},
        {"ham", false, {}}, // hidden kind
    };
    for (const auto& p : pripady)
        EXPECT_EQ(hledej(p.text, p.upravy), p.cekane) << p.text;
    // The caller strips the typed text the same way the search strips the names.
    EXPECT_EQ(hledej(OdstranDiakritiku("Hr\xe1" "d")), hledej("hrad"));
}

// "veve" matches once the diacritics are stripped from the name of place 6.
TEST_F(Hledani, RowsCarryThePlaceAndItsKindAndMarkItVisited)
{
    TRadkySeznamu radky;
    NajdiMistaPodleNazvu(o, radky, "veve", false, nazvy);
    // ASSERT stops the test here, because the lines below index row 0.
    ASSERT_EQ(radky.size(), 1u);
    // Data is untyped, so the cast must name the type the query stored, here TUzel.
    auto* u = static_cast<TUzel*>(radky[0].Data);
    EXPECT_EQ(u->ID, 6);
    EXPECT_EQ(radky[0].ImageIndex, kHrad);
    EXPECT_TRUE(radky[0].SubItems.empty());
    EXPECT_TRUE(u->Navstiven);
    // A place that the search didn't return stays unmarked.
    EXPECT_FALSE(o.Uzly->NajdiPodleID(1)->Navstiven);
}

// At place 23 path 31 was added before path 32, yet the caption is "Modr\xe1 spojka x Zelen\xe1":
// the path that matches the text comes first, and the other named path follows.
TEST_F(Hledani, PathsNameTheirCrossings)
{
    // IDs from 20 up keep clear of the fixture's places 1 to 8.
    TUzel* modrava = mala::misto(o, 20, "Modrava", 16.5, 49.0);
    TUzel* krizovatka = mala::misto(o, 21, "Mod\xf8\xedn", 16.6, 49.0, 300, kSkryty);
    TUzel* samota = mala::misto(o, 22, "", 16.7, 49.0);
    TUzel* jinde = mala::misto(o, 23, "", 16.8, 49.0);
    mala::cesta(o, 30, modrava, krizovatka, 1.0, {}, {}, "Modr\xe1");
    mala::cesta(o, 31, krizovatka, jinde, 1.0, {}, {}, "Zelen\xe1");
    mala::cesta(o, 32, samota, jinde, 1.0, {}, {}, "Modr\xe1 spojka");
    mala::cesta(o, 33, samota, modrava, 1.0, {}, {}, "");
    // Modrava is listed by its name, the hidden Modřín only as the crossing of two named paths,
    // the nameless place 22 not at all (no other named path meets there), 23 by its first
    // differently named path.
    EXPECT_EQ(hledej("mod"), (std::vector<std::string>{"Modrava", "Modr\xe1 x Zelen\xe1", "Modr\xe1 spojka x Zelen\xe1"}));
    EXPECT_EQ(hledej("modr"), hledej("mod"));
}

// An empty prefix alone lists nothing; the flag after nazvy turns it into a request for all
// places, the nameless one included.
TEST_F(Hledani, PlaceListByPrefix)
{
    TRadkySeznamu radky;
    ZobrazMistaVSeznamu(o, radky, "", nazvy, false, nullptr, 0);
    EXPECT_TRUE(radky.empty());
    ZobrazMistaVSeznamu(o, radky, "", nazvy, true, nullptr, 0);
    EXPECT_EQ(radky.size(), 8u);
    // Diacritics count here, case does not; hidden kinds are listed.
    ZobrazMistaVSeznamu(o, radky, "HA", nazvy, false, nullptr, 0);
    // H\xe1jek is absent because its second letter is not a plain "a". The eight rows of the
    // previous call are gone too, so the query replaces the list.
    EXPECT_EQ(titulky(radky), (std::vector<std::string>{"Habrov\xe1", "Hamry"}));
    // \xc1 is the capital of \xe1, so ignoring case must cover accented letters as well as ASCII.
    ZobrazMistaVSeznamu(o, radky, "H\xc1", nazvy, false, nullptr, 0);
    EXPECT_EQ(titulky(radky), (std::vector<std::string>{"H\xe1jek"}));
    ASSERT_FALSE(radky[0].SubItems.empty());
    EXPECT_EQ(radky[0].SubItems[0], "1");
    EXPECT_EQ(static_cast<TUzel*>(radky[0].Data)->ID, 1);
}

TEST(Seznamy, ProgressMovesEveryHundredItemsWithinItsRange)
{
    TOblast o;
    for (int i = 0; i < 250; ++i)
        mala::misto(o, i, "M" + std::to_string(i), 16 + i * 0.001, 49);
    TNazvyKonstant nazvy;
    mala::Prubeh prubeh;
    prubeh.pozice = 10;
    TRadkySeznamu radky;
    ZobrazMistaVSeznamu(o, radky, "m", nazvy, false, &prubeh, 50);
    EXPECT_EQ(radky.size(), 250u);
    // The start is 10 and the range 50, spread over 250 items: after 100 items 10 + 50 * 100 / 250
    // = 30, after 200 items 50. The last 50 items don't complete a hundred, so 60 is not reported.
    EXPECT_EQ(prubeh.historie, (std::vector<int>{30, 50}));
}

// Path 12 has both ends named Adamov, so it tells a match on two different prefixes from a match
// on one.
TEST(Seznamy, PathListMatchesBothEndsInEitherOrder)
{
    TOblast o;
    TUzel* brno = mala::misto(o, 1, "Brno", 16.6, 49.2);
    TUzel* adamov = mala::misto(o, 2, "Adamov", 16.65, 49.3);
    TUzel* blansko = mala::misto(o, 3, "Blansko", 16.64, 49.36);
    TUzel* adamov2 = mala::misto(o, 4, "Adamov", 16.66, 49.3);
    mala::cesta(o, 10, brno, adamov, 10);
    mala::cesta(o, 11, adamov, blansko, 7);
    mala::cesta(o, 12, adamov, adamov2, 1);
    auto cesty = [&](const std::string& f1, const std::string& f2, bool vse) {
        TRadkySeznamu radky;
        ZobrazCestyVSeznamu(o, radky, f1, f2, vse, nullptr, 0);
        std::vector<std::string> v;
        for (const auto& r : radky)
            v.push_back(r.Caption); // a path's row is captioned by its ID
        return v;
    };
    // Path 12 drops out, as neither of its ends starts with "b".
    EXPECT_EQ(cesty("a", "b", false), (std::vector<std::string>{"10", "11"}));
    EXPECT_EQ(cesty("B", "A", false), (std::vector<std::string>{"10", "11"}));
    // An empty prefix beside a filled one sets no condition, so one end starting with "ad" is
    // enough.
    EXPECT_EQ(cesty("ad", "", false), (std::vector<std::string>{"10", "11", "12"}));
    EXPECT_EQ(cesty("", "bl", false), (std::vector<std::string>{"11"}));
    // With both prefixes empty nothing is listed unless vse is set.
    EXPECT_EQ(cesty("", "", false), std::vector<std::string>{});
    EXPECT_EQ(cesty("", "", true).size(), 3u);
}

TEST(Seznamy, ObjectListByPrefix)
{
    TOblast o;
    mala::objekt(o, 1, "Les");
    mala::objekt(o, 2, "Louka");
    mala::objekt(o, 3, "");
    TNazvyKonstant nazvy;
    TRadkySeznamu radky;
    ZobrazObjektyVSeznamu(o, radky, "l", nazvy, false, nullptr, 0);
    EXPECT_EQ(titulky(radky), (std::vector<std::string>{"Les", "Louka"}));
    ZobrazObjektyVSeznamu(o, radky, "", nazvy, true, nullptr, 0);
    // Three rows, not five: the two from the "l" query were cleared first.
    EXPECT_EQ(radky.size(), 3u);
    ZobrazObjektyVSeznamu(o, radky, "", nazvy, false, nullptr, 0);
    EXPECT_TRUE(radky.empty());
}

// IDs follow the order of the kinds, so m1 is DruhLetniFotka and m5 is kind 7; neither goes to
// either list.
TEST(Seznamy, MediaGoToThePhotoAndTextListsByKind)
{
    TOblast o;
    int id = 1;
    for (int druh : {DruhLetniFotka, DruhFotka, DruhRtf, DruhFotka, 7}) {
        auto* d = new TData;
        d->ID = id++;
        d->Nazev = "m" + std::to_string(d->ID);
        d->Druh = druh;
        o.Media->Pridej(d);
    }
    // The photo list starts with a leftover row, which shows that the query empties it before
    // filling.
    TRadkySeznamu fotky{platform::TRadek{}}, texty;
    ZobrazMediaVSeznamu(o, fotky, texty);
    EXPECT_EQ(titulky(fotky), (std::vector<std::string>{"m2", "m4"}));
    EXPECT_EQ(titulky(texty), (std::vector<std::string>{"m3"}));
}

TEST(MalaPismena, CzechLettersToo)
{
    // The distance between capital and small letter varies: \xc8 to \xe8 is 0x20, but \x8a to \x9a
    // is 0x10, so one fixed offset would not do.
    EXPECT_EQ(MalaPismena("\xc8" "ESK\xdd KRUMLOV \x8a\x8e\xd8"), "\xe8" "esk\xfd krumlov \x9a\x9e\xf8");
    EXPECT_EQ(MalaPismena("123 ;|"), "123 ;|");
}

} // namespace
