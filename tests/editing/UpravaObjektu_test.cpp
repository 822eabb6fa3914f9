// The map-object dialog's rules apart from its widgets.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editing/UpravaMista.h"
#include "editing/UpravaObjektu.h"
#include "model/Entita.h"
#include "model/Oblast.h"
#include "tests/model/MalaOblast.h"

namespace {

TEST(UpravaObjektu, FreeIDsLeaveTheNewObjectOut)
{
    TOblast o;
    for (int id : {0, 1, 2, 7})
        mala::objekt(o, id, "O");
    // The new object already belongs to the area, with -1 standing for an ID not yet chosen. The
    // highest real ID is 7, so the next is 8, and the first gap is 3.
    TEntita* novy = mala::objekt(o, -1, "");
    EXPECT_EQ(NoveIDObjektu(o), 8);
    EXPECT_EQ(NejmensiVolneIDObjektu(o), 3);
    // The new object takes part with the ID it shows.
    novy->ID = 3;
    EXPECT_EQ(NejmensiVolneIDObjektu(o), 4);
    TOblast prazdna;
    mala::objekt(prazdna, -1, "");
    // With nothing but the unnumbered object present, counting starts at 0.
    EXPECT_EQ(NoveIDObjektu(prazdna), 0);
    EXPECT_EQ(NejmensiVolneIDObjektu(prazdna), 0);
}

TEST(UpravaObjektu, TypeAndKindGiveTheirKindsAndNameDisplay)
{
    // The mark for "no kind chosen" is -2 because -1 is a real result: choosing TypNapis sets the
    // kind to -1.
    struct Pripad {
        int typ;
        int druh; // -2: only the type is chosen
        int druhPo;
        int uroven;
    };
    const Pripad pripady[] = {
        {TypLinie, -2, 0, 3}, {TypLinie, 14, 14, 3}, {TypNapis, -2, -1, 0},
        {TypPlocha, -2, 0, 1}, {TypPlocha, 3, 3, 2},  // "Vodní plocha"
        {TypPlocha, 0, 0, 1},  {TypPlocha, 21, 21, 2}, {TypPlocha, 16, 16, 2},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.typ) + "/" + std::to_string(p.druh));
        TEntita e;
        e.Typ = TypPlocha;
        e.Druh = 5;
        e.ZobrazeniNazvu = 2;
        // The type must be chosen first, since it resets the kind and the name display; the kind 5
        // and level 2 set above make that reset visible.
        ZvolTypObjektu(e, p.typ);
        if (p.druh != -2)
            ZvolDruhObjektu(e, p.druh);
        EXPECT_EQ(e.Typ, p.typ);
        EXPECT_EQ(e.Druh, p.druhPo);
        EXPECT_EQ(e.ZobrazeniNazvu, p.uroven);
    }
    // Kinds count from 0, so 21 is the last for an area and 14 the last for a line, both tried
    // above.
    EXPECT_EQ(PocetDruhuObjektu(TypPlocha), 22);
    EXPECT_EQ(PocetDruhuObjektu(TypLinie), 15);
    EXPECT_EQ(PocetDruhuObjektu(TypNapis), 0);
    // Levels the radio buttons cannot show read back as "not shown".
    for (int u : {0, 1, 4, -1}) {
        TEntita e;
        e.ZobrazeniNazvu = u;
        ZobrazeniPodleVoleb(e);
        EXPECT_EQ(e.ZobrazeniNazvu, 1) << u;
    }
}

TEST(UpravaObjektu, OkChecksAndJournalLines)
{
    TOblast o;
    mala::objekt(o, 4, "Les");
    TEntita* e = mala::objekt(o, 5, "Potok");
    // The object's own ID is no duplicate.
    EXPECT_EQ(ChybaObjektu(o, *e, "5"), "");
    EXPECT_EQ(ChybaObjektu(o, *e, ""), "IDNevyplneno");
    EXPECT_EQ(ChybaObjektu(o, *e, "4"), "IDExistuje");
    // Only the ID comes in as text. The name and the note text are read from the object, so each
    // bad value is put back before the next step.
    e->Nazev = "a;b";
    EXPECT_EQ(ChybaObjektu(o, *e, "5"), "ZakazaneZnaky");
    e->Nazev = "Potok";
    e->Text = "x@@@y";
    EXPECT_EQ(ChybaObjektu(o, *e, "5"), "ZakazaneZnaky");
    e->Text = "";

    const std::unique_ptr<TEntita> kopie(e->VytvorKopii());
    ASSERT_TRUE(PotvrdObjekt(o, *e, RezimZmena, kopie.get()));
    ASSERT_EQ(o.Report.size(), 1u);
    // Confirming without a change still writes a line, with equal halves.
    EXPECT_EQ(o.Report[0], "UPRAVA " + kopie->PrevedNaText() + "@@@" + kopie->PrevedNaText());
    ASSERT_TRUE(PotvrdObjekt(o, *e, RezimNovy, nullptr));
    EXPECT_EQ(o.Report.back(), "VYTVORENI " + e->PrevedNaText());
    ASSERT_TRUE(PotvrdObjekt(o, *e, RezimProhlizeni, nullptr));
    // View mode added no third line.
    EXPECT_EQ(o.Report.size(), 2u);
}

} // namespace
