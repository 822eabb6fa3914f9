// The printed itinerary and statistics, printed into PDF files and read back word by word with
// their positions (pdftotext) and as pictures (pdftoppm): page heads, shading, columns by
// orientation, skipped junctions and the statistics rows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <filesystem>
#include <unistd.h>

#include "mapview/Piktogramy.h"
#include "model/Grafika.h"
#include "model/Pomocne.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Jazyk.h"
#include "settings/Nastaveni.h"
#include "model/NazvyKonstant.h"
#include "model/Trasa.h"
#include "platform/Radek.h"
#include "publishing/Tisk.h"
#include "tests/model/MalaOblast.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/Pdf.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using testsupport::MaNastrojePdf;
using testsupport::SpustProgram;

struct TSlovo {
    double x, y; // of the page's width and height, 0..1
    QString text;
    double x2 = 0, y2 = 0; // the far corner
};
struct TStrana {
    std::vector<TSlovo> slova;
    const TSlovo* najdi(const QString& t) const
    {
        for (const TSlovo& s : slova)
            if (s.text == t)
                return &s;
        return nullptr;
    }
    int pocet(const QString& t) const
    {
        return int(std::count_if(slova.begin(), slova.end(), [&](const TSlovo& s) { return s.text == t; }));
    }
};

// Every page's words with their top-left corners.
std::vector<TStrana> Strany(const fs::path& pdf)
{
    const QString html = SpustProgram(QStringLiteral("pdftotext"),
                               {QStringLiteral("-bbox"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    static const QRegularExpression strana(QStringLiteral(R"x(<page width="([\d.]+)" height="([\d.]+)">)x"));
    static const QRegularExpression slovo(
        QStringLiteral(R"x(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)x"));
    std::vector<TStrana> v;
    double w = 1, h = 1;
    for (const QString& r : html.split('\n')) {
        if (const auto m = strana.match(r); m.hasMatch()) {
            w = m.captured(1).toDouble();
            h = m.captured(2).toDouble();
            v.emplace_back();
        } else if (const auto m = slovo.match(r); m.hasMatch() && !v.empty()) {
            v.back().slova.push_back({m.captured(1).toDouble() / w, m.captured(2).toDouble() / h, m.captured(5),
                                      m.captured(3).toDouble() / w, m.captured(4).toDouble() / h});
        }
    }
    return v;
}

// Page n (from 1) as a picture.
QImage Obraz(const fs::path& pdf, int n, int dpi = 50)
{
    return testsupport::StranaPdf(pdf, pdf.parent_path() / ("s" + std::to_string(n)), n, dpi);
}

// A route through `pocet` villages 1.25 km apart: every third place is unnamed, the first has a
// note, every path the trail number 0401, the odd ones the note "lesem" too.
struct TCesta {
    TOblast oblast;
    TTrasa trasa;
    explicit TCesta(int pocet)
    {
        trasa.Nazev = "Okruh";
        TUzel* pred = nullptr;
        for (int i = 0; i < pocet; ++i) {
            TUzel* u = mala::misto(oblast, 100 + i, i % 3 == 1 ? "" : "Obec" + std::to_string(i), 16 + 0.01 * i, 49,
                                   400 + i, 5);
            if (i == 0)
                u->KratkaPoznamka = "kaple";
            if (!pred) {
                trasa.PridejStart(u);
            } else {
                THrana* h = mala::cesta(oblast, 500 + i, pred, u, 1.25);
                h->CislaTras = "0401";
                if (i % 2 == 1)
                    h->KratkaPoznamka = "lesem";
                trasa.PridejCestu(h, u);
            }
            pred = u;
        }
    }
};

struct TTiskPdf {
    testsupport::ScratchDir d;
    fs::path pdf = d / "tisk.pdf";
    TNazvyKonstant nazvy;
    TTiskPdf() { nazvy.NastavVestavene(); }

    void itinerar(const TTrasa& t, bool naSirku, bool nepojmenovane, TSloupceTisku& sloupce)
    {
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(QString::fromStdString(pdf.string()));
        tiskarna.setFullPage(true);
        tiskarna.setPageOrientation(naSirku ? QPageLayout::Landscape : QPageLayout::Portrait);
        ASSERT_TRUE(Tiskni(tiskarna, t.Nazev, [&](QPainter& p, int W, int H, bool sirka) {
            KresliItinerar(p, W, H, sirka, "Okruh", t, &ILItinerar(), nazvy, nepojmenovane, false, 0, sloupce,
                           [&] { tiskarna.newPage(); });
        }));
    }
};

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

} // namespace

// The printed columns in the settings: a column is printed only when its character is '1', those
// past a short text keep what the dialog held, characters past the tenth are ignored, and ten
// are always written back.
TEST(TiskItinerare, TheStoredColumnsReachNoFurtherThanTheTenColumns)
{
    testsupport::DocasneNastaveni nastaveni;
    const struct {
        const char* ulozeno;
        bool predtim;
        const char* nactene;
    } pripady[] = {
        {"1x0", true, "1001111111"},
        {"1x0", false, "1000000000"},
        {"010101010111", true, "0101010101"},
        {"", false, "0000000000"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.ulozeno);
        platform::TRegistr reg;
        reg.WriteString("FTiskItinerare", "Sloupce", p.ulozeno);
        TVolbyItinerare v;
        v.Sloupce.fill(p.predtim);
        NactiVolbyItinerare(reg, v);
        platform::TRegistr ven;
        UlozVolbyItinerare(ven, v);
        EXPECT_EQ(ven.ReadString("FTiskItinerare", "Sloupce", ""), p.nactene);
    }
}

TEST(TiskItinerare, EveryPageRepeatsTheHeadAndStartsItsShadingWithAShadedRow)
{
    if (!MaNastrojePdf())
        GTEST_SKIP() << "pdftotext, pdftoppm or pdfinfo (poppler-utils) is not installed";
    // One line per place (no path columns) gives 59 rows a page: an odd count, so the second
    // page would start on a white row if the shading ran on.
    TCesta c(70);
    TTiskPdf t;
    TSloupceTisku sloupce{true, true, true, true, true, false, false, false, false, false};
    t.itinerar(c.trasa, false, true, sloupce);
    const std::vector<TStrana> strany = Strany(t.pdf);
    ASSERT_GE(strany.size(), 2u);
    EXPECT_EQ(SpustProgram(QStringLiteral("pdfinfo"), {QString::fromStdString(t.pdf.string())})
                  .split('\n')
                  .filter(QStringLiteral("Title:"))
                  .value(0)
                  .mid(6)
                  .trimmed(),
              U("Sordana 2.52 : Okruh"));
    for (size_t i = 0; i < strany.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const TStrana& s = strany[i];
        // The heading 3 above the first line, "[km]" at x 7, the height header at x 40 in portrait.
        const TSlovo* nadpis = s.najdi(U("Okruh"));
        ASSERT_NE(nadpis, nullptr);
        EXPECT_NEAR(nadpis->y, 0.02, 0.01);
        const TSlovo* km = s.najdi(U("[km]"));
        ASSERT_NE(km, nullptr);
        EXPECT_NEAR(km->x, 0.07, 0.005);
        EXPECT_NEAR(km->y, 0.05, 0.01);
        const TSlovo* vyska = s.najdi(U("Výška"));
        ASSERT_NE(vyska, nullptr);
        EXPECT_NEAR(vyska->x, 0.40, 0.005);
        // Portrait prints neither note column.
        EXPECT_EQ(s.pocet(U("Poznámka")), 0);
        EXPECT_EQ(s.pocet(U("Kaple")), 0);
        EXPECT_EQ(s.pocet(U("Lesem")), 0);
        // Shading from x 5 to 95: the first row (y 8 to 9.5) grey, the second white, the third grey.
        const QImage o = Obraz(t.pdf, int(i) + 1);
        ASSERT_FALSE(o.isNull());
        auto sedy = [&](double y) { return qGray(o.pixel(int(0.06 * o.width()), int(y * o.height()))); };
        EXPECT_NEAR(sedy(0.0875), 0xEE, 4);
        EXPECT_GT(sedy(0.1025), 250);
        EXPECT_NEAR(sedy(0.1175), 0xEE, 4);
        EXPECT_GT(qGray(o.pixel(int(0.03 * o.width()), int(0.0875 * o.height()))), 250) << "left of x 5";
    }
    EXPECT_FALSE(sloupce[4]);
    EXPECT_FALSE(sloupce[9]);
    EXPECT_TRUE(sloupce[3]);
}

TEST(TiskItinerare, LandscapePrintsTheNotesAndTrailNumbersAndSkippedJunctionsStillCount)
{
    if (!MaNastrojePdf())
        GTEST_SKIP() << "pdftotext, pdftoppm or pdfinfo (poppler-utils) is not installed";
    TCesta c(6);
    TTiskPdf t;
    TSloupceTisku sloupce;
    sloupce.fill(true);
    t.itinerar(c.trasa, true, true, sloupce);
    std::vector<TStrana> strany = Strany(t.pdf);
    ASSERT_EQ(strany.size(), 1u);
    const TStrana& s = strany[0];
    const TSlovo* vyska = s.najdi(U("Výška"));
    ASSERT_NE(vyska, nullptr);
    EXPECT_NEAR(vyska->x, 0.30, 0.005);
    ASSERT_NE(s.najdi(U("Kaple")), nullptr);
    EXPECT_NEAR(s.najdi(U("Kaple"))->x, 0.57, 0.005);
    // Odd paths: the note and ", trasa 0401"; even ones "Trasa 0401".
    EXPECT_EQ(s.pocet(U("Lesem,")), 3);
    EXPECT_EQ(s.pocet(U("trasa")), 3);
    EXPECT_EQ(s.pocet(U("Trasa")), 2);
    EXPECT_EQ(s.pocet(U("0401")), 5);
    EXPECT_EQ(s.pocet(U("1.25")), 5) << "the section length unrounded";
    EXPECT_EQ(s.pocet(U("(101)")), 1) << "the unnamed junction";
    EXPECT_TRUE(sloupce[4] && sloupce[9]);
    // The place kind's picture between x 11 and the place text at 12.5, on the first row.
    const QImage o = Obraz(t.pdf, 1, 100);
    int tmave = 0;
    for (int y = int(0.12 * o.height()); y < int(0.14 * o.height()); ++y)
        for (int x = int(0.11 * o.width()); x < int(0.124 * o.width()); ++x)
            tmave += qGray(o.pixel(x, y)) < 160;
    EXPECT_GT(tmave, 3);

    // Without unnamed junctions: no path lines, no unnamed place, and the distances still count
    // the skipped places' paths (Obec2 at 2.5 km).
    t.itinerar(c.trasa, true, false, sloupce);
    strany = Strany(t.pdf);
    ASSERT_EQ(strany.size(), 1u);
    const TStrana& b = strany[0];
    EXPECT_EQ(b.pocet(U("0401")), 0);
    EXPECT_EQ(b.pocet(U("Lesem,")), 0);
    EXPECT_EQ(b.pocet(U("(101)")), 0);
    const TSlovo* obec2 = b.najdi(U("Obec2"));
    ASSERT_NE(obec2, nullptr);
    const TSlovo* km = nullptr;
    for (const TSlovo& w : b.slova)
        if (std::abs(w.y - obec2->y) < 0.005 && w.x < 0.1)
            km = &w;
    ASSERT_NE(km, nullptr);
    EXPECT_EQ(km->text, U("2.5"));
    EXPECT_EQ(b.pocet(U("1.3")), 0) << "the unnamed place at 1.25 km is not listed";
}

TEST(TiskItinerare, LongTextsAreShortenedToTheirColumnsAndThePage)
{
    if (!MaNastrojePdf())
        GTEST_SKIP() << "pdftotext, pdftoppm or pdfinfo (poppler-utils) is not installed";
    TCesta c(4);
    const std::vector<TUzel*> mista = MistaTrasy(c.trasa);
    const std::vector<THrana*> cesty = CestyTrasy(c.trasa);
    mista[0]->Nazev = platform::utf8ToCp1250("Krašovany nad Oslavou – Hospoda U Dvou lip a Pivovarská zahrada");
    mista[2]->KratkaPoznamka =
        platform::utf8ToCp1250("zřícenina hradu nad soutokem dvou řek, vstup jen v létě o víkendech a svátcích, "
                               "prohlídky s průvodcem od deseti hodin");
    std::string poznamka;
    while (poznamka.size() < 250)
        poznamka += "lesni cesta podel potoka ";
    cesty[0]->KratkaPoznamka = poznamka.substr(0, 255);
    cesty[1]->Typ = 3;
    TTiskPdf t;
    ASSERT_TRUE(t.nazvy.NazevTypuCesty.Nastav(3, platform::utf8ToCp1250("Neudržovaná lesní a polní cesta se štěrkem")));
    const struct {
        bool naSirku;
        std::vector<double> sloupce; // where the columns' texts begin, left to right
    } pripady[] = {{true, {0.07, 0.11, 0.30, 0.39, 0.48, 0.57}}, {false, {0.07, 0.11, 0.40, 0.60, 0.80}}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.naSirku ? "landscape" : "portrait");
        TSloupceTisku sloupce;
        sloupce.fill(true);
        t.itinerar(c.trasa, p.naSirku, true, sloupce);
        const std::vector<TStrana> strany = Strany(t.pdf);
        ASSERT_EQ(strany.size(), 1u);
        int zkracene = 0;
        for (const TSlovo& w : strany[0].slova) {
            if (w.y < 0.04)
                continue; // the heading
            // A word ends before the next column begins, the last column's at the shading's edge.
            double konec = 0.95;
            for (double x : p.sloupce)
                if (x > w.x + 0.001) {
                    konec = x;
                    break;
                }
            EXPECT_LE(w.x2, konec + 0.001) << w.text.toStdString() << " from " << w.x;
            EXPECT_LE(w.y2, 1.0);
            zkracene += w.text.contains(QChar(0x2026));
        }
        // The long name and the kind in both orientations, the two notes in landscape only.
        EXPECT_EQ(zkracene, p.naSirku ? 4 : 2);
    }
}

TEST(TiskItinerare, ARouteWithoutPlacesPrintsNoText)
{
    if (!MaNastrojePdf())
        GTEST_SKIP() << "pdftotext, pdftoppm or pdfinfo (poppler-utils) is not installed";
    TTrasa prazdna;
    TTiskPdf t;
    TSloupceTisku sloupce;
    sloupce.fill(true);
    t.itinerar(prazdna, true, true, sloupce);
    const std::vector<TStrana> strany = Strany(t.pdf);
    ASSERT_EQ(strany.size(), 1u);
    EXPECT_TRUE(strany[0].slova.empty());
}

TEST(TiskStatistiky, ALongCaptionStopsBeforeTheValuesAndALongValueAndTitleAtThePageEdge)
{
    if (!MaNastrojePdf())
        GTEST_SKIP() << "pdftotext, pdftoppm or pdfinfo (poppler-utils) is not installed";
    std::vector<platform::TRadek> radky(1);
    radky[0].Caption = "Nejdelsi stoupani po znacene ceste pres hrbet az k rozhledne";
    std::string hodnota;
    for (int i = 0; i < 30; ++i)
        hodnota += "hodnota ";
    radky[0].PridejSubItem(hodnota);
    std::string nadpis;
    for (int i = 0; i < 30; ++i)
        nadpis += "Nadpis ";
    for (const bool naSirku : {true, false}) {
        SCOPED_TRACE(naSirku ? "landscape" : "portrait");
        TTiskPdf t;
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(QString::fromStdString(t.pdf.string()));
        tiskarna.setFullPage(true);
        tiskarna.setPageOrientation(naSirku ? QPageLayout::Landscape : QPageLayout::Portrait);
        ASSERT_TRUE(Tiskni(tiskarna, "Souhrn", [&](QPainter& k, int W, int H, bool sirka) {
            KresliStatistiku(k, W, H, sirka, nadpis, radky);
        }));
        const std::vector<TStrana> strany = Strany(t.pdf);
        ASSERT_EQ(strany.size(), 1u);
        const double xHodnoty = naSirku ? 0.40 : 0.50;
        int zkracene = 0;
        for (const TSlovo& w : strany[0].slova) {
            zkracene += w.text.contains(QChar(0x2026));
            EXPECT_GE(w.x, 0.0) << w.text.toStdString();
            EXPECT_LE(w.x2, 0.995) << w.text.toStdString();
            if (w.y > 0.14 && w.x < xHodnoty - 0.005)
                EXPECT_LE(w.x2, xHodnoty + 0.001) << w.text.toStdString();
        }
        EXPECT_EQ(zkracene, 3) << "caption, value and title";
    }
}

TEST(TiskStatistiky, TwentyRowsInLandscapeEndAtSeventyTwoPercent)
{
    if (!MaNastrojePdf())
        GTEST_SKIP() << "pdftotext, pdftoppm or pdfinfo (poppler-utils) is not installed";
    std::vector<platform::TRadek> radky(20);
    for (int i = 0; i < 20; ++i) {
        radky[size_t(i)].Caption = "R" + std::to_string(i);
        radky[size_t(i)].PridejSubItem("H" + std::to_string(i));
    }
    const struct {
        bool naSirku;
        double yPosledni, xHodnoty;
    } pripady[] = {{true, 0.72, 0.40}, {false, 0.53, 0.50}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.naSirku ? "landscape" : "portrait");
        TTiskPdf t;
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(QString::fromStdString(t.pdf.string()));
        tiskarna.setFullPage(true);
        tiskarna.setPageOrientation(p.naSirku ? QPageLayout::Landscape : QPageLayout::Portrait);
        ASSERT_TRUE(Tiskni(tiskarna, "Souhrn", [&](QPainter& k, int W, int H, bool sirka) {
            KresliStatistiku(k, W, H, sirka, "Souhrn", radky);
        }));
        const std::vector<TStrana> strany = Strany(t.pdf);
        ASSERT_EQ(strany.size(), 1u);
        const TSlovo* posledni = strany[0].najdi(U("R19"));
        const TSlovo* hodnota = strany[0].najdi(U("H19"));
        ASSERT_TRUE(posledni && hodnota);
        EXPECT_NEAR(posledni->y, p.yPosledni, 0.006);
        EXPECT_NEAR(posledni->x, 0.10, 0.005);
        EXPECT_NEAR(hodnota->x, p.xHodnoty, 0.005);
        EXPECT_NEAR(strany[0].najdi(U("R0"))->y, 0.15, 0.006);
        EXPECT_NEAR(strany[0].najdi(U("Souhrn"))->y, 0.10, 0.006);
    }
}

