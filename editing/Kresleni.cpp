// Drawing a path on the map.
#include "editing/Kresleni.h"

#include <cmath>

#include "model/Hrana.h"
#include "model/Uzel.h"
#include "platform/CislaZobrazeni.h"

// Builds one path in cesta_: PridejBod adds to it only after Zacni has opened it, and Ukonci
// closes it and moves it out to the caller. After that cesta_ is null, so the Zrus run by the
// destructor or the next Zacni leaves a finished path alone.
double ZaokrouhliSouradnici(double hodnota) { return platform::ZaokrouhliNaDesetiny(hodnota, 6); }

double DalsiVzdalenost(double dosud, double krok) { return platform::ZaokrouhliNaDesetiny(dosud + krok, 3); }

TKresleniCesty::~TKresleniCesty() { Zrus(); }

void TKresleniCesty::Zrus()
{
    // The start place must forget the path before reset() destroys it, or it could keep a pointer
    // to freed memory.
    if (cesta_ && cesta_->Uzel1)
        cesta_->Uzel1->OdstranHranu(cesta_.get());
    cesta_.reset();
}

void TKresleniCesty::Zacni(TUzel* misto)
{
    Zrus();
    if (!misto)
        return;
    cesta_ = std::make_unique<THrana>();
    cesta_->Profil->SmazVse();
    cesta_->Tvar->SmazVse();
    cesta_->NastavUzel(1, misto);
    cesta_->IDUzlu1 = misto->ID;
}

void TKresleniCesty::PridejBod(double delka, double sirka, double vzdalenost)
{
    if (!cesta_)
        return;
    cesta_->Tvar->Pridej(ZaokrouhliSouradnici(delka), ZaokrouhliSouradnici(sirka));
    // One profile point goes in with each shape point, so an index means the same click in both
    // lists.
    cesta_->Profil->Pridej(vzdalenost, 0);
}

void OdstranNuloveVysky(THrana& cesta)
{
    auto zbyle = std::make_unique<TBody>();
    const auto body = cesta.Profil->Body();
    // Heights 312, 0, 298 leave two points; each keeps its flag, read by its old index.
    for (std::size_t i = 0; i < body.size(); ++i)
        if (body[i]->y != 0)
            zbyle->Pridej(body[i]->x, body[i]->y, cesta.Profil->VratPriznak(i));
    cesta.Profil = std::move(zbyle);
}

std::unique_ptr<THrana> TKresleniCesty::Ukonci(TUzel* misto, double vzdalenost, const TVyskyBodu& vysky)
{
    if (!cesta_ || !misto)
        return nullptr;
    THrana& h = *cesta_;
    h.Delka = vzdalenost;
    h.NastavUzel(2, misto);
    h.IDUzlu2 = misto->ID;
    h.Uzel1->PridejHranu(&h);
    misto->PridejHranu(&h);
    if (vysky && h.Tvar->VratPocet() > 0) {
        std::vector<std::pair<double, double>> polohy;
        for (const TBod* b : h.Tvar->Body())
            polohy.emplace_back(b->x, b->y);
        const std::vector<std::optional<double>> v = vysky(polohy);
        auto profil = h.Profil->Body();
        // Heights are matched by index; a missing or non-finite answer leaves 0, and that point is
        // then dropped.
        for (std::size_t i = 0; i < v.size() && i < profil.size(); ++i)
            if (v[i] && std::isfinite(*v[i]))
                profil[i]->y = *v[i];
    }
    OdstranNuloveVysky(h);
    return std::move(cesta_);
}
