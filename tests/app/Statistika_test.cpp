// The diary statistics window as a user meets it: what opening chooses and hides, the modes and
// the "up to" day recomputing the chart, the picture export through its button with the folder
// kept, a picture that cannot be written, and the chart entry kept in the settings.
#include "app/Statistika.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>

#include "diary/Denik.h"
#include "model/NazvyKonstant.h"
#include "model/Slozky.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/NastaveniOken.h"
#include "tests/app/DataUzivatele.h"
#include "tests/app/Unit1Okno.h"

namespace fs = std::filesystem;

namespace {

struct TStatistika : okno::TOkno {
    okno::TDataUzivatele data;
    testsupport::ScratchDir d;
    TDenik denik{VratDocasnouSlozku() / "statistika-test.dnz"};
    std::unique_ptr<TFStatistika> s;

    void Vylet(int den, int mesic, int rok, double km, double kmh)
    {
        auto* v = new TVylet;
        v->Datum = *platform::encodeDate(rok, mesic, den);
        v->Vzdalenost = km;
        v->PrumernaRychlost = kmh;
        denik.Pridej(v);
    }
    void Otevri()
    {
        s = std::make_unique<TFStatistika>(w.get());
        s->Otevri(denik, &w->Nazvy);
        s->show();
        QApplication::processEvents();
    }
    // The texts of the bars and labels as drawn.
    std::vector<std::string> Texty() const
    {
        std::vector<std::string> t;
        for (const TNapisGrafu& n : s->Graf.NapisyGrafu)
            t.push_back(n.Text.toStdString());
        return t;
    }
};

bool Obsahuje(const std::vector<std::string>& v, const std::string& t) { return std::find(v.begin(), v.end(), t) != v.end(); }

} // namespace

// Opening chooses the average speed whatever the settings kept, shows it in the red legend's text
// but hides the choice, the bike filter and the red legend, lists the months and the bikes.
TEST(OknoStatistiky, OpeningChoosesTheAverageSpeedAndHidesTheChoice)
{
    TStatistika t;
    t.Vylet(3, 5, 2021, 30, 10);
    testsupport::writeFile(VratSlozkuDeniku() / "kola.txt", "Horsk\xE9\r\nSilni\xE8n\xED\r\n");
    platform::TRegistr().WriteInteger("FStatistika", "Graf", 5);
    t.Otevri();
    TFStatistika& s = *t.s;
    EXPECT_EQ(s.UlozenyGraf, 5);
    ASSERT_EQ(s.CGraf->count(), 11);
    EXPECT_EQ(s.CGraf->itemText(0).toStdString(), "(nezobrazovat)");
    EXPECT_EQ(s.CGraf->currentIndex(), 1);
    EXPECT_EQ(s.LBarva2->text().toStdString(), "Průměrná rychlost [km/h]");
    for (QWidget* skryty : std::initializer_list<QWidget*>{s.LCervenyGraf, s.CGraf, s.LPouzeProKolo, s.CKolo, s.LBarva2, s.PBarva2})
        EXPECT_FALSE(skryty->isVisible()) << skryty->objectName().toStdString();
    EXPECT_TRUE(s.LBarva1->isVisible());
    ASSERT_EQ(s.CMesic->count(), 12);
    EXPECT_EQ(s.CMesic->itemText(4).toStdString(), "Květen");
    EXPECT_EQ(s.CMesic->currentIndex(), QDate::currentDate().month() - 1);
    ASSERT_EQ(s.CKolo->count(), 2);
    EXPECT_EQ(s.CKolo->itemText(1).toStdString(), "Silniční");
    EXPECT_EQ(s.CSRok1->value(), QDate::currentDate().year());
    EXPECT_EQ(s.DTDatum->date(), QDate::currentDate());
    // The chart of the opening: one year, the speed in red.
    EXPECT_EQ(s.Graf.PocetSloupcu, 1);
    EXPECT_TRUE(Obsahuje(t.Texty(), "10"));
    EXPECT_EQ(s.IGraf->width(), 70);
    EXPECT_EQ(s.IOsa->width(), s.Panel6->width());
    // The chart fills the box's height and follows the window's.
    const int vyska = s.Graf.Graf.height();
    EXPECT_EQ(vyska, s.SB->viewport()->height());
    s.resize(s.width(), s.height() + 10);
    QApplication::processEvents();
    EXPECT_EQ(s.Graf.Graf.height(), s.SB->viewport()->height());
    EXPECT_GT(s.Graf.Graf.height(), vyska);
}

