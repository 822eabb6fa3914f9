// The printed pages of a route and the print job that carries them.
#include "publishing/Tisk.h"

#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <unistd.h>

#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Grafika.h"
#include "model/NazvyKonstant.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "platform/Soubor.h"
#include "route/Itinerar.h"
#include "route/Profil.h"
#include "model/Trasa.h"
#include "settings/Jazyk.h"
#include "settings/Nastaveni.h"

namespace {

constexpr TColor Bila = 0xFFFFFF;

QFont Pismo(bool tucne, bool kurziva)
{
    QFont f(QStringLiteral("Calibri"), 10);
    f.setBold(tucne);
    f.setItalic(kurziva);
    return f;
}

// The text (windows-1250) shortened with an ellipsis so that it takes at most `sirka` percent of
// the page's width in the painter's font; as it is when it fits.
std::string Zkrat(QPainter& p, const std::string& text, double sirka)
{
    QPaintDevice* d = p.device();
    if (!d || text.empty())
        return text;
    const int px = std::max(0, int(d->width() * sirka / 100.0));
    const QFontMetrics fm(p.font(), d);
    const QString t = platform::cp1250ToQString(text);
    if (fm.horizontalAdvance(t) <= px)
        return text;
    return platform::qStringToCp1250(fm.elidedText(t, Qt::ElideRight, px));
}

// Printed texts stop this far (percent of the width) before the next column or the page's edge.
constexpr double MezeraSloupcu = 0.5;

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
    // Centred on x, it keeps inside the page on both sides.
    const double pole = 2 * std::min(x, 100 - x) - 2 * MezeraSloupcu;
    VytiskniText(p, x, y, Zkrat(p, titulek, pole), Qt::AlignHCenter | Qt::AlignTop);
    p.setBackgroundMode(Qt::TransparentMode);
}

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
    const QRect ramec(int(0.025 * W), int(0.05 * H), int(0.95 * W), int(0.9 * H));
    mapa.Inicializuj(&oblast, stat, &p, obrazky, ramec.x(), ramec.y(), ramec.width(), ramec.height(),
                     int(0.05 * W), FaktorStranky(W), nullptr, nullptr, nullptr, nullptr, nullptr, prubeh);
    // The map stays in its frame: what lies beyond would otherwise reach the page margins that
    // a printer's canvas has around the bands.
    p.save();
    p.setClipRect(ramec);
    kresli(mapa);
    p.restore();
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

namespace {

// A number printed as it is stored: the general form with the user's decimal separator.
std::string Neomezene(double v)
{
    std::string s = platform::formatGeneral(v);
    const QString tecka = QLocale().decimalPoint();
    if (tecka.size() == 1 && tecka[0].unicode() > 32 && tecka[0].unicode() < 128)
        std::replace(s.begin(), s.end(), '.', static_cast<char>(tecka[0].unicode()));
    return s;
}

// The text of a printed path column, empty where the path has nothing for it.
std::string TextCesty(const THrana& h, int sloupec, const TNazvyKonstant& nazvy)
{
    switch (sloupec) {
    case 5:
        return Neomezene(h.Delka);
    case 6:
        return h.Typ != 0 ? nazvy.NazevTypuCesty[h.Typ] : std::string();
    case 7:
        return h.ZnaceniPesi != 0 ? nazvy.NazevZnaceniPesi[h.ZnaceniPesi] : std::string();
    case 8:
        return h.ZnaceniLyze != 0 ? nazvy.NazevZnaceniLyze[h.ZnaceniLyze] : std::string();
    default: {
        std::string t = h.VratPoznamku();
        if (!h.VratCislaTras().empty())
            t = t.empty() ? "Trasa " + h.VratCislaTras() : t + ", trasa " + h.VratCislaTras();
        return t;
    }
    }
}

std::string TextMista(const TUzel& u, int sloupec, int zapis)
{
    switch (sloupec) {
    case 1: {
        const double v = std::isfinite(u.Vyska) ? std::clamp(u.Vyska, -1e12, 1e12) : 0.0;
        return platform::formatInt(static_cast<long long>(std::trunc(v)));
    }
    case 2:
        return u.VratSouradniciText(true, zapis);
    case 3:
        return u.VratSouradniciText(false, zapis);
    default:
        return u.VratPopis();
    }
}

} // namespace

