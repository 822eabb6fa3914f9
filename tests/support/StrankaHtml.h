// Checks of a written web page as browsers and tools take it: CR LF line ends, every relative href
// and src existing beside the page, windows-1250 that iconv reads, and HTML that xmllint reads.
#pragma once
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <filesystem>
#include <string>

#include "tests/support/TestSupport.h"

namespace testsupport {

struct TKontrolaStranky {
    int Odkazu = 0;         // relative href and src, each checked to exist
    bool BezNastroju = false; // iconv or xmllint is not installed: the page was not run through them
    QString Utf8;           // the page as iconv turned it into UTF-8
};

// Every line of the page ends in CR LF and every relative href and src names a file beside the
// page; then, when both tools are installed, iconv reads it as windows-1250 and xmllint reports
// no error but "Unexpected end tag : p" (the paragraph around the pages' tables).
inline TKontrolaStranky KontrolujStranku(const std::filesystem::path& stranka)
{
    TKontrolaStranky k;
    const std::string s = readFile(stranka);
    for (std::size_t i = s.find('\n'); i != std::string::npos; i = s.find('\n', i + 1))
        if (i == 0 || s[i - 1] != '\r') {
            ADD_FAILURE() << "a line without CR at byte " << i;
            break;
        }
    const QString html = QString::fromLatin1(s.data(), qsizetype(s.size()));
    const QRegularExpression odkaz(QStringLiteral("(?:href|src)='([^']+)'"));
    for (auto m = odkaz.globalMatch(html); m.hasNext();) {
        const QString cil = m.next().captured(1);
        if (cil.startsWith("javascript:") || cil.startsWith("https:") || cil.startsWith("cid:"))
            continue;
        ++k.Odkazu;
        EXPECT_TRUE(std::filesystem::exists(stranka.parent_path() / cil.toStdString())) << cil.toStdString();
    }
    const QString iconv = QStandardPaths::findExecutable(QStringLiteral("iconv"));
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (iconv.isEmpty() || xmllint.isEmpty()) {
        k.BezNastroju = true;
        return k;
    }
    const QString cesta = QString::fromStdString(stranka.string());
    QProcess i;
    i.start(iconv, {"-f", "windows-1250", "-t", "utf-8", cesta});
    EXPECT_TRUE(i.waitForFinished(30000));
    EXPECT_EQ(i.exitCode(), 0);
    k.Utf8 = QString::fromUtf8(i.readAllStandardOutput());
    QProcess x;
    x.start(xmllint, {"--html", "--noout", cesta});
    EXPECT_TRUE(x.waitForFinished(30000));
    for (const QString& radek : QString::fromUtf8(x.readAllStandardError()).split(QLatin1Char(10)))
        if (radek.contains(QStringLiteral("error"))) {
            EXPECT_TRUE(radek.contains(QStringLiteral("Unexpected end tag : p"))) << radek.toStdString();
        }
    return k;
}

} // namespace testsupport
