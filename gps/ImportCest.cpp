// The path-shape readers of the map editor: byte scanners over OziExplorer tracks, track texts,
// GPX files and GPS utility texts.
#include "gps/ImportCest.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "gps/CteniImportu.h"
#include "gps/CteniVysek.h"
#include "gps/Vysky.h"
#include "model/Hrana.h"
#include "model/Pomocne.h"
#include "model/Tridy.h"

namespace {

// Rounds to the nearest 1/nasobek, halves going away from zero. With 1e6 a coordinate keeps six
// decimals (14.12345678 becomes 14.123457); with 1e3 a length in km keeps whole metres.
double naDesetiny(double v, double nasobek) { return std::round(v * nasobek) / nasobek; }

// Comma and tab count alike for both text readers, so a field can contain neither of them.
bool jeOddelovac(char c) { return c == ',' || c == '\t'; }


// One path being built: shape points, the running length and the profile.
class TStavba {
public:
    // Keeps references to the list and the options, so both must outlive the object. A reader uses
    // one of two call sequences: Nova, Bod, Zavri, where the path joins the list when finished, or
    // NovaVSeznamu, BodVSeznamu, ZavriVSeznamu, where it joins at the start. Both share the
    // length, the point counter and the ID counter below.
    TStavba(TUkazateleNaHrany& hrany, const TVolbyImportuCest& v) : hrany_(hrany), v_(v), dalsiID_(v.PrvniID) {}

    bool Otevrena() const { return h_ != nullptr; }
    THrana* Hrana() const { return h_.get(); }

    // Starts an empty path with the next ID. A path still open is freed here without reaching the
    // list, and its ID is not given out again.
    void Nova()
    {
        h_ = std::make_unique<THrana>();
        h_->ID = dalsiID_++;
        // Longitude and latitude both 0 mean that there is no previous point, which is what Bod
        // tests before it measures a step.
        predDelka_ = predSirka_ = predVyska_ = 0;
        delka_ = 0;
        bodu_ = 0;
        posledniSProfilem_ = false;
    }

    // A point of the track: the step from the one before, its shape point and, when `profil`,
    // its profile point (not for the first point while trimming). The profile point or null.
    TBod* Bod(double delka, double sirka, double vyska, bool profil)
    {
        if (!(predDelka_ == 0 && predSirka_ == 0)) {
            // The step is a slant length: the horizontal distance in km and the height difference,
            // brought from metres to km, are the legs of a right triangle. With 0.3 km and 400 m
            // this gives sqrt(0.09 + 0.16) = 0.5 km, and a Koeficient of 1.2 makes it 0.6 km.
            const double d = SpocitejVzdalenostKm(predDelka_, predSirka_, delka, sirka);
            const double dv = (predVyska_ - vyska) / 1000;
            delka_ += std::sqrt(d * d + dv * dv) * v_.Koeficient;
        }
        // The unrounded values are kept for the next step; only the stored shape point is rounded,
        // so rounding errors do not add up in the length.
        predDelka_ = delka;
        predSirka_ = sirka;
        predVyska_ = vyska;
        h_->Tvar->Pridej(naDesetiny(delka, 1e6), naDesetiny(sirka, 1e6));
        return Profil(profil, vyska);
    }

    // The profile point of the point just made, at the running length.
    TBod* Profil(bool profil, double vyska)
    {
        // Counts every point, with or without a height, because trimming concerns the path's first
        // point and not the first one that has a height.
        const bool prvni = bodu_ == 0;
        ++bodu_;
        // Which point is the last is known only on closing, so the flag records whether the newest
        // point got a profile point that dokonci may have to take away again.
        posledniSProfilem_ = profil && !(v_.Orezat && prvni);
        if (!posledniSProfilem_)
            return nullptr;
        // Profile points have the running length in km as x, rounded to metres, and the height in
        // whole metres as y.
        h_->Profil->Pridej(naDesetiny(delka_, 1e3), std::round(vyska));
        return h_->Profil->Body().back();
    }

    // The track text adds given leg lengths instead of measuring.
    void PridejDelku(double km) { delka_ = naDesetiny(delka_ + km, 1e3); }

    // Length set and the last profile point trimmed; the path goes to the list unless it is
    // there already.
    void Zavri(bool pridat = true)
    {
        // Closing without an open path does nothing, so a reader may call this before its first
        // path and again at the end of the file.
        if (!h_)
            return;
        // The length and the trimming must be done while h_ still owns the path; release then
        // hands it to the list and leaves h_ empty.
        dokonci(*h_);
        if (pridat)
            hrany_.Pridej(h_.release());
        h_.reset();
    }

