// The grid index of an area's places and paths used to cull a frame to its visible box.
#include "mapview/Mrizka.h"

#include <algorithm>
#include <cmath>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"

namespace {

// About this many places per cell; a cell then holds a few paths as well.
constexpr double MistNaBunku = 8.0;
// Limits the grid to 1024 x 1024 cells, so a cell number still fits an int however many items the
// area holds.
constexpr int MaxBunekStrany = 1024;

// West and east are longitudes, south and north latitudes. W greater than E means that nothing has
// been added yet.
struct Box {
    double W, E, S, N;
};

} // namespace

// Puts vysledek_ in ascending index order. Entries must be distinct and lie in 0 to pocet - 1,
// since they become bit positions. With pocet 100000, 390 entries are sorted (390 * 256 = 99840),
// while 391 go through the bits.
void TMrizkaMapy::serad(std::size_t pocet) const
{
    // A result of many indexes is put in order through a bit per index, read back word by
    // word: linear in the list's length, where sorting costs more once the result holds more
    // than about one index in a few hundred.
    if (vysledek_.size() * 256 < pocet) {
        std::sort(vysledek_.begin(), vysledek_.end());
        return;
    }
    bity_.assign(pocet / 64 + 1, 0);
    // Index 130 sets bit 2 of word 2 (130 = 2 * 64 + 2).
    for (int i : vysledek_)
        bity_[std::size_t(i) >> 6] |= std::uint64_t(1) << (unsigned(i) & 63);
    vysledek_.clear();
    // The count of trailing zeros gives the lowest set bit and b &= b - 1 clears it, so indexes
    // come out ascending.
    for (std::size_t w = 0; w < bity_.size(); ++w)
        for (std::uint64_t b = bity_[w]; b; b &= b - 1)
            vysledek_.push_back(int(w * 64 + unsigned(__builtin_ctzll(b))));
}

// The null area makes PlatnaPro fail until the next Postav, and zero columns make rozsah choose
// whole lists, which are empty here, so queries on a cleared grid return nothing.
void TMrizkaMapy::Zrus()
{
    oblast_ = nullptr;
    pocetUzlu_ = pocetHran_ = -1;
    sloupcu_ = radku_ = 0;
    mista_.clear();
    udajeMist_.clear();
    cesty_.clear();
    typyCest_.clear();
    idCest_.clear();
    zacatkyMist_.clear();
    indexyMist_.clear();
    zacatkyCest_.clear();
    indexyCest_.clear();
    videna_.clear();
}

// The index holds only for the same area object with unchanged counts and an unchanged graph
// change counter. The counter catches edits that leave both counts as they were.
bool TMrizkaMapy::PlatnaPro(const TOblast* oblast) const
{
    return oblast && oblast == oblast_ && oblast->Uzly && oblast->Hrany &&
           oblast->Uzly->VratPocet() == pocetUzlu_ && oblast->Hrany->VratPocet() == pocetHran_ &&
           VratZmenyGrafu() == zmenyGrafu_;
}

// Clamps to the grid, so a longitude outside it gets the nearest edge column, and the eastern edge
// itself, where floor yields sloupcu_, falls in the last one. The negated test sends NaN to column
// 0, and comparing as double keeps huge values away from the int cast.
int TMrizkaMapy::sloupec(double delka) const
{
    const double c = std::floor((delka - zapad_) / sirkaBunky_);
    if (!(c > 0))
        return 0;
    return c >= sloupcu_ - 1 ? sloupcu_ - 1 : int(c);
}

// Works as sloupec does, with row 0 at the south.
int TMrizkaMapy::radek(double sirka) const
{
    const double r = std::floor((sirka - jih_) / vyskaBunky_);
    if (!(r > 0))
        return 0;
    return r >= radku_ - 1 ? radku_ - 1 : int(r);
}

