// Label sizes, label layout and the label boxes of a frame with their grid.
#include "mapview/Popisky.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A table is read from the top and the first row whose limit lies strictly below the scale wins,
// so limits must fall from row to row. The -1 row matches without a comparison and has to stay
// last.
struct TPrahRadku {
    double nad; // the row applies when the scale is above this; -1 ends the table
    TRadekPopisku e;
};

// Sparse areas keep large labels to small scales.
constexpr TPrahRadku Trida2[] = {
    {100000, {12, 20, 18, 16, 14, 12, 10}}, {60000, {12, 20, 18, 16, 14, 12, 8}},
    {30000, {12, 20, 18, 16, 14, 12, 6}},   {12000, {12, 20, 18, 16, 14, 12, 0}},
    {9000, {10, 19, 17, 15, 13, 10, 0}},    {6500, {8, 18, 16, 14, 12, 8, 0}},
    {4000, {8, 17, 14, 12, 10, 0, 0}},      {2500, {8, 16, 12, 10, 0, 0, 0}},
    {1500, {8, 15, 10, 0, 0, 0, 0}},        {1000, {8, 14, 0, 0, 0, 0, 0}},
    {800, {8, 12, 0, 0, 0, 0, 0}},          {400, {8, 10, 0, 0, 0, 0, 0}},
    {250, {8, 8, 0, 0, 0, 0, 0}},           {-1, {8, 0, 0, 0, 0, 0, 0}},
};
// The first row of class 1 compares the frame scale itself, not the print-adjusted one.
constexpr TPrahRadku Trida1[] = {
    {10000, {10, 14, 13, 12, 11, 10, 8}}, {8000, {9, 13, 12, 11, 10, 9, 7}},
    {6000, {8, 12, 11, 10, 9, 8, 6}},     {4000, {8, 11, 10, 9, 8, 0, 0}},
    {2000, {8, 10, 9, 8, 0, 0, 0}},       {1000, {8, 9, 8, 0, 0, 0, 0}},
    {500, {8, 8, 0, 0, 0, 0, 0}},         {-1, {8, 0, 0, 0, 0, 0, 0}},
};
// Used for class 0 and for any class number other than 1 and 2. A scale of 4200 takes the 4000
// row, while exactly 4000 fails that strict test and takes the 3000 row.
constexpr TPrahRadku Trida0[] = {
    {5000, {8, 12, 11, 10, 9, 8, 6}}, {4500, {8, 11, 10, 9, 8, 7, 6}},
    {4000, {8, 10, 9, 8, 7, 6, 6}},   {3000, {8, 9, 8, 7, 6, 0, 0}},
    {2000, {8, 8, 7, 6, 0, 0, 0}},    {1000, {8, 7, 6, 0, 0, 0, 0}},
    {700, {8, 6, 0, 0, 0, 0, 0}},     {-1, {8, 0, 0, 0, 0, 0, 0}},
};

// Only row 0 is tested against prvniS. In class 1, s = 12000 with s2 = 9000 gives the first row,
// but s = 9000 with s2 = 12000 skips it and gives the 8000 row.
template <std::size_t N>
TRadekPopisku Vyber(const TPrahRadku (&t)[N], double s2, double prvniS)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (t[i].nad < 0)
            return t[i].e;
        if ((i == 0 ? prvniS : s2) > t[i].nad)
            return t[i].e;
    }
    return t[N - 1].e;
}

// Trims control characters as well as spaces. The cast to unsigned keeps bytes above 127 from
// comparing as negative and being cut off; a text of blanks only becomes empty.
std::string Orizni(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ')
        ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ')
        --b;
    return s.substr(a, b - a);
}

int64_t BunkaSouradnice(int v, int bunka)
{
    // Floor division, so negative pixels get cells of their own.
    const int64_t q = static_cast<int64_t>(v) / bunka;
    // Division truncates toward zero, so a negative remainder means one cell further down. With
    // 64-pixel cells, -1 gives quotient 0 and cell -1, -64 gives exactly -1, and -65 gives -2.
    return (static_cast<int64_t>(v) % bunka < 0) ? q - 1 : q;
}

// Column in the upper 32 bits, row in the lower. Without the mask, the sign bits of a negative row
// would spill into the column.
int64_t Klic(int64_t cx, int64_t cy) { return (cx << 32) ^ (cy & 0xFFFFFFFF); }

} // namespace

TRadekPopisku RadekVelikostiPopisku(int trida, double s, double s2)
{
    switch (trida) {
    case 2: return Vyber(Trida2, s2, s2);
    case 1: return Vyber(Trida1, s2, s);
    default: return Vyber(Trida0, s2, s2);
    }
}

