// Places of the area graph (TUzel) with their seams (TSev, TSvy), the place list with a cursor
// (TUkazateleNaUzly) and the plain place vector (TVektorUzlu).
#pragma once
#include "model/Data.h"
#include "model/Kurzor.h"
#include "model/Tridy.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QLocale;
class THrana;
class TNazvyKonstant;
namespace platform {
class TRadek;
}

// The locale whose collation orders place names in every place list: Czech, whatever the user's.
QLocale LokalitaNazvuMist();

// One seam: this place is the same place as place IDUzlu of the neighbouring area IDOblasti.
struct TSev {
    int32_t IDOblasti = 0;
    int32_t IDUzlu = 0;
    // Area that owns the seam, -1 while unknown; filled only by copying, never stored.
    int32_t IDVlastniOblasti = -1;
};

// Owning list of seams; its text form is "area-place;" per seam ("12-345;17-8;").
class TSvy {
public:
    TSvy() = default;
    TSvy(const TSvy&) = delete;
    TSvy& operator=(const TSvy&) = delete;
    TSvy(TSvy&&) noexcept = default;
    TSvy& operator=(TSvy&&) noexcept = default;

    // Deletes every seam, then reads the seam text. Returns false at the first item whose
    // area or place part is not a whole number (also a last item without its ';'); the seams
    // read before it stay.
    bool NactiZTextu(std::string_view text);
    std::string PrevedNaText() const;
    void SmazVse()
    {
        if (svy_)
            svy_->clear();
    }
    // A new list (owned by the caller) with a copy of every seam; a copied seam whose owner
    // area is negative takes idVlastniOblasti.
    TSvy* VytvorKopii(int32_t idVlastniOblasti) const;

    int VratPocet() const { return svy_ ? static_cast<int>(svy_->size()) : 0; }
    // Seam i counted from 0, null when out of range.
    TSev* VratPolozku(int i) const;
    // Takes ownership.
    void Pridej(TSev* sev);
    // Deletes seam i counted from 0; nothing outside the list.
    void Odstran(int i);
    // Removes and deletes the seam; nothing when the list does not hold it.
    void Odstran(const TSev* sev)
    {
        if (svy_)
            std::erase_if(*svy_, [sev](const std::unique_ptr<TSev>& s) { return s.get() == sev; });
    }

private:
    using Seznam = std::vector<std::unique_ptr<TSev>>;
    // Only places on an area's border have seams: the vector is made at the first seam, and the
    // list is one word until then.
    Seznam& zapis()
    {
        if (!svy_)
            svy_ = std::make_unique<Seznam>();
        return *svy_;
    }
    std::unique_ptr<Seznam> svy_;
};

// A place: a node of the graph with its position, kind, paths, media and seams.
class TUzel : public TRozsireneInfo {
public:
    TUzel();
    ~TUzel() override;
    TUzel(const TUzel&) = delete;
    TUzel& operator=(const TUzel&) = delete;

    // The place's photos and texts; the list is owned, the items belong to the area.
    TVlozeny<TUkazateleNaData> Media;
    TRetezec KratkaPoznamka;
    TRetezec Text13;
    // (Members are ordered so that no padding falls between them: every area holds many places.)
    int32_t Dulezitost = 5;
    int32_t Druh = 0;
    double Vyska = 0;
    double ZemDelka = 0; // x, degrees east
    double ZemSirka = 0; // y, degrees north
    TRetezec IDCertifikace;
    TRetezec Text15;
    TVlozeny<TSvy> Svy;
    bool Priznak10 = false;
    bool ZobrazovatVysku = false;

    // Working fields of the route search; never stored, journalled or copied.
    bool Navstiven = false;
    // Number of the place in the route search's copy of its area's graph, as the search last made it.
    std::int32_t PoradiHledani = -1;
    double Vzdalenost = 0;
    TUzel* PredchoziUzel = nullptr;
    THrana* PredchoziHrana = nullptr;

