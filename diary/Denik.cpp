// Trips and the diary in memory, the diary text, the list row and the per-user list files.
#include "diary/Denik.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "model/Slozky.h"
#include "platform/Cisla.h"
#include "platform/Soubor.h"
#include "platform/Kodovani.h"
#include "diary/TextyDeniku.h"
#include "diary/Zaokrouhleni.h"
#include "diary/Zaznamy.h"

namespace {

// A field as the diary writer puts it: the value up to its first 0x00.
void PridejPole(std::string& out, int tag, std::string_view hodnota, bool posledni = false)
{
    // Without a 0x00 the search gives npos and the whole value is kept. A value of "ab", 0x00,
    // "cd" is written as "ab".
    PridejPoleZaznamu(out, tag, hodnota.substr(0, hodnota.find('\0')), posledni);
}

std::string Cas(platform::TDatumCas t) { return platform::formatTime(t, true); }

std::optional<double> Cislo(std::string_view s) { return platform::parseDouble(s); }

} // namespace

TVylet::TVylet()
{
    // A record without a date field keeps this moment as its date.
    Datum = platform::now();
}

// Sets one member from one stored field, using the same tags as TDenik::Text. False means the
// value did not parse, and CtiText turns that into an error. Fields may come in any order, since
// nothing here depends on another field.
bool TVylet::NactiPole(int tag, std::string_view text)
{
    // This helper and the two after it assign only after a successful parse, so a bad value leaves
    // the member as it was.
    auto cislo = [&](double& pole) {
        const auto v = Cislo(text);
        if (v)
            pole = *v;
        return v.has_value();
    };
    auto cele = [&](int& pole) {
        const auto v = platform::parseInt(text);
        if (v)
            pole = *v;
        return v.has_value();
    };
    auto cas = [&](platform::TDatumCas& pole) {
        const auto v = platform::parseTime(text);
        if (v)
            pole = *v;
        return v.has_value();
    };
    switch (tag) {
    case 0: {
        const auto d = platform::parseDate(text, '.');
        if (d)
            Datum = *d;
        return d.has_value();
    }
    case 1: Nazev = text; return true;
    case 2: return cislo(Vzdalenost);
    case 3: return cislo(PrumernaRychlost);
    case 4: return cele(Pocasi);
    case 5: return cele(IDOblasti);
    case 6: return cele(IDTrasy);
    case 7: Text = text; return true;
    case 8: SouborTrasy = std::string(text); return true;
    case 9: return cas(CasOd);
    case 10: return cas(CasDo);
    case 11: {
        // Written as an integer, read as a number truncated toward zero.
        const auto v = Cislo(text);
        // The size is checked before the cast, because converting a double beyond the range of int
        // is undefined. Within it, 3.9 becomes 3 and -3.9 becomes -3.
        if (!v || std::fabs(*v) >= 2147483648.0)
            return false;
        Vitr = static_cast<int>(std::trunc(*v));
        return true;
    }
    case 12: return cislo(MaxRychlost);
    case 13: return cas(CasJizdy);
    case 14: return cislo(Stoupani);
    case 15: return cislo(Klesani);
    case 16: return cislo(Kadence);
    case 17: return cislo(Energie);
    case 18: Kolo = std::string(text); return true;
    case 19: return cislo(PrumernyTep);
    case 20: return cislo(MaxTep);
    case 21: UlozenySoubor = std::string(text); return true;
    case 22: return cele(ID);
    case 23: return cas(CasNizkyTep);
    case 24: return cas(CasStredniTep);
    case 25: return cas(CasVysokyTep);
    default: return true; // tags of later versions are ignored
    }
}

