// The elevation profile: height range and scales, Catmull-Rom pixel columns, and the drawing in
// fixed layers (sky, axes, ground, curve, path styles, pictograms, names, marking strips, marks).
#include "route/Profil.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "mapview/PeraCest.h"
#include "mapview/Piktogramy.h"
#include "mapview/Primitivy.h"
#include "mapview/TextyMapy.h"
#include "model/Data.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "route/Itinerar.h"
#include "model/Trasa.h"
#include "settings/Nastaveni.h"

namespace {

// Cuts towards zero, so 7.9 gives 7 and -0.5 gives 0; std::floor would give -1 for the latter.
int tr(double v) { return static_cast<int>(std::trunc(v)); }

// Fonts are sized in points at 96 pixels per inch; the device factors carry any other density.
QFont pismo(const QString& nazev, double body)
{
    QFont f(nazev);
    // 10 points give 13.33 and so 13 pixels. The floor of 1 is needed because Qt refuses a pixel
    // size of 0 or less.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(body * 96.0 / 72.0))));
    return f;
}

// The width is kept at 1 or more, since Qt takes a width of 0 as a cosmetic pen that ignores the
// painter's scale.
QPen pero(TColor barva, int sirka = 1)
{
    QPen p(BarvaQt(barva));
    p.setWidth(std::max(1, sirka));
    return p;
}

QString text(const std::string& cp1250) { return platform::cp1250ToQString(cp1250); }

// A number of an axis label: shortest decimal form, the user's decimal separator.
QString popis(double v) { return text(CisloProZobrazeni(v, 9)); }

// The laid-out text's own width, unrounded: where the last glyph ends.
double sirkaBehu(const TRozlozenyText& r)
{
    // The furthest end over the glyph runs: the position of a run's last glyph plus that glyph's
    // advance. Runs without glyphs are skipped, and a text without any gives 0.
    double konec = 0;
    for (const QGlyphRun& b : r.behy) {
        const QList<quint32> znaky = b.glyphIndexes();
        const QList<QPointF> mista = b.positions();
        if (znaky.isEmpty())
            continue;
        const QList<QPointF> posuny = b.rawFont().advancesForGlyphIndexes(znaky.mid(znaky.size() - 1));
        konec = std::max(konec, mista.back().x() + posuny.back().x());
    }
    return konec;
}

} // namespace

TProfil::TProfil() = default;
TProfil::~TProfil() = default;

// Stores the switches that Vykresli and VykresliProTisk read later. The font is copied, so the
// pointer need not outlive the call; null leaves pismo_ empty, and then the names are written in
// Calibri and the web address is not drawn.
void TProfil::NastavZobrazeni(bool sportovniZnaceni, bool pesiZnaceni, bool nazvy, bool cyklisteVitani,
                              bool typyMist, bool stylyCest, bool krivka, bool podkladNazvu,
                              const TPismoProfilu* pismo, bool rezimUprav, bool media, bool adresaWebu,
                              bool vyhlazeni)
{
    sportovniZnaceni_ = sportovniZnaceni;
    pesiZnaceni_ = pesiZnaceni;
    nazvy_ = nazvy;
    cyklisteVitani_ = cyklisteVitani;
    typyMist_ = typyMist;
    stylyCest_ = stylyCest;
    krivka_ = krivka;
    podkladNazvu_ = podkladNazvu;
    pismo_.reset();
    if (pismo)
        pismo_ = *pismo;
    rezimUprav_ = rezimUprav;
    media_ = media;
    adresaWebu_ = adresaWebu;
    vyhlazeni_ = vyhlazeni;
}

// Two equal colours of the sky or of the ground mean a plain fill: nebe() and zeme() compare the
// pair to choose between a gradient and one colour. The two bool values switch the layers
// themselves.
void TProfil::NastavBarvy(bool nebe, TColor nebe1, TColor nebe2, bool zeme, TColor zeme1, TColor zeme2,
                          TColor podklad, TColor mrizka, TColor osy, TColor krivka, TColor podkladNazvu)
{
    nebe_ = nebe;
    nebe1_ = nebe1;
    nebe2_ = nebe2;
    zeme_ = zeme;
    zeme1_ = zeme1;
    zeme2_ = zeme2;
    podklad_ = podklad;
    mrizka_ = mrizka;
    osy_ = osy;
    barvaKrivky_ = krivka;
    barvaPodkladuNazvu_ = podkladNazvu;
}

// Has to come before SpocitejMeritko, which reads the automatic and fixed-limit switches set here.
// The painters, the scale text and the progress bar are kept as plain pointers, so they must stay
// alive until the drawing is done.
void TProfil::NastavOsy(QPainter* platno, QPainter* platnoOsy, bool autoX, bool autoY, bool pevneMin,
                        bool pevneMax, bool mrizkaX, bool mrizkaY, std::string* textMeritka,
                        double faktorX, double faktorY, TPrubeh* prubeh)
{
    platno_ = platno;
    platnoOsy_ = platnoOsy;
    autoX_ = autoX;
    autoY_ = autoY;
    pevneMin_ = pevneMin;
    pevneMax_ = pevneMax;
    mrizkaX_ = mrizkaX;
    mrizkaY_ = mrizkaY;
    textMeritka_ = textMeritka;
    faktorX_ = faktorX;
    faktorY_ = faktorY;
    prubeh_ = prubeh;
}

// ---------------------------------------------------------------------------------------------
// Scale and columns

