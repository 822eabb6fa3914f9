// Fuzz target: random "ENTITA|" and "DATA|" journal lines and record fields to the readers of map
// objects and media items, then their writers, the media-slice operations and the media vector.
#include "model/Data.h"
#include "model/Entita.h"
#include "model/NazvyKonstant.h"
#include "model/Zaznam.h"
#include "platform/Radek.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct NullPole : TTextovePole {
    void NastavViditelnost(bool) override {}
    void Vymaz() override {}
    void NastavProstyText(const QString& t) override { (void)t.size(); }
    void NastavHtml(const QString& h) override { (void)h.size(); }
};

void useObject(TEntita& e)
{
    std::string out;
    e.UlozZaznam(out, KonecZaznamu);
    const std::string line = e.PrevedNaText();
    TEntita again;
    const bool read = again.NactiZTextu(line);
    // Texts are not escaped in the line, so only a line without '|' or ';' in them reads back.
    const bool plain = e.Nazev.find_first_of("|;") == std::string::npos &&
                       e.Text.find_first_of("|;") == std::string::npos;
    if (plain && (!read || again.ID != e.ID || again.Typ != e.Typ || again.Druh != e.Druh ||
                  again.Body->VratPocet() != e.Body->VratPocet() || again.PrevedNaText() != line))
        __builtin_trap();
    e.DoplnZobrazeniNazvu();
    platform::TRadek radek;
    e.ZobrazVSeznamu(radek, &TNazvyKonstant::Vestavene());
    std::unique_ptr<TEntita> copy(e.VytvorKopii());
    if (copy->Body->VratPocet() != e.Body->VratPocet())
        __builtin_trap();
}

void useMedia(TData& d, std::string_view rest)
{
    std::string out;
    d.UlozZaznam(out, KonecSkupiny);
    TData again;
    again.NactiZTextu(d.PrevedNaText());
    platform::TRadek radek;
    d.ZobrazVSeznamu(radek);

    // The rest of the input is the media stream the item points into.
    auto proud = std::make_unique<TProudDat>(rest.begin(), rest.end());
    const std::size_t before = proud->size();
    NullPole memo, rtf;
    for (int druh : {DruhText, DruhRtf}) {
        d.Druh = druh;
        d.ZobrazText(memo, rtf, proud.get());
    }
    const bool inside = d.MaPlatnyUsek(before);
    auto cut = d.OdstranZDat(std::move(proud));
    if (!cut || cut->size() > before)
        __builtin_trap();
    if (inside && cut->size() != before - static_cast<std::size_t>(d.Delka))
        __builtin_trap();

    TUkazateleNaData media;
    TData* copy = d.VytvorKopii();
    media.Pridej(copy);
    media.Pridej(copy);
    TUkazateleNaData mista;
    mista.NactiZTextu(rest, media);
    mista.NactiZTextu(mista.PrevedNaText(), media);
    media.VratFotku(0);
    media.OdstranText(0);
    media.SmazVse();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view in(reinterpret_cast<const char*>(data + 1), size - 1);
    // The input splits at its first 0xFF byte: a journal line or record bytes, then a stream.
    const std::size_t cut = in.find('\xFF');
    const std::string_view head = in.substr(0, cut);
    const std::string_view rest = cut == std::string_view::npos ? std::string_view() : in.substr(cut + 1);

    switch (data[0] % 4) {
    case 0: {
        TEntita e;
        e.NactiZTextu("ENTITA|" + std::string(head));
        useObject(e);
        break;
    }
    case 1: {
        TData d;
        d.NactiZTextu("DATA|" + std::string(head));
        useMedia(d, rest);
        break;
    }
    case 2: {
        auto e = std::make_unique<TEntita>();
        TObsluhaZaznamu obsluha;
        obsluha.pole = [&](std::uint8_t kod, std::string_view v) { return e->NactiPole(kod, v); };
        obsluha.konecZaznamu = [&](bool) {
            useObject(*e);
            e = std::make_unique<TEntita>();
        };
        ProjdiZaznamy(head, obsluha);
        break;
    }
    default: {
        TData d;
        TObsluhaZaznamu obsluha;
        obsluha.pole = [&](std::uint8_t kod, std::string_view v) { return d.NactiPole(kod, v); };
        obsluha.konecZaznamu = [&](bool) {
            useMedia(d, rest);
            d = TData();
        };
        ProjdiZaznamy(head, obsluha);
        break;
    }
    }
    return 0;
}
