// Map label texts laid out once per text, font and device resolution, and written either by the
// painter or, onto a plain picture, by blending each glyph's kept coverage.
#include "mapview/TextyMapy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

bool LzeRozlozit(const QFont& pismo)
{
    return pismo.pixelSize() > 0 && !pismo.underline() && !pismo.strikeOut() && !pismo.overline();
}

namespace {
// Bytes of glyph coverage and halo blends kept by this thread's texts since they were last let go.
thread_local std::size_t bajtuMasek = 0;
constexpr std::size_t MaxBajtuMasek = std::size_t(96) << 20;
} // namespace

const TRozlozenyText* RozlozenyText(const QString& text, const QFont& f, QPaintDevice* zarizeni)
{
    struct TPismoTextu {
        QFont pismo;
        int dpi;
        std::unordered_map<QString, TRozlozenyText> texty;
    };
    // A frame uses a few fonts; a long session of many texts starts afresh now and then.
    thread_local std::vector<TPismoTextu> pisma;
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
        pisma.push_back({f, dpi, {}});
        t = &pisma.back();
    }
    if (t->texty.size() > 20000)
        t->texty.clear();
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
        for (qsizetype i = 0; i < n; ++i) {
            const int b0 = int(i) * bunka, b1 = b0 + bunka - 1;
            int x0 = W, y0 = H, x1 = -1, y1 = -1;
            for (int y = 0; y < H; ++y) {
                const auto* r = reinterpret_cast<const QRgb*>(plocha.constScanLine(y));
                for (int x = b0; x <= b1; ++x) {
                    const QRgb c = r[x] & 0xFFFFFFu;
                    if (!c)
                        continue;
                    if (qRed(c) != qBlue(c) || qGreen(c) != qBlue(c))
                        return false;
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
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

// The plain picture under a painter that writes text as the masks do: RGB pixels, at most moved
// by whole pixels, no clip, blended over what is there. Null otherwise. The pen is the caller's.
QImage* ObrazProMasky(QPainter& p, QPointF zaklad, int& x, int& y)
{
    QPaintDevice* d = p.device();
    if (!d || d->devType() != QInternal::Image || p.hasClipping() ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1.0)
        return nullptr;
    auto* obraz = static_cast<QImage*>(d);
    if (obraz->format() != QImage::Format_RGB32 || obraz->isNull())
        return nullptr;
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxTranslate)
        return nullptr;
    const double sx = zaklad.x() + t.dx(), sy = zaklad.y() + t.dy();
    if (!(std::fabs(sx) < 1e6 && std::fabs(sy) < 1e6) || sx != std::floor(sx) ||
        sy != std::floor(sy))
        return nullptr;
    x = int(sx);
    y = int(sy);
    return obraz;
}

void NapisMaskami(QImage& obraz, int x, int y, const TRozlozenyText& text, QRgb barva)
{
    const std::uint32_t zdroj = barva | 0xFF000000u;
    const int W = obraz.width(), H = obraz.height();
    // The painter writes into the picture's own pixels; so do the masks.
    auto* bity = const_cast<uchar*>(obraz.constBits());
    const qsizetype radek = obraz.bytesPerLine();
    for (const TMaskaZnaku& m : text.masky) {
        const int mx = x + m.dx, my = y + m.dy;
        const int b0 = std::max(0, -my), b1 = std::min(m.h, H - my);
        for (int j = b0; j < b1; ++j) {
            const int a0 = std::max(int(m.od[std::size_t(j)]), -mx);
            const int a1 = std::min(int(m.od[std::size_t(j)]) + int(m.delka[std::size_t(j)]), W - mx);
            auto* cil = reinterpret_cast<std::uint32_t*>(bity + qsizetype(my + j) * radek) + mx;
            const std::uint8_t* pok = m.pokryti.data() + std::size_t(j) * std::size_t(m.w);
            // One formula for every coverage: 255 gives the pen colour, 0 leaves the pixel.
            for (int i = a0; i < a1; ++i) {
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
    std::vector<std::vector<std::uint16_t>> podBodem(std::size_t(W) * std::size_t(H));
    static constexpr int Kopie[5][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}};
    for (const auto& k : Kopie)
        for (const TMaskaZnaku& m : text.masky)
            for (int j = 0; j < m.h; ++j)
                for (int i = 0; i < m.w; ++i) {
                    const std::uint8_t c = m.pokryti[std::size_t(j) * std::size_t(m.w) + std::size_t(i)];
                    if (!c)
                        continue;
                    const int px = m.dx + i + k[0] - x0, py = m.dy + j + k[1] - y0;
                    podBodem[std::size_t(py) * std::size_t(W) + std::size_t(px)].push_back(
                        std::uint16_t(c | (k[2] << 8)));
                }
    for (int py = 0; py < H; ++py)
        for (int px = 0; px < W; ++px) {
            const auto& v = podBodem[std::size_t(py) * std::size_t(W) + std::size_t(px)];
            if (v.empty())
                continue;
            // A full coverage sets the pixel whatever it was: the blends before it do not show.
            std::size_t od = 0;
            for (std::size_t k = 0; k < v.size(); ++k)
                if ((v[k] & 0xFFu) == 255)
                    od = k;
            text.bodyHala.push_back({std::int16_t(px + x0), std::int16_t(py + y0),
                                     std::uint32_t(text.prechodyHala.size())});
            text.prechodyHala.insert(text.prechodyHala.end(), v.begin() + std::ptrdiff_t(od), v.end());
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

} // namespace

bool NapisSHalem(QPainter& p, QPointF zaklad, const TRozlozenyText& text, const QColor& halo,
                 const QColor& pismo)
{
    int x = 0, y = 0;
    QImage* obraz = ObrazProMasky(p, zaklad, x, y);
    if (!obraz || halo.alpha() != 255 || pismo.alpha() != 255 || !PripravMasky(p, text))
        return false;
    p.setPen(pismo);
    const std::uint32_t barvy[2] = {halo.rgb() | 0xFF000000u, pismo.rgb() | 0xFF000000u};
    if (!text.haloPostaveno || !text.barvyPlatne || text.barvyHala[0] != barvy[0] ||
        text.barvyHala[1] != barvy[1]) {
        // The blends are made again from the masks for other colours; only their scaled form is
        // kept, since a text seldom changes colour.
        PostavHalo(text);
        const std::vector<std::uint16_t>& prechody = text.prechodyHala;
        const std::size_t n = prechody.size();
        text.zdrojeHala.clear();
        text.zbytkyHala.clear();
        text.zdrojeHala.reserve(n);
        text.zbytkyHala.reserve(n);
        text.staleHala.clear();
        std::vector<TRozlozenyText::TBodHala> promenne;
        promenne.reserve(text.bodyHala.size());
        const std::vector<TRozlozenyText::TBodHala>& vsechny = text.bodyHala;
        const auto rozsah = [&](std::size_t b) {
            return std::pair<std::size_t, std::size_t>(
                vsechny[b].zacatek, b + 1 < vsechny.size() ? vsechny[b + 1].zacatek : n);
        };
        // Pixels of one to four blends in their groups, then the rest.
        std::array<std::vector<std::size_t>, 5> skupiny;
        for (std::size_t b = 0; b < vsechny.size(); ++b) {
            const auto [k0, k1] = rozsah(b);
            if (k0 < k1 && (prechody[k0] & 0xFFu) == 255) {
                // The same blends as below over any pixel value, the first one replacing it.
                std::uint32_t d = 0;
                for (std::size_t k = k0; k < k1; ++k) {
                    const std::uint32_t c = prechody[k] & 0xFFu;
                    d = Nasob(barvy[prechody[k] >> 8], c) + Nasob(d, 255 - c);
                }
                text.staleHala.push_back({vsechny[b].x, vsechny[b].y, d});
            } else if (k0 < k1) {
                skupiny[std::min<std::size_t>(k1 - k0, 5) - 1].push_back(b);
            }
        }
        for (std::size_t g = 0; g < skupiny.size(); ++g) {
            for (const std::size_t b : skupiny[g]) {
                const auto [k0, k1] = rozsah(b);
                promenne.push_back(
                    {vsechny[b].x, vsechny[b].y, std::uint32_t(text.zdrojeHala.size())});
                for (std::size_t k = k0; k < k1; ++k) {
                    const std::uint32_t c = prechody[k] & 0xFFu;
                    text.zdrojeHala.push_back(Nasob(barvy[prechody[k] >> 8], c));
                    text.zbytkyHala.push_back(std::uint8_t(255 - c));
                }
            }
            if (g < 4)
                text.konceSkupinHala[g] = promenne.size();
        }
        text.bodyHala = std::move(promenne);
        text.barvyHala[0] = barvy[0];
        text.barvyHala[1] = barvy[1];
        text.barvyPlatne = true;
        text.prechodyHala = {};
        bajtuMasek += text.zdrojeHala.size() * 5 +
                      text.bodyHala.size() * sizeof(TRozlozenyText::TBodHala) +
                      text.staleHala.size() * sizeof(TRozlozenyText::TStalyBod);
    }
    const int W = obraz->width(), H = obraz->height();
    auto* bity = const_cast<uchar*>(obraz->constBits());
    const qsizetype radek = obraz->bytesPerLine();
    const std::vector<TRozlozenyText::TBodHala>& body = text.bodyHala;
    const std::uint32_t* zdroje = text.zdrojeHala.data();
    const std::uint8_t* zbytky = text.zbytkyHala.data();
    const std::size_t konec = text.zdrojeHala.size();
    // The picture's rows under the text are asked for together, so that their waits overlap.
    const int r0 = std::max(0, y + text.haloY0), r1 = std::min(H - 1, y + text.haloY1);
    const int s0 = std::max(0, x + text.haloX0), s1 = std::min(W - 1, x + text.haloX1);
    if (s0 <= s1)
        for (int r = r0; r <= r1; ++r) {
            const uchar* z = bity + qsizetype(r) * radek;
            for (int s = s0 & ~15; s <= s1; s += 16)
                __builtin_prefetch(z + qsizetype(s) * 4, 1);
            __builtin_prefetch(z + qsizetype(s1) * 4, 1);
        }
    for (const TRozlozenyText::TStalyBod& b : text.staleHala) {
        const int px = x + b.x, py = y + b.y;
        if (px < 0 || py < 0 || px >= W || py >= H)
            continue;
        reinterpret_cast<std::uint32_t*>(bity + qsizetype(py) * radek)[px] = b.barva;
    }
    const auto pixel = [&](std::size_t b) -> std::uint32_t* {
        const int px = x + body[b].x, py = y + body[b].y;
        if (px < 0 || py < 0 || px >= W || py >= H)
            return nullptr;
        return reinterpret_cast<std::uint32_t*>(bity + qsizetype(py) * radek) + px;
    };
    const auto skupina = [&](auto pocet, std::size_t od, std::size_t po) {
        for (std::size_t b = od; b < po; ++b)
            if (std::uint32_t* cil = pixel(b)) {
                std::uint32_t d = *cil;
                const std::size_t k0 = body[b].zacatek;
                for (std::size_t k = k0; k < k0 + decltype(pocet)::value; ++k)
                    d = zdroje[k] + Nasob(d, zbytky[k]);
                *cil = d;
            }
    };
    const std::size_t* g = text.konceSkupinHala;
    skupina(std::integral_constant<std::size_t, 1>(), 0, g[0]);
    skupina(std::integral_constant<std::size_t, 2>(), g[0], g[1]);
    skupina(std::integral_constant<std::size_t, 3>(), g[1], g[2]);
    skupina(std::integral_constant<std::size_t, 4>(), g[2], g[3]);
    for (std::size_t b = g[3]; b < body.size(); ++b)
        if (std::uint32_t* cil = pixel(b)) {
            std::uint32_t d = *cil;
            const std::size_t k1 = b + 1 < body.size() ? body[b + 1].zacatek : konec;
            for (std::size_t k = body[b].zacatek; k < k1; ++k)
                d = zdroje[k] + Nasob(d, zbytky[k]);
            *cil = d;
        }
    return true;
}

void NapisRozlozeny(QPainter& p, QPointF zaklad, const TRozlozenyText& text)
{
    int x = 0, y = 0;
    const QPen& pero = p.pen();
    const bool plne = pero.style() != Qt::NoPen && pero.brush().style() == Qt::SolidPattern &&
                      pero.color().alpha() == 255;
    if (QImage* obraz = plne ? ObrazProMasky(p, zaklad, x, y) : nullptr;
        obraz && PripravMasky(p, text)) {
        NapisMaskami(*obraz, x, y, text, p.pen().color().rgb());
        return;
    }
    for (const QGlyphRun& b : text.behy)
        p.drawGlyphRun(QPointF(zaklad.x(), zaklad.y() + text.posun), b);
}
