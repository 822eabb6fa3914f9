// What the main window does through the map view, the itinerary and the elevation profile: the
// binding of the view to its picture and controls, the frames, the lists and the profile drawing.
#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QToolButton>

#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "mapview/Mapa.h"
#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "route/Itinerar.h"
#include "route/Profil.h"
#include "route/Trasa.h"


namespace {

// A scroll bar of the window as the map view sets and reads it.
class TPosuvnikOkna : public TPosuvnikMapy {
public:
    explicit TPosuvnikOkna(QScrollBar* s) : s_(s) {}
    int Min() const override { return s_->minimum(); }
    int Max() const override { return s_->maximum(); }
    int Pozice() const override { return s_->value(); }
    bool Povoleny() const override { return s_->isEnabled(); }
    void NastavMin(int v) override { s_->setMinimum(v); }
    void NastavMax(int v) override { s_->setMaximum(v); }
    void NastavPozici(int v) override
    {
        const QSignalBlocker b(s_);
        s_->setValue(v);
    }
    void Povol(bool ano) override { s_->setEnabled(ano); }

private:
    QScrollBar* s_;
};

class TPopisOkna : public TPopisMapy {
public:
    explicit TPopisOkna(QComboBox* c) : c_(c) {}
    void NastavText(const std::string& text) override { c_->setEditText(platform::cp1250ToQString(text)); }

private:
    QComboBox* c_;
};

class TSeznamMistOkna : public TSeznamMistMapy {
public:
    explicit TSeznamMistOkna(TSeznamRadku* s) : s_(s) {}
    int PocetVybranych() const override { return int(s_->Vybrane().size()); }
    TUzel* VybraneMisto() const override
    {
        const auto v = s_->Vybrane();
        const platform::TRadek* r = v.empty() ? nullptr : s_->Model()->Radek(v.front());
        return r ? static_cast<TUzel*>(r->Data) : nullptr;
    }

private:
    TSeznamRadku* s_;
};

class TZnackaOkna : public TZnackaMapy {
public:
    explicit TZnackaOkna(TKolecko* k) : k_(k) {}
    int Sirka() const override { return k_->width(); }
    int Vyska() const override { return k_->height(); }
    void Presun(int vlevo, int nahore) override { k_->move(vlevo, nahore); }
    void NastavBarvy(TColor vypln, TColor obrys) override
    {
        k_->Vypln = QColor(int(vypln & 0xFF), int((vypln >> 8) & 0xFF), int((vypln >> 16) & 0xFF));
        k_->Obrys = QColor(int(obrys & 0xFF), int((obrys >> 8) & 0xFF), int((obrys >> 16) & 0xFF));
        k_->update();
    }
    void Zobraz(bool ano) override { k_->setVisible(ano); }

private:
    TKolecko* k_;
};

} // namespace

struct TForm1::TVazby {
    explicit TVazby(TForm1& f)
        : vodorovny(f.SBMapaHoriz), svisly(f.SBMapaVert)
          , popis(f.CMeritkoMapy), seznam(f.LVPruchoziMista), znacka(f.PuntikMapa)
    {
    }
    TPosuvnikOkna vodorovny, svisly;
    TPopisOkna popis;
    TSeznamMistOkna seznam;
    TZnackaOkna znacka;
    // Open on the map picture for as long as the view is bound to it.
    std::unique_ptr<QPainter> platno;
};

void TForm1::TSmazVazby::operator()(TVazby* v) const
{
    delete v;
}

void TForm1::vazMapuKOblasti()
{
    novaBitmapaMapy();
    PBMapa->setGeometry(IMapa->rect());
    // Over the country object: its box bounds the view, and its tracks and waypoints are drawn.
    Mapa->Inicializuj(Oblast, Stat, vazby_->platno.get(), &ILItinerar(), 0, 0,
                      IMapa->width(), IMapa->height(), 10, faktorZarizeni(), &vazby_->vodorovny,
                      &vazby_->svisly, &vazby_->popis, &vazby_->seznam, &vazby_->znacka, PrubehOkna());
    Mapa->NastavPosuvniky();
}

void TForm1::novaBitmapaMapy()
{
    if (!vazby_)
        vazby_.reset(new TVazby(*this));
    // The painter must let go of the old picture before it is replaced.
    vazby_->platno.reset();
    IMapa->NastavVelikostBitmapy(IMapa->width(), IMapa->height());
    if (Mapa)
        vazby_->platno = std::make_unique<QPainter>(&IMapa->Bitmapa);
}

void TForm1::kresliSnimek(TTrasa* trasa)
{
    if (!vazby_ || !vazby_->platno)
        return;
    Mapa->Vykresli(trasa, nullptr, true, 2);
}

void TForm1::nactiPosuvnikyMapy()
{
    Mapa->NactiPosuvniky();
}

void TForm1::zobrazTrasuVMape()
{
    Mapa->ZobrazTrasu(Trasa);
}

void TForm1::zobrazCelouMapu()
{
    Mapa->ZobrazCelouMapu();
}

