// The diary statistics chart: scale, axes, bars and the saved picture.
#include "diary/GrafStatistiky.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "diary/TextyDeniku.h"
#include "diary/Zaokrouhleni.h"
#include "mapview/Primitivy.h"
#include "model/Grafika.h"
#include "model/NazvyKonstant.h"
#include "platform/Cisla.h"
#include "platform/Jpeg.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"

namespace {

// Each period takes 70 pixels: the blue bar covers 5 to 34, the red one 35 to 64, and 5 pixels
// stay free on either side.
constexpr int SirkaSloupce = 70;
// A TColor keeps blue in its highest byte and red in its lowest, the reverse of the usual RGB
// notation.
constexpr TColor Modra = 0x800000;   // navy
constexpr TColor Cervena = 0x0000FF; // red
constexpr TColor Cerna = 0x000000;

QFont PismoGrafu(int velikost)
{
    // Size 10 gives 13.33, rounded to 13 pixels. The caller has already scaled the size for the
    // resolution, so 96 stays fixed here; the lower bound keeps the size valid for Qt.
    QFont f(QStringLiteral("Calibri"));
    // Points of the 96-per-inch design, as pixels.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(velikost * 96.0 / 72.0))));
    return f;
}

// A text with its top left corner at (x, y) on a white cell, in the pen's colour, noted in
// `napisy` (the cell as it lies on the picture).
void Napis(QPainter& p, int x, int y, const QString& text, std::vector<TNapisGrafu>& napisy)
{
    const QFontMetrics fm(p.font(), p.device());
    const QRect bunka(x, y, fm.horizontalAdvance(text), fm.height());
    p.fillRect(bunka, Qt::white);
    // drawText takes the baseline, so the ascent is added to turn the top edge into it.
    p.drawText(QPoint(x, y + fm.ascent()), text);
    // The m12 term is 0 for a mere shift and -1 after the quarter turn used for axis titles, so it
    // tells upright texts apart. mapRect then gives their cell in picture coordinates.
    const bool svisly = p.worldTransform().m12() != 0;
    napisy.push_back({text, p.worldTransform().mapRect(bunka), BarvaZQt(p.pen().color()), svisly});
}

// The second value of a period as its red bar shows it.
double DruhaHodnota(const THodnotyObdobi& o, bool prumer) { return prumer ? o[3] : o[2]; }

// Both passes of KresliGrafStatistiky use this test. If they differed, the picture's width would
// no longer match the number of columns drawn.
bool MaSloupec(const THodnotyObdobi& o, bool prumer) { return o[0] > 0 || DruhaHodnota(o, prumer) > 0; }

struct TRozmery {
    int B = 0; // the base line
    int P = 0; // the plot height
};

// One vertical axis: tick labels on the strip ending at x, gridlines across the chart when asked,
// and the title turned upright. Nothing when the maximum is not above 0. Returns the step.
double KresliOsu(QImage& osa, QImage& graf, const TRozmery& r, int ppi, int x, TColor barva, double maximum,
                 bool mrizka, const std::string& titul, int velikost, std::vector<TNapisGrafu>& napisy)
{
    // Written as a negation so that NaN is refused as well. Both values are divisors below.
    if (!(maximum > 0) || r.P <= 0)
        return 0;
    QPainter p(&osa);
    p.setFont(PismoGrafu(velikost));
    p.setPen(BarvaQt(barva));
    const QFontMetrics fm(p.font(), p.device());
    const int th = fm.height();
    // The argument is the value covered by one text height: with 16-pixel text, a maximum of 130
    // and a 260-pixel plot it is 8. The step must come out above 0, since the loop below ends only
    // when the offset grows.
    const double krok = VratKrokStupnice(th * maximum / r.P);
    QPainter g;
    if (mrizka && !graf.isNull()) {
        g.begin(&graf);
        g.setPen(BarvaQt(barva));
    }
    double hodnota = 0;
    for (int i = 0;; ++i) {
        // The offset is computed afresh from `i`, so rounding errors do not add up from one line
        // to the next.
        const double posun = r.P * i * krok / maximum;
        // The limit is the strip's height, not the maximum, so ticks may continue above the
        // tallest bar while there is room.
        if (posun >= osa.height() - MeritkoGrafu(25, ppi))
            break;
        const QString text = QString::fromStdString(platform::formatGeneral(hodnota));
        // Right-aligned to `x` and centred on the tick's height, level with its gridline.
        Napis(p, x - fm.horizontalAdvance(text), static_cast<int>(std::floor(r.B - posun - th / 2)), text, napisy);
        if (g.isActive()) {
            const int y = static_cast<int>(std::floor(r.B - posun));
            g.drawLine(0, y, graf.width(), y);
        }
        hodnota += krok;
    }
    // Upright, reading from the bottom up, its top towards the left.
    p.save();
    // After the turn the text's own x axis points up, so drawing at (0, 0) starts near the bottom
    // and climbs. The save and restore around it keep the turn from affecting later drawing.
    p.translate(x - MeritkoGrafu(40, ppi), osa.height() - MeritkoGrafu(15, ppi));
    p.rotate(-90);
    p.setRenderHint(QPainter::TextAntialiasing);
    Napis(p, 0, 0, platform::cp1250ToQString(titul), napisy);
    p.restore();
    return krok;
}

// Rows t..B-1 of one bar: an 11-pixel lighter edge from the first ramp, the rest to `konec` from
// the second.
void KresliSloupec(QPainter& p, int x, int t, int B, int konec, const TBarvyLinGrad& hrana, const TBarvyLinGrad& telo)
{
    // The base line itself is left free. Callers truncate the top row, so even a tiny value gets a
    // row: 280 - 0.01 becomes 279, which is B - 1.
    for (int y = t; y <= B - 1; ++y) {
        VykresliPrechodVodorovne(p, x, x + 10, y, hrana);
        VykresliPrechodVodorovne(p, x + 11, konec, y, telo);
    }
}

// In the yearly mode the key indexes the month names from 0, so it must lie in 1..12; the caller's
// range test sees to that. In the monthly mode key 3 with the month "Duben" gives "3. duben".
QString Popisek(int klic, const TPopisGrafu& popis)
{
    switch (popis.Rezim) {
    case TRezimStatistiky::Celkova: break;
    case TRezimStatistiky::Rocni:
        return popis.Nazvy ? platform::cp1250ToQString(popis.Nazvy->NazevMesice[klic - 1]) : QString::number(klic);
    case TRezimStatistiky::Mesicni:
        return QString::number(klic) + QStringLiteral(". ") + platform::cp1250ToQString(popis.Mesic).toLower();
    }
    return QString::number(klic);
}

} // namespace

