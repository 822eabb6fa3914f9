// Tests of the maintainer command edit, run as the program it is: the items it creates, what it
// saves, the edit file it leaves and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "model/Entita.h"
#include "model/Hrana.h"
#include "model/Oblast.h"
#include "model/Uzel.h"
#include "model/Zurnal.h"
#include "platform/Kodovani.h"
#include "tests/model/OblastPriklad.h"
#include "tests/support/Nastroj.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::ScratchDir;
using testsupport::writeFile;

namespace {

// Every place, path and object of an area as its journal line, by kind and ID.
std::map<std::string, std::string> polozky(TOblast& o)
{
    std::map<std::string, std::string> v;
    for (TUzel* u = o.Uzly->VratPrvni(); u; u = o.Uzly->VratDalsi())
        v["place " + std::to_string(u->ID)] = u->PrevedNaText();
    for (THrana* h = o.Hrany->VratPrvni(); h; h = o.Hrany->VratDalsi())
        v["path " + std::to_string(h->ID)] = h->PrevedNaText();
    for (TEntita* e = o.Entity->VratPrvni(); e; e = o.Entity->VratDalsi())
        v["object " + std::to_string(e->ID)] = e->PrevedNaText();
    return v;
}

class Uprava : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(mapy());
        writeFile(mapy() / "123.obl", priklad::soubor());
        writeFile(mapy() / "123.dat", priklad::data());
        writeFile(mapy() / "123.trt", "trasy");
        TOblast o;
        o.NastavSoubor("123");
        ASSERT_TRUE(o.Nacti(mapy(), true, true));
        TUzel* u = o.Uzly->NajdiPodleID(8);
        ASSERT_NE(u, nullptr);
        const std::string stary = u->PrevedNaText();
        u->Nazev = "Lhota u lesa";
        upravy = "UPRAVA " + stary + "@@@" + u->PrevedNaText() + "\r\n";
        writeFile(mapy() / "123.txt", upravy);
    }
    testsupport::TBehNastroje spust(const std::string& skript, const fs::path& kam)
    {
        writeFile(d / "skript.txt", skript);
        return testsupport::SpustNastroj("edit", mapy().string() + " 123 " + (d / "skript.txt").string() + " " +
                                                     kam.string(), true);
    }
    static void nacti(TOblast& o, const fs::path& slozka)
    {
        o.NastavSoubor("123");
        ASSERT_TRUE(o.Nacti(slozka, true, true));
    }
    // The original area with the saved edit file replayed onto it, as loading the user's edits does.
    void prehrajNaPuvodni(TOblast& r)
    {
        const fs::path znovu = d.path() / "znovu";
        fs::create_directories(znovu);
        writeFile(znovu / "123.obl", priklad::soubor());
        writeFile(znovu / "123.dat", priklad::data());
        fs::copy_file(ven() / "123.txt", znovu / "123.txt");
        nacti(r, znovu);
        const TVysledekReplaye vr = NactiUpravy(r, znovu, nullptr);
        ASSERT_TRUE(vr.Chyba.empty());
        EXPECT_TRUE(vr.Vynechane.empty());
    }
    fs::path mapy() const { return d.path() / "mapy"; }
    fs::path ven() const { return d.path() / "ven"; }
    ScratchDir d;
    std::string upravy;
};

