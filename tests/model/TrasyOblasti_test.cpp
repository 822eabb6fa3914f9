// Tests of the route record and the route files: exact bytes, round trips, repeated reading and
// saving, missing legs, malformed files and the area lists of separate route files.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/route/GrafTras.h"
#include "tests/support/TestSupport.h"
#include "model/TrasyOblasti.h"
#include "platform/Kodovani.h"

using graftras::Graf;
using testsupport::ScratchDir;
namespace fs = std::filesystem;

namespace {

// Joins the parts with their lengths, so zero bytes inside them are kept. Splitting literals into
// parts also ends a hex escape where it should end: "\x01" followed by "A" in one literal would be
// read as the single byte 0x1A.
std::string bajty(std::initializer_list<std::string_view> casti)
{
    std::string s;
    for (auto c : casti) s += c;
    return s;
}
const std::string_view P{"\x02", 1}, I{"\x03", 1}, R{"\x01", 1}, Z{"\x00", 1};

// Places 101, 102, 103 and paths 55 (101-102) and 56 (102-103) with profiles.
struct Okruh {
    // The graph must be declared before the pointers, because members are initialised in the order
    // of declaration and the others are created by calls on g.
    Graf g;
    TUzel* a = g.Misto(101, "Horní", 400);
    TUzel* b = g.Misto(102, "Dolní", 300);
    TUzel* c = g.Misto(103, "Střed", 350);
    THrana* ab = g.Cesta(55, a, b, 12.5, {{6, 450}});
    THrana* bc = g.Cesta(56, b, c, 2.0, {{1, 320}});
};

std::vector<int> idMist(const TTrasa& t)
{
    std::vector<int> v;
    // A missing place shows as -1, the same number that the record uses for it.
    for (TUzel* u : MistaTrasy(t)) v.push_back(u ? u->ID : -1);
    return v;
}
std::vector<int> idCest(const TTrasa& t)
{
    std::vector<int> v;
    for (THrana* h : CestyTrasy(t)) v.push_back(h ? h->ID : -1);
    return v;
}

} // namespace

TEST(ZaznamTrasy, RecordComesOutByteForByte)
{
    Okruh o;
    auto t = graftras::Trasa(o.a, {{o.ab, o.b}});
    t->ID = 7;
    t->Nazev = "Okruh";
    // The profile 400 450 300 would give 50 up and 150 down. The different values set here show
    // that Uloz writes the stored fields and does not compute them again.
    t->Stoupani = 340;
    t->Klesani = 340;
    t->Narocnost = 2;
    std::string out;
    // Each field is a code byte, the value and P, with R in place of the last P. The codes do not
    // come in numeric order: climb and descent, 7 and 8, stand between the length and the note.
    // The course, field 6, comes last and alternates places and paths.
    t->Uloz(out);
    EXPECT_EQ(out, bajty({Z, "7", P, "\x01", "Okruh", P, "\x02", "12.5", P, "\x07", "340", P, "\x08", "340",
                          P, "\x03", P, "\x04", "2", P, "\x05", "0", P, "\x06", "101", I, "55", I, "102", R}));
}

TEST(ZaznamTrasy, EmptyTextsOneMissingLegAndTinyLengths)
{
    Okruh o;
    // Empty name and note keep their fields; the missing leg keeps its slot as -1.
    auto t = graftras::Trasa(o.a, {{nullptr, o.b}, {o.bc, o.c}});
    // Small enough to need an exponent. The expected form is 1E-6, with a capital E and no padding
    // zeros, and the header reader below must parse it back to the same number.
    t->Delka = 0.000001;
    t->Stoupani = 0;
    t->Klesani = 0;
    std::string out;
    t->Uloz(out);
    EXPECT_EQ(out, bajty({Z, "-1", P, "\x01", P, "\x02", "1E-6", P, "\x07", "0", P, "\x08", "0", P, "\x03", P,
                          "\x04", "0", P, "\x05", "0", P, "\x06", "101", I, "-1", I, "102", I, "56", I, "103", R}));

    THlavickyTras h;
    // The readers return an error object that is empty on success, so a false value means that the
    // reading went well.
    EXPECT_FALSE(CtiHlavickyTras(out, h));
    ASSERT_EQ(h.VratPocet(), 1);
    // The header reader takes the length as it is stored, while the full reading below adds up the
    // paths found: nothing for the missing leg plus 2.0 for path 56.
    EXPECT_EQ(h.VratPolozku(0)->Delka, 0.000001);

    auto zpet = CtiTrasu(out, o.g.Uzly, o.g.Hrany);
    // The message after << is evaluated just when the assertion fails, so the empty error is not
    // dereferenced on success.
    ASSERT_FALSE(zpet.chyba) << zpet.chyba->Zprava();
    ASSERT_TRUE(zpet.trasa);
    EXPECT_EQ(idMist(*zpet.trasa), (std::vector<int>{101, 102, 103}));
    EXPECT_EQ(idCest(*zpet.trasa), (std::vector<int>{-1, 56}));
    EXPECT_FALSE(zpet.trasa->Kompletni);
    EXPECT_DOUBLE_EQ(zpet.trasa->Delka, 2.0);
}

