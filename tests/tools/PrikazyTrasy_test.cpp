// Tests of the route-command tool, run as the program it is over a generated area and a route
// file written here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "route/HledaniTrasy.h"
#include "route/PrikazyTrasy.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "settings/Nastaveni.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/Nastroj.h"
#include "tests/support/TestSupport.h"
#include "tools/gen/Generator.h"

namespace fs = std::filesystem;
using testsupport::ScratchDir;

namespace {

fs::path Nastroj() { return testsupport::CestaNastroje("routecmd"); }

testsupport::TBehNastroje Spust(const std::string& argumenty)
{
    return testsupport::SpustNastroj("routecmd", argumenty, true);
}

class TPrvniCesta : public TRozhraniHledaniTrasy {
public:
    THrana* VyberCestu(TUkazateleNaHrany& k) override { return k.VratPrvni(); }
    void Zprava(const char*, const std::string&, int, int) override {}
};

// Whether `cast` appears in `cele` in order (not necessarily side by side).
bool Obsahuje(const std::vector<int>& cele, const std::vector<int>& cast)
{
    size_t j = 0;
    for (int x : cele)
        if (j < cast.size() && x == cast[j])
            ++j;
    return j == cast.size();
}

// A generated area 7 in a map folder and a route file over three of its places that the search
// with the default settings joins.
struct TMapa {
    testsupport::DocasneNastaveni nastaveni;
    ScratchDir d;
    std::unique_ptr<TOblast> o;
    std::vector<int> pruchozi; // place IDs
    std::vector<int> mista;    // the route's place IDs
    double delka = 0;

    TMapa()
    {
        gen::Nastaveni n;
        n.mist = 150;
        n.cislo = 7;
        n.seed = 11;
        EXPECT_TRUE(gen::generuj(n, d.path()));
        {
            // The default settings take only ski trails: every path gets one.
            auto g = Oblast();
            for (THrana* h = g->Hrany->VratPrvni(); h; h = g->Hrany->VratDalsi())
                if (!h->SeznamLyze.Obsahuje(1))
                    h->SeznamLyze.Pridej(1);
            g->ZalohovatOblast = false;
            EXPECT_TRUE(g->Uloz(d.path()));
        }
        o = Oblast();
        const TNastaveni vychozi;
        // Three places two open paths apart each, so the legs are short and can be found.
        const TNastaveniHledani hledani = NastaveniHledani(vychozi.Trasa, false);
        std::vector<std::vector<TUzel*>> trojice;
        for (TUzel* u = o->Uzly->VratPrvni(); u && trojice.size() < 200; u = o->Uzly->VratDalsi())
            for (TUzel* v : Dale(u, hledani))
                for (TUzel* w : Dale(v, hledani))
                    if (w != u)
                        trojice.push_back({u, v, w});
        TPrvniCesta rozhrani;
        for (const std::vector<TUzel*>& k : trojice) {
            std::vector<TPruchoziMisto> p{{k[0], ""}, {k[1], ""}, {k[2], ""}};
            TTrasa* t = nullptr;
            if (NajdiTrasu(*o, p, {}, hledani, false, rozhrani, nullptr, t) ==
                    TVysledekHledaniTrasy::Nalezeno &&
                t->Kompletni && t->Uzly->VratPocet() >= 4) {
                t->Nazev = "Okruh";
                EXPECT_TRUE(UlozTrasuDoSouboru(*o, d / "vstup.t", *t));
                for (auto& m : p)
                    pruchozi.push_back(m.Misto->ID);
                mista = Id(*t);
                delka = t->Delka;
            }
            delete t;
            if (!pruchozi.empty())
                break;
        }
        o->Mezivysledky->SmazVse();
    }
    // The places two paths away from u that the settings let the route take.
    static std::vector<TUzel*> Dale(TUzel* u, const TNastaveniHledani& n)
    {
        auto smi = [&](THrana* h, TUzel* od) {
            return ZjistiPruchodnost(*h, od, n.typy, n.znaceni, n.jenZnacene, n.zakaz);
        };
        std::vector<TUzel*> v;
        for (THrana* h : u->Hrany())
            if (TUzel* x = h->Uzel1 == u ? h->Uzel2 : h->Uzel1; x && smi(h, u))
                for (THrana* g : x->Hrany())
                    if (TUzel* y = g->Uzel1 == x ? g->Uzel2 : g->Uzel1; y && y != u && smi(g, x))
                        v.push_back(y);
        return v;
    }
    std::unique_ptr<TOblast> Oblast() const
    {
        auto a = std::make_unique<TOblast>();
        a->NastavSoubor("7");
        EXPECT_TRUE(a->Nacti(d.path(), true, true));
        return a;
    }
    static std::vector<int> Id(const TTrasa& t)
    {
        std::vector<int> v;
        for (TUzel* u : MistaTrasy(t))
            v.push_back(u ? u->ID : -1);
        return v;
    }
    // Runs the tool on `vstup` and reads the route it wrote.
    std::unique_ptr<TTrasa> Prikaz(const std::string& prikaz, const std::string& vstup, const std::string& vystup)
    {
        const testsupport::TBehNastroje b = Spust(prikaz + " " + (d / vstup).string() + " " + (d / vystup).string() + " --map " +
                            d.path().string());
        EXPECT_EQ(b.kod, 0) << prikaz << ": " << b.vystup;
        if (b.kod != 0)
            return nullptr;
        EXPECT_EQ(VratOblastiTrasy(d / vystup).seznam, "7");
        TVysledekTrasy r = NactiSamostatnouTrasu(*o, d.path(), d / vystup, false, false);
        EXPECT_FALSE(r.chyba);
        EXPECT_TRUE(r.trasa && r.trasa->Kompletni);
        return std::move(r.trasa);
    }
};

} // namespace

