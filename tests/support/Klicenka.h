// Runs tests of the current program again inside a private session bus with an unlocked keyring.
#pragma once
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

// Sets an environment variable (null: removes it) for one scope and puts the old value back.
class ZmenaProstredi {
public:
    ZmenaProstredi(const char* jmeno, const char* hodnota) : jmeno_(jmeno)
    {
        if (const char* v = std::getenv(jmeno)) {
            mel_ = true;
            stara_ = v;
        }
        if (hodnota)
            setenv(jmeno, hodnota, 1);
        else
            unsetenv(jmeno);
    }
    ~ZmenaProstredi()
    {
        if (mel_)
            setenv(jmeno_, stara_.c_str(), 1);
        else
            unsetenv(jmeno_);
    }
    ZmenaProstredi(const ZmenaProstredi&) = delete;
    ZmenaProstredi& operator=(const ZmenaProstredi&) = delete;

private:
    const char* jmeno_;
    bool mel_ = false;
    std::string stara_;
};

// No session bus for one scope: nothing can reach a secret service.
struct BezSbernice {
    explicit BezSbernice(const std::filesystem::path& prazdna)
        : adresa("DBUS_SESSION_BUS_ADDRESS", nullptr), beh("XDG_RUNTIME_DIR", prazdna.c_str())
    {
    }
    ZmenaProstredi adresa;
    ZmenaProstredi beh;
};

// True in the copy of the test program that runs inside the private keyring session.
inline bool VKlicence()
{
    const char* v = std::getenv("SORDANA_KLICENKA");
    return v && std::string(v) == "1";
}

// Whether dbus-run-session and gnome-keyring-daemon are installed.
inline bool KlicenkaKDispozici()
{
    return !QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty();
}

// Runs this test program with the gtest filter under dbus-run-session, with a keyring daemon
// unlocked in a scratch home; gives its exit code (-1 when it could not start) and its output.
inline int SpustVKlicence(const std::filesystem::path& domov, const std::string& filtr, std::string* vystup)
{
    std::filesystem::create_directories(domov / "run");
    std::filesystem::permissions(domov / "run", std::filesystem::perms::owner_all);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString d = QString::fromStdString(domov.string());
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("HOME"), d);
    env.insert(QStringLiteral("XDG_DATA_HOME"), d + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), d + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), d + QStringLiteral("/run"));
    env.insert(QStringLiteral("SORDANA_KLICENKA"), QStringLiteral("1"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    const QString ja = QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string());
    p.start(QStringLiteral("dbus-run-session"),
            {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
             QStringLiteral("printf x | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 && exec \"$0\" \"$@\""),
             ja, QStringLiteral("--gtest_filter=") + QString::fromStdString(filtr)});
    if (!p.waitForStarted(10000))
        return -1;
    p.waitForFinished(120000);
    if (vystup)
        *vystup = p.readAll().toStdString();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace testsupport