void RozsahKlicu(TRezimStatistiky rezim, int& prvni, int& posledni)
{
    // A mode outside these cases leaves both outputs unchanged, so the caller sets them
    // beforehand.
    switch (rezim) {
    case TRezimStatistiky::Celkova: prvni = 1900; posledni = 2100; return;
    case TRezimStatistiky::Rocni: prvni = 1; posledni = 12; return;
    case TRezimStatistiky::Mesicni: prvni = 1; posledni = 31; return;
    }
}

// Works in two passes: the first finds the scale and the number of columns, which fix the
// picture's width, and the second draws. `obdobi` is not const because the first pass stores the
// means in it.
TGrafStatistiky KresliGrafStatistiky(std::map<int, THodnotyObdobi>& obdobi, const TPopisGrafu& popis, int sirkaOsy,
                                     int vyskaOsy, int vyskaGrafu)
{
    TGrafStatistiky v;
    const int ppi = popis.Ppi > 0 ? popis.Ppi : 96;
    v.VelikostPisma = MeritkoGrafu(10, ppi);
    // At least one pixel each way, because a painter cannot work on a null image.
    v.Osa = QImage(std::max(1, sirkaOsy), std::max(1, vyskaOsy), QImage::Format_RGB32);
    v.Osa.fill(Qt::white);
    // Without periods only the white axis strip is returned and Graf stays null, which
    // SpojGrafStatistiky allows for.
    if (obdobi.empty())
        return v;

    int prvni = 0, posledni = 0;
    RozsahKlicu(popis.Rezim, prvni, posledni);
    // The scale: the columns and the largest values among the periods that get one.
    for (auto& [klic, o] : obdobi) {
        if (klic < prvni || klic > posledni)
            continue;
        // A mean counts only for a period with a distance.
        if (popis.Prumer)
            o[3] = o[0] > 0 && o[2] > 0 && o[1] > 0 ? o[2] / o[1] : 0.0f;
        // Must follow the mean above, since the test reads it: a sum of 300 with a divisor of 2
        // has just become 150.
        if (!MaSloupec(o, popis.Prumer))
            continue;
        ++v.PocetSloupcu;
        v.MaxVzdalenost = std::max(v.MaxVzdalenost, static_cast<double>(o[0]));
        v.MaxHodnota = std::max(v.MaxHodnota, DruhaHodnota(o, popis.Prumer));
    }
    if (v.PocetSloupcu == 0)
        return v;
    // Only counted periods take up width, so 3 columns make 210 pixels whatever their keys are.
    v.Graf = QImage(SirkaSloupce * v.PocetSloupcu, std::max(1, vyskaGrafu), QImage::Format_RGB32);
    v.Graf.fill(Qt::white);

    TRozmery r;
    // Before scaling, a height of 300 puts the base line at 280 with a plot height of 260, so the
    // tallest bar ends 20 below the top edge.
    r.B = vyskaGrafu - MeritkoGrafu(20, ppi);
    r.P = vyskaGrafu - MeritkoGrafu(40, ppi);
    // The axes come before the bars, so that the bars cover the gridlines. Only the distance axis
    // draws a grid; the two scales are independent and their lines would not coincide.
    v.KrokVzdalenosti = KresliOsu(v.Osa, v.Graf, r, ppi, MeritkoGrafu(80, ppi), Modra, v.MaxVzdalenost, true,
                                  popis.TitulModry, v.VelikostPisma, v.NapisyOsy);
    v.KrokHodnoty = KresliOsu(v.Osa, v.Graf, r, ppi, MeritkoGrafu(40, ppi), Cervena, v.MaxHodnota, false,
                              popis.TitulCerveny, v.VelikostPisma, v.NapisyOsy);

    // Each colour has two ramps: a short one from dark to light for the bar's edge and a longer
    // one back to dark for its body.
    const TBarvyLinGrad a = VytvorBarvyLinGrad(10, Modra, 0xFF9391);
    const TBarvyLinGrad b = VytvorBarvyLinGrad(20, 0xFF9391, Modra);
    const TBarvyLinGrad c = VytvorBarvyLinGrad(10, Cervena, 0x9491FF);
    const TBarvyLinGrad d = VytvorBarvyLinGrad(20, 0x9491FF, Cervena);
    QPainter p(&v.Graf);
    p.setFont(PismoGrafu(v.VelikostPisma));
    const QFontMetrics fm(p.font(), p.device());
    const int th = fm.height();
    int sloupec = 0;
    for (const auto& [klic, o] : obdobi) {
        if (klic < prvni || klic > posledni || !MaSloupec(o, popis.Prumer))
            continue;
        const int zacatek = SirkaSloupce * sloupec;
        bool cerveny = false;
        if (o[0] > 0 && v.MaxVzdalenost > 0) {
            const int x = zacatek + 5;
            // A value of 65 against a maximum of 130, with base 280 and plot height 260, starts at
            // row 150, halfway up.
            const int t = static_cast<int>(std::trunc(r.B - static_cast<double>(o[0]) * r.P / v.MaxVzdalenost));
            KresliSloupec(p, x, t, r.B, zacatek + 34, a, b);
            const QString text = QString::fromStdString(platform::formatGeneral(ZaokrouhliNa(o[0], 1)));
            p.setPen(BarvaQt(Modra));
            // The bar is 30 pixels wide, so x + 15 is its middle, and the text stands directly
            // above its top row.
            Napis(p, x + 15 - fm.horizontalAdvance(text) / 2, t - th, text, v.NapisyGrafu);
        }
        const double h = DruhaHodnota(o, popis.Prumer);
        if (h > 0 && v.MaxHodnota > 0) {
            const int x = zacatek + 35;
            const int t = static_cast<int>(std::trunc(r.B - h * r.P / v.MaxHodnota));
            KresliSloupec(p, x, t, r.B, zacatek + 64, c, d);
            const QString text = QString::fromStdString(platform::formatGeneral(ZaokrouhliNa(h, 10)));
            p.setPen(BarvaQt(Cervena));
            Napis(p, x + 15 - fm.horizontalAdvance(text) / 2, t - th, text, v.NapisyGrafu);
            cerveny = true;
        }
        const QString popisek = Popisek(klic, popis);
        p.setPen(BarvaQt(Cerna));
        // The label is centred under the blue bar (20) when that stands alone, otherwise on the
        // boundary between the two bars (35).
        Napis(p, zacatek + (cerveny ? 35 : 20) - fm.horizontalAdvance(popisek) / 2, r.B - 1 + MeritkoGrafu(5, ppi),
              popisek, v.NapisyGrafu);
        // Counts drawn columns rather than keys, so skipped periods leave no gap.
        ++sloupec;
    }
    return v;
}

