// The image export's layouts and renderers, and its saving rule.
#include "publishing/ExportObrazku.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "platform/Jpeg.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"
#include "route/Profil.h"
#include "settings/Nastaveni.h"

namespace fs = std::filesystem;

std::string TextMeritkaObrazku(int n)
{
    if (n <= 0)
        return "auto";
    std::string cislo = std::to_string(n);
    // Goes from the right, so a dot put in does not shift the places still to come: 1000000
    // becomes 1000.000 at place 4 and 1.000.000 at place 1. The test i > 0 keeps a dot from
    // standing in front of 100000.
    for (int i = int(cislo.size()) - 3; i > 0; i -= 3)
        cislo.insert(std::size_t(i), 1, '.');
    return "1 : " + cislo;
}

// The margin grows with the enlargement: 40 pixels at 100 percent, 60 at 150 and 120 at 300. The
// caller clamps the percentage first.
int OkrajProfilu(int rozsireniProcent) { return int(std::lround(40.0 * rozsireniProcent / 100.0)); }

QFont TVolbyObrazku::VychoziFontStatistiky()
{
    // 10 points: 13 pixels on a picture of 96 pixels per inch.
    return QFont(QStringLiteral("Arial"), 10);
}

// Gives an empty view for Nakresleno, which has no message.
std::string_view IdZpravyObrazku(TDuvodObrazku d)
{
    switch (d) {
    case TDuvodObrazku::PrazdnyRozmer:
        return "PrazdnyRozmer";
    case TDuvodObrazku::MalyRozmer:
        return "MalyRozmer";
    case TDuvodObrazku::BezPolohy:
        return "BezPolohy";
    case TDuvodObrazku::BezRadku:
        return "BezRadku";
    case TDuvodObrazku::BezTrasy:
        return "BezTrasy";
    case TDuvodObrazku::Nakresleno:
        break;
    }
    return {};
}

namespace {

// A size check: an empty field (0) and a size below the minimum are told apart.
TDuvodObrazku Rozmer(int hodnota, int minimum)
{
    if (hodnota <= 0)
        return TDuvodObrazku::PrazdnyRozmer;
    return hodnota < minimum ? TDuvodObrazku::MalyRozmer : TDuvodObrazku::Nakresleno;
}

// An empty field ends the check at once, while a size that is too small is remembered and the
// search goes on. So a width of 50 with a height of 0 reports PrazdnyRozmer, whatever the order of
// the fields.
TDuvodObrazku Rozmery(std::initializer_list<std::pair<int, int>> pole)
{
    TDuvodObrazku d = TDuvodObrazku::Nakresleno;
    for (const auto& [hodnota, minimum] : pole) {
        const TDuvodObrazku r = Rozmer(hodnota, minimum);
        if (r == TDuvodObrazku::PrazdnyRozmer)
            return r;
        if (r != TDuvodObrazku::Nakresleno)
            d = r;
    }
    return d;
}

// A size of 0, or one too large to allocate, gives a null picture, on which fill does nothing;
// callers must test isNull before painting. The 32-bit format is what the direct pixel access in
// VlozPasProfilu relies on.
QImage NovyObrazek(int w, int h)
{
    QImage o(std::max(w, 0), std::max(h, 0), QImage::Format_RGB32);
    o.fill(Qt::white);
    return o;
}

double Faktor(int procent) { return std::clamp(procent, 100, 300) / 100.0; }

} // namespace