TEST_F(Uprava, CreatesAndChangesPlacesAndLeavesAnEditFileThatGivesTheSavedArea)
{
    const std::string skript = "place\tnew\tKřížová cesta\t39\t49.3\t16.4\t612.5\n"
                               "place\tnew\tÚvoz\t0\t49.31\t16.41\t\n"
                               "place\tset\t9\tname=Kamenný vrch nový\tnote=vyhlídka na jih\timportance=2\n"
                               "place\tset\t10\tkind=0\tlat=49.35\n";
    const auto b = spust(skript, ven());
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_EQ(b.vystup, "place 10\nplace 11\n");
    for (const char* p : {"123.obl", "123.dat", "123.trt", "123.txt"})
        EXPECT_TRUE(fs::exists(ven() / p)) << p;
    EXPECT_FALSE(fs::exists(ven() / "Zaloha"));
    EXPECT_EQ(readFile(ven() / "123.trt"), "trasy");
    EXPECT_EQ(readFile(ven() / "123.dat"), priklad::data());

    // The map folder's edit file, then one line per confirmed dialog.
    const std::string txt = readFile(ven() / "123.txt");
    ASSERT_EQ(txt.rfind(upravy, 0), 0u) << txt;
    const std::string nove = txt.substr(upravy.size());
    EXPECT_EQ(std::count(nove.begin(), nove.end(), '\n'), 4) << nove;
    EXPECT_EQ(nove.rfind("VYTVORENI UZEL|10|", 0), 0u) << nove;

    TOblast o;
    nacti(o, ven());
    const TUzel* k = o.Uzly->NajdiPodleID(10);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(platform::cp1250ToUtf8(k->Nazev), "Křížová cesta");
    // Kind 39 ticked show-height; choosing kind 0 afterwards unticked it.
    EXPECT_EQ(k->Druh, 0);
    EXPECT_FALSE(k->ZobrazovatVysku);
    EXPECT_DOUBLE_EQ(k->Vyska, 612.5);
    EXPECT_DOUBLE_EQ(k->ZemSirka, 49.35);
    EXPECT_EQ(k->Dulezitost, 5);
    const TUzel* v = o.Uzly->NajdiPodleID(9);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(platform::cp1250ToUtf8(v->Nazev), "Kamenný vrch nový");
    EXPECT_EQ(platform::cp1250ToUtf8(v->KratkaPoznamka), "vyhlídka na jih");
    EXPECT_EQ(v->Dulezitost, 2);
    // The replayed edit of the map folder is in the saved area too.
    EXPECT_EQ(o.Uzly->NajdiPodleID(8)->Nazev, "Lhota u lesa");

    // The edit file replayed on the original area gives the saved area.
    TOblast r;
    ASSERT_NO_FATAL_FAILURE(prehrajNaPuvodni(r));
    EXPECT_EQ(polozky(r), polozky(o));
}

