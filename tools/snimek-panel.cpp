// Takes pictures of the map-editing panel filled from the demo map: the demo map is written into a
// scratch folder, its area opened in the main window, and the panel filled as editing mode opens
// it; the places tab goes into the first picture and the paths tab, filtered by the first letter
// of a place, into the second, when given.
//
//   sordana-snimek-panel MISTA.png [CESTY.png]
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Admin.h"
#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "app/Zprava.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "tools/Snimek.h"
#include "tools/gen/Demo.h"

namespace {

bool Uloz(QWidget* okno, const QString& soubor)
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    if (!okno->grab().toImage().save(soubor)) {
        std::fprintf(stderr, "%s could not be written\n", soubor.toLocal8Bit().constData());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s MISTA.png [CESTY.png]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    const std::filesystem::path demo = tmp.filePath(QStringLiteral("demo")).toStdString();
    if (const std::string chyba = gen::vytvorDemo(demo); !chyba.empty()) {
        std::fprintf(stderr, "the demo map could not be written: %s\n", chyba.c_str());
        return 1;
    }
    {
        platform::TRegistr reg;
        reg.WriteCesta("Prostredi", "SlozkaMap", (demo / "mapy").string() + "/");
        reg.WriteString("Form1", "OtevrenaOblast", std::to_string(gen::kDemoCisla[0]));
        reg.Sync();
    }
    FZprava = new TFZprava;
    FNast = new TFNast;
    auto* okno = new TForm1;
    Form1 = okno;
    okno->pripojOblasti();
    okno->resize(1000, 700);
    okno->show();
    QApplication::processEvents();
    if (!okno->Oblast)
        okno->OtevriOblastiZMinule(true);
    if (!okno->Oblast || !FAdmin) {
        std::fprintf(stderr, "no demo area opened\n");
        return 1;
    }
    TFAdmin& p = *FAdmin;
    p.Oblast = okno->Oblast;
    p.Stat = okno->Stat;
    p.Nazvy = &okno->Nazvy;
    p.NaplnSeznamy();
    p.setWindowTitle(p.windowTitle() + QStringLiteral(" : ") + platform::cp1250ToQString(okno->Oblast->Nazev));
    p.resize(1000, 420);
    p.show();
    // A named place's first letter in the places filter, as a maintainer looks one up.
    const TUzel* pojmenovane = nullptr;
    for (const TUzel* u : okno->Oblast->Uzly->Polozky())
        if (!pojmenovane && !u->Nazev.empty())
            pojmenovane = u;
    const std::string nazev = pojmenovane ? std::string(pojmenovane->Nazev) : std::string();
    p.EUzel->setText(platform::cp1250ToQString(nazev.substr(0, 1)));
    p.LVUzly->resizeColumnsToContents();
    p.LVUzly->setColumnWidth(0, 220);
    p.LVUzly->selectRow(1);
    if (!Uloz(&p, QString::fromLocal8Bit(argv[1])))
        return 1;
    if (argc >= 3) {
        p.PC->setCurrentWidget(p.TSCesty);
        p.EUzel1->setText(platform::cp1250ToQString(nazev.substr(0, 2)));
        p.LVHrany->resizeColumnsToContents();
        if (!Uloz(&p, QString::fromLocal8Bit(argv[2])))
            return 1;
    }
    std::printf("panel: %d places, %d paths, %d objects listed\n", p.MUzly->Pocet(), p.MHrany->Pocet(),
                p.MEntity->Pocet());
    return 0;
}