void TProfil::SpocitejMeritko(const TTrasa& trasa, double x, double y, double nejnizsi, double nejvyssi)
{
    // With the automatic switch on, x is the wanted width in pixels, otherwise the kilometres per
    // pixel; y is likewise the height in pixels or the metres per pixel. The result is one entry
    // of sloupce_ per pixel column, which the drawing methods read.
    sloupce_.clear();
    const auto body = trasa.Profil->Body();
    const double minTrasy = trasa.VratMinVysku();
    const double maxTrasy = trasa.VratMaxVysku();

    // A fixed limit that would cut the route is dropped for the life of this profile.
    if (pevneMin_ && minTrasy < nejnizsi)
        pevneMin_ = false;
    if (pevneMax_ && maxTrasy > nejvyssi)
        pevneMax_ = false;
    // A limit that is not fixed, or has just been dropped, starts from the route's own extreme.
    if (!pevneMin_)
        nejnizsi = minTrasy;
    if (!pevneMax_)
        nejvyssi = maxTrasy;
    // With both limits free, a route from 200 to 300 m first gets 193 as its lower limit, then 7
    // percent of the 107 m between them is added on top, which gives 307.49.
    if (!pevneMin_)
        nejnizsi -= (nejvyssi - nejnizsi) * 0.07;
    if (!pevneMax_)
        nejvyssi += (nejvyssi - nejnizsi) * 0.07; // from the minimum already lowered
    // The range is widened to at least 50 m so that a nearly flat route is not stretched into
    // mountains. A single free limit takes the whole difference: a fixed 200 with a top of 221.4
    // gives 250. Otherwise both ends share it: a fixed 200 and 220 become 185 and 235.
    if (nejvyssi - nejnizsi < 50) {
        const double d = 50 - (nejvyssi - nejnizsi);
        if (pevneMin_ && !pevneMax_)
            nejvyssi += d;
        else if (!pevneMin_ && pevneMax_)
            nejnizsi -= d;
        else {
            nejvyssi += d / 2;
            nejnizsi -= d / 2;
        }
    }
    nejnizsi_ = nejnizsi;
    nejvyssi_ = nejvyssi;
    delkaTrasy_ = trasa.Delka;
    // Zeroed before the checks below, so that a refused route leaves an empty profile, which the
    // drawing methods recognise by its size, and not the scale of the previous one.
    sirka_ = vyska_ = 0;
    kmNaPixel_ = metruNaPixel_ = 0;

    const double rozpeti = nejvyssi - nejnizsi;
    // Rounded up so that the remainder of the route still has a column: 10.1 km at 0.5 km per
    // pixel is 20.2 and gives 21 columns.
    const double sirka = autoX_ ? std::ceil(x) : std::ceil(trasa.Delka / x);
    const double vyska = autoY_ ? std::ceil(y) : std::ceil(rozpeti / y);
    // Without a sound route or scale there is nothing to draw; a picture wider or taller than
    // any device is refused too.
    constexpr double nejvic = 1 << 24;
    // The comparisons are written negated so that a NaN fails them too. They have to stand before
    // the casts to int below, which are undefined for a value out of range.
    if (body.empty() || !(trasa.Delka > 0) || !(x > 0) || !(y > 0) || !std::isfinite(rozpeti) ||
        !(sirka >= 1 && sirka <= nejvic) || !(vyska >= 1 && vyska <= nejvic))
        return;
    sirka_ = static_cast<int>(sirka);
    vyska_ = static_cast<int>(vyska);
    // Derived from the unrounded x, so with a fractional width the scale is slightly coarser than
    // the length divided by the number of columns.
    kmNaPixel_ = autoX_ ? trasa.Delka / x : x;
    metruNaPixel_ = autoY_ ? rozpeti / y : y;

    // Catmull-Rom through the points, one value per column; the window p0..p3 slides over the
    // points and the segment p1..p2 is filled after each read from the third on.
    std::array<double, 4> p{}, px{};
    // hodnot counts the values pushed into the window, i is the next column to fill. i runs on
    // across the segments, so a column is filled once even where several points share it.
    int hodnot = 0;
    int i = 0;
    bool prvni = true;
    sloupce_.reserve(size_t(sirka_) + 1);
    auto posun = [&](double v, double xv) {
        p = {p[1], p[2], p[3], v};
        px = {px[1], px[2], px[3], xv};
        ++hodnot;
    };
    // Fills the columns of the segment p[1] to p[2] and tells whether the width has been reached,
    // which ends the reading of points.
    auto vypln = [&] {
        // The first segment has no point before it, and p[0] still holds the initial 0. Repeating
        // the first point there keeps the start of the curve from bending towards zero.
        if (prvni) {
            p[0] = p[1];
            prvni = false;
        }
        // px holds columns, so t grows by one column's share of the segment: from column 0 to 4
        // the step is 0.25 and t takes 0, 0.25, 0.5, 0.75 and 1. Two points at the same distance
        // would divide by zero and use a step of 1 instead.
        const double x1 = px[1], x2 = px[2];
        const double krok = x2 != x1 ? 1 / (x2 - x1) : 1;
        // A point beyond the route's length (a damaged path profile) adds no columns past the one
        // extra column the last segment may give.
        for (double t = 0; t <= 1 && i <= std::trunc(x2) && i <= sirka_; t += krok, ++i) {
            double v;
            // Between two equal heights the line stays level; the spline would bulge there by the
            // slope of the neighbouring points. In the other branch t = 0 gives p[1] and t = 1
            // gives p[2], so the curve passes through the points.
            if (p[1] == p[2])
                v = p[1] + (p[2] - p[1]) * t;
            else
                v = 0.5 * (2 * p[1] + (p[2] - p[0]) * t + (2 * p[0] - 5 * p[1] + 4 * p[2] - p[3]) * t * t +
                           (3 * p[1] - p[0] - 3 * p[2] + p[3]) * t * t * t);
            // v counts pixels upwards from the lower limit, while rows count downwards: at a
            // height of 100 the value 0 lands on row 99 and 30 on row 69. The place and the path
            // are filled in further below.
            sloupce_.push_back({(vyska_ - 1) - v, nullptr, nullptr});
        }
        return i >= sirka_;
    };
    bool konec = false;
    for (const TBod* b : body) {
        // Heights become pixels above the lower limit and distances become columns before they
        // enter the window, so the spline works in pixels throughout.
        posun((b->y - nejnizsi) / metruNaPixel_, b->x / kmNaPixel_);
        if (hodnot >= 3 && vypln()) {
            konec = true;
            break;
        }
    }
    // After the last point the window shifts on twice without a new one: p3 repeats the last point
    // for the last segment, then p1 = p2 = the last point.
    for (int k = 0; k < 2 && !konec; ++k) {
        // A route of two points gets its third value, and with it its one segment, on the first of
        // these shifts; a route of one point gets it on the second.
        posun(p[3], px[3]);
        if (hodnot >= 3)
            konec = vypln();
    }
    // Every reader takes the first `width` columns; make sure there are that many.
    while (static_cast<int>(sloupce_.size()) < sirka_)
        sloupce_.push_back({sloupce_.empty() ? vyska_ - 1.0 : sloupce_.back().Radek, nullptr, nullptr});

    // Places and the paths leaving them, by the sum of the path lengths.
    const std::vector<TUzel*> mista = MistaTrasy(trasa);
    const std::vector<THrana*> cesty = CestyTrasy(trasa);
    double d = 0;
    for (size_t k = 0; k + 1 < mista.size(); ++k) {
        // The place falls into the column that holds its distance: 0.75 km at 0.5 km per pixel is
        // column 1. When several places share a column, the last of them stays with its path. The
        // range is tested while the number is still a double, before the cast to an index.
        const double c = std::trunc(d / kmNaPixel_);
        THrana* h = k < cesty.size() ? cesty[k] : nullptr;
        if (c >= 0 && c < static_cast<double>(sloupce_.size())) {
            sloupce_[size_t(c)].Misto = mista[k];
            sloupce_[size_t(c)].Cesta = h;
        }
        if (h)
            d += h->Delka;
    }
    // The last place goes to the last column whatever the sum of the lengths gave, so the end of
    // the route carries its name even when rounding or a differing total length would move it.
    if (!mista.empty())
        sloupce_[size_t(sirka_ - 1)].Misto = mista.back();
}

// n is the scale in thousands, rounded to the nearest, hence the fixed ending: 0.014 km per pixel
// gives 50 and "1:50.000", 0.35 gives 1250 and "1:1.250.000".
std::string TProfil::TextMeritka(double kmNaPixel)
{
    const double n = std::floor(100000 * kmNaPixel / 28 + 0.5);
    std::string s = platform::formatGeneral(n);
    if (s.size() > 3)
        s.insert(s.size() - 3, ".");
    return "1:" + s + ".000";
}

