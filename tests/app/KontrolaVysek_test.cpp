// The review windows of place heights and of path lengths and profiles, against the local
// elevation service: the rows, checking by difference (a cancelled box changes nothing), the
// replacement (no journal line, the change flag set), rows the service did not answer, and the
// double click into the item's dialog.
#include "app/KontrolaVysek.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "app/Zprava.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "tests/app/Unit1Okno.h"
#include "tests/gps/VyskovyServer.h"
#include "tests/model/MalaOblast.h"

namespace {

TSluzbaVysek sluzba(const vyskovyserver::Server& s)
{
    TSluzbaVysek v;
    v.Adresa = s.Adresa();
    v.Klic = "AIzaTestKey0123456789abcdefghijklmnopqr";
    v.Limity.SouborCa = s.SouborCa();
    v.Limity.PripojeniMs = 5000;
    v.Limity.CelkemMs = 20000;
    v.PauzaMs = 0;
    return v;
}

// Answers the next threshold box with a text, or cancels it when the text is null.
void OdpovezVstupu(const char* text)
{
    auto* t = new QTimer;
    t->setInterval(5);
    QObject::connect(t, &QTimer::timeout, [t, text] {
        auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        t->stop();
        t->deleteLater();
        if (text) {
            d->setTextValue(QString::fromUtf8(text));
            d->accept();
        } else {
            d->reject();
        }
    });
    t->start();
}

std::vector<bool> oznaceni(const TFRevizeVysek& f)
{
    std::vector<bool> v;
    for (int k = 0; k < f.Seznam()->topLevelItemCount(); ++k)
        v.push_back(f.Seznam()->topLevelItem(k)->checkState(0) == Qt::Checked);
    return v;
}

// Places whose stored heights differ from the service's (ten times the latitude) by 0, 2.7,
// 50 and 150 m, and a tourist stamp.
struct Mista {
    okno::TOkno t;
    vyskovyserver::Server s;
    TOblast o;
    Mista()
    {
        mala::misto(o, 1, "Alfa", 16.0, 50.0, 500, 2);
        mala::misto(o, 2, "Beta", 16.1, 51.5, 512.3, 2);
        mala::misto(o, 3, "Gama", 16.2, 50.0, 550, 21);
        mala::misto(o, 4, "Delta", 16.3, 50.0, 650, 1);
        mala::misto(o, 5, "Znamka", 16.4, 50.0, 17, 81);
        FSrtm->SluzbaVysek = [this] { return sluzba(s); };
    }
    void nactiAUkaz()
    {
        FSrtm->Napln(PorovnejVyskyMist(o, sluzba(s)));
        FSrtm->Priprav(nullptr, &o, nullptr);
        FSrtm->show();
    }
};

} // namespace

