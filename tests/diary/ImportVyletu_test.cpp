// Adding one trip per route or GPS file: IDs, stored members, the figures read from the file, and
// the maintainer command that does it.
#include "diary/ImportVyletu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "diary/Denik.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Slozky.h"
#include "model/Stat.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "platform/DatumCas.h"
#include "platform/Zip.h"
#include "tests/support/Nastroj.h"
#include "tests/support/TestSupport.h"
#include "tools/gen/Generator.h"

namespace fs = std::filesystem;
using testsupport::ScratchDir;
using testsupport::SpustNastroj;

namespace {

fs::path Pracovni() { return VratDocasnouSlozku() / "temp.dnz"; }

std::set<std::string> Cleny(const fs::path& archiv)
{
    platform::TZip z;
    std::string chyba;
    if (!fs::exists(archiv) || !z.Otevri(testsupport::readFile(archiv), chyba))
        return {};
    const auto n = z.Nazvy();
    return {n.begin(), n.end()};
}

std::string Clen(const fs::path& archiv, const std::string& nazev)
{
    platform::TZip z;
    std::string chyba;
    EXPECT_TRUE(z.Otevri(testsupport::readFile(archiv), chyba)) << chyba;
    return z.Precti(nazev, chyba).value_or("<missing>");
}

struct TBodStopy {
    double sirka;
    double vyska;
    const char* cas; // "2019-08-05T09:00:00Z", or nullptr for none
};

// Degrees of latitude along a meridian for a length in km, as the program measures it.
double Stupnu(double km) { return km * 360 / 40074.1558891914; }

std::string Body(const std::vector<TBodStopy>& body, const char* znacka)
{
    std::string s;
    for (const TBodStopy& b : body) {
        char buf[256];
        std::snprintf(buf, sizeof buf, "<%s lat=\"%.9f\" lon=\"14.5\"><ele>%g</ele>", znacka, b.sirka, b.vyska);
        s += buf;
        if (b.cas)
            s += std::string("<time>") + b.cas + "</time>";
        s += std::string("</") + znacka + ">\n";
    }
    return s;
}

std::string Gpx(const std::vector<std::vector<TBodStopy>>& stopy, const std::vector<TBodStopy>& trasa = {})
{
    std::string s = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"t\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n";
    if (!trasa.empty())
        s += "<rte><name>r</name>\n" + Body(trasa, "rtept") + "</rte>\n";
    for (const auto& stopa : stopy)
        s += "<trk><name>t</name><trkseg>\n" + Body(stopa, "trkpt") + "</trkseg></trk>\n";
    return s + "</gpx>\n";
}

// A track of 40.04 km from 9:00 to 11:30 on 5.8.2019: 20.02 km in the first hour, the rest in
// one and a half; up 50 m, then down 30 m.
std::string Vylet40km()
{
    return Gpx({{{50, 100, "2019-08-05T09:00:00Z"},
                 {50 + Stupnu(20.02), 150, "2019-08-05T10:00:00Z"},
                 {50 + Stupnu(40.04), 120, "2019-08-05T11:30:00Z"}}});
}

// A separate route file of one path of the generated area "7" in `slozka`; its length in `delka`.
void ZapisTrasu(const fs::path& slozka, const fs::path& soubor, double& delka)
{
    gen::Nastaveni n;
    n.mist = 30;
    n.cislo = 7;
    n.seed = 3;
    ASSERT_TRUE(gen::generuj(n, slozka));
    TOblast o;
    o.NastavSoubor("7");
    ASSERT_TRUE(o.Nacti(slozka, true, true));
    THrana* h = o.Hrany->VratPrvni();
    ASSERT_TRUE(h);
    TTrasa t;
    t.PridejStart(h->VratUzel(1));
    t.PridejCestu(h, h->VratUzel(2));
    delka = t.Delka;
    ASSERT_TRUE(UlozTrasuDoSouboru(o, soubor, t));
}

} // namespace

