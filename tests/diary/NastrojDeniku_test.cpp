// The diary maintainer command: resaving a diary in either form, and listing its trips.
#include <gtest/gtest.h>

#include <QImage>

#include "diary/Denik.h"
#include "model/Slozky.h"
#include "platform/DatumCas.h"
#include "platform/Zip.h"
#include "tests/support/Nastroj.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::ScratchDir;
using testsupport::SpustNastroj;

namespace {

// A diary whose every value is already in its written form and whose trips the completion rule
// leaves alone (riding time, distance and speed all given, or at most one of them).
std::string DiarVPsanemTvaru(bool sOdkazy)
{
    TDenik d(VratDocasnouSlozku() / "temp.dnz");
    for (int i = 0; i < 3; ++i) {
        auto* v = new TVylet;
        // The IDs fall (10, 9, 8) while the dates rise, so a test that sees the trips in this
        // order knows they were not sorted by ID.
        v->ID = 10 - i;
        v->Datum = *platform::encodeDate(2020 + i, 1 + i, 9 + i);
        // The second name carries a line break and a windows-1250 letter inside one value. The `d`
        // is written as \x64 because a hex escape takes in every hex digit after it, so "\xE1d"
        // would be read as one number.
        v->Nazev = i == 1 ? "dva\r\nr\xE1\x64ky" : "V\xFDlet " + std::to_string(i);
        v->Text = "popis\r\n" + std::to_string(i);
        // The distances come out as 12.5, 25 and 0. The third trip has neither distance, speed nor
        // riding time, which also avoids dividing by a zero speed below.
        v->Vzdalenost = i == 2 ? 0 : 12.5 * (i + 1);
        v->PrumernaRychlost = i == 2 ? 0 : 18.25;
        v->CasJizdy = i == 2 ? 0 : v->Vzdalenost / (v->PrumernaRychlost * 24);
        // The computed riding time can be finer than its written form can hold. Formatting and
        // parsing it once gives a value that survives another write and read, which the byte
        // comparisons in the tests depend on.
        v->CasJizdy = *platform::parseTime(platform::formatTime(v->CasJizdy));
        v->Pocasi = i;
        v->Vitr = 5 - i;
        v->Kolo = "Horsk\xE9";
        v->CasOd = *platform::encodeTime(7 + i, 30, 0);
        // Only the first trip gets a link, so the texts made with true and with false differ in
        // that trip alone and the conversion test can compare one with the other.
        if (sOdkazy && i == 0) {
            v->IDOblasti = 171;
            v->IDTrasy = 4;
        }
        d.Pridej(v);
    }
    return d.Text();
}

} // namespace

TEST(NastrojDeniku, ResaveGivesTheDiaryTextBackThroughEitherForm)
{
    ScratchDir dir;
    // Without links the conversion to the zipped form has nothing to drop or to store, so the text
    // must return byte for byte.
    const std::string text = DiarVPsanemTvaru(false);
    testsupport::writeFile(dir / "in.dnk", text);

    auto b = SpustNastroj("diary", "resave " + (dir / "in.dnk").string() + " " + (dir / "out.dnk").string(), true);
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_EQ(testsupport::readFile(dir / "out.dnk"), text);

    // The upper-case ending checks that the form is chosen from the name without regard to letter
    // case: the result has to open as a zip.
    b = SpustNastroj("diary", "resave " + (dir / "in.dnk").string() + " " + (dir / "out.DNZ").string(), true);
    ASSERT_EQ(b.kod, 0) << b.vystup;
    platform::TZip z;
    std::string chyba;
    ASSERT_TRUE(z.Otevri(testsupport::readFile(dir / "out.DNZ"), chyba)) << chyba;
    EXPECT_EQ(z.Nazvy(), std::vector<std::string>{"denik.dnk"});

    // This closes the circle from text to zip and back to text; a loss in either direction would
    // show in the comparison with the starting text.
    b = SpustNastroj("diary", "resave " + (dir / "out.DNZ").string() + " " + (dir / "zpet.dnk").string(), true);
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_EQ(testsupport::readFile(dir / "zpet.dnk"), text);

    // A zipped diary resaved as one keeps its members and gets a fresh diary text.
    ASSERT_TRUE(platform::zapisZip(dir / "s.dnz", {{"denik.dnk", text}, {"9.gpx", "<gpx/>"}}, chyba));
    b = SpustNastroj("diary", "resave " + (dir / "s.dnz").string() + " " + (dir / "s2.dnz").string(), true);
    ASSERT_EQ(b.kod, 0) << b.vystup;
    ASSERT_TRUE(z.Otevri(testsupport::readFile(dir / "s2.dnz"), chyba)) << chyba;
    // A missing member becomes an empty string here, so the test reports a plain mismatch instead
    // of reading an empty optional.
    EXPECT_EQ(z.Precti("9.gpx", chyba).value_or(""), "<gpx/>");
    EXPECT_EQ(z.Precti("denik.dnk", chyba).value_or(""), text);
}

