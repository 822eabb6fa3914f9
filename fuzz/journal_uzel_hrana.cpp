// Fuzz target: random "UZEL|" and "HRANA|" journal lines, place and path record fields, seam and
// marking texts must never crash; a record that reads cleanly settles within a few saves: from
// then on, reading and writing what was written gives the same bytes again.
#include "model/Data.h"
#include "model/Hrana.h"
#include "model/Uzel.h"
#include "model/Zaznam.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

void kontrola(bool podminka)
{
    if (!podminka)
        std::abort();
}

// A few places and media items for the lines to resolve against.
struct Oblast {
    TUkazateleNaUzly uzly;
    TUkazateleNaData media;
    Oblast()
    {
        const double poloha[][2] = {{18.0, 49.0}, {18.1, 49.1}, {18.0, 49.0}, {-180, -90}};
        for (int i = 0; i < 4; ++i) {
            auto u = new TUzel;
            u->ID = i;
            u->ZemDelka = poloha[i][0];
            u->ZemSirka = poloha[i][1];
            u->Druh = i == 2 ? 81 : 0;
            uzly.Pridej(u);
            auto d = new TData;
            d->ID = i;
            d->Nazev = std::string(1, static_cast<char>('a' + i));
            d->Druh = i + 1;
            media.Pridej(d);
        }
    }
    ~Oblast()
    {
        uzly.SmazVse();
        media.SmazVse();
    }
};

template <class T>
std::string zapis(const T& objekt)
{
    std::string vystup;
    objekt.UlozDoSouboru(vystup, KonecZaznamu);
    return vystup;
}

// Reads the first record of `data` into a new object; null when a field did not convert.
template <class T>
std::unique_ptr<T> nacti(std::string_view data)
{
    auto objekt = std::make_unique<T>();
    bool hotovo = false;
    TObsluhaZaznamu obsluha;
    obsluha.pole = [&](std::uint8_t kod, std::string_view hodnota) {
        return hotovo || objekt->NactiPole(kod, hodnota);
    };
    obsluha.konecZaznamu = [&](bool) { hotovo = true; };
    if (ProjdiZaznamy(data, obsluha).has_value())
        return nullptr;
    return objekt;
}

template <class T>
void zaznam(std::string_view data)
{
    const auto prvni = nacti<T>(data);
    if (!prvni)
        return;
    // A pole marking added by codes 11 or 15 reaches the ski list's text, and from there the
    // ski marking kind, one save later each; after that nothing moves.
    std::string posledni = zapis(*prvni);
    for (int i = 0; i < 3; ++i) {
        const auto znovu = nacti<T>(posledni);
        kontrola(znovu != nullptr);
        const std::string w = zapis(*znovu);
        kontrola(i < 2 || w == posledni);
        posledni = w;
    }
}

void odpoj(THrana& h, TUkazateleNaUzly& uzly)
{
    // Both ends may resolve to the same place, which then lists the path twice.
    for (TUzel* u = uzly.VratPrvni(); u; u = uzly.VratDalsi())
        for (int pocet = -1; pocet != u->VratPocetHran();) {
            pocet = u->VratPocetHran();
            u->OdstranHranu(&h);
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static Oblast oblast;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::array<bool, 30> typy{};
    std::array<bool, 30> znaceni{};
    for (std::size_t i = 0; i < 30 && i < text.size(); ++i) {
        typy[i] = (text[i] & 1) != 0;
        znaceni[i] = (text[i] & 2) != 0;
    }

    switch (data[0] % 6) {
    case 0: {
        TUzel u;
        u.NactiZTextu("UZEL|" + text, &oblast.media);
        (void)u.PrevedNaText();
        std::string vystup;
        u.UlozDoSouboru(vystup, KonecSkupiny);
        (void)u.VratPopis();
        (void)u.VratAutoNazev(true);
        break;
    }
    case 1: {
        THrana h;
        h.NactiZTextu("HRANA|" + text, &oblast.uzly);
        (void)zapis(h);
        (void)h.PrevedNaText();
        (void)h.VratNazev();
        for (TUzel* konec : {h.Uzel1, h.Uzel2, static_cast<TUzel*>(nullptr)}) {
            (void)h.SpocitejStoupani(konec);
            (void)h.SpocitejKlesani(konec);
            (void)h.ZjistiPruchodnost(konec, typy, znaceni, (data[0] & 8) != 0);
        }
        (void)h.NajdiNejblizsiUsek(18.05, 49.05);
        odpoj(h, oblast.uzly);
        break;
    }
    case 2: zaznam<TUzel>(text); break;
    case 3: zaznam<THrana>(text); break;
    case 4: {
        TSvy svy;
        if (svy.NactiZTextu(text)) {
            TSvy zpet;
            kontrola(zpet.NactiZTextu(svy.PrevedNaText()));
            kontrola(zpet.PrevedNaText() == svy.PrevedNaText());
        }
        break;
    }
    case 5: {
        TZnaceni z;
        if (z.NactiZTextu(text)) {
            TZnaceni zpet;
            kontrola(zpet.NactiZTextu(z.PrevedNaText()));
            kontrola(zpet == z);
        }
        break;
    }
    }
    return 0;
}
