// The service record book: the file's bytes both ways, the reader's failures, saving, the list
// rows, the filter, the price totals and the CSV table.
#include <gtest/gtest.h>

#include <filesystem>

#include "diary/Servis.h"
#include "platform/DatumCas.h"
#include "tests/support/TestSupport.h"

using namespace std::string_literals;
using testsupport::ScratchDir;

namespace {

// Arguments run day, month, year. An impossible date would dereference an empty optional, so use
// real ones only.
platform::TDatumCas Den(int d, int m, int r) { return *platform::encodeDate(r, m, d); }

// The caller must find an owner for the returned record: the tests pass it to a book or hold it in
// a unique_ptr. The distance is left at its default and is set separately where a test needs it.
TZaznam* Zaznam(platform::TDatumCas datum, std::string kolo, std::string komponenta, double cena, std::string mena,
                std::string popis = {})
{
    auto* z = new TZaznam;
    z->Datum = datum;
    z->Kolo = std::move(kolo);
    z->Komponenta = std::move(komponenta);
    z->Cena = cena;
    z->Mena = std::move(mena);
    z->Popis = std::move(popis);
    return z;
}

// 5 March 2019, Horské, Řetěz, výměna, 12.5 EUR, windows-1250.
const std::string kRetez = "\x00"s "5.3.2019\x02" "\x01Horsk\xE9\x02" "\x02\xD8" "et\xECz\x02"
                           "\x03v\xFDm\xECna\x02" "\x04" "12.5\x02" "\x05" "EUR\x01";

// Both names stay empty, which places no limit on bike or component, and the range covers every
// date that the price and CSV tests use.
TFiltrServisu Vse()
{
    TFiltrServisu f;
    f.Od = Den(1, 1, 1900);
    f.Do = Den(31, 12, 2100);
    return f;
}

} // namespace

TEST(ServisSoubor, RecordBytesReadAndWriteBack)
{
    TServis s;
    // In these bytes each field is a tag from 0 to 5, then its value, then \x02. The last field
    // ends with \x01 instead, which also closes the record.
    ASSERT_TRUE(s.CtiText(kRetez));
    ASSERT_EQ(s.Zaznamy.size(), 1u);
    const TZaznam& z = *s.Zaznamy.front();
    EXPECT_EQ(z.Datum, Den(5, 3, 2019));
    EXPECT_EQ(z.Kolo, "Horsk\xE9");
    EXPECT_EQ(z.Komponenta, "\xD8" "et\xECz");
    EXPECT_EQ(z.Popis, "v\xFDm\xECna");
    EXPECT_EQ(z.Cena, 12.5);
    EXPECT_EQ(z.Mena, "EUR");
    // No tag carries the distance, so a record that was read has 0 here.
    EXPECT_EQ(z.Vzdalenost, 0);
    EXPECT_EQ(s.Text(), kRetez);

    // Empty values are nothing between tag and terminator; the price keeps its shortest form.
    TServis bez;
    // Traced through the expected bytes: \x01\x02 is tag 1 closed at once, \x02\x02 is tag 2
    // followed by the equal-looking terminator, and \x05\x01 is the empty currency closing the
    // record. The position decides whether a byte is a tag or a terminator.
    bez.Pridej(Zaznam(Den(31, 12, 2020), "", "", 1250, ""));
    EXPECT_EQ(bez.Text(), "\x00" "31.12.2020\x02\x01\x02\x02\x02\x03\x02\x04" "1250\x02\x05\x01"s);
}

TEST(ServisSoubor, ReadingAppendsToTheListAndSkipsUnknownTags)
{
    TServis s;
    s.Pridej(Zaznam(Den(1, 1, 2000), "Star\xE9", "", 1, ""));
    // Tag 9 is nobody's field: its value is skipped and the record goes on.
    ASSERT_TRUE(s.CtiText(kRetez + "\x09ignoruj\x02"s + kRetez));
    // The three are the old record and two that were read. The unknown tag comes after the \x01
    // that closed the first record, so it opens the next one, and the second copy's fields go into
    // that same record instead of starting a fourth.
    ASSERT_EQ(s.Zaznamy.size(), 3u);
    EXPECT_EQ(s.Zaznamy.front()->Kolo, "Star\xE9");
    EXPECT_EQ(s.Zaznamy.back()->Mena, "EUR");
    EXPECT_EQ((*std::next(s.Zaznamy.begin()))->Mena, "EUR");
}

