// Fuzz target for the area-file reader: any bytes load or give an error, never crash; whatever
// loads saves to bytes that load again, and from the second save on the bytes stay the same
// (the first may put fields of an odd file into their usual order and form).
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
            std::string predchozi = o.VytvorSoubor();
            for (int kolo = 0; kolo < 2; ++kolo) {
                TOblast p;
                p.NastavSoubor("1");
                if (!p.NactiData(predchozi, slozka, true, true, true).Ok())
                    std::abort();
                std::string dalsi = p.VytvorSoubor();
                if (kolo == 1 && dalsi != predchozi)
                    std::abort();
                predchozi = std::move(dalsi);
            }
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
