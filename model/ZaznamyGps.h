// The GPS data the model holds: points, waypoints, tracks and their lists. The country object
// keeps the loaded tracks and waypoints; the readers and writers in gps/ fill and write them.
#pragma once
#include <list>
#include <string>

#include "platform/DatumCas.h"

// One point of a track or a route, and the base of a waypoint. Texts are windows-1250.
class TPlt {
public:
    TPlt() = default;
    ~TPlt() = default;
    TPlt(const TPlt&) = default;
    TPlt& operator=(const TPlt&) = default;

    // Copies position, height, name, comment, time and date into `cil`; a null target is left
    // alone.
    void Kopiruj(TPlt* cil) const;

    double ZemDelka = 0; // degrees, east positive
    double ZemSirka = 0; // degrees, north positive
    double Vyska = 0;    // metres; 0 until a reader or the elevation service sets it
    std::string Nazev;
    std::string Komentar;
    platform::TDatumCas Cas = 0;   // time of day only (fraction of a day), 0 when none
    platform::TDatumCas Datum = 0; // whole days only, 0 when none
};

// A waypoint; `Druh` is the geocache kind, 0 for an ordinary waypoint.
class TWpt : public TPlt {
public:
    TWpt() = default;
    ~TWpt() = default;
    TWpt(const TWpt&) = default;
    TWpt& operator=(const TWpt&) = default;

    // TPlt::Kopiruj, then description, link, kind and type.
    void Kopiruj(TWpt* cil) const;

    std::string Popis; // the GPX reader puts a waypoint's comment element here
    std::string Odkaz; // web address of a details page
    std::string Typ;   // type text of a geocache
    int Druh = 0;
};

// A list of owned pointers that keeps the order of appending and deletes its items. Moving
// hands the items over; copying is not allowed, as two lists would own the same items.
template <class T>
class TVlastnenySeznam : public std::list<T*> {
public:
    TVlastnenySeznam() = default;
    ~TVlastnenySeznam() { SmazVse(); }
    TVlastnenySeznam(const TVlastnenySeznam&) = delete;
    TVlastnenySeznam& operator=(const TVlastnenySeznam&) = delete;
    TVlastnenySeznam(TVlastnenySeznam&& jiny) noexcept : std::list<T*>(std::move(jiny)) { jiny.clear(); }
    TVlastnenySeznam& operator=(TVlastnenySeznam&& jiny) noexcept
    {
        if (this != &jiny) {
            SmazVse();
            std::list<T*>::swap(jiny);
        }
        return *this;
    }

    // Takes ownership of the item and appends it; a null item is not appended.
    void Pridej(T* polozka)
    {
        if (polozka)
            this->push_back(polozka);
    }
    int VratPocet() const { return static_cast<int>(this->size()); }

    // Deletes the items from the first on and empties the list; the list object stays.
    void SmazVse()
    {
        while (!this->empty()) {
            T* p = this->front();
            this->pop_front();
            delete p;
        }
    }
};

// A track or a route: its points in the order of the file, with a name and a comment (the
// readers set the comment to the file's name without its folder).
class TTrack : public TVlastnenySeznam<TPlt> {
public:
    // Appends a copy of every point to `cil`, after what it holds, and then gives `cil` this
    // track's name and comment. Copying a track into itself appends one copy of each point.
    void Kopiruj(TTrack* cil) const;

    std::string Nazev;
    std::string Komentar;
};

class TTracks : public TVlastnenySeznam<TTrack> {};
class TWpts : public TVlastnenySeznam<TWpt> {};
