// Pictures compared pixel for pixel with those kept under tests/data/<folder>. With
// SORDANA_NOVE_SNIMKY=DIR the pictures are written into DIR instead of compared, for when the
// drawing itself is meant to change.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QImage>
#include <QString>

#include "tests/support/TestSupport.h"

namespace testsupport {

inline void PorovnejSeSnimkem(const QImage& obraz, const std::string& slozka, const std::string& jmeno)
{
    namespace fs = std::filesystem;
    SCOPED_TRACE(jmeno);
    ASSERT_FALSE(obraz.isNull());
    if (const char* nove = std::getenv("SORDANA_NOVE_SNIMKY"); nove && *nove) {
        fs::create_directories(nove);
        ASSERT_TRUE(obraz.save(QString::fromStdString((fs::path(nove) / jmeno).string())));
        return;
    }
    const fs::path soubor = dataDir() / slozka / jmeno;
    QImage vzor(QString::fromStdString(soubor.string()));
    ASSERT_FALSE(vzor.isNull()) << "no picture " << soubor;
    vzor = vzor.convertToFormat(QImage::Format_RGB32);
    const QImage nyni = obraz.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(vzor.size(), nyni.size());
    int jinych = 0, prvniX = -1, prvniY = -1;
    for (int y = 0; y < nyni.height(); ++y)
        for (int x = 0; x < nyni.width(); ++x)
            if (nyni.pixel(x, y) != vzor.pixel(x, y) && jinych++ == 0) {
                prvniX = x;
                prvniY = y;
            }
    if (jinych) {
        const fs::path kam = fs::temp_directory_path() / ("jiny-" + jmeno);
        nyni.save(QString::fromStdString(kam.string()));
        ADD_FAILURE() << jinych << " pixels differ, the first at " << prvniX << "," << prvniY
                      << "; the picture drawn now is in " << kam;
    }
}

} // namespace testsupport
