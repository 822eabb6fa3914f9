// Login names in the settings, passwords in the secret service, and moving old scrambled values.
#include "settings/Prihlaseni.h"

#include "model/Grafika.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"

QString KlicTajemstvi(const TUcet& ucet)
{
    // The password's old settings key is also part of its name in the secret service, so changing
    // it in TUcet would lose touch with passwords already kept there.
    return QString::fromLatin1(ucet.Sekce) + QLatin1Char('/') + QString::fromLatin1(ucet.StaryKlicHesla);
}

TPrihlaseni NactiPrihlaseni(platform::TRegistr& reg, const TUcet& ucet, bool sHeslem)
{
    TPrihlaseni p;
    bool zmeneno = false;
    if (const auto stare = reg.Hodnota(ucet.Sekce, ucet.StaryKlicJmena)) {
        // A plain name already present wins; the old one is then just deleted.
        if (!reg.ValueExists(ucet.Sekce, KlicJmena))
            reg.WriteString(ucet.Sekce, KlicJmena, ZakodujText(*stare));
        reg.DeleteKey(ucet.Sekce, ucet.StaryKlicJmena);
        zmeneno = true;
    }
    p.Jmeno = reg.ReadString(ucet.Sekce, KlicJmena, "");

    const QString klic = KlicTajemstvi(ucet);
    // An old value in the settings takes precedence over the secret service and is moved even
    // without sHeslem.
    if (const auto stare = reg.Hodnota(ucet.Sekce, ucet.StaryKlicHesla)) {
        // Out of the settings file whether or not the secret service can take it.
        reg.DeleteKey(ucet.Sekce, ucet.StaryKlicHesla);
        zmeneno = true;
        p.Heslo = ZakodujText(*stare);
        p.StavHesla = p.Heslo.empty() ? platform::StavTajemstvi::Nenalezeno
                                      : platform::UlozTajemstvi(klic, platform::cp1250ToQString(p.Heslo));
    } else if (sHeslem) {
        const platform::TTajemstvi t = platform::NactiTajemstvi(klic);
        p.StavHesla = t.stav;
        if (t.stav == platform::StavTajemstvi::Hotovo)
            p.Heslo = platform::qStringToCp1250(t.heslo);
    }
    // Flushed just after a move, so a plain read doesn't write the file.
    if (zmeneno)
        reg.Sync();
    return p;
}

platform::StavTajemstvi UlozPrihlaseni(platform::TRegistr& reg, const TUcet& ucet, const TPrihlaseni& p)
{
    reg.WriteString(ucet.Sekce, KlicJmena, p.Jmeno);
    reg.DeleteKey(ucet.Sekce, ucet.StaryKlicJmena);
    reg.DeleteKey(ucet.Sekce, ucet.StaryKlicHesla);
    const QString klic = KlicTajemstvi(ucet);
    // An empty password deletes the stored one, so a caller must not pass a merely unread password
    // here.
    if (p.Heslo.empty())
        return platform::SmazTajemstvi(klic);
    return platform::UlozTajemstvi(klic, platform::cp1250ToQString(p.Heslo));
}

void UlozPrihlaseniOkna(platform::TRegistr& reg, const TUcet& ucet, const TPrihlaseni& p, bool hesloNacteno)
{
    // A password that was never read is empty in the record, and UlozPrihlaseni would take that as
    // an order to delete the stored one.
    if (hesloNacteno)
        UlozPrihlaseni(reg, ucet, p);
    else
        reg.WriteString(ucet.Sekce, KlicJmena, p.Jmeno);
}