// Draws the height or the speed profile into a new picture. W and H are the wished size: with a
// fixed scale the picture takes the size the profile comes out at, so it can be larger or smaller.
// On a failed check `cil` is left as it was.
TDuvodObrazku VykresliProfilObrazku(QImage& cil, int W, int H, bool rychlost, bool adresaWebu, const TVolbyObrazku& v,
                                    const TPodkladyObrazku& z, int podil)
{
    if (const TDuvodObrazku d = Rozmery({{W, 100}, {H, 100}}); d != TDuvodObrazku::Nakresleno)
        return d;
    const TTrasa* trasa = rychlost ? z.TrasaRychlosti : z.Trasa;
    if (!trasa || !z.Nastaveni)
        return TDuvodObrazku::BezTrasy;
    const TNastaveniProfilu& n = z.Nastaveni->Profil;
    const int procent = std::clamp(v.RozsireniProfilu, 100, 300);
    const double f = procent / 100.0;
    const int m = OkrajProfilu(procent);
    // Scale choices count from 1 into the table. Zero, a negative number or one past the table's
    // end means a fitted axis, so the table is not read out of range below.
    const bool autoX = v.MeritkoProfiluX <= 0 || v.MeritkoProfiluX > int(KmNaPixelX.size());
    // The speed axis is always fitted: a height scale means nothing for speeds.
    const bool autoY = rychlost || v.MeritkoProfiluY <= 0 || v.MeritkoProfiluY > int(MetruNaPixelY.size());

    TProfil profil;
    const TPismoProfilu pismo = PismoProfilu(n.Font);
    // The curve is asked for whenever a track is present, even when the setting turns it off.
    profil.NastavZobrazeni(n.CykloZnaceni, n.PesiZnaceni, n.Nazev, n.CyklisteVitani, n.TypMista, false,
                           n.Krivka || z.Stopa != nullptr, n.PodkladNazvu, &pismo, false, false, adresaWebu, true);
    // With a gradient switched off the first colour is passed twice, which makes the area one flat
    // colour.
    profil.NastavBarvy(n.Nebe, n.BarvaNebe1, n.BarevnyPrechodNebe ? n.BarvaNebe2 : n.BarvaNebe1, n.Zeme, n.BarvaZeme1,
                       n.BarevnyPrechodZeme ? n.BarvaZeme2 : n.BarvaZeme1, n.BarvaPodkladu, n.BarvaMrizek, n.BarvaOs,
                       n.BarvaKrivky, n.BarvaPodkladuNazvu);
    // The painter has no picture yet: the size of the picture is known only after SpocitejMeritko,
    // so the painter is handed over here and begun on `cil` further down.
    QPainter p;
    // The fixed lower and upper limits are heights, so both are switched off for speeds. Their
    // values still go to SpocitejMeritko.
    profil.NastavOsy(&p, nullptr, autoX, autoY, !rychlost && n.MinY, !rychlost && n.MaxY, n.MrizkaX, n.MrizkaY,
                     nullptr, f, f, z.Prubeh);
    // A fitted axis gets the pixels left beside the margin, a fixed one the table's scale. For W =
    // 800 at 150 percent the fitted width is 740, and the margin of 60 is added back to the
    // picture's width below.
    const double x = autoX ? double(W - m) : KmNaPixelX[std::size_t(v.MeritkoProfiluX - 1)];
    const double y = autoY ? double(H - m) : MetruNaPixelY[std::size_t(v.MeritkoProfiluY - 1)];
    profil.SpocitejMeritko(*trasa, x, y, n.HodnotaMinY, n.HodnotaMaxY);
    if (profil.VratSirku() <= 0 || profil.VratVysku() <= 0)
        return TDuvodObrazku::BezTrasy;
    const int sirka = profil.VratSirku() + m;
    const int vyska = profil.VratVysku() + m;
    cil = NovyObrazek(sirka, vyska);
    if (cil.isNull())
        return TDuvodObrazku::BezTrasy;
    p.begin(&cil);
    profil.Vykresli(z.Obrazky, sirka, vyska, 0, podil);
    p.end();
    return TDuvodObrazku::Nakresleno;
}

