// The map view: its binding to an area and a painter, the projection between degrees and canvas
// pixels, fitting, zoom and scroll, the lists of what the last frame drew with the hit tests over
// them, and the frame with its layers in their fixed order.
#pragma once
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "mapview/Mrizka.h"
#include "mapview/Popisky.h"
#include "mapview/Primitivy.h"
#include "model/Tridy.h"

class QPainter;
class TPlt;
class TWpt;
class TTrack;
class TUzel;
class THrana;
class TEntita;
class TOblast;
class TStat;
class TTrasa;
class THlavickaOblasti;
class THlavicky;
class TPrubeh;
class TSeznamObrazku;
class TUkazateleNaUzly;
class TVektorUzlu;
class TVektorHran;
class TVektorEntit;
struct TPismo;

// A scroll bar as the view sees it; the window's own bar (or a test's) stands behind it.
class TPosuvnikMapy {
public:
    virtual ~TPosuvnikMapy() = default;
    virtual int Min() const = 0;
    virtual int Max() const = 0;
    virtual int Pozice() const = 0;
    virtual bool Povoleny() const = 0;
    virtual void NastavMin(int v) = 0;
    virtual void NastavMax(int v) = 0;
    virtual void NastavPozici(int v) = 0;
    virtual void Povol(bool ano) = 0;
};

// The control that shows the scale text after each frame.
class TPopisMapy {
public:
    virtual ~TPopisMapy() = default;
    virtual void NastavText(const std::string& text) = 0; // windows-1250
};

// The passing-places list as the view sees it: how many rows are selected and the place of the
// selected row.
class TSeznamMistMapy {
public:
    virtual ~TSeznamMistMapy() = default;
    virtual int PocetVybranych() const = 0;
    virtual TUzel* VybraneMisto() const = 0;
};

// The marker shape laid over the map at the selected passing place.
class TZnackaMapy {
public:
    virtual ~TZnackaMapy() = default;
    virtual int Sirka() const = 0;
    virtual int Vyska() const = 0;
    virtual void Presun(int vlevo, int nahore) = 0;
    virtual void NastavBarvy(TColor vypln, TColor obrys) = 0;
    virtual void Zobraz(bool ano) = 0;
};

// A box in degrees: east, north, west, south.
struct TObdelnikMapy {
    double E = 0, N = 0, W = 0, S = 0;
};

// What a frame drew, in canvas pixels (y grows downwards), for the hit tests.
struct TUzelMapy {
    int y = 0, x = 0;
    TUzel* Uzel = nullptr;
};
struct TWptMapy {
    int y = 0, x = 0;
    TWpt* Wpt = nullptr;
};
struct THranaMapy {
    double y1 = 0, y2 = 0, x1 = 0, x2 = 0;
    THrana* Hrana = nullptr;
};
// One visible piece of an object's outline; `Uvnitr` when both ends lie on the canvas.
struct TObrysEntityMapy {
    int y1 = 0, y2 = 0, x1 = 0, x2 = 0;
    bool Uvnitr = false;
};
using TObrysyEntityMapy = std::vector<TObrysEntityMapy>;
// An object's screen box over its points on the canvas (over all its points when none is).
struct TEntitaMapy {
    int Nahore = 0, Dole = 0, Vlevo = 0, Vpravo = 0;
    TObrysyEntityMapy Obrys;
    TEntita* Entita = nullptr;
};
struct TTrackMapy {
    int y1 = 0, y2 = 0, x1 = 0, x2 = 0;
    TTrack* Track = nullptr;
};
// A drawn area sheet of the catalogue.
struct TOblastMapy {
    int Nahore = 0, Dole = 0, Vlevo = 0, Vpravo = 0;
    THlavickaOblasti* Hlavicka = nullptr;
};
using TUzlyMapy = std::vector<TUzelMapy>;
using TWptsMapy = std::vector<TWptMapy>;
using THranyMapy = std::vector<THranaMapy>;
using TEntityMapy = std::vector<TEntitaMapy>;
using TTracksMapy = std::vector<TTrackMapy>;
using TOblastiMapy = std::vector<TOblastMapy>;

