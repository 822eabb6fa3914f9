// The generator's landscape in plain numbers: a seeded random source, a hilly terrain, and the
// layout of an area (places, trail network with shapes and profiles, map objects, media items).
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace gen {

// Deterministic random numbers (splitmix64): the same seed gives the same sequence on every
// platform and library, which the standard distributions do not promise.
class Nahoda {
public:
    explicit Nahoda(std::uint64_t seed) : stav_(seed) {}
    std::uint64_t dalsi();
    // Uniform in [0, 1).
    double realne();
    // Uniform in [od, do_).
    double realne(double od, double do_) { return od + (do_ - od) * realne(); }
    // Uniform in [0, n); n must be above 0.
    int cele(int n);
    // Uniform in [od, doVcetne].
    int cele(int od, int doVcetne) { return od + cele(doVcetne - od + 1); }
    bool sance(double p) { return realne() < p; }
    // Index into `vahy` chosen with probability proportional to its weight.
    int vazene(const std::vector<double>& vahy);

private:
    std::uint64_t stav_;
};

// Height above sea level in metres at a point, from layered value noise over kilometres:
// rolling hills a few hundred metres high, a few peaks above a thousand.
class Teren {
public:
    Teren(std::uint64_t seed, double zapad, double jih);
    double vyska(double zemDelka, double zemSirka) const;

private:
    double sum(double xKm, double yKm, double vlna, std::uint64_t vrstva) const;
    std::uint64_t seed_;
    double zapad_, jih_, kmNaStupenDelky_;
};

struct Nastaveni {
    int mist = 1000;            // number of places
    int cest = -1;              // number of paths; -1: one and a half per place
    std::uint64_t seed = 1;
    int cislo = 1;              // area number
    double zapad = 15.2;        // south-west corner of the area, degrees
    double jih = 49.3;
    double rozestupKm = 0.8;    // mean distance between neighbouring places
    int objektu = -1;           // map objects; -1: one per 40 places, at least 4
    int dat = -1;               // media items; -1: a few (3 to 6)
    std::string nazev;          // area name (UTF-8); empty: made up from the seed
};

struct GenMisto {
    int id = 0;
    double x = 0, y = 0;        // longitude, latitude
    double vyska = 0;           // whole metres
    int druh = 0;               // place kind
    int dulezitost = 5;
    std::string nazev;          // UTF-8; empty for a nameless crossing
    std::string poznamka;       // short note, UTF-8
    std::vector<int> data;      // media IDs
    std::vector<int> cesty;     // indexes into GenOblast::cesty
};

struct GenCesta {
    int id = 0;
    int a = 0, b = 0;           // indexes into GenOblast::mista
    std::vector<std::pair<double, double>> tvar;    // shape points strictly between the ends
    std::vector<std::pair<double, double>> profil;  // (km from end a, height m)
    double delka = 0;           // km along the shape
    double stoupani = 0, klesani = 0; // m, from a to b
    int typ = 0;                // path kind
    int specialni = 0;          // 0 normal, 1 bridge, 2 tunnel
    std::vector<int> pesi, cyklo, lyze; // marking kinds of the three types
    std::string cislaTras;      // route numbers of the markings, blank-separated
    int minutTam = 0, minutZpet = 0;
};

struct GenObjekt {
    int id = 0;
    int typ = 0;                // 0 surface, 1 line, 2 label
    int druh = 0;
    std::string nazev;          // UTF-8
    std::vector<std::pair<double, double>> body;
};

struct GenData {
    int id = 0;
    int druh = 0;               // 1 summer photo, 2 text, 3 rich text, 4 winter photo
    std::string nazev;          // UTF-8
    std::string text;           // UTF-8 note
    std::string obsah;          // text items: UTF-8 text; photos: empty (encoded later)
    int sirka = 0, vyska = 0;   // photo size in pixels
};

struct GenOblast {
    int cislo = 0;
    std::string nazev, spravce, email, poznamka; // UTF-8
    std::vector<GenMisto> mista;
    std::vector<GenCesta> cesty;
    std::vector<GenObjekt> objekty;
    std::vector<GenData> data;
};

// Lays out an area from the settings alone; the same settings give the same layout. Photo items
// get their bytes later (the model layer encodes them), text items carry UTF-8 text.
GenOblast rozvrhni(const Nastaveni& n);

} // namespace gen
