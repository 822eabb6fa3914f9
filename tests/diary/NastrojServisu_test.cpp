// The service maintainer command: resaving, listing and the totals with their filters.
#include <gtest/gtest.h>

#include <cmath>

#include "diary/Servis.h"
#include "platform/DatumCas.h"
#include "tests/support/Nastroj.h"
#include "tests/support/TestSupport.h"

using namespace std::string_literals;
using testsupport::ScratchDir;
using testsupport::SpustNastroj;

namespace {

// Fills every field but the distance and hands the new record over to the book as a raw pointer;
// nothing here deletes it.
void Pridej(TServis& s, platform::TDatumCas datum, std::string kolo, std::string komponenta, std::string popis,
            double cena, std::string mena)
{
    auto* z = new TZaznam;
    z->Datum = datum;
    z->Kolo = std::move(kolo);
    z->Komponenta = std::move(komponenta);
    z->Popis = std::move(popis);
    z->Cena = cena;
    z->Mena = std::move(mena);
    s.Pridej(z);
}

// Takes day, month, year and turns them round for encodeDate. The result is dereferenced
// unchecked, so pass real dates only.
platform::TDatumCas Den(int d, int m, int r) { return *platform::encodeDate(r, m, d); }

// A book whose values are all in their written forms, windows-1250.
std::string Kniha()
{
    TServis s;
    // The string literals are split after some escapes because a following letter such as `e` is a
    // hex digit and would be taken into the escape.
    Pridej(s, Den(5, 3, 2019), "Horsk\xE9", "\xD8" "et\xECz", "v\xFDm\xECna", 12.5, "EUR");
    Pridej(s, Den(1, 1, 1900), "Silni\xE8n\xED", "", "dva\r\nr\xE1\x64ky\nt\xF8i", 1250, "K\xE8");
    Pridej(s, Den(31, 12, 1899), "Horsk\xE9", "Pl\xE1\x9A\x9D", "", 1000, "K\xE8");
    // The s suffix keeps the zero byte inside the description; as a plain C string the value would
    // end at "nula". The bike name differs from the others in letter case only, which the filter
    // test uses.
    Pridej(s, Den(20, 6, 2020), "HORSK\xC9", "\xF8" "et\xECz", "nula\x00uvnit\xF8"s, 0.1, "");
    Pridej(s, Den(31, 12, 9999), "Horsk\xE9", "", "", 7, "");
    return s.Text();
}

} // namespace

TEST(NastrojServisu, ResaveGivesTheBytesBackAndRefusesDamagedFiles)
{
    ScratchDir dir;
    const std::string kniha = Kniha();
    testsupport::writeFile(dir / "in.svs", kniha);
    auto b = SpustNastroj("service", "resave " + (dir / "in.svs").string() + " " + (dir / "out.svs").string(), true);
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_EQ(testsupport::readFile(dir / "out.svs"), kniha);

    testsupport::writeFile(dir / "prazdny.svs", "");
    // An empty file is a valid book with no records. Its target still holds the previous result,
    // so the empty read-back also shows that old content is replaced.
    b = SpustNastroj("service", "resave " + (dir / "prazdny.svs").string() + " " + (dir / "out.svs").string(), true);
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_EQ(testsupport::readFile(dir / "out.svs"), "");

    // A damaged price: the reader's message, and the target is not touched.
    testsupport::writeFile(dir / "spatny.svs", kniha + "\x04" "dvanact\x01"s);
    testsupport::writeFile(dir / "cil.svs", "puvodni");
    b = SpustNastroj("service", "resave " + (dir / "spatny.svs").string() + " " + (dir / "cil.svs").string(), true);
    EXPECT_NE(b.kod, 0);
    EXPECT_NE(b.vystup.find("Servis je poškozen"), std::string::npos) << b.vystup;
    EXPECT_EQ(testsupport::readFile(dir / "cil.svs"), "puvodni");

    b = SpustNastroj("service", "resave " + (dir / "neni.svs").string() + " " + (dir / "cil.svs").string(), true);
    EXPECT_NE(b.kod, 0);
    EXPECT_NE(b.vystup.find("neni.svs"), std::string::npos) << b.vystup;
    // Here the source is good and the target's folder is missing, so the message must be the one
    // about saving, not the one about reading.
    b = SpustNastroj("service", "resave " + (dir / "in.svs").string() + " " + (dir / "neni" / "x.svs").string(), true);
    EXPECT_NE(b.kod, 0);
    EXPECT_NE(b.vystup.find("Servis se nepodařilo uložit"), std::string::npos) << b.vystup;
    // A missing target and an unknown command are usage errors and end with 2.
    EXPECT_EQ(SpustNastroj("service", "resave " + (dir / "in.svs").string(), true).kod, 2);
    EXPECT_EQ(SpustNastroj("service", "rewrite", true).kod, 2);
}

