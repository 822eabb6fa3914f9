// Fuzz target for the GPX reader: see fuzz/CteniGps.h for what it checks; a GPX track or route
// always has a point.
#include "gps/GpxCteni.h"
#include "fuzz/CteniGps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return ZkusCteniGps(
        data, size, ".gpx", [](TGpx& g, const std::filesystem::path& f) { return NactiZGpx(g, f); }, false);
}
