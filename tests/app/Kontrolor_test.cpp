// The map checker window driven through its buttons, list and header: the run, the double click
// that opens a row's object and reports a change only when the journal grew, sorting, the limits'
// keys and the window-settings keys.
#include "app/Kontrolor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "app/Cesta.h"
#include "app/Misto.h"
#include "app/Unit1Seznamy.h"
#include "mapview/Piktogramy.h"
#include "model/Data.h"
#include "model/NazvyKonstant.h"
#include "model/Trasa.h"
#include "model/Zurnal.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/NastaveniOken.h"
#include "tests/app/Unit1Okno.h"
#include "tests/model/MalaOblast.h"
#include "tests/support/DocasneNastaveni.h"

namespace {

// An area with a path of kind 0, a place without paths of kind 1, an unassigned medium and an
// incomplete stored route; paths 9 and 10 for the order of IDs as text.
struct Oblast {
    TOblast o;
    TUzel* a;
    TUzel* sam;
    THrana* h9;
    TNazvyKonstant nazvy;
    Oblast()
    {
        o.Soubor = "3";
        a = mala::misto(o, 1, "A", 16.0, 49.0, 300, 2);
        TUzel* b = mala::misto(o, 2, "B", 16.01, 49.0, 300, 2);
        sam = mala::misto(o, 3, "Rozcestí", 16.02, 49.0, 300, 1);
        h9 = mala::cesta(o, 9, a, b, 1.0);
        mala::cesta(o, 10, b, a, 1.0)->Typ = 4;
        auto* m = new TData;
        m->ID = 5;
        o.Media->Pridej(m);
        o.Trasy = std::make_unique<TUkazateleNaTrasy>();
        auto* t = new TTrasa;
        t->ID = 8;
        t->Kompletni = false;
        o.Trasy->Pridej(t);
        nazvy.NastavVestavene();
    }
};

std::vector<std::string> sloupec(const TFKontrolor& f, int c)
{
    std::vector<std::string> v;
    for (int i = 0; i < f.LVChyby->Model()->VratPocet(); ++i)
        v.push_back(f.LVChyby->Model()->Text(i, c).toStdString());
    return v;
}

int radek(const TFKontrolor& f, const std::string& id)
{
    const auto s = sloupec(f, 0);
    const auto it = std::find(s.begin(), s.end(), id);
    return it == s.end() ? -1 : static_cast<int>(it - s.begin());
}

void dvojklik(TFKontrolor& f, int r)
{
    const QModelIndex i = f.LVChyby->model()->index(r, 0);
    f.LVChyby->setCurrentIndex(i);
    const QRect obdelnik = f.LVChyby->visualRect(i);
    // As the mouse does it: a click, then the second press that makes it a double click.
    QTest::mouseClick(f.LVChyby->viewport(), Qt::LeftButton, {}, obdelnik.center());
    QTest::mouseDClick(f.LVChyby->viewport(), Qt::LeftButton, {}, obdelnik.center());
    QApplication::processEvents();
}

} // namespace

