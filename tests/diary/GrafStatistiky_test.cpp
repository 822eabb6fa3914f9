// The diary statistics chart: the scale and its margins at two screen densities, the columns and
// their labels, the tick steps and gridlines, the upright titles, and the saved picture's form.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>

#include "diary/Denik.h"
#include "diary/GrafStatistiky.h"
#include "model/NazvyKonstant.h"
#include "model/Slozky.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::ScratchDir;

namespace {

constexpr TColor Modra = 0x800000;
constexpr TColor Cervena = 0x0000FF;

// A period of the average-speed chart: km at km/h, summed as the statistics sum it.
THodnotyObdobi Rychlost(float km, float kmh)
{
    THodnotyObdobi o{};
    o[0] = km;
    if (km > 0 && kmh > 0) {
        o[1] = km / kmh;
        o[2] = km;
    }
    return o;
}

TPopisGrafu Popis(TRezimStatistiky rezim = TRezimStatistiky::Celkova, int ppi = 96)
{
    TPopisGrafu p;
    p.Rezim = rezim;
    p.Prumer = true;
    p.Nazvy = &TNazvyKonstant::Vestavene();
    p.Mesic = platform::utf8ToCp1250("Květen");
    p.TitulModry = TitulVzdalenosti();
    p.TitulCerveny = platform::utf8ToCp1250("Průměrná rychlost [km/h]");
    p.Ppi = ppi;
    return p;
}

TGrafStatistiky Kresli(std::map<int, THodnotyObdobi> obdobi, const TPopisGrafu& p, int vyska = 300)
{
    return KresliGrafStatistiky(obdobi, p, MeritkoGrafu(SirkaOsyGrafu, p.Ppi), vyska, vyska);
}

bool Je(const QImage& obraz, int x, int y, TColor barva)
{
    const QColor c = obraz.pixelColor(x, y);
    const QColor b = BarvaQt(barva);
    return std::abs(c.red() - b.red()) < 8 && std::abs(c.green() - b.green()) < 8 && std::abs(c.blue() - b.blue()) < 8;
}

bool Bila(const QImage& obraz, int x, int y) { return obraz.pixelColor(x, y) == QColor(Qt::white); }

const TNapisGrafu* Najdi(const std::vector<TNapisGrafu>& napisy, const QString& text)
{
    for (const TNapisGrafu& n : napisy)
        if (n.Text == text)
            return &n;
    return nullptr;
}

// The tick labels of one axis (its colour, not upright), bottom first.
std::vector<const TNapisGrafu*> Znacky(const TGrafStatistiky& g, TColor barva)
{
    std::vector<const TNapisGrafu*> v;
    for (const TNapisGrafu& n : g.NapisyOsy)
        if (n.Barva == barva && !n.Svisly)
            v.push_back(&n);
    return v;
}

} // namespace

