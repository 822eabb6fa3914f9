// Row texts, the place filter and new IDs of the route-list dialog.
#include "route/RadkyTras.h"

#include <algorithm>
#include <cmath>

#include "model/Hrana.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "model/Trasa.h"

namespace {

bool Blizko(const TUzel& misto, double x, double y, int tolerance)
{
    // Coordinates go in as ZemDelka, then ZemSirka, so a shape point's x must pair with the former
    // and its y with the latter.
    return SpocitejVzdalenostKm(misto.ZemDelka, misto.ZemSirka, x, y) <= tolerance;
}

std::string Desetiny(double hodnota, char oddelovac, const char* jednotka)
{
    // Rounding comes before formatting, so 7.96 becomes 79.6, then 80, and prints as 8 without a
    // decimal.
    const double zaokrouhleno = std::round(hodnota * 10.0) / 10.0;
    std::string s;
    platform::appendGeneral(s, zaokrouhleno);
    if (oddelovac != '.')
        std::replace(s.begin(), s.end(), '.', oddelovac);
    return s + jednotka;
}

} // namespace

bool TrasaProtinaMisto(const TTrasa& trasa, const TUzel& misto, int toleranceKm)
{
    const std::vector<TUzel*> mista = MistaTrasy(trasa);
    // Places match by ID, not by address, and null entries are skipped; a negative tolerance also
    // ends here.
    if (toleranceKm <= 0)
        return std::any_of(mista.begin(), mista.end(), [&](const TUzel* u) { return u && u->ID == misto.ID; });
    // The loop below tests only the place each path leads to, so the start needs its own test.
    if (!mista.empty() && mista.front() && Blizko(misto, mista.front()->ZemDelka, mista.front()->ZemSirka, toleranceKm))
        return true;
    const std::vector<THrana*> cesty = CestyTrasy(trasa);
    for (size_t i = 0; i < cesty.size(); ++i) {
        // Path i leads to place i + 1; if that place is absent, only the path's shape is tested.
        const TUzel* cil = i + 1 < mista.size() ? mista[i + 1] : nullptr;
        if (cil && Blizko(misto, cil->ZemDelka, cil->ZemSirka, toleranceKm))
            return true;
        if (THrana* h = cesty[i])
            for (TBod* b = h->Tvar->VratPrvni(); b; b = h->Tvar->VratDalsi())
                if (Blizko(misto, b->x, b->y, toleranceKm))
                    return true;
    }
    return false;
}

std::string TextDelkyTrasy(double km, char oddelovac)
{
    return Desetiny(km, oddelovac, " km");
}

std::string TextStoupaniTrasy(double m, char oddelovac)
{
    // The test precedes rounding: 0.04 still yields a text, while zero, negative and NaN values
    // yield none.
    return m > 0 ? Desetiny(m, oddelovac, " m") : std::string();
}

int VratNoveID(TUkazateleNaTrasy& trasy)
{
    // Starting at -1 makes an empty list give 0; IDs 3, 7 and 5 give 8, leaving gaps unused.
    int nejvetsi = -1;
    for (TTrasa* t = trasy.VratPrvni(); t; t = trasy.VratDalsi())
        nejvetsi = std::max(nejvetsi, int(t->ID));
    return nejvetsi + 1;
}
