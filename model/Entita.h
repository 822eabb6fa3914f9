// Map objects (surfaces, lines and labels with their outline), their record and journal forms,
// the object list with a cursor through which an area owns them, and the plain object vector.
#pragma once

#include "model/Kurzor.h"
#include "model/Tridy.h"

#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TNazvyKonstant;
namespace platform {
class TRadek;
}

// Object types.
inline constexpr int TypPlocha = 0; // surface
inline constexpr int TypLinie = 1;  // line
inline constexpr int TypNapis = 2;  // label

// How the map shows an object's name; 0 means not yet set.
inline constexpr int NazevNezobrazovat = 1;   // not shown
inline constexpr int NazevVodorovne = 2;      // horizontally in the middle
inline constexpr int NazevRotovany = 3;       // rotated along the line

class TEntita : public TZakladniInfo {
public:
    TEntita();
    ~TEntita() override;
    TEntita(const TEntita&) = delete;
    TEntita& operator=(const TEntita&) = delete;

    std::int32_t Typ = TypPlocha;
    std::int32_t Druh = 0; // surface kind 0..21 or line kind 0..14; nothing for a label
    std::int32_t ZobrazeniNazvu = 0;
    std::unique_ptr<TBody> Body; // outline, line or anchor points (longitude, latitude); never null

    // Default name display of a type and kind: surfaces 2 for kinds 3, 4, 16, 20 and 21 and 1 for
    // the other kinds 0..21; every other type 3 for kinds 0..14. A kind outside those tables has
    // no default and gives 0.
    static int VratVychoziZobrazeniNazvu(int typ, int druh);
    // Gives an object whose name display is 0 the default of its type and kind.
    void DoplnZobrazeniNazvu();

    // Sets the field of one record code: 0 ID, 1 name, 2 type, 3 kind, 4 one point value,
    // 5 text, 6 name display; other codes are ignored. False (nothing changed) when a number does
    // not convert.
    bool NactiPole(int kod, std::string_view hodnota);
    // The object's record: codes 0, 1, 2, 3, 6, the points as code 4 (when there are any) and
    // code 5 closing it with `konec`.
    void UlozZaznam(std::string& vystup, std::uint8_t konec) const;
    // The "ENTITA|" journal line; the points are x;y;x;y.
    std::string PrevedNaText() const;
    // Sets the object from an "ENTITA|" line: the points are replaced, other fields keep their
    // values unless the line sets them. False at the first value that does not convert; the
    // fields before it stay set.
    bool NactiZTextu(std::string_view radek);

    // The name, or the ID in parentheses when the name is empty.
    std::string VratNazev() const;
    // The surface or line kind's name; empty for labels, other types and unknown kinds.
    std::string VratNazevDruhu(const TNazvyKonstant* nazvy) const;
    // Caption the display name; sub-items ID, type name, kind name, number of points, text;
    // data this object.
    void ZobrazVSeznamu(platform::TRadek& radek, const TNazvyKonstant* nazvy);

    // smer false copies this object into jina, true copies jina into this one: points (replaced
    // by a copy), type, kind, text, ID, name display and name.
    void Kopiruj(TEntita* jina, bool smer);
    // A new object (owned by the caller) filled from this one.
    TEntita* VytvorKopii() const;

private:
    static void kopiruj(const TEntita& z, TEntita& do_);
};

// A list of map objects with a cursor. Only Smaz and SmazVse delete objects; destroying the list
// frees the list alone.
class TUkazateleNaEntity {
public:
    TUkazateleNaEntity() = default;
    TUkazateleNaEntity(const TUkazateleNaEntity&) = delete;
    TUkazateleNaEntity& operator=(const TUkazateleNaEntity&) = delete;

    TEntita* VratPrvni();
    TEntita* VratDalsi();
    TEntita* VratPredchozi();
    TEntita* VratAktualni() const;
    int VratPocet() const { return static_cast<int>(entity_.size()); }
    // The entries in list order, for a walk that leaves the cursor alone.
    std::span<TEntita* const> Polozky() const { return entity_; }

    void Pridej(TEntita* entita) { entity_.push_back(entita); }
    // Appends the entries of `zdroj` in their order and leaves it empty; the ownership that Smaz
    // and SmazVse give goes with them.
    void PrevezmiVse(TUkazateleNaEntity& zdroj) { kurzor_.PripojVse(zdroj.kurzor_); }
    // Takes out, without deleting, every entry for which pryc(entry) is true (asked once per
    // entry, in list order), in one pass; how many went.
    template <class Pred>
    int OdstranKdyz(Pred pryc)
    {
        return kurzor_.OdstranKdyz(pryc);
    }
    // Removes the last element without deleting it.
    void OdstranPosledni();
    // Removes every element equal to the pointer, then deletes the object once (also one that was
    // not in the list); nothing for null.
    void Smaz(TEntita* entita);
    // Deletes every object from the last element to the first, each pointer once.
    void SmazVse();
    // The first object with the ID, with the cursor on it; null and the cursor unset when none.
    TEntita* NajdiPodleID(std::int32_t id);
    // The highest ID, walking from the first element until the first null one; -1 when there is
    // none. Leaves the cursor unset.
    std::int32_t ZjistiNejvyssiID();

private:
    std::vector<TEntita*> entity_;
    TKurzorSeznamu<TEntita> kurzor_{entity_};
};

// The objects found near a point of the map; owns nothing.
class TVektorEntit {
public:
    int VratPocet() const { return static_cast<int>(entity_.size()); }
    // Element i counted from 0; null when i is outside the vector.
    TEntita* VratPolozku(int i) const;
    void Pridej(TEntita* entita) { entity_.push_back(entita); }
    void Vyprazdni() { entity_.clear(); }

private:
    std::vector<TEntita*> entity_;
};
