// Applies a route command to a route file from the command line, as the route menu does, and
// saves the result as a separate route file.
//
//   sordana-routecmd reverse|loop|back|start=PLACE_ID ROUTE_FILE OUT_FILE [--map MAP_FOLDER]
//                    [--settings CONF_FILE]
//
// The route file's areas are opened from the map folder: --map, else the settings file's map
// folder, else the user's. Where a command searches again it uses the route-search settings of
// CONF_FILE (a settings file as the program writes it; only read), or their defaults without
// one; between two direct paths of one leg it takes the first. A route that points at places or
// paths its area lacks is refused, as the window reports it on opening.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Slozky.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "route/HledaniTrasy.h"
#include "route/PrikazyTrasy.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "settings/Nastaveni.h"
#include "tools/OtevrenaTrasa.h"

namespace {

int Chyba(const std::string& text)
{
    std::fprintf(stderr, "sordana-routecmd: %s\n", text.c_str());
    return 1;
}

int Pouziti()
{
    std::fputs("usage: sordana-routecmd reverse|loop|back|start=PLACE_ID ROUTE_FILE OUT_FILE [--map MAP_FOLDER]\n"
               "                        [--settings CONF_FILE]\n",
               stderr);
    return 2;
}

// No one to ask: the first direct path is taken, and messages go to the error output.
class TBezOkna : public TRozhraniHledaniTrasy {
public:
    THrana* VyberCestu(TUkazateleNaHrany& kandidati) override { return kandidati.VratPrvni(); }
    void Zprava(const char* klic, const std::string& nahrada, int, int) override
    {
        std::fprintf(stderr, "sordana-routecmd: search: %s\n", otevrenatrasa::TextZpravy(klic, nahrada).c_str());
    }
};

std::vector<TUzel*> Prevezmi(const std::vector<TUzel*>& mista, const std::vector<int>& poradi)
{
    std::vector<TUzel*> v;
    for (int i : poradi)
        v.push_back(mista.at(size_t(i)));
    return v;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return Pouziti();
    const std::string prikaz = argv[1];
    const std::filesystem::path vstup = argv[2];
    const std::filesystem::path vystup = argv[3];
    std::optional<std::filesystem::path> slozka;
    std::optional<std::filesystem::path> konfigurace;
    for (int i = 4; i < argc; i += 2) {
        const std::string_view volba = argv[i];
        if (i + 1 >= argc)
            return Pouziti();
        if (volba == "--map" && !slozka)
            slozka = argv[i + 1];
        else if (volba == "--settings" && !konfigurace)
            konfigurace = argv[i + 1];
        else
            return Pouziti();
    }
    std::optional<int> start;
    if (prikaz.rfind("start=", 0) == 0) {
        start = platform::parseInt(prikaz.substr(6));
        if (!start) {
            std::fprintf(stderr, "sordana-routecmd: start= takes a place ID\n");
            return Pouziti();
        }
    } else if (prikaz != "reverse" && prikaz != "loop" && prikaz != "back") {
        return Pouziti();
    }
    QCoreApplication::setOrganizationName(QString::fromLatin1(platform::OrganizaceRegistru));
    QCoreApplication::setApplicationName(QString::fromLatin1(platform::AplikaceRegistru));
    if (!slozka && !konfigurace) {
        // Read only: the tool never moves or rewrites the user's settings.
        slozka = platform::TRegistr().ReadCesta("Prostredi", "SlozkaMap", VratSlozkuMap().string());
    }

    // The settings are read from a store of our own: a copy of CONF_FILE, or nothing for the
    // defaults, so that neither the user's settings nor the given file change.
    QTemporaryDir vlastni;
    if (!vlastni.isValid())
        return Chyba("cannot make a temporary folder");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, vlastni.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, vlastni.path());
    if (konfigurace) {
        const QString cil = vlastni.path() + QLatin1Char('/') + QString::fromLatin1(platform::OrganizaceRegistru);
        const QString soubor = QString::fromStdString(konfigurace->string());
        if (!QFileInfo(soubor).isFile())
            return Chyba(konfigurace->string() + ": no such settings file");
        if (!QDir().mkpath(cil) ||
            !QFile::copy(soubor, cil + QLatin1Char('/') + QString::fromLatin1(platform::AplikaceRegistru) +
                                     QStringLiteral(".conf")))
            return Chyba(konfigurace->string() + ": the settings file cannot be read");
        QSettings kontrola;
        if (kontrola.status() != QSettings::NoError)
            return Chyba(konfigurace->string() + ": not a settings file");
    }
    const TNastaveni nastaveni;
    if (!slozka)
        slozka = nastaveni.Prostredi.SlozkaMap;