    int VratPocetHran() const { return static_cast<int>(hrany_.size()); }
    // Path i, 1 to the count; null outside that range.
    THrana* VratHranu(int i) const;
    void PridejHranu(THrana* hrana);
    // Room for n paths in all, so that adding up to that many allocates nothing more.
    void RezervujHrany(std::size_t n) { hrany_.reserve(n); }
    void OdstranHranu(THrana* hrana);
    void OdstranVsechnyHrany();
    const std::vector<THrana*>& Hrany() const { return hrany_; }

    // The name, or "(ID)" for a nameless place.
    std::string VratNazev() const;
    // The same without building a string: the name, or "(ID)" written into `misto`.
    using TMistoNazvu = std::array<char, 16>;
    std::string_view VratNazev(TMistoNazvu& misto) const;
    // The short note, else the text, with its first letter upper-cased.
    std::string VratPopis() const;
    std::string VratSouradniciText(bool sirka, int zapis) const;
    void ZobrazVSeznamu(platform::TRadek& radek, const TNazvyKonstant& nazvy) const;
    // The place-kind name of this place, or the unknown-kind name for a code outside the table.
    std::string VratNazevDruhu(const TNazvyKonstant& nazvy) const;

    // Sets the field of one record code (one call per item of a list field). Returns false when
    // a number field or a seam item does not convert; codes above 15 are ignored.
    bool NactiPole(int kod, std::string_view hodnota);
    // Writes the place record, its last field closed by konec (0x01 or 0x00).
    void UlozDoSouboru(std::string& vystup, std::uint8_t konec) const;
    // The "UZEL|" journal line: sixteen fields, each closed by '|'.
    std::string PrevedNaText() const;
    // Sets the place from a "UZEL|" line; media names are looked up in media (may be null).
    // Returns false when a field did not convert; the fields before it stay set.
    bool NactiZTextu(const std::string& radek, const TUkazateleNaData* media);

    // smer true: jiny is copied into this place; false: this place into jiny.
    void Kopiruj(TUzel* jiny, bool smer, int32_t idVlastniOblasti);
    TUzel* VytvorKopii(int32_t idVlastniOblasti) const;

    bool JeSkrytyDruh() const;

    // Automatic name: the name, or "a x b" from the first two differently named paths of a
    // place with three or more paths, or "(ID)" / "" by sID.
    std::string VratAutoNazev(bool sID) const;
    std::string VratTextItinerare(const THrana* prijezd, const THrana* odjezd, const TNazvyKonstant& nazvy) const;

private:
    std::vector<THrana*> hrany_;
};

// List of places with a cursor; it owns its places only through Smaz and SmazVse.
class TUkazateleNaUzly {
public:
    TUkazateleNaUzly() = default;
    TUkazateleNaUzly(const TUkazateleNaUzly&) = delete;
    TUkazateleNaUzly& operator=(const TUkazateleNaUzly&) = delete;

    TUzel* VratPrvni();
    TUzel* VratPosledni();
    TUzel* VratDalsi();
    TUzel* VratPredchozi();
    TUzel* VratAktualni() const;
    int VratPocet() const { return static_cast<int>(uzly_.size()); }
    // The entries in list order, for a walk that leaves the cursor alone.
    std::span<TUzel* const> Polozky() const { return uzly_; }

