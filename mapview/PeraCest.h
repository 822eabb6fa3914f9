// Pens of paths and trail markings shared by the map, the elevation profile and the legend; the
// layout of the marking stripes beside a path; the path name with its one-way arrow.
#pragma once
#include <string>

#include "model/Grafika.h"

class QPainter;
class THrana;
class TRadaCar;

// Path kinds in the order each drawing pass visits them (kind 11, steps, among the small ones).
inline constexpr int PoradiTypuCest[12] = {0, 1, 2, 11, 3, 4, 5, 6, 7, 8, 9, 10};
// Structure of a path.
inline constexpr int StavbaMost = 1;
inline constexpr int StavbaTunel = 2;
// A path carries at most this many stripes; further markings are not drawn.
inline constexpr int MaxPruhuCesty = 39;

// Pen of a path kind for drawing pass 1, 2 or 3 at device factor F and zoom K = k / 10000:
// width, dash parameter b (0 solid) and colour. False when the kind is not drawn in that pass;
// the out values are then left alone.
bool VratPeroTypu(int typ, int pruchod, double F, double K, int& sirka, int& b, TColor& barva);
bool VratPero(const THrana& cesta, int pruchod, double F, double K, int& sirka, int& b,
              TColor& barva);
// The map's line style and pattern period for a dash parameter b.
inline int StylCesty(int b) { return b == 0 ? 1 : 2; }
int PeriodaCesty(int b);

// Line style (0 none) and colour of marking kind `druh` of marking type 1, 2 or 3; `mapa`
// chooses the map palette. Unknown types and kinds give style 0.
int StylZnaceni(int typ, int druh, bool mapa, TColor& barva);
// Pattern period of a marking stripe of width w in a line style.
int PeriodaZnaceni(int styl, int w);

// One stripe segment in the pen of marking kind `druh` of type `typ`; style 0 draws nothing and
// zeroes the phase.
void VykresliDruhZnaceni(QPainter& platno, int typ, int druh, int x1, int y1, int x2, int y2,
                         int sirka, int& faze, bool mapa, bool vyhlazeni);
void VykresliDruhZnaceni(TRadaCar& rada, int typ, int druh, int x1, int y1, int x2, int y2,
                         int sirka, int& faze, bool mapa, bool vyhlazeni);
// The same in the path's current marking kind of that type.
void VykresliZnaceni(QPainter& platno, const THrana& cesta, int typ, int x1, int y1, int x2,
                     int y2, int sirka, int& faze, bool mapa, bool vyhlazeni);
// The pole-marking stripe (black crosses) when the path's ski list holds pole marking; otherwise
// nothing is drawn and the phase is zeroed.
void VykresliZvyrazneni(QPainter& platno, const THrana& cesta, int x1, int y1, int x2, int y2,
                        int sirka, int& faze);
void VykresliZvyrazneni(TRadaCar& rada, const THrana& cesta, int x1, int y1, int x2, int y2,
                        int sirka, int& faze);

// Distance of stripe i (1, 2, 3 ...) from the path line for stripe width sw and path width w1.
// Odd stripes lie on one side, even ones on the other, moving outwards in pairs.
int VzdalenostPruhu(int i, int sw, int w1);
// The end points of stripe i for the segment (x1, y1)-(x2, y2): shifted sideways by its
// distance, odd stripes to (-d sin a, +d cos a), even ones the other way, truncated.
struct TUsekPruhu {
    int x1, y1, x2, y2;
};
TUsekPruhu PosunPruhu(int i, int d, double x1, double y1, double x2, double y2);

// The path's name with the one-way arrow of a one-way path: "A »" forward, "« A" reversed.
std::string VratNazevSeSmerem(const THrana& cesta, bool otoceny);
