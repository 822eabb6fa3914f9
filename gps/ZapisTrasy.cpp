// The KML, KMZ and OziExplorer route writers: each file is built in memory and saved at once.
#include "gps/ZapisTrasy.h"

#include <optional>
#include <string>
#include <vector>

#include "gps/ExportOzi.h"
#include "model/Hrana.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"
#include "platform/Zip.h"
#include "model/Trasa.h"

namespace {

// Line end of both the KML lines and the OziExplorer lines.
constexpr const char* Konec = "\r\n";

struct TBodCary {
    double delka, sirka;
    std::optional<double> vyska; // a place's height; shape points have none
};

// The first place, then for each path its shape points towards the place at its end and that
// place; a path without its end place gives nothing.
std::vector<TBodCary> BodyTrasy(const TTrasa& trasa)
{
    // Places and paths run in parallel: path k leads from place k to place k + 1. Three places
    // joined by paths with 4 and 0 shape points give 1 + 4 + 1 + 0 + 1 = 7 points.
    const std::vector<TUzel*> uzly = MistaTrasy(trasa);
    const std::vector<THrana*> hrany = CestyTrasy(trasa);
    std::vector<TBodCary> body;
    if (!uzly.empty() && uzly.front())
        body.push_back({uzly.front()->ZemDelka, uzly.front()->ZemSirka, uzly.front()->Vyska});
    for (std::size_t k = 0; k < hrany.size(); ++k) {
        const TUzel* cil = k + 1 < uzly.size() ? uzly[k + 1] : nullptr;
        if (!cil)
            continue;
        // Shape points are counted from 1 in the direction of `cil`, so a path stored the other
        // way round still comes out in travel order. A missing path or shape only drops the points
        // between; the end place is added all the same, as a straight line.
        if (const THrana* h = hrany[k]; h && h->Tvar)
            for (int i = 1; i <= h->Tvar->VratPocet(); ++i)
                if (const TBod* b = h->VratBodVeSmeru(i, *h->Tvar, cil))
                    body.push_back({b->x, b->y, std::nullopt});
        body.push_back({cil->ZemDelka, cil->ZemSirka, cil->Vyska});
    }
    return body;
}

void radek(std::string& s, int tabulatory, const std::string& text)
{
    s.append(static_cast<std::size_t>(tabulatory), '\t');
    s += text;
    s += Konec;
}

// The text is CP1250 and is converted to UTF-8 before escaping. The tag name goes in as it stands,
// so it must be a valid XML name.
std::string prvek(const char* nazev, const std::string& textCp1250)
{
    return std::string("<") + nazev + ">" + EscapujXml(platform::cp1250ToUtf8(textCp1250)) + "</" + nazev + ">";
}

std::string Kml(const TTrasa& trasa, const std::filesystem::path& soubor)
{
    // The file name is turned into CP1250 because prvek converts its text from CP1250 back to
    // UTF-8; given UTF-8 directly, it would encode accented letters twice.
    const std::string nazev = trasa.Nazev.empty() ? platform::utf8ToCp1250(soubor.stem().string()) : trasa.Nazev;
    std::string s;
    radek(s, 0, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    radek(s, 0, "<kml xmlns=\"http://www.opengis.net/kml/2.2\">");
    radek(s, 1, "<Document>");
    radek(s, 2, prvek("name", "Sordana"));
    radek(s, 2, prvek("description", WebProgramu));
    // The id must match the "#pstyle" in the placemark's styleUrl, or the line loses its width.
    radek(s, 2, "<Style id=\"pstyle\">");
    radek(s, 3, "<LineStyle>");
    radek(s, 4, "<width>2</width>");
    radek(s, 3, "</LineStyle>");
    radek(s, 2, "</Style>");
    radek(s, 2, "<Placemark>");
    radek(s, 3, prvek("name", nazev));
    radek(s, 3, prvek("description", trasa.Text));
    radek(s, 3, "<styleUrl>#pstyle</styleUrl>");
    radek(s, 3, "<LineString>");
    radek(s, 4, "<extrude>0</extrude>");
    radek(s, 4, "<tessellate>1</tessellate>");
    // Together with the 0 written as each point's altitude this lays the line on the ground; the
    // places' heights do not go into the KML.
    radek(s, 4, "<altitudeMode>relativeToGround</altitudeMode>");
    radek(s, 4, "<coordinates>");
    // A KML tuple is longitude, latitude, altitude, joined by commas without spaces, because white
    // space separates one tuple from the next. Here the line breaks and tabs do that.
    for (const TBodCary& b : BodyTrasy(trasa)) {
        std::string t;
        platform::appendGeneral(t, b.delka);
        t += ',';
        platform::appendGeneral(t, b.sirka);
        t += ",0";
        radek(s, 4, t);
    }
    radek(s, 4, "</coordinates>");
    radek(s, 3, "</LineString>");
    radek(s, 2, "</Placemark>");
    radek(s, 1, "</Document>");
    radek(s, 0, "</kml>");
    return s;
}

} // namespace

// Soubor is filled in before the write, so the result names the file on failure too.
TVysledekZapisuGpx UlozSoubor(const std::filesystem::path& soubor, const std::string& obsah)
{
    TVysledekZapisuGpx r;
    r.Soubor = soubor;
    std::string chyba;
    if (!platform::writeFileAtomic(soubor, obsah, &chyba)) {
        r.Chyba = "the file " + soubor.string() + " could not be written: " + chyba;
        return r;
    }
    r.Ok = true;
    return r;
}

TVysledekZapisuGpx UlozDoKml(const TTrasa& trasa, const std::filesystem::path& soubor)
{
    // The final name is made first, since it is both the file written and the source of the
    // placemark's name for an unnamed route.
    const std::filesystem::path jmeno = JmenoSPriponou(soubor, ".kml");
    return UlozSoubor(jmeno, Kml(trasa, jmeno));
}

TVysledekZapisuGpx UlozDoKmz(const TTrasa& trasa, const std::filesystem::path& soubor)
{
    TVysledekZapisuGpx r;
    r.Soubor = JmenoSPriponou(soubor, ".kmz");
    std::string chyba;
    // The archive is written straight to its final name by zapisZip, not through UlozSoubor, so
    // the failure message is put together here in the same form.
    if (!platform::zapisZip(r.Soubor, {{"doc.kml", Kml(trasa, r.Soubor)}}, chyba)) {
        r.Chyba = "the file " + r.Soubor.string() + " could not be written: " + chyba;
        return r;
    }
    r.Ok = true;
    return r;
}

// `pocet` must equal the number of PridejBodPlt lines that follow. The third line declares feet,
// which is why the heights go through PrevedVyskuProOzi.
std::string HlavickaPlt(std::size_t pocet)
{
    return std::string("OziExplorer Track Point File Version 2.1") + Konec + "WGS 84" + Konec + "Altitude is in Feet" +
           Konec + "Reserved 3" + Konec + "0,2,255,Sordana " + WebProgramu + " ,0,0,2,8421376" + Konec +
           std::to_string(pocet) + Konec;
}

// Appends one line to `s`, so a whole track can be built in one string. Latitude comes first here,
// the reverse of the KML order. Passing `zacatek` as true again later in the file would start
// another segment and break the line there.
void PridejBodPlt(std::string& s, double sirka, double delka, bool zacatek, std::optional<double> vyska)
{
    s += PrevedSouradniciProOzi(sirka);
    s += ',';
    s += PrevedSouradniciProOzi(delka);
    s += zacatek ? ",1," : ",0,";
    s += vyska ? PrevedVyskuProOzi(*vyska) : std::string(" -777.0");
    s += ", 0.0000000,,";
    s += Konec;
}

TVysledekZapisuGpx UlozDoPlt(const TTrasa& trasa, const std::filesystem::path& soubor)
{
    // The points are collected before anything is written because the header states their count. A
    // route without places still gives a file, with a count of 0 and no point lines.
    const std::vector<TBodCary> body = BodyTrasy(trasa);
    std::string s = HlavickaPlt(body.size());
    bool prvni = true;
    for (const TBodCary& b : body) {
        PridejBodPlt(s, b.sirka, b.delka, prvni, b.vyska);
        prvni = false;
    }
    return UlozSoubor(JmenoSPriponou(soubor, ".plt"), s);
}

TVysledekZapisuGpx UlozTrasuJako(const TTrasa& trasa, const std::filesystem::path& soubor, int format,
                                 const TVolbyGpx& volby, const TNazvyKonstant& nazvy, const TSluzbaVysek* sluzba)
{
    // Only GPX uses `volby`, `nazvy` and `sluzba`; the other formats ignore them.
    switch (format) {
    case FormatGpx: return UlozDoGpx(trasa, soubor, volby, nazvy, sluzba);
    case FormatKml: return UlozDoKml(trasa, soubor);
    case FormatKmz: return UlozDoKmz(trasa, soubor);
    case FormatPlt: return UlozDoPlt(trasa, soubor);
    // Writes the list of places without the paths; trasa.Uzly must not be null here.
    case FormatWpt: return UlozMistaDoWpt(*trasa.Uzly, soubor);
    // Nothing is written, and Soubor stays empty in the result.
    default: {
        TVysledekZapisuGpx r;
        r.Chyba = "unknown format";
        return r;
    }
    }
}