// Draws the map into the rectangle at L, U of a painter that may hold other things as well. A
// track in z.Stopa takes precedence over the route. Only the origin is moved and no clip is set,
// so a caller sharing the picture must cover what lands outside the rectangle.
TDuvodObrazku VykresliMapuObrazku(QPainter& p, int L, int U, int W, int H, const TVolbyObrazku& v,
                                  const TPodkladyObrazku& z)
{
    // The check is needed here although the picture version makes it too: VykresliMapuAProfil
    // passes the space left beside the strip. A picture 200 wide with a strip of 150 leaves 50,
    // which is too small.
    if (const TDuvodObrazku d = Rozmery({{W, 100}, {H, 100}}); d != TDuvodObrazku::Nakresleno)
        return d;
    if (!z.Oblast || !z.Nastaveni || (!z.Trasa && !z.Stopa))
        return TDuvodObrazku::BezTrasy;
    const TNastaveniMapy& m = z.Nastaveni->Mapa;
    TMapa mapa;
    // Unlike the screen: no area sheets, media or editing marks; the web caption and smoothing on.
    mapa.NastavZobrazeni(m.PesiZnaceni, m.CykloZnaceni, false, m.Meritko, m.CyklisteVitani, m.TuristickeZnamky,
                         &m.Font, m.PodkladNazvu, m.CislaTras, m.BarvaPodkladuNazvu, m.BarvaMista, m.BarvaTrasy,
                         m.SirkaTrasy, m.BarvaStopy, m.SirkaStopy, m.BarvaBodu, m.SirkaBodu, false, false,
                         m.StartTrasy, m.StartStopy, m.StoupaniCest, false, true, m.Detail, true);
    // The view draws from the origin of a translated painter: given an origin of its own it
    // fits and draws the frame as if its canvas began at the device's corner.
    p.save();
    p.translate(L, U);
    mapa.Inicializuj(z.Oblast, z.Stat, &p, z.Obrazky, 0, 0, W, H, std::clamp(v.OkrajMapy, 10, 300),
                     Faktor(v.RozsireniMapy), nullptr, nullptr, nullptr, nullptr, nullptr, z.Prubeh);
    if (z.Stopa)
        mapa.ZobrazStopu(z.Stopa);
    else
        mapa.ZobrazTrasu(z.Trasa);
    // Choices count from 1 into the table; other values leave the view's scale as it stands.
    if (v.MeritkoMapy >= 1 && v.MeritkoMapy <= int(MeritkaMapy.size()))
        mapa.NastavMeritko(MeritkaMapy[std::size_t(v.MeritkoMapy - 1)]);
    if (z.Stopa) {
        mapa.VybranaStopa = z.Stopa;
        mapa.Vykresli(nullptr, nullptr, false, 4);
        mapa.VybranaStopa = nullptr;
    } else
        mapa.Vykresli(z.Trasa, nullptr, false, z.RezimGps >= 0 ? z.RezimGps : 1);
    p.restore();
    return TDuvodObrazku::Nakresleno;
}

TDuvodObrazku VykresliMapuObrazku(QImage& cil, int W, int H, const TVolbyObrazku& v, const TPodkladyObrazku& z)
{
    // Repeats the checks of the painter version so that a failed one leaves `cil` untouched and no
    // picture is allocated in vain.
    if (const TDuvodObrazku d = Rozmery({{W, 100}, {H, 100}}); d != TDuvodObrazku::Nakresleno)
        return d;
    if (!z.Oblast || !z.Nastaveni || (!z.Trasa && !z.Stopa))
        return TDuvodObrazku::BezTrasy;
    cil = NovyObrazek(W, H);
    if (cil.isNull())
        return TDuvodObrazku::BezTrasy;
    QPainter p(&cil);
    return VykresliMapuObrazku(p, 0, 0, W, H, v, z);
}

// `z` comes by value, so putting the page's own route into it does not reach the caller. A failure
// gives a null picture.
QImage ProfilStranky(TPodkladyObrazku z, const TTrasa& trasa, int sirka, int vyska)
{
    z.Trasa = const_cast<TTrasa*>(&trasa);
    QImage obraz;
    return VykresliProfilObrazku(obraz, sirka, vyska, false, true, TVolbyObrazku{}, z, 0) == TDuvodObrazku::Nakresleno
               ? obraz
               : QImage();
}

// Works on its own copy of `z` as ProfilStranky does. Mode 0 is set explicitly, because a negative
// value carried over would be drawn as 1.
QImage MapaStranky(TPodkladyObrazku z, const TTrasa& trasa, TOblast& oblast, int sirka, int vyska, int okraj)
{
    z.Trasa = const_cast<TTrasa*>(&trasa);
    z.Oblast = &oblast;
    z.RezimGps = 0;
    TVolbyObrazku v;
    v.OkrajMapy = okraj;
    QImage obraz;
    return VykresliMapuObrazku(obraz, sirka, vyska, v, z) == TDuvodObrazku::Nakresleno ? obraz : QImage();
}

