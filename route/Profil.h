// The elevation profile of a route (TProfil): its height range, scales and interpolated pixel
// columns, and its drawing in layers onto any QPainter device.
#pragma once
#include <QFont>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Grafika.h"
#include "model/Tridy.h"

class QPainter;
class TTrasa;
class TUzel;
class THrana;
class TSeznamObrazku;
class TPrubeh;
class TVektorUzlu;
class TVektorHran;
class TBody;
struct TNastaveniProfilu;
struct TPismo;

// One pixel column of the curve: its row below the plot's top edge, and the place that stands
// there with the path that leaves it (both borrowed, mostly null).
struct TPixelProfilu {
    double Radek = 0;
    TUzel* Misto = nullptr;
    THrana* Cesta = nullptr;
};

// The label font of the place and path names with its colour.
struct TPismoProfilu {
    QFont Font;
    TColor Barva = 0x000000;
};

class TProfil {
public:
    TProfil();
    ~TProfil();
    TProfil(const TProfil&) = delete;
    TProfil& operator=(const TProfil&) = delete;

    void NastavZobrazeni(bool sportovniZnaceni, bool pesiZnaceni, bool nazvy, bool cyklisteVitani,
                         bool typyMist, bool stylyCest, bool krivka, bool podkladNazvu,
                         const TPismoProfilu* pismo, bool rezimUprav, bool media, bool adresaWebu,
                         bool vyhlazeni);
    void NastavBarvy(bool nebe, TColor nebe1, TColor nebe2, bool zeme, TColor zeme1, TColor zeme2,
                     TColor podklad, TColor mrizka, TColor osy, TColor krivka, TColor podkladNazvu);
    // The canvases are painters open on their devices; the axis canvas and the scale text may be
    // null. The progress bar may be null.
    void NastavOsy(QPainter* platno, QPainter* platnoOsy, bool autoX, bool autoY, bool pevneMin,
                   bool pevneMax, bool mrizkaX, bool mrizkaY, std::string* textMeritka,
                   double faktorX, double faktorY, TPrubeh* prubeh);

    // The height range, both scales and the pixel columns of the route. x is a width in pixels
    // with automatic width, else km per pixel; y likewise a height in pixels or metres per pixel.
    // A route without length or profile points, or a scale parameter that is not positive, gives
    // no columns.
    void SpocitejMeritko(const TTrasa& trasa, double x, double y, double nejnizsi, double nejvyssi);
    int VratSirku() const { return sirka_; }
    int VratVysku() const { return vyska_; }

    // Paints the profile onto its canvas, and the height labels onto the axis canvas when there is
    // one. obrazky (the place-kind pictograms) may be null when pictograms are off.
    void Vykresli(const TSeznamObrazku* obrazky, int sirkaObrazku, int vyskaObrazku, int sirkaOsy,
                  int podil);

    // Draws onto a printer page of w x h pixels whose scale was computed for it; the curve is
    // always drawn, the labels below the axis only when asked for.
    void VykresliProTisk(const TSeznamObrazku* obrazky, int w, int h, bool popisyMist, bool popisyCest,
                         int podil);

    // Hit tests on pixel columns (canvas x less the left margin). The place at or nearest to the
    // column (to the right on a tie; unnamed ones only with libovolne), else the path under it with
    // the place the route travels to on it.
    void NajdiMistoNeboCestu(int x, int r, bool libovolne, TUzel*& misto, THrana*& cesta) const;
    // The places of the columns x - r .. x + r from the left, at most m.
    std::unique_ptr<TVektorUzlu> NajdiMista(int x, int r, int m) const;
    // The paths from column x + r leftwards, at most m, always including the one under x - r.
    std::unique_ptr<TVektorHran> NajdiCesty(int x, int r, int m) const;
    // The point of the list (distance, height) whose pixel is nearest within half side r, or null.
    TBod* NajdiBodProfilu(int x, int y, TBody& body, int r) const;
    // Whether the pixel lies strictly within 5 px of the marked point on both axes.
    bool JeUZnacky(int x, int y) const;
    // Sets the current point (and its marked pixel) from a pixel and returns it.
    TBod NastavBodZPixelu(int x, int y);
    void PrevedPixelNaBod(int x, int y, double& vzdalenost, double& vyska) const;
    void PrevedBodNaPixel(double vzdalenost, double vyska, int& x, int& y) const;

    // The label of a path on the printed profile: its note with its trail numbers.
    static std::string PopisCestyTisku(const THrana& cesta);

    // The horizontal scale as the scale box shows it: "1:" + N + ".000", N = 100 000 km per pixel
    // / 28 rounded, with a '.' before its last three digits.
    static std::string TextMeritka(double kmNaPixel);
    // The first height label for the lowest height and the label step.
    static double PrvniPopisVysky(double nejnizsi, double krok);