// Paths made and changed as the path dialog's OK does it: the created IDs, the fields, the lines
// of the edit file and the area they give when replayed on the original.
TEST_F(Uprava, PathCommandsGoThroughThePathDialogsRules)
{
    const std::string skript = "path\tnew\t7\t9\t3\t1.5\n"
                               "path\tnew\t8\t9\t0\t0.75\n"
                               "path\tset\t1\tname=Lesní průsek\tnote=kolem potoka\tkind=2\tlength=1.3\tthere=25\tback=30\n"
                               "path\tset\t4\tlength=2.25\n";
    const auto b = spust(skript, ven());
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_EQ(b.vystup, "path 4\npath 5\n");
    const std::string nove = readFile(ven() / "123.txt").substr(upravy.size());
    EXPECT_EQ(std::count(nove.begin(), nove.end(), '\n'), 4) << nove;
    EXPECT_EQ(nove.rfind("VYTVORENI HRANA|4|", 0), 0u) << nove;

    TOblast o;
    nacti(o, ven());
    const THrana* nova = o.Hrany->NajdiPodleID(4);
    ASSERT_NE(nova, nullptr);
    EXPECT_EQ(nova->IDUzlu1, 7);
    EXPECT_EQ(nova->IDUzlu2, 9);
    EXPECT_EQ(nova->Typ, 3);
    EXPECT_DOUBLE_EQ(nova->Delka, 2.25);
    EXPECT_EQ(nova->Tvar->VratPocet(), 0) << "a straight path";
    EXPECT_EQ(nova->Profil->VratPocet(), 0);
    const THrana* zmenena = o.Hrany->NajdiPodleID(1);
    ASSERT_NE(zmenena, nullptr);
    EXPECT_EQ(platform::cp1250ToUtf8(zmenena->Nazev), "Lesní průsek");
    EXPECT_EQ(platform::cp1250ToUtf8(zmenena->KratkaPoznamka), "kolem potoka");
    EXPECT_EQ(zmenena->Typ, 2);
    EXPECT_DOUBLE_EQ(zmenena->Delka, 1.3);
    EXPECT_EQ(zmenena->MinutyTam, 25);
    EXPECT_EQ(zmenena->MinutyZpet, 30);
    EXPECT_EQ(o.Hrany->NajdiPodleID(5)->ID, 5);

    TOblast r;
    ASSERT_NO_FATAL_FAILURE(prehrajNaPuvodni(r));
    EXPECT_EQ(polozky(r), polozky(o));

    struct Pripad {
        const char* skript;
        int kod;
        const char* hlaseni;
    };
    const Pripad pripady[] = {
        {"path\tnew\t7\t7\t0\t1\n", 1, "Cesta nemá správě zvolena krajní místa."},
        {"path\tnew\t7\t8\t0\t0\n", 1, "Cesta má nepřípustnou délku."},
        {"path\tnew\t7\t8\t0\t-2\n", 1, "Cesta má nepřípustnou délku."},
        {"path\tset\t1\tname=a|b\n", 1, "nesmí obsahovat"},
        {"path\tset\t2\tnote=x;y\n", 1, "nesmí obsahovat"},
        {"path\tset\t2\tname=x@@@y\n", 1, "nesmí obsahovat"},
        {"path\tnew\t7\t99\t0\t1\n", 2, "no place with ID '99'"},
        {"path\tset\t9\tlength=1\n", 2, "no path with ID '9'"},
        {"path\tset\t1\tcolour=red\n", 2, "unknown path field 'colour'"},
        {"path\tnew\t7\t8\t12\t1\n", 2, "kind must be a path kind 0 to 11"},
        {"path\tset\t1\tlength=abc\n", 2, "length must be a number"},
        {"path\tset\t1\tthere=-5\n", 2, "there must be whole minutes"},
        {"path\tnew\t7\t8\t0\n", 2, "FROM_ID TO_ID KIND LENGTH_KM"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.skript);
        const fs::path kam = d.path() / "odmitnuto";
        const auto c = spust(p.skript, kam);
        EXPECT_EQ(c.kod, p.kod) << c.vystup;
        EXPECT_NE(c.vystup.find(p.hlaseni), std::string::npos) << c.vystup;
        EXPECT_FALSE(fs::exists(kam)) << "something was written";
    }
}