std::string TitulVzdalenosti() { return platform::utf8ToCp1250("Vzdálenost [km]"); }

// `popis` is a copy, so filling it in does not change the caller's. The mode and the mean flag
// always come from the settings, while titles and the month name are filled in only where empty.
TGrafStatistiky GrafDeniku(const TDenik& denik, const TNastaveniStatistiky& nastaveni, TPopisGrafu popis,
                           int sirkaOsy, int vyskaOsy, int vyskaGrafu)
{
    std::map<int, THodnotyObdobi> obdobi = SpoctiStatistiku(denik, nastaveni);
    popis.Rezim = nastaveni.Rezim;
    popis.Prumer = nastaveni.Prumer();
    if (popis.Nazvy) {
        // Names start at index 0 and chart numbers at 1; for chart 0 the title stays empty.
        if (popis.TitulCerveny.empty() && nastaveni.Graf >= 1)
            popis.TitulCerveny = popis.Nazvy->NazevGrafuStatistiky[nastaveni.Graf - 1];
        if (popis.Mesic.empty())
            popis.Mesic = popis.Nazvy->NazevMesice[nastaveni.Mesic - 1];
    }
    if (popis.TitulModry.empty())
        popis.TitulModry = TitulVzdalenosti();
    return KresliGrafStatistiky(obdobi, popis, sirkaOsy, vyskaOsy, vyskaGrafu);
}

