// The diary's trips, its text form, the zipped diary with its working archive, and the list files.
#include "diary/Denik.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tools/gen/Generator.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Slozky.h"
#include "model/Stat.h"
#include "model/Trasa.h"
#include "model/TrasyOblasti.h"
#include "model/Uzel.h"
#include "platform/DatumCas.h"
#include "platform/Zip.h"
#include "platform/ZipUprava.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::ScratchDir;

namespace {

// A field is one tag byte, the value and an end byte: 0x02 when more fields follow, 0x01 when the
// record ends. Tags 1 and 2 have the same byte values as the end bytes, so only the position tells
// them apart.
std::string Pole(int tag, const std::string& hodnota, char konec = '\x02')
{
    return std::string(1, char(tag)) + hodnota + konec;
}

// The diary text of one trip as the writer must give it: tags 0..6, 8..25, then 7.
std::string JedenVylet(int id, const std::string& nazev, const std::string& datum)
{
    std::string s = Pole(0, datum) + Pole(1, nazev) + Pole(2, "0") + Pole(3, "0") + Pole(4, "0") + Pole(5, "-1") +
                    Pole(6, "-1") + Pole(8, "") + Pole(9, "00:00:00") + Pole(10, "00:00:00") + Pole(11, "0") +
                    Pole(12, "0") + Pole(13, "00:00:00");
    for (int t = 14; t <= 17; ++t)
        s += Pole(t, "0");
    s += Pole(18, "") + Pole(19, "0") + Pole(20, "0") + Pole(21, "") + Pole(22, std::to_string(id));
    for (int t = 23; t <= 25; ++t)
        s += Pole(t, "00:00:00");
    // Tag 7 comes last although its number is lower, and it carries the 0x01 that finishes the
    // record.
    return s + Pole(7, "", '\x01');
}

// All diaries in these tests are given this one path, so two that are alive together name the same
// working archive.
fs::path Pracovni() { return VratDocasnouSlozku() / "temp.dnz"; }

std::vector<std::string> Cleny(const fs::path& archiv)
{
    platform::TZip z;
    std::string chyba;
    // EXPECT is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(z.Otevri(testsupport::readFile(archiv), chyba)) << chyba;
    return z.Nazvy();
}

std::string Clen(const fs::path& archiv, const std::string& nazev)
{
    platform::TZip z;
    std::string chyba;
    EXPECT_TRUE(z.Otevri(testsupport::readFile(archiv), chyba)) << chyba;
    // A member that cannot be read comes back as a marker text with the reason, so the caller's
    // comparison fails and prints why.
    return z.Precti(nazev, chyba).value_or("<missing: " + chyba + ">");
}

// The route has two points and the track three, so the number of nodes in a loaded route tells
// which of them was taken.
const char* kGpx = R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="test" xmlns="http://www.topografix.com/GPX/1/1">
<rte><name>R</name><rtept lat="50.0" lon="14.0"><ele>300</ele></rtept><rtept lat="50.01" lon="14.0"><ele>310</ele></rtept></rte>
<trk><name>T</name><trkseg>
<trkpt lat="49.0" lon="15.0"><ele>400</ele></trkpt>
<trkpt lat="49.0" lon="15.01"><ele>420</ele></trkpt>
<trkpt lat="49.0" lon="15.02"><ele>410</ele></trkpt>
</trkseg></trk>
</gpx>
)";

} // namespace