TEST(ServisSoubor, WriterDropsOnlyTheTerminatorBytesFromValues)
{
    // A 0x01 or 0x02 inside a value would end the field early and shift every later field into
    // the wrong record; 0x00 and every other byte are plain value bytes.
    TServis s;
    // The \x03 in the description looks like a tag but must survive, because tags are only
    // recognised where a field begins. The literal is split before `b`, `c` and `d`, which would
    // otherwise be read as part of the escapes.
    s.Pridej(Zaznam(Den(2, 2, 2022), "a\x01" "b\x02" "c\x00" "d\xFF"s, "k\x02", 5, "E\x01UR", "x\r\n\x03y"));
    const std::string text = s.Text();
    TServis zpet;
    ASSERT_TRUE(zpet.CtiText(text));
    ASSERT_EQ(zpet.Zaznamy.size(), 1u);
    const TZaznam& z = *zpet.Zaznamy.front();
    EXPECT_EQ(z.Kolo, "abc\x00" "d\xFF"s);
    EXPECT_EQ(z.Komponenta, "k");
    EXPECT_EQ(z.Popis, "x\r\n\x03y");
    EXPECT_EQ(z.Cena, 5);
    EXPECT_EQ(z.Mena, "EUR");
    // The terminators were dropped in the first writing, so a second one has nothing left to
    // change.
    EXPECT_EQ(zpet.Text(), text);
}

TEST(ServisSoubor, DamagedFilesKeepWhatWasReadBefore)
{
    // Ending inside a field keeps the record with the fields set so far.
    TServis konec;
    ASSERT_TRUE(konec.CtiText(kRetez + "\x00" "7.7.2021\x02\x01Silni\xE8" "n\xED\x02\x02Pl\xE1"s));
    ASSERT_EQ(konec.Zaznamy.size(), 2u);
    EXPECT_EQ(konec.Zaznamy.back()->Datum, Den(7, 7, 2021));
    EXPECT_EQ(konec.Zaznamy.back()->Kolo, "Silni\xE8n\xED");
    // "Plá" is never closed by a terminator, so the unfinished value is thrown away and the
    // component stays empty, while the date and bike before it are kept.
    EXPECT_EQ(konec.Zaznamy.back()->Komponenta, "");

    // A date or price not of its form stops the reading with the reason and where it was.
    const struct {
        const char* nazev;
        std::string data;
    } pripady[] = {
        {"date", "\x00" "32.1.2019\x02\x01Kolo\x01"s},
        {"price", "\x04" "12,5\x01"s},
        {"empty price", "\x04\x01"s},
    };
    for (const auto& p : pripady) {
        TServis s;
        s.Pridej(Zaznam(Den(1, 1, 2000), "Star\xE9", "", 1, ""));
        // The damaged field sits between two good records. Reading must stop there, so the good
        // record after it is never added.
        const TVysledekDeniku v = s.CtiText(kRetez + p.data + kRetez);
        EXPECT_FALSE(v) << p.nazev;
        // Only the start of the message is compared, up to the first accented letter, which keeps
        // the check free of the text's encoding.
        EXPECT_EQ(v.Chyba.rfind("Servis je po", 0), 0u) << p.nazev << ": " << v.Chyba;
        // kRetez is 44 bytes long, so the message has to contain 45, one more than the bytes that
        // precede the damaged field.
        EXPECT_NE(v.Chyba.find(std::to_string(kRetez.size() + 1)), std::string::npos) << p.nazev << ": " << v.Chyba;
        // The old record, the good one before, and the damaged one so far stay.
        EXPECT_EQ(s.Zaznamy.size(), 3u) << p.nazev;
    }
}

