// The place dialog's position: its four notations, "Import SRTM", the preview map's mouse and
// wheel, the importance wheel, the seam dialog's area choice and the dialog's kept settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>
#include <cmath>

#include "app/Misto.h"
#include "app/Otevrioblast.h"
#include "app/Svy.h"
#include "app/Unit1.h"
#include "app/Zprava.h"
#include "editing/Kresleni.h"
#include "editing/UpravaMista.h"
#include "editing/ZadaniBodu.h"
#include "gps/Vysky.h"
#include "mapview/Mapa.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/NastaveniOken.h"
#include "tests/app/Unit1Okno.h"
#include "tests/gps/VyskovyServer.h"
#include "tests/model/MalaOblast.h"

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

// A place in the middle of an area of a few places around it.
struct TOblastSMistem {
    TOblast o;
    TUzel* u;
    TOblastSMistem()
    {
        mala::misto(o, 1, "Západ", 16.15, 49.45);
        mala::misto(o, 3, "Východ", 16.35, 49.55);
        u = mala::misto(o, 2, "Vrch", 16.25, 49.5);
        o.SpocitejOkraje();
    }
};

void kolecko(QWidget* w, int delta, QPoint bod = {5, 5})
{
    QWheelEvent e(bod, w->mapToGlobal(bod), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// Which of the four notation panels are shown, as "DMVA" letters.
std::string panely()
{
    std::string s;
    for (auto [p, z] : {std::pair{FMisto->PDesetiny, 'D'}, {FMisto->PMinuty, 'M'}, {FMisto->PVteriny, 'V'},
                        {FMisto->PVse, 'A'}})
        if (!p->isHidden())
            s += z;
    return s;
}

TEST(MistoPoloha, TheFourNotationsShowThePositionAndWriteItIntoTheDecimalEdits)
{
    okno::TOkno okno;
    TOblastSMistem m;
    okno::Potom(FMisto, [&] {
        TFMisto& f = *FMisto;
        EXPECT_EQ(panely(), "D");
        f.CZapis->setCurrentIndex(1);
        EXPECT_EQ(panely(), "M");
        EXPECT_EQ(f.ESirka5->text(), "49");
        EXPECT_EQ(f.ESirka6->text(), "30.0000");
        EXPECT_EQ(f.CSirka7->currentText(), "N");
        EXPECT_EQ(f.EDelka5->text(), "16");
        EXPECT_EQ(f.EDelka6->text(), "15.0000") << "longitude minutes keep 4 decimals too";
        EXPECT_EQ(f.CDelka7->currentText(), "E");
        // South: the decimal edit and the place follow with 6 decimals.
        f.CSirka7->setCurrentIndex(1);
        EXPECT_EQ(f.ESirka->text(), "-49.500000");
        EXPECT_DOUBLE_EQ(m.u->ZemSirka, -49.5);
        // A lone '.' does not convert: the decimal edit keeps its value.
        f.ESirka6->setText(".");
        EXPECT_EQ(f.ESirka->text(), "-49.500000");
        f.ESirka6->setText("30.5");
        EXPECT_EQ(f.ESirka->text(), "-49.508333");
        f.CZapis->setCurrentIndex(0);
        EXPECT_EQ(panely(), "D");
        EXPECT_EQ(f.ESirka->text(), "-49.508333");

        f.CZapis->setCurrentIndex(2);
        EXPECT_EQ(panely(), "V");
        EXPECT_EQ(f.ESirka1->text(), "49");
        EXPECT_EQ(f.ESirka2->text(), "30");
        EXPECT_EQ(f.ESirka3->text(), "30.00");
        EXPECT_EQ(f.CSirka4->currentText(), q("j.š."));
        EXPECT_EQ(f.EDelka3->text(), "0.00");
        EXPECT_EQ(f.CDelka4->currentText(), q("v.d."));
        f.EDelka3->setText("36");
        EXPECT_EQ(f.EDelka->text(), "16.260000");
        f.CDelka4->setCurrentIndex(1);
        EXPECT_EQ(f.EDelka->text(), "-16.260000");
        EXPECT_DOUBLE_EQ(m.u->ZemDelka, -16.26);

        // All in one: the dialog's own text of a south-western place, then typed texts.
        f.CZapis->setCurrentIndex(3);
        EXPECT_EQ(panely(), "A");
        EXPECT_EQ(f.EVse->text(), "-49.508333S, -16.260000W");
        struct Krok {
            const char* text;
            const char* sirka;
            const char* delka;
        };
        const Krok kroky[] = {
            {"49.1N, 18.2W", "49.1", "-18.2"},
            {"50.1N,", "49.1", "-18.2"},          // nothing after the comma
            {"50.1, 17E", "49.1", "17"},          // no hemisphere letter: latitude unchanged
            {"48.2N, 1x7E", "48.2", "17"},        // the longitude does not convert
            {"-49.508333S, -16.260000W", "-49.508333", "-16.260000"},
        };
        for (const Krok& k : kroky) {
            f.EVse->setText(k.text);
            EXPECT_EQ(f.ESirka->text(), k.sirka) << k.text;
            EXPECT_EQ(f.EDelka->text(), k.delka) << k.text;
        }
        f.EVse->setText("49.1N, 18.2W");
        f.BOK->click();
    });
    EXPECT_TRUE(FMisto->Zobraz(RezimZmena, &m.o, m.u, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(m.u->ZemSirka, 49.1);
    EXPECT_DOUBLE_EQ(m.u->ZemDelka, -18.2);
    ASSERT_EQ(m.o.Report.size(), 1u);

    // In view mode the notations show the position and change nothing.
    okno::Potom(FMisto, [&] {
        EXPECT_EQ(FMisto->EVse->text(), "49.100000N, -18.200000W");
        EXPECT_TRUE(FMisto->EVse->isReadOnly());
        EXPECT_FALSE(FMisto->CSirka7->isEnabled());
        EXPECT_FALSE(FMisto->CDelka4->isEnabled());
        EXPECT_TRUE(FMisto->ESirka6->isReadOnly());
        EXPECT_TRUE(FMisto->BImportSRTM->isHidden());
        FMisto->BOK->click();
    });
    EXPECT_TRUE(FMisto->Zobraz(RezimProhlizeni, &m.o, m.u, nullptr, nullptr));
}

TEST(MistoPoloha, TheNotationAndTheImportFolderAreKeptAcrossARestart)
{
    okno::TOkno okno;
    TOblastSMistem m;
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "a.gpx", "<gpx><trk><trkseg><trkpt lat=\"49.1\" lon=\"16.1\"/></trkseg></trk></gpx>");
    FMisto->VyberSoubor = [&] { return QString::fromStdString((d / "a.gpx").string()); };
    okno::Potom(FMisto, [&] {
        FMisto->CZapis->setCurrentIndex(2);
        FMisto->BImportujPrvni->click();
        // The visible panel is refilled after an import.
        EXPECT_EQ(FMisto->ESirka2->text(), "6");
        FMisto->BStorno->click();
    });
    FMisto->Zobraz(RezimZmena, &m.o, m.u, nullptr, nullptr);
    platform::TRegistr reg;
    UlozNastaveniOken(reg);
    EXPECT_EQ(reg.ReadInteger("FMisto", "Zapis", -1), 2);
    EXPECT_EQ(reg.ReadCesta("FMisto", "AdresarOtevreni", ""), d.path().string());

    // A new dialog, as at the next start, reads what the last one wrote.
    delete FMisto;
    FMisto = new TFMisto(okno.w.get());
    ASSERT_EQ(FMisto->CZapis->currentIndex(), 0);
    NactiNastaveniOken(reg);
    EXPECT_EQ(FMisto->CZapis->currentIndex(), 2);
    EXPECT_EQ(panely(), "V");
    EXPECT_EQ(FMisto->AdresarOtevreni, d.path().string());
    struct Pripad {
        int zapis;
        int index;
        const char* panely;
    };
    for (const Pripad& p : {Pripad{3, 3, "A"}, Pripad{0, 0, "D"}, Pripad{1, 1, "M"}, Pripad{7, -1, ""}}) {
        reg.WriteInteger("FMisto", "Zapis", p.zapis);
        NactiNastaveniOken(reg);
        EXPECT_EQ(FMisto->CZapis->currentIndex(), p.index) << p.zapis;
        EXPECT_EQ(panely(), p.panely) << p.zapis;
    }
}

TEST(MistoPoloha, ImportSrtmTakesThePlacesHeightAndReportsAFailedLookup)
{
    vyskovyserver::Server server;
    if (!server.Chyba().empty())
        GTEST_SKIP() << server.Chyba();
    okno::TOkno okno;
    TOblastSMistem m;
    server.Odpoved(1, "<?xml version=\"1.0\"?><ElevationResponse><status>OK</status><result><elevation>612.4"
                      "</elevation></result></ElevationResponse>");
    server.Odpoved(2, "<?xml version=\"1.0\"?><ElevationResponse><status>OVER_QUERY_LIMIT</status>"
                      "</ElevationResponse>");
    server.Odpoved(3, "busy", 503);
    FMisto->SluzbaVysek = [&] {
        TSluzbaVysek v;
        v.Adresa = server.Adresa();
        v.Klic = "AIzaTestKey0123456789abcdefghijklmnopqr";
        v.Limity.SouborCa = server.SouborCa();
        v.PauzaMs = 0;
        return v;
    };
    okno::TZpravy uzivatel;
    okno::Potom(FMisto, [&] {
        QTest::mouseClick(FMisto->BImportSRTM, Qt::LeftButton);
        EXPECT_EQ(FMisto->EVyska->text(), "612");
        // No height in the reply, then a failed request: reported, the height stays.
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(FMisto->BImportSRTM, Qt::LeftButton);
            EXPECT_EQ(FMisto->EVyska->text(), "612");
        }
        FMisto->BOK->click();
    });
    EXPECT_TRUE(FMisto->Zobraz(RezimZmena, &m.o, m.u, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(m.u->Vyska, 612);
    ASSERT_EQ(uzivatel.Videl.size(), 2u);
    for (const std::string& t : uzivatel.Videl)
        EXPECT_EQ(t, "Server výšek nevrátil výšku místa; nadmořská výška zůstala beze změny.");
    // The service was asked for the place's own position.
    const std::vector<std::string> dotazy = server.Pozadavky();
    ASSERT_GE(dotazy.size(), 1u);
    EXPECT_NE(dotazy[0].find("locations=49.5,16.25"), std::string::npos) << dotazy[0];
    FMisto->SluzbaVysek = nullptr;
}

TEST(MistoPoloha, ThePlaceIsDraggedOnThePreviewWhichPansAndZoomsUnderTheMouse)
{
    okno::TOkno okno;
    TOblastSMistem m;
    m.u->Druh = 0; // marked by the clicked-point marker
    for (int rezim : {RezimZmena, RezimProhlizeni}) {
        SCOPED_TRACE(rezim);
        okno::Potom(FMisto, [&] {
            TFMisto& f = *FMisto;
            f.CZapis->setCurrentIndex(1);
            f.PCData->setCurrentWidget(f.TSMapa);
            QApplication::processEvents();
            const TMapa* mapa = f.Nahled();
            ASSERT_NE(mapa, nullptr);
            EXPECT_TRUE(mapa->ZobrazitKliknutyBod);
            int x = 0, y = 0;
            mapa->PrevedNaPixely(m.u->ZemDelka, m.u->ZemSirka, x, y);
            ASSERT_TRUE(f.IMapa->rect().contains(x, y));
            const QString sirka = f.ESirka->text(), delka = f.EDelka->text();

            // A click on the marker without moving changes nothing and moves the focus to OK.
            QTest::mousePress(f.IMapa, Qt::LeftButton, {}, QPoint(x, y));
            QTest::mouseRelease(f.IMapa, Qt::LeftButton, {}, QPoint(x, y));
            EXPECT_EQ(f.ESirka->text(), sirka);
            EXPECT_EQ(f.EDelka->text(), delka);
            EXPECT_TRUE(f.BOK->hasFocus());

            // The wheel over the preview zooms about the mouse, a step per started 120 (the view
            // fitted on one place starts at its closest).
            const double k0 = mapa->PixeluNaStupenX;
            kolecko(f.IMapa, -240, QPoint(x, y));
            EXPECT_NEAR(mapa->PixeluNaStupenX, k0 / 1.44, 1e-9 * k0);
            kolecko(f.IMapa, -121, QPoint(x, y));
            EXPECT_NEAR(mapa->PixeluNaStupenX, k0 / 1.44 / 1.44, 1e-9 * k0);
            kolecko(f.IMapa, 120, QPoint(x, y));
            EXPECT_NEAR(mapa->PixeluNaStupenX, k0 / 1.728, 1e-9 * k0);
            int x2 = 0, y2 = 0;
            mapa->PrevedNaPixely(m.u->ZemDelka, m.u->ZemSirka, x2, y2);
            EXPECT_NEAR(x2, x, 1);
            EXPECT_NEAR(y2, y, 1);
            ASSERT_TRUE(f.SBHoriz->isEnabled());

            // Dragging away from the marker pans: the view follows the mouse.
            const double zapad = mapa->DelkaVlevo, sever = mapa->SirkaNahore;
            const QPoint od(x - 40, y - 30);
            QTest::mousePress(f.IMapa, Qt::LeftButton, {}, od);
            QTest::mouseMove(f.IMapa, od + QPoint(10, 5));
            QTest::mouseMove(f.IMapa, od + QPoint(20, 10));
            QTest::mouseRelease(f.IMapa, Qt::LeftButton, {}, od + QPoint(20, 10));
            EXPECT_NEAR(mapa->DelkaVlevo, zapad - 20 / mapa->PixeluNaStupenX, 2 / mapa->PixeluNaStupenX);
            EXPECT_NEAR(mapa->SirkaNahore, sever + 10 / mapa->PixeluNaStupenY, 2 / mapa->PixeluNaStupenY);
            EXPECT_EQ(f.ESirka->text(), sirka);

            // Dragging the marker moves the place (only when it may be changed).
            mapa->PrevedNaPixely(m.u->ZemDelka, m.u->ZemSirka, x, y);
            QTest::mousePress(f.IMapa, Qt::LeftButton, {}, QPoint(x, y));
            QTest::mouseMove(f.IMapa, QPoint(x + 6, y + 4));
            QTest::mouseMove(f.IMapa, QPoint(x + 12, y + 7));
            QTest::mouseRelease(f.IMapa, Qt::LeftButton, {}, QPoint(x + 12, y + 7));
            if (rezim == RezimProhlizeni) {
                EXPECT_EQ(f.ESirka->text(), sirka);
                EXPECT_EQ(f.EDelka->text(), delka);
            } else {
                double d = 0, s = 0;
                mapa->PrevedNaSouradnice(x + 12, y + 7, d, s);
                EXPECT_DOUBLE_EQ(m.u->ZemSirka, ZaokrouhliSouradnici(s));
                EXPECT_DOUBLE_EQ(m.u->ZemDelka, ZaokrouhliSouradnici(d));
                EXPECT_LT(m.u->ZemSirka, 49.5);
                EXPECT_GT(m.u->ZemDelka, 16.25);
                EXPECT_EQ(f.ESirka->text().toStdString(), platform::formatGeneral(m.u->ZemSirka));
                EXPECT_EQ(f.EDelka->text().toStdString(), platform::formatGeneral(m.u->ZemDelka));
                EXPECT_NEAR(m.u->ZemSirka * 1e6, std::round(m.u->ZemSirka * 1e6), 1e-6);
                // The minutes panel follows.
                EXPECT_EQ(f.ESirka6->text().toStdString(), TextyMinut(f.ESirka->text().toStdString()).Minuty);
                EXPECT_EQ(f.EDelka6->text().toStdString(), TextyMinut(f.EDelka->text().toStdString()).Minuty);
            }
            f.BOK->click();
        });
        const double sirka = m.u->ZemSirka, delka = m.u->ZemDelka;
        EXPECT_TRUE(FMisto->Zobraz(rezim, &m.o, m.u, nullptr, nullptr));
        if (rezim == RezimProhlizeni) {
            EXPECT_DOUBLE_EQ(m.u->ZemSirka, sirka);
            EXPECT_DOUBLE_EQ(m.u->ZemDelka, delka);
        }
    }
    ASSERT_EQ(m.o.Report.size(), 1u);
    EXPECT_NE(m.o.Report[0].find(platform::formatGeneral(m.u->ZemSirka)), std::string::npos) << m.o.Report[0];
}

TEST(MistoPoloha, TheWheelTurnsTheImportanceWithinOneAndFiveExceptInViewMode)
{
    okno::TOkno okno;
    TOblastSMistem m;
    m.u->Dulezitost = 3;
    for (int rezim : {RezimZmena, RezimProhlizeni}) {
        SCOPED_TRACE(rezim);
        std::vector<int> hodnoty;
        okno::Potom(FMisto, [&] {
            TFMisto& f = *FMisto;
            f.PCData->setCurrentWidget(f.TSMapa);
            f.SEDulezitost->setFocus();
            QApplication::processEvents();
            ASSERT_TRUE(f.SEDulezitost->hasFocus());
            // Over the box itself, then elsewhere in the dialog while the box has the focus.
            for (int delta : {120, 120, 120})
                kolecko(f.SEDulezitost, delta), hodnoty.push_back(f.SEDulezitost->value());
            for (int i = 0; i < 5; ++i)
                kolecko(FMisto, -120), hodnoty.push_back(f.SEDulezitost->value());
            // Over the preview the wheel zooms instead.
            const double k = f.Nahled()->PixeluNaStupenX;
            // The mouse comes over the preview, as its tracking reports.
            QMouseEvent pohyb(QEvent::MouseMove, QPointF(20, 20), f.IMapa->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                              Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(f.IMapa, &pohyb);
            kolecko(FMisto, 120, QPoint(20, 20));
            EXPECT_EQ(f.Nahled()->PixeluNaStupenX, k) << "already at its closest";
            kolecko(FMisto, -120, QPoint(20, 20));
            hodnoty.push_back(f.SEDulezitost->value());
            EXPECT_LT(f.Nahled()->PixeluNaStupenX, k);
            f.BOK->click();
        });
        EXPECT_TRUE(FMisto->Zobraz(rezim, &m.o, m.u, nullptr, nullptr));
        if (rezim == RezimZmena) {
            EXPECT_EQ(hodnoty, (std::vector<int>{4, 5, 5, 4, 3, 2, 1, 1, 1}));
            EXPECT_EQ(m.u->Dulezitost, 1);
            m.u->Dulezitost = 3;
        } else {
            EXPECT_EQ(hodnoty, std::vector<int>(9, 3));
            EXPECT_EQ(m.u->Dulezitost, 3);
        }
    }
}

TEST(MistoPoloha, TheSeamDialogsAreaButtonChoosesFromTheCatalogue)
{
    okno::TOkno okno;
    TOblastSMistem m;
    if (!FSev)
        FSev = new TFSev(okno.w.get());
    TStat stat;
    for (auto [id, nazev] : {std::pair{12, "Šumava"}, {7, "Jizerky"}}) {
        auto* h = new THlavickaOblasti;
        h->ID = id;
        h->Stat = 1;
        h->Nazev = platform::utf8ToCp1250(nazev);
        h->Soubor = std::to_string(id);
        h->Zapad = 14;
        h->Sever = 50;
        h->Vychod = 14.5;
        h->Jih = 49.7;
        h->Sousede = std::make_unique<TSpojOblasti>();
        stat.Hlavicky.Pridej(h);
    }
    const auto vyber = [](const char* nazev) {
        okno::Potom(FOblast, [nazev] {
            QTreeWidget* s = FOblast->LVOblasti[0];
            for (int i = 0; i < s->topLevelItemCount(); ++i)
                if (s->topLevelItem(i)->text(0) == q(nazev)) {
                    s->setCurrentItem(s->topLevelItem(i));
                    FOblast->BOtevrit->click();
                    return;
                }
            ADD_FAILURE() << nazev;
            FOblast->reject();
        });
    };
    okno::Potom(FMisto, [&] {
        okno::Potom(FSev, [&] {
            EXPECT_TRUE(FSev->BOblasti->isEnabled());
            vyber("Jizerky");
            FSev->BOblasti->click();
            EXPECT_EQ(FSev->EIDOblasti->text(), "7");
            // Cancelling the choice keeps the number.
            okno::Potom(FOblast, [] { FOblast->BStorno->click(); });
            FSev->BOblasti->click();
            EXPECT_EQ(FSev->EIDOblasti->text(), "7");
            FSev->EIDUzlu->setText("345");
            FSev->BOK->click();
        });
        FMisto->BPridejSev->click();
        ASSERT_EQ(FMisto->LVSvy->topLevelItemCount(), 1);
        EXPECT_EQ(FMisto->LVSvy->topLevelItem(0)->text(1), "Jizerky");
        EXPECT_EQ(FMisto->LVSvy->topLevelItem(0)->text(2), "345");
        FMisto->BOK->click();
    });
    EXPECT_TRUE(FMisto->Zobraz(RezimZmena, &m.o, m.u, &stat, nullptr));
    EXPECT_EQ(m.u->Svy->PrevedNaText(), "7-345;");
}

} // namespace
