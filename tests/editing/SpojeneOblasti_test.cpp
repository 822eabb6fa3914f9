// Connectable maps changed as lone journal lines, and the seams import from another area.
#include "editing/SpojeneOblasti.h"

#include <gtest/gtest.h>

#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "tests/model/MalaOblast.h"

namespace {

TSpojOblast* spoj(int id, int poloha)
{
    auto* s = new TSpojOblast;
    s->IDOblasti = id;
    s->Poloha = poloha;
    return s;
}

void sev(TUzel* u, int oblast, int misto)
{
    auto* s = new TSev;
    s->IDOblasti = oblast;
    s->IDUzlu = misto;
    u->Svy->Pridej(s);
}

TEST(SpojeneOblasti, EachChangeIsOneLoneLineThatUndoAndRedoFollow)
{
    TOblast o;
    o.Sousede = std::make_unique<TSpojOblasti>();
    PridejSpoj(o, spoj(0, 3));
    PridejSpoj(o, new TSpojOblast); // the ID box left empty: ID -1
    TSpojOblast* treti = spoj(12, 1);
    PridejSpoj(o, treti);
    EXPECT_EQ(o.Sousede->PrevedNaText(), "000V0;-1S0;12J0;");
    ASSERT_EQ(o.Report.size(), 3u);
    EXPECT_EQ(o.Report[1], "UPRAVA SPOJ|000V0;@@@000V0;-1S0;");

    const std::string stary = o.Sousede->PrevedNaText();
    treti->Poloha = 2;
    ZapisZmenuSpoju(o, stary);
    // Deleting two entries: one line, the old text holds both, the new neither.
    OdstranSpoje(o, {o.Sousede->VratPolozku(0), o.Sousede->VratPolozku(1)});
    EXPECT_EQ(o.Report.back(), "UPRAVA SPOJ|000V0;-1S0;12Z0;@@@12Z0;");
    EXPECT_EQ(o.Sousede->PrevedNaText(), "12Z0;");

    int druh = 0;
    Zpet(o, nullptr, druh);
    EXPECT_EQ(o.Sousede->PrevedNaText(), "000V0;-1S0;12Z0;");
    Zpet(o, nullptr, druh);
    EXPECT_EQ(o.Sousede->PrevedNaText(), "000V0;-1S0;12J0;");
    Vpred(o, nullptr, druh);
    EXPECT_EQ(o.Sousede->PrevedNaText(), "000V0;-1S0;12Z0;");

    int id = 7;
    EXPECT_TRUE(NactiIDSpoje("", id));
    EXPECT_EQ(id, 7);
    EXPECT_TRUE(NactiIDSpoje("42", id));
    EXPECT_EQ(id, 42);
    EXPECT_FALSE(NactiIDSpoje("4x", id));
    EXPECT_EQ(id, 42);
}

TEST(SpojeneOblasti, SeamsImportTakesOverThePlacesPointingBack)
{
    TOblast o; // area 5
    o.ID = 5;
    TUzel* q1 = mala::misto(o, 1, "Q1", 16, 49);
    TUzel* q2 = mala::misto(o, 2, "Q2", 16, 49.1);
    TUzel* q3 = mala::misto(o, 3, "Q3", 16, 49.2);
    sev(q1, 9, 100); // an old seam to area 9 that the import replaces
    sev(q1, 7, 5);   // a seam to another area stays
    sev(q3, 9, 300); // nobody in area 9 points back at Q3: it goes, uncounted
    TOblast z; // area 9
    z.ID = 9;
    sev(mala::misto(z, 100, "A", 16, 49), 5, 1);
    sev(mala::misto(z, 101, "B", 16, 49), 5, 1);
    sev(mala::misto(z, 102, "C", 16, 49), 5, 2);
    mala::misto(z, 103, "D", 16, 49);
    const TVysledekSvu v = ImportujSvy(o, z);
    EXPECT_EQ(v.Pocet, 3);
    EXPECT_EQ(q1->Svy->PrevedNaText(), "7-5;9-100;9-101;");
    EXPECT_EQ(q2->Svy->PrevedNaText(), "9-102;");
    EXPECT_EQ(q3->Svy->PrevedNaText(), "");
    // ZACATEK, two lines for Q1, one for Q2, one for Q3, KONEC.
    ASSERT_EQ(o.Report.size(), 6u);
    EXPECT_EQ(o.Report.front(), "ZACATEK");
    EXPECT_EQ(o.Report.back(), "KONEC");
    int druh = 0;
    Zpet(o, nullptr, druh);
    EXPECT_EQ(q1->Svy->PrevedNaText(), "9-100;7-5;");
    EXPECT_EQ(q3->Svy->PrevedNaText(), "9-300;");

    // An area with no seams to ours, imported where no place has a seam to it: nothing at all.
    TOblast prazdna;
    prazdna.ID = 11;
    mala::misto(prazdna, 1, "X", 16, 49);
    Vpred(o, nullptr, druh);
    const std::vector<std::string> radky = o.Report;
    const TVysledekSvu nic = ImportujSvy(o, prazdna);
    EXPECT_EQ(nic.Pocet, 0);
    EXPECT_FALSE(nic.Zmeneno);
    EXPECT_EQ(o.Report, radky);
}

} // namespace
