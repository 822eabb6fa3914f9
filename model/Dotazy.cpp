// Area queries for list views: place search by name, kind and crossing, and the prefix lists.
#include "model/Dotazy.h"

#include <QChar>

#include <array>

#include "model/Data.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"

namespace {

// Lower-case byte of every windows-1250 byte, by the Unicode lower-casing of its letter.
const std::array<unsigned char, 256>& tabulkaMalych()
{
    // Built once, at the first call, and then shared by the comparisons below, which need only one
    // array read per byte.
    static const std::array<unsigned char, 256> tabulka = [] {
        std::array<unsigned char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const char32_t znak = platform::cp1250ToUnicode(static_cast<unsigned char>(b));
            // QChar holds a single 16-bit unit, so a code point above FFFF is kept as it is.
            const char32_t maly = znak <= 0xFFFF ? QChar(static_cast<char16_t>(znak)).toLower().unicode() : znak;
            const unsigned char zpet = platform::unicodeToCp1250(maly);
            // The lower-case letter may have no windows-1250 byte, so the result is converted back
            // and the original byte is kept unless it agrees. The distance between cases varies:
            // C1 (Á) becomes E1, but 8A (Š) becomes 9A, so a fixed offset would not do.
            t[static_cast<std::size_t>(b)] =
                platform::cp1250ToUnicode(zpet) == maly ? zpet : static_cast<unsigned char>(b);
        }
        return t;
    }();
    return tabulka;
}

bool zacina(const std::string& text, const std::string& zacatek)
{
    // An empty beginning would match any text, so it is refused; an empty search therefore finds
    // nothing.
    return !zacatek.empty() && text.starts_with(zacatek);
}

bool obsahuje(const std::string& text, const std::string& cast)
{
    return !cast.empty() && text.find(cast) != std::string::npos;
}

// Names compared through this lose both case and diacritics, while the list filters further down
// ignore case only.
std::string bezDiakritiky(const std::string& text) { return MalaPismena(OdstranDiakritiku(text)); }

// Moves the bar every 100 items walked.
void posun(TPrubeh* prubeh, int start, long long prosle, long long celkem, int rozsah)
{
    // The product is computed in 64 bits before the division. With start 10, span 50 and 400
    // items, item 200 gives 10 + 200 * 50 / 400 = 35. The last call moves the bar only when the
    // count is a multiple of 100.
    if (prubeh && celkem > 0 && prosle % 100 == 0)
        prubeh->NastavPozici(start + static_cast<int>(prosle * rozsah / celkem));
}

} // namespace

// Only the text goes through the table; the prefix must already be lower-case, as MalaPismena
// returns it, or its capitals never match. An empty prefix matches everything.
bool ZacinaMalymi(std::string_view text, std::string_view predpona)
{
    if (predpona.size() > text.size())
        return false;
    const auto& t = tabulkaMalych();
    // The cast to unsigned char is needed because char may be signed, and a byte above 127 would
    // then give a negative index.
    for (std::size_t i = 0; i < predpona.size(); ++i)
        if (t[static_cast<unsigned char>(text[i])] != static_cast<unsigned char>(predpona[i]))
            return false;
    return true;
}

std::string MalaPismena(const std::string& text)
{
    const auto& t = tabulkaMalych();
    std::string v = text;
    for (char& c : v)
        c = static_cast<char>(t[static_cast<unsigned char>(c)]);
    return v;
}

// Works in two passes: places by their own or kind name, then crossings by the names of the edges
// that meet there. Navstiven links the passes by marking places already listed, so this call
// overwrites whatever the flags held before.
void NajdiMistaPodleNazvu(TOblast& oblast, TRadkySeznamu& seznam, const std::string& text, bool upravy,
                          const TNazvyKonstant& nazvy)
{
    const std::string t = MalaPismena(text);
    seznam.clear();
    if (upravy && t == "(")
        return;
    // From three characters on, the text may also stand inside a name or begin a kind name;
    // shorter texts match only the beginning of a name, which keeps the list short.
    const bool dlouhy = t.size() >= 3;
    auto radek = [&](const std::string& titulek, TUzel* u) {
        platform::TRadek r;
        r.Caption = titulek;
        r.ImageIndex = u->Druh;
        r.Data = u;
        seznam.push_back(std::move(r));
        u->Navstiven = true;
    };
    for (TUzel* u = oblast.Uzly->VratPrvni(); u; u = oblast.Uzly->VratDalsi()) {
        // Cleared before the hidden kinds are skipped, because the second pass looks at their
        // flags too and can list such a place as a crossing.
        u->Navstiven = false;
        if (u->JeSkrytyDruh())
            continue;
        const std::string nazev = u->VratNazev();
        const std::string n = bezDiakritiky(nazev);
        bool shoda = zacina(n, t) || (dlouhy && obsahuje(n, t));
        if (!shoda && dlouhy)
            shoda = zacina(bezDiakritiky(u->VratNazevDruhu(nazvy)), t);
        if (shoda)
            radek(nazev, u);
    }
    for (THrana* e = oblast.Hrany->VratPrvni(); e; e = oblast.Hrany->VratDalsi()) {
        const std::string m = bezDiakritiky(e->Nazev);
        if (!zacina(m, t) && !(dlouhy && obsahuje(m, t)))
            continue;
        // A place already listed is skipped, so a crossing of two matching streets appears once,
        // under the edge met first.
        for (TUzel* u : {e->Uzel1, e->Uzel2}) {
            if (!u || u->Navstiven)
                continue;
            std::string krizovatka;
            // Edges of a place are numbered from 1, unlike the vectors of media items.
            for (int i = 1; i <= u->VratPocetHran(); ++i) {
                const THrana* f = u->VratHranu(i);
                // Only an edge with another, non-empty name makes a crossing: where "Dlouhá" meets
                // "Krátká", a search that matches the first gives "Dlouhá x Krátká". A place where
                // the street merely continues gets no row.
                if (f && !f->Nazev.empty() && f->Nazev != e->Nazev) {
                    krizovatka = e->Nazev + " x " + f->Nazev;
                    break;
                }
            }
            if (!krizovatka.empty())
                radek(krizovatka, u);
        }
    }
}

