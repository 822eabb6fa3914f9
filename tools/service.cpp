// Maintainer command for service record books:
//   service resave IN OUT      reads a service file and writes it again
//   service list FILE          one line per record, fields separated by a TAB: date, bike,
//                              component, description (line breaks as \n), price, currency
//   service totals FILE [--from D.M.YYYY] [--to D.M.YYYY] [--bike NAME] [--component NAME]
//                              the price totals of the filtered records (from 1.1.1900 to today,
//                              every bike and component by default)
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "diary/Servis.h"
#include "platform/Cisla.h"
#include "platform/DatumCas.h"
#include "platform/Kodovani.h"

namespace {

int Pouziti()
{
    std::fprintf(stderr, "usage: service resave IN OUT\n"
                         "       service list FILE\n"
                         "       service totals FILE [--from D.M.YYYY] [--to D.M.YYYY] [--bike NAME] "
                         "[--component NAME]\n");
    return 2;
}

bool Otevri(TServis& servis, const std::string& soubor)
{
    const TVysledekDeniku v = servis.NactiZeSouboru(soubor);
    if (!v)
        std::fprintf(stderr, "service: %s\n", platform::cp1250ToUtf8(v.Chyba).c_str());
    return v.ok;
}

int Resave(const std::vector<std::string>& a)
{
    if (a.size() != 2)
        return Pouziti();
    TServis servis;
    if (!Otevri(servis, a[0]))
        return 1;
    const TVysledekDeniku v = servis.UlozDoSouboru(a[1]);
    if (!v) {
        std::fprintf(stderr, "service: %s\n", platform::cp1250ToUtf8(v.Chyba).c_str());
        return 1;
    }
    return 0;
}

// A line break (CR LF, LF or CR) as the two characters \n.
std::string JedenRadek(const std::string& s)
{
    std::string out;
    for (std::size_t k = 0; k < s.size(); ++k) {
        if (s[k] == '\r' || s[k] == '\n') {
            out += "\\n";
            if (s[k] == '\r' && k + 1 < s.size() && s[k + 1] == '\n')
                ++k;
        } else {
            out.push_back(s[k]);
        }
    }
    return out;
}

int List(const std::vector<std::string>& a)
{
    if (a.size() != 1)
        return Pouziti();
    TServis servis;
    if (!Otevri(servis, a[0]))
        return 1;
    for (const auto& p : servis.Zaznamy) {
        const TZaznam& z = *p;
        const std::string radek = platform::formatDate(z.Datum, '.') + "\t" + z.Kolo + "\t" + z.Komponenta + "\t" +
                                  JedenRadek(z.Popis) + "\t" + platform::formatGeneral(z.Cena) + "\t" + z.Mena;
        // Written whole: a value may hold the byte 0x00.
        const std::string utf8 = platform::cp1250ToUtf8(radek) + "\n";
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    }
    return 0;
}

int Totals(const std::vector<std::string>& a)
{
    if (a.empty())
        return Pouziti();
    TFiltrServisu filtr;
    filtr.Od = *platform::encodeDate(1900, 1, 1);
    filtr.Do = std::floor(platform::now());
    for (std::size_t i = 1; i < a.size(); i += 2) {
        if (i + 1 >= a.size())
            return Pouziti();
        const std::string& volba = a[i];
        const std::string& hodnota = a[i + 1];
        if (volba == "--from" || volba == "--to") {
            const auto d = platform::parseDate(hodnota, '.');
            if (!d) {
                std::fprintf(stderr, "service: %s: not a date D.M.YYYY\n", hodnota.c_str());
                return 2;
            }
            (volba == "--from" ? filtr.Od : filtr.Do) = *d;
        } else if (volba == "--bike") {
            filtr.Kolo = platform::utf8ToCp1250(hodnota);
        } else if (volba == "--component") {
            filtr.Komponenta = platform::utf8ToCp1250(hodnota);
        } else {
            return Pouziti();
        }
    }
    TServis servis;
    if (!Otevri(servis, a[0]))
        return 1;
    std::printf("%s\n", platform::cp1250ToUtf8(servis.SpoctiCeny(filtr)).c_str());
    return 0;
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
    if (prikaz == "totals")
        return Totals(a);
    return Pouziti();
}