QImage SpojGrafStatistiky(const TGrafStatistiky& graf)
{
    const int sirkaGrafu = graf.Graf.isNull() ? 0 : graf.Graf.width();
    // The height is that of the axis strip, so a taller chart would be cut off at the bottom.
    QImage obraz(graf.Osa.width() + sirkaGrafu, graf.Osa.height(), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.drawImage(0, 0, graf.Osa);
    if (sirkaGrafu > 0)
        p.drawImage(graf.Osa.width(), 0, graf.Graf);
    return obraz;
}

TCilObrazku CilObrazkuGrafu(const std::filesystem::path& zvoleny)
{
    // Lower-cased only for the comparison; the returned path keeps its case. "Graf.JPG" is a JPEG,
    // "graf" becomes "graf.bmp", and "graf.jpeg" becomes "graf.jpeg.bmp".
    const QString nazev = QString::fromStdString(zvoleny.filename().string()).toLower();
    if (nazev.endsWith(QStringLiteral(".jpg")))
        return {zvoleny, true};
    if (nazev.endsWith(QStringLiteral(".bmp")))
        return {zvoleny, false};
    std::filesystem::path s = zvoleny;
    s += ".bmp";
    return {s, false};
}

std::string UlozObrazekGrafu(const QImage& obrazek, const std::filesystem::path& zvoleny, int kvalita,
                             std::filesystem::path* ulozeny)
{
    const TCilObrazku cil = CilObrazkuGrafu(zvoleny);
    // Set before anything is written, so the caller knows the final name on failure too.
    if (ulozeny)
        *ulozeny = cil.Soubor;
    // The picture is encoded in memory first, so a failed encoding leaves an existing file
    // untouched. `kvalita` affects only the JPEG branch.
    std::string data, chyba;
    if (cil.Jpeg) {
        if (!jpeg::encode(obrazek, kvalita, data, &chyba))
            return TextOkna("FStatistika", "ObrazekNeulozen", platform::utf8ToCp1250(chyba));
    } else {
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        if (!obrazek.save(&buffer, "BMP"))
            return TextOkna("FStatistika", "ObrazekNeulozen", std::string());
        data.assign(bmp.constData(), static_cast<std::size_t>(bmp.size()));
    }
    if (!platform::writeFileAtomic(cil.Soubor, data, &chyba))
        return TextOkna("FStatistika", "ObrazekNeulozen", platform::utf8ToCp1250(chyba));
    return {};
}
