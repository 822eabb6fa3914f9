// The area header (THlavickaOblasti) with its neighbour list, and the whole area (TOblast) with
// its area file and media file: loading into one linked graph, header-only reading, merging
// another area file, and saving with backups.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Data.h"
#include "model/Tridy.h"

class TUzel;
class THrana;
class TEntita;
class TUkazateleNaUzly;
class TUkazateleNaHrany;
class TUkazateleNaData;
class TUkazateleNaEntity;
class TUkazateleNaTrasy;
class TTrasa;
class TNazvyKonstant;
class THlavickaOblasti;
namespace platform {
class TRadek;
}

// The progress bar a long operation moves. The window that shows it adapts its widget to this;
// the model only reads and sets the position.
class TPrubeh {
public:
    virtual ~TPrubeh() = default;
    virtual int Pozice() const = 0;
    virtual void NastavPozici(int pozice) = 0;
};

// Outcome of an operation on area files: Chyba is empty on success, otherwise it says what went
// wrong (windows-1250, for the message box).
struct TVysledekOblasti {
    bool Otevreno = true; // false when the file could not be opened at all
    std::string Chyba;
    bool Ok() const { return Otevreno && Chyba.empty(); }
    explicit operator bool() const { return Ok(); }
};

// Outcome of loading an area file; a separate route file carries its route records after the
// route-section type byte 5, which the loader does not read itself.
struct TVysledekNacteni : TVysledekOblasti {
    static constexpr std::size_t kBezTras = static_cast<std::size_t>(-1);
    // Offset of the first byte after the type byte 5 in the file's bytes, kBezTras when the
    // file has no route section.
    std::size_t UsekTras = kBezTras;
};

// One neighbouring area: on which side it lies (0 north, 1 south, 2 west, 3 east) and its ID.
struct TSpojOblast {
    int32_t Poloha = 0;
    int32_t IDOblasti = -1;
    bool Priznak = false;
    // Never stored and never read here; kept for callers that want them.
    int32_t Dalsi1 = -1;
    int32_t Dalsi2 = 0;
    int32_t Dalsi3 = 0;

    // Caption: the name of the area with this ID among `hlavicky`, else the ID; one sub-item,
    // the side's name; data this entry.
    void ZobrazVSeznamu(platform::TRadek& radek, const TNazvyKonstant& nazvy,
                        std::span<THlavickaOblasti* const> hlavicky);
};

// The owned list of neighbours, with its text form "5S1;123V0;".
class TSpojOblasti {
public:
    TSpojOblasti() = default;
    TSpojOblasti(const TSpojOblasti&) = delete;
    TSpojOblasti& operator=(const TSpojOblasti&) = delete;

    int VratPocet() const { return static_cast<int>(spoje_.size()); }
    // Entry i counted from 0, null outside the list.
    TSpojOblast* VratPolozku(int i) const;
    // Takes ownership.
    void Pridej(TSpojOblast* spoj);
    // Removes and deletes the entry; nothing when the list does not hold it.
    void Odstran(const TSpojOblast* spoj)
    {
        std::erase_if(spoje_, [spoj](const std::unique_ptr<TSpojOblast>& s) { return s.get() == spoj; });
    }
    void SmazVse() { spoje_.clear(); }

    std::string PrevedNaText() const;
    // Replaces the list by the entries of the text. False at the first entry whose first three
    // characters (padded on the left to five) are not a number; the entries before it stay.
    bool NactiZTextu(std::string_view text);

private:
    std::vector<std::unique_ptr<TSpojOblast>> spoje_;
};

// What the catalogue knows of an area without loading it: its number, names, country, box,
// counts and neighbours. The base's ID is the area number, Text its note.
class THlavickaOblasti : public TRozsireneInfo {
public:
    THlavickaOblasti();
    ~THlavickaOblasti() override;
    THlavickaOblasti(const THlavickaOblasti&) = delete;
    THlavickaOblasti& operator=(const THlavickaOblasti&) = delete;

    int32_t Stat = 0;           // country code, 1..11 by VratNazevStatu
    std::string DalsiText;      // kept and written back unchanged
    std::string Soubor;         // file base name (the area number as text); never stored
    std::string Spravce;        // maintainer's name
    std::string EmailSpravce;   // maintainer's e-mail address
    double Zapad = 0;           // smallest longitude
    double Sever = 0;           // largest latitude
    double Vychod = 0;          // largest longitude
    double Jih = 0;             // smallest latitude
    int32_t PocetUzlu = 0;      // counts as recorded in the file
    int32_t PocetHran = 0;
    int32_t PocetLetnichFotek = 0; // media of kind 1
    int32_t PocetFotek = 0;        // media of kind 4
    int32_t PocetTextu = 0;        // media of kinds 2 and 3
    int32_t PocetEntit = 0;
    std::unique_ptr<TSpojOblasti> Sousede;

    void NastavSoubor(const std::string& zaklad) { Soubor = zaklad; }
    // Sets the field of a header record code; false when a number field (or the neighbour text)
    // does not convert. Unknown codes are ignored.
    bool NactiPole(int kod, std::string_view hodnota);
    int VratPocetFotek() const { return PocetFotek; }
    // Country name of the code (windows-1250), empty outside 1..11.
    std::string VratNazevStatu() const;

