// The point entry dialog's texts apart from its widgets: a decimal coordinate shown in degrees,
// minutes and seconds or in degrees and decimal minutes, the value those give back, and the key
// rules of its number fields.
#pragma once
#include <string>
#include <string_view>

// Section of the point entry dialog in the language files and the message catalogue.
inline constexpr std::string_view OknoZadaniBodu = "FProfilTvar";

// A coordinate in degrees, minutes and seconds: whole degrees, whole minutes, the seconds with
// exactly 2 decimals and whether it lies south or west.
struct TTextyVterin {
    std::string Stupne, Minuty, Vteriny;
    bool Zaporne = false;
};
// A coordinate in degrees and decimal minutes (exactly 4 decimals).
struct TTextyMinut {
    std::string Stupne, Minuty;
    bool Zaporne = false;
};

// The decimal text of E1 or E2 (empty or unreadable counts as 0) in either notation. Seconds or
// minutes that round up to 60 carry into the next unit, so 49.9999999 shows 50° 0' 0.00''.
TTextyVterin TextyVterin(std::string_view desetinne);
TTextyMinut TextyMinut(std::string_view desetinne);
// The decimal text (exactly 6 decimals) of degrees, minutes and seconds (each 0 when empty or
// unreadable; the degrees cut to a whole number).
std::string DesetinneZVterin(std::string_view stupne, std::string_view minuty, std::string_view vteriny, bool zaporne);
std::string DesetinneZMinut(std::string_view stupne, std::string_view minuty, bool zaporne);

// Key rule of the decimal fields: ',' becomes '.', digits and control characters pass, a '.'
// only when the text holds none yet. The character to insert, or 0 when the key is dropped.
char ZnakDesetinnehoPole(std::string_view text, char znak);
// Key rule of the degree and whole-minute fields: digits and control characters only.
char ZnakCelehoPole(char znak);