TEST(NastrojDeniku, ConversionDropsLinksThatLeadNowhereAndStoresFilesThatExist)
{
    ScratchDir dir;
    const std::string text = DiarVPsanemTvaru(true);
    testsupport::writeFile(dir / "in.dnk", text);
    // The first trip names area 171, which the (empty) map folder does not hold.
    auto b = SpustNastroj("diary", "resave " + (dir / "in.dnk").string() + " " + (dir / "out.dnz").string() +
                                       " --map " + dir.path().string(), true);
    ASSERT_EQ(b.kod, 0) << b.vystup;
    b = SpustNastroj("diary", "resave " + (dir / "out.dnz").string() + " " + (dir / "zpet.dnk").string(), true);
    ASSERT_EQ(b.kod, 0) << b.vystup;
    // The expected text is the diary built without links: both the area and the route number of
    // the first trip must be gone, and the other two trips must be unchanged.
    EXPECT_EQ(testsupport::readFile(dir / "zpet.dnk"), DiarVPsanemTvaru(false));
}

TEST(NastrojDeniku, ListPrintsOneLinePerTripAndBadInputIsRefused)
{
    ScratchDir dir;
    testsupport::writeFile(dir / "in.dnk", DiarVPsanemTvaru(false));
    auto b = SpustNastroj("diary", "list " + (dir / "in.dnk").string(), false);
    ASSERT_EQ(b.kod, 0);
    // The line break inside the second name is printed as one space, which keeps each trip on one
    // line. The names are stored in windows-1250 but expected here in UTF-8, and a zero distance
    // is printed as 0.
    EXPECT_EQ(b.vystup, "trip 10 9.1.2020 Výlet 0 12.5\n"
                        "trip 9 10.2.2021 dva rádky 25\n"
                        "trip 8 11.3.2022 Výlet 2 0\n");

    // A damaged diary: the reader's message, a failing exit and nothing written.
    testsupport::writeFile(dir / "zly.dnk", std::string("\x00" "31.2.2020\x01", 11));
    // The length 11 given for the damaged text counts the leading zero byte, nine characters of
    // date and the closing \x01; without it the string would end at the zero byte and be empty. 31
    // February is no date, so reading fails.
    b = SpustNastroj("diary", "resave " + (dir / "zly.dnk").string() + " " + (dir / "out.dnk").string(), true);
    EXPECT_NE(b.kod, 0);
    EXPECT_NE(b.vystup.find("poškozen"), std::string::npos) << b.vystup;
    EXPECT_FALSE(fs::exists(dir / "out.dnk"));
    b = SpustNastroj("diary", "list " + (dir / "neni.dnz").string(), true);
    EXPECT_NE(b.kod, 0);
    EXPECT_NE(b.vystup.find("neni.dnz"), std::string::npos) << b.vystup;
    // A missing target and a target with an unknown ending are both usage errors with exit code 2,
    // while the failures above are only required to be nonzero.
    EXPECT_EQ(SpustNastroj("diary", "resave " + (dir / "in.dnk").string(), false).kod, 2);
    EXPECT_EQ(SpustNastroj("diary", "resave " + (dir / "in.dnk").string() + " " + (dir / "x.txt").string(), false).kod, 2);
}

namespace {

// Trips in three years around mid-June, each with an average speed.
std::string DenikProGraf()
{
    TDenik d(VratDocasnouSlozku() / "temp.dnz");
    // Each row is day, month, year. The days lie on both sides of 15 June and on it, so an "up to"
    // day of 15 June keeps trips in 2019 and 2020 but none in 2021.
    const int dny[][3] = {{3, 5, 2019}, {16, 6, 2019}, {15, 6, 2020}, {1, 7, 2021}};
    int id = 1;
    for (const auto& den : dny) {
        auto* v = new TVylet;
        v->ID = id++;
        v->Datum = *platform::encodeDate(den[2], den[1], den[0]);
        // The ID has already been raised at this point, so the first trip has ID 1, distance 20
        // and speed 17, and the last has ID 4, distance 50 and speed 20.
        v->Vzdalenost = 10.0 * id;
        v->PrumernaRychlost = 15 + id;
        d.Pridej(v);
    }
    return d.Text();
}

} // namespace

