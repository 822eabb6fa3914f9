// The byte sources of the editor's import readers: a file, or the member "doc.kml" of a KMZ
// archive decompressed in memory (no file of it is written anywhere).
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "gps/CteniSouboru.h"
#include "gps/CteniVysek.h"
#include "gps/ImportCest.h"
#include "gps/Kml.h"

// An OziExplorer altitude in feet as metres; "-777" stands for none, which is 0.
inline double StopyNaMetry(double stopy) { return stopy == -777 ? 0 : stopy * 0.3048; }

// Feeds the bytes of the regular file to `znak` until it returns false (its reason then in the result's
// Chyba, which `znak` fills through the reference it is given) or the file ends.
template <class TZnak>
TVysledekImportu CtiImport(const std::filesystem::path& soubor, TZnak&& znak)
{
    TVysledekImportu r;
    platform::TBeznySoubor f;
    if (f.Otevri(soubor) != platform::TBeznySoubor::Otevren)
        return r;
    r.Otevreno = true;
    if (PodejBajty(f, znak) < 0)
        r.Chyba = AnglickyTextChyby({zpravy_gps::NelzeDocist, {}});
    return r;
}

// The same over the archive's "doc.kml"; an archive without it counts as opened, with the reason.
template <class TZnak>
TVysledekImportu CtiImportKmz(const std::filesystem::path& soubor, TZnak&& znak)
{
    TVysledekImportu r;
    const std::optional<std::string> kml = PrectiDocKml(soubor, r.Otevreno, r.Chyba);
    if (!kml)
        return r;
    for (const char c : *kml)
        if (!znak(c))
            break;
    return r;
}

// The tags of a KML file as the import readers see them: a tag's whole text, attributes
// included, lower-cased (so a tag with attributes matches no plain name).
class TZnackyKml {
public:
    enum { Text, VeZnacce, KonecZnacky };
    // Text: the byte is outside tags; VeZnacce: it belongs to a tag; KonecZnacky: a tag ended,
    // Znacka() holds it.
    int Znak(char c)
    {
        if (c == '<') {
            vZnacce_ = true;
            znacka_.clear();
            return VeZnacce;
        }
        if (!vZnacce_)
            return Text;
        if (c != '>') {
            znacka_ += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            return VeZnacce;
        }
        vZnacce_ = false;
        return KonecZnacky;
    }
    const std::string& Znacka() const { return znacka_; }

private:
    bool vZnacce_ = false;
    std::string znacka_;
};
