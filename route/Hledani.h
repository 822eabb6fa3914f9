// The route search of one leg over the area graph: the passability test with the no-entry rule,
// the cost of a path under the seven preferences, the search box, and the search itself.
#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "model/Uzel.h"

class TUzel;
class THrana;
class TTrasa;
class TPrubeh;
class TUkazateleNaUzly;
class TUkazateleNaHrany;
class TUkazateleNaTrasy;

// Cycle markings the no-entry rule reads.
inline constexpr int DruhCykloDoporucena = 5;
inline constexpr int DruhCykloStezka = 7;
inline constexpr int DruhCykloZakazVjezdu = 8;
inline constexpr int DruhCykloJednosmerka = 11;
// Hiking marking "Exponovaný úsek"; with the one-way marking it does not count as a trail.
inline constexpr int DruhPesiExponovany = 11;

// The starting value of every distance: the largest finite single-precision number.
inline constexpr double NekonecnaVzdalenost = 3.4028234663852886e38;

// The settings a search runs under (section Trasa; the callers pass them through).
struct TNastaveniHledani {
    std::span<const bool> typy;    // allowed path kinds, indexed by kind
    std::span<const bool> znaceni; // allowed ski-trail markings, indexed by kind
    bool jenZnacene = false;       // only marked paths
    int preference = 0;            // cost mode 0..6
    int sila = 5;                  // strength 1..9
    bool zakaz = false;            // avoid paths closed to bicycles
    bool uzkyRozsah = false;       // the narrow search box
};

// Whether the path may be travelled starting at place `vstup` (null: no start place, so no
// one-way rule applies). On top of the path's own test, with `zakaz` set a path closed to
// bicycles (cycle marking 8) is refused, and a cycle one-way path (cycle marking 11) is refused
// when entered at its second end.
bool ZjistiPruchodnost(const THrana& hrana, const TUzel* vstup, std::span<const bool> typy,
                       std::span<const bool> znaceni, bool jenZnacene, bool zakaz);

// The preference factor of a path travelled towards place `cil` (the climb of modes 1 and 2 is
// the climb in that direction). Modes outside 0..6 weigh like mode 0.
double FaktorPreference(const THrana& hrana, const TUzel* cil, int preference, int sila);
// Factor times length in km; a negative product (a negative length in a damaged file, or a
// strength outside 1..9) counts as 0, so that distances never fall along the search.
double CenaCesty(const THrana& hrana, const TUzel* cil, int preference, int sila);

// The first pass's box around the two ends of the leg, per axis; an axis on which both ends
// agree is not bounded at all.
struct TRozsahHledani {
    bool bezRozsahu = false; // the first pass is skipped (a preference at full strength)
    bool omezDelku = false, omezSirku = false;
    double zapad = 0, vychod = 0, jih = 0, sever = 0; // widened edges
    // Outside by strict comparisons: a place exactly on a widened edge is inside.
    bool Venku(double zemDelka, double zemSirka) const
    {
        return (omezDelku && (zemDelka < zapad || zemDelka > vychod))
            || (omezSirku && (zemSirka < jih || zemSirka > sever));
    }
};
TRozsahHledani SpocitejRozsah(const TUzel& od, const TUzel& k, int preference, int sila, bool uzkyRozsah);

// Working arrays of the searches over one place list, reused from search to search.
// - A compact copy of the graph: the places numbered along a space-filling curve over their
//   coordinates (so that places near each other on the map sit near each other in memory), and
//   per place its paths as arcs with the far end's number, its position in the place list and
//   the cost under the settings it was made for (infinite for a path not passable that way), in
//   the place's path order. It is made again when the place list or the settings changed, or
//   when the process-wide change count of places and paths (VratZmenyGrafu) moved by a change
//   that may alter the graph's shape; changes announced for single paths or places
//   (ZaznamenejZmenuCesty, ZaznamenejZmenuMista) and a place moving within the list (a rename)
//   are written into it in place. In builds with assertions every search first checks it
//   against the places and paths and stops the program on a difference.
// - Per place a distance, a state and the arc it was reached by, valid only while the state's
//   pass equals the current one, so a search touches only what it reaches.
// The number is kept on the place itself, so a place belongs to one searched list at a time (an
// area's places do).
class TStavHledani {
public:
    TStavHledani() = default;
    TStavHledani(const TStavHledani&) = delete;
    TStavHledani& operator=(const TStavHledani&) = delete;

