// The maintainer's picture generators.
#include "publishing/GeneratoryObrazku.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cctype>
#include <tuple>

#include "model/Oblast.h"
#include "model/Stat.h"
#include "platform/Jpeg.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"
#include "publishing/ExportObrazku.h"
#include "settings/Nastaveni.h"

namespace fs = std::filesystem;

// Makes two sets of pictures: overview maps of two countries with the catalogue's areas boxed and
// named, and a profile and a map for each route file in a folder. For the overviews,
// ZapisCelkoveMapy has CelkovaMapa draw over each base picture, with ObdelnikNaPrehledu turning
// area bounds into pixels. For the routes, ZapisMapyAProfily runs the batch export one file at a
// time, with settings from NastaveniMapAProfilu and a margin from OkrajMapyGeneratoru, and adds up
// the results.
QRect ObdelnikNaPrehledu(const THlavickaOblasti& h, int stat, QSize velikost)
{
    TOblast zeme;
    zeme.Stat = stat;
    zeme.NastavOkrajeStatu();
    // Without a positive extent the scales below would divide by zero or flip, so the result is an
    // empty rectangle.
    if (!(zeme.Vychod > zeme.Zapad) || !(zeme.Sever > zeme.Jih))
        return {};
    // Linear scaling, which takes the base picture to span exactly the country's bounds. A country
    // 10 units wide on 1000 pixels gives 100 pixels a unit, so an area starting 2.5 units from the
    // west edge lands at x = 250.
    const double sx = velikost.width() / (zeme.Vychod - zeme.Zapad);
    const double sy = velikost.height() / (zeme.Sever - zeme.Jih);
    // Rows grow downwards, so y is measured from the north edge. Fractions are cut off, not
    // rounded.
    return QRect(int((h.Zapad - zeme.Zapad) * sx), int((zeme.Sever - h.Sever) * sy), int((h.Vychod - h.Zapad) * sx),
                 int((h.Sever - h.Jih) * sy));
}

QImage CelkovaMapa(const QImage& podklad, int stat, const THlavicky& katalog)
{
    QImage obraz(podklad.size(), QImage::Format_RGB32);
    // White shows wherever the base picture is transparent.
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.drawImage(0, 0, podklad);
    // Boxes are computed once and used by both passes, the frames and the names.
    std::vector<std::pair<QRect, std::string>> oblasti;
    for (const THlavickaOblasti* h : katalog)
        if (h && h->Stat == stat)
            oblasti.emplace_back(ObdelnikNaPrehledu(*h, stat, obraz.size()), h->Soubor);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    for (const auto& [r, nazev] : oblasti)
        p.drawRect(r);
    // The names after every box, so no box is drawn over a name.
    QFont pismo(QStringLiteral("Calibri"));
    // A size in pixels keeps the lettering the same whatever the picture's resolution setting.
    pismo.setPixelSize(9);
    p.setFont(pismo);
    // TextDontClip lets a name wider than its box run over the edges, still centred on it.
    for (const auto& [r, nazev] : oblasti)
        p.drawText(r, Qt::AlignCenter | Qt::TextDontClip, QString::fromStdString(nazev));
    return obraz;
}

bool ZapisCelkoveMapy(const THlavicky& katalog, const QImage& podkladCR, const QImage& podkladSR,
                      const fs::path& slozka, std::string& chyba)
{
    std::error_code ec;
    // The error is not examined here; a folder that could not be made shows up as a failed save
    // below.
    fs::create_directories(slozka, ec);
    // Each country code is tied to its base picture and file name. The first failure ends the run,
    // and a picture saved before it stays.
    for (const auto& [stat, podklad, jmeno] :
         {std::tuple{1, &podkladCR, "mapacr.bmp"}, std::tuple{2, &podkladSR, "mapasr.bmp"}}) {
        // The ".bmp" names select BMP, so the quality of 100 plays no part.
        const TUlozeniObrazku u = UlozObrazek(CelkovaMapa(*podklad, stat, katalog), slozka / jmeno, 100);
        if (!u.Ok) {
            chyba = u.Soubor.string() + ": " + u.Chyba;
            return false;
        }
    }
    return true;
}

// The comparison is exact: "1" gives 250, but "01" or "10" gives 50.
int OkrajMapyGeneratoru(const std::string& nazevTrasy) { return nazevTrasy == "1" || nazevTrasy == "2" ? 250 : 50; }

