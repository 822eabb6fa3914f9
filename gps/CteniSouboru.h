// What the GPS readers share beside the heights: reading a file piece by piece through the
// regular-file reader, the readers' messages, the limits a file may reach, and the decoding of
// XML texts (entities, declared encodings).
#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "gps/CteniVysek.h"
#include "gps/GpxCteni.h"
#include "platform/Soubor.h"

// The most points (track and route points and waypoints together) one file may give: about
// 150 bytes each in memory, so a file stays below a few hundred megabytes however it is made.
inline constexpr int MaxBoduSouboru = 1'000'000;
// A KMZ's doc.kml may unpack to this many times the archive's size at most (text deflates well
// below it), and never beyond MaxDocKml bytes.
inline constexpr std::size_t MaxPomerKmz = 200;
inline constexpr std::size_t MaxDocKml = std::size_t(512) << 20;

// The readers' message ids (the GPS window's section of the message catalogue); each text may
// hold one '#', where the argument goes.
namespace zpravy_gps {
inline constexpr const char* NelzeOtevrit = "SouborNelzeOtevrit";
inline constexpr const char* NeniBezny = "NeniBeznySoubor";
inline constexpr const char* NelzeDocist = "SouborNelzeDocist";
inline constexpr const char* NeniCislo = "NeplatneCislo";
inline constexpr const char* NeniDatum = "NeplatneDatum";
inline constexpr const char* NeniCas = "NeplatnyCas";
inline constexpr const char* NeniNtice = "NeplatneSouradnice";
inline constexpr const char* NeniGpx = "NeniGpx";
inline constexpr const char* KonecVTracku = "KonecVTracku";
inline constexpr const char* KonecVTrase = "KonecVTrase";
inline constexpr const char* KonecVeWaypointu = "KonecVeWaypointu";
inline constexpr const char* KonecVGpx = "KonecVGpx";
inline constexpr const char* PrilisBodu = "PrilisMnohoBodu";
inline constexpr const char* NeniKmz = "NeniKmz";
inline constexpr const char* BezDocKml = "KmzBezDocKml";
inline constexpr const char* PoskozenyKmz = "KmzPoskozeny";
inline constexpr const char* VelkyDocKml = "KmzPrilisVelky";
} // namespace zpravy_gps

// One message of the list: its id and its English text, as the maintainer command prints it.
struct TTextChybyGps {
    std::string_view Id;
    std::string_view Anglicky;
};
// Every message the readers give, in a fixed order.
const TTextChybyGps* ChybyCteniGps(std::size_t& pocet);

// The English text of a reader's message: its text with the argument in place of '#'.
std::string AnglickyTextChyby(const TZpravaCteni& z);

// The start of a text quoted in a message: at most 40 bytes, cut before a UTF-8 sequence that
// would not fit, then "...", so a huge number in a file cannot make a huge message.
std::string Vynatek(std::string_view text);

// A scanner's error: the message and its English text together, the first one set kept.
struct TChybaCtecky {
    std::string Chyba; // English
    TZpravaCteni Zprava;

    // Sets the message (the argument cut to an excerpt) and returns false, for `return Selze(..)`.
    bool Selze(const char* id, std::string_view argument = {});
    // The number of a text (blanks around it allowed) into `cil`; false with the message when it
    // is none.
    bool Cislo(std::string_view text, double& cil);
};

// The encodings a file may declare; UTF-8 when it declares none or one not listed.
enum class TKodovaniXml { Utf8, Cp1250, Iso88592 };
// The encoding named in an XML declaration's text ("?xml version=... encoding=...").
TKodovaniXml KodovaniDeklarace(std::string_view deklarace);
// The encoding of a name (compared without regard to case).
TKodovaniXml KodovaniPodleJmena(std::string_view jmeno);

// The five predefined entities and numeric character references decoded (into UTF-8); any other
// '&' stays as written.
std::string DekodujEntity(std::string_view utf8);
// A text of the file in its encoding, entities decoded, as windows-1250.
std::string TextXmlNaCp1250(std::string_view text, TKodovaniXml kodovani);

// Whether a position lies on the globe: latitude in [-90, 90], longitude in [-180, 180].
inline bool PlatnaPoloha(double sirka, double delka)
{
    return sirka >= -90 && sirka <= 90 && delka >= -180 && delka <= 180;
}

// Opens the file for a reader through the regular-file reader: when it opens, marks it opened
// and empties the lists; else the reason is in the result and the lists stay as they were.
bool OtevriKCteni(TGpx& gpx, platform::TBeznySoubor& soubor, const std::filesystem::path& cesta, TVysledekGpx& r);

// The rest of the open file appended to `obsah`; false when it cannot be read to its end.
bool PrectiCely(platform::TBeznySoubor& soubor, std::string& obsah);

// Feeds the file's bytes to `znak` until it returns false or the file ends: 1 at the end, 0 when
// `znak` stopped, -1 when the file could not be read to its end. A template, so that the call
// per byte is inlined.
template <class TZnak>
int PodejBajty(platform::TBeznySoubor& soubor, TZnak&& znak)
{
    static constexpr std::size_t kBlok = 1 << 16;
    const std::unique_ptr<char[]> blok = std::make_unique<char[]>(kBlok);
    for (;;) {
        const long n = soubor.Cti(blok.get(), kBlok);
        if (n <= 0)
            return n < 0 ? -1 : 1;
        for (long i = 0; i < n; ++i)
            if (!znak(blok[static_cast<std::size_t>(i)]))
                return 0;
    }
}

// The same, false with the reason in `chyba` when the file cannot be read to its end (a false
// from `znak` keeps its own).
template <class TZnak>
bool CtiBajtySouboru(platform::TBeznySoubor& soubor, TZnak&& znak, TChybaCtecky& chyba)
{
    const int k = PodejBajty(soubor, znak);
    return k < 0 ? chyba.Selze(zpravy_gps::NelzeDocist) : k > 0;
}

// Opens the file, empties the lists, feeds the bytes to a scanner made over `gpx` (with Znak,
// Dokonci, Chyba, Zprava, BezPolohy and BezVysky) and completes the heights of what it read.
template <class TCtecka>
TVysledekGpx CtiSouborem(TGpx& gpx, const std::filesystem::path& cesta, const TSluzbaVysek* sluzba)
{
    TVysledekGpx r;
    platform::TBeznySoubor soubor;
    if (!OtevriKCteni(gpx, soubor, cesta, r))
        return r;
    TCtecka ctecka(gpx);
    bool ok = CtiBajtySouboru(soubor, [&](char c) { return ctecka.Znak(c); }, ctecka);
    DokonciCteni(ctecka, ok, sluzba, r);
    r.BezPolohy = ctecka.BezPolohy;
    // The scanner's end (a last line without its line feed) may still refuse.
    if (ok && !ctecka.Zprava.Id.empty())
        r.Chyba = ctecka.Chyba;
    r.Zprava = ctecka.Zprava;
    return r;
}
