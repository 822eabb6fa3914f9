// Fuzz target: random bytes to the JPEG decoder, whole and reduced, must never crash or exit.
#include "platform/Jpeg.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const jpeg::Decoded whole = jpeg::decode(data, size);
    if (whole.ok() && (whole.image.width() <= 0 || whole.image.height() <= 0))
        __builtin_trap();
    jpeg::decode(data, size, 16, 16);
    int w = 0, h = 0;
    jpeg::readSize(data, size, w, h);
    return 0;
}
