// The area's edit journal: checking and appending lines, writing them to the edit file, replaying
// an edit file onto an area, undo and redo, and the media bookkeeping a removed media item needs.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TOblast;
class TTrasa;
class TData;
class THrana;
class TPrubeh;
class TUzel;
class TUkazateleNaUzly;

// Bracket lines. A plain group is one step of undo and redo; a "NEZAPISOVAT" group holds the
// lines a replayed edit file added and is never written to the edit file again.
inline constexpr std::string_view ZurnalZacatek = "ZACATEK";
inline constexpr std::string_view ZurnalKonec = "KONEC";
inline constexpr std::string_view ZurnalZacatekNezapisovat = "ZACATEK NEZAPISOVAT";
inline constexpr std::string_view ZurnalKonecNezapisovat = "KONEC NEZAPISOVAT";
// Heads of the change lines; an object line ("UZEL|...", "HRANA|...", "ENTITA|...", "DATA|...")
// follows, for a change the old one, "@@@" and the new one.
inline constexpr std::string_view ZurnalVytvoreni = "VYTVORENI ";
inline constexpr std::string_view ZurnalOdstraneni = "ODSTRANENI ";
inline constexpr std::string_view ZurnalUprava = "UPRAVA ";
inline constexpr std::string_view ZurnalOddelovac = "@@@";
// A change of the neighbour list: old text "@@@" new text.
inline constexpr std::string_view ZurnalUpravaSpoj = "UPRAVA SPOJ|";

// A place position read from a journal line names an area place only within this distance
// (SpocitejVzdalenostKm); farther away the place counts as gone.
inline constexpr double DosahMistaKm = 0.05;

// Kinds of change that undo and redo report.
enum TDruhZmeny {
    ZmenaZadna = 0,
    ZmenaMistoOdstraneno = 1,
    ZmenaMistoUpraveno = 2,
    ZmenaMistoPridano = 3,
    ZmenaCestaOdstranena = 4,
    ZmenaCestaUpravena = 5,
    ZmenaCestaPridana = 6,
    ZmenaObjektOdstranen = 7,
    ZmenaObjektUpraven = 8,
    ZmenaObjektPridan = 9,
    ZmenaSousedu = 10,
    ZmenaMediumOdstraneno = 11, // also every completed group, whatever it held
    ZmenaMediumUpraveno = 12,
    ZmenaMediumPridano = 13,
};

// Ok, or why a line cannot be journalled (windows-1250).
struct TVysledekZurnalu {
    bool ok = true;
    std::string chyba;
    explicit operator bool() const { return ok; }
};

// Texts of a place line may hold line breaks (tourist stamps' descriptions end in one): the place
// line writes them as "~n" (LF) and "~r" (CR) and a '~' as "~~", and reading the line turns them
// back, so the area, undo, redo and the edit file keep them. A '~' followed by anything else reads
// as itself, so lines written before this form read as they were.
std::string KodujTextZurnalu(std::string_view text);
std::string DekodujTextZurnalu(std::string_view text);

// True when the text may stand in a field of a journal line: no '|', no "@@@", no line break and
// none of the bytes 0x00 to 0x03.
bool JeTextZurnalu(std::string_view text);

// Whether a line can go into the journal and be read back the same: a bracket, or a change line
// whose object lines have exactly the fields of their class and hold no forbidden text. Lines of
// no known kind pass when they hold no line break and none of the bytes 0x00 to 0x03.
TVysledekZurnalu OverRadekZurnalu(std::string_view radek);

// Drops every line after the journal index, appends the line and sets the index to it. A line
// that OverRadekZurnalu refuses is not journalled (an assertion in debug builds, since the
// editing dialogs keep such texts out): the result says why and the journal is unchanged.
TVysledekZurnalu PridejUpravu(TOblast& oblast, std::string radek);
// Drops every line after the index and then the last line (a "ZACATEK" that no change followed);
// the index moves to the new last line. Nothing on an empty journal.
void OdstranPosledniUpravu(TOblast& oblast);