    // The track text appends a path at once and completes it later.
    void NovaVSeznamu()
    {
        // Nova resets the length and the counters and builds the path in h_. After the release the
        // list owns it and vSeznamu_ is only a pointer for further changes, so Otevrena() is false
        // in this mode.
        Nova();
        hrany_.Pridej(h_.get());
        vSeznamu_ = h_.release();
    }
    void ZavriVSeznamu()
    {
        if (vSeznamu_)
            dokonci(*vSeznamu_);
        vSeznamu_ = nullptr;
    }

private:
    // Shared end of both call sequences: stores the running length and takes off the end point of
    // the profile.
    void dokonci(THrana& h)
    {
        h.Delka = naDesetiny(delka_, 1e3);
        // The last profile point goes only if it belongs to the path's last point. When the last
        // point had no height, the profile already ends with an inner point, which has to stay.
        if (v_.Orezat && posledniSProfilem_)
            h.Profil->SmazPosledni();
        // Cleared so that another closing cannot remove a second profile point.
        posledniSProfilem_ = false;
    }

    TUkazateleNaHrany& hrany_;
    const TVolbyImportuCest& v_;
    int dalsiID_;
    // Owns the path between Nova and Zavri. If reading stops before Zavri, the path is freed
    // together with this object.
    std::unique_ptr<THrana> h_;
    THrana* vSeznamu_ = nullptr;
    // The previous point's longitude, latitude and height in metres, then the running length in
    // km.
    double predDelka_ = 0, predSirka_ = 0, predVyska_ = 0, delka_ = 0;
    int bodu_ = 0;
    bool posledniSProfilem_ = false;

public:
    THrana* VSeznamu() const { return vSeznamu_; }
    // Shape and profile points of the path appended by NovaVSeznamu.
    void BodVSeznamu(double delka, double sirka, double vyska, bool profil)
    {
        // Unlike Bod this measures nothing: the profile point lies at the length PridejDelku has
        // summed so far, so a leg that leads to this point must be added first. The height is
        // stored as given; the caller has rounded it.
        if (!vSeznamu_)
            return;
        const bool prvni = bodu_ == 0;
        ++bodu_;
        posledniSProfilem_ = profil && !(v_.Orezat && prvni);
        if (posledniSProfilem_)
            vSeznamu_->Profil->Pridej(naDesetiny(delka_, 1e3), vyska);
        vSeznamu_->Tvar->Pridej(naDesetiny(delka, 1e6), naDesetiny(sirka, 1e6));
    }
};

} // namespace

// Each field is handled when the separator after it arrives: latitude, longitude, the flag for a
// new path and the altitude in feet. The altitude completes the point, so a line that ends before
// the separator after field 4 adds none.
TVysledekImportu NactiCestyZPlt(TUkazateleNaHrany& hrany, const std::filesystem::path& soubor, const TVolbyImportuCest& v)
{
    TStavba s(hrany, v);
    int radek = 1, pole = 1;
    std::string text;
    double sirka = 0, delka = 0, vyska = 0;
    std::string chyba;
    TVysledekImportu r = CtiImport(soubor, [&](char c) {
        if (c == '\n') {
            ++radek;
            pole = 1;
            text.clear();
            return true;
        }
        if (radek <= 6)
            return true;
        // Spaces are dropped everywhere, so a padded flag such as "  1" still equals "1".
        if (c == ' ')
            return true;
        if (!jeOddelovac(c)) {
            text += c;
            return true;
        }
        // The field before the separator is complete.
        switch (pole) {
        case 1:
            // A failed conversion leaves its message in chyba and ends the reading; the message is
            // copied to the result below.
            if (!CtiCislo(text, sirka, chyba))
                return false;
            break;
        case 2:
            if (!CtiCislo(text, delka, chyba))
                return false;
            break;
        case 3:
            // The first data line starts a path whatever its flag says. Zavri comes before Nova
            // because Nova would free the path that is still open.
            if (text == "1" || radek == 7) {
                s.Zavri();
                s.Nova();
            }
            break;
        case 4: {
            double stopy = 0;
            if (!CtiCislo(text, stopy, chyba))
                return false;
            vyska = StopyNaMetry(stopy);
            if (!s.Otevrena())
                s.Nova();
            // A height of 0 counts as not given: the point joins the shape but gets no profile
            // point.
            s.Bod(delka, sirka, vyska, vyska != 0);
            break;
        }
        default:
            break;
        }
        ++pole;
        text.clear();
        return true;
    });
    if (!chyba.empty())
        r.Chyba = chyba;
    // The file has no mark for the end of a path, so the last one is closed here. This runs after
    // a conversion error too, and the points read before it stay in the list.
    s.Zavri();
    return r;
}

