// Helpers shared by the test suites: fixture folders, the shared real-world data, scratch folders.
#pragma once
#include <filesystem>
#include <string>

namespace testsupport {

// Folder of the small fixtures kept in tests/data.
std::filesystem::path dataDir();

// The project's source tree.
std::filesystem::path sourceDir();

// ../shared beside the project, or an empty path when it is missing.
std::filesystem::path sharedDir();

// A fresh empty folder removed when the object goes away.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& p);
void writeFile(const std::filesystem::path& p, const std::string& bytes);

// A process ID that no process has: the kernel hands out IDs below pid_max. (A child that exited
// and was waited for is not enough: with a small pid_max its ID goes to another process of a busy
// machine soon.)
long ProcesKteryNebezi();

// While it lives, no file of the process can grow beyond `bytes` (RLIMIT_FSIZE, with SIGXFSZ
// ignored): a write past the limit is cut short and the next one fails, as on a full disk. Keep
// it alive only around the call under test, since it holds for every file, logs included.
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long soft_ = 0;
    void (*signal_)(int) = nullptr;
};

} // namespace testsupport

// Skips the current test when ../shared is not there.
#define SKIP_WITHOUT_SHARED()                                                                  \
    do {                                                                                       \
        if (testsupport::sharedDir().empty())                                                  \
            GTEST_SKIP() << "../shared is missing: real-world data not available";            \
    } while (0)
