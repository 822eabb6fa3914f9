// The contents and placement of the hover bubbles.
#include "mapview/Bubliny.h"

#include <algorithm>
#include <cmath>

#include "gps/Gps.h"
#include "mapview/Mapa.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Pomocne.h"
#include "model/Trasa.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/CislaZobrazeni.h"
#include "platform/DatumCas.h"
#include "settings/Zpravy.h"

namespace {

// The place kind whose height field holds a number instead of a height.
constexpr int DruhCislovanehoMista = 81;

// The separator goes only between two non-empty parts, so callers can pass optional pieces without
// testing them and get no leading or doubled separators.
void Pripoj(std::string& text, const std::string& dalsi, const char* oddelovac)
{
    if (dalsi.empty())
        return;
    if (!text.empty())
        text += oddelovac;
    text += dalsi;
}

std::string Km(double v, int desetin) { return platform::CisloProZobrazeni(v, desetin) + " km"; }

// The integer part as text; heights from files are kept to a sane range first.
std::string CelaCast(double v)
{
    // NaN would pass through the clamp, and casting it or a huge value to an integer is undefined;
    // both steps keep the cast in range. The fraction is cut, not rounded: 243.9 becomes 243.
    if (!std::isfinite(v))
        return "0";
    return platform::formatInt(static_cast<long long>(std::trunc(std::clamp(v, -1e12, 1e12))));
}

// A missing path counts as 0 km, so the running distances along a route carry on past it.
double Delka(const THrana* h) { return h ? h->Delka : 0.0; }

} // namespace

// Waypoint, track, place and path are tried in that order, each only when the ones before it found
// nothing, so at most one of the four is set. The object is looked up regardless, and the choice
// between it and the others is left to VyberBublinu.
TNalezBubliny NajdiNaMape(const TMapa& mapa, int x, int y)
{
    TNalezBubliny n;
    const int r = PolomerBubliny;
    n.Wpt = mapa.NajdiWpt(x, y, r);
    if (!n.Wpt)
        n.Stopa = mapa.NajdiStopu(x, y, r);
    if (!n.Wpt && !n.Stopa)
        n.Misto = mapa.NajdiMisto(x, y, r, true, true, false);
    if (!n.Wpt && !n.Stopa && !n.Misto)
        n.Cesta = mapa.NajdiCestu(x, y, r);
    n.Objekt = mapa.NajdiObjekt(x, y, r);
    // The area is looked up only where JeVOblasti denies the point.
    if (!mapa.JeVOblasti(x, y))
        n.Oblast = mapa.NajdiOblast(x, y);
    return n;
}

TDruhBubliny VyberBublinu(const TNalezBubliny& n, bool rezimUprav, bool naMape, int maxDulezitost)
{
    // A place that is hidden or not important enough ends the choice with no bubble; it does not
    // give way to an object or area under it. With maxDulezitost 4, a place of Dulezitost 5 shows
    // nothing on the map but still shows elsewhere.
    if (n.Misto && !n.Cesta) {
        if (!rezimUprav && n.Misto->JeSkrytyDruh())
            return TDruhBubliny::Zadna;
        if (naMape && n.Misto->Dulezitost > maxDulezitost)
            return TDruhBubliny::Zadna;
        return TDruhBubliny::Misto;
    }
    if (n.Wpt)
        return TDruhBubliny::Wpt;
    if (n.Cesta)
        return TDruhBubliny::Cesta;
    // An object wins over a track here, although NajdiNaMape looked for the track first.
    if (n.Objekt)
        return TDruhBubliny::Objekt;
    if (n.Stopa)
        return TDruhBubliny::Stopa;
    if (naMape && n.Oblast)
        return TDruhBubliny::Oblast;
    return TDruhBubliny::Zadna;
}

// Lists the distance from the start at each visit to the place. On the route A, B, C, B with paths
// of 2, 3 and 3 km, B gives 2 and 8 km. The loop begins at the second place, so the start itself
// is not listed, but a round route lists it at its end.
std::string TextVyskytuMista(const TTrasa& trasa, const TUzel* misto)
{
    const std::vector<TUzel*> mista = MistaTrasy(trasa);
    const std::vector<THrana*> cesty = CestyTrasy(trasa);
    std::string text;
    double usle = 0;
    for (size_t i = 1; i < mista.size(); ++i) {
        usle += Delka(i - 1 < cesty.size() ? cesty[i - 1] : nullptr);
        if (misto && mista[i] == misto)
            Pripoj(text, Km(usle, 2), ", ");
    }
    return text;
}