void KresliItinerar(QPainter& p, int W, int H, bool naSirku, const std::string& titulek, const TTrasa& trasa,
                    const TSeznamObrazku* obrazky, const TNazvyKonstant& nazvy, bool nepojmenovane, bool autoNazev,
                    int zapisPolohy, TSloupceTisku& sloupce, const std::function<void()>& novaStrana)
{
    // Portrait has no room for the two notes; the dialog shows them off next time.
    if (!naSirku)
        sloupce[4] = sloupce[9] = false;
    const double x[5] = {11, naSirku ? 30.0 : 40.0, naSirku ? 39.0 : 60.0, naSirku ? 48.0 : 80.0, 57};
    const double radek = naSirku ? 2.0 : 1.5;
    const double nahore = naSirku ? 8 : 5;
    const double konec = naSirku ? 90 : 95;
    const bool cesty = std::any_of(sloupce.begin() + 5, sloupce.end(), [](bool b) { return b; });
    const std::vector<TUzel*> mista = MistaTrasy(trasa);
    const std::vector<THrana*> useky = CestyTrasy(trasa);
    const QColor seda(0xEE, 0xEE, 0xEE);
    p.setPen(Qt::black);
    // Each text is written on the row's brush, as the shading band is, and ends before `doX`.
    auto pis = [&](double px, double py, const std::string& t, const QColor& pozadi, double doX) {
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(pozadi);
        VytiskniText(p, px, py, Zkrat(p, t, doX - px - MezeraSloupcu));
        p.setBackgroundMode(Qt::TransparentMode);
    };
    // A column's texts end where the next printed column of its line begins, the last at the
    // shading's right edge.
    std::array<double, 10> konecSloupce{};
    for (size_t s = 0; s < 10; ++s) {
        konecSloupce[s] = 95;
        for (size_t dalsi = s + 1; dalsi < (s < 5 ? 5u : 10u); ++dalsi)
            if (sloupce[dalsi]) {
                konecSloupce[s] = x[dalsi % 5];
                break;
            }
    }
    double y = nahore;
    double usle = 0;
    int poradi = 0;
    bool prvni = true;
    const THrana* prijezd = nullptr;
    for (size_t i = 1; i <= mista.size(); ++i) {
        const TUzel* misto = mista[i - 1];
        const THrana* odjezd = i - 1 < useky.size() ? useky[i - 1] : nullptr;
        if (prvni || y > konec) {
            if (!prvni && novaStrana)
                novaStrana();
            prvni = false;
            Nadpis(p, 50, nahore - 3, titulek);
            poradi = 0;
            y = nahore;
            p.setFont(Pismo(true, false));
            pis(7, y, "[km]", Qt::white, x[0]);
            for (int s = 0; s < 5; ++s)
                if (sloupce[size_t(s)])
                    pis(x[s], y, nazvy.NazevTistenehoSloupce[s], Qt::white, konecSloupce[size_t(s)]);
            y += radek;
            p.setFont(Pismo(true, true));
            for (int s = 5; s < 10; ++s)
                if (sloupce[size_t(s)])
                    pis(x[s - 5], y, nazvy.NazevTistenehoSloupce[s], Qt::white, konecSloupce[size_t(s)]);
            y += radek;
        }
        const bool zapsat =
            misto && (nepojmenovane || !misto->Nazev.empty() || i == 1 || i == mista.size());
        if (zapsat) {
            ++poradi;
            const bool radekCesty = nepojmenovane && odjezd && cesty;
            QColor pozadi = Qt::white;
            if (poradi % 2 == 1) {
                pozadi = seda;
                p.fillRect(QRectF(0.05 * W, y / 100.0 * H, 0.9 * W, (radekCesty ? 2 : 1) * radek / 100.0 * H), seda);
            }
            p.setFont(Pismo(false, false));
            if (sloupce[0]) {
                pis(7, y, CisloProZobrazeni(usle, 1), pozadi, x[0]);
                if (obrazky && !misto->JeSkrytyDruh() && obrazky->MaObrazek(misto->Druh)) {
                    // A square as wide as the letter W, at the column's corner.
                    const int strana = QFontMetrics(p.font(), p.device()).horizontalAdvance(QLatin1Char('W'));
                    p.drawImage(QRect(int(W * x[0] / 100), int(H * y / 100), strana, strana),
                                obrazky->Obrazek(misto->Druh, true));
                }
                const std::string text = autoNazev ? misto->VratTextItinerare(prijezd, odjezd, nazvy) : misto->VratNazev();
                pis(x[0] + 1.5, y, text, pozadi, konecSloupce[0]);
            }
            for (int s = 1; s < 5; ++s)
                if (sloupce[size_t(s)])
                    pis(x[s], y, TextMista(*misto, s, zapisPolohy), pozadi, konecSloupce[size_t(s)]);
            y += radek;
            if (radekCesty) {
                p.setFont(Pismo(false, true));
                for (int s = 5; s < 10; ++s)
                    if (sloupce[size_t(s)])
                        pis(x[s - 5], y, TextCesty(*odjezd, s, nazvy), pozadi, konecSloupce[size_t(s)]);
                y += radek;
            }
        }
        if (odjezd)
            usle += odjezd->Delka;
        prijezd = odjezd;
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
        // The caption ends before the values, the value at the page's right edge.
        p.setFont(Pismo(true, false));
        VytiskniText(p, 10, y, Zkrat(p, radky[i].Caption, xHodnoty - 10 - MezeraSloupcu));
        p.setFont(Pismo(false, false));
        VytiskniText(p, xHodnoty, y,
                     Zkrat(p, radky[i].SubItems.empty() ? std::string() : radky[i].SubItems[0], 95 - xHodnoty));
    }
}

