// The settings store: the keys of six sections with their defaults and encodings.
#include "settings/Nastaveni.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "model/Slozky.h"
#include "platform/Registr.h"

// Loads and saves the program's settings through one table: Polozky binds each key to a field of
// the store, with its encoding and default, and NactiZRegistru and UlozDoRegistru both walk that
// table, so a key added there is read and written alike. The constructor sets the map folders and
// then loads; PresunSlozkuMap ends each load because the map folder needs more than a plain read.
// Column widths are loaded with the rest but saved only by UlozSirkySloupcu. Prednastav resets the
// fields, erases the sections and loads again, which brings the defaults back.
const char* const SloupceItinerare[PocetSloupcuItinerare] = {
    "Název", "Vzdálenost", "Čas", "Výška", "Zeměpisná šířka", "Zeměpisná délka", "Foto", "Text",
    "Poznámka k místu", "Délka úseku", "Cesta", "Z1", "Z2", "Číslo", "Poznámka k cestě", "Nastoupáno",
    "Sjeto", "Sklon nahoru", "Sklon dolů", "Nastoupáno celkem", "Sjeto celkem", "Úseky nahoru", "Úseky dolů"};

// Starts null and owns nothing, so code that runs before the pointer is set has to allow for null.
TNastaveni* NastaveniProgramu = nullptr;

