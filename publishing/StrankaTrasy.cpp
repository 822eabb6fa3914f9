// The route web page writer.
#include "publishing/StrankaTrasy.h"

#include <QImage>
#include <algorithm>
#include <cctype>

#include "gps/ZapisTrasy.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"
#include "settings/Zpravy.h"

namespace {

// Builds the HTML of a route page in memory and writes it to disk last, after the pictures and
// route files it refers to. UlozStranku lets SouboryStranky derive the file and folder names, then
// walks the section codes and has a TZapisStranky save each section's files and append its markup
// to one shared string. A picture, table or route file that fails adds a message to the result and
// the work goes on; Ok is set once the page itself is written.
constexpr const char* K = "\r\n";

std::string text(const char* id)
{
    // An id the catalogue does not hold gives a negative index and so an empty text.
    const int i = IndexZpravy("FExportHtml", id);
    return i < 0 ? std::string() : TZpravyOken::Vestaveny(i);
}

std::string male(std::string s)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 0x7F would be where char is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool konciNa(const std::string& s, const std::string& konec)
{
    // The size test comes first, or the subtraction would wrap round for a short name. Only the
    // end of `s` is lowered, so `konec` must be passed in lower case.
    return s.size() >= konec.size() && male(s.substr(s.size() - konec.size())) == konec;
}

// Collects the page text and saves the files beside it. It keeps references to the constructor's
// arguments, so they must outlive it; `s` and `krok` are public because UlozStranku sets them
// directly between the calls.
class TZapisStranky {
public:
    TZapisStranky(const TSouboryStranky& soubory, const TObsahStranky& obsah, const TVolbyStranky& volby,
                  const TVzhledStranky& vzhled, const TTextyStranky& texty, TVysledekWebu& vysledek)
        : f_(soubory), o_(obsah), v_(volby), z_(vzhled), t_(texty), r_(vysledek)
    {
    }

    // A reference in the page to one of the writer's own files.
    std::string odkaz(const std::string& soubor) const
    {
        // An e-mail names its attachments by content id, without a folder. A diary page lies in
        // the same folder as its files, so the bare name is enough there; other pages go through
        // the picture folder.
        if (o_.Email)
            return "cid:" + OdkazNaSoubor(soubor);
        return OdkazNaSoubor(o_.Denik ? soubor : f_.JmenoSlozky + "/" + soubor);
    }
    void nadpis(const std::string& text)
    {
        if (z_.NazvyCasti)
            s += "  <h2>" + EscapujHtml(text) + "</h2>" + K;
    }
    std::string pripona() const { return z_.Bmp ? ".bmp" : ".jpg"; }

