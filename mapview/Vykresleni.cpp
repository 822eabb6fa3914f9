// One frame of the map view: background, level of detail, the layers in their fixed order, place
// symbols, the visible path segments and drawn places for the hit tests, the clicked-point
// marker, the scale text, the web caption and the marker over the selected passing place.
#include "mapview/Mapa.h"

#include <algorithm>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include "mapview/Piktogramy.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "model/Trasa.h"
#include "settings/Nastaveni.h"

bool TMapa::JeTiskarna() const
{
    return Platno && Platno->device() && Platno->device()->devType() == QInternal::Printer;
}

TObdelnikMapy TMapa::ViditelnyObdelnik() const
{
    TObdelnikMapy b;
    b.W = DelkaVlevo;
    b.E = DelkaVlevo + SirkaPlatna / PixeluNaStupenX;
    b.N = SirkaNahore;
    b.S = SirkaNahore - VyskaPlatna / PixeluNaStupenY;
    return b;
}

int TMapa::SpocitejUroven()
{
    double hustota = 0;
    if (Oblast && Oblast->Hrany)
        hustota = HustotaCest(Oblast->Hrany->VratPocet(), Oblast->Vychod, Oblast->Zapad,
                              Oblast->Sever, Oblast->Jih);
    return SpocitejUrovenDetailu(PixeluNaStupenX, Detail, Faktor, hustota);
}

void TMapa::VykresliPozadi()
{
    if (!Platno)
        return;
    Platno->fillRect(0, 0, SirkaPlatna, VyskaPlatna, BarvaQt(BarvaPozadi));
}

void TMapa::VykresliSymbolyMist(int maxDulezitost)
{
    if (!Platno || !ObrazkyMist || !Oblast)
        return;
    const TObdelnikMapy b = ViditelnyObdelnik();
    const TMrizkaMapy& mrizka = Mrizka();
    const int pulW = ObrazkyMist->Sirka() / 2, pulH = ObrazkyMist->Vyska() / 2;
    for (int i : mrizka.MistaVObdelniku(b.W, b.E, b.S, b.N)) {
        const TUzel* u = mrizka.Misto(i);
        if (u->Dulezitost > maxDulezitost)
            continue;
        if (u->Druh == 21 && !RezimUprav)
            continue;
        if (!(b.W < u->ZemDelka && u->ZemDelka < b.E && b.S < u->ZemSirka && u->ZemSirka < b.N))
            continue;
        if (u->JeSkrytyDruh())
            continue;
        if (u->Druh == 81 && !TuristickeZnamky)
            continue;
        const int x = int(std::trunc(PocatekX + (u->ZemDelka - b.W) * PixeluNaStupenX));
        const int y = int(std::trunc(PocatekY + (b.N - u->ZemSirka) * PixeluNaStupenY));
        ObrazkyMist->Nakresli(*Platno, x - pulW, y - pulH, u->Druh);
    }
}

void TMapa::NaplnZobrazenaMista()
{
    SmazUzlyMapy();
    if (!Oblast)
        return;
    // The canvas in degrees, a pixel wider on each side; the pixel test below is exact.
    double zapad, sever, vychod, jih;
    PrevedNaSouradnice(-1, -1, zapad, sever);
    PrevedNaSouradnice(SirkaPlatna + 1, VyskaPlatna + 1, vychod, jih);
    const TMrizkaMapy& mrizka = Mrizka();
    const std::vector<int>& kandidati = mrizka.MistaVObdelniku(zapad, vychod, jih, sever);
    for (std::size_t j = 0; j < kandidati.size(); ++j) {
        // Places lie scattered in memory; asking for a later one early overlaps the waits.
        if (j + 16 < kandidati.size())
            __builtin_prefetch(&mrizka.Misto(kandidati[j + 16])->ZemDelka);
        TUzel* u = mrizka.Misto(kandidati[j]);
        // The kind lies beside the position; the path list is read only for hidden kinds.
        if (u->JeSkrytyDruh() && u->VratPocetHran() == 0)
            continue;
        int x, y;
        PrevedNaPixely(u->ZemDelka, u->ZemSirka, x, y);
        if (1 <= x && x < SirkaPlatna && 1 <= y && y < VyskaPlatna)
            UzlyMapy.push_back({y, x, u});
    }
}