TEST(KontrolorOkno, TheButtonRunsTheRulesAndADoubleClickOpensTheRowsObject)
{
    Oblast d;
    TFKontrolor f(nullptr, &ILItinerar());
    std::vector<std::string> otevreno;
    bool zapsat = false;
    f.OtevriMisto = [&](TOblast* o, TUzel* u, TStat*, TNazvyKonstant* n) {
        otevreno.push_back("misto " + std::to_string(u->ID));
        EXPECT_EQ(n, &d.nazvy);
        if (zapsat)
            PridejUpravu(*o, std::string(ZurnalUprava) + u->PrevedNaText() + std::string(ZurnalOddelovac) + u->PrevedNaText());
    };
    f.OtevriCestu = [&](TOblast*, THrana* h, TStat*, TNazvyKonstant*) { otevreno.push_back("cesta " + std::to_string(h->ID)); };
    f.OtevriMedia = [&](TOblast*) { otevreno.push_back("media"); };
    f.Priprav(&d.o, nullptr, &d.nazvy);
    f.show();
    QTest::mouseClick(f.BKontrola, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(sloupec(f, 0), (std::vector<std::string>{"Cesta 9", "Místo 3", "Médium 5", "Trasa 8"}));
    EXPECT_EQ(sloupec(f, 2)[0], "Není vybrán druh cesty");
    EXPECT_EQ(f.Progress->value(), 0);

    // Rows of the route and the media item, then the path: only the objects' own dialogs open.
    dvojklik(f, radek(f, "Trasa 8"));
    EXPECT_TRUE(otevreno.empty());
    dvojklik(f, radek(f, "Médium 5"));
    dvojklik(f, radek(f, "Cesta 9"));
    EXPECT_EQ(otevreno, (std::vector<std::string>{"media", "cesta 9"}));
    // A dialog that wrote nothing leaves the map unchanged; one that wrote a line changes it.
    dvojklik(f, radek(f, "Místo 3"));
    EXPECT_FALSE(f.Zmeneno());
    zapsat = true;
    dvojklik(f, radek(f, "Místo 3"));
    EXPECT_TRUE(f.Zmeneno());
    EXPECT_EQ(otevreno.back(), "misto 3");
    // The row stays until the next run.
    EXPECT_EQ(f.LVChyby->Model()->VratPocet(), 4);
    // A new opening clears the flag and the list.
    f.Priprav(&d.o, nullptr, &d.nazvy);
    EXPECT_FALSE(f.Zmeneno());
    EXPECT_EQ(f.LVChyby->Model()->VratPocet(), 0);
}

TEST(KontrolorOkno, AHeaderClickSortsByThatColumnAsTextAndASecondOneReverses)
{
    Oblast d;
    d.h9->Typ = 1;
    d.h9->Delka = 11;
    d.o.Hrany->NajdiPodleID(10)->Delka = 12;
    TFKontrolor f(nullptr, &ILItinerar());
    f.Priprav(&d.o, nullptr, &d.nazvy);
    f.show();
    f.BKontrola->click();
    ASSERT_EQ(sloupec(f, 0)[0], "Cesta 9");
    ASSERT_EQ(sloupec(f, 0)[1], "Cesta 10");
    auto klik = [&](int s) {
        const QHeaderView* h = f.LVChyby->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(s) + 5, h->height() / 2));
        QApplication::processEvents();
    };
    klik(0);
    EXPECT_EQ(f.RaditSloupec, 0);
    EXPECT_FALSE(f.RaditVzestupne); // column 0 was the sort column
    klik(0);
    EXPECT_TRUE(f.RaditVzestupne);
    const auto s = sloupec(f, 0);
    // "10" sorts before "9".
    EXPECT_LT(std::find(s.begin(), s.end(), "Cesta 10"), std::find(s.begin(), s.end(), "Cesta 9"));
    klik(3);
    EXPECT_EQ(f.RaditSloupec, 3);
    EXPECT_TRUE(f.RaditVzestupne);
    const auto detail = sloupec(f, 3);
    EXPECT_TRUE(std::is_sorted(detail.begin(), detail.end(), [](const std::string& a, const std::string& b) {
        return QString::localeAwareCompare(QString::fromStdString(a), QString::fromStdString(b)) < 0;
    }));
    // A double click after sorting still opens the row it shows.
    std::string otevrena;
    f.OtevriCestu = [&](TOblast*, THrana* h, TStat*, TNazvyKonstant*) { otevrena = std::to_string(h->ID); };
    dvojklik(f, radek(f, "Cesta 10"));
    EXPECT_EQ(otevrena, "10");
}

TEST(KontrolorOkno, TheLimitsTakeDigitsAndBackspaceOnlyAndTheirRanges)
{
    TFKontrolor f;
    f.show();
    EXPECT_EQ(f.Limity().MaxSklon, 30);
    EXPECT_EQ(f.SEMinVzdalenost->maximum(), 500);
    EXPECT_EQ(f.SEMinVyska->minimum(), -1000);
    f.SEMinVyska->setFocus();
    f.SEMinVyska->selectAll();
    QTest::keyClicks(f.SEMinVyska, "-7a5");
    EXPECT_EQ(f.SEMinVyska->value(), 75);
    QTest::keyClick(f.SEMinVyska, Qt::Key_Backspace);
    EXPECT_EQ(f.SEMinVyska->value(), 7);
    // A negative minimum comes from the spin buttons.
    f.SEMinVyska->setValue(0);
    QTest::keyClick(f.SEMinVyska, Qt::Key_Down);
    EXPECT_EQ(f.SEMinVyska->value(), -1);
    EXPECT_EQ(f.Limity().MinVyska, -1);
}

