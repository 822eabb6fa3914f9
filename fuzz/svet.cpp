// Fuzz target for the world-outline reader: any bytes read without harm, and every number ended
// by 0x03 gives at most one coordinate.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "model/Stat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bajty(reinterpret_cast<const char*>(data), size);
    TStat stat;
    const TVysledekObrysu v = stat.NactiObrysSvetaZDat(bajty);
    const auto& body = stat.ObrysSveta.Body();
    for (const TBod* b : body)
        if (!std::isfinite(b->x) || !std::isfinite(b->y))
            std::abort();
    if (v.Ok()) {
        std::size_t cisel = 0;
        for (char c : bajty)
            cisel += c == 0x03;
        // A latitude that equals the placeholder leaves its point waiting, so there may be fewer.
        if (body.size() > (cisel + 1) / 2)
            std::abort();
    }
    return 0;
}
