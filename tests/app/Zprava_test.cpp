// The message box: results, captions by language, icons, and its layout at a given resolution.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <functional>

#include "app/Zprava.h"
#include "platform/Registr.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/Podproces.h"

namespace {

// Runs the box and, once it is on screen, does what the user would.
int Odpovez(TFZprava& z, int ikona, int sada, std::function<void()> uzivatel)
{
    // Zobraz returns only after the box has closed, so the user's action has to be queued
    // beforehand. The zero timer fires in the event loop that runs while the box is open, and the
    // captured references stay valid because this function is still waiting in the call below.
    QTimer::singleShot(0, &z, [&] {
        EXPECT_TRUE(z.isVisible());
        uzivatel();
    });
    return z.Zobraz("Text", ikona, sada);
}

void Klavesa(QWidget* w, int klavesa)
{
    // sendEvent delivers straight to the widget and returns after it is handled, so the test needs
    // no keyboard focus. It does not take ownership of the event, which may therefore live on the
    // stack.
    QKeyEvent stisk(QEvent::KeyPress, klavesa, Qt::NoModifier);
    QApplication::sendEvent(w, &stisk);
}

} // namespace

TEST(Zprava, ClosingWithoutAButtonGivesThePresetOfTheSet)
{
    testsupport::DocasneNastaveni nast;
    TFZprava z;
    const struct {
        int sada;
        // Results count the buttons from zero: B1 gives 0, B2 gives 1 and B3 gives 2. Closing thus
        // answers as the last button of each of these sets, for example 2 for yes/no/cancel.
        int cekano;
    } sady[] = {{TFZprava::SadaOk, 0}, {TFZprava::SadaAnoNeStorno, 2}, {TFZprava::SadaAnoNe, 1}};
    for (const auto& s : sady) {
        SCOPED_TRACE(s.sada);
        EXPECT_EQ(Odpovez(z, 0, s.sada, [&] { Klavesa(&z, Qt::Key_Escape); }), s.cekano);
        EXPECT_EQ(Odpovez(z, 0, s.sada, [&] { z.close(); }), s.cekano);
        // Return presses the first button in each set. Because one box serves all the runs, the 0
        // left here must not leak into the next set, whose Escape expects 2 or 1.
        EXPECT_EQ(Odpovez(z, 0, s.sada, [&] { Klavesa(&z, Qt::Key_Return); }), 0);
    }
    EXPECT_EQ(Odpovez(z, 0, TFZprava::SadaAnoNeStorno, [&] { z.B2->click(); }), 1);
    EXPECT_EQ(Odpovez(z, 0, TFZprava::SadaAnoNeStorno, [&] { z.B3->click(); }), 2);
    EXPECT_EQ(Odpovez(z, 0, TFZprava::SadaAnoNe, [&] { z.B1->click(); }), 0);
}

TEST(Zprava, ButtonCaptionsFollowTheLanguageSetting)
{
    testsupport::DocasneNastaveni nast;
    // The literals are split after a hex escape because a following "e" is itself a hex digit and
    // would be read as part of the escape.
    const struct {
        const char* jazyk; // windows-1250, as stored; null: no setting at all
        const char* ano;
        const char* ne;
        const char* vse; // UTF-8, the third button of the yes/no/all set
    } jazyky[] = {
        {nullptr, "&Ano", "&Ne", "&V\xC5\xA1" "e"},
        {"\xC8" "esky", "&Ano", "&Ne", "&V\xC5\xA1" "e"},
        {"Slovensky", "&\xC3\x81no", "&Nie", "&V\xC5\xA1" "etky"},
        {"English", "&Yes", "&No", "&All"},
        {"Deutsch", "&Yes", "&No", "&All"},
        {"", "&Yes", "&No", "&All"},
    };
    TFZprava z;
    for (const auto& j : jazyky) {
        SCOPED_TRACE(j.jazyk ? j.jazyk : "(none)");
        platform::TRegistr reg;
        // The null row removes the key instead of writing to it, and a missing setting gives the
        // Czech captions. Deutsch, which has no captions of its own, gives the English ones.
        if (j.jazyk)
            reg.WriteString("Prostredi", "Jazyk", j.jazyk);
        else
            reg.DeleteKey("Prostredi", "Jazyk");
        // The same box is prepared again for each row, so Priprav has to look the language up on
        // every call. Only the yes, no and all captions vary; Storno and OK are the same in every
        // row.
        z.Priprav("Text", 0, TFZprava::SadaAnoNeStorno);
        EXPECT_EQ(z.B1->text(), QString::fromUtf8(j.ano));
        EXPECT_EQ(z.B2->text(), QString::fromUtf8(j.ne));
        EXPECT_EQ(z.B3->text(), QStringLiteral("&Storno"));
        z.Priprav("Text", 0, TFZprava::SadaAnoNeVse);
        EXPECT_EQ(z.B3->text(), QString::fromUtf8(j.vse));
        z.Priprav("Text", 0, TFZprava::SadaAnoNe);
        EXPECT_EQ(z.B1->text(), QString::fromUtf8(j.ano));
        // The box is never shown in this test, so isVisible would be false for all buttons.
        // isHidden tells whether this button itself was hidden after the three-button set before
        // it.
        EXPECT_TRUE(z.B3->isHidden());
        z.Priprav("Text", 0, TFZprava::SadaOk);
        EXPECT_EQ(z.B1->text(), QStringLiteral("&OK"));
        EXPECT_TRUE(z.B2->isHidden());
        EXPECT_TRUE(z.B1->isDefault());
    }
}