    void Pridej(TUzel* uzel)
    {
        uzly_.push_back(uzel);
        zmeny_ = NovaZmena();
    }
    // Before the first entry whose name sorts after the new one, walking from the end; an equal
    // name goes before the last place of that name. A list in name order is searched by halves.
    void PridejPodleNazvu(TUzel* uzel);
    // The list keeps in mind how far it stands in name order; a place renamed while it stands in
    // the list leaves that out of date, and this makes the next insertion by name check again.
    void ZapomenRazeniPodleNazvu() { podleNazvu_ = 0; }
    void PridejPodleSouradnice(TUzel* uzel, bool sirka);
    // Appends the entries of `zdroj` in their order and leaves it empty; the ownership that Smaz
    // and SmazVse give goes with them. One change on each list rather than one per entry.
    void PrevezmiVse(TUkazateleNaUzly& zdroj);
    // Takes out, without deleting, every entry for which pryc(entry) is true (asked once per
    // entry, in list order), in one pass; how many went.
    template <class Pred>
    int OdstranKdyz(Pred pryc)
    {
        const int pocet = kurzor_.OdstranKdyz(pryc, &podleNazvu_);
        if (pocet > 0)
            zmeny_ = NovaZmena();
        return pocet;
    }
    void OdstranPosledni();
    void Odstran(TUzel* uzel);
    void Smaz(TUzel* uzel);
    void SmazVse();
    TUkazateleNaUzly* VytvorKopii();

    TUzel* NajdiPodleID(int32_t id) const;
    int32_t ZjistiNejvyssiID();
    // Changes whenever an entry is added or removed, to a value no list has shown before (so a
    // list made later at the same address differs too); the route search renumbers on a change.
    std::uint64_t VratZmeny() const { return zmeny_; }
    TUzel* NajdiNejblizsi(double x, double y);
    // Nearest place, other than predchozi and dalsi, that one of its paths lets the route
    // search through (tested without an entry place).
    TUzel* NajdiNejblizsiPruchozi(double x, double y, const TUzel* predchozi, const TUzel* dalsi,
                                  std::span<const bool> typy, std::span<const bool> znaceni, bool jenZnacene);

private:
    static std::uint64_t NovaZmena();
    // Extends the known name order as far as it goes; true when it covers the whole list.
    bool overRazeniPodleNazvu();
    void vloz(std::size_t i, TUzel* uzel);
    std::vector<TUzel*> uzly_;
    TKurzorSeznamu<TUzel> kurzor_{uzly_};
    // The first podleNazvu_ entries were found in name order (when last checked or inserted).
    std::size_t podleNazvu_ = 0;
    std::uint64_t zmeny_ = NovaZmena();
};

// Plain vector of places without ownership.
class TVektorUzlu {
public:
    int VratPocet() const { return static_cast<int>(uzly_.size()); }
    TUzel* VratPolozku(int i) const;
    void Pridej(TUzel* uzel) { uzly_.push_back(uzel); }
    bool Obsahuje(const TUzel* uzel) const;
    void Vyprazdni() { uzly_.clear(); }

private:
    std::vector<TUzel*> uzly_;
};

// Process-wide count of changes to what the route search reads of places and paths: their path
// lists, ends, lengths, kinds, marking lists and coordinates. The methods of TUzel and THrana that
// set those (loading, journal lines, copying, path lists, ends) count by themselves, and so do
// their destructors; code that writes such a field directly must call ZaznamenejZmenuGrafu(),
// since the route search keeps a compact copy of the graph while this count stands still.
std::uint64_t VratZmenyGrafu();
void ZaznamenejZmenuGrafu();
// A change to the values of one path (length, kind, marking lists) or one place (coordinates,
// name) that leaves every path list and end as it was. It moves the same count, and the route
// search updates its copy for just that object instead of making it again.
void ZaznamenejZmenuCesty(const THrana& cesta);
void ZaznamenejZmenuMista(const TUzel& misto);
// One object announced by the two functions above.
struct TZmenaObjektu {
    const void* objekt = nullptr;
    bool cesta = false; // a THrana, else a TUzel
};
// The objects announced by each change after count `od` up to count `po`, in order; false when
// any change in between was of another kind or is no longer remembered (only the latest few are).
bool VratZmenyObjektu(std::uint64_t od, std::uint64_t po, std::vector<TZmenaObjektu>& zmeny);

// The text with its first letter upper-cased by the windows-1250 letters (Czech included).
std::string VelkePrvniPismeno(const std::string& text);

// Weighted distance of the place searches: latitude differences count 1.5 times.
double VzdalenostMista(const TUzel& uzel, double x, double y);
