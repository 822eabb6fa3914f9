// The on-line route list: its request and the tag scan of the service's reply.
#include "route/OnLineTrasy.h"

#include <memory>

#include "model/Trasa.h"
#include "platform/Cisla.h"

// Trailing slashes are cut before the path is added, so a base ending in none, one or several of
// them gives the same request.
std::string AdresaOnLineTras(std::string_view zaklad, std::string_view oblasti)
{
    while (!zaklad.empty() && zaklad.back() == '/')
        zaklad.remove_suffix(1);
    return std::string(zaklad) + "/robot/export.php?mapa=" + std::string(oblasti);
}

bool JeWebovaAdresa(std::string_view adresa)
{
    // Lowers only the letters A to Z of the address, so the result does not depend on the locale;
    // the prefix passed in has to be lower case.
    auto zacina = [&](std::string_view s) {
        if (adresa.size() < s.size())
            return false;
        for (std::size_t i = 0; i < s.size(); ++i) {
            char c = adresa[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            if (c != s[i])
                return false;
        }
        // An address that is nothing but the scheme is refused.
        return adresa.size() > s.size();
    };
    return zacina("http://") || zacina("https://");
}

std::optional<std::string> CtiOnLineTrasy(std::string_view odpoved, TUkazateleNaTrasy& trasy)
{
    std::string znacka, text;
    std::string url, nazev, poznamka, vzdalenost, nahoru, dolu;
    bool vZnacce = false;
    // Gives the error text, or nothing on success; on failure the target keeps its value.
    auto cislo = [](const std::string& s, double& cil) -> std::optional<std::string> {
        const std::optional<double> v = platform::parseDouble(s);
        if (!v)
            return "'" + s + "' is not a valid floating point value";
        cil = *v;
        return std::nullopt;
    };
    // One pass without a tree: text gathers between tags, and a closing tag takes what came since
    // the tag before it. A '>' outside a tag is ordinary text.
    for (const char c : odpoved) {
        if (c == '<') {
            vZnacce = true;
            znacka.clear();
        } else if (c == '>' && vZnacce) {
            vZnacce = false;
            if (znacka == "/url")
                url = text;
            else if (znacka == "/nazev")
                nazev = text;
            else if (znacka == "/poznamka")
                poznamka = text;
            else if (znacka == "/vzdalenost")
                vzdalenost = text;
            else if (znacka == "/nahoru")
                nahoru = text;
            else if (znacka == "/dolu")
                dolu = text;
            else if (znacka == "/trasa") {
                auto t = std::make_unique<TTrasa>();
                t->Nazev = nazev;
                t->Text = poznamka;
                // An early return frees the unfinished route, which is not yet in the list.
                if (auto chyba = cislo(vzdalenost, t->Delka))
                    return chyba;
                if (auto chyba = cislo(nahoru, t->Stoupani))
                    return chyba;
                if (auto chyba = cislo(dolu, t->Klesani))
                    return chyba;
                if (JeWebovaAdresa(url))
                    t->AdresaZdroje = url;
                trasy.Pridej(t.release());
                // Emptied so that an element missing from the next route does not inherit this
                // route's value.
                url.clear();
                nazev.clear();
                poznamka.clear();
                vzdalenost.clear();
                nahoru.clear();
                dolu.clear();
            }
            text.clear();
        } else if (vZnacce) {
            znacka += c;
        } else {
            text += c;
        }
    }
    return std::nullopt;
}
