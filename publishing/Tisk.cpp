// The printed pages of a route and the print job that carries them.
#include "publishing/Tisk.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "mapview/Mapa.h"
#include "model/Grafika.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "route/Itinerar.h"
#include "route/Profil.h"
#include "model/Trasa.h"
#include "settings/Nastaveni.h"

namespace {

constexpr TColor Bila = 0xFFFFFF;

// The heading of every page: Calibri 12 bold on white, centred on its position.
void Nadpis(QPainter& p, double x, double y, const std::string& titulek)
{
    if (titulek.empty())
        return;
    QFont f(QStringLiteral("Calibri"), 12);
    f.setBold(true);
    p.setFont(f);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::white);
    p.setBrush(Qt::white);
    VytiskniText(p, x, y, titulek, Qt::AlignHCenter | Qt::AlignTop);
    p.setBackgroundMode(Qt::TransparentMode);
}

QFont Pismo(bool tucne, bool kurziva)
{
    QFont f(QStringLiteral("Calibri"), 10);
    f.setBold(tucne);
    f.setItalic(kurziva);
    return f;
}

// The screen itinerary's cell behind each printed column (the caption is -1).
constexpr int BunkaSloupce[10] = {-1, 2, 3, 4, 7, 8, 9, 10, 11, 13};

// The header of the column gives the unit, so the cell goes without it.
std::string BezJednotky(std::string text, std::string_view jednotka)
{
    if (text.size() >= jednotka.size() && text.compare(text.size() - jednotka.size(), jednotka.size(), jednotka) == 0)
        text.resize(text.size() - jednotka.size());
    return text;
}

std::string Bunka(const platform::TRadek& r, int sloupec)
{
    const int i = BunkaSloupce[sloupec];
    if (i < 0)
        return r.Caption;
    const std::string t = size_t(i) < r.SubItems.size() ? r.SubItems[size_t(i)] : std::string();
    return sloupec == 1 ? BezJednotky(t, " m n.m.") : sloupec == 5 ? BezJednotky(t, " km") : t;
}

// The profile drawn for paper at the painter's origin. The profile's own printing comes with the
// profile; until then its screen drawing serves.
} // namespace

std::string NazevDokumentuTisku(const std::string& titulek)
{
    std::string n = "Sordana 2.52";
    if (!titulek.empty())
        n += " : " + titulek;
    return n;
}

int FaktorStranky(int sirka) { return std::max(1, sirka / 2000); }

namespace {

// The page frame of a map print; `kresli` fits the view and draws one frame into it.
void StranaMapy(QPainter& p, int W, int H, const std::string& titulek, TOblast& oblast, TStat* stat,
                const TNastaveni& nastaveni, const TSeznamObrazku* obrazky, TPrubeh* prubeh,
                const std::function<void(TMapa&)>& kresli)
{
    const TNastaveniMapy& m = nastaveni.Mapa;
    TMapa mapa;
    mapa.NastavZobrazeni(m.PesiZnaceni, m.CykloZnaceni, false, m.Meritko, m.CyklisteVitani, m.TuristickeZnamky, &m.Font,
                         m.PodkladNazvu, m.CislaTras, m.BarvaPodkladuNazvu, m.BarvaMista, m.BarvaTrasy, m.SirkaTrasy,
                         m.BarvaStopy, m.SirkaStopy, m.BarvaBodu, m.SirkaBodu, false, false, m.StartTrasy, m.StartStopy,
                         m.StoupaniCest, false, false, 3, false);
    mapa.Inicializuj(&oblast, stat, &p, obrazky, int(0.025 * W), int(0.05 * H), int(0.95 * W), int(0.9 * H),
                     int(0.05 * W), FaktorStranky(W), nullptr, nullptr, nullptr, nullptr, nullptr, prubeh);
    kresli(mapa);
    // Whatever the drawing put outside the frame goes under white bands.
    p.save();
    p.setPen(Qt::white);
    p.setBrush(Qt::white);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawRect(QRect(QPoint(0, 0), QPoint(W, int(0.05 * H))));
    p.drawRect(QRect(QPoint(0, int(0.95 * H)), QPoint(W, H)));
    p.drawRect(QRect(QPoint(0, 0), QPoint(int(0.025 * W), H)));
    p.drawRect(QRect(QPoint(int(0.975 * W), 0), QPoint(W, H)));
    p.restore();
    Nadpis(p, 50, 2, titulek);
}

} // namespace

