// Tests of the maintainer command check, run as the program it is: its rows, its limits and their
// ranges, and its exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/Data.h"
#include "model/Oblast.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "tests/model/MalaOblast.h"
#include "tests/support/Nastroj.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

testsupport::TBehNastroje spust(const std::string& argumenty, bool sChybami = false)
{
    return testsupport::SpustNastroj("check", argumenty, sChybami);
}

// Area 7: a path of 10.5 km between a village and a place with a TAB in its name, a
// kind-0 place, and a stored route that names a path the area no longer has.
class Kontrola : public ::testing::Test {
protected:
    void SetUp() override
    {
        TOblast o;
        o.NastavSoubor("7");
        o.ZalohovatOblast = false;
        o.ZalohovatTrasy = false;
        o.UkladatReport = false;
        o.Data = std::make_unique<TProudDat>();
        TUzel* a = mala::misto(o, 1, "Lhota", 16.0, 49.0, 300, 3);
        TUzel* b = mala::misto(o, 2, "Pod\tlesem", 16.1, 49.0, 300, 2);
        TUzel* c = mala::misto(o, 3, "", 16.2, 49.0, 300, 21);
        THrana* h = mala::cesta(o, 9, a, b, 10.5);
        h->Typ = 2;
        THrana* pryc = mala::cesta(o, 10, b, c, 2);
        pryc->Typ = 2;
        pryc->Delka = 2;
        // The stored route goes over path 10, which is then taken out of the area.
        o.Trasy = std::make_unique<TUkazateleNaTrasy>();
        auto* t = new TTrasa;
        t->ID = 4;
        t->Nazev = "Okruh";
        t->PridejStart(b);
        t->PridejCestu(pryc, c);
        o.Trasy->Pridej(t);
        ASSERT_TRUE(UlozTrasy(o, d.path()));
        b->OdstranHranu(pryc);
        c->OdstranHranu(pryc);
        o.Hrany->Smaz(pryc);
        ASSERT_TRUE(o.Uloz(d.path()));
    }
    std::string mapa() const { return d.path().string(); }
    testsupport::ScratchDir d;
};

} // namespace

TEST_F(Kontrola, PrintsTheRowsInTheListsOrderWithTheDefaultLimits)
{
    const auto b = spust(mapa() + " 7");
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_EQ(b.vystup, "Cesta 9\tLhota | Pod lesem\tPříliš dlouhá\tDélka = 10.5\n"
                        "Místo 3\t(3)\tZ křižovatky nevedou cesty\tPočet cest < 3\n"
                        "Trasa 4\tOkruh\tOdkaz na neexistující místo/cestu\tTrasu otevřete, zvolte Hledat a uložte\n");
}

TEST_F(Kontrola, LimitsGivenReplaceTheDefaultsAndValuesOutsideTheRangeAreRefused)
{
    struct Pripad {
        std::string volby;
        int kod;
        std::string zacatek; // of the output
    };
    const std::vector<Pripad> pripady = {
        {"--max-length 11", 0, "Místo 3\t"},
        // (The loaded place list is in order of names: "(3)" first.)
        {"--max-length 50 --min-height 301", 0, "Místo 3\t(3)\tMísto příliš nízko\tVýška = 300\n"},
        {"--max-height 299 --max-length 11", 0, "Místo 3\t(3)\tMísto příliš vysoko\tVýška = 300\n"},
        {"--min-distance 500 --max-slope 0 --max-length 11", 0, "Místo 3\t"},
        {"--max-slope 101", 2, ""},
        {"--max-slope -1", 2, ""},
        {"--min-height -1001", 2, ""},
        {"--max-height 10001", 2, ""},
        {"--max-length 51", 2, ""},
        {"--min-distance 501", 2, ""},
        {"--min-distance 1.5", 2, ""},
        {"--min-distance", 2, ""},
        {"--depth 3", 2, ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.volby);
        const auto b = spust(mapa() + " 7 " + p.volby);
        EXPECT_EQ(b.kod, p.kod) << b.vystup;
        EXPECT_EQ(b.vystup.substr(0, p.zacatek.size()), p.zacatek);
    }
    // The limits at the ends of their ranges are taken.
    EXPECT_EQ(spust(mapa() + " 7 --min-height -1000 --max-height 10000 --max-slope 100 --min-distance 0").kod, 0);
}

TEST_F(Kontrola, AnAreaThatCannotBeReadFailsAndBadArgumentsAreRefused)
{
    EXPECT_EQ(spust(mapa() + " 8").kod, 1);
    testsupport::writeFile(d.path() / "9.obl", "not an area");
    EXPECT_EQ(spust(mapa() + " 9").kod, 1);
    EXPECT_EQ(spust(mapa() + " ../7").kod, 2);
    EXPECT_EQ(spust(mapa()).kod, 2);
}