double TProfil::PrvniPopisVysky(double nejnizsi, double krok)
{
    // The labels sit on multiples of the step: r steps down by the step while it is above one
    // step; the remainder is taken at once instead of by repeated subtraction.
    const double zaklad = std::trunc(std::clamp(nejnizsi, -1e12, 1e12));
    // Counted in whole thousandths so that steps below one metre work in integers too. The clamp
    // above keeps the multiplication by 1000 within the range of long long.
    const long long s = static_cast<long long>(std::trunc(krok * 1000));
    long long r = static_cast<long long>(zaklad) * 1000;
    // The remainder is kept within 1 to s instead of 0 to s - 1, so a lowest height that is itself
    // a multiple gets its own label: 200 with step 20 gives 200. For 193 the remainder is 13 and
    // the first label is 193 + 20 - 13 = 200.
    if (s > 0 && r > s)
        r = (r - 1) % s + 1;
    // A lowest height whose whole part is zero or negative starts the labels at 0.
    return r / 1000.0 > 0 ? zaklad + krok - r / 1000.0 : 0;
}

// ---------------------------------------------------------------------------------------------
// Drawing

QFont TProfil::pismoOs() const { return pismo(QStringLiteral("Calibri"), tr(10 * faktorY_)); }

// Needs NastavOsy for the painter and SpocitejMeritko for the columns beforehand. It first lays
// out rozvrh_, then draws the background, the layers of vrstvy(), and on top of them the edited
// path, the mark and the web address. Without columns the background is still filled.
void TProfil::Vykresli(const TSeznamObrazku* obrazky, int sirkaObrazku, int vyskaObrazku, int sirkaOsy,
                       int podil)
{
    if (!platno_)
        return;
    QPainter& c = *platno_;
    const double f = faktorX_;
    // With a painter of its own the height axis needs no room in this picture, so 5 pixels are
    // enough; otherwise the margin has to hold the height labels.
    LevyOkraj = platnoOsy_ ? 5 : tr(30 * f);
    HorniOkraj = tr(10 * f);
    const int H = vyska_;
    // The layers take their vertical positions from rozvrh_, which VykresliProTisk fills
    // differently, so the same layer code serves screen and paper. With f = 1 and H = 200 the
    // ground ends at row 224, just above the distance axis at 225, and the marking strips lie at
    // 209, 215 and 221.
    rozvrh_.nebeOd = 0;
    rozvrh_.nebeRadku = H + tr(25 * f);
    rozvrh_.osaVyskyDole = HorniOkraj + H + tr(15 * f);
    rozvrh_.osaX = tr(25 * f) + H;
    rozvrh_.popisOsyX = tr(rozvrh_.osaX + f);
    rozvrh_.mrizkaNahore = static_cast<int>(std::ceil(10 * f));
    rozvrh_.zemeHorni = static_cast<int>(std::floor(10 * f));
    rozvrh_.zemeDole = rozvrh_.zemeHorni + H + tr(15 * f - 1);
    rozvrh_.zemeBarev = H + tr(15 * f - 1);
    rozvrh_.sirkaKrivky = 3;
    rozvrh_.F = f;
    rozvrh_.yPoli = tr(9 * f) + H;
    rozvrh_.yZnaceni3 = tr(15 * f) + H;
    rozvrh_.yZnaceni2 = tr(21 * f) + H;
    rozvrh_.tloustka = tr(5 * f);

    const int start = prubeh_ ? prubeh_->Pozice() : 0;
    // The 3 stands for the background and the two axes, and each switch adds 0 or 1. The sum must
    // equal the number of dalsi() calls, or the bar would not end at start + podil: with podil 40
    // and 8 phases it moves by 5 each time.
    const int faze = 3 + nebe_ + zeme_ + krivka_ + stylyCest_ + typyMist_ + nazvy_ + sportovniZnaceni_ +
                     pesiZnaceni_;
    int hotovo = 0;
    auto dalsi = [&] {
        ++hotovo;
        if (prubeh_)
            prubeh_->NastavPozici(start + podil * hotovo / faze);
    };

    c.save();
    // Off so that the one-pixel fills and axis lines stay sharp; the smoothed strokes come from
    // the separate functions for them.
    c.setRenderHint(QPainter::Antialiasing, false);
    c.setRenderHint(QPainter::TextAntialiasing, true);
    if (platnoOsy_)
        platnoOsy_->save();

    c.fillRect(QRect(0, 0, sirkaObrazku, vyskaObrazku), BarvaQt(podklad_));
    if (platnoOsy_)
        platnoOsy_->fillRect(QRect(0, 0, sirkaOsy, vyskaObrazku), BarvaQt(podklad_));
    dalsi();
    // Without columns kmNaPixel_ may be 0, and placing the mark or writing the scale would have no
    // meaning.
    const bool sloupce = sirka_ > 0 && vyska_ > 0 && !sloupce_.empty();
    // On its own painter the axis stands at that picture's right edge; otherwise it stands in the
    // left margin, just beside the first column.
    vrstvy(platnoOsy_ ? *platnoOsy_ : c, platnoOsy_ ? sirkaOsy - 1 : tr(30 * f - 1), obrazky, false, dalsi);
    if (UpravovanaCesta && sloupce)
        upravovanaCesta();
    if (ZobrazitZnacku && sloupce)
        znacka();
    if (textMeritka_ && sloupce)
        *textMeritka_ = TextMeritka(kmNaPixel_);
    // The address is written in the colour of the name font, so it needs one to be set.
    if (adresaWebu_ && pismo_)
        adresaWebu(sirkaObrazku);

    if (platnoOsy_)
        platnoOsy_->restore();
    c.restore();
}

// The order of the calls is the order of covering: a later layer lies over the earlier ones. osy
// may be the same painter as platno_, and xr is the x of the height axis on it. dalsi runs once
// per switched-on layer, which the phase counts of both callers rely on.
void TProfil::vrstvy(QPainter& osy, int xr, const TSeznamObrazku* obrazky, bool tisk,
                     const std::function<void()>& dalsi)
{
    const bool sloupce = sirka_ > 0 && vyska_ > 0 && !sloupce_.empty();
    // A layer that is switched on counts as a phase of the progress even without columns.
    auto vrstva = [&](bool zapnuta, const auto& kresli) {
        if (!zapnuta)
            return;
        if (sloupce)
            kresli();
        dalsi();
    };
    vrstva(nebe_, [&] { nebe(); });
    vrstva(true, [&] { osaVysky(osy, xr); });
    vrstva(true, [&] { osaVzdalenosti(); });
    vrstva(zeme_, [&] { zeme(); });
    if (tisk) {
        // On paper the curve is drawn whatever its switch, in path styles or plain.
        vrstva(true, [&] { stylyCest_ ? stylyCest() : krivka(); });
    } else {
        vrstva(krivka_, [&] { krivka(); });
        vrstva(stylyCest_, [&] { stylyCest(); });
    }
    // Without pictures nothing is drawn here, but the phase is still counted.
    vrstva(typyMist_, [&] {
        if (obrazky)
            typyMist(*obrazky);
    });
    vrstva(nazvy_, [&] { nazvyMist(obrazky); });
    vrstva(sportovniZnaceni_, [&] { znaceniSportovni(); });
    vrstva(pesiZnaceni_, [&] { znaceniPesi(); });
}

void TProfil::nebe()
{
    QPainter& c = *platno_;
    const int L = LevyOkraj, W = sirka_;
    const int od = rozvrh_.nebeOd, radku = rozvrh_.nebeRadku;
    if (nebe1_ != nebe2_) {
        // One colour per row, the first at the top, so a row is filled with a single rectangle
        // across the plot.
        const TBarvyLinGrad prechod = VytvorBarvyLinGrad(radku, nebe1_, nebe2_);
        for (int k = 0; k < radku; ++k)
            c.fillRect(QRect(L, od + k, W, 1), BarvaQt(prechod[size_t(k)]));
    } else {
        c.fillRect(QRect(L, od, W, radku), BarvaQt(nebe1_));
    }
}

