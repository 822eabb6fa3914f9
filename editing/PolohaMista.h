// The place dialog's position texts apart from its widgets: both coordinates in one text and
// that text read back into the two decimal edits.
#pragma once
#include <optional>
#include <string>
#include <string_view>

// The all-in-one text: the latitude and the longitude in the degrees notation (6 decimals and
// the hemisphere letter), joined by ", ": "49.500000N, 18.200000W" (windows-1250).
std::string TextPolohy(double sirka, double delka);

// What an all-in-one text gives the two decimal edits. A coordinate stays unset when its part
// has no hemisphere letter at its end; Chyba names the part whose number does not convert.
struct TRozborPolohy {
    std::optional<std::string> Sirka; // the text for the latitude edit
    std::optional<std::string> Delka; // the text for the longitude edit
    std::string Chyba;                // the part that is not a number, without blanks
};
// Splits the text at its first ','; nothing is read unless at least two characters follow it.
// Blanks are dropped from both parts. A part ending in "N" (latitude) or "E" (longitude) gives
// its number without the letter; one ending in "S" or "W" the number negated, so that the
// dialog's own text of a southern or western position ("-33.400000S") reads back as it is
// shown. A part whose number does not convert leaves its coordinate unset.
TRozborPolohy RozeberPolohu(std::string_view text);

