// The XML description of a route: its header, every place and path with pictogram names, the
// places' winter photos and texts (written beside it as files), and the route statistics.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Radek.h"
#include "publishing/ExportObrazku.h"

class TTrasa;
class TOblast;
class TNazvyKonstant;

// The files of one export chosen as `zvoleny`: the XML file (".xml" appended unless the name
// ends with it in any case), its folder, and the base name the pictures are named after.
struct TSouboryXml {
    std::filesystem::path Xml;
    std::filesystem::path Slozka;
    std::string Zaklad;
    std::filesystem::path Profil() const { return Slozka / (Zaklad + "-profil.jpg"); }
    std::filesystem::path Mapa() const { return Slozka / (Zaklad + "-mapa.jpg"); }
};
TSouboryXml SouboryXml(const std::filesystem::path& zvoleny);

// The settings the description follows: automatic itinerary names and the coordinate notation.
struct TVolbyXml {
    bool AutoNazev = true;
    int ZapisPolohy = 0;
};

// The file name a stored media name is written under: the part after the last '\' or '/';
// empty for a name that gives none ("", ".", "..").
std::string JmenoSouboruMedia(const std::string& nazev);

// The description (windows-1250, CR LF, the last "</data>" without a line end). Texts are
// escaped for XML. Media items that give no file name are left out. `media`, when given, gets
// the items the description names, in order, for writing beside it.
std::string XmlTrasy(const TSouboryXml& soubory, const TTrasa& trasa, const std::vector<platform::TRadek>& statistika,
                     const TNazvyKonstant& nazvy, const TVolbyXml& volby, std::vector<const class TData*>* media = nullptr);

// Writes the media files the description names into its folder, then the description itself.
// False with the reason (UTF-8) when a file cannot be written, and that file in `nezapsany`
// when given; the files before it stay.
bool UlozXml(const TSouboryXml& soubory, const TTrasa& trasa, const TOblast& oblast,
             const std::vector<platform::TRadek>& statistika, const TNazvyKonstant& nazvy, const TVolbyXml& volby,
             std::string& chyba, std::filesystem::path* nezapsany = nullptr);

// The two pictures of an export: their sizes, the JPEG quality and the map's margin.
struct TObrazkyXml {
    int SirkaProfilu = 750, VyskaProfilu = 250;
    int SirkaMapy = 750, VyskaMapy = 500;
    int Komprese = 80;
    int OkrajMapy = 10;
};

// What one whole export came to.
struct TVysledekExportuXml {
    bool Ok = false;
    // Why a picture was not drawn (Nakresleno when both were); then nothing is written.
    TDuvodObrazku Duvod = TDuvodObrazku::Nakresleno;
    std::filesystem::path Soubor; // the file that could not be written
    std::string Chyba;            // UTF-8, why
};

// The whole export of the route in `podklady` (its route, area, country and pictograms, the
// settings the pictures follow): both pictures drawn first, so a size that draws nothing writes
// nothing; then the profile and the map saved as JPEG beside the description, then its media
// and the description itself.
TVysledekExportuXml ExportujXml(const TSouboryXml& soubory, const TPodkladyObrazku& podklady, const TObrazkyXml& obrazky,
                                const std::vector<platform::TRadek>& statistika, const TNazvyKonstant& nazvy,
                                const TVolbyXml& volby);
