// Tests of the route web page: page and folder names, the sections in their order, the place
// line, the file links, pictures and their sizes, the modes (no area, e-mail, diary), and the
// page as HTML tools read it.
#include "publishing/StrankaTrasy.h"

#include <gtest/gtest.h>

#include <QImage>

#include "mapview/Piktogramy.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "platform/Kodovani.h"
#include "route/Itinerar.h"
#include "tests/route/GrafTras.h"
#include "tests/support/StrankaHtml.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Builds a small route in memory, saves it as a web page into a scratch folder and compares the
// bytes on disk with expected fragments of HTML. The fixture's constructor fills the content that
// UlozStranku takes; a test changes content or options, saves through Uloz and reads the page back
// through Text. Settings and drawing counters carry over between saves of one fixture, so blocks
// that need a fresh start make their own. Page text is windows-1250, which is why accented
// literals go through C or are written as hex escapes.
std::string C(const char* utf8) { return platform::utf8ToCp1250(utf8); }

QImage Obraz(int w, int h)
{
    QImage o(w, h, QImage::Format_RGB32);
    o.fill(Qt::darkGreen);
    return o;
}

// The content in o points at the fixture's own route, area and rows, and its callbacks capture
// this, so a fixture must stay where it was built: a copy or move would leave o looking into the
// old one.
struct TStranka {
    graftras::Graf g;
    // Initialisers run in the order of declaration, so g has to stay above the places it creates.
    // The empty name of x and the markup in b's name are there for the place line, which must skip
    // the first and escape the second.
    TUzel* a = g.Misto(1, "Chata", 500);
    TUzel* x = g.Misto(2, "", 520);
    TUzel* b = g.Misto(3, "Sedlo <b>", 600);
    TUzel* c = g.Misto(4, "Vrch", 700);
    std::unique_ptr<TTrasa> t;
    TOblast oblast;
    std::vector<platform::TRadek> itinerar, statistika;
    TObsahStranky o;
    TVolbyStranky v;
    TVzhledStranky z;
    TTextyStranky texty;
    testsupport::ScratchDir d;
    int profilu = 0, map = 0;

    TStranka()
    {
        // The points of a path run from 0 to its length and meet the heights of its end places: h1
        // goes from 500 at a to 520 at x over 1.0.
        THrana* h1 = g.Cesta(10, a, x, 1.0, {{0, 500}, {1, 520}});
        THrana* h2 = g.Cesta(11, x, b, 1.5, {{0, 520}, {1.5, 600}});
        THrana* h3 = g.Cesta(12, b, c, 2.0, {{0, 600}, {2, 700}});
        t = graftras::Trasa(a, {{h1, x}, {h2, b}, {h3, c}});
        t->Nazev = "<b>&\"x\"</b>";
        oblast.NastavSoubor("7");
        TModelRychlosti model;
        // Fills both row lists from the route, so it has to follow the building of t; the content
        // below only keeps their addresses.
        VyplnItinerar(*t, &itinerar, TNazvyKonstant::Vestavene(), &model, statistika, true, true, 0, nullptr, 100);
        o.Trasa = t.get();
        o.Oblast = &oblast;
        o.Nazvy = &TNazvyKonstant::Vestavene();
        for (int i = 0; i < PocetSloupcuItinerare; ++i)
            o.Itinerar.Sloupce.push_back({C(SloupceItinerare[i]), i == 1 ? TZarovnani::Vpravo : TZarovnani::Vlevo});
        o.Itinerar.Jmeno = "LVItinerar";
        o.Itinerar.Radky = &itinerar;
        o.Itinerar.Obrazky = &ILItinerar();
        o.Statistika = {"LVStatistika", {{C("Název")}, {"Hodnota"}}, &statistika, &ILStatistika()};
        o.KresliProfil = [this](const TTrasa&, int w, int h) { ++profilu; return Obraz(w, h); };
        o.KresliMapu = [this](const TTrasa&, TOblast&, int w, int h, int) { ++map; return Obraz(w, h); };
    }
    // The route's name is the page title in each save. jmeno may lack its extension, as
    // UlozStranku completes it, but Text needs the full file name: a page saved as "Okruh" is read
    // back as "Okruh.htm".
    TVysledekWebu Uloz(const std::string& jmeno, const std::string& zpet = {}, const fs::path& zdroj = {})
    {
        return UlozStranku(d / jmeno, t->Nazev, zpet, zdroj, 0, 10, o, v, z, texty);
    }
    std::string Text(const std::string& jmeno) const { return testsupport::readFile(d / jmeno); }
};