    TStat stat;
    stat.NactiHlavickyOblasti(*slozka);
    std::unique_ptr<TOblast> oblast;
    TVysledekTrasyStatu cteni = stat.NactiOblastiProTrasu(*slozka, vstup, oblast, nullptr);
    if (!cteni.Chyba.empty())
        return Chyba(vstup.string() + ": " + platform::cp1250ToUtf8(cteni.Chyba));
    if (!cteni.Trasa || !oblast)
        return Chyba(vstup.string() + ": the file holds no route");
    std::unique_ptr<TTrasa> trasa = std::move(cteni.Trasa);
    if (const std::string chyba = otevrenatrasa::ChybaTrasy(*trasa); !chyba.empty())
        return Chyba(vstup.string() + ": " + chyba);
    const std::string oblasti = VratOblastiTrasy(vstup).seznam;

    // The passing places are the route's places, as the window lists them after opening.
    std::vector<TUzel*> pruchozi;
    for (TUzel* u : MistaTrasy(*trasa))
        if (u)
            pruchozi.push_back(u);
    if (pruchozi.empty())
        return Chyba("the route has no places");

    std::vector<TUzel*> nove;
    bool hledat = true;
    bool ponechat = true; // the new route keeps the name, ID and note
    if (prikaz == "reverse") {
        if (TTrasa* otocena = trasa->VratOtocenou()) {
            trasa.reset(otocena);
            hledat = false;
        } else {
            // A one-way path refuses the way back: the reversed places are searched anew.
            nove.assign(pruchozi.rbegin(), pruchozi.rend());
            ponechat = false;
        }
    } else if (prikaz == "loop") {
        nove = Prevezmi(pruchozi, PoradiUzavreni(pruchozi));
        hledat = nove.size() != pruchozi.size();
    } else if (prikaz == "back") {
        const std::vector<int> poradi = PoradiZpet(*trasa, pruchozi);
        if (poradi.empty())
            return Chyba("the route meets none of its places before its end");
        nove = Prevezmi(pruchozi, poradi);
    } else {
        if (pruchozi.size() < 2 || pruchozi.front() != pruchozi.back())
            return Chyba("the route is not a loop");
        int k = -1;
        for (size_t i = 0; i < pruchozi.size() && k < 0; ++i)
            if (pruchozi[i]->ID == *start)
                k = int(i);
        if (k < 0)
            return Chyba("place " + std::to_string(*start) + " is not on the route");
        nove = Prevezmi(pruchozi, PoradiOkruhu(pruchozi, k));
        hledat = k > 0 && k + 1 < int(pruchozi.size());
    }

    if (hledat) {
        std::vector<TPruchoziMisto> mista;
        for (TUzel* u : nove)
            mista.push_back({u, u->VratNazev()});
        TBezOkna rozhrani;
        TTrasa* aktualni = ponechat ? trasa.release() : nullptr;
        if (!ponechat)
            trasa.reset();
        const TVysledekHledaniTrasy v =
            NajdiTrasu(*oblast, mista, {}, NastaveniHledani(nastaveni.Trasa, stat.ZjistiRozsahIDOblasti()), true,
                       rozhrani, nullptr, aktualni);
        trasa.reset(aktualni);
        if (v != TVysledekHledaniTrasy::Nalezeno || !trasa)
            return Chyba("no route was found through the new places");
        if (!trasa->Kompletni)
            return Chyba("a leg of the new route could not be found");
    }
    oblast->Mezivysledky->SmazVse();

    const TVysledekZapisu z = UlozTrasuDoSouboru(vystup, oblasti, *trasa);
    if (!z)
        return Chyba(vystup.string() + ": " + platform::cp1250ToUtf8(z.chyba));
    return 0;
}
