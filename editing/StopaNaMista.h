// Turning a GPS track into places and paths of an area: its first and last point and every marked
// point stand for a place (an area place within 50 m, else a new one), the points between them are
// the shape of one new path. Every new place and path is journalled as a lone creation line, so
// undo takes them back one by one.
#pragma once
#include <string>
#include <vector>

class TOblast;
class TUzel;
class THrana;

struct TBodPrevodu {
    double Delka = 0, Sirka = 0, Vyska = 0; // degrees, metres
    std::string Nazev;                      // windows-1250
    bool Misto = false;                     // a marked point: a place, ending one path and starting the next
};

struct TVysledekPrevodu {
    enum TStav {
        Prevedeno,
        Prazdna,     // no point
        StejnaMista, // two places in a row would be one place: nothing was changed
    };
    TStav Stav = Prazdna;
    // StejnaMista: the index of the point whose path would end at its own starting place.
    int Bod = -1;
    // Prevedeno: the new places and paths in the order they were made.
    std::vector<TUzel*> NovaMista;
    std::vector<THrana*> NoveCesty;
};

// The first and the last point always stand for a place. A path that would start and end at one
// place (a closed track, or two marked points at one place) cannot be kept in the area's file: the
// whole conversion is refused before anything changes.
TVysledekPrevodu PrevedStopuNaMistaACesty(TOblast& oblast, const std::vector<TBodPrevodu>& body);