TEST(PrikazyTrasyNastroj, EachCommandReshapesTheRouteAndSavesItWithItsArea)
{
    ASSERT_TRUE(fs::exists(Nastroj())) << Nastroj();
    TMapa m;
    ASSERT_EQ(m.pruchozi.size(), 3u);
    const int a = m.pruchozi[0], b = m.pruchozi[1], c = m.pruchozi[2];

    {
        auto t = m.Prikaz("loop", "vstup.t", "okruh.t");
        ASSERT_TRUE(t);
        const std::vector<int> v = TMapa::Id(*t);
        EXPECT_EQ(v.front(), a);
        EXPECT_EQ(v.back(), a);
        EXPECT_TRUE(Obsahuje(v, {a, b, c, a}));
        EXPECT_EQ(t->Nazev, "Okruh");
        EXPECT_GT(t->Delka, m.delka);
    }
    {
        // The loop started at its second place.
        auto t = m.Prikaz("start=" + std::to_string(b), "okruh.t", "od_b.t");
        ASSERT_TRUE(t);
        const std::vector<int> v = TMapa::Id(*t);
        EXPECT_EQ(v.front(), b);
        EXPECT_EQ(v.back(), b);
        EXPECT_TRUE(Obsahuje(v, {b, c, a, b}));
    }
    {
        auto t = m.Prikaz("back", "vstup.t", "zpet.t");
        ASSERT_TRUE(t);
        const std::vector<int> v = TMapa::Id(*t);
        EXPECT_EQ(v.front(), a);
        EXPECT_EQ(v.back(), a);
        EXPECT_TRUE(Obsahuje(v, {a, b, c, b, a}));
    }
    {
        auto t = m.Prikaz("reverse", "vstup.t", "otocena.t");
        ASSERT_TRUE(t);
        std::vector<int> obracene(m.mista.rbegin(), m.mista.rend());
        const std::vector<int> v = TMapa::Id(*t);
        EXPECT_EQ(v.front(), c);
        EXPECT_EQ(v.back(), a);
        // Without a one-way path on it the route itself is turned round, not searched again.
        if (v == obracene)
            EXPECT_NEAR(t->Delka, m.delka, 1e-9);
        EXPECT_EQ(t->Nazev, v == obracene ? "Okruh" : "");
    }
}