// The cut is made at the first comma and nothing is trimmed; a text starting with a comma gives an
// empty string.
std::string PredCarkou(const std::string& text)
{
    const auto p = text.find(',');
    return p == std::string::npos ? text : text.substr(0, p);
}

TRozlozeniPopisku RozlozPopisek(const std::string& text, const TMetrikyPisma& metriky)
{
    TRozlozeniPopisku r;
    const int delka = static_cast<int>(text.size());
    const auto prvni = text.find(' ');
    // 1-based position of the first space.
    const int p = prvni == std::string::npos ? 0 : static_cast<int>(prvni) + 1;
    // Lengths are in bytes. A break needs at least 12 in all, 4 before the first space and 4 after
    // it, which also guarantees that the loop below finds a space and nejlepsi becomes positive.
    if (delka > 11 && p > 4 && p < delka - 3) {
        int nejlepsi = -1;
        long long nejmensi = 0;
        for (int i = 1; i < delka; ++i) {
            if (text[std::size_t(i - 1)] != ' ')
                continue;
            const long long rozdil = std::llabs(
                static_cast<long long>(metriky.Sirka(Orizni(text.substr(0, std::size_t(i - 1))))) -
                metriky.Sirka(Orizni(text.substr(std::size_t(i)))));
            if (nejlepsi < 0 || rozdil < nejmensi) {
                nejlepsi = i;
                nejmensi = rozdil;
            } else {
                // Moving the break right widens the first line and narrows the second, so the
                // search ends at the first space that brings no improvement. With equal letter
                // widths, "Usti nad Labem" differs by 5 at the first space and by 3 at the second,
                // so it splits before "Labem".
                break;
            }
        }
        r.DvaRadky = true;
        r.Radek1 = text.substr(0, std::size_t(nejlepsi - 1));
        r.Radek2 = Orizni(text.substr(std::size_t(nejlepsi)));
        const int w1 = metriky.Sirka(r.Radek1), w2 = metriky.Sirka(r.Radek2);
        r.Mezera2 = static_cast<int>(std::trunc(0.9 * metriky.Vyska(r.Radek1)));
        r.Vyska = metriky.Vyska(r.Radek2) + r.Mezera2;
        r.Sirka = std::max(w1, w2);
        // The narrower line is centred under or over the wider one: widths 60 and 41 give offsets
        // 0 and 9.
        r.Odsazeni1 = (r.Sirka - w1) / 2;
        r.Odsazeni2 = (r.Sirka - w2) / 2;
        return r;
    }
    r.Radek1 = text;
    r.Sirka = metriky.Sirka(text);
    r.Vyska = metriky.Vyska(text);
    return r;
}

bool PopiskyKoliduji(const TObdelnikPopisku& novy, const TObdelnikPopisku& stary)
{
    // Edges are sorted first, so a box with swapped sides still works. They are also inclusive:
    // spans 0..10 and 10..20 collide, 0..10 and 11..20 do not.
    return std::max(std::min(novy.Vlevo, novy.Vpravo), std::min(stary.Vlevo, stary.Vpravo)) <=
               std::min(std::max(novy.Vlevo, novy.Vpravo), std::max(stary.Vlevo, stary.Vpravo)) &&
           std::max(std::min(novy.Nahore, novy.Dole), std::min(stary.Nahore, stary.Dole)) <=
               std::min(std::max(novy.Nahore, novy.Dole), std::max(stary.Nahore, stary.Dole));
}

// Covers text turned by a radians about its top-left corner (x, y) with a chain of upright boxes,
// so a slanted label does not claim the whole rectangle around it.
std::vector<TObdelnikPopisku> BoxyOtocenehoTextu(double x, double y, double a, int w, int h,
                                                 int okraj)
{
    const double ux = std::cos(a), uy = std::sin(a); // along the text
    const double vx = -uy, vy = ux;                  // down across it
    // Pieces are about as long as the text is high: w = 50 and h = 12 give 5 pieces of 10. A
    // height of zero or less gives one piece, and 200 is the upper limit.
    const int kusu = std::clamp(h > 0 ? (w + h - 1) / h : 1, 1, 200);
    std::vector<TObdelnikPopisku> boxy;
    boxy.reserve(std::size_t(kusu));
    for (int i = 0; i < kusu; ++i) {
        const double t0 = double(w) * i / kusu, t1 = double(w) * (i + 1) / kusu;
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (double t : {t0, t1})
            for (double s : {0.0, double(h)}) {
                const double px = x + t * ux + s * vx, py = y + t * uy + s * vy;
                x0 = std::min(x0, px);
                y0 = std::min(y0, py);
                x1 = std::max(x1, px);
                y1 = std::max(y1, py);
            }
        // Converting a double outside the int range is undefined, so values are limited first;
        // 2.0e9 also leaves room to add the margin.
        const auto pix = [](double v) { return int(std::clamp(v, -2.0e9, 2.0e9)); };
        boxy.push_back({pix(std::floor(x0)) - okraj, pix(std::floor(y0)) - okraj,
                        pix(std::ceil(x1)) + okraj, pix(std::ceil(y1)) + okraj});
    }
    return boxy;
}

