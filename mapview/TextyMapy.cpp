// Map label texts laid out once per text, font and device resolution, and written either by the
// painter or, onto a plain picture, by blending each glyph's kept coverage.
#include "mapview/TextyMapy.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include "mapview/Primitivy.h"
#include "platform/Kodovani.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

bool LzeRozlozit(const QFont& pismo)
{
    return pismo.pixelSize() > 0 && !pismo.underline() && !pismo.strikeOut() && !pismo.overline();
}

namespace {
// Bytes of glyph coverage and halo blends kept by this thread's texts since they were last let go.
thread_local std::size_t bajtuMasek = 0;
constexpr std::size_t MaxBajtuMasek = std::size_t(96) << 20;
} // namespace

namespace {

// Looks a windows-1250 text up without making a std::string of it.
struct THashTextu {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

struct TPismoTextu {
    QFont pismo;
    int dpi;
    std::unordered_map<QString, TRozlozenyText> texty;
    // The same texts by their windows-1250 bytes, so that a text met again is found without
    // converting it.
    std::unordered_map<std::string, const TRozlozenyText*, THashTextu, std::equal_to<>> texty1250;
};

// The texts kept for the font on the device.
TPismoTextu& PismoTextu(const QFont& f, QPaintDevice* zarizeni)
{
    // A frame uses a few fonts; a long session of many texts starts afresh now and then. Each
    // font's texts stay where they are while others are added (texty1250 points into texty).
    thread_local std::list<TPismoTextu> pisma;
    if (bajtuMasek > MaxBajtuMasek) {
        pisma.clear();
        bajtuMasek = 0;
    }
    const int dpi = zarizeni ? zarizeni->logicalDpiY() : 0;
    TPismoTextu* t = nullptr;
    for (TPismoTextu& kandidat : pisma)
        if (kandidat.dpi == dpi && kandidat.pismo == f)
            t = &kandidat;
    if (!t) {
        if (pisma.size() >= 32)
            pisma.clear();
        t = &pisma.emplace_back();
        t->pismo = f;
        t->dpi = dpi;
    }
    if (t->texty.size() > 20000) {
        t->texty1250.clear();
        t->texty.clear();
    }
    return *t;
}

const TRozlozenyText* Rozloz(TPismoTextu* t, const QString& text, const QFont& f,
                             QPaintDevice* zarizeni)
{
    auto it = t->texty.find(text);
    if (it != t->texty.end())
        return &it->second;
    QTextLayout rozlozeni(text, f, zarizeni);
    QTextOption volba;
    volba.setWrapMode(QTextOption::NoWrap);
    rozlozeni.setTextOption(volba);
    rozlozeni.beginLayout();
    QTextLine radek = rozlozeni.createLine();
    rozlozeni.endLayout();
    if (!radek.isValid())
        return nullptr;
    TRozlozenyText r;
    r.behy = rozlozeni.glyphRuns();
    r.posun = -radek.ascent();
    r.sirka = QFontMetrics(f, zarizeni).horizontalAdvance(text);
    return &t->texty.emplace(text, std::move(r)).first->second;
}

} // namespace

const TRozlozenyText* RozlozenyText(const QString& text, const QFont& f, QPaintDevice* zarizeni)
{
    return Rozloz(&PismoTextu(f, zarizeni), text, f, zarizeni);
}

const TRozlozenyText* RozlozenyText1250(std::string_view text, const QFont& f,
                                        QPaintDevice* zarizeni)
{
    TPismoTextu& t = PismoTextu(f, zarizeni);
    if (const auto it = t.texty1250.find(text); it != t.texty1250.end())
        return it->second;
    const TRozlozenyText* r = Rozloz(&t, platform::cp1250ToQString(text), f, zarizeni);
    if (r)
        t.texty1250.emplace(std::string(text), r);
    return r;
}

namespace {

// The picture's blend of a source pixel scaled by a coverage: each channel times a / 255,
// rounded as the painter rounds it.
inline std::uint32_t Nasob(std::uint32_t x, std::uint32_t a)
{
    std::uint64_t t = ((std::uint64_t(x) | (std::uint64_t(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return std::uint32_t(t) | std::uint32_t(t >> 24);
}

// One blend of a scaled source: its alpha is the coverage, so the pixel keeps 255 minus it.
inline std::uint32_t Smichej(std::uint32_t d, std::uint32_t z) { return z + Nasob(d, 255 - (z >> 24)); }

#if defined(__SSE2__)
// Nasob's rounded division by 255 on eight 16-bit products.
inline __m128i Del255(__m128i t)
{
    t = _mm_add_epi16(t, _mm_srli_epi16(t, 8));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_set1_epi16(0x80)), 8);
}

// Smichej on four pixels at once, channel by channel as Nasob rounds; no channel's sum passes
// 255 (the two shares add up to 255 and the rounding is exact), so bytes add without carries.
inline __m128i Smichej4(__m128i d, __m128i z)
{
    const __m128i nula = _mm_setzero_si128();
    __m128i a = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(z, 24));
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    const __m128i lo = Del255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, nula), _mm_unpacklo_epi32(a, a)));
    const __m128i hi = Del255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, nula), _mm_unpackhi_epi32(a, a)));
    return _mm_add_epi8(_mm_packus_epi16(lo, hi), z);
}

