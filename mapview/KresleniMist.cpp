// Place labels of a frame: the six sweeps by importance, sizes, two-line names, placement above or
// below the symbol with the overlap test, background boxes, halos and height texts.
#include "mapview/KresleniMist.h"

#include <array>
#include <cmath>
#include <algorithm>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "mapview/TextyMapy.h"
#include "model/Data.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "model/Trasa.h"
#include "settings/Nastaveni.h"

namespace {

int Orez(double v) { return Zaokrouhli(std::trunc(v)); }

constexpr int DruhVrchol = 39;
constexpr TColor BarvaMedii = 0x40FFFF;

// Measures in the painter's current font. Labels are written without kerning and ligatures, so a
// text is as wide as its characters' advances; those are looked up once per font size for each
// of the 256 windows-1250 characters.
class TMetrikyPlatna : public TMetrikyPisma {
public:
    explicit TMetrikyPlatna(QPainter& p) : p_(p), fm_(p.font(), p.device()) { Obnov(); }
    void Obnov()
    {
        fm_ = QFontMetrics(p_.font(), p_.device());
        for (int c = 0; c < 256; ++c)
            sirky_[std::size_t(c)] = -1;
    }
    int Ascent() const { return fm_.ascent(); }
    int Sirka(const std::string& text) const override
    {
        int w = 0;
        for (unsigned char c : text) {
            int& z = sirky_[c];
            if (z < 0)
                z = fm_.horizontalAdvance(QChar(char16_t(platform::cp1250ToUnicode(c))));
            w += z;
        }
        return w;
    }
    int Vyska(const std::string&) const override { return fm_.height(); }

private:
    QPainter& p_;
    QFontMetrics fm_;
    mutable std::array<int, 256> sirky_{};
};

// Sets the label size in points at 96 pixels per inch (pixel sizes, so pictures of any
// resolution get the screen's text); the printer takes points through its own resolution. The
// font and its measurements are made again only when the size changes.
class TVelikostPisma {
public:
    TVelikostPisma(QPainter& p, TMetrikyPlatna& mereni, bool tiskarna)
        : p_(p), mereni_(mereni), tiskarna_(tiskarna)
    {
    }
    void Nastav(int body)
    {
        body = std::max(1, body);
        if (body == body_)
            return;
        body_ = body;
        QFont f = p_.font();
        if (tiskarna_)
            f.setPointSize(body);
        else
            f.setPixelSize(std::max(1, Zaokrouhli(body * 96.0 / 72.0)));
        p_.setFont(f);
        mereni_.Obnov();
    }

private:
    QPainter& p_;
    TMetrikyPlatna& mereni_;
    bool tiskarna_;
    int body_ = 0;
};

void NapisSHalo(QPainter& p, int x, int y, const std::string& text1250, int ascent, bool halo,
                TColor barvaHala, const QColor& barvaPisma)
{
    if (halo && LzeRozlozit(p.font())) {
        // The halo writes the text five times: its glyphs are placed five times from one layout,
        // kept across frames for the text and font, as writing it each time would place them.
        if (const TRozlozenyText* r = RozlozenyText1250(text1250, p.font(), p.device())) {
            if (NapisSHalem(p, QPointF(x, y + ascent), *r, BarvaQt(barvaHala), barvaPisma))
                return;
            const auto napis = [&](int px, int py) { NapisRozlozeny(p, QPointF(px, py), *r); };
            p.setPen(BarvaQt(barvaHala));
            napis(x + 1, y + ascent);
            napis(x - 1, y + ascent);
            napis(x, y + 1 + ascent);
            napis(x, y - 1 + ascent);
            p.setPen(barvaPisma);
            napis(x, y + ascent);
            return;
        }
    }
    const QString text = platform::cp1250ToQString(text1250);
    if (halo) {
        p.setPen(BarvaQt(barvaHala));
        p.drawText(x + 1, y + ascent, text);
        p.drawText(x - 1, y + ascent, text);
        p.drawText(x, y + 1 + ascent, text);
        p.drawText(x, y - 1 + ascent, text);
    }
    p.setPen(barvaPisma);
    p.drawText(x, y + ascent, text);
}

} // namespace