TVysledekImportu NactiCestyZTxt(TUkazateleNaHrany& hrany, const std::filesystem::path& soubor, const TVolbyImportuCest& v)
{
    TStavba s(hrany, v);
    int radek = 1;
    std::vector<std::string> pole; // the fields taken on this line, field 1 first
    std::string text;
    // The notation holds from line to line until another line names a different one; until then
    // angles are plain degrees.
    std::string zapis = "D";
    std::string chyba;
    // Reads a field by its number, counted from 1. A field that is missing or empty gives 0 and is
    // no error.
    auto cislo = [&](std::size_t i, double& cil) {
        if (i > pole.size() || pole[i - 1].empty()) {
            cil = 0;
            return true;
        }
        return CtiCislo(pole[i - 1], cil, chyba);
    };
    TVysledekImportu r = CtiImport(soubor, [&](char c) {
        if (c != '\n') {
            if (radek == 1 || c == ' ')
                return true;
            if (jeOddelovac(c)) {
                pole.push_back(text);
                text.clear();
            } else {
                text += c;
            }
            return true;
        }
        const bool prvniData = radek == 2;
        ++radek;
        if (prvniData || !pole.empty()) {
            if (pole.size() >= 2 && (pole[1] == "D" || pole[1] == "DMX" || pole[1] == "DMSX"))
                zapis = pole[1];
            // Fields of latitude and longitude parts, then flag, altitude and leg distance.
            struct {
                std::vector<std::size_t> sirka, delka;
                std::size_t priznak, vyska, usek;
            } const rozlozeni[] = {{{3}, {4}, 7, 8, 10}, {{3, 4}, {5, 6}, 9, 10, 12}, {{3, 4, 5}, {6, 7, 8}, 11, 12, 14}};
            // Each further angle part adds one field to the latitude and one to the longitude and
            // so moves the rest by two: the flag is field 7, 9 or 11, the altitude 8, 10 or 12,
            // the leg 10, 12 or 14.
            const auto& z = rozlozeni[zapis == "D" ? 0 : zapis == "DMX" ? 1 : 2];
            // Sums the parts as degrees, minutes and seconds with divisors 1, 60 and 3600: 50, 30,
            // 36 gives 50 + 0.5 + 0.01 = 50.51.
            auto uhel = [&](const std::vector<std::size_t>& casti, double& cil) {
                cil = 0;
                double delitel = 1;
                for (std::size_t i : casti) {
                    double x = 0;
                    if (!cislo(i, x))
                        return false;
                    cil += x / delitel;
                    delitel *= 60;
                }
                return true;
            };
            double sirka = 0, delka = 0, vyska = 0, usek = 0;
            if (!uhel(z.sirka, sirka) || !uhel(z.delka, delka) || !cislo(z.vyska, vyska) || !cislo(z.usek, usek))
                return false;
            // An altitude of -9999 is taken as no height; the resulting 0 keeps the point out of
            // the profile.
            vyska = vyska == -9999 ? 0 : std::round(vyska);
            // A leg goes to the path the line is on, or closes; the very first one to its new path.
            const bool bylaCesta = s.VSeznamu() != nullptr;
            // Legs are in metres: 250 with a Koeficient of 1.2 adds 0.3 km. This comes before the
            // flag is looked at, so on a line that starts a new path the leg still lengthens the
            // old one.
            if (usek != 0 && bylaCesta)
                s.PridejDelku(usek * v.Koeficient / 1000);
            const bool nova = z.priznak <= pole.size() && pole[z.priznak - 1] == "1";
            if (nova || prvniData) {
                // The old path must get its length first, because NovaVSeznamu sets the running
                // length back to 0.
                s.ZavriVSeznamu();
                s.NovaVSeznamu();
            }
            s.BodVSeznamu(delka, sirka, vyska, vyska != 0);
            if (usek != 0 && !bylaCesta)
                s.PridejDelku(usek * v.Koeficient / 1000);
        }
        pole.clear();
        text.clear();
        return true;
    });
    if (!chyba.empty())
        r.Chyba = chyba;
    // The last path is already in the list but has no length yet; it gets one here, after an error
    // as well.
    s.ZavriVSeznamu();
    return r;
}

