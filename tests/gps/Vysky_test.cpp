// Tests of the elevation client against a local HTTPS service with a certificate authority made
// by the test, and of the GPX reader and writer asking it for missing heights.
#include "gps/Vysky.h"

#include <gtest/gtest.h>

#include <cmath>

#include "gps/GpxCteni.h"
#include "gps/GpxZapis.h"
#include "model/NazvyKonstant.h"
#include "tests/gps/VyskovyServer.h"
#include "tests/route/GrafTras.h"
#include "tests/support/TestSupport.h"

namespace {

constexpr const char* Klic = "AIzaTestKey0123456789abcdefghijklmnopqr";

TSluzbaVysek sluzba(const vyskovyserver::Server& s)
{
    TSluzbaVysek v;
    v.Adresa = s.Adresa();
    v.Klic = Klic;
    v.Limity.SouborCa = s.SouborCa();
    v.Limity.PripojeniMs = 5000;
    v.Limity.CelkemMs = 20000;
    v.PauzaMs = 0;
    return v;
}

std::string odpoved(const std::vector<std::string>& hodnoty, const std::string& znacka = "<elevation>")
{
    std::string s = "<?xml version=\"1.0\"?>\n<ElevationResponse><status>OK</status>";
    for (const auto& h : hodnoty)
        s += "<result>" + znacka + h + "</elevation><resolution>9.5</resolution></result>\n";
    return s + "</ElevationResponse>";
}

struct Body {
    std::vector<double> x, y, h;
    TVyskySrtm seznam;
    explicit Body(int n, double pocatek = 7)
        : x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n)), h(static_cast<std::size_t>(n), pocatek)
    {
        for (int i = 0; i < n; ++i) {
            x[static_cast<std::size_t>(i)] = 14 + i * 0.001;
            y[static_cast<std::size_t>(i)] = 50 + i * 0.001;
            seznam.push_back({&x[static_cast<std::size_t>(i)], &y[static_cast<std::size_t>(i)], &h[static_cast<std::size_t>(i)]});
        }
    }
};

std::size_t pocet(const std::string& s, char c) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), c)); }

} // namespace

TEST(Vysky, NinetyOnePointsGoInTwoRequestsWithProgress)
{
    vyskovyserver::Server s;
    SKIP_WITHOUT_SERVER(s);
    Body b(91);
    std::vector<int> prubeh;
    const TVysledekVysek r = NactiVyskySrtm(b.seznam, sluzba(s), [&](int p) { prubeh.push_back(p); });
    ASSERT_TRUE(r.Ok) << r.Chyba;
    EXPECT_EQ(r.Vyplneno, 91);
    EXPECT_EQ(prubeh, (std::vector<int>{98, 100}));
    const auto poz = s.Pozadavky();
    ASSERT_EQ(poz.size(), 2u);
    EXPECT_EQ(pocet(poz[0], '|'), 89u);
    EXPECT_EQ(pocet(poz[0], ','), 90u);
    EXPECT_EQ(poz[1], std::string("/maps/api/elevation/xml?locations=50.09,14.09&sensor=false&key=") + Klic);
    // Heights in list order: the service answers ten times the latitude, rounded.
    EXPECT_EQ(b.h[0], 500);
    EXPECT_EQ(b.h[89], 501);
    EXPECT_EQ(b.h[90], 501);
}

TEST(Vysky, BatchSizesAndAnEmptyList)
{
    vyskovyserver::Server s;
    SKIP_WITHOUT_SERVER(s);
    struct {
        int body;
        std::size_t pozadavku;
    } const pripady[] = {{90, 1}, {180, 2}, {0, 0}};
    std::size_t dosud = 0;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.body);
        Body b(p.body);
        EXPECT_TRUE(NactiVyskySrtm(b.seznam, sluzba(s)).Ok);
        EXPECT_EQ(s.Pozadavky().size() - dosud, p.pozadavku);
        dosud = s.Pozadavky().size();
    }
}

