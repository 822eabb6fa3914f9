// Pictures of a route or a GPS track in five layouts (elevation profile, speed profile, map, map
// with the profile beside it, statistics), drawn into a QImage without any window, and the rule
// that saves a picture as JPEG or BMP by its file name.
#pragma once
#include <QFont>
#include <QImage>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/Grafika.h"
#include "platform/Radek.h"

class QPainter;
class TNastaveni;
class TOblast;
class TPrubeh;
class TSeznamObrazku;
class TStat;
class TTrack;
class TTrasa;

// The pages of the export dialog in their order; the batch uses the first four codes.
inline constexpr int StrankaProfil = 0;
inline constexpr int StrankaMapa = 1;
inline constexpr int StrankaMapaProfil = 2;
inline constexpr int StrankaStatistika = 3;
inline constexpr int StrankaRychlost = 4;

// Where the profile strip of the composite stands; 0 when no position is chosen.
enum TPolohaProfilu { PolohaZadna = 0, PolohaNahore = 1, PolohaDole = 2, PolohaVlevo = 3, PolohaVpravo = 4 };

// The scale combos' items after "auto": map scales 1:N, the distance axis's 1:N with its km per
// pixel, the height axis's 1:N with its metres per pixel (one pixel is 0.28 mm at the scale).
inline constexpr std::array<int, 12> MeritkaMapy = {1000,  2000,   5000,   10000,  20000,  50000,
                                                    75000, 100000, 200000, 500000, 750000, 1000000};
inline constexpr std::array<int, 9> MeritkaProfiluX = {10000,  20000,  50000,  75000,  100000,
                                                       200000, 500000, 750000, 1000000};
inline constexpr std::array<double, 9> KmNaPixelX = {0.0028, 0.0056, 0.014, 0.021, 0.028, 0.056, 0.14, 0.21, 0.28};
inline constexpr std::array<int, 9> MeritkaProfiluY = {1000, 2000, 5000, 7500, 10000, 20000, 50000, 75000, 100000};
inline constexpr std::array<double, 9> MetruNaPixelY = {0.28, 0.56, 1.4, 2.1, 2.8, 5.6, 14, 21, 28};

// A combo item's text: "auto" for 0, else "1 : " and N with a '.' between groups of three.
std::string TextMeritkaObrazku(int n);
// The combo index (1-based after "auto") of the scale N in the list, or -1 when it is none of them.
template <std::size_t K>
int IndexMeritkaObrazku(const std::array<int, K>& seznam, long long n)
{
    for (std::size_t i = 0; i < K; ++i)
        if (seznam[i] == n)
            return int(i) + 1;
    return -1;
}

// The profile's margin for a device factor in percent: 40 px times the factor, halves away from 0.
int OkrajProfilu(int rozsireniProcent);

// The dialog's options as the picture needs them; a size field left empty is 0.
struct TVolbyObrazku {
    int SirkaProfilu = 600, VyskaProfilu = 200;
    int SirkaRychlostnihoProfilu = 600, VyskaRychlostnihoProfilu = 200;
    int SirkaMapy = 600, VyskaMapy = 600;
    int SirkaMapyProfilu = 600, VyskaMapyProfilu = 600, TloustkaMapyProfilu = 200;
    int Poloha = PolohaNahore;
    int SirkaStatistiky = 600, VyskaRadkuStatistiky = 20;
    TColor BarvaStatistiky = 0xFFFFFF; // background
    QFont FontStatistiky = VychoziFontStatistiky();
    TColor BarvaPismaStatistiky = 0x000000;
    int MeritkoMapy = 0;      // combo index, 0 "auto"
    int OkrajMapy = 15;       // 10..300
    int RozsireniMapy = 100;  // percent, 100..300
    int MeritkoProfiluX = 0;  // combo index
    int MeritkoProfiluY = 0;  // combo index
    int RozsireniProfilu = 100;
    int Komprese = 80;        // JPEG quality 1..100

    static QFont VychoziFontStatistiky();
};

// What the picture is made of; nothing is owned.
struct TPodkladyObrazku {
    TTrasa* Trasa = nullptr;                // the route (for a track, the route made from it)
    TOblast* Oblast = nullptr;              // the working area for the map
    TStat* Stat = nullptr;                  // header source of the map view
    const TSeznamObrazku* Obrazky = nullptr; // pictograms of the profile and the map
    TTrack* Stopa = nullptr;                // a GPS track, or null for a route
    const TTrasa* TrasaRychlosti = nullptr; // the speed route of the track
    const std::vector<platform::TRadek>* Statistika = nullptr; // statistics rows
    const TSeznamObrazku* ObrazkyStatistiky = nullptr;         // their images
    const TNastaveni* Nastaveni = nullptr;  // sections "Profil" and "Mapa"
    TPrubeh* Prubeh = nullptr;              // may be null
    int RezimGps = -1;                      // what of the GPS records the map shows; -1: the layout's own
};

