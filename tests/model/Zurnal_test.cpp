// Tests of the edit journal: line checks, appending, writing the edit file, replaying edit files
// with the three-way merge, undo and redo, and a replay round trip over a generated area.
#include "model/Zurnal.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <random>

#include "model/Data.h"
#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Upravy.h"
#include "model/Uzel.h"
#include "model/Trasa.h"
#include "tests/model/MalaOblast.h"
#include "tests/support/TestSupport.h"
#include "tools/gen/Generator.h"

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::ScratchDir;
using testsupport::writeFile;

namespace {

// Puts the old text before the separator and the new text after it. The order matters: the replay
// looks for the old half in the area, and undo puts that half back.
std::string uprava(const std::string& stary, const std::string& novy) { return "UPRAVA " + stary + "@@@" + novy; }

// A place line for a place that exists only in the line.
std::string radekMista(int id, const std::string& nazev, double x, double y, const std::string& text15 = {})
{
    // Fields not set here stay as a new TUzel has them. Two such lines joined by uprava()
    // therefore differ only where the arguments differ, and a merge sees no other change.
    TUzel u;
    u.ID = id;
    u.Nazev = nazev;
    u.ZemDelka = x;
    u.ZemSirka = y;
    u.Text15 = text15;
    return u.PrevedNaText();
}

// Ends each line with CR LF, the last one too. ZapisZurnal writes the edit file the same way, so
// the result serves both as input for a replay and as the expected content of a saved file.
std::string soubor(const std::vector<std::string>& radky)
{
    std::string s;
    for (const auto& r : radky)
        s += r + "\r\n";
    return s;
}

std::vector<std::string> zurnal(const TOblast& o) { return o.Report; }

// Checks OverRadekZurnalu against well-formed lines of each kind, then against the same kinds of
// lines carrying a text that would spoil the line format. Nothing is appended to a journal here.
TEST(ZurnalRadky, RefusesTextsThatBreakALine)
{
    TUzel u;
    u.ID = 4;
    // The literal is split because a hex escape takes every hex digit that follows it: "\xe1dek"
    // would read "de" as part of the escape. The byte above 0x7f also shows that such letters are
    // accepted in a line.
    u.Nazev = "Hr\xe1" "dek";
    THrana h;
    h.ID = 9;
    TEntita e;
    e.ID = 2;
    TData d;
    d.ID = 3;
    d.Nazev = "foto.jpg";
    const std::string dobryUzel = u.PrevedNaText();
    for (const std::string& radek : {std::string("ZACATEK"), std::string("KONEC"), std::string("ZACATEK NEZAPISOVAT"),
                                     std::string("KONEC NEZAPISOVAT"), "VYTVORENI " + dobryUzel,
                                     "ODSTRANENI " + h.PrevedNaText(), uprava(e.PrevedNaText(), e.PrevedNaText()),
                                     "VYTVORENI " + d.PrevedNaText(), std::string("UPRAVA SPOJ|5S1;@@@5S1;7V0;")})
        EXPECT_TRUE(OverRadekZurnalu(radek)) << radek;

    // The text is a std::string and not a const char* because one case holds a zero byte, where a
    // C string would end. That case gives its length of 3 explicitly.
    struct Pripad {
        const char* popis;
        std::string text;
    };
    const Pripad spatne[] = {
        {"bar", "a|b"},        {"separator", "a@@@b"}, {"line feed", "a\nb"}, {"carriage return", "a\rb"},
        {"byte 0", std::string("a\0b", 3)}, {"byte 1", "a\x01" "b"}, {"byte 2", "a\x02"}, {"byte 3", "\x03"},
    };
    for (const auto& p : spatne) {
        // The bare text check refuses all eight texts, line breaks included. Place lines can still
        // carry line breaks, because they are escaped before the line is checked.
        EXPECT_FALSE(JeTextZurnalu(p.text)) << p.popis;
        TUzel zly;
        zly.Nazev = p.text;
        // A place line writes its line breaks as escapes, so a place with one is journalled.
        const bool zlom = p.text.find_first_of("\r\n") != std::string::npos;
        // A place is accepted in just two of the eight cases, line feed and carriage return, so
        // the expected value is zlom itself. The result is a TVysledekZurnalu and has to be turned
        // into a bool to be compared.
        EXPECT_EQ(bool(OverRadekZurnalu("VYTVORENI " + zly.PrevedNaText())), zlom) << p.popis;
        // The bad text stands in the new half here and in the old half in the next check, so
        // neither side of a change line can slip past.
        EXPECT_EQ(bool(OverRadekZurnalu(uprava(dobryUzel, zly.PrevedNaText()))), zlom) << p.popis;
        EXPECT_EQ(bool(OverRadekZurnalu(uprava(zly.PrevedNaText(), dobryUzel))), zlom) << p.popis;
        THrana zla;
        zla.KratkaPoznamka = p.text;
        // Path, object and media lines do not escape line breaks, so for them all eight texts are
        // refused.
        EXPECT_FALSE(OverRadekZurnalu("ODSTRANENI " + zla.PrevedNaText())) << p.popis;
        TEntita zlyObjekt;
        zlyObjekt.Text = p.text;
        EXPECT_FALSE(OverRadekZurnalu("ODSTRANENI " + zlyObjekt.PrevedNaText())) << p.popis;
        TData zlaData;
        zlaData.Cesta = p.text;
        EXPECT_FALSE(OverRadekZurnalu("VYTVORENI " + zlaData.PrevedNaText())) << p.popis;
    }
    // A change line without its separator, or a neighbour text with a bar.
    EXPECT_FALSE(OverRadekZurnalu("UPRAVA " + dobryUzel));
    // The bar after SPOJ belongs to the line, and the second one lies inside the neighbour text.
    // The accepted line "UPRAVA SPOJ|5S1;@@@5S1;7V0;" above has only the first.
    EXPECT_FALSE(OverRadekZurnalu("UPRAVA SPOJ|5S1;@@@5|S1;"));
    // A single '@', a semicolon, spaces and a backslash are ordinary characters. Only the full
    // "@@@" is the separator.
    EXPECT_TRUE(JeTextZurnalu("Hr\xe1" "dek @ 12; x\\y"));
}

// IndexReportu is the zero-based position of the last line still in effect. Lines behind it are
// undone: they wait for a redo until something is appended or taken back.
TEST(Zurnal, AppendingAfterUndoneLinesDropsThem)
{
    TOblast o;
    for (const char* r : {"ZACATEK", "KONEC", "ZACATEK", "KONEC"})
        ASSERT_TRUE(PridejUpravu(o, r));
    EXPECT_EQ(o.IndexReportu, 3);
    o.IndexReportu = 1; // the last two lines were undone
    ASSERT_TRUE(PridejUpravu(o, "ZACATEK"));
    EXPECT_EQ(zurnal(o), (std::vector<std::string>{"ZACATEK", "KONEC", "ZACATEK"}));
    EXPECT_EQ(o.IndexReportu, 2);

    // Taking back the last line drops undone lines first, and never runs below empty.
    o.IndexReportu = 0;
    OdstranPosledniUpravu(o);
    EXPECT_TRUE(o.Report.empty());
    EXPECT_EQ(o.IndexReportu, -1);
    OdstranPosledniUpravu(o);
    EXPECT_EQ(o.IndexReportu, -1);
}

// A line that fails the check is handled differently by build type. With NDEBUG the caller gets a
// result that is false and carries a message; without it the process stops, and its output must
// contain "journal".
TEST(Zurnal, RefusedLineLeavesTheJournalAlone)
{
    TOblast o;
    TUzel u;
    u.Nazev = "A|B";
    const std::string radek = "VYTVORENI " + u.PrevedNaText();
#ifdef NDEBUG
    const TVysledekZurnalu v = PridejUpravu(o, radek);
    EXPECT_FALSE(v);
    EXPECT_FALSE(v.chyba.empty());
    EXPECT_TRUE(o.Report.empty());
#else
    // EXPECT_DEATH runs the call in a child process, so the test itself goes on after the stop.
    EXPECT_DEATH(PridejUpravu(o, radek), "journal");
#endif
}

// Gives each test an empty folder and an area named "7", whose edit file is therefore 7.txt in
// that folder. The folder is declared before the area, so it is created first and removed last.
class ZurnalSoubor : public ::testing::Test {
protected:
    void SetUp() override
    {
        o.NastavSoubor("7");
        // Backups are off by default so that a save touches only the edit file. The backup test
        // turns them on again.
        o.ZalohovatOblast = false;
    }
    fs::path txt() const { return slozka.path() / "7.txt"; }
    ScratchDir slozka;
    TOblast o;
};

// Follows two saves: the group brackets stay out of the file, the journal is emptied after a
// successful write, and the next save adds to the file instead of replacing it.
TEST_F(ZurnalSoubor, SavingWritesChangeLinesWithoutBracketsAndEmptiesTheJournal)
{
    const std::string zmena = uprava(radekMista(1, "A", 16, 49), radekMista(1, "B", 16, 49));
    for (const std::string& r : {std::string("ZACATEK"), zmena, std::string("KONEC")})
        ASSERT_TRUE(PridejUpravu(o, r));
    std::string chyba;
    ASSERT_TRUE(ZapisZurnal(o, slozka.path(), chyba)) << chyba;
    // Only the change line is written. ZACATEK and KONEC group lines for undo and mean nothing to
    // a later replay.
    EXPECT_EQ(readFile(txt()), zmena + "\r\n");
    // Emptying the journal is what keeps the second save from writing the first change again.
    EXPECT_TRUE(o.Report.empty());
    EXPECT_EQ(o.IndexReportu, -1);

    // A second save appends; lines after the index (undone) are not written.
    const std::string vytvoreni = "VYTVORENI " + radekMista(2, "C", 16, 49);
    ASSERT_TRUE(PridejUpravu(o, vytvoreni));
    ASSERT_TRUE(PridejUpravu(o, "ODSTRANENI " + radekMista(2, "C", 16, 49)));
    // Index 0 marks the removal line as undone, so only the creation line is added to the file.
    o.IndexReportu = 0;
    ASSERT_TRUE(ZapisZurnal(o, slozka.path(), chyba));
    EXPECT_EQ(readFile(txt()), zmena + "\r\n" + vytvoreni + "\r\n");
}

// With UkladatReport off, lines are still journalled, so undo keeps working. The save reports
// success, writes no file and leaves the journal as it was.
TEST_F(ZurnalSoubor, KeepEditsOffWritesNothing)
{
    o.UkladatReport = false;
    ASSERT_TRUE(PridejUpravu(o, "VYTVORENI " + radekMista(2, "C", 16, 49)));
    std::string chyba;
    EXPECT_TRUE(ZapisZurnal(o, slozka.path(), chyba));
    EXPECT_FALSE(fs::exists(txt()));
    EXPECT_EQ(o.Report.size(), 1u);
}

// The copy is compared with the edit file after the save, so it has to hold both the line that was
// there before and the appended one. A copy taken before the append would lack the second.
TEST_F(ZurnalSoubor, BackupCopyFollowsTheEditFile)
{
    o.ZalohovatOblast = true;
    writeFile(txt(), "VYTVORENI " + radekMista(1, "A", 16, 49) + "\r\n");
    ASSERT_TRUE(PridejUpravu(o, "VYTVORENI " + radekMista(2, "C", 16, 49)));
    std::string chyba;
    ASSERT_TRUE(ZapisZurnal(o, slozka.path(), chyba)) << chyba;
    EXPECT_EQ(readFile(slozka.path() / "Zaloha" / "7.txt"), readFile(txt()));
}

TEST_F(ZurnalSoubor, UnwritableEditFileKeepsTheJournal)
{
    fs::create_directory(txt()); // a folder where the file should be
    ASSERT_TRUE(PridejUpravu(o, "VYTVORENI " + radekMista(2, "C", 16, 49)));
    std::string chyba;
    EXPECT_FALSE(ZapisZurnal(o, slozka.path(), chyba));
    EXPECT_FALSE(chyba.empty());
    // The journal and its index must survive a failed write, or the edits would be lost for the
    // next attempt.
    EXPECT_EQ(o.Report.size(), 1u);
    EXPECT_EQ(o.IndexReportu, 0);
}

// Saving the area and saving its journal form one sequence: the area files come first and the edit
// lines last. If the journal went first, a failed save would leave lines in the edit file for
// changes the area files do not hold.
TEST_F(ZurnalSoubor, AreaSaveAppendsTheJournalOnlyAfterTheAreaFiles)
{
    mala::misto(o, 1, "A", 16, 49);
    const std::string radek = "VYTVORENI " + radekMista(1, "A", 16, 49);
    ASSERT_TRUE(PridejUpravu(o, radek));
    // The area file cannot replace a folder of its name: the save fails and the journal stays.
    fs::create_directory(slozka.path() / "7.obl");
    EXPECT_FALSE(o.Uloz(slozka.path()));
    EXPECT_FALSE(fs::exists(txt()));
    EXPECT_EQ(o.Report.size(), 1u);
    // With the obstacle gone the same call succeeds, and the line kept from the failed attempt is
    // written once.
    fs::remove(slozka.path() / "7.obl");
    const TVysledekOblasti v = o.Uloz(slozka.path());
    ASSERT_TRUE(v) << v.Chyba;
    EXPECT_EQ(readFile(txt()), radek + "\r\n");
    EXPECT_TRUE(o.Report.empty());
}

// An append that breaks off halfway must be cut back to the old end of the file. Otherwise the
// retry would follow a torn line and a replay would read a damaged file.
TEST_F(ZurnalSoubor, FailedAppendIsTakenBackSoTheRetryWritesEachLineOnce)
{
    const std::string stare = "VYTVORENI " + radekMista(1, "A", 16, 49) + "\r\n";
    writeFile(txt(), stare);
    const std::vector<std::string> radky = {"VYTVORENI " + radekMista(2, "B", 16, 49),
                                            "VYTVORENI " + radekMista(3, "C", 16, 49)};
    for (const auto& r : radky)
        ASSERT_TRUE(PridejUpravu(o, r));
    std::string chyba;
    // Declared outside the block because the result is checked only after the size limit has been
    // lifted.
    bool ok;
    {
        // The disk fills up in the middle of the first new line.
        testsupport::FileSizeLimit limit(stare.size() + 20);
        ok = ZapisZurnal(o, slozka.path(), chyba);
    }
    EXPECT_FALSE(ok);
    EXPECT_FALSE(chyba.empty());
    // Not one of those bytes may remain: the file has to be exactly as it was before the attempt.
    EXPECT_EQ(readFile(txt()), stare);
    EXPECT_EQ(o.Report, radky);
    ASSERT_TRUE(ZapisZurnal(o, slozka.path(), chyba)) << chyba;
    EXPECT_EQ(readFile(txt()), stare + soubor(radky));
}

// ---------------------------------------------------------------------------------------------
// Replay

class Replay : public ZurnalSoubor {
protected:
    // Writes the lines as the edit file of the fixture's area and replays them onto it. The route,
    // if given, stands for the current route, whose places and paths a replay must not remove.
    TVysledekReplaye prehraj(const std::vector<std::string>& radky, const TTrasa* trasa = nullptr)
    {
        writeFile(txt(), soubor(radky));
        return NactiUpravy(o, slozka.path(), trasa);
    }
};

// Replayed lines enter the journal so that undo can reach them, but inside brackets marked
// NEZAPISOVAT. They already stand in the edit file, and writing them again would double them with
// every load and save.
TEST_F(Replay, AppliedLineJoinsTheJournalAsAGroupThatIsNeverWrittenAgain)
{
    mala::misto(o, 1, "A", 16, 49);
    const std::string r = uprava(radekMista(1, "A", 16, 49), radekMista(1, "B", 16, 49));
    const auto v = prehraj({r});
    EXPECT_TRUE(v.Zmeneno);
    EXPECT_EQ(zurnal(o), (std::vector<std::string>{"ZACATEK NEZAPISOVAT", r, "KONEC NEZAPISOVAT"}));
    // The index points at the closing bracket, so the next undo takes the group as a whole.
    EXPECT_EQ(o.IndexReportu, 2);
    // The edit file is removed first, so any line written by the save would show up as a new file.
    fs::remove(txt());
    std::string chyba;
    ASSERT_TRUE(ZapisZurnal(o, slozka.path(), chyba));
    EXPECT_FALSE(fs::exists(txt()));
    EXPECT_TRUE(o.Report.empty());
}

// The first line expects the name "X" where the area has "A", so the merge leaves the place alone.
// The second is no journal line at all. With nothing applied, not even empty brackets may be
// journalled.
TEST_F(Replay, NothingAppliedLeavesTheJournalEmpty)
{
    mala::misto(o, 1, "A", 16, 49);
    const auto v = prehraj({uprava(radekMista(1, "X", 16, 49), radekMista(1, "B", 16, 49)), "nonsense"});
    EXPECT_FALSE(v.Zmeneno);
    EXPECT_TRUE(o.Report.empty());
    EXPECT_EQ(o.Uzly->VratPrvni()->Nazev, "A");
}

TEST_F(Replay, MissingEditFileIsAnErrorThatChangesNothing)
{
    mala::misto(o, 1, "A", 16, 49);
    const auto v = NactiUpravy(o, slozka.path(), nullptr);
    EXPECT_FALSE(v.Zmeneno);
    EXPECT_FALSE(v.Chyba.empty());
}

// The merge compares the current value with the old half of the line. If they are equal the new
// half is taken, otherwise the current value stays. A renamed place must also move to its new
// position in the name order.
TEST_F(Replay, NameMergesThreeWayAndKeepsTheListInNameOrder)
{
    struct Pripad {
        const char* aktualni;
        const char* stary;
        const char* novy;
        const char* vysledek;
    };
    const Pripad pripady[] = {
        {"Lhota", "Lhota", "Zlatn\xe1", "Zlatn\xe1"},  // the update left the name: the user's wins
        {"Horka", "Lhota", "Zlatn\xe1", "Horka"},      // the update renamed it: a third name stays
        {"Lhota", "Lhota", "Lhota", "Lhota"},          // the user did not change it
    };
    for (const auto& p : pripady) {
        TOblast a;
        a.NastavSoubor("7");
        for (auto [id, nazev, x] : {std::tuple{1, "Adamov", 16.0}, {2, "Brno", 16.1}, {3, p.aktualni, 16.2},
                                    {4, "Mokr\xe1", 16.3}, {5, "Vranov", 16.4}})
        {
            TUzel* m = mala::misto(a, id, nazev, x, 49.0);
            // mala::misto appends the place to the end of the list. It is taken off again and
            // inserted by name, so the list starts in name order as the test needs.
            a.Uzly->OdstranPosledni();
            a.Uzly->PridejPodleNazvu(m);
        }
        writeFile(txt(), soubor({uprava(radekMista(3, p.stary, 16.2, 49.0), radekMista(3, p.novy, 16.2, 49.0))}));
        NactiUpravy(a, slozka.path(), nullptr);
        const TUzel* u = a.Uzly->NajdiPodleID(3);
        ASSERT_TRUE(u);
        EXPECT_EQ(u->Nazev, p.vysledek) << p.aktualni;
        std::vector<std::string> nazvy;
        for (TUzel* m : mala::mista(a))
            nazvy.push_back(m->Nazev);
        std::vector<std::string> serazene = nazvy;
        // Plain byte order is a valid reference here, because the five names begin with different
        // unaccented capitals. Names such as "Cheb" and "Hora" would need the Czech order instead.
        std::sort(serazene.begin(), serazene.end());
        EXPECT_EQ(nazvy, serazene) << p.vysledek;
        // Five places must remain. A move done as an insertion without the removal would leave six
        // entries.
        EXPECT_EQ(nazvy.size(), 5u);
    }
}

// Replayed places go where the list's own insertion by name puts them, by Czech rules ("Ch"
// after "H") whatever the user's locale.
TEST_F(Replay, PlacesAreInsertedInCzechOrderUnderAnyLocale)
{
    const QLocale puvodni;
    // In English order "Cheb" sorts before "Hora". If the replay used the default locale, the new
    // place would come second and not last, and the test would catch it.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Pripad {
        std::vector<const char*> mista; // IDs 1, 2, ... in this order
        std::string radek;
    };
    // One case creates a place and the other renames one, as both insert by name. In the second,
    // "Zlin" becomes "Chrast" and goes behind "Hora", so in both cases the last name begins with
    // "Ch".
    const Pripad pripady[] = {
        {{"Adamov", "Hora"}, "VYTVORENI " + radekMista(7, "Cheb", 16.5, 49.5)},
        {{"Adamov", "Hora", "Zlin"},
         uprava(radekMista(3, "Zlin", 16.2, 49.0), radekMista(3, "Chrast", 16.2, 49.0))},
    };
    for (const auto& p : pripady) {
        TOblast a;
        a.NastavSoubor("7");
        int id = 0;
        for (const char* nazev : p.mista) {
            ++id;
            TUzel* m = mala::misto(a, id, nazev, 16.0 + 0.1 * (id - 1), 49.0);
            a.Uzly->OdstranPosledni();
            a.Uzly->PridejPodleNazvu(m);
        }
        writeFile(txt(), soubor({p.radek}));
        ASSERT_TRUE(NactiUpravy(a, slozka.path(), nullptr).Zmeneno) << p.radek;
        std::vector<std::string> nazvy;
        // A second list of the same places, built only with the list's own insertion. Its order is
        // the reference for the order the replay left.
        TUkazateleNaUzly vlastni;
        for (TUzel* m : mala::mista(a)) {
            nazvy.push_back(m->Nazev);
            vlastni.PridejPodleNazvu(m);
        }
        std::vector<std::string> ocekavane;
        for (TUzel* m = vlastni.VratPrvni(); m; m = vlastni.VratDalsi())
            ocekavane.push_back(m->Nazev);
        EXPECT_EQ(nazvy, ocekavane) << p.radek;
        EXPECT_EQ(nazvy.back().substr(0, 2), "Ch") << p.radek;
    }
    // The default locale belongs to the whole process, so it is put back for the tests that run
    // after this one.
    QLocale::setDefault(puvodni);
}