class TMapa {
public:
    TMapa();
    ~TMapa();
    TMapa(const TMapa&) = delete;
    TMapa& operator=(const TMapa&) = delete;

    // The zoom limit in pixels per degree of longitude at device factor 1.
    static constexpr double MaxPixeluNaStupen = 200000.0;
    // Pixels in one centimetre at 96 pixels per inch.
    static constexpr double PixeluNaCm = 37.79527559055118;

    TStat* Stat = nullptr;
    TOblast* Oblast = nullptr;
    const TSeznamObrazku* ObrazkyMist = nullptr;
    int Uroven = 0;
    int PocatekX = 0, PocatekY = 0;
    int Okraj = 0;
    double Faktor = 1.0;
    int Detail = 3;
    double PixeluNaStupenX = 0, PixeluNaStupenY = 0;
    double DelkaVlevo = 0, SirkaNahore = 0;
    TPrubeh* UkazatelPrubehu = nullptr;
    TPosuvnikMapy* PosuvnikX = nullptr;
    TPosuvnikMapy* PosuvnikY = nullptr;
    TPopisMapy* PopisMeritka = nullptr;
    TSeznamMistMapy* SeznamMist = nullptr;
    TZnackaMapy* ZnackaMista = nullptr;
    QPainter* Platno = nullptr;
    int TridaHustoty = 1;
    TUzlyMapy UzlyMapy;
    TWptsMapy WptsMapy;
    THranyMapy HranyMapy;
    TEntityMapy EntityMapy;
    TTracksMapy TracksMapy;
    TOblastiMapy OblastiMapy;
    // Boxes of the place labels and height texts the last frame wrote.
    TPopiskyMapy PopiskyMapy;
    // Border-place index: per neighbour of the working area, its places seamed to that
    // neighbour, sorted along the border.
    std::vector<std::unique_ptr<TUkazateleNaUzly>> HranicniMista;
    double Sever = 0, Jih = 0, Vychod = 0, Zapad = 0;
    int SirkaPlatna = 0, VyskaPlatna = 0;
    bool PesiZnaceni = true;
    bool CykloZnaceni = true;
    bool ListyOblasti = false;
    bool Meritko = false;
    bool ZobrazitKliknutyBod = false;
    bool CislaTras = true;
    bool CyklisteVitani = true;
    bool Media = false;
    bool TuristickeZnamky = true;
    bool StartTrasy = false;
    bool StartStopy = false;
    bool AdresaWebu = false;
    int StoupaniCest = 15;
    const TPismo* Pismo = nullptr;
    TColor BarvaPozadi = 0xFFFFFF;
    TColor BarvaMista = 0xFF00FF;
    TColor BarvaTrasy = 0x0080FF;
    int SirkaTrasy = 20;
    TColor BarvaStopy = 0x719AF7;
    int SirkaStopy = 15;
    TColor BarvaBodu = 0x00FFFF;
    int SirkaBodu = 15;
    TColor BarvaPodkladuNazvu = 0xFFFFFF;
    bool PodkladNazvu = true;
    bool RezimUprav = false;
    bool ZobrazovatOznaceni = false;
    TBod KliknutyBod;           // longitude, latitude
    TBody* Mereni = new TBody;  // ruler points, owned
    int KliknutyX = 0, KliknutyY = 0;
    int MaxDulezitost = 0;
    TWpt* VybranyBod = nullptr;
    TTrack* VybranaStopa = nullptr;
    THrana* VybranaCesta = nullptr;
    TEntita* VybranyObjekt = nullptr;
    bool Antialiasing = false;
    // Host name written by the web caption of exported pictures.
    std::string TextAdresyWebu = "www.sordana.cz";