TEST(DenikText, OneTripIsWrittenExactlyAndEveryFieldReadsBack)
{
    TDenik d(Pracovni());
    auto* v = new TVylet;
    v->ID = 3;
    v->Nazev = "A";
    v->Datum = *platform::encodeDate(2019, 8, 5) + 0.4; // the time of day is not written
    d.Pridej(v);
    const std::string text = d.Text();
    EXPECT_EQ(text, JedenVylet(3, "A", "5.8.2019"));
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), std::string("\x07\x01"));

    // Every field set; the description keeps its CR LF and the record reads back to the same bytes.
    auto* w = new TVylet;
    w->ID = 9;
    w->Nazev = "Okolo \x8Aumavy";
    // The letters "d" and "e" are written as escapes because after \xE1 they would be taken for
    // further hex digits.
    w->Text = "prvn\xED\r\ndruh\xFD \xF8\xE1\x64\x65k";
    w->Datum = *platform::encodeDate(2021, 12, 31);
    w->Vzdalenost = 42.5;
    w->PrumernaRychlost = 17.3;
    w->Pocasi = 4;
    w->IDOblasti = 171;
    w->IDTrasy = 12;
    w->SouborTrasy = "/home/u/X.GPX";
    w->CasOd = *platform::encodeTime(8, 5, 9);
    w->CasDo = *platform::encodeTime(17, 0, 0);
    w->Vitr = 3;
    w->MaxRychlost = 55.25;
    w->CasJizdy = *platform::encodeTime(2, 27, 11);
    w->Stoupani = 850;
    w->Klesani = 830.5;
    w->Kadence = 78;
    w->Energie = 2100.75;
    w->Kolo = "Horsk\xE9";
    w->PrumernyTep = 131;
    w->MaxTep = 172;
    w->UlozenySoubor = "9.gpx";
    w->CasNizkyTep = *platform::encodeTime(0, 40, 0);
    w->CasStredniTep = *platform::encodeTime(1, 10, 0);
    w->CasVysokyTep = *platform::encodeTime(0, 37, 11);
    d.Pridej(w);
    const std::string oba = d.Text();

    TDenik zpet(Pracovni());
    ASSERT_TRUE(zpet.CtiText(oba));
    ASSERT_EQ(zpet.VratPocet(), 2);
    // Index 1 is the fully filled trip; trips keep the order in which they were added and written.
    const TVylet& r = *zpet.VratPolozku(1);
    EXPECT_EQ(std::string(r.Text.view()), std::string(w->Text.view()));
    EXPECT_EQ(std::string(r.Nazev.view()), std::string(w->Nazev.view()));
    EXPECT_EQ(r.SouborTrasy, w->SouborTrasy);
    EXPECT_EQ(r.UlozenySoubor, "9.gpx");
    EXPECT_EQ(r.Kolo, w->Kolo);
    EXPECT_EQ(r.IDOblasti, 171);
    EXPECT_EQ(r.IDTrasy, 12);
    EXPECT_EQ(r.Pocasi, 4);
    EXPECT_EQ(r.Vitr, 3);
    EXPECT_DOUBLE_EQ(r.Energie, 2100.75);
    // Times are stored as text in whole seconds and held as fractions of a day, so they are
    // compared with a tolerance. 1e-9 of a day is about 0.1 ms, far below one second.
    EXPECT_NEAR(r.CasJizdy, w->CasJizdy, 1e-9);
    EXPECT_NEAR(r.CasVysokyTep, w->CasVysokyTep, 1e-9);
    // Writing the reread diary again must give the same bytes, which also covers the fields that
    // are not compared one by one above, such as the pulse and cadence values.
    EXPECT_EQ(zpet.Text(), oba);
}

TEST(DenikText, BytesThatWouldSplitARecordAreDroppedOnWriting)
{
    TDenik d(Pracovni());
    auto* v = new TVylet;
    v->ID = 0;
    // The bytes 0x01 and 0x02 end a record and a field, so if they were written inside a name the
    // reader would split it there. The five bytes a, 0x01, b, 0x02, c must come back as "abc".
    v->Nazev = std::string_view("a\x01" "b\x02" "c", 5);
    v->Kolo = std::string("x\0y", 3); // a value ends at its first 0x00
    d.Pridej(v);
    TDenik zpet(Pracovni());
    ASSERT_TRUE(zpet.CtiText(d.Text()));
    ASSERT_EQ(zpet.VratPocet(), 1);
    EXPECT_EQ(std::string(zpet.VratPolozku(0)->Nazev.view()), "abc");
    EXPECT_EQ(zpet.VratPolozku(0)->Kolo, "x");
}

TEST(DenikText, RidingTimeDistanceAndSpeedCompleteEachOther)
{
    // Two known values give the third. 30 / 20 is 1.5 hours, so 01:30:00; 2 hours at 17.35 give
    // 34.7; 50 / 3 is 16.67, rounded to 16.7. With the speed alone nothing can be computed and the
    // zeros stay.
    struct Pripad {
        const char* cas;
        const char* delka;
        const char* rychlost;
        const char* casPo;
        double delkaPo, rychlostPo;
    } pripady[] = {
        {"00:00:00", "30", "20", "01:30:00", 30, 20},
        {"02:00:00", "0", "17.35", "02:00:00", 34.7, 17.35},
        {"03:00:00", "50", "0", "03:00:00", 50, 16.7},
        {"00:00:00", "0", "20", "00:00:00", 0, 20},
    };
    for (const Pripad& p : pripady) {
        TDenik d(Pracovni());
        ASSERT_TRUE(d.CtiText(Pole(13, p.cas) + Pole(2, p.delka) + Pole(3, p.rychlost, '\x01')));
        const TVylet& v = *d.VratPolozku(0);
        EXPECT_EQ(platform::formatTime(v.CasJizdy), p.casPo) << p.cas << " " << p.delka << " " << p.rychlost;
        EXPECT_DOUBLE_EQ(v.Vzdalenost, p.delkaPo) << p.cas;
        EXPECT_DOUBLE_EQ(v.PrumernaRychlost, p.rychlostPo) << p.cas;
    }
    // The rule runs once per finished record only: a record cut short keeps its values as read.
    TDenik d(Pracovni());
    // Both fields end with 0x02, so the record is never finished. Reading still succeeds and the
    // trip is kept, but the 1.5 hours that follow from 30 and 20 are not filled in.
    ASSERT_TRUE(d.CtiText(Pole(2, "30") + Pole(3, "20")));
    EXPECT_EQ(d.VratPolozku(0)->CasJizdy, 0);
}