    // Read by the drawing, the hit tests and the conversions.
    const std::vector<TPixelProfilu>& Sloupce() const { return sloupce_; }
    double VratNejnizsi() const { return nejnizsi_; }
    double VratNejvyssi() const { return nejvyssi_; }
    double VratKmNaPixel() const { return kmNaPixel_; }
    double VratMetruNaPixel() const { return metruNaPixel_; }
    double VratDelkuTrasy() const { return delkaTrasy_; }
    bool JePevneMin() const { return pevneMin_; }
    bool JePevneMax() const { return pevneMax_; }
    int LevyOkraj = 0;  // x of column 0, set by each drawing
    int HorniOkraj = 0; // y of the plot's top edge, set by each drawing

    // The point last set from a pixel, its marked pixel, and whether it is drawn.
    TBod AktualniBod;
    int ZnackaX = 0, ZnackaY = 0;
    bool ZobrazitZnacku = false;
    // A path whose own profile points are drawn as editable dots; not owned.
    const THrana* UpravovanaCesta = nullptr;

private:
    // Where the layers go: the screen's places from the device factor, the printed page's from
    // its height.
    struct TRozvrh {
        int nebeOd = 0, nebeRadku = 0;   // sky rows
        int osaVyskyDole = 0;            // lower end of the height axis line
        int osaX = 0, popisOsyX = 0;     // the distance axis line and the top of its labels
        int mrizkaNahore = 0;            // upper end of the vertical grid lines
        int zemeHorni = 0, zemeDole = 0; // the curve's offset and the ground's bottom row
        int zemeBarev = 0;               // colours of the ground gradient
        int sirkaKrivky = 3;
        double F = 1.0;                  // factor of the path pens
        int yPoli = 0, yZnaceni3 = 0, yZnaceni2 = 0, tloustka = 0; // marking strips
    };
    TRozvrh rozvrh_;
    // The layers from the sky to the marking strips, in order, each followed by a progress step.
    void vrstvy(QPainter& osy, int xr, const TSeznamObrazku* obrazky, bool tisk, const std::function<void()>& dalsi);
    void popisyTisku(int x0, int y, bool popisyMist, bool popisyCest);
    void nebe();
    void osaVysky(QPainter& osy, int xr);
    void osaVzdalenosti();
    void zeme();
    void krivka();
    void stylyCest();
    void typyMist(const TSeznamObrazku& obrazky);
    void nazvyMist(const TSeznamObrazku* obrazky);
    void znaceniSportovni();
    void znaceniPesi();
    void upravovanaCesta();
    void znacka();
    void adresaWebu(int sirkaObrazku);
    QFont pismoOs() const;
    double radek(int i) const { return sloupce_[size_t(i)].Radek; }

    int sirka_ = 0;
    int vyska_ = 0;
    double nejnizsi_ = 0, nejvyssi_ = 0, delkaTrasy_ = 0;
    std::string* textMeritka_ = nullptr;
    double faktorX_ = 1.0, faktorY_ = 1.0;
    bool vyhlazeni_ = true;
    QPainter* platno_ = nullptr;
    QPainter* platnoOsy_ = nullptr;
    std::vector<TPixelProfilu> sloupce_;
    double kmNaPixel_ = 0, metruNaPixel_ = 0;
    bool pevneMin_ = false, pevneMax_ = false, autoX_ = true, autoY_ = true;
    TPrubeh* prubeh_ = nullptr;
    bool mrizkaX_ = true, mrizkaY_ = true;
    bool pesiZnaceni_ = false, sportovniZnaceni_ = false, nazvy_ = true, typyMist_ = false;
    bool stylyCest_ = false, krivka_ = true, nebe_ = true, zeme_ = true, cyklisteVitani_ = true;
    bool podkladNazvu_ = false, adresaWebu_ = false, media_ = false, rezimUprav_ = false;
    TColor zeme1_ = 0x9F6B00, zeme2_ = 0xFFFFFF, nebe1_ = 0x9F6B00, nebe2_ = 0x9FE2FF;
    TColor podklad_ = 0x9F6B00, mrizka_ = 0x9F9E6E, osy_ = 0x9FE2FF, barvaKrivky_ = 0x000000;
    TColor barvaPodkladuNazvu_ = 0xFFFFFF;
    std::optional<TPismoProfilu> pismo_;
};

// The label font of a settings font (face, size in points, colour, style bits 1 bold, 2 italic,
// 4 underline, 8 strike-out).
TPismoProfilu PismoProfilu(const TPismo& pismo);

// The display switches and colours as the main window sets them from the settings section
// "Profil": path styles, web-address caption off, smoothing on.
void NastavZNastaveni(TProfil& profil, const TNastaveniProfilu& nastaveni, bool rezimUprav);
// The axes as the main window sets them from the same section.
void NastavOsyZNastaveni(TProfil& profil, const TNastaveniProfilu& nastaveni, QPainter* platno,
                         QPainter* platnoOsy, std::string* textMeritka, double faktor, TPrubeh* prubeh);