TEST(ZaznamTrasy, OnePlaceRouteAndNullPlaceReadBack)
{
    Okruh o;
    // The cast gives both elements of the braced list one type; with a bare nullptr the type of
    // the list could not be deduced.
    for (TUzel* start : {o.a, static_cast<TUzel*>(nullptr)}) {
        auto t = graftras::Trasa(start, {});
        std::string out;
        t->Uloz(out);
        auto zpet = CtiTrasu(out, o.g.Uzly, o.g.Hrany);
        ASSERT_FALSE(zpet.chyba) << zpet.chyba->Zprava();
        ASSERT_TRUE(zpet.trasa);
        // The null start has to come back as one null slot, not as an empty route; that slot is
        // also what makes the route incomplete.
        EXPECT_EQ(MistaTrasy(*zpet.trasa), (std::vector<TUzel*>{start}));
        EXPECT_EQ(zpet.trasa->Hrany->VratPocet(), 0);
        EXPECT_EQ(zpet.trasa->Kompletni, start != nullptr);
    }
}

TEST(SouborTrasOblasti, ReadingTwiceGivesTheSameListAndTotalsComeFromThePaths)
{
    Okruh o;
    ScratchDir dir;
    TUkazateleNaTrasy trasy;
    auto t1 = graftras::Trasa(o.a, {{o.ab, o.b}});
    auto t2 = graftras::Trasa(o.b, {{o.bc, o.c}});
    auto t3 = graftras::Trasa(o.a, {{o.ab, o.b}, {o.bc, o.c}});
    int id = 1;
    for (auto* t : {t1.get(), t2.get(), t3.get()}) {
        t->ID = id++;
        t->Nazev = "T" + std::to_string(t->ID);
    }
    // From here the list owns the routes, and t1 to t3 are null.
    trasy.Pridej(t1.release());
    trasy.Pridej(t2.release());
    trasy.Pridej(t3.release());
    // SouborTrasOblasti gives an optional, empty when the area name is refused; "123" is a valid
    // number, so it can be dereferenced at once.
    const fs::path soubor = *SouborTrasOblasti(dir.path(), "123");
    ASSERT_TRUE(UlozTrasy(trasy, soubor, false));
    trasy.SmazVse();

    THlavickyTras hlavicky;
    EXPECT_FALSE(hlavicky.Nacti(soubor));
    ASSERT_EQ(hlavicky.VratPocet(), 3);
    EXPECT_EQ(hlavicky.VratPolozku(2)->Nazev, "T3");
    // Stored totals of the third route: 12.5 + 2 km, and a climb of 50 on path 55 plus 20 + 30 on
    // path 56.
    EXPECT_DOUBLE_EQ(hlavicky.VratPolozku(2)->Delka, 14.5);
    EXPECT_DOUBLE_EQ(hlavicky.VratPolozku(2)->Stoupani, 100);
    // An index outside the list, on either side, gives null.
    EXPECT_EQ(hlavicky.VratPolozku(3), nullptr);
    EXPECT_EQ(hlavicky.VratPolozku(-1), nullptr);

    // A path whose length changed since saving changes the route read in full.
    o.ab->Delka = 10;
    // Reading replaces the contents of the list. If it appended, the second round would leave six
    // routes.
    for (int kolo = 0; kolo < 2; ++kolo) {
        ASSERT_FALSE(NactiTrasy(trasy, soubor, o.g.Uzly, o.g.Hrany));
        ASSERT_EQ(trasy.VratPocet(), 3);
    }
    EXPECT_DOUBLE_EQ(trasy.NajdiPodleID(3)->Delka, 12.0);
    EXPECT_TRUE(trasy.NajdiPodleID(3)->Kompletni);

    // A stored route whose path is gone from the area reads back incomplete.
    o.g.OdeberCestu(o.bc);
    ASSERT_FALSE(NactiTrasy(trasy, soubor, o.g.Uzly, o.g.Hrany));
    EXPECT_FALSE(trasy.NajdiPodleID(2)->Kompletni);
    // Just the path is missing; both places still resolve and keep their positions around the
    // empty slot.
    EXPECT_EQ(idMist(*trasy.NajdiPodleID(2)), (std::vector<int>{102, 103}));
    EXPECT_TRUE(trasy.NajdiPodleID(1)->Kompletni);
    trasy.SmazVse();
}

TEST(SouborTrasOblasti, NoteWithLineBreaksSurvivesRepeatedSaves)
{
    Okruh o;
    ScratchDir dir;
    const fs::path soubor = dir / "7.trt";
    TUkazateleNaTrasy trasy;
    auto t = graftras::Trasa(o.a, {{o.ab, o.b}});
    // The text uses single-byte accented letters. The letters d and e are written as \x64\x65
    // because they are hex digits and would otherwise be taken into the escape before them. The
    // blank line at the end is there to catch trimming.
    const std::string poznamka = "Prvn\xed \xf8\xe1\x64\x65k\r\nDruh\xfd\r\n\r\n";
    t->Text = poznamka;
    trasy.Pridej(t.release());
    ASSERT_TRUE(UlozTrasy(trasy, soubor, false));
    const std::string prvni = testsupport::readFile(soubor);
    // The result is compared with the first save after several rounds, so a line break added or
    // lost in each round would show up as a changed file.
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(NactiTrasy(trasy, soubor, o.g.Uzly, o.g.Hrany));
        ASSERT_TRUE(UlozTrasy(trasy, soubor, false));
    }
    EXPECT_EQ(testsupport::readFile(soubor), prvni);
    EXPECT_EQ(trasy.VratPrvni()->Text, poznamka);
    trasy.SmazVse();
}