void TForm1::NastavZobrazeniMapy()
{
    const TNastaveniMapy& m = FNast->Mapa;
    Mapa->NastavZobrazeni(m.PesiZnaceni, m.CykloZnaceni, true, m.Meritko, m.CyklisteVitani, m.TuristickeZnamky,
                          &m.Font, m.PodkladNazvu, m.CislaTras, m.BarvaPodkladuNazvu, m.BarvaMista, m.BarvaTrasy,
                          m.SirkaTrasy, m.BarvaStopy, m.SirkaStopy, m.BarvaBodu, m.SirkaBodu,
                          MRezimUprav->isChecked(), MZobrazovatOznaceni->isChecked(), m.StartTrasy, m.StartStopy,
                          m.StoupaniCest, m.Media, false, m.Detail, m.Antialiasing);
}

void TForm1::vyplnSeznamyTrasy(int krok)
{
    const TNastaveniRychlosti& r = FNast->Rychlost;
    TModelRychlosti model;
    model.PoRovine = r.PoRovine;
    model.ZpomaleMoveni = r.Zpomaleni;
    model.MinRychlost = r.MinRychlost;
    model.Zrychleni = r.Zrychleni;
    model.MaxRychlost = r.MaxRychlost;
    model.VlivUnavy = r.VlivUnavy;
    std::vector<platform::TRadek> itinerar, statistika;
    const bool autoNazev = FNast->Itinerar.AutoNazev && !MUpravy->isEnabled();
    VyplnItinerar(*Trasa, &itinerar, Nazvy, &model, statistika, FNast->Itinerar.Nepojmenovane, autoNazev,
                  FNast->Prostredi.ZapisPolohy, PrubehOkna(), krok);
    LVItinerar->Model()->NastavRadky(std::move(itinerar));
    LVStatistika->Model()->NastavRadky(std::move(statistika));
}

void TForm1::smazProfil()
{
    delete Profil;
    Profil = nullptr;
}

void TForm1::obnovProfil(int krok)
{
    smazProfil();
    Profil = new TProfil;
    const TNastaveniProfilu& p = FNast->Profil;
    TPismoProfilu pismo;
    pismo.Font = QFont(platform::cp1250ToQString(p.Font.Nazev), std::max(1, p.Font.Velikost));
    pismo.Barva = p.Font.Barva;
    Profil->NastavZobrazeni(p.CykloZnaceni, p.PesiZnaceni, p.Nazev, p.CyklisteVitani, p.TypMista, p.TypCesty,
                            p.Krivka, p.PodkladNazvu, &pismo, MUpravy->isEnabled(), p.Media, false, true);
    Profil->NastavBarvy(p.Nebe, p.BarvaNebe1, p.BarevnyPrechodNebe ? p.BarvaNebe2 : p.BarvaNebe1, p.Zeme,
                        p.BarvaZeme1, p.BarevnyPrechodZeme ? p.BarvaZeme2 : p.BarvaZeme1, p.BarvaPodkladu,
                        p.BarvaMrizek, p.BarvaOs, p.BarvaKrivky, p.BarvaPodkladuNazvu);
    const double f = faktorZarizeni();
    velikostProfilu_ = PProfil->size();
    std::string textMeritka;
    const int okraj = int(40 * f);
    SBProfilHoriz->setVisible(!p.AutoX);
    SBProfilVert->setVisible(!p.AutoY);
    const double x = p.AutoX ? double(PProfil->width() - (p.AutoY ? 0 : SBProfilVert->sizeHint().width()) - okraj)
                             : p.PomerX;
    const double y = p.AutoY ? double(PProfil->height() - (p.AutoX ? 0 : SBProfilHoriz->sizeHint().height()) - okraj)
                             : p.PomerY;
    // The canvases are opened once the pictures have their sizes, below.
    Profil->NastavOsy(nullptr, nullptr, p.AutoX, p.AutoY, p.MinY, p.MaxY, p.MrizkaX, p.MrizkaY, &textMeritka, f, f,
                      PrubehOkna());
    Profil->SpocitejMeritko(*Trasa, x, y, p.HodnotaMinY, p.HodnotaMaxY);

    const int sirka = int(Profil->VratSirku() + 10 * f);
    const int vyska = int(Profil->VratVysku() + 40 * f);
    IProfil->resize(std::max(1, sirka), std::max(1, vyska));
    IProfil->NastavVelikostBitmapy(IProfil->width(), IProfil->height());
    IMeritkoY->resize(Panel3->width(), IProfil->height());
    IMeritkoY->NastavVelikostBitmapy(IMeritkoY->width(), IMeritkoY->height());
    NastavPosuvnikyProfilu();

    IProfil->hide();
    {
        QPainter platno(&IProfil->Bitmapa);
        QPainter osy(&IMeritkoY->Bitmapa);
        Profil->NastavOsy(&platno, &osy, p.AutoX, p.AutoY, p.MinY, p.MaxY, p.MrizkaX, p.MrizkaY, &textMeritka, f,
                          f, PrubehOkna());
        Profil->Vykresli(&ILItinerar(), IProfil->width(), IProfil->height(), IMeritkoY->width(), krok);
        Profil->NastavOsy(nullptr, nullptr, p.AutoX, p.AutoY, p.MinY, p.MaxY, p.MrizkaX, p.MrizkaY, nullptr, f,
                          f, nullptr);
    }
    CMeritkoProfilu->setEditText(platform::cp1250ToQString(textMeritka));
    IProfil->show();
    IMeritkoY->update();
}
