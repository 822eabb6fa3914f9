// Text conversions between the model's windows-1250 bytes, UTF-8 and QString, over our own tables.
#pragma once
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// Unicode code point of a windows-1250 byte. The five bytes the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) map to the C1 control of the same value, so every byte
// survives a round trip through UTF-8 or QString.
char32_t cp1250ToUnicode(unsigned char b);

// windows-1250 byte of a code point, or '?' when the code page has none.
unsigned char unicodeToCp1250(char32_t cp);

// Appends the UTF-8 bytes of a code point (up to U+10FFFF).
void pridejUtf8(std::string& out, char32_t cp);

std::string cp1250ToUtf8(std::string_view cp1250);
// Invalid UTF-8 sequences become '?' one byte at a time, like characters without a code.
std::string utf8ToCp1250(std::string_view utf8);

QString cp1250ToQString(std::string_view cp1250);
std::string qStringToCp1250(const QString& s);

// Changes the six letters that ISO-8859-2 places elsewhere than windows-1250 and that the map
// update list carries (Š š Ž ž Ś ľ); every other byte is kept, 0xBB included.
std::string iso88592ToCp1250(std::string_view iso);

} // namespace platform
