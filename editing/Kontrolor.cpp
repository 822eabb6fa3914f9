// The map checker's rules.
#include "editing/Kontrolor.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "model/Data.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "settings/Jazyk.h"

namespace {

// Checks an area's paths, places, media items and routes and gathers the findings as text rows,
// which can then be compared and sorted by a column. ZkontrolujOblast runs the four groups one
// after another on a shared vector, each appending to it. The groups also share a progress bar,
// and their shares add up to 100. Close places are found through a grid, next to a plain pairwise
// search with the same result. Rows hold raw pointers to the area's objects, so they must not be
// followed once those objects are gone.
std::string Text(const char* id) { return TextZpravy("FKontrolor", id); }

// The message with each '#' replaced by the next value, in order.
std::string Dosad(const std::string& vzor, std::initializer_list<std::string> hodnoty)
{
    // The pattern "# > # km" with "5.2" and "4.8" gives "5.2 > 4.8 km". A '#' left without a value
    // is copied as it is, surplus values are dropped, and a '#' inside an inserted value is not
    // replaced again.
    std::string s;
    auto it = hodnoty.begin();
    for (char c : vzor) {
        if (c == '#' && it != hodnoty.end())
            s += *it++;
        else
            s += c;
    }
    return s;
}

std::string Cislo(double v) { return platform::formatGeneral(v); }

// The slope to one decimal, halves upward.
std::string Sklon(double v) { return platform::formatGeneral(std::trunc(v * 10 + 0.5) / 10); }

// Steps the bar after item k of n by the group's share, from the position it had at the start.
class TKrokPrubehu {
public:
    // The start position is read here, so the object must be created after the previous group has
    // finished moving the bar.
    TKrokPrubehu(TPrubehKontroly p, int n) : p_(p), n_(n), zaklad_(p.Prubeh ? p.Prubeh->Pozice() : 0) {}
    void Po(int k)
    {
        // Computed from the start position rather than added step by step, so cut fractions do not
        // pile up: with 7 items and share 30, item 3 gives 12 and item 7 exactly 30. The product
        // is taken in long long so that large counts do not overflow, and n_ > 0 guards the
        // division.
        if (p_.Prubeh && n_ > 0)
            p_.Prubeh->NastavPozici(zaklad_ + static_cast<int>(static_cast<long long>(k) * p_.Podil / n_));
    }

private:
    TPrubehKontroly p_;
    int n_;
    int zaklad_;
};

std::vector<THrana*> Cesty(TOblast& o)
{
    std::vector<THrana*> v;
    v.reserve(static_cast<std::size_t>(o.Hrany->VratPocet()));
    // VratPrvni and VratDalsi move a position kept by the list itself; looping over the returned
    // copy leaves the rules independent of it.
    for (THrana* h = o.Hrany->VratPrvni(); h; h = o.Hrany->VratDalsi())
        v.push_back(h);
    return v;
}

std::vector<TUzel*> Mista(TOblast& o)
{
    std::vector<TUzel*> v;
    v.reserve(static_cast<std::size_t>(o.Uzly->VratPocet()));
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi())
        v.push_back(u);
    return v;
}

std::string NazevMista(const TUzel* u) { return u ? u->VratNazev() : std::string(); }

// The gradient in percent between two points of heights in metres and distances in km; 999
// when they lie at the same distance.
double Stoupani(double h, double d, double hPred, double dPred)
{
    // Avoids a division by zero. The value lies above the largest slope limit of the form, 100, so
    // such a pair is reported even when its heights agree.
    if (d == dPred)
        return 999;
    // Metres over kilometres times 10 gives percent: 50 m over 0.5 km is 50 / 5 = 10.
    return std::fabs(h - hPred) / ((d - dPred) * 10);
}

bool Kolem(const TUzel* a, const TUzel* b, int minM)
{
    // Strictly less: with a limit of 30, places exactly 30 m apart are not close.
    return SpocitejVzdalenostKm(a->ZemDelka, a->ZemSirka, b->ZemDelka, b->ZemSirka) * 1000 < minM;
}

} // namespace

