// Attaching, replacing, removing and renaming media items of an area with their journal lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/UpravaMedii.h"
#include "model/Data.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "tests/model/OblastPriklad.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::writeFile;

namespace {

// Area 123 of the sample: text 1 (bytes 0-4), photo 12 "foto12" (5-8), rich text 13 (9-11);
// place 7 shows 1 and 12, place 8 shows 12.
class UpravaMedii : public ::testing::Test {
protected:
    // Both files must be in the scratch directory before Nacti reads them. A failed assertion here
    // is fatal, and gtest then skips the test body, so the tests may use o.Data without checking
    // it again.
    void SetUp() override
    {
        writeFile(d / "123.obl", priklad::soubor());
        writeFile(d / "123.dat", priklad::data());
        o.NastavSoubor("123");
        ASSERT_TRUE(o.Nacti(d.path(), true, true));
        ASSERT_TRUE(o.Data);
    }
    std::string proud() const { return std::string(o.Data->begin(), o.Data->end()); }
    // Keeps what stands before the first bar of each journal line. In a line without a bar, find
    // gives npos and substr takes the whole line, so group marks such as "ZACATEK" need no special
    // case.
    std::vector<std::string> hlavy() const
    {
        std::vector<std::string> v;
        for (const std::string& r : o.Report)
            v.push_back(r.substr(0, r.find('|')));
        return v;
    }
    // Searches by ID and gives null when the area has no such item, which is also how the removal
    // test proves that the item is gone.
    TData* medium(int id) const
    {
        for (TData* m : o.Media->Polozky())
            if (m->ID == id)
                return m;
        return nullptr;
    }
    // Declared before the area, so it is destroyed after it: members go in reverse order.
    testsupport::ScratchDir d;
    TOblast o;
};

TEST_F(UpravaMedii, TwoNewFilesAreOneGroupAtTheEndOfTheStream)
{
    writeFile(d / "hrad.JPG", "JPEG");
    writeFile(d / "popis hradu.rtf", "{\\rtf1 x}");
    int otazek = 0;
    // The callback would answer yes, so a count of zero shows that neither name was taken for a
    // duplicate.
    const auto v = PripojSouboryMedii(o, {d / "hrad.JPG", d / "popis hradu.rtf"}, [&](const std::string&) {
        ++otazek;
        return int(NahraditAno);
    });
    EXPECT_TRUE(v.Chyba.empty()) << v.Chyba;
    EXPECT_EQ(otazek, 0);
    ASSERT_EQ(v.Nove.size(), 2u);
    EXPECT_EQ(hlavy(), (std::vector<std::string>{"ZACATEK", "VYTVORENI DATA", "VYTVORENI DATA", "KONEC"}));
    // The highest ID in the sample is 13, so the new items take 14 and 15 in the order of the
    // files given.
    EXPECT_EQ(v.Nove[0]->ID, 14);
    EXPECT_EQ(v.Nove[0]->Druh, 4);
    // The stream was 12 bytes long, so "JPEG" fills 12-15 and the second file starts at 16.
    EXPECT_EQ(v.Nove[0]->Pozice, 12);
    EXPECT_EQ(v.Nove[1]->ID, 15);
    EXPECT_EQ(v.Nove[1]->Druh, 3);
    EXPECT_EQ(v.Nove[1]->Pozice, 16);
    EXPECT_EQ(v.Nove[1]->Nazev, "popis hradu.rtf");
    EXPECT_EQ(proud(), priklad::data() + "JPEG{\\rtf1 x}");
}

TEST_F(UpravaMedii, ANameOfAPhotoPlusJpgAsksAndAllReplacesEveryLaterDuplicate)
{
    // The stored item is called "foto12" without an extension, yet "foto12.jpg" still counts as
    // its duplicate.
    writeFile(d / "foto12.jpg", "NOVA");
    writeFile(d / "popis.txt", "novy popis");
    // Taken before the replacement: place 7 shows both replaced items, and its record must read
    // the same afterwards.
    const auto mista7 = o.Uzly->NajdiPodleID(7)->PrevedNaText();
    std::vector<std::string> otazky;
    const auto v = PripojSouboryMedii(o, {d / "foto12.jpg", d / "popis.txt"}, [&](const std::string& n) {
        otazky.push_back(n);
        return int(NahraditVse);
    });
    EXPECT_TRUE(v.Chyba.empty()) << v.Chyba;
    // "Vše" at the first asks no more.
    EXPECT_EQ(otazky, std::vector<std::string>{"foto12.jpg"});
    ASSERT_EQ(v.Nahrazene.size(), 2u);
    EXPECT_TRUE(v.Nove.empty());
    // A replacement is journalled as a removal followed by a creation, and both pairs share one
    // group.
    EXPECT_EQ(hlavy(), (std::vector<std::string>{"ZACATEK", "ODSTRANENI DATA", "VYTVORENI DATA", "ODSTRANENI DATA",
                                                 "VYTVORENI DATA", "KONEC"}));
    TData* foto = medium(12);
    ASSERT_NE(foto, nullptr);
    // ID and name stay; the old bytes are cut out and the new ones stand at the end.
    EXPECT_EQ(foto->Nazev, "foto12");
    EXPECT_EQ(foto->Druh, 4);
    EXPECT_EQ(proud(), std::string("{x}NOVAnovy popis"));
    // Cutting the photo (5-8) and then the text (0-4) brings "{x}" from 9 to 0. "NOVA" follows at
    // 3, and the ten bytes of "novy popis" start at 7.
    EXPECT_EQ(medium(13)->Pozice, 0);
    EXPECT_EQ(foto->Pozice, 3);
    EXPECT_EQ(foto->Delka, 4);
    EXPECT_EQ(medium(1)->Pozice, 7);
    EXPECT_EQ(medium(1)->Delka, 10);
    EXPECT_EQ(o.Uzly->NajdiPodleID(7)->PrevedNaText(), mista7);
}

TEST_F(UpravaMedii, AnsweringNoToEveryDuplicateLeavesTheJournalAndTheStream)
{
    writeFile(d / "foto12.jpg", "NOVA");
    writeFile(d / "popis.txt", "x");
    int otazek = 0;
    // Unlike NahraditVse, this answer holds for one file only, so both files ask.
    const auto v = PripojSouboryMedii(o, {d / "foto12.jpg", d / "popis.txt"}, [&](const std::string&) {
        ++otazek;
        return int(NahraditNe);
    });
    EXPECT_EQ(otazek, 2);
    // Not even an empty pair of group marks may be written when nothing was replaced.
    EXPECT_TRUE(o.Report.empty());
    EXPECT_EQ(proud(), priklad::data());
    // A file name that no record can keep stops before anything is attached.
    writeFile(d / "a;b.txt", "x");
    const auto z = PripojSouboryMedii(o, {d / "a;b.txt"}, nullptr);
    EXPECT_TRUE(z.ZakazanyNazev);
    EXPECT_TRUE(o.Report.empty());
}

TEST_F(UpravaMedii, RemovingAMiddleItemMovesLaterOffsetsAndLeavesEveryPlace)
{
    TData* foto = medium(12);
    ASSERT_NE(foto, nullptr);
    // The pointer is not used after this call; the test looks the item up again by its ID.
    ASSERT_TRUE(OdstranMedium(o, foto));
    EXPECT_EQ(medium(12), nullptr);
    EXPECT_EQ(proud(), std::string("Ahoj!{x}"));
    // The four bytes of the photo are gone, so 9 becomes 5. Item 1 lies before the cut and stays
    // at 0.
    EXPECT_EQ(medium(13)->Pozice, 5);
    EXPECT_EQ(medium(1)->Pozice, 0);
    for (int id : {7, 8}) {
        const TUzel* u = o.Uzly->NajdiPodleID(id);
        for (const TData* m : u->Media->Polozky())
            EXPECT_NE(m->ID, 12) << id;
    }
    EXPECT_EQ(o.Uzly->NajdiPodleID(7)->Media->VratPocet(), 1);
    // Places 7 and 8 both showed the photo, so each gets its own change line, and these stand
    // before the removal within the same group.
    EXPECT_EQ(hlavy(), (std::vector<std::string>{"ZACATEK", "UPRAVA UZEL", "UPRAVA UZEL", "ODSTRANENI DATA", "KONEC"}));
}

TEST_F(UpravaMedii, TheDetailDialogWritesOneLoneLine)
{
    TData* m = medium(13);
    // UpravMedium changes the item in place, so the old half of the journal line must be saved
    // first.
    const std::string stary = m->PrevedNaText();
    ASSERT_TRUE(UpravMedium(o, *m, "historie hradu.rtf", "nov\xe1 pozn\xe1mka"));
    ASSERT_EQ(o.Report.size(), 1u);
    EXPECT_EQ(o.Report[0], "UPRAVA " + stary + "@@@" + m->PrevedNaText());
    // With the start position 0, rfind can match only at the beginning, which makes this a prefix
    // check.
    EXPECT_EQ(o.Report[0].rfind("UPRAVA DATA|13|", 0), 0u);
    // A bar separates the fields of a record, so the name is refused, and neither the item nor the
    // journal changes.
    EXPECT_FALSE(UpravMedium(o, *m, "a|b", ""));
    EXPECT_EQ(m->Nazev, "historie hradu.rtf");
    EXPECT_EQ(o.Report.size(), 1u);
}

} // namespace
