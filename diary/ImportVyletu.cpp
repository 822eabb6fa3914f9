// Adding trips from route and GPS files.
#include "diary/ImportVyletu.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>

#include "diary/Denik.h"
#include "diary/Zaokrouhleni.h"
#include "gps/Gps.h"
#include "gps/GpxCteni.h"
#include "gps/Kml.h"
#include "gps/Ozi.h"
#include "gps/StopaNaTrasu.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "platform/Cisla.h"
#include "platform/Soubor.h"

namespace fs = std::filesystem;

// The trip is written only after the conversion has given a route, so a null result leaves it as
// the caller passed it.
std::unique_ptr<TTrasa> TrasaZGpsSouboru(const fs::path& soubor, TVylet& vylet)
{
    TGpx gpx;
    const TTrack* stopa = PrvniStopa(gpx, soubor);
    // An empty track must leave here, because front() and back() below need at least one point.
    if (!stopa || stopa->empty())
        return nullptr;
    double maxRychlost = 0;
    std::unique_ptr<TTrasa> trasa = PrevedStopuNaTrasu(*stopa, 0, maxRychlost);
    if (!trasa)
        return nullptr;
    const TPlt& prvni = *stopa->front();
    const TPlt& posledni = *stopa->back();
    vylet.MaxRychlost = ZaokrouhliNa(maxRychlost, 10);
    vylet.CasOd = prvni.Cas;
    vylet.CasDo = posledni.Cas;
    vylet.Datum = prvni.Datum;
    // The elapsed time, stops included. A track whose first or last point has no date gives
    // none: the difference would count from the start of the calendar.
    vylet.CasJizdy = 0;
    // Dates count whole days and times are fractions of a day, so a ride from day 45000 at 0.75 to
    // day 45001 at 0.25 gives 0.5, twelve hours, across midnight. A last point earlier than the
    // first is held at 0, which also keeps the average speed from being computed.
    if (prvni.Datum != 0 && posledni.Datum != 0)
        vylet.CasJizdy = std::max(0.0, (posledni.Datum + posledni.Cas) - (prvni.Datum + prvni.Cas));
    return trasa;
}

// Each file passes the same steps: extension, reading, route, archive, diary. A step that fails
// notes the reason and goes on to the next file, and the unique_ptr then deletes the unfinished
// trip.
TVysledekPridaniVyletu PridejVyletyZeSouboru(TDenik& denik, const std::vector<fs::path>& soubory, const fs::path& slozkaMap,
                                       const TSpolecneUdajeVyletu& spolecne, TPrubeh* prubeh)
{
    TVysledekPridaniVyletu vysledek;
    // The highest ID is asked for once and then counted here. With 41 as the highest, three files
    // get 42, 43 and 44 even when the second gives no trip.
    int dalsi = denik.ZjistiNejvyssiID() + 1;
    for (const fs::path& f : soubory) {
        auto vylet = std::make_unique<TVylet>();
        vylet->ID = dalsi++;
        const std::string pripona = MalaPripona(f);
        const std::string clen = platform::formatInt(vylet->ID) + pripona;
        // The ID is read through the captured `vylet`, so this may be called only while the
        // pointer still owns the trip, before the release at the end.
        auto nepridan = [&](TChybaImportu chyba, std::string zprava = {}) {
            vysledek.Nepridane.push_back({f, vylet->ID, chyba, std::move(zprava)});
        };
        if (!JePlatnyClenVyletu(clen)) {
            nepridan(TChybaImportu::NeznamaPripona);
            continue;
        }
        vylet->Kolo = spolecne.Kolo;
        vylet->Pocasi = spolecne.Pocasi;
        vylet->Vitr = spolecne.Vitr;
        vylet->Text = spolecne.Popis;

        // These bytes are what goes into the archive; the route itself is read from the path.
        const std::optional<std::string> obsah = platform::readFile(f);
        if (!obsah) {
            nepridan(TChybaImportu::Necitelny);
            continue;
        }
        // The route is read before the file is stored, so that a file without one leaves no
        // member behind in the working archive.
        TOblast oblast; // holds the places and paths of a separate route, so it outlives the route
        std::unique_ptr<TTrasa> trasa;
        // Only the GPS branch hands the trip over to be filled; a separate route gives just the
        // route, and the trip's date and times are not touched here.
        if (pripona == ".t") {
            trasa = NactiSamostatnouTrasu(oblast, slozkaMap, f, true, true, prubeh, 90).trasa;
            if (prubeh)
                prubeh->NastavPozici(0);
        } else {
            trasa = TrasaZGpsSouboru(f, *vylet);
        }
        if (!trasa) {
            nepridan(TChybaImportu::BezTrasy);
            continue;
        }
        // The archive comes before the diary, so a trip whose file could not be stored never gets
        // into the list.
        const TVysledekDeniku ulozeni = denik.PridejClen(clen, *obsah);
        if (!ulozeni) {
            nepridan(TChybaImportu::Archiv, ulozeni.Chyba);
            continue;
        }
        vylet->UlozenySoubor = clen;
        vylet->Nazev = trasa->VratNazev(f);
        if (vylet->Datum == 0)
            vylet->Datum = std::floor(platform::now());
        vylet->Vzdalenost = ZaokrouhliNa(trasa->Delka, 10);
        // The riding time is in days, hence the 24: 30 km in 0.0625 of a day is 1.5 hours and
        // gives 20 km/h. The test also keeps a zero time out of the division.
        if (vylet->CasJizdy > 0)
            vylet->PrumernaRychlost = ZaokrouhliNa(vylet->Vzdalenost / (vylet->CasJizdy * 24), 10);
        vylet->Stoupani = ZaokrouhliNa(trasa->VratStoupani(), 10);
        vylet->Klesani = ZaokrouhliNa(trasa->VratKlesani(), 10);
        // The pointer must be noted before release(), after which `vylet` is null.
        vysledek.Pridane.push_back(vylet.get());
        denik.Pridej(vylet.release());
    }
    return vysledek;
}