// Nasob(barva, c) + Nasob(d, 255 - c) on four pixels with coverages c4 (a byte each, first
// pixel lowest); `barva16` is the colour's channels as 16-bit values, twice.
inline __m128i Pokryj4(__m128i d, __m128i barva16, std::uint32_t c4)
{
    const __m128i nula = _mm_setzero_si128();
    __m128i c = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(c4)), nula);
    c = _mm_unpacklo_epi16(c, c);
    const __m128i clo = _mm_unpacklo_epi32(c, c), chi = _mm_unpackhi_epi32(c, c);
    const __m128i m = _mm_set1_epi16(255);
    const __m128i lo = _mm_add_epi16(Del255(_mm_mullo_epi16(barva16, clo)),
                                     Del255(_mm_mullo_epi16(_mm_unpacklo_epi8(d, nula), _mm_sub_epi16(m, clo))));
    const __m128i hi = _mm_add_epi16(Del255(_mm_mullo_epi16(barva16, chi)),
                                     Del255(_mm_mullo_epi16(_mm_unpackhi_epi8(d, nula), _mm_sub_epi16(m, chi))));
    return _mm_packus_epi16(lo, hi);
}
#endif

// The room a run of n pixels keeps for each of its blends: whole groups of four, the pixels past
// the run blended with source 0, which leaves them as they are.
inline std::size_t Rozestup(int n) { return (std::size_t(n) + 3) & ~std::size_t(3); }

// Pixels a0 .. a1 - 1 of a run of n pixels with k blends each, blend j of pixel i at
// z[j * Rozestup(n) + i]; pixel a0 is at `cil`. `celyBlok`: the run is whole (a0 0, a1 n) and the
// picture row goes on to its last group of four, so the groups are written whole.
inline void SmichejBeh(std::uint32_t* cil, const std::uint32_t* z, int n, int k, int a0, int a1,
                       bool celyBlok)
{
    const std::size_t r = Rozestup(n);
#if defined(__SSE2__)
    if (celyBlok) {
        for (std::size_t i = 0; i < r; i += 4) {
            __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cil + i));
            for (int j = 0; j < k; ++j)
                d = Smichej4(d, _mm_loadu_si128(
                                    reinterpret_cast<const __m128i*>(z + std::size_t(j) * r + i)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(cil + i), d);
        }
        return;
    }
#else
    (void)celyBlok;
#endif
    z += a0;
    for (int i = 0; i < a1 - a0; ++i) {
        std::uint32_t d = cil[i];
        for (int j = 0; j < k; ++j)
            d = Smichej(d, z[std::size_t(j) * r + std::size_t(i)]);
        cil[i] = d;
    }
}

