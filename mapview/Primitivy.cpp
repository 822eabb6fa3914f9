// Line primitives: styled segments, wide and anti-aliased lines, pixel blending and small helpers.
#include "mapview/Primitivy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <climits>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPen>

namespace {

constexpr double Pi = 3.14159265358979323846;

// The pixels of the picture a painter is drawing on. The painter took them for writing when it
// began and writes into them itself, so they are written here as they are: asking for them
// through bits() would check for sharing (and copy a shared picture away from the painter) at
// every line.
uchar* ZapisovatelnaData(const QImage& obraz) { return const_cast<uchar*>(obraz.constBits()); }

// Direct pixel access to the picture a painter draws on. Only a QImage under a transform that at
// most moves the picture qualifies; everything else (printers, widgets, scaled painters) is drawn
// with the painter's own anti-aliasing instead.
class CilPixelu {
public:
    explicit CilPixelu(QPainter& p)
    {
        QPaintDevice* d = p.device();
        if (!d || d->devType() != QInternal::Image)
            return;
        const QTransform t = p.deviceTransform();
        if (t.type() > QTransform::TxTranslate)
            return;
        QImage* img = static_cast<QImage*>(d);
        if (img->isNull() || img->depth() < 8)
            return;
        posunX_ = int(std::lround(t.dx()));
        posunY_ = int(std::lround(t.dy()));
        oblast_ = img->rect();
        if (p.hasClipping()) {
            const QRegion r = p.clipRegion();
            if (r.rectCount() > 1)
                return;
            oblast_ &= r.boundingRect().translated(posunX_, posunY_);
        }
        obraz_ = img;
        rychly_ = img->format() == QImage::Format_RGB32 || img->format() == QImage::Format_ARGB32 ||
                  img->format() == QImage::Format_ARGB32_Premultiplied;
        if (rychly_) {
            data_ = ZapisovatelnaData(*img);
            radek_ = img->bytesPerLine();
        }
    }

    bool platny() const { return obraz_ != nullptr; }

    // Picture pixels that may be written, in painter coordinates.
    QRect oblast() const { return oblast_.translated(-posunX_, -posunY_); }

