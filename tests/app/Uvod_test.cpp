// The main window's first show: the areas open at the last close come back, and the start-up
// timer is left for the program to start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "app/Nastaveni.h"
#include "app/Unit1.h"
#include "model/Oblast.h"
#include "platform/Registr.h"
#include "tests/support/DocasneNastaveni.h"
#include "tools/gen/Sousede.h"

namespace {

struct Pripad {
    const char* otevrena; // Form1/OtevrenaOblast
    bool otevirat;        // Prostredi/OtevreniOblasti
    const char* soubor;   // the working area's base name, "" for none
    int interval;         // the start-up timer's first interval
};

} // namespace

TEST(Uvod, FirstShowReopensTheAreasOfTheLastCloseWhenAsked)
{
    const Pripad pripady[] = {
        {"21;22", true, "21;22", 100},
        {"21", true, "21", 100},
        {"21;22", false, "", 1000},
        {"", true, "", 1000},
        {"99", true, "", 1000}, // not installed
        {"21;99", true, "21", 100}, // only the installed one
    };
    testsupport::ScratchDir mapy;
    gen::NastaveniSousedu n;
    n.zaklad.mist = 60;
    n.zaklad.seed = 5;
    n.cisla = {21, 22};
    ASSERT_TRUE(gen::generujSousedy(n, mapy.path()).Ok());
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.otevrena) + (p.otevirat ? " reopen" : " no reopen"));
        testsupport::DocasneNastaveni nastaveni;
        {
            platform::TRegistr reg;
            reg.WriteCesta("Prostredi", "SlozkaMap", mapy.path().string() + "/");
            reg.WriteString("Form1", "OtevrenaOblast", p.otevrena);
            reg.WriteBool("Prostredi", "OtevreniOblasti", p.otevirat);
            std::string chyba;
            ASSERT_TRUE(reg.Sync(&chyba)) << chyba;
        }
        auto w = std::make_unique<TForm1>();
        w->show();
        QApplication::processEvents();
        if (*p.soubor) {
            ASSERT_NE(w->Oblast, nullptr);
            EXPECT_EQ(w->Oblast->Soubor, p.soubor);
            EXPECT_NE(w->Mapa, nullptr);
        } else {
            EXPECT_EQ(w->Oblast, nullptr);
        }
        EXPECT_EQ(w->TUvod->interval(), p.interval);
        EXPECT_FALSE(w->TUvod->isActive()) << "only the program starts the start-up timer";
    }
}