// Why a layout drew nothing; Nakresleno when it drew. Each has a message of the image export
// (section "FExportObr", the id of IdZpravyObrazku).
enum class TDuvodObrazku {
    Nakresleno,
    PrazdnyRozmer,  // a size field is empty
    MalyRozmer,     // a size is below its minimum
    BezPolohy,      // the composite has no profile position
    BezRadku,       // the statistics list has no rows
    BezTrasy,       // nothing to draw: no route, no area, or a route without a profile
};
std::string_view IdZpravyObrazku(TDuvodObrazku d);

// The elevation (or with `rychlost` the speed) profile, W x H with both axes automatic; with a
// fixed scale the picture takes the size the scale gives. The picture is made anew.
TDuvodObrazku VykresliProfilObrazku(QImage& cil, int W, int H, bool rychlost, bool adresaWebu, const TVolbyObrazku& v,
                                    const TPodkladyObrazku& z, int podil);
// The map W x H into the rectangle at (L, U) of the painter's device.
TDuvodObrazku VykresliMapuObrazku(QPainter& p, int L, int U, int W, int H, const TVolbyObrazku& v,
                                  const TPodkladyObrazku& z);
// The map as a picture of its own, W x H.
TDuvodObrazku VykresliMapuObrazku(QImage& cil, int W, int H, const TVolbyObrazku& v, const TPodkladyObrazku& z);
// A web page's pictures of `trasa` over the sources of z (its route replaced): the profile with
// automatic axes and the web address, and the map of the route alone with the margin `okraj` and
// no GPS records; a null image when nothing was drawn.
QImage ProfilStranky(TPodkladyObrazku z, const TTrasa& trasa, int sirka, int vyska);
QImage MapaStranky(TPodkladyObrazku z, const TTrasa& trasa, TOblast& oblast, int sirka, int vyska, int okraj);
// The composite: the map and the profile strip by the position; one full-size picture.
TDuvodObrazku VykresliMapuAProfil(QImage& cil, const TVolbyObrazku& v, const TPodkladyObrazku& z);
// Copies the profile strip into its place of the W x H composite: above or below as it stands,
// left or right turned a quarter clockwise ((x, y) to (W - 1 - y, x) at the right, (P - 1 - y, x)
// at the left). Nothing lands outside the picture or outside the strip's own P-wide place. The
// progress bar moves after every source row from where it stands towards 100.
void VlozPasProfilu(QImage& cil, const QImage& pas, int poloha, int W, int H, int P, TPrubeh* prubeh);
// The statistics rows on a W x (rows x row height) background: each row's image at (5, y), its
// caption in bold after the image list, its first value at W / 2.
void VykresliStatistiku(QPainter& p, const std::vector<platform::TRadek>& radky, const TSeznamObrazku* obrazky,
                        int W, int vyskaRadku, const QFont& font, TColor barvaPisma, TColor pozadi);
TDuvodObrazku VykresliObrazekStatistiky(QImage& cil, const TVolbyObrazku& v, const TPodkladyObrazku& z);

// One page by its code (StrankaProfil .. StrankaRychlost) with the options.
TDuvodObrazku VykresliStrankuObrazku(int stranka, QImage& cil, const TVolbyObrazku& v, const TPodkladyObrazku& z);

// The saving rule: a name whose first ".jpg" (any case) ends it is JPEG; else one whose first
// ".bmp" ends it is BMP; anything else is BMP with ".bmp" appended.
std::filesystem::path SouborObrazku(const std::filesystem::path& nazev, bool& jpeg);

struct TUlozeniObrazku {
    bool Ok = false;
    bool Jpeg = false;
    std::filesystem::path Soubor; // the name written (or meant to be)
    std::string Chyba;            // UTF-8, why it was not written
};
// Saves by the rule, atomically (an older file stays when writing fails); JPEG at the quality. A
// picture moved in is converted for the encoder in place instead of being copied.
TUlozeniObrazku UlozObrazek(QImage obrazek, const std::filesystem::path& nazev, int kvalita);
