// The editing panel's maintainer tools: cropping, deleting objects and media, trail numbers from
// notes, the shift, slope distances, media files under safe names, and the refusal while the
// journal holds unsaved edits.
#include "editing/NastrojePanelu.h"

#include <gtest/gtest.h>

#include "model/Data.h"
#include "model/Zurnal.h"
#include "tests/model/MalaOblast.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// pozice and delka give the item's slice of the area's shared byte block. With a null place the
// item belongs to the area but is listed nowhere.
TData* medium(TOblast& o, TUzel* u, int id, const std::string& nazev, int pozice, int delka, int druh = 4)
{
    auto* d = new TData;
    d->ID = id;
    d->Nazev = nazev;
    d->Pozice = pozice;
    d->Delka = delka;
    d->Druh = druh;
    o.Media->Pridej(d);
    if (u)
        u->Media->Pridej(d);
    return d;
}

TEST(NastrojePanelu, ToolsOutsideTheJournalAreRefusedWhileEditsArePendingAndForgetTheHistory)
{
    TOblast o;
    mala::misto(o, 1, "A", 16, 49);
    EXPECT_FALSE(MaNeulozeneUpravy(o));
    PridejUpravu(o, std::string(ZurnalZacatek));
    EXPECT_FALSE(MaNeulozeneUpravy(o)) << "a bracket alone is no edit";
    // A line between brackets is what counts as an edit; from here on the tool must return false
    // and leave the keeper's name untouched.
    PridejUpravu(o, "VYTVORENI " + o.Uzly->VratPrvni()->PrevedNaText());
    EXPECT_TRUE(MaNeulozeneUpravy(o));
    EXPECT_FALSE(NastavSpravce(o, "Jan", "jan@example.org"));
    EXPECT_TRUE(o.Spravce.empty());
    // Undone lines are not saved: only redo history is left, which the tool drops.
    int druh = 0;
    Zpet(o, nullptr, druh);
    EXPECT_FALSE(MaNeulozeneUpravy(o));
    EXPECT_TRUE(NastavSpravce(o, "Jan", "jan@example.org"));
    EXPECT_EQ(o.Spravce, "Jan");
    EXPECT_EQ(o.EmailSpravce, "jan@example.org");
    // The tool works outside the journal, so redoing the old line afterwards would act on a state
    // it no longer fits. The journal is therefore emptied.
    EXPECT_TRUE(o.Report.empty());
}

TEST(NastrojePanelu, CroppingKeepsTheEastAndGivesHighIdsFreeLowOnes)
{
    TOblast o;
    o.Data = std::make_unique<TProudDat>();
    // The block holds three slices: bytes 0 to 3 for the first item, 4 to 7 for the second and 8
    // to 9 for the third.
    const std::string bajty = "AAAABBBBCC";
    o.Data->assign(bajty.begin(), bajty.end());
    TUzel* zapad = mala::misto(o, 1, "Z", 21.0, 49);
    TUzel* vychod = mala::misto(o, 200000, "V", 22.0, 49);
    TUzel* vychod2 = mala::misto(o, 0, "W", 22.5, 49);
    // This path loses one end with the western place, so it has to go even though its other end is
    // kept.
    mala::cesta(o, 5, zapad, vychod, 1);
    THrana* ponechana = mala::cesta(o, 150000, vychod, vychod2, 1);
    mala::objekt(o, 3, "zapadni", {{21.0, 49}, {21.5, 49}});
    // One point in the kept part is enough for an object to stay; the object above lies wholly in
    // the west and is removed.
    TEntita* e = mala::objekt(o, 100000, "pres hranici", {{21.0, 49}, {22.0, 49}});
    TData* a = medium(o, zapad, 1, "a.jpg", 0, 4);
    (void)a;
    TData* b = medium(o, vychod, 2, "b.jpg", 4, 4);
    TData* c = medium(o, vychod2, 3, "c.jpg", 8, 2);
    vychod2->Media->Pridej(b); // listed by two places
    const TVysledekOrezu v = OrizniOblast(o);
    EXPECT_EQ(v.Objektu, 1);
    EXPECT_EQ(v.Cest, 1);
    EXPECT_EQ(v.Mist, 1);
    EXPECT_EQ(v.Medii, 1);
    ASSERT_EQ(o.Uzly->VratPocet(), 2);
    // The place 200000 takes the lowest ID no kept place has (0 is taken).
    EXPECT_EQ(vychod->ID, 1);
    EXPECT_EQ(vychod2->ID, 0);
    // The numbering starts from the lowest free ID separately for paths: path 5 is gone, so 150000
    // becomes 0. The end IDs stored in the path must follow the renumbered places.
    EXPECT_EQ(ponechana->ID, 0);
    EXPECT_EQ(ponechana->IDUzlu1, 1);
    EXPECT_EQ(ponechana->VratUzel(1), vychod);
    EXPECT_EQ(e->ID, 0);
    // The removed item's bytes are cut out and the later offsets moved back.
    EXPECT_EQ(std::string(o.Data->begin(), o.Data->end()), "BBBBCC");
    // Two places list this item, yet its offset must move once, from 4 to 0. The third item moves
    // from 8 to 4 by the same four bytes.
    EXPECT_EQ(b->Pozice, 0);
    EXPECT_EQ(c->Pozice, 4);
    EXPECT_EQ(o.Media->VratPocet(), 2);
}