TEST(Zprava, IconKindsSetTitleLetterAndColours)
{
    testsupport::DocasneNastaveni nast;
    TFZprava z;
    z.Dotaz = "Dotaz";
    // The title fields take windows-1250 bytes, while the window title is compared with UTF-8
    // text: E1 and ED here become C3 A1 and C3 AD in the table below.
    z.Varovani = "Varov\xE1" "n\xED";
    z.Chyba = "Chyba";
    z.Info = "Informace";
    const struct {
        int ikona;
        const char* titul; // UTF-8
        const char* pismeno;
        QColor pozadi;
        QColor barva;
    } ikony[] = {
        {0, "Dotaz", "?", QColor(255, 255, 255), QColor(0, 0, 255)},
        {1, "Varov\xC3\xA1n\xC3\xAD", "!", QColor(255, 255, 0), QColor(0, 0, 0)},
        {2, "Chyba", "X", QColor(128, 0, 0), QColor(255, 255, 255)},
        {3, "Informace", "i", QColor(0, 0, 255), QColor(255, 255, 255)},
    };
    for (const auto& i : ikony) {
        SCOPED_TRACE(i.ikona);
        z.Priprav("Text", i.ikona, 0);
        EXPECT_EQ(z.windowTitle(), QString::fromUtf8(i.titul));
        EXPECT_EQ(z.Panel->text(), QString::fromLatin1(i.pismeno));
        EXPECT_EQ(z.Panel->palette().color(QPalette::Window), i.pozadi);
        EXPECT_EQ(z.Panel->palette().color(QPalette::WindowText), i.barva);
    }
    // An unknown kind leaves the last title and icon.
    z.Priprav("Text", 9, 0);
    EXPECT_EQ(z.windowTitle(), QStringLiteral("Informace"));
    EXPECT_EQ(z.Panel->text(), QStringLiteral("i"));

    // Titles are empty until the language loader sets them.
    TFZprava nova;
    nova.Priprav("Text", 2, 0);
    EXPECT_TRUE(nova.windowTitle().isEmpty());
}

TEST(Zprava, LayoutFollowsTheResolution)
{
    testsupport::DocasneNastaveni nast;
    TFZprava z;
    const struct {
        // Each measure is scaled from its 96 dpi value and truncated on its own. At 120 dpi the
        // button top is 70 * 120 / 96 = 87.5, so 87, and not the sum 12 + 62 + 12 = 86 of the
        // truncated margins and panel.
        int dpi, okraj, vyska, horni, panel, tlacitko;
    } rozliseni[] = {{96, 10, 103, 70, 50, 75}, {144, 15, 154, 105, 75, 112}, {120, 12, 128, 87, 62, 93}};
    for (const auto& r : rozliseni) {
        SCOPED_TRACE(r.dpi);
        z.Priprav("Jedna kr\xE1tk\xE1 \xE8\xE1st.", 0, TFZprava::SadaAnoNe);
        // Priprav already lays the box out for its screen; this second call replaces that layout
        // with one for the given resolution and must come after it.
        z.Rozvrhni(r.dpi);
        EXPECT_EQ(z.height(), r.vyska);
        EXPECT_EQ(z.Panel->geometry(), QRect(r.okraj, r.okraj, r.panel, r.panel));
        EXPECT_EQ(z.LText->x(), r.okraj + r.panel + r.okraj);
        EXPECT_EQ(z.width(), r.panel + z.LText->width() + 3 * r.okraj);
        EXPECT_GE(z.LText->width(), 200 * r.dpi / 96);
        EXPECT_EQ(z.B1->y(), r.horni);
        EXPECT_EQ(z.B2->y(), r.horni);
        EXPECT_EQ(z.B1->width(), r.tlacitko);
        EXPECT_EQ(z.B1->x(), (z.width() - 2 * r.tlacitko - r.okraj) / 2);
        EXPECT_EQ(z.B2->x(), z.B1->x() + r.tlacitko + r.okraj);
    }

    // The buttons of each set stand centred with one margin between them.
    z.Priprav("Text", 0, TFZprava::SadaAnoNeStorno);
    z.Rozvrhni(96);
    EXPECT_EQ(z.B1->x(), (z.width() - 3 * 75 - 2 * 10) / 2);
    EXPECT_EQ(z.B3->x(), z.B1->x() + 2 * (75 + 10));
    z.Priprav("Text", 0, TFZprava::SadaOk);
    z.Rozvrhni(96);
    EXPECT_EQ(z.B1->x(), (z.width() - 75) / 2);
}