TEST(Vysky, RepliesAreReadAsTheServiceWritesThem)
{
    vyskovyserver::Server s;
    SKIP_WITHOUT_SERVER(s);
    // Halves away from zero; an elevation tag with attributes is not one; a short reply fills
    // only the points it answers.
    s.Odpoved(1, odpoved({"249.6", "-0.5", "12.5"}));
    s.Odpoved(2, odpoved({"100"}, "<elevation unit=\"m\">") + odpoved({"88.2"}));
    Body b(3);
    ASSERT_TRUE(NactiVyskySrtm(b.seznam, sluzba(s)).Ok);
    EXPECT_EQ(b.h, (std::vector<double>{250, -1, 13}));
    const TVysledekVysek r = NactiVyskySrtm(b.seznam, sluzba(s));
    ASSERT_TRUE(r.Ok);
    EXPECT_EQ(r.Vyplneno, 1);
    EXPECT_EQ(b.h, (std::vector<double>{88, -1, 13}));

    // The single point: its first value, coordinates unrounded; the batch rounds to 6 decimals.
    s.Odpoved(3, odpoved({"301.2", "999"}));
    EXPECT_EQ(NactiVyskuSrtm(16.5, 49.12345678, sluzba(s)), 301);
    double x = 16.5, y = 49.12345678, h = 0;
    TVyskySrtm jeden{{&x, &y, &h}};
    ASSERT_TRUE(NactiVyskySrtm(jeden, sluzba(s)).Ok);
    const auto poz = s.Pozadavky();
    ASSERT_EQ(poz.size(), 4u);
    EXPECT_NE(poz[2].find("locations=49.12345678,16.5&"), std::string::npos) << poz[2];
    EXPECT_NE(poz[3].find("locations=49.123457,16.5&"), std::string::npos) << poz[3];

    // A reply without heights (a refused key) is no height, not 0 m.
    s.Odpoved(5, "<ElevationResponse><status>REQUEST_DENIED</status></ElevationResponse>");
    EXPECT_EQ(NactiVyskuSrtm(16.5, 49, sluzba(s)), std::nullopt);
}

TEST(Vysky, AFailedRequestOrABadValueChangesNoHeight)
{
    vyskovyserver::Server s;
    SKIP_WITHOUT_SERVER(s);
    s.Odpoved(2, "overloaded", 503);
    Body b(3 * 90);
    TVysledekVysek r = NactiVyskySrtm(b.seznam, sluzba(s));
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(s.Pozadavky().size(), 2u);
    EXPECT_EQ(std::count(b.h.begin(), b.h.end(), 7.0), 3 * 90);
    // Neither the address with the key nor the key itself is in the message.
    EXPECT_EQ(r.Chyba.find(Klic), std::string::npos);
    EXPECT_EQ(r.Chyba.find("127.0.0.1"), std::string::npos);

    s.Odpoved(3, odpoved({"12", "high"}));
    Body c(2);
    r = NactiVyskySrtm(c.seznam, sluzba(s));
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(c.h, (std::vector<double>{7, 7}));
    EXPECT_EQ(NactiVyskuSrtm(1, 2, sluzba(s)), 20) << "a later request is answered again";
}