TEST(ServisSoubor, FilesOpenAndSaveThroughTheDisk)
{
    ScratchDir dir;
    TServis s;
    // A file that is not there is reported by name, and the list stays as it was, here empty.
    const TVysledekDeniku chybi = s.NactiZeSouboru(dir / "neni.svs");
    EXPECT_FALSE(chybi);
    EXPECT_NE(chybi.Chyba.find("neni.svs"), std::string::npos) << chybi.Chyba;
    EXPECT_TRUE(s.Zaznamy.empty());

    testsupport::writeFile(dir / "prazdny.svs", "");
    EXPECT_TRUE(s.NactiZeSouboru(dir / "prazdny.svs"));
    EXPECT_TRUE(s.Zaznamy.empty());

    testsupport::writeFile(dir / "a.svs", "stary obsah, delsi nez novy zaznam, ktery se sem zapise" + kRetez);
    // Reading appends, so this gives exactly one record only because the two loads above added
    // none. The target was filled with longer content beforehand: any of its tail left behind
    // would break the comparison.
    ASSERT_TRUE(s.CtiText(kRetez));
    ASSERT_TRUE(s.UlozDoSouboru(dir / "a.svs"));
    EXPECT_EQ(testsupport::readFile(dir / "a.svs"), kRetez);

    // A target that cannot be written is reported and nothing is left beside it.
    std::filesystem::create_directory(dir / "slozka.svs");
    // A folder already has the target's name, so no file can be put in its place.
    const TVysledekDeniku v = s.UlozDoSouboru(dir / "slozka.svs");
    EXPECT_FALSE(v);
    EXPECT_EQ(v.Chyba.rfind("Servis se nepoda", 0), 0u) << v.Chyba;
    EXPECT_FALSE(s.UlozDoSouboru(dir / "neni" / "b.svs"));
    // The count includes the folder. A half-written or temporary file left by one of the failed
    // saves would raise it above three.
    int souboru = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path()))
        ++souboru;
    EXPECT_EQ(souboru, 3); // prazdny.svs, a.svs, slozka.svs
}

TEST(ServisSeznam, RowShowsRoundedPriceAndDistance)
{
    const struct {
        double cena;
        std::string mena;
        double km;
        const char* sloupecCeny;
        const char* sloupecKm;
    } pripady[] = {
        {12.5, "EUR", 0, "12.5 EUR", ""},
        {1250, "K\xE8", -3, "1250 K\xE8", ""},
        {3.14159, "", 41.5, "3.14 ", "42 km"},
        {0.125, "EUR", 0.4, "0.13 EUR", "0 km"},
        {-0.125, "EUR", 1234.49, "-0.13 EUR", "1234 km"},
    };
    for (const auto& p : pripady) {
        // This record never joins a book, so the unique_ptr frees it at the end of each pass.
        std::unique_ptr<TZaznam> z(Zaznam(Den(5, 3, 2019), "Horsk\xE9", "\xD8" "et\xECz", p.cena, p.mena, "v\xFDm\xECna"));
        z->Vzdalenost = p.km;
        platform::TRadek r;
        // The row starts with a stale cell. It must be gone afterwards: there are exactly five
        // cells and the first is the bike.
        r.PridejSubItem("stary");
        // Prices are rounded to two places with halves going away from zero: 0.125 gives 0.13 and
        // -0.125 gives -0.13. The space after the amount stays even without a currency. Distances
        // are rounded to whole kilometres, and whether to show one is decided before rounding: 0.4
        // gives "0 km", while 0 and -3 leave the cell empty.
        z->ZobrazVSeznamu(r);
        EXPECT_EQ(r.Caption, "5.3.2019");
        ASSERT_EQ(r.SubItems.size(), 5u) << p.sloupecCeny;
        EXPECT_EQ(r.SubItems[0], "Horsk\xE9");
        EXPECT_EQ(r.SubItems[1], "\xD8" "et\xECz");
        EXPECT_EQ(r.SubItems[2], p.sloupecCeny);
        EXPECT_EQ(r.SubItems[3], "v\xFDm\xECna");
        EXPECT_EQ(r.SubItems[4], p.sloupecKm) << p.km;
        // The row points back to its record, so the record must outlive the row.
        EXPECT_EQ(r.Data, z.get());
    }
}

