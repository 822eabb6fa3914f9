// The country object: the catalogue of installed area headers, the opened set, the world outline,
// the GPS tracks and waypoints over the map, and the joining of opened areas into one working area.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/ZaznamyGps.h"
#include "model/Tridy.h"

class THlavickaOblasti;
class TOblast;
class TPrubeh;
class TTrasa;
class TUkazateleNaUzly;

// An ordered vector of area headers. An owning vector destroys its headers with SmazVse and when
// it goes; a vector made with `vlastni` false only refers to headers (the opened set), so neither
// SmazVse nor its destructor can destroy headers that another vector owns.
class THlavicky {
public:
    explicit THlavicky(bool vlastni = true) : vlastni_(vlastni) {}
    ~THlavicky();
    THlavicky(const THlavicky&) = delete;
    THlavicky& operator=(const THlavicky&) = delete;

    int VratPocet() const { return static_cast<int>(hlavicky_.size()); }
    // Header i counted from 0, null outside the vector.
    THlavickaOblasti* VratPolozku(int i) const;
    // Appends at the end; an owning vector takes ownership. A null header is not appended.
    void Pridej(THlavickaOblasti* hlavicka);
    // Empties the vector without destroying the headers.
    void Vyprazdni() { hlavicky_.clear(); }
    // Destroys every header (owning vector only) and empties the vector.
    void SmazVse();
    bool Vlastni() const { return vlastni_; }

    auto begin() const { return hlavicky_.begin(); }
    auto end() const { return hlavicky_.end(); }

private:
    bool vlastni_;
    std::vector<THlavickaOblasti*> hlavicky_;
};

// The first header of the vector whose ID (area number) equals `cislo`, or null.
THlavickaOblasti* NajdiHlavickuOblasti(const THlavicky& hlavicky, int cislo);

// The first item of the ';'-separated list of area numbers that is not installed in `slozka`: an
// item whose area file is missing, or one that is not an area number (decimal digits only; such an
// item is never used in a file name). Empty items name no area and are passed over. The empty
// text when every area is there.
std::string ZjistiChybejiciOblast(const std::filesystem::path& slozka, const std::string& seznam);

// What the catalogue scan left out: one line per area file that could not be read (windows-1250).
struct TVysledekKatalogu {
    std::vector<std::string> Chyby;
    bool Ok() const { return Chyby.empty(); }
};

// Outcome of reading the world outline: Chyba is empty on success.
struct TVysledekObrysu {
    bool Otevreno = true;
    std::string Chyba;
    bool Ok() const { return Otevreno && Chyba.empty(); }
};

// Outcome of the joining: the new working area (owned by the caller) or, when the joining was
// refused or an area could not be read, null and what is wrong (windows-1250).
struct TVysledekSpojeni {
    std::unique_ptr<TOblast> Oblast;
    std::string Chyba;
    bool Ok() const { return Oblast != nullptr; }
};

// Outcome of loading the areas of a route file: the route read (null when the file held none) or
// what is wrong.
struct TVysledekTrasyStatu {
    std::unique_ptr<TTrasa> Trasa;
    std::string Chyba;
};

class TStat : public TRozsireneInfo {
public:
    // Items of one area get the ID area number x kMeritkoID + ID in a join.
    static constexpr int kMeritkoID = 100000;
    // A seam place closer than this to the area's edge extends the seam line to the corner.
    static constexpr double kKonecSvuKm = 5.0;

    TStat();
    ~TStat() override;
    TStat(const TStat&) = delete;
    TStat& operator=(const TStat&) = delete;

    // Rebuilds the catalogue from the area files "*.obl" of the folder (header records only) in
    // the order of their names, and recomputes the edges. A file that cannot be read is reported
    // and passed over; a header without a name is left out. The opened set is kept by area
    // number: it refers to the new headers afterwards, and an area no longer installed drops out.
    TVysledekKatalogu NactiHlavickyOblasti(const std::filesystem::path& slozka);
    // The four edges from the catalogue; with an empty catalogue west and south are the largest
    // single-precision value and east and north its negative.
    void SpocitejOkraje();
    // Appends the points of "svet.map" in the program's folder to the outline.
    TVysledekObrysu NactiObrysSveta();
    // The same from the given file: decimal numbers as text (',' or '.'), each ended by 0x03,
    // taken in pairs longitude, latitude; 0x00 and 0x01 are ignored; a point whose latitude is
    // still missing holds the marker value as its y. A number that does not convert ends the
    // reading with an error; the points before it stay.
    TVysledekObrysu NactiObrysSveta(const std::filesystem::path& soubor);
    // The same from the file's bytes.
    TVysledekObrysu NactiObrysSvetaZDat(std::string_view data);

    // True when every opened area has a number from 171 to 199, and when none is open.
    bool ZjistiRozsahIDOblasti() const;

    // Joins the opened set into a new working area. One opened area is loaded and linked with
    // the IDs of its file; `predchozi` stays with the caller. Several are cut back at their seams,
    // their seam places merged and their items renumbered area x 100000 + ID; a `predchozi` whose
    // file base name is among them is reused with its unsaved changes, and on success `predchozi`
    // is consumed (reused or destroyed) and left null. On failure nothing is consumed: the
    // joining is refused when global IDs would clash (an item ID outside 0..99999, two areas of
    // the same number after area 0 counts as 1, an area number too large), when a media item's
    // offset would overflow once moved behind the media of the areas before it, or when an area
    // file cannot be read; the result names the areas.
    TVysledekSpojeni NactiOblasti(const std::filesystem::path& slozka,
                                  std::unique_ptr<TOblast>& predchozi, TPrubeh* prubeh);

    // Makes the working area the join of the areas the route file needs (".t": its stored list;
    // an older ".tNNN": the area NNN), loading them only when the working area's file base name
    // differs from that list, then reads the route. A list that cannot be read, is empty or holds
    // anything but area numbers, and an area that is not installed, give an error and leave the
    // working area and the opened set as they were.
    TVysledekTrasyStatu NactiOblastiProTrasu(const std::filesystem::path& slozka,
                                             const std::filesystem::path& soubor,
                                             std::unique_ptr<TOblast>& oblast, TPrubeh* prubeh);

    THlavicky Hlavicky{true};          // the catalogue; owns its headers
    THlavicky OtevreneOblasti{false};  // the opened set, in the order chosen; headers of the catalogue
    double Jih = 0;
    double Vychod = 0;
    double Zapad = 0;
    double Sever = 0;
    TBody ObrysSveta; // x longitude, y latitude
    TTracks Tracks;
    TWpts Wpts;
};

// Cuts the area back along the seam line through the seam places `svy` (sorted along the seam,
// not empty) towards the neighbour at `poloha` (0 north, 1 south, 2 west, 3 east): places beyond
// the line go with their paths, map objects entirely beyond it go. `od` and `do_` limit the line
// along the seam (longitude for north and south, latitude for west and east). The area must not
// be linked: paths are found by their end place IDs.
void OdstranPresah(TOblast& oblast, TUkazateleNaUzly& svy, int poloha, double od, double do_);

// Where a point lies against the seam segment from (x0, y0) to (x1, y1) for the neighbour at
// `poloha`, the segment making the angle `uhel` along the seam: 0 beyond it (on the neighbour's
// side), 1 on the area's side (also for a position outside 0..3), 2 outside the segment's extent
// along the seam.
int ZjistiPolohuVuciSvu(double x, double y, double x0, double y0, double x1, double y1, int poloha,
                        double uhel);