void KresliStranuMapy(QPainter& p, int W, int H, const std::string& titulek, TOblast& oblast, TStat* stat,
                      TTrasa* trasa, const TNastaveni& nastaveni, const TSeznamObrazku* obrazky, TPrubeh* prubeh)
{
    StranaMapy(p, W, H, titulek, oblast, stat, nastaveni, obrazky, prubeh, [&](TMapa& mapa) {
        if (trasa)
            mapa.ZobrazTrasu(trasa);
        mapa.Vykresli(trasa, nullptr, false, 0);
    });
}

void KresliStranuMapyStopy(QPainter& p, int W, int H, const std::string& titulek, TOblast& oblast, TStat* stat,
                           TTrack* stopa, const TNastaveni& nastaveni, const TSeznamObrazku* obrazky, TPrubeh* prubeh)
{
    StranaMapy(p, W, H, titulek, oblast, stat, nastaveni, obrazky, prubeh, [&](TMapa& mapa) {
        mapa.ZobrazStopu(stopa);
        mapa.VybranaStopa = stopa;
        mapa.Vykresli(nullptr, nullptr, false, 3);
    });
}

void KresliStranuProfilu(QPainter& p, int W, int H, bool naSirku, const std::string& titulek, const TTrasa& trasa,
                         const TNastaveni& nastaveni, const TSeznamObrazku* obrazky, double faktorObrazovky,
                         TPrubeh* prubeh)
{
    const TNastaveniProfilu& n = nastaveni.Profil;
    TProfil profil;
    // The printed profile draws its curve whatever the switch says: without fills it is the profile.
    profil.NastavZobrazeni(n.CykloZnaceni, n.PesiZnaceni, n.Nazev, n.CyklisteVitani, false, n.TypCesty, n.Krivka,
                           n.PodkladNazvu, nullptr, false, false, false, false);
    profil.NastavBarvy(false, Bila, Bila, false, Bila, Bila, Bila, 0xC0C0C0, 0, n.BarvaKrivky, n.BarvaPodkladuNazvu);
    profil.NastavOsy(&p, nullptr, true, true, n.MinY, n.MaxY, n.MrizkaX, n.MrizkaY, nullptr, faktorObrazovky,
                     faktorObrazovky, prubeh);
    const int sirka = int(0.9 * W);
    const int vyska = int((naSirku ? 0.4 : 0.2) * H);
    profil.SpocitejMeritko(trasa, sirka, vyska, n.HodnotaMinY, n.HodnotaMaxY);
    Nadpis(p, 50, naSirku ? 4 : 2, titulek);
    profil.VykresliProTisk(obrazky, sirka, vyska, n.PoznMist, n.PoznCest, 100);
}

void KresliItinerar(QPainter& p, int W, int H, bool naSirku, const std::string& titulek,
                    const std::vector<platform::TRadek>& radky, const TNazvyKonstant& nazvy, TSloupceTisku& sloupce,
                    const std::function<void()>& novaStrana)
{
    (void)W;
    if (!naSirku)
        sloupce[4] = sloupce[9] = false;
    const double x[5] = {11, naSirku ? 30.0 : 40.0, naSirku ? 39.0 : 60.0, naSirku ? 48.0 : 80.0, 57};
    const double radek = naSirku ? 2.0 : 1.5;
    const double nahore = naSirku ? 8 : 5;
    const double konec = naSirku ? 90 : 95;
    const bool cesty = std::any_of(sloupce.begin() + 5, sloupce.end(), [](bool b) { return b; });
    double y = nahore;
    int poradi = 0;
    bool prvni = true;
    p.setPen(Qt::black);
    for (const platform::TRadek& r : radky) {
        if (prvni || y > konec) {
            if (!prvni && novaStrana)
                novaStrana();
            prvni = false;
            Nadpis(p, 50, nahore - 3, titulek);
            poradi = 0;
            y = nahore;
            p.setFont(Pismo(true, false));
            VytiskniText(p, 7, y, "[km]");
            for (int s = 0; s < 5; ++s)
                if (sloupce[size_t(s)])
                    VytiskniText(p, x[s], y, nazvy.NazevTistenehoSloupce[s]);
            y += radek;
            p.setFont(Pismo(true, true));
            for (int s = 5; s < 10; ++s)
                if (sloupce[size_t(s)])
                    VytiskniText(p, x[s - 5], y, nazvy.NazevTistenehoSloupce[s]);
            y += radek;
        }
        ++poradi;
        const bool radekCesty = cesty && !Bunka(r, 5).empty();
        if (poradi % 2 == 1) {
            const QRectF pas(0.05 * p.device()->width(), y / 100.0 * p.device()->height(),
                             0.9 * p.device()->width(), (radekCesty ? 2 : 1) * radek / 100.0 * p.device()->height());
            p.fillRect(pas, QColor(0xEE, 0xEE, 0xEE));
        }
        p.setFont(Pismo(false, false));
        if (sloupce[0]) {
            VytiskniText(p, 7, y, r.SubItems.empty() ? std::string() : BezJednotky(r.SubItems[0], " km"));
            VytiskniText(p, x[0] + 1.5, y, r.Caption);
        }
        for (int s = 1; s < 5; ++s)
            if (sloupce[size_t(s)])
                VytiskniText(p, x[s], y, Bunka(r, s));
        y += radek;
        if (radekCesty) {
            p.setFont(Pismo(false, true));
            for (int s = 5; s < 10; ++s)
                if (sloupce[size_t(s)])
                    VytiskniText(p, x[s - 5], y, Bunka(r, s));
            y += radek;
        }
    }
}

