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
