// What the maintainer commands say about a route they have opened, in the main window's words:
// its messages as text, and the refusal of a route that points at places or paths its area no
// longer has.
#pragma once
#include <string>

#include <filesystem>
#include <memory>

#include "model/Oblast.h"
#include "model/Pomocne.h"
#include "model/Stat.h"
#include "model/NazvyKonstant.h"
#include "model/Trasa.h"
#include "settings/Nastaveni.h"
#include "platform/Kodovani.h"
#include "settings/Zpravy.h"

namespace otevrenatrasa {

// The main window's message `klic` in UTF-8, '#' replaced by `nahrada` (windows-1250); the key
// itself when the catalogue has no such message.
inline std::string TextZpravy(const char* klic, const std::string& nahrada = {})
{
    const int i = IndexZpravy("Form1", klic);
    if (i < 0)
        return klic;
    std::string text = TZpravyOken::Vestaveny(i);
    if (!nahrada.empty())
        text = NahradText(text, "#", nahrada);
    return platform::cp1250ToUtf8(text);
}

// Empty for a complete route; otherwise the message the window shows on opening it.
inline std::string ChybaTrasy(const TTrasa& trasa)
{
    bool kompletni = trasa.Kompletni;
    for (TUzel* u : MistaTrasy(trasa))
        kompletni = kompletni && u;
    for (THrana* h : CestyTrasy(trasa))
        kompletni = kompletni && h;
    return kompletni ? std::string() : TextZpravy("ChybaTrasy");
}

// The stored settings and the built-in names a command works with; an empty map folder becomes the
// settings' one.
inline void NactiNastaveni(TNastaveni& nastaveni, TNazvyKonstant& nazvy, std::string& mapy)
{
    nastaveni.NactiZRegistru();
    if (mapy.empty())
        mapy = nastaveni.Prostredi.SlozkaMap;
    nazvy.NastavVestavene();
}

// A route file opened as the main window opens it: the catalogue of the map folder, the join of
// the areas the route needs, and the route, refused when it points at what the areas lack. The
// reason (UTF-8) when it cannot be used, else empty.
struct TTrasaSOblastmi {
    TStat stat;
    std::unique_ptr<TOblast> oblast;
    std::unique_ptr<TTrasa> trasa;
};

inline std::string OtevriTrasu(TTrasaSOblastmi& t, const std::filesystem::path& mapy, const std::filesystem::path& soubor)
{
    t.stat.NactiHlavickyOblasti(mapy);
    TVysledekTrasyStatu r = t.stat.NactiOblastiProTrasu(mapy, soubor, t.oblast, nullptr);
    if (!r.Chyba.empty() || !t.oblast)
        return platform::cp1250ToUtf8(r.Chyba.empty() ? std::string("the route's areas cannot be opened") : r.Chyba);
    if (!r.Trasa)
        return soubor.string() + " holds no route";
    if (const std::string chyba = ChybaTrasy(*r.Trasa); !chyba.empty())
        return soubor.string() + ": " + chyba;
    t.trasa = std::move(r.Trasa);
    return {};
}

} // namespace otevrenatrasa