// Puts the finished strip in its place: straight at the top or bottom, turned a quarter clockwise
// at the left or right. `cil` must be a 32-bit picture and have no active painter, since the side
// places write its pixels directly. Null pictures and unknown positions change nothing.
void VlozPasProfilu(QImage& cil, const QImage& pas, int poloha, int W, int H, int P, TPrubeh* prubeh)
{
    if (pas.isNull() || cil.isNull())
        return;
    W = std::min(W, cil.width());
    H = std::min(H, cil.height());
    if (poloha == PolohaNahore || poloha == PolohaDole) {
        // The strip's own place: its P rows across the picture.
        const int y0 = poloha == PolohaNahore ? 0 : H - P;
        QPainter p(&cil);
        // A strip higher than P would run into the map without the clip.
        p.setClipRect(QRect(0, std::max(0, y0), W, std::min(P, H)));
        p.drawImage(0, y0, pas);
        return;
    }
    if (poloha != PolohaVlevo && poloha != PolohaVpravo)
        return;
    const QImage zdroj = pas.format() == QImage::Format_RGB32 ? pas : pas.convertToFormat(QImage::Format_RGB32);
    // Source rows land in the columns of the strip's place, source columns in the picture's rows.
    const int radku = std::min({zdroj.height(), P, W});
    const int sloupcu = std::min(zdroj.width(), H);
    const int s = prubeh ? prubeh->Pozice() : 0;
    for (int y = 0; y < radku; ++y) {
        // The strip's top row lands at the right edge of its place in both cases. With W = 600 and
        // P = 150, rows 0 to 149 go to columns 599 down to 450 on the right, and to 149 down to 0
        // on the left. The start of the profile is at the top.
        const int cx = poloha == PolohaVpravo ? W - 1 - y : P - 1 - y;
        if (cx >= 0 && cx < W) {
            const auto* radek = reinterpret_cast<const QRgb*>(zdroj.constScanLine(y));
            for (int x = 0; x < sloupcu; ++x)
                reinterpret_cast<QRgb*>(cil.scanLine(x))[cx] = radek[x];
        }
        // Progress runs on from where the drawing left it. From 20, row 75 of 150 gives 20 + 80 *
        // 75 / 150 = 60, and the last row gives 99. The long long keeps the product from
        // overflowing.
        if (prubeh)
            prubeh->NastavPozici(s + int((100 - s) * (long long)y / std::max(1, zdroj.height())));
    }
}

// Draws the map with a profile strip along one side. The strip is made first in a picture of its
// own, then the map is drawn beside its place, the place is cleared and the strip is put in.
TDuvodObrazku VykresliMapuAProfil(QImage& cil, const TVolbyObrazku& v, const TPodkladyObrazku& z)
{
    const int W = v.SirkaMapyProfilu, H = v.VyskaMapyProfilu, P = v.TloustkaMapyProfilu;
    if (const TDuvodObrazku d = Rozmery({{W, 200}, {H, 200}, {P, 100}}); d != TDuvodObrazku::Nakresleno)
        return d;
    const int poloha = v.Poloha;
    // The test relies on PolohaNahore being the lowest and PolohaVpravo the highest of the
    // positions. The default branches below can therefore stand for PolohaVlevo.
    if (poloha < PolohaNahore || poloha > PolohaVpravo)
        return TDuvodObrazku::BezPolohy;
    if (!z.Oblast || !z.Nastaveni || !z.Trasa)
        return TDuvodObrazku::BezTrasy;
    const bool svisle = poloha == PolohaVlevo || poloha == PolohaVpravo;
    // The strip first: it is small, and a route without a profile draws nothing at all.
    QImage pas;
    const TDuvodObrazku dp =
        svisle ? VykresliProfilObrazku(pas, H, P, false, false, v, z, 20) : VykresliProfilObrazku(pas, W, P, false, false, v, z, 50);
    if (dp != TDuvodObrazku::Nakresleno)
        return dp == TDuvodObrazku::PrazdnyRozmer || dp == TDuvodObrazku::MalyRozmer ? TDuvodObrazku::MalyRozmer : dp;
    // From here on `cil` is a new white picture, also when the map then fails.
    cil = NovyObrazek(W, H);
    if (cil.isNull())
        return TDuvodObrazku::BezTrasy;
    {
        // The block ends this painter before the next one begins, as a picture takes one active
        // painter at a time. The same holds for the block below, after which VlozPasProfilu
        // reaches the pixels directly.
        QPainter p(&cil);
        TDuvodObrazku dm = TDuvodObrazku::Nakresleno;
        switch (poloha) {
        case PolohaDole:
            dm = VykresliMapuObrazku(p, 0, 0, W, H - P, v, z);
            break;
        case PolohaNahore:
            dm = VykresliMapuObrazku(p, 0, P, W, H - P, v, z);
            break;
        case PolohaVpravo:
            dm = VykresliMapuObrazku(p, 0, 0, W - P, H, v, z);
            break;
        default:
            dm = VykresliMapuObrazku(p, P, 0, W - P, H, v, z);
            break;
        }
        if (dm != TDuvodObrazku::Nakresleno)
            return dm;
    }
    // Whatever the map drew beyond its part goes; a strip shorter than its place leaves white.
    {
        QPainter p(&cil);
        const QRect misto = poloha == PolohaNahore ? QRect(0, 0, W, P)
                            : poloha == PolohaDole ? QRect(0, H - P, W, P)
                            : poloha == PolohaVlevo ? QRect(0, 0, P, H)
                                                    : QRect(W - P, 0, P, H);
        p.fillRect(misto, Qt::white);
    }
    VlozPasProfilu(cil, pas, poloha, W, H, P, z.Prubeh);
    if (z.Prubeh)
        z.Prubeh->NastavPozici(0);
    return TDuvodObrazku::Nakresleno;
}