TEST_F(Uprava, EveryCommandReplayedOnTheOriginalAreaGivesTheSavedArea)
{
    writeFile(d / "Hrad Kámen.jpg", "JPEG-bajty");
    writeFile(d / "pověst.txt", "Byl jednou jeden hrad.");
    const std::string skript = "place\tnew\tHrad Kámen\t43\t49.41\t16.42\t580\n"
                               "place\tset\t10\tnote=zřícenina\timportance=3\n"
                               "media\tadd\t10\tHrad Kámen.jpg\n"
                               "media\tadd\t7\t" + (d / "pověst.txt").string() + "\n"
                               "object\tnew\tLinie\t4\tŠkarpa u lesa\t49.3,16.3\t49.31,16.32\t49.32,16.35\n"
                               "object\tnew\tNápis\t-1\tŽďárské vrchy\t49.4,16.4\n"
                               "object\tnew\tPlocha\t3\tRybník Řeka\t49.2,16.2\t49.21,16.2\t49.21,16.21\n"
                               "object\tset\t1\tname=Velký smrkový les\tkind=3\n"
                               "object\tset\t4\tkind=2\n";
    const auto b = spust(skript, ven());
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_EQ(b.vystup, "place 10\nmedia 14\nmedia 15\nobject 4\nobject 5\nobject 6\n");

    TOblast o;
    nacti(o, ven());
    const TEntita* linie = o.Entity->NajdiPodleID(4);
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(platform::cp1250ToUtf8(linie->Nazev), "Škarpa u lesa");
    EXPECT_EQ(linie->Typ, 1);
    EXPECT_EQ(linie->Druh, 2);
    EXPECT_EQ(linie->ZobrazeniNazvu, 3);
    ASSERT_EQ(linie->Body->Body().size(), 3u);
    EXPECT_DOUBLE_EQ(linie->Body->Body()[2]->x, 16.35);
    EXPECT_DOUBLE_EQ(linie->Body->Body()[2]->y, 49.32);
    const TEntita* napis = o.Entity->NajdiPodleID(5);
    ASSERT_NE(napis, nullptr);
    EXPECT_EQ(napis->Druh, -1);
    EXPECT_EQ(napis->ZobrazeniNazvu, 0);
    EXPECT_EQ(o.Entity->NajdiPodleID(6)->ZobrazeniNazvu, 2);
    EXPECT_EQ(o.Entity->NajdiPodleID(1)->ZobrazeniNazvu, 2);
    // The media stream ends with the two files; the places show them.
    EXPECT_EQ(readFile(ven() / "123.dat"), priklad::data() + "JPEG-bajtyByl jednou jeden hrad.");
    const TUzel* hrad = o.Uzly->NajdiPodleID(10);
    ASSERT_NE(hrad, nullptr);
    ASSERT_EQ(hrad->Media->VratPocet(), 1);
    EXPECT_EQ(hrad->Media->VratPolozku(0)->ID, 14);
    EXPECT_EQ(hrad->Dulezitost, 3);
    EXPECT_TRUE(hrad->ZobrazovatVysku);
    EXPECT_EQ(o.Uzly->NajdiPodleID(7)->Media->VratPocet(), 3);

    TOblast r;
    ASSERT_NO_FATAL_FAILURE(prehrajNaPuvodni(r));
    EXPECT_EQ(polozky(r), polozky(o));
    // The replay reads the media files again from where they were attached from; the area file
    // keeps no source path.
    const auto media = [](const TOblast& a) {
        std::map<int, std::string> v;
        for (const TData* m : a.Media->Polozky())
            v[m->ID] = std::to_string(m->Pozice) + "|" + std::to_string(m->Delka) + "|" + std::to_string(m->Druh) +
                       "|" + m->Nazev + "|" + m->Text;
        return v;
    };
    EXPECT_EQ(media(r), media(o));
    ASSERT_TRUE(r.Data);
    EXPECT_EQ(std::string(r.Data->begin(), r.Data->end()), readFile(ven() / "123.dat"));
}

