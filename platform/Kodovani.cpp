// Text conversions between the model's windows-1250 bytes, UTF-8 and QString, over our own tables.
#include "platform/Kodovani.h"

#include <array>

namespace platform {
namespace {

// Upper half of windows-1250; the undefined bytes hold their own value (C1 range).
constexpr char16_t kHorni[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// Reverse lookup: code points below 0x300 through a direct table, the few above by a scan.
struct Zpet {
    // Indexed by code point; a '?' marks one that the code page lacks.
    std::array<unsigned char, 0x300> primo{};
    Zpet()
    {
        // The order matters: everything starts as '?', then the real characters overwrite it.
        // U+0082, for instance, is in no table entry and keeps the '?'.
        primo.fill('?');
        for (int i = 0; i < 128; ++i)
            primo[i] = static_cast<unsigned char>(i);
        // Inverts the table: kHorni[10] is 0x0160, so primo[0x160] becomes 0x8A. Entries such as
        // 0x20AC lie outside the array and are left to the scan in unicodeToCp1250.
        for (int i = 0; i < 128; ++i)
            if (kHorni[i] < 0x300)
                primo[kHorni[i]] = static_cast<unsigned char>(0x80 + i);
    }
};
// Built on the first call and shared afterwards; C++ guarantees that a local static is initialised
// once even with several threads.
const Zpet& zpet()
{
    static const Zpet z;
    return z;
}

} // namespace

// Puts the highest bits into the lead byte and six bits into each following one. U+0160 gives 0xC0
// | 5 and 0x80 | 0x20, that is C5 A0. The code point is not checked, so surrogates would be
// encoded as they are.
void pridejUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char32_t cp1250ToUnicode(unsigned char b)
{
    return b < 0x80 ? char32_t(b) : char32_t(kHorni[b - 0x80]);
}

unsigned char unicodeToCp1250(char32_t cp)
{
    if (cp < 0x300)
        return zpet().primo[cp];
    // All table entries from 0x300 up lie between 0x2013 and 0x2122, so other code points skip the
    // scan. A new entry outside this range would need the condition widened.
    if (cp >= 0x2000 && cp < 0x2200)
        for (int i = 0; i < 128; ++i)
            if (kHorni[i] == cp)
                return static_cast<unsigned char>(0x80 + i);
    return '?';
}

std::string cp1250ToUtf8(std::string_view s)
{
    std::string out;
    // Only an estimate, since letters above 0x7F take two or three bytes; the string grows when it
    // is short.
    out.reserve(s.size() + s.size() / 4);
    for (char c : s)
        pridejUtf8(out, cp1250ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string utf8ToCp1250(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned char b = p[i];
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // Length of the sequence by its lead byte; 0 means that the byte cannot start one: a stray
        // continuation byte, or C0 and C1, which occur only in overlong forms.
        int delka = b >= 0xF0 && b < 0xF5 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
        // Needed because the test for 0xE0 and above also catches these bytes and gives them
        // length 3.
        if (b >= 0xF5)
            delka = 0;
        // Keeps the payload bits of the lead byte. For C5 A0 that is 5; the loop then makes (5 <<
        // 6) | 0x20 = 0x160, which is written as 0x8A.
        char32_t cp = delka == 2 ? b & 0x1F : delka == 3 ? b & 0x0F : b & 0x07;
        // A sequence cut off by the end of the text is rejected here, before the loop could read
        // past it.
        bool dobre = delka > 0 && i + delka <= n;
        for (int k = 1; dobre && k < delka; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                dobre = false;
            else
                cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms and surrogates are not characters.
        if (dobre && ((delka == 3 && (cp < 0x800 || (cp >= 0xD800 && cp < 0xE000))) ||
                      (delka == 4 && (cp < 0x10000 || cp > 0x10FFFF))))
            dobre = false;
        if (!dobre) {
            out += '?';
            ++i;
            continue;
        }
        out += static_cast<char>(unicodeToCp1250(cp));
        i += delka;
    }
    return out;
}

QString cp1250ToQString(std::string_view s)
{
    QString out;
    // Each byte becomes exactly one UTF-16 unit, since no table entry is above 0xFFFF; the loop
    // can write by index without growing the text.
    out.resize(static_cast<qsizetype>(s.size()));
    QChar* d = out.data();
    for (std::size_t i = 0; i < s.size(); ++i)
        d[i] = QChar(static_cast<char16_t>(cp1250ToUnicode(static_cast<unsigned char>(s[i]))));
    return out;
}

std::string qStringToCp1250(const QString& s)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(s.size()));
    for (qsizetype i = 0; i < s.size(); ++i) {
        char16_t c = s[i].unicode();
        // A surrogate pair is one character the code page cannot hold: one '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode()))
            ++i;
        // For a pair, c is still the high half, which has no code and gives the '?'. A lone
        // surrogate ends the same way.
        out += static_cast<char>(unicodeToCp1250(c));
    }
    return out;
}

std::string iso88592ToCp1250(std::string_view s)
{
    std::string out(s);
    for (char& c : out) {
        // The cast is needed where char is signed: 0xA9 would otherwise be negative and match no
        // case.
        switch (static_cast<unsigned char>(c)) {
        case 0xA9: c = '\x8A'; break;
        case 0xB9: c = '\x9A'; break;
        case 0xBE: c = '\x9E'; break;
        case 0xAE: c = '\x8E'; break;
        case 0xA6: c = '\x8C'; break;
        case 0xB5: c = '\xBE'; break;
        default: break;
        }
    }
    return out;
}

} // namespace platform