// Renamed, new and deleted places end up in the order the place list's own removals and
// insertions by name give, line after line: equal names, places inserted by the replay and
// removed again, and lists that are not in name order (built so, or a place renamed in them).
TEST_F(Replay, PlaceOrderIsTheListsOwnInsertionByNameLineAfterLine)
{
    // The last two only come with the edits: their places have no base place of the same name.
    const char* jmena[] = {"Lhota", "Hora", "Chrast", "Cheb", "\xc8\xe1slav", "Cvikov", "lhota", "Adamov", "Zlin",
                           "Brno", "Nov\xe1 Ves"};
    // The three kinds of list a replay may meet: built by name insertion, built that way but with
    // two names changed afterwards, and filled in arrival order with no order by name at all.
    enum Start { PodleNazvu, PrejmenovaneVSeznamu, VPoradiSouboru };
    for (const Start start : {PodleNazvu, PrejmenovaneVSeznamu, VPoradiSouboru})
        for (unsigned seed = 1; seed <= 3; ++seed) {
            // Fixed seeds make the run repeatable, since the standard defines the exact sequence
            // of mt19937. The seed is printed on failure, so a failing case can be run again.
            std::mt19937 nahoda(seed);
            // Picks one of the first z names. The starting places pass the array size minus 2,
            // which leaves out "Brno" and "Nová Ves"; the edits pass the full size.
            auto jmeno = [&](std::size_t z) { return std::string(jmena[nahoda() % z]); };
            TOblast a;
            a.NastavSoubor("7");
            // The same places kept by a list of the test's own, changed by the list's operations.
            std::vector<std::unique_ptr<TUzel>> vlastni;
            // The model list. Each generated edit is applied to it with the list's own removal and
            // insertion, and at the end it must match the replayed area entry by entry.
            TUkazateleNaUzly vzor;
            // What the test knows of a living place. The name and position are kept current
            // because they form the old half of the next line, which has to match the area at that
            // moment of the replay.
            struct Misto {
                int id;
                std::string nazev;
                double x;
                TUzel* vzor;
            };
            std::vector<Misto> zive;
            // Creates the model place and records it as living, but does not put it into vzor; the
            // caller chooses how to insert it. The vlastni vector owns the object, so it stays
            // valid after its removal from the list.
            auto pridejVzor = [&](int id, const std::string& nazev, double x) {
                vlastni.push_back(std::make_unique<TUzel>());
                TUzel* u = vlastni.back().get();
                u->ID = id;
                u->Nazev = nazev;
                zive.push_back({id, nazev, x, u});
                return u;
            };
            int id = 0;
            for (; id < 60; ++id) {
                const std::string nazev = jmeno(std::size(jmena) - 2);
                // Neighbouring places are 0.01° of longitude apart, about 730 m at 49° north. That
                // is far beyond the 50 m reach, so a line can find only its own place.
                const double x = 16 + 0.01 * id;
                TUzel* m = mala::misto(a, id, nazev, x, 49.0);
                TUzel* v = pridejVzor(id, nazev, x);
                // Both lists must be built by the same kind of operation, or they would differ
                // before the first edit.
                if (start == VPoradiSouboru) {
                    vzor.Pridej(v);
                } else {
                    a.Uzly->OdstranPosledni();
                    a.Uzly->PridejPodleNazvu(m);
                    vzor.PridejPodleNazvu(v);
                }
            }
            if (start == PrejmenovaneVSeznamu) {
                // Renamed as an edit window does it, in place; the replay then walks the list.
                a.Uzly->NajdiPodleID(7)->Nazev = "Zz";
                a.Uzly->NajdiPodleID(40)->Nazev = "Aa";
                // The records take the new names as well. With the old ones, later lines for
                // places 7 and 40 would not match the area and the replay would skip their
                // renames.
                for (Misto& m : zive)
                    if (m.id == 7 || m.id == 40) {
                        m.nazev = m.id == 7 ? "Zz" : "Aa";
                        m.vzor->Nazev = m.nazev;
                    }
                // The two names were changed in place and not by removal and insertion, so the
                // model list has to drop its order by name before the next insertion relies on it.
                vzor.ZapomenRazeniPodleNazvu();
            }
            std::vector<std::string> radky;
            for (int krok = 0; krok < 150; ++krok) {
                // Of ten values, 0 to 4 rename a place, 5 to 7 create one and 8 and 9 remove one.
                // When no place is left, each value creates one.
                const unsigned co = nahoda() % 10;
                if (co < 5 && !zive.empty()) {
                    Misto& m = zive[nahoda() % zive.size()];
                    const std::string nove = jmeno(std::size(jmena));
                    radky.push_back(uprava(radekMista(m.id, m.nazev, m.x, 49.0), radekMista(m.id, nove, m.x, 49.0)));
                    // A rename to the same name must not move the place. Taking it out and
                    // inserting it again could put it elsewhere among places of equal name.
                    if (nove != m.nazev) {
                        // The place leaves the list under its old name, and only then is it
                        // renamed and inserted under the new one.
                        vzor.Odstran(m.vzor);
                        m.vzor->Nazev = nove;
                        vzor.PridejPodleNazvu(m.vzor);
                    }
                    m.nazev = nove;
                } else if (co < 8 || zive.empty()) {
                    const std::string nazev = jmeno(std::size(jmena));
                    const double x = 16 + 0.01 * id;
                    radky.push_back("VYTVORENI " + radekMista(id, nazev, x, 49.0));
                    vzor.PridejPodleNazvu(pridejVzor(id, nazev, x));
                    // The counter only grows, so a new place never asks for a taken ID. The replay
                    // keeps the IDs from the lines, and they can be compared at the end.
                    ++id;
                } else {
                    const std::size_t i = nahoda() % zive.size();
                    radky.push_back("ODSTRANENI " + radekMista(zive[i].id, zive[i].nazev, zive[i].x, 49.0));
                    vzor.Odstran(zive[i].vzor);
                    zive.erase(zive.begin() + static_cast<std::ptrdiff_t>(i));
                }
            }
            writeFile(txt(), soubor(radky));
            ASSERT_TRUE(NactiUpravy(a, slozka.path(), nullptr).Zmeneno);
            // IDs are compared along with names. With names alone, a wrong order among several
            // places called "Lhota" would pass unnoticed.
            std::vector<std::pair<int, std::string>> dostali, ocekavane;
            for (TUzel* m : mala::mista(a))
                dostali.emplace_back(m->ID, m->Nazev);
            for (TUzel* m = vzor.VratPrvni(); m; m = vzor.VratDalsi())
                ocekavane.emplace_back(m->ID, m->Nazev);
            ASSERT_EQ(dostali, ocekavane) << "start " << start << " seed " << seed;
        }
}

