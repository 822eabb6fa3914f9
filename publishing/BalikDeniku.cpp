// The on-line diary package: statements, login file and the zipped members.
#include "publishing/BalikDeniku.h"

#include <QImage>
#include <QTemporaryDir>
#include <array>

#include "diary/Denik.h"
#include "diary/Zaokrouhleni.h"
#include "gps/GpxZapis.h"
#include "model/Hrana.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Jpeg.h"
#include "platform/Kodovani.h"
#include "platform/Soubor.h"
#include "platform/Zip.h"

namespace {

// Builds the ZIP package of a route and a trip: SQL INSERT statements wrapped in small PHP files,
// a login file, two JPEG pictures and two route files. VytvorBalik drives the work, from encoding
// the pictures through writing the route files to a temporary folder and reading them back, to
// zipping everything. Free text in the statements passes through OcistiText, which keeps only the
// bytes marked in this table, and then through text(), which escapes dollars for PHP. The
// itinerary and trip rows take the route's id from last_insert_id(), so they rely on the route
// being the last generated id.
const std::array<bool, 256>& povolene()
{
    // Built once, on the first call, and indexed by CP1250 byte. Backslash, double quote and line
    // breaks are not in the list and so are dropped; the first two would otherwise act inside the
    // PHP string that carries the statement.
    static const std::array<bool, 256> p = [] {
        std::array<bool, 256> a{};
        const std::string znaky = platform::utf8ToCp1250(
            " %$§&()/+-:.,0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
            "ŠŚŤŽŹšśťžźŁĄŞŻłąşĽľżŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎĐŃŇÓÔŐÖŘŮÚŰÜÝŢßŕáâăäĺćçčéęëěíîďđńňóôőöřůúűüýţ");
        for (unsigned char c : znaky)
            a[c] = true;
        return a;
    }();
    return p;
}

// A sanitised text for a double-quoted PHP string: a '$' would start a variable there.
std::string text(std::string_view t, std::size_t max)
{
    // Backslashes are added after the cut, so the result may exceed `max` while the value PHP
    // makes of it does not: "5$" with `max` 2 becomes the three bytes 5\$.
    std::string s;
    for (char c : OcistiText(t, max)) {
        if (c == '$')
            s += '\\';
        s += c;
    }
    return s;
}

std::string cislo(double v) { return platform::formatGeneral(v); }
std::string cele(double v) { return platform::formatGeneral(ZaokrouhliNa(v, 1)); }

std::string cas(platform::TDatumCas t)
{
    const platform::TRozlozeni r = platform::decode(t);
    char b[16];
    std::snprintf(b, sizeof b, "%02d:%02d", r.hodina, r.minuta);
    return b;
}

std::string datum(platform::TDatumCas t)
{
    const platform::TRozlozeni r = platform::decode(t);
    char b[32];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", r.rok, r.mesic, r.den);
    return b;
}

// As the largest size_t it lets both length tests in OcistiText pass, so nothing is cut.
constexpr std::size_t BezOmezeni = std::string::npos;

} // namespace

// Drops bytes outside the table without a substitute and doubles apostrophes for SQL. The limit
// counts bytes after the doubling.
std::string OcistiText(std::string_view t, std::size_t max)
{
    std::string s;
    for (char c : t) {
        if (c == '\'') {
            // A doubled apostrophe goes in only when both halves fit, so the final cut cannot
            // split it and leave one that ends the SQL string. With `max` 5, "abc'd" gives abc''
            // and "abcd'e" gives abcde. Testing `max` >= 2 first keeps the unsigned subtraction
            // from wrapping.
            if (max >= 2 && s.size() <= max - 2)
                s += "''";
        } else if (povolene()[static_cast<unsigned char>(c)]) {
            s += c;
        }
    }
    if (s.size() > max)
        s.resize(max);
    return s;
}

// The first failed check decides the answer. A trip name is demanded only when no trip is given,
// and a missing route is refused with a null message, which the caller must expect.
TKontrolaUploadu ZkontrolujUpload(std::string_view jmeno, std::string_view heslo, const TVylet* vylet,
                                  std::string_view nazevVyletu, const TTrasa* trasa)
{
    if (jmeno.size() < 3 && heslo.size() < 3)
        return {false, "VyplnLogin"};
    if (!vylet && nazevVyletu.empty())
        return {false, "VyplnNazevVyletu"};
    if (!trasa)
        return {false, nullptr};
    return {true, nullptr};
}

long long GlobalniID(int idOblasti, long long id)
{
    // Ids below 100000 move into a block belonging to their area: area 12 with id 345 gives
    // 1200345. Larger ids stay as they are. The cast comes before the multiplication because an
    // int would overflow from area 21475 on.
    return id < 100000 ? static_cast<long long>(idOblasti) * 100000 + id : id;
}

