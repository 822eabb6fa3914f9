// Area queries that fill list views: the forgiving place search of the main window and the
// prefix-filtered lists of places, paths, map objects and media of the editing windows.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/Radek.h"

class TOblast;
class TNazvyKonstant;
class TPrubeh;

// The rows of one list view, emptied and refilled by each query.
using TRadkySeznamu = std::vector<platform::TRadek>;

// The text lower-cased letter by letter (windows-1250, Czech letters included).
std::string MalaPismena(const std::string& text);
// Whether the text, lower-cased letter by letter, starts with the lower-case prefix (diacritics
// count: "s" does not start "Š"); builds no copy.
bool ZacinaMalymi(std::string_view text, std::string_view malaPredpona);

// Places whose display name starts with the text, or (from three characters on) contains it or
// whose kind name starts with it, names compared without diacritics and case; then the end places
// of matching named paths as crossings "path x other path". Each place is listed once. With
// `upravy` set the text "(" lists nothing. Rows: caption, image index the kind, data the place.
void NajdiMistaPodleNazvu(TOblast& oblast, TRadkySeznamu& seznam, const std::string& text, bool upravy,
                          const TNazvyKonstant& nazvy);

// Places (or map objects) whose lower-cased display name starts with the filter, each row filled
// by the item; an empty filter lists everything when `vse` is set and nothing otherwise. The
// progress bar (may be null) moves every 100 items within `rozsah` of its position at the start.
void ZobrazMistaVSeznamu(TOblast& oblast, TRadkySeznamu& seznam, const std::string& filtr,
                         const TNazvyKonstant& nazvy, bool vse, TPrubeh* prubeh, int rozsah);
void ZobrazObjektyVSeznamu(TOblast& oblast, TRadkySeznamu& seznam, const std::string& filtr,
                           const TNazvyKonstant& nazvy, bool vse, TPrubeh* prubeh, int rozsah);

// Paths whose two end places' lower-cased display names start with the two filters, in either
// order; an empty filter leaves its end free, both empty list everything only with `vse`.
void ZobrazCestyVSeznamu(TOblast& oblast, TRadkySeznamu& seznam, const std::string& filtr1,
                         const std::string& filtr2, bool vse, TPrubeh* prubeh, int rozsah);

// Winter photos (kind 4) into `fotky`, texts (kinds 2 and 3) into `texty`; other kinds are not
// listed.
void ZobrazMediaVSeznamu(TOblast& oblast, TRadkySeznamu& fotky, TRadkySeznamu& texty);
