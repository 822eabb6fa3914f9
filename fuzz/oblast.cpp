// Fuzz target for the area-file reader: any bytes load or give an error, never crash; whatever
// loads saves to bytes that load again, and from the second save on every save holds the same
// records (the first may put fields of an odd file into their usual order and form). Places whose
// names collate equal may swap places at each load, so the place group is compared as a multiset
// of records; every other group keeps its order.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Data.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"

namespace {

// The groups of a saved area file: type byte and its records, each without its terminator (the
// group's last record ends with 0x00, the others with 0x01, so a moved record changes its end).
// A field is a code byte of any value, then its value up to 0x02 (another field follows), 0x01
// or 0x00; 0x03 parts list items within the value, which a saved value never holds otherwise.
using Skupiny = std::vector<std::pair<char, std::vector<std::string>>>;

Skupiny skupiny(std::string_view s)
{
    Skupiny v;
    std::size_t i = 0;
    while (i < s.size()) {
        v.emplace_back(s[i++], std::vector<std::string>{});
        std::string zaznam;
        bool kod = true;
        bool konecSkupiny = false;
        while (!konecSkupiny && i < s.size()) {
            const char c = s[i++];
            if (kod) {
                zaznam.push_back(c);
                kod = false;
            } else if (c == 0x00 || c == 0x01) {
                v.back().second.push_back(std::move(zaznam));
                zaznam.clear();
                kod = true;
                konecSkupiny = c == 0x00;
            } else {
                zaznam.push_back(c);
                kod = c == 0x02;
            }
        }
        if (!zaznam.empty())
            v.back().second.push_back(std::move(zaznam));
    }
    for (auto& [typ, zaznamy] : v)
        if (typ == 0x01)
            std::sort(zaznamy.begin(), zaznamy.end());
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view d(reinterpret_cast<const char*>(data), size);
    // The media file is looked up in a folder that does not exist.
    const char* slozka = "/nonexistent/sordana-fuzz";
    {
        TOblast o;
        o.NastavSoubor("1");
        const auto v = o.NactiData(d, slozka, true, true, true);
        if (!v.Ok() && v.Chyba.empty())
            std::abort();
        // Every object read had its ID field: a code byte, a digit and a terminator at least.
        const std::size_t objektu = static_cast<std::size_t>(o.Uzly->VratPocet()) + o.Hrany->VratPocet()
                                  + o.Media->VratPocet() + o.Entity->VratPocet();
        if (objektu * 3 > size)
            std::abort();
        if (v.Ok()) {
            std::string predchozi = o.VytvorSoubor();
            for (int kolo = 0; kolo < 3; ++kolo) {
                TOblast p;
                p.NastavSoubor("1");
                if (!p.NactiData(predchozi, slozka, true, true, true).Ok())
                    std::abort();
                std::string dalsi = p.VytvorSoubor();
                if (kolo >= 1 && skupiny(dalsi) != skupiny(predchozi))
                    std::abort();
                predchozi = std::move(dalsi);
            }
        }
    }
    {
        // Without the place and path groups, and merged into an area.
        TOblast o;
        o.NastavSoubor("1");
        o.NactiData(d, slozka, false, false, false);
    }
    return 0;
}
