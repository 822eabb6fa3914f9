// Maintainer command for trip diaries:
//   diary resave IN OUT [--map MAP_FOLDER]   reads a ".dnk" or ".dnz" and writes it again as the
//                                            diary text or the zipped diary, by OUT's extension
//   diary list FILE                          one line per trip: trip ID date name distance
//   diary add DIARY_IN DIARY_OUT FILE... [--map MAP_FOLDER]
//                                            adds one trip per route or GPS file, saves the
//                                            zipped diary at DIARY_OUT and lists the added trips
//   diary csv DIARY OUT.csv                  writes the trip list as a CSV table
//   diary chart DIARY OUT [--mode overall|year=YYYY|month=YYYY-MM] [--to D.M.YYYY] [--height H]
//               [--quality Q] [--ppi N]      the statistics chart of the average speed as the
//                                            statistics window exports it (JPEG or BMP by OUT)
#include <QGuiApplication>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "diary/Denik.h"
#include "diary/ExportDeniku.h"
#include "diary/GrafStatistiky.h"
#include "diary/ImportVyletu.h"
#include "model/NazvyKonstant.h"
#include "model/Slozky.h"
#include "model/Stat.h"
#include "platform/Cisla.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"

namespace fs = std::filesystem;

namespace {

int Pouziti()
{
    std::fprintf(stderr, "usage: diary resave IN OUT [--map MAP_FOLDER]\n"
                         "       diary list FILE\n"
                         "       diary add DIARY_IN DIARY_OUT FILE... [--map MAP_FOLDER]\n"
                         "       diary csv DIARY OUT.csv\n"
                         "       diary chart DIARY OUT [--mode overall|year=YYYY|month=YYYY-MM] [--to D.M.YYYY]\n"
                         "                   [--height H] [--quality Q] [--ppi N]\n");
    return 2;
}

int Chyba(const std::string& cp1250)
{
    std::fprintf(stderr, "diary: %s\n", platform::cp1250ToUtf8(cp1250).c_str());
    return 1;
}

// Opens a diary by its extension into `denik`; false with the message printed.
bool Otevri(TDenik& denik, const fs::path& soubor, bool& zip)
{
    const std::string p = MalaPripona(soubor);
    if (p != ".dnk" && p != ".dnz") {
        std::fprintf(stderr, "diary: %s: a diary is a .dnk or .dnz file\n", soubor.c_str());
        return false;
    }
    zip = p == ".dnz";
    const TVysledekDeniku v = zip ? denik.OtevriDnz(soubor) : denik.NactiZeSouboru(soubor);
    if (!v) {
        Chyba(v.Chyba);
        return false;
    }
    return true;
}

fs::path PracovniArchiv() { return VratDocasnouSlozku() / "temp.dnz"; }

// Splits the arguments into the free ones and the value of "--map"; false when it has none.
bool RozdelArgumenty(const std::vector<std::string>& a, std::vector<std::string>& volne, fs::path& mapa)
{
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--map") {
            if (i + 1 >= a.size())
                return false;
            mapa = a[++i];
        } else {
            volne.push_back(a[i]);
        }
    }
    return true;
}

// A diary text becomes a zipped diary as the window converts it: its routes go into the working
// archive, from where the diary is then saved.
TVysledekDeniku PrevedNaDnz(TDenik& denik, const fs::path& mapa)
{
    TStat stat;
    if (!mapa.empty())
        stat.NactiHlavickyOblasti(mapa);
    return denik.VytvorDnz(denik.PracovniArchiv(), mapa, stat);
}

int Resave(const std::vector<std::string>& a)
{
    fs::path vstup, vystup, mapa;
    std::vector<std::string> volne;
    if (!RozdelArgumenty(a, volne, mapa))
        return Pouziti();
    if (volne.size() != 2)
        return Pouziti();
    vstup = volne[0];
    vystup = volne[1];
    const std::string cilova = MalaPripona(vystup);
    if (cilova != ".dnk" && cilova != ".dnz") {
        std::fprintf(stderr, "diary: %s: a diary is a .dnk or .dnz file\n", vystup.c_str());
        return 2;
    }
    TDenik denik(PracovniArchiv());
    bool zip = false;
    if (!Otevri(denik, vstup, zip))
        return 1;
    if (cilova == ".dnk") {
        const TVysledekDeniku v = denik.UlozDoSouboru(vystup);
        return v ? 0 : Chyba(v.Chyba);
    }
    if (!zip) {
        const TVysledekDeniku v = PrevedNaDnz(denik, mapa);
        if (!v)
            return Chyba(v.Chyba);
    }
    const TVysledekDeniku v = denik.Uloz(vystup);
    return v ? 0 : Chyba(v.Chyba);
}