    // Settled places of the last pass (a measure of the work done; tests and benchmarks read it).
    int PosledniUsazeno() const { return usazeno_; }
    // How many times the compact graph was made (tests read it to see that it is reused).
    int PocetSestaveni() const { return sestaveni_; }

private:
    friend class THledani;
    // What a search reads and writes of every place it meets, in 16 bytes.
    struct Misto {
        double vzdalenost;
        std::uint32_t stav;        // 8 * pass + flags of that pass (see THledani)
        std::int32_t predchozi;    // arc by which the distance came, -1 for none
    };
    struct Oblouk {
        double cena;               // unused when the cost depends on heights (read from the path then)
        std::int32_t cil;          // number of the far end
        std::uint32_t poradiCile;  // its position in the place list, with kSlepe and kVetev
    };
    // A dead end: all its arcs in come from one place, and all its arcs out lead back there (or
    // there are none). Its distance and path are final once that place has relaxed it, and
    // settling it would relax nothing, so it never waits in the heap.
    static constexpr std::uint32_t kSlepe = 1u << 31;
    // A place on a branch: a tree of places that hangs from the rest of the graph by one place,
    // its root. A search whose two ends lie off the branch never expands its places.
    static constexpr std::uint32_t kVetev = 1u << 30;
    static constexpr std::uint32_t kPoradi = kVetev - 1;
    struct Souradnice {
        double x, y;
    };
    struct Graf {
        std::vector<TUzel*> uzly;           // by number
        std::vector<Souradnice> souradnice; // by number
        std::vector<std::int32_t> zacatky;  // arcs of place i: zacatky[i] .. zacatky[i + 1] - 1
        std::vector<Oblouk> oblouky;
        std::vector<THrana*> hrany;         // path of each arc
        std::vector<std::int32_t> zdroje;   // place each arc leaves from
        std::vector<std::uint32_t> poradi;  // list position of each place, by number
        std::vector<std::int32_t> koreny;   // root of the branch of each place (itself off branches)
        // Bounds the coordinates of the places (a NaN coordinate, which no box leaves out, is
        // not counted): the smallest and largest when made, widened as places move; min above
        // max when there is none.
        double zapad = 0, vychod = -1, jih = 0, sever = -1;
        // Every arc has its way back over the same path, so the arcs into a place are found
        // from its own; a path's values are updated in place only then.
        bool soumerny = true;
    };
    // Heap entry: the distance's bits, then the place's list position, then its number, so that
    // one unsigned comparison orders by distance and then by list position (a distance in the
    // heap is finite and not negative, and such doubles order as their bits do).
    __extension__ typedef unsigned __int128 Prvek;
    Graf graf_;
    std::vector<Misto> mista_;
    // The waiting entries in buckets by distance: bucket i holds the entries whose distance
    // times naSirku_ rounds down to i (the last bucket also all beyond). The current bucket, from
    // which entries are taken, is in halda_, unordered while it holds a few and a binary heap
    // beyond; a later one is a list through the entries put in since the pass began (hlavy_ its
    // first, cekajiciDalsi_ the next, -1 the end), moved to halda_ when its turn comes.
    // Distances taken out never fall, so an entry never belongs to a bucket before the current
    // one, and the order is the order of the keys. Most buckets stay empty; a list head each
    // keeps them small. See THledani::Fronta.
    std::vector<Prvek> halda_;
    std::vector<std::int32_t> hlavy_;
    std::vector<Prvek> cekajiciPrvky_;
    std::vector<std::int32_t> cekajiciDalsi_;
    std::vector<std::uint64_t> obsazene_; // a bit per later bucket that holds entries
    std::size_t aktualni_ = 0;            // the current bucket of the last pass
    double naSirku_ = 0;                  // buckets per unit of distance
    std::vector<TZmenaObjektu> zmenyObjektu_; // read from the change record, kept for its capacity
    std::vector<std::uint32_t> novaPoradi_;   // list positions read again, kept likewise
    std::vector<std::uint32_t> cislaPodlePoradi_, novaCislaPodlePoradi_; // place numbers by list position
    // What the compact graph was made from.
    const TUkazateleNaUzly* seznam_ = nullptr;
    std::uint64_t zmeny_ = 0;
    std::uint64_t zmenyGrafu_ = 0;
    std::vector<bool> typy_, znaceni_;
    bool jenZnacene_ = false, zakaz_ = false;
    int preference_ = 0, sila_ = 0;
    std::uint32_t pruchod_ = 0;
    int usazeno_ = 0;
    int sestaveni_ = 0;
};

// One leg from `od` to `k` over the places `uzly` (the area's place list) with the leg cache
// `useky`; the working arrays are kept in `stav`, which must belong to this place list.
// Steps: a cached leg from od to k is returned as it is (still owned by the cache); else every
// allowed path that joins od and k directly is appended to `kandidati` and one such path gives
// a new one-leg route owned by the caller (not cached), two or more give null; else the places
// are searched, first within the box, then without it, and the route found is appended to the
// cache and returned (owned by the cache). Null with fewer than two candidates: no route.
// Forbidden places are never passed through, but a leg may end or start at one. The bar moves
// from its position at the call by at most `podil`.
TTrasa* VyhledejUsek(TUkazateleNaUzly& uzly, TUkazateleNaTrasy& useky, TStavHledani& stav, TUzel* od,
                     TUzel* k, TUkazateleNaUzly* zakazana, const TNastaveniHledani& nastaveni,
                     TUkazateleNaHrany* kandidati, TPrubeh* prubeh, int podil);