void KontrolaCest(TOblast& oblast, const TLimityKontroly& limity, std::vector<TNalez>& nalezy,
                  TPrubehKontroly prubeh)
{
    const std::vector<THrana*> cesty = Cesty(oblast);
    TKrokPrubehu krok(prubeh, static_cast<int>(cesty.size()));
    const std::string prefix = Text("Cesta");
    int k = 0;
    for (THrana* h : cesty) {
        TUzel* u1 = h->VratUzel(1);
        TUzel* u2 = h->VratUzel(2);
        TNalez zaklad;
        zaklad.Druh = TDruhNalezu::Cesta;
        zaklad.Objekt = h;
        zaklad.Obrazek = 133 + h->Typ;
        zaklad.IDText = prefix + " " + std::to_string(h->ID);
        zaklad.Nazev = NazevMista(u1) + " | " + NazevMista(u2);
        // Each finding is a copy of the common row with its own message and detail, so one path
        // can give several rows.
        auto pridej = [&](const char* chyba, std::string detail) {
            TNalez n = zaklad;
            n.Chyba = Text(chyba);
            n.Detail = std::move(detail);
            nalezy.push_back(std::move(n));
        };

        if (h->Delka <= 0)
            pridej("NulovaDelka", Dosad(Text("DetailDelka"), {Cislo(h->Delka)}));
        if (h->Delka > limity.MaxDelka)
            pridej("PrilisDlouha", Dosad(Text("DetailDelka"), {Cislo(h->Delka)}));
        if (h->Typ == 0)
            pridej("BezDruhuCesty", Text("DetailDruhCesty"));

        const TBody& profil = *h->Profil;
        // The first offending point ends the loop, so a path gets at most one row from these three
        // rules. At one point the distance is tested before the heights.
        for (const TBod* b : profil.Body()) {
            if (b->x > h->Delka) {
                pridej("DlouhyProfil", Dosad(Text("DetailDlouhyProfil"), {Cislo(b->x), Cislo(h->Delka)}));
                break;
            }
            if (b->y < limity.MinVyska) {
                pridej("NizkyProfil", Dosad(Text("DetailVyska"), {Cislo(b->y)}));
                break;
            }
            if (b->y > limity.MaxVyska) {
                pridej("VysokyProfil", Dosad(Text("DetailVyska"), {Cislo(b->y)}));
                break;
            }
        }

        // Slope: from end place 1 through the profile points, then on to end place 2.
        double hPred = u1 ? std::trunc(u1->Vyska) : 0;
        // The distance starts at 0 at end place 1, whose height was cut to whole metres like those
        // of the profile points.
        double dPred = 0;
        for (const TBod* b : profil.Body()) {
            // With whole metres, 412.1 and 412.9 count as equal while 412.9 and 413.1 differ by 1
            // m.
            const double v = std::trunc(b->y);
            const double s = Stoupani(v, b->x, hPred, dPred);
            if (s > limity.MaxSklon) {
                pridej("SikmyProfil", Dosad(Text("DetailSklon"), {Sklon(s)}));
                // Leaves hPred and dPred at the point before the steep one. The closing check
                // measures from there, so a path can get a second slope row.
                break;
            }
            hPred = v;
            dPred = b->x;
        }
        {
            // Without a profile this is the only slope test: from 200 m to 350 m over 1 km is 15
            // %.
            const double s = Stoupani(u2 ? std::trunc(u2->Vyska) : 0, h->Delka, hPred, dPred);
            if (s > limity.MaxSklon)
                pridej("SikmyProfil", Dosad(Text("DetailSklon"), {Sklon(s)}));
        }

        if (u1) {
            // Any path joining the same two places also hangs on end place 1, so its paths are
            // enough to search. Each path of a duplicate pair is reported in its own turn, and the
            // break keeps it to one row.
            for (THrana* q : u1->Hrany()) {
                // The end of q opposite to u1, so two paths drawn in opposite directions still
                // match.
                TUzel* daleko = q->VratUzel(1) == u1 ? q->VratUzel(2) : q->VratUzel(1);
                if (q != h && q->Typ == h->Typ && daleko == u2) {
                    pridej("DuplicitniCesta", Text("DetailDuplicitni"));
                    break;
                }
            }
        }
        krok.Po(++k);
    }
}

std::vector<std::pair<const TUzel*, const TUzel*>> PodobnePolohyPrimo(const std::vector<const TUzel*>& mista,
                                                                      int minVzdalenostM)
{
    // A close pair comes out twice, once from each side. The work grows with the square of the
    // number of places.
    std::vector<std::pair<const TUzel*, const TUzel*>> v;
    for (const TUzel* u : mista)
        for (const TUzel* p : mista)
            if (p != u && Kolem(u, p, minVzdalenostM))
                v.emplace_back(u, p);
    return v;
}

