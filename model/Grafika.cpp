// Gradients, pixel runs, the darkness test, page text in percent and the settings-key scrambling.
#include "model/Grafika.h"

#include "model/NazvyKonstant.h"
#include "platform/Kodovani.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QSettings>
#include <algorithm>
#include <cstdlib>

namespace {

// Component 0 is red, 1 green and 2 blue, following the 0x00BBGGRR layout.
int slozka(TColor c, int i) { return static_cast<int>((c >> (8 * i)) & 0xFF); }

// Pixels start .. end, both included, in steps from start towards end: pixel i takes colour i of
// the gradient and the rest of the run its last colour, filled as one rectangle.
template <typename Obdelnik>
void vykresliBeh(QPainter& platno, int start, int konec, const TBarvyLinGrad& prechod, Obdelnik obdelnik)
{
    // The code below reads `prechod.back()` and counts to size - 1, so an empty gradient has to
    // stop here.
    if (prechod.empty())
        return;
    // Computed in `long long`, since the difference of two ints may not fit in an int.
    const long long d = std::llabs(static_cast<long long>(konec) - start);
    const long long smer = konec < start ? -1 : 1;
    const long long posledni = static_cast<long long>(prechod.size()) - 1;
    // Pixels this far out lie off any device; leaving them out keeps the rectangles inside int.
    const long long mez = 1LL << 29;
    // Draws single pixels for every colour but the last, so the number of steps is bounded by the
    // gradient however long the run is. From 10 to 7 with two colours, only pixel 10 is drawn here
    // and the rectangle below covers 7 to 9.
    for (long long i = 0; i <= d && i < posledni; ++i) {
        const long long bod = start + smer * i;
        if (bod >= -mez && bod <= mez)
            platno.fillRect(obdelnik(bod, 1), BarvaQt(prechod[static_cast<std::size_t>(i)]));
    }
    // The run ended before the last colour was reached, so there is no rest to fill.
    if (d < posledni)
        return;
    const long long a = std::clamp(start + smer * posledni, -mez, mez);
    const long long b = std::clamp(static_cast<long long>(konec), -mez, mez);
    // The run may go backwards, so the rectangle starts at the smaller end; the + 1 counts both
    // end pixels.
    platno.fillRect(obdelnik(std::min(a, b), std::max(a, b) - std::min(a, b) + 1), BarvaQt(prechod.back()));
}

// Truncates a page position towards zero, keeping it inside int (NaN counts as 0).
int naPixel(double hodnota)
{
    // NaN is the only value that differs from itself. It must be caught before the clamp, which
    // would pass it on to an undefined conversion to int.
    if (!(hodnota == hodnota))
        return 0;
    return static_cast<int>(std::clamp(hodnota, -1.0e9, 1.0e9));
}

} // namespace

TBarvyLinGrad VytvorBarvyLinGrad(int n, TColor c1, TColor c2)
{
    TBarvyLinGrad prechod;
    if (n <= 0)
        return prechod;
    prechod.reserve(static_cast<std::size_t>(n));
    double krok[3];
    // Dividing by n rather than n - 1 is what keeps c2 out of the result: from 0 to 100 with n = 3
    // the step is 33.33 and the components are 0, 33 and 66.
    for (int k = 0; k < 3; ++k)
        krok[k] = static_cast<double>(slozka(c2, k) - slozka(c1, k)) / n;
    for (int i = 0; i < n; ++i) {
        int s[3];
        for (int k = 0; k < 3; ++k)
            s[k] = static_cast<int>(i * krok[k] + slozka(c1, k)); // truncates towards zero
        prechod.push_back(BarvaRgb(s[0], s[1], s[2]));
    }
    return prechod;
}

void VykresliPrechodSvisle(QPainter& platno, int x, int y1, int y2, const TBarvyLinGrad& prechod)
{
    vykresliBeh(platno, y1, y2, prechod, [x](long long od, long long delka) {
        return QRect(x, static_cast<int>(od), 1, static_cast<int>(delka));
    });
}

void VykresliPrechodVodorovne(QPainter& platno, int x1, int x2, int y, const TBarvyLinGrad& prechod)
{
    vykresliBeh(platno, x1, x2, prechod, [y](long long od, long long delka) {
        return QRect(static_cast<int>(od), y, static_cast<int>(delka), 1);
    });
}