    // Reads only the header record of slozka/zaklad.obl and sets the file base name. Reading
    // stops at the type byte after the header group. A file that cannot be opened leaves the
    // header as it was (Otevreno false).
    TVysledekOblasti NactiHlavicku(const std::filesystem::path& slozka, const std::string& zaklad);
};

// A whole area in memory. It owns its places, paths, media items, map objects and media stream.
// Its files are named by its file base name, the area number: an empty one, or one that could
// name a file outside the given folder ('/', '\\', ".."), is refused.
class TOblast : public THlavickaOblasti {
public:
    TOblast();
    ~TOblast() override;

    // The media file in memory, null when the area has none.
    std::unique_ptr<TProudDat> Data;
    std::unique_ptr<TUkazateleNaUzly> Uzly;
    std::unique_ptr<TUkazateleNaHrany> Hrany;
    std::unique_ptr<TUkazateleNaData> Media;
    std::unique_ptr<TUkazateleNaEntity> Entity;
    // Legs found by the route search, kept for reuse; empty at first.
    std::unique_ptr<TUkazateleNaTrasy> Mezivysledky;
    // The routes stored with the area (its .trt file, read and written by the route-file code
    // in model/TrasyOblasti.h); null until they are read.
    std::unique_ptr<TUkazateleNaTrasy> Trasy;
    bool ZalohovatOblast = true; // copy saved files into Zaloha/
    bool UkladatReport = true;   // append the journal to the edit file on save
    bool ZalohovatTrasy = true;  // copy the saved route file into Zaloha/
    int IndexReportu = -1;       // last applied journal line, -1 for none
    std::vector<std::string> Report; // the edit journal

    // The route search of one leg over this area with the leg cache Mezivysledky (defined in
    // route/Hledani.cpp, see VyhledejUsek there): null, a leg of the cache (still owned by it)
    // or a new one-path route owned by the caller.
    TTrasa* VyhledejTrasu(TUzel* od, TUzel* k, TUkazateleNaUzly* zakazana, std::span<const bool> typy,
                          std::span<const bool> znaceni, bool jenZnacene, int preference, int sila,
                          bool zakaz, TUkazateleNaHrany* kandidati, bool uzkyRozsah,
                          TPrubeh* prubeh = nullptr, int podil = 0);

    // Loads slozka/Soubor.obl (or `soubor` when given; its header group is then skipped) and,
    // at its end, slozka/Soubor.dat as the media stream. A replacement of the area's own pair that
    // a crash cut short is finished or undone first. `propojit` links IDs into pointers,
    // `uplne` reads the place and path groups. At a route section (type byte 5) it stops: it
    // links when both switches are set, leaves the media stream as it was and reports where
    // the section starts. A malformed file ends loading with an error saying what is wrong; the
    // records read before it stay in the area.
    TVysledekNacteni Nacti(const std::filesystem::path& slozka, bool propojit, bool uplne,
                           const std::filesystem::path& soubor = {}, TPrubeh* prubeh = nullptr,
                           int rozsah = 0);
    // The same over the bytes of an area file already in memory (the media file is loaded from
    // slozka unless a route section was met). `sHlavickou` false skips the header group: the
    // bytes are a separate route file's, and the messages name a route file.
    TVysledekNacteni NactiData(std::string_view data, const std::filesystem::path& slozka,
                               bool propojit, bool uplne, bool sHlavickou, TPrubeh* prubeh = nullptr,
                               int rozsah = 0);

    // Writes slozka/Soubor.obl and slozka/Soubor.dat (empty when the area has no media stream). Both are
    // replaced together (NahradSouboryOblasti in model/Instalace.h): a failure between the two
    // puts the old pair back, a crash is mended at the next opening. With ZalohovatOblast the new
    // files are also copied into slozka/Zaloha/. Any failure, a failed backup included, is
    // reported; the journal is written and emptied only after everything else succeeded.
    TVysledekOblasti Uloz(const std::filesystem::path& slozka);
    // The area file's bytes as Uloz writes them (the bounding box is recomputed first).
    std::string VytvorSoubor();

    // Links path ends and place media by ID; a path with a missing end is deleted. Links made
    // before are undone first, so linking twice gives the same graph.
    void Propoj(TPrubeh* prubeh = nullptr, int rozsah = 0);
    void OdstranPropojeni();

    // Reads slozka/nazev.obl into this area with the IDs of places, paths (and their ends),
    // media items and map objects raised by 3000, then links the whole area.
    TVysledekOblasti PripojOblast(TPrubeh* prubeh, int rozsah, const std::filesystem::path& slozka,
                                  const std::string& nazev);

    void SpocitejOkraje();
    void NastavOkrajeStatu();
    // Highest media ID plus 1; 1 when there is none with a positive ID.
    int ZjistiNoveIDDat() const;

private:
    // `trasy`: the data is a separate route file, and the messages say so.
    TVysledekNacteni nactiSkupiny(std::string_view data, bool uplne, bool sHlavickou, int posun,
                                  TPrubeh* prubeh, int zacatek, int rozsah, bool trasy);
    // Hook of the edit journal: appends the journal to the edit file when keeping edits; the
    // journal's own code fills it in.
    bool ulozReport(const std::filesystem::path& slozka, std::string& chyba);
};
