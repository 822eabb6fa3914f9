// The batch picture export: route files one after another, the areas each needs loaded only when
// they differ from the last file's, and one picture per chosen layout, with counts of what was
// done and skipped.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/Stat.h"

class TOblast;
class TPrubeh;
class TTrasa;

// The outputs, the format and the folder the pictures go into.
struct TVolbyHromadnehoExportu {
    std::filesystem::path Vystup; // the output folder, joined as a path
    bool Profil = false;
    bool Mapa = false;
    bool MapaAProfil = true;
    bool Jpeg = true;
};

// The picture name of a route file for one output: the folder, the file's name without its
// folder and extension, the output's suffix (" - profil", " - mapa", " - mapa a profil") and
// ".jpg" or ".bmp".
std::filesystem::path SouborHromadnehoObrazku(const std::filesystem::path& vystup, const std::filesystem::path& soubor,
                                              const std::string& pripona, bool jpeg);

// What one picture came to.
struct TVysledekStranky {
    enum TStav { Zapsano, Nenakresleno, Nezapsano };
    TStav Stav = Zapsano;
    std::string Zprava; // windows-1250, why it was not drawn or not written
};

// The counts of a run; the texts are windows-1250.
struct TVysledekHromadnehoExportu {
    int Souboru = 0;         // route files converted
    int Obrazku = 0;         // pictures written
    int Preskoceno = 0;      // route files skipped
    int Nenakresleno = 0;    // pictures a layout drew nothing for
    int NacteniOblasti = 0;  // times areas were loaded and joined
    std::vector<std::string> Duvody; // one line per skipped file or picture not drawn
    bool Zastaveno = false;  // a picture could not be written; the rows after it were not converted
    std::string Chyba;       // then why
    bool Dokonceno() const { return !Zastaveno; }
};

// Renders and saves one page (0 profile, 1 map, 2 map with profile) of the route into the file.
using TExportStranky = std::function<TVysledekStranky(int stranka, const std::filesystem::path& soubor, TTrasa& trasa,
                                                      TOblast& oblast, TStat& stat)>;

class THromadnyExport {
public:
    // The catalogue of the areas in the map folder, read once here.
    explicit THromadnyExport(std::filesystem::path slozkaMap);

    // Runs over the files in order. The areas of the previous file are kept while the next needs
    // the same. A missing file, a missing or unknown area and a file without a route are skipped
    // and counted; a picture that cannot be written stops the run.
    TVysledekHromadnehoExportu Spust(const std::vector<std::filesystem::path>& soubory,
                                     const TVolbyHromadnehoExportu& volby, const TExportStranky& exportuj,
                                     TPrubeh* prubeh);

    // The summary line of a run (windows-1250): counts, then the reasons one a line.
    static std::string Souhrn(const TVysledekHromadnehoExportu& r);

    TStat Stat;
    std::unique_ptr<TOblast> Oblast; // the joined areas of the last converted file
    std::unique_ptr<TTrasa> Trasa;   // the route of the last file read

private:
    std::filesystem::path slozkaMap_;
};

// A message of the batch's section "FHromadnyExport" (windows-1250): the loaded language's text,
// or the built-in one before the first load; each "#" in order takes the next argument.
std::string ZpravaHromadnehoExportu(const char* id, const std::vector<std::string>& argumenty = {});
// The same for the image export's section "FExportObr".
std::string ZpravaExportuObrazku(const char* id, const std::vector<std::string>& argumenty = {});
