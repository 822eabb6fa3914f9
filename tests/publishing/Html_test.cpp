// Tests of the web page pieces: colour digits, the page head byte for byte and its switches,
// escaping and links, the list tables with their pictograms, and the picture saver.
#include "publishing/Html.h"

#include <gtest/gtest.h>

#include <QImage>

#include "mapview/Piktogramy.h"
#include "platform/Jpeg.h"
#include "tests/support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Checks the HTML builders by comparing their text output and the picture files they leave in a
// scratch folder. Small helpers build list rows and count substrings; the tests pass these rows
// with a page look and pictogram settings to TabulkaStranky, which both writes the markup and
// saves the pictograms it links. Page texts are bytes in code page 1250, matching the charset
// named in the page head. Several tests change one settings object step by step, so later checks
// depend on the switches set earlier in the same test.
std::size_t pocet(const std::string& s, const std::string& co)
{
    std::size_t n = 0;
    for (std::size_t i = s.find(co); i != std::string::npos; i = s.find(co, i + 1))
        ++n;
    return n;
}

// The caption and each cell carry a picture index of their own. A cell with -1 has no picture, and
// an empty text with an index gives a cell with the picture alone.
platform::TRadek radek(const std::string& nazev, int obrazek, std::vector<std::pair<std::string, int>> bunky)
{
    platform::TRadek r;
    r.Caption = nazev;
    r.ImageIndex = obrazek;
    for (auto& [t, o] : bunky)
        r.PridejSubItem(t, o);
    return r;
}

} // namespace

TEST(Html, ColourDigitsAreRedGreenBlue)
{
    // TColor keeps red in the lowest byte, so the byte pairs come out reversed: 0xE8CB4C is E8,
    // CB, 4C from the top and becomes "4CCBE8". Zero shows that the digits are padded to six.
    const std::pair<TColor, const char*> pripady[] = {
        {0, "000000"}, {0xFFFFFF, "FFFFFF"}, {0x0000FF, "FF0000"}, {0xE8CB4C, "4CCBE8"}, {0x826606, "066682"}};
    for (const auto& [c, hex] : pripady)
        EXPECT_EQ(PrevedBarvuNaHex(c), hex) << c;
}

TEST(Html, ThePageHeadWithTheFirstStartLookByteForByte)
{
    // The whole text is compared, including CR LF ends and the space in "content ='cs,sk'", so a
    // change of spacing alone fails here. The colours are those of the digits test: 0x826606
    // appears as #066682.
    EXPECT_EQ(HlavickaStranky(TVzhledStranky{}, "Okruh"),
              "<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01 Transitional//EN'>\r\n"
              "<html>\r\n\r\n"
              "<head>\r\n"
              "  <meta http-equiv='content-type' content='text/html; charset=windows-1250'>\r\n"
              "  <meta http-equiv='content-language' content ='cs,sk'>\r\n"
              "  <style type='text/css'>\r\n"
              "    body {margin: 0 0 0 0; padding: 0 0 0 0; border: none; text-align: center; background-color: #066682;}\r\n"
              "    div {background-color: #BCEBF8;\r\n"
              "         text-align: center;\r\n"
              "         width: 770px;\r\n"
              "         margin: 0 auto 0 auto;\r\n"
              "         padding: 10px;}\r\n"
              "    h1 {font-weight: bold;\r\n"
              "        color: #000000;\r\n"
              "        font-family: verdana;\r\n"
              "        font-size: 16pt;}\r\n"
              "    h2 {font-weight: bold;\r\n"
              "        color: #000000;\r\n"
              "        font-family: verdana;\r\n"
              "        font-size: 12pt;}\r\n"
              "    h3 {font-weight: bold;\r\n"
              "        color: #000000;\r\n"
              "        font-family: verdana;\r\n"
              "        margin-bottom: 0px;\r\n"
              "        font-size: 10pt;}\r\n"
              "    p, table {font-family: arial;\r\n"
              "              color: #000000;\r\n"
              "              font-size: 8pt;}\r\n"
              "    table {border-collapse: collapse;\r\n"
              "           border-width: 1px;\r\n"
              "           border-style: solid;\r\n"
              "           border-color: #000000;\r\n"
              "           margin: 0px auto;\r\n"
              "           background-color: #F1FCFF;}\r\n"
              "    img {vertical-align: middle;}\r\n"
              "    th, td {padding-left: 3px;\r\n"
              "            padding-right: 3px;}\r\n"
              "    th {text-align: left;\r\n"
              "        font-weight: bold;\r\n"
              "        background-color: #4CCBE8;}\r\n"
              "    a {color: #066682;}\r\n"
              "    a:visited {color: #066682;}\r\n"
              "    a:hover {color: #000000;}\r\n"
              "  </style>\r\n"
              "  <title>Okruh</title>\r\n"
              "</head>\r\n\r\n");
}