namespace {

// One page of text printed into a PDF file at `cil`; a few dozen kilobytes with its font.
bool TiskniText(const fs::path& cil, std::string* chyba)
{
    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(QString::fromStdString(cil.string()));
    tiskarna.setFullPage(true);
    return Tiskni(
        tiskarna, "Okruh",
        [](QPainter& p, int, int, bool) {
            p.setFont(QFont(QStringLiteral("Calibri"), 10));
            for (int i = 0; i < 40; ++i)
                VytiskniText(p, 10, 5 + 2 * i, "Radek " + std::to_string(i) + " Hrebenovka pod Sokolem");
        },
        chyba);
}

std::vector<std::string> Soubory(const fs::path& slozka)
{
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(slozka))
        v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

// The Qt warnings given while it lives.
struct TVarovaniQt {
    static inline std::vector<std::string>* zapis = nullptr;
    std::vector<std::string> texty;
    QtMessageHandler stary;
    TVarovaniQt()
    {
        zapis = &texty;
        stary = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
            zapis->push_back(m.toStdString());
        });
    }
    ~TVarovaniQt()
    {
        qInstallMessageHandler(stary);
        zapis = nullptr;
    }
};

std::string Ocekavana(const char* id, const fs::path& soubor)
{
    return platform::cp1250ToUtf8(NahradText(TextZpravy("Form1", id), "#", platform::utf8ToCp1250(soubor.string())));
}

} // namespace