    void smichej(long long px, long long py, double pokryti, TColor barva)
    {
        px += posunX_;
        py += posunY_;
        if (px < oblast_.left() || px > oblast_.right() || py < oblast_.top() ||
            py > oblast_.bottom())
            return;
        const int x = int(px), y = int(py);
        if (!(pokryti > 0.0))
            return;
        if (pokryti > 1.0)
            pokryti = 1.0;
        QRgb* const bod = rychly_ ? reinterpret_cast<QRgb*>(data_ + y * radek_) + x : nullptr;
        const QRgb stary = rychly_ ? *bod : obraz_->pixel(x, y);
        const auto kanal = [pokryti](int nova, int puvodni) {
            return std::clamp(Zaokrouhli(nova * pokryti + (1.0 - pokryti) * puvodni), 0, 255);
        };
        const QRgb novy = qRgba(kanal(int(barva & 0xFF), qRed(stary)),
                                kanal(int((barva >> 8) & 0xFF), qGreen(stary)),
                                kanal(int((barva >> 16) & 0xFF), qBlue(stary)),
                                kanal(255, qAlpha(stary)));
        if (rychly_)
            *bod = novy;
        else
            obraz_->setPixel(x, y, novy);
    }

private:
    QImage* obraz_ = nullptr;
    bool rychly_ = false;
    uchar* data_ = nullptr;
    qsizetype radek_ = 0;
    int posunX_ = 0;
    int posunY_ = 0;
    QRect oblast_;
};

// Keeps the caller's anti-aliasing hint across one primitive.
class HintVyhlazeni {
public:
    HintVyhlazeni(QPainter& p, bool zapnout)
        : p_(p), puvodni_(p.testRenderHint(QPainter::Antialiasing))
    {
        if (puvodni_ != zapnout)
            p_.setRenderHint(QPainter::Antialiasing, zapnout);
    }
    ~HintVyhlazeni()
    {
        if (p_.testRenderHint(QPainter::Antialiasing) != puvodni_)
            p_.setRenderHint(QPainter::Antialiasing, puvodni_);
    }
    HintVyhlazeni(const HintVyhlazeni&) = delete;
    HintVyhlazeni& operator=(const HintVyhlazeni&) = delete;

private:
    QPainter& p_;
    bool puvodni_;
};

void NastavPero(QPainter& p, TColor barva, int sirka)
{
    // Most lines come in runs of one pen: a pen already set is kept rather than made again. The
    // pen set last is remembered; while the painter still holds it (sharing its data, so the
    // comparison is one pointer) nothing else is asked of it. Trail stripes alternate between a
    // few colours segment by segment, so the pens made lately are kept too and set again as they
    // are instead of being built anew.
    struct Pero {
        QPen pero;
        TColor barva = 0;
        int sirka = 0;
        bool platne = false;
    };
    struct Pera {
        std::array<Pero, 8> pera;
        std::size_t posledni = 0; // the slot of the pen set last, when it is valid
        std::size_t dalsi = 0;    // the slot a new pen replaces, round in turn
    };
    thread_local Pera pera;
    const QPen& ted = p.pen();
    {
        const Pero& posledni = pera.pera[pera.posledni];
        // Mostly the painter holds the very pen kept here: the shared data settles it without
        // comparing the pens field by field.
        if (posledni.platne && posledni.barva == barva && posledni.sirka == sirka &&
            (const_cast<QPen&>(ted).data_ptr() == const_cast<QPen&>(posledni.pero).data_ptr() ||
             ted == posledni.pero))
            return;
    }
    const auto uloz = [&](const QPen& pero) {
        const std::size_t i = pera.dalsi;
        pera.dalsi = (i + 1) % pera.pera.size();
        pera.pera[i] = {pero, barva, sirka, true};
        pera.posledni = i;
    };
    const QColor barvaQt = BarvaQt(barva);
    if (ted.style() == Qt::SolidLine && ted.capStyle() == Qt::RoundCap &&
        ted.joinStyle() == Qt::RoundJoin && ted.width() == std::max(1, sirka) &&
        ted.widthF() == double(std::max(1, sirka)) && ted.color() == barvaQt &&
        ted.brush().style() == Qt::SolidPattern && !ted.isCosmetic()) {
        uloz(ted);
        return;
    }
    for (std::size_t i = 0; i < pera.pera.size(); ++i) {
        const Pero& n = pera.pera[i];
        if (n.platne && n.barva == barva && n.sirka == sirka) {
            p.setPen(n.pero);
            pera.posledni = i;
            return;
        }
    }
    QPen pero(barvaQt);
    pero.setWidth(std::max(1, sirka));
    pero.setStyle(Qt::SolidLine);
    pero.setCapStyle(Qt::RoundCap);
    pero.setJoinStyle(Qt::RoundJoin);
    p.setPen(pero);
    uloz(p.pen());
}

// A round dot of the current pen; the painter itself draws a point of a wide pen as one pixel.
void Tecka(QPainter& p, QPointF a)
{
    const QPen pero = p.pen();
    const double w = pero.widthF();
    if (w <= 1.5) {
        p.drawPoint(a);
        return;
    }
    const QBrush stetec = p.brush();
    p.setPen(Qt::NoPen);
    p.setBrush(pero.color());
    // Without anti-aliasing the pixel (x, y) has its centre at (x + 0.5, y + 0.5).
    const QPointF stred =
        p.testRenderHint(QPainter::Antialiasing) ? a : a + QPointF(0.5, 0.5);
    p.drawEllipse(stred, w / 2, w / 2);
    p.setBrush(stetec);
    p.setPen(pero);
}

// A line or, for equal ends, a dot of the pen.
void Cara(QPainter& p, QPointF a, QPointF b)
{
    if (a == b)
        Tecka(p, a);
    else
        p.drawLine(a, b);
}

void Cara(QPainter& p, QPoint a, QPoint b)
{
    if (a == b)
        Tecka(p, QPointF(a));
    else
        p.drawLine(a, b);
}

// The line from whole pixel a to whole pixel b stroked from the origin under a translation to a:
// the painter's rounding along the outline then does not depend on where the line lies.
void CaraOdPocatku(QPainter& p, QPoint a, QPoint b)
{
    const QTransform puvodni = p.transform();
    p.translate(a.x(), a.y());
    Cara(p, QPoint(0, 0), b - a);
    p.setTransform(puvodni);
}

// The pixel runs of round-capped lines by end offset and width, relative to the start. An offset
// is rasterised the second time it is asked for, so that a frame of new lines pays little more
// than drawing them; a repaint, the dashes along one segment and every dot of a dotted line then
// copy runs instead of being stroked and filled again.
class RazitkaCar {
public:
    // Offsets from the start fit in 16 bits, as a kept line spans at most MaxStrana pixels; the
    // small runs keep more lines in the cache.
    struct Beh {
        std::int16_t y, x1, x2; // x1..x2 inclusive
    };
    struct Behy {
        const Beh* zacatek;
        const Beh* konec;
        int vlevo, vpravo, nahore, dole; // the runs' bounds, inclusive
    };
    // How far beyond its ends a line's pixels are looked for: its half width and some room.
    static int Okraj(int sirka) { return sirka / 2 + 3; }

