// The maintainer's generators.
#include "editing/Generatory.h"

#include <sys/stat.h>

#include <ctime>
#include <functional>

#include "editing/NastrojePanelu.h"
#include "editing/ZnamkyTZ.h"
#include "model/Data.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Registr.h"
#include "platform/Slozky.h"
#include "platform/Soubor.h"

namespace fs = std::filesystem;

namespace {

// The generators walk an area's places or headers, build text in memory and write it out in one
// go, while media items are saved as separate files along the way. Functions for a single area do
// the export, and the two catalogue-wide ones at the end run such work through proVsechny, which
// loads the areas one after another. Text values pass through HodnotaSql or HodnotaSkriptu where
// the output needs quoting. Folders are created just before writing, and a failure to create one
// is left for the write itself to report.
std::string ciselne(double v) { return platform::formatGeneral(v); }

// Loads each catalogue area from the second on and runs `prace` on it; names the ones that failed.
std::vector<std::string> proVsechny(const std::vector<std::string>& zaklady, const fs::path& mapy,
                                    const std::function<bool(TOblast&)>& prace)
{
    std::vector<std::string> chyby;
    for (std::size_t i = 1; i < zaklady.size(); ++i) {
        // A fresh area in each round keeps only one loaded at a time, so `prace` must not keep
        // pointers into it.
        TOblast o;
        o.NastavSoubor(zaklady[i]);
        // The short circuit means `prace` sees only areas that were read; a failed load and a
        // failed `prace` are reported alike.
        if (!o.Nacti(mapy, true, true) || !prace(o))
            chyby.push_back(zaklady[i]);
    }
    return chyby;
}

std::string cislo(int v) { return std::to_string(v); }

} // namespace

TNastaveniGeneratoru NactiNastaveniGeneratoru(const platform::TRegistr& r)
{
    TNastaveniGeneratoru n;
    const std::string vychozi = (platform::slozkaDatUzivatele() / "Generovano/").string();
    n.Slozka = r.ReadCesta("Prostredi", "SlozkaGeneratoru", vychozi);
    // The default lies inside the output folder, so Slozka has to be read first.
    n.SlozkaTras = r.ReadCesta("Prostredi", "SlozkaTrasGeneratoru", (n.Slozka / "Trasy/").string());
    n.JmenoSpravce = r.ReadString("Prostredi", "JmenoSpravce", "");
    n.EmailSpravce = r.ReadString("Prostredi", "EmailSpravce", "");
    n.ZnamkyCsv = r.ReadCesta("Prostredi", "SouborZnamekCsv", "");
    n.ZnamkyXml = r.ReadCesta("Prostredi", "SouborZnamekXml", "");
    return n;
}

std::string HodnotaSql(const std::string& text)
{
    std::string s = "'";
    for (const char c : text) {
        s += c;
        // For example, O'Neil becomes 'O''Neil'.
        if (c == '\'')
            s += '\'';
    }
    return s + "'";
}

std::string HodnotaSkriptu(const std::string& text)
{
    std::string s = "\"";
    for (const char c : text) {
        // The backslash is escaped too, or one in the text would join with the character after it.
        // The text a$b becomes "a\$b".
        if (c == '"' || c == '\\' || c == '$')
            s += '\\';
        s += c;
    }
    return s + "\"";
}

bool PridejMistaDoCsv(TOblast& oblast, const fs::path& soubor)
{
    std::string s;
    for (const TUzel* u : oblast.Uzly->Polozky())
        if (!u->Nazev.empty())
            s += cislo(u->ID) + ";" + std::string(u->Nazev) + ";" + ciselne(u->ZemSirka) + ";" + ciselne(u->ZemDelka) +
                 ";" + ciselne(u->Vyska) + "\n";
    std::error_code ec;
    fs::create_directories(soubor.parent_path(), ec);
    // Appending lets several areas gather in one file; a repeated run adds the same rows again.
    return platform::appendToFile(soubor, s);
}

