// The elevation reviews of an area: the stored heights of its places, and the lengths and
// profiles of its paths recomputed from their shape points, against the heights of the elevation
// service. A point the service did not answer stays unknown: its row can be neither checked nor
// replaced, and it is never taken for 0 m.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gps/Vysky.h"
#include "model/Tridy.h"

class THrana;
class TOblast;
class TUzel;

// One place of the review: its height from the service, when the service gave one.
struct TRadekVyskyMista {
    TUzel* Misto = nullptr;
    double NovaVyska = 0;
    bool Zjisteno = false;
    // |stored height - new height|; meaningful only when Zjisteno.
    double Rozdil() const;
};

struct TPorovnaniVysek {
    std::vector<TRadekVyskyMista> Radky; // places in the area's list order, kind 81 left out
    int Nezjistenych = 0;
    std::string Chyba; // why the service gave nothing (never the address or the key)
};

// Asks the service for the heights of every place but the tourist stamps (kind 81), in batches,
// with the progress 0 to 100; an area without such places sends no request.
TPorovnaniVysek PorovnejVyskyMist(TOblast& oblast, const TSluzbaVysek& sluzba,
                                  const std::function<void(int)>& prubeh = {});
// A fresh height of one place (after it was edited).
void ObnovVyskuMista(TRadekVyskyMista& radek, const TSluzbaVysek& sluzba);

// One path of the review: the length and profile recomputed from its shape points.
struct TRadekCesty {
    THrana* Cesta = nullptr;
    double NovaDelka = 0;  // km, rounded to 3 decimals
    TBody NovyProfil;      // one point per shape point: distance km, height m
    bool Zjisteno = true;  // every profile height came from the service
    std::string NovaDelkaText() const;
    std::string NovyProfilText() const; // the point list's text form, empty when unknown
};

struct TPorovnaniCest {
    std::vector<TRadekCesty> Radky; // paths in the area's list order
    int Nezjistenych = 0;
    std::string Chyba;
};

// Walks every path from end place 1 through its shape points to end place 2, the distances
// multiplied by 1 + koeficient / 100, and asks the service for the heights of the shape points.
// Paths without shape points need no request.
TPorovnaniCest PorovnejCesty(TOblast& oblast, int koeficientProcent, const TSluzbaVysek& sluzba,
                             const std::function<void(int)>& prubeh = {});
// Replaces the path's profile and length by the row's (a row whose heights are unknown is left
// alone); false when nothing was replaced.
bool NahradCestu(TRadekCesty& radek);
// The stored profile's text form.
std::string TextProfilu(THrana& cesta);