    // The runs of the line from (0, 0) to (dx, dy); false while it is to be drawn directly.
    bool Vrat(int dx, int dy, int sirka, Behy& behy)
    {
        const int okraj = Okraj(sirka);
        const int w = std::abs(dx) + 2 * okraj + 1, h = std::abs(dy) + 2 * okraj + 1;
        if (w > MaxStrana || h > MaxStrana)
            return false;
        // The dashes of one segment and the stripes beside it ask for a few offsets in turn: the
        // last ones found are looked at first, before a slot of the large table.
        const std::uint32_t klic = Klic(dx, dy, sirka);
        for (const Nedavny& n : nedavne_)
            if (n.klic == klic) {
                behy = n.behy;
                return true;
            }
        // Open addressing in one flat table at most half full, eight bytes a slot: a frame asks
        // for thousands of offsets, and its slots then stay in the cache. A line's count and
        // bounds stand in front of its runs, so that reading them brings the first runs along.
        if (tabulka_.empty())
            tabulka_.resize(MinKapacita);
        Zaznam* z = &tabulka_[Najdi(klic)];
        if (z->klic == 0) {
            if (pocet_ >= MaxRazitek) {
                Zapomen();
                return Vrat(dx, dy, sirka, behy);
            }
            if (2 * (pocet_ + 1) > tabulka_.size()) {
                Zvetsi();
                z = &tabulka_[Najdi(klic)];
            }
            *z = Zaznam{klic, Videny};
            ++pocet_;
            return false;
        }
        if (z->zacatek == Videny) {
            z->zacatek = std::uint32_t(behy_.size());
            Rasterizuj(std::min(0, dx) - okraj, std::min(0, dy) - okraj, w, h, dx, dy, sirka);
        }
        const Beh* hlava = behy_.data() + z->zacatek;
        behy.vlevo = hlava[0].y;
        behy.vpravo = hlava[0].x1;
        behy.nahore = hlava[0].x2;
        behy.dole = hlava[1].y;
        behy.zacatek = hlava + 2;
        behy.konec = behy.zacatek + (std::uint32_t(std::uint16_t(hlava[1].x1)) |
                                     std::uint32_t(std::uint16_t(hlava[1].x2)) << 16);
        nedavne_[dalsiNedavny_] = {klic, behy};
        dalsiNedavny_ = (dalsiNedavny_ + 1) % nedavne_.size();
        return true;
    }
    // Asks the memory for the slot of an offset or, with `hlavu`, for the head of its kept runs,
    // some lines before they are read.
    void Priprav(int dx, int dy, int sirka, bool hlavu) const
    {
        const int okraj = Okraj(sirka);
        if (tabulka_.empty() || std::abs(dx) + 2 * okraj + 1 > MaxStrana ||
            std::abs(dy) + 2 * okraj + 1 > MaxStrana)
            return;
        const std::uint32_t klic = Klic(dx, dy, sirka);
        if (!hlavu) {
            __builtin_prefetch(&tabulka_[Hash(klic) & (tabulka_.size() - 1)]);
            return;
        }
        const Zaznam& z = tabulka_[Najdi(klic)];
        if (z.klic != 0 && z.zacatek != Videny)
            __builtin_prefetch(behy_.data() + z.zacatek);
    }
    void Zapomen()
    {
        ZapomenNedavne();
        tabulka_ = {};
        pocet_ = 0;
        behy_ = {};
        plocha_ = QImage();
    }

private:
    static constexpr int MaxStrana = 512;
    static constexpr std::size_t MaxRazitek = 50000;
    static constexpr std::size_t MinKapacita = 1 << 10; // powers of two
    // A slot's start in the runs while its offset has been seen once only.
    static constexpr std::uint32_t Videny = 0xFFFFFFFFu;
    struct Zaznam {
        std::uint32_t klic = 0; // 0: empty
        std::uint32_t zacatek = 0;
    };
    // Offset and width in one never-zero word: |dx|, |dy| < MaxStrana and the width below 1024
    // (a wider line does not fit MaxStrana).
    static std::uint32_t Klic(int dx, int dy, int sirka)
    {
        return std::uint32_t(dx + MaxStrana) << 21 | std::uint32_t(dy + MaxStrana) << 10 |
               std::uint32_t(sirka);
    }
    // The slot a key is looked for from. Offsets that differ only in the low two bits of dx and
    // dy share a block of 16 slots, two cache lines: the stripes beside a segment and the
    // dashes along it ask for offsets a pixel apart, which then lie together.
    static std::size_t Hash(std::uint32_t klic)
    {
        constexpr std::uint32_t Nizke = 3u << 21 | 3u << 10;
        const std::uint32_t blok = klic & ~Nizke;
        return std::size_t((std::uint64_t(blok) * 0x9E3779B97F4A7C15ull) >> 32) << 4 |
               std::size_t((klic >> 21) & 3) << 2 | std::size_t((klic >> 10) & 3);
    }

    // The slot of the key, or the empty slot where it belongs.
    std::size_t Najdi(std::uint32_t klic) const
    {
        const std::size_t maska = tabulka_.size() - 1;
        std::size_t i = Hash(klic) & maska;
        while (tabulka_[i].klic != 0 && tabulka_[i].klic != klic)
            i = (i + 1) & maska;
        return i;
    }
    void Zvetsi()
    {
        std::vector<Zaznam> stara(tabulka_.size() * 2);
        stara.swap(tabulka_);
        for (const Zaznam& z : stara)
            if (z.klic != 0)
                tabulka_[Najdi(z.klic)] = z;
    }

