// The common start of the tools that take pictures of the main window: the arguments
// OUT.png [--cekat SECONDS], the program's names, and settings kept in a scratch folder.
#pragma once
#include <QApplication>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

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
