// Paths of the area graph (THrana): fields, record and journal forms, climb and descent,
// passability, nearest shape segment; the path list with a cursor and the plain path vector.
#pragma once
#include "model/Kurzor.h"
#include "model/Tridy.h"
#include "model/Znaceni.h"

#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TUzel;
class TUkazateleNaUzly;
class TNazvyKonstant;
namespace platform {
class TRadek;
}

// Marking types of a path: 1 cycling, 2 hiking, 3 cross-country ski.
inline constexpr int TypZnaceniCyklo = 1;
inline constexpr int TypZnaceniPesi = 2;
inline constexpr int TypZnaceniLyze = 3;
// Hiking marking "Pěší jednosměrka": the path is one-way from end 1 to end 2.
inline constexpr int DruhPesiJednosmerka = 12;
// Ski marking "Tyčové značení" (pole marking).
inline constexpr int DruhTycoveZnaceni = 10;
// Path kind "Lanovka", never excluded by the only-marked switch.
inline constexpr int TypLanovka = 10;
// Older special kind that stood for the pole marking.
inline constexpr int SpecialniTycove = 3;

class THrana : public TZakladniInfo {
public:
    THrana();
    ~THrana() override;
    THrana(const THrana&) = delete;
    THrana& operator=(const THrana&) = delete;

    // First kind of each marking list, 0 when none.
    int32_t ZnaceniCyklo = 0;
    int32_t ZnaceniPesi = 0;
    int32_t ZnaceniLyze = 0;
    TUzel* Uzel1 = nullptr; // not owned
    TUzel* Uzel2 = nullptr; // not owned
    TRetezec CisloZnaceni;
    TRetezec CislaTras; // marking names, separated by blanks
    TRetezec Text18;
    TRetezec KratkaPoznamka;
    TRetezec Text16;
    int32_t MinutyTam = 0;
    int32_t MinutyZpet = 0;
    TVlastneneBody Profil; // (km from end 1, height m), from end 1 to end 2
    TVlastneneBody Tvar;   // (longitude, latitude) strictly between the end places
    int32_t IDUzlu1 = -1;
    int32_t IDUzlu2 = -1;
    double Delka = 1.0; // km
    int32_t Typ = 0;
    int32_t Specialni = 0; // 0 normal, 1 bridge, 2 tunnel, 3 older form of the pole marking
    TZnaceni SeznamPesi;
    TZnaceni SeznamCyklo;
    TZnaceni SeznamLyze;

    // End place 1 or 2; null for any other index.
    TUzel* VratUzel(int i) const;
    void NastavUzel(int i, TUzel* uzel);
    // Marking kind of type 1, 2 or 3; 0 for any other type.
    int32_t VratZnaceni(int typ) const;
    void NastavZnaceni(int typ, int32_t druh);
    // Marking list of type 1, 2 or 3; null for any other type.
    const TZnaceni* VratSeznamZnaceni(int typ) const;

    std::string VratPoznamku() const;
    std::string VratCislaTras() const { return CislaTras; }
    // The name, or "end 1 -> end 2" by the end places' display names.
    std::string VratNazev() const;

    // Sets the field of one record code (one call per item of a list field). Returns false when
    // a number field does not convert; codes outside 0 to 23 are ignored.
    bool NactiPole(int kod, std::string_view hodnota);
    // Writes the path record, its last field closed by konec (0x01 or 0x00).
    void UlozDoSouboru(std::string& vystup, std::uint8_t konec) const;
    // The "HRANA|" journal line: 24 fields, each closed by '|'.
    std::string PrevedNaText() const;
    // Sets the path from a "HRANA|" line, resolving the end coordinates to the nearest places
    // of uzly (may be null) and attaching the path to them. Returns false when a field did not
    // convert; the fields before it stay set.
    bool NactiZTextu(const std::string& radek, TUkazateleNaUzly* uzly);

    void ZobrazVSeznamu(platform::TRadek& radek) const;

    // smer false: this path is copied into jina; true: jina into this path.
    void Kopiruj(THrana* jina, bool smer);
    THrana* VytvorKopii() const;

    // Point i (1-based) of seznam counted in the direction of travel towards uzel; null when i
    // is out of range.
    TBod* VratBodVeSmeru(int i, TBody& seznam, const TUzel* uzel) const;
    double SpocitejStoupani(const TUzel* uzel) const;
    double SpocitejKlesani(const TUzel* uzel) const;
    // Both at once, travelling towards uzel: the same values as the two above.
    void SpocitejZmenyVysky(const TUzel* uzel, double& stoupani, double& klesani) const;
    // The route search's test: typy is a switch per path kind, znaceni one per ski marking kind.
    bool ZjistiPruchodnost(const TUzel* vstup, std::span<const bool> typy, std::span<const bool> znaceni,
                           bool jenZnacene) const;
    int NajdiNejblizsiUsek(double x, double y) const;

private:
    bool nactiBodovouHodnotu(TBody& seznam, std::string_view hodnota);
};

// List of paths with a cursor; it owns its paths only through Smaz and SmazVse.
class TUkazateleNaHrany {
public:
    TUkazateleNaHrany() = default;
    TUkazateleNaHrany(const TUkazateleNaHrany&) = delete;
    TUkazateleNaHrany& operator=(const TUkazateleNaHrany&) = delete;

    THrana* VratPrvni();
    THrana* VratPosledni();
    THrana* VratDalsi();
    THrana* VratPredchozi();
    THrana* VratAktualni() const;
    int VratPocet() const { return static_cast<int>(hrany_.size()); }

    void Pridej(THrana* hrana) { hrany_.push_back(hrana); }
    // Appends the entries of `zdroj` in their order and leaves it empty; the ownership that Smaz
    // and SmazVse give goes with them.
    void PrevezmiVse(TUkazateleNaHrany& zdroj) { kurzor_.PripojVse(zdroj.kurzor_); }
    // Takes out, without deleting, every entry for which pryc(entry) is true (asked once per
    // entry, in list order), in one pass; how many went.
    template <class Pred>
    int OdstranKdyz(Pred pryc)
    {
        return kurzor_.OdstranKdyz(pryc);
    }
    void OdstranPosledni();
    void Smaz(THrana* hrana);
    void SmazVse();
    THrana* NajdiPodleID(int32_t id) const;
    int32_t ZjistiNejvyssiID(const THrana* vynechana);
    TUkazateleNaHrany* VytvorKopii();

private:
    std::vector<THrana*> hrany_;
    TKurzorSeznamu<THrana> kurzor_{hrany_};
};

// Plain vector of paths without ownership.
class TVektorHran {
public:
    int VratPocet() const { return static_cast<int>(hrany_.size()); }
    THrana* VratPolozku(int i) const;
    bool Obsahuje(const THrana* hrana) const;
    void Pridej(THrana* hrana) { hrany_.push_back(hrana); }
    void Vyprazdni() { hrany_.clear(); }

private:
    std::vector<THrana*> hrany_;
};
