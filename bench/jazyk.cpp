// Benchmarks of language files: parsing a full-size file, and a whole load into 60 windows of
// 40 components each, the messages and the name tables (the work done at every start-up).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <vector>

#include "model/NazvyKonstant.h"
#include "platform/Ini.h"
#include "settings/Jazyk.h"
#include "settings/Zpravy.h"

namespace {

// Builds one language file in memory, then times parsing it and loading it into live Qt widgets.
// Both benchmarks take the same cached text, so its size stays fixed for the whole run. The load
// benchmark writes that text to a temporary directory and names its dialogs and child widgets
// exactly as the generator names sections and keys, so the two loops must change together.
constexpr int Oken = 60;
constexpr int Komponent = 40;

// A language file naming every component, message and table entry.
const std::string& VelkySoubor()
{
    static const std::string bajty = [] {
        std::string s;
        for (int o = 0; o < Oken; ++o) {
            s += "[FOkno" + std::to_string(o) + "]\r\n";
            s += "FOkno" + std::to_string(o) + "=Window " + std::to_string(o) + "\r\n";
            for (int k = 0; k < Komponent; ++k)
                s += "Komponenta" + std::to_string(k) + "=Text of component " + std::to_string(k) + "\r\n";
        }
        // The header is written again for each message, so a section recurs when several messages
        // share a window.
        for (const TZpravaKatalogu& z : KatalogZprav())
            s += "[" + std::string(z.Okno) + "]\r\n" + std::string(z.Id) + "=Message text\r\n";
        for (const auto& t : TNazvyKonstant::Vestavene().Tabulky()) {
            s += "[" + std::string(t.Sekce) + "]\r\n";
            for (int i = 0; i < t.Tabulka->VratPocet(); ++i)
                s += std::to_string(i) + "=Name " + std::to_string(i) + "\r\n";
        }
        return s;
    }();
    return bajty;
}

void BM_ParseLanguageFile(benchmark::State& state)
{
    const std::string& s = VelkySoubor();
    for (auto _ : state) {
        platform::TIniSoubor ini = platform::TIniSoubor::ZBajtu(s);
        benchmark::DoNotOptimize(ini);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(s.size()));
}
BENCHMARK(BM_ParseLanguageFile);

void BM_LoadLanguageIntoWindows(benchmark::State& state)
{
    QTemporaryDir dir;
    {
        // Binary mode keeps each \r\n as it is, where text mode on Windows would write \r\r\n. The
        // inner scope closes the stream, so the data is flushed before loading starts.
        std::ofstream f((dir.path() + "/English.ini").toStdString(), std::ios::binary);
        f << VelkySoubor();
    }
    std::vector<std::unique_ptr<QDialog>> okna;
    for (int o = 0; o < Oken; ++o) {
        auto okno = std::make_unique<QDialog>();
        okno->setObjectName(QStringLiteral("FOkno%1").arg(o));
        for (int k = 0; k < Komponent; ++k) {
            // The remainder picks the widget type: 0, 3, ... 39 give 14 buttons, and labels and
            // check boxes get 13 each. The dialog owns them as their parent.
            QWidget* w = k % 3 == 0 ? static_cast<QWidget*>(new QPushButton(okno.get()))
                       : k % 3 == 1 ? static_cast<QWidget*>(new QLabel(okno.get()))
                                    : static_cast<QWidget*>(new QCheckBox(okno.get()));
            w->setObjectName(QStringLiteral("Komponenta%1").arg(k));
        }
        RegistrujOknoJazyka(okno.get());
        okna.push_back(std::move(okno));
    }
    TNazvyKonstant nazvy;
    TZpravyOken zpravy;
    const TNacteniJazyka n{"English", dir.path().toStdString(), false, nullptr, &nazvy, &zpravy};
    for (auto _ : state)
        NactiJazyk(n);
}
BENCHMARK(BM_LoadLanguageIntoWindows)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform when QApplication is constructed, so this must come first. A value
    // already set by the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