// The modes through their radio buttons, the "up to" box and its day, the years and the month.
TEST(OknoStatistiky, ModesAndTheUpToDayRecomputeTheChart)
{
    TStatistika t;
    t.Vylet(3, 5, 2021, 30, 10);
    t.Vylet(20, 5, 2021, 30, 30);
    t.Vylet(15, 6, 2021, 12, 24);
    t.Vylet(16, 6, 2020, 8, 16);
    t.Otevri();
    TFStatistika& s = *t.s;
    s.CSRok1->setValue(2021);
    s.CSRok2->setValue(2021);
    s.DTDatum->setDate(QDate(2000, 6, 15));
    EXPECT_EQ(s.Graf.PocetSloupcu, 2) << "the day alone does not count while the box is off";

    s.CBKDatu->click();
    EXPECT_EQ(s.Graf.PocetSloupcu, 1) << "16 June 2020 no longer counts";
    EXPECT_TRUE(Obsahuje(t.Texty(), "72"));
    EXPECT_TRUE(Obsahuje(t.Texty(), "2021"));
    EXPECT_FALSE(Obsahuje(t.Texty(), "2020"));
    s.DTDatum->setDate(QDate(2000, 6, 16));
    EXPECT_EQ(s.Graf.PocetSloupcu, 2) << "16 June counts again";

    s.RBRocni->click();
    EXPECT_EQ(s.Graf.PocetSloupcu, 2);
    // May: 60 km over 4 hours, 15 km/h, not the plain mean 20.
    EXPECT_TRUE(Obsahuje(t.Texty(), "60"));
    EXPECT_TRUE(Obsahuje(t.Texty(), "15"));
    EXPECT_TRUE(Obsahuje(t.Texty(), "Květen"));
    EXPECT_TRUE(Obsahuje(t.Texty(), "Červen"));
    s.CSRok1->setValue(2020);
    EXPECT_EQ(s.Graf.PocetSloupcu, 1);

    s.RBMesicni->click();
    s.CMesic->setCurrentIndex(4);
    EXPECT_EQ(s.Graf.PocetSloupcu, 2);
    EXPECT_TRUE(Obsahuje(t.Texty(), "3. květen"));
    EXPECT_TRUE(Obsahuje(t.Texty(), "20. květen"));
    // A month without trips: a white chart.
    s.CMesic->setCurrentIndex(7);
    EXPECT_EQ(s.Graf.PocetSloupcu, 0);
    const QImage bila = s.IGraf->pixmap().toImage();
    for (int y = 0; y < bila.height(); ++y)
        ASSERT_EQ(bila.pixelColor(0, y), QColor(Qt::white)) << y;
    EXPECT_TRUE(s.Graf.NapisyOsy.empty());
}

// The picture export through the button: the strip and the chart side by side, saved by the
// name's end, the folder kept under its own section; a picture that cannot be written is reported
// and the chart stays as drawn.
TEST(OknoStatistiky, ExportThroughTheButtonKeepsTheFolder)
{
    TStatistika t;
    t.Vylet(3, 5, 2020, 30, 10);
    t.Vylet(3, 5, 2021, 45.6, 19.87);
    t.Otevri();
    TFStatistika& s = *t.s;
    const QSize velikost(s.Graf.Osa.width() + s.Graf.Graf.width(), s.Graf.Osa.height());
    {
        okno::TUzivatel u(0, QString::fromStdString((t.d / "graf.png").string()));
        s.BExportDoObrazku->click();
        ASSERT_EQ(u.Videl.size(), 1u);
        EXPECT_EQ(u.Videl[0].text, "SPD");
    }
    EXPECT_FALSE(fs::exists(t.d / "graf.png"));
    const QImage obraz(QString::fromStdString((t.d / "graf.png.bmp").string()));
    ASSERT_FALSE(obraz.isNull());
    EXPECT_EQ(obraz.size(), velikost);
    EXPECT_EQ(obraz.pixelColor(s.Graf.Osa.width() + 5, s.Graf.Osa.height() - 21), s.Graf.Graf.pixelColor(5, s.Graf.Osa.height() - 21));
    EXPECT_EQ(platform::TRegistr().ReadCesta("FStatisika", "AdresarUlozeni", ""), t.d.path().string());

    s.SEKomprese->setValue(50);
    {
        okno::TUzivatel u(0, QString::fromStdString((t.d / "graf.JPG").string()));
        s.BExportDoObrazku->click();
    }
    EXPECT_EQ(testsupport::readFile(t.d / "graf.JPG").substr(0, 2), "\xFF\xD8");

    // A picture whose file cannot be written: a folder stands in its place.
    fs::create_directory(t.d / "cil.png.bmp");
    const QImage predtim = s.IGraf->pixmap().toImage();
    const int sloupcu = s.Graf.PocetSloupcu;
    {
        okno::TUzivatel u(0, QString::fromStdString((t.d / "cil.png").string()));
        s.BExportDoObrazku->click();
        ASSERT_EQ(u.Videl.size(), 2u);
        EXPECT_TRUE(u.Videl[1].zprava);
        EXPECT_EQ(u.Videl[1].ikona, TFZprava::IkonaChyba);
        EXPECT_NE(u.Videl[1].text.find("Obrázek grafu se nepodařilo uložit"), std::string::npos) << u.Videl[1].text;
    }
    EXPECT_EQ(s.Graf.PocetSloupcu, sloupcu);
    EXPECT_EQ(s.IGraf->pixmap().toImage(), predtim);

    // Cancelling the dialog writes nothing.
    const auto pred = std::distance(fs::directory_iterator(t.d.path()), fs::directory_iterator());
    {
        okno::TUzivatel u(0);
        s.BExportDoObrazku->click();
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(t.d.path()), fs::directory_iterator()), pred);
}

// The chart entry goes into the settings at close and comes back at the next start.
TEST(OknoStatistiky, ChartEntryKeptInTheSettings)
{
    TStatistika t;
    t.Otevri();
    t.s->CGraf->setCurrentIndex(3);
    {
        platform::TRegistr reg;
        UlozNastaveniOken(reg);
    }
    EXPECT_EQ(platform::TRegistr().ReadInteger("FStatistika", "Graf", -1), 3);
    platform::TRegistr().WriteInteger("FStatistika", "Graf", 7);
    NactiNastaveniOken(platform::TRegistr());
    EXPECT_EQ(t.s->UlozenyGraf, 7);
    // The red legend follows a chosen entry and hides again for entry 0.
    t.s->CGraf->setCurrentIndex(2);
    EXPECT_TRUE(t.s->LBarva2->isVisible());
    EXPECT_EQ(t.s->LBarva2->text(), t.s->CGraf->itemText(2));
    t.s->CGraf->setCurrentIndex(0);
    EXPECT_FALSE(t.s->LBarva2->isVisible());
    EXPECT_FALSE(t.s->PBarva2->isVisible());
}