    // Draws the line into the scratch picture as the map would, reads its runs and clears them;
    // they are kept behind a head of two entries: the bounds, and the count in two halves.
    void Rasterizuj(int x0, int y0, int w, int h, int dx, int dy, int sirka)
    {
        ZapomenNedavne();
        if (plocha_.isNull()) {
            plocha_ = QImage(MaxStrana, MaxStrana, QImage::Format_RGB32);
            plocha_.fill(Bila);
        }
        {
            QPainter p(&plocha_);
            NastavPero(p, 0x000000, sirka);
            CaraOdPocatku(p, QPoint(-x0, -y0), QPoint(dx - x0, dy - y0));
        }
        const std::size_t hlava = behy_.size();
        behy_.resize(hlava + 2);
        int vlevo = std::numeric_limits<std::int16_t>::max(), nahore = vlevo;
        int vpravo = std::numeric_limits<std::int16_t>::min(), dole = vpravo;
        for (int y = 0; y < h; ++y) {
            QRgb* radek = reinterpret_cast<QRgb*>(plocha_.scanLine(y));
            int x = 0;
            while (x < w) {
                if (radek[x] == Bila) {
                    ++x;
                    continue;
                }
                const int zacatek = x;
                while (x < w && radek[x] != Bila)
                    ++x;
                const Beh b{std::int16_t(y + y0), std::int16_t(zacatek + x0),
                            std::int16_t(x - 1 + x0)};
                behy_.push_back(b);
                vlevo = std::min(vlevo, int(b.x1));
                vpravo = std::max(vpravo, int(b.x2));
                nahore = std::min(nahore, int(b.y));
                dole = std::max(dole, int(b.y));
            }
            std::fill(radek, radek + w, Bila);
        }
        // At most one run per two pixels of the w x h box, w and h at most MaxStrana.
        const std::uint32_t pocet = std::uint32_t(behy_.size() - hlava - 2);
        behy_[hlava] = {std::int16_t(vlevo), std::int16_t(vpravo), std::int16_t(nahore)};
        behy_[hlava + 1] = {std::int16_t(dole), std::int16_t(std::uint16_t(pocet & 0xFFFF)),
                            std::int16_t(std::uint16_t(pocet >> 16))};
    }

    // Adding runs may move them all, and the recent lookups point into them.
    void ZapomenNedavne() { nedavne_.fill(Nedavny{}); }

    static constexpr QRgb Bila = 0xFFFFFFFFu;
    struct Nedavny {
        std::uint32_t klic = 0;
        Behy behy{};
    };
    std::array<Nedavny, 4> nedavne_{};
    std::size_t dalsiNedavny_ = 0;
    std::vector<Zaznam> tabulka_;
    std::size_t pocet_ = 0;
    // The runs of all kept lines, each line's head and runs side by side.
    std::vector<Beh> behy_;
    QImage plocha_;
};

thread_local RazitkaCar Razitka;
thread_local bool Kopirovat = true;

// Sets n >= 1 pixels to one value. The runs of a wide line are a few pixels long: they are
// written four at a time, the last four overlapping those before, rather than by a loop that
// finishes pixel by pixel.
inline void VyplnBeh(QRgb* px, int n, QRgb hodnota)
{
    if (n < 4) {
        px[0] = hodnota;
        if (n > 1)
            px[1] = hodnota;
        if (n > 2)
            px[2] = hodnota;
        return;
    }
    const QRgb ctyri[4] = {hodnota, hodnota, hodnota, hodnota};
    for (int i = 0; i + 4 < n; i += 4)
        std::memcpy(px + i, ctyri, sizeof ctyri);
    std::memcpy(px + n - 4, ctyri, sizeof ctyri);
}

// A wide line without anti-aliasing between whole-pixel ends in the pen of the colour and width
// (the pen is left set, or owed to the painter by the run). Copied from kept runs where the
// run's target allows. One-pixel lines are always drawn: the painter cuts them at the picture's
// edge before stepping along them, so their pixels depend on where they lie.
void PlnaCara(TRadaCar& rada, QPoint a, QPoint b, TColor barva, int sirka)
{
    if (sirka > 1) {
        const TRadaCar::Cil& c = rada.CilKopie();
        RazitkaCar::Behy behy;
        const QPoint o = b - a;
        if (c.platny()) {
            // A line whose box, with the margin its kept runs are read from, misses the picture
            // leaves no pixel whether stroked or copied: a route's or a stripe's segments off
            // the screen cost no lookup.
            const int okraj = RazitkaCar::Okraj(sirka);
            if (std::max(a.x(), b.x()) + okraj + c.posunX < 0 ||
                std::min(a.x(), b.x()) - okraj + c.posunX >= c.W ||
                std::max(a.y(), b.y()) + okraj + c.posunY < 0 ||
                std::min(a.y(), b.y()) - okraj + c.posunY >= c.H) {
                rada.DluzPero(barva, sirka);
                return;
            }
        }
        if (c.platny() && Razitka.Vrat(o.x(), o.y(), sirka, behy)) {
            rada.DluzPero(barva, sirka);
            const int sx = a.x() + c.posunX, sy = a.y() + c.posunY;
            const QRgb hodnota = qRgb(int(barva & 0xFF), int((barva >> 8) & 0xFF),
                                      int((barva >> 16) & 0xFF));
            if (sx + behy.vlevo >= 0 && sx + behy.vpravo < c.W && sy + behy.nahore >= 0 &&
                sy + behy.dole < c.H) {
                // Wholly inside the picture, as nearly every line is: no run needs cutting.
                uchar* zaklad = c.data + qsizetype(sy) * c.radek;
                for (const RazitkaCar::Beh* r = behy.zacatek; r != behy.konec; ++r)
                    VyplnBeh(reinterpret_cast<QRgb*>(zaklad + r->y * c.radek) + sx + r->x1,
                             r->x2 - r->x1 + 1, hodnota);
                return;
            }
            for (const RazitkaCar::Beh* r = behy.zacatek; r != behy.konec; ++r) {
                const int y = sy + r->y;
                if (y < 0 || y >= c.H)
                    continue;
                const int x1 = std::max(0, sx + r->x1), x2 = std::min(c.W - 1, sx + r->x2);
                if (x1 <= x2)
                    VyplnBeh(reinterpret_cast<QRgb*>(c.data + y * c.radek) + x1, x2 - x1 + 1,
                             hodnota);
            }
            return;
        }
    }
    QPainter& p = rada.Platno();
    rada.ZrusDluh();
    HintVyhlazeni hint(p, false);
    NastavPero(p, barva, sirka);
    CaraOdPocatku(p, a, b);
}

// The part of the painter's device that can show anything, in painter coordinates.
QRectF ViditelnaOblast(QPainter& p)
{
    QPaintDevice* d = p.device();
    if (!d)
        return {};
    bool invertible = false;
    const QTransform inv = p.deviceTransform().inverted(&invertible);
    if (!invertible)
        return {};
    QRectF r = inv.mapRect(QRectF(0, 0, d->width(), d->height()));
    if (p.hasClipping())
        r &= p.clipBoundingRect();
    return r;
}

// Liang-Barsky: the parameter range [ta, tb] of P(t) = s + t*u, 0 <= t <= len, inside r.
bool OrizniParametr(QRectF r, double sx, double sy, double ux, double uy, double len, double& ta,
                    double& tb)
{
    ta = 0.0;
    tb = len;
    const double p[4] = {-ux, ux, -uy, uy};
    const double q[4] = {sx - r.left(), r.right() - sx, sy - r.top(), r.bottom() - sy};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            ta = std::max(ta, t);
        else
            tb = std::min(tb, t);
    }
    return ta <= tb;
}

