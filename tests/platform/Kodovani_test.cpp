// windows-1250 conversions against UTF-8, QString and the C library's own tables.
#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

#include "platform/Kodovani.h"

using namespace platform;

namespace {

std::string vsechnyBajty()
{
    std::string s;
    for (int i = 0; i < 256; ++i)
        s += static_cast<char>(i);
    return s;
}

bool nedefinovany(int b) { return b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98; }

} // namespace

TEST(Kodovani, EveryByteRoundTrips)
{
    const std::string vse = vsechnyBajty();
    EXPECT_EQ(utf8ToCp1250(cp1250ToUtf8(vse)), vse);
    EXPECT_EQ(qStringToCp1250(cp1250ToQString(vse)), vse);
    // The undefined bytes go through the C1 controls of the same value.
    for (int b : {0x81, 0x83, 0x88, 0x90, 0x98})
        EXPECT_EQ(cp1250ToUnicode(static_cast<unsigned char>(b)), char32_t(b));
    // The UTF-8 and QString paths agree.
    EXPECT_EQ(cp1250ToQString(vse).toUtf8().toStdString(), cp1250ToUtf8(vse));
}

TEST(Kodovani, TableAgreesWithTheCLibrary)
{
    iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
    if (cd == (iconv_t)-1)
        GTEST_SKIP() << "the C library has no windows-1250 converter";
    for (int b = 0x80; b < 256; ++b) {
        if (nedefinovany(b))
            continue;
        char vstup = static_cast<char>(b);
        char vystup[8] = {};
        char* in = &vstup;
        char* out = vystup;
        size_t inLeft = 1, outLeft = sizeof vystup;
        ASSERT_NE(iconv(cd, &in, &inLeft, &out, &outLeft), (size_t)-1) << b;
        EXPECT_EQ(cp1250ToUtf8(std::string(1, vstup)), std::string(vystup, out)) << "byte " << b;
    }
    iconv_close(cd);
}

TEST(Kodovani, CzechTextBothWays)
{
    // "Žluťoučký kůň úpěl ďábelské ódy" in windows-1250
    const std::string cp = "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1\x62\x65lsk\xE9 \xF3\x64y";
    const std::string utf8 = "\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88 \xC3\xBAp\xC4\x9Bl "
                             "\xC4\x8F\xC3\xA1\x62\x65lsk\xC3\xA9 \xC3\xB3\x64y";
    EXPECT_EQ(cp1250ToUtf8(cp), utf8);
    EXPECT_EQ(utf8ToCp1250(utf8), cp);
    EXPECT_EQ(qStringToCp1250(QString::fromUtf8(utf8.c_str())), cp);
    EXPECT_EQ(cp1250ToQString(cp), QString::fromUtf8(utf8.c_str()));
}

TEST(Kodovani, CharactersWithoutACodeBecomeQuestionMarks)
{
    const struct {
        const char* utf8;
        const char* cp;
    } kPripady[] = {
        {"\xE2\x82\xAC", "\x80"},          // € has a code
        {"\xC3\xB1", "?"},                 // ñ has none
        {"\xE6\xBC\xA2x", "?x"},           // CJK
        {"\xF0\x9F\x98\x80!", "?!"},       // a character beyond the BMP is one '?'
        {"a\xFF" "b", "a?b"},              // a byte that starts nothing
        {"\xC3", "?"},                     // cut-off sequence
        {"\xC3(", "?("},                   // broken continuation
        {"\xC0\xAF", "??"},                // overlong '/'
        {"\xED\xA0\x80", "???"},           // an encoded surrogate
        {"\xC2\x81", "\x81"},              // the C1 control of an undefined byte
    };
    for (const auto& p : kPripady)
        EXPECT_EQ(utf8ToCp1250(p.utf8), p.cp) << p.utf8;
    EXPECT_EQ(qStringToCp1250(QString::fromUtf8("\xF0\x9F\x98\x80")), "?");
    EXPECT_EQ(qStringToCp1250(QString(QChar(0xD800))), "?");
}

TEST(Kodovani, IsoLatin2ChangesExactlySixBytes)
{
    const std::string vse = vsechnyBajty();
    const std::string z = iso88592ToCp1250(vse);
    ASSERT_EQ(z.size(), 256u);
    const struct {
        int iso, cp;
    } kZmeny[] = {{0xA9, 0x8A}, {0xB9, 0x9A}, {0xBE, 0x9E}, {0xAE, 0x8E}, {0xA6, 0x8C}, {0xB5, 0xBE}};
    int zmeneno = 0;
    for (int b = 0; b < 256; ++b) {
        int ocekavano = b;
        for (const auto& k : kZmeny)
            if (k.iso == b)
                ocekavano = k.cp;
        EXPECT_EQ(static_cast<unsigned char>(z[b]), ocekavano) << "byte " << b;
        zmeneno += ocekavano != b;
    }
    EXPECT_EQ(zmeneno, 6);
    // ľ lands on 0xBE while ž leaves it: one pass, no byte changed twice.
    EXPECT_EQ(iso88592ToCp1250("\xB5\xBE"), "\xBE\x9E");
}