TEST(NastrojePanelu, DeletingAllMediaUnlinksThemFromThePlacesFirst)
{
    TOblast o;
    TUzel* u = mala::misto(o, 1, "A", 16, 49);
    medium(o, u, 1, "a.jpg", 0, 0);
    medium(o, u, 2, "b.txt", 0, 0, 2);
    mala::objekt(o, 1, "les");
    // The places hold pointers to the same items as the area, so the links must go before the
    // items do; the place's text below must not mention them any more.
    OdstranObjektyAMedia(o);
    EXPECT_EQ(o.Media->VratPocet(), 0);
    EXPECT_EQ(o.Entity->VratPocet(), 0);
    EXPECT_EQ(u->Media->VratPocet(), 0);
    EXPECT_EQ(u->PrevedNaText().find("a.jpg"), std::string::npos);
}

TEST(NastrojePanelu, TrailNumbersMoveFromTheNoteIntoTheNumberField)
{
    TOblast o;
    TUzel* a = mala::misto(o, 1, "A", 16, 49);
    TUzel* b = mala::misto(o, 2, "B", 16.1, 49);
    THrana* s = mala::cesta(o, 1, a, b, 1);
    // The texts are in Windows-1250, where \xe8 is "č". The note holds two numbers after the
    // pattern; both move, joined by a space, and what follows the semicolon stays as the note.
    s->Text = "Trasa \xe8. 12, 15; x";
    THrana* bez = mala::cesta(o, 2, a, b, 1);
    // A number alone is not enough: this note does not start with the pattern, so it keeps its
    // text and the number field stays empty.
    bez->Text = "Jin\xe1 pozn\xe1mka 12";
    THrana* sCislem = mala::cesta(o, 3, a, b, 1);
    sCislem->Text = "Trasa \xe8. 7";
    sCislem->CisloZnaceni = "3";
    // The # marks where the number stands in the pattern. The result counts changed paths, not
    // numbers: three numbers move but the answer is 2.
    EXPECT_EQ(PrevedPoznamkyNaCisla(o, "Trasa \xe8. #"), 2);
    EXPECT_EQ(std::string(s->CisloZnaceni), "12 15");
    EXPECT_EQ(std::string(s->Text), "x");
    EXPECT_EQ(std::string(bez->Text), "Jin\xe1 pozn\xe1mka 12");
    EXPECT_TRUE(bez->CisloZnaceni.empty());
    EXPECT_EQ(std::string(sCislem->CisloZnaceni), "3 7");
}

TEST(NastrojePanelu, ShiftAndSlopeDistances)
{
    TOblast o;
    TUzel* a = mala::misto(o, 1, "A", 16, 49, 100);
    TUzel* b = mala::misto(o, 2, "B", 16.1, 49, 400);
    // The first segment has 0.4 km on the flat and a rise of 0.3 km, and the root of 0.16 + 0.09
    // is 0.5. The profile distance and the path length both grow by 0.1.
    THrana* h = mala::cesta(o, 7, a, b, 0.8, {}, {{0.4, 400}});
    // It has the same ends, length and profile as the path above and differs in its ID, by which
    // the tool leaves it out.
    THrana* vysoka = mala::cesta(o, 401, a, b, 0.8, {}, {{0.4, 400}});
    RozsirProfily(o);
    // 0.4 km and 300 m up: 0.5 km; then 0.4 km level.
    EXPECT_DOUBLE_EQ(h->Profil->VratPrvni()->x, 0.5);
    EXPECT_DOUBLE_EQ(h->Delka, 0.9);
    EXPECT_DOUBLE_EQ(vysoka->Delka, 0.8);

    PosunSouradnice(o);
    // Both results are computed from the original pair 16 and 49, so the tool must not use an
    // already shifted latitude for the longitude. The tolerance leaves room for rounding to six
    // decimals.
    EXPECT_NEAR(a->ZemSirka, 49 + 0.000255031769 * 16 + 0.001029460609 * 49 - 0.054806460428, 5e-7);
    EXPECT_NEAR(a->ZemDelka, 16 - 0.000716824132 * 16 - 0.000313106215 * 49 + 0.03041201053, 5e-7);
}

TEST(NastrojePanelu, MediaFilesGetSafeNamesInsideTheFolder)
{
    // Separators and the colon are dropped, not replaced, dots stay, and a name that would be
    // empty or mean the parent folder becomes "_". The expected name is UTF-8, while the stored
    // one is Windows-1250.
    struct Pripad {
        std::string nazev;
        std::string soubor;
    } pripady[] = {
        {"hrad.jpg", "hrad.jpg"},
        {"../../etc/passwd", "....etcpasswd"},
        {"..", "_"},
        {"", "_"},
        {"c:\\x.jpg", "cx.jpg"},
        {"\x8e\xe1" "k.txt", "Žák.txt"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(BezpecnyNazevSouboru(p.nazev), p.soubor) << p.nazev;

    TOblast o;
    o.Data = std::make_unique<TProudDat>();
    const std::string bajty = "abcdef";
    o.Data->assign(bajty.begin(), bajty.end());
    TUzel* u = mala::misto(o, 1, "A", 16, 49);
    // The name tries to climb out of the target folder. Its bytes 0 to 2 must end up in
    // "..ven.txt" inside it, and no file may appear one level above.
    medium(o, u, 1, "../ven.txt", 0, 3, 2);
    medium(o, u, 2, "b.jpg", 3, 3);
    testsupport::ScratchDir dir;
    std::string chyba;
    EXPECT_EQ(UlozMediaMist(o, dir / "media", chyba), 2);
    EXPECT_EQ(testsupport::readFile(dir / "media" / "..ven.txt"), "abc");
    EXPECT_EQ(testsupport::readFile(dir / "media" / "b.jpg"), "def");
    EXPECT_FALSE(fs::exists(dir / "ven.txt"));
}

} // namespace
