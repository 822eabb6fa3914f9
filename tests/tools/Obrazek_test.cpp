// The image command run as the program it is: each page of a stored route with the dialog's
// first-start values, the saving rule, refused scales and sizes, and the batch with its counts.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "model/Trasa.h"
#include "tests/publishing/TrasaObrazku.h"
#include "tests/support/Nastroj.h"
#include "tests/support/Prikaz.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// What a run of the command leaves to check: its exit code and the text it printed. Spust fills it
// from a shell line, and the tests then look at the files in the scratch folder, reading pictures
// back through Obraz.
struct TBeh {
    int kod;
    std::string vystup;
};

// Runs the command with the settings of a scratch home, so the user's own are never read.
TBeh Spust(const std::string& argumenty, const fs::path& domov)
{
    // The assignments before the program's path hold for this one command. The arguments go in
    // unquoted, so one string can carry several options.
    const auto b = testsupport::spustPrikaz("HOME=" + domov.string() + " XDG_CONFIG_HOME=" + (domov / "config").string() +
                                            " " + testsupport::CestaNastroje("image").string() + " " + argumenty);
    return {b.kod, b.vystup};
}

// A file that cannot be read gives a null image of size 0x0, which the callers must check for.
QImage Obraz(const fs::path& p)
{
    QImage o;
    o.load(QString::fromStdString(p.string()));
    return o;
}

} // namespace

TEST(ImageTool, ExportsEveryPageOfAStoredRouteAndRefusesWhatItCannotDraw)
{
    ASSERT_TRUE(fs::exists(testsupport::CestaNastroje("image")));
    testsupport::ScratchDir d;
    const fs::path mapy = d / "mapy";
    trasaobrazku::TOblastSTrasou t;
    // The area goes into the folder that --map names later, and the route is stored after it; the
    // command needs both.
    ASSERT_TRUE(t.Vytvor(mapy, 7));
    const fs::path trasa = d / "okruh.t";
    ASSERT_TRUE(t.Uloz(trasa));
    const std::string zaklad = trasa.string() + " ";
    const std::string map = " --map " + mapy.string();

    const struct {
        std::string argumenty;
        // Differs from the name in the arguments where the saving rule adds an ending: x.png is
        // written as x.png.bmp.
        std::string soubor; // written, relative to the folder
        QSize velikost;     // empty: not checked
        const char* zacatek;
    } dobre[] = {
        {"Trasa.JPG", "Trasa.JPG", {600, 200}, "\xFF\xD8"},
        {"x.png --size 450x180", "x.png.bmp", {450, 180}, "BM"},
        {"m.bmp --page map --size 300x250 --map-scale 20000", "m.bmp", {300, 250}, "BM"},
        {"mp.jpg --page mapprofile --position right", "mp.jpg", {600, 600}, "\xFF\xD8"},
        {"mp2.jpg --page mapprofile --size 500x400 --position bottom --profile-x 50000", "mp2.jpg", {500, 400}, "\xFF\xD8"},
        {"s.bmp --page statistics --size 400x20", "s.bmp", {}, "BM"},
        {"px.bmp --profile-x 50000", "px.bmp", {}, "BM"},
    };
    for (const auto& c : dobre) {
        SCOPED_TRACE(c.argumenty);
        // The folder is joined to the whole argument string, so it lands before the first word
        // only: "m.bmp --page map" becomes the full path of m.bmp followed by its options.
        const TBeh b = Spust(zaklad + (d / c.argumenty).string() + map, d.path());
        ASSERT_EQ(b.kod, 0) << b.vystup;
        const fs::path f = d / c.soubor;
        ASSERT_TRUE(fs::exists(f));
        // The first two bytes tell the format whatever the name says: FF D8 opens a JPEG, BM a
        // bitmap.
        EXPECT_EQ(testsupport::readFile(f).substr(0, 2), c.zacatek);
        const QImage o = Obraz(f);
        ASSERT_FALSE(o.isNull());
        if (!c.velikost.isEmpty())
            EXPECT_EQ(o.size(), c.velikost);
        // The printed size is compared with that of the picture read back, e.g. 600x200, so it
        // must be the size really written.
        EXPECT_NE(b.vystup.find(std::to_string(o.width()) + "x" + std::to_string(o.height())), std::string::npos) << b.vystup;
    }
    // A fixed distance scale sets the width by the route's length.
    EXPECT_EQ(Obraz(d / "px.bmp").width(), int(std::ceil(t.trasa->Delka / 0.014)) + 40);
    EXPECT_EQ(Obraz(d / "s.bmp").width(), 400);
    // The statistics page was asked for 400x20 and keeps the width, while the height need only be
    // a multiple of 20. The table therefore leaves its size unchecked.
    EXPECT_EQ(Obraz(d / "s.bmp").height() % 20, 0);
    // A height of 0 would pass the remainder check too.
    EXPECT_GT(Obraz(d / "s.bmp").height(), 0);

    const struct {
        std::string argumenty;
        // 2 for an option or value the command does not accept, 1 for a well-formed size it
        // refuses: "600" gives 2, "99x200" gives 1.
        int kod;
        const char* hlaska; // in the output, UTF-8
    } spatne[] = {
        {"a.jpg --map-scale 7500", 2, "--map-scale 7500"},
        {"a.jpg --profile-y 75", 2, "--profile-y 75"},
        {"a.jpg --profile-x 1000", 2, "--profile-x 1000"},
        {"a.jpg --size 0x200", 1, "rozměr obrázku není vyplněn"},
        {"a.jpg --size 99x200", 1, "menší než nejmenší povolený"},
        {"a.jpg --page mapprofile --size 150x400", 1, "menší než nejmenší povolený"},
        {"a.jpg --page poster", 2, "usage"},
        {"a.jpg --position middle", 2, "usage"},
        {"a.jpg --size 600", 2, "usage"},
    };
    for (const auto& c : spatne) {
        SCOPED_TRACE(c.argumenty);
        const TBeh b = Spust(zaklad + (d / c.argumenty).string() + map, d.path());
        EXPECT_EQ(b.kod, c.kod) << b.vystup;
        EXPECT_NE(b.vystup.find(c.hlaska), std::string::npos) << b.vystup;
        EXPECT_FALSE(fs::exists(d / "a.jpg"));
        // The saving rule can add .bmp to a name, so a refused run is checked under both names.
        EXPECT_FALSE(fs::exists(d / "a.jpg.bmp"));
    }
    // A missing route file and a folder without its area say why.
    for (const std::string& a : {(d / "neni.t").string() + " " + (d / "a.jpg").string() + map,
                                 zaklad + (d / "a.jpg").string() + " --map " + d.path().string()}) {
        const TBeh b = Spust(a, d.path());
        EXPECT_EQ(b.kod, 1) << b.vystup;
        // Only the presence of a message is required here, not its words.
        EXPECT_FALSE(b.vystup.empty());
    }
    EXPECT_FALSE(fs::exists(d / "a.jpg"));
}

