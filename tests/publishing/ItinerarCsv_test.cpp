// Tests of the itinerary CSV table: the shown columns, the place names as stored, the path cells
// by kind and marking, quoting, and the file name.
#include "publishing/ItinerarCsv.h"

#include <gtest/gtest.h>

#include "model/NazvyKonstant.h"
#include "platform/Kodovani.h"
#include "route/Itinerar.h"
#include "settings/Nastaveni.h"
#include "tests/route/GrafTras.h"
#include "tests/support/TestSupport.h"

namespace {

// Turns a small route into itinerary rows, writes them as CSV and reads the cells back to compare
// them with the rows and the built-in names. Okruh supplies the route and its rows, sloupce() the
// columns, bunky() undoes the quoting and pod() finds a cell by its caption. CsvItinerare gets the
// rows and the route together, since it takes place names and path kinds from the route where a
// row matches it and falls back to the row's own text elsewhere. Cell texts are in code page 1250.
const TNazvyKonstant& nazvy() { return TNazvyKonstant::Vestavene(); }

std::vector<TSloupecItinerare> sloupce(std::initializer_list<int> skryte = {})
{
    std::vector<TSloupecItinerare> v;
    for (int c = 0; c < PocetSloupcuItinerare; ++c)
        v.push_back({platform::utf8ToCp1250(SloupceItinerare[c]), VychoziSirkySloupcuItinerare[c]});
    // A width of 0 is what marks a column as hidden; the column itself stays in the list, so the
    // indexes of the others do not move.
    for (int c : skryte)
        v[std::size_t(c)].Sirka = 0;
    return v;
}

// The lines of the table (without their CR LF), each split into its cells, quotes undone.
std::vector<std::vector<std::string>> bunky(const std::string& csv)
{
    // Parsing begins with one open line and each CR LF opens another. "A;1;" with its CR LF thus
    // leaves a second, empty line, which pop_back removes at the end; text without a final CR LF
    // would lose its last line.
    std::vector<std::vector<std::string>> radky(1);
    std::string bunka;
    bool uvozovky = false;
    for (std::size_t i = 0; i < csv.size(); ++i) {
        const char c = csv[i];
        if (uvozovky) {
            // A doubled quote has to be tested before a single one, or it would close the cell.
            // "C; ""x""" in quotes is read back as C; "x", and its semicolon does not split the
            // cell.
            if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"')
                bunka += csv[++i];
            else if (c == '"')
                uvozovky = false;
            else
                bunka += c;
        } else if (c == '"') {
            uvozovky = true;
        } else if (c == ';') {
            radky.back().push_back(bunka);
            bunka.clear();
        } else if (c == '\r' && i + 1 < csv.size() && csv[i + 1] == '\n') {
            EXPECT_TRUE(bunka.empty()) << "every cell is followed by ';'";
            ++i;
            radky.emplace_back();
        } else if (c == '\r' || c == '\n') {
            ADD_FAILURE() << "a line break that is not CR LF";
        } else {
            bunka += c;
        }
    }
    radky.pop_back();
    return radky;
}

struct Okruh {
    // Members are initialised in the order they are declared, so the graph has to stay above the
    // places and paths made from it.
    graftras::Graf g;
    TUzel* a = g.Misto(1, "A", 500);
    TUzel* b = g.Misto(2, "", 600);
    TUzel* c = g.Misto(3, "C; \"x\"", 550);
    THrana* ab = g.Cesta(10, a, b, 2.0);
    THrana* bc = g.Cesta(11, b, c, 1.0);
    std::unique_ptr<TTrasa> t;
    Okruh()
    {
        // The first path has a kind and two markings, the second kind 0 and no marking, which
        // covers both the looked-up names and the fallback to the list's text.
        ab->Typ = 3;
        ab->ZnaceniPesi = 2;
        ab->SeznamPesi.Pridej(2);
        ab->ZnaceniLyze = 1;
        ab->SeznamLyze.Pridej(1);
        bc->Typ = 0;
        t = graftras::Trasa(a, {{ab, b}, {bc, c}});
    }
    std::vector<platform::TRadek> radky(bool nepojmenovane) const
    {
        TModelRychlosti model;
        std::vector<platform::TRadek> itinerar, statistika;
        // The statistics are filled too but dropped. With nepojmenovane true the route gives three
        // rows; with false B is left out and two remain.
        VyplnItinerar(*t, &itinerar, nazvy(), &model, statistika, nepojmenovane, true, 0, nullptr, 100);
        return itinerar;
    }
};

// The cell of a row under a column's caption (built-in, UTF-8).
std::string pod(const std::vector<std::vector<std::string>>& tab, std::size_t radek, const char* sloupec)
{
    // Headings are upper case in the file. The change is made in Unicode before the conversion, so
    // that accented letters change too.
    const std::string nadpis = platform::qStringToCp1250(QString::fromUtf8(sloupec).toUpper());
    for (std::size_t i = 0; i < tab[0].size(); ++i)
        if (tab[0][i] == nadpis)
            return radek < tab.size() && i < tab[radek].size() ? tab[radek][i] : "<none>";
    return "<no column>";
}

} // namespace