// One line per trip: trip ID date name distance, a line break in the name shown as one blank.
void VypisVylet(const TVylet& v)
{
    std::string nazev(v.Nazev.view());
    // A line break (CR LF, LF or CR) shows as one blank.
    std::string jedenRadek;
    for (std::size_t k = 0; k < nazev.size(); ++k) {
        if (nazev[k] == '\r' || nazev[k] == '\n') {
            jedenRadek.push_back(' ');
            if (nazev[k] == '\r' && k + 1 < nazev.size() && nazev[k + 1] == '\n')
                ++k;
        } else {
            jedenRadek.push_back(nazev[k]);
        }
    }
    std::printf("trip %d %s %s %s\n", v.ID, platform::formatDate(v.Datum, '.').c_str(),
                platform::cp1250ToUtf8(jedenRadek).c_str(), platform::formatGeneral(v.Vzdalenost).c_str());
}

int List(const std::vector<std::string>& a)
{
    if (a.size() != 1)
        return Pouziti();
    TDenik denik(PracovniArchiv());
    bool zip = false;
    if (!Otevri(denik, a[0], zip))
        return 1;
    for (int i = 0; i < denik.VratPocet(); ++i)
        VypisVylet(*denik.VratPolozku(i));
    return 0;
}

const char* DuvodNepridani(TChybaImportu chyba)
{
    switch (chyba) {
    case TChybaImportu::NeznamaPripona: return "not a route or GPS file (.t, .gpx, .kml, .kmz, .plt)";
    case TChybaImportu::Necitelny: return "cannot be read";
    case TChybaImportu::BezTrasy: return "holds no route, track or GPS route";
    case TChybaImportu::Archiv: break;
    }
    return "could not be stored in the diary";
}

int Add(const std::vector<std::string>& a)
{
    fs::path mapa;
    std::vector<std::string> volne;
    if (!RozdelArgumenty(a, volne, mapa))
        return Pouziti();
    if (volne.size() < 3)
        return Pouziti();
    const fs::path vstup = volne[0], vystup = volne[1];
    if (MalaPripona(vystup) != ".dnz") {
        std::fprintf(stderr, "diary: %s: the diary is saved as a .dnz file\n", vystup.c_str());
        return 2;
    }
    TDenik denik(PracovniArchiv());
    bool zip = false;
    if (!Otevri(denik, vstup, zip))
        return 1;
    if (!zip) {
        const TVysledekDeniku v = PrevedNaDnz(denik, mapa);
        if (!v)
            return Chyba(v.Chyba);
    }
    const std::vector<fs::path> soubory(volne.begin() + 2, volne.end());
    const TVysledekPridaniVyletu r = PridejVyletyZeSouboru(denik, soubory, mapa);
    for (const TNepridanySoubor& n : r.Nepridane) {
        std::fprintf(stderr, "diary: %s: no trip added (ID %d): %s%s%s\n", n.Soubor.c_str(), n.ID,
                     DuvodNepridani(n.Chyba), n.Zprava.empty() ? "" : ": ",
                     platform::cp1250ToUtf8(n.Zprava).c_str());
    }
    const TVysledekDeniku v = denik.Uloz(vystup);
    if (!v)
        return Chyba(v.Chyba);
    for (const TVylet* t : r.Pridane)
        VypisVylet(*t);
    return r.Nepridane.empty() ? 0 : 1;
}

int Csv(const std::vector<std::string>& a)
{
    if (a.size() != 2)
        return Pouziti();
    TDenik denik(PracovniArchiv());
    bool zip = false;
    if (!Otevri(denik, a[0], zip))
        return 1;
    const std::string csv = CsvDeniku(VyletyPodleData(denik), VychoziSloupceDeniku(), TNazvyKonstant::Vestavene());
    std::string chyba;
    if (!platform::writeFileAtomic(a[1], csv, &chyba)) {
        std::fprintf(stderr, "diary: %s: %s\n", a[1].c_str(), chyba.c_str());
        return 1;
    }
    return 0;
}