// A stored route may have lost its places (a record without its course); saving must not turn
// it into a record that makes the whole file unreadable.
TEST(SouborTrasOblasti, RouteWithoutPlacesReadsBackAfterSaving)
{
    Okruh o;
    ScratchDir dir;
    const fs::path soubor = dir / "9.trt";
    // The middle record has no field 6 at all, and all three leave out further fields, which the
    // reader must accept.
    testsupport::writeFile(soubor, bajty({Z, "1", P, "\x01", "A", P, "\x06", "101", I, "55", I, "102", R,
                                          Z, "2", P, "\x01", "Bez m\xedst", P, "\x03", "pozn\xe1mka", R,
                                          Z, "3", P, "\x01", "C", P, "\x06", "102", R}));
    TUkazateleNaTrasy trasy;
    ASSERT_FALSE(NactiTrasy(trasy, soubor, o.g.Uzly, o.g.Hrany));
    ASSERT_EQ(trasy.VratPocet(), 3);
    // This first save writes out the fields that the hand-made records lack, so the comparison
    // below starts from its output and not from the original bytes.
    ASSERT_TRUE(UlozTrasy(trasy, soubor, false));
    const std::string prvni = testsupport::readFile(soubor);
    // The error is kept in a variable so that its message can be printed. In each round the route
    // without places has to be read, written and read again without stopping the records around
    // it.
    for (int kolo = 0; kolo < 2; ++kolo) {
        const auto c = NactiTrasy(trasy, soubor, o.g.Uzly, o.g.Hrany);
        ASSERT_FALSE(c) << c->Zprava();
        ASSERT_TRUE(UlozTrasy(trasy, soubor, false));
    }
    EXPECT_EQ(testsupport::readFile(soubor), prvni);
    ASSERT_EQ(trasy.VratPocet(), 3);
    const TTrasa* prazdna = trasy.NajdiPodleID(2);
    ASSERT_TRUE(prazdna);
    EXPECT_EQ(prazdna->Nazev, "Bez m\xedst");
    EXPECT_EQ(prazdna->Text, "pozn\xe1mka");
    EXPECT_TRUE(MistaTrasy(*prazdna).empty());
    EXPECT_EQ(idMist(*trasy.NajdiPodleID(1)), (std::vector<int>{101, 102}));
    // A course of a single place has no separator and no path.
    EXPECT_EQ(idMist(*trasy.NajdiPodleID(3)), (std::vector<int>{102}));

    // The route section of a separate route file goes through the same reader.
    std::string zaznam;
    prazdna->Uloz(zaznam);
    const auto jedna = CtiTrasu(zaznam, o.g.Uzly, o.g.Hrany);
    ASSERT_FALSE(jedna.chyba) << jedna.chyba->Zprava();
    ASSERT_TRUE(jedna.trasa);
    EXPECT_EQ(jedna.trasa->ID, 2);
    trasy.SmazVse();
}

TEST(SouborTrasOblasti, EmptyOrMissingFileGivesNoRoutes)
{
    Okruh o;
    ScratchDir dir;
    TUkazateleNaTrasy trasy;
    // The route is put in beforehand to show that an empty file, and below a missing one, counts
    // as a successful reading of no routes and clears the list.
    trasy.Pridej(new TTrasa);
    testsupport::writeFile(dir / "1.trt", "");
    EXPECT_FALSE(NactiTrasy(trasy, dir / "1.trt", o.g.Uzly, o.g.Hrany));
    EXPECT_EQ(trasy.VratPocet(), 0);
    trasy.Pridej(new TTrasa);
    EXPECT_FALSE(NactiTrasy(trasy, dir / "2.trt", o.g.Uzly, o.g.Hrany));
    EXPECT_EQ(trasy.VratPocet(), 0);
}

TEST(SouborTrasOblasti, MalformedFilesAreReportedAndTheListKept)
{
    Okruh o;
    ScratchDir dir;
    // This sound record is put before each damaged one, so the error position must be at least its
    // length, 18 bytes; a position counted from the start of the record would be too small.
    const std::string dobry = bajty({Z, "1", P, "\x01", "A", P, "\x06", "101", I, "55", I, "102", R});
    struct Pripad {
        const char* co;
        std::string data;
        // Code of the field that could not be read, or -1 when the structure of the record is
        // broken and no single field is to blame.
        int kod;
    };
    const Pripad pripady[] = {
        {"ID is not a number", bajty({Z, "x1", P, "\x06", "101", R}), 0},
        {"difficulty is not a number", bajty({Z, "1", P, "\x04", "lehk\xe1", P, "\x06", "101", R}), 4},
        {"sequence item is not a number", bajty({Z, "1", P, "\x06", "101", I, "5.5", I, "102", R}), 6},
        {"empty ID as last field", bajty({Z, R}), 0},
        {"lone field code at the end", std::string(Z), -1},
        {"record cut off", dobry + bajty({Z, "2", P, "\x01", "B", P, "\x06", "101", I}), -1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        testsupport::writeFile(dir / "5.trt", dobry + p.data);
        TUkazateleNaTrasy trasy;
        // The pointer is kept to check identity: after a failed reading the list must hold this
        // very route, so the records read before the error must not reach it.
        auto* drive = new TTrasa;
        trasy.Pridej(drive);
        auto c = NactiTrasy(trasy, dir / "5.trt", o.g.Uzly, o.g.Hrany);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->kod, p.kod);
        EXPECT_FALSE(c->Zprava().empty());
        EXPECT_GE(c->pozice, dobry.size());
        ASSERT_EQ(trasy.VratPocet(), 1);
        EXPECT_EQ(trasy.VratPrvni(), drive);
        trasy.SmazVse();

        THlavickyTras h;
        // The header reader is tested here on a damaged ID and on broken structure. For a bad
        // difficulty or course the test demands nothing of it.
        if (p.kod == 0 || p.kod == -1) {
            EXPECT_TRUE(h.Nacti(dir / "5.trt"));
        }
        // Reading a single route gives either an error or a route, so the sound first record must
        // not be returned beside the error.
        auto jedna = NactiTrasu(dir / "5.trt", o.g.Uzly, o.g.Hrany);
        EXPECT_TRUE(jedna.chyba);
        EXPECT_FALSE(jedna.trasa);
    }
}

