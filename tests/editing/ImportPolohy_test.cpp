// Positions and outlines that the place and object dialogs import from GPS files.
#include <gtest/gtest.h>

#include "editing/ImportPolohy.h"
#include "model/Tridy.h"
#include "tests/model/MalaOblast.h"
#include "tests/support/TestSupport.h"

namespace {

const char* const DveLinie = R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2"><Document>
<Placemark><name>A</name><LineString><coordinates>16.1,49.1,0 16.2,49.2,0 16.3,49.3,0</coordinates></LineString></Placemark>
<Placemark><name>B</name><LineString><coordinates>17.1,50.1,0 17.2,50.2,0</coordinates></LineString></Placemark>
</Document></kml>
)";

const char* const StopaSVyskami = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test" xmlns="http://www.topografix.com/GPX/1/1"><trk><trkseg>
<trkpt lat="49.1" lon="16.1"><ele>410</ele></trkpt>
<trkpt lat="49.15" lon="16.15"><ele>455</ele></trkpt>
<trkpt lat="49.2" lon="16.2"><ele>502</ele></trkpt>
</trkseg></trk></gpx>
)";

TEST(ImportPolohy, AnOutlineComesFromTheFirstPathOnlyAndAnUnknownFileChangesNothing)
{
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "dve.kml", DveLinie);
    testsupport::writeFile(d / "jine.csv", "16.1,49.1\n");
    TBody tvar;
    tvar.Pridej(1, 2);
    ASSERT_TRUE(TvarZeSouboru(d / "dve.kml", tvar));
    EXPECT_EQ(mala::body(tvar), (mala::Body{{16.1, 49.1}, {16.2, 49.2}, {16.3, 49.3}}));
    EXPECT_FALSE(TvarZeSouboru(d / "jine.csv", tvar));
    EXPECT_FALSE(TvarZeSouboru(d / "chybi.kml", tvar));
    EXPECT_EQ(tvar.Body().size(), 3u);
}

TEST(ImportPolohy, ThePositionAndHeightOfTheFirstOrLastPoint)
{
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "stopa.GPX", StopaSVyskami);
    testsupport::writeFile(d / "body.gps", "N49,100000 E016,100000 x N49,200000 E016,300000 ");
    struct Pripad {
        const char* soubor;
        bool prvni;
        double delka, sirka;
        std::optional<double> vyska;
    };
    const Pripad pripady[] = {
        {"stopa.GPX", true, 16.1, 49.1, 410},
        {"stopa.GPX", false, 16.2, 49.2, 502},
        // A GPS utility text gives the position only.
        {"body.gps", true, 16.1, 49.1, std::nullopt},
        {"body.gps", false, 16.3, 49.2, std::nullopt},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.soubor) + (p.prvni ? " first" : " last"));
        const auto v = PolohaZeSouboru(d / p.soubor, p.prvni);
        ASSERT_TRUE(v);
        EXPECT_NEAR(v->Delka, p.delka, 1e-9);
        EXPECT_NEAR(v->Sirka, p.sirka, 1e-9);
        ASSERT_EQ(v->Vyska.has_value(), p.vyska.has_value());
        if (p.vyska)
            EXPECT_NEAR(*v->Vyska, *p.vyska, 1e-9);
    }
    EXPECT_FALSE(PolohaZeSouboru(d / "chybi.gpx", true));
    testsupport::writeFile(d / "prazdna.gpx", "<gpx></gpx>");
    EXPECT_FALSE(PolohaZeSouboru(d / "prazdna.gpx", true));
}

} // namespace
