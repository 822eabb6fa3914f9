// Fuzz target for the code-page conversions, date and time texts and the shared text helpers.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "model/Tridy.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"

namespace {

void kontrola(bool podminka)
{
    if (!podminka)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string s(reinterpret_cast<const char*>(data), size);

    // Every windows-1250 text survives UTF-8; whatever UTF-8 gives, its bytes come back as one
    // windows-1250 byte per character at most.
    kontrola(platform::utf8ToCp1250(platform::cp1250ToUtf8(s)) == s);
    const std::string cp = platform::utf8ToCp1250(s);
    kontrola(cp.size() <= s.size());
    kontrola(platform::utf8ToCp1250(platform::cp1250ToUtf8(cp)) == cp);
    kontrola(platform::iso88592ToCp1250(s).size() == s.size());

    if (auto d = platform::parseDate(s))
        kontrola(platform::parseDate(platform::formatDate(*d)) == d);
    if (auto t = platform::parseTime(s))
        kontrola(platform::parseTime(platform::formatTime(*t)).has_value());

    kontrola(OdstranDiakritiku(s).size() == s.size());
    const int sirka = size ? data[0] % 64 : 0;
    kontrola(PrevedTextProOzi(s, sirka, size % 2 == 0).size() == static_cast<std::size_t>(sirka));
    kontrola(PrevedPopisProOzi(s).size() == 40);
    PrevedCasNaMinuty(s);
    std::vector<std::string> radky;
    RozdelNaRadky(s, radky);
    std::size_t delka = 0;
    for (const auto& r : radky)
        delka += r.size() + 1;
    kontrola(s.empty() ? radky.empty() : delka == s.size() + (s.back() == '\n' ? 0 : 1));
    NahradText(s, ",", ".");
    bool pole[8] = {};
    PrevedTextNaPole(s, pole, 8);
    return 0;
}
