// One property changed on every path of a route at once: the path kind, a hiking or ski-trail
// marking kind, a word of the marking names, the note or the name, and turning the paths into
// the route's direction; journalled as one undo step.
#pragma once
#include <string>

class THrana;
class TOblast;
class TTrasa;

// Positions of the dialog's kind list: path kinds 0 to 11, hiking marking kinds 1 to 12, then the
// ski-trail table's entries 0 to 10 (entry 0 is no marking kind and changes nothing).
inline constexpr int PrvniPesiZnaceni = 12;
inline constexpr int PolozkaBezLyzarskehoZnaceni = 24;
inline constexpr int PosledniPolozka = 34;

struct TZmenaCest {
    int Polozka = -1;       // position in the kind list, -1 for none
    bool Pridat = true;     // add, else remove
    std::string CislaTras;  // a word of the marking names (windows-1250)
    std::string Poznamka;   // a word of the note
    std::string Nazev;      // a word of the name
    bool Smer = false;      // turn the paths into the route's direction
};

// The text with `slovo` added (after one blank) or its first occurrence as whole blank-separated
// words removed with one blank beside it; the text as it was when the words are not there.
std::string PridejSlovo(const std::string& text, const std::string& slovo);
std::string OdeberSlovo(const std::string& text, const std::string& slovo);

// Changes the kind or marking of the list position on one path; false when nothing changed.
bool ZmenDruhCesty(THrana& cesta, int polozka, bool pridat);

// Stores the path from its other end: end places and their IDs swapped, the profile and the shape
// reversed (profile distances measured from the new end place 1), times there and back swapped.
void OtocCestu(THrana& cesta);

// Applies the change to the paths of the route (legs without a path are skipped). The journal gets
// one group of the paths' change lines, and nothing at all when no path changed, so that the redo
// lines stay. With Smer the route is rebuilt from its turned paths (a route with a missing leg is
// left as it was). True when a path changed.
bool ZmenVlastnostiCest(TOblast& oblast, TTrasa& trasa, const TZmenaCest& zmena);