TEST(KontrolorOkno, TheLimitsAndTheSortAreKeptInTheWindowSettings)
{
    testsupport::DocasneNastaveni nastaveni;
    {
        platform::TRegistr reg;
        reg.WriteInteger("FKontrolor", "ChybyRaditSloupec", 2);
        reg.WriteBool("FKontrolor", "ChybyRaditVzestupne", false);
        reg.WriteInteger("FKontrolor", "MaxSklon", 15);
        reg.WriteInteger("FKontrolor", "MinVzdalenost", 9999); // beyond the range: the largest value
        ASSERT_TRUE(reg.Sync());
    }
    auto w = std::make_unique<TForm1>();
    w->show();
    QApplication::processEvents();
    ASSERT_NE(FKontrolor, nullptr);
    EXPECT_EQ(FKontrolor->RaditSloupec, 2);
    EXPECT_FALSE(FKontrolor->RaditVzestupne);
    EXPECT_EQ(FKontrolor->SEMaxSklon->value(), 15);
    EXPECT_EQ(FKontrolor->SEMinVzdalenost->value(), 500);
    EXPECT_EQ(FKontrolor->SEMaxVyska->value(), 2500);
    FKontrolor->SEMaxDelka->setValue(20);
    FKontrolor->LVChybyColumnClick(0);
    w->close();
    QApplication::processEvents();
    platform::TRegistr reg;
    EXPECT_EQ(reg.ReadInteger("FKontrolor", "MaxDelka", -1), 20);
    EXPECT_EQ(reg.ReadInteger("FKontrolor", "MinVyska", -1), 1);
    EXPECT_EQ(reg.ReadInteger("FKontrolor", "ChybyRaditSloupec", -1), 0);
    EXPECT_TRUE(reg.ReadBool("FKontrolor", "ChybyRaditVzestupne", false));
    EXPECT_TRUE(reg.ValueExists("FKontrolor", "LVChyby0"));
}

// In the program the rows open the real dialogs: a place row the place dialog, a path row the
// path dialog; Cancel leaves the map unchanged, OK of the place dialog journals and changes it.
TEST(KontrolorOkno, InTheProgramARowOpensThePlaceOrPathDialog)
{
    okno::TOkno t;
    t.OtevriOblast();
    TForm1& w = *t.w;
    // A place of no kind and a path of no kind, so that both rows are there.
    TUzel* u = w.Oblast->Uzly->VratPrvni();
    u->Druh = 0;
    THrana* h = w.Oblast->Hrany->VratPrvni();
    h->Typ = 0;
    w.Oblast->Trasy = std::make_unique<TUkazateleNaTrasy>();
    FKontrolor->Priprav(w.Oblast, w.Stat, &w.Nazvy);
    FKontrolor->show();
    FKontrolor->BKontrola->click();
    const int misto = radek(*FKontrolor, "Místo " + std::to_string(u->ID));
    const int cesta = radek(*FKontrolor, "Cesta " + std::to_string(h->ID));
    ASSERT_GE(misto, 0);
    ASSERT_GE(cesta, 0);

    std::string otevreno;
    // The place dialog is made when first needed; here it must exist to be waited for.
    if (!FMisto)
        FMisto = new TFMisto(&w);
    okno::Potom(FCesta, [&] {
        otevreno = "cesta";
        FCesta->BStorno->click();
    });
    dvojklik(*FKontrolor, cesta);
    EXPECT_EQ(otevreno, "cesta");
    EXPECT_FALSE(FKontrolor->Zmeneno());
    okno::Potom(FMisto, [&] {
        otevreno = "misto";
        FMisto->BStorno->click();
    });
    dvojklik(*FKontrolor, misto);
    EXPECT_EQ(otevreno, "misto");
    EXPECT_FALSE(FKontrolor->Zmeneno());
    const std::size_t radku = w.Oblast->Report.size();
    okno::Potom(FMisto, [&] {
        FMisto->ENazev->setText(QStringLiteral("Nové jméno"));
        FMisto->BOK->click();
    });
    dvojklik(*FKontrolor, misto);
    EXPECT_GT(w.Oblast->Report.size(), radku);
    EXPECT_TRUE(FKontrolor->Zmeneno());
    FKontrolor->hide();
}