std::vector<std::pair<const TUzel*, const TUzel*>> PodobnePolohy(const std::vector<const TUzel*>& mista,
                                                                 int minVzdalenostM)
{
    std::vector<std::pair<const TUzel*, const TUzel*>> v;
    // No distance is below 0, so a limit of 0 or less can match nothing; leaving here also keeps
    // the cell sizes above zero.
    if (minVzdalenostM <= 0 || mista.empty())
        return v;
    // Cells a little larger than the distance in each direction: two places in cells that are not
    // neighbours are farther apart than the limit. Places whose cell cannot be told (coordinates
    // that are not finite or lie far outside the earth) are compared with every place.
    const double km = minVzdalenostM / 1000.0 * 1.01;
    constexpr double kObvodZeme = 40074.1558891914; // km, as the distance function takes it
    // In degrees of latitude: a limit of 30 m gives 0.0303 km and cells about 0.000272 degrees
    // high.
    const double vyskaBunky = km * 360 / kObvodZeme;
    // The largest absolute latitude, north or south. A degree of longitude is shortest there, so
    // columns wide enough for that latitude are wide enough for all the gridded places.
    double nejsevernejsi = 0;
    for (const TUzel* u : mista)
        if (std::isfinite(u->ZemSirka) && std::fabs(u->ZemSirka) <= 90)
            nejsevernejsi = std::max(nejsevernejsi, std::fabs(u->ZemSirka));
    // Near the poles a degree of longitude shrinks to nothing: one column then.
    const double cosMin = std::cos(nejsevernejsi * 3.141592653589793 / 180);
    const bool sloupce = nejsevernejsi < 89 && cosMin > 1e-3;
    // At latitude 60 the cosine is 0.5, so columns are twice as many degrees wide as at the
    // equator. The 0 for a single column is never divided by, because the longitude index is
    // skipped then.
    const double sirkaBunky = sloupce ? km * 360 / (cosMin * 6378 * 2 * 3.141592653589793) : 0;

    auto index = [](double hodnota, double bunka, std::int64_t& i) {
        const double q = std::floor(hodnota / bunka);
        // Must come before the cast: converting NaN, an infinity or a value beyond the integer's
        // range is undefined.
        if (!std::isfinite(q) || std::fabs(q) > 1e15)
            return false;
        i = static_cast<std::int64_t>(q);
        return true;
    };
    struct TKlic {
        std::int64_t x, y;
        bool operator==(const TKlic&) const = default;
    };
    struct THash {
        std::size_t operator()(const TKlic& k) const
        {
            return std::hash<std::int64_t>()(k.x * 1000003 ^ k.y);
        }
    };
    std::unordered_map<TKlic, std::vector<std::size_t>, THash> bunky;
    std::vector<TKlic> klice(mista.size());
    std::vector<char> vMrizce(mista.size(), 0);
    std::vector<std::size_t> mimo;
    for (std::size_t i = 0; i < mista.size(); ++i) {
        const TUzel* u = mista[i];
        TKlic k{0, 0};
        // A NaN latitude fails the first comparison. The last test matters when there is one
        // column, since the longitude does not pass through index then.
        const bool ok = std::fabs(u->ZemSirka) <= 90 && index(u->ZemSirka, vyskaBunky, k.y) &&
                        (!sloupce || index(u->ZemDelka, sirkaBunky, k.x)) && std::isfinite(u->ZemDelka);
        if (ok) {
            klice[i] = k;
            vMrizce[i] = 1;
            bunky[k].push_back(i);
        } else {
            mimo.push_back(i);
        }
    }
    std::vector<std::size_t> kandidati;
    for (std::size_t i = 0; i < mista.size(); ++i) {
        const TUzel* u = mista[i];
        kandidati.clear();
        if (vMrizce[i]) {
            // With columns the block is 3 by 3 cells. With a single column k.x is 0 for all the
            // gridded places and only three cells are looked up.
            const TKlic k = klice[i];
            for (std::int64_t dy = -1; dy <= 1; ++dy)
                for (std::int64_t dx = sloupce ? -1 : 0; dx <= (sloupce ? 1 : 0); ++dx) {
                    // Looked up with find, because operator[] would add an empty cell for each
                    // miss.
                    const auto it = bunky.find(TKlic{k.x + dx, k.y + dy});
                    if (it != bunky.end())
                        kandidati.insert(kandidati.end(), it->second.begin(), it->second.end());
                }
            // Ungridded places join the candidates of every gridded one, so such a pair is also
            // found from the gridded side.
            kandidati.insert(kandidati.end(), mimo.begin(), mimo.end());
            // Cells are visited in spatial order; sorting the indices restores the list order that
            // callers rely on. No index appears twice, as each is stored in one cell or in mimo.
            std::sort(kandidati.begin(), kandidati.end());
        } else {
            kandidati.resize(mista.size());
            for (std::size_t j = 0; j < mista.size(); ++j)
                kandidati[j] = j;
        }
        for (std::size_t j : kandidati)
            if (j != i && mista[j] != u && Kolem(u, mista[j], minVzdalenostM))
                v.emplace_back(u, mista[j]);
    }
    return v;
}

