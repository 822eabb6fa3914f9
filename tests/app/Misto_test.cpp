// The place, map-object and media windows driven through their buttons and lists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include "app/Media.h"
#include "app/Misto.h"
#include "app/Objekt.h"
#include "app/Svy.h"
#include "app/Zprava.h"
#include "editing/UpravaMista.h"
#include "mapview/Mapa.h"
#include "model/Data.h"
#include "model/Entita.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "tests/app/Unit1Okno.h"
#include "tests/model/MalaOblast.h"
#include "tests/model/OblastPriklad.h"

namespace {

// The program's windows as the main window makes them.
struct TOkna {
    // Kept for the whole test. The seam test also takes its w as the parent of FSev.
    okno::TOkno o;
    TOkna()
    {
        // EXPECT rather than ASSERT, since a fatal assertion returns from the function and gtest
        // does not allow it in a constructor.
        EXPECT_NE(FMisto, nullptr);
        EXPECT_NE(FObjekt, nullptr);
        EXPECT_NE(FMedia, nullptr);
    }
};

using okno::TZpravy;

// Area 123 of the sample with its media stream.
struct TPrikladOblast {
    // Declared before the area, so the folder object is destroyed after it.
    testsupport::ScratchDir d;
    TOblast o;
    TPrikladOblast()
    {
        // Both files must be in the folder before Nacti, and their base name must match the "123"
        // given to NastavSoubor.
        testsupport::writeFile(d / "123.obl", priklad::soubor());
        testsupport::writeFile(d / "123.dat", priklad::data());
        o.NastavSoubor("123");
        EXPECT_TRUE(o.Nacti(d.path(), true, true));
    }
};

// Zobraz blocks until the window closes, so the work on the window is handed to okno::Potom
// beforehand and runs while Zobraz waits. What is checked after Zobraz is the place as the window
// left it.
TEST(MistoOkno, ANewPlaceTakesFreeIDsAndOkRefusesBadInputWithItsMessage)
{
    TOkna okna;
    TOblast o;
    // The highest ID is 5 and the lowest gap is 3, so BMaxID must offer 6 and BMinID 3.
    for (int id : {0, 1, 2, 5})
        mala::misto(o, id, "M" + std::to_string(id), 16.0 + id * 0.01, 49.0);
    auto* u = new TUzel;
    u->ZemDelka = 16.5;
    u->ZemSirka = 49.5;
    o.Uzly->Pridej(u);
    // Collects the messages shown while it lives. A refusal is recognised by Videl growing by one.
    TZpravy uzivatel;
    struct Krok {
        QLineEdit* pole;
        const char* text;
        const char* zprava; // a part of the message shown; empty: the dialog closes
    };
    bool ok = false;
    std::vector<std::string> zpravy;
    // Inside such a lambda use EXPECT, not ASSERT. A fatal assertion would leave the lambda before
    // the click that closes the window.
    okno::Potom(FMisto, [&] {
        EXPECT_EQ(FMisto->EID->text(), QStringLiteral("6"));
        EXPECT_TRUE(FMisto->BMinID->isVisible());
        FMisto->BMinID->click();
        EXPECT_EQ(FMisto->EID->text(), QStringLiteral("3"));
        FMisto->BMaxID->click();
        EXPECT_EQ(FMisto->EID->text(), QStringLiteral("6"));
        // The rows run in order and share one open window. Each bad value is followed by a good
        // one for the same field, so at every OK just one field is wrong. Height 10000.5 is
        // refused while 10000 stays in the field and passes the final OK, and ID 5 is refused
        // because a place already has it.
        const Krok kroky[] = {
            {FMisto->EVyska, "10000.5", "výšku"}, {FMisto->EVyska, "-1000", ""}, {FMisto->EVyska, "10000", ""},
            {FMisto->EID, "", "kolonku ID"},     {FMisto->EID, "5", "již v databázi"}, {FMisto->EID, "6", ""},
            {FMisto->ESirka, "0", "šířku"},      {FMisto->ESirka, "49.5", ""},
        };
        for (const Krok& k : kroky) {
            k.pole->setText(QString::fromUtf8(k.text));
            const std::size_t pred = uzivatel.Videl.size();
            // A row without a message only puts the value in the field. OK is not pressed for it,
            // so the window stays open for the next row.
            if (!*k.zprava)
                continue;
            FMisto->BOKClick();
            EXPECT_EQ(uzivatel.Videl.size(), pred + 1) << k.text;
            // Guards back(), which must not be called on an empty vector if no message came.
            if (uzivatel.Videl.size() == pred + 1)
                EXPECT_NE(uzivatel.Videl.back().find(k.zprava), std::string::npos) << uzivatel.Videl.back();
            EXPECT_TRUE(FMisto->isVisible());
        }
        // Typed text that would cut the record is dropped as it is typed.
        FMisto->ENazev->clear();
        // The keys go in one by one, so each is judged against the text already there. The bar and
        // the semicolon are dropped, and so is the third @, because "@@@" separates the old and
        // the new record in an UPRAVA line. Two in a row may stay.
        QTest::keyClicks(FMisto->ENazev, QStringLiteral("Hrad|;Kamen@@@"));
        EXPECT_EQ(FMisto->ENazev->text(), QStringLiteral("HradKamen@@"));
        FMisto->BOK->click();
    });
    // True means closed by OK, false closed by Cancel.
    ok = FMisto->Zobraz(RezimNovy, &o, u, nullptr, nullptr);
    EXPECT_TRUE(ok);
    EXPECT_EQ(u->ID, 6);
    EXPECT_DOUBLE_EQ(u->Vyska, 10000);
    // The name is held in code page 1250, so it is converted before it is compared with a UTF-8
    // literal.
    EXPECT_EQ(platform::cp1250ToUtf8(u->Nazev), "HradKamen@@");
    ASSERT_EQ(o.Report.size(), 1u);
    // One line holding the record as it is after OK, so the ID and height typed in the window are
    // in it.
    EXPECT_EQ(o.Report[0], "VYTVORENI " + u->PrevedNaText());
}

TEST(MistoOkno, TypingInTheKindListChoosesByThePrefixUntilTheTimerClearsIt)
{
    TOkna okna;
    TOblast o;
    TUzel* u = mala::misto(o, 1, "Vrch", 16.5, 49.5, 300);
    const TTabulkaNazvu& druhy = TNazvyKonstant::Vestavene().NazevTypuMista;
    // The first kind whose lower-cased name begins with the text.
    const auto prvni = [&](const QString& zacatek) {
        for (int i = 0; i < druhy.VratPocet(); ++i)
            if (platform::cp1250ToQString(druhy[i]).toLower().startsWith(zacatek))
                return i;
        return -1;
    };
    okno::Potom(FMisto, [&] {
        FMisto->CTyp->setFocus();
        // The two keys must add up to "vr". If the second key started a new search, the list would
        // go to the first kind beginning with "r".
        QTest::keyClicks(FMisto->CTyp, QStringLiteral("Vr"));
        EXPECT_EQ(FMisto->CTyp->currentIndex(), prvni(QStringLiteral("vr")));
        // The kind is written to the place at once, while the window is still open, and not first
        // at OK.
        EXPECT_EQ(u->Druh, prvni(QStringLiteral("vr")));
        // The height is displayed by default for kind 39 and switched off for the others reached
        // here.
        EXPECT_EQ(u->ZobrazovatVysku, u->Druh == 39);
        EXPECT_TRUE(FMisto->THledani->isActive());
        EXPECT_EQ(FMisto->THledani->interval(), 2000);
        // Once the timer fired a new prefix starts.
        QTest::qWait(2100);
        QTest::keyClicks(FMisto->CTyp, QStringLiteral("o"));
        EXPECT_EQ(FMisto->CTyp->currentIndex(), prvni(QStringLiteral("o")));
        FMisto->BStorno->click();
    });
    EXPECT_FALSE(FMisto->Zobraz(RezimZmena, &o, u, nullptr, nullptr));
    // Cancel undoes the kind although typing had already written it to the place.
    EXPECT_EQ(u->Druh, 0);
}

TEST(MistoOkno, ChoosingAKindShowsItsControlsAndCancelPutsThePlaceBack)
{
    TOkna okna;
    TPrikladOblast p;
    TUzel* u = p.o.Uzly->NajdiPodleID(7);
    ASSERT_NE(u, nullptr);
    // Taken before the window opens, because the window changes the place itself while it is open.
    const std::string puvodni = u->PrevedNaText();
    const int medii = u->Media->VratPocet();
    okno::Potom(FMisto, [&] {
        // One photo of the sample: the tab says so.
        EXPECT_EQ(FMisto->PCData->tabText(FMisto->PCData->indexOf(FMisto->TSFotka)), QStringLiteral("Fotografie (1)"));
        EXPECT_EQ(FMisto->PCData->currentWidget(), FMisto->TSFotka);
        QComboBox* c = FMisto->CTyp;
        c->setCurrentIndex(39);
        // Qt emits activated only when the user picks an item, not for setCurrentIndex, so the
        // test sends the signal itself to run the window's handler.
        emit c->activated(39);
        EXPECT_TRUE(FMisto->CBZobrazovatVysku->isChecked());
        c->setCurrentIndex(81);
        emit c->activated(81);
        // isVisibleTo asks whether the label would show if the window did, so it finds a label
        // hidden on purpose whatever the state of the window.
        EXPECT_TRUE(FMisto->LCislo->isVisibleTo(FMisto));
        EXPECT_FALSE(FMisto->LVyska->isVisibleTo(FMisto));
        // Kind 81 also brings its own importance, which must reach both the spin box and the
        // place.
        EXPECT_EQ(FMisto->SEDulezitost->value(), 6);
        EXPECT_EQ(u->Dulezitost, 6);
        FMisto->ENazev->setText(QStringLiteral("Jinak"));
        FMisto->BSmazFotku->click();
        EXPECT_EQ(FMisto->PCData->tabText(FMisto->PCData->indexOf(FMisto->TSFotka)), QStringLiteral("Fotografie"));
        // The photo leaves the place's own list right away; the count after Cancel shows that it
        // is put back.
        EXPECT_EQ(u->Media->VratPocet(), medii - 1);
        FMisto->BStorno->click();
    });
    EXPECT_FALSE(FMisto->Zobraz(RezimZmena, &p.o, u, nullptr, nullptr));
    EXPECT_EQ(u->PrevedNaText(), puvodni);
    EXPECT_EQ(u->Media->VratPocet(), medii);
    EXPECT_TRUE(p.o.Report.empty());

    // A stamp cannot be confirmed, and view mode writes nothing and hides what changes.
    TZpravy uzivatel;
    // The same window opened again, now for viewing. Controls hidden or locked here must not
    // depend on what the previous run left behind.
    okno::Potom(FMisto, [&] {
        EXPECT_FALSE(FMisto->BStorno->isVisible());
        EXPECT_TRUE(FMisto->ENazev->isReadOnly());
        EXPECT_FALSE(FMisto->BMinID->isVisible());
        FMisto->BOK->click();
    });
    // OK gives true in view mode as well, so the result alone does not say that something was
    // changed. The journal does.
    EXPECT_TRUE(FMisto->Zobraz(RezimProhlizeni, &p.o, u, nullptr, nullptr));
    EXPECT_TRUE(p.o.Report.empty());
    EXPECT_TRUE(uzivatel.Videl.empty());
}

TEST(MistoOkno, PhotosComeFromTheMediaWindowAndOkJournalsThePlace)
{
    TOkna okna;
    TPrikladOblast p;
    TUzel* u = p.o.Uzly->NajdiPodleID(9);
    ASSERT_NE(u, nullptr);
    ASSERT_EQ(u->Media->VratPocet(), 0);
    okno::Potom(FMisto, [&] {
        // Registered before the click on BPridejFotku, because that click opens the media window
        // and returns only after it closes. The order is: place window, media window, then the
        // rest of the outer lambda.
        okno::Potom(FMedia, [&] {
            EXPECT_TRUE(FMedia->BOK->isVisible());
            EXPECT_EQ(FMedia->PCData->currentWidget(), FMedia->TSObrazky);
            EXPECT_EQ(FMedia->LVObrazky->topLevelItemCount(), 1);
            // Checked again before use, since topLevelItem(0) is null for an empty list and EXPECT
            // does not stop the test.
            if (FMedia->LVObrazky->topLevelItemCount() > 0)
                FMedia->LVObrazky->topLevelItem(0)->setSelected(true);
            EXPECT_TRUE(FMedia->BOK->isEnabled());
            FMedia->BOK->click();
        });
        FMisto->BPridejFotku->click();
        EXPECT_EQ(FMisto->PCData->tabText(FMisto->PCData->indexOf(FMisto->TSFotka)), QStringLiteral("Fotografie (1)"));
        EXPECT_EQ(FMisto->ENazevFotky->text(), QStringLiteral("foto12"));
        FMisto->BOK->click();
    });
    // Copied before Zobraz, as the journal line needs the text from before the change and u is
    // changed in place.
    const std::unique_ptr<TUzel> kopie(u->VytvorKopii(p.o.ID));
    EXPECT_TRUE(FMisto->Zobraz(RezimZmena, &p.o, u, nullptr, nullptr));
    ASSERT_EQ(u->Media->VratPocet(), 1);
    EXPECT_EQ(u->Media->VratPolozku(0)->ID, 12);
    ASSERT_EQ(p.o.Report.size(), 1u);
    // A change is journalled as the old record, "@@@" and the new record.
    EXPECT_EQ(p.o.Report[0], "UPRAVA " + kopie->PrevedNaText() + "@@@" + u->PrevedNaText());
}

TEST(MistoOkno, ThePreviewFitsOnAPlaceWithAPositionInAnyHemisphere)
{
    TOkna okna;
    struct Pripad {
        double delka, sirka;
    };
    const Pripad pripady[] = {{16.5, 49.5}, {-15.5, 49.5}, {16.5, -33.9}, {-70.6, -33.4}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::to_string(c.delka) + " " + std::to_string(c.sirka));
        TOblast o;
        // The place in the middle of an area four degrees wide.
        mala::misto(o, 1, "Západ", c.delka - 2, c.sirka - 1.5);
        mala::misto(o, 3, "Východ", c.delka + 2, c.sirka + 1.5);
        TUzel* u = mala::misto(o, 2, "Tady", c.delka, c.sirka);
        // Called once all three places are in, so that the edges cover them. For longitude 16.5
        // they run from 14.5 to 18.5, for -15.5 from -17.5 to -13.5.
        o.SpocitejOkraje();
        double pixeluNaStupen = 0;
        int sirka = 0;
        okno::Potom(FMisto, [&] {
            // The map tab has to be in front and the pending events handled before the preview's
            // scale and width are read.
            FMisto->PCData->setCurrentWidget(FMisto->TSMapa);
            QApplication::processEvents();
            // Without a preview sirka stays 0 and the ASSERT after Zobraz ends the test.
            if (const TMapa* m = FMisto->Nahled()) {
                pixeluNaStupen = m->PixeluNaStupenX;
                sirka = m->SirkaPlatna;
            }
            FMisto->BOK->click();
        });
        FMisto->Zobraz(RezimProhlizeni, &o, u, nullptr, nullptr);
        ASSERT_GT(sirka, 0);
        // Fitted on the place, far closer than the whole area's four degrees.
        EXPECT_GT(pixeluNaStupen, 10.0 * sirka / 4.0);
    }
}