// Draws the rows of a list from the top left corner: the icon at 5, the caption in bold after it
// and the first sub-item from the middle of the width. Further sub-items are not drawn.
void VykresliStatistiku(QPainter& p, const std::vector<platform::TRadek>& radky, const TSeznamObrazku* obrazky,
                        int W, int vyskaRadku, const QFont& font, TColor barvaPisma, TColor pozadi)
{
    p.setFont(font);
    p.fillRect(QRect(0, 0, W, vyskaRadku * int(radky.size())), BarvaQt(pozadi));
    p.setPen(BarvaQt(barvaPisma));
    QFont tucne = font;
    tucne.setBold(true);
    // Without an image list the captions still start as if icons 16 pixels wide stood before them,
    // at 26.
    const int sirkaObrazku = obrazky ? obrazky->Sirka() : 16;
    // The metrics are taken for the painter's device, so the ascent fits its resolution and not
    // the screen's.
    const QFontMetrics fmTucne(tucne, p.device());
    const QFontMetrics fm(font, p.device());
    for (std::size_t i = 0; i < radky.size(); ++i) {
        const platform::TRadek& r = radky[i];
        const int y = int(i) * vyskaRadku;
        if (obrazky && r.ImageIndex >= 0 && obrazky->MaObrazek(r.ImageIndex))
            obrazky->Nakresli(p, 5, y, r.ImageIndex);
        // Texts stand with their top at the row's top, as text output places them.
        p.setFont(tucne);
        // drawText takes the baseline, so the ascent is added to bring the top of the letters to
        // the row's top. The bold and the plain font each use their own.
        p.drawText(sirkaObrazku + 10, y + fmTucne.ascent(), platform::cp1250ToQString(r.Caption));
        p.setFont(font);
        if (!r.SubItems.empty())
            p.drawText(W / 2, y + fm.ascent(), platform::cp1250ToQString(r.SubItems.front()));
    }
}

TDuvodObrazku VykresliObrazekStatistiky(QImage& cil, const TVolbyObrazku& v, const TPodkladyObrazku& z)
{
    if (const TDuvodObrazku d = Rozmery({{v.SirkaStatistiky, 100}, {v.VyskaRadkuStatistiky, 10}});
        d != TDuvodObrazku::Nakresleno)
        return d;
    // A list without rows would give a picture 0 pixels high, which no format can hold.
    if (!z.Statistika || z.Statistika->empty())
        return TDuvodObrazku::BezRadku;
    // The height follows from the number of rows: 20 rows of 16 pixels give 320.
    cil = NovyObrazek(v.SirkaStatistiky, v.VyskaRadkuStatistiky * int(z.Statistika->size()));
    if (cil.isNull())
        return TDuvodObrazku::BezTrasy;
    QPainter p(&cil);
    p.setRenderHint(QPainter::TextAntialiasing);
    VykresliStatistiku(p, *z.Statistika, z.ObrazkyStatistiky, v.SirkaStatistiky, v.VyskaRadkuStatistiky,
                       v.FontStatistiky, v.BarvaPismaStatistiky, v.BarvaStatistiky);
    return TDuvodObrazku::Nakresleno;
}

