// Tests of gradients, pixel runs, the darkness test, text placed on a page and the scrambling of
// stored values with its key setting.
#include "model/Grafika.h"

#include "tests/support/TestSupport.h"

#include <QImage>
#include <QPainter>
#include <QSettings>
#include <cstdlib>
#include <limits>
#include <gtest/gtest.h>

namespace {

// The settings live in a folder of this run, set before the first QSettings is made.
testsupport::ScratchDir konfigurace;
const bool prostredi = [] {
    setenv("XDG_CONFIG_HOME", konfigurace.path().c_str(), 1);
    return true;
}();

constexpr TColor cerna = 0x000000, bila = 0xFFFFFF, cervena = 0x0000FF, modra = 0xFF0000;

TEST(Grafika, GradientSteps)
{
    struct Pripad {
        int n;
        TColor c1, c2;
        TBarvyLinGrad ocekavany;
    };
    const Pripad pripady[] = {
        {4, cerna, bila, {0x000000, 0x3F3F3F, 0x7F7F7F, 0xBFBFBF}},
        {4, bila, cerna, {0xFFFFFF, 0xBFBFBF, 0x7F7F7F, 0x3F3F3F}},
        {1, 0x123456, bila, {0x123456}},
        // Components step on their own: red falls while blue rises.
        {2, cervena, modra, {0x0000FF, 0x7F007F}},
        {3, 0x102030, 0x102030, {0x102030, 0x102030, 0x102030}},
        {0, cerna, bila, {}},
        {-5, cerna, bila, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.n);
        EXPECT_EQ(VytvorBarvyLinGrad(p.n, p.c1, p.c2), p.ocekavany);
    }
    // The end colour itself is never reached.
    const TBarvyLinGrad dlouhy = VytvorBarvyLinGrad(255, cerna, bila);
    EXPECT_EQ(dlouhy.back(), 0xFEFEFEu);
}

// Paints a run on a white picture and reads back the column or row.
QImage obrazek()
{
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

TEST(Grafika, VerticalRunGoesUpFromTheStart)
{
    const TBarvyLinGrad sest = {0x000001, 0x000002, 0x000003, 0x000004, 0x000005, 0x000006};
    const TBarvyLinGrad tri = {0x0000A0, 0x0000B0, 0x0000C0};
    struct Pripad {
        const TBarvyLinGrad* prechod;
        std::vector<TColor> ocekavane; // pixels y = 10, 9, ..., 5
    };
    const Pripad pripady[] = {
        {&sest, {0x000001, 0x000002, 0x000003, 0x000004, 0x000005, 0x000006}},
        {&tri, {0x0000A0, 0x0000B0, 0x0000C0, 0x0000C0, 0x0000C0, 0x0000C0}},
    };
    for (const Pripad& p : pripady) {
        QImage img = obrazek();
        {
            QPainter platno(&img);
            VykresliPrechodSvisle(platno, 3, 10, 5, *p.prechod);
        }
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(BarvaZQt(img.pixelColor(3, 10 - i)), p.ocekavane[static_cast<std::size_t>(i)]) << i;
        // Nothing beyond either end or beside the column.
        EXPECT_EQ(img.pixelColor(3, 11), QColor(Qt::white));
        EXPECT_EQ(img.pixelColor(3, 4), QColor(Qt::white));
        EXPECT_EQ(img.pixelColor(2, 7), QColor(Qt::white));
        EXPECT_EQ(img.pixelColor(4, 7), QColor(Qt::white));
    }
}

TEST(Grafika, HorizontalRunAndEdgeCases)
{
    const TBarvyLinGrad prechod = {0x000011, 0x000022};
    QImage img = obrazek();
    {
        QPainter platno(&img);
        VykresliPrechodVodorovne(platno, 2, 5, 7, prechod);
        VykresliPrechodVodorovne(platno, 9, 9, 7, prechod);  // one pixel
        VykresliPrechodVodorovne(platno, 12, 18, 7, {});     // empty gradient draws nothing
    }
    const std::vector<TColor> ocekavane = {0x000011, 0x000022, 0x000022, 0x000022};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(BarvaZQt(img.pixelColor(2 + i, 7)), ocekavane[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(img.pixelColor(1, 7), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(6, 7), QColor(Qt::white));
    EXPECT_EQ(BarvaZQt(img.pixelColor(9, 7)), 0x000011u);
    EXPECT_EQ(img.pixelColor(8, 7), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(10, 7), QColor(Qt::white));
    for (int x = 12; x <= 18; ++x)
        EXPECT_EQ(img.pixelColor(x, 7), QColor(Qt::white));

    // A run over the whole int range: every visible pixel is far from the start, so last colour.
    QImage daleko = obrazek();
    {
        QPainter platno(&daleko);
        VykresliPrechodSvisle(platno, 4, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), prechod);
    }
    for (int y = 0; y < 20; ++y)
        EXPECT_EQ(BarvaZQt(daleko.pixelColor(4, y)), 0x000022u) << y;
}

TEST(Grafika, DarkColours)
{
    struct Pripad {
        TColor barva;
        bool tmava;
    };
    const Pripad pripady[] = {
        {modra, true},         // 255
        {0x00FFFF, false},     // yellow, 510
        {cerna, true},
        {bila, false},
        {BarvaRgb(128, 128, 127), true},  // 383
        {BarvaRgb(128, 128, 128), false}, // 384
        {0x80000005, true},    // a system colour, whatever its low bytes
        {0x80FFFFFF, true},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(JeTmavaBarva(p.barva), p.tmava) << std::hex << p.barva;
}

TEST(Grafika, ScramblingWithTheBuiltInKey)
{
    const std::string klic(VychoziKlicKodovani);
    ASSERT_EQ(klic.size(), 19u);
    // A value as an earlier installation stored it: "heslo" under the built-in key.
    EXPECT_EQ(ZakodujText("heslo", klic), std::string("\x1C\x14\x16\x1E\x02"));
    EXPECT_EQ(ZakodujText("\x1C\x14\x16\x1E\x02", klic), "heslo");
    EXPECT_EQ(ZakodujText("", klic), "");
    // The 20th character is combined with the first key letter again.
    const std::string dvacet(20, 'a');
    const std::string z = ZakodujText(dvacet, klic);
    ASSERT_EQ(z.size(), 20u);
    EXPECT_EQ(z[19], static_cast<char>('a' ^ 't'));
    EXPECT_EQ(z[18], static_cast<char>('a' ^ 'b'));
    // A character equal to the key letter at its place becomes the byte 0, and comes back.
    const std::string nula = ZakodujText("tq", klic);
    EXPECT_EQ(nula, std::string(2, '\0'));
    EXPECT_EQ(ZakodujText(nula, klic), "tq");
    // Every byte survives a round trip, past several turns of the key.
    std::string vsechny;
    for (int i = 0; i < 512; ++i)
        vsechny += static_cast<char>(i & 0xFF);
    EXPECT_EQ(ZakodujText(ZakodujText(vsechny, klic), klic), vsechny);
    EXPECT_NE(ZakodujText(vsechny, klic), vsechny);
}

TEST(Grafika, ScramblingKeyComesFromTheSettings)
{
    QSettings nastaveni(QStringLiteral("Ostriva Software"), QStringLiteral("Sordana"));
    const QString klic = QStringLiteral("Prostredi/KlicKodovani");
    nastaveni.remove(klic);
    nastaveni.sync();
    EXPECT_EQ(VratKlicKodovani(), VychoziKlicKodovani);
    EXPECT_EQ(ZakodujText("heslo"), std::string("\x1C\x14\x16\x1E\x02"));

    nastaveni.setValue(klic, QStringLiteral("abc"));
    nastaveni.sync();
    EXPECT_EQ(VratKlicKodovani(), "abc");
    EXPECT_EQ(ZakodujText("abcd"), std::string("\0\0\0\x05", 4));

    // An empty key would scramble nothing; the built-in key is taken instead.
    nastaveni.setValue(klic, QString());
    nastaveni.sync();
    EXPECT_EQ(VratKlicKodovani(), VychoziKlicKodovani);
    nastaveni.remove(klic);
    nastaveni.sync();
    // The settings file of this run is the one in the test's own folder.
    EXPECT_TRUE(nastaveni.fileName().startsWith(QString::fromStdString(konfigurace.path().string())))
        << nastaveni.fileName().toStdString();
}

// Bounding box of the pixels that are not white.
QRect potisk(const QImage& img)
{
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

TEST(Grafika, TextLandsAtItsPercentOfThePage)
{
    QFont pismo(QStringLiteral("DejaVu Sans"));
    pismo.setPixelSize(20);
    struct Pripad {
        double x, y;
        Qt::Alignment zarovnani;
    };
    const Pripad pripady[] = {
        {10, 20, Qt::AlignLeft | Qt::AlignTop},
        {50, 50, Qt::AlignHCenter | Qt::AlignTop},
        {90, 80, Qt::AlignRight | Qt::AlignBottom},
        {30, 60, Qt::AlignLeft | Qt::AlignBaseline},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.x);
        QImage stranka(400, 300, QImage::Format_RGB32);
        stranka.fill(Qt::white);
        const int x = static_cast<int>(400 * p.x / 100), y = static_cast<int>(300 * p.y / 100);
        QFontMetrics fm(pismo, &stranka);
        {
            QPainter tiskarna(&stranka);
            tiskarna.setFont(pismo);
            tiskarna.setPen(Qt::black);
            // "Žluťoučký kůň" in windows-1250.
            VytiskniText(tiskarna, p.x, p.y, "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2", p.zarovnani);
        }
        const QRect r = potisk(stranka);
        ASSERT_FALSE(r.isNull());
        const int sirka = fm.horizontalAdvance(QString::fromUtf8("Žluťoučký kůň"));
        // The ink lies inside the text's cell, the cell placed by the alignment.
        int vlevo = x;
        if (p.zarovnani & Qt::AlignHCenter)
            vlevo = x - sirka / 2;
        if (p.zarovnani & Qt::AlignRight)
            vlevo = x - sirka;
        int nahore = y;
        if (p.zarovnani & Qt::AlignBottom)
            nahore = y - fm.height();
        if (p.zarovnani & Qt::AlignBaseline)
            nahore = y - fm.ascent();
        EXPECT_GE(r.left(), vlevo - 2);
        EXPECT_LE(r.right(), vlevo + sirka + 2);
        EXPECT_LE(r.left(), vlevo + 4);
        EXPECT_GE(r.right(), vlevo + sirka - 4);
        EXPECT_GE(r.top(), nahore);
        EXPECT_LE(r.bottom(), nahore + fm.height());
        // The caron of Ž reaches near the top of the cell, the letters sit on the baseline.
        EXPECT_LE(r.top(), nahore + fm.ascent() / 2);
        EXPECT_GE(r.bottom(), nahore + fm.ascent() - 2);
    }
}

TEST(Grafika, TextOnABrushFillsItsCell)
{
    QImage stranka(200, 100, QImage::Format_RGB32);
    stranka.fill(Qt::white);
    QFont pismo(QStringLiteral("DejaVu Sans"));
    pismo.setPixelSize(16);
    {
        QPainter tiskarna(&stranka);
        tiskarna.setFont(pismo);
        tiskarna.setPen(Qt::black);
        tiskarna.setBrush(QColor(Qt::red));
        VytiskniText(tiskarna, 10, 10, "Mapa");
    }
    QFontMetrics fm(pismo, &stranka);
    // The cell's top-left corner is red background; outside the cell the page stays white.
    EXPECT_EQ(stranka.pixelColor(20, 10), QColor(Qt::red));
    EXPECT_EQ(stranka.pixelColor(19, 10), QColor(Qt::white));
    EXPECT_EQ(stranka.pixelColor(20, 9), QColor(Qt::white));
    EXPECT_EQ(stranka.pixelColor(20 + fm.horizontalAdvance(QStringLiteral("Mapa")) + 1, 12), QColor(Qt::white));
}

TEST(Grafika, TextOnAnEmptyPageOrNothingDoesNotFail)
{
    QImage stranka(100, 50, QImage::Format_RGB32);
    stranka.fill(Qt::white);
    {
        QPainter tiskarna(&stranka);
        VytiskniText(tiskarna, 50, 50, "");
        VytiskniText(tiskarna, 150, -20, "mimo");  // off the page: clipped, no fault
    }
    EXPECT_TRUE(potisk(stranka).isNull());
}

} // namespace