TEST(PrikazyTrasyNastroj, CommandsThatCannotApplyFailWithAMessageAndWriteNothing)
{
    ASSERT_TRUE(fs::exists(Nastroj())) << Nastroj();
    TMapa m;
    ASSERT_EQ(m.pruchozi.size(), 3u);
    ASSERT_TRUE(m.Prikaz("loop", "vstup.t", "okruh.t"));
    const std::string mapa = " --map " + m.d.path().string();
    struct Pripad {
        std::string argumenty;
        std::string hlaska;
    };
    const Pripad pripady[] = {
        {"start=" + std::to_string(m.pruchozi[1]) + " " + (m.d / "vstup.t").string(), "not a loop"},
        {"start=999999 " + (m.d / "okruh.t").string(), "999999 is not on the route"},
        {"start=x " + (m.d / "okruh.t").string(), "place ID"},
        {"loop " + (m.d / "chybi.t").string(), "chybi.t"},
    };
    for (const Pripad& p : pripady) {
        const testsupport::TBehNastroje b = Spust(p.argumenty + " " + (m.d / "vysledek.t").string() + mapa);
        EXPECT_NE(b.kod, 0) << p.argumenty;
        EXPECT_NE(b.vystup.find(p.hlaska), std::string::npos) << p.argumenty << ": " << b.vystup;
        EXPECT_FALSE(fs::exists(m.d / "vysledek.t")) << p.argumenty;
    }

    // A route of an area that is not installed names the area.
    {
        TTrasa t;
        t.PridejStart(m.o->Uzly->VratPrvni());
        ASSERT_TRUE(UlozTrasuDoSouboru(m.d / "cizi.t", "55", t));
    }
    const testsupport::TBehNastroje b = Spust("loop " + (m.d / "cizi.t").string() + " " + (m.d / "vysledek.t").string() + mapa);
    EXPECT_NE(b.kod, 0);
    EXPECT_NE(b.vystup.find("55"), std::string::npos) << b.vystup;
    EXPECT_FALSE(fs::exists(m.d / "vysledek.t"));

    EXPECT_EQ(Spust("turn " + (m.d / "vstup.t").string() + " " + (m.d / "vysledek.t").string()).kod, 2);
    // Bad arguments: a place ID that is no number, an option without its value, an unknown or
    // repeated option.
    const std::string soubory = (m.d / "okruh.t").string() + " " + (m.d / "vysledek.t").string();
    for (const std::string& a : {"start=abc " + soubory + mapa, "start= " + soubory + mapa, "loop " + soubory + " --settings",
                                 "loop " + soubory + " --speed 5", "loop " + soubory + mapa + mapa})
        EXPECT_EQ(Spust(a).kod, 2) << a;
    EXPECT_FALSE(fs::exists(m.d / "vysledek.t"));
}

namespace {

// A copy of route file `z` whose sequence has item `k` (0 = the start place, 1 = the first path,
// ...) replaced by `id`.
void PoskodPolozku(const fs::path& z, const fs::path& do_, const TTrasa& t, int k, const std::string& id)
{
    std::string data = testsupport::readFile(z);
    const std::string zacatek = "\x06" + std::to_string(MistaTrasy(t).front()->ID) + "\x03";
    size_t od = data.rfind(zacatek);
    ASSERT_NE(od, std::string::npos);
    ++od;
    for (int i = 0; i < k; ++i)
        od = data.find('\x03', od) + 1;
    const size_t konec = data.find_first_of("\x01\x03", od);
    data.replace(od, konec - od, id);
    testsupport::writeFile(do_, data);
}

const std::string ChybaTrasy = "Otevřená trasa ukazuje na neexistující místa nebo cesty.";

} // namespace

TEST(PrikazyTrasyNastroj, ARouteThatPointsAtMissingPlacesOrPathsIsRefusedByEveryCommand)
{
    ASSERT_TRUE(fs::exists(Nastroj())) << Nastroj();
    TMapa m;
    ASSERT_EQ(m.pruchozi.size(), 3u);
    auto okruh = m.Prikaz("loop", "vstup.t", "okruh.t");
    ASSERT_TRUE(okruh);
    auto vstup = NactiSamostatnouTrasu(*m.o, m.d.path(), m.d / "vstup.t", false, false).trasa;
    ASSERT_TRUE(vstup);
    // A path of the open route and a place of the closed loop that the area lacks.
    PoskodPolozku(m.d / "vstup.t", m.d / "bez_cesty.t", *vstup, 1, "-1");
    PoskodPolozku(m.d / "okruh.t", m.d / "bez_mista.t", *okruh, 2, "999999");
    for (const char* soubor : {"bez_cesty.t", "bez_mista.t"}) {
        const auto r = NactiSamostatnouTrasu(*m.o, m.d.path(), m.d / soubor, false, false);
        ASSERT_TRUE(r.trasa);
        ASSERT_FALSE(r.trasa->Kompletni) << soubor;
    }

    const std::string mapa = " --map " + m.d.path().string();
    const fs::path vysledek = m.d / "vysledek.t";
    const fs::path pdf = m.d / "vysledek.pdf";
    const std::string b = std::to_string(m.pruchozi[1]);
    struct Pripad {
        std::string nastroj;
        std::string pred;  // the command before the route file
        std::string soubor;
        fs::path vystup;
        int kod; // the tool's code for a route it cannot take
    };
    const Pripad pripady[] = {
        {"routecmd", "reverse", "bez_cesty.t", vysledek, 1},
        {"routecmd", "back", "bez_cesty.t", vysledek, 1},
        {"routecmd", "loop", "bez_cesty.t", vysledek, 1},
        {"routecmd", "loop", "bez_mista.t", vysledek, 1},
        {"routecmd", "start=" + b, "bez_mista.t", vysledek, 1},
        {"routecmd", "reverse", "bez_mista.t", vysledek, 1},
        {"print", "statistics", "bez_cesty.t", pdf, 1},
        {"print", "map", "bez_mista.t", pdf, 1},
        {"gps", "write gpx", "bez_cesty.t", m.d / "vysledek.gpx", 2},
        {"gps", "write kml", "bez_mista.t", m.d / "vysledek.kml", 2},
    };
    for (const Pripad& p : pripady) {
        const testsupport::TBehNastroje beh = testsupport::SpustNastroj(
            p.nastroj, p.pred + " " + (m.d / p.soubor).string() + " " + p.vystup.string() + mapa, true);
        EXPECT_EQ(beh.kod, p.kod) << p.nastroj << " " << p.pred << " " << p.soubor << ": " << beh.vystup;
        EXPECT_NE(beh.vystup.find(ChybaTrasy), std::string::npos) << p.nastroj << " " << p.pred << ": " << beh.vystup;
        EXPECT_NE(beh.vystup.find(p.soubor), std::string::npos) << beh.vystup;
        EXPECT_FALSE(fs::exists(p.vystup)) << p.nastroj << " " << p.pred << " " << p.soubor;
    }
    // The map picture of a damaged route is refused too.
    const testsupport::TBehNastroje obraz = testsupport::SpustNastroj(
        "mapimage", "--out " + (m.d / "obraz.png").string() + mapa + " --areas 7 --route " + (m.d / "bez_cesty.t").string(),
        true);
    EXPECT_EQ(obraz.kod, 1) << obraz.vystup;
    EXPECT_NE(obraz.vystup.find(ChybaTrasy), std::string::npos) << obraz.vystup;
    // The undamaged route still passes.
    EXPECT_TRUE(m.Prikaz("reverse", "vstup.t", "otocena.t"));
}

