// Kept label texts written onto a picture give exactly the pixels the painter gives when it writes
// their glyph runs itself: alone or with a halo, over a busy background, in several fonts, sizes
// and colours, moved by whole pixels, cut by the picture's edges and without text anti-aliasing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include "mapview/TextyMapy.h"
#include "platform/Kodovani.h"

namespace {

constexpr int W = 160, H = 60;

// A background where every blend shows: stripes of changing colour.
QImage Pozadi()
{
    QImage obraz(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            obraz.setPixel(x, y, qRgb((x * 7 + y * 3) & 255, (x * 13) & 255, (y * 29 + x) & 255));
    return obraz;
}

struct Pripad {
    const char* nazev;
    QString text;
    int pixely;
    bool tucne, kurziva;
    QColor pismo, halo; // no halo when its alpha is 0
    int x, y;           // baseline start; may lie off the picture
    int posunX, posunY; // the painter's whole-pixel translation
    bool vyhlazeni;
};

QFont Pismo(const Pripad& c)
{
    QFont f(QStringLiteral("Calibri"));
    f.setPixelSize(c.pixely);
    f.setBold(c.tucne);
    f.setItalic(c.kurziva);
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

// The painter's own writing of the runs: the halo's four copies, then the text.
void Napis(QPainter& p, const Pripad& c, const TRozlozenyText& r, bool vlastni)
{
    const auto jednou = [&](int dx, int dy) {
        const QPointF z(c.x + dx, c.y + dy);
        if (vlastni)
            for (const QGlyphRun& b : r.behy)
                p.drawGlyphRun(QPointF(z.x(), z.y() + r.posun), b);
        else
            NapisRozlozeny(p, z, r);
    };
    if (c.halo.alpha() > 0) {
        if (!vlastni && NapisSHalem(p, QPointF(c.x, c.y), r, c.halo, c.pismo))
            return;
        p.setPen(c.halo);
        jednou(1, 0);
        jednou(-1, 0);
        jednou(0, 1);
        jednou(0, -1);
    }
    p.setPen(c.pismo);
    jednou(0, 0);
}

QImage Obraz(const Pripad& c, bool vlastni)
{
    QImage obraz = Pozadi();
    QPainter p(&obraz);
    p.setRenderHint(QPainter::TextAntialiasing, c.vyhlazeni);
    p.translate(c.posunX, c.posunY);
    const QFont f = Pismo(c);
    p.setFont(f);
    const TRozlozenyText* r = RozlozenyText(c.text, f, p.device());
    if (r) {
        // Twice: the second writing uses what the first one kept.
        Napis(p, c, *r, vlastni);
        Napis(p, c, *r, vlastni);
    }
    p.end();
    return obraz;
}

int Rozdilnych(const QImage& a, const QImage& b)
{
    int n = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

TEST(TextyMapy, KeptTextsGiveThePaintersOwnPixels)
{
    const QColor cerna(Qt::black), bila(Qt::white), zadne(0, 0, 0, 0);
    const Pripad pripady[] = {
        {"plain", QStringLiteral("Horní Lhota"), 13, false, false, cerna, zadne, 10, 30, 0, 0, true},
        {"halo", QStringLiteral("Horní Lhota"), 13, false, false, cerna, bila, 10, 30, 0, 0, true},
        {"the same text in other colours", QStringLiteral("Horní Lhota"), 13, false, false,
         QColor(0, 90, 0), QColor(0x40, 0xFF, 0xFF), 10, 30, 0, 0, true},
        {"coloured halo", QStringLiteral("Žďár nad Sázavou"), 16, false, false,
         QColor(0x20, 0x40, 0xA0), QColor(0xFF, 0xFF, 0x40), 5, 35, 0, 0, true},
        {"bold italic", QStringLiteral("Šumava, Kvilda"), 20, true, true, QColor(200, 0, 0), bila,
         4, 40, 0, 0, true},
        {"small", QStringLiteral("Vrch 1024"), 8, false, false, cerna, bila, 20, 20, 0, 0, true},
        {"large", QStringLiteral("Ořech"), 27, true, false, cerna, bila, 12, 45, 0, 0, true},
        {"translated", QStringLiteral("Pod skálou"), 14, false, false, cerna, bila, 10, 20, 7, 11,
         true},
        {"off the left and top", QStringLiteral("Kamenná"), 18, false, false, cerna, bila, -20, 6,
         0, 0, true},
        {"off the right and bottom", QStringLiteral("Kamenná"), 18, false, false, cerna, bila, 120,
         H + 4, 0, 0, true},
        {"translated off the picture", QStringLiteral("Kamenná"), 18, false, false, cerna, bila,
         10, 10, -30, -8, true},
        {"without anti-aliasing", QStringLiteral("Horní Lhota"), 15, false, false, cerna, bila, 10,
         30, 0, 0, false},
        {"one letter", QStringLiteral("A"), 15, false, false, cerna, bila, 50, 30, 0, 0, true},
    };
    for (const Pripad& c : pripady) {
        const QImage vlastni = Obraz(c, true);
        EXPECT_NE(vlastni, Pozadi()) << c.nazev << ": the text shows";
        EXPECT_EQ(Rozdilnych(Obraz(c, false), vlastni), 0) << c.nazev;
        // Here the painter blends glyphs linearly, so the text went through its kept coverage.
        QImage obraz = Pozadi();
        const TRozlozenyText* r = RozlozenyText(c.text, Pismo(c), &obraz);
        ASSERT_NE(r, nullptr) << c.nazev;
        EXPECT_EQ(r->stavMasek, 1) << c.nazev << ": written from the kept coverage";
    }
}

TEST(TextyMapy, APainterThatIsNotAPlainPictureWritesTheTextItself)
{
    // A clipped painter and a translucent pen fall back to the painter, with its pixels.
    const Pripad c{"clip", QStringLiteral("Horní Lhota"), 15, false, false, QColor(0, 0, 0, 128),
                   QColor(255, 255, 255), 10, 30, 0, 0, true};
    for (bool orez : {false, true}) {
        QImage obrazy[2];
        for (int vlastni = 0; vlastni < 2; ++vlastni) {
            obrazy[vlastni] = Pozadi();
            QPainter p(&obrazy[vlastni]);
            if (orez)
                p.setClipRect(QRect(20, 10, 60, 30));
            const QFont f = Pismo(c);
            p.setFont(f);
            const TRozlozenyText* r = RozlozenyText(c.text, f, p.device());
            ASSERT_NE(r, nullptr);
            Napis(p, c, *r, vlastni == 1);
        }
        EXPECT_EQ(Rozdilnych(obrazy[0], obrazy[1]), 0) << (orez ? "clipped" : "translucent pen");
    }
}

TEST(TextyMapy, AWindows1250TextFindsTheLayoutOfItsConvertedText)
{
    // Texts with Czech letters, kept while fonts are added and asked for again afterwards: each
    // must still lead to the layout its converted text has, with the same width.
    const std::string texty[] = {"Horn\xED Lhota", "\x8Em\xE1r nad S\xE1zavou", "Vrch 1024", "A"};
    QImage obraz = Pozadi();
    std::vector<const TRozlozenyText*> prvni;
    for (int kolo = 0; kolo < 2; ++kolo)
        for (int pixely = 6; pixely < 30; ++pixely) {
            QFont f(QStringLiteral("Calibri"));
            f.setPixelSize(pixely);
            for (const std::string& t : texty) {
                const TRozlozenyText* r = RozlozenyText1250(t, f, &obraz);
                const TRozlozenyText* q = RozlozenyText(platform::cp1250ToQString(t), f, &obraz);
                ASSERT_NE(r, nullptr) << t;
                EXPECT_EQ(r, q) << t << " at " << pixely << " px";
                EXPECT_EQ(r->sirka, QFontMetrics(f, &obraz).horizontalAdvance(
                                        platform::cp1250ToQString(t)))
                    << t;
                if (kolo == 0)
                    prvni.push_back(r);
                else
                    EXPECT_EQ(r, prvni[std::size_t(pixely - 6) * std::size(texty) +
                                       std::size_t(&t - texty)])
                        << t << ": kept while other fonts were added";
            }
        }
}

TEST(TextyMapy, AHaloWrittenAgainGivesThePaintersPixelsOverTheSameOrAnotherGround)
{
    // One kept text written step after step, each time onto a fresh picture: over the same ground
    // at the same place, over grounds that differ in one pixel or one row under the text, over a
    // plain ground at other places, in other colours, cut by the picture's edge and at several
    // places of one frame. Each picture must be what the painter's own five copies give.
    const QColor cerna(Qt::black), bila(Qt::white);
    const auto pruhy = [] { return Pozadi(); };
    const auto jednobarevne = [] {
        QImage o(W, H, QImage::Format_RGB32);
        o.fill(qRgb(0xF4, 0xE5, 0xD6));
        return o;
    };
    const auto sBodem = [](int x, int y) {
        return [x, y] {
            QImage o = Pozadi();
            o.setPixel(x, y, qRgb(1, 2, 3));
            return o;
        };
    };
    const auto sRadkem = [](int y) {
        return [y] {
            QImage o = Pozadi();
            for (int x = 0; x < W; ++x)
                o.setPixel(x, y, qRgb(x & 255, 0, 255 - (x & 255)));
            return o;
        };
    };
    QImage prvni = Pozadi();
    QFont f = Pismo({"", {}, 17, false, false, cerna, bila, 0, 0, 0, 0, true});
    const TRozlozenyText* r = RozlozenyText(QStringLiteral("Horní Lhota"), f, &prvni);
    ASSERT_NE(r, nullptr);
    ASSERT_LT(20 + r->sirka + 4, W) << "the text fits the picture at the first places";
    struct Krok {
        const char* nazev;
        std::function<QImage()> pozadi;
        int x, y;
        QColor pismo, halo;
        bool tenSnimek = false; // in the frame of the step before
    };
    const Krok kroky[] = {
        {"first", pruhy, 20, 30, cerna, bila},
        {"again in place", pruhy, 20, 30, cerna, bila},
        {"one pixel of the halo's ground differs", sBodem(22, 30), 20, 30, cerna, bila},
        {"one pixel of the text's ground differs", sBodem(40, 27), 20, 30, cerna, bila},
        {"one pixel at the far end differs", sBodem(19 + r->sirka, 20), 20, 30, cerna, bila},
        {"a row under the text differs", sRadkem(25), 20, 30, cerna, bila},
        {"the first ground again", pruhy, 20, 30, cerna, bila},
        {"other colours", pruhy, 20, 30, QColor(0, 90, 0), QColor(0x40, 0xFF, 0xFF)},
        {"the first colours again", pruhy, 20, 30, cerna, bila},
        {"moved over the stripes", pruhy, 31, 37, cerna, bila},
        {"plain ground", jednobarevne, 10, 20, cerna, bila},
        {"plain ground elsewhere", jednobarevne, 70, 45, cerna, bila},
        {"cut by the right edge", jednobarevne, 120, 45, cerna, bila},
        {"whole again", jednobarevne, 70, 45, cerna, bila},
        {"a second place in the same frame", pruhy, 20, 30, cerna, bila, true},
        {"a third place in the same frame", pruhy, 31, 37, cerna, bila, true},
        {"the first place in the next frame", jednobarevne, 70, 45, cerna, bila},
        {"the second place again", pruhy, 20, 30, cerna, bila, true},
        {"the third place over another ground", sRadkem(30), 31, 37, cerna, bila, true},
    };
    for (const Krok& k : kroky) {
        if (!k.tenSnimek)
            NovySnimekTextu();
        const Pripad c{k.nazev, {}, 17, false, false, k.pismo, k.halo, k.x, k.y, 0, 0, true};
        QImage obrazy[2] = {k.pozadi(), k.pozadi()};
        for (int vlastni = 0; vlastni < 2; ++vlastni) {
            QPainter p(&obrazy[vlastni]);
            p.setFont(f);
            Napis(p, c, *r, vlastni == 1);
        }
        EXPECT_NE(obrazy[1], k.pozadi()) << k.nazev << ": the text shows";
        EXPECT_EQ(Rozdilnych(obrazy[0], obrazy[1]), 0) << k.nazev;
    }
    EXPECT_EQ(r->stavMasek, 1) << "written from the kept coverage";
}
