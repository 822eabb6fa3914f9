// The export command run as the program it is: the whole area's places, paths and objects, and a
// stored route's itinerary, each the same bytes as the writers give; and its refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gps/ExportOzi.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/TrasyOblasti.h"
#include "platform/Kodovani.h"
#include "publishing/ItinerarCsv.h"
#include "route/Itinerar.h"
#include "settings/Nastaveni.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/Nastroj.h"
#include "tests/support/TestSupport.h"
#include "tools/TrasaPresOblast.h"
#include "tools/gen/Generator.h"

namespace fs = std::filesystem;

namespace {

// Generates area 7 from a fixed seed in a scratch folder, loads it into memory and runs the export
// command on the same files. The tests then produce the expected bytes in-process from the loaded
// area and compare them with what the command wrote. For routes, the test finds one in the loaded
// area and stores it first, since the command takes a route file. The last test checks exit codes,
// messages and that refused runs leave no output behind.
struct TMapy {
    testsupport::ScratchDir d;
    fs::path mapy = d / "mapy";
    TOblast o;
    TMapy()
    {
        fs::create_directories(mapy);
        gen::Nastaveni n;
        n.mist = 150;
        n.cislo = 7;
        n.seed = 11;
        // The ASSERT macros return from the enclosing function, which a constructor does not
        // permit, so failures here are only recorded and the test goes on.
        EXPECT_TRUE(gen::generuj(n, mapy).Ok());
        o.NastavSoubor("7");
        EXPECT_TRUE(o.Nacti(mapy, true, true));
    }
    testsupport::TBehNastroje spust(const std::string& argumenty) const
    {
        return testsupport::SpustNastroj("export", argumenty, true);
    }
};

} // namespace

TEST(ExportNastroj, TheAreaWideExportsWriteWhatTheWritersWrite)
{
    TMapy m;
    // Each row pairs the command's arguments with the writer that must give the same bytes. The
    // two plt rows share a format and differ in source: without --kind the paths are written, with
    // --kind 37 the objects of that kind.
    const struct {
        const char* druh;
        const char* navic;
        const char* soubor;
        std::function<TVysledekZapisuGpx(TOblast&, const fs::path&)> vzor;
    } pripady[] = {
        {"wpt", "", "mista.wpt", [](TOblast& o, const fs::path& f) { return UlozMistaDoWpt(*o.Uzly, f); }},
        {"gpx", "", "cesty.gpx", [](TOblast& o, const fs::path& f) { return UlozCestyDoGpx(*o.Hrany, f); }},
        {"plt", "", "cesty.plt", [](TOblast& o, const fs::path& f) { return UlozCestyDoPlt(*o.Hrany, f); }},
        {"plt", " --kind 37", "napisy.plt", [](TOblast& o, const fs::path& f) { return UlozObjektyDoPlt(*o.Entity, f, 37); }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.soubor);
        const fs::path ven = m.d / p.soubor;
        const auto b = m.spust(std::string(p.druh) + " " + m.mapy.string() + " 7 " + ven.string() + p.navic);
        ASSERT_EQ(b.kod, 0) << b.vystup;
        // The prefix keeps the expected file apart from the command's own: mista.wpt is compared
        // with vzor-mista.wpt in the same folder.
        const TVysledekZapisuGpx vzor = p.vzor(m.o, m.d / ("vzor-" + std::string(p.soubor)));
        ASSERT_TRUE(vzor.Ok);
        EXPECT_EQ(testsupport::readFile(ven), testsupport::readFile(vzor.Soubor));
        // Two files holding only a header would also be equal, so the size shows that real content
        // was compared.
        EXPECT_GT(testsupport::readFile(ven).size(), 160u) << "more than the header";
    }
    // A command that ignored --kind would write the paths both times; this comparison makes sure
    // the two plt outputs really differ.
    EXPECT_NE(testsupport::readFile(m.d / "cesty.plt"), testsupport::readFile(m.d / "napisy.plt"));
}

