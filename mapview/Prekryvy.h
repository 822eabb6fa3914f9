// Overlays of a map frame: the area sheets of the catalogue with the world outline, the border
// lines of editing, the steep-slope marks on roads, the direction arrows of the route and of the
// tracks, the scale bar and the measuring line of the ruler.
#pragma once
#include <string>
#include <vector>

#include <QPoint>

class QPainter;
class TMapa;
class TTrasa;

void KresliOblasti(TMapa& mapa);
void KresliObrysSveta(TMapa& mapa);
void KresliHranicniMista(TMapa& mapa);
void KresliStoupani(TMapa& mapa);
void KresliSmerStop(TMapa& mapa, int rezimGps);
void KresliSmerTrasy(TMapa& mapa, const TTrasa* trasa);
void KresliMeritko(TMapa& mapa);
void KresliMereni(TMapa& mapa);

// A steep-slope mark: its centre, the screen angle of its path segment and whether the path
// climbs in that direction (the tip points uphill).
struct TZnackaStoupani {
    double X = 0, Y = 0, Uhel = 0;
    bool Stoupa = true;
};
// The marks of the frame's visible roads, in drawing order.
std::vector<TZnackaStoupani> ZnackyStoupani(const TMapa& mapa);

// A direction arrow at a screen point with its angle.
struct TSipka {
    double X = 0, Y = 0, Uhel = 0;
};
std::vector<TSipka> SipkyTrasy(const TMapa& mapa, const TTrasa& trasa);

// Length in km of a scale bar that must cover at least D km, and its text ("2 km", "500 m").
double DelkaMeritka(double D);
std::string TextDelkyMeritka(double km);

// The measuring polyline through canvas points. On a printer it is drawn plainly in black; on
// pictures and widgets every pixel under the pen is inverted, so drawing the same line a second
// time restores exactly what was there (the ruler moves it this way without a redraw).
void KresliMericiCaru(QPainter& platno, const std::vector<QPoint>& body, bool tiskarna);
