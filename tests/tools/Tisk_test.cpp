// The print command run as the program it is: each page kind of a stored route into a PDF file,
// and the refusals of a missing area, an unreadable file and bad arguments.
#include <gtest/gtest.h>

#include <QStandardPaths>
#include <cstdio>
#include <filesystem>
#include <string>

#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "model/TrasyOblasti.h"
#include "tests/support/Prikaz.h"
#include "tests/support/TestSupport.h"
#include "tools/TrasaPresOblast.h"
#include "tools/gen/Generator.h"

namespace fs = std::filesystem;
using testsupport::ScratchDir;

namespace {

using Beh = testsupport::BehPrikazu;

// Runs a command line with the settings of a scratch home, so the user's own are never read.
Beh spust(const std::string& prikaz, const fs::path& domov)
{
    return testsupport::spustPrikaz("HOME=" + domov.string() + " XDG_CONFIG_HOME=" + (domov / "config").string() +
                                    " " + prikaz);
}

std::string tisk() { return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tools" / "sordana-print").string(); }

} // namespace

TEST(PrintTool, PrintsEveryPageKindOfAStoredRouteAndRefusesWhatItCannotPrint)
{
    ASSERT_TRUE(fs::exists(tisk()));
    ScratchDir d;
    const fs::path mapy = d / "mapy";
    fs::create_directories(mapy);
    gen::Nastaveni n;
    n.mist = 150;
    n.cislo = 7;
    n.seed = 11;
    ASSERT_TRUE(gen::generuj(n, mapy).Ok());
    TOblast o;
    o.NastavSoubor("7");
    ASSERT_TRUE(o.Nacti(mapy, true, true));
    const std::unique_ptr<TTrasa> trasa = trasapresoblast::NajdiTrasu(o, 8.0, 3);
    ASSERT_GT(trasa->Delka, 0);
    trasa->Nazev = "Okruh pod hradem";
    const fs::path soubor = d / "okruh.t";
    ASSERT_TRUE(UlozTrasuDoSouboru(o, soubor, *trasa));
    std::vector<std::string> mista;
    for (TUzel* u : MistaTrasy(*trasa))
        if (u && !u->Nazev.empty())
            mista.push_back(platform::cp1250ToUtf8(u->Nazev));
    ASSERT_FALSE(mista.empty());

    const bool pdftotext = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    for (const char* druh : {"map", "profile", "itinerary", "statistics"})
        for (const char* sirka : {"", " --landscape"}) {
            SCOPED_TRACE(std::string(druh) + sirka);
            const fs::path pdf = d / (std::string(druh) + (*sirka ? "-l" : "") + ".pdf");
            const Beh b = spust(tisk() + " " + druh + " " + soubor.string() + " " + pdf.string() + " --map " +
                                    mapy.string() + sirka,
                                d.path());
            ASSERT_EQ(b.kod, 0) << b.vystup;
            ASSERT_TRUE(fs::exists(pdf));
            if (!pdftotext)
                continue;
            const std::string text = spust("pdftotext " + pdf.string() + " -", d.path()).vystup;
            EXPECT_NE(text.find("okruh"), std::string::npos) << "the title is the route file's name";
            if (std::string(druh) == "itinerary")
                for (const std::string& m : mista)
                    // The text tool reads the letter pairs "ti" and "tí" of the embedded Calibri stand-in
                    // as nothing; names are looked for up to their first "t".
                    EXPECT_NE(text.find(m.substr(0, m.find('t'))), std::string::npos) << m;
        }

    const struct {
        std::string argumenty;
        int kod;
    } chyby[] = {
        {"poster " + soubor.string() + " x.pdf", 2},
        {"map " + soubor.string(), 2},
        {"map " + soubor.string() + " x.pdf --zoom", 2},
        {"map " + (d / "neni.t").string() + " " + (d / "x.pdf").string() + " --map " + mapy.string(), 1},
        {"map " + soubor.string() + " " + (d / "x.pdf").string() + " --map " + (d / "prazdna").string(), 1},
    };
    fs::create_directories(d / "prazdna");
    for (const auto& c : chyby) {
        const Beh b = spust(tisk() + " " + c.argumenty, d.path());
        EXPECT_EQ(b.kod, c.kod) << c.argumenty << "\n" << b.vystup;
        EXPECT_FALSE(b.vystup.empty()) << "a refusal says why";
    }
    EXPECT_FALSE(fs::exists(d / "x.pdf"));

    // A file that cannot be written whole is no success: exit 1 with the reason, the older print
    // kept, nothing else left in the folder; a missing folder is named as the reason.
    const fs::path vystupy = d / "vystupy";
    fs::create_directories(vystupy);
    const fs::path pdf = vystupy / "mapa.pdf";
    testsupport::writeFile(pdf, "older print");
    const std::string mapa = tisk() + " map " + soubor.string() + " " + pdf.string() + " --map " + mapy.string();
    Beh plno;
    {
        testsupport::FileSizeLimit limit(20000);
        plno = spust(mapa, d.path());
    }
    EXPECT_EQ(plno.kod, 1) << plno.vystup;
    EXPECT_NE(plno.vystup.find("nepodařilo zapsat celý"), std::string::npos) << plno.vystup;
    EXPECT_EQ(plno.vystup.find("printed"), std::string::npos) << plno.vystup;
    EXPECT_EQ(testsupport::readFile(pdf), "older print");
    EXPECT_EQ(std::distance(fs::directory_iterator(vystupy), fs::directory_iterator()), 1);
    const Beh chybi = spust(tisk() + " map " + soubor.string() + " " + (d / "neni" / "mapa.pdf").string() +
                                " --map " + mapy.string(),
                            d.path());
    EXPECT_EQ(chybi.kod, 1);
    EXPECT_NE(chybi.vystup.find("neexistuje"), std::string::npos) << chybi.vystup;
    EXPECT_EQ(chybi.vystup.find("QPainter"), std::string::npos) << chybi.vystup;
}