TEST(Html, TheHeadFollowsTheWidthAndCentringSwitchesAndEscapesTheTitle)
{
    TVzhledStranky v;
    // Without a fixed width the automatic side margins go as well, and so does the centring in the
    // body rule.
    v.PevnaSirka = false;
    std::string h = HlavickaStranky(v, "x");
    EXPECT_EQ(h.find("         width:"), std::string::npos);
    EXPECT_EQ(h.find("margin: 0 auto 0 auto;"), std::string::npos);
    EXPECT_NE(h.find("border: none; background-color:"), std::string::npos) << "no text-align in the body rule";

    v.PevnaSirka = true;
    // With the width fixed again, this switch alone removes the margins and the body's centring;
    // the page area is centred only when both are on.
    v.CentrovatPlochu = false;
    h = HlavickaStranky(v, "x");
    EXPECT_NE(h.find("         width: 770px;\r\n"), std::string::npos);
    EXPECT_EQ(h.find("margin: 0 auto 0 auto;"), std::string::npos);
    EXPECT_EQ(h.find("text-align: center; background"), std::string::npos);

    // Content alignment is separate from the page area's: the div turns to left and the table
    // loses its automatic margins. An empty font name still leaves its rule in place, with an
    // empty value.
    v.CentrovatObsah = false;
    v.Font3.clear();
    h = HlavickaStranky(v, "<b>&\"x\"</b>");
    EXPECT_NE(h.find("    div {background-color: #BCEBF8;\r\n         text-align: left;\r\n"), std::string::npos);
    EXPECT_EQ(h.find("margin: 0px auto;"), std::string::npos);
    EXPECT_NE(h.find("    p, table {font-family: ;\r\n"), std::string::npos);
    EXPECT_NE(h.find("  <title>&lt;b&gt;&amp;&quot;x&quot;&lt;/b&gt;</title>\r\n"), std::string::npos);
    // The head ends at its closing tag; opening the body is left to the caller.
    EXPECT_EQ(h.find("<body>"), std::string::npos);
}

TEST(Html, EscapedTextsAndEncodedLinks)
{
    // The literal is split after \xF8 because a hex escape takes all the hex digits that follow,
    // and the "e" of "es" would be read as part of it.
    EXPECT_EQ(EscapujHtml("Okruh p\xF8" "es Lysou"), "Okruh p\xF8" "es Lysou");
    EXPECT_EQ(EscapujHtml("<b>&\"x\"</b> 'y'"), "&lt;b&gt;&amp;&quot;x&quot;&lt;/b&gt; &#39;y&#39;");
    EXPECT_EQ(OdkazNaSoubor("./Obrazky/trasa-mapa.jpg"), "./Obrazky/trasa-mapa.jpg");
    // Unencoded, "#" would begin a fragment and "?" a query, cutting the file name short. "%"
    // itself becomes %25, while dots and slashes stay.
    EXPECT_EQ(OdkazNaSoubor("./Obr azky/a#b%c?.jpg"), "./Obr%20azky/a%23b%25c%3F.jpg");
    // One byte of code page 1250 gives one %XX group. The letter a is written as \x61 so that it
    // does not extend the escape before it.
    EXPECT_EQ(OdkazNaSoubor("\xE8\x61s.t"), "%E8as.t");
}

