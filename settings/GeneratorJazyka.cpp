// The language file writer: joining an existing file, saving section by section, and the name
// tables and message texts the generator adds after the windows.
#include "settings/GeneratorJazyka.h"

#include <string>

#include "model/NazvyKonstant.h"
#include "settings/Zpravy.h"

TChybaZapisuJazyka::TChybaZapisuJazyka(const std::filesystem::path& soubor)
    : std::runtime_error("Unable to write to " + soubor.string())
{
}

TZapisJazyka::TZapisJazyka(std::filesystem::path soubor) : soubor_(std::move(soubor))
{
    // A file that is there but cannot be read (a folder of that name too) must not be replaced
    // by what this run writes.
    if (ini_.Nacti(soubor_).stav == platform::TIniSoubor::Stav::Chyba)
        throw TChybaZapisuJazyka(soubor_);
}

void TZapisJazyka::Uloz()
{
    if (!ini_.Uloz(soubor_))
        throw TChybaZapisuJazyka(soubor_);
    neulozeno_ = false;
}

namespace {

// A value is one line: each line break of a text (a label over two lines, a message of two
// paragraphs) becomes a space, so the words stay apart.
std::string JedenRadek(std::string_view text)
{
    std::string r;
    r.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            r += ' ';
        } else {
            r += text[i];
        }
    }
    return r;
}

} // namespace

void TZapisJazyka::Zapis(std::string_view sekce, std::string_view klic, std::string_view hodnota)
{
    if (neulozeno_ && !platform::TIniSoubor::StejnyNazev(sekce_, sekce))
        Uloz();
    sekce_ = std::string(sekce);
    ini_.WriteString(sekce, klic, JedenRadek(hodnota));
    neulozeno_ = true;
}

void TZapisJazyka::ZapisNovy(std::string_view sekce, std::string_view klic, std::string_view hodnota)
{
    if (!ini_.ValueExists(sekce, klic))
        Zapis(sekce, klic, hodnota);
}

void TZapisJazyka::Dokonci()
{
    if (neulozeno_)
        Uloz();
}

void ZapisNazvyJazyka(TZapisJazyka& zapis, const TNazvyKonstant& nazvy)
{
    for (const auto& t : nazvy.Tabulky())
        for (int i = 0; i < t.Tabulka->VratPocet(); ++i)
            zapis.ZapisNovy(t.Sekce, std::to_string(i), (*t.Tabulka)[i]);
}

void ZapisZpravyJazyka(TZapisJazyka& zapis, const TZpravyOken& zpravy)
{
    const auto& katalog = KatalogZprav();
    for (int i = 0; i < PocetZprav; ++i) {
        const TZpravaKatalogu& z = katalog[std::size_t(i)];
        if ((z.Okno == "FDenik" || z.Okno == "FServis") && z.Id == z.Okno)
            continue;
        zapis.Zapis(z.Okno, z.Id, zpravy.Text(i));
    }
}
