// The diary's messages.
#include "diary/TextyDeniku.h"

#include "settings/Zpravy.h"

// Both functions build a message from the catalogue, and this one only fixes the section to the
// diary window's, leaving the work to TextOkna.
std::string TextDeniku(std::string_view id, std::string_view vlozit, std::string_view ukazka)
{
    return TextOkna("FDenik", id, vlozit, ukazka);
}

std::string TextOkna(std::string_view sekce, std::string_view id, std::string_view vlozit, std::string_view ukazka)
{
    std::string t = ZpravyOken.Text(sekce, id);
    // A text empty in the catalogue falls back to the built-in one.
    if (t.empty())
        t = TZpravyOken::Vestaveny(IndexZpravy(sekce, id));
    // Only the first '#' is replaced; one inside `vlozit` stays.
    const std::size_t k = t.find('#');
    if (k != std::string::npos)
        t.replace(k, 1, vlozit);
    if (!ukazka.empty()) {
        // A value may be megabytes long; the message shows its beginning only.
        constexpr std::size_t kUkazka = 40;
        // The escapes are windows-1250 bytes: low opening quote, ellipsis when cut, closing quote.
        t += " \x84";
        t.append(ukazka.substr(0, kUkazka));
        if (ukazka.size() > kUkazka)
            t += "\x85";
        t += "\x93";
    }
    return t;
}