// The end towards which the path is travelled. It is taken from the route if the path is on it,
// otherwise from the reference place; the result may be null.
TUzel* CilCesty(const TTrasa* trasa, const THrana* cesta, const TUzel* reference)
{
    if (!cesta)
        return nullptr;
    if (trasa) {
        const std::vector<TUzel*> mista = MistaTrasy(*trasa);
        const std::vector<THrana*> cesty = CestyTrasy(*trasa);
        // The first passage decides: on a path travelled there and back, the later direction is
        // not considered.
        for (size_t j = 0; j < cesty.size(); ++j)
            if (cesty[j] == cesta)
                return j + 1 < mista.size() ? mista[j + 1] : nullptr;
    }
    if (!reference)
        return nullptr;
    // A reference at one end of the path makes the other end the target.
    if (reference == cesta->Uzel1)
        return cesta->Uzel2;
    if (reference == cesta->Uzel2)
        return cesta->Uzel1;
    // For a reference elsewhere the farther end is the target, as if one came from the reference.
    // A missing end counts as -1 and loses to a present one; on a tie Uzel1 is taken.
    auto vzdalenost = [&](const TUzel* u) {
        return u ? SpocitejVzdalenostKm(reference->ZemDelka, reference->ZemSirka, u->ZemDelka, u->ZemSirka) : -1.0;
    };
    return vzdalenost(cesta->Uzel2) > vzdalenost(cesta->Uzel1) ? cesta->Uzel2 : cesta->Uzel1;
}

std::string TextPoziceNaCeste(const TTrasa& trasa, const THrana& cesta, double delka, double sirka)
{
    if (!cesta.Uzel1 || !cesta.Uzel2)
        return {};
    // The polyline from end 1 through the shape points to end 2; segment s runs from point s-1.
    std::vector<std::pair<double, double>> body{{cesta.Uzel1->ZemDelka, cesta.Uzel1->ZemSirka}};
    if (cesta.Tvar)
        for (const TBod* b : cesta.Tvar->Body())
            body.emplace_back(b->x, b->y);
    body.emplace_back(cesta.Uzel2->ZemDelka, cesta.Uzel2->ZemSirka);
    // Segments count from 1 to body.size() - 1. The clamp keeps both body[s - 1] and the sum below
    // inside the list; a path without shape points has just segment 1.
    const size_t s = size_t(std::clamp(cesta.NajdiNejblizsiUsek(delka, sirka), 1, int(body.size()) - 1));
    double uraz = 0;
    for (size_t k = 1; k < s; ++k)
        uraz += SpocitejVzdalenostKm(body[k - 1].first, body[k - 1].second, body[k].first, body[k].second);
    // Whole segments before the hit one are summed, then the straight distance from the start of
    // that segment to the pointer is added. `uraz` is thus measured from Uzel1, whatever the
    // direction of travel.
    uraz += SpocitejVzdalenostKm(body[s - 1].first, body[s - 1].second, delka, sirka);

    const std::vector<TUzel*> mista = MistaTrasy(trasa);
    const std::vector<THrana*> cesty = CestyTrasy(trasa);
    std::string text;
    double usle = 0;
    for (size_t j = 0; j < cesty.size(); ++j) {
        // The loop does not stop at a match, so a path used twice gives two distances.
        if (cesty[j] == &cesta) {
            // Travel that ends at Uzel1 runs against the stored direction, so the part from Uzel1
            // is taken off the length. With 10 km behind, a 5 km path and uraz 2, forward gives 12
            // km and backward 13 km.
            const bool zpet = j + 1 < mista.size() && mista[j + 1] == cesta.Uzel1;
            Pripoj(text, Km(usle + (zpet ? cesta.Delka - uraz : uraz), 1), ", ");
        }
        usle += Delka(cesty[j]);
    }
    return text;
}

