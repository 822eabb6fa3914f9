// The program's folders (maps, diaries, colour motifs, areas, languages, temporary files) and
// making a text usable as a file name. Every folder ends in '/'; an empty path means the folder
// is not available. The folders are worked out on each call; only the temporary folder is made.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

// The folder of the program's data (world outline "svet.map" and the folders below).
std::filesystem::path VratSlozkuProgramu();
// This run's private temporary folder; when the system gives none, the program folder + "temp/",
// made when missing.
std::filesystem::path VratDocasnouSlozku();
// The all-users map folder: all-users data folder + data folder + "Mapy/"; empty without one.
std::filesystem::path VratSpolecnouSlozkuMap();
// The user's map folder: user's data folder + data folder + "Mapy/"; empty without one. The
// default of the map-folder setting.
std::filesystem::path VratSlozkuMap();
// The areas folder: program folder + "Oblasti/".
std::filesystem::path VratSlozkuOblasti();
// The diaries folder: user's data folder + data folder + "Deniky/", else program folder + "Deniky/".
std::filesystem::path VratSlozkuDeniku();
// The colour-motifs folder: user's data folder + data folder + "Motivy/"; empty without one.
std::filesystem::path VratSlozkuMotivu();
// The language-files folder: program folder + "Jazyky/". It is neither made nor checked.
std::filesystem::path VratSlozkuJazyku();

// The same folders from given system folders (each ending in '/', or empty when unavailable).
std::filesystem::path VratDocasnouSlozku(const std::filesystem::path& systemova, const std::filesystem::path& program);
std::filesystem::path VratSpolecnouSlozkuMap(const std::filesystem::path& dataVsech);
std::filesystem::path VratSlozkuMap(const std::filesystem::path& dataUzivatele);
std::filesystem::path VratSlozkuOblasti(const std::filesystem::path& program);
std::filesystem::path VratSlozkuDeniku(const std::filesystem::path& dataUzivatele, const std::filesystem::path& program);
std::filesystem::path VratSlozkuMotivu(const std::filesystem::path& dataUzivatele);
std::filesystem::path VratSlozkuJazyku(const std::filesystem::path& program);

// The text without the characters a file name may not hold: " \ / * : < > |. Every other byte,
// '?' included, stays in its place.
std::string OdstranZakazaneZnaky(std::string_view text);

// Lets the user pick a folder (windows-1250 title, starting folder, the network switch is ignored).
// Returns the folder without a trailing '/' (except the root), or an empty path when cancelled.
std::filesystem::path VyberSlozku(const std::string& titulek, const std::filesystem::path& pocatecni, bool sit = false);
