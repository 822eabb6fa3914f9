// The GPX reader's byte scanner and the conversions of its texts.
#include "gps/GpxCteni.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "gps/CteniVysek.h"
#include "gps/Vysky.h"
#include "platform/Cisla.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"

namespace {

char malePismeno(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "&gt;" and "&lt;" in any case of letters become '>' and '<'; other entities stay as written.
std::string nahradEntity(const std::string& s)
{
    std::string v;
    v.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '&' && i + 3 < s.size() && s[i + 3] == ';') {
            const char a = malePismeno(s[i + 1]), b = malePismeno(s[i + 2]);
            if ((a == 'g' || a == 'l') && b == 't') {
                v += a == 'g' ? '>' : '<';
                i += 3;
                continue;
            }
        }
        v += s[i];
    }
    return v;
}

std::string neplatneCislo(std::string_view s) { return "'" + std::string(s) + "' is not a valid floating point value"; }

// Year, month and day separated by '-', each part digits only.
std::optional<platform::TDatumCas> ctiDatum(std::string_view s, int* r = nullptr, int* m = nullptr, int* d = nullptr)
{
    int casti[3] = {};
    int k = 0;
    std::size_t i = 0;
    while (k < 3) {
        std::size_t j = i;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9')
            ++j;
        if (j == i || j - i > 4)
            return std::nullopt;
        casti[k] = std::stoi(std::string(s.substr(i, j - i)));
        ++k;
        if (k < 3) {
            if (j >= s.size() || s[j] != '-')
                return std::nullopt;
            i = j + 1;
        } else if (j != s.size()) {
            return std::nullopt;
        }
    }
    if (r) {
        *r = casti[0];
        *m = casti[1];
        *d = casti[2];
    }
    return platform::encodeDate(casti[0], casti[1], casti[2]);
}

// The local date and time of a UTC instant, by the zone rules in force at that instant.
bool naMistniCas(int r, int m, int d, const platform::TRozlozeni& t, long posunSekund, TPlt& bod)
{
    std::tm utc{};
    utc.tm_year = r - 1900;
    utc.tm_mon = m - 1;
    utc.tm_mday = d;
    utc.tm_hour = t.hodina;
    utc.tm_min = t.minuta;
    utc.tm_sec = t.sekunda;
    std::time_t okamzik = timegm(&utc);
    if (okamzik == static_cast<std::time_t>(-1))
        return false;
    okamzik -= posunSekund;
    std::tm mistni{};
    if (!localtime_r(&okamzik, &mistni))
        return false;
    const auto ld = platform::encodeDate(mistni.tm_year + 1900, mistni.tm_mon + 1, mistni.tm_mday);
    const auto lc = platform::encodeTime(mistni.tm_hour, mistni.tm_min, std::min(mistni.tm_sec, 59));
    if (!ld || !lc)
        return false;
    bod.Datum = *ld;
    bod.Cas = *lc;
    return true;
}

// The date (characters 1 to 10) and time of day (characters 12 to 19) of a GPX time stamp;
// a track point's stamp is UTC and becomes local time by the zone rules at that instant.
bool ctiCas(std::string_view text, bool zUtc, TPlt& bod, std::string& chyba)
{
    text = Orizni(text);
    const std::string_view datum = text.substr(0, 10);
    const std::string_view cas = text.size() > 11 ? text.substr(11, 8) : std::string_view{};
    int r = 0, m = 0, d = 0;
    const std::optional<platform::TDatumCas> den = ctiDatum(datum, &r, &m, &d);
    if (!den) {
        chyba = "'" + std::string(datum) + "' is not a valid date";
        return false;
    }
    const std::optional<platform::TDatumCas> hodiny = platform::parseTime(cas);
    if (!hodiny) {
        chyba = "'" + std::string(cas) + "' is not a valid time";
        return false;
    }
    if (!zUtc) {
        bod.Datum = *den;
        bod.Cas = *hodiny;
        return true;
    }
    if (!naMistniCas(r, m, d, platform::decode(*hodiny), 0, bod)) {
        chyba = "'" + std::string(datum) + "' is not a valid date";
        return false;
    }
    return true;
}

