// The map view: its state, the projection between degrees and canvas pixels, fitting, zoom and
// scroll, the level of detail and the scale text of a frame, and the segment sampling of the hit
// tests. Binding to an area and drawing frames build on this.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include "mapview/Primitivy.h"
#include "model/Tridy.h"

class TPlt;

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

// A box in degrees: east, north, west, south.
struct TObdelnikMapy {
    double E = 0, N = 0, W = 0, S = 0;
};

class TMapa {
public:
    TMapa() = default;
    ~TMapa() { delete Mereni; }
    TMapa(const TMapa&) = delete;
    TMapa& operator=(const TMapa&) = delete;

    // The zoom limit in pixels per degree of longitude at device factor 1.
    static constexpr double MaxPixeluNaStupen = 200000.0;
    // Pixels in one centimetre at 96 pixels per inch.
    static constexpr double PixeluNaCm = 37.79527559055118;

    int Uroven = 0;
    int PocatekX = 0, PocatekY = 0;
    int Okraj = 0;
    double Faktor = 1.0;
    int Detail = 3;
    double PixeluNaStupenX = 0, PixeluNaStupenY = 0;
    double DelkaVlevo = 0, SirkaNahore = 0;
    TPosuvnikMapy* PosuvnikX = nullptr;
    TPosuvnikMapy* PosuvnikY = nullptr;
    int TridaHustoty = 1;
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
    bool Antialiasing = false;

    // The working area's own box, for snapping the view to its edges; unset until an area is bound.
    bool MaOkrajeOblasti = false;
    TObdelnikMapy OkrajeOblasti;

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

    // Fitting and moving the view.
    void PrizpusobMeritko(double E, double N, double W, double S, bool sOkrajem);
    void VystredObdelnik(double E, double N, double W, double S);
    void ZobrazObdelnik(double E, double N, double W, double S); // fit with margin and centre
    void PriblizNaObdelnik(int x1, int y1, int x2, int y2);
    void ZobrazBod(const TPlt* bod); // 0.01 degrees on each side of a track point or waypoint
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
};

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
