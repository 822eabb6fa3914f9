// What the route-list dialog shows of a route and which routes its place filter keeps.
#pragma once
#include <string>

class TTrasa;
class TUzel;
class TUkazateleNaTrasy;

// Whether the route crosses the place. With tolerance 0 only a route place with the place's ID
// counts; with t >= 1 km also any place or path shape point within t km (the bound included).
bool TrasaProtinaMisto(const TTrasa& trasa, const TUzel& misto, int toleranceKm);

// The length rounded to 0.1 km in its shortest form with the given decimal separator, and
// " km": 12.34 gives "12.3 km", 12.0 gives "12 km".
std::string TextDelkyTrasy(double km, char oddelovac);
// The climb rounded to 0.1 m and " m"; the empty text for no climb.
std::string TextStoupaniTrasy(double m, char oddelovac);

// The ID a route stored among these gets: the largest ID plus 1, 0 for an empty list.
int VratNoveID(TUkazateleNaTrasy& trasy);
