/*
 * Looks for the separator sequence, then tests each byte as unsigned, so bytes above 0x7F pass.
 */
#include "editing/TextyUprav.h"

bool JeTextUpravy(std::string_view text)
{
    if (text.find("@@@") != std::string_view::npos)
        return false;
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b <= 0x03 || c == '|' || c == ';' || c == '\\' || c == '\n' || c == '\r')
            return false;
    }
    return true;
}
