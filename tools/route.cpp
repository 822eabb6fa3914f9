// Searches one leg over the areas of a map folder and prints its places and paths, for checking
// the route search from the command line.
//
//   sordana-route MAP_FOLDER AREAS FROM_ID TO_ID [--pref N] [--strength N] [--kinds 12 digits]
//                 [--markings 12 digits] [--only-marked 0|1] [--no-entry 0|1] [--narrow 0|1]
//                 [--forbid ID,ID,...]
//
// AREAS is one area number or up to three joined as "12;7". Options left out take the defaults
// of the route-search settings; --narrow defaults to the small-area test of the opened set.
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "route/Hledani.h"
#include "model/Trasa.h"

namespace {

int Chyba(const std::string& text)
{
    std::fprintf(stderr, "sordana-route: %s\n", text.c_str());
    return 2;
}

int Pouziti()
{
    std::fputs("usage: sordana-route MAP_FOLDER AREAS FROM_ID TO_ID [--pref N] [--strength N]\n"
               "       [--kinds 12 digits of 0/1] [--markings 12 digits] [--only-marked 0|1]\n"
               "       [--no-entry 0|1] [--narrow 0|1] [--forbid ID,ID,...]\n",
               stderr);
    return 2;
}

// Twelve switches from "0"/"1" digits.
bool Prepinace(std::string_view text, std::array<bool, 12>& prepinace)
{
    if (text.size() != prepinace.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '0' && text[i] != '1')
            return false;
        prepinace[i] = text[i] == '1';
    }
    return true;
}

std::optional<bool> Prepinac(std::string_view text)
{
    if (text == "0")
        return false;
    if (text == "1")
        return true;
    return std::nullopt;
}

// A list separated by `oddelovac` of whole numbers; nothing on any bad item.
std::optional<std::vector<int>> Cisla(std::string_view text, char oddelovac)
{
    std::vector<int> v;
    while (!text.empty()) {
        const std::size_t konec = text.find(oddelovac);
        const std::optional<int> c = platform::parseInt(text.substr(0, konec));
        if (!c)
            return std::nullopt;
        v.push_back(*c);
        if (konec == std::string_view::npos)
            break;
        text.remove_prefix(konec + 1);
    }
    return v;
}

