// The itinerary and statistics walk: one pass over the route's profile points with the place and
// path cursors moved in step, the speed model with fatigue, and the statistics rows.
#include "route/Itinerar.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "mapview/Piktogramy.h"
#include "model/Data.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/CislaZobrazeni.h"
#include "model/Trasa.h"
#include "settings/Nastaveni.h"

namespace {

// Whole percent of a part of the route length; 0 for a route without length.
double podil(double cast, double celek)
{
    return celek > 0 ? platform::ZaokrouhliNaDesetiny(cast * 100 / celek, 0) : 0.0;
}

// Path kinds 0..11 index the per-kind sums. Kind 0 is measured and timed like the others, but the
// statistics list kinds from 1 on.
constexpr int PocetTypu = 12;

// The kind doubles as the image index; a hidden kind or one outside the table gives -1, no icon.
int obrazekDruhuMista(const TUzel& m)
{
    if (m.JeSkrytyDruh() || m.Druh < 0 || m.Druh >= PocetTypuMista)
        return -1;
    return m.Druh;
}

// One walk over one route. projdi fills the sums and vyplnStatistiku turns them into rows, so it
// has to run second. The sums are not cleared at the start of projdi, so each walk takes a new
// object. The route and the name tables are held by reference and must outlive it.
class Pruchod {
public:
    // A null `itinerar` gives statistics without itinerary rows; a null `rychlost` leaves out the
    // time column and all time values.
    Pruchod(const TTrasa& trasa, std::vector<platform::TRadek>* itinerar, const TNazvyKonstant& nazvy,
            const TModelRychlosti* rychlost, bool nepojmenovane, bool autoNazev, int zapis)
        : trasa_(trasa), itinerar_(itinerar), nazvy_(nazvy), nepojmenovane_(nepojmenovane),
          autoNazev_(autoNazev), zapis_(zapis), tecka_(platform::OddelovacDesetinUzivatele()),
          mista_(MistaTrasy(trasa)), cesty_(CestyTrasy(trasa))
    {
        if (rychlost) {
            // Every speed the model can give is kept above zero, so no time divides by zero or
            // comes out negative.
            model_ = *rychlost;
            minimum_ = std::max(model_.MinRychlost, NejnizsiRychlost);
            maRychlost_ = true;
        }
    }

    void projdi(TPrubeh* prubeh, int podilPrubehu);
    void vyplnStatistiku(std::vector<platform::TRadek>& statistika) const;

private:
    std::string km(double v) const { return platform::CisloProZobrazeni(v, 2, tecka_) + " km"; }
    std::string metry(double v) const { return platform::CisloProZobrazeni(v, 0, tecka_) + " m"; }
    std::string procenta(double v) const { return platform::CisloProZobrazeni(v, 1, tecka_) + " %"; }

    // Positions count from 1. Null comes back both for a position outside the route and for a
    // place missing from it, so callers must test the result.
    TUzel* misto(int poradi) const
    {
        return poradi >= 1 && poradi <= static_cast<int>(mista_.size()) ? mista_[size_t(poradi - 1)] : nullptr;
    }
    THrana* cesta(int poradi) const
    {
        return poradi >= 1 && poradi <= static_cast<int>(cesty_.size()) ? cesty_[size_t(poradi - 1)] : nullptr;
    }
    // Named places, the start and the end get a row in any case; unnamed or missing places between
    // them get one only with nepojmenovane_.
    bool dostaneRadek(const TUzel* m, int poradi) const
    {
        return (m && !m->Nazev.empty()) || poradi == 1 || poradi == static_cast<int>(mista_.size()) ||
               nepojmenovane_;
    }
    double rychlost(double v) const { return std::max(v, minimum_); }
    // Adds minutes to the total, to the climb or descent time when `dilci` is given, and to the
    // path's kind. The path must not be null. A kind outside the table still counts in the total.
    void pridejCas(double t, double* dilci, const THrana* h)
    {
        cas_ += t;
        if (dilci)
            *dilci += t;
        if (h->Typ >= 0 && h->Typ < PocetTypu)
            casTypu_[size_t(h->Typ)] += t;
    }
    void radekMista(const TUzel* m, double vzdalenost, double vyska);
    void bunkyCesty(platform::TRadek& r, const THrana* h) const;
    void bunkyUseku(platform::TRadek& r) const;
    std::string textUseku(const THrana& h, const TUzel& predchozi, bool autoNazvy, TUzel*& start) const;

