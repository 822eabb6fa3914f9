// Tests of the GPX export options dialog: defaults, the kinds switched off and on, the speed
// field's key filter, the start taken from the pickers, refusals and cancelling, the settings.
#include "app/ExportGpx.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>

#include "platform/DatumCas.h"
#include "platform/Registr.h"
#include "tests/support/DocasneNastaveni.h"

namespace {

// Each character goes to the field as a separate key press with key code 0, so a key filter can
// judge it only by its text. sendEvent delivers at once, so the field's text is current when the
// helper returns, with no focus or event loop needed.
void napis(QLineEdit* e, const QString& znaky)
{
    for (const QChar c : znaky) {
        QKeyEvent dolu(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &dolu);
    }
}

void zmackni(QLineEdit* e, Qt::Key k)
{
    // Backspace carries character 8 as its text, as a keyboard's would. A filter that judges by
    // text must therefore let this control character through, or the key would stop deleting.
    QKeyEvent dolu(QEvent::KeyPress, k, Qt::NoModifier, k == Qt::Key_Backspace ? QString(QChar(8)) : QString());
    QApplication::sendEvent(e, &dolu);
}

} // namespace

TEST(ExportGpx, DefaultsWithNoRememberedSettings)
{
    testsupport::DocasneNastaveni nastaveni;
    TFExportGPX d;
    EXPECT_EQ(FExportGPX, &d);
    // The constructor leaves the speed at 0; the 10 expected further down comes from loading
    // settings that hold nothing.
    EXPECT_EQ(d.Rychlost, 0);
    d.NactiZRegistru(platform::TRegistr());
    d.Priprav();
    EXPECT_FALSE(d.CBBody->isChecked());
    EXPECT_TRUE(d.CBStopa->isChecked());
    EXPECT_FALSE(d.CBTrasa->isChecked());
    // The radio button is checked and disabled together: a kind that is off still shows which
    // choice it would use.
    EXPECT_TRUE(d.RBBodyPojmenovanaMista->isChecked());
    EXPECT_FALSE(d.RBBodyPojmenovanaMista->isEnabled());
    EXPECT_TRUE(d.RBTrasaVse->isChecked());
    EXPECT_FALSE(d.RBTrasaVse->isEnabled());
    EXPECT_TRUE(d.ERychlost->isEnabled());
    EXPECT_TRUE(d.DatePicker->isEnabled());
    EXPECT_FALSE(d.CBExportNazvu->isChecked());
    EXPECT_TRUE(d.CBDiakritika->isChecked());
    EXPECT_TRUE(d.CBAutoNazev->isChecked());
    EXPECT_EQ(d.ERychlost->text(), "10");
    EXPECT_EQ(d.DatePicker->date(), QDate::currentDate());
}

TEST(ExportGpx, AKindSwitchedOffKeepsItsChoice)
{
    TFExportGPX d;
    d.Priprav();
    d.CBTrasa->click();
    EXPECT_TRUE(d.RBTrasaKrizovatky->isEnabled());
    d.RBTrasaKrizovatky->click();
    d.CBTrasa->click();
    EXPECT_FALSE(d.RBTrasaKrizovatky->isEnabled());
    d.CBStopa->click();
    EXPECT_FALSE(d.ERychlost->isEnabled());
    EXPECT_FALSE(d.TimePicker->isEnabled());
    d.Prevezmi();
    // The sign says whether a kind is on and the size says which choice it has. The route was set
    // to junctions (2) and switched off, giving -2; the points were left off at named places, also
    // -2. The track has no choices, so off is 0.
    EXPECT_EQ(d.CoExportovat, (std::array<int, 3>{-2, 0, -2}));

    // Priprav fills the controls again from CoExportovat, so the -2 must come back as an unchecked
    // box with the junction button still selected.
    d.Priprav();
    EXPECT_FALSE(d.CBTrasa->isChecked());
    EXPECT_TRUE(d.RBTrasaKrizovatky->isChecked());
    EXPECT_FALSE(d.RBTrasaKrizovatky->isEnabled());
    d.CBTrasa->click();
    for (QRadioButton* r : {d.RBTrasaVse, d.RBTrasaKrizovatky, d.RBTrasaPojmenovanaMista})
        EXPECT_TRUE(r->isEnabled());
    d.CBBody->click();
    d.RBBodyKrizovatky->click();
    d.Prevezmi();
    EXPECT_EQ(d.CoExportovat, (std::array<int, 3>{1, 0, 2}));
}

