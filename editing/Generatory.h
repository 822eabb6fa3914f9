// The maintainer's generators: lists of places and media for the map's web site as CSV, SQL and
// script-variable text, the media and photo files of all areas, and the tourist stamps loaded into
// every area. They write into one output folder (a setting, never a fixed drive), every file name
// taken from area data made safe first. The generators that draw pictures are in
// publishing/GeneratoryObrazku.h.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

class TOblast;
class THlavickaOblasti;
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