namespace {

// One scanner for both kinds of source: zdroj is a function that feeds the bytes to the callback
// it is given, from a plain file or from an archive member.
template <class TZdroj>
TVysledekImportu cestyZKml(TUkazateleNaHrany& hrany, const TVolbyImportuCest& v, TZdroj&& zdroj)
{
    TStavba s(hrany, v);
    bool dokument = false, placemark = false, cara = false, vSouradnicich = false;
    std::string cislo;
    int cisel = 0;
    double cisla[3] = {};
    std::string chyba;
    // Converts the collected digits into the next slot of cisla: longitude, latitude, altitude.
    // Callers must make sure that cisel is at most 2, since there are three slots.
    auto dokonciCislo = [&]() {
        if (!CtiCislo(cislo, cisla[cisel], chyba))
            return false;
        ++cisel;
        cislo.clear();
        return true;
    };
    // Completes a tuple with its third number and sets cisel back to 0 for the next tuple.
    auto bod = [&]() {
        if (!dokonciCislo())
            return false;
        s.Bod(cisla[0], cisla[1], cisla[2], cisla[2] != 0);
        cisel = 0;
        return true;
    };
    TZnackyKml znacky;
    TVysledekImportu r = zdroj([&](char c) {
        // Text means that the byte is content and falls through to the coordinates part. VeZnacce
        // means that a tag is still being read; any other result means that a tag has just ended
        // and Znacka() holds its name.
        if (const int k = znacky.Znak(c); k != TZnackyKml::Text) {
            if (k == TZnackyKml::VeZnacce)
                return true;
            const std::string& z = znacky.Znacka();
            if (z == "document" || z == "/document")
                dokument = z[0] != '/';
            else if (z == "placemark" || z == "/placemark")
                placemark = z[0] != '/';
            else if (z == "linestring" || z == "/linestring")
                cara = z[0] != '/';
            else if (z == "coordinates" && dokument && placemark && cara) {
                // Coordinates count only inside all three enclosing elements, so those of a point
                // or another shape are passed over.
                vSouradnicich = true;
                s.Nova();
                cislo.clear();
                cisel = 0;
            } else if (z == "/coordinates" && vSouradnicich) {
                vSouradnicich = false;
                // The last tuple may stand right before the closing tag with no space after it,
                // and would be lost without this call.
                if (cisel == 2 && !cislo.empty() && !bod())
                    return false;
                s.Zavri();
            }
            return true;
        }
        if (!vSouradnicich)
            return true;
        if ((c >= '0' && c <= '9') || c == '.') {
            cislo += c;
        } else if (c == ',' && cisel < 2) {
            if (!dokonciCislo())
                return false;
        } else if (cisel == 2 && !cislo.empty()) {
            // After the third number any byte other than a digit or '.' ends the tuple, be it a
            // space or a line end.
            return bod();
        }
        return true;
    });
    // There is no closing call here: a path cut off inside its coordinates by an error or the end
    // of the input is freed with s and does not reach the list.
    if (!chyba.empty())
        r.Chyba = chyba;
    return r;
}

} // namespace

TVysledekImportu NactiCestyZKml(TUkazateleNaHrany& hrany, const std::filesystem::path& soubor, const TVolbyImportuCest& v)
{
    return cestyZKml(hrany, v, [&](auto&& znak) { return CtiImport(soubor, znak); });
}

TVysledekImportu NactiCestyZKmz(TUkazateleNaHrany& hrany, const std::filesystem::path& soubor, const TVolbyImportuCest& v)
{
    return cestyZKml(hrany, v, [&](auto&& znak) { return CtiImportKmz(soubor, znak); });
}