// The scanner's state over one file.
class TCtecka {
public:
    TCtecka(TGpx& gpx, std::string komentar) : gpx_(gpx), komentar_(std::move(komentar)) {}

    // False when a conversion failed; the reason is in chyba.
    bool Znak(char c);
    // What was left open when reading stopped on an error is kept.
    void PonechejOtevrene();
    // Drops the requests of points that were not kept (of a track never closed or replaced),
    // before any of them is touched.
    void VynechejZahozene();

    std::string Chyba;
    int BezPolohy = 0;
    std::vector<TPlt*> BodyBezVysky; // the points whose height the file did not give

private:
    bool Znacka();
    bool KonecBodu();
    bool KonecWaypointu();
    bool Vyska(TPlt& bod);
    void VyprazdniObsah()
    {
        nazev_.clear();
        komentar2_.clear();
        vyska_.clear();
        cas_.clear();
    }

    TGpx& gpx_;
    std::string komentar_;

    std::string znacka_, klic_, hodnota_;
    std::string nazev_, komentar2_, vyska_, cas_;
    double sirka_ = 0, delka_ = 0;
    bool maSirku_ = false, maDelku_ = false; // on the tag being read
    bool polohaBodu_ = false;                // the open point or waypoint had both
    std::unique_ptr<TTrack> track_;
    bool trackJeTrasa_ = false;

public:
    bool BylGpx = false; // a gpx start tag was seen

private:
    bool gpxOtevren_ = false, trackOtevren_ = false, wptOtevren_ = false, bodOtevren_ = false;
    bool vNazvu_ = false, vKomentari_ = false, vVysce_ = false, vCase_ = false;
    bool vZnacce_ = false, meziAtributy_ = false, vUvozovkach_ = false;
};

bool TCtecka::Znak(char c)
{
    if (c == '<') {
        vZnacce_ = true;
        meziAtributy_ = false;
        maSirku_ = maDelku_ = false;
        return true;
    }
    if (c == '>') {
        vZnacce_ = false;
        const bool ok = Znacka();
        znacka_.clear();
        return ok;
    }
    if (vUvozovkach_) {
        if (c == '"') {
            if (klic_ == "lat=" || klic_ == "lon=") {
                const std::optional<double> v = platform::parseDouble(Orizni(hodnota_));
                if (!v) {
                    Chyba = neplatneCislo(hodnota_);
                    return false;
                }
                if (klic_ == "lat=") {
                    sirka_ = *v;
                    maSirku_ = true;
                } else {
                    delka_ = *v;
                    maDelku_ = true;
                }
            }
            vUvozovkach_ = false;
            klic_.clear();
        } else {
            hodnota_ += c;
        }
        return true;
    }
    if (vZnacce_) {
        if (JeMezera(c)) {
            meziAtributy_ = true;
            klic_.clear();
        } else if (!meziAtributy_) {
            znacka_ += malePismeno(c);
        } else if (c == '"') {
            vUvozovkach_ = true;
            hodnota_.clear();
        } else {
            klic_ += malePismeno(c);
        }
        return true;
    }
    const bool bod = wptOtevren_ || bodOtevren_;
    if (vNazvu_ && (bod || trackOtevren_))
        nazev_ += c;
    else if (vKomentari_ && bod)
        komentar2_ += c;
    else if (vVysce_ && bod)
        vyska_ += c;
    else if (vCase_ && bod)
        cas_ += c;
    return true;
}

