// Fuzz target for the diary readers: the diary text, and a zipped diary's "denik.dnk". Whatever
// was read must write a diary text that reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "diary/Denik.h"
#include "platform/Zip.h"

namespace {

void Over(std::string_view data)
{
    TDenik d({}); // no working archive: nothing touches the disk
    (void)d.CtiText(data);
    const std::string prvni = d.Text();
    TDenik znovu({});
    if (!znovu.CtiText(prvni))
        std::abort(); // a written diary must always read again
    const std::string druhy = znovu.Text();
    TDenik potreti({});
    (void)potreti.CtiText(druhy);
    if (potreti.Text() != druhy)
        std::abort(); // the written form is stable once read back
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.substr(0, 2) == "PK") {
        platform::TZip zip;
        std::string chyba;
        if (zip.Otevri(std::string(bytes), chyba))
            if (const auto text = zip.Precti("denik.dnk", chyba, 16u << 20))
                Over(*text);
        return 0;
    }
    Over(bytes);
    return 0;
}
