// The KML reader: a byte scanner over tags (not an XML parser) that knows the few elements a
// line or a point of a placemark needs.
#include "gps/Kml.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gps/CteniSouboru.h"
#include "gps/CteniVysek.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"
#include "platform/Zip.h"

namespace {

double na6Mist(double x) { return std::round(x * 1e6) / 1e6; }

// The element's name of a tag text: lower case, without attributes and without a namespace
// prefix; a self-closing tag keeps its '/' at the end so it opens nothing.
std::string jmenoZnacky(std::string_view tag)
{
    std::size_t k = 0;
    while (k < tag.size() && !JeMezera(tag[k]) && !(tag[k] == '/' && k > 0))
        ++k;
    std::string_view jmeno = tag.substr(0, k);
    const bool konec = !jmeno.empty() && jmeno.front() == '/';
    if (konec)
        jmeno.remove_prefix(1);
    if (const std::size_t dvojtecka = jmeno.find(':'); dvojtecka != std::string_view::npos)
        jmeno.remove_prefix(dvojtecka + 1);
    std::string v = konec ? "/" : "";
    for (char c : jmeno)
        v += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (!konec && !tag.empty() && tag.back() == '/')
        v += '/';
    return v;
}

class TCteckaKml : public TChybaCtecky {
public:
    explicit TCteckaKml(TGpx& gpx) : gpx_(gpx) {}

    bool Znak(char c)
    {
        if (c == '<') {
            vZnacce_ = true;
            tag_.clear();
            return true;
        }
        if (vZnacce_) {
            if (c != '>') {
                tag_ += c;
                return true;
            }
            vZnacce_ = false;
            return Znacka(jmenoZnacky(tag_));
        }
        if (vJmenu_) {
            jmeno_ += c;
            return true;
        }
        if (vTextu_) {
            if (text_.size() < kDelkaTextu)
                text_ += c;
            return true;
        }
        if (!vSouradnicich_ || !dokument_ || !placemark_ || !(bod_ || cara_))
            return true;
        if (!JeMezera(c)) {
            ntice_ += c;
            return true;
        }
        return Ntice();
    }

    void Dokonci()
    {
        if (track_)
            gpx_.Routes.Pridej(track_.release());
        DokonciStopu();
    }

    std::vector<TPlt*> BezVysky;
    int BezPolohy = 0;

private:
    // One number of a tuple into cisla[n]; a fourth number or a text that is none stops.
    bool PridejCislo(std::string_view cast, const std::string& cela, double (&cisla)[3], int& n)
    {
        const std::optional<double> v = n < 3 ? platform::parseDouble(cast) : std::nullopt;
        if (!v)
            return Selze(zpravy_gps::NeniCislo, n < 3 ? cast : std::string_view(cela));
        cisla[n++] = *v;
        return true;
    }

    // "lon,lat" or "lon,lat,alt"; completes a point of the open line.
    bool Ntice()
    {
        if (ntice_.empty())
            return true;
        double cisla[3] = {0, 0, 0};
        int n = 0;
        std::string_view zbytek = ntice_;
        for (;;) {
            const std::size_t carka = zbytek.find(',');
            const std::string_view cast = zbytek.substr(0, carka);
            if (!PridejCislo(cast, ntice_, cisla, n))
                return false;
            if (carka == std::string_view::npos)
                break;
            zbytek.remove_prefix(carka + 1);
        }
        if (n < 2)
            return Selze(zpravy_gps::NeniNtice, ntice_);
        ntice_.clear();
        delka_ = cisla[0];
        sirka_ = cisla[1];
        vyska_ = cisla[2];
        maPolohu_ = true;
        if (cara_ && track_) {
            std::unique_ptr<TPlt> b;
            if (!Bod(b))
                return false;
            track_->Pridej(b.release());
        }
        return true;
    }

    // A recorded track: its "when" stamps go to its points in order; a point without one keeps
    // no time.
    void DokonciStopu()
    {
        if (!stopa_)
            return;
        auto cas = casy_.begin();
        for (TPlt* b : bodyStopy_) {
            if (cas == casy_.end())
                break;
            if (b) {
                b->Datum = cas->Datum;
                b->Cas = cas->Cas;
            }
            ++cas;
        }
        casy_.clear();
        bodyStopy_.clear();
        gpx_.Tracks.Pridej(stopa_.release());
    }