void TMapa::NaplnUsekyCest(int uroven, const TTrasa* trasa)
{
    if (!Oblast)
        return;
    const TObdelnikMapy b = ViditelnyObdelnik();
    const double k = PixeluNaStupenX, k2 = PixeluNaStupenY;
    const double x0 = PocatekX, y0 = PocatekY;
    // Sorted IDs: asked for every path below the level, a few hundred stay in the cache.
    std::vector<int> naTrase;
    if (trasa && trasa->Hrany)
        for (const THrana* h : CestyTrasy(*trasa))
            if (h)
                naTrase.push_back(h->ID);
    std::sort(naTrase.begin(), naTrase.end());
    const TMrizkaMapy& mrizka = Mrizka();
    const std::vector<int>& kandidati = mrizka.CestyVObdelniku(b.W, b.E, b.S, b.N);
    // The grid's copy of each kind settles most paths of a wide view without touching them; the
    // ID is read fresh (IDs may be renumbered without the graph's change count moving), only for
    // a path below the level while a route is shown.
    const auto vynech = [&](int i, int typ) {
        if (typ < uroven &&
            (naTrase.empty() ||
             !std::binary_search(naTrase.begin(), naTrase.end(), mrizka.Cesta(i)->ID)))
            return true;
        return typ >= 9 && uroven > 3;
    };
    // A drawn path leads through its ends and its shape's list to its points, all scattered in
    // memory. Each is asked for some paths ahead, one step of the chain per stage, so that the
    // waits overlap instead of following one another.
    const std::size_t n = kandidati.size();
    const auto kresli = [&](std::size_t jj) { return mrizka.TypCesty(kandidati[jj]) >= uroven; };
    for (std::size_t j = 0; j < n; ++j) {
        if (j + 24 < n) {
            const THrana* h = mrizka.Cesta(kandidati[j + 24]);
            if (kresli(j + 24)) {
                __builtin_prefetch(&h->Uzel1);
                __builtin_prefetch(&h->Tvar);
            } else if (!naTrase.empty()) {
                __builtin_prefetch(&h->ID);
            }
        }
        if (j + 12 < n && kresli(j + 12)) {
            const THrana* h = mrizka.Cesta(kandidati[j + 12]);
            if (h->Uzel1)
                __builtin_prefetch(&h->Uzel1->ZemDelka);
            if (h->Uzel2)
                __builtin_prefetch(&h->Uzel2->ZemDelka);
            if (h->Tvar)
                __builtin_prefetch(h->Tvar.get());
        }
        if (j + 6 < n && kresli(j + 6)) {
            const THrana* h = mrizka.Cesta(kandidati[j + 6]);
            if (h->Tvar)
                __builtin_prefetch(h->Tvar->Body().data());
        }
        if (j + 3 < n && kresli(j + 3)) {
            const THrana* h = mrizka.Cesta(kandidati[j + 3]);
            if (h->Tvar && !h->Tvar->Body().empty()) {
                const auto t = h->Tvar->Body();
                __builtin_prefetch(t.front());
                __builtin_prefetch(t.back());
            }
        }
        const int i = kandidati[j];
        if (vynech(i, mrizka.TypCesty(i)))
            continue;
        THrana* h = mrizka.Cesta(i);
        bool prvni = true;
        double pd = 0, ps = 0;
        auto bod = [&](double d, double s) {
            if (!prvni && UsekVObdelnikuD(pd, ps, d, s, b.W, b.S, b.E, b.N))
                HranyMapy.push_back({y0 + (b.N - ps) * k2, y0 + (b.N - s) * k2,
                                     x0 + (pd - b.W) * k, x0 + (d - b.W) * k, h});
            prvni = false;
            pd = d;
            ps = s;
        };
        if (h->Uzel1)
            bod(h->Uzel1->ZemDelka, h->Uzel1->ZemSirka);
        if (h->Tvar)
            for (const TBod* t : h->Tvar->Body())
                bod(t->x, t->y);
        if (h->Uzel2)
            bod(h->Uzel2->ZemDelka, h->Uzel2->ZemSirka);
    }
}

void TMapa::VykresliKliknutyBod()
{
    if (!ZobrazitKliknutyBod || !Platno)
        return;
    PrepocitejKliknutyBod();
    Platno->save();
    Platno->setPen(QPen(Qt::black, 1));
    Platno->setBrush(QColor(255, 0, 0));
    Platno->drawEllipse(QRect(KliknutyX - 5, KliknutyY - 5, 10, 10));
    Platno->restore();
}

