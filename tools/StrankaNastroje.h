// What the maintainer commands need to write a route's web page as the web page dialog does:
// the itinerary and statistics lists of the route, and the image export's renderers.
#pragma once
#include <QImage>
#include <vector>

#include "mapview/Piktogramy.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Trasa.h"
#include "platform/Kodovani.h"
#include "publishing/ExportObrazku.h"
#include "publishing/StrankaTrasy.h"
#include "route/Itinerar.h"
#include "settings/Nastaveni.h"

namespace webnastroje {

// The lists a page shows of one route, kept while the page is written.
struct TSeznamy {
    std::vector<platform::TRadek> itinerar, statistika;
    void Napln(const TTrasa& trasa, const TNazvyKonstant& nazvy, const TNastaveni& nastaveni)
    {
        itinerar.clear();
        VyplnItinerar(trasa, &itinerar, nazvy, nastaveni, false, statistika, nullptr, 0);
    }
    TTabulkaStranky Itinerar() const
    {
        TTabulkaStranky t{"LVItinerar", {}, &itinerar, &ILItinerar()};
        for (int c = 0; c < PocetSloupcuItinerare; ++c)
            t.Sloupce.push_back({platform::utf8ToCp1250(SloupceItinerare[c])});
        return t;
    }
    TTabulkaStranky Statistika() const
    {
        return {"LVStatistika", {{platform::utf8ToCp1250("Název")}, {"Hodnota"}}, &statistika, &ILStatistika()};
    }
};

// The renderers of the image export, as the web page dialog uses them.
inline void Kreslici(TObsahStranky& o, TStat* stat, const TNastaveni* nastaveni)
{
    TPodkladyObrazku z;
    z.Stat = stat;
    z.Obrazky = &ILItinerar();
    z.Nastaveni = nastaveni;
    o.KresliProfil = [z](const TTrasa& trasa, int sirka, int vyska) { return ProfilStranky(z, trasa, sirka, vyska); };
    o.KresliMapu = [z](const TTrasa& trasa, TOblast& oblast, int sirka, int vyska, int okraj) {
        return MapaStranky(z, trasa, oblast, sirka, vyska, okraj);
    };
}

} // namespace webnastroje
