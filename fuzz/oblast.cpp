// Fuzz target for the area-file reader: any bytes load or give an error, never crash; whatever
// loads saves to bytes that load again and save the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/Oblast.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view d(reinterpret_cast<const char*>(data), size);
    // The media file is looked up in a folder that does not exist.
    const char* slozka = "/nonexistent/sordana-fuzz";
    {
        TOblast o;
        o.NastavSoubor("1");
        const auto v = o.NactiData(d, slozka, true, true, true);
        if (!v.Ok() && v.Chyba.empty())
            std::abort();
        if (v.Ok()) {
            const std::string prvni = o.VytvorSoubor();
            TOblast p;
            p.NastavSoubor("1");
            if (!p.NactiData(prvni, slozka, true, true, true).Ok())
                std::abort();
            if (p.VytvorSoubor() != prvni)
                std::abort();
        }
    }
    {
        // Without the place and path groups, and merged into an area.
        TOblast o;
        o.NastavSoubor("1");
        o.NactiData(d, slozka, false, false, false);
    }
    return 0;
}