    // The working area's own box, for snapping the view to its edges; unset until an area is bound.
    bool MaOkrajeOblasti = false;
    TObdelnikMapy OkrajeOblasti;

    // Binding and configuration.
    void Inicializuj(TOblast* oblast, TStat* stat, QPainter* platno, const TSeznamObrazku* obrazky,
                     int x0, int y0, int sirka, int vyska, int okraj, double faktor,
                     TPosuvnikMapy* vodorovny, TPosuvnikMapy* svisly, TPopisMapy* popisMeritka,
                     TSeznamMistMapy* seznamMist, TZnackaMapy* znackaMista, TPrubeh* prubeh);
    void NastavZobrazeni(bool pesiZnaceni, bool cykloZnaceni, bool listyOblasti, bool meritko,
                         bool cyklisteVitani, bool turistickeZnamky, const TPismo* pismo,
                         bool podkladNazvu, bool cislaTras, TColor barvaPodkladuNazvu,
                         TColor barvaMista, TColor barvaTrasy, int sirkaTrasy, TColor barvaStopy,
                         int sirkaStopy, TColor barvaBodu, int sirkaBodu, bool rezimUprav,
                         bool zobrazovatOznaceni, bool startTrasy, bool startStopy,
                         int stoupaniCest, bool media, bool adresaWebu, int detail,
                         bool antialiasing);
    // Bounds of what can be shown: the country object's box when bound to it, else the area's.
    void NastavHranice();
    void VytvorHranicniMista();
    // The working area's places and paths by grid cell; rebuilt by Inicializuj, and at the next
    // frame when the area's place or path count or any place or path has changed.
    const TMrizkaMapy& Mrizka();

    // Projection; pixels are truncated toward zero.
    void PrevedNaPixely(double delka, double sirka, int& x, int& y) const;
    void PrevedNaSouradnice(int x, int y, double& delka, double& sirka) const;
    double SpocitejVzdalenost(int x1, int y1, int x2, int y2) const;
    TBod NastavKliknutyBod(int x, int y);
    bool JeNaZnacce(int x, int y) const;
    bool JeVOblasti(int x, int y) const;
    void PrepocitejKliknutyBod();
    static bool UsekVObdelniku(int x1, int y1, int x2, int y2, int xmin, int ymin, int xmax,
                               int ymax);
    // The same test in degrees or unrounded pixels.
    static bool UsekVObdelnikuD(double x1, double y1, double x2, double y2, double xmin,
                                double ymin, double xmax, double ymax);

    // Fitting and moving the view.
    void PrizpusobMeritko(double E, double N, double W, double S, bool sOkrajem);
    void VystredObdelnik(double E, double N, double W, double S);
    void ZobrazObdelnik(double E, double N, double W, double S); // fit with margin and centre
    void PriblizNaObdelnik(int x1, int y1, int x2, int y2);
    void ZobrazBod(const TPlt* bod); // 0.01 degrees on each side of a track point or waypoint
    void ZobrazCelouMapu();
    // The first view of an area opened with no view to restore: the whole area. Until the view
    // is changed, each new canvas size that Inicializuj brings fits the whole area again, so a
    // window that grows after the area opened (maximised at start) shows it in all its room.
    void ZobrazPrvniPohled();
    void ZobrazTrasu(TTrasa* trasa);
    void ZobrazObjekt(const TEntita* objekt);
    void ZobrazCestu(const THrana* cesta);
    void ZobrazStopu(const TTrack* stopa);
    void ZobrazMisto(const TUzel* misto);
    void VystredMisto(const TUzel* misto);
    void VystredCestu(const THrana* cesta);
    void Pribliz(int x, int y);
    void Oddal(int x, int y);
    void NastavMeritko(double N);
    void NastavPosuvniky();
    void NactiPosuvniky();

    // Frame scale s = k / f, and s' = 1.3 s on a printer.
    double MeritkoSnimku() const { return PixeluNaStupenX / Faktor; }
    double MeritkoSnimkuTisk(bool tiskarna) const
    {
        return tiskarna ? 1.3 * MeritkoSnimku() : MeritkoSnimku();
    }

