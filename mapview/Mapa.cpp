// The map view's state operations: binding, projection, fitting, zoom, centring, scroll bars,
// the border-place index, the level of detail and the scale text.
#include "mapview/Mapa.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "gps/Gps.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "model/Trasa.h"

namespace {

// Truncation toward zero that saturates instead of overflowing.
int Orizni(double v)
{
    // Converting a NaN or an out-of-range double to int is undefined in C++, so these cases are
    // settled before the cast. A NaN fails the comparisons below and needs its own test.
    if (std::isnan(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(std::trunc(v));
}

} // namespace

TMapa::TMapa() = default;

TMapa::~TMapa()
{
    // The measurement is the one pointer released here; the area, catalogue, painter, bars and
    // lists handed to Inicializuj stay with the caller.
    delete Mereni;
}

// Binds the map to its data, canvas and controls. Zoom and position carry over from the previous
// binding, and the view is refitted only in the first-view case at the end.
void TMapa::Inicializuj(TOblast* oblast, TStat* stat, QPainter* platno,
                        const TSeznamObrazku* obrazky, int x0, int y0, int sirka, int vyska,
                        int okraj, double faktor, TPosuvnikMapy* vodorovny, TPosuvnikMapy* svisly,
                        TPopisMapy* popisMeritka, TSeznamMistMapy* seznamMist,
                        TZnackaMapy* znackaMista, TPrubeh* prubeh)
{
    Oblast = oblast;
    Stat = stat;
    Platno = platno;
    ObrazkyMist = obrazky;
    PocatekX = x0;
    PocatekY = y0;
    SirkaPlatna = sirka;
    VyskaPlatna = vyska;
    Okraj = okraj;
    // Pens and the level of detail divide by the factor; one that is not a positive number
    // counts as a screen's.
    Faktor = faktor > 0 && std::isfinite(faktor) ? faktor : 1.0;
    PosuvnikX = vodorovny;
    PosuvnikY = svisly;
    PopisMeritka = popisMeritka;
    SeznamMist = seznamMist;
    ZnackaMista = znackaMista;
    UkazatelPrubehu = prubeh;
    // Needs Oblast and Stat set above, and must run before ZobrazPrvniPohled below, which fits and
    // clamps the view to these bounds.
    NastavHranice();
    int prvni = 0;
    if (Oblast && Oblast->Uzly)
        for (TUzel* u = Oblast->Uzly->VratPrvni(); u; u = Oblast->Uzly->VratDalsi())
            if (u->Dulezitost == 1)
                ++prvni;
    TridaHustoty = TridaHustotyMist(prvni);
    BarvaPozadi = 0xFFFFFF;
    VytvorHranicniMista();
    // The area may have been edited: what the last frame recorded and the grid go stale.
    SmazHranyMapy();
    SmazUzlyMapy();
    if (Oblast)
        mrizka_.Postav(*Oblast);
    else
        mrizka_.Zrus();
    if (prvniPohled_.plati) {
        const TPrvniPohled& p = prvniPohled_;
        // Exact comparison of doubles works here because the stored values are plain copies of the
        // view's own; a zoom or a scroll that changes one of them shows up as a difference.
        const bool bezeZmeny = PixeluNaStupenX == p.k && PixeluNaStupenY == p.k2 && DelkaVlevo == p.vlevo &&
                                SirkaNahore == p.nahore;
        // A view that has moved since is kept, and later resizes no longer refit it until
        // ZobrazPrvniPohled runs again. An untouched one is fitted anew when the canvas changes
        // size, say from 800 to 1000 pixels wide.
        if (!bezeZmeny)
            prvniPohled_.plati = false;
        else if (SirkaPlatna != p.sirka || VyskaPlatna != p.vyska)
            ZobrazPrvniPohled();
    }
}

void TMapa::NastavZobrazeni(bool pesiZnaceni, bool cykloZnaceni, bool listyOblasti, bool meritko,
                            bool cyklisteVitani, bool turistickeZnamky, const TPismo* pismo,
                            bool podkladNazvu, bool cislaTras, TColor barvaPodkladuNazvu,
                            TColor barvaMista, TColor barvaTrasy, int sirkaTrasy,
                            TColor barvaStopy, int sirkaStopy, TColor barvaBodu, int sirkaBodu,
                            bool rezimUprav, bool zobrazovatOznaceni, bool startTrasy,
                            bool startStopy, int stoupaniCest, bool media, bool adresaWebu,
                            int detail, bool antialiasing)
{
    PesiZnaceni = pesiZnaceni;
    CykloZnaceni = cykloZnaceni;
    ListyOblasti = listyOblasti;
    Meritko = meritko;
    CyklisteVitani = cyklisteVitani;
    TuristickeZnamky = turistickeZnamky;
    Pismo = pismo;
    PodkladNazvu = podkladNazvu;
    CislaTras = cislaTras;
    BarvaPodkladuNazvu = barvaPodkladuNazvu;
    BarvaMista = barvaMista;
    BarvaTrasy = barvaTrasy;
    SirkaTrasy = sirkaTrasy;
    BarvaStopy = barvaStopy;
    SirkaStopy = sirkaStopy;
    BarvaBodu = barvaBodu;
    SirkaBodu = sirkaBodu;
    RezimUprav = rezimUprav;
    ZobrazovatOznaceni = zobrazovatOznaceni;
    StartTrasy = startTrasy;
    StartStopy = startStopy;
    StoupaniCest = stoupaniCest;
    Media = media;
    AdresaWebu = adresaWebu;
    Detail = detail;
    Antialiasing = antialiasing;
}

void TMapa::NastavHranice()
{
    // Without an area OkrajeOblasti keeps its old values, so readers must check this flag first.
    MaOkrajeOblasti = false;
    if (Oblast) {
        Oblast->SpocitejOkraje();
        OkrajeOblasti = {Oblast->Vychod, Oblast->Sever, Oblast->Zapad, Oblast->Jih};
        MaOkrajeOblasti = true;
    }
    // A catalogue with no area has no box around its areas; the working area's bounds the view
    // then.
    const TObdelnikMapy b = Stat ? OkrajeStatu(*Stat) : TObdelnikMapy{};
    // The strict comparisons turn away a box without width or height, including the empty default
    // used when there is no catalogue.
    if (Stat && b.E > b.W && b.N > b.S) {
        Sever = b.N;
        Jih = b.S;
        Vychod = b.E;
        Zapad = b.W;
    } else if (Oblast) {
        Sever = Oblast->Sever;
        Jih = Oblast->Jih;
        Vychod = Oblast->Vychod;
        Zapad = Oblast->Zapad;
    }
    // The GPS records on the map lie inside the bounds too, so that a track, waypoint or cache
    // chosen far from the installed maps can be shown.
    if (!Stat || !(Vychod > Zapad && Sever > Jih))
        return;
    // Only widens the bounds. The range test is written so that a NaN fails it too; one bad
    // coordinate would otherwise stretch the bounds and with them the scroll range.
    auto pridej = [this](double x, double y) {
        if (!(x >= -180 && x <= 180 && y >= -90 && y <= 90))
            return;
        Vychod = std::max(Vychod, x);
        Zapad = std::min(Zapad, x);
        Sever = std::max(Sever, y);
        Jih = std::min(Jih, y);
    };
    for (const TTrack* t : Stat->Tracks)
        for (const TPlt* b : *t)
            if (b)
                pridej(b->ZemDelka, b->ZemSirka);
    for (const TWpt* w : Stat->Wpts)
        if (w)
            pridej(w->ZemDelka, w->ZemSirka);
}

// Builds one list per neighbour that shares places with the area. A neighbour without such places
// gets no list, so positions in HranicniMista do not match positions in Sousede. A place with
// seams to two neighbours appears in both lists.
void TMapa::VytvorHranicniMista()
{
    HranicniMista.clear();
    if (!Oblast || !Oblast->Sousede || !Oblast->Uzly)
        return;
    const TSpojOblasti& sousede = *Oblast->Sousede;
    for (int i = 0; i < sousede.VratPocet(); ++i) {
        const TSpojOblast* spoj = sousede.VratPolozku(i);
        if (!spoj)
            continue;
        // West and east neighbours are sorted by latitude, north and south ones by longitude.
        const bool podleSirky = spoj->Poloha == 2 || spoj->Poloha == 3;
        auto seznam = std::make_unique<TUkazateleNaUzly>();
        for (TUzel* u = Oblast->Uzly->VratPrvni(); u; u = Oblast->Uzly->VratDalsi()) {
            if (!u->Svy)
                continue;
            for (int j = 0; j < u->Svy->VratPocet(); ++j) {
                const TSev* sev = u->Svy->VratPolozku(j);
                if (sev && sev->IDOblasti == spoj->IDOblasti) {
                    seznam->PridejPodleSouradnice(u, podleSirky);
                    // One seam to this neighbour is enough; going on would enter a place with two
                    // such seams twice.
                    break;
                }
            }
        }
        if (seznam->VratPocet() > 0)
            HranicniMista.push_back(std::move(seznam));
    }
}

// Rebuilds the grid on demand when it does not belong to the current area, so callers should fetch
// it through here and not hold the reference across a change of area.
const TMrizkaMapy& TMapa::Mrizka()
{
    if (!Oblast)
        mrizka_.Zrus();
    else if (!mrizka_.PlatnaPro(Oblast))
        mrizka_.Postav(*Oblast);
    return mrizka_;
}

// Pixel y grows downwards while latitude grows upwards, hence the reversed difference. With the
// origin at 0, the left edge at 14.0 and 10000 pixels per degree, longitude 14.25 lands on x =
// 2500.
void TMapa::PrevedNaPixely(double delka, double sirka, int& x, int& y) const
{
    x = Orizni(PocatekX + (delka - DelkaVlevo) * PixeluNaStupenX);
    y = Orizni(PocatekY + (SirkaNahore - sirka) * PixeluNaStupenY);
}

// The inverse of PrevedNaPixely, up to the fraction of a pixel lost there. Both scales must be
// nonzero.
void TMapa::PrevedNaSouradnice(int x, int y, double& delka, double& sirka) const
{
    delka = (x - PocatekX) / PixeluNaStupenX + DelkaVlevo;
    sirka = (PocatekY - y) / PixeluNaStupenY + SirkaNahore;
}

double TMapa::SpocitejVzdalenost(int x1, int y1, int x2, int y2) const
{
    double d1, s1, d2, s2;
    PrevedNaSouradnice(x1, y1, d1, s1);
    PrevedNaSouradnice(x2, y2, d2, s2);
    return SpocitejVzdalenostKm(d1, s1, d2, s2);
}

// The comparisons are strict, so the mark reaches 4 pixels each way: around 100 it covers 96 to
// 104.
bool TMapa::JeNaZnacce(int x, int y) const
{
    return KliknutyX - 5 < x && x < KliknutyX + 5 && KliknutyY - 5 < y && y < KliknutyY + 5;
}

bool TMapa::JeVOblasti(int x, int y) const
{
    if (!MaOkrajeOblasti)
        return false;
    int l, t, r, b;
    PrevedNaPixely(OkrajeOblasti.W, OkrajeOblasti.N, l, t);
    PrevedNaPixely(OkrajeOblasti.E, OkrajeOblasti.S, r, b);
    return l < x && x < r && t < y && y < b;
}

// Sets the point in degrees alone. KliknutyX and KliknutyY, which JeNaZnacce tests, follow when
// PrepocitejKliknutyBod runs; that call is also needed after the view changes, since the degrees
// stay and the pixels move.
TBod TMapa::NastavKliknutyBod(int x, int y)
{
    PrevedNaSouradnice(x, y, KliknutyBod.x, KliknutyBod.y);
    return KliknutyBod;
}

void TMapa::PrepocitejKliknutyBod()
{
    PrevedNaPixely(KliknutyBod.x, KliknutyBod.y, KliknutyX, KliknutyY);
}

// Each end gets a bit for every side of the box it lies beyond: 8 and 4 for x, 2 and 1 for y. A
// shared bit means both ends are beyond the same side and the segment cannot meet the box. True
// means only that it may: for a box from 0 to 10, the segment from (-10, 5) to (5, 25) has codes 8
// and 2 and passes, though it misses the corner.
bool TMapa::UsekVObdelniku(int x1, int y1, int x2, int y2, int xmin, int ymin, int xmax,
                           int ymax)
{
    const auto kod = [&](int x, int y) {
        int k = x < xmin ? 8 : (x > xmax ? 4 : 0);
        k |= y > ymax ? 2 : (y < ymin ? 1 : 0);
        return k;
    };
    return (kod(x1, y1) & kod(x2, y2)) == 0;
}

bool TMapa::UsekVObdelnikuD(double x1, double y1, double x2, double y2, double xmin,
                            double ymin, double xmax, double ymax)
{
    const auto kod = [&](double x, double y) {
        int k = x < xmin ? 8 : (x > xmax ? 4 : 0);
        k |= y > ymax ? 2 : (y < ymin ? 1 : 0);
        return k;
    };
    return (kod(x1, y1) & kod(x2, y2)) == 0;
}

// Takes the smaller of the scales that fit the box by width and by height, keeping the vertical
// scale 1.5 times the horizontal. It changes the scale alone; positioning the view is left to the
// caller.
void TMapa::PrizpusobMeritko(double E, double N, double W, double S, bool sOkrajem)
{
    const double limit = MaxPixeluNaStupen * Faktor;
    // A single point would divide by zero below, so it gets the largest scale.
    if (E == W && N == S) {
        PixeluNaStupenX = limit;
        PixeluNaStupenY = 1.5 * PixeluNaStupenX;
        return;
    }
    double w = SirkaPlatna - PocatekX, h = VyskaPlatna - PocatekY;
    if (sOkrajem) {
        w -= 2 * Okraj;
        h -= 2 * Okraj;
    }
    // A canvas with no room left (a minimised window, a margin wider than the canvas) is fitted
    // as one pixel, which keeps the scale positive.
    w = std::max(w, 1.0);
    h = std::max(h, 1.0);
    // Without margins, a box of 1 by 1 degree on an 800 by 600 canvas compares 1.33 with 0.67, so
    // the height decides: 600 pixels per degree of latitude and 400 of longitude. The test for N
    // == S comes first to keep the division out of a box without height.
    if (N == S || w / h <= (E - W) / (1.5 * (N - S))) {
        PixeluNaStupenX = w / (E - W);
        PixeluNaStupenY = 1.5 * PixeluNaStupenX;
    } else {
        PixeluNaStupenY = h / (N - S);
        PixeluNaStupenX = PixeluNaStupenY / 1.5;
    }
    if (PixeluNaStupenX >= limit) {
        PixeluNaStupenX = limit;
        PixeluNaStupenY = 1.5 * PixeluNaStupenX;
    }
}

// Places the view at the current scale, so the scale must be set first. In each direction, bounds
// that fit on the canvas are centred and the box is ignored; otherwise the box is centred and the
// view held within the bounds plus the margin.
void TMapa::VystredObdelnik(double E, double N, double W, double S)
{
    const double k = PixeluNaStupenX, k2 = PixeluNaStupenY, m = Okraj;
    const double w = SirkaPlatna - PocatekX, h = VyskaPlatna - PocatekY;

    if ((Vychod - Zapad) * k <= w) {
        // Half the spare width goes to each side: a canvas 10 degrees wide over bounds from 12 to
        // 16 starts at 12 - (10 - 4) / 2 = 9.
        DelkaVlevo = Zapad - (w / k - (Vychod - Zapad)) / 2;
    } else {
        DelkaVlevo = W - (w / k - (E - W)) / 2;
        if (DelkaVlevo < Zapad - m / k)
            DelkaVlevo = Zapad - m / k;
        else if (DelkaVlevo > Vychod - w / k + m / k)
            DelkaVlevo = Vychod - w / k + m / k;
    }

    if ((Sever - Jih) * k2 <= h) {
        // The sign is opposite to the horizontal case because SirkaNahore is the upper edge, where
        // values are largest.
        SirkaNahore = Sever + (h / k2 - (Sever - Jih)) / 2;
    } else {
        SirkaNahore = N + (h / k2 - (N - S)) / 2;
        if (SirkaNahore > Sever + m / k2)
            SirkaNahore = Sever + m / k2;
        else if (SirkaNahore < Jih + h / k2 - m / k2)
            SirkaNahore = Jih + h / k2 - m / k2;
    }

    // A box inside the working area snaps the view to the one area edge it would cross.
    if (!MaOkrajeOblasti)
        return;
    const TObdelnikMapy& a = OkrajeOblasti;
    if (!(E >= a.E && W <= a.W && S >= a.S && N <= a.N))
        return;
    const bool zapad = DelkaVlevo < a.W;
    const bool vychod = DelkaVlevo + w / k > a.E;
    const bool sever = SirkaNahore > a.N;
    const bool jih = SirkaNahore - h / k2 < a.S;
    // With both edges outside, the area is already wholly in view, and with neither there is
    // nothing to align; the position then stays as it is.
    if (zapad != vychod)
        DelkaVlevo = zapad ? a.W : a.E - w / k;
    if (sever != jih)
        SirkaNahore = sever ? a.N : a.S + h / k2;
}

// The order matters: centring divides by the new scale, and the bars are computed from both the
// scale and the position.
void TMapa::ZobrazObdelnik(double E, double N, double W, double S)
{
    PrizpusobMeritko(E, N, W, S, true);
    VystredObdelnik(E, N, W, S);
    NastavPosuvniky();
}

// The 0.01 degree on each side gives the point a box of 0.02 degrees, so it is shown with
// surroundings and not handled as a box without size.
void TMapa::ZobrazBod(const TPlt* bod)
{
    if (!bod)
        return;
    ZobrazObdelnik(bod->ZemDelka + 0.01, bod->ZemSirka + 0.01, bod->ZemDelka - 0.01,
                   bod->ZemSirka - 0.01);
}

namespace {

// The box of a set of points, grown point by point.
struct Obal {
    // The edges start inverted, so the first point sets all four and a box that received no point
    // is recognised by W > E.
    double E = -std::numeric_limits<double>::max();
    double N = -std::numeric_limits<double>::max();
    double W = std::numeric_limits<double>::max();
    double S = std::numeric_limits<double>::max();
    void Pridej(double x, double y)
    {
        // An infinite or NaN coordinate would spoil the box for good, so the point is dropped.
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        E = std::max(E, x);
        W = std::min(W, x);
        N = std::max(N, y);
        S = std::min(S, y);
    }
    bool Prazdny() const { return !(W <= E); }
};

// A path's polyline in degrees: its first end place, the shape points, its second end place.
template <class F>
void ProjdiLomenouCaru(const THrana& h, F&& f)
{
    if (h.Uzel1)
        f(h.Uzel1->ZemDelka, h.Uzel1->ZemSirka);
    if (h.Tvar)
        for (const TBod* b : h.Tvar->Body())
            f(b->x, b->y);
    if (h.Uzel2)
        f(h.Uzel2->ZemDelka, h.Uzel2->ZemSirka);
}

} // namespace

void TMapa::ZobrazCelouMapu()
{
    if (MaOkrajeOblasti)
        ZobrazObdelnik(OkrajeOblasti.E, OkrajeOblasti.N, OkrajeOblasti.W, OkrajeOblasti.S);
    else
        ZobrazObdelnik(Vychod, Sever, Zapad, Jih);
}

// The copy is taken after the fit; Inicializuj compares the view with it to tell whether the user
// has moved since.
void TMapa::ZobrazPrvniPohled()
{
    ZobrazCelouMapu();
    prvniPohled_ = {true, PixeluNaStupenX, PixeluNaStupenY, DelkaVlevo, SirkaNahore, SirkaPlatna, VyskaPlatna};
}

// A route with fewer than two places leaves the view alone, unlike ZobrazObjekt, ZobrazCestu and
// ZobrazStopu, which fall back to the whole map.
void TMapa::ZobrazTrasu(TTrasa* trasa)
{
    if (!trasa || !trasa->Uzly || trasa->Uzly->VratPocet() < 2)
        return;
    Obal o;
    for (const TUzel* u : MistaTrasy(*trasa))
        if (u)
            o.Pridej(u->ZemDelka, u->ZemSirka);
    // Shape points count too, because a winding path can reach beyond the box of its places.
    for (const THrana* h : CestyTrasy(*trasa))
        if (h && h->Tvar)
            for (const TBod* b : h->Tvar->Body())
                o.Pridej(b->x, b->y);
    if (o.Prazdny())
        return;
    ZobrazObdelnik(o.E, o.N, o.W, o.S);
}

void TMapa::ZobrazObjekt(const TEntita* objekt)
{
    if (!objekt || !objekt->Body || objekt->Body->VratPocet() < 2) {
        ZobrazCelouMapu();
        return;
    }
    Obal o;
    for (const TBod* b : objekt->Body->Body())
        o.Pridej(b->x, b->y);
    if (o.Prazdny())
        ZobrazCelouMapu();
    else
        ZobrazObdelnik(o.E, o.N, o.W, o.S);
}

void TMapa::ZobrazCestu(const THrana* cesta)
{
    if (!cesta) {
        ZobrazCelouMapu();
        return;
    }
    Obal o;
    ProjdiLomenouCaru(*cesta, [&](double x, double y) { o.Pridej(x, y); });
    if (o.Prazdny())
        ZobrazCelouMapu();
    else
        ZobrazObdelnik(o.E, o.N, o.W, o.S);
}

void TMapa::ZobrazStopu(const TTrack* stopa)
{
    if (!stopa || stopa->VratPocet() < 2) {
        ZobrazCelouMapu();
        return;
    }
    Obal o;
    for (const TPlt* b : *stopa)
        if (b)
            o.Pridej(b->ZemDelka, b->ZemSirka);
    if (o.Prazdny())
        ZobrazCelouMapu();
    else
        ZobrazObdelnik(o.E, o.N, o.W, o.S);
}

// Shows the place together with the far ends of its paths. A place without paths gives a box of no
// size, which PrizpusobMeritko answers with the largest scale.
void TMapa::ZobrazMisto(const TUzel* misto)
{
    if (!misto)
        return;
    Obal o;
    o.Pridej(misto->ZemDelka, misto->ZemSirka);
    for (const THrana* h : misto->Hrany()) {
        if (!h)
            continue;
        // The path may have been stored in either direction, so the end that is not this place is
        // the neighbour.
        const TUzel* druhy = h->Uzel1 == misto ? h->Uzel2 : h->Uzel1;
        if (druhy)
            o.Pridej(druhy->ZemDelka, druhy->ZemSirka);
    }
    if (!o.Prazdny())
        ZobrazObdelnik(o.E, o.N, o.W, o.S);
}

namespace {

// Whether the view may move in a direction: its bar is enabled, or, for a view without bars, the
// bounds do not fit in that direction (which is when a bar would be enabled).
bool LzePosunout(const TPosuvnikMapy* p, double rozsahPixelu, double platno)
{
    return p ? p->Povoleny() : rozsahPixelu > platno;
}

// Centres the view on a point in the directions it may move; only the west and the north edge
// clamp.
void VystredNaBod(TMapa& v, double delka, double sirka)
{
    const double k = v.PixeluNaStupenX, k2 = v.PixeluNaStupenY, m = v.Okraj;
    if (LzePosunout(v.PosuvnikX, (v.Vychod - v.Zapad) * k + 2 * m, v.SirkaPlatna)) {
        // Half a canvas in degrees to the west of the point: 800 pixels at 400 per degree make 2
        // degrees, so the edge lies 1 degree away.
        v.DelkaVlevo = delka - (v.SirkaPlatna / k) / 2;
        if (v.DelkaVlevo < v.Zapad - m / k)
            v.DelkaVlevo = v.Zapad - m / k;
    }
    if (LzePosunout(v.PosuvnikY, (v.Sever - v.Jih) * k2 + 2 * m, v.VyskaPlatna)) {
        v.SirkaNahore = sirka + (v.VyskaPlatna / k2) / 2;
        if (v.SirkaNahore > v.Sever + m / k2)
            v.SirkaNahore = v.Sever + m / k2;
    }
    v.NastavPosuvniky();
}

} // namespace

void TMapa::VystredMisto(const TUzel* misto)
{
    if (!misto || JeMistoZobrazeno(misto))
        return;
    VystredNaBod(*this, misto->ZemDelka, misto->ZemSirka);
}

void TMapa::VystredCestu(const THrana* cesta)
{
    if (!cesta)
        return;
    // A path recorded in HranyMapy counts as shown and the view does not move, so the result
    // depends on those records being current.
    for (const THranaMapy& r : HranyMapy)
        if (r.Hrana == cesta)
            return;
    // The point halfway along the polyline, measured on the map (a degree of latitude 1.5 times
    // a degree of longitude).
    std::vector<TBod> body;
    ProjdiLomenouCaru(*cesta, [&](double x, double y) { body.push_back({x, y}); });
    if (body.empty())
        return;
    double celkem = 0;
    for (std::size_t i = 1; i < body.size(); ++i)
        celkem += std::hypot(body[i].x - body[i - 1].x, 1.5 * (body[i].y - body[i - 1].y));
    double delka = body.front().x, sirka = body.front().y;
    // Walks the segments, using up half the length. With segments of 3 and 5 the half is 4; the
    // first leaves 1, and the point lies 1 / 5 = 0.2 along the second.
    double zbyva = celkem / 2;
    for (std::size_t i = 1; i < body.size(); ++i) {
        const double d =
            std::hypot(body[i].x - body[i - 1].x, 1.5 * (body[i].y - body[i - 1].y));
        // The test for d > 0 prevents 0 / 0 when points coincide. If no segment qualifies, the
        // last point visited is used.
        if (d >= zbyva && d > 0) {
            const double t = zbyva / d;
            delka = body[i - 1].x + t * (body[i].x - body[i - 1].x);
            sirka = body[i - 1].y + t * (body[i].y - body[i - 1].y);
            break;
        }
        zbyva -= d;
        delka = body[i].x;
        sirka = body[i].y;
    }
    VystredNaBod(*this, delka, sirka);
}

// The corners may come in any order. They are turned into degrees before the scale changes, since
// the conversion uses the current one.
void TMapa::PriblizNaObdelnik(int x1, int y1, int x2, int y2)
{
    double d1, s1, d2, s2;
    PrevedNaSouradnice(x1, y1, d1, s1);
    PrevedNaSouradnice(x2, y2, d2, s2);
    const double E = std::max(d1, d2), W = std::min(d1, d2);
    const double N = std::max(s1, s2), S = std::min(s1, s2);
    PrizpusobMeritko(E, N, W, S, false);
    DelkaVlevo = W;
    SirkaNahore = N;
    NastavPosuvniky();
}

// Zooms in by 1.2 and keeps the point under the cursor in place; a position outside the canvas,
// such as a negative one, zooms about the centre.
void TMapa::Pribliz(int x, int y)
{
    const double k = PixeluNaStupenX, k2 = PixeluNaStupenY;
    if (!(k < MaxPixeluNaStupen))
        return;
    const double k1 = 1.2 * k, k12 = 1.2 * k2;
    if (x < 0 || x > SirkaPlatna || y < 0 || y > VyskaPlatna) {
        DelkaVlevo += (SirkaPlatna / k - SirkaPlatna / k1) / 2;
        SirkaNahore -= (VyskaPlatna / k2 - VyskaPlatna / k12) / 2;
    } else {
        // At x = 600 and k = 1000 the point is 0.6 degrees from the left edge and will be 0.5 at
        // 1200, so the edge moves 0.1 east.
        DelkaVlevo += x / k - x / k1;
        SirkaNahore -= y / k2 - y / k12;
    }
    PixeluNaStupenX = k1;
    PixeluNaStupenY = k12;
    NastavPosuvniky();
}

void TMapa::Oddal(int x, int y)
{
    const double k = PixeluNaStupenX, k2 = PixeluNaStupenY;
    // Once the bounds fit on the canvas in both directions there is nothing more to reveal.
    if (!(SirkaPlatna / k < Vychod - Zapad || VyskaPlatna / k2 < Sever - Jih))
        return;
    const double k1 = k / 1.2, k12 = k2 / 1.2;
    if (x < 0 || x > SirkaPlatna || y < 0 || y > VyskaPlatna) {
        DelkaVlevo -= (SirkaPlatna / k1 - SirkaPlatna / k) / 2;
        SirkaNahore += (VyskaPlatna / k12 - VyskaPlatna / k2) / 2;
    } else {
        DelkaVlevo -= x / k1 - x / k;
        SirkaNahore += y / k12 - y / k2;
    }
    PixeluNaStupenX = k1;
    PixeluNaStupenY = k12;
    // The box passed is the view itself, so centring leaves it in place, and only the limits of
    // the bounds can shift it. Near an edge this takes precedence over holding the point under the
    // cursor.
    VystredObdelnik(DelkaVlevo + SirkaPlatna / k1, SirkaNahore, DelkaVlevo,
                    SirkaNahore - VyskaPlatna / k12);
    NastavPosuvniky();
}

// At 1:N a centimetre on the map is N centimetres on the ground, and N / 100000 turns that into
// kilometres: 1:50000 gives 0.5 km. PixeluNaCm pixels must then cover the matching degrees of
// longitude, taken at the latitude of the top edge.
void TMapa::NastavMeritko(double N)
{
    const double stupne = PrevedKmNaStupne(N / 100000.0, SirkaNahore);
    const double k1 = PixeluNaCm / stupne;
    // A scale of 0 or below, or a top edge at a pole, has no finite zoom: keep the view.
    if (!(N > 0) || !std::isfinite(k1) || !(k1 > 0))
        return;
    const double k12 = 1.5 * k1;
    const double k = PixeluNaStupenX, k2 = PixeluNaStupenY;
    // Half the change in visible width and height goes to each side, which keeps the centre of the
    // view in place until VystredObdelnik applies the bounds.
    const double W = DelkaVlevo - (SirkaPlatna / k1 - SirkaPlatna / k) / 2;
    const double E = W + SirkaPlatna / k1;
    const double Nn = SirkaNahore + (VyskaPlatna / k12 - VyskaPlatna / k2) / 2;
    const double S = Nn - VyskaPlatna / k12;
    PixeluNaStupenX = k1;
    PixeluNaStupenY = k12;
    VystredObdelnik(E, Nn, W, S);
    NastavPosuvniky();
}

namespace {

// Sets a bar's range in an order that never has its minimum above its maximum.
void NastavRozsah(TPosuvnikMapy& p, int min, int max)
{
    // From 100..200 to 300..400 the maximum must rise first; from 100..200 to 0..50 the minimum
    // must drop first. The caller guarantees min < max.
    if (p.Min() < max) {
        p.NastavMax(max);
        p.NastavMin(min);
    } else {
        p.NastavMin(min);
        p.NastavMax(max);
    }
}

} // namespace

// Bar positions are pixels at the current scale, counted from zero degrees, so this must run after
// a change of scale or position. A bar whose range would be empty is disabled.
void TMapa::NastavPosuvniky()
{
    if (!PosuvnikX || !PosuvnikY)
        return;
    const double k = PixeluNaStupenX, k2 = PixeluNaStupenY;
    {
        // Summed as doubles: bounds of an area without places lie beyond the range of int.
        const int max = Orizni(std::trunc(Vychod * k) + Okraj - SirkaPlatna);
        const int min = Orizni(std::trunc(Zapad * k) - Okraj);
        // The maximum is the left edge at which the canvas just reaches the east bound plus
        // margin. Bounds 12 to 19 at 100 pixels per degree, margin 10 and canvas 400 give 1190 to
        // 1510.
        if (max <= min) {
            PosuvnikX->Povol(false);
        } else {
            NastavRozsah(*PosuvnikX, min, max);
            PosuvnikX->NastavPozici(Orizni(DelkaVlevo * k));
            PosuvnikX->Povol(true);
        }
    }
    {
        const int max = Orizni(std::trunc(Sever * k2) + Okraj);
        // Here the value is the top edge, so the canvas height is added at the south end, where
        // the horizontal bar subtracts the width at the east end.
        const int min = Orizni(std::trunc(Jih * k2) + VyskaPlatna - Okraj);
        if (max <= min) {
            PosuvnikY->Povol(false);
        } else {
            NastavRozsah(*PosuvnikY, min, max);
            // The bar runs downwards and latitude upwards, so the position is mirrored within the
            // range: a top edge at the maximum gives position min. Summing as doubles avoids int
            // overflow.
            PosuvnikY->NastavPozici(Orizni(double(min) + max - std::trunc(SirkaNahore * k2)));
            PosuvnikY->Povol(true);
        }
    }
}

// Undoes the position formulas of NastavPosuvniky, so it must run at the scale the bars were set
// for. A disabled bar holds no current position and its direction keeps the view's value.
void TMapa::NactiPosuvniky()
{
    if (PosuvnikX && PosuvnikX->Povoleny())
        DelkaVlevo = PosuvnikX->Pozice() / PixeluNaStupenX;
    if (PosuvnikY && PosuvnikY->Povoleny())
        SirkaNahore =
            (double(PosuvnikY->Min()) + PosuvnikY->Max() - PosuvnikY->Pozice()) / PixeluNaStupenY;
}

// Divides the kilometres across the top edge by the canvas width in centimetres. One kilometre per
// centimetre is 1:100000, hence the factor 100: 40 km over 20 cm gives 200, that is 1:200.000.
int TMapa::SpocitejMeritkoTisicu() const
{
    const double w = SirkaPlatna;
    const double km = SpocitejVzdalenostKm(DelkaVlevo, SirkaNahore,
                                           DelkaVlevo + w / PixeluNaStupenX, SirkaNahore);
    return Zaokrouhli(km * 100.0 / (w / PixeluNaCm));
}

// The value is in thousands, so the last group of zeros is fixed text: 50 becomes 1:50.000 and
// 1500 becomes 1:1.500.000.
std::string TMapa::TextMeritka(long long tisice)
{
    std::string t = std::to_string(tisice);
    if (t.size() > 3)
        t.insert(t.size() - 3, ".");
    return "1:" + t + ".000";
}

// The level falls as the zoom or the detail setting rises, and climbs with path density. With k =
// 3000, detail 3, factor 1 and density 0, sqrt(4000) / 8 is 7.9 and the level is 3; a density of 4
// divides by 12 and gives 5.
int SpocitejUrovenDetailu(double k, int detail, double faktor, double hustota)
{
    double d = 1.0;
    switch (detail) {
    case 1: d = 0.5; break;
    case 2: d = 0.75; break;
    case 4: d = 1.5; break;
    case 5: d = 2.0; break;
    default: break;
    }
    // The labels' device factor of 0 would give an infinite base.
    if (!(faktor > 0))
        faktor = 1.0;
    const double zaklad = k * d / faktor;
    const double v = zaklad + 1000 > 0 ? std::sqrt(zaklad + 1000) / (8 + hustota) : 0.0;
    const double L = std::trunc(11 - v);
    // Results below 2 become 0, so level 1 does not occur. Writing the test as a negation sends a
    // NaN the same way.
    if (!(L >= 2))
        return 0;
    if (L > 12)
        return 12;
    return int(L);
}

// An area without extent or with unbounded edges counts as density 0, which avoids dividing by
// zero. The absolute value covers swapped edges. For 3000 paths in 1 by 0.5 degree the result is
// 3000 / 10000 = 0.3.
double HustotaCest(int pocetCest, double vychod, double zapad, double sever, double jih)
{
    const double plocha = (vychod - zapad) * (sever - jih) * 20000.0;
    if (plocha == 0 || !std::isfinite(plocha))
        return 0.0;
    return std::fabs(pocetCest / plocha);
}

// Fewer places give a higher class: 40 is still class 2, 41 to 200 are class 1.
int TridaHustotyMist(int n)
{
    if (n <= 40)
        return 2;
    if (n <= 200)
        return 1;
    return 0;
}

// Tested from the largest limit down, so the first match wins. The limits are exclusive: 10000
// gives 8 and 4000 gives 0.
int VelikostCiselTras(double s)
{
    if (s > 20000) return 12;
    if (s > 15000) return 10;
    if (s > 10000) return 9;
    if (s > 7000) return 8;
    if (s > 4000) return 7;
    return 0;
}

int VelikostNazvuObjektu(double s)
{
    if (s > 13000) return 12;
    if (s > 10000) return 10;
    if (s > 7000) return 9;
    if (s > 4000) return 8;
    return 0;
}

// Size 10 holds from just above 10000 up to 100000, a much longer span than for the object labels.
int VelikostNazvuCest(double s)
{
    if (s > 100000) return 12;
    if (s > 10000) return 10;
    if (s > 7000) return 9;
    if (s > 4000) return 8;
    return 0;
}

int ZakladPruhuZnaceni(double k)
{
    if (k > 12000) return 5;
    if (k > 6000) return 4;
    return 3;
}

// The caller sets nejlepsi before the first candidate and passes the same variable on, so after a
// run it holds the smallest distance. The square test comes first and admits corners beyond R:
// with R = 5 an offset of (4, 4) passes at distance 5.66 if that beats the best so far. On a tie
// the earlier candidate stays.
bool ZkusKandidata(double x, double y, double R, double cx, double cy, double& nejlepsi)
{
    if (!(x - R < cx && cx < x + R && y - R < cy && cy < y + R))
        return false;
    const double d = std::hypot(cx - x, cy - y);
    if (!(d < nejlepsi))
        return false;
    nejlepsi = d;
    return true;
}