// The labels, ticks and axis line go to `a`, the grid lines to the picture itself. Both may be one
// painter, which is why the pen is set again before the strokes that follow a grid line.
void TProfil::osaVysky(QPainter& a, int xr)
{
    QPainter& c = *platno_;
    const int L = LevyOkraj, T = HorniOkraj, W = sirka_, H = vyska_;
    const QFont font = pismoOs();
    a.setFont(font);
    const QFontMetrics fm(font, a.device());
    a.setPen(pero(osy_));
    c.setPen(pero(osy_));
    // The height in metres that one row of text covers is what the step is chosen from, so the
    // labels thin out as the scale gets coarser.
    const double krok = VratKrokStupnice(fm.height() * metruNaPixel_);
    const int vyskaTextu = fm.height();
    const double prvni = PrvniPopisVysky(nejnizsi_, krok);
    const bool rozlozit = LzeRozlozit(font);
    // Labels are at least a text height apart, so there are never more than H + 1 of them; the
    // count also stops a step too small to change a huge height.
    for (long long k = 0; k <= H + 1; ++k) {
        const double v = prvni + k * krok;
        // Stops above the top of the plot. Being negated, the test also ends the loop on a NaN,
        // for instance from a step that is not a number.
        if (!(std::floor((v - nejnizsi_) / metruNaPixel_) <= H))
            break;
        // A first label below the plot's bottom (a fractional lowest height with a small step)
        // would land on the distance axis; it is left out.
        if (v < nejnizsi_)
            continue;
        // With T = 10, H = 200, a lowest height of 193 and 1 m per pixel, the label 200 lies at 10
        // + 200 - 7 = 203.
        const int y = tr(T + H - (v - nejnizsi_) / metruNaPixel_);
        a.setPen(pero(osy_));
        a.drawLine(xr - 1, y, xr - 3, y);
        // mrizkaX_ switches the horizontal lines, which belong to the height labels; the vertical
        // ones of the distance labels follow mrizkaY_.
        if (mrizkaX_) {
            c.setPen(pero(mrizka_));
            c.drawLine(L, y, L + W, y);
        }
        a.setPen(pero(osy_));
        const QString t = popis(v);
        const QRect misto(0, y - vyskaTextu / 2, xr - 2, vyskaTextu);
        if (const TRozlozenyText* r = rozlozit ? RozlozenyText(t, font, a.device()) : nullptr) {
            // Right-aligned and centred in the row as the painter aligns it in the box.
            const QFontMetricsF m(font, a.device());
            const double x = misto.x() + (misto.width() - sirkaBehu(*r));
            const double yr = misto.y() + (misto.height() - (m.ascent() + m.descent())) / 2;
            NapisRozlozeny(a, QPointF(x, yr - r->posun), *r);
        } else {
            a.drawText(misto, Qt::AlignRight | Qt::AlignVCenter, t);
        }
    }
    a.setPen(pero(osy_));
    a.drawLine(xr, rozvrh_.osaVyskyDole, xr, T);
}

void TProfil::osaVzdalenosti()
{
    QPainter& c = *platno_;
    const int L = LevyOkraj, W = sirka_;
    const int yb = rozvrh_.osaX;
    const QFont font = pismoOs();
    c.setFont(font);
    const QFontMetrics fm(font, c.device());
    // The width of four letters in kilometres keeps neighbouring numbers from running together.
    const double krok = VratKrokStupnice(fm.horizontalAdvance(QStringLiteral("AAAA")) * kmNaPixel_);
    const bool rozlozit = LzeRozlozit(font);
    for (long long k = 0;; ++k) {
        // Multiplied instead of summed up, so rounding errors do not grow along a long route. The
        // end of the route itself gets no label, as the loop stops once d reaches the length.
        const double d = k * krok;
        if (!(d < delkaTrasy_))
            break;
        const int x = tr(L + d / kmNaPixel_);
        const QString t = popis(d);
        const TRozlozenyText* r = rozlozit ? RozlozenyText(t, font, c.device()) : nullptr;
        const int tw = r ? r->sirka : fm.horizontalAdvance(t);
        int lx = x - tw / 2;
        // A label near the end is pushed back inside: centred at 525 with a width of 30 it would
        // reach 540, so with the edge at 530 it starts at 500. The tick below stays at the true
        // place.
        if (lx + tw > L + W)
            lx = L + W - tw;
        c.setPen(pero(osy_));
        if (r)
            NapisRozlozeny(c, QPointF(lx, rozvrh_.popisOsyX + fm.ascent()), *r);
        else
            c.drawText(lx, rozvrh_.popisOsyX + fm.ascent(), t);
        c.drawLine(x, yb + 1, x, yb + 3);
        // At distance 0 the line would coincide with the left edge of the plot, so it is left out.
        if (mrizkaY_ && d > 0) {
            c.setPen(pero(mrizka_));
            c.drawLine(x, yb - 1, x, rozvrh_.mrizkaNahore);
        }
    }
    c.setPen(pero(osy_));
    c.drawLine(L, yb, L + W, yb);
}

// Fills each column from the curve down to the bottom row. Equal colours take the simple way with
// one rectangle per column; a gradient is prepared once as a strip and then copied.
void TProfil::zeme()
{
    QPainter& c = *platno_;
    const int L = LevyOkraj, W = sirka_;
    const int horni = rozvrh_.zemeHorni;
    const int dole = rozvrh_.zemeDole;
    const int barev = rozvrh_.zemeBarev;
    if (zeme1_ == zeme2_) {
        const QColor b = BarvaQt(zeme1_);
        for (int i = 0; i < W; ++i) {
            const int y = tr(radek(i) + horni);
            // The smaller row and the absolute difference also cover a column whose curve lies
            // below the bottom row.
            c.fillRect(QRect(L + i, std::min(y, dole), 1, std::abs(dole - y) + 1), b);
        }
        return;
    }
    const TBarvyLinGrad prechod = VytvorBarvyLinGrad(barev, zeme1_, zeme2_);
    if (prechod.empty())
        return;
    // The run of every column starts at the same bottom pixel with the same colours, so one strip
    // of the gradient (bottom entry at its bottom row) is copied into each column.
    int nejvyse = dole;
    for (int i = 0; i < W; ++i)
        nejvyse = std::min(nejvyse, tr(radek(i) + horni));
    const int delkaPasu = dole - nejvyse + 1;
    QImage pas(1, delkaPasu, QImage::Format_RGB32);
    for (int k = 0; k < delkaPasu; ++k) {
        // A curve that rises above the plot needs more rows than the gradient has; the last colour
        // is repeated there.
        const size_t j = std::min(size_t(k), prechod.size() - 1);
        pas.setPixel(0, delkaPasu - 1 - k, BarvaQt(prechod[j]).rgb());
    }
    int dx = 0, dy = 0;
    // When the painter works straight on a picture, dx and dy lead from the painter's coordinates
    // to that picture's pixels; with null the strip is drawn through the painter instead.
    QImage* obraz = PrimyObraz(c, QPointF(), dx, dy);
    // On a plain picture a column's top row is noted and the opaque strip pixels are copied in
    // afterwards, row by row: drawing them copies them.
    std::vector<int> od(obraz ? size_t(W) : 0, dole + 1);
    for (int i = 0; i < W; ++i) {
        const int y = tr(radek(i) + horni);
        if (y > dole) {
            VykresliPrechodSvisle(c, L + i, dole, y, prechod);
            continue;
        }
        // n rows reach from the curve to the bottom, so the lowest n pixels of the strip are
        // taken; this keeps the same colour at the same height across the columns.
        const int n = dole - y + 1;
        if (obraz)
            od[size_t(i)] = y;
        else
            c.drawImage(QRect(L + i, y, 1, n), pas, QRect(0, delkaPasu - n, 1, n));
    }
    if (!obraz)
        return;
    uchar* bity = const_cast<uchar*>(obraz->constBits()); // no copy of a shared picture
    const qsizetype radekBajtu = obraz->bytesPerLine();
    const int sirkaObrazu = obraz->width(), vyskaObrazu = obraz->height();
    // Direct writing bypasses the painter's clipping, so the columns are cut to the picture here
    // and the rows in the loop below. With L = 30 and dx = -50 the first visible column is 20.
    const int i0 = std::max(0, -(L + dx)), i1 = std::min(W, sirkaObrazu - (L + dx));
    for (int y = std::max(nejvyse, -dy); y <= dole && y + dy < vyskaObrazu; ++y) {
        // Row y of every column shows the strip's pixel as far above the bottom as y is.
        const QRgb barva = pas.pixel(0, delkaPasu - 1 - (dole - y));
        // The pixels are written as QRgb, so the picture has to be a 32-bit one. The pointer is
        // set so that i is the plot column, and i0 and i1 keep the access within the row.
        auto* radekObrazu = reinterpret_cast<QRgb*>(bity + (y + dy) * radekBajtu) + L + dx;
        for (int i = i0; i < i1; ++i)
            if (od[size_t(i)] <= y)
                radekObrazu[i] = barva;
    }
}

