// The legend window opened from the main window's menu: its tabs and button, and names that
// follow the language file loaded before each opening.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <memory>

#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "app/Vysvetlivky.h"
#include "platform/Kodovani.h"
#include "settings/Jazyk.h"
#include "settings/Zpravy.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/TestSupport.h"

namespace {

class OknoVysvetlivek : public ::testing::Test {
protected:
    testsupport::DocasneNastaveni nast;
    testsupport::ScratchDir jazyky, mapy;
    std::unique_ptr<TForm1> w;

    void SetUp() override
    {
        w = std::make_unique<TForm1>();
        FNast->Prostredi.SlozkaMap = mapy.path().string() + "/";
    }
    void TearDown() override
    {
        NactiJazyk({VestavenyJazyk, jazyky.path(), false, w.get(), &w->Nazvy, &ZpravyOken});
        w.reset();
    }
    // Opens the legend from the menu and gives the objects picture as it was shown.
    QImage OtevriAVezmiObjekty()
    {
        QImage obraz;
        bool videno = false;
        QTimer::singleShot(0, FVysvetlivky, [&] {
            videno = FVysvetlivky->isVisible();
            obraz = FVysvetlivky->IObjekty->pixmap().toImage();
            FVysvetlivky->BStorno->click();
        });
        w->MVysvtlivky->trigger();
        EXPECT_TRUE(videno);
        EXPECT_FALSE(FVysvetlivky->isVisible());
        return obraz;
    }
};

// Pixels off the window colour in a box given at 96 pixels per inch.
int Kresleno(const QImage& img, double s, int x0, int x1, int y0, int y1)
{
    const QRgb okno = img.pixel(0, 0);
    int n = 0;
    for (int y = int(y0 * s); y < int(y1 * s); ++y)
        for (int x = int(x0 * s); x < int(x1 * s); ++x)
            n += img.pixel(x, y) != okno;
    return n;
}

TEST_F(OknoVysvetlivek, ThreeTabsAndACloseButton)
{
    ASSERT_NE(FVysvetlivky, nullptr);
    EXPECT_EQ(FVysvetlivky->windowTitle(), QStringLiteral("Legenda"));
    ASSERT_EQ(FVysvetlivky->PageControl1->count(), 3);
    EXPECT_EQ(FVysvetlivky->PageControl1->tabText(0), QString::fromUtf8("Místa"));
    EXPECT_EQ(FVysvetlivky->PageControl1->tabText(1), QStringLiteral("Cesty"));
    EXPECT_EQ(FVysvetlivky->PageControl1->tabText(2), QStringLiteral("Objekty"));
    EXPECT_EQ(FVysvetlivky->PageControl1->currentIndex(), 0);
    EXPECT_EQ(FVysvetlivky->BStorno->text(), QString::fromUtf8("&Zavřít"));
    EXPECT_TRUE(w->MVysvtlivky->isEnabled());
}

TEST_F(OknoVysvetlivek, KindNamesFollowTheLanguageLoadedBeforeOpening)
{
    const QImage cesky = OtevriAVezmiObjekty();
    ASSERT_FALSE(cesky.isNull());
    const double s = cesky.width() / 605.0;
    EXPECT_EQ(cesky.height(), int(455 * s));
    testsupport::writeFile(jazyky / "Deutsch.ini",
                           platform::utf8ToCp1250("[NazevPlosneEntity]\n0=Wald und Wiesen und Weiden\n"));
    NactiJazyk({"Deutsch", jazyky.path(), false, w.get(), &w->Nazvy, &ZpravyOken});
    const QImage nemecky = OtevriAVezmiObjekty();
    // Forest is the first surface row; only the long name reaches past x = 180.
    EXPECT_EQ(Kresleno(cesky, s, 180, 280, 12, 28), 0);
    EXPECT_GT(Kresleno(nemecky, s, 180, 280, 12, 28), 0);
    // Back to the built-in names at the next opening.
    NactiJazyk({VestavenyJazyk, jazyky.path(), false, w.get(), &w->Nazvy, &ZpravyOken});
    EXPECT_EQ(Kresleno(OtevriAVezmiObjekty(), s, 180, 280, 12, 28), 0);
}

} // namespace
