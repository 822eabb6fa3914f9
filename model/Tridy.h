// Base classes of the named model objects and the ordered point list with a cursor.
#pragma once
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <utility>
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
// height in m for profiles. Points are most of a loaded area's memory, so a point is its two
// values only: the flag of profile points that stand at a place of a route is kept by the list
// (TBody::VratPriznak), and only lists with a flag set pay for it.
struct TBod {
    double x = 0;
    double y = 0;
};
static_assert(sizeof(TBod) == 2 * sizeof(double));

// Second value of a point whose partner has not arrived yet while a flat sequence of values
// x, y, x, y ... is read: the float minimum 2^-126, held as a double.
inline constexpr double ZastupnaHodnota = 1.1754943508222875e-38;

class TBody;
template <class B> class TPohledNaBody;
using TPohledBodu = TPohledNaBody<TBod>;
using TPohledNaKonstantniBody = TPohledNaBody<const TBod>;

// An ordered list of owned points with a cursor. Iterate with VratPrvni, then VratDalsi until
// null (backwards: VratPosledni, VratPredchozi).
//
// The points lie by value in one block, so a pointer to a point stays valid only while the list
// neither grows past its reserved room nor loses points before it: whoever keeps a point pointer
// across Pridej, PridejHodnotu, SmazAktualni or SmazVse of the same list keeps an index instead.
// Moving the whole list keeps its points where they are.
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
    int VratPocet() const { return static_cast<int>(pocet()); }

    // Takes ownership of the point and appends its values without a flag; the object itself is
    // freed at once, so the caller must not use the pointer afterwards (the list keeps its own copy).
    void Pridej(TBod* bod);
    void Pridej(double x, double y, bool priznak = false)
    {
        if (!blok_ || blok_->pocet == mista())
            rust();
        if (priznak && !sPriznaky())
            pridejPriznaky();
        new (body() + blok_->pocet) TBod{x, y};
        if (sPriznaky())
            priznaky()[blok_->pocet] = priznak;
        ++blok_->pocet;
    }
    // The flag of point i counted from 0 (false out of range); setting it out of range does nothing.
    bool VratPriznak(std::size_t i) const { return sPriznaky() && i < pocet() && priznaky()[i] != 0; }
    void NastavPriznak(std::size_t i, bool priznak);
    // One value of a flat sequence x, y, x, y ...: it completes the last point when that point's
    // y still holds ZastupnaHodnota, and otherwise opens a new point (value, ZastupnaHodnota).
    // An odd count of values leaves the placeholder in the last point.
    void PridejHodnotu(double v)
    {
        if (pocet() != 0 && body()[blok_->pocet - 1].y == ZastupnaHodnota)
            body()[blok_->pocet - 1].y = v;
        else
            Pridej(v, ZastupnaHodnota);
    }
    // The values one after another as PridejHodnotu takes them, two at a time where one opens a
    // point and the next completes it.
    void PridejHodnoty(const double* v, std::size_t n);
    // Makes room for n points in all, so that appending up to that count moves no point; a list
    // with less room gets exactly n.
    void Rezervuj(std::size_t n)
    {
        if (n > mista())
            prestehuj(n, sPriznaky());
    }
    void SmazPosledni();
    // Removes every point and frees their block.
    void SmazVse();
    // Removes the point at the cursor by moving every later point's values one place forward;
    // the cursor is unset afterwards. Pointers to the removed point and to later points then
    // show the values of the points after them.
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

    // The points without the cursor, for writers that must not move it.
    TPohledBodu Body();
    TPohledNaKonstantniBody Body() const;

private:
    friend class TVlastneneBody;
    template <class B> friend class TPohledNaBody;

    // The block: its count and room, then the points, then (in a list with flags only) one flag
    // byte per point of room. The room's top bit says whether the flags are there. A list of no
    // points may have no block; paths hold two lists each, so the list itself is kept to two words.
    struct Hlavicka {
        std::uint32_t pocet;
        std::uint32_t mista;
    };
    static_assert(sizeof(Hlavicka) % alignof(TBod) == 0);
    static constexpr std::uint32_t kSPriznaky = 0x80000000u;
    TBod* body() const { return blok_ ? reinterpret_cast<TBod*>(blok_ + 1) : nullptr; }
    std::size_t pocet() const { return blok_ ? blok_->pocet : 0; }
    std::size_t mista() const { return blok_ ? blok_->mista & ~kSPriznaky : 0; }
    bool sPriznaky() const { return blok_ && (blok_->mista & kSPriznaky) != 0; }
    std::uint8_t* priznaky() const { return reinterpret_cast<std::uint8_t*>(body() + mista()); }
    void rust(); // room for one more point: double the room, at least 4
    // Into a block of exactly that room (not below the count), with flags or without.
    void prestehuj(std::size_t noveMista, bool sNovymiPriznaky);
    void pridejPriznaky() { prestehuj(mista(), true); } // all false

    static constexpr std::uint32_t kNic = UINT32_MAX;
    Hlavicka* blok_ = nullptr;
    std::uint32_t kurzor_ = kNic;
    bool chybi_ = false; // for TVlastneneBody: the list stands for a null pointer
};