// Without both lists the grid stays cleared, and PlatnaPro goes on rejecting it.
void TMrizkaMapy::Postav(TOblast& oblast)
{
    Zrus();
    if (!oblast.Uzly || !oblast.Hrany)
        return;
    oblast_ = &oblast;
    zmenyGrafu_ = VratZmenyGrafu();
    pocetUzlu_ = oblast.Uzly->VratPocet();
    pocetHran_ = oblast.Hrany->VratPocet();
    mista_.reserve(std::size_t(pocetUzlu_));
    for (TUzel* u = oblast.Uzly->VratPrvni(); u; u = oblast.Uzly->VratDalsi())
        mista_.push_back(u);
    // Filled in the order of mista_, so one index from a query serves both lists; typyCest_ and
    // idCest_ follow cesty_ in the same way.
    udajeMist_.reserve(mista_.size());
    for (const TUzel* u : mista_)
        udajeMist_.push_back({u->ZemDelka, u->ZemSirka, u->ID, u->Druh, u->Dulezitost,
                              u->JeSkrytyDruh()});
    cesty_.reserve(std::size_t(pocetHran_));
    for (THrana* h = oblast.Hrany->VratPrvni(); h; h = oblast.Hrany->VratDalsi())
        cesty_.push_back(h);
    typyCest_.reserve(cesty_.size());
    idCest_.reserve(cesty_.size());
    for (const THrana* h : cesty_) {
        // Types beyond eight bits saturate rather than wrap: 300 is stored as 127.
        typyCest_.push_back(std::int8_t(std::clamp<std::int32_t>(h->Typ, -128, 127)));
        idCest_.push_back(h->ID);
    }

    // The box of everything indexed, which may differ from the area's stored box.
    Box celek{1e300, -1e300, 1e300, -1e300};
    // A point with either coordinate not finite is skipped whole, so it cannot spoil a box.
    auto zahrn = [](Box& b, double x, double y) {
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        b.W = std::min(b.W, x);
        b.E = std::max(b.E, x);
        b.S = std::min(b.S, y);
        b.N = std::max(b.N, y);
    };
    for (const TMistoMrizky& u : udajeMist_)
        zahrn(celek, u.Delka, u.Sirka);
    // A path with no finite point keeps its inverted box and enters no cell; it is then returned
    // only when a query gives the whole list.
    std::vector<Box> boxy(cesty_.size(), Box{1e300, -1e300, 1e300, -1e300});
    for (std::size_t i = 0; i < cesty_.size(); ++i) {
        const THrana* h = cesty_[i];
        for (const TUzel* u : {h->Uzel1, h->Uzel2})
            if (u)
                zahrn(boxy[i], u->ZemDelka, u->ZemSirka);
        if (h->Tvar)
            for (const TBod* b : h->Tvar->Body())
                zahrn(boxy[i], b->x, b->y);
        // Merging an inverted box would stretch the total to 1e300, hence the test.
        if (boxy[i].W <= boxy[i].E) {
            zahrn(celek, boxy[i].W, boxy[i].S);
            zahrn(celek, boxy[i].E, boxy[i].N);
        }
    }
    // With no finite point at all, a unit box keeps the cell sizes finite.
    if (!(celek.W <= celek.E)) {
        celek = {0, 1, 0, 1};
    }
    // The minimum keeps the divisions by cell size valid when all points share one longitude or
    // latitude.
    const double sirka = std::max(celek.E - celek.W, 1e-9);
    const double vyska = std::max(celek.N - celek.S, 1e-9);
    // Square cells on the screen: a degree of latitude is 1.5 times as tall as one of longitude.
    const double bunek = std::max(1.0, double(mista_.size() + cesty_.size() / 2) / MistNaBunku);
    // For example, 1000 places and 1200 paths give 1600 / 8 = 200 cells. A box 3 degrees wide and
    // 1 high has ratio 2, so there are sqrt(400) = 20 columns and 10 rows, each cell 0.15 by 0.1
    // degrees.
    const double pomer = sirka / (1.5 * vyska);
    sloupcu_ = std::clamp(int(std::ceil(std::sqrt(bunek * pomer))), 1, MaxBunekStrany);
    radku_ = std::clamp(int(std::ceil(bunek / sloupcu_)), 1, MaxBunekStrany);
    zapad_ = celek.W;
    jih_ = celek.S;
    sirkaBunky_ = sirka / sloupcu_;
    vyskaBunky_ = vyska / radku_;

    const std::size_t pocetBunek = std::size_t(sloupcu_) * std::size_t(radku_);
    // Two passes per list (count, then fill) so each cell's entries stay in list order.
    auto naplnMista = [&]() {
        // Counts go one slot late, so the running sum turns them into starts: counts 2, 0, 3
        // become 0, 2, 2, 5. Cell c owns the entries from start c up to, not including, start c +
        // 1.
        zacatkyMist_.assign(pocetBunek + 1, 0);
        std::vector<int> bunkaMista(mista_.size());
        for (std::size_t i = 0; i < mista_.size(); ++i) {
            const int c = radek(udajeMist_[i].Sirka) * sloupcu_ + sloupec(udajeMist_[i].Delka);
            bunkaMista[i] = c;
            ++zacatkyMist_[std::size_t(c) + 1];
        }
        for (std::size_t c = 0; c < pocetBunek; ++c)
            zacatkyMist_[c + 1] += zacatkyMist_[c];
        indexyMist_.resize(mista_.size());
        // A copy serves as the write positions, because the starts must survive for the queries.
        std::vector<int> poloha(zacatkyMist_.begin(), zacatkyMist_.end() - 1);
        for (std::size_t i = 0; i < mista_.size(); ++i)
            indexyMist_[std::size_t(poloha[std::size_t(bunkaMista[i])]++)] = int(i);
    };
    auto naplnCesty = [&]() {
        zacatkyCest_.assign(pocetBunek + 1, 0);
        // Both passes must visit the same cells, or the fill would overrun the counted room. A
        // path is entered in every cell its box touches, so a box of 3 by 2 cells takes six
        // entries.
        auto projdi = [&](std::size_t i, auto&& f) {
            const Box& b = boxy[i];
            if (!(b.W <= b.E))
                return;
            const int x0 = sloupec(b.W), x1 = sloupec(b.E), y0 = radek(b.S), y1 = radek(b.N);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    f(std::size_t(y) * std::size_t(sloupcu_) + std::size_t(x));
        };
        for (std::size_t i = 0; i < cesty_.size(); ++i)
            projdi(i, [&](std::size_t c) { ++zacatkyCest_[c + 1]; });
        for (std::size_t c = 0; c < pocetBunek; ++c)
            zacatkyCest_[c + 1] += zacatkyCest_[c];
        indexyCest_.resize(std::size_t(zacatkyCest_[pocetBunek]));
        std::vector<int> poloha(zacatkyCest_.begin(), zacatkyCest_.end() - 1);
        for (std::size_t i = 0; i < cesty_.size(); ++i)
            projdi(i, [&](std::size_t c) { indexyCest_[std::size_t(poloha[c]++)] = int(i); });
    };
    naplnMista();
    naplnCesty();
    // Zero means not yet seen; the first path query raises kolo_ to 1 before comparing.
    videna_.assign(cesty_.size(), 0);
    kolo_ = 0;
}

