// The web page of a route file, or the web site of a diary, as the web page export dialog writes
// them with its default choices and the page look of a first start.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "diary/Denik.h"
#include "mapview/Piktogramy.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Slozky.h"
#include "model/Stat.h"
#include "model/Trasa.h"
#include "platform/Kodovani.h"
#include "publishing/ExportObrazku.h"
#include "publishing/StrankyDeniku.h"
#include "route/Itinerar.h"
#include "settings/Nastaveni.h"
#include "tools/OtevrenaTrasa.h"
#include "tools/StrankaNastroje.h"

namespace {

// Returns 2 so that main can pass it straight on as the exit code; bad arguments thus stay
// distinct from the 1 of a failed run.
int Pouziti()
{
    std::fprintf(stderr, "usage: sordana-webpage ROUTE_FILE OUT_PAGE [--map MAP_FOLDER]\n"
                         "       sordana-webpage --diary DIARY OUT_PAGE [--map MAP_FOLDER]\n");
    return 2;
}

// Success needs both the flag and an empty list: ok with one message in chyby still prints it and
// gives exit code 1.
int Vysledek(bool ok, const std::vector<std::string>& chyby)
{
    for (const std::string& c : chyby)
        std::fprintf(stderr, "sordana-webpage: %s\n", c.c_str());
    return ok && chyby.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Pouziti();
    // Index of the input argument: 1 for a route file, 2 after --diary. The output page follows
    // it, and options start at i + 2.
    int i = 1;
    const bool denik = std::strcmp(argv[1], "--diary") == 0;
    if (denik)
        ++i;
    // The first check lets "--diary DIARY" through with argc 3; here i is 2, so 3 < 4 catches the
    // absent OUT_PAGE before argv[i + 1] is read.
    if (argc < i + 2)
        return Pouziti();
    const std::filesystem::path vstup = argv[i], stranka = argv[i + 1];
    std::string mapy;
    // The ++k below consumes the folder together with its option. A trailing --map without a
    // folder ends in the usage text, and a repeated --map overrides the earlier one.
    for (int k = i + 2; k < argc; ++k) {
        if (std::strcmp(argv[k], "--map") == 0 && k + 1 < argc)
            mapy = argv[++k];
        else
            return Pouziti();
    }
    // Has to precede the QApplication constructor, which picks the platform plugin. A value
    // already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ostriva Software"));
    QApplication::setApplicationName(QStringLiteral("Sordana"));
    TNastaveni nastaveni;
    TNazvyKonstant nazvy;
    otevrenatrasa::NactiNastaveni(nastaveni, nazvy, mapy);
    const TVzhledStranky vzhled;
    const TVolbyStranky volby;
    const TTextyStranky texty;

    if (!denik) {
        otevrenatrasa::TTrasaSOblastmi t;
        if (const std::string chyba = otevrenatrasa::OtevriTrasu(t, mapy, vstup); !chyba.empty()) {
            std::fprintf(stderr, "sordana-webpage: %s\n", chyba.c_str());
            return 1;
        }
        webnastroje::TSeznamy seznamy;
        seznamy.Napln(*t.trasa, nazvy, nastaveni);
        // Holds plain pointers to the route and area owned by t, so t must outlive the UlozStranku
        // call.
        TObsahStranky o;
        o.Trasa = t.trasa.get();
        o.Oblast = t.oblast.get();
        o.Nazvy = &nazvy;
        o.Itinerar = seznamy.Itinerar();
        o.Statistika = seznamy.Statistika();
        webnastroje::Kreslici(o, &t.stat, &nastaveni);
        const TVysledekWebu r = UlozStranku(stranka, t.trasa->VratNazev(vstup), "", {}, 0, 0, o, volby, vzhled, texty);
        return Vysledek(r.Ok, r.Chyby);
    }

    TDenik d(VratDocasnouSlozku() / "temp-web.dnz");
    const TVysledekDeniku otevreni = d.OtevriDnz(vstup);
    if (!otevreni) {
        std::fprintf(stderr, "sordana-webpage: %s\n", platform::cp1250ToUtf8(otevreni.Chyba).c_str());
        return 1;
    }
    TStat stat;
    stat.NactiHlavickyOblasti(mapy);
    // Declared outside the callback because it hands out raw pointers to both. Those of one trip
    // hold only until the next call, which replaces the route.
    std::unique_ptr<TOblast> oblast;
    std::unique_ptr<TTrasa> trasa;
    webnastroje::TSeznamy seznamy;
    TObsahDeniku o;
    o.Denik = &d;
    o.Stranka.Nazvy = &nazvy;
    webnastroje::Kreslici(o.Stranka, &stat, &nastaveni);
    o.NactiTrasu = [&](const TVylet& v, bool sMapou, TTrasaVyletu& t) {
        // Drops the previous trip's route first, so the null test below can't mistake it for this
        // trip's. On false, t is left unfilled.
        trasa.reset();
        const std::filesystem::path soubor = d.PripravTrasuVyletu(v, stat, oblast, trasa, sMapou, mapy, nullptr);
        if (!trasa)
            return false;
        seznamy.Napln(*trasa, nazvy, nastaveni);
        t.Trasa = trasa.get();
        t.Oblast = oblast.get();
        t.Soubor = soubor;
        t.Itinerar = seznamy.Itinerar();
        t.Statistika = seznamy.Statistika();
        return true;
    };
    // The callback captures locals by reference, so they must all stay alive until this returns.
    const TVysledekWebuDeniku r = UlozWebDeniku(stranka, o, volby, vzhled, texty);
    return Vysledek(r.Ok, r.Chyby);
}