    const TTrasa& trasa_;
    std::vector<platform::TRadek>* itinerar_;
    const TNazvyKonstant& nazvy_;
    TModelRychlosti model_;
    double minimum_ = NejnizsiRychlost;
    bool maRychlost_ = false;
    bool nepojmenovane_, autoNazev_;
    int zapis_;
    char tecka_;
    std::vector<TUzel*> mista_;
    std::vector<THrana*> cesty_;

    // The paths by which the walk came to the current place and leaves it, kept for the automatic
    // caption of a place row.
    const THrana* prijezd_ = nullptr;
    const THrana* odjezd_ = nullptr;

    // Sums since the last itinerary row, cleared when that row is finished. Heights are in metres,
    // lengths in km.
    double usekNahoru_ = 0, usekDolu_ = 0, delkaUsekuNahoru_ = 0, delkaUsekuDolu_ = 0;
    // The same four sums since the start of the route, never cleared.
    double nastoupano_ = 0, sjeto_ = 0, delkaNahoru_ = 0, delkaDolu_ = 0;
    double cas_ = 0, casNahoru_ = 0, casDolu_ = 0;
    std::array<double, PocetTypu> delkaTypu_{}, casTypu_{};
    // The steepest climb and descent between two neighbouring profile points: slope in percent and
    // length in km.
    double sklonNahoru_ = 0, delkaSklonuNahoru_ = 0, sklonDolu_ = 0, delkaSklonuDolu_ = 0;
    std::string textSklonuNahoru_, textSklonuDolu_;
    TUzel* startSklonuNahoru_ = nullptr;
    TUzel* startSklonuDolu_ = nullptr;
    std::string textMaxima_, textMinima_;
    TUzel* mistoMaxima_ = nullptr;
    TUzel* mistoMinima_ = nullptr;
};

// Appends the row of a place with its first 8 cells, or 7 without times. The path and stage cells
// are appended later by projdi, when the walk reaches the next place with a row.
void Pruchod::radekMista(const TUzel* m, double vzdalenost, double vyska)
{
    platform::TRadek& r = itinerar_->emplace_back();
    if (!m) {
        r.Caption = TextChybaMista;
        // The blanks and the error text together make as many cells as a normal place row has, so
        // the cells appended afterwards stay in their columns.
        for (int i = 1; i <= (maRychlost_ ? 7 : 6); ++i)
            r.PridejSubItem("");
        r.PridejSubItem(TextChybaMista);
        return;
    }
    r.Data = const_cast<TUzel*>(m);
    r.Caption = autoNazev_ ? m->VratTextItinerare(prijezd_, odjezd_, nazvy_) : m->VratNazev();
    r.ImageIndex = obrazekDruhuMista(*m);
    r.PridejSubItem(km(vzdalenost));
    // The row is written before the step to the next point is timed, so cas_ is the time of
    // arrival at this place.
    if (maRychlost_)
        r.PridejSubItem(PrevedMinutyNaCas(cas_));
    r.PridejSubItem(platform::CisloProZobrazeni(vyska, 0, tecka_) + " m n.m.");
    r.PridejSubItem(m->VratSouradniciText(true, zapis_));
    r.PridejSubItem(m->VratSouradniciText(false, zapis_));
    const bool foto = m->Media && m->Media->VratPocetFotek() > 0;
    const bool text = m->Media && m->Media->VratPocetTextu() > 0;
    r.PridejSubItem("", foto ? PiktogramFoto : -1);
    r.PridejSubItem("", text ? PiktogramText : -1);
    r.PridejSubItem(m->VratPopis());
}

// Appends six cells in either case; a missing path fills the first five with blanks and puts the
// error text in the last.
void Pruchod::bunkyCesty(platform::TRadek& r, const THrana* h) const
{
    if (!h) {
        for (int i = 9; i <= 13; ++i)
            r.PridejSubItem("");
        r.PridejSubItem(TextChybaCesty);
        return;
    }
    r.PridejSubItem(km(h->Delka));
    // A kind or marking outside its icon range, 0 included, gives -1, so no picture from another
    // group is shown.
    r.PridejSubItem(h->Nazev, h->Typ >= 1 && h->Typ <= 11 ? PiktogramTypuCesty + h->Typ : -1);
    r.PridejSubItem("", h->ZnaceniPesi >= 1 && h->ZnaceniPesi <= 12 ? PiktogramZnaceniPesi + h->ZnaceniPesi : -1);
    r.PridejSubItem("", h->ZnaceniLyze >= 1 && h->ZnaceniLyze <= 10 ? PiktogramZnaceniLyze + h->ZnaceniLyze : -1);
    r.PridejSubItem(h->VratCislaTras());
    r.PridejSubItem(h->VratPoznamku()); // first letter already upper-cased
}

// Appends the eight stage and running-total cells. Stage cells stay blank when the stage had no
// climb or no descent, which also avoids a division by zero.
void Pruchod::bunkyUseku(platform::TRadek& r) const
{
    r.PridejSubItem(delkaUsekuNahoru_ > 0 ? metry(usekNahoru_) : "");
    r.PridejSubItem(delkaUsekuDolu_ > 0 ? metry(usekDolu_) : "");
    // Metres over km divided by 10 is percent: 50 m of climb over 2 km gives 50 / 20 = 2.5 %.
    r.PridejSubItem(delkaUsekuNahoru_ > 0 ? procenta(usekNahoru_ / (10 * delkaUsekuNahoru_)) : "");
    r.PridejSubItem(delkaUsekuDolu_ > 0 ? procenta(usekDolu_ / (10 * delkaUsekuDolu_)) : "");
    r.PridejSubItem(metry(nastoupano_));
    r.PridejSubItem(metry(sjeto_));
    r.PridejSubItem(km(delkaNahoru_));
    r.PridejSubItem(km(delkaDolu_));
}

// Names the path in the direction of travel: the end equal to `predchozi` comes first. If neither
// end matches, the second end is taken as the start. `start` receives that place for the row's
// data.
std::string Pruchod::textUseku(const THrana& h, const TUzel& predchozi, bool autoNazvy, TUzel*& start) const
{
    TUzel* prvni = h.VratUzel(1) == &predchozi ? h.VratUzel(1) : h.VratUzel(2);
    TUzel* druhy = prvni == h.VratUzel(1) ? h.VratUzel(2) : h.VratUzel(1);
    start = prvni;
    auto nazev = [autoNazvy](const TUzel* u) {
        if (!u)
            return std::string();
        return autoNazvy ? u->VratAutoNazev(true) : u->VratNazev();
    };
    return nazev(prvni) + " -> " + nazev(druhy);
}

// Handles each point p together with the step to the next point q. The place row is opened at p,
// the step is added to the sums, and the row is closed when q is a place with its own row.
void Pruchod::projdi(TPrubeh* prubeh, int podilPrubehu)
{
    const int start = prubeh ? prubeh->Pozice() : 0;
    const auto body = trasa_.Profil->Body();
    const long long n = static_cast<long long>(body.size());
    const bool kompletni = trasa_.Kompletni;
    const double maximum = trasa_.VratMaxVysku();
    const double minimum = trasa_.VratMinVysku();

    // Path k leads from place k to place k + 1, so both cursors move once per place reached.
    // Between places, the place cursor stays on the last one passed.
    int poradiMista = 1, poradiCesty = 1;
    // At the start no path has been travelled yet, so the first path stands for the arrival as
    // well.
    prijezd_ = odjezd_ = cesta(1);
    if (itinerar_)
        itinerar_->clear();

    for (long long i = 1; i <= n; ++i) {
        const TBod& p = *body[size_t(i - 1)];
        const bool pUMista = trasa_.Profil->VratPriznak(size_t(i - 1)); // the point stands at a place
        TUzel* aktualni = misto(poradiMista);
        // Null at the end of the route and for a missing path; such steps add to heights and
        // lengths but are not timed.
        const THrana* odjezd = poradiCesty <= static_cast<int>(cesty_.size()) ? cesty_[size_t(poradiCesty - 1)] : nullptr;
        odjezd_ = odjezd;

        // Highest and lowest point: every equal point overwrites, so the last one wins.
        if (kompletni) {
            // Between places the text names the path with its ends in stored order, not in the
            // direction of travel, and the first end becomes the row's place.
            auto zapis = [&](std::string& text, TUzel*& kde) {
                if (pUMista) {
                    text = aktualni ? aktualni->VratAutoNazev(true) : std::string();
                    kde = aktualni;
                } else if (odjezd) {
                    const TUzel* a = odjezd->VratUzel(1);
                    const TUzel* b = odjezd->VratUzel(2);
                    // 0xFA is the letter ú in windows-1250. The escape ends there because the
                    // following s is not a hexadecimal digit.
                    text = std::string("v \xFAseku ") + (a ? a->VratAutoNazev(true) : "") + " -> " +
                           (b ? b->VratAutoNazev(true) : "");
                    kde = odjezd->VratUzel(1);
                }
            };
            if (p.y == maximum)
                zapis(textMaxima_, mistoMaxima_);
            if (p.y == minimum)
                zapis(textMinima_, mistoMinima_);
        }

        if (itinerar_ && pUMista && dostaneRadek(aktualni, poradiMista))
            radekMista(aktualni, p.x, p.y);

        const TBod* q = i < n ? body[size_t(i)] : nullptr;
        const bool qUMista = q && trasa_.Profil->VratPriznak(size_t(i));
        const TUzel* predchozi = aktualni;
        // The place cursor moves ahead here so the test below can look at the place in q; the path
        // cursor waits until the step has been counted on the path being left.
        if (qUMista)
            ++poradiMista;
        // The row to be completed is the last one made, so the list must not be empty when back()
        // is called.
        const bool radekVQ = itinerar_ && qUMista && dostaneRadek(misto(poradiMista), poradiMista) &&
                             !itinerar_->empty();

        if (radekVQ) {
            platform::TRadek& r = itinerar_->back();
            // Path cells are filled only when unnamed places have rows too. Otherwise a stage may
            // span several paths, and six blanks keep the columns in place.
            if (nepojmenovane_ && poradiCesty <= static_cast<int>(cesty_.size()))
                bunkyCesty(r, odjezd);
            else
                for (int k = 9; k <= 14; ++k)
                    r.PridejSubItem("");
        }

        if (q) {
            const double d = q->x - p.x;
            const double zmena = q->y - p.y;
            const bool casuj = odjezd && maRychlost_;
            if (zmena > 0) {
                usekNahoru_ += zmena;
                nastoupano_ += zmena;
                delkaUsekuNahoru_ += d;
                delkaNahoru_ += d;
                // Slope in percent: 30 m over 0.5 km is 30 / 5 = 6. Two points at the same
                // distance give slope 0, though their height difference still counts as climb.
                const double s = d > 0 ? zmena / (10 * d) : 0;
                // A strict comparison, so among equally steep steps the first is kept.
                if (s > sklonNahoru_) {
                    sklonNahoru_ = s;
                    delkaSklonuNahoru_ = d;
                    if (odjezd && predchozi)
                        textSklonuNahoru_ = textUseku(*odjezd, *predchozi, true, startSklonuNahoru_);
                }
                if (casuj) {
                    // Each percent of slope takes ZpomaleMoveni off the flat speed, then each 100
                    // m climbed so far, this step included, takes VlivUnavy percent. With flat
                    // speed 5, slowdown 0.5, slope 4, 500 m climbed and fatigue 2: 5 - 2 = 3,
                    // times 90 % = 2.7 km/h, so 0.45 km takes 27 / 2.7 = 10 minutes.
                    double v = model_.PoRovine - s * model_.ZpomaleMoveni;
                    v = v * (100 - nastoupano_ / 100 * model_.VlivUnavy) / 100;
                    pridejCas(d * 60 / rychlost(v), &casNahoru_, odjezd);
                }
            } else if (zmena < 0) {
                const double pokles = -zmena;
                usekDolu_ += pokles;
                sjeto_ += pokles;
                delkaUsekuDolu_ += d;
                delkaDolu_ += d;
                const double s = d > 0 ? pokles / (10 * d) : 0;
                if (s > sklonDolu_) {
                    sklonDolu_ = s;
                    delkaSklonuDolu_ = d;
                    if (odjezd && predchozi)
                        textSklonuDolu_ = textUseku(*odjezd, *predchozi, false, startSklonuDolu_);
                }
                if (casuj) {
                    // Downhill the slope adds speed up to MaxRychlost, and fatigue has no effect.
                    const double v = std::min(model_.PoRovine + s * model_.Zrychleni, model_.MaxRychlost);
                    pridejCas(d * 60 / rychlost(v), &casDolu_, odjezd);
                }
            } else if (casuj) {
                // Level steps go into the total and the kind's time only, so the climb and descent
                // times may add up to less than the total.
                pridejCas(d * 60 / rychlost(model_.PoRovine), nullptr, odjezd);
            }
        }

        // The path is finished once its far place is reached. Its own length is added in one
        // piece, and a missing path moves the cursor too, so places and paths stay in step.
        if (qUMista && poradiCesty <= static_cast<int>(cesty_.size())) {
            if (kompletni && odjezd && odjezd->Typ >= 0 && odjezd->Typ < PocetTypu)
                delkaTypu_[size_t(odjezd->Typ)] += odjezd->Delka;
            prijezd_ = odjezd;
            ++poradiCesty;
        }

        // Must come after the step is added, so that the stage includes its last step, and after
        // the path cells, because cells are appended in column order. When the place in q gets no
        // row, the sums run on into the next stage.
        if (radekVQ) {
            bunkyUseku(itinerar_->back());
            usekNahoru_ = usekDolu_ = delkaUsekuNahoru_ = delkaUsekuDolu_ = 0;
        }

        // The product is computed in long long so that many points cannot overflow it; at the last
        // point the bar has moved by the whole share.
        if (prubeh)
            prubeh->NastavPozici(start + static_cast<int>((i * podilPrubehu) / n));
    }
}

void Pruchod::vyplnStatistiku(std::vector<platform::TRadek>& statistika) const
{
    statistika.clear();
    auto radek = [&](const std::string& nazev, int obrazek, std::string hodnota, TUzel* data = nullptr) {
        platform::TRadek& r = statistika.emplace_back();
        r.Caption = nazev;
        r.ImageIndex = obrazek;
        r.PridejSubItem(std::move(hodnota));
        r.Data = data;
    };
    // An incomplete route gets a single row with a notice, since its totals would leave out the
    // missing parts.
    if (!trasa_.Kompletni) {
        statistika.emplace_back().Caption = TextBezStatistiky;
        return;
    }
    const auto& n = nazvy_.NazevStatistiky;
    const double delka = trasa_.Delka;
    const double maximum = trasa_.VratMaxVysku();
    const double minimum = trasa_.VratMinVysku();
    // Average slope over the climbing steps alone, not over the whole route; the steepest single
    // step is kept apart in sklonNahoru_.
    const double sklonNahoru = delkaNahoru_ > 0 ? nastoupano_ / (10 * delkaNahoru_) : 0;
    const double sklonDolu = delkaDolu_ > 0 ? sjeto_ / (10 * delkaDolu_) : 0;
    auto delkaSPodilem = [&](double d, double cas) {
        std::string s = km(d) + " (" + platform::CisloProZobrazeni(podil(d, delka), 0, tecka_) + " %)";
        if (maRychlost_)
            s += ", " + PrevedMinutyNaCas(cas);
        return s;
    };

    radek(n[0], ObrazekDelkyTrasy, km(delka));
    if (maRychlost_)
        radek(n[11], ObrazekCelkovehoCasu, PrevedMinutyNaCas(cas_));
    // Kinds that were not travelled get no row. Kind 0 is left out as well, so the listed shares
    // need not add up to 100 %.
    for (int k = 1; k < PocetTypu; ++k)
        if (delkaTypu_[size_t(k)] > 0)
            radek(n[1] + " \"" + nazvy_.NazevTypuCesty[k] + "\"", k,
                  delkaSPodilem(delkaTypu_[size_t(k)], casTypu_[size_t(k)]));
    radek(n[2], ObrazekStoupani, delkaSPodilem(delkaNahoru_, casNahoru_));
    radek(n[3], ObrazekKlesani, delkaSPodilem(delkaDolu_, casDolu_));
    radek(n[4], ObrazekMaxVysky, metry(maximum) + " n.m. (\"" + textMaxima_ + "\")", mistoMaxima_);
    radek(n[5], ObrazekMinVysky, metry(minimum) + " n.m. (\"" + textMinima_ + "\")", mistoMinima_);
    radek(n[6], ObrazekPrevyseni, metry(maximum - minimum));
    radek(n[7], ObrazekNastoupano,
          nastoupano_ > 0 ? metry(nastoupano_) + " (sklon " + procenta(sklonNahoru) + ")" : "0 m");
    radek(n[8], ObrazekSjeto, sjeto_ > 0 ? metry(sjeto_) + " (sklon " + procenta(sklonDolu) + ")" : "0 m");
    // The two steepest-step rows are added only when an itinerary was asked for, though the walk
    // measures them either way.
    if (!itinerar_)
        return;
    auto sklon = [&](double s, double d, const std::string& text) {
        // The length is rounded to three decimals of a km and shown in metres: 0.4567 km becomes
        // 0.457, shown as 457 m.
        return procenta(s) + " (v \xFAseku " + metry(platform::ZaokrouhliNaDesetiny(d, 3) * 1000) + ", " + text + ")";
    };
    radek(n[9], ObrazekSklonuNahoru,
          nastoupano_ > 0 ? sklon(sklonNahoru_, delkaSklonuNahoru_, textSklonuNahoru_) : "0 %", startSklonuNahoru_);
    radek(n[10], ObrazekSklonuDolu,
          sjeto_ > 0 ? sklon(sklonDolu_, delkaSklonuDolu_, textSklonuDolu_) : "0 %", startSklonuDolu_);
}

} // namespace

