// The XML route description.
#include "publishing/ExportXml.h"

#include <algorithm>
#include <cctype>

#include "gps/GpxZapis.h"
#include "gps/ZapisTrasy.h"
#include "model/Data.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Jpeg.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"

namespace {

// Turns a route into an XML description and writes it with its pictures and media. XmlTrasy builds
// the whole text in memory through one TZapisXml, going through the places and paths in travel
// order and then the statistics rows, and lists the media items it names. UlozXml writes those
// items and then the text; ExportujXml draws and saves the two pictures before calling it. The
// three share one TSouboryXml and JmenoSouboruMedia, so the names inside the description match the
// files on disk.
class TZapisXml {
public:
    // The value is escaped, the element name is not, so names must be valid XML names as they
    // stand.
    void Prvek(int uroven, const char* jmeno, const std::string& hodnota)
    {
        odsad(uroven);
        s_ += std::string("<") + jmeno + ">" + EscapujXml(hodnota) + "</" + jmeno + ">\r\n";
    }
    // Nothing tracks open elements: the caller has to give Zavri the same level and name, in
    // reverse order of opening.
    void Otevri(int uroven, const char* jmeno)
    {
        odsad(uroven);
        s_ += std::string("<") + jmeno + ">\r\n";
    }
    void Zavri(int uroven, const char* jmeno)
    {
        odsad(uroven);
        s_ += std::string("</") + jmeno + ">\r\n";
    }
    std::string& Text() { return s_; }

private:
    // Two spaces a level, so level 3 is indented by six; a negative level would become a huge
    // count.
    void odsad(int uroven) { s_.append(std::size_t(2 * uroven), ' '); }
    std::string s_;
};

// Heights, lengths and climbs all pass through here and so share one number format.
std::string cislo(double v) { return platform::formatGeneral(v); }

// Writes one kind of media of a place, photos or texts by `fotky`. The pointers added to `media`
// are not owned and must be used while the route's data lives.
void pridejMedia(TZapisXml& z, const TUzel& u, bool fotky, std::vector<const TData*>* media)
{
    const int n = fotky ? u.Media->VratPocetFotek() : u.Media->VratPocetTextu();
    // The usable items are gathered first, so a place with none gets no empty group element.
    std::vector<const TData*> polozky;
    for (int i = 0; i < n; ++i) {
        const TData* d = fotky ? u.Media->VratFotku(i) : u.Media->VratText(i);
        // The same test decides what is named here and what UlozXml writes, since only items
        // passing it reach `media`.
        if (d && !JmenoSouboruMedia(d->Nazev).empty())
            polozky.push_back(d);
    }
    if (polozky.empty())
        return;
    z.Otevri(3, fotky ? "fotky" : "texty");
    for (const TData* d : polozky) {
        z.Otevri(4, fotky ? "fotka" : "text");
        z.Prvek(5, fotky ? "soubor_fotky" : "soubor_textu", JmenoSouboruMedia(d->Nazev));
        z.Prvek(5, fotky ? "poznamka_fotky" : "poznamka_textu", d->Text);
        z.Zavri(4, fotky ? "fotka" : "text");
        if (media)
            media->push_back(d);
    }
    z.Zavri(3, fotky ? "fotky" : "texty");
}

// `prijezd` is null at the first place and `odjezd` at the last; both matter only for the
// automatic name. Druh indexes the name table directly, so it must lie within it.
void pridejMisto(TZapisXml& z, const TUzel& u, const THrana* prijezd, const THrana* odjezd,
                 const TNazvyKonstant& nazvy, const TVolbyXml& volby, std::vector<const TData*>* media)
{
    z.Otevri(2, "misto");
    z.Prvek(3, "nazev_mista", volby.AutoNazev ? u.VratTextItinerare(prijezd, odjezd, nazvy) : u.VratNazev());
    z.Prvek(3, "typ_mista", nazvy.NazevTypuMista[u.Druh]);
    // Kind 0 has a name but no pictogram, so its element is left out; kind 3 gives "misto3.gif".
    if (u.Druh > 0)
        z.Prvek(3, "typ_mista_img", "misto" + std::to_string(u.Druh) + ".gif");
    z.Prvek(3, "vyska", cislo(u.Vyska) + " m n.m.");
    z.Prvek(3, "zemepisna_sirka", u.VratSouradniciText(true, volby.ZapisPolohy));
    z.Prvek(3, "zemepisna_delka", u.VratSouradniciText(false, volby.ZapisPolohy));
    z.Prvek(3, "poznamka_k_mistu", u.VratPopis());
    pridejMedia(z, u, true, media);
    pridejMedia(z, u, false, media);
    z.Zavri(2, "misto");
}

// Writes the path between two neighbouring places. Either end may be null, and the climb measured
// towards it is then written as 0.
void pridejCestu(TZapisXml& z, const THrana& h, const TUzel* odkud, const TUzel* kam, const TNazvyKonstant& nazvy)
{
    z.Otevri(2, "cesta");
    // The length goes out twice: here as a bare number, and in "vzdalenost" with its unit.
    z.Prvek(3, "delka_useku", cislo(h.Delka));
    z.Prvek(3, "typ_cesty", nazvy.NazevTypuCesty[h.Typ]);
    if (h.Typ > 0)
        z.Prvek(3, "typ_cesty_img", "cesta" + std::to_string(h.Typ) + ".gif");
    // The marking value serves both as index into the names and as number of the pictogram; 0 has
    // a name only.
    const int lyze = h.VratZnaceni(TypZnaceniLyze);
    z.Prvek(3, "z1", nazvy.NazevZnaceniLyze[lyze]);
    if (lyze > 0)
        z.Prvek(3, "z1_img", "bezky" + std::to_string(lyze) + ".gif");
    const int pesi = h.VratZnaceni(TypZnaceniPesi);
    z.Prvek(3, "z2", nazvy.NazevZnaceniPesi[pesi]);
    if (pesi > 0)
        z.Prvek(3, "z2_img", "pesi" + std::to_string(pesi) + ".gif");
    z.Prvek(3, "oznaceni", h.VratCislaTras());
    z.Prvek(3, "poznamka_k_ceste", h.VratPoznamku());
    z.Prvek(3, "vzdalenost", cislo(h.Delka) + " km");
    // The climb towards the place the path starts from is the descent in the direction of travel.
    z.Prvek(3, "sjeto", cislo(odkud ? h.SpocitejStoupani(odkud) : 0) + " m");
    z.Prvek(3, "nastoupano", cislo(kam ? h.SpocitejStoupani(kam) : 0) + " m");
    z.Zavri(2, "cesta");
}

} // namespace