TEST(DenikText, IdsAreKeptAssignedAboveTheHighestAndNeverShared)
{
    TDenik d(Pracovni());
    // An empty diary answers -1, so that one above the highest ID makes 0 the first one.
    EXPECT_EQ(d.ZjistiNejvyssiID(), -1);
    // The trip without an ID stands first but gets 6, one above the 5 that follows it. IDs can
    // therefore be assigned only after the whole text is read; assigned on the spot, it would
    // depend on the trips read so far.
    ASSERT_TRUE(d.CtiText(Pole(1, "bez ID", '\x01') + Pole(1, "pet") + Pole(22, "5", '\x01')));
    ASSERT_EQ(d.VratPocet(), 2);
    EXPECT_EQ(d.VratPolozku(0)->ID, 6);
    EXPECT_EQ(d.VratPolozku(1)->ID, 5);

    // A foreign file's duplicate ID would make two trips share one archive member: the later trip
    // is renumbered and loses the member name, which is the other trip's.
    TDenik dup(Pracovni());
    // Two trips claim ID 4, the third has the largest int and the fourth has none. One above the
    // highest would overflow here, so the test asks only that the four IDs differ and does not fix
    // the new numbers.
    ASSERT_TRUE(dup.CtiText(Pole(22, "4") + Pole(21, "4.gpx", '\x01') + Pole(22, "4") + Pole(21, "4.gpx", '\x01') +
                            Pole(22, "2147483647", '\x01') + Pole(1, "x", '\x01')));
    ASSERT_EQ(dup.VratPocet(), 4);
    EXPECT_EQ(dup.VratPolozku(0)->ID, 4);
    EXPECT_EQ(dup.VratPolozku(0)->UlozenySoubor, "4.gpx");
    EXPECT_NE(dup.VratPolozku(1)->ID, 4);
    EXPECT_EQ(dup.VratPolozku(1)->UlozenySoubor, "");
    std::set<int> ids;
    for (int i = 0; i < dup.VratPocet(); ++i)
        ids.insert(dup.VratPolozku(i)->ID);
    EXPECT_EQ(ids.size(), 4u) << "no two trips share an ID, even above the largest integer";
}

TEST(DenikText, UnfinishedRecordsIgnoredTagsAndWindAsARealNumber)
{
    TDenik d(Pracovni());
    // This is tag 1 with the value "A" and no end byte. The unfinished value is dropped, yet the
    // trip it began still counts and gets an ID.
    ASSERT_TRUE(d.CtiText(std::string("\x01" "A", 2)));
    ASSERT_EQ(d.VratPocet(), 1);
    EXPECT_EQ(std::string(d.VratPolozku(0)->Nazev.view()), "");
    EXPECT_EQ(d.VratPolozku(0)->ID, 0);

    TDenik t(Pracovni());
    // Tags 26 and 200 are unknown and are skipped with their values, so the fields after them
    // still read correctly. Wind is cut towards zero: 2.7 gives 2 and -2.7 gives -2, where
    // rounding down would give -3.
    ASSERT_TRUE(t.CtiText(Pole(26, "cokoli") + Pole(200, "x") + Pole(11, "2.7") + Pole(1, "B", '\x01') +
                          Pole(11, "-2.7", '\x01')));
    ASSERT_EQ(t.VratPocet(), 2);
    EXPECT_EQ(t.VratPolozku(0)->Vitr, 2);
    EXPECT_EQ(std::string(t.VratPolozku(0)->Nazev.view()), "B");
    EXPECT_EQ(t.VratPolozku(1)->Vitr, -2);
}