// Takes each glyph's coverage by letting the painter write it apart from the others, white on
// black, at the same fraction of a pixel as every later writing: a channel then reads back the
// coverage itself. A glyph whose channels differ (coloured anti-aliasing) leaves the text to the painter.
bool VezmiMasky(const TRozlozenyText& text, bool vyhlazene)
{
    text.masky.clear();
    int okraj = 8;
    for (const QGlyphRun& b : text.behy)
        okraj = std::max(okraj, 2 * int(std::ceil(b.rawFont().pixelSize())) + 8);
    // Each glyph gets a square cell of its own, moved there by whole pixels, and one painting
    // writes them all.
    const int bunka = 2 * okraj, oy = okraj;
    for (const QGlyphRun& beh : text.behy) {
        const QList<quint32> znaky = beh.glyphIndexes();
        const QList<QPointF> polohy = beh.positions();
        const qsizetype n = std::min(znaky.size(), polohy.size());
        if (n == 0)
            continue;
        if (n * bunka > 32000)
            return false;
        std::vector<int> posuny(static_cast<std::size_t>(n));
        QList<QPointF> vBunkach(n);
        for (qsizetype i = 0; i < n; ++i) {
            if (!(std::fabs(polohy[i].x()) < 1e5 && std::fabs(polohy[i].y()) < 1e5))
                return false;
            posuny[std::size_t(i)] = int(i) * bunka + okraj - int(std::floor(polohy[i].x()));
            vBunkach[i] = polohy[i] + QPointF(posuny[std::size_t(i)], 0);
        }
        const int W = int(n) * bunka, H = bunka;
        QImage plocha(W, H, QImage::Format_RGB32);
        plocha.fill(0xFF000000u);
        {
            QGlyphRun vse = beh;
            vse.setGlyphIndexes(znaky.first(n));
            vse.setPositions(vBunkach);
            QPainter p(&plocha);
            p.setRenderHint(QPainter::TextAntialiasing, vyhlazene);
            p.setPen(Qt::white);
            p.drawGlyphRun(QPointF(0, oy + text.posun), vse);
        }
        const uchar* bity = plocha.constBits();
        const qsizetype radek = plocha.bytesPerLine();
        for (qsizetype i = 0; i < n; ++i) {
            const int b0 = int(i) * bunka, b1 = b0 + bunka - 1;
            int x0 = W, y0 = H, x1 = -1, y1 = -1;
            for (int y = 0; y < H; ++y) {
                const auto* r = reinterpret_cast<const QRgb*>(bity + qsizetype(y) * radek);
                int x = b0;
                const auto bod = [&](int x) {
                    const QRgb c = r[x] & 0xFFFFFFu;
                    if (!c)
                        return true;
                    if (qRed(c) != qBlue(c) || qGreen(c) != qBlue(c))
                        return false;
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                    return true;
                };
#if defined(__SSE2__)
                // Most of a cell is black: sixteen pixels at a time are passed over while they
                // are, and the others are looked at one by one.
                const __m128i barvy = _mm_set1_epi32(0x00FFFFFF), nula = _mm_setzero_si128();
                const auto nacti = [&](int k) {
                    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + k));
                };
                for (; x + 15 <= b1; x += 16) {
                    const __m128i v = _mm_and_si128(
                        _mm_or_si128(_mm_or_si128(nacti(x), nacti(x + 4)),
                                     _mm_or_si128(nacti(x + 8), nacti(x + 12))),
                        barvy);
                    if (_mm_movemask_epi8(_mm_cmpeq_epi32(v, nula)) == 0xFFFF)
                        continue;
                    for (int k = x; k < x + 16; ++k)
                        if (!bod(k))
                            return false;
                }
#endif
                for (; x <= b1; ++x)
                    if (!bod(x))
                        return false;
            }
            if (x1 < 0)
                continue;
            // Touching the cell's edge may mean the glyph went beyond what was taken.
            if (x0 == b0 || y0 == 0 || x1 == b1 || y1 == H - 1)
                return false;
            TMaskaZnaku m;
            m.dx = x0 - posuny[std::size_t(i)];
            m.dy = y0 - oy;
            m.w = x1 - x0 + 1;
            m.h = y1 - y0 + 1;
            m.pokryti.resize(std::size_t(m.w) * std::size_t(m.h));
            m.od.assign(std::size_t(m.h), 0);
            m.delka.assign(std::size_t(m.h), 0);
            for (int y = 0; y < m.h; ++y) {
                const auto* r = reinterpret_cast<const QRgb*>(plocha.constScanLine(y0 + y));
                int prvni = -1, posledni = -1;
                for (int x = 0; x < m.w; ++x) {
                    const std::uint8_t c = std::uint8_t(qBlue(r[x0 + x]));
                    m.pokryti[std::size_t(y) * std::size_t(m.w) + std::size_t(x)] = c;
                    if (c) {
                        if (prvni < 0)
                            prvni = x;
                        posledni = x;
                    }
                }
                if (prvni >= 0) {
                    m.od[std::size_t(y)] = std::uint16_t(prvni);
                    m.delka[std::size_t(y)] = std::uint16_t(posledni - prvni + 1);
                }
            }
            bajtuMasek += m.pokryti.size() + 4 * std::size_t(m.h) + sizeof(TMaskaZnaku);
            text.masky.push_back(std::move(m));
        }
    }
    return true;
}