// The points of a list as its users walk them: indexing and iteration give point pointers
// (Body()[i]->x, for (const TBod* b : seznam.Body())), const ones from a const list. It follows
// its list, so one kept across appends sees them (a point pointer taken from it does not).
template <class B> class TPohledNaBody {
public:
    class iterator {
    public:
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::input_iterator_tag; // yields pointers, not references
        using value_type = B*;
        using difference_type = std::ptrdiff_t;
        using reference = B*;
        using pointer = void;

        iterator() = default;
        explicit iterator(B* p) : p_(p) {}
        B* operator*() const { return p_; }
        B* operator[](difference_type i) const { return p_ + i; }
        iterator& operator++() { ++p_; return *this; }
        iterator operator++(int) { iterator t = *this; ++p_; return t; }
        iterator& operator--() { --p_; return *this; }
        iterator operator--(int) { iterator t = *this; --p_; return t; }
        iterator& operator+=(difference_type n) { p_ += n; return *this; }
        iterator& operator-=(difference_type n) { p_ -= n; return *this; }
        friend iterator operator+(iterator a, difference_type n) { return a += n; }
        friend iterator operator+(difference_type n, iterator a) { return a += n; }
        friend iterator operator-(iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(iterator a, iterator b) { return a.p_ - b.p_; }
        friend bool operator==(iterator a, iterator b) = default;
        friend auto operator<=>(iterator a, iterator b) = default;

    private:
        B* p_ = nullptr;
    };
    using const_iterator = iterator;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using value_type = B*;
    using size_type = std::size_t;

    TPohledNaBody() = default; // of no list: empty
    explicit TPohledNaBody(const TBody* seznam) : seznam_(seznam) {}

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    B* data() const;
    B* operator[](std::size_t i) const { return data() + i; }
    B* front() const { return data(); }
    B* back() const { return data() + (size() - 1); }
    iterator begin() const { return iterator(data()); }
    iterator end() const { return iterator(data() + size()); }
    reverse_iterator rbegin() const { return reverse_iterator(end()); }
    reverse_iterator rend() const { return reverse_iterator(begin()); }

private:
    const TBody* seznam_ = nullptr;
};

template <class B> std::size_t TPohledNaBody<B>::size() const { return seznam_ ? seznam_->pocet() : 0; }
template <class B> B* TPohledNaBody<B>::data() const { return seznam_ ? seznam_->body() : nullptr; }
inline TPohledBodu TBody::Body() { return TPohledBodu(this); }
inline TPohledNaKonstantniBody TBody::Body() const { return TPohledNaKonstantniBody(this); }

// A point list kept inside its owner instead of apart from it, used as the owning pointer it
// stands for (->, *, get, a test, reset, assignment of an owned list): a path holds two, and an
// allocation less for each counts on large areas. It starts as an empty list, and like the
// pointer it hands out a changeable list from a const owner.
class TVlastneneBody {
public:
    TVlastneneBody() = default;
    TVlastneneBody(const TVlastneneBody&) = delete;
    TVlastneneBody& operator=(const TVlastneneBody&) = delete;

    explicit operator bool() const { return !body_.chybi_; }
    TBody* get() const { return body_.chybi_ ? nullptr : &body_; }
    TBody* operator->() const { return get(); }
    TBody& operator*() const { return *get(); }
    // Takes over the points of novy and frees it; null leaves no list.
    void reset(TBody* novy = nullptr);
    TVlastneneBody& operator=(std::unique_ptr<TBody> novy)
    {
        reset(novy.release());
        return *this;
    }
    TVlastneneBody& operator=(std::nullptr_t)
    {
        reset();
        return *this;
    }

private:
    mutable TBody body_;
};

// An owned object kept inside its owner instead of apart from it, used as the owning pointer it
// stands for (->, *, get, a test, reset). Unlike the pointer it always holds an object, so it
// suits lists that are one word while empty: the owner pays no allocation for an empty one. Like
// the pointer it hands out a changeable object from a const owner.
template <class T> class TVlozeny {
public:
    TVlozeny() = default;
    TVlozeny(const TVlozeny&) = delete;
    TVlozeny& operator=(const TVlozeny&) = delete;

    explicit operator bool() const { return true; }
    T* get() const { return &objekt_; }
    T* operator->() const { return &objekt_; }
    T& operator*() const { return objekt_; }
    // Takes over the content of novy and frees it; null empties the object.
    void reset(T* novy)
    {
        objekt_ = novy ? std::move(*novy) : T();
        delete novy;
    }

private:
    mutable T objekt_;
};