bool ZapisSeznamMist(TOblast& oblast, const fs::path& slozka, std::vector<std::string>& vynechane)
{
    std::vector<std::string> radky;
    for (const TUzel* u : oblast.Uzly->Polozky()) {
        if (u->Nazev.empty())
            continue;
        const std::string nazev = u->Nazev;
        // The row below puts the name between bare apostrophes without HodnotaSql, so a name
        // holding one would end the literal early.
        if (nazev.find('\'') != std::string::npos) {
            vynechane.push_back(nazev);
            continue;
        }
        // The area number is digits only (the area refuses any other file base name).
        radky.push_back("('" + nazev + "'," + oblast.Soubor + ")");
    }
    std::string s = "INSERT INTO mista(nazev,oblast) VALUES\n";
    // The last row closes the statement: three rows end with a comma, a comma and a semicolon.
    for (std::size_t i = 0; i < radky.size(); ++i)
        s += radky[i] + (i + 1 < radky.size() ? ",\n" : ";\n");
    if (radky.empty())
        return true; // no statement without rows
    std::error_code ec;
    fs::create_directories(slozka, ec);
    return platform::writeFileAtomic(slozka / BezpecnyNazevSouboru("mista" + oblast.Soubor + ".txt"), s);
}

std::string DatumSouboru(const fs::path& soubor)
{
    struct stat st {};
    if (::stat(soubor.c_str(), &st) != 0)
        return {};
    std::tm t{};
    localtime_r(&st.st_mtime, &t);
    // tm_mon counts from 0 and tm_year from 1900, so 4, 0 and 124 give 4.1.2024, without leading
    // zeros.
    return cislo(t.tm_mday) + "." + cislo(t.tm_mon + 1) + "." + cislo(t.tm_year + 1900);
}

bool ZapisInfoOOblastech(const std::vector<TInfoOblasti>& oblasti, const fs::path& slozka)
{
    std::string s = "$pocet_oblasti = " + cislo(static_cast<int>(oblasti.size())) + ";\n\n";
    int i = 0;
    for (const TInfoOblasti& info : oblasti) {
        // Hlavicka must not be null; it is used unchecked.
        const THlavickaOblasti& h = *info.Hlavicka;
        // The script's arrays are numbered from 1, and all values of one area share the same
        // index.
        ++i;
        auto prirad = [&](const char* promenna, const std::string& hodnota) {
            s += std::string(promenna) + "[" + cislo(i) + "] = " + hodnota + ";\n";
        };
        std::string sousede;
        // The neighbour list may be null, which gives an empty string; otherwise the area IDs are
        // joined like "3, 7".
        if (h.Sousede)
            for (int k = 0; k < h.Sousede->VratPocet(); ++k)
                sousede += (k ? ", " : "") + cislo(h.Sousede->VratPolozku(k)->IDOblasti);
        prirad("$pole_oblasti", HodnotaSkriptu(h.Nazev));
        prirad("$retezec_oblasti", HodnotaSkriptu(h.DalsiText));
        prirad("$id_oblasti", cislo(h.ID));
        prirad("$id_statu_oblasti", cislo(h.Stat));
        prirad("$email_oblasti", HodnotaSkriptu(h.EmailSpravce));
        prirad("$spravce_oblasti", HodnotaSkriptu(h.Spravce));
        prirad("$datum_oblasti", HodnotaSkriptu(info.Datum));
        prirad("$mist_oblasti", cislo(h.PocetUzlu));
        prirad("$cest_oblasti", cislo(h.PocetHran));
        prirad("$objektu_oblasti", cislo(h.PocetEntit));
        prirad("$fotek_oblasti", cislo(h.PocetFotek));
        prirad("$textu_oblasti", cislo(h.PocetTextu));
        prirad("$sousede_oblasti", HodnotaSkriptu(sousede));
        s += "\n";
    }
    std::error_code ec;
    fs::create_directories(slozka, ec);
    return platform::writeFileAtomic(slozka / "data.txt", s);
}

bool JeVynechaneMedium(const std::string& nazev)
{
    // The names are compared byte for byte in windows-1250. Some literals are split because a hex
    // escape swallows every hex digit after it: the 'a' after \xe8 would become part of the
    // number.
    for (const char* n : {"Kli\xe8" "a.txt", "V\xe8" "el\xe1r.txt", "Starohutsk\xfd vodop\xe1" "d.txt", "Kriv\xedn.txt"})
        if (nazev == n)
            return true;
    return false;
}