TEST(DenikText, AValueOfTheWrongFormStopsTheReadingWithAShortMessage)
{
    struct Pripad {
        int tag;
        // The rows are a day out of range, a decimal comma, an hour out of range, a text in place
        // of a number, and a run of digits too long for any number type.
        std::string hodnota;
    } pripady[] = {{0, "32.1.2020"}, {2, "1,5"}, {9, "25:00:00"}, {22, "x"}, {4, std::string(100000, '7')}};
    for (const Pripad& p : pripady) {
        TDenik d(Pracovni());
        const TVysledekDeniku v = d.CtiText(Pole(1, "prvni", '\x01') + Pole(1, "druhy") + Pole(p.tag, p.hodnota, '\x01'));
        EXPECT_FALSE(v) << p.hodnota.substr(0, 20);
        EXPECT_LT(v.Chyba.size(), 200u) << "a long value is cut to an excerpt";
        // The first record takes 1 + 5 + 1 = 7 bytes and the "druhy" field another 7. The wrong
        // field's tag is then at offset 14 and its value starts at 15.
        EXPECT_NE(v.Chyba.find(" 15 "), std::string::npos) << "the offset of the value: " << v.Chyba;
        // The record being read when the error came is kept too, with its earlier fields, and it
        // still gets a usable ID.
        ASSERT_EQ(d.VratPocet(), 2) << "the trips before it stay";
        EXPECT_EQ(std::string(d.VratPolozku(0)->Nazev.view()), "prvni");
        EXPECT_GE(d.VratPolozku(1)->ID, 0);
    }
}

TEST(DenikText, ListRowShowsOnlyWhatTheTripHas)
{
    TVylet v;
    v.Datum = *platform::encodeDate(2019, 8, 5);
    v.Nazev = "N";
    platform::TRadek r;
    v.ZobrazVSeznamu(r);
    EXPECT_EQ(r.Caption, "5.8.2019");
    ASSERT_EQ(r.SubItems.size(), 7u);
    EXPECT_EQ(r.SubItems[2], "") << "distance 0 shows no \"0 km\"";
    EXPECT_EQ(r.SubItemImage(3), -1);
    EXPECT_EQ(r.SubItemImage(4), -1);
    EXPECT_EQ(r.SubItems[5], "");
    // The row points back at the trip itself, so the trip has to outlive the row.
    EXPECT_EQ(r.Data, &v);

    v.Vzdalenost = 42.5;
    v.Pocasi = 1;
    v.Vitr = 5;
    v.CasOd = *platform::encodeTime(8, 5, 0);
    v.CasDo = *platform::encodeTime(14, 30, 9);
    v.ZobrazVSeznamu(r); // refilled, not appended to
    ASSERT_EQ(r.SubItems.size(), 7u);
    EXPECT_EQ(r.SubItems[2], "42.5 km");
    // Zero in Pocasi or Vitr means no image, which the row gives as -1. Weather 1 takes image 0,
    // so these values are not image indexes themselves.
    EXPECT_EQ(r.SubItemImage(3), 0);
    EXPECT_EQ(r.SubItemImage(4), 11);
    EXPECT_EQ(r.SubItems[5], "8:05:00");
    EXPECT_EQ(r.SubItems[6], "14:30:09");
}

TEST(DenikSeznamy, BikeListIsWindows1250WithCrLfInTheOrderAdded)
{
    ScratchDir dir;
    const fs::path kola = dir / "kola.txt";
    // A file that does not exist gives an empty list, not an error.
    EXPECT_TRUE(NactiSeznamSouboru(kola).empty());
    testsupport::writeFile(kola, "Horsk\xE9\r\n");
    std::vector<std::string> s = NactiSeznamSouboru(kola);
    ASSERT_EQ(s, std::vector<std::string>{"Horsk\xE9"});
    s.push_back("Silni\xE8n\xED");
    ASSERT_TRUE(UlozSeznamSouboru(kola, s));
    // The last item is followed by CR LF as well, and reading must not turn that ending into an
    // extra empty item.
    EXPECT_EQ(testsupport::readFile(kola), "Horsk\xE9\r\nSilni\xE8n\xED\r\n");
    EXPECT_EQ(NactiSeznamSouboru(kola), s);
}