    // Draws and saves one picture; false (and said why) when there is nothing to save.
    bool obrazek(const QImage& obraz, int sirka, int vyska, const std::string& soubor)
    {
        // Callers pass a null image when a side is below 100 or no renderer is set, so one message
        // covers these cases.
        if (sirka < 100 || vyska < 100 || obraz.isNull()) {
            r_.Chyby.push_back(soubor + ": the picture could not be drawn (a size below 100 pixels, or nothing to draw)");
            return false;
        }
        std::string chyba;
        if (!UlozObrazekStranky(f_.Slozka / soubor, obraz, true, z_, &chyba)) {
            r_.Chyby.push_back(chyba);
            return false;
        }
        // The bar moves only after a picture was saved.
        if (o_.Prubeh)
            o_.Prubeh(krok);
        return true;
    }
    void radekObrazku(const std::string& soubor, int sirka, int vyska, bool sVelikosti)
    {
        s += "  <img style='border-width: 1px; border-style: solid; border-color: #" + PrevedBarvuNaHex(z_.BarvaOhraniceni) +
             ";";
        if (sVelikosti)
            s += " width:" + std::to_string(sirka) + "px; height:" + std::to_string(vyska) + "px;";
        s += "' src='" + odkaz(soubor) + "'>" + K + K;
    }
    void profil(const TTrasa& trasa, const std::string& soubor, bool sVelikosti)
    {
        const int w = v_.SirkaProfilu, h = v_.VyskaProfilu;
        // The size is tested before the renderer runs, and an empty std::function is skipped
        // because calling it would throw.
        const QImage obraz = w >= 100 && h >= 100 && o_.KresliProfil ? o_.KresliProfil(trasa, w, h) : QImage();
        if (obrazek(obraz, w, h, soubor))
            radekObrazku(soubor, w, h, sVelikosti);
    }
    void tabulka(TTabulkaStranky t)
    {
        // The table writer appends to the same page string; these fields tell it where the
        // pictograms are stored and how the page refers to them.
        TPiktogramyStranky p;
        p.Email = o_.Email;
        p.Denik = o_.Denik;
        p.Adresa = o_.AdresaPiktogramu;
        p.Slozka = f_.SlozkaTabulek;
        p.JmenoSlozky = f_.JmenoSlozky;
        std::string chyba;
        if (!TabulkaStranky(s, t, p, z_, &chyba))
            r_.Chyby.push_back(chyba);
    }
    // One route file: copied from the source of the same kind, else written; then its link.
    void soubor(const std::string& pripona, const std::filesystem::path& zdroj, const std::string& textOdkazu,
                platform::TDatumCas start, double rychlost)
    {
        const std::filesystem::path cil = f_.Slozka / (f_.Zaklad + pripona);
        std::string chyba;
        // A source of the same kind is copied instead of being generated again. The extension is
        // compared in lower case, so "Trasa.GPX" matches ".gpx"; an older target is overwritten.
        if (!zdroj.empty() && male(zdroj.extension().string()) == pripona) {
            std::error_code e;
            std::filesystem::copy_file(zdroj, cil, std::filesystem::copy_options::overwrite_existing, e);
            if (e)
                chyba = "cannot copy " + zdroj.string() + ": " + e.message();
        } else if (pripona == ".t") {
            // Returns before the link is appended, since a ".t" file cannot be written without the
            // area.
            if (!o_.Oblast)
                return;
            // This writer reports in windows-1250, while the messages in Chyby are UTF-8.
            if (const TVysledekZapisu w = UlozTrasuDoSouboru(*o_.Oblast, cil, *o_.Trasa); !w)
                chyba = platform::cp1250ToUtf8(w.chyba);
        } else {
            TVysledekZapisuGpx w;
            if (pripona == ".gpx") {
                TVolbyGpx g = o_.Gpx;
                g.Start = start;
                // A speed of 0 or below falls back to the one in the GPX options: 18 is used as it
                // is, 0 is replaced.
                g.Rychlost = rychlost > 0 ? rychlost : o_.Gpx.Rychlost;
                w = o_.Nazvy ? UlozDoGpx(*o_.Trasa, cil, g, *o_.Nazvy) : w;
            } else {
                w = pripona == ".kml" ? UlozDoKml(*o_.Trasa, cil) : UlozDoPlt(*o_.Trasa, cil);
            }
            if (!w.Ok)
                chyba = w.Chyba.empty() ? "cannot write " + cil.string() : w.Chyba;
        }
        if (!chyba.empty())
            r_.Chyby.push_back(chyba);
        s += "<p>" + EscapujHtml(textOdkazu) + " <a href='" + odkaz(f_.Zaklad + pripona) + "'>zde</a>.</p>" + K;
    }

    // The page text, appended to in page order.
    std::string s;
    // The share of the progress bar that one saved picture stands for, in percent.
    int krok = 0;

private:
    const TSouboryStranky& f_;
    const TObsahStranky& o_;
    const TVolbyStranky& v_;
    const TVzhledStranky& z_;
    const TTextyStranky& t_;
    TVysledekWebu& r_;
};

} // namespace

TTextyStranky::TTextyStranky()
    : VyskovyProfil(text("VyskovyProfil")), Itinerar(text("Itinerar")), Soubory(text("Soubory")), Mapa(text("Mapa")),
      Statistika(text("Statistika")), RychlostniProfil(text("RychlostniProfil")), SouborGpx(text("SouborGpx")),
      SouborT(text("SouborT")), SouborKml(text("SouborKml")), SouborPlt(text("SouborPlt"))
{
}