bool JeTmavaBarva(TColor barva)
{
    // The low bytes of a system colour are no RGB value, so they must not reach the sum.
    if (barva & 0xFF000000u)
        return true;
    // The limit is 3 x 128: grey 127 sums to 381 and is dark, grey 128 sums to 384 and is not.
    return slozka(barva, 0) + slozka(barva, 1) + slozka(barva, 2) < 384;
}

std::string ZakodujText(std::string_view text, std::string_view klic)
{
    std::string vysledek(text);
    if (klic.empty())
        return vysledek;
    // With a three-byte key, byte 4 of the text meets key byte 1. A text byte equal to its key
    // byte becomes zero, so the result has to be handled by its length and not as a
    // zero-terminated string.
    for (std::size_t i = 0; i < vysledek.size(); ++i)
        vysledek[i] = static_cast<char>(static_cast<unsigned char>(vysledek[i]) ^
                                        static_cast<unsigned char>(klic[i % klic.size()]));
    return vysledek;
}

// The settings are read at each call. A text comes back only under the key it was scrambled with,
// so changing the setting makes values stored earlier unreadable.
std::string VratKlicKodovani()
{
    QSettings nastaveni(QString::fromUtf8(OrganizaceNastaveni.data(), OrganizaceNastaveni.size()),
                        QString::fromUtf8(AplikaceNastaveni.data(), AplikaceNastaveni.size()));
    const QString klic = QString::fromUtf8(SekceKliceKodovani.data(), SekceKliceKodovani.size()) + u'/' +
                         QString::fromUtf8(NazevKliceKodovani.data(), NazevKliceKodovani.size());
    const QString hodnota = nastaveni.value(klic).toString();
    if (hodnota.isEmpty())
        return std::string(VychoziKlicKodovani);
    // The key is applied as windows-1250 bytes, the encoding of the texts. A setting that converts
    // to no bytes also falls back to the default, so the key is not empty while the default is
    // not.
    const std::string bajty = platform::qStringToCp1250(hodnota);
    return bajty.empty() ? std::string(VychoziKlicKodovani) : bajty;
}

std::string ZakodujText(std::string_view text)
{
    return ZakodujText(text, VratKlicKodovani());
}

void VytiskniText(QPainter& tiskarna, double xProcent, double yProcent, const std::string& text,
                  Qt::Alignment zarovnani)
{
    const QPaintDevice* stranka = tiskarna.device();
    if (!stranka)
        return;
    const int x = naPixel(stranka->width() * xProcent / 100.0);
    const int y = naPixel(stranka->height() * yProcent / 100.0);
    const QString t = platform::cp1250ToQString(text);
    // Measured for the page device, because the same font has other pixel sizes on a printer than
    // on the screen.
    const QFontMetrics fm(tiskarna.font(), const_cast<QPaintDevice*>(stranka));
    const int sirka = fm.horizontalAdvance(t);

    // x and y are the anchor; the alignment turns them into the top left corner of the text cell.
    // With x = 1000 and a text 301 pixels wide, centring gives 1000 - 150 = 850. Without a
    // matching flag the anchor is the left or top edge itself.
    int vlevo = x;
    if (zarovnani & Qt::AlignHCenter)
        vlevo = x - sirka / 2;
    else if (zarovnani & Qt::AlignRight)
        vlevo = x - sirka;
    int nahore = y;
    if (zarovnani & Qt::AlignBaseline)
        nahore = y - fm.ascent();
    else if (zarovnani & Qt::AlignBottom)
        nahore = y - fm.height();
    else if (zarovnani & Qt::AlignVCenter)
        nahore = y - fm.height() / 2;

    if (tiskarna.brush().style() != Qt::NoBrush)
        tiskarna.fillRect(QRect(vlevo, nahore, sirka, fm.height()), tiskarna.brush());
    // `drawText` with a point expects the baseline, hence the ascent added to the top edge. With
    // `AlignBaseline` it cancels the one subtracted above and the baseline lies exactly at y.
    tiskarna.drawText(QPoint(vlevo, nahore + fm.ascent()), t);
}