namespace {

// The kind decides both the stored form and the type that the untyped field pointer is cast to. A
// new kind needs a case in the switch of NactiZRegistru and in that of UlozDoRegistru.
enum class Druh {
    Prepinac,     // bool, "1"/"0"
    Cele,         // int, clamped to [min, max]
    Barva,        // colour as a decimal integer
    CeleVRealnem, // whole number held in a double
    Realne,       // real as text with '.'
    Text,         // windows-1250 text
    Rychlost,     // real stored as whole hundredths
    Prepinace,    // text of '0'/'1', one per switch
    Sirka,        // a column width: read always, written only with the widths
    BezCteni,     // a switch written but never read
    BarvaZJine,   // colour whose default is another colour field as just read
};

// One key tied to one field. Nothing checks that pole really points to the type its kind implies;
// a mismatch would compile and corrupt memory when loaded. Numeric defaults of all kinds share one
// double, which holds every int and every 24-bit colour exactly. The pointers lead into the store
// given to Polozky, so a list must not outlive that store.
struct Polozka {
    const char* sekce;
    std::string klic;
    Druh druh;
    void* pole;
    double vychozi = 0;
    const char* vychoziText = "";
    int pocet = 0; // switches written, for Druh::Prepinace
    int min = INT32_MIN;
    int max = INT32_MAX;
    const void* zdroj = nullptr; // for Druh::BarvaZJine
};

// Every key of the six sections in reading order, bound to the fields of one store.
std::vector<Polozka> Polozky(TNastaveni& n)
{
    // The list is built anew on each call, since its pointers belong to the particular store
    // passed in.
    std::vector<Polozka> p;
    auto prep = [&](const char* s, const char* k, bool& b, bool v) { p.push_back({s, k, Druh::Prepinac, &b, v ? 1.0 : 0.0}); };
    auto cele = [&](const char* s, const char* k, int& i, int v, int mn = INT32_MIN, int mx = INT32_MAX) {
        p.push_back({s, k, Druh::Cele, &i, double(v), "", 0, mn, mx});
    };
    auto barva = [&](const char* s, const char* k, TColor& b, TColor v) { p.push_back({s, k, Druh::Barva, &b, double(v)}); };
    auto text = [&](const char* s, const char* k, std::string& t, const char* v) { p.push_back({s, k, Druh::Text, &t, 0, v}); };
    // Three keys per font, under the same names in each section that has one. Styl gets no entry,
    // so a load leaves it as it was.
    auto pismo = [&](const char* s, TPismo& f) {
        cele(s, "FontVelikost", f.Velikost, 10);
        text(s, "FontNazev", f.Nazev, "Calibri");
        barva(s, "FontBarva", f.Barva, 0x000000);
    };

    const char* P = "Profil";
    TNastaveniProfilu& pr = n.Profil;
    prep(P, "AutoX", pr.AutoX, false);
    prep(P, "AutoY", pr.AutoY, true);
    prep(P, "MinY", pr.MinY, false);
    prep(P, "MaxY", pr.MaxY, false);
    p.push_back({P, "HodnotaMinY", Druh::CeleVRealnem, &pr.HodnotaMinY, 0});
    p.push_back({P, "HodnotaMaxY", Druh::CeleVRealnem, &pr.HodnotaMaxY, 1000});
    p.push_back({P, "PomerX", Druh::Realne, &pr.PomerX, 0.02});
    p.push_back({P, "PomerY", Druh::Realne, &pr.PomerY, 2});
    prep(P, "MrizkaX", pr.MrizkaX, true);
    prep(P, "MrizkaY", pr.MrizkaY, true);
    prep(P, "PoznMist", pr.PoznMist, true);
    prep(P, "PoznCest", pr.PoznCest, true);
    prep(P, "PesiZnaceni", pr.PesiZnaceni, true);
    prep(P, "CykloZnaceni", pr.CykloZnaceni, true);
    prep(P, "CyklisteVitani", pr.CyklisteVitani, true);
    // Has its own kind so that saving still writes the key while loading forces the field to
    // false.
    p.push_back({P, "TypCesty", Druh::BezCteni, &pr.TypCesty, 0});
    prep(P, "TypMista", pr.TypMista, false);
    prep(P, "Nazev", pr.Nazev, true);
    prep(P, "Bublina", pr.Bublina, true);
    prep(P, "Media", pr.Media, true);
    prep(P, "Nebe", pr.Nebe, true);
    prep(P, "Zeme", pr.Zeme, true);
    prep(P, "Krivka", pr.Krivka, false);
    prep(P, "PodkladNazvu", pr.PodkladNazvu, false);
    prep(P, "BarevnyPrechodNebe", pr.BarevnyPrechodNebe, true);
    prep(P, "BarevnyPrechodZeme", pr.BarevnyPrechodZeme, true);
    barva(P, "BarvaZeme1", pr.BarvaZeme1, 0x9F6B00);
    barva(P, "BarvaZeme2", pr.BarvaZeme2, 0xFFFFFF);
    barva(P, "BarvaNebe1", pr.BarvaNebe1, 0x9F6B00);
    barva(P, "BarvaNebe2", pr.BarvaNebe2, 0x9FE2FF);
    // Must stay after BarvaNebe1: the default is taken through the pointer at the moment this
    // entry is read. With BarvaNebe1 stored as 0x112233 and no key here, the result is 0x112233,
    // not 0x9F6B00.
    p.push_back({P, "BarvaPodkladu", Druh::BarvaZJine, &pr.BarvaPodkladu, 0, "", 0, INT32_MIN, INT32_MAX, &pr.BarvaNebe1});
    barva(P, "BarvaMrizek", pr.BarvaMrizek, 0x9F9E6E);
    barva(P, "BarvaOs", pr.BarvaOs, 0x9FE2FF);
    barva(P, "BarvaKrivky", pr.BarvaKrivky, 0x000000);
    barva(P, "BarvaPodkladuNazvu", pr.BarvaPodkladuNazvu, 0xFFFFFF);
    pismo(P, pr.Font);

    const char* M = "Mapa";
    TNastaveniMapy& m = n.Mapa;
    prep(M, "PesiZnaceni", m.PesiZnaceni, true);
    prep(M, "CykloZnaceni", m.CykloZnaceni, true);
    prep(M, "CyklisteVitani", m.CyklisteVitani, true);
    prep(M, "TuristickeZnamky", m.TuristickeZnamky, true);
    barva(M, "BarvaTrasy", m.BarvaTrasy, 0x0080FF);
    // The last two numbers are the limits applied on loading: a stored 45 becomes 30 and a stored
    // 0 becomes 1. Saving does not clamp.
    cele(M, "SirkaTrasy", m.SirkaTrasy, 20, 1, 30);
    barva(M, "BarvaStopy", m.BarvaStopy, 0x719AF7);
    cele(M, "SirkaStopy", m.SirkaStopy, 15, 1, 30);
    barva(M, "BarvaBodu", m.BarvaBodu, 0x00FFFF);
    cele(M, "SirkaBodu", m.SirkaBodu, 15, 1, 30);
    barva(M, "BarvaMista", m.BarvaMista, 0xFF00FF);
    barva(M, "BarvaPodkladuNazvu", m.BarvaPodkladuNazvu, 0xFFFFFF);
    prep(M, "PodkladNazvu", m.PodkladNazvu, true);
    prep(M, "OznacovatNazvy", m.OznacovatNazvy, false);
    pismo(M, m.Font);
    prep(M, "Bublina", m.Bublina, true);
    prep(M, "Meritko", m.Meritko, true);
    prep(M, "CislaTras", m.CislaTras, true);
    prep(M, "StartTrasy", m.StartTrasy, true);
    prep(M, "StartStopy", m.StartStopy, true);
    cele(M, "StoupaniCest", m.StoupaniCest, 15, 0, 30);
    prep(M, "Media", m.Media, true);
    prep(M, "PosuvneListy", m.PosuvneListy, false);
    cele(M, "Detail", m.Detail, 3, 1, 5);
    prep(M, "Antialiasing", m.Antialiasing, false);

    const char* I = "Itinerar";
    TNastaveniItinerare& it = n.Itinerar;
    // One character per column, in the order of SloupceItinerare. The default turns off columns 4
    // and 5 (the coordinates) and 17 to 22, and shows the other fifteen.
    p.push_back({I, "Sloupec", Druh::Prepinace, it.Sloupec.data(), 0, "11110011111111111000000", PocetSloupcuItinerare});
    for (int i = 0; i < PocetSloupcuItinerare; ++i)
        p.push_back({I, "SirkaSloupce" + std::to_string(i), Druh::Sirka, &it.SirkaSloupce[std::size_t(i)], -1});
    prep(I, "Nepojmenovane", it.Nepojmenovane, true);
    prep(I, "AutoNazev", it.AutoNazev, true);

    const char* T = "Trasa";
    TNastaveniTrasy& t = n.Trasa;
    // The default text has 12 characters for 30 switches: 0 to 6 and 10 are on, and switches 12 to
    // 29 are not touched by it. Saving writes all 30 characters.
    p.push_back({T, "Typ", Druh::Prepinace, t.Typ.data(), 0, "111111100010", PocetPrepinacuTrasy});
    p.push_back({T, "Znaceni", Druh::Prepinace, t.Znaceni.data(), 0, "11111111111", PocetPrepinacuTrasy});
    prep(T, "Okamzite", t.Okamzite, true);
    prep(T, "PouzeZnaceneCesty", t.PouzeZnaceneCesty, true);
    cele(T, "Preference", t.Preference, 0, 0, 6);
    prep(T, "Zakaz", t.Zakaz, true);
    cele(T, "SilaPreference", t.SilaPreference, 5, 1, 9);

    const char* R = "Rychlost";
    TNastaveniRychlosti& r = n.Rychlost;
    p.push_back({R, "PoRovine", Druh::Rychlost, &r.PoRovine, 10.0});
    p.push_back({R, "Zpomaleni", Druh::Rychlost, &r.Zpomaleni, 0.5});
    p.push_back({R, "MinRychlost", Druh::Rychlost, &r.MinRychlost, 2.0});
    p.push_back({R, "VlivUnavy", Druh::Rychlost, &r.VlivUnavy, 0.0});
    p.push_back({R, "MaxRychlost", Druh::Rychlost, &r.MaxRychlost, 20.0});
    p.push_back({R, "Zrychleni", Druh::Rychlost, &r.Zrychleni, 0.5});

    const char* E = "Prostredi";
    TNastaveniProstredi& e = n.Prostredi;
    text(E, "Jazyk", e.Jazyk, "\xC8" "esky");
    prep(E, "OtevreniOblasti", e.OtevreniOblasti, true);
    prep(E, "OtevreniDeniku", e.OtevreniDeniku, false);
    prep(E, "ZalohovatOblast", e.ZalohovatOblast, true);
    prep(E, "ZalohovatTrasy", e.ZalohovatTrasy, true);
    prep(E, "UplneSeznamy", e.UplneSeznamy, true);
    prep(E, "UkladatReport", e.UkladatReport, true);
    cele(E, "ZapisPolohy", e.ZapisPolohy, 2, 0, 2);
    // Prostredi/SlozkaMap is read last, on its own (PresunSlozkuMap).
    return p;
}

// Colours are 24-bit values; anything above is not a colour the program can draw.
TColor NactiBarvu(const platform::TRegistr& reg, const char* s, const std::string& k, TColor v)
{
    // Negative numbers and those above 0xFFFFFF give the default; for BarvaZJine that is the
    // colour of the other field.
    const int c = reg.ReadInteger(s, k, static_cast<int>(v));
    return (c < 0 || c > 0xFFFFFF) ? v : static_cast<TColor>(c);
}

} // namespace

