// Files of route records: an area's stored routes (".trt"), the separate route file (".t") with
// the areas, places and paths its route needs, and the older separate route file (".tNNN").
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Oblast.h"
#include "model/Zaznam.h"
#include "model/Trasa.h"

// Told the fraction done (0 to 1) of a long read or write, for a progress bar.
using TPostup = std::function<void(double podil)>;

// Result of a writer: ok, or what went wrong (windows-1250).
struct TVysledekZapisu {
    bool ok = true;
    std::string chyba;
    explicit operator bool() const { return ok; }
};

// Result of reading one route: the route (null when the data held no record) or the error.
struct TVysledekTrasy {
    std::unique_ptr<TTrasa> trasa;
    std::optional<TChybaCteni> chyba;
};

// Reads every route record of `data`; each complete record becomes one route resolved against
// the places and paths (an ID that is not there, or -1, gives a null entry and an incomplete
// route). An empty course is a route without places, as the writer leaves it. Totals are rebuilt
// from the paths, not read. On a malformed record the error is returned and `trasy` holds the
// routes of the records before it.
std::optional<TChybaCteni> CtiZaznamyTras(std::string_view data, TUkazateleNaUzly& uzly,
                                          TUkazateleNaHrany& hrany,
                                          std::vector<std::unique_ptr<TTrasa>>& trasy,
                                          const TPostup& postup = {});

// The route of route records (the route section of a separate route file, handed over after its
// type byte, or a whole older route file): the first record's route; later records are checked
// and dropped.
TVysledekTrasy CtiTrasu(std::string_view data, TUkazateleNaUzly& uzly, TUkazateleNaHrany& hrany,
                        const TPostup& postup = {});

// The route of a separate route file's route section, which starts at offset `usek` of the
// file's bytes `soubor` (where the area loader found it); the offsets in an error are the file's.
TVysledekTrasy CtiUsekTras(std::string_view soubor, std::size_t usek, TUkazateleNaUzly& uzly,
                           TUkazateleNaHrany& hrany);

// Header-only reading of route records into `hlavicky`: ID, name, length, climb and descent of
// every record. On an error the headers of the records before it stay.
std::optional<TChybaCteni> CtiHlavickyTras(std::string_view data, THlavickyTras& hlavicky);

// The stored-routes file of an area: folder / (base + ".trt"). Nothing when the base is not an
// area number (decimal digits only).
std::optional<std::filesystem::path> SouborTrasOblasti(const std::filesystem::path& slozka,
                                                       const std::string& zaklad);

// Reads an area's stored routes from `soubor` into `ulozene`, whose routes are deleted first: a
// missing file gives no routes. On an error the list is left as it was, so a later save cannot
// overwrite routes that were not read.
std::optional<TChybaCteni> NactiTrasy(TUkazateleNaTrasy& ulozene,
                                      const std::filesystem::path& soubor, TUkazateleNaUzly& uzly,
                                      TUkazateleNaHrany& hrany, const TPostup& postup = {});

// One route from a file of route records (an older separate route file). A file that cannot be
// read is an error.
TVysledekTrasy NactiTrasu(const std::filesystem::path& soubor, TUkazateleNaUzly& uzly,
                          TUkazateleNaHrany& hrany, const TPostup& postup = {});

// The bytes of a stored-routes file: every route's record in list order.
std::string ZaznamyTras(TUkazateleNaTrasy& trasy, const TPostup& postup = {});

// Writes the routes to `soubor`, replacing it atomically; with `zaloha` the new file is also
// copied into the folder "Zaloha" beside it (created when missing, an older copy replaced).
TVysledekZapisu UlozTrasy(TUkazateleNaTrasy& trasy, const std::filesystem::path& soubor, bool zaloha,
                          const TPostup& postup = {});

// The bytes of a separate route file: the header group with the area list, the route's places
// and paths (each ID once, in route order; an empty group is left out whole) and the route
// section with the route record.
std::string SamostatnaTrasa(const std::string& oblasti, const TTrasa& trasa);

// Writes a separate route file atomically.
TVysledekZapisu UlozTrasuDoSouboru(const std::filesystem::path& soubor, const std::string& oblasti,
                                   const TTrasa& trasa);

// The areas a separate route file needs.
struct TOblastiTrasy {
    std::string seznam;             // as stored, numbers joined by ';'
    std::vector<std::string> cisla; // each area number, decimal digits only
    std::optional<TChybaCteni> chyba;
};

// The area list of a separate route file: the value of field 0 of its header group. An error
// when the file cannot be read, does not begin with a header group, or lists anything other than
// area numbers of decimal digits (they become file names).
TOblastiTrasy NactiOblastiZTrasy(const std::filesystem::path& soubor);
// The same over the bytes of the file.
TOblastiTrasy CtiOblastiZTrasy(std::string_view data);

// The areas of a route file by its name: a ".t" file's stored list, otherwise the area number
// that the last three characters of an older file's name give (digits only).
TOblastiTrasy VratOblastiTrasy(const std::filesystem::path& soubor);

// ---------------------------------------------------------------------------------------------
// The same for an area (TOblast): its places and paths resolve the IDs, its stored routes are
// TOblast::Trasy, its files are named by its file base name, and the progress bar moves by at
// most `rozsah` from where it stands.

// Reads slozka/<base>.trt into the area's stored routes (made when missing, else emptied first).
std::optional<TChybaCteni> NactiTrasy(TOblast& oblast, const std::filesystem::path& slozka,
                                      TPrubeh* prubeh = nullptr, int rozsah = 0);
// One route from an older separate route file, resolved in the area.
TVysledekTrasy NactiTrasu(TOblast& oblast, const std::filesystem::path& soubor,
                          TPrubeh* prubeh = nullptr, int rozsah = 0);
// Reads a separate route file with the area loader (its header group skipped; its places and
// paths read into the area when `uplne`, linked when also `propojit`) and returns its route,
// resolved in the area.
TVysledekTrasy NactiSamostatnouTrasu(TOblast& oblast, const std::filesystem::path& slozka,
                                     const std::filesystem::path& soubor, bool propojit, bool uplne,
                                     TPrubeh* prubeh = nullptr, int rozsah = 0);
// Writes the area's stored routes to slozka/<base>.trt, with the backup copy when the area's
// ZalohovatTrasy is set. An area whose routes were never read has none to write.
TVysledekZapisu UlozTrasy(TOblast& oblast, const std::filesystem::path& slozka,
                          TPrubeh* prubeh = nullptr, int rozsah = 0);
// Writes a separate route file whose area list is the area's file base name.
TVysledekZapisu UlozTrasuDoSouboru(TOblast& oblast, const std::filesystem::path& soubor,
                                   const TTrasa& trasa);

// The name of a separate route file as typed: ".t" appended unless it already ends so (in any
// case).
std::filesystem::path SPriponouTrasy(const std::filesystem::path& soubor);