TEST(TiskDoPdf, AFullDiskFailsWithItsReasonLeavesTheOlderFileAndNoPartOfTheNewOne)
{
    testsupport::ScratchDir d;
    const fs::path cil = d / "okruh.pdf";
    testsupport::writeFile(cil, "older print");
    std::string chyba;
    bool ok = true;
    {
        testsupport::FileSizeLimit plno(6000);
        ok = TiskniText(cil, &chyba);
    }
    EXPECT_FALSE(ok) << "a file cut short is no printed page";
    EXPECT_EQ(platform::cp1250ToUtf8(chyba), Ocekavana("TiskNezapsan", cil));
    EXPECT_EQ(testsupport::readFile(cil), "older print");
    EXPECT_EQ(Soubory(d.path()), std::vector<std::string>{"okruh.pdf"}) << "the temporary file is removed";

    // With room the page replaces the older file, whole, and nothing else is left beside it.
    chyba.clear();
    ASSERT_TRUE(TiskniText(cil, &chyba)) << chyba;
    EXPECT_EQ(Soubory(d.path()), std::vector<std::string>{"okruh.pdf"});
    const std::string pdf = testsupport::readFile(cil);
    EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
    EXPECT_GT(pdf.size(), 6000u) << "the limit above cut the file short";
    if (MaNastrojePdf())
        EXPECT_NE(SpustProgram(QStringLiteral("pdftotext"), {QString::fromStdString(cil.string()), QStringLiteral("-")})
                      .indexOf(QStringLiteral("Radek 39")),
                  -1);
}