TEST(DenikDnz, SavingWritesTheDiaryTextAndKeepsTheMembersItHas)
{
    ScratchDir dir;
    const fs::path cil = dir / "novy.dnz";
    {
        // The inner block ends this diary before the second one is created on the same working
        // path.
        TDenik d(Pracovni());
        auto* v = new TVylet;
        v->ID = 0;
        d.Pridej(v);
        ASSERT_TRUE(d.Uloz(cil));
        EXPECT_EQ(Cleny(cil), std::vector<std::string>{"denik.dnk"});
        EXPECT_EQ(Clen(cil, "denik.dnk"), d.Text());
    }
    // A diary without a working archive saved over a zipped diary keeps that file's members.
    std::string chyba;
    // This replaces the file just saved, so 7.gpx is known only to the target archive and not to
    // the diary saved over it.
    ASSERT_TRUE(platform::zapisZip(cil, {{"denik.dnk", "stary"}, {"7.gpx", kGpx}}, chyba));
    TDenik d(Pracovni());
    ASSERT_TRUE(d.Uloz(cil));
    const auto cleny = Cleny(cil);
    // Members are compared as a set because their order in the archive does not matter.
    EXPECT_EQ(std::set<std::string>(cleny.begin(), cleny.end()), (std::set<std::string>{"denik.dnk", "7.gpx"}));
    EXPECT_EQ(Clen(cil, "denik.dnk"), "");
    EXPECT_EQ(Clen(cil, "7.gpx"), kGpx);
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename(), "novy.dnz") << "no temporary file is left";
}

TEST(DenikDnz, OpeningCopiesTheArchiveAndRemovingATripTakesItsMember)
{
    ScratchDir dir;
    const fs::path dnz = dir / "d.dnz";
    // This diary only supplies the text for the archive; the diary under test is opened from the
    // file below.
    TDenik zdroj(Pracovni());
    for (int id : {0, 1, 2}) {
        auto* v = new TVylet;
        v->ID = id;
        v->UlozenySoubor = std::to_string(id) + ".gpx";
        zdroj.Pridej(v);
    }
    std::string chyba;
    // "readme" belongs to no trip. It is here to show that removing a trip takes only that trip's
    // own member and leaves the strangers in place.
    ASSERT_TRUE(platform::zapisZip(dnz, {{"denik.dnk", zdroj.Text()}, {"0.gpx", "a"}, {"1.gpx", "b"}, {"2.gpx", "c"}, {"readme", "r"}}, chyba));

    TDenik d(Pracovni());
    ASSERT_TRUE(d.OtevriDnz(dnz));
    ASSERT_EQ(d.VratPocet(), 3);
    // Smaz takes the trip out of the list and its member out of the working archive at once,
    // without waiting for a save.
    d.Smaz(d.VratPolozku(1));
    ASSERT_EQ(d.VratPocet(), 2);
    EXPECT_EQ(d.VratPolozku(0)->ID, 0);
    EXPECT_EQ(d.VratPolozku(1)->ID, 2);
    const auto cleny = Cleny(d.PracovniArchiv());
    EXPECT_EQ(std::set<std::string>(cleny.begin(), cleny.end()),
              (std::set<std::string>{"denik.dnk", "0.gpx", "2.gpx", "readme"}));
    // The saved file gets what the working archive holds; the file opened is untouched until then.
    EXPECT_EQ(Cleny(dnz).size(), 5u);
    ASSERT_TRUE(d.Uloz(dnz));
    EXPECT_EQ(Cleny(dnz).size(), 4u);
    EXPECT_EQ(Clen(dnz, "2.gpx"), "c");

    // An archive without its diary text is an empty diary.
    ASSERT_TRUE(platform::zapisZip(dir / "prazdny.dnz", {{"3.gpx", "x"}}, chyba));
    TDenik p(Pracovni());
    // A missing diary text counts as a diary with no trips, while a missing file, two lines down,
    // is a failure.
    EXPECT_TRUE(p.OtevriDnz(dir / "prazdny.dnz"));
    EXPECT_EQ(p.VratPocet(), 0);
    EXPECT_FALSE(p.OtevriDnz(dir / "neni.dnz"));
}

