// The trip diary: one trip (TVylet), the diary (TDenik), the diary text ".dnk", the zipped diary
// ".dnz" with its working archive, and the per-user list files such as "kola.txt".
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Tridy.h"
#include "platform/DatumCas.h"
#include "platform/Radek.h"

class TGpx;
class TOblast;
class TPrubeh;
class TTrack;
class TStat;
class TTrasa;

// One trip the user rode. Texts are windows-1250.
class TVylet : public TRozsireneInfo {
public:
    TVylet();
    ~TVylet() override = default;

    platform::TDatumCas Datum = 0;
    double Vzdalenost = 0;       // km
    double PrumernaRychlost = 0; // km/h
    int Pocasi = 0;              // 0 unknown, 1..7 the weather names
    int IDOblasti = -1;          // area of a route stored among an area's routes
    int IDTrasy = -1;            // that route's ID there
    std::string SouborTrasy;     // a route or GPS file on disk, before it is stored in the archive
    platform::TDatumCas CasOd = 0;
    platform::TDatumCas CasDo = 0;
    int Vitr = 0;                // 0 unknown, 1..5 the wind names
    double MaxRychlost = 0;      // km/h
    platform::TDatumCas CasJizdy = 0; // a duration in days
    double Stoupani = 0;         // m
    double Klesani = 0;          // m
    double Kadence = 0;
    double Energie = 0;          // kJ
    std::string Kolo;
    double PrumernyTep = 0;
    double MaxTep = 0;
    std::string UlozenySoubor;   // member of the diary archive: trip ID + lower-case extension
    platform::TDatumCas CasVysokyTep = 0;
    platform::TDatumCas CasStredniTep = 0;
    platform::TDatumCas CasNizkyTep = 0;

    // Sets the field that a diary-file tag names from its text; a tag outside 0..25 sets nothing.
    // False (the field unchanged) when the text is not of the field's form.
    bool NactiPole(int tag, std::string_view text);
    // Completes riding time, distance or average speed from the other two, once.
    void Dopocitej();
    // The row of the diary's trip list: date, name, description, distance, weather and wind
    // images, start and end time.
    void ZobrazVSeznamu(platform::TRadek& radek) const;
};

// Why a diary operation failed, windows-1250, for the message box; empty on success.
struct TVysledekDeniku {
    bool ok = true;
    std::string Chyba;
    explicit operator bool() const { return ok; }
};

// The file's extension with its dot, in lower case.
std::string MalaPripona(const std::filesystem::path& soubor);
// Reads a GPS file by its extension (".gpx", ".kml", ".kmz", anything else as ".plt") into `gpx`
// and returns its first track, or its first GPS route when it has no track; null with neither.
const TTrack* PrvniStopa(TGpx& gpx, const std::filesystem::path& soubor);

// True for a member name of a trip's stored route: decimal digits, '.', and one of the
// extensions t, gpx, kml, kmz, plt (in any case). Only such names are ever used as file names.
bool JePlatnyClenVyletu(std::string_view nazev);
// True for a route or GPS file a trip may refer to: one of those extensions, in any case.
bool JePriponaVyletu(const std::filesystem::path& soubor);

class TDenik : public TZakladniInfo {
public:
    // An empty diary whose working archive is `pracovniArchiv`; a file of that path is deleted.
    explicit TDenik(std::filesystem::path pracovniArchiv);
    ~TDenik() override;
    TDenik(const TDenik&) = delete;
    TDenik& operator=(const TDenik&) = delete;

    int VratPocet() const { return static_cast<int>(Vylety.size()); }
    TVylet* VratPolozku(int i) const { return Vylety[static_cast<std::size_t>(i)].get(); }
    void Pridej(TVylet* vylet) { Vylety.emplace_back(vylet); }
    // Takes the trip out and deletes it; its stored route file goes from the working archive.
    void Smaz(TVylet* vylet);
    // The highest trip ID, -1 for an empty diary.
    int ZjistiNejvyssiID() const;
    void ZobrazVSeznamu(std::vector<platform::TRadek>& seznam) const;