TEST(KontrolaVysekOkno, PlaceRowsAndCheckingByDifferenceWhereACancelledBoxChangesNothing)
{
    Mista m;
    SKIP_WITHOUT_SERVER(m.s);
    m.nactiAUkaz();
    QTreeWidget* l = FSrtm->LVUzly;
    ASSERT_EQ(l->topLevelItemCount(), 4); // the stamp is left out
    // Sorted by name.
    EXPECT_EQ(l->topLevelItem(0)->text(0).toStdString(), "Alfa");
    EXPECT_EQ(l->topLevelItem(1)->text(0).toStdString(), "Beta");
    EXPECT_EQ(l->topLevelItem(1)->text(3).toStdString(), "515");
    EXPECT_NEAR(l->topLevelItem(1)->text(4).toDouble(), 2.7, 1e-9);
    EXPECT_FALSE(FSrtm->LNezjistene->isVisible());

    FSrtm->Button1->click();
    EXPECT_EQ(oznaceni(*FSrtm), (std::vector<bool>{true, true, true, true}));
    OdpovezVstupu(nullptr);
    FSrtm->Button5->click();
    EXPECT_EQ(oznaceni(*FSrtm), (std::vector<bool>{true, true, true, true}));
    // The difference equal to the threshold is checked.
    OdpovezVstupu("50");
    FSrtm->Button5->click();
    // Alfa 0, Beta 2.7, Delta 150, Gama 50.
    EXPECT_EQ(oznaceni(*FSrtm), (std::vector<bool>{true, true, false, true}));
    OdpovezVstupu("0");
    FSrtm->Button5->click();
    EXPECT_EQ(oznaceni(*FSrtm), (std::vector<bool>{true, false, false, false}));
    OdpovezVstupu("");
    FSrtm->Button5->click();
    EXPECT_EQ(oznaceni(*FSrtm), (std::vector<bool>{true, false, false, false}));
    okno::Potom(FZprava, [] { FZprava->B1Click(); });
    OdpovezVstupu("abc");
    FSrtm->Button5->click();
    EXPECT_EQ(oznaceni(*FSrtm), (std::vector<bool>{true, false, false, false}));
    FSrtm->Button2->click();
    EXPECT_EQ(oznaceni(*FSrtm), (std::vector<bool>{false, false, false, false}));

    // Sorting by the difference, then reversed.
    FSrtm->ColumnClick(4);
    EXPECT_EQ(l->topLevelItem(0)->text(0).toStdString(), "Alfa");
    EXPECT_EQ(l->topLevelItem(3)->text(0).toStdString(), "Delta");
    FSrtm->ColumnClick(4);
    EXPECT_EQ(l->topLevelItem(0)->text(0).toStdString(), "Delta");
    FSrtm->close();
}

TEST(KontrolaVysekOkno, ReplacingHeightsSetsTheChangeFlagAndWritesNoJournalLine)
{
    Mista m;
    SKIP_WITHOUT_SERVER(m.s);
    m.nactiAUkaz();
    OdpovezVstupu("50");
    FSrtm->Button5->click();
    // "No" to the question keeps everything.
    okno::Potom(FZprava, [] { FZprava->B2Click(); });
    FSrtm->Button3->click();
    EXPECT_FALSE(FSrtm->Zmeneno());
    EXPECT_EQ(m.o.Uzly->NajdiPodleID(2)->Vyska, 512.3);
    okno::Potom(FZprava, [] { FZprava->B1Click(); });
    FSrtm->Button3->click();
    EXPECT_TRUE(FSrtm->Zmeneno());
    EXPECT_FALSE(FSrtm->isVisible());
    EXPECT_EQ(m.o.Uzly->NajdiPodleID(2)->Vyska, 515);
    EXPECT_EQ(m.o.Uzly->NajdiPodleID(3)->Vyska, 500);
    EXPECT_EQ(m.o.Uzly->NajdiPodleID(4)->Vyska, 650); // its difference was above 50
    EXPECT_TRUE(m.o.Report.empty());
    // With no row checked a replacement still reports a change.
    m.nactiAUkaz();
    okno::Potom(FZprava, [] { FZprava->B1Click(); });
    FSrtm->Button3->click();
    EXPECT_TRUE(FSrtm->Zmeneno());
}

TEST(KontrolaVysekOkno, RowsTheServiceDidNotAnswerAreMarkedAndCannotBeCheckedOrReplaced)
{
    Mista m;
    SKIP_WITHOUT_SERVER(m.s);
    // One height for four places.
    m.s.Odpoved(1, "<ElevationResponse><result><elevation>505</elevation></result></ElevationResponse>");
    m.nactiAUkaz();
    QTreeWidget* l = FSrtm->LVUzly;
    EXPECT_TRUE(FSrtm->LNezjistene->isVisible());
    EXPECT_NE(FSrtm->LNezjistene->text().indexOf(QStringLiteral("3")), -1);
    int nezjistene = 0;
    for (int k = 0; k < l->topLevelItemCount(); ++k) {
        QTreeWidgetItem* p = l->topLevelItem(k);
        if (p->text(3) == QString::fromUtf8("nezjištěno")) {
            ++nezjistene;
            EXPECT_FALSE(p->flags() & Qt::ItemIsUserCheckable);
        }
    }
    EXPECT_EQ(nezjistene, 3);
    FSrtm->Button1->click();
    EXPECT_EQ(FSrtm->OznaceneRadky().size(), 1u);
    okno::Potom(FZprava, [] { FZprava->B1Click(); });
    FSrtm->Button3->click();
    EXPECT_EQ(m.o.Uzly->NajdiPodleID(1)->Vyska, 505);
    for (int id : {2, 3, 4})
        EXPECT_NE(m.o.Uzly->NajdiPodleID(id)->Vyska, 0);
    EXPECT_EQ(m.o.Uzly->NajdiPodleID(2)->Vyska, 512.3);
}