// The user's edit and the area's update touch the same place, and each field is decided
// separately. Only Text was changed by both sides, and there the area's value stays.
TEST_F(Replay, PlaceFieldsMergeEachOnItsOwn)
{
    TUzel* u = mala::misto(o, 1, "A", 16, 49, 300);
    u->Text = "update's text";
    // Both start equal, and the text "old text" differs from what the area holds. That difference
    // makes the merge keep the area's text while the other fields take the user's values.
    TUzel stary, novy;
    for (TUzel* m : {&stary, &novy}) {
        m->ID = 1;
        m->Nazev = "A";
        m->ZemDelka = 16;
        m->ZemSirka = 49;
        m->Vyska = 300;
        m->Text = "old text";
    }
    novy.Vyska = 412;
    novy.Text = "user's text";
    novy.Dulezitost = 2;
    novy.ZemSirka = 49.0001;
    EXPECT_TRUE(prehraj({uprava(stary.PrevedNaText(), novy.PrevedNaText())}).Zmeneno);
    EXPECT_EQ(u->Vyska, 412);
    EXPECT_EQ(u->Dulezitost, 2);
    // An exact comparison of doubles is meant: the latitude has to pass through the text of the
    // line and back without losing a digit.
    EXPECT_EQ(u->ZemSirka, 49.0001);
    EXPECT_EQ(u->Text, "update's text");
}

