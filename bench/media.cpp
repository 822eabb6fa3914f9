// Benchmarks of media items: drawing a camera-sized photo into a place window's box (decoded
// reduced) against decoding it whole, and showing a rich text.
#include "model/Data.h"
#include "platform/Jpeg.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>

namespace {

// A 4000 x 3000 picture with some detail, so the decoder has real work.
const std::string& cameraPhoto()
{
    // Built on the first call and kept for the run. Both photo benchmarks fetch it ahead of their
    // loops, so painting and encoding stay out of the times and both work on the same bytes.
    static const std::string bytes = [] {
        QImage img(4000, 3000, QImage::Format_RGB32);
        QPainter p(&img);
        for (int y = 0; y < 3000; y += 50)
            for (int x = 0; x < 4000; x += 50)
                p.fillRect(x, y, 50, 50, QColor((x * 7) % 256, (y * 3) % 256, ((x + y) * 5) % 256));
        // Painting has to end before the encoder reads the picture.
        p.end();
        std::string out;
        jpeg::encode(img, 85, out);
        return out;
    }();
    return bytes;
}

void BM_DrawPhotoIntoBox(benchmark::State& state)
{
    const std::string& jpg = cameraPhoto();
    const TProudDat proud(jpg.begin(), jpg.end());
    TData d;
    d.Druh = DruhFotka;
    d.Delka = static_cast<std::int64_t>(jpg.size());
    // The box keeps the photo's 4:3 shape: 4000 / 200 and 3000 / 150 are both 20, so a whole
    // decode yields 400 times the pixels the box can show.
    QImage canvas(200, 150, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&canvas);
        benchmark::DoNotOptimize(d.VykresliFotku(p, 200, 150, &proud));
    }
}
BENCHMARK(BM_DrawPhotoIntoBox)->Unit(benchmark::kMillisecond);

void BM_DecodePhotoWhole(benchmark::State& state)
{
    const std::string& jpg = cameraPhoto();
    for (auto _ : state) {
        auto d = jpeg::decode(reinterpret_cast<const unsigned char*>(jpg.data()), jpg.size());
        benchmark::DoNotOptimize(d.image.constBits());
    }
}
BENCHMARK(BM_DecodePhotoWhole)->Unit(benchmark::kMillisecond);

void BM_ShowRichText(benchmark::State& state)
{
    // The \'xx escapes are bytes of code page 1250, which the header has to name for the Czech
    // letters to come out: 9e is ž, f8 is ř.
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\fs20 ";
    // 2000 paragraphs of 56 bytes, about 112 kB, each with one bold group and five escapes.
    for (int i = 0; i < 2000; ++i)
        rtf += "Hrad {\\b Loket} le\\'9e\\'ed nad \\'f8ekou Oh\\'f8\\'ed.\\par ";
    rtf += "}";
    const TProudDat proud(rtf.begin(), rtf.end());
    TData d;
    d.Druh = DruhRtf;
    d.Delka = static_cast<std::int64_t>(rtf.size());
    // Keeps just the length of the text it is given, so the time holds no layout or painting by a
    // real text control.
    struct Sink : TTextovePole {
        qsizetype n = 0;
        void NastavViditelnost(bool) override {}
        void Vymaz() override {}
        void NastavProstyText(const QString& t) override { n = t.size(); }
        void NastavHtml(const QString& h) override { n = h.size(); }
    } memo, bohaty;
    for (auto _ : state) {
        d.ZobrazText(memo, bohaty, &proud);
        benchmark::DoNotOptimize(bohaty.n);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(rtf.size()));
}
BENCHMARK(BM_ShowRichText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is constructed, so this has to
    // come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
