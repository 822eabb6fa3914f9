// The place readers of the map editor: byte scanners over OziExplorer waypoint files, GPX
// waypoints and KML placemarks, and the journal line and list row of each new place.
#include "gps/ImportMist.h"

#include <QString>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "gps/CteniImportu.h"
#include "gps/CteniVysek.h"
#include "model/NazvyKonstant.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"

namespace {

// Lowers ASCII letters only; accented cp1250 bytes pass unchanged.
char male(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The prefix must be given in lower case, as only the text is lowered.
bool zacinaBezVelikosti(std::string_view s, std::string_view predpona)
{
    if (s.size() < predpona.size())
        return false;
    for (std::size_t i = 0; i < predpona.size(); ++i)
        if (male(s[i]) != predpona[i])
            return false;
    return true;
}

// Keeps six decimals of a coordinate: 50.12345678 becomes 50.123457.
double naSest(double v) { return std::round(v * 1e6) / 1e6; }

// Numbering, appending and reporting of the new places of one call.
class TNovaMista {
public:
    // The highest ID is looked up once and counted up from there, so no other code should add
    // places to the list during the call. The references must outlive the object.
    TNovaMista(TUkazateleNaUzly& mista, const TVystupImportuMist& vystup, const TNazvyKonstant& nazvy)
        : mista_(mista), vystup_(vystup), nazvy_(nazvy), dalsiID_(mista.ZjistiNejvyssiID() + 1)
    {
    }

    // The ID is used up as soon as the place is made. A place dropped before Pridej leaves a gap
    // in the numbering but no duplicate.
    std::unique_ptr<TUzel> Nove()
    {
        auto u = std::make_unique<TUzel>();
        u->ID = dalsiID_++;
        return u;
    }

    void Pridej(std::unique_ptr<TUzel> u)
    {
        // The list takes the place over; the plain pointer is kept because the journal line and
        // the row are made from the place after it was added. Either output may be null and is
        // then skipped.
        TUzel* m = u.release();
        mista_.Pridej(m);
        if (vystup_.Zurnal)
            vystup_.Zurnal->push_back("VYTVORENI " + m->PrevedNaText());
        if (vystup_.Radky) {
            platform::TRadek r;
            m->ZobrazVSeznamu(r, nazvy_);
            vystup_.Radky->push_back(std::move(r));
        }
    }

private:
    TUkazateleNaUzly& mista_;
    const TVystupImportuMist& vystup_;
    const TNazvyKonstant& nazvy_;
    int dalsiID_;
};

// The default height in whole metres, none when its text is empty. A text that is no number
// ends the call before the file is read: the result to return then.
std::optional<TVysledekImportu> vychoziVyska(const std::filesystem::path& soubor, const TVychoziMisto& v,
                                             std::optional<double>& vyska)
{
    // An empty result tells the caller to go on reading; vyska stays unset when no default was
    // given.
    if (v.Vyska.empty())
        return std::nullopt;
    double h = 0;
    TVysledekImportu r;
    if (CtiCislo(v.Vyska, h, r.Chyba)) {
        vyska = std::round(h);
        return std::nullopt;
    }
    // A missing file takes precedence over the bad number: the error text is cleared and the
    // result says only that the file was not opened. The error_code overload keeps the check from
    // throwing.
    std::error_code ec;
    r.Otevreno = std::filesystem::exists(soubor, ec);
    if (!r.Otevreno)
        r.Chyba.clear();
    return r;
}

// The first place kind whose name, lower-cased, begins with the lower-cased word; -1 for none.
int druhPodleSlova(const std::string& slovo, const TNazvyKonstant& nazvy)
{
    // Compared as Unicode text, so accented letters are lowered too. When several names begin with
    // the word, the lowest index wins. An empty word would match the first kind, so the caller has
    // to leave it out.
    const QString s = platform::cp1250ToQString(slovo).toLower();
    for (int k = 0; k < PocetTypuMista; ++k)
        if (platform::cp1250ToQString(nazvy.NazevTypuMista[k]).toLower().startsWith(s))
            return k;
    return -1;
}

} // namespace

// Each line after the four header lines is one place. Fields are handled at the separator that
// follows them: 2 name, 3 latitude, 4 longitude, 11 a list of words split by ';', 15 altitude in
// feet. The place is made at the line end, when the words and the fields can be weighed against
// each other.
TVysledekImportu NactiMistaZWpt(TUkazateleNaUzly& mista, const std::filesystem::path& soubor, const TVychoziMisto& vychozi,
                                const TVystupImportuMist& vystup, const TNazvyKonstant& nazvy)
{
    TNovaMista nova(mista, vystup, nazvy);
    std::string chyba;
    std::optional<double> vyskaVychozi;
    int radek = 1, pole = 1;
    std::string text, slovo;
    std::vector<std::string> slova;
    std::string nazev;
    double sirka = 0, delka = 0, nadmori = 0;
    bool maSirku = false, maDelku = false;
    // Everything is reset on each line, so a short line cannot take over values from the one
    // before.
    auto novyRadek = [&] {
        pole = 1;
        text.clear();
        slovo.clear();
        slova.clear();
        nazev.clear();
        sirka = delka = nadmori = 0;
        maSirku = maDelku = false;
    };
    // Stores a word only in field 11 and keeps at most ten; the word is cleared in either case.
    auto konecSlova = [&] {
        if (pole == 11 && slova.size() < 10)
            slova.push_back(slovo);
        slovo.clear();
    };
    auto misto = [&]() {
        // A line without a position (an empty last line) makes no place.
        if (!maSirku || !maDelku)
            return true;
        // Importance 5 and kind 21 apply unless a word says otherwise. Kind 21 also serves below
        // as the sign that the default kind may take over.
        int dulezitost = 5, druh = 21;
        double vyska = 0;
        std::string jmeno, poznamka;
        for (const std::string& s : slova) {
            // Only a single digit from 1 to 5 is an importance; "7" or "12" goes on to the search
            // among the kind names.
            if (s.size() == 1 && s[0] >= '1' && s[0] <= '5') {
                dulezitost = s[0] - '0';
            } else if (zacinaBezVelikosti(s, "n=")) {
                jmeno = s.substr(2);
            } else if (zacinaBezVelikosti(s, "v=")) {
                // A decimal comma is accepted: "v=350,5" becomes 350.5. Such a comma reaches the
                // word as byte 209, since a real one would end the field.
                std::string v = s.substr(2);
                for (char& c : v)
                    if (c == ',')
                        c = '.';
                // A bad height ends the whole reading. The place has not been made yet, so nothing
                // half filled is added.
                if (!CtiCislo(v, vyska, chyba))
                    return false;
            } else if (zacinaBezVelikosti(s, "p=")) {
                poznamka = s.substr(2);
            } else if (!s.empty()) {
                // A word that matches no kind is ignored; if several match, the last one decides.
                if (const int k = druhPodleSlova(s, nazvy); k >= 0)
                    druh = k;
            }
        }
        auto u = nova.Nove();
        u->ZemDelka = delka;
        u->ZemSirka = sirka;
        u->Druh = druh == 21 && vychozi.Druh >= 0 ? vychozi.Druh : druh;
        // Order of the heights: the "v=" word, then the altitude field, then the default. In the
        // first two a 0 counts as not given.
        if (vyska != 0)
            u->Vyska = vyska;
        else if (nadmori != 0)
            u->Vyska = nadmori;
        else if (vyskaVychozi)
            u->Vyska = *vyskaVychozi;
        u->Nazev = !jmeno.empty() ? jmeno : !nazev.empty() ? nazev : vychozi.Nazev;
        u->Text = !poznamka.empty() ? poznamka : vychozi.Poznamka;
        u->Dulezitost = dulezitost;
        // These four kinds turn both height flags on; for the other kinds both are turned off.
        const bool sVyskou = u->Druh == 2 || u->Druh == 30 || u->Druh == 39 || u->Druh == 43;
        u->Priznak10 = sVyskou;
        u->ZobrazovatVysku = sVyskou;
        nova.Pridej(std::move(u));
        return true;
    };
    // Checked before the file is opened, so a bad default height adds no place.
    if (auto r = vychoziVyska(soubor, vychozi, vyskaVychozi))
        return *r;
    TVysledekImportu r = CtiImport(soubor, [&](char c) {
        if (c == '\n') {
            const bool data = radek > 4;
            ++radek;
            if (data && !misto())
                return false;
            novyRadek();
            return true;
        }
        if (radek <= 4)
            return true;
        if (c == ';') {
            konecSlova();
            return true;
        }
        if (c == ',' || c == '\t') {
            // The last word of field 11 has no ';' after it, so the separator ends it. This must
            // come before pole is raised, or konecSlova would discard the word.
            if (pole == 11)
                konecSlova();
            switch (pole) {
            case 2:
                nazev = text;
                // Removes the padding after the name; spaces before it were never stored.
                while (!nazev.empty() && nazev.back() == ' ')
                    nazev.pop_back();
                break;
            case 3:
                if (!CtiCislo(text, sirka, chyba))
                    return false;
                maSirku = true;
                break;
            case 4:
                if (!CtiCislo(text, delka, chyba))
                    return false;
                maDelku = true;
                break;
            case 15: {
                double stopy = 0;
                if (!CtiCislo(text, stopy, chyba))
                    return false;
                nadmori = std::round(StopyNaMetry(stopy));
                break;
            }
            default:
                break;
            }
            ++pole;
            text.clear();
            return true;
        }
        // Drops only the spaces that open a field. Within field 11 text is no longer empty after
        // the first word, so a space after ';' stays in the next word.
        if (c == ' ' && text.empty())
            return true;
        // Byte 209 stands for a comma inside a text.
        const char z = static_cast<unsigned char>(c) == 209 ? ',' : c;
        // The separator test is already behind, so a comma made from byte 209 becomes part of the
        // text and does not split the field.
        text += z;
        if (pole == 11)
            slovo += z;
        return true;
    });
    if (!chyba.empty())
        r.Chyba = chyba;
    return r;
}

// Searches for markers as the GPX path reader does. A value is copied straight into the string cil
// points to until the byte konec; while cil is null, the bytes go to hledany.
TVysledekImportu NactiMistaZGpx(TUkazateleNaUzly& mista, const std::filesystem::path& soubor, const TVychoziMisto& vychozi,
                                const TVystupImportuMist& vystup, const TNazvyKonstant& nazvy)
{
    TNovaMista nova(mista, vystup, nazvy);
    std::string chyba;
    std::optional<double> vyskaVychozi;
    if (auto r = vychoziVyska(soubor, vychozi, vyskaVychozi))
        return *r;
    std::string hledany;
    std::string* cil = nullptr;
    char konec = 0;
    std::string sirka, delka, vyska, nazev, komentar;
    bool wpt = false;
    auto konci = [&](std::string_view m) {
        return hledany.size() >= m.size() && std::string_view(hledany).substr(hledany.size() - m.size()) == m;
    };
    TVysledekImportu r = CtiImport(soubor, [&](char c) {
        if (cil) {
            // The end byte is consumed and belongs neither to the value nor to hledany.
            if (c == konec)
                cil = nullptr;
            else
                *cil += c;
            return true;
        }
        hledany += c;
        if (konci("<wpt ")) {
            wpt = true;
            // Clears the values of the waypoint before, so that a missing name, comment or
            // elevation falls back to the default.
            for (std::string* t : {&sirka, &delka, &vyska, &nazev, &komentar})
                t->clear();
        } else if (wpt && konci("lat=\"")) {
            cil = &sirka;
            konec = '"';
        } else if (wpt && konci("lon=\"")) {
            cil = &delka;
            konec = '"';
        } else if (wpt && (konci("<ele>") || konci("<name>") || konci("<cmt>"))) {
            cil = konci("<ele>") ? &vyska : konci("<name>") ? &nazev : &komentar;
            konec = '<';
        } else if (wpt && konci("</wpt>")) {
            wpt = false;
            double s = 0, d = 0;
            // Both coordinates must convert before a place is made and an ID used.
            if (!CtiCislo(sirka, s, chyba) || !CtiCislo(delka, d, chyba))
                return false;
            auto u = nova.Nove();
            u->ZemDelka = naSest(d);
            u->ZemSirka = naSest(s);
            u->Nazev = !nazev.empty() ? TextXmlNaCp1250(nazev, TKodovaniXml::Utf8) : vychozi.Nazev;
            u->Text = !komentar.empty() ? TextXmlNaCp1250(komentar, TKodovaniXml::Utf8) : vychozi.Poznamka;
            // A negative default kind leaves the one a new TUzel starts with.
            if (vychozi.Druh >= 0)
                u->Druh = vychozi.Druh;
            // Here the default height wins over the file's elevation, the reverse of the
            // OziExplorer reader. The elevation text is then not converted at all, so a faulty one
            // does no harm.
            if (vyskaVychozi) {
                u->Vyska = *vyskaVychozi;
            } else if (!vyska.empty()) {
                double h = 0;
                // On failure u is still owned here and is freed; the places added earlier stay.
                if (!CtiCislo(vyska, h, chyba))
                    return false;
                u->Vyska = std::round(h);
            }
            nova.Pridej(std::move(u));
        } else {
            return true;
        }
        hledany.clear();
        return true;
    });
    if (!chyba.empty())
        r.Chyba = chyba;
    return r;
}

namespace {

// The KML scanner over the bytes `zdroj` feeds it.
template <class TZdroj>
TVysledekImportu mistaZKml(TUkazateleNaUzly& mista, const std::filesystem::path& soubor, const TVychoziMisto& vychozi,
                           const TVystupImportuMist& vystup, const TNazvyKonstant& nazvy, TZdroj&& zdroj)
{
    TNovaMista nova(mista, vystup, nazvy);
    std::string chyba;
    std::optional<double> vyskaVychozi;
    // The path is needed only for this check; the bytes themselves come from zdroj.
    if (auto r = vychoziVyska(soubor, vychozi, vyskaVychozi))
        return *r;
    bool dokument = false, placemark = false, bod = false;
    bool vNazvu = false, vPopisu = false, vSouradnicich = false;
    std::string nazev, popis, cislo;
    int carek = 0;
    double delka = 0, sirka = 0, vyska = 0;
    // Handles one finished tag and returns false only when a number could not be converted.
    // Unknown tags change nothing.
    auto konecZnacky = [&](const std::string& z) {
        if (z == "document")
            dokument = true;
        else if (z == "/document")
            dokument = false;
        else if (z == "placemark")
            placemark = true;
        else if (z == "/placemark")
            placemark = false;
        else if (z == "point")
            bod = true;
        else if (z == "/point")
            bod = false;
        else if (z == "name") {
            vNazvu = true;
            nazev.clear();
        } else if (z == "/name")
            vNazvu = false;
        else if (z == "description") {
            vPopisu = true;
            popis.clear();
        } else if (z == "/description")
            vPopisu = false;
        else if (z == "coordinates" && dokument && placemark && bod) {
            vSouradnicich = true;
            cislo.clear();
            carek = 0;
        } else if (z == "/coordinates" && vSouradnicich) {
            vSouradnicich = false;
            // The altitude has no comma after it, so the closing tag completes it: "14.5,50.1,300"
            // stores the first two numbers at their commas and 300 here.
            if (!cislo.empty()) {
                double h = 0;
                if (!CtiCislo(cislo, h, chyba))
                    return false;
                vyska = std::round(h);
                cislo.clear();
            }
            // The place is made as soon as the coordinates close, from the name and description
            // read up to then.
            auto u = nova.Nove();
            u->ZemDelka = delka;
            u->ZemSirka = sirka;
            u->Nazev = !nazev.empty() ? TextXmlNaCp1250(nazev, TKodovaniXml::Utf8) : vychozi.Nazev;
            u->Text = !popis.empty() ? TextXmlNaCp1250(popis, TKodovaniXml::Utf8) : vychozi.Poznamka;
            if (vychozi.Druh >= 0)
                u->Druh = vychozi.Druh;
            // As with GPX, a given default height wins over the file's.
            if (vyskaVychozi)
                u->Vyska = *vyskaVychozi;
            else if (vyska != 0)
                u->Vyska = vyska;
            nova.Pridej(std::move(u));
        }
        return true;
    };
    TZnackyKml znacky;
    TVysledekImportu r = zdroj([&](char c) {
        // Bytes inside a tag are passed over; a finished tag goes to konecZnacky, whose false ends
        // the reading.
        if (const int k = znacky.Znak(c); k != TZnackyKml::Text)
            return k == TZnackyKml::VeZnacce || konecZnacky(znacky.Znacka());
        if (vSouradnicich) {
            // The first comma ends the longitude, a later one the latitude.
            if (c == ',') {
                double v = 0;
                if (!CtiCislo(cislo, v, chyba))
                    return false;
                (carek++ == 0 ? delka : sirka) = naSest(v);
                cislo.clear();
            } else if ((c >= '0' && c <= '9') || c == '.') {
                cislo += c;
            }
            return true;
        }
        // Only text between tags gets here, so markup inside a description is left out. The bytes
        // are stored raw and converted to cp1250 when the place is made.
        if (vNazvu)
            nazev += c;
        else if (vPopisu)
            popis += c;
        return true;
    });
    if (!chyba.empty())
        r.Chyba = chyba;
    return r;
}

} // namespace

TVysledekImportu NactiMistaZKml(TUkazateleNaUzly& mista, const std::filesystem::path& soubor, const TVychoziMisto& vychozi,
                                const TVystupImportuMist& vystup, const TNazvyKonstant& nazvy)
{
    // The scanner gets the file twice: as a path for the default height check and inside the
    // lambda that feeds it the bytes.
    return mistaZKml(mista, soubor, vychozi, vystup, nazvy, [&](auto&& znak) { return CtiImport(soubor, znak); });
}

TVysledekImportu NactiMistaZKmz(TUkazateleNaUzly& mista, const std::filesystem::path& soubor, const TVychoziMisto& vychozi,
                                const TVystupImportuMist& vystup, const TNazvyKonstant& nazvy)
{
    return mistaZKml(mista, soubor, vychozi, vystup, nazvy, [&](auto&& znak) { return CtiImportKmz(soubor, znak); });
}
