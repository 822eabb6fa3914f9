// Trail numbers, object names, text labels and path names over the map.
#include "mapview/KresleniNazvu.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "mapview/KresleniObjektu.h"
#include "mapview/Mapa.h"
#include "mapview/TextyMapy.h"
#include "mapview/PeraCest.h"
#include "mapview/Predcteni.h"
#include "mapview/Popisky.h"
#include "mapview/Primitivy.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Znaceni.h"
#include "platform/Kodovani.h"
#include "settings/Nastaveni.h"

namespace {

// Each pass here measures its text, claims the pixels it would cover in the frame's shared
// PopiskyMapy, and writes only if the claim succeeds, so text drawn earlier in a frame wins over
// text drawn later. Trail numbers and path names read the segments in HranyMapy, and object names
// read EntityMapy, so those lists must be filled first. The text labels add their own entries to
// EntityMapy before writing. Measuring and writing share one font helper, which works directly on
// the bound painter and leaves its font and pen changed.
constexpr double Pi = 3.14159265358979323846;

// Cuts toward zero, so 2.7 gives 2 and -2.7 gives -2; positions left of or above the canvas
// therefore round toward it, unlike with floor.
int Orez(double v) { return int(std::trunc(v)); }

QString Q(const std::string& s) { return platform::cp1250ToQString(s); }

// The label font of the view at a size in points, measured as the canvas measures it. Screen
// sizes are pixel sizes at 96 pixels per inch, so pictures of any resolution get the screen's text.
class TPismoNazvu : public TMetrikyPisma {
public:
    // Dereferences Platno, so callers check it for null first. The metrics start from a default
    // font only because they need an initial value; they are replaced once the real font is built.
    TPismoNazvu(TMapa& m) : m_(m), p_(*m.Platno), tiskarna_(m.JeTiskarna()), fm_(QFont(), p_.device())
    {
        QFont f(QStringLiteral("Calibri"));
        f.setPointSize(10);
        if (m.Pismo) {
            f.setFamily(Q(m.Pismo->Nazev));
            // The style is a bit set: 1 bold, 2 italic, 4 underline, 8 strike-out, so 5 means bold
            // and underlined.
            f.setBold(m.Pismo->Styl & 1);
            f.setItalic(m.Pismo->Styl & 2);
            f.setUnderline(m.Pismo->Styl & 4);
            f.setStrikeOut(m.Pismo->Styl & 8);
            barva_ = BarvaQt(m.Pismo->Barva);
        }
        // Without kerning a letter's advance does not depend on its neighbour.
        f.setKerning(false);
        p_.setFont(f);
        p_.setBrush(Qt::NoBrush);
        // The metrics are a snapshot of the font, so they must be rebuilt after every setFont or
        // widths would belong to the previous size.
        fm_ = QFontMetrics(f, p_.device());
    }
    // Size n as the map takes it: scaled by the device factor, or shrunk on paper.
    void Velikost(int n, int strop = 0)
    {
        // Size 10 becomes 5 points on paper (10 * 0.4 + 1). On screen with a factor of 1.5 it
        // becomes 15 points, set below as 20 pixels.
        int v = tiskarna_ ? Orez(n * 0.4 + 1) : Orez(n * m_.Faktor);
        // The cap applies after scaling: size 14 at factor 2 is 28, which a cap of 24 brings down
        // to 24.
        if (strop > 0)
            v = std::min(v, strop);
        // Qt does not accept a font size of zero or less, which a small factor could otherwise
        // produce.
        v = std::max(1, v);
        QFont f = p_.font();
        if (tiskarna_)
            f.setPointSize(v);
        else
            f.setPixelSize(std::max(1, Zaokrouhli(v * 96.0 / 72.0)));
        p_.setFont(f);
        fm_ = QFontMetrics(f, p_.device());
    }
    // Takes the width from the same prepared layout that Napis draws, so the reserved box matches
    // the written text. Font metrics serve when the font cannot be laid out that way or no layout
    // comes back.
    int Sirka(const std::string& t) const override
    {
        if (LzeRozlozit(p_.font()))
            if (const TRozlozenyText* r = RozlozenyText1250(t, p_.font(), p_.device()))
                return r->sirka;
        return fm_.horizontalAdvance(Q(t));
    }
    // The line height depends on the font alone, so an empty text is as high as any other.
    int Vyska(const std::string&) const override { return fm_.height(); }
    QColor Barva() const { return barva_; }