TNastaveni::TNastaveni()
{
    // The folders have to be known before the load, because PresunSlozkuMap uses them as the
    // default and to recognise an old location. Constructing a store can therefore copy map files
    // and write the setting.
    SlozkyMap.Uzivatelska = VratSlozkuMap().string();
    SlozkyMap.Spolecna = VratSpolecnouSlozkuMap().string();
    SlozkyMap.UProgramu = VratSlozkuOblasti().string();
    NactiZRegistru();
}

int TNastaveni::RychlostNaUlozenou(double hodnota)
{
    // Rounding matters because hundredths are rarely exact in binary: 0.29 * 100 comes out just
    // below 29, and plain truncation would store 28.
    const double h = std::round(hodnota * 100.0);
    // Tested before the cast, as converting a double outside the int range is undefined. The
    // negated form also catches NaN, for which both comparisons are false; such values are stored
    // as 0.
    if (!(h >= INT32_MIN && h <= INT32_MAX))
        return 0;
    return static_cast<int>(h);
}

std::string TNastaveni::PrepinaceNaText(const bool* prepinace, int pocet)
{
    std::string s(static_cast<std::size_t>(pocet), '0');
    for (int i = 0; i < pocet; ++i)
        if (prepinace[i])
            s[std::size_t(i)] = '1';
    return s;
}