TEST(TiskDoPdf, AFileThatCannotBeCreatedSaysWhyWithoutQtsPainterWarning)
{
    testsupport::ScratchDir d;
    fs::create_directories(d / "slozka.pdf");
    testsupport::writeFile(d / "soubor", "x");
    fs::create_directories(d / "zamcena");
    fs::permissions(d / "zamcena", fs::perms::owner_read | fs::perms::owner_exec);
    const struct {
        fs::path cil;
        const char* zprava;
        bool bezSpravce; // a folder closed to writing is open to the superuser
    } pripady[] = {
        {d / "neni" / "okruh.pdf", "TiskSlozkaChybi", false},
        {d / "soubor" / "okruh.pdf", "TiskSlozkaChybi", false},
        {d / "slozka.pdf", "TiskCilJeSlozka", false},
        {d / "zamcena" / "okruh.pdf", "TiskBezPristupu", true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.cil.string());
        if (p.bezSpravce && ::geteuid() == 0)
            continue;
        std::string chyba;
        TVarovaniQt varovani;
        EXPECT_FALSE(TiskniText(p.cil, &chyba));
        EXPECT_EQ(platform::cp1250ToUtf8(chyba), Ocekavana(p.zprava, p.cil));
        for (const std::string& v : varovani.texty)
            EXPECT_EQ(v.find("QPainter"), std::string::npos) << v;
    }
    fs::permissions(d / "zamcena", fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(d / "zamcena"));
    EXPECT_TRUE(fs::is_empty(d / "slozka.pdf"));
}

