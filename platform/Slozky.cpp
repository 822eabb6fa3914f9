// System folders over QStandardPaths, the run's QTemporaryDir and the QFileDialog folder chooser.
#include "platform/Slozky.h"

#include "platform/Kodovani.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace platform {

namespace {

// Makes a folder path that file names can be appended to as plain text: "/usr/share" becomes
// "/usr/share/", and one that already ends in '/' stays as it is.
std::filesystem::path sLomitkem(const QString& slozka)
{
    // Empty stands for "no such folder" and is passed on as such.
    if (slozka.isEmpty())
        return {};
    std::filesystem::path p(slozka.toStdString());
    return p / ""; // appending an empty part leaves exactly one trailing '/'
}

} // namespace

std::filesystem::path slozkaProgramu()
{
    // Qt knows the program's folder only once an application object exists; before that the source
    // tree is used.
    if (QCoreApplication::instance()) {
        const QString instalovana = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/sordana");
        // Cleaning resolves the "..": /usr/bin/../share/sordana becomes /usr/share/sordana.
        if (QDir(instalovana).exists())
            return sLomitkem(QDir::cleanPath(instalovana));
    }
    return sLomitkem(QStringLiteral(SORDANA_SOURCE_DIR));
}

std::filesystem::path slozkaDatUzivatele()
{
    return sLomitkem(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

std::filesystem::path slozkaDatVsechUzivatelu()
{
    // The list of standard locations includes the user's own folder, so the first entry that
    // differs from it is taken.
    const QString uzivatel = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    for (const QString& s : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        if (s != uzivatel)
            return sLomitkem(s);
    return {};
}

std::filesystem::path soukromaDocasnaSlozka()
{
    // One folder for the whole run; its destructor removes it and everything the program put in it.
    static QTemporaryDir slozka(QDir::tempPath() + QStringLiteral("/sordana-")
                                + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX"));
    // The static is built once, so a failure is final: later calls also give the empty path and do
    // not try again.
    return slozka.isValid() ? sLomitkem(slozka.path()) : std::filesystem::path();
}

std::filesystem::path systemovaDocasnaSlozka()
{
    // No trailing '/' is added here, unlike in the functions that go through sLomitkem.
    return std::filesystem::path(QDir::tempPath().toStdString());
}

std::filesystem::path vyberSlozku(const std::string& titulek, const std::filesystem::path& pocatecni, bool)
{
    // Blocks until the dialog is closed. With no active window the dialog simply has no parent.
    const QString vysledek = QFileDialog::getExistingDirectory(
        QApplication::activeWindow(), cp1250ToQString(titulek),
        pocatecni.empty() ? QString() : QString::fromStdString(pocatecni.string()), QFileDialog::ShowDirsOnly);
    // Qt reports a cancelled dialog as an empty string.
    if (vysledek.isEmpty())
        return {};
    return std::filesystem::path(QDir::cleanPath(vysledek).toStdString());
}

} // namespace platform
