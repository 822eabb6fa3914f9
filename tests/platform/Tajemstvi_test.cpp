// Passwords in the desktop's secret service, and nothing stored where none runs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Tajemstvi.h"
#include "tests/support/Klicenka.h"
#include "tests/support/TestSupport.h"

using namespace platform;


// Checks storing, reading and removing a password in three surroundings: no session bus, a bus
// address that nothing answers, and a real keyring. The first two change the environment for their
// own duration and skip themselves inside the keyring session. The third starts itself again
// inside such a session and does its real work there, so its body has two halves chosen by
// VKlicence().
TEST(Tajemstvi, WithoutABusNothingIsStoredAndNothingFails)
{
    if (testsupport::VKlicence())
        GTEST_SKIP() << "runs outside the keyring session";
    testsupport::ScratchDir dir;
    testsupport::BezSbernice bez(dir.path());
    EXPECT_FALSE(JeSbernice());
    EXPECT_EQ(UlozTajemstvi("FLogin/Heslo", "tajne"), StavTajemstvi::BezSluzby);
    const TTajemstvi t = NactiTajemstvi("FLogin/Heslo");
    EXPECT_EQ(t.stav, StavTajemstvi::BezSluzby);
    EXPECT_TRUE(t.heslo.isEmpty());
    EXPECT_EQ(SmazTajemstvi("FLogin/Heslo"), StavTajemstvi::BezSluzby);
}

TEST(Tajemstvi, ABusWithoutServiceStoresNothing)
{
    if (testsupport::VKlicence())
        GTEST_SKIP() << "runs outside the keyring session";
    testsupport::ScratchDir dir;
    // Nothing creates this socket in the fresh folder, so the address is set but a connection to
    // it fails.
    const std::string mrtva = "unix:path=" + (dir / "no-bus").string();
    testsupport::ZmenaProstredi adresa("DBUS_SESSION_BUS_ADDRESS", mrtva.c_str());
    // True here means only that an address is known; storing can still fail, as the next checks
    // show.
    EXPECT_TRUE(JeSbernice());
    EXPECT_NE(UlozTajemstvi("FLogin/Heslo", "tajne"), StavTajemstvi::Hotovo);
    const TTajemstvi t = NactiTajemstvi("FLogin/Heslo");
    EXPECT_NE(t.stav, StavTajemstvi::Hotovo);
    EXPECT_TRUE(t.heslo.isEmpty());
}

TEST(Tajemstvi, KeyringStoresReadsAndRemoves)
{
    if (!testsupport::VKlicence()) {
        if (!testsupport::KlicenkaKDispozici())
            GTEST_SKIP() << "dbus-run-session or gnome-keyring-daemon missing: keyring half not run";
        testsupport::ScratchDir dir;
        std::string vystup;
        // The name passed here must stay equal to this test's own name, or the inner run will not
        // find it.
        const int rc = testsupport::SpustVKlicence(dir.path(), "Tajemstvi.KeyringStoresReadsAndRemoves", &vystup);
        EXPECT_EQ(rc, 0) << vystup;
        // A filter that matches nothing also ends with exit code 0, and so does a skipped test.
        // Only this line of the output proves that the inner test ran and passed.
        EXPECT_NE(vystup.find("[  PASSED  ] 1 test"), std::string::npos) << vystup;
        return;
    }
    ASSERT_TRUE(JeSbernice());
    // Accented letters, spaces and an equals sign must all come back unchanged.
    const QString heslo = QString::fromUtf8("p\xC5\x99\xC3\xADli\xC5\xA1 = \xC5\xBEluou\xC4\x8Dk\xC3\xBD");
    QString chyba;
    ASSERT_EQ(UlozTajemstvi("FLogin/Heslo", heslo, &chyba), StavTajemstvi::Hotovo) << chyba.toStdString();
    // The second entry shows that names are kept apart: it must survive the removal of the first.
    ASSERT_EQ(UlozTajemstvi("FExport/Password", "druhe", &chyba), StavTajemstvi::Hotovo);
    TTajemstvi t = NactiTajemstvi("FLogin/Heslo");
    ASSERT_EQ(t.stav, StavTajemstvi::Hotovo) << t.chyba.toStdString();
    EXPECT_EQ(t.heslo, heslo);
    EXPECT_EQ(NactiTajemstvi("FExport/Password").heslo, "druhe");

    EXPECT_EQ(SmazTajemstvi("FLogin/Heslo"), StavTajemstvi::Hotovo);
    EXPECT_EQ(NactiTajemstvi("FLogin/Heslo").stav, StavTajemstvi::Nenalezeno);
    // Removing what is no longer there counts as done, while reading it reports Nenalezeno.
    EXPECT_EQ(SmazTajemstvi("FLogin/Heslo"), StavTajemstvi::Hotovo);
    EXPECT_EQ(NactiTajemstvi("FExport/Password").heslo, "druhe");
}