bool TCtecka::Znacka()
{
    const std::string& z = znacka_;
    const bool samoUzavrena = klic_ == "/";
    if (z == "gpx") {
        gpxOtevren_ = true;
        BylGpx = true;
    } else if (z == "/gpx") {
        gpxOtevren_ = false;
    } else if (!gpxOtevren_) {
        // outside the gpx element nothing counts
    } else if (z == "trkpt" || z == "rtept") {
        if (trackOtevren_) {
            polohaBodu_ = maSirku_ && maDelku_;
            VyprazdniObsah();
            if (samoUzavrena) {
                klic_.clear();
                meziAtributy_ = false;
                return KonecBodu();
            }
            bodOtevren_ = true;
        }
    } else if (z == "/trkpt" || z == "/rtept") {
        if (trackOtevren_ && bodOtevren_)
            return KonecBodu();
    } else if (z == "wpt") {
        polohaBodu_ = maSirku_ && maDelku_;
        VyprazdniObsah();
        if (samoUzavrena) {
            klic_.clear();
            meziAtributy_ = false;
            return KonecWaypointu();
        }
        wptOtevren_ = true;
    } else if (z == "/wpt") {
        if (wptOtevren_)
            return KonecWaypointu();
    } else if (z == "trk" || z == "rte") {
        trackOtevren_ = true;
        trackJeTrasa_ = z == "rte";
        nazev_.clear();
        track_ = std::make_unique<TTrack>();
        track_->Komentar = komentar_;
    } else if (z == "/trk" || z == "/rte") {
        trackOtevren_ = false;
        if (track_ && !track_->empty())
            (z == "/rte" ? gpx_.Routes : gpx_.Tracks).Pridej(track_.release());
        track_.reset();
    } else if (z == "name") {
        vNazvu_ = true;
        nazev_.clear();
    } else if (z == "/name") {
        vNazvu_ = false;
        if (trackOtevren_ && !bodOtevren_ && track_)
            track_->Nazev = nahradEntity(platform::utf8ToCp1250(nazev_));
    } else if (z == "cmt") {
        vKomentari_ = true;
        komentar2_.clear();
    } else if (z == "/cmt") {
        vKomentari_ = false;
    } else if (z == "ele") {
        vVysce_ = true;
        vyska_.clear();
    } else if (z == "/ele") {
        vVysce_ = false;
    } else if (z == "time") {
        vCase_ = true;
        cas_.clear();
    } else if (z == "/time") {
        vCase_ = false;
    }
    return true;
}

bool TCtecka::Vyska(TPlt& bod)
{
    const std::string_view v = Orizni(vyska_);
    if (v.empty()) {
        BodyBezVysky.push_back(&bod);
        return true;
    }
    const std::optional<double> h = platform::parseDouble(v);
    if (!h) {
        Chyba = neplatneCislo(vyska_);
        return false;
    }
    bod.Vyska = std::round(*h);
    return true;
}

bool TCtecka::KonecBodu()
{
    bodOtevren_ = false;
    if (!polohaBodu_) {
        ++BezPolohy;
        return true;
    }
    auto bod = std::make_unique<TPlt>();
    bod->ZemDelka = delka_;
    bod->ZemSirka = sirka_;
    bod->Nazev = nahradEntity(platform::utf8ToCp1250(nazev_));
    bod->Komentar = nahradEntity(platform::utf8ToCp1250(komentar2_));
    if (!Vyska(*bod))
        return false;
    if (!Orizni(cas_).empty() && !ctiCas(cas_, true, *bod, Chyba))
        return false;
    if (track_)
        track_->Pridej(bod.release());
    return true;
}

bool TCtecka::KonecWaypointu()
{
    wptOtevren_ = false;
    if (!polohaBodu_) {
        ++BezPolohy;
        return true;
    }
    auto w = std::make_unique<TWpt>();
    w->ZemDelka = std::round(delka_ * 1e6) / 1e6;
    w->ZemSirka = std::round(sirka_ * 1e6) / 1e6;
    w->Nazev = platform::utf8ToCp1250(nazev_);
    w->Popis = platform::utf8ToCp1250(komentar2_);
    if (!Vyska(*w))
        return false;
    if (!Orizni(cas_).empty() && !ctiCas(cas_, false, *w, Chyba))
        return false;
    gpx_.Wpts.Pridej(w.release());
    return true;
}

void TCtecka::PonechejOtevrene()
{
    if (track_ && !track_->empty())
        (trackJeTrasa_ ? gpx_.Routes : gpx_.Tracks).Pridej(track_.release());
    track_.reset();
}

