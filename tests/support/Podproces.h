// Runs one test of the current test program again in a child process with a changed environment
// (a scale factor, say, that must be set before the application starts).
#pragma once
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Exit code of the child (-1 when it did not start or crashed) and its output.
inline int SpustTest(const std::string& filtr, const std::vector<std::pair<QString, QString>>& prostredi,
                     std::string* vystup)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [k, v] : prostredi)
        env.insert(k, v);
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
            {QStringLiteral("--gtest_filter=") + QString::fromStdString(filtr)});
    if (!p.waitForStarted(10000))
        return -1;
    p.waitForFinished(120000);
    if (vystup)
        *vystup = p.readAll().toStdString();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace testsupport
