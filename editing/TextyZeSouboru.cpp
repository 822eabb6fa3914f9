// Texts read from GPS files, made fit for an item's record and journal line.
#include "editing/TextyZeSouboru.h"

std::string TextZeSouboru(std::string_view text, bool radky)
{
    std::string s;
    s.reserve(text.size());
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '|' || c == '\\')
            s += '/';
        else if (c == ';')
            s += ',';
        else if ((c == '\n' || c == '\r') && radky)
            s += c;
        else if (c == '\n' || c == '\r' || b <= 0x03)
            s += ' ';
        else if (c == '@' && s.size() >= 2 && s[s.size() - 1] == '@' && s[s.size() - 2] == '@')
            continue;
        else
            s += c;
    }
    return s;
}
