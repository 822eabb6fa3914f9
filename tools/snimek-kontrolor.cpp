// Renders the map checker window after a run over a generated area with a few faults put into
// it (a path of no length, one too long, a steep profile, a duplicate path, a place without a
// kind and two places at one spot, a medium no place lists) into the picture OUT.png.
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "app/Kontrolor.h"
#include "app/Unit1Seznamy.h"
#include "model/Data.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "tools/Snimek.h"

int main(int argc, char** argv)
{
    const auto argumenty = CtiArgumentySnimku(argc, argv);
    if (!argumenty)
        return 2;
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    TOblast* o = OknoSOblastiSnimku(tmp, 400);
    if (!o || !FKontrolor)
        return 1;

    std::vector<THrana*> cesty;
    for (THrana* h = o->Hrany->VratPrvni(); h; h = o->Hrany->VratDalsi())
        cesty.push_back(h);
    std::vector<TUzel*> mista;
    for (TUzel* u = o->Uzly->VratPrvni(); u; u = o->Uzly->VratDalsi())
        mista.push_back(u);
    if (cesty.size() < 10 || mista.size() < 10)
        return 1;
    // The generator's profiles hold points at both end places, which the slope rule reads as a
    // climb over no distance: the picture shows the area without them.
    for (THrana* h : cesty) {
        std::vector<TBod> body;
        for (const TBod* b : h->Profil->Body())
            if (b->x > 0 && b->x < h->Delka)
                body.push_back(*b);
        h->Profil->SmazVse();
        for (const TBod& b : body)
            h->Profil->Pridej(b.x, b.y);
    }
    cesty[1]->Delka = 0;
    cesty[3]->Delka = 14.2;
    cesty[5]->Profil->SmazVse();
    cesty[5]->Profil->Pridej(cesty[5]->Delka / 2, cesty[5]->VratUzel(1)->Vyska + 400);
    // A second path of the same kind beside path 7.
    THrana* dvojce = cesty[7]->VytvorKopii();
    dvojce->ID = o->Hrany->ZjistiNejvyssiID(nullptr) + 1;
    dvojce->NastavUzel(1, cesty[7]->VratUzel(2));
    dvojce->NastavUzel(2, cesty[7]->VratUzel(1));
    dvojce->VratUzel(1)->PridejHranu(dvojce);
    dvojce->VratUzel(2)->PridejHranu(dvojce);
    o->Hrany->Pridej(dvojce);
    mista[2]->Druh = 0;
    mista[4]->ZemDelka = mista[3]->ZemDelka + 0.0001;
    mista[4]->ZemSirka = mista[3]->ZemSirka;
    auto* medium = new TData;
    medium->ID = 900;
    medium->Nazev = "rozhledna.jpg";
    o->Media->Pridej(medium);

    TFKontrolor* f = FKontrolor;
    f->Priprav(o, Form1->Stat, &Form1->Nazvy);
    f->resize(900, 440);
    f->show();
    QApplication::processEvents();
    f->BKontrolaClick();
    f->LVChyby->RozsirSloupceNaObsah();
    f->LVChyby->Vyber(0);
    QApplication::processEvents();
    const bool ok = f->grab().save(argumenty->vystup);
    std::printf("%s: %d rows\n", argumenty->vystup.toLocal8Bit().constData(), f->LVChyby->Model()->VratPocet());
    f->hide();
    delete Form1;
    return ok ? 0 : 1;
}