    // A text with its top-left corner at (x, y), turned clockwise by angle a about that corner.
    void Napis(int x, int y, double a, const std::string& text, bool halo, const QColor& barva)
    {
        // The rotated font takes whole tenths of a degree.
        const double stupne = -Orez(-a * 1800 / Pi) / 10.0;
        // The halo writes the text five times, from one layout kept across frames.
        const TRozlozenyText* r =
            LzeRozlozit(p_.font()) ? RozlozenyText1250(text, p_.font(), p_.device()) : nullptr;
        const QString t = r ? QString() : Q(text);
        // Writes one copy shifted by (dx, dy). The shift comes before the rotation, so it is
        // measured along the canvas axes whatever the text's angle. Drawing starts at the
        // baseline, hence the added ascent that makes (x, y) the top-left corner. Save and restore
        // keep the transform from reaching the next copy.
        auto jednou = [&](int dx, int dy) {
            p_.save();
            p_.translate(x + dx, y + dy);
            if (stupne != 0)
                p_.rotate(stupne);
            if (r)
                NapisRozlozeny(p_, QPointF(0, fm_.ascent()), *r);
            else
                p_.drawText(0, fm_.ascent(), t);
            p_.restore();
        };
        // The quick way writes halo and text together, for unrotated text with a layout only. If
        // it reports false, the separate copies below do the work. Angles under a tenth of a
        // degree were cut to 0 above and count as unrotated.
        if (halo && m_.PodkladNazvu && r && stupne == 0 &&
            NapisSHalem(p_, QPointF(x, y + fm_.ascent()), *r, BarvaQt(m_.BarvaPodkladuNazvu), barva))
            return;
        // Four copies in the halo colour, one unit right, left, down and up, go under the text;
        // the real colour must come last to stay on top.
        if (halo && m_.PodkladNazvu) {
            p_.setPen(BarvaQt(m_.BarvaPodkladuNazvu));
            jednou(1, 0);
            jednou(-1, 0);
            jednou(0, 1);
            jednou(0, -1);
        }
        p_.setPen(barva);
        jednou(0, 0);
    }

private:
    TMapa& m_;
    // Declared before fm_, whose initialiser asks this painter for its device.
    QPainter& p_;
    bool tiskarna_;
    QFontMetrics fm_;
    QColor barva_ = Qt::black;
};

double Delka(const THranaMapy& u) { return std::hypot(u.x2 - u.x1, u.y2 - u.y1); }

// Each run of consecutive segments of one path in HranyMapy.
template <class F>
void ProCesty(const TMapa& m, F&& f)
{
    const THranyMapy& hm = m.HranyMapy;
    for (std::size_t i = 0; i < hm.size();) {
        // Groups neighbours only: entries A A B give one call for A with two segments and one for
        // B. A path whose segments were not adjacent would be handled once per run.
        std::size_t j = i + 1;
        while (j < hm.size() && hm[j].Hrana == hm[i].Hrana)
            ++j;
        // The end pointer is formed from the last element so that the vector is not indexed at its
        // size. The pointers go into HranyMapy itself, so f must not add to or remove from it.
        if (hm[i].Hrana)
            f(*hm[i].Hrana, &hm[i], &hm[j - 1] + 1);
        i = j;
    }
}

// Outside editing a path of unknown kind is labelled only when it carries a marking.
bool CestaBezPopisu(const TMapa& m, const THrana& h, double mez)
{
    // The least length shrinks as the scale grows: a limit of 10000 at 20000 pixels per degree
    // asks for a length of 0.5. The scale must be above zero, which both callers check.
    if (h.Delka < mez / m.PixeluNaStupenX)
        return true;
    return !m.RezimUprav && h.Typ == 0 && h.VratZnaceni(1) == 0 && h.VratZnaceni(2) == 0 &&
           h.VratZnaceni(3) == 0;
}

std::vector<std::string> RadkyCisel(const std::string& text)
{
    // Starts with one line, so the result is never empty. "12 34" gives two lines; two spaces in a
    // row leave an empty line between, which still takes up height in the box.
    std::vector<std::string> radky(1);
    for (char c : text) {
        if (c == ' ')
            radky.emplace_back();
        else
            radky.back() += c;
    }
    return radky;
}

// The object's text colour: its pen colour darkened to 60 %.
QColor BarvaNazvu(const TEntita& e, TColor pozadi)
{
    // Only the pen colour is used, so the width arguments 1.0 and 0 have no effect. A style
    // without a pen colour falls back to black.
    const TStylObjektu s = StylObjektu(e.Typ, e.Druh, pozadi, 1.0, 0);
    const TColor c = s.BarvaPera.value_or(0);
    // The lowest byte of a TColor is red, then green, then blue. A channel of 128 gives 76.8, cut
    // to 76.
    return QColor(Orez((c & 0xFF) * 0.6), Orez(((c >> 8) & 0xFF) * 0.6),
                  Orez(((c >> 16) & 0xFF) * 0.6));
}

} // namespace