void NapisMaskami(QImage& obraz, int x, int y, const TRozlozenyText& text, QRgb barva)
{
    const std::uint32_t zdroj = barva | 0xFF000000u;
    const int W = obraz.width(), H = obraz.height();
    // The painter writes into the picture's own pixels; so do the masks.
    auto* bity = const_cast<uchar*>(obraz.constBits());
    const qsizetype radek = obraz.bytesPerLine();
#if defined(__SSE2__)
    const __m128i barva16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(zdroj)), _mm_setzero_si128());
#endif
    for (const TMaskaZnaku& m : text.masky) {
        const int mx = x + m.dx, my = y + m.dy;
        const int b0 = std::max(0, -my), b1 = std::min(m.h, H - my);
        for (int j = b0; j < b1; ++j) {
            const int a0 = std::max(int(m.od[std::size_t(j)]), -mx);
            const int a1 = std::min(int(m.od[std::size_t(j)]) + int(m.delka[std::size_t(j)]), W - mx);
            if (a0 >= a1)
                continue;
            auto* cil = reinterpret_cast<std::uint32_t*>(bity + qsizetype(my + j) * radek) + (mx + a0);
            const std::uint8_t* pok = m.pokryti.data() + std::size_t(j) * std::size_t(m.w) + a0;
            const int n = a1 - a0;
            int i = 0;
            // One formula for every coverage: 255 gives the pen colour, 0 leaves the pixel.
#if defined(__SSE2__)
            for (; i + 4 <= n; i += 4) {
                std::uint32_t c4;
                std::memcpy(&c4, pok + i, 4);
                auto* p4 = reinterpret_cast<__m128i*>(cil + i);
                _mm_storeu_si128(p4, Pokryj4(_mm_loadu_si128(p4), barva16, c4));
            }
#endif
            for (; i < n; ++i) {
                const std::uint32_t c = pok[i];
                cil[i] = Nasob(zdroj, c) + Nasob(cil[i], 255 - c);
            }
        }
    }
}

