// Exports a route file as a picture the way the image export dialog does, with the dialog's
// values after a first start and the stored program settings; or, with --batch, converts a list
// of route files as the batch export does and prints its counts.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include <QApplication>

#include "mapview/Piktogramy.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Trasa.h"
#include "platform/Cisla.h"
#include "platform/Kodovani.h"
#include "publishing/ExportObrazku.h"
#include "publishing/HromadnyExport.h"
#include "publishing/Tisk.h"
#include "settings/Nastaveni.h"
#include "tools/OtevrenaTrasa.h"

namespace fs = std::filesystem;

namespace {

// Returns 2 so that a caller can write return Pouziti(); wrong arguments thus end with exit code
// 2, while a failure during the work goes through Chyba and ends with 1.
int Pouziti()
{
    std::fprintf(stderr,
                 "usage: sordana-image ROUTE_FILE OUT [--map MAP_FOLDER] [--page profile|map|mapprofile|statistics] "
                 "[--size WxH] [--map-scale auto|N] [--profile-x auto|N] [--profile-y auto|N] "
                 "[--position top|bottom|left|right]\n"
                 "       sordana-image --batch LIST_FILE OUT_FOLDER [--map MAP_FOLDER] "
                 "[--what profile,map,mapprofile] [--jpeg|--bmp]\n"
                 "  --size sets the page's width and height (statistics: width and row height)\n");
    return 2;
}

// A scale argument: 0 for "auto", the combo index of N, or nothing when N is none of its items.
template <std::size_t K>
std::optional<int> Meritko(const std::array<int, K>& seznam, const std::string& text)
{
    // "auto" is taken before the number is parsed. Any other text must be a number found in the
    // list, and what comes back is its position there, not the number itself.
    if (text == "auto")
        return 0;
    const auto n = platform::parseInt(text);
    if (!n)
        return std::nullopt;
    const int i = IndexMeritkaObrazku(seznam, *n);
    return i < 0 ? std::nullopt : std::optional<int>(i);
}

// Expects UTF-8. Texts that the program holds in cp1250 go through Utf8 before they get here.
int Chyba(const std::string& zprava)
{
    std::fprintf(stderr, "sordana-image: %s\n", zprava.c_str());
    return 1;
}

// QApplication keeps a reference to argc, so argc is passed by reference down to the caller's own
// variable. The application lives in the caller's optional and so outlasts this call. Both callers
// parse their arguments first, so a usage error needs no Qt.
void Aplikace(int& argc, char** argv, std::optional<QApplication>& app)
{
    // Must come before the application is constructed, because Qt chooses its platform plugin
    // then. A platform already set in the environment is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app.emplace(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ostriva Software"));
    QApplication::setApplicationName(QStringLiteral("Sordana"));
}

std::string Utf8(const std::string& cp1250) { return platform::cp1250ToUtf8(cp1250); }

// Checks the arguments, the list and the output folder before Qt is started, then hands the routes
// to THromadnyExport, which calls back for the drawing and saving of a page.
int Davka(int argc, char** argv)
{
    if (argc < 4)
        return Pouziti();
    const fs::path seznam = argv[2];
    TVolbyHromadnehoExportu volby;
    volby.Vystup = argv[3];
    std::string mapy;
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "--map") == 0 && i + 1 < argc)
            mapy = argv[++i];
        else if (std::strcmp(argv[i], "--what") == 0 && i + 1 < argc) {
            // The list replaces the default choice instead of adding to it, so the flags are
            // cleared first. A second --what likewise replaces the first.
            volby.Profil = volby.Mapa = volby.MapaAProfil = false;
            std::string co = argv[++i];
            std::size_t z = 0;
            // The comparison is <= so that an empty last part is still looked at and refused.
            // "profile," has 8 characters: the first pass takes "profile" and sets z to 8, the
            // second finds an empty part and prints the usage.
            while (z <= co.size()) {
                // find gives npos when no comma is left; the minimum turns that into the end of
                // the text. For "map,profile" k is 3, then 11, and z = 12 ends the loop.
                const std::size_t k = std::min(co.find(',', z), co.size());
                const std::string kus = co.substr(z, k - z);
                if (kus == "profile")
                    volby.Profil = true;
                else if (kus == "map")
                    volby.Mapa = true;
                else if (kus == "mapprofile")
                    volby.MapaAProfil = true;
                else
                    return Pouziti();
                z = k + 1;
            }
        } else if (std::strcmp(argv[i], "--jpeg") == 0)
            volby.Jpeg = true;
        else if (std::strcmp(argv[i], "--bmp") == 0)
            volby.Jpeg = false;
        else
            return Pouziti();
    }
    std::ifstream in(seznam);
    if (!in)
        return Chyba("cannot read the list " + seznam.string());
    std::vector<fs::path> soubory;
    for (std::string radek; std::getline(in, radek);) {
        // getline removes just the line feed, so a list with Windows line ends would otherwise
        // leave a carriage return in the file name.
        if (!radek.empty() && radek.back() == '\r')
            radek.pop_back();
        if (!radek.empty())
            soubory.emplace_back(radek);
    }
    std::error_code ec;
    // The folder is not created here. With the error_code overload an unreadable path counts as no
    // folder instead of throwing.
    if (!fs::is_directory(volby.Vystup, ec))
        return Chyba("the output folder " + volby.Vystup.string() + " does not exist");

    // Declared before the settings and the export so that it is destroyed after them.
    std::optional<QApplication> app;
    Aplikace(argc, argv, app);
    TNastaveni nastaveni;
    nastaveni.NactiZRegistru();
    // --map wins over the stored folder; an empty value given to it falls back to the stored one
    // too.
    if (mapy.empty())
        mapy = nastaveni.Prostredi.SlozkaMap;
    const TVolbyObrazku v;
    THromadnyExport davka(mapy);
    const TVysledekHromadnehoExportu r = davka.Spust(
        soubory, volby,
        [&](int stranka, const fs::path& cil, TTrasa& trasa, TOblast& oblast, TStat& stat) {
            // Filled anew for each page, since the route and areas belong to the call. No
            // statistics rows are set, as --what offers no statistics page.
            TPodkladyObrazku z;
            z.Trasa = &trasa;
            z.Oblast = &oblast;
            z.Stat = &stat;
            z.Obrazky = &ILItinerar();
            z.Nastaveni = &nastaveni;
            QImage obrazek;
            TVysledekStranky s;
            const TDuvodObrazku d = VykresliStrankuObrazku(stranka, obrazek, v, z);
            if (d != TDuvodObrazku::Nakresleno) {
                // A page that could not be drawn and a picture that could not be written get
                // different states; s is returned untouched when both steps succeed.
                s.Stav = TVysledekStranky::Nenakresleno;
                s.Zprava = ZpravaExportuObrazku(std::string(IdZpravyObrazku(d)).c_str());
                return s;
            }
            const TUlozeniObrazku u = UlozObrazek(obrazek, cil, v.Komprese);
            if (!u.Ok) {
                s.Stav = TVysledekStranky::Nezapsano;
                // The saving error is UTF-8, while the program's messages are cp1250, so it is
                // converted to match.
                s.Zprava = platform::utf8ToCp1250(u.Chyba);
            }
            return s;
        },
        nullptr);
    std::printf("files %d, pictures %d, skipped %d, not drawn %d, areas loaded %d\n", r.Souboru, r.Obrazku,
                r.Preskoceno, r.Nenakresleno, r.NacteniOblasti);
    std::printf("%s\n", Utf8(THromadnyExport::Souhrn(r)).c_str());
    // Skipped or undrawn pages show in the counts but leave the exit code at 0; a stopped run
    // gives 1.
    return r.Zastaveno ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--batch") == 0)
        return Davka(argc, argv);
    if (argc < 3)
        return Pouziti();
    const fs::path soubor = argv[1];
    const fs::path vystup = argv[2];
    std::string mapy;
    int stranka = StrankaProfil;
    // Held back until all arguments are read, because --page may follow --size and decides which
    // fields the size goes to.
    std::optional<std::pair<int, int>> velikost;
    TVolbyObrazku v;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        // Options here come in pairs, so a name without a value is a usage error.
        if (i + 1 >= argc)
            return Pouziti();
        const std::string h = argv[++i];
        if (a == "--map")
            mapy = h;
        else if (a == "--page") {
            if (h == "profile")
                stranka = StrankaProfil;
            else if (h == "map")
                stranka = StrankaMapa;
            else if (h == "mapprofile")
                stranka = StrankaMapaProfil;
            else if (h == "statistics")
                stranka = StrankaStatistika;
            else
                return Pouziti();
        } else if (a == "--size") {
            const std::size_t x = h.find('x');
            // For "800x600" x is 3 and the parts are "800" and "600". Without an x both stay empty
            // and the usage is printed; zero passes, negative numbers do not.
            const auto w = x == std::string::npos ? std::nullopt : platform::parseInt(h.substr(0, x));
            const auto vy = x == std::string::npos ? std::nullopt : platform::parseInt(h.substr(x + 1));
            if (!w || !vy || *w < 0 || *vy < 0)
                return Pouziti();
            velikost = std::pair<int, int>(int(*w), int(*vy));
        } else if (a == "--map-scale" || a == "--profile-x" || a == "--profile-y") {
            // The same number can be valid for one option and not for another, as each has its own
            // list.
            const std::optional<int> m = a == "--map-scale" ? Meritko(MeritkaMapy, h)
                                         : a == "--profile-x" ? Meritko(MeritkaProfiluX, h)
                                                              : Meritko(MeritkaProfiluY, h);
            if (!m) {
                std::fprintf(stderr, "sordana-image: %s %s is not one of the scales offered\n", a.c_str(), h.c_str());
                return 2;
            }
            (a == "--map-scale" ? v.MeritkoMapy : a == "--profile-x" ? v.MeritkoProfiluX : v.MeritkoProfiluY) = *m;
        } else if (a == "--position") {
            if (h == "top")
                v.Poloha = PolohaNahore;
            else if (h == "bottom")
                v.Poloha = PolohaDole;
            else if (h == "left")
                v.Poloha = PolohaVlevo;
            else if (h == "right")
                v.Poloha = PolohaVpravo;
            else
                return Pouziti();
        } else
            return Pouziti();
    }
    if (velikost) {
        const auto [w, h] = *velikost;
        switch (stranka) {
        case StrankaProfil:
            v.SirkaProfilu = w, v.VyskaProfilu = h;
            break;
        case StrankaMapa:
            v.SirkaMapy = w, v.VyskaMapy = h;
            break;
        case StrankaMapaProfil:
            v.SirkaMapyProfilu = w, v.VyskaMapyProfilu = h;
            break;
        // The remaining page is the statistics, where the second number is the height of a row,
        // not of the page.
        default:
            v.SirkaStatistiky = w, v.VyskaRadkuStatistiky = h;
            break;
        }
    }

    std::optional<QApplication> app;
    Aplikace(argc, argv, app);
    TNastaveni nastaveni;
    nastaveni.NactiZRegistru();
    if (mapy.empty())
        mapy = nastaveni.Prostredi.SlozkaMap;
    TNazvyKonstant nazvy;
    nazvy.NastavVestavene();

    TStat stat;
    stat.NactiHlavickyOblasti(mapy);
    std::unique_ptr<TOblast> oblast;
    TVysledekTrasyStatu r = stat.NactiOblastiProTrasu(mapy, soubor, oblast, nullptr);
    // Loading can fail with a text or just leave no area; the second case gets a text of its own.
    // The route pointer is tested next, before ChybaTrasy dereferences it.
    if (!r.Chyba.empty() || !oblast)
        return Chyba(Utf8(r.Chyba.empty() ? std::string("the route's areas cannot be opened") : r.Chyba));
    if (!r.Trasa)
        return Chyba(soubor.string() + " holds no route");
    if (const std::string c = otevrenatrasa::ChybaTrasy(*r.Trasa); !c.empty())
        return Chyba(soubor.string() + ": " + c);

    std::vector<platform::TRadek> itinerar, statistika;
    // The rows are made whatever page was chosen; the picture is given the statistics rows.
    RadkyTisku(*r.Trasa, nazvy, nastaveni, TVolbyItinerare(), itinerar, statistika);
    // Holds bare pointers to the locals above, which must stay alive until the page is drawn.
    TPodkladyObrazku z;
    z.Trasa = r.Trasa.get();
    z.Oblast = oblast.get();
    z.Stat = &stat;
    z.Obrazky = &ILItinerar();
    z.Statistika = &statistika;
    z.ObrazkyStatistiky = &ILStatistika();
    z.Nastaveni = &nastaveni;
    QImage obrazek;
    const TDuvodObrazku d = VykresliStrankuObrazku(stranka, obrazek, v, z);
    if (d != TDuvodObrazku::Nakresleno)
        return Chyba(Utf8(ZpravaExportuObrazku(std::string(IdZpravyObrazku(d)).c_str())));
    const TUlozeniObrazku u = UlozObrazek(obrazek, vystup, v.Komprese);
    // The path and the error are turned into cp1250 to be put into the cp1250 message, and the
    // finished text is turned back into UTF-8 for the terminal.
    if (!u.Ok)
        return Chyba(Utf8(ZpravaExportuObrazku("Nezapsano", {platform::utf8ToCp1250(u.Soubor.string()),
                                                             platform::utf8ToCp1250(u.Chyba)})));
    // Path and format are those the saving reports, not the argument as typed.
    std::printf("%dx%d %s written to %s\n", obrazek.width(), obrazek.height(), u.Jpeg ? "JPEG" : "BMP",
                u.Soubor.string().c_str());
    return 0;
}
