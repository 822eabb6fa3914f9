// Fuzz target for the OziExplorer waypoint reader: see fuzz/CteniGps.h for what it checks.
#include "gps/Ozi.h"
#include "fuzz/CteniGps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return ZkusCteniGps(data, size, ".wpt", [](TGpx& g, const std::filesystem::path& f) { return NactiZWpt(g, f); });
}