// Joins neighbouring columns by short strokes, so a route of W columns gives W - 1 of them and a
// single column gives none.
void TProfil::krivka()
{
    QPainter& c = *platno_;
    const int L = LevyOkraj, T = HorniOkraj;
    for (int i = 0; i + 1 < sirka_; ++i)
        VykresliSirokouCaru(c, L + i, T + radek(i), L + i + 1, T + radek(i + 1), barvaKrivky_, rozvrh_.sirkaKrivky,
                            vyhlazeni_);
}

// Draws the curve in three passes over the whole width, asking VratPero for the stroke of pass 1,
// 2 and 3. A pass is finished before the next begins, so the black stroke of a later column does
// not cover the colour of an earlier one.
void TProfil::stylyCest()
{
    QPainter& c = *platno_;
    const double F = rozvrh_.F;
    const int L = LevyOkraj, T = HorniOkraj, W = sirka_;
    // The path of a column is that of the last place column at or before it.
    std::vector<const THrana*> cesta(size_t(W), nullptr);
    const THrana* posledni = nullptr;
    bool poMiste = false;
    for (int i = 0; i < W; ++i) {
        if (sloupce_[size_t(i)].Misto) {
            posledni = sloupce_[size_t(i)].Cesta;
            poMiste = true;
        }
        cesta[size_t(i)] = poMiste ? posledni : nullptr;
    }
    int citac = 0; // the dash counter runs on through all three passes
    // Draws the piece of column i, from the row of the previous column to its own; column 0 has
    // none before it and starts at its own row. A dash length of 0 means a solid line.
    auto krok = [&](int i, int sirka, int carka, TColor barva) {
        const double x = L + i;
        const double y1 = T + radek(i > 0 ? i - 1 : 0);
        const double y2 = T + radek(i);
        if (carka == 0) {
            if (!vyhlazeni_ || sirka >= 3) {
                // A wide stroke is drawn plain, and smoothing adds a thin smoothed line along
                // either side; narrower ones are built from smoothed lines alone, a width of 2
                // from a pair half a pixel to either side.
                VykresliSirokouCaru(c, x, tr(y1), x, tr(y2), barva, sirka, false);
                if (vyhlazeni_) {
                    VykresliVyhlazenouCaru(c, x - (sirka - 1) / 2.0 - 1, y1, x - (sirka - 1) / 2.0 - 1, y2, barva);
                    VykresliVyhlazenouCaru(c, x + (sirka - 1) / 2.0, y1, x + (sirka - 1) / 2.0, y2, barva);
                }
            } else if (sirka <= 1) {
                VykresliVyhlazenouCaru(c, x, y1, x, y2, barva);
            } else {
                VykresliVyhlazenouCaru(c, x - 0.5, y1, x - 0.5, y2, barva);
                VykresliVyhlazenouCaru(c, x + 0.5, y1, x + 0.5, y2, barva);
            }
            return;
        }
        // The gap is half the dash: a length of 4 gives a period of 6, with 4 pixels drawn and 2
        // left out. A length of 1 gives a period of 1 and so no gap.
        const int perioda = std::max(1, tr(1.5 * carka));
        const double smer = y2 >= y1 ? 1 : -1;
        // Dashes are counted along the vertical run, so they stay even on steep stretches: from 10
        // to 13.5 there are 4 pixels. The added 1 makes a level column count as one pixel too.
        const int pozic = static_cast<int>(std::floor(std::fabs(y2 - y1))) + 1;
        const QColor qb = BarvaQt(barva);
        for (int k = 0; k < pozic; ++k) {
            const double y = y1 + smer * k;
            if (citac < carka) {
                if (vyhlazeni_) {
                    VykresliVyhlazenouCaru(c, x, y - sirka / 2.0, x, y + sirka / 2.0, barva);
                } else {
                    const int yy = tr(y);
                    c.fillRect(QRect(int(x), yy, 1, 1), qb);
                    if (sirka > 1)
                        c.fillRect(QRect(int(x), yy + 1, 1, 1), qb);
                    if (sirka > 2)
                        c.fillRect(QRect(int(x), yy - 1, 1, 1), qb);
                }
            }
            citac = (citac + 1) % perioda;
        }
    };
    int sirka = 0, carka = 0;
    TColor barva = 0;
    for (int i = 0; i < W; ++i) {
        // Looks at the column's own path, which is set just where a place lies, not at the one
        // carried on in cesta. The dashes thus start anew at the place where such a path begins,
        // and not in each of its columns.
        const THrana* vlastni = sloupce_[size_t(i)].Cesta;
        if (vlastni && vlastni->Typ != 1 && vlastni->Typ != 2)
            citac = 0;
        const THrana* h = cesta[size_t(i)];
        if (h && VratPero(*h, 1, F, 0, sirka, carka, barva))
            krok(i, sirka, carka, 0x000000);
    }
    for (int i = 0; i < W; ++i) {
        const THrana* h = cesta[size_t(i)];
        if (h && VratPero(*h, 2, F, 0, sirka, carka, barva))
            krok(i, sirka, carka, barva);
    }
    for (int i = 0; i < W; ++i) {
        const THrana* h = cesta[size_t(i)];
        // The third pass ignores the dash length it was given and draws a solid black line.
        if (h && VratPero(*h, 3, F, 0, sirka, carka, barva))
            krok(i, sirka, 0, 0x000000);
    }
}

