// Program-wide constant texts and the name tables of the codes stored in the program's files
// (place, path, marking and object kinds, months, weather and more), with TNazvyKonstant, the
// replaceable copy of all twenty-one tables that the windows show names from.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

// Program-wide texts. Every text here is plain ASCII, so it reads the same in windows-1250.
inline constexpr std::string_view NazevProgramu = "Sordana";
inline constexpr std::string_view VerzeProgramu = "2.52";
// The settings store: organisation and application of QSettings (one group per section).
inline constexpr std::string_view OrganizaceNastaveni = "Ostriva Software";
inline constexpr std::string_view AplikaceNastaveni = "Sordana";
// Folder of the program's data below the per-user and all-users data folders.
inline constexpr std::string_view DatovaSlozka = "Ostriva Software/Sordana/";
// Extension of an area's file of stored routes.
inline constexpr std::string_view PriponaSouboruTras = ".trt";
// The program's web site (the help menu opens its pages; exported files name its host).
inline constexpr std::string_view AdresaWebu = "https://www.sordana.example/";
inline constexpr std::string_view HostWebu = "www.sordana.example";

// Number of entries of each table; a code is valid from 0 to the count less one.
inline constexpr int PocetStatistiky = 12;
inline constexpr int PocetTistenehoSloupce = 10;
inline constexpr int PocetTypuCesty = 12;
inline constexpr int PocetZnaceniPesi = 13;
inline constexpr int PocetZnaceniCyklo = 13;
inline constexpr int PocetZnaceniLyze = 11;
inline constexpr int PocetNarocnostiTrasy = 4;
inline constexpr int PocetTypuTrasy = 4;
inline constexpr int PocetTypuMista = 97;
inline constexpr int PocetTypuEntity = 3;
inline constexpr int PocetPlosneEntity = 22;
inline constexpr int PocetLinioveEntity = 15;
inline constexpr int PocetPocasi = 8;
inline constexpr int PocetVetru = 6;
inline constexpr int PocetSpecialniCesty = 3;
inline constexpr int PocetPolohySvu = 4;
inline constexpr int PocetOddiluHtml = 6;
inline constexpr int PocetMesice = 12;
inline constexpr int PocetGrafuStatistiky = 10;
inline constexpr int PocetZapisuPolohy = 3;
inline constexpr int PocetTypuProfilu = 2;

// One table of names indexed by code. Its length is fixed when it is made; codes come from files,
// so reading an unknown code gives the empty name and writing one changes nothing.
class TTabulkaNazvu {
public:
    explicit TTabulkaNazvu(int pocet) : polozky_(static_cast<std::size_t>(pocet > 0 ? pocet : 0)) {}

    int VratPocet() const { return static_cast<int>(polozky_.size()); }
    bool JeKod(long long kod) const { return kod >= 0 && kod < static_cast<long long>(polozky_.size()); }

    // The name of the code, or the empty text for a code outside the table.
    const std::string& operator[](long long kod) const;
    // Sets the name of the code; false (and nothing changed) for a code outside the table.
    bool Nastav(long long kod, std::string nazev);

    std::vector<std::string>::const_iterator begin() const { return polozky_.begin(); }
    std::vector<std::string>::const_iterator end() const { return polozky_.end(); }
    bool operator==(const TTabulkaNazvu&) const = default;

private:
    std::vector<std::string> polozky_;
};

// All twenty-one name tables. A new object holds empty names; NastavVestavene() gives every entry
// its built-in Czech name, after which a language file may replace entries. The built-in names
// themselves are read through TNazvyKonstant::Vestavene() and never change.
class TNazvyKonstant {
public:
    TTabulkaNazvu NazevStatistiky{PocetStatistiky};             // rows of the route statistics
    TTabulkaNazvu NazevTistenehoSloupce{PocetTistenehoSloupce}; // columns of the printed itinerary
    TTabulkaNazvu NazevTypuCesty{PocetTypuCesty};               // path kinds
    TTabulkaNazvu NazevZnaceniPesi{PocetZnaceniPesi};           // hiking markings (marking type 2)
    TTabulkaNazvu NazevZnaceniCyklo{PocetZnaceniCyklo};         // cycling markings (marking type 1)
    TTabulkaNazvu NazevZnaceniLyze{PocetZnaceniLyze};           // ski markings (marking type 3)
    TTabulkaNazvu NazevNarocnostiTrasy{PocetNarocnostiTrasy};   // difficulty of a route or trip
    TTabulkaNazvu NazevTypuTrasy{PocetTypuTrasy};               // kind of trip by bicycle type
    TTabulkaNazvu NazevTypuMista{PocetTypuMista};               // place kinds
    TTabulkaNazvu NazevTypuEntity{PocetTypuEntity};             // map object types
    TTabulkaNazvu NazevPlosneEntity{PocetPlosneEntity};         // surface object kinds
    TTabulkaNazvu NazevLinioveEntity{PocetLinioveEntity};       // line object kinds
    TTabulkaNazvu NazevPocasi{PocetPocasi};                     // weather of a trip
    TTabulkaNazvu NazevVetru{PocetVetru};                       // wind of a trip
    TTabulkaNazvu NazevSpecialniCesty{PocetSpecialniCesty};     // special path kinds
    TTabulkaNazvu NazevPolohySvu{PocetPolohySvu};               // sides of a neighbouring area (S, J, Z, V)
    TTabulkaNazvu NazevOddiluHtml{PocetOddiluHtml};             // sections of a route's web page
    TTabulkaNazvu NazevMesice{PocetMesice};                     // months, January first
    TTabulkaNazvu NazevGrafuStatistiky{PocetGrafuStatistiky};   // quantities of the diary charts
    TTabulkaNazvu NazevZapisuPolohy{PocetZapisuPolohy};         // coordinate notations 0, 1, 2
    TTabulkaNazvu NazevTypuProfilu{PocetTypuProfilu};           // profile kinds: height, speed

    // The built-in Czech names, filled once.
    static const TNazvyKonstant& Vestavene();

    // Every entry of every table back to its built-in Czech name.
    void NastavVestavene();

    // A table with its section name in a language file.
    struct TTabulka {
        std::string_view Sekce;
        TTabulkaNazvu* Tabulka;
    };
    struct TTabulkaKonst {
        std::string_view Sekce;
        const TTabulkaNazvu* Tabulka;
    };
    // The tables in the order a language file lists them.
    std::array<TTabulka, 21> Tabulky();
    std::array<TTabulkaKonst, 21> Tabulky() const;
    // The table of a language-file section, or null for an unknown section.
    TTabulkaNazvu* NajdiTabulku(std::string_view sekce);
    const TTabulkaNazvu* NajdiTabulku(std::string_view sekce) const;

    bool operator==(const TNazvyKonstant&) const = default;
};
