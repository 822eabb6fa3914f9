// Tests of the GPX route writer: the exact bytes of a small route, the choices of the options,
// the file name, time stamps across zones, refusals, and the files checked by the schema and read
// back by other programs.
#include "gps/GpxZapis.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <ctime>
#include <regex>

#include "gps/Gps.h"
#include "gps/GpxCteni.h"
#include "model/NazvyKonstant.h"
#include "platform/DatumCas.h"
#include "tests/route/GrafTras.h"
#include "tests/gps/Zona.h"
#include "tests/support/TestSupport.h"

namespace {

platform::TDatumCas kdy(int r, int m, int d, int h, int n) { return *platform::encodeDate(r, m, d) + *platform::encodeTime(h, n, 0); }

// Three places A - B - C: A named with characters that need escaping, B unnamed, C accented;
// the first path has two shape points, the second none and 6 km.
struct Trasa3 {
    graftras::Graf g;
    TUzel* a = g.Misto(1, "Start & <co>", 300);
    TUzel* b = g.Misto(2, "", 410.5);
    TUzel* c = g.Misto(3, "C\xEDl", 520);
    THrana* ab = g.Cesta(11, a, b, 12);
    THrana* bc = g.Cesta(12, b, c, 6);
    std::unique_ptr<TTrasa> t;
    Trasa3(bool tvar)
    {
        if (tvar) {
            // Stored from end 1 (A) to end 2 (B).
            ab->Tvar->Pridej(18.012, 49.012);
            ab->Tvar->Pridej(18.018, 49.018);
        }
        t = graftras::Trasa(a, {{ab, b}, {bc, c}});
    }
};

std::string zapis(const TTrasa& t, const TVolbyGpx& v, const std::filesystem::path& soubor)
{
    const TVysledekZapisuGpx r = UlozDoGpx(t, soubor, v, TNazvyKonstant::Vestavene());
    EXPECT_TRUE(r.Ok) << r.Chyba;
    return testsupport::readFile(r.Soubor);
}

// The name elements of the lines of one element kind, in order; "-" for a line without one.
std::vector<std::string> jmena(const std::string& gpx, const std::string& prvek)
{
    std::vector<std::string> v;
    std::size_t i = 0;
    while ((i = gpx.find("<" + prvek + " ", i)) != std::string::npos) {
        const std::size_t konec = gpx.find("\r\n", i);
        const std::string radek = gpx.substr(i, konec - i);
        const std::size_t a = radek.find("<name>");
        v.push_back(a == std::string::npos ? "-" : radek.substr(a + 6, radek.find("</name>") - a - 6));
        i = konec;
    }
    return v;
}

const char* const Hlavicka =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><gpx xmlns=\"http://www.topografix.com/GPX/1/1\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" creator=\"Sordana www.sordana.cz\" version=\"1.1\" "
    "xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd\">\r\n";

} // namespace

TEST(GpxZapis, WritesTheRouteByteForByte)
{
    const testsupport::Zona zona("Europe/Prague");
    Trasa3 r(false);
    TVolbyGpx v;
    v.CoExportovat = {1, 1, 2};
    v.AutoNazev = false;
    v.Start = kdy(2019, 5, 1, 8, 30);
    v.Rychlost = 24;
    testsupport::ScratchDir d;
    const std::string gpx = zapis(*r.t, v, d / "day one");
    EXPECT_EQ(gpx, std::string(Hlavicka) +
                       "<wpt lat=\"49.01\" lon=\"18.01\"><ele>300</ele><name>WP 1</name><cmt>Start &amp; &lt;co&gt;</cmt></wpt>\r\n"
                       "<wpt lat=\"49.02\" lon=\"18.02\"><ele>410.5</ele><name>WP 2</name><cmt>(2)</cmt></wpt>\r\n"
                       "<wpt lat=\"49.03\" lon=\"18.03\"><ele>520</ele><name>WP 3</name><cmt>C\xC3\xADl</cmt></wpt>\r\n"
                       "<rte>\r\n<name>day one</name>\r\n<cmt>Sordana www.sordana.cz</cmt>\r\n"
                       "<rtept lat=\"49.01\" lon=\"18.01\"><ele>300</ele><name>WP 1</name><cmt>Start &amp; &lt;co&gt;</cmt></rtept>\r\n"
                       "<rtept lat=\"49.02\" lon=\"18.02\"><ele>410.5</ele><name>WP 2</name><cmt>(2)</cmt></rtept>\r\n"
                       "<rtept lat=\"49.03\" lon=\"18.03\"><ele>520</ele><name>WP 3</name><cmt>C\xC3\xADl</cmt></rtept>\r\n"
                       "</rte>\r\n"
                       "<trk>\r\n<name>day one</name>\r\n<cmt>Sordana www.sordana.cz</cmt>\r\n<trkseg>\r\n"
                       // 8:30 in summer time is 6:30 UTC; 12 km at 24 km/h is 30 minutes, 6 km 15.
                       "<trkpt lat=\"49.01\" lon=\"18.01\"><ele>300</ele><time>2019-05-01T06:30:00</time></trkpt>\r\n"
                       "<trkpt lat=\"49.02\" lon=\"18.02\"><ele>410.5</ele><time>2019-05-01T07:00:00</time></trkpt>\r\n"
                       "<trkpt lat=\"49.03\" lon=\"18.03\"><ele>520</ele><time>2019-05-01T07:15:00</time></trkpt>\r\n"
                       "</trkseg>\r\n</trk>\r\n</gpx>\r\n");
    EXPECT_TRUE(std::filesystem::exists(d / "day one.gpx"));
}