    // The diary text's bytes: every field of every trip, tag 7 last.
    std::string Text() const;
    // Appends the trips of a diary text. A value not of its field's form stops the reading with
    // the reason; the trips read before it stay. Trips without an ID, and later trips whose ID an
    // earlier one has, get IDs above the highest; a renumbered trip drops its stored route file.
    TVysledekDeniku CtiText(std::string_view data);
    // The same from a file; an error when it cannot be read (the diary is unchanged).
    TVysledekDeniku NactiZeSouboru(const std::filesystem::path& soubor);
    // Writes the diary text, replacing the file atomically.
    TVysledekDeniku UlozDoSouboru(const std::filesystem::path& soubor) const;

    // Opens a zipped diary into this empty diary and makes the working archive a copy of it. An
    // archive without "denik.dnk" gives an empty diary.
    TVysledekDeniku OtevriDnz(const std::filesystem::path& soubor);
    // Saves the open diary as a zipped diary at the target: the working archive's members (or,
    // without one, those of the file already there) with a fresh "denik.dnk". The target is
    // replaced atomically and the working archive stays as it was.
    TVysledekDeniku Uloz(const std::filesystem::path& cil) const;
    // Builds a complete zipped diary at the target from the trips' route files and stored routes;
    // each trip then refers to its member, or to nothing when its route could not be found.
    TVysledekDeniku VytvorDnz(const std::filesystem::path& cil, const std::filesystem::path& slozkaMap,
                              TStat& stat, TPrubeh* prubeh = nullptr);
    // Writes the trip's route into the temporary folder as base + extension and returns that
    // file's path (empty when the trip has none or it cannot be found). A route stored among an
    // area's routes is written as a separate route file; the area read for it is kept in
    // `oblast` for the next trip of the same area (the caller deletes it after the last call).
    std::filesystem::path PripravSouborVyletu(const TVylet& vylet, const std::filesystem::path& slozkaMap,
                                              TStat& stat, std::unique_ptr<TOblast>& oblast,
                                              const std::string& zaklad, TPrubeh* prubeh, int krok);
    // Takes the trip's stored route file out of the working archive as "temp_prohlizet" + its
    // extension in the temporary folder and loads it as a route (a ".t" file with its area into
    // `oblast`, alone or with the areas it names through the country object). Returns the
    // extracted file's path, or empty when no route was loaded; `chyba` says why when a member
    // name was refused or a file could not be written.
    std::filesystem::path PripravTrasuVyletu(const TVylet& vylet, TStat& stat, std::unique_ptr<TOblast>& oblast,
                                             std::unique_ptr<TTrasa>& trasa, bool nacistOblasti,
                                             const std::filesystem::path& slozkaMap, TPrubeh* prubeh,
                                             std::string* chyba = nullptr);

    // Adds the bytes as a member of the working archive (made when missing), replacing one of
    // the same name; only trip member names are taken.
    TVysledekDeniku PridejClen(const std::string& nazev, std::string_view obsah);

    // Deletes the member from the working archive; false when it has none of that name.
    bool SmazClen(const std::string& nazev);

    const std::filesystem::path& PracovniArchiv() const { return pracovniArchiv_; }

    std::vector<std::unique_ptr<TVylet>> Vylety;

private:

    std::filesystem::path pracovniArchiv_;
};

// The lines of a per-user list file ("kola.txt", "komponenty.txt", "meny.txt"), windows-1250, in
// their order; empty when the file does not exist.
std::vector<std::string> NactiSeznamSouboru(const std::filesystem::path& soubor);
// Writes the lines, each ended by CR LF, replacing the file.
TVysledekDeniku UlozSeznamSouboru(const std::filesystem::path& soubor, const std::vector<std::string>& radky);