// Works on a copy, so the caller's settings keep their markings and scale.
TNastaveni NastaveniMapAProfilu(const TNastaveni& nastaveni)
{
    TNastaveni n = nastaveni;
    n.Profil.PesiZnaceni = false;
    n.Profil.CykloZnaceni = false;
    n.Mapa.PesiZnaceni = false;
    n.Mapa.CykloZnaceni = false;
    n.Mapa.Meritko = false;
    return n;
}

TVysledekHromadnehoExportu ZapisMapyAProfily(const fs::path& slozkaTras, const fs::path& slozkaMap,
                                             const TNastaveni& nastaveni, const TSeznamObrazku* obrazky, TPrubeh* prubeh)
{
    std::vector<fs::path> soubory;
    std::error_code ec;
    // A folder that cannot be read ends the loop, and with no files found the result has only zero
    // counts.
    for (fs::directory_iterator it(slozkaTras, ec), konec; !ec && it != konec; it.increment(ec)) {
        std::string pripona = it->path().extension().string();
        std::transform(pripona.begin(), pripona.end(), pripona.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        // A separate error code, so one entry that cannot be examined is passed over without
        // ending the walk.
        std::error_code ec2;
        if (pripona == ".t" && it->is_regular_file(ec2))
            soubory.push_back(it->path());
    }
    // Directory order is unspecified; sorting makes runs repeatable.
    std::sort(soubory.begin(), soubory.end());
    const TNastaveni upravene = NastaveniMapAProfilu(nastaveni);
    THromadnyExport beh(slozkaMap);
    TVolbyHromadnehoExportu volby;
    // The pictures go into the folder the routes came from.
    volby.Vystup = slozkaTras;
    volby.Profil = true;
    volby.Mapa = true;
    volby.MapaAProfil = false;
    volby.Jpeg = true;
    TVysledekHromadnehoExportu celkem;
    // One file a run, so the map's margin follows the file's route name; the areas stay loaded
    // from one file to the next while they are the same.
    for (const fs::path& f : soubory) {
        TVolbyObrazku v;
        v.SirkaProfilu = SirkaProfiluGeneratoru;
        v.VyskaProfilu = VyskaProfiluGeneratoru;
        v.SirkaMapy = SirkaMapyGeneratoru;
        v.VyskaMapy = VyskaMapyGeneratoru;
        // The stem is the name without folder and extension, so "1.t" gets the margin 250.
        v.OkrajMapy = OkrajMapyGeneratoru(f.stem().string());
        // Captures by reference, which holds because it is used only by the Spust call in the same
        // pass of the loop.
        const TExportStranky kresli = [&](int stranka, const fs::path& cil, TTrasa& trasa, TOblast& oblast, TStat& stat) {
            TPodkladyObrazku z;
            z.Trasa = &trasa;
            z.Oblast = &oblast;
            z.Stat = &stat;
            z.Obrazky = obrazky;
            z.Nastaveni = &upravene;
            // Replaces the default -1, which would leave the choice of GPS records to the layout.
            z.RezimGps = 0;
            TVysledekStranky s;
            QImage obraz;
            const TDuvodObrazku d =
                VykresliStrankuObrazku(stranka == 0 ? StrankaProfil : StrankaMapa, obraz, v, z);
            if (d != TDuvodObrazku::Nakresleno) {
                s.Stav = TVysledekStranky::Nenakresleno;
                s.Zprava = ZpravaExportuObrazku(std::string(IdZpravyObrazku(d)).c_str());
                return s;
            }
            std::string data, chyba;
            if (!jpeg::encode(obraz, 100, data, &chyba) || !platform::writeFileAtomic(cil, data, &chyba)) {
                s.Stav = TVysledekStranky::Nezapsano;
                // The encoder and the file writer report in UTF-8, the batch messages are kept in
                // windows-1250.
                s.Zprava = platform::utf8ToCp1250(chyba);
            }
            return s;
        };
        // Each run counts a single file, so the totals are summed here and the reasons appended in
        // file order.
        const TVysledekHromadnehoExportu r = beh.Spust({f}, volby, kresli, prubeh);
        celkem.Souboru += r.Souboru;
        celkem.Obrazku += r.Obrazku;
        celkem.Preskoceno += r.Preskoceno;
        celkem.Nenakresleno += r.Nenakresleno;
        celkem.NacteniOblasti += r.NacteniOblasti;
        celkem.Duvody.insert(celkem.Duvody.end(), r.Duvody.begin(), r.Duvody.end());
        // A stopped run ends the whole job: later files are not started, and the counts so far are
        // returned with its reason.
        if (r.Zastaveno) {
            celkem.Zastaveno = true;
            celkem.Chyba = r.Chyba;
            break;
        }
    }
    return celkem;
}