void KresliMista(TMapa& m, TZakladniInfo* zvyrazneny, const TTrasa* trasa, TPopiskyMapy& boxy,
                 const TMetrikyPisma* metriky, const TRadekPopisku* radek, bool vyprazdnit, bool predem)
{
    if (vyprazdnit)
        boxy.Vyprazdni();
    if (!m.Platno || !m.Oblast || !m.Oblast->Uzly || !(m.PixeluNaStupenX > 0))
        return;
    QPainter& p = *m.Platno;
    const bool tiskarna = m.JeTiskarna();
    const TRadekPopisku e =
        radek ? *radek
              : RadekVelikostiPopisku(m.TridaHustoty, m.MeritkoSnimku(), m.MeritkoSnimkuTisk(tiskarna));
    const double F = m.Faktor;
    const int W = m.SirkaPlatna, H = m.VyskaPlatna;

    p.save();
    QFont pismo(QStringLiteral("Calibri"));
    QColor barvaPisma(Qt::black);
    if (m.Pismo) {
        pismo.setFamily(platform::cp1250ToQString(m.Pismo->Nazev));
        barvaPisma = BarvaQt(m.Pismo->Barva);
        pismo.setBold(m.Pismo->Styl & 1);
        pismo.setItalic(m.Pismo->Styl & 2);
        pismo.setUnderline(m.Pismo->Styl & 4);
        pismo.setStrikeOut(m.Pismo->Styl & 8);
    }
    pismo.setKerning(false);
    pismo.setStyleStrategy(QFont::PreferNoShaping);
    p.setFont(pismo);
    p.setBrush(Qt::NoBrush);
    TMetrikyPlatna mereni(p);
    TVelikostPisma velikostPisma(p, mereni, tiskarna);
    const TMetrikyPisma& metr = metriky ? *metriky : mereni;

    const TUzel* zvyr1 = dynamic_cast<const TUzel*>(zvyrazneny);
    const TUzel* zvyr2 = nullptr;
    if (const auto* h = dynamic_cast<const THrana*>(zvyrazneny)) {
        zvyr1 = h->Uzel1;
        zvyr2 = h->Uzel2;
    }
    std::vector<int> naTrase; // sorted
    if (trasa && trasa->Uzly)
        for (const TUzel* u : MistaTrasy(*trasa))
            if (u)
                naTrase.push_back(u->ID);
    std::sort(naTrase.begin(), naTrase.end());
    const auto jeNaTrase = [&](const TMistoMrizky& u) {
        return trasa && std::binary_search(naTrase.begin(), naTrase.end(), u.ID);
    };

    const TObdelnikMapy b = m.ViditelnyObdelnik();
    // Labels keep clear of the symbol, which on paper grows with the device factor.
    const int vyskaObrazku = int((m.ObrazkyMist ? m.ObrazkyMist->Vyska() : 16) * (tiskarna ? F : 1.0));
    const TMrizkaMapy& mrizka = m.Mrizka();
    const std::vector<int>& viditelna = mrizka.MistaVObdelniku(b.W, b.E, b.S, b.N);

    // A place can be taken only in the sweep of its importance, a highlighted one only in the
    // first; so each sweep visits its own places, in list order. Which sweep takes a place, and
    // whether it lies in the box with a shown kind, is settled from the grid's copies: most of a
    // wide view's places are never read.
    std::array<std::vector<int>, 6> sweepy;
    for (const int i : viditelna) {
        const TMistoMrizky& u = mrizka.UdajeMista(i);
        const TUzel* misto = mrizka.Misto(i);
        const bool zvyr = misto == zvyr1 || misto == zvyr2;
        const int r = zvyr ? 0 : u.Dulezitost;
        if (r < 0 || r > (predem ? PosledniPredemSweep : 5))
            continue;
        const bool bere = (u.Dulezitost == r && !zvyr && e[std::size_t(r)] > 0) ||
                          (r == 0 && zvyr && e[0] > 0) ||
                          (trasa && !zvyr && u.Dulezitost == r && jeNaTrase(u));
        if (!bere)
            continue;
        if (!(b.W < u.Delka && u.Delka < b.E && b.S < u.Sirka && u.Sirka < b.N))
            continue;
        if (!m.RezimUprav && u.Skryty)
            continue;
        sweepy[std::size_t(r)].push_back(i);
    }
    for (int r = 0; r <= (predem ? PosledniPredemSweep : 5); ++r) {
        const std::vector<int>& sweep = sweepy[std::size_t(r)];
        for (std::size_t j = 0; j < sweep.size(); ++j) {
            // A wide view's places lie scattered in memory: the next ones are asked for early.
            if (j + 8 < sweep.size()) {
                const TUzel* dalsi = mrizka.Misto(sweep[j + 8]);
                __builtin_prefetch(&dalsi->Dulezitost);
                __builtin_prefetch(&dalsi->Nazev);
            }
            const TMistoMrizky& d = mrizka.UdajeMista(sweep[j]);
            const TUzel* u = mrizka.Misto(sweep[j]);
            const bool zvyr = u == zvyr1 || u == zvyr2;

            int velikost = e[std::size_t(r)];
            if (r == 0) {
                const int dul = d.Dulezitost;
                velikost = (dul >= 0 && dul <= 6 && e[std::size_t(dul)] > 0) ? e[std::size_t(dul)]
                                                                             : e[0];
            }
            if (velikost == 0 && jeNaTrase(d))
                velikost = e[0];
            if (velikost == 0)
                continue;

            // The place's own name is used in place; a made or shortened text is kept aside.
            std::string jiny;
            const std::string nazev = u->Nazev;
            const std::string* t = &nazev;
            if (m.RezimUprav || zvyr) {
                jiny = m.RezimUprav ? u->VratNazev() : u->VratAutoNazev(true);
                t = &jiny;
            }
            if (e[3] == 0 && (r == 1 || r == 2) && t->find(',') != std::string::npos) {
                jiny = PredCarkou(*t);
                t = &jiny;
            }
            const std::string& text = *t;
            // An empty text would only reserve an invisible box that keeps other names away.
            if (text.empty())
                continue;

            velikostPisma.Nastav(tiskarna ? Orez(0.5 * velikost + 1) : Orez(velikost * F));
            const TRozlozeniPopisku l = RozlozPopisek(text, metr);

            const int x = Orez(m.PocatekX + (d.Delka - b.W) * m.PixeluNaStupenX);
            const int y = Orez(m.PocatekY + (b.N - d.Sirka) * m.PixeluNaStupenY);
            if (boxy.NazevNaMiste(text, x, y) || boxy.NazevNaMiste(nazev, x, y))
                continue;
            const int mezera = d.Druh == DruhVrchol ? vyskaObrazku / 4 : vyskaObrazku / 2;
            int vlevo = x - l.Sirka / 2;
            if (!tiskarna) {
                if (vlevo < 0)
                    vlevo = 0;
                if (vlevo + l.Sirka > W)
                    vlevo = W - l.Sirka;
            }
            bool vyska = e[5] > 0 && u->ZobrazovatVysku;
            bool nahore = vyska;
            const auto svisle = [&](bool nad) {
                int t = nad ? y - mezera - l.Vyska : y + mezera;
                if (!tiskarna) {
                    if (t < 0) {
                        t = 0;
                        vyska = false;
                    }
                    if (t + l.Vyska > H)
                        t = H - l.Vyska;
                }
                return t;
            };
            int nahoreY = svisle(nahore);
            // The labels that come before the frame's other texts were placed then: they are
            // written where they were placed, and one that found no place is not written.
            const TUmisteniPopisku* umisteno = nullptr;
            if (!predem && r <= PosledniPredemSweep && boxy.MaUmisteni()) {
                umisteno = boxy.Umisteni(u);
                if (!umisteno)
                    continue;
                vlevo = umisteno->Vlevo;
                nahoreY = umisteno->Nahore;
                vyska = umisteno->Vyska;
            } else if (!boxy.RezervujPopisek(vlevo, nahoreY, vlevo + l.Sirka, nahoreY + l.Vyska)) {
                if (u->Nazev.empty() || tiskarna)
                    continue;
                nahore = !nahore;
                vyska = false;
                nahoreY = svisle(nahore);
                if (!boxy.RezervujPopisek(vlevo, nahoreY, vlevo + l.Sirka, nahoreY + l.Vyska))
                    continue;
            }
            const auto boxVysky = [&] {
                velikostPisma.Nastav(tiskarna ? Orez(0.5 * e[5] + 1) : Orez(e[5] * F));
                const std::string t = platform::formatGeneral(u->Vyska);
                const int sv = metr.Sirka(t);
                const TObdelnikPopisku box{x - sv / 2, y + mezera, x - sv / 2 + sv, y + mezera + metr.Vyska(t)};
                return std::pair{t, box};
            };
            if (predem) {
                if (vyska) {
                    const TObdelnikPopisku bv = boxVysky().second;
                    vyska = boxy.RezervujPopisek(bv.Vlevo, bv.Nahore, bv.Vpravo, bv.Dole);
                }
                boxy.Umisti(u, {vlevo, nahoreY, vyska});
                continue;
            }

            const bool sevy = u->Svy && u->Svy->VratPocet() > 0;
            if (m.RezimUprav) {
                if (sevy)
                    p.fillRect(QRect(vlevo - 3, nahoreY, l.Sirka + 6, l.Vyska), BarvaQt(m.BarvaMista));
                else if (m.PodkladNazvu)
                    p.fillRect(QRect(vlevo, nahoreY, l.Sirka, l.Vyska), BarvaQt(m.BarvaPodkladuNazvu));
            }
            const bool media = (u->Media && (u->Media->VratPocetFotek() + u->Media->VratPocetTextu()) > 0) ||
                               (!u->VratPopis().empty() && u->IDCertifikace.empty());
            const bool barvaZvyrazneni = zvyr && !(m.RezimUprav && sevy);
            const bool halo = zvyr || (media && m.Media) || (m.PodkladNazvu && !m.RezimUprav);
            const TColor barvaHala = barvaZvyrazneni    ? m.BarvaMista
                                     : media && m.Media ? BarvaMedii
                                                        : m.BarvaPodkladuNazvu;
            const int ascent = mereni.Ascent();
            NapisSHalo(p, vlevo + l.Odsazeni1, nahoreY, l.Radek1, ascent,
                       halo, barvaHala, barvaPisma);
            if (l.DvaRadky)
                NapisSHalo(p, vlevo + l.Odsazeni2, nahoreY + l.Mezera2,
                           l.Radek2, ascent, halo, barvaHala, barvaPisma);

            if (!vyska)
                continue;
            const auto [vyskaText, bv] = boxVysky();
            if (!umisteno && !boxy.RezervujPopisek(bv.Vlevo, bv.Nahore, bv.Vpravo, bv.Dole))
                continue;
            NapisSHalo(p, bv.Vlevo, bv.Nahore, vyskaText,
                       mereni.Ascent(), zvyr || m.PodkladNazvu,
                       barvaZvyrazneni ? m.BarvaMista : m.BarvaPodkladuNazvu, barvaPisma);
        }
    }
    p.restore();
}
