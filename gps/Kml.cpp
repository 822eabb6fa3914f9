// The KML reader: a byte scanner over tags (not an XML parser) that knows the few elements a
// line or a point of a placemark needs.
#include "gps/Kml.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

class TCteckaKml {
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

    std::string Chyba;
    std::vector<TPlt*> BezVysky;

private:
    // One number of a tuple into cisla[n]; a fourth number or a text that is none stops.
    bool PridejCislo(std::string_view cast, const std::string& cela, double (&cisla)[3], int& n)
    {
        const std::optional<double> v = n < 3 ? platform::parseDouble(cast) : std::nullopt;
        if (!v) {
            Chyba = "'" + std::string(n < 3 ? cast : std::string_view(cela)) + "' is not a valid floating point value";
            return false;
        }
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
        if (n < 2) {
            Chyba = "'" + ntice_ + "' is not a valid coordinate tuple";
            return false;
        }
        ntice_.clear();
        delka_ = cisla[0];
        sirka_ = cisla[1];
        vyska_ = cisla[2];
        maPolohu_ = true;
        if (cara_ && track_)
            track_->Pridej(Bod(new TPlt));
        return true;
    }

    // A recorded track: its "when" stamps go to its points in order; a point without one keeps
    // no time.
    void DokonciStopu()
    {
        if (!stopa_)
            return;
        auto cas = casy_.begin();
        for (TPlt* b : *stopa_) {
            if (cas == casy_.end())
                break;
            b->Datum = cas->Datum;
            b->Cas = cas->Cas;
            ++cas;
        }
        casy_.clear();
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
        if (n < 2) {
            Chyba = "'" + text_ + "' is not a valid coordinate tuple";
            return false;
        }
        delka_ = cisla[0];
        sirka_ = cisla[1];
        vyska_ = cisla[2];
        stopa_->Pridej(Bod(new TPlt));
        return true;
    }

    template <class T>
    T* Bod(T* b)
    {
        b->ZemDelka = na6Mist(delka_);
        b->ZemSirka = na6Mist(sirka_);
        if (vyska_ == 0)
            BezVysky.push_back(b);
        else
            b->Vyska = std::round(vyska_);
        return b;
    }

    bool Znacka(const std::string& z)
    {
        if (z == "document" || z == "/document") {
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
                track_->Nazev = platform::utf8ToCp1250(jmeno_);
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
                stopa_->Nazev = platform::utf8ToCp1250(jmeno_);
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
            if (!CtiCasXml(text_, cas, Chyba))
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
                TWpt* w = Bod(new TWpt);
                w->Nazev = platform::utf8ToCp1250(jmeno_);
                gpx_.Wpts.Pridej(w);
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
    if (zip.Otevri(std::move(*data), chyba))
        kml = zip.Precti("doc.kml", chyba);
    if (!kml)
        chyba = soubor.filename().string() + ": " + chyba;
    return kml;
}

TVysledekGpx NactiZKmz(TGpx& gpx, const std::filesystem::path& soubor, const TSluzbaVysek* sluzba)
{
    TVysledekGpx r;
    std::optional<std::string> kml = PrectiDocKml(soubor, r.Otevreno, r.Chyba);
    if (!r.Otevreno)
        return r;
    gpx.Tracks.SmazVse();
    gpx.Routes.SmazVse();
    gpx.Wpts.SmazVse();
    if (!kml)
        return r;
    TCteckaKml ctecka(gpx);
    bool ok = true;
    for (std::size_t i = 0; i < kml->size() && ok; ++i)
        ok = ctecka.Znak((*kml)[i]);
    DokonciCteni(ctecka, ok, sluzba, r);
    return r;
}