TEST(KontrolaVysekOkno, ADoubleClickOpensThePlaceAndAConfirmedEditRefreshesItsRow)
{
    Mista m;
    SKIP_WITHOUT_SERVER(m.s);
    m.nactiAUkaz();
    bool potvrdit = false;
    std::vector<int> otevrena;
    FSrtm->OtevriMisto = [&](TOblast*, TUzel* u, TStat*, TNazvyKonstant*) {
        otevrena.push_back(u->ID);
        if (potvrdit) {
            u->Nazev = "Omega";
            u->Vyska = 600;
            u->ZemSirka = 52.0;
        }
        return potvrdit;
    };
    QTreeWidget* l = FSrtm->LVUzly;
    auto klik = [&](int k) { emit l->itemDoubleClicked(l->topLevelItem(k), 0); };
    klik(0);
    EXPECT_EQ(otevrena, (std::vector<int>{1}));
    EXPECT_FALSE(FSrtm->Zmeneno());
    potvrdit = true;
    klik(0);
    EXPECT_TRUE(FSrtm->Zmeneno());
    // The row keeps its name text, shows the new height and a fresh one from the service.
    QTreeWidgetItem* p = nullptr;
    for (int k = 0; k < l->topLevelItemCount(); ++k)
        if (l->topLevelItem(k)->text(1) == QStringLiteral("1"))
            p = l->topLevelItem(k);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text(0).toStdString(), "Alfa");
    EXPECT_EQ(p->text(2).toStdString(), "600");
    EXPECT_EQ(p->text(3).toStdString(), "520");
    EXPECT_EQ(p->text(4).toStdString(), "80");
    // The place went back into the list in order of its new name: after Gama, before Znamka.
    const auto mista = mala::mista(m.o);
    ASSERT_EQ(mista.size(), 5u);
    EXPECT_EQ(mista[3]->ID, 1);
    FSrtm->close();
}

TEST(KontrolaVysekOkno, AnAreaOfStampsAsksNothingAndShowsAnEmptyReview)
{
    okno::TOkno t;
    vyskovyserver::Server s;
    SKIP_WITHOUT_SERVER(s);
    TOblast o;
    mala::misto(o, 1, "Z", 16, 49, 3, 81);
    FSrtm->SluzbaVysek = [&] { return sluzba(s); };
    int radku = -1;
    okno::Potom(FSrtm, [&] {
        radku = FSrtm->LVUzly->topLevelItemCount();
        FSrtm->Button4->click();
    });
    EXPECT_FALSE(FSrtm->Porovnej(&o, nullptr, nullptr, nullptr));
    EXPECT_EQ(radku, 0);
    EXPECT_TRUE(s.Pozadavky().empty());
}