// One period of 45.6 km at 19.87 km/h: both bars reach the top margin and end one row above the
// base line, the values read 46 and 19.9, and margins, font and blue labels scale with the screen.
TEST(GrafStatistiky, OnePeriodReachesTheTopMarginAtEachDensity)
{
    struct Pripad {
        int ppi, horni, spodni, pismo, konecModrych;
    } pripady[] = {{96, 20, 40, 10, 80}, {120, 25, 50, 12, 100}, {144, 30, 60, 15, 120}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.ppi);
        const int H = 300;
        const TGrafStatistiky g = Kresli({{2019, Rychlost(45.6f, 19.87f)}}, Popis(TRezimStatistiky::Celkova, p.ppi), H);
        ASSERT_EQ(g.PocetSloupcu, 1);
        EXPECT_EQ(g.Graf.width(), 70);
        EXPECT_EQ(g.VelikostPisma, p.pismo);
        const int B = H - p.horni; // the base line; the plot is H - 2 x margin high
        EXPECT_EQ(H - p.spodni, B - p.horni);
        // Away from the gridlines, whose zero line lies on the base line: the bars' light edges.
        for (int x : {5 + 4, 35 + 4}) {
            SCOPED_TRACE(x);
            const QColor hrana = g.Graf.pixelColor(x, B - 1);
            EXPECT_FALSE(Bila(g.Graf, x, B - 1)) << "the bar's last row";
            EXPECT_EQ(g.Graf.pixelColor(x, p.horni), hrana) << "the bar's top row";
            EXPECT_NE(g.Graf.pixelColor(x, p.horni - 1), hrana);
            EXPECT_NE(g.Graf.pixelColor(x, B), hrana);
        }
        EXPECT_TRUE(Je(g.Graf, 5, B - 1, Modra));
        EXPECT_TRUE(Je(g.Graf, 35, B - 1, Cervena));
        const TNapisGrafu* modra = Najdi(g.NapisyGrafu, QStringLiteral("46"));
        const TNapisGrafu* cervena = Najdi(g.NapisyGrafu, QStringLiteral("19.9"));
        ASSERT_NE(modra, nullptr);
        ASSERT_NE(cervena, nullptr);
        EXPECT_EQ(modra->Barva, Modra);
        EXPECT_EQ(cervena->Barva, Cervena);
        EXPECT_EQ(modra->Bunka.bottom() + 1, p.horni) << "the value stands on the bar";
        const TNapisGrafu* rok = Najdi(g.NapisyGrafu, QStringLiteral("2019"));
        ASSERT_NE(rok, nullptr);
        EXPECT_EQ(rok->Bunka.top(), B - 1 + MeritkoGrafu(5, p.ppi));
        EXPECT_NEAR(rok->Bunka.center().x(), 35, 1) << "centred between the bars";
        const auto modre = Znacky(g, Modra);
        const auto cervene = Znacky(g, Cervena);
        ASSERT_FALSE(modre.empty());
        ASSERT_FALSE(cervene.empty());
        for (const TNapisGrafu* n : modre)
            EXPECT_EQ(n->Bunka.right() + 1, p.konecModrych) << n->Text.toStdString();
        for (const TNapisGrafu* n : cervene)
            EXPECT_EQ(n->Bunka.right() + 1, MeritkoGrafu(40, p.ppi)) << n->Text.toStdString();
    }
}

// Ticks: 0 first, then the step again and again; the step is of the 1-2-5 series and keeps the
// labels at least one text line apart; the last one stays below the strip's top margin. Gridlines
// are drawn for the blue axis only.
TEST(GrafStatistiky, TickStepsAndGridlinesOfTheBlueAxisOnly)
{
    const double rada[] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000};
    for (float km : {0.3f, 7.0f, 45.6f, 333.0f, 12800.0f}) {
        SCOPED_TRACE(km);
        const int H = 300;
        const TGrafStatistiky g = Kresli({{2018, Rychlost(km / 2, 12)}, {2019, Rychlost(km, 23.4f)}}, Popis(), H);
        ASSERT_GT(g.KrokVzdalenosti, 0);
        EXPECT_NE(std::find(std::begin(rada), std::end(rada), g.KrokVzdalenosti), std::end(rada));
        const auto modre = Znacky(g, Modra);
        ASSERT_GE(modre.size(), 2u);
        const int th = modre[0]->Bunka.height();
        EXPECT_GE(g.KrokVzdalenosti, th * km / (H - 40) - 1e-9);
        EXPECT_EQ(modre[0]->Text, QStringLiteral("0"));
        for (std::size_t i = 1; i < modre.size(); ++i) {
            EXPECT_NEAR(modre[i]->Text.toDouble(), i * g.KrokVzdalenosti, 1e-9);
            EXPECT_GE(modre[i - 1]->Bunka.top() - modre[i]->Bunka.top(), th - 1) << "labels apart";
        }
        EXPECT_GE(modre.back()->Bunka.center().y(), MeritkoGrafu(25, 96) - th);
        // The gap between the two columns shows the blue gridlines and nothing red.
        int modrych = 0;
        for (int y = 0; y < H; ++y) {
            EXPECT_FALSE(Je(g.Graf, 67, y, Cervena)) << y;
            if (Je(g.Graf, 67, y, Modra))
                ++modrych;
        }
        EXPECT_EQ(modrych, static_cast<int>(modre.size()));
        EXPECT_TRUE(Je(g.Graf, 67, H - 20, Modra)) << "the zero line on the base line";
    }
}

