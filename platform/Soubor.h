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
