// The diary's trip list as a CSV table: the cells, the quoting, the order and the columns.
#include "diary/ExportDeniku.h"

#include <gtest/gtest.h>

#include "diary/Denik.h"
#include "model/NazvyKonstant.h"
#include "model/Slozky.h"
#include "platform/DatumCas.h"
#include "tests/support/Nastroj.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::ScratchDir;
using testsupport::SpustNastroj;

namespace {

// The texts are single bytes of the Windows-1250 code page. The A after \xC8 is itself written as
// \x41, because a plain A is a hex digit and would be read as part of the escape. The last column
// is followed by a separator too.
const std::string kHlavicka = "DATUM;N\xC1ZEV;POPIS;D\xC9LKA;PO\xC8\x41S\xCD;V\xCDTR;OD;DO;\r\n";

// Adds a trip and returns it, so that a test can fill in further members after Pridej. `casDne` is
// a fraction of a day: 0.25 is 6:00. The date must be valid, as the result of encodeDate is
// dereferenced unchecked.
TVylet* Vylet(TDenik& d, int id, int rok, int mesic, int den, double casDne = 0)
{
    auto* v = new TVylet;
    v->ID = id;
    v->Datum = *platform::encodeDate(rok, mesic, den) + casDne;
    v->Nazev = "v" + std::to_string(id);
    d.Pridej(v);
    return v;
}

// The row order comes from VyletyPodleData, which hands CsvDeniku a list already sorted.
std::string Csv(const TDenik& d, const std::vector<TSloupecDeniku>& sloupce = VychoziSloupceDeniku())
{
    return CsvDeniku(VyletyPodleData(d), sloupce, TNazvyKonstant::Vestavene());
}

} // namespace

TEST(ExportDeniku, ARowHoldsTheListsTextsWithWeatherAndWindNames)
{
    TDenik d(VratDocasnouSlozku() / "temp.dnz");
    TVylet* v = Vylet(d, 1, 2019, 8, 5);
    v->Nazev = "Okruh";
    v->Vzdalenost = 42.5;
    v->Pocasi = 1;
    v->CasOd = *platform::encodeTime(9, 15, 0);
    v->CasDo = *platform::encodeTime(11, 45, 0);
    // The unset description and wind still take their places as empty cells, so later values stay
    // under their headings.
    EXPECT_EQ(Csv(d), kHlavicka + "5.8.2019;Okruh;;42.5 km;Jasno;;9:15:00;11:45:00;\r\n");

    // Names come from the tables given; a code beyond them, or 0, leaves the cell empty.
    TNazvyKonstant nazvy;
    nazvy.NastavVestavene();
    nazvy.NazevVetru.Nastav(2, "breeze");
    v->Pocasi = 9;
    v->Vitr = 2;
    // Zero distance and zero start time also give empty cells; the end time set above remains.
    v->Vzdalenost = 0;
    v->CasOd = 0;
    EXPECT_EQ(CsvDeniku(VyletyPodleData(d), VychoziSloupceDeniku(), nazvy),
              kHlavicka + "5.8.2019;Okruh;;;;breeze;;11:45:00;\r\n");
}

TEST(ExportDeniku, OnlyCellsThatWouldSplitAreQuoted)
{
    // A semicolon, a quote, CR or LF is each enough for quoting. A lone quote becomes four: the
    // enclosing pair around the doubled one.
    const struct {
        const char* popis;
        const char* bunka;
    } pripady[] = {
        {"plain, with a comma", "plain, with a comma"},
        {"a;b", "\"a;b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"lf\nonly", "\"lf\nonly\""},
        {"cr\ronly", "\"cr\ronly\""},
        {"\"", "\"\"\"\""},
    };
    for (const auto& p : pripady) {
        TDenik d(VratDocasnouSlozku() / "temp.dnz");
        Vylet(d, 1, 2019, 8, 5)->Text = p.popis;
        // Of the six semicolons, the first ends the description and the other five end empty
        // cells.
        EXPECT_EQ(Csv(d), kHlavicka + "5.8.2019;v1;" + p.bunka + ";;;;;;\r\n") << p.popis;
    }
}

