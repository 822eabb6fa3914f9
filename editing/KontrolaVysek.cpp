// The elevation reviews of place heights and of path lengths and profiles.
#include "editing/KontrolaVysek.h"

#include <cmath>
#include <limits>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"

namespace {

// Compares an area's stored heights, path lengths and profiles with values from the elevation
// service. Both comparisons build all their rows first with unknown heights as NaN, hand the
// service pointers straight into those rows, and then count the rows still holding NaN. The row
// vectors must therefore not grow between building the requests and the end of the call. Rows keep
// raw pointers to the area's places and paths, which have to outlive them. A path changes only
// when NahradCestu copies its row back.
constexpr int DruhZnamky = 81;
constexpr double Nezname = std::numeric_limits<double>::quiet_NaN();

// Half away from zero to 3 decimals, as the program rounds everywhere.
double Na3(double v)
{
    // The half is added away from zero before cutting: 1.2346 gives 1235.1, cut to 1235, so 1.235;
    // -1.2346 gives -1.235.
    const double krok = 0.001;
    return v >= 0 ? std::trunc(v / krok + 0.5) * krok : std::trunc(v / krok - 0.5) * krok;
}

} // namespace

double TRadekVyskyMista::Rozdil() const { return std::fabs(Misto->Vyska - NovaVyska); }

TPorovnaniVysek PorovnejVyskyMist(TOblast& oblast, const TSluzbaVysek& sluzba, const std::function<void(int)>& prubeh)
{
    TPorovnaniVysek p;
    for (TUzel* u = oblast.Uzly->VratPrvni(); u; u = oblast.Uzly->VratDalsi())
        if (u->Druh != DruhZnamky)
            p.Radky.push_back({u, Nezname, false});
    // The heights are asked into the rows themselves: a height the service does not give stays
    // unknown, not 0.
    TVyskySrtm pozadavky;
    pozadavky.reserve(p.Radky.size());
    for (TRadekVyskyMista& r : p.Radky)
        pozadavky.push_back({&r.Misto->ZemDelka, &r.Misto->ZemSirka, &r.NovaVyska});
    if (!pozadavky.empty()) {
        const TVysledekVysek v = NactiVyskySrtm(pozadavky, sluzba, prubeh);
        if (!v.Ok)
            p.Chyba = v.Chyba;
    }
    for (TRadekVyskyMista& r : p.Radky) {
        // Done after a failed call as well, so a row whose height did arrive still counts as
        // known.
        r.Zjisteno = !std::isnan(r.NovaVyska);
        if (!r.Zjisteno)
            ++p.Nezjistenych;
    }
    return p;
}

// Changes this row alone; the count of unknown rows in the comparison it came from stays as it
// was.
void ObnovVyskuMista(TRadekVyskyMista& radek, const TSluzbaVysek& sluzba)
{
    const auto v = NactiVyskuSrtm(radek.Misto->ZemDelka, radek.Misto->ZemSirka, sluzba);
    radek.Zjisteno = v.has_value();
    radek.NovaVyska = v ? *v : Nezname;
}

std::string TRadekCesty::NovaDelkaText() const { return platform::formatGeneral(NovaDelka); }

std::string TRadekCesty::NovyProfilText() const
{
    if (!Zjisteno)
        return std::string();
    return const_cast<TBody&>(NovyProfil).PrevedNaText();
}

std::string TextProfilu(THrana& cesta) { return cesta.Profil->PrevedNaText(); }

TPorovnaniCest PorovnejCesty(TOblast& oblast, int koeficientProcent, const TSluzbaVysek& sluzba,
                             const std::function<void(int)>& prubeh)
{
    TPorovnaniCest p;
    // A coefficient of 5 gives 1.05, so a leg of 2 km counts as 2.1 km.
    const double c = 1 + koeficientProcent / 100.0;
    for (THrana* h = oblast.Hrany->VratPrvni(); h; h = oblast.Hrany->VratDalsi()) {
        TRadekCesty r;
        r.Cesta = h;
        const TUzel* u1 = h->VratUzel(1);
        const TUzel* u2 = h->VratUzel(2);
        double x = u1 ? u1->ZemDelka : 0;
        double y = u1 ? u1->ZemSirka : 0;
        double L = 0;
        r.NovyProfil.Rezervuj(static_cast<std::size_t>(h->Tvar->VratPocet()));
        for (const TBod* b : h->Tvar->Body()) {
            // L itself stays unrounded and only the stored values are rounded, so rounding errors
            // do not add up along the path.
            L += SpocitejVzdalenostKm(x, y, b->x, b->y) * c;
            r.NovyProfil.Pridej(Na3(L), Nezname);
            x = b->x;
            y = b->y;
        }
        // The last leg enters the length but not the profile, which has no point for end place 2.
        if (u2)
            L += SpocitejVzdalenostKm(x, y, u2->ZemDelka, u2->ZemSirka) * c;
        r.NovaDelka = Na3(L);
        p.Radky.push_back(std::move(r));
    }
    // The rows stand in their vector now: the requests point into their own profiles, whose
    // points were reserved above and do not move.
    TVyskySrtm pozadavky;
    for (TRadekCesty& r : p.Radky) {
        std::size_t i = 0;
        for (TBod* b : r.NovyProfil.Body()) {
            // Profile and shape points match by index, because exactly one profile point was added
            // per shape point.
            const TBod* tvar = r.Cesta->Tvar->Body()[i++];
            pozadavky.push_back({&tvar->x, &tvar->y, &b->y});
        }
    }
    if (!pozadavky.empty()) {
        const TVysledekVysek v = NactiVyskySrtm(pozadavky, sluzba, prubeh);
        if (!v.Ok)
            p.Chyba = v.Chyba;
    }
    for (TRadekCesty& r : p.Radky) {
        // A path without shape points has no height to miss: it keeps Zjisteno true and can be
        // replaced, with an empty profile.
        for (const TBod* b : r.NovyProfil.Body())
            if (std::isnan(b->y))
                r.Zjisteno = false;
        if (!r.Zjisteno)
            ++p.Nezjistenych;
    }
    return p;
}

bool NahradCestu(TRadekCesty& r)
{
    if (!r.Zjisteno)
        return false;
    // Profile and length are replaced together, since the profile's distances were measured with
    // the same coefficient as the length.
    r.Cesta->Profil->SmazVse();
    for (const TBod* b : r.NovyProfil.Body())
        r.Cesta->Profil->Pridej(b->x, b->y);
    r.Cesta->Delka = r.NovaDelka;
    return true;
}
