// The map checker's rules over one area: paths, places, media items and stored routes, each
// finding one row (what, which object, what is wrong and a detail). Texts are windows-1250.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

class TOblast;
class TPrubeh;
class TUzel;

// The five limits of the checker, with the form's defaults and ranges.
struct TLimityKontroly {
    int MaxSklon = 30;       // %
    int MinVyska = 1;        // m
    int MaxVyska = 2500;     // m
    int MaxDelka = 10;       // km
    int MinVzdalenost = 30;  // m between two places
};

// One limit's name (the settings key and the tool's option without "--"), default and range.
struct TRozsahLimitu {
    const char* Klic;
    const char* Volba;
    int TLimityKontroly::*Pole;
    int Vychozi;
    int Nejmene;
    int Nejvice;
};
inline constexpr TRozsahLimitu RozsahyLimitu[5] = {
    {"MaxSklon", "max-slope", &TLimityKontroly::MaxSklon, 30, 0, 100},
    {"MinVyska", "min-height", &TLimityKontroly::MinVyska, 1, -1000, 10000},
    {"MaxVyska", "max-height", &TLimityKontroly::MaxVyska, 2500, -1000, 10000},
    {"MaxDelka", "max-length", &TLimityKontroly::MaxDelka, 10, 0, 50},
    {"MinVzdalenost", "min-distance", &TLimityKontroly::MinVzdalenost, 30, 0, 500},
};

// What a finding points at; the summary row of the place rules points at nothing.
enum class TDruhNalezu { Cesta, Misto, Medium, Trasa, Souhrn };

struct TNalez {
    TDruhNalezu Druh = TDruhNalezu::Souhrn;
    void* Objekt = nullptr; // THrana, TUzel, TData or TTrasa by Druh; null for the summary
    int Obrazek = -1;       // path: 133 + kind, place: its kind, else -1
    std::string IDText;     // "Cesta 12", "Místo 3", "Médium 4", "Trasa 7" or "Místa"
    std::string Nazev;
    std::string Chyba;
    std::string Detail;
};

// The progress bar of a run: each group moves it from where it stands by its share.
struct TPrubehKontroly {
    TPrubeh* Prubeh = nullptr;
    int Podil = 0;
};

// The rule groups, each appending its rows in the order found.
void KontrolaCest(TOblast& oblast, const TLimityKontroly& limity, std::vector<TNalez>& nalezy,
                  TPrubehKontroly prubeh = {});
void KontrolaMist(TOblast& oblast, const TLimityKontroly& limity, std::vector<TNalez>& nalezy,
                  TPrubehKontroly prubeh = {});
void KontrolaMedii(TOblast& oblast, std::vector<TNalez>& nalezy, TPrubehKontroly prubeh = {});
// Loads the area's stored routes from slozka first when they were never read.
void KontrolaTras(TOblast& oblast, const std::filesystem::path& slozka, std::vector<TNalez>& nalezy,
                  TPrubehKontroly prubeh = {});

// All four groups with the shares 30, 20, 40 and 10; the bar ends at 0.
std::vector<TNalez> ZkontrolujOblast(TOblast& oblast, const TLimityKontroly& limity,
                                     const std::filesystem::path& slozka, TPrubeh* prubeh = nullptr);

// For each place in list order, the places closer than `minVzdalenostM` metres, in list order.
// The grid gives the same pairs as comparing every place with every other one.
std::vector<std::pair<const TUzel*, const TUzel*>> PodobnePolohy(const std::vector<const TUzel*>& mista,
                                                                 int minVzdalenostM);
// The same by comparing every place with every other one.
std::vector<std::pair<const TUzel*, const TUzel*>> PodobnePolohyPrimo(const std::vector<const TUzel*>& mista,
                                                                      int minVzdalenostM);

// The list's order of two rows by a column (0 ID text, 1 name, 2 finding, 3 detail): locale-aware,
// case-sensitive text in the user's locale; -1, 0 or 1.
int PorovnejNalezy(const TNalez& a, const TNalez& b, int sloupec);
// Sorts the rows by a column in a direction; equal rows keep their order.
void SeradNalezy(std::vector<TNalez>& nalezy, int sloupec, bool vzestupne);
