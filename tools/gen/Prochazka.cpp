// The sample walk over a generated area.
#include "Prochazka.h"

#include <unordered_set>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Trasa.h"

namespace gen {

// Builds the walk greedily: each step scores the paths from the current place to unvisited places
// and follows the best one. A step is not taken back, so a dead end ends the walk before `useku`
// legs, and without a start place the route stays empty.
std::unique_ptr<TTrasa> prochazka(TOblast& o, int useku)
{
    auto t = std::make_unique<TTrasa>();
    TUzel* u = o.Uzly->NajdiNejblizsi((o.Zapad + o.Vychod) / 2, (o.Sever + o.Jih) / 2);
    if (!u)
        return t;
    t->PridejStart(u);
    std::unordered_set<const TUzel*> navstivene{u};
    for (int i = 0; i < useku; ++i) {
        THrana* nejlepsi = nullptr;
        int body = -1;
        for (THrana* h : u->Hrany()) {
            const TUzel* dalsi = h->Uzel1 == u ? h->Uzel2 : h->Uzel1;
            if (!dalsi || navstivene.count(dalsi))
                continue;
            // The weights rank the criteria strictly: markings alone (4) beat a small path with a
            // shape (2 + 1 = 3).
            const int b = (h->SeznamPesi.VratPocet() > 0 ? 4 : 0) +
                          (h->Typ >= 1 && h->Typ <= 4 ? 2 : 0) +
                          (h->Tvar && h->Tvar->VratPocet() > 0 ? 1 : 0);
            if (b > body) {
                body = b;
                nejlepsi = h;
            }
        }
        if (!nejlepsi)
            break;
        u = nejlepsi->Uzel1 == u ? nejlepsi->Uzel2 : nejlepsi->Uzel1;
        navstivene.insert(u);
        t->PridejCestu(nejlepsi, u);
    }
    return t;
}

} // namespace gen
