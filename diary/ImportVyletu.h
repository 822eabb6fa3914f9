// Adding one trip per route or GPS file to a diary: the file goes into the working archive under
// the trip's member name and the trip's figures come from the route read from it.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class TDenik;
class TPrubeh;
class TTrasa;
class TVylet;

// The values every trip of one run gets alike (windows-1250 texts).
struct TSpolecneUdajeVyletu {
    std::string Popis;
    int Pocasi = 0;
    int Vitr = 0;
    std::string Kolo;
};

// Why a file gave no trip.
enum class TChybaImportu {
    NeznamaPripona, // not one of the route and GPS extensions
    Necitelny,      // the file could not be read
    BezTrasy,       // no route, or neither track nor GPS route, could be read from it
    Archiv,         // the working archive could not be written (`Zprava` says why)
};

struct TNepridanySoubor {
    std::filesystem::path Soubor;
    int ID = -1; // the trip ID the file used up
    TChybaImportu Chyba = TChybaImportu::BezTrasy;
    std::string Zprava; // windows-1250, for Archiv
};

struct TVysledekPridaniVyletu {
    std::vector<TVylet*> Pridane; // appended to the diary, in the order of the files
    std::vector<TNepridanySoubor> Nepridane;
};

// Adds one trip per file, in order, with IDs counting up from the diary's highest + 1; a file that
// gives no trip still uses up its ID and leaves nothing in the diary or its working archive. A
// ".t" file is read as a separate route with the map folder; a GPS file's first track, or its
// first GPS route without a track, gives the date, the start and end time, the riding time (last
// point minus first point), the top and average speed. Distance, climb and descent come from the
// route, rounded to 0.1.
TVysledekPridaniVyletu PridejVyletyZeSouboru(TDenik& denik, const std::vector<std::filesystem::path>& soubory,
                                       const std::filesystem::path& slozkaMap,
                                       const TSpolecneUdajeVyletu& spolecne = {}, TPrubeh* prubeh = nullptr);

// The first track of a GPS file, or its first GPS route when it has no track, as a route; the
// trip gets the top speed, the start and end time, the date of the first point and the elapsed
// time between the first and the last point. Null for a file with neither or an empty track.
std::unique_ptr<TTrasa> TrasaZGpsSouboru(const std::filesystem::path& soubor, TVylet& vylet);