// Compares with every box in the caller's list, without the grid, and appends the new one only
// when it is free.
bool RezervujPopisekPrimo(std::vector<TObdelnikPopisku>& boxy, int vlevo, int nahore, int vpravo,
                          int dole)
{
    const TObdelnikPopisku novy{vlevo, nahore, vpravo, dole};
    for (const auto& b : boxy)
        if (PopiskyKoliduji(novy, b))
            return false;
    boxy.push_back(novy);
    return true;
}

void TPopiskyMapy::Vyprazdni()
{
    nazvy_.clear();
    umisteni_ = false;
    umisteno_.clear();
    textu_ = 0;
    boxy_.clear();
    // The cells are emptied but kept with their room, as the next frame fills mostly the same
    // ones; an empty cell reads as one never filled. Far too many are let go.
    for (const int c : plneOkno_)
        okno_[std::size_t(c)].clear();
    plneOkno_.clear();
    if (bunky_.size() > MaxDrzenychBunek)
        bunky_.clear();
    else
        for (auto& [klic, indexy] : bunky_)
            indexy.clear();
    velke_.clear();
    // kolo_ keeps counting across frames. That works because new entries start at 0, a round
    // number Volny never searches with.
    videno_.clear();
}

bool TPopiskyMapy::RezervujPopisek(int vlevo, int nahore, int vpravo, int dole)
{
    const TObdelnikPopisku box{vlevo, nahore, vpravo, dole};
    if (!Volny(box))
        return false;
    // The label number advances only on success, so refused labels leave no gaps.
    Pridej(box, ++textu_);
    return true;
}

// All boxes are tested before any is added, so a refusal leaves nothing reserved. They are not
// tested against each other, since neighbouring pieces of one slanted label touch and would always
// collide.
bool TPopiskyMapy::RezervujVse(const std::vector<TObdelnikPopisku>& boxy)
{
    for (const TObdelnikPopisku& b : boxy)
        if (!Volny(b))
            return false;
    ++textu_;
    for (const TObdelnikPopisku& b : boxy)
        Pridej(b, textu_);
    return true;
}

void TPopiskyMapy::Umisti(const void* misto, const TUmisteniPopisku& kde)
{
    umisteni_ = true;
    umisteno_[misto] = kde;
}

const TUmisteniPopisku* TPopiskyMapy::Umisteni(const void* misto) const
{
    // The address serves only as a key. The returned pointer leads into the stored entry, so it
    // must not be kept past Vyprazdni.
    const auto it = umisteno_.find(misto);
    return it == umisteno_.end() ? nullptr : &it->second;
}

void TPopiskyMapy::PridejNazev(const std::string& nazev, const TObdelnikPopisku& objekt)
{
    if (!nazev.empty())
        nazvy_.emplace_back(nazev, objekt);
}

bool TPopiskyMapy::NazevNaMiste(const std::string& nazev, int x, int y) const
{
    // The point becomes a box of zero extent, so the inclusive edge test also accepts a point
    // lying on the border of the object.
    const TObdelnikPopisku bod{x, y, x, y};
    for (const auto& [n, b] : nazvy_)
        if (n == nazev && PopiskyKoliduji(bod, b))
            return true;
    return false;
}

namespace {
// Both ends of each range are inclusive; velky marks a box covering more cells than the limit
// allows.
struct TRozsahBunek {
    int64_t cx0, cx1, cy0, cy1;
    bool velky;
};
} // namespace