void TProfil::typyMist(const TSeznamObrazku& obrazky)
{
    QPainter& c = *platno_;
    const int L = LevyOkraj, T = HorniOkraj;
    const double hw = obrazky.Sirka() / 2, hh = obrazky.Vyska() / 2;
    for (int i = 0; i < sirka_; ++i) {
        const TUzel* m = sloupce_[size_t(i)].Misto;
        // The kind of a place is also the index of its picture, so the range has to be checked
        // before the list is asked for it. Kind 21 appears just in the editing mode, hidden kinds
        // not at all.
        if (!m || (m->Druh == 21 && !rezimUprav_) || m->JeSkrytyDruh() || m->Druh <= 0 ||
            m->Druh >= obrazky.Pocet() || !obrazky.MaObrazek(m->Druh))
            continue;
        const int y = tr(radek(i));
        // The green disc is drawn first, so the picture lies over it and leaves a rim: half a
        // picture of 10 pixels gives a disc of radius 12.
        if (!m->IDCertifikace.empty() && cyklisteVitani_) {
            c.setPen(pero(0x00BC00));
            c.setBrush(BarvaQt(0x00BC00));
            c.drawEllipse(QRectF(L + i - 1.2 * hw, T + y - 1.2 * hh, 2.4 * hw, 2.4 * hh));
            c.setBrush(Qt::NoBrush);
        }
        obrazky.Nakresli(c, tr(L + i - hw), tr(T + y - hh), m->Druh);
    }
}

// Writes the names upwards along the curve, from left to right. A name is described by its lower
// end y and its length tw, so it covers the rows from y - tw to y.
void TProfil::nazvyMist(const TSeznamObrazku* obrazky)
{
    QPainter& c = *platno_;
    const int L = LevyOkraj, T = HorniOkraj, W = sirka_, H = vyska_;
    QFont font;
    TColor barva = 0x000000;
    if (pismo_) {
        font = pismo_->Font;
        // A font set in pixels reports no point size, so it is converted first: 16 pixels are 12
        // points. Scaling follows in points, and with a factor of 2 the result is 32 pixels.
        const double body = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(body * faktorY_ * 96.0 / 72.0))));
        barva = pismo_->Barva;
    } else {
        font = pismo(QStringLiteral("Calibri"), tr(10 * faktorY_));
    }
    c.setFont(font);
    const QFontMetrics fm(font, c.device());
    const int th = fm.height();
    // The distance kept between the curve and the name, so that the text does not cover the
    // place's picture.
    const int half = obrazky ? obrazky->Sirka() / 2 : 8;
    struct Popisek {
        // The right edge of -999 makes an unused entry collide with no label in the plot.
        int prave = -999, dole = 0, delka = 0;
    };
    std::array<Popisek, 2> pamet{}; // the older, then the newer label
    auto prekryva = [](const Popisek& r, int x, int y, int tw) {
        // Names come from left to right, so only the right edge of an earlier one matters
        // sideways. Vertically the two ranges must be apart: an earlier name over rows 140 to 200
        // does not hinder a new one whose lower end is 130.
        return x < r.prave && !(r.dole - r.delka > y) && !(y - tw > r.dole);
    };
    // Names are laid out once and kept across drawings where the font allows it.
    const bool rozlozit = LzeRozlozit(font);
    auto napis = [&](int x, int y, const QString& t, const TRozlozenyText* r, TColor b) {
        c.save();
        // After the turn the text runs upwards from this point, so (x, y) is its lower left corner
        // on the picture.
        c.translate(x, y);
        c.rotate(-90);
        c.setPen(BarvaQt(b));
        if (r)
            NapisRozlozeny(c, QPointF(0, fm.ascent()), *r);
        else
            c.drawText(0, fm.ascent(), t);
        c.restore();
    };
    for (int i = 0; i < W; ++i) {
        const TUzel* m = sloupce_[size_t(i)].Misto;
        if (!m || m->JeSkrytyDruh())
            continue;
        const bool posledni = i == W - 1;
        std::string nazev;
        // While editing, places show what VratNazev gives. Otherwise the two ends of the route get
        // an automatic name when needed, and a place between them without a name of its own stays
        // unlabelled.
        if (rezimUprav_)
            nazev = m->VratNazev();
        else if (i == 0 || posledni)
            nazev = m->VratAutoNazev(false);
        else
            nazev = m->Nazev;
        if (nazev.empty())
            continue;
        int x;
        // The names at the start stand right at their column, and the last one is moved left to
        // stay in the picture. A place closer to the end than a text height is skipped to leave
        // room for the last name: with th = 16 and W = 500 that begins at column 485.
        if (i == 0 || i == 1)
            x = L + i;
        else if (posledni)
            x = L + i - 3 * th / 4;
        else if (i + th > W)
            continue;
        else
            x = L + i - th / 2;
        const TRozlozenyText* r = rozlozit ? RozlozenyText1250(nazev, font, c.device()) : nullptr;
        const QString t = r ? QString() : text(nazev);
        const int tw = r ? r->sirka : fm.horizontalAdvance(t);
        const int cr = tr(radek(i));
        // In the lower half the name goes above the curve, in the upper half below it, where there
        // is more room. With H = 200, half = 8 and tw = 100, row 150 gives y = T + 142 and row 50
        // gives T + 158. A name that does not fit stands on the bottom of the plot.
        const bool dolni = cr > H / 2.0;
        int y;
        if (dolni)
            y = cr - half >= tw ? T + cr - half : T + H;
        else
            y = H - cr - half >= tw ? T + cr + tw + half : T + H;
        // Reads x and y by reference, so the second test below judges the moved position.
        auto kolize = [&] { return prekryva(pamet[0], x, y, tw) || prekryva(pamet[1], x, y, tw); };
        if (kolize()) {
            // In the upper half a colliding name is tried once above the curve. A name that still
            // collides is dropped, except that of the last place, which is written even over
            // another.
            if (!dolni) {
                if (cr - half >= tw)
                    y = T + cr - half;
                else if (posledni) {
                    if (H - cr - half >= tw)
                        y = T + cr + tw + half;
                } else
                    continue;
            }
            if (kolize() && !posledni)
                continue;
        }
        const bool informace = (m->Media && m->Media->VratPocetFotek() + m->Media->VratPocetTextu() > 0) ||
                               (!m->VratPopis().empty() && m->IDCertifikace.empty());
        std::optional<TColor> lem;
        // The mark for a place with photos, texts or a description goes before the ordinary name
        // background, so it shows even when that background is switched off.
        if (informace && media_)
            lem = 0x40FFFF;
        else if (podkladNazvu_)
            lem = barvaPodkladuNazvu_;
        if (lem) {
            // The same text shifted by a pixel to four sides forms the outline; the name itself
            // has to come last to lie over it.
            napis(x + 1, y, t, r, *lem);
            napis(x - 1, y, t, r, *lem);
            napis(x, y - 1, t, r, *lem);
            napis(x, y + 1, t, r, *lem);
        }
        napis(x, y, t, r, barva);
        // Only names that were drawn are remembered. The right edge is set at 0.8 of the text
        // height, so neighbours may stand slightly closer than a full row: x = 100 and th = 20
        // give 116.
        pamet[0] = pamet[1];
        pamet[1] = {tr(x + 0.8 * th), y, tw};
    }
}