TEST(ImportVyletu, EveryFileUsesUpAnIdAndOnlyFilesThatGiveATripLeaveAMember)
{
    ScratchDir dir;
    double delkaTrasy = 0;
    ZapisTrasu(dir.path(), dir / "okruh.T", delkaTrasy);
    testsupport::writeFile(dir / "a.gpx", Vylet40km());
    testsupport::writeFile(dir / "zly.gpx", "this is no GPS file");
    testsupport::writeFile(dir / "prazdny.gpx", Gpx({{}}));
    testsupport::writeFile(dir / "poznamky.txt", Vylet40km());

    TDenik d(Pracovni());
    for (int id : {3, 9}) {
        auto* v = new TVylet;
        v->ID = id;
        d.Pridej(v);
    }
    const std::vector<fs::path> soubory = {dir / "a.gpx",        dir / "zly.gpx",      dir / "okruh.T",
                                           dir / "chybi.gpx",    dir / "poznamky.txt", dir / "prazdny.gpx",
                                           dir / "a.gpx"};
    const TVysledekPridaniVyletu r = PridejVyletyZeSouboru(d, soubory, dir.path());

    ASSERT_EQ(r.Pridane.size(), 3u);
    EXPECT_EQ(r.Pridane[0]->ID, 10);
    EXPECT_EQ(r.Pridane[1]->ID, 12);
    EXPECT_EQ(r.Pridane[2]->ID, 16);
    EXPECT_EQ(r.Pridane[0]->UlozenySoubor, "10.gpx");
    EXPECT_EQ(r.Pridane[1]->UlozenySoubor, "12.t") << "the extension in lower case";
    EXPECT_EQ(r.Pridane[2]->UlozenySoubor, "16.gpx");
    ASSERT_EQ(d.VratPocet(), 5);
    EXPECT_EQ(d.VratPolozku(2), r.Pridane[0]);
    EXPECT_EQ(d.VratPolozku(4), r.Pridane[2]);

    struct TOcekavana {
        int id;
        TChybaImportu chyba;
    };
    const std::vector<TOcekavana> nepridane = {{11, TChybaImportu::BezTrasy},
                                               {13, TChybaImportu::Necitelny},
                                               {14, TChybaImportu::NeznamaPripona},
                                               {15, TChybaImportu::BezTrasy}};
    ASSERT_EQ(r.Nepridane.size(), nepridane.size());
    for (std::size_t i = 0; i < nepridane.size(); ++i) {
        EXPECT_EQ(r.Nepridane[i].ID, nepridane[i].id) << i;
        EXPECT_EQ(r.Nepridane[i].Chyba, nepridane[i].chyba) << i;
    }
    EXPECT_EQ(r.Nepridane[0].Soubor, dir / "zly.gpx");

    // The files that gave no trip left nothing behind; the others are stored byte for byte.
    EXPECT_EQ(Cleny(Pracovni()), (std::set<std::string>{"10.gpx", "12.t", "16.gpx"}));
    EXPECT_EQ(Clen(Pracovni(), "10.gpx"), Vylet40km());
    EXPECT_EQ(Clen(Pracovni(), "12.t"), testsupport::readFile(dir / "okruh.T"));

    // A stored member opens again as the trip's route.
    TStat stat;
    std::unique_ptr<TOblast> oblast;
    std::unique_ptr<TTrasa> trasa;
    EXPECT_FALSE(d.PripravTrasuVyletu(*r.Pridane[1], stat, oblast, trasa, false, dir.path(), nullptr).empty());
    ASSERT_TRUE(trasa);
    EXPECT_NEAR(trasa->Delka, delkaTrasy, 1e-9);

    // A separate route gives distance, climb and descent only; the trip keeps the moment it was
    // added as its date.
    const TVylet& t = *r.Pridane[1];
    EXPECT_EQ(t.Nazev.view(), "okruh");
    EXPECT_DOUBLE_EQ(t.Vzdalenost, std::round(delkaTrasy * 10) / 10);
    EXPECT_GT(t.Vzdalenost, 0);
    EXPECT_NEAR(t.Datum, platform::now(), 1.0 / 24 / 60) << "date and time of adding";
    EXPECT_EQ(t.CasOd, 0);
    EXPECT_EQ(t.CasDo, 0);
    EXPECT_EQ(t.CasJizdy, 0);
    EXPECT_EQ(t.PrumernaRychlost, 0);
    EXPECT_EQ(t.MaxRychlost, 0);
}

