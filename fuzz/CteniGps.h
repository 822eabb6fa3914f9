// The check every GPS-file fuzz target makes: any bytes as a file of the reader's extension;
// whatever is read holds finite values (and no empty track unless the format allows one), and a
// second reading of the same bytes gives the same counts and the same error. The file the bytes
// are written to is removed after each run.
#pragma once
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "gps/GpxCteni.h"

template <class TCteni>
int ZkusCteniGps(const std::uint8_t* data, std::size_t size, const char* pripona, TCteni cteni,
                 bool prazdneStopy = true)
{
    static const std::filesystem::path soubor =
        std::filesystem::temp_directory_path() /
        ("sordana-fuzz-" + std::to_string(::getpid()) + pripona);
    std::FILE* f = std::fopen(soubor.c_str(), "wb");
    if (!f)
        return 0;
    const bool zapsano = std::fwrite(data, 1, size, f) == size;
    if (std::fclose(f) != 0 || !zapsano) {
        std::error_code ec;
        std::filesystem::remove(soubor, ec);
        return 0;
    }
    TGpx a, b;
    const TVysledekGpx ra = cteni(a, soubor);
    const TVysledekGpx rb = cteni(b, soubor);
    std::error_code ec;
    std::filesystem::remove(soubor, ec);
    if (!ra.Otevreno || ra.Chyba != rb.Chyba || a.Tracks.VratPocet() != b.Tracks.VratPocet() ||
        a.Routes.VratPocet() != b.Routes.VratPocet() || a.Wpts.VratPocet() != b.Wpts.VratPocet() ||
        ra.BezVysky.size() != rb.BezVysky.size())
        __builtin_trap();
    auto konecny = [](const TPlt& p) {
        return std::isfinite(p.ZemDelka) && std::isfinite(p.ZemSirka) && std::isfinite(p.Vyska) &&
               std::isfinite(p.Datum) && std::isfinite(p.Cas);
    };
    for (const TTracks* s : {&a.Tracks, &a.Routes})
        for (const TTrack* t : *s) {
            if (t->empty() && !prazdneStopy)
                __builtin_trap();
            for (const TPlt* p : *t)
                if (!konecny(*p))
                    __builtin_trap();
        }
    for (const TWpt* w : a.Wpts)
        if (!konecny(*w))
            __builtin_trap();
    return 0;
}
