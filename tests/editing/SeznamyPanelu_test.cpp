// The editing panel's lists: prefix filters, sort keys by column and the toggling of the order.
#include "editing/SeznamyPanelu.h"

#include <gtest/gtest.h>

#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "tests/model/MalaOblast.h"

namespace {

std::vector<std::string> sloupec(const TModelSeznamu& m, int s)
{
    std::vector<std::string> v;
    for (int i = 0; i < m.Pocet(); ++i) {
        const platform::TRadek r = m.Radek(i);
        v.push_back(s == 0 ? r.Caption : r.SubItems.at(static_cast<std::size_t>(s - 1)));
    }
    return v;
}

struct Oblast {
    TOblast o;
    TNazvyKonstant nazvy;
    Oblast()
    {
        // Czech collation puts "Ch" after "H"; an unnamed place shows as "(ID)".
        mala::misto(o, 10, "Hora", 16.0, 49.0, 500);
        mala::misto(o, 9, "Chata", 16.1, 49.0, 80);
        mala::misto(o, 11, "\x8aumn\xe1", 16.2, 49.0, 900); // Šumná
        mala::misto(o, 2, "sad", 16.3, 49.0, 100);
        mala::misto(o, 30, "", 16.4, 49.0, 100);
    }
};

TEST(SeznamyPanelu, ColumnsSortByTheirKeysAndAClickOnTheSortColumnReversesIt)
{
    Oblast ob;
    TModelSeznamu m(TDruhSeznamu::Mista, {});
    NaplnMista(m, ob.o, "", ob.nazvy, true, nullptr, 0);
    EXPECT_EQ(sloupec(m, 0), (std::vector<std::string>{"(30)", "Hora", "Chata", "sad", "\x8aumn\xe1"}));
    struct Krok {
        int klik;
        int sloupecVypisu;
        std::vector<std::string> ocekavano;
    } kroky[] = {
        {1, 1, {"2", "9", "10", "11", "30"}},        // ID numerically: "10" after "9"
        {1, 1, {"30", "11", "10", "9", "2"}},        // the same column again: descending
        {4, 4, {"80", "100", "100", "500", "900"}},  // height, equal keys in their order
        {0, 0, {"(30)", "Hora", "Chata", "sad", "\x8aumn\xe1"}},
    };
    for (const auto& k : kroky) {
        m.Razeni.Klik(k.klik);
        m.Serad();
        EXPECT_EQ(sloupec(m, k.sloupecVypisu), k.ocekavano) << "click on " << k.klik;
    }
    EXPECT_TRUE(m.Razeni.Vzestupne);
}

TEST(SeznamyPanelu, FiltersMatchPrefixesInAnyCaseKeepingDiacriticsAndPathsInBothDirections)
{
    Oblast ob;
    TModelSeznamu m(TDruhSeznamu::Mista, {});
    struct Pripad {
        const char* filtr;
        bool vse;
        std::vector<std::string> nazvy;
    } pripady[] = {
        {"s", true, {"sad"}},                 // not "Šumná"
        {"\x9a", true, {"\x8aumn\xe1"}},       // "š" finds it
        {"H", true, {"Hora"}},                // a prefix, not "Chata"
        {"ch", true, {"Chata"}},
        {"(", true, {"(30)"}},
        {"", false, {}},                      // complete lists off: nothing until typed
        {"ho", false, {"Hora"}},
    };
    for (const auto& p : pripady) {
        NaplnMista(m, ob.o, p.filtr, ob.nazvy, p.vse, nullptr, 0);
        EXPECT_EQ(sloupec(m, 0), p.nazvy) << p.filtr;
    }

    auto* a = ob.o.Uzly->NajdiPodleID(10);
    auto* b = ob.o.Uzly->NajdiPodleID(9);
    auto* c = ob.o.Uzly->NajdiPodleID(2);
    mala::cesta(ob.o, 1, a, b, 1);
    mala::cesta(ob.o, 2, b, a, 1);
    mala::cesta(ob.o, 3, a, c, 1);
    TModelSeznamu cesty(TDruhSeznamu::Cesty, {});
    NaplnCesty(cesty, ob.o, "h", "c", true, nullptr, 0);
    EXPECT_EQ(sloupec(cesty, 0), (std::vector<std::string>{"1", "2"}));
    NaplnCesty(cesty, ob.o, "", "", false, nullptr, 0);
    EXPECT_EQ(cesty.Pocet(), 0);
    NaplnCesty(cesty, ob.o, "", "sa", false, nullptr, 0);
    EXPECT_EQ(sloupec(cesty, 0), (std::vector<std::string>{"3"}));
}

} // namespace
