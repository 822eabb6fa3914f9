// The diary web site writer.
#include "publishing/StrankyDeniku.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "diary/Denik.h"
#include "mapview/Piktogramy.h"
#include "model/Trasa.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"

namespace {

// Writes the trip diary as linked pages: one per trip with a route, one per year and an index.
// UlozWebDeniku sorts the trips newest first and collects the years, then goes through the trips
// once, having UlozStranku write each route page while it builds the open year's list and sums. A
// year page is saved when the next year begins or the trips run out, and the index comes last
// because it shows the finished sums. A failed year page or index stops the work; other failures
// are only recorded.
constexpr const char* K = "\r\n";

// Rounds to the nearest whole number, halves away from zero: 12.5 gives "13".
std::string cele(double v) { return std::to_string(std::llround(v)); }

std::string paticka(bool naStred)
{
    return std::string(naStred ? "<p align='center'>" : "<p>") +
           "<strong>Vygenerov\xE1no po\xE8\xEDta\xE8ov\xFDm programem Sordana, <a href='https://" + WebProgramu + "'>" +
           WebProgramu + "</a></strong></p>" + K;
}

std::string konecStranky(bool naStred)
{
    // Closes the table that the caller has left open, then the page itself.
    return std::string("</table></p>") + K + paticka(naStred) + "</div>" + K + "</body>" + K + "</html>" + K;
}

// One year's line in the index; the sums grow as the trips are gone through.
struct TRok {
    int Rok = 0;
    int Pocet = 0;
    float Vzdalenost = 0, Nahoru = 0, Dolu = 0;
};

} // namespace

std::string DatumStranky(platform::TDatumCas datum)
{
    const platform::TRozlozeni r = platform::decode(datum);
    char t[32];
    // The zero padding makes the order of the file names the order of the dates.
    std::snprintf(t, sizeof t, "%04d-%02d-%02d", r.rok, r.mesic, r.den);
    return t;
}

std::string DatumVylet(platform::TDatumCas datum)
{
    const platform::TRozlozeni r = platform::decode(datum);
    return std::to_string(r.den) + "." + std::to_string(r.mesic) + "." + std::to_string(r.rok);
}

