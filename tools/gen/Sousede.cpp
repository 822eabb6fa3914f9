// Neighbouring generated areas: one layout cut into areas side by side along lines of longitude,
// with the paths that cross a line split by seam places that both neighbours hold.
#include "Sousede.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Generator.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"

namespace fs = std::filesystem;

namespace gen {

namespace {

using Bod = std::pair<double, double>;

// Cuts one large layout into areas and saves them. rozvrhniSousedy scales the settings, has
// rozvrhni lay out the whole, splits crossing paths with rozdelCestu and then copies what each
// area holds under new IDs and indexes. generujSousedy builds an area from each copy, ties its
// seam places to those of the neighbours through idVOblasti and saves it. Splitting and adding
// seam places must be finished before the copying starts, because idVOblasti is sized by the final
// number of places.
double delkaLomene(const std::vector<Bod>& body)
{
    double d = 0;
    for (std::size_t i = 1; i < body.size(); ++i)
        d += SpocitejVzdalenostKm(body[i - 1].first, body[i - 1].second, body[i].first, body[i].second);
    return d;
}

// Splits path `ic` of the layout where its line first crosses longitude `x`; the new place is
// appended to the layout and its index returned.
int rozdelCestu(GenOblast& g, std::size_t ic, double x)
{
    // A copy, because the entry at `ic` is replaced below. The references to the two end places
    // hold only until the seam place is appended, so everything read from them is worked out
    // before that.
    GenCesta c = g.cesty[ic];
    const GenMisto& a = g.mista[static_cast<std::size_t>(c.a)];
    const GenMisto& b = g.mista[static_cast<std::size_t>(c.b)];
    std::vector<Bod> body;
    body.emplace_back(a.x, a.y);
    body.insert(body.end(), c.tvar.begin(), c.tvar.end());
    body.emplace_back(b.x, b.y);

    std::size_t k = 1;
    // Finds the first segment whose ends lie on different sides of `x`; a point exactly on the
    // line counts as east. With longitudes 1, 2, 4 and x = 3 it stops at k = 2, the segment from 2
    // to 4, and t is 0.5.
    while (k + 1 < body.size() && (body[k - 1].first < x) == (body[k].first < x))
        ++k;
    const Bod p0 = body[k - 1], p1 = body[k];
    const double t = p1.first == p0.first ? 0.5 : (x - p0.first) / (p1.first - p0.first);
    const Bod s{x, p0.second + t * (p1.second - p0.second)};

    std::vector<Bod> prvni(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(k));
    prvni.push_back(s);
    std::vector<Bod> druha{s};
    druha.insert(druha.end(), body.begin() + static_cast<std::ptrdiff_t>(k), body.end());
    const double d1 = delkaLomene(prvni), d2 = delkaLomene(druha);
    // The first part's share of the drawn length. Kilometres, climbs and minutes are all divided
    // by it; a line of zero length is halved.
    const double podil = d1 + d2 > 0 ? d1 / (d1 + d2) : 0.5;

    GenMisto sev;
    sev.id = static_cast<int>(g.mista.size()) + 1;
    sev.x = s.first;
    sev.y = s.second;
    sev.vyska = std::round(a.vyska + podil * (b.vyska - a.vyska));
    sev.druh = 21;
    sev.dulezitost = 5;

    GenCesta c1 = c, c2 = c;
    // The index the seam place gets once it is appended, so it must be taken before the push_back
    // below.
    c1.b = static_cast<int>(g.mista.size());
    c2.a = c1.b;
    c2.id = static_cast<int>(g.cesty.size()) + 1;
    // Shapes hold only the points between the ends, so the seam point and the end places are
    // trimmed off again.
    c1.tvar.assign(prvni.begin() + 1, prvni.end() - 1);
    c2.tvar.assign(druha.begin() + 1, druha.end() - 1);
    const double delka = c.delka;
    c1.delka = delka * podil;
    // The second part takes the remainder instead of its own product, so the two lengths add up to
    // the original. The climbs below do the same.
    c2.delka = delka - c1.delka;
    c1.profil.clear();
    c2.profil.clear();
    // The second part's kilometres restart at the seam: when the first part is 4 km long, a point
    // at 6 km moves to 2 km. A point exactly at the seam goes to neither part.
    for (const auto& [km, v] : c.profil) {
        if (km < c1.delka)
            c1.profil.emplace_back(km, v);
        else if (km > c1.delka)
            c2.profil.emplace_back(km - c1.delka, v);
    }
    c1.stoupani = c.stoupani * podil;
    c1.klesani = c.klesani * podil;
    c2.stoupani = c.stoupani - c1.stoupani;
    c2.klesani = c.klesani - c1.klesani;
    // Neither part may take zero minutes, so the sum can exceed the original: a path of 1 minute
    // becomes two of 1 minute.
    c1.minutTam = std::max(1, static_cast<int>(std::lround(c.minutTam * podil)));
    c1.minutZpet = std::max(1, static_cast<int>(std::lround(c.minutZpet * podil)));
    c2.minutTam = std::max(1, c.minutTam - c1.minutTam);
    c2.minutZpet = std::max(1, c.minutZpet - c1.minutZpet);

    const int ib = c.b;
    sev.cesty = {static_cast<int>(ic), static_cast<int>(g.cesty.size())};
    g.mista.push_back(std::move(sev));
    // End a keeps index `ic`, which now means the first part, but end b must point to the second.
    // The replacement uses the current path count as the new index and so has to run before the
    // second part is appended.
    auto& cestyB = g.mista[static_cast<std::size_t>(ib)].cesty;
    std::replace(cestyB.begin(), cestyB.end(), static_cast<int>(ic), static_cast<int>(g.cesty.size()));
    g.cesty[ic] = std::move(c1);
    g.cesty.push_back(std::move(c2));
    return static_cast<int>(g.mista.size()) - 1;
}

} // namespace

RozvrhSousedu rozvrhniSousedy(const NastaveniSousedu& n)
{
    RozvrhSousedu r;
    const int k = static_cast<int>(n.cisla.size());
    if (k < 1)
        return r;
    Nastaveni velka = n.zaklad;
    velka.mist = n.zaklad.mist * k;
    // A negative count asks rozvrhni to derive it from the number of places, which is already
    // scaled, so it is passed on unmultiplied.
    if (n.zaklad.cest >= 0)
        velka.cest = n.zaklad.cest * k;
    if (n.zaklad.objektu >= 0)
        velka.objektu = n.zaklad.objektu * k;
    velka.cislo = n.cisla.front();
    r.celek = rozvrhni(velka);
    GenOblast& g = r.celek;

    // Lines between the areas, halfway between places so that none lies on a line.
    std::vector<double> xs;
    for (const auto& m : g.mista)
        xs.push_back(m.x);
    std::sort(xs.begin(), xs.end());
    std::vector<double> cary;
    for (int j = 1; j < k; ++j) {
        // Cuts the sorted longitudes into groups of nearly equal size: 10 places and 3 areas give
        // i = 3 and 6, so groups of 3, 3 and 4.
        const std::size_t i = xs.size() * static_cast<std::size_t>(j) / static_cast<std::size_t>(k);
        cary.push_back((xs[i - 1] + xs[i]) / 2);
    }

    // Seam places of each line: the paths that cross it are split there.
    auto& svy = r.svy;
    svy.assign(cary.size(), {});
    for (std::size_t j = 0; j < cary.size(); ++j) {
        const double x = cary[j];
        // The count is fixed before the splits so that the appended parts are not tested against
        // the same line. A part running from the seam to a western place would still count as
        // crossing and be split again. The next line reads the count anew, so a path across
        // several lines is split at each.
        const std::size_t pocet = g.cesty.size();
        for (std::size_t ic = 0; ic < pocet; ++ic) {
            const auto& c = g.cesty[ic];
            // Only the ends are compared: a path that bulges over the line and returns stays
            // whole.
            if ((g.mista[static_cast<std::size_t>(c.a)].x < x) != (g.mista[static_cast<std::size_t>(c.b)].x < x))
                svy[j].push_back(rozdelCestu(g, ic, x));
        }
    }
    // Each line also runs from the layout's south edge to its north edge through a seam place at
    // either end, so that the areas' edges and seam lines meet there.
    double jih = std::numeric_limits<double>::max(), sever = -jih;
    auto zahrn = [&](double y) {
        jih = std::min(jih, y);
        sever = std::max(sever, y);
    };
    for (const auto& m : g.mista)
        zahrn(m.y);
    for (const auto& c : g.cesty)
        for (const auto& b : c.tvar)
            zahrn(b.second);
    // These two places carry no paths and come after the crossings in the line's list.
    for (std::size_t j = 0; j < cary.size(); ++j)
        for (double y : {jih - 0.001, sever + 0.001}) {
            GenMisto m;
            m.id = static_cast<int>(g.mista.size()) + 1;
            m.x = cary[j];
            m.y = y;
            m.druh = 21;
            g.mista.push_back(m);
            svy[j].push_back(static_cast<int>(g.mista.size()) - 1);
        }

    const double stredSirka = (jih + sever) / 2;
    // Turns the strip's width into degrees by dividing by the length of one degree of longitude at
    // the middle latitude. Near latitude 49.5 that is about 72 km, so 1.5 km becomes about 0.021
    // degrees.
    const double presah = n.presahKm / SpocitejVzdalenostKm(0, stredSirka, 1, stredSirka);
    // For each area, the layout index of each place it holds -> its ID there.
    auto& idVOblasti = r.idVOblasti;
    idVOblasti.assign(static_cast<std::size_t>(k), std::vector<int>(g.mista.size(), 0));
    auto& oblasti = r.oblasti;
    oblasti.assign(static_cast<std::size_t>(k), {});
    for (int j = 0; j < k; ++j) {
        // The outermost areas are open to the west or east. Both ranges beside a line reach at
        // least to it, so its seam places land in both neighbours.
        const double od = j == 0 ? -1e9 : cary[static_cast<std::size_t>(j - 1)] - presah;
        const double po = j == k - 1 ? 1e9 : cary[static_cast<std::size_t>(j)] + presah;
        GenOblast& o = oblasti[static_cast<std::size_t>(j)];
        o.cislo = n.cisla[static_cast<std::size_t>(j)];
        o.nazev = g.nazev + " " + std::to_string(j + 1);
        o.spravce = g.spravce;
        o.email = g.email;
        o.poznamka = g.poznamka;
        auto& ids = idVOblasti[static_cast<std::size_t>(j)];
        std::vector<int> index(g.mista.size(), -1);
        std::vector<int> dataIDs;
        for (std::size_t i = 0; i < g.mista.size(); ++i) {
            const GenMisto& m = g.mista[i];
            if (m.x < od || m.x > po)
                continue;
            GenMisto kopie = m;
            kopie.id = static_cast<int>(o.mista.size()) + 1;
            // The path indexes refer to the whole layout; the loop over the paths fills in the
            // area's own.
            kopie.cesty.clear();
            ids[i] = kopie.id;
            index[i] = static_cast<int>(o.mista.size());
            dataIDs.insert(dataIDs.end(), m.data.begin(), m.data.end());
            o.mista.push_back(std::move(kopie));
        }
        for (const auto& c : g.cesty) {
            const int a = index[static_cast<std::size_t>(c.a)], b = index[static_cast<std::size_t>(c.b)];
            // A path is held only when both its ends are, so one that leaves the strip is dropped
            // here.
            if (a < 0 || b < 0)
                continue;
            GenCesta kopie = c;
            kopie.id = static_cast<int>(o.cesty.size()) + 1;
            kopie.a = a;
            kopie.b = b;
            o.mista[static_cast<std::size_t>(a)].cesty.push_back(static_cast<int>(o.cesty.size()));
            o.mista[static_cast<std::size_t>(b)].cesty.push_back(static_cast<int>(o.cesty.size()));
            o.cesty.push_back(std::move(kopie));
        }
        for (const auto& e : g.objekty) {
            const bool uvnitr = std::any_of(e.body.begin(), e.body.end(),
                                            [&](const Bod& b) { return b.first >= od && b.first <= po; });
            if (!uvnitr)
                continue;
            GenObjekt kopie = e;
            kopie.id = static_cast<int>(o.objekty.size()) + 1;
            o.objekty.push_back(std::move(kopie));
        }
        // Media keep their IDs, since the copied places refer to them by ID. Sorting is needed for
        // the binary search; duplicates from places sharing an item do no harm.
        std::sort(dataIDs.begin(), dataIDs.end());
        for (const auto& d : g.data)
            if (std::binary_search(dataIDs.begin(), dataIDs.end(), d.id))
                o.data.push_back(d);
    }

    return r;
}

TVysledekOblasti generujSousedy(const NastaveniSousedu& n, const fs::path& slozka)
{
    const int k = static_cast<int>(n.cisla.size());
    if (k < 1)
        return {false, "no area numbers"};
    const RozvrhSousedu r = rozvrhniSousedy(n);
    const auto& svy = r.svy;
    const auto& idVOblasti = r.idVOblasti;
    for (int j = 0; j < k; ++j) {
        auto o = vytvorOblast(r.oblasti[static_cast<std::size_t>(j)]);
        // Adds one neighbour and a seam for each shared place found in this area. Both IDs come
        // from the same layout index, which is what makes the two seam places twins.
        auto spoj = [&](int poloha, int soused, const std::vector<int>& mista) {
            auto* s = new TSpojOblast;
            s->Poloha = poloha;
            s->IDOblasti = n.cisla[static_cast<std::size_t>(soused)];
            o->Sousede->Pridej(s);
            for (int i : mista) {
                TUzel* u = o->Uzly->NajdiPodleID(idVOblasti[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]);
                if (!u)
                    continue;
                auto* sev = new TSev;
                sev->IDOblasti = s->IDOblasti;
                sev->IDUzlu = idVOblasti[static_cast<std::size_t>(soused)][static_cast<std::size_t>(i)];
                u->Svy->Pridej(sev);
            }
        };
        // Line j - 1 is this area's western border and line j its eastern one.
        if (j > 0)
            spoj(2, j - 1, svy[static_cast<std::size_t>(j - 1)]);
        if (j < k - 1)
            spoj(3, j + 1, svy[static_cast<std::size_t>(j)]);
        o->ZalohovatOblast = false;
        // The first failed save ends the run; later areas are not written.
        if (TVysledekOblasti v = o->Uloz(slozka); !v.Ok())
            return v;
    }
    return {};
}

} // namespace gen
