// The batch picture export over route files of generated areas: areas loaded only when the next
// file needs others, older ".tNNN" files, what is skipped and why, the output names joined as
// paths, and a picture that cannot be written stopping the run.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "mapview/Piktogramy.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "platform/Kodovani.h"
#include "publishing/ExportObrazku.h"
#include "publishing/HromadnyExport.h"
#include "settings/Nastaveni.h"
#include "tests/publishing/TrasaObrazku.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Runs THromadnyExport::Spust over generated route files and compares its counters, reasons and
// written files with what the inputs call for. SetUp builds three areas in one maps folder and the
// route files beside it; each test then passes Spust a list of files, the options and a page
// callback. Kreslic() makes the drawing callback, which renders a page, saves it and reports the
// outcome as a TVysledekStranky. The callback also appends the page number to the fixture's
// stranky, so a test can see which pages were asked for and in what order.
class HromadnyExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        mapy = d / "mapy";
        // The areas come first, because the routes saved below belong to them. ASSERT ends SetUp
        // here if an area cannot be made.
        ASSERT_TRUE(a.Vytvor(mapy, 7, 120));
        ASSERT_TRUE(b.Vytvor(mapy, 8, 120, 8.0, 12));
        ASSERT_TRUE(c.Vytvor(mapy, 112, 120, 8.0, 13));
        ASSERT_TRUE(a.Uloz(d / "A.t"));
        ASSERT_TRUE(b.Uloz(d / "B.t"));
        // An older route file: the route records only, its area in the last three characters.
        std::string zaznam;
        c.trasa->Uloz(zaznam);
        testsupport::writeFile(d / "C.t112", zaznam);
        // A route whose area is not installed.
        ASSERT_TRUE(UlozTrasuDoSouboru(d / "D.t", "9", *a.trasa));
        // Only this output folder is made. The test of a failed write relies on "neni" not
        // existing.
        fs::create_directories(d / "Obr");
    }

    // Renders each page as the image command does, with the dialog's first-start options.
    TExportStranky Kreslic()
    {
        // The lambda holds the fixture by pointer, so it must not outlive the test. The page is
        // recorded before drawing, so a page that fails is listed as well.
        return [this](int stranka, const fs::path& soubor, TTrasa& trasa, TOblast& oblast, TStat& stat) {
            stranky.push_back(stranka);
            TPodkladyObrazku z;
            z.Trasa = &trasa;
            z.Oblast = &oblast;
            z.Stat = &stat;
            z.Obrazky = &ILItinerar();
            z.Nastaveni = &nastaveni;
            TVolbyObrazku v;
            v.SirkaMapyProfilu = v.VyskaMapyProfilu = 300;
            v.SirkaMapy = v.VyskaMapy = v.TloustkaMapyProfilu = 150;
            QImage o;
            TVysledekStranky s;
            if (const TDuvodObrazku dv = VykresliStrankuObrazku(stranka, o, v, z); dv != TDuvodObrazku::Nakresleno) {
                s.Stav = TVysledekStranky::Nenakresleno;
                s.Zprava = std::string(IdZpravyObrazku(dv));
                return s;
            }
            // The path is the only hint of the format passed here, so the ".bmp" names of the
            // second test have to be enough to give BMP data.
            const TUlozeniObrazku u = UlozObrazek(o, soubor, 80);
            if (!u.Ok) {
                s.Stav = TVysledekStranky::Nezapsano;
                s.Zprava = u.Chyba;
            }
            // A saved picture returns the result as constructed, so the default Stav has to be the
            // one Spust counts in Obrazku.
            return s;
        };
    }

    testsupport::DocasneNastaveni registr;
    testsupport::ScratchDir d;
    fs::path mapy;
    trasaobrazku::TOblastSTrasou a, b, c;
    TNastaveni nastaveni;
    std::vector<int> stranky;
};

} // namespace

TEST_F(HromadnyExport, AreasAreLoadedOnlyWhenTheNextFileNeedsOthers)
{
    // Only the last areas are kept: A, B, A loads 7, 8 and 7 again, which makes 3. In A, C, C, B
    // the second C reuses area 112, so four files need 3 loads.
    const struct {
        std::vector<std::string> soubory;
        int nacteni;
    } pripady[] = {
        {{"A.t", "B.t", "A.t"}, 3},
        {{"A.t", "A.t"}, 1},
        {{"A.t", "C.t112", "C.t112", "B.t"}, 3},
    };
    // A new exporter for each case starts with no areas loaded; a shared one could carry them over
    // and lower the next count.
    for (const auto& p : pripady) {
        THromadnyExport e(mapy);
        std::vector<fs::path> soubory;
        for (const std::string& s : p.soubory)
            soubory.push_back(d / s);
        TVolbyHromadnehoExportu volby;
        volby.Vystup = d / "Obr";
        const TVysledekHromadnehoExportu r = e.Spust(soubory, volby, Kreslic(), nullptr);
        EXPECT_EQ(r.NacteniOblasti, p.nacteni) << p.soubory.size();
        EXPECT_EQ(r.Souboru, int(p.soubory.size()));
        // Pictures are counted as they are saved, not as distinct files: A, B, A gives 3 although
        // A's picture has the same name twice.
        EXPECT_EQ(r.Obrazku, int(p.soubory.size()));
        EXPECT_EQ(r.Preskoceno, 0);
        EXPECT_TRUE(r.Dokonceno());
    }
    // The older file's picture is named after it without its extension.
    EXPECT_TRUE(fs::exists(d / "Obr" / "C - mapa a profil.jpg"));
}