std::string PrikazTrasy(const TTrasa& trasa)
{
    return "INSERT INTO trasa (nazev, poznamka, delka, nahoru, dolu) VALUES ('" + text(trasa.Nazev, 50) + "', '" +
           text(trasa.Text, 250) + "', " + cislo(ZaokrouhliNa(trasa.Delka, 1000)) + ", " + cele(trasa.VratStoupani()) +
           ", " + cele(trasa.VratKlesani()) + ")";
}

// Makes one INSERT with a row for each place that is not null. A row describes the place, the
// distance covered up to it and the edge leaving it.
std::string PrikazItinerare(const TTrasa& trasa, int idOblasti, const TNazvyKonstant& nazvy, bool autoNazev)
{
    std::string s = "INSERT INTO itinerar (id_uzivatele, id_trasy, poradi, vzdalenost, misto, druh_mista, vyska, sirka, "
                    "delka, poznamka_mista, druh_cesty, znaceni_cyklo, znaceni_pesi, cislo_znaceni, poznamka_cesty, "
                    "id_cesty, id_mista) VALUES ";
    const std::vector<TUzel*> mista = MistaTrasy(trasa);
    const std::vector<THrana*> cesty = CestyTrasy(trasa);
    const THrana* predchozi = nullptr;
    double vzdalenost = 0;
    bool prvni = true;
    for (std::size_t i = 0; i < mista.size(); ++i) {
        // A place with no edge after it, such as the third of three places joined by two edges,
        // gets a null `h`; its road columns become NULL and its road id -1.
        const THrana* h = i < cesty.size() ? cesty[i] : nullptr;
        if (const TUzel* u = mista[i]) {
            // The comma depends on a flag, not on the index, because null places are skipped. The
            // order number still counts them: with the second of three missing, the rows are
            // numbered 1 and 3.
            if (!prvni)
                s += ", ";
            prvni = false;
            s += "('$id_z_db', last_insert_id(), " + std::to_string(i + 1) + ", " + cislo(vzdalenost) + ", '" +
                 text(autoNazev ? u->VratTextItinerare(predchozi, h, nazvy) : u->VratNazev(), 50) + "', " +
                 std::to_string(u->Druh) + ", " + cele(u->Vyska) + ", " + cislo(ZaokrouhliNa(u->ZemSirka, 1e6)) +
                 ", " + cislo(ZaokrouhliNa(u->ZemDelka, 1e6)) + ", '" + text(u->VratPopis(), 250) + "', ";
            if (h)
                s += std::to_string(h->Typ) + ", " + std::to_string(h->VratZnaceni(TypZnaceniCyklo)) + ", " +
                     std::to_string(h->VratZnaceni(TypZnaceniPesi)) + ", '" + text(h->CisloZnaceni, 50) + "', '" +
                     text(h->VratPoznamku(), 250) + "', " + std::to_string(GlobalniID(idOblasti, h->ID)) + ", ";
            else
                s += "NULL, NULL, NULL, NULL, NULL, -1, ";
            s += std::to_string(GlobalniID(idOblasti, u->ID)) + ")";
        }
        // Added only after the row is written, so each row holds the distance to its own place:
        // edges of 2.5 and 4 give 0, 2.5 and 6.5. The edge after a skipped place counts too.
        if (h)
            vzdalenost += h->Delka;
        // The edge leaving this place is the one arriving at the next, whose automatic text is
        // made from both; the first place has no arriving edge.
        predchozi = h;
    }
    return s;
}

std::string PrikazVyletu(const TVylet* v, const std::string& nazev, platform::TDatumCas den, const std::string& popis)
{
    // Without a trip only the name, date and description are known, and the other columns are left
    // out of the statement. With a trip, those three parameters are ignored in favour of its own
    // fields.
    if (!v)
        return "INSERT INTO vylet (id_uzivatele, id_trasy, nazev, datum, popis) VALUES ('$id_z_db', last_insert_id(), '" +
               text(nazev, 100) + "', '" + datum(den) + "', '" + text(popis, BezOmezeni) + "')";
    return "INSERT INTO vylet (id_uzivatele, id_trasy, nazev, datum, cas_odjezdu, cas_prijezdu, stp, trp, avs, max, "
           "nahoru, dolu, tep_prumerny, tep_maximalni, kadence, energie, pocasi, vitr, kolo, popis) VALUES "
           "('$id_z_db', last_insert_id(), '" +
           text(v->Nazev, 100) + "', '" + datum(v->Datum) + "', '" + cas(v->CasOd) + "', '" + cas(v->CasDo) + "', '" +
           cas(v->CasJizdy) + "', " + cislo(v->Vzdalenost) + ", " + cislo(v->PrumernaRychlost) + ", " +
           cislo(v->MaxRychlost) + ", " + cislo(v->Stoupani) + ", " + cislo(v->Klesani) + ", " + cislo(v->PrumernyTep) +
           ", " + cislo(v->MaxTep) + ", " + cislo(v->Kadence) + ", " + cislo(v->Energie) + ", " +
           std::to_string(v->Pocasi) + ", " + std::to_string(v->Vitr) + ", '" + text(v->Kolo, 50) + "', '" +
           text(v->Text, BezOmezeni) + "')";
}

