// Area edits behind the deleting commands of the editing mode: deleting a place (joining its two
// paths when exactly two meet there), a path or a map object, and splitting a path at a place.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class TOblast;
class TTrasa;
class TUzel;
class THrana;
class TEntita;
class TPrubeh;

// Asks the user or tells them something: text (windows-1250), icon kind and button set as for
// TFZprava::Zobraz; returns the index of the pressed button. The main window connects it to the
// message box; the model itself shows no window.
using TDotaz = std::function<int(const std::string& text, int ikona, int sada)>;

// Deletes the place and journals it. Refused (false, nothing changed) when the route (may be null)
// holds the place: `odmitnuti` is shown with the error icon. When stored routes of the area (read
// from the route file in `slozka` first when not loaded) pass through it, `potvrzeni` with its "#"
// replaced by the routes' names asks Yes/No; No keeps everything (the stored routes stay loaded),
// Yes drops the stored routes from memory. Two paths meeting at the place become one; otherwise
// its paths go with it. Every change of more than one journal line is bracketed. Also refused,
// with a message, when an item's texts cannot be journalled or the route file cannot be read.
bool SmazMisto(TOblast& oblast, TUzel* misto, const TTrasa* trasa, const std::filesystem::path& slozka,
               TPrubeh* prubeh, const std::string& odmitnuti, const std::string& potvrzeni,
               const TDotaz& dotaz);

// Deletes the path as one lone journal line, with the same route checks as SmazMisto.
bool SmazCestu(TOblast& oblast, THrana* cesta, const TTrasa* trasa, const std::filesystem::path& slozka,
               TPrubeh* prubeh, const std::string& odmitnuti, const std::string& potvrzeni,
               const TDotaz& dotaz);

// Deletes the map object as one lone journal line; false (nothing changed) when its texts cannot
// be journalled.
bool SmazObjekt(TOblast& oblast, TEntita* objekt);

// Splits the path at the place, `vzdalenost` km from its end place 1: the path keeps the part up
// to the place with the given minutes, a new path (owned by the area, the next free ID) takes the
// rest. Writes no journal line; the caller journals the split.
THrana* RozdelCestu(TOblast& oblast, THrana* cesta, TUzel* misto, double vzdalenost, int minutyTam,
                    int minutyZpet);

// The confirmation text with its first "#" (not at the start) replaced by one line per route name:
// a line feed, a blank, the bullet 0x95, a blank and the name.
std::string TextPotvrzeni(const std::string& potvrzeni, const std::vector<std::string>& trasy);