// The titles stand upright, reading upwards: taller than wide, their bottom S(15) above the
// strip's foot, the blue one S(40) left of its axis and the red one at the strip's left edge.
TEST(GrafStatistiky, TitlesStandUprightBesideTheirAxes)
{
    for (int ppi : {96, 120}) {
        SCOPED_TRACE(ppi);
        const TGrafStatistiky g = Kresli({{2019, Rychlost(45.6f, 19.87f)}}, Popis(TRezimStatistiky::Celkova, ppi));
        const TNapisGrafu* modry = Najdi(g.NapisyOsy, platform::cp1250ToQString(TitulVzdalenosti()));
        const TNapisGrafu* cerveny = Najdi(g.NapisyOsy, QString::fromUtf8("Průměrná rychlost [km/h]"));
        ASSERT_NE(modry, nullptr);
        ASSERT_NE(cerveny, nullptr);
        for (const TNapisGrafu* t : {modry, cerveny}) {
            EXPECT_TRUE(t->Svisly);
            EXPECT_GT(t->Bunka.height(), 3 * t->Bunka.width());
            EXPECT_EQ(t->Bunka.bottom() + 1, g.Osa.height() - MeritkoGrafu(15, ppi));
        }
        EXPECT_EQ(modry->Bunka.left(), MeritkoGrafu(40, ppi));
        EXPECT_EQ(cerveny->Bunka.left(), 0);
        EXPECT_EQ(modry->Barva, Modra);
        EXPECT_EQ(cerveny->Barva, Cervena);
    }
}

// Periods without a distance and a second value get no column: the next one moves into its place.
// Without any second value there is no red axis, no red bar, and the label stands under the blue.
TEST(GrafStatistiky, ColumnsOnlyForPeriodsWithValues)
{
    TGrafStatistiky g = Kresli({{2015, Rychlost(10, 20)}, {2016, THodnotyObdobi{}}, {2017, Rychlost(20, 25)}}, Popis());
    EXPECT_EQ(g.PocetSloupcu, 2);
    EXPECT_EQ(g.Graf.width(), 140);
    EXPECT_EQ(Najdi(g.NapisyGrafu, QStringLiteral("2016")), nullptr);
    const TNapisGrafu* r2017 = Najdi(g.NapisyGrafu, QStringLiteral("2017"));
    ASSERT_NE(r2017, nullptr);
    EXPECT_NEAR(r2017->Bunka.center().x(), 70 + 35, 1);

    g = Kresli({{2015, Rychlost(10, 0)}, {2016, Rychlost(30, 0)}}, Popis());
    EXPECT_EQ(g.MaxHodnota, 0);
    EXPECT_EQ(g.KrokHodnoty, 0);
    EXPECT_TRUE(Znacky(g, Cervena).empty());
    EXPECT_EQ(Najdi(g.NapisyOsy, QString::fromUtf8("Průměrná rychlost [km/h]")), nullptr);
    for (int x = 0; x < g.Graf.width(); ++x)
        for (int y = 0; y < g.Graf.height(); ++y)
            ASSERT_FALSE(Je(g.Graf, x, y, Cervena)) << x << "," << y;
    const TNapisGrafu* r2016 = Najdi(g.NapisyGrafu, QStringLiteral("2016"));
    ASSERT_NE(r2016, nullptr);
    EXPECT_NEAR(r2016->Bunka.center().x(), 70 + 20, 1);

    // A sum whose period has no distance still gets its column, within the picture and the scale.
    TPopisGrafu soucty = Popis();
    soucty.Prumer = false;
    THodnotyObdobi jenCas{};
    jenCas[2] = 3.5f;
    g = Kresli({{2015, Rychlost(10, 20)}, {2016, jenCas}}, soucty);
    EXPECT_EQ(g.PocetSloupcu, 2);
    EXPECT_EQ(g.Graf.width(), 140);
    EXPECT_NE(Najdi(g.NapisyGrafu, QStringLiteral("3.5")), nullptr);
    EXPECT_FALSE(Bila(g.Graf, 70 + 35, 20)) << "the largest red value reaches the top margin";

    // Nothing counted: a white strip and no chart.
    std::map<int, THodnotyObdobi> zadne;
    g = KresliGrafStatistiky(zadne, Popis(), 85, 300, 300);
    EXPECT_TRUE(g.Graf.isNull());
    EXPECT_TRUE(g.NapisyOsy.empty());
    EXPECT_EQ(SpojGrafStatistiky(g).width(), 85);
}

// The period labels: the year, the month's name, the day with the month in lower case.
TEST(GrafStatistiky, PeriodLabelsOfEachMode)
{
    struct Pripad {
        TRezimStatistiky rezim;
        int klic;
        const char* popisek;
    } pripady[] = {{TRezimStatistiky::Celkova, 2019, "2019"},
                   {TRezimStatistiky::Rocni, 5, "Květen"},
                   {TRezimStatistiky::Rocni, 12, "Prosinec"},
                   {TRezimStatistiky::Mesicni, 5, "5. květen"},
                   {TRezimStatistiky::Mesicni, 31, "31. květen"}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popisek);
        const TGrafStatistiky g = Kresli({{p.klic, Rychlost(12, 18)}}, Popis(p.rezim));
        EXPECT_NE(Najdi(g.NapisyGrafu, QString::fromUtf8(p.popisek)), nullptr);
    }
}

