// The demo map and its update service.
#include "tools/gen/Demo.h"

#include <chrono>
#include <system_error>
#include <vector>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"
#include "platform/Zip.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "tools/gen/Krajina.h"
#include "tools/gen/Sousede.h"

namespace fs = std::filesystem;

namespace gen {
namespace {

struct TDemoOblast {
    const char* nazev;
    const char* spravce;
};
constexpr TDemoOblast kOblasti[4] = {{"Podhůří Javorníku", "Jana Horáková"},
                                     {"Vrchovina u Lhoty", "Petr Dvořák"},
                                     {"Údolí Bystřice", "Eva Malá"},
                                     {"Hřebeny nad Soutokem", "Tomáš Kovář"}};

// A walk over the graph that never takes the same path twice; `kroku` legs at most.
TTrasa* prochazka(TOblast& o, TUzel* start, int kroku, Nahoda& nahoda, int id, const char* nazev)
{
    auto* t = new TTrasa;
    t->ID = id;
    t->Nazev = platform::utf8ToCp1250(nazev);
    t->PridejStart(start);
    TUzel* u = start;
    std::vector<const THrana*> pouzite;
    for (int i = 0; i < kroku; ++i) {
        std::vector<THrana*> moznosti;
        for (THrana* h : u->Hrany())
            if (std::find(pouzite.begin(), pouzite.end(), h) == pouzite.end() && h->Uzel1 && h->Uzel2)
                moznosti.push_back(h);
        if (moznosti.empty())
            break;
        THrana* h = moznosti[static_cast<std::size_t>(nahoda.cele(0, static_cast<int>(moznosti.size()) - 1))];
        pouzite.push_back(h);
        TUzel* dalsi = h->Uzel1 == u ? h->Uzel2 : h->Uzel1;
        t->PridejCestu(h, dalsi);
        u = dalsi;
    }
    return t;
}

std::string upravOblast(const fs::path& slozka, int cislo, const TDemoOblast& d, bool trasy)
{
    TOblast o;
    o.NastavSoubor(std::to_string(cislo));
    if (auto n = o.Nacti(slozka, true, true); !n.Ok())
        return "area " + std::to_string(cislo) + ": " + platform::cp1250ToUtf8(n.Chyba);
    o.Nazev = platform::utf8ToCp1250(d.nazev);
    o.Spravce = platform::utf8ToCp1250(d.spravce);
    o.EmailSpravce = "mapy" + std::to_string(cislo) + "@example.org";
    o.Stat = 1;
    o.ZalohovatOblast = false;
    o.UkladatReport = false;
    if (auto u = o.Uloz(slozka); !u.Ok())
        return "area " + std::to_string(cislo) + ": " + platform::cp1250ToUtf8(u.Chyba);
    if (!trasy)
        return {};
    TUkazateleNaTrasy ulozene;
    Nahoda nahoda(static_cast<std::uint64_t>(cislo) * 7919u);
    const char* nazvy[3] = {"Okruh kolem vrchu", "Přes hřebeny", "Podvečerní procházka"};
    for (int i = 0; i < 3; ++i) {
        TUzel* start = o.Uzly->VratPrvni();
        for (int k = nahoda.cele(0, 40); k > 0 && start; --k)
            start = o.Uzly->VratDalsi();
        if (!start)
            start = o.Uzly->VratPrvni();
        if (start)
            ulozene.Pridej(prochazka(o, start, 8 + 4 * i, nahoda, i + 1, nazvy[i]));
    }
    const auto z = UlozTrasy(ulozene, slozka / (std::to_string(cislo) + ".trt"), false);
    ulozene.SmazVse();
    if (!z)
        return "routes of area " + std::to_string(cislo) + " could not be written";
    return {};
}

} // namespace

NastaveniSousedu nastaveniDema()
{
    NastaveniSousedu n;
    n.zaklad.mist = 900;
    n.zaklad.seed = 20240611;
    n.zaklad.zapad = 15.55;
    n.zaklad.jih = 49.45;
    n.zaklad.rozestupKm = 0.7;
    n.zaklad.dat = 12;
    n.cisla.assign(std::begin(kDemoCisla), std::end(kDemoCisla));
    return n;
}

std::string vytvorDemo(const fs::path& out)
{
    std::error_code ec;
    const fs::path vse = out / "vse", mapy = out / "mapy", sluzba = out / "sluzba";
    for (const auto& p : {vse, mapy, sluzba / "aktualizace"}) {
        fs::create_directories(p, ec);
        if (ec)
            return "cannot make " + p.string() + ": " + ec.message();
    }
    if (auto v = generujSousedy(nastaveniDema(), vse); !v.Ok())
        return platform::cp1250ToUtf8(v.Chyba);

    // The update list in ISO-8859-2 as the service sends it: newer versions of the installed areas
    // and the last area, not installed.
    std::string seznam;
    for (int i = 0; i < 4; ++i) {
        const int c = kDemoCisla[i];
        const std::string s = std::to_string(c);
        if (auto e = upravOblast(vse, c, kOblasti[i], i < 3); !e.empty())
            return e;
        std::vector<std::pair<std::string, std::string>> cleny;
        for (const char* pripona : {".obl", ".dat", ".trt"}) {
            const fs::path p = vse / (s + pripona);
            if (!fs::exists(p))
                continue;
            auto obsah = platform::readFile(p);
            if (!obsah)
                return "cannot read " + p.string();
            cleny.emplace_back(s + pripona, std::move(*obsah));
            if (i < 3) {
                fs::copy_file(p, mapy / (s + pripona), fs::copy_options::overwrite_existing, ec);
                if (ec)
                    return "cannot copy " + p.string() + ": " + ec.message();
                // Installed "last year": the service's copies of these areas are newer.
                using namespace std::chrono;
                fs::last_write_time(mapy / (s + pripona),
                                    file_clock::from_sys(time_point_cast<system_clock::duration>(sys_days{year{2024} / 1 / 15} + hours{12})), ec);
            }
        }
        std::string chyba;
        if (!platform::zapisZip(sluzba / "aktualizace" / (s + ".zip"), cleny, chyba))
            return chyba;
        // ISO-8859-2 for the six letters the list reader changes; the rest of these names is
        // the same in both code pages.
        std::string nazev = platform::utf8ToCp1250(kOblasti[i].nazev);
        static const std::pair<char, char> kIso[] = {{'\x8A', '\xA9'}, {'\x9A', '\xB9'}, {'\x9E', '\xBE'},
                                                     {'\x8E', '\xAE'}, {'\x8C', '\xA6'}, {'\xBE', '\xB5'}};
        for (char& ch : nazev)
            for (const auto& [win, iso] : kIso)
                if (ch == win) {
                    ch = iso;
                    break;
                }
        const double mb = static_cast<double>(fs::file_size(sluzba / "aktualizace" / (s + ".zip"), ec)) / 1e6;
        char velikost[32];
        std::snprintf(velikost, sizeof velikost, "%.1f", mb);
        seznam += s + ";" + nazev + ";" + "1.6.2024" + ";" + velikost + "|\r\n";
    }
    if (!platform::writeFileAtomic(sluzba / "aktualizace.php", seznam))
        return "cannot write the update list";
    // A static server answers every place search with the installed demo areas.
    if (!platform::writeFileAtomic(sluzba / "misto_v_mapach.php", "11;12;13;"))
        return "cannot write the place search reply";
    return {};
}

} // namespace gen