static TRozsahBunek RozsahBunek(const TObdelnikPopisku& b, int bunka, int64_t maxBunek)
{
    // Two boxes can share a pixel only when their spans, taken with the smaller edge first,
    // overlap; the cells of the span hold every such box.
    TRozsahBunek r{};
    r.cx0 = BunkaSouradnice(std::min(b.Vlevo, b.Vpravo), bunka);
    r.cx1 = BunkaSouradnice(std::max(b.Vlevo, b.Vpravo), bunka);
    r.cy0 = BunkaSouradnice(std::min(b.Nahore, b.Dole), bunka);
    r.cy1 = BunkaSouradnice(std::max(b.Nahore, b.Dole), bunka);
    r.velky = (r.cx1 - r.cx0 + 1) * (r.cy1 - r.cy0 + 1) > maxBunek;
    return r;
}

namespace {
// The index of a cell in the kept array, or -1 outside it.
int IndexOkna(int64_t cx, int64_t cy, int okno, int posun)
{
    // The shift brings cells left of and above the origin into the array. With okno 8 and posun 2
    // it holds cells -2..5, and cell (-1, 0) lands at 2 * 8 + 1 = 17.
    const int64_t x = cx + posun, y = cy + posun;
    if (x < 0 || y < 0 || x >= okno || y >= okno)
        return -1;
    return int(y * okno + x);
}
} // namespace

// The caller must put an index into the returned cell at once: an empty cell is noted in plneOkno_
// on the assumption that it is about to be filled, and Vyprazdni clears only the noted cells.
std::vector<int>* TPopiskyMapy::BunkaPro(int64_t cx, int64_t cy)
{
    const int c = IndexOkna(cx, cy, Okno, PosunOkna);
    if (c < 0)
        return &bunky_[Klic(cx, cy)];
    if (okno_.empty())
        okno_.resize(std::size_t(Okno) * Okno);
    std::vector<int>& b = okno_[std::size_t(c)];
    if (b.empty())
        plneOkno_.push_back(c);
    return &b;
}

// Looks up without creating, so testing a free area does not grow the map.
const std::vector<int>* TPopiskyMapy::NajdiBunku(int64_t cx, int64_t cy) const
{
    const int c = IndexOkna(cx, cy, Okno, PosunOkna);
    if (c >= 0)
        return okno_.empty() ? nullptr : &okno_[std::size_t(c)];
    const auto it = bunky_.find(Klic(cx, cy));
    return it == bunky_.end() ? nullptr : &it->second;
}

bool TPopiskyMapy::Volny(const TObdelnikPopisku& novy) const
{
    const TRozsahBunek r = RozsahBunek(novy, Bunka, MaxBunek);
    // A new round number makes all earlier marks stale without clearing them. When the counter
    // wraps to 0, old marks could match again, so they are wiped and counting restarts at 1.
    if (++kolo_ == 0) {
        std::fill(videno_.begin(), videno_.end(), 0);
        kolo_ = 1;
    }
    videno_.resize(boxy_.size(), 0);
    const auto zkus = [&](int i) {
        // A box is listed in every cell it spans; the mark limits it to one comparison per search.
        if (videno_[std::size_t(i)] == kolo_)
            return false;
        videno_[std::size_t(i)] = kolo_;
        return PopiskyKoliduji(novy, boxy_[std::size_t(i)]);
    };
    // Large boxes are in no cell, so the cell search below would miss them.
    for (int i : velke_)
        if (zkus(i))
            return false;
    if (r.velky) {
        // A box over a large part of the canvas is compared with every box.
        for (int i = 0; i < int(boxy_.size()); ++i)
            if (zkus(i))
                return false;
        return true;
    }
    for (int64_t cy = r.cy0; cy <= r.cy1; ++cy)
        for (int64_t cx = r.cx0; cx <= r.cx1; ++cx) {
            const std::vector<int>* bunka = NajdiBunku(cx, cy);
            if (!bunka)
                continue;
            for (int i : *bunka)
                if (zkus(i))
                    return false;
        }
    return true;
}

// Does not test for collisions; callers ask Volny first. The cells hold positions in boxy_, which
// stay valid because boxes are only appended until Vyprazdni empties both.
void TPopiskyMapy::Pridej(TObdelnikPopisku box, int text)
{
    box.Text = text;
    const TRozsahBunek r = RozsahBunek(box, Bunka, MaxBunek);
    const int index = static_cast<int>(boxy_.size());
    boxy_.push_back(box);
    videno_.push_back(0);
    // Keeping large boxes out of the grid limits the cells filled for one box to MaxBunek.
    if (r.velky) {
        velke_.push_back(index);
    } else {
        for (int64_t cy = r.cy0; cy <= r.cy1; ++cy)
            for (int64_t cx = r.cx0; cx <= r.cx1; ++cx)
                BunkaPro(cx, cy)->push_back(index);
    }
}