TEST_F(Uprava, RefusesWithTheDialogsMessageAndSavesNothing)
{
    struct Pripad {
        const char* skript;
        int kod;
        const char* hlaseni; // part of what the command writes on stderr
    };
    const Pripad pripady[] = {
        {"place\tnew\tVrch\t0\t49.3\t16.4\t10000.5\n", 1, "nepřípustnou nadmořskou výšku"},
        {"place\tnew\tVrch\t0\t49.3\t16.4\t-1000.5\n", 1, "nepřípustnou nadmořskou výšku"},
        {"place\tnew\t Vrch\t0\t49.3\t16.4\t\n", 1, "nepřípustný název"},
        {"place\tnew\tVrch\t0\t0\t16.4\t\n", 1, "nepřípustnou zeměpisnou šířku"},
        {"place\tnew\tVrch\t0\t90.5\t16.4\t\n", 1, "nepřípustnou zeměpisnou šířku"},
        {"place\tnew\tVrch\t0\t49.3\t\t\n", 1, "nepřípustnou zeměpisnou délku"},
        {"place\tnew\tVrch\t81\t49.3\t16.4\t\n", 1, "není možno do mapy"},
        {"place\tnew\tVrch\t83\t49.3\t16.4\t\n", 1, "není možno do mapy"},
        {"place\tset\t9\tkind=83\n", 1, "není možno do mapy"},
        // Texts that would cut the record or the journal line.
        {"place\tnew\tVrch|7\t0\t49.3\t16.4\t\n", 1, "nesmí obsahovat"},
        {"place\tnew\tVrch;7\t0\t49.3\t16.4\t\n", 1, "nesmí obsahovat"},
        {"place\tnew\tVrch\\7\t0\t49.3\t16.4\t\n", 1, "nesmí obsahovat"},
        {"place\tset\t9\tnote=a@@@b\n", 1, "nesmí obsahovat"},
        {"place\tset\t9\tname=a\x02z\n", 1, "nesmí obsahovat"},
        // A refusal after a good line saves nothing either.
        {"place\tnew\tVrch\t0\t49.3\t16.4\t\nplace\tset\t7\tlat=-91\n", 1, "nepřípustnou zeměpisnou šířku"},
        // Lines that are no command.
        {"shout\tnew\n", 2, "skript.txt:1: unknown command 'shout'"},
        {"place\tnew\tVrch\t0\t49.3\n", 2, "NAME KIND LAT LON HEIGHT"},
        {"place\tnew\tVrch\t97\t49.3\t16.4\t\n", 2, "kind must be"},
        {"place\tnew\tVrch\t0\tsever\t16.4\t\n", 2, "lat must be a number"},
        {"\nplace\tset\t99\tname=X\n", 2, "skript.txt:2: no place with ID '99'"},
        {"place\tset\t9\tcolour=red\n", 2, "unknown place field 'colour'"},
        {"place\tset\t9\timportance=6\n", 2, "importance must be 1 to 5"},
        {"object\tnew\tKruh\t0\tX\t49.3,16.3\n", 2, "unknown object type 'Kruh'"},
        {"object\tnew\tLinie\t15\tX\t49.3,16.3\n", 2, "kind must be 0 to 14"},
        {"object\tnew\tLinie\t1\tX\t49.3;16.3\n", 2, "a point reads LAT,LON"},
        {"object\tnew\tLinie\t1\tX|Y\t49.3,16.3\n", 1, "nesmí obsahovat"},
        {"object\tset\t2\tname=a@@@b\n", 1, "nesmí obsahovat"},
        {"object\tset\t9\tname=X\n", 2, "no object with ID '9'"},
        // A name the area's media already have, also a photo's name + ".jpg".
        {"media\tadd\t7\tpopis.txt\n", 1, "Přejete si nahradit médium popis.txt?"},
        {"media\tadd\t7\tfoto12.jpg\n", 1, "Přejete si nahradit médium foto12.jpg?"},
        {"media\tadd\t7\ta;b.txt\n", 1, "Název média nesmí"},
        {"media\tadd\t7\tchybi.txt\n", 1, "chybi.txt"},
        {"media\tadd\t7\tobrazek.png\n", 2, "a media file is"},
        {"media\tadd\t99\tnovy.txt\n", 2, "no place with ID '99'"},
    };
    for (const char* f : {"popis.txt", "foto12.jpg", "a;b.txt", "obrazek.png", "novy.txt"})
        writeFile(d / f, "x");
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.skript);
        const auto b = spust(p.skript, ven());
        EXPECT_EQ(b.kod, p.kod) << b.vystup;
        EXPECT_NE(b.vystup.find(p.hlaseni), std::string::npos) << b.vystup;
        EXPECT_FALSE(fs::exists(ven())) << "something was written";
    }
}