// Draws one page of the export by its number. An unknown page leaves `cil` alone and returns
// BezTrasy.
TDuvodObrazku VykresliStrankuObrazku(int stranka, QImage& cil, const TVolbyObrazku& v, const TPodkladyObrazku& z)
{
    TDuvodObrazku d = TDuvodObrazku::BezTrasy;
    switch (stranka) {
    case StrankaProfil:
        d = VykresliProfilObrazku(cil, v.SirkaProfilu, v.VyskaProfilu, false, true, v, z, 100);
        break;
    case StrankaRychlost:
        d = VykresliProfilObrazku(cil, v.SirkaRychlostnihoProfilu, v.VyskaRychlostnihoProfilu, true, true, v, z, 100);
        break;
    case StrankaMapa:
        d = VykresliMapuObrazku(cil, v.SirkaMapy, v.VyskaMapy, v, z);
        break;
    case StrankaMapaProfil:
        d = VykresliMapuAProfil(cil, v, z);
        break;
    case StrankaStatistika:
        d = VykresliObrazekStatistiky(cil, v, z);
        break;
    default:
        break;
    }
    // Reached by failed pages as well, so the progress does not stay at a partial value.
    if (z.Prubeh)
        z.Prubeh->NastavPozici(0);
    return d;
}

namespace {

// Appends the low bytes of a number, lowest first, as the BMP header needs them: 54 in four bytes
// is 36 00 00 00 in hexadecimal. `bajtu` must not exceed 4, the width of the value being shifted.
void Pridej(std::string& s, std::uint32_t v, int bajtu)
{
    for (int i = 0; i < bajtu; ++i)
        s.push_back(char((v >> (8 * i)) & 0xFF));
}

// A 24-bit bottom-up BMP of the picture, written row by row straight from its pixels, so no
// converted copy of a large picture is held beside it; empty when memory runs out.
std::string BmpObrazku(const QImage& obrazek)
{
    const QImage o = obrazek.format() == QImage::Format_RGB32 || obrazek.format() == QImage::Format_ARGB32
                         ? obrazek
                         : obrazek.convertToFormat(QImage::Format_RGB32);
    // BMP rows are padded to a multiple of 4 bytes: a width of 101 takes 303 bytes and is stored
    // in 304.
    const std::uint64_t radek = (std::uint64_t(o.width()) * 3 + 3) / 4 * 4;
    const std::uint64_t velikost = 54 + radek * std::uint64_t(o.height());
    // The file size stands in a 32-bit field of the header, so a larger picture cannot be written.
    // The sum is made in 64 bits so that it does not wrap before this test.
    if (velikost > 0xFFFFFFFFu)
        return {};
    std::string s;
    try {
        // The whole size is reserved at once, so running out of memory shows here and the appends
        // and the resize below need no further allocation.
        s.reserve(std::size_t(velikost));
    } catch (const std::bad_alloc&) {
        return {};
    }
    s += "BM";
    Pridej(s, std::uint32_t(velikost), 4);
    Pridej(s, 0, 4);
    Pridej(s, 54, 4);
    Pridej(s, 40, 4);
    Pridej(s, std::uint32_t(o.width()), 4);
    // A positive height marks the rows as stored from the bottom up, which is the order the loop
    // below writes them in.
    Pridej(s, std::uint32_t(o.height()), 4);
    Pridej(s, 1, 2);
    Pridej(s, 24, 2);
    Pridej(s, 0, 4);
    Pridej(s, std::uint32_t(radek * std::uint64_t(o.height())), 4);
    Pridej(s, 3780, 4); // 96 pixels per inch
    Pridej(s, 3780, 4);
    Pridej(s, 0, 4);
    Pridej(s, 0, 4);
    // Fills the pixel area with zeros, which also sets the padding bytes that the loop skips.
    s.resize(std::size_t(velikost), '\0');
    for (int y = o.height() - 1; y >= 0; --y) {
        const auto* px = reinterpret_cast<const QRgb*>(o.constScanLine(y));
        // The last row of the picture goes right after the 54 bytes of header, row 0 to the end of
        // the file.
        char* d = s.data() + 54 + std::size_t(radek) * std::size_t(o.height() - 1 - y);
        for (int x = 0; x < o.width(); ++x) {
            *d++ = char(qBlue(px[x]));
            *d++ = char(qGreen(px[x]));
            *d++ = char(qRed(px[x]));
        }
    }
    return s;
}

// Packs each row of a 32-bit picture into 24-bit RGB at the start of the same row (its bytes
// never overtake the ones still to be read) and gives a picture over that memory; it lives as
// long as `o` is not changed.
QImage NaRgb888VMiste(QImage& o)
{
    const int w = o.width(), h = o.height();
    const qsizetype radek = o.bytesPerLine();
    // bits() detaches: when another QImage shares the pixels, they are copied first and the other
    // picture stays intact. After the packing `o` still calls itself 32-bit but must no longer be
    // used as a picture.
    uchar* data = o.bits();
    if (!data)
        return o.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        uchar* r = data + radek * y;
        const auto* px = reinterpret_cast<const QRgb*>(r);
        for (int x = 0; x < w; ++x) {
            // The pixel must be read before its place is written: pixel 1 stands in bytes 4 to 7,
            // while its packed form goes to bytes 3 to 5.
            const QRgb c = px[x];
            r[3 * x] = uchar(qRed(c));
            r[3 * x + 1] = uchar(qGreen(c));
            r[3 * x + 2] = uchar(qBlue(c));
        }
    }
    // The rows keep their old distance, so the stride has to be given; one worked out from 3 * w
    // would read the wrong places.
    return QImage(data, w, h, radek, QImage::Format_RGB888);
}

} // namespace