TEST(ExportNastroj, TheItineraryOfAStoredRouteHasEveryDefaultColumn)
{
    TMapy m;
    testsupport::DocasneNastaveni nastaveni;
    const std::unique_ptr<TTrasa> trasa = trasapresoblast::NajdiTrasu(m.o, 6.0, 3);
    // Without a route of some length the comparison below would prove little, so the test stops
    // here.
    ASSERT_GT(trasa->Delka, 0);
    const fs::path soubor = m.d / "okruh.t";
    ASSERT_TRUE(UlozTrasuDoSouboru(m.o, soubor, *trasa));
    // The output is named without an extension: "it" becomes it.csv, which is the file read back
    // below.
    const auto b = m.spust("itinerary " + soubor.string() + " " + (m.d / "it").string() + " --map " + m.mapy.string());
    ASSERT_EQ(b.kod, 0) << b.vystup;
    const std::string csv = testsupport::readFile(m.d / "it.csv");

    TNastaveni n;
    std::vector<platform::TRadek> radky, statistika;
    // The expected rows come from the route still in memory, while the command works from the
    // stored file. Equal bytes therefore also show that storing and loading keep what the
    // itinerary prints.
    VyplnItinerar(*trasa, &radky, TNazvyKonstant::Vestavene(), n, false, statistika, nullptr, 0);
    std::vector<TSloupecItinerare> sloupce;
    for (int c = 0; c < PocetSloupcuItinerare; ++c)
        sloupce.push_back({platform::utf8ToCp1250(SloupceItinerare[c]), VychoziSirkySloupcuItinerare[c]});
    EXPECT_EQ(csv, CsvItinerare(sloupce, radky, *trasa, TNazvyKonstant::Vestavene()));
    // One line for each row plus the heading, so no cell may bring a line break of its own.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), long(radky.size()) + 1);
    const std::string hlavicka = csv.substr(0, csv.find("\r\n"));
    EXPECT_EQ(std::count(hlavicka.begin(), hlavicka.end(), ';'), PocetSloupcuItinerare - 2) << "all but Foto and Text";
}

TEST(ExportNastroj, TheXmlDescriptionOfAStoredRouteWithItsPictures)
{
    TMapy m;
    testsupport::DocasneNastaveni nastaveni;
    const std::unique_ptr<TTrasa> trasa = trasapresoblast::NajdiTrasu(m.o, 6.0, 3);
    // The ampersand makes the name a test of escaping: it must appear as &amp; in the XML.
    trasa->Nazev = "Okruh & spol.";
    ASSERT_TRUE(UlozTrasuDoSouboru(m.o, m.d / "okruh.t", *trasa));
    // The upper-case extension is kept as given, and the pictures take their names from the stem:
    // Okruh.XML goes with Okruh-profil.jpg and Okruh-mapa.jpg.
    const auto b = m.spust("xml " + (m.d / "okruh.t").string() + " " + (m.d / "Okruh.XML").string() + " --map " +
                           m.mapy.string());
    ASSERT_EQ(b.kod, 0) << b.vystup;
    const std::string xml = testsupport::readFile(m.d / "Okruh.XML");
    // The declaration has 45 characters and its CRLF two more, which makes 47.
    EXPECT_EQ(xml.substr(0, 47), "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n");
    // Nine characters are the CRLF and the closing tag, so nothing may follow the tag, not even a
    // line break.
    EXPECT_EQ(xml.substr(xml.size() - 9), "\r\n</data>");
    EXPECT_NE(xml.find("  <nazev>Okruh &amp; spol.</nazev>\r\n"), std::string::npos);
    EXPECT_NE(xml.find("  <vyskovy_profil>Okruh-profil.jpg</vyskovy_profil>"), std::string::npos);
    EXPECT_EQ(std::count(xml.begin(), xml.end(), '\n') > 20, true);
    // Every JPEG file starts with the bytes FF D8, so this tells a picture from an empty or
    // missing file.
    for (const char* f : {"Okruh-profil.jpg", "Okruh-mapa.jpg"})
        EXPECT_EQ(testsupport::readFile(m.d / f).substr(0, 2), "\xFF\xD8") << f;
}

TEST(ExportNastroj, BadArgumentsGiveTwoAndWhatCannotBeReadGivesOne)
{
    TMapy m;
    const std::string ven = (m.d / "x").string();
    // Code 2 means the command line itself is wrong, such as a missing output name, an unknown
    // export or --kind given to wpt. Code 1 means the arguments have the right form but the work
    // fails: area 8 was never generated, and the folder nofolder does not exist.
    const struct {
        std::string argumenty;
        int kod;
    } pripady[] = {
        {"", 2},
        {"kml " + m.mapy.string() + " 7 " + ven, 2},
        {"wpt " + m.mapy.string() + " 7", 2},
        {"plt " + m.mapy.string() + " 7 " + ven + " --kind 38", 2},
        {"plt " + m.mapy.string() + " 7 " + ven + " --kind x", 2},
        {"wpt " + m.mapy.string() + " 7 " + ven + " --kind 3", 2},
        {"wpt " + m.mapy.string() + " 8 " + ven, 1},
        {"wpt " + m.mapy.string() + " '7;x' " + ven, 1},
        {"itinerary " + (m.d / "none.t").string() + " " + ven + " --map " + m.mapy.string(), 1},
        {"xml " + (m.d / "none.t").string() + " " + ven + " --map " + m.mapy.string(), 1},
        {"xml", 2},
        {"gpx " + m.mapy.string() + " 7 " + (m.d / "nofolder" / "x").string(), 1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.argumenty);
        const auto b = m.spust(p.argumenty);
        EXPECT_EQ(b.kod, p.kod) << b.vystup;
        EXPECT_FALSE(b.vystup.empty()) << "a usage line or a message";
    }
    // Both names are checked because the command may add an extension to the given name.
    EXPECT_FALSE(fs::exists(m.d / "x.wpt"));
    EXPECT_FALSE(fs::exists(m.d / "x"));
}
