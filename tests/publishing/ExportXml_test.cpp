// Tests of the XML route description: a golden file, the file names, escaping, the walk over
// places and paths, the statistics rows and the media files written beside it.
#include "publishing/ExportXml.h"

#include <gtest/gtest.h>

#include "model/Data.h"
#include "model/NazvyKonstant.h"
#include "model/Oblast.h"
#include "platform/Kodovani.h"
#include "tests/route/GrafTras.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// The expected texts are looked up in the same built-in tables that are passed to the export, so a
// reworded name does not break the golden file; only the index chosen for each element is tested.
const TNazvyKonstant& nazvy() { return TNazvyKonstant::Vestavene(); }

// The caption becomes the row's name and its first sub-item the value, the two parts the export
// writes as `nazev` and `hodnota`.
platform::TRadek radek(const std::string& nazev, const std::string& hodnota)
{
    platform::TRadek r;
    r.Caption = nazev;
    r.PridejSubItem(hodnota);
    return r;
}

// Rows as the statistics list holds them: the length, `druhu` kinds of path, the nine last rows.
std::vector<platform::TRadek> statistika(int druhu)
{
    // The list has 1 + druhu + 9 rows, so statistika(0) gives ten and statistika(1) eleven.
    // Accented letters are single windows-1250 bytes, the encoding the description declares.
    std::vector<platform::TRadek> v{radek("D\xE9lka trasy", "1.25 km")};
    for (int i = 0; i < druhu; ++i)
        v.push_back(radek("Druh " + std::to_string(i), std::to_string(i) + " km"));
    // Counting down puts R1 in the last row. The golden file expects v1 in the first statistics
    // element and v9 in the ninth, so the fixed rows are matched from the end, however many kinds
    // of path stand before them.
    for (int i = 9; i >= 1; --i)
        v.push_back(radek("R" + std::to_string(i), "v" + std::to_string(i)));
    return v;
}

// A route of two places joined by one path, with media on the first place only. The order of the
// members matters: `g` must be constructed before `a`, `b` and `h`, whose initializers call it.
struct TDvojice {
    graftras::Graf g;
    TOblast oblast;
    TUzel* a = g.Misto(1, "Chata", 523);
    TUzel* b = g.Misto(2, "Sedlo", 480);
    // The heights run 523, 530, 480 over 1.25 km, which gives the 7 m climbed and 50 m descended
    // in the golden file.
    THrana* h = g.Cesta(5, a, b, 1.25, {{0, 523}, {0.5, 530}, {1.25, 480}});
    std::unique_ptr<TTrasa> t;
    std::vector<std::unique_ptr<TData>> media;

    TDvojice()
    {
        // Only this place gets a kind. The other is expected under name 0 and without a
        // `typ_mista_img` element, so both forms are covered.
        a->Druh = 7;
        // Notes are stored in lower case here and expected with a capital first letter, "Studna"
        // and, for the path, "Kamenita".
        a->KratkaPoznamka = "studna";
        h->Typ = 3;
        h->ZnaceniLyze = 2;
        h->SeznamLyze.Pridej(2);
        h->CislaTras = "0001 0002";
        h->KratkaPoznamka = "kamenita";
        t = graftras::Trasa(a, {{h, b}});
        t->Nazev = "Hory & doly <2>";
        t->Text = "&jaro";
        t->Narocnost = 2;
        t->TypKola = 1;
        oblast.Data = std::make_unique<TProudDat>();
        // The stream is 25 bytes: "JPEGDATA" at 0 to 7 and "text of the place", 17 bytes, from 8.
        // The positions and lengths below cut it into these two files.
        const std::string bajty = "JPEGDATAtext of the place";
        oblast.Data->assign(bajty.begin(), bajty.end());
        // Kind 4 is listed among the photos and kind 2 among the texts. The stored Windows path
        // must shrink to its last part, and the quotes and the ampersand in the note must be
        // escaped.
        pridej(4, "C:\\fotky\\zima.jpg", "Zima \"&\" sn\xEDh", 0, 8);
        pridej(2, "info.txt", "", 8, 17);
        // The name ".." leaves no file name after trimming, so this item appears neither in the
        // description nor on disk.
        pridej(4, "..", "skipped", 0, 8);
        pridej(1, "leto.jpg", "a summer photo is not exported", 0, 8);
    }
    // `pozice` and `delka` select the item's bytes in the stream of `oblast`.
    void pridej(int druh, const std::string& nazev, const std::string& text, int pozice, int delka)
    {
        auto d = std::make_unique<TData>();
        d->Druh = druh;
        d->Nazev = nazev;
        d->Text = text;
        d->Pozice = pozice;
        d->Delka = delka;
        // The place's list gets the raw pointer while `media` keeps the ownership. This has to
        // come before the move, which leaves `d` null; the object's address does not change.
        a->Media->Pridej(d.get());
        media.push_back(std::move(d));
    }
};

} // namespace

