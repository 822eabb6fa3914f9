// The legend's pictures drawn with the map's pens, styles and symbols.
#include "mapview/Vysvetlivky.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "mapview/KresleniObjektu.h"
#include "mapview/PeraCest.h"
#include "mapview/Piktogramy.h"
#include "mapview/Primitivy.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "platform/Kodovani.h"

namespace {

// A text whose middle lies on the row's line.
void Text(QPainter& p, int x, int radek, const std::string& text)
{
    // Measured on the painter's own device, so the centring holds at its resolution: with a height
    // of 16 and an ascent of 12, a row at 100 puts the line's top at 92 and its baseline at 104.
    const QFontMetrics fm(p.font(), p.device());
    p.setPen(Qt::black);
    p.drawText(x, radek - fm.height() / 2 + fm.ascent(), platform::cp1250ToQString(text));
}

void Obrazek(QPainter& p, const TSeznamObrazku& obrazky, int x, int radek, int index)
{
    // Eight pixels up centres a picture 16 pixels high on the row's line; the offset is in device
    // pixels and is not scaled here.
    p.drawImage(x, radek - 8, obrazky.Obrazek(index));
}

} // namespace

void KresliVysvetlivkyMist(QPainter& p, const TSeznamObrazku& obrazky, const TNazvyKonstant& nazvy,
                           int x, int y, int w, int h)
{
    for (int druh = 1; druh < PocetTypuMista; ++druh) {
        // Columns fill downwards, 25 kinds each: kind 25 is the last row of column 0, kind 26
        // gives column 1, row 0.
        const int sloupec = (druh - 1) / 25, r = (druh - 1) % 25;
        const int x0 = x + sloupec * w, radek = y + r * h;
        Obrazek(p, obrazky, x0, radek, druh);
        Text(p, x0 + 20, radek, nazvy.NazevTypuMista[druh]);
    }
}

void KresliVysvetlivkyZnaceni(QPainter& p, const TSeznamObrazku& obrazky,
                              const TNazvyKonstant& nazvy, int x, int y, int w, int h)
{
    // One scratch path carries each sample's marking in turn, so what one row sets stays on it
    // until it is overwritten or cleared.
    THrana cesta;
    int r = 0;
    for (int druh = 1; druh <= 12; ++druh, ++r) {
        const int radek = y + r * h;
        cesta.NastavZnaceni(TypZnaceniPesi, druh);
        Obrazek(p, obrazky, x, radek, PiktogramZnaceniPesi + druh);
        // Each row starts its pattern from phase 0, so the samples begin alike at their left end.
        int faze = 0;
        VykresliZnaceni(p, cesta, TypZnaceniPesi, x + 26, radek, x + w + 26, radek, 5, faze, true,
                        true);
        Text(p, x + w + 42, radek, nazvy.NazevZnaceniPesi[druh]);
    }
    // The loop above leaves hiking mark 12 on the path; it is cleared before the same path serves
    // the ski samples. The row counter runs on, so these take rows 12 to 21.
    cesta.NastavZnaceni(TypZnaceniPesi, 0);
    for (int druh = 1; druh <= 10; ++druh, ++r) {
        const int radek = y + r * h;
        cesta.NastavZnaceni(TypZnaceniLyze, druh);
        Obrazek(p, obrazky, x, radek, PiktogramZnaceniLyze + druh);
        int faze = 0;
        // Kind 10 comes in the last round, so the entry added to the path's ski list reaches no
        // other sample.
        if (druh == 10) {
            // Pole marking is the black crosses of the highlight, not a coloured stripe.
            cesta.SeznamLyze.Pridej(10);
            VykresliZvyrazneni(p, cesta, x + 26, radek, x + w + 26, radek, 5, faze);
        } else {
            VykresliZnaceni(p, cesta, TypZnaceniLyze, x + 26, radek, x + w + 26, radek, 5, faze,
                            true, true);
        }
        Text(p, x + w + 42, radek, nazvy.NazevZnaceniLyze[druh]);
    }
}

void KresliVysvetlivkyCest(QPainter& p, const TSeznamObrazku& obrazky, const TNazvyKonstant& nazvy,
                           int x, int y, int w, int h)
{
    for (int druh = 1; druh <= 11; ++druh) {
        const int radek = y + (druh - 1) * h;
        // The passes are laid over one another on the same line, so their order decides what stays
        // on top; a pass for which the kind has no pen is skipped.
        for (int pruchod = 1; pruchod <= 3; ++pruchod) {
            int sirka = 0, b = 0;
            TColor barva = 0;
            if (!VratPeroTypu(druh, pruchod, 1.0, 0, sirka, b, barva))
                continue;
            int faze = 0;
            VykresliCaru(p, x + 26, radek, x + w + 26, radek, StylCesty(b), sirka,
                         int(1.5 * b), faze, barva, false);
        }
        Obrazek(p, obrazky, x, radek, PiktogramTypuCesty + druh);
        Text(p, x + w + 42, radek, nazvy.NazevTypuCesty[druh]);
    }
}

