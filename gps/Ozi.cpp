// The OziExplorer readers: byte scanners over the comma-separated lines of the files.
#include "gps/Ozi.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "gps/CteniSouboru.h"
#include "gps/CteniVysek.h"
#include "platform/Cisla.h"

namespace {

double na6Mist(double x) { return std::round(x * 1e6) / 1e6; }

// What both line scanners share: the field being read, its place and the conversion of it.
class TRadkyOzi : public TChybaCtecky {
public:
    std::vector<TPlt*> BezVysky;
    int BezPolohy = 0;

protected:
    bool Cislo(double& cil) { return TChybaCtecky::Cislo(text_, cil); }
    // Whether the point of this position is kept: one off the globe is left out and counted;
    // false (the reading stops) beyond the most points a file may give.
    bool Prijmi(double sirka, double delka, bool& prijat)
    {
        prijat = PlatnaPoloha(sirka, delka);
        if (!prijat) {
            ++BezPolohy;
            return true;
        }
        return ++bodu_ <= MaxBoduSouboru || Selze(zpravy_gps::PrilisBodu, std::to_string(MaxBoduSouboru));
    }

    std::string text_;
    int bodu_ = 0;
    int radek_ = 1;
    int pole_ = 1;
};

class TCteckaPlt : public TRadkyOzi {
public:
    explicit TCteckaPlt(TGpx& gpx) : gpx_(gpx) {}

    // False when a field does not convert; Chyba says why.
    bool Znak(char c)
    {
        if (c == '\n') {
            ++radek_;
            pole_ = 1;
            text_.clear();
            return true;
        }
        if (c == ' ')
            return true;
        if (c != ',' && c != '\t') {
            text_ += c;
            return true;
        }
        const bool ok = radek_ < 7 || pole_ > 5 || Pole();
        ++pole_;
        text_.clear();
        return ok;
    }

    // Hands the open track to the TGpx.
    void Dokonci()
    {
        if (track_)
            gpx_.Tracks.Pridej(track_.release());
    }

private:
    bool Pole()
    {
        switch (pole_) {
        case 1:
            return Cislo(sirka_);
        case 2:
            return Cislo(delka_);
        case 3:
            if (text_ == "1" || radek_ == 7) {
                Dokonci();
                track_ = std::make_unique<TTrack>();
            }
            return true;
        case 4:
            if (!Cislo(vyska_))
                return false;
            vyska_ = vyska_ == -777 ? 0 : vyska_ * 0.3048;
            return true;
        default: {
            double den = 0;
            if (!Cislo(den))
                return false;
            bool prijat = false;
            if (!Prijmi(sirka_, delka_, prijat))
                return false;
            if (!track_)
                track_ = std::make_unique<TTrack>();
            if (!prijat)
                return true;
            auto b = std::make_unique<TPlt>();
            b->ZemSirka = na6Mist(sirka_);
            b->ZemDelka = na6Mist(delka_);
            b->Datum = std::floor(den);
            b->Cas = den - b->Datum;
            if (vyska_ > 0)
                b->Vyska = std::round(vyska_);
            else
                BezVysky.push_back(b.get());
            track_->Pridej(b.release());
            return true;
        }
        }
    }

    TGpx& gpx_;
    std::unique_ptr<TTrack> track_;
    double sirka_ = 0, delka_ = 0, vyska_ = 0;
};

class TCteckaWpt : public TRadkyOzi {
public:
    explicit TCteckaWpt(TGpx& gpx) : gpx_(gpx) {}

    bool Znak(char c)
    {
        if (c == '\n') {
            const bool ok = Radek();
            ++radek_;
            pole_ = 1;
            text_.clear();
            return ok;
        }
        if (c == ' ' && text_.empty())
            return true;
        if (c != ',' && c != '\t') {
            text_ += static_cast<unsigned char>(c) == 209 ? ',' : c;
            return true;
        }
        const bool ok = radek_ < 5 || Pole();
        ++pole_;
        text_.clear();
        return ok;
    }

    // A last line without a line feed still counts.
    void Dokonci() { (void)Radek(); }

private:
    bool Pole()
    {
        switch (pole_) {
        case 2:
            bod_ = std::make_unique<TWpt>();
            while (!text_.empty() && text_.back() == ' ')
                text_.pop_back();
            bod_->Nazev = text_;
            return true;
        case 3:
            return Cislo(sirka_);
        case 4:
            if (!Cislo(delka_))
                return false;
            bod_->ZemSirka = sirka_;
            bod_->ZemDelka = delka_;
            return true;
        case 11:
            bod_->Popis = text_;
            return true;
        case 15: {
            double stopy = 0;
            if (!Cislo(stopy))
                return false;
            vyska_ = stopy == -777 ? 0 : std::round(stopy * 0.3048);
            return true;
        }
        default:
            return true;
        }
    }

    // A data line that reached its longitude makes a waypoint, unless its position is off the
    // globe; false beyond the most points a file may give.
    bool Radek()
    {
        bool prijat = false;
        if (bod_ && pole_ > 4 && !Prijmi(sirka_, delka_, prijat))
            return false;
        if (prijat) {
            if (vyska_ != 0)
                bod_->Vyska = vyska_;
            else
                BezVysky.push_back(bod_.get());
            gpx_.Wpts.Pridej(bod_.release());
        }
        bod_.reset();
        vyska_ = 0;
        return true;
    }

    TGpx& gpx_;
    std::unique_ptr<TWpt> bod_;
    double sirka_ = 0, delka_ = 0, vyska_ = 0;
};

} // namespace

TVysledekGpx NactiZPlt(TGpx& gpx, const std::filesystem::path& soubor, const TSluzbaVysek* sluzba)
{
    return CtiSouborem<TCteckaPlt>(gpx, soubor, sluzba);
}

TVysledekGpx NactiZWpt(TGpx& gpx, const std::filesystem::path& soubor, const TSluzbaVysek* sluzba)
{
    return CtiSouborem<TCteckaWpt>(gpx, soubor, sluzba);
}
