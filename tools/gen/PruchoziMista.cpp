// Passing places over a generated area: three places of the sample walk.
#include "tools/gen/PruchoziMista.h"

#include "model/Trasa.h"
#include "tools/gen/Prochazka.h"

namespace gen {

std::vector<TUzel*> triPruchoziMista(TOblast& oblast, int useku)
{
    const std::unique_ptr<TTrasa> t = prochazka(oblast, useku);
    const std::vector<TUzel*> mista = MistaTrasy(*t);
    if (mista.size() < 3)
        return mista;
    return {mista.front(), mista[mista.size() / 2], mista.back()};
}

} // namespace gen
