// Base classes of the named model objects and the ordered point list with a cursor.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "model/Pomocne.h"
#include "model/Retezec.h"
#include "model/SeznamCisel.h"

// What every named model object has: its free text, its name and its ID (-1 means none).
class TZakladniInfo {
public:
    TZakladniInfo() = default;
    virtual ~TZakladniInfo() = default;
    TZakladniInfo(const TZakladniInfo&) = default;
    TZakladniInfo& operator=(const TZakladniInfo&) = default;

    TRetezec Text;  // windows-1250
    TRetezec Nazev; // windows-1250
    int ID = -1;
};

// A named object with a list of integer IDs whose meaning each derived class gives (for a place,
// the IDs of its media items as read from the area file).
class TRozsireneInfo : public TZakladniInfo {
public:
    TRozsireneInfo() = default;
    ~TRozsireneInfo() override = default;
    TRozsireneInfo(const TRozsireneInfo&) = default;
    TRozsireneInfo& operator=(const TRozsireneInfo&) = default;

    TSeznamCisel SeznamID;
};

// One point: longitude and latitude in degrees for shapes and outlines, distance in km and
// height in m for profiles. The flag marks profile points that stand at a place of a route.
struct TBod {
    double x = 0;
    double y = 0;
    bool Priznak = false;
};

// Second value of a point whose partner has not arrived yet while a flat sequence of values
// x, y, x, y ... is read: the float minimum 2^-126, held as a double.
inline constexpr double ZastupnaHodnota = 1.1754943508222875e-38;

// An ordered list of owned points with a cursor. Iterate with VratPrvni, then VratDalsi until
// null (backwards: VratPosledni, VratPredchozi).
class TBody {
public:
    TBody() = default;
    ~TBody();
    TBody(const TBody&) = delete;
    TBody& operator=(const TBody&) = delete;
    TBody(TBody&& jine) noexcept;
    TBody& operator=(TBody&& jine) noexcept;

    TBod* VratPrvni();
    TBod* VratPosledni();
    TBod* VratDalsi();
    TBod* VratPredchozi();
    TBod* VratAktualni() const;
    int VratPocet() const { return static_cast<int>(body_.size()); }

    // Takes ownership of the point and appends its values; the object itself is freed at once,
    // so the caller must not use the pointer afterwards (the list keeps its own copy).
    void Pridej(TBod* bod);
    void Pridej(double x, double y, bool priznak = false)
    {
        // Inside a block the next slot follows the last point's; a new block starts at hranice_.
        const std::size_t n = body_.size();
        TBod* b = n != 0 && n != hranice_ ? body_.back() + 1 : novySlot();
        *b = TBod{x, y, priznak};
        body_.push_back(b);
    }
    // One value of a flat sequence x, y, x, y ...: it completes the last point when that point's
    // y still holds ZastupnaHodnota, and otherwise opens a new point (value, ZastupnaHodnota).
    // An odd count of values leaves the placeholder in the last point.
    void PridejHodnotu(double v)
    {
        if (!body_.empty() && body_.back()->y == ZastupnaHodnota)
            body_.back()->y = v;
        else
            Pridej(v, ZastupnaHodnota);
    }
    // Makes room for n points in all, so that appending up to that count moves no pointer list;
    // on a list that has never held a point the first block gets exactly n slots.
    void Rezervuj(std::size_t n);
    void SmazPosledni();
    void SmazVse();
    // Removes the point at the cursor by moving every later point's values one place forward
    // and deleting the last point object; the cursor is unset afterwards. Pointers to the
    // removed point and to later points are no longer valid.
    void SmazAktualni();

    // A new list (owned by the caller) with copies of every point; its cursor is unset, and so is
    // this list's cursor afterwards.
    TBody* VytvorKopii();

    // Replaces the content by the points of the text form x1\y1\x2\y2. A trailing x without its y
    // is dropped. Returns false at the first value that is not a number (two backslashes in a row
    // included); the points read before it stay.
    bool NactiZTextu(const std::string& text);
    // The text form x1\y1\x2\y2 in the general number format; the flag is not written. Leaves the
    // cursor unset.
    std::string PrevedNaText();

    // Read-only view of the points, for writers that must not move the cursor.
    const std::vector<TBod*>& Body() const { return body_; }

private:
    // The points live in blocks of P, P, 2P, 4P, 8P ... slots chained from the first one (P is 4,
    // or the count reserved before the first point), so a long list costs a few allocations
    // instead of one per point and no point ever moves. Point i of the list is always slot i:
    // appending takes the next slot, removing the last point leaves its slot for the next append,
    // and SmazVse frees the blocks.
    struct Blok {
        std::unique_ptr<TBod[]> body;
        std::unique_ptr<Blok> dalsi;
    };
    TBod* novySlot(); // the slot of a point at a block start
    bool jeZacatekBloku(std::size_t i) const;

    static constexpr std::size_t kNic = static_cast<std::size_t>(-1);
    std::size_t kurzor_ = kNic;
    std::vector<TBod*> body_;
    std::unique_ptr<Blok> bloky_;
    std::size_t prvniBlok_ = 4; // P
    std::size_t hranice_ = 0;   // index of the point that takes the first slot of a block next
};