// The area numbers as the catalogue knows them: digits only.
bool JenCislice(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return Pouziti();
    const std::filesystem::path slozka = argv[1];
    const std::string oblasti = argv[2];
    const std::optional<int> idOd = platform::parseInt(argv[3]);
    const std::optional<int> idK = platform::parseInt(argv[4]);
    if (!idOd || !idK)
        return Chyba("FROM_ID and TO_ID must be whole numbers");

    // The defaults of the route-search settings: path kinds "111111100010", ski markings 0 to 10,
    // only marked paths, the shortest route at strength 5, paths closed to bicycles avoided.
    std::array<bool, 12> typy{true, true, true, true, true, true, true, false, false, false, true, false};
    std::array<bool, 12> znaceni{};
    for (std::size_t i = 0; i <= 10; ++i)
        znaceni[i] = true;
    TNastaveniHledani n;
    n.jenZnacene = true;
    n.preference = 0;
    n.sila = 5;
    n.zakaz = true;
    std::optional<bool> uzky;
    std::vector<int> zakazanaId;

    for (int i = 5; i < argc; ++i) {
        const std::string_view volba = argv[i];
        if (i + 1 >= argc)
            return Chyba("option " + std::string(volba) + " needs a value");
        const std::string_view hodnota = argv[++i];
        if (volba == "--pref") {
            const std::optional<int> p = platform::parseInt(hodnota);
            if (!p || *p < 0 || *p > 6)
                return Chyba("--pref takes 0 to 6");
            n.preference = *p;
        } else if (volba == "--strength") {
            const std::optional<int> p = platform::parseInt(hodnota);
            if (!p || *p < 1 || *p > 9)
                return Chyba("--strength takes 1 to 9");
            n.sila = *p;
        } else if (volba == "--kinds") {
            if (!Prepinace(hodnota, typy))
                return Chyba("--kinds takes 12 digits of 0 and 1");
        } else if (volba == "--markings") {
            if (!Prepinace(hodnota, znaceni))
                return Chyba("--markings takes 12 digits of 0 and 1");
        } else if (volba == "--only-marked" || volba == "--no-entry" || volba == "--narrow") {
            const std::optional<bool> b = Prepinac(hodnota);
            if (!b)
                return Chyba(std::string(volba) + " takes 0 or 1");
            if (volba == "--only-marked")
                n.jenZnacene = *b;
            else if (volba == "--no-entry")
                n.zakaz = *b;
            else
                uzky = *b;
        } else if (volba == "--forbid") {
            const std::optional<std::vector<int>> ids = Cisla(hodnota, ',');
            if (!ids)
                return Chyba("--forbid takes place IDs separated by commas");
            zakazanaId = *ids;
        } else {
            return Pouziti();
        }
    }
    n.typy = typy;
    n.znaceni = znaceni;

    TStat stat;
    const TVysledekKatalogu katalog = stat.NactiHlavickyOblasti(slozka);
    for (const std::string& c : katalog.Chyby)
        std::fprintf(stderr, "sordana-route: %s\n", platform::cp1250ToUtf8(c).c_str());
    const std::optional<std::vector<int>> cisla = Cisla(oblasti, ';');
    if (!cisla || cisla->empty() || cisla->size() > 3)
        return Chyba("AREAS is one area number or up to three joined by ';'");
    std::size_t zacatek = 0;
    for (int cislo : *cisla) {
        const std::size_t konec = oblasti.find(';', zacatek);
        if (!JenCislice(std::string_view(oblasti).substr(zacatek, konec - zacatek)))
            return Chyba("area numbers are digits only");
        zacatek = konec + 1;
        THlavickaOblasti* h = NajdiHlavickuOblasti(stat.Hlavicky, cislo);
        if (!h)
            return Chyba("area " + std::to_string(cislo) + " is not in " + slozka.string());
        stat.OtevreneOblasti.Pridej(h);
    }
    std::unique_ptr<TOblast> predchozi;
    TVysledekSpojeni spojeni = stat.NactiOblasti(slozka, predchozi, nullptr);
    if (!spojeni.Ok())
        return Chyba(platform::cp1250ToUtf8(spojeni.Chyba));
    TOblast& oblast = *spojeni.Oblast;
    n.uzkyRozsah = uzky ? *uzky : stat.ZjistiRozsahIDOblasti();

    TUzel* od = oblast.Uzly->NajdiPodleID(*idOd);
    TUzel* k = oblast.Uzly->NajdiPodleID(*idK);
    if (!od)
        return Chyba("no place " + std::to_string(*idOd));
    if (!k)
        return Chyba("no place " + std::to_string(*idK));
    TUkazateleNaUzly zakazana;
    for (int id : zakazanaId) {
        TUzel* z = oblast.Uzly->NajdiPodleID(id);
        if (!z)
            return Chyba("no place " + std::to_string(id) + " to forbid");
        zakazana.Pridej(z);
    }

    // The area is fresh, so its leg cache is empty and the leg is searched.
    TUkazateleNaHrany kandidati;
    TTrasa* trasa = oblast.VyhledejTrasu(od, k, &zakazana, n.typy, n.znaceni, n.jenZnacene, n.preference, n.sila,
                                         n.zakaz, &kandidati, n.uzkyRozsah);
    std::string vystup;
    if (trasa) {
        const std::vector<TUzel*> mista = MistaTrasy(*trasa);
        const std::vector<THrana*> cesty = CestyTrasy(*trasa);
        for (std::size_t i = 0; i < mista.size(); ++i) {
            if (i > 0) {
                vystup += "E " + std::to_string(cesty[i - 1]->ID) + " ";
                platform::appendGeneral(vystup, cesty[i - 1]->Delka);
                vystup += '\n';
            }
            vystup += "P " + std::to_string(mista[i]->ID) + " " + platform::cp1250ToUtf8(mista[i]->VratNazev()) + "\n";
        }
    } else {
        vystup += "none\n";
        for (THrana* h = kandidati.VratPrvni(); h; h = kandidati.VratDalsi()) {
            vystup += "E " + std::to_string(h->ID) + " ";
            platform::appendGeneral(vystup, h->Delka);
            vystup += '\n';
        }
    }
    // A one-path leg is the caller's; a searched one stays with the area's cache.
    bool vCache = false;
    for (TTrasa* t = oblast.Mezivysledky->VratPrvni(); t; t = oblast.Mezivysledky->VratDalsi())
        vCache |= t == trasa;
    if (!vCache)
        delete trasa;
    if (std::fwrite(vystup.data(), 1, vystup.size(), stdout) != vystup.size() || std::fflush(stdout) != 0)
        return Chyba("cannot write the output");
    return 0;
}
