// The batch picture export's run over route files and its counts.
#include "publishing/HromadnyExport.h"

#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "platform/Kodovani.h"
#include "settings/Zpravy.h"

namespace fs = std::filesystem;

namespace {

// Takes route files one by one through a page exporter supplied by the caller and tallies what
// came of each. The constructor reads the area catalogue into Stat, which Spust needs to find the
// areas of every file. Spust carries Oblast over from one file to the next, replaces Trasa each
// time and lends both to the exporter. Reasons gather as finished texts, made from message
// templates of the loaded language, and Souhrn puts them under the counts.
std::string Zprava(const char* okno, const char* id, const std::vector<std::string>& argumenty)
{
    std::string t = ZpravyOken.Text(okno, id);
    if (t.empty())
        t = TZpravyOken::Vestaveny(IndexZpravy(okno, id));
    std::string vysledek;
    std::size_t dalsi = 0;
    for (char c : t) {
        // Arguments are taken in order and not scanned again, so a "#" inside a file name stays.
        // Once they run out, "#" is copied as it is: "# / #" with the single argument "a" gives "a
        // / #".
        if (c == '#' && dalsi < argumenty.size())
            vysledek += argumenty[dalsi++];
        else
            vysledek += c;
    }
    return vysledek;
}

std::string Jmeno(const fs::path& p) { return platform::utf8ToCp1250(p.string()); }

} // namespace

std::string ZpravaHromadnehoExportu(const char* id, const std::vector<std::string>& argumenty)
{
    return Zprava("FHromadnyExport", id, argumenty);
}

std::string ZpravaExportuObrazku(const char* id, const std::vector<std::string>& argumenty)
{
    return Zprava("FExportObr", id, argumenty);
}

fs::path SouborHromadnehoObrazku(const fs::path& vystup, const fs::path& soubor, const std::string& pripona, bool jpeg)
{
    // Only the last extension goes: "a.b.t" with " - mapa" becomes "a.b - mapa.jpg".
    return vystup / (soubor.stem().string() + pripona + (jpeg ? ".jpg" : ".bmp"));
}

THromadnyExport::THromadnyExport(fs::path slozkaMap) : slozkaMap_(std::move(slozkaMap))
{
    Stat.NactiHlavickyOblasti(slozkaMap_);
}

TVysledekHromadnehoExportu THromadnyExport::Spust(const std::vector<fs::path>& soubory,
                                                  const TVolbyHromadnehoExportu& volby, const TExportStranky& exportuj,
                                                  TPrubeh* prubeh)
{
    TVysledekHromadnehoExportu r;
    auto preskoc = [&](std::string duvod) {
        ++r.Preskoceno;
        r.Duvody.push_back(std::move(duvod));
    };
    for (const fs::path& f : soubory) {
        std::error_code ec;
        if (!fs::is_regular_file(f, ec)) {
            preskoc(ZpravaHromadnehoExportu("SouborChybi", {Jmeno(f)}));
            continue;
        }
        // The areas are loaded only when the file needs others than the last one.
        const TOblastiTrasy seznam = VratOblastiTrasy(f);
        // Worked out before the call below, which may replace Oblast and with it the old list to
        // compare with. It only feeds the counter.
        const bool nacist = !Oblast || seznam.chyba || seznam.seznam != Oblast->Soubor;
        // The route of the previous file points into the areas that may go now.
        Trasa.reset();
        TVysledekTrasyStatu t = Stat.NactiOblastiProTrasu(slozkaMap_, f, Oblast, prubeh);
        if (prubeh)
            prubeh->NastavPozici(0);
        if (!t.Chyba.empty() || !Oblast) {
            preskoc(ZpravaHromadnehoExportu("Preskocen", {Jmeno(f), t.Chyba}));
            continue;
        }
        if (nacist)
            ++r.NacteniOblasti;
        // The areas stay loaded and counted even without a route, so the next file can still use
        // them.
        if (!t.Trasa) {
            preskoc(ZpravaHromadnehoExportu("BezTrasy", {Jmeno(f)}));
            continue;
        }
        Trasa = std::move(t.Trasa);
        const struct {
            bool zapnuto;
            const char* pripona;
            int stranka;
        } vystupy[] = {{volby.Profil, " - profil", 0}, {volby.Mapa, " - mapa", 1}, {volby.MapaAProfil, " - mapa a profil", 2}};
        for (const auto& v : vystupy) {
            if (!v.zapnuto)
                continue;
            const fs::path cil = SouborHromadnehoObrazku(volby.Vystup, f, v.pripona, volby.Jpeg);
            const TVysledekStranky s = exportuj(v.stranka, cil, *Trasa, *Oblast, Stat);
            if (s.Stav == TVysledekStranky::Zapsano)
                ++r.Obrazku;
            else if (s.Stav == TVysledekStranky::Nenakresleno) {
                // A picture not drawn doesn't stop the run, and its file still counts as
                // converted: three outputs with one undrawn give Obrazku 2, Nenakresleno 1,
                // Souboru 1.
                ++r.Nenakresleno;
                r.Duvody.push_back(ZpravaHromadnehoExportu("Nenakresleno", {Jmeno(cil), s.Zprava}));
            } else {
                // Returning here leaves the current file out of Souboru, while its pictures
                // already written stay in Obrazku.
                r.Zastaveno = true;
                r.Chyba = ZpravaHromadnehoExportu("Nezapsano", {Jmeno(cil), s.Zprava});
                return r;
            }
        }
        ++r.Souboru;
        if (prubeh)
            prubeh->NastavPozici(0);
    }
    return r;
}

std::string THromadnyExport::Souhrn(const TVysledekHromadnehoExportu& r)
{
    std::string s = ZpravaHromadnehoExportu(
        "Souhrn", {std::to_string(r.Souboru), std::to_string(r.Obrazku), std::to_string(r.Preskoceno)});
    for (const std::string& d : r.Duvody)
        s += "\n" + d;
    if (r.Zastaveno)
        s += "\n" + r.Chyba;
    return s;
}