TEST(PrikazyTrasyNastroj, TheSearchTakesTheSettingsFileAndSaysWhyInWords)
{
    ASSERT_TRUE(fs::exists(Nastroj())) << Nastroj();
    TMapa m;
    ASSERT_EQ(m.pruchozi.size(), 3u);
    // Two settings files written by the program's own settings: one that lets the search take
    // no kind of path, one that lets it take every kind.
    auto zapis = [&](bool vse, const fs::path& soubor) {
        {
            TNastaveni n;
            n.Trasa.Typ.fill(vse);
            n.Trasa.Znaceni.fill(vse);
            n.Trasa.PouzeZnaceneCesty = !vse;
            ASSERT_TRUE(n.UlozDoRegistru());
        }
        fs::copy_file(m.nastaveni.Soubor(), soubor, fs::copy_options::overwrite_existing);
    };
    const fs::path zadne = m.d / "zadne.conf", vse = m.d / "vse.conf";
    zapis(false, zadne);
    zapis(true, vse);
    const std::string obsah = testsupport::readFile(zadne);
    const std::string mapa = " --map " + m.d.path().string();
    const std::string soubory = (m.d / "vstup.t").string() + " " + (m.d / "okruh.t").string();

    // No leg can be found: the message is said in words, not by its key.
    const testsupport::TBehNastroje bez = Spust("loop " + soubory + mapa + " --settings " + zadne.string());
    EXPECT_EQ(bez.kod, 1) << bez.vystup;
    EXPECT_NE(bez.vystup.find("Hledaná trasa nebyla nalezena. Důvodem může být omezení vyhledávání"), std::string::npos)
        << bez.vystup;
    EXPECT_EQ(bez.vystup.find("SpojeniNenalezeno"), std::string::npos) << bez.vystup;
    EXPECT_FALSE(fs::exists(m.d / "okruh.t"));
    // The file is only read.
    EXPECT_EQ(testsupport::readFile(zadne), obsah);

    // Every kind allowed, in either order of the options.
    for (const std::string& volby : {mapa + " --settings " + vse.string(), " --settings " + vse.string() + mapa}) {
        fs::remove(m.d / "okruh.t");
        const testsupport::TBehNastroje s = Spust("loop " + soubory + volby);
        EXPECT_EQ(s.kod, 0) << s.vystup;
        const auto r = NactiSamostatnouTrasu(*m.o, m.d.path(), m.d / "okruh.t", false, false);
        ASSERT_TRUE(r.trasa) << volby;
        EXPECT_TRUE(r.trasa->Kompletni);
        const std::vector<int> v = TMapa::Id(*r.trasa);
        EXPECT_EQ(v.front(), v.back());
        EXPECT_TRUE(Obsahuje(v, {m.pruchozi[0], m.pruchozi[1], m.pruchozi[2], m.pruchozi[0]}));
    }

    // A settings file that is not there is named.
    const testsupport::TBehNastroje chybi =
        Spust("loop " + soubory + mapa + " --settings " + (m.d / "chybi.conf").string());
    EXPECT_EQ(chybi.kod, 1);
    EXPECT_NE(chybi.vystup.find("chybi.conf"), std::string::npos) << chybi.vystup;
}
