// Tests of the KML, KMZ and OziExplorer route writers: a small route built here, its files
// compared line by line, checked against the KML schema and read back by another program.
#include "gps/ZapisTrasy.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include "gps/Kml.h"
#include "gps/Ozi.h"
#include "platform/Zip.h"
#include "tests/route/GrafTras.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Two places, 345 m and 400 m, joined by a path of three shape points; the path is drawn from
// the far end, so its points are written backwards.
struct Trasa {
    Trasa()
    {
        a = g.Misto(1, "Start", 345);
        b = g.Misto(2, "Konec", 400);
        a->ZemDelka = 18.5;
        a->ZemSirka = -49.25;
        THrana* h = g.Cesta(11, b, a, 3);
        h->Tvar->Pridej(18.52, 49.02);
        h->Tvar->Pridej(18.51, 49.015);
        h->Tvar->Pridej(18.505, 49.01);
        t = graftras::Trasa(a, {{h, b}});
    }
    graftras::Graf g;
    TUzel* a = nullptr;
    TUzel* b = nullptr;
    std::unique_ptr<TTrasa> t;
};

const char* const plt =
    "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\nReserved 3\r\n"
    "0,2,255,Sordana www.sordana.cz ,0,0,2,8421376\r\n5\r\n"
    " -49.250000,  18.500000,1, 1131.9, 0.0000000,,\r\n"
    "  49.010000,  18.505000,0, -777.0, 0.0000000,,\r\n"
    "  49.015000,  18.510000,0, -777.0, 0.0000000,,\r\n"
    "  49.020000,  18.520000,0, -777.0, 0.0000000,,\r\n"
    "  49.020000,  18.020000,0, 1312.3, 0.0000000,,\r\n";

std::string kml(const std::string& nazev, const std::string& popis, const std::string& souradnice)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">\r\n"
           "\t<Document>\r\n\t\t<name>Sordana</name>\r\n\t\t<description>www.sordana.cz</description>\r\n"
           "\t\t<Style id=\"pstyle\">\r\n\t\t\t<LineStyle>\r\n\t\t\t\t<width>2</width>\r\n\t\t\t</LineStyle>\r\n"
           "\t\t</Style>\r\n\t\t<Placemark>\r\n\t\t\t<name>" + nazev + "</name>\r\n\t\t\t<description>" + popis +
           "</description>\r\n\t\t\t<styleUrl>#pstyle</styleUrl>\r\n\t\t\t<LineString>\r\n"
           "\t\t\t\t<extrude>0</extrude>\r\n\t\t\t\t<tessellate>1</tessellate>\r\n"
           "\t\t\t\t<altitudeMode>relativeToGround</altitudeMode>\r\n\t\t\t\t<coordinates>\r\n" + souradnice +
           "\t\t\t\t</coordinates>\r\n\t\t\t</LineString>\r\n\t\t</Placemark>\r\n\t</Document>\r\n</kml>\r\n";
}

const std::string souradnice = "\t\t\t\t18.5,-49.25,0\r\n\t\t\t\t18.505,49.01,0\r\n\t\t\t\t18.51,49.015,0\r\n"
                               "\t\t\t\t18.52,49.02,0\r\n\t\t\t\t18.02,49.02,0\r\n";

} // namespace

TEST(ZapisTrasy, WritesEveryPlaceAndShapePointInTravelOrder)
{
    testsupport::ScratchDir d;
    Trasa r;
    r.t->Text = "K \xE8" "ern\xE9 & <b>";
    const TVysledekZapisuGpx p = UlozDoPlt(*r.t, d / "walk");
    ASSERT_TRUE(p.Ok) << p.Chyba;
    EXPECT_EQ(p.Soubor, d / "walk.plt");
    EXPECT_EQ(testsupport::readFile(d / "walk.plt"), plt);

    const TVysledekZapisuGpx k = UlozDoKml(*r.t, d / "walk.KML");
    ASSERT_TRUE(k.Ok) << k.Chyba;
    EXPECT_EQ(k.Soubor, d / "walk.KML");
    EXPECT_EQ(testsupport::readFile(d / "walk.KML"),
              kml("walk", "K \xC4\x8D" "ern\xC3\xA9 &amp; &lt;b&gt;", souradnice));

    // The archive holds the same document, named after the archive, as its only member.
    const TVysledekZapisuGpx z = UlozDoKmz(*r.t, d / "loop");
    ASSERT_TRUE(z.Ok) << z.Chyba;
    EXPECT_EQ(z.Soubor, d / "loop.kmz");
    platform::TZip zip;
    std::string chyba;
    ASSERT_TRUE(zip.Otevri(testsupport::readFile(d / "loop.kmz"), chyba)) << chyba;
    EXPECT_EQ(zip.Nazvy(), std::vector<std::string>{"doc.kml"});
    EXPECT_EQ(zip.Precti("doc.kml", chyba).value_or(""),
              kml("loop", "K \xC4\x8D" "ern\xC3\xA9 &amp; &lt;b&gt;", souradnice));

    // A named route keeps its name; a route without places writes the frame only.
    r.t->Nazev = "H\xF8" "eben";
    r.t->Text.clear();
    ASSERT_TRUE(UlozDoKml(*r.t, d / "named.kml").Ok);
    EXPECT_EQ(testsupport::readFile(d / "named.kml"), kml("H\xC5\x99" "eben", "", souradnice));
    TTrasa prazdna;
    ASSERT_TRUE(UlozDoKml(prazdna, d / "empty.kml").Ok);
    EXPECT_EQ(testsupport::readFile(d / "empty.kml"), kml("empty", "", ""));
    ASSERT_TRUE(UlozDoPlt(prazdna, d / "empty.plt").Ok);
    EXPECT_EQ(testsupport::readFile(d / "empty.plt"), std::string(plt).substr(0, std::string(plt).find("5\r\n")) + "0\r\n");
}