void KresliStatistiku(QPainter& p, int W, int H, bool naSirku, const std::string& titulek,
                      const std::vector<platform::TRadek>& radky)
{
    (void)W;
    (void)H;
    Nadpis(p, 50, 10, titulek);
    const double radek = naSirku ? 3.0 : 2.0;
    const double xHodnoty = naSirku ? 40 : 50;
    p.setPen(Qt::black);
    for (size_t i = 0; i < radky.size(); ++i) {
        const double y = 15 + double(i) * radek;
        p.setFont(Pismo(true, false));
        VytiskniText(p, 10, y, radky[i].Caption);
        p.setFont(Pismo(false, false));
        VytiskniText(p, xHodnoty, y, radky[i].SubItems.empty() ? std::string() : radky[i].SubItems[0]);
    }
}

bool Tiskni(QPrinter& tiskarna, const std::string& titulek,
            const std::function<void(QPainter&, int W, int H, bool naSirku)>& kresli, std::string* chyba)
{
    tiskarna.setDocName(platform::cp1250ToQString(NazevDokumentuTisku(titulek)));
    QPainter p;
    if (!p.begin(&tiskarna)) {
        if (chyba)
            *chyba = tiskarna.outputFileName().isEmpty() ? "printer" : tiskarna.outputFileName().toStdString();
        return false;
    }
    kresli(p, tiskarna.width(), tiskarna.height(), tiskarna.pageLayout().orientation() == QPageLayout::Landscape);
    return p.end();
}

TVolbyItinerare NactiVolbyItinerare()
{
    platform::TRegistr reg;
    TVolbyItinerare v;
    const std::string s = reg.ReadString("FTiskItinerare", "Sloupce", "1111111111");
    for (size_t i = 0; i < v.Sloupce.size(); ++i)
        v.Sloupce[i] = i >= s.size() || s[i] != '0';
    v.Nepojmenovane = reg.ReadBool("FTiskItinerare", "Nepojmenovane", true);
    v.AutoNazev = reg.ReadBool("FTiskItinerare", "AutoNazev", true);
    return v;
}

void UlozVolbyItinerare(const TVolbyItinerare& volby)
{
    platform::TRegistr reg;
    std::string s;
    for (bool b : volby.Sloupce)
        s += b ? '1' : '0';
    reg.WriteString("FTiskItinerare", "Sloupce", s);
    reg.WriteBool("FTiskItinerare", "Nepojmenovane", volby.Nepojmenovane);
    reg.WriteBool("FTiskItinerare", "AutoNazev", volby.AutoNazev);
}

void RadkyTisku(const TTrasa& trasa, const TNazvyKonstant& nazvy, const TNastaveni& nastaveni,
                const TVolbyItinerare& volby, std::vector<platform::TRadek>& itinerar,
                std::vector<platform::TRadek>& statistika)
{
    TNastaveni n = nastaveni;
    n.Itinerar.Nepojmenovane = volby.Nepojmenovane;
    n.Itinerar.AutoNazev = volby.AutoNazev;
    VyplnItinerar(trasa, &itinerar, nazvy, n, false, statistika, nullptr, 0);
}
