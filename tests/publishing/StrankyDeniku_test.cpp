// Tests of the diary web site: file names and folders, year pages newest first with their rows,
// separators and pictograms, the route pages of trips with a route, the index's totals.
#include "publishing/StrankyDeniku.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include "diary/Denik.h"
#include "mapview/Piktogramy.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "tests/route/GrafTras.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Exports a diary of four trips as a web site into a scratch folder and checks the pages as text.
// TWeb builds the trips, the routes and the callbacks; UlozWebDeniku asks NactiTrasu for each
// trip's route and draws through the two Kresli callbacks, while nacteno keeps the order in which
// trips were asked for. Tests change o before the export, then read pages with Text and count
// fragments with pocet. den needs a valid calendar date, since it takes the value of encodeDate at
// once.
platform::TDatumCas den(int r, int m, int d) { return *platform::encodeDate(r, m, d); }

// Members are initialised in the order written: denik takes its path from d, and a and b come from
// g. The export gets t1, t2 and oblast as raw pointers, so they have to outlive it.
struct TWeb {
    testsupport::ScratchDir d;
    TDenik denik{d / "prac.dnz"};
    graftras::Graf g;
    TUzel* a = g.Misto(1, "A", 500);
    TUzel* b = g.Misto(2, "B", 560);
    std::unique_ptr<TTrasa> t1, t2;
    TOblast oblast;
    TObsahDeniku o;
    TVolbyStranky volby;
    TVzhledStranky z;
    TTextyStranky texty;
    std::vector<int> nacteno;

    // The diary keeps the object it is given, not a copy, so the constructor can still set
    // weather, wind and text through the returned pointer after Pridej.
    TVylet* vylet(int id, platform::TDatumCas datum, const std::string& nazev, double km)
    {
        auto* v = new TVylet;
        v->ID = id;
        v->Datum = datum;
        v->Nazev = nazev;
        v->Vzdalenost = km;
        denik.Pridej(v);
        return v;
    }
    TWeb()
    {
        // Up 120 (500 to 620), then down 60 (620 to 560). Two trips use this path, which makes the
        // 240 and 120 in the index.
        THrana* h = g.Cesta(5, a, b, 12.6, {{0, 500}, {6, 620}, {12.6, 560}});
        t1 = graftras::Trasa(a, {{h, b}});
        t2 = graftras::Trasa(a, {{h, b}});
        // Only this route has a name. Trip 2, with an empty name of its own, is therefore listed
        // as Okruh, while trip 1 keeps Jaro.
        t2->Nazev = "Okruh";
        oblast.NastavSoubor("7");
        TVylet* v1 = vylet(1, den(2019, 5, 1), "Jaro", 13.4);
        v1->Pocasi = 3;
        v1->Vitr = 2;
        v1->Text = "Kolem <rybn\xEDka>";
        // Same day as trip 1, so its page gets the suffix -2; with distance 0 the 12.6 of its
        // route is used and shown as 13.
        vylet(2, den(2019, 5, 1), "", 0);
        vylet(3, den(2019, 4, 30), "", 7.2)->Pocasi = 9;
        vylet(4, den(2018, 9, 9), "Podzim", 20);
        o.Denik = &denik;
        o.Titulek = "Moje v\xFDlety";
        o.NactiTrasu = [this](const TVylet& v, bool, TTrasaVyletu& t) {
            // Noted before the answer, so trips without a route appear in nacteno as well.
            nacteno.push_back(v.ID);
            if (v.ID > 2)
                return false;
            t.Trasa = v.ID == 1 ? t1.get() : t2.get();
            t.Oblast = &oblast;
            return true;
        };
        o.Stranka.Nazvy = &TNazvyKonstant::Vestavene();
        o.Stranka.KresliProfil = [](const TTrasa&, int w, int h) {
            QImage i(w, h, QImage::Format_RGB32);
            i.fill(Qt::blue);
            return i;
        };
        o.Stranka.KresliMapu = [](const TTrasa&, TOblast&, int w, int h, int) {
            QImage i(w, h, QImage::Format_RGB32);
            i.fill(Qt::green);
            return i;
        };
    }
    std::string Text(const fs::path& f) const { return testsupport::readFile(d / f); }
};

