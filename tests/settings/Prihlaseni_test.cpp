// Logins: names plainly in the settings, passwords only in the secret service, old values moved.
#include <gtest/gtest.h>

#include "model/Grafika.h"
#include "platform/Kodovani.h"
#include "platform/Registr.h"
#include "settings/Prihlaseni.h"
#include "tests/support/DocasneNastaveni.h"
#include "tests/support/Klicenka.h"

using platform::StavTajemstvi;
using platform::TRegistr;

namespace {

const std::string Heslo = "tajn\xE9 heslo \x9A\xE8"; // windows-1250 "tajné heslo šč"
const std::string Jmeno = "jan.nov\xE1k";            // "jan.novák"

// An earlier installation kept both values scrambled.
void StaraInstalace(const TUcet& u)
{
    TRegistr reg;
    reg.WriteString(u.Sekce, u.StaryKlicJmena, ZakodujText(Jmeno));
    reg.WriteString(u.Sekce, u.StaryKlicHesla, ZakodujText(Heslo));
    reg.Sync();
}

// Neither the password nor its scrambled form is anywhere in the settings file.
void BezHesla(const testsupport::DocasneNastaveni& nast)
{
    const std::string obsah = nast.Obsah();
    EXPECT_EQ(obsah.find("tajn"), std::string::npos) << obsah;
    EXPECT_EQ(obsah.find("heslo"), std::string::npos) << obsah;
    TRegistr reg;
    for (const QString& k : reg.Nastaveni().allKeys()) {
        const std::string v = platform::qStringToCp1250(reg.Nastaveni().value(k).toString());
        EXPECT_NE(v, Heslo) << k.toStdString();
        EXPECT_NE(v, ZakodujText(Heslo)) << k.toStdString();
    }
    for (const TUcet& u : {UcetPosty, UcetDeniku})
        EXPECT_FALSE(reg.ValueExists(u.Sekce, u.StaryKlicHesla)) << u.Sekce;
}

} // namespace

TEST(Prihlaseni, WithoutASecretServiceNothingIsStoredAndTheUserIsAsked)
{
    if (testsupport::VKlicence())
        GTEST_SKIP() << "runs outside the keyring session";
    testsupport::DocasneNastaveni nast;
    testsupport::BezSbernice bez(nast.Slozka());
    for (const TUcet& u : {UcetPosty, UcetDeniku}) {
        SCOPED_TRACE(u.Sekce);
        StaraInstalace(u);
        TRegistr reg;
        // Read once: the values serve this run, the name moves to its plain key.
        TPrihlaseni p = NactiPrihlaseni(reg, u);
        EXPECT_EQ(p.Jmeno, Jmeno);
        EXPECT_EQ(p.Heslo, Heslo);
        EXPECT_EQ(p.StavHesla, StavTajemstvi::BezSluzby);
        EXPECT_EQ(reg.ReadString(u.Sekce, KlicJmena, ""), Jmeno);
        EXPECT_FALSE(reg.ValueExists(u.Sekce, u.StaryKlicJmena));

        EXPECT_EQ(UlozPrihlaseni(reg, u, p), StavTajemstvi::BezSluzby);
        const TPrihlaseni dalsi = NactiPrihlaseni(reg, u);
        EXPECT_EQ(dalsi.Jmeno, Jmeno);
        EXPECT_EQ(dalsi.Heslo, "");
        EXPECT_EQ(dalsi.StavHesla, StavTajemstvi::BezSluzby);
    }
    BezHesla(nast);
}

TEST(Prihlaseni, KeyringKeepsThePasswordOutOfTheSettings)
{
    if (!testsupport::VKlicence()) {
        if (!testsupport::KlicenkaKDispozici())
            GTEST_SKIP() << "dbus-run-session or gnome-keyring-daemon missing: keyring half not run";
        testsupport::ScratchDir dir;
        std::string vystup;
        const int rc = testsupport::SpustVKlicence(dir.path(), "Prihlaseni.KeyringKeepsThePasswordOutOfTheSettings", &vystup);
        EXPECT_EQ(rc, 0) << vystup;
        EXPECT_NE(vystup.find("[  PASSED  ] 1 test"), std::string::npos) << vystup;
        return;
    }
    testsupport::DocasneNastaveni nast;
    TRegistr reg;

    // A new login: stored and read back.
    TPrihlaseni p{Jmeno, Heslo, StavTajemstvi::BezSluzby};
    ASSERT_EQ(UlozPrihlaseni(reg, UcetPosty, p), StavTajemstvi::Hotovo);
    TPrihlaseni zpet = NactiPrihlaseni(reg, UcetPosty);
    EXPECT_EQ(zpet.Jmeno, Jmeno);
    EXPECT_EQ(zpet.Heslo, Heslo);
    EXPECT_EQ(zpet.StavHesla, StavTajemstvi::Hotovo);
    BezHesla(nast);
    const TPrihlaseni jenJmeno = NactiPrihlaseni(reg, UcetPosty, false);
    EXPECT_EQ(jenJmeno.Jmeno, Jmeno);
    EXPECT_EQ(jenJmeno.Heslo, "");

    // An emptied password is removed from the service.
    zpet.Heslo.clear();
    EXPECT_EQ(UlozPrihlaseni(reg, UcetPosty, zpet), StavTajemstvi::Hotovo);
    EXPECT_EQ(NactiPrihlaseni(reg, UcetPosty).StavHesla, StavTajemstvi::Nenalezeno);

    // A scrambled password of an earlier installation moves into the service once.
    StaraInstalace(UcetDeniku);
    const TPrihlaseni stare = NactiPrihlaseni(reg, UcetDeniku);
    EXPECT_EQ(stare.Heslo, Heslo);
    EXPECT_EQ(stare.StavHesla, StavTajemstvi::Hotovo);
    BezHesla(nast);
    const platform::TTajemstvi t = platform::NactiTajemstvi(KlicTajemstvi(UcetDeniku));
    EXPECT_EQ(t.stav, StavTajemstvi::Hotovo);
    EXPECT_EQ(platform::qStringToCp1250(t.heslo), Heslo);
    EXPECT_EQ(NactiPrihlaseni(reg, UcetDeniku).Heslo, Heslo);
}
