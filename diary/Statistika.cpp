// The diary statistics' aggregation.
#include "diary/Statistika.h"

#include "diary/Denik.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"

// One pass over the trips finds each trip's period key, drops trips outside the chosen range or
// bike, and adds the rest into that period's array. Plain sums go straight to slot 2; a mean
// gathers its weight in slot 1 and the weighted quantity in slot 2. The division waits until all
// trips are in, because averaging the trips' own means would ignore how long each one was.
std::map<int, THodnotyObdobi> SpoctiStatistiku(const TDenik& denik, const TNastaveniStatistiky& n)
{
    std::map<int, THodnotyObdobi> obdobi;
    const QString kolo = platform::cp1250ToQString(n.Kolo).toLower();
    for (const auto& vp : denik.Vylety) {
        const TVylet& v = *vp;
        const platform::TRozlozeni d = platform::decode(v.Datum);
        int klic = d.rok;
        switch (n.Rezim) {
        case TRezimStatistiky::Celkova:
            // The cut repeats in every year: with Den0 15 and Mesic0 6, a trip of 15 June counts
            // and one of 16 June does not.
            if (n.KDatu && (d.mesic > n.Mesic0 || (d.mesic == n.Mesic0 && d.den > n.Den0)))
                continue;
            break;
        case TRezimStatistiky::Rocni:
            if (d.rok != n.Rok)
                continue;
            klic = d.mesic;
            break;
        case TRezimStatistiky::Mesicni:
            if (d.rok != n.Rok || d.mesic != n.Mesic)
                continue;
            klic = d.den;
            break;
        }
        if (!kolo.isEmpty() && platform::cp1250ToQString(v.Kolo).toLower() != kolo)
            continue;
        // Indexing creates a zeroed entry for a new key, so it must come after all the filters, or
        // periods without a counted trip would appear.
        THodnotyObdobi& o = obdobi[klic];
        o[0] += static_cast<float>(v.Vzdalenost);
        // CasJizdy is in days: 0.5 gives 12 hours or 720 minutes.
        const double hodiny = v.CasJizdy * 24, minuty = v.CasJizdy * 24 * 60;
        auto suma = [&](double hodnota) {
            if (hodnota > 0)
                o[2] += static_cast<float>(hodnota);
        };
        // A trip lacking the value or the riding time adds no weight either, so it cannot pull the
        // mean down. 30 minutes at 80 and 90 minutes at 100 give 11400 / 120 = 95.
        auto vazene = [&](double hodnota) {
            if (hodnota > 0 && v.CasJizdy > 0) {
                o[1] += static_cast<float>(minuty);
                o[2] += static_cast<float>(minuty * hodnota);
            }
        };
        switch (n.Graf) {
        case 1:
            // The weight is the time implied by distance and speed, not CasJizdy: 30 km at 15 km/h
            // and 30 km at 30 km/h give 60 / 3 = 20 km/h.
            if (v.PrumernaRychlost > 0 && v.Vzdalenost > 0) {
                o[1] += static_cast<float>(v.Vzdalenost / v.PrumernaRychlost);
                o[2] += static_cast<float>(v.Vzdalenost);
            }
            break;
        case 2: suma(hodiny); break;
        case 3: suma(v.Stoupani); break;
        case 4: suma(v.Klesani); break;
        case 5: suma(v.Energie); break;
        case 6: vazene(v.Kadence); break;
        case 7: vazene(v.PrumernyTep); break;
        case 8: suma(v.CasNizkyTep * 24); break;
        case 9: suma(v.CasStredniTep * 24); break;
        case 10: suma(v.CasVysokyTep * 24); break;
        default: break;
        }
    }
    if (n.Prumer())
        for (auto& [klic, o] : obdobi)
            if (o[1] > 0)
                o[3] = o[2] / o[1];
    return obdobi;
}