// Fills in the one missing value of riding time, distance and average speed from the other two.
// With two missing, or none, nothing changes. Times are fractions of a day, hence the 24: 30 km at
// 20 km/h gives 30 / (20 × 24) = 0.0625, or an hour and a half. It has to run after all fields of
// the record are read.
void TVylet::Dopocitej()
{
    const double t = CasJizdy, d = Vzdalenost, v = PrumernaRychlost;
    if (t == 0 && d > 0 && v > 0)
        CasJizdy = d / (v * 24);
    else if (t > 0 && d == 0 && v > 0)
        Vzdalenost = ZaokrouhliNa(t * 24 * v, 10);
    else if (t > 0 && d > 0 && v == 0)
        PrumernaRychlost = ZaokrouhliNa(d / (t * 24), 10);
}

void TVylet::ZobrazVSeznamu(platform::TRadek& radek) const
{
    radek.Caption = platform::formatDate(Datum, '.');
    // The old cells are dropped first, so filling a row again does not append a second set.
    radek.SmazSubItems();
    radek.PridejSubItem(std::string(Nazev.view()));
    radek.PridejSubItem(std::string(Text.view()));
    radek.PridejSubItem(Vzdalenost > 0 ? platform::formatGeneral(Vzdalenost) + " km" : std::string());
    // Weathers 1..7 are images 0..6, winds 1..5 images 7..11 of the weather-and-wind list.
    radek.PridejSubItem({}, Pocasi > 0 && Pocasi <= 7 ? Pocasi - 1 : -1);
    radek.PridejSubItem({}, Vitr > 0 && Vitr <= 5 ? Vitr + 6 : -1);
    // Zero stands for a time that was not given, so a start at exactly midnight also shows as
    // empty.
    radek.PridejSubItem(CasOd != 0 ? platform::formatTime(CasOd, false) : std::string());
    radek.PridejSubItem(CasDo != 0 ? platform::formatTime(CasDo, false) : std::string());
    // The row keeps a bare pointer to the trip. It is valid only while the trip exists, so rows
    // must be filled again after one is deleted.
    radek.Data = const_cast<TVylet*>(this);
}

namespace {

bool JePriponaTrasy(std::string p)
{
    // The cast to unsigned char matters because tolower is undefined for negative values, which
    // bytes above 127 can be as plain char.
    std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return p == ".t" || p == ".gpx" || p == ".kml" || p == ".kmz" || p == ".plt";
}

} // namespace

bool JePriponaVyletu(const std::filesystem::path& soubor) { return JePriponaTrasy(soubor.extension().string()); }

// Accepts digits, a dot and a route extension, such as "12.gpx". The extension runs from the first
// dot, so "12.a.gpx" is refused, as are ".gpx", "12", "../1.gpx" and "a/1.gpx". Smaz relies on
// this before it deletes a member named by the diary text.
bool JePlatnyClenVyletu(std::string_view nazev)
{
    const std::size_t tecka = nazev.find('.');
    if (tecka == 0 || tecka == std::string_view::npos)
        return false;
    for (std::size_t i = 0; i < tecka; ++i)
        if (nazev[i] < '0' || nazev[i] > '9')
            return false;
    return JePriponaTrasy(std::string(nazev.substr(tecka)));
}

TDenik::TDenik(std::filesystem::path pracovniArchiv) : pracovniArchiv_(std::move(pracovniArchiv))
{
    std::error_code ec;
    // Removes a working archive left at this path. The link itself is examined, not its target, so
    // a symbolic link or a folder is left alone. Errors go into ec and are ignored, so a failed
    // removal does not stop the diary from opening. The member is tested because the parameter has
    // been moved from.
    if (!pracovniArchiv_.empty() && std::filesystem::is_regular_file(std::filesystem::symlink_status(pracovniArchiv_, ec)))
        std::filesystem::remove(pracovniArchiv_, ec);
}

TDenik::~TDenik() = default;

int TDenik::ZjistiNejvyssiID() const
{
    // An empty diary gives -1, so counting on from it makes 0 the first ID.
    int h = -1;
    for (const auto& v : Vylety)
        h = std::max(h, v->ID);
    return h;
}