namespace {

// The message of a failed print job, windows-1250, with the file's name where it has "#".
std::string ZpravaTisku(const char* id, const std::filesystem::path& soubor = {})
{
    return NahradText(TextZpravy("Form1", id), "#", platform::utf8ToCp1250(soubor.string()));
}

// The message for a file of the target's folder that could not be made or renamed.
std::string ZpravaChyby(int e, const std::filesystem::path& cil)
{
    switch (e) {
    case ENOENT:
    case ENOTDIR:
        return ZpravaTisku("TiskSlozkaChybi", cil);
    case EACCES:
    case EPERM:
    case EROFS:
        return ZpravaTisku("TiskBezPristupu", cil);
    case EISDIR:
        return ZpravaTisku("TiskCilJeSlozka", cil);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ZpravaTisku("TiskNezapsan", cil);
    default:
        return ZpravaTisku("TiskNevytvoren", cil);
    }
}

// A PDF file that was written to its end: the header, the trailer and the cross-reference table
// where the trailer says it starts. A write cut short or a lost block fails one of them.
bool JeCelePdf(const std::filesystem::path& soubor)
{
    const std::optional<std::string> obsah = platform::readFile(soubor);
    if (!obsah || obsah->compare(0, 5, "%PDF-") != 0)
        return false;
    const std::string& t = *obsah;
    const size_t konec = t.find_last_not_of(" \r\n");
    if (konec == std::string::npos || konec < 4 || t.compare(konec - 4, 5, "%%EOF") != 0)
        return false;
    const size_t start = t.rfind("startxref");
    if (start == std::string::npos)
        return false;
    size_t i = start + 9;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\r' || t[i] == '\n'))
        ++i;
    size_t pozice = 0;
    bool cislo = false;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9' && pozice < t.size()) {
        pozice = pozice * 10 + size_t(t[i++] - '0');
        cislo = true;
    }
    return cislo && pozice < start && t.compare(pozice, 4, "xref") == 0;
}

