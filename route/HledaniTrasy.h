// Finding the route through the passing places: each leg between consecutive places searched
// over the working area with its leg cache, the user's choice among parallel direct paths, the
// legs joined into the current route; and attaching a single path of the map to the route.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "model/Dotazy.h"
#include "route/Hledani.h"

class TOblast;
class TUzel;
class THrana;
class TTrasa;
class TPrubeh;
class TUkazateleNaUzly;
class TUkazateleNaHrany;
class TNazvyKonstant;

// What the finder needs from the window: the user's choice and the messages.
class TRozhraniHledaniTrasy {
public:
    virtual ~TRozhraniHledaniTrasy() = default;
    // The path to take among two or more that join a pair of places directly; one of them.
    virtual THrana* VyberCestu(TUkazateleNaHrany& kandidati) = 0;
    // Shows the main window's message `klic` with '#' replaced by `nahrada` (windows-1250).
    virtual void Zprava(const char* klic, const std::string& nahrada, int ikona, int sada) = 0;
};

// A passing place as its list item carries it: the place and the item's caption.
struct TPruchoziMisto {
    TUzel* Misto = nullptr;
    std::string Popis; // windows-1250
};

enum class TVysledekHledaniTrasy {
    StejnaMista,   // two consecutive passing places are one place: nothing was searched
    NicNenalezeno, // fewer than two places, or no leg gave any length: the route is untouched
    Nalezeno,      // the current route holds the new route
};

// Progress bar shares of a search: the legs together, and the view refresh after them.
inline constexpr int PodilHledaniUseku = 70;
inline constexpr int PodilObnoveni = 30;

// Searches every leg between consecutive passing places with the settings `nastaveni` (the
// forbidden places are never passed through). A leg that two or more direct paths give is taken
// from the user's choice and kept in the leg cache; a leg that cannot be found stays as a missing
// path and makes the route incomplete (message SpojeniNenalezeno, when `zpravy`). When the route
// has a length it becomes the current route: `aktualni` (owned by the caller) is emptied and
// refilled, keeping its name, ID and note, or, when null, set to the new route. The bar is set to
// 0 first and stands at k x (70 / (n - 1)) after leg k; at 0 when nothing was found.
TVysledekHledaniTrasy NajdiTrasu(TOblast& oblast, const std::vector<TPruchoziMisto>& pruchozi,
                                 const std::vector<TUzel*>& zakazana, const TNastaveniHledani& nastaveni,
                                 bool zpravy, TRozhraniHledaniTrasy& rozhrani, TPrubeh* prubeh,
                                 TTrasa*& aktualni);

// The index of the first of two consecutive equal passing places, -1 when there are none.
int NajdiStejnaMista(const std::vector<TPruchoziMisto>& pruchozi);

// Whether the route passes the place (as its start, a leg's end or its end).
bool TrasaVedePres(const TTrasa& trasa, const TUzel* misto);

// Attaching a path of the map to the route at passing place `pripojeni`: the places to insert
// after the attach position in this order, and whether the path can be used at all (when not,
// nothing is to be inserted and the caller shows NepovolenaCesta). The legs the path gives are
// put into the leg cache; the cached legs that used the path are removed first. The two
// approach searches (a share of 20 each) leave the cache as it was before them.
struct TPridaniCesty {
    bool Povolena = false;
    std::vector<TUzel*> Mista;
};
TPridaniCesty PripojCestu(TOblast& oblast, THrana* cesta, TUzel* pripojeni,
                          const std::vector<TUzel*>& zakazana, const TNastaveniHledani& nastaveni,
                          TPrubeh* prubeh);

// The caption of candidate `poradi` (counted from 1) of the path-choice dialog:
// "1. cesta (2.5km)", the length rounded to 0.1 km.
std::string PopisKandidata(int poradi, const THrana& cesta);
// Image of a candidate in the itinerary image list: the path-kind icons.
int ObrazekKandidata(const THrana& cesta);

// A name as the search box compares it: without diacritics, in lower case (windows-1250).
std::string NormalizujNazev(const std::string& text);
// The search box's search: the area's place search (by name, by the name of the place kind and
// the crossings of named paths) for the typed text, normalised, into `radky`. Returns the row
// whose normalised caption begins with the text, the one the box completes to; -1 when none does.
int HledejMista(TOblast& oblast, const std::string& napsano, bool upravy, const TNazvyKonstant& nazvy,
                TRadkySeznamu& radky);

// Where passing place `k` (from 0) stands on the route. Only the route's places that match the
// passing places in turn count, so on a loop A, B, A the third item is the route's end, not its
// start. The distance adds the lengths of the paths before it; nothing when the route does not
// pass the places in their order.
struct TMistoNaTrase {
    TUzel* Misto = nullptr;
    double Vzdalenost = 0;
};
std::optional<TMistoNaTrase> NajdiPruchoziMisto(const TTrasa& trasa, const std::vector<TUzel*>& pruchozi, int k);
