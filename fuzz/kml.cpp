// Fuzz target for the KML reader: see fuzz/CteniGps.h for what it checks.
#include "gps/Kml.h"
#include "fuzz/CteniGps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return ZkusCteniGps(data, size, ".kml", [](TGpx& g, const std::filesystem::path& f) { return NactiZKml(g, f); });
}
