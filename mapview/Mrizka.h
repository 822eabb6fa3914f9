// A grid over an area's box that lists which places and paths lie in each cell, so that a frame
// at a large zoom visits only what its visible box can show.
#pragma once
#include <cstdint>
#include <vector>

class TOblast;
class TUzel;
class THrana;

// What a frame asks of every place it visits, copied when the grid is built: a wide view then
// settles most places without reading them. Positions, kinds, importance and IDs change only
// through the calls that move the graph's change count (loading, journal lines, a copy written
// back), which makes the grid be built again.
struct TMistoMrizky {
    double Delka = 0, Sirka = 0;
    std::int32_t ID = 0;
    std::int32_t Druh = 0;
    std::int32_t Dulezitost = 0;
    bool Skryty = false; // JeSkrytyDruh()
};

class TMrizkaMapy {
public:
    // Indexes the area's places (by position) and paths (by the box of their ends and shape
    // points). The area's lists keep their order: index i is the i-th item of the list.
    void Postav(TOblast& oblast);
    void Zrus();
    // True when built for this area and neither its lists' counts nor any place or path (the
    // process-wide change count of the graph) have changed since.
    bool PlatnaPro(const TOblast* oblast) const;

    int PocetMist() const { return int(mista_.size()); }
    int PocetCest() const { return int(cesty_.size()); }
    TUzel* Misto(int i) const { return mista_[std::size_t(i)]; }
    const TMistoMrizky& UdajeMista(int i) const { return udajeMist_[std::size_t(i)]; }
    THrana* Cesta(int i) const { return cesty_[std::size_t(i)]; }
    // The kind of path i as it stood when the grid was built, clamped to -128..127 (so it
    // compares with the small level numbers as the kind does). A kind is covered by the graph's
    // change count, so the copy stays in step; it saves a frame a read of every path it skips.
    int TypCesty(int i) const { return typyCest_[std::size_t(i)]; }
    // The ID of path i as it stood when the grid was built. A listed path's ID changes only
    // through the calls that move the graph's change count (a copy written back, a join that
    // moves it to another list), so a wide view matches IDs without reading every path.
    int IDCesty(int i) const { return idCest_[std::size_t(i)]; }

    // Indexes (ascending, so in list order) of the places or paths whose cells overlap the box
    // west..east, south..north in degrees; a superset of those inside it. A box that covers
    // most of the grid gives every index.
    const std::vector<int>& MistaVObdelniku(double zapad, double vychod, double jih,
                                            double sever) const;
    const std::vector<int>& CestyVObdelniku(double zapad, double vychod, double jih,
                                            double sever) const;

private:
    struct Rozsah {
        int x0, x1, y0, y1;
        bool vse;
    };
    Rozsah rozsah(double zapad, double vychod, double jih, double sever) const;
    int sloupec(double delka) const;
    int radek(double sirka) const;
    // Puts the (distinct) indexes of vysledek_, each below pocet, in ascending order.
    void serad(std::size_t pocet) const;

    const TOblast* oblast_ = nullptr;
    int pocetUzlu_ = -1, pocetHran_ = -1;
    std::uint64_t zmenyGrafu_ = 0;
    double zapad_ = 0, jih_ = 0, sirkaBunky_ = 1, vyskaBunky_ = 1;
    int sloupcu_ = 0, radku_ = 0;
    std::vector<TUzel*> mista_;
    std::vector<TMistoMrizky> udajeMist_;
    std::vector<THrana*> cesty_;
    std::vector<std::int8_t> typyCest_;
    std::vector<std::int32_t> idCest_;
    // Cell c holds entries zacatky[c] .. zacatky[c + 1] - 1 of the index vector.
    std::vector<int> zacatkyMist_, indexyMist_, zacatkyCest_, indexyCest_;
    mutable std::vector<int> vysledek_;
    mutable std::vector<std::uint32_t> videna_;
    mutable std::vector<std::uint64_t> bity_;
    mutable std::uint32_t kolo_ = 0;
};
