// Sends a route file by e-mail as the e-mail dialog does: its web page as the body, the pictures
// and route files of the page's default choices as parts, one message per --to line. The password
// of a login comes only from the environment.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QTemporaryDir>

#include "gps/GpxZapis.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "publishing/Email.h"
#include "settings/Zpravy.h"
#include "tools/OtevrenaTrasa.h"
#include "tools/StrankaNastroje.h"

namespace {

int Pouziti()
{
    std::fprintf(stderr,
                 "usage: sordana-email ROUTE_FILE --server HOST:PORT --security none|tls|ssl --from ADDR\n"
                 "                     --to \"ADDR[, ADDR...]\" [--to ...] [--user NAME] [--subject TEXT]\n"
                 "                     [--map MAP_FOLDER] [--ca FILE]\n"
                 "The password of --user is read from SORDANA_SMTP_PASSWORD.\n");
    return 2;
}

// The e-mail dialog's message `klic` in UTF-8.
std::string Text(const char* klic)
{
    const int i = IndexZpravy("FEmail", klic);
    return i < 0 ? std::string(klic) : platform::cp1250ToUtf8(TZpravyOken::Vestaveny(i));
}

void Ohlas(const std::string& zprava) { std::fprintf(stderr, "sordana-email: %s\n", zprava.c_str()); }

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argv[1][0] == '-')
        return Pouziti();
    const std::filesystem::path vstup = argv[1];
    TOdeslaniTrasy o;
    std::string server, sifrovani, mapy, predmet;
    bool sPredmetem = false;
    for (int k = 2; k < argc; ++k) {
        const std::string volba = argv[k];
        if (k + 1 >= argc)
            return Pouziti();
        const char* hodnota = argv[++k];
        if (volba == "--server")
            server = hodnota;
        else if (volba == "--security")
            sifrovani = hodnota;
        else if (volba == "--from")
            o.AdresaOdesilatele = hodnota;
        else if (volba == "--to")
            o.Radky.push_back(hodnota);
        else if (volba == "--user") {
            o.Server.Prihlaseni = true;
            o.Server.Jmeno = hodnota;
        } else if (volba == "--subject") {
            predmet = hodnota;
            sPredmetem = true;
        } else if (volba == "--map")
            mapy = hodnota;
        else if (volba == "--ca")
            o.Server.SouborCa = hodnota;
        else
            return Pouziti();
    }
    const std::size_t dvojtecka = server.rfind(':');
    if (dvojtecka == std::string::npos || dvojtecka == 0 || o.AdresaOdesilatele.empty() || o.Radky.empty())
        return Pouziti();
    const std::optional<int> port = platform::parseInt(server.substr(dvojtecka + 1).c_str());
    if (!port || *port <= 0 || *port > 65535) {
        Ohlas(Text("ChybnyPort"));
        return 2;
    }
    o.Server.Adresa = server.substr(0, dvojtecka);
    o.Server.Port = *port;
    if (sifrovani == "none")
        o.Server.Sifrovani = platform::TSifrovani::Zadne;
    else if (sifrovani == "tls")
        o.Server.Sifrovani = platform::TSifrovani::StartTls;
    else if (sifrovani == "ssl")
        o.Server.Sifrovani = platform::TSifrovani::Tls;
    else
        return Pouziti();
    if (o.Server.Prihlaseni)
        if (const char* heslo = std::getenv("SORDANA_SMTP_PASSWORD"))
            o.Server.Heslo = heslo;

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ostriva Software"));
    QApplication::setApplicationName(QStringLiteral("Sordana"));
    TNastaveni nastaveni;
    TNazvyKonstant nazvy;
    otevrenatrasa::NactiNastaveni(nastaveni, nazvy, mapy);
    otevrenatrasa::TTrasaSOblastmi t;
    if (const std::string chyba = otevrenatrasa::OtevriTrasu(t, mapy, vstup); !chyba.empty()) {
        Ohlas(chyba);
        return 1;
    }

    // The dialog opens with the route's title as the page title and the subject.
    const std::string titulek = platform::cp1250ToUtf8(t.trasa->VratNazev(vstup));
    o.TitulekStranky = titulek;
    o.Predmet = sPredmetem ? predmet : titulek;
    o.VychoziNadpis = Text("NadpisEmailu");
    o.NeodeslanyEmail = Text("NeodeslanyEmail");
    o.Html = true;

    webnastroje::TSeznamy seznamy;
    seznamy.Napln(*t.trasa, nazvy, nastaveni);
    TObsahStranky obsah;
    obsah.Trasa = t.trasa.get();
    obsah.Oblast = t.oblast.get();
    obsah.Nazvy = &nazvy;
    obsah.Itinerar = seznamy.Itinerar();
    obsah.Statistika = seznamy.Statistika();
    obsah.Email = true;
    obsah.AdresaPiktogramu = "https://" + std::string(WebProgramu) + "/piktogramy/";
    webnastroje::Kreslici(obsah, &t.stat, &nastaveni);
    TVzhledStranky vzhled;
    vzhled.StejnyNazev = true;
    o.Bmp = vzhled.Bmp;
    const TTextyStranky texty;

    QTemporaryDir slozka;
    if (!slozka.isValid()) {
        Ohlas("no temporary folder");
        return 1;
    }
    const TVysledekOdeslani r =
        OdesliTrasu(slozka.path().toStdString(), o, [&](const std::filesystem::path& stranka, const std::string& nadpis) {
            return UlozStranku(stranka, nadpis, "", {}, 0, 0, obsah, o.Volby, vzhled, texty);
        });
    switch (r.Stav) {
    case TVysledekOdeslani::Odeslano:
        return 0;
    case TVysledekOdeslani::NeulozenaStranka:
        Ohlas(Text("NeulozenaStranka"));
        break;
    case TVysledekOdeslani::NeprectenaStranka:
        Ohlas("the written page cannot be read back");
        break;
    case TVysledekOdeslani::NeodeslaneRadky:
        break;
    }
    for (const std::string& c : r.Chyby)
        Ohlas(c);
    return 1;
}