TEST(DenikDnz, ConvertingADiaryTextStoresExistingRouteFilesAsMembers)
{
    ScratchDir dir;
    testsupport::writeFile(dir / "X.GPX", kGpx);
    testsupport::writeFile(dir / "heslo.txt", "tajne");
    TDenik d(Pracovni());
    auto pridej = [&](int id, const fs::path& soubor) {
        auto* v = new TVylet;
        v->ID = id;
        v->SouborTrasy = soubor.string();
        // Without an area the route file's path is the only source for the trip's member.
        v->IDOblasti = -1;
        d.Pridej(v);
    };
    pridej(4, dir / "X.GPX");
    pridej(5, dir / "chybi.gpx");
    pridej(6, dir / "heslo.txt"); // a path in a foreign diary never takes other files along
    TStat stat;
    ASSERT_TRUE(d.VytvorDnz(d.PracovniArchiv(), dir.path(), stat));
    // The member is named after the trip's ID and the file's extension in lower case: ID 4 and
    // X.GPX give 4.gpx.
    EXPECT_EQ(d.VratPolozku(0)->UlozenySoubor, "4.gpx");
    EXPECT_EQ(d.VratPolozku(1)->UlozenySoubor, "");
    EXPECT_EQ(d.VratPolozku(2)->UlozenySoubor, "");
    for (int i = 0; i < 3; ++i) {
        // The old file path and the area and route numbers are cleared for every trip, including
        // the two whose file was not stored; those trips end up with no route at all.
        EXPECT_EQ(d.VratPolozku(i)->SouborTrasy, "");
        EXPECT_EQ(d.VratPolozku(i)->IDOblasti, -1);
        EXPECT_EQ(d.VratPolozku(i)->IDTrasy, -1);
    }
    const auto cleny = Cleny(d.PracovniArchiv());
    EXPECT_EQ(std::set<std::string>(cleny.begin(), cleny.end()), (std::set<std::string>{"denik.dnk", "4.gpx"}));
    EXPECT_EQ(Clen(d.PracovniArchiv(), "4.gpx"), kGpx);
    // The stored text equals the diary after the conversion, so it has to be written once the
    // member names are set and the old references cleared.
    EXPECT_EQ(Clen(d.PracovniArchiv(), "denik.dnk"), d.Text());
    EXPECT_FALSE(fs::exists(VratDocasnouSlozku() / "temp_ulozit.gpx"));

    // Viewing the trip takes the member out as temp_prohlizet.gpx and makes the first track a route.
    std::unique_ptr<TOblast> oblast;
    std::unique_ptr<TTrasa> trasa;
    const fs::path m = d.PripravTrasuVyletu(*d.VratPolozku(0), stat, oblast, trasa, false, dir.path(), nullptr);
    EXPECT_EQ(m, VratDocasnouSlozku() / "temp_prohlizet.gpx");
    ASSERT_TRUE(trasa);
    EXPECT_EQ(trasa->Uzly->VratPocet(), 3) << "the track's three points, not the route's two";
    EXPECT_EQ(testsupport::readFile(m), kGpx);
    // A trip without a stored file has no route.
    EXPECT_TRUE(d.PripravTrasuVyletu(*d.VratPolozku(1), stat, oblast, trasa, false, dir.path(), nullptr).empty());
    EXPECT_FALSE(trasa);
}

TEST(DenikDnz, AGpsFileWithoutATrackGivesItsFirstRouteAndAMissingMemberAnEmptyRoute)
{
    ScratchDir dir;
    std::string gpx = kGpx;
    // The second argument is a length: from the start of the track to its closing tag, plus the 6
    // characters of that tag. What remains is the route with two points.
    gpx.erase(gpx.find("<trk>"), gpx.find("</trk>") + 6 - gpx.find("<trk>"));
    TDenik d(Pracovni());
    // The diary has not opened any archive yet, so adding a member has to work without one.
    ASSERT_TRUE(d.PridejClen("1.gpx", gpx));
    auto* v = new TVylet;
    v->ID = 1;
    v->UlozenySoubor = "1.gpx";
    d.Pridej(v);
    auto* w = new TVylet;
    w->ID = 2;
    w->UlozenySoubor = "2.plt";
    d.Pridej(w);
    TStat stat;
    std::unique_ptr<TOblast> oblast;
    std::unique_ptr<TTrasa> trasa;
    EXPECT_FALSE(d.PripravTrasuVyletu(*v, stat, oblast, trasa, false, dir.path(), nullptr).empty());
    ASSERT_TRUE(trasa);
    EXPECT_EQ(trasa->Uzly->VratPocet(), 2);
    // The archive does not hold 2.plt: an empty route and the path of the file that is not there.
    EXPECT_EQ(d.PripravTrasuVyletu(*w, stat, oblast, trasa, false, dir.path(), nullptr),
              VratDocasnouSlozku() / "temp_prohlizet.plt");
    // Unlike a trip with no stored file, a named member that the archive lacks still yields a
    // route object, only without nodes.
    ASSERT_TRUE(trasa);
    EXPECT_EQ(trasa->Uzly->VratPocet(), 0);
}