TEST(Vysky, UntrustedServersStalledServersAndNoKeyFail)
{
    vyskovyserver::Server s;
    SKIP_WITHOUT_SERVER(s);
    // The system's authorities do not know the test's.
    TSluzbaVysek cizi = sluzba(s);
    cizi.Limity.SouborCa.clear();
    Body b(2);
    EXPECT_FALSE(NactiVyskySrtm(b.seznam, cizi).Ok);
    EXPECT_EQ(NactiVyskuSrtm(1, 2, cizi), std::nullopt);
    EXPECT_TRUE(s.Pozadavky().empty());

    // A server that accepts and never answers is given up after the total time-out.
    s.Zasekni(1);
    TSluzbaVysek kratka = sluzba(s);
    kratka.Limity.CelkemMs = 1000;
    std::string chyba;
    EXPECT_EQ(NactiVyskuSrtm(1, 2, kratka, &chyba), std::nullopt);
    EXPECT_FALSE(chyba.empty());

    // Without a key, or over plain http, nothing is sent, and no message quotes the key.
    TSluzbaVysek http = sluzba(s);
    http.Adresa = "http://127.0.0.1:" + s.Adresa().substr(s.Adresa().rfind(':') + 1);
    const TVysledekVysek r = NactiVyskySrtm(b.seznam, http);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Chyba.find(Klic), std::string::npos);
    TSluzbaVysek bezKlice = sluzba(s);
    bezKlice.Klic.clear();
    EXPECT_FALSE(NactiVyskySrtm(b.seznam, bezKlice).Ok);
    EXPECT_EQ(s.Pozadavky().size(), 1u);
    EXPECT_EQ(b.h, (std::vector<double>{7, 7}));
}

TEST(Vysky, ReaderAndWriterAskForTheHeightsTheyLack)
{
    vyskovyserver::Server s;
    SKIP_WITHOUT_SERVER(s);
    const TSluzbaVysek v = sluzba(s);
    testsupport::ScratchDir d;
    // Two points without a height, one with; a track never closed asks for nothing.
    testsupport::writeFile(d / "a.gpx", "<gpx><trk><trkseg><trkpt lat=\"50\" lon=\"14\"/><trkpt lat=\"50.5\" lon=\"14\">"
                                         "<ele>1</ele></trkpt></trkseg></trk><wpt lat=\"49.3\" lon=\"16\"/>"
                                         "<trk><trkseg><trkpt lat=\"40\" lon=\"14\"/></trkseg></gpx>");
    TGpx g;
    TVysledekGpx r = NactiZGpx(g, d / "a.gpx", &v);
    ASSERT_TRUE(r.Ok()) << r.Chyba;
    EXPECT_TRUE(r.BezVysky.empty());
    EXPECT_EQ(g.Tracks.front()->front()->Vyska, 500);
    EXPECT_EQ(g.Tracks.front()->back()->Vyska, 1);
    EXPECT_EQ(g.Wpts.front()->Vyska, 493);
    ASSERT_EQ(s.Pozadavky().size(), 1u);
    EXPECT_EQ(pocet(s.Pozadavky()[0], '|'), 1u);
    // A failed request leaves the heights at 0 and says which points lack one.
    s.Odpoved(2, "down", 500);
    r = NactiZGpx(g, d / "a.gpx", &v);
    EXPECT_TRUE(r.Ok());
    EXPECT_FALSE(r.ChybaVysek.empty());
    EXPECT_EQ(r.BezVysky.size(), 2u);
    EXPECT_EQ(g.Wpts.front()->Vyska, 0);

    // The writer's shape points: 345.5 is written 346; a point the service leaves out has no height.
    graftras::Graf gr;
    TUzel* a = gr.Misto(1, "A", 300);
    TUzel* b = gr.Misto(2, "B", 310);
    THrana* ab = gr.Cesta(11, a, b, 2);
    ab->Tvar->Pridej(18.012, 49.012);
    ab->Tvar->Pridej(18.015, 49.015);
    const auto t = graftras::Trasa(a, {{ab, b}});
    s.Odpoved(3, odpoved({"345.5"}));
    TVolbyGpx volby;
    const TVysledekZapisuGpx z = UlozDoGpx(*t, d / "t", volby, TNazvyKonstant::Vestavene(), &v);
    ASSERT_TRUE(z.Ok) << z.Chyba;
    EXPECT_EQ(z.BezVysky, 1);
    const std::string gpx = testsupport::readFile(d / "t.gpx");
    EXPECT_NE(gpx.find("<trkpt lat=\"49.012\" lon=\"18.012\"><ele>346</ele>"), std::string::npos) << gpx;
    EXPECT_NE(gpx.find("<trkpt lat=\"49.015\" lon=\"18.015\"><time>"), std::string::npos) << gpx;
}
