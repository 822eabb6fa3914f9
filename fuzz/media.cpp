// Fuzz target for the media file with its records: the input is split into an area file (its
// media records) and the media file; every item's slice is checked, cut out and read as a photo
// header, which must never crash or read outside the stream.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "model/Data.h"
#include "model/Oblast.h"
#include "platform/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first byte says how much of the rest is the area file.
    const std::size_t delka = std::min<std::size_t>(size - 1, static_cast<std::size_t>(data[0]) * 4);
    const std::string_view obl(reinterpret_cast<const char*>(data) + 1, delka);
    TOblast o;
    o.NastavSoubor("1");
    o.NactiData(obl, "/nonexistent/sordana-fuzz", true, true, true);
    o.Data = std::make_unique<TProudDat>(data + 1 + delka, data + size);
    for (const TData* d : o.Media->Polozky()) {
        const bool platny = d->MaPlatnyUsek(o.Data->size());
        if (platny) {
            int w = 0, h = 0;
            jpeg::readSize(o.Data->data() + d->Pozice, static_cast<std::size_t>(d->Delka), w, h);
        }
        auto kopie = std::make_unique<TProudDat>(*o.Data);
        auto bez = d->OdstranZDat(std::move(kopie));
        if (platny && (!bez || bez->size() != o.Data->size() - static_cast<std::size_t>(d->Delka)))
            std::abort();
    }
    // The saved area keeps every item the load kept.
    TOblast p;
    p.NastavSoubor("1");
    if (o.Media->VratPocet() > 0 && p.NactiData(o.VytvorSoubor(), "/nonexistent", false, true, true).Ok()
        && p.Media->VratPocet() != o.Media->VratPocet())
        std::abort();
    return 0;
}
