// Printing from the main window through the print option dialogs into PDF files, read back with
// the PDF tools: the texts on the page, where the title and the pictures lie, the document name.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <optional>

#include "app/Nastaveni.h"
#include "app/Tisk.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "app/Zprava.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "publishing/Tisk.h"
#include "settings/Jazyk.h"
#include "tests/support/Pdf.h"
#include "tests/app/Unit1Okno.h"

namespace {

namespace fs = std::filesystem;

bool MaNastroje() { return testsupport::MaNastrojePdf(); }
using testsupport::SpustProgram;

// The first page at a low resolution.
QImage Strana(const fs::path& pdf, const fs::path& slozka) { return testsupport::StranaPdf(pdf, slozka / "strana", 1, 40); }

bool Bily(QRgb c) { return qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245; }

// The first and last rows (as fractions of the height) with a non-white pixel in the columns.
std::pair<double, double> RadkyKresby(const QImage& s, double x0, double x1, double y0 = 0, double y1 = 1)
{
    int prvni = -1, posledni = -1;
    for (int y = int(y0 * s.height()); y < int(y1 * s.height()); ++y)
        for (int x = int(x0 * s.width()); x < int(x1 * s.width()); ++x)
            if (!Bily(s.pixel(x, y))) {
                if (prvni < 0)
                    prvni = y;
                posledni = y;
                break;
            }
    return {double(prvni) / s.height(), double(posledni) / s.height()};
}

// The lowest row (as a fraction of the height) between y0 and y1 that is dark across most of the
// columns x0..x1: the distance axis of a printed profile. -1 when there is none.
double RadekOsy(const QImage& s, double x0, double x1, double y0, double y1)
{
    double osa = -1;
    for (int y = int(y0 * s.height()); y < std::min(s.height(), int(y1 * s.height())); ++y) {
        int tmave = 0;
        for (int x = int(x0 * s.width()); x < int(x1 * s.width()); ++x)
            tmave += qGray(s.pixel(x, y)) < 128;
        if (tmave > (x1 - x0) * s.width() * 0.8)
            osa = double(y) / s.height();
    }
    return osa;
}

// A shown window with an area, a route through named places and its lists filled; printing goes
// into a PDF file of a scratch folder.
struct TTisk {
    okno::TOkno o;
    TForm1& w = *o.w;
    testsupport::ScratchDir vystup;
    fs::path pdf = vystup / "tisk.pdf";