TEST(ExportXml, TheDescriptionOfARouteAsAGoldenFile)
{
    TDvojice d;
    TVolbyXml volby;
    // With automatic names off, the places appear under their stored names, "Chata" and "Sedlo".
    volby.AutoNazev = false;
    const std::string xml = XmlTrasy(SouboryXml("/tmp/Trasa.XML"), *d.t, statistika(1), nazvy(), volby);
    const auto& n = nazvy();
    const std::string ocekavany =
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
        "<data>\r\n"
        "  <nazev>Hory &amp; doly &lt;2&gt;</nazev>\r\n"
        "  <narocnost>" + n.NazevNarocnostiTrasy[2] + "</narocnost>\r\n"
        "  <typ>" + n.NazevTypuTrasy[1] + "</typ>\r\n"
        "  <poznamka>&amp;jaro</poznamka>\r\n"
        "  <vyskovy_profil>Trasa-profil.jpg</vyskovy_profil>\r\n"
        "  <mapa>Trasa-mapa.jpg</mapa>\r\n"
        "  <trasa>\r\n"
        "    <misto>\r\n"
        "      <nazev_mista>Chata</nazev_mista>\r\n"
        "      <typ_mista>" + n.NazevTypuMista[7] + "</typ_mista>\r\n"
        "      <typ_mista_img>misto7.gif</typ_mista_img>\r\n"
        "      <vyska>523 m n.m.</vyska>\r\n"
        "      <zemepisna_sirka>49.010000N</zemepisna_sirka>\r\n"
        "      <zemepisna_delka>18.010000E</zemepisna_delka>\r\n"
        "      <poznamka_k_mistu>Studna</poznamka_k_mistu>\r\n"
        "      <fotky>\r\n"
        "        <fotka>\r\n"
        "          <soubor_fotky>zima.jpg</soubor_fotky>\r\n"
        "          <poznamka_fotky>Zima &quot;&amp;&quot; sn\xEDh</poznamka_fotky>\r\n"
        "        </fotka>\r\n"
        "      </fotky>\r\n"
        "      <texty>\r\n"
        "        <text>\r\n"
        "          <soubor_textu>info.txt</soubor_textu>\r\n"
        "          <poznamka_textu></poznamka_textu>\r\n"
        "        </text>\r\n"
        "      </texty>\r\n"
        "    </misto>\r\n"
        "    <cesta>\r\n"
        "      <delka_useku>1.25</delka_useku>\r\n"
        "      <typ_cesty>" + n.NazevTypuCesty[3] + "</typ_cesty>\r\n"
        "      <typ_cesty_img>cesta3.gif</typ_cesty_img>\r\n"
        "      <z1>" + n.NazevZnaceniLyze[2] + "</z1>\r\n"
        "      <z1_img>bezky2.gif</z1_img>\r\n"
        "      <z2>" + n.NazevZnaceniPesi[0] + "</z2>\r\n"
        "      <oznaceni>0001 0002</oznaceni>\r\n"
        "      <poznamka_k_ceste>Kamenita</poznamka_k_ceste>\r\n"
        "      <vzdalenost>1.25 km</vzdalenost>\r\n"
        "      <sjeto>50 m</sjeto>\r\n"
        "      <nastoupano>7 m</nastoupano>\r\n"
        "    </cesta>\r\n"
        "    <misto>\r\n"
        "      <nazev_mista>Sedlo</nazev_mista>\r\n"
        "      <typ_mista>" + n.NazevTypuMista[0] + "</typ_mista>\r\n"
        "      <vyska>480 m n.m.</vyska>\r\n"
        "      <zemepisna_sirka>49.020000N</zemepisna_sirka>\r\n"
        "      <zemepisna_delka>18.020000E</zemepisna_delka>\r\n"
        "      <poznamka_k_mistu></poznamka_k_mistu>\r\n"
        "    </misto>\r\n"
        "  </trasa>\r\n"
        "  <statistika>\r\n"
        "    <max_sklon_z_kopce>v1</max_sklon_z_kopce>\r\n"
        "    <max_sklon_do_kopce>v2</max_sklon_do_kopce>\r\n"
        "    <celkem_sjeto>v3</celkem_sjeto>\r\n"
        "    <celkem_nastoupano>v4</celkem_nastoupano>\r\n"
        "    <prevyseni>v5</prevyseni>\r\n"
        "    <min_vyska>v6</min_vyska>\r\n"
        "    <max_vyska>v7</max_vyska>\r\n"
        "    <klesani_v_useku>v8</klesani_v_useku>\r\n"
        "    <stoupani_v_useku>v9</stoupani_v_useku>\r\n"
        "    <delka_trasy>1.25 km</delka_trasy>\r\n"
        "    <druhy_cest>\r\n"
        "      <druh_cesty>\r\n"
        "        <nazev>Druh 0</nazev>\r\n"
        "        <hodnota>0 km</hodnota>\r\n"
        "      </druh_cesty>\r\n"
        "    </druhy_cest>\r\n"
        "  </statistika>\r\n"
        "</data>";
    EXPECT_EQ(xml, ocekavany);
    // An empty table entry would let the golden text match with an empty place type, so the entry
    // used must hold a name.
    ASSERT_FALSE(n.NazevTypuMista[7].empty());

    // Automatic names take the itinerary text of the place between its paths.
    volby.AutoNazev = true;
    // The first place has no path before it, hence the null, and `h` after it.
    const std::string auto_ = XmlTrasy(SouboryXml("/tmp/t.xml"), *d.t, statistika(1), nazvy(), volby);
    EXPECT_NE(auto_.find("<nazev_mista>" + d.a->VratTextItinerare(nullptr, d.h, nazvy()) + "</nazev_mista>"),
              std::string::npos);
}

