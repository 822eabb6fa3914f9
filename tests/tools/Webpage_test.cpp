// The web page command run as the program it is: a stored route's page with its pictures and
// files, a diary's site, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "diary/Denik.h"
#include "model/Oblast.h"
#include "model/TrasyOblasti.h"
#include "platform/DatumCas.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/Nastroj.h"
#include "tests/support/TestSupport.h"
#include "tools/TrasaPresOblast.h"
#include "tools/gen/Generator.h"

namespace fs = std::filesystem;

// The steps build on one another: the generated area yields a route, the route file okruh.t feeds
// both the page and the diary, and the refusals reuse it as their valid input. Hence the ASSERTs
// on each step that makes input for the next.
TEST(WebpageNastroj, ARoutesPageAndADiarysSiteWithTheirPicturesAndTheRefusals)
{
    testsupport::ScratchDir d;
    testsupport::DocasneNastaveni nastaveni;
    const fs::path mapy = d / "mapy";
    fs::create_directories(mapy);
    gen::Nastaveni n;
    n.mist = 150;
    // The number is also the name the area is loaded by below, so it must stay equal to the "7"
    // given to NastavSoubor.
    n.cislo = 7;
    n.seed = 11;
    ASSERT_TRUE(gen::generuj(n, mapy).Ok());
    TOblast o;
    o.NastavSoubor("7");
    ASSERT_TRUE(o.Nacti(mapy, true, true));
    const std::unique_ptr<TTrasa> trasa = trasapresoblast::NajdiTrasu(o, 6.0, 3);
    ASSERT_GT(trasa->Delka, 0);
    ASSERT_TRUE(UlozTrasuDoSouboru(o, d / "okruh.t", *trasa));

    const fs::path web = d / "web";
    // The output folder has to exist before the run; the last refusal below expects code 1 when it
    // doesn't.
    fs::create_directories(web);
    auto b = testsupport::SpustNastroj("webpage", (d / "okruh.t").string() + " " + (web / "Okruh").string() + " --map " +
                                                      mapy.string(),
                                       true);
    ASSERT_EQ(b.kod, 0) << b.vystup;
    // The output argument web/Okruh is a base name without extension: the page lands beside it and
    // the other files in Obrazky/, each starting with Okruh. EXPECT lets one run list every
    // missing file.
    for (const char* f : {"Okruh.htm", "Obrazky/Okruh-profil.jpg", "Obrazky/Okruh-mapa.jpg", "Obrazky/Okruh.gpx",
                          "Obrazky/Okruh.t", "Obrazky/Okruh.kml", "Obrazky/Okruh.plt"})
        EXPECT_TRUE(fs::exists(web / f)) << f;
    const std::string s = testsupport::readFile(web / "Okruh.htm");
    // The route file is okruh.t and the output is Okruh, so the small letter shows which of the
    // two names the title came from.
    EXPECT_NE(s.find("<title>okruh</title>"), std::string::npos) << "titled by the route file";
    EXPECT_EQ(s.find("-profil-rychlosti"), std::string::npos) << "no speed profile on a route page";

    // A diary of one trip with that route and one without: the index, the year page, the trip's page.
    TDenik denik(d / "sestaveni.dnz");
    auto* v = new TVylet;
    v->ID = 1;
    v->Nazev = "Okruh";
    v->Datum = *platform::encodeDate(2019, 5, 1);
    // Must match the member name passed to PridejClen below, which stores the route's bytes under
    // "1.t".
    v->UlozenySoubor = "1.t";
    ASSERT_TRUE(denik.PridejClen("1.t", testsupport::readFile(d / "okruh.t")));
    denik.Pridej(v);
    // No name and no route, and a different year, so the site needs a second year page, 2018.htm.
    auto* bez = new TVylet;
    bez->ID = 2;
    bez->Datum = *platform::encodeDate(2018, 4, 2);
    denik.Pridej(bez);
    ASSERT_TRUE(denik.Uloz(d / "jaro.dnz"));
    b = testsupport::SpustNastroj("webpage", "--diary " + (d / "jaro.dnz").string() + " " + (web / "Denik").string() +
                                                 " --map " + mapy.string(),
                                  true);
    ASSERT_EQ(b.kod, 0) << b.vystup;
    // Paths follow the trip's date: 1 May 2019 gives the year page Denik/2019.htm and the trip's
    // page Denik/2019/2019-05-01.htm.
    for (const char* f : {"Denik.htm", "Denik/2019.htm", "Denik/2018.htm", "Denik/2019/2019-05-01.htm",
                          "Denik/2019/2019-05-01-mapa.jpg"})
        EXPECT_TRUE(fs::exists(web / f)) << f;

    // Code 2 is for arguments that can't be used: none, no output, or --mapy in place of --map.
    // Code 1 is for well-formed arguments whose work fails: a missing route, a missing diary or a
    // missing output folder. The diary row has no --map and still expects 1.
    const struct {
        std::string argumenty;
        int kod;
    } chyby[] = {{"", 2},
                 {(d / "okruh.t").string(), 2},
                 {(d / "okruh.t").string() + " x --mapy y", 2},
                 {(d / "none.t").string() + " " + (web / "x").string() + " --map " + mapy.string(), 1},
                 {"--diary " + (d / "none.dnz").string() + " " + (web / "y").string(), 1},
                 {(d / "okruh.t").string() + " " + (d / "nofolder" / "z").string() + " --map " + mapy.string(), 1}};
    for (const auto& c : chyby) {
        SCOPED_TRACE(c.argumenty);
        const auto r = testsupport::SpustNastroj("webpage", c.argumenty, true);
        EXPECT_EQ(r.kod, c.kod) << r.vystup;
        // A refusal must also print something, not just return its code.
        EXPECT_FALSE(r.vystup.empty());
    }
}
