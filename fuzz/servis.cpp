// Fuzz target for the service file reader. Whatever was read must write a file that reads back
// without an error, and the written form must be stable once read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "diary/Servis.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TServis s;
    (void)s.CtiText(bytes);
    const std::string prvni = s.Text();
    TServis znovu;
    if (!znovu.CtiText(prvni))
        std::abort(); // a written book must always read again
    if (znovu.Zaznamy.size() != s.Zaznamy.size())
        std::abort(); // every record comes back
    const std::string druhy = znovu.Text();
    TServis potreti;
    (void)potreti.CtiText(druhy);
    if (potreti.Text() != druhy)
        std::abort();
    // The list rows and the totals of every record must not fail either.
    TFiltrServisu f;
    f.Od = -1e6;
    f.Do = 1e7;
    std::vector<platform::TRadek> radky;
    znovu.ZobrazVSeznamu(f, radky);
    (void)znovu.SpoctiCeny(f);
    return 0;
}
