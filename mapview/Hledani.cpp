// Hit tests of the map view: which place, waypoint, path, object, track or area sheet the last
// frame drew under a pixel, answered from the frame's lists, never from the model.
#include "mapview/Mapa.h"

#include "gps/Gps.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Uzel.h"

namespace {

// Samples a drawn segment every five pixels and tries each sample as a candidate.
bool ZkusUsek(double x, double y, double R, double x1, double y1, double x2, double y2,
              double& nejlepsi)
{
    // Tells the caller whether any sample was accepted. The best distance comes in through
    // nejlepsi and goes on to the next segment, so all segments tried by one search compete with
    // each other.
    bool lepsi = false;
    VzorkujUsek(x1, y1, x2, y2, 5, true, [&](double cx, double cy) {
        if (ZkusKandidata(x, y, R, cx, cy, nejlepsi))
            lepsi = true;
    });
    return lepsi;
}

// True when a sample of the segment lies strictly inside the square of half side R.
bool UsekVeCtverci(double x, double y, double R, double x1, double y1, double x2, double y2)
{
    bool uvnitr = false;
    // The borders are excluded: with x = 100 and R = 10 a sample at 110 is outside, one at 109.5
    // inside. After the first hit the remaining samples are passed over.
    VzorkujUsek(x1, y1, x2, y2, 5, true, [&](double cx, double cy) {
        if (!uvnitr && x - R < cx && cx < x + R && y - R < cy && cy < y + R)
            uvnitr = true;
    });
    return uvnitr;
}

// The nearest sample of a polyline, taken every pixel with no box: returns the index of the
// segment it lies on, `vychozi` when none.
int NejblizsiUsek(double x, double y, const std::vector<TBod>& body, bool uzavrit, int prvni,
                  int vychozi)
{
    double nejlepsi = ZadnaVzdalenost;
    int vysledek = vychozi;
    const std::size_t n = body.size();
    // A closed outline has one more segment than an open line, back to the first point: four
    // points give 4 or 3. Fewer than two points give none, and the caller gets vychozi.
    const std::size_t usku = n < 2 ? 0 : (uzavrit ? n : n - 1);
    for (std::size_t s = 0; s < usku; ++s) {
        const TBod& a = body[s];
        const TBod& b = body[(s + 1) % n];
        VzorkujUsek(a.x, a.y, b.x, b.y, 1, false, [&](double cx, double cy) {
            const double d = std::hypot(cx - x, cy - y);
            if (d < nejlepsi) {
                nejlepsi = d;
                vysledek = prvni + int(s);
            }
        });
    }
    return vysledek;
}

} // namespace

// The filters stand before the distance test because that test lowers nejlepsi: a place that may
// not be returned would otherwise shut out a farther one that may. Null when no place passes.
TUzel* TMapa::NajdiMisto(int x, int y, int R, bool iBezNazvu, bool iBezCest,
                         bool kazdaDulezitost) const
{
    double nejlepsi = ZadnaVzdalenost;
    TUzel* vysledek = nullptr;
    for (const TUzelMapy& r : UzlyMapy) {
        const TUzel* u = r.Uzel;
        if (!u)
            continue;
        if (!iBezNazvu && u->Nazev.empty())
            continue;
        if (!kazdaDulezitost && u->Dulezitost > MaxDulezitost)
            continue;
        if (!iBezCest && u->VratPocetHran() == 0)
            continue;
        if (ZkusKandidata(x, y, R, r.x, r.y, nejlepsi))
            vysledek = r.Uzel;
    }
    return vysledek;
}

TWpt* TMapa::NajdiWpt(int x, int y, int R) const
{
    double nejlepsi = ZadnaVzdalenost;
    TWpt* vysledek = nullptr;
    for (const TWptMapy& r : WptsMapy)
        if (ZkusKandidata(x, y, R, r.x, r.y, nejlepsi))
            vysledek = r.Wpt;
    return vysledek;
}

