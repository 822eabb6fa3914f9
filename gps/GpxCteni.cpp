// The GPX reader's byte scanner and the conversions of its texts.
#include "gps/GpxCteni.h"

#include <cmath>
#include <ctime>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "gps/CteniSouboru.h"
#include "gps/CteniVysek.h"
#include "gps/Vysky.h"
#include "platform/Cisla.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"

namespace {

char malePismeno(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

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
bool ctiCas(std::string_view text, bool zUtc, TPlt& bod, TChybaCtecky& chyba)
{
    text = Orizni(text);
    const std::string_view datum = text.substr(0, 10);
    const std::string_view cas = text.size() > 11 ? text.substr(11, 8) : std::string_view{};
    int r = 0, m = 0, d = 0;
    const std::optional<platform::TDatumCas> den = ctiDatum(datum, &r, &m, &d);
    if (!den)
        return chyba.Selze(zpravy_gps::NeniDatum, datum);
    const std::optional<platform::TDatumCas> hodiny = platform::parseTime(cas);
    if (!hodiny)
        return chyba.Selze(zpravy_gps::NeniCas, cas);
    if (!zUtc) {
        bod.Datum = *den;
        bod.Cas = *hodiny;
        return true;
    }
    if (!naMistniCas(r, m, d, platform::decode(*hodiny), 0, bod))
        return chyba.Selze(zpravy_gps::NeniDatum, datum);
    return true;
}

// The scanner's state over one file.
class TCtecka : public TChybaCtecky {
public:
    TCtecka(TGpx& gpx, std::string komentar) : gpx_(gpx), komentar_(std::move(komentar)) {}

    // False when a conversion failed; the reason is in Chyba.
    bool Znak(char c);
    // At the end of the bytes: false with the reason when the file ends inside an element.
    bool Konec();
    // What was left open when reading stopped on an error is kept.
    void PonechejOtevrene();
    // Drops the requests of points that were not kept (of a track never closed or replaced),
    // before any of them is touched.
    void VynechejZahozene();

    int BezPolohy = 0;
    std::vector<TPlt*> BodyBezVysky; // the points whose height the file did not give

private:
    bool Znacka();
    bool Atribut();
    bool KonecBodu();
    bool KonecWaypointu();
    bool Vyska(TPlt& bod);
    bool DalsiBod()
    {
        return ++bodu_ <= MaxBoduSouboru || Selze(zpravy_gps::PrilisBodu, std::to_string(MaxBoduSouboru));
    }
    std::string Text(const std::string& s) const { return TextXmlNaCp1250(s, kodovani_); }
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
    TKodovaniXml kodovani_ = TKodovaniXml::Utf8;
    int bodu_ = 0;

public:
    bool BylGpx = false; // a gpx start tag was seen

private:
    bool gpxOtevren_ = false, trackOtevren_ = false, wptOtevren_ = false, bodOtevren_ = false;
    bool vNazvu_ = false, vKomentari_ = false, vVysce_ = false, vCase_ = false;
    bool vZnacce_ = false, meziAtributy_ = false, poMezere_ = false, hodnotaSeBere_ = false;
    char uvozovka_ = 0; // the quote of the attribute value being read, 0 outside one
};

bool TCtecka::Znak(char c)
{
    if (uvozovka_) {
        // An attribute value ends only at its own quote; '<' and '>' belong to it.
        if (c != uvozovka_) {
            if (hodnotaSeBere_)
                hodnota_ += c;
            return true;
        }
        uvozovka_ = 0;
        const bool ok = Atribut();
        klic_.clear();
        return ok;
    }
    if (c == '<') {
        vZnacce_ = true;
        meziAtributy_ = false;
        poMezere_ = false;
        klic_.clear();
        maSirku_ = maDelku_ = false;
        return true;
    }
    if (c == '>') {
        vZnacce_ = false;
        const bool ok = Znacka();
        znacka_.clear();
        return ok;
    }
    if (vZnacce_) {
        if (JeMezera(c)) {
            meziAtributy_ = true;
            poMezere_ = true;
        } else if (!meziAtributy_) {
            znacka_ += malePismeno(c);
        } else if ((c == '"' || c == '\'') && !klic_.empty() && klic_.back() == '=') {
            // Only the point's own tag places it: lat and lon of the elements inside a point
            // (a log entry's, an extension's) are not its position.
            uvozovka_ = c;
            hodnota_.clear();
            hodnotaSeBere_ = ((klic_ == "lat=" || klic_ == "lon=") &&
                              (znacka_ == "trkpt" || znacka_ == "rtept" || znacka_ == "wpt")) ||
                             (klic_ == "encoding=" && znacka_ == "?xml");
        } else {
            // Blanks may stand around '='; after a blank anything else starts the next name.
            if (poMezere_ && c != '=' && (klic_.empty() || klic_.back() != '='))
                klic_.clear();
            poMezere_ = false;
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

bool TCtecka::Atribut()
{
    if (!hodnotaSeBere_)
        return true;
    if (klic_ == "encoding=") {
        kodovani_ = KodovaniPodleJmena(Orizni(hodnota_));
        return true;
    }
    double v = 0;
    if (!Cislo(hodnota_, v))
        return false;
    if (klic_ == "lat=") {
        sirka_ = v;
        maSirku_ = true;
    } else {
        delka_ = v;
        maDelku_ = true;
    }
    return true;
}

bool TCtecka::Konec()
{
    if (!gpxOtevren_)
        return true;
    if (trackOtevren_)
        return Selze(trackJeTrasa_ ? zpravy_gps::KonecVTrase : zpravy_gps::KonecVTracku);
    return Selze(wptOtevren_ ? zpravy_gps::KonecVeWaypointu : zpravy_gps::KonecVGpx);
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
            track_->Nazev = Text(nazev_);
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
    double h = 0;
    if (!Cislo(vyska_, h))
        return false;
    bod.Vyska = std::round(h);
    return true;
}

bool TCtecka::KonecBodu()
{
    bodOtevren_ = false;
    if (!polohaBodu_ || !PlatnaPoloha(sirka_, delka_)) {
        ++BezPolohy;
        return true;
    }
    if (!DalsiBod())
        return false;
    auto bod = std::make_unique<TPlt>();
    bod->ZemDelka = delka_;
    bod->ZemSirka = sirka_;
    bod->Nazev = Text(nazev_);
    bod->Komentar = Text(komentar2_);
    if (!Vyska(*bod))
        return false;
    if (!Orizni(cas_).empty() && !ctiCas(cas_, true, *bod, *this))
        return false;
    if (track_)
        track_->Pridej(bod.release());
    return true;
}

bool TCtecka::KonecWaypointu()
{
    wptOtevren_ = false;
    if (!polohaBodu_ || !PlatnaPoloha(sirka_, delka_)) {
        ++BezPolohy;
        return true;
    }
    if (!DalsiBod())
        return false;
    auto w = std::make_unique<TWpt>();
    w->ZemDelka = std::round(delka_ * 1e6) / 1e6;
    w->ZemSirka = std::round(sirka_ * 1e6) / 1e6;
    w->Nazev = Text(nazev_);
    w->Popis = Text(komentar2_);
    if (!Vyska(*w))
        return false;
    if (!Orizni(cas_).empty() && !ctiCas(cas_, false, *w, *this))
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

bool CtiCasXml(std::string_view text, TPlt& bod, TChybaCtecky& chyba)
{
    text = Orizni(text);
    int r = 0, m = 0, d = 0;
    const std::string_view datum = text.substr(0, 10);
    const std::optional<platform::TDatumCas> den = ctiDatum(datum, &r, &m, &d);
    if (!den)
        return chyba.Selze(zpravy_gps::NeniDatum, text);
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
    if (!platna)
        return chyba.Selze(zpravy_gps::NeniCas, text);
    // A stamp without a zone is taken as local time already.
    if (zona.empty()) {
        bod.Datum = *den;
        bod.Cas = *hodiny;
        return true;
    }
    if (!naMistniCas(r, m, d, platform::decode(*hodiny), posun, bod))
        return chyba.Selze(zpravy_gps::NeniDatum, text);
    return true;
}

TVysledekGpx NactiZGpx(TGpx& gpx, const std::filesystem::path& soubor, const TSluzbaVysek* sluzba)
{
    TVysledekGpx r;
    platform::TBeznySoubor f;
    if (!OtevriKCteni(gpx, f, soubor, r))
        return r;
    TCtecka ctecka(gpx, platform::utf8ToCp1250(soubor.filename().string()));
    bool ok = CtiBajtySouboru(f, [&](char c) { return ctecka.Znak(c); }, ctecka);
    r.BezPolohy = ctecka.BezPolohy;
    if (ok && !ctecka.BylGpx)
        ok = ctecka.Selze(zpravy_gps::NeniGpx);
    else if (ok)
        ok = ctecka.Konec();
    if (!ok) {
        // What was read is kept, and its heights are not asked for.
        ctecka.PonechejOtevrene();
        r.Chyba = ctecka.Chyba;
        r.Zprava = ctecka.Zprava;
        sluzba = nullptr;
    }
    ctecka.VynechejZahozene();
    DoplnVysky(ctecka.BodyBezVysky, sluzba, r);
    return r;
}