TEST(ExportDeniku, RowsGoByDayThenByIdAndHiddenColumnsAreLeftOut)
{
    TDenik d(VratDocasnouSlozku() / "temp.dnz");
    Vylet(d, 5, 2019, 8, 6);
    Vylet(d, 7, 2019, 8, 5, 0.25); // added with a time of day
    // Trip 2 is at 18:00 and trip 7 at 6:00 the same day, yet 2 is expected first: the time of day
    // must not count.
    Vylet(d, 2, 2019, 8, 5, 0.75);
    Vylet(d, 1, 2019, 8, 6);
    Vylet(d, 9, 2018, 12, 31);
    std::vector<int> poradi;
    for (const TVylet* v : VyletyPodleData(d))
        poradi.push_back(v->ID);
    EXPECT_EQ(poradi, (std::vector<int>{9, 2, 7, 1, 5}));

    std::vector<TSloupecDeniku> bezPopisu = VychoziSloupceDeniku();
    // Index 2 is POPIS in the default columns.
    bezPopisu.erase(bezPopisu.begin() + 2);
    // Trip 5, the first one added, remains: sorting for the export leaves the diary's own order
    // alone.
    d.Vylety.resize(1);
    d.VratPolozku(0)->Text = "hidden";
    EXPECT_EQ(Csv(d, bezPopisu), "DATUM;N\xC1ZEV;D\xC9LKA;PO\xC8\x41S\xCD;V\xCDTR;OD;DO;\r\n6.8.2019;v5;;;;;;\r\n");
}

TEST(ExportDeniku, TheChosenNameGetsCsvUnlessItEndsSo)
{
    // The ending matches in either case and keeps its spelling, as does a leading path.
    const struct {
        const char* zvoleny;
        const char* nazev;
    } pripady[] = {
        {"jizdy", "jizdy.csv"},
        {"jizdy.CSV", "jizdy.CSV"},
        {"/tmp/a/jizdy.csv", "/tmp/a/jizdy.csv"},
        {"jizdy.csv.bak", "jizdy.csv.bak.csv"},
        {"a.csv.csv", "a.csv.csv.csv"},
        {"jizdy.txt", "jizdy.txt.csv"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(NazevCsvSouboru(p.zvoleny), p.nazev) << p.zvoleny;
}

TEST(ExportDeniku, CsvCommandWritesTheTableOfADiary)
{
    ScratchDir dir;
    TDenik d(VratDocasnouSlozku() / "temp.dnz");
    Vylet(d, 3, 2020, 1, 2)->Text = "x;y";
    Vylet(d, 1, 2020, 1, 2)->Vzdalenost = 12.25;
    ASSERT_TRUE(d.UlozDoSouboru(dir / "d.dnk"));
    // Both trips share a day, so trip 1 comes before trip 3 although it was added later.
    const std::string ocekavany = Csv(d);
    ASSERT_TRUE(d.Uloz(dir / "d.dnz"));
    for (const char* denik : {"d.dnk", "d.dnz"}) {
        const auto b = SpustNastroj("diary", "csv " + (dir / denik).string() + " " + (dir / "out.csv").string(), true);
        EXPECT_EQ(b.kod, 0) << b.vystup;
        EXPECT_EQ(testsupport::readFile(dir / "out.csv"), ocekavany) << denik;
        // Without this, the second pass could succeed on the file left by the first.
        fs::remove(dir / "out.csv");
    }
    // A missing output name gives code 2, a diary that does not exist gives 1 and creates no
    // table.
    EXPECT_EQ(SpustNastroj("diary", "csv " + (dir / "d.dnk").string(), false).kod, 2);
    EXPECT_EQ(SpustNastroj("diary", "csv " + (dir / "neni.dnk").string() + " " + (dir / "o.csv").string(), false).kod, 1);
    EXPECT_FALSE(fs::exists(dir / "o.csv"));
}
