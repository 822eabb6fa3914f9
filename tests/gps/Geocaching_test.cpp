// Tests of the geocache files: the scanner over small GPX and LOC files written here, the kind
// table, the changed mark of a reading call, the links, the writers' bytes and round trips, and
// the real cache files of ../shared against another program.
#include "gps/Geocaching.h"
#include "gps/GpxCteni.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "platform/Cisla.h"
#include "tests/support/TestSupport.h"

namespace {

// Opens the gpx element without closing it, so each case has to add "</gpx>" after its waypoints.
const std::string gpxHlava = "<?xml version=\"1.0\"?><gpx version=\"1.0\">\n";

// The default position lets a case spell out coordinates only when they matter to it.
std::string wpt(const std::string& vnitrek, const std::string& poloha = "lat=\"49.5\" lon=\"16.25\"")
{
    return "<wpt " + poloha + ">" + vnitrek + "</wpt>\n";
}

// Each cache as "name|description|comment|type|kind|lat|lon|link".
std::string vypis(const TCteckaKesi& c)
{
    // A type text holds a "|" of its own, so a cache with a type shows one more bar than the
    // pattern has.
    std::string s;
    for (const auto& w : c.Kese)
        s += w->Nazev + "|" + w->Popis + "|" + w->Komentar + "|" + w->Typ + "|" + std::to_string(w->Druh) + "|" +
             platform::formatGeneral(w->ZemSirka) + "|" + platform::formatGeneral(w->ZemDelka) + "|" + w->Odkaz + "\n";
    return s;
}

// The pointers refer to caches the reader owns, so the reader must outlive the list and must not
// read further files while it is in use.
std::vector<const TWpt*> seznam(const TCteckaKesi& c)
{
    std::vector<const TWpt*> v;
    for (const auto& w : c.Kese)
        v.push_back(w.get());
    return v;
}

} // namespace

TEST(GeocacheKinds, TypeTextsGiveTheirKindsWhateverTheCase)
{
    // The whole text has to match, apart from upper and lower case. A bare "Geocache", an empty
    // text, a shortened name and a leading blank all fall back to kind 1, the general one.
    const std::pair<const char*, int> pripady[] = {
        {"Geocache|Traditional Cache", 2}, {"geocache|multi-cache", 3}, {"GEOCACHE|UNKNOWN CACHE", 4},
        {"Geocache|Letterbox Hybrid", 5},  {"Geocache|Wherigo Cache", 6}, {"Geocache|Event Cache", 7},
        {"Geocache|Mega-Event Cache", 8},  {"Geocache|Cache In Trash Out Event", 9}, {"Geocache|Earthcache", 10},
        {"Geocache|GPS Adventures Exhibit", 11}, {"Geocache|Virtual Cache", 12}, {"Geocache|Webcam Cache", 13},
        {"Geocache|Locationless (Reverse) Cache", 14}, {"Geocache", 1}, {"", 1}, {"Geocache|Traditional", 1},
        {" Geocache|Virtual Cache", 1}};
    for (const auto& [typ, druh] : pripady)
        EXPECT_EQ(DruhKese(typ), druh) << typ;
}