long long ZbytekSeZnamenkem(long long m, long long p) { return m % p; }

// Ends far beyond any picture would overflow whole pixels and turn the line: such a segment is
// cut to the device area first (with room for the pen). False when nothing of it is visible.
bool OrizniDaleke(QPainter& p, double& x1, double& y1, double& x2, double& y2, double okraj)
{
    constexpr double Daleko = 1e6;
    if (std::fabs(x1) < Daleko && std::fabs(y1) < Daleko && std::fabs(x2) < Daleko &&
        std::fabs(y2) < Daleko)
        return true;
    const QRectF vid = ViditelnaOblast(p).adjusted(-okraj, -okraj, okraj, okraj);
    const double len = std::hypot(x2 - x1, y2 - y1);
    if (!vid.isValid() || !(len > 0))
        return vid.contains(x1, y1);
    const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
    double ta, tb;
    if (!OrizniParametr(vid, x1, y1, ux, uy, len, ta, tb))
        return false;
    const double sx = x1, sy = y1;
    x1 = sx + ta * ux;
    y1 = sy + ta * uy;
    x2 = sx + tb * ux;
    y2 = sy + tb * uy;
    return true;
}

} // namespace

const TRadaCar::Cil& TRadaCar::Zjisti()
{
    zjisten_ = true;
    QPainter& p = platno_;
    QPaintDevice* d = p.device();
    if (!Kopirovat || !d || d->devType() != QInternal::Image || p.hasClipping() ||
        p.opacity() != 1.0 || p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return cil_;
    QImage* obraz = static_cast<QImage*>(d);
    const QTransform t = p.deviceTransform();
    const QImage::Format f = obraz->format();
    if (t.type() <= QTransform::TxTranslate && std::fabs(t.dx()) < 1e6 &&
        std::fabs(t.dy()) < 1e6 && t.dx() == std::trunc(t.dx()) &&
        t.dy() == std::trunc(t.dy()) &&
        (f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
         f == QImage::Format_ARGB32_Premultiplied)) {
        cil_.posunX = int(t.dx());
        cil_.posunY = int(t.dy());
        cil_.W = obraz->width();
        cil_.H = obraz->height();
        cil_.data = ZapisovatelnaData(*obraz);
        cil_.radek = obraz->bytesPerLine();
    }
    return cil_;
}

void TRadaCar::VyrovnejPero()
{
    if (!dluh_)
        return;
    dluh_ = false;
    NastavPero(platno_, barvaDluhu_, sirkaDluhu_);
}

void PripravCaru(double x1, double y1, double x2, double y2, int sirka, bool behy)
{
    constexpr double Daleko = 1e6;
    if (!Kopirovat || sirka <= 1 || !(std::fabs(x1) < Daleko && std::fabs(y1) < Daleko &&
                                      std::fabs(x2) < Daleko && std::fabs(y2) < Daleko))
        return;
    Razitka.Priprav(Zaokrouhli(x2) - Zaokrouhli(x1), Zaokrouhli(y2) - Zaokrouhli(y1), sirka,
                    behy);
}

void KopirovatCary(bool ano)
{
    Kopirovat = ano;
    if (!ano)
        Razitka.Zapomen();
}

QImage* PrimyObraz(QPainter& p, QPointF bod, int& x, int& y)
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
    const double sx = bod.x() + t.dx(), sy = bod.y() + t.dy();
    if (!(std::fabs(sx) < 1e6 && std::fabs(sy) < 1e6) || sx != std::floor(sx) ||
        sy != std::floor(sy))
        return nullptr;
    x = int(sx);
    y = int(sy);
    return obraz;
}