// Through the diary: two May trips, 30 km at 10 km/h and 30 km at 30 km/h, are one column of
// 60 km at 15 km/h; the picture is the strip beside 70 pixels per column.
TEST(GrafStatistiky, DiaryTripsSummedAndDrawn)
{
    TDenik d(VratDocasnouSlozku() / "graf-test.dnz");
    for (double kmh : {10.0, 30.0}) {
        auto* v = new TVylet;
        v->Datum = *platform::encodeDate(2021, 5, kmh == 10 ? 3 : 20);
        v->Vzdalenost = 30;
        v->PrumernaRychlost = kmh;
        d.Pridej(v);
    }
    TNastaveniStatistiky n;
    n.Rezim = TRezimStatistiky::Rocni;
    n.Rok = 2021;
    TPopisGrafu p;
    p.Nazvy = &TNazvyKonstant::Vestavene();
    const TGrafStatistiky g = GrafDeniku(d, n, p, 85, 300, 300);
    EXPECT_EQ(g.PocetSloupcu, 1);
    EXPECT_NE(Najdi(g.NapisyGrafu, QStringLiteral("60")), nullptr);
    EXPECT_NE(Najdi(g.NapisyGrafu, QStringLiteral("15")), nullptr);
    EXPECT_NE(Najdi(g.NapisyGrafu, QString::fromUtf8("Květen")), nullptr);
    EXPECT_NE(Najdi(g.NapisyOsy, QString::fromUtf8("Průměrná rychlost [km/h]")), nullptr);
    const QImage obraz = SpojGrafStatistiky(g);
    EXPECT_EQ(obraz.size(), QSize(85 + 70, 300));
    EXPECT_EQ(obraz.pixelColor(85 + 5, 299 - 20), g.Graf.pixelColor(5, 299 - 20));
}

// The saving rule by the name's end: ".jpg" in any case a JPEG, ".bmp" a BMP, anything else a
// BMP with ".bmp" appended. A file that cannot be written gives a message and nothing on disk.
TEST(GrafStatistiky, PictureSavedByTheNamesEnding)
{
    ScratchDir dir;
    QImage obraz(120, 80, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    struct Pripad {
        const char* zvoleny;
        const char* ulozeny;
        bool jpeg;
    } pripady[] = {{"graf.png", "graf.png.bmp", false}, {"graf.JPG", "graf.JPG", true},
                   {"graf.jpg", "graf.jpg", true},      {"graf.BMP", "graf.BMP", false},
                   {"graf", "graf.bmp", false},         {"graf.jpg.png", "graf.jpg.png.bmp", false},
                   {"graf.jpeg", "graf.jpeg.bmp", false}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zvoleny);
        fs::path ulozeny;
        EXPECT_EQ(UlozObrazekGrafu(obraz, dir / p.zvoleny, 80, &ulozeny), "");
        EXPECT_EQ(ulozeny, dir / p.ulozeny);
        const std::string data = testsupport::readFile(dir / p.ulozeny);
        ASSERT_GE(data.size(), 2u);
        if (p.jpeg)
            EXPECT_EQ(data.substr(0, 2), "\xFF\xD8");
        else
            EXPECT_EQ(data.substr(0, 2), "BM");
        EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(data)).size(), obraz.size());
    }
    EXPECT_FALSE(fs::exists(dir / "graf.png"));

    // Quality makes the JPEG smaller or larger.
    QImage pestry(200, 200, QImage::Format_RGB32);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            pestry.setPixel(x, y, qRgb(x, y, (x * y) & 255));
    ASSERT_EQ(UlozObrazekGrafu(pestry, dir / "a.jpg", 10), "");
    ASSERT_EQ(UlozObrazekGrafu(pestry, dir / "b.jpg", 100), "");
    EXPECT_LT(fs::file_size(dir / "a.jpg"), fs::file_size(dir / "b.jpg"));

    const std::string chyba = UlozObrazekGrafu(obraz, dir / "chybi" / "graf.jpg", 80);
    EXPECT_NE(chyba, "");
    EXPECT_FALSE(fs::exists(dir / "chybi"));
}