// The chart command: the periods of the mode and "up to" day as columns of 70 pixels beside the
// axes strip, the height and density asked for, the picture's form by the name; bad options and
// unreadable diaries fail and write nothing.
TEST(NastrojDeniku, ChartWritesThePictureTheWindowExports)
{
    ScratchDir dir;
    testsupport::writeFile(dir / "d.dnk", DenikProGraf());
    struct Pripad {
        const char* volby;
        const char* soubor;
        const char* ulozeny;
        // The strip and the default height grow with the density: 85 by 300 becomes 127 by 450 at
        // 144, with the half pixel of 127.5 cut off. A height given outright stays as given, and
        // so do the 70-pixel columns. A year without trips leaves the strip alone, 85 wide.
        int sirka, vyska;
        bool jpeg;
    } pripady[] = {
        {"", "a.jpg", "a.jpg", 85 + 3 * 70, 300, true},
        {"--to 15.6.1999", "b.JPG", "b.JPG", 85 + 2 * 70, 300, true},
        {"--mode year=2019 --quality 30", "c.bmp", "c.bmp", 85 + 2 * 70, 300, false},
        {"--mode month=2019-06", "graf.png", "graf.png.bmp", 85 + 70, 300, false},
        {"--mode month=2019-06 --to 15.6.2019", "e.bmp", "e.bmp", 85 + 70, 300, false},
        {"--ppi 120 --height 200", "f.bmp", "f.bmp", 106 + 3 * 70, 200, false},
        {"--ppi 144", "g.bmp", "g.bmp", 127 + 3 * 70, 450, false},
        {"--mode year=2018", "h.bmp", "h.bmp", 85, 300, false},
    };
    // With "--to 15.6.1999" only the day and month count: 2019 and 2020 have trips by 15 June,
    // 2021 does not, hence two columns. In month mode the same option takes nothing away, as the
    // trip of 16 June 2019 still gets its column.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.volby);
        const auto b = SpustNastroj("diary", "chart " + (dir / "d.dnk").string() + " " + (dir / p.soubor).string() + " " + p.volby, true);
        ASSERT_EQ(b.kod, 0) << b.vystup;
        const std::string data = testsupport::readFile(dir / p.ulozeny);
        ASSERT_GE(data.size(), 2u);
        // The first two bytes tell the form: FF D8 opens a JPEG and "BM" a BMP, so a picture saved
        // under the wrong form is caught even if it decodes.
        EXPECT_EQ(data.substr(0, 2), p.jpeg ? "\xFF\xD8" : "BM");
        const QImage obraz = QImage::fromData(QByteArray::fromStdString(data));
        EXPECT_EQ(obraz.size(), QSize(p.sirka, p.vyska));
    }
    // An ending other than those of the known forms is kept and .bmp is added after it, so nothing
    // may appear under the bare name.
    EXPECT_FALSE(fs::exists(dir / "graf.png"));

    // Quality 0 and 101 lie just outside the accepted range, and "--height" stands last with no
    // value after it.
    for (const char* spatne : {"--mode decade", "--mode year=19", "--mode month=2019-13", "--quality 0", "--quality 101",
                               "--to 31.2.2019", "--height", "--ppi x"}) {
        SCOPED_TRACE(spatne);
        const auto b = SpustNastroj("diary", "chart " + (dir / "d.dnk").string() + " " + (dir / "x.jpg").string() + " " + spatne, true);
        EXPECT_NE(b.kod, 0);
        EXPECT_FALSE(b.vystup.empty());
        EXPECT_FALSE(fs::exists(dir / "x.jpg"));
    }
    auto b = SpustNastroj("diary", "chart " + (dir / "neni.dnk").string() + " " + (dir / "x.jpg").string(), true);
    EXPECT_NE(b.kod, 0);
    EXPECT_NE(b.vystup.find("neni.dnk"), std::string::npos) << b.vystup;
    // The folder named here does not exist, so the diary is read but the picture cannot be
    // written.
    b = SpustNastroj("diary", "chart " + (dir / "d.dnk").string() + " " + (dir / "chybi" / "x.jpg").string(), true);
    EXPECT_NE(b.kod, 0);
    EXPECT_FALSE(b.vystup.empty());
}