// An empty result makes PoznamkaCestyBubliny leave the distance line out.
std::string TextProfiluCesty(double d) { return d > 0 ? Km(d, 2) : std::string(); }

// A place visited more than once is shown with the distance of the visit nearest to `d`. With
// visits at 2 and 8 km and d = 6, the differences are 4 and 2, so 8 km is shown.
std::string TextProfiluMista(const TTrasa& trasa, const TUzel* misto, double d)
{
    const std::vector<TUzel*> mista = MistaTrasy(trasa);
    const std::vector<THrana*> cesty = CestyTrasy(trasa);
    // rozdil stays -1 until the place is found, which lets the first visit through the comparison.
    // A later visit must be strictly nearer to replace it.
    double usle = 0, nejblizsi = 0, rozdil = -1;
    for (size_t i = 1; i < mista.size(); ++i) {
        usle += Delka(i - 1 < cesty.size() ? cesty[i - 1] : nullptr);
        if (misto && mista[i] == misto && (rozdil < 0 || std::abs(usle - d) < rozdil)) {
            rozdil = std::abs(usle - d);
            nejblizsi = usle;
        }
    }
    return rozdil >= 0 && nejblizsi > 0 ? Km(nejblizsi, 2) : std::string();
}

// The text set in ZpravyOken goes first; an empty one falls back to the built-in text. An id that
// IndexZpravy does not find gives an empty string.
std::string TextBubliny(const char* okno, const char* id)
{
    const std::string& t = ZpravyOken.Text(okno, id);
    if (!t.empty())
        return t;
    const int i = IndexZpravy(okno, id);
    return i >= 0 ? TZpravyOken::Vestaveny(i) : std::string();
}

std::string RadekDelkyCesty(const THrana& cesta, const TUzel* cil)
{
    std::string text = Km(cesta.Delka, 1);
    // Whole metres decide, so 0.4 m of climb is no climb.
    const double nahoru = std::round(cesta.SpocitejStoupani(cil));
    const double dolu = std::round(cesta.SpocitejKlesani(cil));
    if (nahoru > 0)
        text += ", " + TextBubliny("FBublinaHrany", "Nahoru") + " " + platform::CisloProZobrazeni(nahoru, 0) + " m";
    if (dolu > 0)
        text += ", " + TextBubliny("FBublinaHrany", "Dolu") + " " + platform::CisloProZobrazeni(dolu, 0) + " m";
    return text;
}

std::string NazevCestyBubliny(const THrana& cesta, const TUzel* cil)
{
    if (!cesta.Nazev.empty())
        return cesta.Nazev;
    // Without a target the path is read towards Uzel2. `z` is then whichever end is not the
    // target, so the name reads from start to target even when travelling against the stored
    // direction.
    const TUzel* k = cil ? cil : cesta.Uzel2;
    const TUzel* z = cesta.Uzel1 != k ? cesta.Uzel1 : cesta.Uzel2;
    auto misto = [](const TUzel* u) -> std::string {
        if (!u)
            return {};
        // A place's own name is put in quotes; a name supplied by VratNazev() is not.
        return u->Nazev.empty() ? u->VratNazev() : "\"" + u->Nazev + "\"";
    };
    return TextBubliny("FBublinaHrany", "Cesta1") + " " + misto(z) + " " + TextBubliny("FBublinaHrany", "Cesta2") +
           " " + misto(k);
}

std::string TypCestyBubliny(const THrana& cesta, const TNazvyKonstant& nazvy)
{
    // Typ and Specialni index the name tables directly, so they must be within them. Specialni 0
    // means there is nothing to add in brackets.
    std::string text = nazvy.NazevTypuCesty[cesta.Typ];
    if (cesta.Specialni != 0)
        text += " (" + nazvy.NazevSpecialniCesty[cesta.Specialni] + ")";
    return text;
}

// Distance, markings and note each start on a new line; whichever is empty leaves no blank line
// behind.
std::string PoznamkaCestyBubliny(const THrana& cesta, const std::string& vzdalenost)
{
    std::string text;
    if (!vzdalenost.empty())
        Pripoj(text, TextBubliny("FBublinaHrany", "Vzdalenost") + " " + vzdalenost, "\n");
    if (!cesta.VratCislaTras().empty())
        Pripoj(text, TextBubliny("FBublinaHrany", "Znaceni") + " " + cesta.VratCislaTras(), "\n");
    Pripoj(text, cesta.VratPoznamku(), "\n");
    return text;
}

