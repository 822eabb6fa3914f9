// Tests of the place readers over small files written here: the places they make from
// OziExplorer waypoints, GPX waypoints and KML placemarks, the numbering, the defaults and
// which height wins, and the journal line and list row of each place.
#include "gps/ImportMist.h"

#include <gtest/gtest.h>

#include "model/NazvyKonstant.h"
#include "model/Uzel.h"
#include "platform/Cisla.h"
#include "platform/Zip.h"
#include "tests/support/TestSupport.h"

namespace {

// Each place as "ID kind importance height lat lon [name] [note] switches", one a line.
std::string vypis(TUkazateleNaUzly& mista)
{
    // The walk uses the list's own cursor: VratPrvni sets it and VratDalsi moves it until null, so
    // two walks of one list must not be nested. The two digits closing a line are ZobrazovatVysku
    // and Priznak10; in the table they come out as 11 for kind 2 and as 00 for the other kinds.
    std::string s;
    for (TUzel* u = mista.VratPrvni(); u; u = mista.VratDalsi())
        s += std::to_string(u->ID) + " " + std::to_string(u->Druh) + " " + std::to_string(u->Dulezitost) + " " +
             platform::formatGeneral(u->Vyska) + " " + platform::formatGeneral(u->ZemSirka) + " " +
             platform::formatGeneral(u->ZemDelka) + " [" + u->Nazev + "] [" + u->Text + "] " +
             (u->ZobrazovatVysku ? "1" : "0") + (u->Priznak10 ? "1" : "0") + "\n";
    return s;
}

// Four lines stand before the first waypoint, so the lines made by wpt() begin at the fifth.
const std::string wptHlava = "OziExplorer Waypoint File Version 1.1\r\nWGS 84\r\nReserved 2\r\nReserved 3\r\n";

// An OziExplorer waypoint line with the given name, position, description and altitude (feet).
std::string wpt(const std::string& nazev, const char* sirka, const char* delka, const std::string& popis, const char* stopy)
{
    // The reader picks its values by position: name in field 2, latitude 3, longitude 4,
    // description 11, altitude 15. A plain comma inside a name or description would shift every
    // field after it, so the callers write byte 0xD1 there, and "512", 0xD1, "5" reads back as
    // 512.5.
    return std::string("1,") + nazev + "," + sirka + "," + delka + ",40000.0,0,1,3,0,65535," + popis +
           ",0,0,0," + stopy + ",6,0,17\r\n";
}

using TCtecka = TVysledekImportu (*)(TUkazateleNaUzly&, const std::filesystem::path&, const TVychoziMisto&,
                                     const TVystupImportuMist&, const TNazvyKonstant&);

void smaz(TUkazateleNaUzly& mista)
{
    mista.SmazVse();
}

} // namespace

