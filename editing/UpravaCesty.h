// What the path dialog does to a path and its area apart from any widget: proposed IDs, the
// checks of OK with their message ids, relinking the end places, the journal line of OK and the
// restoring of Cancel, the stored routes a changed end affects, and the point-list operations of
// the shape and profile lists (reversing, mirroring, inserting by distance, end places taken from
// an imported shape, heights from the elevation service).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TBody;
class THrana;
class TOblast;
class TUzel;
struct TSluzbaVysek;

// Section of the path dialog in the language files and the message catalogue.
inline constexpr std::string_view OknoCesty = "FCesta";

// The highest ID among the area's paths other than `vynechana`, + 1; 0 when there is none.
int32_t NejvyssiIDCesty(TOblast& oblast, const THrana* vynechana);
// The lowest free ID: with n the number of the area's paths (the edited one counted), the
// smallest i in 0 .. n - 2 that no path carries, else n - 1.
int32_t NejnizsiVolneIDCesty(TOblast& oblast);

// Whether the place choosers offer the place: tourist stamps (kind 81) and caches (kind 83)
// never end a path.
bool LzeVolitKoncemCesty(const TUzel& misto);

// True when both end IDs are set, differ, and the length is above 0: only such a path is drawn.
bool LzeZobrazitCestu(const THrana& hrana);

// The profile taken from end place 1: every distance at least the one before, the first at
// least 0, the last at most the length.
bool JeProfilVPoradi(const THrana& hrana);

// The first check of OK that fails, as the message id of section OknoCesty; empty when every
// check passes. `idVyplneno` says whether the ID field holds text. The texts (name, marking names,
// note) are checked last, since a text that would cut the journal line cannot be stored at all.
std::string_view KontrolujCestu(TOblast& oblast, const THrana& hrana, bool idVyplneno);

// Makes `misto` end `konec` (1 or 2) of the path: the path leaves the old end place's path list
// and joins the new one's; the end ID follows (-1 for null).
void NastavKonecCesty(THrana& hrana, int konec, TUzel* misto);

// The names of the area's stored routes that hold a path with this ID, in route-list order (the
// routes must be in memory).
std::vector<std::string> TrasySCestou(TOblast& oblast, int32_t id);
// The warning text with "#" replaced by each name, each after a line break, a blank, a bullet
// (windows-1250 0x95) and a blank.
std::string VarovaniOTrasach(const std::string& text, const std::vector<std::string>& nazvy);

// How the dialog ended.
enum class TKonecDialoguCesty { Ok, Storno };

// One opening of the path dialog in mode 0 (new), 1 (change) or 2 (view). Opening gives a new
// path the highest ID of the area's other paths + 1; in mode 1 it takes a full copy of the path
// and the path lists of both end places, so that Cancel puts back exactly what was there.
class TUpravaCesty {
public:
    TUpravaCesty(TOblast& oblast, THrana& hrana, int rezim);
    ~TUpravaCesty();
    TUpravaCesty(const TUpravaCesty&) = delete;
    TUpravaCesty& operator=(const TUpravaCesty&) = delete;

    int Rezim() const { return rezim_; }
    // The copy taken at opening (mode 1 only, else null).
    const THrana* Puvodni() const { return puvodni_; }
    // Whether an end place differs from the copy (never in modes 0 and 2).
    bool ZmenenaMista() const;

    // OK: "VYTVORENI " + the path's line (mode 0) or "UPRAVA " + the copy's line + "@@@" + the
    // path's line (mode 1, also when nothing changed) goes into the journal; mode 2 writes nothing.
    // Cancel: the path leaves its current end places; in mode 1 every field is copied back and the
    // end places get their path lists of the opening back. False with the reason (windows-1250)
    // when the line could not be journalled; nothing is finished then, so Cancel can follow.
    // Once finished, further calls do nothing.
    bool Dokonci(TKonecDialoguCesty konec, std::string* chyba = nullptr);

private:
    TOblast& oblast_;
    THrana& hrana_;
    int rezim_;
    THrana* puvodni_ = nullptr;
    TUzel* uzel1_ = nullptr;
    TUzel* uzel2_ = nullptr;
    std::vector<THrana*> hrany1_, hrany2_;
    bool hotovo_ = false;
};

// Reverses the order of the points.
void OtocBody(TBody& body);
// Mirrors a profile over a path of length `delka`: reversed, each distance d becoming delka - d
// rounded to 3 decimals.
void ZrcadliProfil(TBody& profil, double delka);
// Where a profile point at distance d goes among the given distances (in list order): before the
// first that is not less than d, at the end when there is none.
int PoziceBoduProfilu(const std::vector<double>& vzdalenosti, double d);

// After a shape import: the place nearest to the first shape point (tourist stamps left out, no
// distance limit) becomes end 1 and the point is dropped; the same with the last point and end 2.
// A list with no such place keeps the end and the point.
void KoncePodleTvaru(TOblast& oblast, THrana& hrana);

// What filling the profile from the elevation service did.
struct TVysledekVyskyProfilu {
    bool Ok = true;        // false: the service failed or is not set up; the profile is unchanged
    std::string Chyba;     // why (UTF-8), never the address or the key
    int Bodu = 0;          // profile points made
    int BezVysky = 0;      // shape points left out because the service gave them no height
};

// The profile made anew from the shape: a point per shape point at the running flat distance
// from end place 1 times `faktor`, rounded to 3 decimals, with the height the service gives that
// very point; the length becomes the whole distance to end place 2 times `faktor`. A point the
// service gives no height, or 0 m, is left out and counted. Both end places must be set.
TVysledekVyskyProfilu VyskyProfiluZeSluzby(THrana& hrana, double faktor, const TSluzbaVysek& sluzba);
