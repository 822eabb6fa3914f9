// Splitting a path at a place: the distance and times the split dialog proposes, its checks of
// what the user confirmed, which places a path may be split at, and the journalled split itself
// at an existing place or at a new one.
#pragma once
#include <functional>
#include <memory>
#include <string>

class TOblast;
class THrana;
class TUzel;

// What the dialog proposes for the place: the distance from end place 1 (km, at most the path's
// length, rounded to three decimals) and the whole minutes there and back of the first part.
struct TNavrhRozdeleni {
    double Vzdalenost = 0;
    int MinutyTam = 0;
    int MinutyZpet = 0;
};

// The point of the path nearest to (x, y) along its polyline (end place 1, shape, end place 2),
// scaled to the path's recorded length; the times in proportion to it.
TNavrhRozdeleni NavrhniRozdeleni(const THrana& cesta, double x, double y);

// Why a confirmation was refused; each has its message (section FRozdeleni).
enum class TChybaRozdeleni {
    Zadna,
    NezadanaDelka, // no distance typed (or no number in it)
    DelkaCesty,    // the distance is not below the path's length
    CasTam,        // the time there exceeds the path's
    CasZpet,       // the time back exceeds the path's
};

// The message key of a refusal ("NezadanaDelka", "DelkaCesty", "CasTam", "CasZpet"), empty for none.
const char* KlicChybyRozdeleni(TChybaRozdeleni chyba);

// The confirmed split, counted from end place 1 whichever end the user measured from.
struct TVysledekRozdeleni {
    TChybaRozdeleni Chyba = TChybaRozdeleni::Zadna;
    double Vzdalenost = 0;
    int MinutyTam = 0;
    int MinutyZpet = 0;
    bool Ok() const { return Chyba == TChybaRozdeleni::Zadna; }
};

// Checks the typed distance (a ',' counts as '.') and the minutes of the first part against the
// path; `odMista2` means the user measured from end place 2, so the distance and times are
// turned round to count from end place 1.
TVysledekRozdeleni PotvrdRozdeleni(const THrana& cesta, const std::string& delka, int minutyTam, int minutyZpet,
                                   bool odMista2);

// The typing filter of the distance field: whether `znak` may join `text` (control characters,
// digits and one '.'); a ',' is first made a '.'.
bool PropustZnakDelky(const std::string& text, char& znak);

// Whether the path may be split at the place: the place is no end of the path, and no path of the
// place shares an end place with it (the split would make two paths between the same places).
bool LzeRozdelitMistem(const THrana& cesta, const TUzel& misto);

// Splits the path at an existing place with the confirmed figures and journals it as two lone
// lines: the change of the path and the creation of the rest. Returns the new path, null when
// nothing was split.
THrana* RozdelUMista(TOblast& oblast, THrana* cesta, TUzel* misto, const TVysledekRozdeleni& v);

// Splits the path at a new place as one journal group: the place joins the area's places, its
// confirmation (the place dialog's OK, which gives it an ID and journals its creation) is asked;
// when it is refused the group is withdrawn and the place removed and deleted (null is returned).
// Otherwise the place moves to its name-sorted position and the split is journalled as in
// RozdelUMista, all between "ZACATEK" and "KONEC".
THrana* RozdelNovymMistem(TOblast& oblast, THrana* cesta, std::unique_ptr<TUzel> misto,
                          const TVysledekRozdeleni& v, const std::function<bool(TUzel*)>& potvrdMisto);