std::size_t pocet(const std::string& s, const std::string& co)
{
    std::size_t n = 0;
    // The search goes on one character further, so overlapping matches count too: "aa" is found
    // twice in "aaa".
    for (std::size_t i = s.find(co); i != std::string::npos; i = s.find(co, i + 1))
        ++n;
    return n;
}

} // namespace

TEST(StrankyDeniku, DatesInPageNamesAndInTextIgnoreTheLocale)
{
    EXPECT_EQ(DatumStranky(den(2019, 5, 1)), "2019-05-01");
    EXPECT_EQ(DatumVylet(den(2019, 5, 1)), "1.5.2019");
    // 0.75 of a day is 18:00; the time must not push the date to the next day.
    EXPECT_EQ(DatumVylet(den(2019, 12, 31) + 0.75), "31.12.2019");
}

TEST(StrankyDeniku, YearPagesNewestFirstRoutePagesAndTheIndex)
{
    TWeb w;
    std::vector<std::pair<int, int>> pocitadlo;
    w.o.Pocitadlo = [&](int i, int n) { pocitadlo.emplace_back(i, n); };
    const TVysledekWebuDeniku r = UlozWebDeniku(w.d / "Denik", w.o, w.volby, w.z, w.texty);
    ASSERT_TRUE(r.Ok);
    EXPECT_TRUE(r.Chyby.empty()) << r.Chyby.front();
    EXPECT_EQ(r.Index, w.d / "Denik.htm");
    EXPECT_EQ(w.nacteno, (std::vector<int>{1, 2, 3, 4})) << "newest first, trips of a day by ID";
    EXPECT_EQ(pocitadlo.back(), std::make_pair(4, 4));
    for (const char* f : {"Denik.htm", "Denik/2019.htm", "Denik/2018.htm", "Denik/2019/2019-05-01.htm",
                          "Denik/2019/2019-05-01-2.htm", "Denik/Obrazky/LVVylety2.jpg", "Denik/Obrazky/LVVylety8.jpg",
                          "Denik/2019/2019-05-01-profil.jpg", "Denik/2019/2019-05-01.gpx"})
        EXPECT_TRUE(fs::exists(w.d / f)) << f;
    EXPECT_FALSE(fs::exists(w.d / "Denik/2019/2019-04-30.htm")) << "a trip without a route has no page";

    const std::string rok = w.Text("Denik/2019.htm");
    EXPECT_NE(rok.find("<title>V\xFDlety v roce 2019</title>"), std::string::npos);
    EXPECT_NE(rok.find("<p><a href='../Denik.htm'>\xDAvod</a> \r\n<a href='2019.htm'>2019</a> <a href='2018.htm'>2018</a> </p>"),
              std::string::npos);
    EXPECT_NE(rok.find("<h1>Moje v\xFDlety</h1>"), std::string::npos);
    EXPECT_NE(rok.find("<p><table style='border: 0px; width: 100%;'>"), std::string::npos);
    EXPECT_NE(rok.find("  <tr><td><h3><a href='./2019/2019-05-01.htm'>1.5.2019</a> Jaro (13&nbsp;km) "
                       "<img src='./Obrazky/LVVylety2.jpg'> <img src='./Obrazky/LVVylety8.jpg'>  </h3>"
                       "Kolem &lt;rybn\xEDka&gt;<br><strong>D\xE9lka: </strong>13km&nbsp; </td></tr>\r\n"),
              std::string::npos)
        << rok;
    EXPECT_NE(rok.find("<a href='./2019/2019-05-01-2.htm'>1.5.2019</a> Okruh (13&nbsp;km)  </h3>&nbsp;</td></tr>"),
              std::string::npos);
    EXPECT_NE(rok.find("<h3>30.4.2019 Trasa  </h3>&nbsp;<strong>D\xE9lka: </strong>7km&nbsp; </td></tr>"),
              std::string::npos)
        << "no link, no pictures for weather 9";
    EXPECT_EQ(pocet(rok, "<tr style='height: 5px; background-color: #BCEBF8;'><td></td></tr>"), 2u);
    EXPECT_NE(rok.find("</table></p>\r\n<p><strong>Vygenerov"), std::string::npos) << "closed by the next year";
    // A page finished when the next year begins ends in a plain paragraph, the last year's in a
    // centred one, hence the two expected endings.
    EXPECT_NE(w.Text("Denik/2018.htm").find("</table></p>\r\n<p align='center'><strong>Vygenerov"), std::string::npos);

    const std::string trasa = w.Text("Denik/2019/2019-05-01.htm");
    EXPECT_NE(trasa.find("<title>1.5.2019: Jaro</title>"), std::string::npos);
    EXPECT_NE(trasa.find("<a href='../2019.htm'>&lt; Zp\xECt</a>"), std::string::npos);
    EXPECT_NE(trasa.find("src='2019-05-01-profil.jpg'"), std::string::npos) << "pictures beside the page";
    EXPECT_NE(w.Text("Denik/2019/2019-05-01-2.htm").find("<title>1.5.2019: Okruh</title>"), std::string::npos);

    // The index: the year rows with their counts and totals (a trip of distance 0 counts its route).
    const std::string idx = w.Text("Denik.htm");
    // Distance adds up as 13.4 + 12.6 + 7.2 = 33.2, shown as 33; without the route's length for
    // trip 2 it would be 21. Trip 3 has no route and adds nothing to the climb. The e in the
    // second heading is written \x65 because a hex escape takes in the hex digits that follow, so
    // \xE8e would be read as one character code.
    EXPECT_NE(idx.find("  <th>Rok</th>\r\n  <th>Po\xE8\x65t</th>\r\n  <th>Vzd\xE1lenost</th>\r\n  <th>Nahoru</th>\r\n"
                       "  <th>Dol\xF9</th>\r\n  <tr>\r\n    <td><a href='./Denik/2019.htm'>2019</a></td>\r\n"
                       "    <td style='text-align: right;'>3</td>\r\n    <td style='text-align: right;'>33&nbsp;km</td>\r\n"
                       "    <td style='text-align: right;'>240&nbsp;m</td>\r\n"
                       "    <td style='text-align: right;'>120&nbsp;m</td>\r\n  </tr>\r\n"),
              std::string::npos)
        << idx;

    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint is not installed";
    for (const char* f : {"Denik.htm", "Denik/2019.htm", "Denik/2019/2019-05-01.htm"}) {
        QProcess x;
        x.start(xmllint, {"--html", "--noout", QString::fromStdString((w.d / f).string())});
        ASSERT_TRUE(x.waitForFinished(30000));
        const QStringList hlaseni = QString::fromUtf8(x.readAllStandardError()).split(QLatin1Char(10));
        for (const QString& radek : hlaseni) {
            if (radek.contains(QStringLiteral("error"))) {
                // An HTML parser closes an open paragraph when a table begins, so the paragraph's
                // end tag after the table has nothing to close. Only this error is accepted.
                EXPECT_TRUE(radek.contains(QStringLiteral("Unexpected end tag : p"))) << f << ": " << radek.toStdString();
            }
        }
    }
}