TEST_F(Replay, CreatedPlaceWithATakenIdGetsTheNextFreeOne)
{
    mala::misto(o, 5, "A", 16, 49);
    mala::misto(o, 9, "B", 16.1, 49);
    EXPECT_TRUE(prehraj({"VYTVORENI " + radekMista(5, "Nov\xe1", 16.5, 49)}).Zmeneno);
    ASSERT_EQ(o.Uzly->VratPocet(), 3);
    // The next free ID is one above the highest in the list, so 10 after 5 and 9. Gaps such as 6
    // are not filled.
    EXPECT_EQ(o.Uzly->NajdiPodleID(10)->Nazev, "Nov\xe1");
    EXPECT_EQ(o.Uzly->NajdiPodleID(5)->Nazev, "A");
    // Inserted by name: A, B, Nová.
    EXPECT_EQ(mala::mista(o).back()->ID, 10);
}

// The created object cannot keep ID 4 and gets 8, one above 7. The change line still says 4, as it
// did in the user's copy, and must reach object 8 and not "Les", which held ID 4 before.
TEST_F(Replay, CreatedObjectWithATakenIdIsFollowedByLaterChanges)
{
    mala::objekt(o, 4, "Les");
    mala::objekt(o, 7, "Louka");
    TEntita novy;
    novy.ID = 4;
    novy.Nazev = "Rybn\xedk";
    TEntita zmeneny;
    zmeneny.ID = 4;
    zmeneny.Nazev = "Velk\xfd rybn\xedk";
    EXPECT_TRUE(prehraj({"VYTVORENI " + novy.PrevedNaText(), uprava(novy.PrevedNaText(), zmeneny.PrevedNaText())})
                    .Zmeneno);
    ASSERT_TRUE(o.Entity->NajdiPodleID(8));
    EXPECT_EQ(o.Entity->NajdiPodleID(8)->Nazev, "Velk\xfd rybn\xedk");
    EXPECT_EQ(o.Entity->NajdiPodleID(4)->Nazev, "Les");
}

TEST_F(Replay, RemovedPathOfTheCurrentRouteStays)
{
    TUzel* a = mala::misto(o, 1, "A", 16, 49);
    TUzel* b = mala::misto(o, 2, "B", 16.01, 49);
    THrana* h = mala::cesta(o, 3, a, b, 1.0);
    // The text of the path is taken first, because the second replay below removes the path.
    const std::string radek = "ODSTRANENI " + h->PrevedNaText();
    TTrasa trasa;
    trasa.PridejStart(a);
    trasa.PridejCestu(h, b);
    // A path of the current route must stay, as the route still refers to it. Nothing else was to
    // be applied, so the replay reports no change.
    EXPECT_FALSE(prehraj({radek}, &trasa).Zmeneno);
    EXPECT_EQ(o.Hrany->VratPocet(), 1);
    EXPECT_TRUE(prehraj({radek}, nullptr).Zmeneno);
    EXPECT_EQ(o.Hrany->VratPocet(), 0);
    // Removing a path also takes it out of the lists of both its end places.
    EXPECT_EQ(a->VratPocetHran(), 0);
    EXPECT_EQ(b->VratPocetHran(), 0);
}

TEST_F(Replay, PlaceLinesMatchOnlyWithinReach)
{
    // 49° north: 50 m is about 0.00045° of latitude.
    TUzel* u = mala::misto(o, 1, "A", 16, 49);
    struct Pripad {
        double dy;
        bool shoda;
    };
    // One degree of latitude is about 111 km, so 0.0004° is some 44 m and matches in both
    // directions, while 0.0005° is some 56 m and does not.
    for (const auto& p : {Pripad{0.0004, true}, Pripad{-0.0004, true}, Pripad{0.0005, false}, Pripad{0.01, false}}) {
        // An earlier matching case has renamed the place to "B", so the name is put back before
        // the next one.
        u->Nazev = "A";
        const double y = 49 + p.dy;
        // Both halves carry the same shifted position. A match therefore changes only the name,
        // and the place stays at 49° for the cases that follow.
        prehraj({uprava(radekMista(1, "A", 16, y), radekMista(1, "B", 16, y))});
        EXPECT_EQ(u->Nazev, p.shoda ? "B" : "A") << p.dy;
    }
    // A removal line far from every place removes nothing.
    EXPECT_FALSE(prehraj({"ODSTRANENI " + radekMista(1, "A", 16, 49.01)}).Zmeneno);
    EXPECT_EQ(o.Uzly->VratPocet(), 1);
}

// The line fits the place exactly in text and position, yet the removal is refused. Paths 3 and
// its ends refer to each other, and the path would be left with an end that no longer exists.
TEST_F(Replay, PlaceWithPathsIsNeverRemoved)
{
    TUzel* a = mala::misto(o, 1, "A", 16, 49);
    TUzel* b = mala::misto(o, 2, "B", 16.01, 49);
    mala::cesta(o, 3, a, b, 1.0);
    EXPECT_FALSE(prehraj({"ODSTRANENI " + a->PrevedNaText()}).Zmeneno);
    EXPECT_EQ(o.Uzly->VratPocet(), 2);
    EXPECT_EQ(o.Hrany->VratPrvni()->Uzel1, a);
}

// The ends of a path line name the nearest places however far (an update may have moved a place
// by more than the reach of a place line); a path is created only when both ends name a place.
TEST_F(Replay, CreatedPathEndsAtTheNearestPlacesHoweverFar)
{
    TUzel* a = mala::misto(o, 1, "A", 16, 49);
    TUzel* b = mala::misto(o, 2, "B", 16.01, 49);
    // A second area in which place 2 lies 0.02° further north. It only serves to produce a path
    // line whose end does not fall on a place of the replayed area.
    TOblast jina;
    TUzel* a2 = mala::misto(jina, 1, "A", 16, 49);
    TUzel* daleko = mala::misto(jina, 2, "C", 16.01, 49.02);
    const std::string kDaleku = "VYTVORENI " + mala::cesta(jina, 3, a2, daleko, 1.0)->PrevedNaText();
    // The far end at 49.02° is about 2.2 km from B and a little over 2.3 km from A, so it falls to
    // B. The near end lies exactly on A.
    EXPECT_TRUE(prehraj({kDaleku}).Zmeneno);
    ASSERT_EQ(o.Hrany->VratPocet(), 1);
    EXPECT_EQ(o.Hrany->VratPrvni()->Uzel1, a);
    EXPECT_EQ(o.Hrany->VratPrvni()->Uzel2, b);
    EXPECT_EQ(o.Hrany->VratPrvni()->IDUzlu2, 2);
    EXPECT_EQ(b->VratPocetHran(), 1);

    // Without a place to end at (only a tourist stamp, which path ends never name) nothing is added.
    TOblast prazdna;
    prazdna.NastavSoubor("7");
    mala::misto(prazdna, 5, "Razitko", 16, 49, 300, 81);
    writeFile(txt(), soubor({kDaleku}));
    EXPECT_FALSE(NactiUpravy(prazdna, slozka.path(), nullptr).Zmeneno);
    EXPECT_EQ(prazdna.Hrany->VratPocet(), 0);
    EXPECT_EQ(prazdna.Uzly->VratPrvni()->VratPocetHran(), 0);
}

// A media line names a file and does not hold its content. Without the file there is nothing to
// put into the data stream, so the item is not added at all.
TEST_F(Replay, MediaItemWithoutItsSourceFileIsNotAdded)
{
    mala::misto(o, 1, "A", 16, 49);
    TData d;
    d.ID = 1;
    d.Nazev = "text.txt";
    d.Cesta = (slozka.path() / "chybi.txt").string();
    EXPECT_FALSE(prehraj({"VYTVORENI " + d.PrevedNaText()}).Zmeneno);
    EXPECT_EQ(o.Media->VratPocet(), 0);
    writeFile(slozka.path() / "je.txt", "obsah");
    d.Cesta = (slozka.path() / "je.txt").string();
    EXPECT_TRUE(prehraj({"VYTVORENI " + d.PrevedNaText()}).Zmeneno);
    ASSERT_EQ(o.Media->VratPocet(), 1);
    // The length comes from the file: "obsah" has five bytes, and the stream grows by the same
    // five.
    EXPECT_EQ(o.Media->VratPolozku(0)->Delka, 5);
    ASSERT_TRUE(o.Data);
    EXPECT_EQ(o.Data->size(), 5u);
}

// The stream holds three slices in a row: "aa" at 0, "bbb" at 2 and "c" at 5. Removing the middle
// item cuts out its bytes and moves the last item from 5 to 2. Every place showing the item loses
// it as well.
TEST_F(Replay, RemovedMediaItemLeavesTheStreamAndEveryPlace)
{
    o.Data = std::make_unique<TProudDat>(std::vector<unsigned char>{'a', 'a', 'b', 'b', 'b', 'c'});
    int id = 1;
    for (auto [pozice, delka] : {std::pair{0, 2}, {2, 3}, {5, 1}}) {
        auto* d = new TData;
        d->ID = id;
        d->Nazev = "m" + std::to_string(id++);
        d->Pozice = pozice;
        d->Delka = delka;
        o.Media->Pridej(d);
    }
    TData* prostredni = o.Media->VratPolozku(1);
    TUzel* a = mala::misto(o, 1, "A", 16, 49);
    TUzel* b = mala::misto(o, 2, "B", 16.1, 49);
    a->Media->Pridej(prostredni);
    b->Media->Pridej(o.Media->VratPolozku(0));
    b->Media->Pridej(prostredni);
    // This pair differs only in the name, so the merge renames item 3 and leaves the offset that
    // the removal before it has just corrected.
    TData zmeneny;
    zmeneny.ID = 3;
    zmeneny.Nazev = "tø" "etí";
    TData stary;
    stary.ID = 3;
    stary.Nazev = "m3";
    EXPECT_TRUE(prehraj({"ODSTRANENI " + prostredni->PrevedNaText(), uprava(stary.PrevedNaText(), zmeneny.PrevedNaText())})
                    .Zmeneno);
    ASSERT_EQ(o.Media->VratPocet(), 2);
    EXPECT_EQ(*o.Data, (std::vector<unsigned char>{'a', 'a', 'c'}));
    EXPECT_EQ(o.Media->VratPolozku(1)->Pozice, 2);
    EXPECT_EQ(o.Media->VratPolozku(1)->Nazev, "tø" "etí");
    // Place 1 had only the removed item, and place 2 keeps its other one.
    EXPECT_EQ(a->Media->VratPocet(), 0);
    ASSERT_EQ(b->Media->VratPocet(), 1);
    EXPECT_EQ(b->Media->VratPolozku(0)->ID, 1);
}