// Puts the blends of the five copies, in the order the painter makes them, under each pixel.
void PostavHalo(const TRozlozenyText& text)
{
    text.haloPostaveno = true;
    text.barvyPlatne = false;
    text.bodyHala.clear();
    text.prechodyHala.clear();
    if (text.masky.empty())
        return;
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
    for (const TMaskaZnaku& m : text.masky) {
        x0 = std::min(x0, m.dx - 1);
        y0 = std::min(y0, m.dy - 1);
        x1 = std::max(x1, m.dx + m.w);
        y1 = std::max(y1, m.dy + m.h);
    }
    const int W = x1 - x0 + 1, H = y1 - y0 + 1;
    text.haloX0 = x0;
    text.haloY0 = y0;
    text.haloX1 = x1;
    text.haloY1 = y1;
    if (x0 < -30000 || y0 < -30000 || x1 > 30000 || y1 > 30000)
        return;
    // The blends of all pixels in one block, each pixel's together in the order they come: the
    // pixels' counts first, then each blend at its pixel's place.
    const std::size_t bodu = std::size_t(W) * std::size_t(H);
    thread_local std::vector<std::uint32_t> zacatky;
    thread_local std::vector<std::uint16_t> vse;
    zacatky.assign(bodu + 1, 0);
    static constexpr int Kopie[5][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}};
    // Calls f(pixel, blend) for every blend in the painter's order: the copies in turn, each
    // writing the glyphs in turn (the coverage is 0 outside each row's od .. od + delka).
    const auto proVsechny = [&](auto&& f) {
        for (const auto& k : Kopie)
            for (const TMaskaZnaku& m : text.masky)
                for (int j = 0; j < m.h; ++j) {
                    const int od = m.od[std::size_t(j)], po = od + m.delka[std::size_t(j)];
                    const std::uint8_t* radek = m.pokryti.data() + std::size_t(j) * std::size_t(m.w);
                    const std::size_t zaklad =
                        std::size_t(m.dy + j + k[1] - y0) * std::size_t(W) +
                        std::size_t(m.dx + k[0] - x0);
                    for (int i = od; i < po; ++i)
                        if (const std::uint8_t c = radek[i])
                            f(zaklad + std::size_t(i), std::uint16_t(c | (k[2] << 8)));
                }
    };
    proVsechny([&](std::size_t b, std::uint16_t) { ++zacatky[b + 1]; });
    for (std::size_t b = 0; b < bodu; ++b)
        zacatky[b + 1] += zacatky[b];
    vse.resize(zacatky[bodu]);
    {
        thread_local std::vector<std::uint32_t> dalsi;
        dalsi.assign(zacatky.begin(), zacatky.end() - 1);
        proVsechny([&](std::size_t b, std::uint16_t v) { vse[dalsi[b]++] = v; });
    }
    for (int py = 0; py < H; ++py)
        for (int px = 0; px < W; ++px) {
            const std::size_t b = std::size_t(py) * std::size_t(W) + std::size_t(px);
            const std::uint32_t k0 = zacatky[b], k1 = zacatky[b + 1];
            if (k0 == k1)
                continue;
            // A full coverage sets the pixel whatever it was: the blends before it do not show.
            std::uint32_t od = k0;
            for (std::uint32_t k = k0; k < k1; ++k)
                if ((vse[k] & 0xFFu) == 255)
                    od = k;
            text.bodyHala.push_back({std::int16_t(px + x0), std::int16_t(py + y0),
                                     std::uint32_t(text.prechodyHala.size())});
            text.prechodyHala.insert(text.prechodyHala.end(), vse.begin() + od, vse.begin() + k1);
        }
}

// The masks blend linearly, as the painter writes text where it applies no gamma to glyphs. The
// first text with masks checks that once against the painter itself, in colours where a gamma
// would show; where they differ, every text is left to the painter.
bool MaskyJakoMalir(const TRozlozenyText& text, bool vyhlazene)
{
    // 0 not checked yet, 1 the same, -1 different; with and without anti-aliasing apart.
    thread_local int stavy[2] = {0, 0};
    int& stav = stavy[vyhlazene ? 1 : 0];
    if (stav != 0 || text.masky.empty())
        return stav >= 0;
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -(1 << 30), y1 = -(1 << 30);
    for (const TMaskaZnaku& m : text.masky) {
        x0 = std::min(x0, m.dx);
        y0 = std::min(y0, m.dy);
        x1 = std::max(x1, m.dx + m.w);
        y1 = std::max(y1, m.dy + m.h);
    }
    const int x = 4 - x0, y = 4 - y0;
    QImage malir(x1 - x0 + 8, y1 - y0 + 8, QImage::Format_RGB32);
    malir.fill(QColor(0x30, 0x80, 0xC0));
    QImage masky = malir.copy();
    const QColor pero(0xC0, 0x40, 0x20);
    {
        QPainter p(&malir);
        p.setRenderHint(QPainter::TextAntialiasing, vyhlazene);
        p.setPen(pero);
        for (const QGlyphRun& b : text.behy)
            p.drawGlyphRun(QPointF(x, y + text.posun), b);
    }
    NapisMaskami(masky, x, y, text, pero.rgb());
    stav = malir == masky ? 1 : -1;
    return stav == 1;
}

// Makes the masks the painter's state asks for; false when the text is left to the painter.
bool PripravMasky(QPainter& p, const TRozlozenyText& text)
{
    const bool vyhlazene = p.testRenderHint(QPainter::TextAntialiasing);
    if (text.stavMasek == 0 || (text.stavMasek == 1 && text.maskyVyhlazene != vyhlazene)) {
        text.stavMasek = VezmiMasky(text, vyhlazene) && MaskyJakoMalir(text, vyhlazene) ? 1 : -1;
        text.maskyVyhlazene = vyhlazene;
        text.haloPostaveno = false;
    }
    return text.stavMasek == 1;
}