TEST(GeocacheReader, ReadsTheCasesOfTheTable)
{
    // The readers below get the base address with a slash at its end, which must not be doubled in
    // the default link.
    const std::string odkaz = "https://gc.test/seek/cache_details.aspx?wp=";
    // Three of the cases rest on detail. 49.1234567 is rounded to 49.123457, and waypoint B, which
    // has no coordinates, takes over those of A, since the reader keeps the last ones it read. The
    // letter stored as the UTF-8 bytes C5 A1 becomes the single byte 9A in the name, yet the link
    // encodes it as %C5%A1. In a LOC file the type text is not evaluated, so a traditional cache
    // still gets kind 1.
    struct {
        const char* nazev;
        std::string obsah, pripona, vypis;
    } const pripady[] = {
        {"sym Geocache Found with a traditional type gives kind 2 and the default link",
         gpxHlava + wpt("<name>GC1A2B3</name><desc>Old mill</desc><sym>Geocache Found</sym>"
                        "<type>Geocache|Traditional Cache</type>") + "</gpx>",
         ".gpx", "GC1A2B3|Old mill||Geocache|Traditional Cache|2|49.5|16.25|" + odkaz + "GC1A2B3\n"},
        {"a comment other than the description swaps name and description",
         gpxHlava + wpt("<name>GC1A2B3</name><desc>Old mill</desc><cmt>Behind the wall</cmt><sym>Geocache</sym>"
                        "<type>Geocache|GPS Adventures Exhibit</type><url>http://x.test/a</url>") + "</gpx>",
         ".gpx", "Old mill|Behind the wall|Behind the wall|Geocache|GPS Adventures Exhibit|11|49.5|16.25|http://x.test/a\n"},
        {"a comment equal to the description swaps nothing",
         gpxHlava + wpt("<name>GC1</name><desc>Same</desc><cmt>Same</cmt><sym>geocache</sym>") + "</gpx>",
         ".gpx", "GC1|Same|Same||1|49.5|16.25|" + odkaz + "GC1\n"},
        {"a waypoint whose sym is not a geocache, and one outside the gpx element, are dropped",
         wpt("<name>Before</name><sym>Geocache</sym>") + gpxHlava +
             wpt("<name>Plain</name><sym>Waypoint</sym>") + wpt("<name>GC2</name><sym>Geocache</sym>") + "</gpx>",
         ".gpx", "GC2||||1|49.5|16.25|" + odkaz + "GC2\n"},
        {"coordinates are rounded to 6 decimals, come only from the wpt tag and carry over to a waypoint without them",
         gpxHlava + wpt("<name>A</name><sym>Geocache</sym><log_wpt lat=\"1\" lon=\"2\"/>",
                        "lat=\"49.1234567\" lon = \"-16.25\"") +
             "<wpt><name>B</name><sym>Geocache</sym></wpt></gpx>",
         ".gpx", "A||||1|49.123457|-16.25|" + odkaz + "A\nB||||1|49.123457|-16.25|" + odkaz + "B\n"},
        {"a code that needs escaping is percent-encoded in the default link; texts are decoded",
         gpxHlava + wpt("<name>GC&amp;x=1 #\xC5\xA1</name><desc>M&#xfd;n &lt;b&gt;</desc><sym>Geocache</sym>") + "</gpx>",
         ".gpx", "GC&x=1 #\x9A|M\xFDn <b>|||1|49.5|16.25|" + odkaz + "GC%26x%3D1%20%23%C5%A1\n"},
        {"a GPX description in CDATA keeps '<' and '>' and stops at the first ']'",
         gpxHlava + wpt("<name>GC3</name><desc><![CDATA[a <b> & c]d]]></desc><sym>Geocache</sym>") + "</gpx>",
         ".gpx", "GC3|a <b> & c|||1|49.5|16.25|" + odkaz + "GC3\n"},
        {"LOC: the id is the name, the CDATA the description, the link element the link, every cache kind 1",
         "<?xml version=\"1.0\"?><loc version=\"1.0\"><waypoint><name id=\"GC1A2B3\"><![CDATA[Old mill by the river]]>"
         "</name><coord lat=\"50.1\" lon=\"14.2\"/><type>Geocache|Traditional Cache</type>"
         "<link text=\"Cache Details\">http://x.test/d?ID=1</link></waypoint></loc>",
         ".LOC", "GC1A2B3|Old mill by the river|||1|50.1|14.2|http://x.test/d?ID=1\n"},
        {"LOC: a description with ']' keeps the text before it; without a link the link stays empty",
         "<loc><waypoint><name id=\"GC9\"><![CDATA[Tower [north] view]]></name><coord lat=\"1\" lon=\"2\"/>"
         "</waypoint></loc>",
         ".loc", "GC9|Tower [north|||1|1|2|\n"},
    };
    testsupport::ScratchDir d;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The extension decides between the GPX and the LOC rules; the case with ".LOC" shows that
        // its letter case does not matter.
        const auto soubor = d / ("kese" + p.pripona);
        testsupport::writeFile(soubor, p.obsah);
        // A fresh reader for each case, because caches gather in Kese from one call to the next.
        TCteckaKesi c("https://gc.test/", false);
        EXPECT_TRUE(c.Cti(soubor));
        EXPECT_EQ(c.Chyba, "");
        EXPECT_EQ(vypis(c), p.vypis);
    }
}