TEST(SouborTrasOblasti, SaveIsCheckedAndBackedUp)
{
    Okruh o;
    ScratchDir dir;
    TUkazateleNaTrasy trasy;
    trasy.Pridej(graftras::Trasa(o.a, {{o.ab, o.b}}).release());
    const fs::path soubor = dir / "12.trt";
    ASSERT_TRUE(UlozTrasy(trasy, soubor, true));
    // The backup holds the contents just saved, not the previous state of the file. It lies under
    // the same name in the Zaloha folder next to it.
    EXPECT_EQ(testsupport::readFile(dir / "Zaloha" / "12.trt"), testsupport::readFile(soubor));

    // A second save replaces the older backup copy.
    trasy.VratPrvni()->Nazev = "Nova";
    ASSERT_TRUE(UlozTrasy(trasy, soubor, true));
    EXPECT_EQ(testsupport::readFile(dir / "Zaloha" / "12.trt"), testsupport::readFile(soubor));

    // A folder that is not there: the save fails and says so.
    auto v = UlozTrasy(trasy, dir / "chybi" / "12.trt", false);
    EXPECT_FALSE(v);
    EXPECT_FALSE(v.chyba.empty());
    // Saving does not create the missing folder.
    EXPECT_FALSE(fs::exists(dir / "chybi"));

    // A name is built from a single area number only. A path, an empty text and a list of areas
    // are refused, so the file stays within the given folder.
    EXPECT_FALSE(SouborTrasOblasti(dir.path(), "../12"));
    EXPECT_FALSE(SouborTrasOblasti(dir.path(), ""));
    EXPECT_FALSE(SouborTrasOblasti(dir.path(), "12;15"));
    trasy.SmazVse();
}