TColor BarvaCiselTras(const THrana& h)
{
    const TZnaceni* lyze = h.VratSeznamZnaceni(3);
    // A missing list, an empty one and one with several kinds all get yellow, since no single
    // colour would fit. 0x00FFFF is yellow because red is the low byte.
    if (!lyze || lyze->VratPocet() != 1)
        return 0x00FFFF;
    switch (lyze->VratPrvni()) {
    case 1: return 0x4844FE;
    case 2: return 0xFF8883;
    case 3: return 0x00C60E;
    case 4: return 0x24BFF8;
    default: return 0x00FFFF;
    }
}

int VelikostNapisu(double delka, int pismen)
{
    // One letter has no gap to divide by; the 0 returned is below the size at which labels are
    // written.
    if (pismen < 2)
        return 0;
    // A label 400 pixels long with 11 letters has gaps of 40, giving 40 / 5 + 5 = 13. The limit of
    // 8 is reached at gaps of 15 pixels.
    return Orez(delka / (pismen - 1) / 5 + 5);
}

void KresliCislaTras(TMapa& m, int velikost)
{
    // Written as a negated comparison so that NaN is refused as well as zero and negative scales.
    if (!m.Platno || !(m.PixeluNaStupenX > 0))
        return;
    QPainter& p = *m.Platno;
    TPismoNazvu pismo(m);
    pismo.Velikost(velikost);
    const double f = m.Faktor;
    ProCesty(m, [&](const THrana& h, const THranaMapy* od, const THranaMapy* po) {
        const std::string cisla = h.VratCislaTras();
        if (cisla.empty() || CestaBezPopisu(m, h, 10000))
            return;
        // Keeps the two longest segments in one walk. Lengths 5, 9, 7 end with 9 as the longest
        // and 7 as the second; segments of zero length are not taken.
        const THranaMapy *nejdelsi = nullptr, *druhy = nullptr;
        double d1 = 0, d2 = 0;
        for (const THranaMapy* u = od; u != po; ++u) {
            const double d = Delka(*u);
            if (d > d1) {
                druhy = nejdelsi;
                d2 = d1;
                nejdelsi = u;
                d1 = d;
            } else if (d > d2) {
                druhy = u;
                d2 = d;
            }
        }
        // A named path keeps its longest segment for the name.
        const THranaMapy* u = VratNazevSeSmerem(h, false).empty() ? nejdelsi : druhy;
        // A named path with a single visible segment has no second one, so it gets no numbers.
        if (!u)
            return;
        const std::vector<std::string> radky = RadkyCisel(cisla);
        int W = 0, H = 0;
        for (const std::string& r : radky) {
            W = std::max(W, pismo.Sirka(r));
            H += pismo.Vyska(r);
        }
        const double sx = (u->x1 + u->x2) / 2, sy = (u->y1 + u->y2) / 2;
        const int x0 = Orez(sx - W / 2), y0 = Orez(sy - H / 2);
        // The box is wider than the text by the device factor on both sides. The right edge is
        // exclusive: x0 = 100, W = 20 and f = 1 give 99 to 121, so columns 99 to 120 are reserved
        // and filled.
        const int vlevo = Orez(x0 - f), vpravo = Orez(x0 + W + f);
        if (!m.PopiskyMapy.RezervujPopisek(vlevo, y0, vpravo - 1, y0 + H - 1))
            return;
        p.fillRect(QRect(QPoint(vlevo, y0), QPoint(vpravo - 1, y0 + H - 1)),
                   BarvaQt(BarvaCiselTras(h)));
        int y = y0;
        for (const std::string& r : radky) {
            pismo.Napis(x0 + (W - pismo.Sirka(r)) / 2, y, 0, r, false, Qt::black);
            y += pismo.Vyska(r);
        }
    });
}

