// The maintainer's generators: lists of places and media for the map's web site as CSV, SQL and
// script-variable text, the media and photo files of all areas, the tourist stamps loaded into
// every area, the overview bitmaps of the areas, and the profile and map pictures of a folder of
// route files. They write into one output folder (a setting, never a fixed drive), every file
// name taken from area data made safe first.
#pragma once
#include <QImage>
#include <QRect>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Trasa.h"
#include "publishing/HromadnyExport.h"

class TNastaveni;
class TOblast;
class THlavicky;
class THlavickaOblasti;
class TPrubeh;
class TSeznamObrazku;
namespace platform {
class TRegistr;
}

// The settings of the maintainer's tools, section "Prostredi": the output folder
// ("SlozkaGeneratoru", by default "Generovano/" in the user's data folder), the maintainer's name
// and e-mail that "Nastav" writes into the header ("JmenoSpravce", "EmailSpravce"), and the stamp
// lists loaded into every area ("SouborZnamekCsv", "SouborZnamekXml"), and the folder of route
// files whose pictures are made ("SlozkaTrasGeneratoru", by default "Trasy/" in the output folder).
struct TNastaveniGeneratoru {
    std::filesystem::path Slozka;
    std::filesystem::path SlozkaTras;
    std::string JmenoSpravce; // windows-1250
    std::string EmailSpravce;
    std::filesystem::path ZnamkyCsv;
    std::filesystem::path ZnamkyXml;
};
TNastaveniGeneratoru NactiNastaveniGeneratoru(const platform::TRegistr& registr);

// A text value of the SQL files: between apostrophes, each apostrophe inside doubled.
std::string HodnotaSql(const std::string& text);
// A text value of data.txt: between double quotes, with '"', '\' and '$' escaped by a backslash,
// so a script reading the file takes the value as it stands.
std::string HodnotaSkriptu(const std::string& text);

// "Vygeneruj CSV": appends "ID;name;latitude;longitude;height" and LF per named place.
bool PridejMistaDoCsv(TOblast& oblast, const std::filesystem::path& soubor);

// "Vygeneruj seznam míst": slozka/mista<base>.txt, one SQL statement inserting every named place
// (name, area number); names with an apostrophe are left out and returned in `vynechane`. The
// statement ends with ';', so the file runs as it stands. False when the file cannot be written.
bool ZapisSeznamMist(TOblast& oblast, const std::filesystem::path& slozka, std::vector<std::string>& vynechane);

// One area of "Vygeneruj info o oblastech": its header and the last-write date of its area file.
struct TInfoOblasti {
    const THlavickaOblasti* Hlavicka = nullptr;
    std::string Datum; // d.m.yyyy
};
// "Vygeneruj info o oblastech": slozka/data.txt with the script assignments of every area in the
// given order.
bool ZapisInfoOOblastech(const std::vector<TInfoOblasti>& oblasti, const std::filesystem::path& slozka);
// The date of a file's last write as d.m.yyyy (local time), empty when it has none.
std::string DatumSouboru(const std::filesystem::path& soubor);

// Media items the web site keeps no file of.
bool JeVynechaneMedium(const std::string& nazev);

// "Vygeneruj média všech map" for one area: its places' photos (kind 1), texts and rich texts
// into slozka/Media/ as place-item.jpg|txt|rtf, and their rows appended to `sql` (without the
// statement's head or end). How many files were written.
int ZapisMediaOblasti(TOblast& oblast, const std::filesystem::path& slozka, std::string& sql);
// The statement around the rows: the head line, the rows with the last one ended by ';'.
std::string PrikazMedii(const std::string& radky);

// "Vygeneruj všechny fotky" for one area: every photo of its places (kinds 1 and 4) into
// slozka/Fotky/<area ID>/ under its safe name with ".jpg" added when it lacks it.
int ZapisFotkyOblasti(TOblast& oblast, const std::filesystem::path& slozka);

// "Načti do všech oblastí TZ": for every catalogue area from the second on, the CSV list into an
// area of country 1 and the XML list into one of country 2, each area saved into `mapy`. The
// areas that could not be read or saved, by file base name.
std::vector<std::string> NactiZnamkyDoVsechOblasti(const std::vector<std::string>& zaklady,
                                                  const std::filesystem::path& mapy,
                                                  const TNastaveniGeneratoru& nastaveni);

// "Vygeneruj média všech map" over the catalogue: media.sql and the media files.
std::vector<std::string> ZapisMediaVsechOblasti(const std::vector<std::string>& zaklady,
                                               const std::filesystem::path& mapy, const std::filesystem::path& slozka);

// "Vygeneruj celkovou mapu". The rectangle of an area's box on the overview of its country (1 or
// 2) of the given size, scaled so that the country's preset box fills the picture; edges
// truncated as the area-choice dialog places them.
QRect ObdelnikNaPrehledu(const THlavickaOblasti& h, int stat, QSize velikost);
// The overview of country `stat`: `podklad` with the box of every catalogue area of the country
// drawn on it, then each area's file base name written into its box.
QImage CelkovaMapa(const QImage& podklad, int stat, const THlavicky& katalog);
// Both overviews as BMP in the folder: mapacr.bmp (country 1) and mapasr.bmp (country 2). False
// with the reason (UTF-8) when one cannot be written.
bool ZapisCelkoveMapy(const THlavicky& katalog, const QImage& podkladCR, const QImage& podkladSR,
                      const std::filesystem::path& slozka, std::string& chyba);

// "Vygeneruj mapy a profily". The pictures' sizes, and the map's margin by the route's name: 250
// for the routes "1" and "2", which show a whole region, 50 for any other.
inline constexpr int SirkaProfiluGeneratoru = 1299, VyskaProfiluGeneratoru = 352;
inline constexpr int SirkaMapyGeneratoru = 1382, VyskaMapyGeneratoru = 709;
int OkrajMapyGeneratoru(const std::string& nazevTrasy);
// The settings the pictures are drawn with: the given ones with the hiking and cycle trails of
// the profile and the map and the map's scale bar switched off. A copy for the run: the program's
// settings stay as they are and nothing is saved.
TNastaveni NastaveniMapAProfilu(const TNastaveni& nastaveni);
// Every route file "*.t" of the folder in name order: "<name> - profil.jpg" (1299 x 352) and
// "<name> - mapa.jpg" (1382 x 709) written beside it as JPEG of quality 100, the areas each file
// needs read from the map folder. The counts and reasons as the batch picture export gives them.
TVysledekHromadnehoExportu ZapisMapyAProfily(const std::filesystem::path& slozkaTras,
                                             const std::filesystem::path& slozkaMap, const TNastaveni& nastaveni,
                                             const TSeznamObrazku* obrazky, TPrubeh* prubeh);