namespace {

// A short route in the middle, and two long straight paths leaving it far to the west and east:
// drawn unclipped they cross the white bands and the printer's margins to the paper's edges. A
// cultural monument (a blue shield) halfway along the route.
struct TMapaTisku {
    TOblast o;
    TTrasa trasa;
    TNastaveni nastaveni;
    testsupport::ScratchDir d;
    fs::path pdf = d / "mapa.pdf";
    TMapaTisku()
    {
        TUzel* a = mala::misto(o, 1, "Obec A", 16.00, 49.0);
        TUzel* b = mala::misto(o, 2, "Obec B", 16.01, 49.0);
        TUzel* zapad = mala::misto(o, 3, "Zapad", 15.0, 49.0);
        TUzel* vychod = mala::misto(o, 4, "Vychod", 17.0, 49.0);
        TUzel* pamatka = mala::misto(o, 5, "Tvrz", 16.005, 49.001, 300, 22);
        pamatka->Dulezitost = 1;
        THrana* ab = mala::cesta(o, 10, a, b, 0.7);
        for (THrana* h : {ab, mala::cesta(o, 11, zapad, a, 70), mala::cesta(o, 12, b, vychod, 70)})
            h->Typ = 2;
        o.Zapad = 15.0;
        o.Vychod = 17.0;
        o.Jih = 48.99;
        o.Sever = 49.01;
        trasa.PridejStart(a);
        trasa.PridejCestu(ab, b);
        nastaveni.Mapa.SirkaTrasy = 6;
        nastaveni.Mapa.BarvaTrasy = 0x0000FF; // red, apart from the shield's blue
    }
    // The landscape page with margins of 15 mm, as a picture at `dpi`.
    QImage tiskni(const TSeznamObrazku* obrazky, int dpi)
    {
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(QString::fromStdString(pdf.string()));
        tiskarna.setPageOrientation(QPageLayout::Landscape);
        tiskarna.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        std::string chyba;
        EXPECT_TRUE(Tiskni(
            tiskarna, "Okruh",
            [&](QPainter& p, int W, int H, bool) {
                KresliStranuMapy(p, W, H, "Okruh", o, nullptr, &trasa, nastaveni, obrazky, nullptr);
            },
            &chyba))
            << chyba;
        return Obraz(pdf, 1, dpi);
    }
};

} // namespace

