// The map-object dialog's outline: points typed in the point dialog, inserted, selected and
// dragged on the preview, moved and deleted in the list, with the journal line of OK and its
// undo; the media window's sorting; the keys of both windows kept over a restart.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <cmath>

#include "app/Media.h"
#include "app/Objekt.h"
#include "app/PosuvnikOkna.h"
#include "app/ProfilTvar.h"
#include "app/Unit1.h"
#include "app/Zprava.h"
#include "editing/UpravaMista.h"
#include "mapview/Mapa.h"
#include "model/Data.h"
#include "model/Entita.h"
#include "model/Oblast.h"
#include "model/Zurnal.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "tests/app/Unit1Okno.h"
#include "tests/model/MalaOblast.h"

namespace {

// The rows of the shape list as (longitude, latitude), as the object's points are.
mala::Body Radky(const QTreeWidget* t)
{
    mala::Body v;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        v.emplace_back(t->topLevelItem(i)->text(2).toDouble(), t->topLevelItem(i)->text(1).toDouble());
    return v;
}

std::vector<int> VybraneRadky(const QTreeWidget* t)
{
    std::vector<int> v;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        if (t->topLevelItem(i)->isSelected())
            v.push_back(i);
    return v;
}

void VyberRadky(QTreeWidget* t, std::initializer_list<int> radky)
{
    t->clearSelection();
    for (int i : radky)
        t->topLevelItem(i)->setSelected(true);
}

// A picture pixel of the preview for a position.
QPoint Pixel(double delka, double sirka)
{
    int x = 0, y = 0;
    FObjekt->Nahled()->PrevedNaPixely(delka, sirka, x, y);
    return {x, y};
}

double Zaokrouhli6(double v) { return std::round(v * 1e6) / 1e6; }

// A double click as the system delivers it: press, release, the double click, release.
void DvojKlik(QWidget* w, QPoint p)
{
    QTest::mousePress(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    QMouseEvent dvojklik(QEvent::MouseButtonDblClick, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &dvojklik);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}

// An area of two places at its corners and a line object with three points.
struct TObjektOblast {
    okno::TOkno okno;
    TOblast o;
    TEntita* e = nullptr;
    TObjektOblast()
    {
        mala::misto(o, 1, "Jih", 15.8, 48.8);
        mala::misto(o, 2, "Sever", 17.8, 50.2);
        mala::objekt(o, 1, "Jiný");
        e = mala::objekt(o, 4, "Potok", {{16.10, 49.10}, {16.20, 49.12}, {16.30, 49.10}});
        e->Typ = TypLinie;
        e->Druh = 2;
        e->ZobrazeniNazvu = 3;
    }
};

} // namespace

TEST(ObjektBody, ThePointDialogAddsAndEditsRowsAndOkWritesOneLineThatUndoes)
{
    TObjektOblast t;
    const std::string pred = t.e->PrevedNaText();
    okno::Potom(FObjekt, [&] {
        ASSERT_NE(FObjekt->Nahled(), nullptr);
        EXPECT_TRUE(FObjekt->BTvarPridej->isVisible());
        // Added: a row at the end with the typed values, the object has the point at once and
        // the preview is fitted on the longer outline.
        okno::Potom(FProfilTvar, [] {
            FProfilTvar->E1->setText(QStringLiteral("49.3"));
            FProfilTvar->E2->setText(QStringLiteral("16.45"));
            QTest::mouseClick(FProfilTvar->BOK, Qt::LeftButton);
        });
        QTest::mouseClick(FObjekt->BTvarPridej, Qt::LeftButton);
        EXPECT_EQ(Radky(FObjekt->LVTvar), (mala::Body{{16.10, 49.10}, {16.20, 49.12}, {16.30, 49.10}, {16.45, 49.3}}));
        EXPECT_EQ(mala::body(*t.e->Body), Radky(FObjekt->LVTvar));
        EXPECT_TRUE(FObjekt->IMapa->rect().contains(Pixel(16.45, 49.3))) << "the preview shows the new point";
        // Edited: the dialog opens with the row's values; the row and the marker take the new ones.
        VyberRadky(FObjekt->LVTvar, {1});
        QString nabidnuto;
        okno::Potom(FProfilTvar, [&] {
            nabidnuto = FProfilTvar->E1->text() + QLatin1Char(' ') + FProfilTvar->E2->text();
            FProfilTvar->E1->setText(QStringLiteral("49.15"));
            QTest::mouseClick(FProfilTvar->BOK, Qt::LeftButton);
        });
        QTest::mouseClick(FObjekt->BTvarUprav, Qt::LeftButton);
        EXPECT_EQ(nabidnuto, QStringLiteral("49.12 16.2"));
        EXPECT_EQ(Radky(FObjekt->LVTvar)[1], (std::pair{16.2, 49.15}));
        EXPECT_EQ(mala::body(*t.e->Body)[1], (std::pair{16.2, 49.15}));
        EXPECT_TRUE(FObjekt->Nahled()->ZobrazitKliknutyBod);
        EXPECT_EQ(FObjekt->Nahled()->KliknutyBod.y, 49.15);
        // With two rows selected the edit does nothing.
        VyberRadky(FObjekt->LVTvar, {0, 2});
        QTest::mouseClick(FObjekt->BTvarUprav, Qt::LeftButton);
        EXPECT_EQ(QApplication::activeModalWidget(), FObjekt);
        QTest::mouseClick(FObjekt->BOK, Qt::LeftButton);
    });
    ASSERT_TRUE(FObjekt->Zobraz(RezimZmena, &t.o, nullptr, t.e, nullptr));
    const std::string po = t.e->PrevedNaText();
    ASSERT_EQ(t.o.Report.size(), 1u);
    EXPECT_EQ(t.o.Report[0], "UPRAVA " + pred + "@@@" + po);
    int druh = 0;
    Zpet(t.o, nullptr, druh);
    EXPECT_EQ(t.e->PrevedNaText(), pred) << "undo puts the three points back";
    Vpred(t.o, nullptr, druh);
    EXPECT_EQ(t.e->PrevedNaText(), po);
}

TEST(ObjektBody, ThePreviewIsFittedOnTheShownOutlineAndFollowsTheWindowsSize)
{
    TObjektOblast t;
    const auto vsechnyVidet = [&] {
        for (const auto& [x, y] : mala::body(*t.e->Body))
            if (!FObjekt->IMapa->rect().adjusted(5, 5, -5, -5).contains(Pixel(x, y)))
                return false;
        return true;
    };
    okno::Potom(FObjekt, [&] {
        const qreal dpr = FObjekt->IMapa->devicePixelRatioF();
        EXPECT_EQ(FObjekt->IMapa->Bitmapa.size(), FObjekt->IMapa->size() * dpr);
        EXPECT_EQ(FObjekt->Nahled()->VybranyObjekt, t.e) << "drawn highlighted";
        EXPECT_TRUE(vsechnyVidet());
        // A wider window: the picture takes the new size and the view stays.
        const QPoint pred = Pixel(16.2, 49.12);
        FObjekt->resize(FObjekt->width() + 120, FObjekt->height() + 40);
        QApplication::processEvents();
        EXPECT_EQ(FObjekt->IMapa->Bitmapa.size(), FObjekt->IMapa->size() * dpr);
        EXPECT_EQ(Pixel(16.2, 49.12), pred);
        // Two notches of the wheel zoom in two steps about the pointer.
        const double k = FObjekt->Nahled()->PixeluNaStupenX;
        QWheelEvent kolecko(QPointF(pred), FObjekt->IMapa->mapToGlobal(QPointF(pred)), QPoint(), QPoint(0, 240),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(FObjekt->IMapa, &kolecko);
        EXPECT_GT(FObjekt->Nahled()->PixeluNaStupenX, 1.3 * k) << "more than one step";
        EXPECT_LE((Pixel(16.2, 49.12) - pred).manhattanLength(), 4);
        FObjekt->BStorno->click();
    });
    EXPECT_FALSE(FObjekt->Zobraz(RezimZmena, &t.o, nullptr, t.e, nullptr));
    // In view mode the object is not highlighted.
    okno::Potom(FObjekt, [&] {
        EXPECT_EQ(FObjekt->Nahled()->VybranyObjekt, nullptr);
        EXPECT_TRUE(vsechnyVidet());
        FObjekt->BOK->click();
    });
    FObjekt->Zobraz(RezimProhlizeni, &t.o, nullptr, t.e, nullptr);
    EXPECT_EQ(FObjekt->Nahled(), nullptr) << "the preview goes with the closed dialog";
}

TEST(ObjektBody, ThePreviewInsertsADoubleClickedPointSelectsAPressedOneAndDragsTheMarker)
{
    TObjektOblast t;
    okno::Potom(FObjekt, [&] {
        QWidget* m = FObjekt->IMapa;
        // A double click by the middle of the first segment inserts a point between the first two.
        const QPoint a = Pixel(16.10, 49.10), b = Pixel(16.20, 49.12);
        const QPoint stred = (a + b) / 2 + QPoint(0, 3);
        DvojKlik(m, stred);
        ASSERT_EQ(FObjekt->LVTvar->topLevelItemCount(), 4);
        double x = 0, y = 0;
        FObjekt->Nahled()->PrevedNaSouradnice(stred.x(), stred.y(), x, y);
        EXPECT_EQ(Radky(FObjekt->LVTvar)[1], (std::pair{Zaokrouhli6(x), Zaokrouhli6(y)}));
        EXPECT_EQ(mala::body(*t.e->Body), Radky(FObjekt->LVTvar));
        EXPECT_EQ(VybraneRadky(FObjekt->LVTvar), (std::vector<int>{1})) << "only the new row is selected";
        ASSERT_TRUE(FObjekt->Nahled()->ZobrazitKliknutyBod);

        // A press on an outline point selects its row alone.
        QTest::mouseClick(m, Qt::LeftButton, {}, Pixel(16.30, 49.10) + QPoint(2, -2));
        EXPECT_EQ(VybraneRadky(FObjekt->LVTvar), (std::vector<int>{3}));

        // The marker of the selected point dragged: the point lands where the button came up,
        // rounded to 6 decimals.
        const QPoint z = Pixel(16.30, 49.10), cil = z + QPoint(-25, 30);
        QTest::mousePress(m, Qt::LeftButton, {}, z);
        QTest::mouseMove(m, z + QPoint(-10, 10));
        const QWidget* kruh = m->findChild<QWidget*>(QStringLiteral("KruhTazeni"));
        ASSERT_NE(kruh, nullptr);
        EXPECT_TRUE(kruh->isVisible()) << "a circle follows the dragged point";
        EXPECT_EQ(kruh->geometry().center(), z + QPoint(-10, 10));
        QTest::mouseRelease(m, Qt::LeftButton, {}, cil);
        FObjekt->Nahled()->PrevedNaSouradnice(cil.x(), cil.y(), x, y);
        const auto [dx, dy] = Radky(FObjekt->LVTvar)[3];
        EXPECT_NEAR(dx, x, 2e-6);
        EXPECT_NEAR(dy, y, 2e-6);
        EXPECT_EQ(FObjekt->LVTvar->topLevelItem(3)->text(2).size() - FObjekt->LVTvar->topLevelItem(3)->text(2).indexOf('.'),
                  7)
            << "6 decimals";
        EXPECT_EQ(mala::body(*t.e->Body)[3], Radky(FObjekt->LVTvar)[3]);
        EXPECT_FALSE(kruh->isVisible());
        QTest::mouseClick(FObjekt->BOK, Qt::LeftButton);
    });
    ASSERT_TRUE(FObjekt->Zobraz(RezimZmena, &t.o, nullptr, t.e, nullptr));
    EXPECT_EQ(t.e->Body->VratPocet(), 4);

    // In view mode a double click adds nothing and a press selects nothing.
    okno::Potom(FObjekt, [&] {
        DvojKlik(FObjekt->IMapa, Pixel(16.15, 49.11));
        QTest::mouseClick(FObjekt->IMapa, Qt::LeftButton, {}, Pixel(16.10, 49.10));
        EXPECT_EQ(FObjekt->LVTvar->topLevelItemCount(), 4);
        EXPECT_TRUE(VybraneRadky(FObjekt->LVTvar).empty());
        QTest::mouseClick(FObjekt->BOK, Qt::LeftButton);
    });
    FObjekt->Zobraz(RezimProhlizeni, &t.o, nullptr, t.e, nullptr);
    EXPECT_EQ(t.e->Body->VratPocet(), 4);
    EXPECT_EQ(t.o.Report.size(), 1u);
}

TEST(ObjektBody, MovedAndDeletedRowsGiveTheOutlineAndDeletingRefitsThePreview)
{
    TObjektOblast t;
    // A fourth point far away, so that the preview zooms in when it goes.
    t.e->Body->Pridej(17.5, 49.9);
    okno::Potom(FObjekt, [&] {
        // The first row dropped on the third lands after it.
        VyberRadky(FObjekt->LVTvar, {0});
        FObjekt->PresunRadek(2);
        EXPECT_EQ(Radky(FObjekt->LVTvar), (mala::Body{{16.20, 49.12}, {16.30, 49.10}, {16.10, 49.10}, {17.5, 49.9}}));
        EXPECT_EQ(VybraneRadky(FObjekt->LVTvar), (std::vector<int>{2}));
        EXPECT_EQ(mala::body(*t.e->Body), Radky(FObjekt->LVTvar));
        // Two rows deleted: No keeps them, Yes takes both and fits the rest.
        const int predtim = (Pixel(16.20, 49.12) - Pixel(16.10, 49.10)).manhattanLength();
        for (int odpoved : {1, 0}) {
            VyberRadky(FObjekt->LVTvar, {1, 3});
            okno::Potom(FZprava, [odpoved] { odpoved == 0 ? FZprava->B1Click() : FZprava->B2Click(); });
            QTest::mouseClick(FObjekt->BTvarOdstran, Qt::LeftButton);
        }
        EXPECT_EQ(Radky(FObjekt->LVTvar), (mala::Body{{16.20, 49.12}, {16.10, 49.10}}));
        EXPECT_EQ(mala::body(*t.e->Body), Radky(FObjekt->LVTvar));
        EXPECT_GT((Pixel(16.20, 49.12) - Pixel(16.10, 49.10)).manhattanLength(), 3 * predtim)
            << "the preview is fitted on the two points left";
        QTest::mouseClick(FObjekt->BOK, Qt::LeftButton);
    });
    ASSERT_TRUE(FObjekt->Zobraz(RezimZmena, &t.o, nullptr, t.e, nullptr));
    EXPECT_EQ(mala::body(*t.e->Body), (mala::Body{{16.20, 49.12}, {16.10, 49.10}}));
}

TEST(ObjektBody, InsertAndDeleteInTheListAndAStillClickOnThePreviewFocusesOk)
{
    TObjektOblast t;
    okno::Potom(FObjekt, [&] {
        FObjekt->LVTvar->setFocus();
        okno::Potom(FProfilTvar, [] {
            FProfilTvar->E1->setText(QStringLiteral("49.2"));
            FProfilTvar->E2->setText(QStringLiteral("16.4"));
            QTest::mouseClick(FProfilTvar->BOK, Qt::LeftButton);
        });
        QTest::keyClick(FObjekt->LVTvar, Qt::Key_Insert);
        EXPECT_EQ(Radky(FObjekt->LVTvar).back(), (std::pair{16.4, 49.2}));
        VyberRadky(FObjekt->LVTvar, {0});
        okno::Potom(FZprava, [] { FZprava->B1Click(); });
        QTest::keyClick(FObjekt->LVTvar, Qt::Key_Delete);
        EXPECT_EQ(mala::body(*t.e->Body), (mala::Body{{16.20, 49.12}, {16.30, 49.10}, {16.4, 49.2}}));
        // A click that neither moves nor lands on a point hands the focus to OK.
        FObjekt->ENazev->setFocus();
        ASSERT_EQ(FObjekt->focusWidget(), FObjekt->ENazev);
        const QPoint prazdne = (Pixel(16.20, 49.12) + Pixel(16.30, 49.10)) / 2 + QPoint(0, 40);
        QTest::mouseClick(FObjekt->IMapa, Qt::LeftButton, {}, prazdne);
        EXPECT_EQ(FObjekt->focusWidget(), FObjekt->BOK);
        QTest::mouseClick(FObjekt->BOK, Qt::LeftButton);
    });
    ASSERT_TRUE(FObjekt->Zobraz(RezimZmena, &t.o, nullptr, t.e, nullptr));
    EXPECT_EQ(t.e->Body->VratPocet(), 3);
}

TEST(ObjektBody, TypingInTheTypeAndKindListsChoosesByThePrefixUntilASecondPasses)
{
    TObjektOblast t;
    t.e->Typ = TypPlocha;
    t.e->Druh = 1;
    t.e->ZobrazeniNazvu = 1;
    okno::Potom(FObjekt, [&] {
        QComboBox* druh = FObjekt->CDruh;
        druh->setFocus();
        // "vod" picks "Vodní plocha" out of "Vodní plocha" and "Vojenský prostor"; the kind is
        // taken when the second has passed.
        QTest::keyClicks(druh, QStringLiteral("vod"));
        EXPECT_EQ(druh->currentIndex(), 3);
        EXPECT_EQ(t.e->Druh, 1);
        EXPECT_TRUE(FObjekt->THledani->isActive());
        EXPECT_EQ(FObjekt->THledani->interval(), 1000);
        EXPECT_TRUE(QTest::qWaitFor([&] { return t.e->Druh == 3; }, 5000));
        EXPECT_EQ(t.e->ZobrazeniNazvu, 2);
        EXPECT_TRUE(FObjekt->RBNazevVodorovne->isChecked());
        // A new prefix after the pause: "le" is "Les", taken when the list loses the focus.
        QTest::keyClicks(druh, QStringLiteral("le"));
        EXPECT_EQ(druh->currentIndex(), 0);
        FObjekt->ENazev->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(t.e->Druh, 0);
        EXPECT_EQ(t.e->ZobrazeniNazvu, 1);
        // The type list applies its choice at once.
        FObjekt->CTyp->setFocus();
        QTest::keyClicks(FObjekt->CTyp, QStringLiteral("l"));
        EXPECT_EQ(t.e->Typ, TypLinie);
        EXPECT_EQ(FObjekt->CDruh->count(), 15);
        EXPECT_EQ(t.e->ZobrazeniNazvu, 3);
        QTest::mouseClick(FObjekt->BOK, Qt::LeftButton);
    });
    ASSERT_TRUE(FObjekt->Zobraz(RezimZmena, &t.o, nullptr, t.e, nullptr));
    EXPECT_EQ(t.e->Typ, TypLinie);
    EXPECT_EQ(t.e->Druh, 0);
}

namespace {

// Photos and texts whose names, IDs, offsets and lengths sort differently, and a summer photo
// that the window does not list.
struct TMediaOblast {
    okno::TOkno okno;
    TOblast o;
    TMediaOblast()
    {
        struct M {
            int id;
            long long pozice, delka;
            int druh;
            const char* nazev;
            const char* text;
        };
        for (const M& m : {M{3, 0, 30, 4, "hrad.jpg", "b"}, M{10, 30, 5, 4, "kostel.jpg", "c"},
                           M{2, 35, 100, 4, "most.jpg", "a"}, M{5, 135, 7, 2, "popis.txt", "y"},
                           M{4, 142, 9, 3, "dejiny.rtf", "x"}, M{1, 151, 4, 1, "leto.jpg", ""}}) {
            auto* d = new TData;
            d->ID = m.id;
            d->Pozice = m.pozice;
            d->Delka = m.delka;
            d->Druh = m.druh;
            d->Nazev = m.nazev;
            d->Text = m.text;
            o.Media->Pridej(d);
        }
    }
};

std::vector<std::string> Nazvy(const QTreeWidget* t)
{
    std::vector<std::string> v;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        v.push_back(t->topLevelItem(i)->text(0).toStdString());
    return v;
}

void KlikniZahlavi(QTreeWidget* t, int sloupec)
{
    QHeaderView* h = t->header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(sloupec) + 5, 5));
}

} // namespace