// A label whose touched box has more pixels is always blended: its rows are not kept.
constexpr long long MaxBoduPametiHala = 1 << 16;
// Memories of the ground a text keeps, for as many places of one frame.
constexpr std::size_t MaxPametiHala = 8;
thread_local std::uint64_t snimekTextu = 1;

// Turns the blends under each pixel into the runs written for these colours.
void PostavBarvyHala(const TRozlozenyText& text, const std::uint32_t (&barvy)[2])
{
    // The blends are made again from the masks for other colours; only their scaled form is
    // kept, since a text seldom changes colour.
    PostavHalo(text);
    const std::vector<std::uint16_t>& prechody = text.prechodyHala;
    const std::vector<TRozlozenyText::TBodHala>& body = text.bodyHala;
    text.staleBehy.clear();
    text.staleBarvy.clear();
    text.promenneBehy.clear();
    text.zdrojeHala.clear();
    const auto zdroj = [&](std::size_t k) {
        return Nasob(barvy[prechody[k] >> 8], prechody[k] & 0xFFu);
    };
    const auto navazuje = [](const TRozlozenyText::TBehHala& beh, std::int16_t x, std::int16_t y) {
        return beh.y == y && beh.x + beh.n == x && beh.n < 0xFFFF;
    };
    // The pixels of the run being made, each with its blends.
    std::vector<std::pair<std::size_t, std::size_t>> behu;
    const auto uzavri = [&] {
        if (behu.empty())
            return;
        const TRozlozenyText::TBehHala& beh = text.promenneBehy.back();
        const std::size_t zacatek = text.zdrojeHala.size();
        const std::size_t r = Rozestup(beh.n);
        text.zdrojeHala.resize(zacatek + r * beh.k, 0);
        for (std::size_t i = 0; i < behu.size(); ++i)
            for (std::size_t j = 0; j < behu[i].second - behu[i].first; ++j)
                text.zdrojeHala[zacatek + j * r + i] = zdroj(behu[i].first + j);
        behu.clear();
    };
    // The pixels come row by row, left to right.
    for (std::size_t b = 0; b < body.size(); ++b) {
        const std::size_t k0 = body[b].zacatek,
                          k1 = b + 1 < body.size() ? body[b + 1].zacatek : prechody.size();
        if (k0 >= k1)
            continue;
        const std::int16_t x = body[b].x, y = body[b].y;
        if ((prechody[k0] & 0xFFu) == 255) {
            // The same blends over any pixel value, the first one replacing it.
            std::uint32_t d = 0;
            for (std::size_t k = k0; k < k1; ++k)
                d = zdroj(k) + Nasob(d, 255 - (prechody[k] & 0xFFu));
            if (!text.staleBehy.empty() && navazuje(text.staleBehy.back(), x, y))
                ++text.staleBehy.back().n;
            else
                text.staleBehy.push_back({x, y, 1, 0});
            text.staleBarvy.push_back(d);
            continue;
        }
        // Up to four blends a run takes the most of its pixels; past that only pixels of as many
        // blends join it, so that few blends are spent on leaving pixels as they are.
        const auto k = std::uint16_t(std::min<std::size_t>(k1 - k0, 0xFFFF));
        TRozlozenyText::TBehHala* beh =
            behu.empty() ? nullptr : &text.promenneBehy.back();
        if (beh && navazuje(*beh, x, y) && (k == beh->k || (k <= 4 && beh->k <= 4))) {
            ++beh->n;
            beh->k = std::max(beh->k, k);
        } else {
            uzavri();
            text.promenneBehy.push_back({x, y, 1, k});
        }
        behu.emplace_back(k0, k0 + k);
    }
    uzavri();
    // The runs come row by row: each row's first runs, for rows haloY0 .. haloY1.
    text.radkyHala.clear();
    text.pametiHala.clear();
    const long long vyska = text.haloY1 - text.haloY0 + 1, sirka = text.haloX1 - text.haloX0 + 1;
    if (vyska > 0 && sirka > 0 && vyska * sirka <= MaxBoduPametiHala) {
        std::size_t s = 0, sb = 0, v = 0, vz = 0;
        for (long long r = 0; r <= vyska; ++r) {
            const long long y = text.haloY0 + r;
            while (s < text.staleBehy.size() && text.staleBehy[s].y < y)
                sb += text.staleBehy[s++].n;
            while (v < text.promenneBehy.size() && text.promenneBehy[v].y < y) {
                vz += Rozestup(text.promenneBehy[v].n) * text.promenneBehy[v].k;
                ++v;
            }
            for (const std::size_t i : {s, sb, v, vz})
                text.radkyHala.push_back(std::uint32_t(i));
        }
    }
    text.barvyHala[0] = barvy[0];
    text.barvyHala[1] = barvy[1];
    text.barvyPlatne = true;
    text.prechodyHala = {};
    text.bodyHala = {};
    bajtuMasek += (text.staleBehy.size() + text.promenneBehy.size()) * sizeof(TRozlozenyText::TBehHala) +
                  (text.staleBarvy.size() + text.zdrojeHala.size() + text.radkyHala.size()) * 4;
}

} // namespace