TEST(TiskMapy, TheMapStaysInsideItsFrameAndLeavesThePageMarginsWhite)
{
    if (!MaNastrojePdf())
        GTEST_SKIP() << "pdftotext, pdftoppm or pdfinfo (poppler-utils) is not installed";
    TMapaTisku m;
    const QImage s = m.tiskni(&ILItinerar(), 60);
    ASSERT_FALSE(s.isNull());
    // The printable area starts 15 mm in from each edge of the 297 x 210 mm paper; the frame lies
    // 2.5 % of its width and 5 % of its height further in.
    const QRectF tisk(15.0 / 297, 15.0 / 210, 267.0 / 297, 180.0 / 210);
    const QRectF ramec(tisk.x() + 0.025 * tisk.width(), tisk.y() + 0.05 * tisk.height(), 0.95 * tisk.width(),
                       0.9 * tisk.height());
    auto inkoust = [&](double x0, double x1, double y0, double y1) {
        int n = 0;
        for (int y = int(y0 * s.height()); y < int(y1 * s.height()); ++y)
            for (int x = int(x0 * s.width()); x < int(x1 * s.width()); ++x)
                n += qGray(s.pixel(x, y)) < 200;
        return n;
    };
    const double y0 = ramec.y() + 0.02, y1 = ramec.bottom() - 0.02; // below the title
    EXPECT_GT(inkoust(ramec.x() + 0.005, ramec.x() + 0.02, y0, y1), 0) << "the western path reaches the frame";
    EXPECT_GT(inkoust(ramec.right() - 0.02, ramec.right() - 0.005, y0, y1), 0) << "the eastern path too";
    EXPECT_EQ(inkoust(0, ramec.x() - 0.002, y0, y1), 0) << "left of the frame: band and margin";
    EXPECT_EQ(inkoust(ramec.right() + 0.002, 1, y0, y1), 0) << "right of the frame";
}

