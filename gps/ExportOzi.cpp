// OziExplorer exports of an area's paths, objects and places; each file is built in memory.
#include "gps/ExportOzi.h"

#include <cstdio>
#include <string>

#include "gps/ZapisTrasy.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"

namespace {

// The selector packs type and kind into one number: 3 picks line objects of kind 3, 17 picks
// surface objects of kind 2 (17 - 15), and 37 picks labels of any kind. A number outside 0 to 37
// picks nothing.
bool vybrany(const TEntita& e, int vyber)
{
    if (vyber >= 0 && vyber <= 14)
        return e.Typ == TypLinie && e.Druh == vyber;
    if (vyber >= 15 && vyber <= 36)
        return e.Typ == TypPlocha && e.Druh == vyber - 15;
    return vyber == 37 && e.Typ == TypNapis;
}

// UTF-8 and escaped for XML, from the model's code page.
std::string textGpx(const std::string& cp1250) { return EscapujXml(platform::cp1250ToUtf8(cp1250)); }

// Leaves the rtept element open, so the caller must add its children, if any, and the closing tag.
void bodGpx(std::string& s, double sirka, double delka)
{
    s += "  <rtept lat=\"";
    PridejDesetinne(s, sirka);
    s += "\" lon=\"";
    PridejDesetinne(s, delka);
    s += "\">";
}

void mistoGpx(std::string& s, const TUzel& u)
{
    bodGpx(s, u.ZemSirka, u.ZemDelka);
    s += "<ele>";
    PridejDesetinne(s, u.Vyska);
    s += "</ele><name>" + textGpx(u.VratNazev()) + "</name></rtept>\r\n";
}

} // namespace

TVysledekZapisuGpx UlozCestyDoPlt(TUkazateleNaHrany& cesty, const std::filesystem::path& soubor)
{
    // The points are built before the header because the header needs their count, known only
    // after the loop.
    std::string body;
    std::size_t pocet = 0;
    for (THrana* h = cesty.VratPrvni(); h; h = cesty.VratDalsi()) {
        const TUzel* a = h->VratUzel(1);
        const TUzel* b = h->VratUzel(2);
        // A path lacking an end place is skipped before anything is added, so the text and the
        // count stay in step.
        if (!a || !b)
            continue;
        PridejBodPlt(body, a->ZemSirka, a->ZemDelka, true, a->Vyska);
        if (h->Tvar)
            for (const TBod* p = h->Tvar->VratPrvni(); p; p = h->Tvar->VratDalsi()) {
                // Shape points keep longitude in x and latitude in y, so y is passed first. They
                // have no height of their own.
                PridejBodPlt(body, p->y, p->x, false, std::nullopt);
                ++pocet;
            }
        PridejBodPlt(body, b->ZemSirka, b->ZemDelka, false, b->Vyska);
        // Counts the two end places: a path with 3 shape points adds 3 + 2 = 5.
        pocet += 2;
    }
    return UlozSoubor(JmenoSPriponou(soubor, ".plt"), HlavickaPlt(pocet) + body);
}

TVysledekZapisuGpx UlozObjektyDoPlt(TUkazateleNaEntity& objekty, const std::filesystem::path& soubor, int vyber)
{
    std::string body;
    std::size_t pocet = 0;
    for (TEntita* e = objekty.VratPrvni(); e; e = objekty.VratDalsi()) {
        if (!vybrany(*e, vyber))
            continue;
        // Only the first point of each object carries the mark that starts a segment; without it
        // the object would run on from the one before. An object with no points adds neither text
        // nor count.
        bool prvni = true;
        for (const TBod* p = e->Body->VratPrvni(); p; p = e->Body->VratDalsi()) {
            PridejBodPlt(body, p->y, p->x, prvni, std::nullopt);
            prvni = false;
            ++pocet;
        }
    }
    return UlozSoubor(JmenoSPriponou(soubor, ".plt"), HlavickaPlt(pocet) + body);
}

TVysledekZapisuGpx UlozMistaDoWpt(TUkazateleNaUzly& mista, const std::filesystem::path& soubor)
{
    std::string s = "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\nReserved 3\r\n";
    int cislo = 0;
    for (TUzel* u = mista.VratPrvni(); u; u = mista.VratDalsi()) {
        ++cislo;
        // The description falls back to the ID when the place has no name, so an unnamed place
        // with ID 57 is described as "ID57".
        const std::string popis = u->Nazev.empty() ? "ID" + std::to_string(u->ID) : u->Nazev;
        s += PrevedTextProOzi(std::to_string(cislo), 4, true) + "," + PrevedTextProOzi(u->VratNazev(), 14, false) +
             "," + PrevedSouradniciProOzi(u->ZemSirka) + "," + PrevedSouradniciProOzi(u->ZemDelka) +
             ",,0,1,3,0,65535," + PrevedPopisProOzi(popis) + ",0,0,0," + PrevedVyskuProOzi(u->Vyska) + ",6,0,17\r\n";
    }
    return UlozSoubor(JmenoSPriponou(soubor, ".wpt"), s);
}

TVysledekZapisuGpx UlozCestyDoGpx(TUkazateleNaHrany& cesty, const std::filesystem::path& soubor)
{
    std::string s = HlavickaGpx() + "\r\n";
    for (THrana* h = cesty.VratPrvni(); h; h = cesty.VratDalsi()) {
        const TUzel* a = h->VratUzel(1);
        const TUzel* b = h->VratUzel(2);
        if (!a || !b)
            continue;
        s += "<rte>\r\n  <name>" + std::to_string(h->ID) + ": " + textGpx(a->VratNazev()) + " -> " +
             textGpx(b->VratNazev()) + "</name>\r\n";
        mistoGpx(s, *a);
        if (h->Tvar)
            for (const TBod* p = h->Tvar->VratPrvni(); p; p = h->Tvar->VratDalsi()) {
                bodGpx(s, p->y, p->x);
                // A shape point has neither height nor name, so its element is closed straight
                // after the position that bodGpx wrote.
                s += "</rtept>\r\n";
            }
        mistoGpx(s, *b);
        s += "</rte>\r\n";
    }
    s += "</gpx>\r\n";
    return UlozSoubor(JmenoSouboruGpx(soubor), s);
}