void TDenik::ZobrazVSeznamu(std::vector<platform::TRadek>& seznam) const
{
    seznam.clear();
    seznam.resize(Vylety.size());
    for (std::size_t i = 0; i < Vylety.size(); ++i)
        Vylety[i]->ZobrazVSeznamu(seznam[i]);
}

std::string TDenik::Text() const
{
    std::string out;
    out.reserve(Vylety.size() * 200);
    for (const auto& vp : Vylety) {
        const TVylet& v = *vp;
        using platform::formatInt;
        PridejPole(out, 0, platform::formatDate(v.Datum, '.'));
        PridejPole(out, 1, v.Nazev.view());
        PridejPole(out, 2, platform::formatGeneral(v.Vzdalenost));
        PridejPole(out, 3, platform::formatGeneral(v.PrumernaRychlost));
        PridejPole(out, 4, formatInt(v.Pocasi));
        PridejPole(out, 5, formatInt(v.IDOblasti));
        PridejPole(out, 6, formatInt(v.IDTrasy));
        PridejPole(out, 8, v.SouborTrasy);
        PridejPole(out, 9, Cas(v.CasOd));
        PridejPole(out, 10, Cas(v.CasDo));
        PridejPole(out, 11, formatInt(v.Vitr));
        PridejPole(out, 12, platform::formatGeneral(v.MaxRychlost));
        PridejPole(out, 13, Cas(v.CasJizdy));
        PridejPole(out, 14, platform::formatGeneral(v.Stoupani));
        PridejPole(out, 15, platform::formatGeneral(v.Klesani));
        PridejPole(out, 16, platform::formatGeneral(v.Kadence));
        PridejPole(out, 17, platform::formatGeneral(v.Energie));
        PridejPole(out, 18, v.Kolo);
        PridejPole(out, 19, platform::formatGeneral(v.PrumernyTep));
        PridejPole(out, 20, platform::formatGeneral(v.MaxTep));
        PridejPole(out, 21, v.UlozenySoubor);
        PridejPole(out, 22, formatInt(v.ID));
        PridejPole(out, 23, Cas(v.CasNizkyTep));
        PridejPole(out, 24, Cas(v.CasStredniTep));
        PridejPole(out, 25, Cas(v.CasVysokyTep));
        // The long text comes last, out of tag order, and its final argument closes the record. A
        // new field has to be added above this line.
        PridejPole(out, 7, v.Text.view(), true);
    }
    return out;
}

// Appends the trips in the text to those already held. After a bad value the result is a failure,
// but the trips added so far remain and still go through the ID pass below. A caller that wants
// all or nothing must discard them itself.
TVysledekDeniku TDenik::CtiText(std::string_view data)
{
    TVysledekDeniku vysledek;
    const std::size_t prvniNovy = Vylety.size();
    TVylet* vylet = nullptr;
    CtiZaznamy(
        data,
        [&] {
            vylet = new TVylet;
            // The diary receives the trip before its fields are read. The local pointer only tells
            // the next callbacks which trip they are filling.
            Pridej(vylet);
        },
        [&](int tag, std::string_view hodnota, std::size_t pozice) {
            if (vylet->NactiPole(tag, hodnota))
                return true;
            vysledek = {false, TextDeniku("ChybnaHodnota", platform::formatInt(static_cast<long long>(pozice)), hodnota)};
            return false;
        },
        [&] { vylet->Dopocitej(); });

    // IDs: the file's own stay, unless an earlier trip already has one; the rest count on from
    // the highest. A trip given a new ID cannot keep a member name made of another trip's ID.
    std::set<int> videne;
    for (std::size_t i = 0; i < prvniNovy; ++i)
        videne.insert(Vylety[i]->ID);
    // The highest ID covers the new trips too, so a number handed out cannot clash with one
    // further on. With 0, 1 and 2 held and 2, -1 and 7 read, counting starts from 7: the second 2
    // becomes 8, the -1 becomes 9 and 7 stays.
    std::int64_t h = ZjistiNejvyssiID();
    for (std::size_t i = prvniNovy; i < Vylety.size(); ++i) {
        TVylet& v = *Vylety[i];
        const bool duplicitni = v.ID != -1 && videne.count(v.ID) > 0;
        if (v.ID == -1 || duplicitni) {
            if (h < std::numeric_limits<int>::max()) {
                v.ID = static_cast<int>(++h);
            } else {
                // Once the highest int is in use there is no counting on, so the lowest unused
                // number is taken: with 0 and 1 taken, that is 2.
                int volne = 0;
                while (videne.count(volne))
                    ++volne;
                v.ID = volne;
            }
            // If the name stayed, deleting this trip would remove the archive member that belongs
            // to the other one.
            if (duplicitni)
                v.UlozenySoubor.clear();
        }
        videne.insert(v.ID);
    }
    return vysledek;
}