TSouboryStranky SouboryStranky(const std::filesystem::path& zvolena, const TVzhledStranky& vzhled, bool denik)
{
    // "Vylet.HTML" keeps its name and gives the base "Vylet". "trasa.v2" has neither ending, so it
    // becomes "trasa.v2.htm" with the base "trasa.v2"; the ending is appended and nothing is
    // replaced.
    TSouboryStranky s;
    const std::string jmeno = zvolena.filename().string();
    if (konciNa(jmeno, ".htm")) {
        s.Stranka = zvolena;
        s.Zaklad = jmeno.substr(0, jmeno.size() - 4);
    } else if (konciNa(jmeno, ".html")) {
        s.Stranka = zvolena;
        s.Zaklad = jmeno.substr(0, jmeno.size() - 5);
    } else {
        s.Stranka = zvolena.string() + ".htm";
        s.Zaklad = jmeno;
    }
    const std::string adresar = vzhled.Adresar.empty() ? std::string("Obrazky") : vzhled.Adresar;
    // A diary ignores StejnyNazev, because its pages share one pictogram folder and cannot each
    // name their own.
    s.JmenoSlozky = vzhled.StejnyNazev && !denik ? s.Zaklad : adresar;
    const std::filesystem::path d = zvolena.parent_path();
    s.Slozka = denik ? d : d / s.JmenoSlozky;
    // Diary pages lie one level below the site's folder, in a folder per year, so the shared
    // pictograms are reached through "..".
    s.SlozkaTabulek = denik ? d / ".." / s.JmenoSlozky : s.Slozka;
    return s;
}