// A path can have several records, one per drawn segment; all share one nejlepsi, so the path with
// the nearest sample wins wherever it stands in the list.
THrana* TMapa::NajdiCestu(int x, int y, int R) const
{
    double nejlepsi = ZadnaVzdalenost;
    THrana* vysledek = nullptr;
    for (const THranaMapy& r : HranyMapy)
        if (ZkusUsek(x, y, R, r.x1, r.y1, r.x2, r.y2, nejlepsi))
            vysledek = r.Hrana;
    return vysledek;
}

TEntita* TMapa::NajdiObjekt(int x, int y, int R) const
{
    double nejlepsi = ZadnaVzdalenost;
    TEntita* vysledek = nullptr;
    for (const TEntitaMapy& r : EntityMapy) {
        // Only line objects answer here; areas are left to NajdiObjektyVOkoli.
        if (!r.Entita || r.Entita->Typ != TypLinie)
            continue;
        for (const TObrysEntityMapy& o : r.Obrys)
            if (ZkusUsek(x, y, R, o.x1, o.y1, o.x2, o.y2, nejlepsi))
                vysledek = r.Entita;
    }
    return vysledek;
}

TTrack* TMapa::NajdiStopu(int x, int y, int R) const
{
    double nejlepsi = ZadnaVzdalenost;
    TTrack* vysledek = nullptr;
    for (const TTrackMapy& r : TracksMapy)
        if (ZkusUsek(x, y, R, r.x1, r.y1, r.x2, r.y2, nejlepsi))
            vysledek = r.Track;
    return vysledek;
}

namespace {

} // namespace

bool ListObsahuje(const TOblastMapy& r, int x, int y)
{
    return r.Vlevo < x && x < r.Vpravo && r.Nahore < y && y < r.Dole;
}

THlavickaOblasti* TMapa::NajdiOblast(int x, int y) const
{
    double nejlepsi = ZadnaVzdalenost;
    THlavickaOblasti* vysledek = nullptr;
    for (const TOblastMapy& r : OblastiMapy) {
        if (!ListObsahuje(r, x, y))
            continue;
        // Halves truncate toward zero, as the sheet's integer centre does.
        const double cx = r.Vlevo + (r.Vpravo - r.Vlevo) / 2;
        const double cy = r.Nahore + (r.Dole - r.Nahore) / 2;
        const double d = std::hypot(cx - x, cy - y);
        // Where sheets overlap, the one with the nearest centre wins, and of equally near ones the
        // first in the list.
        if (!vysledek || d < nejlepsi) {
            nejlepsi = d;
            vysledek = r.Hlavicka;
        }
    }
    return vysledek;
}

// Collects in list order, not by distance, and stops at maxPocet, so the order of the list decides
// which places fill a small limit. The vector is made with new and passes to the caller; it is
// empty, not null, when nothing is found.
TVektorUzlu* TMapa::NajdiMistaVOkoli(int x, int y, int R, int maxPocet,
                                     bool kazdaDulezitost) const
{
    auto* v = new TVektorUzlu;
    for (const TUzelMapy& r : UzlyMapy) {
        if (v->VratPocet() >= maxPocet)
            break;
        if (!r.Uzel)
            continue;
        if (!(x - R < r.x && r.x < x + R && y - R < r.y && r.y < y + R))
            continue;
        if (!kazdaDulezitost && r.Uzel->Dulezitost > MaxDulezitost)
            continue;
        v->Pridej(r.Uzel);
    }
    return v;
}

TVektorHran* TMapa::NajdiCestyVOkoli(int x, int y, int R, int maxPocet) const
{
    auto* v = new TVektorHran;
    for (const THranaMapy& r : HranyMapy) {
        if (v->VratPocet() >= maxPocet)
            break;
        // The segments of one path come as separate records; the path is taken at its first
        // segment inside the square, and its later ones are skipped before they are sampled.
        if (!r.Hrana || v->Obsahuje(r.Hrana))
            continue;
        if (UsekVeCtverci(x, y, R, r.x1, r.y1, r.x2, r.y2))
            v->Pridej(r.Hrana);
    }
    return v;
}