// Copies the settings unchanged; the lower limit on speeds is applied later, in the constructor of
// Pruchod.
TModelRychlosti ModelRychlosti(const TNastaveniRychlosti& n)
{
    TModelRychlosti m;
    m.PoRovine = n.PoRovine;
    m.ZpomaleMoveni = n.Zpomaleni;
    m.MinRychlost = n.MinRychlost;
    m.Zrychleni = n.Zrychleni;
    m.MaxRychlost = n.MaxRychlost;
    m.VlivUnavy = n.VlivUnavy;
    return m;
}

void VyplnItinerar(const TTrasa& trasa, std::vector<platform::TRadek>* itinerar,
                   const TNazvyKonstant& nazvy, const TModelRychlosti* rychlost,
                   std::vector<platform::TRadek>& statistika, bool nepojmenovane, bool autoNazev,
                   int zapisPolohy, TPrubeh* prubeh, int podil)
{
    Pruchod pruchod(trasa, itinerar, nazvy, rychlost, nepojmenovane, autoNazev, zapisPolohy);
    pruchod.projdi(prubeh, podil);
    pruchod.vyplnStatistiku(statistika);
}

// The variant driven by the program's settings: it always passes a speed model, so times are
// shown, and it turns automatic place names off in editing mode even when the setting is on.
void VyplnItinerar(const TTrasa& trasa, std::vector<platform::TRadek>* itinerar,
                   const TNazvyKonstant& nazvy, const TNastaveni& nastaveni, bool rezimUprav,
                   std::vector<platform::TRadek>& statistika, TPrubeh* prubeh, int podil)
{
    const TModelRychlosti model = ModelRychlosti(nastaveni.Rychlost);
    VyplnItinerar(trasa, itinerar, nazvy, &model, statistika, nastaveni.Itinerar.Nepojmenovane,
                  nastaveni.Itinerar.AutoNazev && !rezimUprav, nastaveni.Prostredi.ZapisPolohy, prubeh, podil);
}
