// Tourist stamps brought into an area from the stamp lists: the Czech list as a ';'-separated
// text, the Slovak one as an XML export. Each stamp updates the area's stamp place of its number
// or becomes a new one, and one import is one step of the edit journal.
#pragma once
#include <filesystem>
#include <string>

class TOblast;
class TPrubeh;

// Place kind of a tourist stamp and the importance a new stamp place gets.
inline constexpr int DruhTuristickaZnamka = 81;
inline constexpr int DulezitostZnamky = 6;

struct TVysledekZnamek {
    bool Otevreno = false; // false: the file could not be opened, nothing changed
    int Pridano = 0;
    int Upraveno = 0;
};

// Stamps lying strictly inside the area's box are taken; the others are skipped. A stamp whose
// number or position does not read as a number is skipped too. `prubeh` (may be null) goes from
// 0 to 100 over the file's bytes.
TVysledekZnamek NactiZnamkyCsv(TOblast& oblast, const std::filesystem::path& soubor, TPrubeh* prubeh = nullptr);
TVysledekZnamek NactiZnamkyXml(TOblast& oblast, const std::filesystem::path& soubor, TPrubeh* prubeh = nullptr);

// The closing message of an import from the catalogue's text (two '#': added, updated).
std::string TextVysledkuZnamek(const std::string& vzor, const TVysledekZnamek& v);