TEST(ExportXml, OnePlaceTenRowsAndTheTotalTimeRow)
{
    graftras::Graf g;
    TUzel* a = g.Misto(1, "Samota", 300);
    auto t = graftras::Trasa(a, {});
    const std::string xml = XmlTrasy(SouboryXml("x.xml"), *t, statistika(0), nazvy(), TVolbyXml{});
    EXPECT_EQ(std::count(xml.begin(), xml.end(), '\n'), std::count(xml.begin(), xml.end(), '\r'));
    EXPECT_NE(xml.find("    <misto>\r\n"), std::string::npos);
    EXPECT_EQ(xml.find("<cesta>"), std::string::npos) << "one place, no path";
    // The list element is still written, with nothing between its tags.
    EXPECT_NE(xml.find("    <druhy_cest>\r\n    </druhy_cest>\r\n"), std::string::npos) << "ten rows: empty";
    // The last nine characters are the line break and the closing tag, so no line break follows
    // the end of the document.
    EXPECT_EQ(xml.substr(xml.size() - 9), "\r\n</data>");

    // With the total time as row 1 it is the first kind of path listed.
    std::vector<platform::TRadek> s = statistika(2);
    // The "a" is written as \x61 because a plain one after \xE8 would be read as another hex digit
    // of that escape.
    s[1] = radek("Celkov\xFD \xE8\x61s", "1:30");
    const std::string x2 = XmlTrasy(SouboryXml("x.xml"), *t, s, nazvy(), TVolbyXml{});
    const std::size_t i = x2.find("<druh_cesty>");
    ASSERT_NE(i, std::string::npos);
    // Ninety characters end inside the closing tag of the first entry, so a match cannot come from
    // the second one.
    EXPECT_EQ(x2.substr(i, 90).find("<nazev>Celkov\xFD \xE8\x61s</nazev>") != std::string::npos, true) << x2.substr(i, 90);
}

