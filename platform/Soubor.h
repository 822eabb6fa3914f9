// Reading a whole file and replacing a file atomically, with every failure reported.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// All bytes of a regular file, as many as its size when opened; nothing when it cannot be opened
// or read, or is no regular file (a folder, a device such as /dev/zero, a FIFO), even through a
// symbolic link.
std::optional<std::string> readFile(const std::filesystem::path& cesta);

// The bytes of a regular file, read straight into one vector of its size; nothing when the path is
// no regular file (a link is followed), cannot be read or changes its size while being read.
std::optional<std::vector<unsigned char>> readFileBytes(const std::filesystem::path& cesta);

// A regular file read piece by piece, opened as readFile opens it: a FIFO, a device or a folder
// (also behind a symbolic link) is refused at once instead of blocking or never ending.
class TBeznySoubor {
public:
    TBeznySoubor() = default;
    ~TBeznySoubor();
    TBeznySoubor(const TBeznySoubor&) = delete;
    TBeznySoubor& operator=(const TBeznySoubor&) = delete;

    enum TStav { Otevren, NelzeOtevrit, NeniBezny };
    // Opens the file (closing one open before); NeniBezny when the path opens but is no regular
    // file.
    TStav Otevri(const std::filesystem::path& cesta);
    // Up to `n` bytes into `kam`: their count, 0 at the end of the file, -1 on a read error.
    long Cti(char* kam, std::size_t n);

private:
    int fd_ = -1;
};

// Writes the bytes to a temporary file in the same folder, flushes it to disk and renames it over
// `cesta`, so a failed write leaves the old file as it was. On failure returns false, removes the
// temporary file and, when `chyba` is given, says why (UTF-8).
bool writeFileAtomic(const std::filesystem::path& cesta, std::string_view obsah,
                     std::string* chyba = nullptr);

// Appends the bytes to the file (created when missing) and flushes them to disk; false when any
// write fails, and then a regular file is cut back to its old size, so none of the bytes stays.
bool appendToFile(const std::filesystem::path& cesta, std::string_view obsah,
                  std::string* chyba = nullptr);

} // namespace platform