void TNastaveni::TextNaPrepinace(std::string_view text, bool* prepinace, int pocet)
{
    // A text shorter than the switches leaves the remaining ones unchanged, and extra characters
    // are ignored. Any character other than '1' means off.
    const int n = std::min<int>(pocet, static_cast<int>(text.size()));
    for (int i = 0; i < n; ++i)
        prepinace[i] = text[std::size_t(i)] == '1';
}

void TNastaveni::NactiZRegistru()
{
    platform::TRegistr reg;
    // The order of the table counts here, since an entry may take its default from a field filled
    // earlier in the same pass.
    for (const Polozka& p : Polozky(*this)) {
        switch (p.druh) {
        case Druh::Prepinac:
            *static_cast<bool*>(p.pole) = reg.ReadBool(p.sekce, p.klic, p.vychozi != 0);
            break;
        case Druh::Cele: {
            const int v = reg.ReadInteger(p.sekce, p.klic, static_cast<int>(p.vychozi));
            *static_cast<int*>(p.pole) = std::clamp(v, p.min, p.max);
            break;
        }
        case Druh::Barva:
            *static_cast<TColor*>(p.pole) = NactiBarvu(reg, p.sekce, p.klic, static_cast<TColor>(p.vychozi));
            break;
        case Druh::BarvaZJine:
            *static_cast<TColor*>(p.pole) = NactiBarvu(reg, p.sekce, p.klic, *static_cast<const TColor*>(p.zdroj));
            break;
        case Druh::CeleVRealnem:
            *static_cast<double*>(p.pole) = reg.ReadInteger(p.sekce, p.klic, static_cast<int>(p.vychozi));
            break;
        // NaN also fails the test v > 0 and so ends as the default.
        case Druh::Realne: {
            // A scale must be a positive number to be drawn with; anything else is the default.
            const double v = reg.ReadFloat(p.sekce, p.klic, p.vychozi);
            *static_cast<double*>(p.pole) = v > 0 ? v : p.vychozi;
            break;
        }
        case Druh::Text:
            *static_cast<std::string*>(p.pole) = reg.ReadString(p.sekce, p.klic, p.vychoziText);
            break;
        // The default is turned into hundredths first, so both sources pass through the same
        // division: 0.5 becomes 50 and then 0.5 again, and a stored 1250 gives 12.5.
        case Druh::Rychlost:
            *static_cast<double*>(p.pole) = reg.ReadInteger(p.sekce, p.klic, static_cast<int>(std::trunc(p.vychozi * 100))) / 100.0;
            break;
        case Druh::Prepinace:
            TextNaPrepinace(reg.ReadString(p.sekce, p.klic, p.vychoziText), static_cast<bool*>(p.pole), p.pocet);
            break;
        // Only the upper side is limited: a stored 350 becomes 200, while -1 passes through as the
        // mark for no recorded width.
        case Druh::Sirka:
            *static_cast<int*>(p.pole) = std::min(reg.ReadInteger(p.sekce, p.klic, -1), 200);
            break;
        case Druh::BezCteni:
            *static_cast<bool*>(p.pole) = false;
            break;
        }
    }
    PresunSlozkuMap(reg);
}