TEST(ImportVyletu, TheFiguresComeFromTheFirstTrackOrElseTheFirstRoute)
{
    ScratchDir dir;
    const double dnes = std::floor(platform::now());
    const double den = *platform::encodeDate(2019, 8, 5);
    const double hodina = 1.0 / 24;
    const std::vector<TBodStopy> bezCasu = {{49, 300, nullptr}, {49 + Stupnu(3.26), 280, nullptr}};
    const std::vector<TBodStopy> kratka = {{48, 0, "2020-01-02T08:00:00Z"}, {48 + Stupnu(1), 0, "2020-01-02T08:30:00Z"}};
    struct TPripad {
        const char* nazev;
        std::string obsah;
        double datum, od, do_, jizda, km, prumer, max, nahoru, dolu;
    } pripady[] = {
        // 40.04 km in 2.5 hours: 40 km at 16 km/h; 20.02 km in the first hour is the top speed.
        {"ctyricet", Vylet40km(), den, 9 * hodina, 11.5 * hodina, 2.5 * hodina, 40, 16, 20, 50, 30},
        // Without time stamps: today, no times, no speeds.
        {"bez_casu", Gpx({bezCasu}), dnes, 0, 0, 0, 3.3, 0, 0, 0, 20},
        // A file with a route and two tracks: the first track.
        {"dve_stopy", Gpx({kratka, bezCasu}, bezCasu), *platform::encodeDate(2020, 1, 2),
         8 * hodina, 8.5 * hodina, 0.5 * hodina, 1, 2, 2, 0, 0},
        // The first point without a time stamp: today, and no riding time counted from the start
        // of the calendar.
        {"zacatek_bez_casu", Gpx({{{48, 0, nullptr}, kratka[1]}}), dnes, 0, 8.5 * hodina, 0, 1, 0, 0, 0, 0},
        // Only a GPS route: that route.
        {"jen_trasa", Gpx({}, kratka), *platform::encodeDate(2020, 1, 2), 8 * hodina, 8.5 * hodina, 0.5 * hodina, 1,
         2, 2, 0, 0},
    };
    std::vector<fs::path> soubory;
    for (const TPripad& p : pripady) {
        soubory.push_back(dir / (std::string(p.nazev) + ".gpx"));
        testsupport::writeFile(soubory.back(), p.obsah);
    }
    TDenik d(Pracovni());
    const TSpolecneUdajeVyletu spolecne{"spole\xE8n\xFD popis", 3, 2, "Horsk\xE9"};
    const TVysledekPridaniVyletu r = PridejVyletyZeSouboru(d, soubory, dir.path(), spolecne);
    ASSERT_EQ(r.Pridane.size(), std::size(pripady));
    for (std::size_t i = 0; i < std::size(pripady); ++i) {
        const TPripad& p = pripady[i];
        const TVylet& v = *r.Pridane[i];
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(v.ID, static_cast<int>(i));
        EXPECT_EQ(v.Nazev.view(), p.nazev);
        EXPECT_EQ(v.Datum, p.datum);
        EXPECT_NEAR(v.CasOd, p.od, 1e-9);
        EXPECT_NEAR(v.CasDo, p.do_, 1e-9);
        EXPECT_NEAR(v.CasJizdy, p.jizda, 1e-9);
        EXPECT_DOUBLE_EQ(v.Vzdalenost, p.km);
        EXPECT_DOUBLE_EQ(v.PrumernaRychlost, p.prumer);
        EXPECT_DOUBLE_EQ(v.MaxRychlost, p.max);
        EXPECT_DOUBLE_EQ(v.Stoupani, p.nahoru);
        EXPECT_DOUBLE_EQ(v.Klesani, p.dolu);
        EXPECT_EQ(v.Text.view(), spolecne.Popis);
        EXPECT_EQ(v.Pocasi, 3);
        EXPECT_EQ(v.Vitr, 2);
        EXPECT_EQ(v.Kolo, spolecne.Kolo);
    }
}

