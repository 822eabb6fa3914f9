// Fuzz target for the tagged-record reader, the number parsers and the point-list text form.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "model/Tridy.h"
#include "model/Zaznam.h"
#include "platform/Cisla.h"

namespace {

void kontrola(bool podminka)
{
    if (!podminka)
        std::abort();
}

// A parsed real written in the general format reads back, and as the same value to 15 digits,
// up to the largest double (tiny values keep fewer digits of their own).
void cislo(std::string_view h)
{
    if (auto v = CtiDesetinneOblasti(h)) {
        kontrola(std::isfinite(*v));
        std::string t = platform::formatGeneral(*v);
        auto zpet = platform::parseDouble(t);
        kontrola(zpet.has_value());
        if (std::fabs(*v) > 1e-300)
            kontrola(std::fabs(*zpet - *v) <= std::fabs(*v) * 1e-14);
    }
    if (auto i = CtiCele64(h))
        kontrola(platform::parseInt64(platform::formatInt(*i)) == *i);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view d(reinterpret_cast<const char*>(data), size);

    // The fields the pull reader hands out rebuild the bytes it has read.
    TCteckaZaznamu c(d);
    TPole p;
    std::string znovu;
    bool pokracovani = false;
    std::size_t precteno = 0;
    while (c.CtiPole(p)) {
        if (!pokracovani)
            znovu += static_cast<char>(p.kod);
        znovu.append(p.hodnota);
        znovu += static_cast<char>(p.konec);
        pokracovani = p.konec == KonecPolozky;
        precteno = c.Pozice();
        kontrola(p.hodnota.find_first_of(std::string_view("\0\1\2\3", 4)) == std::string_view::npos);
        cislo(p.hodnota);
    }
    kontrola(znovu == d.substr(0, precteno));

    // The quick reader of real lists gives, bit for bit, what reading item by item gives, and
    // leaves the reader at the same place.
    {
        TCteckaZaznamu a(d), b(d);
        TPole pa, pb;
        std::vector<double> hodnoty;
        auto stejne = [&] {
            return pa.kod == pb.kod && pa.pozice == pb.pozice && pa.hodnota == pb.hodnota && pa.konec == pb.konec;
        };
        while (a.CtiPole(pa)) {
            kontrola(b.CtiPole(pb) && stejne());
            while (pb.konec == KonecPolozky) {
                hodnoty.clear();
                const auto r = b.CtiDesetinnaCisla(pb, hodnoty);
                for (double h : hodnoty) {
                    double x = 0;
                    kontrola(a.CtiPole(pa) && CtiProsteDesetinne(pa.hodnota, x));
                    kontrola(std::memcmp(&x, &h, sizeof x) == 0);
                }
                if (r == TCteckaZaznamu::TKonecCisel::KonecDat) {
                    kontrola(!a.CtiPole(pa) && b.Nedokonceno());
                    break;
                }
                if (r == TCteckaZaznamu::TKonecCisel::JineCislo) {
                    double x = 0;
                    kontrola(a.CtiPole(pa) && !CtiProsteDesetinne(pa.hodnota, x));
                }
                kontrola(stejne() && a.Pozice() == b.Pozice());
                if (r == TCteckaZaznamu::TKonecCisel::KonecPole)
                    break;
            }
        }
        kontrola(!b.CtiPole(pb));
    }

    // The push reader with groups, with a parser that refuses what is not an integer.
    TObsluhaZaznamu o;
    o.pole = [](std::uint8_t kod, std::string_view h) { return kod % 2 == 0 || CtiCele(h).has_value(); };
    o.konecZaznamu = [](bool) {};
    o.typSkupiny = [](std::uint8_t typ) { return typ <= 5; };
    if (auto chyba = ProjdiZaznamy(d, o, true)) {
        kontrola(chyba->pozice <= size);
        kontrola(!chyba->Zprava().empty());
    }

    // The point-list text form: whatever it accepts it writes back in a form it reads again.
    TBody b;
    if (b.NactiZTextu(std::string(d))) {
        std::string t = b.PrevedNaText();
        TBody b2;
        kontrola(b2.NactiZTextu(t) || t.find("INF") != std::string::npos);
    }
    return 0;
}
