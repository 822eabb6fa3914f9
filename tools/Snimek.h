// The common start of the tools that take pictures of the main window: the arguments
// OUT.png [--cekat SECONDS], the program's names, and settings kept in a scratch folder.
#pragma once
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "model/Oblast.h"
#include "app/Zprava.h"
#include "platform/Registr.h"
#include "tools/gen/Demo.h"
#include "tools/gen/Generator.h"

struct TArgumentySnimku {
    QString vystup; // the picture to write
    int cekat = 0;  // seconds to stay on screen afterwards
};

inline std::optional<TArgumentySnimku> CtiArgumentySnimku(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [--cekat SECONDS]\n", argv[0]);
        return std::nullopt;
    }
    TArgumentySnimku a;
    a.vystup = QString::fromLocal8Bit(argv[1]);
    if (argc >= 4 && std::string(argv[2]) == "--cekat")
        a.cekat = std::atoi(argv[3]);
    return a;
}

// Names the program as it names itself and points its settings into `tmp`, so the user's own
// are never read or touched.
inline void PripravNastaveniSnimku(const QTemporaryDir& tmp)
{
    QApplication::setOrganizationName(QStringLiteral("Ostriva Software"));
    QApplication::setApplicationName(QStringLiteral("Sordana"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp.filePath(QStringLiteral("config")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, tmp.filePath(QStringLiteral("config")));
}

// The main window made and shown over area 12 "Hřebeny" of `mist` places, generated into
// tmp/Mapy/ and read as the working area (no map view yet). Null, with a message, on failure.
inline TOblast* OknoSOblastiSnimku(const QTemporaryDir& tmp, int mist)
{
    const std::string mapy = tmp.filePath(QStringLiteral("Mapy")).toStdString() + "/";
    QDir().mkpath(QString::fromStdString(mapy));
    gen::Nastaveni n;
    n.mist = mist;
    n.cislo = 12;
    n.seed = 5;
    n.nazev = "Hřebeny";
    if (!gen::generuj(n, mapy)) {
        std::fprintf(stderr, "the area could not be generated\n");
        return nullptr;
    }
    Form1 = new TForm1;
    FNast->Prostredi.SlozkaMap = mapy;
    Form1->show();
    QApplication::processEvents();
    auto* o = new TOblast;
    o->NastavSoubor("12");
    if (!o->Nacti(mapy, true, true)) {
        delete o;
        std::fprintf(stderr, "the area could not be read\n");
        return nullptr;
    }
    Form1->Oblast = o;
    return o;
}

// The main window of `sirka` x `vyska` at the screen's corner with the demo map written into
// tmp/demo and its first area opened as at a start after a run that had it open (detail 5).
// Null, with a message, on failure.
inline TForm1* OknoSDememSnimku(const QTemporaryDir& tmp, int sirka, int vyska)
{
    const std::filesystem::path demo = tmp.filePath(QStringLiteral("demo")).toStdString();
    if (const std::string chyba = gen::vytvorDemo(demo); !chyba.empty()) {
        std::fprintf(stderr, "the demo map could not be written: %s\n", chyba.c_str());
        return nullptr;
    }
    {
        platform::TRegistr reg;
        reg.WriteCesta("Prostredi", "SlozkaMap", (demo / "mapy").string() + "/");
        reg.WriteString("Form1", "OtevrenaOblast", std::to_string(gen::kDemoCisla[0]));
        reg.WriteInteger("Mapa", "Detail", 5);
        reg.Sync();
    }
    FZprava = new TFZprava;
    FNast = new TFNast;
    auto* okno = new TForm1;
    Form1 = okno;
    okno->pripojOblasti();
    okno->resize(sirka, vyska);
    okno->move(0, 0);
    okno->show();
    QApplication::processEvents();
    if (!okno->Oblast)
        okno->OtevriOblastiZMinule(true);
    if (!okno->Oblast) {
        std::fprintf(stderr, "no demo area opened\n");
        return nullptr;
    }
    return okno;
}