// A whole number of the option's text within lo..hi; false otherwise.
bool CeleCislo(const std::string& text, int lo, int hi, int& cislo)
{
    if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    cislo = std::stoi(text);
    return cislo >= lo && cislo <= hi;
}

// The mode's text into the statistics settings; false when it is not one of the three forms.
bool CtiRezim(const std::string& text, TNastaveniStatistiky& n)
{
    if (text == "overall") {
        n.Rezim = TRezimStatistiky::Celkova;
        return true;
    }
    if (text.rfind("year=", 0) == 0) {
        n.Rezim = TRezimStatistiky::Rocni;
        return CeleCislo(text.substr(5), 1900, 2100, n.Rok);
    }
    if (text.rfind("month=", 0) == 0) {
        const std::string m = text.substr(6);
        const std::size_t pomlcka = m.find('-');
        n.Rezim = TRezimStatistiky::Mesicni;
        return pomlcka != std::string::npos && CeleCislo(m.substr(0, pomlcka), 1900, 2100, n.Rok) &&
               CeleCislo(m.substr(pomlcka + 1), 1, 12, n.Mesic);
    }
    return false;
}

int Chart(int argc, char** argv, const std::vector<std::string>& a)
{
    std::vector<std::string> volne;
    TNastaveniStatistiky n;
    n.Graf = 1; // the window opens on the average speed
    int vyska = -1, kvalita = 80, ppi = 96;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::string& o = a[i];
        if (o == "--mode" || o == "--to" || o == "--height" || o == "--quality" || o == "--ppi") {
            if (i + 1 >= a.size())
                return Pouziti();
            const std::string& h = a[++i];
            bool ok = true;
            if (o == "--mode") {
                ok = CtiRezim(h, n);
            } else if (o == "--to") {
                const auto d = platform::parseDate(h);
                ok = d.has_value();
                if (ok) {
                    const platform::TRozlozeni r = platform::decode(*d);
                    n.KDatu = true;
                    n.Den0 = r.den;
                    n.Mesic0 = r.mesic;
                }
            } else if (o == "--height") {
                ok = CeleCislo(h, 41, 20000, vyska);
            } else if (o == "--quality") {
                ok = CeleCislo(h, 1, 100, kvalita);
            } else {
                ok = CeleCislo(h, 24, 1200, ppi);
            }
            if (!ok) {
                std::fprintf(stderr, "diary: %s: not a valid value: %s\n", o.c_str(), h.c_str());
                return 2;
            }
        } else {
            volne.push_back(o);
        }
    }
    if (volne.size() != 2)
        return Pouziti();
    // Only the overall statistics count up to a day of each year.
    if (n.Rezim != TRezimStatistiky::Celkova)
        n.KDatu = false;
    if (vyska < 0)
        vyska = MeritkoGrafu(VychoziVyskaGrafu, ppi);
    TDenik denik(PracovniArchiv());
    bool zip = false;
    if (!Otevri(denik, volne[0], zip))
        return 1;
    // Text is drawn through Qt's fonts, which need the application object; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikace(argc, argv);
    TPopisGrafu popis;
    popis.Nazvy = &TNazvyKonstant::Vestavene();
    popis.Ppi = ppi;
    const TGrafStatistiky graf = GrafDeniku(denik, n, popis, MeritkoGrafu(SirkaOsyGrafu, ppi), vyska, vyska);
    const std::string chyba = UlozObrazekGrafu(SpojGrafStatistiky(graf), volne[1], kvalita);
    return chyba.empty() ? 0 : Chyba(chyba);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return Pouziti();
    const std::string prikaz = argv[1];
    const std::vector<std::string> a(argv + 2, argv + argc);
    if (prikaz == "resave")
        return Resave(a);
    if (prikaz == "list")
        return List(a);
    if (prikaz == "add")
        return Add(a);
    if (prikaz == "csv")
        return Csv(a);
    if (prikaz == "chart")
        return Chart(argc, argv, a);
    return Pouziti();
}
