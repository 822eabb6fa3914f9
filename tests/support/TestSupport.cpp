// Helpers shared by the test suites.
#include "TestSupport.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <sys/resource.h>
#include <csignal>
#include <unistd.h>

namespace testsupport {

std::filesystem::path dataDir() { return SORDANA_TEST_DATA; }

std::filesystem::path sourceDir() { return SORDANA_SOURCE_DIR; }

std::filesystem::path sharedDir()
{
    std::filesystem::path p = SORDANA_SHARED_DIR;
    std::error_code ec;
    if (std::filesystem::is_directory(p / "data", ec))
        return std::filesystem::weakly_canonical(p, ec);
    return {};
}

ScratchDir::ScratchDir()
{
    // mkdtemp overwrites the six X characters in place, so it needs a writable string, which then
    // holds the real path.
    std::string tmpl = (std::filesystem::temp_directory_path() / "sordana-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

ScratchDir::~ScratchDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::filesystem::path& p, const std::string& bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

FileSizeLimit::FileSizeLimit(unsigned long long bytes)
{
    // SIGXFSZ kills the process by default, so it is ignored before the limit drops.
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit r {};
    if (getrlimit(RLIMIT_FSIZE, &r) != 0)
        throw std::runtime_error("getrlimit failed");
    soft_ = r.rlim_cur;
    // Only the soft limit changes; the hard one stays, so the destructor may raise it again.
    r.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &r) != 0)
        throw std::runtime_error("setrlimit failed");
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit r {};
    getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = soft_;
    setrlimit(RLIMIT_FSIZE, &r);
    std::signal(SIGXFSZ, signal_);
}

long ProcesKteryNebezi()
{
    long pidMax = 4194304; // the kernel's largest
    std::ifstream f("/proc/sys/kernel/pid_max");
    // If the file cannot be opened, the extraction leaves the starting value untouched.
    f >> pidMax;
    return pidMax;
}

} // namespace testsupport