void KontrolaMist(TOblast& oblast, const TLimityKontroly& limity, std::vector<TNalez>& nalezy,
                  TPrubehKontroly prubeh)
{
    const std::vector<TUzel*> mista = Mista(oblast);
    TKrokPrubehu krok(prubeh, static_cast<int>(mista.size()));
    const std::vector<const TUzel*> konst(mista.begin(), mista.end());
    // Must be built from the same order as the loop below. The loop takes the pairs with one
    // forward cursor, which would stall at the first place out of order and lose the remaining
    // pairs.
    const auto blizka = PodobnePolohy(konst, limity.MinVzdalenost);
    std::size_t dalsiBlizke = 0;
    const std::string prefix = Text("Misto");
    int dulezitych = 0;
    int k = 0;
    for (TUzel* u : mista) {
        TNalez zaklad;
        zaklad.Druh = TDruhNalezu::Misto;
        zaklad.Objekt = u;
        zaklad.Obrazek = u->Druh;
        zaklad.IDText = prefix + " " + std::to_string(u->ID);
        zaklad.Nazev = u->VratNazev();
        auto pridej = [&](const char* chyba, std::string detail) {
            TNalez n = zaklad;
            n.Chyba = Text(chyba);
            n.Detail = std::move(detail);
            nalezy.push_back(std::move(n));
        };
        // Counted over the whole loop for the summary row after it; a single important place is no
        // finding.
        if (u->Dulezitost == 1)
            ++dulezitych;
        // Kind 81 is exempt from both height rules, so its stored height is not judged at all.
        if (u->Druh != 81 && u->Vyska < limity.MinVyska)
            pridej("MistoNizko", Dosad(Text("DetailVyska"), {Cislo(u->Vyska)}));
        if (u->Druh != 81 && u->Vyska > limity.MaxVyska)
            pridej("MistoVysoko", Dosad(Text("DetailVyska"), {Cislo(u->Vyska)}));
        if (u->Druh == 0)
            pridej("BezDruhuMista", Text("DetailDruhMista"));
        const int druh = u->Druh;
        if ((druh == 1 || druh == 3 || druh == 33 || druh == 59 || druh == 82) && u->VratPocetHran() == 0)
            pridej("BezCest", Text("DetailBezCest"));
        // This kind needs three paths, and it is not among the kinds above, so with no path at all
        // it gets this row only.
        if (druh == 21 && u->VratPocetHran() < 3)
            pridej("KrizovatkaBezCest", Text("DetailKrizovatka"));
        // The pairs come in the order of the outer place, so this place's are the next ones.
        while (dalsiBlizke < blizka.size() && blizka[dalsiBlizke].first == u) {
            pridej("PodobnaPoloha", Dosad(Text("DetailPodobnaPoloha"), {std::to_string(blizka[dalsiBlizke].second->ID)}));
            ++dalsiBlizke;
        }
        krok.Po(++k);
    }
    // Exactly 40 gives no row, 41 gives one. The row belongs to no single place, so its object
    // stays null.
    if (dulezitych > 40) {
        TNalez n;
        n.Druh = TDruhNalezu::Souhrn;
        n.IDText = Text("Mista");
        n.Chyba = Text("MocDulezitych");
        n.Detail = Dosad(Text("DetailDulezitost"), {std::to_string(dulezitych)});
        nalezy.push_back(std::move(n));
    }
}

void KontrolaMedii(TOblast& oblast, std::vector<TNalez>& nalezy, TPrubehKontroly prubeh)
{
    // Collected once from all places, so each media item below needs one lookup by pointer instead
    // of a search through every place.
    std::unordered_set<const TData*> prirazena;
    for (TUzel* u : Mista(oblast))
        for (int i = 0; i < u->Media->VratPocet(); ++i)
            prirazena.insert(u->Media->VratPolozku(i));
    const int n = oblast.Media->VratPocet();
    TKrokPrubehu krok(prubeh, n);
    const std::string prefix = Text("Medium");
    for (int i = 0; i < n; ++i) {
        TData* d = oblast.Media->VratPolozku(i);
        // A null entry gives no row, but it still counts as a step of the bar.
        if (d && !prirazena.count(d)) {
            TNalez z;
            z.Druh = TDruhNalezu::Medium;
            z.Objekt = d;
            z.IDText = prefix + " " + std::to_string(d->ID);
            z.Nazev = d->Nazev;
            z.Chyba = Text("MediumNeprirazeno");
            nalezy.push_back(std::move(z));
        }
        krok.Po(i + 1);
    }
}