TMrizkaMapy::Rozsah TMrizkaMapy::rozsah(double zapad, double vychod, double jih,
                                        double sever) const
{
    // An empty grid, or a box that is no box (NaN, inverted), gives everything.
    Rozsah r{0, sloupcu_ - 1, 0, radku_ - 1, true};
    if (sloupcu_ == 0 || !(zapad <= vychod) || !(jih <= sever))
        return r;
    r.x0 = sloupec(zapad);
    r.x1 = sloupec(vychod);
    r.y0 = radek(jih);
    r.y1 = radek(sever);
    // Walking cells pays only while the box covers a small part of the grid.
    const double podil = double(r.x1 - r.x0 + 1) * double(r.y1 - r.y0 + 1) /
                         (double(sloupcu_) * double(radku_));
    // On a 20 by 10 grid, 10 by 5 cells is exactly 0.25 and is still walked; 11 by 5 returns
    // everything.
    r.vse = podil > 0.25;
    return r;
}

// Returns ascending indexes into mista_ for whole cells, so places somewhat outside the box may be
// included and the caller must still test them. The reference is to vysledek_, which the next
// query of either kind overwrites.
const std::vector<int>& TMrizkaMapy::MistaVObdelniku(double zapad, double vychod, double jih,
                                                     double sever) const
{
    vysledek_.clear();
    const Rozsah r = rozsah(zapad, vychod, jih, sever);
    if (r.vse) {
        vysledek_.resize(mista_.size());
        for (std::size_t i = 0; i < mista_.size(); ++i)
            vysledek_[i] = int(i);
        return vysledek_;
    }
    for (int y = r.y0; y <= r.y1; ++y) {
        const std::size_t c0 = std::size_t(y) * std::size_t(sloupcu_);
        // Cells of a row lie next to each other in indexyMist_, so one copy takes the whole span.
        // Each place sits in a single cell, so no duplicates arise.
        vysledek_.insert(vysledek_.end(),
                         indexyMist_.begin() + zacatkyMist_[c0 + std::size_t(r.x0)],
                         indexyMist_.begin() + zacatkyMist_[c0 + std::size_t(r.x1) + 1]);
    }
    serad(mista_.size());
    return vysledek_;
}

// Candidates are chosen by their boxes, so a returned path need not cross the requested box. The
// result shares vysledek_ with MistaVObdelniku.
const std::vector<int>& TMrizkaMapy::CestyVObdelniku(double zapad, double vychod, double jih,
                                                     double sever) const
{
    vysledek_.clear();
    const Rozsah r = rozsah(zapad, vychod, jih, sever);
    if (r.vse) {
        vysledek_.resize(cesty_.size());
        for (std::size_t i = 0; i < cesty_.size(); ++i)
            vysledek_[i] = int(i);
        return vysledek_;
    }
    // A new round number makes all earlier marks stale without clearing them. When it wraps to 0
    // the marks are wiped, since old ones could match again.
    if (++kolo_ == 0) {
        std::fill(videna_.begin(), videna_.end(), 0);
        kolo_ = 1;
    }
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) {
            const std::size_t c = std::size_t(y) * std::size_t(sloupcu_) + std::size_t(x);
            for (int k = zacatkyCest_[c]; k < zacatkyCest_[c + 1]; ++k) {
                const int i = indexyCest_[std::size_t(k)];
                // A path listed in several visited cells is added only at the first, which also
                // keeps the entries distinct for serad.
                if (videna_[std::size_t(i)] != kolo_) {
                    videna_[std::size_t(i)] = kolo_;
                    vysledek_.push_back(i);
                }
            }
        }
    serad(cesty_.size());
    return vysledek_;
}
