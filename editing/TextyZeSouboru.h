// Texts read from GPS files, made fit for an item's record and journal line.
#pragma once
#include <string>
#include <string_view>

// '|' and '\' become '/', ';' becomes ',', the bytes 0x00 to 0x03 a blank, and "@@@" is cut to
// "@@"; line breaks become blanks too, unless `radky` keeps them (a place's note, whose journal
// line writes them in its own form).
std::string TextZeSouboru(std::string_view text, bool radky = false);
