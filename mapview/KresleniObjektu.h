// Map objects: the style table that turns an object's type and kind into pen and brush, the
// registration of drawn objects for labels and hit tests, and the surface and line passes.
#pragma once
#include <optional>
#include <vector>

#include <QPoint>

#include <Qt>

#include "model/Grafika.h"

class QPainter;
class TEntita;
class TMapa;
struct TEntitaMapy;

// Drawing orders of the two passes; the legend lists the kinds in the same order.
inline constexpr int PoradiPloch[22] = {0,  5,  8, 9,  10, 1, 2,  16, 15, 6,  7,
                                        3,  11, 17, 20, 4, 21, 18, 12, 13, 14, 19};
inline constexpr int PoradiLinii[15] = {7, 3, 2, 1, 0, 5, 6, 11, 12, 13, 9, 10, 4, 8, 14};
inline constexpr int DruhOznaceni = 19; // marking surfaces, shown only while editing

// What the style table sets; an unset field leaves the canvas as it was.
struct TStylObjektu {
    std::optional<int> SirkaPera;
    std::optional<bool> PeroViditelne; // solid or clear
    std::optional<TColor> BarvaPera;
    std::optional<TColor> BarvaStetce;
    std::optional<Qt::BrushStyle> StylStetce;
    int Vzor = -1; // fill tile 160..164 of the symbol list, -1 none
};

// Style of type `typ` and kind `druh` with base colour `zaklad` (the background), width base w
// and device factor f.
TStylObjektu StylObjektu(int typ, int druh, TColor zaklad, double w, double f);
// Sets the canvas pen and brush from the style table; draws nothing. A tile is not set here.
void NastavKresleni(QPainter& platno, const TEntita& objekt, TColor zaklad, double w, double f);
void NastavKresleni(QPainter& platno, const TStylObjektu& styl);

// Width base of the object passes: k / 2000, k / 10000 on a printer.
double ZakladSirkyObjektu(double k, bool tiskarna);

// Projects the object's outline; appends and returns its record when the object is visible,
// null otherwise. When `pixely` is given it receives the projected points of a visible object
// (and holds nothing of use after an object that is not).
TEntitaMapy* PridejEntituMapy(TMapa& mapa, TEntita* objekt, std::vector<QPoint>* pixely = nullptr);

// The passes, called by the frame in its layer order.
void KresliPlochy(TMapa& mapa);
void KresliLinie(TMapa& mapa);
// Circles on the vertices of the selected object.
void KresliVybranyObjekt(TMapa& mapa);

// One overlay of a line kind: style 0 when the kind has none at this zoom.
struct TPrekryvLinie {
    int Styl = 0, Sirka = 0, Perioda = 0;
    TColor Barva = 0;
};
TPrekryvLinie PrekryvLinie(int druh, double k, double w, double f);