void KontrolaTras(TOblast& oblast, const std::filesystem::path& slozka, std::vector<TNalez>& nalezy,
                  TPrubehKontroly prubeh)
{
    // Loading takes the group's whole share of the bar; with the routes already in memory the bar
    // does not move here.
    if (!oblast.Trasy)
        NactiTrasy(oblast, slozka, prubeh.Prubeh, prubeh.Podil);
    // Tested again because loading can leave the area without routes; the group then adds no rows.
    if (!oblast.Trasy)
        return;
    const std::string prefix = Text("Trasa");
    for (TTrasa* t = oblast.Trasy->VratPrvni(); t; t = oblast.Trasy->VratDalsi()) {
        if (t->Kompletni)
            continue;
        TNalez z;
        z.Druh = TDruhNalezu::Trasa;
        z.Objekt = t;
        z.IDText = prefix + " " + std::to_string(t->ID);
        z.Nazev = t->Nazev;
        z.Chyba = Text("NeexistujiciOdkaz");
        z.Detail = Text("DetailOdkaz");
        nalezy.push_back(std::move(z));
    }
}

std::vector<TNalez> ZkontrolujOblast(TOblast& oblast, const TLimityKontroly& limity,
                                     const std::filesystem::path& slozka, TPrubeh* prubeh)
{
    std::vector<TNalez> nalezy;
    if (prubeh)
        prubeh->NastavPozici(0);
    // When each group has items, the bar stands at 30, 50 and 90 after the first three. The order
    // of the calls is also the order of the rows in the result.
    KontrolaCest(oblast, limity, nalezy, {prubeh, 30});
    KontrolaMist(oblast, limity, nalezy, {prubeh, 20});
    KontrolaMedii(oblast, nalezy, {prubeh, 40});
    KontrolaTras(oblast, slozka, nalezy, {prubeh, 10});
    if (prubeh)
        prubeh->NastavPozici(0);
    return nalezy;
}

namespace {

const std::string& TextSloupce(const TNalez& n, int sloupec)
{
    // Column 0 and any unknown number fall to the ID text. The reference points into the row, so
    // it is valid only while the row exists.
    switch (sloupec) {
    case 1: return n.Nazev;
    case 2: return n.Chyba;
    case 3: return n.Detail;
    default: return n.IDText;
    }
}

// The locale comparison promises only a sign, not a size, so the result is reduced to -1, 0 or 1.
int Znamenko(int r) { return r < 0 ? -1 : (r > 0 ? 1 : 0); }

} // namespace

int PorovnejNalezy(const TNalez& a, const TNalez& b, int sloupec)
{
    // The texts are converted from windows-1250 first, because Qt compares Unicode strings.
    return Znamenko(QString::localeAwareCompare(platform::cp1250ToQString(TextSloupce(a, sloupec)),
                                                platform::cp1250ToQString(TextSloupce(b, sloupec))));
}

void SeradNalezy(std::vector<TNalez>& nalezy, int sloupec, bool vzestupne)
{
    // Each text converted once, not at every comparison.
    std::vector<std::pair<QString, std::size_t>> klice;
    klice.reserve(nalezy.size());
    // The index kept with each key leads back to its row, so the sort moves only the small pairs.
    for (std::size_t i = 0; i < nalezy.size(); ++i)
        klice.emplace_back(platform::cp1250ToQString(TextSloupce(nalezy[i], sloupec)), i);
    std::stable_sort(klice.begin(), klice.end(), [&](const auto& a, const auto& b) {
        const int r = Znamenko(QString::localeAwareCompare(a.first, b.first));
        // Descending order flips the test instead of reversing the finished list, so equal rows
        // keep their order both ways. Equal keys give false in either direction, which the sort
        // requires.
        return vzestupne ? r < 0 : r > 0;
    });
    std::vector<TNalez> serazene;
    serazene.reserve(nalezy.size());
    // Each index occurs once, so no row is moved from twice; the emptied rows are then replaced by
    // the sorted ones.
    for (const auto& k : klice)
        serazene.push_back(std::move(nalezy[k.second]));
    nalezy = std::move(serazene);
}