TEST(ImportMist, ReadersMakeThePlacesOfTheTable)
{
    struct {
        const char* nazev;
        // The readers share one signature, so a row picks its reader by address and the loop
        // treats the formats alike.
        TCtecka ctecka;
        const char* pripona;
        std::string obsah;
        // Holds kind, name, note and height text. Kind -1 means no choice: WPT then keeps 21,
        // while GPX and KML give 0. A filled height text wins over the file's height in GPX and
        // KML, but in WPT it steps in for an altitude of -777.
        TVychoziMisto vychozi;
        // In the first row the words of the description win: hrad gives kind 12 over the default
        // 40, n= replaces Pole, and v= beats both the 1000 ft altitude and the default 400.
        // Elsewhere 1000 ft is 304.8 m, so 305, and a KML placemark without a description takes
        // the one read last, which is why Bez shows [d].
        std::string vypis;
    } const pripady[] = {
        {"WPT words: a kind by its beginning, importance, name and a height with a comma (byte 209)", &NactiMistaZWpt,
         ".wpt", wptHlava + wpt("Pole", "49.5", "16.25", "hrad;3;n=Sp\xECl" "berk;v=512\xD1" "5;p=Pozor", "1000"),
         {40, "Def", "Pozn", "400"}, "0 12 3 512.5 49.5 16.25 [Sp\xECl" "berk] [Pozor] 00\n"},
        {"WPT: altitude 1000 ft gives 305 m; -777 takes the default height; no kind word takes the dialog's kind",
         &NactiMistaZWpt, ".wpt",
         wptHlava + wpt("A\xD1" "B  ", "49", "16", "", "1000") + wpt("", "49.1", "16.1", "", "-777") +
             wpt("C", "49.2", "16.2", "2", "-777"),
         {2, "Def", "Pozn", "400.4"},
         "0 2 5 305 49 16 [A,B] [Pozn] 11\n1 2 5 400 49.1 16.1 [Def] [Pozn] 11\n2 2 2 400 49.2 16.2 [C] [Pozn] 11\n"},
        {"WPT without a dialog kind keeps kind 21; an empty last line makes nothing", &NactiMistaZWpt, ".wpt",
         wptHlava + wpt("D", "1", "2", "neznamy", "-777") + "\r\n", {-1, "", "", ""}, "0 21 5 0 1 2 [D] [] 00\n"},
        {"GPX: the default height wins over ele; without one ele is rounded; texts from UTF-8", &NactiMistaZGpx, ".gpx",
         "<gpx><wpt lat=\"49.1234567\" lon=\"16\"><ele>250</ele><name>Kl\xC3\xA1\xC5\xA1ter</name><cmt>c</cmt></wpt>"
         "<wpt lat=\"1\" lon=\"2\"></wpt></gpx>",
         {5, "Def", "Pozn", "300"}, "0 5 5 300 49.123457 16 [Kl\xE1\x9Ater] [c] 00\n1 5 5 300 1 2 [Def] [Pozn] 00\n"},
        {"GPX: no default height, ele 250.5 gives 251", &NactiMistaZGpx, ".gpx",
         "<gpx><wpt lat=\"1\" lon=\"2\"><ele>250.5</ele></wpt></gpx>", {-1, "", "", ""}, "0 0 5 251 1 2 [] [] 00\n"},
        {"KML: a point of a placemark of the document, the default height winning over the altitude", &NactiMistaZKml,
         ".kml",
         "<kml><Document><name>Doc</name><Placemark><name>Vrch</name><description>d</description><Point><coordinates>"
         "16.5,49.25,612.4</coordinates></Point></Placemark><Placemark><name>Bez</name><Point><coordinates>1,2,3"
         "</coordinates></Point></Placemark></Document></kml>",
         {-1, "", "", ""}, "0 0 5 612 49.25 16.5 [Vrch] [d] 00\n1 0 5 3 2 1 [Bez] [d] 00\n"},
        {"GPX and KML names and comments decode the entities our writers write", &NactiMistaZGpx, ".gpx",
         "<gpx><wpt lat=\"1\" lon=\"2\"><name>A &amp; B &lt;x&gt;</name><cmt>&quot;q&quot; &apos;a&apos; &#x10D;</cmt>"
         "</wpt></gpx>",
         {-1, "", "", ""}, "0 0 5 0 1 2 [A & B <x>] [\"q\" 'a' \xE8] 00\n"},
        {"KML names decode entities", &NactiMistaZKml, ".kml",
         "<kml><Document><Placemark><name>A &amp; B</name><description>&lt;d&gt;</description><Point><coordinates>"
         "1,2,3</coordinates></Point></Placemark></Document></kml>",
         {-1, "", "", ""}, "0 0 5 3 2 1 [A & B] [<d>] 00\n"},
        {"KML with a default height", &NactiMistaZKml, ".kml",
         "<kml><Document><Placemark><Point><coordinates>16.5,49.25,612</coordinates></Point></Placemark></Document></kml>",
         {3, "Def", "Pozn", "100"}, "0 3 5 100 49.25 16.5 [Def] [Pozn] 00\n"},
    };
    testsupport::ScratchDir d;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Rows with the same extension write to the same path, so each file must be read before
        // the next row replaces it.
        const auto soubor = d / (std::string("f") + p.pripona);
        testsupport::writeFile(soubor, p.obsah);
        // A new list for each row makes the IDs start at 0 again, as the expected texts assume.
        TUkazateleNaUzly mista;
        std::vector<std::string> zurnal;
        std::vector<platform::TRadek> radky;
        const TVysledekImportu r = p.ctecka(mista, soubor, p.vychozi, {&zurnal, &radky}, TNazvyKonstant::Vestavene());
        EXPECT_TRUE(r.Ok()) << r.Chyba;
        EXPECT_EQ(vypis(mista), p.vypis);
        // One journal line and one row per place.
        ASSERT_EQ(zurnal.size(), static_cast<std::size_t>(mista.VratPocet()));
        EXPECT_EQ(radky.size(), zurnal.size());
        TUzel* u = mista.VratPrvni();
        // The list cursor and the index advance together; the equal counts asserted above keep u
        // from running out before the journal does.
        for (std::size_t i = 0; i < zurnal.size(); ++i, u = mista.VratDalsi()) {
            // PrevedNaText is called after the import, so the journal line must describe the place
            // in its finished state, with the defaults already applied.
            EXPECT_EQ(zurnal[i], "VYTVORENI " + u->PrevedNaText());
            // Pointer equality: the row must lead to the very place in the list, not to an equal
            // copy.
            EXPECT_EQ(radky[i].Data, u);
        }
        smaz(mista);
    }
}

