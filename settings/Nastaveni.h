// Every program setting for the whole run: the sections of the store, their defaults and
// encodings, read and written without any window.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/Grafika.h"

namespace platform {
class TRegistr;
}

// A font of the settings: face (windows-1250), size in points at 96 pixels per inch, colour and
// style (1 bold, 2 italic, 4 underline, 8 strike-out). The style is not stored.
struct TPismo {
    std::string Nazev = "Calibri";
    int Velikost = 10;
    TColor Barva = 0x000000;
    int Styl = 0;
};

inline constexpr int PocetSloupcuItinerare = 23;
// The itinerary columns' built-in captions (UTF-8), in column order.
extern const char* const SloupceItinerare[PocetSloupcuItinerare];
// The columns' own widths at 96 pixels per inch, kept until the settings store others.
inline constexpr int VychoziSirkySloupcuItinerare[PocetSloupcuItinerare] = {
    200, 75, 50, 75, 110, 110, 40, 40, 150, 75, 160, 35, 35, 60, 150, 75, 60, 80, 80, 110, 90, 85, 80};
inline constexpr int PocetPrepinacuTrasy = 30;

// Section "Profil": the elevation profile.
struct TNastaveniProfilu {
    bool AutoX = false;
    bool AutoY = true;
    bool MinY = false;
    bool MaxY = false;
    double HodnotaMinY = 0; // whole metres
    double HodnotaMaxY = 1000;
    double PomerX = 0.02;
    double PomerY = 2;
    bool MrizkaX = true;
    bool MrizkaY = true;
    bool PoznMist = true;
    bool PoznCest = true;
    bool PesiZnaceni = true;
    bool CykloZnaceni = true;
    bool CyklisteVitani = true;
    bool TypCesty = false; // written, never read: every start begins with it off
    bool TypMista = false;
    bool Nazev = true;
    bool Bublina = true;
    bool Media = true;
    bool Nebe = true;
    bool Zeme = true;
    bool Krivka = false;
    bool PodkladNazvu = false;
    bool BarevnyPrechodNebe = true;
    bool BarevnyPrechodZeme = true;
    TColor BarvaZeme1 = 0x9F6B00;
    TColor BarvaZeme2 = 0xFFFFFF;
    TColor BarvaNebe1 = 0x9F6B00;
    TColor BarvaNebe2 = 0x9FE2FF;
    TColor BarvaPodkladu = 0x9F6B00; // defaults to BarvaNebe1 as read
    TColor BarvaMrizek = 0x9F9E6E;
    TColor BarvaOs = 0x9FE2FF;
    TColor BarvaKrivky = 0x000000;
    TColor BarvaPodkladuNazvu = 0xFFFFFF;
    TPismo Font; // keys FontVelikost, FontNazev, FontBarva
};

// Section "Mapa": the map view.
struct TNastaveniMapy {
    bool PesiZnaceni = true;
    bool CykloZnaceni = true;
    bool CyklisteVitani = true;
    bool TuristickeZnamky = true;
    TColor BarvaTrasy = 0x0080FF;
    int SirkaTrasy = 20; // 1..30
    TColor BarvaStopy = 0x719AF7;
    int SirkaStopy = 15; // 1..30
    TColor BarvaBodu = 0x00FFFF;
    int SirkaBodu = 15; // 1..30
    TColor BarvaMista = 0xFF00FF;
    TColor BarvaPodkladuNazvu = 0xFFFFFF;
    bool PodkladNazvu = true;
    bool OznacovatNazvy = false;
    TPismo Font;
    bool Bublina = true;
    bool Meritko = true;
    bool CislaTras = true;
    bool StartTrasy = true;
    bool StartStopy = true;
    int StoupaniCest = 15; // 0..30, 0 = not marked
    bool Media = true;
    bool PosuvneListy = false;
    int Detail = 3; // 1..5
    bool Antialiasing = false;
};

