// The message catalogue: its windows and ids, and the built-in Czech texts without a file.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/Ini.h"
#include "platform/Kodovani.h"
#include "settings/Zpravy.h"

// Checks the catalogue in two ways: directly through KatalogZprav and IndexZpravy, and through a
// TZpravyOken, which gives a text only after Nacti has been called. Nacti takes either a null
// pointer, for the built-in Czech texts, or a parsed settings file whose entry is then the one
// returned. Expected texts are written here in UTF-8 while Text returns windows-1250, so results
// are converted before comparing.
TEST(Zpravy, CatalogueHoldsEveryWindowsIdsOnce)
{
    // The number of ids expected per window. Adding or removing a message in the catalogue means
    // changing its window's number here.
    const std::map<std::string, int> cekane = {
        {"Form1", 22}, {"FMisto", 10}, {"FAdmin", 14}, {"FCesta", 12}, {"FObjekt", 4}, {"FTrasa", 7},
        {"FMedia", 3}, {"FDenik", 14}, {"FServis", 10}, {"FVylet", 6}, {"FExportObr", 7}, {"FExportHtml", 12},
        {"FExport", 4}, {"FNast", 2}, {"FOblast", 1}, {"FProfilTvar", 8}, {"FZprava", 4},
        {"FBublinaOblasti", 1}, {"FBublinaHrany", 6}, {"FBublinaUzlu", 1}, {"FRozdeleni", 4},
        {"FAktualizace", 2}, {"FEmail", 5}, {"FGeocaching", 1}, {"FStatistika", 2}, {"FGps", 24}, {"FStopa", 5},
        {"FExportGPX", 2}, {"FHromadnyExport", 6}, {"FZaznam", 1}, {"FPravitko", 5}, {"FKontrolor", 34},
        {"FSrtm", 7}, {"FSrtmHran", 3}
    };
    std::map<std::string, int> pocty;
    std::set<std::string> klice;
    for (const TZpravaKatalogu& z : KatalogZprav()) {
        ++pocty[std::string(z.Okno)];
        EXPECT_TRUE(klice.insert(std::string(z.Okno) + "/" + std::string(z.Id)).second) << z.Okno << "/" << z.Id;
        EXPECT_FALSE(z.CeskyUtf8.empty()) << z.Id;
        // Comparing addresses, not texts, proves that the lookup returns this very entry and not
        // another one with the same wording.
        EXPECT_EQ(&KatalogZprav()[std::size_t(IndexZpravy(z.Okno, z.Id))], &z);
    }
    // Comparing whole maps also catches a window that is missing from either side, not just a
    // wrong count.
    EXPECT_EQ(pocty, cekane);
    EXPECT_EQ(IndexZpravy("Form1", "Neznama"), -1);
    // The id exists, but under Form1, so an id is found only together with its own window.
    EXPECT_EQ(IndexZpravy("FMisto", "UlozitTrasu"), -1);
}

TEST(Zpravy, EmptyUntilLoadedThenTheCzechTexts)
{
    TZpravyOken z;
    EXPECT_EQ(z.Text("Form1", "UlozitTrasu"), "");
    z.Nacti(nullptr);
    // A sample compared character for character, including line breaks and quotes, so a reworded
    // catalogue text must be changed here too.
    const struct {
        const char* okno;
        const char* id;
        const char* text; // UTF-8
    } texty[] = {
        {"Form1", "UlozitTrasu", "Přejete si uložit trasu?"},
        {"Form1", "ChybaTrasy",
         "Otevřená trasa ukazuje na neexistující místa nebo cesty.\nOpravíte ji jednoduše tak, že stisknete "
         "tlačítko 'Hledat', prohlédnete si, zda jste s vyhledanou trasou spokojeni a poté trasu znovu uložíte."},
        {"Form1", "MistaVTrase", "V trase nesmí být dvě stejná místa za sebou (#)."},
        {"FCesta", "StejnaMista", "Cesta nemá správě zvolena krajní místa."},
        {"FExportObr", "ExportUspesny", "Export do obrázku proběhl úpěšně."},
        {"FDenik", "ExportUspesny", "Export deníku proběhl úspěšně."},
        {"FMisto", "ChybnaSirka", "Místo má nepřípustnou zeměpisnou šířku. Zadajte ji v rozsahu od -90° do 90°."},
        {"FMisto", "ChybnyDruh", "Místa tohoto druhu není možno do mapy 'ručně' přidávat."},
        {"FVylet", "ZvolteSoubor", "Zvolte prosím soubor trasy, který se vášeho výletu týká."},
        {"FZprava", "Varovani", "Varování"},
        {"FBublinaHrany", "Dolu", "dolů"},
        {"FStatistika", "Nezobrazovat", "(nezobrazovat)"},
        {"FNast", "Prednastavene", "Veškeré Vaše nastavení bude zapomenuto. Přejete si skutečně nastavit implicitní hodnoty?"},
        {"FOblast", "MaxPocetMap", "Najednou je možno otevřít maximálně 3 mapy."},
    };
    for (const auto& t : texty)
        EXPECT_EQ(platform::cp1250ToUtf8(z.Text(t.okno, t.id)), t.text) << t.okno << "/" << t.id;
    // Every built-in text survives the trip to windows-1250: no character was lost as '?'.
    for (int i = 0; i < PocetZprav; ++i)
        EXPECT_EQ(platform::cp1250ToUtf8(z.Text(i)), KatalogZprav()[std::size_t(i)].CeskyUtf8) << i;
}

TEST(Zpravy, SectionAndIdOfTheFileAreMatchedWithoutCase)
{
    TZpravyOken z;
    // Both names are in lower case here, while the lookup below asks for them in the catalogue's
    // mixed case.
    const platform::TIniSoubor ini = platform::TIniSoubor::ZBajtu("[form1]\nulozittrasu=Save?\n");
    z.Nacti(&ini);
    EXPECT_EQ(z.Text("Form1", "UlozitTrasu"), "Save?");
}
