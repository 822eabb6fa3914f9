// Fuzz target for the OziExplorer track reader: see fuzz/CteniGps.h for what it checks.
#include "gps/Ozi.h"
#include "fuzz/CteniGps.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return ZkusCteniGps(data, size, ".plt", [](TGpx& g, const std::filesystem::path& f) { return NactiZPlt(g, f); });
}