    // "lon lat" or "lon lat alt" of a track's coord element.
    bool Souradnice()
    {
        double cisla[3] = {0, 0, 0};
        int n = 0;
        std::size_t i = 0;
        for (;;) {
            while (i < text_.size() && JeMezera(text_[i]))
                ++i;
            if (i == text_.size())
                break;
            std::size_t j = i;
            while (j < text_.size() && !JeMezera(text_[j]))
                ++j;
            const std::string_view cast = std::string_view(text_).substr(i, j - i);
            if (!PridejCislo(cast, text_, cisla, n))
                return false;
            i = j;
        }
        if (n < 2)
            return Selze(zpravy_gps::NeniNtice, text_);
        delka_ = cisla[0];
        sirka_ = cisla[1];
        vyska_ = cisla[2];
        std::unique_ptr<TPlt> b;
        if (!Bod(b))
            return false;
        // A point left out keeps its place, so that the stamps still go to the right points.
        bodyStopy_.push_back(b.get());
        stopa_->Pridej(b.release());
        return true;
    }

    // The point of the position just read into `b`; left null (and counted) when the position
    // is off the globe. False when the file gives more points than a file may.
    template <class T>
    bool Bod(std::unique_ptr<T>& b)
    {
        if (!PlatnaPoloha(sirka_, delka_)) {
            ++BezPolohy;
            return true;
        }
        if (++bodu_ > MaxBoduSouboru)
            return Selze(zpravy_gps::PrilisBodu, std::to_string(MaxBoduSouboru));
        b = std::make_unique<T>();
        b->ZemDelka = na6Mist(delka_);
        b->ZemSirka = na6Mist(sirka_);
        if (vyska_ == 0)
            BezVysky.push_back(b.get());
        else
            b->Vyska = std::round(vyska_);
        return true;
    }

    std::string Jmeno() const { return TextXmlNaCp1250(jmeno_, kodovani_); }

    bool Znacka(const std::string& z)
    {
        if (z == "?xml") {
            kodovani_ = KodovaniDeklarace(tag_);
        } else if (z == "document" || z == "/document") {
            dokument_ = z == "document";
        } else if (z == "placemark" || z == "/placemark") {
            placemark_ = z == "placemark";
        } else if (z == "point" || z == "/point") {
            bod_ = z == "point";
        } else if (z == "linestring") {
            cara_ = true;
            if (dokument_ && placemark_) {
                Dokonci();
                track_ = std::make_unique<TTrack>();
                track_->Nazev = Jmeno();
            }
        } else if (z == "/linestring") {
            cara_ = false;
            if (dokument_ && placemark_)
                Dokonci();
        } else if (z == "track") {
            // A recorded track (the extension's Track, also each of a MultiTrack) gives a
            // track, named after its placemark.
            if (dokument_ && placemark_) {
                DokonciStopu();
                stopa_ = std::make_unique<TTrack>();
                stopa_->Nazev = Jmeno();
            }
        } else if (z == "/track") {
            DokonciStopu();
        } else if (stopa_ && (z == "coord" || z == "when")) {
            vTextu_ = true;
            text_.clear();
        } else if (stopa_ && vTextu_ && z == "/coord") {
            vTextu_ = false;
            return Souradnice();
        } else if (stopa_ && vTextu_ && z == "/when") {
            vTextu_ = false;
            TPlt cas;
            if (!CtiCasXml(text_, cas, *this))
                return false;
            casy_.push_back(cas);
        } else if (z == "name") {
            vJmenu_ = true;
            jmeno_.clear();
        } else if (z == "/name") {
            vJmenu_ = false;
        } else if (z == "coordinates") {
            vSouradnicich_ = true;
            ntice_.clear();
            maPolohu_ = false;
        } else if (z == "/coordinates") {
            if (vSouradnicich_ && dokument_ && placemark_ && (bod_ || cara_) && !Ntice())
                return false;
            vSouradnicich_ = false;
            ntice_.clear();
            if (dokument_ && placemark_ && bod_ && maPolohu_) {
                std::unique_ptr<TWpt> w;
                if (!Bod(w))
                    return false;
                if (w) {
                    w->Nazev = Jmeno();
                    gpx_.Wpts.Pridej(w.release());
                }
            }
        }
        return true;
    }