// Settles the file name and, through `jpeg`, the format. The comparison runs on a lower-case copy,
// so "MAPA.JPG" counts as JPEG and the name comes back in its own letters.
fs::path SouborObrazku(const fs::path& nazev, bool& jpeg)
{
    std::string n = nazev.string();
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    auto konci = [&](const char* pripona) {
        const std::size_t i = n.find(pripona);
        return i != std::string::npos && i + 4 == n.size();
    };
    jpeg = konci(".jpg");
    if (jpeg || konci(".bmp"))
        return nazev;
    fs::path s = nazev;
    // Appended, not put in place of an ending: "mapa.png" becomes "mapa.png.bmp".
    s += ".bmp";
    return s;
}

// Encodes the picture in memory and then writes the file, so a failed encoding does not touch an
// existing one. The picture comes by value because the JPEG path may overwrite its pixels; a
// caller that moves it in saves a copy. The name and the format are filled in even when the saving
// fails.
TUlozeniObrazku UlozObrazek(QImage obrazek, const fs::path& nazev, int kvalita)
{
    TUlozeniObrazku r;
    r.Soubor = SouborObrazku(nazev, r.Jpeg);
    if (obrazek.isNull() || obrazek.width() <= 0 || obrazek.height() <= 0) {
        r.Chyba = "the picture is empty";
        return r;
    }
    std::string data;
    if (r.Jpeg) {
        // The encoder takes RGB888; a picture handed over alone is packed into it in place rather
        // than copied, so a large export holds one picture, not two.
        QImage rgb = obrazek.format() == QImage::Format_RGB32 || obrazek.format() == QImage::Format_ARGB32
                         ? NaRgb888VMiste(obrazek)
                         : obrazek;
        if (!jpeg::encode(rgb, std::clamp(kvalita, 1, 100), data, &r.Chyba))
            return r;
    } else {
        data = BmpObrazku(obrazek);
        // BmpObrazku returns an empty text as its sign of failure; a written picture has at least
        // its header.
        if (data.empty()) {
            r.Chyba = "not enough memory for the picture";
            return r;
        }
    }
    r.Ok = platform::writeFileAtomic(r.Soubor, data, &r.Chyba);
    return r;
}