TEST(TiskMapy, ThePrintedMapDrawsThePlaceSymbolsOfItsLevelOfDetailAtThePlaces)
{
    if (!MaNastrojePdf())
        GTEST_SKIP() << "pdftotext, pdftoppm or pdfinfo (poppler-utils) is not installed";
    TMapaTisku m;
    auto modre = [](const QImage& s) {
        std::vector<QPoint> v;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                const QRgb c = s.pixel(x, y);
                if (qBlue(c) > 150 && qRed(c) < 110 && qGreen(c) < 150)
                    v.push_back({x, y});
            }
        return v;
    };
    EXPECT_TRUE(modre(m.tiskni(nullptr, 150)).empty()) << "nothing else on the page is blue";
    const QImage s = m.tiskni(&ILItinerar(), 150);
    const std::vector<QPoint> stit = modre(s);
    ASSERT_GT(stit.size(), 4u) << "the monument's shield is printed";
    // Halfway along the route, which the page is fitted to: the middle of the page's width, and
    // a little above the route's line, in a square of the symbol's size grown with the page.
    QRect obal;
    for (const QPoint& b : stit)
        obal |= QRect(b, QSize(1, 1));
    EXPECT_NEAR(obal.center().x(), s.width() / 2, s.width() * 0.03);
    EXPECT_LT(obal.width(), s.width() * 0.03);
    EXPECT_GT(obal.width(), 2);
}