TEST(ItinerarCsv, ShownColumnsPlaceNamesAndPathCellsByKindAndMarking)
{
    Okruh o;
    const std::vector<platform::TRadek> radky = o.radky(true);
    ASSERT_EQ(radky.size(), 3u);
    const std::string csv = CsvItinerare(sloupce({4, 5}), radky, *o.t, nazvy());
    const auto tab = bunky(csv);
    ASSERT_EQ(tab.size(), 4u);

    // Hidden columns, "Foto" and "Text" are left out of the header and of every line alike.
    std::string hlavicka;
    for (int c = 0; c < PocetSloupcuItinerare; ++c)
        if (c != 4 && c != 5 && c != 6 && c != 7)
            hlavicka += platform::qStringToCp1250(QString::fromUtf8(SloupceItinerare[c]).toUpper()) + ";";
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), hlavicka);
    EXPECT_EQ(tab[0][0], "N\xC1ZEV");
    // A row has its caption plus its SubItems, less the four columns left out: 10 SubItems give 10
    // + 1 - 4 = 7 cells. A short row is not padded to the header's length.
    for (std::size_t r = 1; r < tab.size(); ++r)
        EXPECT_EQ(tab[r].size(), std::min(tab[0].size(), radky[r - 1].SubItems.size() + 1 - 4)) << "line " << r;

    // The stored name, not the list's automatic text; a quoted cell stays one cell.
    EXPECT_EQ(pod(tab, 1, "Název"), "A");
    EXPECT_EQ(pod(tab, 2, "Název"), "") << "an unnamed place has no stored name";
    // The list does show a text for the unnamed place, so the empty cell above comes from the
    // route and not from an empty row.
    EXPECT_NE(radky[1].Caption, "");
    EXPECT_EQ(pod(tab, 3, "Název"), "C; \"x\"");
    EXPECT_NE(csv.find("\"C; \"\"x\"\"\";"), std::string::npos);

    // A path of kind 3 with markings gives their names; kind 0 keeps the list's text.
    EXPECT_EQ(pod(tab, 1, "Cesta"), nazvy().NazevTypuCesty[3]);
    EXPECT_EQ(pod(tab, 1, "Z1"), nazvy().NazevZnaceniPesi[2]);
    EXPECT_EQ(pod(tab, 1, "Z2"), nazvy().NazevZnaceniLyze[1]);
    // SubItems start after the caption, so column n is SubItems[n - 1]: Cesta is 9, Z1 is 10 and
    // Z2 is 11.
    EXPECT_EQ(pod(tab, 2, "Cesta"), radky[1].SubItems[9]);
    EXPECT_EQ(pod(tab, 2, "Z1"), "");
    // The last place has no path: its cells are the list's texts.
    EXPECT_EQ(pod(tab, 3, "Cesta"), radky[2].SubItems.size() > 9 ? radky[2].SubItems[9] : "<none>");
    EXPECT_EQ(pod(tab, 3, "Z2"), radky[2].SubItems.size() > 11 ? radky[2].SubItems[11] : "<none>");
    // The other cells are the list's, column by column.
    EXPECT_EQ(pod(tab, 2, "Výška"), radky[1].SubItems[2]);
    EXPECT_EQ(pod(tab, 3, "Vzdálenost"), radky[2].SubItems[0]);
}

TEST(ItinerarCsv, WithUnnamedPlacesLeftOutARowTakesNoPathOfTheRoute)
{
    Okruh o;
    const std::vector<platform::TRadek> radky = o.radky(false);
    // The route still has three places, so the second row is its third place, and matching rows to
    // places by number would be wrong here.
    ASSERT_EQ(radky.size(), 2u) << "A and C";
    const auto tab = bunky(CsvItinerare(sloupce(), radky, *o.t, nazvy()));
    ASSERT_EQ(tab.size(), 3u);
    EXPECT_EQ(pod(tab, 1, "Název"), "A");
    EXPECT_EQ(pod(tab, 2, "Název"), "C; \"x\"") << "the row's own place, not the route's second";
    // Between A and C lie both ab and bc, so ab's kind and marking must not be given for the whole
    // stretch.
    EXPECT_EQ(pod(tab, 1, "Cesta"), radky[0].SubItems[9]) << "A's row stands for two paths";
    EXPECT_EQ(pod(tab, 1, "Z1"), radky[0].SubItems[10]);
}

TEST(ItinerarCsv, TheFileNameGetsCsvUnlessItEndsWithIt)
{
    Okruh o;
    testsupport::ScratchDir d;
    const auto radky = o.radky(true);
    const struct {
        const char* zvoleny;
        // The ending is compared without regard to case, and only the last one counts: "a.csv.txt"
        // gets another ".csv".
        const char* zapsany;
    } pripady[] = {{"trasa", "trasa.csv"}, {"trasa.CSV", "trasa.CSV"}, {"a.csv.txt", "a.csv.txt.csv"}};
    for (const auto& p : pripady) {
        const TVysledekZapisuGpx r = UlozItinerarDoCsv(d / p.zvoleny, sloupce(), radky, *o.t, nazvy());
        ASSERT_TRUE(r.Ok) << r.Chyba;
        // The result gives the path really written, which may differ from the chosen one by the
        // added ending.
        EXPECT_EQ(r.Soubor, d / p.zapsany);
        EXPECT_EQ(testsupport::readFile(d / p.zapsany), CsvItinerare(sloupce(), radky, *o.t, nazvy()));
    }
    // The parent folder does not exist, so the write fails and the result has to carry an error
    // text.
    const TVysledekZapisuGpx r = UlozItinerarDoCsv(d / "no folder" / "x", sloupce(), radky, *o.t, nazvy());
    EXPECT_FALSE(r.Ok);
    EXPECT_FALSE(r.Chyba.empty());
}
