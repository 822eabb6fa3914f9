// Reading a whole file and replacing a file atomically, with every failure reported.
#include "platform/Soubor.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

void nastav(std::string* chyba, const std::string& co, const std::filesystem::path& p, int e)
{
    if (chyba)
        *chyba = co + " " + p.string() + ": " + std::strerror(e);
}

bool zapisVse(int fd, std::string_view obsah)
{
    const char* p = obsah.data();
    std::size_t zbyva = obsah.size();
    while (zbyva > 0) {
        ssize_t n = ::write(fd, p, zbyva);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        zbyva -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& cesta)
{
    std::FILE* f = std::fopen(cesta.c_str(), "rb");
    if (!f)
        return std::nullopt;
    std::string obsah;
    char buf[1 << 16];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        obsah.append(buf, n);
    bool chyba = std::ferror(f) != 0;
    std::fclose(f);
    if (chyba)
        return std::nullopt;
    return obsah;
}

std::optional<std::vector<unsigned char>> readFileBytes(const std::filesystem::path& cesta)
{
    const int fd = ::open(cesta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<unsigned char> v(static_cast<std::size_t>(st.st_size));
    std::size_t precteno = 0;
    bool ok = true;
    while (precteno < v.size()) {
        const ssize_t n = ::read(fd, v.data() + precteno, v.size() - precteno);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        precteno += static_cast<std::size_t>(n);
    }
    // A file that grew meanwhile is not taken half-read.
    unsigned char navic;
    if (ok && ::read(fd, &navic, 1) != 0)
        ok = false;
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return v;
}

bool writeFileAtomic(const std::filesystem::path& cesta, std::string_view obsah, std::string* chyba)
{
    std::filesystem::path slozka = cesta.parent_path();
    if (slozka.empty())
        slozka = ".";
    // A name of our own rather than mkstemp, so the file gets the usual permissions (0666 less
    // the umask) without touching the process-wide umask.
    static std::atomic<unsigned> citac{0};
    std::string vzor;
    int fd = -1;
    for (int pokus = 0; pokus < 100 && fd < 0; ++pokus) {
        vzor = (slozka / ("." + cesta.filename().string() + "." + std::to_string(::getpid()) + "." +
                          std::to_string(citac++) + ".tmp"))
                   .string();
        fd = ::open(vzor.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        nastav(chyba, "Cannot create a temporary file for", cesta, errno);
        return false;
    }
    bool ok = zapisVse(fd, obsah) && ::fsync(fd) == 0;
    int e = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (ok && std::rename(vzor.c_str(), cesta.c_str()) != 0) {
        ok = false;
        e = errno;
    }
    if (!ok) {
        ::unlink(vzor.c_str());
        nastav(chyba, "Cannot write", cesta, e);
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    int sl = ::open(slozka.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (sl >= 0) {
        ::fsync(sl);
        ::close(sl);
    }
    return true;
}

bool appendToFile(const std::filesystem::path& cesta, std::string_view obsah, std::string* chyba)
{
    int fd = ::open(cesta.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        nastav(chyba, "Cannot open", cesta, errno);
        return false;
    }
    bool ok = zapisVse(fd, obsah);
    int e = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (!ok)
        nastav(chyba, "Cannot write", cesta, e);
    return ok;
}

} // namespace platform