TEST(Zprava, ALongTextGrowsTheBoxBelowIt)
{
    testsupport::DocasneNastaveni nast;
    TFZprava z;
    std::string text;
    for (int i = 0; i < 8; ++i)
        text += "Tohle je jeden dlouh\xFD \xF8\xE1" "dek zpr\xE1vy, kter\xFD se mus\xED zalomit. ";
    for (int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        // The margin is truncated like the other measures: 10 at 96 dpi and 15 at 144.
        const int m = dpi * 10 / 96;
        z.Priprav(text, 1, TFZprava::SadaOk);
        z.Rozvrhni(dpi);
        EXPECT_EQ(z.LText->width(), 300 * dpi / 96);
        EXPECT_GT(z.LText->height(), 50 * dpi / 96);
        // Once the text is taller than the icon panel, it decides where the buttons go: one margin
        // above the text, one below it, then the button, and a last margin under that.
        EXPECT_EQ(z.B1->y(), z.LText->height() + 2 * m);
        EXPECT_EQ(z.height(), z.B1->y() + z.B1->height() + m);
    }
    // At most 300 px of text; the rest is cut at the label's bottom.
    std::string velmi;
    for (int i = 0; i < 200; ++i)
        velmi += "\xF8\xE1" "dek\n";
    z.Priprav(velmi, 1, TFZprava::SadaOk);
    z.Rozvrhni(96);
    EXPECT_EQ(z.LText->height(), 300);
    // The text limit of 300, three margins of 10 and a button 25 high give 355.
    EXPECT_EQ(z.height(), 300 + 3 * 10 + 25);
}

// On a screen that reports 144 dots per inch the box lays itself out at that resolution.
TEST(Zprava, OnA144DpiScreenTheMarginIs15AndTheHeight154)
{
    // The resolution comes from the environment and has to be set before the application starts,
    // so the test runs itself in a child process. The variable marks the child; without it each
    // run would start another one.
    if (!std::getenv("SORDANA_DPI144")) {
        std::string vystup;
        const int rc = testsupport::SpustTest("Zprava.OnA144DpiScreenTheMarginIs15AndTheHeight154",
                                              {{"QT_ENABLE_HIGHDPI_SCALING", "0"}, {"QT_FONT_DPI", "144"}, {"SORDANA_DPI144", "1"}},
                                              &vystup);
        EXPECT_EQ(rc, 0) << vystup;
        // A filter that matches no test also exits with 0, so the output must show that one test
        // really ran. This guards the name passed above, which has to match this test's own.
        EXPECT_NE(vystup.find("[  PASSED  ] 1 test"), std::string::npos) << vystup;
        return;
    }
    testsupport::DocasneNastaveni nast;
    TFZprava z;
    ASSERT_EQ(qRound(z.screen()->logicalDotsPerInchX()), 144);
    z.Priprav("Text", 3, TFZprava::SadaAnoNe);
    EXPECT_EQ(z.height(), 154);
    EXPECT_EQ(z.Panel->geometry(), QRect(15, 15, 75, 75));
    EXPECT_EQ(z.B1->y(), 105);
    // The button width is 75 * 1.5 = 112.5, truncated to 112, and the margin between the buttons
    // is 15.
    EXPECT_EQ(z.B2->x() - z.B1->x(), 112 + 15);
}
