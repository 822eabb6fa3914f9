// Fuzz target for the KMZ reader: see fuzz/CteniGps.h for what it checks. Bytes that start as a
// ZIP archive ("PK") are the archive itself; any other bytes are a KML document, packed here as
// the archive's doc.kml, so that most runs get past the archive to the KML reader.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "fuzz/CteniGps.h"
#include "gps/Kml.h"
#include "platform/Soubor.h"
#include "platform/Zip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto cteni = [](TGpx& g, const std::filesystem::path& f) { return NactiZKmz(g, f); };
    if (size >= 2 && data[0] == 'P' && data[1] == 'K')
        return ZkusCteniGps(data, size, ".kmz", cteni);
    static const std::filesystem::path archiv =
        std::filesystem::temp_directory_path() / ("sordana-fuzz-" + std::to_string(::getpid()) + "-doc.kmz");
    std::string chyba;
    const bool zapsano =
        platform::zapisZip(archiv, {{"doc.kml", std::string(reinterpret_cast<const char*>(data), size)}}, chyba);
    const std::optional<std::string> bajty = zapsano ? platform::readFile(archiv) : std::nullopt;
    std::error_code ec;
    std::filesystem::remove(archiv, ec);
    if (!bajty)
        return 0;
    return ZkusCteniGps(reinterpret_cast<const std::uint8_t*>(bajty->data()), bajty->size(), ".kmz", cteni);
}
