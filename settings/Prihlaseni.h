// Login names and passwords of the mailbox and the on-line diary: names kept plainly in the
// settings, passwords only in the desktop's secret service, values of older installations moved.
#pragma once
#include <string>

#include "platform/Tajemstvi.h"

namespace platform {
class TRegistr;
}

// Where one login lives: its section, the plain name's key, and the keys an earlier installation
// kept the scrambled name and password under.
struct TUcet {
    const char* Sekce;
    const char* StaryKlicJmena;
    const char* StaryKlicHesla;
};
inline constexpr TUcet UcetPosty{"FLogin", "Login", "Heslo"};
inline constexpr TUcet UcetDeniku{"FExport", "Username", "Password"};
// The plain name's key in either section.
inline constexpr const char* KlicJmena = "Uzivatel";

struct TPrihlaseni {
    std::string Jmeno; // windows-1250
    std::string Heslo; // windows-1250; empty when not known, so the dialog asks for it
    // The state of the password in the secret service after the call.
    platform::StavTajemstvi StavHesla = platform::StavTajemstvi::BezSluzby;
};

// The key of the account's password in the secret service, such as "FLogin/Heslo".
QString KlicTajemstvi(const TUcet& ucet);

// Reads the login. A scrambled name or password left by an earlier installation is read once,
// moved to its new place (the name to the plain key, the password to the secret service) and
// removed from the settings; where no secret service runs the password serves this run only.
// Without sHeslem the secret service is not asked (it may prompt to unlock the keyring), so the
// start-up can read the name and leave the password until a dialog needs it.
TPrihlaseni NactiPrihlaseni(platform::TRegistr& reg, const TUcet& ucet, bool sHeslem = true);

// Writes the name plainly and hands the password to the secret service (an empty one is removed
// there). The password never goes into the settings; the result says whether it was kept.
platform::StavTajemstvi UlozPrihlaseni(platform::TRegistr& reg, const TUcet& ucet, const TPrihlaseni& p);

// What a login dialog writes at close: the name always; the password only when the dialog read it
// this run (hesloNacteno), else the stored one is left where it is.
void UlozPrihlaseniOkna(platform::TRegistr& reg, const TUcet& ucet, const TPrihlaseni& p, bool hesloNacteno);