// Flushes a written file to the disk; false when that fails.
bool Uloz(const std::filesystem::path& soubor)
{
    const int fd = ::open(soubor.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// A new empty file of our own beside the target (its name hidden, the usual permissions), or the
// error number when the folder does not take one.
std::filesystem::path DocasnySoubor(const std::filesystem::path& cil, int& chyba)
{
    static std::atomic<unsigned> citac{0};
    const std::filesystem::path slozka = cil.has_parent_path() ? cil.parent_path() : std::filesystem::path(".");
    for (int pokus = 0; pokus < 100; ++pokus) {
        const std::filesystem::path t = slozka / ("." + cil.filename().string() + "." + std::to_string(::getpid()) +
                                                  "." + std::to_string(citac++) + ".tmp");
        const int fd = ::open(t.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            return t;
        }
        if (errno != EEXIST)
            break;
    }
    chyba = errno;
    return {};
}

} // namespace

bool Tiskni(QPrinter& tiskarna, const std::string& titulek,
            const std::function<void(QPainter&, int W, int H, bool naSirku)>& kresli, std::string* chyba)
{
    tiskarna.setDocName(platform::cp1250ToQString(NazevDokumentuTisku(titulek)));
    auto nakresli = [&](QPainter& p) {
        kresli(p, tiskarna.width(), tiskarna.height(), tiskarna.pageLayout().orientation() == QPageLayout::Landscape);
    };
    auto selhal = [&](std::string zprava) {
        if (chyba)
            *chyba = std::move(zprava);
        return false;
    };
    const QString vystup = tiskarna.outputFormat() == QPrinter::PdfFormat ? tiskarna.outputFileName() : QString();
    if (vystup.isEmpty()) {
        QPainter p;
        if (!p.begin(&tiskarna))
            return selhal(ZpravaTisku("TiskTiskarna"));
        nakresli(p);
        return p.end() || selhal(ZpravaTisku("TiskTiskarna"));
    }

    // A PDF file: written beside the target under a name of its own, checked, and only then put in
    // the target's place, so a failed job leaves no broken file and an older one as it was.
    const std::filesystem::path cil = vystup.toStdString();
    std::error_code ec;
    if (std::filesystem::is_directory(cil, ec))
        return selhal(ZpravaTisku("TiskCilJeSlozka", cil));
    int e = 0;
    const std::filesystem::path docasny = DocasnySoubor(cil, e);
    if (docasny.empty())
        return selhal(ZpravaChyby(e, cil));
    tiskarna.setOutputFileName(QString::fromStdString(docasny.string()));
    bool ok = false;
    {
        QPainter p;
        if (p.begin(&tiskarna)) {
            nakresli(p);
            ok = p.end();
        }
    }
    tiskarna.setOutputFileName(vystup);
    if (!ok || !JeCelePdf(docasny) || !Uloz(docasny)) {
        ::unlink(docasny.c_str());
        return selhal(ZpravaTisku(ok ? "TiskNezapsan" : "TiskNevytvoren", cil));
    }
    if (::rename(docasny.c_str(), cil.c_str()) != 0) {
        e = errno;
        ::unlink(docasny.c_str());
        return selhal(ZpravaChyby(e, cil));
    }
    // The new name reaches the disk with the folder's entry.
    const int sl = ::open(docasny.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (sl >= 0) {
        ::fsync(sl);
        ::close(sl);
    }
    return true;
}

TVolbyItinerare NactiVolbyItinerare()
{
    TVolbyItinerare v;
    NactiVolbyItinerare(platform::TRegistr(), v);
    return v;
}

void UlozVolbyItinerare(const TVolbyItinerare& volby)
{
    platform::TRegistr reg;
    UlozVolbyItinerare(reg, volby);
}

void NactiVolbyItinerare(const platform::TRegistr& reg, TVolbyItinerare& v)
{
    const std::string s = reg.ReadString("FTiskItinerare", "Sloupce", "1111111111");
    for (size_t i = 0; i < v.Sloupce.size() && i < s.size(); ++i)
        v.Sloupce[i] = s[i] == '1';
    v.Nepojmenovane = reg.ReadBool("FTiskItinerare", "Nepojmenovane", true);
    v.AutoNazev = reg.ReadBool("FTiskItinerare", "AutoNazev", true);
}

void UlozVolbyItinerare(platform::TRegistr& reg, const TVolbyItinerare& volby)
{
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
