// The route paths' properties: the dialog's reset and its OK button, and the editing menu's
// command over a route found in the main window, cancelled and confirmed, undone in one step.
#include "app/VlastnostiCest.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include "app/Unit1Seznamy.h"
#include "mapview/Piktogramy.h"
#include "model/NazvyKonstant.h"
#include "model/Zurnal.h"
#include "tests/app/Unit1Okno.h"

TEST(VlastnostiCestOkno, OkIsEnabledOnlyByAChangeOfThePropertiesAtEveryOpening)
{
    TNazvyKonstant nazvy;
    nazvy.NastavVestavene();
    TFCesty f(nullptr, &ILItinerar());
    f.Priprav(nazvy);
    f.show();
    ASSERT_EQ(f.CVlastnosti->count(), 35);
    EXPECT_EQ(f.CVlastnosti->currentIndex(), -1);
    EXPECT_EQ(f.CVlastnosti->itemText(13), QString::fromUtf8("Modrá pěší"));
    EXPECT_EQ(f.CVlastnosti->itemText(25), QString::fromUtf8("Červená běžecká"));
    auto* model = qobject_cast<QStandardItemModel*>(f.CVlastnosti->model());
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->item(24)->isEnabled());
    EXPECT_TRUE(model->item(25)->isEnabled());
    EXPECT_FALSE(f.BOK->isEnabled());
    EXPECT_TRUE(f.RBPridat->isChecked());
    // Switching the action alone changes nothing.
    QTest::mouseClick(f.RBOdebrat, Qt::LeftButton);
    EXPECT_FALSE(f.BOK->isEnabled());
    QTest::keyClicks(f.EPoznamka, "a|b");
    EXPECT_TRUE(f.BOK->isEnabled());
    EXPECT_EQ(f.EPoznamka->text(), QStringLiteral("ab")); // no '|' in a word
    const TZmenaCest z = f.Zmena();
    EXPECT_FALSE(z.Pridat);
    EXPECT_EQ(z.Poznamka, "ab");
    EXPECT_EQ(z.Polozka, -1);

    // The next opening starts over.
    f.CBSmer->setChecked(true);
    f.Priprav(nazvy);
    EXPECT_FALSE(f.BOK->isEnabled());
    EXPECT_TRUE(f.RBPridat->isChecked());
    EXPECT_FALSE(f.CBSmer->isChecked());
    EXPECT_TRUE(f.EPoznamka->text().isEmpty());
    QTest::mouseClick(f.CBSmer, Qt::LeftButton);
    EXPECT_TRUE(f.BOK->isEnabled());
}

TEST(VlastnostiCestOkno, TheEditingMenuCommandChangesTheRoutesPathsAsOneUndoStep)
{
    okno::TOkno t;
    t.OtevriOblast();
    TForm1& w = *t.w;
    EXPECT_FALSE(w.MVlastnostiCest->isEnabled());
    // A route over the two ends of a path and on to a third place.
    THrana* prvni = w.Oblast->Hrany->VratPrvni();
    TUzel* a = prvni->VratUzel(1);
    TUzel* b = prvni->VratUzel(2);
    TUzel* c = nullptr;
    for (THrana* h : b->Hrany())
        if (h != prvni) {
            c = h->VratUzel(1) == b ? h->VratUzel(2) : h->VratUzel(1);
            break;
        }
    ASSERT_NE(c, nullptr);
    FNast->Trasa.Typ.fill(true);
    FNast->Trasa.PouzeZnaceneCesty = false;
    ASSERT_TRUE(w.PridejPruchoziMisto(0, a));
    ASSERT_TRUE(w.PridejPruchoziMisto(1, b));
    ASSERT_TRUE(w.PridejPruchoziMisto(2, c));
    w.BNajdiTrasu->click();
    QApplication::processEvents();
    ASSERT_NE(w.Trasa, nullptr);
    EXPECT_TRUE(w.MVlastnostiCest->isEnabled());
    const std::vector<THrana*> cesty = CestyTrasy(*w.Trasa);
    ASSERT_GE(cesty.size(), 2u);
    std::vector<std::string> pred;
    for (THrana* h : cesty)
        pred.push_back(h->PrevedNaText());
    const auto report = w.Oblast->Report;

    // Cancel: nothing, not even a bracket that a later edit would find.
    okno::Potom(FCesty, [] { FCesty->BStorno->click(); });
    w.MVlastnostiCest->trigger();
    EXPECT_EQ(w.Oblast->Report, report);
    EXPECT_FALSE(w.BZpet->isEnabled());

    // "Modrá pěší" added and a word in the names of every path.
    okno::Potom(FCesty, [] {
        FCesty->CVlastnosti->setCurrentIndex(13);
        QTest::keyClicks(FCesty->ENazev, "Hrebenovka");
        FCesty->BOK->click();
    });
    w.MVlastnostiCest->trigger();
    QApplication::processEvents();
    ASSERT_NE(w.Trasa, nullptr);
    for (THrana* h : CestyTrasy(*w.Trasa)) {
        EXPECT_TRUE(h->SeznamPesi.Obsahuje(2));
        EXPECT_NE(std::string(h->Nazev.view()).find("Hrebenovka"), std::string::npos);
    }
    ASSERT_GE(w.Oblast->Report.size(), report.size() + 4);
    EXPECT_EQ(w.Oblast->Report[report.size()], ZurnalZacatek);
    EXPECT_EQ(w.Oblast->Report.back(), ZurnalKonec);
    EXPECT_TRUE(w.BZpet->isEnabled());
    EXPECT_TRUE(w.BUlozitOblast->isEnabled());
    EXPECT_FALSE(w.BVpred->isEnabled());

    // One undo takes every path back.
    int druh = 0;
    Zpet(*w.Oblast, w.Trasa, druh);
    EXPECT_EQ(w.Oblast->IndexReportu, static_cast<int>(report.size()) - 1);
    for (std::size_t i = 0; i < cesty.size(); ++i)
        EXPECT_EQ(w.Oblast->Hrany->NajdiPodleID(cesty[i]->ID)->PrevedNaText(), pred[i]);
}