TEST(ImageTool, TheBatchConvertsTheListedFilesAndPrintsItsCounts)
{
    testsupport::ScratchDir d;
    const fs::path mapy = d / "mapy";
    trasaobrazku::TOblastSTrasou a, b;
    ASSERT_TRUE(a.Vytvor(mapy, 7, 120));
    ASSERT_TRUE(b.Vytvor(mapy, 8, 120, 8.0, 12));
    fs::create_directories(d / "Trasy");
    ASSERT_TRUE(a.Uloz(d / "Trasy" / "Beskydy.t"));
    ASSERT_TRUE(b.Uloz(d / "Trasy" / "Jeseniky.t"));
    fs::create_directories(d / "Obr");
    // Four lines: two routes, one of them ended by CR LF, a file that does not exist, and the
    // first route again.
    testsupport::writeFile(d / "seznam.txt", (d / "Trasy" / "Beskydy.t").string() + "\n" +
                                                 (d / "Trasy" / "Jeseniky.t").string() + "\r\n" +
                                                 (d / "Trasy" / "neni.t").string() + "\n" +
                                                 (d / "Trasy" / "Beskydy.t").string() + "\n");
    const std::string zaklad = "--batch " + (d / "seznam.txt").string() + " " + (d / "Obr").string() + " --map " +
                               mapy.string();
    TBeh r = Spust(zaklad, d.path());
    ASSERT_EQ(r.kod, 0) << r.vystup;
    // The missing file is skipped without failing the run, and the repeated route is converted
    // again: 3 files, 3 pictures. The areas come in the order 7, 8, 7, and the return to 7 counts
    // as another load, hence 3.
    EXPECT_NE(r.vystup.find("files 3, pictures 3, skipped 1, not drawn 0, areas loaded 3"), std::string::npos)
        << r.vystup;
    EXPECT_NE(r.vystup.find("neni.t neexistuje"), std::string::npos) << r.vystup;
    // Without --what, the one picture of a route joins map and profile and takes the route file's
    // name as its beginning.
    EXPECT_EQ(testsupport::readFile(d / "Obr" / "Beskydy - mapa a profil.jpg").substr(0, 2), "\xFF\xD8");
    EXPECT_TRUE(fs::exists(d / "Obr" / "Jeseniky - mapa a profil.jpg"));

    r = Spust(zaklad + " --what profile,map --bmp", d.path());
    ASSERT_EQ(r.kod, 0) << r.vystup;
    // 3 files with 2 kinds each make 6. The comma in the searched text keeps a longer number such
    // as 60 from matching.
    EXPECT_NE(r.vystup.find("files 3, pictures 6,"), std::string::npos) << r.vystup;
    for (const char* n : {"Beskydy - profil.bmp", "Beskydy - mapa.bmp", "Jeseniky - profil.bmp", "Jeseniky - mapa.bmp"})
        EXPECT_EQ(testsupport::readFile(d / "Obr" / n).substr(0, 2), "BM") << n;

    // A picture that cannot be written stops the run with a non-zero code.
    testsupport::writeFile(d / "soubor", "x");
    // A plain file stands where the output folder should be, so no picture can be created under
    // it.
    r = Spust("--batch " + (d / "seznam.txt").string() + " " + (d / "soubor").string() + " --map " + mapy.string(),
              d.path());
    EXPECT_NE(r.kod, 0) << r.vystup;
    // An unknown kind is a usage error, with the same code as an unknown --page.
    EXPECT_EQ(Spust(zaklad + " --what poster", d.path()).kod, 2);
}