void TProfil::znaceniSportovni()
{
    QPainter& c = *platno_;
    const int L = LevyOkraj;
    // Column 0 is put in without a test, so the strip begins at the left edge. The last column
    // holds the last place, so it closes the last stretch.
    std::vector<int> mista{0};
    for (int i = 1; i < sirka_; ++i)
        if (sloupce_[size_t(i)].Misto)
            mista.push_back(i);
    const int tloustka = rozvrh_.tloustka;
    const int yPoli = rozvrh_.yPoli, y3 = rozvrh_.yZnaceni3;
    int faze = 0;
    for (size_t k = 0; k + 1 < mista.size(); ++k)
        if (const THrana* h = sloupce_[size_t(mista[k])].Cesta)
            VykresliZvyrazneni(c, *h, L + mista[k], yPoli, L + mista[k + 1], yPoli, tloustka, faze);
    // Set back so that the second row, the ski markings, starts from the same phase as the
    // highlighting before it.
    faze = 0;
    for (size_t k = 0; k + 1 < mista.size(); ++k)
        if (const THrana* h = sloupce_[size_t(mista[k])].Cesta)
            VykresliZnaceni(c, *h, TypZnaceniLyze, L + mista[k], y3, L + mista[k + 1], y3, tloustka, faze, false,
                            vyhlazeni_);
}

// Like the sport markings, but a single row of hiking marks further down, with stretches that run
// from one place column to the next.
void TProfil::znaceniPesi()
{
    QPainter& c = *platno_;
    const int L = LevyOkraj;
    const int y2 = rozvrh_.yZnaceni2;
    std::vector<int> mista{0};
    for (int i = 1; i < sirka_; ++i)
        if (sloupce_[size_t(i)].Misto)
            mista.push_back(i);
    int faze = 0;
    for (size_t k = 0; k + 1 < mista.size(); ++k)
        if (const THrana* h = sloupce_[size_t(mista[k])].Cesta)
            VykresliZnaceni(c, *h, TypZnaceniPesi, L + mista[k], y2, L + mista[k + 1], y2, rozvrh_.tloustka, faze,
                            false, vyhlazeni_);
}

// Marks the profile points of the edited path over the finished picture. It needs the scale to be
// computed, as PrevedBodNaPixel turns distance and height into pixels.
void TProfil::upravovanaCesta()
{
    QPainter& c = *platno_;
    c.setPen(pero(0x000000));
    c.setBrush(BarvaQt(0x0000FF));
    for (const TBod* b : UpravovanaCesta->Profil->Body()) {
        int x = 0, y = 0;
        PrevedBodNaPixel(b->x, b->y, x, y);
        c.drawEllipse(QRect(x - 3, y - 3, 6, 6));
    }
    c.setBrush(Qt::NoBrush);
}

void TProfil::znacka()
{
    QPainter& c = *platno_;
    // The pixel position is kept in ZnackaX and ZnackaY, so it remains available after the
    // drawing.
    PrevedBodNaPixel(AktualniBod.x, AktualniBod.y, ZnackaX, ZnackaY);
    c.setPen(pero(0x000000));
    c.setBrush(BarvaQt(0x0000FF));
    c.drawEllipse(QRect(ZnackaX - 5, ZnackaY - 5, 10, 10));
    c.setBrush(Qt::NoBrush);
}

void TProfil::adresaWebu(int sirkaObrazku)
{
    QPainter& c = *platno_;
    const QFont font = pismo(QStringLiteral("Calibri"), tr(10 * faktorX_));
    c.setFont(font);
    const QFontMetrics fm(font, c.device());
    const QString t = QString::fromUtf8(AdresaWebu.data(), qsizetype(AdresaWebu.size()));
    // Right-aligned, 5 pixels from the edge of the whole picture and not of the plot, in the first
    // row of text at the top.
    const int x = sirkaObrazku - 5 - fm.horizontalAdvance(t);
    const int y = fm.ascent();
    c.setPen(BarvaQt(barvaPodkladuNazvu_));
    // Four diagonal copies in the background colour make the outline, and the text follows over
    // them.
    for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
        c.drawText(x + dx, y + dy, t);
    c.setPen(BarvaQt(pismo_->Barva));
    c.drawText(x, y, t);
}

// ---------------------------------------------------------------------------------------------
// From the settings

TPismoProfilu PismoProfilu(const TPismo& p)
{
    TPismoProfilu v;
    v.Font = QFont(platform::cp1250ToQString(p.Nazev));
    // Qt accepts only point sizes above zero, so a smaller stored value becomes 1.
    v.Font.setPointSize(std::max(1, p.Velikost));
    // The style is a set of bits: 1 bold, 2 italic, 4 underlined, 8 struck out; 5 is bold and
    // underlined.
    v.Font.setBold(p.Styl & 1);
    v.Font.setItalic(p.Styl & 2);
    v.Font.setUnderline(p.Styl & 4);
    v.Font.setStrikeOut(p.Styl & 8);
    v.Barva = p.Barva;
    return v;
}

// Path styles and the web address are switched off here and smoothing is on; a caller that wants
// otherwise has to call NastavZobrazeni itself. The font is a local variable, which is enough
// because NastavZobrazeni copies it.
void NastavZNastaveni(TProfil& profil, const TNastaveniProfilu& n, bool rezimUprav)
{
    const TPismoProfilu pismo = PismoProfilu(n.Font);
    profil.NastavZobrazeni(n.CykloZnaceni, n.PesiZnaceni, n.Nazev, n.CyklisteVitani, n.TypMista, false, n.Krivka,
                           n.PodkladNazvu, &pismo, rezimUprav, n.Media, false, true);
    // With a gradient switched off the first colour is passed twice, which the layers take as a
    // plain fill.
    profil.NastavBarvy(n.Nebe, n.BarvaNebe1, n.BarevnyPrechodNebe ? n.BarvaNebe2 : n.BarvaNebe1, n.Zeme,
                       n.BarvaZeme1, n.BarevnyPrechodZeme ? n.BarvaZeme2 : n.BarvaZeme1, n.BarvaPodkladu,
                       n.BarvaMrizek, n.BarvaOs, n.BarvaKrivky, n.BarvaPodkladuNazvu);
}

// MinY and MaxY are the switches for the fixed limits; the limits themselves are given to
// SpocitejMeritko, which has to be called after this. One factor serves both directions.
void NastavOsyZNastaveni(TProfil& profil, const TNastaveniProfilu& n, QPainter* platno, QPainter* platnoOsy,
                         std::string* textMeritka, double faktor, TPrubeh* prubeh)
{
    profil.NastavOsy(platno, platnoOsy, n.AutoX, n.AutoY, n.MinY, n.MaxY, n.MrizkaX, n.MrizkaY, textMeritka,
                     faktor, faktor, prubeh);
}

// ---------------------------------------------------------------------------------------------
// Printing

std::string TProfil::PopisCestyTisku(const THrana& cesta)
{
    // A note "les" with number 12 gives "les, trasa 12", the number alone "Trasa 12". With neither
    // the text is empty, and popisyTisku then skips the path.
    const std::string poznamka = cesta.VratPoznamku();
    const std::string cisla = cesta.VratCislaTras();
    if (cisla.empty())
        return poznamka;
    return poznamka.empty() ? "Trasa " + cisla : poznamka + ", trasa " + cisla;
}

