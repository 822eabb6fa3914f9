// Points the program's settings store at a scratch folder for one test, so no real settings
// are read or touched.
#pragma once
#include <QSettings>
#include <filesystem>
#include <string>

#include "tests/support/TestSupport.h"

namespace testsupport {

class DocasneNastaveni {
public:
    DocasneNastaveni()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString((dir_ / "config").string()));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString((dir_ / "config").string()));
        QSettings("Ostriva Software", "Sordana").clear();
    }
    ~DocasneNastaveni()
    {
        QSettings s("Ostriva Software", "Sordana");
        s.clear();
        s.sync();
    }
    // The settings file as it lies on disk.
    std::filesystem::path Soubor() const { return dir_ / "config" / "Ostriva Software" / "Sordana.conf"; }
    std::string Obsah() const
    {
        QSettings("Ostriva Software", "Sordana").sync();
        return std::filesystem::exists(Soubor()) ? readFile(Soubor()) : std::string();
    }
    const std::filesystem::path& Slozka() const { return dir_.path(); }

private:
    ScratchDir dir_;
};

} // namespace testsupport