void TNastaveni::PresunSlozkuMap(platform::TRegistr& reg)
{
    const std::string& u = SlozkyMap.Uzivatelska;
    Prostredi.SlozkaMap = reg.ReadCesta("Prostredi", "SlozkaMap", u);
    const std::string stara = Prostredi.SlozkaMap;
    // Moves only from one of the two known old folders; any other folder named in the setting is
    // kept. The comparison is of plain text, so the same folder spelled differently does not
    // match.
    const bool zeStare = !stara.empty() && !u.empty() && stara != u
        && (stara == SlozkyMap.Spolecna || stara == SlozkyMap.UProgramu);
    if (!zeStare)
        return;
    // Only files the user's folder lacks are copied, so newer downloads there stay; the new
    // folder is stored at once, so this happens once and not at every start.
    namespace fs = std::filesystem;
    // The calls that touch the disk report through error codes instead of throwing, as this also
    // runs inside the constructor.
    std::error_code ec;
    fs::create_directory(fs::path(u), ec);
    // Only files directly in the old folder are taken, not its subfolders. The separate ec2 keeps
    // trouble with one file from ending the loop, which stops on ec alone.
    for (fs::directory_iterator it(fs::path(stara), ec), konec; !ec && it != konec; it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2))
            continue;
        const fs::path cil = fs::path(u) / it->path().filename();
        if (!fs::exists(cil, ec2))
            fs::copy_file(it->path(), cil, ec2);
    }
    Prostredi.SlozkaMap = u;
    reg.WriteCesta("Prostredi", "SlozkaMap", u);
    reg.Sync();
}

bool TNastaveni::UlozDoRegistru(std::string* chyba)
{
    platform::TRegistr reg;
    for (const Polozka& p : Polozky(*this)) {
        switch (p.druh) {
        case Druh::Prepinac:
        case Druh::BezCteni:
            reg.WriteBool(p.sekce, p.klic, *static_cast<const bool*>(p.pole));
            break;
        case Druh::Cele:
            reg.WriteInteger(p.sekce, p.klic, *static_cast<const int*>(p.pole));
            break;
        case Druh::Barva:
        // The mask keeps the stored number within the range NactiBarvu accepts, so a saved colour
        // is not replaced by its default at the next load.
        case Druh::BarvaZJine:
            reg.WriteInteger(p.sekce, p.klic, static_cast<int>(*static_cast<const TColor*>(p.pole) & 0xFFFFFF));
            break;
        // Stored as the nearest whole number, so 1000.6 is written as 1001 and comes back as 1001.
        case Druh::CeleVRealnem:
            reg.WriteInteger(p.sekce, p.klic, static_cast<int>(std::lround(*static_cast<const double*>(p.pole))));
            break;
        case Druh::Realne:
            reg.WriteFloat(p.sekce, p.klic, *static_cast<const double*>(p.pole));
            break;
        case Druh::Text:
            reg.WriteString(p.sekce, p.klic, *static_cast<const std::string*>(p.pole));
            break;
        case Druh::Rychlost:
            reg.WriteInteger(p.sekce, p.klic, RychlostNaUlozenou(*static_cast<const double*>(p.pole)));
            break;
        case Druh::Prepinace:
            reg.WriteString(p.sekce, p.klic, PrepinaceNaText(static_cast<const bool*>(p.pole), p.pocet));
            break;
        // Skipped on purpose: saving the settings must not overwrite the widths recorded by
        // UlozSirkySloupcu.
        case Druh::Sirka:
            break;
        }
    }
    // The map folder has no entry in the table, so it is written on its own. The result of Sync is
    // the result of the whole save.
    reg.WriteCesta("Prostredi", "SlozkaMap", Prostredi.SlozkaMap);
    return reg.Sync(chyba);
}

bool TNastaveni::UlozSirkySloupcu(std::string* chyba)
{
    platform::TRegistr reg;
    for (int i = 0; i < PocetSloupcuItinerare; ++i)
        reg.WriteInteger("Itinerar", "SirkaSloupce" + std::to_string(i), Itinerar.SirkaSloupce[std::size_t(i)]);
    return reg.Sync(chyba);
}

void TNastaveni::Prednastav()
{
    // Fresh fields first, so switches beyond a default text are off as at the first start.
    Profil = {};
    Mapa = {};
    Itinerar = {};
    Trasa = {};
    Rychlost = {};
    Prostredi = {};
    {
        // The sections are erased and synced, and this object is gone, before NactiZRegistru opens
        // its own.
        platform::TRegistr reg;
        for (const char* s : SekceNastaveni)
            reg.EraseSection(s);
        reg.Sync();
    }
    // With the keys gone each read yields its default: the widths return to -1 and the map folder
    // to the user's own. Prednastavene and SlozkyMap keep their values.
    NactiZRegistru();
}

// Read from the store on each call and not kept in TNastaveni. Its section is not among
// SekceNastaveni, so Prednastav leaves it alone.
std::string AdresaOnLineDeniku()
{
    // The same web site as the other services unless the setting names another.
    return platform::TRegistr().ReadString("Sluzby", "AdresaDeniku", "https://www.sordana.cz");
}
