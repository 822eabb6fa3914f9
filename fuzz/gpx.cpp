// Fuzz target for the GPX reader: any bytes as a file; whatever it reads holds only points with
// both coordinates, and a second reading of the same bytes gives the same counts.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "gps/GpxCteni.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::filesystem::path soubor =
        std::filesystem::temp_directory_path() / ("sordana-fuzz-gpx-" + std::to_string(::getpid()) + ".gpx");
    std::FILE* f = std::fopen(soubor.c_str(), "wb");
    if (!f)
        return 0;
    const bool zapsano = std::fwrite(data, 1, size, f) == size;
    if (std::fclose(f) != 0 || !zapsano)
        return 0;
    TGpx a, b;
    const TVysledekGpx ra = NactiZGpx(a, soubor);
    const TVysledekGpx rb = NactiZGpx(b, soubor);
    if (!ra.Otevreno || ra.Chyba != rb.Chyba || a.Tracks.VratPocet() != b.Tracks.VratPocet() ||
        a.Routes.VratPocet() != b.Routes.VratPocet() || a.Wpts.VratPocet() != b.Wpts.VratPocet() ||
        ra.BezVysky.size() != rb.BezVysky.size())
        __builtin_trap();
    for (const TTracks* s : {&a.Tracks, &a.Routes})
        for (const TTrack* t : *s)
            if (t->empty())
                __builtin_trap();
    return 0;
}
