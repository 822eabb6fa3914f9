// Tests of the program's folders under a test home, their fallbacks, the private temporary
// folder, file-name cleaning and the folder chooser.
#include "model/Slozky.h"

#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The system folders point into a folder of this run, set before Qt first asks for them.
testsupport::ScratchDir domov;
const bool prostredi = [] {
    const fs::path d = domov.path();
    fs::create_directories(d / "tmp");
    setenv("HOME", (d / "home").c_str(), 1);
    setenv("XDG_DATA_HOME", (d / "data").c_str(), 1);
    setenv("XDG_DATA_DIRS", ((d / "sys1").string() + ":" + (d / "sys2").string()).c_str(), 1);
    setenv("TMPDIR", (d / "tmp").c_str(), 1);
    return true;
}();

std::string konciLomitkem(const fs::path& p)
{
    const std::string s = p.string();
    return s.empty() ? "(empty)" : std::string(1, s.back());
}

TEST(Slozky, UserFoldersUnderTheDataHome)
{
    const fs::path data = domov.path() / "data/Ostriva Software/Sordana";
    EXPECT_EQ(VratSlozkuMap(), data / "Mapy/");
    EXPECT_EQ(VratSlozkuDeniku(), data / "Deniky/");
    EXPECT_EQ(VratSlozkuMotivu(), data / "Motivy/");
    EXPECT_EQ(VratSpolecnouSlozkuMap(), domov.path() / "sys1/Ostriva Software/Sordana/Mapy/");
    for (const fs::path& p : {VratSlozkuMap(), VratSlozkuDeniku(), VratSlozkuMotivu(), VratSpolecnouSlozkuMap()}) {
        EXPECT_EQ(konciLomitkem(p), "/") << p;
        // Asking for a folder never makes it.
        EXPECT_FALSE(fs::exists(p)) << p;
    }
}

TEST(Slozky, ProgramFolders)
{
    const fs::path program = VratSlozkuProgramu();
    EXPECT_EQ(konciLomitkem(program), "/");
    // A build finds its data in the source tree.
    EXPECT_TRUE(fs::equivalent(program, testsupport::sourceDir()));
    EXPECT_EQ(VratSlozkuOblasti().string(), program.string() + "Oblasti/");
    EXPECT_EQ(VratSlozkuJazyku().string(), program.string() + "Jazyky/");
}

TEST(Slozky, TemporaryFolderIsPrivateAndOnePerRun)
{
    const fs::path t = VratDocasnouSlozku();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(konciLomitkem(t), "/");
    ASSERT_TRUE(fs::is_directory(t));
    EXPECT_EQ(fs::status(t).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(t.parent_path().parent_path(), domov.path() / "tmp");
    EXPECT_EQ(VratDocasnouSlozku(), t);
    // Files put there stay for the rest of the run.
    testsupport::writeFile(t / "trasa.html", "x");
    EXPECT_TRUE(fs::exists(VratDocasnouSlozku() / "trasa.html"));
}

TEST(Slozky, FallbacksWithoutSystemFolders)
{
    testsupport::ScratchDir program;
    const fs::path p = program.path() / "";
    EXPECT_EQ(VratSlozkuMap(fs::path()), fs::path());
    EXPECT_EQ(VratSlozkuMotivu(fs::path()), fs::path());
    EXPECT_EQ(VratSpolecnouSlozkuMap(fs::path()), fs::path());
    EXPECT_EQ(VratSlozkuDeniku(fs::path(), p).string(), p.string() + "Deniky/");
    EXPECT_EQ(VratSlozkuDeniku(fs::path("/u/"), p), fs::path("/u/Ostriva Software/Sordana/Deniky/"));

    // Without a system temporary folder: program folder + "temp/", made private, one level only.
    const fs::path t = VratDocasnouSlozku(fs::path(), p);
    EXPECT_EQ(t.string(), p.string() + "temp/");
    ASSERT_TRUE(fs::is_directory(t));
    EXPECT_EQ(fs::status(t).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(VratDocasnouSlozku(fs::path(), p), t); // an existing one is taken as it is
    const fs::path hluboko = p / "chybi/";
    EXPECT_EQ(VratDocasnouSlozku(fs::path(), hluboko).string(), hluboko.string() + "temp/");
    EXPECT_FALSE(fs::exists(hluboko));
    EXPECT_EQ(VratDocasnouSlozku(fs::path("/jina/"), p), fs::path("/jina/"));
}

TEST(Slozky, ForbiddenFileNameCharacters)
{
    struct Pripad {
        std::string vstup, vystup;
    };
    const Pripad pripady[] = {
        {"Trasa: Praha / Brno?", "Trasa Praha  Brno?"},
        {"\"a\\b/c*d:e<f>g|h", "abcdefgh"},
        {"\"\\/*:<>|", ""},
        {"", ""},
        // Windows-1250 letters and other punctuation stay where they are.
        {"\x8Elut\xFD k\xF9\xF2 (1.) ?!", "\x8Elut\xFD k\xF9\xF2 (1.) ?!"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(OdstranZakazaneZnaky(p.vstup), p.vystup) << p.vstup;
}

// Answers the folder chooser once it is up: reads its starting folder, then closes it.
void obsluzVolbu(bool prijmout, QString* pocatecni)
{
    auto* casovac = new QTimer;
    QObject::connect(casovac, &QTimer::timeout, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        casovac->stop();
        casovac->deleteLater();
        *pocatecni = dialog->directory().absolutePath();
        if (prijmout)
            static_cast<QDialog*>(dialog)->accept();
        else
            dialog->reject();
    });
    casovac->start(10);
}

TEST(Slozky, FolderChooser)
{
    testsupport::ScratchDir koren;
    const fs::path vybrana = koren.path() / "V\xC3\xBDlety"; // "Výlety", a UTF-8 path
    fs::create_directory(vybrana);

    QString pocatecni;
    obsluzVolbu(false, &pocatecni);
    EXPECT_EQ(VyberSlozku("Zvolte v\xFDstupn\xED slo\x9Eku", vybrana), fs::path());
    EXPECT_EQ(pocatecni.toStdString(), vybrana.string());

    obsluzVolbu(true, &pocatecni);
    EXPECT_EQ(VyberSlozku("Zvolte", vybrana), vybrana);
}

} // namespace