void NovySnimekTextu() { ++snimekTextu; }

namespace {

// The memory for the text written whole at (x, y), its box of `bodu` pixels: the one of the
// same place, else one not yet used in this frame (the longest unused), else a new one while
// there are few, else the longest unused.
TRozlozenyText::TPametHala& PametHala(const TRozlozenyText& text, int x, int y, std::size_t bodu)
{
    TRozlozenyText::TPametHala* vybrana = nullptr;
    for (TRozlozenyText::TPametHala& m : text.pametiHala)
        if (m.x == x && m.y == y) {
            vybrana = &m;
            break;
        }
    if (!vybrana) {
        for (TRozlozenyText::TPametHala& m : text.pametiHala)
            if (m.snimek != snimekTextu && (!vybrana || m.snimek < vybrana->snimek))
                vybrana = &m;
        if (!vybrana && text.pametiHala.size() < MaxPametiHala) {
            vybrana = &text.pametiHala.emplace_back();
            vybrana->body.resize(2 * bodu);
            vybrana->zapsan.assign(text.radkyHala.size() / 4 - 1, 0);
            bajtuMasek += 2 * bodu * 4 + vybrana->zapsan.size();
        }
        if (!vybrana)
            vybrana = &*std::min_element(text.pametiHala.begin(), text.pametiHala.end(),
                                         [](const auto& a, const auto& b) { return a.snimek < b.snimek; });
        vybrana->x = x;
        vybrana->y = y;
    }
    vybrana->snimek = snimekTextu;
    return *vybrana;
}

} // namespace