TEST(GpxZapis, OptionsChooseThePointsAndTheirNames)
{
    struct {
        const char* nazev;
        std::array<int, 3> co;
        bool exportNazvu, diakritika, tvar;
        std::vector<std::string> wpt, rtept;
        int trkpt;
    } const pripady[] = {
        {"named places only, first, last and named; numbering restarts per section", {2, 0, 3}, false, true, false,
         {"WP 1", "WP 2"}, {"WP 1", "WP 2"}, 0},
        {"every place and every shape point; shape points have no name", {1, 0, 1}, false, true, true,
         {"WP 1", "WP 2", "WP 3"}, {"WP 1", "-", "-", "WP 2", "WP 3"}, 0},
        {"names exported, without diacritics", {1, 0, 2}, true, false, false,
         {"Start &amp; &lt;co&gt;", "(2)", "Cil"}, {"Start &amp; &lt;co&gt;", "(2)", "Cil"}, 0},
        {"kinds switched off keep their choice negated and write nothing", {-1, 1, -2}, true, true, true, {}, {}, 5},
    };
    testsupport::ScratchDir d;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Trasa3 r(p.tvar);
        TVolbyGpx v;
        v.CoExportovat = p.co;
        v.ExportNazvu = p.exportNazvu;
        v.Diakritika = p.diakritika;
        v.AutoNazev = false;
        const std::string gpx = zapis(*r.t, v, d / "x.gpx");
        EXPECT_EQ(jmena(gpx, "wpt"), p.wpt);
        EXPECT_EQ(jmena(gpx, "rtept"), p.rtept);
        EXPECT_EQ(jmena(gpx, "trkpt").size(), static_cast<std::size_t>(p.trkpt));
        EXPECT_EQ(gpx.find("<rte>") != std::string::npos, p.co[2] > 0);
        EXPECT_EQ(gpx.find("<trk>") != std::string::npos, p.co[1] > 0);
    }
}

TEST(GpxZapis, ShapePointsGoInTravelOrderAndTrackCoordinatesAreRounded)
{
    Trasa3 r(true);
    r.c->ZemDelka = 16.5999996;
    // Travelled from C back to A, the shape of A-B comes reversed.
    auto zpet = graftras::Trasa(r.c, {{r.bc, r.b}, {r.ab, r.a}});
    TVolbyGpx v;
    v.CoExportovat = {1, 1, 1};
    testsupport::ScratchDir d;
    const std::string gpx = zapis(*zpet, v, d / "z");
    EXPECT_NE(gpx.find("<wpt lat=\"49.03\" lon=\"16.5999996\">"), std::string::npos);
    EXPECT_NE(gpx.find("<trkpt lat=\"49.03\" lon=\"16.6\">"), std::string::npos);
    const std::size_t prvni = gpx.find("<rtept lat=\"49.018\" lon=\"18.018\"></rtept>");
    const std::size_t druhy = gpx.find("<rtept lat=\"49.012\" lon=\"18.012\"></rtept>");
    ASSERT_NE(prvni, std::string::npos);
    ASSERT_NE(druhy, std::string::npos);
    EXPECT_LT(prvni, druhy);
    // Without the service the shape points have no height, not a false 0 m.
    EXPECT_NE(gpx.find("<trkpt lat=\"49.018\" lon=\"18.018\"><time>"), std::string::npos);
    EXPECT_EQ(UlozDoGpx(*zpet, d / "z", v, TNazvyKonstant::Vestavene()).BezVysky, 2);
}