    // Longer texts are cut: no stamp or coordinate is that long.
    static constexpr std::size_t kDelkaTextu = 256;

    TGpx& gpx_;
    std::unique_ptr<TTrack> track_;
    std::unique_ptr<TTrack> stopa_;
    std::vector<TPlt> casy_;
    std::vector<TPlt*> bodyStopy_; // the track's points in coord order, null for one left out
    TKodovaniXml kodovani_ = TKodovaniXml::Utf8;
    int bodu_ = 0;
    std::string text_;
    bool vTextu_ = false;
    std::string tag_, jmeno_, ntice_;
    double delka_ = 0, sirka_ = 0, vyska_ = 0;
    bool vZnacce_ = false, vJmenu_ = false, vSouradnicich_ = false, maPolohu_ = false;
    bool dokument_ = false, placemark_ = false, bod_ = false, cara_ = false;
};

} // namespace

TVysledekGpx NactiZKml(TGpx& gpx, const std::filesystem::path& soubor, const TSluzbaVysek* sluzba)
{
    return CtiSouborem<TCteckaKml>(gpx, soubor, sluzba);
}

std::optional<std::string> PrectiDocKml(const std::filesystem::path& soubor, bool& otevreno, std::string& chyba)
{
    otevreno = false;
    std::optional<std::string> data = platform::readFile(soubor);
    if (!data)
        return std::nullopt;
    otevreno = true;
    platform::TZip zip;
    std::optional<std::string> kml;
    const std::size_t max = std::min(MaxDocKml, data->size() * MaxPomerKmz);
    if (zip.Otevri(std::move(*data), chyba))
        kml = zip.Precti("doc.kml", chyba, max);
    if (!kml)
        chyba = soubor.filename().string() + ": " + chyba;
    return kml;
}

TVysledekGpx NactiZKmz(TGpx& gpx, const std::filesystem::path& soubor, const TSluzbaVysek* sluzba)
{
    TVysledekGpx r;
    platform::TBeznySoubor f;
    if (!OtevriKCteni(gpx, f, soubor, r))
        return r;
    std::string archiv;
    TCteckaKml ctecka(gpx);
    bool ok = PrectiCely(f, archiv) || ctecka.Selze(zpravy_gps::NelzeDocist);
    platform::TZip zip;
    std::string chyba;
    const std::size_t velikost = archiv.size();
    // The member is unpacked piece by piece into the scanner, so only the archive itself and
    // what is read from it are held.
    const std::size_t max = std::min(MaxDocKml, velikost * MaxPomerKmz);
    if (ok && !zip.Otevri(std::move(archiv), chyba))
        ok = ctecka.Selze(zpravy_gps::NeniKmz);
    else if (ok && !zip.Obsahuje("doc.kml"))
        ok = ctecka.Selze(zpravy_gps::BezDocKml);
    else if (ok && zip.Velikost("doc.kml").value_or(0) > max)
        ok = ctecka.Selze(zpravy_gps::VelkyDocKml, std::to_string(max));
    if (ok) {
        bool skenerSelhal = false;
        ok = zip.Rozbal(
            "doc.kml",
            [&](std::string_view kus) {
                for (const char c : kus)
                    if (!ctecka.Znak(c)) {
                        skenerSelhal = true;
                        return false;
                    }
                return true;
            },
            max, chyba);
        if (!ok && !skenerSelhal)
            ctecka.Selze(zpravy_gps::PoskozenyKmz);
    }
    DokonciCteni(ctecka, ok, sluzba, r);
    r.BezPolohy = ctecka.BezPolohy;
    if (!ok)
        r.Zprava = ctecka.Zprava;
    return r;
}