TEST(ServisSeznam, FilterTakesWholeDaysAndNamesIgnoringCase)
{
    TServis s;
    // The prices are powers of two, so each sum tells which records passed: 11 can only be 1 + 2 +
    // 8, and 21 only 1 + 4 + 16.
    s.Pridej(Zaznam(Den(1, 5, 2020), "Horsk\xE9", "\xD8" "et\xECz", 1, ""));
    s.Pridej(Zaznam(Den(15, 6, 2020) + 0.99, "HORSK\xC9", "Pl\xE1\x9A\x9D", 2, ""));
    s.Pridej(Zaznam(Den(16, 6, 2020), "horsk\xE9", "\xF8" "et\xECz", 4, ""));
    s.Pridej(Zaznam(Den(10, 6, 2020), "Silni\xE8n\xED", "\xD8" "et\xECz", 8, ""));
    s.Pridej(Zaznam(Den(30, 4, 2020), "Horsk\xE9", "\xD8" "et\xECz", 16, ""));

    const struct {
        platform::TDatumCas od, ddo;
        std::string kolo, komponenta;
        const char* soucet;
        std::vector<std::string> data;
    } pripady[] = {
        {Den(1, 5, 2020) + 0.5, Den(15, 6, 2020), "", "", "11 ", {"1.5.2020", "15.6.2020", "10.6.2020"}},
        {Den(1, 1, 2020), Den(31, 12, 2020), "horsk\xE9", "", "23 ", {"1.5.2020", "15.6.2020", "16.6.2020", "30.4.2020"}},
        {Den(1, 1, 2020), Den(31, 12, 2020), "Horsk\xE9", "\xD8" "ET\xCCZ", "21 ", {"1.5.2020", "16.6.2020", "30.4.2020"}},
        {Den(1, 1, 2020), Den(31, 12, 2020), "Horsk", "", "0", {}},
        {Den(1, 1, 2021), Den(31, 12, 2021), "", "", "0", {}},
    };
    for (const auto& p : pripady) {
        // The first case starts at noon on 1 May and still takes the record stored at that day's
        // midnight. Its end is midnight of 15 June, yet the record at 0.99 of that day passes too.
        // So the time of day is ignored in both bounds.
        TFiltrServisu f{p.od, p.ddo, p.kolo, p.komponenta};
        // Seven stale rows go in; the list has to replace them, down to no rows at all when
        // nothing matches.
        std::vector<platform::TRadek> radky(7);
        s.ZobrazVSeznamu(f, radky);
        std::vector<std::string> data;
        for (const auto& r : radky)
            data.push_back(r.Caption);
        // The rows keep the order in which the records were added and are not sorted by date:
        // 15.6.2020 comes before 10.6.2020.
        EXPECT_EQ(data, p.data) << p.soucet;
        EXPECT_EQ(s.SpoctiCeny(f), p.soucet);
    }
}