TEST(MediaRazeni, AHeaderClickSortsAscendingAndTheSortColumnAgainReverses)
{
    TMediaOblast t;
    using N = std::vector<std::string>;
    struct Krok {
        int sloupec;
        N poradi;
        bool vzestupne;
    };
    // From the default (names ascending): IDs and lengths as numbers, not as texts.
    const Krok kroky[] = {
        {1, {"most.jpg", "hrad.jpg", "kostel.jpg"}, true},  // 2, 3, 10
        {1, {"kostel.jpg", "hrad.jpg", "most.jpg"}, false}, // reversed
        {3, {"kostel.jpg", "hrad.jpg", "most.jpg"}, true},  // 5, 30, 100: a new column ascends
        {2, {"hrad.jpg", "kostel.jpg", "most.jpg"}, true},  // 0, 30, 35
        {5, {"most.jpg", "hrad.jpg", "kostel.jpg"}, true},  // notes a, b, c
        {5, {"kostel.jpg", "hrad.jpg", "most.jpg"}, false},
    };
    okno::Potom(FMedia, [&] {
        EXPECT_EQ(Nazvy(FMedia->LVObrazky), (N{"hrad.jpg", "kostel.jpg", "most.jpg"}));
        for (const Krok& k : kroky) {
            SCOPED_TRACE(k.sloupec);
            KlikniZahlavi(FMedia->LVObrazky, k.sloupec);
            EXPECT_EQ(Nazvy(FMedia->LVObrazky), k.poradi);
            EXPECT_EQ(FMedia->RazeniObr.Sloupec, k.sloupec);
            EXPECT_EQ(FMedia->RazeniObr.Vzestupne, k.vzestupne);
        }
        // The texts keep a sort state of their own: by kind, "2" before "3".
        FMedia->PCData->setCurrentWidget(FMedia->TSTexty);
        EXPECT_EQ(Nazvy(FMedia->LVTexty), (N{"dejiny.rtf", "popis.txt"}));
        EXPECT_EQ(FMedia->RazeniTexty.Sloupec, 0);
        KlikniZahlavi(FMedia->LVTexty, 4);
        EXPECT_EQ(Nazvy(FMedia->LVTexty), (N{"popis.txt", "dejiny.rtf"}));
        FMedia->BStorno->click();
    });
    FMedia->Zobraz(&t.o, true, false);
    // Reopened, the lists come sorted as they were left.
    okno::Potom(FMedia, [&] {
        EXPECT_EQ(Nazvy(FMedia->LVObrazky), (N{"kostel.jpg", "hrad.jpg", "most.jpg"}));
        EXPECT_EQ(Nazvy(FMedia->LVTexty), (N{"popis.txt", "dejiny.rtf"}));
        FMedia->BStorno->click();
    });
    FMedia->Zobraz(&t.o, true, false);
}

