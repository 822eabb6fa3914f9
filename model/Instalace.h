// Installing an area package into the map folder, and replacing an area's area file and media
// file together so that a failure or a crash never leaves a new one beside an old one.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// True for an area number as files and addresses may carry it: one to three decimal digits.
bool JeCisloOblasti(std::string_view cislo);

// What a package may unpack to, all its members together: many times the largest area in use,
// far below what would exhaust memory.
inline constexpr std::uint64_t kMaxRozbalenyBalicek = 64ull * 1024 * 1024;

// Outcome of installing one package.
struct TVysledekInstalace {
    bool Ok = false;
    bool UpravyNacteny = false; // the user's edit file was replayed onto the new area
    int VynechanoUprav = 0;     // lines of the edit file the replay left out
    int PrvniVynechanaUprava = 0; // the first of them, numbered from 1 (0 when none)
    std::string Chyba;          // what is wrong, plain text for the message box (UTF-8)
    std::string Popis;          // on success, the files put into the map folder (UTF-8)
};

// Installs the package (ZIP bytes) of area `cislo` into the map folder: takes exactly the members
// N.obl, N.dat and, when the folder holds no N.trt, N.trt; refuses a package with any member name
// that leaves the folder, an area, media or route file of another name, or that unpacks to more
// than `maxRozbaleno` bytes in all. The area is unpacked into a private folder and loaded there
// in full: its header must carry the number N, no two places, paths or map objects may share an
// ID, its media offsets must lie in its media file, and its route file (when taken) must read
// with every route complete in the new area. With `nacistUpravy` and an edit file N.txt in the
// map folder that file is replayed onto it. Only then are N.obl, N.dat and N.trt replaced as one
// step; a package without N.dat leaves an empty media file. Any refusal leaves the map folder
// as it was.
TVysledekInstalace InstalujBalicek(std::string zip, const std::string& cislo,
                                   const std::filesystem::path& slozkaMap, bool nacistUpravy,
                                   std::uint64_t maxRozbaleno = kMaxRozbalenyBalicek);

// The new contents of one file of the pair: the bytes themselves, or a file to copy them from.
struct TNovySoubor {
    std::string_view Bajty;
    std::filesystem::path Zdroj; // when not empty, the bytes are read from it
};

// Replaces slozka/zaklad.obl and, when given, slozka/zaklad.dat and slozka/zaklad.trt, as one
// step. All new files are written completely under staging names first, created afresh (never
// through a link); the old files are kept until all new ones are in place, and those replaced
// are put back when a later one cannot follow. A replacement cut short by a crash is finished or
// undone first, so the folder holds the whole old set or the whole new set. Empty on success,
// otherwise what went wrong (UTF-8); the old files are then in place.
std::string NahradSouboryOblasti(const std::filesystem::path& slozka, const std::string& zaklad,
                                 const TNovySoubor& obl, const TNovySoubor* dat,
                                 const TNovySoubor* trt = nullptr);

// Finishes or undoes a replacement of area `zaklad` that a crash interrupted, from what it left in
// the folder, and removes stale staging files. Touches nothing when there is nothing to do. Empty
// on success, otherwise why the pair could not be brought to one version (UTF-8).
std::string DokonciNahrazeni(const std::filesystem::path& slozka, const std::string& zaklad);

// The steps of a replacement, for ZasahDoNahrazeni.
// Navrat is the putting back of the old files after a failed rename.
enum class TKrokNahrazeni { Priprava, Zaloha, Potvrzeni, PrvniPrejmenovani, DruhePrejmenovani, Uklid, Navrat };
inline constexpr int kPreruseni = -1;
// For tests: when set, called before each step; 0 goes on, an errno value makes the step fail
// with that error (at Zaloha it stands for the hard link's, so EPERM takes the copying way), and
// kPreruseni stops the replacement at once, leaving the folder as a crash there would.
inline std::function<int(TKrokNahrazeni)> ZasahDoNahrazeni;
