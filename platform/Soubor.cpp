// Reading a whole file and replacing a file atomically, with every failure reported.
#include "platform/Soubor.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdint>
#include <fcntl.h>
#include <sys/mman.h>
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

namespace {

// Room for `n` bytes in `obsah`, zeroed. A big buffer is fresh memory from the kernel, and
// filling it 4 KiB page by page costs a fault per page, a fifth of loading a large area; asked
// for huge pages before it is first touched, it takes one fault per 2 MiB instead. The advice
// is only a hint: where the kernel does not take it, nothing changes.
template <class Kontejner> void obsahPro(Kontejner& obsah, std::size_t n)
{
    constexpr std::size_t Velka = std::size_t(2) << 20;
    if (n >= 4 * Velka) {
        obsah.reserve(n);
        const auto zacatek = reinterpret_cast<std::uintptr_t>(obsah.data());
        const std::uintptr_t od = (zacatek + Velka - 1) & ~(Velka - 1);
        const std::uintptr_t po = (zacatek + n) & ~(Velka - 1);
        if (po > od)
            ::madvise(reinterpret_cast<void*>(od), po - od, MADV_HUGEPAGE);
    }
    obsah.resize(n);
}

// Reads a regular file into `obsah`, opened without blocking so that a FIFO cannot wait for a
// writer; a device or a pipe has no end to read to and is refused. Only the size the file had
// when opened is read. With `presne`, a file that shrank or grew meanwhile is refused; otherwise
// what was there is taken.
// A regular file opened without blocking, its size in `velikost`; -1 when the path cannot be
// opened, -2 when it is no regular file.
int otevriBezny(const std::filesystem::path& cesta, off_t& velikost)
{
    const int fd = ::open(cesta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) {
        ::close(fd);
        return -2;
    }
    velikost = st.st_size;
    return fd;
}

template <class Kontejner>
std::optional<Kontejner> prectiBezny(const std::filesystem::path& cesta, bool presne)
{
    off_t velikost = 0;
    const int fd = otevriBezny(cesta, velikost);
    if (fd < 0)
        return std::nullopt;
    Kontejner obsah;
    obsahPro(obsah, static_cast<std::size_t>(velikost));
    std::size_t precteno = 0;
    bool ok = true;
    while (precteno < obsah.size()) {
        const ssize_t n = ::read(fd, obsah.data() + precteno, obsah.size() - precteno);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || (n == 0 && presne)) {
            ok = false;
            break;
        }
        if (n == 0)
            break; // cut short while being read: what was there
        precteno += static_cast<std::size_t>(n);
    }
    unsigned char navic;
    if (ok && presne && ::read(fd, &navic, 1) != 0)
        ok = false;
    ::close(fd);
    if (!ok)
        return std::nullopt;
    obsah.resize(precteno);
    return obsah;
}

} // namespace

std::optional<std::string> readFile(const std::filesystem::path& cesta)
{
    return prectiBezny<std::string>(cesta, false);
}

std::optional<std::vector<unsigned char>> readFileBytes(const std::filesystem::path& cesta)
{
    // The media file: one that grew meanwhile is not taken half-read.
    return prectiBezny<std::vector<unsigned char>>(cesta, true);
}

TBeznySoubor::~TBeznySoubor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

TBeznySoubor::TStav TBeznySoubor::Otevri(const std::filesystem::path& cesta)
{
    if (fd_ >= 0)
        ::close(fd_);
    off_t velikost = 0;
    fd_ = otevriBezny(cesta, velikost);
    if (fd_ == -2) {
        fd_ = -1;
        return NeniBezny;
    }
    return fd_ < 0 ? NelzeOtevrit : Otevren;
}

long TBeznySoubor::Cti(char* kam, std::size_t n)
{
    if (fd_ < 0)
        return -1;
    for (;;) {
        const ssize_t k = ::read(fd_, kam, n);
        if (k < 0 && errno == EINTR)
            continue;
        return k < 0 ? -1 : static_cast<long>(k);
    }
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
    // The size before, so that a failed append (a full disk) can be taken back whole: a torn
    // last line would be followed by the whole batch again at the next try.
    struct stat st {};
    const bool obycejny = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    bool ok = zapisVse(fd, obsah) && (!obycejny || ::fsync(fd) == 0);
    int e = errno;
    if (!ok && obycejny)
        (void)!::ftruncate(fd, st.st_size);
    if (::close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (!ok)
        nastav(chyba, "Cannot write", cesta, e);
    return ok;
}

} // namespace platform