TEST(StrankyDeniku, AnEmptyDiaryAndTheIndexSwitches)
{
    {
        testsupport::ScratchDir d;
        TDenik prazdny(d / "p.dnz");
        TObsahDeniku o;
        o.Denik = &prazdny;
        // The callbacks are left unset, as a diary without trips has no route to load. The folders
        // are made and the export succeeds, but no index is written.
        const TVysledekWebuDeniku r = UlozWebDeniku(d / "Web.HTML", o, TVolbyStranky{}, TVzhledStranky{}, TTextyStranky{});
        EXPECT_TRUE(r.Ok);
        EXPECT_TRUE(fs::is_directory(d / "Web" / "Obrazky"));
        EXPECT_FALSE(fs::exists(d / "Web.HTML"));
    }
    TWeb w;
    w.o.RocniVzdalenost = w.o.RocniNahoru = w.o.RocniDolu = false;
    // An empty title falls back to a built-in heading, expected below in windows-1250.
    w.o.Titulek.clear();
    ASSERT_TRUE(UlozWebDeniku(w.d / "D.htm", w.o, w.volby, w.z, w.texty).Ok);
    const std::string idx = w.Text("D.htm");
    EXPECT_NE(idx.find("<h1>Den\xEDk v\xFDlet\xF9</h1>"), std::string::npos);
    EXPECT_EQ(pocet(idx, "<th>"), 2u);
    EXPECT_EQ(idx.find("&nbsp;km"), std::string::npos);
    // An index that cannot be written fails the export.
    fs::create_directories(w.d / "E.htm");
    // A folder already holds the name E.htm, so the index file cannot be opened for writing.
    EXPECT_FALSE(UlozWebDeniku(w.d / "E.htm", w.o, w.volby, w.z, w.texty).Ok);
}
