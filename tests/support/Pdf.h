// Reading printed PDF files back in tests through poppler's command-line tools.
#pragma once
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <filesystem>

namespace testsupport {

// pdftotext, pdftoppm and pdfinfo are all installed.
inline bool MaNastrojePdf()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The standard output of a program run to its end.
inline QString SpustProgram(const QString& program, const QStringList& argumenty)
{
    QProcess p;
    p.start(program, argumenty);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Page n (from 1) of the file as a picture at `dpi`, written beside `koren` (path without ".png").
inline QImage StranaPdf(const std::filesystem::path& pdf, const std::filesystem::path& koren, int n, int dpi)
{
    const QString k = QString::fromStdString(koren.string());
    SpustProgram(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(n),
                  QStringLiteral("-l"), QString::number(n), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                  QString::fromStdString(pdf.string()), k});
    return QImage(k + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace testsupport