// Only the last four characters decide: "Vylet.XML" keeps its path and gives the base "Vylet",
// while "vylet.v2" becomes "vylet.v2.xml" with the base "vylet.v2", its own dot kept.
TSouboryXml SouboryXml(const std::filesystem::path& zvoleny)
{
    TSouboryXml s;
    std::string jmeno = zvoleny.filename().string();
    std::string konec = jmeno.size() >= 4 ? jmeno.substr(jmeno.size() - 4) : std::string();
    // The unsigned char parameter matters: tolower is undefined for the negative values that
    // accented letters can have as plain char.
    std::transform(konec.begin(), konec.end(), konec.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    s.Slozka = zvoleny.parent_path();
    if (konec == ".xml") {
        s.Xml = zvoleny;
        s.Zaklad = jmeno.substr(0, jmeno.size() - 4);
    } else {
        s.Xml = zvoleny.string() + ".xml";
        s.Zaklad = jmeno;
    }
    return s;
}

std::string JmenoSouboruMedia(const std::string& nazev)
{
    // Both separators count on every platform: "foto\\zima/a.jpg" gives "a.jpg", and a name ending
    // in a separator gives an empty one.
    const std::size_t k = nazev.find_last_of("\\/");
    std::string jmeno = k == std::string::npos ? nazev : nazev.substr(k + 1);
    // These two would mean a folder, not a file, once joined to the export folder.
    if (jmeno == "." || jmeno == "..")
        jmeno.clear();
    return jmeno;
}

std::string XmlTrasy(const TSouboryXml& soubory, const TTrasa& trasa, const std::vector<platform::TRadek>& statistika,
                     const TNazvyKonstant& nazvy, const TVolbyXml& volby, std::vector<const TData*>* media)
{
    TZapisXml z;
    z.Text() = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n";
    z.Otevri(0, "data");
    z.Prvek(1, "nazev", trasa.Nazev);
    z.Prvek(1, "narocnost", nazvy.NazevNarocnostiTrasy[trasa.Narocnost]);
    z.Prvek(1, "typ", nazvy.NazevTypuTrasy[trasa.TypKola]);
    z.Prvek(1, "poznamka", trasa.Text);
    // The base name alone is converted to the declared encoding; the other texts go in as the
    // model holds them. The suffixes must stay equal to those in TSouboryXml::Profil and Mapa.
    z.Prvek(1, "vyskovy_profil", platform::utf8ToCp1250(soubory.Zaklad) + "-profil.jpg");
    z.Prvek(1, "mapa", platform::utf8ToCp1250(soubory.Zaklad) + "-mapa.jpg");

    z.Otevri(1, "trasa");
    const std::vector<TUzel*> mista = MistaTrasy(trasa);
    const std::vector<THrana*> cesty = CestyTrasy(trasa);
    const THrana* predchozi = nullptr;
    // Path i leads from place i to place i + 1, so three places and two paths come out as place,
    // path, place, path, place. A null place or path is skipped without shifting the others.
    for (std::size_t i = 0; i < mista.size(); ++i) {
        const THrana* h = i < cesty.size() ? cesty[i] : nullptr;
        if (mista[i])
            pridejMisto(z, *mista[i], predchozi, h, nazvy, volby, media);
        if (h)
            pridejCestu(z, *h, mista[i], i + 1 < mista.size() ? mista[i + 1] : nullptr, nazvy);
        // The path just left is the arrival path of the next place.
        predchozi = h;
    }
    z.Zavri(1, "trasa");

    // Row i of the statistics; the nine last rows are the climbs, heights and slopes, every row
    // between the first and them a kind of path (or the total time).
    const long n = static_cast<long>(statistika.size());
    // A row that does not exist or has no value gives an empty text, so a short list still yields
    // every fixed element.
    auto hodnota = [&](long i) {
        return i >= 0 && i < n && !statistika[std::size_t(i)].SubItems.empty() ? statistika[std::size_t(i)].SubItems[0]
                                                                                : std::string();
    };
    z.Otevri(1, "statistika");
    // Listed from the last row backwards: with 12 rows, "max_sklon_z_kopce" is row 11 and
    // "stoupani_v_useku" row 3. The order must follow that of the statistics rows.
    const char* const posledni[] = {"max_sklon_z_kopce", "max_sklon_do_kopce", "celkem_sjeto", "celkem_nastoupano",
                                    "prevyseni",         "min_vyska",          "max_vyska",    "klesani_v_useku",
                                    "stoupani_v_useku"};
    for (long k = 0; k < 9; ++k)
        z.Prvek(2, posledni[k], hodnota(n - 1 - k));
    z.Prvek(2, "delka_trasy", hodnota(0));
    z.Otevri(2, "druhy_cest");
    // With 12 rows this takes rows 1 and 2. The signed count matters: below ten rows the limit is
    // negative and the loop does not run, where an unsigned one would wrap round.
    for (long i = 1; i <= n - 10; ++i) {
        z.Otevri(3, "druh_cesty");
        z.Prvek(4, "nazev", statistika[std::size_t(i)].Caption);
        z.Prvek(4, "hodnota", hodnota(i));
        z.Zavri(3, "druh_cesty");
    }
    z.Zavri(2, "druhy_cest");
    z.Zavri(1, "statistika");
    z.Text() += "</data>";
    // Text() returns a reference, so without the move the whole description would be copied.
    return std::move(z.Text());
}

// The media go first, so a failure among them leaves the description unwritten.
bool UlozXml(const TSouboryXml& soubory, const TTrasa& trasa, const TOblast& oblast,
             const std::vector<platform::TRadek>& statistika, const TNazvyKonstant& nazvy, const TVolbyXml& volby,
             std::string& chyba, std::filesystem::path* nezapsany)
{
    std::vector<const TData*> media;
    const std::string xml = XmlTrasy(soubory, trasa, statistika, nazvy, volby, &media);
    for (const TData* d : media) {
        // Media names are stored in windows-1250, while the path is built from UTF-8.
        const std::filesystem::path soubor = soubory.Slozka / platform::cp1250ToUtf8(JmenoSouboruMedia(d->Nazev));
        if (!d->UlozDoSouboru(soubor, oblast.Data.get())) {
            chyba = "cannot write " + soubor.string();
            if (nezapsany)
                *nezapsany = soubor;
            return false;
        }
    }
    const TVysledekZapisuGpx r = UlozSoubor(soubory.Xml, xml);
    if (!r.Ok) {
        chyba = r.Chyba;
        if (nezapsany)
            *nezapsany = soubory.Xml;
        return false;
    }
    return true;
}

TVysledekExportuXml ExportujXml(const TSouboryXml& soubory, const TPodkladyObrazku& podklady, const TObrazkyXml& obrazky,
                                const std::vector<platform::TRadek>& statistika, const TNazvyKonstant& nazvy,
                                const TVolbyXml& volby)
{
    TVysledekExportuXml r;
    if (!podklady.Trasa || !podklady.Oblast) {
        r.Duvod = TDuvodObrazku::BezTrasy;
        return r;
    }
    TVolbyObrazku v;
    v.OkrajMapy = obrazky.OkrajMapy;
    QImage profil, mapa;
    // The elevation profile, with the web address. The options keep their defaults except for the
    // map's margin, so the scales stay automatic.
    r.Duvod = VykresliProfilObrazku(profil, obrazky.SirkaProfilu, obrazky.VyskaProfilu, false, true, v, podklady, 50);
    if (r.Duvod == TDuvodObrazku::Nakresleno)
        r.Duvod = VykresliMapuObrazku(mapa, obrazky.SirkaMapy, obrazky.VyskaMapy, v, podklady);
    if (r.Duvod != TDuvodObrazku::Nakresleno)
        return r;
    // Always JPEG under the names the description gives, whatever the base name holds.
    for (const auto& [obraz, soubor] : {std::pair{&profil, soubory.Profil()}, {&mapa, soubory.Mapa()}}) {
        // Each picture is encoded in memory before its file is touched. If the map fails, the
        // profile already saved stays.
        std::string data;
        // A quality of 0 is raised to 1 and 150 lowered to 100, the range the encoder is given.
        if (!jpeg::encode(*obraz, std::clamp(obrazky.Komprese, 1, 100), data, &r.Chyba) ||
            !platform::writeFileAtomic(soubor, data, &r.Chyba)) {
            r.Soubor = soubor;
            return r;
        }
        *obraz = QImage();
    }
    std::string chyba;
    // UlozXml puts the failing file straight into r.Soubor; Ok stays false on every early return.
    if (!UlozXml(soubory, *podklady.Trasa, *podklady.Oblast, statistika, nazvy, volby, chyba, &r.Soubor)) {
        r.Chyba = chyba;
        return r;
    }
    r.Ok = true;
    return r;
}