TEST(ServisCeny, TotalsPerCurrency)
{
    const char* meny[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    const struct {
        const char* nazev;
        std::vector<std::pair<double, std::string>> zaznamy;
        const char* text;
    } pripady[] = {
        {"none first", {{100, "K\xE8"}, {20, "EUR"}, {30, ""}}, "30  + 100 K\xE8 + 20 EUR"},
        {"sums per name", {{1.25, "EUR"}, {2, "K\xE8"}, {1.25, "EUR"}, {0.5, ""}, {0.5, ""}}, "1  + 2.5 EUR + 2 K\xE8"},
        {"exact names", {{1, "EUR"}, {2, "eur"}}, "1 EUR + 2 eur"},
        {"zero left out", {{0, "USD"}, {5, "EUR"}, {3, "K\xE8"}, {-3, "K\xE8"}}, "5 EUR"},
        {"rounded", {{0.006, "EUR"}, {0.003, "EUR"}, {2.5, ""}}, "2.5  + 0.01 EUR"},
        {"nothing", {}, "0"},
        {"only zeros", {{0, ""}, {0, "EUR"}}, "0"},
    };
    // The amount without a currency comes first wherever it was added, and the rest follow by
    // first occurrence. A sum of zero is left out, as with 3 and -3 Kč, and if nothing remains the
    // text is "0". Currency names are compared exactly, unlike the filter's names, so "EUR" and
    // "eur" stay apart.
    for (const auto& p : pripady) {
        TServis s;
        for (const auto& [cena, mena] : p.zaznamy)
            s.Pridej(Zaznam(Den(1, 1, 2020), "", "", cena, mena));
        EXPECT_EQ(s.SpoctiCeny(Vse()), p.text) << p.nazev;
    }

    // Nine named currencies at most, in order of first occurrence; the tenth is left out even
    // when it comes again after the others.
    TServis deset;
    // Running downwards makes J the first currency with 10 and A the tenth with 1. When A arrives
    // the nine places are taken, so its 1 and its later 100 are both lost, while B grows to 2 +
    // 100 = 102. The amount without a currency takes none of the nine places.
    for (int i = 9; i >= 0; --i)
        deset.Pridej(Zaznam(Den(1, 1, 2020), "", "", i + 1, meny[i]));
    deset.Pridej(Zaznam(Den(1, 1, 2020), "", "", 100, meny[0]));
    deset.Pridej(Zaznam(Den(1, 1, 2020), "", "", 100, meny[1]));
    deset.Pridej(Zaznam(Den(1, 1, 2020), "", "", 7, ""));
    EXPECT_EQ(deset.SpoctiCeny(Vse()), "7  + 10 J + 9 I + 8 H + 7 G + 6 F + 5 E + 4 D + 3 C + 102 B");
}

TEST(ServisCsv, ListedRowsInVisibleColumns)
{
    TServis s;
    s.Pridej(Zaznam(Den(5, 3, 2019), "Horsk\xE9", "\xD8" "et\xECz", 12.5, "EUR", "v\xFDm\xECna"));
    s.Pridej(Zaznam(Den(6, 3, 2019), "Silni\xE8n\xED", "Pl\xE1\x9A\x9D", 1250, "K\xE8", "a; \"b\"\r\nc"));
    s.Zaznamy.back()->Vzdalenost = 812.6;
    std::vector<platform::TRadek> radky;
    s.ZobrazVSeznamu(Vse(), radky);

    std::vector<TSloupecDeniku> bezKm = SloupceServisu();
    // The last column is the distance; without it, the 812.6 km set above must not appear in the
    // table.
    bezKm.pop_back();
    // Every cell, the last included, is followed by a semicolon. A value with a semicolon, quotes
    // or a line break is put in quotes and its own quotes are doubled, while the break itself
    // stays as it was.
    EXPECT_EQ(CsvServisu(radky, bezKm), "DATUM;KOLO;KOMPONENTA;CENA;POPIS;\r\n"
                                        "5.3.2019;Horsk\xE9;\xD8" "et\xECz;12.5 EUR;v\xFDm\xECna;\r\n"
                                        "6.3.2019;Silni\xE8n\xED;Pl\xE1\x9A\x9D;1250 K\xE8;\"a; \"\"b\"\"\r\nc\";\r\n");
    const std::string vse = CsvServisu(radky, SloupceServisu());
    EXPECT_EQ(vse.rfind("DATUM;KOLO;KOMPONENTA;CENA;POPIS;VZD\xC1LENOST;\r\n5.3.2019;", 0), 0u) << vse;
    // The first record has no distance, so its cell is empty and two semicolons meet before the
    // line end.
    EXPECT_NE(vse.find("v\xFDm\xECna;;\r\n"), std::string::npos) << vse;
    EXPECT_NE(vse.find(";813 km;\r\n"), std::string::npos) << vse;
}