TEST(SamostatnaTrasa, HeaderPlacesOncePathsAndRoute)
{
    Okruh o;
    // A loop: 101 -> 102 -> 103 -> 102 -> 101 passes 102 twice and 101 twice.
    auto t = graftras::Trasa(o.a, {{o.ab, o.b}, {o.bc, o.c}, {o.bc, o.b}, {o.ab, o.a}});
    const std::string s = SamostatnaTrasa("123", *t);
    // Stops the test before substr is used on a text that is too short.
    ASSERT_GE(s.size(), 7u);
    // The area list stands between zero bytes, and the byte 0x01 at offset 6 opens the group of
    // places.
    EXPECT_EQ(s.substr(0, 7), bajty({Z, Z, "123", Z, "\x01"}));

    // Every place record starts with code 0 and the ID; each place and path appears once.
    auto pocet = [&](const std::string& co) {
        size_t n = 0;
        // The search for "0, ID, field end" cannot match the course of the route, where the IDs
        // stand between 0x06, 0x03 and 0x01 bytes. So it counts records and not visits.
        for (size_t p = s.find(co); p != std::string::npos; p = s.find(co, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(pocet(bajty({Z, "101", P})), 1u);
    EXPECT_EQ(pocet(bajty({Z, "102", P})), 1u);
    EXPECT_EQ(pocet(bajty({Z, "55", P})), 1u);
    std::string zaznam;
    t->Uloz(zaznam);
    // The file ends with the type byte 0x05 and the same record that Uloz writes; the extra 1
    // takes in the type byte.
    EXPECT_EQ(s.substr(s.size() - zaznam.size() - 1), "\x05" + zaznam);
    // Unlike the groups, the course repeats places and paths as often as they are passed.
    EXPECT_NE(zaznam.find(bajty({"101", I, "55", I, "102", I, "56", I, "103", I, "56", I, "102", I, "55", I, "101", R})),
              std::string::npos);

    // The route section reads back against the same graph.
    auto zpet = CtiTrasu(std::string_view(s).substr(s.size() - zaznam.size()), o.g.Uzly, o.g.Hrany);
    ASSERT_TRUE(zpet.trasa);
    EXPECT_EQ(idMist(*zpet.trasa), (std::vector<int>{101, 102, 103, 102, 101}));
    // 12.5 + 2 + 2 + 12.5 = 29 km: a path counts each time it is travelled.
    EXPECT_DOUBLE_EQ(zpet.trasa->Delka, t->Delka);
}

TEST(SamostatnaTrasa, EmptyGroupsLeaveNoTypeByte)
{
    Okruh o;
    // One place and no path: the places group is followed straight by the route section.
    auto t = graftras::Trasa(o.a, {});
    const std::string s = SamostatnaTrasa("12;15", *t);
    std::string zaznam;
    t->Uloz(zaznam);
    std::string misto;
    // KonecSkupiny makes this the closing record of its group, so the byte that follows it is the
    // type of the next section.
    o.a->UlozDoSouboru(misto, KonecSkupiny);
    // Between the place and the route section there is no 0x02, the type byte of the paths group.
    EXPECT_EQ(s, bajty({Z, Z, "12;15", Z, "\x01"}) + misto + "\x05" + zaznam);

    // A route of missing entries only has neither group, and the writer touches no null path.
    auto prazdna = graftras::Trasa(nullptr, {{nullptr, nullptr}});
    const std::string s2 = SamostatnaTrasa("", *prazdna);
    std::string z2;
    prazdna->Uloz(z2);
    // An empty area list leaves its two surrounding bytes in place, and the section type 0x05
    // follows at once.
    EXPECT_EQ(s2, bajty({Z, Z, Z, "\x05"}) + z2);
}

TEST(SamostatnaTrasa, AreaListsGiveOnlyAreaNumbers)
{
    Okruh o;
    ScratchDir dir;
    auto t = graftras::Trasa(o.a, {{o.ab, o.b}});
    ASSERT_TRUE(UlozTrasuDoSouboru(dir / "Okruh.t", "12;15", *t));
    auto a = VratOblastiTrasy(dir / "Okruh.t");
    ASSERT_FALSE(a.chyba) << a.chyba->Zprava();
    EXPECT_EQ(a.seznam, "12;15");
    // The numbers stay texts, which keeps leading zeros such as "012" below.
    EXPECT_EQ(a.cisla, (std::vector<std::string>{"12", "15"}));

    struct Pripad {
        std::string jmeno, obsah;
        std::vector<std::string> cisla; // empty: an error
    };
    // A .t file, in either letter case, gives its list from the header; an extension of t and
    // digits gives the number by itself. The list must open with two zero bytes and close with
    // one. A semicolon at its end is allowed, as in "12;", but an empty item between two numbers
    // is not, as in "12;;15".
    const Pripad pripady[] = {
        {"A.T", bajty({Z, Z, "123", Z, "\x05"}), {"123"}},
        {"Okruh.t012", "", {"012"}},
        {"Okruh.T007", "", {"007"}},
        {"Okruh.t-12", "", {}},
        {"Okruh.t1a2", "", {}},
        {"Okruh.tx", "", {}},
        {"Okruh.gpx", "", {}},
        {"B.t", bajty({Z, Z, "../../etc", Z, "\x05"}), {}},
        {"C.t", bajty({Z, Z, "12;;15", Z}), {}},
        {"D.t", bajty({Z, Z, "12;", Z}), {"12"}},
        {"E.t", bajty({"\x01", Z, "12", Z}), {}},
        {"F.t", bajty({Z, Z, "12"}), {}},
        {"G.t", bajty({Z, Z, "12", P}), {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        // Rows without contents get no file, so their answer must come from the file name alone.
        if (!p.obsah.empty())
            testsupport::writeFile(dir / p.jmeno, p.obsah);
        auto v = VratOblastiTrasy(dir / p.jmeno);
        EXPECT_EQ(v.cisla, p.cisla);
        // An error and a list of numbers exclude each other.
        EXPECT_EQ(bool(v.chyba), p.cisla.empty());
    }
    EXPECT_TRUE(VratOblastiTrasy(dir / "chybi.t").chyba);
}

TEST(SamostatnaTrasa, SaveFailureIsReported)
{
    Okruh o;
    ScratchDir dir;
    auto t = graftras::Trasa(o.a, {});
    // The folder does not exist. The result converts to false and carries a text for the user.
    auto v = UlozTrasuDoSouboru(dir / "nic" / "a.t", "1", *t);
    EXPECT_FALSE(v);
    EXPECT_FALSE(v.chyba.empty());
}

TEST(ZaznamTrasy, IdsResolveAsTheListLookupDoes)
{
    // Two places and two paths share an ID; the lookup by index must give the first in list
    // order, as a walk of the list does. A place or path without an ID (-1) is never the
    // placeholder of a missing entry.
    Graf g;
    TUzel* a = g.Misto(1, "A", 100);
    TUzel* b1 = g.Misto(2, "B1", 200);
    TUzel* b2 = g.Misto(2, "B2", 300);
    TUzel* bezId = g.Misto(-1, "Nové", 300);
    THrana* h1 = g.Cesta(7, a, b1, 1.0);
    g.Cesta(7, a, b2, 2.0);
    g.Cesta(-1, a, bezId, 3.0);
    // The course reads place 1, path 7, place 2, path -1, place -1. Both the path and the place
    // with ID -1 exist in the graph, but here -1 means a missing entry, so two nulls are expected.
    const std::string zaznam = bajty({Z, "1", P, "\x06", "1", I, "7", I, "2", I, "-1", I, "-1", R});
    auto v = CtiTrasu(zaznam, g.Uzly, g.Hrany);
    ASSERT_TRUE(v.trasa);
    // Comparing with NajdiPodleID ties the two kinds of lookup together, and the check against b1
    // below fixes which of the duplicates is right.
    EXPECT_EQ(MistaTrasy(*v.trasa), (std::vector<TUzel*>{a, g.Uzly.NajdiPodleID(2), nullptr}));
    EXPECT_EQ(MistaTrasy(*v.trasa)[1], b1);
    EXPECT_EQ(CestyTrasy(*v.trasa), (std::vector<THrana*>{g.Hrany.NajdiPodleID(7), nullptr}));
    EXPECT_EQ(CestyTrasy(*v.trasa)[0], h1);
    EXPECT_FALSE(v.trasa->Kompletni);
}

TEST(SamostatnaTrasa, ReadsBackThroughTheAreaLoader)
{
    ScratchDir dir;
    Okruh o;
    auto t = graftras::Trasa(o.a, {{o.ab, o.b}, {o.bc, o.c}, {o.bc, o.b}});
    t->Nazev = "Okruh";
    t->Text = "tam\r\nzpet";
    ASSERT_TRUE(UlozTrasuDoSouboru(dir / "Okruh.t", "123", *t));

    // Shown by itself: the file's own places and paths are read into an empty area and linked.
    {
        TOblast sama;
        // With both flags true the loader fills the area from the file. The area must outlive the
        // route, which points to the places and paths in it.
        auto v = NactiSamostatnouTrasu(sama, dir.path(), dir / "Okruh.t", true, true);
        ASSERT_FALSE(v.chyba) << v.chyba->Zprava();
        ASSERT_TRUE(v.trasa);
        // The route passes place 102 and path 56 twice, but the area gets one object for each.
        EXPECT_EQ(sama.Uzly->VratPocet(), 3);
        EXPECT_EQ(sama.Hrany->VratPocet(), 2);
        EXPECT_EQ(idMist(*v.trasa), (std::vector<int>{101, 102, 103, 102}));
        EXPECT_TRUE(v.trasa->Kompletni);
        EXPECT_DOUBLE_EQ(v.trasa->Delka, t->Delka);
        // The climb is 50 + 50 on the way to 103; the way back to 102 only descends. Equal totals
        // mean that the heights and profiles of the paths were restored too.
        EXPECT_DOUBLE_EQ(v.trasa->Stoupani, t->Stoupani);
        EXPECT_EQ(v.trasa->Nazev, "Okruh");
        EXPECT_EQ(v.trasa->Text, "tam\r\nzpet");
        // The place has the ID of o.a but is a separate object, created from the file.
        EXPECT_NE(MistaTrasy(*v.trasa)[0], o.a);
    }
    // Against the open area: its places and paths stay as they are and resolve the route.
    {
        TOblast otevrena;
        otevrena.Uzly->Pridej(o.a);
        otevrena.Uzly->Pridej(o.b);
        otevrena.Uzly->Pridej(o.c);
        otevrena.Hrany->Pridej(o.ab);
        otevrena.Hrany->Pridej(o.bc);
        // With both flags false the groups in the file add nothing to the area, and the course is
        // resolved by ID among the objects already there.
        auto v = NactiSamostatnouTrasu(otevrena, dir.path(), dir / "Okruh.t", false, false);
        ASSERT_FALSE(v.chyba) << v.chyba->Zprava();
        ASSERT_TRUE(v.trasa);
        EXPECT_EQ(MistaTrasy(*v.trasa), (std::vector<TUzel*>{o.a, o.b, o.c, o.b}));
        EXPECT_EQ(otevrena.Uzly->VratPocet(), 3);
        EXPECT_EQ(otevrena.Hrany->VratPocet(), 2);
        // The graph belongs to the test's own lists, not to this area.
        while (otevrena.Uzly->VratPocet() > 0) otevrena.Uzly->OdstranPosledni();
        while (otevrena.Hrany->VratPocet() > 0) otevrena.Hrany->OdstranPosledni();
    }
}

TEST(SamostatnaTrasa, RouteWithoutPathsReadsBackThroughTheAreaLoader)
{
    ScratchDir dir;
    Okruh o;
    auto t = graftras::Trasa(o.b, {});
    ASSERT_TRUE(UlozTrasuDoSouboru(dir / "Bod.t", "123", *t));
    TOblast sama;
    auto v = NactiSamostatnouTrasu(sama, dir.path(), dir / "Bod.t", true, true);
    ASSERT_FALSE(v.chyba) << v.chyba->Zprava();
    ASSERT_TRUE(v.trasa);
    ASSERT_EQ(idMist(*v.trasa), (std::vector<int>{102}));
    // The name can only come from the file, since the area was empty before.
    EXPECT_EQ(MistaTrasy(*v.trasa)[0]->Nazev, o.b->Nazev);
    EXPECT_TRUE(v.trasa->Kompletni);
}

TEST(TrasyOblasti, StoredRoutesOfAnArea)
{
    ScratchDir dir;
    TOblast oblast;
    oblast.NastavSoubor("123");
    // These objects are handed over to the area, unlike the borrowed ones in the test above, so
    // they are not taken out again at the end.
    TUzel* a = new TUzel;
    a->ID = 1;
    TUzel* b = new TUzel;
    b->ID = 2;
    oblast.Uzly->Pridej(a);
    oblast.Uzly->Pridej(b);
    auto* h = new THrana;
    h->ID = 5;
    h->NastavUzel(1, a);
    h->NastavUzel(2, b);
    h->Delka = 3;
    oblast.Hrany->Pridej(h);

    // Nothing read yet: nothing to write, so the file on disk cannot be emptied by mistake.
    EXPECT_FALSE(UlozTrasy(oblast, dir.path()));
    // The file does not exist yet, which counts as an area without routes. The list is created
    // even so, and from now on saving is allowed.
    ASSERT_FALSE(NactiTrasy(oblast, dir.path()));
    ASSERT_TRUE(oblast.Trasy);
    EXPECT_EQ(oblast.Trasy->VratPocet(), 0);

    auto* t = new TTrasa;
    t->ID = 1;
    // The start has to come first: the leg that follows is joined to the last place of the route.
    t->PridejStart(a);
    t->PridejCestu(h, b);
    oblast.Trasy->Pridej(t);
    oblast.ZalohovatTrasy = false;
    ASSERT_TRUE(UlozTrasy(oblast, dir.path()));
    EXPECT_TRUE(fs::exists(dir / "123.trt"));
    EXPECT_FALSE(fs::exists(dir / "Zaloha"));
    oblast.ZalohovatTrasy = true;
    ASSERT_TRUE(UlozTrasy(oblast, dir.path()));
    EXPECT_EQ(testsupport::readFile(dir / "Zaloha" / "123.trt"), testsupport::readFile(dir / "123.trt"));

    // Each reading puts new routes in the list, so t must not be used after this point.
    for (int kolo = 0; kolo < 2; ++kolo)
        ASSERT_FALSE(NactiTrasy(oblast, dir.path()));
    ASSERT_EQ(oblast.Trasy->VratPocet(), 1);
    EXPECT_DOUBLE_EQ(oblast.Trasy->VratPrvni()->Delka, 3);

    // A damaged file: the routes read before stay, and the error says so.
    testsupport::writeFile(dir / "123.trt", bajty({Z, "x", R}));
    auto c = NactiTrasy(oblast, dir.path());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->kod, 0);
    // The error is found before the list is replaced.
    EXPECT_EQ(oblast.Trasy->VratPocet(), 1);

    // An area whose base name is not an area number builds no file name.
    oblast.NastavSoubor("12;15");
    // Reading reports an error here, unlike for a missing file: without a file name it cannot be
    // told whether the area has routes.
    EXPECT_TRUE(NactiTrasy(oblast, dir.path()));
    EXPECT_FALSE(UlozTrasy(oblast, dir.path()));
}

// A route of one place may be stored with its paths group written as a type byte alone (older
// writers did so, and a route of no place may have both groups so): the file reads, in both
// modes of the loader.
TEST(SamostatnaTrasa, EmptyGroupsBeforeTheRouteSectionAreRead)
{
    Okruh o;
    auto jedno = graftras::Trasa(o.b, {});
    std::string zaznam;
    jedno->Uloz(zaznam);
    std::string misto;
    o.b->UlozDoSouboru(misto, KonecSkupiny);
    // Its ID is set because the reader refuses a record without one; the course is what is meant
    // to be empty.
    TTrasa zadne; // no place at all: an empty course
    zadne.ID = 7;
    std::string prazdny;
    zadne.Uloz(prazdny);
    const struct {
        const char* co;
        std::string data;
        // IDs expected in the route; empty for a route of no place.
        std::vector<int> mista;
    } pripady[] = {
        {"an empty paths group", bajty({Z, Z, "123", Z, "\x01"}) + misto + "\x02\x05" + zaznam, {102}},
        {"both groups empty", bajty({Z, Z, "123", Z, "\x01\x02\x05"}) + prazdny, {}},
        {"an empty places group", bajty({Z, Z, "123", Z, "\x01\x05"}) + prazdny, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        ScratchDir dir;
        testsupport::writeFile(dir / "Bod.t", p.data);
        TOblast sama;
        auto v = NactiSamostatnouTrasu(sama, dir.path(), dir / "Bod.t", true, true);
        ASSERT_FALSE(v.chyba) << v.chyba->Zprava();
        ASSERT_TRUE(v.trasa);
        EXPECT_EQ(idMist(*v.trasa), p.mista);
        // A route without places misses nothing, so it counts as complete, just like a new one.
        EXPECT_TRUE(v.trasa->Kompletni);

        TOblast otevrena;
        // The place is borrowed from the test's graph and is taken out again at the end of the
        // round, before the area is destroyed.
        otevrena.Uzly->Pridej(o.b);
        v = NactiSamostatnouTrasu(otevrena, dir.path(), dir / "Bod.t", false, false);
        ASSERT_FALSE(v.chyba) << v.chyba->Zprava();
        ASSERT_TRUE(v.trasa);
        // Just the first row has a place to resolve, and it must be the very object of the open
        // area.
        if (!p.mista.empty())
            EXPECT_EQ(MistaTrasy(*v.trasa), (std::vector<TUzel*>{o.b}));
        otevrena.Uzly->OdstranPosledni();
    }
}

// A damaged route file says so, not "area file", and tells the byte offset in the file where
// it fails (in the route section too, which follows the places and paths).
TEST(SamostatnaTrasa, DamagedRouteFilesNameTheRouteFileAndTheOffsetInIt)
{
    ScratchDir dir;
    Okruh o;
    auto t = graftras::Trasa(o.a, {{o.ab, o.b}});
    const std::string dobry = SamostatnaTrasa("123", *t);
    std::string zaznam;
    t->Uloz(zaznam);
    // Offset of the first byte of the route record, just after the type byte 0x05. The check below
    // confirms it, since the expected messages are built from it.
    const std::size_t usek = dobry.size() - zaznam.size();
    ASSERT_EQ(dobry.substr(usek - 1, 2), std::string("\x05") + std::string(Z));
    const struct {
        const char* co;
        std::string data;
        // Part of the expected message. The header takes bytes 0 to 5, so the type of the first
        // group is byte 6 and its first record starts at byte 7. A cut at 12 falls right after the
        // ID field of the first place, and the inserted x stands at usek + 1, where the value of
        // the route's ID begins.
        std::string vChybe;
    } pripady[] = {
        {"cut in the places group", dobry.substr(0, 12), "Soubor trasy končí uprostřed záznamu (bajt 12)"},
        {"an unknown group", bajty({Z, Z, "123", Z, "\x09"}), "Neznámý typ skupiny 9 v souboru trasy (bajt 6)"},
        {"a place without its ID", bajty({Z, Z, "123", Z, "\x01", "\x01", "A", Z, "\x05"}) + dobry.substr(usek),
         "Záznam bez ID v souboru trasy (místo, bajt 7)"},
        {"cut in the route section", dobry.substr(0, dobry.size() - 2),
         "soubor trasy končí na pozici " + std::to_string(dobry.size() - 2) +
             " uprostřed záznamu trasy, který začíná na pozici " + std::to_string(usek)},
        {"a bad number in the route section", dobry.substr(0, usek + 1) + "x" + dobry.substr(usek + 1),
         "na pozici " + std::to_string(usek + 1)},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        testsupport::writeFile(dir / "Vadna.t", p.data);
        TOblast sama;
        const auto v = NactiSamostatnouTrasu(sama, dir.path(), dir / "Vadna.t", true, true);
        ASSERT_TRUE(v.chyba);
        // Messages are in code page 1250, while the expected texts in this source are UTF-8.
        const std::string zprava = platform::cp1250ToUtf8(v.chyba->Zprava());
        EXPECT_NE(zprava.find(p.vChybe), std::string::npos) << zprava;
        // The loader also reads into an area, but the message must not speak of an area file.
        EXPECT_EQ(zprava.find("oblasti"), std::string::npos) << zprava;
        // Position 0 would mean that the offset was counted from the route section and not from
        // the start of the file.
        EXPECT_EQ(zprava.find("na pozici 0"), std::string::npos) << zprava;
    }
}

// Every stored route has its ID: a file of record ends (a byte each) is refused at the record
// without one, not read as millions of empty routes; a route file cut short tells where.
TEST(SouborTrasOblasti, RecordsWithoutAnIdAreRefusedAndACutTellsWhere)
{
    Okruh o;
    ScratchDir dir;
    const std::string dobry = bajty({Z, "1", P, "\x01", "A", P, "\x06", "101", I, "55", I, "102", R});
    const struct {
        const char* co;
        std::string data;
        // The start of the failing record is counted from the start of the file. A sound record
        // has 18 bytes, so the second starts at 18; its first 9 bytes end inside the place ID 101,
        // and the cut is reported at 27.
        std::string vChybe;
    } pripady[] = {
        {"record ends only", std::string(1 << 20, '\x01'), "záznam trasy nemá ID (pole 0), začíná na pozici 0"},
        {"the second without its ID", dobry + bajty({"\x01", "B", P, "\x06", "101", R}) + dobry,
         "záznam trasy nemá ID (pole 0), začíná na pozici " + std::to_string(dobry.size())},
        {"cut in the second", dobry + dobry.substr(0, 9),
         "soubor trasy končí na pozici " + std::to_string(dobry.size() + 9) +
             " uprostřed záznamu trasy, který začíná na pozici " + std::to_string(dobry.size())},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        testsupport::writeFile(dir / "5.trt", p.data);
        TUkazateleNaTrasy trasy;
        const auto c = NactiTrasy(trasy, dir / "5.trt", o.g.Uzly, o.g.Hrany);
        ASSERT_TRUE(c);
        // Even where the first record is sound, nothing of a refused file gets into the list.
        EXPECT_EQ(trasy.VratPocet(), 0);
        const std::string zprava = platform::cp1250ToUtf8(c->Zprava());
        EXPECT_NE(zprava.find(p.vChybe), std::string::npos) << zprava;
        // The route list's header-only reading refuses the same records.
        THlavickyTras h;
        const auto ch = CtiHlavickyTras(p.data, h);
        ASSERT_TRUE(ch);
        EXPECT_NE(platform::cp1250ToUtf8(ch->Zprava()).find(p.vChybe), std::string::npos) << ch->Zprava();
        // An upper bound only: it leaves open whether headers read before the error are kept, but
        // rules out one header for each of the 1,048,576 record ends in the first row.
        EXPECT_LE(h.VratPocet(), 2);
    }
}