void ZobrazMistaVSeznamu(TOblast& oblast, TRadkySeznamu& seznam, const std::string& filtr,
                         const TNazvyKonstant& nazvy, bool vse, TPrubeh* prubeh, int rozsah)
{
    // The bar goes on from its present position, so several lists can share one bar, each with its
    // own span.
    const int start = prubeh ? prubeh->Pozice() : 0;
    const long long celkem = oblast.Uzly->VratPocet();
    const std::string f = MalaPismena(filtr);
    seznam.clear();
    // Without a filter the list stays empty unless vse is set; the bar is not moved then either.
    if (!vse && f.empty())
        return;
    long long prosle = 0;
    for (TUzel* u = oblast.Uzly->VratPrvni(); u; u = oblast.Uzly->VratDalsi()) {
        // The stored name is tested directly, and VratNazev is called only for a place that has
        // none. Hidden kinds are not left out here, unlike in the search above.
        if (f.empty() || (u->Nazev.empty() ? ZacinaMalymi(u->VratNazev(), f) : ZacinaMalymi(u->Nazev, f))) {
            seznam.emplace_back();
            u->ZobrazVSeznamu(seznam.back(), nazvy);
        }
        // Counts places walked, not rows added, so the bar advances evenly whatever the filter
        // lets through.
        posun(prubeh, start, ++prosle, celkem, rozsah);
    }
}

void ZobrazObjektyVSeznamu(TOblast& oblast, TRadkySeznamu& seznam, const std::string& filtr,
                           const TNazvyKonstant& nazvy, bool vse, TPrubeh* prubeh, int rozsah)
{
    const int start = prubeh ? prubeh->Pozice() : 0;
    const long long celkem = oblast.Entity->VratPocet();
    const std::string f = MalaPismena(filtr);
    seznam.clear();
    if (!vse && f.empty())
        return;
    long long prosle = 0;
    for (TEntita* e = oblast.Entity->VratPrvni(); e; e = oblast.Entity->VratDalsi()) {
        // Follows the same rule as for places: the stored name if there is one, otherwise the one
        // from VratNazev.
        if (f.empty() || (e->Nazev.empty() ? ZacinaMalymi(e->VratNazev(), f) : ZacinaMalymi(e->Nazev, f))) {
            seznam.emplace_back();
            e->ZobrazVSeznamu(seznam.back(), &nazvy);
        }
        posun(prubeh, start, ++prosle, celkem, rozsah);
    }
}

void ZobrazCestyVSeznamu(TOblast& oblast, TRadkySeznamu& seznam, const std::string& filtr1,
                         const std::string& filtr2, bool vse, TPrubeh* prubeh, int rozsah)
{
    const int start = prubeh ? prubeh->Pozice() : 0;
    const long long celkem = oblast.Hrany->VratPocet();
    const std::string f1 = MalaPismena(filtr1);
    const std::string f2 = MalaPismena(filtr2);
    seznam.clear();
    if (!vse && f1.empty() && f2.empty())
        return;
    // A missing end gives an empty name, which only an empty filter accepts.
    auto nazev = [](const TUzel* u) { return u ? MalaPismena(u->VratNazev()) : std::string(); };
    auto sedi = [](const std::string& jmeno, const std::string& f) { return f.empty() || jmeno.starts_with(f); };
    long long prosle = 0;
    for (THrana* h = oblast.Hrany->VratPrvni(); h; h = oblast.Hrany->VratDalsi()) {
        const std::string e1 = nazev(h->Uzel1);
        const std::string e2 = nazev(h->Uzel2);
        // A path has no direction here, so the filters are tried both ways round: "hrad" and
        // "most" also find a path from Most to Hrad. One empty filter leaves that end free, and a
        // path that fits both ways still gets one row.
        if ((sedi(e1, f1) && sedi(e2, f2)) || (sedi(e2, f1) && sedi(e1, f2))) {
            seznam.emplace_back();
            h->ZobrazVSeznamu(seznam.back());
        }
        posun(prubeh, start, ++prosle, celkem, rozsah);
    }
}

void ZobrazMediaVSeznamu(TOblast& oblast, TRadkySeznamu& fotky, TRadkySeznamu& texty)
{
    fotky.clear();
    texty.clear();
    for (TData* d : oblast.Media->Polozky()) {
        if (!d)
            continue;
        // Items of kind DruhLetniFotka, like those of unknown kinds, go into neither list.
        TRadkySeznamu* cil = d->Druh == DruhFotka ? &fotky
                           : (d->Druh == DruhText || d->Druh == DruhRtf) ? &texty
                                                                          : nullptr;
        if (!cil)
            continue;
        cil->emplace_back();
        // The rows point at the area's own items, so both lists must be refilled or cleared before
        // those items are deleted.
        d->ZobrazVSeznamu(cil->back());
    }
}