// With keep-edits set, appends the change lines up to the journal index (no brackets, nothing of
// a "NEZAPISOVAT" group) to slozka/<base>.txt with CR LF, empties the journal and, with
// back-up-on-save, copies the edit file into slozka/Zaloha/. False with the reason when the file
// cannot be written (the journal then keeps its lines) or the copy fails. With no change line to
// write no file is touched. Keep-edits clear: true, nothing written, the journal untouched.
bool ZapisZurnal(TOblast& oblast, const std::filesystem::path& slozka, std::string& chyba);

// Why a replay left a line of the edit file out.
enum class TDuvodVynechani {
    NeniUprava,     // not a line of any kind the journal writes
    BezOddelovace,  // a change line without "@@@" between its old and new text
    ChybnePole,     // a field does not read as its value (a number that is not one, a '|' in a text)
    Smycka,         // a new path whose two ends are one place, which the area file cannot keep
};

struct TVynechanyRadek {
    int Radek = 0; // line number in the file, from 1
    TDuvodVynechani Duvod = TDuvodVynechani::NeniUprava;
};

struct TVysledekReplaye {
    bool Zmeneno = false; // something in the area changed
    std::string Chyba;    // the edit file could not be read (windows-1250); nothing changed
    int Precteno = 0;     // lines read from the file (an empty last line not counted)
    std::vector<TVynechanyRadek> Vynechane; // lines left out, in file order
};

// Replays slozka/<base>.txt onto the area: each line changes a field only where the area still
// holds the line's old value. Places and paths of the route (may be null) are never removed, nor
// a place that still has paths. When anything changed, the file's lines join the journal as one
// "NEZAPISOVAT" group (lines undone before are dropped first) and the index ends on it. Runs in
// time linear in the number of lines and items.
//
// How lines find what they name:
// - A place line ("ODSTRANENI UZEL", "UPRAVA UZEL") names the nearest place within DosahMistaKm
//   of its position, a tourist stamp (kind 81) among the tourist stamps only and any other place
//   among the places that are not stamps, so a stamp's line never lands on the village beside it.
// - The ends of a path line name the nearest place however far, tourist stamps left out.
// - Between places at one distance the one standing first in the place list wins.
// - A '|' or '\' ends a piece of a path line, in a name or note too (the last piece wins).
// Choices the replay makes beyond a field-by-field merge:
// - "UPRAVA HRANA" also merges the end places (an end moves only when the path runs the same way
//   as in the line), the minutes there and back and the special kind, so that a replayed join or
//   split ends at the places the user's edit made.
// - "ODSTRANENI UZEL" never removes a place that still has paths.
// - A "VYTVORENI HRANA" whose two ends are one place is left out.
// Lines that cannot be read are left out and listed in the result; the rest are replayed.
TVysledekReplaye NactiUpravy(TOblast& oblast, const std::filesystem::path& slozka, const TTrasa* trasa,
                             TPrubeh* prubeh = nullptr, int rozsah = 0);

// Undoes the step before the journal index (a group or a lone line) and moves the index before it;
// druh is the TDruhZmeny of the last change made, ZmenaMediumOdstraneno after a group. Places and
// paths the route (may be null) holds are never removed. Nothing when the index is -1.
void Zpet(TOblast& oblast, const TTrasa* trasa, int& druh);
// Redoes the step after the journal index and moves the index onto its last line. Nothing when no
// line follows the index.
void Vpred(TOblast& oblast, const TTrasa* trasa, int& druh);

// Moves back by data's length the offset of every media item stored behind data's offset, as
// needed right after its bytes were cut out of the media stream. Nothing moves for a negative
// offset or length, which cut nothing out.
void PosunPoziceDat(TOblast& oblast, const TData& data);
// Takes the item out of every place's media list (the item is not deleted); with `zurnal` each
// changed place writes an "UPRAVA" line. False with the reason when a place's line could not be
// journalled (the item is taken out of that place all the same).
TVysledekZurnalu OdstranDataZMist(TOblast& oblast, const TData* data, bool zurnal);

// The place of the list nearest to (x, y) by the list's own lookup, or null when it lies farther
// than DosahMistaKm.
TUzel* NajdiMistoVDosahu(TUkazateleNaUzly& uzly, double x, double y);