bool NapisSHalem(QPainter& p, QPointF zaklad, const TRozlozenyText& text, const QColor& halo,
                 const QColor& pismo)
{
    int x = 0, y = 0;
    QImage* obraz = PrimyObraz(p, zaklad, x, y);
    if (!obraz || halo.alpha() != 255 || pismo.alpha() != 255 || !PripravMasky(p, text))
        return false;
    p.setPen(pismo);
    const std::uint32_t barvy[2] = {halo.rgb() | 0xFF000000u, pismo.rgb() | 0xFF000000u};
    if (!text.haloPostaveno || !text.barvyPlatne || text.barvyHala[0] != barvy[0] ||
        text.barvyHala[1] != barvy[1])
        PostavBarvyHala(text, barvy);
    const int W = obraz->width(), H = obraz->height();
    auto* bity = const_cast<uchar*>(obraz->constBits());
    const qsizetype radek = obraz->bytesPerLine();
    // The picture's rows under the text are asked for together, so that their waits overlap.
    const int r0 = std::max(0, y + text.haloY0), r1 = std::min(H - 1, y + text.haloY1);
    const int s0 = std::max(0, x + text.haloX0), s1 = std::min(W - 1, x + text.haloX1);
    if (s0 > s1 || r0 > r1)
        return true;
    for (int r = r0; r <= r1; ++r) {
        const uchar* z = bity + qsizetype(r) * radek;
        for (int s = s0 & ~15; s <= s1; s += 16)
            __builtin_prefetch(z + qsizetype(s) * 4, 1);
        __builtin_prefetch(z + qsizetype(s1) * 4, 1);
    }
    // A run cut to the picture: its pixels a0 .. a1 - 1, the first of them at `cil`; false when
    // none shows.
    const auto orizni = [&](const TRozlozenyText::TBehHala& b, std::uint32_t*& cil, int& a0,
                            int& a1) {
        const int py = y + b.y, px = x + b.x;
        if (py < 0 || py >= H)
            return false;
        a0 = std::max(0, -px);
        a1 = std::min(int(b.n), W - px);
        if (a0 >= a1)
            return false;
        cil = reinterpret_cast<std::uint32_t*>(bity + qsizetype(py) * radek) + (px + a0);
        return true;
    };
    // Runs s0 .. s1 - 1 of staleBehy, their values from staleBarvy[sb], and v0 .. v1 - 1 of
    // promenneBehy, their blends from zdrojeHala[vz]. Their pixels are disjoint and the blends
    // past a run leave pixels as they are, so any split into rows gives the same picture.
    const auto napis = [&](std::size_t s0, std::size_t s1, std::size_t sb, std::size_t v0,
                           std::size_t v1, std::size_t vz) {
        const std::uint32_t* barva = text.staleBarvy.data() + sb;
        for (std::size_t i = s0; i < s1; ++i) {
            const TRozlozenyText::TBehHala& b = text.staleBehy[i];
            std::uint32_t* cil;
            int a0, a1;
            if (orizni(b, cil, a0, a1))
                std::memcpy(cil, barva + a0, std::size_t(a1 - a0) * 4);
            barva += b.n;
        }
        const std::uint32_t* zdroj = text.zdrojeHala.data() + vz;
        for (std::size_t i = v0; i < v1; ++i) {
            const TRozlozenyText::TBehHala& b = text.promenneBehy[i];
            std::uint32_t* cil;
            int a0, a1;
            if (orizni(b, cil, a0, a1))
                SmichejBeh(cil, zdroj, b.n, b.k, a0, a1,
                           a0 == 0 && a1 == b.n && x + b.x + int(Rozestup(b.n)) <= W);
            zdroj += Rozestup(b.n) * b.k;
        }
    };
    const int vyska = text.haloY1 - text.haloY0 + 1, sirka = text.haloX1 - text.haloX0 + 1;
    if (text.radkyHala.empty() || x + text.haloX0 < 0 || x + text.haloX1 >= W ||
        y + text.haloY0 < 0 || y + text.haloY1 >= H) {
        napis(0, text.staleBehy.size(), 0, 0, text.promenneBehy.size(), 0);
        return true;
    }
    TRozlozenyText::TPametHala& pamet = PametHala(text, x, y, std::size_t(vyska) * std::size_t(sirka));
    const std::uint32_t* radky = text.radkyHala.data();
    const std::size_t bajtuRadku = std::size_t(sirka) * 4;
    for (int r = 0; r < vyska; ++r) {
        const std::uint32_t* od = radky + 4 * r;
        const std::uint32_t* po = od + 4;
        if (od[0] == po[0] && od[2] == po[2])
            continue; // nothing of the text in this row
        auto* cil = reinterpret_cast<std::uint32_t*>(bity + qsizetype(y + text.haloY0 + r) * radek) +
                    (x + text.haloX0);
        std::uint32_t* nalezeny = pamet.body.data() + std::size_t(r) * std::size_t(sirka);
        std::uint32_t* zanechany = nalezeny + std::size_t(vyska) * std::size_t(sirka);
        if (pamet.zapsan[std::size_t(r)] && std::memcmp(cil, nalezeny, bajtuRadku) == 0) {
            std::memcpy(cil, zanechany, bajtuRadku);
            continue;
        }
        std::memcpy(nalezeny, cil, bajtuRadku);
        napis(od[0], po[0], od[1], od[2], po[2], od[3]);
        std::memcpy(zanechany, cil, bajtuRadku);
        pamet.zapsan[std::size_t(r)] = 1;
    }
    return true;
}

void NapisRozlozeny(QPainter& p, QPointF zaklad, const TRozlozenyText& text)
{
    int x = 0, y = 0;
    const QPen& pero = p.pen();
    const bool plne = pero.style() != Qt::NoPen && pero.brush().style() == Qt::SolidPattern &&
                      pero.color().alpha() == 255;
    if (QImage* obraz = plne ? PrimyObraz(p, zaklad, x, y) : nullptr;
        obraz && PripravMasky(p, text)) {
        NapisMaskami(*obraz, x, y, text, p.pen().color().rgb());
        return;
    }
    for (const QGlyphRun& b : text.behy)
        p.drawGlyphRun(QPointF(zaklad.x(), zaklad.y() + text.posun), b);
}