TEST(ZapisTrasy, AFileThatCannotBeCreatedIsReportedAndNothingIsLeft)
{
    testsupport::ScratchDir d;
    Trasa r;
    using TZapisovac = TVysledekZapisuGpx (*)(const TTrasa&, const fs::path&);
    for (const TZapisovac zapis : {&UlozDoKml, &UlozDoKmz, &UlozDoPlt}) {
        const TVysledekZapisuGpx v = zapis(*r.t, d / "missing" / "x");
        SCOPED_TRACE(v.Soubor.string());
        EXPECT_FALSE(v.Ok);
        EXPECT_NE(v.Chyba.find(v.Soubor.string()), std::string::npos) << v.Chyba;
        EXPECT_FALSE(fs::exists(d / "missing"));
    }
}

TEST(ZapisTrasy, OurFilesReadBackWithTheSamePoints)
{
    testsupport::ScratchDir d;
    Trasa r;
    ASSERT_TRUE(UlozDoKml(*r.t, d / "a.kml").Ok);
    ASSERT_TRUE(UlozDoKmz(*r.t, d / "a.kmz").Ok);
    ASSERT_TRUE(UlozDoPlt(*r.t, d / "a.plt").Ok);
    const std::vector<std::pair<double, double>> ocekavane = {
        {18.5, -49.25}, {18.505, 49.01}, {18.51, 49.015}, {18.52, 49.02}, {18.02, 49.02}};
    auto body = [](const TTracks& t) {
        std::vector<std::pair<double, double>> v;
        for (const TTrack* tr : t)
            for (const TPlt* b : *tr)
                v.emplace_back(b->ZemDelka, b->ZemSirka);
        return v;
    };
    TGpx g;
    ASSERT_TRUE(NactiZKml(g, d / "a.kml").Ok());
    EXPECT_EQ(body(g.Routes), ocekavane);
    ASSERT_TRUE(NactiZKmz(g, d / "a.kmz").Ok());
    EXPECT_EQ(body(g.Routes), ocekavane);
    ASSERT_TRUE(NactiZPlt(g, d / "a.plt").Ok());
    EXPECT_EQ(body(g.Tracks), ocekavane);
    EXPECT_EQ(g.Tracks.front()->front()->Vyska, 345);

    const QString babel = QStandardPaths::findExecutable(QStringLiteral("gpsbabel"));
    if (babel.isEmpty())
        GTEST_SKIP() << "gpsbabel is not installed";
    for (const auto& [format, soubor] : {std::pair{"kml", "a.kml"}, std::pair{"ozi", "a.plt"}}) {
        SCOPED_TRACE(soubor);
        QProcess p;
        p.start(babel, {"-i", format, "-f", QString::fromStdString((d / soubor).string()), "-o", "unicsv", "-x",
                        "transform,wpt=trk", "-F", "-"});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QStringList radky = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(radky.size(), static_cast<qsizetype>(ocekavane.size()) + 1) << radky.join('|').toStdString();
        for (std::size_t i = 0; i < ocekavane.size(); ++i) {
            const QStringList pole = radky[static_cast<qsizetype>(i) + 1].split(',');
            ASSERT_GE(pole.size(), 3);
            EXPECT_NEAR(pole[1].toDouble(), ocekavane[i].second, 1e-6);
            EXPECT_NEAR(pole[2].toDouble(), ocekavane[i].first, 1e-6);
        }
    }
}

TEST(ZapisTrasy, TheKmlFileMeetsTheSchema)
{
    SKIP_WITHOUT_SHARED();
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    const fs::path schema = testsupport::sharedDir() / "schemas" / "kml" / "ogckml22.xsd";
    if (!fs::exists(schema))
        GTEST_SKIP() << schema << " is missing";
    testsupport::ScratchDir d;
    Trasa r;
    r.t->Text = "note";
    ASSERT_TRUE(UlozDoKml(*r.t, d / "a.kml").Ok);
    QProcess p;
    p.start(xmllint, {"--noout", "--nonet", "--schema", QString::fromStdString(schema.string()),
                      QString::fromStdString((d / "a.kml").string())});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}