std::string PoznamkaMistaBubliny(const TUzel& misto, const std::string& vzdalenost)
{
    std::string text;
    if (!vzdalenost.empty())
        Pripoj(text, TextBubliny("FBublinaUzlu", "Vzdalenost") + " " + vzdalenost, "\n");
    Pripoj(text, misto.VratPopis(), "\n");
    return text;
}

std::string VyskaMistaBubliny(const TUzel& misto)
{
    if (misto.Druh == DruhCislovanehoMista)
        return "No. " + CelaCast(misto.Vyska);
    return CelaCast(misto.Vyska) + " m n.m.";
}

// A waypoint height of 0 or less counts as unknown and gives no text, while VyskaMistaBubliny
// prints 0 for a place.
std::string VyskaWptBubliny(const TWpt& wpt) { return wpt.Vyska > 0 ? CelaCast(wpt.Vyska) + "m n.m." : std::string(); }

TRadkyBublinyUzlu RadkyBublinyUzlu(const TUzel* misto, const TWpt* wpt, const TTrack* stopa,
                                   const std::string& vzdalenost, const TNazvyKonstant& nazvy, int zapisPolohy)
{
    TRadkyBublinyUzlu r;
    // The first non-null of place, waypoint and track fills the rows; the others are ignored.
    if (misto) {
        if (misto->Druh >= 1)
            r.Obrazek = misto->Druh;
        r.Nazev = misto->VratAutoNazev(true);
        r.Typ = misto->VratNazevDruhu(nazvy);
        r.Vyska = VyskaMistaBubliny(*misto);
        r.Sirka = misto->VratSouradniciText(true, zapisPolohy);
        r.Delka = misto->VratSouradniciText(false, zapisPolohy);
        r.Poznamka = PoznamkaMistaBubliny(*misto, vzdalenost);
    } else if (wpt) {
        // Kind 1 has a picture of its own, 83; the others are shifted, so kind 2 gives 147. Kinds
        // below 1 leave Obrazek at its default.
        if (wpt->Druh >= 1)
            r.Obrazek = wpt->Druh == 1 ? 83 : wpt->Druh + 145;
        r.Nazev = wpt->Nazev;
        if (wpt->Druh == 0) {
            r.Typ = "Waypoint";
        } else {
            // The parts of the type are separated by '|' and shown as a comma-separated list.
            for (char c : wpt->Typ)
                r.Typ += c == '|' ? std::string(", ") : std::string(1, c);
        }
        r.Vyska = VyskaWptBubliny(*wpt);
        r.Sirka = VratTextSouradnice(wpt, 1, zapisPolohy);
        r.Delka = VratTextSouradnice(wpt, 0, zapisPolohy);
        r.Poznamka = wpt->Popis;
    } else if (stopa) {
        // An unnamed track is named by what it is; a named one says it below its name.
        if (stopa->Nazev.empty()) {
            r.Nazev = "Track / route";
        } else {
            r.Nazev = stopa->Nazev;
            r.Typ = "Track / route";
        }
        // For a track the two coordinate rows carry the date and time of its first point. Each row
        // is switched off when the track is empty or that value is not above 0.
        const TPlt* prvni = stopa->empty() ? nullptr : stopa->front();
        r.RadekSirky = prvni && prvni->Datum > 0;
        r.RadekDelky = prvni && prvni->Cas > 0;
        if (r.RadekSirky)
            r.Sirka = platform::formatDate(prvni->Datum, '.');
        if (r.RadekDelky)
            r.Delka = platform::formatTime(prvni->Cas, true);
        r.Poznamka = stopa->Komentar;
    } else {
        // With nothing to describe, both rows are switched off and the other fields keep their
        // defaults.
        r.RadekSirky = r.RadekDelky = false;
    }
    return r;
}