// Looks for markers in the byte stream instead of parsing the XML: hledany collects bytes until it
// ends with a known marker, and cil then says where the following bytes go until the value ends.
TVysledekImportu NactiCestyZGpx(TUkazateleNaHrany& hrany, const std::filesystem::path& soubor, const TVolbyImportuCest& v,
                                const TSluzbaVysek* sluzba)
{
    TStavba s(hrany, v);
    std::string hledany;
    // Preskoc swallows the text of names and comments, so it does not pile up in hledany.
    enum class Cil { Nic, Sirka, Delka, Vyska, Preskoc } cil = Cil::Nic;
    std::string sirka, delka, vyska;
    bool bod = false;
    THrana* posledni = nullptr;
    // Heights the file lacks, by path and point index: the point lists still grow while the
    // file is read, so the service's requests point into them only once it is read whole.
    struct TChybiVyska {
        const THrana* h;
        int tvar, profil;
    };
    std::vector<TChybiVyska> chybi;
    std::string chyba;
    auto konci = [&](std::string_view m) {
        return hledany.size() >= m.size() && std::string_view(hledany).substr(hledany.size() - m.size()) == m;
    };
    // Ends a point and adds it to the open path; a point outside any path is ignored.
    auto konecBodu = [&]() {
        bod = false;
        if (!s.Otevrena())
            return true;
        double sr = 0, dl = 0, vy = 0;
        if (!CtiCislo(sirka, sr, chyba) || !CtiCislo(delka, dl, chyba))
            return false;
        if (!vyska.empty() && !CtiCislo(vyska, vy, chyba))
            return false;
        // A profile point is asked for even when the height is missing. It holds 0 as a
        // placeholder that the service may fill, and its index is noted. A trimmed first point
        // returns null and needs no request.
        if (s.Bod(dl, sr, vy, true) && vyska.empty())
            chybi.push_back({s.Hrana(), s.Hrana()->Tvar->VratPocet() - 1, s.Hrana()->Profil->VratPocet() - 1});
        return true;
    };
    TVysledekImportu r = CtiImport(soubor, [&](char c) {
        if (cil != Cil::Nic) {
            // Attribute values end at the quote, element texts at the '<' of the next tag.
            const char konec = cil == Cil::Sirka || cil == Cil::Delka ? '"' : '<';
            if (c == konec) {
                cil = Cil::Nic;
                return true;
            }
            if (cil == Cil::Sirka)
                sirka += c;
            else if (cil == Cil::Delka)
                delka += c;
            else if (cil == Cil::Vyska)
                vyska += c;
            return true;
        }
        hledany += c;
        if (konci("<trk>") || konci("<rte>")) {
            // A path left open is dropped here, and its height requests with it.
            if (s.Otevrena())
                std::erase_if(chybi, [&](const TChybiVyska& c) { return c.h == s.Hrana(); });
            s.Nova();
        } else if (konci("</rte>") || konci("</trk>")) {
            if (s.Otevrena()) {
                // Trimming takes the last profile point away, and its height request with it.
                const THrana* h = s.Hrana();
                // Must be tested before Zavri shortens the profile. A request left behind would
                // hold an index one past the end when the pointers are taken below.
                if (v.Orezat && !chybi.empty() && chybi.back().h == h && chybi.back().profil == h->Profil->VratPocet() - 1)
                    chybi.pop_back();
                // Taken before Zavri empties the builder. The list owns the path afterwards, so
                // the pointer stays usable.
                posledni = s.Hrana();
                s.Zavri();
            }
        } else if (konci("<trkpt ") || konci("<rtept ")) {
            // All three texts are cleared so that a point without an elevation does not inherit
            // the one before it.
            bod = true;
            sirka.clear();
            delka.clear();
            vyska.clear();
        } else if (bod && (konci("</trkpt>") || konci("</rtept>") || konci("/>"))) {
            if (!konecBodu())
                return false;
        } else if (bod && konci("lat=\"")) {
            cil = Cil::Sirka;
        } else if (bod && konci("lon=\"")) {
            cil = Cil::Delka;
        } else if (bod && konci("<ele>")) {
            cil = Cil::Vyska;
        } else if (bod && (konci("<name>") || konci("<cmt>") || konci("<desc>"))) {
            cil = Cil::Preskoc;
        } else {
            // No marker yet: hledany is kept, since a marker builds up byte by byte. After a match
            // it is cleared.
            return true;
        }
        hledany.clear();
        return true;
    });
    if (!chyba.empty())
        r.Chyba = chyba;
    // A path left open at the end is not added, and neither are its height requests.
    if (s.Otevrena())
        std::erase_if(chybi, [&](const TChybiVyska& c) { return c.h == s.Hrana(); });
    TVyskySrtm pozadavky;
    pozadavky.reserve(chybi.size());
    for (const TChybiVyska& c : chybi) {
        // The request points to the shape point's longitude and latitude and to the profile height
        // to be filled in.
        const TBod* t = c.h->Tvar->Body()[static_cast<std::size_t>(c.tvar)];
        TBod* p = c.h->Profil->Body()[static_cast<std::size_t>(c.profil)];
        pozadavky.push_back({&t->x, &t->y, &p->y});
    }
    // After a reading error the service is not asked.
    if (sluzba && !pozadavky.empty() && r.Chyba.empty())
        NactiVyskySrtm(pozadavky, *sluzba);
    if (posledni) {
        TBody& profil = *posledni->Profil;
        for (TBod* b = profil.VratPrvni(); b;) {
            // A height from the file that rounds to 0, such as 0.4, is dropped as well. After each
            // deletion the walk starts again at the first point, so it does not depend on where
            // the deletion leaves the list's cursor.
            if (b->y == 0) {
                profil.SmazAktualni();
                b = profil.VratPrvni();
                continue;
            }
            b = profil.VratDalsi();
        }
    }
    return r;
}

