// Tourist-stamp imports: the CSV and XML lists merged into an area as one journal step.
#include "editing/ZnamkyTZ.h"

#include <gtest/gtest.h>

#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "tests/model/MalaOblast.h"
#include "tests/support/TestSupport.h"

namespace {

// An area over 16..17 E and 49..50 N with a place of another kind carrying number 1 in its
// height field, and a highest place ID of 12.
std::unique_ptr<TOblast> oblast()
{
    auto o = std::make_unique<TOblast>();
    o->Soubor = "5";
    o->Zapad = 16;
    o->Vychod = 17;
    o->Jih = 49;
    o->Sever = 50;
    mala::misto(*o, 5, "Adamov", 16.6, 49.3, 1);
    mala::misto(*o, 12, "Zbraslav", 16.3, 49.2, 400);
    return o;
}

std::vector<TUzel*> znamky(TOblast& o)
{
    std::vector<TUzel*> v;
    for (TUzel* u : mala::mista(o))
        if (u->Druh == DruhTuristickaZnamka)
            v.push_back(u);
    return v;
}

TUzel* znamka(TOblast& o, int cislo)
{
    for (TUzel* u : znamky(o))
        if (u->Vyska == cislo)
            return u;
    return nullptr;
}

TEST(ZnamkyTZ, TheCsvListAddsTheStampsInsideAndASecondImportUpdatesThemAll)
{
    auto o = oblast();
    const auto soubor = testsupport::dataDir() / "editing" / "znamky.csv";
    const TVysledekZnamek v = NactiZnamkyCsv(*o, soubor);
    ASSERT_TRUE(v.Otevreno);
    // Stamp 2 lies on the east border, stamp 4 north of the area.
    EXPECT_EQ(v.Pridano, 2);
    EXPECT_EQ(v.Upraveno, 0);
    TUzel* bouzov = znamka(*o, 1);
    ASSERT_NE(bouzov, nullptr);
    // The number 1 of a place of another kind did not take it over; IDs go on from 12.
    EXPECT_EQ(bouzov->ID, 13);
    EXPECT_EQ(znamka(*o, 3)->ID, 14);
    EXPECT_EQ(bouzov->Dulezitost, 6);
    EXPECT_DOUBLE_EQ(bouzov->ZemSirka, 49.704); // decimal comma
    EXPECT_DOUBLE_EQ(bouzov->ZemDelka, 16.893);
    EXPECT_EQ(std::string(bouzov->Nazev), "Hrad Bouzov");
    EXPECT_EQ(std::string(bouzov->KratkaPoznamka), "Prodejn\xed m\xedsto: Pokladna hradu");
    EXPECT_EQ(std::string(bouzov->Text13), std::string(bouzov->KratkaPoznamka));
    EXPECT_EQ(std::string(bouzov->Text), "Pokladna hradu\n  Bouzov 8\npo-ne\n");
    ASSERT_EQ(o->Report.size(), 4u);
    EXPECT_EQ(o->Report.front(), "ZACATEK");
    EXPECT_EQ(o->Report.back(), "KONEC");

    const TVysledekZnamek znovu = NactiZnamkyCsv(*o, soubor);
    EXPECT_EQ(znovu.Pridano, 0);
    EXPECT_EQ(znovu.Upraveno, 2);
    EXPECT_EQ(znamky(*o).size(), 2u);
    // The second group: ZACATEK, an UPRAVA line per stamp although nothing differs, KONEC.
    ASSERT_EQ(o->Report.size(), 8u);
    EXPECT_TRUE(o->Report[5].starts_with("UPRAVA UZEL|"));

    // Undo of both groups removes the stamps; redo brings them back with their line breaks.
    int druh = 0;
    Zpet(*o, nullptr, druh);
    Zpet(*o, nullptr, druh);
    EXPECT_TRUE(znamky(*o).empty());
    Vpred(*o, nullptr, druh);
    ASSERT_NE(znamka(*o, 1), nullptr);
    EXPECT_EQ(std::string(znamka(*o, 1)->Text), "Pokladna hradu\n  Bouzov 8\npo-ne\n");
}

TEST(ZnamkyTZ, CsvColumnsAndLineEndsAsTheListWritesThem)
{
    // Four header lines without coordinate titles: latitude in cell 31, longitude in 32.
    std::string vychozi = "a\nb\nc\nd\n7;Default";
    for (int i = 2; i <= 30; ++i)
        vychozi += ";";
    vychozi += ";49,5;16,5\n";
    // The latitude as the line's last cell, not ended by ';': the stamp has no latitude.
    const std::string posledniSirka = "x\n\nCislo;Nazev;GPS - lng;GPS - lat\n\n8;Bez sirky;16,5;49,5\n";
    // No line end after the last line; CR LF pairs count as one line end.
    const std::string bezKonce = "x\r\n\r\nC;N;GPS - lat;GPS - lng\r\n\r\n9;Posledni;49,5;16,5";
    // A number that does not read skips that stamp only.
    const std::string spatneCislo = "x\n\nC;N;GPS - lat;GPS - lng\n\nabc;Spatne;49,5;16,5\n10;Dobre;49,5;16,5\n";
    struct Pripad {
        const char* popis;
        std::string text;
        int pridano;
        int cislo; // a stamp that must be there, 0 for none
    } pripady[] = {
        {"default columns", vychozi, 1, 7},
        {"latitude last", posledniSirka, 0, 0},
        {"no final line end", bezKonce, 1, 9},
        {"unreadable number", spatneCislo, 1, 10},
    };
    for (const auto& p : pripady) {
        testsupport::ScratchDir dir;
        testsupport::writeFile(dir / "z.csv", p.text);
        auto o = oblast();
        const TVysledekZnamek v = NactiZnamkyCsv(*o, dir / "z.csv");
        EXPECT_EQ(v.Pridano, p.pridano) << p.popis;
        if (p.cislo)
            EXPECT_NE(znamka(*o, p.cislo), nullptr) << p.popis;
        if (p.pridano == 0)
            EXPECT_TRUE(o->Report.empty()) << p.popis << ": the opened group is withdrawn";
    }
}

TEST(ZnamkyTZ, TheXmlListIsDecodedFromUtf8AndATagWithAttributesIsNoStamp)
{
    auto o = oblast();
    const TVysledekZnamek v = NactiZnamkyXml(*o, testsupport::dataDir() / "editing" / "znamky.xml");
    EXPECT_EQ(v.Pridano, 2);
    EXPECT_EQ(v.Upraveno, 0);
    EXPECT_EQ(znamka(*o, 102), nullptr);
    TUzel* pleso = znamka(*o, 101);
    ASSERT_NE(pleso, nullptr);
    EXPECT_EQ(std::string(pleso->Nazev), "\x8atrbsk\xe9 Pleso");
    EXPECT_EQ(std::string(pleso->Text), "Recepcia\nHlavn\xe1 1\n");
    EXPECT_EQ(std::string(pleso->KratkaPoznamka), "Hotel Patria");
    EXPECT_EQ(std::string(znamka(*o, 103)->Nazev), "\xcf" "umbier");
}

TEST(ZnamkyTZ, AFileThatCannotBeOpenedOrHoldsNoStampInsideChangesNothing)
{
    auto o = oblast();
    EXPECT_FALSE(NactiZnamkyCsv(*o, "/nonexistent/z.csv").Otevreno);
    testsupport::ScratchDir dir;
    testsupport::writeFile(dir / "z.xml", "<tz><no>1</no><gps-s>10</gps-s><gps-d>10</gps-d></tz>");
    const TVysledekZnamek v = NactiZnamkyXml(*o, dir / "z.xml");
    EXPECT_TRUE(v.Otevreno);
    EXPECT_EQ(v.Pridano + v.Upraveno, 0);
    EXPECT_TRUE(o->Report.empty());
    EXPECT_EQ(TextVysledkuZnamek("P: #, u: #", {true, 3, 4}), "P: 3, u: 4");
}

} // namespace