TEST(Html, ListTablesWithColumnsRowsAndPictograms)
{
    testsupport::ScratchDir d;
    // The rows differ in length on purpose: Sedlo has one cell and the last row none, and the
    // missing ones must come out as empty td elements so that the columns stay aligned.
    const std::vector<platform::TRadek> radky = {
        radek("Chata", 7, {{"1 km", -1}, {"", 110 + 2}, {"ne", -1}}),
        radek("Sedlo", 7, {{"2 km", -1}}),
        radek("", 110 + 5, {}),
    };
    TTabulkaStranky t;
    t.Jmeno = "LVItinerar";
    // The right-aligned column has a left-aligned heading, while the centred one is centred in
    // both. The column marked false gives neither a heading nor cells.
    t.Sloupce = {{"N\xE1zev", TZarovnani::Vlevo, true},
                 {"Vzd\xE1lenost", TZarovnani::Vpravo, true},
                 {"Z1", TZarovnani::Nastred, true},
                 {"Skryty", TZarovnani::Vlevo, false}};
    // The table only points to the rows, so the vector has to live as long as the table is used.
    t.Radky = &radky;
    t.Obrazky = &ILItinerar();
    TPiktogramyStranky p;
    p.Slozka = d.path();
    p.JmenoSlozky = "Obrazky";
    TVzhledStranky v;
    // Index 115 is the last row's picture. Its file exists beforehand with other content, which
    // shows later whether the saver replaced it.
    testsupport::writeFile(d / "LVItinerar115.jpg", "kept");
    std::string s;
    ASSERT_TRUE(TabulkaStranky(s, t, p, v));
    EXPECT_EQ(s, "  <p><table>\r\n"
                 "    <tr>\r\n"
                 "      <th style='text-align: left;'>N\xE1zev</th>\r\n"
                 "      <th style='text-align: left;'>Vzd\xE1lenost</th>\r\n"
                 "      <th style='text-align: center;'>Z1</th>\r\n"
                 "    </tr>\r\n"
                 "    <tr>\r\n"
                 "      <td style='text-align: left'><img src='./Obrazky/LVItinerar7.jpg'> Chata</td>\r\n"
                 "      <td style='text-align: right'>1 km</td>\r\n"
                 "      <td style='text-align: center'><img src='./Obrazky/LVItinerar112.jpg'></td>\r\n"
                 "    </tr>\r\n"
                 "    <tr>\r\n"
                 "      <td style='text-align: left'><img src='./Obrazky/LVItinerar7.jpg'> Sedlo</td>\r\n"
                 "      <td style='text-align: right'>2 km</td>\r\n"
                 "      <td></td>\r\n"
                 "    </tr>\r\n"
                 "    <tr>\r\n"
                 "      <td style='text-align: left'><img src='./Obrazky/LVItinerar115.jpg'></td>\r\n"
                 "      <td></td>\r\n"
                 "      <td></td>\r\n"
                 "    </tr>\r\n"
                 "  </table></p>\r\n\r\n");
    // Pictograms 7, 112 and 115 make three files: 7 is linked from two rows but saved once, and
    // 115 was there before.
    EXPECT_EQ(std::distance(fs::directory_iterator(d.path()), fs::directory_iterator()), 3) << "each pictogram once";
    EXPECT_EQ(testsupport::readFile(d / "LVItinerar115.jpg"), "kept") << "never overwritten";
    EXPECT_EQ(testsupport::readFile(d / "LVItinerar7.jpg").substr(0, 2), "\xFF\xD8");

    // Diary mode refers one folder up; an empty list has the header only.
    p.Denik = true;
    s.clear();
    ASSERT_TRUE(TabulkaStranky(s, t, p, v));
    // Four links for three pictures, because rows one and two both show pictogram 7.
    EXPECT_EQ(pocet(s, "src='../Obrazky/"), 4u);
    const std::vector<platform::TRadek> zadne;
    t.Radky = &zadne;
    s.clear();
    ASSERT_TRUE(TabulkaStranky(s, t, p, v));
    EXPECT_EQ(pocet(s, "<tr>"), 1u);

    // E-mail mode saves nothing and links the GIF pictograms.
    testsupport::ScratchDir prazdna;
    // Resetting the whole structure also clears the diary switch and the folder name, so only the
    // e-mail settings below apply.
    p = {};
    p.Email = true;
    p.Adresa = "https://www.sordana.cz/piktogramy/";
    // A real folder is given although nothing should be saved, so that the emptiness check below
    // would notice a stray file.
    p.Slozka = prazdna.path();
    const std::vector<platform::TRadek> stat = {radek("D\xE9lka", 0, {{"5 km", -1}}), radek("Typ 5", 5, {{"1 km", -1}}),
                                                radek("Stoup\xE1n\xED", 12, {{"10 m", -1}})};
    TTabulkaStranky ts{"LVStatistika", {{"N\xE1zev"}, {"Hodnota"}}, &stat, &ILStatistika()};
    s.clear();
    ASSERT_TRUE(TabulkaStranky(s, ts, p, v));
    for (const char* g : {"statistika1.gif", "cesta5.gif", "statistika2.gif"})
        EXPECT_NE(s.find(std::string("<img src='https://www.sordana.cz/piktogramy/") + g + "'>"), std::string::npos) << g;
    EXPECT_TRUE(fs::is_empty(prazdna.path()));
    // The name depends on the list and the index, not on the index alone: 5 in LVStatistika and
    // 134 in LVItinerar both fall among the "cesta" names.
    EXPECT_EQ(NazevPiktogramu("LVItinerar", 100), "cyklo3");
    EXPECT_EQ(NazevPiktogramu("LVItinerar", 134), "cesta1");
    EXPECT_EQ(NazevPiktogramu("LVItinerar", 123), "bezky0");
}