    // Scale denominator / 1000 along the top edge of the canvas, and its text "1:25.000".
    int SpocitejMeritkoTisicu() const;
    std::string TextMeritka() const { return TextMeritka(SpocitejMeritkoTisicu()); }
    static std::string TextMeritka(long long tisice);

    // Drawn-item lists of the last frame.
    void SmazUzlyMapy() { UzlyMapy.clear(); }
    void SmazWptsMapy() { WptsMapy.clear(); }
    void SmazHranyMapy() { HranyMapy.clear(); }
    void SmazTracksMapy() { TracksMapy.clear(); }
    void SmazEntityMapy() { EntityMapy.clear(); }

    // Hit tests over the last frame's lists; R is a radius in pixels. The vectors and header
    // lists returned are the caller's; they do not own the items.
    TUzel* NajdiMisto(int x, int y, int R, bool iBezNazvu, bool iBezCest, bool kazdaDulezitost) const;
    TWpt* NajdiWpt(int x, int y, int R) const;
    THrana* NajdiCestu(int x, int y, int R) const;
    TEntita* NajdiObjekt(int x, int y, int R) const;
    TTrack* NajdiStopu(int x, int y, int R) const;
    THlavickaOblasti* NajdiOblast(int x, int y) const;
    TVektorUzlu* NajdiMistaVOkoli(int x, int y, int R, int maxPocet, bool kazdaDulezitost) const;
    TVektorHran* NajdiCestyVOkoli(int x, int y, int R, int maxPocet) const;
    TVektorEntit* NajdiObjektyVOkoli(int x, int y, int R, int maxPocet) const;
    THlavicky* NajdiOblastiVBode(int x, int y) const;
    bool JeMistoZobrazeno(const TUzel* misto) const;
    TBod* NajdiBod(int x, int y, TBody* body, int R) const;
    int NajdiUsekCesty(int x, int y, const THrana* cesta) const;
    int NajdiUsekObjektu(int x, int y, const TEntita* objekt) const;

    // One frame onto the bound painter. `zvyrazneny` is a place or a path picked in a list (or
    // null); `prestavet` rebuilds the segment and place lists after the view changed; GPS mode
    // 0..4 chooses the GPS layers.
    void Vykresli(TTrasa* trasa, TZakladniInfo* zvyrazneny, bool prestavet, int rezimGps);
    int SpocitejUroven();
    void VykresliPozadi();
    void VykresliSymbolyMist(int maxDulezitost);
    void NaplnZobrazenaMista();
    void VykresliKliknutyBod();
    void VykresliAdresuWebu();
    void UmistiZnackuMista();
    // Visible segments of the working area's paths into HranyMapy.
    void NaplnUsekyCest(int uroven, const TTrasa* trasa);
    // True when the bound painter draws on a printer.
    bool JeTiskarna() const;
    // The visible box in degrees: west and north at the top-left corner, W / k and H / k' across.
    TObdelnikMapy ViditelnyObdelnik() const;