TEST(ImportMist, ASecondFileIsNumberedAfterTheFirstAndErrorsKeepWhatCameBefore)
{
    testsupport::ScratchDir d;
    testsupport::writeFile(d / "a.wpt", wptHlava + wpt("A", "1", "2", "", "-777") + wpt("B", "3", "4", "", "-777"));
    testsupport::writeFile(d / "b.gpx", "<gpx><wpt lat=\"5\" lon=\"6\"></wpt><wpt lat=\"x\" lon=\"6\"></wpt></gpx>");
    TUkazateleNaUzly mista;
    // The place dialog gives no journal and no list.
    EXPECT_TRUE(NactiMistaZWpt(mista, d / "a.wpt", {}, {}, TNazvyKonstant::Vestavene()).Ok());
    // The same list goes into the second reader, which must add to it: A and B hold IDs 0 and 1,
    // so the first GPX point gets 2.
    const TVysledekImportu r = NactiMistaZGpx(mista, d / "b.gpx", {}, {}, TNazvyKonstant::Vestavene());
    EXPECT_EQ(r.Chyba, "'x' is not a valid floating point value");
    // The point with latitude x leaves no half-made place behind. With empty defaults, WPT gives
    // kind 21 and GPX kind 0, and an altitude of -777 gives height 0.
    EXPECT_EQ(vypis(mista), "0 21 5 0 1 2 [A] [] 00\n1 21 5 0 3 4 [B] [] 00\n2 0 5 0 5 6 [] [] 00\n");
    // A file that cannot be opened is told apart by Otevreno, and the three places already in the
    // list stay.
    EXPECT_FALSE(NactiMistaZKml(mista, d / "none.kml", {}, {}, TNazvyKonstant::Vestavene()).Otevreno);
    EXPECT_EQ(mista.VratPocet(), 3);
    smaz(mista);
}

TEST(ImportMist, AKmzArchiveGivesThePlacesOfItsDocKml)
{
    testsupport::ScratchDir d;
    std::string chyba;
    // An assertion, because without the archive the reader checks below would say nothing.
    ASSERT_TRUE(platform::zapisZip(d / "a.kmz",
                                   {{"doc.kml", "<kml><Document><Placemark><name>V</name><Point><coordinates>16,49,500"
                                                "</coordinates></Point></Placemark></Document></kml>"}},
                                   chyba));
    TUkazateleNaUzly mista;
    std::vector<std::string> zurnal;
    std::vector<platform::TRadek> radky;
    EXPECT_TRUE(NactiMistaZKmz(mista, d / "a.kmz", {}, {&zurnal, &radky}, TNazvyKonstant::Vestavene()).Ok());
    EXPECT_EQ(vypis(mista), "0 0 5 500 49 16 [V] [] 00\n");
    EXPECT_EQ(zurnal.size(), 1u);
    mista.SmazVse();

    // A doc.kml unpacking far beyond its archive is not unpacked into memory.
    ASSERT_TRUE(platform::zapisZip(d / "b.kmz", {{"doc.kml", "<kml>" + std::string(20u << 20, ' ') + "</kml>"}}, chyba));
    // The member is about 20 MiB of blanks, which pack into a very small archive, so the size of
    // the archive alone would not give the limit away.
    const TVysledekImportu r = NactiMistaZKmz(mista, d / "b.kmz", {}, {&zurnal, &radky}, TNazvyKonstant::Vestavene());
    // The archive itself opens, so the refusal has to come through Chyba and not through Otevreno.
    EXPECT_TRUE(r.Otevreno);
    EXPECT_NE(r.Chyba.find("too large"), std::string::npos) << r.Chyba;
}
