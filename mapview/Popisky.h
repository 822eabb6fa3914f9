// Place labels: the rows of label sizes by density class and scale, the text of a label with its
// split into two lines, and the label boxes of one frame with the overlap test over a grid.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// Point sizes e0 .. e6 of one row: e1..e5 for places of importance 1..5, e0 for highlighted
// places and route places without a size of their own, e6 for a highlighted place of importance
// 6; 0 writes no label.
using TRadekPopisku = std::array<int, 7>;

// The row for density class 0, 1 or 2 at frame scale s and print-adjusted scale s2.
TRadekPopisku RadekVelikostiPopisku(int trida, double s, double s2);

// Text measurements in the font currently set for a label; windows-1250 texts.
class TMetrikyPisma {
public:
    virtual ~TMetrikyPisma() = default;
    virtual int Sirka(const std::string& text) const = 0;
    virtual int Vyska(const std::string& text) const = 0;
};

// A label laid out in one or two lines.
struct TRozlozeniPopisku {
    std::string Radek1, Radek2; // Radek2 empty for a one-line label
    bool DvaRadky = false;
    int Sirka = 0, Vyska = 0;
    int Odsazeni1 = 0, Odsazeni2 = 0; // the narrower line is centred under the wider one
    int Mezera2 = 0;                  // offset of line 2 below line 1
};

// A text longer than 11 characters whose first space lies after position 4 and before
// position length - 3 (1-based) is split at the space that best balances the two line widths,
// searching spaces from the left and stopping at the first one that does not improve.
TRozlozeniPopisku RozlozPopisek(const std::string& text, const TMetrikyPisma& metriky);

// The text before its first ',' (the whole text without one).
std::string PredCarkou(const std::string& text);

// A label box in canvas pixels, borders included.
struct TObdelnikPopisku {
    int Vlevo = 0, Nahore = 0, Vpravo = 0, Dole = 0;
    int Text = 0; // in a frame's record, the boxes of one text share this number
};

// True when the boxes share a pixel, borders included: one inside the other, overlapping at a
// corner or crossing like a plus sign. Edges may be given in either order.
bool PopiskyKoliduji(const TObdelnikPopisku& novy, const TObdelnikPopisku& stary);

// Boxes covering a text w x h pixels whose top-left corner is at (x, y), turned clockwise by angle
// a (radians) about that corner, grown by `okraj` for the halo. A turned text gets one box per
// piece about as long as it is high, so a slanted name does not claim the whole square around it.
std::vector<TObdelnikPopisku> BoxyOtocenehoTextu(double x, double y, double a, int w, int h,
                                                 int okraj = 1);

// A label placed ahead of the texts written before it.
struct TUmisteniPopisku {
    int Vlevo = 0, Nahore = 0;
    bool Vyska = false;
};

// The label boxes of one frame, shared by every kind of text written on the map: the first to be
// written keeps its place and later ones that would cover it are left out. A grid of cells finds
// the earlier boxes near a new one, so each test looks at the neighbourhood only and accepts
// exactly the boxes a test against every earlier box would.
class TPopiskyMapy {
public:
    // Appends the box and returns true when it is free; false when it collides.
    bool RezervujPopisek(int vlevo, int nahore, int vpravo, int dole);
    // All boxes of one text: appended together when none collides with an earlier box.
    bool RezervujVse(const std::vector<TObdelnikPopisku>& boxy);
    bool Volny(const TObdelnikPopisku& box) const;
    const std::vector<TObdelnikPopisku>& Boxy() const { return boxy_; }
    void Vyprazdni();

    // Where a place's label was placed before the frame's other texts were written (its box is
    // reserved then): its left and top edge, and whether its height text found room too.
    void Umisti(const void* misto, const TUmisteniPopisku& kde);
    // Null for a place not placed then; MaUmisteni tells whether this frame placed any labels
    // ahead at all.
    const TUmisteniPopisku* Umisteni(const void* misto) const;
    bool MaUmisteni() const { return umisteni_; }

    // The name of a map object written in this frame with the object's box, so a place of the same
    // name standing on the object is not named a second time.
    void PridejNazev(const std::string& nazev, const TObdelnikPopisku& objekt);
    bool NazevNaMiste(const std::string& nazev, int x, int y) const;

private:
    void Pridej(TObdelnikPopisku box, int text);
    int textu_ = 0;
    bool umisteni_ = false;
    std::unordered_map<const void*, TUmisteniPopisku> umisteno_;
    std::vector<std::pair<std::string, TObdelnikPopisku>> nazvy_;
    static constexpr int Bunka = 64;       // cell side in pixels
    static constexpr int64_t MaxBunek = 256; // boxes over more cells are kept aside
    static constexpr std::size_t MaxDrzenychBunek = 4096;
    std::vector<TObdelnikPopisku> boxy_;
    // Cells over a screen and a little around it are kept in one array (with the list of those
    // filled this frame, which are all that need emptying); cells beyond it in a table.
    static constexpr int Okno = 64, PosunOkna = 4; // cells -4 .. 59 in each direction
    std::vector<int>* BunkaPro(int64_t cx, int64_t cy);
    const std::vector<int>* NajdiBunku(int64_t cx, int64_t cy) const;
    std::vector<std::vector<int>> okno_;
    std::vector<int> plneOkno_;
    std::unordered_map<int64_t, std::vector<int>> bunky_;
    std::vector<int> velke_;
    mutable std::vector<uint32_t> videno_;
    mutable uint32_t kolo_ = 0;
};

// The same test against every earlier box in turn; the reference for the grid.
bool RezervujPopisekPrimo(std::vector<TObdelnikPopisku>& boxy, int vlevo, int nahore, int vpravo,
                          int dole);
