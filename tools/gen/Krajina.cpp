// Lays out a generated area in plain numbers: terrain, places on a jittered grid joined by a
// planar trail network, marked trails, path shapes and profiles, map objects and media items.
#include "Krajina.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <queue>

#include "Jmena.h"
#include "model/Pomocne.h"

namespace gen {

namespace {

// Turns the settings into a complete area of plain numbers. Places are set on a jittered grid and
// joined into a network; kinds and names follow, then roads, tracks and marked trails, and last
// the path shapes, map objects and media items. One random source is passed by reference through
// these steps, so the order and number of draws are part of the result. Terrain height is instead
// a pure function of seed and position and can be asked for at any point. Places and paths refer
// to each other by vector index, while their ids are the index plus one.
constexpr double kPi = 3.141592653589793;
// About 111.317 km per degree of latitude; a degree of longitude is this times the cosine of the
// latitude.
constexpr double kKmNaStupenSirky = 40074.1558891914 / 360.0;

// The SplitMix64 step as a pure function: the same input gives the same output, with no state. The
// constant added first keeps input 0 from coming out as 0.
std::uint64_t mix(std::uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Hash of a lattice point into [0, 1).
double mrizka(std::uint64_t seed, std::int64_t ix, std::int64_t iy)
{
    // The y coordinate is hashed before it meets x, so swapping the two gives another value.
    // Negative coordinates wrap to unsigned, which is well defined.
    std::uint64_t h = mix(seed ^ mix(static_cast<std::uint64_t>(ix) * 0x632BE59BD9B4E019ull
                                     ^ mix(static_cast<std::uint64_t>(iy))));
    // The shift leaves 53 bits, as many as a double holds exactly, and the factor is 2^-53, so 1
    // is never reached.
    return static_cast<double>(h >> 11) * (1.0 / 9007199254740992.0);
}

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, so neighbouring noise cells
// meet without a crease.
double hladce(double t) { return t * t * (3 - 2 * t); }

// The second argument is the number of steps per unit: 1000 turns 1.23456 into 1.235, and 1e7
// keeps seven decimals.
double zaokrouhli(double v, double nasobek) { return std::round(v * nasobek) / nasobek; }

} // namespace

// SplitMix64 generator: the state moves by a fixed odd constant and the output is a scramble of
// it. Changing any constant changes every generated area.
std::uint64_t Nahoda::dalsi()
{
    stav_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = stav_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Nahoda::realne() { return static_cast<double>(dalsi() >> 11) * (1.0 / 9007199254740992.0); }

// Returns 0 to n - 1 from the top 31 bits. n must be positive, as 0 would divide by zero.
int Nahoda::cele(int n) { return static_cast<int>((dalsi() >> 33) % static_cast<std::uint64_t>(n)); }

int Nahoda::vazene(const std::vector<double>& vahy)
{
    double suma = std::accumulate(vahy.begin(), vahy.end(), 0.0);
    double r = realne() * suma;
    for (size_t i = 0; i < vahy.size(); ++i) {
        if (r < vahy[i])
            return static_cast<int>(i);
        r -= vahy[i];
    }
    // Reached when rounding leaves a remainder after the last weight; an empty list would give -1.
    return static_cast<int>(vahy.size()) - 1;
}

// The kilometres per degree of longitude are fixed at the southern edge and used for the whole
// area; at latitude 50 that is about 71.55.
Teren::Teren(std::uint64_t seed, double zapad, double jih)
    : seed_(mix(seed ^ 0x7E7E7E7Eull)), zapad_(zapad), jih_(jih),
      kmNaStupenDelky_(std::cos(jih * kPi / 180) * kKmNaStupenSirky)
{
}

// Value noise in [0, 1): blends the hashed values of the four lattice corners around the point,
// with cells vlna kilometres wide. The layer number shifts the seed, so layers do not repeat one
// another.
double Teren::sum(double xKm, double yKm, double vlna, std::uint64_t vrstva) const
{
    const double fx = xKm / vlna, fy = yKm / vlna;
    // floor rather than a cast, so that points west or south of the origin fall into the right
    // cell and the fractions stay in [0, 1).
    const double ix = std::floor(fx), iy = std::floor(fy);
    const double tx = hladce(fx - ix), ty = hladce(fy - iy);
    const auto s = seed_ + vrstva * 0x1000193ull;
    const auto x0 = static_cast<std::int64_t>(ix), y0 = static_cast<std::int64_t>(iy);
    const double a = mrizka(s, x0, y0), b = mrizka(s, x0 + 1, y0);
    const double c = mrizka(s, x0, y0 + 1), d = mrizka(s, x0 + 1, y0 + 1);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

// The four layers give 260 to 1405 m, and the peaks add less than 270 m.
double Teren::vyska(double zemDelka, double zemSirka) const
{
    const double x = (zemDelka - zapad_) * kmNaStupenDelky_;
    const double y = (zemSirka - jih_) * kKmNaStupenSirky;
    // Broad uplands, then hills, then the small relief of slopes.
    double h = 260 + 700 * sum(x, y, 18, 1) + 300 * sum(x, y, 7, 2) + 110 * sum(x, y, 2.5, 3)
             + 35 * sum(x, y, 0.8, 4);
    // A few sharp peaks where the broad layer is high.
    const double vrch = sum(x, y, 5, 5);
    // The excess over 0.7 is scaled, so a peak rises from zero without a step: 0.8 adds 90 m.
    if (vrch > 0.7)
        h += (vrch - 0.7) * 900;
    return h;
}

namespace {

// A candidate path between the place indices a and b. Edges with strom set belong to the spanning
// tree and are not thinned out; ziva turns false when an edge is dropped.
struct Hrana {
    int a, b;
    bool ziva = true;
    bool strom = false;
};

// Finds the root of a union-find set and shortens the chain on the way by pointing nodes at their
// grandparents, so it writes to rodic.
int najdi(std::vector<int>& rodic, int i)
{
    while (rodic[static_cast<size_t>(i)] != i) {
        rodic[static_cast<size_t>(i)] = rodic[static_cast<size_t>(rodic[static_cast<size_t>(i)])];
        i = rodic[static_cast<size_t>(i)];
    }
    return i;
}

template <typename T>
void zamichej(std::vector<T>& v, Nahoda& r)
{
    // Fisher-Yates shuffle: position i - 1 swaps with one from 0 to i - 1. Lists of zero or one
    // item draw nothing.
    for (size_t i = v.size(); i > 1; --i)
        std::swap(v[i - 1], v[static_cast<size_t>(r.cele(static_cast<int>(i)))]);
}

// Trail network on the grid of places: grid edges and one diagonal in most squares (so no two
// paths cross), a random spanning tree kept whole, the rest thinned to the wanted count while
// every place keeps 2 to 5 paths.
std::vector<Hrana> sit(int n, int sloupcu, int cest, Nahoda& r)
{
    std::vector<Hrana> hrany;
    auto index = [&](int radek, int sl) { return radek * sloupcu + sl; };
    // Rounded up, so the last row may be short: 10 places in 4 columns make 3 rows, the last with
    // 2 places.
    const int radku = (n + sloupcu - 1) / sloupcu;
    for (int rd = 0; rd < radku; ++rd)
        for (int sl = 0; sl < sloupcu; ++sl) {
            const int i = index(rd, sl);
            if (i >= n)
                continue;
            if (sl + 1 < sloupcu && i + 1 < n)
                hrany.push_back({i, i + 1});
            if (index(rd + 1, sl) < n)
                hrany.push_back({i, index(rd + 1, sl)});
            // A square gets at most one of its two diagonals, since both together would cross.
            if (sl + 1 < sloupcu && r.sance(0.75)) {
                if (r.sance(0.5)) {
                    if (index(rd + 1, sl + 1) < n)
                        hrany.push_back({i, index(rd + 1, sl + 1)});
                } else if (index(rd + 1, sl) < n) {
                    // i + 1 needs no check of its own: it is in the row above a place already
                    // known to exist.
                    hrany.push_back({i + 1, index(rd + 1, sl)});
                }
            }
        }
    // Number of paths at each place, kept up to date through the additions and removals below,
    // which rely on it for their limits.
    std::vector<int> st(static_cast<size_t>(n), 0);
    for (const auto& h : hrany) {
        ++st[static_cast<size_t>(h.a)];
        ++st[static_cast<size_t>(h.b)];
    }
    // A place with one candidate path (a lone place in a short last row) gets one more to the
    // nearest grid place it is not joined to yet.
    for (int i = 0; i < n; ++i) {
        if (st[static_cast<size_t>(i)] >= 2)
            continue;
        const int rd = i / sloupcu, sl = i % sloupcu;
        // Looks through the surrounding square at distance 1, then 2. The second round meets the
        // inner places again, and the check for an existing edge skips them.
        for (int d = 1; d <= 2 && st[static_cast<size_t>(i)] < 2; ++d)
            for (int dr = -d; dr <= d && st[static_cast<size_t>(i)] < 2; ++dr)
                for (int ds = -d; ds <= d && st[static_cast<size_t>(i)] < 2; ++ds) {
                    const int rr = rd + dr, ss = sl + ds;
                    if (ss < 0 || ss >= sloupcu || rr < 0)
                        continue;
                    const int j = index(rr, ss);
                    if (j == i || j >= n || st[static_cast<size_t>(j)] >= 5)
                        continue;
                    // Both directions are compared because an edge may be stored either way round.
                    const bool uz = std::any_of(hrany.begin(), hrany.end(), [&](const Hrana& h) {
                        return (h.a == i && h.b == j) || (h.a == j && h.b == i);
                    });
                    if (uz)
                        continue;
                    hrany.push_back({i, j});
                    ++st[static_cast<size_t>(i)];
                    ++st[static_cast<size_t>(j)];
                }
    }
    // The shuffled order decides which edges enter the tree and which are thinned first;
    // unshuffled, both would favour the first rows.
    zamichej(hrany, r);
    // Spanning tree, first with at most three tree paths per place, then without a limit for
    // whatever the first pass could not join.
    std::vector<int> rodic(static_cast<size_t>(n));
    std::iota(rodic.begin(), rodic.end(), 0);
    std::vector<int> stStromu(static_cast<size_t>(n), 0);
    for (int pruchod = 0; pruchod < 2; ++pruchod)
        for (auto& h : hrany) {
            if (h.strom)
                continue;
            if (pruchod == 0 && (stStromu[static_cast<size_t>(h.a)] >= 3 || stStromu[static_cast<size_t>(h.b)] >= 3))
                continue;
            // Ends with the same root are already connected, so this edge would close a loop and
            // stays outside the tree.
            const int ra = najdi(rodic, h.a), rb = najdi(rodic, h.b);
            if (ra == rb)
                continue;
            rodic[static_cast<size_t>(ra)] = rb;
            h.strom = true;
            ++stStromu[static_cast<size_t>(h.a)];
            ++stStromu[static_cast<size_t>(h.b)];
        }

    int zivych = static_cast<int>(hrany.size());
    auto odeber = [&](Hrana& h) {
        h.ziva = false;
        --st[static_cast<size_t>(h.a)];
        --st[static_cast<size_t>(h.b)];
        --zivych;
    };
    // Brings crowded places down towards 5 whatever count is wanted. An inner place can start with
    // 8 candidates, 4 grid edges and 4 diagonals. Both ends must have more than 2 paths, so
    // neither falls below 2.
    for (auto& h : hrany)
        if (!h.strom && (st[static_cast<size_t>(h.a)] > 5 || st[static_cast<size_t>(h.b)] > 5)
            && st[static_cast<size_t>(h.a)] > 2 && st[static_cast<size_t>(h.b)] > 2)
            odeber(h);
    // Stops at the wanted count or when nothing more may go. The tree alone has n - 1 edges, so a
    // smaller wish is not met, and edges are not added to reach a larger one.
    for (auto& h : hrany) {
        if (zivych <= cest)
            break;
        if (h.ziva && !h.strom && st[static_cast<size_t>(h.a)] > 2 && st[static_cast<size_t>(h.b)] > 2)
            odeber(h);
    }
    std::vector<Hrana> vysledek;
    for (const auto& h : hrany)
        if (h.ziva)
            vysledek.push_back(h);
    return vysledek;
}

// Place kinds with their share among ordinary places and their importance.
struct DruhMista {
    int druh;
    double vaha;
    int dulezitost;
};
// The weights are relative and need not add up to 100. rozvrhni copies them in table order and
// uses the drawn index to read the row. Kinds 30 and 39 are absent because they are given to
// summits only.
const std::vector<DruhMista>& druhyMist()
{
    static const std::vector<DruhMista> d = {
        {1, 30, 5},  {21, 14, 5}, {3, 9, 2},   {4, 2.5, 4}, {5, 2.5, 4}, {6, 1, 5},  {7, 1.5, 4},
        {8, 2, 4},   {10, 0.8, 5}, {11, 0.6, 4}, {12, 0.6, 2}, {13, 0.6, 2}, {14, 1, 3}, {16, 2, 5},
        {17, 1, 4},  {18, 2.5, 5}, {19, 1, 5},  {24, 1.5, 5}, {29, 0.4, 3}, {31, 0.8, 5}, {32, 0.8, 4},
        {35, 1.5, 5}, {36, 1.5, 4}, {37, 1.2, 3}, {42, 0.8, 4}, {47, 0.5, 3}, {48, 0.4, 3}, {76, 2, 4},
        {81, 0.5, 6}, {82, 1, 5},  {91, 0.4, 3}, {2, 1.5, 4},  {34, 0.8, 4}, {55, 1.2, 5},
    };
    return d;
}


// Cheapest chain of paths from place `od` to the first place `cil` accepts, by the cost of each
// path; empty when no such place is reached within `strop`.
std::vector<int> nejlevnejsi(const GenOblast& o, int od, const std::function<bool(int)>& cil,
                             const std::function<double(int)>& cena, double strop)
{
    // Dijkstra's search, which needs costs that are not negative. pres holds the path by which
    // each place was last reached more cheaply.
    const size_t n = o.mista.size();
    std::vector<double> vzdalenost(n, std::numeric_limits<double>::infinity());
    std::vector<int> pres(n, -1);
    using Polozka = std::pair<double, int>;
    std::priority_queue<Polozka, std::vector<Polozka>, std::greater<>> fronta;
    vzdalenost[size_t(od)] = 0;
    fronta.push({0, od});
    int konec = -1;
    while (!fronta.empty()) {
        const auto [d, m] = fronta.top();
        fronta.pop();
        // A place is pushed again whenever it gets cheaper; the older, dearer entries are dropped
        // here.
        if (d > vzdalenost[size_t(m)])
            continue;
        // Tested when a place leaves the queue, not when it is pushed, because only then is its
        // cost final. The start does not count as a goal.
        if (m != od && cil(m)) {
            konec = m;
            break;
        }
        // Places leave the queue in rising order of cost, so nothing after this one can be within
        // the limit.
        if (d > strop)
            break;
        for (int k : o.mista[size_t(m)].cesty) {
            const auto& c = o.cesty[size_t(k)];
            const int jine = c.a == m ? c.b : c.a;
            const double nd = d + cena(k);
            if (nd < vzdalenost[size_t(jine)]) {
                vzdalenost[size_t(jine)] = nd;
                pres[size_t(jine)] = k;
                fronta.push({nd, jine});
            }
        }
    }
    std::vector<int> retez;
    // Follows pres back from the goal; with konec still -1 the loop does not run and the chain is
    // empty. The reversal below puts it in order from the start.
    for (int m = konec; m >= 0 && m != od;) {
        const int k = pres[size_t(m)];
        retez.push_back(k);
        const auto& c = o.cesty[size_t(k)];
        m = c.a == m ? c.b : c.a;
    }
    std::reverse(retez.begin(), retez.end());
    return retez;
}

// Path kinds and trail markings along continuous chains, as on a real map: roads run from one
// edge of the layout to the other and reach every village, tracks go on straight for a while,
// and every marked trail is one unbroken way between two distant places.
void rozvrhniCesty(GenOblast& o, Nahoda& r, int sloupcu, double dDelka, double dSirka)
{
    const int pocet = int(o.mista.size());
    const int radku = (pocet + sloupcu - 1) / sloupcu;
    // Positions in grid steps, so that both directions count alike.
    auto gx = [&](int i) { return o.mista[size_t(i)].x / dDelka; };
    auto gy = [&](int i) { return o.mista[size_t(i)].y / dSirka; };
    // Straight length of a path in grid steps: around 1 for neighbours and 1.4 for diagonals,
    // before jitter.
    auto krok = [&](int k) {
        const auto& c = o.cesty[size_t(k)];
        return std::hypot(gx(c.a) - gx(c.b), gy(c.a) - gy(c.b));
    };
    // Each path's own willingness to carry a road or a trail, so that chains do not all take
    // the same straightest line.
    std::vector<double> sum(o.cesty.size());
    // Drawn once before any route, so roads and trails share the same preferences and tend to run
    // together.
    for (double& v : sum)
        v = r.realne(0.75, 1.35);
    // Depends on place kinds, so they must be set before this function is called.
    auto obec = [&](int m) { return o.mista[size_t(m)].druh == 3; };
    // While roads are being laid, types 4 and up are roads only; 10 and 11 are given out later. It
    // also serves as the goal for villages, so a road just laid to one village can be joined by
    // the next.
    auto silnice = [&](int m) {
        for (int k : o.mista[size_t(m)].cesty)
            if (o.cesty[size_t(k)].typ >= 4)
                return true;
        return false;
    };
    // Taking the larger type keeps a first-class road first class where a second-class one runs
    // over it.
    auto oznac = [&](const std::vector<int>& retez, int typ) {
        for (int k : retez)
            o.cesty[size_t(k)].typ = std::max(o.cesty[size_t(k)].typ, typ);
    };

    // Layouts with fewer than four rows or columns get no roads at all.
    if (radku >= 4 && sloupcu >= 4) {
        // Roads from edge to edge, west to east and south to north by turns; first class first,
        // then second class, keen to run on the roads already laid and through villages.
        auto misto = [&](int rd, int sl) { return rd * sloupcu + sl; };
        // Reads the current type, so routes laid earlier attract later ones. A step of cost 1 on
        // an existing road at a village costs 0.6 * 0.8 = 0.48.
        auto cenaSilnice = [&](int k) {
            const auto& c = o.cesty[size_t(k)];
            double v = krok(k) * sum[size_t(k)];
            if (c.typ >= 4)
                v *= 0.6;
            if (obec(c.a) || obec(c.b))
                v *= 0.8;
            return v;
        };
        // 3600 places give 2 first-class and 24 second-class routes; small areas get one of each.
        const int prvni = std::max(1, pocet / 1800), druhe = std::max(1, pocet / 150);
        for (int i = 0; i < prvni + druhe; ++i) {
            const bool zapadVychod = i % 2 == 0;
            int od, k;
            if (zapadVychod) {
                // Leaves out about an eighth of the rows at either side. The last row may be
                // short, so rows stop at radku - 2, where the place in the last column is sure to
                // exist.
                od = misto(r.cele(radku / 8, radku - 2 - radku / 8), 0);
                k = misto(r.cele(radku / 8, radku - 2 - radku / 8), sloupcu - 1);
            } else {
                od = misto(0, r.cele(sloupcu / 8, sloupcu - 1 - sloupcu / 8));
                k = misto(radku - 2, r.cele(sloupcu / 8, sloupcu - 1 - sloupcu / 8));
            }
            oznac(nejlevnejsi(o, od, [k](int m) { return m == k; }, cenaSilnice, 1e18), i < prvni ? 6 : 5);
        }
        // Every village on a road: a third-class road to the nearest road.
        for (int m = 0; m < pocet; ++m)
            if (obec(m) && !silnice(m))
                oznac(nejlevnejsi(o, m, silnice, [&](int k) { return krok(k) * sum[size_t(k)]; }, 8), 4);
    }

    // Tracks: straight-on walks over the paths without a kind, cart tracks first, then forest
    // tracks, each until its share; footpaths and a few steps for the rest.
    auto rovne = [&](int typ, int delka) {
        // Starts at a random place and follows paths of type 0, marking them as it goes, so a walk
        // cannot use a path twice or overwrite a road.
        int m = r.cele(pocet);
        double sx = 0, sy = 0;
        for (int i = 0; i < delka; ++i) {
            int nej = -1;
            double nejlepsi = -2;
            for (int k : o.mista[size_t(m)].cesty) {
                const auto& c = o.cesty[size_t(k)];
                if (c.typ != 0)
                    continue;
                const int jine = c.a == m ? c.b : c.a;
                const double dx = gx(jine) - gx(m), dy = gy(jine) - gy(m), d = std::hypot(dx, dy);
                // The first step has no heading and is random. Later ones score the cosine of the
                // turn plus up to 0.5: straight on gives at least 1, a right angle 0 to 0.5.
                const double smer = (sx == 0 && sy == 0) ? r.realne() : (dx * sx + dy * sy) / d + r.realne(0, 0.5);
                if (smer > nejlepsi) {
                    nejlepsi = smer;
                    nej = k;
                }
            }
            // Ends the walk at a dead end or when just sharp turns are left.
            if (nej < 0 || nejlepsi < 0.2)
                return;
            auto& c = o.cesty[size_t(nej)];
            c.typ = typ;
            const int jine = c.a == m ? c.b : c.a;
            const double d = krok(nej);
            // Unit vector of the step just taken. Jitter leaves neighbours about 0.36 of a step
            // apart at the closest, so d is not zero.
            sx = (gx(jine) - gx(m)) / d;
            sy = (gy(jine) - gy(m)) / d;
            m = jine;
        }
    };
    // Counted before any track is laid, so both shares refer to the same base: 1000 free paths aim
    // at 200 of type 3 and 400 of type 2.
    const int bezDruhu = int(std::count_if(o.cesty.begin(), o.cesty.end(), [](const GenCesta& c) { return c.typ == 0; }));
    for (const auto& [druh, podil] : {std::pair{3, 0.2}, std::pair{2, 0.4}}) {
        const int typ = druh; // a plain copy: the fuzz build's clang cannot capture a structured binding
        const int chci = int(bezDruhu * podil);
        // The cap on tries ends the loop when the free paths left are too scattered to reach the
        // share.
        for (int pokus = 0; pokus < pocet * 4; ++pokus) {
            if (std::count_if(o.cesty.begin(), o.cesty.end(), [typ](const GenCesta& c) { return c.typ == typ; }) >= chci)
                break;
            rovne(typ, r.cele(4, 14));
        }
    }
    for (auto& c : o.cesty)
        if (c.typ == 0)
            c.typ = r.sance(0.004) ? 11 : 1;

    // Marked trails: each the cheapest way between two places far apart, hiking trails keen on
    // footpaths and tracks, cycle trails on tracks and small roads.
    auto pridej = [](std::vector<int>& v, int druh) {
        if (std::find(v.begin(), v.end(), druh) == v.end())
            v.push_back(druh);
    };
    // A substring test is enough because the numbers all have four digits and are separated by
    // spaces, so a match is a whole number.
    auto pridejCislo = [](std::string& cisla, const std::string& cislo) {
        if (cisla.find(cislo) != std::string::npos)
            return;
        if (!cisla.empty())
            cisla += ' ';
        cisla += cislo;
    };
    // In grid steps, as gx and gy are: 20 columns and 15 rows give 25, so a share of 0.4 asks for
    // ends 10 steps apart.
    const double uhlopricka = std::hypot(double(sloupcu), double(radku));
    auto trasa = [&](double od, double po, const std::function<double(int)>& cena) {
        const int a = r.cele(pocet);
        const double chci = uhlopricka * r.realne(od, po);
        double nejblizsi = 1e18;
        int b = -1;
        // Of 40 random places keeps the one whose distance from a is closest to the wanted one. b
        // stays -1 only if each draw hit a itself, and the trail is then empty.
        for (int pokus = 0; pokus < 40; ++pokus) {
            const int m = r.cele(pocet);
            const double d = std::fabs(std::hypot(gx(m) - gx(a), gy(m) - gy(a)) - chci);
            if (m != a && d < nejblizsi) {
                nejblizsi = d;
                b = m;
            }
        }
        if (b < 0)
            return std::vector<int>();
        return nejlevnejsi(o, a, [b](int m) { return m == b; }, cena, 1e18);
    };
    // The multiplier is indexed by path type, and the clamp keeps it inside the table. Type 1 at
    // 0.8 against type 6 at 6 means a footpath detour up to 7.5 times as long still beats a
    // first-class road.
    auto cenaPesi = [&](int k) {
        static const double nasobek[12] = {1, 0.8, 0.8, 1, 1.6, 4, 6, 8, 8, 8, 8, 1};
        return krok(k) * sum[size_t(k)] * nasobek[size_t(std::clamp(o.cesty[size_t(k)].typ, 0, 11))];
    };
    auto cenaCyklo = [&](int k) {
        static const double nasobek[12] = {1, 3, 1, 0.8, 0.8, 1.5, 4, 8, 8, 8, 8, 8};
        return krok(k) * sum[size_t(k)] * nasobek[size_t(std::clamp(o.cesty[size_t(k)].typ, 0, 11))];
    };
    // Red trails are the longest, yellow ones and educational trails the shortest.
    const int pesich = std::max(2, pocet / 50);
    for (int t = 0; t < pesich; ++t) {
        // The zero weight at index 0 limits the draw to 1 to 4, the rows of delky that hold
        // lengths. Kind 9 has no row, so its lengths are given separately.
        const int druh = r.sance(0.08) ? 9 : r.vazene({0, 3, 3, 3, 3});
        static const double delky[5][2] = {{0, 0}, {0.45, 0.8}, {0.35, 0.6}, {0.3, 0.5}, {0.3, 0.45}};
        const double od = druh == 9 ? 0.3 : delky[druh][0], po = druh == 9 ? 0.45 : delky[druh][1];
        for (int k : trasa(od, po, cenaPesi))
            pridej(o.cesty[size_t(k)].pesi, druh);
    }
    const int cyklo = std::max(1, pocet / 60);
    for (int t = 0; t < cyklo; ++t) {
        // The zero weights leave kinds 1, 2, 3 and 6. The number is drawn once per trail and
        // written to all its paths; a path shared by several trails collects their numbers.
        const int druh = r.vazene({0, 2, 2, 1, 0, 0, 3});
        const std::string cislo = std::to_string(4000 + r.cele(1, 999));
        for (int k : trasa(0.3, 0.7, cenaCyklo)) {
            pridej(o.cesty[size_t(k)].cyklo, druh);
            pridejCislo(o.cesty[size_t(k)].cislaTras, cislo);
        }
    }
    // Ski trails keep to the upper third of the terrain.
    std::vector<double> vysky;
    for (const auto& m : o.mista)
        vysky.push_back(m.vyska);
    std::sort(vysky.begin(), vysky.end());
    // With 9 places this is index 6, the seventh lowest, so three places lie at or above the line
    // if heights differ.
    const double snezna = vysky[vysky.size() * 2 / 3];
    const int lyzi = std::max(1, pocet / 100);
    for (int t = 0; t < lyzi; ++t) {
        const int druh = r.vazene({0, 2, 2, 2, 0, 0, 2, 1});
        const bool tyce = r.sance(0.3);
        // Paths with both ends below the line cost six times as much, so a route uses them just as
        // links between high stretches.
        auto cenaLyze = [&](int k) {
            const auto& c = o.cesty[size_t(k)];
            const bool nahore = o.mista[size_t(c.a)].vyska >= snezna || o.mista[size_t(c.b)].vyska >= snezna;
            return cenaPesi(k) * (nahore ? 1 : 6);
        };
        for (int k : trasa(0.1, 0.25, cenaLyze)) {
            auto& c = o.cesty[size_t(k)];
            // Such low links are on the route but get no ski marking, so the marks of one trail
            // can have gaps.
            if (o.mista[size_t(c.a)].vyska < snezna && o.mista[size_t(c.b)].vyska < snezna)
                continue;
            pridej(c.lyze, druh);
            if (tyce)
                pridej(c.lyze, 10);
        }
    }
}
} // namespace

GenOblast rozvrhni(const Nastaveni& n)
{
    GenOblast o;
    // Layout, terrain and names each start from the same seed but mix it differently, so their
    // values do not run in step.
    Nahoda r(n.seed * 0x2545F4914F6CDD1Dull + 17);
    Teren teren(n.seed, n.zapad, n.jih);
    Jmena jmena(n.seed);
    o.cislo = n.cislo;
    // With a given name oblast() is not called, so osoba() then draws other names from the same
    // seed; the layout is not affected.
    o.nazev = n.nazev.empty() ? jmena.oblast() : n.nazev;
    o.spravce = jmena.osoba();
    o.email = "mapy" + std::to_string(n.cislo) + "@example.cz";
    o.poznamka = "Vygenerovaná oblast " + std::to_string(n.cislo) + ", semínko " + std::to_string(n.seed) + ".";

    const int pocet = std::max(3, n.mist);
    // Makes the grid about one and a half times as wide as it is high: 150 places give 15 columns
    // and 10 rows.
    const int sloupcu = std::max(2, static_cast<int>(std::lround(std::sqrt(pocet * 1.5))));
    const double dSirka = n.rozestupKm / kKmNaStupenSirky;
    // Grid step in degrees. For 1 km at latitude 50 it is about 0.01398 of longitude against
    // 0.00898 of latitude.
    const double dDelka = n.rozestupKm / (std::cos(n.jih * kPi / 180) * kKmNaStupenSirky);

    o.mista.resize(static_cast<size_t>(pocet));
    for (int i = 0; i < pocet; ++i) {
        auto& m = o.mista[static_cast<size_t>(i)];
        m.id = i + 1;
        const int rd = i / sloupcu, sl = i % sloupcu;
        // Jitter of up to 0.32 around the cell centre keeps a place between 0.18 and 0.82 of its
        // own cell, so places cannot coincide or swap order.
        m.x = zaokrouhli(n.zapad + (sl + 0.5 + r.realne(-0.32, 0.32)) * dDelka, 1e7);
        m.y = zaokrouhli(n.jih + (rd + 0.5 + r.realne(-0.32, 0.32)) * dSirka, 1e7);
        m.vyska = std::round(teren.vyska(m.x, m.y));
    }

    // A negative setting means the default, here three paths for two places; objektu and dat
    // follow the same rule.
    const int cest = n.cest >= 0 ? n.cest : pocet * 3 / 2;
    std::vector<Hrana> hrany = sit(pocet, sloupcu, cest, r);
    for (size_t k = 0; k < hrany.size(); ++k) {
        GenCesta c;
        c.id = static_cast<int>(k) + 1;
        c.a = hrany[k].a;
        c.b = hrany[k].b;
        // Turns about half of the paths round, so that the direction from a to b does not simply
        // follow the grid.
        if (r.sance(0.5))
            std::swap(c.a, c.b);
        o.mista[static_cast<size_t>(c.a)].cesty.push_back(static_cast<int>(k));
        o.mista[static_cast<size_t>(c.b)].cesty.push_back(static_cast<int>(k));
        o.cesty.push_back(std::move(c));
    }

    // Kinds and names: a place higher than every neighbour is a summit, the rest by their share.
    std::vector<double> vahy;
    for (const auto& d : druhyMist())
        vahy.push_back(d.vaha);
    for (auto& m : o.mista) {
        // A place without paths has no neighbour to compare with and is not a summit; an equally
        // high neighbour also rules it out.
        bool vrchol = !m.cesty.empty();
        for (int k : m.cesty) {
            const auto& c = o.cesty[static_cast<size_t>(k)];
            const auto& jine = o.mista[static_cast<size_t>(c.a == m.id - 1 ? c.b : c.a)];
            if (jine.vyska >= m.vyska)
                vrchol = false;
        }
        if (vrchol && m.vyska > 420) {
            // About 70 % of summits get kind 39, 15 % kind 30 and 15 % kind 2.
            const int v = r.vazene({70, 15, 15});
            m.druh = v == 0 ? 39 : v == 1 ? 30 : 2;
            m.dulezitost = v == 1 ? 3 : 4;
        } else {
            const auto& d = druhyMist()[static_cast<size_t>(r.vazene(vahy))];
            m.druh = d.druh;
            m.dulezitost = d.dulezitost;
        }
        m.nazev = jmena.misto(m.druh, r);
        if (r.sance(0.04))
            m.poznamka = jmena.poznamkaMista(r);
    }

    // Has to come after kinds and heights are set, which it reads, and before the loop below,
    // which uses path types and hiking marks.
    rozvrhniCesty(o, r, sloupcu, dDelka, dSirka);

    // Shapes, lengths, profiles and times of every path.
    for (auto& c : o.cesty) {
        const auto& a = o.mista[static_cast<size_t>(c.a)];
        const auto& b = o.mista[static_cast<size_t>(c.b)];
        const double primo = SpocitejVzdalenostKm(a.x, a.y, b.x, b.y);
        // About one inner point per 90 m: 1 km gives 11, 50 m still gives 1, and 4 km is held at
        // 40.
        const int bodu = std::clamp(static_cast<int>(primo / 0.09), 1, 40);
        const double amp = r.realne(0.04, 0.16);
        const double faze = r.realne(0, 2 * kPi);
        const double vlny = r.cele(1, 3);
        // The path's direction turned by a right angle on the ground; the ratios convert between
        // degrees of longitude and latitude. It is as long as the path, so odchylka is a fraction
        // of that length.
        const double nx = -(b.y - a.y) * dDelka / dSirka, ny = (b.x - a.x) * dSirka / dDelka;
        std::vector<std::pair<double, double>> retez{{a.x, a.y}};
        for (int i = 1; i <= bodu; ++i) {
            const double t = static_cast<double>(i) / (bodu + 1);
            // Both terms contain sin(kPi * t), which is zero at the ends, so the curve meets its
            // places. The bracket stays within 1, which limits the bend to amp, at most 0.16 of
            // the length.
            const double odchylka = amp * (std::sin(kPi * t) * 0.6 + 0.4 * std::sin(vlny * kPi * t + faze) * std::sin(kPi * t));
            const double x = zaokrouhli(a.x + (b.x - a.x) * t + nx * odchylka, 1e7);
            const double y = zaokrouhli(a.y + (b.y - a.y) * t + ny * odchylka, 1e7);
            // Only the inner points are stored with the path; retez also holds the two places, for
            // measuring.
            c.tvar.push_back({x, y});
            retez.push_back({x, y});
        }
        retez.push_back({b.x, b.y});
        double km = 0;
        c.profil.push_back({0, a.vyska});
        for (size_t i = 1; i < retez.size(); ++i) {
            km += SpocitejVzdalenostKm(retez[i - 1].first, retez[i - 1].second, retez[i].first, retez[i].second);
            // The last point takes the place's own height, so profiles of paths meeting there
            // agree.
            const double h = i + 1 == retez.size() ? b.vyska : std::round(teren.vyska(retez[i].first, retez[i].second));
            c.profil.push_back({zaokrouhli(km, 1000), h});
        }
        // km is summed unrounded and rounded only when stored, so errors do not add up and the
        // length equals the last profile distance.
        c.delka = zaokrouhli(km, 1000);
        // Splits height changes by sign in the direction from a to b: 500, 520, 510 gives a climb
        // of 20 and a descent of 10.
        for (size_t i = 1; i < c.profil.size(); ++i) {
            const double d = c.profil[i].second - c.profil[i - 1].second;
            (d > 0 ? c.stoupani : c.klesani) += std::fabs(d);
        }
        if (c.typ <= 2 && c.stoupani + c.klesani > 220 && r.sance(0.02))
            c.typ = 10; // a cable car up a steep slope
        if (r.sance(0.012))
            c.specialni = 1;
        else if (r.sance(0.002))
            c.specialni = 2;
        if (!c.pesi.empty() && r.sance(0.004))
            c.pesi.push_back(12); // a one-way stretch
        // Walking pace: 4 km/h plus ten minutes per hundred metres of climb.
        c.minutTam = static_cast<int>(std::lround(c.delka * 15 + c.stoupani / 10));
        // The way back climbs what the way there descends. With 2 km, 120 m up and 40 m down the
        // times are 42 and 34 minutes.
        c.minutZpet = static_cast<int>(std::lround(c.delka * 15 + c.klesani / 10));
    }

    // Map objects.
    const int objektu = n.objektu >= 0 ? n.objektu : std::max(4, pocet / 40);
    const double sirka = sloupcu * dDelka;
    const double vyskaBox = ((pocet + sloupcu - 1) / sloupcu) * dSirka;
    for (int i = 0; i < objektu; ++i) {
        GenObjekt e;
        e.id = i + 1;
        // The first three objects take types 0, 1 and 2 in turn, so three objects are enough to
        // have one of each.
        const int typ = i < 3 ? i : r.vazene({50, 35, 15});
        e.typ = typ;
        const double cx = n.zapad + r.realne() * sirka, cy = n.jih + r.realne() * vyskaBox;
        if (typ == 0) {
            // The drawn index selects from the kind list, so the kinds and weights must stay equal
            // in number and order; the same holds for the lines below.
            e.druh = std::vector<int>{0, 1, 3, 2, 12, 13, 5, 8}[static_cast<size_t>(r.vazene({55, 15, 10, 10, 3, 2, 3, 2}))];
            const double polomer = r.realne(0.3, 1.6) * n.rozestupKm;
            const int vrcholu = r.cele(8, 24);
            const double f = r.realne(0, 2 * kPi);
            for (int k = 0; k < vrcholu; ++k) {
                const double u = 2 * kPi * k / vrcholu;
                // Varies the radius between half and the whole of polomer. The ring is left open:
                // the first point is not repeated at the end.
                const double rr = polomer * (0.75 + 0.25 * std::sin(3 * u + f) * r.realne());
                e.body.push_back({zaokrouhli(cx + std::cos(u) * rr / n.rozestupKm * dDelka, 1e7),
                                  zaokrouhli(cy + std::sin(u) * rr / n.rozestupKm * dSirka, 1e7)});
            }
        } else if (typ == 1) {
            e.druh = std::vector<int>{5, 6, 4, 2, 8, 9}[static_cast<size_t>(r.vazene({40, 10, 20, 10, 10, 10}))];
            double x = cx, y = cy, smer = r.realne(0, 2 * kPi);
            const int bodu = r.cele(6, 30);
            for (int k = 0; k < bodu; ++k) {
                e.body.push_back({zaokrouhli(x, 1e7), zaokrouhli(y, 1e7)});
                // A piece of 0.2 to 0.5 km expressed in grid steps, which dDelka and dSirka turn
                // into degrees. The heading then changes by up to 0.5 radian, and the line may
                // leave the area's box.
                const double krok = r.realne(0.2, 0.5) / n.rozestupKm;
                x += std::cos(smer) * krok * dDelka;
                y += std::sin(smer) * krok * dSirka;
                smer += r.realne(-0.5, 0.5);
            }
        } else {
            e.druh = 0;
            e.body.push_back({zaokrouhli(cx, 1e7), zaokrouhli(cy, 1e7)});
        }
        e.nazev = jmena.objekt(e.typ, e.druh, r);
        o.objekty.push_back(std::move(e));
    }

    // A few media items, attached to named places of interest.
    const int dat = n.dat >= 0 ? n.dat : r.cele(3, 6);
    std::vector<int> zajimava;
    for (int i = 0; i < pocet; ++i) {
        const int d = o.mista[static_cast<size_t>(i)].druh;
        if (!o.mista[static_cast<size_t>(i)].nazev.empty() && (d == 12 || d == 13 || d == 14 || d == 30 || d == 39 || d == 3 || d == 37))
            zajimava.push_back(i);
    }
    // Keeps the draw below from an empty list. Place 0 may itself have no name, and the media
    // texts then carry an empty one.
    if (zajimava.empty())
        zajimava.push_back(0);
    for (int i = 0; i < dat; ++i) {
        GenData d;
        d.id = i + 1;
        // The first four items cover the four kinds once each, in the order 1, 4, 2, 3; further
        // ones are drawn by weight.
        d.druh = std::vector<int>{1, 4, 2, 3}[static_cast<size_t>(i < 4 ? i : r.vazene({3, 2, 3, 1}))];
        auto& m = o.mista[static_cast<size_t>(zajimava[static_cast<size_t>(r.cele(static_cast<int>(zajimava.size())))])];
        // Places hold media by id, unlike paths, which they hold by index.
        m.data.push_back(d.id);
        jmena.medium(d, m.nazev, r);
        o.data.push_back(std::move(d));
    }
    return o;
}

} // namespace gen