TEST(KontrolaVysekOkno, PathRowsCheckTheDifferentOnesAndReplaceLengthAndProfile)
{
    okno::TOkno t;
    vyskovyserver::Server s;
    SKIP_WITHOUT_SERVER(s);
    TOblast o;
    TUzel* a = mala::misto(o, 1, "A", 16.00, 49.00);
    TUzel* b = mala::misto(o, 2, "B", 16.02, 49.01);
    THrana* h = mala::cesta(o, 6, a, b, 3.0, {{16.01, 49.02}}, {{0.5, 300}});
    // A path already as the service and its shape give it: its row is left unchecked.
    THrana* stejna = mala::cesta(o, 7, a, b, 1.0, {}, {});
    stejna->Delka = std::stod(PorovnejCesty(o, 10, TSluzbaVysek{}).Radky[1].NovaDelkaText());
    FSrtmHran->SluzbaVysek = [&] { return sluzba(s); };
    FSrtmHran->Napln(PorovnejCesty(o, 10, sluzba(s)));
    FSrtmHran->Priprav(nullptr, &o, nullptr);
    FSrtmHran->show();
    QTreeWidget* l = FSrtmHran->LVHrany;
    ASSERT_EQ(l->topLevelItemCount(), 2);
    EXPECT_EQ(l->topLevelItem(0)->text(0).toStdString(), "6");
    EXPECT_EQ(l->topLevelItem(0)->text(1).toStdString(), "A");
    EXPECT_EQ(l->topLevelItem(0)->text(5).toStdString(), "0.5\\300");
    FSrtmHran->Button1->click();
    FSrtmHran->Button5->click();
    EXPECT_EQ(oznaceni(*FSrtmHran), (std::vector<bool>{true, false}));
    const TRadekCesty& r = FSrtmHran->Radky()[0];
    const double novaDelka = r.NovaDelka;
    okno::Potom(FZprava, [] { FZprava->B1Click(); });
    FSrtmHran->Button3->click();
    EXPECT_TRUE(FSrtmHran->Zmeneno());
    EXPECT_EQ(h->Delka, novaDelka);
    ASSERT_EQ(h->Profil->VratPocet(), 1);
    EXPECT_EQ(h->Profil->Body()[0]->y, 490); // ten times 49.02, in whole metres
    EXPECT_TRUE(o.Report.empty());
}

TEST(KontrolaVysekOkno, ThePathReviewUsesTheCoefficientAndAnEditedPathKeepsItsNewValues)
{
    okno::TOkno t;
    vyskovyserver::Server s;
    SKIP_WITHOUT_SERVER(s);
    TOblast o;
    TUzel* a = mala::misto(o, 1, "A", 16.00, 49.00);
    TUzel* b = mala::misto(o, 2, "B", 16.02, 49.01);
    THrana* h = mala::cesta(o, 6, a, b, 3.0, {{16.01, 49.02}}, {{0.5, 300}});
    FSrtmHran->SluzbaVysek = [&] { return sluzba(s); };
    const double bez = PorovnejCesty(o, 0, TSluzbaVysek{}).Radky[0].NovaDelka;
    QString novaDelka, novyProfil;
    bool potvrdit = true;
    FSrtmHran->OtevriCestu = [&](TOblast*, THrana* c, TStat*, TNazvyKonstant*) {
        c->Delka = 7.5;
        c->Profil->SmazVse();
        return potvrdit;
    };
    okno::Potom(FSrtmHran, [&] {
        QTreeWidget* l = FSrtmHran->LVHrany;
        novaDelka = l->topLevelItem(0)->text(4);
        novyProfil = l->topLevelItem(0)->text(6);
        emit l->itemDoubleClicked(l->topLevelItem(0), 0);
        EXPECT_EQ(l->topLevelItem(0)->text(3).toStdString(), "7.5");
        EXPECT_EQ(l->topLevelItem(0)->text(5).toStdString(), "");
        // The new values stay as they were computed.
        EXPECT_EQ(l->topLevelItem(0)->text(4), novaDelka);
        EXPECT_EQ(l->topLevelItem(0)->text(6), novyProfil);
        FSrtmHran->Button4->click();
    });
    // Closed without a replacement, the edit through the path dialog still counts as a change.
    EXPECT_TRUE(FSrtmHran->Porovnej(&o, nullptr, nullptr, 10, nullptr));
    EXPECT_NEAR(novaDelka.toDouble(), bez * 1.1, 0.0015);
    EXPECT_EQ(h->Delka, 7.5);
    EXPECT_TRUE(o.Report.empty());
}