void KresliVysvetlivkyObjektu(QPainter& p, const TNazvyKonstant& nazvy, int x, int y, int w,
                              int h, int dpi, const QColor& okno)
{
    // Half the text height, so that an area's sample is about as tall as its caption: a height of
    // 17 gives 8, and a sample 16 pixels high.
    const int hw = QFontMetrics(p.font(), p.device()).height() / 2;
    int r = 0;
    for (int druh : PoradiPloch) {
        // The row is counted before the skip below, so a skipped kind still takes up its row.
        const int radek = y + r++ * h;
        if (druh == DruhOznaceni)
            continue;
        // Set anew for each kind, so that a style which leaves the brush alone does not inherit
        // the previous row's.
        p.setBrush(QBrush(Qt::white, Qt::SolidPattern));
        const TStylObjektu styl = StylObjektu(TypPlocha, druh, 0xFFFFFF, 0, 1);
        NastavKresleni(p, styl);
        // A rectangle made from two points includes both corners, hence the -1 on the right and
        // bottom: the sample is exactly w wide and 2 * hw high.
        const QRect vzorek(QPoint(x, radek - hw), QPoint(x + w - 1, radek + hw - 1));
        // A pattern number of 0 or more selects a pattern brush; a negative one falls back to the
        // brush as the style left it.
        if (styl.Vzor >= 0)
            p.fillRect(vzorek, QBrush(VzorPlochy(styl.Vzor)));
        else
            p.fillRect(vzorek, p.brush());
        p.setBrush(QBrush(okno, Qt::SolidPattern));
        Text(p, x + w + 10, radek, nazvy.NazevPlosneEntity[druh]);
    }
    // The other measures arrive already scaled by the caller; this column offset is scaled here,
    // which is what dpi is needed for.
    const int x2 = x + SkalujVysvetlivky(275, dpi);
    r = 0;
    for (int druh : PoradiLinii) {
        const int radek = y + r++ * h;
        const TStylObjektu styl = StylObjektu(TypLinie, druh, 0xFFFFFF, 0, 1);
        NastavKresleni(p, styl);
        // A style that says nothing about its pen counts as visible.
        if (styl.PeroViditelne.value_or(true))
            p.drawLine(x2, radek, x2 + w, radek);
        // A second stroke laid over the plain line for the kinds listed; the others keep the plain
        // line alone. Kind 4, for instance, gets a dashed stroke of width 2 and period 5.
        struct {
            int druh, styl, sirka, perioda;
            TColor barva;
        } const prekryvy[] = {{4, StylCarkovana, 2, 5, 0xFFFFFF},  {8, StylTeckovana, 5, 9, 0x000000},
                              {11, StylTeckovana, 5, 9, 0xD5AE89}, {12, StylCarkovana, 3, 7, 0xD5AE89},
                              {13, StylTeckovana, 4, 5, 0xD5AE89}, {14, StylTeckovana, 5, 9, 0x0000FF}};
        for (const auto& o : prekryvy)
            if (o.druh == druh) {
                int faze = 0;
                VykresliCaru(p, x2, radek, x2 + w, radek, o.styl, o.sirka, o.perioda, faze,
                             o.barva, false);
            }
        Text(p, x2 + w + 10, radek, nazvy.NazevLinioveEntity[druh]);
    }
}

QImage ObrazekVysvetlivek(TListVysvetlivek list, const TSeznamObrazku& obrazky,
                          const TNazvyKonstant& nazvy, int dpi, const QColor& okno)
{
    // Every measure of the layout passes through this, so the picture and the positions in it grow
    // together.
    auto s = [dpi](int v) { return SkalujVysvetlivky(v, dpi); };
    QImage obraz(s(605), s(455), QImage::Format_RGB32);
    obraz.fill(okno);
    QPainter p(&obraz);
    QFont pismo(QStringLiteral("Calibri"));
    // Points at 96 pixels per inch, so the picture holds the screen's own text sizes.
    pismo.setPixelSize(Zaokrouhli(s(10) * 96.0 / 72.0));
    p.setFont(pismo);
    p.setBrush(QBrush(okno, Qt::SolidPattern));
    switch (list) {
    case TListVysvetlivek::Cesty:
        KresliVysvetlivkyZnaceni(p, obrazky, nazvy, s(20), s(20), s(61), s(18));
        KresliVysvetlivkyCest(p, obrazky, nazvy, s(300), s(20), s(60), s(18));
        break;
    case TListVysvetlivek::Mista:
        // Unscaled, four columns of 150 from 5 end at 605, the picture's width, and the 25th row
        // lies at 20 + 24 * 17 = 428, within its height of 455.
        KresliVysvetlivkyMist(p, obrazky, nazvy, s(5), s(20), s(150), s(17));
        break;
    case TListVysvetlivek::Objekty:
        KresliVysvetlivkyObjektu(p, nazvy, s(20), s(20), s(61), s(21), dpi, okno);
        break;
    }
    return obraz;
}
