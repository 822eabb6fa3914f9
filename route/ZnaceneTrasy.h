// Routes along the numbered marked trails of an area: the trail tokens of a path's marking
// names, and a route that follows the paths carrying one token from one trail end to the other.
#pragma once
#include <string>
#include <string_view>
#include <vector>

class THrana;
class TUkazateleNaHrany;
class TUkazateleNaTrasy;

// The trail tokens of a marking-names text in order: numbers end at a blank, a name of several
// words keeps its inner blanks and ends before a number ("Zelená cesta 12" gives "Zelená cesta"
// and "12"; "12 4014" gives "12" and "4014").
std::vector<std::string> TokenyZnaceni(std::string_view text);

// Whether the token stands in the text as a whole word between blanks (1 is not in "12").
bool MaZnaceni(std::string_view text, std::string_view token);

// Appends to `trasy` one route per trail of the paths in list order (name the token, note "start
// -> end"); a trail already listed, from either end or closed into a loop, is not added again.
// The routes refer to the paths and places of the list; the caller deletes the routes.
void PridejZnaceneTrasy(TUkazateleNaHrany& cesty, TUkazateleNaTrasy& trasy);
