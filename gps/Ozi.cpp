// The OziExplorer readers: byte scanners over the comma-separated lines of the files.
#include "gps/Ozi.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "gps/CteniVysek.h"
#include "platform/Cisla.h"

namespace {

double na6Mist(double x) { return std::round(x * 1e6) / 1e6; }

// What both line scanners share: the field being read, its place and the conversion of it.
class TRadkyOzi {
public:
    std::string Chyba;
    std::vector<TPlt*> BezVysky;

protected:
    bool Cislo(double& cil) { return CtiCislo(text_, cil, Chyba); }

    std::string text_;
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
            auto b = std::make_unique<TPlt>();
            b->ZemSirka = na6Mist(sirka_);
            b->ZemDelka = na6Mist(delka_);
            b->Datum = std::floor(den);
            b->Cas = den - b->Datum;
            if (vyska_ > 0)
                b->Vyska = std::round(vyska_);
            else
                BezVysky.push_back(b.get());
            if (!track_)
                track_ = std::make_unique<TTrack>();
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
            Radek();
            ++radek_;
            pole_ = 1;
            text_.clear();
            return true;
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
    void Dokonci() { Radek(); }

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

    // A data line that reached its longitude makes a waypoint.
    void Radek()
    {
        if (bod_ && pole_ > 4) {
            if (vyska_ != 0)
                bod_->Vyska = vyska_;
            else
                BezVysky.push_back(bod_.get());
            gpx_.Wpts.Pridej(bod_.release());
        }
        bod_.reset();
        vyska_ = 0;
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
