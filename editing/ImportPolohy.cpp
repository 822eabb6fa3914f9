// Reading a position or an outline from the GPS files the editing dialogs import.
#include "editing/ImportPolohy.h"

#include <memory>
#include <string>

#include "gps/ImportCest.h"
#include "gps/ImportMist.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Tridy.h"
#include "model/Uzel.h"

namespace fs = std::filesystem;

namespace {

// Turns a GPS file into one position or one outline. The lower-cased extension picks a reader, the
// reader fills a temporary list, and the coordinates are copied out before that list is emptied.
// The path formats share one dispatch function and one owner that clears the paths at scope end.
// An outline is gathered aside first, so the caller's own is replaced only once a new one with
// points is ready.
std::string pripona(const fs::path& soubor)
{
    std::string p = soubor.extension().string();
    // Only A to Z are folded, independent of the locale: ".GPX" becomes ".gpx".
    for (char& c : p)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return p;
}

// The paths of a file of one of the path readers' kinds; false for another extension.
bool nactiCesty(const fs::path& soubor, const std::string& p, TUkazateleNaHrany& hrany)
{
    TVolbyImportuCest v;
    v.Orezat = false;
    if (p == ".plt")
        NactiCestyZPlt(hrany, soubor, v);
    else if (p == ".txt")
        NactiCestyZTxt(hrany, soubor, v);
    else if (p == ".kml")
        NactiCestyZKml(hrany, soubor, v);
    else if (p == ".kmz")
        NactiCestyZKmz(hrany, soubor, v);
    else if (p == ".gpx")
        NactiCestyZGpx(hrany, soubor, v);
    else
        return false;
    return true;
}

// Owns the paths the readers made.
struct TNoveCesty {
    TUkazateleNaHrany hrany;
    // Runs on early returns too, so pointers to the paths or their points must not outlive the
    // struct.
    ~TNoveCesty() { hrany.SmazVse(); }
};

} // namespace

std::optional<TPolohaZeSouboru> PolohaZeSouboru(const fs::path& soubor, bool prvni)
{
    const std::string p = pripona(soubor);
    if (p == ".gps") {
        TBody body;
        NactiBodyZGps(body, soubor, true);
        const auto b = body.Body();
        if (b.empty())
            return std::nullopt;
        const TBod* bod = prvni ? b.front() : b.back();
        return TPolohaZeSouboru{bod->x, bod->y, std::nullopt};
    }
    if (p == ".wpt") {
        TUkazateleNaUzly mista;
        NactiMistaZWpt(mista, soubor, {}, {}, TNazvyKonstant::Vestavene());
        std::optional<TPolohaZeSouboru> v;
        if (mista.VratPocet() > 0) {
            const TUzel* u = prvni ? mista.Polozky().front() : mista.Polozky().back();
            v = TPolohaZeSouboru{u->ZemDelka, u->ZemSirka, u->Vyska};
        }
        // v already holds copies of the values; u points into this list and must not be used from
        // here on.
        mista.SmazVse();
        return v;
    }
    TNoveCesty c;
    // The reader has to run before the count is tested; a file that gave no path shows up here as
    // an empty list.
    if (!nactiCesty(soubor, p, c.hrany) || c.hrany.VratPocet() == 0)
        return std::nullopt;
    const THrana* h = c.hrany.VratPrvni();
    const auto tvar = h->Tvar->Body();
    if (tvar.empty())
        return std::nullopt;
    const TBod* bod = prvni ? tvar.front() : tvar.back();
    TPolohaZeSouboru v{bod->x, bod->y, std::nullopt};
    const auto profil = h->Profil->Body();
    // A profile point keeps its height in y. Without a profile the height stays unset instead of
    // becoming 0.
    if (!profil.empty())
        v.Vyska = (prvni ? profil.front() : profil.back())->y;
    return v;
}

bool TvarZeSouboru(const fs::path& soubor, TBody& tvar)
{
    const std::string p = pripona(soubor);
    TBody nove;
    if (p == ".gps") {
        NactiBodyZGps(nove, soubor, true);
    } else {
        TNoveCesty c;
        if (!nactiCesty(soubor, p, c.hrany) || c.hrany.VratPocet() == 0)
            return false;
        // These points go away with c at the end of the block, hence the copy by value.
        for (const TBod* b : c.hrany.VratPrvni()->Tvar->Body())
            nove.Pridej(b->x, b->y);
    }
    // Tested before the caller's outline is emptied, which keeps it unchanged on failure.
    if (nove.Body().empty())
        return false;
    tvar.SmazVse();
    for (const TBod* b : nove.Body())
        tvar.Pridej(b->x, b->y);
    return true;
}