// The neighbour list is treated as one text. It is replaced only while it equals the old half;
// after the first line it no longer does, so the second line, which still expects "5S1;", changes
// nothing.
TEST_F(Replay, NeighbourListChangesOnlyFromItsOldText)
{
    ASSERT_TRUE(o.Sousede->NactiZTextu("5S1;"));
    EXPECT_TRUE(prehraj({"UPRAVA SPOJ|5S1;@@@5S1;12V0;"}).Zmeneno);
    EXPECT_EQ(o.Sousede->PrevedNaText(), "5S1;12V0;");
    EXPECT_FALSE(prehraj({"UPRAVA SPOJ|5S1;@@@7J0;"}).Zmeneno);
    EXPECT_EQ(o.Sousede->PrevedNaText(), "5S1;12V0;");
}

// The replay looks places up through an index; it must pick what the list's own nearest-place
// lookup picks, the reach included, wherever the points fall.
TEST_F(Replay, IndexFindsWhatTheListLookupFinds)
{
    std::mt19937 nahoda(7);
    // The 402 places fall into an area of about 1.5 by 1.1 km. On average some two of them lie
    // within 50 m of a point, so the lookup has to choose between near ones and also meets points
    // with none.
    std::uniform_real_distribution<double> dx(15.99, 16.01), dy(48.995, 49.005);
    for (int i = 0; i < 400; ++i)
        mala::misto(o, i, "M" + std::to_string(1000 + i), dx(nahoda), dy(nahoda), 300, i % 50 == 0 ? 81 : 0);
    // Two places at one position: the first in the list wins.
    mala::misto(o, 400, "Dvojce", 16.0, 49.0);
    mala::misto(o, 401, "Dvojce", 16.0, 49.0);
    // The first point is the shared position of the two "Dvojce" places, which tests the tie. The
    // other 300 are random.
    std::vector<std::pair<double, double>> body{{16.0, 49.0}};
    for (int i = 0; i < 300; ++i)
        body.emplace_back(dx(nahoda), dy(nahoda));
    std::map<int, int> ocekavane; // place ID -> first point that names it
    std::vector<std::string> radky;
    for (int i = 0; i < static_cast<int>(body.size()); ++i) {
        const auto [x, y] = body[static_cast<std::size_t>(i)];
        // emplace keeps the first point recorded for a place. That is also what the replay gives:
        // the first line fills the empty Text15, and later lines still expect it empty and are
        // refused by the merge.
        if (TUzel* u = NajdiMistoVDosahu(*o.Uzly, x, y))
            ocekavane.emplace(u->ID, i);
        radky.push_back(uprava(radekMista(-1, "", x, y), radekMista(-1, "", x, y, "bod " + std::to_string(i))));
    }
    // Guards against an empty test: if hardly any point named a place, the comparison at the end
    // would pass without proving anything.
    ASSERT_GT(ocekavane.size(), 30u);
    // The old lines carry their own name: make them match the area's current names.
    for (int i = 0; i < static_cast<int>(body.size()); ++i) {
        const auto [x, y] = body[static_cast<std::size_t>(i)];
        TUzel* u = NajdiMistoVDosahu(*o.Uzly, x, y);
        TUzel s;
        // The old half describes the place the list lookup finds, but at the position of the
        // point. Where nothing is in reach, the line carries ID -1 and an empty name and must
        // apply to nothing.
        s.ID = u ? u->ID : -1;
        s.Nazev = u ? u->Nazev : "";
        s.Druh = u ? u->Druh : 0;
        s.ZemDelka = x;
        s.ZemSirka = y;
        s.Vyska = u ? u->Vyska : 0;
        TUzel n;
        // The new half is read back from the old one, so the two differ only in Text15. No place
        // moves during the replay, and the lookups made beforehand stay valid.
        n.NactiZTextu(s.PrevedNaText(), nullptr);
        n.Text15 = "bod " + std::to_string(i);
        radky[static_cast<std::size_t>(i)] = uprava(s.PrevedNaText(), n.PrevedNaText());
    }
    prehraj(radky);
    for (TUzel* u : mala::mista(o)) {
        const auto it = ocekavane.find(u->ID);
        // Places that no point names must keep an empty text; a wrong pick by the index would show
        // there as well as at the place it missed.
        EXPECT_EQ(u->Text15, it == ocekavane.end() ? "" : "bod " + std::to_string(it->second)) << u->ID;
    }
}

