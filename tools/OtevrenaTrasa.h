// What the maintainer commands say about a route they have opened, in the main window's words:
// its messages as text, and the refusal of a route that points at places or paths its area no
// longer has.
#pragma once
#include <string>

#include "model/Pomocne.h"
#include "model/Trasa.h"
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

} // namespace otevrenatrasa