TEST(GpxZapis, NameTakesTheExtensionOnlyWhenItIsMissing)
{
    EXPECT_EQ(JmenoSouboruGpx("/t/trip.GPX"), "/t/trip.GPX");
    EXPECT_EQ(JmenoSouboruGpx("/t/trip"), "/t/trip.gpx");
    EXPECT_EQ(JmenoSouboruGpx("/t/trip.gpx.bak"), "/t/trip.gpx.bak.gpx");
    EXPECT_EQ(JmenoSouboruGpx("gpx"), "gpx.gpx");
}

TEST(GpxZapis, LocalStartBecomesUtcByTheRulesOfThatDay)
{
    const testsupport::Zona zona("Europe/Prague");
    // Whatever the season of the run, July is two hours ahead of UTC and January one.
    EXPECT_DOUBLE_EQ(MistniNaUtc(kdy(2019, 7, 1, 10, 0)), kdy(2019, 7, 1, 8, 0));
    EXPECT_DOUBLE_EQ(MistniNaUtc(kdy(2019, 1, 15, 0, 30)), kdy(2019, 1, 14, 23, 30));
    const testsupport::Zona newYork("America/New_York");
    EXPECT_DOUBLE_EQ(MistniNaUtc(kdy(2019, 7, 1, 10, 0)), kdy(2019, 7, 1, 14, 0));
}

TEST(GpxZapis, RefusesAZeroSpeedTrackAndReportsAFileThatCannotBeWritten)
{
    Trasa3 r(false);
    testsupport::ScratchDir d;
    TVolbyGpx v;
    v.Rychlost = 0;
    testsupport::writeFile(d / "old.gpx", "old");
    TVysledekZapisuGpx z = UlozDoGpx(*r.t, d / "old.gpx", v, TNazvyKonstant::Vestavene());
    EXPECT_FALSE(z.Ok);
    EXPECT_NE(z.Chyba.find("speed"), std::string::npos);
    EXPECT_EQ(testsupport::readFile(d / "old.gpx"), "old");
    // Without a track the speed does not matter.
    v.CoExportovat = {1, 0, 2};
    EXPECT_TRUE(UlozDoGpx(*r.t, d / "old.gpx", v, TNazvyKonstant::Vestavene()).Ok);

    v.Rychlost = 10;
    z = UlozDoGpx(*r.t, d / "no folder" / "x.gpx", v, TNazvyKonstant::Vestavene());
    EXPECT_FALSE(z.Ok);
    EXPECT_FALSE(z.Chyba.empty());
}

