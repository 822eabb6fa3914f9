// The OziExplorer track reader: a byte scanner over the comma-separated lines of the file.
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

class TCteckaPlt {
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

    std::string Chyba;
    std::vector<TPlt*> BezVysky;

private:
    bool Cislo(double& cil)
    {
        const std::optional<double> v = platform::parseDouble(text_);
        if (!v) {
            Chyba = "'" + text_ + "' is not a valid floating point value";
            return false;
        }
        cil = *v;
        return true;
    }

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
    std::string text_;
    int radek_ = 1;
    int pole_ = 1;
    double sirka_ = 0, delka_ = 0, vyska_ = 0;
};

} // namespace

TVysledekGpx NactiZPlt(TGpx& gpx, const std::filesystem::path& soubor, const TSluzbaVysek* sluzba)
{
    TVysledekGpx r;
    std::FILE* f = std::fopen(soubor.c_str(), "rb");
    if (!f)
        return r;
    r.Otevreno = true;
    gpx.Tracks.SmazVse();
    gpx.Routes.SmazVse();
    gpx.Wpts.SmazVse();

    TCteckaPlt ctecka(gpx);
    const bool ok = CtiBajty(f, [&](char c) { return ctecka.Znak(c); }, ctecka.Chyba);
    std::fclose(f);
    ctecka.Dokonci();
    if (!ok) {
        // What was read is kept, and its heights are not asked for.
        r.Chyba = ctecka.Chyba;
        sluzba = nullptr;
    }
    DoplnVysky(ctecka.BezVysky, sluzba, r);
    return r;
}
