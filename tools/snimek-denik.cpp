// Takes pictures of the diary window and of the trip editor: real GPS tracks are added as trips
// as "Přidat více..." adds them, the window shows the trip list with the selected trip's profile,
// and the editor is opened on that trip. Usage: snimek-denik OUT_DIR GPS_FILE...
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Denik.h"
#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "app/Unit1Seznamy.h"
#include "app/Vylet.h"
#include "app/Zprava.h"
#include "diary/Denik.h"
#include "diary/ImportVyletu.h"
#include "mapview/Piktogramy.h"
#include "platform/Kodovani.h"
#include "tools/Snimek.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR GPS_FILE...\n", argv[0]);
        return 2;
    }
    const fs::path vystup = argv[1];
    std::vector<fs::path> soubory(argv + 2, argv + argc);
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    PripravNastaveniSnimku(tmp);
    qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("data")).toLocal8Bit());
    Form1 = new TForm1;
    Form1->resize(1000, 700);
    Form1->show();
    QApplication::processEvents();

    // The trips: one per file, with a weather and a description for the list's columns.
    TSpolecneUdajeVyletu spolecne;
    spolecne.Pocasi = 2;
    spolecne.Vitr = 2;
    const fs::path slozka = tmp.path().toStdString();
    TDenik denik(slozka / "sestaveni.dnz");
    const TVysledekPridaniVyletu pridane = PridejVyletyZeSouboru(denik, soubory, FNast->Prostredi.SlozkaMap, spolecne);
    if (pridane.Pridane.empty()) {
        std::fprintf(stderr, "no file gave a trip\n");
        return 1;
    }
    int i = 0;
    const char* const popisy[] = {"Okolo přehrady", "Na rozhlednu a zpět", "Večerní projížďka", "Do práce"};
    for (TVylet* v : pridane.Pridane)
        v->Text = platform::utf8ToCp1250(popisy[i++ % 4]);

    if (!denik.Uloz(slozka / "Vylety.dnz")) {
        std::fprintf(stderr, "the diary could not be written\n");
        return 1;
    }
    FDenik->NazevDeniku = slozka / "Vylety.dnz";
    std::error_code ec;
    fs::create_directories(vystup, ec);
    bool ok = true;
    QTimer odpoved;
    QObject::connect(&odpoved, &QTimer::timeout, [] {
        if (FZprava && QApplication::activeModalWidget() == FZprava)
            FZprava->B2Click(); // leaving without saving
    });
    odpoved.start(5);
    FDenik->resize(900, 620);
    bool hotovo = false;
    QTimer snimek;
    QObject::connect(&snimek, &QTimer::timeout, [&] {
        if (hotovo || QApplication::activeModalWidget() != FDenik)
            return;
        hotovo = true;
        // The longest trip selected, with its profile.
        int nejdelsi = 0;
        for (int r = 0; r < FDenik->LVVylety->Model()->VratPocet(); ++r)
            if (FDenik->VyletRadku(r)->Vzdalenost > FDenik->VyletRadku(nejdelsi)->Vzdalenost)
                nejdelsi = r;
        FDenik->LVVylety->Vyber(nejdelsi);
        for (int k = 0; k < 5; ++k)
            QApplication::processEvents();
        ok = FDenik->grab().save(QString::fromStdString((vystup / "denik.png").string())) && ok;
        QTimer::singleShot(50, [&] {
            FVylet->adjustSize();
            for (int k = 0; k < 5; ++k)
                QApplication::processEvents();
            ok = FVylet->grab().save(QString::fromStdString((vystup / "denik-vylet.png").string())) && ok;
            FVylet->BStornoClick();
        });
        FDenik->UpravVylet();
        FDenik->close();
    });
    snimek.start(20);
    FDenik->Zobraz(Form1->Stat, &ILItinerar(), Form1->Nazvy, {});
    if (!ok || !hotovo) {
        std::fprintf(stderr, "the pictures could not be written\n");
        return 1;
    }
    Form1->TrasaZmenena = false;
    delete Form1;
    return 0;
}