TEST(DenikDnz, MemberNamesFromTheFileNeverReachTheFileSystemUnchecked)
{
    ScratchDir dir;
    const fs::path venku = VratDocasnouSlozku().parent_path().parent_path() / "x.gpx";
    // A file left there by an earlier run would make the check at the end of the test fail for no
    // reason.
    fs::remove(venku);
    TDenik zdroj(Pracovni());
    // A valid name is a number, one dot and a known extension. These break the rule by climbing
    // out of the folder, an absolute path, a stem that is no number, a foreign extension, a path
    // after a valid start, a double dot and an empty stem.
    const char* jmena[] = {"../x.gpx", "/tmp/x.gpx", "a.gpx", "1.exe", "1.gpx/..", "1..gpx", ".gpx"};
    for (const char* j : jmena) {
        auto* v = new TVylet;
        v->UlozenySoubor = j;
        zdroj.Pridej(v);
    }
    std::string chyba;
    ASSERT_TRUE(platform::zapisZip(dir / "zly.dnz", {{"denik.dnk", zdroj.Text()}}, chyba));
    // Adding a member under such a name is refused too.
    EXPECT_FALSE(zdroj.PridejClen("../x.gpx", "x"));

    TDenik d(Pracovni());
    ASSERT_TRUE(d.OtevriDnz(dir / "zly.dnz"));
    ASSERT_EQ(d.VratPocet(), 7);
    TStat stat;
    std::unique_ptr<TOblast> oblast;
    std::unique_ptr<TTrasa> trasa;
    for (int i = 0; i < d.VratPocet(); ++i) {
        std::string proc;
        EXPECT_TRUE(d.PripravTrasuVyletu(*d.VratPolozku(i), stat, oblast, trasa, false, dir.path(), nullptr, &proc).empty());
        EXPECT_FALSE(proc.empty()) << "the user is told why: " << jmena[i];
        EXPECT_FALSE(trasa);
    }
    EXPECT_FALSE(fs::exists(venku));
    // The case of the extension does not matter, and 0 is a valid number because IDs start from
    // it.
    for (const char* ok : {"12.gpx", "7.T", "0.KmZ", "3.plt", "4.kml"})
        EXPECT_TRUE(JePlatnyClenVyletu(ok)) << ok;
}

TEST(DenikDnz, RoutesStoredAmongAnAreasRoutesBecomeRouteFilesAndTheAreaIsReadOnce)
{
    ScratchDir dir;
    gen::Nastaveni n;
    n.mist = 30;
    n.cislo = 7;
    // A fixed seed gives the same generated map on every run.
    n.seed = 3;
    ASSERT_TRUE(gen::generuj(n, dir.path()));
    {
        // The area is built, saved and dropped within this block, so everything below has to find
        // the route through the files.
        TOblast o;
        o.NastavSoubor("7");
        ASSERT_TRUE(o.Nacti(dir.path(), true, true));
        o.Trasy = std::make_unique<TUkazateleNaTrasy>();
        THrana* h = o.Hrany->VratPrvni();
        ASSERT_TRUE(h);
        auto* t = new TTrasa;
        t->ID = 21;
        t->Nazev = "ulozena";
        // The route is the area's first edge alone, walked from its node 1 to its node 2. This is
        // where the one edge and two places expected further down come from.
        t->PridejStart(h->VratUzel(1));
        t->PridejCestu(h, h->VratUzel(2));
        o.Trasy->Pridej(t);
        ASSERT_TRUE(UlozTrasy(o, dir.path()));
    }
    TStat stat;
    stat.NactiHlavickyOblasti(dir.path());
    TDenik d(Pracovni());
    TVylet a, b, c;
    // Trips a and b name the same stored route, while c names a route number that the area does
    // not have.
    a.ID = 1, a.IDOblasti = 7, a.IDTrasy = 21;
    b.ID = 2, b.IDOblasti = 7, b.IDTrasy = 21;
    c.ID = 3, c.IDOblasti = 7, c.IDTrasy = 99;
    std::unique_ptr<TOblast> cache;
    const fs::path p1 = d.PripravSouborVyletu(a, dir.path(), stat, cache, "temp_ulozit", nullptr, 50);
    ASSERT_EQ(p1, VratDocasnouSlozku() / "temp_ulozit.t");
    ASSERT_TRUE(cache);

    // The prepared separate route file opens as the trip's stored route, alone or with the areas
    // it names joined through the country object.
    ASSERT_TRUE(d.PridejClen("1.t", testsupport::readFile(p1)));
    a.UlozenySoubor = "1.t";
    for (bool sOblastmi : {false, true}) {
        std::unique_ptr<TOblast> oblast;
        std::unique_ptr<TTrasa> trasa;
        EXPECT_EQ(d.PripravTrasuVyletu(a, stat, oblast, trasa, sOblastmi, dir.path(), nullptr),
                  VratDocasnouSlozku() / "temp_prohlizet.t");
        ASSERT_TRUE(trasa) << sOblastmi;
        ASSERT_TRUE(oblast);
        EXPECT_EQ(trasa->Hrany->VratPocet(), 1);
        EXPECT_TRUE(trasa->Kompletni);
        EXPECT_EQ(oblast->Uzly->VratPocet(), sOblastmi ? 30 : 2) << "the whole area, or the route's own places";
    }

    // The next trip of the same area does not read the map again: it is gone and still found.
    fs::remove(dir / "7.obl");
    fs::remove(dir / "7.trt");
    EXPECT_EQ(d.PripravSouborVyletu(b, dir.path(), stat, cache, "temp_ulozit", nullptr, 50), p1);
    EXPECT_TRUE(d.PripravSouborVyletu(c, dir.path(), stat, cache, "temp_ulozit", nullptr, 50).empty());
    cache.reset();
    EXPECT_TRUE(d.PripravSouborVyletu(b, dir.path(), stat, cache, "temp_ulozit", nullptr, 50).empty())
        << "without the cached area the route is no longer found";

    // A ".t" member that the archive does not hold gives no route and no area.
    TVylet bez;
    // A missing ".t" member gives an empty path and no route, whereas a missing ".plt" above gave
    // a path and a route without nodes.
    bez.UlozenySoubor = "8.t";
    std::unique_ptr<TOblast> oblast;
    std::unique_ptr<TTrasa> trasa;
    EXPECT_TRUE(d.PripravTrasuVyletu(bez, stat, oblast, trasa, false, dir.path(), nullptr).empty());
    EXPECT_FALSE(trasa);
}