double VratUhel(double dx, double dy)
{
    const double a = dx != 0.0 ? std::atan(dy / dx) : 0.0;
    if (dx < 0)
        return a + Pi;
    if (dx > 0 && dy < 0)
        return a + 2 * Pi;
    if (dx == 0 && dy > 0)
        return Pi / 2;
    if (dx == 0 && dy < 0)
        return 3 * Pi / 2;
    return a;
}

double VratUhelBodu(int dx, int dy) { return VratUhel(double(dx), double(dy)); }

double VratKrokStupnice(double v)
{
    static const double rada[] = {0.01, 0.02, 0.05, 0.1,  0.2,  0.5,  1,    2,     5,    10,
                                  20,   50,   100,  200,  500,  1000, 2000, 5000,  10000};
    if (v > 10000)
        return 20000;
    for (double krok : rada)
        if (!(v > krok))
            return krok;
    return 20000;
}

void SmichejPixel(QPainter& platno, double x, double y, double pokryti, bool strmy,
                  TColor barva)
{
    CilPixelu cil(platno);
    if (!cil.platny())
        return;
    if (strmy)
        std::swap(x, y);
    cil.smichej(Zaokrouhli(x), Zaokrouhli(y), pokryti, barva);
}

void VykresliVyhlazenouCaru(QPainter& platno, double x1, double y1, double x2, double y2,
                            TColor barva)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    CilPixelu cil(platno);
    if (!cil.platny()) {
        HintVyhlazeni hint(platno, true);
        NastavPero(platno, barva, 1);
        Cara(platno, QPointF(x1, y1), QPointF(x2, y2));
        return;
    }

    // Xiaolin Wu's line. The fractional part is taken against the floor, so that the two
    // coverages of a column always lie in 0..1 and add up to 1, also left of or above the origin.
    const auto fpart = [](double v) { return v - std::floor(v); };
    const auto rfpart = [&](double v) { return 1.0 - fpart(v); };

    double dx = x2 - x1, dy = y2 - y1;
    const bool strmy = std::fabs(std::trunc(dx)) < std::fabs(std::trunc(dy));
    if (strmy) {
        std::swap(x1, y1);
        std::swap(x2, y2);
        std::swap(dx, dy);
    }
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const double gradient = dx == 0.0 ? 0.0 : dy / dx;
    const auto plot = [&](long long x, double y, double c) {
        if (!(y > INT_MIN && y < INT_MAX))
            return;
        if (strmy)
            cil.smichej((long long)y, x, c, barva);
        else
            cil.smichej(x, (long long)y, c, barva);
    };

    const long long xe = Zaokrouhli(x1);
    const double ye = y1 + gradient * double(xe - x1);
    const double xgap = rfpart(x1 + 0.5);
    plot(xe, std::floor(ye), rfpart(ye) * xgap);
    plot(xe, std::floor(ye) + 1, fpart(ye) * xgap);

    const long long xe2 = Zaokrouhli(x2);
    const double ye2 = y2 + gradient * double(xe2 - x2);
    const double xgap2 = fpart(x2 + 0.5);
    plot(xe2, std::floor(ye2), rfpart(ye2) * xgap2);
    plot(xe2, std::floor(ye2) + 1, fpart(ye2) * xgap2);

    // Only the columns over the picture are walked; a start further left is reached in one step.
    const QRect r = cil.oblast();
    const long long prvni = strmy ? r.top() : r.left();
    const long long posledni = strmy ? r.bottom() : r.right();
    long long x = xe + 1;
    double intery = ye;
    if (x < prvni) {
        intery = ye + gradient * double(prvni - 1 - xe);
        x = prvni;
    }
    const long long konec = std::min(xe2 - 1, posledni);
    for (; x <= konec; ++x) {
        intery += gradient;
        plot(x, std::floor(intery), rfpart(intery));
        plot(x, std::floor(intery) + 1, fpart(intery));
    }
}

