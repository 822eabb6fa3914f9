// Texts that the editing dialogs store in names, notes and media names.
#pragma once
#include <string_view>

// True when the text can stand in an item's record and journal line: none of '|', ';', '\', no
// "@@@", no line break and none of the bytes 0x00 to 0x03, all of which would cut a field or a
// line.
bool JeTextUpravy(std::string_view text);

// The catalogue id, in the section of each editing dialog, of the message that refuses such a text.
inline constexpr std::string_view ZpravaZakazaneZnaky = "ZakazaneZnaky";