// The layout is taken from the page size w by h, while the plot keeps the size computed by
// SpocitejMeritko. The height axis goes to the same painter, and there is no background fill,
// edited path or mark.
void TProfil::VykresliProTisk(const TSeznamObrazku* obrazky, int w, int h, bool popisyMist, bool popisyCest,
                              int podil)
{
    if (!platno_)
        return;
    QPainter& c = *platno_;
    // Integer fractions of the page: a height of 3000 gives a plot top of 600, an axis offset of
    // 700, strips 60 apart and 42 thick, and cf = 10.
    const int x0 = w / 15, horni = h / 5, osa = h / 5 + h / 30, s = h / 50, t = h / 70;
    const double cf = double(h / 300);
    const int H = vyska_;
    LevyOkraj = x0;
    HorniOkraj = horni;
    rozvrh_.nebeOd = horni;
    rozvrh_.nebeRadku = H;
    rozvrh_.osaVyskyDole = osa + H;
    rozvrh_.osaX = osa + H;
    rozvrh_.popisOsyX = tr(osa + H + cf);
    rozvrh_.mrizkaNahore = horni;
    rozvrh_.zemeHorni = horni;
    rozvrh_.zemeDole = horni + H;
    rozvrh_.zemeBarev = H;
    // On a page lower than 300 cf is 0, so the curve is held at a width of 1; the thickness of the
    // strips is held likewise.
    rozvrh_.sirkaKrivky = std::max(1, tr(3 * cf));
    rozvrh_.F = cf;
    rozvrh_.yPoli = osa - 3 * s + H;
    rozvrh_.yZnaceni3 = osa - 2 * s + H;
    rozvrh_.yZnaceni2 = osa - s + H;
    rozvrh_.tloustka = std::max(1, t);

    const int start = prubeh_ ? prubeh_->Pozice() : 0;
    const bool popisy = popisyMist || popisyCest;
    // Here the 3 stands for the two axes and the curve, which is drawn on paper in any case; the
    // descriptions of places and paths together count as one phase.
    const int faze = 3 + nebe_ + zeme_ + typyMist_ + nazvy_ + sportovniZnaceni_ + pesiZnaceni_ + popisy;
    int hotovo = 0;
    auto dalsi = [&] {
        ++hotovo;
        if (prubeh_)
            prubeh_->NastavPozici(start + podil * hotovo / faze);
    };
    const bool sloupce = sirka_ > 0 && vyska_ > 0 && !sloupce_.empty();
    // Texts are sized in screen pixels times the device factors; on paper they keep their point
    // size, so the factors grow by the page's dots per inch for this drawing.
    const double fx = faktorX_, fy = faktorY_;
    const double dpi = c.device() ? c.device()->logicalDpiY() / 96.0 : 1.0;
    // At 600 dots per inch the factors grow 6.25 times; a coarser device than 96 does not shrink
    // them. This has to precede vrstvy(), where the fonts are made from the factors.
    faktorX_ = fx * std::max(1.0, dpi);
    faktorY_ = fy * std::max(1.0, dpi);
    c.save();
    c.setRenderHint(QPainter::Antialiasing, false);
    c.setRenderHint(QPainter::TextAntialiasing, true);
    vrstvy(c, x0, obrazky, true, dalsi);
    if (popisy) {
        // Below the distance axis and its numbers, by the plot's height: the page's height would
        // put them under the page.
        if (sloupce)
            popisyTisku(x0, horni + h / 10 + H, popisyMist, popisyCest);
        dalsi();
    }
    c.restore();
    // Put back so that the next drawing on the screen does not get the enlarged texts.
    faktorX_ = fx;
    faktorY_ = fy;
}

void TProfil::popisyTisku(int x0, int y, bool popisyMist, bool popisyCest)
{
    QPainter& c = *platno_;
    // The columns may number one more than the width, and that extra one is not labelled.
    const int W = std::min(sirka_, static_cast<int>(sloupce_.size()));
    QFont font(QStringLiteral("Calibri"));
    font.setPointSize(10);
    // A label reads upwards from its lower end, which stays on the page: a longer one is
    // shortened with an ellipsis to the room left below y (less a hundredth of the page).
    int dole = y;
    if (QPaintDevice* d = c.device()) {
        // The device height is turned back into the painter's own coordinates, so the limit also
        // holds when the page is drawn scaled or shifted.
        const double vyskaStrany = c.worldTransform().inverted().map(QPointF(0, d->height())).y();
        dole = static_cast<int>(vyskaStrany - d->height() / 100.0);
    }
    auto napis = [&](const QFontMetrics& fm, int x, const QString& cely) {
        const QString t = fm.horizontalAdvance(cely) <= dole - y
                              ? cely
                              : fm.elidedText(cely, Qt::ElideRight, std::max(0, dole - y));
        c.save();
        // The lower end is set one text length below y, so the upper ends of the labels line up at
        // y whatever their length.
        c.translate(x, y + fm.horizontalAdvance(t));
        c.rotate(-90);
        c.drawText(0, fm.ascent(), t);
        c.restore();
    };
    c.setPen(Qt::black);
    c.setBrush(Qt::NoBrush);
    auto maPopis = [&](int i) {
        const TUzel* m = sloupce_[size_t(i)].Misto;
        return m && !m->VratPopis().empty();
    };
    if (popisyMist) {
        c.setFont(font);
        const QFontMetrics fm(font, c.device());
        const int th = fm.height();
        bool prvni = true;
        int konec = 0;
        for (int i = 0; i < W; ++i) {
            if (!maPopis(i))
                continue;
            // The first label stands at the left edge and the last is moved left by its full
            // height to stay within the plot; the others are centred on their place.
            const int x = i == 0 ? x0 : i == W - 1 ? x0 + i - th : x0 + i - th / 2;
            // A label that would touch the one drawn before it is left out; konec moves on just
            // for drawn ones, so a skipped label blocks nobody.
            if (!prvni && !(konec < x))
                continue;
            napis(fm, x, text(sloupce_[size_t(i)].Misto->VratPopis()));
            prvni = false;
            konec = x + th;
        }
    }
    if (popisyCest) {
        QFont tucne = font;
        tucne.setBold(true);
        c.setFont(tucne);
        const QFontMetrics fm(tucne, c.device());
        const int th = fm.height();
        // Started anew, so this row of path labels is spaced among itself; the descriptions of
        // places are respected by the separate test with maPopis.
        bool prvni = true;
        int konec = 0;
        for (int i = 0; i < W; ++i) {
            const THrana* h = sloupce_[size_t(i)].Cesta;
            if (!h)
                continue;
            const QString t = text(PopisCestyTisku(*h));
            if (t.isEmpty())
                continue;
            const int tw = fm.horizontalAdvance(t);
            // A place's own label near the middle of the path takes precedence.
            bool obsazeno = false;
            for (int j = std::max(0, i - tw / 2); j <= std::min(W - 1, i + tw / 2) && !obsazeno; ++j)
                obsazeno = maPopis(j);
            if (obsazeno)
                continue;
            // Moves the label to the middle of the path: 6 km at 0.5 km per pixel are 12 columns,
            // so it stands 6 to the right of the path's start.
            const int x = tr(x0 + i + (h->Delka / kmNaPixel_) / 2);
            if (!prvni && !(konec < x))
                continue;
            napis(fm, x, t);
            prvni = false;
            konec = x + th;
        }
    }
}