void TMapa::VykresliAdresuWebu()
{
    if (!Platno)
        return;
    QFont pismo(QStringLiteral("Calibri"));
    pismo.setPointSize(JeTiskarna() ? 10 : std::max(1, int(std::trunc(10 * Faktor))));
    const QString text = platform::cp1250ToQString(TextAdresyWebu);
    const QFontMetrics fm(pismo, Platno->device());
    const int x = SirkaPlatna - fm.horizontalAdvance(text) - 5;
    const int y = PocatekY + fm.ascent();
    Platno->save();
    Platno->setFont(pismo);
    Platno->setBrush(Qt::NoBrush);
    Platno->setPen(BarvaQt(BarvaPodkladuNazvu));
    Platno->drawText(x + 1, y, text);
    Platno->drawText(x - 1, y, text);
    Platno->drawText(x, y + 1, text);
    Platno->drawText(x, y - 1, text);
    Platno->setPen(BarvaQt(Pismo ? Pismo->Barva : 0x000000));
    Platno->drawText(x, y, text);
    Platno->restore();
}

void TMapa::UmistiZnackuMista()
{
    if (!ZnackaMista)
        return;
    ZnackaMista->Zobraz(false);
    if (!SeznamMist || SeznamMist->PocetVybranych() != 1)
        return;
    const TUzel* u = SeznamMist->VybraneMisto();
    if (!u)
        return;
    int x, y;
    PrevedNaPixely(u->ZemDelka, u->ZemSirka, x, y);
    ZnackaMista->Presun(x - ZnackaMista->Sirka() / 2, y - ZnackaMista->Vyska() / 2);
    ZnackaMista->NastavBarvy(BarvaMista, Pismo ? Pismo->Barva : 0x000000);
    ZnackaMista->Zobraz(true);
}

void TMapa::Vykresli(TTrasa* trasa, TZakladniInfo* zvyrazneny, bool prestavet, int rezimGps)
{
    if (!Platno || !(PixeluNaStupenX > 0))
        return;
    Platno->save();
    // Every text of the frame keeps clear of the texts written before it in the same frame.
    PopiskyMapy.Vyprazdni();
    VykresliPozadi();
    Uroven = SpocitejUroven();
    const double s = MeritkoSnimku();
    const double sTisk = MeritkoSnimkuTisk(JeTiskarna());

    if (ListyOblasti) {
        OblastiMapy.clear();
        VykresliOblasti();
    }
    if (HranyMapy.empty() || prestavet) {
        SmazHranyMapy();
        NaplnUsekyCest(Uroven, trasa);
    }
    SmazEntityMapy();
    VykresliPlochy();
    if (KresliLinie(s))
        VykresliLinie();
    if (RezimUprav)
        VykresliUpravy();
    SmazTracksMapy();
    if (rezimGps == 2 || rezimGps == 3 || rezimGps == 4)
        VykresliStopy(rezimGps);
    if (trasa)
        VykresliTrasu(trasa);
    if ((PesiZnaceni || CykloZnaceni) && Uroven == 0)
        VykresliZnaceni(ZakladPruhuZnaceni(PixeluNaStupenX), trasa, PesiZnaceni, CykloZnaceni);
    VykresliTunely(Uroven, trasa);
    VykresliCesty(Uroven, trasa, UkazatelPrubehu ? 100 - UkazatelPrubehu->Pozice() : 100);
    VykresliMosty(Uroven, trasa);
    SmazWptsMapy();
    if (rezimGps == 1 || rezimGps == 2 || rezimGps == 4)
        VykresliBody(rezimGps);
    MaxDulezitost = MaxDulezitostUrovne(Uroven);
    if (StoupaniCest > 0 && sTisk > 4000)
        VykresliStoupani();
    if (MaxDulezitost > 0 && Faktor == 1.0)
        VykresliSymbolyMist(MaxDulezitost);
    if (CislaTras && Uroven <= 1)
        if (const int v = VelikostCiselTras(sTisk))
            VykresliCislaTras(v);
    if (const int v = VelikostNazvuObjektu(s))
        VykresliNazvyObjektu(v);
    VykresliNapisy();
    if (const int v = VelikostNazvuCest(s))
        VykresliNazvyCest(v);
    if (StartStopy)
        VykresliStartyStop(rezimGps);
    if (StartTrasy && trasa)
        VykresliSmeryTrasy(trasa);
    VykresliMista(zvyrazneny, trasa);
    if (prestavet)
        NaplnZobrazenaMista();
    if (Meritko)
        VykresliMeritko();
    VykresliKliknutyBod();
    VykresliMereni();
    Platno->restore();
    if (PopisMeritka)
        PopisMeritka->NastavText(TextMeritka());
    if (AdresaWebu)
        VykresliAdresuWebu();
    if (SeznamMist && ZnackaMista)
        UmistiZnackuMista();
    if (UkazatelPrubehu)
        UkazatelPrubehu->NastavPozici(0);
}
