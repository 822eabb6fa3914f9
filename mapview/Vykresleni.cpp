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

#include "mapview/KresleniMist.h"
#include "mapview/Piktogramy.h"
#include "mapview/Predcteni.h"
#include "mapview/TextyMapy.h"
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
    // On paper a symbol grows with the page's device factor, as the lines and marks around it do.
    const int sirka = JeTiskarna() ? int(ObrazkyMist->Sirka() * Faktor) : ObrazkyMist->Sirka();
    const int vyska = JeTiskarna() ? int(ObrazkyMist->Vyska() * Faktor) : ObrazkyMist->Vyska();
    const int pulW = sirka / 2, pulH = vyska / 2;
    // Everything asked of a place is in the grid's copy: the places themselves stay unread.
    for (int i : mrizka.MistaVObdelniku(b.W, b.E, b.S, b.N)) {
        const TMistoMrizky& u = mrizka.UdajeMista(i);
        if (u.Dulezitost > maxDulezitost)
            continue;
        if (u.Druh == 21 && !RezimUprav)
            continue;
        if (!(b.W < u.Delka && u.Delka < b.E && b.S < u.Sirka && u.Sirka < b.N))
            continue;
        if (u.Skryty)
            continue;
        if (u.Druh == 81 && !TuristickeZnamky)
            continue;
        const int x = int(std::trunc(PocatekX + (u.Delka - b.W) * PixeluNaStupenX));
        const int y = int(std::trunc(PocatekY + (b.N - u.Sirka) * PixeluNaStupenY));
        ObrazkyMist->Nakresli(*Platno, QRect(x - pulW, y - pulH, sirka, vyska), u.Druh);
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
    // The grid's copy gives the position and kind; a place is read only for a hidden kind's
    // path list.
    for (const int i : kandidati) {
        const TMistoMrizky& d = mrizka.UdajeMista(i);
        if (d.Skryty && mrizka.Misto(i)->VratPocetHran() == 0)
            continue;
        int x, y;
        PrevedNaPixely(d.Delka, d.Sirka, x, y);
        if (1 <= x && x < SirkaPlatna && 1 <= y && y < VyskaPlatna)
            UzlyMapy.push_back({y, x, mrizka.Misto(i)});
    }
}

void TMapa::NaplnUsekyCest(int uroven, const TTrasa* trasa)
{
    if (!Oblast)
        return;
    const TObdelnikMapy b = ViditelnyObdelnik();
    const double k = PixeluNaStupenX, k2 = PixeluNaStupenY;
    const double x0 = PocatekX, y0 = PocatekY;
    // Sorted IDs: asked for every path below the level, a few hundred stay in the cache. The
    // list keeps its memory from frame to frame.
    thread_local std::vector<int> naTrase;
    naTrase.clear();
    if (trasa && trasa->Hrany)
        for (const THrana* h : CestyTrasy(*trasa))
            if (h)
                naTrase.push_back(h->ID);
    std::sort(naTrase.begin(), naTrase.end());
    const TMrizkaMapy& mrizka = Mrizka();
    const std::vector<int>& kandidati = mrizka.CestyVObdelniku(b.W, b.E, b.S, b.N);
    // The grid's copies of each kind and ID settle the paths of a wide view that are not drawn
    // without touching them, in one pass over the grid's arrays.
    std::vector<int>& kreslene = kresleneCesty_;
    kreslene.clear();
    for (const int i : kandidati) {
        const int typ = mrizka.TypCesty(i);
        if (typ < uroven &&
            (naTrase.empty() ||
             !std::binary_search(naTrase.begin(), naTrase.end(), mrizka.IDCesty(i))))
            continue;
        if (typ >= 9 && uroven > 3)
            continue;
        kreslene.push_back(i);
    }
    // A drawn path leads through its ends and its shape's list to its points, all scattered in
    // memory. Each is asked for some paths ahead, one step of the chain per stage, so that the
    // waits overlap instead of following one another.
    const std::size_t n = kreslene.size();
    for (std::size_t j = 0; j < n; ++j) {
        if (j + 16 < n) {
            const THrana* h = mrizka.Cesta(kreslene[j + 16]);
            __builtin_prefetch(&h->Uzel1);
            __builtin_prefetch(&h->Tvar);
        }
        if (j + 8 < n) {
            const THrana* h = mrizka.Cesta(kreslene[j + 8]);
            if (h->Uzel1)
                __builtin_prefetch(&h->Uzel1->ZemDelka);
            if (h->Uzel2)
                __builtin_prefetch(&h->Uzel2->ZemDelka);
        }
        if (j + 4 < n) {
            const THrana* h = mrizka.Cesta(kreslene[j + 4]);
            if (h->Tvar)
                PripravSeznamBodu(*h->Tvar);
        }
        if (j + 2 < n) {
            const THrana* h = mrizka.Cesta(kreslene[j + 2]);
            if (h->Tvar)
                PripravBody(*h->Tvar);
        }
        const int i = kreslene[j];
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
    NovySnimekTextu();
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
    // A printed page shows the symbols the screen shows at its level of detail; other scaled
    // canvases (the exports) keep without them.
    if (MaxDulezitost > 0 && (Faktor == 1.0 || JeTiskarna()))
        VykresliSymbolyMist(MaxDulezitost);
    // The main places' names are placed before the texts along paths and objects, which give way
    // to them; they are written last, over everything, with the other names.
    KresliMista(*this, zvyrazneny, trasa, PopiskyMapy, nullptr, nullptr, false, true);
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