TEST(DenikDnz, AFailedSaveReportsItAndLeavesTheTargetAsItWas)
{
    ScratchDir dir;
    const fs::path cil = dir / "d.dnz";
    std::string chyba;
    ASSERT_TRUE(platform::zapisZip(cil, {{"denik.dnk", "puvodni"}}, chyba));
    const std::string pred = testsupport::readFile(cil);
    TDenik d(Pracovni());
    // 2000 trips with 300 characters each make over 600,000 bytes of text. It has to be this much
    // because the archive must pass the 4096-byte limit even when compressed, or the save would
    // succeed.
    for (int i = 0; i < 2000; ++i) {
        auto* v = new TVylet;
        v->ID = i;
        v->Text = std::string(300, char('a' + i % 26));
        d.Pridej(v);
    }
    TVysledekDeniku v;
    {
        // The limit lasts only to the end of this block, so it no longer applies when the results
        // are checked.
        testsupport::FileSizeLimit limit(4096);
        v = d.Uloz(cil);
    }
    EXPECT_FALSE(v);
    EXPECT_FALSE(v.Chyba.empty());
    EXPECT_EQ(testsupport::readFile(cil), pred);
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename(), "d.dnz") << "no temporary file is left";
    {
        testsupport::FileSizeLimit limit(4096);
        v = d.UlozDoSouboru(dir / "d.dnk");
    }
    EXPECT_FALSE(v);
    // There was no earlier file here, so a failed save must not leave a partly written one behind.
    EXPECT_FALSE(fs::exists(dir / "d.dnk"));
}

TEST(DenikText, ValuesAtTheEdgeOfTheNumberRangeStillReadBack)
{
    TDenik d(Pracovni());
    auto* v = new TVylet;
    v->ID = 1;
    // This is the largest double. Cut to 15 digits it is written as 1.79769313486232e308, which
    // lies just above the range, so the reader has to accept a value that a plain conversion would
    // refuse as overflow.
    v->Energie = 1.7976931348623157e308;
    v->Vzdalenost = -1.7976931348623157e308;
    v->Kadence = 1e-300;
    d.Pridej(v);
    TDenik zpet(Pracovni());
    ASSERT_TRUE(zpet.CtiText(d.Text())) << "a saved diary always opens again";
    EXPECT_NEAR(zpet.VratPolozku(0)->Energie / v->Energie, 1, 1e-14) << "within the 15 digits written";
    EXPECT_NEAR(zpet.VratPolozku(0)->Vzdalenost / v->Vzdalenost, 1, 1e-14);
    // The second writing gives the same text, so values at the edge do not drift with repeated
    // saving.
    EXPECT_EQ(zpet.Text(), d.Text());
}