// Section "Itinerar": the itinerary list of the main window.
struct TNastaveniItinerare {
    std::array<bool, PocetSloupcuItinerare> Sloupec{};
    // Pixels at 96 per inch; below 1 means no width recorded. Kept by UlozSirkySloupcu only.
    std::array<int, PocetSloupcuItinerare> SirkaSloupce{};
    bool Nepojmenovane = true;
    bool AutoNazev = true;
    TNastaveniItinerare() { SirkaSloupce.fill(-1); }
};

// Section "Trasa": the route search.
struct TNastaveniTrasy {
    std::array<bool, PocetPrepinacuTrasy> Typ{};     // path kinds 0..11 mean something
    std::array<bool, PocetPrepinacuTrasy> Znaceni{}; // ski-trail markings 0..10
    bool Okamzite = true;
    bool PouzeZnaceneCesty = true;
    int Preference = 0; // 0..6
    bool Zakaz = true;
    int SilaPreference = 5; // 1..9
};

// Section "Rychlost": the speed model, stored as whole hundredths.
struct TNastaveniRychlosti {
    double PoRovine = 10.0;
    double Zpomaleni = 0.5;
    double MinRychlost = 2.0;
    double VlivUnavy = 0.0;
    double MaxRychlost = 20.0;
    double Zrychleni = 0.5;
};

// Section "Prostredi": the environment.
struct TNastaveniProstredi {
    std::string Jazyk = "\xC8" "esky"; // windows-1250 "Česky", the built-in language
    bool OtevreniOblasti = true;
    bool OtevreniDeniku = false;
    bool ZalohovatOblast = true;
    bool ZalohovatTrasy = true;
    bool UplneSeznamy = true;
    bool UkladatReport = true;
    int ZapisPolohy = 2; // 0..2
    std::string SlozkaMap; // UTF-8 path ending in '/'
};

// Where the map folder may lie: the user's own (the default), and the two places older
// installations kept maps in, which are moved to the user's folder when found in the setting.
struct TSlozkyMap {
    std::string Uzivatelska;
    std::string Spolecna;
    std::string UProgramu;
};

// The values of the six sections, with the texts and folders their reading needs.
class TNastaveni {
public:
    // Reads the store at once, as every other part reads its fields from then on.
    TNastaveni();

    TNastaveniProfilu Profil;
    TNastaveniMapy Mapa;
    TNastaveniItinerare Itinerar;
    TNastaveniTrasy Trasa;
    TNastaveniRychlosti Rychlost;
    TNastaveniProstredi Prostredi;

    // The reset question; the language loader sets it (windows-1250).
    std::string Prednastavene;

    // The map folders; set from the program's folders, replaced by tests.
    TSlozkyMap SlozkyMap;

    // Reads every setting of the six sections; missing or unreadable values give defaults.
    void NactiZRegistru();
    // Writes every key of the six sections except the column widths; false when the settings
    // file could not be written (the reason in chyba).
    bool UlozDoRegistru(std::string* chyba = nullptr);
    // Writes the 23 column widths of section "Itinerar".
    bool UlozSirkySloupcu(std::string* chyba = nullptr);
    // Removes the six sections (other windows' sections stay) and reads the defaults.
    void Prednastav();

    // Stored forms of the encodings that need more than a plain integer.
    static int RychlostNaUlozenou(double hodnota);
    static std::string PrepinaceNaText(const bool* prepinace, int pocet);
    static void TextNaPrepinace(std::string_view text, bool* prepinace, int pocet);

private:
    void PresunSlozkuMap(platform::TRegistr& reg);
};

// Base address of the on-line diary service (section "Sluzby", key "AdresaDeniku"), where the
// on-line route list is asked for.
std::string AdresaOnLineDeniku();

// The program's settings, for the parts that have no window of their own: the settings window
// points it at itself while it exists.
extern TNastaveni* NastaveniProgramu;

// The six sections of the store, in reading order.
inline constexpr const char* SekceNastaveni[] = {"Profil", "Mapa", "Itinerar", "Trasa", "Rychlost", "Prostredi"};