TVysledekWebuDeniku UlozWebDeniku(const std::filesystem::path& zvolena, const TObsahDeniku& o, const TVolbyStranky& volby,
                          const TVzhledStranky& vzhled, const TTextyStranky& texty)
{
    TVysledekWebuDeniku r;
    // A copy with the folder name filled in, so that the pictograms saved here and the route pages
    // use the same folder.
    TVzhledStranky z = vzhled;
    if (z.Adresar.empty())
        z.Adresar = "Obrazky";
    // The index's name follows the route pages' rule; its base name names the site's folder.
    const TSouboryStranky f = SouboryStranky(zvolena, z, true);
    r.Index = f.Stranka;
    const std::filesystem::path d = f.Stranka.parent_path();
    // For a chosen "denik.htm" the index lies in the chosen folder, the year pages in "denik"
    // beside it and the route pages in "denik/2019" and the like.
    const std::filesystem::path web = d / f.Zaklad;
    const std::filesystem::path obrazky = web / z.Adresar;
    std::error_code e;
    std::filesystem::create_directories(obrazky, e);
    const std::string index = f.Stranka.filename().string();

    std::vector<const TVylet*> vylety;
    // Without a diary the list stays empty and the function ends early below.
    if (o.Denik)
        for (int i = 0; i < o.Denik->VratPocet(); ++i)
            vylety.push_back(o.Denik->VratPolozku(i));
    // Newest first; trips of one day keep their order by ID.
    std::stable_sort(vylety.begin(), vylety.end(), [](const TVylet* a, const TVylet* b) {
        // Whole days are compared, so 100.7 and 100.2 count as one day and the ID decides. The
        // numbering of page names below relies on trips of one day standing together.
        return std::floor(a->Datum) != std::floor(b->Datum) ? a->Datum > b->Datum : a->ID < b->ID;
    });
    std::vector<TRok> roky;
    for (const TVylet* v : vylety) {
        const int rok = platform::decode(v->Datum).rok;
        // The trips are sorted by date, so comparing with the last year is enough to keep each
        // year once.
        if (roky.empty() || roky.back().Rok != rok)
            roky.push_back({rok});
    }

    std::string stranka;             // the open year page
    std::filesystem::path souborRoku;
    // Returns false after recording the message, and the callers then give up the whole site.
    auto zapis = [&](const std::filesystem::path& soubor, const std::string& s) {
        std::string chyba;
        if (platform::writeFileAtomic(soubor, s, &chyba))
            return true;
        r.Chyby.push_back(chyba);
        return false;
    };
    const TSeznamObrazku& piktogramy = ILPocasiVetry();
    // Saves one pictogram as a picture file and returns its tag. The same index gives the same
    // file name, so a repeated pictogram uses one file.
    auto obrazek = [&](int index) {
        const std::string soubor = "LVVylety" + std::to_string(index) + (z.Bmp ? ".bmp" : ".jpg");
        QImage obraz(16, 16, QImage::Format_RGB32);
        const TColor b = z.BarvaTabulek;
        // TColor holds red in the lowest byte, so 0x0000FF is pure red. The image has no alpha
        // channel, hence the fill with the table's colour before the pictogram is drawn over it.
        obraz.fill(QColor(int(b & 0xFF), int((b >> 8) & 0xFF), int((b >> 16) & 0xFF)));
        if (piktogramy.MaObrazek(index)) {
            // The painter lives in this block so that it has finished with the image before the
            // image is saved.
            QPainter malir(&obraz);
            malir.drawImage(0, 0, piktogramy.Obrazek(index));
        }
        std::string chyba;
        if (!UlozObrazekStranky(obrazky / soubor, obraz, false, z, &chyba))
            r.Chyby.push_back(chyba);
        return " <img src='" + OdkazNaSoubor("./" + z.Adresar + "/" + soubor) + "'>";
    };

    TRok* rok = nullptr;
    int cislo = 1;
    for (std::size_t i = 0; i < vylety.size(); ++i) {
        const TVylet& v = *vylety[i];
        if (o.Pocitadlo)
            o.Pocitadlo(int(i) + 1, int(vylety.size()));
        const int r0 = platform::decode(v.Datum).rok;
        if (!rok || rok->Rok != r0) {
            // The previous year's page is complete here and must be saved before its text and file
            // name are replaced.
            if (rok) {
                stranka += konecStranky(false);
                if (!zapis(souborRoku, stranka))
                    return r;
            }
            // The search cannot fail, as the years were gathered from these same trips. The
            // pointer stays valid because the vector no longer grows.
            rok = &*std::find_if(roky.begin(), roky.end(), [&](const TRok& x) { return x.Rok == r0; });
            souborRoku = web / (std::to_string(r0) + ".htm");
            stranka = HlavickaStranky(z, "V\xFDlety v roce " + std::to_string(r0));
            stranka += std::string("<body>") + K + "<div>" + K;
            stranka += "<p><a href='../" + OdkazNaSoubor(index) + "'>\xDAvod</a> " + K;
            // Every year page links to all the years, which is why they are collected before the
            // first page is begun.
            for (const TRok& y : roky)
                stranka += "<a href='" + std::to_string(y.Rok) + ".htm'>" + std::to_string(y.Rok) + "</a> ";
            stranka += std::string("</p>") + K;
            stranka += "<h1>" + EscapujHtml(o.Titulek) + "</h1>" + K;
            stranka += std::string("<p><table style='border: 0px;") + (z.PevnaSirka ? " width: 100%;" : "") + "'>" + K;
        }

        TTrasaVyletu t;
        // A trip counts as having a route only when a loader is set, it succeeds and it delivers a
        // route. The map is asked for only if the pages show one.
        const bool maTrasu = o.NactiTrasu && o.NactiTrasu(v, volby.Mapa, t) && t.Trasa;
        std::string jmeno;
        // Trips without a route are counted too, so a day's second trip is always number 2.
        if (i > 0 && std::floor(vylety[i - 1]->Datum) == std::floor(v.Datum))
            ++cislo;
        else
            cislo = 1;
        const std::string den = DatumStranky(v.Datum);
        // The first trip of a day has the plain date as its name, the second gets "-2" before
        // ".htm".
        const std::string jmenoStranky = cislo > 1 ? den + "-" + std::to_string(cislo) + ".htm" : den + ".htm";
        if (maTrasu) {
            const std::filesystem::path slozka = web / std::to_string(r0);
            std::filesystem::create_directories(slozka, e);
            // A fresh copy for each trip, so nothing of the previous route remains; the renderers
            // and options come along from the shared content.
            TObsahStranky s = o.Stranka;
            s.Trasa = t.Trasa;
            s.Oblast = t.Oblast;
            s.Itinerar = t.Itinerar;
            s.Statistika = t.Statistika;
            s.Denik = true;
            s.Email = false;
            const std::string nazev = !v.Nazev.empty() ? std::string(v.Nazev) : t.Trasa->Nazev;
            const std::string titulek = nazev.empty() ? DatumVylet(v.Datum) : DatumVylet(v.Datum) + ": " + nazev;
            // The back link climbs one level, from the year's folder to the year page. The start
            // joins the day of Datum with the time of CasOd: 100.3 and 0.5 give 100.5.
            const TVysledekWebu w = UlozStranku(slozka / jmenoStranky, titulek, "../" + std::to_string(r0) + ".htm",
                                                   t.Soubor, std::floor(v.Datum) + (v.CasOd - std::floor(v.CasOd)),
                                                   v.PrumernaRychlost, s, volby, z, texty);
            // The messages are prefixed with the page's name; a route page that fails does not
            // stop the site.
            for (const std::string& c : w.Chyby)
                r.Chyby.push_back(jmenoStranky + ": " + c);
        }

        ++rok->Pocet;
        // The distance entered for the trip comes first; the route's length stands in when it is
        // not above 0, and a trip with neither adds nothing.
        rok->Vzdalenost += float(v.Vzdalenost > 0 ? v.Vzdalenost : maTrasu ? t.Trasa->Delka : 0);
        if (maTrasu) {
            rok->Nahoru += float(t.Trasa->VratStoupani());
            rok->Dolu += float(t.Trasa->VratKlesani());
        }
        // A thin coloured row separates the trips, so the first one of a year has none above it.
        if (rok->Pocet > 1)
            stranka += "  <tr style='height: 5px; background-color: #" + PrevedBarvuNaHex(z.BarvaPlochy) +
                       ";'><td></td></tr>" + K;
        stranka += "  <tr><td><h3>";
        if (maTrasu)
            stranka += "<a href='./" + OdkazNaSoubor(std::to_string(r0) + "/" + jmenoStranky) + "'>";
        stranka += DatumVylet(v.Datum);
        if (maTrasu)
            stranka += "</a>";
        const std::string nazev =
            !v.Nazev.empty() ? std::string(v.Nazev) : maTrasu && !t.Trasa->Nazev.empty() ? t.Trasa->Nazev : "Trasa";
        stranka += " " + EscapujHtml(nazev);
        if (maTrasu)
            stranka += " (" + cele(t.Trasa->Delka) + "&nbsp;km)";
        // Weather 1 to 7 uses pictograms 0 to 6; other values show none.
        if (v.Pocasi >= 1 && v.Pocasi <= 7)
            stranka += obrazek(v.Pocasi - 1);
        // Wind pictograms follow those of the weather in the same list: 1 to 5 become 7 to 11.
        if (v.Vitr >= 1 && v.Vitr <= 5)
            stranka += obrazek(v.Vitr + 6);
        stranka += "  </h3>";
        stranka += v.Text.empty() ? std::string("&nbsp;") : EscapujHtml(v.Text) + "<br>";
        if (v.Vzdalenost > 0)
            stranka += "<strong>D\xE9lka: </strong>" + cele(v.Vzdalenost) + "km&nbsp; ";
        stranka += std::string("</td></tr>") + K;
    }
    // With no trips there is no year page to close; the result is Ok and no index is written.
    if (vylety.empty()) {
        r.Ok = true;
        return r;
    }
    // The loop saves a page when the year changes, so the last year is still open here.
    stranka += konecStranky(true);
    if (!zapis(souborRoku, stranka))
        return r;

    const std::string titulek = o.Titulek.empty() ? std::string("Den\xEDk v\xFDlet\xF9") : o.Titulek;
    std::string s = HlavickaStranky(z, titulek);
    s += std::string("<body>") + K + "<div>" + K + "<h1>" + EscapujHtml(titulek) + "</h1>" + K + "<p><table>" + K;
    // The letter after \xE8 is written as \x65 because a plain "e" would be read as another digit
    // of the hexadecimal escape.
    s += std::string("  <th>Rok</th>") + K + "  <th>Po\xE8\x65t</th>" + K;
    // The switches for the optional columns are tested again in each row below; both places must
    // agree, in the same order.
    if (o.RocniVzdalenost)
        s += std::string("  <th>Vzd\xE1lenost</th>") + K;
    if (o.RocniNahoru)
        s += std::string("  <th>Nahoru</th>") + K;
    if (o.RocniDolu)
        s += std::string("  <th>Dol\xF9</th>") + K;
    const std::string bunka = "    <td style='text-align: right;'>";
    for (const TRok& y : roky) {
        const std::string Y = std::to_string(y.Rok);
        s += std::string("  <tr>") + K;
        s += "    <td><a href='./" + OdkazNaSoubor(f.Zaklad + "/" + Y + ".htm") + "'>" + Y + "</a></td>" + K;
        s += bunka + std::to_string(y.Pocet) + "</td>" + K;
        if (o.RocniVzdalenost)
            s += bunka + cele(y.Vzdalenost) + "&nbsp;km</td>" + K;
        if (o.RocniNahoru)
            s += bunka + cele(y.Nahoru) + "&nbsp;m</td>" + K;
        if (o.RocniDolu)
            s += bunka + cele(y.Dolu) + "&nbsp;m</td>" + K;
        s += std::string("  </tr>") + K;
    }
    s += konecStranky(true);
    if (!zapis(f.Stranka, s))
        return r;
    r.Ok = true;
    return r;
}