TEST(ExportGpx, SpeedFieldTakesDigitsAndOneFullStop)
{
    TFExportGPX d;
    d.Priprav();
    d.ERychlost->clear();
    // The typed comma becomes a full stop. In the next call the second stop, the letter and the
    // minus are dropped one by one.
    napis(d.ERychlost, "12,5");
    EXPECT_EQ(d.ERychlost->text(), "12.5");
    napis(d.ERychlost, ".x-");
    EXPECT_EQ(d.ERychlost->text(), "12.5");
    zmackni(d.ERychlost, Qt::Key_Backspace);
    EXPECT_EQ(d.ERychlost->text(), "12.");
    d.ERychlost->clear();
    // A stop typed into an empty field gets a zero before it. The cursor must then stand at 2,
    // behind the stop, or the following 5 would not give 0.5.
    napis(d.ERychlost, ".");
    EXPECT_EQ(d.ERychlost->text(), "0.");
    EXPECT_EQ(d.ERychlost->cursorPosition(), 2);
    napis(d.ERychlost, "5");
    EXPECT_EQ(d.ERychlost->text(), "0.5");
}

TEST(ExportGpx, ConfirmedDialogTakesTheStartAndTheSpeed)
{
    TFExportGPX d;
    d.Rychlost = 10;
    // Zobraz blocks until the dialog closes, so the user's steps are queued first and run in the
    // dialog's own event loop.
    QTimer::singleShot(0, &d, [&] {
        d.DatePicker->setDate(QDate(2019, 5, 1));
        d.TimePicker->setTime(QTime(8, 30));
        d.ERychlost->setText("12.5");
        d.CBExportNazvu->click();
        d.BOK->click();
    });
    ASSERT_TRUE(d.Zobraz());
    // Start is a day number plus a fraction of a day: 8:30 is 8.5 / 24, about 0.354.
    EXPECT_DOUBLE_EQ(d.Start, *platform::encodeDate(2019, 5, 1) + 8.5 / 24);
    EXPECT_EQ(d.Rychlost, 12.5);
    EXPECT_TRUE(d.ExportNazvu);
}

TEST(ExportGpx, CancelOrAnUnreadableSpeedChangesNoOption)
{
    TFExportGPX d;
    d.Rychlost = 10;
    d.Start = 1234;
    // Copies the options alone, without the controls, to compare with after both attempts.
    const TVolbyGpx pred = d;
    QTimer::singleShot(0, &d, [&] {
        d.CBBody->click();
        d.CBStopa->click();
        d.CBTrasa->click();
        d.RBTrasaPojmenovanaMista->click();
        d.CBDiakritika->click();
        d.ERychlost->setText("3");
        d.BStorno->click();
    });
    EXPECT_FALSE(d.Zobraz());
    auto stejne = [&] {
        EXPECT_EQ(d.CoExportovat, pred.CoExportovat);
        EXPECT_EQ(d.Diakritika, pred.Diakritika);
        EXPECT_EQ(d.Rychlost, pred.Rychlost);
        EXPECT_EQ(d.Start, pred.Start);
    };
    stejne();

    // A pasted or emptied speed: OK refuses before any option is taken, and the dialog stays.
    d.Priprav();
    // This click would turn the first element of CoExportovat positive if the kinds were taken
    // before the speed was read.
    d.CBBody->click();
    d.ERychlost->setText("");
    d.BOKClick();
    EXPECT_FALSE(d.OK);
    EXPECT_NE(d.result(), QDialog::Accepted);
    stejne();
}

TEST(ExportGpx, OptionsAreRememberedExceptTheStart)
{
    testsupport::DocasneNastaveni nastaveni;
    {
        // This dialog is gone before the next one is made, so what the second shows can have come
        // only through the stored settings.
        TFExportGPX d;
        d.CoExportovat = {1, 0, -3};
        d.ExportNazvu = true;
        d.Diakritika = false;
        d.AutoNazev = false;
        d.Rychlost = 4.5;
        d.Start = 43000;
        platform::TRegistr reg;
        d.UlozDoRegistru(reg);
    }
    TFExportGPX d;
    d.NactiZRegistru(platform::TRegistr());
    EXPECT_EQ(d.CoExportovat, (std::array<int, 3>{1, 0, -3}));
    EXPECT_TRUE(d.ExportNazvu);
    EXPECT_FALSE(d.Diakritika);
    EXPECT_FALSE(d.AutoNazev);
    EXPECT_EQ(d.Rychlost, 4.5);
    // The 43000 set above is not restored; the start stays at its initial 0.
    EXPECT_EQ(d.Start, 0);

    // Text that is no number loads as 10, replacing the 4.5 the dialog already held.
    platform::TRegistr().WriteString("FExportGPX", "Rychlost", "fast");
    d.NactiZRegistru(platform::TRegistr());
    EXPECT_EQ(d.Rychlost, 10);
}