namespace {

// Length and angle of a styled segment's direction. The stripes beside a trail come segment by
// segment in a few directions that repeat (one per stripe and its joint), so the last few
// directions keep their length and the sine and cosine of their angle.
struct Smer {
    double dx = 0, dy = 0, delka = 1, cos = 1, sin = 0;
};

const Smer& SmerUseku(double dx, double dy)
{
    struct Smery {
        std::array<Smer, 4> smery;
        std::size_t dalsi = 0;
        bool platne[4] = {};
    };
    thread_local Smery s;
    for (std::size_t i = 0; i < s.smery.size(); ++i)
        if (s.platne[i] && s.smery[i].dx == dx && s.smery[i].dy == dy &&
            std::signbit(s.smery[i].dx) == std::signbit(dx) &&
            std::signbit(s.smery[i].dy) == std::signbit(dy))
            return s.smery[i];
    double L = std::hypot(dx, dy);
    if (L == 0.0)
        L = 1.0;
    const double a = std::asin(std::clamp(dy / L, -1.0, 1.0));
    const std::size_t i = s.dalsi;
    s.dalsi = (s.dalsi + 1) % s.smery.size();
    s.smery[i] = {dx, dy, L, std::cos(a), std::sin(a)};
    s.platne[i] = true;
    return s.smery[i];
}

void SirokaCara(TRadaCar& rada, double x1, double y1, double x2, double y2, TColor barva,
                int sirka, bool vyhlazeni)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    QPainter& platno = rada.Platno();
    sirka = std::max(1, sirka);
    if (!OrizniDaleke(platno, x1, y1, x2, y2, sirka + 64.0))
        return;
    const QPoint a(Zaokrouhli(x1), Zaokrouhli(y1)), b(Zaokrouhli(x2), Zaokrouhli(y2));
    if (!vyhlazeni) {
        PlnaCara(rada, a, b, barva, sirka);
        return;
    }
    // The anti-aliased ways may set a pen of their own: what is owed is set first.
    rada.VyrovnejPero();
    if (sirka == 1) {
        VykresliVyhlazenouCaru(platno, x1, y1, x2, y2, barva);
        return;
    }
    if (!CilPixelu(platno).platny()) {
        HintVyhlazeni hint(platno, true);
        NastavPero(platno, barva, sirka);
        Cara(platno, QPointF(x1, y1), QPointF(x2, y2));
        return;
    }
    if (sirka > 2)
        PlnaCara(rada, a, b, barva, sirka - 1);
    rada.VyrovnejPero();
    const double uhel = VratUhel(x2 - x1, y2 - y1);
    const double o = (sirka - 1) / 2.0;
    const double ox = o * std::sin(uhel), oy = o * std::cos(uhel);
    VykresliVyhlazenouCaru(platno, x1 - ox, y1 + oy, x2 - ox, y2 + oy, barva);
    VykresliVyhlazenouCaru(platno, x1 + ox, y1 - oy, x2 + ox, y2 - oy, barva);
}

} // namespace

void VykresliSirokouCaru(QPainter& platno, double x1, double y1, double x2, double y2,
                         TColor barva, int sirka, bool vyhlazeni)
{
    TRadaCar rada(platno);
    SirokaCara(rada, x1, y1, x2, y2, barva, sirka, vyhlazeni);
}

void VykresliSirokouCaru(TRadaCar& rada, double x1, double y1, double x2, double y2,
                         TColor barva, int sirka, bool vyhlazeni)
{
    SirokaCara(rada, x1, y1, x2, y2, barva, sirka, vyhlazeni);
}

void VykresliPlnouCaru(TRadaCar& rada, int x1, int y1, int x2, int y2, TColor barva, int sirka)
{
    // Whole-pixel ends near the picture need neither the checks nor the rounding of the general
    // way; far ones are cut there first.
    constexpr int Daleko = 1000000;
    const auto blizko = [](int v) { return v > -Daleko && v < Daleko; };
    if (blizko(x1) && blizko(y1) && blizko(x2) && blizko(y2))
        PlnaCara(rada, QPoint(x1, y1), QPoint(x2, y2), barva, std::max(1, sirka));
    else
        SirokaCara(rada, x1, y1, x2, y2, barva, sirka, false);
}

void VykresliCaru(QPainter& platno, double x1, double y1, double x2, double y2, int styl,
                  int sirka, int perioda, int& faze, TColor barva, bool vyhlazeni)
{
    TRadaCar rada(platno);
    VykresliCaru(rada, x1, y1, x2, y2, styl, sirka, perioda, faze, barva, vyhlazeni);
}