// A state machine fed byte by byte. Pairs are gathered first and added at the end, because only
// then is it known which one is the last.
TVysledekImportu NactiBodyZGps(TBody& body, const std::filesystem::path& soubor, bool sKonci)
{
    // Waiting for a latitude (0), in its integer part (1), its decimals (2), between the two (3),
    // in the longitude's integer part (4) and its decimals (5).
    int stav = 0, znaku = 0, desetin = 0;
    bool cislice = false;
    double znamenko = 1;
    std::string cela, des;
    double sirka = 0;
    std::vector<std::pair<double, double>> pary;
    // Tries the byte as the start of a coordinate. A hemisphere letter counts as the first of the
    // four characters, so "E014" is full, while a number without a letter may have four digits. S
    // and W make the value negative.
    auto zacatek = [&](char c, int dalsi) {
        if (c >= '0' && c <= '9') {
            znamenko = 1;
            cela = c;
            cislice = true;
        } else if (c == 'N' || c == 'E' || c == 'S' || c == 'W') {
            znamenko = c == 'S' || c == 'W' ? -1 : 1;
            cela.clear();
            cislice = false;
        } else {
            return false;
        }
        znaku = 1;
        des.clear();
        desetin = 0;
        stav = dalsi;
        return true;
    };
    // Six decimals divided by 1e6: "50" and "123456" give 50.123456. Both texts hold digits by
    // now, because the comma needs a digit before it and the end needs all six decimals.
    auto hodnota = [&] { return znamenko * (std::stod(cela) + std::stod(des) / 1e6); };
    auto znak = [&](char c, auto& sam) -> void {
        switch (stav) {
        case 0:
        case 3:
            // Any number of spaces may separate the two values; another byte that cannot start a
            // longitude discards the latitude.
            if (stav == 3 && c == ' ')
                return;
            if (!zacatek(c, stav == 0 ? 1 : 4))
                stav = 0;
            return;
        case 1:
        case 4:
            if (c >= '0' && c <= '9' && znaku < 4) {
                cela += c;
                cislice = true;
                ++znaku;
                return;
            }
            if (c == ',' && cislice) {
                stav = stav == 1 ? 2 : 5;
                return;
            }
            break;
        case 2:
        case 5:
            if (c >= '0' && c <= '9' && desetin < 6) {
                des += c;
                ++desetin;
                return;
            }
            if (c == ' ' && desetin == 6) {
                if (stav == 2) {
                    sirka = hodnota();
                    stav = 3;
                } else {
                    pary.emplace_back(hodnota(), sirka);
                    stav = 0;
                }
                return;
            }
            break;
        }
        // The pattern is broken: the byte may start a new latitude.
        stav = 0;
        // The lambda gets itself as a parameter in order to call itself. State 0 returns for every
        // byte, so this goes one level deep. In "N50,12N51," the second N breaks the decimals and
        // starts a new latitude.
        sam(c, sam);
    };
    TVysledekImportu r = CtiImport(soubor, [&](char c) {
        znak(c, znak);
        return true;
    });
    if (!r.Otevreno)
        return r;
    // Without sKonci, two pairs or fewer add nothing.
    for (std::size_t i = 0; i < pary.size(); ++i)
        if (sKonci || (i != 0 && i + 1 != pary.size()))
            body.Pridej(pary[i].first, pary[i].second);
    return r;
}
