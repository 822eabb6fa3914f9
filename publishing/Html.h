// The pieces every web page of the program is made of: the look of the pages, the page head with
// its style sheet, HTML-safe texts and links, tables of the lists with their pictograms, and the
// picture saver.
#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Grafika.h"
#include "platform/Radek.h"

class QImage;
class TSeznamObrazku;

// The look of the pages (the appearance dialog's settings), with their values at the first start.
struct TVzhledStranky {
    TColor BarvaPlochy = 0xF8EBBC;
    TColor BarvaOhraniceni = 0x000000;
    TColor BarvaPozadi = 0x826606;
    TColor BarvaTabulek = 0xFFFCF1;
    TColor BarvaHlavicek = 0xE8CB4C;
    bool PevnaSirka = true;
    int SirkaPlochy = 770;
    bool CentrovatPlochu = true;
    bool CentrovatObsah = true;
    bool NazevTrasy = true;  // the title heading is written
    bool NazvyCasti = true;  // the section headings are written
    // Title, section headings, basic text, trip names: size in points, font, colour.
    int Velikost1 = 16, Velikost2 = 12, Velikost3 = 8, Velikost4 = 10;
    std::string Font1 = "verdana", Font2 = "verdana", Font3 = "arial", Font4 = "verdana";
    TColor Barva1 = 0, Barva2 = 0, Barva3 = 0, Barva4 = 0;
    TColor Odkazy = 0x826606, OdkazyVysvicene = 0x000000, OdkazyNavstivene = 0x826606;
    bool Bmp = false;        // pictures as BMP, else JPEG
    int Komprese = 80;       // JPEG quality
    bool StejnyNazev = false; // the picture folder is named like the page
    std::string Adresar = "Obrazky";
};

// Six upper-case hexadecimal digits RRGGBB of a colour whose red is its lowest byte.
std::string PrevedBarvuNaHex(TColor barva);

// A text for HTML, in text and attribute values alike: & < > " ' as entities; any other text
// comes out unchanged (windows-1250 or UTF-8 bytes pass as they are).
std::string EscapujHtml(std::string_view text);

// A relative path for href and src: every byte but letters, digits and "-._~/" percent-encoded,
// so '#', '%', '?' and blanks in file names stay part of the name.
std::string OdkazNaSoubor(std::string_view cesta);

// The page head from the document type to "</head>" and an empty line: the character set
// windows-1250, the style sheet of the look, the title escaped. Lines end with CR LF.
std::string HlavickaStranky(const TVzhledStranky& vzhled, const std::string& titulek);

// Saves a picture as BMP or as JPEG of the look's quality, whatever the name's extension; with
// `prepsat` false an existing file is kept. False with the reason (UTF-8) when it cannot be saved.
bool UlozObrazekStranky(const std::filesystem::path& soubor, const QImage& obrazek, bool prepsat,
                        const TVzhledStranky& vzhled, std::string* chyba = nullptr);

// A list as a table.
enum class TZarovnani { Vlevo, Vpravo, Nastred };
struct TSloupecTabulky {
    std::string Titulek; // windows-1250
    TZarovnani Zarovnani = TZarovnani::Vlevo;
    bool Zapsat = true;  // the column is written
};
struct TTabulkaStranky {
    std::string Jmeno;   // the list's name: "LVItinerar", "LVStatistika", ... (names the pictures)
    std::vector<TSloupecTabulky> Sloupce;
    const std::vector<platform::TRadek>* Radky = nullptr;
    const TSeznamObrazku* Obrazky = nullptr; // the list's pictograms; none: cells without pictures
};
// Where the pictograms go: files in the picture folder (saved once, never overwritten) referred to
// as "./" or, in diary mode, "../" + folder name; or, in e-mail mode, GIF pictures at the base
// address.
struct TPiktogramyStranky {
    bool Email = false;
    bool Denik = false;
    std::string Adresa;                 // e-mail mode: the pictogram folder's address, ending in '/'
    std::filesystem::path Slozka;       // the picture folder on disk
    std::string JmenoSlozky;            // the folder as the page names it
};

// The pictogram's name in e-mail mode for an image of the list.
std::string NazevPiktogramu(const std::string& seznam, int index);

// The table: the header of the written columns, one row per list row filled up with empty cells,
// pictures before the texts. False with the reason (UTF-8) when a pictogram cannot be saved.
bool TabulkaStranky(std::string& out, const TTabulkaStranky& tabulka, const TPiktogramyStranky& piktogramy,
                    const TVzhledStranky& vzhled, std::string* chyba = nullptr);
