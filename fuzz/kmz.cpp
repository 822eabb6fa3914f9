// Fuzz target for the KMZ reader, the bytes as the archive: see fuzz/CteniGps.h for what it checks.
#include "gps/Kml.h"
#include "fuzz/CteniGps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return ZkusCteniGps(data, size, ".kmz", [](TGpx& g, const std::filesystem::path& f) { return NactiZKmz(g, f); });
}
