// Passwords through QtKeychain, run synchronously; no plain-text fallback is ever allowed.
#include "platform/Tajemstvi.h"

#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <qt6keychain/keychain.h>

namespace platform {

namespace {

// Long enough for the user to answer an unlock prompt of the keyring.
constexpr int CekaniMs = 120000;

StavTajemstvi Stav(QKeychain::Error e)
{
    switch (e) {
    case QKeychain::NoError: return StavTajemstvi::Hotovo;
    case QKeychain::EntryNotFound: return StavTajemstvi::Nenalezeno;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented: return StavTajemstvi::BezSluzby;
    default: return StavTajemstvi::Chyba;
    }
}

// Runs the job to its end; false when it did not finish in time (it then deletes itself later).
bool Proved(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop smycka;
    bool hotovo = false;
    QObject::connect(&job, &QKeychain::Job::finished, &smycka, [&] {
        hotovo = true;
        smycka.quit();
    });
    QTimer::singleShot(CekaniMs, &smycka, &QEventLoop::quit);
    job.start();
    if (!hotovo)
        smycka.exec(QEventLoop::ExcludeUserInputEvents);
    return hotovo;
}

template <class Job>
Job* NovaUloha(const QString& klic)
{
    auto* job = new Job(QString::fromLatin1(SluzbaTajemstvi));
    job->setKey(klic);
    return job;
}

// A job that outlived its wait must not be deleted while the service may still answer it.
template <class Job>
void Uvolni(Job* job, bool hotovo)
{
    if (hotovo)
        delete job;
    else // the wait's own connection went with its event loop
        QObject::connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
}

} // namespace

bool JeSbernice()
{
    const char* adresa = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (adresa && *adresa)
        return true;
    const char* beh = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    return beh && *beh && std::filesystem::exists(std::filesystem::path(beh) / "bus", ec);
}

TTajemstvi NactiTajemstvi(const QString& klic)
{
    TTajemstvi t;
    if (!JeSbernice())
        return t;
    auto* job = NovaUloha<QKeychain::ReadPasswordJob>(klic);
    const bool hotovo = Proved(*job);
    if (!hotovo) {
        t.stav = StavTajemstvi::Chyba;
        t.chyba = QStringLiteral("the secret service did not answer");
    } else {
        t.stav = Stav(job->error());
        if (t.stav == StavTajemstvi::Hotovo)
            t.heslo = job->textData();
        else
            t.chyba = job->errorString();
    }
    Uvolni(job, hotovo);
    return t;
}

StavTajemstvi UlozTajemstvi(const QString& klic, const QString& heslo, QString* chyba)
{
    if (!JeSbernice())
        return StavTajemstvi::BezSluzby;
    auto* job = NovaUloha<QKeychain::WritePasswordJob>(klic);
    job->setTextData(heslo);
    const bool hotovo = Proved(*job);
    StavTajemstvi s = hotovo ? Stav(job->error()) : StavTajemstvi::Chyba;
    if (s == StavTajemstvi::Nenalezeno)
        s = StavTajemstvi::Chyba;
    if (chyba)
        *chyba = hotovo ? job->errorString() : QStringLiteral("the secret service did not answer");
    Uvolni(job, hotovo);
    return s;
}

StavTajemstvi SmazTajemstvi(const QString& klic)
{
    if (!JeSbernice())
        return StavTajemstvi::BezSluzby;
    auto* job = NovaUloha<QKeychain::DeletePasswordJob>(klic);
    const bool hotovo = Proved(*job);
    StavTajemstvi s = hotovo ? Stav(job->error()) : StavTajemstvi::Chyba;
    if (s == StavTajemstvi::Nenalezeno)
        s = StavTajemstvi::Hotovo;
    Uvolni(job, hotovo);
    return s;
}

} // namespace platform
