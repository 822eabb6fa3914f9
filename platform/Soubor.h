// Reading a whole file and replacing a file atomically, with every failure reported.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// All bytes of the file, or nothing when it cannot be opened or read.
std::optional<std::string> readFile(const std::filesystem::path& cesta);

// The bytes of a regular file, read straight into one vector of its size; nothing when the path is
// no regular file (a link is followed), cannot be read or changes its size while being read.
std::optional<std::vector<unsigned char>> readFileBytes(const std::filesystem::path& cesta);

// Writes the bytes to a temporary file in the same folder, flushes it to disk and renames it over
// `cesta`, so a failed write leaves the old file as it was. On failure returns false, removes the
// temporary file and, when `chyba` is given, says why (UTF-8).
bool writeFileAtomic(const std::filesystem::path& cesta, std::string_view obsah,
                     std::string* chyba = nullptr);

// Appends the bytes to the file (created when missing); false when any write fails.
bool appendToFile(const std::filesystem::path& cesta, std::string_view obsah,
                  std::string* chyba = nullptr);

} // namespace platform