TEST_F(HromadnyExport, OutputsGoIntoTheFolderInOrderAndSkipsAreCountedWithTheirReasons)
{
    THromadnyExport e(mapy);
    TVolbyHromadnehoExportu volby;
    // Typed without a final separator the folder still holds the pictures.
    volby.Vystup = d / "Obr";
    volby.Profil = volby.Mapa = volby.MapaAProfil = true;
    volby.Jpeg = false;
    // The first file does not exist and D.t names area 9, while only 7, 8 and 112 are installed.
    // That leaves two routes of three pages each, so 6 pictures and 2 skips.
    const TVysledekHromadnehoExportu r =
        e.Spust({d / "neni.t", d / "A.t", d / "D.t", d / "B.t"}, volby, Kreslic(), nullptr);
    EXPECT_TRUE(r.Dokonceno());
    EXPECT_EQ(r.Souboru, 2);
    EXPECT_EQ(r.Obrazku, 6);
    EXPECT_EQ(r.Preskoceno, 2);
    EXPECT_EQ(stranky, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    for (const char* n : {"A - profil.bmp", "A - mapa.bmp", "A - mapa a profil.bmp", "B - mapa a profil.bmp"}) {
        EXPECT_TRUE(fs::exists(d / "Obr" / n)) << n;
        EXPECT_EQ(testsupport::readFile(d / "Obr" / n).substr(0, 2), "BM") << n;
    }
    EXPECT_FALSE(fs::exists(d / "Obr" / "D - profil.bmp"));
    // Joining the folder and the name as plain text would give "ObrA - profil.bmp" next to the
    // folder, so no other name here may begin with "Obr".
    for (const auto& e : fs::directory_iterator(d.path()))
        EXPECT_FALSE(e.path().filename().string().rfind("Obr", 0) == 0 && e.path().filename() != "Obr")
            << "a picture beside the folder: " << e.path();
    ASSERT_EQ(r.Duvody.size(), 2u);
    EXPECT_NE(r.Duvody[0].find("neni.t"), std::string::npos) << r.Duvody[0];
    EXPECT_NE(r.Duvody[1].find("D.t"), std::string::npos) << r.Duvody[1];
    EXPECT_NE(r.Duvody[1].find("9"), std::string::npos) << "the missing area is named: " << r.Duvody[1];
    // The summary is in code page 1250 and the literal below in UTF-8, so it is converted before
    // the search.
    const std::string souhrn = platform::cp1250ToUtf8(THromadnyExport::Souhrn(r));
    EXPECT_NE(souhrn.find("Převedeno souborů: 2, uloženo obrázků: 6, přeskočeno souborů: 2."), std::string::npos)
        << souhrn;

    EXPECT_EQ(SouborHromadnehoObrazku("Obr", "x/Beskydy.t", " - mapa a profil", true),
              fs::path("Obr/Beskydy - mapa a profil.jpg"));
    EXPECT_EQ(SouborHromadnehoObrazku("Obr/", "x/Beskydy.t", " - mapa a profil", true),
              fs::path("Obr/Beskydy - mapa a profil.jpg"));
}

TEST_F(HromadnyExport, APictureThatCannotBeWrittenStopsTheRunAndOneNotDrawnIsCounted)
{
    THromadnyExport e(mapy);
    TVolbyHromadnehoExportu volby;
    // Saving into the missing folder fails, the callback returns Nezapsano and Spust stops at A's
    // first page.
    volby.Vystup = d / "neni";
    TVysledekHromadnehoExportu r = e.Spust({d / "A.t", d / "B.t"}, volby, Kreslic(), nullptr);
    EXPECT_TRUE(r.Zastaveno);
    // A file whose picture could not be written does not count as converted.
    EXPECT_EQ(r.Souboru, 0);
    EXPECT_EQ(stranky.size(), 1u) << "the rows after it are not converted";
    EXPECT_NE(r.Chyba.find("A - mapa a profil.jpg"), std::string::npos) << r.Chyba;

    // A layout that draws nothing saves no picture; the run goes on and counts it.
    volby.Vystup = d / "Obr";
    // The same exporter is used again after a stopped run, and the result must carry nothing over
    // from it. One page for each of two routes gives Nenakresleno 2.
    r = e.Spust({d / "A.t", d / "B.t"}, volby,
                [](int, const fs::path&, TTrasa&, TOblast&, TStat&) {
                    return TVysledekStranky{TVysledekStranky::Nenakresleno, "BezPolohy"};
                },
                nullptr);
    EXPECT_TRUE(r.Dokonceno());
    EXPECT_EQ(r.Nenakresleno, 2);
    EXPECT_EQ(r.Obrazku, 0);
    EXPECT_TRUE(fs::is_empty(d / "Obr"));
}