TVysledekWebu UlozStranku(const std::filesystem::path& zvolena, const std::string& titulek, const std::string& zpet,
                             const std::filesystem::path& zdroj, platform::TDatumCas start, double rychlost,
                             const TObsahStranky& o, const TVolbyStranky& v, const TVzhledStranky& z,
                             const TTextyStranky& t)
{
    TVysledekWebu r;
    if (!o.Trasa) {
        r.Chyby.push_back("no route");
        return r;
    }
    const TSouboryStranky f = SouboryStranky(zvolena, z, o.Denik);
    std::error_code e;
    // A bare file name has an empty parent path, which is_directory would reject; "." stands for
    // the current folder.
    const std::filesystem::path slozkaStranky = f.Stranka.parent_path().empty() ? "." : f.Stranka.parent_path();
    // Checked before anything is created, so a missing folder or a target that is not a regular
    // file leaves nothing behind.
    if (!std::filesystem::is_directory(slozkaStranky, e) ||
        (std::filesystem::exists(f.Stranka, e) && !std::filesystem::is_regular_file(f.Stranka, e))) {
        r.Chyby.push_back("cannot create " + f.Stranka.string());
        return r;
    }
    if (!o.Denik) {
        // A failure here is only recorded, and the page is still written. A diary page skips the
        // step because its files go to the page's own folder, which was checked above.
        std::filesystem::create_directories(f.Slozka, e);
        if (e)
            r.Chyby.push_back("cannot create the folder " + f.Slozka.string() + ": " + e.message());
    }

    TZapisStranky w(f, o, v, z, t, r);
    // An alias of the writer's string: what is appended here and what the writer's methods append
    // end up in one text, in call order.
    std::string& s = w.s;
    s = HlavickaStranky(z, titulek);
    s += std::string("<body>") + K + "<div>" + K;
    // Built once because the same link stands at the top and at the bottom of the page.
    const std::string zpetOdkaz = "<p><a href='" + EscapujHtml(zpet) + "'>&lt; Zp\xECt</a></p>" + K;
    if (!zpet.empty())
        s += zpetOdkaz;
    if (z.NazevTrasy)
        s += "  <h1>" + EscapujHtml(titulek) + "</h1>" + K;
    if (v.Trasa && o.Oblast) {
        s += std::string("<p>") + K;
        bool prvni = true;
        for (const TUzel* u : MistaTrasy(*o.Trasa))
            if (u && !u->Nazev.empty()) {
                // The separator goes before each name but the first, so A and B give "A  | B ".
                s += (prvni ? "" : " | ") + EscapujHtml(u->Nazev) + " ";
                prvni = false;
            }
        s += std::string("</p>") + K;
    }

    const int obrazku = int(v.Mapa) + int(v.Profil);
    // Map and elevation profile together give 50 each, one alone gives 100; the test avoids a
    // division by zero when both are off.
    w.krok = obrazku > 0 ? 100 / obrazku : 0;
    // The string sets both order and presence: a code missing from it leaves its section out even
    // when its switch is on, and an unknown code is skipped.
    for (char kod : v.Poradi) {
        switch (kod) {
        case '0':
            if (v.Profil) {
                w.nadpis(t.VyskovyProfil);
                w.profil(*o.Trasa, f.Zaklad + "-profil" + w.pripona(), true);
            }
            break;
        case '1':
            if (v.Itinerar && o.Oblast) {
                w.nadpis(t.Itinerar);
                // Works on a copy, since the content is const and the column flags come from the
                // choices. Columns beyond the choices' array are switched off.
                TTabulkaStranky tab = o.Itinerar;
                for (std::size_t i = 0; i < tab.Sloupce.size(); ++i)
                    tab.Sloupce[i].Zapsat = i < v.SloupceItinerare.size() && v.SloupceItinerare[i];
                w.tabulka(tab);
            }
            break;
        case '2': {
            // A ".t" file can be copied from a ".t" source or written from the area; with neither,
            // it must not bring up the heading.
            const bool tSoubor = v.T && (konciNa(zdroj.string(), ".t") || o.Oblast);
            if (v.Gpx || v.Kml || v.Plt || tSoubor)
                w.nadpis(t.Soubory);
            if (v.Gpx)
                w.soubor(".gpx", zdroj, t.SouborGpx, start, rychlost);
            if (tSoubor)
                w.soubor(".t", zdroj, t.SouborT, start, rychlost);
            if (v.Kml)
                w.soubor(".kml", zdroj, t.SouborKml, start, rychlost);
            if (v.Plt)
                w.soubor(".plt", zdroj, t.SouborPlt, start, rychlost);
            break;
        }
        case '3':
            if (v.Mapa && o.Oblast) {
                w.nadpis(t.Mapa);
                const std::string soubor = f.Zaklad + "-mapa" + w.pripona();
                const int sirka = v.SirkaMapy, vyska = v.VyskaMapy;
                const QImage obraz =
                    sirka >= 100 && vyska >= 100 && o.KresliMapu ? o.KresliMapu(*o.Trasa, *o.Oblast, sirka, vyska, v.OkrajMapy) : QImage();
                if (w.obrazek(obraz, sirka, vyska, soubor))
                    w.radekObrazku(soubor, sirka, vyska, true);
            }
            break;
        case '4':
            if (v.Statistika) {
                w.nadpis(t.Statistika);
                w.tabulka(o.Statistika);
            }
            break;
        case '5':
            if (v.RychlostniProfil && o.RychlostniTrasa) {
                w.nadpis(t.RychlostniProfil);
                // Draws a route of its own under a separate file name, so it does not overwrite
                // the elevation profile. The last argument leaves the size out of the image's
                // style.
                w.profil(*o.RychlostniTrasa, f.Zaklad + "-profil-rychlosti" + w.pripona(), false);
            }
            break;
        default: break;
        }
    }

    s += "<p><strong>Vygenerov\xE1no po\xE8\xEDta\xE8ov\xFDm programem Sordana, <a href='https://" +
         std::string(WebProgramu) + "'>" + WebProgramu + "</a></strong></p>" + K;
    // With no address given, the link steps back in the browser's history instead.
    if (!o.Email)
        s += zpet.empty() ? std::string("<p><a href='javascript:self.history.back();'>&lt; Zp\xECt</a></p>") + K : zpetOdkaz;
    s += std::string("</div>") + K + "</body>" + K + "</html>" + K;
    std::string chyba;
    if (!platform::writeFileAtomic(f.Stranka, s, &chyba)) {
        r.Chyby.push_back(chyba);
        return r;
    }
    // Ok speaks for the page alone; Chyby may still hold messages about its pictures, tables or
    // route files.
    r.Ok = true;
    return r;
}