TEST_F(Replay, OneReplayOfManyLinesGivesWhatReplayingThemOneByOneGives)
{
    // The replay keeps its lookups by position, ID and name in step with every line; replaying
    // each line on its own starts them afresh from the lists, so both must give the same area.
    struct Mesto {
        int id;
        const char* nazev;
        double x, y;
    };
    // The lines come from a function because several cases build theirs in loops that track the
    // current position or name.
    struct Pripad {
        const char* co;
        std::vector<Mesto> start; // in name order, as a loaded area is
        std::function<std::vector<std::string>()> radky;
        std::vector<int> id; // the place IDs afterwards, sorted; empty: not checked
    };
    // Moves a place without changing its name. The old half names the position where the place
    // stands now.
    auto presun = [](int id, const std::string& nazev, double x, double y, double nx, double ny) {
        return uprava(radekMista(id, nazev, x, y), radekMista(id, nazev, nx, ny));
    };
    // Sets Text15 and expects it empty before. When several such lines reach the same place, only
    // the first takes effect, which shows which line found it first.
    auto poznamka = [](int id, const std::string& nazev, double x, double y, const std::string& text) {
        return uprava(radekMista(id, nazev, x, y), radekMista(id, nazev, x, y, text));
    };
    auto prejmenuj = [](int id, const std::string& stary, const std::string& novy, double x, double y) {
        return uprava(radekMista(id, stary, x, y), radekMista(id, novy, x, y));
    };
    const std::vector<Mesto> pet = {
        {1, "Adamov", 16.0, 49.0}, {2, "Brno", 16.0031, 49.0}, {3, "Cheb", 16.0, 49.0027},
        {4, "Lhota", 16.0105, 49.0105}, {5, "Zlin", 16.02, 49.02}};
    const Pripad pripady[] = {
        {"a place moved step by step across grid cells is found only where it stands",
         pet,
         [&] {
             std::vector<std::string> r;
             double x = 16.0, y = 49.0;
             for (int i = 0; i < 12; ++i) {
                 // One step is about 66 m east and 78 m north, together some 102 m. That is more
                 // than the 50 m reach, so the place can no longer be found from the position it
                 // has just left.
                 r.push_back(presun(1, "Adamov", x, y, x + 0.0009, y + 0.0007));
                 // The old position no longer names it.
                 r.push_back(poznamka(1, "Adamov", x, y, "stara " + std::to_string(i)));
                 x += 0.0009;
                 y += 0.0007;
                 r.push_back(poznamka(1, "Adamov", x, y, "nova " + std::to_string(i)));
             }
             return r;
         },
         {}},
        {"removed and made again at the same spot, then changed",
         pet,
         [&] {
             std::vector<std::string> r;
             for (int i = 0; i < 4; ++i) {
                 r.push_back("ODSTRANENI " + radekMista(2, "Brno", 16.0031, 49.0));
                 // At this moment the place does not exist, so the line must find nothing. A
                 // lookup that still held the removed place would be caught here.
                 r.push_back(poznamka(2, "Brno", 16.0031, 49.0, "mezi " + std::to_string(i)));
                 r.push_back("VYTVORENI " + radekMista(2, "Brno", 16.0031, 49.0));
                 // The new place starts with an empty Text15, so the note is accepted in each
                 // round, and after the last one the text is "znovu 3".
                 r.push_back(poznamka(2, "Brno", 16.0031, 49.0, "znovu " + std::to_string(i)));
             }
             return r;
         },
         {1, 2, 3, 4, 5}},
        {"hundreds of new places in new cells, each changed and some removed after",
         pet,
         [&] {
             std::vector<std::string> r;
             // The new places form a grid of 20 by 20, about 290 m and 445 m apart, so none is in
             // reach of another. Only 37 names are used, which gives many equal names to keep in
             // order.
             for (int i = 0; i < 400; ++i)
                 r.push_back("VYTVORENI " + radekMista(100 + i, "N" + std::to_string(i % 37), 16.1 + 0.004 * (i % 20),
                                                          49.1 + 0.004 * (i / 20)));
             for (int i = 0; i < 400; ++i) {
                 const std::string nazev = "N" + std::to_string(i % 37);
                 const double x = 16.1 + 0.004 * (i % 20), y = 49.1 + 0.004 * (i / 20);
                 // Each third place is removed and the others are changed. The lookups must stay
                 // right while entries between them disappear.
                 if (i % 3 == 0)
                     r.push_back("ODSTRANENI " + radekMista(100 + i, nazev, x, y));
                 else
                     r.push_back(poznamka(100 + i, nazev, x, y, "zmena " + std::to_string(i)));
             }
             return r;
         },
         {}},
        {"base places renamed back and forth among inserted places of the same names",
         pet,
         [&] {
             std::vector<std::string> r;
             const char* jmena[] = {"Adamov", "Brno", "Cheb", "Lhota", "Zlin", "Chrast", "\xc8\xe1slav"};
             std::mt19937 nahoda(3);
             // Holds the current name of each base place, indexed by ID. Entry 0 is only a filler,
             // as the IDs start at 1.
             std::vector<std::string> nazev = {"", "Adamov", "Brno", "Cheb", "Lhota", "Zlin"};
             for (int i = 0; i < 60; ++i) {
                 if (i % 4 == 3) {
                     r.push_back("VYTVORENI " + radekMista(10 + i, jmena[nahoda() % 7], 16.5 + 0.01 * i, 49.5));
                     continue;
                 }
                 const int k = 1 + static_cast<int>(nahoda() % 5);
                 const std::string novy = jmena[nahoda() % 7];
                 const Mesto& m = pet[static_cast<std::size_t>(k - 1)];
                 r.push_back(prejmenuj(k, nazev[static_cast<std::size_t>(k)], novy, m.x, m.y));
                 // The next rename of this place needs its present name in the old half, or the
                 // merge would refuse it.
                 nazev[static_cast<std::size_t>(k)] = novy;
             }
             return r;
         },
         {}},
        {"near the pole, where places are looked for without the grid",
         {{1, "Adamov", 16.0, 86.0}, {2, "Brno", 16.003, 86.0}, {3, "Cheb", 16.0, 86.003}},
         [&] {
             std::vector<std::string> r;
             for (int i = 0; i < 3; ++i) {
                 // At 86° north 0.003° of longitude is only about 23 m, so Adamov lies within
                 // reach of Brno's position. The lookup has to take the nearer of the two, not
                 // just one in reach.
                 r.push_back("ODSTRANENI " + radekMista(2, "Brno", 16.003, 86.0));
                 r.push_back("VYTVORENI " + radekMista(2, "Brno", 16.003, 86.0));
                 r.push_back(poznamka(2, "Brno", 16.003, 86.0, "znovu " + std::to_string(i)));
                 r.push_back(presun(3, "Cheb", 16.0, 86.003 + 0.001 * i, 16.0, 86.004 + 0.001 * i));
             }
             return r;
         },
         {1, 2, 3}},
        {"taken, negative and far-out IDs: a taken one gets one above the highest living",
         {{-7, "Adamov", 16.0, 49.0}, {0, "Brno", 16.0031, 49.0}, {3, "Cheb", 16.0, 49.0027},
          {90000, "Lhota", 16.0105, 49.0105}},
         [&] {
             // The highest ID counts only places that exist at that moment. Once 90000, 90002 and
             // 90001 are removed it falls back to 3, and the next taken ID becomes 4. The removal
             // lines use the IDs the replay itself gave out.
             return std::vector<std::string>{
                 "VYTVORENI " + radekMista(3, "Dub", 16.3, 49.3),       // taken: 90001
                 "ODSTRANENI " + radekMista(90000, "Lhota", 16.0105, 49.0105),
                 "VYTVORENI " + radekMista(0, "Ember", 16.31, 49.3),    // taken: 90002
                 "ODSTRANENI " + radekMista(90002, "Ember", 16.31, 49.3),
                 "ODSTRANENI " + radekMista(90001, "Dub", 16.3, 49.3),  // highest now 3
                 "VYTVORENI " + radekMista(-7, "Fik", 16.32, 49.3),     // taken: 4
                 "VYTVORENI " + radekMista(-9, "Gaj", 16.33, 49.3),     // free
                 "VYTVORENI " + radekMista(4, "Hak", 16.34, 49.3),      // taken: 5
                 "VYTVORENI " + radekMista(2000000, "Ivo", 16.35, 49.3),
                 "VYTVORENI " + radekMista(5, "Jas", 16.36, 49.3),      // taken: 2000001
             };
         },
         {-9, -7, 0, 3, 4, 5, 2000000, 2000001}},
    };
    // The lines are collected in list order and not by ID, so the comparison covers the order of
    // the places as well as their content.
    auto stav = [](TOblast& a) {
        std::vector<std::string> v;
        for (TUzel* u : mala::mista(a))
            v.push_back(u->PrevedNaText());
        return v;
    };
    for (const Pripad& p : pripady) {
        // The places are appended as given, which is why each case lists them in name order.
        auto zacni = [&](TOblast& a) {
            a.NastavSoubor("7");
            for (const Mesto& m : p.start)
                mala::misto(a, m.id, m.nazev, m.x, m.y);
        };
        const std::vector<std::string> radky = p.radky();
        TOblast naraz, poJednom;
        zacni(naraz);
        zacni(poJednom);
        writeFile(txt(), soubor(radky));
        NactiUpravy(naraz, slozka.path(), nullptr);
        // One file and one replay per line. The journals of the two areas differ, with one group
        // against many, so only the places are compared.
        for (const std::string& r : radky) {
            writeFile(txt(), soubor({r}));
            NactiUpravy(poJednom, slozka.path(), nullptr);
        }
        EXPECT_EQ(stav(naraz), stav(poJednom)) << p.co;
        if (!p.id.empty()) {
            std::vector<int> id;
            for (TUzel* u : mala::mista(naraz))
                id.push_back(u->ID);
            std::sort(id.begin(), id.end());
            EXPECT_EQ(id, p.id) << p.co;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Media bookkeeping

TEST(ZurnalData, OffsetsBehindARemovedItemMoveBack)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // The expected offsets cover all items, the removed one too: PosunPoziceDat only moves offsets
    // and leaves the item itself in the list.
    struct Pripad {
        const char* co;
        std::vector<std::pair<std::int64_t, std::int64_t>> media; // offset, length
        int odebrane;
        std::vector<std::int64_t> pozice;
    };
    // In the first case the item at 10 with length 5 goes, so the one at 15 moves to 10 while the
    // one at 0 stays. In the second, moving by the negative length would add 5 to an offset just
    // below the maximum and overflow.
    const Pripad pripady[] = {
        {"items behind move back by its length", {{0, 10}, {10, 5}, {15, 7}}, 1, {0, 10, 10}},
        // An item of a damaged file whose slice was never cut out of the stream moves nothing.
        {"negative length", {{0, -5}, {kMax - 2, 1}, {7, 1}}, 0, {0, kMax - 2, 7}},
        {"negative offset", {{-3, 4}, {2, 6}}, 0, {-3, 2}},
    };
    for (const auto& p : pripady) {
        TOblast o;
        int id = 1;
        for (auto [pozice, delka] : p.media) {
            auto* d = new TData;
            d->ID = id++;
            d->Pozice = pozice;
            d->Delka = delka;
            o.Media->Pridej(d);
        }
        PosunPoziceDat(o, *o.Media->VratPolozku(p.odebrane));
        std::vector<std::int64_t> pozice;
        for (const TData* d : o.Media->Polozky())
            pozice.push_back(d->Pozice);
        EXPECT_EQ(pozice, p.pozice) << p.co;
    }
}

// The last argument decides whether each changed place gets its own change line. Place C does not
// show the item and must get none.
TEST(ZurnalData, ItemLeavesEveryPlaceWithAChangeLineEach)
{
    TOblast o;
    auto* d = new TData;
    d->ID = 1;
    d->Nazev = "foto.jpg";
    o.Media->Pridej(d);
    TUzel* a = mala::misto(o, 1, "A", 16, 49);
    TUzel* b = mala::misto(o, 2, "B", 16.1, 49);
    mala::misto(o, 3, "C", 16.2, 49);
    a->Media->Pridej(d);
    b->Media->Pridej(d);
    const std::string staryA = a->PrevedNaText();
    EXPECT_TRUE(OdstranDataZMist(o, d, true));
    EXPECT_EQ(a->Media->VratPocet(), 0);
    EXPECT_EQ(b->Media->VratPocet(), 0);
    ASSERT_EQ(o.Report.size(), 2u);
    // The line has to hold the place's text from before and after the removal, so undo can give
    // the item back to the place.
    EXPECT_EQ(o.Report[0], uprava(staryA, a->PrevedNaText()));
    EXPECT_NE(staryA, a->PrevedNaText());

    b->Media->Pridej(d);
    EXPECT_TRUE(OdstranDataZMist(o, d, false));
    EXPECT_EQ(b->Media->VratPocet(), 0);
    // Without journalling the item still leaves the place, but the two earlier lines remain the
    // only ones.
    EXPECT_EQ(o.Report.size(), 2u);
}

// ---------------------------------------------------------------------------------------------
// Undo and redo

class ZpetVpred : public ::testing::Test {
protected:
    void SetUp() override
    {
        o.NastavSoubor("7");
        a = mala::misto(o, 1, "A", 16, 49);
        b = mala::misto(o, 2, "B", 16.01, 49);
        c = mala::misto(o, 3, "C", 16.02, 49);
        ab = mala::cesta(o, 10, a, b, 1.0, {{16.005, 49.001}}, {{0.5, 320}});
        bc = mala::cesta(o, 11, b, c, 1.5);
    }
    TOblast o;
    TUzel *a, *b, *c;
    THrana *ab, *bc;
};

TEST_F(ZpetVpred, LoneRemovedPathComesBackAndGoesAgain)
{
    const std::string radek = ab->PrevedNaText();
    ASSERT_TRUE(SmazCestu(o, ab, nullptr, fs::path("/nonexistent"), nullptr, "", "", {}));
    // A single removed path needs no brackets: it is one line, and one undo takes it back.
    ASSERT_EQ(o.Report.size(), 1u);
    // Starts at a value other than the expected ones, so a call that never set it would be
    // noticed.
    int druh = -1;
    Zpet(o, nullptr, druh);
    EXPECT_EQ(druh, ZmenaCestaPridana);
    // Undo moves the index in front of the line but keeps the line, which is what lets the redo
    // below find it.
    EXPECT_EQ(o.IndexReportu, -1);
    THrana* zpet = o.Hrany->NajdiPodleID(10);
    ASSERT_TRUE(zpet);
    EXPECT_EQ(zpet->Uzel1, a);
    EXPECT_EQ(zpet->Uzel2, b);
    // The whole text is compared, so the shape and the other written fields have to come back and
    // not just the ID and ends.
    EXPECT_EQ(zpet->PrevedNaText(), radek);
    EXPECT_EQ(a->VratPocetHran(), 1);
    Vpred(o, nullptr, druh);
    EXPECT_EQ(druh, ZmenaCestaOdstranena);
    EXPECT_EQ(o.IndexReportu, 0);
    EXPECT_FALSE(o.Hrany->NajdiPodleID(10));
    EXPECT_EQ(a->VratPocetHran(), 0);
    EXPECT_EQ(b->VratPocetHran(), 1);
}

TEST_F(ZpetVpred, GroupIsUndoneBackwardsAndRedoneForwards)
{
    // Deleting B joins its two paths: one group.
    ASSERT_TRUE(SmazMisto(o, b, nullptr, fs::path("/nonexistent"), nullptr, "", "", {}));
    ASSERT_EQ(o.Report.front(), "ZACATEK");
    ASSERT_EQ(o.Hrany->VratPocet(), 1);
    // Noted before the undo, because the redo has to produce a joined path with exactly this text.
    const std::string spojena = o.Hrany->VratPrvni()->PrevedNaText();
    int druh = -1;
    Zpet(o, nullptr, druh);
    // For a whole group this one kind is reported whatever the group changed. No media item is
    // involved here.
    EXPECT_EQ(druh, ZmenaMediumOdstraneno);
    EXPECT_EQ(o.IndexReportu, -1);
    ASSERT_EQ(o.Hrany->VratPocet(), 2);
    TUzel* obnovene = o.Uzly->NajdiPodleID(2);
    ASSERT_TRUE(obnovene);
    // A restored place stands at the end of its list, not in name order.
    EXPECT_EQ(mala::mista(o).back(), obnovene);
    THrana* h10 = o.Hrany->NajdiPodleID(10);
    THrana* h11 = o.Hrany->NajdiPodleID(11);
    ASSERT_TRUE(h10 && h11);
    // Both paths must end at the restored place object itself and be listed there, not just carry
    // its ID.
    EXPECT_EQ(h10->Uzel2, obnovene);
    EXPECT_EQ(h11->Uzel1, obnovene);
    EXPECT_EQ(h11->Uzel2, c);
    EXPECT_DOUBLE_EQ(h10->Delka, 1.0);
    EXPECT_EQ(mala::body(*h10->Tvar), (mala::Body{{16.005, 49.001}}));
    EXPECT_EQ(obnovene->VratPocetHran(), 2);
    EXPECT_EQ(c->VratPocetHran(), 1);

    Vpred(o, nullptr, druh);
    EXPECT_EQ(druh, ZmenaMediumOdstraneno);
    // After the redo the index is on the last line, the closing bracket, as it was before the
    // undo.
    EXPECT_EQ(o.IndexReportu, static_cast<int>(o.Report.size()) - 1);
    ASSERT_EQ(o.Hrany->VratPocet(), 1);
    EXPECT_EQ(o.Hrany->VratPrvni()->PrevedNaText(), spojena);
    EXPECT_FALSE(o.Uzly->NajdiPodleID(2));
    EXPECT_EQ(c->VratPocetHran(), 1);
}

TEST_F(ZpetVpred, PlaceOfTheCurrentRouteIsNotRemovedButTheIndexMoves)
{
    TUzel* novy = mala::misto(o, 4, "D", 16.03, 49);
    ASSERT_TRUE(PridejUpravu(o, "VYTVORENI " + novy->PrevedNaText()));
    TTrasa trasa;
    trasa.PridejStart(novy);
    int druh = -1;
    // Undoing the creation would remove place D, but the route starts there. The place stays and
    // no change is reported, yet the index moves, so a blocked line does not stop undo from going
    // further back.
    Zpet(o, &trasa, druh);
    EXPECT_EQ(druh, ZmenaZadna);
    EXPECT_EQ(o.IndexReportu, -1);
    EXPECT_EQ(o.Uzly->NajdiPodleID(4), novy);
    // Moves the index back onto the line, so the same undo can be tried again, now without a
    // route.
    Vpred(o, &trasa, druh);
    Zpet(o, nullptr, druh);
    EXPECT_EQ(druh, ZmenaMistoOdstraneno);
    EXPECT_FALSE(o.Uzly->NajdiPodleID(4));
}

TEST_F(ZpetVpred, ChangeLinesPutTheOtherTextBack)
{
    const std::string stary = c->PrevedNaText();
    c->Nazev = "Cerna";
    c->Vyska = 512;
    ASSERT_TRUE(PridejUpravu(o, uprava(stary, c->PrevedNaText())));
    int druh = -1;
    Zpet(o, nullptr, druh);
    EXPECT_EQ(druh, ZmenaMistoUpraveno);
    EXPECT_EQ(c->Nazev, "C");
    EXPECT_EQ(c->Vyska, 300);
    Vpred(o, nullptr, druh);
    EXPECT_EQ(c->Nazev, "Cerna");

    // A path moved to another end goes back to the old one.
    const std::string staraCesta = bc->PrevedNaText();
    // The place lists are not kept by NastavUzel, so the test takes the path out of C's list and
    // adds it to A's itself. Undo has to reverse both the end and the two lists.
    c->OdstranHranu(bc);
    bc->NastavUzel(2, a);
    a->PridejHranu(bc);
    ASSERT_TRUE(PridejUpravu(o, uprava(staraCesta, bc->PrevedNaText())));
    Zpet(o, nullptr, druh);
    EXPECT_EQ(druh, ZmenaCestaUpravena);
    EXPECT_EQ(bc->Uzel2, c);
    EXPECT_EQ(c->VratPocetHran(), 1);
    // A keeps only path 10. A count of 2 would mean that path 11 is still listed there.
    EXPECT_EQ(a->VratPocetHran(), 1);
}

TEST_F(ZpetVpred, RemovalsForgetCachedLegsAndStoredRoutesThatPassedThem)
{
    auto trasa = [&](THrana* h) {
        auto* t = new TTrasa;
        t->PridejStart(a);
        t->PridejCestu(h, b);
        return t;
    };
    // Two stores refer to the path: the routes in Trasy and the cached legs in Mezivysledky.
    // Either would keep pointing at a path that undo has removed.
    o.Trasy = std::make_unique<TUkazateleNaTrasy>();
    o.Trasy->Pridej(trasa(ab));
    o.Mezivysledky->Pridej(trasa(ab));
    ASSERT_TRUE(PridejUpravu(o, "VYTVORENI " + bc->PrevedNaText()));
    ASSERT_TRUE(PridejUpravu(o, "VYTVORENI " + ab->PrevedNaText()));
    int druh = 0;
    Zpet(o, nullptr, druh);
    EXPECT_EQ(druh, ZmenaCestaOdstranena);
    EXPECT_EQ(o.Mezivysledky->VratPocet(), 0);
    // Stored routes are dropped as a whole, so the pointer itself becomes null, while the cache
    // remains as an empty list.
    EXPECT_FALSE(o.Trasy);

    // A removal that no stored route passes keeps them.
    o.Trasy = std::make_unique<TUkazateleNaTrasy>();
    // The index is now on the line for path 11, which no stored route uses, so the list is kept.
    Zpet(o, nullptr, druh);
    EXPECT_EQ(druh, ZmenaCestaOdstranena);
    EXPECT_TRUE(o.Trasy);
}

TEST_F(ZpetVpred, ReplayedGroupIsTakenBackAtOnce)
{
    ScratchDir slozka;
    writeFile(slozka.path() / "7.txt",
              soubor({uprava(a->PrevedNaText(), radekMista(1, "AA", 16, 49)),
                      uprava(c->PrevedNaText(), radekMista(3, "CC", 16.02, 49))}));
    // An undone line before the replay is dropped, so that undo does not reach it twice.
    ASSERT_TRUE(PridejUpravu(o, "VYTVORENI " + radekMista(8, "Z", 17, 50)));
    // Index -1 marks the only line as undone while it is still stored.
    o.IndexReportu = -1;
    ASSERT_TRUE(NactiUpravy(o, slozka.path(), nullptr).Zmeneno);
    EXPECT_EQ(o.Report.front(), "ZACATEK NEZAPISOVAT");
    EXPECT_EQ(a->Nazev, "AA");
    int druh = -1;
    // The two lines form one group, so a single call gives both places their old names.
    Zpet(o, nullptr, druh);
    EXPECT_EQ(druh, ZmenaMediumOdstraneno);
    EXPECT_EQ(a->Nazev, "A");
    EXPECT_EQ(c->Nazev, "C");
    EXPECT_EQ(o.IndexReportu, -1);
}

TEST_F(ZpetVpred, RemovedPhotoReturnsOnlyFromAnExistingSource)
{
    ScratchDir slozka;
    const fs::path jpg = slozka.path() / "foto.jpg";
    // A real image is written because undo reads the photo from its source file; the line holds no
    // picture data.
    QImage obraz(4, 4, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    ASSERT_TRUE(obraz.save(QString::fromStdString(jpg.string()), "JPG"));
    o.Data = std::make_unique<TProudDat>(std::vector<unsigned char>(3, 'x'));
    auto* d = new TData;
    d->ID = 6;
    d->Pozice = 0;
    d->Delka = 3;
    d->Druh = DruhFotka;
    d->Nazev = "foto.jpg";
    d->Cesta = jpg.string();
    o.Media->Pridej(d);
    // The line is taken while the item still exists. The stream, the list entry and the object are
    // then cleared by hand, as Odstran only takes the item out of the list.
    ASSERT_TRUE(PridejUpravu(o, "ODSTRANENI " + d->PrevedNaText()));
    o.Data->clear();
    o.Media->Odstran(d);
    delete d;

    int druh = -1;
    Zpet(o, nullptr, druh);
    EXPECT_EQ(druh, ZmenaMediumPridano);
    ASSERT_EQ(o.Media->VratPocet(), 1);
    EXPECT_EQ(o.Media->VratPolozku(0)->ID, 1); // the next free media ID, not the line's
    // The length is that of the source file and not the 3 bytes the removed item had in the
    // stream.
    EXPECT_EQ(static_cast<std::size_t>(o.Media->VratPolozku(0)->Delka), fs::file_size(jpg));
    Vpred(o, nullptr, druh); // the line names ID 6, which no item has now
    EXPECT_EQ(druh, ZmenaZadna);

    o.Media->SmazVse();
    fs::remove(jpg);
    // Puts the index back on the same line, so its undo runs again, this time with the source file
    // gone. No item may appear without its data.
    o.IndexReportu = 0;
    Zpet(o, nullptr, druh);
    EXPECT_EQ(druh, ZmenaZadna);
    EXPECT_EQ(o.Media->VratPocet(), 0);
}

// ---------------------------------------------------------------------------------------------
// Round trip: edits journalled on one copy of an area and replayed onto a fresh copy of the same
// area give the same items.

std::unique_ptr<TOblast> nactiOblast(const fs::path& slozka, const std::string& zaklad)
{
    auto o = std::make_unique<TOblast>();
    o->NastavSoubor(zaklad);
    const auto v = o->Nacti(slozka, true, true);
    // A failed load is only recorded here: ASSERT macros return without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(v.Ok()) << v.Chyba;
    o->ZalohovatOblast = false;
    return o;
}

std::map<int, std::string> radkyMist(TOblast& o)
{
    std::map<int, std::string> m;
    // Keyed by ID, so the order of the list does not matter. Two places with the same ID would
    // fall into one entry, which is why the test also compares the number of places.
    for (TUzel* u : mala::mista(o))
        m[u->ID] = u->PrevedNaText();
    return m;
}
std::map<int, std::string> radkyCest(TOblast& o)
{
    std::map<int, std::string> m;
    // The IDs of the end places are added to the text, so two paths with equal lines but different
    // ends do not count as equal.
    for (THrana* h : mala::cesty(o))
        m[h->ID] = h->PrevedNaText() + std::to_string(h->IDUzlu1) + "/" + std::to_string(h->IDUzlu2);
    return m;
}
std::map<int, std::string> radkyObjektu(TOblast& o)
{
    std::map<int, std::string> m;
    for (TEntita* e : mala::objekty(o))
        m[e->ID] = e->PrevedNaText();
    return m;
}
std::map<int, std::string> radkyDat(TOblast& o)
{
    std::map<int, std::string> m;
    for (TData* d : o.Media->Polozky())
        m[d->ID] = d->PrevedNaText();
    return m;
}

TEST(ZurnalKruh, ReplayOntoAFreshCopyGivesTheEditedArea)
{
    ScratchDir puvodni, upravy;
    gen::Nastaveni n;
    n.mist = 300;
    n.seed = 11;
    n.cislo = 42;
    ASSERT_TRUE(gen::generuj(n, puvodni.path()));
    // Both copies come from the same files. All edits go to x, and y stays untouched until the
    // replay.
    auto x = nactiOblast(puvodni.path(), "42");
    auto y = nactiOblast(puvodni.path(), "42");

    // A script of mixed edits, each journalled as the editing windows journal it.
    std::vector<TUzel*> mista = mala::mista(*x);
    // Finds the first remaining place with exactly k paths, or the end of the vector when the
    // generated area has none.
    auto pocetHran = [&](int k) {
        return std::find_if(mista.begin(), mista.end(), [&](TUzel* u) { return u->VratPocetHran() == k; });
    };
    // Deleting places with none, two and three paths.
    for (int k : {0, 2, 3}) {
        auto it = pocetHran(k);
        if (it == mista.end())
            continue;
        TUzel* u = *it;
        // The pointer leaves the vector before the place is deleted, since mista is used further
        // on for other edits.
        mista.erase(it);
        ASSERT_TRUE(SmazMisto(*x, u, nullptr, puvodni.path(), nullptr, "", "", [](auto&&...) { return 0; }));
    }
    // Renaming and moving a place slightly.
    TUzel* u = mista[5];
    std::string stary = u->PrevedNaText();
    u->Nazev = "P\xf8" "ejmenovan\xe9";
    u->ZemSirka += 0.0001;
    u->Vyska += 7;
    ASSERT_TRUE(PridejUpravu(*x, uprava(stary, u->PrevedNaText())));
    // A new place with a new path to an existing one.
    auto* novy = new TUzel;
    novy->ID = x->Uzly->ZjistiNejvyssiID() + 1;
    novy->Nazev = "Nov\xe9 m\xedsto";
    novy->ZemDelka = mista[7]->ZemDelka + 0.003;
    novy->ZemSirka = mista[7]->ZemSirka + 0.002;
    x->Uzly->PridejPodleNazvu(novy);
    ASSERT_TRUE(PridejUpravu(*x, "VYTVORENI " + novy->PrevedNaText()));
    THrana* nova = mala::cesta(*x, x->Hrany->ZjistiNejvyssiID(nullptr) + 1, mista[7], novy, 0.4,
                               {{novy->ZemDelka - 0.001, novy->ZemSirka - 0.001}}, {{0.2, 333}}, "Spojka");
    x->Hrany->OdstranPosledni();
    x->Hrany->Pridej(nova);
    // The place line has to come before this one. The replay attaches a path to the nearest places
    // present at that moment, so without the new place the path would end somewhere else.
    ASSERT_TRUE(PridejUpravu(*x, "VYTVORENI " + nova->PrevedNaText()));
    // Splitting a path with a shape at a new place on it, journalled as one group.
    THrana* dlouha = nullptr;
    // Looks for the longest path with at least three shape points, leaving out the one just made.
    // The second point is then an inner one and a real place to split at.
    for (THrana* h : mala::cesty(*x))
        if (h->Tvar->VratPocet() >= 3 && h != nova && (!dlouha || h->Delka > dlouha->Delka))
            dlouha = h;
    ASSERT_TRUE(dlouha);
    const TBod* bod = dlouha->Tvar->Body()[1];
    auto* delici = new TUzel;
    delici->ID = x->Uzly->ZjistiNejvyssiID() + 1;
    delici->Nazev = "D\xec" "l\xed" "c\xed";
    delici->ZemDelka = bod->x;
    delici->ZemSirka = bod->y;
    x->Uzly->PridejPodleNazvu(delici);
    ASSERT_TRUE(PridejUpravu(*x, "ZACATEK"));
    ASSERT_TRUE(PridejUpravu(*x, "VYTVORENI " + delici->PrevedNaText()));
    // RozdelCestu shortens this path and returns the other part as a new one, so the old text must
    // be taken before the call.
    const std::string predDelenim = dlouha->PrevedNaText();
    // Gives the first part 40 % of the length, rounded to three decimals: 1.234 becomes
    // round(493.6) / 1000 = 0.494. The times in both directions are halved.
    THrana* druha = RozdelCestu(*x, dlouha, delici, std::round(dlouha->Delka * 400) / 1000, dlouha->MinutyTam / 2,
                                dlouha->MinutyZpet / 2);
    ASSERT_TRUE(druha);
    ASSERT_TRUE(PridejUpravu(*x, uprava(predDelenim, dlouha->PrevedNaText())));
    ASSERT_TRUE(PridejUpravu(*x, "VYTVORENI " + druha->PrevedNaText()));
    ASSERT_TRUE(PridejUpravu(*x, "KONEC"));
    // A path's markings and note, an object deleted and one renamed.
    THrana* h = mala::cesty(*x)[3];
    stary = h->PrevedNaText();
    h->KratkaPoznamka = "Pozor, bl\xe1to";
    h->SeznamPesi.Pridej(3);
    h->ZnaceniPesi = 3;
    ASSERT_TRUE(PridejUpravu(*x, uprava(stary, h->PrevedNaText())));
    ASSERT_GE(x->Entity->VratPocet(), 2);
    ASSERT_TRUE(SmazObjekt(*x, x->Entity->VratPrvni()));
    // Asked for again after the deletion, so this is another object. That is why at least two are
    // required above.
    TEntita* e = x->Entity->VratPrvni();
    const std::string staryObjekt = e->PrevedNaText();
    e->Nazev = "Jin\xe9 jm\xe9no";
    ASSERT_TRUE(PridejUpravu(*x, uprava(staryObjekt, e->PrevedNaText())));
    // A media item renamed.
    ASSERT_GE(x->Media->VratPocet(), 1);
    TData* d = x->Media->VratPolozku(0);
    const std::string stareDato = d->PrevedNaText();
    d->Nazev = "prejmenovano.jpg";
    ASSERT_TRUE(PridejUpravu(*x, uprava(stareDato, d->PrevedNaText())));

    std::string chyba;
    ASSERT_TRUE(ZapisZurnal(*x, upravy.path(), chyba)) << chyba;
    // Both areas are named "42", so y finds the edit file that x has written to the separate
    // folder.
    const auto v = NactiUpravy(*y, upravy.path(), nullptr);
    ASSERT_TRUE(v.Zmeneno) << v.Chyba;

    // Compared by ID, since the lists' order may differ: the edits put new places into the list
    // where the script chose, the replay by name. The new items keep their IDs because the IDs the
    // edits chose are free in the copy the replay runs on.
    EXPECT_EQ(radkyMist(*x), radkyMist(*y));
    EXPECT_EQ(radkyCest(*x), radkyCest(*y));
    EXPECT_EQ(radkyObjektu(*x), radkyObjektu(*y));
    EXPECT_EQ(radkyDat(*x), radkyDat(*y));
    // Every path of the replayed copy is attached to the places it names, and only to them.
    std::map<const THrana*, int> vyskyty;
    for (TUzel* m : mala::mista(*y))
        for (THrana* c : m->Hrany())
            ++vyskyty[c];
    for (THrana* c : mala::cesty(*y)) {
        ASSERT_TRUE(c->Uzel1 && c->Uzel2);
        EXPECT_EQ(vyskyty[c], 2) << c->ID;
        EXPECT_EQ(c->Uzel1->ID, c->IDUzlu1);
        EXPECT_EQ(c->Uzel2->ID, c->IDUzlu2);
    }
    EXPECT_EQ(y->Uzly->VratPocet(), x->Uzly->VratPocet());
}

} // namespace