void KresliNazvyObjektu(TMapa& m, int velikost)
{
    if (!m.Platno)
        return;
    TPismoNazvu pismo(m);
    pismo.Velikost(velikost);
    const int W = m.SirkaPlatna, H = m.VyskaPlatna;
    for (const TEntitaMapy& z : m.EntityMapy) {
        const TEntita* e = z.Entita;
        // Text labels are written by KresliNapisy. A line without visible segments has nowhere to
        // carry a name, but a surface may have an empty outline here, because outlines are stored
        // for surfaces only in name mode 3.
        if (!e || e->Typ == TypNapis || (e->Typ == TypLinie && z.Obrys.empty()) || e->Nazev.empty())
            continue;
        const QColor barva = BarvaNazvu(*e, m.BarvaPozadi);
        if (e->ZobrazeniNazvu == 2) {
            // Clipped to the canvas so that the name is centred on the part in view: edges -100
            // and 300 give a centre at 150, not 100.
            const int L = std::max(z.Vlevo, 0), R = std::min(z.Vpravo, W);
            const int T = std::max(z.Nahore, 0), B = std::min(z.Dole, H);
            const TRozlozeniPopisku r = RozlozPopisek(e->Nazev, pismo);
            const int x = (R - L) / 2 + L - r.Sirka / 2;
            const int y = (B - T) / 2 + T - pismo.Vyska(r.Radek1) / 2;
            const int dole =
                y + (r.DvaRadky ? r.Mezera2 + pismo.Vyska(r.Radek2) : pismo.Vyska(r.Radek1));
            // One pixel is added around the text for its halo.
            if (!m.PopiskyMapy.RezervujPopisek(x - 1, y - 1, x + r.Sirka + 1, dole + 1))
                continue;
            // Noted only once the name has its space, because a place standing on a named object
            // is then not named again.
            m.PopiskyMapy.PridejNazev(e->Nazev, {z.Vlevo, z.Nahore, z.Vpravo, z.Dole});
            pismo.Napis(x + r.Odsazeni1, y, 0, r.Radek1, true, barva);
            if (r.DvaRadky)
                pismo.Napis(x + r.Odsazeni2, y + r.Mezera2, 0, r.Radek2, true, barva);
        } else if (e->ZobrazeniNazvu == 3) {
            // Mode 3 writes along the longest segment with both ends inside the canvas; without
            // one the object stays unnamed.
            const TObrysEntityMapy* nej = nullptr;
            double dn = 0;
            for (const TObrysEntityMapy& o : z.Obrys) {
                const double d = std::hypot(o.x2 - o.x1, o.y2 - o.y1);
                if (o.Uvnitr && d > dn) {
                    nej = &o;
                    dn = d;
                }
            }
            if (!nej)
                continue;
            double a = VratUhel(nej->x2 - nej->x1, nej->y2 - nej->y1);
            // Text running leftwards would be upside down, so it gets a half turn: 120 degrees
            // becomes 300.
            if (Pi / 2 < a && a < 3 * Pi / 2)
                a += Pi;
            const int mx = nej->x1 + (nej->x2 - nej->x1) / 2;
            const int my = nej->y1 + (nej->y2 - nej->y1) / 2;
            const int w = pismo.Sirka(e->Nazev), hw = w / 2;
            // Steps back half the text width from the segment's midpoint along the final angle, so
            // the name stays centred even after the half turn.
            const int x = Orez(mx - hw * std::cos(a)), y = Orez(my - hw * std::sin(a));
            if (!m.PopiskyMapy.RezervujVse(BoxyOtocenehoTextu(x, y, a, w, pismo.Vyska(e->Nazev))))
                continue;
            m.PopiskyMapy.PridejNazev(e->Nazev, {z.Vlevo, z.Nahore, z.Vpravo, z.Dole});
            pismo.Napis(x, y, a, e->Nazev, true, barva);
        }
    }
}

