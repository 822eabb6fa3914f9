// Tests of the JPEG decoder and encoder: round trips, reduced decoding and damaged input.
#include "platform/Jpeg.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>

#include <csetjmp>
#include <cstdlib>
#include <jpeglib.h>

namespace {

// A picture of four coloured quarters: red, green / blue, white.
QImage quarters(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, Qt::red);
    // The right and lower parts take the remainder, so odd sizes leave no gap: a width of 5 splits
    // into 2 and 3. A gap would show, because a new QImage holds uninitialised pixels.
    p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
    p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::white);
    return img;
}

// A failed encode is only recorded, not fatal, because the ASSERT macros return without a value
// and cannot stand in a function that returns a string.
std::string encoded(const QImage& img, int quality = 90)
{
    std::string out, err;
    EXPECT_TRUE(jpeg::encode(img, quality, out, &err)) << err;
    return out;
}

// The default zeros express no wish for a smaller picture, so the full size is decoded.
jpeg::Decoded decodeBytes(const std::string& b, int minW = 0, int minH = 0)
{
    return jpeg::decode(reinterpret_cast<const unsigned char*>(b.data()), b.size(), minW, minH);
}

// JPEG is lossy, so each channel may be off by 12 of 255.
void expectNear(QColor got, QColor want, const char* where)
{
    EXPECT_NEAR(got.red(), want.red(), 12) << where;
    EXPECT_NEAR(got.green(), want.green(), 12) << where;
    EXPECT_NEAR(got.blue(), want.blue(), 12) << where;
}

// Offset of the baseline frame header (0xFF 0xC0) of an encoded picture.
std::size_t frameHeader(const std::string& b)
{
    // Nine bytes beyond i must exist, which covers the size fields up to offset 8 that withSize
    // overwrites. Adding to i instead of subtracting from size() avoids unsigned wrap-around on
    // short input.
    for (std::size_t i = 0; i + 9 < b.size(); ++i)
        if (static_cast<unsigned char>(b[i]) == 0xFF && static_cast<unsigned char>(b[i + 1]) == 0xC0)
            return i;
    return std::string::npos;
}

// Only the announced size changes, while the compressed data stays as it was. The string is taken
// by value, so the caller's good picture can be reused for several damaged ones.
std::string withSize(std::string b, unsigned w, unsigned h)
{
    const std::size_t sof = frameHeader(b);
    EXPECT_NE(sof, std::string::npos);
    // The marker takes two bytes, the segment length two and the sample precision one, so the
    // height starts at offset 5 and the width at 7, each with its high byte first. 20000 is 0x4E20
    // and is stored as 4E 20.
    b[sof + 5] = static_cast<char>(h >> 8);
    b[sof + 6] = static_cast<char>(h & 0xFF);
    b[sof + 7] = static_cast<char>(w >> 8);
    b[sof + 8] = static_cast<char>(w & 0xFF);
    return b;
}

// pub must stay the first member: libjpeg only knows a pointer to it, and testErrorExit casts that
// pointer back to the whole struct to reach jump.
struct TestErr {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};
// libjpeg does not allow this handler to return, and its default one ends the process. Jumping
// back to the setjmp in cmykJpeg turns the error into a failed test.
extern "C" void testErrorExit(j_common_ptr c) { std::longjmp(reinterpret_cast<TestErr*>(c->err)->jump, 1); }

// A CMYK picture written straight through libjpeg (QImage cannot write one): every pixel
// carries the given ink values, stored inverted as Adobe software does.
std::string cmykJpeg(int w, int h, int c, int m, int y, int k)
{
    jpeg_compress_struct cinfo;
    TestErr err;
    // The handler is installed before jpeg_create_compress because that call can already report an
    // error through it.
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = testErrorExit;
    unsigned char* buf = nullptr;
    unsigned long len = 0;
    std::string out;
    // setjmp gives 0 on the direct call and 1 after the jump. The caller then receives an empty
    // string, which the CMYK test checks for before decoding.
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(buf);
        ADD_FAILURE() << "could not write the CMYK picture";
        return out;
    }
    jpeg_create_compress(&cinfo);
    // libjpeg allocates this buffer and may replace it as the output grows, so buf and len are
    // final only after jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &buf, &len);
    cinfo.image_width = w;
    cinfo.image_height = h;
    cinfo.input_components = 4;
    cinfo.in_color_space = JCS_CMYK;
    // The defaults depend on in_color_space and must follow it. They also set the marker flag and
    // the quality tables, so the test's own choices come afterwards.
    jpeg_set_defaults(&cinfo);
    cinfo.write_Adobe_marker = TRUE;
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(w) * 4);
    for (int x = 0; x < w; ++x) {
        // Full ink is stored as 0 and no ink as 255. The inks 0, 255, 255, 0 of the red picture
        // become 255, 0, 0, 255.
        row[4 * x] = static_cast<JSAMPLE>(255 - c);
        row[4 * x + 1] = static_cast<JSAMPLE>(255 - m);
        row[4 * x + 2] = static_cast<JSAMPLE>(255 - y);
        row[4 * x + 3] = static_cast<JSAMPLE>(255 - k);
    }
    // The same row serves the whole picture; jpeg_write_scanlines advances next_scanline, which
    // ends the loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    out.assign(reinterpret_cast<char*>(buf), len);
    // Destroying the compressor does not release the memory destination, so the buffer is freed
    // here, after its bytes were copied.
    std::free(buf);
    return out;
}

} // namespace