TEST(Html, PicturesAreSavedAsTheLookSaysWhateverTheExtension)
{
    testsupport::ScratchDir d;
    QImage obr(40, 30, QImage::Format_RGB32);
    obr.fill(Qt::red);
    TVzhledStranky v;
    // The switch decides the format: "a.jpg" gets data beginning with the BMP signature "BM", and
    // below a ".bmp" name gets JPEG data.
    v.Bmp = true;
    ASSERT_TRUE(UlozObrazekStranky(d / "a.jpg", obr, true, v));
    EXPECT_EQ(testsupport::readFile(d / "a.jpg").substr(0, 2), "BM");
    v.Bmp = false;
    // Both ends of the quality scale are tried, and each result must decode again.
    for (int q : {1, 100}) {
        v.Komprese = q;
        const fs::path f = d / ("q" + std::to_string(q) + ".bmp");
        ASSERT_TRUE(UlozObrazekStranky(f, obr, true, v));
        const std::string data = testsupport::readFile(f);
        EXPECT_TRUE(jpeg::decode(reinterpret_cast<const unsigned char*>(data.data()), data.size()).ok()) << q;
    }
    testsupport::writeFile(d / "b.jpg", "old");
    // With overwriting off, an existing file is left alone and the call still returns true, so
    // true does not mean that the picture was written.
    ASSERT_TRUE(UlozObrazekStranky(d / "b.jpg", obr, false, v));
    EXPECT_EQ(testsupport::readFile(d / "b.jpg"), "old");
    EXPECT_FALSE(UlozObrazekStranky(d / "none" / "c.jpg", obr, true, v));
}
