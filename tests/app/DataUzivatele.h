// The user's data folder (with the diary folder in it) pointed at a scratch folder for one test,
// so the per-user list files and diaries a window reads and writes are the test's own.
#pragma once
#include <QByteArray>
#include <filesystem>

#include "model/Slozky.h"
#include "tests/support/TestSupport.h"

namespace okno {

struct TDataUzivatele {
    testsupport::ScratchDir dir;
    QByteArray puvodni = qgetenv("XDG_DATA_HOME");
    TDataUzivatele()
    {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dir.path().string()));
        std::filesystem::create_directories(VratSlozkuDeniku());
    }
    ~TDataUzivatele()
    {
        if (puvodni.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", puvodni);
    }
};

} // namespace okno