void KresliNapisy(TMapa& m)
{
    if (!m.Platno || !m.Oblast || !m.Oblast->Entity)
        return;
    // Marks where this pass's entries begin; earlier entries belong to other objects.
    const std::size_t prvni = m.EntityMapy.size();
    TUkazateleNaEntity& seznam = *m.Oblast->Entity;
    std::vector<TEntita*> vse, napisy;
    vse.reserve(std::size_t(seznam.VratPocet()));
    for (TEntita* e = seznam.VratPrvni(); e; e = seznam.VratDalsi())
        vse.push_back(e);
    for (std::size_t j = 0; j < vse.size(); ++j) {
        if (j + 16 < vse.size())
            __builtin_prefetch(&vse[j + 16]->Typ);
        if (vse[j]->Typ == TypNapis)
            napisy.push_back(vse[j]);
    }
    // All labels are registered before any is written, because adding to EntityMapy may move its
    // elements while the loop below holds a reference to one.
    for (std::size_t j = 0; j < napisy.size(); ++j) {
        PripravObjekty(napisy, j);
        PridejEntituMapy(m, napisy[j]);
    }
    TPismoNazvu pismo(m);
    for (std::size_t i = prvni; i < m.EntityMapy.size(); ++i) {
        const TEntitaMapy& z = m.EntityMapy[i];
        const std::string& text = z.Entita->Nazev;
        const int n = int(text.size());
        // Fewer than two letters would make the spacing below divide by zero.
        if (z.Obrys.empty() || n < 2)
            continue;
        double T = 0;
        for (const TObrysEntityMapy& o : z.Obrys)
            T += std::hypot(o.x2 - o.x1, o.y2 - o.y1);
        const int zaklad = VelikostNapisu(T, n);
        if (zaklad < 8)
            continue;
        pismo.Velikost(zaklad, 24);
        // The distance between letter starts, chosen so that the last letter ends where the line
        // ends: 410 pixels, 11 letters and a last letter 10 wide give 40.
        const double d = (T - pismo.Sirka(text.substr(std::size_t(n - 1)))) / (n - 1);
        // The letters are placed first and written only when none of them covers another label.
        struct TPismeno {
            int x, y;
            double a;
            std::string c;
        };
        std::vector<TPismeno> pismena;
        std::vector<TObdelnikPopisku> boxy;
        auto pismeno = [&](int j, double x, double y, double a) {
            std::string c = text.substr(std::size_t(j), 1);
            const int h = pismo.Vyska(c);
            // Moves the corner half a letter height across the line, so that the letter straddles
            // it: at angle 0 and height 20 the top lies 10 pixels above the line.
            const int px = Orez(x + (h / 2) * std::sin(a)), py = Orez(y - (h / 2) * std::cos(a));
            for (const TObdelnikPopisku& b : BoxyOtocenehoTextu(px, py, a, pismo.Sirka(c), h))
                boxy.push_back(b);
            pismena.push_back({px, py, a, std::move(c)});
        };
        const TObrysEntityMapy& o0 = z.Obrys.front();
        pismeno(0, o0.x1, o0.y1, VratUhel(o0.x2 - o0.x1, o0.y2 - o0.y1));
        int dalsi = 1;
        // The distance already covered since the last placed letter, carried from segment to
        // segment.
        double c = 0;
        for (const TObrysEntityMapy& o : z.Obrys) {
            if (dalsi >= n)
                break;
            const double L = std::hypot(o.x2 - o.x1, o.y2 - o.y1);
            const double a = VratUhel(o.x2 - o.x1, o.y2 - o.y1);
            double t = d - c;
            // A zero-length segment has no direction to divide along; it is passed over and leaves
            // c unchanged.
            while (t <= L && dalsi < n && L > 0) {
                pismeno(dalsi++, Orez(o.x1 + (o.x2 - o.x1) * t / L),
                        Orez(o.y1 + (o.y2 - o.y1) * t / L), a);
                t += d;
            }
            // t has overshot to the next letter's place, so this is what remains behind the last
            // one. With d = 40 and L = 100, letters fall at 40 and 80, t ends at 120 and c is 20;
            // the next segment then starts at t = 20.
            c = L + d - t;
        }
        if (!m.PopiskyMapy.RezervujVse(boxy))
            continue;
        for (const TPismeno& z2 : pismena)
            pismo.Napis(z2.x, z2.y, z2.a, z2.c, true, Qt::black);
    }
}