TEST(MistoOkno, TheImportButtonsTakeTheFirstOrLastPointOfAFile)
{
    TOkna okna;
    testsupport::ScratchDir d;
    // Two points that differ in every value, with western longitudes, so that a lost sign or a
    // swapped point would show.
    testsupport::writeFile(d / "stopa.gpx", "<gpx><trk><trkseg><trkpt lat=\"49.1\" lon=\"-16.1\"><ele>410</ele></trkpt>"
                                            "<trkpt lat=\"49.2\" lon=\"-16.2\"><ele>502</ele></trkpt></trkseg></trk></gpx>");
    TOblast o;
    TUzel* u = mala::misto(o, 1, "Vrch", 16.5, 49.5, 300);
    // Stands in for the file dialog, which would otherwise wait for a user.
    FMisto->VyberSoubor = [&] { return QString::fromStdString((d / "stopa.gpx").string()); };
    okno::Potom(FMisto, [&] {
        // The last point goes first and the first point must then overwrite all three fields, so
        // the place ends with 49.1, -16.1 and 410.
        FMisto->BImportujPosledni->click();
        EXPECT_EQ(FMisto->ESirka->text(), QStringLiteral("49.2"));
        EXPECT_EQ(FMisto->EDelka->text(), QStringLiteral("-16.2"));
        EXPECT_EQ(FMisto->EVyska->text(), QStringLiteral("502"));
        FMisto->BImportujPrvni->click();
        FMisto->BOK->click();
    });
    EXPECT_TRUE(FMisto->Zobraz(RezimZmena, &o, u, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(u->ZemSirka, 49.1);
    EXPECT_DOUBLE_EQ(u->ZemDelka, -16.1);
    EXPECT_DOUBLE_EQ(u->Vyska, 410);
    // The lambda refers to d, which ends with this test, while the window is reached through a
    // global pointer.
    FMisto->VyberSoubor = nullptr;
}

TEST(MistoOkno, SeamsAreAddedAndRemovedOnACopyThatOkHandsToThePlace)
{
    TOkna okna;
    // Made only when there is none yet, with the same w as parent that the other windows' holder
    // keeps.
    if (!FSev)
        FSev = new TFSev(okna.o.w.get());
    TPrikladOblast p;
    TUzel* u = p.o.Uzly->NajdiPodleID(7);
    ASSERT_NE(u, nullptr);
    const std::string svy = u->Svy->PrevedNaText();
    ASSERT_EQ(svy, "12-345;17-8;");
    // Added, the first removed, then cancelled: the place keeps its seams.
    okno::Potom(FMisto, [&] {
        EXPECT_EQ(FMisto->LVSvy->topLevelItemCount(), 2);
        // Runs when BPridejSev opens the seam window. Both fields must be empty, with nothing left
        // from an earlier use.
        okno::Potom(FSev, [&] {
            EXPECT_TRUE(FSev->EIDOblasti->text().isEmpty());
            EXPECT_TRUE(FSev->EIDUzlu->text().isEmpty());
            FSev->EIDOblasti->setText(QStringLiteral("12"));
            FSev->EIDUzlu->setText(QStringLiteral("346"));
            FSev->BOK->click();
        });
        FMisto->BPridejSev->click();
        EXPECT_EQ(FMisto->LVSvy->topLevelItemCount(), 3);
        FMisto->LVSvy->topLevelItem(0)->setSelected(true);
        // In Qt selecting an item does not make it the current one, so both are set, as a user's
        // click would do.
        FMisto->LVSvy->setCurrentItem(FMisto->LVSvy->topLevelItem(0));
        EXPECT_TRUE(FMisto->BOdstranSev->isEnabled());
        FMisto->BOdstranSev->click();
        EXPECT_EQ(FMisto->LVSvy->topLevelItemCount(), 2);
        FMisto->BStorno->click();
    });
    EXPECT_FALSE(FMisto->Zobraz(RezimZmena, &p.o, u, nullptr, nullptr));
    EXPECT_EQ(u->Svy->PrevedNaText(), svy);
    // The same with OK: the seams field ends with the new seam.
    okno::Potom(FMisto, [&] {
        okno::Potom(FSev, [&] {
            FSev->EIDOblasti->setText(QStringLiteral("12"));
            // This seam is already the first in the list. It is added at the end all the same, so
            // duplicates are kept, and the cancelled 12-346 must not turn up again.
            FSev->EIDUzlu->setText(QStringLiteral("345"));
            FSev->BOK->click();
        });
        FMisto->BPridejSev->click();
        FMisto->BOK->click();
    });
    EXPECT_TRUE(FMisto->Zobraz(RezimZmena, &p.o, u, nullptr, nullptr));
    EXPECT_EQ(u->Svy->PrevedNaText(), "12-345;17-8;12-345;");
    ASSERT_EQ(p.o.Report.size(), 1u);
    // The bar ends the seams field. The old record has only "12-345;17-8;" there, so the match can
    // come only from the new one.
    EXPECT_NE(p.o.Report[0].find("12-345;17-8;12-345;|"), std::string::npos) << p.o.Report[0];
}

TEST(ObjektOkno, TheImportButtonTakesTheFirstLineOfAKml)
{
    TOkna okna;
    testsupport::ScratchDir d;
    // Two separate lines of two points each. Two rows in the list mean that the second line was
    // left out and the object's former point 15.0, 48.0 replaced.
    testsupport::writeFile(d / "dve.kml",
                           "<kml><Document><Placemark><LineString><coordinates>16.1,49.1,0 16.2,49.2,0</coordinates>"
                           "</LineString></Placemark><Placemark><LineString><coordinates>17.1,50.1,0 17.2,50.2,0"
                           "</coordinates></LineString></Placemark></Document></kml>");
    TOblast o;
    TEntita* e = mala::objekt(o, 1, "Potok", {{15.0, 48.0}});
    FObjekt->VyberSoubor = [&] { return QString::fromStdString((d / "dve.kml").string()); };
    okno::Potom(FObjekt, [&] {
        FObjekt->BTvarImport->click();
        EXPECT_EQ(FObjekt->LVTvar->topLevelItemCount(), 2);
        FObjekt->BOK->click();
    });
    EXPECT_TRUE(FObjekt->Zobraz(RezimZmena, &o, nullptr, e, nullptr));
    EXPECT_EQ(mala::body(*e->Body), (mala::Body{{16.1, 49.1}, {16.2, 49.2}}));
    // Cleared for the same reason as in the place window: the lambda refers to the local d.
    FObjekt->VyberSoubor = nullptr;
}

TEST(ObjektOkno, TypeKindAndNameDisplayFollowTheListsAndOkJournals)
{
    TOkna okna;
    TOblast o;
    // The highest ID is 7 and the lowest gap is 3, so the window offers 8 and 3. The edited object
    // is in the area too, but its -1 must not count.
    for (int id : {0, 1, 2, 7})
        mala::objekt(o, id, "O");
    TEntita* e = mala::objekt(o, -1, "", {{16.1, 49.1}, {16.2, 49.2}, {16.3, 49.3}});
    okno::Potom(FObjekt, [&] {
        EXPECT_EQ(FObjekt->EID->text(), QStringLiteral("8"));
        FObjekt->BMinIDClick();
        EXPECT_EQ(FObjekt->EID->text(), QStringLiteral("3"));
        FObjekt->BMaxID->click();
        EXPECT_EQ(FObjekt->EID->text(), QStringLiteral("8"));
        // A level 0 reads back as "not shown".
        EXPECT_TRUE(FObjekt->RBNazevNezobrazovat->isChecked());
        FObjekt->CTyp->setCurrentIndex(TypLinie);
        // Sent by hand as for the place's kinds. A type refills CDruh and sets the default name
        // display: a line has 15 kinds and a rotated name.
        emit FObjekt->CTyp->activated(TypLinie);
        EXPECT_EQ(FObjekt->CDruh->count(), 15);
        EXPECT_TRUE(FObjekt->RBNazevRotovane->isChecked());
        FObjekt->CTyp->setCurrentIndex(TypNapis);
        emit FObjekt->CTyp->activated(TypNapis);
        EXPECT_EQ(FObjekt->CDruh->count(), 0);
        // An inscription has no kinds, so the object's kind becomes -1 and its name display 0.
        EXPECT_EQ(e->Druh, -1);
        EXPECT_EQ(e->ZobrazeniNazvu, 0);
        EXPECT_TRUE(FObjekt->RBNazevNezobrazovat->isChecked());
        FObjekt->CTyp->setCurrentIndex(TypPlocha);
        emit FObjekt->CTyp->activated(TypPlocha);
        // The type has to be chosen before the kind, because choosing a type replaces the contents
        // of CDruh.
        FObjekt->CDruh->setCurrentIndex(3);
        emit FObjekt->CDruh->activated(3);
        EXPECT_TRUE(FObjekt->RBNazevVodorovne->isChecked());
        // Reversing keeps the middle row in place.
        FObjekt->BTvarOtoc->click();
        EXPECT_EQ(FObjekt->LVTvar->topLevelItemCount(), 3);
        if (FObjekt->LVTvar->topLevelItemCount() == 3) {
            // Column 1 is the latitude and column 2 the longitude, the reverse of the order in
            // mala::Body. After reversing, the first row is the former last point, 16.3, 49.3.
            EXPECT_EQ(FObjekt->LVTvar->topLevelItem(0)->text(1), QStringLiteral("49.3"));
            EXPECT_EQ(FObjekt->LVTvar->topLevelItem(1)->text(2), QStringLiteral("16.2"));
        }
        FObjekt->ENazev->setText(QStringLiteral("Rybník"));
        FObjekt->BOK->click();
    });
    EXPECT_TRUE(FObjekt->Zobraz(RezimNovy, &o, nullptr, e, nullptr));
    EXPECT_EQ(e->ID, 8);
    EXPECT_EQ(e->Typ, TypPlocha);
    EXPECT_EQ(e->Druh, 3);
    EXPECT_EQ(e->ZobrazeniNazvu, 2);
    EXPECT_EQ(mala::body(*e->Body), (mala::Body{{16.3, 49.3}, {16.2, 49.2}, {16.1, 49.1}}));
    ASSERT_EQ(o.Report.size(), 1u);
    EXPECT_EQ(o.Report[0], "VYTVORENI " + e->PrevedNaText());

    // Changed and cancelled: the object as it was.
    const std::string pred = e->PrevedNaText();
    okno::Potom(FObjekt, [&] {
        // The ID can be edited for a new object but not for an existing one.
        EXPECT_TRUE(FObjekt->EID->isReadOnly());
        FObjekt->ENazev->setText(QStringLiteral("Jiný"));
        FObjekt->BTvarOtoc->click();
        FObjekt->BStorno->click();
    });
    EXPECT_FALSE(FObjekt->Zobraz(RezimZmena, &o, nullptr, e, nullptr));
    EXPECT_EQ(e->PrevedNaText(), pred);
    // Still the one line from the creation above; a cancelled change adds none.
    EXPECT_EQ(o.Report.size(), 1u);
}

TEST(MediaOkno, AttachingReplacingAllAndRemovingThroughTheButtons)
{
    TOkna okna;
    TPrikladOblast p;
    // The sample already has foto12.jpg and popis.txt, so these two are replacements. Only
    // hrad.jpg is new.
    testsupport::writeFile(p.d / "foto12.jpg", "NOVA");
    testsupport::writeFile(p.d / "popis.txt", "novy");
    testsupport::writeFile(p.d / "hrad.jpg", "HRAD");
    FMedia->VyberSoubory = [&] {
        return QStringList{QString::fromStdString((p.d / "foto12.jpg").string()),
                           QString::fromStdString((p.d / "popis.txt").string()),
                           QString::fromStdString((p.d / "hrad.jpg").string())};
    };
    std::vector<std::string> otazky;
    // The question opens inside the click on BPripojitSoubor, which does not return until it is
    // answered. The timer keeps firing in the question's event loop and answers from there.
    QTimer vse;
    vse.setInterval(5);
    QObject::connect(&vse, &QTimer::timeout, [&] {
        // Most ticks come while no question is open, and B3 may be pressed only when it is.
        if (QApplication::activeModalWidget() != FZprava)
            return;
        otazky.push_back(FZprava->LText->text().toStdString());
        EXPECT_EQ(FZprava->SadaTlacitek, TFZprava::SadaAnoNeVse);
        EXPECT_TRUE(FZprava->B3->isVisible());
        FZprava->B3Click(); // "Vše"
    });
    vse.start();
    okno::Potom(FMedia, [&] {
        EXPECT_FALSE(FMedia->BOK->isVisible());
        EXPECT_TRUE(FMedia->BPripojitSoubor->isVisible());
        FMedia->BPripojitSoubor->click();
        // The replaced photo and hrad.jpg; popis.txt is not listed among the pictures.
        EXPECT_EQ(FMedia->LVObrazky->topLevelItemCount(), 2);
        FMedia->BStorno->click();
    });
    // Closing with BStorno gives false, yet the attached files stay: the media window works on the
    // area directly.
    EXPECT_FALSE(FMedia->Zobraz(&p.o, true, false));
    vse.stop();
    // Two files are replaced but one question is asked, because "Vše" also answers for popis.txt.
    EXPECT_EQ(otazky, std::vector<std::string>{"Přejete si nahradit médium foto12.jpg?"});
    std::vector<std::string> hlavy;
    // Keeps the part before the first bar. A line without one is taken whole, since substr accepts
    // npos as the length.
    for (const std::string& r : p.o.Report)
        hlavy.push_back(r.substr(0, r.find('|')));
    // Each replacement is a removal followed by a creation and the new file a creation alone, all
    // between one ZACATEK and one KONEC.
    EXPECT_EQ(hlavy, (std::vector<std::string>{"ZACATEK", "ODSTRANENI DATA", "VYTVORENI DATA", "ODSTRANENI DATA",
                                               "VYTVORENI DATA", "VYTVORENI DATA", "KONEC"}));

    // Removing the photo asks, then cuts it out of the stream and every place.
    TZpravy uzivatel;
    // The message collector is made only now, after the timer has stopped, so that the earlier
    // question was left for the timer to answer.
    okno::Potom(FMedia, [&] {
        QTreeWidgetItem* foto = nullptr;
        // Searched by the ID in column 1, not by position. The replaced photo must have kept its
        // ID 12, or the places using it would lose it.
        for (int i = 0; i < FMedia->LVObrazky->topLevelItemCount(); ++i)
            if (FMedia->LVObrazky->topLevelItem(i)->text(1) == QStringLiteral("12"))
                foto = FMedia->LVObrazky->topLevelItem(i);
        EXPECT_NE(foto, nullptr);
        if (foto)
            foto->setSelected(true);
        EXPECT_TRUE(FMedia->BOdstranit->isEnabled());
        FMedia->BOdstranit->click();
        EXPECT_EQ(FMedia->LVObrazky->topLevelItemCount(), 1);
        FMedia->BStorno->click();
    });
    FMedia->Zobraz(&p.o, true, false);
    // Must be fatal, as front() on the next line needs at least one message.
    ASSERT_FALSE(uzivatel.Videl.empty());
    EXPECT_NE(uzivatel.Videl.front().find("odstranit toto médium"), std::string::npos);
    for (const TData* d : p.o.Media->Polozky())
        EXPECT_NE(d->ID, 12);
    // Place 8 had used the photo, so its own list must be empty as well.
    EXPECT_EQ(p.o.Uzly->NajdiPodleID(8)->Media->VratPocet(), 0);
}

} // namespace
