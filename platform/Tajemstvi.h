// Passwords kept by the desktop's secret service; where none runs nothing is stored.
#pragma once
#include <QString>

namespace platform {

enum class StavTajemstvi {
    Hotovo,     // stored, read or removed
    Nenalezeno, // the service runs but holds nothing under the key
    BezSluzby,  // no secret service: nothing is stored, the caller asks the user each time
    Chyba,      // the service refused or failed; nothing was stored
};

struct TTajemstvi {
    StavTajemstvi stav = StavTajemstvi::BezSluzby;
    QString heslo; // for StavTajemstvi::Hotovo
    QString chyba; // the service's reason, never containing the secret
};

// Service name under which the program's secrets are filed.
inline constexpr const char* SluzbaTajemstvi = "Sordana";

// Whether a session bus is there to reach a secret service at all. Without one no call below
// touches the bus (so none can start a bus of its own).
bool JeSbernice();

// The secret filed under the key (such as "FLogin/Heslo"). These calls wait for the service;
// they run on the main thread and keep user input out while they wait.
TTajemstvi NactiTajemstvi(const QString& klic);
StavTajemstvi UlozTajemstvi(const QString& klic, const QString& heslo, QString* chyba = nullptr);
// Removing a key the service does not hold counts as done.
StavTajemstvi SmazTajemstvi(const QString& klic);

} // namespace platform