TEST(Jpeg, ColourPictureSurvivesEncodeAndDecode)
{
    const std::string bytes = encoded(quarters(64, 48));
    ASSERT_GT(bytes.size(), 4u);
    // FF D8 is the start-of-image marker that opens a JPEG stream.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);

    const jpeg::Decoded d = decodeBytes(bytes);
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.width, 64);
    EXPECT_EQ(d.height, 48);
    EXPECT_EQ(d.image.size(), QSize(64, 48));
    // The samples lie well inside their quarters, as compression blurs colours near the borders at
    // x = 32 and y = 24.
    expectNear(d.image.pixelColor(12, 10), Qt::red, "top left");
    expectNear(d.image.pixelColor(50, 10), Qt::green, "top right");
    expectNear(d.image.pixelColor(12, 38), Qt::blue, "bottom left");
    expectNear(d.image.pixelColor(50, 38), Qt::white, "bottom right");
}

TEST(Jpeg, GreyPictureStaysGrey)
{
    QImage grey(20, 10, QImage::Format_Grayscale8);
    grey.fill(QColor(100, 100, 100));
    const jpeg::Decoded d = decodeBytes(encoded(grey));
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.image.format(), QImage::Format_Grayscale8);
    EXPECT_NEAR(qGray(d.image.pixel(5, 5)), 100, 3);
}

TEST(Jpeg, CmykPictureBecomesRgb)
{
    // Full magenta and yellow ink without black gives red.
    const std::string bytes = cmykJpeg(16, 16, 0, 255, 255, 0);
    ASSERT_FALSE(bytes.empty());
    const jpeg::Decoded d = decodeBytes(bytes);
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.image.format(), QImage::Format_RGB888);
    // This fails if the inversion is not undone: taken directly as ink, the stored values would
    // mean full cyan and full black, which is no red.
    expectNear(d.image.pixelColor(8, 8), Qt::red, "cmyk");
}

TEST(Jpeg, ReducedDecodingStillCoversTheWantedSizeAndReportsTheStoredOne)
{
    const std::string bytes = encoded(quarters(400, 300));
    // Both sides have to cover the wish, so {300, 10} needs the full size for its width alone. At
    // 1/8 the height is 300 / 8 = 37.5, rounded up to 38.
    struct Case {
        int minW, minH;
        QSize want;
    } cases[] = {
        {0, 0, {400, 300}},     // no wish: full size
        {100, 50, {100, 75}},   // 1/4 covers it, 1/8 (50 x 38) does not
        {40, 30, {50, 38}},     // 1/8, rounded up
        {300, 10, {400, 300}},  // wider than half: full size
        {200, 150, {200, 150}}, // exactly half
    };
    for (const Case& c : cases) {
        const jpeg::Decoded d = decodeBytes(bytes, c.minW, c.minH);
        ASSERT_TRUE(d.ok()) << d.error;
        EXPECT_EQ(d.image.size(), c.want) << c.minW << "x" << c.minH;
        EXPECT_EQ(d.width, 400);
        EXPECT_EQ(d.height, 300);
    }
    int w = 0, h = 0;
    EXPECT_TRUE(jpeg::readSize(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), w, h));
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 300);
}

TEST(Jpeg, DamagedOrHostileBytesGiveAnErrorAndTheProcessGoesOn)
{
    const std::string good = encoded(quarters(32, 32));
    const std::size_t sof = frameHeader(good);
    // The cases below cut and patch at this offset, so without it they would test something else.
    ASSERT_NE(sof, std::string::npos);
    // The cut at sof + 4 ends just before the size fields. The over-wide case is only 2 pixels
    // high, which keeps its area small, while 20000 x 20000 announces 400 million pixels.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", std::string()},
        {"text", std::string("this is not a picture at all")},
        {"start marker only", good.substr(0, 2)},
        {"header cut before the frame", good.substr(0, sof + 4)},
        {"zero width", withSize(good, 0, 32)},
        {"wider than the limit", withSize(good, jpeg::kMaxSide + 1, 2)},
        {"too many pixels", withSize(good, 20000, 20000)},
        {"garbage after the start marker", good.substr(0, 2) + std::string(200, '\x55')},
    };
    for (const Case& c : cases) {
        const jpeg::Decoded d = decodeBytes(c.bytes);
        EXPECT_FALSE(d.ok()) << c.what;
        EXPECT_FALSE(d.error.empty()) << c.what;
        EXPECT_TRUE(d.image.isNull()) << c.what;
        int w = 0, h = 0;
        // The size query has to refuse the same inputs, so that no caller is told dimensions which
        // decoding would reject.
        EXPECT_FALSE(jpeg::readSize(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                    c.bytes.size(), w, h))
            << c.what;
    }
    // Still alive: a good picture decodes afterwards.
    EXPECT_TRUE(decodeBytes(good).ok());
}

TEST(Jpeg, CutPictureDecodesToItsSizeWithoutCrashing)
{
    const std::string good = encoded(quarters(64, 64));
    // Two thirds of the bytes still hold the headers, so the size is known while part of the pixel
    // data is gone.
    const jpeg::Decoded d = decodeBytes(good.substr(0, good.size() * 2 / 3));
    // libjpeg fills what is missing; either a whole-size picture or an error is acceptable.
    if (d.ok()) {
        EXPECT_EQ(d.image.size(), QSize(64, 64));
    } else {
        EXPECT_FALSE(d.error.empty());
    }
}

TEST(Jpeg, EncoderRefusesWhatItCannotWrite)
{
    // The old content shows whether a refused encode leaves the caller's string alone.
    std::string out = "old";
    std::string err;
    EXPECT_FALSE(jpeg::encode(QImage(), 80, out, &err));
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(out, "old");
    // Quality outside 1..100 is clamped, not an error.
    EXPECT_TRUE(jpeg::encode(quarters(8, 8), 500, out, &err)) << err;
    // This also shows that the output replaced the old text: with "old" in front, the bytes would
    // not start as a JPEG.
    EXPECT_TRUE(decodeBytes(out).ok());
}
