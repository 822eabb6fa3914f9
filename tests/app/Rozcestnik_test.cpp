// The launcher's layout and pointer feedback, and the presentation window without a video player.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "app/Rozcestnik.h"
#include "app/Unit1.h"
#include "tests/app/Unit1Okno.h"

// The tests build the launcher and the presentation window directly, call their handlers by hand
// and read the result from public widgets and fields. The launcher reports its outcome in two
// ways, by hiding itself and through Vysledek, so the pointer test checks both after each choice.
// The last test instead reaches both windows through the global pointers, once the main window's
// fixture exists.
TEST(Rozcestnik, ButtonsSitAroundTheMiddleAndTheCloseLabelInTheCorner)
{
    TFRozcestnik r;
    r.Rozmisti(1000, 800);
    const QRect a = r.Tlacitka[0].Obrazek->geometry();
    const QRect b = r.Tlacitka[1].Obrazek->geometry();
    const QRect c = r.Tlacitka[2].Obrazek->geometry();
    // QRect::right() is the last pixel inside, so adding 1 gives the edge: 495, which with 505
    // leaves a 10-pixel gap around the middle of 1000.
    EXPECT_EQ(a.right() + 1, 500 - 5);
    EXPECT_EQ(a.top(), 400 - a.height() / 2);
    EXPECT_EQ(b.topLeft(), QPoint(505, a.top()));
    EXPECT_EQ(c.left(), 505);
    EXPECT_EQ(c.bottom(), a.bottom()) << "the third button's bottom lines up with the first's";
    for (const TTlacitkoRozcestniku& t : r.Tlacitka)
        EXPECT_EQ(t.Zvyrazneny->geometry(), t.Obrazek->geometry());
    EXPECT_EQ(r.LZavrit->geometry().right() + 1, 1000 - 30);
    EXPECT_EQ(r.LZavrit->geometry().bottom() + 1, 800 - 30);
}

TEST(Rozcestnik, PointerHighlightsOneButtonAndOnlyTheFirstEntersTheProgram)
{
    TFRozcestnik r;
    // Child widgets report isVisible() as false while their window is hidden, so the highlight
    // checks need the launcher shown.
    r.show();
    r.NadTlacitkem(1);
    EXPECT_FALSE(r.Tlacitka[0].Zvyrazneny->isVisible());
    EXPECT_TRUE(r.Tlacitka[1].Zvyrazneny->isVisible());
    r.NadZavrit();
    EXPECT_EQ(r.LZavrit->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(r.Tlacitka[1].Zvyrazneny->isVisible());
    r.NadPozadim();
    EXPECT_EQ(r.LZavrit->palette().color(QPalette::WindowText), QColor(175, 236, 249));
    r.ZvyraznenyClick(2);
    EXPECT_TRUE(r.isVisible());
    EXPECT_FALSE(r.Vysledek);
    r.ZvyraznenyClick(0);
    EXPECT_FALSE(r.isVisible());
    EXPECT_TRUE(r.Vysledek);
    // Cleared after the first button set it, so the last check proves that Escape closes without
    // setting it.
    r.Vysledek = false;
    r.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&r, &esc);
    EXPECT_FALSE(r.isVisible());
    EXPECT_FALSE(r.Vysledek);
}

TEST(Film, WithoutAPlayerThePresentationSaysWhyAndEndsAtOnce)
{
    TFFilm f;
    f.Soubor = "prezentace.avi";
    f.show();
    f.FormActivate();
    EXPECT_NE(f.MediaPlayer.Chyba().find("prezentace.avi"), std::string::npos);
    EXPECT_TRUE(f.BStop->isEnabled());
    EXPECT_TRUE(f.Timer->isActive());
    // Position and length are both 0: the first tick ends the presentation.
    f.TimerTimer();
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Timer->isActive());
}

TEST(Rozcestnik, TheMainWindowMakesBothAndShowsNeither)
{
    okno::TOkno o;
    ASSERT_NE(FRozcestnik, nullptr);
    ASSERT_NE(FFilm, nullptr);
    EXPECT_FALSE(FRozcestnik->isVisible());
    EXPECT_FALSE(FFilm->isVisible());
}