int ZapisMediaOblasti(TOblast& oblast, const fs::path& slozka, std::string& sql)
{
    const fs::path media = slozka / "Media";
    std::error_code ec;
    fs::create_directories(media, ec);
    int zapsano = 0;
    for (const TUzel* u : oblast.Uzly->Polozky())
        for (const TData* d : u->Media->Polozky()) {
            if (d->Pozice < 0 || JeVynechaneMedium(d->Nazev))
                continue;
            const char* typ = d->Druh == 1 ? "jpg" : d->Druh == 2 ? "txt" : d->Druh == 3 ? "rtf" : nullptr;
            if (!typ)
                continue; // winter photos (kind 4) are not exported
            // The name comes from the two IDs alone, such as 12-3.jpg, so no text from the area
            // data gets into the path.
            const std::string soubor = cislo(u->ID) + "-" + cislo(d->ID) + "." + typ;
            // The row is added only once the file is saved, so the SQL names no file that failed
            // to write.
            if (!d->UlozDoSouboru(media / soubor, oblast.Data.get()))
                continue;
            ++zapsano;
            // The separator goes before a row, so `sql` can be carried from one area to the next
            // and still needs no trimming at the end.
            if (!sql.empty())
                sql += ",\n";
            sql += "(" + cislo(u->ID) + ", " + HodnotaSql(soubor) + ", " + HodnotaSql(typ) + ", " + HodnotaSql(d->Text) + ")";
        }
    return zapsano;
}

std::string PrikazMedii(const std::string& radky)
{
    // `radky` must hold at least one row, or the statement would have no values;
    // ZapisMediaVsechOblasti checks this before calling.
    return "INSERT INTO media (id_mista, soubor, typ, poznamka) VALUES\n" + radky + ";\n";
}

int ZapisFotkyOblasti(TOblast& oblast, const fs::path& slozka)
{
    // A folder per area keeps equally named photos of different areas apart.
    const fs::path fotky = slozka / "Fotky" / cislo(oblast.ID);
    std::error_code ec;
    fs::create_directories(fotky, ec);
    int zapsano = 0;
    for (const TUzel* u : oblast.Uzly->Polozky())
        for (const TData* d : u->Media->Polozky()) {
            if ((d->Druh != 1 && d->Druh != 4) || d->Pozice < 0 || JeVynechaneMedium(d->Nazev))
                continue;
            std::string nazev = d->Nazev;
            // The test is case-sensitive: les.JPG becomes les.JPG.jpg.
            if (!nazev.ends_with(".jpg"))
                nazev += ".jpg";
            if (d->UlozDoSouboru(fotky / BezpecnyNazevSouboru(nazev), oblast.Data.get()))
                ++zapsano;
        }
    return zapsano;
}

std::vector<std::string> NactiZnamkyDoVsechOblasti(const std::vector<std::string>& zaklady, const fs::path& mapy,
                                                  const TNastaveniGeneratoru& nastaveni)
{
    // An area with another Stat gets no stamps but is still saved. The result of Uloz decides
    // whether the area is listed as failed.
    return proVsechny(zaklady, mapy, [&](TOblast& o) {
        if (o.Stat == 1)
            NactiZnamkyCsv(o, nastaveni.ZnamkyCsv);
        else if (o.Stat == 2)
            NactiZnamkyXml(o, nastaveni.ZnamkyXml);
        return o.Uloz(mapy).Ok();
    });
}

std::vector<std::string> ZapisMediaVsechOblasti(const std::vector<std::string>& zaklady, const fs::path& mapy,
                                               const fs::path& slozka)
{
    std::string radky;
    // The rows of all areas collect in one string, so that a single statement covers them. The
    // lambda returns true regardless of how many files were written, so only areas that failed to
    // load are listed.
    std::vector<std::string> chyby = proVsechny(zaklady, mapy, [&](TOblast& o) {
        ZapisMediaOblasti(o, slozka, radky);
        return true;
    });
    // Without rows no media.sql is written; if its write fails, its name joins the areas in the
    // returned list.
    if (!radky.empty() && !platform::writeFileAtomic(slozka / "Media" / "media.sql", PrikazMedii(radky)))
        chyby.push_back("media.sql");
    return chyby;
}
