// The route model: a route header, a route as a walk through the area graph, and lists of routes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Tridy.h"
#include "model/Zaznam.h"

class TUzel;
class THrana;
class TUkazateleNaUzly;
class TUkazateleNaHrany;

// What is known of a route without its places and paths: enough to list the routes of a file.
class THlavickaTrasy : public TRozsireneInfo {
public:
    THlavickaTrasy();
    ~THlavickaTrasy() override;

    double Delka = 0;    // km, sum of the path lengths
    double Stoupani = 0; // m, total ascent
    double Klesani = 0;  // m, total descent
    std::string AdresaZdroje; // where an on-line route was downloaded from
    std::string LokalniKopie; // file name of the downloaded copy of an on-line route

    // Difficulty class 1 easy, 2 medium or 3 hard from the length and the climb; every bound
    // is inclusive.
    int SpocitejNarocnost(double lehkaDelka, double stredniDelka, double lehkeStoupani,
                          double stredniStoupani) const;
};

// A route: the start place, then legs of a path and the place at its far end. The route refers
// to the area's places and paths and never owns them; a null entry stands for a place or a leg
// that could not be found, and makes the route incomplete.
class TTrasa : public THlavickaTrasy {
public:
    TTrasa();
    ~TTrasa() override;
    TTrasa(const TTrasa&) = delete;
    TTrasa& operator=(const TTrasa&) = delete;

    int32_t Narocnost = 0; // 0 unknown, 1 easy, 2 medium, 3 hard
    int32_t TypKola = 0;   // 0 unknown, 1 road, 2 trekking, 3 mountain
    bool Kompletni = true; // every appended place and path is present

    // Owned lists; the places and paths in them belong to the area.
    std::unique_ptr<TUkazateleNaUzly> Uzly;  // start place, then the end place of each leg
    std::unique_ptr<TUkazateleNaHrany> Hrany; // one entry per leg, in travel order
    std::unique_ptr<TBody> Profil;            // distance km, height m, flag set at route places

    // Empties the lists and makes the route complete again; header values stay.
    void Vyprazdni();
    void PridejStart(TUzel* misto);
    void PridejCestu(THrana* cesta, TUzel* cil);
    // Removes the last leg; does nothing on a route without legs.
    void OdeberPosledniUsek();
    // Appends every leg of another route that starts where this one ends.
    void PridejTrasu(const TTrasa& usek);
    // The route travelled backwards (owned by the caller), or null when a one-way path would be
    // travelled against its direction.
    TTrasa* VratOtocenou() const;
    double VratMaxVysku() const;
    double VratMinVysku() const;
    double VratStoupani() const { return Stoupani; }
    double VratKlesani() const { return Klesani; }
    // A new route (owned by the caller) with the header values, and with the lists when asked.
    TTrasa* Kopiruj(bool sSeznamy) const;
    // Appends the route record to the bytes of an open file.
    void Uloz(std::string& soubor) const;
    // Title for captions, exports and printouts: the file name, else the route name, else the
    // first, the last (or the middle, for a loop) named place.
    std::string VratNazev(const std::filesystem::path& souborTrasy) const;

};

// The entries of a route's place and path lists in order, null entries included (a plain cursor
// walk stops at the first null entry). They move the lists' cursors.
std::vector<TUzel*> MistaTrasy(const TTrasa& trasa);
std::vector<THrana*> CestyTrasy(const TTrasa& trasa);

// Headers of every route record of a file, read without resolving places and paths.
class THlavickyTras {
public:
    THlavickyTras() = default;
    ~THlavickyTras();
    THlavickyTras(const THlavickyTras&) = delete;
    THlavickyTras& operator=(const THlavickyTras&) = delete;

    int VratPocet() const { return static_cast<int>(hlavicky_.size()); }
    // Header i counted from 0; null outside the list.
    THlavickaTrasy* VratPolozku(int i) const
    {
        return i >= 0 && i < VratPocet() ? hlavicky_[static_cast<size_t>(i)].get() : nullptr;
    }
    // Appends one header per record of the file; a file that cannot be opened adds nothing.
    // Returns what is wrong with a malformed file (the headers read before it stay), or nothing.
    std::optional<TChybaCteni> Nacti(const std::filesystem::path& soubor);
    void Pridej(std::unique_ptr<THlavickaTrasy> h) { hlavicky_.push_back(std::move(h)); }

private:
    std::vector<std::unique_ptr<THlavickaTrasy>> hlavicky_;
};

// A list of routes with a cursor. The list frees only itself; SmazPodleID, SmazTrasu, SmazPrvni
// and SmazVse delete the routes they remove.
class TUkazateleNaTrasy {
public:
    TUkazateleNaTrasy() = default;
    ~TUkazateleNaTrasy() = default;
    TUkazateleNaTrasy(const TUkazateleNaTrasy&) = delete;
    TUkazateleNaTrasy& operator=(const TUkazateleNaTrasy&) = delete;

    TTrasa* VratPrvni();
    TTrasa* VratDalsi();
    void Pridej(TTrasa* trasa) { trasy_.push_back(trasa); }
    int VratPocet() const { return static_cast<int>(trasy_.size()); }
    TTrasa* NajdiPodleID(int id);
    void SmazPodleID(const TTrasa* trasa);
    void SmazTrasu(TTrasa* trasa);
    void SmazPrvni();
    void SmazVse();

private:
    std::vector<TTrasa*> trasy_;
    long kurzor_ = -1;
};