TVysledekDeniku TDenik::NactiZeSouboru(const std::filesystem::path& soubor)
{
    // A file that cannot be read returns here, before any trip is added.
    const auto data = platform::readFile(soubor);
    if (!data)
        return {false, TextDeniku("DenikNelzeOtevrit", platform::utf8ToCp1250(soubor.string()))};
    return CtiText(*data);
}

TVysledekDeniku TDenik::UlozDoSouboru(const std::filesystem::path& soubor) const
{
    std::string chyba;
    if (!platform::writeFileAtomic(soubor, Text(), &chyba))
        return {false, TextDeniku("DenikNeulozen", platform::utf8ToCp1250(chyba))};
    return {};
}

void TDenik::Smaz(TVylet* vylet)
{
    // The trip is found by comparing pointers, so null or a trip not in this diary is ignored
    // without being dereferenced.
    const auto it = std::find_if(Vylety.begin(), Vylety.end(), [&](const auto& v) { return v.get() == vylet; });
    if (it == Vylety.end())
        return;
    // The member goes first, because erasing the entry destroys the trip and its stored name. The
    // caller's pointer is invalid afterwards.
    if (!vylet->UlozenySoubor.empty() && JePlatnyClenVyletu(vylet->UlozenySoubor))
        SmazClen(vylet->UlozenySoubor);
    Vylety.erase(it);
}

// Returns the lines without their ends, accepting both LF and CRLF. A line end at the close of the
// file adds no empty entry, but empty lines in between are kept. An unreadable file gives an empty
// list, just like an empty one.
std::vector<std::string> NactiSeznamSouboru(const std::filesystem::path& soubor)
{
    std::vector<std::string> radky;
    const auto data = platform::readFile(soubor);
    if (!data)
        return radky;
    std::string_view s = *data;
    while (!s.empty()) {
        const std::size_t k = s.find('\n');
        std::string_view r = s.substr(0, k);
        if (!r.empty() && r.back() == '\r')
            r.remove_suffix(1);
        radky.emplace_back(r);
        // This must leave before the step below: npos + 1 wraps to 0, so nothing would be removed
        // and the loop would never end.
        if (k == std::string_view::npos)
            break;
        s.remove_prefix(k + 1);
    }
    return radky;
}

// Ends each entry with CRLF, so NactiSeznamSouboru returns the same list, empty entries included.
// An entry holding a line break would come back as two. An empty list writes an empty file.
TVysledekDeniku UlozSeznamSouboru(const std::filesystem::path& soubor, const std::vector<std::string>& radky)
{
    std::string out;
    for (const std::string& r : radky) {
        out += r;
        out += "\r\n";
    }
    std::string chyba;
    if (!platform::writeFileAtomic(soubor, out, &chyba))
        return {false, TextDeniku("DenikNeulozen", platform::utf8ToCp1250(chyba))};
    return {};
}
