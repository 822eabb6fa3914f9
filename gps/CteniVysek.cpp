/*
 * Fills in the heights a reader could not take from its file and converts number texts. All
 * missing heights go out in one request.
 */
#include "gps/CteniVysek.h"

#include <cmath>
#include <memory>
#include <optional>

#include "gps/CteniSouboru.h"
#include "gps/Vysky.h"
#include "platform/Cisla.h"

void DoplnVysky(const std::vector<TPlt*>& bezVysky, const TSluzbaVysek* sluzba, TVysledekGpx& r)
{
    if (sluzba && !bezVysky.empty()) {
        // NaN marks a height the service leaves unanswered; those points keep 0.
        TVyskySrtm pozadavky;
        pozadavky.reserve(bezVysky.size());
        for (TPlt* p : bezVysky) {
            p->Vyska = std::nan("");
            // The request holds addresses inside the point, so the points must not move until the
            // service call returns.
            pozadavky.push_back({&p->ZemDelka, &p->ZemSirka, &p->Vyska});
        }
        const TVysledekVysek v = NactiVyskySrtm(pozadavky, *sluzba);
        if (!v.Ok)
            r.ChybaVysek = v.Chyba;
    }
    // Runs after a failed request too, so no NaN stays in a point.
    for (TPlt* p : bezVysky)
        if (!sluzba || std::isnan(p->Vyska)) {
            p->Vyska = 0;
            r.BezVysky.push_back(p);
        }
}

bool CtiCislo(const std::string& text, double& cil, std::string& chyba)
{
    const std::optional<double> v = platform::parseDouble(text);
    if (!v) {
        chyba = AnglickyTextChyby({zpravy_gps::NeniCislo, Vynatek(text)});
        return false;
    }
    // `cil` is written only on success.
    cil = *v;
    return true;
}
