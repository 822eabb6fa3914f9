// JPEG pictures in memory through libjpeg: a decoder and an encoder that return errors instead of
// ending the process, and refuse pictures too large to hold.
#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <string>

namespace jpeg {

// Largest picture the decoder takes: no side above kMaxSide and at most kMaxPixels pixels
// (a 100-megapixel picture still needs 300 MB as RGB, more would only be an attack or damage).
inline constexpr int kMaxSide = 30000;
inline constexpr std::int64_t kMaxPixels = 100'000'000;

// A progressive picture may hold any number of scans; a real one has a dozen or so.
inline constexpr int kMaxScans = 1000;

struct Decoded {
    QImage image;      // null when the bytes could not be decoded
    int width = 0;     // size of the stored picture, before any reduction on decoding
    int height = 0;
    std::string error; // empty on success, otherwise why the picture could not be read
    bool ok() const { return error.empty() && !image.isNull(); }
};

// Decodes the bytes of a JPEG picture. With minWidth and minHeight above 0 the decoder may reduce
// the picture by 1/2, 1/4 or 1/8 as long as the result still covers minWidth x minHeight; `width`
// and `height` of the result always give the stored size. Grey pictures decode to Grayscale8,
// colour and CMYK pictures to RGB888.
Decoded decode(const unsigned char* data, std::size_t size, int minWidth = 0, int minHeight = 0);

// Reads only the picture's size; false (with the reason in `error`) when the header is unreadable.
bool readSize(const unsigned char* data, std::size_t size, int& width, int& height,
              std::string* error = nullptr);

// Encodes a picture at quality 1..100 (clamped) into `out`; false with the reason on failure.
bool encode(const QImage& image, int quality, std::string& out, std::string* error = nullptr);

} // namespace jpeg