TEST(GpxZapis, WrittenFilesPassTheSchemaAndReadBackWithTheirPoints)
{
    SKIP_WITHOUT_SHARED();
    const auto schema = testsupport::sharedDir() / "schemas" / "gpx" / "topografix" / "gpx11.xsd";
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty() || !std::filesystem::exists(schema))
        GTEST_SKIP() << "xmllint or the GPX 1.1 schema is missing";
    const QString babel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
    const QString ogr = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
    testsupport::ScratchDir d;
    const std::array<int, 3> volby[] = {{1, 1, 1}, {2, 0, 3}, {-2, 1, -1}, {1, 0, 2}};
    int n = 0;
    for (const auto& co : volby) {
        SCOPED_TRACE(n);
        Trasa3 r(true);
        TVolbyGpx v;
        v.CoExportovat = co;
        v.ExportNazvu = true;
        const auto soubor = d / ("f" + std::to_string(n++) + ".gpx");
        const std::string gpx = zapis(*r.t, v, soubor);
        QProcess p;
        p.start(xmllint, {"--noout", "--schema", QString::fromStdString(schema.string()), QString::fromStdString(soubor.string())});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();

        // Our own reader, then the other programs, see the same number of points.
        TGpx g;
        ASSERT_TRUE(NactiZGpx(g, soubor).Ok());
        int trkpt = 0, rtept = 0;
        for (const TTrack* t : g.Tracks)
            trkpt += t->VratPocet();
        for (const TTrack* t : g.Routes)
            rtept += t->VratPocet();
        EXPECT_EQ(trkpt, static_cast<int>(jmena(gpx, "trkpt").size()));
        EXPECT_EQ(rtept, static_cast<int>(jmena(gpx, "rtept").size()));
        EXPECT_EQ(g.Wpts.VratPocet(), static_cast<int>(jmena(gpx, "wpt").size()));
        if (!babel.isEmpty()) {
            // Positions to 6 decimals as the other program lists them, against what our reader got.
            auto polohy = [](const auto& body) {
                std::vector<std::string> v;
                for (const TPlt* p : body) {
                    char t[64];
                    std::snprintf(t, sizeof t, "%.6f,%.6f", p->ZemSirka, p->ZemDelka);
                    v.push_back(t);
                }
                return v;
            };
            std::vector<std::string> trasy, stopy;
            for (const TTrack* t : g.Routes)
                for (const auto& p : polohy(*t))
                    trasy.push_back(p);
            for (const TTrack* t : g.Tracks)
                for (const auto& p : polohy(*t))
                    stopy.push_back(p);
            const std::pair<const char*, std::vector<std::string>> druhy[] = {
                {"-w", polohy(g.Wpts)}, {"-r", trasy}, {"-t", stopy}};
            for (const auto& [druh, nase] : druhy) {
                QProcess b;
                b.start(babel, {druh, "-i", "gpx", "-f", QString::fromStdString(soubor.string()), "-o", "unicsv", "-F", "-"});
                ASSERT_TRUE(b.waitForFinished(60000));
                ASSERT_EQ(b.exitCode(), 0);
                std::vector<std::string> jejich;
                const QStringList radky = QString::fromUtf8(b.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
                for (int i = 1; i < radky.size(); ++i) {
                    const QStringList pole = radky[i].split(',');
                    if (pole.size() >= 3)
                        jejich.push_back((pole[1] + "," + pole[2]).toStdString());
                }
                EXPECT_EQ(jejich, nase) << druh;
            }
        }
        if (!ogr.isEmpty()) {
            QProcess o;
            o.start(ogr, {"-ro", "-al", "-so", QString::fromStdString(soubor.string())});
            ASSERT_TRUE(o.waitForFinished(60000));
            ASSERT_EQ(o.exitCode(), 0) << o.readAllStandardError().toStdString();
            const std::string ven = o.readAllStandardOutput().toStdString();
            auto pocet = [&](const std::string& vrstva) {
                const std::regex re("Layer name: " + vrstva + "\\n(?:.*\\n)*?Feature Count: (\\d+)");
                std::smatch m;
                return std::regex_search(ven, m, re) ? std::stoi(m[1]) : -1;
            };
            EXPECT_EQ(pocet("waypoints"), g.Wpts.VratPocet());
            EXPECT_EQ(pocet("route_points"), rtept);
            EXPECT_EQ(pocet("track_points"), trkpt);
        }
    }
}

TEST(GpxZapis, NumbersAreWrittenInPlainDecimalFormWithoutAnExponent)
{
    const struct {
        double v;
        const char* text;
    } pripady[] = {
        {-4e-7, "-0.0000004"},       {1e-5, "0.00001"},     {0.0001, "0.0001"},
        {1.5e-10, "0.00000000015"},  {-2.5e-5, "-0.000025"}, {49.123457, "49.123457"},
        {0, "0"},                     {300, "300"},          {1e15, "1000000000000000"},
        {2.5e20, "250000000000000000000"}, {-1.234567e16, "-12345670000000000"},
    };
    for (const auto& p : pripady) {
        std::string s = "x";
        PridejDesetinne(s, p.v);
        EXPECT_EQ(s, std::string("x") + p.text) << p.v;
    }

    // A route near the null meridian and the equator: no coordinate or height with an exponent.
    Trasa3 r(true);
    r.a->ZemSirka = -4e-7;
    r.a->ZemDelka = 0.000009;
    r.a->Vyska = 0.00001;
    r.ab->Tvar->Pridej(-0.0000015, 0.0000025);
    TVolbyGpx v;
    v.CoExportovat = {1, 1, 1};
    testsupport::ScratchDir d;
    const std::string gpx = zapis(*r.t, v, d / "n");
    EXPECT_NE(gpx.find("<wpt lat=\"-0.0000004\" lon=\"0.000009\"><ele>0.00001</ele>"), std::string::npos) << gpx;
    EXPECT_NE(gpx.find("<rtept lat=\"0.0000025\" lon=\"-0.0000015\"></rtept>"), std::string::npos) << gpx;
    EXPECT_EQ(gpx.find("E-"), std::string::npos) << gpx;
}