TEST_F(Uprava, RefusesAnOutFolderHoldingTheAreasFilesAndWrongArguments)
{
    for (const char* p : {"123.obl", "123.dat", "123.trt", "123.txt"}) {
        SCOPED_TRACE(p);
        const fs::path kam = d.path() / (std::string("plna-") + p);
        fs::create_directories(kam);
        writeFile(kam / p, "jine");
        const auto b = spust("place\tnew\tVrch\t0\t49.3\t16.4\t\n", kam);
        EXPECT_EQ(b.kod, 2) << b.vystup;
        EXPECT_EQ(readFile(kam / p), "jine");
        EXPECT_EQ(std::distance(fs::directory_iterator(kam), fs::directory_iterator()), 1);
    }
    // Another area's files do not stand in the way.
    fs::create_directories(ven());
    writeFile(ven() / "124.obl", "jina oblast");
    EXPECT_EQ(spust("place\tnew\tVrch\t0\t49.3\t16.4\t\n", ven()).kod, 0);

    writeFile(d / "s.txt", "");
    EXPECT_EQ(testsupport::SpustNastroj("edit", mapy().string() + " 123 " + (d / "s.txt").string(), true).kod, 2);
    EXPECT_EQ(testsupport::SpustNastroj("edit", mapy().string() + " 12a " + (d / "s.txt").string() + " " +
                                                    (d / "x").string(), true).kod, 2);
    EXPECT_EQ(testsupport::SpustNastroj("edit", mapy().string() + " 123 " + (d / "chybi.txt").string() + " " +
                                                    (d / "x").string(), true).kod, 2);
    // An area that is not there cannot be read.
    EXPECT_EQ(testsupport::SpustNastroj("edit", mapy().string() + " 125 " + (d / "s.txt").string() + " " +
                                                    (d / "x").string(), true).kod, 1);
    EXPECT_FALSE(fs::exists(d / "x"));
}

} // namespace

// Splits, deletes, copies, pastes, undos and redos, as the editing mode's commands run them.
TEST_F(Uprava, EditingCommandsLeaveAnEditFileThatGivesTheSavedAreaAndUndoAllGivesTheOriginal)
{
    // No stored routes to ask about.
    fs::remove(mapy() / "123.trt");
    const std::string skript = "split\t3\tnew\tNové Dvory\t49.2\t16.4\n"
                               "split\t1\tnew\tPod lesem\t49.3\t16.5\t0.5\n"
                               "copy\tpath\t2\n"
                               "paste\n"
                               "delete\tpath\t6\n"
                               "undo\n"
                               "redo\n"
                               "copy\tobject\t1\n"
                               "paste\n"
                               "delete\tobject\t2\n"
                               "delete\tplace\t10\n"
                               "undo\n"
                               "redo\n"
                               "place\tnew\tStřed\t0\t49.3125\t16.625\t500\n"
                               "split\t2\t12\n"
                               // A pasted place lies exactly over the copied one; it comes last,
                               // since path lines name their ends by position.
                               "copy\tplace\t9\n"
                               "paste\n"
                               "delete\tplace\t13\n"
                               "undo\n";
    const auto b = spust(skript, ven());
    ASSERT_EQ(b.kod, 0) << b.vystup;
    EXPECT_EQ(b.vystup, "place 10\npath 4\nplace 11\npath 5\npath 6\nobject 4\nplace 12\npath 6\nplace 13\n");

    TOblast o;
    nacti(o, ven());
    // Path 3 (2.5 km) split at Nové Dvory, then joined again when the place went.
    EXPECT_EQ(o.Uzly->NajdiPodleID(10), nullptr);
    EXPECT_EQ(o.Hrany->NajdiPodleID(4), nullptr);
    const THrana* h3 = o.Hrany->NajdiPodleID(3);
    ASSERT_NE(h3, nullptr);
    EXPECT_DOUBLE_EQ(h3->Delka, 2.5);
    // Path 1 (1.25 km) split 0.5 km from Babice at Pod lesem.
    const THrana* h1 = o.Hrany->NajdiPodleID(1);
    ASSERT_NE(h1, nullptr);
    EXPECT_DOUBLE_EQ(h1->Delka, 0.5);
    EXPECT_EQ(platform::cp1250ToUtf8(h1->Uzel2->Nazev), "Pod lesem");
    EXPECT_EQ(h1->Uzel2->Druh, 21);
    EXPECT_DOUBLE_EQ(o.Hrany->NajdiPodleID(5)->Delka, 0.75);
    // The pasted place stayed and the pasted object is there; the pasted path went again, and
    // the split below gave its ID, the highest + 1, to the rest of path 2.
    ASSERT_NE(o.Uzly->NajdiPodleID(13), nullptr);
    EXPECT_EQ(o.Entity->NajdiPodleID(2), nullptr);
    ASSERT_NE(o.Entity->NajdiPodleID(4), nullptr);
    EXPECT_EQ(o.Entity->NajdiPodleID(4)->Nazev, o.Entity->NajdiPodleID(1)->Nazev);
    // Path 2 (0.875 km, 12 and 9 minutes) split half way at Střed.
    const THrana* h2 = o.Hrany->NajdiPodleID(2);
    const THrana* h7 = o.Hrany->NajdiPodleID(6);
    ASSERT_NE(h7, nullptr);
    EXPECT_NEAR(h2->Delka, 0.4375, 0.001);
    EXPECT_NEAR(h2->Delka + h7->Delka, 0.875, 1e-9);
    EXPECT_EQ(h2->MinutyTam + h7->MinutyTam, 12);
    EXPECT_EQ(h2->Uzel2, h7->Uzel1);
    EXPECT_EQ(h7->Uzel1->ID, 12);

    TOblast r;
    ASSERT_NO_FATAL_FAILURE(prehrajNaPuvodni(r));
    EXPECT_EQ(polozky(r), polozky(o));

    // The same script with every step undone gives the original area (and saves nothing new).
    std::string zpet = skript;
    for (int i = 0; i < 40; ++i)
        zpet += "undo\n";
    fs::remove_all(ven());
    const auto c = spust(zpet, ven());
    ASSERT_EQ(c.kod, 0) << c.vystup;
    TOblast puvodni, vraceno;
    nacti(puvodni, mapy());
    nacti(vraceno, ven());
    EXPECT_EQ(polozky(vraceno), polozky(puvodni));
}

