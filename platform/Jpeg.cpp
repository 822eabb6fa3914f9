// JPEG decoding and encoding over libjpeg with an error manager that jumps back instead of exiting.
#include "platform/Jpeg.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace jpeg {
namespace {

// libjpeg's default error_exit ends the process; ours records the message and longjmps back to the
// function that called setjmp. That function creates no object with a destructor, so the jump
// skips none.
struct ErrorManager {
    // Must stay the first member: libjpeg hands the callbacks only a pointer to this base struct,
    // and they cast it back to the whole ErrorManager.
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's handler, which may not return to its caller. The text is formatted into
// err->message before the jump, since the caller reads it from there afterwards.
extern "C" void errorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings (damaged but readable data) are not printed to stderr.
extern "C" void outputMessage(j_common_ptr) {}

// Raises our own refusals along the same path as libjpeg's errors, so the functions with setjmp
// have a single failure exit. It does not return; code after a call may rely on the tested
// condition being false.
void failWith(j_common_ptr cinfo, const char* text)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::snprintf(err->message, sizeof err->message, "%s", text);
    std::longjmp(err->jump, 1);
}

// libjpeg calls this repeatedly while it works, also while jpeg_start_decompress takes in the
// scans of a progressive picture. That is the point where a small file with a huge number of scans
// would otherwise keep the decoder busy.
extern "C" void progressMonitor(j_common_ptr cinfo)
{
    if (cinfo->is_decompressor) {
        auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
        if (d->input_scan_number > kMaxScans)
            failWith(cinfo, "JPEG picture has too many scans");
    }
}

void setUpErrors(ErrorManager& err)
{
    // jpeg_std_error fills in the whole table, so our two handlers have to be set after it.
    jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.output_message = outputMessage;
    err.message[0] = '\0';
}

// All state of one decode. It lives on the heap, outside the frame of runDecode, because a longjmp
// may leave changed locals of the function that called setjmp with indeterminate values.
struct DecodeContext {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    jpeg_progress_mgr progress;
    const unsigned char* data;
    std::size_t size;
    int minWidth;
    int minHeight;
    bool headerOnly;
    Decoded* out;
};

// Picks the strongest reduction that still covers the wanted size.
int reductionFor(int w, int h, int minW, int minH)
{
    if (minW <= 0 || minH <= 0)
        return 1;
    // Tries the strongest reduction first and rounds sizes up, as libjpeg does for its output. For
    // 1000x800 with 200x200 wanted, 1/8 gives 125x100, too small, and 1/4 gives 250x200, so 4 is
    // returned.
    for (int d : {8, 4, 2}) {
        const int rw = (w + d - 1) / d;
        const int rh = (h + d - 1) / d;
        if (rw >= minW && rh >= minH)
            return d;
    }
    return 1;
}

// The temporary QImage is created and destroyed inside this function, which keeps objects with
// destructors out of runDecode's own frame.
void allocateImage(Decoded& out, int w, int h, QImage::Format f) { out.image = QImage(w, h, f); }

// Adobe writes inverted CMYK; the marker tells which way the samples run.
void cmykRowToRgb(const JSAMPLE* in, uchar* out, int width, bool inverted)
{
    for (int x = 0; x < width; ++x) {
        int c = in[4 * x], m = in[4 * x + 1], y = in[4 * x + 2], k = in[4 * x + 3];
        // Brings both variants to the form where 255 means no ink. The product with k then gives
        // the colour directly: plain c = 0, k = 0 turns into 255 * 255 / 255 = 255, full red.
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        out[3 * x] = static_cast<uchar>(c * k / 255);
        out[3 * x + 1] = static_cast<uchar>(m * k / 255);
        out[3 * x + 2] = static_cast<uchar>(y * k / 255);
    }
}

// Runs the whole decode; returns false after a libjpeg error. No local here has a destructor.
bool runDecode(DecodeContext* ctx)
{
    j_decompress_ptr cinfo = &ctx->cinfo;
    // Returns 0 when first called and 1 when errorExit or failWith jumps back here. It has to come
    // before the first libjpeg call below, as each of them may fail.
    if (setjmp(ctx->err.jump))
        return false;
    jpeg_mem_src(cinfo, ctx->data, static_cast<unsigned long>(ctx->size));
    jpeg_read_header(cinfo, TRUE);
    // Stored before the limits are checked, so a picture refused as too large still reports its
    // size.
    ctx->out->width = static_cast<int>(cinfo->image_width);
    ctx->out->height = static_cast<int>(cinfo->image_height);
    if (cinfo->image_width == 0 || cinfo->image_height == 0)
        failWith(reinterpret_cast<j_common_ptr>(cinfo), "JPEG picture has no pixels");
    // Both limits matter: 12000x9000 passes the side check but has 108 million pixels and is
    // refused.
    if (cinfo->image_width > static_cast<unsigned>(kMaxSide) ||
        cinfo->image_height > static_cast<unsigned>(kMaxSide) ||
        static_cast<std::int64_t>(cinfo->image_width) * cinfo->image_height > kMaxPixels)
        failWith(reinterpret_cast<j_common_ptr>(cinfo), "JPEG picture is too large");
    // The image stays null here, so a caller asking only for the size must test `error`, not ok().
    if (ctx->headerOnly)
        return true;

    const bool cmyk = cinfo->jpeg_color_space == JCS_CMYK || cinfo->jpeg_color_space == JCS_YCCK;
    const bool grey = cinfo->jpeg_color_space == JCS_GRAYSCALE;
    // libjpeg turns YCCK into CMYK but has no conversion from CMYK to RGB; cmykRowToRgb does that
    // part row by row.
    cinfo->out_color_space = cmyk ? JCS_CMYK : grey ? JCS_GRAYSCALE : JCS_RGB;
    cinfo->scale_num = 1;
    cinfo->scale_denom = static_cast<unsigned>(
        reductionFor(ctx->out->width, ctx->out->height, ctx->minWidth, ctx->minHeight));
    // Needed before jpeg_start_decompress, which may already read every scan of the file.
    cinfo->progress = &ctx->progress;
    jpeg_start_decompress(cinfo);

    // The output size is known only after jpeg_start_decompress and is the reduced one; the image
    // and the row buffer must use it, not the stored size.
    const int w = static_cast<int>(cinfo->output_width);
    const int h = static_cast<int>(cinfo->output_height);
    allocateImage(*ctx->out, w, h, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (ctx->out->image.isNull())
        failWith(reinterpret_cast<j_common_ptr>(cinfo), "not enough memory for the JPEG picture");

    // The row comes from libjpeg's image pool, which is released with the decompressor, so a jump
    // out of the loop does not leak it.
    JSAMPARRAY cmykRow = nullptr;
    if (cmyk)
        cmykRow = (*cinfo->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE,
                                              static_cast<JDIMENSION>(w) * 4, 1);
    // jpeg_read_scanlines advances output_scanline itself. Grey and RGB rows are decoded straight
    // into the image, whose formats have the same byte layout.
    while (cinfo->output_scanline < cinfo->output_height) {
        uchar* line = ctx->out->image.scanLine(static_cast<int>(cinfo->output_scanline));
        if (cmyk) {
            if (jpeg_read_scanlines(cinfo, cmykRow, 1) == 1)
                cmykRowToRgb(cmykRow[0], line, w, cinfo->saw_Adobe_marker);
        } else {
            JSAMPROW row = line;
            jpeg_read_scanlines(cinfo, &row, 1);
        }
    }
    jpeg_finish_decompress(cinfo);
    return true;
}

Decoded decodeImpl(const unsigned char* data, std::size_t size, int minW, int minH,
                   bool headerOnly)
{
    Decoded result;
    if (data == nullptr || size == 0) {
        result.error = "no JPEG data";
        return result;
    }
    // jpeg_mem_src takes an unsigned long, which is narrower than size_t on 64-bit Windows; a
    // longer input would be cut by the cast in runDecode.
    if (size > static_cast<std::size_t>(~0UL)) {
        result.error = "JPEG data too long";
        return result;
    }
    auto* ctx = static_cast<DecodeContext*>(std::calloc(1, sizeof(DecodeContext)));
    if (ctx == nullptr) {
        result.error = "not enough memory";
        return result;
    }
    ctx->data = data;
    ctx->size = size;
    ctx->minWidth = minW;
    ctx->minHeight = minH;
    ctx->headerOnly = headerOnly;
    // The result belongs to this frame, which the longjmp into runDecode does not unwind, so its
    // destructor still runs normally.
    ctx->out = &result;
    setUpErrors(ctx->err);
    // Set before jpeg_create_decompress, which keeps this pointer but zeroes the rest of the
    // struct. Other fields, such as max_memory_to_use, can therefore be set only afterwards.
    ctx->cinfo.err = &ctx->err.pub;
    ctx->progress.progress_monitor = progressMonitor;
    jpeg_create_decompress(&ctx->cinfo);
    // Bounds libjpeg's own working memory (coefficient buffers of progressive pictures).
    ctx->cinfo.mem->max_memory_to_use = 512L * 1024 * 1024;
    if (!runDecode(ctx)) {
        result.error = ctx->err.message[0] ? ctx->err.message : "damaged JPEG picture";
        // Drops rows decoded before the error; width and height stay as far as the header was
        // read.
        result.image = QImage();
    }
    jpeg_destroy_decompress(&ctx->cinfo);
    std::free(ctx);
    return result;
}

// State of one encode, on the heap for the same reason as DecodeContext. The picture is borrowed
// and must outlive runEncode.
struct EncodeContext {
    jpeg_compress_struct cinfo;
    ErrorManager err;
    const QImage* image; // Grayscale8 or RGB888
    int quality;
    unsigned char* buffer;
    unsigned long length;
};

bool runEncode(EncodeContext* ctx)
{
    j_compress_ptr cinfo = &ctx->cinfo;
    if (setjmp(ctx->err.jump))
        return false;
    // With buffer null and length 0 from calloc, libjpeg allocates the output with malloc and
    // enlarges it as needed; encode() releases it with std::free.
    jpeg_mem_dest(cinfo, &ctx->buffer, &ctx->length);
    const bool grey = ctx->image->format() == QImage::Format_Grayscale8;
    cinfo->image_width = static_cast<JDIMENSION>(ctx->image->width());
    cinfo->image_height = static_cast<JDIMENSION>(ctx->image->height());
    cinfo->input_components = grey ? 1 : 3;
    cinfo->in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // Derives its settings from in_color_space, so that must be set first. It also resets the
    // quality, so jpeg_set_quality has to follow.
    jpeg_set_defaults(cinfo);
    jpeg_set_quality(cinfo, ctx->quality, TRUE);
    jpeg_start_compress(cinfo, TRUE);
    while (cinfo->next_scanline < cinfo->image_height) {
        // libjpeg takes non-const rows but only reads them.
        JSAMPROW row = const_cast<JSAMPROW>(
            ctx->image->constScanLine(static_cast<int>(cinfo->next_scanline)));
        jpeg_write_scanlines(cinfo, &row, 1);
    }
    // Flushes the remaining data and stores the final buffer address and length in ctx; before
    // this they do not describe a complete picture.
    jpeg_finish_compress(cinfo);
    return true;
}

} // namespace

Decoded decode(const unsigned char* data, std::size_t size, int minWidth, int minHeight)
{
    return decodeImpl(data, size, minWidth, minHeight, false);
}

bool readSize(const unsigned char* data, std::size_t size, int& width, int& height,
              std::string* error)
{
    Decoded d = decodeImpl(data, size, 0, 0, true);
    width = d.width;
    height = d.height;
    if (error)
        *error = d.error;
    // Tests the error alone, because a header-only read leaves the image null and ok() would be
    // false.
    return d.error.empty();
}

bool encode(const QImage& image, int quality, std::string& out, std::string* error)
{
    auto fail = [&](const char* why) {
        if (error)
            *error = why;
        return false;
    };
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return fail("no picture to encode");
    if (image.width() > kMaxSide || image.height() > kMaxSide)
        return fail("picture too large for JPEG");
    // runEncode knows just these two formats and treats everything but Grayscale8 as three bytes
    // per pixel.
    const QImage src = image.format() == QImage::Format_Grayscale8
                           ? image
                           : image.convertToFormat(QImage::Format_RGB888);
    if (src.isNull())
        return fail("not enough memory");

    auto* ctx = static_cast<EncodeContext*>(std::calloc(1, sizeof(EncodeContext)));
    if (ctx == nullptr)
        return fail("not enough memory");
    ctx->image = &src;
    ctx->quality = std::clamp(quality, 1, 100);
    setUpErrors(ctx->err);
    ctx->cinfo.err = &ctx->err.pub;
    jpeg_create_compress(&ctx->cinfo);
    const bool ok = runEncode(ctx);
    // Copied out because the message is part of ctx, which is freed before fail() uses it.
    std::string why = ok ? std::string() : std::string(ctx->err.message);
    jpeg_destroy_compress(&ctx->cinfo);
    // `out` is assigned on success only; after a failure the caller's old content remains.
    if (ok)
        out.assign(reinterpret_cast<const char*>(ctx->buffer), ctx->length);
    std::free(ctx->buffer);
    std::free(ctx);
    if (!ok)
        return fail(why.empty() ? "JPEG encoding failed" : why.c_str());
    if (error)
        error->clear();
    return true;
}

} // namespace jpeg
