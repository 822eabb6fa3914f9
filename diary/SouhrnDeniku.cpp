// The diary summary.
#include "diary/SouhrnDeniku.h"

#include <cmath>

#include "diary/Denik.h"
#include "diary/Zaokrouhleni.h"
#include "platform/Cisla.h"

namespace {

std::string Desetiny(double v) { return platform::formatGeneral(ZaokrouhliNa(v, 10)); }

// The whole part of the value rounded to hundredths.
long long CelaCast(double v) { return static_cast<long long>(std::trunc(ZaokrouhliNa(v, 100))); }

// The count with the word for 1, for 2 to 4 and for 5 and more.
std::string SPocet(long long n, const char* jeden, const char* dva, const char* pet)
{
    // Zero takes the third form, and so does 22, since only 2 to 4 themselves take the second.
    return platform::formatInt(n) + " " + (n == 1 ? jeden : n >= 2 && n <= 4 ? dva : pet);
}

std::string Prumer(double soucet, double vaha, const char* jednotka)
{
    // Without any weight the text is "0" with the unit, which avoids a division by zero.
    return (vaha > 0 ? Desetiny(soucet / vaha) : std::string("0")) + jednotka;
}

} // namespace

std::string VratTextDoby(double h)
{
    // Without this an exact zero would leave every part out and give an empty text.
    if (h == 0)
        return "0 minut";
    // Each part is taken from what the larger ones leave: 26.25 hours give 1 day, then 2 hours,
    // then 1575 - 1440 - 120 = 15 minutes. Rounding to hundredths before cutting makes a sum of
    // 2.9999999 hours count as 3.
    const long long d = CelaCast(h / 24);
    const long long r = CelaCast(h - 24.0 * double(d));
    const long long m = CelaCast(60 * h - 1440.0 * double(d) - 60.0 * double(r));
    std::string t;
    auto pridej = [&](std::string cast) {
        if (!t.empty())
            t += ", ";
        t += cast;
    };
    if (d > 0)
        pridej(SPocet(d, "den", "dny", "dn\xED"));
    if (r > 0)
        pridej(SPocet(r, "hodina", "hodiny", "hodin"));
    if (m > 0)
        pridej(SPocet(m, "minuta", "minuty", "minut"));
    return t;
}

std::string VratTextVysky(double x)
{
    // Exactly 1000 stays in metres; 1234 becomes 1.2 km.
    return x > 1000 ? Desetiny(x / 1000) + " km" : Desetiny(x) + " m";
}

std::string VratTextEnergie(double x)
{
    // The largest unit is tested first, because such a value would pass the MJ test as well.
    if (x > 1000000)
        return Desetiny(x / 1000000) + " GJ";
    if (x > 1000)
        return Desetiny(x / 1000) + " MJ";
    return Desetiny(x) + " kJ";
}

TSouhrnDeniku SpocitejSouhrnDeniku(const TDenik& denik, const std::optional<TRozsahDat>& rozsah)
{
    TSouhrnDeniku s;
    double D = 0, H = 0, C = 0, S = 0, E = 0, L = 0, M = 0, V = 0, K = 0, Kt = 0, P = 0, Pt = 0;
    for (const auto& vp : denik.Vylety) {
        const TVylet& v = *vp;
        // Both ends belong to the range; without a range every trip counts.
        if (rozsah && (v.Datum < rozsah->Od || v.Datum > rozsah->Do))
            continue;
        ++s.Pocet;
        D += v.Vzdalenost;
        // Times are stored in days and summed in hours, so distance over time is km/h directly. 30
        // km in 1 hour and 10 km in 2 hours give 40 / 3 = 13.3, not the mean of the two speeds.
        H += v.CasJizdy * 24;
        C += v.Stoupani;
        S += v.Klesani;
        E += v.Energie;
        L += v.CasNizkyTep * 24;
        M += v.CasStredniTep * 24;
        V += v.CasVysokyTep * 24;
        const double minut = v.CasJizdy * 24 * 60;
        // A trip without a cadence adds neither to the sum nor to the weight, so it does not pull
        // the mean down. 80 over 60 minutes and 90 over 120 give 15600 / 180 = 86.7. The pulse
        // below has its own weight for the same reason.
        if (v.Kadence > 0) {
            K += v.Kadence * minut;
            Kt += minut;
        }
        if (v.PrumernyTep > 0) {
            P += v.PrumernyTep * minut;
            Pt += minut;
        }
    }
    s.Vzdalenost = Desetiny(D) + " km";
    s.Rychlost = Prumer(D, H, " km/h");
    s.Cas = VratTextDoby(H);
    s.Nastoupano = VratTextVysky(C);
    s.Sjeto = VratTextVysky(S);
    s.Energie = VratTextEnergie(E);
    s.Kadence = Prumer(K, Kt, " \x9Al\xE1pnut\xED/min");
    s.Tep = Prumer(P, Pt, " tep\xF9/min");
    s.NizkyTep = VratTextDoby(L);
    s.StredniTep = VratTextDoby(M);
    s.VysokyTep = VratTextDoby(V);
    return s;
}
