// Whole-file reading, atomic replacing and appending, with their failures.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "tests/support/TestSupport.h"
#include "platform/Soubor.h"

using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

int souboruVe(const fs::path& slozka)
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(slozka))
        ++n;
    return n;
}

} // namespace

TEST(Soubor, ReplacesAtomicallyAndReadsBack)
{
    testsupport::ScratchDir d;
    const fs::path p = d / "001.obl";
    const std::string obsah = "\x00\x00" "abc\x01\xFF"s + std::string(200000, 'x');
    std::string chyba;
    ASSERT_TRUE(platform::writeFileAtomic(p, obsah, &chyba)) << chyba;
    EXPECT_EQ(platform::readFile(p), obsah);
    ASSERT_TRUE(platform::writeFileAtomic(p, "new"));
    EXPECT_EQ(platform::readFile(p), "new");
    EXPECT_EQ(souboruVe(d.path()), 1) << "no temporary file is left behind";
    // A new file gets the usual permissions, not a private temporary file's.
    mode_t maska = umask(022);
    umask(maska);
    struct stat st {};
    ASSERT_EQ(stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~maska);
    ASSERT_TRUE(platform::writeFileAtomic(p, ""));
    EXPECT_EQ(platform::readFile(p), "");
}

TEST(Soubor, FailedWritesSayWhyAndLeaveWhatWasThere)
{
    testsupport::ScratchDir d;
    std::string chyba;
    EXPECT_FALSE(platform::writeFileAtomic(d / "missing" / "a.obl", "x", &chyba));
    EXPECT_NE(chyba.find("a.obl"), std::string::npos) << chyba;

    // The target cannot be replaced (a folder with something in it): the rename fails, the
    // folder stays and the temporary file is removed.
    fs::create_directory(d / "b.obl");
    testsupport::writeFile(d / "b.obl" / "inside", "keep");
    chyba.clear();
    EXPECT_FALSE(platform::writeFileAtomic(d / "b.obl", "x", &chyba));
    EXPECT_FALSE(chyba.empty());
    EXPECT_EQ(testsupport::readFile(d / "b.obl" / "inside"), "keep");
    EXPECT_EQ(souboruVe(d.path()), 1);

    EXPECT_FALSE(platform::readFile(d / "nothing"));
    EXPECT_FALSE(platform::readFile(d.path())) << "a folder is not a file";
}

TEST(Soubor, AppendsAndReportsAFullDevice)
{
    testsupport::ScratchDir d;
    const fs::path p = d / "001.txt";
    ASSERT_TRUE(platform::appendToFile(p, "a\r\n"));
    ASSERT_TRUE(platform::appendToFile(p, "b\r\n"));
    EXPECT_EQ(platform::readFile(p), "a\r\nb\r\n");
    std::string chyba;
    if (fs::exists("/dev/full")) {
        EXPECT_FALSE(platform::appendToFile("/dev/full", "x", &chyba));
        EXPECT_FALSE(chyba.empty());
    }
    EXPECT_FALSE(platform::appendToFile(d / "missing" / "x.txt", "x"));
}

TEST(Soubor, FailedAppendLeavesTheFileAsItWas)
{
    testsupport::ScratchDir d;
    const fs::path p = d / "001.txt";
    ASSERT_TRUE(platform::appendToFile(p, "a\r\n"));
    const std::string davka = "VYTVORENI UZEL|1|A|\r\nVYTVORENI UZEL|2|B|\r\n";
    std::string chyba;
    bool ok;
    {
        // Room for a few bytes more: the batch is cut off in its first line.
        testsupport::FileSizeLimit limit(10);
        ok = platform::appendToFile(p, davka, &chyba);
    }
    EXPECT_FALSE(ok);
    EXPECT_NE(chyba.find("001.txt"), std::string::npos) << chyba;
    EXPECT_EQ(platform::readFile(p), "a\r\n") << "no torn line is left";
    ASSERT_TRUE(platform::appendToFile(p, davka));
    EXPECT_EQ(platform::readFile(p), "a\r\n" + davka);
}

TEST(Soubor, ReadsOnlyRegularFiles)
{
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "real", "bytes");
    fs::create_symlink(d / "real", d / "link");
    EXPECT_EQ(platform::readFile(d / "link"), "bytes") << "a link to a file reads the file";
    // Devices have no end (/dev/zero) or are no file at all; a link must not lead there.
    for (const char* zarizeni : {"/dev/zero", "/dev/null", "/dev/urandom"}) {
        if (!fs::exists(zarizeni))
            continue;
        const fs::path odkaz = d / (fs::path(zarizeni).filename().string() + ".dat");
        fs::create_symlink(zarizeni, odkaz);
        EXPECT_FALSE(platform::readFile(odkaz)) << zarizeni;
        EXPECT_FALSE(platform::readFile(zarizeni)) << zarizeni;
    }
}

// Files of a large area take another way to their buffer (room asked for before it is
// touched); every size around that threshold must still give every byte, and nothing more.
TEST(Soubor, LargeFilesAreReadWholeAndExact)
{
    testsupport::ScratchDir d;
    constexpr std::size_t M = std::size_t(1) << 20;
    for (const std::size_t n : {8 * M - 1, 8 * M, 8 * M + 1, 9 * M + 12345}) {
        std::string obsah(n, '\0');
        for (std::size_t i = 0; i < n; ++i)
            obsah[i] = static_cast<char>((i * 2654435761u) >> 13);
        testsupport::writeFile(d / "velky", obsah);
        const auto text = platform::readFile(d / "velky");
        ASSERT_TRUE(text) << n;
        EXPECT_TRUE(*text == obsah) << n;
        const auto bajty = platform::readFileBytes(d / "velky");
        ASSERT_TRUE(bajty) << n;
        EXPECT_TRUE(std::string(bajty->begin(), bajty->end()) == obsah) << n;
    }
}

TEST(Soubor, FifoIsRefusedWithoutWaitingForAWriter)
{
    testsupport::ScratchDir d;
    const fs::path fifo = d / "9.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A writer that sends a few bytes once a reader opens the FIFO. A reader that waits for it
    // would get them; the refusal must come without it.
    std::thread pisatel([&] {
        const int fd = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            (void)!::write(fd, "abc", 3);
            ::close(fd);
        }
    });
    const auto obsah = platform::readFile(fifo);
    // Lets the writer go, whether or not readFile opened the FIFO.
    const int ctenar = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    pisatel.join();
    if (ctenar >= 0)
        ::close(ctenar);
    EXPECT_FALSE(obsah) << "read " << obsah.value_or("");
}