TEST_F(Uprava, EditingCommandsRefuseWhatTheirDialogsRefuse)
{
    fs::remove(mapy() / "123.trt");
    struct Pripad {
        const char* skript;
        int kod;
        const char* zprava;
    } pripady[] = {
        // 2.5 km is the path's whole length.
        {"split\t3\tnew\tKonec\t49.2\t16.4\t2.5\n", 1, "Překročena délka cesty"},
        // Place 8 is an end of path 1; place 9 is joined to its end 7 by path 3.
        {"split\t1\t8\n", 1, "cannot be split at place 8"},
        {"split\t1\t9\n", 1, "cannot be split at place 9"},
        {"split\t1\tnew\t Mezera\t49.3\t16.5\n", 1, "nepřípustný název"},
        {"split\t99\t8\n", 2, "no path 99"},
        {"delete\tplanet\t1\n", 2, "delete takes place, path or object"},
        {"undo\tvse\n", 2, "undo takes nothing"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.skript);
        fs::remove_all(ven());
        const auto b = spust(p.skript, ven());
        EXPECT_EQ(b.kod, p.kod);
        EXPECT_NE(b.vystup.find(p.zprava), std::string::npos) << b.vystup;
        EXPECT_FALSE(fs::exists(ven() / "123.obl"));
    }
    // With nothing to undo or redo (no edit file replayed) the commands do nothing, as the
    // disabled items.
    fs::remove(mapy() / "123.txt");
    fs::remove_all(ven());
    const auto b = spust("undo\nredo\n", ven());
    ASSERT_EQ(b.kod, 0) << b.vystup;
    TOblast puvodni, ulozena;
    nacti(puvodni, mapy());
    nacti(ulozena, ven());
    EXPECT_EQ(polozky(ulozena), polozky(puvodni));
}