TEST(ExportXml, FileNamesOfTheDescriptionAndItsPictures)
{
    // An .xml ending counts in either case and is kept as typed; after anything else, even .txt,
    // .xml is added. The base name loses just that last ending, so "/d/.xml" has an empty base and
    // its profile picture is "-profil.jpg".
    const struct {
        const char* zvoleny;
        const char* xml;
        const char* zaklad;
    } pripady[] = {{"/d/Trasa.XML", "/d/Trasa.XML", "Trasa"},
                   {"/d/trasa", "/d/trasa.xml", "trasa"},
                   {"/d/a.xml.txt", "/d/a.xml.txt.xml", "a.xml.txt"},
                   {"/d/.xml", "/d/.xml", ""}};
    for (const auto& p : pripady) {
        const TSouboryXml s = SouboryXml(p.zvoleny);
        EXPECT_EQ(s.Xml, fs::path(p.xml));
        EXPECT_EQ(s.Zaklad, p.zaklad);
        EXPECT_EQ(s.Profil(), fs::path("/d") / (std::string(p.zaklad) + "-profil.jpg"));
        EXPECT_EQ(s.Mapa(), fs::path("/d") / (std::string(p.zaklad) + "-mapa.jpg"));
    }
    // Both slashes separate folders, and only the last part is kept. When that part is empty, "."
    // or "..", the result is empty, which marks an item without a usable name.
    const struct {
        const char* ulozeny;
        const char* soubor;
    } jmena[] = {{"zima.jpg", "zima.jpg"}, {"C:\\a\\b.jpg", "b.jpg"}, {"../../etc/x", "x"},
                 {"a/..", ""}, {".", ""}, {"", ""}, {"dir\\", ""}};
    for (const auto& j : jmena)
        EXPECT_EQ(JmenoSouboruMedia(j.ulozeny), j.soubor) << j.ulozeny;
}

TEST(ExportXml, MediaFilesAreWrittenBesideTheDescription)
{
    TDvojice d;
    testsupport::ScratchDir dir;
    std::string chyba;
    ASSERT_TRUE(UlozXml(SouboryXml(dir / "v"), *d.t, d.oblast, statistika(0), nazvy(), TVolbyXml{}, chyba)) << chyba;
    EXPECT_EQ(testsupport::readFile(dir / "zima.jpg"), "JPEGDATA");
    EXPECT_EQ(testsupport::readFile(dir / "info.txt"), "text of the place");
    EXPECT_EQ(testsupport::readFile(dir / "v.xml"), XmlTrasy(SouboryXml(dir / "v"), *d.t, statistika(0), nazvy(), TVolbyXml{}));
    EXPECT_FALSE(fs::exists(dir / "leto.jpg"));
    // The three files are v.xml, zima.jpg and info.txt.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);

    // A media item whose bytes lie outside the stream ends the export before the description.
    d.media[1]->Delka = 1000;
    // A new folder is needed because the first one already holds a v.xml from the successful
    // export.
    testsupport::ScratchDir dir2;
    EXPECT_FALSE(UlozXml(SouboryXml(dir2 / "v"), *d.t, d.oblast, statistika(0), nazvy(), TVolbyXml{}, chyba));
    EXPECT_NE(chyba.find("info.txt"), std::string::npos) << chyba;
    EXPECT_FALSE(fs::exists(dir2 / "v.xml"));
}