TRadkyBublinyHrany RadkyBublinyHrany(const THrana& cesta, const TUzel* cil, const std::string& vzdalenost,
                                     const TNazvyKonstant& nazvy)
{
    TRadkyBublinyHrany r;
    // The target is settled once and passed to both the name and the length row, so "from, to" and
    // climb, descent describe the same direction.
    const TUzel* k = cil ? cil : cesta.VratUzel(2);
    if (cesta.Typ >= 1)
        r.Obrazek = cesta.Typ + 133;
    r.Nazev = NazevCestyBubliny(cesta, k);
    r.Typ = TypCestyBubliny(cesta, nazvy);
    // Each marking list has its own picture offset: kind 1 gives 111 from the first list and 124
    // from the second. Entries of 0 or less are skipped, and the first list's pictures come first.
    for (const auto& [typ, posun] : {std::pair{TypZnaceniPesi, 110}, std::pair{TypZnaceniLyze, 123}})
        if (const TZnaceni* z = cesta.VratSeznamZnaceni(typ))
            for (int druh : *z)
                if (druh > 0)
                    r.Znaceni.push_back(druh + posun);
    r.Delka = RadekDelkyCesty(cesta, k);
    r.Poznamka = PoznamkaCestyBubliny(cesta, vzdalenost);
    return r;
}

TRadkyBublinyEntity RadkyBublinyEntity(const TEntita& objekt, bool rezimUprav, const TNazvyKonstant& nazvy)
{
    // Edit mode shows what VratNazev() returns; otherwise the bare Nazev is used, which may be
    // empty.
    return {rezimUprav ? objekt.VratNazev() : objekt.Nazev, objekt.VratNazevDruhu(&nazvy)};
}

// Greedy wrapping by words: `slovo` gathers the current word and `radek` the current line, and
// sirkaTextu measures candidates in the same unit as `sirka`. If it counts characters and sirka is
// 7, "ab cde fg" gives "ab cde" and "fg". A word is not split, so one wider than `sirka` stays
// whole on its line.
std::vector<std::string> ZalomText(const std::string& vstup, int sirka,
                                   const std::function<int(const std::string&)>& sirkaTextu)
{
    // Carriage returns of CR LF notes would be measured as letters.
    std::string text;
    std::copy_if(vstup.begin(), vstup.end(), std::back_inserter(text), [](char c) { return c != '\r'; });
    std::vector<std::string> radky;
    std::string radek, slovo;
    auto pridejSlovo = [&] {
        if (radek.empty())
            radek = slovo;
        else if (!slovo.empty())
            radek += " " + slovo;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n') {
            // The last character of the text skips this shortcut, because no space follows to
            // trigger the measuring and the last word would otherwise go unchecked.
            if (c != ' ' && i + 1 < text.size()) {
                slovo += c;
                continue;
            }
            // Reached at a space or at the last character. If the word fits, a space moves it into
            // the line, while a last letter only completes it and the code after the loop adds it.
            if (sirkaTextu(radek + " " + slovo + c) <= sirka) {
                if (c != ' ') {
                    slovo += c;
                } else {
                    pridejSlovo();
                    slovo.clear();
                }
                continue;
            }
        } else {
            // A line break ends the line whatever its width. Two breaks in a row give an empty
            // line, so paragraphs stay apart: "a\n\nb" becomes "a", "" and "b".
            pridejSlovo();
        }
        radky.push_back(radek);
        if (c == '\n') {
            radek.clear();
        } else {
            // The word that did not fit opens the next line. When the text's last letter brought
            // us here, it must be added now, since the loop ends before it could join the word.
            radek = slovo;
            if (c != ' ')
                radek += c;
        }
        slovo.clear();
    }
    // Writes out what is left. After a final line break both strings are empty, so no extra blank
    // line appears.
    if (!radek.empty() || !slovo.empty()) {
        pridejSlovo();
        radky.push_back(radek);
    }
    return radky;
}

// Moves the bubble left and up just enough to end at the screen's edge: at x = 1900 and 200 wide
// on a 1920 screen it goes to 1720. A bubble that already fits keeps its place.
QPoint UdrzNaObrazovce(QPoint levyHorni, QSize velikost, QSize obrazovka)
{
    QPoint p = levyHorni;
    if (p.x() + velikost.width() > obrazovka.width())
        p.setX(obrazovka.width() - velikost.width());
    if (p.y() + velikost.height() > obrazovka.height())
        p.setY(obrazovka.height() - velikost.height());
    return p;
}