TVektorEntit* TMapa::NajdiObjektyVOkoli(int x, int y, int R, int maxPocet) const
{
    auto* v = new TVektorEntit;
    for (const TEntitaMapy& r : EntityMapy) {
        if (v->VratPocet() >= maxPocet)
            break;
        if (!r.Entita)
            continue;
        bool pridat = false;
        // An area is judged by its stored bounds alone, any other object by its drawn outline
        // segments.
        if (r.Entita->Typ == TypPlocha) {
            pridat = UsekVObdelniku(x - R, y - R, x + R, y + R, r.Vlevo, r.Nahore, r.Vpravo,
                                    r.Dole);
        } else {
            for (const TObrysEntityMapy& o : r.Obrys)
                if (UsekVeCtverci(x, y, R, o.x1, o.y1, o.x2, o.y2)) {
                    pridat = true;
                    break;
                }
        }
        if (pridat)
            v->Pridej(r.Entita);
    }
    return v;
}

bool TMapa::JeMistoZobrazeno(const TUzel* misto) const
{
    if (!misto)
        return false;
    for (const TUzelMapy& r : UzlyMapy)
        if (r.Uzel == misto)
            return true;
    return false;
}

// The points are projected here at the map's present scale instead of being read from a frame
// list. The result points into body; it is not a copy.
TBod* TMapa::NajdiBod(int x, int y, TBody* body, int R) const
{
    if (!body)
        return nullptr;
    double nejlepsi = ZadnaVzdalenost;
    TBod* vysledek = nullptr;
    for (TBod* b : body->Body()) {
        int px, py;
        PrevedNaPixely(b->x, b->y, px, py);
        if (ZkusKandidata(x, y, R, px, py, nejlepsi))
            vysledek = b;
    }
    return vysledek;
}

namespace {

// A point in unrounded canvas pixels.
TBod Promitni(const TMapa& m, double delka, double sirka)
{
    // Latitude is subtracted from the top edge because canvas y grows downward: with SirkaNahore
    // 50 and 1000 pixels per degree, latitude 49.5 lies 500 pixels below PocatekY.
    return {m.PocatekX + (delka - m.DelkaVlevo) * m.PixeluNaStupenX,
            m.PocatekY + (m.SirkaNahore - sirka) * m.PixeluNaStupenY};
}

} // namespace

// The index counts from Uzel1: 0 is the segment to the first shape point, and two shape points
// give indexes 0 to 2. There is no radius, so a distant mouse still gets the nearest segment. A
// missing path or end gives 0, as a path without shape points does.
int TMapa::NajdiUsekCesty(int x, int y, const THrana* cesta) const
{
    if (!cesta || !cesta->Uzel1 || !cesta->Uzel2)
        return 0;
    std::vector<TBod> body;
    body.push_back(Promitni(*this, cesta->Uzel1->ZemDelka, cesta->Uzel1->ZemSirka));
    if (cesta->Tvar)
        for (const TBod* b : cesta->Tvar->Body())
            body.push_back(Promitni(*this, b->x, b->y));
    body.push_back(Promitni(*this, cesta->Uzel2->ZemDelka, cesta->Uzel2->ZemSirka));
    return NejblizsiUsek(x, y, body, false, 0, 0);
}

// Numbered from 1, unlike the segments of a path. An area's outline is closed, so with four points
// segment 4 runs from the last point to the first, while a line ends at 3. A missing object or
// fewer than two points give 1.
int TMapa::NajdiUsekObjektu(int x, int y, const TEntita* objekt) const
{
    if (!objekt || !objekt->Body)
        return 1;
    std::vector<TBod> body;
    for (const TBod* b : objekt->Body->Body())
        body.push_back(Promitni(*this, b->x, b->y));
    return NejblizsiUsek(x, y, body, objekt->Typ == TypPlocha, 1, 1);
}