void VykresliCaru(TRadaCar& rada, double x1, double y1, double x2, double y2, int styl,
                  int sirka, int perioda, int& faze, TColor barva, bool vyhlazeni)
{
    if (styl < StylPlna || styl > StylKrizky) {
        faze = 0;
        return;
    }
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    if (styl == StylPlna) {
        SirokaCara(rada, x1, y1, x2, y2, barva, sirka, vyhlazeni);
        faze = 0;
        return;
    }
    QPainter& platno = rada.Platno();

    // Widths and periods come from truncated products with the device factor and can be 0.
    sirka = std::max(1, sirka);
    const long long p = std::max(1, perioda);
    long long f = ((faze % p) + p) % p;

    const Smer& smer = SmerUseku(x2 - x1, y2 - y1);
    const double L = smer.delka, cosA = smer.cos, sinA = smer.sin;
    const double ux = x2 < x1 ? -cosA : cosA;
    const double uy = sinA;
    const auto bod = [&](double t) { return QPointF(x1 + t * ux, y1 + t * uy); };
    const TRadaCar::Cil& cil = rada.CilKopie();
    const auto tah = [&](double t1, double t2) {
        const QPointF s = bod(t1), e = bod(t2);
        SirokaCara(rada, s.x(), s.y(), e.x(), e.y(), barva, sirka, vyhlazeni);
    };
    const long long novaFaze = ZbytekSeZnamenkem((long long)(std::trunc(L)) + f, p);

    // Strokes wholly off the device are skipped; the pattern positions stay those of the whole
    // segment, so the picture is the same as drawing every stroke.
    const double okraj = sirka + 2.0;
    double ta = 0.0, tb = L;
    // A picture strokes are copied to is unclipped under a whole-pixel move: what shows is the
    // picture moved back, the same rectangle the painter's inverse transform gives.
    const QRectF vid = (cil.platny() ? QRectF(-cil.posunX, -cil.posunY, cil.W, cil.H)
                                     : ViditelnaOblast(platno))
                           .adjusted(-okraj, -okraj, okraj, okraj);
    const bool neco = vid.isValid() && OrizniParametr(vid, x1, y1, ux, uy, L, ta, tb);
    if (!neco) {
        if (styl != StylKrizky)
            faze = int(novaFaze);
        return;
    }

    // Regular dashes of length D every period, with the rest of a dash begun on the last segment.
    const auto carky = [&](double D) {
        D = std::max(0.0, D);
        if (f > 0 && f < D)
            tah(0.0, std::min(D - double(f), L));
        const double t0 = double(ZbytekSeZnamenkem(p - f, p));
        double t = t0;
        if (ta - D > t0)
            t = t0 + std::floor((ta - D - t0) / double(p)) * double(p);
        for (; t < L && t <= tb; t += double(p))
            if (t + D >= ta)
                tah(t, std::min(t + D, L));
    };

    switch (styl) {
    case StylCarkovana: {
        const int ubrat = sirka <= 4 ? sirka / 2 : (vyhlazeni ? sirka - 1 : sirka);
        carky(double(p) / (vyhlazeni ? 1.1 : 1.2) - ubrat);
        faze = int(novaFaze);
        break;
    }
    case StylTeckovana: {
        if (vyhlazeni) {
            carky(sirka <= 4 ? double(sirka - 2) : double(sirka / 2));
        } else {
            const double t0 = double(ZbytekSeZnamenkem(p - f, p));
            double t = t0;
            if (ta > t0)
                t = t0 + std::floor((ta - t0) / double(p)) * double(p);
            for (; t < L && t <= tb; t += double(p))
                tah(t, t);
        }
        faze = int(novaFaze);
        break;
    }
    case StylCerchovana: {
        const double D = double(p / 3 - sirka / 2 + (vyhlazeni ? sirka / 2 : 0));
        // Periods below 3 give whole-number steps of 0; at least one pixel keeps the walk going.
        const double krokTecky = double(std::max(1LL, 7 * p / 20));
        const double krokCarky = double(std::max(1LL, 13 * p / 20));
        bool tecka = 13 * p / 20 < f;
        double t = 0.0;
        while (t < L && t <= tb) {
            if (tecka) {
                const double konec = vyhlazeni && sirka > 4 ? t + sirka / 2 : t;
                if (konec >= ta)
                    tah(t, konec);
                t += krokTecky;
            } else {
                const double konec = t + D >= L ? L - 1 : t + D;
                if (std::max(t, konec) >= ta)
                    tah(t, konec);
                t += krokCarky;
            }
            tecka = !tecka;
        }
        faze = int(novaFaze);
        break;
    }
    case StylKrizky: {
        HintVyhlazeni hint(platno, false);
        rada.ZrusDluh();
        NastavPero(platno, barva, 1);
        const double h = std::ceil(sirka / 2.0);
        const double t0 = double(ZbytekSeZnamenkem(p - f, p));
        double t = t0;
        if (ta - okraj > t0)
            t = t0 + std::floor((ta - okraj - t0) / double(p)) * double(p);
        for (; t < L && t <= tb + okraj; t += double(p)) {
            double px = std::trunc(cosA * t);
            if (x2 < x1)
                px = -px;
            const double cx = x1 + px, cy = y1 + std::trunc(sinA * t);
            const int l = int(std::trunc(cx - h)), r = int(std::trunc(cx + h));
            const int hore = int(std::trunc(cy - h)), dole = int(std::trunc(cy + h));
            // Both arms cover cx - h .. cx + h inclusive.
            platno.drawLine(QPoint(l, hore), QPoint(r, dole));
            platno.drawLine(QPoint(l, dole), QPoint(r, hore));
        }
        break;
    }
    default:
        break;
    }
}