void TCtecka::VynechejZahozene()
{
    track_.reset();
    std::unordered_set<const TPlt*> drzene;
    for (const TTracks* seznam : {&gpx_.Tracks, &gpx_.Routes})
        for (const TTrack* t : *seznam)
            drzene.insert(t->begin(), t->end());
    drzene.insert(gpx_.Wpts.begin(), gpx_.Wpts.end());
    std::size_t k = 0;
    for (std::size_t i = 0; i < BodyBezVysky.size(); ++i)
        if (drzene.count(BodyBezVysky[i])) {
            BodyBezVysky[k] = BodyBezVysky[i];
            ++k;
        }
    BodyBezVysky.resize(k);
}

} // namespace

bool CtiCasXml(std::string_view text, TPlt& bod, std::string& chyba)
{
    text = Orizni(text);
    int r = 0, m = 0, d = 0;
    const std::string_view datum = text.substr(0, 10);
    const std::optional<platform::TDatumCas> den = ctiDatum(datum, &r, &m, &d);
    if (!den) {
        chyba = "'" + std::string(text) + "' is not a valid date";
        return false;
    }
    if (text.size() <= 10) {
        bod.Datum = *den;
        bod.Cas = 0;
        return true;
    }
    const std::optional<platform::TDatumCas> hodiny =
        text[10] == 'T' ? platform::parseTime(text.substr(11, 8)) : std::nullopt;
    std::string_view zona = text.size() > 19 ? text.substr(19) : std::string_view{};
    if (!zona.empty() && zona.front() == '.') {
        // Fractions of a second are dropped, as the point's time keeps whole seconds.
        std::size_t k = 1;
        while (k < zona.size() && zona[k] >= '0' && zona[k] <= '9')
            ++k;
        zona.remove_prefix(k);
    }
    long posun = 0;
    bool platna = hodiny && text.size() >= 19;
    if (platna && !zona.empty() && zona != "Z") {
        auto cislice = [&](std::size_t i) { return zona[i] >= '0' && zona[i] <= '9' ? zona[i] - '0' : -1; };
        platna = zona.size() == 6 && (zona[0] == '+' || zona[0] == '-') && zona[3] == ':' && cislice(1) >= 0 &&
                 cislice(2) >= 0 && cislice(4) >= 0 && cislice(5) >= 0;
        if (platna)
            posun = (zona[0] == '-' ? -1 : 1) *
                    ((cislice(1) * 10 + cislice(2)) * 3600L + (cislice(4) * 10 + cislice(5)) * 60L);
    }
    if (!platna) {
        chyba = "'" + std::string(text) + "' is not a valid time";
        return false;
    }
    // A stamp without a zone is taken as local time already.
    if (zona.empty()) {
        bod.Datum = *den;
        bod.Cas = *hodiny;
        return true;
    }
    if (!naMistniCas(r, m, d, platform::decode(*hodiny), posun, bod)) {
        chyba = "'" + std::string(text) + "' is not a valid date";
        return false;
    }
    return true;
}

TVysledekGpx NactiZGpx(TGpx& gpx, const std::filesystem::path& soubor, const TSluzbaVysek* sluzba)
{
    TVysledekGpx r;
    std::FILE* f = OtevriKCteni(gpx, soubor, r);
    if (!f)
        return r;
    TCtecka ctecka(gpx, platform::utf8ToCp1250(soubor.filename().string()));
    bool ok = CtiBajty(f, [&](char c) { return ctecka.Znak(c); }, ctecka.Chyba);
    std::fclose(f);
    r.BezPolohy = ctecka.BezPolohy;
    if (ok && !ctecka.BylGpx) {
        ctecka.Chyba = "the file is not a GPX file (it has no gpx element)";
        ok = false;
    }
    if (!ok) {
        // What was read is kept, and its heights are not asked for.
        ctecka.PonechejOtevrene();
        r.Chyba = ctecka.Chyba;
        sluzba = nullptr;
    }
    ctecka.VynechejZahozene();
    DoplnVysky(ctecka.BodyBezVysky, sluzba, r);
    return r;
}
