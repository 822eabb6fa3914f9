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
#include <optional>
#include <string>

#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "model/Oblast.h"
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
