// The route commands' new orders of the passing places.
#include "route/PrikazyTrasy.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "model/Trasa.h"

std::vector<int> PoradiUzavreni(const std::vector<TUzel*>& pruchozi)
{
    std::vector<int> v(pruchozi.size());
    std::iota(v.begin(), v.end(), 0);
    if (!pruchozi.empty() && pruchozi.front() != pruchozi.back())
        v.push_back(0);
    return v;
}

std::vector<int> PoradiOkruhu(const std::vector<TUzel*>& pruchozi, int k)
{
    std::vector<int> v = PoradiUzavreni(pruchozi);
    if (k <= 0 || k >= int(v.size()))
        return v;
    // Drop the first item (the loop's closing copy stays at the end), move the k - 1 items before
    // the chosen one behind it, then close the loop at the new first item.
    v.erase(v.begin());
    std::rotate(v.begin(), v.begin() + (k - 1), v.end());
    v.push_back(v.front());
    return v;
}

std::vector<int> PoradiZpet(const TTrasa& trasa, const std::vector<TUzel*>& pruchozi)
{
    const std::vector<TUzel*> mista = MistaTrasy(trasa);
    int k = 0;
    // The route's last place is where the way back starts, so it is not counted.
    for (size_t i = 0; i + 1 < mista.size(); ++i)
        if (k < int(pruchozi.size()) && mista[i] && mista[i] == pruchozi[size_t(k)])
            ++k;
    if (k == 0)
        return {};
    std::vector<int> v(pruchozi.size());
    std::iota(v.begin(), v.end(), 0);
    for (int j = k - 1; j >= 0; --j)
        v.push_back(j);
    return v;
}

TNastaveniHledani NastaveniHledani(const TNastaveniTrasy& t, bool uzkyRozsah)
{
    TNastaveniHledani n;
    n.typy = std::span<const bool>(t.Typ.data(), 12);
    n.znaceni = std::span<const bool>(t.Znaceni.data(), 12);
    n.jenZnacene = t.PouzeZnaceneCesty;
    n.preference = t.Preference;
    n.sila = t.SilaPreference;
    n.zakaz = t.Zakaz;
    n.uzkyRozsah = uzkyRozsah;
    return n;
}