    TTisk(bool naSirku)
    {
        o.OtevriOblast(120);
        w.Trasa = okno::ProjdiOblast(*w.Oblast, 6, 1, "Okruh").release();
        w.ObnovZobrazeni(true, true, true, w.Progress, 100);
        QApplication::processEvents();
        QPrinter& t = TiskarnaProgramu();
        t.setOutputFormat(QPrinter::PdfFormat);
        t.setOutputFileName(QString::fromStdString(pdf.string()));
        t.setPageOrientation(naSirku ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    std::string Text() const
    {
        return SpustProgram(QStringLiteral("pdftotext"), {QString::fromStdString(pdf.string()), QStringLiteral("-")})
            .toStdString();
    }
    std::string Nazev() const
    {
        for (const QString& r : SpustProgram(QStringLiteral("pdfinfo"), {QString::fromStdString(pdf.string())}).split('\n'))
            if (r.startsWith(QStringLiteral("Title:")))
                return r.mid(6).trimmed().toStdString();
        return {};
    }
    // The names of the route's named places, as printed.
    std::vector<std::string> Mista() const
    {
        std::vector<std::string> v;
        for (TUzel* u : MistaTrasy(*w.Trasa))
            if (u && !u->Nazev.empty())
                v.push_back(platform::cp1250ToUtf8(u->Nazev));
        return v;
    }
};

// Presses "&Tisk" in the print dialog that opens next, after typing the title.
void Potvrd(QDialog* d, QLineEdit* nadpis, QPushButton* ok, const char* titulek)
{
    QTimer::singleShot(0, [=] {
        if (QApplication::activeModalWidget() == d) {
            nadpis->setText(QString::fromUtf8(titulek));
            ok->click();
        }
    });
}

} // namespace

TEST(Tisk, TheDeviceFactorIsOnePer2000PixelsAndNeverZero)
{
    for (auto [sirka, faktor] : {std::pair{0, 1}, {1, 1}, {1999, 1}, {2000, 1}, {3999, 1}, {4000, 2}, {6000, 3}})
        EXPECT_EQ(FaktorStranky(sirka), faktor) << sirka;
    EXPECT_EQ(NazevDokumentuTisku(""), "Sordana 2.52");
    EXPECT_EQ(NazevDokumentuTisku("T"), "Sordana 2.52 : T");
}

TEST(Tisk, TheMapPageHasWhiteBandsAndItsTitleAtTheTop)
{
    if (!MaNastroje())
        GTEST_SKIP() << "pdftotext, pdftoppm or pdfinfo (poppler-utils) is not installed";
    for (const bool naSirku : {false, true}) {
        SCOPED_TRACE(naSirku ? "landscape" : "portrait");
        TTisk t(naSirku);
        Potvrd(FTisk, FTisk->ENadpis, FTisk->BOK, "Hřebenovka");
        t.w.MTiskMapy->trigger();
        ASSERT_TRUE(fs::exists(t.pdf));
        EXPECT_EQ(t.Nazev(), "Sordana 2.52 : Hřebenovka");
        EXPECT_NE(t.Text().find("Hřebenovka"), std::string::npos);
        const QImage s = Strana(t.pdf, t.vystup.path());
        ASSERT_FALSE(s.isNull());
        // The bands: nothing but the title above 5 %, nothing below 95 % or beside 2.5 %.
        EXPECT_EQ(RadkyKresby(s, 0, 0.02).first, -1.0 / s.height()) << "left band";
        EXPECT_EQ(RadkyKresby(s, 0.98, 1).first, -1.0 / s.height()) << "right band";
        EXPECT_EQ(RadkyKresby(s, 0, 1, 0.955, 1).first, -1.0 / s.height()) << "bottom band";
        const auto mapa = RadkyKresby(s, 0.03, 0.97, 0.05, 0.95);
        EXPECT_GE(mapa.first, 0.0) << "the map is drawn inside the frame";
        // The title: its top at 2 % of the height, centred on the middle of the page.
        // (The ink of the letters begins a little below the top of the text line.)
        const auto titul = RadkyKresby(s, 0.3, 0.7, 0, 0.05);
        EXPECT_GE(titul.first, 0.02);
        EXPECT_LE(titul.first, 0.02 + 0.025);
        EXPECT_EQ(RadkyKresby(s, 0, 0.3, 0, 0.045).first, -1.0 / s.height()) << "the title is centred";
    }
}

TEST(Tisk, TheProfilePageTakesFortyPercentOfALandscapePageAndTwentyOfAPortrait)
{
    if (!MaNastroje())
        GTEST_SKIP() << "pdftotext, pdftoppm or pdfinfo (poppler-utils) is not installed";
    struct Pripad {
        bool naSirku;
        double titul;
        double vyska;
    };
    for (const Pripad p : {Pripad{true, 0.04, 0.4}, Pripad{false, 0.02, 0.2}}) {
        SCOPED_TRACE(p.naSirku ? "landscape" : "portrait");
        TTisk t(p.naSirku);
        // The screen's profile uses fills and a fixed scale; the printed one neither.
        FNast->Profil.Nebe = FNast->Profil.Zeme = true;
        Potvrd(FTisk, FTisk->ENadpis, FTisk->BOK, "Profil T");
        t.w.MTiskVyskovehoProfilu->trigger();
        ASSERT_TRUE(fs::exists(t.pdf));
        EXPECT_EQ(t.Nazev(), "Sordana 2.52 : Profil T");
        const QImage s = Strana(t.pdf, t.vystup.path());
        ASSERT_FALSE(s.isNull());
        const auto titul = RadkyKresby(s, 0.4, 0.6, 0, 0.07);
        EXPECT_GE(titul.first, p.titul);
        EXPECT_LE(titul.first, p.titul + 0.025);
        const auto profil = RadkyKresby(s, 0.05, 0.95, p.naSirku ? 0.085 : 0.05, 1);
        ASSERT_GE(profil.first, 0.0);
        // The plot from its top to the distance axis; the place and path names hang below it.
        const double osa = RadekOsy(s, 0.1, 0.9, profil.first, profil.first + p.vyska + 0.05);
        ASSERT_GT(osa, 0.0) << "a distance axis";
        EXPECT_LE(osa - profil.first, p.vyska + 0.03);
        EXPECT_GE(osa - profil.first, p.vyska * 0.9);
        EXPECT_LT(profil.second, 0.95) << "the names below stay on the page";
        // Labels and grid at their paper size: a grid spaced by screen-sized texts would fill the plot.
        int inkoust = 0, vse = 0;
        for (int y = int(profil.first * s.height()) + 2; y < int(osa * s.height()) - 2; ++y)
            for (int x = int(0.1 * s.width()); x < int(0.9 * s.width()); ++x, ++vse)
                inkoust += !Bily(s.pixel(x, y));
        EXPECT_LT(inkoust, vse / 3) << "the plot is mostly white paper";
        // No sky or ground fill: the page beside the curve stays white below the profile.
        EXPECT_EQ(RadkyKresby(s, 0, 1, profil.second + 0.02, 1).first, -1.0 / s.height());
    }
}

TEST(Tisk, TheItineraryAndTheStatisticsPrintTheirTitleAndTheRoutesPlaces)
{
    if (!MaNastroje())
        GTEST_SKIP() << "pdftotext, pdftoppm or pdfinfo (poppler-utils) is not installed";
    TTisk t(true);
    Potvrd(FTiskItinerare, FTiskItinerare->ENadpis, FTiskItinerare->BOK, "Plán výletu T");
    t.w.MTiskItinerare->trigger();
    ASSERT_TRUE(fs::exists(t.pdf));
    const std::string text = t.Text();
    EXPECT_NE(text.find("Plán výletu T"), std::string::npos);
    ASSERT_FALSE(t.Mista().empty());
    for (const std::string& m : t.Mista())
        // The text tool reads the letter pairs "ti" and "tí" of the embedded Calibri stand-in as nothing.
        EXPECT_NE(text.find(m.substr(0, m.find('t'))), std::string::npos) << m;
    EXPECT_NE(text.find("[km]"), std::string::npos);

    fs::remove(t.pdf);
    Potvrd(FTisk, FTisk->ENadpis, FTisk->BOK, "Souhrn T");
    t.w.MTiskStatistiky->trigger();
    ASSERT_TRUE(fs::exists(t.pdf));
    const std::string stat = t.Text();
    EXPECT_NE(stat.find("Souhrn T"), std::string::npos);
    ASSERT_GT(t.w.LVStatistika->Model()->VratPocet(), 0);
    EXPECT_NE(stat.find(t.w.LVStatistika->Model()->Text(0, 0).toStdString()), std::string::npos);
}

TEST(Tisk, APortraitItineraryLeavesTheNoteColumnsOffInTheDialog)
{
    if (!MaNastroje())
        GTEST_SKIP() << "pdftotext, pdftoppm or pdfinfo (poppler-utils) is not installed";
    TTisk t(false);
    FTiskItinerare->Sloupce.fill(true);
    Potvrd(FTiskItinerare, FTiskItinerare->ENadpis, FTiskItinerare->BOK, "Okruh T");
    t.w.MTiskItinerare->trigger();
    ASSERT_TRUE(fs::exists(t.pdf));
    EXPECT_EQ(t.Nazev(), "Sordana 2.52 : Okruh");
    // The next showing of the dialog has the two note boxes unticked.
    bool poznamkaMista = true, poznamkaCesty = true, delka = false;
    QTimer::singleShot(0, [&] {
        poznamkaMista = FTiskItinerare->CBSloupce[4]->isChecked();
        poznamkaCesty = FTiskItinerare->CBSloupce[9]->isChecked();
        delka = FTiskItinerare->CBSloupce[3]->isChecked();
        FTiskItinerare->BStornoClick();
    });
    t.w.MTiskItinerare->trigger();
    EXPECT_FALSE(poznamkaMista);
    EXPECT_FALSE(poznamkaCesty);
    EXPECT_TRUE(delka);
}

TEST(TiskDialogy, TheItineraryColumnsFollowTheUnnamedJunctionsAndAreKeptWhenCancelled)
{
    okno::TOkno o;
    TFTiskItinerare& d = *FTiskItinerare;
    QTimer::singleShot(0, [&] {
        for (QCheckBox* c : d.CBSloupce)
            EXPECT_TRUE(c->isChecked()) << "nothing remembered: every column";
        EXPECT_TRUE(d.CBNepojmenovane->isChecked());
        EXPECT_TRUE(d.CBAutoNazev->isChecked());
        d.CBNepojmenovane->click();
        for (size_t i = 0; i < 10; ++i)
            EXPECT_EQ(d.CBSloupce[i]->isChecked(), i < 5) << i;
        d.CBSloupce[7]->click(); // a path column brings the unnamed junctions back
        EXPECT_TRUE(d.CBNepojmenovane->isChecked());
        d.CBSloupce[1]->click(); // a place column does not touch them
        d.BStornoClick();
    });
    EXPECT_FALSE(d.Zobraz("T"));
    const std::array<bool, 10> cekane{true, false, true, true, true, false, false, true, false, false};
    EXPECT_EQ(d.Sloupce, cekane);
    EXPECT_TRUE(d.Nepojmenovane);
    // The next run of the program starts with them.
    d.UlozNastaveni();
    TFTiskItinerare dalsi;
    EXPECT_EQ(dalsi.Sloupce, cekane);
}

TEST(TiskDialogy, PageAppearanceOpensTheSettingsPageOfTheCommandAndAppliesThemEvenWhenCancelled)
{
    okno::TOkno o;
    o.OtevriOblast(80);
    o.w->Trasa = okno::ProjdiOblast(*o.w->Oblast, 3, 1, "Okruh").release();
    o.w->ObnovZobrazeni(true, true, true, o.w->Progress, 100);
    std::vector<std::string> stranky;
    FTisk->OtevriNastaveni = [&](const std::string& s, TStat*, const TNazvyKonstant*) {
        stranky.push_back(s);
        return true;
    };
    bool vzhledVidet = false;
    QTimer::singleShot(0, [&] {
        vzhledVidet = FTisk->BVzhled->isVisible();
        FTisk->BVzhled->click();
        FTisk->BStornoClick();
    });
    const int snimky = o.w->PocetKresleniMapy;
    o.w->MTiskMapy->trigger();
    EXPECT_TRUE(vzhledVidet);
    EXPECT_EQ(stranky, std::vector<std::string>{"Mapa"});
    EXPECT_GT(o.w->PocetKresleniMapy, snimky) << "the changed settings reach the map";

    QTimer::singleShot(0, [&] {
        vzhledVidet = FTisk->BVzhled->isVisible();
        FTisk->BStornoClick();
    });
    o.w->MTiskStatistiky->trigger();
    EXPECT_FALSE(vzhledVidet) << "the statistics have no page appearance";
}

TEST(TiskDialogy, PageAppearanceShowsTheSettingsWindowOnTheMapOrProfilePage)
{
    okno::TOkno o;
    o.OtevriOblast(80);
    o.w->Trasa = okno::ProjdiOblast(*o.w->Oblast, 3, 1, "Okruh").release();
    o.w->ObnovZobrazeni(true, true, true, o.w->Progress, 100);
    ASSERT_TRUE(FTisk->OtevriNastaveni) << "the main window gives the print dialog its settings opener";
    const struct {
        QAction* prikaz;
        QWidget* stranka;
    } pripady[] = {{o.w->MTiskMapy, FNast->TSMapa}, {o.w->MTiskVyskovehoProfilu, FNast->TSProfil}};
    for (const auto& p : pripady) {
        QWidget* ukazana = nullptr;
        QTimer::singleShot(0, [&] {
            FTisk->BVzhled->click();
            FTisk->BStornoClick();
        });
        QTimer::singleShot(0, [&] {
            // Runs inside the settings window's own loop, opened by the click above.
            ukazana = FNast->PCNastaveni->currentWidget();
            FNast->BStorno->click();
        });
        p.prikaz->trigger();
        EXPECT_EQ(ukazana, p.stranka) << p.prikaz->objectName().toStdString();
    }
}

TEST(Tisk, APrintThatCannotBeWrittenIsReportedInTheWindowWithItsReason)
{
    TTisk t(false);
    const struct {
        fs::path cil;
        unsigned long long limit; // 0: none
        const char* zprava;
    } pripady[] = {
        {t.vystup / "neni" / "mapa.pdf", 0, "TiskSlozkaChybi"},
        {t.vystup / "mapa.pdf", 20000, "TiskNezapsan"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.cil.string());
        TiskarnaProgramu().setOutputFileName(QString::fromStdString(p.cil.string()));
        std::vector<std::string> zpravy;
        QTimer uzivatel;
        uzivatel.setInterval(5);
        QObject::connect(&uzivatel, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (m == FTisk) {
                FTisk->BOK->click();
            } else if (m == FZprava) {
                zpravy.push_back(FZprava->LText->text().toStdString());
                FZprava->B1Click();
            }
        });
        uzivatel.start();
        {
            std::optional<testsupport::FileSizeLimit> plno;
            if (p.limit)
                plno.emplace(p.limit);
            t.w.MTiskMapy->trigger();
        }
        uzivatel.stop();
        const std::string cekana = platform::cp1250ToUtf8(
            NahradText(TextZpravy("Form1", p.zprava), "#", platform::utf8ToCp1250(p.cil.string())));
        EXPECT_EQ(zpravy, std::vector<std::string>{cekana});
        EXPECT_FALSE(fs::exists(p.cil));
    }
    EXPECT_TRUE(fs::is_empty(t.vystup.path())) << "no part of a failed print is left";
}