void KresliNazvyCest(TMapa& m, int velikost)
{
    if (!m.Platno || !(m.PixeluNaStupenX > 0))
        return;
    TPismoNazvu pismo(m);
    pismo.Velikost(velikost);
    ProCesty(m, [&](const THrana& h, const THranaMapy* od, const THranaMapy* po) {
        const std::string vpred = VratNazevSeSmerem(h, false);
        if (vpred.empty() || CestaBezPopisu(m, h, 5000))
            return;
        long long T = 0, dn = 0;
        const THranaMapy* nej = nullptr;
        for (const THranaMapy* u = od; u != po; ++u) {
            // Lengths are cut to whole pixels, so segments shorter than one pixel add nothing and
            // cannot be chosen.
            const long long d = (long long)Delka(*u);
            T += d;
            if (d > dn) {
                dn = d;
                nej = u;
            }
        }
        // The name must be shorter than 80 % of the path's length on screen: 200 pixels admit a
        // name under 160.
        if (!nej || !(pismo.Sirka(vpred) < 0.8 * double(T)))
            return;
        double a = VratUhel(nej->x2 - nej->x1, nej->y2 - nej->y1);
        std::string text = vpred;
        if (Pi / 2 < a && a < 3 * Pi / 2) {
            a += Pi;
            // The name is fetched again for the opposite direction because the writing now runs
            // against the path, and it is measured anew below as its width may differ.
            text = VratNazevSeSmerem(h, true);
        }
        const int W = pismo.Sirka(text), vy = pismo.Vyska(text);
        const double q = (h.Typ >= 4 && h.Typ <= 8) ? 0.6 : 1.0;
        const double mx = (nej->x1 + nej->x2) / 2, my = (nej->y1 + nej->y2) / 2;
        // Lifts the text off the path by q line heights, then goes back half its width. At angle
        // 0, midpoint (300, 200), width 100 and height 20 the corner is (250, 180), so the text
        // stands on the line; with q = 0.6 it is (250, 188).
        const int x = Orez(mx + q * vy * std::sin(a) - (W / 2) * std::cos(a));
        const int y = Orez(my - q * vy * std::cos(a) - (W / 2) * std::sin(a));
        if (!m.PopiskyMapy.RezervujVse(BoxyOtocenehoTextu(x, y, a, W, vy)))
            return;
        pismo.Napis(x, y, a, text, true, Qt::black);
    });
}
