// The main window's command that replays the user's edit file onto the open area: the question,
// the replay and the report of the lines it left out.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "app/Unit1Oblasti.h"
#include "model/Oblast.h"
#include "model/Stat.h"
#include "model/Uzel.h"
#include "platform/Kodovani.h"
#include "tests/app/Unit1Okno.h"
#include "tools/gen/Generator.h"

namespace {

struct NacteniUprav : ::testing::Test {
    okno::TOkno o;
    TForm1& w = *o.w;
    int id = -1;

    void SetUp() override {
        gen::Nastaveni n;
        n.mist = 30;
        n.cislo = 31;
        n.seed = 3;
        n.nazev = "Upravy";
        ASSERT_TRUE(gen::generuj(n, o.mapy.path()).Ok());
        TOblast a;
        a.NastavSoubor("31");
        ASSERT_TRUE(a.Nacti(o.mapy.path(), true, true));
        TUzel* u = a.Uzly->VratPrvni();
        id = u->ID;
        const std::string stary = u->PrevedNaText();
        u->Nazev = "Moje";
        // Line 2 is a change without its separator, line 4 no edit line at all.
        testsupport::writeFile(o.mapy / "31.txt", "UPRAVA " + stary + "@@@" + u->PrevedNaText() +
                                                      "\r\nUPRAVA UZEL|1|A|\r\n\r\nnonsense\r\n");
        w.pripojOblasti();
        w.Stat->NactiHlavickyOblasti(o.mapy.path());
        w.Stat->OtevreneOblasti.Pridej(NajdiHlavickuOblasti(w.Stat->Hlavicky, 31));
        w.OtevriOblasti(true);
        ASSERT_NE(w.Oblast, nullptr);
        // The command stands in the editing menu.
        w.MRezimUprav->trigger();
        ASSERT_TRUE(w.MUpravy->isEnabled());
    }
    std::string nazev() { return w.Oblast->Uzly->NajdiPodleID(id)->Nazev; }
};

} // namespace

TEST_F(NacteniUprav, ReplaysAfterTheQuestionAndReportsTheLinesLeftOut) {
    ASSERT_TRUE(w.MNacistUpravy->isEnabled());
    {
        okno::TUzivatel ne(1);
        w.MNacistUpravy->trigger();
        ASSERT_EQ(ne.Videl.size(), 1u);
        EXPECT_EQ(ne.Videl[0].sada, TFZprava::SadaAnoNe);
        EXPECT_NE(nazev(), "Moje");
        EXPECT_FALSE(w.MUlozitOblast->isEnabled());
    }
    okno::TUzivatel ano(0);
    w.MNacistUpravy->trigger();
    ASSERT_EQ(ano.Videl.size(), 2u);
    EXPECT_EQ(ano.Videl[0].text,
              "Přejete si skutečně načíst do mapy veškeré změny, které Vámi byly v minulosti provedeny?");
    EXPECT_EQ(ano.Videl[1].text, "Ze souboru úprav mapy nebylo možné načíst řádků: 2, první z nich je řádek 2. "
                                 "Ostatní úpravy byly načteny.");
    EXPECT_EQ(ano.Videl[1].ikona, TFZprava::IkonaInfo);
    EXPECT_EQ(nazev(), "Moje");
    EXPECT_TRUE(w.MUlozitOblast->isEnabled());
    EXPECT_TRUE(w.BUlozitOblast->isEnabled());
}