TEST(GeocacheReader, ABadCoordinateStopsTheCallAndKeepsTheCachesBeforeIt)
{
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "a.gpx", gpxHlava + wpt("<name>A</name><sym>Geocache</sym>") +
                                            wpt("<name>B</name><sym>Geocache</sym>", "lat=\"4x\" lon=\"1\"") + "</gpx>");
    TCteckaKesi c(VychoziAdresaKesi, false);
    // A false result does not mean an empty list: A was complete before the error and stays, while
    // B, whose latitude failed, is not added. A caller that wants all or nothing has to check the
    // result.
    EXPECT_FALSE(c.Cti(d / "a.gpx"));
    EXPECT_EQ(c.Chyba, "'4x' is not a valid floating point value");
    ASSERT_EQ(c.Kese.size(), 1u);
    EXPECT_EQ(c.Kese[0]->Nazev, "A");
    EXPECT_FALSE(c.Cti(d / "missing.gpx"));
}

TEST(GeocacheReader, TheChangedMarkFollowsTheLoadRules)
{
    testsupport::ScratchDir d;
    const std::string dve = gpxHlava + wpt("<name>A</name><sym>Geocache</sym>") + wpt("<name>B</name><sym>Geocache</sym>") + "</gpx>";
    testsupport::writeFile(d / "a.gpx", dve);
    testsupport::writeFile(d / "b.gpx", dve);
    testsupport::writeFile(d / "prazdny.gpx", gpxHlava + "</gpx>");
    // The mark is set when caches join a list that already has some, whether from the caller or
    // from an earlier file. With a.gpx and then b.gpx, the first call fills an empty list and
    // leaves the mark off, and the second sets it. A file without caches neither sets the mark nor
    // makes the list count as filled.
    struct {
        const char* nazev;
        bool maKese;
        std::vector<std::string> soubory;
        bool zmeneno;
    } const pripady[] = {
        {"one file into an empty list", false, {"a.gpx"}, false},
        {"one file into a list that holds caches", true, {"a.gpx"}, true},
        {"two files into an empty list", false, {"a.gpx", "b.gpx"}, true},
        {"an empty file and one with caches", false, {"prazdny.gpx", "a.gpx"}, false},
        {"no cache into a list that holds caches", true, {"prazdny.gpx"}, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The second argument only tells the reader that the caller's list already holds caches;
        // the reader's own list starts empty either way.
        TCteckaKesi c(VychoziAdresaKesi, p.maKese);
        for (const auto& s : p.soubory)
            EXPECT_TRUE(c.Cti(d / s));
        EXPECT_EQ(c.Zmeneno, p.zmeneno);
    }
}

TEST(GeocacheLinks, TheDefaultLinkEndsWithTheCodeAndOnlyWebAddressesOpen)
{
    // The base may end with a slash or not. Only the code is percent-encoded, so "&" in it becomes
    // %26 and cannot start another parameter.
    EXPECT_EQ(OdkazKese("https://gc.test", "GC1A2B3"), "https://gc.test/seek/cache_details.aspx?wp=GC1A2B3");
    EXPECT_EQ(OdkazKese("https://gc.test/", "a&b c"), "https://gc.test/seek/cache_details.aspx?wp=a%26b%20c");
    // A link opens only with the scheme http or https, in any letter case, a host that is not
    // empty, and no blank or line end anywhere. Other schemes and addresses without a scheme are
    // refused.
    const std::pair<const char*, bool> pripady[] = {
        {"http://x.test/a", true}, {"HTTPS://x.test/?wp=1", true}, {"file:///etc/passwd", false},
        {"javascript:alert(1)", false}, {"x.test/a", false}, {"https://", false}, {"http:///a", false},
        {"https://x.test/a b", false}, {"https://x.test/\n", false}, {"", false}, {"smb://host/share", false}};
    for (const auto& [odkaz, ano] : pripady)
        EXPECT_EQ(JeWebovyOdkaz(odkaz), ano) << odkaz;
}

TEST(GeocacheWriters, WriteTheExactBytesAndReadBack)
{
    TWpt a;
    a.Nazev = "GC1A2B3";
    // "]]>" is the one sequence that cannot stand inside a CDATA section, so this text forces the
    // LOC writer to deal with it.
    a.Popis = "Old mill ]]> & <more>";
    a.Komentar = "C\xEDl \"x\"";
    a.ZemSirka = 49.123457;
    a.ZemDelka = -16.5;
    a.Odkaz = "http://x.test/d?a=1&b=2";
    // The list only points at the cache above, which therefore has to live until the last writer
    // call.
    const std::vector<const TWpt*> kese{&a};
    testsupport::ScratchDir d;

    const TVysledekZapisuGpx loc = UlozKeseDoLoc(kese, d / "caches");
    ASSERT_TRUE(loc.Ok) << loc.Chyba;
    EXPECT_EQ(loc.Soubor, d / "caches.loc");
    // The section is closed after "]]" and a new one opened before ">", so that an XML parser
    // joins both parts into the original text. The comment has no place in the LOC file and is
    // left out, and "&" in the link is escaped.
    EXPECT_EQ(testsupport::readFile(loc.Soubor),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<loc version=\"1.0\" src=\"Groundspeak\">\r\n<waypoint>\r\n"
              "<name id=\"GC1A2B3\"><![CDATA[Old mill ]]]]><![CDATA[> & <more>]]></name>\r\n"
              "<coord lat=\"49.123457\" lon=\"-16.5\"/>\r\n<type>Geocache</type>\r\n"
              "<link text=\"Cache Details\">http://x.test/d?a=1&amp;b=2</link>\r\n</waypoint>\r\n</loc>\r\n");

    const TVysledekZapisuGpx gpx = UlozKeseDoGpx(kese, d / "caches.GPX");
    ASSERT_TRUE(gpx.Ok) << gpx.Chyba;
    EXPECT_EQ(gpx.Soubor, d / "caches.GPX");
    // Here the texts are escaped instead of being put in CDATA, and the comment's byte ED from
    // code page 1250 becomes C3 AD. The cache's link is not written.
    EXPECT_EQ(testsupport::readFile(gpx.Soubor),
              "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\r\n"
              "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
              "creator=\"Sordana www.sordana.cz\" version=\"1.1\" xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
              "http://www.topografix.com/GPX/1/1/gpx.xsd\">\r\n<metadata/>\r\n"
              "<wpt lat=\"49.123457\" lon=\"-16.5\">\r\n<name>GC1A2B3</name>\r\n<cmt>C\xC3\xADl &quot;x&quot;</cmt>\r\n"
              "<desc>Old mill ]]&gt; &amp; &lt;more&gt;</desc>\r\n<sym>Geocache</sym>\r\n<type>Geocache</type>\r\n"
              "</wpt>\r\n</gpx>\r\n");

    // Read back: the GPX keeps every text (the comment differs, so name and description swap);
    // the LOC reader takes each CDATA section up to its first ']', so the split "]]>" loses "]]".
    TCteckaKesi c("https://gc.test", false);
    // One reader takes both files, so its list holds the GPX cache first and the LOC cache second.
    ASSERT_TRUE(c.Cti(gpx.Soubor));
    ASSERT_TRUE(c.Cti(loc.Soubor));
    // The GPX cache comes back with a default link, since the file held none. That link is built
    // from the code GC1A2B3 although the name now shows the description, so the link has to be
    // made before the two are swapped.
    EXPECT_EQ(vypis(c), "Old mill ]]> & <more>|C\xEDl \"x\"|C\xEDl \"x\"|Geocache|1|49.123457|-16.5|"
                        "https://gc.test/seek/cache_details.aspx?wp=GC1A2B3\n"
                        "GC1A2B3|Old mill > & <more>|||1|49.123457|-16.5|http://x.test/d?a=1&b=2\n");

    EXPECT_FALSE(UlozKeseDoLoc(kese, d / "no folder" / "x").Ok);
    EXPECT_FALSE(UlozKeseDoGpx(kese, d / "no folder" / "x").Ok);
}

TEST(GeocacheFiles, TheRealCacheFilesReadWithTheirCachesAndOurFilesPassOtherTools)
{
    SKIP_WITHOUT_SHARED();
    const auto gps = testsupport::sharedDir() / "data" / "gps";
    const QString babel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    const auto schema = testsupport::sharedDir() / "schemas" / "gpx" / "master.xsd";
    // The waypoints another program lists in a file, as "lat,lon" to 6 decimals, one a line.
    auto jejich = [&](const std::filesystem::path& soubor, const char* format) {
        // Runs the other program on the file and has it print its waypoints as comma-separated
        // text on the standard output.
        QProcess b;
        b.start(babel, {"-i", format, "-f", QString::fromStdString(soubor.string()), "-o", "unicsv", "-F", "-"});
        EXPECT_TRUE(b.waitForFinished(60000));
        EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
        std::vector<std::string> v;
        const QStringList radky = QString::fromUtf8(b.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        for (int i = 1; i < radky.size(); ++i) {
            // A plain split at commas is enough here: the number, latitude and longitude come
            // before the name, which may hold commas itself.
            const QStringList pole = radky[i].split(',');
            char t[64];
            // Both lists are printed with the same six decimals, so they can be compared as text
            // without a tolerance.
            std::snprintf(t, sizeof t, "%.6f,%.6f", pole.value(1).toDouble(), pole.value(2).toDouble());
            v.push_back(t);
        }
        return v;
    };
    // The caches of our reader in the same form and in reading order; the comparison checks the
    // order as well as the positions.
    auto nase = [](const TCteckaKesi& c) {
        std::vector<std::string> v;
        for (const auto& w : c.Kese) {
            char t[64];
            std::snprintf(t, sizeof t, "%.6f,%.6f", w->ZemSirka, w->ZemDelka);
            v.push_back(t);
        }
        return v;
    };
    // The second part is the other program's name for the format; it calls the LOC format "geo".
    const std::pair<const char*, const char*> soubory[] = {
        {"GC7FA4.gpx", "gpx"}, {"GCGCA8.gpx", "gpx"}, {"geocaching.loc", "geo"}};
    // Collects the caches of all three files for the checks and the writers below, while the loop
    // uses a separate reader to compare each file on its own.
    TCteckaKesi vse(VychoziAdresaKesi, false);
    for (const auto& [jmeno, format] : soubory) {
        SCOPED_TRACE(jmeno);
        TCteckaKesi c(VychoziAdresaKesi, false);
        ASSERT_TRUE(c.Cti(gps / jmeno));
        EXPECT_EQ(c.Chyba, "");
        EXPECT_FALSE(c.Kese.empty());
        ASSERT_TRUE(vse.Cti(gps / jmeno));
        if (!babel.isEmpty()) {
            EXPECT_EQ(nase(c), jejich(gps / jmeno, format));
        }
    }
    // The kinds and links of the GPX caches, and a LOC cache by its parts.
    ASSERT_EQ(vse.Kese.size(), 11u);
    // The indexes follow the order of the file table above, so cache 0 comes from the first GPX
    // file.
    EXPECT_EQ(vse.Kese[0]->Druh, 14);
    EXPECT_EQ(vse.Kese[0]->Nazev, "GC7FA4");
    // A link given in the file is kept: it carries a guid, where the default link would end with
    // the wp parameter and the code.
    EXPECT_EQ(vse.Kese[0]->Odkaz.rfind("http://www.geocaching.com/seek/cache_details.aspx?guid=", 0), 0u);
    EXPECT_EQ(vse.Kese[1]->Druh, 4);
    EXPECT_EQ(vse.Kese[2]->Nazev, "GCEBB");
    EXPECT_EQ(vse.Kese[2]->Popis, "Mountain Bike Heaven by susy1313");
    EXPECT_EQ(vse.Kese[2]->Druh, 1);

    // Our files: the GPX passes the schema, the LOC reads back in the other program.
    testsupport::ScratchDir d;
    const TVysledekZapisuGpx gpx = UlozKeseDoGpx(seznam(vse), d / "vse.gpx");
    const TVysledekZapisuGpx loc = UlozKeseDoLoc(seznam(vse), d / "vse.loc");
    ASSERT_TRUE(gpx.Ok && loc.Ok);
    // Either the program or the schema may be absent; the rest of the test runs without them.
    if (!xmllint.isEmpty() && std::filesystem::exists(schema)) {
        QProcess p;
        p.start(xmllint, {"--noout", "--schema", QString::fromStdString(schema.string()), QString::fromStdString(gpx.Soubor.string())});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    if (!babel.isEmpty()) {
        // Both written files must give the positions of all the caches, in the order in which they
        // were read.
        EXPECT_EQ(jejich(loc.Soubor, "geo"), nase(vse));
        EXPECT_EQ(jejich(gpx.Soubor, "gpx"), nase(vse));
    }
}

// Covers values that a general number format would print with an exponent, and a name with all
// five characters that XML escapes.
TEST(GeocacheWriters, TinyCoordinatesAreWrittenWithoutAnExponentAndOurNamesReadBackWhole)
{
    TWpt a;
    a.Nazev = "A & B <x> \"q\" 'a'";
    a.Popis = a.Nazev;
    a.ZemSirka = -4e-7;
    a.ZemDelka = 0.000009;
    const std::vector<const TWpt*> kese{&a};
    testsupport::ScratchDir d;
    // Both files are written before the loop body starts, since the list is built first. The GPX
    // file is still there for the reader below.
    for (const auto& z : {UlozKeseDoGpx(kese, d / "k.gpx"), UlozKeseDoLoc(kese, d / "k.loc")}) {
        SCOPED_TRACE(z.Soubor.string());
        ASSERT_TRUE(z.Ok) << z.Chyba;
        const std::string obsah = testsupport::readFile(z.Soubor);
        // The writer keeps more than six decimals where the value has them: -4e-7 is written as
        // -0.0000004, not as zero.
        EXPECT_NE(obsah.find("lat=\"-0.0000004\" lon=\"0.000009\""), std::string::npos) << obsah;
        EXPECT_EQ(obsah.find("E-"), std::string::npos) << obsah;
    }
    // The general GPX reader too reads what the writer escaped as it was.
    TGpx g;
    // Uses the general reader, not the cache reader, which shows that the escaping is ordinary XML
    // and does not depend on our own scanner.
    ASSERT_TRUE(NactiZGpx(g, d / "k.gpx").Ok());
    ASSERT_EQ(g.Wpts.VratPocet(), 1);
    EXPECT_EQ(g.Wpts.front()->Nazev, a.Nazev);
    EXPECT_DOUBLE_EQ(g.Wpts.front()->ZemSirka, 0); // rounded to six decimals as waypoints are
}
