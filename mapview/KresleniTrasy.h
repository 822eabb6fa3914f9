// The map's GPS and route layers: the route band, the GPS tracks with the selected one on top,
// and the waypoints and geocaches; the tracks and waypoints drawn are recorded for the hit tests.
#pragma once

class TMapa;
class TTrasa;
class TTrack;
class TTracks;
class TWpts;

// The zoom bonus that widens the route, the tracks and the waypoint dots: k / 9000 on the
// screen, k / 18000 on the printer, truncated.
int BonusPriblizeni(double k, bool tiskarna);
// Width of the route band for route width `sirka` at device factor F.
int SirkaTrasyNaMape(double F, int sirka, double k, bool tiskarna);

// The route's paths as a wide band in the route colour; nothing for a null route.
void KresliTrasu(TMapa& mapa, const TTrasa* trasa);
// The tracks by GPS mode: in mode 2 every track and the selected one with a halo on top; in
// modes 3 and 4 the selected track alone.
void KresliStopy(TMapa& mapa, const TTracks& stopy, int rezimGps);
// One track with the painter's current pen; its visible pieces go to TracksMapy.
void KresliStopu(TMapa& mapa, TTrack& stopa);
// Waypoints as dots in the waypoint colour, geocaches as their symbols; those drawn go to
// WptsMapy.
void KresliBody(TMapa& mapa, const TWpts& body);