TEST(OknaObjektuAMedii, SortStateAndOpenFoldersAreKeptInTheirSections)
{
    testsupport::DocasneNastaveni nastaveni;
    testsupport::ScratchDir d;
    {
        platform::TRegistr reg;
        reg.WriteInteger("FMedia", "ObrRaditSloupec", 3);
        reg.WriteBool("FMedia", "ObrRaditVzestupne", false);
        reg.WriteInteger("FMedia", "TextyRaditSloupec", 9); // no such column
        reg.WriteCesta("FMedia", "AdresarOtevreni", "/data/media");
        reg.WriteCesta("FObjekt", "AdresarOtevreni", "/data/tvary");
        ASSERT_TRUE(reg.Sync());
    }
    {
        TForm1 w;
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(FMedia->RazeniObr.Sloupec, 3);
        EXPECT_FALSE(FMedia->RazeniObr.Vzestupne);
        EXPECT_EQ(FMedia->RazeniTexty.Sloupec, 5);
        EXPECT_TRUE(FMedia->RazeniTexty.Vzestupne);
        EXPECT_EQ(FMedia->AdresarOtevreni, "/data/media");
        EXPECT_EQ(FObjekt->AdresarOtevreni, "/data/tvary");
        // The import and the attaching remember the folder of the file chosen.
        TOblast o;
        TEntita* e = mala::objekt(o, 1, "Potok", {{16.1, 49.1}, {16.2, 49.2}});
        testsupport::writeFile(d / "tvar.kmz", "");
        FObjekt->VyberSoubor = [&] { return QString::fromStdString((d / "tvar.kmz").string()); };
        okno::Potom(FObjekt, [] {
            FObjekt->BTvarImport->click();
            FObjekt->BStorno->click();
        });
        FObjekt->Zobraz(RezimZmena, &o, nullptr, e, nullptr);
        FObjekt->VyberSoubor = nullptr;
        EXPECT_EQ(FObjekt->AdresarOtevreni, d.path().string());
        FMedia->RazeniTexty = {2, false};
        okno::TUzivatel uzivatel(1);
        w.close();
    }
    platform::TRegistr reg;
    EXPECT_EQ(reg.ReadInteger("FMedia", "ObrRaditSloupec", 0), 3);
    EXPECT_FALSE(reg.ReadBool("FMedia", "ObrRaditVzestupne", true));
    EXPECT_EQ(reg.ReadInteger("FMedia", "TextyRaditSloupec", 0), 2);
    EXPECT_FALSE(reg.ReadBool("FMedia", "TextyRaditVzestupne", true));
    EXPECT_EQ(reg.ReadCesta("FMedia", "AdresarOtevreni", ""), "/data/media");
    EXPECT_EQ(reg.ReadCesta("FObjekt", "AdresarOtevreni", ""), d.path().string());
}

// The previews' scroll bars as the map view sets them: a new range that clamps the position
// sends no scroll, which would read the half-set view back.
TEST(ObjektBody, ARangeThatClampsTheBarsPositionIsNoScroll)
{
    QScrollBar s(Qt::Horizontal);
    s.setRange(0, 1000);
    s.setValue(800);
    int posunu = 0;
    QObject::connect(&s, &QScrollBar::valueChanged, [&] { ++posunu; });
    TPosuvnikOkna p(&s);
    p.NastavMin(100);
    p.NastavMax(500); // clamps the position to 500
    p.NastavPozici(300);
    EXPECT_EQ(posunu, 0);
    EXPECT_EQ(s.value(), 300);
}