std::string SouborPrikazu(const char* promenna, const std::string& prikaz)
{
    // The statement sits in a double-quoted PHP string on purpose: PHP replaces $id_z_db when the
    // file runs, while dollars escaped by text() stay plain characters.
    return std::string("<?php\r\n$") + promenna + "=\"" + prikaz + "\";\r\n?>";
}

std::string SouborPrihlaseni(const std::string& jmeno)
{
    std::string s = "<?php\r\n$username='";
    for (char c : jmeno) {
        // In a single-quoted PHP string only the backslash and the apostrophe need escaping, and a
        // dollar is literal, so text() is not used here. For example a'b is written as a\'b.
        if (c == '\\' || c == '\'')
            s += '\\';
        s += c;
    }
    return s + "';$password='';\r\n?>";
}

bool VytvorBalik(const TBalikVyletu& b, const QImage& mapa, const QImage& profil, const std::filesystem::path& slozka,
                 std::string& chyba)
{
    // The trip is not required here, since PrikazVyletu accepts a null one.
    if (!b.Trasa || !b.Oblast || !b.Nazvy) {
        chyba = "no route";
        return false;
    }
    std::string jpgMapa, jpgProfil;
    if (!jpeg::encode(mapa, 70, jpgMapa, &chyba) || !jpeg::encode(profil, 70, jpgProfil, &chyba))
        return false;

    // The route files come from their writers, which write files: into a folder of their own
    // that goes with them.
    QTemporaryDir pracovni;
    if (!pracovni.isValid()) {
        chyba = "no temporary folder";
        return false;
    }
    const std::filesystem::path tmp = pracovni.path().toStdString();
    TVolbyGpx volby;
    volby.CoExportovat = {-1, -1, 1};
    volby.ExportNazvu = false;
    volby.Diakritika = true;
    volby.AutoNazev = b.AutoNazev;
    volby.Start = 0;
    volby.Rychlost = 0;
    const TVysledekZapisuGpx gpx = UlozDoGpx(*b.Trasa, tmp / "trasa.gpx", volby, *b.Nazvy);
    if (!gpx.Ok) {
        chyba = gpx.Chyba;
        return false;
    }
    if (const TVysledekZapisu t = UlozTrasuDoSouboru(*b.Oblast, tmp / "trasa.t", *b.Trasa); !t) {
        // This writer reports in CP1250, so its reason is converted before it goes into `chyba`;
        // the GPX writer's reason is passed on unchanged.
        chyba = platform::cp1250ToUtf8(t.chyba);
        return false;
    }
    const std::optional<std::string> gpxData = platform::readFile(tmp / "trasa.gpx");
    const std::optional<std::string> tData = platform::readFile(tmp / "trasa.t");
    if (!gpxData || !tData) {
        chyba = "cannot read the route files back";
        return false;
    }

    // The members own or copy their bytes and live until the function returns, which zapisZip
    // needs because libzip reads them only on closing.
    const std::vector<std::pair<std::string, std::string>> cleny = {
        {"mapa.jpg", jpgMapa},
        {"profil.jpg", jpgProfil},
        {"prihlaseni.php", SouborPrihlaseni(b.Jmeno)},
        {"itinerar.php", SouborPrikazu("mysql_itinerar", PrikazItinerare(*b.Trasa, b.Oblast->ID, *b.Nazvy, b.AutoNazev))},
        {"vylet.php", SouborPrikazu("mysql_vylet", PrikazVyletu(b.Vylet, b.Nazev, b.Datum, b.Popis))},
        {"trasa.php", SouborPrikazu("mysql_trasa", PrikazTrasy(*b.Trasa))},
        {"trasa.gpx", *gpxData},
        {"trasa.t", *tData},
    };
    std::error_code e;
    // The error code is ignored because a missing old package is the ordinary case. If zapisZip
    // then fails, a previous package that was removed here does not come back.
    std::filesystem::remove(slozka / "vylet.zip", e);
    return platform::zapisZip(slozka / "vylet.zip", cleny, chyba, 1);
}