// Finds the first occurrence. A missing text fails the test here but does not stop it, and the
// npos returned is the largest size_t, so a later "less than" check may still pass.
std::size_t pozice(const std::string& s, const std::string& co)
{
    const std::size_t i = s.find(co);
    EXPECT_NE(i, std::string::npos) << co;
    return i;
}

} // namespace

TEST(StrankaTrasy, PageNamesBaseNamesAndPictureFolders)
{
    TVzhledStranky z;
    // Only a final .htm or .html, in capitals or not, counts as the page's extension and is cut
    // from the base name; otherwise .htm is added, so a.htm.txt becomes a.htm.txt.htm with the
    // base a.htm.txt. A dot in a folder's name plays no part.
    const struct {
        const char* zvolena;
        const char* stranka;
        const char* zaklad;
    } pripady[] = {{"/w/trasa", "/w/trasa.htm", "trasa"},
                   {"/w/Trasa.HTML", "/w/Trasa.HTML", "Trasa"},
                   {"/w/X.HTM", "/w/X.HTM", "X"},
                   {"/w/a.htm.txt", "/w/a.htm.txt.htm", "a.htm.txt"},
                   {"/w/x.htm/p", "/w/x.htm/p.htm", "p"}};
    for (const auto& p : pripady) {
        const TSouboryStranky s = SouboryStranky(p.zvolena, z, false);
        EXPECT_EQ(s.Stranka, fs::path(p.stranka));
        EXPECT_EQ(s.Zaklad, p.zaklad);
        EXPECT_EQ(s.Slozka, fs::path(p.stranka).parent_path() / "Obrazky");
    }
    z.StejnyNazev = true;
    EXPECT_EQ(SouboryStranky("/web/Okruh.htm", z, false).Slozka, fs::path("/web/Okruh"));
    const TSouboryStranky denik = SouboryStranky("/web/2019/2019-05-01.htm", z, true);
    EXPECT_EQ(denik.JmenoSlozky, "Obrazky") << "the diary always uses the named folder";
    EXPECT_EQ(denik.Slozka, fs::path("/web/2019"));
    // Paths compare element by element without resolving "..", so the expected value has to keep
    // it.
    EXPECT_EQ(denik.SlozkaTabulek, fs::path("/web/2019/../Obrazky"));
    z.Adresar.clear();
    EXPECT_EQ(SouboryStranky("/web/a.htm", z, true).JmenoSlozky, "Obrazky");
}