TEST(NastrojServisu, ListPrintsOneTabbedLinePerRecord)
{
    ScratchDir dir;
    testsupport::writeFile(dir / "k.svs", Kniha());
    const auto b = SpustNastroj("service", "list " + (dir / "k.svs").string(), false);
    ASSERT_EQ(b.kod, 0);
    // Empty values leave neighbouring tabs, so the columns keep their places. Both the CR LF pair
    // and the lone LF are printed as a backslash and an n, keeping one line per record. The zero
    // byte passes through, hence the s suffix on the expected text.
    EXPECT_EQ(b.vystup, "5.3.2019\tHorské\tŘetěz\tvýměna\t12.5\tEUR\n"
                        "1.1.1900\tSilniční\t\tdva\\nrádky\\ntři\t1250\tKč\n"
                        "31.12.1899\tHorské\tPlášť\t\t1000\tKč\n"
                        "20.6.2020\tHORSKÉ\třetěz\tnula\0uvnitř\t0.1\t\n"
                        "31.12.9999\tHorské\t\t\t7\t\n"s);
}

TEST(NastrojServisu, TotalsFollowTheFilter)
{
    ScratchDir dir;
    testsupport::writeFile(dir / "k.svs", Kniha());
    const struct {
        const char* volby;
        const char* vystup;
    } pripady[] = {
        // By default from 1.1.1900 to today: 31.12.1899 and 31.12.9999 stay out.
        {"", "0.1  + 12.5 EUR + 1250 Kč\n"},
        {"--from 1.1.1899 --to 31.12.9999", "7.1  + 12.5 EUR + 2250 Kč\n"},
        {"--bike horské", "0.1  + 12.5 EUR\n"},
        {"--bike HORSKÉ --component ŘETĚZ --to 20.6.2020", "0.1  + 12.5 EUR\n"},
        {"--from 6.3.2019 --to 20.6.2020", "0.1 \n"},
        {"--from 5.3.2019 --to 5.3.2019", "12.5 EUR\n"},
        {"--component Plášť", "0\n"},
        {"--bike Horsk", "0\n"},
    };
    // Over the widest range the sums are 0.1 + 7 = 7.1 without a currency and 1250 + 1000 = 2250
    // Kč. Both end days count, since a range of just 5.3.2019 finds that day's 12.5 EUR. Names
    // match whole and without regard to case: "horské" also takes HORSKÉ, "Horsk" finds nothing
    // and gives 0. The amount without a currency keeps its trailing space.
    for (const auto& p : pripady) {
        const auto b = SpustNastroj("service", "totals " + (dir / "k.svs").string() + " " + p.volby, true);
        EXPECT_EQ(b.kod, 0) << p.volby << ": " << b.vystup;
        EXPECT_EQ(b.vystup, p.vystup) << p.volby;
    }
    // An impossible date, an option without its value and an unknown option all count as wrong
    // usage.
    for (const char* spatne : {"--from 32.1.2019", "--to", "--colour red", "--bike"}) {
        const auto b = SpustNastroj("service", "totals " + (dir / "k.svs").string() + " " + spatne, true);
        EXPECT_EQ(b.kod, 2) << spatne << ": " << b.vystup;
    }
    const auto b = SpustNastroj("service", "totals " + (dir / "neni.svs").string(), true);
    // A book that cannot be read ends with 1, so a caller can tell it from wrong usage, which ends
    // with 2.
    EXPECT_EQ(b.kod, 1);
    EXPECT_NE(b.vystup.find("neni.svs"), std::string::npos) << b.vystup;
}