    // The layers drawn by their own files (mapview/Vrstvy.cpp holds what is not drawn yet).
    void VykresliOblasti();                               // area sheets and the world outline
    void VykresliPlochy();                                // surface objects
    void VykresliLinie();                                 // line objects
    void VykresliUpravy();                                // editing markers
    void VykresliStopy(int rezimGps);                     // GPS tracks
    void VykresliTrasu(const TTrasa* trasa);              // the route
    void VykresliZnaceni(int zaklad, const TTrasa* trasa, bool pesi, bool sportovni);
    void VykresliTunely(int uroven, const TTrasa* trasa);
    void VykresliCesty(int uroven, const TTrasa* trasa, int rozsahPrubehu);
    void VykresliMosty(int uroven, const TTrasa* trasa);
    void VykresliBody(int rezimGps);                      // waypoints and geocaches
    void VykresliStoupani();                              // steep-slope marks
    void VykresliCislaTras(int velikost);                 // trail numbers
    void VykresliNazvyObjektu(int velikost);
    void VykresliNapisy();                                // text-label objects
    void VykresliNazvyCest(int velikost);
    void VykresliStartyStop(int rezimGps);                // track start arrows
    void VykresliSmeryTrasy(const TTrasa* trasa);         // route direction arrows
    void VykresliMista(TZakladniInfo* zvyrazneny, const TTrasa* trasa); // places and labels
    void VykresliMeritko();                               // scale bar
    void VykresliMereni();                                // measuring line

private:
    // The view ZobrazPrvniPohled fitted and the canvas it was fitted to; `plati` until the view
    // is found changed.
    struct TPrvniPohled {
        bool plati = false;
        double k = 0, k2 = 0, vlevo = 0, nahore = 0;
        int sirka = 0, vyska = 0;
    };
    TPrvniPohled prvniPohled_;
    TMrizkaMapy mrizka_;
    std::vector<int> kresleneCesty_; // the frame's drawn paths, kept to reuse its room
};

// The country object's box around all areas.
TObdelnikMapy OkrajeStatu(const TStat& stat);
// True when the point lies strictly inside the drawn sheet.
bool ListObsahuje(const TOblastMapy& list, int x, int y);

// Level of detail 0..12 (0 the most detailed) from the zoom k, the detail setting 1..5, the
// device factor and the path density of the area.
int SpocitejUrovenDetailu(double k, int detail, double faktor, double hustota);
// Path density |n / (width * height * 20000)| of an area box in degrees; 0 for an empty box.
double HustotaCest(int pocetCest, double vychod, double zapad, double sever, double jih);
// The highest place importance drawn at a level: max(0, 6 - L).
inline int MaxDulezitostUrovne(int uroven) { return uroven >= 6 ? 0 : 6 - uroven; }
// Label density class from the number of places of importance 1: <= 40 gives 2, <= 200 gives 1.
int TridaHustotyMist(int pocetMistDulezitosti1);

// Font sizes of the frame's text layers by scale; 0 means the layer is not drawn.
int VelikostCiselTras(double sTisk);    // trail numbers, by s'
int VelikostNazvuObjektu(double s);     // object names, by s
int VelikostNazvuCest(double s);        // path names, by s
// Stripe base of the trail markings, by k itself.
int ZakladPruhuZnaceni(double k);
// Line objects are drawn above this frame scale.
inline bool KresliLinie(double s) { return s > 800.0; }

// The points a hit test samples on a segment: every `krok` pixels from its start, its own end
// excluded; a zero-length segment gives its start once. With `orezat` the offsets along the
// segment are truncated to whole pixels, as the five-pixel tests do.
template <class F>
void VzorkujUsek(double x1, double y1, double x2, double y2, double krok, bool orezat, F&& f)
{
    double len = std::hypot(x2 - x1, y2 - y1);
    if (!std::isfinite(len) || !(krok > 0))
        return;
    if (len == 0)
        len = 1;
    const double a = std::acos(std::clamp((x2 - x1) / len, -1.0, 1.0));
    const double c = std::cos(a), s = std::sin(a);
    for (double t = 0; t < len; t += krok) {
        double dx = t * c, dy = t * s;
        if (orezat) {
            dx = std::trunc(dx);
            dy = std::trunc(dy);
        }
        if (y2 < y1)
            dy = -dy;
        f(x1 + dx, y1 + dy);
    }
}

// Box-then-distance test of a candidate (cx, cy) around (x, y): it must lie strictly inside the
// square of half side R, and then replaces the best distance only when strictly nearer.
bool ZkusKandidata(double x, double y, double R, double cx, double cy, double& nejlepsi);

// The best distance a search starts from.
constexpr double ZadnaVzdalenost = 3.4028235e38;