TEST(StrankaTrasy, TheWholePageInTheDefaultOrderWithItsFilesAndLinks)
{
    TStranka p;
    const TVysledekWebu r = p.Uloz("Okruh");
    ASSERT_TRUE(r.Ok);
    EXPECT_TRUE(r.Chyby.empty()) << r.Chyby.front();
    const std::string s = p.Text("Okruh.htm");
    EXPECT_EQ(p.profilu, 1);
    EXPECT_EQ(p.map, 1);

    // Title escaped, the place line of named places, the sections in the order 0 5 1 2 3 4.
    EXPECT_NE(s.find("  <title>&lt;b&gt;&amp;&quot;x&quot;&lt;/b&gt;</title>\r\n"), std::string::npos);
    EXPECT_NE(s.find("  <h1>&lt;b&gt;&amp;&quot;x&quot;&lt;/b&gt;</h1>\r\n"), std::string::npos);
    EXPECT_NE(s.find("<p>\r\nChata  | Sedlo &lt;b&gt;  | Vrch </p>\r\n"), std::string::npos);
    const std::size_t h0 = pozice(s, "<h2>" + p.texty.VyskovyProfil + "</h2>");
    const std::size_t h1 = pozice(s, "<h2>" + p.texty.Itinerar + "</h2>");
    const std::size_t h2 = pozice(s, "<h2>" + p.texty.Soubory + "</h2>");
    const std::size_t h3 = pozice(s, "<h2>" + p.texty.Mapa + "</h2>");
    const std::size_t h4 = pozice(s, "<h2>" + p.texty.Statistika + "</h2>");
    EXPECT_LT(h0, h1);
    EXPECT_LT(h1, h2);
    EXPECT_LT(h2, h3);
    EXPECT_LT(h3, h4);
    EXPECT_EQ(s.find(p.texty.RychlostniProfil), std::string::npos);
    EXPECT_NE(s.find("  <img style='border-width: 1px; border-style: solid; border-color: #000000; width:750px; "
                     "height:250px;' src='Obrazky/Okruh-profil.jpg'>\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(s.find("src='Obrazky/Okruh-mapa.jpg'"), std::string::npos);
    EXPECT_NE(s.find("<p>" + p.texty.SouborGpx + " <a href='Obrazky/Okruh.gpx'>zde</a>.</p>\r\n"), std::string::npos);
    for (const char* f : {"Okruh-profil.jpg", "Okruh-mapa.jpg", "Okruh.gpx", "Okruh.t", "Okruh.kml", "Okruh.plt"})
        EXPECT_TRUE(fs::exists(p.d / "Obrazky" / f)) << f;
    EXPECT_NE(s.find("<a href='javascript:self.history.back();'>&lt; Zp\xECt</a>"), std::string::npos);
    // The ending is 8 + 9 + 9 = 26 characters, each CR LF counting as two; anything written after
    // it breaks this check.
    EXPECT_EQ(s.substr(s.size() - 26), "</div>\r\n</body>\r\n</html>\r\n");

    // CR LF, every relative href and src beside the page, windows-1250 as declared, and HTML
    // that the tools read.
    const testsupport::TKontrolaStranky k = testsupport::KontrolujStranku(p.d / "Okruh.htm");
    EXPECT_GT(k.Odkazu, 6);
    // Skipping leaves the test at this point, so only the last check depends on the tools.
    if (k.BezNastroju)
        GTEST_SKIP() << "iconv or xmllint is not installed";
    EXPECT_TRUE(k.Utf8.contains(QString::fromUtf8("Vygenerováno počítačovým")));
}

TEST(StrankaTrasy, WithoutAnAreaEmailModeBackLinksAndTheSectionOrder)
{
    {   // No area: no place line, itinerary, map or route file; profile and statistics remain.
        TStranka p;
        p.o.Oblast = nullptr;
        ASSERT_TRUE(p.Uloz("a.htm").Ok);
        const std::string s = p.Text("a.htm");
        EXPECT_EQ(s.find("Chata  |"), std::string::npos);
        EXPECT_EQ(s.find("<h2>" + p.texty.Itinerar), std::string::npos);
        EXPECT_EQ(s.find("<h2>" + p.texty.Mapa), std::string::npos);
        EXPECT_NE(s.find("<h2>" + p.texty.Statistika), std::string::npos);
        EXPECT_NE(s.find("a-profil.jpg"), std::string::npos);
        EXPECT_EQ(s.find("a.t'"), std::string::npos);
        EXPECT_FALSE(fs::exists(p.d / "Obrazky" / "a.t"));
        // Only the route file chosen: no heading without a source route file.
        p.v.Gpx = p.v.Kml = p.v.Plt = false;
        ASSERT_TRUE(p.Uloz("b.htm").Ok);
        EXPECT_EQ(p.Text("b.htm").find("<h2>" + p.texty.Soubory), std::string::npos);
        testsupport::writeFile(p.d / "zdroj.T", "route file bytes");
        // The source file is enough without an area: its bytes go to c.t, named after the page and
        // with a small t although the source ends in .T.
        ASSERT_TRUE(p.Uloz("c.htm", "", p.d / "zdroj.T").Ok);
        EXPECT_NE(p.Text("c.htm").find("<h2>" + p.texty.Soubory), std::string::npos);
        EXPECT_EQ(testsupport::readFile(p.d / "Obrazky" / "c.t"), "route file bytes") << "copied, not written";
    }
    {   // E-mail mode: "cid:" references and no closing link; a back link opens and closes the page.
        TStranka p;
        p.o.Email = true;
        ASSERT_TRUE(p.Uloz("trasa.html", "").Ok);
        const std::string s = p.Text("trasa.html");
        EXPECT_NE(s.find("src='cid:trasa-profil.jpg'"), std::string::npos);
        EXPECT_NE(s.find("href='cid:trasa.gpx'"), std::string::npos);
        EXPECT_EQ(s.find("Zp\xECt"), std::string::npos);
        p.o.Email = false;
        ASSERT_TRUE(p.Uloz("z.htm", "../2019.htm").Ok);
        const std::string zpet = p.Text("z.htm");
        const std::string odkaz = "<p><a href='../2019.htm'>&lt; Zp\xECt</a></p>\r\n";
        EXPECT_NE(zpet.find("<div>\r\n" + odkaz), std::string::npos);
        EXPECT_NE(zpet.find(odkaz + "</div>"), std::string::npos);
    }
    {   // A code twice writes its section twice, an unknown code nothing; only the speed profile
        // chosen leaves no picture to count; a size below 100 is refused and said.
        TStranka p;
        p.v.Poradi = "449";
        ASSERT_TRUE(p.Uloz("d.htm").Ok);
        const std::string s = p.Text("d.htm");
        // First and last occurrence differ only if the heading is there at least twice; were it
        // missing, both would be npos and the check would fail.
        EXPECT_NE(s.find("<h2>" + p.texty.Statistika), s.rfind("<h2>" + p.texty.Statistika));
        EXPECT_EQ(p.profilu + p.map, 0);

        p.v.Poradi = "5";
        p.v.Profil = p.v.Mapa = false;
        p.v.RychlostniProfil = true;
        // A route of a start place alone is enough for the speed profile. The content takes a raw
        // pointer, so rychlost has to live through the saves that follow.
        auto rychlost = graftras::Trasa(p.a, {});
        p.o.RychlostniTrasa = rychlost.get();
        std::vector<int> kroky;
        p.o.Prubeh = [&](int k) { kroky.push_back(k); };
        ASSERT_TRUE(p.Uloz("e.htm").Ok);
        EXPECT_EQ(kroky, std::vector<int>{0});
        EXPECT_NE(p.Text("e.htm").find("src='Obrazky/e-profil-rychlosti.jpg'>"), std::string::npos);

        p.v.Poradi = "0";
        p.v.Profil = true;
        // One below the smallest width. The page itself still succeeds; the refusal shows as one
        // entry in Chyby, and neither a reference nor a file is left.
        p.v.SirkaProfilu = 99;
        const TVysledekWebu r = p.Uloz("f.htm");
        EXPECT_TRUE(r.Ok);
        ASSERT_EQ(r.Chyby.size(), 1u);
        EXPECT_NE(r.Chyby[0].find("f-profil.jpg"), std::string::npos);
        EXPECT_EQ(p.Text("f.htm").find("f-profil.jpg"), std::string::npos);
        EXPECT_FALSE(fs::exists(p.d / "Obrazky" / "f-profil.jpg"));
    }
    {   // A page that cannot be created writes nothing at all.
        TStranka p;
        // The folder "none" does not exist and must not be made. Pictures would go to
        // none/Obrazky, so its absence shows that they were not written either.
        const TVysledekWebu r = UlozStranku(p.d / "none" / "x.htm", "x", "", {}, 0, 10, p.o, p.v, p.z, p.texty);
        EXPECT_FALSE(r.Ok);
        EXPECT_FALSE(fs::exists(p.d / "none"));
    }
}