TEST(ImportVyletu, AddCommandSavesTheDiaryListsTheTripsAndReportsFilesWithoutOne)
{
    ScratchDir dir;
    testsupport::writeFile(dir / "prazdny.dnk", "");
    testsupport::writeFile(dir / "Okruh.gpx", Vylet40km());
    testsupport::writeFile(dir / "zly.gpx", "no GPS here");
    const std::string vstup = (dir / "prazdny.dnk").string(), vystup = (dir / "out.dnz").string();

    auto b = SpustNastroj("diary", "add " + vstup + " " + vystup + " " + (dir / "Okruh.gpx").string(), false);
    EXPECT_EQ(b.kod, 0);
    EXPECT_EQ(b.vystup, "trip 0 5.8.2019 Okruh 40\n");

    // Into the saved diary: a failing file in the middle uses up its ID, the others are added.
    b = SpustNastroj("diary", "add " + vystup + " " + vystup + " " + (dir / "zly.gpx").string() + " " +
                                  (dir / "Okruh.gpx").string() + " --map " + dir.path().string(), false);
    EXPECT_EQ(b.kod, 1);
    EXPECT_EQ(b.vystup, "trip 2 5.8.2019 Okruh 40\n");
    b = SpustNastroj("diary", "add " + vystup + " " + (dir / "o2.dnz").string() + " " + (dir / "zly.gpx").string(), true);
    EXPECT_EQ(b.kod, 1);
    EXPECT_NE(b.vystup.find("zly.gpx"), std::string::npos) << b.vystup;
    EXPECT_EQ(Cleny(dir / "out.dnz"), (std::set<std::string>{"denik.dnk", "0.gpx", "2.gpx"}));
    EXPECT_EQ(Clen(dir / "out.dnz", "2.gpx"), Vylet40km());
    b = SpustNastroj("diary", "list " + vystup, false);
    EXPECT_EQ(b.vystup, "trip 0 5.8.2019 Okruh 40\ntrip 2 5.8.2019 Okruh 40\n");

    for (const std::string& zle : {"add " + vstup + " " + vystup, "add " + vstup + " " + (dir / "x.dnk").string() + " a.gpx",
                                   "add " + vstup + " " + vystup + " a.gpx --map"})
        EXPECT_EQ(SpustNastroj("diary", zle, false).kod, 2) << zle;
    EXPECT_FALSE(fs::exists(dir / "x.dnk"));
    EXPECT_EQ(SpustNastroj("diary", "add " + (dir / "neni.dnz").string() + " " + vystup + " a.gpx", false).kod, 1);
}

TEST(ImportVyletu, AddIntoADiaryTextStoresTheFilesItsTripsReferTo)
{
    ScratchDir dir;
    testsupport::writeFile(dir / "Okruh.gpx", Vylet40km());
    testsupport::writeFile(dir / "stary.plt", "old track bytes");
    {
        TDenik d(Pracovni());
        auto* v = new TVylet;
        v->ID = 4;
        v->Nazev = "stary";
        v->SouborTrasy = (dir / "stary.plt").string();
        d.Pridej(v);
        ASSERT_TRUE(d.UlozDoSouboru(dir / "d.dnk"));
    }
    const auto b = SpustNastroj("diary", "add " + (dir / "d.dnk").string() + " " + (dir / "d.dnz").string() + " " +
                                             (dir / "Okruh.gpx").string(), false);
    EXPECT_EQ(b.kod, 0);
    EXPECT_EQ(b.vystup, "trip 5 5.8.2019 Okruh 40\n");
    EXPECT_EQ(Cleny(dir / "d.dnz"), (std::set<std::string>{"denik.dnk", "4.plt", "5.gpx"}));
    EXPECT_EQ(Clen(dir / "d.dnz", "4.plt"), "old track bytes");
}

// The real tracks get the date of their first point and the length of their first track as
// gpsbabel reads their points (measured along them the way the program measures, heights
// included).
TEST(ImportVyletu, RealTracksGetTheirFirstDateAndTrackLength)
{
    SKIP_WITHOUT_SHARED();
    const fs::path gps = testsupport::sharedDir() / "data" / "gps";
    ScratchDir dir;
    testsupport::writeFile(dir / "prazdny.dnk", "");
    struct {
        const char* soubor;
        const char* radek;
    } const pripady[] = {
        {"garmin-edge-800-output.gpx", "12.4.2012 garmin-edge-800-output 25.2"},   // 25.178 km
        {"garmin-oregon-700-output.gpx", "19.9.2018 garmin-oregon-700-output 22.3"}, // 22.251 km
        {"20070813_short.plt", "13.8.2007 20070813_short 0.5"},                      // 0.496 km
        {"google_ext.kml", "25.5.2014 google_ext 8"},                                // 7.961 km
    };
    std::string argumenty = "add " + (dir / "prazdny.dnk").string() + " " + (dir / "d.dnz").string();
    std::string ocekavany;
    int id = 0;
    for (const auto& p : pripady) {
        argumenty += " " + (gps / p.soubor).string();
        ocekavany += "trip " + std::to_string(id++) + " " + p.radek + "\n";
    }
    // The KML track zipped, as a KMZ file is.
    std::string chyba;
    ASSERT_TRUE(platform::zapisZip(dir / "google_ext.kmz", {{"doc.kml", testsupport::readFile(gps / "google_ext.kml")}},
                                   chyba))
        << chyba;
    argumenty += " " + (dir / "google_ext.kmz").string();
    ocekavany += "trip " + std::to_string(id++) + " 25.5.2014 google_ext 8\n";
    const auto b = SpustNastroj("diary", argumenty, false);
    EXPECT_EQ(b.kod, 0);
    EXPECT_EQ(b.vystup, ocekavany);
}
